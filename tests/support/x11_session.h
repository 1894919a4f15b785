#pragma once
// A desktop of its own for the tests of what only a real X11 desktop does: the frame a
// window manager adds round a window a moment after it shows, placement by the frame's
// corner, title bars that take room. The session starts Xvfb on a display number that the
// server picks itself (so parallel tests never share one) and openbox on it; a test runs its
// X11 half as a child process of the same test program, on the xcb platform, with only a
// DISABLED_ test selected (so the ordinary run never starts it on the offscreen platform).
// Without Xvfb or openbox the test skips, saying which is missing.

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <csignal>
#include <string>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sparvik_test {

class X11Session {
public:
    X11Session()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        if (xvfb.isEmpty() || openbox.isEmpty()) {
            reason_ = std::string("needs ") + (xvfb.isEmpty() ? "Xvfb" : "openbox") +
                      " (scripts/install-deps.sh installs xvfb and openbox)";
            return;
        }
        if (!runtime_.isValid()) {
            reason_ = "no temporary folder";
            return;
        }
        int fds[2];
        if (pipe(fds) != 0) {
            reason_ = "no pipe";
            return;
        }
        const std::string fd = std::to_string(fds[1]);
        const std::string xvfbPath = xvfb.toStdString();
        server_ = fork();
        if (server_ == 0) {
            close(fds[0]);
            execl(xvfbPath.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1600x1000x24",
                  "-nolisten", "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        char c = 0;
        while (read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (server_ <= 0 || number.empty()) {
            reason_ = "Xvfb did not start";
            return;
        }
        display_ = ":" + number;
        const std::string openboxPath = openbox.toStdString();
        manager_ = fork();
        if (manager_ == 0) {
            setenv("DISPLAY", display_.c_str(), 1);
            execl(openboxPath.c_str(), "openbox", "--sm-disable", static_cast<char*>(nullptr));
            _exit(127);
        }
        if (manager_ <= 0)
            reason_ = "openbox did not start";
    }

    ~X11Session()
    {
        for (pid_t pid : {manager_, server_}) {
            if (pid > 0) {
                kill(pid, SIGTERM);
                waitpid(pid, nullptr, 0);
            }
        }
    }

    X11Session(const X11Session&) = delete;
    X11Session& operator=(const X11Session&) = delete;

    bool Ok() const { return reason_.empty(); }
    const std::string& Reason() const { return reason_; }

    // Runs the test program again inside the session with only `test` (a DISABLED_ test)
    // selected; true when it passed. `output` receives what it wrote.
    bool RunChild(const std::string& test, std::string& output, int timeoutMs = 120000)
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), QString::fromStdString(display_));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        env.insert(QStringLiteral("SPARVIK_X11_CHILD"), QStringLiteral("1"));
        // The desktop's libraries (D-Bus, fontconfig) keep caches until exit.
        const QString asan = env.value(QStringLiteral("ASAN_OPTIONS"));
        env.insert(QStringLiteral("ASAN_OPTIONS"),
                   (asan.isEmpty() ? QString() : asan + QLatin1Char(':')) + QStringLiteral("detect_leaks=0"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_also_run_disabled_tests"),
                     QString::fromStdString("--gtest_filter=" + test)});
        const bool finished = child.waitForFinished(timeoutMs);
        if (!finished)
            child.kill();
        child.waitForFinished(5000);
        output = child.readAll().toStdString();
        return finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 &&
               output.find("[  PASSED  ] 1 test") != std::string::npos;
    }

private:
    std::string reason_;
    std::string display_;
    pid_t server_ = -1;
    pid_t manager_ = -1;
    QTemporaryDir runtime_;
};

// True in the child process that a session started.
inline bool InX11Child()
{
    return qEnvironmentVariableIsSet("SPARVIK_X11_CHILD");
}

} // namespace sparvik_test
