#include "views/draw_bay_plan.h"

#include <cmath>

#include "common/numbers.h"
#include "document/document_state.h"
#include "document/panel_fields.h"
#include "drawing/cdrawfx.h"
#include "drawing/cmetafile.h"
#include "drawing/ctextfx.h"
#include "drawing/dimension.h"
#include "engine/angles.h"
#include "engine/rezude.h"
#include "figures/bay_key.h"
#include "figures/pencil.h"
#include "figures/rezude_notes.h"
#include "views/view_frame.h"

namespace views {

namespace {

float S(double v) { return common::ToSingle(v); }

// The plan's three dimension sizes are its own, kept in m_PlanDimSizes[6..8] from one
// drawing to the next; the window's m_DimOffset, m_DimAbove and m_DimBelow stay as they are.
constexpr int kPlanSizes = 6;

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

// The bay fields, read afresh at each use.
double Back(const ViewRun& v) { return v.doc.panel.FtBack().Value(); }
double Face(const ViewRun& v) { return v.doc.panel.FtFace().Value(); }
double Projection(const ViewRun& v) { return v.doc.panel.FtProjection().Value(); }
double Angle(const ViewRun& v) { return v.doc.panel.FtBayAngle().Value(); }

// The plan from the fields, and above it the front view from the rezude.
void Outline(ViewRun& v, const CRezude& r)
{
    document::DocumentState& s = v.state;
    figures::Pencil p(s, v.run);
    const float sf = s.scalefactor;

    // The plan: wall line, right side, face, left side.
    p.Mode(0);
    p.Move({0, 0}, 0);
    p.Mode(1);
    p.Step([&] {
        p.FX().DrawLine(S(Back(v) * sf), 0);
        p.Store(1);
    });
    p.Step([&] {
        p.FX().DrawLine(S((Face(v) - Back(v)) * sf / 2), S(-Projection(v) * sf));
        p.Store(2);
    });
    p.Step([&] {
        p.FX().DrawLine(S(-Face(v) * sf), 0);
        p.Store(3);
    });
    p.Mode(0);
    p.Between(3, 0);

    float side = 0;
    p.Step([&] { side = figures::BaySideLength(Projection(v) * sf, Angle(v)); });
    figures::BayAngleLines(s, v.run, side, {.style = 2}, {.style = 0});

    // The fascia band of the front view, lifted above the plan by the dimension room of the
    // previous drawing.
    const auto& kept = s.m_PlanDimSizes;
    p.Mode(0);
    p.Step([&] {
        const double lift = 2.0 * S(double(S(double(kept[kPlanSizes]) + kept[kPlanSizes + 1])) + kept[kPlanSizes + 2]);
        p.FX().MoveToPoint(S(double(p.P(0).X) - p.U(r.LedgerOverhang())), S(double(p.Canvas().MaxY()) + lift));
        p.Store(4);
    });
    const float w = p.U(S(double(r.m_Back) + 2.0 * r.LedgerOverhang()));
    const float h = p.U(r.FasciaHeight());
    p.Mode(1);
    p.By(w, 0, 13);
    p.By(0, h, 14);
    p.By(-w, 0, 5);
    p.By(0, -h);
    p.Mode(0);

    // The roof outline: up to the centre ledger, along it, down to the eaves.
    p.MoveTo(5);
    p.Mode(1);
    const float u = p.U(S(double(r.m_AdjLedgerSpanWithOverhang) + r.LedgerRidgeAllowance()));
    const float rise = p.U(r.m_LedgerRiseWithOverhang);
    p.By(u, rise, 6);
    p.By(p.U(S(double(r.R32) - 2.0 * r.LedgerRidgeAllowance())), 0, 7);
    p.By(u, -rise, 8);

    // The hips from the front corners and the corner lines down the fascia; the right ones
    // measured from the end of the roof outline.
    float e = 0;
    p.Step([&] {
        const float angle = S((90 - double(r.m_BayAngle)) * engine::kDegToRad);
        e = S(double(S(double(r.m_Projection) + r.Overhang())) * std::tan(double(angle)) * sf);
    });
    p.Mode(0);
    p.Move({S(double(p.P(4).X) + e), p.P(5).Y}, 9);
    p.Between(9, 6);
    p.Line(p.P(9), {p.P(9).X, p.P(4).Y}, 15);
    p.Move({S(double(p.P(8).X) - e), p.P(5).Y}, 17);
    p.Between(17, 7);
    p.Line(p.P(17), {p.P(17).X, p.P(4).Y}, 16);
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
    document::DocumentState& s = v.state;
    const float off = v.offset, above = v.above, below = v.below, text = v.textSize;

    float projectionBelow = below;
    if (v.run([&] { projectionBelow = Angle(v) < 90 ? below : S(2.0 * below); }))
        v.Dimension(drawing::kDimVertical, 1, 2, off, above, projectionBelow, text, 0, 1, 0);
    v.Dimension(drawing::kDimAligned, 0, 1, off, above, below, text, 0, 0, 1);
    v.Dimension(drawing::kDimAligned, 2, 3, off, above, below, text, 0, 1, 1);
    if (v.run.Condition([&] { return Angle(v) < 90; }))
        v.Dimension(drawing::kDimAligned, 3, 0, -off, -above, -below, text, 0, 0, 0);

    // The bay angle inside the left corner, its top left on the wall line.
    std::string label;
    float dx = 0;
    v.run([&] { label = v.doc.panel.FtBayAngle().Text() + figures::kDegreeSign; });
    v.run([&] {
        float dy = 0;
        engine::AngleDistance(-Angle(v) / 2 * engine::kDegToRad, v.Canvas().TextWidth(label), dx, dy);
    });
    v.run([&] { v.DrawFX().SetEntryMode(0); });
    v.run([&] { v.TextFX().SetTextAlign(drawing::CTextFX::kLeftTop); });
    v.run([&] { v.TextFX().TextLine(label, S(double(s.m_Points[0].X) + dx), s.m_Points[0].Y); });
}

} // namespace

void DrawBayPlan(document::Document& doc, CRezude& rezude)
{
    DrawView(doc, kRow,
             {
                 .outline = [&](ViewRun& v) { Outline(v, rezude); },
                 .margin = [&](ViewRun& v) { Margin(v, rezude); },
                 .annotations = Annotations,
             });
}

} // namespace views
