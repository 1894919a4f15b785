#pragma once
// What the bay rezude diagram (DrawBayRezude) and the printed bay rezude sheet
// (PrintBayRezude) compute alike for the bay or dutch common (member type 10), hip (11) and
// bay ledger (12): the ridge end, the dimensions (each from its own table), the bevel
// sketch of the hip's and ledger's end cuts and its notes. Their top edge and fascia cut are
// not shared: the sheet takes the overhang step from the run difference and the common's
// rise, and the level cut from the unit run and the roof slope, where the screen takes the
// member's own overhang and rise and the member's own slope. The square tail cut is
// figures/square_tail.h's, with each one's rounding (kBayDiagramTail, kBaySheetTail).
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

class CRezude;

namespace document {
struct DocumentState;
class PanelFields;
} // namespace document
namespace drawing {
struct DimensionContext;
}

namespace figures {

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
