#pragma once
// The birdsmouth at the wall line of a bay or bastard-hip rezude, as their screen diagrams
// and printed sheets draw it right after the tail cut: the dotted heel line from the top
// edge down to the seat, the plumb heel cut on down to the rezude's lower edge, and the lower
// edge of the tail back to the tail cut.
//
// Entries read: P1 (top edge above the wall line), P3 (lower end of the tail cut), P4 (inner
// end of the level cut, plumb-and-level tail), and under the square cut P0 and P2 (the top
// edge's slope). Entries written:
//   4  square cut only: where the lower edge through P3, parallel to the top edge, meets
//      the wall line (X of P1). Without it a tail too short for its square cut would end
//      its heel cut on whatever an earlier drawing left in P4.
//   5  foot of the dotted heel line, H below P1
//   6  foot of the heel cut: PC below P1; P4 when the tail cut ends above that (a short
//      tail), so the heel cut meets the tail's lower cut
//
// The line object ends in absolute mode with the cut pen, last point P6.

#include <functional>

#include "document/step_runner.h"
#include "figures/rezude_outline.h"

namespace document {
struct DocumentState;
}

namespace figures {

struct HeelCutStyle {
    // The member's heel H and plumb cut PC (length units), read when they are drawn.
    std::function<float()> heel;
    std::function<float()> plumbCut;
    bool squareCut = false; // the tail was cut square (P3 its lower corner), else plumb and level
    Pen cut{};              // set after the heel line
    Pen reference{};        // the dotted heel line
};

void HeelCut(document::DocumentState& state, document::StepRunner& run, const HeelCutStyle& style);

} // namespace figures
