// The Calculated handlers: which fields take a value and which a text, in what order; the
// second rezude of the dual slope, dutch hip and unequal span valley, run nested inside the
// first rezude's event; the hip-end slope kept while a project loads; the gambrel's own
// write-back; and a failing step skipped without a word.
#include "common/error.h"
#include "document/document_state.h"
#include "roof_fixture.h"

namespace {

using roof_test::RoofFixture;
using Handlers = RoofFixture;

// A 2x8 common of 8 in 12 over 144 with a 10 1/2 overhang, heel locked at 3 1/2: the heel
// stays 3 1/2 and the seat is (plumb cut - heel) x 12 / slope, the plumb cut the length of
// the cut across the 7 1/4 depth, each step a float32 (worked in python with struct):
// slope 8: plumb cut 8.713416, seat 7.820124; slope 4: 7.642171 and 12.42651.
void Common(CRezude& r)
{
    r.RezudeType(0);
    r.Slope(8);
    r.Span(144);
    r.Overhang(10.5f);
    r.HeelLocked(true);
    r.Heel(3.5f);
    r.Thickness(1.5f);
    r.Depth(7.25f);
    r.RidgeThickness(1.5f);
    r.RidgeDepth(9.25f);
    r.FasciaThickness(0.75f);
    r.FasciaHeight(5.5f);
    r.HipValThickness(1.5f);
    r.HipValDepth(11.25f);
}

TEST_F(Handlers, FirstRezudeWritesLengthsAsTextAndLumberAsValuesThenRepaints)
{
    state.RoofType = 0;
    Common(R1());
    Reset();
    R1().Calculate();
    const std::vector<std::string> expected = {
        "[Rezude1_Calculated",
        "LWSlope(0).LeftValue=8",
        "LWSlope(0).RightValue=12",
        "FtSpan(0).Text=144",
        "FtOverhang(0).Text=10.5",
        "FtHeel(0).Text=3.5",
        // The Single in full, which the field rounds once: the plumb cut 7.25 x sqrt(1 + (8/12)^2)
        // = 8.713416 (rise 4.833333 a Single first), the seat (8.713416 - 3.5) x 12 / 8 =
        // 7.820124, whose Single is 7.82012414932251.
        "FtSeat(0).Text=7.82012414932251",
        "LWRezude(0).LeftValue=1.5",
        "LWRezude(0).RightValue=7.25",
        "LWRidge.LeftValue=1.5",
        "LWRidge.RightValue=9.25",
        "LWFascia(0).LeftValue=0.75",
        "LWFascia(0).RightValue=5.5",
        "LWHipVal.LeftValue=1.5",
        "LWHipVal.RightValue=11.25",
        "Refresh",
        "]",
    };
    EXPECT_EQ(log, expected);
    // The fields show the values as lengths.
    EXPECT_EQ(panel.FtSpan(0).Value(), 144);
    EXPECT_EQ(panel.FtHeel(0).Value(), 3.5);
}

TEST_F(Handlers, MetricSlopesRunOverAThousand)
{
    state.SlopeDenominator = 1000;
    state.RoofType = 1;
    R1().RezudeType(1);
    R1().Units(1);
    R1().Slope(500);
    R1().Span(4000);
    Reset();
    R1().Calculate();
    EXPECT_TRUE(Wrote("LWSlope(0).RightValue=1000"));
    // The hip end of an equal-slope hip has the main slope.
    EXPECT_TRUE(Wrote("LWSlope(2).LeftValue=500"));
    EXPECT_TRUE(Wrote("LWSlope(2).RightValue=1000"));
}

TEST_F(Handlers, HipEndSlopeStaysWhileAProjectLoads)
{
    state.RoofType = 1;
    R1().RezudeType(1);
    state.flgLoadingRezude = 1;
    Reset();
    R1().Calculate();
    EXPECT_FALSE(WroteAny("LWSlope(2)."));
    state.flgLoadingRezude = 0;
    R1().Calculate();
    EXPECT_TRUE(WroteAny("LWSlope(2).LeftValue="));
}

TEST_F(Handlers, DualSlopeRearIsCalculatedInsideTheFrontsEventAndFillsTheRearFields)
{
    state.RoofType = 4;
    Common(R1());
    Common(R2());
    R2().Slope(4);
    R2().Span(60);
    Reset();
    R1().Calculate();
    // The rear rezude's event runs inside the front's, after the front's write-back.
    const std::size_t front = At("[Rezude1_Calculated");
    const std::size_t frontRepaint = At("Refresh");
    const std::size_t rear = At("[Rezude2_Calculated");
    ASSERT_LT(rear, log.size());
    EXPECT_LT(front, frontRepaint);
    EXPECT_LT(frontRepaint, rear);
    EXPECT_EQ(log.back(), "]");
    EXPECT_EQ(log[log.size() - 2], "]"); // the rear's end, then the front's
    const std::vector<std::string> rearWrites(log.begin() + static_cast<std::ptrdiff_t>(rear) + 1, log.end() - 2);
    // The seat's Single in full: plumb cut 7.25 x sqrt(1 + (4/12)^2) = 7.642171, (7.642171 - 3.5)
    // x 12 / 4 = 12.426513, whose Single is 12.4265127182007.
    const std::vector<std::string> expected = {
        "LWSlope(1).LeftValue=4",   "LWSlope(1).RightValue=12", "FtSpan(1).Text=60",
        "FtOverhang(1).Text=10.5",  "FtHeel(1).Text=3.5",       "FtSeat(1).Text=" + std::string("12.4265127182007"),
        "LWRezude(1).LeftValue=1.5", "LWRezude(1).RightValue=7.25", "LWFascia(1).LeftValue=0.75",
        "LWFascia(1).RightValue=5.5", "Refresh",
    };
    EXPECT_EQ(rearWrites, expected);
    // The front's overhang is still written by its own handler.
    EXPECT_TRUE(Wrote("FtOverhang(0).Text=10.5"));
}

TEST_F(Handlers, DutchRezudeFollowsTheMainOneWithTheLedgerChoice)
{
    state.RoofType = 8;
    Common(R1());
    R1().SeatLocked(true);
    R1().HipValDepth(9.25f);
    panel.FtProjection().SetValue(96);
    panel.FtFace().SetValue(288);
    panel.FtBack().SetValue(288);
    panel.FtBayAngle().SetValue(90);
    for (bool ledger : {true, false}) {
        state.SetChecked(document::Mark::mnuDutchLedger0, ledger);
        R2().RezudeType(10);
        R2().Span(77);
        R2().HipValDepth(3);
        Reset();
        R1().Calculate();
        EXPECT_EQ(R2().RidgeThickness(), ledger ? 1.5f : 0.0f) << ledger;
        EXPECT_EQ(R2().Slope(), 8.0f);
        EXPECT_EQ(R2().Depth(), 7.25f);
        EXPECT_EQ(R2().Heel(), R1().CommonHeel());
        EXPECT_TRUE(R2().HeelLocked());
        EXPECT_TRUE(R2().SeatLocked());
        EXPECT_EQ(R2().Overhang(), 10.5f);
        // Not copied: the dutch rezude's run, which is its projection, the dutch run shown.
        // The hip lumber is, so that lumber typed on the dutch hip is the lumber its hip is
        // worked out with.
        EXPECT_EQ(R2().Span(), 96.0f);
        EXPECT_EQ(R2().HipValDepth(), 9.25f);
        // The bay is complete: the solver calculates the dutch rezude, then the handler again,
        // each inside the main rezude's event.
        EXPECT_EQ(calculated2, 2);
        EXPECT_EQ(R2().m_Projection, 96.0f);
        EXPECT_LT(At("[Rezude1_Calculated"), At("[Rezude2_Calculated"));
        EXPECT_EQ(log.back(), "]");
    }
}

TEST_F(Handlers, UnequalSpanValleyLongValleyRunsOverTheThirdRunField)
{
    state.RoofType = 10;
    Common(R1());
    R1().RezudeType(15);
    R2().RezudeType(14);
    panel.FtSpan(2).SetValue(200);
    Reset();
    R1().Calculate();
    EXPECT_EQ(R2().Span(), 200.0f);
    EXPECT_EQ(R2().Slope(), 8.0f);
    EXPECT_EQ(R2().HipValDepth(), 11.25f);
    EXPECT_EQ(R2().Heel(), 3.5f);
    EXPECT_EQ(calculated2, 1);
    EXPECT_LT(At("[Rezude1_Calculated"), At("[Rezude2_Calculated"));
}

// A calculation of the blind valley (a lumber change on the Design tab) leaves the blind
// valley's values in the rezude, not the common rezude's, so Print and Export find them: 240
// of 8 in 12 on a main roof of 8 in 12 with 1 1/2 ridge and plates (blind_valley_model.py).
// With a main slope of 0 the rezude keeps the common values; the handler itself reports
// nothing, the redraw of a member tab says once why it draws nothing.
TEST_F(Handlers, BlindValleyValuesOnEveryTab)
{
    state.RoofType = 11;
    Common(R1());
    R1().Span(240);
    R1().HipValThickness(1.5f);
    for (int tab : {0, 2}) {
        panel.VSTab(0).SetCurrentTab(tab);
        panel.LWSlope(2).SetLeftValue(8);
        Reset();
        R1().Calculate();
        EXPECT_FLOAT_EQ(R1().AdjSpan(), 116.545837f) << tab;
        EXPECT_FLOAT_EQ(R1().m_Rise, 77.6972275f) << tab;
        EXPECT_FLOAT_EQ(R1().AdjHipSpan(), 117.295837f) << tab;
        EXPECT_FLOAT_EQ(R1().m_AdjSpanWithOverhang, 236.255768f) << tab;
        EXPECT_FLOAT_EQ(R1().TopAngle(), 0.982793748f) << tab;

        panel.LWSlope(2).SetLeftValue(0);
        Reset();
        R1().Calculate();
        EXPECT_FLOAT_EQ(R1().AdjSpan(), 239.25f) << tab; // the common rezude: the span as its run
        const std::vector<std::string> said =
            tab == 0 ? std::vector<std::string>{}
                     : std::vector<std::string>{"DrawBlindValley: 11 - Division by zero: the main roof slope is 0"};
        EXPECT_EQ(Messages(), said) << tab;
    }
}

TEST_F(Handlers, GambrelWritesOnlyHeelSeatAndTheBottomOverhangAsValues)
{
    state.RoofType = 13;
    Common(R1());
    R1().RezudeType(19);
    R1().HipValSlope(4);
    Reset();
    R1().Calculate();
    const std::vector<std::string> expected = {
        "[Rezude1_Calculated", "FtHeel(0).Value=3.5", "FtSeat(0).Value=" + std::string("7.82012414932251"),
        "Refresh", "FtOverhang(0).Value=10.5", "]",
    };
    EXPECT_EQ(log, expected);

    // Any other kind in a gambrel (not a gambrel rezude): no overhang written.
    R1().RezudeType(0);
    Reset();
    R1().Calculate();
    EXPECT_FALSE(WroteAny("FtOverhang(0)."));
}

TEST_F(Handlers, OctagonShowsTheHipRunAsText)
{
    state.RoofType = 9;
    R1().RezudeType(9);
    R1().Span(0);
    R1().HipValSpan(120);
    Reset();
    R1().CalculateOctagon();
    // The run derived from the hip run shows in the first field, the hip run in the third.
    EXPECT_TRUE(Wrote("FtSpan(2).Text=120"));
    EXPECT_NEAR(panel.FtSpan(0).Value(), 120 * std::cos(22.5 * 3.14159265358979 / 180), 1.0 / 32);
}

TEST_F(Handlers, SecondRezudeOfOtherRoofsWritesNothing)
{
    for (int roofType : {0, 1, 5, 8, 10, 13}) {
        state.RoofType = roofType;
        Common(R2());
        Reset();
        R2().Calculate();
        EXPECT_EQ(log, (std::vector<std::string>{"[Rezude2_Calculated", "]"})) << roofType;
    }
}

TEST_F(Handlers, AFailingStepIsSkippedSilently)
{
    // The rear rezude's calculation fails inside the front's handler: the front's handler
    // goes on, and nothing is reported. (The rear rezude has lumber of its own: its handler
    // draws the section before the failing listener runs.)
    state.RoofType = 4;
    Common(R1());
    Common(R2());
    state.Rezude2->AddCalculatedListener([] { throw common::AppError(6, "CRezude", "Overflow"); });
    Reset();
    EXPECT_NO_THROW(R1().Calculate());
    EXPECT_EQ(calculated2, 1);
    EXPECT_EQ(log.back(), "]");
    EXPECT_TRUE(prompts.calls().empty());
}

} // namespace
