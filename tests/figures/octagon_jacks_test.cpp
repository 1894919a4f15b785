// The octagon's bottom-face jacks: the count n = CInt((k - 2) / 2), k = CLng(W) \ CLng(s),
// the positions of the first pair and the further jacks, their plan lengths and labels.
#include <gtest/gtest.h>

#include <cmath>

#include "common/error.h"
#include "figures/octagon_jacks.h"

namespace {

TEST(OctagonJacks, CountFromWholeSpacings)
{
    // k = 0 to 7 (width 16k + 8 over 16): halves round to even.
    const int expected[] = {-1, 0, 0, 0, 1, 2, 2, 2};
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(figures::CountOctagonJacks(16.0f * k + 8, 16).n, expected[k]) << "k = " << k;
    struct Case {
        float width;
        int n;
    };
    for (const Case c : {Case{100, 2}, Case{100.4f, 2}, Case{120, 2}, Case{150, 4}, Case{40, 0}, Case{40.5f, 0},
                         Case{20, 0}, Case{10, -1}}) {
        const figures::OctagonJackCount count = figures::CountOctagonJacks(c.width, 16);
        EXPECT_EQ(count.n, c.n) << c.width;
        EXPECT_EQ(count.error, 0);
    }
    // A spacing that rounds to 0 fails the division; n stays 0.
    for (float s : {0.0f, 0.4f, 0.5f}) {
        const figures::OctagonJackCount count = figures::CountOctagonJacks(100, s);
        EXPECT_EQ(count.n, 0);
        EXPECT_EQ(count.error, common::ErrDivByZero);
    }
    EXPECT_EQ(figures::CountOctagonJacks(1e6f, 1).error, common::ErrOverflow);
}

// A bottom side from x 200 to 1200 at y -500 in drawing units (W = 100 at sf 10), spacing
// 16, 1.5 lumber, longest jack run 60 and length 80, common difference 10: n = 2.
TEST(OctagonJacks, PositionsLengthsAndLabels)
{
    const figures::OctagonJackInput in{16, 1.5f, 60, 80, 10};
    const figures::OctagonJackLayout lay = figures::LayoutOctagonJacks(in, {200, 1200, -500, 10});
    ASSERT_EQ(lay.count.n, 2);
    // The first pair (16 - 1.5) / 2 = 7.25 either side of the middle (700).
    EXPECT_FLOAT_EQ(lay.left.footX, 627.5f);
    EXPECT_FLOAT_EQ(lay.right.footX, 772.5f);
    EXPECT_FLOAT_EQ(lay.left.footY, -500);
    EXPECT_FLOAT_EQ(lay.left.dy, 600);
    const double d = 1 / std::tan(22.5 * 3.14159265358979 / 180); // 2.4142136
    EXPECT_NEAR(figures::OctagonJackShortening(), 2.4142135623730976, 1e-12);
    ASSERT_EQ(lay.leftJacks.size(), 2u);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_FLOAT_EQ(lay.leftJacks[i - 1].footX, 627.5f - 160.0f * i);
        EXPECT_FLOAT_EQ(lay.rightJacks[i - 1].footX, 772.5f + 160.0f * i);
        EXPECT_NEAR(lay.leftJacks[i - 1].dy, (60 - i * 16 * d) * 10, 1e-3);
        EXPECT_EQ(lay.leftJacks[i - 1].dy, lay.rightJacks[i - 1].dy);
    }
    // Labels i = 0 to n under each jack of both sides: 80, 70, 60.
    ASSERT_EQ(lay.leftLabels.size(), 3u);
    ASSERT_EQ(lay.rightLabels.size(), 3u);
    for (int i = 0; i <= 2; ++i) {
        EXPECT_FLOAT_EQ(lay.leftLabels[i].value, 80.0f - 10.0f * i);
        EXPECT_FLOAT_EQ(lay.rightLabels[i].value, lay.leftLabels[i].value);
        EXPECT_FLOAT_EQ(lay.leftLabels[i].mark, 627.5f - 160.0f * i);
        EXPECT_FLOAT_EQ(lay.rightLabels[i].mark, 772.5f + 160.0f * i);
    }

    // A bottom side shorter than one spacing: the first pair only and no label.
    const figures::OctagonJackLayout narrow = figures::LayoutOctagonJacks(in, {600, 700, -500, 10});
    EXPECT_EQ(narrow.count.n, -1);
    EXPECT_TRUE(narrow.leftJacks.empty());
    EXPECT_TRUE(narrow.leftLabels.empty() && narrow.rightLabels.empty());
    // No spacing: the pair and one pair of labels.
    const figures::OctagonJackLayout none = figures::LayoutOctagonJacks({0, 1.5f, 60, 80, 10}, {200, 1200, -500, 10});
    EXPECT_EQ(none.count.error, common::ErrDivByZero);
    EXPECT_EQ(none.leftLabels.size(), 1u);
}

} // namespace
