#include <gtest/gtest.h>

#include <cstdint>

#include "common/kinds.h"

namespace {

// Each family by the members a carpenter cuts alike: common 0 and shed 3 with the common's
// plumb cut; hip 1, valley 2 and the unequal span's long (14) and short (15) valleys with the
// hip or valley's; the bay's hip 11 and ledger 12 with a hip's square-cut tail; the gambrel's
// bottom 19 and top 20. Numbers no kind has (4 to 8, 21, -1) belong to none.
TEST(Kinds, FamiliesHoldTheirMembersOnly)
{
    const struct {
        int32_t kind;
        bool commonOrShed, hipOrValley, valley, bayHipOrLedger, gambrel;
    } cases[] = {
        {0, true, false, false, false, false},   {1, false, true, false, false, false},
        {2, false, true, true, false, false},    {3, true, false, false, false, false},
        {4, false, false, false, false, false},  {8, false, false, false, false, false},
        {9, false, false, false, false, false},  {10, false, false, false, false, false},
        {11, false, false, false, true, false},  {12, false, false, false, true, false},
        {13, false, false, false, false, false}, {14, false, true, true, false, false},
        {15, false, true, true, false, false},   {16, false, false, false, false, false},
        {17, false, false, false, false, false}, {18, false, false, false, false, false},
        {19, false, false, false, false, true},  {20, false, false, false, false, true},
        {21, false, false, false, false, false}, {-1, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(common::IsCommonOrShed(c.kind), c.commonOrShed) << c.kind;
        EXPECT_EQ(common::IsHipOrValley(c.kind), c.hipOrValley) << c.kind;
        EXPECT_EQ(common::IsValley(c.kind), c.valley) << c.kind;
        EXPECT_EQ(common::IsBayHipOrLedger(c.kind), c.bayHipOrLedger) << c.kind;
        EXPECT_EQ(common::IsGambrelMember(c.kind), c.gambrel) << c.kind;
    }
}

} // namespace
