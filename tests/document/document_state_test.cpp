// The options held by menu marks: a group of items that exclude one another holds one
// choice, or none once code unchecks the chosen item; a pair holds one of its two.
#include <gtest/gtest.h>

#include <vector>

#include "document/document_state.h"

namespace {

using document::DocumentState;
using document::Mark;

// Keeps the order of the group passed in, so comparing the result with a one-element vector checks
// two things at once: that mark is on, and no other of its group is.
std::vector<Mark> CheckedOf(const DocumentState& s, std::initializer_list<Mark> group)
{
    std::vector<Mark> out;
    for (Mark m : group)
        if (s.Checked(m))
            out.push_back(m);
    return out;
}

TEST(MenuMarks, GroupsOfThreeHoldOneChoiceOrNone)
{
    const std::initializer_list<Mark> groups[] = {
        {Mark::mnuSettingsPlumbCut, Mark::mnuSettingsSquareCut, Mark::mnuSettingsLevelCut},
        {Mark::mnuHipLayoutCenter, Mark::mnuHipLayoutCorners, Mark::mnuHipLayoutCornersFlush},
        {Mark::mnuGambrelPurlins, Mark::mnuGambrelWallSupport, Mark::mnuGambrelWallSupportRaised},
        {Mark::mnuGambrelPlumb, Mark::mnuGambrelSquare, Mark::mnuGambrelLevel},
    };
    for (const auto& group : groups) {
        // A new state for each group, so the first assertion sees the marks as created and not
        // what an earlier group left behind.
        DocumentState s;
        const Mark first = *group.begin();
        const Mark last = *(group.end() - 1);
        // The item listed first must be the one a new state has checked, so the order within each
        // group above matters.
        EXPECT_EQ(CheckedOf(s, group), std::vector<Mark>{first}); // the creation mark
        s.SetChecked(last, true);
        EXPECT_EQ(CheckedOf(s, group), std::vector<Mark>{last});
        s.SetChecked(first, false); // not the chosen one: nothing changes
        EXPECT_EQ(CheckedOf(s, group), std::vector<Mark>{last});
        // Unchecking the chosen item picks no replacement: the group is left with none.
        s.SetChecked(last, false);
        EXPECT_TRUE(CheckedOf(s, group).empty());
    }
}

TEST(MenuMarks, PairsHoldOneOfTheirTwo)
{
    const std::pair<Mark, Mark> pairs[] = {
        {Mark::mnuSettingsRiseOverRun, Mark::mnuSettingsDegrees},
        {Mark::mnuImperial, Mark::mnuMetric},
        {Mark::mnuDutchLedger0, Mark::mnuDutchLedger1},
        {Mark::mnuGambrelRegular, Mark::mnuGambrelCustom},
    };
    for (const auto& [first, second] : pairs) {
        DocumentState s;
        EXPECT_TRUE(s.Checked(first));
        EXPECT_FALSE(s.Checked(second));
        s.SetChecked(second, true);
        EXPECT_FALSE(s.Checked(first));
        // Unlike in a group of three, unchecking one of a pair checks the other, so the pair is
        // never without a choice.
        s.SetChecked(second, false);
        EXPECT_TRUE(s.Checked(first));
        s.SetChecked(first, false);
        EXPECT_TRUE(s.Checked(second));
    }
}

TEST(MenuMarks, TogglesStandAlone)
{
    DocumentState s;
    // These four start unchecked, while the toolbar and status bar marks below start checked.
    for (Mark m : {Mark::mnuSettingsHeelLocked, Mark::mnuSettingsSeatLocked, Mark::mnuHipLayoutJackMeasurement,
                   Mark::mnuHipLayoutOverhangsEqual}) {
        EXPECT_FALSE(s.Checked(m));
        s.SetChecked(m, true);
        EXPECT_TRUE(s.Checked(m));
    }
    EXPECT_TRUE(s.Checked(Mark::mnuViewToolbar));
    s.SetChecked(Mark::mnuViewToolbar, false);
    EXPECT_FALSE(s.Checked(Mark::mnuViewToolbar));
    // Still checked after the toolbar mark was cleared, so the two do not share a choice.
    EXPECT_TRUE(s.Checked(Mark::mnuViewStatusBar));
    // Reads the stored fields directly; they are true because the loop above checked their marks
    // and nothing has cleared them since.
    EXPECT_TRUE(s.marks.overhangsEqual && s.marks.jackMeasurement);
}

} // namespace
