// The redraw tables as the view dispatch and the Calculated handlers read them: one row per
// tab of every roof type's captions, and what each row draws: the view it names, on the tab
// it names. (The member types, recalculations and focus that the tab switch carries out
// around a row are the tab switch's tests, tests/roof/tab_switch_test.cpp.)
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "tests/support/regular_hip.h"
#include "tests/support/view_fixture.h"
#include "tests/support/worked_bay.h"
#include "tests/views/recording_reader.h"
#include "tests/views/worked_roofs.h"
#include "views/dispatch.h"
#include "views/draw_bastard_hip_rezudes.h"
#include "views/draw_bay_center_ledger.h"
#include "views/draw_bay_diagram.h"
#include "views/draw_bay_plan.h"
#include "views/draw_bay_rezude.h"
#include "views/draw_blind_valley.h"
#include "views/draw_dutch_plan.h"
#include "views/draw_gambrel_rezude.h"
#include "views/draw_hip_layout.h"
#include "views/draw_hip_plan.h"
#include "views/draw_octagon_plan.h"
#include "views/draw_octagon_rezude.h"
#include "views/draw_rezude.h"
#include "views/draw_saltbox.h"
#include "views/draw_unequal_span_valley.h"

namespace {

using views::FindCalculatedRow;
using views::FindTabRow;
using views::Rezudes;
using views::Source;

int TabCount(const char* caption)
{
    int tabs = 1;
    for (const char* c = caption; *c; ++c)
        tabs += *c == '|';
    return tabs;
}

// Every tab of every caption has a row, and no row lies beyond its roof's tabs; only the
// bay's Design tab has two (key diagram, plan), told apart by m_BayDerivedField.
TEST(TabSwitchRows, OneRowPerTabOfEveryCaption)
{
    std::set<std::tuple<int, int, int, int>> seen;
    for (const views::TabRow& row : views::TabSwitchRows()) {
        const char* caption = views::ViewTabCaption(row.roofType, row.r1Kind);
        ASSERT_NE(caption, nullptr) << row.roofType;
        EXPECT_LT(row.tab, TabCount(caption)) << row.roofType << " " << row.name;
        EXPECT_TRUE(seen.insert({row.roofType, row.r1Kind, row.tab, static_cast<int>(row.when)}).second)
            << row.roofType << " tab " << row.tab;
    }
    for (const views::TabCaptions& c : views::ViewTabCaptions()) {
        if (c.roofType == 12)
            continue; // becomes a hip of kind 16 before it is drawn
        const int kind = c.r1Kind == views::kAny ? 0 : c.r1Kind;
        for (int tab = 0; tab < TabCount(c.caption); ++tab)
            EXPECT_NE(FindTabRow(c.roofType, kind, tab, 1), nullptr) << c.caption << " tab " << tab;
        EXPECT_EQ(FindTabRow(c.roofType, kind, TabCount(c.caption), 1), nullptr) << c.caption;
    }
}

// The routines that take no rezude, and those that take both, are handed what they take.
TEST(TabSwitchRows, RezudesMatchTheRoutines)
{
    for (const views::TabRow& row : views::TabSwitchRows()) {
        const std::string name = row.name;
        Rezudes expected = Rezudes::R1;
        if (name == "DrawBayDiagram" || name == "DrawUnequalSpanValley" || name.empty())
            expected = Rezudes::None;
        else if (name == "DrawDutchPlan" || name == "DrawSaltbox")
            expected = Rezudes::R1R2;
        if (expected == Rezudes::R1)
            EXPECT_TRUE(row.rezudes == Rezudes::R1 || row.rezudes == Rezudes::R2) << name;
        else
            EXPECT_EQ(row.rezudes, expected) << name;
    }
}

// ---- what the rows draw --------------------------------------------------------------------------

// A document of its own for one drawing, so that what a drawing leaves (the point table, the
// dutch plan's gap) reaches no other: a worked roof of the row's type, calculated, with its
// bay dimensions entered (the worked bay: tests/support/worked_bay.h). Where the roof type
// gives Rezude2 no part of its own, it is a shallower roof than Rezude1, so that a view drawn
// from the other rezude draws another picture.
class RowDocument : public sparvik_test::ViewFixture {
public:
    RowDocument(int roofType, int r1Kind)
    {
        state.RoofType = static_cast<int16_t>(roofType);
        CRezude& r1 = *state.Rezude1;
        CRezude& r2 = *state.Rezude2;
        if (roofType == 1) {
            sparvik_test::SetRegularHip(r1, panel, 120, 12, 8, 16);
            if (r1Kind == 16) {
                r1.HipEndSlope(12);
                r1.RezudeType(16);
                r1.CalculateBastardHip();
            }
        } else if (roofType == 5 || roofType == 8) {
            sparvik_test::WorkedBay(roofType == 5 ? r1 : r2, 10);
            if (roofType == 8) {
                r1.Slope(8);
                r1.Calculate();
            }
        } else if (roofType == 9) {
            r1.Span(120);
            r1.HipValSpan(0);
            r1.Overhang(12);
            r1.spacing(16);
            r1.RezudeType(r1Kind == kAnyKind ? 18 : r1Kind);
            r1.CalculateOctagon();
        } else if (roofType == 13) {
            worked_roofs::WorkedGambrelBottom(r1);
            worked_roofs::WorkedGambrelTop(r2);
        } else {
            r1.RezudeType(roofType == 10 ? 15 : roofType == 2 || roofType == 3 ? roofType : 0);
            r1.Slope(8);
            r1.Calculate();
        }
        if (roofType != 8 && roofType != 13) {
            r2.Span(96);
            r2.Slope(4);
            r2.Overhang(12);
            r2.Calculate();
        }
        panel.LWSlope(0).SetLeftValue(8);
        panel.LWSlope(2).SetLeftValue(8); // the main roof's slope of a blind valley
        panel.FtBack().SetValue(96);
        panel.FtFace().SetValue(48);
        panel.FtProjection().SetValue(24);
        panel.FtBayAngle().SetValue(45);
        state.m_BayDerivedField = 2;
    }
    void TestBody() override {}

    // The member types and the calculation the tab switch gives the row's rezudes before it
    // draws.
    void Before(const views::TabRow& row)
    {
        CRezude& r1 = *state.Rezude1;
        CRezude& r2 = *state.Rezude2;
        if (row.r1TypeBefore != views::kKeep)
            r1.RezudeType(row.r1TypeBefore);
        if (row.r2TypeBefore != views::kKeep)
            r2.RezudeType(row.r2TypeBefore);
        switch (row.recalc) {
        case views::Recalc::BayMember: (row.rezudes == views::Rezudes::R2 ? r2 : r1).CalculateBay(); break;
        case views::Recalc::CalculateOctagon: r1.CalculateOctagon(); break;
        case views::Recalc::OverhangRule: r1.CalculateBastardHip(); break;
        default: break;
        }
    }

    static constexpr int kAnyKind = views::kAny;

    // Draws with `routine` on `tab`, handing it the rezudes `rezudes` names.
    void Draw(const std::function<void(document::Document&, CRezude*, CRezude*)>& routine, views::Rezudes rezudes,
              int tab)
    {
        ShowTab(tab);
        CRezude* r1 = state.Rezude1.get();
        CRezude* r2 = state.Rezude2.get();
        switch (rezudes) {
        case Rezudes::None: routine(doc, nullptr, nullptr); break;
        case Rezudes::R1: routine(doc, r1, nullptr); break;
        case Rezudes::R2: routine(doc, r2, nullptr); break;
        case Rezudes::R1R2: routine(doc, r1, r2); break;
        }
    }
    // The finished recording's bytes, and whether it holds a line.
    std::vector<uint8_t> Recording()
    {
        const std::vector<uint8_t>* bits = drawing::GetMetaFileBits(Meta().hmf());
        return bits ? *bits : std::vector<uint8_t>{};
    }
    bool DrewLines() { return !recording_reader::RecordedLines(Meta()).empty(); }
    // The box of the tab shows the picture, the other box none.
    bool ShownOn(int tab) const
    {
        return (tab == 0 ? Picture1 : Picture3).HasPicture() && !(tab == 0 ? Picture3 : Picture1).HasPicture();
    }
};

// Each view by the name the rows give it, drawn directly: the routine of that name with the
// parameters it takes.
void DrawNamed(const std::string& name, document::Document& doc, CRezude* first, CRezude* second)
{
    if (name == "DrawRezude")
        views::DrawRezude(doc, *first);
    else if (name == "DrawHipPlan")
        views::DrawHipPlan(doc, *first);
    else if (name == "DrawHipLayout")
        views::DrawHipLayout(doc, *first);
    else if (name == "DrawBastardHipRezudes")
        views::DrawBastardHipRezudes(doc, *first);
    else if (name == "DrawSaltbox")
        views::DrawSaltbox(doc, *first, *second);
    else if (name == "DrawBayDiagram")
        views::DrawBayDiagram(doc);
    else if (name == "DrawBayPlan")
        views::DrawBayPlan(doc, *first);
    else if (name == "DrawBayRezude")
        views::DrawBayRezude(doc, *first);
    else if (name == "DrawBayCenterLedger")
        views::DrawBayCenterLedger(doc, *first);
    else if (name == "DrawDutchPlan")
        views::DrawDutchPlan(doc, *first, *second);
    else if (name == "DrawOctagonPlan")
        views::DrawOctagonPlan(doc, *first);
    else if (name == "DrawOctagonRezude")
        views::DrawOctagonRezude(doc, *first);
    else if (name == "DrawOctagonLayout")
        views::DrawOctagonLayout(doc, *first);
    else if (name == "DrawUnequalSpanValley")
        views::DrawUnequalSpanValley(doc);
    else if (name == "DrawBlindValley")
        views::DrawBlindValley(doc, *first);
    else if (name == "DrawGambrelRezude")
        views::DrawGambrelRezude(doc, *first);
    else
        ADD_FAILURE() << "no view named " << name;
}

// What a row draws on its tab is the view it names, drawn there directly: the same records,
// played into the tab's box, with lines in them (a view that leaves at once because it is
// on the wrong box draws none).
void ExpectDrawsTheNamedView(int roofType, int r1Kind, int tab, const std::string& name, views::ViewRoutine routine,
                             views::Rezudes rezudes, const views::TabRow* before = nullptr)
{
    SCOPED_TRACE(name + ", roof " + std::to_string(roofType) + " kind " + std::to_string(r1Kind) + " tab " +
                 std::to_string(tab));
    ASSERT_NE(routine, nullptr);
    RowDocument byRow(roofType, r1Kind);
    RowDocument direct(roofType, r1Kind);
    if (before) {
        byRow.Before(*before);
        direct.Before(*before);
    }
    byRow.Draw(routine, rezudes, tab);
    direct.Draw([&name](document::Document& doc, CRezude* first, CRezude* second) { DrawNamed(name, doc, first, second); },
                rezudes, tab);
    EXPECT_TRUE(byRow.ShownOn(tab));
    EXPECT_TRUE(byRow.DrewLines());
    EXPECT_EQ(byRow.Recording(), direct.Recording());
}

TEST(TabSwitchRows, EachRowDrawsTheViewItNamesOnItsTab)
{
    int drawn = 0;
    for (const views::TabRow& row : views::TabSwitchRows()) {
        if (!row.routine) {
            EXPECT_STREQ(row.name, "") << row.roofType << " tab " << row.tab; // it draws nothing
            continue;
        }
        ExpectDrawsTheNamedView(row.roofType, row.r1Kind, row.tab, row.name, row.routine, row.rezudes, &row);
        ++drawn;
    }
    EXPECT_GT(drawn, 0);
}

// A redraw after a calculation draws the view its row names, on the Design tab or a tab
// beyond it as the row says.
TEST(CalculatedRows, EachRowDrawsTheViewItNames)
{
    for (const views::CalculatedRow& row : views::CalculatedRows()) {
        if (!row.routine) {
            EXPECT_STREQ(row.name, "") << row.roofType;
            continue;
        }
        const int roofType = row.roofType != views::kAny ? row.roofType
                             : row.kindMin == 9 || row.kindMin == 18 ? 9
                             : row.kindMin == 10                     ? 5
                             : row.kindMin == 15                     ? 10
                             : row.kindMin == 16                     ? 1
                                                                     : 0;
        const int kind = row.kindMin == views::kAny ? views::kAny : row.kindMin;
        for (int tab : {0, 1}) {
            if ((row.tab == views::TabIs::Design && tab != 0) || (row.tab == views::TabIs::NotDesign && tab == 0))
                continue;
            if ((row.name == std::string("DrawHipPlan") || row.name == std::string("DrawOctagonPlan") ||
                 row.name == std::string("DrawDutchPlan") || row.name == std::string("DrawBayPlan")) &&
                tab != 0)
                continue; // the plans are drawn on the Design tab alone
            ExpectDrawsTheNamedView(roofType, kind, tab, row.name, row.routine, row.rezudes);
        }
    }
}

TEST(ViewTabCaptions, ByRoofType)
{
    EXPECT_STREQ(views::ViewTabCaption(0, 0), "Design|Rezude");
    EXPECT_STREQ(views::ViewTabCaption(1, 1), "Design|Common|Hip Rezude|Layout");
    EXPECT_STREQ(views::ViewTabCaption(1, 16), "Design|Common|Hip End Common|Hip Rezude|Layout");
    EXPECT_STREQ(views::ViewTabCaption(13, 19), "Design|Gambrel Bottom|Gambrel Top");
    EXPECT_EQ(views::ViewTabCaption(7, 0), nullptr);
}

} // namespace
