// The printed blind valley sheet: the Design tab's isometric sketch with its greys (grey also
// on a black page), main roof and dotted gable, "Theoretical Span" and the leaders; the
// member tabs drawn from the values and the entries the screen view left, their dimensions,
// notes and headings; the cut detail below or left by the page ratio; the title by the tab
// VSTab(0) shows and the drawing by m_CurrentTab; the table; the two faults guarded against
// (a print before the window has loaded, a zero main slope, slope or span).
//
// The worked roof: an addition of 240 span at 8/12 on a main roof of 8/12, 2x8 jack rezudes
// (7.25 deep), ridge board and valley plates 1.5 thick and 7.25 deep. Worked by hand from
// the blind valley's formulas (float32 where a value is kept):
//   AdditionRun 120, TheoreticalRise 8 x 120 / 12 = 80, TheoreticalRidge 12 x 80 / 8 = 120,
//   ActualRise 238.5 x 8 / 24 = 79.5, ActualRidge 12 x 79.5 / 8 = 119.25,
//   MainSlopeDistance sqrt(120^2 + 80^2) = 144.222046, PlateSetback sqrt(2.25^2 + 1.5^2)
//   = 2.70416355, PlateRise sqrt(1.5^2 + 1^2) = 1.80277562, PlateRun 12 x 1.80277562 / 8
//   = 2.70416355, PlateOverhang 1 x 120 / 144.222046 = 0.832050323,
//   RidgeTopLength 116.545837, RidgeBottomLength 116.545837 - 10.875 = 105.670837,
//   AdjSpan 120 - 2.70416355 - 0.75 = 116.545837, PlumbCut 7.25 x sqrt(1 + 4/9) = 8.71341515,
//   Seat 13.0701227, AdjHipSpan 117.295837, m_HipRise 144.222046 - 2.25 = 141.972046,
//   HipValPlumbCut 11.3351707, HipValSeat 9.43143272; MainAngle 33.69, ValleyAngle
//   atan(120 / 144.222) = 39.76, its complement 50.24, MainAngleComplement 56.31;
//   Adjusted Span 240 - 2 x 2.70416355 + 2 x 0.832050323 = 236.255768; the jacks' common
//   difference sqrt(80^2 + 120^2) / 120 = 1.20185043 per unit: 19.2296068 at 16, 28.8444102
//   at 24.
#include "sheets/print_blind_valley.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "common/numbers.h"
#include "common/numtext.h"
#include "dxfwriter/dim_points.h"
#include "engine/rezude.h"
#include "sheets/print_dispatch.h"
#include "sheets/sheet_frame.h"
#include "tests/sheets/sheet_fixture.h"
#include "tests/support/shared_values.h"
#include "tests/support/metric_blind_valley.h"
#include "tests/views/recording_reader.h"
#include "views/draw_blind_valley.h"

namespace sheets_test {
namespace {

using recording_reader::Line;
using recording_reader::LinesBetween;
using TextRecord = recording_reader::Text;

using sparvik_test::kDeg;
constexpr double kCos30 = 0.86602540378443865;

// A sketch point at the imperial scale: x along the main roof's eave, y up, z towards the
// viewer, in the isometric projection.
struct XY {
    double x, y;
};
XY Iso(double x, double y, double z)
{
    return {(x + z) * kCos30 * 10, ((x - z) * 0.5 + y) * 10};
}

// A region fill of the recording: the brush's colour and the polygon's corners.
struct Fill {
    uint32_t color = 0;
    std::vector<XY> corners;
};

std::vector<Fill> RecordedFills(const drawing::CMetaFile& meta)
{
    std::vector<Fill> fills;
    uint32_t brush = 0;
    for (const testing_wmf::Record& r : recording_reader::RecordsOf(meta)) {
        if (r.function == drawing::wmf::CREATEBRUSHINDIRECT) {
            brush = r.D(1);
        } else if (r.function == drawing::wmf::POLYGON) {
            Fill f{brush, {}};
            for (int i = 0; i < r.S(0); ++i)
                f.corners.push_back({double(r.S(1 + 2 * i)), double(r.S(2 + 2 * i))});
            fills.push_back(f);
        }
    }
    return fills;
}

const TextRecord* FindText(const std::vector<TextRecord>& texts, const std::string& text)
{
    const auto it = std::find_if(texts.begin(), texts.end(), [&](const TextRecord& t) { return t.text == text; });
    return it == texts.end() ? nullptr : &*it;
}

class BlindValleySheetTest : public SheetFixture {
protected:
    BlindValleySheetTest()
    {
        state.RoofType = 11;
        state.m_linewidth = 2;
        CRezude& r = R();
        r.RezudeType(0);
        r.Span(240);
        r.Slope(8);
        r.Depth(7.25f);
        r.RidgeThickness(1.5f);
        r.RidgeDepth(7.25f);
        r.HipValThickness(1.5f);
        r.HipValDepth(7.25f);
        r.degrees(33.69f);
        r.Calculate();
        MainSlope("8", "33.69");
        panel.LWSlope(0).SetLeftText("8");
        panel.LWSlope(0).SetRightText("12");
        panel.FtSpan(0).SetText("20'");
        SetLumber(panel.LWRezude(0), "2", "8");
        SetLumber(panel.LWHipVal(), "2", "8");
        SetLumber(panel.LWRidge(), "2", "10");
    }

    CRezude& R() { return *state.Rezude1; }
    void MainSlope(const std::string& rise, const std::string& degrees)
    {
        panel.LWSlope(2).SetLeftText(rise);
        panel.LWSlope(2).SetRightText("12");
        panel.cboDegrees(2).SetText(degrees);
    }
    // The tab as the window shows it: the screen view has drawn it before any print.
    void Show(int tab)
    {
        ShowTab(tab);
        views::DrawBlindValley(doc, R());
        prompts.Clear();
    }

    // The sheet's recording alone, after the command's set-up (a black page), closed for
    // reading; colDimPoints then holds the sheet's dimensions alone.
    sheets::BlindValleyRecord Record()
    {
        PreparePage();
        state.colDimPoints.reset();
        sheets::BlindValleyRecord record;
        {
            sheets::SheetPage page(doc, kFrame);
            record = sheets::RecordBlindValley(page, R());
        }
        Meta().MetaClose();
        lines = recording_reader::RecordedLines(Meta());
        texts = recording_reader::RecordedTexts(Meta());
        return record;
    }

    std::size_t Dimensions() const
    {
        return state.colDimPoints ? state.colDimPoints->size() / dxfwriter::kDimRecordItems : 0;
    }
    // The measured length of the sheet's dimension i, in inches.
    double Measured(std::size_t i) const
    {
        return common::LeadingNumber(state.colDimPoints->at(i * dxfwriter::kDimRecordItems + 34).Text());
    }

    // The one solid line between two points (drawing units, either way round).
    void ExpectLine(XY a, XY b, int style = 0)
    {
        const std::vector<Line> found = LinesBetween(lines, a.x, a.y, b.x, b.y);
        ASSERT_EQ(found.size(), 1u) << a.x << "," << a.y << " - " << b.x << "," << b.y;
        EXPECT_EQ(found[0].style, style) << a.x << "," << a.y;
        EXPECT_EQ(found[0].width, style == 0 ? 2 : 0) << a.x << "," << a.y;
        EXPECT_EQ(found[0].color, 0u) << a.x << "," << a.y;
    }

    const PdfWord* Needed(const std::vector<PdfWord>& words, const std::string& text)
    {
        const PdfWord* w = Find(words, text);
        EXPECT_NE(w, nullptr) << text << "\n" << Text();
        return w;
    }

    static constexpr sheets::SheetFrame kFrame = sheets::FramedSheet("PrintBlindValley");
    std::vector<Line> lines;
    std::vector<TextRecord> texts;
};

// Worked inputs give the values the drawing is made of.
TEST_F(BlindValleySheetTest, WorkedValues)
{
    Show(3);
    const sheets::BlindValleyRecord record = Record();
    ASSERT_TRUE(record.values.has_value());
    const figures::BlindValleyValues& v = *record.values;
    EXPECT_EQ(v.AdditionRun, 120);
    EXPECT_EQ(v.TheoreticalRidgeRise, 80);
    EXPECT_EQ(v.TheoreticalRidge, 120);
    EXPECT_EQ(v.ActualRidgeRise, 79.5);
    EXPECT_EQ(v.ActualRidge, 119.25);
    EXPECT_EQ(state.scalefactor, 10);
    // The ridge board's top edge at the actual rise, RidgeTopLength long.
    ExpectLine({1165.458, 795}, {0, 795});
    // The height's foot (1165.458, 0) stands on the plates' level, dotted and thinnest under
    // the board from x 0.
    ExpectLine({0, 0}, {1165.458, 0}, 2);
    EXPECT_TRUE(prompts.Messages().empty());
}

// The Design tab: the thirteen segments and the fills' edges, the four greys (kept on this
// black page), the main roof, the dotted gable in front, and the pen handed on.
TEST_F(BlindValleySheetTest, DesignSketchFillsAndLines)
{
    Show(0);
    Record();
    const std::vector<Fill> fills = RecordedFills(Meta());
    ASSERT_EQ(fills.size(), 4u);
    struct Expected {
        uint32_t color;
        std::vector<XY> corners; // as a set: the order round the polygon is immaterial
    };
    const XY e0 = Iso(0, 0, 0), e1 = Iso(144, 0, 0), e2 = Iso(72, 48, 0), e3 = Iso(72, 48, -72);
    const XY e5 = Iso(72, 40, -60), e6 = Iso(12, 0, 0), e7 = Iso(72, 40, 0), e8 = Iso(132, 0, 0);
    const Expected expected[] = {
        {0xC0C0C0, {e0, e3, e5, e6}}, // the valley plate
        {0x808080, {e2, e3, e5, e7}}, // the ridge
        {0xC0C0C0, {e0, e6, e7, e2}}, // the left jack rezudes
        {0xC0C0C0, {e1, e2, e7, e8}}, // the right jack rezudes
    };
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(fills[i].color, expected[i].color) << i;
        ASSERT_EQ(fills[i].corners.size(), 4u) << i;
        for (const XY& c : expected[i].corners)
            EXPECT_TRUE(std::any_of(fills[i].corners.begin(), fills[i].corners.end(),
                                    [&](const XY& f) { return std::fabs(f.x - c.x) <= 1 && std::fabs(f.y - c.y) <= 1; }))
                << i << ": " << c.x << "," << c.y;
    }

    // The sketch's own segments (some drawn again over the fills).
    EXPECT_GE(LinesBetween(lines, e0.x, e0.y, e1.x, e1.y).size(), 1u);
    EXPECT_GE(LinesBetween(lines, e2.x, e2.y, e3.x, e3.y).size(), 1u);
    EXPECT_GE(LinesBetween(lines, e3.x, e3.y, e1.x, e1.y).size(), 1u);
    EXPECT_GE(LinesBetween(lines, e5.x, e5.y, e6.x, e6.y).size(), 1u);
    // The main roof: its eave on both sides, its ridge and its right edge, solid.
    ExpectLine(Iso(0, 0, 0), Iso(-24, 0, 0));
    ExpectLine(Iso(144, 0, 0), Iso(156, 0, 0));
    ExpectLine(Iso(24, 60, -72), Iso(156, 60, -72));
    ExpectLine(Iso(156, 60, -72), Iso(156, 0, 0));
    // The addition's gable 60 in front, dotted and thinnest.
    const XY f0 = Iso(0, 0, 60), f2 = Iso(72, 48, 60), f1 = Iso(144, 0, 60);
    for (auto [a, b] : {std::pair{e0, f0}, {e2, f2}, {e1, f1}, {f0, f2}, {f2, f1}, {f0, f1}})
        ExpectLine(a, b, 2);
    for (const Line& l : lines)
        EXPECT_EQ(l.color, 0u);
    EXPECT_TRUE(prompts.Messages().empty());
}

// "Theoretical Span" in italics along the span at 30 degrees, its top half a text height
// below the span's middle; the five leaders' labels at their ends.
TEST_F(BlindValleySheetTest, DesignLabels)
{
    Show(0);
    Record();
    const float T = state.m_DimTextSize;
    const TextRecord* span = FindText(texts, "Theoretical Span");
    ASSERT_NE(span, nullptr);
    EXPECT_EQ(std::abs(span->escapement), 300);
    EXPECT_EQ(span->align, 6);
    const XY mid{(Iso(0, 0, 0).x + Iso(144, 0, 0).x) / 2, (Iso(0, 0, 0).y + Iso(144, 0, 0).y) / 2};
    EXPECT_NEAR(span->x, mid.x, 1);
    EXPECT_NEAR(span->y, mid.y - T / 2, 1);

    // Each leader's end: its start plus its two runs (x 10).
    struct Label {
        const char* text;
        double x, y;
        int align;
    };
    const XY ridgeEnd{(Iso(72, 48, 0).x + Iso(72, 48, -72).x) / 2 + 240, (Iso(72, 48, 0).y + Iso(72, 48, -72).y) / 2 + 120};
    const XY jackEnd{(Iso(144, 0, 0).x + Iso(72, 48, 0).x) / 2 + 360, (Iso(144, 0, 0).y + Iso(72, 48, 0).y) / 2 + 240};
    const XY mainEnd{(Iso(72, 48, -72).x + Iso(144, 0, 0).x) / 2 + 120 + 360, Iso(72, 48, -72).y + 120 + 240};
    const XY additionEnd{Iso(144, 0, 0).x + 60 + 240, Iso(144, 0, 0).y - 120 + 120};
    const XY valleyEnd{(Iso(0, 0, 0).x + Iso(72, 48, -72).x) / 2 - 240, (Iso(0, 0, 0).y + Iso(72, 48, -72).y) / 2 + 60};
    const Label labels[] = {
        {"Ridge", ridgeEnd.x + T / 3, ridgeEnd.y - T / 2, 8},
        {"Jack Rezude", jackEnd.x + T / 3, jackEnd.y - T / 2, 8},
        {"Main Roof", mainEnd.x + T / 3, mainEnd.y - T / 2, 8},
        {"Addition", additionEnd.x + T / 3, additionEnd.y, 8},
        {"Roof", additionEnd.x + T / 3, additionEnd.y - T, 8},
        {"Valley", valleyEnd.x - T / 3, valleyEnd.y, 10},
        {"Plate", valleyEnd.x - T / 3, valleyEnd.y - T, 10},
    };
    for (const Label& l : labels) {
        const TextRecord* t = FindText(texts, l.text);
        ASSERT_NE(t, nullptr) << l.text;
        EXPECT_NEAR(t->x, l.x, 1.5) << l.text;
        EXPECT_NEAR(t->y, l.y, 1.5) << l.text;
        EXPECT_EQ(t->align, l.align) << l.text;
        EXPECT_EQ(t->escapement, 0) << l.text;
    }
    // The labels stand on the entries the sheet's own sketch leaves: the gable's apex and the
    // theoretical ridge's back end.
    EXPECT_NEAR(state.m_Points[2].X, Iso(72, 48, 0).x, 0.01);
    EXPECT_NEAR(state.m_Points[2].Y, Iso(72, 48, 0).y, 0.01);
    EXPECT_NEAR(state.m_Points[3].X, Iso(72, 48, -72).x, 0.01);
    EXPECT_NEAR(state.m_Points[3].Y, Iso(72, 48, -72).y, 0.01);
    EXPECT_TRUE(prompts.Messages().empty());
}

// The member tabs: the outline from the values (seat and plumb line at full length) closed
// between the screen's entries, the three dimensions, the notes and the heading.
TEST_F(BlindValleySheetTest, MemberTabs)
{
    struct Case {
        int tab;
        std::vector<std::pair<XY, XY>> outline;
        double measured[3];
        std::vector<std::string> notes;
        std::vector<std::string> bold;
    };
    const Case cases[] = {
        {1,
         {{{1165.458, 795}, {0, 18.028}},           // the top edge
          {{0, 18.028}, {130.701, 18.028}},         // the seat
          {{1165.458, 795}, {1165.458, 707.866}},   // the ridge plumb line
          {{130.701, 18.028}, {1165.458, 707.866}}}, // the bottom edge
         {140.0707, 77.6972, 116.5458},
         {std::string("56.31") + kDeg, std::string("33.69") + kDeg},
         {" 8/12"}},
        {2,
         {{{1172.958, 1419.720}, {-8.321, 0}},
          {{-8.321, 0}, {85.994, 0}},
          {{1172.958, 1419.720}, {1172.958, 1306.369}},
          {{85.994, 0}, {1172.958, 1306.369}}},
         // the top edge sqrt(118.1279^2 + 141.9720^2), the rise, the run
         {184.6896, 141.9720, 118.1279},
         {std::string("39.76") + kDeg, std::string("50.24") + kDeg},
         {}},
        {3,
         {{{1165.458, 795}, {0, 795}},
          {{1165.458, 795}, {1165.458, 722.5}},
          {{1165.458, 722.5}, {108.75, 722.5}},
          {{108.75, 722.5}, {0, 795}}},
         {116.5458, 79.5, 105.6708},
         {std::string("33.69") + kDeg},
         {"8/12", "Main Roof"}},
    };
    state.MzrConverter1.SetUnits(controls::DecInch);
    state.MzrConverter1.SetDecimalPlaces(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        Show(c.tab);
        Record();
        for (const auto& [a, b] : c.outline)
            ExpectLine(a, b);
        ASSERT_EQ(Dimensions(), 3u);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(Measured(i), c.measured[i], 1e-3) << i;
        for (const std::string& note : c.notes) {
            const TextRecord* t = FindText(texts, note);
            ASSERT_NE(t, nullptr) << note;
            EXPECT_LT(t->weight, 700) << note;
        }
        for (const std::string& heading : c.bold) {
            const TextRecord* t = FindText(texts, heading);
            ASSERT_NE(t, nullptr) << heading;
            EXPECT_EQ(t->weight, 700) << heading;
            EXPECT_EQ(t->align, 0) << heading;
        }
        if (c.tab == 2) {
            for (const TextRecord& t : texts)
                EXPECT_LT(t.weight, 700) << t.text; // no heading
        }
        EXPECT_TRUE(prompts.Messages().empty()) << prompts.Messages().front().text;
    }
}

// The ridge tab: "Main Roof" one heading line under the slope, and the bottom edge measured
// even where the board has none (a board deeper than the main roof drops over its depth).
TEST_F(BlindValleySheetTest, RidgeHeadingAndABoardWithoutABottomEdge)
{
    Show(3);
    Record();
    const TextRecord* slope = FindText(texts, "8/12");
    const TextRecord* main = FindText(texts, "Main Roof");
    ASSERT_TRUE(slope && main);
    EXPECT_NEAR(slope->y, 795 - state.m_DimTextSize, 1);
    EXPECT_NEAR(main->y, slope->y - std::abs(main->height), 1);
    EXPECT_EQ(main->x, slope->x);

    // RidgeBottomLength 116.545837 - 12 x 78 / 8 = -0.454163: the screen left no bottom edge
    // (entry 2 on entry 3), the sheet draws the full depth and the edge to the right.
    R().RidgeDepth(78);
    Show(3);
    Record();
    ExpectLine({1165.458, 795}, {1165.458, 15});
    ExpectLine({1165.458, 15}, {1170.0, 15});
    ASSERT_EQ(Dimensions(), 3u);
    EXPECT_EQ(Measured(2), 0);
}

// The seat and the plumb line of a jack shorter than its cuts are drawn at full length; the
// bottom edge joins the screen's shortened entries. Span 8: AdjSpan 4 - 2.70416 - 0.75 =
// 0.545837, ActualRise 6.5 x 8 / 24 = 2.166667.
TEST_F(BlindValleySheetTest, CutsAtFullLengthOnAShortJack)
{
    R().Span(8);
    R().Calculate();
    Show(1);
    Record();
    ExpectLine({0, 18.028}, {130.701, 18.028});
    ExpectLine({5.458, 21.667}, {5.458, 21.667 - 87.134});
    const document::PointXY p2 = state.m_Points[2], p3 = state.m_Points[3];
    EXPECT_EQ(LinesBetween(lines, p2.X, p2.Y, p3.X, p3.Y, 0.5).size(), 1u);
}

// The cut detail: below the drawing for a page ratio under 1, left of it from 1 up (a ratio
// of exactly 1 included); entries 18 to 23 as the sheet numbers them; the bevel note's
// alignment. T is the text size.
TEST_F(BlindValleySheetTest, CutDetailBelowOrLeftByThePageRatio)
{
    for (const int tab : {1, 2}) {
        for (const float ratio : {0.999f, 1.0f}) {
            SCOPED_TRACE(std::to_string(tab) + " at " + std::to_string(ratio));
            Show(tab);
            const sheets::BlindValleyRecord record = Record();
            ASSERT_TRUE(record.values);
            PreparePage();
            DrawFX().MoveToPoint(-1000, -2000); // everything drawn before the detail
            DrawFX().MoveToPoint(3000, 4000);
            state.m_dimcolor = 0x00FF00;
            state.m_PrintLineColor = 0x0000FF; // and the pen, as the sheet sets them before the detail
            DrawFX().SetPenColor(state.m_PrintLineColor);
            {
                sheets::SheetPage page(doc, kFrame);
                sheets::RecordBlindValleyCutDetail(page, tab, ratio, *record.values, 2);
            }
            Meta().MetaClose();
            const float T = state.m_DimTextSize;
            const document::PointXY p0 = state.m_Points[0], p1 = state.m_Points[1], p2 = state.m_Points[2];
            const auto at = [&](int n) { return state.m_Points[static_cast<std::size_t>(n)]; };
            const auto expect = [&](int n, double x, double y) {
                EXPECT_NEAR(at(n).X, x, 0.01) << n;
                EXPECT_NEAR(at(n).Y, y, 0.01) << n;
            };
            const bool jack = tab == 1;
            const TextRecord* note = nullptr;
            texts = recording_reader::RecordedTexts(Meta());
            ASSERT_EQ(texts.size(), 1u);
            note = &texts[0];
            EXPECT_EQ(note->text, std::string("56.31") + kDeg + " bevel");
            if (ratio < 1) {
                const double y0 = -2000 - 2.0 * T;
                expect(18, p0.X, y0);
                expect(19, jack ? p1.X + T : p1.X, y0);
                expect(20, jack ? p1.X : p1.X + T, y0 - T);
                expect(21, p0.X, y0 - T);
                expect(22, p1.X - 2.0 * T, jack ? y0 - T : y0);
                expect(23, p0.X + 2.0 * T, jack ? y0 - T : y0);
                EXPECT_EQ(note->align, 10);
                EXPECT_NEAR(note->x, p1.X - T / 2, 1);
                EXPECT_NEAR(note->y, y0 - T, 1);
            } else {
                const double x0 = -1000 - 2.0 * T;
                expect(18, x0, jack ? p1.Y : p1.Y + T);
                expect(19, x0, p0.Y);
                expect(20, x0 - T, p0.Y);
                expect(21, x0 - T, jack ? p1.Y + T : p1.Y);
                expect(22, jack ? x0 : x0 - T, p1.Y - 2.0 * T);
                expect(23, jack ? x0 : x0 - T, p0.Y + 2.0 * T);
                EXPECT_EQ(note->align, 2);
                EXPECT_NEAR(note->x, jack ? x0 - T : x0 - 2.0 * T, 1);
                EXPECT_NEAR(note->y, jack ? p2.Y - T / 2 : p2.Y, 1);
            }
            // The strip in the outline pen, its two reference lines dotted in the dimension
            // colour; the pen handed back solid.
            lines = recording_reader::RecordedLines(Meta());
            ASSERT_EQ(lines.size(), 6u);
            for (const Line& l : lines) {
                EXPECT_EQ(l.color, l.style == 2 ? 0x00FF00u : 0x0000FFu);
                EXPECT_EQ(l.width, l.style == 2 ? 0 : 2);
            }
            EXPECT_EQ(DrawFX().DrawStyle(), 0);
        }
    }
}

// The Design and Ridge tabs get no cut detail: entries 18 to 23 keep what they held.
TEST_F(BlindValleySheetTest, NoCutDetailOnTheDesignAndRidgeTabs)
{
    for (const int tab : {0, 3}) {
        Show(tab);
        for (int n = 18; n <= 23; ++n)
            state.m_Points[static_cast<std::size_t>(n)] = {-5, -5};
        Record();
        for (int n = 18; n <= 23; ++n)
            EXPECT_EQ(state.m_Points[static_cast<std::size_t>(n)].X, -5) << tab << " " << n;
        for (const TextRecord& t : texts)
            EXPECT_EQ(t.text.find("bevel"), std::string::npos) << t.text;
    }
}

// The page of each tab: its title centred above the rule, the table's three columns, rows
// as the fields show them, the leaders and notes on the page.
TEST_F(BlindValleySheetTest, PagesTitlesAndTable)
{
    if (!sparvik_test::HasPdfToText())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    auto length = [&](double v) { return state.MzrConverter1.Inch2Mezur(v); };
    const std::vector<std::vector<std::string>> columns = {
        {std::string("Main Roof Slope = 8/12 (33.69") + kDeg + ")",
         std::string("Addition Roof Slope = 8/12 (33.69") + kDeg + ")", "Blind Valley Span = 20'",
         "Adjusted Span = " + length(236.255768)},
        {"Jack Rezudes = 2 x 8", "Valley Plates = 2 x 8", "Ridge Board = 2 x 10"},
        {"Jack CommonDiff 16\" = " + length(19.2296068), "Jack CommonDiff 24\" = " + length(28.8444102)},
    };
    const char* titles[] = {"Blind Valley", "Blind Valley - Jack Rezude", "Blind Valley - Valley Plate",
                            "Blind Valley - Ridge Board"};
    const std::vector<std::vector<std::string>> drawn = {
        {"Ridge", "Jack Rezude", "Main Roof", "Addition", "Roof", "Valley", "Plate"},
        {std::string("56.31") + kDeg, std::string("33.69") + kDeg, std::string("56.31") + kDeg + " bevel"},
        {std::string("39.76") + kDeg, std::string("50.24") + kDeg, std::string("56.31") + kDeg + " bevel"},
        {std::string("33.69") + kDeg, "Main Roof"},
    };
    for (int tab = 0; tab < 4; ++tab) {
        SCOPED_TRACE(tab);
        Show(tab);
        Print();
        const std::vector<PdfWord> words = Words();
        const PdfWord* title = Needed(words, titles[tab]);
        ASSERT_NE(title, nullptr);
        // Centred on the paper (the margins are equal), upright or turned as the drawing chose.
        const PdfWord* last = title;
        for (const PdfWord& w : words)
            if (std::fabs(w.yMax - title->yMax) < 1 && w.xMin >= title->xMin)
                last = w.xMax > last->xMax ? &w : last;
        EXPECT_NEAR((title->xMin + last->xMax) / 2, printer.Printer().pageLayout().fullRectPoints().width() / 2.0, 3);
        double left = -1000;
        for (const std::vector<std::string>& column : columns) {
            const PdfWord* first = Needed(words, column[0]);
            ASSERT_NE(first, nullptr);
            EXPECT_GT(first->xMin, left + 100) << column[0];
            EXPECT_GT(first->yMin, title->yMax) << column[0];
            EXPECT_NEAR(first->yMin, Find(words, columns[0][0])->yMin, 1) << column[0];
            left = first->xMin;
            for (std::size_t r = 1; r < column.size(); ++r) {
                const PdfWord* row = Needed(words, column[r]);
                ASSERT_NE(row, nullptr);
                EXPECT_NEAR(row->xMin, first->xMin, 1) << column[r];
            }
        }
        for (const std::string& text : drawn[static_cast<std::size_t>(tab)]) {
            const PdfWord* w = Needed(words, text);
            if (w) {
                EXPECT_LT(w->yMax, title->yMin) << text;
            }
        }
        EXPECT_TRUE(prompts.Messages().empty()) << prompts.Messages().front().text;
    }
}

// The bevel note from the main roof's slope: 90 - atan(6/12) = 63.43 and 90 - 45 = 45.00.
TEST_F(BlindValleySheetTest, BevelNoteOnThePage)
{
    if (!sparvik_test::HasPdfToText())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    for (const auto& [rise, degrees, note] :
         {std::tuple{"6", "26.57", "63.43"}, std::tuple{"12", "45", "45.00"}}) {
        MainSlope(rise, degrees);
        for (const int tab : {1, 2}) {
            Show(tab);
            Print();
            EXPECT_NE(Find(Words(), std::string(note) + kDeg + " bevel"), nullptr) << note << " " << tab << "\n"
                                                                                 << Text();
        }
    }
}

// A metric page: the lengths of the table with their unit marks (the common differences'
// labels keep their inch mark), the marks off after the page. An addition of 6000 mm span at
// 667/1000 on a main roof of 667/1000, plates 38 thick: PlateRise 38 x sqrt(1 + 0.667^2)
// = 45.6775, PlateRun 68.4820, PlateOverhang 25.346 x 3000 / 3606.10 = 21.0862, Adjusted
// Span 5905.21; the jacks' difference sqrt(2001^2 + 3000^2) / 3000 = 1.202035 a unit, so
// 406.4 x 1.202035 = 488.51 mm for jacks 16" apart and 609.6 x 1.202035 = 732.76 mm 24" apart.
TEST_F(BlindValleySheetTest, MetricPage)
{
    if (!sparvik_test::HasPdfToText())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    state.SlopeDenominator = 1000;
    controls::MzrConverter& c = state.MzrConverter1;
    c.SetBaseUnits(controls::MillimeterBase);
    c.SetUnits(controls::Millimeters);
    c.SetDecimalPlaces(0);
    c.SetShowMMSeparator(true);
    c.SetShowUnits(false);
    CRezude& r = R();
    r.Units(1);
    r.Depth(184);
    r.HipValThickness(38);
    r.HipValDepth(235);
    r.RidgeThickness(38);
    r.RidgeDepth(235);
    r.Slope(667);
    r.Span(6000);
    r.Calculate();
    panel.LWSlope(2).SetLeftText("667");
    panel.LWSlope(2).SetRightText("1000");
    panel.FtSpan(0).SetText("6 000");
    for (const int tab : {0, 1}) {
        Show(tab);
        EXPECT_EQ(state.scalefactor, 1);
        Print();
        const std::vector<PdfWord> words = Words();
        Needed(words, "Adjusted Span = 5 905 mm");
        Needed(words, "Jack CommonDiff 16\" = 489 mm");
        Needed(words, "Jack CommonDiff 24\" = 733 mm");
        Needed(words, "Blind Valley Span = 6 000");
        EXPECT_FALSE(c.ShowUnits());
        EXPECT_TRUE(prompts.Messages().empty()) << prompts.Messages().front().text;
    }
}

// Metric: the main roof's box holds the rise of 25 degrees kept in full, 1000 tan 25 =
// 466.3077, and the addition's a list row's 466.5 (halves to even: 466). The table writes both
// as pitch texts do, the whole rise: "Main Roof Slope = 466/1000 (25.0º)" and "Addition Roof
// Slope = 466/1000 (25.0091º)", 25.0091 = atan(0.4665) of the addition the rezude holds.
TEST_F(BlindValleySheetTest, MetricSlopeRowsAreWholeRises)
{
    if (!sparvik_test::HasPdfToText())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    CRezude& r = R();
    sparvik_test::MetricBlindValleyFromTheBoxes(state, r, panel);
    Show(0);
    Print();
    const std::vector<PdfWord> words = Words();
    Needed(words, "Main Roof Slope = 466/1000 (25.0" + std::string(kDeg) + ")");
    Needed(words, "Addition Roof Slope = 466/1000 (25.0091" + std::string(kDeg) + ")");
}

// The Design page of one roof given in either unit system: the sketch as large on an upright
// page, its labels as high. The roof: the worked one (240" span at 8/12, jacks 7.25" deep), and
// in millimetres 6096 at 666.667/1000, jacks 184.15 deep. Worked by hand:
//   the sketch (sketch units, inches) runs in x from (24 - 72) cos 30 = -41.569 to (144 + 60)
//   cos 30 = 176.669, 218.238 wide, and in y from (0 - 60) / 2 = -30 to (156 + 72) / 2 + 60 =
//   174, 204 high; a plumb cut 7.25 sqrt(1 + (8/12)^2) = 8.71342 (184.15 mm) on every side
//   makes 235.665 x 221.427, upright on Letter paper (its 540 x 720 points less the title's).
//   The box: 10800 - 2 x 75 = 10650 twips = 532.5 points wide, 12240 - 150 twips = 604.5 high,
//   from 72 points below the paper's top; the drawing fills its width: 532.5 / 235.665 =
//   2.25956 points an inch, the sketch 218.238 x 2.25956 = 493.1 by 204 x 2.25956 = 461.0.
// The ink between the box's top and the title's (684 points down) is the sketch's and its
// labels', which stand within it; the lines' width and their smoothing add a point or two.
// The labels' height T is 240 / 14400 of the drawing's, 221.427 / 60 = 3.6905 inches, 8.34
// points; "Ridge" starts T / 3 past its leader's end (62.354 / 2 + 24, (84 + 120) / 2 + 12) =
// (55.177, 114), (55.177 + 41.569) x 2.25956 + 8.34 / 3 = 221.4 points right of the sketch's
// left; "Valley" ends T / 3 short of its leader's end (-24, 66), (-24 + 41.569) x 2.25956 -
// 2.78 = 36.9 points right of it.
TEST_F(BlindValleySheetTest, TheDesignSketchPrintsAlikeInBothUnitSystems)
{
    if (!sparvik_test::HasPdfToText() || QStandardPaths::findExecutable("pdftoppm").isEmpty())
        GTEST_SKIP() << "pdftotext and pdftoppm (poppler-utils) are not installed";
    struct Printed {
        QSize paper;
        QRect ink;
        double labelHeight = 0;
        std::optional<double> ridgeLeft, valleyRight; // from the ink's left
    };
    const auto printDesign = [&] {
        Show(0);
        Print();
        EXPECT_TRUE(prompts.Messages().empty()) << prompts.Messages().front().text;
        Printed printed;
        const QString base = dir.filePath("design");
        QProcess p;
        p.start("pdftoppm", {"-r", "72", "-singlefile", "-png", pdfPath, base});
        EXPECT_TRUE(p.waitForFinished(120000));
        const QImage page(base + ".png");
        printed.paper = page.size();
        for (int y = 72; y < std::min(684, page.height()); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (page.pixelColor(x, y) != Qt::white)
                    printed.ink |= QRect(x, y, 1, 1);
        const std::vector<PdfWord> words = Words();
        if (const PdfWord* ridge = Needed(words, "Ridge")) {
            printed.labelHeight = ridge->yMax - ridge->yMin;
            printed.ridgeLeft = ridge->xMin - printed.ink.left();
        }
        if (const PdfWord* valley = Needed(words, "Valley"))
            printed.valleyRight = valley->xMax - printed.ink.left();
        return printed;
    };
    const auto expectSketch = [](const Printed& p) {
        EXPECT_EQ(p.paper.width(), 612);
        EXPECT_EQ(p.paper.height(), 792);
        EXPECT_NEAR(p.ink.width(), 493.1, 4);
        EXPECT_NEAR(p.ink.height(), 461.0, 4);
        EXPECT_NEAR(p.ridgeLeft.value_or(0), 221.4, 2);
        EXPECT_NEAR(p.valleyRight.value_or(0), 36.9, 2);
    };
    const Printed imperial = printDesign();
    {
        SCOPED_TRACE("imperial");
        expectSketch(imperial);
    }

    state.SlopeDenominator = 1000;
    controls::MzrConverter& c = state.MzrConverter1;
    c.SetBaseUnits(controls::MillimeterBase);
    c.SetUnits(controls::Millimeters);
    c.SetDecimalPlaces(0);
    c.SetShowMMSeparator(true);
    c.SetShowUnits(false);
    CRezude& r = R();
    r.Units(1);
    r.Span(6096);
    r.Slope(2000.0f / 3);
    r.Depth(184.15f);
    r.RidgeThickness(38.1f);
    r.RidgeDepth(184.15f);
    r.HipValThickness(38.1f);
    r.HipValDepth(184.15f);
    r.Calculate();
    MainSlope("667", "33.69");
    panel.LWSlope(2).SetRightText("1000");
    panel.LWSlope(0).SetLeftText("667");
    panel.LWSlope(0).SetRightText("1000");
    panel.FtSpan(0).SetText("6 096");
    QFile::remove(pdfPath);
    const Printed metric = printDesign();
    SCOPED_TRACE("metric");
    expectSketch(metric);
    EXPECT_NEAR(metric.labelHeight, imperial.labelHeight, 0.3);
}

// The drawing follows m_CurrentTab, the title the tab VSTab(0) shows.
TEST_F(BlindValleySheetTest, TitleByTheTabControlDrawingByTheCurrentTab)
{
    if (!sparvik_test::HasPdfToText())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    Show(1);
    panel.VSTab(0).SetCurrentTab(2);
    Print();
    const std::vector<PdfWord> words = Words();
    EXPECT_NE(Find(words, "Blind Valley - Valley Plate"), nullptr) << Text();
    EXPECT_EQ(Find(words, "Blind Valley - Jack Rezude"), nullptr) << Text();
    EXPECT_NE(Find(words, std::string("56.31") + kDeg), nullptr) << Text(); // the jack's note
    EXPECT_EQ(Find(words, std::string("39.76") + kDeg), nullptr) << Text(); // not the plate's
}

// On a colour page the outline takes the line colour (black for a white one) and the cut
// detail's reference lines the dimension colour; on a black page everything is black but
// the greys. Either way the user's dimension colour is back after the sheet.
TEST_F(BlindValleySheetTest, PaperColours)
{
    state.m_dimcolor = 0x00FF00;
    printer.SetColorMode(2);
    struct Case {
        bool allBlack;
        int32_t linecolor;
        uint32_t outline, dotted;
    };
    for (const Case& c : {Case{false, 0xFFFFFF, 0, 0x00FF00}, Case{false, 0xFF0000, 0xFF0000, 0x00FF00},
                          Case{true, 0xFF0000, 0, 0}}) {
        SCOPED_TRACE(c.linecolor);
        state.m_printallblack = c.allBlack;
        state.m_linecolor = c.linecolor;
        Show(1);
        PreparePage();
        if (!c.allBlack) { // the command's colour page
            state.m_dimcolor = 0x00FF00;
            state.m_PrintLineColor = c.linecolor == 0xFFFFFF ? 0 : c.linecolor;
            DrawFX().SetPenColor(state.m_PrintLineColor);
        }
        {
            sheets::SheetPage page(doc, kFrame);
            sheets::RecordBlindValley(page, R());
            sheets::DimColorBack(page);
        }
        Meta().MetaClose();
        EXPECT_EQ(state.m_dimcolor, 0x00FF00);
        lines = recording_reader::RecordedLines(Meta());
        // The last six lines are the cut detail's: its strip and its two reference lines.
        ASSERT_GE(lines.size(), 6u);
        for (std::size_t i = lines.size() - 6; i < lines.size(); ++i)
            EXPECT_EQ(lines[i].color, lines[i].style == 2 ? c.dotted : c.outline) << i;
        // The outline's first line, the jack's top edge.
        EXPECT_EQ(lines[0].color, c.outline);
    }

    // Grey fills on a black page.
    state.m_printallblack = true;
    Show(0);
    Record();
    for (const Fill& f : RecordedFills(Meta()))
        EXPECT_TRUE(f.color == 0xC0C0C0 || f.color == 0x808080) << f.color;
}

// A print before the window has loaded prints nothing, gives the dimension colour back and
// deletes the recording the command opened.
TEST_F(BlindValleySheetTest, NothingBeforeTheWindowHasLoaded)
{
    Show(1);
    state.m_dimcolor = 0x00FF00;
    PreparePage(); // black page: m_dimcolor 0, a recording open
    ASSERT_EQ(state.m_dimcolor, 0);
    ASSERT_GT(Meta().hdc(), 0);
    state.loaded = false;
    sheets::PrintBlindValley(doc, R());
    EXPECT_EQ(state.m_dimcolor, 0x00FF00);
    EXPECT_EQ(Meta().hdc(), 0);
    EXPECT_EQ(Meta().hmf(), 0);
    EXPECT_FALSE(QFile::exists(pdfPath));
    EXPECT_TRUE(prompts.Messages().empty());
}

// A zero main roof slope, slope or span: one message, no drawing, the page with its title
// and the rows that need no value.
TEST_F(BlindValleySheetTest, ZeroSlopeOrSpanReportsOnceAndStillPrintsTheTable)
{
    struct Case {
        const char* name;
        const char* mainRise;
        float slope, span;
    };
    for (const Case& c : {Case{"main slope", "0", 8, 240}, Case{"slope", "8", 0, 240}, Case{"span", "8", 8, 0}}) {
        SCOPED_TRACE(c.name);
        Show(1);
        MainSlope(c.mainRise, "33.69");
        R().Slope(c.slope);
        R().Span(c.span);
        Record();
        EXPECT_TRUE(lines.empty());
        EXPECT_TRUE(texts.empty());
        ASSERT_EQ(prompts.Messages().size(), 1u);
        prompts.Clear();

        if (sparvik_test::HasPdfToText()) {
            Print();
            ASSERT_EQ(prompts.Messages().size(), 1u);
            EXPECT_EQ(prompts.Messages()[0].title, "PrintBlindValley");
            EXPECT_EQ(prompts.Messages()[0].text.substr(0, 5), "11 - ");
            const std::vector<PdfWord> words = Words();
            EXPECT_NE(Find(words, "Blind Valley - Jack Rezude"), nullptr) << Text();
            EXPECT_NE(Find(words, "Main Roof Slope ="), nullptr) << Text();
            EXPECT_NE(Find(words, "Ridge Board = 2 x 10"), nullptr) << Text();
            EXPECT_EQ(Find(words, "Adjusted Span ="), nullptr) << Text();
            prompts.Clear();
        }
        R().Slope(8);
        R().Span(240);
        MainSlope("8", "33.69");
    }
}

// A print leaves what the screen drew as it was: the screen draws the same afterwards.
TEST_F(BlindValleySheetTest, ScreenUnchangedByAPrint)
{
    Show(2);
    const std::vector<Line> lines0 = recording_reader::RecordedLines(Meta());
    const std::vector<TextRecord> texts0 = recording_reader::RecordedTexts(Meta());
    Print();
    Show(2);
    const std::vector<Line> lines1 = recording_reader::RecordedLines(Meta());
    const std::vector<TextRecord> texts1 = recording_reader::RecordedTexts(Meta());
    ASSERT_EQ(lines1.size(), lines0.size());
    for (std::size_t i = 0; i < lines0.size(); ++i)
        EXPECT_TRUE(lines0[i].x1 == lines1[i].x1 && lines0[i].y1 == lines1[i].y1 && lines0[i].x2 == lines1[i].x2 &&
                    lines0[i].y2 == lines1[i].y2 && lines0[i].color == lines1[i].color)
            << i;
    ASSERT_EQ(texts1.size(), texts0.size());
    for (std::size_t i = 0; i < texts0.size(); ++i)
        EXPECT_TRUE(texts0[i].text == texts1[i].text && texts0[i].x == texts1[i].x && texts0[i].y == texts1[i].y)
            << i;
}

} // namespace
} // namespace sheets_test
