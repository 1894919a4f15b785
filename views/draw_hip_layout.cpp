/*
 * Draws one hip end in plan with its jack rezudes laid out, labelled and dimensioned. The outline
 * step draws the eaves and walls, computes the jack layout and draws the jacks; the margin step
 * then makes room below, and the annotations step adds slopes, dimensions and labels. The layout
 * computed in the first step is reused by the last, so the labels belong to the jacks actually
 * drawn.
 */
#include "views/draw_hip_layout.h"

#include <string>

#include "common/numbers.h"
#include "common/numtext.h"
#include "document/dimension_context.h"
#include "document/document_state.h"
#include "document/panel_fields.h"
#include "drawing/cdrawfx.h"
#include "drawing/cmetafile.h"
#include "engine/rezude.h"
#include "figures/hip_jack_layout.h"
#include "figures/plan_marks.h"
#include "figures/plan_outlines.h"
#include "figures/rezude_notes.h"
#include "views/view_frame.h"

namespace views {

namespace {

using common::single::S;

// Has no guard, unlike DrawHipPlan: this view clears Picture3 at its close, the very box that
// makes the plan leave.
constexpr FrameRow kRow{
    .name = "DrawHipLayout",
    .clearAtStart = Box::Target,
    .sizes = {.kept = Kept::Locals},
    .textAlign = std::nullopt, // each text sets its own
    .dimensionPen = false,     // the jacks are drawn in it already; set again before the dimensions
    .clearAtClose = Box::Picture3,
    .setDrawingWidth = true,
};

} // namespace

void DrawHipLayout(document::Document& doc, CRezude& r)
{
    // Filled in the outline step and read again by HipLayoutLabels, so it must outlive both
    // lambdas.
    figures::HipJackLayout lay;
    DrawView(doc, kRow,
             {
                 .outline =
                     [&](ViewRun& v) {
                         document::DocumentState& s = v.state;
                         figures::HipEndOutline(s, v.run, r, {.outline = {.style = 0}, .wall = {.style = 2}});
                         // Changed only after the hip end is drawn, so the outline keeps its own
                         // colour and just the jacks take the dimension colour.
                         v.run([&] { v.DrawFX().SetPenColor(s.m_dimcolor); });
                         v.run([&] { lay = figures::LayoutOnHipEnd(doc, r); });
                         figures::DrawHipJacks(s, v.run, lay, figures::kScreenLayout);
                     },
                 .margin =
                     [&](ViewRun& v) {
                         // Room for the labels and notes under the drawing: ten text heights
                         // of the drawing as it stands.
                         v.run([&] {
                             // CalcPointSize needs somewhere to put the ratio; only the returned
                             // point height is kept.
                             float ratio = 0;
                             v.state.pointheight = v.Canvas().CalcPointSize(ratio);
                         });
                         // Mode 0 makes the next move absolute. In mode 1 the point would be taken
                         // as an offset from the pen.
                         v.run([&] { v.DrawFX().SetEntryMode(0); });
                         v.run([&] {
                             drawing::CMetaFile& c = v.Canvas();
                             const float minX = c.MinX();
                             // Keeps the leftmost x, so the room is added downwards only. With
                             // MinY at -20 and a pointheight of 0.05 the pen goes to -20 - 120 =
                             // -140.
                             v.DrawFX().MoveToPoint(minX, S(double(c.MinY()) - 2400.0 * v.state.pointheight));
                         });
                     },
                 .annotations =
                     [&](ViewRun& v) {
                         document::DocumentState& s = v.state;
                         const bool riseOverRun = s.Checked(document::Mark::mnuSettingsRiseOverRun);
                         auto slope = [&](int field, float degrees) {
                             // In this form the degrees argument is ignored and the rise comes
                             // from the panel field; a denominator of 12 ends the text in "/12".
                             if (riseOverRun)
                                 return figures::FieldRiseText(doc.panel.LWSlope(field).LeftValue(), s.SlopeDenominator) +
                                        "/" + std::to_string(s.SlopeDenominator);
                             return figures::DegreesText(degrees);
                         };
                         // The main roof's slope (field 0) goes first, then the hip end's (field
                         // 2); HipPlanMarks takes them the other way round.
                         figures::HipLayoutMarks(s, v.run, document::MakeDimensionContext(s, doc.prompts),
                                                 {v.offset, v.above, v.below}, [&] { return slope(0, r.degrees()); },
                                                 [&] { return slope(2, r.HipEndDegrees()); }, figures::kScreenLayout);
                         figures::HipLayoutLabels(doc, v.run, r, lay, figures::kScreenLayout);
                     },
             });
}

} // namespace views
