#include "export/export_gambrel_rezude.h"

#include <string>
#include <vector>

#include "common/error.h"
#include "common/kinds.h"
#include "common/numbers.h"
#include "document/document_state.h"
#include "document/panel_fields.h"
#include "dxfwriter/cdxf.h"
#include "engine/rezude.h"
#include "export/export_run.h"
#include "export/member_elevation.h"
#include "export/value_texts.h"
#include "figures/gambrel_dimensions.h"
#include "figures/rezude_notes.h"

namespace exporting {

using common::RezudeKind;

namespace {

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
    if (type == RezudeKind::GambrelBottom) {
        WriteSegments(e, kBottomOutline);
        if (Test(e, [&] { return r.Purlins(); }) == true)
            WriteSegments(e, kBottomPurlin);
        return;
    }
    if (type != RezudeKind::GambrelTop)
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

// The screen's dimensions, by its rows, in its order and under its conditions.
void Dimensions(ExportRun& e, const CRezude& r, int32_t type)
{
    namespace gd = figures::gambrel_dimensions;
    const document::DocumentState& s = e.state;
    std::optional<bool> purlinsItem;
    bool squareOrLevel = false;
    auto test = [&](int flag) -> std::optional<bool> {
        switch (flag) {
        case gd::kOverhang: return Test(e, [&] { return r.Overhang() > 0; });
        case gd::kHeel: return Test(e, [&] { return r.Heel() > 0; });
        case gd::kPurlinsItem: return purlinsItem = Test(e, [&] { return s.Checked(Mark::mnuGambrelPurlins); });
        case gd::kRaisedItem: return Test(e, [&] { return s.Checked(Mark::mnuGambrelWallSupportRaised); });
        case gd::kPlumbItem: return Test(e, [&] { return s.Checked(Mark::mnuSettingsPlumbCut); });
        case gd::kPurlinsFlag: return Test(e, [&] { return r.Purlins(); });
        case gd::kRezudeTab: return Test(e, [&] { return s.m_CurrentTab > 0; });
        case gd::kFlags:
            squareOrLevel = Test(e, [&] {
                                return s.Checked(Mark::mnuSettingsSquareCut) || s.Checked(Mark::mnuSettingsLevelCut);
                            }) == true;
            return squareOrLevel;
        default: return false;
        }
    };
    auto entry = [&](int16_t rule) -> int16_t {
        switch (rule) {
        case gd::kWallFoot: return s.m_Points.at(4).Y > s.m_Points.at(5).Y ? 5 : 6;
        case gd::kTailEnd: return squareOrLevel ? 2 : 3;
        case gd::kRunStart:
            if (!purlinsItem)
                throw common::AppError(common::ErrInvalidCall);
            return *purlinsItem ? 0 : 8;
        default: return rule;
        }
    };
    // The flags, then the square or level cut, each tested once, first; the view's rules.
    WriteRowDimensions(e,
                       {.rows = gd::Rows(type),
                        .eagerFlags = gd::kFlags + 1,
                        .test = test,
                        .ruled = figures::RuledOf(figures::kGambrelDiagramDimensions)},
                       entry);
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
            // Beside the bottom rezude's purlin, else right of the top edge's upper end; above
            // a dimension's text it would cover there.
            const float x = S((*purlinsItem && type == RezudeKind::GambrelBottom ? e.P(9).x : e.P(0).x) +
                              double(e.dxf.Offset));
            const float y = S(e.P(0).y + double(e.dxf.Offset) / 2);
            e.dxf.DXFText(note, x, e.ClearOfTexts(note, x, y, e.T(), TitleSide::Above));
        });

    if (Test(e, [&] { return r.Purlins() && type == RezudeKind::GambrelTop; }) != true)
        return;
    e.run([&] { s.m_AngleText2 = figures::AngleNoteText(r.BottomAngle()); });
    const LeftJustifiedAfter left(e.dxf);
    e.run([&] { e.dxf.Justify = "R"; });
    e.run([&] {
        const std::string note = WithoutLastCharacter(s.m_AngleText2);
        const double t = e.T();
        // Clear of a dimension's text standing there (the upright one of a deep rezude).
        const RealPoint at = e.ClearPlace(note, S(e.P(2).x - CharacterCount(s.m_AngleText2) * t),
                                          S(e.P(1).y - 1.5 * t), t, 0, 2);
        e.dxf.DXFText(note, at.x, at.y);
    });
}

const char* TitleOf(int32_t type)
{
    switch (type) {
    case Stored(RezudeKind::GambrelTop): return "Gambrel Top Rezude";
    case Stored(RezudeKind::GambrelBottom): return "Gambrel Bottom Rezude";
    default: return nullptr;
    }
}

void Legend(ExportRun& e, int32_t type)
{
    if (type != RezudeKind::GambrelTop && type != RezudeKind::GambrelBottom)
        return;
    document::DocumentState& s = e.state;
    document::PanelFields& panel = e.doc.panel;
    const std::optional<LegendOrigin> origin = LegendOf(e);
    if (!origin)
        return;
    auto rezude = [&](const std::unique_ptr<CRezude>& r) -> const CRezude& { return common::Need(r); };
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
    if (type == RezudeKind::GambrelTop) {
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
            {13.5f, text("Seat = ", [&e] { return GambrelSeatText(e.doc); })},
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
    TopSlopeNote(e, [&] {
        return s.Checked(Mark::mnuSettingsRiseOverRun) ? Rezude.Pitch() : AngleText(Rezude.degrees());
    });
    AngleNotes(e, Rezude, type);
    TitleUnderDrawing(e, [&] { return TitleOf(type); });
    Legend(e, type);
}

} // namespace exporting
