// link: appwin Qt6::Widgets
// Opening the main window: build it, run its start-up (which shows it) and process events
// until its first paint, against a bare QMainWindow that is built, shown and painted the same
// way in the same run.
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
#include <cstdlib>
#include <string_view>
#include <memory>

#include "app/frm_document.h"
#include "app/menu_table.h"
#include "platform/help.h"
#include "platform/prompts.h"
#include "platform/settings_store.h"

namespace {

QApplication& App() { return sparvik_bench::App("bench_mainwindow"); }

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
void BM_BareMainWindowWithMenus(benchmark::State& state)
{
    App();
    for (auto _ : state) {
        auto window = std::make_unique<QMainWindow>();
        PaintWatch watch;
        window->installEventFilter(&watch);
        std::array<QMenu*, app::kMenuItemCount + 1> menus{};
        for (const app::MenuItemSpec& item : app::kMenuTable) {
            const QString caption = QString::fromUtf8(item.caption);
            QAction* action = nullptr;
            if (item.parent == 0 && std::string_view(item.name) != "mnuTools") {
                menus[static_cast<std::size_t>(item.id)] = new QMenu(caption, window.get());
                action = menus[static_cast<std::size_t>(item.id)]->menuAction();
            } else {
                action = new QAction(caption, window.get());
                action->setSeparator(app::IsSeparator(item));
            }
            action->setVisible(item.visible);
            if (item.shortcut[0] != '\0')
                action->setShortcut(QKeySequence(QString::fromUtf8(item.shortcut)));
            if (item.parent == 0)
                window->menuBar()->addAction(action);
            else
                menus[static_cast<std::size_t>(item.parent)]->addAction(action);
        }
        window->statusBar()->addWidget(new QLabel(window.get()), 1);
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

} // namespace
