// The three tilings of the memory windows, as tables of sizes in and places out: the frame's
// own resize, the calculator's Arrange and the memory windows' own tiling. They differ on
// purpose; the last case gives all three the same sizes.

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calculator/memories.h"
#include "calculator/memory_form.h"
#include "calculator/memory_frame.h"

namespace {

using calculator::MemoryTiling;
using calculator::TilePlace;
using calculator::TilingSizes;

struct Case {
    std::string name;
    TilingSizes in;
    int cols, rows;
    std::optional<std::pair<int, int>> frame;
    std::vector<TilePlace> places;
};

// Frame borders of 120 x 405 twips around the client area.
TilingSizes Sizes(double clientWidth, double clientHeight, int memoryWidth, double windowHeight,
                  int count, bool normal = true, double screenWidth = 30000,
                  double screenHeight = 20000)
{
    TilingSizes s;
    s.clientWidth = clientWidth;
    s.clientHeight = clientHeight;
    s.frameWidth = clientWidth + 120;
    s.frameHeight = clientHeight + 405;
    s.memoryWidth = memoryWidth;
    s.windowHeight = windowHeight;
    s.windowCount = count;
    s.frameNormal = normal;
    s.screenWidth = screenWidth;
    s.screenHeight = screenHeight;
    return s;
}

void Check(const Case& c, const MemoryTiling& t)
{
    SCOPED_TRACE(c.name);
    EXPECT_EQ(t.cols, c.cols);
    EXPECT_EQ(t.rows, c.rows);
    EXPECT_EQ(t.frameSize, c.frame);
    ASSERT_EQ(t.places.size(), c.places.size());
    for (size_t i = 0; i < c.places.size(); ++i) {
        ASSERT_TRUE(t.places[i].has_value()) << i;
        EXPECT_EQ(*t.places[i], c.places[i]) << "entry " << i + 1;
    }
}

TEST(FrameResizeTiling, GridFromClientAreaGrownOnceAndSnapped)
{
    const std::vector<Case> cases = {
        // 2.5 widths: 2 columns (half to even); frame 2 x 1935 + 120 by 585 + 405.
        {"two and a half widths", Sizes(4837.5, 585, 1935, 585, 2), 2, 1, {{3990, 990}},
         {{0, 0}, {1935, 0}}},
        // 3.5 widths: 4 columns.
        {"three and a half widths", Sizes(6772.5, 585, 1935, 585, 4), 4, 1, {{7860, 990}},
         {{0, 0}, {1935, 0}, {3870, 0}, {5805, 0}}},
        // Five windows in 1 x 1: one more row, once; only two are placed.
        {"five in one", Sizes(1935, 585, 1935, 585, 5), 1, 2, {{2055, 1575}}, {{0, 0}, {0, 585}}},
        // Three in 2 x 1: cols is the larger, so a third column.
        {"three in two", Sizes(3870, 585, 1935, 585, 3), 3, 1, {{5925, 990}},
         {{0, 0}, {1935, 0}, {3870, 0}}},
        // One window: at (0, 0).
        {"one window", Sizes(5000, 3000, 1935, 585, 1), 3, 5, {{5925, 3330}}, {{0, 0}}},
        // Maximised: the frame keeps its size; the windows are tiled all the same.
        {"maximised", Sizes(3870, 1170, 1935, 585, 3, false), 2, 2, std::nullopt,
         {{0, 0}, {0, 585}, {1935, 0}}},
        // Rows counted by 585 (1200 / 585 = 2.05), stepped by the first window's height.
        {"first window taller", Sizes(1935, 1200, 1935, 600, 2), 1, 2, {{2055, 1605}},
         {{0, 0}, {0, 600}}},
        // No common width yet: one column.
        {"no width", Sizes(1935, 585, 0, 585, 1), 1, 1, {{120, 990}}, {{0, 0}}},
    };
    for (const Case& c : cases)
        Check(c, calculator::FrameResizeTiling(c.in));
}

TEST(ArrangeTiling, GridGrowsInItsLargerDirectionWithinTheScreen)
{
    const std::vector<Case> cases = {
        // Five in 1 x 1 on a tall screen: rows 2, 3, 4, 5 ((rows + 2) x 630 < 20000).
        {"five on a tall screen", Sizes(1935, 585, 1935, 585, 5), 1, 5, {{2055, 3330}},
         {{0, 0}, {0, 585}, {0, 1170}, {0, 1755}, {0, 2340}}},
        // Screen 3000 high: rows 2 (1890), 3 (2520), then 5 x 630 = 3150 does not fit: a column.
        {"five on a short screen", Sizes(1935, 585, 1935, 585, 5, true, 30000, 3000), 2, 3,
         {{3990, 2160}}, {{0, 0}, {0, 585}, {0, 1170}, {1935, 0}, {1935, 585}}},
        // Three in 2 x 1: a column while (2 + 2) x 1935 = 7740 fits the screen width...
        {"three, wide screen", Sizes(3870, 585, 1935, 585, 3), 3, 1, {{5925, 990}},
         {{0, 0}, {1935, 0}, {3870, 0}}},
        // ... and a row when it does not.
        {"three, narrow screen", Sizes(3870, 585, 1935, 585, 3, true, 7000, 20000), 2, 2,
         {{3990, 1575}}, {{0, 0}, {0, 585}, {1935, 0}}},
        // Rows by the last window's height: 1500 / 630 = 2.38, so 2.
        {"rows by the last height", Sizes(1935, 1500, 1935, 630, 2), 1, 2, {{2055, 1665}},
         {{0, 0}, {0, 630}}},
        // Maximised: no new frame size.
        {"maximised", Sizes(9675, 5850, 1935, 585, 2, false), 5, 10, std::nullopt,
         {{0, 0}, {0, 585}}},
        // One window left: no line added, the frame snaps to what its client area holds.
        {"one window", Sizes(4000, 1200, 1935, 585, 1), 2, 2, {{3990, 1575}}, {{0, 0}}},
    };
    for (const Case& c : cases)
        Check(c, calculator::ArrangeTiling(c.in));
}

TEST(TileMemoriesTiling, RowsOf585AndTheScreenTestedWith585)
{
    const std::vector<Case> cases = {
        // Four in 1 x 1, screen 3000 high: 1755, 2340, 2925 < 3000: one column of four.
        {"four, tall enough", Sizes(1935, 585, 1935, 585, 4, true, 30000, 3000), 1, 4,
         {{2055, 2745}}, {{0, 0}, {0, 585}, {0, 1170}, {0, 1755}}},
        // Screen 2000 high: rows 2, then 2340 does not fit: 2 x 2.
        {"four, short screen", Sizes(1935, 585, 1935, 585, 4, true, 30000, 2000), 2, 2,
         {{3990, 1575}}, {{0, 0}, {0, 585}, {1935, 0}, {1935, 585}}},
        // Rows by 585 (1500 / 585 = 2.56, so 3); the frame's height by the last window's.
        {"rows by 585", Sizes(1935, 1500, 1935, 630, 3), 1, 3, {{2055, 2295}},
         {{0, 0}, {0, 630}, {0, 1260}}},
        // Maximised: no new frame size.
        {"maximised", Sizes(3870, 1170, 1935, 585, 3, false), 2, 2, std::nullopt,
         {{0, 0}, {0, 585}, {1935, 0}}},
    };
    for (const Case& c : cases)
        Check(c, calculator::TileMemoriesTiling(c.in));
}

TEST(Tilings, TheSameSizesGiveThreeDifferentGrids)
{
    // Five windows 630 high in a client area of 1935 x 1500 on a screen 2600 high.
    const TilingSizes s = Sizes(1935, 1500, 1935, 630, 5, true, 30000, 2600);
    // Frame: rows 1500 / 585 = 3 (2.56), 1 x 3 < 5 grows once: 1 x 4; four placed.
    const MemoryTiling frame = calculator::FrameResizeTiling(s);
    EXPECT_EQ(std::pair(frame.cols, frame.rows), std::pair(1, 4));
    EXPECT_EQ(frame.places.size(), 4u);
    // Arrange: rows 1500 / 630 = 2; (2 + 2) x 630 = 2520 < 2600: 3 rows; 5 x 630 does not
    // fit: a column: 2 x 3.
    const MemoryTiling arrange = calculator::ArrangeTiling(s);
    EXPECT_EQ(std::pair(arrange.cols, arrange.rows), std::pair(2, 3));
    EXPECT_EQ(arrange.places.size(), 5u);
    // Tile: rows 1500 / 585 = 3 at once; (3 + 2) x 585 = 2925 does not fit: a column: 2 x 3,
    // reached from three rows of 585 where Arrange started from two of 630.
    const MemoryTiling tile = calculator::TileMemoriesTiling(s);
    EXPECT_EQ(std::pair(tile.cols, tile.rows), std::pair(2, 3));
    ASSERT_EQ(tile.places.size(), 5u);
    EXPECT_EQ(*tile.places[3], (TilePlace{1935, 0}));
}

TEST(Whole16, RoundsHalvesToEvenAndRefusesWhatDoesNotFit)
{
    EXPECT_EQ(calculator::Whole16(2.5), 2);
    EXPECT_EQ(calculator::Whole16(3.5), 4);
    EXPECT_EQ(calculator::Whole16(-32768), -32768);
    EXPECT_EQ(calculator::Whole16(32767.4), 32767);
    EXPECT_EQ(calculator::Whole16(32767.5), std::nullopt);
    EXPECT_EQ(calculator::Whole16(std::numeric_limits<double>::quiet_NaN()), std::nullopt);
}

} // namespace
