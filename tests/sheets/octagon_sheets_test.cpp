// The printed octagon plan and octagon layout: the worked octagon's corners and dimensions,
// the pens, the jack lines and labels with their places, the note, the page's title and
// table, a spacing of 0.

#include "sheets/print_octagon_layout.h"
#include "sheets/print_octagon_plan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/sheets/plan_sheet_fixture.h"

namespace sheets_test {
namespace {

class OctagonPlanLayoutSheetTest : public PlanSheetFixture {
protected:
    static constexpr uint32_t kGreen = 0x00FF00;

    OctagonPlanLayoutSheetTest()
    {
        state.RoofType = 9;
        ShowTab(0);
    }

    // Hip run 120 (HipValSpan), the rest from it as the octagon calculation makes it.
    CRezude& Plan(float hipRun = 120)
    {
        CRezude& r = R();
        r.Span(0);
        r.HipValSpan(hipRun);
        r.Overhang(12);
        r.Slope(8);
        r.spacing(16);
        r.degrees(33.690067f);
        r.RezudeType(9);
        r.CalculateOctagon();
        return r;
    }

    // Run 120, overhang 12, 8/12, spacing 16, 1.5 lumber, calculated as the longest jack
    // (the layout tab's state).
    CRezude& Layout(float spacing = 16)
    {
        CRezude& r = R();
        r.Span(120);
        r.HipValSpan(0);
        r.Overhang(12);
        r.Slope(8);
        r.Thickness(1.5f);
        r.HipValThickness(1.5f);
        r.spacing(spacing);
        r.degrees(33.690067f);
        r.RezudeType(18);
        r.CalculateOctagon();
        ShowTab(3);
        return r;
    }

    // The printable width in points (Letter with half-inch margins), as the page turned.
    double PageWidth() const { return printer.Orientation() == 2 ? 720 : 540; }

    double Measured(std::size_t record) const
    {
        return common::LeadingNumber(state.colDimPoints->at(record * dxfwriter::kDimRecordItems + 34).Text());
    }
};

// HipValSpan 120, sf 10: corner k at 1200 from the centre (100, 100) at 45 k - 22.5 degrees;
// corner 1 is 1200 cos 22.5 = 1108.655 right and 1200 sin 22.5 = 459.220 up. The dimensions
// measure a side 2 x 120 sin 22.5 = 91.844, a hip 120 and the common run 120 cos 22.5 =
// 110.866, appended to what the screen left in colDimPoints.
TEST_F(OctagonPlanLayoutSheetTest, PlanCornersDimensionsAndSizes)
{
    Plan();
    state.colDimPoints = dxfwriter::DimPoints{};
    Sheet(&sheets::PrintOctagonPlan);
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_NEAR(state.m_Points[0].X, 100, 1e-4);
    EXPECT_NEAR(state.m_Points[0].Y, 100, 1e-4);
    EXPECT_NEAR(state.m_Points[1].X, 1208.655, 1e-2);
    EXPECT_NEAR(state.m_Points[1].Y, 559.220, 1e-2);
    for (int k = 2; k <= 8; ++k) {
        const double a = (45.0 * k - 22.5) * kPi / 180;
        EXPECT_NEAR(state.m_Points[k].X, 100 + 1200 * std::cos(a), 1e-2) << k;
        EXPECT_NEAR(state.m_Points[k].Y, 100 + 1200 * std::sin(a), 1e-2) << k;
    }
    ASSERT_EQ(state.colDimPoints->size(), 3 * dxfwriter::kDimRecordItems);
    EXPECT_NEAR(Measured(0), 91.844, 1e-3);
    EXPECT_NEAR(Measured(1), 120, 1e-3);
    EXPECT_NEAR(Measured(2), 110.866, 1e-3);
    // The window's sizes are the page's: 120, 160, 320 and 240 x pointheight.
    const double ph = state.pointheight;
    EXPECT_FLOAT_EQ(state.m_DimOffset, float(120 * ph));
    EXPECT_FLOAT_EQ(state.m_DimAbove, float(160 * ph));
    EXPECT_FLOAT_EQ(state.m_DimBelow, float(320 * ph));
    EXPECT_FLOAT_EQ(state.m_DimTextSize, float(240 * ph));
    EXPECT_EQ(state.m_dimcolor, kUserDimColor);
}

// The hips dotted at the thinnest pen, the sides solid with the thick pen W = CLng(3 x 3000 /
// ScaleWidth) (the page 10800 twips wide: 0.83 gives 1; line weight 4 gives 3.33, so 3), the
// dimensions solid in the page's dimension colour (black).
TEST_F(OctagonPlanLayoutSheetTest, PlanPens)
{
    Plan();
    state.m_linewidth = 4;
    Record(sheets::kOctagonPlanSheet, &sheets::RecordOctagonPlan);
    const std::vector<Line> lines = Lines();
    int hips = 0, sides = 0;
    for (const Line& l : lines) {
        const bool fromCentre = (l.x1 == 100 && l.y1 == 100) || (l.x2 == 100 && l.y2 == 100);
        if (fromCentre && l.style == 2) {
            ++hips;
            EXPECT_EQ(l.width, 0);
        }
    }
    EXPECT_EQ(hips, 8);
    for (int k = 1; k <= 8; ++k) {
        const int next = k == 8 ? 1 : k + 1;
        const document::PointXY a = state.m_Points[k], b = state.m_Points[next];
        for (const Line& l : lines)
            if ((l.x1 == Round(a.X) && l.y1 == Round(a.Y) && l.x2 == Round(b.X) && l.y2 == Round(b.Y)) ||
                (l.x1 == Round(b.X) && l.y1 == Round(b.Y) && l.x2 == Round(a.X) && l.y2 == Round(a.Y))) {
                ++sides;
                EXPECT_EQ(l.style, 0);
                EXPECT_EQ(l.width, 3) << k;
            }
    }
    EXPECT_EQ(sides, 8);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(OctagonPlanLayoutSheetTest, PlanPageTitleAndTable)
{
    RequirePdfToText();
    Plan();
    state.MzrConverter1.SetUnits(controls::FractMezur);
    state.MzrConverter1.SetFractionalValue(16);
    SetLumber(panel.LWRezude(0), "2", "6");
    SetLumber(panel.LWHipVal(), "2", "8");
    SetLumber(panel.LWFascia(0), "1", "8");
    Print();
    Snapshot("octagon_plan");
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    const std::vector<PdfWord> words = Words();
    const PdfWord* title = Find(words, "Octagon Roof - Plan View");
    ASSERT_NE(title, nullptr) << Text();
    // Centred on the page (the plan is wider than tall: landscape).
    EXPECT_EQ(printer.Orientation(), 2);
    EXPECT_NEAR((title->xMin + Find(words, "View")->xMax) / 2, 36 + PageWidth() / 2, 2);
    // Run 120 cos 22.5 = 110.866 = 9'-2 7/8"; the side 91.844 = 7'-7 7/8", the dimension's
    // text too; the hip's overhang 12 / cos 22.5 = 12.989 = 1'-1".
    for (const char* row : {"Common Run = 9'-2 7/8\"", "Common Overhang = 1'-0\"", "Hip Run = 10'-0\"",
                            "Hip Overhang = 1'-1\"", "Side Wall Length = 7'-7 7/8\"", "Common/Jack = 2 x 6",
                            "Hip = 2 x 8", "Fascia = 1 x 8", "Rezude Spacing = 16\""})
        EXPECT_NE(Find(words, row), nullptr) << row << "\n" << Text();
    // The slope rows: the pitch text keeps its own blank.
    EXPECT_NE(Find(words, "Common Slope = 8/12 (33.6901" + kDeg + ")"), nullptr) << Text();
    // After the spacing row (in inches) the converter is in feet and inches again.
    EXPECT_EQ(state.MzrConverter1.Units(), controls::FractMezur);
    // Columns at 0, a third and two thirds of the printable width (from 36).
    EXPECT_NEAR(Find(words, "Common Run")->xMin, 36, 1);
    EXPECT_NEAR(Find(words, "Common Slope")->xMin, 36 + PageWidth() / 3, 1);
    EXPECT_NEAR(Find(words, "Common/Jack")->xMin, 36 + PageWidth() * 2 / 3, 1);
    EXPECT_NEAR(Find(words, "Common Slope")->yMin, Find(words, "Common Run")->yMin, 0.5);

    // The square-cut fascia leaves its row out.
    state.marks.fasciaCut = document::FasciaCut::Square;
    Print();
    EXPECT_EQ(Find(Words(), "Fascia ="), nullptr);
    EXPECT_NE(Find(Words(), "Hip = 2 x 8"), nullptr);
}

// ---- the layout -------------------------------------------------------------------------------

// The worked layout (as the screen's): hip run 120 / cos 22.5 = 129.887 with its overhang
// 12.989, the bottom side W = 2 x 142.876 x sin 22.5 = 109.35 wide, k = 109 \ 16 = 6, n =
// CInt(2) = 2 further jacks a side; labels Length2 - i x
// CommonDifference, upright, the left ones right-aligned on their base line at the jack's
// line (x9 - 160 i), the right ones right-aligned at the top (x11 + 160 i), one text height
// under the eave.
TEST_F(OctagonPlanLayoutSheetTest, LayoutJacksLabelsAndNote)
{
    CRezude& r = Layout();
    Record(sheets::kOctagonLayoutSheet, &sheets::RecordOctagonLayout, kGreen);
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    const double w = 2 * double(r.m_AdjHipSpanWithOverhang) * std::sin(22.5 * kPi / 180);
    ASSERT_NEAR(w, 109.35, 0.01);
    const int n = 2;
    const double h = state.m_DimTextSize;
    EXPECT_FLOAT_EQ(state.m_DimTextSize, float(280 * state.pointheight));
    const double eave = state.m_Points[2].Y;
    const double x9 = 100 - 80 + 7.5, x11 = 100 + 80 - 7.5;
    const std::vector<Recorded> left = NumberTexts(kUpright, 26), right = NumberTexts(kUpright, 2);
    ASSERT_EQ(left.size(), n + 1u);
    ASSERT_EQ(right.size(), n + 1u);
    for (int i = 0; i <= n; ++i) {
        const double value = r.Length2() - i * double(r.CommonDifference());
        EXPECT_NEAR(common::LeadingNumber(left[i].text), value, 1e-4) << i;
        EXPECT_NEAR(common::LeadingNumber(right[i].text), value, 1e-4) << i;
        EXPECT_NEAR(left[i].x, x9 - 160 * i, 1) << i;
        EXPECT_NEAR(right[i].x, x11 + 160 * i, 1) << i;
        EXPECT_NEAR(left[i].y, eave - h, 1) << i;
        EXPECT_NEAR(right[i].y, eave - h, 1) << i;
    }
    // The jack lines in the dimension colour: the two longest of AS, the outermost shorter by
    // 2 spacings / tan 22.5; with the dimension, 3 x 4 lines of the dimension's own.
    const double as = r.m_AdjSpanWithOverhang * 10.0, step = 160 / std::tan(22.5 * kPi / 180);
    EXPECT_TRUE(HasLine(x9, eave, x9, eave + as));
    EXPECT_TRUE(HasLine(x11, eave, x11, eave + as));
    EXPECT_TRUE(HasLine(x9 - 320, eave, x9 - 320, eave + as - 2 * step));
    const std::vector<Line> green = LinesOf(kGreen);
    int jacks = 0;
    for (const Line& l : green)
        jacks += l.x1 == l.x2 && std::abs(l.y1 - Round(eave)) <= 1;
    EXPECT_EQ(jacks, 2 * (n + 1));
    // The eave and hips solid with the thick pen, the walls (inside them) dotted at 0.
    int walls = 0;
    for (const Line& l : Lines()) {
        if (l.color != 0)
            continue;
        if (l.style == 2) {
            ++walls;
            EXPECT_EQ(l.width, 0);
        } else {
            EXPECT_EQ(l.width, 1);
        }
    }
    EXPECT_EQ(walls, 5);
    // The note one text height right of the centre, half a text height above it.
    const std::vector<Recorded> note = TextsNamed("* jacks are measured along longest edge");
    ASSERT_EQ(note.size(), 1u);
    EXPECT_NEAR(note[0].x, 100 + h, 1);
    EXPECT_NEAR(note[0].y, 100 + h / 2, 1);
    EXPECT_EQ(note[0].align, 8);
    EXPECT_EQ(note[0].escapement, 0);
}

// n of -1 (a bottom side under one spacing): the two longest jacks, no label; n of 0: one
// label a side, both Length2.
TEST_F(OctagonPlanLayoutSheetTest, LayoutWithFewJacks)
{
    // A hip run of 40 with overhang 0: W = 2 x 40 sin 22.5 = 30.6, k = 31 \ 32 = 0.
    CRezude& r = R();
    r.Span(0);
    r.HipValSpan(40);
    r.Overhang(0);
    r.Slope(8);
    r.Thickness(1.5f);
    r.spacing(32);
    r.RezudeType(18);
    r.CalculateOctagon();
    Record(sheets::kOctagonLayoutSheet, &sheets::RecordOctagonLayout);
    EXPECT_TRUE(NumberTexts(kUpright, 26).empty());
    EXPECT_TRUE(NumberTexts(kUpright, 2).empty());
    // Spacing 10: k = 3, n = 0.
    r.spacing(10);
    r.CalculateOctagon();
    Record(sheets::kOctagonLayoutSheet, &sheets::RecordOctagonLayout);
    ASSERT_EQ(NumberTexts(kUpright, 26).size(), 1u);
    ASSERT_EQ(NumberTexts(kUpright, 2).size(), 1u);
    EXPECT_NEAR(Values(NumberTexts(kUpright, 26))[0], r.Length2(), 1e-4);
    EXPECT_TRUE(Messages().empty());
}

// A spacing of 0 from a project file: one message, no jack and no label on the page (the
// count divides by the spacing), the page printed all the same with its dimension drawn in
// the page's colour (black), and the user's colour back afterwards.
TEST_F(OctagonPlanLayoutSheetTest, LayoutSpacingZeroIsOneMessageAndNoJacks)
{
    Layout(0);
    Record(sheets::kOctagonLayoutSheet, &sheets::RecordOctagonLayout);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "PrintOctagonLayout: 11 - Division by zero");
    EXPECT_TRUE(NumberTexts(kUpright, 26).empty());
    EXPECT_TRUE(NumberTexts(kUpright, 2).empty());
    EXPECT_EQ(TextsNamed("* jacks are measured along longest edge").size(), 1u);
    EXPECT_TRUE(LinesOf(kUserDimColor).empty()) << "the dimension stays black after the error";
    EXPECT_FALSE(LinesOf(0).empty());

    if (!sparvik_test::HasPdfToText())
        return;
    state.m_dimcolor = kUserDimColor;
    Print();
    EXPECT_EQ(prompts.Messages().size(), 2u);
    EXPECT_TRUE(Has("Octagon Roof - Layout")) << Text();
    EXPECT_EQ(state.m_dimcolor, kUserDimColor);
}

TEST_F(OctagonPlanLayoutSheetTest, LayoutPage)
{
    RequirePdfToText();
    Layout();
    state.MzrConverter1.SetUnits(controls::FractMezur);
    state.MzrConverter1.SetFractionalValue(16);
    Print();
    Snapshot("octagon_layout");
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_TRUE(Has("Octagon Roof - Layout")) << Text();
    EXPECT_TRUE(Has("Rezude Spacing = 16\"")) << Text();
    EXPECT_TRUE(Has("Common Run = 10'-0\"")) << Text();
    EXPECT_TRUE(Has("* jacks are measured along longest edge")) << Text();
}

} // namespace
} // namespace sheets_test
