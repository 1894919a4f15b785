// The gambrel dimensions solver: the regular mode with its fixed slopes, the custom mode by
// the input that changed, the raised wall's heel and overhang, the write-back, and the upper
// height on a raised wall that keeps its slope when it is left unchanged.
//
// Expected figures worked in python (float32 by struct) apart from this code:
// - Regular, imperial, L = 288 with a bottom overhang of 12: R = 156, h = R / sqrt 2 =
//   110.30865, U = 2h = 220.61731 (shown 220 5/8), bottom run (L - U) / 2 = 33.691345; top
//   rise 4.9705629 x 110.30865 / 12 = 45.691341 (shown 45 11/16); bottom rise 28.970564 x
//   33.691345 / 12 = 81.338104, plus the heel 4 = 85.338104 (shown 85 5/16).
// - Custom: slopes 24 (bottom) and 6 (top) over 12, L = 288, bottom heel 4. A lower height
//   of 76 gives a bottom run of (76 - 4) x 12 / 24 = 36 and U = 216.
// - Raised wall, fascia 5 1/2, top slope 6: heel 5.5 x sqrt(1 + 0.25) = 6.149187, overhang
//   5.5 x sin(atan 0.5) = 2.459675.
// - Raised wall, upper height 60 over a top run of 108: the slope whose rise plus the heel it
//   stands on make 60: 108 tan t + 5.5 / cos t = 60, t = acos(5.5 / hypot(60, 108)) -
//   atan2(108, 60), slope 12 tan t = 5.9837923; heel 6.1458683 and rise 53.85413.
#include <cmath>

#include "document/document_state.h"
#include "roof_fixture.h"

namespace {

using document::Mark;
using roof_test::RoofFixture;

const char* const kNames[] = {"Lower Span", "Upper Span", "Lower Height", "Upper Height", "Lower Slope", "Upper Slope",
                              "Heel",       "Seat",       "Rezude",       "Overhang",     "Fascia",      "Ridge"};

class Gambrel : public RoofFixture {
protected:
    Gambrel()
    {
        state.RoofType = 13;
        for (CRezude* r : {&R1(), &R2()}) {
            r->Thickness(1.5f);
            r->Depth(7.25f);
            r->RidgeThickness(1.5f);
            r->RidgeDepth(7.25f);
            r->FasciaHeight(5.5f);
            r->FasciaThickness(1.5f);
        }
        R1().RezudeType(19);
        R2().RezudeType(20);
        R1().HeelLocked(true);
        R1().Heel(4);
        R1().Overhang(12);
        panel.FtSpan(0).SetValue(288);
        panel.FtOverhang(0).SetValue(12);
        panel.FTUpperFascia().SetText("5 1/2\"");
        Reset();
    }

    void Custom()
    {
        state.SetChecked(Mark::mnuGambrelCustom, true);
        panel.LWSlope(0).SetLeftValue(6);
        panel.LWSlope(2).SetLeftValue(24);
        panel.FtSpan(2).SetValue(216);
        panel.FtRidge(1).SetValue(76);
        panel.FtRidge(0).SetValue(54);
        Reset();
    }
};

TEST_F(Gambrel, RegularWorkedExampleIsTheSameForEveryName)
{
    for (const char* name : kNames) {
        Reset();
        roof::CalculateGambrelDimensions(doc, name);
        EXPECT_EQ(panel.LWSlope(0).LeftValue(), 5) << name;
        EXPECT_EQ(panel.LWSlope(2).LeftValue(), 29) << name;
        EXPECT_EQ(R2().Slope(), 4.9705629f) << name;
        EXPECT_EQ(R1().Slope(), 28.970564f) << name;
        EXPECT_EQ(R1().HipValSlope(), R2().Slope()) << name;
        EXPECT_EQ(R2().HipValSlope(), R1().Slope()) << name;
        EXPECT_EQ(panel.cboDegrees(0).Text(), "22.5") << name;
        EXPECT_EQ(panel.cboDegrees(2).Text(), "67.5") << name;
        EXPECT_EQ(R1().degrees(), 67.5f) << name;
        EXPECT_EQ(R2().degrees(), 22.5f) << name;
        EXPECT_FLOAT_EQ(R2().Span(), 110.30865f) << name;
        EXPECT_FLOAT_EQ(R1().Span(), 33.691345f) << name;
        EXPECT_EQ(R2().Heel(), 0.0f) << name;
        EXPECT_EQ(R2().Overhang(), 0.0f) << name;
        EXPECT_FLOAT_EQ(R2().m_ActualRise, 45.691341f) << name;
        EXPECT_EQ(panel.FtSpan(2).Value(), 220.625) << name;
        EXPECT_EQ(panel.FtRidge(0).Value(), 45.6875) << name;
        EXPECT_EQ(panel.FtRidge(1).Value(), 85.3125) << name;
        EXPECT_FALSE(WroteAny("FtSpan(0).")) << name;
        EXPECT_EQ(calculated1, 1) << name;
        EXPECT_EQ(calculated2, 1) << name;
        EXPECT_TRUE(prompts.calls().empty()) << name;
    }
}

TEST_F(Gambrel, HandlersRunInsideTheSolverBeforeItWritesBack)
{
    roof::CalculateGambrelDimensions(doc, "Heel");
    const std::size_t bottom = At("[Rezude1_Calculated");
    const std::size_t top = At("[Rezude2_Calculated");
    const std::size_t upperSpan = AtPrefix("FtSpan(2).Value=");
    ASSERT_LT(upperSpan, log.size());
    EXPECT_LT(bottom, top);
    EXPECT_LT(top, upperSpan);
    // The bottom rezude's handler writes its heel, seat and overhang as values.
    EXPECT_TRUE(Wrote("FtHeel(0).Value=4"));
    EXPECT_TRUE(Wrote("FtOverhang(0).Value=12"));
}

TEST_F(Gambrel, RegularMetricSlopes)
{
    state.SlopeDenominator = 1000;
    R1().Units(1);
    R2().Units(1);
    roof::CalculateGambrelDimensions(doc, "Lower Span");
    EXPECT_EQ(panel.LWSlope(0).LeftValue(), 414);
    EXPECT_EQ(panel.LWSlope(2).LeftValue(), 2414);
    EXPECT_EQ(R2().Slope(), 414.21356f);
    EXPECT_EQ(R1().Slope(), 2414.2134f);
}

TEST_F(Gambrel, BottomWithoutHeelLosesItsOverhang)
{
    R1().Heel(0);
    roof::CalculateGambrelDimensions(doc, "Heel");
    EXPECT_TRUE(Wrote("FtOverhang(0).Value=0"));
    EXPECT_EQ(R1().Overhang(), 0.0f);
    // R = L / 2 = 144, so the top run is 144 / sqrt 2.
    EXPECT_FLOAT_EQ(R2().Span(), 101.82338f);
}

TEST_F(Gambrel, CustomLowerHeightMovesTheUpperSpan)
{
    Custom();
    roof::CalculateGambrelDimensions(doc, "LOWER HEIGHT");
    EXPECT_EQ(R1().Span(), 36.0f);
    EXPECT_EQ(R2().Span(), 108.0f);
    EXPECT_EQ(panel.FtSpan(2).Value(), 216);
    EXPECT_EQ(panel.FtRidge(1).Value(), 76);
    EXPECT_EQ(panel.FtRidge(0).Value(), 54);
    EXPECT_EQ(R2().Heel(), 0.0f);
    EXPECT_EQ(R2().Overhang(), 0.0f);
    EXPECT_FLOAT_EQ(R1().degrees(), static_cast<float>(std::atan(2.0) * 57.29577951308238));

    // 12 higher at the same slope: the bottom run 12 x 12 / 24 = 6 longer, the upper span 12
    // shorter.
    panel.FtRidge(1).SetValue(88);
    roof::CalculateGambrelDimensions(doc, "lower height");
    EXPECT_EQ(R1().Span(), 42.0f);
    EXPECT_EQ(panel.FtSpan(2).Value(), 204);
    EXPECT_EQ(panel.FtRidge(1).Value(), 88);
}

// The upper span a lower height gives is taken as its field shows it, and the bottom run
// from that: 29/12 below, a lower height of 76 over the heel of 4 gives a bottom run of
// 72 x 12 / 29 = 29.793103 and an upper span of 288 - 59.586207 = 228.41379, shown 228 7/16;
// the bottom run is then (288 - 228.4375) / 2 = 29.78125, the top run 114.21875, and the
// lower height 29 x 29.78125 / 12 + 4 = 75.971354, shown 6'-4" (76).
TEST_F(Gambrel, CustomLowerHeightGivesTheUpperSpanAsItsFieldShowsIt)
{
    Custom();
    panel.LWSlope(2).SetLeftValue(29);
    panel.FtRidge(1).SetValue(76);
    roof::CalculateGambrelDimensions(doc, "Lower Height");
    EXPECT_EQ(panel.FtSpan(2).Value(), 228.4375);
    EXPECT_EQ(R1().Span(), 29.78125f);
    EXPECT_EQ(R2().Span(), 114.21875f);
    EXPECT_EQ(panel.FtRidge(1).Value(), 76);
}

// What the solver works out after a lower height is refused before it is worked out, exactly
// where it would cut a rezude over a run below 0, or over a run of 0 that an allowance is
// taken off (its joint's cut on the wall line): slopes 24 and 6, span 288, heel 4, on walls
// with a ridge of 1 1/2; a lower height H gives a bottom run of (H - 4) / 2 and an upper span
// of 292 - H, whose half less half the ridge, (292 - H) / 2 - 0.75, is the top rezude's run:
// H = 290.5 leaves 0 (refused), 290 9/16 -1/32; H = 4 leaves the bottom a run of 0 with
// nothing off it, no cut (taken).
TEST_F(Gambrel, AFaultIsFoundBeforeTheSolverWorksItOut)
{
    for (const double height : {-10.0, 3.9375, 4.0, 150.0, 290.5, 290.5625, 292.0, 292.0625, 400.0}) {
        Custom();
        panel.FtRidge(1).SetValue(height);
        Reset();
        const std::string fault = roof::GambrelFault(doc, "Lower Height");
        EXPECT_EQ(log.size(), 0u) << height << ": the check wrote into the panel or calculated";
        roof::CalculateGambrelDimensions(doc, "Lower Height");
        const auto uncut = [](const CRezude& r) { return r.AdjSpan() < 0 || (r.AdjSpan() == 0 && r.Span() > 0); };
        const bool broken = uncut(R1()) || uncut(R2());
        EXPECT_EQ(!fault.empty(), broken) << height;
        if (!fault.empty()) {
            EXPECT_EQ(fault, height < 4     ? "A gambrel's upper span cannot be wider than its lower span"
                                : height > 292 ? "A gambrel's upper span cannot be negative"
                                               : "A gambrel's upper span is too narrow for its ridge and purlins")
                << height;
        }
    }
}

TEST_F(Gambrel, CustomUpperHeightMovesTheUpperSlope)
{
    Custom();
    panel.FtRidge(0).SetValue(60);
    roof::CalculateGambrelDimensions(doc, "Upper Height");
    // 12 x 60 / 108, as the box shows it (the plain box of this panel to fifteen digits)
    EXPECT_EQ(R2().Slope(), 6.6666665f);
    EXPECT_EQ(panel.LWSlope(0).LeftText(), "6.66666650772095");
    EXPECT_EQ(panel.LWSlope(0).LeftValue(), 6.66666650772095);
    // atan(6.6666665 / 12) = 29.0546035 degrees, Single 29.0546036; "29.0546" reads as
    // 29.0545998 (rise 6.6666655), "29.054604" as the Single, giving 6.66666664, the Single
    // 6.6666665.
    EXPECT_EQ(panel.cboDegrees(0).Text(), "29.054604");
    EXPECT_EQ(R1().HipValSlope(), 6.6666665f);
    EXPECT_EQ(R1().Span(), 36.0f);
    EXPECT_EQ(R2().Span(), 108.0f);
    EXPECT_EQ(panel.FtRidge(0).Value(), 60);
}

TEST_F(Gambrel, CustomOtherInputsMoveOnlyTheHeights)
{
    Custom();
    panel.FtSpan(2).SetValue(200);
    for (const char* name : {"Upper Span", "Lower Slope", "Upper Slope", "Heel", "Seat", "Rezude", "Overhang", "Fascia",
                             "Ridge"}) {
        roof::CalculateGambrelDimensions(doc, name);
        EXPECT_EQ(R1().Span(), 44.0f) << name;
        EXPECT_EQ(R2().Span(), 100.0f) << name;
        EXPECT_EQ(R1().Slope(), 24.0f) << name;
        EXPECT_EQ(R2().Slope(), 6.0f) << name;
        EXPECT_EQ(panel.FtSpan(2).Value(), 200) << name;
        EXPECT_EQ(panel.FtRidge(1).Value(), 92) << name; // 24 x 44 / 12 + 4
        EXPECT_EQ(panel.FtRidge(0).Value(), 50) << name; // 6 x 100 / 12
    }
}

TEST_F(Gambrel, RaisedWallGivesTheTopRezudeAHeelAndOverhang)
{
    Custom();
    state.SetChecked(Mark::mnuGambrelWallSupportRaised, true);
    roof::CalculateGambrelDimensions(doc, "Upper Slope");
    EXPECT_FLOAT_EQ(R2().Heel(), 6.149187f);
    EXPECT_FLOAT_EQ(R2().Overhang(), 2.459675f);
    // The rise 6 x 108 / 12 = 54 and the heel: 60.149187, shown as 60 1/8.
    EXPECT_EQ(panel.FtRidge(0).Value(), 60.125);
}

// The upper height includes the top rezude's heel; the slope taken from it leaves room for
// that heel, so the height comes back as typed and leaving it again changes nothing.
TEST_F(Gambrel, RaisedWallUpperHeightRoundTripIsStable)
{
    Custom();
    state.SetChecked(Mark::mnuGambrelWallSupportRaised, true);
    panel.FtRidge(0).SetValue(60);
    roof::CalculateGambrelDimensions(doc, "Upper Height");
    EXPECT_FLOAT_EQ(R2().Slope(), 5.9837923f);
    EXPECT_FLOAT_EQ(R2().Heel(), 6.1458683f);
    EXPECT_EQ(panel.FtRidge(0).Value(), 60);
    const double slope = panel.LWSlope(0).LeftValue();
    for (int again = 0; again < 3; ++again) {
        roof::CalculateGambrelDimensions(doc, "Upper Height");
        EXPECT_EQ(panel.LWSlope(0).LeftValue(), slope) << again;
        EXPECT_EQ(panel.FtRidge(0).Value(), 60) << again;
    }
}

// The solver draws the section last, from the rezudes it has just calculated: the worked
// section (custom slopes 29 and 5 over 12, a building of 144 with the breaks 96 apart, heel 7,
// 2x6 lumber, 12 of overhang), on flush walls under the square cut, then on purlins. The
// points as worked by hand for the view: the joint 24 x 10 in and 58 x 10 up from the wall
// line, the ridge 480 further in and 200 up, the left wall's seat level 70 below the top
// edge at the wall line.
TEST_F(Gambrel, SolverDrawsTheSection)
{
    Custom();
    panel.LWSlope(0).SetLeftValue(5);
    panel.LWSlope(2).SetLeftValue(29);
    panel.FtSpan(0).SetValue(144);
    panel.FtSpan(2).SetValue(96);
    for (CRezude* r : {&R1(), &R2()}) {
        r->Depth(5.5f);
        r->Purlins(false);
    }
    R1().Heel(7);
    state.SetChecked(Mark::mnuGambrelWallSupport, true);
    state.SetChecked(Mark::mnuGambrelSquare, true);
    Reset();
    roof::CalculateGambrelDimensions(doc, "Heel");
    ASSERT_FLOAT_EQ(R1().Span(), 24);
    ASSERT_FLOAT_EQ(R2().Span(), 48);
    const auto expect = [&](int n, double x, double y) {
        EXPECT_NEAR(state.m_Points[n].X, x, 2e-3) << n;
        EXPECT_NEAR(state.m_Points[n].Y, y, 2e-3) << n;
    };
    expect(1, 120, 290);
    expect(2, 360, 870);
    expect(3, 840, 1070);
    expect(4, 840, 1010.417);
    expect(6, 1560, 290);
    expect(7, 1680, 0);
    expect(8, 503, 870);
    expect(9, 360, 726.153);
    expect(32, 120, 220);
    expect(13, 150.557, 220);
    expect(18, 50.821, -21.029);
    expect(22, 120, 146.153);
    ASSERT_TRUE(state.colDimPoints.has_value());
    EXPECT_EQ(state.colDimPoints->size(), 4 * dxfwriter::kDimRecordItems);
    EXPECT_TRUE(Picture1.HasPicture());
    EXPECT_TRUE(Messages().empty()) << Messages().front();

    // On purlins the joint cut bisects the two slopes: it ends on both undersides.
    state.SetChecked(Mark::mnuGambrelPurlins, true);
    R1().Purlins(true);
    R2().Purlins(true);
    roof::CalculateGambrelDimensions(doc, "Heel");
    EXPECT_NEAR(R1().Purlin_angle, 45.0702, 1e-3);
    expect(8, 402.132, 827.972);
    expect(9, 402.132, 827.972);
    expect(31, 1277.868, 827.972);
    EXPECT_TRUE(Messages().empty()) << Messages().front();
}

TEST_F(Gambrel, UnknownNameDoesNothing)
{
    roof::CalculateGambrelDimensions(doc, "Pitch");
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(calculated1 + calculated2, 0);
}

} // namespace
