// The About box: its texts, its buttons and keys, a fresh box at every showing, and the
// System Info button's single message when no tool can be started.

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>

#include <cstdlib>
#include <fstream>
#include <string>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "dialogs/about/frm_about.h"
#include "tests/support/text_fit.h"
#include "platform/process.h"
#include "platform/prompts.h"

namespace {

using dialogs::frmAbout;

std::string Text(const QLabel* label)
{
    return label->text().toStdString();
}

class AboutBox : public ::testing::Test {
protected:
    platform::RecordingPrompts prompts;
    platform::RecordingProcessStarter starter;
    // Built from the two recorders above, so it must be declared after them: members are
    // initialised in the order of declaration. Copies handed to a box still report to these same
    // recorders, where the tests look.
    dialogs::AboutServices services{prompts, starter};
    dialogs::AboutInfo calculator{"Mezur Calculator", 3, 0, 4, "/usr/share/sparvik/help/quillo/index.html"};
};

TEST_F(AboutBox, TextsOfTheCalculatorsBox)
{
    frmAbout box(calculator, services);
    EXPECT_EQ(box.windowTitle().toStdString(), "About Sparvik");
    EXPECT_EQ(Text(box.lblTitle), "Mezur Calculator");
    EXPECT_EQ(Text(box.lblVersion), "Version 3.0.4");
    EXPECT_EQ(Text(box.Label1), "DISCLAIMER");
    EXPECT_EQ(Text(box.lblTipText),
              "Sparvik is designed to perform dimensional calculations for many types of roofs. "
              "It does not perform any load bearing or other structural calculations. You are "
              "responsible for ensuring that your designs are structurally sound and meet all "
              "applicable building codes, laws, etc.");
    EXPECT_EQ(Text(box.lblDisclaimer), "");
    EXPECT_EQ(box.cmdOK->text().toStdString(), "OK");
    // The ampersand belongs to the text; Qt turns it into the Alt+S shortcut and does not draw it.
    EXPECT_EQ(box.cmdSysInfo->text().toStdString(), "&System Info");
    EXPECT_TRUE(box.cmdOK->isDefault());
}

// The project's own name and the program's help page, nothing invented (no street, town,
// telephone or mail address).
TEST_F(AboutBox, ContactTextIsTheProjectAndItsHelpPage)
{
    EXPECT_EQ(dialogs::ContactText("Mezur Calculator", "/usr/share/sparvik/help/quillo/index.html"),
              "Sparvik<br><br>Help: <a href=\"file:///usr/share/sparvik/help/quillo/index.html\">"
              "Mezur Calculator Help</a>");
    // Without a help page both the line breaks and the link are left out, not just the address.
    EXPECT_EQ(dialogs::ContactText("Sparvik", ""), "Sparvik");
    frmAbout box(calculator, services);
    // The text contains markup, so as plain text the label would show the tags instead of a link.
    EXPECT_EQ(box.lblDescription->textFormat(), Qt::RichText);
    EXPECT_TRUE(box.lblDescription->openExternalLinks());
    EXPECT_NE(Text(box.lblDescription).find("quillo/index.html"), std::string::npos);
}

TEST_F(AboutBox, MainProgramTitleAndVersionNumbersAsPlainDigits)
{
    // The 0 in the middle must stay and 105 must not be cut or padded.
    frmAbout box({"Sparvik", 12, 0, 105, ""}, services);
    EXPECT_EQ(Text(box.lblTitle), "Sparvik");
    EXPECT_EQ(Text(box.lblVersion), "Version 12.0.105");
    EXPECT_EQ(box.windowTitle().toStdString(), "About Sparvik"); // the caption never changes
}

// The designed twips (15 a pixel) where the texts fit them; where they do not, the box grows
// downwards: every label shows its whole text, the paragraph ends its sentence, and no
// text runs into another.
TEST_F(AboutBox, LayoutFitsEveryTextAtOurFonts)
{
    // Two titles and versions of different length go through the same checks, so the layout is not
    // tested against one text alone.
    for (const dialogs::AboutInfo& info : {calculator, dialogs::AboutInfo{"Sparvik", 12, 0, 105, "/h/rezude/index.html"}}) {
        SCOPED_TRACE(info.title);
        frmAbout box(info, services);
        // 5655 x 4065 twips: 377 x 271 pixels, or taller.
        EXPECT_EQ(box.width(), 377);
        // A lower bound, since the height grows with the fonts; the width above is fixed.
        EXPECT_GE(box.height(), 271);
        EXPECT_EQ(box.lblTipText->x(), 212); // 3180 twips
        EXPECT_EQ(box.lblTipText->width(), 153);
        const std::vector<QWidget*> parts = {box.lblTitle, box.lblVersion, box.lblDescription, box.Label1,
                                             box.lblTipText, box.lblDisclaimer, box.cmdOK, box.cmdSysInfo};
        for (QLabel* label : {box.lblTitle, box.lblVersion, box.lblDescription, box.Label1, box.lblTipText,
                              box.lblDisclaimer})
            EXPECT_TRUE(sparvik_test::TextFits(*label)) << label->text().toStdString();
        for (QPushButton* button : {box.cmdOK, box.cmdSysInfo})
            EXPECT_TRUE(sparvik_test::TextFits(*button));
        for (std::size_t i = 0; i < parts.size(); ++i) {
            EXPECT_TRUE(box.rect().contains(parts[i]->geometry())) << i;
            // Starting at i + 1 compares each pair once and no part with itself.
            for (std::size_t j = i + 1; j < parts.size(); ++j) {
                // An empty disclaimer draws nothing, so it may lie over the parts listed before
                // it.
                const bool empty = parts[j] == box.lblDisclaimer && box.lblDisclaimer->text().isEmpty();
                if (!empty) {
                    EXPECT_FALSE(parts[i]->geometry().intersects(parts[j]->geometry())) << i << " and " << j;
                }
            }
        }
        // The heading stands in front of the paragraph it heads.
        const QObjectList& kids = box.children();
        // Qt paints children in list order, later ones on top, so the heading must come after the
        // paragraph or could be covered by it.
        EXPECT_GT(kids.indexOf(box.Label1), kids.indexOf(box.lblTipText));
    }
}

// Runs `inside` once the modal box is up, then returns when the box has closed.
void WhileShown(const dialogs::AboutInfo& info, dialogs::AboutServices services,
                const std::function<void(frmAbout&)>& inside)
{
    // Set from inside the callback; without it a box that never came up would let the test pass
    // unnoticed.
    bool ran = false;
    // Has to be queued before ShowAboutBox, which blocks until the box is closed; the box's own
    // event loop then runs it. Because of that blocking, capturing locals by reference is sound.
    QTimer::singleShot(0, [&] {
        frmAbout* box = frmAbout::Current();
        // Leaves just this lambda, not the test. ran then stays false, and the check at the end
        // fails as well.
        ASSERT_NE(box, nullptr);
        ran = true;
        inside(*box);
        if (frmAbout::Current() == box && box->isVisible())
            box->done(0); // a failed step must not leave the test waiting
    });
    dialogs::ShowAboutBox(info, services, nullptr);
    EXPECT_TRUE(ran);
}

TEST_F(AboutBox, EnterEscapeOkAndCloseBoxAllCloseIt)
{
    const std::vector<std::function<void(frmAbout&)>> ways = {
        [](frmAbout& box) { QTest::keyClick(&box, Qt::Key_Return); },
        [](frmAbout& box) { QTest::keyClick(&box, Qt::Key_Escape); },
        [](frmAbout& box) { box.cmdOK->click(); },
        [](frmAbout& box) { box.close(); },
    };
    for (std::size_t i = 0; i < ways.size(); ++i) {
        bool closedByTheKey = false;
        WhileShown(calculator, services, [&](frmAbout& box) {
            ways[i](box);
            // Must be read right after the key or click: WhileShown closes a box that is still
            // open, so a check afterwards would succeed for a way that does nothing.
            closedByTheKey = !box.isVisible();
        });
        EXPECT_TRUE(closedByTheKey) << "way " << i;
        // A closed box must no longer be reported as the current one, or the next round would get
        // hold of it.
        EXPECT_EQ(frmAbout::Current(), nullptr) << "way " << i;
    }
}

TEST_F(AboutBox, EachShowingBuildsAFreshBox)
{
    WhileShown(calculator, services, [&](frmAbout& box) {
        // Leaves a trace in the first box that would show up again if the second showing reused
        // it.
        box.lblTitle->setText("changed");
        box.cmdOK->click();
    });
    EXPECT_EQ(frmAbout::Current(), nullptr);
    WhileShown(calculator, services, [&](frmAbout& box) {
        EXPECT_EQ(Text(box.lblTitle), "Mezur Calculator"); // loaded afresh
        box.cmdOK->click();
    });
}

class SysInfo : public AboutBox {
protected:
    void SetUp() override
    {
        // PATH belongs to the whole process, so it is saved here and put back in TearDown, which
        // runs after a failed test too; other tests would otherwise search our folder.
        const char* path = std::getenv("PATH");
        savedPath_ = path ? path : "";
        ASSERT_TRUE(dir_.isValid());
    }
    void TearDown() override { setenv("PATH", savedPath_.c_str(), 1); }

    // A PATH that holds only our folder, with `tool` in it as an executable file when given.
    std::string UsePathWith(const std::string& tool)
    {
        const std::string folder = dir_.path().toStdString();
        if (!tool.empty()) {
            const std::string file = folder + "/" + tool;
            // The stream is a temporary and closes at the end of the statement, so the file is
            // complete before its mode changes.
            std::ofstream(file) << "#!/bin/sh\n";
            // Sets the execute bits, without which a search for programs would pass the file over.
            chmod(file.c_str(), 0755);
        }
        setenv("PATH", folder.c_str(), 1);
        // The full path a test expects in the recorded call; with no tool given the result is of
        // no use and is ignored.
        return folder + "/" + tool;
    }

    QTemporaryDir dir_;
    std::string savedPath_;
};

TEST_F(SysInfo, NoToolGivesTheOneMessageTitledWithTheProgramAndTheBoxStaysOpen)
{
    // An empty folder as the whole PATH keeps tools installed on the test machine from being
    // found.
    UsePathWith("");
    frmAbout box(calculator, services);
    box.show();
    box.cmdSysInfo->click();
    EXPECT_TRUE(starter.calls.empty());
    // Asserted rather than expected, because the next line reads the first message.
    ASSERT_EQ(prompts.Messages().size(), 1u);
    const platform::PromptCall msg = prompts.Messages()[0];
    EXPECT_EQ(msg.text, "System Information Is Unavailable At This Time");
    // Comes from the title in AboutInfo, not from the window's caption, which is About Sparvik.
    EXPECT_EQ(msg.title, "Mezur Calculator");
    EXPECT_EQ(msg.buttons, platform::MsgButtons::OkOnly);
    EXPECT_TRUE(box.isVisible());
}

TEST_F(SysInfo, AToolFoundIsStartedWithoutAMessage)
{
    const std::string tool = UsePathWith("kinfocenter");
    frmAbout box(calculator, services);
    box.cmdSysInfo->click();
    ASSERT_EQ(starter.calls.size(), 1u);
    // The program is started by its full path in our folder, not by its bare name.
    EXPECT_EQ(starter.calls[0].program, tool);
    EXPECT_TRUE(prompts.Messages().empty());
}

TEST_F(SysInfo, AToolThatFailsToStartGivesTheMessage)
{
    UsePathWith("kinfocenter");
    // The recorder still notes the call but reports failure, so the tool is found and yet does not
    // start.
    starter.result = false;
    frmAbout box(calculator, services);
    box.cmdSysInfo->click();
    // One attempt, then the same message as when no tool is found; the user is told once, not per
    // step.
    EXPECT_EQ(starter.calls.size(), 1u);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].text, "System Information Is Unavailable At This Time");
}

} // namespace
