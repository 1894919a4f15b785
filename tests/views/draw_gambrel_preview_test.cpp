// DrawGambrelPreview and the gambrel section figure: the worked section's entries with each
// support and each eave cut, the walls (imperial and metric), the dotted heel lines, the four
// dimensions in their order with their text sizes and the width text's side, the entries
// the view must not write, and the figure as the printed sheet draws it.
//
// The worked section (imperial, sf 10, SD 12) is that of tests/views/worked_roofs.h, whose
// comment works its values out: bottom 29/12 over 24 with a 12 overhang and heel 7, top 5/12
// over 48; square cut (dx, dy) = (5.0820928, -2.1029348), h = 73.84659; the purlin cut from
// P2 at -44.929785 degrees, 59.51 long.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/numbers.h"
#include "document/document_state.h"
#include "engine/rezude.h"
#include "figures/gambrel_section.h"
#include "tests/views/recording_reader.h"
#include "tests/views/rezude_view_support.h"
#include "tests/views/worked_roofs.h"
#include "views/draw_gambrel_preview.h"

namespace {

using document::FasciaCut;
using document::GambrelSupport;
using rezude_view_test::kSentinel;

using worked_roofs::WorkedGambrelBottom;
using worked_roofs::WorkedGambrelTop;

class GambrelPreviewTest : public rezude_view_test::RezudeViewTest {
protected:
    GambrelPreviewTest()
    {
        state.RoofType = 13;
        WorkedGambrelBottom(B());
        WorkedGambrelTop(T());
        Support(GambrelSupport::WallSupport);
        Cut(FasciaCut::Square);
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
    void Draw()
    {
        FillSentinels();
        views::DrawGambrelPreview(doc, B(), T());
    }
    std::vector<recording_reader::Line> Recording() { return recording_reader::RecordedLines(Meta()); }
    // The lines of the recording between two points, as (x, y) in drawing units.
    std::size_t LinesBetween(double x1, double y1, double x2, double y2, int style = 0, double tol = 1)
    {
        std::size_t n = 0;
        for (const recording_reader::Line& l : recording_reader::LinesBetween(Recording(), x1, y1, x2, y2, tol))
            n += l.style == style;
        return n;
    }
    // The right half mirrors the left about the ridge: P(right) = (2 P3.X - P(left).X, P(left).Y).
    void ExpectMirror(int left, int right)
    {
        const document::PointXY l = state.m_Points[left], r = state.m_Points[right];
        EXPECT_NEAR(double(l.X) + r.X, 2.0 * state.m_Points[3].X, 1e-3) << left << " / " << right;
        EXPECT_NEAR(l.Y, r.Y, 1e-3) << left << " / " << right;
    }
};

// ---- the outline ------------------------------------------------------------------------------

TEST_F(GambrelPreviewTest, WorkedSectionOnAFlushWall)
{
    Draw();
    ExpectPoint(0, 0, 0);
    ExpectPoint(1, 120, 290);
    ExpectPoint(2, 360, 870);
    ExpectPoint(3, 840, 1070);
    ExpectPoint(20, 360, 870);
    ExpectPoint(4, 840, 1010.41666);
    ExpectPoint(21, 1320, 870);
    ExpectPoint(5, 1320, 870);
    ExpectPoint(6, 1560, 290);
    ExpectPoint(7, 1680, 0);
    ExpectPoint(8, 503, 870);
    ExpectPoint(9, 360, 726.15341);
    ExpectPoint(13, 150.557208, 220);
    ExpectPoint(14, 1560, 220); // Dimension2 leaves entry 14 alone here
    ExpectPoint(15, 1529.442792, 220);
    // Copies of P10, P11, P12 and P14 taken before the dimensions (which write 10 to 12),
    // and the wall line at the joint's height.
    ExpectPoint(30, 1177, 870);
    ExpectPoint(31, 1320, 726.15341);
    ExpectPoint(32, 120, 220);
    ExpectPoint(34, 1560, 220);
    ExpectPoint(35, 120, 870);
    for (int n = 24; n <= 29; ++n)
        EXPECT_TRUE(Untouched(n)) << n;
    EXPECT_TRUE(prompts.Messages().empty()) << MessageTitles().front();
    EXPECT_TRUE(Picture1.HasPicture());

    // The walls under the joints: 6 wide on the inner side, from the joint down to the seat
    // level, plate lines 1.5 below the top and above the bottom.
    EXPECT_EQ(LinesBetween(360, 870, 360, 220), 1u);
    EXPECT_EQ(LinesBetween(420, 220, 420, 870), 1u);
    EXPECT_EQ(LinesBetween(360, 855, 420, 855), 1u);
    EXPECT_EQ(LinesBetween(420, 235, 360, 235), 1u);
    EXPECT_EQ(LinesBetween(1320, 855, 1260, 855), 1u);
    EXPECT_EQ(LinesBetween(1260, 235, 1320, 235), 1u);
    // The undersides run with the slopes: 29 in 12 below, 5 in 12 above.
    const auto& p = state.m_Points;
    EXPECT_NEAR((double(p[9].Y) - p[13].Y) / (double(p[9].X) - p[13].X), 29.0 / 12, 1e-4);
    EXPECT_NEAR((double(p[4].Y) - p[8].Y) / (double(p[4].X) - p[8].X), 5.0 / 12, 1e-4);
    // With an overhang the heel lines are dotted; the seat cuts and the level line solid.
    EXPECT_EQ(LinesBetween(120, 290, 120, 220, 2), 1u);
    EXPECT_EQ(LinesBetween(1560, 290, 1560, 220, 2), 1u);
    EXPECT_EQ(LinesBetween(151, 220, 1529, 220), 1u);
}

TEST_F(GambrelPreviewTest, PurlinJointCutsBisectTheSlopes)
{
    Support(GambrelSupport::Purlins);
    Draw();
    ExpectPoint(8, 402.1315, 827.9717);
    ExpectPoint(9, 402.1315, 827.9717);
    ExpectPoint(30, 1277.8685, 827.9717);
    ExpectPoint(31, 1277.8685, 827.9717);
    // No wall.
    EXPECT_EQ(LinesBetween(360, 855, 420, 855), 0u);
    EXPECT_EQ(LinesBetween(360, 870, 360, 220), 0u);
    // The purlins come from the rezude, whatever the menu says.
    state.marks.gambrelSupport = GambrelSupport::WallSupport;
    Draw();
    ExpectPoint(8, 402.1315, 827.9717);
}

TEST_F(GambrelPreviewTest, WithoutASupportTheJointEntriesKeepTheirValues)
{
    Support(GambrelSupport::None);
    Draw();
    for (int n : {8, 9})
        EXPECT_TRUE(Untouched(n)) << n;
    EXPECT_FALSE(Untouched(10)); // Dimension2's text point
    EXPECT_EQ(state.m_Points[30].X, kSentinel); // the copy of the unwritten P10
    ExpectPoint(13, 150.557208, 220);
    EXPECT_TRUE(prompts.Messages().empty());
}

// The upper rezude raised on the walls: heel 4, and a tail of 5.5 sin(atan 5/12) = 2.1153846
// past the wall, so its top edge rises 5 x 50.1153846 / 12 = 20.881410 from its tail end.
// Its seat on the wall is its own Seat, 4.7.
TEST_F(GambrelPreviewTest, RaisedWall)
{
    Support(GambrelSupport::WallSupportRaised);
    T().Heel(4);
    T().Overhang(2.1153846f);
    T().m_ActualRiseWithOverhang = 20.88141f;
    T().Seat(4.7f);
    Draw();
    ExpectPoint(3, 840, 1110);
    ExpectPoint(4, 840, 1050.41666);
    ExpectPoint(20, 338.846154, 901.1859);
    ExpectPoint(21, 1341.153846, 901.1859);
    ExpectPoint(5, 1320, 870);
    ExpectPoint(8, 407, 870);
    ExpectPoint(30, 1273, 870);
    ExpectMirror(20, 21);
    // The closing lines from the lower rezudes' tops to the upper tails, and the walls.
    EXPECT_EQ(LinesBetween(360, 870, 339, 901), 1u);
    EXPECT_EQ(LinesBetween(1320, 870, 1341, 901), 1u);
    EXPECT_EQ(LinesBetween(360, 855, 420, 855), 1u);
}

// Metric: sf 1, SD 1000. B: Slope 2417, Span 600, Overhang 300, Heel 175, Depth 140 (PlumbCut
// 366.19806, Seat 79.10553, m_ActualRise 1450.2, with the overhang 2175.3); T: Slope 417,
// Span 1200 (PlumbCut 151.68462, MaxSeat 363.75208, rise 500.4). The walls are 152 wide with
// plates of 38: the left joint at (900, 2175.3), the seat level 2175.3 - 1625.2 = 550.1.
class MetricGambrelTest : public GambrelPreviewTest {
protected:
    MetricGambrelTest()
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

TEST_F(MetricGambrelTest, WallsOf152By38)
{
    Draw();
    ExpectPoint(2, 900, 2175.3);
    ExpectPoint(32, 300, 550.1);
    ExpectPoint(8, 1263.75208, 2175.3);
    EXPECT_EQ(LinesBetween(900, 2175, 900, 550), 1u);
    EXPECT_EQ(LinesBetween(1052, 550, 1052, 2175), 1u);
    EXPECT_EQ(LinesBetween(900, 2137, 1052, 2137), 1u);
    EXPECT_EQ(LinesBetween(1052, 588, 900, 588), 1u);
    EXPECT_EQ(LinesBetween(3300, 2137, 3148, 2137), 1u);
    EXPECT_TRUE(prompts.Messages().empty()) << MessageTitles().front();
}

// The figure with the printed sheet's choices: walls 6 x 1.5 in every unit, and no copies of
// the tail ends (P16, P17 under the square cut; P18, P19 under the level cut).
TEST_F(MetricGambrelTest, FigureAsTheSheetDrawsIt)
{
    const figures::GambrelStyle sheet{.wall = {.thickness = 1.5f, .width = 6}, .cut = {.style = 0}, .reference = {.style = 2},
                                      .tailCopies = false};
    for (FasciaCut cut : {FasciaCut::Square, FasciaCut::Level}) {
        Cut(cut);
        FillSentinels();
        Meta().Cls();
        document::StepRunner run = document::Steps(doc, "PrintGambrelPreview");
        figures::GambrelSection(state, run, B(), T(), sheet);
        Meta().MetaClose();
        const std::vector<int> notWritten = cut == FasciaCut::Square ? std::vector<int>{16, 17}
                                                                      : std::vector<int>{18, 19};
        for (int n : notWritten)
            EXPECT_TRUE(Untouched(n)) << n;
        EXPECT_FALSE(Untouched(22));
        EXPECT_FALSE(Untouched(23));
        EXPECT_EQ(LinesBetween(900, 2174, 906, 2174, 0, 0.5), 1u);
        EXPECT_EQ(LinesBetween(906, 552, 900, 552, 0, 0.5), 1u);
        EXPECT_EQ(LinesBetween(900, 2137, 1052, 2137), 0u);
    }
    EXPECT_TRUE(prompts.Messages().empty()) << MessageTitles().front();
}

// ---- the eaves --------------------------------------------------------------------------------

// The three cuts on the worked section (12 of overhang, heel 7): every side mirrors the other.
// Square: the full cut (dx 5.08 < 12), its foot joined to the drop from the heel foot down
// by h. Plumb: 5.5 down, then level for 12 (14.384659 - 5.5) / 29 = 3.6764106. Level:
// MaxSeat x 10 = 59.52 < 120, so the level cut reaches the underside. The underside from the
// drop's end to the cut's inner end has the lower slope.
TEST_F(GambrelPreviewTest, EaveCuts)
{
    struct Case {
        FasciaCut cut;
        double p16x, p16y, p18x, p18y;
    };
    for (Case c : {Case{FasciaCut::Square, 0, 0, 50.820928, -21.029348},
                   Case{FasciaCut::Plumb, 0, -55, 36.764106, -55}, Case{FasciaCut::Level, 59.522724, 0, 59.522724, 0}}) {
        Cut(c.cut);
        Draw();
        SCOPED_TRACE(int(c.cut));
        ExpectPoint(16, c.p16x, c.p16y);
        ExpectPoint(18, c.p18x, c.p18y);
        ExpectPoint(22, 120, 146.15341);
        ExpectPoint(17, 1680 - c.p16x, c.p16y);
        ExpectPoint(19, 1680 - c.p18x, c.p18y);
        ExpectPoint(23, 1560, 146.15341);
        const auto& p = state.m_Points;
        EXPECT_NEAR((double(p[22].Y) - p[18].Y) / (double(p[22].X) - p[18].X), 29.0 / 12, 1e-4);
        EXPECT_EQ(LinesBetween(120, 220, 120, 146), 1u); // the drop
        EXPECT_EQ(LinesBetween(1560, 220, 1560, 146), 1u);
        EXPECT_TRUE(prompts.Messages().empty()) << MessageTitles().front();
    }
}

// A square cut whose foot would pass the wall line stops on it: with 4 of overhang the cut
// falls 4 x 12 / 29 = 1.6551724 (P1 at y 96.666641, the heel foot 70 lower). Below the seat
// level P22 is the cut's end; with a heel of 14 the seat level lies lower than the cut's end
// and P22 is lowered to it, on the heel foot.
TEST_F(GambrelPreviewTest, SquareCutStoppedAtTheWallLine)
{
    WorkedGambrelBottom(B(), 4, 7);
    Draw();
    ExpectPoint(32, 40, 26.666641);
    ExpectPoint(16, 0, 0);
    ExpectPoint(18, 40, -16.551724);
    ExpectPoint(22, 40, -16.551724);
    ExpectPoint(17, 1520, 0, 1e-4);
    ExpectPoint(19, 1480, -16.551724);
    ExpectPoint(23, 1480, -16.551724);
    EXPECT_EQ(LinesBetween(40, -17, 40, 27), 1u); // the wall-line join up to the heel foot

    WorkedGambrelBottom(B(), 4, 14);
    Draw();
    ExpectPoint(18, 40, -16.551724);
    ExpectPoint(22, 40, -43.333359);
    ExpectPoint(23, 1480, -43.333359);
}

// A soffit longer than the overhang stops on the wall line (overhang 2: L 3.68 -> 2), and the
// wall-line join replaces the drop; P22 is P18, lowered to the seat level when the seat lies
// lower (heel 14: seat level -91.666679).
TEST_F(GambrelPreviewTest, PlumbCutSoffitStoppedAtTheWallLine)
{
    Cut(FasciaCut::Plumb);
    WorkedGambrelBottom(B(), 2, 7);
    Draw();
    ExpectPoint(18, 20, -55);
    ExpectPoint(22, 20, -55);
    ExpectPoint(23, 1460, -55);
    EXPECT_EQ(LinesBetween(20, -22, 20, -55), 1u);

    WorkedGambrelBottom(B(), 2, 14);
    Draw();
    ExpectPoint(22, 20, -91.666679);
    ExpectPoint(23, 1460, -91.666679);
}

// A fascia as deep as the rezude: no soffit, a full-depth plumb cut whose foot is on the
// underside, and both sides still mirror each other.
TEST_F(GambrelPreviewTest, PlumbCutAsDeepAsTheRezude)
{
    Cut(FasciaCut::Plumb);
    B().m_FasciaCut = B().PlumbCut();
    Draw();
    ExpectPoint(16, 0, -143.84659);
    ExpectPoint(18, 0, -143.84659);
    ExpectPoint(19, 1680, -143.84659);
    ExpectPoint(22, 120, 146.15341);
    ExpectMirror(22, 23);
}

// Without an overhang there are no eaves: the heel lines are solid, P22 and P23 are the heel
// feet (or the tail ends when the heel is 0 too), and 16 to 19 keep what they held.
TEST_F(GambrelPreviewTest, NoOverhang)
{
    WorkedGambrelBottom(B(), 0, 7);
    Draw();
    for (int n = 16; n <= 19; ++n)
        EXPECT_TRUE(Untouched(n)) << n;
    ExpectPoint(1, 0, 0);
    ExpectPoint(22, 0, -70);
    ExpectPoint(23, 1440, -70);
    EXPECT_EQ(LinesBetween(0, 0, 0, -70, 0), 1u);
    EXPECT_EQ(LinesBetween(0, 0, 0, -70, 2), 0u);

    WorkedGambrelBottom(B(), 0, 0);
    Draw();
    ExpectPoint(22, 0, 0);
    ExpectPoint(23, 1440, 0);
}

TEST_F(GambrelPreviewTest, NoFasciaCutCheckedDrawsNoEaves)
{
    Cut(FasciaCut::None);
    Draw();
    for (int n : {16, 17, 18, 19})
        EXPECT_TRUE(Untouched(n)) << n;
    EXPECT_EQ(LinesBetween(0, 0, 51, -21), 0u);
    // The width dimension then measures what 22 and 23 held.
    EXPECT_TRUE(prompts.Messages().empty());
}

// ---- the dimensions ---------------------------------------------------------------------------

// The joint over the seat level (870 - 220), the ridge over the joint (1070 - 870), the width
// between the eave points (1560 - 120) and between the joints (1320 - 360), in this order; the
// two heights with 0.8 of the text size.
TEST_F(GambrelPreviewTest, FourDimensionsInOrder)
{
    Draw();
    ASSERT_EQ(Records(), 4u);
    EXPECT_NEAR(Measured(0), 65, 1e-4);
    EXPECT_NEAR(Measured(1), 20, 1e-4);
    EXPECT_NEAR(Measured(2), 144, 1e-4);
    EXPECT_NEAR(Measured(3), 96, 1e-4);
    // Both heights are measured at the wall line (x 120, less the offset of their extension
    // lines), the second from the joint's height.
    const double x = (120.0 - state.m_DimOffset) / 10;
    EXPECT_NEAR(SegmentValue(0, 0, 0), x, 1e-3);
    EXPECT_NEAR(SegmentValue(1, 0, 0), x, 1e-3);
    EXPECT_NEAR(SegmentValue(1, 0, 1), 87, 1e-3);

    const int text = common::ToInt32(state.m_DimTextSize);
    const int small = common::ToInt32(common::ToSingle(0.8 * state.m_DimTextSize));
    ASSERT_NE(text, small);
    const std::vector<recording_reader::Text> texts = recording_reader::RecordedTexts(Meta());
    ASSERT_EQ(texts.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(texts[i].text, Items().at(i * dxfwriter::kDimRecordItems + 34).Text());
        EXPECT_EQ(std::abs(texts[i].height), i < 2 ? small : text) << i;
    }
    // The sizes of the frame: 240, 160, 160 and 240 times pointheight, in the window.
    EXPECT_FLOAT_EQ(state.m_DimOffset, common::ToSingle(240.0 * state.pointheight));
    EXPECT_FLOAT_EQ(state.m_DimAbove, common::ToSingle(160.0 * state.pointheight));
    EXPECT_FLOAT_EQ(state.m_DimBelow, state.m_DimAbove);
    EXPECT_FLOAT_EQ(state.m_DimTextSize, state.m_DimOffset);
}

// The width's text goes below its line when the eave points lie at most a text height below
// the seat level (here: no overhang, the eave points on the seat level), above it when they
// lie lower (the worked square cut, 73.8 below, drawn in a box so large that the text height
// is far less).
TEST_F(GambrelPreviewTest, WidthTextSide)
{
    auto textAboveLine = [&] {
        const double lineY = SegmentValue(2, 2, 1);
        const double textY = Items().at(2 * dxfwriter::kDimRecordItems + 33).Number();
        return textY > lineY;
    };
    WorkedGambrelBottom(B(), 0, 7);
    Draw();
    ASSERT_EQ(Records(), 4u);
    EXPECT_FALSE(textAboveLine());

    WorkedGambrelBottom(B());
    Picture1.resize(2400, 1800);
    Draw();
    ASSERT_LT(double(state.m_Points[23].Y) + state.m_DimTextSize, state.m_Points[13].Y);
    EXPECT_TRUE(textAboveLine());
}

// The margins: one lumber depth right of, above and below everything, two on the left.
TEST_F(GambrelPreviewTest, Margins)
{
    Draw();
        bool right = false, left = false;
    for (const recording_reader::Move& m : recording_reader::RecordedMoves(Meta())) {
        right = right || (m.x == 1735 && m.y == 1125);
        left = left || (m.x == -110 && m.y == -76);
    }
    // The section spans x 0 to 1680 and y -21 (the square cut's foot) to 1070.
    EXPECT_TRUE(right);
    EXPECT_TRUE(left);
}

} // namespace
