#pragma once
// The main window of the program after its start-up, for the benchmarks that measure through
// it: shown, with a printer that writes PDF files, the prompts answered from a queue and no
// browser; and a watch on a box's paints, so that a commit is measured to the painted view.
#include "bench/support.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QTemporaryDir>

#include <memory>
#include <string>

#include "app/frm_document.h"
#include "document/document_state.h"
#include "input/input_panel.h"
#include "platform/help.h"
#include "platform/prompts.h"
#include "platform/settings_store.h"

namespace sparvik_bench {

class NoBrowser final : public platform::UrlOpener {
public:
    bool OpenUrl(const std::string&) override { return true; }
};

// Notes each paint of the drawing box.
class PaintWatch final : public QObject {
public:
    bool painted = false;

    // Runs the events until the watched box has painted, or a second has passed; whether it did.
    bool WaitForPaint()
    {
        QElapsedTimer waited;
        waited.start();
        while (!painted && waited.elapsed() < 1000)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        return painted;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};

struct MainWindow {
    MainWindow()
    {
        App();
        app::DocumentEnvironment env;
        env.settings = &settings;
        env.prompts = &prompts;
        env.urlOpener = &browser;
        env.programFolder = (folders.path() + "/program").toStdString();
        env.userFolder = (folders.path() + "/user").toStdString();
        env.printerInstalled = [] { return true; };
        w = std::make_unique<frmDocument>(std::move(env));
        ok = w->Form_Load() == frmDocument::LoadResult::Completed;
        w->resize(1400, 900);
        QApplication::processEvents();
    }
    ~MainWindow()
    {
        w->close();
        w.reset();
        QApplication::processEvents();
    }
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    input::InputPanel& Panel() { return *w->inputPanel(); }

    // The box the view plays into: Picture1 beside the panel, Picture3 on the member tabs.
    QWidget* ViewBox() const
    {
        const document::DocumentState& s = w->state();
        return s.m_CurrentTab == 0 || !s.Picture3 ? static_cast<QWidget*>(s.Picture1)
                                                  : static_cast<QWidget*>(s.Picture3);
    }

    QTemporaryDir folders;
    platform::MemorySettingsStore settings;
    platform::RecordingPrompts prompts;
    NoBrowser browser;
    std::unique_ptr<frmDocument> w;
    bool ok = false;
};

} // namespace sparvik_bench
