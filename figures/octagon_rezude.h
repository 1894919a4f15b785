#pragma once
// The octagon roof's rezude in elevation, as the screen diagram (DrawOctagonRezude) and the
// printed octagon rezude sheet both draw it: the octagon hip (member type 9) or the longest
// jack (18). Four figures, called in this order by both:
//
//   OctagonOutline      the outline and its cuts; entries 0-8
//   OctagonDimensions   the eleven dimension rows; entry 14
//   OctagonNotes        the ridge note, the hip's square tail-cut note, the slope title; 10
//   OctagonBevelSketch  the plan sketch of the stock with its bevel labels; 18-26
//
// What differs between screen and paper is passed in: the pens (colour, width, style), the
// runner (its error title) and the dimension context. The frame, the margin moves, the sizes,
// the text colour and the page are the caller's. The printed sheet's variant A (the jack's
// sketch below the drawing) keeps the end of its second dotted mark in entry 26 (equal to
// entry 22); the sheet stores that itself after the sketch.
//
// Coordinates are drawing units (a length times scalefactor), X towards the ridge end, Y up.
// Pn is entry n of state.m_Points. Member values by type (hip | jack):
//   L run from the tail end to the ridge plumb line   m_AdjHipSpanWithOverhang | m_AdjSpanWithOverhang
//   A run from the wall line to it                    AdjHipSpan | AdjSpan
//   O overhang run                                    HipValOverhang | Overhang
//   R, RO rise from the wall line / the tail end      m_Rise, m_RiseWithOverhang (both)
//   S slope, D depth, P plumb cut                     HipValSlope, HipValDepth, HipValPlumbCut |
//                                                     Slope, Depth, PlumbCut
//   H heel, T seat, F fascia cut                      HipHeel, HipValSeat, HipFasciaCut |
//                                                     Heel, Seat, m_FasciaCut
// For any other member type the four figures draw and write nothing.
//
// Every statement runs as one step of the caller's runner: a failing one is reported under
// the caller's name and the figure goes on with the values it holds.

#include <optional>
#include <span>
#include <vector>

#include "document/step_runner.h"
#include "figures/dimension_rows.h"
#include "figures/rezude_outline.h"

class CRezude;

namespace drawing {
struct DimensionContext;
}
namespace document {
struct DocumentState;
}

namespace figures {

// ---- outline -----------------------------------------------------------------------------

struct OctagonOutlineStyle {
    Pen cut{};       // the solid lines; set after the dotted heel line
    Pen reference{}; // the dotted heel line
    // The hip's full tail under the square cut: drawn with this pen (the screen's background
    // colour: invisible, but it widens the bounds), then `cut` is set again; empty, the pen
    // only moves over it (the sheet). The visible tail is the one shortened by the hip's drop.
    std::optional<Pen> hiddenTail{};
};

struct OctagonOutlineResult {
    // The hip's square tail cut: its angle to the top edge in degrees (when its steps ran).
    std::optional<float> tailCutAngle;
    // The bounds margin: 2 x the member's plumb cut, in drawing units.
    float margin = 0;
};

// Entries written:
//   0  top of the ridge plumb cut: (L, RO)
//   1  top edge at the wall line: P0 - (A, R)
//   2  tail end of the top edge: P1 - (O, RO - R); the hip under the square cut: the end of
//      its tail shortened by the drop
//   3  lower end of the tail cut: the square cut (the jack's Depth long, square to the top
//      edge; the hip's aimed at the commons' cut corner), or the foot of the plumb fascia cut
//   4  inner end of the level cut under the fascia cut (at most O long); under the square
//      cut the same point as P3
//   5  foot of the dotted heel line: P1 - (0, H)
//   6  foot of the heel cut on the lower edge; P4 when the tail cut ends above that
//   7  inner end of the seat, never past P0.X
//   8  foot of the ridge plumb cut; stopped at the seat's level its Y is exactly P5.Y
// A square cut that would pass the wall line (a short tail) stops on it, so the heel cut
// ends where the tail cut does.
// The square cut is chosen by the mark mnuSettingsSquareCut; any other fascia cut draws the
// plumb cut with the level cut under it. The figure leaves the line object in absolute mode
// with the cut pen set, last point P7.
OctagonOutlineResult OctagonOutline(document::DocumentState& state, document::StepRunner& run, const CRezude& rezude,
                                    const OctagonOutlineStyle& style);

// ---- dimensions ---------------------------------------------------------------------------

// With the line object's pen as the caller set it, in this order (O is the rezude's own
// Overhang also for the hip; SQ the square cut; sizes from the window's m_Dim... fields):
//   aligned P1-P0 and P2-P0 (4 x below) when O > 0, else aligned P2-P0;
//   vertical P3-P2 when not SQ; horizontal P6-P2 when SQ, else P6-P3 when O > 0;
//   vertical P1-P5 when P5.Y = P8.Y, else P1-P7; vertical P0-P7; horizontal P8-P6;
//   P14 := (P2.X, P0.Y); for the hip when m_CurrentTab > 0, vertical P2-P14.
// The rows of those dimensions (figures/dimension_rows.h; flags by ElevationFlag), which the
// DXF export walks too.
std::span<const dimension_rows::Row> OctagonDimensionRows();

void OctagonDimensions(document::DocumentState& state, document::StepRunner& run,
                       const drawing::DimensionContext& dims, const CRezude& rezude);

// ---- notes ----------------------------------------------------------------------------------

// The ridge note: m_AngleText1 := the ridge cut's angle atan(SlopeDenominator / S) in the
// Fixed form and "º", TextAlign 8 at P10 := (P0.X + m_DimOffset, P0.Y + FontSize). The hip's
// tail note, under the square cut with its angle known: m_AngleText2 := the angle, TextAlign 2
// at (P2.X - m_DimOffset, P2.Y - m_DimOffset / 2), or left past a text there (NoteClearX).
// The slope title: Pitch (hip: HipPitch) with rise over run, else degrees (HipDegrees) in the
// general form and "º"; TextAlign 0, bold, 360 x pointheight high, at MinX of the recording,
// from its MaxY or standing on a text it would cover there (TitleTop). In the text object's
// colour.
void OctagonNotes(document::DocumentState& state, document::StepRunner& run, const CRezude& rezude,
                  std::optional<float> tailCutAngle);

// ---- bevel sketch ----------------------------------------------------------------------------

struct BevelSketchPens {
    Pen outline{};          // set first, for the stock's outline
    Pen dotted{};           // set before each dotted line
    std::vector<Pen> after; // set after each dotted line, in order
};

// The labels of the sketch (U+00BA, not the degree sign).
inline constexpr const char* kBevel675 = "67.5\xC2\xBA bevel";
inline constexpr const char* kBevel225 = "22.5\xC2\xBA bevel";

// A plan sketch of the stock, t = m_DimTextSize wide, spanning P2 to P0 of the elevation:
// below the recording (B = its MinY) when `ratio` < 1, else left of it (A = its MinX), read
// when the sketch starts; ClearOfDrawing, for the hip's column A is further left by what its
// right-hand labels (measured in the label font) are wider than 3.5t, so they end t/2 clear
// of MinX.
// Pens as given; absolute mode, text not bold, t high. Entries:
//   jack below: 18 (P0.X - t, B - t), 19 (P2.X, B - t), 20 = 21 (P2.X, B - 2t),
//     22 (P0.X, B - 2t), 23 = 24 = 18; dotted (2t, 0) from 25 (P2.X - 2t, B - 2t) and
//     (-2t, 0) from 26 (P0.X + 2t, B - 2t); "67.5º bevel" TextAlign 8 at (P0.X + t/2, B - 2t).
//   hip below: 18 (P0.X - t/2, B - 2t), 19 (P2.X + t/2, B - 2t), 20 (P2.X, B - 2.5t),
//     21 (P2.X + t/2, B - 3t), 22 (P0.X - t/2, B - 3t), 23 (P0.X, B - 2.5t), 24 = 18; dotted
//     centre line from 25 (P2.X - t, B - 2.5t) to 26 (P0.X + t, B - 2.5t); "22.5º bevel"
//     TextAlign 10 and 2 at (P2.X - t/2, B - 2.5t), "67.5º bevel" 8 and 0 at (P0.X + t/2, B - 2.5t).
//   jack left: 18 (A - 2t, P2.Y), 19 (A - 2t, P0.Y), 20 = 21 (A - 3t, P0.Y - t),
//     22 (A - 3t, P2.Y), 23 = 24 = 18; dotted (0, 2t) from 25 (A - 2t, P2.Y - 2t) and
//     (0, -2t) from 26 (A - 2t, P0.Y + 2t); "67.5º bevel" TextAlign 10 at (A - 3.5t, P0.Y - t/2).
//   hip left: 18 (A - 4t, P2.Y + t/2), 19 (A - 4t, P0.Y - t/2), 20 (A - 4.5t, P0.Y),
//     21 (A - 5t, P0.Y - t/2), 22 (A - 5t, P2.Y + t/2), 23 (A - 4.5t, P2.Y), 24 = 18; dotted
//     centre line from 25 (A - 4.5t, P0.Y + t/2) to 26 (A - 4.5t, P2.Y - t/2); "67.5º bevel"
//     TextAlign 8 at (A - 4t, P0.Y + t/2) and 10 at (A - 5t, P0.Y + t/2), "22.5º bevel" 0 at
//     (A - 4t, P2.Y - t/2) and 2 at (A - 5t, P2.Y - t/2).
void OctagonBevelSketch(document::DocumentState& state, document::StepRunner& run, const CRezude& rezude, float ratio,
                        const BevelSketchPens& pens, SketchPlacement placement = SketchPlacement::ClearOfDrawing);

} // namespace figures
