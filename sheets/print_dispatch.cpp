/*
 * Chooses the sheet to print from the roof type, the hip end's rise against the main rise, the
 * view tab and the bay's derived field. One constant table holds the choices, and FindPrintRow
 * returns the first row whose conditions all hold. ReadsTab and ComparesRises search the same
 * table, so a new row changes their answers too, while the roof types that suppress the tab switch
 * are listed apart. Nothing is printed or changed here: the caller gets a row naming the routine,
 * the rezudes it takes and the kinds for the first rezude before and after, and has to act on it.
 */
#include "sheets/print_dispatch.h"

#include "common/kinds.h"
#include "engine/pitch.h"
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

using common::RezudeKind;
using common::RoofType;

namespace {

// Short names for the table.
constexpr int A = kAny;
// In the two kind columns this means that the rezude keeps the type it has.
constexpr int K = kKeep;
// A row with this value matches whichever way the rises compare; the next two occur in the hip
// rows only.
constexpr Rises Ri = Rises::Any;
constexpr Rises Eq = Rises::Equal;
constexpr Rises Df = Rises::Differ;
// The other two conditions are written out in full, in the two rows for the bay's tab 0.
constexpr When Al = When::Always;

// clang-format off
constexpr PrintRow kPrintRows[] = {
    // roof rises tab when              r1Bef sheet                      routine                 rezudes        r1Aft
    // Common gable, valley, common shed: any tab.
    {Stored(RoofType::CommonGable), Ri, A, Al, K, "PrintRezude", Sheet<&PrintRezude>, Rezudes::R1, K},
    {Stored(RoofType::Valley), Ri, A, Al, K, "PrintRezude", Sheet<&PrintRezude>, Rezudes::R1, K},
    {Stored(RoofType::CommonShed), Ri, A, Al, K, "PrintRezude", Sheet<&PrintRezude>, Rezudes::R1, K},
    // Hip whose hip end has the main slope.
    {Stored(RoofType::Hip), Eq, 0, Al, K, "PrintHipPlan", Sheet<&PrintHipPlan>, Rezudes::R1, K},
    {Stored(RoofType::Hip), Eq, 1, Al, Stored(RezudeKind::Common), "PrintRezude", Sheet<&PrintRezude>, Rezudes::R1, Stored(RezudeKind::Hip)},
    {Stored(RoofType::Hip), Eq, 2, Al, K, "PrintRezude", Sheet<&PrintRezude>, Rezudes::R1, K},
    {Stored(RoofType::Hip), Eq, 3, Al, K, "PrintHipLayout", Sheet<&PrintHipLayout>, Rezudes::R1, K},
    // Hip whose hip end has a slope of its own.
    {Stored(RoofType::Hip), Df, 0, Al, K, "PrintHipPlan", Sheet<&PrintHipPlan>, Rezudes::R1, K},
    {Stored(RoofType::Hip), Df, 1, Al, Stored(RezudeKind::Common), "PrintBastardHipRezudes", Sheet<&PrintBastardHipRezudes>, Rezudes::R1, Stored(RezudeKind::BastardHip)},
    {Stored(RoofType::Hip), Df, 2, Al, Stored(RezudeKind::HipEndCommon), "PrintBastardHipRezudes", Sheet<&PrintBastardHipRezudes>, Rezudes::R1, Stored(RezudeKind::BastardHip)},
    {Stored(RoofType::Hip), Df, 3, Al, Stored(RezudeKind::BastardHip), "PrintBastardHipRezudes", Sheet<&PrintBastardHipRezudes>, Rezudes::R1, Stored(RezudeKind::BastardHip)},
    {Stored(RoofType::Hip), Df, 4, Al, K, "PrintHipLayout", Sheet<&PrintHipLayout>, Rezudes::R1, K},
    // Dual slope.
    {Stored(RoofType::DualSlope), Ri, 0, Al, K, "PrintSaltBox", Sheet<&PrintSaltBox>, Rezudes::R1R2, K},
    {Stored(RoofType::DualSlope), Ri, 1, Al, K, "PrintRezude", Sheet<&PrintRezude>, Rezudes::R1, K},
    {Stored(RoofType::DualSlope), Ri, 2, Al, K, "PrintRezude", Sheet<&PrintRezude>, Rezudes::R2, K},
    // Bay (m_SuppressTabSwitch first): the Design sheet by m_BayDerivedField.
    {Stored(RoofType::Bay), Ri, 0, When::BayNotDerived, K, "PrintBayDiagram", Sheet<&PrintBayDiagram>, Rezudes::None, K},
    {Stored(RoofType::Bay), Ri, 0, When::BayDerived, K, "PrintBayPlan", Sheet<&PrintBayPlan>, Rezudes::R1, K},
    {Stored(RoofType::Bay), Ri, 1, Al, Stored(RezudeKind::BayCommon), "PrintBayRezude", Sheet<&PrintBayRezude>, Rezudes::R1, K},
    {Stored(RoofType::Bay), Ri, 2, Al, Stored(RezudeKind::BayHip), "PrintBayRezude", Sheet<&PrintBayRezude>, Rezudes::R1, K},
    {Stored(RoofType::Bay), Ri, 3, Al, Stored(RezudeKind::BayLedger), "PrintBayRezude", Sheet<&PrintBayRezude>, Rezudes::R1, K},
    {Stored(RoofType::Bay), Ri, 4, Al, K, "PrintBayCenterLedger", Sheet<&PrintBayCenterLedger>, Rezudes::R1, K},
    // Dutch hip (m_SuppressTabSwitch first); its rezudes print with the types they have.
    {Stored(RoofType::DutchHip), Ri, 0, Al, K, "PrintDutchPlan", Sheet<&PrintDutchPlan>, Rezudes::R1R2, K},
    {Stored(RoofType::DutchHip), Ri, 1, Al, K, "PrintRezude", Sheet<&PrintRezude>, Rezudes::R1, K},
    {Stored(RoofType::DutchHip), Ri, 2, Al, K, "PrintBayRezude", Sheet<&PrintBayRezude>, Rezudes::R2, K},
    {Stored(RoofType::DutchHip), Ri, 3, Al, K, "PrintBayRezude", Sheet<&PrintBayRezude>, Rezudes::R2, K},
    {Stored(RoofType::DutchHip), Ri, 4, Al, K, "PrintBayCenterLedger", Sheet<&PrintBayCenterLedger>, Rezudes::R2, K},
    // Octagon.
    {Stored(RoofType::Octagon), Ri, 0, Al, K, "PrintOctagonPlan", Sheet<&PrintOctagonPlan>, Rezudes::R1, K},
    {Stored(RoofType::Octagon), Ri, 1, Al, Stored(RezudeKind::OctagonHip), "PrintOctagonRezude", Sheet<&PrintOctagonRezude>, Rezudes::R1, Stored(RezudeKind::OctagonLongestJack)},
    {Stored(RoofType::Octagon), Ri, 2, Al, Stored(RezudeKind::OctagonLongestJack), "PrintOctagonRezude", Sheet<&PrintOctagonRezude>, Rezudes::R1, K},
    {Stored(RoofType::Octagon), Ri, 3, Al, K, "PrintOctagonLayout", Sheet<&PrintOctagonLayout>, Rezudes::R1, K},
    // Unequal span valley.
    {Stored(RoofType::UnequalSpanValley), Ri, 0, Al, K, "PrintUnequalSpanValley", Sheet<&PrintUnequalSpanValley>, Rezudes::None, K},
    {Stored(RoofType::UnequalSpanValley), Ri, 1, Al, K, "PrintRezude", Sheet<&PrintRezude>, Rezudes::R1, K},
    {Stored(RoofType::UnequalSpanValley), Ri, 2, Al, K, "PrintRezude", Sheet<&PrintRezude>, Rezudes::R2, K},
    // Blind valley: one routine whatever the tab (it reads the tab itself).
    {Stored(RoofType::BlindValley), Ri, A, Al, K, "PrintBlindValley", Sheet<&PrintBlindValley>, Rezudes::R1, K},
    // Gambrel.
    {Stored(RoofType::Gambrel), Ri, 0, Al, K, "PrintGambrelPreview", Sheet<&PrintGambrelPreview>, Rezudes::R1R2, K},
    {Stored(RoofType::Gambrel), Ri, 1, Al, K, "PrintGambrelRezude", Sheet<&PrintGambrelRezude>, Rezudes::R1, K},
    {Stored(RoofType::Gambrel), Ri, 2, Al, K, "PrintGambrelRezude", Sheet<&PrintGambrelRezude>, Rezudes::R2, K},
};
// clang-format on

// Bay and dutch-hip prints first set m_SuppressTabSwitch, whatever the tab.
constexpr int kSuppressingRoofTypes[] = {Stored(RoofType::Bay), Stored(RoofType::DutchHip)};

// Tells whether a row's extra condition is met. The two bay conditions are exact opposites, so one
// of them holds for any field value: 0 selects the diagram, and 1, 2 or a negative number selects
// the plan.
bool Holds(When when, int bayDerivedField)
{
    switch (when) {
    case When::Always: return true;
    case When::BayNotDerived: return bayDerivedField == 0;
    case When::BayDerived: return bayDerivedField != 0;
    }
    // Reached only by a value without a case above. A new enumerator therefore needs its own case,
    // or its rows will never match.
    return false;
}

} // namespace

// The span looks straight into the constant table, so it stays valid for the whole run and keeps
// the order in which FindPrintRow searches.
std::span<const PrintRow> PrintRows() { return kPrintRows; }

// True as soon as one row of the roof type names a tab. It speaks for the table only: the blind
// valley gives false because its single row takes any tab, although its routine reads the tab
// itself. A roof type without rows gives false as well.
bool ReadsTab(int roofType)
{
    for (const PrintRow& row : kPrintRows)
        if (row.roofType == roofType && row.tab != kAny)
            return true;
    return false;
}

// True for the hip alone, as no other roof type has rows that ask for equal or differing rises.
// For the others, the `rises` handed to FindPrintRow has no effect.
bool ComparesRises(int roofType)
{
    for (const PrintRow& row : kPrintRows)
        if (row.roofType == roofType && row.rises != Rises::Any)
            return true;
    return false;
}

// Supplies the `rises` argument for a hip. The result decides more than the routine, because the
// tabs shift with it: tab 3 is the layout when the rises are equal but a bastard hip rezude when
// they differ, and the layout then moves to tab 4.
Rises HipRises(double hipEndRise, double mainRise, int32_t slopeDenominator)
{
    // As the slopes show: a hip end whose rise prints as the main rise is the regular hip's.
    return engine::SlopesShowEqual(hipEndRise, mainRise, slopeDenominator) ? Rises::Equal : Rises::Differ;
}

// Only answers the question; setting m_SuppressTabSwitch before the print is left to the caller.
// The tab plays no part, so all the sheets of a listed roof type are treated alike.
bool SuppressesTabSwitch(int roofType)
{
    for (const int type : kSuppressingRoofTypes)
        if (type == roofType)
            return true;
    return false;
}

// Tests the rows from the top and takes the first that passes all four checks, so a more general
// row placed above a specific one would hide it. For example, a hip with differing rises on tab 2
// passes over the equal rows and tabs 0 and 1, and ends at PrintBastardHipRezudes with the kind
// HipEndCommon set before it.
const PrintRow* FindPrintRow(int roofType, Rises rises, int tab, int bayDerivedField)
{
    for (const PrintRow& row : kPrintRows) {
        if (row.roofType != roofType)
            continue;
        // The wildcard works on the row's side only. A caller passing Rises::Any for a hip matches
        // none of its rows, so the rises must be compared first.
        if (row.rises != Rises::Any && row.rises != rises)
            continue;
        // A tab that the roof type has no row for is never replaced by a near one: a hip with
        // equal rises has rows for tabs 0 to 3, so tab 4 finds nothing.
        if (row.tab != kAny && row.tab != tab)
            continue;
        // For rows marked Always the derived field is ignored, so its value matters only on the
        // bay's tab 0.
        if (!Holds(row.when, bayDerivedField))
            continue;
        // Points into the constant table, so the caller neither frees it nor needs to copy the
        // row.
        return &row;
    }
    // An unlisted roof type, tab or comparison ends here, so the caller has to test for null
    // before using the row.
    return nullptr;
}

} // namespace sheets
