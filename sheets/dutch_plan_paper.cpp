#include "sheets/dutch_plan_paper.h"

#include <cmath>

#include "common/numbers.h"
#include "document/document_state.h"
#include "drawing/cdrawfx.h"
#include "drawing/cmetafile.h"
#include "engine/rezude.h"
#include "figures/dutch_plan_outline.h"
#include "figures/pencil.h"

namespace sheets {

namespace {

using common::single::S;
using figures::kTick;


} // namespace

void DutchPlanPaperOutline(document::DocumentState& s, document::StepRunner& run, document::PanelFields& panel,
                           const CRezude& M, const CRezude& D, const DutchPaperInputs& in)
{
    figures::DutchPlanOutline(s, run, panel, figures::DutchPlanPaper(in.outlineWidth));

    figures::Pencil p(s, run);
    auto P = [&](int n) { return p.P(n); };
    const double sf = s.scalefactor;
    auto U = [&](double length) { return S(length * sf); };
    // An absolute move, then relative mode.
    auto from = [&](document::PointXY at, int n = -1) {
        p.Mode(0);
        p.Move(at, n);
        p.Mode(1);
    };

    // The front view: the dutch end's fascia, its ledger line, the main roof's gable.
    float y0 = 0;
    p.Step([&] { y0 = S(double(p.Canvas().MaxY()) + std::fabs(2.0 * double(in.textHeightX())) + kTick); });
    const float fasciaLength = U(double(D.m_Back) + 2.0 * D.LedgerOverhang());
    const float fasciaHeight = U(D.FasciaHeight());
    from({-U(D.LedgerOverhang()), y0}, 4);
    p.By(fasciaLength, 0, 13);
    p.By(0, fasciaHeight, 14);
    p.By(-fasciaLength, 0, 5);
    p.By(0, -fasciaHeight);
    const float ledgerRun = U(double(D.m_AdjLedgerSpanWithOverhang) + D.LedgerRidgeAllowance());
    const float ledgerRise = U(D.m_LedgerRiseWithOverhang);
    // Moves: nothing joins the fascia's corners to the ledger line's ends.
    from(P(5));
    p.Move({ledgerRun, ledgerRise});
    p.By(U(double(D.R32) - 2.0 * D.LedgerRidgeAllowance()), 0);
    p.Move({ledgerRun, -ledgerRise}, 8);
    const float mainRun = U(double(M.m_AdjSpanWithOverhang) + M.RidgeAllowance());
    const float mainRise = U(M.m_RiseWithOverhang);
    from(P(5));
    p.By(mainRun, mainRise);
    p.By(mainRun, -mainRise);
    from({S(double(P(4).X) + U(M.Overhang())), P(4).Y});
    p.By(0, -kTick);
    from({S(double(P(13).X) - U(M.Overhang())), P(13).Y});
    p.By(0, -kTick);

    // The side view, G right of the front view: the main fascia, open on the right.
    float x0 = 0;
    p.Step([&] { x0 = S(double(P(8).X) + in.gap()); });
    const float mainFascia = U(M.FasciaHeight());
    const float fasciaRun = S(double(mainRun) + kTick);
    from({x0, P(8).Y});
    p.By(fasciaRun, 0);
    from({x0, P(8).Y});
    p.By(0, -mainFascia);
    from({x0, S(double(P(8).Y) - mainFascia)});
    p.By(fasciaRun, 0);
    // The dutch slope, the step up to the main roof, the main ridge.
    from({x0, P(8).Y});
    p.By(U(double(D.m_AdjSpanWithOverhang) + D.RidgeAllowance()), U(D.m_RiseWithOverhang));
    p.By(0, S(double(mainRise) - U(D.m_RiseWithOverhang)));
    p.By(S(double(U(double(M.m_AdjSpanWithOverhang) - D.m_AdjSpanWithOverhang)) + kTick), 0);
    // The wall.
    from({S(double(x0) + U(M.Overhang())), S(double(P(8).Y) - mainFascia)});
    p.By(0, -kTick);
    p.Mode(0);

    // The margin, each bound read when its move is made.
    auto margin = [&](auto at) {
        p.Step([&] {
            const drawing::CMetaFile& c = p.Canvas();
            const auto [x, y] = at(c);
            p.FX().MoveToPoint(S(x), S(y));
        });
    };
    using C = drawing::CMetaFile;
    margin([&](const C& c) { return std::pair{double(c.MinX()) - double(U(D.Thickness())), double(c.MaxY())}; });
    // The side view, open on the right where the main roof runs on, ends a twentieth of the
    // drawing's width inside it, not at the page's edge.
    margin([&](const C& c) {
        return std::pair{double(c.MaxX()) + double(U(D.Thickness())) + figures::DutchSideRoom(c, in.gap()), double(c.MaxY())};
    });
    margin([&](const C& c) { return std::pair{0.0, double(c.MinY()) - double(U(D.Depth()))}; });
}

} // namespace sheets
