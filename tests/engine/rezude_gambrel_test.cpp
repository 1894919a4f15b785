// The gambrel bottom and top rezudes. Expected figures come from the cross-section, worked in
// double precision apart from this code. The worked pair: a bottom slope of 28.970564 in 12
// is 67.5 degrees, a top slope of 4.9705629 is 22.5. On a purlin the joint is cut on the
// bisector, 45 degrees, around a member 1.5 thick: half of it measured along the cut is
// 0.75 / cos 22.5 = 0.8117942, which takes 0.8117942 cos 67.5 = 0.3106602 off the bottom
// rezude's run and 0.8117942 cos 22.5 = 0.75 off the top rezude's; a 5.5 deep rezude cut
// at 22.5 degrees off square is 5.5 / cos 22.5 = 5.953157 long. The plumb cuts are
// 5.5 / cos of the slope angle (14.37219 and 5.953157), the seat at no heel
// 5.5 / sin of it.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/rezude.h"
#include "rezude_figures.h"

namespace {

using rezude_test::EventCounter;
using rezude_test::ExpectFigures;

constexpr float kSteep = 28.970564f;   // 67.5 degrees
constexpr float kFlat = 4.9705629f;    // 22.5 degrees

void Bottom(CRezude& x, bool purlins)
{
    x.RezudeType(19);
    x.Purlins(purlins);
    x.Slope(kSteep);
    x.HipValSlope(kFlat);
    x.Span(30);
    x.Overhang(12);
    x.Depth(5.5f);
    x.FasciaHeight(5.5f);
    x.RidgeThickness(1.5f);
}

// The top rezude as the solver sets it on a purlin: no overhang, a heel of 0.
void Top(CRezude& x, bool purlins)
{
    x.RezudeType(20);
    x.Purlins(purlins);
    x.Slope(kFlat);
    x.HipValSlope(kSteep);
    x.Span(60);
    x.Overhang(0);
    x.Heel(0);
    x.Depth(5.5f);
    x.FasciaHeight(5.5f);
    x.RidgeThickness(1.5f);
}

TEST(Gambrel, BottomOnAPurlin)
{
    CRezude r;
    Bottom(r, true);
    r.m_BottomAngle = 12.5f;  // not the bottom rezude's to write
    EventCounter events(r);
    r.Calculate();  // handed on to the gambrel routine
    EXPECT_EQ(events.count, 1);
    ExpectFigures(r, {
        REZUDE_FIELD(Purlin_angle, 45),
        REZUDE_FIELD(m_TopAngle, 67.5),
        REZUDE_FIGURE(RidgeAllowance, 0.3106602),
        REZUDE_FIELD(m_LowerRidgeAllowance, 0),
        REZUDE_FIELD(m_PurlinCut, 5.953157),
        REZUDE_FIELD(m_BottomAngle, 12.5),
        REZUDE_FIGURE(PlumbCut, 14.37219),
        REZUDE_FIGURE(MaxSeat, 5.953157),
        // No lock: half the plumb cut.
        REZUDE_FIGURE(Heel, 7.186097),
        REZUDE_FIGURE(Seat, 2.976579),
        REZUDE_FIGURE(CommonHeel, 7.186097),
        REZUDE_FIGURE(CommonSeat, 2.976579),
        REZUDE_FIELD(m_FasciaCut, 5.5),
        REZUDE_FIGURE(Overhang, 12),
        REZUDE_FIGURE(AdjSpan, 29.68934),
        REZUDE_FIELD(m_AdjSpanWithOverhang, 41.68934),
        // The actual rises over the full run 30 (and 42), the others over the reduced run.
        REZUDE_FIELD(m_ActualRise, 72.42641),
        REZUDE_FIELD(m_ActualRiseWithOverhang, 101.3970),
        REZUDE_FIELD(m_Rise, 71.67641),
        REZUDE_FIELD(m_RiseWithOverhang, 100.6470),
        REZUDE_FIGURE(Length1, 77.58199),
        REZUDE_FIGURE(CommonLength1, 77.58199),
        REZUDE_FIGURE(Length2, 108.9395),
        REZUDE_FIGURE(CommonLength2, 108.9395),
    });
    EXPECT_EQ(r.Pitch(), " 28.97056/12");
}

TEST(Gambrel, TopOnAPurlin)
{
    CRezude r;
    Top(r, true);
    EventCounter events(r);
    r.Calculate();
    EXPECT_EQ(events.count, 1);
    ExpectFigures(r, {
        REZUDE_FIELD(Purlin_angle, 45),
        REZUDE_FIGURE(RidgeAllowance, 0.75),
        REZUDE_FIELD(m_LowerRidgeAllowance, 0.75),
        REZUDE_FIELD(m_PurlinCut, 5.953157),
        // The plumb cut at the ridge, and the lower cut on the bisector.
        REZUDE_FIELD(m_TopAngle, 67.5),
        REZUDE_FIELD(m_BottomAngle, 67.5),
        REZUDE_FIGURE(PlumbCut, 5.953157),
        REZUDE_FIGURE(MaxSeat, 14.37219),
        // A heel of 0 given to the top rezude: no overhang, the full seat, no fascia.
        REZUDE_FIGURE(Heel, 0),
        REZUDE_FIGURE(Seat, 14.37219),
        REZUDE_FIGURE(Overhang, 0),
        REZUDE_FIELD(m_FasciaCut, 0),
        REZUDE_FIGURE(AdjSpan, 58.5),
        REZUDE_FIELD(m_ActualRise, 24.85281),
        REZUDE_FIELD(m_Rise, 24.23149),
        REZUDE_FIGURE(Length1, 63.31994),
        REZUDE_FIGURE(Length2, 63.31994),
    });
    EXPECT_EQ(r.Pitch(), " 4.970563/12");
}

TEST(Gambrel, PurlinJointOfOtherSlopes)
{
    // 18 and 6 in 12: 56.30993 and 26.56505 degrees, the cut on 41.43749; half the
    // difference is 14.87244, so both cuts are 5.5 / cos 14.87244 long and half the purlin
    // measured along the cut is 0.75 / cos 14.87244.
    CRezude bottom, top;
    Bottom(bottom, true);
    bottom.Slope(18);
    bottom.HipValSlope(6);
    Top(top, true);
    top.Slope(6);
    top.HipValSlope(18);
    bottom.Calculate();
    top.Calculate();
    ExpectFigures(bottom, {
        REZUDE_FIELD(Purlin_angle, 41.43749),
        REZUDE_FIELD(m_TopAngle, 75.12756),
        REZUDE_FIELD(m_PurlinCut, 5.690638),
        REZUDE_FIGURE(RidgeAllowance, 0.4304452),
    }, "bottom");
    ExpectFigures(top, {
        REZUDE_FIELD(Purlin_angle, 41.43749),
        REZUDE_FIELD(m_BottomAngle, 75.12756),  // the same angle as the bottom rezude's cut
        REZUDE_FIELD(m_TopAngle, 63.43495),
        REZUDE_FIELD(m_PurlinCut, 5.690638),
        REZUDE_FIELD(m_LowerRidgeAllowance, 0.6940721),
        REZUDE_FIGURE(RidgeAllowance, 0.75),
        REZUDE_FIGURE(AdjSpan, 60 - 0.75 - 0.6940721),
    }, "top");
}

TEST(Gambrel, WallJoint)
{
    CRezude bottom;
    Bottom(bottom, false);
    bottom.Purlin_angle = 11;            // written only for purlin joints
    bottom.m_LowerRidgeAllowance = 3;    // cleared for the bottom rezude
    bottom.Calculate();
    ExpectFigures(bottom, {
        REZUDE_FIGURE(RidgeAllowance, 0),
        REZUDE_FIELD(m_LowerRidgeAllowance, 0),
        // A plain plumb cut: the angle of the plumb line to the rezude, 90 - 67.5.
        REZUDE_FIELD(m_TopAngle, 22.5),
        REZUDE_FIELD(m_PurlinCut, 14.37219),
        REZUDE_FIELD(Purlin_angle, 11),
        REZUDE_FIGURE(AdjSpan, 30),
        REZUDE_FIELD(m_Rise, 72.42641),
        REZUDE_FIELD(m_ActualRise, 72.42641),
    }, "bottom");

    // On the wall with no heel, the top rezude sits on a seat cut along its slope.
    CRezude seated;
    Top(seated, false);
    seated.m_LowerRidgeAllowance = 3;
    seated.Calculate();
    ExpectFigures(seated, {
        REZUDE_FIELD(m_LowerRidgeAllowance, 0),
        REZUDE_FIELD(m_BottomAngle, 22.5),
        REZUDE_FIELD(m_PurlinCut, 14.37219),
        REZUDE_FIGURE(MaxSeat, 14.37219),
        REZUDE_FIGURE(Seat, 14.37219),
        REZUDE_FIGURE(AdjSpan, 59.25),
    }, "top, no heel");

    // On a raised wall with a heel it ends in a plumb cut and keeps its overhang.
    CRezude raised;
    Top(raised, false);
    raised.Heel(3);
    raised.Overhang(12);
    raised.FasciaHeight(10);
    raised.m_PurlinCut = 7;
    raised.Calculate();
    ExpectFigures(raised, {
        REZUDE_FIELD(m_LowerRidgeAllowance, 0),
        REZUDE_FIELD(m_BottomAngle, 90),
        REZUDE_FIELD(m_PurlinCut, 7),
        REZUDE_FIGURE(Heel, 3),
        REZUDE_FIGURE(Seat, 7.129552),
        REZUDE_FIGURE(Overhang, 12),
        // A top rezude's fascia is not limited by its plumb cut.
        REZUDE_FIELD(m_FasciaCut, 10),
        REZUDE_FIELD(m_AdjSpanWithOverhang, 71.25),
    }, "top, raised wall");
}

TEST(Gambrel, TopOnAWallWithANegativeHeelDeductsNothingStale)
{
    // An earlier purlin run left an allowance at the lower end; a wall joint has none.
    CRezude r;
    Top(r, true);
    r.Calculate();
    EXPECT_NEAR(r.m_LowerRidgeAllowance, 0.75, 1e-5);
    r.Purlins(false);
    r.Heel(-1);
    r.Calculate();
    EXPECT_EQ(r.m_LowerRidgeAllowance, 0.0f);
    EXPECT_NEAR(r.AdjSpan(), 59.25, 1e-4);
    // The heel rules replace the negative heel with half the plumb cut.
    EXPECT_NEAR(r.Heel(), 2.976579, 1e-5);
    EXPECT_NEAR(r.Seat(), 7.186096, 1e-4);
}

TEST(Gambrel, HeelAndSeatRules)
{
    struct Case {
        const char* what;
        bool top, heelLocked, seatLocked;
        float heel, seat;
        double expectHeel, expectSeat, expectOverhang;
    };
    // Bottom: PlumbCut 14.37219, MaxSeat 5.953157. Top: PlumbCut 5.953157, MaxSeat
    // 14.37219. Both start with an overhang of 12.
    const Case cases[] = {
        {"bottom, no lock, heel 0 given", false, false, false, 0, 0, 7.186097, 2.976579, 12},
        {"bottom, heel locked at 0", false, true, false, 0, 0, 0, 5.953157, 0},
        {"bottom, heel locked above the plumb cut", false, true, false, 20, 0, 14.37219, 0, 12},
        {"bottom, seat locked", false, false, true, 0, 2, 9.543766, 2, 12},
        {"bottom, seat locked too long", false, false, true, 0, 10, 7.186097, 2.976579, 12},
        {"top keeps its heel whatever the locks", true, false, true, 2, 1, 2, 9.543765, 12},
        {"top, heel 0", true, false, false, 0, 5, 0, 14.37219, 0},
        {"top, heel above the plumb cut", true, false, false, 8, 0, 5.953157, 0, 12},
        {"top, negative heel", true, false, false, -1, 0, 2.976579, 7.186096, 12},
        {"top, negative heel locked", true, true, false, -1, 0, 2.976579, 7.186096, 12},
    };
    for (const Case& c : cases) {
        CRezude r;
        if (c.top)
            Top(r, true);
        else
            Bottom(r, true);
        r.Overhang(12);
        r.HeelLocked(c.heelLocked);
        r.SeatLocked(c.seatLocked);
        r.Heel(c.heel);
        r.Seat(c.seat);
        r.Calculate();
        EXPECT_NEAR(r.Heel(), c.expectHeel, 1e-4) << c.what;
        EXPECT_NEAR(r.Seat(), c.expectSeat, 1e-4) << c.what;
        EXPECT_EQ(r.Overhang(), c.expectOverhang) << c.what;
        EXPECT_EQ(r.CommonHeel(), r.Heel()) << c.what;
        EXPECT_EQ(r.CommonSeat(), r.Seat()) << c.what;
        // Without an overhang the fascia stops at the heel (0 here).
        if (c.expectOverhang == 0) {
            EXPECT_EQ(r.m_FasciaCut, 0.0f) << c.what;
        }
    }
}

TEST(Gambrel, FasciaCuts)
{
    CRezude bottom;
    Bottom(bottom, true);
    bottom.FasciaHeight(20);
    bottom.Calculate();
    EXPECT_NEAR(bottom.m_FasciaCut, 14.37219, 1e-4);

    CRezude top;
    Top(top, false);
    top.FasciaHeight(20);
    top.Heel(3);
    top.Overhang(12);
    top.Calculate();
    EXPECT_EQ(top.m_FasciaCut, 20.0f);
    top.Overhang(0);
    top.Calculate();
    EXPECT_EQ(top.m_FasciaCut, 3.0f);
}

TEST(Gambrel, MetricPitchRoundsHalvesToEven)
{
    struct Case {
        float slope;
        const char* pitch;
    };
    const Case cases[] = {
        {2414.2134f, " 2414/1000"},
        {414.21356f, " 414/1000"},
        {2.5f, " 2/1000"},
        {3.5f, " 4/1000"},
    };
    for (const Case& c : cases) {
        CRezude r;
        r.Units(1);
        Bottom(r, false);
        r.Slope(c.slope);
        r.Depth(140);
        r.Span(1000);
        r.Calculate();
        EXPECT_EQ(r.Pitch(), c.pitch) << c.slope;
    }
}

TEST(Gambrel, OtherKindsSkipTheJoint)
{
    CRezude r;
    Bottom(r, true);
    r.RezudeType(0);
    r.m_TopAngle = 5;
    r.m_PurlinCut = 6;
    r.m_LowerRidgeAllowance = 1;
    r.Purlin_angle = 7;
    r.FasciaHeight(20);
    EventCounter events(r);
    r.CalculateGambrel();
    EXPECT_EQ(events.count, 1);
    EXPECT_EQ(r.m_TopAngle, 5.0f);
    EXPECT_EQ(r.m_PurlinCut, 6.0f);
    EXPECT_EQ(r.Purlin_angle, 7.0f);
    // The rest runs: the half heel, the reduced run with whatever allowances stand, and no
    // plumb-cut limit on the fascia (that is the bottom rezude's).
    EXPECT_NEAR(r.Heel(), 7.186097, 1e-4);
    EXPECT_NEAR(r.AdjSpan(), 30 - 1 - r.RidgeAllowance(), 1e-5);
    EXPECT_EQ(r.m_FasciaCut, 20.0f);
}

TEST(Gambrel, ZeroSlopeFlowsWithoutFault)
{
    CRezude r;
    Bottom(r, true);
    r.Slope(0);
    EventCounter events(r);
    r.Calculate();
    EXPECT_EQ(events.count, 1);
    EXPECT_TRUE(std::isinf(r.MaxSeat()));
    EXPECT_EQ(r.Pitch(), " 0/12");
}

} // namespace
