#pragma once
// The rezudes of a hip roof whose hip end has a slope of its own, as the screen diagram
// (DrawBastardHipRezudes) and the printed sheet (PrintBastardHipRezudes) both draw them: the
// main roof's common (member type 0), the hip-end common (17) and the bastard hip (16).
//
// Coordinates are drawing units (a length times scalefactor), X towards the ridge, Y up; the
// tail end of the top edge lies at the origin when each run with overhang is the run plus the
// overhang. Pn is entry n of state.m_Points.
//
// Member values:
//
//   role                   0 common               17 hip-end common            16 bastard hip
//   ridge end X, Y         m_AdjSpanWithOverhang, AdjHipEndSpanWithOverhang,   m_AdjHipSpanWithOverhang,
//                          m_RiseWithOverhang     m_HipEndRiseWithOverhang     m_HipRiseWithOverhang
//   run, rise              AdjSpan, m_Rise        AdjHipEndSpan, m_HipEndRise  AdjHipSpan, m_HipRise
//   overhang O             Overhang               HipEndOverhang               HipValOverhang
//   own slope              Slope                  HipEndSlope                  HipValSlope
//   fascia cut F           m_FasciaCut            HipEndFasciaCut              HipFasciaCut
//   plumb cut PC           PlumbCut               HipEndPlumbCut               HipValPlumbCut
//   heel H                 Heel                   Heel                         HipHeel
//   seat                   Seat                   HipEndSeat                   HipValSeat
//
// Every square cut starts from the main roof's square cut (Slope, Depth): the common's is
// that cut; the hip-end common's runs parallel to it, carried across its own depth; the
// bastard hip's aims at the common's cut corner set out sqrt(oM² + oE²) from the wall line
// (oM, oE: each roof's overhang less the cut's run), across HipValDepth, on a tail
// shortened by the run its HipDrop takes.

#include <optional>
#include <span>

#include "document/step_runner.h"
#include "figures/dimension_rows.h"
#include "figures/rezude_outline.h"

class CRezude;

namespace document {
struct DocumentState;
}
namespace drawing {
struct DimensionContext;
}

namespace figures {

struct BastardHipStyle {
    Pen cut{};       // the solid lines after the heel line
    Pen reference{}; // the dotted heel line
    // The bastard hip's full tail under the square cut: drawn with this pen (the screen's
    // background colour), then `cut` is set again; empty: the pen only moves over it (the
    // sheet). Either way the visible tail is the shortened one of the cut.
    std::optional<Pen> hiddenTail{};
};

// Draws the outline and writes entries 0 to 8:
//   0  ridge end of the top edge        1  top edge above the wall line
//   2  tail end of the top edge (the bastard hip under the square cut: its shortened tail)
//   3  lower end of the tail cut        4  inner end of the level cut; under the square cut
//                                          where the lower edge meets the wall line (HeelCut)
//   5  foot of the dotted heel line     6  foot of the heel cut
//   7  inner end of the seat, never past P0.X
//   8  foot of the ridge plumb cut, PC below P0, or on the seat's level (P8.Y exactly P5.Y)
//      when the ridge end lies no more than PC above it; P0 for another member type
// The square cut is chosen by mnuSettingsSquareCut. The line object ends in absolute mode,
// last point P7. Gives the square tail cut's angle to the top edge (degrees) for 17 and 16.
std::optional<float> BastardHipOutline(document::DocumentState& state, document::StepRunner& run,
                                       const CRezude& rezude, const BastardHipStyle& style);

// The drawing margin around the outline: the plumb cut in drawing units, the common's
// PlumbCut for 0 and 17 (not the hip-end common's own), HipValPlumbCut for 16; 0 for another
// member type.
float BastardHipMargin(const document::DocumentState& state, const CRezude& rezude);

// The dimensions, with the line object's pen as the caller set it and the window's sizes
// (m_DimOffset, m_DimAbove, m_DimBelow, m_DimTextSize), in this order (O: the main roof's
// Overhang > 0 for every member; SQ: the square cut; W: the member's run less its ridge
// deduction, x scalefactor):
//   aligned P1-P0 and P2-P0 (4 x below) when O, else aligned P2-P0;
//   vertical P3-P2 when not SQ; horizontal P6-P2 when SQ, else P6-P3 when O;
//   the heel: vertical P1-P5 when P5.Y = P8.Y, else P1-P7, its line set by W;
//   vertical P0-P7; horizontal P8-P6; P14 := (P2.X, P0.Y); for the common (0) on a rezude
//   tab (m_CurrentTab > 0) the overall rise, vertical P2-P14.
// The rows of those dimensions (figures/dimension_rows.h; flags by ElevationFlag), which the
// DXF export walks too.
std::span<const dimension_rows::Row> BastardHipDimensionRows();

void BastardHipDimensions(document::DocumentState& state, document::StepRunner& run,
                          const drawing::DimensionContext& dims, const CRezude& rezude);

// The bevel sketch of the bastard hip (member type 16; nothing for another): the hip's top
// edge in plan as a strip TS (m_DimTextSize) wide, pointed at 45 degrees at both ends,
// spanning the top edge's extent, with its dotted centre line and four notes of HipAngle1 and
// HipAngle2 ("60.00º bevel"). `below`: under the recording (its top 2 TS under MinY), else
// upright left of it, ridge end up, its right side 4 TS left of MinX; ClearOfDrawing, further
// when the notes to its right are wider than 3 TS, so that they end TS short of the drawing
// (in the text font the caller set). Writes P18 to P24
// (P24 back on P18; P20 the pointed end at the tail below, at the ridge end's height
// left) and P25, P26 the centre line's ends. The caller sets the outline pen, absolute mode
// and the notes' font first; `centre` is set for the centre line and `outline` after it, and
// the line object ends in relative mode.
void BastardHipSketch(document::DocumentState& state, document::StepRunner& run, const CRezude& rezude, bool below,
                      const Pen& outline, const Pen& centre,
                      SketchPlacement placement = SketchPlacement::ClearOfDrawing);

} // namespace figures
