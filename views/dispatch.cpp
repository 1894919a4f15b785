/*
 * Picks the routine that draws the current view by scanning constant tables and handing back a
 * row; the lookups draw nothing and keep no changing state. A tab change is answered by FindTabRow
 * and a finished calculation by FindCalculatedRow, and the caller still has to carry out the row's
 * other columns, such as the kinds to set, the recalculation and the focus. FindRedrawRow answers
 * a resize or a new cut with an action instead of a routine, and its Dispatch actions lead back to
 * the tab rows. Each lookup takes the first match, so where rows overlap their order is part of
 * the logic.
 */
#include "views/dispatch.h"

#include "common/kinds.h"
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

using common::RezudeKind;
using common::RoofType;

namespace {

// Short names for the table.
constexpr int A = kAny;
// Same value as A (-1) but the opposite role: A in a matching column accepts any value, K in a
// type column leaves the rezude's type alone. The compiler cannot tell them apart, so a row with
// its columns shifted by one may still build.
constexpr int K = kKeep;
constexpr When Al = When::Always;
// The menus column is set for the hip rows only, on every one of their tabs, so changing between
// the hip's tabs cannot leave the menu in the other kind's state.
constexpr HipMenus NoMenus = HipMenus::None;
constexpr Recalc NoCalc = Recalc::None;
constexpr Focus NoFocus = Focus::None;
// A row with this value still counts as a match. The gambrel's Design row has no routine but asks
// for Recalc::GambrelHeel, so a caller that drops the row on seeing null would lose the
// recalculation, and the section drawn by it.
constexpr ViewRoutine kNotBuilt = nullptr;

// clang-format off
constexpr TabRow kTabRows[] = {
    // roof r1Kind tab when menus             r1Bef r2Bef spacing recalc                    view routine                                     rezudes         r1Aft focus                   slope
    // Common gable, valley, common shed.
    {Stored(RoofType::CommonGable), A, 0, Al, NoMenus, K, K, false, NoCalc, "DrawRezude", View<&DrawRezude>, Rezudes::R1, K, Focus::SlopeWhenActive, 0},
    {Stored(RoofType::CommonGable), A, 1, Al, NoMenus, K, K, false, NoCalc, "DrawRezude", View<&DrawRezude>, Rezudes::R1, K, NoFocus, 0},
    {Stored(RoofType::Valley), A, 0, Al, NoMenus, K, K, false, NoCalc, "DrawRezude", View<&DrawRezude>, Rezudes::R1, K, Focus::SlopeWhenActive, 0},
    {Stored(RoofType::Valley), A, 1, Al, NoMenus, K, K, false, NoCalc, "DrawRezude", View<&DrawRezude>, Rezudes::R1, K, NoFocus, 0},
    {Stored(RoofType::CommonShed), A, 0, Al, NoMenus, K, K, false, NoCalc, "DrawRezude", View<&DrawRezude>, Rezudes::R1, K, Focus::SlopeWhenActive, 0},
    {Stored(RoofType::CommonShed), A, 1, Al, NoMenus, K, K, false, NoCalc, "DrawRezude", View<&DrawRezude>, Rezudes::R1, K, NoFocus, 0},
    // Hip whose hip end has the main slope (Rezude1 a hip).
    {Stored(RoofType::Hip), Stored(RezudeKind::Hip), 0, Al, HipMenus::Regular, K, K, false, NoCalc, "DrawHipPlan", View<&DrawHipPlan>, Rezudes::R1, K, Focus::SlopeWhenActive, 0},
    {Stored(RoofType::Hip), Stored(RezudeKind::Hip), 1, Al, HipMenus::Regular, Stored(RezudeKind::Common), K, false, NoCalc, "DrawRezude", View<&DrawRezude>, Rezudes::R1, Stored(RezudeKind::Hip), NoFocus, 0},
    {Stored(RoofType::Hip), Stored(RezudeKind::Hip), 2, Al, HipMenus::Regular, K, K, false, NoCalc, "DrawRezude", View<&DrawRezude>, Rezudes::R1, K, NoFocus, 0},
    {Stored(RoofType::Hip), Stored(RezudeKind::Hip), 3, Al, HipMenus::Regular, K, K, true, NoCalc, "DrawHipLayout", View<&DrawHipLayout>, Rezudes::R1, K, NoFocus, 0},
    // Hip whose hip end has a slope of its own (Rezude1 a bastard hip).
    {Stored(RoofType::Hip), Stored(RezudeKind::BastardHip), 0, Al, HipMenus::Bastard, K, K, false, NoCalc, "DrawHipPlan", View<&DrawHipPlan>, Rezudes::R1, K, Focus::SlopeWhenActive, 2},
    {Stored(RoofType::Hip), Stored(RezudeKind::BastardHip), 1, Al, HipMenus::Bastard, Stored(RezudeKind::Common), K, false, NoCalc, "DrawBastardHipRezudes", View<&DrawBastardHipRezudes>, Rezudes::R1, Stored(RezudeKind::BastardHip), NoFocus, 0},
    {Stored(RoofType::Hip), Stored(RezudeKind::BastardHip), 2, Al, HipMenus::Bastard, Stored(RezudeKind::HipEndCommon), K, false, NoCalc, "DrawBastardHipRezudes", View<&DrawBastardHipRezudes>, Rezudes::R1, Stored(RezudeKind::BastardHip), NoFocus, 0},
    {Stored(RoofType::Hip), Stored(RezudeKind::BastardHip), 3, Al, HipMenus::Bastard, Stored(RezudeKind::BastardHip), K, false, NoCalc, "DrawBastardHipRezudes", View<&DrawBastardHipRezudes>, Rezudes::R1, K, NoFocus, 0},
    {Stored(RoofType::Hip), Stored(RezudeKind::BastardHip), 4, Al, HipMenus::Bastard, Stored(RezudeKind::BastardHip), K, true, Recalc::OverhangRule, "DrawHipLayout", View<&DrawHipLayout>, Rezudes::R1, K, NoFocus, 0},
    // Dual slope.
    {Stored(RoofType::DualSlope), A, 0, Al, NoMenus, K, K, false, NoCalc, "DrawSaltbox", View<&DrawSaltbox>, Rezudes::R1R2, K, Focus::SlopeOfInputSet, 0},
    {Stored(RoofType::DualSlope), A, 1, Al, NoMenus, K, K, false, NoCalc, "DrawRezude", View<&DrawRezude>, Rezudes::R1, K, NoFocus, 0},
    {Stored(RoofType::DualSlope), A, 2, Al, NoMenus, K, K, false, NoCalc, "DrawRezude", View<&DrawRezude>, Rezudes::R2, K, NoFocus, 0},
    // Bay: the Design tab by m_BayDerivedField; the member tabs through the bay steps, which
    // set the member type only when the four bay dimensions are all entered. The plan goes
    // through them too, as the common: a member tab leaves its own member in the rezude,
    // whose calculations (a slope typed on the Design tab) would redraw no plan.
    {Stored(RoofType::Bay), A, 0, When::BayNotDerived, NoMenus, K, K, false, NoCalc, "DrawBayDiagram", View<&DrawBayDiagram>, Rezudes::None, K, NoFocus, 0},
    {Stored(RoofType::Bay), A, 0, When::BayDerived, NoMenus, Stored(RezudeKind::BayCommon), K, false, Recalc::BayMember, "DrawBayPlan", View<&DrawBayPlan>, Rezudes::R1, K, NoFocus, 0},
    {Stored(RoofType::Bay), A, 1, Al, NoMenus, Stored(RezudeKind::BayCommon), K, false, Recalc::BayMember, "DrawBayRezude", View<&DrawBayRezude>, Rezudes::R1, K, NoFocus, 0},
    {Stored(RoofType::Bay), A, 2, Al, NoMenus, Stored(RezudeKind::BayHip), K, false, Recalc::BayMember, "DrawBayRezude", View<&DrawBayRezude>, Rezudes::R1, K, NoFocus, 0},
    {Stored(RoofType::Bay), A, 3, Al, NoMenus, Stored(RezudeKind::BayLedger), K, false, Recalc::BayMember, "DrawBayRezude", View<&DrawBayRezude>, Rezudes::R1, K, NoFocus, 0},
    {Stored(RoofType::Bay), A, 4, Al, NoMenus, Stored(RezudeKind::CentreLedger), K, false, Recalc::BayMember, "DrawBayCenterLedger", View<&DrawBayCenterLedger>, Rezudes::R1, K, NoFocus, 0},
    // Dutch hip: its member tabs work the dutch rezude out as the member they show, whose
    // slope texts the last calculation, of whatever member, did not build.
    {Stored(RoofType::DutchHip), A, 0, Al, NoMenus, K, K, false, NoCalc, "DrawDutchPlan", View<&DrawDutchPlan>, Rezudes::R1R2, K, NoFocus, 0},
    {Stored(RoofType::DutchHip), A, 1, Al, NoMenus, K, K, false, NoCalc, "DrawRezude", View<&DrawRezude>, Rezudes::R1, K, NoFocus, 0},
    {Stored(RoofType::DutchHip), A, 2, Al, NoMenus, K, Stored(RezudeKind::BayCommon), false, Recalc::BayMember, "DrawBayRezude", View<&DrawBayRezude>, Rezudes::R2, K, NoFocus, 0},
    {Stored(RoofType::DutchHip), A, 3, Al, NoMenus, K, Stored(RezudeKind::BayHip), false, Recalc::BayMember, "DrawBayRezude", View<&DrawBayRezude>, Rezudes::R2, K, NoFocus, 0},
    {Stored(RoofType::DutchHip), A, 4, Al, NoMenus, K, Stored(RezudeKind::CentreLedger), false, Recalc::BayMember, "DrawBayCenterLedger", View<&DrawBayCenterLedger>, Rezudes::R2, K, NoFocus, 0},
    // Octagon.
    {Stored(RoofType::Octagon), A, 0, Al, NoMenus, Stored(RezudeKind::OctagonHip), K, false, NoCalc, "DrawOctagonPlan", View<&DrawOctagonPlan>, Rezudes::R1, K, Focus::Slope, 0},
    {Stored(RoofType::Octagon), A, 1, Al, NoMenus, Stored(RezudeKind::OctagonHip), K, false, Recalc::CalculateOctagon, "DrawOctagonRezude", View<&DrawOctagonRezude>, Rezudes::R1, Stored(RezudeKind::OctagonLongestJack), NoFocus, 0},
    {Stored(RoofType::Octagon), A, 2, Al, NoMenus, Stored(RezudeKind::OctagonLongestJack), K, true, Recalc::CalculateOctagon, "DrawOctagonRezude", View<&DrawOctagonRezude>, Rezudes::R1, K, NoFocus, 0},
    {Stored(RoofType::Octagon), A, 3, Al, NoMenus, Stored(RezudeKind::OctagonLongestJack), K, true, Recalc::CalculateOctagon, "DrawOctagonLayout", View<&DrawOctagonLayout>, Rezudes::R1, K, NoFocus, 0},
    // Unequal span valley.
    {Stored(RoofType::UnequalSpanValley), A, 0, Al, NoMenus, K, K, false, NoCalc, "DrawUnequalSpanValley", View<&DrawUnequalSpanValley>, Rezudes::None, K, NoFocus, 0},
    {Stored(RoofType::UnequalSpanValley), A, 1, Al, NoMenus, K, K, false, NoCalc, "DrawRezude", View<&DrawRezude>, Rezudes::R1, K, NoFocus, 0},
    {Stored(RoofType::UnequalSpanValley), A, 2, Al, NoMenus, K, K, false, NoCalc, "DrawRezude", View<&DrawRezude>, Rezudes::R2, K, NoFocus, 0},
    // Blind valley: one routine for its four tabs (it reads the tab itself).
    {Stored(RoofType::BlindValley), A, 0, Al, NoMenus, K, K, false, NoCalc, "DrawBlindValley", View<&DrawBlindValley>, Rezudes::R1, K, NoFocus, 0},
    {Stored(RoofType::BlindValley), A, 1, Al, NoMenus, K, K, false, NoCalc, "DrawBlindValley", View<&DrawBlindValley>, Rezudes::R1, K, NoFocus, 0},
    {Stored(RoofType::BlindValley), A, 2, Al, NoMenus, K, K, false, NoCalc, "DrawBlindValley", View<&DrawBlindValley>, Rezudes::R1, K, NoFocus, 0},
    {Stored(RoofType::BlindValley), A, 3, Al, NoMenus, K, K, false, NoCalc, "DrawBlindValley", View<&DrawBlindValley>, Rezudes::R1, K, NoFocus, 0},
    // Gambrel: the Design tab recalculates, and the calculation draws the section.
    {Stored(RoofType::Gambrel), A, 0, Al, NoMenus, Stored(RezudeKind::GambrelBottom), Stored(RezudeKind::GambrelTop), false, Recalc::GambrelHeel, "", kNotBuilt, Rezudes::None, K, Focus::FtSpan0, 0},
    {Stored(RoofType::Gambrel), A, 1, Al, NoMenus, K, K, false, NoCalc, "DrawGambrelRezude", View<&DrawGambrelRezude>, Rezudes::R1, K, NoFocus, 0},
    {Stored(RoofType::Gambrel), A, 2, Al, NoMenus, K, K, false, NoCalc, "DrawGambrelRezude", View<&DrawGambrelRezude>, Rezudes::R2, K, NoFocus, 0},
};

// Any belongs in the tab column of the calculated rows, where A cannot stand: TabIs is a scoped
// enum and does not convert from int, so mixing the two up fails to compile.
constexpr TabIs Any = TabIs::Any;
constexpr TabIs Design = TabIs::Design;

// Rezude1's rows follow its handler: first the roof types whose second-rezude step ends the
// handler, then the redraw by member kind.
constexpr CalculatedRow kRows[] = {
    // source            roof kinds   tab              routine                                    rezudes         overhang
    {Source::Rezude1, Stored(RoofType::DualSlope),         A,                                      A,                                      Any,              "",                      kNotBuilt,                    Rezudes::None, false}, // Rezude2's handler draws
    {Source::Rezude1, Stored(RoofType::DutchHip),          A,                                      A,                                      Design,           "DrawDutchPlan",         View<&DrawDutchPlan>,         Rezudes::R1R2, false},
    {Source::Rezude1, Stored(RoofType::DutchHip),          A,                                      A,                                      Any,              "",                      kNotBuilt,                    Rezudes::None, false},
    {Source::Rezude1, Stored(RoofType::BlindValley),       Stored(RezudeKind::Common),             Stored(RezudeKind::Shed),               TabIs::NotDesign, "DrawBlindValley",       View<&DrawBlindValley>,       Rezudes::R1,   false},
    {Source::Rezude1, Stored(RoofType::BlindValley),       Stored(RezudeKind::Common),             Stored(RezudeKind::Shed),               Any,              "",                      kNotBuilt,                    Rezudes::None, false}, // Design: nothing
    {Source::Rezude1, Stored(RoofType::Hip),               Stored(RezudeKind::Common),             Stored(RezudeKind::Shed),               Design,           "DrawHipPlan",           View<&DrawHipPlan>,           Rezudes::R1,   false},
    {Source::Rezude1, A,                                   Stored(RezudeKind::Common),             Stored(RezudeKind::Shed),               Any,              "DrawRezude",            View<&DrawRezude>,            Rezudes::R1,   false},
    {Source::Rezude1, A,                                   Stored(RezudeKind::OctagonHip),         Stored(RezudeKind::OctagonHip),         Any,              "DrawOctagonPlan",       View<&DrawOctagonPlan>,       Rezudes::R1,   false},
    {Source::Rezude1, A,                                   Stored(RezudeKind::OctagonLongestJack), Stored(RezudeKind::OctagonLongestJack), Any,              "DrawOctagonPlan",       View<&DrawOctagonPlan>,       Rezudes::R1,   false},
    {Source::Rezude1, A,                                   Stored(RezudeKind::BayCommon),          Stored(RezudeKind::BayCommon),          Design,           "DrawBayPlan",           View<&DrawBayPlan>,           Rezudes::R1,   false},
    {Source::Rezude1, A,                                   Stored(RezudeKind::ShortValley),        Stored(RezudeKind::ShortValley),        Any,              "DrawUnequalSpanValley", View<&DrawUnequalSpanValley>, Rezudes::None, false},
    {Source::Rezude1, A,                                   Stored(RezudeKind::BastardHip),         Stored(RezudeKind::BastardHip),         Design,           "DrawHipPlan",           View<&DrawHipPlan>,           Rezudes::R1,   false},
    {Source::Rezude1, A,                                   Stored(RezudeKind::GambrelBottom),      Stored(RezudeKind::GambrelBottom),      Any,              "",                      kNotBuilt,                    Rezudes::None, true},
    {Source::Rezude2, Stored(RoofType::DualSlope),         A,                                      A,                                      Any,              "DrawSaltbox",           View<&DrawSaltbox>,           Rezudes::R1R2, false},
    {Source::Rezude2, Stored(RoofType::DutchHip),          A,                                      A,                                      Any,              "DrawDutchPlan",         View<&DrawDutchPlan>,         Rezudes::R1R2, false},
    {Source::Rezude2, Stored(RoofType::UnequalSpanValley), A,                                      A,                                      Any,              "DrawUnequalSpanValley", View<&DrawUnequalSpanValley>, Rezudes::None, false},
};

// Closes the open-ended tab ranges. The tab bounds have no wildcard: kAny as tabMax would be -1,
// and a range from 0 to -1 matches no tab.
constexpr int kLast = 32767;               // the last tab there can be
// The three redraw tables share one array and only this first column separates them. A row placed
// in another table's block still belongs to the table its letter names.
constexpr RedrawTable L = RedrawTable::Layout;
constexpr RedrawTable C = RedrawTable::CutButtons;
constexpr RedrawTable S = RedrawTable::SettingsCut;
constexpr Redraw Dispatch = Redraw::Dispatch;
constexpr Redraw Clear = Redraw::ClearThenDispatch;
// Avoids the side effects of the switch. Through Dispatch, the octagon's Design row would also set
// Rezude1 to OctagonHip and move the focus to the slope entry at each resize. The blind valley can
// use it on all its tabs because its tab rows share one routine, which reads the tab itself.
constexpr Redraw Routine = Redraw::DesignRoutine;
// An explicit answer, not a gap. Without such a row the lookup would run on to the table's closing
// row for any roof type and ask for a rezude diagram.
constexpr Redraw NoRedraw = Redraw::Nothing;

// For each roof type named in a table, its rows together must cover tabs 0 to kLast, because an
// uncovered tab falls through to the closing A row and gets RezudeDiagram. That A row must stay
// last in its table, or it would hide the rows behind it. Ranges may overlap when the narrower one
// comes first: after a cut button the octagon lists tabs 1 to 2 as Dispatch, then 0 to kLast as
// NoRedraw, so tabs 0 and 3 end up with no redraw.
constexpr RedrawRow kRedrawRows[] = {
    // After a layout pass. The octagon's full-width tabs go through the switch as well, so
    // the layout box is refitted to its new size like every other roof type's.
    {L, Stored(RoofType::CommonGable), 0, 0, Dispatch}, {L, Stored(RoofType::CommonGable), 1, 4, Clear}, {L, Stored(RoofType::CommonGable), 5, kLast, NoRedraw},
    {L, Stored(RoofType::Hip), 0, 0, Dispatch}, {L, Stored(RoofType::Hip), 1, 4, Clear}, {L, Stored(RoofType::Hip), 5, kLast, NoRedraw},
    {L, Stored(RoofType::Valley), 0, 0, Dispatch}, {L, Stored(RoofType::Valley), 1, 4, Clear}, {L, Stored(RoofType::Valley), 5, kLast, NoRedraw},
    {L, Stored(RoofType::CommonShed), 0, 0, Dispatch}, {L, Stored(RoofType::CommonShed), 1, 4, Clear}, {L, Stored(RoofType::CommonShed), 5, kLast, NoRedraw},
    {L, Stored(RoofType::DualSlope), 0, 0, Routine}, {L, Stored(RoofType::DualSlope), 1, 2, Dispatch}, {L, Stored(RoofType::DualSlope), 3, kLast, NoRedraw},
    {L, Stored(RoofType::Bay), 0, 0, Routine}, {L, Stored(RoofType::Bay), 1, 4, Dispatch}, {L, Stored(RoofType::Bay), 5, kLast, NoRedraw},
    {L, Stored(RoofType::DutchHip), 0, 0, Routine}, {L, Stored(RoofType::DutchHip), 1, kLast, Dispatch},
    {L, Stored(RoofType::Octagon), 0, 0, Routine}, {L, Stored(RoofType::Octagon), 1, kLast, Dispatch},
    {L, Stored(RoofType::UnequalSpanValley), 0, 0, Routine}, {L, Stored(RoofType::UnequalSpanValley), 1, kLast, Dispatch},
    {L, Stored(RoofType::BlindValley), 0, kLast, Routine},
    {L, Stored(RoofType::Gambrel), 0, 0, Redraw::GambrelHeel}, {L, Stored(RoofType::Gambrel), 1, 2, Dispatch}, {L, Stored(RoofType::Gambrel), 3, kLast, NoRedraw},
    {L, A, 0, kLast, Redraw::RezudeDiagram},
    // After a cut button of the toolbar.
    {C, Stored(RoofType::CommonGable), 0, 0, Dispatch}, {C, Stored(RoofType::CommonGable), 1, 2, Clear}, {C, Stored(RoofType::CommonGable), 3, kLast, NoRedraw},
    {C, Stored(RoofType::Valley), 0, 0, Dispatch}, {C, Stored(RoofType::Valley), 1, 2, Clear}, {C, Stored(RoofType::Valley), 3, kLast, NoRedraw},
    {C, Stored(RoofType::CommonShed), 0, 0, Dispatch}, {C, Stored(RoofType::CommonShed), 1, 2, Clear}, {C, Stored(RoofType::CommonShed), 3, kLast, NoRedraw},
    {C, Stored(RoofType::Hip), 0, 0, Dispatch}, {C, Stored(RoofType::Hip), 1, 3, Clear}, {C, Stored(RoofType::Hip), 4, kLast, NoRedraw},
    {C, Stored(RoofType::DualSlope), 0, 0, Routine}, {C, Stored(RoofType::DualSlope), 1, 2, Dispatch}, {C, Stored(RoofType::DualSlope), 3, kLast, NoRedraw},
    {C, Stored(RoofType::Bay), 0, 0, Routine}, {C, Stored(RoofType::Bay), 1, 4, Dispatch}, {C, Stored(RoofType::Bay), 5, kLast, NoRedraw},
    {C, Stored(RoofType::DutchHip), 0, 0, Routine}, {C, Stored(RoofType::DutchHip), 1, kLast, Dispatch},
    {C, Stored(RoofType::Octagon), 1, 2, Dispatch}, {C, Stored(RoofType::Octagon), 0, kLast, NoRedraw},
    {C, Stored(RoofType::UnequalSpanValley), 0, kLast, Dispatch},
    {C, Stored(RoofType::BlindValley), 0, kLast, NoRedraw},
    {C, Stored(RoofType::Gambrel), 0, 0, Redraw::GambrelHeel}, {C, Stored(RoofType::Gambrel), 1, 2, Clear}, {C, Stored(RoofType::Gambrel), 3, kLast, NoRedraw},
    {C, A, 0, kLast, Redraw::RezudeDiagram},
    // After a cut command of the Settings menu. Every view that shows the rezude tails is drawn
    // again with the new cut: the hip's rezude tabs too, the unequal span valley's tabs through
    // the switch (not a rezude diagram over its sketch), the gambrel's rezude tabs after its
    // calculation drew the section. Plans and layouts show no tail cut.
    {S, Stored(RoofType::CommonGable), 0, 0, Dispatch}, {S, Stored(RoofType::CommonGable), 1, 1, Clear}, {S, Stored(RoofType::CommonGable), 2, kLast, NoRedraw},
    {S, Stored(RoofType::Hip), 0, 0, Dispatch}, {S, Stored(RoofType::Hip), 1, 3, Clear}, {S, Stored(RoofType::Hip), 4, kLast, NoRedraw},
    {S, Stored(RoofType::Valley), 0, 0, Dispatch}, {S, Stored(RoofType::Valley), 1, 1, Clear}, {S, Stored(RoofType::Valley), 2, kLast, NoRedraw},
    {S, Stored(RoofType::CommonShed), 0, 0, Dispatch}, {S, Stored(RoofType::CommonShed), 1, 1, Clear}, {S, Stored(RoofType::CommonShed), 2, kLast, NoRedraw},
    {S, Stored(RoofType::DualSlope), 0, 0, Routine}, {S, Stored(RoofType::DualSlope), 1, 2, Dispatch}, {S, Stored(RoofType::DualSlope), 3, kLast, NoRedraw},
    {S, Stored(RoofType::Bay), 0, 0, Routine}, {S, Stored(RoofType::Bay), 1, 4, Dispatch}, {S, Stored(RoofType::Bay), 5, kLast, NoRedraw},
    {S, Stored(RoofType::DutchHip), 0, 0, Routine}, {S, Stored(RoofType::DutchHip), 1, kLast, Dispatch},
    {S, Stored(RoofType::Octagon), 1, 2, Dispatch}, {S, Stored(RoofType::Octagon), 0, kLast, NoRedraw},
    {S, Stored(RoofType::UnequalSpanValley), 0, kLast, Dispatch},
    {S, Stored(RoofType::BlindValley), 0, kLast, NoRedraw},
    {S, Stored(RoofType::Gambrel), 0, kLast, Redraw::GambrelHeelAndRezude},
    {S, A, 0, kLast, Redraw::RezudeDiagram},
};

// The position of a part is its tab number, counted from 0, so the parts must stay in step with
// kTabRows. For a bastard hip, "Layout" is the fifth part and tab 4, the tab whose row calls
// DrawHipLayout; with a regular hip it is the fourth part and tab 3. Captions alone do not make a
// tab draw: RoofType::BastardHip has captions here but no tab row.
constexpr TabCaptions kCaptions[] = {
    {Stored(RoofType::CommonGable),       A,                              "Design|Rezude"},
    {Stored(RoofType::Hip),               Stored(RezudeKind::Hip),        "Design|Common|Hip Rezude|Layout"},
    {Stored(RoofType::Hip),               Stored(RezudeKind::BastardHip), "Design|Common|Hip End Common|Hip Rezude|Layout"},
    {Stored(RoofType::BastardHip),        A,                              "Design|Common|Hip End Common|Hip Rezude|Layout"},
    {Stored(RoofType::Valley),            A,                              "Design|Valley Rezude"},
    {Stored(RoofType::CommonShed),        A,                              "Design|Shed Rezude"},
    {Stored(RoofType::DualSlope),         A,                              "Design|Front Rezude|Rear Rezude"},
    {Stored(RoofType::Bay),               A,                              "Design|Bay Common|Bay Hip|Bay Ledger|Center Ledger"},
    {Stored(RoofType::DutchHip),          A,                              "Design|Common|Dutch Common|Dutch Hip|Center Ledger"},
    {Stored(RoofType::Octagon),           A,                              "Design|Octagon Hip|Longest Jack|Octagon Layout"},
    {Stored(RoofType::UnequalSpanValley), A,                              "Design|Short Valley|Long Valley"},
    {Stored(RoofType::BlindValley),       A,                              "Design|Jack Rezude|Valley Plate|Ridge"},
    {Stored(RoofType::Gambrel),           A,                              "Design|Gambrel Bottom|Gambrel Top"},
};
// clang-format on

bool Matches(int wanted, int value)
{
    // The wildcard works on the row's side only. A value of -1 passed in by a caller is not "any";
    // it matches just the rows that hold kAny.
    return wanted == kAny || wanted == value;
}

// Splits the two rows that the bay roof has for tab 0. Any nonzero field counts as derived, so 0
// selects the key diagram and 3, say, selects the plan.
bool WhenHolds(When when, int bayDerivedField)
{
    // The cases name every enumerator and there is no default, so a compiler that checks enum
    // switches can point out a When value added later. Until it has a case of its own, such a
    // value would hold always.
    switch (when) {
    case When::BayNotDerived: return bayDerivedField == 0;
    case When::BayDerived: return bayDerivedField != 0;
    case When::Always: break;
    }
    return true;
}

// Tab 0 is the Design tab in all the tables, so NotDesign means any other number, including tabs
// that the roof type does not have.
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

// The span looks into a constant array that lives as long as the program, so it can be kept and
// its row pointers stay valid. Roof type and tab are not a unique key in it: the hip has rows for
// two kinds and the bay two rows for tab 0.
std::span<const TabRow> TabSwitchRows()
{
    return kTabRows;
}

// The kind passed in must be the one Rezude1 has between switches. Some hip rows turn Rezude1 into
// a common for the drawing, and r1TypeAfter then puts the hip kind back; if it stayed a common,
// the next lookup for the hip would find no row and the view would no longer be drawn.
const TabRow* FindTabRow(int roofType, int r1Kind, int tab, int bayDerivedField)
{
    // No two of these rows can match the same arguments, so here the order does not decide the
    // result, unlike in kRows. A new row that overlaps an old one would change that.
    for (const TabRow& row : kTabRows) {
        // Roof type and tab are compared exactly and only r1Kind goes through Matches. A bay on
        // tab 0 with field 0 fails no test on its first row and gets DrawBayDiagram; with a
        // nonzero field it passes on to the next row, DrawBayPlan.
        if (row.roofType == roofType && Matches(row.r1Kind, r1Kind) && row.tab == tab &&
            WhenHolds(row.when, bayDerivedField))
            return &row;
    }
    // Null means there is no row at all, which differs from a row without a routine: here there is
    // no type to set, no recalculation to run and no focus to move.
    return nullptr;
}

// Anyone walking this span must stop at the first match, as FindCalculatedRow does, because later
// rows are broader and often match too.
std::span<const CalculatedRow> CalculatedRows()
{
    return kRows;
}

// Specific rows come before general ones. For a hip whose Rezude1 is a common, tab 0 stops at
// DrawHipPlan, while tab 1 goes on to the row for any roof type and gets DrawRezude. A blind
// valley's common on tab 0 stops at a row without a routine, which keeps that same general row
// from drawing over the view. The gambrel bottom's row has no routine either but sets
// overhangValue, so both columns need a look.
const CalculatedRow* FindCalculatedRow(Source source, int roofType, int r1Kind, int tab)
{
    for (const CalculatedRow& row : kRows) {
        // A row for any kind has -1 in both bounds, and the range test alone would then accept
        // only a kind of -1. That is why kindMin is tested for kAny first; kindMax is not
        // consulted in that case.
        const bool kind = row.kindMin == kAny || (r1Kind >= row.kindMin && r1Kind <= row.kindMax);
        // The source must be part of the match because dual slope and dutch hip have rows for both
        // rezudes. Without it, Rezude2's event on a dual slope would stop at Rezude1's row without
        // a routine, and the saltbox would not be drawn.
        if (row.source == source && Matches(row.roofType, roofType) && kind && TabHolds(row.tab, tab))
            return &row;
    }
    // Reached, for example, when Rezude2 is calculated under a common gable, since its rows name
    // three roof types only. Callers test the row for null first and then its routine, as either
    // can be.
    return nullptr;
}

// The name is compared character by character and must match in case. Only the routine comes back,
// not the row's Rezudes value, so the caller has to know which rezudes to pass: View dereferences
// the pointers its routine needs without testing them.
ViewRoutine RoutineNamed(std::string_view name)
{
    // Testing the routine first skips the rows named "", so an empty name gives null. Names must
    // never be null pointers, because the comparison reads them as strings. A name that occurs in
    // many rows, such as DrawRezude, stands beside the same routine in each, so the first hit will
    // do.
    for (const TabRow& row : kTabRows)
        if (row.routine && name == row.name)
            return row.routine;
    for (const CalculatedRow& row : kRows)
        if (row.routine && name == row.name)
            return row.routine;
    return nullptr;
}

// All three tables come back in one span, so a caller that wants one of them has to filter on the
// table column.
std::span<const RedrawRow> RedrawRows()
{
    return kRedrawRows;
}

// Returns a reference, so callers need no null test; "do nothing" is expressed by Redraw::Nothing
// in the row.
const RedrawRow& FindRedrawRow(RedrawTable table, int roofType, int tab)
{
    // Traced for a gambrel on tab 2 after a cut button: the Layout rows fail on the table, the
    // gambrel's 0 to 0 row fails on the range, and its 1 to 2 row returns ClearThenDispatch. A
    // roof type with no rows of its own runs on to the closing row and gets RezudeDiagram.
    for (const RedrawRow& row : kRedrawRows)
        if (row.table == table && Matches(row.roofType, roofType) && tab >= row.tabMin && tab <= row.tabMax)
            return row;
    // A tab below 0 matches no row: nothing is redrawn for it.
    static constexpr RedrawRow kNone{RedrawTable::Layout, kAny, 0, 0, Redraw::Nothing};
    // The fallback is static because a reference to it leaves the function; a local would be gone
    // by then. Its table column says Layout whichever table was asked for, so only its redraw
    // value carries meaning. A tab above kLast ends here as well.
    return kNone;
}

// The hip appears twice, once for each kind of Rezude1, so a search by roof type alone would
// always give the regular hip's captions.
std::span<const TabCaptions> ViewTabCaptions()
{
    return kCaptions;
}

// The text is a string literal: the caller must not free or change it, and has to split a copy at
// the bars.
const char* ViewTabCaption(int roofType, int r1Kind)
{
    // The kind matters for the hip only, as the other rows hold kAny. With Rezude1 a bastard hip
    // the first hip row fails on the kind and the second gives five captions instead of four.
    for (const TabCaptions& row : kCaptions)
        if (row.roofType == roofType && Matches(row.r1Kind, r1Kind))
            return row.caption;
    // A hip also ends here while Rezude1 is temporarily a common or a hip end common during a
    // drawing, so captions should be asked for before the switch changes the kind or after it has
    // put it back.
    return nullptr;
}

} // namespace views
