#pragma once
// The bay roof's plan and front view, as the Design view (DrawBayPlan) and the printed plan
// sheet (PrintBayPlan) both draw them once the four bay values are complete: the plan of the
// bay from the bay fields (as they show them), the front view above it from the rezude, the
// plan's dimensions and the bay angle in the left corner. Only the front view's distance
// above the plan differs: the screen keeps the room of its own previous dimensions, the
// paper two text heights of its printer.
//
// Coordinates are drawing units (a length times scalefactor, sf), y up; the back of the bay
// lies on y = 0 and the bay projects downwards. Pn is entry n of state.m_Points. Every
// statement runs as one step of the caller's runner; the bay fields are read afresh at each
// use.

#include "document/step_runner.h"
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

// The plan: P0 (0, 0) and P1 (Back sf, 0) the back, P2 and P3 the face, Projection sf below,
// centred on the back; then its angle lines (BayAngleLines: P11, P18) in `dotted`, `solid`
// after. Starts with a move to the origin, drawn in the pen the line object holds.
void BayPlanOutline(document::DocumentState& state, document::StepRunner& run, document::PanelFields& panel,
                    const Pen& dotted, const Pen& solid);

// The front view, `lift` above everything recorded so far, in the pen the line object holds:
//   the fascia band, (m_Back + 2 LedgerOverhang) sf wide and FasciaHeight sf high, P4 its
//     lower left corner at (P0.X - LedgerOverhang sf, MaxY + lift), P13 and P14 its right
//     corners, P5 its upper left;
//   the roof from P5 up to the centre ledger's ends P6 and P7 and down to P8, each slope
//     (m_AdjLedgerSpanWithOverhang + LedgerRidgeAllowance) sf across, m_LedgerRiseWithOverhang sf
//     high;
//   the corner lines from the band's top edge, (m_Projection + Overhang) tan(90 - m_BayAngle)
//     sf in from its ends (P9 and P17), up to P6 and P7 and down across the band (P15, P16).
// Leaves the line object absolute.
void BayFrontView(document::DocumentState& state, document::StepRunner& run, const CRezude& rezude, float lift);

// The plan's dimensions with the sizes given (offset, above, below, text): the projection
// (vertical P1-P2; twice `below` at a bay angle of 90 or more), the back (aligned P0-P1), the
// face (aligned P2-P3) and, at a bay angle below 90, the left side (aligned P3-P0, on the
// inside: the sizes negated).
struct BayPlanSizes {
    float offset = 0, above = 0, below = 0, text = 0;
};
void BayPlanDimensions(document::StepRunner& run, const drawing::DimensionContext& dims, document::PanelFields& panel,
                       const BayPlanSizes& sizes);

// The bay angle's field text and "º", its top left on the back line, TW cos(angle / 2) right
// of P0 (TW its width in the text object's font), or where that covers a dimension's text,
// at the nearest free place (NoteClearPlace). Leaves the line object absolute and
// TextAlign 0.
void BayPlanAngleNote(document::DocumentState& state, document::StepRunner& run, document::PanelFields& panel);

} // namespace figures
