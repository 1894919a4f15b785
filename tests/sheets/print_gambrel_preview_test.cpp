// The printed gambrel section (Design tab): the worked section's entries, walls, pens and
// four dimensions; the purlin joint cuts; the metric walls of 152 x 38 and the entries the
// screen's section gives; defined entries where a project left no support or no fascia cut
// checked; the square-cut eaves (reaching the wall or fitting, no copies of the tail ends);
// the title and table read back from the page; the unit marks off after a metric page.
//
// The worked section (imperial, sf 10, SD 12), worked by hand:
// B (bottom): Slope 29, Span 24, Overhang 12, Heel 7, Depth 5.5; PlumbCut
// sqrt((29 x 5.5 / 12)² + 5.5²) = 14.384659, Seat (PlumbCut - 7) x 12 / 29 = 3.0557208,
// MaxSeat 12 x PlumbCut / 29 = 5.9522725, m_ActualRise 29 x 24 / 12 = 58, with the overhang
// 29 x 36 / 12 = 87; fascia cut 5.5.
// T (top): Slope 5, Span 48, no overhang or heel, Depth 5.5; PlumbCut 5.9583333, MaxSeat
// 12 x PlumbCut / 5 = 14.3, m_ActualRise 20.
// So P1 = (120, 290), P2 = (360, 870), P3 = (840, 1070), P4 = (840, 1070 - 59.583) =
// (840, 1010.417), P5 = (1320, 870), P6 = (1560, 290), P7 = (1680, 0); on flush walls P8 =
// (360 + 143, 870), P9 = (360, 870 - 143.84659) = (360, 726.153); the walls 60 wide from the
// joints down h = (58 + 7) x 10 = 650 to the seat level 220, plates 15 thick. P12 = (120,
// 220), P13 = (150.557, 220). The square cut fits (12 x ... dx = 5.5 cos(atan(12 / 29)) =
// 5.082 < 12): P22 = (120, 290 - 143.84659) = (120, 146.153), P23 = (1560, 146.153).
// Dimensions: 870 - 220 = 650 (5'-5"), 1070 - 870 = 200 (1'-8"), 1560 - 120 = 1440 (12'-0"),
// 1320 - 360 = 960 (8'-0").
// Purlins: Purlin_angle (atan(29/12) + atan(5/12)) / 2 = 45.070215 degrees, m_PurlinCut
// 5.5 / cos(22.450354) = 5.951023: P8 = P9 = P2 + 59.51023 (sin 45.07, -cos 45.07) =
// (402.132, 827.972), and mirrored P10 = P11 = (1277.868, 827.972).

#include "sheets/print_gambrel_preview.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/numbers.h"
#include "dxfwriter/dim_points.h"
#include "engine/rezude.h"
#include "sheets/sheet_page.h"
#include "tests/sheets/sheet_fixture.h"
#include "tests/support/shared_values.h"
#include "tests/views/recording_reader.h"
#include "views/draw_gambrel_preview.h"

namespace sheets_test {
namespace {

using document::FasciaCut;
using document::GambrelSupport;
using recording_reader::Line;
using sparvik_test::kSentinel;

void WorkedBottom(CRezude& B, float overhang = 12, float heel = 7, float depth = 5.5f)
{
    const double plumb = std::sqrt(std::pow(29.0 * depth / 12, 2) + double(depth) * depth);
    B.RezudeType(19);
    B.Slope(29);
    B.degrees(67.52056f);
    B.Span(24);
    B.Overhang(overhang);
    B.Heel(heel);
    B.Depth(depth);
    B.PlumbCut(common::ToSingle(plumb));
    B.Seat(common::ToSingle((plumb - heel) * 12 / 29));
    B.MaxSeat(common::ToSingle(12 * plumb / 29));
    B.m_ActualRise = 58;
    B.m_ActualRiseWithOverhang = common::ToSingle(29 * (24.0 + overhang) / 12);
    B.m_FasciaCut = 5.5f;
    B.Purlin_angle = 45.070215f;
    B.m_PurlinCut = 5.951023f;
    B.Purlins(false);
}

void WorkedTop(CRezude& T)
{
    T.RezudeType(20);
    T.Slope(5);
    T.degrees(22.61986f);
    T.Span(48);
    T.Overhang(0);
    T.Heel(0);
    T.Depth(5.5f);
    T.PlumbCut(5.9583333f);
    T.MaxSeat(14.3f);
    T.Seat(0);
    T.m_ActualRise = 20;
    T.m_ActualRiseWithOverhang = 20;
}

class GambrelSectionSheetTest : public SheetFixture {
protected:
    GambrelSectionSheetTest()
    {
        state.RoofType = 13;
        state.m_linewidth = 2;
        WorkedBottom(B());
        WorkedTop(T());
        Support(GambrelSupport::WallSupport);
        Cut(FasciaCut::Square);
        ShowTab(0);
        panel.FtSpan(2).SetText("4'");
        panel.FtSpan(0).SetText("2'");
        panel.FtOverhang(0).SetText("1'");
        panel.FtRidge(0).SetText("8'");
        panel.FtRidge(1).SetText("6'");
        panel.FtHeel(0).SetText("7\"");
        panel.FtSeat(0).SetText("3 1/16\"");
        panel.FTUpperFascia().SetText("5 1/2\"");
    }

    CRezude& B() { return *state.Rezude1; }
    CRezude& T() { return *state.Rezude2; }
    void Support(GambrelSupport support)
    {
        state.marks.gambrelSupport = support;
        B().Purlins(support == GambrelSupport::Purlins);
        T().Purlins(support == GambrelSupport::Purlins);
    }
    void Cut(FasciaCut cut) { state.marks.gambrelFasciaCut = cut; }

    // The sheet's recording alone after the command's set-up, every entry a sentinel before.
    void Record()
    {
        PreparePage();
        state.colDimPoints.reset();
        for (document::PointXY& p : state.m_Points)
            p = {kSentinel, kSentinel};
        {
            sheets::SheetPage page(doc, kFrame);
            sheets::RecordGambrelPreview(page, B(), T());
        }
        Meta().MetaClose();
    }

    void ExpectPoint(int n, double x, double y, double tol = 2e-3)
    {
        EXPECT_NEAR(state.m_Points[n].X, x, tol) << "P" << n;
        EXPECT_NEAR(state.m_Points[n].Y, y, tol) << "P" << n;
    }
    bool Untouched(int n) const { return state.m_Points[n].X == kSentinel && state.m_Points[n].Y == kSentinel; }

    std::vector<Line> Between(double x1, double y1, double x2, double y2, double tol = 1)
    {
        return recording_reader::LinesBetween(recording_reader::RecordedLines(Meta()), x1, y1, x2, y2, tol);
    }
    std::size_t Records() const
    {
        return state.colDimPoints ? state.colDimPoints->size() / dxfwriter::kDimRecordItems : 0;
    }
    std::string Measured(std::size_t i) const
    {
        return (*state.colDimPoints)[i * dxfwriter::kDimRecordItems + 34].Text();
    }
    bool Has(const std::string& text) const { return Find(Words(), text) != nullptr; }
    void ExpectNoMessages() const
    {
        const std::vector<platform::PromptCall> messages = prompts.Messages();
        EXPECT_TRUE(messages.empty()) << messages.front().title << ": " << messages.front().text;
    }

    static constexpr sheets::SheetFrame kFrame{.name = "PrintGambrelPreview"};
};

// ---- the section -----------------------------------------------------------------------------

TEST_F(GambrelSectionSheetTest, WorkedSectionOnFlushWalls)
{
    Record();
    ExpectPoint(0, 0, 0);
    ExpectPoint(1, 120, 290);
    ExpectPoint(2, 360, 870);
    ExpectPoint(3, 840, 1070);
    ExpectPoint(4, 840, 1010.41667);
    ExpectPoint(5, 1320, 870);
    ExpectPoint(6, 1560, 290);
    ExpectPoint(7, 1680, 0);
    ExpectPoint(8, 503, 870);
    ExpectPoint(9, 360, 726.15341);
    ExpectPoint(13, 150.557208, 220);
    ExpectPoint(22, 120, 146.15341);
    ExpectPoint(23, 1560, 146.15341);
    // The copies the dimensions read: the right joint's seat end, both heel feet, and the
    // point above the left one at the joints' height.
    ExpectPoint(30, 1177, 870);
    ExpectPoint(32, 120, 220);
    ExpectPoint(34, 1560, 220);
    ExpectPoint(31, 120, 870);

    // The left wall, 60 wide from the joint down to the seat level, its two plate lines 15
    // in; the right one mirrored. Every outline line at the printer's weight of 2.
    for (const auto& [x1, y1, x2, y2] : {std::array<double, 4>{360, 870, 360, 220}, {360, 220, 420, 220},
                                         {420, 220, 420, 870}, {360, 855, 420, 855}, {420, 235, 360, 235},
                                         {1320, 220, 1260, 220}, {1260, 855, 1320, 855}}) {
        const std::vector<Line> found = Between(x1, y1, x2, y2);
        ASSERT_FALSE(found.empty()) << x1 << "," << y1 << " - " << x2 << "," << y2;
        EXPECT_EQ(found.front().style, 0);
        EXPECT_EQ(found.front().width, 2);
    }
    // The heel lines dotted at width 0 (there is an overhang), the seat lines solid again.
    for (const double x : {120.0, 1560.0}) {
        const std::vector<Line> heel = Between(x, 290, x, 220);
        ASSERT_EQ(heel.size(), 1u) << x;
        EXPECT_EQ(heel[0].style, 2);
        EXPECT_EQ(heel[0].width, 0);
    }
    const std::vector<Line> seat = Between(120, 220, 150.557, 220);
    ASSERT_EQ(seat.size(), 1u);
    EXPECT_EQ(seat[0].style, 0);
    EXPECT_EQ(seat[0].width, 2);

    // The four dimensions in their order: the joint over the seat level, the ridge over the
    // joints, the width between the eave points, the span between the joints.
    ASSERT_EQ(Records(), 4u);
    EXPECT_EQ(Measured(0), "5'-5\"");
    EXPECT_EQ(Measured(1), "1'-8\"");
    EXPECT_EQ(Measured(2), "12'-0\"");
    EXPECT_EQ(Measured(3), "8'-0\"");
    // Full-size texts and offsets: the text as high as the offset, 240 x the point size.
    EXPECT_FLOAT_EQ(state.m_DimTextSize, common::ToSingle(240.0 * state.pointheight));
    EXPECT_FLOAT_EQ(state.m_DimOffset, state.m_DimTextSize);
    EXPECT_FLOAT_EQ(state.m_DimBelow, common::ToSingle(160.0 * state.pointheight));
    EXPECT_EQ(state.m_dimcolor, state.m_SavedDimColor);
    ExpectNoMessages();
}

// Without an overhang the heel lines keep the outline's pen.
TEST_F(GambrelSectionSheetTest, HeelLinesSolidWithoutAnOverhang)
{
    WorkedBottom(B(), 0);
    Record();
    for (const double x : {0.0, 1440.0}) {
        const std::vector<Line> heel = Between(x, 0, x, -70);
        ASSERT_EQ(heel.size(), 1u) << x;
        EXPECT_EQ(heel[0].style, 0);
        EXPECT_EQ(heel[0].width, 2);
    }
    // The width dimension then ends at the heel feet.
    ExpectPoint(22, 0, -70);
    ExpectPoint(23, 1440, -70);
    ExpectNoMessages();
}

TEST_F(GambrelSectionSheetTest, PurlinJointCutsBisectTheSlopes)
{
    Support(GambrelSupport::Purlins);
    Record();
    ExpectPoint(8, 402.13163, 827.97151, 5e-3);
    ExpectPoint(9, 402.13163, 827.97151, 5e-3);
    // Dimension2 writes P10 and P11.Y itself: the right joint's cut end as P30 copied it.
    ExpectPoint(30, 1277.86837, 827.97151, 5e-3);
    EXPECT_NEAR(state.m_Points[11].X, 1277.86837, 5e-3);
    EXPECT_EQ(Between(360, 870, 402.13, 827.97).size(), 1u);
    EXPECT_EQ(Between(1320, 870, 1277.87, 827.97).size(), 1u);
    // No walls under the joints.
    EXPECT_TRUE(Between(360, 870, 360, 220).empty());
    ExpectNoMessages();
}

// Metric: sf 1, SD 1000. B: Slope 2417, Span 600, Overhang 300, Heel 175, Depth 140 (PlumbCut
// 366.19806, Seat 79.10553, m_ActualRise 1450.2, with the overhang 2175.3); T: Slope 417,
// Span 1200 (PlumbCut 151.68462, MaxSeat 363.75208, rise 500.4). The left joint at (900,
// 2175.3), the seat level 2175.3 - (1450.2 + 175) = 550.1. The walls are 152 wide with plates
// of 38, as the screen draws them (they were 6 x 1.5 mm).
class MetricSectionSheetTest : public GambrelSectionSheetTest {
protected:
    MetricSectionSheetTest()
    {
        state.SlopeDenominator = 1000;
        state.scalefactor = 1;
        B().Slope(2417);
        B().Span(600);
        B().Overhang(300);
        B().Heel(175);
        B().Depth(140);
        B().PlumbCut(366.19806f);
        B().Seat(79.10553f);
        B().MaxSeat(151.5089f);
        B().m_ActualRise = 1450.2f;
        B().m_ActualRiseWithOverhang = 2175.3f;
        B().m_FasciaCut = 140;
        T().Slope(417);
        T().Span(1200);
        T().Depth(140);
        T().PlumbCut(151.68462f);
        T().MaxSeat(363.75208f);
        T().m_ActualRise = 500.4f;
        T().m_ActualRiseWithOverhang = 500.4f;
    }
};

TEST_F(MetricSectionSheetTest, WallsOf152By38)
{
    Record();
    ExpectPoint(2, 900, 2175.3);
    ExpectPoint(32, 300, 550.1);
    EXPECT_EQ(Between(900, 2175, 900, 550).size(), 1u);
    EXPECT_EQ(Between(1052, 550, 1052, 2175).size(), 1u);
    EXPECT_EQ(Between(900, 2137, 1052, 2137).size(), 1u);
    EXPECT_EQ(Between(1052, 588, 900, 588).size(), 1u);
    EXPECT_EQ(Between(3300, 2137, 3148, 2137).size(), 1u);
    EXPECT_TRUE(Between(900, 2174, 906, 2174, 0.5).empty()) << "no wall of 6 mm";
    ExpectNoMessages();
}

// The sheet's section is the screen's: every entry both write (and the copies of those the
// dimensions overwrite) equal, in each eave cut.
TEST_F(MetricSectionSheetTest, SectionEqualsTheScreens)
{
    for (FasciaCut cut : {FasciaCut::Square, FasciaCut::Plumb, FasciaCut::Level}) {
        Cut(cut);
        for (document::PointXY& p : state.m_Points)
            p = {kSentinel, kSentinel};
        ShowTab(0);
        views::DrawGambrelPreview(doc, B(), T());
        const auto screen = state.m_Points;
        Record();
        for (int n : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 13, 15, 18, 19, 20, 21, 22, 23, 30, 32, 34}) {
            if (cut == FasciaCut::Level && (n == 18 || n == 19))
                continue; // the screen's copies of the level cut's ends
            EXPECT_FLOAT_EQ(state.m_Points[n].X, screen[n].X) << int(cut) << " P" << n;
            EXPECT_FLOAT_EQ(state.m_Points[n].Y, screen[n].Y) << int(cut) << " P" << n;
        }
    }
    ExpectNoMessages();
}

// ---- what the menus leave unchecked ------------------------------------------------------------

// A project can leave no support item checked: both joint entries are the joint, so the
// upper rezudes' undersides end there and the lower ones start there (not at what an
// earlier drawing left).
TEST_F(GambrelSectionSheetTest, NoSupportCheckedTheJointsStandForTheirSupports)
{
    Support(GambrelSupport::None);
    Record();
    ExpectPoint(8, 360, 870);
    ExpectPoint(9, 360, 870);
    ExpectPoint(30, 1320, 870);
    EXPECT_NEAR(state.m_Points[11].X, 1320, 2e-3);
    EXPECT_EQ(Between(840, 1010.42, 360, 870).size(), 1u);
    EXPECT_EQ(Between(840, 1010.42, 1320, 870).size(), 1u);
    EXPECT_EQ(Between(360, 870, 150.557, 220).size(), 1u);
    EXPECT_EQ(Between(1320, 870, 1529.443, 220).size(), 1u);
    ExpectNoMessages();
}

// No fascia cut checked, with an overhang: no eaves are drawn and the width dimension runs
// between the tail ends, 1680 (14'-0").
TEST_F(GambrelSectionSheetTest, NoFasciaCutCheckedTheWidthEndsAtTheTailEnds)
{
    Cut(FasciaCut::None);
    Record();
    for (int n : {16, 17, 18, 19})
        EXPECT_TRUE(Untouched(n)) << n;
    ExpectPoint(22, 0, 0);
    ExpectPoint(23, 1680, 0);
    ASSERT_EQ(Records(), 4u);
    EXPECT_EQ(Measured(2), "14'-0\"");
    ExpectNoMessages();
}

// ---- the square-cut eaves ----------------------------------------------------------------------

// Slope 29, Depth 7.25 (PlumbCut 18.961595): a = atan(12 / 29) = 0.39234 rad, (dx, dy) = 7.25
// (cos a, -sin a) = (6.6991, -2.7721). An overhang of 6 is shorter: the cut stops on the wall
// line, 6 x 12 / 29 = 2.4828 down, the offset (60, -24.828); 10.5 is longer: the full cut
// (66.991, -27.721). The sheet keeps no copies of the tail ends in P16 and P17.
TEST_F(GambrelSectionSheetTest, SquareCutReachesTheWallOrFits)
{
    struct Case {
        float overhang;
        double x, y;
    };
    for (const Case& c : {Case{6, 60, -24.827586}, Case{10.5f, 66.991220, -27.720505}}) {
        WorkedBottom(B(), c.overhang, 7, 7.25f);
        Record();
        ExpectPoint(18, c.x, c.y);
        ExpectPoint(19, 2.0 * state.m_Points[3].X - c.x, c.y);
        EXPECT_TRUE(Untouched(16)) << c.overhang;
        EXPECT_TRUE(Untouched(17)) << c.overhang;
        EXPECT_EQ(Between(0, 0, c.x, c.y).size(), 1u) << c.overhang;
    }
    // Reaching the wall: P22 on the wall line at the cut's end (below the seat level 75).
    WorkedBottom(B(), 6, 7, 7.25f);
    Record();
    ExpectPoint(22, 60, -24.827586);
    // A cut that ends above the seat level: overhang 2 (P1 = (20, 48.333)), heel 7, seat level
    // 48.333 - 70 = -21.667; the cut ends 2 x 12 / 29 x 10 = 8.276 down: P22 takes the seat
    // level, P18 keeps the cut's end.
    WorkedBottom(B(), 2, 7, 7.25f);
    Record();
    ExpectPoint(18, 20, -8.275862);
    ExpectPoint(22, 20, -21.666667);
    ExpectNoMessages();
}

// ---- the page ---------------------------------------------------------------------------------

class GambrelSectionPageTest : public GambrelSectionSheetTest {
protected:
    void SetUp() override
    {
        if (!sparvik_test::HasPdfToText())
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    }
};

TEST_F(GambrelSectionPageTest, TitleAndTableOfARegularGambrel)
{
    state.marks.gambrelRegular = true;
    Print();
    const std::vector<PdfWord> words = Words();
    EXPECT_TRUE(Find(words, "Gambrel Roof (ridge board/purlins not shown)")) << Text();
    for (const char* row : {"Upper Slope = 4.970563/12 (5/12)(22.5\xC2\xBA)",
                            "Lower Slope = 28.970563/12 (29/12)(67.5\xC2\xBA)", "Upper Span = 4'", "Lower Span = 2'",
                            "Overhang = 1'", "Upper Height = 8'", "Lower Height = 6'", "Heel = 7\"",
                            "Seat = 3 1/16\"", "Rezude = 2 x 8", "Ridge = 2 x 8", "Fascia = 2 x 6"})
        EXPECT_TRUE(Find(words, row)) << row << "\n" << Text();
    EXPECT_FALSE(Find(words, "Upper Fascia =")) << "a regular gambrel has none";
    // Three columns: the first at the left edge, the others at a third and two thirds.
    const PdfWord* slope = Find(words, "Upper Slope =");
    const PdfWord* height = Find(words, "Upper Height =");
    const PdfWord* lumber = Find(words, "Rezude =");
    ASSERT_TRUE(slope && height && lumber);
    EXPECT_NEAR(slope->yMax, height->yMax, 0.5);
    EXPECT_NEAR(slope->yMax, lumber->yMax, 0.5);
    EXPECT_LT(slope->xMin, height->xMin);
    EXPECT_LT(height->xMin, lumber->xMin);
    ExpectNoMessages();
}

TEST_F(GambrelSectionPageTest, CustomSlopesUpperFasciaAndPurlins)
{
    state.marks.gambrelRegular = false;
    Support(GambrelSupport::WallSupportRaised);
    // The slope texts as the calculation leaves them.
    B().HipValSlope(5);
    T().HipValSlope(29);
    for (CRezude* r : {&B(), &T()}) {
        r->Thickness(1.5f);
        r->RidgeThickness(1.5f);
        r->RidgeDepth(5.5f);
        r->CalculateGambrel();
    }
    ASSERT_EQ(T().Pitch(), " 5/12");
    ASSERT_EQ(B().Pitch(), " 29/12");
    Print();
    // atan(5 / 12) = 22.619865 and atan(29 / 12) = 67.520561 degrees, to four decimals.
    EXPECT_TRUE(Has("Upper Slope = 5/12 (22.6199\xC2\xBA)")) << Text();
    EXPECT_TRUE(Has("Lower Slope = 29/12 (67.5206\xC2\xBA)")) << Text();
    EXPECT_TRUE(Has("Upper Fascia = 5 1/2\"")) << Text();

    Support(GambrelSupport::Purlins);
    Print();
    EXPECT_TRUE(Has("Ridge/Purlins = 2 x 8")) << Text();
    EXPECT_FALSE(Has("Upper Fascia =")) << "only on a raised wall";
    ExpectNoMessages();
}

TEST_F(GambrelSectionPageTest, AMetricPagePutsItsUnitMarksAway)
{
    state.SlopeDenominator = 1000;
    state.scalefactor = 1;
    controls::MzrConverter& c = state.MzrConverter1;
    c.SetBaseUnits(controls::MillimeterBase);
    c.SetUnits(controls::Millimeters);
    c.SetDecimalPlaces(0);
    c.SetShowMMSeparator(true);
    c.SetShowUnits(false);
    state.marks.gambrelRegular = true;
    WorkedBottom(B());
    Print();
    EXPECT_TRUE(Has("Upper Slope = 414/1000 (22.5\xC2\xBA)")) << Text();
    EXPECT_TRUE(Has("Lower Slope = 2414/1000 (67.5\xC2\xBA)")) << Text();
    // The header turned the marks on; the screen's lengths show none again.
    EXPECT_FALSE(c.ShowUnits());
    EXPECT_EQ(c.Inch2Mezur(4572), "4 572");
    ExpectNoMessages();
}

} // namespace
} // namespace sheets_test
