// Test main for the programs without widgets: GoogleTest's own, and a run whose tests
// skipped fails where every test must run (tests/support/skipped_tests.h); a shard of a program
// parted by measured time runs its part (tests/support/timed_shards.h).
#include <gtest/gtest.h>

#include "tests/support/skipped_tests.h"
#include "tests/support/timed_shards.h"

int main(int argc, char* argv[])
{
    ::testing::InitGoogleTest(&argc, argv);
    if (!sparvik_test::ChooseTimedShard())
        return 1;
    return sparvik_test::FailWhenSkipped(RUN_ALL_TESTS());
}
