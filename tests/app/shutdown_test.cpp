// Shut-down: exactly the keys written, their texts, the placement rule by window state, the
// keys never written, and File > Exit.
#include <QAction>
#include <QMenuBar>

#include <set>

#include "app_fixture.h"

namespace {

using app_test::AppFixture;
using Load = frmDocument::LoadResult;

using ShutdownTest = AppFixture;

TEST_F(ShutdownTest, WritesExactlyTheKeysWithTheirTexts)
{
    frmDocument& w = MakeWindow();
    ASSERT_EQ(w.Form_Load(), Load::Completed);
    // The default 6500 x 6500 twips (433 pixels) grew to the layout's smallest outer width,
    // a client area 9280 twips wide (619 pixels), which is written; the height, tall enough,
    // is kept and written as stored.
    EXPECT_EQ(w.width(), 619);
    const std::string width = "9285";
    const std::string height = w.height() == 433 ? "6500" : std::to_string(w.height() * 15);
    EXPECT_GE(w.height() - w.menuBar()->height(), 412);
    w.close();

    const app_test::IniMap expected = {
        {"Settings",
         {{"MainLeft", "1000"}, {"MainTop", "1000"}, {"MainWidth", width}, {"MainHeight", height},
          {"Units", "0"}, {"UseSystemColors", "False"}, {"RotateFonts", "False"}, {"PrintAllBlack", "False"},
          {"WindowState", "0"},
          {"LineWidth", "1"}, {"Increment", "0.25"}, {"MetricIncrement", "10"}, {"Spacing", "16"},
          {"MetricSpacing", "400"},
          {"Kneewall1", "0"}, {"Kneewall2", "0"}, {"HipLayout", "Corner"}, {"OverhangsEqual", "True"},
          {"JackMeasurement", "True"}, {"Degrees", "False"}}},
        {"Colors",
         {{"CtlBackColor", "0"}, {"CtlForeColor", "65535"}, {"CtlCalcColor", "255"}, {"BackColor", "0"},
          {"LineColor", "16777215"}, {"DimColor", "255"}, {"TextColor", "65535"}}},
        {"DXF",
         {{"Backcolor", "0"}, {"Textcolor", "14"}, {"Linecolor", "15"}, {"Dimcolor", "12"},
          {"Textsize", "2"}, {"MetricTextsize", "50"}, {"DimTextsize", "2"}}},
    };
    EXPECT_EQ(StoredSettings(), expected);
    // Nothing under the program's file name (tip flag and recent files are written elsewhere).
    EXPECT_FALSE(std::filesystem::exists(store->FileFor("Rezude")));
    EXPECT_EQ(parts.calls.back(), "@UnloadTip");
    EXPECT_FALSE(w.state().Rezude1);
    EXPECT_FALSE(w.state().Rezude2);
}

TEST_F(ShutdownTest, ChangedStateIsWrittenBack)
{
    Store("Settings", "MetricSpacing", "450");
    Store("Settings", "ShowDisclaimer", "1");
    Store("Settings", "MainWidth", "10007");
    Store("Settings", "MainHeight", "7508");
    frmDocument& w = MakeWindow();
    ASSERT_EQ(w.Form_Load(), Load::Completed);
    document::DocumentState& s = w.state();
    s.m_linecolor = 0x00FF00;
    s.m_usesystemcolors = true;
    s.m_CtlBackColor = static_cast<int32_t>(0x80000005u);
    s.g_increment = 0.0625f;
    s.m_Spacing = 19.2f;
    s.m_MetricSpacing = 600;
    s.m_DXF_Textsize = 2.5f;
    s.m_linewidth = 2;
    w.SetChecked(70, false); // hip layout: centre
    w.SetChecked(69, true);
    w.SetChecked(75, false);
    w.RunCommand(34); // metric, which sets the kneewalls to 0
    parts.panel.FtKneewall(0).SetText("3'-6\"");
    w.RunCommand(31); // degrees
    w.move(100, 50);
    // The unit switch changed the project: closing asks first ("No": not saved).
    prompts.QueueMessage(platform::MsgResult::No);
    w.close();

    const auto ini = StoredSettings();
    const auto& set = ini.at("Settings");
    EXPECT_EQ(set.at("MainLeft"), "1500");
    EXPECT_EQ(set.at("MainTop"), "750");
    EXPECT_EQ(set.at("MainWidth"), "10007"); // size unchanged: the stored twips, no rounding
    EXPECT_EQ(set.at("MainHeight"), "7508");
    EXPECT_EQ(set.at("Units"), "1");
    EXPECT_EQ(set.at("UseSystemColors"), "True");
    EXPECT_EQ(set.at("Increment"), "0.0625");
    EXPECT_EQ(set.at("Spacing"), "19.2");  // the imperial spacing, in either unit system
    EXPECT_EQ(set.at("MetricSpacing"), "600"); // the metric spacing, under its own key
    EXPECT_EQ(set.at("ShowDisclaimer"), "1");  // never written
    EXPECT_EQ(set.at("LineWidth"), "2");
    EXPECT_EQ(set.at("Kneewall1"), "3'-6\"");
    EXPECT_EQ(set.at("HipLayout"), "Center");
    EXPECT_EQ(set.at("OverhangsEqual"), "False");
    EXPECT_EQ(set.at("Degrees"), "True");
    EXPECT_EQ(ini.at("Colors").at("LineColor"), "65280");
    EXPECT_EQ(ini.at("Colors").at("CtlBackColor"), "-2147483643");
    EXPECT_EQ(ini.at("DXF").at("Textsize"), "2.5");
}

// "Print All As Black", chosen in the Options dialog, is kept from one start to the next.
TEST_F(ShutdownTest, PrintAllAsBlackIsKeptFromOneStartToTheNext)
{
    for (const bool chosen : {true, false}) {
        SCOPED_TRACE(chosen);
        frmDocument& w = MakeWindow();
        ASSERT_EQ(w.Form_Load(), Load::Completed);
        EXPECT_EQ(w.state().m_printallblack, !chosen) << "as the last run left it";
        w.state().m_printallblack = chosen; // what the dialog's Apply does
        w.close();
        EXPECT_EQ(StoredSettings().at("Settings").at("PrintAllBlack"), chosen ? "True" : "False");
        window.reset();

        frmDocument& next = MakeWindow();
        ASSERT_EQ(next.Form_Load(), Load::Completed);
        EXPECT_EQ(next.state().m_printallblack, chosen);
        next.close();
        window.reset();
    }
}

TEST_F(ShutdownTest, NoHipLayoutItemCheckedKeepsTheStoredValue)
{
    Store("Settings", "HipLayout", "Center");
    frmDocument& w = MakeWindow();
    ASSERT_EQ(w.Form_Load(), Load::Completed);
    for (int id : {69, 70, 71})
        w.SetChecked(id, false);
    w.close();
    EXPECT_EQ(StoredSettings().at("Settings").at("HipLayout"), "Center");
}

TEST_F(ShutdownTest, MaximizedOrMinimizedKeepsTheLastNormalPlacement)
{
    struct Case {
        Qt::WindowState state;
        const char* written;
    };
    for (const Case& c : {Case{Qt::WindowMaximized, "2"}, Case{Qt::WindowMinimized, "1"}}) {
        Store("Settings", "MainLeft", "2000");
        Store("Settings", "MainWidth", "9000");
        Store("Settings", "WindowState", "0");
        frmDocument& w = MakeWindow();
        ASSERT_EQ(w.Form_Load(), Load::Completed);
        w.setWindowState(c.state);
        w.close();
        const auto set = StoredSettings().at("Settings");
        EXPECT_EQ(set.at("WindowState"), c.written);
        EXPECT_EQ(set.at("MainLeft"), "2000");
        EXPECT_EQ(set.at("MainWidth"), "9000");
        EXPECT_EQ(set.count("MainTop"), 0u); // never written while not normal
        window.reset();
        store->DeleteSetting("Sparvik", "Settings");
    }
}

TEST_F(ShutdownTest, FileExitUnloadsTheWindow)
{
    frmDocument& w = MakeWindow();
    ASSERT_EQ(w.Form_Load(), Load::Completed);
    w.MenuAction("mnuFileExit")->trigger();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.menuHelpHook().IsHooked());
    EXPECT_EQ(StoredSettings().at("Settings").at("Units"), "0");
    // A second close does not run shut-down again.
    const auto calls = parts.calls.size();
    w.close();
    EXPECT_EQ(parts.calls.size(), calls);
}

} // namespace
