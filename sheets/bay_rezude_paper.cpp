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
#include "figures/square_tail.h"
#include "sheets/bay_sheet_steps.h"

namespace sheets {

using common::RezudeKind;

namespace {

using common::single::S;

// The member's values at the eave; all 0 for a member type outside the bay's.
struct Member {
    float runWithOverhang = 0, run = 0, rise = 0, overhang = 0;
    double unitRun = 0; // run per SlopeDenominator of common run
    float depth = 0, drop = 0, heel = 0, plumbCut = 0, fasciaCut = 0;
};

Member MemberOf(const document::DocumentState& s, const CRezude& r)
{
    switch (r.RezudeType()) {
    case Stored(RezudeKind::BayCommon):
        return {r.m_AdjSpanWithOverhang, r.AdjSpan(), r.m_Rise, r.Overhang(), double(s.SlopeDenominator),
                r.Depth(), 0, r.Heel(), r.PlumbCut(), r.m_FasciaCut};
    case Stored(RezudeKind::BayHip):
        return {r.m_AdjHipSpanWithOverhang, r.AdjHipSpan(), r.m_HipRise, r.HipValOverhang(), r.R37,
                r.HipValDepth(), r.HipDrop(), r.HipHeel(), r.HipValPlumbCut(), r.m_HipValFasciaCut};
    case Stored(RezudeKind::BayLedger):
        return {r.m_AdjLedgerSpanWithOverhang, r.AdjLedgerSpan(), r.m_LedgerRise, r.LedgerOverhang(), r.R36,
                r.RidgeDepth(), r.LedgerDrop(), r.LedgerHeel(), r.LedgerPlumbCut(), r.m_LedgerFasciaCut};
    default: return {};
    }
}

// The top edge and the tail cut (P0 to P4); the hip's and ledger's square cut gives its angle.
std::optional<float> TopEdgeAndTail(document::DocumentState& s, document::StepRunner& run, const CRezude& r,
                                    float slope, bool square)
{
    figures::Pencil pen(s, run);
    const double sd = s.SlopeDenominator;
    const double sf = s.scalefactor;

    pen.Step([&] {
        pen.FX().MoveToPoint(pen.U(MemberOf(s, r).runWithOverhang), pen.U(r.m_RiseWithOverhang));
        pen.Store(0);
    });
    pen.Mode(1);
    pen.Step([&] {
        const Member m = MemberOf(s, r);
        pen.FX().DrawLine(-pen.U(m.run), -pen.U(m.rise));
        pen.Store(1);
    });
    // The overhang, down by the common's drop over its overhang; a square-cut hip or ledger
    // only moves over it (its shortened overhang is drawn with its cut).
    const bool moveOnly = square && pen.Condition([&] { return common::IsBayHipOrLedger(r.RezudeType()); });
    pen.Step([&] {
        const Member m = MemberOf(s, r);
        const float dx = -S((double(m.runWithOverhang) - m.run) * sf);
        const float dy = -S((double(r.m_RiseWithOverhang) - r.m_Rise) * sf);
        if (moveOnly)
            pen.FX().MoveToPoint(dx, dy);
        else
            pen.FX().DrawLine(dx, dy);
        pen.Store(2);
    });

    if (!square) {
        // The plumb fascia cut, and the level cut under it towards the wall line, no longer
        // than the overhang.
        pen.Step([&] {
            pen.FX().DrawLine(0, -pen.U(MemberOf(s, r).fasciaCut));
            pen.Store(3);
        });
        pen.Step([&] {
            const Member m = MemberOf(s, r);
            float t = S(m.unitRun * (double(m.plumbCut) - m.fasciaCut) / slope);
            if (t > m.overhang)
                t = m.overhang;
            pen.FX().DrawLine(pen.U(t), 0);
            pen.Store(4);
        });
        return std::nullopt;
    }

    pen.Mode(0);
    pen.MoveTo(2);
    int32_t type = 0;
    if (!pen.Step([&] { type = r.RezudeType(); }))
        return std::nullopt;
    if (!common::IsBayHipOrLedger(type)) {
        // Square to the top edge, one depth across.
        pen.Step([&] {
            const figures::CommonSquareCut cut = figures::CommonCut(sd, slope, r.Depth());
            pen.FX().SetEntryMode(1);
            pen.FX().DrawLine(pen.U(cut.dx), pen.U(cut.dy));
            pen.Store(3);
        });
        return std::nullopt;
    }

    figures::SquareTail cut;
    figures::ShortTail tail;
    const bool cutOk = pen.Step([&] {
        const Member m = MemberOf(s, r);
        cut = figures::SquareTailCut(figures::TailInputOf(s, r, slope, m.unitRun, m.depth), figures::kBaySheetTail);
        tail = figures::ShortenedTail(cut, m.drop, m.overhang, slope, m.unitRun);
    });
    if (!cutOk)
        return std::nullopt;
    pen.MoveTo(1);
    pen.Mode(1);
    pen.By(-pen.U(tail.run), -pen.U(tail.rise), 2);
    pen.Step([&] { pen.P(3) = figures::CutEnd(pen.P(2), cut, s.scalefactor); });
    pen.Mode(0);
    pen.Between(2, 3);
    return cut.cutAngle;
}

} // namespace

BayRezudeOnPaper BayRezudePaperOutline(document::DocumentState& s, document::StepRunner& run, CRezude& r, float slope,
                                       int16_t outlineWidth)
{
    figures::Pencil pen(s, run);
    BayRezudeOnPaper result;

    const bool square = run.Condition([&] { return s.Checked(document::Mark::mnuSettingsSquareCut); });
    result.tailCutAngle = TopEdgeAndTail(s, run, r, slope, square);

    figures::HeelCut(s, run,
                     {.heel = [&] { return MemberOf(s, r).heel; },
                      .plumbCut = [&] { return MemberOf(s, r).plumbCut; },
                      .squareCut = square,
                      .cut = {.style = 0, .width = outlineWidth, .color = s.m_PrintLineColor},
                      .reference = {.style = 2, .width = 0},
                      .shortSquareTail = figures::ShortSquareTail::TailCutLevel});

    const figures::BayRidgeEndResult ridge =
        figures::BayRidgeEnd(s, run, r, slope, figures::ShortPlumbCut::KeepLocal);
    result.seat = ridge.seat;

    // The common's plumb cut round everything, as the ridge end has it for this drawing.
    float m = 0;
    pen.Step([&] {
        const bool shortCommon = ridge.shortenedPlumbCut && r.RezudeType() == RezudeKind::BayCommon;
        m = pen.U(shortCommon ? *ridge.shortenedPlumbCut : r.PlumbCut());
    });
    bay::Margins(s, run, m, m, m, m);
    return result;
}

} // namespace sheets
