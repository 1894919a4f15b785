#pragma once
// The outlines of the plan views that a screen view and its printed sheet draw point for
// point alike, drawn through the caller's line object and error rule with the caller's pens:
//
// - HipEndOutline: one hip end in plan (the hip plan, the hip jack layout, and their sheets).
//   Origin the left outer corner of the hip-end eave, y up towards the ridge; L = Span +
//   Overhang, k = Slope / HipEndSlope, sf = scalefactor. Entries written:
//     0 (0, 0) left end of the hip-end eave          1 (2 L sf, 0) its right end
//     2 (L sf, k L sf) ridge end, where the hips meet 3 (x2, y2 + 1.5 spacing sf) top of the ridge piece
//     4 (0, y3) top of the left side eave             5 (x1, y3) top of the right side eave
//     6 (Overhang sf, y4) top of the left wall        7 (x0 + Overhang sf, y0 + HipEndOverhang sf) left wall corner
//     8 entry 7 + (2 Span sf, 0) right wall corner    9 (x1 - Overhang sf, y4) top of the right wall
//   and, with a last common (the hip plan and its sheet), 16 (x0, y7 + distance sf), the left
//   end of the last common's line drawn to the ridge line (entry 16 is computed, not read
//   back from the pen).
//   The eave, hips, ridge piece and side eaves are drawn with `outline`, the walls with
//   `wall`; the pen is `outline` again after the walls (whether or not a last common
//   follows). The line object is left in absolute entry mode.
//
// - OctagonPlanOutline: the octagon in plan. Entry 0 the centre (100, 100); entries 1 to 8 the
//   corners at HipValSpan x sf from it in the directions 45 i - 22.5 degrees, each the end of
//   a hip drawn with `wall` from the centre; then the eight sides with `outline`. Entry 0 is
//   the pen's point after a move in the line object's current entry mode.
//
// - OctagonLayoutOutline: the lower half of the octagon (the octagon layout and its sheet),
//   with `outline` from the start: entry 0 the centre (100, 100); entries 1 to 4 the eave
//   corners at m_AdjHipSpanWithOverhang x sf in the directions 157.5 + 45 i degrees (the four
//   lower hips); the eaves 1-2, 2-3, 3-4 and the upright eaves from 1 and 4 up to the centre's
//   height; then from the centre, still with `outline`, entries 5 to 8 the wall corners at
//   HipValSpan x sf in the same directions; the walls 5-6, 6-7, 7-8 and from 5 and 8 up with
//   `wall`; the pen is `outline` again at the end. Absolute entry mode throughout.
//
// Each line and the entry it ends at are one step of the caller's runner: a failing step is
// reported under the caller's name and its entry keeps what it held.

#include <optional>

#include "document/step_runner.h"
#include "figures/rezude_outline.h"

class CRezude;

namespace document {
struct DocumentState;
}

namespace figures {

struct PlanPens {
    Pen outline{}; // the solid lines (set after the walls or the hips)
    Pen wall{};    // the dotted walls of the hip end, the dotted hips of the octagon
};

void HipEndOutline(document::DocumentState& state, document::StepRunner& run, const CRezude& rezude,
                   const PlanPens& pens, std::optional<double> lastCommonDistance = std::nullopt);

void OctagonPlanOutline(document::DocumentState& state, document::StepRunner& run, const CRezude& rezude,
                        const PlanPens& pens);

void OctagonLayoutOutline(document::DocumentState& state, document::StepRunner& run, const CRezude& rezude,
                          const PlanPens& pens);

} // namespace figures
