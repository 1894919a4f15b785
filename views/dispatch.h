#pragma once
// Which screen view is drawn, as data:
//
// - TabSwitchRows(): what the view-tab switch does for a roof type and a tab (VSTab_Switch,
//   view tabs): the member types it sets before and after, whether it shows the spacing
//   field, the recalculation it runs, the view routine and the rezudes it is handed, and the
//   focus rule applied after the Design view.
// - CalculatedRows(): what the Calculated handlers redraw after a calculation, by the
//   rezude that raised the event, the roof type, the first rezude's member kind and
//   whether the Design tab shows.
// - ViewTabCaptions(): the captions of the view tabs by roof type.
// - RedrawRows(): how the window redraws the view it shows after a layout pass, after a cut
//   button of the toolbar and after a cut command of the Settings menu, by roof type and tab:
//   through the switch, or one routine.
//
// The code that walks the tables (the switch and the handlers) looks a row up and carries it
// out; it holds no roof-type chains of its own. A row whose routine is still null draws
// nothing: each view fills in its routine when it lands (View<&DrawHipPlan>).

#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

#include "document/document.h"

class CRezude;

namespace views {

// The rezudes a row hands its routine, in the order of the routine's parameters.
enum class Rezudes : int8_t {
    None, // the routine takes none (DrawBayDiagram, DrawUnequalSpanValley)
    R1,   // Rezude1
    R2,   // Rezude2
    R1R2, // Rezude1 then Rezude2 (DrawDutchPlan: main, dutch; DrawSaltbox: front, rear)
};

// Every screen view routine, as the tables call it. `first` and `second` are the rezudes of
// the row (null where the row hands fewer); the canvas is always doc.state.m_MetaFile.
using ViewRoutine = void (*)(document::Document& doc, CRezude* first, CRezude* second);

// A view routine with its own parameters, fitted to ViewRoutine: routines take
// (Document&), (Document&, CRezude&) or (Document&, CRezude&, CRezude&).
template <auto Routine>
void View(document::Document& doc, [[maybe_unused]] CRezude* first, [[maybe_unused]] CRezude* second)
{
    using F = decltype(Routine);
    if constexpr (std::is_invocable_v<F, document::Document&>)
        Routine(doc);
    else if constexpr (std::is_invocable_v<F, document::Document&, CRezude&>)
        Routine(doc, *first);
    else
        Routine(doc, *first, *second);
}

inline constexpr int kAny = -1;    // any tab, roof type or member kind
inline constexpr int kKeep = -1;   // a member type the row does not set

// ---- view-tab switch ----------------------------------------------------------------------

// Which Design view of a bay roof: the key diagram until a bay dimension was derived.
enum class When : int8_t { Always, BayNotDerived, BayDerived };

// The hip-layout menu items the hip rows set before they look at the tab.
enum class HipMenus : int8_t {
    None,
    Regular, // layout choices in the popup shown, "Make Overhangs Equal" hidden
    Bastard, // "Make Overhangs Equal" and its separators shown
};

// What is recalculated before the view is drawn.
enum class Recalc : int8_t {
    None,
    CalculateOctagon, // R1.CalculateOctagon
    // The bay member steps: nothing more when the product of the four bay fields is 0
    // (no type set, nothing drawn); else the layout box's display flag off, the member type
    // set, CalculateBay of the rezude the row draws (R1 of a bay, R2 of a dutch hip), the
    // view, the flag on.
    BayMember,
    // The bastard hip layout: with "Make Overhangs Equal" checked R1.OverhangsEqual True and
    // R1.CalculateAdjustedBastardHip, else False and R1.CalculateBastardHip.
    OverhangRule,
    // CalculateGambrelDimensions("Heel"), which draws the gambrel section itself.
    GambrelHeel,
};

// Where the keyboard focus goes after the view is drawn.
enum class Focus : int8_t {
    None,
    // Rule A: errors ignored; only while the main window is the active window, the slope
    // entry of index `focusSlope` (LWSlope with rise over run, else cboDegrees).
    SlopeWhenActive,
    // Rule B (dual slope): only while the main window is active, the slope entry of the
    // input set shown by VSTab(1) (index 0 front, 1 rear); errors reported.
    SlopeOfInputSet,
    // Rule C (octagon): slope entry 0, always; errors reported.
    Slope,
    // The gambrel: FtSpan(0); errors reported.
    FtSpan0,
};

struct TabRow {
    int roofType;           // RoofType
    int r1Kind;             // hip rows: the member type of R1 they serve (1 or 16); else kAny
    int tab;                // the new tab; kAny for every tab
    When when;
    HipMenus menus;
    // Before the view.
    int r1TypeBefore;       // kKeep, or the type R1 takes
    int r2TypeBefore;
    bool showSpacing;       // txtSpacing and cboSpacing shown
    Recalc recalc;
    // The view.
    const char* name;       // the routine the row calls, as it is named ("" for none)
    ViewRoutine routine;    // null until that routine is built
    Rezudes rezudes;
    // After the view.
    int r1TypeAfter;        // kKeep, or the type R1 takes
    Focus focus;
    int focusSlope;         // the slope index of Focus::SlopeWhenActive
};

// Every row, in the order they are looked at.
std::span<const TabRow> TabSwitchRows();

// The row for a switch to `tab`, or null when the switch draws nothing (roof types 6, 7,
// 12; a hip whose first rezude is of neither hip type; a tab no row lists).
// `r1Kind` is Rezude1's member type; `bayDerivedField` the state's m_BayDerivedField.
const TabRow* FindTabRow(int roofType, int r1Kind, int tab, int bayDerivedField);

// ---- redraw after a calculation -------------------------------------------------------------

enum class Source : int8_t { Rezude1, Rezude2 };
enum class TabIs : int8_t { Any, Design, NotDesign };

struct CalculatedRow {
    Source source;          // the rezude whose Calculated event runs
    int roofType;           // kAny or one roof type
    int kindMin, kindMax;   // Rezude1's member type, a range; kAny for any
    TabIs tab;              // the tab VSTab(0) shows
    const char* name;       // the routine ("" for none)
    ViewRoutine routine;
    Rezudes rezudes;
    // Instead of a view: FtOverhang(0).Value := R1.Overhang (the gambrel bottom rezude).
    bool overhangValue;
};

// Every row, in the order they are looked at (the first match counts).
std::span<const CalculatedRow> CalculatedRows();

// The first row that matches, or null when the handler redraws nothing. The rows of the
// first rezude are looked at after its write-back and second-rezude steps; a match on a row
// that names no routine ends the handler's redraw.
const CalculatedRow* FindCalculatedRow(Source source, int roofType, int r1Kind, int tab);

// ---- a view by its name -----------------------------------------------------------------------

// The routine of the first row of either table that names `name` and has one ("DrawHipLayout"),
// or null while that view is not built. For the commands and commits that draw a view
// directly; they hand it the rezudes the view takes (a view of one rezude needs `first`).
ViewRoutine RoutineNamed(std::string_view name);

// ---- redraw of the view shown ------------------------------------------------------------------

// The window's redraw tables: after every layout pass (the window's resize), after a cut
// button of the toolbar, and after a cut command of the Settings menu (and its first popup).
enum class RedrawTable : int8_t { Layout, CutButtons, SettingsCut };

enum class Redraw : int8_t {
    Nothing,
    Dispatch,           // the view-tab switch for the tab shown (VSTab_Switch(0, 1, t, 0))
    ClearThenDispatch,  // Picture3 cleared, then the switch
    // The routine of the roof type's Design row alone (no switch steps), on the canvas as the
    // last switch left it: DrawSaltbox, DrawBayDiagram or DrawBayPlan, DrawDutchPlan, ...
    DesignRoutine,
    GambrelHeel,        // CalculateGambrelDimensions("Heel"), which draws the gambrel section
    // GambrelHeel, then the gambrel rezude of the tab shown drawn over the section
    // (roof::RedrawGambrelRezude: the lower on tab 1, the upper on tab 2).
    GambrelHeelAndRezude,
    RezudeDiagram,      // DrawRezude(Rezude1) on the canvas as it is
};

struct RedrawRow {
    RedrawTable table;
    int roofType;           // kAny for every other roof type code
    int tabMin, tabMax;     // the tabs the row serves
    Redraw redraw;
};

std::span<const RedrawRow> RedrawRows();

// The first row of the table for the roof type and the tab shown; every table ends with a
// row for any roof type, so there always is one.
const RedrawRow& FindRedrawRow(RedrawTable table, int roofType, int tab);

// ---- tab captions ---------------------------------------------------------------------------

struct TabCaptions {
    int roofType;
    int r1Kind;             // hip: 1 for a hip end of the main slope, 16 for one of its own
    const char* caption;    // one tab per bar-separated part
};

std::span<const TabCaptions> ViewTabCaptions();

// The captions for a roof type (and, for the hip, Rezude1's member type); null for a roof
// type without tabs of its own.
const char* ViewTabCaption(int roofType, int r1Kind);

} // namespace views
