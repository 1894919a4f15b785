/*
 * Gives each test a set of calculator objects that work on one MemoryBook, with the name prompt
 * and the printer replaced by functions that record what they were asked and answer at once. SetUp
 * makes the store, tape, frame and memories; Start then makes the calculator, links the others to
 * it and shows it, so a test calls Start before it uses window. TearDown destroys them in reverse
 * order and puts the environment variable back.
 */
#pragma once
// The calculator with its real tape window, memory frame and memories, on the offscreen
// platform, over a settings store in a temporary XDG_CONFIG_HOME. A printer is installed:
// its print jobs go to PDF files in a temporary folder, one file per job.

#include <QApplication>
#include <QFile>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "calculator/calculator_window.h"
#include "calculator/memories.h"
#include "calculator/memory_form.h"
#include "calculator/memory_frame.h"
#include "calculator/tape_window.h"
#include "platform/prompts.h"
#include "platform/settings_store.h"
#include "tests/calculator/fresh_frames.h"

namespace quillo_memory_test {

// The pages of a PDF file written by the printer.
inline int PdfPageCount(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // Latin-1 turns each byte into one character, so binary data cannot upset the search. The
    // lookahead skips the page tree's /Type /Pages entry: a file with that entry and two /Type
    // /Page objects counts 2.
    const QString text = QString::fromLatin1(file.readAll());
    return static_cast<int>(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
}

class QuilloMemory : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(configHome_.isValid());
        ASSERT_TRUE(printFolder_.isValid());
        oldConfigHome_ = qgetenv("XDG_CONFIG_HOME");
        // An unset variable and an empty one both read as empty bytes, so this flag tells TearDown
        // whether to restore a value or remove the variable.
        hadConfigHome_ = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", configHome_.path().toUtf8());
        QApplication::setQuitOnLastWindowClosed(false);
        store = std::make_unique<platform::IniSettingsStore>();
        tape = std::make_unique<calculator::frmTape>(book);
        frame = std::make_unique<calculator::MDIForm1>(book, *tape);
        memories = std::make_unique<calculator::Memories>(book, *frame, *tape);
        tape->printerInstalled = [] { return true; };
        tape->makePrinter = [this]() -> std::unique_ptr<QPrinter> {
            // Noted before the path is built, so size() - 1 is this job's index: the first job
            // prints to job0.pdf and its tape column is jobColumns[0].
            jobColumns.push_back(tape->Col());
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(QString::fromStdString(JobPath(jobColumns.size() - 1)));
            return printer;
        };
        memories->askName = [this](const std::string& proposal) {
            proposals.push_back(proposal);
            // Answers are handed out in the order they were queued. With none left the answer is
            // empty, which counts as Cancel, so no memory is made.
            std::string answer = nameAnswers.empty() ? std::string() : nameAnswers.front();
            if (!nameAnswers.empty())
                nameAnswers.erase(nameAnswers.begin());
            return answer;
        };
    }

    void TearDown() override
    {
        // The calculator goes first because it was handed the others; then each object goes before
        // those it was built on.
        window.reset();
        memories.reset();
        frame.reset();
        tape.reset();
        if (hadConfigHome_)
            qputenv("XDG_CONFIG_HOME", oldConfigHome_);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }

    void Start()
    {
        // The beep and the end of the program do nothing here, so a test can close the calculator
        // and still examine the other objects.
        window = std::make_unique<calculator::Calculator>(calculator::CalculatorServices{
            .settings = *store,
            .prompts = prompts,
            .tape = *tape,
            .frame = *memories,
            .converter = converter,
            .help = nullptr,
            .beep = [] {},
            .endProgram = [] {},
            .memories = memories.get(),
        });
        // These links need the finished calculator, and they are in place before it loads and
        // shows.
        tape->SetCalculator(window.get());
        frame->SetCalculator(window.get());
        frame->SetConverter(&converter);
        memories->SetCalculator(window.get());
        window->Form_Load();
        window->show();
        window->activateWindow();
        (void)QTest::qWaitForWindowExposed(window.get());
        QCoreApplication::processEvents();
    }

    std::string JobPath(size_t job) const
    {
        return (printFolder_.path() + QStringLiteral("/job%1.pdf").arg(job)).toStdString();
    }
    std::string PrintFolder() const { return printFolder_.path().toStdString(); }

    std::vector<calculator::MemoryForm*> Windows() const { return frame->MemoryWindows(); }
    // Gives the first window with this caption, since names may repeat, or nullptr when none is
    // open.
    calculator::MemoryForm* Memory(const std::string& caption) const
    {
        for (calculator::MemoryForm* form : frame->MemoryWindows()) {
            if (form->Caption() == caption)
                return form;
        }
        return nullptr;
    }
    void CloseMemory(const std::string& caption)
    {
        calculator::MemoryForm* form = Memory(caption);
        ASSERT_NE(form, nullptr) << caption;
        form->SubWindow()->close();
        QCoreApplication::processEvents();
    }

    std::unique_ptr<platform::IniSettingsStore> store;
    platform::RecordingPrompts prompts;
    calculator::PlaceholderConverterWindow converter;
    calculator::MemoryBook book;
    std::unique_ptr<calculator::frmTape> tape;
    std::unique_ptr<calculator::MDIForm1> frame;
    std::unique_ptr<calculator::Memories> memories;
    std::unique_ptr<calculator::Calculator> window;
    std::vector<int> jobColumns;
    std::vector<std::string> nameAnswers;
    std::vector<std::string> proposals;

private:
    QTemporaryDir configHome_;
    QTemporaryDir printFolder_;
    QByteArray oldConfigHome_;
    bool hadConfigHome_ = false;
};

} // namespace quillo_memory_test
