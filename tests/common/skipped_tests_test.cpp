// Where every test must run (make test sets SPARVIK_NO_SKIPS), a test program any of whose
// tests skipped fails and names them; elsewhere a skip is a skip. The program runs itself
// with only a test that skips selected.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

struct ChildRun {
    int status = -1;
    std::string output;
};

// This program with only SkippedTests.DISABLED_SkipsItself, behind the given environment
// words ("env ..." arguments).
ChildRun RunTheSkippingTest(const std::string& environment)
{
    char self[4096] = {};
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return {};
    const std::string command = "env " + environment + " '" + std::string(self, static_cast<std::size_t>(n)) +
                                "' --gtest_also_run_disabled_tests --gtest_filter=SkippedTests.DISABLED_SkipsItself 2>&1";
    ChildRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return run;
    char buffer[4096];
    while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe))
        run.output.append(buffer, got);
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(SkippedTests, FailTheRunOnlyWhereEveryTestMustRun)
{
    const ChildRun strict = RunTheSkippingTest("SPARVIK_NO_SKIPS=1");
    EXPECT_EQ(strict.status, 1) << strict.output;
    EXPECT_NE(strict.output.find("  SkippedTests.DISABLED_SkipsItself\n"), std::string::npos) << strict.output;

    const ChildRun usual = RunTheSkippingTest("-u SPARVIK_NO_SKIPS");
    EXPECT_EQ(usual.status, 0) << usual.output;
    EXPECT_NE(usual.output.find("[  SKIPPED ] 1 test"), std::string::npos) << usual.output;
}

TEST(SkippedTests, DISABLED_SkipsItself)
{
    GTEST_SKIP() << "a tool this test needs is missing";
}

} // namespace
