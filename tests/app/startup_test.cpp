// Start-up against an empty and a filled settings store: the window's state afterwards, the
// order of the start-up steps, the placement rule, and a start-up that fails on a stored
// text. Expected values are the defaults of the settings table, worked out by hand where a
// conversion is involved (twips to pixels at 15 twips a pixel).
#include <QAction>
#include <QMenuBar>
#include <QGuiApplication>
#include <QScreen>

#include <filesystem>

#include "app_fixture.h"

namespace {

using app_test::AppFixture;
using Load = frmDocument::LoadResult;

using StartupTest = AppFixture;

TEST_F(StartupTest, EmptyStoreGivesTheDefaults)
{
    frmDocument& w = MakeWindow();
    ASSERT_EQ(w.Form_Load(), Load::Completed);
    EXPECT_TRUE(prompts.calls().empty());
    const document::DocumentState& s = w.state();

    EXPECT_EQ(s.SlopeDenominator, 12);
    EXPECT_EQ(s.scalefactor, 10.0f);
    EXPECT_FALSE(s.m_usesystemcolors);
    EXPECT_FALSE(s.m_rotatefonts);
    EXPECT_EQ(s.m_CtlBackColor, 0);
    EXPECT_EQ(s.m_CtlForeColor, 0xFFFF);
    EXPECT_EQ(s.m_CtlCalcColor, 0xFF);
    EXPECT_EQ(s.m_BackColor, 0);
    EXPECT_EQ(s.m_linecolor, 0xFFFFFF);
    EXPECT_EQ(s.m_dimcolor, 0xFF);
    EXPECT_EQ(s.m_textcolor, 0xFFFF);
    EXPECT_EQ(s.m_linewidth, 1);
    EXPECT_EQ(s.m_Spacing, 16.0f);
    EXPECT_EQ(s.m_MetricSpacing, 400.0f);
    EXPECT_EQ(s.m_DXF_backcolor, 0);
    EXPECT_EQ(s.m_DXF_textcolor, 14);
    EXPECT_EQ(s.m_DXF_linecolor, 15);
    EXPECT_EQ(s.m_DXF_dimcolor, 12);
    EXPECT_EQ(s.m_DXF_Textsize, 2.0f);
    // 50 millimetres: a default of 2 would make a fresh install's metric DXF texts 2 mm high.
    EXPECT_EQ(s.m_DXF_MetricTextsize, 50.0f);
    EXPECT_EQ(s.m_DXF_DimTextsize, 2.0f);
    EXPECT_EQ(s.g_increment, 0.25f);
    // 10 mm: a step the whole-millimetre fields show.
    EXPECT_EQ(s.g_metricincrement, 10.0f);
    EXPECT_TRUE(s.loaded);

    // The rezudes and their start values.
    ASSERT_TRUE(s.Rezude1 && s.Rezude2);
    EXPECT_EQ(s.Rezude1->Span(), 144.0f);
    EXPECT_EQ(s.Rezude1->Depth(), 7.25f);
    EXPECT_EQ(s.Rezude1->FasciaHeight(), 5.5f);
    EXPECT_EQ(s.Rezude1->Overhang(), 10.5f);
    EXPECT_EQ(s.Rezude1->RidgeThickness(), 1.5f);
    EXPECT_TRUE(s.Rezude1->OverhangsEqual());
    EXPECT_EQ(s.Rezude1->spacing(), 16.0f);
    EXPECT_EQ(s.Rezude2->spacing(), 16.0f);

    // Caption, placement 6500 x 6500 twips at (1000, 1000): at (67, 67) pixels, and grown by
    // the layout to the window's smallest outer size, 9400 x 7000 twips: a client area of at
    // least 9280 x 6175 twips (619 x 412 pixels) below the menu bar.
    EXPECT_EQ(w.windowTitle(), "Sparvik - [Untitled]");
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.pos(), QPoint(67, 67));
    EXPECT_EQ(w.width(), 619);
    EXPECT_GE(w.height() - w.menuBar()->height(), 412);

    // Hip layout from the wall corners, overhangs equal and jack measurement on, rise over
    // run, imperial.
    for (int id : {70, 58, 73, 61, 75, 63, 30, 33})
        EXPECT_TRUE(w.Checked(id)) << id;
    for (int id : {69, 57, 71, 59, 31, 34})
        EXPECT_FALSE(w.Checked(id)) << id;
    EXPECT_EQ(w.MenuAction(40)->text(), "Mezur &Calculator");

    // Lists: built-in lumber, generated slopes, Degrees.dat written to the user folder.
    for (const auto& list : parts.lumberLists)
        EXPECT_EQ(list.items.size(), 15u);
    for (const auto& list : parts.slopeLists)
        EXPECT_EQ(list.items.size(), 60u);
    for (const auto& list : parts.degreeLists)
        EXPECT_EQ(list.items.size(), 80u);
    EXPECT_TRUE(std::filesystem::is_regular_file(UserFolder() + "/Degrees.dat"));

    // The disclaimer, then the tip of the day; hooks installed; nothing written at start.
    ASSERT_GE(parts.calls.size(), 2u);
    EXPECT_EQ(parts.calls[parts.calls.size() - 2], "@ShowDisclaimer");
    EXPECT_EQ(parts.calls.back(), "@ShowTip");
    EXPECT_TRUE(w.menuHelpHook().IsHooked());
    EXPECT_FALSE(std::filesystem::exists(SettingsFile()));
    w.close();
}

TEST_F(StartupTest, StepsRunInOrderWithLoadedSetAfterThePlacement)
{
    frmDocument& w = MakeWindow();
    ASSERT_EQ(w.Form_Load(), Load::Completed);
    const std::vector<std::string> expected = {
        "ShowSplash",
        "CreateObjects",
        "ColorInputControls 0 65535",
        "SetDrawingBoxBackColor 0",
        "PrepareInputTabs",
        "SelectRoofType 0",
        "SelectFirstSlopes rise",
        "Rezude1Calculated",
        "WireDrawingObjects",
        "LoadRecentFiles 4",
        "SelectLedger 0",
        "@AlignRidgeFields",
        "@FtKneewall(0).Text=0",
        "@FtKneewall(1).Text=0",
        "@ShowOptionalFieldsUnchecked",
        "@PlaceDegreeLists",
        "@RefreshPanels",
        "@PressStartButtons",
        "@cboSpacing.Text=16\"",
        "@ShowLayoutBox",
        "@DrawFirstView",
        "@SetHelpContext",
        "@ShowDisclaimer", // shown until the user ticks it off, on a fresh install too
        "@ShowTip",
    };
    EXPECT_EQ(parts.calls, expected);
    w.close();
}

// Without a calculation part of its own the window runs roof/: start-up's first calculation
// writes the run back into its field, and the gable's help topic goes to the fields.
TEST_F(StartupTest, RezudeEventsAndHelpContextGoToTheRoofProcedures)
{
    roofCalculation = true;
    frmDocument& w = MakeWindow();
    ASSERT_EQ(w.Form_Load(), Load::Completed);
    const auto has = [&](const std::string& call) {
        return std::find(parts.calls.begin(), parts.calls.end(), call) != parts.calls.end();
    };
    EXPECT_TRUE(has("FtSpan(0).Text=144"));
    EXPECT_TRUE(has("LWRezude(0).RightValue=7.25"));
    EXPECT_FALSE(has("Rezude1Calculated"));
    EXPECT_FALSE(has("@SetHelpContext"));
    EXPECT_EQ(w.state().HelpTopic, 60);
    EXPECT_TRUE(has("@HelpContextID=60"));
    EXPECT_TRUE(prompts.calls().empty());
    w.close();
}

TEST_F(StartupTest, FilledStore)
{
    Store("Settings", "UseSystemColors", "True");
    Store("Colors", "CtlBackColor", "123"); // not read while system colours are on
    Store("Settings", "RotateFonts", "True");
    Store("Settings", "Units", "1");
    Store("Colors", "BackColor", "16777215");
    Store("Colors", "LineColor", "0");
    Store("Settings", "LineWidth", "3");
    Store("Settings", "Spacing", "24");
    Store("Settings", "MetricSpacing", "600");
    Store("DXF", "Dimcolor", "3");
    Store("DXF", "MetricTextsize", "35");
    Store("Settings", "Increment", "0.125");
    Store("Settings", "Degrees", "True");
    Store("Settings", "Kneewall1", "4'");
    Store("Settings", "HipLayout", "Corner Flush");
    Store("Settings", "OverhangsEqual", "False");
    Store("Settings", "JackMeasurement", "no");
    Store("Settings", "ShowDisclaimer", "0");
    store->SaveSetting("Rezude", "Options", "Show Tips at Startup", "0");

    frmDocument& w = MakeWindow();
    ASSERT_EQ(w.Form_Load(), Load::Completed);
    EXPECT_TRUE(prompts.calls().empty());
    const document::DocumentState& s = w.state();

    EXPECT_TRUE(s.m_usesystemcolors);
    EXPECT_EQ(s.m_CtlBackColor, static_cast<int32_t>(0x80000005u));
    EXPECT_EQ(s.m_CtlForeColor, static_cast<int32_t>(0x80000008u));
    EXPECT_EQ(s.m_CtlCalcColor, static_cast<int32_t>(0x80000008u));
    EXPECT_TRUE(s.m_rotatefonts);
    EXPECT_EQ(s.SlopeDenominator, 1000);
    EXPECT_EQ(s.scalefactor, 1.0f);
    EXPECT_EQ(s.m_BackColor, 0xFFFFFF);
    EXPECT_EQ(s.m_linecolor, 0);
    EXPECT_EQ(s.m_linewidth, 3);
    EXPECT_EQ(s.m_Spacing, 24.0f);
    EXPECT_EQ(s.m_MetricSpacing, 600.0f);
    EXPECT_EQ(s.m_DXF_dimcolor, 3);
    EXPECT_EQ(s.m_DXF_MetricTextsize, 35.0f);
    EXPECT_EQ(s.g_increment, 0.125f);

    // Metric mode: the metric spacing goes to both rezudes, the unit items follow.
    EXPECT_EQ(s.Rezude1->spacing(), 600.0f);
    EXPECT_EQ(s.Rezude2->spacing(), 600.0f);
    EXPECT_TRUE(w.Checked(34));
    EXPECT_FALSE(w.Checked(33));
    EXPECT_EQ(w.MenuAction(40)->text(), "&Calculator");
    // Metric lists: the built-in lumber rows in millimetres (1x4 is .75" x 3.5" = 19.05 x
    // 88.9 mm), generated metric slopes.
    EXPECT_EQ(parts.lumberLists[0].items.front(), "1x4|19|89");
    ASSERT_EQ(parts.slopeLists[2].items.size(), 50u);
    EXPECT_EQ(parts.slopeLists[2].items.front(), "100/1000|100|1000");

    // Degrees, flush layout, overhangs and jack measurement off.
    EXPECT_TRUE(w.Checked(31));
    EXPECT_FALSE(w.Checked(30));
    for (int id : {71, 59})
        EXPECT_TRUE(w.Checked(id)) << id;
    for (int id : {69, 70, 57, 58, 73, 61, 75, 63})
        EXPECT_FALSE(w.Checked(id)) << id;
    EXPECT_FALSE(s.Rezude1->OverhangsEqual());

    const auto has = [&](const std::string& call) {
        return std::find(parts.calls.begin(), parts.calls.end(), call) != parts.calls.end();
    };
    EXPECT_TRUE(has("ColorInputControls -2147483643 -2147483640"));
    EXPECT_TRUE(has("SelectFirstSlopes degrees"));
    EXPECT_TRUE(has("@FtKneewall(0).Text=4'"));
    EXPECT_TRUE(has("@FtKneewall(1).Text=0"));
    EXPECT_TRUE(has("@ShowDisclaimer"));
    EXPECT_FALSE(has("@ShowTip"));
    w.close();
}

// A stored spin step finer than the fields show (the 0.25 mm an older default left in every
// store) does nothing when clicked: the default is taken instead. The finest steps shown,
// 1/16" and 1 mm, are kept.
TEST_F(StartupTest, StoredStepsFinerThanTheFieldsShowGiveWayToTheDefaults)
{
    struct Case {
        const char* increment;
        const char* metricIncrement;
        float imperial, metric;
    };
    const Case cases[] = {
        {"0.25", "0.25", 0.25f, 10.0f},
        {"0.03125", "0.9", 0.25f, 10.0f},
        {"0", "-5", 0.25f, 10.0f},
        {"0.0625", "1", 0.0625f, 1.0f},
        {"2", "25", 2.0f, 25.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.increment) + " / " + c.metricIncrement);
        Store("Settings", "Increment", c.increment);
        Store("Settings", "MetricIncrement", c.metricIncrement);
        frmDocument& w = MakeWindow();
        ASSERT_EQ(w.Form_Load(), Load::Completed);
        EXPECT_EQ(w.state().g_increment, c.imperial);
        EXPECT_EQ(w.state().g_metricincrement, c.metric);
        w.close();
        window.reset();
    }
}

// The stored texts are compared exactly: only "Corner" and "Center" pick their items, any
// other text (another letter case included) the flush items; only "True" turns an option on.
TEST_F(StartupTest, StoredTextsPickTheMenuChecksByExactComparison)
{
    struct Case {
        const char* hipLayout;
        int menuItem, popupItem;  // the checked pair of the layout items
        const char* flag;         // OverhangsEqual, JackMeasurement and Degrees
        bool on;
    };
    const Case cases[] = {
        {"Corner", 70, 58, "True", true},
        {"Center", 69, 57, "False", false},
        {"Corner Flush", 71, 59, "true", false},
        {"corner", 71, 59, "TRUE", false},
        {"Diagonal", 71, 59, "1", false},
        {"", 71, 59, "", false},
    };
    for (const Case& c : cases) {
        Store("Settings", "HipLayout", c.hipLayout);
        Store("Settings", "OverhangsEqual", c.flag);
        Store("Settings", "JackMeasurement", c.flag);
        Store("Settings", "Degrees", c.flag);
        frmDocument& w = MakeWindow();
        ASSERT_EQ(w.Form_Load(), Load::Completed) << c.hipLayout;
        for (int id : {69, 70, 71, 57, 58, 59})
            EXPECT_EQ(w.Checked(id), id == c.menuItem || id == c.popupItem) << c.hipLayout << " " << id;
        for (int id : {75, 63, 73, 61, 31})
            EXPECT_EQ(w.Checked(id), c.on) << c.flag << " " << id;
        EXPECT_EQ(w.Checked(30), !c.on) << c.flag;
        EXPECT_EQ(w.state().Rezude1->OverhangsEqual(), c.on) << c.flag;
        w.close();
        window.reset();
    }
}

TEST_F(StartupTest, PlacementOffTheScreenGoesToTheTopLeftCorner)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    struct Case {
        int left, top;
        QPoint expected;
    };
    const int rightLimit = screen.width() * 15 - 500;
    const Case cases[] = {
        {rightLimit + 1, 1500, QPoint(0, 0)},
        {rightLimit, 1500, QPoint((rightLimit + 7) / 15, 100)}, // on the limit: kept (rounded to pixels)
        {1500, screen.height() * 15 - 499, QPoint(0, 0)},
        {-15, 1500, QPoint(0, 0)},
        {1500, -1, QPoint(0, 0)},
        {0, 0, QPoint(0, 0)},
    };
    for (const Case& c : cases) {
        Store("Settings", "MainLeft", std::to_string(c.left));
        Store("Settings", "MainTop", std::to_string(c.top));
        Store("Settings", "MainWidth", "10500");
        Store("Settings", "MainHeight", "7500");
        frmDocument& w = MakeWindow();
        ASSERT_EQ(w.Form_Load(), Load::Completed);
        EXPECT_EQ(w.pos(), c.expected) << c.left << "," << c.top;
        EXPECT_EQ(w.size(), QSize(700, 500));
        w.close();
        window.reset();
    }
}

TEST_F(StartupTest, StoredMaximizedStateOpensMaximized)
{
    Store("Settings", "WindowState", "2");
    frmDocument& w = MakeWindow();
    ASSERT_EQ(w.Form_Load(), Load::Completed);
    EXPECT_TRUE(w.windowState().testFlag(Qt::WindowMaximized));
    w.close();
}

TEST_F(StartupTest, TextThatIsNoNumberFailsTheStartAndResetsOnlyThatKey)
{
    Store("Settings", "LineWidth", "thick");
    Store("Settings", "Spacing", "24");

    frmDocument& w = MakeWindow();
    EXPECT_EQ(w.Form_Load(), Load::Failed);
    const auto messages = prompts.Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "13 - Type mismatch");
    EXPECT_EQ(messages[0].title, "Form_Load");
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.menuHelpHook().IsHooked());
    EXPECT_FALSE(w.StartupCompleted());
    EXPECT_FALSE(w.state().Rezude1);
    EXPECT_EQ(parts.calls.back(), "UnloadTip");
    // Nothing half-read is written over the stored settings: only the key that failed goes
    // back to its default, so the next start is not refused for ever.
    const app_test::IniMap stored = StoredSettings();
    ASSERT_EQ(stored.size(), 1u);
    const std::map<std::string, std::string> expected = {{"LineWidth", "1"}, {"Spacing", "24"}};
    EXPECT_EQ(stored.at("Settings"), expected);

    window.reset();
    frmDocument& again = MakeWindow();
    EXPECT_EQ(again.Form_Load(), Load::Completed);
    EXPECT_EQ(again.state().m_linewidth, 1);
    EXPECT_EQ(again.state().m_Spacing, 24.0f);
}

// A window state other than 0, 1 or 2 is refused by the window; like a text that does not
// convert, it goes back to its default so that the next start is not refused again.
TEST_F(StartupTest, InvalidWindowStateFailsTheStartOnce)
{
    Store("Settings", "WindowState", "5");
    Store("Settings", "MainLeft", "2000");
    frmDocument& w = MakeWindow();
    EXPECT_EQ(w.Form_Load(), Load::Failed);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].text, "380 - Invalid property value");
    EXPECT_EQ(prompts.Messages()[0].title, "Form_Load");
    const std::map<std::string, std::string> expected = {{"WindowState", "0"}, {"MainLeft", "2000"}};
    EXPECT_EQ(StoredSettings().at("Settings"), expected);

    window.reset();
    frmDocument& again = MakeWindow();
    EXPECT_EQ(again.Form_Load(), Load::Completed);
    EXPECT_EQ(prompts.Messages().size(), 1u);
    again.close();
}

TEST_F(StartupTest, OutOfRangeNumberIsAnOverflow)
{
    Store("Colors", "LineColor", "99999999999");
    frmDocument& w = MakeWindow();
    EXPECT_EQ(w.Form_Load(), Load::Failed);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].text, "6 - Overflow");
    const app_test::IniMap stored = StoredSettings();
    EXPECT_FALSE(stored.count("Settings"));
    EXPECT_EQ(stored.at("Colors").at("LineColor"), "16777215");
}

TEST_F(StartupTest, AnotherInstanceEndsAtOnce)
{
    otherInstance = true;
    frmDocument& w = MakeWindow();
    EXPECT_EQ(w.Form_Load(), Load::OtherInstance);
    EXPECT_TRUE(parts.calls.empty());
    EXPECT_TRUE(prompts.calls().empty());
    EXPECT_FALSE(w.isVisible());
}

TEST_F(StartupTest, StateAtCreation)
{
    frmDocument& w = MakeWindow();
    const document::DocumentState& s = w.state();
    EXPECT_EQ(s.SlopeDenominator, 12);
    EXPECT_EQ(s.flgLoadingRezude, 0);
    EXPECT_DOUBLE_EQ(s.HIPVAL, 16.970562);
    EXPECT_DOUBLE_EQ(s.HIPVALFACTOR, 16.970562 / 12);
    EXPECT_EQ(s.RoofType, 0);
    EXPECT_FALSE(s.loaded);
    EXPECT_EQ(s.scalefactor, 0.0f);
    EXPECT_EQ(s.m_CtlBackColor, static_cast<int32_t>(0x80000005u));
    EXPECT_EQ(s.m_CtlForeColor, static_cast<int32_t>(0x80000008u));
    EXPECT_EQ(s.m_CtlCalcColor, static_cast<int32_t>(0x8000000Eu));
    EXPECT_EQ(s.m_DXF_MetricTextsize, 50.0f);
    EXPECT_FALSE(s.colDimPoints.has_value());
    EXPECT_FALSE(s.Rezude1);
    EXPECT_FALSE(s.m_MetaFile);
    EXPECT_EQ(s.m_Spacing, 16.0f);
    EXPECT_EQ(s.m_ProjectName, "Untitled");
    EXPECT_EQ(s.m_FilePath, "");
    EXPECT_EQ(s.m_TextAngleSign, 1);
    EXPECT_EQ(s.m_Points.size(), 51u);
    EXPECT_EQ(s.m_Points[50].X, 0.0f);
}

TEST_F(StartupTest, UnwritableDegreesFileShowsTheErrorAndStillFillsTheLists)
{
    // The user data folder lies below a plain file, so Degrees.dat cannot be written.
    const std::string blocker = (root_.path() + "/blocker").toStdString();
    app_test::WriteBytes(blocker, "x");
    app_test::ScopedEnv data("XDG_DATA_HOME", blocker);
    frmDocument& w = MakeWindow();
    ASSERT_EQ(w.Form_Load(), Load::Completed);
    const auto messages = prompts.Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "DefaultSlopeList");
    // The folder the file would go in cannot be there: "Path not found", as on every write path,
    // and why.
    EXPECT_EQ(messages[0].text, "76 - Path not found: its folder does not exist");
    for (const auto& list : parts.degreeLists)
        EXPECT_EQ(list.items.size(), 80u);
    for (const auto& list : parts.slopeLists)
        EXPECT_EQ(list.items.size(), 60u);
    w.close();
}

TEST_F(StartupTest, ListFilesOfTheProgramFolder)
{
    app_test::WriteBytes(programFolder + "/Lumber.dat", "2x6|1.5|5.5\r\nbad\r\n2x8|1.5|7.25\r\n");
    frmDocument& w = MakeWindow();
    ASSERT_EQ(w.Form_Load(), Load::Completed);
    EXPECT_EQ(parts.lumberLists[3].items, (std::vector<std::string>{"2x6|1.5|5.5", "2x8|1.5|7.25"}));
    w.close();
}

} // namespace
