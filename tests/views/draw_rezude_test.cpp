// DrawRezude on the worked rezudes: the outline's point-table entries, the dimension records
// in their order with what each measures, the notes, the title and the cut sketches; the
// entries it must not write (sentinels); four faults it must not have; the recording read
// back by an independent reader.
//
// Expected figures are worked by hand from the rezude's values (see rezude_view_support.h)
// or given with their working in each test.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "drawing/cmetafile.h"
#include "drawing/gdi.h"
#include "drawing/wmf.h"
#include "tests/drawing/wmf_records.h"
#include "tests/views/recording_reader.h"
#include "tests/views/rezude_view_support.h"
#include "views/dispatch.h"
#include "views/draw_rezude.h"

namespace {

using rezude_view_test::kSentinel;
using rezude_view_test::RecordedTexts;
using rezude_view_test::Text;
using rezude_view_test::RezudeViewTest;
using document::FasciaCut;

class DrawRezudeTest : public RezudeViewTest {
protected:
    void Draw(int tab = 1)
    {
        ShowTab(tab);
        views::DrawRezude(doc, R());
    }
    void Square(bool on) { state.marks.fasciaCut = on ? FasciaCut::Square : FasciaCut::Plumb; }
    std::vector<Text> Texts() { return RecordedTexts(Meta()); }
    int Count(const std::vector<Text>& texts, const std::string& s)
    {
        int n = 0;
        for (const Text& t : texts)
            n += t.text == s;
        return n;
    }
    std::optional<Text> Find(const std::vector<Text>& texts, const std::string& s)
    {
        for (const Text& t : texts)
            if (t.text == s)
                return t;
        return std::nullopt;
    }
    void ExpectMeasured(const std::vector<double>& lengths)
    {
        ASSERT_EQ(Records(), lengths.size());
        ASSERT_EQ(Items().size(), lengths.size() * dxfwriter::kDimRecordItems);
        for (std::size_t i = 0; i < lengths.size(); ++i)
            EXPECT_NEAR(Measured(i), lengths[i], 2e-5 * std::max(1.0, lengths[i])) << "record " << i;
    }
};

// ---- the worked common ------------------------------------------------------------------------

// Square cut on the rezude tab. The cut is one depth long, square to the top edge:
// (5.5 cos 56.31°, -5.5 sin 56.31°) x 10 = (30.508511, -45.762766); it stays in the overhang,
// so entry 4 is not written. Records 1a 1b 2b 3b 4a 5a 6: the top edge from the wall line and
// from the tail (sqrt(143.25² + 95.5²), sqrt(155.25² + 103.5²)), the overhang, the heel, the
// ridge end above the seat (103.5 - 5), the run, the overall rise.
TEST_F(DrawRezudeTest, WorkedCommonSquareCut)
{
    Square(true);
    FillSentinels();
    state.m_AngleText2 = "kept";
    Draw();

    ExpectPoint(0, 1552.5, 1035);
    ExpectPoint(1, 120, 80);
    ExpectPoint(2, 0, 0);
    ExpectPoint(3, 30.508511, -45.762766);
    ExpectPoint(5, 120, 50);
    ExpectPoint(6, 120, 13.898227);
    ExpectPoint(7, 174.15266, 50);
    ExpectPoint(8, 1552.5, 968.89823);
    ExpectPoint(14, 0, 1035);
    EXPECT_TRUE(Untouched(4));
    for (int n = 18; n <= 31; ++n)
        EXPECT_TRUE(Untouched(n)) << n; // no sketch for a common, no kneewall, no P31
    ExpectMeasured({172.16507, 186.58728, 12, 3, 98.5, 143.25, 103.5});
    EXPECT_EQ(state.m_AngleText1, "56.31\xC2\xBA");
    EXPECT_EQ(state.m_AngleText2, "kept");
    EXPECT_TRUE(prompts.Messages().empty()) << MessageTitles().front();
    EXPECT_TRUE(Picture3.HasPicture());
}

// Plumb fascia cut: 4 down from the tail end, then level towards the ridge for
// 12 x (6.6101773 - 4) / 8 = 3.915266, below the 12 of the overhang. Records 1a 1b 2a 2c 3b
// 4a 5a 6: the fascia height and the overhang to the foot of the fascia cut join the list.
TEST_F(DrawRezudeTest, WorkedCommonFasciaCut)
{
    for (FasciaCut cut : {FasciaCut::Plumb, FasciaCut::Level}) {
        state.marks.fasciaCut = cut;
        FillSentinels();
        Draw();
        ExpectPoint(2, 0, 0);
        ExpectPoint(3, 0, -40);
        ExpectPoint(4, 39.15266, -40);
        ExpectPoint(6, 120, 13.898227);
        ExpectMeasured({172.16507, 186.58728, 4, 12, 3, 98.5, 143.25, 103.5});
    }
}

// On the Design tab the overall rise is not dimensioned.
TEST_F(DrawRezudeTest, DesignTabLeavesOutTheOverallRise)
{
    Square(true);
    Draw(0);
    ExpectMeasured({172.16507, 186.58728, 12, 3, 98.5, 143.25});
    EXPECT_TRUE(Picture1.HasPicture());
}

// A kneewall 48 inside the wall line rises 8/12 x 48 = 32: the top edge above it is
// (1552.5 - 952.5, 1035 - 635); the heel 3 below it; the seat 54.15266 on; the plumb line
// down by PlumbCut - Heel = 3.6101773. P31 is the ridge end's X at the kneewall seat.
// Records 1d 1e 1f 2b 3b 4b 4c 4d 5b 5c 6: kneewall to ridge sqrt(95.25² + 63.5²), the
// heights 32, 66.5, 98.5, the runs 48 and 143.25.
TEST_F(DrawRezudeTest, KneewallEntriesAndDimensions)
{
    Square(true);
    rezude_view_test::WorkedCommon(R(), 48);
    ASSERT_FLOAT_EQ(R().KneewallRise(), 32);
    for (int roof : {0, 3, 4}) {
        state.RoofType = roof;
        FillSentinels();
        Draw();
        ExpectPoint(27, 600, 400);
        ExpectPoint(28, 600, 370);
        ExpectPoint(29, 654.15266, 370);
        ExpectPoint(30, 600, 333.89823);
        ExpectPoint(31, 1552.5, 370);
        ExpectPoint(7, 174.15266, 50);
        ExpectMeasured({114.47750, 172.16507, 186.58728, 12, 3, 32, 66.5, 98.5, 48, 143.25, 103.5});
    }
}

// Only a positive kneewall on roof types 0, 3 and 4 counts, in the outline and in the
// dimensions alike: a negative one (or one on a valley or hip roof) leaves 27 to 31 as they
// were and dimensions the rezude as if there were none.
TEST_F(DrawRezudeTest, KneewallThatDoesNotCount)
{
    Square(true);
    struct Case {
        int roof;
        float kneewall;
    };
    for (Case c : {Case{0, -10}, Case{4, -48}, Case{2, 48}, Case{1, 48}, Case{10, 48}}) {
        state.RoofType = c.roof;
        R().Kneewall(c.kneewall);
        FillSentinels();
        Draw();
        for (int n = 27; n <= 31; ++n)
            EXPECT_TRUE(Untouched(n)) << c.roof << " " << c.kneewall << " P" << n;
        ExpectMeasured({172.16507, 186.58728, 12, 3, 98.5, 143.25, 103.5});
    }
}

// No overhang: the tail's top edge and the square cut have no length, P1 = P2 = P3 = P4, the
// plumb line runs from P5 back up to P4. Records 1c 3b 4a 5a 6.
TEST_F(DrawRezudeTest, NoOverhang)
{
    Square(true);
    R().Overhang(0);
    R().m_AdjSpanWithOverhang = 143.25f;
    R().m_RiseWithOverhang = 95.5f;
    FillSentinels();
    Draw();
    for (int n : {1, 2, 3, 4, 6})
        ExpectPoint(n, 0, 0);
    ExpectPoint(5, 0, -30);
    ExpectMeasured({172.16507, 3, 98.5, 143.25, 95.5});
}

// A short square-cut tail: the cut's run 5.5 cos 56.31° = 3.05 passes the wall line of an
// overhang of 2, so it stops there, 2 x 12/8 = 3 below the tail end: P3 = P4 = (20, -30), with
// the wall line's top edge at 2 x 8/12 above the tail end; the plumb line runs from P5 down to
// it.
TEST_F(DrawRezudeTest, ShortSquareCutTailStopsAtTheWallLine)
{
    Square(true);
    R().Overhang(2);
    R().m_AdjSpanWithOverhang = 145.25f;
    R().m_RiseWithOverhang = 95.5f + 4.0f / 3.0f;
    FillSentinels();
    Draw();
    ExpectPoint(1, 20, 13.333333);
    ExpectPoint(3, 20, -30);
    ExpectPoint(4, 20, -30);
    ExpectPoint(6, 20, -30);
}

// ---- notes and title -----------------------------------------------------------------------

// The ridge note: atan(12 / slope) for commons and sheds, atan(16.970562 / slope) for the
// others, with two decimals: 8/12 56.3099 -> 56.31, 12/12 45.00, a hip at 8/12 64.7606, a
// valley at 12/12 54.7356 -> 54.74.
TEST_F(DrawRezudeTest, RidgeNote)
{
    struct Case {
        int type;
        float slope;
        const char* note;
    };
    for (Case c : {Case{0, 8, "56.31"}, Case{0, 12, "45.00"}, Case{3, 8, "56.31"}, Case{1, 8, "64.76"},
                   Case{2, 8, "64.76"}, Case{14, 8, "64.76"}, Case{15, 12, "54.74"}}) {
        R().RezudeType(c.type);
        R().Slope(c.slope);
        Draw();
        EXPECT_EQ(state.m_AngleText1, std::string(c.note) + "\xC2\xBA") << c.type;
        // Anchored right of the ridge end and the window font's size above it.
        const std::optional<Text> t = Find(Texts(), state.m_AngleText1);
        ASSERT_TRUE(t.has_value());
        EXPECT_EQ(t->align, 8);
        rezude_view_test::NearRel(state.m_Points[10].X, double(state.m_Points[0].X) + state.m_DimOffset, "P10.X");
        rezude_view_test::NearRel(state.m_Points[10].Y, double(state.m_Points[0].Y) + 8.25, "P10.Y");
        EXPECT_EQ(t->x, std::lround(state.m_Points[10].X));
    }
}

// The title hangs bold from the top left of the drawing: the pitch with rise over run, else
// the degrees in the general format and "º".
TEST_F(DrawRezudeTest, SlopeTitle)
{
    Draw();
    const std::string pitch = R().Pitch();
    ASSERT_EQ(pitch, " 8/12");
    const std::optional<Text> t = Find(Texts(), pitch);
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->align, 0);
    EXPECT_EQ(t->weight, 700);
    EXPECT_EQ(std::abs(t->height), std::lround(360 * state.pointheight));

    state.SetChecked(document::Mark::mnuSettingsDegrees, true);
    R().degrees(33.69007f);
    Draw();
    EXPECT_TRUE(Find(Texts(), "33.69007\xC2\xBA").has_value());
}

// At 12/12 the drawing stands square in its box, so in a small box its run is short against
// the texts: the overhang's text, too wide for its arrows, moves aside, and moved right it
// stood on the run's text, which shares its line. No level text stands on another, in the
// Design box and the rezude tab's, under either tail cut, with the window's 10 1/2" overhang
// or a longer one, in feet and inches as the window shows them.
TEST_F(DrawRezudeTest, OverhangTextMovedAsideKeepsClearOfTheRunText)
{
    state.MzrConverter1.SetUnits(controls::FractMezur);
    struct Case {
        int tab;
        int side;
        float overhang;
        bool square;
    };
    for (const Case& c : {Case{0, 200, 10.5f, false}, Case{0, 200, 16.5f, true}, Case{1, 200, 10.5f, true},
                          Case{1, 200, 16.5f, false}, Case{0, 400, 10.5f, false}}) {
        SCOPED_TRACE(std::to_string(c.tab) + " " + std::to_string(c.side) + " " + std::to_string(c.overhang) +
                     (c.square ? " square" : " plumb"));
        Square(c.square);
        (c.tab == 0 ? Picture1 : Picture3).resize(c.side, c.side);
        R().Slope(12);
        R().Overhang(c.overhang);
        R().Calculate();
        Draw(c.tab);
        EXPECT_EQ(rezude_view_test::OverlappingLevelTexts(Meta(), TextFX()), "");
        EXPECT_TRUE(prompts.Messages().empty());
    }
}

// ---- hips and valleys ----------------------------------------------------------------------

class HipValleyTest : public DrawRezudeTest {
protected:
    // A hip or valley roof of the engine: 144" run at `slope`/12, lumber `depth` deep.
    void Member(int roof, int type, float slope, float depth, float overhang)
    {
        state.RoofType = roof;
        CRezude& r = R();
        r.RezudeType(type);
        r.Span(144);
        r.Slope(slope);
        r.Overhang(overhang);
        r.Depth(depth);
        r.HipValDepth(depth);
        r.HeelLocked(false);
        r.Calculate();
    }
};

// The square tail cut of a valley keeps its angle to the top edge whatever the overhang: at
// 5/12 with 11.25 lumber the common's square cut runs 11.25 cos(atan 12/5) = 4.327 out and
// 10.385 down; the valley carries it across at atan(sqrt 2 x 4.327 / 10.385) = 30.51° from
// plumb, and 180 - atan(16.970562 / 5) (73.58°) - 30.51 = 75.91°. A tail shorter than the
// cut's run (1 and 2 here) must not mirror the working point (88.83° and 103.87°).
TEST_F(HipValleyTest, ValleyTailCutAngleHoldsForEveryOverhang)
{
    Square(true);
    for (float overhang : {0.0f, 1.0f, 2.0f, 4.33f, 6.0f, 12.0f}) {
        Member(2, 2, 5, 11.25f, overhang);
        Draw();
        EXPECT_EQ(state.m_AngleText2, "75.91\xC2\xBA") << overhang;
        const std::optional<Text> t = Find(Texts(), state.m_AngleText2);
        ASSERT_TRUE(t.has_value()) << overhang;
        EXPECT_EQ(t->align, 2);
    }
}

// A hip at 8/12: the ridge note 64.76º and the tail note written from the cut. The visible
// tail is shortened by the hip's drop, and the full tail, drawn in the background colour,
// still counts in the bounds: they reach the origin less the margin.
TEST_F(HipValleyTest, HipUnderTheSquareCut)
{
    Square(true);
    Member(1, 1, 8, 5.5f, 12);
    FillSentinels();
    state.m_AngleText2 = "old";
    Draw(0);
    EXPECT_EQ(state.m_AngleText1, "64.76\xC2\xBA");
    EXPECT_NE(state.m_AngleText2, "old");
    EXPECT_TRUE(Find(Texts(), state.m_AngleText2).has_value());
    EXPECT_GT(state.m_Points[2].X, 0);
    EXPECT_GT(state.m_Points[2].Y, 0);
    EXPECT_LE(Meta().MinX(), -R().HipValPlumbCut() * 10 + 0.01);
    EXPECT_LE(Meta().MinY(), -R().HipValPlumbCut() * 10 + 0.01);
    EXPECT_FALSE(Untouched(4));
    EXPECT_TRUE(prompts.Messages().empty());
}

// With a plumb fascia cut the hip's level cut includes its drop: (HipValPlumbCut - 4 +
// HipDrop) x 16.970562 / 8, capped at the hip's overhang; the valley's leaves the drop out.
TEST_F(HipValleyTest, LevelCutOfHipAndValley)
{
    for (int type : {1, 2}) {
        Member(type, type, 8, 7.25f, 12);
        R().m_FasciaCut = 4;
        FillSentinels();
        Draw();
        const double drop = type == 1 ? R().HipDrop() : 0;
        const double level =
            std::min((double(R().HipValPlumbCut()) - 4 + drop) * 16.970562 / 8, double(R().HipValOverhang()));
        ExpectPoint(3, state.m_Points[2].X, double(state.m_Points[2].Y) - 40);
        ExpectPoint(4, double(state.m_Points[2].X) + level * 10, double(state.m_Points[2].Y) - 40, 1e-4);
    }
}

// A hip's or a short valley's top edge keeps the member's own slope (8 in 16.970562)
// whatever the ridge board, at 8/12 with a 12" overhang (16.970563 of run, 8 of rise):
// - a hip with 1.5 commons and a 3.5 ridge, run 144, runs (144 - 0.75) x sqrt 2 = 202.586093
//   to the faces of the commons at the ridge end and rises there 8 x 143.25 / 12 = 95.5:
//   sqrt(202.586093^2 + 95.5^2) = 223.967353 from the wall line, sqrt(219.556656^2 +
//   103.5^2) = 242.729016 from the tail. The common's rise at the ridge board's face (8 x
//   142.25 / 12 = 94.833) standing in for its own would give 223.684 and 242.445.
// - a short valley, run 96, stops half the long valley's thickness (1.5) short along itself,
//   96 x 1.4142135 - 0.75 = 135.014496 out in plan, 96 - 0.75 / sqrt 2 = 95.469670 out from
//   the wall, where the roof stands 8 x 95.469670 / 12 = 63.646447 high: 149.264143 from the
//   wall line, 168.025805 from the tail. The common's rise (8 x 95.25 / 12 = 63.5) standing
//   in for its own would give 149.2018.
// The last record is the member's run.
TEST_F(HipValleyTest, HipAndShortValleyTopEdgesKeepTheirOwnSlope)
{
    struct Case {
        int roof, type;
        float span, hipValDepth, ridge;
        double fromWall, fromTail, run;
    };
    const Case cases[] = {
        {1, 1, 144, 9.25f, 3.5f, 223.967353, 242.729016, 202.586093},
        {10, 15, 96, 7.25f, 1.5f, 149.264143, 168.025805, 135.014496},
    };
    for (const Case& c : cases) {
        state.RoofType = c.roof;
        CRezude& r = R();
        r.RezudeType(c.type);
        r.Span(c.span);
        r.Slope(8);
        r.Overhang(12);
        r.Depth(7.25f);
        r.HipValDepth(c.hipValDepth);
        r.Thickness(1.5f);
        r.HipValThickness(1.5f);
        r.RidgeThickness(c.ridge);
        r.HeelLocked(false);
        r.Calculate();
        Draw();
        const document::PointXY p0 = state.m_Points[0], p1 = state.m_Points[1], p2 = state.m_Points[2];
        EXPECT_NEAR((double(p0.Y) - p1.Y) / (double(p0.X) - p1.X), 8 / 16.970562, 1e-6) << c.type;
        EXPECT_NEAR((double(p1.Y) - p2.Y) / (double(p1.X) - p2.X), 8 / 16.970562, 1e-6) << c.type;
        ASSERT_GE(Records(), 3u) << c.type;
        EXPECT_NEAR(Measured(0), c.fromWall, 2e-5 * c.fromWall) << c.type;
        EXPECT_NEAR(Measured(1), c.fromTail, 2e-5 * c.fromTail) << c.type;
        EXPECT_NEAR(Measured(Records() - 1), c.run, 2e-5 * c.run) << c.type;
        EXPECT_TRUE(prompts.Messages().empty()) << c.type;
    }
}

// A hip or valley tail too short for its square cut: the cut ends past the wall line, and
// the heel cut runs down to where the lower edge through P3 meets the wall line, which is
// stored as P4 (it was never written before, so the plumb line ran to whatever P4 held).
// That point is one plumb cut below the top edge at the wall line.
TEST_F(HipValleyTest, ShortSquareCutTailEndsTheHeelCutOnTheWallLine)
{
    Square(true);
    for (int type : {2, 1}) {
        Member(type, type, 5, 11.25f, 1);
        FillSentinels();
        Draw();
        ASSERT_FALSE(Untouched(4)) << type;
        ASSERT_GT(state.m_Points[3].X, state.m_Points[1].X) << type; // past the wall line
        EXPECT_EQ(state.m_Points[4].X, state.m_Points[1].X);
        rezude_view_test::NearRel(state.m_Points[4].Y, double(state.m_Points[1].Y) - R().HipValPlumbCut() * 10,
                                  "P4.Y", 1e-4);
        EXPECT_EQ(state.m_Points[6].X, state.m_Points[4].X);
        EXPECT_EQ(state.m_Points[6].Y, state.m_Points[4].Y);
    }
}

// The short valley of an unequal-span roof (run 94.5, 5/12, overhang 1, 1.5 x 11.25, ridge 1.5 x
// 13.25) under the square cut. Its top edge bends at the wall line: the tail rises at the
// valley's own slope 5 / 16.970562 while the body, whose plan run loses half the valley's
// thickness at the ridge against the common's half ridge, climbs a little less steeply. The lower edge through P3 is parallel to the tail's
// top edge, so it meets the wall line one plumb cut of the tail below P1:
// P1.Y = 10 x 5 x 1 / 12 = 4.16667, plumb cut 11.25 x sqrt(1 + (5 / 16.970562)^2) = 11.72812,
// P4.Y = 4.16667 - 117.28121 = -113.1145. (The chord from the ridge end gave -113.084.)
TEST_F(HipValleyTest, ShortValleySquareCutTailMeetsTheWallLineAtTheTailSlope)
{
    Square(true);
    state.RoofType = 10;
    CRezude& r = R();
    r.RezudeType(15);
    r.Span(94.5f);
    r.Slope(5);
    r.Overhang(1);
    r.Thickness(1.5f);
    r.HipValThickness(1.5f);
    r.Depth(11.25f);
    r.HipValDepth(11.25f);
    r.RidgeThickness(1.5f);
    r.RidgeDepth(13.25f);
    r.HeelLocked(false);
    r.Calculate();
    FillSentinels();
    Draw();
    ASSERT_FALSE(Untouched(4));
    ASSERT_GT(state.m_Points[3].X, state.m_Points[1].X); // the cut ends past the wall line
    EXPECT_NEAR(state.m_Points[1].Y, 4.16667, 1e-3);
    EXPECT_EQ(state.m_Points[4].X, state.m_Points[1].X);
    EXPECT_NEAR(state.m_Points[4].Y, -113.1145, 2e-3);
    // The heel cut ends there.
    EXPECT_EQ(state.m_Points[6].X, state.m_Points[4].X);
    EXPECT_EQ(state.m_Points[6].Y, state.m_Points[4].Y);
    EXPECT_TRUE(prompts.Messages().empty());
}

// ---- the heel dimension where the ridge cut stops at the seat ----------------------------------

// A short, low rezude: the ridge end 40 - 37.7 - 29 = -26.7 drawing units... above the seat
// by 66.7, less than its plumb cut of 80, so the cut stops at the seat's level. Rebuilt
// through a relative line the foot comes out at -26.699997 instead of the seat's
// -26.700001, and the heel was dimensioned to P7 (3b) instead of P5 (3a). The foot takes the
// seat's Y, and the heel is measured to P5: its second extension line starts Off right of P5.
TEST_F(DrawRezudeTest, RidgeCutStoppedAtTheSeatMeasuresTheHeelToP5)
{
    Square(true);
    CRezude& r = R();
    r.Overhang(1);
    r.m_RiseWithOverhang = 4.0f;
    r.m_Rise = 3.77f;
    r.AdjSpan(8);
    r.m_AdjSpanWithOverhang = 9;
    r.CommonHeel(2.9f);
    r.Heel(2.9f);
    r.PlumbCut(8);
    r.Seat(1);
    FillSentinels();
    Draw();
    EXPECT_EQ(state.m_Points[8].Y, state.m_Points[5].Y);
    EXPECT_EQ(state.m_Points[8].X, state.m_Points[0].X);
    // Records: 1a 1b 2b, then the heel.
    ASSERT_GE(Records(), 4u);
    EXPECT_NEAR(Measured(3), 2.9, 1e-5);
    EXPECT_NEAR(SegmentValue(3, 1, 0) * 10, double(state.m_Points[5].X) + state.m_DimOffset, 0.01);
}

// ---- the error rule -----------------------------------------------------------------------------

// A fascia cut too long to draw: the step that draws it fails, is reported titled
// "DrawRezude", and leaves its entry as it was; so does the level cut that starts from it.
// The rest is drawn and played.
TEST_F(DrawRezudeTest, FailingStepLeavesItsEntry)
{
    R().m_FasciaCut = 1e30f;
    FillSentinels();
    Draw();
    EXPECT_TRUE(Untouched(3));
    EXPECT_TRUE(Untouched(4));
    ExpectPoint(5, 120, 50);
    ExpectPoint(8, 1552.5, 968.89823);
    const auto messages = prompts.Messages();
    ASSERT_FALSE(messages.empty());
    for (const auto& m : messages) {
        EXPECT_EQ(m.title, "DrawRezude");
        EXPECT_EQ(m.text, "6 - Overflow");
    }
    EXPECT_TRUE(Picture3.HasPicture());
}

// Before the window has loaded nothing is reset or drawn.
TEST_F(DrawRezudeTest, NothingBeforeTheWindowHasLoaded)
{
    Draw();
    const std::size_t records = Records();
    const int32_t hmf = Meta().hmf();
    FillSentinels();
    state.loaded = false;
    ShowTab(1);
    views::DrawRezude(doc, R());
    EXPECT_EQ(Records(), records);
    EXPECT_EQ(Meta().hmf(), hmf);
    for (int n = 0; n < 51; ++n)
        EXPECT_TRUE(Untouched(n)) << n;
    EXPECT_FALSE(Picture3.HasPicture());
}

// ---- cut sketches -----------------------------------------------------------------------------

// The eight sketches: a row under a drawing relatively wider than the box (fit ratio below
// 1), a column left of it otherwise; the corners by the tables of the two layouts, from T,
// h = T/2, the ridge end (Rx, Ry) and the tail end (Ex, Ey) of the top edge, and the row's
// top line Yr (entry 18's Y) or the column's right line Xc (entry 18's X).
TEST_F(HipValleyTest, CutSketches)
{
    Square(true);
    struct Corner {
        double x, y;
    };
    for (bool row : {true, false}) {
        if (row)
            Picture3.resize(400, 400);
        else
            Picture3.resize(1200, 200);
        for (int type : {1, 2, 14, 15}) {
            SCOPED_TRACE(std::string(row ? "row " : "column ") + std::to_string(type));
            Member(type == 1 ? 1 : 2, type, 8, 7.25f, 12);
            FillSentinels();
            Draw(1);
            const double T = state.m_DimTextSize, h = T / 2;
            const double Rx = state.m_Points[0].X, Ry = state.m_Points[0].Y;
            const double Ex = state.m_Points[2].X, Ey = state.m_Points[2].Y;
            std::vector<Corner> want;
            if (row) {
                const double Yr = state.m_Points[18].Y;
                EXPECT_LT(Yr + T, state.m_Points[6].Y); // under the rezude
                if (type == 1)
                    want = {{Rx - h, Yr}, {Ex + h, Yr}, {Ex, Yr - h}, {Ex + h, Yr - T}, {Rx - h, Yr - T},
                            {Rx, Yr - h}, {Rx - h, Yr}, {Ex - T, Yr - h}, {Rx + T, Yr - h}};
                else {
                    const Corner start = type == 15 ? Corner{Rx, Yr} : Corner{Rx - h, Yr};
                    const double x22 = type == 2 ? Rx - h : type == 14 ? Rx + h : Rx;
                    want = {start, {Ex - h, Yr}, {Ex, Yr - h}, {Ex - h, Yr - T}, {x22, Yr - T},
                            {Rx, Yr - h}, start, {Ex - 2 * T, Yr - h}, {Rx + 2 * T, Yr - h}};
                }
            } else {
                const double Xc = state.m_Points[18].X;
                EXPECT_LT(Xc + T, 0); // left of the rezude
                if (type == 1)
                    want = {{Xc, Ey + h}, {Xc, Ry - h}, {Xc - h, Ry}, {Xc - T, Ry - h}, {Xc - T, Ey + h},
                            {Xc - h, Ey}, {Xc, Ey + h}, {Xc - h, Ry + h}, {Xc - h, Ey - h}};
                else
                    want = {{Xc, Ey - h}, {Xc, type == 2 ? Ry - h : type == 14 ? Ry + h : Ry}, {Xc - h, Ry},
                            {Xc - T, type == 15 ? Ry : Ry - h}, {Xc - T, Ey - h}, {Xc - h, Ey}, {Xc, Ey - h},
                            {Xc - h, Ry + h}, {Xc - h, Ey - 1.5 * T}};
            }
            for (int n = 18; n <= 26; ++n) {
                EXPECT_NEAR(state.m_Points[n].X, want[n - 18].x, 0.05) << "P" << n;
                EXPECT_NEAR(state.m_Points[n].Y, want[n - 18].y, 0.05) << "P" << n;
            }
            // The labels: "45º bevels" at the tail; at the ridge end the same, "45º bevel"
            // for the long valley, none for the short one.
            const std::vector<Text> texts = Texts();
            EXPECT_EQ(Count(texts, "45\xC2\xBA bevels"), type == 1 || type == 2 ? 2 : 1);
            EXPECT_EQ(Count(texts, "45\xC2\xBA bevel"), type == 14 ? 1 : 0);
            const Text* tail = nullptr;
            for (const Text& t : texts)
                if (t.text == "45\xC2\xBA bevels" && t.align == (row ? 10 : 6))
                    tail = &t;
            ASSERT_NE(tail, nullptr);
            const double p20x = state.m_Points[20].X, p20y = state.m_Points[20].Y;
            if (row) {
                EXPECT_NEAR(tail->x, p20x - (type == 1 ? h : T), 1);
                EXPECT_NEAR(tail->y, p20y, 1);
            } else {
                EXPECT_NEAR(tail->x, p20x, 1);
                EXPECT_NEAR(tail->y, Ey - (type == 1 ? h : 1.5 * T), 1);
            }
        }
    }
}

// No sketch on the Design tab, nor for a common or shed on any tab.
TEST_F(HipValleyTest, NoSketchOnTheDesignTabOrForACommon)
{
    Square(true);
    Member(1, 1, 8, 7.25f, 12);
    FillSentinels();
    Draw(0);
    for (int n = 18; n <= 26; ++n)
        EXPECT_TRUE(Untouched(n)) << n;
    for (int type : {0, 3}) {
        R().RezudeType(type);
        FillSentinels();
        Draw(1);
        for (int n = 18; n <= 26; ++n)
            EXPECT_TRUE(Untouched(n)) << n;
    }
}

// ---- the recording read back ------------------------------------------------------------------

// The recording saved as the Export Metafile command saves it and read by libwmf's wmf2svg:
// the outline's top edge and tail lie where the point table has them (scaled into the
// picture's width), every dimension text and both notes are there, and the title.
class RecordingReadBack : public HipValleyTest {
protected:
    struct SvgLine {
        double x1, y1, x2, y2;
        QString colour;
        bool dotted;
    };
    struct Svg {
        double width = 0, height = 0;
        std::vector<SvgLine> lines;
        QStringList texts;
    };

    std::optional<Svg> ReadBack()
    {
        const QString tool = QStandardPaths::findExecutable("wmf2svg");
        if (tool.isEmpty())
            return std::nullopt;
        QTemporaryDir dir;
        const QString wmfPath = dir.filePath("export.wmf");
        const QString svgPath = dir.filePath("export.svg");
        drawing::CMetaFile& m = Meta();
        EXPECT_TRUE(m.MetaSave(wmfPath.toStdString(), m.hmf(), 0, 0, int32_t(m.MaxX() - m.MinX()),
                               int32_t(m.MaxY() - m.MinY())));
        QProcess proc;
        proc.start(tool, {"-o", svgPath, wmfPath});
        EXPECT_TRUE(proc.waitForFinished(20000));
        EXPECT_EQ(proc.exitCode(), 0) << proc.readAllStandardError().toStdString();
        QFile f(svgPath);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        // Texts come out in the metafile's own code page: º is byte 186.
        const QString svg = QString::fromLatin1(f.readAll());
        Svg out;
        const auto size = QRegularExpression(R"re(<svg width="([\d.]+)" height="([\d.]+)")re").match(svg);
        EXPECT_TRUE(size.hasMatch());
        out.width = size.captured(1).toDouble();
        out.height = size.captured(2).toDouble();
        QRegularExpression lineRe(
            R"re(<line x1="([-\d.]+)" y1="([-\d.]+)" x2="([-\d.]+)" y2="([-\d.]+)"\s*style="([^"]*)stroke:(\w+)")re");
        for (auto it = lineRe.globalMatch(svg); it.hasNext();) {
            const auto mm = it.next();
            out.lines.push_back({mm.captured(1).toDouble(), mm.captured(2).toDouble(), mm.captured(3).toDouble(),
                                 mm.captured(4).toDouble(), mm.captured(6),
                                 !mm.captured(5).contains("stroke-dasharray:none")});
        }
        QRegularExpression textRe(R"re(<text[^>]*>([^<]*)</text>)re");
        for (auto it = textRe.globalMatch(svg); it.hasNext();)
            out.texts << it.next().captured(1).trimmed().replace("&quot;", "\"");
        return out;
    }

    // The reader fits what it finds drawn into its picture, each axis on its own, so the
    // picture's scales and origin are taken from one line: the longest white line, which is
    // the top edge from the ridge end (its upper end) to the wall line.
    struct Map {
        double sx = 0, sy = 0, x0 = 0, y0 = 0;
    };
    Map MapOf(const Svg& svg)
    {
        const SvgLine* top = nullptr;
        for (const SvgLine& l : svg.lines)
            if (l.colour == "white" && (!top || std::hypot(l.x2 - l.x1, l.y2 - l.y1) >
                                                    std::hypot(top->x2 - top->x1, top->y2 - top->y1)))
                top = &l;
        if (!top)
            return {};
        const document::PointXY p0 = state.m_Points[0], p1 = state.m_Points[1];
        Map m;
        m.sx = std::fabs(top->x2 - top->x1) / (double(p0.X) - p1.X);
        m.sy = std::fabs(top->y2 - top->y1) / (double(p0.Y) - p1.Y);
        const double ux = top->y1 < top->y2 ? top->x1 : top->x2, uy = std::min(top->y1, top->y2);
        m.x0 = ux - p0.X * m.sx;
        m.y0 = uy + p0.Y * m.sy;
        return m;
    }

    // Whether the picture holds a line of `colour` between entries a and b (either way round).
    bool HasLine(const Svg& svg, int a, int b, const QString& colour, bool dotted = false)
    {
        const Map m = MapOf(svg);
        auto x = [&](int n) { return m.x0 + state.m_Points[n].X * m.sx; };
        auto y = [&](int n) { return m.y0 - state.m_Points[n].Y * m.sy; };
        const double tol = svg.width * 0.003;
        for (const SvgLine& l : svg.lines) {
            if (l.colour != colour || l.dotted != dotted)
                continue;
            const bool forward = std::hypot(l.x1 - x(a), l.y1 - y(a)) < tol && std::hypot(l.x2 - x(b), l.y2 - y(b)) < tol;
            const bool back = std::hypot(l.x1 - x(b), l.y1 - y(b)) < tol && std::hypot(l.x2 - x(a), l.y2 - y(a)) < tol;
            if (forward || back)
                return true;
        }
        return false;
    }

    void ExpectTexts(const Svg& svg, const std::vector<std::string>& wanted)
    {
        for (const std::string& w : wanted)
            EXPECT_TRUE(svg.texts.contains(QString::fromLatin1(common::ToCp1252(w).c_str()).trimmed()))
                << w << " in " << svg.texts.join(" | ").toStdString();
    }

    std::vector<std::string> DimensionTexts()
    {
        std::vector<std::string> texts;
        for (std::size_t i = 0; i < Records(); ++i)
            texts.push_back(Items().at(i * dxfwriter::kDimRecordItems + 34).Text());
        return texts;
    }
};

TEST_F(RecordingReadBack, HipDiagram)
{
    Square(true);
    Member(1, 1, 8, 7.25f, 12);
    Draw(2);
    const std::optional<Svg> svg = ReadBack();
    if (!svg)
        GTEST_SKIP() << "wmf2svg (Debian package libwmf-bin) is not installed";
    EXPECT_NEAR(svg->width / svg->height, (double(Meta().MaxX()) - Meta().MinX()) / (double(Meta().MaxY()) - Meta().MinY()),
                0.01);
    EXPECT_TRUE(HasLine(*svg, 1, 2, "white"));   // the shortened tail
    EXPECT_TRUE(HasLine(*svg, 2, 3, "white"));   // the square cut
    EXPECT_TRUE(HasLine(*svg, 18, 19, "white")); // the sketch
    EXPECT_TRUE(HasLine(*svg, 1, 5, "white", true)); // the dotted heel line
    EXPECT_TRUE(HasLine(*svg, 25, 26, "red", true)); // the sketch's centre line
    // The full tail, in the background colour, to the origin.
    state.m_Points[40] = {0, 0};
    EXPECT_TRUE(HasLine(*svg, 1, 40, "black"));
    std::vector<std::string> texts = DimensionTexts();
    ASSERT_EQ(texts.size(), 6u); // 1a 1b 2b 3b 4a 5a: no overall rise for a hip
    texts.insert(texts.end(), {state.m_AngleText1, state.m_AngleText2, R().HipPitch(), "45\xC2\xBA bevels"});
    ExpectTexts(*svg, texts);
    EXPECT_EQ(state.m_AngleText1, "64.76\xC2\xBA");
}

TEST_F(RecordingReadBack, CommonDiagram)
{
    rezude_view_test::WorkedCommon(R(), 48);
    Draw(1);
    const std::optional<Svg> svg = ReadBack();
    if (!svg)
        GTEST_SKIP() << "wmf2svg (Debian package libwmf-bin) is not installed";
    EXPECT_TRUE(HasLine(*svg, 1, 2, "white"));
    EXPECT_TRUE(HasLine(*svg, 2, 3, "white"));  // the plumb fascia cut
    EXPECT_TRUE(HasLine(*svg, 3, 4, "white"));  // the level cut
    EXPECT_TRUE(HasLine(*svg, 28, 29, "white")); // the kneewall seat
    EXPECT_TRUE(HasLine(*svg, 27, 28, "white", true)); // its dotted heel line
    EXPECT_TRUE(HasLine(*svg, 8, 0, "white"));  // the ridge cut
    std::vector<std::string> texts = DimensionTexts();
    ASSERT_EQ(texts.size(), 12u); // 1d 1e 1f 2a 2c 3b 4b 4c 4d 5b 5c 6
    texts.insert(texts.end(), {"56.31\xC2\xBA", R().Pitch()});
    ExpectTexts(*svg, texts);
}

// ---- the redraw tables ---------------------------------------------------------------------------

// The tab switch and the Calculated handler call DrawRezude through their rows.
TEST_F(DrawRezudeTest, RowsOfTheTablesDrawTheRezude)
{
    const views::TabRow* row = views::FindTabRow(0, 0, 1, 0);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->routine, &views::View<&views::DrawRezude>);
    ShowTab(1);
    row->routine(doc, state.Rezude1.get(), state.Rezude2.get());
    EXPECT_EQ(Records(), 8u); // the fascia cut of a new window
    const views::CalculatedRow* calc = views::FindCalculatedRow(views::Source::Rezude1, 0, 0, 1);
    ASSERT_NE(calc, nullptr);
    EXPECT_EQ(calc->routine, &views::View<&views::DrawRezude>);
    for (const views::TabRow& r : views::TabSwitchRows()) {
        if (std::string(r.name) == "DrawRezude") {
            EXPECT_EQ(r.routine, &views::View<&views::DrawRezude>) << r.roofType << " " << r.tab;
        }
    }
}

} // namespace
