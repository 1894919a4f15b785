// The octagon hip and longest jack. Expected figures come from the plan of a regular
// octagon, worked in double precision apart from this code: the hip runs from a corner to
// the centre at 22.5 degrees to the face's common line, so its run is Span / cos 22.5
// (120 gives 129.8871), a wall is 2 Span tan 22.5 long (99.41125) and the hip's slope is
// Slope x cos 22.5 (7.391036). The longest jack's inner face, 16 / 2 - 1.5 / 2 = 7.25 off
// the common line, meets the hip's centre line 7.25 / tan 22.5 = 17.50305 from the apex;
// half the hip's thickness along the jack is 0.75 / sin 22.5 = 1.959844. Jacks a spacing
// apart along the wall differ in run by 16 / tan 22.5 = 38.62742, in length by that times
// sqrt(1 + (8/12)^2) = 46.42438.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/rezude.h"
#include "rezude_figures.h"

namespace {

using rezude_test::EventCounter;
using rezude_test::ExpectFigures;

// 8 in 12, run 120, overhang 12, 2x6 jacks at 16, 2x8 hips of 1.5.
class Octagon : public ::testing::Test {
protected:
    void SetUp() override { Inputs(r); }
    static void Inputs(CRezude& x)
    {
        x.RezudeType(9);
        x.Span(120);
        x.HipValSpan(0);
        x.Slope(8);
        x.Overhang(12);
        x.Depth(5.5f);
        x.Thickness(1.5f);
        x.HipValThickness(1.5f);
        x.HipValDepth(7.25f);
        x.RidgeThickness(1.5f);
        x.FasciaHeight(5.5f);
        x.spacing(16);
    }
    CRezude r;
};

TEST_F(Octagon, HipWorkedFigures)
{
    EventCounter events(r);
    r.CalculateOctagon();
    EXPECT_EQ(events.count, 1);
    ExpectFigures(r, {
        REZUDE_FIGURE(Span, 120),
        REZUDE_FIGURE(HipValSpan, 129.8871),
        REZUDE_FIGURE(HipEndSpan, 99.41125),
        REZUDE_FIGURE(HipValSlope, 7.391036),
        REZUDE_FIGURE(HipDegrees, 31.63),
        REZUDE_FIGURE(HipValOverhang, 12.98871),
        REZUDE_FIGURE(RidgeAllowance, 0),
        REZUDE_FIGURE(HipRidgeAllowance, 0),
        REZUDE_FIGURE(AdjHipSpan, 129.8871),
        REZUDE_FIELD(m_AdjHipSpanWithOverhang, 142.8758),
        REZUDE_FIGURE(HipAngle1, 67.5),
        REZUDE_FIGURE(HipAngle2, 22.5),
        REZUDE_FIGURE(AdjSpan, 100.5371),
        REZUDE_FIELD(m_AdjSpanWithOverhang, 112.5371),
        // Cuts: sqrt((8 x 5.5 / 12)^2 + 5.5^2), two thirds of it, and the hip's.
        REZUDE_FIGURE(PlumbCut, 6.610177),
        REZUDE_FIGURE(Heel, 4.406785),
        REZUDE_FIGURE(Seat, 3.305088),
        REZUDE_FIGURE(CommonHeel, 4.406785),
        REZUDE_FIGURE(CommonSeat, 3.305088),
        REZUDE_FIELD(m_FasciaCut, 5.5),
        REZUDE_FIGURE(HipValPlumbCut, 8.514837),
        // 0.75 x sin 22.5 x 8 / 12 (see HipDropSquareToTheWall).
        REZUDE_FIGURE(HipDrop, 0.1913417),
        REZUDE_FIGURE(HipHeel, 4.215443),
        REZUDE_FIGURE(HipValSeat, 6.980446),
        REZUDE_FIGURE(HipFasciaCut, 5.308658),
        // The hip rises over the full common run: 8 x 120 / 12.
        REZUDE_FIELD(m_Rise, 80),
        REZUDE_FIELD(m_RiseWithOverhang, 88),
        REZUDE_FIGURE(Length1, 152.5472),
        REZUDE_FIGURE(Length2, 167.8019),
        REZUDE_FIGURE(CommonDifference, 46.42438),
    });
    EXPECT_EQ(r.HipDegrees(), 31.63f);
    EXPECT_EQ(r.Pitch(), " 8/12");
    EXPECT_EQ(r.HipPitch(), " 7.39/12");
}

// The hip is dropped until its top edges lie in the faces. A top edge is half the hip's
// thickness off its centre line, square to the hip; the hip meets the wall at 67.5 degrees, so
// that offset takes the edge cos 67.5 = sin 22.5 of it nearer the wall, where the face is that
// much times Slope / U lower. An octagon's corner is a 45 degree bay's, whose drop is the same.
TEST_F(Octagon, HipDropSquareToTheWall)
{
    struct Case {
        const char* what;
        int16_t units;
        float slope, hipThickness;
        double drop;
    };
    const Case cases[] = {
        // 0.75 x 0.3826834 x 8 / 12.
        {"8/12, hip 1.5", 0, 8, 1.5f, 0.1913417},
        // 1.5 x 0.3826834 x 12 / 12.
        {"12/12, hip 3", 0, 12, 3, 0.5740251},
        // 19 x 0.3826834 x 667 / 1000.
        {"667/1000, hip 38", 1, 667, 38, 4.849747},
    };
    for (const Case& c : cases) {
        CRezude x;
        Inputs(x);
        x.Units(c.units);
        x.Slope(c.slope);
        x.HipValThickness(c.hipThickness);
        x.CalculateOctagon();
        EXPECT_NEAR(x.HipDrop(), c.drop, c.drop * 1e-6) << c.what;
        EXPECT_NEAR(x.HipHeel(), x.Heel() - c.drop, 1e-4 * c.drop) << c.what;
    }
}

TEST_F(Octagon, LongestJack)
{
    r.RezudeType(18);
    r.CalculateOctagon();
    // Rise 8 / 12 of the jack's own run 100.5371.
    ExpectFigures(r, {
        REZUDE_FIGURE(AdjSpan, 100.5371),
        REZUDE_FIELD(m_Rise, 67.02474),
        REZUDE_FIELD(m_RiseWithOverhang, 75.02474),
        REZUDE_FIGURE(Length1, 120.8306),
        REZUDE_FIGURE(Length2, 135.2528),
        REZUDE_FIGURE(HipValSpan, 129.8871),
    });
}

TEST_F(Octagon, OtherKindsKeepRisesAndLengths)
{
    r.RezudeType(18);
    r.CalculateOctagon();
    const float rise = r.m_Rise, riseWithOverhang = r.m_RiseWithOverhang;
    const float length1 = r.Length1(), length2 = r.Length2();
    for (int32_t kind : {0, 1, 10, 16}) {
        r.RezudeType(kind);
        r.Slope(12);
        EventCounter events(r);
        r.CalculateOctagon();
        EXPECT_EQ(events.count, 1) << kind;
        EXPECT_EQ(r.m_Rise, rise) << kind;
        EXPECT_EQ(r.m_RiseWithOverhang, riseWithOverhang) << kind;
        EXPECT_EQ(r.Length1(), length1) << kind;
        EXPECT_EQ(r.Length2(), length2) << kind;
        // The rest follows the new slope: 12 x cos 22.5.
        EXPECT_NEAR(r.HipValSlope(), 11.08655, 1e-4) << kind;
    }
}

TEST_F(Octagon, RunsDerivedOneFromTheOther)
{
    struct Case {
        const char* what;
        float span, hipValSpan;
        double expectSpan, expectHipValSpan, hipValSlope, wall;
    };
    const Case cases[] = {
        {"common run entered", 120, 0, 120, 129.8871, 7.391036, 99.41125},
        {"hip run entered", 0, 129.8871f, 120, 129.8871, 7.391036, 99.41125},
        // Both entered: neither changes and the hip factor is their ratio, 1.5.
        {"both entered", 100, 150, 100, 150, 5.333333, 82.84271},
    };
    for (const Case& c : cases) {
        CRezude x;
        Inputs(x);
        x.Span(c.span);
        x.HipValSpan(c.hipValSpan);
        x.CalculateOctagon();
        EXPECT_NEAR(x.Span(), c.expectSpan, 1e-4) << c.what;
        EXPECT_NEAR(x.HipValSpan(), c.expectHipValSpan, 1e-4) << c.what;
        EXPECT_NEAR(x.HipValSlope(), c.hipValSlope, 1e-5) << c.what;
        EXPECT_NEAR(x.HipEndSpan(), c.wall, 1e-4) << c.what;
        EXPECT_NEAR(x.HipValOverhang(), 12 * c.expectHipValSpan / c.expectSpan, 1e-4) << c.what;
    }
}

TEST_F(Octagon, OnceBothRunsAreSetNeitherIsDerivedAgain)
{
    r.CalculateOctagon();
    r.Span(60);  // the caller forgot to zero the hip run
    r.CalculateOctagon();
    EXPECT_EQ(r.Span(), 60.0f);
    EXPECT_NEAR(r.HipValSpan(), 129.8871, 1e-4);
    EXPECT_NEAR(r.HipValSlope(), 8 * 60 / 129.8871, 1e-5);
    // Zeroing it derives it afresh.
    r.HipValSpan(0);
    r.CalculateOctagon();
    EXPECT_NEAR(r.HipValSpan(), 64.94353, 1e-4);
}

TEST_F(Octagon, JackStepAtTheActualSpacing)
{
    struct Case {
        float spacing;
        double step, adjSpan;
    };
    // Run steps 16 / tan 22.5 = 38.62742 and 24 / tan 22.5 = 57.94113, times
    // sqrt(1 + (8/12)^2); the longest jack's run 120 - (s/2 - 0.75) / tan 22.5 - 1.959844.
    const Case cases[] = {
        {16, 46.42438, 100.5371},
        {24, 69.63657, 90.88025},
        {12, 34.81828, 105.3655},
    };
    for (const Case& c : cases) {
        CRezude x;
        Inputs(x);
        x.spacing(c.spacing);
        x.CalculateOctagon();
        EXPECT_NEAR(x.CommonDifference(), c.step, 1e-4) << c.spacing;
        EXPECT_NEAR(x.AdjSpan(), c.adjSpan, 1e-4) << c.spacing;
    }
}

TEST_F(Octagon, HeelAndSeatRules)
{
    // PlumbCut 6.610177; default heel 0.6666667 of it.
    struct Case {
        const char* what;
        bool heelLocked, seatLocked;
        float heel, seat;
        double expectHeel, expectSeat;
    };
    const Case cases[] = {
        {"no lock", false, false, 2, 2, 4.406785, 3.305088},
        {"heel locked", true, false, 3, 0, 3, 5.415266},
        {"heel locked above the plumb cut", true, false, 7, 0, 6.610177, 0},
        {"heel locked at 0", true, false, 0, 0, 4.406785, 3.305088},
        {"seat locked", false, true, 0, 3, 4.610177, 3},
        {"seat locked too long", false, true, 0, 12, 4.406785, 3.305088},
    };
    for (const Case& c : cases) {
        CRezude x;
        Inputs(x);
        x.HeelLocked(c.heelLocked);
        x.SeatLocked(c.seatLocked);
        x.Heel(c.heel);
        x.Seat(c.seat);
        x.CalculateOctagon();
        EXPECT_NEAR(x.Heel(), c.expectHeel, 1e-4) << c.what;
        EXPECT_NEAR(x.Seat(), c.expectSeat, 1e-4) << c.what;
        EXPECT_NEAR(x.HipHeel(), c.expectHeel - 0.1913417, 1e-4) << c.what;
        EXPECT_EQ(x.Overhang(), 12.0f) << c.what;
    }
}

TEST_F(Octagon, FasciaWithoutOverhangStopsAtTheHeel)
{
    r.Overhang(0);
    r.HeelLocked(true);
    r.Heel(3);
    r.CalculateOctagon();
    EXPECT_EQ(r.m_FasciaCut, 3.0f);
    EXPECT_NEAR(r.HipFasciaCut(), 3 - 0.1913417, 1e-5);
    EXPECT_EQ(r.Overhang(), 0.0f);
    EXPECT_NEAR(r.HipValOverhang(), 0, 1e-6);

    CRezude tall;
    Inputs(tall);
    tall.FasciaHeight(20);
    tall.CalculateOctagon();
    EXPECT_NEAR(tall.m_FasciaCut, 6.610177, 1e-5);
}

TEST(OctagonMetric, WholeRisesInTheTexts)
{
    // 500 in 1000: the hip slope 500 cos 22.5 = 461.9398; jacks at 600 differ in run by
    // 600 / tan 22.5 = 1448.528 and in length by sqrt(1448.528^2 + 724.264^2) = 1619.504.
    CRezude r;
    r.Units(1);
    r.RezudeType(9);
    r.Span(4000);
    r.Slope(500);
    r.Overhang(500);
    r.Depth(200);
    r.Thickness(45);
    r.HipValThickness(45);
    r.HipValDepth(250);
    r.FasciaHeight(150);
    r.spacing(600);
    r.CalculateOctagon();
    EXPECT_NEAR(r.HipValSlope(), 461.9398, 1e-3);
    EXPECT_NEAR(r.CommonDifference(), 1619.504, 2e-3);
    EXPECT_EQ(r.Pitch(), " 500/1000");
    EXPECT_EQ(r.HipPitch(), " 462/1000");
}

TEST_F(Octagon, ZeroRunsAndSlopeFlowWithoutFault)
{
    // Both runs 0 divides 0 by 0 for the hip factor; a zero slope divides in the seats.
    r.Span(0);
    r.HipValSpan(0);
    EventCounter events(r);
    r.CalculateOctagon();
    EXPECT_EQ(events.count, 1);
    EXPECT_TRUE(std::isnan(r.HipValSlope()));

    CRezude flat;
    Inputs(flat);
    flat.Slope(0);
    EventCounter flatEvents(flat);
    flat.CalculateOctagon();
    EXPECT_EQ(flatEvents.count, 1);
    EXPECT_EQ(flat.Pitch(), " 0/12");
}

} // namespace
