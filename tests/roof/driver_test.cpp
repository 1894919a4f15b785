// The roof-type driver: per roof type the member kinds set, the calculation run, the view
// tab captions and the help topic; the dual slope copy, the hip end with a slope of its own,
// the octagon's cleared hip run, an unknown roof type, a driver before start-up, and the
// tab switch that never cancels.
//
// Which routine ran is told by the results: the driver's Rezude1 is compared with a copy of
// its inputs on which the expected routine was called directly. The captions and help
// topics are written out here as the window is to show them.
#include <algorithm>
#include <cmath>
#include <functional>

#include "common/error.h"
#include "document/document_state.h"
#include "figures/blind_valley_values.h"
#include "roof_fixture.h"

namespace {

using roof_test::RoofFixture;
using Driver = RoofFixture;

// The results that tell the calculation routines apart.
void ExpectSameResults(const CRezude& got, const CRezude& want, const std::string& what)
{
    EXPECT_FLOAT_EQ(got.Length1(), want.Length1()) << what;
    EXPECT_FLOAT_EQ(got.CommonHeel(), want.CommonHeel()) << what;
    EXPECT_FLOAT_EQ(got.HipEndSpan(), want.HipEndSpan()) << what;
    EXPECT_FLOAT_EQ(got.HipValSpan(), want.HipValSpan()) << what;
    EXPECT_FLOAT_EQ(got.HipValPlumbCut(), want.HipValPlumbCut()) << what;
    EXPECT_FLOAT_EQ(got.m_HipOffset, want.m_HipOffset) << what;
    EXPECT_FLOAT_EQ(got.m_WallHeightDifference, want.m_WallHeightDifference) << what;
    EXPECT_EQ(got.Pitch(), want.Pitch()) << what;
}

struct RoofRow {
    int roofType;
    int r1Kind;                                 // Rezude1's member kind afterwards
    void (CRezude::*routine)();                 // what calculates Rezude1
    const char* caption;
    int helpTopic;
};

// Roof types whose driver steps set Rezude1's kind and calculate it once.
TEST_F(Driver, EachRoofTypeSetsItsKindCalculatesAndCaptions)
{
    const RoofRow rows[] = {
        {0, 0, &CRezude::Calculate, "Design|Rezude", 60},
        {1, 1, &CRezude::Calculate, "Design|Common|Hip Rezude|Layout", 400},
        {2, 2, &CRezude::Calculate, "Design|Valley Rezude", 70},
        {3, 3, &CRezude::Calculate, "Design|Shed Rezude", 60},
        {9, 9, &CRezude::CalculateOctagon, "Design|Octagon Hip|Longest Jack|Octagon Layout", 410},
        {10, 15, &CRezude::Calculate, "Design|Short Valley|Long Valley", 380},
        {11, 0, &CRezude::Calculate, "Design|Jack Rezude|Valley Plate|Ridge", 390},
    };
    for (const RoofRow& row : rows) {
        const std::string what = "roof type " + std::to_string(row.roofType);
        R1().RezudeType(5); // a kind no row keeps
        R1().Slope(8);
        R1().HipValSpan(0);
        CRezude want = R1();
        want.RezudeType(row.r1Kind);
        if (row.roofType == 9) // the hip run of the run of 144", 155.8645", as its field shows it
            want.HipValSpan(155.875f);
        (want.*row.routine)();
        if (row.roofType == 11) // then the blind valley's own values replace the common rezude's
            figures::WriteBlindValley(figures::ComputeBlindValley(want, panel.LWSlope(2).LeftValue(), 12), want);
        Reset();
        state.RoofType = row.roofType;
        roof::CalculateRoof(doc, false);
        EXPECT_EQ(R1().RezudeType(), row.r1Kind) << what;
        EXPECT_EQ(calculated1, 1) << what;
        ExpectSameResults(R1(), want, what);
        EXPECT_EQ(panel.VSTab(0).Caption(), row.caption) << what;
        EXPECT_EQ(state.HelpTopic, row.helpTopic) << what;
        EXPECT_TRUE(prompts.calls().empty()) << what;
    }
}

TEST_F(Driver, HipWritesTheHipEndRunIntoTheLastCommonField)
{
    state.RoofType = 1;
    R1().Span(150);
    roof::CalculateRoof(doc, false);
    // A hip end of the main slope runs as far as the main roof.
    EXPECT_EQ(panel.FtLastCommon().Value(), 150);
    // Written before Rezude1's handler, whose plan reads it: a ticked box draws the distance its
    // field shows.
    ASSERT_LT(At("[Rezude1_Calculated"), log.size());
    EXPECT_LT(At("FtLastCommon.Value=150"), At("[Rezude1_Calculated"));
}

TEST_F(Driver, UnequalSpanValleySetsBothKindsAndCalculatesTheLongValleyThroughTheHandler)
{
    state.RoofType = 10;
    panel.FtSpan(2).SetValue(200);
    Reset();
    roof::CalculateRoof(doc, false);
    EXPECT_EQ(R1().RezudeType(), 15);
    EXPECT_EQ(R2().RezudeType(), 14);
    EXPECT_EQ(calculated1, 1);
    EXPECT_EQ(calculated2, 1);
    EXPECT_EQ(R2().Span(), 200.0f);
}

TEST_F(Driver, HipEndWithItsOwnSlopeBecomesAHipAndRunsTheBastardHipRoutineTheMenuChooses)
{
    // A main slope of 6 and a hip end of 12: with equal overhangs the hip end's run shrinks.
    const auto Inputs = [](CRezude& r) {
        r.Slope(6);
        r.HipEndSlope(12);
        r.HipEndDegrees(45);
        r.Span(120);
        r.Overhang(12);
        r.Depth(7.25f);
    };
    struct Case {
        bool overhangsEqual;
        void (CRezude::*routine)();
    };
    for (const Case c : {Case{true, &CRezude::CalculateAdjustedBastardHip}, Case{false, &CRezude::CalculateBastardHip}}) {
        const std::string what = c.overhangsEqual ? "overhangs equal" : "plain";
        Inputs(R1());
        CRezude want = R1();
        want.RezudeType(16);
        (want.*c.routine)();
        state.SetChecked(document::Mark::mnuHipLayoutOverhangsEqual, c.overhangsEqual);
        state.RoofType = 12;
        Reset();
        roof::CalculateRoof(doc, false);
        EXPECT_EQ(state.RoofType, 1) << what;
        EXPECT_EQ(R1().RezudeType(), 16) << what;
        ExpectSameResults(R1(), want, what);
        // The hip end's slope as the project gave it, before the calculation.
        EXPECT_LT(At("LWSlope(2).LeftValue=12"), At("[Rezude1_Calculated")) << what;
        // Its degree list shows the end's angle (written, or left where it read so already).
        EXPECT_EQ(panel.cboDegrees(2).Text(), "45") << what;
        EXPECT_EQ(panel.VSTab(0).Caption(), "Design|Common|Hip End Common|Hip Rezude|Layout") << what;
        EXPECT_EQ(state.HelpTopic, 400) << what;
        EXPECT_TRUE(prompts.calls().empty()) << what;
    }
    // The two routines differ for these inputs, so the comparison above tells them apart.
    CRezude plain, equal;
    Inputs(plain);
    Inputs(equal);
    plain.CalculateBastardHip();
    equal.CalculateAdjustedBastardHip();
    EXPECT_NE(plain.HipEndSpan(), equal.HipEndSpan());
}

// A project naming a hip end of its own slope (12) whose slope shows as the main one's: metric,
// 414 and 414.0009 (the rise of 22.4896 degrees), both 414/1000; imperial, 12 and the next
// Single above it, 12.000001 (seven significant digits: 12), both 12/12. It is the regular hip: kind 1, no overhang
// adjustment, the hip end's common as long as the main run (4000 mm, 120"), the hip end at the
// main slope, the regular hip's tabs.
TEST_F(Driver, AProjectHipEndThatShowsTheMainSlopeIsARegularHip)
{
    struct Case {
        bool metric;
        float slope, hipEnd, span, overhang;
    };
    for (const Case c : {Case{true, 414, 414.0009f, 4000, 300}, Case{false, 12, std::nextafter(12.0f, 13.0f), 120, 12}}) {
        SCOPED_TRACE(c.metric ? "metric" : "imperial");
        state.SlopeDenominator = c.metric ? 1000 : 12;
        R1().Units(c.metric ? 1 : 0);
        R1().Slope(c.slope);
        R1().HipEndSlope(c.hipEnd);
        R1().Span(c.span);
        R1().Overhang(c.overhang);
        R1().Depth(c.metric ? 184.0f : 7.25f);
        state.SetChecked(document::Mark::mnuHipLayoutOverhangsEqual, true);
        state.RoofType = 12;
        Reset();
        roof::CalculateRoof(doc, true);
        EXPECT_EQ(state.RoofType, 1);
        EXPECT_EQ(R1().RezudeType(), 1);
        EXPECT_EQ(R1().m_OverhangDifference, 0.0f);
        EXPECT_EQ(R1().HipEndSlope(), c.slope);
        EXPECT_EQ(R1().HipEndSpan(), c.span);
        EXPECT_EQ(panel.VSTab(0).Caption(), "Design|Common|Hip Rezude|Layout");
    }
}

TEST_F(Driver, OctagonAlwaysDerivesTheHipRunFromTheRun)
{
    state.RoofType = 9;
    R1().Span(144);
    R1().HipValSpan(50); // left from an earlier roof
    roof::CalculateRoof(doc, false);
    // The octagon's hip runs 1 / cos 22.5 times as far as the common, 155.8645", and is
    // the one its field shows, to the sixteenth: 155 7/8".
    const double hipRun = 144 / std::cos(22.5 * 3.14159265358979 / 180);
    EXPECT_NEAR(hipRun, 155.8645, 1e-4);
    EXPECT_EQ(R1().HipValSpan(), 155.875f);
    // The handler shows it in the third run field, as text.
    EXPECT_EQ(panel.FtSpan(2).Value(), 155.875);
    EXPECT_TRUE(WroteAny("FtSpan(2).Text=155.875"));
}

TEST_F(Driver, BayOnlySetsTheKindAndTheCaptions)
{
    state.RoofType = 5;
    roof::CalculateRoof(doc, false);
    EXPECT_EQ(R1().RezudeType(), 10);
    EXPECT_EQ(calculated1, 0);
    EXPECT_EQ(panel.VSTab(0).Caption(), "Design|Bay Common|Bay Hip|Bay Ledger|Center Ledger");
    EXPECT_EQ(state.HelpTopic, 90);
}

TEST_F(Driver, DualSlopeRearStartsAsACopyCalculatedBeforeTheFront)
{
    state.RoofType = 4;
    R1().Slope(8);
    R1().degrees(33.69f);
    R1().Span(120);
    R1().Depth(9.25f);
    R1().HeelLocked(true);
    R1().Heel(3.5f);
    R2().Slope(4);
    R2().Span(60);
    Reset();
    roof::CalculateRoof(doc, false);

    EXPECT_EQ(R1().RezudeType(), 0);
    EXPECT_EQ(R2().RezudeType(), 0);
    EXPECT_EQ(R2().Slope(), 8.0f);
    EXPECT_EQ(R2().degrees(), 33.69f);
    EXPECT_EQ(R2().Span(), 120.0f);
    EXPECT_EQ(R2().Depth(), 9.25f);
    // The rear's locks are those its own boxes show (clear here), not the front's.
    EXPECT_FALSE(R2().HeelLocked());
    EXPECT_FALSE(R2().SeatLocked());
    // The rear slope lists back at their first entries; the degrees shown.
    EXPECT_EQ(panel.LWSlope(1).ListIndex(), 0);
    EXPECT_EQ(panel.cboDegrees(1).ListIndex(), 0);
    EXPECT_EQ(panel.cboDegrees(1).Text(), "33.69");
    // Rear first, then the front, whose handler calculates the rear again.
    EXPECT_EQ(calculated2, 2);
    EXPECT_EQ(calculated1, 1);
    EXPECT_LT(At("[Rezude2_Calculated"), At("[Rezude1_Calculated"));
    EXPECT_EQ(panel.VSTab(0).Caption(), "Design|Front Rezude|Rear Rezude");
    EXPECT_EQ(state.HelpTopic, 80);

    // A rear seat box ticked locks the rear seat, whatever the front's locks.
    panel.chkSeat(1).SetValue(1);
    roof::CalculateRoof(doc, false);
    EXPECT_FALSE(R2().HeelLocked());
    EXPECT_TRUE(R2().SeatLocked());
}

TEST_F(Driver, DualSlopeDegreesKeepTheirDecimalsUnderADecimalComma)
{
    state.MzrConverter1.SetLocaleDecimalMark(',');
    state.RoofType = 4;
    R1().degrees(33.69f);
    roof::CalculateRoof(doc, false);
    // Read back with the comma, not cut at it to "33".
    EXPECT_EQ(panel.cboDegrees(1).Text(), "33,69");
}

TEST_F(Driver, DualSlopeBeingLoadedKeepsTheRearRezude)
{
    state.RoofType = 4;
    R1().Slope(8);
    R2().Slope(4);
    R2().Span(60);
    Reset();
    roof::CalculateRoof(doc, true);
    EXPECT_EQ(R2().Slope(), 4.0f);
    EXPECT_EQ(R2().Span(), 60.0f);
    EXPECT_FALSE(WroteAny("LWSlope(1).ListIndex"));
    EXPECT_FALSE(WroteAny("cboDegrees(1)."));
    // Only the front is calculated here; its handler calculates the rear from its own inputs.
    EXPECT_EQ(calculated1, 1);
    EXPECT_EQ(calculated2, 1);
    EXPECT_TRUE(Wrote("LWSlope(1).LeftValue=4"));
    EXPECT_TRUE(Wrote("FtSpan(1).Text=60"));
}

TEST_F(Driver, DutchHipSetsTheDutchEndAsABayOfNinetyDegreesAsWideAsTheBuilding)
{
    state.RoofType = 8;
    R1().Span(144);
    R1().Slope(8);
    R1().Heel(3);
    R1().HeelLocked(true);
    panel.FtSpan(0).SetValue(144);
    panel.FtSpan(2).SetValue(96);
    Reset();
    roof::CalculateRoof(doc, false);

    EXPECT_EQ(R1().RezudeType(), 0);
    EXPECT_EQ(R2().RezudeType(), 10);
    EXPECT_EQ(panel.FtProjection().Value(), 96);
    EXPECT_EQ(panel.FtBayAngle().Value(), 90);
    EXPECT_EQ(panel.FtBack().Value(), 288);
    EXPECT_EQ(panel.FtFace().Value(), 288);
    EXPECT_EQ(R2().Slope(), 8.0f);
    EXPECT_EQ(R2().Heel(), 3.0f);
    // The solver derived nothing (all four given) and handed the bay to the dutch rezude.
    EXPECT_EQ(state.m_BayDerivedField, 0);
    EXPECT_EQ(R2().m_Projection, 96.0f);
    EXPECT_EQ(R2().m_Back, 288.0f);
    EXPECT_GE(calculated2, 1);
    EXPECT_EQ(panel.VSTab(0).Caption(), "Design|Common|Dutch Common|Dutch Hip|Center Ledger");
    EXPECT_EQ(state.HelpTopic, 370);
    EXPECT_TRUE(prompts.calls().empty());
}

TEST_F(Driver, GambrelSetsBothKindsSharesTheLumberAndRunsTheSolver)
{
    state.RoofType = 13;
    R1().Depth(9.25f);
    R1().FasciaHeight(7.25f);
    panel.FtSpan(0).SetValue(288);
    panel.FtOverhang(0).SetValue(12);
    Reset();
    roof::CalculateRoof(doc, false);
    EXPECT_EQ(R1().RezudeType(), 19);
    EXPECT_EQ(R2().RezudeType(), 20);
    EXPECT_EQ(R2().Depth(), 9.25f);
    EXPECT_EQ(R2().FasciaHeight(), 7.25f);
    // The solver ran (regular mode): both rezudes calculated, the upper span written back.
    EXPECT_EQ(calculated1, 1);
    EXPECT_EQ(calculated2, 1);
    EXPECT_TRUE(WroteAny("FtSpan(2).Value="));
    EXPECT_EQ(panel.VSTab(0).Caption(), "Design|Gambrel Bottom|Gambrel Top");
    EXPECT_EQ(state.HelpTopic, 430);
}

// The members the second rezude takes from the first when a roof type is chosen, by hand
// from the copy lists of each roof type (the dutch rezude's and long valley's through the
// first rezude's Calculated handler too). The first rezude's lumber has values of its own,
// the second's is 99 everywhere, so each member shows whether it was copied.
struct CopiedMember {
    const char* name;
    float (CRezude::*get)() const;
    void (CRezude::*set)(float);
    float first;
};
constexpr CopiedMember kMembers[] = {
    {"Slope", &CRezude::Slope, &CRezude::Slope, 7.0f},
    {"Depth", &CRezude::Depth, &CRezude::Depth, 9.5f},
    {"Thickness", &CRezude::Thickness, &CRezude::Thickness, 1.75f},
    {"RidgeDepth", &CRezude::RidgeDepth, &CRezude::RidgeDepth, 11.25f},
    {"RidgeThickness", &CRezude::RidgeThickness, &CRezude::RidgeThickness, 1.25f},
    {"FasciaHeight", &CRezude::FasciaHeight, &CRezude::FasciaHeight, 7.5f},
    {"FasciaThickness", &CRezude::FasciaThickness, &CRezude::FasciaThickness, 0.875f},
    {"HipValDepth", &CRezude::HipValDepth, &CRezude::HipValDepth, 13.5f},
    {"HipValThickness", &CRezude::HipValThickness, &CRezude::HipValThickness, 2.5f},
    {"Overhang", &CRezude::Overhang, &CRezude::Overhang, 16.0f},
};

struct CopyRow {
    int roofType;
    bool loading;
    bool ledger;
    std::vector<std::string> copied; // the members of kMembers the second rezude ends with
    std::vector<std::string> kept;   // the members it keeps as they were
    bool locksCopied;
};

TEST_F(Driver, SecondRezudeHoldsTheCopiedMembersAfterTheRoofTypeIsChosen)
{
    const std::vector<std::string> lumber = {"Depth", "Thickness", "RidgeDepth", "RidgeThickness", "FasciaHeight",
                                             "FasciaThickness"};
    auto with = [](std::vector<std::string> names, std::initializer_list<const char*> more) {
        names.insert(names.end(), more.begin(), more.end());
        return names;
    };
    const std::vector<CopyRow> rows = {
        // Dual slope: the rear starts as the front, all but the hip lumber and the locks (its
        // own boxes', clear here; checked below).
        {4, false, true, with(lumber, {"Slope", "Overhang"}), {"HipValDepth", "HipValThickness"}, false},
        // A dual slope being loaded keeps the rear rezude it read.
        {4, true, true, {}, with(lumber, {"Slope", "Overhang", "HipValDepth", "HipValThickness"}), false},
        // Dutch hip: everything, and the locks from the handler; the ridge thickness (the
        // ledger board's) only with a ledger, without one the board is 0 (checked below).
        {8, false, true, with(lumber, {"Slope", "Overhang", "HipValDepth", "HipValThickness"}), {}, true},
        {8, false, false, {"Depth", "Thickness", "RidgeDepth", "FasciaHeight", "FasciaThickness", "Slope", "Overhang",
                           "HipValDepth", "HipValThickness"}, {}, true},
        // Unequal span valley: the long valley takes everything from the short one.
        {10, false, true, with(lumber, {"Slope", "Overhang", "HipValDepth", "HipValThickness"}), {}, true},
        // Gambrel: the lumber (the top rezude's overhang is the solver's); a project being
        // loaded holds the top rezude's own fascia height.
        {13, false, true, lumber, {"HipValDepth", "HipValThickness"}, false},
        {13, true, true, {"Depth", "Thickness", "RidgeDepth", "RidgeThickness", "FasciaThickness"},
         {"FasciaHeight", "HipValDepth", "HipValThickness"}, false},
    };
    for (const CopyRow& row : rows) {
        const std::string what = "roof type " + std::to_string(row.roofType) + (row.loading ? " loading" : "") +
                                 (row.ledger ? "" : " without a ledger");
        state.RoofType = row.roofType;
        state.SetChecked(document::Mark::mnuDutchLedger0, row.ledger);
        R1().Span(150);
        // A heel of 0 would take the overhang away in the calculations.
        R1().Heel(3.5f);
        R2().Heel(3.5f);
        R1().HeelLocked(true);
        R1().SeatLocked(true);
        R2().HeelLocked(false);
        R2().SeatLocked(false);
        for (const CopiedMember& m : kMembers) {
            (R1().*m.set)(m.first);
            (R2().*m.set)(99.0f);
        }
        panel.FtSpan(0).SetValue(150);
        panel.FtSpan(2).SetValue(96);
        panel.FtOverhang(0).SetValue(16);
        Reset();
        roof::CalculateRoof(doc, row.loading);
        for (const CopiedMember& m : kMembers) {
            const bool copied = std::find(row.copied.begin(), row.copied.end(), m.name) != row.copied.end();
            const bool kept = std::find(row.kept.begin(), row.kept.end(), m.name) != row.kept.end();
            if (copied) {
                EXPECT_EQ((R2().*m.get)(), m.first) << what << ": " << m.name;
            }
            if (kept) {
                EXPECT_EQ((R2().*m.get)(), 99.0f) << what << ": " << m.name;
            }
        }
        if (row.locksCopied) {
            EXPECT_TRUE(R2().HeelLocked()) << what;
            EXPECT_TRUE(R2().SeatLocked()) << what;
        } else if (row.roofType == 4 && !row.loading) {
            EXPECT_FALSE(R2().HeelLocked()) << what;
            EXPECT_FALSE(R2().SeatLocked()) << what;
        }
        if (row.roofType == 8 && !row.ledger) {
            EXPECT_EQ(R2().RidgeThickness(), 0.0f) << what << ": no ledger board";
        }
    }
}

TEST_F(Driver, UnknownRoofTypeChangesNothingAndSaysSoOnce)
{
    for (int roofType : {6, 7, 14, -1}) {
        R1().RezudeType(3);
        R2().RezudeType(5);
        panel.VSTab(0).SetCaption("Design|Rezude");
        state.HelpTopic = 60;
        state.RoofType = roofType;
        Reset();
        roof::CalculateRoof(doc, false);
        const std::string what = "roof type " + std::to_string(roofType);
        EXPECT_EQ(R1().RezudeType(), 3) << what;
        EXPECT_EQ(R2().RezudeType(), 5) << what;
        EXPECT_EQ(calculated1 + calculated2, 0) << what;
        EXPECT_EQ(panel.VSTab(0).Caption(), "Design|Rezude") << what;
        EXPECT_EQ(state.HelpTopic, 60) << what;
        EXPECT_EQ(Messages(), std::vector<std::string>{"SetHelpContext: Unrecognized roof type!"}) << what;
        ASSERT_EQ(prompts.Messages().size(), 1u);
        EXPECT_EQ(prompts.Messages()[0].buttons, platform::MsgButtons::OkOnly);
    }
}

TEST_F(Driver, NothingBeforeStartUpIsComplete)
{
    state.loaded = false;
    state.RoofType = 6; // would be reported by the help context
    state.HelpTopic = 0;
    Reset();
    roof::CalculateRoof(doc, false);
    state.RoofType = 1;
    roof::CalculateRoof(doc, false);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(calculated1, 0);
    EXPECT_EQ(state.HelpTopic, 0);
    EXPECT_TRUE(prompts.calls().empty());
}

TEST_F(Driver, AFailingCalculationIsShownAndTheCaptionsAndHelpStillFollow)
{
    state.Rezude1->AddCalculatedListener([] { throw common::AppError(6, "CRezude", "Overflow"); });
    state.RoofType = 2;
    Reset();
    roof::CalculateRoof(doc, false);
    EXPECT_EQ(Messages(), std::vector<std::string>{"CalculateRoof: 6 - Overflow"});
    EXPECT_EQ(panel.VSTab(0).Caption(), "Design|Valley Rezude");
    EXPECT_EQ(state.HelpTopic, 70);
}

// The roof type's topic reaches what F1 opens in the fields and the drawing boxes, also when
// the driver chooses it.
TEST_F(Driver, HelpTopicGoesToTheFieldsAndDrawingBoxes)
{
    state.RoofType = 0;
    roof::SetHelpContext(doc);
    EXPECT_EQ(state.HelpTopic, 60);
    EXPECT_EQ(panel.helpContextID, 60);
    state.RoofType = 9;
    roof::CalculateRoof(doc, false);
    EXPECT_EQ(panel.helpContextID, 410);
    EXPECT_EQ(Picture1.property("HelpContextID").toInt(), 410);
    EXPECT_EQ(Picture3.property("HelpContextID").toInt(), 410);
    // An unknown roof type keeps the topic it had.
    state.RoofType = 7;
    roof::CalculateRoof(doc, false);
    EXPECT_EQ(panel.helpContextID, 410);
    EXPECT_EQ(Messages(), std::vector<std::string>{"SetHelpContext: Unrecognized roof type!"});
}

TEST_F(Driver, SwitchTabNeverCancelsAndLeavesTheCallersCancelAlone)
{
    int16_t index = 0, oldTab = 0, newTab = 2, cancel = 7;
    roof::SwitchTab(doc, index, oldTab, newTab, cancel);
    EXPECT_EQ(cancel, 7);
    EXPECT_EQ(newTab, 2);
    EXPECT_TRUE(prompts.calls().empty());
}

} // namespace
