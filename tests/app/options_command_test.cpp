// The commands that open the Options dialog: View > Options... on the "Colors" page,
// File > DXF Settings... and its two popup twins on "DXF Settings"; what the dialog applies
// reaches the window's state, drawing boxes and lists.
#include <QAction>
#include <QApplication>
#include <QSlider>
#include <QTimer>

#include <filesystem>
#include <functional>

#include "app_fixture.h"
#include "dialogs/flex_grid.h"
#include "dialogs/frm_options.h"
#include "input/input_panel.h"
#include "input/panel_controls.h"
#include "controls/lwcombo.h"
#include "controls/mzr_text.h"
#include "platform/process.h"

namespace {

using app_test::AppFixture;
using Load = frmDocument::LoadResult;

// A window with the program's dialog parts and the logging parts for the rest.
class OptionsCommand : public AppFixture {
protected:
    frmDocument& LoadedWindow(bool realPanel = false)
    {
        Store("Settings", "ShowDisclaimer", "1");
        store->SaveSetting(app::kAppFileName, "Options", "Show Tips at Startup", "0");
        app::DocumentEnvironment env;
        env.settings = store.get();
        env.prompts = &prompts;
        env.urlOpener = &opener;
        env.programFolder = programFolder;
        parts.Give(env);
        env.dialogs = &dialogs;
        if (realPanel) {
            env.panelParts = nullptr; // the window's own: input/
            env.panel = nullptr;
        }
        window = std::make_unique<frmDocument>(std::move(env));
        statePtr = &window->state();
        EXPECT_EQ(window->Form_Load(), Load::Completed);
        parts.calls.clear();
        return *window;
    }

    // Chooses the menu item; `inside` runs on the open dialog, which it must close.
    void Choose(const char* item, const std::function<void(dialogs::frmOptions&)>& inside)
    {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<dialogs::frmOptions*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            ran = true;
            inside(*dialog);
        });
        window->MenuAction(item)->trigger();
        EXPECT_TRUE(ran) << item;
    }

    platform::RecordingProcessStarter starter;
    app_test::QuietProgramDialogs dialogs{{*store, prompts, starter, UserFolder(), programFolder}};
};

TEST_F(OptionsCommand, ViewOptionsOpensOnColorsAndAppliesOnOk)
{
    frmDocument& w = LoadedWindow();
    Choose("mnuViewOptions", [&w](dialogs::frmOptions& d) {
        EXPECT_EQ(d.CurrentPage(), 0);
        EXPECT_EQ(d.parentWidget(), &w);
        d.Slider1->setValue(3);
        // An edit of the slope list: saved to the user folder and read into the window's lists.
        d.grdList[0]->SetRow(2);
        d.txtEdit[0]->setText(QStringLiteral("Two"));
        d.txtEdit_KeyPress(0, 13);
        d.cmdOK_Click();
    });
    EXPECT_EQ(w.state().m_linewidth, 3);
    EXPECT_EQ(app_test::ReadBytes(UserFolder() + "/Slope.dat").substr(0, 21), "1/12|1|12\r\nTwo|2|12\r\n");
    for (const auto& list : parts.slopeLists) {
        ASSERT_EQ(list.items.size(), 60u);
        EXPECT_EQ(list.items[1], "Two|2|12");
    }
    // The drawing boxes took the background; after the dialog the panel is refreshed.
    EXPECT_EQ(parts.calls, (std::vector<std::string>{"@SetDrawingBoxBackColor 0", "@Refresh"}));
    w.close();
}

TEST_F(OptionsCommand, DxfSettingsAndItsPopupTwinsOpenOnTheDxfPage)
{
    frmDocument& w = LoadedWindow();
    for (const char* item : {"mnuFileDXFSettings", "mnuPopUp1DXFSettings", "mnuPopUp2DXFSettings"}) {
        parts.calls.clear();
        Choose(item, [](dialogs::frmOptions& d) {
            EXPECT_EQ(d.CurrentPage(), 3);
            EXPECT_TRUE(d.fraOptions[3]->isEnabled());
            EXPECT_FALSE(d.fraOptions[0]->isEnabled());
            d.cmdCancel_Click();
        });
        EXPECT_TRUE(parts.calls.empty()) << item; // nothing further after the dialog closes
    }
    w.close();
}

TEST_F(OptionsCommand, ApplyRecoloursThePanelsControlsButTheToolbarLists)
{
    frmDocument& w = LoadedWindow(true);
    input::InputPanel* p = w.inputPanel();
    ASSERT_NE(p, nullptr);
    const QColor spacingBase = p->cboSpacing().palette().color(QPalette::Active, QPalette::Base);
    Choose("mnuViewOptions", [](dialogs::frmOptions& d) {
        for (auto [row, number] : {std::pair{0, 15}, std::pair{1, 1}}) { // white boxes, navy text
            d.grdColors[0]->SetRow(row);
            d.grdColors[0]->SetCol(1);
            d.grdColors[1]->SetRow(number);
        }
        // A new slope list, read into the panel's three slope combos.
        d.grdList[0]->SetRow(1);
        d.txtEdit[0]->setText(QStringLiteral("One"));
        d.txtEdit_KeyPress(0, 13);
        d.cmdOK_Click();
    });
    const uint32_t white = 0xFFFFFF;
    const uint32_t navy = 0x800000;
    EXPECT_EQ(p->FtSpan(0).BackColor(), white);
    EXPECT_EQ(p->FtSpan(0).ForeColor(), navy);
    EXPECT_EQ(p->LWSlope(1).BackColor(), white);
    EXPECT_EQ(p->LWRezude(0).ForeColor(), navy);
    EXPECT_EQ(p->cboType().palette().color(QPalette::Active, QPalette::Base), QColor(255, 255, 255));
    EXPECT_EQ(p->cboSpacing().palette().color(QPalette::Active, QPalette::Base), spacingBase);
    EXPECT_EQ(p->LWSlope(2).ListCount(), 60);
    EXPECT_EQ(w.state().m_CtlBackColor, static_cast<int32_t>(white));
    // The new slope list changed the project's degree texts: closing asks, and is not to save.
    prompts.QueueMessage(platform::MsgResult::No);
    w.close();
}

TEST_F(OptionsCommand, TheDialogPartIsAskedForThePage)
{
    frmDocument& w = MakeWindow();
    ASSERT_EQ(w.Form_Load(), Load::Completed);
    parts.calls.clear();
    for (int id : {11, 48, 98})
        w.MenuAction(id)->trigger();
    EXPECT_EQ(parts.calls, (std::vector<std::string>{"@ShowOptions owned 4", "@ShowOptions owned 4",
                                                      "@ShowOptions owned 4"}));
    w.close();
}

} // namespace
