#pragma once
// A program's tests parted into shards by the time each was measured to take, not by their
// count as GoogleTest parts them: longest first, each test goes to the shard with the least
// time so far, so that shards holding one long test and many short ones end together. Every
// shard's process works the same parting out of the same list and runs its own part, so each
// test runs in one shard only; a test the list does not name counts the list's default.
//
// Set by SPARVIK_SHARD_TIMES (the list: a line "<seconds> <Suite.Test>" a test, "<seconds> *"
// the default, "#" a comment), SPARVIK_SHARDS and SPARVIK_SHARD_INDEX; a run given a filter
// of its own runs what it filters. SPARVIK_PRINT_TEST_TIMES set, each test's CPU seconds are
// printed as such a line (after "[ CPU      ] "), to measure the list again.

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace sparvik_test {

namespace timed_shards {

// The CPU seconds so far of the process and of the programs it ran (readers, converters, its
// own children), its own and the system's for it.
inline double CpuSeconds()
{
    double seconds = 0;
    for (const int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        rusage used{};
        getrusage(who, &used);
        seconds += static_cast<double>(used.ru_utime.tv_sec + used.ru_stime.tv_sec) +
                   static_cast<double>(used.ru_utime.tv_usec + used.ru_stime.tv_usec) / 1e6;
    }
    return seconds;
}

class CpuTimes final : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { start_ = CpuSeconds(); }
    void OnTestEnd(const ::testing::TestInfo& test) override
    {
        std::printf("[ CPU      ] %.1f %s.%s\n", CpuSeconds() - start_, test.test_suite_name(), test.name());
    }
    double start_ = 0;
};

} // namespace timed_shards

// Chooses this process's shard of the tests (and sets the CPU times printed); false, said on the
// error output, where the variables are set but the list cannot be read or the shard is not
// one of them.
inline bool ChooseTimedShard()
{
    const char* list = std::getenv("SPARVIK_SHARD_TIMES");
    const char* shardsText = std::getenv("SPARVIK_SHARDS");
    const char* indexText = std::getenv("SPARVIK_SHARD_INDEX");
    if (std::getenv("SPARVIK_PRINT_TEST_TIMES"))
        ::testing::UnitTest::GetInstance()->listeners().Append(new timed_shards::CpuTimes);
    if (!list || !shardsText || !indexText || GTEST_FLAG_GET(filter) != "*")
        return true;
    const int shards = std::atoi(shardsText);
    const int index = std::atoi(indexText);
    if (shards < 1 || index < 0 || index >= shards) {
        std::fprintf(stderr, "shard %s of %s: no such shard\n", indexText, shardsText);
        return false;
    }
    std::ifstream in(list);
    if (!in) {
        std::fprintf(stderr, "the shard times \"%s\" cannot be read\n", list);
        return false;
    }
    std::map<std::string, double> measured;
    double fallback = 1;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        double seconds = 0;
        std::string name;
        if (line.empty() || line[0] == '#' || !(words >> seconds >> name))
            continue;
        if (name == "*")
            fallback = seconds;
        else
            measured[name] = seconds;
    }

    std::vector<std::pair<double, std::string>> tests;
    const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
    for (int i = 0; i < unit.total_test_suite_count(); ++i) {
        const ::testing::TestSuite& suite = *unit.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j) {
            const std::string name = std::string(suite.name()) + "." + suite.GetTestInfo(j)->name();
            const auto it = measured.find(name);
            tests.emplace_back(it == measured.end() ? fallback : it->second, name);
        }
    }
    // Longest first, then by name: every process parts them alike.
    std::sort(tests.begin(), tests.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    std::vector<double> load(static_cast<std::size_t>(shards), 0);
    std::string filter;
    double own = 0;
    for (const auto& [seconds, name] : tests) {
        const auto least = static_cast<int>(std::min_element(load.begin(), load.end()) - load.begin());
        load[static_cast<std::size_t>(least)] += seconds;
        if (least == index) {
            filter += (filter.empty() ? "" : ":") + name;
            own += seconds;
        }
    }
    std::printf("[ SHARD    ] %d of %d by measured time, about %.0f s\n", index, shards, own);
    GTEST_FLAG_SET(filter, filter.empty() ? std::string("-*") : filter);
    return true;
}

} // namespace sparvik_test
