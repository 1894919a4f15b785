#pragma once
// The centre ledger of a bay or dutch hip roof in elevation, as its view (DrawBayCenterLedger)
// and its printed sheet (PrintBayCenterLedger) both draw it: the ledger as long as the
// rezude's R32 (L) and as deep as its ridge board (D), its upper edge at H = m_Rise + Heel
// above the wall plate (y = 0), its left end at x = 0; its length dimensioned above it and
// the height of its upper edge to its right. Coordinates are drawing units (a length times
// scalefactor), y up; every statement is one step of the caller's runner.

#include "document/step_runner.h"

class CRezude;

namespace document {
struct DocumentState;
}
namespace drawing {
struct DimensionContext;
}

namespace figures {

// The outline from P1 (0, H) round by P0 (L, H), P2 (L, H - D), P3 (0, H - D) back to P1, in
// absolute entry and the pen the line object holds; then P5 := (P0.X, 0) on the plate, the
// plate from (0, 0) to P5 as a reference line (the height dimension's foot stands on it), and
// a move to P5.
void BayCenterLedgerOutline(document::DocumentState& state, document::StepRunner& run, const CRezude& rezude);

// The length (aligned P1-P0) and the height of the upper edge (aligned P0-P5, its text turned
// by FlipText 4), each 2 m_DimBelow out, with the window's other sizes.
void BayCenterLedgerDimensions(document::DocumentState& state, document::StepRunner& run,
                               const drawing::DimensionContext& dims);

} // namespace figures
