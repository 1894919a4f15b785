/*
 * Works in three stages that share the points and bounds recorded in the drawing state: the top
 * edge with its tail, the heel cut, then the ridge end. The margin comes last because it is
 * measured from the bounds those stages leave.
 */
#include "sheets/bay_rezude_paper.h"

#include "common/kinds.h"
#include "common/numbers.h"
#include "document/document_state.h"
#include "drawing/cdrawfx.h"
#include "drawing/cmetafile.h"
#include "engine/rezude.h"
#include "figures/bay_rezude.h"
#include "figures/heel_cut.h"
#include "figures/pencil.h"
#include "sheets/bay_sheet_steps.h"

namespace sheets {

using common::RezudeKind;

BayRezudeOnPaper BayRezudePaperOutline(document::DocumentState& s, document::StepRunner& run, CRezude& r, float slope,
                                       int16_t outlineWidth)
{
    figures::Pencil pen(s, run);
    BayRezudeOnPaper result;

    // Read once, so that the tail and the heel cut are drawn for the same kind of cut.
    const bool square = run.Condition([&] { return s.Checked(document::Mark::mnuSettingsSquareCut); });
    result.tailCutAngle = figures::BayTopEdgeAndTail(s, run, r, slope, square, figures::kBaySheetEave);

    figures::HeelCut(s, run,
                     {.heel = [&] { return figures::BayMemberOf(s, r, slope).heel; },
                      .plumbCut = [&] { return figures::BayMemberOf(s, r, slope).plumbCut; },
                      .squareCut = square,
                      .cut = {.style = 0, .width = outlineWidth, .color = s.m_PrintLineColor},
                      .reference = {.style = 2, .width = 0},
                      .shortSquareTail = figures::ShortSquareTail::TailCutLevel});

    // KeepLocal returns a shortened plumb cut in the result and leaves the rezude's own as it was,
    // so the margin step has to take it from here.
    const figures::BayRidgeEndResult ridge =
        figures::BayRidgeEnd(s, run, r, slope, figures::ShortPlumbCut::KeepLocal);
    result.seat = ridge.seat;

    // The common's plumb cut round everything, as the ridge end has it for this drawing.
    float m = 0;
    // With a plumb cut of 6 shortened to 4 and a scale factor of 10, the margin is 40 for a common
    // but 60 for a hip or ledger.
    pen.Step([&] {
        const bool shortCommon = ridge.shortenedPlumbCut && r.RezudeType() == RezudeKind::BayCommon;
        m = pen.U(shortCommon ? *ridge.shortenedPlumbCut : r.PlumbCut());
    });
    bay::Margins(s, run, m, m, m, m);
    return result;
}

} // namespace sheets
