#include "figures/gambrel_dimensions.h"

#include <algorithm>
#include <array>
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
#include "figures/dimension_layout.h"
#include "figures/drawing_steps.h"
#include "figures/rezude_notes.h"

namespace figures {

using common::RezudeKind;

namespace {

using common::single::S;

using dimension_rows::Row;
using namespace gambrel_dimensions;

// DimBelow of a row. B is m_DimBelow, O m_DimOffset, sf scalefactor.
enum Below : int8_t {
    kBe,           // n x B
    kBeReversed,   // n x B, with offset, above and below passed negative
    kFascia,       // n x B, or further out when its level text would meet the tail note
    kTail,         // square cut: n x B + (the lower of P2.Y, P6.Y) - P3.Y; else n x B; n 3, or
                   // below the run's line when the overhang's text would run into the run's
    kRun,          // k x B + P6.Y - P3.Y; k 3 when the run's text fits between P5 and P8, else 6
    kHeelOnPurlin, // P8.X - P5.X - Seat x sf + O
    kHeelOnWall,   // P0.X - P5.X - Seat x sf + 2 O
    kUpperEnd,     // P8.X - P0.X + n x B
    kRaisedDrop,   // P0.X - P3.X - Seat x sf
    kPlumbCut,     // PlumbCut x sf
};

using dimension_rows::FlagCondition;
constexpr FlagCondition A = FlagCondition::Any, Y = FlagCondition::Yes, N = FlagCondition::No,
                        R = FlagCondition::Ruled;
constexpr dimension_rows::Act D = dimension_rows::Act::Dimension, Set = dimension_rows::Act::Set;
constexpr dimension_rows::DxfText Ln = dimension_rows::DxfText::OnLine, Bs = dimension_rows::DxfText::Beside,
                                  Seat = dimension_rows::DxfText::BesideFromSeat;

// In drawing order: the DXF export takes one block per record in this order.
// clang-format off
constexpr Row kBottomRows[] = {
    // name         O  He Pu Ra Pl PF Tab   dir p1         p2         below          n arrows text side dxf
    // Top-edge lengths.
    {"D1",      D,   {Y, A, A, A, A, A, A}, 1, 1,         0,         kBe,           1,   0, 0, 0, Ln},
    {"D2",      D,   {Y, A, A, A, A, A, A}, 1, 2,         0,         kBe,           4,   0, 0, 0, Ln},
    {"D3",      D,   {N, A, A, A, A, A, A}, 1, 2,         0,         kBe,           1,   0, 0, 0, Ln},
    // The plumb fascia cut's height, then the overhang run.
    {"D4",      D,   {Y, A, A, A, Y, A, A}, 3, 3,         2,         kFascia,       5,   1, 3, 0, Bs},
    {"D5-D10",  D,   {Y, A, A, A, A, A, A}, 2, kWallFoot, kTailEnd,  kTail,         3,   0, 1, 1, Seat},
    // The heel, the upper end above the seat.
    {"D11",     D,   {A, Y, Y, A, A, A, A}, 3, 1,         7,         kHeelOnPurlin, 0,   1, 2, 0, Ln},
    {"D12",     D,   {A, Y, N, A, A, A, A}, 3, 1,         7,         kHeelOnWall,   0,   1, 2, 0, Ln},
    {"D13",     D,   {A, A, Y, A, A, A, A}, 3, 0,         7,         kUpperEnd,     5,   0, 1, 0, Ln},
    {"D14",     D,   {A, A, N, A, A, A, A}, 3, 0,         7,         kBe,           5,   0, 1, 0, Ln},
    // The run from the wall line to the upper end, then the overall rise above the tail.
    {"D15-D22", D,   {A, A, A, A, A, A, A}, 2, kRunStart, kWallFoot, kRun,          0,   0, 1, 1, Ln},
    {"P14",     Set, {A, A, A, A, A, A, A}, 0, 14,        0,         kBe,           0,   0, 0, 0, Ln},
    {"D23",     D,   {A, A, A, A, A, A, Y}, 3, 2,         14,        kBe,           5,   0, 0, 1, Ln},
};

constexpr Row kTopRows[] = {
    // name         O  He Pu Ra Pl PF Tab   dir p1         p2         below          n arrows text side dxf
    {"D24",     D,   {A, A, A, A, A, A, A}, 1, 1,         0,         kBe,           2,   0, 0, 0, Ln},
    {"D25",     D,   {A, A, A, Y, A, A, A}, 1, 2,         1,         kBeReversed,   4,   1, 4, 0, Ln},
    {"D26",     D,   {A, A, A, Y, A, A, A}, 3, 1,         3,         kRaisedDrop,   0,   1, 2, 0, Ln},
    {"D27",     D,   {A, A, Y, A, A, A, A}, 3, 5,         1,         kBe,           5,   0, 1, 0, Ln},
    {"D28",     D,   {A, A, N, A, A, A, A}, 3, 5,         3,         kBe,           5,   0, 1, 0, Ln},
    {"D29",     D,   {A, A, A, A, A, Y, A}, 2, 4,         1,         kPlumbCut,     0,   0, 1, 0, Ln},
    {"D30",     D,   {A, A, A, A, A, N, A}, 2, 4,         8,         kBe,           1.5, 0, 1, 0, Ln},
    {"D31",     D,   {A, A, A, R, A, A, A}, 3, 1,         0,         kBe,           2,   0, 0, 1, Ln},
};
// clang-format on

// The flags the rows test, each tested as a step of the run and kept for the rows' sizes.
struct Flags {
    std::array<bool, kFlags> flag{};
    bool square = false, level = false;

    std::optional<bool> Test(int f, document::DocumentState& s, document::StepRunner& run, const CRezude& r)
    {
        using document::Mark;
        switch (f) {
        case kOverhang: return flag[kOverhang] = run.Condition([&] { return r.Overhang() > 0; });
        case kHeel: return flag[kHeel] = run.Condition([&] { return r.Heel() > 0; });
        case kPurlinsItem: return flag[kPurlinsItem] = run.Condition([&] { return s.Checked(Mark::mnuGambrelPurlins); });
        case kRaisedItem:
            return flag[kRaisedItem] = run.Condition([&] { return s.Checked(Mark::mnuGambrelWallSupportRaised); });
        case kPlumbItem: return flag[kPlumbItem] = run.Condition([&] { return s.Checked(Mark::mnuSettingsPlumbCut); });
        case kPurlinsFlag: return flag[kPurlinsFlag] = run.Condition([&] { return r.Purlins(); });
        case kRezudeTab: return flag[kRezudeTab] = run.Condition([&] { return s.m_CurrentTab > 0; });
        case kFlags: return square = run.Condition([&] { return s.Checked(Mark::mnuSettingsSquareCut); });
        case kFlags + 1: return level = run.Condition([&] { return s.Checked(Mark::mnuSettingsLevelCut); });
        default: return false;
        }
    }
};

} // namespace

std::span<const dimension_rows::Row> gambrel_dimensions::Rows(int32_t type)
{
    if (type == RezudeKind::GambrelBottom)
        return kBottomRows;
    if (type == RezudeKind::GambrelTop)
        return kTopRows;
    return {};
}

void GambrelDimensions(document::DocumentState& s, document::StepRunner& run, const drawing::DimensionContext& dims,
                       const CRezude& r, const GambrelDimensionRules& rules)
{
    auto P = [&](int n) -> document::PointXY& { return s.m_Points.at(static_cast<std::size_t>(n)); };
    auto canvas = [&]() -> drawing::CMetaFile& { return Need(s.m_MetaFile); };

    int32_t type = 0;
    if (!run([&] { type = r.RezudeType(); }))
        return;
    Flags flags;
    auto test = [&](int f) { return flags.Test(f, s, run, r); };
    const std::array<bool, kFlags>& flag = flags.flag;
    const bool& square = flags.square;
    const bool& level = flags.level;

    auto entry = [&](int16_t rule) -> int16_t {
        switch (rule) {
        case kWallFoot: return P(4).Y > P(5).Y ? 5 : 6;
        case kTailEnd: return square || level ? 2 : 3;
        case kRunStart: return flag[kPurlinsItem] ? 0 : 8;
        default: return rule;
        }
    };

    // The run's line, 3 x B, or 6 x B when its text is not narrower than the span from the
    // seat's outer end to the upper-end cut (in the dimension font, which every dimension
    // leaves selected). The sheet measures the text the run prints; the screen the text of
    // the drawing-unit difference P0.X - P5.X.
    auto runLine = [&]() -> float {
        double width = 0;
        if (rules.runTextAsPrinted) {
            const TextSpan text = HorizontalDimensionText(s, entry(kRunStart), entry(kWallFoot)).span;
            width = text.right - text.left;
        } else {
            width = canvas().TextWidth(s.MzrConverter1.Inch2Mezur(S(double(P(0).X) - P(5).X)));
        }
        return width < S(double(P(8).X) - P(5).X) ? 3 : 6;
    };

    // Every flag is tested first, the square and level cut after the rows' own.
    const dimension_rows::Walk walk{.rows = Rows(type),
                                    .eagerFlags = kFlags + 2,
                                    .test = test,
                                    .ruled = RuledOf(rules)};
    auto set = [&](const Row& row) { run([&] { dimension_rows::StoreSetPoint(s, row); }); };
    dimension_rows::ForEachRow(walk, set, [&](const Row& row, int) {
        int16_t p1 = 0, p2 = 0;
        float below = 0;
        const float sign = row.below == kBeReversed ? -1 : 1;
        const bool sized = run([&] {
            p1 = entry(row.point1);
            p2 = entry(row.point2);
            const double B = s.m_DimBelow, O = s.m_DimOffset, sf = s.scalefactor;
            const double seat = double(r.Seat()) * sf;
            switch (row.below) {
            case kBe:
            case kBeReversed: below = S(row.n * B); break;
            case kFascia: {
                // The plumb cut's note is written left of the tail end, under it; where the
                // fascia height's text would stand on it, the dimension moves out past the note.
                below = S(row.n * B);
                const std::string note = AngleNoteText(S(double(r.degrees()) + 90));
                const double w = canvas().TextWidth(note), t = s.m_DimTextSize;
                const double x = double(P(2).X) - O, y = double(P(2).Y) - O / 2;
                const TextBox text = LevelTextOfVerticalDimension(s, p1, p2, below);
                if (text.Overlaps({x - w, x, y - t, y}))
                    below = S((text.right - text.left) / 2 + w + O);
                break;
            }
            case kTail: {
                // On the run's line, unless the overhang's text would run into the run's.
                const double n = OverhangLine(s, p1, p2, entry(kRunStart), entry(kWallFoot), runLine());
                below = square ? S(n * B + S(double(std::min(P(2).Y, P(6).Y)) - P(3).Y)) : S(n * B);
                break;
            }
            case kRun: below = S(runLine() * B + S(double(P(6).Y) - P(3).Y)); break;
            case kHeelOnPurlin: below = S(double(P(8).X) - P(5).X - seat + O); break;
            case kHeelOnWall: below = S(double(P(0).X) - P(5).X - seat + 2 * O); break;
            case kUpperEnd: below = S(double(P(8).X) - P(0).X + row.n * B); break;
            case kRaisedDrop: below = S(double(P(0).X) - P(3).X - seat); break;
            case kPlumbCut: below = S(double(r.PlumbCut()) * sf); break;
            default: break;
            }
            below = S(sign * below);
        });
        if (!sized)
            return;
        // A heel over a seat that runs past the rezude's run: why, in its place.
        const std::string_view name = row.name;
        const std::optional<std::string> why =
            name == "D11" || name == "D12" || name == "D26" ? CutWhyOfMember(s, r, true) : std::nullopt;
        run([&] {
            drawing::Dimension2(dims, row.direction, p1, p2, S(sign * s.m_DimOffset), S(sign * s.m_DimAbove), below,
                                s.m_DimTextSize, row.flipArrows, row.flipText, row.flipSide, why);
        });
    });
}

} // namespace figures
