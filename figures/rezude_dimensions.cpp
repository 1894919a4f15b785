#include "figures/rezude_dimensions.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "common/numbers.h"
#include "document/document_state.h"
#include "drawing/cmetafile.h"
#include "drawing/dimension.h"
#include "engine/rezude.h"

namespace figures {

bool KneewallCase(int32_t roofType, float kneewall)
{
    return kneewall > 0 && (roofType == 0 || roofType == 3 || roofType == 4);
}

namespace rezude_dimensions {

namespace {

constexpr Act D = Act::Dimension;
constexpr Need A = Need::Any, Y = Need::Yes, N = Need::No, R = Need::Ruled;
constexpr Also None = Also::None;

// In drawing order: the DXF export takes one block per record in this order.
// clang-format off
constexpr Row kDimensions[] = {
    // step  act          K' O  SQ also                      dir p1  p2  below                n  arrows text side  dxf text
    // Top-edge lengths, along the top edge.
    {"1a", D,           N, Y, A, None,                     1,  1,  0, Below::Be,           1, 0, 0, 0, false},
    {"1b", D,           N, Y, A, None,                     1,  2,  0, Below::Be,           4, 0, 0, 0, false},
    {"1c", D,           N, N, A, None,                     1,  2,  0, Below::Be,           1, 0, 0, 0, false},
    {"1d", D,           Y, Y, A, None,                     1, 27,  0, Below::Be,           1, 0, 0, 0, false},
    {"1e", D,           Y, Y, A, None,                     1,  1,  0, Below::Be,           4, 0, 0, 0, false},
    {"1f", D,           Y, Y, A, None,                     1,  2,  0, Below::Be,           7, 0, 0, 0, false},
    {"1g", D,           Y, N, A, None,                     1, 27,  0, Below::Be,           1, 0, 0, 0, false},
    {"1h", D,           Y, N, A, None,                     1,  2,  0, Below::Be,           4, 0, 0, 0, false},
    // Tail: the fascia height, then the horizontal overhang.
    {"2a", D,           A, R, N, None,                     3,  3,  2, Below::Be,           4, 1, 3, 0, true},
    {"2b", D,           A, R, Y, None,                     2,  6,  2, Below::BeAndTail,    3, 0, 1, 1, false},
    {"2c", D,           A, Y, N, None,                     2,  6,  3, Below::Be,           3, 0, 1, 1, false},
    // Heel height.
    {"3a", D,           A, A, A, Also::HeelAtRidgeCutFoot, 3,  1,  5, Below::HeelAtFoot,   0, 1, 2, 0, true},
    {"3b", D,           A, A, A, Also::HeelAboveIt,        3,  1,  7, Below::HeelAbove,    0, 1, 2, 0, true},
    // Heights at the ridge end.
    {"4a", D,           N, A, A, None,                     3,  0,  7, Below::Be,           3, 0, 1, 0, false},
    {"P31", Act::SetP31, Y, A, A, None,                    0,  0,  0, Below::Be,           0, 0, 0, 0, false},
    {"4b", D,           Y, A, A, None,                     3, 31,  7, Below::Be,           2, 1, 2, 0, false},
    {"4c", D,           Y, A, A, None,                     3,  0, 31, Below::Be,           2, 0, 1, 0, false},
    {"4d", D,           Y, A, A, None,                     3,  0,  7, Below::Be,           7, 0, 1, 0, false},
    // Runs, below the rezude.
    {"5a", D,           N, A, A, None,                     2,  8,  6, Below::BeAndTailCut, 3, 0, 1, 1, false},
    {"5b", D,           Y, A, A, None,                     2, 30,  6, Below::BeAndTailCut, 3, 0, 1, 1, false},
    {"5c", D,           Y, A, A, None,                     2,  8,  6, Below::BeAndTailCut, 7, 0, 1, 1, false},
    {"P14", Act::SetP14, A, A, A, None,                    0,  0,  0, Below::Be,           0, 0, 0, 0, false},
    // Overall rise, left of the tail.
    {"6", D,            A, A, A, Also::CommonOnRezudeTab,  3,  2, 14, Below::Be,           4, 0, 0, 1, false},
};
// clang-format on

bool Meets(Need need, bool value, const RezudeDimensionRules& rules)
{
    if (need == Need::Ruled)
        need = rules.tailNeedsOverhang ? Need::Yes : Need::Any;
    return need == Need::Any || (need == Need::Yes) == value;
}

} // namespace

std::span<const Row> Rows()
{
    return kDimensions;
}

void ForEachRow(const document::DocumentState& s, document::StepRunner& run, const CRezude& r,
                const RezudeDimensionRules& rules, const std::function<void(const Row&)>& each)
{
    // The flags, each tested once, in this order. The kneewall counts only when positive:
    // the outline draws it (and writes 27 to 30) only then.
    const bool kneewall = run.Condition([&] { return KneewallCase(s.RoofType, r.Kneewall()); });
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
                if (run([&] { stopped = s.m_Points.at(5).Y == s.m_Points.at(8).Y; }))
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

    for (const Row& row : kDimensions) {
        if (Meets(row.kneewall, kneewall, rules) && Meets(row.overhang, overhang, rules) &&
            Meets(row.square, square, rules) && also(row.also))
            each(row);
    }
}

} // namespace rezude_dimensions

namespace {

float S(double v) { return common::ToSingle(v); }

// The level text of a horizontal dimension drawn from right to left with its text turned to
// the outer side (FlipText 1, FlipSide 1), where Dimension2 puts it: centred under the middle
// of the two points, its base line 1.25 Off + 1.5 T under the dimension line, which lies
// Off + below under the lower point; moved T + 2.5 Off right when it does not fit between
// its arrows (T: m_DimTextSize, Off: m_DimOffset).
struct LevelText {
    double centre = 0, base = 0, width = 0;
    bool moved = false;
};

LevelText ChainText(const document::DocumentState& s, document::PointXY a, document::PointXY b, float below)
{
    const float length = S(std::fabs(double(a.X) - b.X));
    const std::string text = s.MzrConverter1.Inch2Mezur(double(S(double(length) / s.scalefactor)));
    const double T = s.m_DimTextSize, off = s.m_DimOffset;
    LevelText t;
    t.width = s.m_MetaFile ? s.m_MetaFile->TextWidth(text) : 0;
    t.centre = (double(a.X) + b.X) / 2;
    t.base = std::min(double(a.Y), double(b.Y)) - off - below - 1.25 * off - 1.5 * T;
    t.moved = double(length) < t.width + 2.0 * s.m_DimAbove;
    if (t.moved)
        t.centre += T + 2.5 * off;
    return t;
}

// Whether two level texts of one height stand on one another (or closer than a quarter of
// their height side by side).
bool Meet(const LevelText& a, const LevelText& b, double height)
{
    return std::fabs(a.base - b.base) < height &&
           std::fabs(a.centre - b.centre) < (a.width + b.width) / 2 + height / 4;
}

bool IsOverhang(const rezude_dimensions::Row& row)
{
    const std::string_view step = row.step;
    return step == "2b" || step == "2c";
}

} // namespace

void RezudeDimensions(document::DocumentState& s, document::StepRunner& run, const drawing::DimensionContext& dims,
                      const CRezude& r, const RezudeDimensionRules& rules)
{
    namespace rd = rezude_dimensions;
    auto P = [&](int n) -> document::PointXY& { return s.m_Points.at(static_cast<std::size_t>(n)); };

    // A row's DimBelow, from the sizes and the point table as they stand.
    auto belowOf = [&](const rd::Row& row) {
        const double be = s.m_DimBelow;
        switch (row.below) {
        case rd::Below::Be: return S(row.n * be);
        case rd::Below::BeAndTail: {
            const double j = P(2).Y < P(6).Y ? double(P(2).Y) - P(3).Y : double(P(6).Y) - P(3).Y;
            return S(row.n * be + S(j));
        }
        case rd::Below::BeAndTailCut: return S(row.n * be + S(double(P(6).Y) - P(3).Y));
        case rd::Below::HeelAtFoot:
        case rd::Below::HeelAbove: {
            const double h = S(double(S(double(r.Span()) - r.RidgeAllowance())) * s.scalefactor);
            const double k = S(h - 6.0 * s.m_DimAbove - S(double(P(7).X) - P(1).X));
            return row.below == rd::Below::HeelAtFoot ? S(-(k + s.m_DimOffset)) : S(k - s.m_DimOffset);
        }
        }
        return 0.0f;
    };

    // The overhang and the run below the rezude share their line. The overhang's text, too
    // wide for its arrows, moves right beside them; where it would stand on the run's text
    // (a short run against the texts, as in a steep rezude in a small box) it moves as far
    // left instead, past the tail, where nothing stands on that line.
    auto overhangAside = [&](const rd::Row& overhang, float below) {
        const char* runStep = KneewallCase(s.RoofType, r.Kneewall()) ? "5b" : "5a";
        for (const rd::Row& row : rd::Rows()) {
            if (std::string_view(row.step) != runStep)
                continue;
            const LevelText mine = ChainText(s, P(overhang.point1), P(overhang.point2), below);
            const LevelText runs = ChainText(s, P(row.point1), P(row.point2), belowOf(row));
            if (mine.moved && Meet(mine, runs, s.m_DimTextSize))
                return drawing::TextAside::Left;
        }
        return drawing::TextAside::Right;
    };

    rd::ForEachRow(s, run, r, rules, [&](const rd::Row& row) {
        switch (row.act) {
        case rd::Act::SetP31:
            run([&] { P(31) = {P(0).X, P(29).Y}; });
            return;
        case rd::Act::SetP14:
            run([&] { P(14) = {P(2).X, P(0).Y}; });
            return;
        case rd::Act::Dimension: break;
        }
        float below = 0;
        const bool sized = run([&] { below = belowOf(row); });
        if (sized)
            run([&] {
                const drawing::TextAside aside = IsOverhang(row) ? overhangAside(row, below) : drawing::TextAside::Right;
                drawing::Dimension2(dims, row.direction, row.point1, row.point2, s.m_DimOffset, s.m_DimAbove, below,
                                    s.m_DimTextSize, row.flipArrows, row.flipText, row.flipSide, std::nullopt, aside);
            });
    });
}

} // namespace figures
