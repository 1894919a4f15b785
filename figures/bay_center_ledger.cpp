#include "figures/bay_center_ledger.h"

#include <utility>

#include "common/numbers.h"
#include "document/document_state.h"
#include "drawing/cdrawfx.h"
#include "drawing/dimension.h"
#include "engine/rezude.h"
#include "figures/pencil.h"

namespace figures {

namespace {

using common::single::S;

} // namespace

void BayCenterLedgerOutline(document::DocumentState& state, document::StepRunner& run, const CRezude& r)
{
    Pencil p(state, run);
    const double sf = state.scalefactor;
    // H: the height of the upper edge; L the ledger's length; D its depth.
    auto H = [&] { return double(S(double(r.m_Rise) + r.Heel())); };
    auto lineTo = [&](auto point, int n) {
        p.Step([&] {
            const auto [x, y] = point();
            p.FX().DrawLine(S(x), S(y));
            if (n >= 0)
                p.Store(n);
        });
    };
    p.Step([&] {
        p.FX().MoveToPoint(0, S(H() * sf));
        p.Store(1);
    });
    lineTo([&] { return std::pair{double(r.R32) * sf, H() * sf}; }, 0);
    lineTo([&] { return std::pair{double(r.R32) * sf, (H() - r.RidgeDepth()) * sf}; }, 2);
    lineTo([&] { return std::pair{0.0, (H() - r.RidgeDepth()) * sf}; }, 3);
    lineTo([&] { return std::pair{0.0, H() * sf}; }, -1);
    // The foot of the height dimension, on the plate under the upper right corner; the plate
    // drawn under the ledger (dotted and thinnest, a reference line), so the foot stands on it.
    p.Step([&] { p.P(5) = {p.P(0).X, 0}; });
    p.ReferenceLine({0, 0}, p.P(5));
    p.MoveTo(5);
}

void BayCenterLedgerDimensions(document::DocumentState& s, document::StepRunner& run,
                               const drawing::DimensionContext& dims)
{
    const float below = S(2.0 * s.m_DimBelow);
    run([&] {
        drawing::Dimension2(dims, drawing::kDimAligned, 1, 0, s.m_DimOffset, s.m_DimAbove, below, s.m_DimTextSize, 0,
                            0, 0);
    });
    run([&] {
        drawing::Dimension2(dims, drawing::kDimAligned, 0, 5, s.m_DimOffset, s.m_DimAbove, below, s.m_DimTextSize, 0,
                            4, 0);
    });
}

} // namespace figures
