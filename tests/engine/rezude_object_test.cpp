// The rezude object itself: defaults, the unit switch, members whose assignment is ignored,
// stored flags.
#include <gtest/gtest.h>

#include <string>

#include "engine/rezude.h"

namespace {

// Nothing is calculated here, so these are the values a caller reads before the first Calculate.
// The object is const, which also holds the reading accessors to being callable on a const rezude.
TEST(RezudeObject, NewObjectDefaults)
{
    const CRezude r;
    EXPECT_EQ(r.Units(), 0);
    EXPECT_EQ(r.RezudeType(), 0);
    // Empty means not yet calculated: a calculated slope of 0 gives " 0/12" instead.
    EXPECT_EQ(r.Pitch(), "");
    EXPECT_EQ(r.HipPitch(), "");
    EXPECT_EQ(r.Name(), "");
    EXPECT_EQ(r.Span(), 0.0f);
    EXPECT_EQ(r.Length1(), 0.0f);
    EXPECT_FALSE(r.HeelLocked());
    EXPECT_FALSE(r.SeatLocked());
    EXPECT_FALSE(r.OverhangsEqual());
    EXPECT_FALSE(r.Purlins());
    EXPECT_EQ(r.m_Rise, 0.0f);
    EXPECT_EQ(r.m_TopBevelType, 0);
}

// The unit constants show in the results: the unit run in the pitch text and the hip unit
// run in the hip run (Span x HipVal / unit run).
TEST(RezudeObject, UnitsSwitchesTheUnitConstants)
{
    struct Case {
        int16_t units;
        float slope;
        const char* pitch;
        // Hip unit run over common unit run, about 1.4142135 in both systems. For the first case
        // the span of 100 becomes a hip run of 141.42135 and the slope of 8 becomes 8 / 1.4142135
        // = 5.656854.
        double hipFactor;
    };
    const Case cases[] = {
        {0, 8, " 8/12", 16.970562 / 12},
        {1, 500, " 500/1000", 1414.2135 / 1000},
        {2, 500, " 500/1000", 1414.2135 / 1000},  // any nonzero value is metric
        {-1, 500, " 500/1000", 1414.2135 / 1000},
    };
    for (const Case& c : cases) {
        // A new object for each case, so no unit constants or results carry over from the case
        // before.
        CRezude r;
        r.Units(c.units);
        // The value is stored as given: 2 and -1 read back unchanged, although both select the
        // same constants as 1.
        EXPECT_EQ(r.Units(), c.units);
        r.Slope(c.slope);
        r.Span(100);
        r.Calculate();
        EXPECT_EQ(r.Pitch(), c.pitch) << c.units;
        // The product is worked in double and narrowed to float, the accessor's precision, before
        // the comparison, which allows for the last few bits.
        EXPECT_FLOAT_EQ(r.HipValSpan(), static_cast<float>(100 * c.hipFactor)) << c.units;
        EXPECT_FLOAT_EQ(r.HipValSlope(), static_cast<float>(c.slope / c.hipFactor)) << c.units;
    }
}

// Going to metric and back must restore the imperial unit run as well as the flag; if the metric
// run stayed, the pitch would read " 8/1000".
TEST(RezudeObject, UnitsBackToImperialAndNoConversion)
{
    CRezude r;
    r.Span(120);
    r.Units(1);
    EXPECT_EQ(r.Span(), 120.0f);  // nothing is converted
    r.Units(0);
    r.Slope(8);
    r.Calculate();
    EXPECT_EQ(r.Pitch(), " 8/12");
}

// Calculating first gives many of these members values of their own, so an assignment of 1 that
// got through would show as a difference from the copy. Nothing is calculated after the
// assignments, since that could write over a stored 1 and hide it.
TEST(RezudeObject, IgnoredAssignmentsLeaveTheMember)
{
    CRezude r;
    r.Slope(8);
    r.Depth(7.25f);
    r.Span(120);
    r.Overhang(12);
    r.Thickness(1.5f);
    r.RidgeThickness(1.5f);
    r.RezudeType(1);
    r.Calculate();
    // Must be taken after Calculate and before the first assignment, as it is the reference for
    // the comparisons below.
    const CRezude before = r;

    r.AdjValSpan(1);
    r.AdjLedgerSpan(1);
    r.LedgerSpan(1);
    r.HipValOverhang(1);
    r.LedgerOverhang(1);
    r.Length2(1);
    r.CommonLength1(1);
    r.CommonLength2(1);
    r.HipEndLength1(1);
    r.HipEndLength2(1);
    r.HipLength1(1);
    r.HipLength2(1);
    r.LedgerLength1(1);
    r.LedgerLength2(1);
    r.KneewallRise(1);
    r.RidgeAllowance(1);
    r.HipRidgeAllowance(1);
    r.ValRidgeAllowance(1);
    r.LedgerRidgeAllowance(1);
    r.LedgerPlumbCut(1);
    r.HipHeel(1);
    r.CommonDifference(1);
    r.CommonDifference16(1);
    r.CommonDifference24(1);
    r.HipEndCommonDifference(1);
    r.HipEndCommonDifference16(1);
    r.HipEndCommonDifference24(1);
    r.HipCommonDifference16(1);
    r.HipCommonDifference24(1);
    r.LedgerCommonDifference16(1);
    r.LedgerCommonDifference24(1);
    r.HipDegrees(1);
    r.LedgerSlope(1);
    r.Pitch("x");
    r.HipPitch("x");
    r.HipEndPitch("x");
    r.LedgerPitch("x");
    r.BottomBevelAngle(1);
    r.BottomBevelType(1);

    EXPECT_EQ(r.AdjValSpan(), before.AdjValSpan());
    // This rezude type leaves the ledger figures at zero even after Calculate, so they are
    // compared with a plain 0 or an empty text.
    EXPECT_EQ(r.LedgerSpan(), 0.0f);
    EXPECT_EQ(r.HipValOverhang(), before.HipValOverhang());
    EXPECT_EQ(r.Length2(), before.Length2());
    EXPECT_EQ(r.CommonLength1(), before.CommonLength1());
    EXPECT_EQ(r.CommonLength2(), before.CommonLength2());
    EXPECT_EQ(r.HipEndLength1(), before.HipEndLength1());
    EXPECT_EQ(r.HipEndLength2(), before.HipEndLength2());
    EXPECT_EQ(r.KneewallRise(), before.KneewallRise());
    EXPECT_EQ(r.RidgeAllowance(), before.RidgeAllowance());
    EXPECT_EQ(r.HipRidgeAllowance(), before.HipRidgeAllowance());
    EXPECT_EQ(r.ValRidgeAllowance(), before.ValRidgeAllowance());
    EXPECT_EQ(r.HipHeel(), before.HipHeel());
    EXPECT_EQ(r.CommonDifference(), before.CommonDifference());
    EXPECT_EQ(r.CommonDifference16(), before.CommonDifference16());
    EXPECT_EQ(r.CommonDifference24(), before.CommonDifference24());
    EXPECT_EQ(r.HipEndCommonDifference(), before.HipEndCommonDifference());
    EXPECT_EQ(r.HipDegrees(), before.HipDegrees());
    EXPECT_EQ(r.Pitch(), " 8/12");
    EXPECT_EQ(r.HipPitch(), before.HipPitch());
    EXPECT_EQ(r.HipEndPitch(), before.HipEndPitch());
    EXPECT_EQ(r.LedgerPitch(), "");
    // Ignored through the accessor only: the public field behind it can still be written, as the
    // next test shows.
    EXPECT_EQ(r.BottomBevelAngle(), 45.0f);
    EXPECT_EQ(r.BottomBevelType(), 0);
    EXPECT_EQ(r.AdjLedgerSpan(), 0.0f);
    EXPECT_EQ(r.LedgerOverhang(), 0.0f);
    EXPECT_EQ(r.HipLength1(), 0.0f);
    EXPECT_EQ(r.LedgerLength2(), 0.0f);
    EXPECT_EQ(r.LedgerRidgeAllowance(), 0.0f);
    EXPECT_EQ(r.LedgerPlumbCut(), 0.0f);
    EXPECT_EQ(r.HipCommonDifference16(), 0.0f);
    EXPECT_EQ(r.LedgerCommonDifference24(), 0.0f);
    EXPECT_EQ(r.LedgerSlope(), 0.0f);
}

// Calculate is left out on purpose here, because it works out figures such as PlumbCut and MaxSeat
// itself and would replace the stored ones. The numbers are exact in binary, so plain equality
// holds for floats.
TEST(RezudeObject, StoringAccessorsKeepTheirValue)
{
    CRezude r;
    r.Name("Front");
    r.PlumbCut(3.5f);
    r.MaxSeat(4.5f);
    r.HipEndPlumbCut(5.5f);
    r.HipValPlumbCut(6.5f);
    r.HipDrop(0.25f);
    r.LedgerDrop(0.5f);
    r.HipValSeat(1.25f);
    r.HipEndSeat(2.25f);
    r.LedgerSeat(3.25f);
    r.TopAngle(30);
    r.BottomAngle(60);
    r.TopBevelAngle(45);
    r.TopBevelType(2);
    EXPECT_EQ(r.Name(), "Front");
    EXPECT_EQ(r.PlumbCut(), 3.5f);
    EXPECT_EQ(r.MaxSeat(), 4.5f);
    EXPECT_EQ(r.HipEndPlumbCut(), 5.5f);
    EXPECT_EQ(r.HipValPlumbCut(), 6.5f);
    EXPECT_EQ(r.HipDrop(), 0.25f);
    EXPECT_EQ(r.LedgerDrop(), 0.5f);
    EXPECT_EQ(r.HipValSeat(), 1.25f);
    EXPECT_EQ(r.HipEndSeat(), 2.25f);
    EXPECT_EQ(r.LedgerSeat(), 3.25f);
    // The angle accessors are the public variables under another name.
    EXPECT_EQ(r.m_TopAngle, 30.0f);
    EXPECT_EQ(r.m_BottomAngle, 60.0f);
    EXPECT_EQ(r.m_TopBevelAngle, 45.0f);
    EXPECT_EQ(r.m_TopBevelType, 2);
    // The accessor drops assignments but reads this field, so writing the field directly is what
    // changes the angle.
    r.m_BottomBevelAngle = 12;
    EXPECT_EQ(r.BottomBevelAngle(), 12.0f);
}

// The flag is an input of the caller, so a calculation must neither clear it nor stop it from
// being cleared later.
TEST(RezudeObject, OverhangsEqualSurvivesCalculate)
{
    CRezude r;
    r.OverhangsEqual(true);
    EXPECT_TRUE(r.OverhangsEqual());
    r.Slope(8);
    r.Depth(7.25f);
    r.Calculate();
    EXPECT_TRUE(r.OverhangsEqual());
    r.OverhangsEqual(false);
    EXPECT_FALSE(r.OverhangsEqual());
}

// Slope and depth are set so that there is something to work from; the zero plumb cut and empty
// pitch then show that the call computed nothing, not that it lacked input.
TEST(RezudeObject, CalculateIrregularDoesNothing)
{
    CRezude r;
    r.Slope(8);
    r.Depth(7.25f);
    int events = 0;
    // Registered before the call so that an event would be counted. The lambda holds a reference
    // to the local counter, which must outlive every event raised.
    r.AddCalculatedListener([&] { ++events; });
    r.CalculateIrregular();
    EXPECT_EQ(events, 0);
    EXPECT_EQ(r.PlumbCut(), 0.0f);
    EXPECT_EQ(r.Pitch(), "");
}

} // namespace
