#pragma once
// `make test` runs every test: a test that skips (a tool or a locale missing) checks nothing,
// and the run would pass with it unseen. Where SPARVIK_NO_SKIPS is set (the Makefile sets it
// for make test), a program any of whose tests skipped fails, naming them; a developer's run
// by hand still skips.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace sparvik_test {

inline constexpr const char* kNoSkipsVariable = "SPARVIK_NO_SKIPS";

// The program's exit status: RUN_ALL_TESTS()'s `result`, or 1 when tests skipped where none
// may.
inline int FailWhenSkipped(int result)
{
    const char* noSkips = std::getenv(kNoSkipsVariable);
    if (result != 0 || !noSkips || !*noSkips)
        return result;
    const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
    if (unit.skipped_test_count() == 0)
        return result;
    std::fprintf(stderr, "%d test(s) skipped where %s asks every test to run:\n", unit.skipped_test_count(),
                 kNoSkipsVariable);
    for (int i = 0; i < unit.total_test_suite_count(); ++i) {
        const ::testing::TestSuite& suite = *unit.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j) {
            const ::testing::TestInfo& test = *suite.GetTestInfo(j);
            if (test.should_run() && test.result()->Skipped())
                std::fprintf(stderr, "  %s.%s\n", suite.name(), test.name());
        }
    }
    return 1;
}

} // namespace sparvik_test
