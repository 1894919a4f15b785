#pragma once
// A calculator window on the offscreen platform over a settings store in a temporary
// XDG_CONFIG_HOME, with companions that record what the window asks of them.

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/calculator_window.h"
#include "calculator/key_widgets.h"
#include "platform/help.h"
#include "platform/prompts.h"
#include "platform/settings_store.h"
#include "tests/calculator/fresh_frames.h"

namespace quillo_test {

using calculator::Calculator;

// Keeps the calculator's own tape as lines, with the clear mark written as the tape writes it.
class RecordingTape : public calculator::PlaceholderTapeWindow {
public:
    void AppendLines(int tape, const std::vector<std::string>& newLines) override
    {
        if (tape == 0)
            lines.insert(lines.end(), newLines.begin(), newLines.end());
    }
    void ClearTape(int tape) override
    {
        if (tape == 0)
            lines.insert(lines.end(), {" ", "Clear ", " "});
    }
    void Move(double l, double t, double w, double h) override
    {
        PlaceholderTapeWindow::Move(l, t, w, h);
        ++moves;
        followingDuringMove = tapeFollowing;
    }

    std::vector<std::string> lines;
    int moves = 0;
    bool followingDuringMove = false;
};

class CountingFrame : public calculator::PlaceholderMemoryFrame {
public:
    void EraseAll() override
    {
        PlaceholderMemoryFrame::EraseAll();
        ++erased;
    }
    int erased = 0;
};

class RecordingOpener : public platform::UrlOpener {
public:
    bool OpenUrl(const std::string& url) override
    {
        urls.push_back(url);
        return true;
    }
    std::vector<std::string> urls;
};

class QuilloWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(configHome_.isValid());
        ASSERT_TRUE(helpFolder_.isValid());
        oldConfigHome_ = qgetenv("XDG_CONFIG_HOME");
        hadConfigHome_ = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", configHome_.path().toUtf8());
        QApplication::setQuitOnLastWindowClosed(false);
        store = std::make_unique<platform::IniSettingsStore>();
        help = std::make_unique<platform::Help>(helpFolder_.path().toStdString(), opener, prompts,
                                                calculator::kCalculatorTitle);
    }

    void TearDown() override
    {
        window.reset();
        if (hadConfigHome_)
            qputenv("XDG_CONFIG_HOME", oldConfigHome_);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }

    // Makes the window, runs its load step and shows it, as the program does.
    void Start()
    {
        window = std::make_unique<Calculator>(calculator::CalculatorServices{
            .settings = *store,
            .prompts = prompts,
            .tape = tape,
            .frame = frame,
            .converter = converter,
            .help = help.get(),
            .beep = [this] { ++beeps; },
            .endProgram = [this] { ++ends; },
        });
        window->Form_Load();
        window->show();
        window->activateWindow();
        (void)QTest::qWaitForWindowExposed(window.get());
        QCoreApplication::processEvents(); // the window's own place and size events
    }

    // A fresh run of the program over the same settings store.
    void Restart()
    {
        window.reset();
        tape = RecordingTape();
        frame = CountingFrame();
        converter = calculator::PlaceholderConverterWindow();
        Start();
    }

    void Save(const char* section, const char* key, const char* value)
    {
        ASSERT_EQ(store->SaveSetting("Quillo", section, key, value), platform::SaveResult::Written);
    }
    std::string Setting(const char* section, const char* key)
    {
        return store->GetSetting("Quillo", section, key, "<absent>");
    }

    // Where typed keys go: the key that holds the focus, else the window.
    QWidget* KeyTarget()
    {
        QWidget* focus = window->focusWidget();
        return focus ? focus : window.get();
    }

    // Presses keys: a plain character is typed on the keyboard; a name in brackets clicks a
    // key of the keypad ([Bks] [CE] [C] [Pi] [Sq] [Sqrt] [Ft] [In] [Sp] [+] [-] [x] [/] [=]
    // [.] [0] to [9]) or types a special key ([Esc] [Enter] [BS]).
    void Press(std::string_view keys)
    {
        for (size_t i = 0; i < keys.size(); ++i) {
            if (keys[i] != '[') {
                QTest::keyClick(KeyTarget(), keys[i]);
                continue;
            }
            const size_t end = keys.find(']', i + 2);
            ASSERT_NE(end, std::string_view::npos) << keys;
            const std::string name(keys.substr(i + 1, end - i - 1));
            i = end;
            if (name == "Esc")
                QTest::keyClick(KeyTarget(), Qt::Key_Escape);
            else if (name == "Enter")
                QTest::keyClick(KeyTarget(), Qt::Key_Return);
            else if (name == "BS")
                QTest::keyClick(KeyTarget(), Qt::Key_Backspace);
            else
                QTest::mouseClick(KeyNamed(name), Qt::LeftButton);
        }
    }

    QWidget* KeyNamed(const std::string& name)
    {
        static const std::vector<std::pair<std::string, std::string>> shortNames = {
            {"Bks", "Backspace"}, {"CE", "CancelEntry"}, {"C", "Cancel"}, {"Pi", "Pi"},
            {"Sq", "Square"}, {"Sqrt", "SquareRoot"}, {"Ft", "Foot"}, {"In", "Inch"},
            {"Sp", "Spacebar"}, {"+", "Plus"}, {"-", "Minus"}, {"x", "Multiply"},
            {"/", "Divide"}, {"=", "Equal"}, {".", "Decimal"}};
        std::string full = name;
        for (const auto& [shortName, longName] : shortNames) {
            if (name == shortName)
                full = longName;
        }
        QWidget* key = window->Key(full);
        EXPECT_NE(key, nullptr) << name;
        return key;
    }

    std::string Readout() const { return window->ReadoutText(); }

    std::unique_ptr<platform::IniSettingsStore> store;
    platform::RecordingPrompts prompts;
    RecordingOpener opener;
    std::unique_ptr<platform::Help> help;
    RecordingTape tape;
    CountingFrame frame;
    calculator::PlaceholderConverterWindow converter;
    int beeps = 0;
    int ends = 0;
    std::unique_ptr<Calculator> window;

private:
    QTemporaryDir configHome_;
    QTemporaryDir helpFolder_;
    QByteArray oldConfigHome_;
    bool hadConfigHome_ = false;

protected:
    std::string HelpFolder() const { return helpFolder_.path().toStdString(); }
};

} // namespace quillo_test
