/*
 * Draws a centre ledger in elevation through DrawView: first the outline, then pen moves that
 * leave room around it, then the dimensions. The room scales with the ridge board's depth, so it
 * keeps its proportion to the ledger at any scale factor.
 */
#include "views/draw_bay_center_ledger.h"

#include "document/dimension_context.h"
#include "document/document_state.h"
#include "drawing/cmetafile.h"
#include "engine/rezude.h"
#include "figures/bay_center_ledger.h"
#include "views/plan_view_steps.h"

namespace views {

namespace {

using common::single::S;

constexpr FrameRow kRow{
    .name = "DrawBayCenterLedger",
    .clearAtClose = Box::None,
};

} // namespace

void DrawBayCenterLedger(document::Document& doc, CRezude& r)
{
    DrawView(doc, kRow,
             {
                 .outline = [&](ViewRun& v) { figures::BayCenterLedgerOutline(v.state, v.run, r); },
                 .margin =
                     [&](ViewRun& v) {
                         const double depth = double(r.RidgeDepth()) * v.state.scalefactor;
                         // With a scaled depth of 8 and an outline reaching (100, 20), the pen
                         // goes to (104, 28): half a depth to the right, a full depth above.
                         v.run([&] {
                             drawing::CMetaFile& c = v.Canvas();
                             v.DrawFX().MoveToPoint(S(double(c.MaxX()) + depth / 2), S(double(c.MaxY()) + depth));
                         });
                         v.run([&] {
                             // Half a depth below the lowest point; x is 0, so no room is added to
                             // the left of 0.
                             drawing::CMetaFile& c = v.Canvas();
                             v.DrawFX().MoveToPoint(0, S(double(c.MinY()) - depth / 2));
                         });
                     },
                 .annotations =
                     [&](ViewRun& v) {
                         figures::BayCenterLedgerDimensions(v.state, v.run,
                                                            document::MakeDimensionContext(v.state, v.doc.prompts));
                     },
             });
}

} // namespace views
