#pragma once
// Tests whose checks hold only where permissions bind (a read-only file, a folder without
// write permission, a file that may not be read). Permissions do not bind the super-user, and
// CI runs as root: there such a test runs again as the unprivileged user "nobody", in a child
// process of the same test program started with only that test selected, and the child's
// result is the test's. The child gives up root before main (so its fixture, its scratch
// folders and everything it writes are that user's), with a scratch folder of its own as
// HOME and TMPDIR, which the parent removes afterwards. Run by any other user the test simply
// goes on in its own process.
//
//   TEST_F(Fixture, AReadOnlyFileIsRefused)
//   {
//       SPARVIK_AS_UNPRIVILEGED_USER();
//       ...
//   }

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <grp.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace sparvik_test {

inline constexpr const char* kUnprivilegedChildVariable = "SPARVIK_TEST_AS_UNPRIVILEGED_USER";

namespace unprivileged_detail {

struct Account {
    uid_t uid;
    gid_t gid;
};

inline Account Nobody()
{
    if (const passwd* pw = ::getpwnam("nobody"))
        return {pw->pw_uid, pw->pw_gid};
    return {65534, 65534};
}

// In the child, before main: give up root for good. A child that cannot stops at once, so it
// never runs the test as root.
inline bool DropRootInChild()
{
    if (!std::getenv(kUnprivilegedChildVariable) || ::geteuid() != 0)
        return false;
    const Account nobody = Nobody();
    if (::setgroups(0, nullptr) != 0 || ::setgid(nobody.gid) != 0 || ::setuid(nobody.uid) != 0 ||
        ::geteuid() == 0) {
        std::fprintf(stderr, "cannot become the unprivileged user: %s\n", std::strerror(errno));
        std::_Exit(3);
    }
    // A process that changed its user may not be traced, even by itself: LeakSanitizer traces
    // the program's own threads at exit.
    ::prctl(PR_SET_DUMPABLE, 1, 0, 0, 0);
    return true;
}

inline const bool droppedRoot = DropRootInChild();

} // namespace unprivileged_detail

struct ChildRun {
    bool ran = false;     // the test ran elsewhere: the caller returns
    bool skipped = false; // ... and skipped itself there, saying why
    std::string output;
};

// Runs the current test as the unprivileged user in a child process when this one is root;
// its failures are reported here. Use SPARVIK_AS_UNPRIVILEGED_USER().
inline ChildRun RunAsUnprivilegedChild()
{
    ChildRun run;
    if (::geteuid() != 0)
        return run;
    run.ran = true;
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter = std::string("--gtest_filter=") + info->test_suite_name() + "." + info->name();

    char scratchTemplate[] = "/tmp/sparvik-unprivileged-XXXXXX";
    const char* scratchMade = ::mkdtemp(scratchTemplate);
    if (!scratchMade) {
        ADD_FAILURE() << "no scratch folder for the unprivileged run";
        return run;
    }
    const std::string scratch = scratchMade;
    const unprivileged_detail::Account nobody = unprivileged_detail::Nobody();
    if (::chown(scratch.c_str(), nobody.uid, nobody.gid) != 0) {
        ADD_FAILURE() << "cannot give the scratch folder to the unprivileged user";
        std::filesystem::remove_all(scratch);
        return run;
    }

    // Everything prepared before the fork: the child only redirects and starts the program.
    // The child runs the one test its filter names: given the parent's shard (GoogleTest's
    // sharding variables), it runs nothing unless that shard is the first.
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.starts_with("HOME=") || entry.starts_with("TMPDIR=") || entry.starts_with("XDG_RUNTIME_DIR=") ||
            entry.starts_with(std::string(kUnprivilegedChildVariable) + "=") ||
            entry.starts_with("GTEST_TOTAL_SHARDS=") || entry.starts_with("GTEST_SHARD_INDEX=") ||
            entry.starts_with("GTEST_SHARD_STATUS_FILE="))
            continue;
        env.push_back(entry);
    }
    env.push_back("HOME=" + scratch);
    env.push_back("TMPDIR=" + scratch);
    env.push_back("XDG_RUNTIME_DIR=" + scratch);
    env.push_back(std::string(kUnprivilegedChildVariable) + "=1");
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string program = "/proc/self/exe";
    std::string color = "--gtest_color=no";
    std::string filterArg = filter;
    char* argv[] = {program.data(), filterArg.data(), color.data(), nullptr};

    int fds[2];
    if (::pipe(fds) != 0) {
        ADD_FAILURE() << "no pipe";
        std::filesystem::remove_all(scratch);
        return run;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(fds[1], 1);
        ::dup2(fds[1], 2);
        ::close(fds[0]);
        ::close(fds[1]);
        ::execve(program.c_str(), argv, envp.data());
        std::_Exit(127);
    }
    ::close(fds[1]);
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        run.output.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    int status = 0;
    while (child > 0 && ::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    std::error_code ec;
    std::filesystem::remove_all(scratch, ec);

    const bool exited = child > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (exited && run.output.find("[  SKIPPED ] 1 test") != std::string::npos)
        run.skipped = true;
    else if (!exited || run.output.find("[  PASSED  ] 1 test") == std::string::npos)
        ADD_FAILURE() << "run as the unprivileged user (" << filter << "):\n" << run.output;
    return run;
}

} // namespace sparvik_test

#define SPARVIK_AS_UNPRIVILEGED_USER()                                                             \
    do {                                                                                           \
        const ::sparvik_test::ChildRun unprivilegedRun_ = ::sparvik_test::RunAsUnprivilegedChild(); \
        if (unprivilegedRun_.skipped)                                                              \
            GTEST_SKIP() << "as the unprivileged user:\n" << unprivilegedRun_.output;              \
        if (unprivilegedRun_.ran)                                                                  \
            return;                                                                                \
    } while (false)
