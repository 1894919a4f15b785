// The window with its own input panel: start-up fills and selects the panel's real controls,
// the panel stands in the window, and the roof-type selection reaches the window's menus.
#include <QAction>
#include <QLabel>

#include <cmath>

#include "app_fixture.h"
#include "controls/lwcombo.h"
#include "controls/mzr_text.h"
#include "engine/rezude.h"
#include "input/input_panel.h"
#include "input/panel_controls.h"
#include "input/tab_strip.h"
#include "input/twips_place.h"
#include "tests/support/angle_texts.h"

namespace {

using app_test::AppFixture;
using Load = frmDocument::LoadResult;

class InputPanelHost : public AppFixture {
protected:
    InputPanelHost()
    {
        realPanel = true;
        roofCalculation = true;
    }
    void Choose(input::InputPanel& p, const char* text)
    {
        const int position = p.cboType().findText(QString::fromUtf8(text));
        p.cboType().setCurrentIndex(position);
        emit p.cboType().activated(position);
    }
    static bool Shown(const QWidget& w) { return w.isVisibleTo(w.parentWidget()); }
};

TEST_F(InputPanelHost, StartUpFillsAndSelectsThePanelsControls)
{
    frmDocument& w = MakeWindow();
    ASSERT_EQ(w.Form_Load(), Load::Completed);
    EXPECT_TRUE(prompts.calls().empty());
    // The control the gambrel lock boxes first hand the focus back to: without one their
    // rule would never run.
    EXPECT_NE(w.state().m_LastGambrelCheck, nullptr);
    input::InputPanel* p = w.inputPanel();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(&w.panel(), &p->Fields());

    // Hosted in the window, the input tabs on the Design page of the view tabs.
    EXPECT_EQ(p->InputTabs().window(), &w);
    EXPECT_EQ(p->Toolbar1().window(), &w);
    ASSERT_NE(w.viewTabs(), nullptr);
    EXPECT_TRUE(w.viewTabs()->isAncestorOf(&p->InputTabs()));
    EXPECT_EQ(&p->Fields().VSTab(0), static_cast<document::TabStrip*>(w.viewTabs()));
    EXPECT_TRUE(w.comboListHook().IsHooked());

    // The lists: 15 built-in lumber sizes, 60 generated slopes, 80 degrees.
    EXPECT_EQ(p->LWRezude(0).ListCount(), 15);
    EXPECT_EQ(p->LWHipVal().ListCount(), 15);
    EXPECT_EQ(p->LWSlope(2).ListCount(), 60);
    EXPECT_EQ(p->cboDegrees(2).count(), 80);

    // The first roof type and slopes selected, the ledger too.
    EXPECT_EQ(p->cboType().Text(), "Common Gable");
    EXPECT_EQ(w.state().RoofType, 0);
    EXPECT_EQ(p->LWSlope(0).ListIndex(), 0);
    // Written by the first slope's commit: atan(1/12), as its rise reads back.
    EXPECT_EQ(p->cboDegrees(1).Text(), sparvik_test::kAngleOf1Over12);
    EXPECT_EQ(p->cboLedger().ListIndex(), 0);
    EXPECT_FALSE(p->InputTabs().TabOffered(1));

    // The input controls in the stored colours (black, yellow text); the toolbar's list not.
    EXPECT_EQ(p->FtSpan(0).BackColor(), 0u);
    EXPECT_EQ(p->LWRidge().ForeColor(), 0xFFFFu);
    EXPECT_NE(p->cboLedger().palette().color(QPalette::Base), QColor(0, 0, 0));

    // The start values written back by the first rezude's calculation, with the first
    // slope of the list committed: a finite seat cut, not a division by a slope of 0.
    EXPECT_EQ(p->FtSpan(0).Text(), "12'-0\"");
    EXPECT_EQ(p->FtOverhang(0).Text(), "10 1/2\"");
    EXPECT_EQ(w.state().Rezude1->Slope(), 1.0f);
    EXPECT_EQ(p->LWSlope(0).LeftText(), "1");
    EXPECT_EQ(p->cboDegrees(0).Text(), sparvik_test::kAngleOf1Over12);
    EXPECT_TRUE(std::isfinite(w.state().Rezude1->Seat()));
    EXPECT_GT(w.state().Rezude1->Seat(), 0.0f);
    for (const controls::MzrText* field : {&p->FtHeel(0), &p->FtSeat(0)}) {
        EXPECT_FALSE(field->Text().isEmpty());
        EXPECT_FALSE(field->Text().contains(QLatin1Char('#'))) << field->Text().toStdString();
    }

    // The optional fields in their unchecked look, the degree lists at the slopes' edge, the
    // rise/run combos shown.
    EXPECT_FALSE(p->FtKneewall(0).Enabled());
    EXPECT_FALSE(p->Label(0).isEnabled());
    EXPECT_EQ(p->FtKneewall(1).Text(), "0\"");
    EXPECT_EQ(input::Left(p->cboDegrees(0)), 1290);
    EXPECT_TRUE(Shown(p->LWSlope(0)));
    EXPECT_FALSE(Shown(p->cboDegrees(0)));
    w.close();
}

TEST_F(InputPanelHost, TheSlopeEntryCommandsShowTheirBoxes)
{
    Store("Settings", "Degrees", "True");
    frmDocument& w = MakeWindow();
    ASSERT_EQ(w.Form_Load(), Load::Completed);
    input::InputPanel& p = *w.inputPanel();
    EXPECT_TRUE(Shown(p.cboDegrees(0)));
    EXPECT_FALSE(Shown(p.LWSlope(0)));

    w.RunCommand(app::MenuItemByName("mnuSettingsRiseOverRun")->id);
    EXPECT_TRUE(Shown(p.LWSlope(0)));
    EXPECT_FALSE(Shown(p.cboDegrees(0)));
    w.close();
}

TEST_F(InputPanelHost, TheSelectionReachesTheWindowsMenus)
{
    frmDocument& w = MakeWindow();
    ASSERT_EQ(w.Form_Load(), Load::Completed);
    input::InputPanel& p = *w.inputPanel();
    // A slope the plans can be drawn with.
    w.state().Rezude1->Slope(6);

    Choose(p, "Hip");
    EXPECT_TRUE(w.MenuAction("mnuHipLayout")->isVisible());
    EXPECT_TRUE(w.MenuAction("mnuPopUp1JackMeasurement")->isVisible());
    EXPECT_FALSE(w.MenuAction("mnuHipLayoutOverhangsEqual")->isVisible());
    EXPECT_EQ(w.viewTabs()->Caption(), "Design|Common|Hip Rezude|Layout");
    EXPECT_TRUE(w.updatesEnabled());

    Choose(p, "Dutch Hip");
    EXPECT_FALSE(w.MenuAction("mnuHipLayout")->isVisible());
    EXPECT_TRUE(w.MenuAction("mnuDutchLedger", 0)->isEnabled());
    EXPECT_FALSE(w.MenuAction("mnuDutch")->isVisible());

    // The bay: its dimension bar shown and the focus in its projection field.
    Choose(p, "Bay Roof");
    EXPECT_TRUE(Shown(p.Toolbar1()));
    ASSERT_NE(w.focusWidget(), nullptr);
    EXPECT_TRUE(p.FtProjection().isAncestorOf(w.focusWidget()));

    Choose(p, "Gambrel Roof");
    EXPECT_FALSE(Shown(p.Toolbar1()));
    EXPECT_TRUE(w.MenuAction("mnuGambrel")->isVisible());
    EXPECT_TRUE(w.MenuAction("mnuSettingsLevelCut")->isVisible());
    EXPECT_FALSE(w.MenuAction("mnuDutchLedger", 1)->isEnabled());
    EXPECT_TRUE(w.updatesEnabled());
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
    w.close();
}

// The spacing committed in each unit system comes back at the next start, each under its
// own key: the metric one never overwrites the imperial "Spacing".
TEST_F(InputPanelHost, EachSystemsSpacingComesBackAtTheNextStart)
{
    frmDocument& w = MakeWindow();
    ASSERT_EQ(w.Form_Load(), Load::Completed);
    input::InputPanel& p = *w.inputPanel();
    int enter = 13;
    p.cboSpacing().SetText(QStringLiteral("24"));
    p.cboSpacing_KeyPress(enter);
    EXPECT_EQ(p.cboSpacing().Text(), "24\"");
    // Metric mode, the converter in millimetres as the units switch leaves it.
    w.state().SlopeDenominator = 1000;
    w.state().MzrConverter1.SetBaseUnits(controls::MillimeterBase);
    p.cboSpacing().SetText(QStringLiteral("600 mm"));
    p.cboSpacing_KeyPress(enter);
    EXPECT_EQ(w.state().Rezude1->spacing(), 600.0f);
    w.close();

    const app_test::IniMap stored = StoredSettings();
    EXPECT_EQ(stored.at("Settings").at("Spacing"), "24");
    EXPECT_EQ(stored.at("Settings").at("MetricSpacing"), "600");

    window.reset();
    frmDocument& again = MakeWindow();
    ASSERT_EQ(again.Form_Load(), Load::Completed);
    EXPECT_EQ(again.state().m_Spacing, 24.0f);
    EXPECT_EQ(again.state().m_MetricSpacing, 600.0f);
    EXPECT_EQ(again.state().Rezude1->spacing(), 24.0f);
    EXPECT_TRUE(prompts.Messages().empty());
    again.close();
}

} // namespace
