// Zoom geometry and Show Keys as tables, worked out by hand from the 0.75 factor and the
// even-left rule.

#include <gtest/gtest.h>

#include "calculator/zoom.h"

namespace {

using calculator::ControlPlace;
using calculator::ShowKeysStep;

TEST(Zoom, PlacesAtSeventyFivePercent)
{
    struct Case {
        ControlPlace large;
        ControlPlace small;
    };
    const Case cases[] = {
        // 120 -> 90, even: 100.
        {{120, 210, 375, 375}, {100, 157.5, 281.25, 281.25}},
        // 180 -> 135, odd: stays.
        {{180, 0, 3315, 225}, {135, 0, 2486.25, 168.75}},
        // The readout: 138.75 rounds to 139, odd: stays (the command then sets 139).
        {{185, 255, 3180, 345}, {138.75, 191.25, 2385, 258.75}},
        // Keypad columns: 97.5 -> 98, 502.5 -> 502, 1387.5 -> 1388: all even, all shifted.
        {{130, 720, 480, 480}, {107.5, 540, 360, 360}},
        {{670, 1260, 480, 480}, {512.5, 945, 360, 360}},
        {{1850, 1800, 480, 480}, {1397.5, 1350, 360, 360}},
        {{2930, 1800, 480, 1020}, {2207.5, 1350, 360, 765}},
        // 0 is even; 4 -> 3 odd.
        {{0, 0, 0, 0}, {10, 0, 0, 0}},
        {{4, 4, 4, 4}, {3, 3, 3, 3}},
        // 6 -> 4.5 rounds to 4 (even): 14.5.
        {{6, 8, 8, 8}, {14.5, 6, 6, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.large.left);
        EXPECT_EQ(calculator::ZoomSmallPlace(c.large), c.small);
    }
}

TEST(Zoom, WindowSizesAndReadouts)
{
    EXPECT_EQ(calculator::kZoom100.width, 3615);
    EXPECT_EQ(calculator::kZoom100.heightWithKeys, 3590);
    EXPECT_EQ(calculator::kZoom100.heightWithoutKeys, 1350);
    EXPECT_EQ(calculator::kZoom75.width, 2745);
    EXPECT_EQ(calculator::kZoom75.heightWithKeys, 2844);
    EXPECT_EQ(calculator::kZoom75.heightWithoutKeys, 1200);
    EXPECT_EQ(calculator::kReadout75.left, 139);
    EXPECT_EQ(calculator::kReadout75.width, 2385);
    EXPECT_TRUE(calculator::kReadout75.bold);
    EXPECT_FALSE(calculator::kReadout100.bold);
}

TEST(Zoom, ShowKeysByHeightAtFullSizeAndByCheckMarkAtThreeQuarters)
{
    struct Case {
        double width, height;
        bool checked;
        ShowKeysStep step;
    };
    const Case cases[] = {
        {3615, 1350, false, {3590, true}},  // hidden at 100 %: shown
        {3615, 1350, true, {3590, true}},   // the height decides, not the mark
        {3615, 3590, true, {1350, false}},
        {3615, 2000, false, {1350, false}}, // any other height counts as shown
        {3001, 1350, false, {3590, true}},
        {3000, 3590, true, {1200, false}},  // exactly 3000 is not wider: 75 % branch
        {2745, 1200, false, {2844, true}},
        {2745, 2844, true, {1200, false}},
        {2745, 1350, true, {1200, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " " << c.checked);
        EXPECT_EQ(calculator::ShowKeysFor(c.width, c.height, c.checked), c.step);
    }
}

} // namespace
