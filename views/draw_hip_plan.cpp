/*
 * Draws one hip end in plan with its slopes, plan angles and dimensions, and the last common when
 * the panel has one set. The outline step reads that setting once and draws with it; the
 * annotations step only asks whether it was there, so outline and dimensions agree.
 */
#include "views/draw_hip_plan.h"

#include <optional>
#include <string>

#include "common/numtext.h"
#include "document/dimension_context.h"
#include "document/document_state.h"
#include "document/panel_fields.h"
#include "drawing/ctextfx.h"
#include "engine/rezude.h"
#include "figures/plan_marks.h"
#include "figures/plan_outlines.h"
#include "figures/rezude_notes.h"
#include "views/view_frame.h"

namespace views {

namespace {

// planIndex 3 keeps this plan's sizes in m_PlanDimSizes 3-5, clear of the dutch plan's 0-2.
constexpr FrameRow kRow{
    .name = "DrawHipPlan",
    .guards = {{{Leave::WhenOnPicture3, GuardAt::BeforeReset}}},
    .clearAtStart = Box::Target,
    .sizes = {.kept = Kept::PlanDimSizes, .planIndex = 3},
    .textAlign = drawing::CTextFX::kCentreBottom,
    .dimensionPen = false, // set before the dimensions, after the texts
    .clearAtClose = Box::Picture1,
    .setDrawingWidth = true,
};

// A slope as the plan writes it: the rise as a number over the unit run, or the angle.
std::string SlopeText(const document::DocumentState& s, double rise, float degrees)
{
    // Only one argument counts in each form: the rise here, the degrees below.
    if (s.Checked(document::Mark::mnuSettingsRiseOverRun))
        return figures::FieldRiseText(rise, s.SlopeDenominator) + "/" + std::to_string(s.SlopeDenominator);
    return figures::DegreesText(degrees);
}

} // namespace

void DrawHipPlan(document::Document& doc, CRezude& r)
{
    // Empty means no last common. A ticked box with a field value of 0 still counts as set,
    // because has_value() is tested and not the number.
    std::optional<double> lastCommon;
    DrawView(doc, kRow,
             {
                 .outline =
                     [&](ViewRun& v) {
                         // The field is read only when the box is ticked, so a value left in it
                         // under a cleared box has no effect.
                         if (v.run.Condition([&] { return doc.panel.chkLastCommon().Value() != 0; }))
                             v.run([&] { lastCommon = doc.panel.FtLastCommon().Value(); });
                         figures::HipEndOutline(v.state, v.run, r, {.outline = {.style = 0}, .wall = {.style = 2}},
                                                lastCommon);
                     },
                 .annotations =
                     [&](ViewRun& v) {
                         document::DocumentState& s = v.state;
                         // The hip end's slope comes first here, then the main roof's. Both are
                         // callables returning text, so swapping them would put each slope on the
                         // wrong roof without a type error.
                         figures::HipPlanMarks(
                             s, v.run, document::MakeDimensionContext(s, doc.prompts), r, {v.offset, v.above, v.below},
                             [&] { return SlopeText(s, doc.panel.LWSlope(2).LeftValue(), r.HipEndDegrees()); },
                             [&] { return SlopeText(s, doc.panel.LWSlope(0).LeftValue(), r.degrees()); },
                             lastCommon.has_value());
                     },
             });
}

} // namespace views
