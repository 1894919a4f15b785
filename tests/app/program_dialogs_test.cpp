// The program's own dialog parts behind the main window: the tip window kept for the whole
// run and unloaded at shut-down, the tip file looked for in the user folder first, a start-up
// whose tip file cannot be read, and the increment dialog over the window's state.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <filesystem>

#include "app/program_dialogs.h"
#include "app_fixture.h"
#include "controls/mzr_text.h"
#include "dialogs/frm_increment.h"
#include "dialogs/frm_tip.h"
#include "platform/process.h"

namespace {

using app_test::AppFixture;
using Load = frmDocument::LoadResult;

using app_test::QuietProgramDialogs;

class ProgramDialogsTest : public AppFixture {
protected:
    ProgramDialogsTest()
    {
        std::filesystem::create_directories(UserFolder());
        std::filesystem::create_directories(programFolder);
    }
    app::DialogServices Services()
    {
        return {*store, prompts, starter, UserFolder(), programFolder};
    }
    // A window with the program's dialog parts; the disclaimer is ticked off so that start-up
    // opens no modal window.
    frmDocument& WindowWithDialogs(QuietProgramDialogs& dialogs)
    {
        Store("Settings", "ShowDisclaimer", "1");
        app::DocumentEnvironment env;
        env.settings = store.get();
        env.prompts = &prompts;
        env.urlOpener = &opener;
        env.programFolder = programFolder;
        env.userFolder = UserFolder();
        env.dialogs = &dialogs;
        window = std::make_unique<frmDocument>(std::move(env));
        return *window;
    }
    platform::RecordingProcessStarter starter;
};

TEST_F(ProgramDialogsTest, TipFileOfTheUserFolderComesFirst)
{
    app::ProgramDialogs parts(Services());
    EXPECT_EQ(parts.TipFile(), programFolder + "/TIPOFDAY.TXT");
    app_test::WriteBytes(UserFolder() + "/TIPOFDAY.TXT", "Mine\r\n");
    EXPECT_EQ(parts.TipFile(), UserFolder() + "/TIPOFDAY.TXT");
}

TEST_F(ProgramDialogsTest, OneTipWindowForTheRunUnloadedAtShutDown)
{
    app_test::WriteBytes(programFolder + "/TIPOFDAY.TXT", "A\r\nB\r\nC\r\n");
    QuietProgramDialogs parts(Services());
    frmDocument& w = WindowWithDialogs(parts);
    ASSERT_EQ(w.Form_Load(), Load::Completed);
    dialogs::frmTip* tip = parts.TipWindow();
    ASSERT_NE(tip, nullptr); // opened at start-up: the flag is absent
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->lblTipText->text(), "A");
    EXPECT_EQ(tip->parent(), nullptr); // no owner

    tip->cmdOK->click();
    w.MenuAction(91)->trigger(); // Help > Tip of the Day: the same object, the next tip
    EXPECT_EQ(parts.TipWindow(), tip);
    EXPECT_EQ(tip->lblTipText->text(), "B");

    tip->chkLoadTipsAtStartup->setChecked(false);
    w.close();
    EXPECT_EQ(parts.TipWindow(), nullptr);
    EXPECT_EQ(store->GetSetting("Rezude", "Options", "Show Tips at Startup"), "0");
}

// A tip file that exists but cannot be read shows the missing-file text; the start goes on.
TEST_F(ProgramDialogsTest, UnreadableTipFileDoesNotStopTheStart)
{
    std::filesystem::create_symlink("/proc/self/mem", programFolder + "/TIPOFDAY.TXT");
    QuietProgramDialogs parts(Services());
    frmDocument& w = WindowWithDialogs(parts);
    ASSERT_EQ(w.Form_Load(), Load::Completed);
    EXPECT_TRUE(prompts.Messages().empty());
    ASSERT_NE(parts.TipWindow(), nullptr);
    EXPECT_TRUE(parts.TipWindow()->lblTipText->text().startsWith("That the TIPOFDAY.TXT file was not found?"));
    w.close();
}

TEST_F(ProgramDialogsTest, IncrementDialogEditsTheStepOfTheUnitSystemInForce)
{
    QuietProgramDialogs parts(Services());
    frmDocument& w = WindowWithDialogs(parts);
    store->SaveSetting("Rezude", "Options", "Show Tips at Startup", "0");
    ASSERT_EQ(w.Form_Load(), Load::Completed);
    const auto typeAndOk = [](const char* entry) {
        QTimer::singleShot(0, [entry] {
            auto* dialog = qobject_cast<dialogs::frmIncrement*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->FtIncrement->SetText(QString::fromUtf8(entry));
            dialog->Command1[0]->click();
        });
    };
    typeAndOk("1/8");
    w.MenuAction(65)->trigger();
    EXPECT_EQ(w.state().g_increment, 0.125f);
    EXPECT_EQ(w.state().g_metricincrement, 10.0f);

    w.state().SlopeDenominator = 1000;
    typeAndOk("1'");
    w.mnuSpinIncrement_Click();
    EXPECT_EQ(w.state().g_increment, 0.125f);
    EXPECT_EQ(w.state().g_metricincrement, 304.8f); // millimetres, not the 12 inches of 1'
    w.close();
}

} // namespace
