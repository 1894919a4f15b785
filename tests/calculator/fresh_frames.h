#pragma once
// Every test of a calculator test program starts as the program starts: with no window of
// any kind framed before. The frames seen are kept for the whole process (the first guess
// for a new window of a kind), so a window framed in one test would otherwise lend its frame
// to the first window of the next, placing and sizing it by a frame the program never has at
// its start.

#include <gtest/gtest.h>

#include "calculator/window_place.h"

namespace quillo_test {

class FreshFrames final : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { calculator::ForgetFramesSeen(); }
};

// Registered once per program, by whichever of its sources includes this first.
inline const bool kFreshFramesForEveryTest = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshFrames);
    return true;
}();

} // namespace quillo_test
