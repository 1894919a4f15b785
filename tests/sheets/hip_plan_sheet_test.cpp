// The printed hip plan: the outline's entries (those the DXF export reads), the slope marks,
// plan angles and dimensions at the page's sizes, the last common, the three titles, the
// table's rows by member type, square cut and last common, and a condition that cannot be
// tested.

#include "sheets/print_hip_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/error.h"
#include "tests/sheets/failing_panel.h"
#include "tests/sheets/plan_sheet_fixture.h"

namespace sheets_test {
namespace {

class HipPlanSheetTest : public PlanSheetFixture {
protected:
    HipPlanSheetTest() { ShowTab(0); }

    double Measured(std::size_t record) const
    {
        return common::LeadingNumber(state.colDimPoints->at(record * dxfwriter::kDimRecordItems + 34).Text());
    }
    std::size_t Records() const
    {
        return state.colDimPoints ? state.colDimPoints->size() / dxfwriter::kDimRecordItems : 0;
    }
};

// sf 10, run 120, both overhangs 12, spacing 16: L = 132, the ridge end 1320 up (regular
// hip), the ridge piece 1.5 spacings (240) on; walls 120 in. The dimensions: the ridge end
// above the hip-end wall (120) and the hip-end wall (2 x 120), appended to what the screen
// left; with a last common 100 from the wall corner: entry 16 (0, 120 + 1000), its line to
// the ridge line, its label standing on it and its distance.
TEST_F(HipPlanSheetTest, EntriesDimensionsAndLastCommon)
{
    RegularHip();
    state.colDimPoints = dxfwriter::DimPoints{};
    state.m_Points[16] = {-5, -5};
    Sheet(&sheets::PrintHipPlan);
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    const double expected[10][2] = {{0, 0},      {2640, 0},   {1320, 1320}, {1320, 1560}, {0, 1560},
                                    {2640, 1560}, {120, 1560}, {120, 120},   {2520, 120},  {2520, 1560}};
    for (int n = 0; n < 10; ++n) {
        EXPECT_NEAR(state.m_Points[n].X, expected[n][0], 1e-3) << n;
        EXPECT_NEAR(state.m_Points[n].Y, expected[n][1], 1e-3) << n;
    }
    EXPECT_EQ(state.m_Points[16].X, -5) << "no last common, entry 16 left";
    ASSERT_EQ(Records(), 2u);
    EXPECT_NEAR(Measured(0), 120, 1e-4);
    EXPECT_NEAR(Measured(1), 240, 1e-4);
    EXPECT_FLOAT_EQ(state.m_DimTextSize, float(240 * state.pointheight));
    EXPECT_EQ(state.m_dimcolor, kUserDimColor);

    panel.chkLastCommon().SetValue(1);
    panel.FtLastCommon().SetValue(100);
    state.colDimPoints = dxfwriter::DimPoints{};
    Record(sheets::kHipPlanSheet, &sheets::RecordHipPlan);
    EXPECT_NEAR(state.m_Points[16].X, 0, 1e-4);
    EXPECT_NEAR(state.m_Points[16].Y, 1120, 1e-3);
    EXPECT_TRUE(HasLine(0, 1120, 1320, 1120));
    ASSERT_EQ(Records(), 3u);
    EXPECT_NEAR(Measured(2), 100, 1e-4);
    const std::vector<Recorded> label = TextsNamed("Last Common");
    ASSERT_EQ(label.size(), 1u);
    EXPECT_EQ(label[0].x, 660);
    EXPECT_EQ(label[0].y, 1120);
    EXPECT_EQ(label[0].align, 14);
    EXPECT_EQ(std::abs(label[0].height), Round(1.25 * state.m_DimTextSize));

    // The grey box counts as checked.
    panel.chkLastCommon().SetValue(2);
    Record(sheets::kHipPlanSheet, &sheets::RecordHipPlan);
    EXPECT_EQ(TextsNamed("Last Common").size(), 1u);
    EXPECT_TRUE(Messages().empty());
}

// The slope marks as the rezude's pitch texts (their leading blank kept) or in degrees; the
// plan angles "Fixed" upright outside the left eave and level under the hip-end eave; the
// walls dotted at the thinnest pen, the outline with the thick pen, the dimensions in the
// page's dimension colour.
TEST_F(HipPlanSheetTest, MarksAnglesAndPens)
{
    RegularHip();
    Record(sheets::kHipPlanSheet, &sheets::RecordHipPlan, 0x00FF00);
    EXPECT_EQ(TextsNamed(" 8/12").size(), 2u);
    const double f = Round(state.m_DimTextSize);
    const std::vector<Recorded> a1 = TextsNamed("45.00" + kDeg);
    ASSERT_EQ(a1.size(), 2u);
    EXPECT_EQ(a1[0].escapement, kUpright);
    EXPECT_EQ(a1[0].align, 8);
    EXPECT_EQ(a1[0].x, Round(-f / 4));
    EXPECT_EQ(a1[0].y, Round(120 + f));
    EXPECT_EQ(a1[1].escapement, 0);
    EXPECT_EQ(a1[1].align, 0);
    EXPECT_EQ(a1[1].x, Round(120 + f));
    EXPECT_EQ(a1[1].y, Round(-f / 2));
    for (const Line& l : Lines()) {
        if (l.style == 2) {
            EXPECT_EQ(l.width, 0);
        } else if (l.color == 0) {
            EXPECT_EQ(l.width, 1); // CLng(3 x 3000 / 10800)
        }
    }
    EXPECT_TRUE(HasLine(0, 0, 2640, 0));
    EXPECT_FALSE(LinesOf(0x00FF00).empty());

    state.marks.riseOverRun = false;
    Record(sheets::kHipPlanSheet, &sheets::RecordHipPlan);
    EXPECT_EQ(TextsNamed("33.69007" + kDeg).size(), 2u);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(HipPlanSheetTest, TitlesAndTable)
{
    RequirePdfToText();
    state.MzrConverter1.SetUnits(controls::FractMezur);
    state.MzrConverter1.SetFractionalValue(16);
    RegularHip();
    SetLumber(panel.LWRezude(0), "2", "6");
    SetLumber(panel.LWRidge(), "2", "8");
    panel.chkLastCommon().SetValue(1);
    panel.FtLastCommon().SetValue(100);
    panel.FtLastCommon().SetText("8' 4");
    Print();
    Snapshot("hip_plan");
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    std::vector<PdfWord> words = Words();
    EXPECT_NE(Find(words, "Hip Roof - Plan View"), nullptr) << Text();
    EXPECT_EQ(Find(words, "Bastard"), nullptr);
    for (const char* row : {"Common Rezude Run = 10'-0\"", "Common Overhang = 1'-0\"", "Common = 2 x 6",
                            "Hip = 2 x 10", "Ridge = 2 x 8", "Fascia = 2 x 6",
                            "Last Common (distance o.c. from corner) = 8' 4"})
        EXPECT_NE(Find(words, row), nullptr) << row << "\n" << Text();
    EXPECT_NE(Find(words, "Main Slope = 8/12 (33.6901" + kDeg + ")"), nullptr) << Text();
    EXPECT_NE(Find(words, "Hip End Slope = 8/12 (33.6901" + kDeg + ")"), nullptr) << Text();
    EXPECT_EQ(Find(words, "Hip End Common Run"), nullptr) << "a plain hip's member type";
    // "Hip Rezude Slope =" without a blank of its own: the pitch's blank follows.
    const PdfWord* hipSlope = Find(words, "Hip Rezude Slope =");
    ASSERT_NE(hipSlope, nullptr) << Text();

    // A bastard hip's member type adds the hip end's run and overhang under the common rows;
    // rises that differ make the bastard title, the overhangs menu item its adjusted form.
    CRezude& r = R();
    r.RezudeType(16);
    panel.LWSlope(2).SetLeftValue(10);
    state.marks.overhangsEqual = true;
    Print();
    words = Words();
    EXPECT_NE(Find(words, "Bastard Hip Roof - Plan View (adjusted to make overhangs equal)"), nullptr) << Text();
    const PdfWord* run = Find(words, "Common Rezude Run");
    const PdfWord* endRun = Find(words, "Hip End Common Run = 10'-0\"");
    const PdfWord* overhang = Find(words, "Common Overhang");
    const PdfWord* endOverhang = Find(words, "Hip End Overhang = 1'-0\"");
    ASSERT_TRUE(run && endRun && overhang && endOverhang) << Text();
    EXPECT_LT(run->yMin, overhang->yMin);
    EXPECT_LT(overhang->yMin, endRun->yMin) << "the plan's rows: the common rows first";
    EXPECT_LT(endRun->yMin, endOverhang->yMin);
    state.marks.overhangsEqual = false;
    Print();
    EXPECT_TRUE(Has("Bastard Hip Roof - Plan View")) << Text();
    EXPECT_FALSE(Has("(adjusted to make overhangs equal)"));

    // Square cut: no fascia row, the last common moves up into its line.
    state.marks.fasciaCut = document::FasciaCut::Square;
    panel.chkLastCommon().SetValue(2);
    Print();
    words = Words();
    EXPECT_EQ(Find(words, "Fascia ="), nullptr);
    const PdfWord* ridge = Find(words, "Ridge = 2 x 8");
    const PdfWord* last = Find(words, "Last Common (distance o.c.");
    ASSERT_TRUE(ridge && last) << Text();
    EXPECT_NEAR(last->yMin - ridge->yMin, 9.0 * 2288 / 2048, 0.5);
    EXPECT_TRUE(Messages().empty());
}

// The last common's box cannot be read: its test is shown (once for the line, once for the
// row) and both are left out; the rest of the page prints.
TEST_F(HipPlanSheetTest, AConditionThatCannotBeTestedLeavesItsRowOut)
{
    RequirePdfToText();
    RegularHip();
    FailingPanel fields(panel, FailingPanel::Member::chkLastCommon);
    document::Document failing{state, fields, prompts};
    PreparePage();
    sheets::PrintHipPlan(failing, R());
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages()[0], "PrintHipPlan: 9 - Subscript out of range");
    EXPECT_EQ(Find(Words(), "Last Common"), nullptr) << Text();
    EXPECT_TRUE(Has("Hip Roof - Plan View")) << Text();
    EXPECT_TRUE(Has("Fascia = 2 x 6")) << Text();
    EXPECT_EQ(state.m_dimcolor, kUserDimColor);
}

} // namespace
} // namespace sheets_test
