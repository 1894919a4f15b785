#include "views/draw_bastard_hip_rezudes.h"

#include <optional>

#include "common/numbers.h"
#include "document/document_state.h"
#include "drawing/cdrawfx.h"
#include "drawing/ctextfx.h"
#include "engine/rezude.h"
#include "figures/bastard_hip_rezude.h"
#include "figures/rezude_notes.h"
#include "views/view_frame.h"

namespace views {

namespace {

float S(double v) { return common::ToSingle(v); }

constexpr FrameRow kRow{
    .name = "DrawBastardHipRezudes",
    .guards = {{{Leave::WhenNotLoaded, GuardAt::BeforeReset}}},
};

// ---- dimensions ----------------------------------------------------------------------------

enum class Need : int8_t { Any, Yes, No };
constexpr Need A = Need::Any, Y = Need::Yes, N = Need::No;

enum class Act : int8_t {
    Dimension,
    HeelToSeat,      // the heel, when the ridge cut stopped on the seat's level (P5.Y = P8.Y)
    HeelToInner,     // the heel, otherwise
    CommonOnRezudeTab, // member type 0 and a tab above Design
    SetP14,          // P14 := (P2.X, P0.Y)
};

// DimBelow of a row from Be (m_DimBelow), Ab (m_DimAbove), Off (m_DimOffset), the point table
// and W, the member's run less its ridge deduction in drawing units.
enum class Below : int8_t {
    Be,           // n x Be
    BeAndTail,    // n x Be + v; v = (P6.Y - P3.Y) - (P6.Y - P2.Y) when P2.Y < P6.Y, else P6.Y - P3.Y
    BeAndTailCut, // n x Be + (P6.Y - P3.Y)
    HeelAtSeat,   // -(W - 6 Ab - (P7.X - P1.X) + Off)
    HeelAbove,    // W - 6 Ab - (P7.X - P1.X) - Off
};

struct DimRow {
    Act act;
    Need overhang; // the main roof's Overhang > 0, for every member
    Need square;   // the square tail cut
    int32_t direction;
    int16_t point1, point2;
    Below below;
    float n;
    int16_t flipArrows;
    int32_t flipText;
    int16_t flipSide;
};

constexpr Act D = Act::Dimension;

// In drawing order: the DXF export takes one block per record in this order.
// clang-format off
constexpr DimRow kDimensions[] = {
    // act                   O  SQ dir p1  p2  below               n  arrows text side
    {D,                      Y, A, 1,  1,  0, Below::Be,           1, 0, 0, 0}, // wall line to ridge end
    {D,                      Y, A, 1,  2,  0, Below::Be,           4, 0, 0, 0}, // tail end to ridge end
    {D,                      N, A, 1,  2,  0, Below::Be,           1, 0, 0, 0}, // the same, no overhang
    {D,                      A, N, 3,  3,  2, Below::Be,           4, 1, 3, 0}, // the fascia cut's height
    {D,                      A, Y, 2,  6,  2, Below::BeAndTail,    3, 0, 1, 1}, // square-cut tail's run
    {D,                      Y, N, 2,  6,  3, Below::Be,           3, 0, 1, 1}, // run to the fascia cut
    {Act::HeelToSeat,        A, A, 3,  1,  5, Below::HeelAtSeat,   0, 1, 2, 0}, // the heel
    {Act::HeelToInner,       A, A, 3,  1,  7, Below::HeelAbove,    0, 1, 2, 0}, // the heel
    {D,                      A, A, 3,  0,  7, Below::Be,           3, 0, 1, 0}, // ridge end above the seat
    {D,                      A, A, 2,  8,  6, Below::BeAndTailCut, 3, 0, 1, 1}, // ridge cut to wall line
    {Act::SetP14,            A, A, 0,  0,  0, Below::Be,           0, 0, 0, 0},
    {Act::CommonOnRezudeTab, A, A, 3,  2, 14, Below::Be,           4, 0, 0, 1}, // overall rise
};
// clang-format on

bool Meets(Need need, bool value)
{
    return need == Need::Any || (need == Need::Yes) == value;
}

// The member's run less its ridge deduction, in length units (0 for another member type).
float RunToRidge(const CRezude& r)
{
    switch (r.RezudeType()) {
    case 0: return S(double(r.Span()) - r.RidgeAllowance());
    case 17: return S(double(r.HipEndSpan()) - r.HipEndRidgeAllowance());
    case 16: return S(double(r.HipValSpan()) - r.HipRidgeAllowance());
    default: return 0;
    }
}

void Dimensions(ViewRun& v, const CRezude& r)
{
    document::DocumentState& s = v.state;
    auto P = [&](int n) -> document::PointXY& { return s.m_Points.at(static_cast<std::size_t>(n)); };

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
        case Act::CommonOnRezudeTab:
            if (!v.run.Condition([&] { return r.RezudeType() == 0 && s.m_CurrentTab > 0; }))
                continue;
            break;
        case Act::Dimension: break;
        }
        float below = 0;
        const bool sized = v.run([&] {
            const double be = s.m_DimBelow;
            switch (row.below) {
            case Below::Be: below = S(row.n * be); break;
            case Below::BeAndTail: {
                const float cut = S(double(P(6).Y) - P(3).Y);
                const float lower = P(2).Y < P(6).Y ? S(double(cut) - S(double(P(6).Y) - P(2).Y)) : cut;
                below = S(double(lower) + row.n * be);
                break;
            }
            case Below::BeAndTailCut: below = S(row.n * be + S(double(P(6).Y) - P(3).Y)); break;
            case Below::HeelAtSeat:
            case Below::HeelAbove: {
                const double w = S(double(RunToRidge(r)) * s.scalefactor);
                const double k = S(w - 6.0 * s.m_DimAbove - S(double(P(7).X) - P(1).X));
                below = row.below == Below::HeelAtSeat ? S(-(k + s.m_DimOffset)) : S(k - s.m_DimOffset);
                break;
            }
            }
        });
        if (sized)
            v.Dimension(row.direction, row.point1, row.point2, s.m_DimOffset, s.m_DimAbove, below, s.m_DimTextSize,
                        row.flipArrows, row.flipText, row.flipSide);
    }
}

} // namespace

void DrawBastardHipRezudes(document::Document& doc, CRezude& rezude)
{
    std::optional<float> tailCutAngle;
    DrawView(doc, kRow,
             {
                 .outline =
                     [&](ViewRun& v) {
                         const document::DocumentState& s = v.state;
                         tailCutAngle = figures::BastardHipOutline(
                             v.state, v.run, rezude,
                             {.cut = {.style = 0, .color = s.m_linecolor},
                              .reference = {.style = 2},
                              .hiddenTail = figures::Pen{.color = s.m_BackColor}});
                     },
                 .margin =
                     [&](ViewRun& v) {
                         float m = 0;
                         v.run([&] {
                             switch (rezude.RezudeType()) {
                             case 0: case 17: m = S(double(rezude.PlumbCut()) * v.state.scalefactor); break;
                             case 16: m = S(double(rezude.HipValPlumbCut()) * v.state.scalefactor); break;
                             default: m = 0; break;
                             }
                         });
                         SymmetricMargin(v, m);
                     },
                 .annotations =
                     [&](ViewRun& v) {
                         document::DocumentState& s = v.state;
                         Dimensions(v, rezude);
                         // Each member's ridge angle divides by its own slope: no slope here.
                         figures::RezudeNotes(s, v.run, rezude, 0, tailCutAngle, figures::NoteMembers::BastardHip);
                         // The cut sketch, on a rezude tab.
                         if (!v.run.Condition([&] { return s.m_CurrentTab > 0; }))
                             return;
                         v.run([&] { v.DrawFX().SetPenColor(s.m_linecolor); });
                         v.run([&] { v.DrawFX().SetEntryMode(0); });
                         v.run([&] { v.TextFX().SetFontBold(false); });
                         v.run([&] { v.TextFX().SetFontHeight(common::ToInt32(s.m_DimTextSize)); });
                         figures::BastardHipSketch(s, v.run, rezude, v.ratio < 1,
                                                   {.style = 0, .color = s.m_linecolor},
                                                   {.style = 2, .color = s.m_dimcolor});
                     },
             });
}

} // namespace views
