#pragma once
// A desktop of its own for the tests of what only a real X11 desktop does: the frame a
// window manager adds round a window a moment after it shows, placement by the frame's
// corner, title bars that take room. The session starts Xvfb on a display number that the
// server picks itself (so parallel tests never share one) and openbox on it, and waits until
// openbox manages the display (on a busy machine it may come long after the server): a
// window shown before it would show unframed and be framed later. A test runs its X11 half
// as a child process of the same test program, on the xcb platform, with only a DISABLED_
// test selected (so the ordinary run never starts it on the offscreen platform). Without
// Xvfb or openbox the test skips, saying which is missing.

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace sparvik_test {

// openbox on a display, started and waited for until it manages the display: its startup
// command, which it runs once it does, writes to a pipe that is waited on. Stopped when the
// object goes.
class WindowManager {
public:
    explicit WindowManager(const std::string& display)
    {
        const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        if (openbox.isEmpty()) {
            reason_ = "needs openbox (scripts/install-deps.sh installs it)";
            return;
        }
        const std::string ready = dir_.path().toStdString() + "/ready";
        if (!dir_.isValid() || ::mkfifo(ready.c_str(), 0600) != 0) {
            reason_ = "no pipe to hear openbox on";
            return;
        }
        // Opened before openbox starts, so its startup command's write finds a reader.
        const int fd = ::open(ready.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        const std::string openboxPath = openbox.toStdString();
        const std::string startup = "sh -c 'echo ready > \"" + ready + "\"'";
        // Everything made before the fork: the child of a program with threads only execs.
        std::vector<std::string> env{"DISPLAY=" + display};
        for (char** e = environ; *e; ++e)
            if (std::string(*e).rfind("DISPLAY=", 0) != 0)
                env.emplace_back(*e);
        std::vector<char*> envp;
        for (std::string& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        pid_ = fork();
        if (pid_ == 0) {
            execle(openboxPath.c_str(), "openbox", "--sm-disable", "--startup", startup.c_str(),
                   static_cast<char*>(nullptr), envp.data());
            _exit(127);
        }
        if (pid_ <= 0 || fd < 0) {
            reason_ = "openbox did not start";
            if (fd >= 0)
                ::close(fd);
            return;
        }
        // A minute: far more than it takes on a machine busy to the full, and it ends the
        // wait only when openbox never comes.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        for (;;) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 250) > 0 && (p.revents & POLLIN))
                break;
            if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
                pid_ = -1;
                reason_ = "openbox ended before it managed the display";
                break;
            }
            if (std::chrono::steady_clock::now() > deadline) {
                reason_ = "openbox did not manage the display within a minute";
                break;
            }
        }
        ::close(fd);
    }

    ~WindowManager()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }

    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    bool Ok() const { return reason_.empty(); }
    const std::string& Reason() const { return reason_; }

private:
    std::string reason_;
    pid_t pid_ = -1;
    QTemporaryDir dir_;
};

class X11Session {
public:
    // Without `manager` the display has no window manager until the test starts one
    // (WindowManager) in its X11 half.
    explicit X11Session(bool manager = true)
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
        if (!manager)
            return;
        manager_ = std::make_unique<WindowManager>(display_);
        if (!manager_->Ok())
            reason_ = manager_->Reason();
    }

    ~X11Session()
    {
        manager_.reset();
        if (server_ > 0) {
            kill(server_, SIGTERM);
            waitpid(server_, nullptr, 0);
        }
    }

    X11Session(const X11Session&) = delete;
    X11Session& operator=(const X11Session&) = delete;

    bool Ok() const { return reason_.empty(); }
    const std::string& Reason() const { return reason_; }
    // The display, ":N".
    const std::string& Display() const { return display_; }

    // Runs the test program again inside the session with only `test` (a DISABLED_ test)
    // selected; true when it passed. `output` receives what it wrote, and how it ended where it
    // did not pass.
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
        const bool passed = finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 &&
                            output.find("[  PASSED  ] 1 test") != std::string::npos;
        // How it ended, after what it printed: a child that stopped part-way says so.
        if (!passed && !finished)
            output += "\n(did not end within the time given)\n";
        else if (!passed && child.exitStatus() != QProcess::NormalExit)
            output += "\n(crashed)\n";
        else if (!passed)
            output += "\n(exit status " + std::to_string(child.exitCode()) + ")\n";
        return passed;
    }

private:
    std::string reason_;
    std::string display_;
    pid_t server_ = -1;
    std::unique_ptr<WindowManager> manager_;
    QTemporaryDir runtime_;
};

// True in the child process that a session started.
inline bool InX11Child()
{
    return qEnvironmentVariableIsSet("SPARVIK_X11_CHILD");
}

// In the child: waits until the window manager has handled every request the program sent
// it so far. The window manager reads its requests in order; asked after them for the frame
// extents of a window of ours that it does not manage (made for the question, never shown),
// it answers by setting that window's _NET_FRAME_EXTENTS, and what it did before (moving,
// sizing, framing the program's windows) has reached the program by the time that answer
// does. No time is guessed: it waits for the answer, up to `timeoutMs` for one that never
// comes (no window manager). False then.
class DesktopSync : public QAbstractNativeEventFilter {
public:
    static bool Wait(int timeoutMs = 60000)
    {
        auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        if (!x11)
            return false;
        xcb_connection_t* c = x11->connection();
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        const xcb_window_t asked = xcb_generate_id(c);
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c, XCB_COPY_FROM_PARENT, asked, root, -10, -10, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
        DesktopSync sync(asked, Atom(c, "_NET_FRAME_EXTENTS"));
        QCoreApplication::instance()->installNativeEventFilter(&sync);
        xcb_client_message_event_t request{};
        request.response_type = XCB_CLIENT_MESSAGE;
        request.format = 32;
        request.window = asked;
        request.type = Atom(c, "_NET_REQUEST_FRAME_EXTENTS");
        xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&request));
        xcb_flush(c);
        const bool answered = QTest::qWaitFor([&sync] { return sync.answered_; }, timeoutMs);
        QCoreApplication::instance()->removeNativeEventFilter(&sync);
        xcb_destroy_window(c, asked);
        xcb_flush(c);
        // What came before the answer is handled before the caller looks.
        QCoreApplication::processEvents();
        return answered;
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
            const auto* property = static_cast<const xcb_property_notify_event_t*>(message);
            if (property->window == window_ && property->atom == extents_)
                answered_ = true;
        }
        return false;
    }

private:
    DesktopSync(xcb_window_t window, xcb_atom_t extents) : window_(window), extents_(extents) {}

    static xcb_atom_t Atom(xcb_connection_t* c, const char* name)
    {
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return atom;
    }

    xcb_window_t window_;
    xcb_atom_t extents_;
    bool answered_ = false;
};

// In the child: holds the X server for this program while it lives: the window manager's
// requests wait, so what the program asks meanwhile reaches the desktop before the desktop
// answers any of it.
class ServerHeld {
public:
    ServerHeld()
    {
        auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        connection_ = x11 ? x11->connection() : nullptr;
        if (connection_) {
            xcb_grab_server(connection_);
            xcb_flush(connection_);
        }
    }
    ~ServerHeld()
    {
        if (connection_) {
            xcb_ungrab_server(connection_);
            xcb_flush(connection_);
        }
    }
    ServerHeld(const ServerHeld&) = delete;
    ServerHeld& operator=(const ServerHeld&) = delete;

private:
    xcb_connection_t* connection_ = nullptr;
};

} // namespace sparvik_test
