// The window's option commands in use: the unit switch, the Settings menu (fascia cut, slope
// entry, locks), the Gambrel Settings menu with the gambrel panel per mode, the Hip Layout menu
// and the ledger, each chosen as the user chooses it (the menu item or its popup twin).
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>

#include <algorithm>
#include <cmath>

#include "app/toolbar.h"
#include "app/unit_system.h"
#include "app_fixture.h"
#include "tests/support/german_locale.h"
#include "controls/lwcombo.h"
#include "controls/mzr_text.h"
#include "engine/rezude.h"
#include "input/input_panel.h"
#include "input/panel_controls.h"
#include "input/spin_button.h"
#include "input/tab_strip.h"
#include "platform/picture_box.h"

namespace {

using app_test::AppFixture;
using document::Mark;
using Load = frmDocument::LoadResult;
using Texts = std::vector<std::string>;

class MenuCommands : public AppFixture {
protected:
    MenuCommands()
    {
        realPanel = true;
        roofCalculation = true;
        windowParts = true;
        // The item the test chooses from the popup that opens.
        showPopup = [this](QMenu& menu) {
            for (QAction* action : menu.actions()) {
                if (action->objectName() != popupChoice)
                    continue;
                EXPECT_TRUE(action->isVisible()) << popupChoice.toStdString();
                EXPECT_TRUE(action->isEnabled()) << popupChoice.toStdString();
                action->trigger();
                return;
            }
            ADD_FAILURE() << "no " << popupChoice.toStdString() << " in " << menu.objectName().toStdString();
        };
    }
    frmDocument& Loaded()
    {
        frmDocument& w = MakeWindow();
        EXPECT_EQ(w.Form_Load(), Load::Completed);
        w.resize(800, 600);
        QApplication::processEvents();
        return w;
    }
    // The messages shown but the question about unsaved work before a switch (answered in Menu).
    std::vector<std::string> MessageTexts() const
    {
        std::vector<std::string> out = AppFixture::MessageTexts();
        std::erase_if(out, [](const std::string& m) { return m.starts_with("Sparvik: Do you want to save the changes"); });
        return out;
    }
    input::InputPanel& P() { return *window->inputPanel(); }
    document::DocumentState& S() { return window->state(); }
    void Choose(const char* text)
    {
        const int position = P().cboType().findText(QString::fromUtf8(text));
        P().cboType().setCurrentIndex(position);
        emit P().cboType().activated(position);
    }
    // The item chosen as the user chooses it; an item without a command is disabled and does
    // nothing.
    void Menu(const char* name, int index = -1)
    {
        QAction* action = window->MenuAction(name, index);
        ASSERT_NE(action, nullptr) << name;
        EXPECT_TRUE(action->isEnabled()) << name;
        // A switch of the unit system asks about unsaved work first: not to be saved here.
        const std::string item(name);
        if ((item == "mnuMetric" || item == "mnuImperial") && window->ProjectModified() &&
            S().Checked(document::Mark::mnuMetric) != (item == "mnuMetric"))
            prompts.QueueMessage(platform::MsgResult::No);
        action->trigger();
    }
    QString popupChoice;
    // The item of the drawing box's popup chosen as the user chooses it: a right click on the
    // box of the tab shown.
    void PopUp(const char* name, int index = -1)
    {
        popupChoice = QString::fromUtf8(name);
        if (index >= 0)
            popupChoice += QStringLiteral("(%1)").arg(index);
        if (window->viewTabs()->CurrentTab() == 0)
            window->Picture1_MouseDown(2, 0, 100, -100);
        else
            window->Picture3_MouseDown(2, 0, 100, -100);
    }
    // The mark as the menu shows it when it opens.
    bool Marked(const char* name, int index = -1)
    {
        QAction* action = window->MenuAction(name, index);
        return action && window->Checked(action->data().toInt());
    }
    bool Offered(const char* name) { return window->MenuAction(name)->isVisible(); }
    static Texts Entries(const QComboBox& list)
    {
        Texts out;
        for (int i = 0; i < list.count(); ++i)
            out.push_back(list.itemText(i).toStdString());
        return out;
    }
    static bool Shown(const QWidget& w) { return w.isVisibleTo(w.parentWidget()); }
    // Every feet-inch field and two-value combo of the panel, the bay bar's included.
    std::vector<controls::MzrText*> Fields()
    {
        auto fields = P().InputTabs().findChildren<controls::MzrText*>();
        for (controls::MzrText* f : P().Toolbar1().findChildren<controls::MzrText*>())
            fields.push_back(f);
        return {fields.begin(), fields.end()};
    }
    std::vector<controls::LWCombo*> Combos()
    {
        auto combos = P().InputTabs().findChildren<controls::LWCombo*>();
        return {combos.begin(), combos.end()};
    }
    // A length typed into the run field and committed as on leaving it.
    void TypeRun(const char* text)
    {
        P().FtSpan(0).SetText(QString::fromUtf8(text));
        P().FtSpan_LostFocus(0);
    }
};

// ---- the unit switch ------------------------------------------------------------------------

// Each system's constants against their meaning: a hip run per unit of common run is the
// diagonal of a square, and the slope denominators are those of the rise per 12 and per 1000.
TEST(UnitSystemValues, ConstantsOfBothSystems)
{
    const app::UnitSystemValues& imperial = app::UnitSystemValuesOf(app::UnitSystem::Imperial);
    const app::UnitSystemValues& metric = app::UnitSystemValuesOf(app::UnitSystem::Metric);
    EXPECT_NEAR(imperial.hipVal, 12 * std::sqrt(2.0), 1e-6);
    EXPECT_NEAR(metric.hipVal, 1000 * std::sqrt(2.0), 1e-3);
    EXPECT_EQ(imperial.slopeDenominator, 12);
    EXPECT_EQ(metric.slopeDenominator, 1000);
    // The same roof in both: run 12' ~ 3600 mm, a 2x8 ~ 38 x 184.
    EXPECT_NEAR(imperial.roof.span * 25.4, metric.roof.span, 60);
    EXPECT_NEAR(imperial.roof.depth * 25.4, metric.roof.depth, 1);
    EXPECT_EQ(Texts(metric.spacing.begin(), metric.spacing.end()),
              (Texts{"12\"", "400 mm", "16\"", "450 mm", "600 mm", "24\"", "1200 mm", "48\"", "2400 mm"}));
    // The metric spacings in order of length (inch entries in millimetres).
    const double lengths[] = {304.8, 400, 406.4, 450, 600, 609.6, 1200, 1219.2, 2400};
    EXPECT_TRUE(std::is_sorted(std::begin(lengths), std::end(lengths)));
}

TEST_F(MenuCommands, MetricAndBackSetEveryFieldListAndRezude)
{
    frmDocument& w = Loaded();
    document::DocumentState& s = S();
    input::InputPanel& p = P();
    Choose("Hip");
    p.InputTabs().SetCurrentTab(0);
    w.viewTabs()->SetCurrentTab(2);
    s.m_MetricSpacing = 600;
    s.m_Spacing = 19.2f;

    Menu("mnuMetric");
    EXPECT_TRUE(Marked("mnuMetric"));
    EXPECT_FALSE(Marked("mnuImperial"));
    EXPECT_EQ(w.MenuAction("mnuTools")->text(), "&Calculator");
    for (controls::MzrText* f : Fields()) {
        SCOPED_TRACE(f->objectName().toStdString());
        EXPECT_EQ(f->Units(), controls::Millimeters);
        EXPECT_EQ(f->BaseUnits(), controls::MillimeterBase);
        EXPECT_EQ(f->DecimalPlaces(), 0);
    }
    for (controls::LWCombo* c : Combos()) {
        SCOPED_TRACE(c->objectName().toStdString());
        EXPECT_EQ(c->Units(), controls::Millimeters);
        EXPECT_EQ(c->BaseUnits(), controls::MillimeterBase);
        EXPECT_EQ(c->DecimalPlaces(), 0);
    }
    EXPECT_EQ(s.MzrConverter1.Units(), controls::Millimeters);
    EXPECT_EQ(s.MzrConverter1.BaseUnits(), controls::MillimeterBase);
    EXPECT_EQ(s.MzrConverter1.DecimalPlaces(), 0);
    EXPECT_FALSE(s.MzrConverter1.ShowUnits());
    EXPECT_EQ(s.SlopeDenominator, 1000);
    EXPECT_EQ(s.scalefactor, 1.0f);
    EXPECT_NEAR(s.HIPVAL, 1414.2135, 1e-4);
    EXPECT_NEAR(s.HIPVALFACTOR, std::sqrt(2.0), 1e-6);

    // The common gable from its first tabs, both rezudes on the metric default roof.
    EXPECT_EQ(s.RoofType, 0);
    EXPECT_EQ(p.cboType().ListIndex(), 0);
    EXPECT_EQ(w.viewTabs()->CurrentTab(), 0);
    EXPECT_EQ(p.InputTabs().CurrentTab(), 0);
    for (CRezude* r : {s.Rezude1.get(), s.Rezude2.get()}) {
        EXPECT_EQ(r->Units(), 1);
        EXPECT_EQ(r->Slope(), 100.0f);
        EXPECT_EQ(r->Span(), 3600.0f);
        EXPECT_EQ(r->Overhang(), 300.0f);
        EXPECT_EQ(r->Thickness(), 38.0f);
        EXPECT_EQ(r->Depth(), 184.0f);
        EXPECT_EQ(r->FasciaThickness(), 38.0f);
        EXPECT_EQ(r->FasciaHeight(), 140.0f);
        EXPECT_EQ(r->RidgeThickness(), 38.0f);
        EXPECT_EQ(r->RidgeDepth(), 184.0f);
        EXPECT_EQ(r->HipValThickness(), 38.0f);
        EXPECT_EQ(r->HipValDepth(), 184.0f);
    }
    // The fields show whole millimetres, the slope too.
    EXPECT_EQ(p.FtSpan(0).Text(), "3600 mm");
    EXPECT_EQ(p.FtOverhang(0).Text(), "300 mm");
    EXPECT_EQ(p.FtSpan(2).Value(), 3600);
    EXPECT_EQ(p.FtKneewall(0).Value(), 0);
    EXPECT_EQ(p.LWSlope(0).LeftText(), "100");
    EXPECT_EQ(p.LWSlope(0).RightText(), "1000");
    EXPECT_EQ(p.LWRezude(0).RightText(), "184 mm");
    // The lists of lengths, and the metric spacing kept: the imperial one is not touched.
    EXPECT_EQ(Entries(p.FTUpperFascia()),
              (Texts{"70", "89", "90", "135", "140", "180", "184", "235", "240", "280", "286"}));
    EXPECT_EQ(Entries(p.cboSpacing()).size(), 9u);
    EXPECT_EQ(p.cboSpacing().Text(), "600");
    EXPECT_EQ(s.Rezude1->spacing(), 600.0f);
    EXPECT_EQ(s.m_Spacing, 19.2f);

    // A length typed in feet is a length in millimetres: 24' = 7315.2 mm.
    TypeRun("24'");
    EXPECT_NEAR(s.Rezude1->Span(), 24 * 12 * 25.4, 0.01);
    EXPECT_EQ(p.FtSpan(0).Text(), "7315 mm");

    Menu("mnuImperial");
    EXPECT_TRUE(Marked("mnuImperial"));
    EXPECT_EQ(w.MenuAction("mnuTools")->text(), "Mezur &Calculator");
    for (controls::MzrText* f : Fields()) {
        SCOPED_TRACE(f->objectName().toStdString());
        EXPECT_EQ(f->Units(), f == &p.FtBayAngle() ? controls::DecInch : controls::FractMezur);
        EXPECT_EQ(f->BaseUnits(), controls::InchBase);
        EXPECT_EQ(f->DecimalPlaces(), 4);
    }
    for (controls::LWCombo* c : Combos()) {
        SCOPED_TRACE(c->objectName().toStdString());
        const bool slope = c == &p.LWSlope(0) || c == &p.LWSlope(1) || c == &p.LWSlope(2);
        EXPECT_EQ(c->Units(), slope ? controls::DecInch : controls::FractMezur);
        EXPECT_EQ(c->BaseUnits(), controls::InchBase);
        EXPECT_EQ(c->DecimalPlaces(), 4);
    }
    EXPECT_EQ(s.MzrConverter1.Units(), controls::FractMezur);
    EXPECT_TRUE(s.MzrConverter1.ShowUnits());
    EXPECT_EQ(s.SlopeDenominator, 12);
    EXPECT_EQ(s.scalefactor, 10.0f);
    EXPECT_NEAR(s.HIPVAL, 16.970562, 1e-9);
    EXPECT_NEAR(s.HIPVALFACTOR, std::sqrt(2.0), 1e-6);
    for (CRezude* r : {s.Rezude1.get(), s.Rezude2.get()}) {
        EXPECT_EQ(r->Units(), 0);
        EXPECT_EQ(r->Slope(), 1.0f);
        EXPECT_EQ(r->Span(), 144.0f);
        EXPECT_EQ(r->Overhang(), 10.5f);
        EXPECT_EQ(r->Depth(), 7.25f);
        EXPECT_EQ(r->FasciaHeight(), 5.5f);
    }
    EXPECT_EQ(p.FtSpan(0).Text(), "12'-0\"");
    EXPECT_EQ(p.FtSpan(2).Value(), 144);
    EXPECT_EQ(p.LWSlope(0).LeftText(), "1");
    EXPECT_EQ(Entries(p.FTUpperFascia()), (Texts{"3 1/2\"", "5 1/2\"", "7 1/4\"", "9 1/2\"", "11 1/4\""}));
    EXPECT_EQ(Entries(p.cboSpacing()), (Texts{"12\"", "16\"", "19.2\"", "24\"", "48\""}));
    EXPECT_EQ(s.Rezude1->spacing(), 19.2f);
    EXPECT_EQ(s.m_MetricSpacing, 600.0f);

    // A length typed in millimetres is a length in inches: 7315 mm = 287.99", shown as 24'.
    TypeRun("7315 mm");
    EXPECT_NEAR(s.Rezude1->Span(), 7315 / 25.4, 1.0 / 16);
    EXPECT_EQ(p.FtSpan(0).Text().left(3), "24'");
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
    w.close();
}

// Beside a decimal comma the spacing list's 19.2" is written with the comma, as its box reads
// a feet-and-inches text (a point there is refused), at the start and after a switch back from
// metric; so is a spacing kept over the switch that shows in no sixteenths (19.2" would show
// as 19 3/16"). Each steps the jacks by 19.2".
TEST_F(MenuCommands, TheSpacingsTakeTheLocalesDecimalComma)
{
    sparvik_test::GermanNumbers german;
    if (!german.Available())
        GTEST_SKIP() << "no German locale";
    frmDocument& w = Loaded();
    input::InputPanel& p = P();
    document::DocumentState& s = S();
    ASSERT_EQ(s.MzrConverter1.LocaleDecimalMark(), ',');
    const Texts imperial{"12\"", "16\"", "19,2\"", "24\"", "48\""};
    EXPECT_EQ(Entries(p.cboSpacing()), imperial);
    Choose("Hip");
    int enter = 13;
    p.cboSpacing().SetText(QString::fromStdString(imperial[2]));
    p.cboSpacing_KeyPress(enter);
    EXPECT_EQ(w.StatusText().toStdString(), "");
    EXPECT_EQ(s.Rezude1->spacing(), 19.2f);
    EXPECT_EQ(p.cboSpacing().Text(), "19,2\"");

    s.m_Spacing = 19.2f;
    Menu("mnuMetric");
    Menu("mnuImperial");
    EXPECT_EQ(Entries(p.cboSpacing()), imperial);
    EXPECT_EQ(p.cboSpacing().Text(), "19,2\"");
    EXPECT_EQ(s.Rezude1->spacing(), 19.2f);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
    w.close();
}

// The system in force chosen again changes nothing; the loader's forced switch runs in full.
TEST_F(MenuCommands, ChoosingTheSystemInForceDoesNothing)
{
    frmDocument& w = Loaded();
    document::DocumentState& s = S();
    Choose("Hip");
    TypeRun("20'");
    ASSERT_EQ(s.Rezude1->Span(), 240.0f);

    Menu("mnuImperial");
    EXPECT_EQ(s.RoofType, 1);
    EXPECT_EQ(s.Rezude1->Span(), 240.0f);
    EXPECT_TRUE(Marked("mnuImperial"));

    Menu("mnuMetric");
    Choose("Hip");
    TypeRun("6000");
    Menu("mnuMetric");
    EXPECT_EQ(s.RoofType, 1);
    EXPECT_EQ(s.Rezude1->Span(), 6000.0f);
    EXPECT_TRUE(Marked("mnuMetric"));
    EXPECT_EQ(s.SlopeDenominator, 1000);

    w.SwitchUnitSystem(app::UnitSystem::Metric, true);
    EXPECT_EQ(s.RoofType, 0);
    EXPECT_EQ(s.Rezude1->Span(), 3600.0f);
    EXPECT_TRUE(Marked("mnuMetric"));
    EXPECT_EQ(s.SlopeDenominator, 1000);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
    w.close();
}

// A fascia height kept by a square cut in inches is not put back into a metric window.
TEST_F(MenuCommands, TheSwitchDropsTheFasciaHeightsKeptForPlumb)
{
    frmDocument& w = Loaded();
    input::InputPanel& p = P();
    Menu("mnuSettingsSquareCut");
    ASSERT_EQ(S().m_SavedFasciaHeight, "5 1/2\"");
    Menu("mnuMetric");
    EXPECT_TRUE(S().m_SavedFasciaHeight.empty());
    EXPECT_TRUE(S().m_SavedFasciaHeight2.empty());
    Menu("mnuSettingsPlumbCut");
    EXPECT_TRUE(p.LWFascia(0).Enabled());
    EXPECT_EQ(p.LWFascia(0).RightText(), "140 mm");
    EXPECT_EQ(S().Rezude1->FasciaHeight(), 140.0f);
    w.close();
}

// A locked heel is the same length after the switch, in millimetres, and the seat follows from
// it as for any locked heel; so are the heights the switch does not set.
TEST_F(MenuCommands, ALockedHeelKeepsItsLengthAcrossTheSwitch)
{
    frmDocument& w = Loaded();
    document::DocumentState& s = S();
    input::InputPanel& p = P();
    ASSERT_NEAR(s.Rezude1->Heel(), 4.875, 1.0 / 32);
    ASSERT_EQ(p.FtHeel(0).Text(), "4 7/8\"");
    // Locked, the heel is the one its field shows: 4 7/8" = 4.875".
    const double heel = 4.875;
    Menu("mnuSettingsHeelLocked");
    ASSERT_TRUE(s.Rezude1->HeelLocked());
    EXPECT_EQ(s.Rezude1->Heel(), 4.875f);
    p.FtRidge(0).SetValue(120);
    Menu("mnuMetric");
    EXPECT_TRUE(s.Rezude1->HeelLocked());
    EXPECT_EQ(p.chkHeel(0).Value(), 1);
    // 4.875" = 123.825 mm, locked as its field shows it in millimetres.
    EXPECT_EQ(p.FtHeel(0).Text(), "124 mm");
    EXPECT_EQ(s.Rezude1->Heel(), 124.0f);
    // A seat cut of a 38 x 184 rezude, not the sliver a heel taken as 123" would leave.
    EXPECT_GT(s.Rezude1->Seat(), 100.0f);
    EXPECT_NEAR(p.FtRidge(0).Value(), 120 * 25.4, 0.5);

    // 124 mm = 4.8819", shown to the sixteenth as 4 7/8".
    Menu("mnuImperial");
    EXPECT_EQ(s.Rezude1->Heel(), 4.875f);
    EXPECT_NEAR(p.FtRidge(0).Value(), 120, 0.05);
    // A project's load switches into the system in force too: no length is converted then.
    w.SwitchUnitSystem(app::UnitSystem::Imperial, true);
    EXPECT_NEAR(s.Rezude1->Heel(), heel, 0.01);
    EXPECT_NEAR(p.FtRidge(0).Value(), 120, 0.05);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
    w.close();
}

// A heel locked deep carried into a new system's default roof, whose slope in degree entry
// is the degree list's first angle, 1 degree, may leave a common no one can cut: the switch
// says so on the status line, as a roof type chosen over such inputs does. Worked by hand:
// 4 1/2" is 114.3 mm, locked as its field shows it, 114 mm; on 38 x 184 the seat at 1 degree
// is (184 / cos 1 - 114) / tan 1 = 70.028 / 0.0174551 = 4011.9 mm, past the run of 3600 less
// half the 38 mm ridge, 3581 mm, and it ends within it at a heel of 184.028 - 3581 x 0.0174551
// = 121.5 mm. Back in inches, 114 mm is 4 1/2" again: (7.25110 - 4.5) / 0.0174551 = 157.61"
// (13'-1 5/8") past 143.25" (11'-11 1/4"), within it at a heel of 7.2511 - 2.5004 = 4.7507"
// (4 13/16" to the sixteenth above). At the default heel the same switches say nothing.
TEST_F(MenuCommands, ASwitchToARoofNoOneCanCutSaysSo)
{
    frmDocument& w = Loaded();
    input::InputPanel& p = P();
    document::DocumentState& s = S();
    // Locked at the window's 1/12 (its seat (7.2751 - 4.5) x 12 = 33.3"), then degree entry.
    Menu("mnuSettingsHeelLocked");
    p.FtHeel(0).SetText(QStringLiteral("4 1/2\""));
    p.FtHeel_LostFocus(0);
    ASSERT_EQ(s.Rezude1->Heel(), 4.5f);
    ASSERT_EQ(w.StatusText().toStdString(), "");
    Menu("mnuSettingsDegrees");
    Menu("mnuMetric");
    EXPECT_EQ(s.Rezude1->Heel(), 114.0f);
    EXPECT_EQ(p.cboDegrees(0).Text().toStdString(), "1");
    EXPECT_EQ(w.StatusText().toStdString(),
              "The common's seat (4012 mm) is longer than its run to the ridge cut (3581 mm): a heel of at least 122 "
              "mm; the figures no one can cut are not shown");
    Menu("mnuImperial");
    EXPECT_EQ(s.Rezude1->Heel(), 4.5f);
    EXPECT_EQ(w.StatusText().toStdString(),
              "The common's seat (13'-1 5/8\") is longer than its run to the ridge cut (11'-11 1/4\"): a heel of at "
              "least 4 13/16\"; the figures no one can cut are not shown");

    // The heel left to the window again: (7.2511 / 3) / 0.0174551 = 138.5" at 1 degree.
    Menu("mnuSettingsHeelLocked");
    ASSERT_FALSE(s.Rezude1->HeelLocked());
    EXPECT_EQ(w.StatusText().toStdString(), "");
    Menu("mnuMetric");
    EXPECT_EQ(w.StatusText().toStdString(), "");
    Menu("mnuImperial");
    EXPECT_EQ(w.StatusText().toStdString(), "");
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
    w.close();
}

// ---- the Settings menu ------------------------------------------------------------------------

TEST_F(MenuCommands, SettingsCutsMarkEveryMirrorAndKeepTheFasciaHeights)
{
    frmDocument& w = Loaded();
    input::InputPanel& p = P();
    app::ToolBar& bar = w.toolbar();
    p.LWFascia(1).SetRightText(QStringLiteral("3 1/2\""));
    ASSERT_EQ(p.LWRezude(0).RightText(), "7 1/4\"");

    // Square from the menu: the fascia combos disabled, still showing their heights.
    Menu("mnuSettingsSquareCut");
    for (const char* item : {"mnuSettingsSquareCut", "mnuGambrelSquare", "mnuPopUp1SquareCut", "mnuPopUp2SquareCut"})
        EXPECT_TRUE(Marked(item)) << item;
    for (const char* item : {"mnuSettingsPlumbCut", "mnuSettingsLevelCut", "mnuGambrelPlumb", "mnuPopUp1PlumbCut",
                             "mnuPopUp2PlumbCut", "mnuPopUp2LevelCut"})
        EXPECT_FALSE(Marked(item)) << item;
    EXPECT_TRUE(bar.Pressed("Square"));
    EXPECT_FALSE(bar.Pressed("Plumb"));
    EXPECT_FALSE(p.LWFascia(0).Enabled());
    EXPECT_FALSE(p.LWFascia(1).Enabled());
    EXPECT_EQ(p.LWFascia(0).RightText(), "5 1/2\"");
    EXPECT_EQ(p.LWFascia(1).RightText(), "3 1/2\"");

    // Level (offered for the gambrel): neither item of the first popup marked.
    Choose("Gambrel Roof");
    Menu("mnuSettingsLevelCut");
    EXPECT_TRUE(Marked("mnuSettingsLevelCut"));
    EXPECT_TRUE(Marked("mnuGambrelLevel"));
    EXPECT_TRUE(Marked("mnuPopUp2LevelCut"));
    EXPECT_FALSE(Marked("mnuPopUp1PlumbCut"));
    EXPECT_FALSE(Marked("mnuPopUp1SquareCut"));
    EXPECT_TRUE(bar.Pressed("Level"));

    // Plumb from the first popup: the Settings command, heights back.
    Choose("Common Gable");
    PopUp("mnuPopUp1PlumbCut");
    EXPECT_TRUE(Marked("mnuSettingsPlumbCut"));
    EXPECT_TRUE(Marked("mnuGambrelPlumb"));
    EXPECT_TRUE(bar.Pressed("Plumb"));
    EXPECT_TRUE(p.LWFascia(0).Enabled());
    EXPECT_TRUE(p.LWFascia(1).Enabled());
    EXPECT_EQ(p.LWFascia(0).RightText(), "5 1/2\"");
    EXPECT_EQ(p.LWFascia(1).RightText(), "3 1/2\"");
    PopUp("mnuPopUp1SquareCut");
    EXPECT_TRUE(Marked("mnuSettingsSquareCut"));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
    w.close();
}

// Plumb puts back only a height a square or level choice kept, and only once: with nothing
// kept, or once given back, what the combo shows stays.
TEST_F(MenuCommands, PlumbGivesBackAKeptHeightOnce)
{
    frmDocument& w = Loaded();
    controls::LWCombo& fascia = P().LWFascia(0);
    Menu("mnuSettingsPlumbCut");
    EXPECT_EQ(fascia.RightText(), "5 1/2\"");
    EXPECT_TRUE(fascia.Enabled());

    Menu("mnuSettingsSquareCut");
    Menu("mnuSettingsPlumbCut");
    EXPECT_EQ(fascia.RightText(), "5 1/2\"");
    fascia.SetRightText(QStringLiteral("7 1/4\""));
    Menu("mnuSettingsPlumbCut");
    EXPECT_EQ(fascia.RightText(), "7 1/4\"");
    w.close();
}

TEST_F(MenuCommands, SettingsCutsRedrawByTheirTable)
{
    frmDocument& w = Loaded();
    // Common gable: the Design tab, then the rezude tab, drawn again.
    w.picture1().Cls();
    Menu("mnuSettingsSquareCut");
    EXPECT_TRUE(w.picture1().HasPicture());
    w.viewTabs()->SetCurrentTab(1);
    w.picture3().Cls();
    Menu("mnuSettingsPlumbCut");
    EXPECT_TRUE(w.picture3().HasPicture());
    // The hip's rezude tab shows the tail cut too.
    Choose("Hip");
    w.viewTabs()->SetCurrentTab(2);
    w.picture3().Cls();
    Menu("mnuSettingsSquareCut");
    EXPECT_TRUE(w.picture3().HasPicture());
    // The gambrel's lower rezude is drawn after the gambrel's calculation.
    Choose("Gambrel Roof");
    w.viewTabs()->SetCurrentTab(1);
    S().m_AngleText1.clear();
    Menu("mnuSettingsPlumbCut");
    EXPECT_FALSE(S().m_AngleText1.empty());
    EXPECT_EQ(S().m_CurrentTab, 1);
    // The blind valley's views show no tail: nothing.
    Choose("Blind Valley");
    w.picture1().Cls();
    Menu("mnuSettingsSquareCut");
    EXPECT_FALSE(w.picture1().HasPicture());
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
    w.close();
}

TEST_F(MenuCommands, SlopeEntryShowsTheBoxesOfTheRowsInUse)
{
    frmDocument& w = Loaded();
    input::InputPanel& p = P();
    // The gable does not use the third row.
    Menu("mnuSettingsDegrees");
    EXPECT_TRUE(Marked("mnuSettingsDegrees"));
    EXPECT_FALSE(Marked("mnuSettingsRiseOverRun"));
    EXPECT_FALSE(Shown(p.LWSlope(0)));
    EXPECT_TRUE(Shown(p.cboDegrees(0)));
    EXPECT_FALSE(Shown(p.LWSlope(2)));
    EXPECT_FALSE(Shown(p.cboDegrees(2)));
    // The hip's end slope is the third row; no slope changes.
    Choose("Hip");
    const float slope = S().Rezude1->Slope();
    Menu("mnuSettingsRiseOverRun");
    EXPECT_TRUE(Shown(p.LWSlope(0)));
    EXPECT_TRUE(Shown(p.LWSlope(2)));
    EXPECT_FALSE(Shown(p.cboDegrees(2)));
    Menu("mnuSettingsDegrees");
    EXPECT_TRUE(Shown(p.cboDegrees(2)));
    EXPECT_FALSE(Shown(p.LWSlope(2)));
    EXPECT_EQ(S().Rezude1->Slope(), slope);
    w.close();
}

TEST_F(MenuCommands, LockCommandsActOnTheInputSetShown)
{
    frmDocument& w = Loaded();
    input::InputPanel& p = P();
    document::DocumentState& s = S();
    Menu("mnuSettingsHeelLocked");
    EXPECT_EQ(p.chkHeel(0).Value(), 1);
    EXPECT_TRUE(s.Rezude1->HeelLocked());
    EXPECT_TRUE(Marked("mnuSettingsHeelLocked"));
    // The seat lock clears the heel lock of the same set.
    Menu("mnuSettingsSeatLocked");
    EXPECT_EQ(p.chkSeat(0).Value(), 1);
    EXPECT_EQ(p.chkHeel(0).Value(), 0);
    EXPECT_TRUE(Marked("mnuSettingsSeatLocked"));
    EXPECT_FALSE(Marked("mnuSettingsHeelLocked"));
    Menu("mnuSettingsSeatLocked");
    EXPECT_EQ(p.chkSeat(0).Value(), 0);
    EXPECT_FALSE(s.Rezude1->SeatLocked());

    // The dual slope's rear roof: its own boxes and rezude.
    Choose("Dual Slope");
    p.InputTabs().SetCurrentTab(1);
    Menu("mnuSettingsHeelLocked");
    EXPECT_EQ(p.chkHeel(1).Value(), 1);
    EXPECT_EQ(p.chkHeel(0).Value(), 0);
    EXPECT_TRUE(s.Rezude2->HeelLocked());
    p.InputTabs().SetCurrentTab(0);
    EXPECT_FALSE(Marked("mnuSettingsHeelLocked"));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
    w.close();
}

// ---- the Gambrel Settings menu ----------------------------------------------------------------

class Gambrel : public MenuCommands {
protected:
    void ExpectRegularPanel()
    {
        input::InputPanel& p = P();
        EXPECT_TRUE(Marked("mnuGambrelRegular"));
        EXPECT_TRUE(Marked("mnuPopup2GambrelRegular"));
        EXPECT_FALSE(Marked("mnuGambrelCustom"));
        EXPECT_FALSE(Offered("mnuGambrelWallSupportRaised"));
        EXPECT_FALSE(Offered("mnuPopup2GambrelWallSupportRaised"));
        EXPECT_FALSE(Marked("mnuGambrelWallSupportRaised"));
        for (int i : {2, 4, 7})
            EXPECT_FALSE(Shown(p.Spin(i))) << i;
        EXPECT_TRUE(Shown(p.Spin(3)));
        EXPECT_TRUE(p.LWSlope(0).Locked());
        EXPECT_TRUE(p.LWSlope(2).Locked());
        EXPECT_TRUE(p.cboDegrees(0).Locked());
        EXPECT_TRUE(p.cboDegrees(2).Locked());
        for (input::CheckBox* box : Locks()) {
            EXPECT_TRUE(Shown(*box)) << box->objectName().toStdString();
            EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString();
            EXPECT_EQ(box->Value(), 1) << box->objectName().toStdString();
        }
        EXPECT_FALSE(Shown(p.FTUpperFascia()));
        EXPECT_FALSE(Shown(p.txtUpperFascia()));
    }
    std::vector<input::CheckBox*> Locks()
    {
        input::InputPanel& p = P();
        return {&p.chkUpperSlope(), &p.chkLowerSlope(), &p.chkUpperSpan(), &p.chkUpperHeight(), &p.chkLowerHeight()};
    }
};

TEST_F(Gambrel, ThePanelPerMode)
{
    frmDocument& w = Loaded();
    input::InputPanel& p = P();
    Choose("Gambrel Roof");
    ExpectRegularPanel();
    // The regular gambrel's fixed slopes, shown as 5 and 29 in 12: 22.5 and 67.5 degrees.
    const double pi = std::acos(-1.0);
    EXPECT_EQ(p.LWSlope(0).LeftValue(), 5);
    EXPECT_EQ(p.LWSlope(2).LeftValue(), 29);
    EXPECT_NEAR(S().Rezude2->Slope(), 12 * std::tan(22.5 * pi / 180), 1e-4);
    EXPECT_NEAR(S().Rezude1->Slope(), 12 * std::tan(67.5 * pi / 180), 1e-4);

    Menu("mnuGambrelCustom");
    EXPECT_TRUE(Marked("mnuGambrelCustom"));
    EXPECT_TRUE(Marked("mnuPopup2GambrelCustom"));
    EXPECT_FALSE(Marked("mnuGambrelRegular"));
    EXPECT_TRUE(Offered("mnuGambrelWallSupportRaised"));
    EXPECT_TRUE(Offered("mnuPopup2GambrelWallSupportRaised"));
    EXPECT_FALSE(Marked("mnuGambrelWallSupportRaised"));
    for (int i : {2, 3, 4, 7})
        EXPECT_TRUE(Shown(p.Spin(i))) << i;
    EXPECT_FALSE(p.LWSlope(0).Locked());
    EXPECT_FALSE(p.LWSlope(2).Locked());
    EXPECT_FALSE(p.cboDegrees(0).Locked());
    EXPECT_FALSE(p.cboDegrees(2).Locked());
    // All five cleared, whatever order the boxes were cleared in.
    for (input::CheckBox* box : Locks()) {
        EXPECT_FALSE(Shown(*box)) << box->objectName().toStdString();
        EXPECT_TRUE(box->isEnabled()) << box->objectName().toStdString();
        EXPECT_EQ(box->Value(), 0) << box->objectName().toStdString();
    }
    // Custom mode itself changes no slope the boxes show; the rezudes take them from there.
    EXPECT_EQ(p.LWSlope(0).LeftValue(), 5);
    EXPECT_EQ(p.LWSlope(2).LeftValue(), 29);
    EXPECT_EQ(S().Rezude2->Slope(), 5.0f);
    EXPECT_EQ(S().Rezude1->Slope(), 29.0f);

    // Back to regular from the popup.
    PopUp("mnuPopup2GambrelRegular");
    ExpectRegularPanel();
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
    w.close();
}

// Custom mode chosen again with the raised wall support keeps that support marked, with its
// upper fascia; regular mode turns it into the flush wall support.
TEST_F(Gambrel, ASupportIsAlwaysMarked)
{
    frmDocument& w = Loaded();
    input::InputPanel& p = P();
    Choose("Gambrel Roof");
    Menu("mnuGambrelCustom");
    Menu("mnuGambrelWallSupportRaised");
    EXPECT_TRUE(Marked("mnuGambrelWallSupportRaised"));
    EXPECT_TRUE(Marked("mnuPopup2GambrelWallSupportRaised"));
    EXPECT_TRUE(Shown(p.FTUpperFascia()));

    Menu("mnuGambrelCustom");
    EXPECT_EQ(S().marks.gambrelSupport, document::GambrelSupport::WallSupportRaised);
    EXPECT_TRUE(Marked("mnuGambrelWallSupportRaised"));
    EXPECT_TRUE(Shown(p.FTUpperFascia()));
    EXPECT_TRUE(Shown(p.txtUpperFascia()));

    Menu("mnuGambrelRegular");
    EXPECT_TRUE(Marked("mnuGambrelWallSupport"));
    EXPECT_TRUE(Marked("mnuPopup2GambrelWallSupport"));
    EXPECT_FALSE(Marked("mnuGambrelWallSupportRaised"));
    ExpectRegularPanel();
    EXPECT_EQ(p.Label(22).text(), "Ridge:");
    EXPECT_FALSE(S().Rezude1->Purlins());
    w.close();
}

// A mode command whose gambrel would be refused does nothing but say why, from the menu and
// from the popup alike. A custom gambrel of 8' (96) with an overhang of 2' (24): made regular,
// its top run would be (48 + 24) / sqrt 2 = 50.91, an upper span of 101.82, wider than 96.
TEST_F(Gambrel, ARefusedModeCommandLeavesTheMarksAndTheRoof)
{
    frmDocument& w = Loaded();
    input::InputPanel& p = P();
    document::DocumentState& s = S();
    Choose("Gambrel Roof");
    Menu("mnuGambrelCustom");
    TypeRun("8'");
    p.FtOverhang(0).SetText(QStringLiteral("2'"));
    p.FtOverhang_LostFocus(0);
    ASSERT_EQ(s.Rezude1->Overhang(), 24.0f);
    const float span = s.Rezude1->Span();
    const float upperSpan = s.Rezude2->Span();
    struct Case {
        const char* item;
        bool popup;
    };
    for (const Case& c : {Case{"mnuGambrelRegular", false}, Case{"mnuPopup2GambrelRegular", true}}) {
        SCOPED_TRACE(c.item);
        w.SetStatusText({});
        if (c.popup)
            PopUp(c.item);
        else
            Menu(c.item);
        EXPECT_EQ(w.StatusText().toStdString(),
                  "A regular gambrel's overhang cannot be more than 0.2071 times its span (on purlins, less 0.2929 "
                  "times their thickness): the gambrel was not changed.");
        EXPECT_TRUE(Marked("mnuGambrelCustom"));
        EXPECT_TRUE(Marked("mnuPopup2GambrelCustom"));
        EXPECT_FALSE(Marked("mnuGambrelRegular"));
        EXPECT_FALSE(p.LWSlope(0).Locked());
        // The custom gambrel's slopes of 5 and 29 in 12, its overhang and its spans.
        EXPECT_EQ(s.Rezude2->Slope(), 5.0f);
        EXPECT_EQ(s.Rezude1->Slope(), 29.0f);
        EXPECT_EQ(s.Rezude1->Overhang(), 24.0f);
        EXPECT_EQ(s.Rezude1->Span(), span);
        EXPECT_EQ(s.Rezude2->Span(), upperSpan);
    }
    w.close();
}

TEST_F(Gambrel, SupportsSetThePurlinsAndTheUpperFascia)
{
    frmDocument& w = Loaded();
    input::InputPanel& p = P();
    document::DocumentState& s = S();
    Choose("Gambrel Roof");
    ASSERT_TRUE(Marked("mnuGambrelPurlins"));
    EXPECT_EQ(p.Label(22).text(), "Purlins:");

    PopUp("mnuPopup2GambrelWallSupport");
    EXPECT_TRUE(Marked("mnuGambrelWallSupport"));
    EXPECT_FALSE(Marked("mnuGambrelPurlins"));
    EXPECT_FALSE(s.Rezude1->Purlins());
    EXPECT_FALSE(s.Rezude2->Purlins());
    EXPECT_EQ(p.Label(22).text(), "Ridge:");

    // The raised wall support takes the first upper fascia height every time.
    Menu("mnuGambrelCustom");
    Menu("mnuGambrelWallSupportRaised");
    EXPECT_EQ(p.FTUpperFascia().ListIndex(), 0);
    p.FTUpperFascia().setCurrentIndex(2);
    p.FTUpperFascia().RaiseClick();
    Menu("mnuGambrelWallSupportRaised");
    EXPECT_EQ(p.FTUpperFascia().ListIndex(), 0);
    EXPECT_EQ(p.FTUpperFascia().Text(), "3 1/2\"");

    Menu("mnuGambrelPurlins");
    EXPECT_TRUE(Marked("mnuPopup2GambrelPurlins"));
    EXPECT_FALSE(Marked("mnuGambrelWallSupportRaised"));
    EXPECT_TRUE(s.Rezude1->Purlins());
    EXPECT_TRUE(s.Rezude2->Purlins());
    EXPECT_EQ(p.Label(22).text(), "Purlins:");
    EXPECT_FALSE(Shown(p.FTUpperFascia()));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
    w.close();
}

// The gambrel's cut marks every menu and the toolbar, sets the fascia combos as the Settings
// menu's cut does (disabled with their height kept for square and level, enabled with it
// again for plumb: a gambrel with that cut opens so) and draws the gambrel rezude of the tab
// shown.
TEST_F(Gambrel, CutsMarkEverywhereAndSetTheFasciaCombosAsTheSettingsCuts)
{
    frmDocument& w = Loaded();
    input::InputPanel& p = P();
    app::ToolBar& bar = w.toolbar();
    Choose("Gambrel Roof");
    w.viewTabs()->SetCurrentTab(2);
    S().m_AngleText1.clear();
    Menu("mnuGambrelSquare");
    for (const char* item : {"mnuGambrelSquare", "mnuSettingsSquareCut", "mnuPopUp1SquareCut", "mnuPopUp2SquareCut"})
        EXPECT_TRUE(Marked(item)) << item;
    EXPECT_TRUE(bar.Pressed("Square"));
    EXPECT_FALSE(p.LWFascia(0).Enabled());
    EXPECT_FALSE(p.LWFascia(1).Enabled());
    EXPECT_EQ(S().m_SavedFasciaHeight, p.LWFascia(0).RightText().toStdString());
    EXPECT_FALSE(S().m_AngleText1.empty()); // the upper gambrel rezude drawn

    // The second popup's items run the gambrel commands.
    PopUp("mnuPopUp2LevelCut");
    EXPECT_TRUE(Marked("mnuGambrelLevel"));
    EXPECT_TRUE(Marked("mnuSettingsLevelCut"));
    EXPECT_FALSE(Marked("mnuPopUp1PlumbCut"));
    EXPECT_FALSE(Marked("mnuPopUp1SquareCut"));
    EXPECT_TRUE(bar.Pressed("Level"));
    EXPECT_FALSE(p.LWFascia(0).Enabled());
    PopUp("mnuPopUp2PlumbCut");
    EXPECT_TRUE(Marked("mnuGambrelPlumb"));
    EXPECT_TRUE(Marked("mnuPopUp1PlumbCut"));
    EXPECT_TRUE(p.LWFascia(0).Enabled());
    EXPECT_TRUE(p.LWFascia(1).Enabled());
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
    w.close();
}

// ---- the Hip Layout menu and the ledger --------------------------------------------------------

TEST_F(MenuCommands, HipLayoutChoicesRedrawOnlyTheLayoutTab)
{
    frmDocument& w = Loaded();
    Choose("Hip");
    ASSERT_EQ(w.viewTabs()->Caption(), "Design|Common|Hip Rezude|Layout");
    w.viewTabs()->SetCurrentTab(1);
    w.picture3().Cls();
    Menu("mnuHipLayoutCorners");
    EXPECT_TRUE(Marked("mnuHipLayoutCorners"));
    EXPECT_TRUE(Marked("mnuPopUp1LayoutCorner"));
    EXPECT_FALSE(Marked("mnuHipLayoutCenter"));
    EXPECT_FALSE(Marked("mnuPopUp1LayoutCenter"));
    EXPECT_FALSE(w.picture3().HasPicture());

    w.viewTabs()->SetCurrentTab(3);
    w.picture3().Cls();
    PopUp("mnuPopUp1LayoutCornerFlush");
    EXPECT_TRUE(Marked("mnuHipLayoutCornersFlush"));
    EXPECT_FALSE(Marked("mnuHipLayoutCorners"));
    EXPECT_TRUE(w.picture3().HasPicture());

    const bool jack = Marked("mnuHipLayoutJackMeasurement");
    w.picture3().Cls();
    Menu("mnuHipLayoutJackMeasurement");
    EXPECT_NE(Marked("mnuHipLayoutJackMeasurement"), jack);
    EXPECT_NE(Marked("mnuPopUp1JackMeasurement"), jack);
    EXPECT_TRUE(w.picture3().HasPicture());
    PopUp("mnuPopUp1JackMeasurement");
    EXPECT_EQ(Marked("mnuHipLayoutJackMeasurement"), jack);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
    w.close();
}

TEST_F(MenuCommands, OverhangsEqualRecalculatesTheBastardHip)
{
    frmDocument& w = Loaded();
    document::DocumentState& s = S();
    input::InputPanel& p = P();
    Choose("Hip");
    for (int i : {0, 2})
        p.LWSlope(i).SetListIndex(5);
    p.LWSlope(2).SetFocus();
    QApplication::processEvents();
    p.LWSlope(2).SetListIndex(8); // the hip end at 9/12 on a roof of 6/12
    ASSERT_EQ(s.Rezude1->RezudeType(), 16);
    ASSERT_TRUE(Offered("mnuHipLayoutOverhangsEqual"));
    const bool before = Marked("mnuHipLayoutOverhangsEqual");

    // On the Hip End Common tab the hip-end common is drawn; the hip keeps its member type.
    w.viewTabs()->SetCurrentTab(2);
    w.picture3().Cls();
    Menu("mnuHipLayoutOverhangsEqual");
    EXPECT_NE(Marked("mnuHipLayoutOverhangsEqual"), before);
    EXPECT_NE(Marked("mnuPopUp1OverhangsEqual"), before);
    EXPECT_EQ(s.Rezude1->OverhangsEqual(), !before);
    EXPECT_EQ(s.Rezude1->RezudeType(), 16);
    EXPECT_TRUE(w.picture3().HasPicture());

    // On the Common tab the command draws nothing of its own; the calculation draws the tab
    // shown again as its switch draws it (the common), and the hip keeps its member type.
    w.viewTabs()->SetCurrentTab(1);
    w.picture3().Cls();
    PopUp("mnuPopUp1OverhangsEqual");
    EXPECT_EQ(s.Rezude1->OverhangsEqual(), before);
    EXPECT_EQ(s.Rezude1->RezudeType(), 16);
    EXPECT_TRUE(w.picture3().HasPicture());
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
    w.close();
}

// The menu's ledger choice moves the panel's list, whose click runs the command once more; the
// nested run ends there.
TEST_F(MenuCommands, LedgerItemsMoveTheListWithoutALoop)
{
    frmDocument& w = Loaded();
    document::DocumentState& s = S();
    Choose("Dutch Hip");
    int calculated = 0;
    const auto token = s.Rezude1->AddCalculatedListener([&] { ++calculated; });

    PopUp("mnuPopUp1Ledger", 1);
    EXPECT_EQ(P().cboLedger().ListIndex(), 1);
    EXPECT_TRUE(Marked("mnuDutchLedger", 1));
    EXPECT_TRUE(Marked("mnuPopUp1Ledger", 1));
    EXPECT_FALSE(Marked("mnuDutchLedger", 0));
    EXPECT_EQ(s.Rezude2->RidgeThickness(), 0.0f);
    EXPECT_EQ(calculated, 2);

    calculated = 0;
    Menu("mnuDutchLedger", 0);
    EXPECT_EQ(P().cboLedger().ListIndex(), 0);
    EXPECT_TRUE(Marked("mnuPopUp1Ledger", 0));
    EXPECT_EQ(s.Rezude2->RidgeThickness(), s.Rezude1->RidgeThickness());
    EXPECT_EQ(calculated, 2);
    s.Rezude1->RemoveCalculatedListener(token);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
    w.close();
}

// Every item of the option menus runs a command of its own.
TEST_F(MenuCommands, EveryOptionItemHasItsCommand)
{
    frmDocument& w = Loaded();
    for (const app::MenuItemSpec& item : app::kMenuTable) {
        const int parent = item.parent;
        const bool optionMenu = parent == 22 || parent == 41 || parent == 68 || parent == 76;
        if (!optionMenu || !app::RunsCommand(item))
            continue;
        EXPECT_TRUE(w.HasCommand(item.id)) << item.name;
    }
    for (const char* name : {"mnuPopUp1PlumbCut", "mnuPopUp1SquareCut", "mnuPopUp2LevelCut", "mnuPopup2GambrelCustom",
                             "mnuPopUp1LayoutCenter", "mnuPopUp1OverhangsEqual"})
        EXPECT_TRUE(w.HasCommand(w.MenuAction(name)->data().toInt())) << name;
    EXPECT_TRUE(w.HasCommand(w.MenuAction("mnuPopUp1Ledger", 1)->data().toInt()));
    w.close();
}

} // namespace
