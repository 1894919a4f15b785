#include "sheets/print_dispatch.h"

#include "sheets/print_bastard_hip_rezudes.h"
#include "sheets/print_bay.h"
#include "sheets/print_blind_valley.h"
#include "sheets/print_dutch_plan.h"
#include "sheets/print_gambrel_preview.h"
#include "sheets/print_gambrel_rezude.h"
#include "sheets/print_hip_layout.h"
#include "sheets/print_hip_plan.h"
#include "sheets/print_octagon_layout.h"
#include "sheets/print_octagon_plan.h"
#include "sheets/print_octagon_rezude.h"
#include "sheets/print_rezude.h"
#include "sheets/print_saltbox.h"
#include "sheets/print_unequal_span_valley.h"

namespace sheets {

namespace {

// Short names for the table.
constexpr int A = kAny;
constexpr int K = kKeep;
constexpr Rises Ri = Rises::Any;
constexpr Rises Eq = Rises::Equal;
constexpr Rises Df = Rises::Differ;
constexpr When Al = When::Always;
constexpr SheetRoutine kNotBuilt = nullptr;

// clang-format off
constexpr PrintRow kPrintRows[] = {
    // roof rises tab when              r1Bef sheet                      routine                 rezudes        r1Aft
    // Common gable 0, valley 2, common shed 3: any tab.
    { 0, Ri, A, Al,                      K, "PrintRezude",              Sheet<&PrintRezude>, Rezudes::R1,   K},
    { 2, Ri, A, Al,                      K, "PrintRezude",              Sheet<&PrintRezude>, Rezudes::R1,   K},
    { 3, Ri, A, Al,                      K, "PrintRezude",              Sheet<&PrintRezude>, Rezudes::R1,   K},
    // Hip whose hip end has the main slope.
    { 1, Eq, 0, Al,                      K, "PrintHipPlan",             Sheet<&PrintHipPlan>, Rezudes::R1,   K},
    { 1, Eq, 1, Al,                      0, "PrintRezude",              Sheet<&PrintRezude>, Rezudes::R1,   1},
    { 1, Eq, 2, Al,                      K, "PrintRezude",              Sheet<&PrintRezude>, Rezudes::R1,   K},
    { 1, Eq, 3, Al,                      K, "PrintHipLayout",           Sheet<&PrintHipLayout>, Rezudes::R1,   K},
    // Hip whose hip end has a slope of its own.
    { 1, Df, 0, Al,                      K, "PrintHipPlan",             Sheet<&PrintHipPlan>, Rezudes::R1,   K},
    { 1, Df, 1, Al,                      0, "PrintBastardHipRezudes",   Sheet<&PrintBastardHipRezudes>, Rezudes::R1,  16},
    { 1, Df, 2, Al,                     17, "PrintBastardHipRezudes",   Sheet<&PrintBastardHipRezudes>, Rezudes::R1,  16},
    { 1, Df, 3, Al,                     16, "PrintBastardHipRezudes",   Sheet<&PrintBastardHipRezudes>, Rezudes::R1,  16},
    { 1, Df, 4, Al,                      K, "PrintHipLayout",           Sheet<&PrintHipLayout>, Rezudes::R1,   K},
    // Dual slope.
    { 4, Ri, 0, Al,                      K, "PrintSaltBox",             Sheet<&PrintSaltBox>, Rezudes::R1R2, K},
    { 4, Ri, 1, Al,                      K, "PrintRezude",              Sheet<&PrintRezude>, Rezudes::R1,   K},
    { 4, Ri, 2, Al,                      K, "PrintRezude",              Sheet<&PrintRezude>, Rezudes::R2,   K},
    // Bay (m_SuppressTabSwitch first): the Design sheet by m_BayDerivedField.
    { 5, Ri, 0, When::BayNotDerived,     K, "PrintBayDiagram",          Sheet<&PrintBayDiagram>, Rezudes::None, K},
    { 5, Ri, 0, When::BayDerived,        K, "PrintBayPlan",             Sheet<&PrintBayPlan>, Rezudes::R1,   K},
    { 5, Ri, 1, Al,                     10, "PrintBayRezude",           Sheet<&PrintBayRezude>, Rezudes::R1,   K},
    { 5, Ri, 2, Al,                     11, "PrintBayRezude",           Sheet<&PrintBayRezude>, Rezudes::R1,   K},
    { 5, Ri, 3, Al,                     12, "PrintBayRezude",           Sheet<&PrintBayRezude>, Rezudes::R1,   K},
    { 5, Ri, 4, Al,                      K, "PrintBayCenterLedger",     Sheet<&PrintBayCenterLedger>, Rezudes::R1,   K},
    // Dutch hip (m_SuppressTabSwitch first); its rezudes print with the types they have.
    { 8, Ri, 0, Al,                      K, "PrintDutchPlan",           Sheet<&PrintDutchPlan>, Rezudes::R1R2, K},
    { 8, Ri, 1, Al,                      K, "PrintRezude",              Sheet<&PrintRezude>, Rezudes::R1,   K},
    { 8, Ri, 2, Al,                      K, "PrintBayRezude",           Sheet<&PrintBayRezude>, Rezudes::R2,   K},
    { 8, Ri, 3, Al,                      K, "PrintBayRezude",           Sheet<&PrintBayRezude>, Rezudes::R2,   K},
    { 8, Ri, 4, Al,                      K, "PrintBayCenterLedger",     Sheet<&PrintBayCenterLedger>, Rezudes::R2,   K},
    // Octagon.
    { 9, Ri, 0, Al,                      K, "PrintOctagonPlan",         Sheet<&PrintOctagonPlan>, Rezudes::R1,   K},
    { 9, Ri, 1, Al,                      9, "PrintOctagonRezude",       Sheet<&PrintOctagonRezude>, Rezudes::R1,  18},
    { 9, Ri, 2, Al,                     18, "PrintOctagonRezude",       Sheet<&PrintOctagonRezude>, Rezudes::R1,   K},
    { 9, Ri, 3, Al,                      K, "PrintOctagonLayout",       Sheet<&PrintOctagonLayout>, Rezudes::R1,   K},
    // Unequal span valley.
    {10, Ri, 0, Al,                      K, "PrintUnequalSpanValley",   Sheet<&PrintUnequalSpanValley>, Rezudes::None, K},
    {10, Ri, 1, Al,                      K, "PrintRezude",              Sheet<&PrintRezude>, Rezudes::R1,   K},
    {10, Ri, 2, Al,                      K, "PrintRezude",              Sheet<&PrintRezude>, Rezudes::R2,   K},
    // Blind valley: one routine whatever the tab (it reads the tab itself).
    {11, Ri, A, Al,                      K, "PrintBlindValley",         Sheet<&PrintBlindValley>, Rezudes::R1, K},
    // Gambrel.
    {13, Ri, 0, Al,                      K, "PrintGambrelPreview",      Sheet<&PrintGambrelPreview>, Rezudes::R1R2, K},
    {13, Ri, 1, Al,                      K, "PrintGambrelRezude",       Sheet<&PrintGambrelRezude>, Rezudes::R1, K},
    {13, Ri, 2, Al,                      K, "PrintGambrelRezude",       Sheet<&PrintGambrelRezude>, Rezudes::R2, K},
};
// clang-format on

// Bay and dutch-hip prints first set m_SuppressTabSwitch, whatever the tab.
constexpr int kSuppressingRoofTypes[] = {5, 8};

bool Holds(When when, int bayDerivedField)
{
    switch (when) {
    case When::Always: return true;
    case When::BayNotDerived: return bayDerivedField == 0;
    case When::BayDerived: return bayDerivedField != 0;
    }
    return false;
}

} // namespace

std::span<const PrintRow> PrintRows() { return kPrintRows; }

bool ReadsTab(int roofType)
{
    for (const PrintRow& row : kPrintRows)
        if (row.roofType == roofType && row.tab != kAny)
            return true;
    return false;
}

bool ComparesRises(int roofType)
{
    for (const PrintRow& row : kPrintRows)
        if (row.roofType == roofType && row.rises != Rises::Any)
            return true;
    return false;
}

Rises HipRises(double hipEndRise, double mainRise)
{
    // Exactly: a hip end steeper or flatter by the least amount has a slope of its own.
    return hipEndRise == mainRise ? Rises::Equal : Rises::Differ;
}

bool SuppressesTabSwitch(int roofType)
{
    for (const int type : kSuppressingRoofTypes)
        if (type == roofType)
            return true;
    return false;
}

const PrintRow* FindPrintRow(int roofType, Rises rises, int tab, int bayDerivedField)
{
    for (const PrintRow& row : kPrintRows) {
        if (row.roofType != roofType)
            continue;
        if (row.rises != Rises::Any && row.rises != rises)
            continue;
        if (row.tab != kAny && row.tab != tab)
            continue;
        if (!Holds(row.when, bayDerivedField))
            continue;
        return &row;
    }
    return nullptr;
}

} // namespace sheets
