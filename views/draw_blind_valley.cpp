#include "views/draw_blind_valley.h"


#include "common/numbers.h"
#include "document/dimension_context.h"
#include "document/document_state.h"
#include "document/panel_fields.h"
#include "drawing/cdrawfx.h"
#include "drawing/cmetafile.h"
#include "drawing/ctextfx.h"
#include "engine/rezude.h"
#include "figures/blind_valley_notes.h"
#include "figures/blind_valley_sketch.h"
#include "figures/blind_valley_values.h"
#include "figures/pencil.h"
#include "views/view_frame.h"

namespace views {

namespace {

using document::PointXY;
using figures::BlindValleyValues;

using common::single::S;

constexpr FrameRow kRow{
    .name = "DrawBlindValley",
    .guards = {{{Leave::WhenNotLoaded, GuardAt::BeforeReset}}},
};

constexpr int kDesign = figures::kBlindValleyDesign, kJackRezude = figures::kBlindValleyJackRezude,
              kValleyPlate = figures::kBlindValleyValleyPlate, kRidge = figures::kBlindValleyRidge;

PointXY P(const ViewRun& v, int entry) { return v.state.m_Points[static_cast<std::size_t>(entry)]; }

void MoveTo(ViewRun& v, double x, double y, int entry = -1)
{
    v.run([&] {
        v.DrawFX().SetEntryMode(0);
        v.DrawFX().MoveToPoint(S(x), S(y));
        if (entry >= 0)
            v.StorePen(entry);
    });
}

void LineBy(ViewRun& v, double dx, double dy, int entry = -1)
{
    v.run([&] {
        v.DrawFX().SetEntryMode(1);
        v.DrawFX().DrawLine(S(dx), S(dy));
        if (entry >= 0)
            v.StorePen(entry);
    });
}

void LineBetween(ViewRun& v, int a, int b)
{
    v.run([&] {
        v.DrawFX().SetEntryMode(0);
        v.DrawFX().DrawLine(P(v, a).X, P(v, a).Y, P(v, b).X, P(v, b).Y);
    });
}

// `cut` when it is shorter than `room`, else `room`: a seat or plumb cut longer than the
// member's run or rise stops at its end.
float CutBack(float room, float cut)
{
    return room < cut ? room : cut;
}

// The jack rezude and the valley plate: from the upper end P0 the top edge down to the foot
// P1, the level seat cut from the foot (P2), the plumb cut down from the upper end (P3), and
// the bottom edge between their ends.
void Member(ViewRun& v, PointXY top, PointXY topEdge, float seat, float plumb)
{
    MoveTo(v, top.X, top.Y, 0);
    LineBy(v, topEdge.X, topEdge.Y, 1);
    v.run([&] {
        const float run = S(double(P(v, 0).X) - P(v, 1).X);
        v.DrawFX().SetEntryMode(1);
        v.DrawFX().DrawLine(CutBack(run, seat), 0);
        v.StorePen(2);
    });
    MoveTo(v, P(v, 0).X, P(v, 0).Y);
    v.run([&] {
        const float rise = S(double(P(v, 0).Y) - P(v, 1).Y);
        v.DrawFX().SetEntryMode(1);
        v.DrawFX().DrawLine(0, -CutBack(rise, plumb));
        v.StorePen(3);
    });
    LineBetween(v, 2, 3);
}

// The ridge board: its top edge from the outer end P0 to the main roof (P1), the end plumb
// line down from P0 (P3), the bottom edge back towards the main roof (P2), and the end cut
// from P2 up to P1 that lies on the main roof; P4 on the level of the plates below P0, that
// level drawn as a reference line under the board (the height is measured down to it).
void RidgeBoard(ViewRun& v, const CRezude& r, const BlindValleyValues& bv, float s)
{
    MoveTo(v, double(bv.RidgeTopLength) * s, double(bv.ActualRidgeRise) * s, 0);
    LineBy(v, -double(bv.RidgeTopLength) * s, 0, 1);
    MoveTo(v, P(v, 0).X, P(v, 0).Y);
    v.run([&] {
        const double depth = r.RidgeDepth() > bv.ActualRidgeRise ? bv.ActualRidgeRise : r.RidgeDepth();
        v.DrawFX().SetEntryMode(1);
        v.DrawFX().DrawLine(0, S(-depth * s));
        v.StorePen(3);
    });
    v.run([&] {
        v.DrawFX().SetEntryMode(1);
        if (bv.RidgeBottomLength > 0)
            v.DrawFX().DrawLine(S(-double(bv.RidgeBottomLength) * s), 0);
        v.StorePen(2);
    });
    LineBetween(v, 2, 1);
    MoveTo(v, P(v, 0).X, 0, 4);
    figures::Pencil(v.state, v.run).ReferenceLine({P(v, 1).X, 0}, P(v, 4));
}

// What the drawing is made from: the values worked out at its start, whether that
// succeeded, the tab drawn and the scale.
struct Drawn {
    BlindValleyValues bv;
    bool computed = false;
    int tab = 0;
    float s = 0;
};

void Outline(ViewRun& v, document::PanelFields& panel, CRezude& rezude, const Drawn& d)
{
    if (!d.computed)
        return;
    switch (d.tab) {
    case kDesign:
        v.run([&] { panel.FtRidge(0).SetValue(double(d.bv.TheoreticalRidge)); });
        v.run([&] { panel.FtRidge(1).SetValue(double(d.bv.ActualRidge)); });
        figures::BlindValleySketch(v.run, v.state, d.s, {});
        break;
    case kJackRezude:
        Member(v, {S(double(rezude.AdjSpan()) * d.s), S(double(d.bv.ActualRidgeRise) * d.s)},
               {S(-double(rezude.AdjSpan()) * d.s), S(-(double(d.bv.ActualRidgeRise) - d.bv.PlateRise) * d.s)},
               S(double(d.bv.Seat) * d.s), S(double(rezude.PlumbCut()) * d.s));
        break;
    case kValleyPlate:
        Member(v, {S(double(rezude.AdjHipSpan()) * d.s), S(double(rezude.m_HipRise) * d.s)},
               {S(-(double(rezude.AdjHipSpan()) + d.bv.PlateExtension) * d.s), S(-double(rezude.m_HipRise) * d.s)},
               S(double(rezude.HipValSeat()) * d.s), S(double(rezude.HipValPlumbCut()) * d.s));
        break;
    case kRidge: RidgeBoard(v, rezude, d.bv, d.s); break;
    default: break;
    }
}

// By the tab drawn. The tab control still shows the old tab while it switches, so a member
// reached from Design would get the sketch's margins and another scale than when it is
// drawn again in place.
void Margin(ViewRun& v, const CRezude& rezude, const Drawn& d)
{
    if (d.tab > 0) {
        float m = 0;
        v.run([&] { m = S(double(rezude.PlumbCut()) * d.s); });
        SymmetricMargin(v, m);
        return;
    }
    // The sketch's margins are drawing units, whatever the scale.
    v.run([&] {
        v.DrawFX().SetEntryMode(0);
        v.DrawFX().MoveToPoint(S(double(v.Canvas().MaxX()) + 24), S(double(v.Canvas().MaxY()) + 24));
    });
    v.run([&] {
        v.DrawFX().MoveToPoint(S(double(v.Canvas().MinX()) - 12), S(double(v.Canvas().MinY()) - 24));
    });
}

void Annotations(ViewRun& v, document::PanelFields& panel, CRezude& rezude, const Drawn& d)
{
    if (d.computed) {
        if (d.tab == kDesign) {
            figures::BlindValleySketchLabels(v.run, v.state, d.s, v.state.m_DimTextSize);
        } else if (d.tab >= kJackRezude && d.tab <= kRidge) {
            const drawing::DimensionContext dims = document::MakeDimensionContext(v.state, v.doc.prompts);
            figures::BlindValleyDimensions(v.state, v.run, dims, d.tab, rezude, d.bv,
                                           figures::kBlindValleyScreenDimensions);
            figures::BlindValleyAngleNotes(v.state, v.run, d.tab, rezude, d.bv);
            // The DXF export reads the ridge heading's height from entry 10.
            if (d.tab == kRidge)
                v.run([&] { v.state.m_Points[10].Y = S(double(P(v, 1).Y) - v.state.m_DimTextSize); });
            figures::BlindValleySlopeHeading(v.state, v.run, panel, d.tab, rezude);
        }
    }
    document::DocumentState& st = v.state;
    v.run([&] { v.DrawFX().SetPenColor(st.m_linecolor); });
    v.run([&] { v.DrawFX().SetEntryMode(0); });
    v.run([&] { v.TextFX().SetFontBold(false); });
    v.run([&] { v.TextFX().SetFontHeight(common::ToInt32(st.m_DimTextSize)); });
    if (d.computed && (d.tab == kJackRezude || d.tab == kValleyPlate))
        figures::BevelSketch(v.run, st,
                             d.tab == kJackRezude ? figures::BevelMember::JackRezude
                                                  : figures::BevelMember::ValleyPlate,
                             v.ratio < 1, st.m_DimTextSize, figures::BevelNote(d.bv.MainComplementAngle),
                             {{.style = 2, .color = st.m_dimcolor}, {.style = 0, .color = st.m_linecolor}});
}

} // namespace

void DrawBlindValley(document::Document& doc, CRezude& rezude)
{
    Drawn d;
    DrawView(doc, kRow,
             {
                 .afterReset =
                     [&](ViewRun& v) {
                         // A zero divisor is refused here, once; the rezude and the fields
                         // keep what they hold and the drawing stays empty.
                         d.computed = v.run.Condition([&] {
                             d.bv = figures::ComputeBlindValley(rezude, doc.panel.LWSlope(2).LeftValue(),
                                                                v.state.SlopeDenominator);
                             return true;
                         });
                         if (d.computed)
                             v.run([&] { figures::WriteBlindValley(d.bv, rezude); });
                         v.run([&] { v.state.scalefactor = v.state.SlopeDenominator == 12 ? 10.0f : 1.0f; });
                         d.s = v.state.scalefactor;
                         d.tab = v.state.m_CurrentTab;
                     },
                 .outline = [&](ViewRun& v) { Outline(v, doc.panel, rezude, d); },
                 .margin = [&](ViewRun& v) { Margin(v, rezude, d); },
                 .annotations = [&](ViewRun& v) { Annotations(v, doc.panel, rezude, d); },
             });
}

} // namespace views
