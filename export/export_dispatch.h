#pragma once
// Which DXF export routine writes the current view, as data: ExportRows() holds, per roof
// type and view tab, the member type Rezude1 takes before and after, the routine and the
// rezude it is handed, and whether the bay's tab-switch suppression is set first.
// ExportView carries out the row for the window's present roof type and tab; the Export DXF
// command calls it between CreateDXF and CloseDXF.
//
// A row whose routine is still null writes nothing: the file keeps its header, tables,
// dimension blocks and an empty ENTITIES section, and opens in any reader. Each export fills
// in its routine when it lands (Export<&ExportHipPlan>).

#include <cstdint>
#include <span>
#include <type_traits>

#include "document/document.h"

class CRezude;

namespace dxfwriter {
class CDxf;
}

namespace exporting {

// Every export routine, as the table calls it: the rezude of the row (null where the row
// hands none) and the kneewall argument of ExportRezude.
using ExportRoutine = void (*)(document::Document& doc, dxfwriter::CDxf& dxf, CRezude* rezude, bool kneewall);

// An export routine with its own parameters, fitted to ExportRoutine: routines take
// (Document&, CDxf&), (Document&, CDxf&, CRezude&) or (Document&, CDxf&, CRezude&, bool).
template <auto Routine>
void Export(document::Document& doc, dxfwriter::CDxf& dxf, [[maybe_unused]] CRezude* rezude,
            [[maybe_unused]] bool kneewall)
{
    using F = decltype(Routine);
    if constexpr (std::is_invocable_v<F, document::Document&, dxfwriter::CDxf&>)
        Routine(doc, dxf);
    else if constexpr (std::is_invocable_v<F, document::Document&, dxfwriter::CDxf&, CRezude&>)
        Routine(doc, dxf, *rezude);
    else
        Routine(doc, dxf, *rezude, kneewall);
}

inline constexpr int kAnyTab = -1;     // any tab
inline constexpr int kAnyType = -1;    // Rezude1 of any member type
inline constexpr int kKeepType = -1;   // a member type the row does not set

// Which hip a hip row serves, by the two rises: LWSlope(2).LeftValue showing as
// LWSlope(0).LeftValue (document::HipEndShowsMainSlope) is a regular hip; else the hip end
// has a slope of its own.
enum class HipKind : int8_t { Any, Regular, OwnEndSlope };

// The rezude a row hands its routine.
enum class RowRezude : int8_t { None, R1, R2 };

// ExportRezude's kneewall argument: False, or whether the handed rezude's Kneewall is not 0.
enum class KneewallArg : int8_t { False, OfRezude };

struct ExportRow {
    int roofType;           // RoofType
    HipKind hip;
    int r1Type;             // kAnyType, or the member type Rezude1 must have
    int tab;                // the tab VSTab(0) shows; kAnyTab for any
    bool suppressTabSwitch; // m_SuppressTabSwitch := True first (the bay roof)
    int r1TypeBefore;       // kKeepType, or the type Rezude1 takes before the routine
    const char* name;       // the routine, as it is named
    ExportRoutine routine;  // null until that routine is built
    RowRezude rezude;
    KneewallArg kneewall;
    int r1TypeAfter;        // kKeepType, or the type Rezude1 takes after the routine
};

// Every row, in the order they are looked at (the first match counts).
std::span<const ExportRow> ExportRows();

// The row for the roof type, the kind of hip, Rezude1's member type and the tab; null when
// nothing is exported (roof types 6, 7 and 12, a tab no row lists).
const ExportRow* FindExportRow(int roofType, HipKind hip, int r1Type, int tab);

// Carries out the row of the window's roof type and the tab VSTab(0) shows (read now):
// the suppression flag, Rezude1's type before, the routine with its rezude, the type after.
// The routine reports its own errors and goes on; an error of these steps (reading the tab,
// the rises, a rezude missing) passes to the caller, the command.
void ExportView(document::Document& doc, dxfwriter::CDxf& dxf);

} // namespace exporting
