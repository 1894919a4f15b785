// Test main for widget tests: the program's application (each event a person gives is one
// action) on the offscreen platform, then GoogleTest. A test that leaves a mouse button held
// fails the run (tests/support/held_button_check.h), and so do skipped tests where every test
// must run (tests/support/skipped_tests.h). A shard of a program parted by measured time runs
// its part (tests/support/timed_shards.h).
#include <cstdlib>
#include <gtest/gtest.h>

#include "platform/application.h"
#include "tests/support/held_button_check.h"
#include "tests/support/skipped_tests.h"
#include "tests/support/timed_shards.h"

int main(int argc, char* argv[])
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::testing::InitGoogleTest(&argc, argv);
    if (!sparvik_test::ChooseTimedShard())
        return 1;
    platform::Application app(argc, argv);
    tests::InstallHeldButtonCheck();
    const int result = RUN_ALL_TESTS();
    return sparvik_test::FailWhenSkipped(result != 0 ? result : (tests::AnyTestLeftAButtonHeld() ? 1 : 0));
}
