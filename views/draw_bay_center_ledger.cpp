#include "views/draw_bay_center_ledger.h"

#include "document/document_state.h"
#include "drawing/cmetafile.h"
#include "engine/rezude.h"
#include "views/plan_view_steps.h"

namespace views {

namespace {

float S(double v) { return common::ToSingle(v); }

constexpr FrameRow kRow{
    .name = "DrawBayCenterLedger",
    .clearAtClose = Box::None,
};

} // namespace

void DrawBayCenterLedger(document::Document& doc, CRezude& r)
{
    DrawView(doc, kRow,
             {
                 .outline =
                     [&](ViewRun& v) {
                         document::DocumentState& s = v.state;
                         auto P = [&](int n) -> document::PointXY& { return s.m_Points.at(static_cast<std::size_t>(n)); };
                         const double sf = s.scalefactor;
                         // H: the height of the upper edge; L the ledger's length; D its depth.
                         auto H = [&] { return double(S(double(r.m_Rise) + r.Heel())); };
                         auto lineTo = [&](auto point, int n) {
                             v.run([&] {
                                 const auto [x, y] = point();
                                 v.DrawFX().DrawLine(S(x), S(y));
                                 if (n >= 0)
                                     v.StorePen(n);
                             });
                         };
                         v.run([&] {
                             v.DrawFX().MoveToPoint(0, S(H() * sf));
                             v.StorePen(1);
                         });
                         lineTo([&] { return std::pair{double(r.R32) * sf, H() * sf}; }, 0);
                         lineTo([&] { return std::pair{double(r.R32) * sf, (H() - r.RidgeDepth()) * sf}; }, 2);
                         lineTo([&] { return std::pair{0.0, (H() - r.RidgeDepth()) * sf}; }, 3);
                         lineTo([&] { return std::pair{0.0, H() * sf}; }, -1);
                         // The foot of the height dimension, on the base line under the upper
                         // right corner (the move puts the base line into the bounds).
                         v.run([&] { P(5) = {P(0).X, 0}; });
                         v.run([&] { v.DrawFX().MoveToPoint(P(5).X, P(5).Y); });
                     },
                 .margin =
                     [&](ViewRun& v) {
                         const double depth = double(r.RidgeDepth()) * v.state.scalefactor;
                         v.run([&] {
                             drawing::CMetaFile& c = v.Canvas();
                             v.DrawFX().MoveToPoint(S(double(c.MaxX()) + depth / 2), S(double(c.MaxY()) + depth));
                         });
                         v.run([&] {
                             drawing::CMetaFile& c = v.Canvas();
                             v.DrawFX().MoveToPoint(0, S(double(c.MinY()) - depth / 2));
                         });
                     },
                 .annotations =
                     [&](ViewRun& v) {
                         document::DocumentState& s = v.state;
                         const float below = S(2.0 * s.m_DimBelow);
                         v.Dimension(1, 1, 0, s.m_DimOffset, s.m_DimAbove, below, s.m_DimTextSize, 0, 0, 0);
                         v.Dimension(1, 0, 5, s.m_DimOffset, s.m_DimAbove, below, s.m_DimTextSize, 0, 4, 0);
                     },
             });
}

} // namespace views
