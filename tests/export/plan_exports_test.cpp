// ExportHipPlan, ExportOctagonPlan and ExportUnequalSpanValley after their real views, through
// the export dispatch, in both unit systems: the outline, the DIMENSIONs on their blocks, the
// labels, the title and the rows of the value table at the positions worked out by hand from
// the point tables of the views; the writer and the converter as they were; both readers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "document/document_state.h"
#include "engine/rezude.h"
#include "export/view_exports.h"
#include "tests/export/view_export_fixture.h"
#include "tests/support/shared_values.h"
#include "tests/views/worked_roofs.h"
#include "views/draw_hip_plan.h"
#include "views/draw_octagon_plan.h"
#include "views/draw_unequal_span_valley.h"

namespace {

using view_export_test::Line;
using view_export_test::Units;
using view_export_test::ViewExportTest;

using sparvik_test::kDeg;
using sparvik_test::kAny;
using sparvik_test::kPi;

// ---- the hip plan -------------------------------------------------------------------------------

// The regular hip: run 120, both overhangs 12, spacing 16 (the same numbers in millimetres in
// metric mode). S = 132: the eave from (0, 0) to (264, 0), the hips to the ridge end (132, 132),
// the ridge piece 1.5 x 16 = 24 up to 156, the side eaves and walls up to 156, the walls 12
// inside: the wall corners (12, 12) and (252, 12). The ridge end stands 120 above the hip-end
// wall (x 252 + 4 T + 12 = 272), the hip-end wall is 240 long (y 12 - 3 T - 12 = -6); the
// table from x 264 + 2 T + 12 = 280, level with 156.
class HipPlanExport : public ViewExportTest, public ::testing::WithParamInterface<Units> {
protected:
    HipPlanExport()
    {
        Use(GetParam());
        state.RoofType = 1;
        R().Units(Imperial() ? 0 : 1);
        worked_roofs::RegularHip(R(), panel, 120, 12, Imperial() ? 8 : 667, state.SlopeDenominator);
        panel.LWRezude(0).SetLeftText("2");
        panel.LWRezude(0).SetRightText("8");
        panel.LWHipVal().SetLeftText("2");
        panel.LWHipVal().SetRightText("10");
        panel.LWRidge().SetLeftText("2");
        panel.LWRidge().SetRightText("10");
        panel.LWFascia(0).SetLeftText("1");
        panel.LWFascia(0).SetRightText("6");
        panel.FtOverhang(0).SetText("12 field");
        panel.FtLastCommon().SetText("40 field");
    }
    std::string Draw()
    {
        ShowTab(0);
        views::DrawHipPlan(doc, R());
        return Export("hip.dxf");
    }
    double s() const { return state.scalefactor; }
};

TEST_P(HipPlanExport, WorkedRegularHip)
{
    const std::string file = Draw();
    ExpectLines(file, {{0, 0, 264, 0},
                       {0, 0, 132, 132},
                       {132, 132, 264, 0},
                       {0, 156, 0, 0},
                       {264, 156, 264, 0},
                       {132, 132, 132, 156},
                       {12, 156, 12, 12, true},
                       {12, 12, 252, 12, true},
                       {252, 12, 252, 156, true}});
    ExpectDimensions(file, {120, 240});
    const auto dims = Dims(file);
    EXPECT_EQ(dims[0].kind, view_export_test::Dim::Vertical);
    ExpectDimension(dims[0], 132, 132, 252, 12, 272, kAny);
    EXPECT_EQ(dims[1].kind, view_export_test::Dim::Horizontal);
    ExpectDimension(dims[1], 252, 12, 12, 12, kAny, -6);

    ExpectTitle(file, "Hip Roof - Plan View", 20, (MinX(s()) + MaxX(s())) / 2, MaxY(s()) + DimText(s()));

    const double x0 = 280, y0 = 156;
    const std::string pitch = R().Pitch();
    const std::string slope = pitch + (Imperial() ? " (33.6901" : " (33.7033") + kDeg + ")";
    ExpectRow(file, x0, y0, 0, "Common Rezude Run = " + state.MzrConverter1.Inch2Mezur(120.0));
    ExpectRow(file, x0, y0, 2, "Common Overhang = 12 field");
    ExpectRow(file, x0, y0, 4, "Main Slope = " + slope);
    ExpectRow(file, x0, y0, 5, "Hip End Slope = " + slope);
    ExpectRow(file, x0, y0, 8, "Common Rezudes = 2 x 8");
    ExpectRow(file, x0, y0, 9, "Hip Rezudes= 2 x 10");
    ExpectRow(file, x0, y0, 11, "Fascia = 1 x 6");
    EXPECT_FALSE(FindText(file, "Last Common"));

    // The slopes 2 T high: the hip end's at (132, 33), the main roof's at (198, 156 - 4 T).
    const auto hipEnd = FindText(file, pitch);
    ASSERT_TRUE(hipEnd);
    EXPECT_NEAR(hipEnd->x, 132, 0.006);
    EXPECT_NEAR(hipEnd->y, 33, 0.006);
    EXPECT_NEAR(hipEnd->height, 4, 1e-9);
    // The plan angles, Fixed: upright at (-T / 2, 12 + T), T high; level at (12 + T, -1.5 T).
    const auto texts = TextsOf(file);
    ASSERT_GE(texts.size(), 2u);
    const auto& a1 = texts[texts.size() - 2];
    const auto& a2 = texts.back();
    EXPECT_EQ(a1.text, "45.00" + kDeg);
    EXPECT_NEAR(a1.x, -1, 0.006);
    EXPECT_NEAR(a1.y, 14, 0.006);
    EXPECT_NEAR(a1.rotation, 90, 1e-9);
    EXPECT_EQ(a2.text, "45.00" + kDeg);
    EXPECT_NEAR(a2.x, 14, 0.006);
    EXPECT_NEAR(a2.y, -3, 0.006);
    EXPECT_EQ(a2.rotation, 0);
    EXPECT_TRUE(prompts.Messages().empty()) << MessageTitles().front();
    ExpectReadersOpenAll();
}

// A last common 40 from the wall corner, the check box checked (1) or greyed (2): its line
// from the left eave to the ridge line at y 12 + 40, "Last Common" above its middle, a third
// DIMENSION (40, left of the left eave at 12 - 4 T - 12 = -8) on block 3, and its row in slot
// 13. With the square cut the fascia's slot 11 stays empty; the rows keep their slots.
TEST_P(HipPlanExport, LastCommonAndSquareCut)
{
    state.marks.fasciaCut = document::FasciaCut::Square;
    panel.FtLastCommon().SetValue(40);
    for (int box : {1, 2}) {
        panel.chkLastCommon().SetValue(box);
        const std::string file = Draw();
        const auto lines = Lines(file);
        ASSERT_EQ(lines.size(), 10u);
        EXPECT_NEAR(lines[9].x1, 0, 0.006);
        EXPECT_NEAR(lines[9].y1, 52, 0.006);
        EXPECT_NEAR(lines[9].x2, 132, 0.006);
        EXPECT_NEAR(lines[9].y2, 52, 0.006);
        EXPECT_FALSE(lines[9].centre);
        ExpectDimensions(file, {120, 240, 40});
        ExpectDimension(Dims(file)[2], 12, 12, 0, 52, -8, kAny);
        const auto label = FindText(file, "Last Common");
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text, "Last Common");
        EXPECT_NEAR(label->x, 66, 0.006);
        EXPECT_NEAR(label->y, 53, 0.006);
        EXPECT_EQ(Slots(file, 156, {"Ridge = ", "Fascia = ", "Last Common (distance o.c. from corner) = "}),
                  (std::vector<int>{10, -1, 13}));
        ExpectRow(file, 280, 156, 13, "Last Common (distance o.c. from corner) = " + panel.FtLastCommon().Text());
    }
    EXPECT_TRUE(prompts.Messages().empty()) << MessageTitles().front();
    ExpectReadersOpenAll();
}

INSTANTIATE_TEST_SUITE_P(BothUnits, HipPlanExport, ::testing::Values(Units::Imperial, Units::Metric),
                         view_export_test::UnitsTestName);

// A hip end of its own slope, 12 against the main 8 (imperial): the apex at 132 x 8 / 12 = 88,
// the hip-end overhang 8, the hip end's run 80. The title names the bastard hip, with the
// adjustment only when the overhangs are made equal; the slopes on the plan in degrees read
// the general number form, the table's rows the "#.0###" one.
class BastardHipPlanExport : public ViewExportTest {
protected:
    BastardHipPlanExport()
    {
        state.RoofType = 1;
        worked_roofs::RegularHip(R(), panel);
        R().HipEndSlope(12);
        R().HipEndSpan(80);
        R().HipEndOverhang(8);
        R().HipEndDegrees(45);
        panel.LWSlope(2).SetLeftValue(12);
        ShowTab(0);
        views::DrawHipPlan(doc, R());
    }
};

TEST_F(BastardHipPlanExport, TitlesAndSlopesInDegrees)
{
    state.marks.riseOverRun = false;
    for (const bool equal : {false, true}) {
        state.marks.overhangsEqual = equal;
        const std::string file = Export(equal ? "equal.dxf" : "own.dxf");
        const std::string title = equal ? "Bastard Hip Roof - Plan View (adjusted to make overhangs equal)"
                                        : "Bastard Hip Roof - Plan View";
        ExpectTitle(file, title, equal ? 63 : 28, (MinX(10) + MaxX(10)) / 2, MaxY(10) + DimText(10));
        ExpectDimensions(file, {80, 240});
        const auto lines = Lines(file);
        ASSERT_GE(lines.size(), 2u);
        EXPECT_NEAR(lines[1].x2, 132, 0.006);
        EXPECT_NEAR(lines[1].y2, 88, 0.006);
        // The plan's slopes: the hip end's 45º at (132, 22), the main roof's 33.69007º.
        const auto hipEnd = FindText(file, "45" + kDeg);
        ASSERT_TRUE(hipEnd);
        EXPECT_NEAR(hipEnd->y, 22, 0.006);
        EXPECT_TRUE(FindText(file, "33.69007" + kDeg));
        EXPECT_TRUE(FindText(file, "Hip End Slope = " + R().HipEndPitch() + " (45.0" + kDeg + ")"));
        EXPECT_TRUE(FindText(file, "Hip End Common Run = 80\""));
        EXPECT_TRUE(FindText(file, "Hip End Overhang = 8\""));
    }
    // The regular hip's title whatever the overhang choice.
    panel.LWSlope(2).SetLeftValue(8);
    EXPECT_TRUE(FindText(Export("regular.dxf"), "Hip Roof - Plan View"));
    EXPECT_TRUE(prompts.Messages().empty()) << MessageTitles().front();
    ExpectReadersOpenAll();
}

// ---- the octagon plan -----------------------------------------------------------------------------

// A hip run of 120 from the centre (10, 10) (imperial; (100, 100) in metric): corner k at
// 120 (cos, sin) of 45 k - 22.5 degrees from it. The left side 2 x 120 sin 22.5 = 91.844, the
// hip 120, the common run 120 cos 22.5 = 110.866; corner 4 at (10 - 110.866, 10 + 45.922),
// corner 5 at (10 - 110.866, 10 - 45.922). The title "Octagon Roof - Plan View" (24
// characters) starts 24 left of the centre; the table 2 T right of corner 1.
class OctagonPlanExport : public ViewExportTest, public ::testing::WithParamInterface<Units> {
protected:
    OctagonPlanExport()
    {
        Use(GetParam());
        state.RoofType = 9;
        R().RezudeType(9);
        R().HipValSpan(120);
        R().HipValOverhang(17);
        R().spacing(Imperial() ? 16 : 400);
        panel.LWFascia(0).SetLeftText("1");
        panel.LWFascia(0).SetRightText("6");
        // The window's forms: feet and inches, or millimetres.
        if (Imperial())
            state.MzrConverter1.SetUnits(controls::FractMezur);
        ShowTab(0);
        views::DrawOctagonPlan(doc, R());
    }
};

TEST_P(OctagonPlanExport, WorkedOctagon)
{
    const double c = Imperial() ? 10 : 100, a = 120 * std::sin(22.5 * kPi / 180), b = 120 * std::cos(22.5 * kPi / 180);
    std::vector<Line> expected;
    std::vector<std::pair<double, double>> corner(9);
    for (int k = 1; k <= 8; ++k) {
        const double t = (45.0 * k - 22.5) * kPi / 180;
        corner[k] = {c + 120 * std::cos(t), c + 120 * std::sin(t)};
        expected.push_back({c, c, corner[k].first, corner[k].second, true});
    }
    for (int k = 1; k <= 7; ++k)
        expected.push_back({corner[k].first, corner[k].second, corner[k + 1].first, corner[k + 1].second});
    expected.push_back({corner[1].first, corner[1].second, corner[8].first, corner[8].second});
    const std::string file = Export("octagon.dxf");
    ExpectLines(file, expected);

    ExpectDimensions(file, {2 * a, 120, b}, false);
    const auto dims = Dims(file);
    ExpectDimension(dims[0], c - b, c - a, c - b, c + a, kAny, kAny);
    EXPECT_NEAR(dims[0].x10, c - b - 4 * T, 0.006);
    EXPECT_NEAR(dims[0].y10, c + a, 0.006);
    ExpectDimension(dims[1], c - b, c + a, c, c, c - b, c + a + 4 * T);
    ExpectDimension(dims[2], c, c, c - b, c - a, kAny, c - a - 3 * T);

    ExpectTitle(file, "Octagon Roof - Plan View", 24, c, MaxY(state.scalefactor) + DimText(state.scalefactor));

    const double x0 = corner[1].first + 2 * T, y0 = corner[1].second;
    ExpectRow(file, x0, y0, 2, "Hip Run = " + state.MzrConverter1.Inch2Mezur(120.0));
    ExpectRow(file, x0, y0, 3, "Hip Overhang = " + state.MzrConverter1.Inch2Mezur(17.0));
    ExpectRow(file, x0, y0, 4, "Side Wall Length = " + state.MzrConverter1.Inch2Mezur(double(float(2 * a))));
    // The spacing in inches and a fraction in imperial mode, the rows after it in feet and
    // inches again; in millimetres in metric mode.
    ExpectRow(file, x0, y0, 8, std::string("Rezude Spacing = ") + (Imperial() ? "16\"" : "400"));
    ExpectRow(file, x0, y0, 9, "Common Difference = " + state.MzrConverter1.Inch2Mezur(double(R().CommonDifference())));
    ExpectRow(file, x0, y0, 12, "Hip Rezude= " + panel.LWHipVal().LeftText() + " x " + panel.LWHipVal().RightText());
    ExpectRow(file, x0, y0, 13, "Fascia = 1 x 6");
    EXPECT_TRUE(prompts.Messages().empty()) << MessageTitles().front();

    // Square cut: slot 13 stays empty, the others keep theirs.
    state.marks.fasciaCut = document::FasciaCut::Square;
    const std::string square = Export("square.dxf");
    EXPECT_FALSE(FindText(square, "Fascia = "));
    ExpectRow(square, x0, y0, 12, "Hip Rezude= " + panel.LWHipVal().LeftText() + " x " + panel.LWHipVal().RightText());
    ExpectReadersOpenAll();
}

// Without the window's rezude every row of its values fails: one message each (91), titled
// with the routine's name; the spacing row's inches are given back all the same, and the rows
// of the fields still written.
TEST_P(OctagonPlanExport, RowsWithoutTheRezude)
{
    state.Rezude1.reset(); // (the dispatch itself reads the rezude's member type)
    const std::string file =
        Write("failing.dxf", [&](dxfwriter::CDxf& dxf) { exporting::ExportOctagonPlan(doc, dxf); });
    files_.push_back(LastPath());
    const auto messages = prompts.Messages();
    // Common run, hip run, hip overhang, both slopes, spacing, common difference.
    ASSERT_EQ(messages.size(), 7u);
    for (const auto& m : messages) {
        EXPECT_EQ(m.title, "ExportOctagonPlan");
        EXPECT_EQ(m.text.rfind("91 - ", 0), 0u) << m.text;
    }
    EXPECT_FALSE(FindText(file, "Rezude Spacing = "));
    EXPECT_TRUE(FindText(file, "Common Overhang = "));
    EXPECT_TRUE(FindText(file, "Fascia = 1 x 6"));
    EXPECT_EQ(state.MzrConverter1.Units(), Imperial() ? controls::FractMezur : controls::Millimeters);
    ExpectReadersOpenAll();
}

INSTANTIATE_TEST_SUITE_P(BothUnits, OctagonPlanExport, ::testing::Values(Units::Imperial, Units::Metric),
                         view_export_test::UnitsTestName);

// ---- the unequal span valley sketch ---------------------------------------------------------------

// The sketch at fixed drawing units divided by 100, in metric by 100 / 25.4 (as large in
// millimetres as in inches, so that the metric texts stand apart on it as the inch ones do;
// every length below times k, 25.4 in metric): the twelve
// segments of the view's point table, no DIMENSION and no block, the valleys' labels turned
// 45 and -45 degrees at ((6917 - 100) / 200, (7083 + 200) / 200) and ((5083 + 9600) / 200,
// (4517 + 200) / 200), the ridge boards' 10 T left of the middle at 76 and -15, the title
// "Unequal Span Valley" (19 characters), the table 2 T right of the bounds with its first row
// in slot 1, 1.5 T below the top of the sketch (74). The main roof is the long valley's,
// Rezude2 (here a run of 192, 16'), the addition the short valley's, Rezude1 (144, 12').
class ValleyExport : public ViewExportTest, public ::testing::WithParamInterface<Units> {
protected:
    ValleyExport()
    {
        Use(GetParam());
        state.RoofType = 10;
        rezude_view_test::WorkedCommon(*state.Rezude2);
        state.Rezude2->Span(192);
        panel.LWFascia(0).SetLeftText("1");
        panel.LWFascia(0).SetRightText("6");
        ShowTab(0);
        views::DrawUnequalSpanValley(doc);
    }
};

TEST_P(ValleyExport, FixedSketchLabelsAndRows)
{
    const std::string file = Export("valley.dxf");
    const double k = Imperial() ? 1 : 25.4;
    const double d = 100 / k; // drawing units per DXF unit
    const auto scaled = [k](std::vector<view_export_test::Line> lines) {
        for (view_export_test::Line& l : lines) {
            l.x1 *= k;
            l.y1 *= k;
            l.x2 *= k;
            l.y2 *= k;
        }
        return lines;
    };
    ExpectLines(file, scaled({{0, 74, 96, 74},
                       {0, 70, 96, 70},
                       {74.83, 70, 0, -4.83},
                       {69.17, 70, 0, 0.83},
                       {48, 42.34, 96, -5.66},
                       {50.83, 45.17, 96, 0},
                       {46, 40.34, 46, -7.66},
                       {50, 40.34, 50, -7.66},
                       {0, 72, 96, 72, true},
                       {48, 45.17, 48, -8.33, true},
                       {74, 72, 0, -2, true},
                       {48, 45.17, 96, -2.83, true}}),
                0.006 * k);
    EXPECT_TRUE(Dims(file).empty());
    EXPECT_TRUE(export_test::Blocks(file).empty());

    const double middle = (MinX(d) + MaxX(d)) / 2;
    const auto texts = TextsOf(file);
    ASSERT_GE(texts.size(), 4u);
    const view_export_test::Text main = texts[0], addition = texts[1], longValley = texts[2], shortValley = texts[3];
    EXPECT_EQ(main.text, "Main Roof Ridge Board");
    EXPECT_NEAR(main.x, middle - 10 * T, 0.006);
    EXPECT_NEAR(main.y, 76 * k, 0.006);
    EXPECT_EQ(addition.text, "Addition Ridge Board");
    EXPECT_NEAR(addition.y, -15 * k, 0.006);
    EXPECT_EQ(longValley.text, "Long Valley Rezude");
    EXPECT_NEAR(longValley.x, 34.085 * k, 0.006);
    EXPECT_NEAR(longValley.y, 36.415 * k, 0.006);
    EXPECT_NEAR(longValley.rotation, 45, 1e-9);
    EXPECT_EQ(shortValley.text, "Short Valley Rezude");
    EXPECT_NEAR(shortValley.x, 73.415 * k, 0.006);
    EXPECT_NEAR(shortValley.y, 23.585 * k, 0.006);
    EXPECT_NEAR(shortValley.rotation, -45, 1e-9);
    ExpectTitle(file, "Unequal Span Valley", 19, middle, MaxY(d) + DimText(d));

    const double x0 = MaxX(d) + 2 * T, y0 = 74 * k;
    ExpectRow(file, x0, y0, 1, "Common Slope = " + R().Pitch() + " (33.6901" + kDeg + ")");
    ExpectRow(file, x0, y0, 11, "Main Common Run = " + state.MzrConverter1.Inch2Mezur(192.0));
    ExpectRow(file, x0, y0, 12, "Addition Common Run = " + state.MzrConverter1.Inch2Mezur(144.0));
    ExpectRow(file, x0, y0, 15, "(theoretical runs)");
    ExpectRow(file, x0, y0, 20, "Fascias = 1 x 6");
    EXPECT_TRUE(prompts.Messages().empty()) << MessageTitles().front();

    state.marks.fasciaCut = document::FasciaCut::Square;
    EXPECT_FALSE(FindText(Export("square.dxf"), "Fascias = "));
    ExpectReadersOpenAll();
}

INSTANTIATE_TEST_SUITE_P(BothUnits, ValleyExport, ::testing::Values(Units::Imperial, Units::Metric),
                         view_export_test::UnitsTestName);

// A row whose value fails (the main roof's rezude missing): one message each, titled with the
// routine's name, and the rows after them written in their slots.
TEST_F(ViewExportTest, ValleyRowThatFailsLeavesItsSlot)
{
    state.RoofType = 10;
    ShowTab(0);
    views::DrawUnequalSpanValley(doc);
    state.Rezude2.reset();
    const std::string file = Export("failing.dxf");
    const auto messages = prompts.Messages();
    ASSERT_EQ(messages.size(), 2u);
    for (const auto& m : messages) {
        EXPECT_EQ(m.title, "ExportUnequalSpanValley");
        EXPECT_EQ(m.text.rfind("91 - ", 0), 0u) << m.text;
    }
    EXPECT_FALSE(FindText(file, "Main Common Run = "));
    EXPECT_FALSE(FindText(file, "Long Valley Run = "));
    EXPECT_EQ(Slots(file, 74, {"Addition Common Run = ", "Short Valley Run = ", "(theoretical runs)", "Commons = "}),
              (std::vector<int>{12, 13, 15, 17}));
    ExpectReadersOpenAll();
}

} // namespace
