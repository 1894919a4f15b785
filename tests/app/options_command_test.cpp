// The commands that open the Options dialog: View > Options... on the "Colors" page,
// File > DXF Settings... and its two popup twins on "DXF Settings"; what the dialog applies
// reaches the window's state, drawing boxes and lists.
#include <QAction>
#include <QApplication>
#include <QSlider>
#include <QTimer>

#include <functional>

#include "app_fixture.h"
#include "dialogs/flex_grid.h"
#include "dialogs/frm_options.h"

namespace {

using app_test::AppFixture;
using Load = frmDocument::LoadResult;

class OptionsCommand : public AppFixture {
protected:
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
};

TEST_F(OptionsCommand, ViewOptionsOpensOnColorsAndAppliesOnOk)
{
    frmDocument& w = MakeWindow();
    ASSERT_EQ(w.Form_Load(), Load::Completed);
    parts.calls.clear();
    Choose("mnuViewOptions", [&w](dialogs::frmOptions& d) {
        EXPECT_EQ(d.CurrentPage(), 0);
        EXPECT_EQ(d.parentWidget(), &w);
        EXPECT_EQ(d.windowTitle().toStdString(), "Options");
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
    // The drawing boxes took the background; after the dialog the panels are refreshed.
    EXPECT_EQ(parts.calls, (std::vector<std::string>{"@SetDrawingBoxBackColor 0", "@RefreshPanels"}));
    w.close();
}

TEST_F(OptionsCommand, DxfSettingsAndItsPopupTwinsOpenOnTheDxfPage)
{
    frmDocument& w = MakeWindow();
    ASSERT_EQ(w.Form_Load(), Load::Completed);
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

} // namespace
