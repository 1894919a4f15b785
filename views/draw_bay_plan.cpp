#include "views/draw_bay_plan.h"

#include "common/numbers.h"
#include "document/dimension_context.h"
#include "document/document_state.h"
#include "drawing/cdrawfx.h"
#include "drawing/cmetafile.h"
#include "engine/rezude.h"
#include "figures/bay_plan.h"
#include "figures/pencil.h"
#include "views/view_frame.h"

namespace views {

namespace {

using common::single::S;

// The plan's three dimension sizes are its own, kept in m_PlanDimSizes[6..8]; the window's
// m_DimOffset, m_DimAbove and m_DimBelow stay as they are.
constexpr int kPlanSizes = 6;
// Drawings of one plan at most, the room it leaves coming to rest (views/view_frame.h).
constexpr int kMostDrawings = 6;

constexpr FrameRow kRow{
    .name = "DrawBayPlan",
    .guards = {{{Leave::WhenBayFieldsEmpty, GuardAt::BeforeReset}, {Leave::WhenOnPicture3, GuardAt::BeforeReset}}},
    .clearAtStart = Box::Target,
    .penOrder = PenOrder::ColourWidthMode,
    .sizes = {.offset = Times(120),
              .above = Times(160),
              .below = kSameAsAbove,
              .text = Times(240),
              .kept = Kept::PlanDimSizes,
              .planIndex = kPlanSizes},
    .textAlign = 14,
    .clearAtClose = Box::Picture1,
    .setDrawingWidth = true,
};

// The plan from the fields, and above it the front view from the rezude, lifted above the
// plan by the room of the dimensions the drawing before it left.
void Outline(ViewRun& v, const CRezude& r)
{
    document::DocumentState& s = v.state;
    figures::BayPlanOutline(s, v.run, v.doc.panel, {.style = 2}, {.style = 0});
    const auto& kept = s.m_PlanDimSizes;
    float lift = 0;
    v.run([&] {
        lift = S(2.0 * S(double(S(double(kept[kPlanSizes]) + kept[kPlanSizes + 1])) + kept[kPlanSizes + 2]));
    });
    figures::BayFrontView(s, v.run, r, lift);
}

// One lumber thickness left and right of everything, one depth below.
void Margin(ViewRun& v, const CRezude& r)
{
    figures::Pencil p(v.state, v.run);
    p.Mode(0);
    p.Step([&] {
        drawing::CMetaFile& c = p.Canvas();
        p.FX().MoveToPoint(S(double(c.MinX()) - p.U(r.Thickness())), c.MaxY());
    });
    p.Step([&] { p.FX().MoveToPoint(S(double(p.Canvas().MaxX()) + p.U(r.Thickness())), p.Canvas().MaxY()); });
    p.Step([&] { p.FX().MoveToPoint(0, S(double(p.Canvas().MinY()) - p.U(r.Depth()))); });
}

void Annotations(ViewRun& v)
{
    figures::BayPlanDimensions(v.run, document::MakeDimensionContext(v.state, v.doc.prompts), v.doc.panel,
                               {.offset = v.offset, .above = v.above, .below = v.below, .text = v.textSize});
    figures::BayPlanAngleNote(v.state, v.run, v.doc.panel);
}

} // namespace

void DrawBayPlan(document::Document& doc, CRezude& rezude)
{
    // The front view stands above the plan by the room of the plan's dimensions; the first
    // drawing from no room.
    DrawPlanAtRest(doc, kPlanSizes, 0, kMostDrawings, [&] {
        DrawView(doc, kRow,
                 {
                     .outline = [&](ViewRun& v) { Outline(v, rezude); },
                     .margin = [&](ViewRun& v) { Margin(v, rezude); },
                     .annotations = Annotations,
                 });
    });
}

} // namespace views
