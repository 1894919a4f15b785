/*
 * Draws the bay roof's key diagram from fixed settings and the document state, with no rezude
 * passed in. DrawView takes an outline, a margin worked out from that outline's extents, and then
 * the dimensions and the angle label.
 */
#include "views/draw_bay_diagram.h"

#include "common/numbers.h"
#include "document/dimension_context.h"
#include "document/document_state.h"
#include "drawing/cdrawfx.h"
#include "drawing/cmetafile.h"
#include "figures/bay_key.h"
#include "views/view_frame.h"

namespace views {

namespace {

// Two sizes follow others: below takes the 160 of above, and text takes the 240 of offset, so
// changing either source changes its follower too.
constexpr FrameRow kRow{
    .name = "DrawBayDiagram",
    .penOrder = PenOrder::ColourWidthMode,
    .penWidth = 1,
    .sizes = {.offset = Times(240), .above = Times(160), .below = kSameAsAbove, .text = kSameAsOffset},
    .textAlign = 14,
    .clearAtClose = Box::Picture1,
};

// 100 drawing units beyond the outline to the right, above and below.
constexpr float kMargin = 100;

} // namespace

void DrawBayDiagram(document::Document& doc)
{
    DrawView(doc, kRow,
             {
                 .outline =
                     [](ViewRun& v) {
                         figures::BayKeyOutline(v.state, v.run, {.style = 2}, {.style = 0});
                     },
                 .margin =
                     [](ViewRun& v) {
                         v.run([&] {
                             drawing::CMetaFile& c = v.Canvas();
                             // Mode 0 makes the coordinates absolute; the second move below relies
                             // on it still being set.
                             v.DrawFX().SetEntryMode(0);
                             // Extents of 500 by 300 put the pen at (600, 400).
                             v.DrawFX().MoveToPoint(common::ToSingle(double(c.MaxX()) + kMargin),
                                                    common::ToSingle(double(c.MaxY()) + kMargin));
                         });
                         // Only the bottom is extended here: x is 0, so the left gets no margin of
                         // its own.
                         v.run([&] {
                             v.DrawFX().MoveToPoint(0, common::ToSingle(double(v.Canvas().MinY()) - kMargin));
                         });
                     },
                 .annotations =
                     [](ViewRun& v) {
                         figures::BayKeyDimensions(v.state, v.run, document::MakeDimensionContext(v.state, v.doc.prompts));
                         figures::BayKeyAngleLabel(v.state, v.run);
                     },
             });
}

} // namespace views
