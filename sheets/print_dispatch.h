#pragma once
// Which sheet the print command prints, as data: per roof type and view tab (and, for a hip
// roof, whether its hip end has the main slope) the member type Rezude1 takes before and
// after the sheet, the sheet routine and the rezudes it is handed. Bay and dutch-hip roofs
// first set m_SuppressTabSwitch. Roof types 6, 7 and 12, and a tab no row lists, print
// nothing.
//
// The print command (app/print_command.h) looks a row up and carries it out; it holds no
// roof-type chains of its own. A row whose routine is still null prints nothing: each sheet
// fills in its routine when it lands (Sheet<&PrintHipPlan>).

#include <cstdint>
#include <span>
#include <type_traits>

#include "document/document.h"

class CRezude;

namespace sheets {

// The Print command's title, in words: the title of its own notices, and of a page that
// could not be written to its PDF file (the file is the command's, not the sheet's).
inline constexpr const char* kPrintCommandTitle = "Print";

// The rezudes a row hands its routine, in the order of the routine's parameters.
enum class Rezudes : int8_t {
    None, // the routine takes none (PrintBayDiagram, PrintUnequalSpanValley)
    R1,   // Rezude1
    R2,   // Rezude2
    R1R2, // Rezude1 then Rezude2 (PrintSaltBox: front, rear; PrintDutchPlan: main, dutch;
          // PrintGambrelPreview: bottom, top)
};

// Every sheet routine, as the table calls it. `first` and `second` are the rezudes of the
// row (null where the row hands fewer); the canvas is always doc.state.m_MetaFile.
using SheetRoutine = void (*)(document::Document& doc, CRezude* first, CRezude* second);

// A sheet routine with its own parameters, fitted to SheetRoutine: routines take
// (Document&), (Document&, CRezude&) or (Document&, CRezude&, CRezude&).
template <auto Routine>
void Sheet(document::Document& doc, [[maybe_unused]] CRezude* first, [[maybe_unused]] CRezude* second)
{
    using F = decltype(Routine);
    if constexpr (std::is_invocable_v<F, document::Document&>)
        Routine(doc);
    else if constexpr (std::is_invocable_v<F, document::Document&, CRezude&>)
        Routine(doc, *first);
    else
        Routine(doc, *first, *second);
}

inline constexpr int kAny = -1;  // any tab
inline constexpr int kKeep = -1; // a member type the row does not set

// The hip roof's two tables: the hip end's rise (LWSlope(2).LeftValue) showing as the main
// rise (LWSlope(0).LeftValue) by the pitch text rule (engine/pitch.h), or not.
enum class Rises : int8_t { Any, Equal, Differ };

// Which Design sheet of a bay roof: the key diagram until a bay dimension was derived.
enum class When : int8_t { Always, BayNotDerived, BayDerived };

struct PrintRow {
    int roofType;        // RoofType
    Rises rises;         // hip rows: which table; else Any
    int tab;             // the tab of VSTab(0); kAny for every tab
    When when;
    int r1TypeBefore;    // kKeep, or the member type Rezude1 takes before the sheet
    const char* name;    // the routine the row calls, as it is named
    SheetRoutine routine; // null until that routine is built
    Rezudes rezudes;
    int r1TypeAfter;     // kKeep, or the member type Rezude1 takes after the sheet
};

// Every row, in the order they are looked at.
std::span<const PrintRow> PrintRows();

// Whether the roof type's rows depend on the tab (the command reads VSTab(0) only then) and
// on the rises (only the hip's).
bool ReadsTab(int roofType);
bool ComparesRises(int roofType);
// The hip's table by the two rises over the slope denominator, compared as they show.
Rises HipRises(double hipEndRise, double mainRise, int32_t slopeDenominator);
// Whether printing the roof type first sets m_SuppressTabSwitch (bay, dutch hip).
bool SuppressesTabSwitch(int roofType);

// The row for the roof type and tab, or null when nothing is printed. `bayDerivedField` is
// the state's m_BayDerivedField; `rises` counts for a hip only.
const PrintRow* FindPrintRow(int roofType, Rises rises, int tab, int bayDerivedField);

} // namespace sheets
