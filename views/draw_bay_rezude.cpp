#include "views/draw_bay_rezude.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "common/numbers.h"
#include "document/document_state.h"
#include "document/panel_fields.h"
#include "drawing/cdrawfx.h"
#include "drawing/cmetafile.h"
#include "drawing/ctextfx.h"
#include "engine/angles.h"
#include "engine/rezude.h"
#include "figures/bay_rezude.h"
#include "figures/heel_cut.h"
#include "figures/pencil.h"
#include "figures/rezude_notes.h"
#include "views/view_frame.h"

namespace views {

namespace {

constexpr double K = engine::kRadToDeg;
constexpr double k = engine::kDegToRad;

float S(double v) { return common::ToSingle(v); }

using document::PointXY;

// No `loaded` guard: the bay members draw as soon as they are asked. The box is cleared
// before playing, as the other rezude diagrams do, so nothing of the previous view shows
// under this one.
constexpr FrameRow kRow{
    .name = "DrawBayRezude",
    .penOrder = PenOrder::ColourModeWidth,
    .setDrawingWidth = true,
};

// ---- the eave end -------------------------------------------------------------------------

// The member's values at the eave end; all 0 for a member type outside the bay's.
struct Eave {
    float ridgeX = 0, run = 0, rise = 0, riseWithOverhang = 0, overhang = 0;
    double unitRun = 0;          // the member's run per SlopeDenominator of common run
    float depth = 0, drop = 0;   // square cut
    float fasciaCut = 0, slope = 0; // fascia cut: its height, the member's own slope
    float plumbCut = 0, heel = 0;
};

Eave EaveOf(const CRezude& r, float slope)
{
    switch (r.RezudeType()) {
    case 10:
        return {r.m_AdjSpanWithOverhang, r.AdjSpan(), r.m_Rise, r.m_RiseWithOverhang, r.Overhang(), 0,
                r.Depth(), 0, r.m_FasciaCut, slope, r.PlumbCut(), r.Heel()};
    case 11:
        return {r.m_AdjHipSpanWithOverhang, r.AdjHipSpan(), r.m_HipRise, r.m_HipRiseWithOverhang, r.HipValOverhang(),
                r.R37, r.HipValDepth(), r.HipDrop(), r.m_HipValFasciaCut, r.HipValSlope(), r.HipValPlumbCut(),
                r.HipHeel()};
    case 12:
        return {r.m_AdjLedgerSpanWithOverhang, r.AdjLedgerSpan(), r.m_LedgerRise, r.m_LedgerRiseWithOverhang,
                r.LedgerOverhang(), r.R36, r.RidgeDepth(), r.LedgerDrop(), r.m_LedgerFasciaCut, r.LedgerSlope(),
                r.LedgerPlumbCut(), r.LedgerHeel()};
    default: return {};
    }
}

bool HipOrLedger(int32_t type) { return type == 11 || type == 12; }

// Draws the top edge, the tail cut and the birdsmouth at the wall line (entries 0 to 6);
// gives the square tail cut's angle to the top edge for the hip and the ledger.
std::optional<float> EaveEnd(ViewRun& v, const CRezude& r, float slope)
{
    document::DocumentState& s = v.state;
    figures::Pencil pen(s, v.run);
    const double sd = s.SlopeDenominator;
    std::optional<float> tailCutAngle;

    // The top edge from the ridge end down to the wall line, at the common's height.
    pen.Step([&] {
        pen.FX().MoveToPoint(pen.U(EaveOf(r, slope).ridgeX), pen.U(r.m_RiseWithOverhang));
        pen.Store(0);
    });
    pen.Mode(1);
    pen.Step([&] {
        const Eave m = EaveOf(r, slope);
        pen.FX().DrawLine(-pen.U(m.run), -pen.U(m.rise));
        pen.Store(1);
    });
    // On to the tail end. Under the square cut the hip's and ledger's full tail is drawn in
    // the background colour: it counts in the bounds, and the cut draws the shorter one.
    const bool hidden =
        pen.Condition([&] { return HipOrLedger(r.RezudeType()) && s.Checked(document::Mark::mnuSettingsSquareCut); });
    if (hidden)
        pen.Step([&] { pen.FX().SetPenColor(s.m_BackColor); });
    pen.Step([&] {
        const Eave m = EaveOf(r, slope);
        pen.FX().DrawLine(-pen.U(m.overhang), -pen.U(S(double(m.riseWithOverhang) - m.rise)));
        pen.Store(2);
    });
    if (hidden)
        pen.Step([&] { pen.FX().SetPenColor(s.m_linecolor); });

    const bool square = pen.Condition([&] { return s.Checked(document::Mark::mnuSettingsSquareCut); });
    if (square) {
        pen.Mode(0);
        pen.MoveTo(2);
        const int32_t type = r.RezudeType();
        if (type == 10) {
            // Square to the top edge, one Depth across, however far it reaches.
            pen.Step([&] {
                float dx = 0, dy = 0;
                engine::AngleDistance(-double(S(std::atan(sd / slope))), r.Depth(), dx, dy);
                pen.FX().SetEntryMode(1);
                pen.FX().DrawLine(pen.U(dx), pen.U(dy));
                pen.Store(3);
            });
        } else if (HipOrLedger(type)) {
            // Aimed at the corner of the common's square cut carried onto the member's run, across
            // the member's depth, on a tail shortened by the run its drop takes.
            float g = 0, dx = 0, dy = 0, run = 0, rise = 0;
            const bool cut = pen.Step([&] {
                const Eave m = EaveOf(r, slope);
                float cx = 0, cy = 0;
                engine::AngleDistance(-double(S(std::atan(sd / slope))), r.Depth(), cx, cy);
                const float oC = S(double(r.Overhang()) - std::fabs(cx));
                const double memberRun = double(oC) * m.unitRun / sd;
                const float qx = S(double(pen.P(1).X) - s.scalefactor * memberRun);
                const float qy = S(double(pen.P(2).Y) - std::fabs(double(cy) * s.scalefactor));
                const float a = S(std::fabs(double(pen.P(2).Y) - qy));
                const float b = S(std::fabs(double(pen.P(2).X) - qx));
                const float c = S(std::atan(double(b) / a) * K);
                const float e = S(std::atan(m.unitRun / slope) * K);
                g = S(180.0 - e - c);
                const float len = S(m.depth / std::cos((90.0 - g) * k));
                engine::AngleDistance(-(std::fabs(double(g)) - std::fabs(90.0 - e)) * k, len, dx, dy);
                const float setBack = S(double(m.drop) * std::sin((double(e) + g) * k) / std::sin(double(g) * k));
                const float t = S(double(setBack) * std::cos((90.0 - e) * k));
                run = S(double(m.overhang) - t);
                rise = S(double(run) * slope / m.unitRun);
            });
            if (cut) {
                tailCutAngle = g;
                pen.Mode(0);
                pen.MoveTo(1);
                pen.Mode(1);
                pen.By(-pen.U(run), -pen.U(rise), 2);
                pen.Step([&] {
                    pen.P(3) = {S(double(pen.P(2).X) + double(dx) * s.scalefactor),
                                S(double(pen.P(2).Y) + double(dy) * s.scalefactor)};
                });
                pen.Mode(0);
                pen.Between(2, 3);
            }
        }
    } else {
        // The plumb fascia cut, and the level cut under it to the lower edge, at most to the
        // wall line.
        pen.Step([&] {
            pen.FX().DrawLine(0, -pen.U(EaveOf(r, slope).fasciaCut));
            pen.Store(3);
        });
        pen.Step([&] {
            const Eave m = EaveOf(r, slope);
            float w = S(sd * S(double(m.plumbCut) - m.fasciaCut) / m.slope);
            if (w > m.overhang)
                w = m.overhang;
            pen.FX().DrawLine(pen.U(w), 0);
            pen.Store(4);
        });
    }

    figures::HeelCut(s, v.run,
                     {.heel = [&] { return EaveOf(r, slope).heel; },
                      .plumbCut = [&] { return EaveOf(r, slope).plumbCut; },
                      .squareCut = square,
                      .cut = {.style = 0, .color = s.m_linecolor},
                      .reference = {.style = 2}});
    return tailCutAngle;
}

// ---- dimensions ---------------------------------------------------------------------------

// A condition of a row: it must hold (Yes), must not (No), or is not looked at (Any).
enum class Need : int8_t { Any, Yes, No };
constexpr Need A = Need::Any, Y = Need::Yes, N = Need::No;

enum class Act : int8_t {
    Dimension,
    HeelToSeat,  // the heel, when the ridge cut stopped on the seat's level (P5.Y = P8.Y)
    HeelToInner, // the heel, otherwise
    OnCommonTab, // tab 1, or tab 2 of a dutch hip: the tabs that show the common
    SetP14,      // P14 := (P2.X, P0.Y)
};

// DimBelow of a row from Be (m_DimBelow), Off (m_DimOffset) and the point table.
enum class Below : int8_t {
    Be,           // n x Be
    BeAndTail,    // n x Be + d; d = P2.Y - P3.Y when P2.Y < P6.Y, else P6.Y - P3.Y
    BeAndTailCut, // n x Be + (P6.Y - P3.Y)
    RunToSeat,    // (P0.X - P7.X) + n x Off
};

struct DimRow {
    Act act;
    Need overhang; // Overhang > 0 (the common's, for every member)
    Need square;   // the square tail cut
    int32_t direction;
    int16_t point1, point2;
    Below below;
    float n;
    bool heelOffset; // DimOffset 2 Off + Off / slope, else Off
    int16_t flipArrows;
    int32_t flipText;
    int16_t flipSide;
};

constexpr Act D = Act::Dimension;

// In drawing order: the DXF export takes one block per record in this order.
// clang-format off
constexpr DimRow kDimensions[] = {
    // act              O  SQ dir p1  p2  below               n   heel   arrows text side
    {D,                 Y, A, 1,  1,  0, Below::Be,           1, false, 0, 0, 0}, // wall line to ridge end
    {D,                 Y, A, 1,  2,  0, Below::Be,           5, false, 0, 0, 0}, // tail end to ridge end
    {D,                 N, A, 1,  2,  0, Below::Be,           1, false, 0, 0, 0}, // the same, no overhang
    {D,                 A, N, 3,  3,  2, Below::Be,           4, false, 1, 3, 0}, // the fascia cut's height
    {D,                 A, Y, 2,  6,  2, Below::BeAndTail,    3, false, 0, 1, 1}, // square-cut tail's run
    {D,                 Y, N, 2,  6,  3, Below::Be,           3, false, 0, 1, 1}, // run to the fascia cut
    {Act::HeelToSeat,   A, A, 3,  1,  5, Below::RunToSeat,    8, true,  1, 2, 0}, // the heel
    {Act::HeelToInner,  A, A, 3,  1,  7, Below::RunToSeat,   -8, true,  1, 2, 0}, // the heel
    {D,                 A, A, 3,  0,  7, Below::Be,           3, false, 0, 1, 0}, // ridge end above the seat
    {D,                 A, A, 2,  8,  6, Below::BeAndTailCut, 3, false, 0, 1, 1}, // ridge cut to wall line
    {Act::SetP14,       A, A, 0,  0,  0, Below::Be,           0, false, 0, 0, 0},
    {Act::OnCommonTab,  A, A, 3,  2, 14, Below::Be,           4, false, 0, 0, 1}, // overall rise
};
// clang-format on

bool Meets(Need need, bool value)
{
    return need == Need::Any || (need == Need::Yes) == value;
}

void Dimensions(ViewRun& v, const CRezude& r, float slope)
{
    document::DocumentState& s = v.state;
    auto P = [&](int n) -> PointXY& { return s.m_Points.at(static_cast<std::size_t>(n)); };

    // The overhang is the common's for every member; the tab alone tells a common's view.
    const bool overhang = v.run.Condition([&] { return r.Overhang() > 0; });
    const bool square = v.run.Condition([&] { return s.Checked(document::Mark::mnuSettingsSquareCut); });
    std::optional<bool> atSeat;

    for (const DimRow& row : kDimensions) {
        if (!Meets(row.overhang, overhang) || !Meets(row.square, square))
            continue;
        switch (row.act) {
        case Act::SetP14:
            v.run([&] { P(14) = {P(2).X, P(0).Y}; });
            continue;
        case Act::HeelToSeat:
        case Act::HeelToInner:
            // Both Singles compared exactly: the ridge cut stopped at the seat ends on P5.Y.
            if (!atSeat)
                atSeat = v.run.Condition([&] { return P(5).Y == P(8).Y; });
            if (*atSeat != (row.act == Act::HeelToSeat))
                continue;
            break;
        case Act::OnCommonTab:
            if (!v.run.Condition([&] { return s.m_CurrentTab == 1 || (s.m_CurrentTab == 2 && s.RoofType == 8); }))
                continue;
            break;
        case Act::Dimension: break;
        }
        float offset = 0, below = 0;
        const bool sized = v.run([&] {
            const double be = s.m_DimBelow, off = s.m_DimOffset;
            offset = row.heelOffset ? S(2.0 * off + S(off / slope)) : s.m_DimOffset;
            switch (row.below) {
            case Below::Be: below = S(row.n * be); break;
            case Below::BeAndTail: {
                const float d = P(2).Y < P(6).Y ? S(double(P(2).Y) - P(3).Y) : S(double(P(6).Y) - P(3).Y);
                below = S(row.n * be + d);
                break;
            }
            case Below::BeAndTailCut: below = S(row.n * be + S(double(P(6).Y) - P(3).Y)); break;
            case Below::RunToSeat: below = S(double(S(double(P(0).X) - P(7).X)) + row.n * off); break;
            }
        });
        if (sized)
            v.Dimension(row.direction, row.point1, row.point2, offset, s.m_DimAbove, below, s.m_DimTextSize,
                        row.flipArrows, row.flipText, row.flipSide);
    }
}

// ---- the cut sketches -----------------------------------------------------------------------

// The plan of a hip's or ledger's end cuts, a strip one text height D wide from the tail end
// to the ridge end of the top edge, its bevels always at 45 degrees (the notes carry the
// angles): under the drawing when it is relatively wider than the box, else upright at its
// left. The hip's tail comes to a point and its ridge end has one bevel; the ledger's tail
// has one bevel and its ridge end is square.
void CutSketch(ViewRun& v, const CRezude& r)
{
    document::DocumentState& s = v.state;
    figures::Pencil pen(s, v.run);
    auto P = [&](int n) -> PointXY& { return pen.P(n); };
    auto at = [](double x, double y) { return PointXY{S(x), S(y)}; };
    auto note = [&](int32_t align, const std::string& text, PointXY where) {
        pen.Step([&] { v.TextFX().SetTextAlign(align); });
        pen.Step([&] { v.TextFX().TextLine(text, where.X, where.Y); });
    };
    const figures::Pen dotted{.style = 2, .color = s.m_dimcolor};
    const figures::Pen solid{.style = 0, .color = s.m_linecolor};

    int32_t type = 0;
    if (!pen.Step([&] { type = r.RezudeType(); }) || !HipOrLedger(type))
        return;
    const bool below = v.ratio < 1;
    const double D = s.m_DimTextSize, h = S(D / 2);
    const double x0 = P(0).X, y0 = P(0).Y, x2 = P(2).X, y2 = P(2).Y;

    // The bevel notes: the hip's half the bay angle, the ledger's the field's text as shown.
    // When the field cannot be read the hip's notes go without the angle and the ledger's
    // note is left out.
    std::string half;
    std::optional<std::string> ledger;
    if (type == 11)
        pen.Step([&] { half = figures::BayHipBevelText(v.doc.panel.FtBayAngle().Value()); });
    else
        pen.Step([&] { ledger = figures::BayLedgerBevelText(v.doc.panel.FtBayAngle().Text()); });

    // The strip's top line (below), or its right side (upright): 2 D from the drawing, and
    // upright further when its notes, centred on its left side, are wider than 4 D, so that
    // they end D short of the drawing.
    double base = 0;
    if (!pen.Step([&] {
            if (below) {
                base = S(double(v.Canvas().MinY()) - 2 * D);
                return;
            }
            const double wide = type == 11 ? std::max(v.Canvas().TextWidth(half + " bevel"),
                                                      v.Canvas().TextWidth(half + " bevels"))
                                           : v.Canvas().TextWidth(ledger.value_or(""));
            base = S(double(v.Canvas().MinX()) - std::max(2 * D, wide / 2));
        }))
        return;

    if (type == 11 && below) {
        P(18) = at(x0 - h, base);
        pen.Line(P(18), at(x2 + h, base), 19);
        pen.Mode(1);
        pen.By(S(-h), S(-h), 20);
        pen.By(S(h), S(-h), 21);
        pen.By(S(x0 - x2), 0, 22);
        pen.By(S(-D), S(D), 23);
        pen.Mode(0);
        pen.Move(at(P(20).X - D, P(20).Y), 24);
        pen.Apply(dotted);
        pen.Mode(1);
        pen.By(S(double(S(x0 - x2)) + 2 * D), 0, 25);
        pen.Apply(solid);
        note(drawing::CTextFX::kRightBottom, half + " bevels", at(P(20).X - h, P(20).Y));
        note(drawing::CTextFX::kLeftBottom, half + " bevel", at(x0 + h, P(20).Y));
    } else if (type == 11) {
        P(18) = at(base, y2 + h);
        pen.Line(P(18), at(base, y0 + h), 19);
        pen.Mode(1);
        pen.By(S(-D), S(-D), 20);
        pen.By(0, -S(double(S(y0 - y2)) - D), 21);
        pen.By(S(h), S(-h), 22);
        pen.By(S(h), S(h), 23);
        pen.Mode(0);
        pen.Move(at(P(20).X + h, P(20).Y + 3 * h), 24);
        pen.Apply(dotted);
        pen.Mode(1);
        pen.By(0, -S(double(S(y0 - y2)) + 2 * D), 25);
        pen.Apply(solid);
        note(drawing::CTextFX::kCentreBottom, half + " bevel", at(P(20).X, P(20).Y + 3 * h));
        note(drawing::CTextFX::kCentreTop, half + " bevels", at(P(20).X, y2 - D));
    } else if (below) {
        P(18) = at(x0, base);
        pen.Line(P(18), at(x2, base), 19);
        pen.Mode(1);
        pen.By(S(D), S(-D), 20);
        pen.By(S(double(S(x0 - x2)) - D), 0, 21);
        pen.By(0, S(D));
        // The upper edge carried 2 D on beyond both ends, dotted.
        pen.Mode(0);
        pen.Move(at(P(19).X - 2 * D, P(19).Y), 22);
        pen.Apply(dotted);
        pen.Mode(1);
        pen.By(S(2 * D), 0);
        pen.Mode(0);
        pen.Move(at(x0 + 2 * D, P(18).Y), 23);
        pen.Mode(1);
        pen.By(S(-2 * D), 0);
        pen.Apply(solid);
        if (ledger)
            note(drawing::CTextFX::kRightBottom, *ledger, at(P(19).X - h, P(19).Y));
    } else {
        P(20) = at(base, y2 + D);
        pen.Line(P(20), at(base, y0), 21);
        pen.Mode(1);
        pen.By(S(-D), 0, 18);
        pen.By(0, -S(y0 - y2), 19);
        pen.By(S(D), S(D));
        // The left edge carried D on beyond both ends, dotted.
        pen.Mode(0);
        pen.Move(at(P(18).X, P(18).Y + D), 23);
        pen.Apply(dotted);
        pen.Mode(1);
        pen.By(0, S(-D));
        pen.Mode(0);
        pen.Move(at(P(19).X, y2));
        pen.Mode(1);
        pen.By(0, S(-D), 22);
        pen.Apply(solid);
        if (ledger)
            note(drawing::CTextFX::kCentreTop, *ledger, at(P(19).X, y2 - D));
    }
}

} // namespace

void DrawBayRezude(document::Document& doc, CRezude& rezude)
{
    float slope = 0;
    std::optional<float> tailCutAngle;
    DrawView(doc, kRow,
             {
                 .prepare = [&](ViewRun& v) { v.run([&] { slope = rezude.Slope(); }); },
                 .outline =
                     [&](ViewRun& v) {
                         tailCutAngle = EaveEnd(v, rezude, slope);
                         figures::BayRidgeEnd(v.state, v.run, rezude, slope);
                     },
                 .margin =
                     [&](ViewRun& v) {
                         // The common's plumb cut for every member, as the ridge end may have
                         // left it.
                         float m = 0;
                         v.run([&] { m = S(double(rezude.PlumbCut()) * v.state.scalefactor); });
                         SymmetricMargin(v, m);
                     },
                 .annotations =
                     [&](ViewRun& v) {
                         document::DocumentState& s = v.state;
                         Dimensions(v, rezude, slope);
                         figures::RezudeNotes(s, v.run, rezude, slope, tailCutAngle, figures::NoteMembers::Bay);
                         v.run([&] { v.DrawFX().SetPenColor(s.m_linecolor); });
                         v.run([&] { v.DrawFX().SetEntryMode(0); });
                         v.run([&] { v.TextFX().SetFontBold(false); });
                         v.run([&] { v.TextFX().SetFontHeight(common::ToInt32(s.m_DimTextSize)); });
                         CutSketch(v, rezude);
                     },
             });
}

} // namespace views
