#pragma once
// A gambrel rezude in elevation, as the screen diagram (DrawGambrelRezude) and the printed
// gambrel rezude sheet both draw it: the bottom rezude (member type 19, from the wall to the
// slope break) or the top rezude (20, from the slope break to the ridge), with the framing
// drawn in section at their ends. Two figures, called by both in this order, around the
// caller's margin, sizes and dimensions (figures/gambrel_dimensions.h):
//
//   GambrelOutline  the outline, its cuts and supports; the entries below
//   GambrelNotes    the cut-angle notes and the slope title, after the dimensions
//
// Coordinates are drawing units (a length times scalefactor, sf), X towards the upper end,
// Y up; polar(a, l) is (l cos a, l sin a), a in degrees. Pn is entry n of state.m_Points.
// Each statement runs as one step of the caller's runner.

#include <functional>

#include "document/step_runner.h"
#include "figures/rezude_outline.h"

class CRezude;

namespace document {
struct DocumentState;
}

namespace figures {

// The wall and its top plate under a wall-supported top rezude: 6 x 1.5 when the slope
// denominator is 12, else (metric) 152 x 38.
struct WallPlate {
    float thickness = 0;
    float width = 0;
};
WallPlate WallPlateOf(const document::DocumentState& state);

struct GambrelOutlineStyle {
    Pen cut{};       // the solid lines; set after the bottom rezude's dotted heel line
    Pen reference{}; // that heel line
    // The upper fascia height (the text of FTUpperFascia as a length, 0 when it does not
    // read), asked for when the raised wall's cut is drawn.
    std::function<float()> upperFascia{};
};

// Top rezude (20): P0 the ridge end of the top edge (m_AdjSpanWithOverhang, m_RiseWithOverhang),
// P1 its lower end (the origin). The lower-end cut by the first checked support item:
// purlins, the joint cut polar(Purlin_angle - 90, m_PurlinCut) -> P2 = P3; flush wall, the
// seat (Seat, 0) -> P2 = P3; raised wall, a cut square to the rezude, upper fascia long -> P2,
// then the seat -> P3; none, no cut (P2, P3 kept). P4 the foot of the ridge plumb cut; the
// ridge board P5 = P0 + (RidgeThickness, 0), P6 RidgeDepth below it, P7 left of P6. The
// support by the rezude's Purlins, then the wall items: the purlin in section (P8, P9, P11,
// P17 = P11) with a stub of the bottom rezude (P13, P15, P16); or the wall block at B = P2
// (raised) or P1 (flush): P8 the wall's outer face Depth below B, P9 its inner face level
// with B, P11 = P17 the plate's inner lower corner, P13 its outer one, P15 the lower roof's
// top edge one Depth down at the other rezude's slope (HipValSlope).
//
// Bottom rezude (19): P0 the upper end (slope break), P1 the top edge at the wall line, P2 its
// tail end (the origin). The tail cut by the first checked of the square, plumb and level
// fascia cuts: square, Depth long and stopped on the wall line -> P4 = P3; plumb, m_FasciaCut
// down -> P3 then level toward the wall -> P4; level, MaxSeat (at most the overhang) -> P4 = P3;
// none, no cut. P5 the heel's foot (dotted line from P1), P6 the heel cut's foot (P4 when
// the tail cut ends above the lower edge at the wall line), P7 the seat's inner end (not
// past P0.X), P8 the upper-end cut's foot (the joint cut with Purlins, else the plumb cut,
// stopped at the seat's level). With Purlins the purlin in section: P9, P11 = P17, P13.
//
// P17 keeps the corner P11 holds, since every horizontal dimension replaces P11.Y. Any other
// member type draws and writes nothing. The line object is left in absolute mode.
void GambrelOutline(document::DocumentState& state, document::StepRunner& run, const CRezude& rezude,
                    const GambrelOutlineStyle& style);

// After the dimensions, in the text object's colour and the dimension font:
//   m_AngleText1 := TopAngle ("Fixed" and "º"), TextAlign 8 at (P9.X + off, P0.Y + off/2)
//     for a bottom rezude with "Purlins" checked, else at (P0.X + off, P0.Y + off/2);
//   for a top rezude with "Purlins" checked, m_AngleText2 := BottomAngle, TextAlign 2 at
//     (P8.X - off, P1.Y - off/2); for a bottom rezude, with the level cut m_AngleText2 :=
//     degrees, else with the plumb cut degrees + 90, TextAlign 2 at (P2.X - off, P2.Y - off/2);
//     otherwise m_AngleText2 keeps its text;
//   the slope title: Pitch with rise over run, else degrees in the general form and "º";
//     TextAlign 0, bold, 360 x pointheight high, at (MinX + margin, MaxY) of the recording.
// off is m_DimOffset.
void GambrelNotes(document::DocumentState& state, document::StepRunner& run, const CRezude& rezude, float margin);

} // namespace figures
