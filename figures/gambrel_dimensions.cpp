#include "figures/gambrel_dimensions.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/numbers.h"
#include "document/document_state.h"
#include "drawing/cmetafile.h"
#include "drawing/dimension.h"
#include "engine/rezude.h"
#include "figures/dimension_layout.h"
#include "figures/drawing_steps.h"
#include "figures/rezude_notes.h"

namespace figures {

namespace {

float S(double v) { return common::ToSingle(v); }

// A condition of a row: it must hold (Yes), must not (No), or is not looked at (Any).
// Ruled: Yes unless the rules draw the row always (the top rezude's rise).
enum class Cond : int8_t { Any, Yes, No, Ruled };

// The flags a row tests, each read once per drawing.
enum Flag : int8_t {
    kOverhang,     // Overhang > 0
    kHeel,         // Heel > 0
    kPurlinsItem,  // "Purlins" checked
    kRaisedItem,   // "Wall Supported (Raised)" checked
    kPlumbItem,    // "&Plumb Cut Fascia" checked
    kPurlinsFlag,  // the rezude's Purlins
    kRezudeTab,    // m_CurrentTab > 0
    kFlags,
};

// Entries a row names by rule (any other value is the entry itself).
constexpr int16_t kWallFoot = -1; // 5 when P4.Y > P5.Y (the tail cut ends above the seat), else 6
constexpr int16_t kTailEnd = -2;  // 2 with the square or level cut, else 3 (the plumb cut's foot)
constexpr int16_t kRunStart = -3; // 0 with "Purlins" checked, else 8

// DimBelow of a row. B is m_DimBelow, O m_DimOffset, sf scalefactor.
enum class Below : int8_t {
    Be,         // n x B
    Fascia,     // n x B, or further out when its level text would meet the tail note
    Tail,       // square cut: n x B + (the lower of P2.Y, P6.Y) - P3.Y; else n x B; n 3, or
                // below the run's line when the overhang's text would run into the run's
    Run,        // k x B + P6.Y - P3.Y; k 3 when the run's text fits between P5 and P8, else 6
    HeelOnPurlin, // P8.X - P5.X - Seat x sf + O
    Heel,       // P0.X - P5.X - Seat x sf + 2 O
    UpperEnd,   // P8.X - P0.X + n x B
    RaisedDrop, // P0.X - P3.X - Seat x sf
    PlumbCut,   // PlumbCut x sf
};

struct DimRow {
    const char* name;
    int32_t type;  // 19 bottom, 20 top
    Cond when[kFlags];
    bool setP14;   // P14 := (P2.X, P0.Y) first, whether or not the row draws
    int32_t direction;
    int16_t point1, point2;
    Below below;
    float n;
    float sign;    // -1: offset, above and below passed negative
    int16_t flipArrows;
    int32_t flipText;
    int16_t flipSide;
};

constexpr Cond A = Cond::Any, Y = Cond::Yes, N = Cond::No, R = Cond::Ruled;

// In drawing order: the DXF export takes one block per record in this order.
// clang-format off
constexpr DimRow kDimensions[] = {
    // name    type  O  He Pu Ra Pl PF Tab  P14    dir p1         p2         below              n    sign arrows text side
    // Bottom rezude. Top-edge lengths.
    {"D1",      19, {Y, A, A, A, A, A, A}, false, 1, 1,         0,         Below::Be,         1,   1, 0, 0, 0},
    {"D2",      19, {Y, A, A, A, A, A, A}, false, 1, 2,         0,         Below::Be,         4,   1, 0, 0, 0},
    {"D3",      19, {N, A, A, A, A, A, A}, false, 1, 2,         0,         Below::Be,         1,   1, 0, 0, 0},
    // The plumb fascia cut's height, then the overhang run.
    {"D4",      19, {Y, A, A, A, Y, A, A}, false, 3, 3,         2,         Below::Fascia,     5,   1, 1, 3, 0},
    {"D5-D10",  19, {Y, A, A, A, A, A, A}, false, 2, kWallFoot, kTailEnd,  Below::Tail,       3,   1, 0, 1, 1},
    // The heel, the upper end above the seat.
    {"D11",     19, {A, Y, Y, A, A, A, A}, false, 3, 1,         7,         Below::HeelOnPurlin, 0, 1, 1, 2, 0},
    {"D12",     19, {A, Y, N, A, A, A, A}, false, 3, 1,         7,         Below::Heel,       0,   1, 1, 2, 0},
    {"D13",     19, {A, A, Y, A, A, A, A}, false, 3, 0,         7,         Below::UpperEnd,   5,   1, 0, 1, 0},
    {"D14",     19, {A, A, N, A, A, A, A}, false, 3, 0,         7,         Below::Be,         5,   1, 0, 1, 0},
    // The run from the wall line to the upper end, then the overall rise.
    {"D15-D22", 19, {A, A, A, A, A, A, A}, false, 2, kRunStart, kWallFoot, Below::Run,        0,   1, 0, 1, 1},
    {"D23",     19, {A, A, A, A, A, A, Y}, true,  3, 2,         14,        Below::Be,         5,   1, 0, 0, 1},
    // Top rezude.
    {"D24",     20, {A, A, A, A, A, A, A}, false, 1, 1,         0,         Below::Be,         2,   1, 0, 0, 0},
    {"D25",     20, {A, A, A, Y, A, A, A}, false, 1, 2,         1,         Below::Be,         4,  -1, 1, 4, 0},
    {"D26",     20, {A, A, A, Y, A, A, A}, false, 3, 1,         3,         Below::RaisedDrop, 0,   1, 1, 2, 0},
    {"D27",     20, {A, A, Y, A, A, A, A}, false, 3, 5,         1,         Below::Be,         5,   1, 0, 1, 0},
    {"D28",     20, {A, A, N, A, A, A, A}, false, 3, 5,         3,         Below::Be,         5,   1, 0, 1, 0},
    {"D29",     20, {A, A, A, A, A, Y, A}, false, 2, 4,         1,         Below::PlumbCut,   0,   1, 0, 1, 0},
    {"D30",     20, {A, A, A, A, A, N, A}, false, 2, 4,         8,         Below::Be,         1.5, 1, 0, 1, 0},
    {"D31",     20, {A, A, A, R, A, A, A}, false, 3, 1,         0,         Below::Be,         2,   1, 0, 0, 1},
};
// clang-format on

bool Meets(Cond need, bool value, const GambrelDimensionRules& rules)
{
    if (need == Cond::Ruled)
        need = rules.topRiseAlways ? Cond::Any : Cond::Yes;
    return need == Cond::Any || (need == Cond::Yes) == value;
}

} // namespace

void GambrelDimensions(document::DocumentState& s, document::StepRunner& run, const drawing::DimensionContext& dims,
                       const CRezude& r, const GambrelDimensionRules& rules)
{
    using document::Mark;
    auto P = [&](int n) -> document::PointXY& { return s.m_Points.at(static_cast<std::size_t>(n)); };
    auto canvas = [&]() -> drawing::CMetaFile& { return Need(s.m_MetaFile); };

    int32_t type = 0;
    if (!run([&] { type = r.RezudeType(); }))
        return;
    bool flag[kFlags] = {};
    flag[kOverhang] = run.Condition([&] { return r.Overhang() > 0; });
    flag[kHeel] = run.Condition([&] { return r.Heel() > 0; });
    flag[kPurlinsItem] = run.Condition([&] { return s.Checked(Mark::mnuGambrelPurlins); });
    flag[kRaisedItem] = run.Condition([&] { return s.Checked(Mark::mnuGambrelWallSupportRaised); });
    flag[kPlumbItem] = run.Condition([&] { return s.Checked(Mark::mnuSettingsPlumbCut); });
    flag[kPurlinsFlag] = run.Condition([&] { return r.Purlins(); });
    flag[kRezudeTab] = run.Condition([&] { return s.m_CurrentTab > 0; });
    const bool square = run.Condition([&] { return s.Checked(Mark::mnuSettingsSquareCut); });
    const bool level = run.Condition([&] { return s.Checked(Mark::mnuSettingsLevelCut); });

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

    for (const DimRow& row : kDimensions) {
        if (row.type != type)
            continue;
        if (row.setP14)
            run([&] { P(14) = {P(2).X, P(0).Y}; });
        bool holds = true;
        for (int f = 0; f < kFlags; ++f)
            if (!Meets(row.when[f], flag[f], rules))
                holds = false;
        if (!holds)
            continue;
        int16_t p1 = 0, p2 = 0;
        float below = 0;
        const bool sized = run([&] {
            p1 = entry(row.point1);
            p2 = entry(row.point2);
            const double B = s.m_DimBelow, O = s.m_DimOffset, sf = s.scalefactor;
            const double seat = double(r.Seat()) * sf;
            switch (row.below) {
            case Below::Be: below = S(row.n * B); break;
            case Below::Fascia: {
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
            case Below::Tail: {
                // On the run's line, unless the overhang's text would run into the run's.
                const double n = OverhangLine(s, p1, p2, entry(kRunStart), entry(kWallFoot), runLine());
                below = square ? S(n * B + S(double(std::min(P(2).Y, P(6).Y)) - P(3).Y)) : S(n * B);
                break;
            }
            case Below::Run: below = S(runLine() * B + S(double(P(6).Y) - P(3).Y)); break;
            case Below::HeelOnPurlin: below = S(double(P(8).X) - P(5).X - seat + O); break;
            case Below::Heel: below = S(double(P(0).X) - P(5).X - seat + 2 * O); break;
            case Below::UpperEnd: below = S(double(P(8).X) - P(0).X + row.n * B); break;
            case Below::RaisedDrop: below = S(double(P(0).X) - P(3).X - seat); break;
            case Below::PlumbCut: below = S(double(r.PlumbCut()) * sf); break;
            }
            below = S(row.sign * below);
        });
        if (!sized)
            continue;
        run([&] {
            drawing::Dimension2(dims, row.direction, p1, p2, S(row.sign * s.m_DimOffset), S(row.sign * s.m_DimAbove),
                                below, s.m_DimTextSize, row.flipArrows, row.flipText, row.flipSide);
        });
    }
}

} // namespace figures
