#pragma once
// What the printed dutch hip sheet records before its sizes: the plan (the screen's outline,
// figures/dutch_plan_outline.h, with the paper's pens and entries), the front view of the
// dutch end above it and the side view to its right, then the margin. The screen's design
// view places its two views elsewhere, so only the plan is shared.
//
// Coordinates are drawing units: a length times sf (scalefactor); the 400s are drawing units
// in either unit system. M is the main rezude, D the dutch rezude (calculated as a bay).
//   front view  Y0 = MaxY after the plan + |2 x the printer's height of "X"| + 400;
//               fascia P4 (-L sf, Y0), P13 ((Bd + L) sf, Y0), P14 above it, P5 above P4
//               (L = D.LedgerOverhang, Bd = D.m_Back, height D.FasciaHeight); the ledger
//               line at the ledger's rise, P8 at the front view's right end on the
//               fascia's top; the main roof's gable from P5; a wall under each end
//   side view   from X0 = P8.X + G (G: the gap the caller gives): the main fascia, the
//               dutch slope up to the main ridge, the ridge, the wall
//   margin      the dutch rezude's thickness left and right, its depth below; on the right
//               DutchSideRoom more, so the side view (open where the main roof runs on)
//               ends inside the drawing
// No other entry is written. Every statement is one step of `run`.

#include <cstdint>
#include <functional>

#include "document/step_runner.h"

class CRezude;

namespace document {
struct DocumentState;
class PanelFields;
} // namespace document

namespace sheets {

struct DutchPaperInputs {
    int16_t outlineWidth = 0;           // W
    std::function<float()> textHeightX; // the printer's TextHeight("X"), page units
    std::function<float()> gap;         // G, asked for after the front view
};

void DutchPlanPaperOutline(document::DocumentState& state, document::StepRunner& run, document::PanelFields& panel,
                           const CRezude& main, const CRezude& dutch, const DutchPaperInputs& inputs);

} // namespace sheets
