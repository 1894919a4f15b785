// The print dispatch table: which sheet each roof type and view tab prints, the member type
// Rezude1 takes before and after it, and the rezudes it is handed.

#include "sheets/print_dispatch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using sheets::Rezudes;
using sheets::Rises;

constexpr int K = sheets::kKeep;

struct Case {
    int roofType;
    Rises rises;
    int tab;
    int bayDerived;
    const char* sheet; // nullptr: nothing is printed
    int before;
    int after;
    Rezudes rezudes;
    bool built;        // the routine is there
};

TEST(PrintDispatch, EachRoofTypeAndTabPrintsItsSheet)
{
    const Rises E = Rises::Equal, D = Rises::Differ, A = Rises::Any;
    const Case cases[] = {
        // Common gable, valley, common shed: the rezude sheet from any tab.
        {0, A, 0, 0, "PrintRezude", K, K, Rezudes::R1, true},
        {0, A, 1, 0, "PrintRezude", K, K, Rezudes::R1, true},
        {0, A, 7, 0, "PrintRezude", K, K, Rezudes::R1, true},
        {2, A, 0, 0, "PrintRezude", K, K, Rezudes::R1, true},
        {3, A, 1, 0, "PrintRezude", K, K, Rezudes::R1, true},
        // Hip whose hip end has the main slope: four tabs.
        {1, E, 0, 0, "PrintHipPlan", K, K, Rezudes::R1, true},
        {1, E, 1, 0, "PrintRezude", 0, 1, Rezudes::R1, true},
        {1, E, 2, 0, "PrintRezude", K, K, Rezudes::R1, true},
        {1, E, 3, 0, "PrintHipLayout", K, K, Rezudes::R1, true},
        {1, E, 4, 0, nullptr, K, K, Rezudes::None, false},
        // Hip whose hip end has a slope of its own: five tabs.
        {1, D, 0, 0, "PrintHipPlan", K, K, Rezudes::R1, true},
        {1, D, 1, 0, "PrintBastardHipRezudes", 0, 16, Rezudes::R1, true},
        {1, D, 2, 0, "PrintBastardHipRezudes", 17, 16, Rezudes::R1, true},
        {1, D, 3, 0, "PrintBastardHipRezudes", 16, 16, Rezudes::R1, true},
        {1, D, 4, 0, "PrintHipLayout", K, K, Rezudes::R1, true},
        // Dual slope.
        {4, A, 0, 0, "PrintSaltBox", K, K, Rezudes::R1R2, true},
        {4, A, 1, 0, "PrintRezude", K, K, Rezudes::R1, true},
        {4, A, 2, 0, "PrintRezude", K, K, Rezudes::R2, true},
        {4, A, 3, 0, nullptr, K, K, Rezudes::None, false},
        // Bay: the key diagram until a dimension is derived, then the plan.
        {5, A, 0, 0, "PrintBayDiagram", K, K, Rezudes::None, true},
        {5, A, 0, 3, "PrintBayPlan", K, K, Rezudes::R1, true},
        {5, A, 1, 0, "PrintBayRezude", 10, K, Rezudes::R1, true},
        {5, A, 2, 0, "PrintBayRezude", 11, K, Rezudes::R1, true},
        {5, A, 3, 0, "PrintBayRezude", 12, K, Rezudes::R1, true},
        {5, A, 4, 0, "PrintBayCenterLedger", K, K, Rezudes::R1, true},
        // Dutch hip: its members print with the types they have.
        {8, A, 0, 0, "PrintDutchPlan", K, K, Rezudes::R1R2, true},
        {8, A, 1, 0, "PrintRezude", K, K, Rezudes::R1, true},
        {8, A, 2, 0, "PrintBayRezude", K, K, Rezudes::R2, true},
        {8, A, 3, 0, "PrintBayRezude", K, K, Rezudes::R2, true},
        {8, A, 4, 0, "PrintBayCenterLedger", K, K, Rezudes::R2, true},
        // Octagon.
        {9, A, 0, 0, "PrintOctagonPlan", K, K, Rezudes::R1, true},
        {9, A, 1, 0, "PrintOctagonRezude", 9, 18, Rezudes::R1, true},
        {9, A, 2, 0, "PrintOctagonRezude", 18, K, Rezudes::R1, true},
        {9, A, 3, 0, "PrintOctagonLayout", K, K, Rezudes::R1, true},
        // Unequal span valley.
        {10, A, 0, 0, "PrintUnequalSpanValley", K, K, Rezudes::None, true},
        {10, A, 1, 0, "PrintRezude", K, K, Rezudes::R1, true},
        {10, A, 2, 0, "PrintRezude", K, K, Rezudes::R2, true},
        // Blind valley: one sheet, whatever the tab.
        {11, A, 0, 0, "PrintBlindValley", K, K, Rezudes::R1, true},
        {11, A, 3, 0, "PrintBlindValley", K, K, Rezudes::R1, true},
        // Gambrel.
        {13, A, 0, 0, "PrintGambrelPreview", K, K, Rezudes::R1R2, true},
        {13, A, 1, 0, "PrintGambrelRezude", K, K, Rezudes::R1, true},
        {13, A, 2, 0, "PrintGambrelRezude", K, K, Rezudes::R2, true},
        // Nothing for roof types 6, 7 and 12, whatever the tab.
        {6, A, 0, 0, nullptr, K, K, Rezudes::None, false},
        {7, A, 1, 0, nullptr, K, K, Rezudes::None, false},
        {12, A, 0, 0, nullptr, K, K, Rezudes::None, false},
        {12, E, 1, 0, nullptr, K, K, Rezudes::None, false},
    };
    for (const Case& c : cases) {
        const std::string where = "roof " + std::to_string(c.roofType) + " tab " + std::to_string(c.tab);
        const sheets::PrintRow* row = sheets::FindPrintRow(c.roofType, c.rises, c.tab, c.bayDerived);
        if (!c.sheet) {
            EXPECT_EQ(row, nullptr) << where;
            continue;
        }
        ASSERT_NE(row, nullptr) << where;
        EXPECT_STREQ(row->name, c.sheet) << where;
        EXPECT_EQ(row->r1TypeBefore, c.before) << where;
        EXPECT_EQ(row->r1TypeAfter, c.after) << where;
        EXPECT_EQ(row->rezudes, c.rezudes) << where;
        EXPECT_EQ(row->routine != nullptr, c.built) << where;
    }
}

// The two rises compared as their pitch texts show them: over 12 to seven significant
// digits (7.999999 prints as such, the double next above 8 prints "8"); over 1000 as whole
// numbers, halves to even (414.0009, the rise of 22.4896 degrees, prints 414; 414.5 prints
// 414 and 415.5 prints 416).
TEST(PrintDispatch, HipRisesAreComparedAsTheyShow)
{
    const struct {
        double hipEnd, main;
        int32_t den;
        Rises rises;
    } cases[] = {
        {8, 8, 12, Rises::Equal},
        {std::nextafter(8.0, 9.0), 8, 12, Rises::Equal},
        {7.999999, 8, 12, Rises::Differ},
        {8.5, 8, 12, Rises::Differ},
        {414.0009211956847, 414, 1000, Rises::Equal},
        {414.5, 414, 1000, Rises::Equal},
        {415.5, 415, 1000, Rises::Differ},
        {414.4999, 413.5, 1000, Rises::Equal},
        {500, 577.3502692, 1000, Rises::Differ},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sheets::HipRises(c.hipEnd, c.main, c.den), c.rises) << c.hipEnd << " " << c.main << "/" << c.den;
    // Only the hip looks at them; only the roof types whose sheets differ by tab read it.
    for (int roof = 0; roof <= 13; ++roof) {
        EXPECT_EQ(sheets::ComparesRises(roof), roof == 1) << roof;
        const bool anyTab = roof == 0 || roof == 2 || roof == 3 || roof == 11 || roof == 6 || roof == 7 || roof == 12;
        EXPECT_EQ(sheets::ReadsTab(roof), !anyTab) << roof;
        EXPECT_EQ(sheets::SuppressesTabSwitch(roof), roof == 5 || roof == 8) << roof;
    }
}

} // namespace
