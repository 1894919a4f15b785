#include "views/draw_rezude.h"

#include <functional>

#include "common/kinds.h"
#include "common/numbers.h"
#include "document/dimension_context.h"
#include "document/document_state.h"
#include "drawing/cdrawfx.h"
#include "drawing/cmetafile.h"
#include "drawing/ctextfx.h"
#include "engine/rezude.h"
#include "figures/rezude_dimensions.h"
#include "figures/rezude_notes.h"
#include "figures/rezude_outline.h"
#include "views/view_frame.h"

namespace views {

using common::RezudeKind;

namespace {

using common::single::S;

constexpr FrameRow kRow{
    .name = "DrawRezude",
    .guards = {{{Leave::WhenNotLoaded, GuardAt::BeforeReset}}},
};

// ---- cut sketches -----------------------------------------------------------------------------

constexpr const char* kBevels = "45\xC2\xBA bevels";
constexpr const char* kBevel = "45\xC2\xBA bevel";

// The corners of one sketch: the start (entry 18, written directly), the end of the
// absolute line from it (19), the five relative steps to 20-24, the centre line's start (25,
// moved to) and its dotted relative step (26).
struct Sketch {
    document::PointXY start, first;
    document::PointXY steps[5];
    document::PointXY centre, centreStep;
};

void DrawSketch(ViewRun& v, const Sketch& k)
{
    document::DocumentState& s = v.state;
    v.run([&] { s.m_Points[18] = k.start; });
    v.run([&] {
        v.DrawFX().DrawLine(s.m_Points[18].X, s.m_Points[18].Y, k.first.X, k.first.Y);
        v.StorePen(19);
    });
    v.run([&] { v.DrawFX().SetEntryMode(1); });
    for (int i = 0; i < 5; ++i)
        v.run([&] {
            v.DrawFX().DrawLine(k.steps[i].X, k.steps[i].Y);
            v.StorePen(20 + i);
        });
    v.run([&] { v.DrawFX().SetEntryMode(0); });
    v.run([&] {
        v.DrawFX().MoveToPoint(k.centre.X, k.centre.Y);
        v.StorePen(25);
    });
    v.run([&] { v.DrawFX().SetDrawStyle(2); });
    v.run([&] { v.DrawFX().SetPenColor(s.m_dimcolor); });
    v.run([&] { v.DrawFX().SetEntryMode(1); });
    v.run([&] {
        v.DrawFX().DrawLine(k.centreStep.X, k.centreStep.Y);
        v.StorePen(26);
    });
    v.run([&] { v.DrawFX().SetDrawStyle(0); });
    v.run([&] { v.DrawFX().SetPenColor(s.m_linecolor); });
}

// One label of the sketch; its place is worked out when it is written (from entry 20 as the
// sketch left it).
void Label(ViewRun& v, int32_t align, const char* text, const std::function<document::PointXY()>& place)
{
    v.run([&] { v.TextFX().SetTextAlign(align); });
    v.run([&] {
        const document::PointXY at = place();
        v.TextFX().TextLine(text, at.X, at.Y);
    });
}

// The plan sketch of a hip's or valley's end cuts, on a rezude tab: in a row under the
// diagram when the drawing is relatively wider than the box, else in a column left of it.
void CutSketch(ViewRun& v, const CRezude& r)
{
    document::DocumentState& s = v.state;
    if (!v.run.Condition([&] { return s.m_CurrentTab > 0; }))
        return;
    SketchPens(v);

    // T the text height, h half of it; (Rx, Ry) the ridge end, (Ex, Ey) the tail end of the
    // top edge; L and H the top edge's horizontal and vertical extent.
    int32_t type = 0;
    bool row = false;
    float T = 0, h = 0, Ex = 0, Ey = 0, Rx = 0, Ry = 0, L = 0, H = 0;
    if (!v.run([&] {
            type = r.RezudeType();
            row = v.ratio < 1;
            T = s.m_DimTextSize;
            h = S(T / 2.0);
            Rx = s.m_Points[0].X;
            Ry = s.m_Points[0].Y;
            Ex = s.m_Points[2].X;
            Ey = s.m_Points[2].Y;
            L = S(double(Rx) - Ex);
            H = S(double(Ry) - Ey);
        }))
        return;
    if (!common::IsHipOrValley(type))
        return;
    const bool hip = type == RezudeKind::Hip;
    const bool valley = type == RezudeKind::Valley;
    const bool longValley = type == RezudeKind::LongValley;
    const bool shortValley = type == RezudeKind::ShortValley;
    // The ridge end: pointed (two bevels) for a hip and a valley, one bevel for the long
    // unequal-span valley, square for the short one.
    const char* ridgeLabel = longValley ? kBevel : shortValley ? nullptr : kBevels;

    auto at = [](double x, double y) { return document::PointXY{S(x), S(y)}; };
    auto p20 = [&] { return s.m_Points[20]; };
    Sketch k{};
    if (row) {
        float Yr = 0; // the row's top line
        if (!v.run([&] { Yr = S(double(v.Canvas().MinY()) - 2.0 * T); }))
            return;
        if (hip) {
            k = {at(Rx - h, Yr), at(Ex + h, Yr),
                 {at(-h, -h), at(h, -h), at(L - T, 0), at(h, h), at(-h, h)},
                 at(Ex - T, Yr - h), at(L + 2.0 * T, 0)};
        } else {
            const document::PointXY ridge[3] = {
                valley ? at(L, 0) : longValley ? at(L + T, 0) : at(L + h, 0),
                valley ? at(h, h) : longValley ? at(-h, h) : at(0, h),
                shortValley ? at(0, h) : at(-h, h)};
            k = {shortValley ? at(Rx, Yr) : at(Rx - h, Yr), at(Ex - h, Yr),
                 {at(h, -h), at(-h, -h), ridge[0], ridge[1], ridge[2]},
                 at(Ex - 2.0 * T, Yr - h), at(L + 4.0 * T, 0)};
        }
        DrawSketch(v, k);
        // Just above the centre line: the tail's label left of the tail, the ridge's right of it.
        const float tailGap = hip ? h : T;
        Label(v, drawing::CTextFX::kRightBottom, kBevels, [&] { return at(double(p20().X) - tailGap, p20().Y); });
        if (ridgeLabel)
            Label(v, drawing::CTextFX::kLeftBottom, ridgeLabel, [&] { return at(double(Rx) + h, p20().Y); });
    } else {
        float Xc = 0; // the column's right line
        if (!v.run([&] { Xc = S(double(v.Canvas().MinX()) - 2.0 * T); }))
            return;
        if (hip) {
            k = {at(Xc, Ey + h), at(Xc, Ry - h),
                 {at(-h, h), at(-h, -h), at(0, -(double(H) - T)), at(h, -h), at(h, h)},
                 at(Xc - h, Ry + h), at(0, -(double(H) + T))};
        } else {
            k = {at(Xc, Ey - h), valley ? at(Xc, Ry - h) : longValley ? at(Xc, Ry + h) : at(Xc, Ry),
                 {valley ? at(-h, h) : longValley ? at(-h, -h) : at(-h, 0), shortValley ? at(-h, 0) : at(-h, -h),
                  shortValley ? at(0, -(double(H) + h)) : at(0, -H), at(h, h), at(h, -h)},
                 at(Xc - h, Ry + h), at(0, -(double(H) + 2.0 * T))};
        }
        DrawSketch(v, k);
        // The ridge's label above the top of the strip, the tail's below its foot.
        if (ridgeLabel)
            Label(v, drawing::CTextFX::kCentreBottom, ridgeLabel,
                  [&] { return at(p20().X, double(p20().Y) + (hip ? h : T)); });
        Label(v, drawing::CTextFX::kCentreTop, kBevels,
              [&] { return at(p20().X, double(Ey) - (hip ? h : 1.5 * T)); });
    }
}

} // namespace

void DrawRezude(document::Document& doc, CRezude& rezude)
{
    float slope = 0;
    figures::OutlineResult outline;
    DrawView(doc, kRow,
             {
                 .prepare = [&](ViewRun& v) { v.run([&] { slope = rezude.Slope(); }); },
                 .outline =
                     [&](ViewRun& v) {
                         const document::DocumentState& s = v.state;
                         figures::OutlineStyle style{
                             .cut = {.style = 0, .color = s.m_linecolor},
                             .reference = {.style = 2},
                             .hiddenTail = figures::Pen{.color = s.m_BackColor},
                             .hipCutAngle = figures::HipCutAngle::OuterAbsolute,
                         };
                         outline = figures::RezudeOutline(v.state, v.run, rezude, slope, style);
                     },
                 .margin =
                     [&](ViewRun& v) {
                         float m = 0;
                         v.run([&] {
                             const int32_t type = rezude.RezudeType();
                             if (common::IsCommonOrShed(type))
                                 m = S(double(rezude.PlumbCut()) * v.state.scalefactor);
                             else if (common::IsHipOrValley(type))
                                 m = S(double(rezude.HipValPlumbCut()) * v.state.scalefactor);
                             else
                                 m = 0;
                         });
                         SymmetricMargin(v, m);
                     },
                 .annotations =
                     [&](ViewRun& v) {
                         const drawing::DimensionContext dims = document::MakeDimensionContext(v.state, v.doc.prompts);
                         figures::RezudeDimensions(v.state, v.run, dims, rezude, figures::kDiagramDimensions);
                         figures::RezudeNotes(v.state, v.run, rezude, slope, outline.tailCutAngle);
                         CutSketch(v, rezude);
                     },
             });
}

} // namespace views
