// Test main for widget tests: the program's application (each event a person gives is one
// action) on the offscreen platform, then GoogleTest.
#include <cstdlib>
#include <gtest/gtest.h>

#include "platform/application.h"

int main(int argc, char* argv[])
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::testing::InitGoogleTest(&argc, argv);
    platform::Application app(argc, argv);
    return RUN_ALL_TESTS();
}
