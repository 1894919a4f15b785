// The redraw tables read as the view dispatch and the Calculated handlers work:
// one row per tab of every roof type's captions, the member types and recalculations of the
// rows that set them, and the first-match redraw after a calculation by roof type, member
// kind and tab.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <tuple>

#include "views/dispatch.h"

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

TEST(TabSwitchRows, RowsOfTheSwitch)
{
    struct Case {
        int roofType, r1Kind, tab, bayDerived;
        const char* name;   // nullptr: no row
        int r1Before, r2Before, r1After;
        views::Recalc recalc;
        bool spacing;
    };
    using views::Recalc;
    constexpr int K = views::kKeep;
    const Case cases[] = {
        {0, 0, 1, 0, "DrawRezude", K, K, K, Recalc::None, false},
        {0, 0, 2, 0, nullptr, K, K, K, Recalc::None, false},       // beyond the tabs
        {1, 1, 1, 0, "DrawRezude", 0, K, 1, Recalc::None, false},  // common of a regular hip
        {1, 16, 2, 0, "DrawBastardHipRezudes", 17, K, 16, Recalc::None, false},
        {1, 16, 4, 0, "DrawHipLayout", 16, K, K, Recalc::OverhangRule, true},
        {1, 0, 0, 0, nullptr, K, K, K, Recalc::None, false},       // a hip of neither type
        {5, 0, 0, 0, "DrawBayDiagram", K, K, K, Recalc::None, false},
        {5, 0, 0, 2, "DrawBayPlan", K, K, K, Recalc::None, false},
        {5, 10, 3, 2, "DrawBayRezude", 12, K, K, Recalc::BayMember, false},
        {5, 13, 4, 0, "DrawBayCenterLedger", 13, K, K, Recalc::BayMember, false},
        {8, 0, 3, 0, "DrawBayRezude", K, 11, K, Recalc::None, false},
        {9, 9, 1, 0, "DrawOctagonRezude", 9, K, 18, Recalc::CalculateOctagon, false},
        {9, 18, 3, 0, "DrawOctagonLayout", 18, K, K, Recalc::CalculateOctagon, true},
        {11, 0, 3, 0, "DrawBlindValley", K, K, K, Recalc::None, false},
        {13, 19, 0, 0, "", 19, 20, K, Recalc::GambrelHeel, false},
        {6, 0, 0, 0, nullptr, K, K, K, Recalc::None, false},
        {12, 16, 0, 0, nullptr, K, K, K, Recalc::None, false},
    };
    for (const Case& c : cases) {
        std::ostringstream where;
        where << c.roofType << "/" << c.r1Kind << " tab " << c.tab;
        const views::TabRow* row = FindTabRow(c.roofType, c.r1Kind, c.tab, c.bayDerived);
        if (!c.name) {
            EXPECT_EQ(row, nullptr) << where.str();
            continue;
        }
        ASSERT_NE(row, nullptr) << where.str();
        EXPECT_STREQ(row->name, c.name) << where.str();
        EXPECT_EQ(row->r1TypeBefore, c.r1Before) << where.str();
        EXPECT_EQ(row->r2TypeBefore, c.r2Before) << where.str();
        EXPECT_EQ(row->r1TypeAfter, c.r1After) << where.str();
        EXPECT_EQ(row->recalc, c.recalc) << where.str();
        EXPECT_EQ(row->showSpacing, c.spacing) << where.str();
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

TEST(CalculatedRows, RedrawAfterACalculation)
{
    struct Case {
        Source source;
        int roofType, r1Kind, tab;
        const char* name; // nullptr: no row; "": a row that draws nothing
        bool overhangValue;
    };
    const Case cases[] = {
        {Source::Rezude1, 0, 0, 1, "DrawRezude", false},
        {Source::Rezude1, 3, 3, 0, "DrawRezude", false},
        {Source::Rezude1, 1, 1, 0, "DrawHipPlan", false},
        {Source::Rezude1, 1, 0, 2, "DrawRezude", false},
        {Source::Rezude1, 1, 16, 0, "DrawHipPlan", false},
        {Source::Rezude1, 1, 16, 3, nullptr, false},
        {Source::Rezude1, 1, 17, 0, nullptr, false},
        {Source::Rezude1, 4, 0, 1, "", false},                // Rezude2's handler draws
        {Source::Rezude1, 5, 10, 0, "DrawBayPlan", false},
        {Source::Rezude1, 5, 10, 2, nullptr, false},
        {Source::Rezude1, 5, 12, 0, nullptr, false},
        {Source::Rezude1, 8, 0, 0, "DrawDutchPlan", false},
        {Source::Rezude1, 8, 0, 2, "", false},
        {Source::Rezude1, 9, 18, 3, "DrawOctagonPlan", false},
        {Source::Rezude1, 10, 15, 1, "DrawUnequalSpanValley", false},
        {Source::Rezude1, 11, 0, 0, "", false},               // blind valley, Design: nothing
        {Source::Rezude1, 11, 0, 2, "DrawBlindValley", false},
        {Source::Rezude1, 13, 19, 0, "", true},
        {Source::Rezude1, 13, 20, 1, nullptr, false},
        {Source::Rezude1, 6, 2, 0, "DrawRezude", false},      // no branch: by member kind only
        {Source::Rezude2, 4, 0, 2, "DrawSaltbox", false},
        {Source::Rezude2, 8, 0, 1, "DrawDutchPlan", false},
        {Source::Rezude2, 10, 15, 0, "DrawUnequalSpanValley", false},
        {Source::Rezude2, 1, 1, 0, nullptr, false},
    };
    for (const Case& c : cases) {
        std::ostringstream where;
        where << (c.source == Source::Rezude1 ? "Rezude1 " : "Rezude2 ") << c.roofType << "/" << c.r1Kind
              << " tab " << c.tab;
        const views::CalculatedRow* row = FindCalculatedRow(c.source, c.roofType, c.r1Kind, c.tab);
        if (!c.name) {
            EXPECT_EQ(row, nullptr) << where.str();
            continue;
        }
        ASSERT_NE(row, nullptr) << where.str();
        EXPECT_STREQ(row->name, c.name) << where.str();
        EXPECT_EQ(row->overhangValue, c.overhangValue) << where.str();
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
