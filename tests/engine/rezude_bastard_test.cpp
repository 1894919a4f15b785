// The bastard hip, plain and with equal overhangs. Expected figures come from the roof's
// geometry, worked in double precision apart from this code: with k = Slope / HipEndSlope
// the hip end's runs are k times the main roof's, the hip's plan run is
// sqrt(Span^2 + (k Span)^2) (120 and 60 give 134.1641), its slope the common's rise over
// that run (60 / 134.1641 x 12 = 5.366563), its plan angle to the side wall atan(Span /
// HipEndSpan) = 63.43495; a jack a unit further along the side wall is 1 / k units longer in
// run (length step sqrt(1 + (6/12)^2) / 0.5 = 2.236068). The equal-overhang figures follow
// from raising the hip-end wall by the overhang difference times the hip-end slope
// (6 x 12 / 12 = 6), which moves the hip's start in by 12 x 6 / 5.366563 = 13.41641.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iterator>
#include <string>

#include "engine/rezude.h"
#include "rezude_figures.h"

namespace {

using rezude_test::EventCounter;
using rezude_test::ExpectFigures;

// Slope 6 on a hip end of 12, run 120, overhang 12, 2x6 rezudes, 2x8 hip of 1.5.
class BastardHip : public ::testing::Test {
protected:
    void SetUp() override { Inputs(r); }
    static void Inputs(CRezude& x)
    {
        x.RezudeType(16);
        x.Slope(6);
        x.HipEndSlope(12);
        x.Span(120);
        x.Overhang(12);
        x.Depth(5.5f);
        x.Thickness(1.5f);
        x.HipValThickness(1.5f);
        x.HipValDepth(7.25f);
        x.RidgeThickness(1.5f);
        x.FasciaHeight(5.5f);
    }
    CRezude r;
};

TEST_F(BastardHip, PlainWorkedFigures)
{
    EventCounter events(r);
    r.CalculateBastardHip();
    EXPECT_EQ(events.count, 1);
    ExpectFigures(r, {
        // The main roof's common.
        REZUDE_FIGURE(PlumbCut, 6.149187),
        REZUDE_FIGURE(RidgeAllowance, 0.75),
        REZUDE_FIGURE(AdjSpan, 119.25),
        REZUDE_FIELD(m_AdjSpanWithOverhang, 131.25),
        REZUDE_FIGURE(Heel, 4.099458),
        REZUDE_FIGURE(Seat, 4.099458),
        REZUDE_FIGURE(CommonHeel, 4.099458),
        REZUDE_FIGURE(CommonSeat, 4.099458),
        REZUDE_FIELD(m_FasciaCut, 5.5),
        REZUDE_FIELD(m_Rise, 59.625),
        REZUDE_FIELD(m_RiseWithOverhang, 65.625),
        REZUDE_FIGURE(CommonLength1, 133.3256),
        REZUDE_FIGURE(CommonLength2, 146.7420),
        REZUDE_FIGURE(CommonDifference, 2.236068),
        REZUDE_FIGURE(CommonDifference16, 35.77709),
        REZUDE_FIGURE(CommonDifference24, 53.66563),
        // The hip-end common.
        REZUDE_FIGURE(HipEndSpan, 60),
        REZUDE_FIGURE(HipEndOverhang, 6),
        REZUDE_FIGURE(HipEndRidgeAllowance, 0.375),
        REZUDE_FIGURE(AdjHipEndSpan, 59.625),
        REZUDE_FIGURE(AdjHipEndSpanWithOverhang, 65.625),
        REZUDE_FIGURE(HipEndPlumbCut, 7.778175),
        REZUDE_FIGURE(HipEndSeat, 3.678716),
        REZUDE_FIGURE(HipEndFasciaCut, 5.5),
        REZUDE_FIELD(m_HipEndRise, 59.625),
        REZUDE_FIELD(m_HipEndRiseWithOverhang, 65.625),
        REZUDE_FIGURE(HipEndLength1, 84.32248),
        REZUDE_FIGURE(HipEndLength2, 92.80777),
        REZUDE_FIGURE(HipEndCommonDifference, 0.7071068),
        REZUDE_FIGURE(HipEndCommonDifference16, 11.31371),
        REZUDE_FIGURE(HipEndCommonDifference24, 16.97056),
        // The hip.
        REZUDE_FIGURE(HipValSlope, 5.366563),
        REZUDE_FIGURE(HipDegrees, 24.09),
        REZUDE_FIGURE(HipValSpan, 134.1641),
        REZUDE_FIGURE(HipValOverhang, 13.41641),
        REZUDE_FIGURE(HipValPlumbCut, 7.941977),
        REZUDE_FIGURE(HipRidgeAllowance, 0.8385255),
        REZUDE_FIGURE(AdjHipSpan, 133.3256),
        REZUDE_FIELD(m_AdjHipSpanWithOverhang, 146.7420),
        REZUDE_FIGURE(HipAngle1, 63.43495),
        REZUDE_FIGURE(HipAngle2, 26.56505),
        // 0.75 x sin 63.43495 x 12 / 12 (see HipDropMeetsTheSteeperPlane).
        REZUDE_FIGURE(HipDrop, 0.6708204),
        REZUDE_FIGURE(HipHeel, 3.428638),
        REZUDE_FIGURE(HipValSeat, 10.09213),
        REZUDE_FIGURE(HipFasciaCut, 4.829180),
        REZUDE_FIELD(m_HipRise, 59.625),
        REZUDE_FIELD(m_HipRiseWithOverhang, 65.625),
        // The bastard hip is the member reported.
        REZUDE_FIGURE(Length1, 146.0508),
        REZUDE_FIGURE(Length2, 160.7478),
        REZUDE_FIELD(m_OverhangDifference, 0),
        REZUDE_FIELD(m_HipOffset, 0),
    });
    EXPECT_EQ(r.HipDegrees(), 24.09f);  // rounded to two decimals
    EXPECT_EQ(r.Pitch(), " 6/12");
    EXPECT_EQ(r.HipEndPitch(), " 12/12");
    EXPECT_EQ(r.HipPitch(), " 5.36/12");
    // Inputs stay as they were.
    EXPECT_EQ(r.Overhang(), 12.0f);
    EXPECT_EQ(r.Span(), 120.0f);
    EXPECT_FALSE(r.OverhangsEqual());
}

TEST_F(BastardHip, LengthsOfTheMemberNamedByKind)
{
    struct Case {
        int32_t kind;
        double length1, length2;  // plain; then equal overhangs
        double adjusted1, adjusted2;
    };
    // Common: sqrt(119.25^2 + 59.625^2) and with the overhang. Hip-end common: 59.625 run
    // (53.625 once its wall is raised by 6) under the common's rise (less 6). Hip:
    // 133.3256 (119.0706 after the shift) under 59.625 (53.625).
    const Case cases[] = {
        {0, 133.3256, 146.7420, 133.3256, 146.7420},
        {17, 84.32248, 92.80777, 75.83720, 92.80777},
        {16, 146.0508, 160.7478, 130.5889, 159.9827},
    };
    for (const Case& c : cases) {
        CRezude x;
        Inputs(x);
        x.RezudeType(c.kind);
        x.CalculateBastardHip();
        EXPECT_NEAR(x.Length1(), c.length1, 2e-4) << c.kind;
        EXPECT_NEAR(x.Length2(), c.length2, 2e-4) << c.kind;
        x.CalculateAdjustedBastardHip();
        EXPECT_NEAR(x.Length1(), c.adjusted1, 2e-4) << c.kind;
        EXPECT_NEAR(x.Length2(), c.adjusted2, 2e-4) << c.kind;
    }
}

TEST_F(BastardHip, OtherKindsKeepTheirLengths)
{
    r.RezudeType(0);
    r.CalculateBastardHip();
    const float length1 = r.Length1(), length2 = r.Length2();
    for (int32_t kind : {1, 9, 18}) {
        r.RezudeType(kind);
        r.Span(200);
        r.CalculateBastardHip();
        EXPECT_EQ(r.Length1(), length1) << kind;
        EXPECT_EQ(r.Length2(), length2) << kind;
        // Everything else is recalculated.
        EXPECT_NEAR(r.HipEndSpan(), 100, 1e-4) << kind;
        r.CalculateAdjustedBastardHip();
        EXPECT_EQ(r.Length1(), length1) << kind;
        EXPECT_EQ(r.Length2(), length2) << kind;
    }
}

TEST_F(BastardHip, EqualOverhangsWorkedFigures)
{
    r.OverhangsEqual(true);
    EventCounter events(r);
    r.CalculateAdjustedBastardHip();
    EXPECT_EQ(events.count, 1);
    ExpectFigures(r, {
        REZUDE_FIELD(m_OverhangDifference, 6),
        REZUDE_FIELD(m_WallHeightDifference, 6),
        REZUDE_FIGURE(HipEndOverhang, 12),
        REZUDE_FIGURE(HipEndSpan, 54),
        REZUDE_FIGURE(HipEndRidgeAllowance, 0.375),
        REZUDE_FIGURE(AdjHipEndSpan, 53.625),
        REZUDE_FIGURE(AdjHipEndSpanWithOverhang, 65.625),
        // The hip keeps the angle of the walls and the unadjusted hip factor.
        REZUDE_FIGURE(HipAngle1, 63.43495),
        REZUDE_FIGURE(HipAngle2, 26.56505),
        REZUDE_FIGURE(HipValSlope, 5.366563),
        REZUDE_FIGURE(HipDegrees, 24.09),
        // Half the thickness times sqrt(1 + (12/6)^2): the ratio the other way round.
        REZUDE_FIGURE(HipRidgeAllowance, 1.677051),
        REZUDE_FIGURE(HipValOverhang, 26.83282),
        REZUDE_FIGURE(HipValSpan, 120.7477),
        REZUDE_FIGURE(AdjHipSpan, 119.0706),
        REZUDE_FIELD(m_AdjHipSpanWithOverhang, 145.9034),
        REZUDE_FIELD(m_HipOffset, 12),
        REZUDE_FIELD(m_Rise, 59.625),
        REZUDE_FIELD(m_HipRise, 53.625),
        REZUDE_FIELD(m_HipEndRise, 53.625),
        REZUDE_FIELD(m_RiseWithOverhang, 65.625),
        REZUDE_FIELD(m_HipRiseWithOverhang, 65.625),
        REZUDE_FIELD(m_HipEndRiseWithOverhang, 65.625),
        REZUDE_FIGURE(CommonLength1, 133.3256),
        REZUDE_FIGURE(HipEndLength1, 80.19215),  // over the common's rise
        REZUDE_FIGURE(HipEndLength2, 92.80777),
        // Cuts as in the plain way; the drop uses the unadjusted hip angle.
        REZUDE_FIGURE(PlumbCut, 6.149187),
        REZUDE_FIGURE(HipEndPlumbCut, 7.778175),
        REZUDE_FIGURE(Heel, 4.099458),
        REZUDE_FIGURE(HipEndSeat, 3.678716),
        REZUDE_FIGURE(HipDrop, 0.6708204),
        REZUDE_FIGURE(HipHeel, 3.428638),
        // Jack steps as in the plain way.
        REZUDE_FIGURE(CommonDifference, 2.236068),
        REZUDE_FIGURE(CommonDifference16, 35.77709),
        REZUDE_FIGURE(CommonDifference24, 53.66563),
        REZUDE_FIGURE(HipEndCommonDifference, 0.7071068),
        REZUDE_FIGURE(HipEndCommonDifference16, 11.31371),
        REZUDE_FIGURE(HipEndCommonDifference24, 16.97056),
    });
    EXPECT_EQ(r.Pitch(), " 6/12");
    EXPECT_EQ(r.HipEndPitch(), " 12/12");
    EXPECT_EQ(r.HipPitch(), " 5.36/12");
    EXPECT_TRUE(r.OverhangsEqual());
}

TEST_F(BastardHip, EqualOverhangsWithoutTheFlagHasNoOffset)
{
    r.OverhangsEqual(false);
    r.CalculateAdjustedBastardHip();
    ExpectFigures(r, {
        REZUDE_FIELD(m_OverhangDifference, 6),
        REZUDE_FIELD(m_WallHeightDifference, 6),
        REZUDE_FIGURE(HipEndSpan, 54),
        REZUDE_FIGURE(HipValSpan, 120.7477),
        REZUDE_FIGURE(HipValOverhang, 26.83282),
        REZUDE_FIELD(m_HipRise, 53.625),
        REZUDE_FIELD(m_HipOffset, 0),
    });
    EXPECT_FALSE(r.OverhangsEqual());
}

TEST_F(BastardHip, FlatterHipEndLowersItsWall)
{
    // Slope 12 on a hip end of 6: k = 2, the hip end's overhang would be 24, so its wall
    // stands 12 x 6 / 12 = 6 lower and its run grows to 240 + 12. The hip is not shifted.
    r.Slope(12);
    r.HipEndSlope(6);
    r.OverhangsEqual(true);
    r.CalculateAdjustedBastardHip();
    ExpectFigures(r, {
        REZUDE_FIELD(m_OverhangDifference, -12),
        REZUDE_FIELD(m_WallHeightDifference, -6),
        REZUDE_FIGURE(HipEndOverhang, 12),
        REZUDE_FIGURE(HipEndSpan, 252),
        REZUDE_FIGURE(HipValSpan, 268.3282),
        REZUDE_FIGURE(HipValOverhang, 26.83282),
        REZUDE_FIGURE(HipRidgeAllowance, 0.8385255),
        REZUDE_FIGURE(HipAngle1, 26.56505),
        REZUDE_FIELD(m_HipOffset, -12),
        REZUDE_FIELD(m_Rise, 119.25),
        REZUDE_FIELD(m_HipRise, 119.25),
        REZUDE_FIELD(m_HipEndRise, 125.25),
    });
    r.OverhangsEqual(false);
    r.CalculateAdjustedBastardHip();
    EXPECT_EQ(r.m_HipOffset, 0.0f);
}

TEST_F(BastardHip, EqualSlopesGiveTheSameFiguresBothWays)
{
    CRezude plain, adjusted;
    for (CRezude* x : {&plain, &adjusted}) {
        Inputs(*x);
        x->Slope(8);
        x->HipEndSlope(8);
    }
    adjusted.OverhangsEqual(true);
    plain.CalculateBastardHip();
    adjusted.CalculateAdjustedBastardHip();
    ExpectFigures(plain, {
        REZUDE_FIGURE(HipAngle1, 45),
        REZUDE_FIGURE(HipAngle2, 45),
        REZUDE_FIGURE(HipEndSpan, 120),
        REZUDE_FIGURE(HipRidgeAllowance, 1.060660),
        REZUDE_FIGURE(HipValSpan, 169.7056),
        REZUDE_FIGURE(HipValSlope, 5.656854),
    });
    ExpectFigures(adjusted, {
        REZUDE_FIELD(m_OverhangDifference, 0),
        REZUDE_FIELD(m_WallHeightDifference, 0),
        REZUDE_FIELD(m_HipOffset, 0),
        REZUDE_FIGURE(HipRidgeAllowance, 1.060660),
    });
    const std::function<double(const CRezude&)> same[] = {
        [](const CRezude& x) { return x.HipEndSpan(); },
        [](const CRezude& x) { return x.AdjHipEndSpan(); },
        [](const CRezude& x) { return x.HipValSpan(); },
        [](const CRezude& x) { return x.HipValOverhang(); },
        [](const CRezude& x) { return x.AdjHipSpan(); },
        [](const CRezude& x) { return x.HipDrop(); },
        [](const CRezude& x) { return x.HipValSeat(); },
        [](const CRezude& x) { return x.Length1(); },
        [](const CRezude& x) { return x.Length2(); },
        [](const CRezude& x) { return x.HipEndLength1(); },
        [](const CRezude& x) { return x.CommonDifference24(); },
        [](const CRezude& x) { return x.HipEndCommonDifference16(); },
        [](const CRezude& x) { return x.m_HipRise; },
    };
    for (size_t i = 0; i < std::size(same); ++i)
        EXPECT_NEAR(same[i](plain), same[i](adjusted), 1e-5) << i;
    EXPECT_EQ(plain.HipPitch(), adjusted.HipPitch());
}

// The hip is dropped until neither top edge stands above its roof plane. A top edge is half
// the hip's thickness d off the centre line, square to the hip, which meets the side wall at
// the plan angle a (HipAngle1): on the main roof's side the edge is d cos a nearer the side
// wall, where that plane is d cos a x Slope / U lower; on the hip end's side it is d sin a
// nearer the hip-end wall, d sin a x HipEndSlope / U lower. The hip drops by the larger, the
// steeper side's; equal slopes give the regular hip's d x 0.7071068 x Slope / U.
TEST_F(BastardHip, HipDropMeetsTheSteeperPlane)
{
    struct Case {
        const char* what;
        int16_t units;
        float slope, hipEndSlope, hipThickness;
        double drop;
    };
    const Case cases[] = {
        // a = atan(12 / 6) = 63.43495: 0.75 x 0.8944272 x 12 / 12 (the main side's 0.1677051).
        {"steeper end", 0, 6, 12, 1.5f, 0.6708204},
        // a = atan(6 / 10) = 30.96376: 1.5 x 0.8574929 x 10 / 12 (the end's 0.3858718).
        {"flatter end, hip 3", 0, 10, 6, 3, 1.071866},
        // a = atan(900 / 600) = 56.30993: 19 x 0.8320503 x 900 / 1000.
        {"metric steeper end", 1, 600, 900, 38, 14.22806},
        // a = atan(6 / 6.01) = 44.95229: 0.75 x 0.7076953 x 6.01 / 12, next to the regular
        // hip's 0.2651650 at 6/12 (the end's side 0.2649442).
        {"nearly equal", 0, 6.01f, 6, 1.5f, 0.2658280},
    };
    for (const Case& c : cases) {
        for (const bool equalOverhangs : {false, true}) {
            CRezude x;
            Inputs(x);
            x.Units(c.units);
            x.Slope(c.slope);
            x.HipEndSlope(c.hipEndSlope);
            x.HipValThickness(c.hipThickness);
            x.OverhangsEqual(equalOverhangs);
            x.CalculateBastardHip();
            EXPECT_NEAR(x.HipDrop(), c.drop, 2e-6 * c.drop) << c.what << " " << equalOverhangs;
            EXPECT_NEAR(x.HipHeel(), x.Heel() - c.drop, 1e-5 * c.drop) << c.what << " " << equalOverhangs;
        }
    }
}

TEST_F(BastardHip, PlainLeavesTheWallHeightDifference)
{
    r.m_WallHeightDifference = 3.5f;
    r.m_OverhangDifference = 7;
    r.m_HipOffset = 9;
    r.CalculateBastardHip();
    EXPECT_EQ(r.m_WallHeightDifference, 3.5f);
    EXPECT_EQ(r.m_OverhangDifference, 0.0f);
    EXPECT_EQ(r.m_HipOffset, 0.0f);

    // After an equal-overhang run the plain one keeps its height difference too.
    r.CalculateAdjustedBastardHip();
    EXPECT_EQ(r.m_WallHeightDifference, 6.0f);
    r.CalculateBastardHip();
    EXPECT_EQ(r.m_WallHeightDifference, 6.0f);
    EXPECT_EQ(r.m_OverhangDifference, 0.0f);
    EXPECT_NEAR(r.HipEndSpan(), 60, 1e-5);
}

TEST_F(BastardHip, HandOverRaisesExactlyOneEvent)
{
    CRezude direct;
    Inputs(direct);
    direct.OverhangsEqual(true);
    direct.CalculateAdjustedBastardHip();

    r.OverhangsEqual(true);
    EventCounter events(r);
    r.CalculateBastardHip();
    EXPECT_EQ(events.count, 1);
    EXPECT_TRUE(r.OverhangsEqual());
    EXPECT_EQ(r.HipEndSpan(), direct.HipEndSpan());
    EXPECT_EQ(r.HipValSpan(), direct.HipValSpan());
    EXPECT_EQ(r.m_HipOffset, direct.m_HipOffset);
    EXPECT_EQ(r.m_WallHeightDifference, direct.m_WallHeightDifference);
    EXPECT_EQ(r.Length1(), direct.Length1());

    // Calculate hands a bastard hip on without an event of its own, either way.
    r.Calculate();
    EXPECT_EQ(events.count, 2);
    EXPECT_EQ(r.HipEndSpan(), direct.HipEndSpan());
    r.OverhangsEqual(false);
    r.Calculate();
    EXPECT_EQ(events.count, 3);
    EXPECT_NEAR(r.HipEndSpan(), 60, 1e-5);
    EXPECT_FALSE(r.OverhangsEqual());
}

TEST_F(BastardHip, EventSeesEveryResult)
{
    std::string pitch;
    float length2 = 0;
    r.AddCalculatedListener([&] {
        pitch = r.HipPitch();
        length2 = r.Length2();
    });
    r.CalculateBastardHip();
    EXPECT_EQ(pitch, " 5.36/12");
    EXPECT_NEAR(length2, 160.7478, 2e-4);
}

TEST_F(BastardHip, HeelAndSeatRules)
{
    // PlumbCut = sqrt(2.75^2 + 5.5^2) = 6.149187.
    struct Case {
        const char* what;
        bool heelLocked, seatLocked;
        float heel, seat;
        double expectHeel, expectSeat;
    };
    const Case cases[] = {
        {"no lock", false, false, 3, 3, 4.099458, 4.099458},
        {"heel locked", true, false, 3, 0, 3, 6.298374},
        {"heel locked above the plumb cut", true, false, 8, 0, 6.149187, 0},
        {"heel locked at 0", true, false, 0, 0, 4.099458, 4.099458},
        {"heel locked below 0", true, false, -1, 0, 4.099458, 4.099458},
        {"seat locked", false, true, 0, 2, 5.149187, 2},
        {"seat locked too long", false, true, 0, 20, 4.099458, 4.099458},
        {"both locked: the heel wins", true, true, 3, 1, 3, 6.298374},
    };
    for (const Case& c : cases) {
        for (bool adjusted : {false, true}) {
            CRezude x;
            Inputs(x);
            x.HeelLocked(c.heelLocked);
            x.SeatLocked(c.seatLocked);
            x.Heel(c.heel);
            x.Seat(c.seat);
            if (adjusted)
                x.CalculateAdjustedBastardHip();
            else
                x.CalculateBastardHip();
            EXPECT_NEAR(x.Heel(), c.expectHeel, 1e-4) << c.what;
            EXPECT_NEAR(x.Seat(), c.expectSeat, 1e-4) << c.what;
            EXPECT_EQ(x.CommonHeel(), x.Heel()) << c.what;
            EXPECT_EQ(x.CommonSeat(), x.Seat()) << c.what;
            // These routines never change the overhang.
            EXPECT_EQ(x.Overhang(), 12.0f) << c.what;
            // The hip-end common sits at the same heel on its own plumb cut 7.778175.
            EXPECT_NEAR(x.HipEndSeat(), 7.778175 - c.expectHeel, 1e-4) << c.what;
        }
    }
}

TEST_F(BastardHip, FasciaCuts)
{
    struct Case {
        const char* what;
        float fasciaHeight, overhang, hipValDepth, heel;
        double fascia, hipEndFascia;
    };
    const Case cases[] = {
        // Limited by the common's plumb cut 6.149187.
        {"tall fascia", 10, 12, 7.25f, 0, 6.149187, 6.149187},
        // A shallow hip (plumb cut 3.5 x sqrt(1 + (5.366563/12)^2) = 3.834058) limits the
        // hip-end common's fascia only.
        {"shallow hip", 5.5f, 12, 3.5f, 0, 5.5, 3.834058},
        // Without an overhang the common's fascia stops at the heel; the hip-end common's
        // is fixed before the heel.
        {"no overhang", 5.5f, 0, 7.25f, 3, 3, 5.5},
    };
    for (const Case& c : cases) {
        CRezude x;
        Inputs(x);
        x.FasciaHeight(c.fasciaHeight);
        x.Overhang(c.overhang);
        x.HipValDepth(c.hipValDepth);
        if (c.heel != 0) {
            x.HeelLocked(true);
            x.Heel(c.heel);
        }
        x.CalculateBastardHip();
        EXPECT_NEAR(x.m_FasciaCut, c.fascia, 1e-4) << c.what;
        EXPECT_NEAR(x.HipEndFasciaCut(), c.hipEndFascia, 1e-4) << c.what;
        EXPECT_NEAR(x.HipFasciaCut(), c.fascia - 0.6708204, 1e-4) << c.what;
    }
}

TEST_F(BastardHip, HipPitchIsCutNotRounded)
{
    struct Case {
        float slope;
        const char* hipPitch;
    };
    // Equal slopes put the hip at slope / sqrt 2: 14 gives 9.899495 (four characters),
    // 16 gives 11.31371 (five).
    const Case cases[] = {{14, " 9.89/12"}, {16, " 11.31/12"}, {6, " 4.24/12"}};
    for (const Case& c : cases) {
        CRezude x;
        Inputs(x);
        x.Slope(c.slope);
        x.HipEndSlope(c.slope);
        x.CalculateBastardHip();
        EXPECT_EQ(x.HipPitch(), c.hipPitch) << c.slope;
    }
    // A hip end of its own slope text, with a fraction.
    r.HipEndSlope(10.5f);
    r.CalculateBastardHip();
    EXPECT_EQ(r.HipEndPitch(), " 10.5/12");
}

TEST(BastardHipMetric, WholeRisesAndJackStepsAtSixteenAndTwentyFourInches)
{
    // 500 in 1000 on a hip end of 707.1068: k = 0.7071068, the hip slope
    // 500 / sqrt(1.5) = 408.2483. Main-roof jacks: run 1000 / k = 1414.214 per 1000,
    // length sqrt(1414.214^2 + 707.1068^2) = 1581.139; hip-end jacks: run 707.1068, rise
    // 500, length 866.0254. The steps 16" (406.4 mm) and 24" (609.6 mm) apart: 1.581139 x
    // 406.4 = 642.5749 and x 609.6 = 963.8623; 0.8660254 x 406.4 = 351.9527 and x 609.6 =
    // 527.9291.
    CRezude r;
    r.Units(1);
    r.RezudeType(16);
    r.Slope(500);
    r.HipEndSlope(707.1068f);
    r.Span(4000);
    r.Overhang(500);
    r.Depth(200);
    r.Thickness(45);
    r.HipValThickness(45);
    r.HipValDepth(250);
    r.RidgeThickness(45);
    r.FasciaHeight(150);
    r.CalculateBastardHip();
    EXPECT_EQ(r.Pitch(), " 500/1000");
    EXPECT_EQ(r.HipEndPitch(), " 707/1000");
    EXPECT_EQ(r.HipPitch(), " 408/1000");
    ExpectFigures(r, {
        REZUDE_FIGURE(HipValSlope, 408.2483),
        REZUDE_FIGURE(HipEndSpan, 2828.427),
        REZUDE_FIGURE(CommonDifference, 1.581139),
        REZUDE_FIGURE(CommonDifference16, 642.5749),
        REZUDE_FIGURE(CommonDifference24, 963.8623),
        REZUDE_FIGURE(HipEndCommonDifference, 0.8660254),
        REZUDE_FIGURE(HipEndCommonDifference16, 351.9527),
        REZUDE_FIGURE(HipEndCommonDifference24, 527.9291),
    });
}

TEST_F(BastardHip, ZeroSlopesFlowWithoutFault)
{
    // Divisions by a zero slope or run give infinite or undefined values; the routine
    // completes and raises its event.
    for (bool adjusted : {false, true}) {
        for (int which = 0; which < 3; ++which) {
            CRezude x;
            Inputs(x);
            if (which == 0)
                x.HipEndSlope(0);
            else if (which == 1)
                x.Slope(0);
            else
                x.Span(0);
            EventCounter events(x);
            if (adjusted)
                x.CalculateAdjustedBastardHip();
            else
                x.CalculateBastardHip();
            EXPECT_EQ(events.count, 1) << which;
            EXPECT_FALSE(x.Pitch().empty()) << which;
        }
    }
}

// A hip made regular again (its end given the main slope, RezudeType 1) has no hip-end ridge
// allowance of its own, as a hip never made a bastard hip has none: the hip-end jack labels
// of its layout stop at HipEndLength2, the common's length, less that allowance. Left at the
// bastard hip's k x 0.75 = 0.375, a label the same roof opened again shows was dropped.
TEST_F(BastardHip, ARegularCalculationLeavesNoHipEndRidgeAllowance)
{
    r.CalculateBastardHip();
    ASSERT_FLOAT_EQ(r.HipEndRidgeAllowance(), 0.375f);
    r.RezudeType(1);
    r.HipEndSlope(6);
    r.Calculate();
    CRezude fresh;
    Inputs(fresh);
    fresh.RezudeType(1);
    fresh.HipEndSlope(6);
    fresh.Calculate();
    EXPECT_EQ(r.HipEndRidgeAllowance(), 0.0f);
    EXPECT_EQ(r.HipEndRidgeAllowance(), fresh.HipEndRidgeAllowance());
    EXPECT_EQ(r.HipEndLength2(), fresh.HipEndLength2());
}

} // namespace
