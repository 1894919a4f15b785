// Test main for the programs without widgets: GoogleTest's own, and a run whose tests
// skipped fails where every test must run (tests/support/skipped_tests.h).
#include <gtest/gtest.h>

#include "tests/support/skipped_tests.h"

int main(int argc, char* argv[])
{
    ::testing::InitGoogleTest(&argc, argv);
    return sparvik_test::FailWhenSkipped(RUN_ALL_TESTS());
}
