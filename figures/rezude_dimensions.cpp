#include "figures/rezude_dimensions.h"

#include <optional>

#include "common/numbers.h"
#include "document/document_state.h"
#include "drawing/dimension.h"
#include "engine/rezude.h"

namespace figures {

namespace {

float S(double v) { return common::ToSingle(v); }

// A condition of a row: it must hold (Yes), must not (No), or is not looked at (Any).
// Ruled: Yes where the rules ask for it, else Any.
enum class Need : int8_t { Any, Yes, No, Ruled };

// What a row does besides its three flags.
enum class Act : int8_t {
    Dimension,
    SetP31, // P31 := (P0.X, P29.Y): the ridge end's X at the kneewall seat's height
    SetP14, // P14 := (P2.X, P0.Y): above the tail end at the ridge end's height
};

// A further condition.
enum class Also : int8_t {
    None,
    HeelAtRidgeCutFoot, // (Heel > 0 under the rules' heelNeedsHeel) and P5.Y = P8.Y exactly
    HeelAboveIt,        // (Heel > 0 likewise) and P5.Y <> P8.Y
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
    Need overhang;  // O: Overhang > 0 (Ruled: only under the rules' tailNeedsOverhang)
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
constexpr Need A = Need::Any, Y = Need::Yes, N = Need::No, R = Need::Ruled;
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
    {"2a", D,           A, R, N, None,                     3,  3,  2, Below::Be,           4, 1, 3, 0},
    {"2b", D,           A, R, Y, None,                     2,  6,  2, Below::BeAndTail,    3, 0, 1, 1},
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

bool Meets(Need need, bool value, const RezudeDimensionRules& rules)
{
    if (need == Need::Ruled)
        need = rules.tailNeedsOverhang ? Need::Yes : Need::Any;
    return need == Need::Any || (need == Need::Yes) == value;
}

} // namespace

void RezudeDimensions(document::DocumentState& s, document::StepRunner& run, const drawing::DimensionContext& dims,
                      const CRezude& r, const RezudeDimensionRules& rules)
{
    auto P = [&](int n) -> document::PointXY& { return s.m_Points.at(static_cast<std::size_t>(n)); };

    // The flags, each tested once, in this order. The kneewall counts only when positive:
    // the outline draws it (and writes 27 to 30) only then.
    const bool kneewall = run.Condition([&] {
        const int32_t roof = s.RoofType;
        return r.Kneewall() > 0 && (roof == 0 || roof == 3 || roof == 4);
    });
    const bool overhang = run.Condition([&] { return r.Overhang() > 0; });
    const bool square = run.Condition([&] { return s.Checked(document::Mark::mnuSettingsSquareCut); });
    std::optional<bool> heel, atFoot;

    auto also = [&](Also a) {
        switch (a) {
        case Also::None: return true;
        case Also::HeelAtRidgeCutFoot:
        case Also::HeelAboveIt:
            if (!heel)
                heel = !rules.heelNeedsHeel || run.Condition([&] { return r.Heel() > 0; });
            if (!*heel)
                return false;
            if (!atFoot) {
                // Both Singles compared exactly: the outline stores P8.Y := P5.Y where the
                // ridge cut stops at the seat.
                bool stopped = false;
                if (run([&] { stopped = P(5).Y == P(8).Y; }))
                    atFoot = stopped;
                else
                    return false;
            }
            return *atFoot == (a == Also::HeelAtRidgeCutFoot);
        case Also::CommonOnRezudeTab:
            return run.Condition([&] {
                const int32_t type = r.RezudeType();
                return (type == 0 || type == 3) && s.m_CurrentTab > 0;
            });
        }
        return false;
    };

    for (const DimRow& row : kDimensions) {
        if (!Meets(row.kneewall, kneewall, rules) || !Meets(row.overhang, overhang, rules) ||
            !Meets(row.square, square, rules) || !also(row.also))
            continue;
        switch (row.act) {
        case Act::SetP31:
            run([&] { P(31) = {P(0).X, P(29).Y}; });
            continue;
        case Act::SetP14:
            run([&] { P(14) = {P(2).X, P(0).Y}; });
            continue;
        case Act::Dimension: break;
        }
        float below = 0;
        const bool sized = run([&] {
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
            run([&] {
                drawing::Dimension2(dims, row.direction, row.point1, row.point2, s.m_DimOffset, s.m_DimAbove, below,
                                    s.m_DimTextSize, row.flipArrows, row.flipText, row.flipSide);
            });
    }
}

} // namespace figures
