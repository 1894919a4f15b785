#include "views/draw_rezude.h"

#include <functional>

#include "common/numbers.h"
#include "document/document_state.h"
#include "drawing/cdrawfx.h"
#include "drawing/cmetafile.h"
#include "drawing/ctextfx.h"
#include "engine/rezude.h"
#include "figures/rezude_notes.h"
#include "figures/rezude_outline.h"
#include "views/view_frame.h"

namespace views {

namespace {

float S(double v) { return common::ToSingle(v); }

constexpr FrameRow kRow{
    .name = "DrawRezude",
    .guards = {{{Leave::WhenNotLoaded, GuardAt::BeforeReset}}},
};

// ---- dimensions ----------------------------------------------------------------------------

// A condition of a row: it must hold (Yes), must not (No), or is not looked at (Any).
enum class Need : int8_t { Any, Yes, No };

// What a row does besides its three flags.
enum class Act : int8_t {
    Dimension,
    SetP31, // P31 := (P0.X, P29.Y): the ridge end's X at the kneewall seat's height
    SetP14, // P14 := (P2.X, P0.Y): above the tail end at the ridge end's height
};

// A further condition.
enum class Also : int8_t {
    None,
    HeelAtRidgeCutFoot, // Heel > 0 and P5.Y = P8.Y exactly (the ridge cut stopped at the seat)
    HeelAboveIt,        // Heel > 0 and P5.Y <> P8.Y
    CommonOnRezudeTab,  // RezudeType 0 or 3, and m_CurrentTab > 0
};

// DimBelow of a row, from the sizes and the point table. Be is m_DimBelow, Ab m_DimAbove,
// Off m_DimOffset; H the common's run less the ridge allowance, in drawing units.
enum class Below : int8_t {
    Be,            // n x Be
    BeAndTail,     // n x Be + j; j = P2.Y - P3.Y when P2.Y < P6.Y, else P6.Y - P3.Y
    BeAndTailCut,  // n x Be + (P6.Y - P3.Y)
    HeelAtFoot,    // -(H - 6 Ab - (P7.X - P1.X) + Off)
    HeelAbove,     // H - 6 Ab - (P7.X - P1.X) - Off
};

struct DimRow {
    const char* step;
    Act act;
    Need kneewall;  // K': Kneewall > 0 and RoofType 0, 3 or 4
    Need overhang;  // O: Overhang > 0
    Need square;    // SQ: the square tail cut
    Also also;
    int32_t direction; // 1 aligned, 2 horizontal, 3 vertical
    int16_t point1, point2;
    Below below;
    float n;
    int16_t flipArrows;
    int32_t flipText;
    int16_t flipSide;
};

constexpr Act D = Act::Dimension;
constexpr Need A = Need::Any, Y = Need::Yes, N = Need::No;
constexpr Also None = Also::None;

// In drawing order: the DXF export takes one block per record in this order.
// clang-format off
constexpr DimRow kDimensions[] = {
    // step  act          K' O  SQ also                      dir p1  p2  below                n  arrows text side
    // Top-edge lengths, along the top edge.
    {"1a", D,           N, Y, A, None,                     1,  1,  0, Below::Be,           1, 0, 0, 0},
    {"1b", D,           N, Y, A, None,                     1,  2,  0, Below::Be,           4, 0, 0, 0},
    {"1c", D,           N, N, A, None,                     1,  2,  0, Below::Be,           1, 0, 0, 0},
    {"1d", D,           Y, Y, A, None,                     1, 27,  0, Below::Be,           1, 0, 0, 0},
    {"1e", D,           Y, Y, A, None,                     1,  1,  0, Below::Be,           4, 0, 0, 0},
    {"1f", D,           Y, Y, A, None,                     1,  2,  0, Below::Be,           7, 0, 0, 0},
    {"1g", D,           Y, N, A, None,                     1, 27,  0, Below::Be,           1, 0, 0, 0},
    {"1h", D,           Y, N, A, None,                     1,  2,  0, Below::Be,           4, 0, 0, 0},
    // Tail: the fascia height, then the horizontal overhang.
    {"2a", D,           A, Y, N, None,                     3,  3,  2, Below::Be,           4, 1, 3, 0},
    {"2b", D,           A, Y, Y, None,                     2,  6,  2, Below::BeAndTail,    3, 0, 1, 1},
    {"2c", D,           A, Y, N, None,                     2,  6,  3, Below::Be,           3, 0, 1, 1},
    // Heel height.
    {"3a", D,           A, A, A, Also::HeelAtRidgeCutFoot, 3,  1,  5, Below::HeelAtFoot,   0, 1, 2, 0},
    {"3b", D,           A, A, A, Also::HeelAboveIt,        3,  1,  7, Below::HeelAbove,    0, 1, 2, 0},
    // Heights at the ridge end.
    {"4a", D,           N, A, A, None,                     3,  0,  7, Below::Be,           3, 0, 1, 0},
    {"P31", Act::SetP31, Y, A, A, None,                    0,  0,  0, Below::Be,           0, 0, 0, 0},
    {"4b", D,           Y, A, A, None,                     3, 31,  7, Below::Be,           2, 1, 2, 0},
    {"4c", D,           Y, A, A, None,                     3,  0, 31, Below::Be,           2, 0, 1, 0},
    {"4d", D,           Y, A, A, None,                     3,  0,  7, Below::Be,           7, 0, 1, 0},
    // Runs, below the rezude.
    {"5a", D,           N, A, A, None,                     2,  8,  6, Below::BeAndTailCut, 3, 0, 1, 1},
    {"5b", D,           Y, A, A, None,                     2, 30,  6, Below::BeAndTailCut, 3, 0, 1, 1},
    {"5c", D,           Y, A, A, None,                     2,  8,  6, Below::BeAndTailCut, 7, 0, 1, 1},
    {"P14", Act::SetP14, A, A, A, None,                    0,  0,  0, Below::Be,           0, 0, 0, 0},
    // Overall rise, left of the tail.
    {"6", D,            A, A, A, Also::CommonOnRezudeTab,  3,  2, 14, Below::Be,           4, 0, 0, 1},
};
// clang-format on

bool Meets(Need need, bool value)
{
    return need == Need::Any || (need == Need::Yes) == value;
}

void Dimensions(ViewRun& v, const CRezude& r)
{
    document::DocumentState& s = v.state;
    auto P = [&](int n) -> document::PointXY& { return s.m_Points.at(static_cast<std::size_t>(n)); };

    // The flags, each tested once, in this order. The kneewall counts only when positive:
    // the outline draws it (and writes 27 to 30) only then.
    const bool kneewall = v.run.Condition([&] {
        const int32_t roof = s.RoofType;
        return r.Kneewall() > 0 && (roof == 0 || roof == 3 || roof == 4);
    });
    const bool overhang = v.run.Condition([&] { return r.Overhang() > 0; });
    const bool square = v.run.Condition([&] { return s.Checked(document::Mark::mnuSettingsSquareCut); });
    std::optional<bool> heel, atFoot;

    auto also = [&](Also a) {
        switch (a) {
        case Also::None: return true;
        case Also::HeelAtRidgeCutFoot:
        case Also::HeelAboveIt:
            if (!heel)
                heel = v.run.Condition([&] { return r.Heel() > 0; });
            if (!*heel)
                return false;
            if (!atFoot) {
                // Both Singles compared exactly: the outline stores P8.Y := P5.Y where the
                // ridge cut stops at the seat.
                bool stopped = false;
                if (v.run([&] { stopped = P(5).Y == P(8).Y; }))
                    atFoot = stopped;
                else
                    return false;
            }
            return *atFoot == (a == Also::HeelAtRidgeCutFoot);
        case Also::CommonOnRezudeTab:
            return v.run.Condition([&] {
                const int32_t type = r.RezudeType();
                return (type == 0 || type == 3) && s.m_CurrentTab > 0;
            });
        }
        return false;
    };

    for (const DimRow& row : kDimensions) {
        if (!Meets(row.kneewall, kneewall) || !Meets(row.overhang, overhang) || !Meets(row.square, square) ||
            !also(row.also))
            continue;
        switch (row.act) {
        case Act::SetP31:
            v.run([&] { P(31) = {P(0).X, P(29).Y}; });
            continue;
        case Act::SetP14:
            v.run([&] { P(14) = {P(2).X, P(0).Y}; });
            continue;
        case Act::Dimension: break;
        }
        float below = 0;
        const bool sized = v.run([&] {
            const double be = s.m_DimBelow;
            switch (row.below) {
            case Below::Be: below = S(row.n * be); break;
            case Below::BeAndTail: {
                const double j = P(2).Y < P(6).Y ? double(P(2).Y) - P(3).Y : double(P(6).Y) - P(3).Y;
                below = S(row.n * be + S(j));
                break;
            }
            case Below::BeAndTailCut: below = S(row.n * be + S(double(P(6).Y) - P(3).Y)); break;
            case Below::HeelAtFoot:
            case Below::HeelAbove: {
                const double h = S(double(S(double(r.Span()) - r.RidgeAllowance())) * s.scalefactor);
                const double k = S(h - 6.0 * s.m_DimAbove - S(double(P(7).X) - P(1).X));
                below = row.below == Below::HeelAtFoot ? S(-(k + s.m_DimOffset)) : S(k - s.m_DimOffset);
                break;
            }
            }
        });
        if (sized)
            v.Dimension(row.direction, row.point1, row.point2, s.m_DimOffset, s.m_DimAbove, below, s.m_DimTextSize,
                        row.flipArrows, row.flipText, row.flipSide);
    }
}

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
    v.run([&] { v.DrawFX().SetPenColor(s.m_linecolor); });
    v.run([&] { v.DrawFX().SetEntryMode(0); });
    v.run([&] { v.TextFX().SetFontBold(false); });
    v.run([&] { v.TextFX().SetFontHeight(common::ToInt32(s.m_DimTextSize)); });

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
    if (!(type == 1 || type == 2 || type == 14 || type == 15))
        return;
    const bool hip = type == 1;
    // The ridge end: pointed (two bevels) for a hip and a valley, one bevel for the long
    // unequal-span valley, square for the short one.
    const char* ridgeLabel = type == 14 ? kBevel : type == 15 ? nullptr : kBevels;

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
                type == 2 ? at(L, 0) : type == 14 ? at(L + T, 0) : at(L + h, 0),
                type == 2 ? at(h, h) : type == 14 ? at(-h, h) : at(0, h),
                type == 15 ? at(0, h) : at(-h, h)};
            k = {type == 15 ? at(Rx, Yr) : at(Rx - h, Yr), at(Ex - h, Yr),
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
            k = {at(Xc, Ey - h), type == 2 ? at(Xc, Ry - h) : type == 14 ? at(Xc, Ry + h) : at(Xc, Ry),
                 {type == 2 ? at(-h, h) : type == 14 ? at(-h, -h) : at(-h, 0), type == 15 ? at(-h, 0) : at(-h, -h),
                  type == 15 ? at(0, -(double(H) + h)) : at(0, -H), at(h, h), at(h, -h)},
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
                             switch (rezude.RezudeType()) {
                             case 0: case 3: m = S(double(rezude.PlumbCut()) * v.state.scalefactor); break;
                             case 1: case 2: case 14: case 15:
                                 m = S(double(rezude.HipValPlumbCut()) * v.state.scalefactor);
                                 break;
                             default: m = 0; break;
                             }
                         });
                         SymmetricMargin(v, m);
                     },
                 .annotations =
                     [&](ViewRun& v) {
                         Dimensions(v, rezude);
                         figures::RezudeNotes(v.state, v.run, rezude, slope, outline.tailCutAngle);
                         CutSketch(v, rezude);
                     },
             });
}

} // namespace views
