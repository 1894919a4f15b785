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

namespace views {

namespace {

// Short names for the table.
constexpr int A = kAny;
constexpr int K = kKeep;
constexpr When Al = When::Always;
constexpr HipMenus NoMenus = HipMenus::None;
constexpr Recalc NoCalc = Recalc::None;
constexpr Focus NoFocus = Focus::None;
constexpr ViewRoutine kNotBuilt = nullptr;

// clang-format off
constexpr TabRow kTabRows[] = {
    // roof r1Kind tab when menus             r1Bef r2Bef spacing recalc                    view routine                                     rezudes         r1Aft focus                   slope
    // Common gable 0, valley 2, common shed 3.
    { 0, A, 0, Al, NoMenus,            K,  K, false, NoCalc,                   "DrawRezude",                 View<&DrawRezude>, Rezudes::R1,   K, Focus::SlopeWhenActive, 0},
    { 0, A, 1, Al, NoMenus,            K,  K, false, NoCalc,                   "DrawRezude",                 View<&DrawRezude>, Rezudes::R1,   K, NoFocus,                0},
    { 2, A, 0, Al, NoMenus,            K,  K, false, NoCalc,                   "DrawRezude",                 View<&DrawRezude>, Rezudes::R1,   K, Focus::SlopeWhenActive, 0},
    { 2, A, 1, Al, NoMenus,            K,  K, false, NoCalc,                   "DrawRezude",                 View<&DrawRezude>, Rezudes::R1,   K, NoFocus,                0},
    { 3, A, 0, Al, NoMenus,            K,  K, false, NoCalc,                   "DrawRezude",                 View<&DrawRezude>, Rezudes::R1,   K, Focus::SlopeWhenActive, 0},
    { 3, A, 1, Al, NoMenus,            K,  K, false, NoCalc,                   "DrawRezude",                 View<&DrawRezude>, Rezudes::R1,   K, NoFocus,                0},
    // Hip whose hip end has the main slope (Rezude1 type 1).
    { 1, 1, 0, Al, HipMenus::Regular,  K,  K, false, NoCalc,                   "DrawHipPlan",                View<&DrawHipPlan>, Rezudes::R1,   K, Focus::SlopeWhenActive, 0},
    { 1, 1, 1, Al, HipMenus::Regular,  0,  K, false, NoCalc,                   "DrawRezude",                 View<&DrawRezude>, Rezudes::R1,   1, NoFocus,                0},
    { 1, 1, 2, Al, HipMenus::Regular,  K,  K, false, NoCalc,                   "DrawRezude",                 View<&DrawRezude>, Rezudes::R1,   K, NoFocus,                0},
    { 1, 1, 3, Al, HipMenus::Regular,  K,  K, true,  NoCalc,                   "DrawHipLayout",              View<&DrawHipLayout>, Rezudes::R1,   K, NoFocus,                0},
    // Hip whose hip end has a slope of its own (Rezude1 type 16).
    { 1, 16, 0, Al, HipMenus::Bastard, K,  K, false, NoCalc,                   "DrawHipPlan",                View<&DrawHipPlan>, Rezudes::R1,   K, Focus::SlopeWhenActive, 2},
    { 1, 16, 1, Al, HipMenus::Bastard, 0,  K, false, NoCalc,                   "DrawBastardHipRezudes",      View<&DrawBastardHipRezudes>, Rezudes::R1,  16, NoFocus,                0},
    { 1, 16, 2, Al, HipMenus::Bastard, 17, K, false, NoCalc,                   "DrawBastardHipRezudes",      View<&DrawBastardHipRezudes>, Rezudes::R1,  16, NoFocus,                0},
    { 1, 16, 3, Al, HipMenus::Bastard, 16, K, false, NoCalc,                   "DrawBastardHipRezudes",      View<&DrawBastardHipRezudes>, Rezudes::R1,   K, NoFocus,                0},
    { 1, 16, 4, Al, HipMenus::Bastard, 16, K, true,  Recalc::OverhangRule,     "DrawHipLayout",              View<&DrawHipLayout>, Rezudes::R1,   K, NoFocus,                0},
    // Dual slope.
    { 4, A, 0, Al, NoMenus,            K,  K, false, NoCalc,                   "DrawSaltbox",                View<&DrawSaltbox>, Rezudes::R1R2, K, Focus::SlopeOfInputSet, 0},
    { 4, A, 1, Al, NoMenus,            K,  K, false, NoCalc,                   "DrawRezude",                 View<&DrawRezude>, Rezudes::R1,   K, NoFocus,                0},
    { 4, A, 2, Al, NoMenus,            K,  K, false, NoCalc,                   "DrawRezude",                 View<&DrawRezude>, Rezudes::R2,   K, NoFocus,                0},
    // Bay: the Design tab by m_BayDerivedField; the member tabs through the bay steps, which
    // set the member type only when the four bay dimensions are all entered.
    { 5, A, 0, When::BayNotDerived, NoMenus, K, K, false, NoCalc,              "DrawBayDiagram",             View<&DrawBayDiagram>, Rezudes::None, K, NoFocus,            0},
    { 5, A, 0, When::BayDerived, NoMenus, K,  K, false, NoCalc,                "DrawBayPlan",                View<&DrawBayPlan>, Rezudes::R1,   K, NoFocus,               0},
    { 5, A, 1, Al, NoMenus,            10, K, false, Recalc::BayMember,        "DrawBayRezude",              View<&DrawBayRezude>, Rezudes::R1,   K, NoFocus,                0},
    { 5, A, 2, Al, NoMenus,            11, K, false, Recalc::BayMember,        "DrawBayRezude",              View<&DrawBayRezude>, Rezudes::R1,   K, NoFocus,                0},
    { 5, A, 3, Al, NoMenus,            12, K, false, Recalc::BayMember,        "DrawBayRezude",              View<&DrawBayRezude>, Rezudes::R1,   K, NoFocus,                0},
    { 5, A, 4, Al, NoMenus,            13, K, false, Recalc::BayMember,        "DrawBayCenterLedger",        View<&DrawBayCenterLedger>, Rezudes::R1,   K, NoFocus,                0},
    // Dutch hip.
    { 8, A, 0, Al, NoMenus,            K,  K, false, NoCalc,                   "DrawDutchPlan",              View<&DrawDutchPlan>, Rezudes::R1R2, K, NoFocus,                0},
    { 8, A, 1, Al, NoMenus,            K,  K, false, NoCalc,                   "DrawRezude",                 View<&DrawRezude>, Rezudes::R1,   K, NoFocus,                0},
    { 8, A, 2, Al, NoMenus,            K, 10, false, NoCalc,                   "DrawBayRezude",              View<&DrawBayRezude>, Rezudes::R2,   K, NoFocus,                0},
    { 8, A, 3, Al, NoMenus,            K, 11, false, NoCalc,                   "DrawBayRezude",              View<&DrawBayRezude>, Rezudes::R2,   K, NoFocus,                0},
    { 8, A, 4, Al, NoMenus,            K, 13, false, NoCalc,                   "DrawBayCenterLedger",        View<&DrawBayCenterLedger>, Rezudes::R2,   K, NoFocus,                0},
    // Octagon.
    { 9, A, 0, Al, NoMenus,            9,  K, false, NoCalc,                   "DrawOctagonPlan",            View<&DrawOctagonPlan>, Rezudes::R1,   K, Focus::Slope,           0},
    { 9, A, 1, Al, NoMenus,            9,  K, false, Recalc::CalculateOctagon, "DrawOctagonRezude",          View<&DrawOctagonRezude>, Rezudes::R1,  18, NoFocus,         0},
    { 9, A, 2, Al, NoMenus,            18, K, true,  Recalc::CalculateOctagon, "DrawOctagonRezude",          View<&DrawOctagonRezude>, Rezudes::R1,   K, NoFocus,         0},
    { 9, A, 3, Al, NoMenus,            18, K, true,  Recalc::CalculateOctagon, "DrawOctagonLayout",          View<&DrawOctagonLayout>, Rezudes::R1,   K, NoFocus,                0},
    // Unequal span valley.
    {10, A, 0, Al, NoMenus,            K,  K, false, NoCalc,                   "DrawUnequalSpanValley",      View<&DrawUnequalSpanValley>, Rezudes::None, K, NoFocus,                0},
    {10, A, 1, Al, NoMenus,            K,  K, false, NoCalc,                   "DrawRezude",                 View<&DrawRezude>, Rezudes::R1,   K, NoFocus,                0},
    {10, A, 2, Al, NoMenus,            K,  K, false, NoCalc,                   "DrawRezude",                 View<&DrawRezude>, Rezudes::R2,   K, NoFocus,                0},
    // Blind valley: one routine for its four tabs (it reads the tab itself).
    {11, A, 0, Al, NoMenus,            K,  K, false, NoCalc,                   "DrawBlindValley",            View<&DrawBlindValley>, Rezudes::R1,   K, NoFocus,                0},
    {11, A, 1, Al, NoMenus,            K,  K, false, NoCalc,                   "DrawBlindValley",            View<&DrawBlindValley>, Rezudes::R1,   K, NoFocus,                0},
    {11, A, 2, Al, NoMenus,            K,  K, false, NoCalc,                   "DrawBlindValley",            View<&DrawBlindValley>, Rezudes::R1,   K, NoFocus,                0},
    {11, A, 3, Al, NoMenus,            K,  K, false, NoCalc,                   "DrawBlindValley",            View<&DrawBlindValley>, Rezudes::R1,   K, NoFocus,                0},
    // Gambrel: the Design tab recalculates, and the calculation draws the section.
    {13, A, 0, Al, NoMenus,            19, 20, false, Recalc::GambrelHeel,     "",                           kNotBuilt, Rezudes::None, K, Focus::FtSpan0,         0},
    {13, A, 1, Al, NoMenus,            K,  K, false, NoCalc,                   "DrawGambrelRezude",          View<&DrawGambrelRezude>, Rezudes::R1,   K, NoFocus,         0},
    {13, A, 2, Al, NoMenus,            K,  K, false, NoCalc,                   "DrawGambrelRezude",          View<&DrawGambrelRezude>, Rezudes::R2,   K, NoFocus,         0},
};

constexpr TabIs Any = TabIs::Any;
constexpr TabIs Design = TabIs::Design;

// Rezude1's rows follow its handler: first the roof types whose second-rezude step ends the
// handler, then the redraw by member kind.
constexpr CalculatedRow kRows[] = {
    // source            roof kinds   tab              routine                                    rezudes         overhang
    {Source::Rezude1,  4, A, A,   Any,             "",                      kNotBuilt, Rezudes::None, false}, // Rezude2's handler draws
    {Source::Rezude1,  8, A, A,   Design,          "DrawDutchPlan",         View<&DrawDutchPlan>, Rezudes::R1R2, false},
    {Source::Rezude1,  8, A, A,   Any,             "",                      kNotBuilt, Rezudes::None, false},
    {Source::Rezude1, 11, 0, 3,   TabIs::NotDesign, "DrawBlindValley",      View<&DrawBlindValley>, Rezudes::R1,   false},
    {Source::Rezude1, 11, 0, 3,   Any,             "",                      kNotBuilt, Rezudes::None, false}, // Design: nothing
    {Source::Rezude1,  1, 0, 3,   Design,          "DrawHipPlan",           View<&DrawHipPlan>, Rezudes::R1,   false},
    {Source::Rezude1,  A, 0, 3,   Any,             "DrawRezude",            View<&DrawRezude>, Rezudes::R1,   false},
    {Source::Rezude1,  A, 9, 9,   Any,             "DrawOctagonPlan",       View<&DrawOctagonPlan>, Rezudes::R1,   false},
    {Source::Rezude1,  A, 18, 18, Any,             "DrawOctagonPlan",       View<&DrawOctagonPlan>, Rezudes::R1,   false},
    {Source::Rezude1,  A, 10, 10, Design,          "DrawBayPlan",           View<&DrawBayPlan>, Rezudes::R1,   false},
    {Source::Rezude1,  A, 15, 15, Any,             "DrawUnequalSpanValley", View<&DrawUnequalSpanValley>, Rezudes::None, false},
    {Source::Rezude1,  A, 16, 16, Design,          "DrawHipPlan",           View<&DrawHipPlan>, Rezudes::R1,   false},
    {Source::Rezude1,  A, 19, 19, Any,             "",                      kNotBuilt, Rezudes::None, true},
    {Source::Rezude2,  4, A, A,   Any,             "DrawSaltbox",           View<&DrawSaltbox>, Rezudes::R1R2, false},
    {Source::Rezude2,  8, A, A,   Any,             "DrawDutchPlan",         View<&DrawDutchPlan>, Rezudes::R1R2, false},
    {Source::Rezude2, 10, A, A,   Any,             "DrawUnequalSpanValley", View<&DrawUnequalSpanValley>, Rezudes::None, false},
};

constexpr int kLast = 32767;               // the last tab there can be
constexpr RedrawTable L = RedrawTable::Layout;
constexpr RedrawTable C = RedrawTable::CutButtons;
constexpr RedrawTable S = RedrawTable::SettingsCut;
constexpr Redraw Dispatch = Redraw::Dispatch;
constexpr Redraw Clear = Redraw::ClearThenDispatch;
constexpr Redraw Routine = Redraw::DesignRoutine;
constexpr Redraw NoRedraw = Redraw::Nothing;

constexpr RedrawRow kRedrawRows[] = {
    // After a layout pass. The octagon's full-width tabs go through the switch as well, so
    // the layout box is refitted to its new size like every other roof type's.
    {L,  0, 0, 0, Dispatch}, {L,  0, 1, 4, Clear}, {L,  0, 5, kLast, NoRedraw},
    {L,  1, 0, 0, Dispatch}, {L,  1, 1, 4, Clear}, {L,  1, 5, kLast, NoRedraw},
    {L,  2, 0, 0, Dispatch}, {L,  2, 1, 4, Clear}, {L,  2, 5, kLast, NoRedraw},
    {L,  3, 0, 0, Dispatch}, {L,  3, 1, 4, Clear}, {L,  3, 5, kLast, NoRedraw},
    {L,  4, 0, 0, Routine},   {L,  4, 1, 2, Dispatch}, {L,  4, 3, kLast, NoRedraw},
    {L,  5, 0, 0, Routine},   {L,  5, 1, 4, Dispatch}, {L,  5, 5, kLast, NoRedraw},
    {L,  8, 0, 0, Routine},   {L,  8, 1, kLast, Dispatch},
    {L,  9, 0, 0, Routine},   {L,  9, 1, kLast, Dispatch},
    {L, 10, 0, 0, Routine},   {L, 10, 1, kLast, Dispatch},
    {L, 11, 0, kLast, Routine},
    {L, 13, 0, 0, Redraw::GambrelHeel}, {L, 13, 1, 2, Dispatch}, {L, 13, 3, kLast, NoRedraw},
    {L,  A, 0, kLast, Redraw::RezudeDiagram},
    // After a cut button of the toolbar.
    {C,  0, 0, 0, Dispatch}, {C,  0, 1, 2, Clear}, {C,  0, 3, kLast, NoRedraw},
    {C,  2, 0, 0, Dispatch}, {C,  2, 1, 2, Clear}, {C,  2, 3, kLast, NoRedraw},
    {C,  3, 0, 0, Dispatch}, {C,  3, 1, 2, Clear}, {C,  3, 3, kLast, NoRedraw},
    {C,  1, 0, 0, Dispatch}, {C,  1, 1, 3, Clear}, {C,  1, 4, kLast, NoRedraw},
    {C,  4, 0, 0, Routine},   {C,  4, 1, 2, Dispatch}, {C,  4, 3, kLast, NoRedraw},
    {C,  5, 0, 0, Routine},   {C,  5, 1, 4, Dispatch}, {C,  5, 5, kLast, NoRedraw},
    {C,  8, 0, 0, Routine},   {C,  8, 1, kLast, Dispatch},
    {C,  9, 1, 2, Dispatch}, {C,  9, 0, kLast, NoRedraw},
    {C, 10, 0, kLast, Dispatch},
    {C, 11, 0, kLast, NoRedraw},
    {C, 13, 0, 0, Redraw::GambrelHeel}, {C, 13, 1, 2, Clear}, {C, 13, 3, kLast, NoRedraw},
    {C,  A, 0, kLast, Redraw::RezudeDiagram},
    // After a cut command of the Settings menu. Every view that shows the rezude tails is drawn
    // again with the new cut: the hip's rezude tabs too, the unequal span valley's tabs through
    // the switch (not a rezude diagram over its sketch), the gambrel's rezude tabs after its
    // calculation drew the section. Plans and layouts show no tail cut.
    {S,  0, 0, 0, Dispatch}, {S,  0, 1, 1, Clear}, {S,  0, 2, kLast, NoRedraw},
    {S,  1, 0, 0, Dispatch}, {S,  1, 1, 3, Clear}, {S,  1, 4, kLast, NoRedraw},
    {S,  2, 0, 0, Dispatch}, {S,  2, 1, 1, Clear}, {S,  2, 2, kLast, NoRedraw},
    {S,  3, 0, 0, Dispatch}, {S,  3, 1, 1, Clear}, {S,  3, 2, kLast, NoRedraw},
    {S,  4, 0, 0, Routine},   {S,  4, 1, 2, Dispatch}, {S,  4, 3, kLast, NoRedraw},
    {S,  5, 0, 0, Routine},   {S,  5, 1, 4, Dispatch}, {S,  5, 5, kLast, NoRedraw},
    {S,  8, 0, 0, Routine},   {S,  8, 1, kLast, Dispatch},
    {S,  9, 1, 2, Dispatch}, {S,  9, 0, kLast, NoRedraw},
    {S, 10, 0, kLast, Dispatch},
    {S, 11, 0, kLast, NoRedraw},
    {S, 13, 0, kLast, Redraw::GambrelHeelAndRezude},
    {S,  A, 0, kLast, Redraw::RezudeDiagram},
};

constexpr TabCaptions kCaptions[] = {
    { 0, A,  "Design|Rezude"},
    { 1, 1,  "Design|Common|Hip Rezude|Layout"},
    { 1, 16, "Design|Common|Hip End Common|Hip Rezude|Layout"},
    {12, A,  "Design|Common|Hip End Common|Hip Rezude|Layout"},
    { 2, A,  "Design|Valley Rezude"},
    { 3, A,  "Design|Shed Rezude"},
    { 4, A,  "Design|Front Rezude|Rear Rezude"},
    { 5, A,  "Design|Bay Common|Bay Hip|Bay Ledger|Center Ledger"},
    { 8, A,  "Design|Common|Dutch Common|Dutch Hip|Center Ledger"},
    { 9, A,  "Design|Octagon Hip|Longest Jack|Octagon Layout"},
    {10, A,  "Design|Short Valley|Long Valley"},
    {11, A,  "Design|Jack Rezude|Valley Plate|Ridge"},
    {13, A,  "Design|Gambrel Bottom|Gambrel Top"},
};
// clang-format on

bool Matches(int wanted, int value)
{
    return wanted == kAny || wanted == value;
}

bool WhenHolds(When when, int bayDerivedField)
{
    switch (when) {
    case When::BayNotDerived: return bayDerivedField == 0;
    case When::BayDerived: return bayDerivedField != 0;
    case When::Always: break;
    }
    return true;
}

bool TabHolds(TabIs rule, int tab)
{
    switch (rule) {
    case TabIs::Design: return tab == 0;
    case TabIs::NotDesign: return tab != 0;
    case TabIs::Any: break;
    }
    return true;
}

} // namespace

std::span<const TabRow> TabSwitchRows()
{
    return kTabRows;
}

const TabRow* FindTabRow(int roofType, int r1Kind, int tab, int bayDerivedField)
{
    for (const TabRow& row : kTabRows) {
        if (row.roofType == roofType && Matches(row.r1Kind, r1Kind) && row.tab == tab &&
            WhenHolds(row.when, bayDerivedField))
            return &row;
    }
    return nullptr;
}

std::span<const CalculatedRow> CalculatedRows()
{
    return kRows;
}

const CalculatedRow* FindCalculatedRow(Source source, int roofType, int r1Kind, int tab)
{
    for (const CalculatedRow& row : kRows) {
        const bool kind = row.kindMin == kAny || (r1Kind >= row.kindMin && r1Kind <= row.kindMax);
        if (row.source == source && Matches(row.roofType, roofType) && kind && TabHolds(row.tab, tab))
            return &row;
    }
    return nullptr;
}

ViewRoutine RoutineNamed(std::string_view name)
{
    for (const TabRow& row : kTabRows)
        if (row.routine && name == row.name)
            return row.routine;
    for (const CalculatedRow& row : kRows)
        if (row.routine && name == row.name)
            return row.routine;
    return nullptr;
}

std::span<const RedrawRow> RedrawRows()
{
    return kRedrawRows;
}

const RedrawRow& FindRedrawRow(RedrawTable table, int roofType, int tab)
{
    for (const RedrawRow& row : kRedrawRows)
        if (row.table == table && Matches(row.roofType, roofType) && tab >= row.tabMin && tab <= row.tabMax)
            return row;
    // A tab below 0 matches no row: nothing is redrawn for it.
    static constexpr RedrawRow kNone{RedrawTable::Layout, kAny, 0, 0, Redraw::Nothing};
    return kNone;
}

std::span<const TabCaptions> ViewTabCaptions()
{
    return kCaptions;
}

const char* ViewTabCaption(int roofType, int r1Kind)
{
    for (const TabCaptions& row : kCaptions)
        if (row.roofType == roofType && Matches(row.r1Kind, r1Kind))
            return row.caption;
    return nullptr;
}

} // namespace views
