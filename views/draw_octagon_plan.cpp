/*
 * Draws an octagon roof twice over: the whole plan with its dimensions, and the lower half with
 * the jacks of its bottom face. Both views give DrawView an outline step and an annotations step
 * and add no margin step of their own. In the layout the outline step also computes the jacks, and
 * the annotations step labels that same result, so it depends on the outline having run.
 */
#include "views/draw_octagon_plan.h"

#include "common/numbers.h"
#include "document/dimension_context.h"
#include "document/document_state.h"
#include "drawing/cdrawfx.h"
#include "drawing/ctextfx.h"
#include "engine/rezude.h"
#include "figures/octagon_jacks.h"
#include "figures/plan_marks.h"
#include "figures/plan_outlines.h"
#include "views/view_frame.h"

namespace views {

namespace {

using drawing::CTextFX;

using common::single::S;

// The guard comes before colDimPoints is emptied, as in the other plans: a recalculation
// while another tab shows must not take the shown plan's dimensions from its DXF export.
constexpr FrameRow kPlanRow{
    .name = "DrawOctagonPlan",
    .guards = {{{Leave::WhenOnPicture3, GuardAt::BeforeReset}}},
    .clearAtStart = Box::Target,
    .textAlign = CTextFX::kCentreBottom,
    .clearAtClose = Box::Picture1,
    .borderPixels = 15,
    .setDrawingWidth = true,
};

// Without the plan's guard, since this view is the one that clears Picture3. Its text is 280 times
// pointheight: a pointheight of 0.05 gives a size of 14.
constexpr FrameRow kLayoutRow{
    .name = "DrawOctagonLayout",
    .clearAtStart = Box::Target,
    .penOrder = PenOrder::ColourWidthMode,
    .sizes = {.text = Times(280), .kept = Kept::Locals},
    .textAlign = std::nullopt,
    .clearAtClose = Box::Picture3,
    .borderPixels = 10,
    .setDrawingWidth = true,
};

} // namespace

void DrawOctagonPlan(document::Document& doc, CRezude& r)
{
    DrawView(doc, kPlanRow,
             {
                 .outline =
                     [&](ViewRun& v) {
                         // Style 0 draws the outline solid and style 2 the walls dotted.
                         figures::OctagonPlanOutline(v.state, v.run, r, {.outline = {.style = 0}, .wall = {.style = 2}});
                     },
                 .annotations =
                     [&](ViewRun& v) {
                         // The room below the dimension line is doubled for this plan only: a
                         // below of 30 is passed as 60, while the layout passes it unchanged.
                         figures::OctagonPlanDimensions(v.run, document::MakeDimensionContext(v.state, doc.prompts),
                                                        {v.offset, v.above, S(2.0 * v.below)}, v.textSize);
                     },
             });
}

void DrawOctagonLayout(document::Document& doc, CRezude& r)
{
    // Shared by both steps, so each length is written for the jack that was drawn.
    figures::OctagonJackLayout jacks;
    DrawView(doc, kLayoutRow,
             {
                 .outline =
                     [&](ViewRun& v) {
                         document::DocumentState& s = v.state;
                         figures::OctagonLayoutOutline(s, v.run, r, {.outline = {.style = 0}, .wall = {.style = 2}});

                         // The jacks of the bottom face, in the dimension colour.
                         v.run([&] { v.DrawFX().SetPenColor(s.m_dimcolor); });
                         // Relies on the longest jack already being calculated in the rezude;
                         // nothing here works it out.
                         v.run([&] { jacks = figures::LayoutOnOctagon(s, r); });
                         figures::DrawOctagonJacks(s, v.run, jacks, figures::kScreenLayout);
                     },
                 .annotations =
                     [&](ViewRun& v) {
                         figures::OctagonLayoutMarks(v.state, v.run, document::MakeDimensionContext(v.state, doc.prompts),
                                                     jacks, {v.offset, v.above, v.below}, figures::kScreenLayout);
                     },
             });
}

} // namespace views
