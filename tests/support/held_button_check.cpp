/*
 * A listener on the test runner checks Qt's stored button state as each test ends, and one flag
 * carries the result to the end of the run.
 */
#include "tests/support/held_button_check.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <QTest>

namespace tests {

namespace {

bool leftHeld = false;

class HeldButtonCheck : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo& test) override
    {
        if (QTestPrivate::qtestMouseButtons == Qt::NoButton)
            return;
        std::fprintf(stderr, "%s.%s ends with a mouse button held down: release it\n", test.test_suite_name(),
                     test.name());
        // Otherwise the next test would be reported too.
        QTestPrivate::qtestMouseButtons = Qt::NoButton;
        leftHeld = true;
    }
};

} // namespace

// Tests that end before this call go unchecked.
void InstallHeldButtonCheck()
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new HeldButtonCheck); // the list owns it
}

bool AnyTestLeftAButtonHeld()
{
    return leftHeld;
}

} // namespace tests
