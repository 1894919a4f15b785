#pragma once
// What the bay rezude diagram (DrawBayRezude) and the printed bay rezude sheet
// (PrintBayRezude) compute alike for the bay or dutch common (member type 10), hip (11) and
// bay ledger (12): the member's values (BayMemberOf), the top edge and tail, the ridge end,
// the dimensions (each from its own table), the bevel sketch of the hip's and ledger's end
// cuts and its notes. Where the two draw the tail differently, their rules say so
// (kBayDiagramEave, kBaySheetEave); the square tail cut is figures/square_tail.h's, with
// each one's rounding (kBayDiagramTail, kBaySheetTail).
//
// Member values: P the plumb cut (PlumbCut, HipValPlumbCut, LedgerPlumbCut), H the heel
// (Heel, HipHeel, LedgerHeel), R the rise (m_Rise, m_HipRise, m_LedgerRise), U the unit run
// (SlopeDenominator, R37, R36).

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "document/step_runner.h"

#include "figures/dimension_rows.h"
#include "figures/rezude_outline.h"
#include "figures/square_tail.h"

class CRezude;

namespace document {
struct DocumentState;
class PanelFields;
} // namespace document
namespace drawing {
struct DimensionContext;
}

namespace figures {

// The member's values, by its type: the common's own, the hip's (HipVal..., m_HipRise...,
// R37) or the bay ledger's (Ledger..., m_LedgerRise..., R36, the ridge board's depth); all 0
// for a member type outside the bay's.
struct BayMember {
    float runWithOverhang = 0, run = 0, rise = 0, riseWithOverhang = 0, overhang = 0;
    double unitRun = 0; // U: the member's run per SlopeDenominator of common run
    float depth = 0, drop = 0, heel = 0, plumbCut = 0, fasciaCut = 0;
    float slope = 0; // the member's own slope; the common's is `slope` as the drawing read it
};

BayMember BayMemberOf(const document::DocumentState& state, const CRezude& rezude, float slope);

// How the screen and the sheet draw the tail (BayTopEdgeAndTail):
enum class BayTailStep : int8_t {
    MemberOwn,        // the member's own overhang, and the fall of its own rise (the screen)
    RunAndCommonRise, // the member's run beyond the wall line, and the common's fall (the sheet)
};
enum class BayFullTail : int8_t { // a square-cut hip's or ledger's full tail, which the cut shortens
    BackgroundColour, // drawn in m_BackColor, so it counts in the bounds; m_linecolor after
    Moved,            // moved over
};
enum class BayLevelCut : int8_t { // the level cut under the plumb fascia cut: (P - F) times
    SlopeDenominatorOverMemberSlope, // SD / the member's own slope, (P - F) a Single (the screen)
    UnitRunOverSlope,                // U / the roof slope (the sheet)
};

struct BayEaveRules {
    BayTailStep tailStep = BayTailStep::MemberOwn;
    BayFullTail fullTail = BayFullTail::BackgroundColour;
    BayLevelCut levelCut = BayLevelCut::SlopeDenominatorOverMemberSlope;
    // Under the square cut, a member type outside the bay's is cut square as the common is
    // (the sheet), or not at all (the screen).
    bool squareCutOtherTypes = false;
    SquareTailRules tail = kBayDiagramTail;
};

inline constexpr BayEaveRules kBayDiagramEave{.tailStep = BayTailStep::MemberOwn,
                                              .fullTail = BayFullTail::BackgroundColour,
                                              .levelCut = BayLevelCut::SlopeDenominatorOverMemberSlope,
                                              .squareCutOtherTypes = false,
                                              .tail = kBayDiagramTail};
inline constexpr BayEaveRules kBaySheetEave{.tailStep = BayTailStep::RunAndCommonRise,
                                            .fullTail = BayFullTail::Moved,
                                            .levelCut = BayLevelCut::UnitRunOverSlope,
                                            .squareCutOtherTypes = true,
                                            .tail = kBaySheetTail};

// The top edge and the tail, before the birdsmouth (HeelCut):
//   P0 := the top edge's ridge end, (runWithOverhang, the common's m_RiseWithOverhang);
//   the top edge down to the wall line by the member's run and rise, P1 := its end;
//   on to the tail end as `rules` say, P2 := its end;
//   under the square cut (`square`): the common's cut square to the top edge, one Depth
//   across, P3 := its end; the hip's and ledger's square tail cut, its tail shortened by its
//   drop from P1, P2 := the shortened tail's end, P3 := the cut's lower end, drawn P2 to P3;
//   else the plumb fascia cut down from P2, P3 := its foot, and the level cut under it,
//   never longer than the member's overhang, P4 := its end.
// Gives the square tail cut's angle to the top edge for the hip and the ledger.
std::optional<float> BayTopEdgeAndTail(document::DocumentState& state, document::StepRunner& run,
                                       const CRezude& rezude, float slope, bool square, const BayEaveRules& rules);

// What happens to the plumb cut of a rezude too short for it (R + H < P):
enum class ShortPlumbCut : int8_t {
    StoreInRezude, // handed to the member's setter, as the screen diagram does
    KeepLocal,     // used for this drawing only: printing leaves the rezude as it was
};

struct BayRidgeEndResult {
    float seat = 0;                        // the seat's length before it is cut short, drawing units
    std::optional<float> shortenedPlumbCut; // R + H, when the ridge cut stopped at the seat's level
};

// The ridge end of the outline, after the birdsmouth (HeelCut), from P0 and P5:
//   the seat from P5, (P - H) x U / slope long, never past P0.X; P7 := its end;
//   the plumb cut down from P0, P long; when R + H < P the rezude is too short for it: the
//   cut ends at the seat's level, (P0.X, P5.Y), and R + H is handed to the member's
//   plumb-cut setter (PlumbCut, HipValPlumbCut; the ledger's setter keeps nothing) or
//   kept local, as `shortPlumbCut` says; P8 := its end;
//   the lower edge from P8 to P7.
// `slope` is the rezude's Slope as the caller read it at its start. The line object ends in
// absolute mode, last point P7; the pen is not changed.
BayRidgeEndResult BayRidgeEnd(document::DocumentState& state, document::StepRunner& run, CRezude& rezude, float slope,
                              ShortPlumbCut shortPlumbCut = ShortPlumbCut::StoreInRezude);

// The dimensions, in this order (the DXF export takes one record of colDimPoints per
// dimension in this order), with m_DimOffset (o), m_DimAbove and m_DimBelow (b):
//   the top edge, aligned above it: with an overhang (the common's Overhang > 0, for every
//     member) from the wall line and from the tail end, else from the tail end alone;
//   the fascia cut's height (not under the square cut); the overhang's run below the tail
//     (under the square cut from the heel cut to the tail end, else, with an overhang, from
//     the heel cut to the fascia cut);
//   the heel, from the seat up to the top edge, 2 o + o / slope out;
//   the ridge end above the seat; the run from the ridge cut to the heel cut;
//   then P14 := (P2.X, P0.Y), and the overall rise from the tail end up to the ridge end's
//     height on the tab that shows a common (tab 1, or tab 2 of a dutch hip).
// The tables differ: the sheet stands the top edge's dimensions at 2 b and 6 b where the
// screen has b and 5 b, and measures the heel always to the seat's inner end (P7) where the
// screen measures it to P5, with the other sign of 8 o, when the ridge cut stopped at the
// seat's level.
enum class BayDimensionTable : int8_t { Diagram, Sheet };

// The rows of `table` (figures/dimension_rows.h; flags by ElevationFlag), which the DXF
// export walks too.
std::span<const dimension_rows::Row> BayDimensionRows(BayDimensionTable table);

void BayRezudeDimensions(document::DocumentState& state, document::StepRunner& run,
                         const drawing::DimensionContext& dims, const CRezude& rezude, float slope,
                         BayDimensionTable table);

// The sketch of a hip's or ledger's end cuts (nothing for another member type): the member
// as a strip one text height t (m_DimTextSize) wide from the tail end to the ridge end of the
// top edge (P2 to P0), its bevels always at 45 degrees (the notes carry the angles): below
// everything recorded so far, 2 t under it, when `ratio` (CalcPointSize's) is below 1, else
// upright at its left, 2 t from it, the tail down. The hip's tail comes to a point and its
// ridge end has one bevel, both noted with half the bay angle (BayHipBevelText); the
// ledger's tail has one bevel, noted with the bay-angle field's text (BayLedgerBevelText),
// and its ridge end is square. Dotted lines carry the centre line (hip) or the upper edge
// (ledger) beyond the strip. The line object holds `outline` when the sketch starts; the
// dotted lines are drawn in `dotted`, then `outline` is set again for the notes, which
// are written in the text object's font as the caller set it.
struct BayCutSketchStyle {
    Pen outline{};
    Pen dotted{};
    // Upright, the strip moves further left when its notes are wider than 4 t, so that they
    // end t short of the drawing (the screen).
    bool clearOfNotes = false;
    // Entries: the screen's 18 to 25; else only P8 := the sketch's reference corner: the tip
    // of the hip's tail (below), the left end of the hip's upper bevel (upright), the tail end
    // of the ledger's upper edge (below), the left end of the ledger's square upper end
    // (upright).
    bool screenEntries = true;
};

void BayCutSketch(document::DocumentState& state, document::StepRunner& run, document::PanelFields& panel,
                  const CRezude& rezude, float ratio, const BayCutSketchStyle& style);

// The bevel of a bay hip's end cuts, half the bay angle, as its sketch notes write it: the
// number in the sign-place form (a blank before it, up to 15 digits, "." whatever the locale)
// and "º": 45 -> " 22.5º", 67.5 -> " 33.75º".
std::string BayHipBevelText(double bayAngle);

// The bay ledger's bevel note: the bay-angle field's text as shown, "º" and " bevel":
// "22.5" -> "22.5º bevel", "" -> "º bevel".
std::string BayLedgerBevelText(const std::string& bayAngleText);

} // namespace figures
