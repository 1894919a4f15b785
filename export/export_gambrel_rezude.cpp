#include "export/export_gambrel_rezude.h"

#include <string>
#include <vector>

#include "common/error.h"
#include "common/numbers.h"
#include "document/document_state.h"
#include "document/panel_fields.h"
#include "dxfwriter/cdxf.h"
#include "engine/rezude.h"
#include "export/export_run.h"
#include "export/member_elevation.h"
#include "export/value_texts.h"
#include "figures/rezude_notes.h"

namespace exporting {

namespace {

using document::Mark;

constexpr int32_t kBottom = 19;
constexpr int32_t kTop = 20;

float S(double v)
{
    return common::ToSingle(v);
}

// ---- outline --------------------------------------------------------------------------------

// clang-format off
constexpr Segment kTopOutline[] = {
    {0, 1}, // top edge
    {1, 2}, // lower-end cut: joint cut, seat or square cut
    {2, 3}, // the raised wall's seat (a point otherwise)
    {3, 4}, // lower edge
    {4, 0}, // ridge plumb cut
};
// The purlin in section at the slope break, with stubs of the bottom rezude.
constexpr Segment kTopPurlin[] = {
    {1, 8}, {8, 15}, {9, 17}, {17, 8}, {1, 9}, {8, 13}, {15, 16},
};
// The wall and its plate under the top rezude, from its base B (P2 raised, P1 flush): the line
// down the lower slope and the wall's outer face; then its inner face down to P8's level; then
// the plate's diagonals and underside.
constexpr Segment kRaisedWallOuter[] = {{2, 15}, {2, 8}};
constexpr Segment kRaisedWallPlate[] = {{9, 13}, {2, 17}, {17, 13}};
constexpr Segment kWallOuter[] = {{1, 15}, {1, 8}};
constexpr Segment kWallPlate[] = {{9, 13}, {1, 17}, {17, 13}};
// The ridge board right of the ridge plumb cut, with its diagonals.
constexpr Segment kRidgeBoard[] = {
    {0, 5}, {6, 5}, {6, 7}, {7, 5}, {6, 0},
};

constexpr Segment kBottomOutline[] = {
    {0, 1}, {1, 2}, // top edge, break to the wall line and over the overhang
    {2, 3},         // tail cut
    {3, 4},         // level cut under a plumb tail (a point otherwise)
    {4, 6},         // lower edge under the overhang
    {6, 5},         // heel cut
    {5, 7},         // seat
    {7, 8},         // lower edge
    {8, 0},         // top cut
    {1, 5, true},   // heel line
};
constexpr Segment kBottomPurlin[] = {
    {0, 9}, {9, 17}, {17, 13}, {13, 9}, {17, 0},
};
// clang-format on

void Outline(ExportRun& e, const CRezude& r, int32_t type)
{
    const document::DocumentState& s = e.state;
    if (type == kBottom) {
        WriteSegments(e, kBottomOutline);
        if (Test(e, [&] { return r.Purlins(); }) == true)
            WriteSegments(e, kBottomPurlin);
        return;
    }
    if (type != kTop)
        return;
    WriteSegments(e, kTopOutline);
    // The support the view drew: the purlin when the rezude has purlins, else the wall of the
    // first wall item checked. (The purlins item alone would join entries the view did not
    // set; the support items set the rezude's Purlins to match it.)
    const std::optional<bool> purlins = Test(e, [&] { return r.Purlins(); });
    if (purlins == true) {
        WriteSegments(e, kTopPurlin);
    } else if (purlins == false) {
        std::span<const Segment> outer, plate;
        if (Test(e, [&] { return s.Checked(Mark::mnuGambrelWallSupportRaised); }) == true) {
            outer = kRaisedWallOuter;
            plate = kRaisedWallPlate;
        } else if (Test(e, [&] { return s.Checked(Mark::mnuGambrelWallSupport); }) == true) {
            outer = kWallOuter;
            plate = kWallPlate;
        }
        if (!outer.empty()) {
            WriteSegments(e, outer);
            e.run([&] {
                const RealPoint p9 = e.P(9);
                e.dxf.DXFLine(p9.x, p9.y, p9.x, e.P(8).y);
            });
            WriteSegments(e, plate);
        }
    }
    if (Test(e, [&] { return r.RidgeThickness() > 0; }) == true)
        WriteSegments(e, kRidgeBoard);
}

// ---- dimensions ---------------------------------------------------------------------------

enum class Cond : int8_t { Any, Yes, No };

// The flags the screen's dimensions test, each read once.
enum Flag : int8_t {
    kOverhang,    // Overhang > 0
    kHeel,        // Heel > 0
    kPurlinsItem, // "Purlins" checked
    kRaisedItem,  // the raised wall support checked
    kPlumbItem,   // the plumb fascia cut checked
    kPurlinsFlag, // the rezude's Purlins
    kRezudeTab,   // m_CurrentTab > 0
    kFlags,
};

// Entries a row names by rule (any other value is the entry itself).
constexpr int16_t kWallFoot = -1; // 5 when P4.Y > P5.Y (the tail cut ends above the seat), else 6
constexpr int16_t kTailEnd = -2;  // 2 with the square or level cut, else 3 (the plumb cut's foot)
constexpr int16_t kRunStart = -3; // 0 with "Purlins" checked, else 8
constexpr int16_t kAboveTail = 14; // (P2.X, P0.Y)

// Where a row's text stands.
enum class Text : int8_t {
    OnLine,     // on the dimension line
    Beside,     // where the block writes it
    BesideSeat, // where the block writes it when the row measures to the seat's corner P5
};

struct DimRow {
    int32_t type;
    Cond when[kFlags];
    int32_t direction;
    int16_t point1, point2; // as the screen measured them
    Text text;
};

constexpr Cond A = Cond::Any, Y = Cond::Yes, N = Cond::No;

// The screen's dimensions in its order and under its conditions.
// clang-format off
constexpr DimRow kDimensions[] = {
    // type  O  He Pu Ra Pl PF Tab   dir          p1         p2          text
    // Bottom rezude: the top edge from the wall line and from the tail end.
    {kBottom, {Y, A, A, A, A, A, A}, kAligned,    1,         0,          Text::OnLine},
    {kBottom, {Y, A, A, A, A, A, A}, kAligned,    2,         0,          Text::OnLine},
    {kBottom, {N, A, A, A, A, A, A}, kAligned,    2,         0,          Text::OnLine},
    // The plumb fascia cut's height, the overhang run.
    {kBottom, {Y, A, A, A, Y, A, A}, kVertical,   3,         2,          Text::Beside},
    {kBottom, {Y, A, A, A, A, A, A}, kHorizontal, kWallFoot, kTailEnd,   Text::BesideSeat},
    // The heel, the upper end above the seat, the run, the overall rise.
    {kBottom, {A, Y, A, A, A, A, A}, kVertical,   1,         7,          Text::OnLine},
    {kBottom, {A, A, A, A, A, A, A}, kVertical,   0,         7,          Text::OnLine},
    {kBottom, {A, A, A, A, A, A, A}, kHorizontal, kRunStart, kWallFoot,  Text::OnLine},
    {kBottom, {A, A, A, A, A, A, Y}, kVertical,   2,         kAboveTail, Text::OnLine},
    // Top rezude: the top edge, the raised wall's square cut and seat height, the rise, the
    // run, the raised rezude's whole rise.
    {kTop,    {A, A, A, A, A, A, A}, kAligned,    1,         0,          Text::OnLine},
    {kTop,    {A, A, A, Y, A, A, A}, kAligned,    2,         1,          Text::OnLine},
    {kTop,    {A, A, A, Y, A, A, A}, kVertical,   1,         3,          Text::OnLine},
    {kTop,    {A, A, Y, A, A, A, A}, kVertical,   5,         1,          Text::OnLine},
    {kTop,    {A, A, N, A, A, A, A}, kVertical,   5,         3,          Text::OnLine},
    {kTop,    {A, A, A, A, A, Y, A}, kHorizontal, 4,         1,          Text::OnLine},
    {kTop,    {A, A, A, A, A, N, A}, kHorizontal, 4,         8,          Text::OnLine},
    {kTop,    {A, A, A, Y, A, A, A}, kVertical,   1,         0,          Text::OnLine},
};
// clang-format on

void Dimensions(ExportRun& e, const CRezude& r, int32_t type)
{
    const document::DocumentState& s = e.state;
    std::optional<bool> flag[kFlags];
    flag[kOverhang] = Test(e, [&] { return r.Overhang() > 0; });
    flag[kHeel] = Test(e, [&] { return r.Heel() > 0; });
    flag[kPurlinsItem] = Test(e, [&] { return s.Checked(Mark::mnuGambrelPurlins); });
    flag[kRaisedItem] = Test(e, [&] { return s.Checked(Mark::mnuGambrelWallSupportRaised); });
    flag[kPlumbItem] = Test(e, [&] { return s.Checked(Mark::mnuSettingsPlumbCut); });
    flag[kPurlinsFlag] = Test(e, [&] { return r.Purlins(); });
    flag[kRezudeTab] = Test(e, [&] { return s.m_CurrentTab > 0; });
    const bool squareOrLevel = Test(e, [&] {
                                   return s.Checked(Mark::mnuSettingsSquareCut) || s.Checked(Mark::mnuSettingsLevelCut);
                               }) == true;

    auto entry = [&](int16_t rule) -> int16_t {
        switch (rule) {
        case kWallFoot: return s.m_Points.at(4).Y > s.m_Points.at(5).Y ? 5 : 6;
        case kTailEnd: return squareOrLevel ? 2 : 3;
        case kRunStart:
            if (!flag[kPurlinsItem])
                throw common::AppError(common::ErrInvalidCall);
            return *flag[kPurlinsItem] ? 0 : 8;
        default: return rule;
        }
    };
    auto point = [&](int16_t n) {
        if (n == kAboveTail)
            return RealPoint{e.P(2).x, e.P(0).y};
        return e.P(n);
    };

    for (const DimRow& row : kDimensions) {
        if (row.type != type)
            continue;
        bool holds = true;
        for (int f = 0; f < kFlags; ++f)
            if (row.when[f] != Cond::Any && flag[f] != (row.when[f] == Cond::Yes))
                holds = false;
        if (!holds)
            continue;
        RealPoint a, b;
        bool beside = row.text == Text::Beside;
        if (!e.run([&] {
                const int16_t p1 = entry(row.point1);
                a = point(p1);
                b = point(entry(row.point2));
                beside = beside || (row.text == Text::BesideSeat && p1 == 5);
            }))
            continue;
        WriteDimensionAt(e, row.direction, a, b, beside);
    }
}

// ---- notes, title, legend -------------------------------------------------------------------

// The cut-angle notes; m_AngleText1 and, for the top rezude on purlins, m_AngleText2 keep
// their texts.
void AngleNotes(ExportRun& e, const CRezude& r, int32_t type)
{
    document::DocumentState& s = e.state;
    const std::optional<bool> purlinsItem = Test(e, [&] { return s.Checked(Mark::mnuGambrelPurlins); });
    e.run([&] { s.m_AngleText1 = figures::AngleNoteText(r.TopAngle()); });
    if (purlinsItem)
        e.run([&] {
            const std::string note = WithoutLastCharacter(s.m_AngleText1);
            // Beside the bottom rezude's purlin, else right of the top edge's upper end.
            const float x = *purlinsItem && type == kBottom ? e.P(9).x : e.P(0).x;
            const double offset = e.dxf.Offset;
            e.dxf.DXFText(note, S(x + offset), S(e.P(0).y + offset / 2));
        });

    if (Test(e, [&] { return r.Purlins() && type == kTop; }) != true)
        return;
    e.run([&] { s.m_AngleText2 = figures::AngleNoteText(r.BottomAngle()); });
    const LeftJustifiedAfter left(e.dxf);
    e.run([&] { e.dxf.Justify = "R"; });
    e.run([&] {
        const std::string note = WithoutLastCharacter(s.m_AngleText2);
        const double t = e.T();
        e.dxf.DXFText(note, S(e.P(2).x - CharacterCount(s.m_AngleText2) * t), S(e.P(1).y - 1.5 * t));
    });
}

const char* TitleOf(int32_t type)
{
    switch (type) {
    case kTop: return "Gambrel Top Rezude";
    case kBottom: return "Gambrel Bottom Rezude";
    default: return nullptr;
    }
}

void Legend(ExportRun& e, int32_t type)
{
    if (type != kTop && type != kBottom)
        return;
    document::DocumentState& s = e.state;
    document::PanelFields& panel = e.doc.panel;
    const std::optional<LegendOrigin> origin = LegendOf(e);
    if (!origin)
        return;
    auto rezude = [&](const std::unique_ptr<CRezude>& r) -> const CRezude& {
        if (!r)
            throw common::AppError(91);
        return *r;
    };
    auto field = [](document::LengthField& f) -> LegendText { return [&f] { return f.Text(); }; };
    auto text = [](const char* label, LegendText value) -> LegendText {
        return [label, value] { return label + value(); };
    };
    auto lumber = [](document::PairField& f) -> LegendText { return [&f] { return LumberText(f); }; };

    const std::optional<bool> regular = Test(e, [&] { return s.Checked(Mark::mnuGambrelRegular); });
    const std::optional<bool> purlins = Test(e, [&] { return s.Checked(Mark::mnuGambrelPurlins); });
    const std::optional<bool> raised = Test(e, [&] { return s.Checked(Mark::mnuGambrelWallSupportRaised); });
    const std::optional<bool> custom = Test(e, [&] { return s.Checked(Mark::mnuGambrelCustom); });

    // The slopes of both rezudes: in the regular geometry the fixed 22.5 and 67.5 degrees.
    LegendText upper, lower;
    if (regular == true) {
        const bool imperial = s.SlopeDenominator == 12;
        const std::string deg = kDegreeSign;
        upper = [imperial, deg] { return imperial ? "4.970563/12 (5/12)(22.5" + deg + ")" : "414/1000 (22.5" + deg + ")"; };
        lower = [imperial, deg] {
            return imperial ? "28.970563/12 (29/12)(67.5" + deg + ")" : "2414/1000 (67.5" + deg + ")";
        };
    } else if (regular == false) {
        upper = [&] { return SlopeText(rezude(s.Rezude2).Pitch(), rezude(s.Rezude2).degrees()); };
        lower = [&] { return SlopeText(rezude(s.Rezude1).Pitch(), rezude(s.Rezude1).degrees()); };
    }
    std::vector<LegendLine> lines = {
        {0, text("Upper Slope = ", upper), bool(upper)},
        {1.5f, text("Lower Slope = ", lower), bool(lower)},
        {3, text("Upper Span = ", field(panel.FtSpan(2)))},
        {4.5f, text("Lower Span = ", field(panel.FtSpan(0)))},
        {6, text("Overhang = ", field(panel.FtOverhang(0)))},
    };
    const LegendText topCut = text("Top Cut Angle = ", [&] { return s.m_AngleText1; });
    const char* ridge = purlins == true ? "Ridge/Purlins = " : "Ridge = ";
    if (type == kTop) {
        lines.insert(lines.end(), {
            {9, topCut},
            {10.5f, text("Bottom Cut Angle = ", [&] { return s.m_AngleText2; }), purlins == true},
            {10.5f, text("Upper Fascia Height = ", [&] { return panel.FTUpperFascia().Text(); }),
             purlins == false && custom == true && raised == true},
            {12, text("Rezudes = ", lumber(panel.LWRezude(0)))},
            {13.5f, text(ridge, lumber(panel.LWRidge())), purlins.has_value()},
            {15, text("Fascia = ", lumber(panel.LWFascia(0)))},
        });
    } else {
        // The rows under the upper fascia height move down by one when it is written.
        const float down = raised == true ? 1.5f : 0.0f;
        lines.insert(lines.end(), {
            {9, text("Upper Height = ", field(panel.FtRidge(0)))},
            {10.5f, text("Lower Height = ", field(panel.FtRidge(1)))},
            {12, text("Heel = ", field(panel.FtHeel(0)))},
            {13.5f, text("Seat = ", field(panel.FtSeat(0)))},
            {15, topCut},
            {16.5f, text("Upper Fascia Height = ", [&] { return panel.FTUpperFascia().Text(); }), raised == true},
            {16.5f + down, text("Rezudes = ", lumber(panel.LWRezude(0)))},
            {18 + down, text(ridge, lumber(panel.LWRidge())), purlins.has_value()},
            {19.5f + down, text("Fascia = ", lumber(panel.LWFascia(0)))},
        });
    }
    WriteLegend(e, *origin, lines);
}

} // namespace

void ExportGambrelRezude(document::Document& doc, dxfwriter::CDxf& dxf, CRezude& Rezude)
{
    ExportRun e(doc, dxf, "ExportGambrelRezude");
    if (!e.HasCanvas())
        return;
    document::DocumentState& s = e.state;
    int32_t type = 0;
    e.run([&] { type = Rezude.RezudeType(); });
    Outline(e, Rezude, type);
    Dimensions(e, Rezude, type);
    e.run([&] {
        const std::string note = s.Checked(Mark::mnuSettingsRiseOverRun) ? Rezude.Pitch() : AngleText(Rezude.degrees());
        e.dxf.DXFText(note, e.P(2).x, e.MaxY());
    });
    AngleNotes(e, Rezude, type);
    TitleUnderDrawing(e, [&] { return TitleOf(type); });
    Legend(e, type);
}

} // namespace exporting
