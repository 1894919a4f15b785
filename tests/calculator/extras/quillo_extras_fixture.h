/*
 * Assembles the calculator's windows for one test and drives them as a user would. SetUp points
 * the settings at a temporary folder and builds the windows that can exist without a calculator;
 * the test then calls Start, which creates the calculator, links the earlier windows back to it
 * and shows it. The helpers that make memories, drag or restart rely on Start having run. All
 * windows share one memory book, and they are dropped in reverse order of creation.
 */
#pragma once
// The whole calculator as the program puts it together (tape window, memory frame and
// memories, converter, drag controller, memory windows' actions) on the offscreen platform,
// over a settings store in a temporary XDG_CONFIG_HOME, with recorded prompts.

#include <QApplication>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/file_bytes.h"
#include "calculator/calculator_window.h"
#include "calculator/converter_window.h"
#include "calculator/drag_controller.h"
#include "calculator/key_widgets.h"
#include "calculator/memories.h"
#include "calculator/memory_actions.h"
#include "calculator/memory_form.h"
#include "calculator/memory_frame.h"
#include "calculator/tape_window.h"
#include "platform/process.h"
#include "platform/prompts.h"
#include "platform/settings_store.h"
#include "tests/calculator/fresh_frames.h"

namespace quillo_extras_test {

// GoogleTest makes a new object for each test, so counters, recorded prompts and queued names
// start empty.
class QuilloExtras : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(configHome_.isValid());
        ASSERT_TRUE(files_.isValid());
        oldConfigHome_ = qgetenv("XDG_CONFIG_HOME");
        // Needed besides the saved value, because qgetenv gives an empty array both for an unset
        // variable and for an empty one.
        hadConfigHome_ = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", configHome_.path().toUtf8());
        // Restart closes the calculator in mid-test; by default Qt would ask the application to
        // quit when its last window closes.
        QApplication::setQuitOnLastWindowClosed(false);
        store = std::make_unique<platform::IniSettingsStore>();
        MakeWindows();
    }

    void MakeWindows()
    {
        tape = std::make_unique<calculator::frmTape>(book);
        frame = std::make_unique<calculator::MDIForm1>(book, *tape);
        memories = std::make_unique<calculator::Memories>(book, *frame, *tape);
        converter = std::make_unique<calculator::Converter>();
        memories->askName = [](const std::string& proposal) { return proposal; };
    }

    void DropWindows()
    {
        actions.reset();
        window.reset();
        converter.reset();
        memories.reset();
        frame.reset();
        tape.reset();
    }

    // Ends the program as the user does (its shut-down writes the settings) and starts a new
    // run of it over the same settings store.
    void Restart()
    {
        window->close();
        QCoreApplication::processEvents();
        DropWindows();
        store = std::make_unique<platform::IniSettingsStore>();
        // Assigned in place, so the book keeps its address while its contents start afresh.
        // Prompts, beeps and proposals carry over, so a test clears the prompts itself before
        // counting again.
        book = calculator::MemoryBook();
        MakeWindows();
        Start();
    }

    void TearDown() override
    {
        // Comes before the variable is restored, so the windows go while the temporary settings
        // folder is still in force.
        DropWindows();
        if (hadConfigHome_)
            qputenv("XDG_CONFIG_HOME", oldConfigHome_);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }

    void Start()
    {
        // Note the names: the service called frame is the Memories object, while the MDI frame
        // goes in as memoryFrame. The empty endProgram lets the test carry on after the calculator
        // closes.
        window = std::make_unique<calculator::Calculator>(calculator::CalculatorServices{
            .settings = *store,
            .prompts = prompts,
            .tape = *tape,
            .frame = *memories,
            .converter = *converter,
            .help = nullptr,
            .beep = [this] { ++beeps; },
            .endProgram = [] {},
            .memories = memories.get(),
            .memoryFrame = frame.get(),
            .drag = &drag,
            .starter = &starter,
        });
        tape->SetCalculator(window.get());
        frame->SetCalculator(window.get());
        frame->SetConverter(converter.get());
        memories->SetCalculator(window.get());
        // Reads the engine at each call, so a later change of accuracy reaches the converter.
        converter->accuracy = [this] { return window->Engine().AccuracyDenominator; };
        converter->onClosedByUser = [this] { window->mnuConverter->setChecked(false); };
        converter->AttachDrag(drag);
        window->AttachDrag();
        actions = std::make_unique<calculator::MemoryActions>(*frame, *window, drag);
        // Answers are used up from the front; once none is left the reply is empty, which counts
        // as Cancel. With one queued name, the first rename takes it and the second keeps the old
        // name.
        actions->askName = [this](const std::string& proposal) {
            proposals.push_back(proposal);
            std::string answer = nameAnswers.empty() ? std::string() : nameAnswers.front();
            if (!nameAnswers.empty())
                nameAnswers.erase(nameAnswers.begin());
            return answer;
        };
        window->Form_Load();
        window->show();
        window->activateWindow();
        (void)QTest::qWaitForWindowExposed(window.get());
        QCoreApplication::processEvents();
    }

    // New memories with the given values, in order.
    void MakeMemories(const std::vector<std::string>& values)
    {
        for (const std::string& v : values) {
            window->NewMemory_Click();
            // Sets the value directly, which leaves the memory's tape without lines.
            frame->MemoryWindows().back()->SetValue(v);
        }
        QCoreApplication::processEvents();
        actions->AttachAll();
    }

    std::vector<calculator::MemoryForm*> Windows() const { return frame->MemoryWindows(); }
    calculator::MemoryForm* Window(std::size_t i) const { return frame->MemoryWindows().at(i); }

    // The lines of tape t from its first line to its last.
    std::vector<std::string> TapeLines(int t) const
    {
        std::vector<std::string> lines;
        const int rows = tape->TapeRows.at(static_cast<std::size_t>(t));
        // Row 0, above the first line, holds the memory's starting value and is left out; a tape
        // with no rows gives an empty list.
        for (int r = 1; r <= rows; ++r)
            lines.push_back(tape->Cell(t, r));
        return lines;
    }

    // Drags `source` and lets it go over `target` at `xTwips` from its left edge.
    void DragTo(QWidget* source, QWidget* target, double xTwips)
    {
        drag.Begin(source);
        // Fifteen twips make one pixel, and the fraction is cut off: 757.5 twips is 50.5 pixels,
        // so x becomes 50.
        const QPoint at(static_cast<int>(xTwips / 15), 2);
        drag.MoveOver(target, at);
        drag.Release(target, at);
        QCoreApplication::processEvents();
    }

    std::string FilePath(const std::string& name) const
    {
        // Builds the path without creating anything, so it also serves for missing files and
        // folders.
        return (files_.path() + "/" + QString::fromStdString(name)).toStdString();
    }

    std::unique_ptr<platform::IniSettingsStore> store;
    platform::RecordingPrompts prompts;
    platform::RecordingProcessStarter starter;
    calculator::MemoryBook book;
    std::unique_ptr<calculator::frmTape> tape;
    std::unique_ptr<calculator::MDIForm1> frame;
    std::unique_ptr<calculator::Memories> memories;
    std::unique_ptr<calculator::Converter> converter;
    calculator::DragController drag;
    std::unique_ptr<calculator::Calculator> window;
    std::unique_ptr<calculator::MemoryActions> actions;
    int beeps = 0;
    std::vector<std::string> nameAnswers;
    std::vector<std::string> proposals;

private:
    QTemporaryDir configHome_;
    QTemporaryDir files_;
    QByteArray oldConfigHome_;
    bool hadConfigHome_ = false;
};

} // namespace quillo_extras_test
