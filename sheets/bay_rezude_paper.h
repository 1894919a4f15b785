#pragma once
// The outline of a bay or dutch-hip rezude (member type 10 common, 11 hip, 12 bay ledger) as
// the printed bay rezude sheet draws it, with its margins: everything the sheet records
// before it takes the point size from the bounds.
//
// Coordinates are drawing units (a length times scalefactor, sf), X from the tail towards
// the ridge, Y up. Every member starts at the common's height with overhang, so X = 0 is the
// plumb line through the end of the overhang for all three:
//   0  ridge end of the top edge: (run with overhang, m_RiseWithOverhang) x sf
//   1  top edge above the wall line: P0 - (run, rise) x sf
//   2  tail end of the top edge: P1 - (overhang run, the common's drop over its overhang) x sf;
//      a hip or ledger under the square cut: the end of its tail shortened for its drop
//   3  square cut: the lower end of the tail cut; else the foot of the plumb fascia cut
//   4  plumb-and-level tail: the inner end of the level cut (its run capped at the overhang)
//   5, 6  the heel line's and the heel cut's feet (figures::HeelCut; a square-cut tail whose
//      cut reaches past the lower edge at the wall line ends its heel cut at P3's level)
//   7, 8  the seat's inner end and the ridge cut's foot (figures::BayRidgeEnd)
//
// This top edge is the sheet's own. The square cuts are figures/square_tail.h's, rounded as
// kBaySheetTail: the hip's and ledger's is aimed at the lower corner of a common's square
// cut carried onto the member's run, D (the member's depth) below its top edge measured
// square to it, on a tail shortened by the run its drop takes.
//
// A rezude too short for its plumb cut (rise + heel < plumb cut) is drawn with the cut
// stopped at the seat's level; the rezude keeps its plumb cut (printing changes nothing in
// it). The margin round the figure is the common's plumb cut x sf on every member's sheet
// (the shortened one on the common's).
//
// Pens: the outline pen (`outlineWidth`, solid, m_PrintLineColor) and the dotted heel line
// (width 0, dotted). Every statement is one step of the caller's runner.

#include <cstdint>
#include <optional>

#include "document/step_runner.h"

class CRezude;

namespace document {
struct DocumentState;
}

namespace sheets {

struct BayRezudeOnPaper {
    // The square tail cut's angle to the top edge in degrees (hip and ledger under the square
    // cut, when its steps succeeded): the tail note.
    std::optional<float> tailCutAngle;
    // The seat's length before it is cut short at the ridge end, in drawing units.
    float seat = 0;
};

// Draws the outline of `rezude` from the top edge to the ridge end, then widens the recorded
// bounds by the margin on every side. `slope` is the rezude's Slope as the sheet read it at
// its start.
BayRezudeOnPaper BayRezudePaperOutline(document::DocumentState& state, document::StepRunner& run, CRezude& rezude,
                                       float slope, int16_t outlineWidth);

} // namespace sheets
