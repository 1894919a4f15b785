#pragma once
// The birdsmouth at the wall line of a bay or bastard-hip rezude, as their screen diagrams
// and printed sheets draw it right after the tail cut: the dotted heel line from the top
// edge down to the seat, the plumb heel cut on down to the rezude's lower edge, and the lower
// edge of the tail back to the tail cut.
//
// Entries read: P1 (top edge above the wall line), P3 (lower end of the tail cut), P4 (inner
// end of the level cut, plumb-and-level tail), and under the square cut P0 and P2 (the top
// edge's slope). Entries written:
//   4  square cut, ShortSquareTail::LowerEdge only: where the lower edge through P3,
//      parallel to the top edge, meets the wall line (X of P1). Without it a tail too short
//      for its square cut would end its heel cut on whatever an earlier drawing left in P4.
//   5  foot of the dotted heel line, H below P1
//   6  foot of the heel cut: PC below P1; when the tail cut ends above that (a short tail)
//      P4, so the heel cut meets the tail's lower cut, or under the square cut as
//      `shortSquareTail` says
//
// The line object ends in absolute mode with the cut pen, last point P6.

#include <cstdint>
#include <functional>

#include "document/step_runner.h"
#include "figures/rezude_outline.h"

namespace document {
struct DocumentState;
}

namespace figures {

// Where the heel cut of a square-cut tail ends when the tail cut ends above the lower edge
// at the wall line (the cut reaches in past the wall line):
enum class ShortSquareTail : int8_t {
    LowerEdge,    // at P4, on the lower edge through P3 carried to the wall line (the screen)
    TailCutLevel, // straight below P5 at P3's level, so the tail's lower edge from P3 is
                  // level and nothing reaches below the tail cut (the sheet); P4 is not written
};

struct HeelCutStyle {
    // The member's heel H and plumb cut PC (length units), read when they are drawn.
    std::function<float()> heel;
    std::function<float()> plumbCut;
    bool squareCut = false; // the tail was cut square (P3 its lower corner), else plumb and level
    Pen cut{};              // set after the heel line
    Pen reference{};        // the dotted heel line
    ShortSquareTail shortSquareTail = ShortSquareTail::LowerEdge;
};

void HeelCut(document::DocumentState& state, document::StepRunner& run, const HeelCutStyle& style);

} // namespace figures
