#pragma once
// The cross-section of a gambrel roof, as the screen's Design view (DrawGambrelPreview) and
// the printed gambrel section sheet both draw it: the lower and upper rezudes of both
// sides, the ridge plumb line, the support at each slope break (a purlin joint cut, or a
// wall under the joint, flush or with the upper rezude raised on it), the heel and seat cut
// of each lower rezude on its outside wall, the undersides, the level line between the seat
// cuts, and the eaves cut square, plumb or level. The DXF export of the section reads the
// entries back.
//
// Coordinates are drawing units (a length times scalefactor), y up; the left tail end of
// the lower rezude's top edge is the origin and the right half mirrors the left about the
// ridge. B is the bottom (lower) rezude, T the top (upper) one; Pn is entry n of
// state.m_Points.
//
// Entries written (an entry whose step failed keeps what it held):
//   0  (0, 0), the left tail end          1  top edge above the left wall line
//   2  left joint                          3  ridge on the top edges
//   4  foot of the ridge plumb line        5  right joint (P2 + 2 T.Span, level)
//   6  top edge above the right wall line  7  right tail end
//   8, 9  left joint: inner end of the purlin cut (both), or the upper rezude's seat end
//         and the foot of the lower rezude's plumb cut on a wall; 10, 11 the right joint.
//         When no support applies: not written, or the joint (definedFallbacks).
//   12, 13  left heel foot and inner end of the left seat; 14, 15 the right ones
//   16-19, 22, 23  the eaves: tail cut, its inner end, and the eave point on the wall line
//         that the width dimension ends at (never above the seat level). Without an
//         overhang 22 and 23 are P0 and P7 (heel 0) or P12 and P14, and 16-19 keep theirs.
//   20, 21  lower ends of the upper rezudes' top edges (P2 and P5 unless raised)
//
// Choices read from the state's menu marks, afresh at each test: the wall supports
// mnuGambrelWallSupport and mnuGambrelWallSupportRaised (the purlins come from
// B.Purlins()), the fascia cuts mnuGambrelSquare, mnuGambrelPlumb and mnuGambrelLevel in this
// order (none checked: no eaves, and 16-19, 22, 23 keep theirs; with definedFallbacks 22
// and 23 are P0 and P7).
//
// The figure draws with state.m_DrawFX, starting with a move to the origin in absolute mode,
// and leaves it absolute with the `cut` pen set. It sets no colour of its own, writes no
// text and draws no dimension. Every statement runs as one step of the caller's runner.

#include <cstdint>

#include "document/step_runner.h"
#include "figures/gambrel_rezude.h"
#include "figures/rezude_outline.h"

class CRezude;

namespace document {
struct DocumentState;
}

namespace figures {

struct GambrelStyle {
    // The walls under the joints (drawn times scalefactor): width and plate thickness;
    // WallPlateOf gives the screen's.
    WallPlate wall{};
    Pen cut{};       // set after each heel line (and so for everything after it)
    Pen reference{}; // the heel lines, set before each only when B.Overhang > 0
    // The screen's copies in the eaves: under the square cut P16 := P0 and P17 := P7, under
    // the level cut P18 := P16 and P19 := P17. The printed sheet writes neither.
    bool tailCopies = true;
    // Where nothing is drawn for want of a checked item (a project can leave a group with
    // none), entries the later lines and dimensions read get defined values rather than
    // what an earlier drawing left: no support at a joint, both its entries := the joint
    // (P8 = P9 = P2, P10 = P11 = P5); an overhang with no fascia cut, the width dimension's
    // ends := the tail ends (P22 = P0, P23 = P7). The printed sheet asks for them.
    bool definedFallbacks = false;
};

// Draws the section of `bottom` and `top` and writes its entries.
void GambrelSection(document::DocumentState& state, document::StepRunner& run, const CRezude& bottom,
                    const CRezude& top, const GambrelStyle& style);

// The section's margin: with d the bottom rezude's Depth in drawing units, two moves that
// draw nothing (absolute), to (MaxX + d, MaxY + d) and to (MinX - 2 d, MinY - d) of the
// recording, each bound read just before its move: one depth round the section, two on the
// left where its heights are dimensioned. Three steps.
void GambrelSectionMargin(document::DocumentState& state, document::StepRunner& run, const CRezude& bottom);

} // namespace figures
