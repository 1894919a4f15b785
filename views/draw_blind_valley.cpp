#include "views/draw_blind_valley.h"

#include <string>

#include "common/numbers.h"
#include "common/numtext.h"
#include "document/document_state.h"
#include "document/panel_fields.h"
#include "drawing/cdrawfx.h"
#include "drawing/cmetafile.h"
#include "drawing/ctextfx.h"
#include "engine/rezude.h"
#include "figures/blind_valley_sketch.h"
#include "figures/blind_valley_values.h"
#include "figures/rezude_notes.h"
#include "views/view_frame.h"

namespace views {

namespace {

using document::PointXY;
using figures::BlindValleyValues;

float S(double v) { return common::ToSingle(v); }

constexpr FrameRow kRow{
    .name = "DrawBlindValley",
    .guards = {{{Leave::WhenNotLoaded, GuardAt::BeforeReset}}},
};

constexpr int kDesign = 0, kJackRezude = 1, kValleyPlate = 2, kRidge = 3;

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
// from P2 up to P1 that lies on the main roof; P4 on the level of the plates below P0.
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
}

void Text(ViewRun& v, int32_t align, const std::string& text, double x, double y)
{
    v.run([&] { v.TextFX().SetTextAlign(align); });
    v.run([&] { v.TextFX().TextLine(text, S(x), S(y)); });
}

// The three dimensions of a member tab, in the order the DXF export pairs them with its
// blocks: the top edge, the rise, and the run (the ridge: its bottom edge, when the board is
// shallower than the rise).
void Dimensions(ViewRun& v, int tab, const CRezude& r, const BlindValleyValues& bv)
{
    const float off = v.state.m_DimOffset, ab = v.state.m_DimAbove, be = v.state.m_DimBelow;
    const float T = v.state.m_DimTextSize;
    v.Dimension(1, 1, 0, off, ab, S(2.0 * be), T, 0, 0, 0);
    if (tab != kRidge) {
        v.Dimension(3, 0, 2, off, ab, S(3.0 * be), T, 0, 1, 0);
        v.Dimension(2, 3, 1, off, ab, S(2.0 * be), T, 0, 1, 1);
        return;
    }
    v.Dimension(3, 0, 4, off, ab, S(3.0 * be), T, 0, 1, 0);
    if (v.run.Condition([&] { return r.RidgeDepth() < bv.ActualRidgeRise; }))
        v.Dimension(1, 3, 2, off, ab, be, T, 0, 1, 1);
}

// The cut angles: at the upper end (right of it, lifted by the window's font size) and at
// the foot (left of it, a text height lower); the ridge's at the main roof.
void AngleNotes(ViewRun& v, int tab, const CRezude& r, const BlindValleyValues& bv)
{
    const document::DocumentState& s = v.state;
    const double off = s.m_DimOffset, T = s.m_DimTextSize, lift = s.FontSize;
    const double deg = figures::kBlindValleyDegrees;
    const PointXY p0 = P(v, 0), p1 = P(v, 1);
    switch (tab) {
    case kJackRezude:
        Text(v, drawing::CTextFX::kLeftBottom, figures::AngleNoteText(r.TopAngle() * deg), p0.X + off, p0.Y + lift);
        Text(v, drawing::CTextFX::kRightBottom, figures::AngleNoteText(bv.AdditionAngle * deg), p1.X - off, p1.Y - T);
        break;
    case kValleyPlate:
        Text(v, drawing::CTextFX::kLeftBottom, figures::AngleNoteText(bv.PlateAngle), p0.X + off, p0.Y + lift);
        Text(v, drawing::CTextFX::kRightBottom, figures::AngleNoteText(bv.PlateComplementAngle), p1.X - off,
             p1.Y - T);
        break;
    case kRidge:
        Text(v, drawing::CTextFX::kLeftBottom, figures::AngleNoteText(bv.MainAngle), p1.X + off, p0.Y);
        break;
    default: break;
    }
}

// The bold slope title at the top left: the addition's slope over the jack rezude, the main
// roof's (and "Main Roof" under it) beside the ridge board. The valley plate has none.
void Title(ViewRun& v, int tab, const CRezude& r)
{
    if (tab != kJackRezude && tab != kRidge)
        return;
    document::DocumentState& s = v.state;
    document::PanelFields& panel = v.doc.panel;
    std::string title;
    v.run([&] {
        const bool riseOverRun = s.Checked(document::Mark::mnuSettingsRiseOverRun);
        const char mark = common::UserDecimalMark();
        if (tab == kJackRezude)
            title = riseOverRun ? r.Pitch()
                                : common::GeneralNumber(r.degrees(), common::kSingleDigits, mark) + figures::kDegreeSign;
        else
            title = riseOverRun ? common::GeneralNumber(panel.LWSlope(2).LeftValue(), common::kDoubleDigits, mark) + "/" +
                                      panel.LWSlope(2).RightText()
                                : panel.cboDegrees(2).Text() + figures::kDegreeSign;
    });
    v.run([&] { v.TextFX().SetTextAlign(drawing::CTextFX::kLeftTop); });
    v.run([&] { v.TextFX().SetFontBold(true); });
    v.run([&] { v.TextFX().SetFontHeight(common::ToInt32(S(double(s.pointheight) * 360))); });
    if (tab == kJackRezude) {
        v.run([&] { v.TextFX().TextLine(title, v.Canvas().MinX(), v.Canvas().MaxY()); });
        return;
    }
    v.run([&] { s.m_Points[10].Y = S(double(P(v, 1).Y) - s.m_DimTextSize); });
    v.run([&] { v.TextFX().TextLine(title, v.Canvas().MinX(), P(v, 10).Y); });
    v.run([&] { v.TextFX().TextLine("Main Roof", v.Canvas().MinX(), S(double(P(v, 10).Y) - v.TextFX().FontHeight())); });
}

} // namespace

void DrawBlindValley(document::Document& doc, CRezude& rezude)
{
    BlindValleyValues bv;
    bool computed = false;
    int tab = 0;
    float s = 0;
    DrawView(
        doc, kRow,
        {
            .afterReset =
                [&](ViewRun& v) {
                    // A zero divisor is refused here, once; the rezude and the fields keep
                    // what they hold and the drawing stays empty.
                    computed = v.run.Condition([&] {
                        bv = figures::ComputeBlindValley(rezude, doc.panel.LWSlope(2).LeftValue(),
                                                         v.state.SlopeDenominator);
                        return true;
                    });
                    if (computed)
                        v.run([&] { figures::WriteBlindValley(bv, rezude); });
                    v.run([&] { v.state.scalefactor = v.state.SlopeDenominator == 12 ? 10.0f : 1.0f; });
                    s = v.state.scalefactor;
                    tab = v.state.m_CurrentTab;
                },
            .outline =
                [&](ViewRun& v) {
                    if (!computed)
                        return;
                    switch (tab) {
                    case kDesign:
                        v.run([&] { doc.panel.FtRidge(0).SetValue(double(bv.TheoreticalRidge)); });
                        v.run([&] { doc.panel.FtRidge(1).SetValue(double(bv.ActualRidge)); });
                        figures::BlindValleySketch(v.run, v.state, s, {});
                        break;
                    case kJackRezude:
                        Member(v, {S(double(rezude.AdjSpan()) * s), S(double(bv.ActualRidgeRise) * s)},
                               {S(-double(rezude.AdjSpan()) * s), S(-(double(bv.ActualRidgeRise) - bv.PlateRise) * s)},
                               S(double(rezude.Seat()) * s), S(double(rezude.PlumbCut()) * s));
                        break;
                    case kValleyPlate:
                        Member(v, {S(double(rezude.AdjHipSpan()) * s), S(double(rezude.m_HipRise) * s)},
                               {S(-(double(rezude.AdjHipSpan()) + bv.PlateExtension) * s),
                                S(-double(rezude.m_HipRise) * s)},
                               S(double(rezude.HipValSeat()) * s), S(double(rezude.HipValPlumbCut()) * s));
                        break;
                    case kRidge: RidgeBoard(v, rezude, bv, s); break;
                    default: break;
                    }
                },
            .margin =
                [&](ViewRun& v) {
                    // By the tab the tab control shows, which the member tabs' margins follow.
                    if (v.run.Condition([&] { return doc.panel.VSTab(0).CurrentTab() > 0; })) {
                        float m = 0;
                        v.run([&] { m = S(double(rezude.PlumbCut()) * s); });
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
                },
            .annotations =
                [&](ViewRun& v) {
                    if (computed) {
                        if (tab == kDesign) {
                            figures::BlindValleySketchLabels(v.run, v.state, s, v.state.m_DimTextSize);
                        } else if (tab >= kJackRezude && tab <= kRidge) {
                            Dimensions(v, tab, rezude, bv);
                            AngleNotes(v, tab, rezude, bv);
                            Title(v, tab, rezude);
                        }
                    }
                    document::DocumentState& st = v.state;
                    v.run([&] { v.DrawFX().SetPenColor(st.m_linecolor); });
                    v.run([&] { v.DrawFX().SetEntryMode(0); });
                    v.run([&] { v.TextFX().SetFontBold(false); });
                    v.run([&] { v.TextFX().SetFontHeight(common::ToInt32(st.m_DimTextSize)); });
                    if (computed && (tab == kJackRezude || tab == kValleyPlate))
                        figures::BevelSketch(v.run, st,
                                             tab == kJackRezude ? figures::BevelMember::JackRezude
                                                                : figures::BevelMember::ValleyPlate,
                                             v.ratio < 1, st.m_DimTextSize, figures::BevelNote(bv.MainComplementAngle),
                                             {{.style = 2, .color = st.m_dimcolor}, {.style = 0, .color = st.m_linecolor}});
                },
        });
}

} // namespace views
