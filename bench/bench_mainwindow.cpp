// link: appwin Qt6::Widgets
// Opening the main window: build it, run its start-up (which shows it) and process events
// until its first paint, against a bare QMainWindow that is built, shown and painted the same
// way in the same run.
// Start-up as a user meets it: the program started as a process of its own until the drawing
// box has painted the first view (splash and disclaimer left out), against a process that
// shows a bare QMainWindow with the same menus until its first paint. Both children are this
// program started again with --start-up-child; each reports the CPU time it spent when it has
// painted and ends at once, and the wall time runs from the start of the process to that
// report.
#include <benchmark/benchmark.h>

#include "bench/support.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTemporaryDir>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/frm_document.h"
#include "app/menu_table.h"
#include "platform/help.h"
#include "platform/prompts.h"
#include "platform/settings_store.h"

namespace {

QApplication& App() { return sparvik_bench::App(); }

// Notes the first paint of the widget it watches.
class PaintWatch final : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};

void UntilPainted(const PaintWatch& watch)
{
    while (!watch.painted)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
}

class NoBrowser final : public platform::UrlOpener {
public:
    bool OpenUrl(const std::string&) override { return true; }
};

void BM_BareMainWindow(benchmark::State& state)
{
    App();
    for (auto _ : state) {
        auto window = std::make_unique<QMainWindow>();
        PaintWatch watch;
        window->installEventFilter(&watch);
        window->resize(433, 433);
        window->show();
        UntilPainted(watch);
        state.PauseTiming();
        window->removeEventFilter(&watch);
        window.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BareMainWindow)->Unit(benchmark::kMillisecond);

// The bare window with the same 110 menu items and a status bar, and nothing else: the part
// of the main window's time that its menus and bars take.
void AddMenusAndStatusBar(QMainWindow& window)
{
    std::array<QMenu*, app::kMenuItemCount + 1> menus{};
    for (const app::MenuItemSpec& item : app::kMenuTable) {
        const QString caption = QString::fromUtf8(item.caption);
        QAction* action = nullptr;
        if (item.parent == 0 && std::string_view(item.name) != "mnuTools") {
            menus[static_cast<std::size_t>(item.id)] = new QMenu(caption, &window);
            action = menus[static_cast<std::size_t>(item.id)]->menuAction();
        } else {
            action = new QAction(caption, &window);
            action->setSeparator(app::IsSeparator(item));
        }
        action->setVisible(item.visible);
        if (item.shortcut[0] != '\0')
            action->setShortcut(QKeySequence(QString::fromUtf8(item.shortcut)));
        if (item.parent == 0)
            window.menuBar()->addAction(action);
        else
            menus[static_cast<std::size_t>(item.parent)]->addAction(action);
    }
    window.statusBar()->addWidget(new QLabel(&window), 1);
}

void BM_BareMainWindowWithMenus(benchmark::State& state)
{
    App();
    for (auto _ : state) {
        auto window = std::make_unique<QMainWindow>();
        PaintWatch watch;
        window->installEventFilter(&watch);
        AddMenusAndStatusBar(*window);
        window->resize(433, 433);
        window->show();
        UntilPainted(watch);
        state.PauseTiming();
        window->removeEventFilter(&watch);
        window.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BareMainWindowWithMenus)->Unit(benchmark::kMillisecond);

void BM_frmDocument(benchmark::State& state)
{
    App();
    QTemporaryDir folders;
    platform::MemorySettingsStore settings;
    platform::RecordingPrompts prompts;
    NoBrowser browser;
    for (auto _ : state) {
        app::DocumentEnvironment env;
        env.settings = &settings;
        env.prompts = &prompts;
        env.urlOpener = &browser;
        env.programFolder = (folders.path() + "/program").toStdString();
        env.userFolder = (folders.path() + "/user").toStdString();
        auto window = std::make_unique<frmDocument>(std::move(env));
        PaintWatch watch;
        window->installEventFilter(&watch);
        if (window->Form_Load() != frmDocument::LoadResult::Completed) {
            state.SkipWithError("start-up failed");
            break;
        }
        UntilPainted(watch);
        state.PauseTiming();
        window->removeEventFilter(&watch);
        window->close();
        window.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_frmDocument)->Unit(benchmark::kMillisecond);

// ---- start-up as a process -----------------------------------------------------------------

constexpr const char* kChildFlag = "--start-up-child=";
constexpr const char* kReportFlag = "--report-fd=";
constexpr const char* kFolderFlag = "--folder=";

// The main window is kept at 9400 x 7000 twips at least; the bare window shows at that size.
constexpr int kWindowWidth = 9400 / 15;
constexpr int kWindowHeight = 7000 / 15;

// Notes a paint of a drawing box that holds its picture.
class ViewPaintWatch final : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            if (const auto* box = qobject_cast<const platform::PictureBox*>(watched); box && box->HasPicture())
                painted = true;
        return QObject::eventFilter(watched, event);
    }
};

double ProcessCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Writes the CPU time spent (negative when the start failed) and ends the child at once, while
// its window still stands: taking it down is no part of start-up.
[[noreturn]] void ReportAndEnd(int reportFd, bool ok)
{
    const double cpu = ok ? ProcessCpuSeconds() : -1.0;
    const ssize_t written = write(reportFd, &cpu, sizeof cpu);
    std::_Exit(written == static_cast<ssize_t>(sizeof cpu) ? 0 : 1);
}

// The child: its application and its window until painted, then the report.
// `folder` holds the window's program and user folders (the parent's scratch folder: the child
// ends without cleaning up).
[[noreturn]] void StartUpChild(std::string_view role, int reportFd, const std::string& folder, int argc,
                               char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    if (role == "bare") {
        QMainWindow window;
        PaintWatch watch;
        window.installEventFilter(&watch);
        AddMenusAndStatusBar(window);
        window.resize(kWindowWidth, kWindowHeight);
        window.show();
        UntilPainted(watch);
        ReportAndEnd(reportFd, true);
    }
    platform::MemorySettingsStore settings;
    platform::RecordingPrompts prompts;
    NoBrowser browser;
    app::DocumentEnvironment env;
    env.settings = &settings;
    env.prompts = &prompts;
    env.urlOpener = &browser;
    env.programFolder = folder + "/program";
    env.userFolder = folder + "/user";
    frmDocument window(std::move(env));
    ViewPaintWatch watch;
    window.state().Picture1->installEventFilter(&watch);
    const bool ok = window.Form_Load() == frmDocument::LoadResult::Completed;
    while (ok && !watch.painted)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    ReportAndEnd(reportFd, ok);
}

struct StartUpTimes {
    double wall = 0; // seconds from the spawn to the child's report
    double cpu = -1; // the child's CPU seconds at its report; negative when it failed
};

StartUpTimes StartChild(const char* role, const std::string& folder)
{
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    // The parent's end stays out of the child.
    fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    std::string self = "/proc/self/exe";
    std::string roleArg = std::string(kChildFlag) + role;
    std::string reportArg = std::string(kReportFlag) + std::to_string(fds[1]);
    std::string folderArg = std::string(kFolderFlag) + folder;
    char* args[] = {self.data(), roleArg.data(), reportArg.data(), folderArg.data(), nullptr};
    StartUpTimes times;
    pid_t pid = 0;
    const auto start = std::chrono::steady_clock::now();
    const int spawned = posix_spawn(&pid, self.c_str(), nullptr, nullptr, args, environ);
    close(fds[1]);
    if (spawned == 0) {
        double cpu = -1;
        ssize_t got = 0;
        while (got < static_cast<ssize_t>(sizeof cpu)) {
            const ssize_t n = read(fds[0], reinterpret_cast<char*>(&cpu) + got, sizeof cpu - static_cast<size_t>(got));
            if (n <= 0)
                break;
            got += n;
        }
        times.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (got == static_cast<ssize_t>(sizeof cpu))
            times.cpu = cpu;
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            times.cpu = -1;
    }
    close(fds[0]);
    return times;
}

// Manual time: the wall time of each start; the counter cpu_ms is the child's CPU time.
void StartUp(benchmark::State& state, const char* role)
{
    const QTemporaryDir folder;
    double cpu = 0;
    for (auto _ : state) {
        const StartUpTimes t = StartChild(role, folder.path().toStdString());
        if (t.cpu < 0) {
            state.SkipWithError("the child did not paint");
            break;
        }
        state.SetIterationTime(t.wall);
        cpu += t.cpu;
    }
    state.counters["cpu_ms"] = benchmark::Counter(cpu * 1e3, benchmark::Counter::kAvgIterations);
}

void BM_StartUpBareWindowWithMenus(benchmark::State& state) { StartUp(state, "bare"); }
BENCHMARK(BM_StartUpBareWindowWithMenus)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_StartUpToFirstView(benchmark::State& state) { StartUp(state, "main"); }
BENCHMARK(BM_StartUpToFirstView)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

// The benchmarks' main, which also runs the start-up children.
int main(int argc, char** argv)
{
    if (argc == 4) {
        const std::string_view role(argv[1]), report(argv[2]), folder(argv[3]);
        if (role.rfind(kChildFlag, 0) == 0 && report.rfind(kReportFlag, 0) == 0 && folder.rfind(kFolderFlag, 0) == 0) {
            int one = 1;
            StartUpChild(role.substr(std::strlen(kChildFlag)), std::atoi(argv[2] + std::strlen(kReportFlag)),
                         std::string(folder.substr(std::strlen(kFolderFlag))), one, argv);
        }
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
