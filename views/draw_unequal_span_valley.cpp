/*
 * Records a fixed schematic and widens its bounds in two passes around the labels. The first pass
 * runs before DrawView computes pointheight, so it influences the text size. The second runs once
 * the labels are recorded and influences only how the finished recording is fitted into its box.
 */
#include "views/draw_unequal_span_valley.h"

#include "common/numbers.h"
#include "document/document_state.h"
#include "drawing/cdrawfx.h"
#include "drawing/cmetafile.h"
#include "figures/unequal_span_schematic.h"
#include "views/view_frame.h"

namespace views {

namespace {

// The three unset sizes keep the window's present values; only the text is scaled, so a
// pointheight of 2 gives 480.
constexpr FrameRow kRow{
    .name = "DrawUnequalSpanValley",
    .resetAfterRecording = true,
    .penOrder = PenOrder::ColourWidthMode,
    .sizes = {.offset = kNotSet, .above = kNotSet, .below = kNotSet, .text = Times(240)},
    .textAlign = 14,
    .dimensionPen = false,
    .clearAtClose = Box::Picture1,
};

// Moves that widen the bounds; each reads them at its own moment. `x` and `y` give the
// point from the bounds.
template <class Where>
void Margin(ViewRun& v, Where where)
{
    // Reading the bounds inside the step makes the moves add up: a MinX of 0 becomes -500 in the
    // first pass and, if no label reaches further left, -1000 in the second.
    v.run([&] {
        const drawing::CMetaFile& c = v.Canvas();
        const auto [x, y] = where(double(c.MinX()), double(c.MaxX()), double(c.MinY()), double(c.MaxY()));
        v.DrawFX().SetEntryMode(0);
        v.DrawFX().MoveToPoint(common::ToSingle(x), common::ToSingle(y));
    });
}

struct XY {
    double x, y;
};
// Each of these four pushes one bound out by 500 and takes the other coordinate from within the
// present bounds, so the other axis does not grow. An x of 0 qualifies because the bounds start at
// the origin.
XY LeftOf(double minX, double, double, double maxY) { return {minX - 500, maxY}; }
XY RightOf(double, double maxX, double, double maxY) { return {maxX + 500, maxY}; }
XY Below(double, double, double minY, double) { return {0, minY - 500}; }
XY Above(double, double, double, double maxY) { return {0, maxY + 500}; }

} // namespace

void DrawUnequalSpanValley(document::Document& doc)
{
    DrawView(doc, kRow,
             {
                 .outline =
                     [&](ViewRun& v) {
                         figures::UnequalSpanSchematic(v.run, v.state, figures::kUnequalSpanScreen,
                                                       {.style = 2, .color = v.state.m_dimcolor},
                                                       figures::SchematicPoints::All);
                         // This row sets no dimension pen, so the labels start with the pen left
                         // here rather than the schematic's dotted one.
                         v.run([&] { v.DrawFX().SetPenColor(v.state.m_linecolor); });
                         v.run([&] { v.DrawFX().SetDrawStyle(0); });
                         v.run([&] { v.DrawFX().SetEntryMode(0); });
                     },
                 .margin =
                     [&](ViewRun& v) {
                         Margin(v, LeftOf);
                         Margin(v, Below);
                         Margin(v, Above);
                     },
                 .annotations =
                     [&](ViewRun& v) {
                         figures::UnequalSpanLabels(v.run, v.state, figures::kUnequalSpanScreen);
                         // Again around the labels, and now on the right as well.
                         Margin(v, LeftOf);
                         Margin(v, RightOf);
                         Margin(v, Below);
                         Margin(v, Above);
                     },
             });
}

} // namespace views
