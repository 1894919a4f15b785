#include "views/draw_octagon_plan.h"

#include "document/document_state.h"
#include "engine/rezude.h"
#include "figures/octagon_jacks.h"
#include "figures/plan_outlines.h"
#include "views/plan_view_steps.h"

namespace views {

namespace {

using drawing::CTextFX;

float S(double v) { return common::ToSingle(v); }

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
                         figures::OctagonPlanOutline(v.state, v.run, r, {.outline = {.style = 0}, .wall = {.style = 2}});
                     },
                 .annotations =
                     [&](ViewRun& v) {
                         const float O = v.offset, A = v.above, B = S(2.0 * v.below), T = v.textSize;
                         v.Dimension(1, 5, 4, O, A, B, T, 0, 0, 0);
                         v.Dimension(1, 4, 0, O, A, B, T, 0, 0, 0);
                         v.Dimension(2, 0, 5, O, A, B, T, 0, 1, 0);
                     },
             });
}

void DrawOctagonLayout(document::Document& doc, CRezude& r)
{
    figures::OctagonJackLayout jacks;
    DrawView(doc, kLayoutRow,
             {
                 .outline =
                     [&](ViewRun& v) {
                         document::DocumentState& s = v.state;
                         auto P = [&](int n) -> document::PointXY& { return s.m_Points.at(static_cast<std::size_t>(n)); };
                         figures::OctagonLayoutOutline(s, v.run, r, {.outline = {.style = 0}, .wall = {.style = 2}});

                         // The jacks of the bottom face, in the dimension colour.
                         v.run([&] { v.DrawFX().SetPenColor(s.m_dimcolor); });
                         v.run([&] {
                             jacks = figures::LayoutOctagonJacks(
                                 {r.spacing(), r.Thickness(), r.m_AdjSpanWithOverhang, r.Length2(), r.CommonDifference()},
                                 {P(2).X, P(3).X, P(2).Y, s.scalefactor});
                         });
                         if (jacks.count.error)
                             Report(v, jacks.count.error);
                         DrawJack(v, jacks.left, 9, 10);
                         for (const figures::JackLine& line : jacks.leftJacks)
                             DrawJack(v, line);
                         DrawJack(v, jacks.right, 11, 12);
                         for (const figures::JackLine& line : jacks.rightJacks)
                             DrawJack(v, line);
                     },
                 .annotations =
                     [&](ViewRun& v) {
                         document::DocumentState& s = v.state;
                         auto P = [&](int n) { return s.m_Points.at(static_cast<std::size_t>(n)); };
                         const double D = s.m_DimTextSize;
                         // Outside the lower left side: the negative sizes turn it outward.
                         v.Dimension(1, 2, 1, S(-1.5 * v.offset), -v.above, S(-2.0 * v.below), s.m_DimTextSize, 0, 0,
                                     0);
                         // The lengths upright under the jacks: left of each left jack, right of
                         // each right one.
                         TextAngle(v, 90);
                         Align(v, CTextFX::kRightBaseline);
                         for (const figures::JackLabel& l : jacks.leftLabels)
                             Write(v, [&] { return TextAt{s.MzrConverter1.Inch2Mezur(double(l.value)), l.mark, P(2).Y - D}; });
                         Align(v, CTextFX::kRightTop);
                         for (const figures::JackLabel& l : jacks.rightLabels)
                             Write(v, [&] { return TextAt{s.MzrConverter1.Inch2Mezur(double(l.value)), l.mark, P(2).Y - D}; });
                         TextAngle(v, 0);
                         Align(v, CTextFX::kLeftBottom);
                         Write(v, [&] {
                             return TextAt{"* jacks are measured along longest edge", double(P(0).X) + D,
                                           double(P(0).Y) + D / 2};
                         });
                     },
             });
}

} // namespace views
