// A step printed by a failure reads back as the step it was, so that a printed roof replays.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/round_trip/steps.h"

namespace e2e_test::round_trip {
namespace {

// Holds Describe and StepOf to the same wording by sending steps through both and comparing the
// fields.
TEST(RoundTripSteps, EachStepReadsBackAsPrinted)
{
    // The rows pick the forms that are easy to confuse: a roof chosen from the list or the
    // toolbar, units kept or switched back, spins up and down, a typed text holding an inch mark,
    // the last view tab and a numbered one. Where a step has no index the row gives -1, because
    // that is what StepOf returns.
    const std::vector<Step> steps{
        {Act::Roof, "Bay Roof", {}, {}, -1},
        {Act::Roof, "Unequal Span Valley", {}, {}, 1},
        {Act::Units, "Metric", {}, {}, -1},
        {Act::UnitsKept, "Imperial", {}, {}, -1},
        {Act::UnitsKept, "Metric", {}, {}, -1},
        {Act::Button, "Level", {}, {}, -1},
        {Act::Spin, "FtSpan(0)", {}, {}, 3},
        {Act::Spin, "FtOverhang(1)", {}, {}, -2},
        {Act::Menu, "mnuDutchLedger", {}, {}, 1},
        {Act::Length, "FtHeel(0)", "0", {}, -1},
        {Act::Pair, "LWSlope(0)", "41.7%", "12", -1},
        {Act::Degrees, "cboDegrees(2)", "0.62", {}, -1},
        {Act::ListText, "cboSpacing", "19.2\"", {}, -1},
        {Act::ListChoice, "cboSpacing", {}, {}, 4},
        {Act::Check, "chkHeel(1)", {}, {}, -1},
        {Act::Page, {}, {}, {}, 1},
        {Act::ViewTab, {}, {}, {}, -1},
        {Act::ViewTab, {}, {}, {}, 3},
    };
    for (const Step& s : steps) {
        const std::string printed = Describe(s);
        SCOPED_TRACE(printed);
        // The indent and both tails imitate a line of a printed log; StepOf must drop them before
        // it reads the step.
        const std::optional<Step> back = StepOf("  " + printed + "  (not there: skipped) [status \"x\"]");
        // Stops here on a line not read, since the checks below dereference the result.
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->act, s.act);
        EXPECT_EQ(back->target, s.target);
        EXPECT_EQ(back->a, s.a);
        EXPECT_EQ(back->b, s.b);
        EXPECT_EQ(back->index, s.index);
    }
}

// The unit system a roof's steps leave the window in: the last one switched to and kept.
TEST(RoundTripSteps, TheFinalUnitSystemIsTheLastKept)
{
    struct Case {
        bool metric;
        std::vector<Step> steps;
        bool final;
    };
    // Names Metric but switches back, so an imperial roof must stay imperial.
    const Step there{Act::Units, "Metric", {}, {}, -1};
    const Step toMetric{Act::UnitsKept, "Metric", {}, {}, -1}, toImperial{Act::UnitsKept, "Imperial", {}, {}, -1};
    for (const Case& c : {Case{false, {}, false}, Case{true, {}, true}, Case{false, {there}, false},
                          Case{false, {toMetric}, true}, Case{true, {toImperial}, false},
                          Case{false, {toMetric, there, toImperial}, false}}) {
        // FinalMetric reads only the starting unit system and the steps; the other values merely
        // fill the case.
        const RoofCase roof{"Hip", 3, c.metric, 0, 0, c.steps};
        EXPECT_EQ(roof.FinalMetric(), c.final);
    }
}

} // namespace
} // namespace e2e_test::round_trip
