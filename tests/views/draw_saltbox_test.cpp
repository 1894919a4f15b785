// DrawSaltbox: the front rezude's entries worked by hand, the rear as its mirror image about
// the ridge board's centre line, the kneewall birdsmouths, the dimensions in their order
// (the wall heights only when the seat levels differ, with the fit of their text), the two
// titles and when a slope counts as low, the kneewall test, and the guard.
//
// Both rezudes start as the worked common of rezude_view_support.h (8/12, a 144" run of 2x6,
// 12" overhang, 1.5 x 5.5 ridge, heel 3, seat 5.415266, plumb cut 6.6101773, fascia cut 4).
// Front from the ridge board's front face (x 0) to the left: P0 (0, 103.5 x 10), the wall
// line 143.25 x 10 to the left and 95.5 x 10 lower, the tail tip 12 x 10 further at y 0.
// The rear starts at the board's far face, x 15; the board's centre line is x 7.5.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/numbers.h"
#include "document/document_state.h"
#include "engine/rezude.h"
#include "tests/views/recording_reader.h"
#include "tests/views/rezude_view_support.h"
#include "tests/views/worked_roofs.h"
#include "views/dispatch.h"
#include "views/draw_saltbox.h"

namespace {

using document::FasciaCut;
using rezude_view_test::kSentinel;
using rezude_view_test::WorkedCommon;

using worked_roofs::FourTwelve;

class SaltboxTest : public rezude_view_test::RezudeViewTest {
protected:
    SaltboxTest()
    {
        state.RoofType = 4;
        WorkedCommon(F());
        WorkedCommon(Rr());
        state.marks.fasciaCut = FasciaCut::Square;
    }
    CRezude& F() { return *state.Rezude1; }
    CRezude& Rr() { return *state.Rezude2; }
    void Draw()
    {
        FillSentinels();
        views::DrawSaltbox(doc, F(), Rr());
    }
    // Front entry `front` and rear entry `rear` mirror each other about x = P34.X.
    void ExpectMirror(int front, int rear)
    {
        const auto& p = state.m_Points;
        EXPECT_NEAR(double(p[front].X) + p[rear].X, 2.0 * p[34].X, 1e-3) << front << " / " << rear;
        EXPECT_NEAR(p[front].Y, p[rear].Y, 1e-3) << front << " / " << rear;
    }
    std::vector<double> MeasuredAll()
    {
        std::vector<double> out;
        for (std::size_t i = 0; i < Records(); ++i)
            out.push_back(Measured(i));
        return out;
    }
    void ExpectMeasured(const std::vector<double>& lengths)
    {
        const std::vector<double> got = MeasuredAll();
        ASSERT_EQ(got.size(), lengths.size());
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], lengths[i], 1e-4) << "record " << i;
    }
    // The text angle of record i, in degrees.
    double TextAngle(std::size_t i) const { return Items().at(i * dxfwriter::kDimRecordItems + 35).Number(); }
};

// ---- the outline ------------------------------------------------------------------------------

// Square cut: 5.5 (cos, -sin) of atan(12/8) = (3.0508511, -4.5762766), inside the 12 of
// overhang, so P4 is not written; the heel cut goes down by 6.6101773 - 3 from the seat level.
TEST_F(SaltboxTest, WorkedFrontRezudeAndRidgeBoard)
{
    Draw();
    ExpectPoint(0, 0, 1035);
    ExpectPoint(1, -1432.5, 80);
    ExpectPoint(2, -1552.5, 0);
    ExpectPoint(3, -1521.991489, -45.762766);
    EXPECT_TRUE(Untouched(4));
    ExpectPoint(5, -1432.5, 50);
    ExpectPoint(6, -1432.5, 13.898227);
    ExpectPoint(7, -1378.34734, 50);
    ExpectPoint(14, -1378.34734, 50);
    ExpectPoint(8, 0, 968.898227);
    ExpectPoint(18, 0, 980);
    ExpectPoint(19, 15, 980);
    ExpectPoint(34, 7.5, 980);
    ExpectPoint(20, 15, 1035);
    for (int n : {36, 37, 38, 39, 47, 48, 49, 50, 35})
        EXPECT_TRUE(Untouched(n)) << n;
    EXPECT_TRUE(prompts.Messages().empty()) << MessageTitles().front();
    EXPECT_TRUE(Picture1.HasPicture());
    // The wall lines dotted, the heel cuts solid below them.
    const std::vector<recording_reader::Line> d = recording_reader::RecordedLines(Meta());
    ASSERT_EQ(recording_reader::LinesBetween(d, -1432.5, 80, -1432.5, 50).size(), 1u);
    EXPECT_EQ(recording_reader::LinesBetween(d, -1432.5, 80, -1432.5, 50)[0].style, 2);
    ASSERT_EQ(recording_reader::LinesBetween(d, -1432.5, 50, -1432.5, 14).size(), 1u);
    EXPECT_EQ(recording_reader::LinesBetween(d, -1432.5, 50, -1432.5, 14)[0].style, 0);
    // The sizes: 100, 120, 120 and 220 times pointheight.
    EXPECT_FLOAT_EQ(state.m_DimOffset, common::ToSingle(100.0 * state.pointheight));
    EXPECT_FLOAT_EQ(state.m_DimAbove, common::ToSingle(120.0 * state.pointheight));
    EXPECT_FLOAT_EQ(state.m_DimBelow, state.m_DimAbove);
    EXPECT_FLOAT_EQ(state.m_DimTextSize, common::ToSingle(220.0 * state.pointheight));
}

// Plumb fascia cut: 4 down, then level for 12 (6.6101773 - 4) / 8 = 3.915266.
TEST_F(SaltboxTest, FasciaCut)
{
    for (FasciaCut cut : {FasciaCut::Plumb, FasciaCut::Level}) {
        state.marks.fasciaCut = cut;
        Draw();
        ExpectPoint(3, -1552.5, -40);
        ExpectPoint(4, -1513.34734, -40);
        ExpectPoint(6, -1432.5, 13.898227);
        ExpectMirror(3, 23);
        ExpectMirror(4, 24);
    }
}

// Two equal rezudes: the rear is the front's mirror image about the board's centre line, and
// with both seats on one level there is no wall-height dimension: the runs from the centre
// line, 143.25 + 0.75 on either side.
TEST_F(SaltboxTest, EqualRezudesMirrorAboutTheRidgeBoard)
{
    for (FasciaCut cut : {FasciaCut::Square, FasciaCut::Plumb}) {
        state.marks.fasciaCut = cut;
        Draw();
        for (int k = 0; k <= 8; ++k)
            if (k != 4 || cut != FasciaCut::Square)
                ExpectMirror(k, 20 + k);
        ExpectMirror(18, 19);
        ExpectMeasured({144, 144});
    }
}

// A kneewall 48 inside each wall line rises 32: its top edge point 95.25 x 10 from the
// board's face, its seat level the heel 3 below, its seat 54.15266 long towards the ridge,
// its heel cut down by 3.6101773. The runs: the full ones, then the kneewall's.
TEST_F(SaltboxTest, KneewallsOnBothSides)
{
    WorkedCommon(F(), 48);
    WorkedCommon(Rr(), 48);
    ASSERT_FLOAT_EQ(F().KneewallRise(), 32);
    Draw();
    ExpectPoint(37, -952.5, 400);
    ExpectPoint(38, -952.5, 370);
    ExpectPoint(39, -898.34734, 370);
    ExpectPoint(36, -952.5, 333.898227);
    ExpectPoint(47, 967.5, 400);
    ExpectPoint(48, 967.5, 370);
    ExpectPoint(49, 913.34734, 370);
    ExpectPoint(50, 967.5, 333.898227);
    ExpectPoint(35, 967.5, 333.898227);
    ExpectPoint(29, 913.34734, 370);
    ExpectPoint(30, 967.5, 333.898227);
    ExpectPoint(27, 1393.34734, 50);
    ExpectPoint(28, 15, 968.898227);
    ExpectMirror(37, 47);
    ExpectMirror(36, 50);
    ExpectMeasured({144, 48, 144, 48});
}

// A kneewall nearer the wall than one seat (3 < 5.415266): its heel cut ends on the wall's
// seat level, and the wall seat runs to it.
TEST_F(SaltboxTest, KneewallWithinOneSeatOfTheWall)
{
    WorkedCommon(F(), 3);
    Draw();
    ExpectPoint(38, -1402.5, 70);
    ExpectPoint(36, -1402.5, 50);
    ExpectPoint(7, -1402.5, 50);
}

// The kneewall's run is dimensioned only for a kneewall the outline draws
// (greater than 0). A negative one draws no kneewall and adds no run measured from entries
// this drawing did not write.
TEST_F(SaltboxTest, NegativeKneewallHasNoKneewallRun)
{
    F().Kneewall(-10);
    Rr().Kneewall(-24);
    Draw();
    for (int n : {36, 37, 38, 39, 47, 48, 49, 50, 35})
        EXPECT_TRUE(Untouched(n)) << n;
    ExpectMeasured({144, 144});
    EXPECT_TRUE(prompts.Messages().empty()) << MessageTitles().front();
}

// A front run of 12 (120 drawing units) is shorter than its text "1'-0"" and the 72 of
// arrows' room (2 x DimAbove 36): the text stands beside the arrows, right, as the rear
// run's text stands at the middle of its 144 far from it. The front kneewall 6 from the wall
// is measured from its own foot, not from the extent Dimension2 keeps in entry 12 (grown by
// that text's move, DimTextSize 66 + 2.5 x DimOffset 30 = 141 units: it read 20.1), and the
// foot is left there for the export. By hand: the seats 95.5 - 11.25 x 8/12 = 88 apart, the
// runs 12 and 144.
TEST_F(SaltboxTest, FrontKneewallRunBesideAMovedRunText)
{
    WorkedCommon(F(), 6);
    F().Span(12);
    F().AdjSpan(11.25f);
    F().m_Rise = 7.5f;
    F().m_AdjSpanWithOverhang = 23.25f;
    F().m_RiseWithOverhang = 15.5f;
    Draw();
    ExpectMeasured({88, 12, 6, 144});
    EXPECT_FLOAT_EQ(state.m_Points[12].X, state.m_Points[36].X);
    EXPECT_FLOAT_EQ(state.m_Points[12].Y, state.m_Points[9].Y);
}

// ---- the wall heights -------------------------------------------------------------------------

// The rear on 4/12 over 96: its top point at the board's far face as the front's (y 1035),
// its wall line 952.5 right and 317.5 lower, its seat level 30 below that, 687.5: 637.5 above
// the front's. The heights first, then the front run and the rear run (95.25 + 0.75).
TEST_F(SaltboxTest, WallHeightsFirstWhenTheSeatsDiffer)
{
    FourTwelve(Rr());
    Draw();
    ExpectPoint(25, 967.5, 687.5);
    ExpectPoint(27, 967.5 - 83.925276, 687.5);
    ExpectMeasured({63.75, 144, 96});
    // The text fits: a front above the rear reads it turned (FlipText 1, 90 degrees).
    EXPECT_NEAR(TextAngle(0), 90, 1e-3);
}

// Seats 0.5 apart (the rear heel 3.5): "0.5" is wider than 5 drawing units, so the text does
// not fit and is written level (FlipText 3 of a dimension rising from P27 to P14).
TEST_F(SaltboxTest, WallHeightTextThatDoesNotFit)
{
    Rr().Heel(3.5f);
    Draw();
    ASSERT_EQ(Records(), 3u);
    EXPECT_NEAR(Measured(0), 0.5, 1e-4);
    EXPECT_NEAR(TextAngle(0), 0, 1e-3);
    EXPECT_TRUE(prompts.Messages().empty()) << MessageTitles().front();
}

// The wall heights' text reads left to right or bottom to top (its angle above -90 and up to
// 90 degrees) whichever seat is the higher and whichever side rises the more, on screen as on
// the page and in the file (they share this record's angle). By hand, the seat levels from the
// top point: the run less half the board (0.75) times rise over 12, plus the heel.
// - front heel 3.5: the front seat 0.5 below the rear's; "0.5" does not fit, written level.
// - rear run 96 on 8/12: its seat (96 - 144) x 8/12 = 32 higher; the text fits, along it.
// - rear 4/12 over 288.75: (288.75 - 0.75) x 4/12 = 96 below the top against the front's
//   143.25 x 8/12 = 95.5, the rear seat 0.5 lower; the front rises more; level.
TEST_F(SaltboxTest, WallHeightTextReadsLeftToRightOrBottomToTop)
{
    struct Case {
        const char* what;
        float frontHeel;
        float rearSlope, rearRun;
        double measured;
        double angle; // degrees
    };
    const Case cases[] = {
        {"front seat lower, text level", 3.5f, 8, 144, 0.5, 0},
        {"front seat lower, text along", 3, 8, 96, 32, 90},
        {"front steeper, rear seat lower, text level", 3, 4, 288.75f, 0.5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WorkedCommon(F());
        WorkedCommon(Rr());
        if (c.rearSlope != 8 || c.rearRun != 144) {
            Rr().Slope(c.rearSlope);
            Rr().Span(c.rearRun);
            Rr().Calculate();
            Rr().Heel(3);
        }
        F().Heel(c.frontHeel);
        Draw();
        ASSERT_GE(Records(), 1u);
        EXPECT_NEAR(Measured(0), c.measured, 1e-3);
        EXPECT_NEAR(TextAngle(0), c.angle, 1e-3);
        EXPECT_TRUE(prompts.Messages().empty()) << MessageTitles().front();
    }
}

// ---- the titles -------------------------------------------------------------------------------

TEST_F(SaltboxTest, TitlesHangFromTheTopCornersUnlessASlopeIsLow)
{
    Draw();
    std::vector<recording_reader::Text> texts = recording_reader::RecordedTexts(Meta());
    ASSERT_GE(texts.size(), 2u);
    recording_reader::Text front = texts[texts.size() - 2], rear = texts.back();
    EXPECT_EQ(front.text, F().Pitch());
    EXPECT_EQ(rear.text, Rr().Pitch());
    EXPECT_EQ(front.align, 0);
    EXPECT_EQ(rear.align, 0);
    EXPECT_EQ(front.weight, 700);
    EXPECT_EQ(std::abs(front.height), common::ToInt32(common::ToSingle(360.0 * state.pointheight)));
    EXPECT_EQ(front.y, rear.y);
    // The rear title ends at the right edge of the drawing.
    EXPECT_NEAR(rear.x + Meta().TextWidth(rear.text), Meta().MaxX(), 1);

    // A slope of exactly 2 is not low; below 2 the front title stands above the top and the
    // rear one hangs from the new top.
    struct Case {
        float front, rear;
        bool low;
    };
    for (Case c : {Case{2, 8, false}, Case{8, 2, false}, Case{1.99f, 8, true}, Case{8, 1.5f, true}}) {
        F().Slope(c.front);
        Rr().Slope(c.rear);
        Draw();
        texts = recording_reader::RecordedTexts(Meta());
        front = texts[texts.size() - 2];
        rear = texts.back();
        EXPECT_EQ(front.align, c.low ? 8 : 0) << c.front << " " << c.rear;
        EXPECT_EQ(rear.align, 0);
        if (c.low)
            EXPECT_GT(rear.y, front.y);
        else
            EXPECT_EQ(rear.y, front.y);
    }
}

TEST_F(SaltboxTest, TitlesInDegrees)
{
    state.marks.riseOverRun = false;
    FourTwelve(Rr());
    Draw();
    const std::vector<recording_reader::Text> texts = recording_reader::RecordedTexts(Meta());
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[texts.size() - 2].text, "33.69007\xC2\xBA");
    EXPECT_EQ(texts.back().text, "18.43495\xC2\xBA");
}

// ---- edges ------------------------------------------------------------------------------------

// No overhang under the square cut: the cut has no length, P3 and P4 are the tail tip, which
// is the top edge over the wall line.
TEST_F(SaltboxTest, ZeroOverhangSquareCut)
{
    F().Overhang(0);
    F().m_AdjSpanWithOverhang = F().AdjSpan();
    F().m_RiseWithOverhang = F().m_Rise;
    Draw();
    ExpectPoint(0, 0, 955);
    ExpectPoint(1, -1432.5, 0);
    ExpectPoint(2, -1432.5, 0);
    ExpectPoint(3, -1432.5, 0);
    ExpectPoint(4, -1432.5, 0);
}

// A flat front rezude whose fascia cut is as deep as the rezude: the level cut has no length
// (its run SD x (PlumbCut - fascia) / slope is 0 / 0 here), and nothing fails.
TEST_F(SaltboxTest, FlatRezudeWithAFasciaAsDeepAsIt)
{
    state.marks.fasciaCut = FasciaCut::Plumb;
    F().Slope(0);
    F().PlumbCut(5.5f);
    F().m_FasciaCut = 5.5f;
    Draw();
    ExpectPoint(3, -1552.5, -55);
    ExpectPoint(4, -1552.5, -55);
    EXPECT_TRUE(prompts.Messages().empty()) << MessageTitles().front();
}

// The board is drawn with the front's thickness, the rear starts at its own.
TEST_F(SaltboxTest, RidgeThicknessOfEachRezude)
{
    Rr().RidgeThickness(3);
    Draw();
    ExpectPoint(19, 15, 980);
    ExpectPoint(34, 7.5, 980);
    ExpectPoint(20, 30, 1035);
    ExpectPoint(21, 1462.5, 80);
}

TEST_F(SaltboxTest, NothingBeforeTheWindowHasLoaded)
{
    state.loaded = false;
    state.colDimPoints.emplace();
    Draw();
    for (int n = 0; n <= 50; ++n)
        EXPECT_TRUE(Untouched(n)) << n;
    EXPECT_TRUE(state.colDimPoints.has_value());
    EXPECT_FALSE(Picture1.HasPicture());
}

// The Design tab and the rear rezude's Calculated event draw the section through their rows.
TEST_F(SaltboxTest, DrawnThroughItsRows)
{
    const views::TabRow* tab = views::FindTabRow(4, 0, 0, 0);
    ASSERT_NE(tab, nullptr);
    ASSERT_NE(tab->routine, nullptr);
    FillSentinels();
    tab->routine(doc, &F(), &Rr());
    ExpectPoint(20, 15, 1035);

    const views::CalculatedRow* row = views::FindCalculatedRow(views::Source::Rezude2, 4, 0, 1);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->routine, nullptr);
    FillSentinels();
    row->routine(doc, &F(), &Rr());
    ExpectMeasured({144, 144});
}

} // namespace
