// The dual slope section as the printed sheet draws it (figures::DualSlopeSection with the
// paper's style): the same points as the screen's section, with the paper's pens, one
// kneewall seat, no copies of the rear kneewall in 47 to 50, and a front heel cut that ends
// at a stopped tail cut only for a common.
//
// Both rezudes start as the worked common of tests/views/rezude_view_support.h (8/12, a 144"
// run of 2x6, 12" overhang, 1.5 x 5.5 ridge, heel 3, seat 5.415266, plumb cut 6.6101773):
// front top point P0 (0, 1035), its wall line at x -1432.5, the board's centre line x 7.5.

#include "figures/dual_slope_section.h"

#include <gtest/gtest.h>

#include <vector>

#include "document/document_state.h"
#include "document/step_runner.h"
#include "engine/rezude.h"
#include "tests/views/recording_reader.h"
#include "tests/views/rezude_view_support.h"

namespace {

using document::FasciaCut;
using recording_reader::Line;
using recording_reader::LinesBetween;
using rezude_view_test::WorkedCommon;

constexpr int32_t kPaperLine = 0x123456;

class DualSlopePaperTest : public rezude_view_test::RezudeViewTest {
protected:
    DualSlopePaperTest()
    {
        state.RoofType = 4;
        state.marks.fasciaCut = FasciaCut::Square;
        WorkedCommon(F());
        WorkedCommon(Rr());
    }
    CRezude& F() { return *state.Rezude1; }
    CRezude& Rr() { return *state.Rezude2; }

    void Record()
    {
        FillSentinels();
        Meta().Cls();
        // The sheet's pen set-up: the outline width, the paper's line colour.
        DrawFX().SetDrawWidth(3);
        DrawFX().SetPenColor(kPaperLine);
        DrawFX().SetEntryMode(0);
        document::StepRunner run = document::Steps(doc, "PrintSaltBox");
        figures::DualSlopeSection(state, run, F(), Rr(), F().Slope(), Rr().Slope(),
                                  figures::DualSlopePaper(kPaperLine, 3));
        Meta().MetaClose();
        lines = recording_reader::RecordedLines(Meta());
    }
    void ExpectMirror(int front, int rear)
    {
        const auto& p = state.m_Points;
        EXPECT_NEAR(double(p[front].X) + p[rear].X, 2.0 * p[34].X, 1e-3) << front << " / " << rear;
        EXPECT_NEAR(p[front].Y, p[rear].Y, 1e-3) << front << " / " << rear;
    }
    std::vector<Line> lines;
};

// Equal rezudes: the rear is the front's mirror about the board's centre line x 7.5, entry
// for entry (the wall line at 1432.5 + 15 on the right), under both tail cuts.
TEST_F(DualSlopePaperTest, EqualRezudesAreSymmetricAboutTheRidgeBoardsMiddle)
{
    for (FasciaCut cut : {FasciaCut::Square, FasciaCut::Plumb}) {
        state.marks.fasciaCut = cut;
        Record();
        ExpectPoint(0, 0, 1035);
        ExpectPoint(1, -1432.5, 80);
        ExpectPoint(34, 7.5, 980);
        ExpectPoint(21, 1447.5, 80);
        for (int k = 0; k <= 8; ++k)
            if (k != 4 || cut != FasciaCut::Square)
                ExpectMirror(k, 20 + k);
        ExpectMirror(18, 19);
        ExpectMirror(14, 27);
        // Every line has its mirror image.
        for (const Line& l : lines) {
            const double mx1 = 15 - l.x1, mx2 = 15 - l.x2;
            EXPECT_FALSE(LinesBetween(lines, mx1, l.y1, mx2, l.y2, 1.5).empty())
                << l.x1 << "," << l.y1 << " - " << l.x2 << "," << l.y2;
        }
    }
    EXPECT_TRUE(prompts.Messages().empty());
}

// The outline at the sheet's width in the paper's colour; the wall lines dotted at width 0 in
// the same colour.
TEST_F(DualSlopePaperTest, PaperPens)
{
    Record();
    const std::vector<Line> wall = LinesBetween(lines, -1432.5, 80, -1432.5, 50);
    ASSERT_EQ(wall.size(), 1u);
    EXPECT_EQ(wall[0].style, 2);
    EXPECT_EQ(wall[0].width, 0);
    EXPECT_EQ(wall[0].color, uint32_t(kPaperLine));
    const std::vector<Line> heel = LinesBetween(lines, -1432.5, 50, -1432.5, 14);
    ASSERT_EQ(heel.size(), 1u);
    EXPECT_EQ(heel[0].style, 0);
    EXPECT_EQ(heel[0].width, 3);
    EXPECT_EQ(heel[0].color, uint32_t(kPaperLine));
    const std::vector<Line> rearWall = LinesBetween(lines, 1447.5, 80, 1447.5, 50);
    ASSERT_EQ(rearWall.size(), 1u);
    EXPECT_EQ(rearWall[0].width, 0);
}

// A kneewall 48 inside each wall line: the paper draws its seat once and keeps the rear's
// heel-cut foot in 35 only; the front's points are kept in 36 to 39 as on screen.
TEST_F(DualSlopePaperTest, KneewallSeatOnceAndTheRearsFootIn35)
{
    WorkedCommon(F(), 48);
    WorkedCommon(Rr(), 48);
    Record();
    // Front kneewall: its top 95.25 x 10 from the board, seat level 3 below, seat 54.15266.
    ExpectPoint(37, -952.5, 400);
    ExpectPoint(38, -952.5, 370);
    ExpectPoint(39, -898.34734, 370);
    ExpectPoint(36, -952.5, 333.898227);
    ExpectPoint(29, 913.34734, 370);
    ExpectPoint(30, 967.5, 333.898227);
    ExpectPoint(35, 967.5, 333.898227);
    for (int n : {47, 48, 49, 50})
        EXPECT_TRUE(Untouched(n)) << n;
    EXPECT_EQ(LinesBetween(lines, -952.5, 370, -898.34734, 370).size(), 1u);
    EXPECT_EQ(LinesBetween(lines, 967.5, 370, 913.34734, 370).size(), 1u);
}

// The front heel cut meets a tail cut stopped on the wall line only for a common: with an
// overhang of 1 (shorter than the square cut's 3.05) a front of another member type gets
// the heel cut down to the underside; the rear's test has no member-type part.
TEST_F(DualSlopePaperTest, FrontHeelTestAsksForACommon)
{
    for (CRezude* r : {&F(), &Rr()}) {
        r->Overhang(1);
        r->m_AdjSpanWithOverhang = r->AdjSpan() + 1;
        r->m_RiseWithOverhang = r->m_Rise + 8.0f / 12;
    }
    Record();
    // The cut from the tail tip (y 0) stopped on the wall line: 1 x 10 across, 1 x
    // tan(atan(12/8)) x 10 = 15 down.
    const double y1 = state.m_Points[1].Y;
    ExpectPoint(2, -1442.5, 0, 1e-4);
    ExpectPoint(4, -1432.5, -15);
    ExpectPoint(6, -1432.5, -15);
    ExpectPoint(26, 1447.5, -15);

    // Down the wall line from the seat level (3 below P1) by PlumbCut - Heel.
    F().RezudeType(1);
    Rr().RezudeType(1);
    Record();
    ExpectPoint(6, -1432.5, y1 - 66.101773);
    ExpectPoint(26, 1447.5, -15);
}

} // namespace
