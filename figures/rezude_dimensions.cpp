#include "figures/rezude_dimensions.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "common/kinds.h"
#include "common/numbers.h"
#include "document/document_state.h"
#include "drawing/cmetafile.h"
#include "drawing/dimension.h"
#include "engine/rezude.h"
#include "figures/cut_faults.h"

namespace figures {

using common::RezudeKind;
using common::RoofType;

bool KneewallCase(int32_t roofType, float kneewall)
{
    return kneewall > 0 &&
           (roofType == RoofType::CommonGable || roofType == RoofType::CommonShed || roofType == RoofType::DualSlope);
}

namespace rezude_dimensions {

namespace {

using dimension_rows::Act;
using dimension_rows::DxfText;
using dimension_rows::Row;
constexpr Act D = Act::Dimension, Set = Act::Set;
using dimension_rows::FlagCondition;
constexpr FlagCondition A = FlagCondition::Any, Y = FlagCondition::Yes, N = FlagCondition::No,
                        R = FlagCondition::Ruled;
constexpr DxfText L = DxfText::OnLine, B = DxfText::Beside;

// In drawing order: the DXF export takes one block per record in this order. The DXF export
// writes the texts of the heel and the fascia height where their blocks do, beside their lines.
// clang-format off
constexpr Row kDimensions[] = {
    // step         K' O  SQ He P5 Tab   dir p1  p2  below          n  arrows text side  dxf
    // Top-edge lengths, along the top edge.
    {"1a",  D,   {N, Y, A, A, A, A}, 1,  1,  0, kBe,           1, 0, 0, 0, L},
    {"1b",  D,   {N, Y, A, A, A, A}, 1,  2,  0, kBe,           4, 0, 0, 0, L},
    {"1c",  D,   {N, N, A, A, A, A}, 1,  2,  0, kBe,           1, 0, 0, 0, L},
    {"1d",  D,   {Y, Y, A, A, A, A}, 1, 27,  0, kBe,           1, 0, 0, 0, L},
    {"1e",  D,   {Y, Y, A, A, A, A}, 1,  1,  0, kBe,           4, 0, 0, 0, L},
    {"1f",  D,   {Y, Y, A, A, A, A}, 1,  2,  0, kBe,           7, 0, 0, 0, L},
    {"1g",  D,   {Y, N, A, A, A, A}, 1, 27,  0, kBe,           1, 0, 0, 0, L},
    {"1h",  D,   {Y, N, A, A, A, A}, 1,  2,  0, kBe,           4, 0, 0, 0, L},
    // Tail: the fascia height, then the horizontal overhang.
    {"2a",  D,   {A, R, N, A, A, A}, 3,  3,  2, kBe,           4, 1, 3, 0, B},
    {"2b",  D,   {A, R, Y, A, A, A}, 2,  6,  2, kBeAndTail,    3, 0, 1, 1, L},
    {"2c",  D,   {A, Y, N, A, A, A}, 2,  6,  3, kBe,           3, 0, 1, 1, L},
    // Heel height.
    {"3a",  D,   {A, A, A, Y, Y, A}, 3,  1,  5, kHeelAtFoot,   0, 1, 2, 0, B},
    {"3b",  D,   {A, A, A, Y, N, A}, 3,  1,  7, kHeelAbove,    0, 1, 2, 0, B},
    // Heights at the ridge end.
    {"4a",  D,   {N, A, A, A, A, A}, 3,  0,  7, kBe,           3, 0, 1, 0, L},
    {"P31", Set, {Y, A, A, A, A, A}, 0, 31,  0, kBe,           0, 0, 0, 0, L},
    {"4b",  D,   {Y, A, A, A, A, A}, 3, 31,  7, kBe,           2, 1, 2, 0, L},
    {"4c",  D,   {Y, A, A, A, A, A}, 3,  0, 31, kBe,           2, 0, 1, 0, L},
    {"4d",  D,   {Y, A, A, A, A, A}, 3,  0,  7, kBe,           7, 0, 1, 0, L},
    // Runs, below the rezude.
    {"5a",  D,   {N, A, A, A, A, A}, 2,  8,  6, kBeAndTailCut, 3, 0, 1, 1, L},
    {"5b",  D,   {Y, A, A, A, A, A}, 2, 30,  6, kBeAndTailCut, 3, 0, 1, 1, L},
    {"5c",  D,   {Y, A, A, A, A, A}, 2,  8,  6, kBeAndTailCut, 7, 0, 1, 1, L},
    {"P14", Set, {A, A, A, A, A, A}, 0, 14,  0, kBe,           0, 0, 0, 0, L},
    // Overall rise, left of the tail.
    {"6",   D,   {A, A, A, A, A, Y}, 3,  2, 14, kBe,           4, 0, 0, 1, L},
};
// clang-format on

} // namespace

std::span<const Row> Rows()
{
    return kDimensions;
}

dimension_rows::Walk WalkOf(const document::DocumentState& s, document::StepRunner& run, const CRezude& r,
                            const RezudeDimensionRules& rules)
{
    auto test = [&s, &run, &r, rules](int flag) -> std::optional<bool> {
        switch (flag) {
        // The kneewall counts only when positive: the outline draws it (and writes 27 to 30)
        // only then.
        case kKneewall: return run.Condition([&] { return KneewallCase(s.RoofType, r.Kneewall()); });
        case kOverhang: return run.Condition([&] { return r.Overhang() > 0; });
        case kSquare: return run.Condition([&] { return s.Checked(document::Mark::mnuSettingsSquareCut); });
        case kHeel: return !rules.heelNeedsHeel || run.Condition([&] { return r.Heel() > 0; });
        case kHeelAtRidgeCutFoot: {
            // Both Singles compared exactly: the outline stores P8.Y := P5.Y where the ridge
            // cut stops at the seat.
            bool stopped = false;
            if (run([&] { stopped = s.m_Points.at(5).Y == s.m_Points.at(8).Y; }))
                return stopped;
            return std::nullopt;
        }
        case kCommonOnRezudeTab:
            return run.Condition([&] {
                const int32_t type = r.RezudeType();
                return common::IsCommonOrShed(type) && s.m_CurrentTab > 0;
            });
        default: return false;
        }
    };
    return {.rows = kDimensions, .eagerFlags = kSquare + 1, .test = test, .ruled = rules.tailNeedsOverhang ? Y : A};
}

} // namespace rezude_dimensions

namespace {

using common::single::S;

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

bool IsOverhang(const dimension_rows::Row& row)
{
    const std::string_view step = row.name;
    return step == "2b" || step == "2c";
}

} // namespace

namespace {

// The heel's and the runs' rows say why where the member cannot be cut so.
std::optional<std::string> CutWhyOfRow(const document::DocumentState& s, const CRezude& r,
                                       const dimension_rows::Row& row)
{
    const std::string_view name = row.name;
    if (name == "3a" || name == "3b")
        return CutWhyOfMember(s, r, true);
    if (name == "5a" || name == "5b" || name == "5c")
        return CutWhyOfMember(s, r, false);
    return std::nullopt;
}

} // namespace

void RezudeDimensions(document::DocumentState& s, document::StepRunner& run, const drawing::DimensionContext& dims,
                      const CRezude& r, const RezudeDimensionRules& rules)
{
    namespace rd = rezude_dimensions;
    auto P = [&](int n) -> document::PointXY& { return s.m_Points.at(static_cast<std::size_t>(n)); };

    // A row's DimBelow, from the sizes and the point table as they stand.
    auto belowOf = [&](const dimension_rows::Row& row) {
        const double be = s.m_DimBelow;
        switch (row.below) {
        case rd::kBe: return S(row.n * be);
        case rd::kBeAndTail: {
            const double j = P(2).Y < P(6).Y ? double(P(2).Y) - P(3).Y : double(P(6).Y) - P(3).Y;
            return S(row.n * be + S(j));
        }
        case rd::kBeAndTailCut: return S(row.n * be + S(double(P(6).Y) - P(3).Y));
        case rd::kHeelAtFoot:
        case rd::kHeelAbove:
            return dimension_rows::HeelBelow(s, S(double(S(double(r.Span()) - r.RidgeAllowance())) * s.scalefactor),
                                             row.below == rd::kHeelAtFoot);
        default: return 0.0f;
        }
    };

    // The overhang and the run below the rezude share their line. The overhang's text, too
    // wide for its arrows, moves right beside them; where it would stand on the run's text
    // (a short run against the texts, as in a steep rezude in a small box) it moves as far
    // left instead, past the tail, where nothing stands on that line.
    auto overhangAside = [&](const dimension_rows::Row& overhang, float below) {
        const char* runStep = KneewallCase(s.RoofType, r.Kneewall()) ? "5b" : "5a";
        for (const dimension_rows::Row& row : rd::Rows()) {
            if (std::string_view(row.name) != runStep)
                continue;
            const LevelText mine = ChainText(s, P(overhang.point1), P(overhang.point2), below);
            const LevelText runs = ChainText(s, P(row.point1), P(row.point2), belowOf(row));
            if (mine.moved && Meet(mine, runs, s.m_DimTextSize))
                return drawing::TextAside::Left;
        }
        return drawing::TextAside::Right;
    };

    auto set = [&](const dimension_rows::Row& row) { run([&] { dimension_rows::StoreSetPoint(s, row); }); };
    dimension_rows::ForEachRow(rd::WalkOf(s, run, r, rules), set, [&](const dimension_rows::Row& row, int) {
        float below = 0;
        const bool sized = run([&] { below = belowOf(row); });
        if (sized)
            run([&] {
                const drawing::TextAside aside = IsOverhang(row) ? overhangAside(row, below) : drawing::TextAside::Right;
                dimension_rows::DrawRow(dims, s, row, s.m_DimOffset, below, aside, CutWhyOfRow(s, r, row));
            });
    });
}

} // namespace figures
