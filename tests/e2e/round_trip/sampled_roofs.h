#pragma once
// The roofs the class tests sample (the DXF files' texts and the printed pages'), and what
// they report: for a roof type and unit system, random roofs of the run's seed (roof_drawer.h)
// and one roof of each crowded kind the roof type has (Crowding), from a seed that changes with
// every run unless the environment gives one. The seed is printed when the roofs are drawn;
// each roof on which a check finds a fault is printed with its steps and the line that
// replays it alone. A roof one of whose entries the window refused for a figure no one could
// cut is not checked: the refusal is its answer, and the refused roofs are counted and printed.
//
// What the checks find on these roofs fails the test while kSampledFaultsFail is true (the one
// switch); set false, a test prints every fault with its replay and the counts (roofs, tabs,
// faults), and passes.
//
// The variables of a class test, by its prefix (SPARVIK_DXF_TEXTS, SPARVIK_PAGE_TEXTS):
//   <prefix>_SEED   the seed (a number): the same roofs again;
//   <prefix>_ROOFS  random roofs per roof type and unit system (default kSampledRoofs);
//   <prefix>_ONLY   one roof by its name as printed ("Hip:metric:3", "Hip:metric:long run").

#include <cstdint>
#include <map>
#include <utility>
#include <string>
#include <vector>

#include "tests/e2e/round_trip/roof_window.h"
#include "tests/e2e/round_trip/steps.h"

namespace e2e_test::round_trip {

// The switch: a fault found on a sampled roof fails its test.
constexpr bool kSampledFaultsFail = true;

// Random roofs per roof type and unit system in `make test`, besides the crowded ones.
constexpr int kSampledRoofs = 5;

struct SampledRoof {
    RoofCase roof;
    std::string name; // "Hip:metric:3", or the crowded kind's name for the number
};

// The message of the first entry of a typed roof's log (RoofWindow::TypeAfresh) that the window
// refused for a figure no one could cut ("The valley rezude (89 mm) is too shallow for the
// common's heel (182 mm): at least ...: the lumber size was not changed."), as the window said
// it; none where no entry was refused so. A refusal by a field's own rule (a slope past 50
// units) is none: the roof is the one before that entry, and is checked as any other.
std::string CutRefusal(const std::string& log);

// The last such refusal among the log's lines, where it names one of `figures` (a cut fault's
// reason before its bound: "The common's seat (5158 mm) is longer than its run to the ridge cut
// (3581 mm)"); none where the last names another figure, or no line holds one.
std::string RefusalOfAFigure(const std::vector<std::string>& lines, const std::vector<std::string>& figures);

// The line that runs the current test alone ("QT_QPA_PLATFORM=offscreen tests/e2e/...
// --gtest_filter='...'"), after the variables given ("A=1 B=2 ").
std::string ReplayOfThisTest(const std::string& variables = {});

// What a class test case found, roof by roof: the counts, and each faulty roof with its
// faults, steps and replay, printed when it ends; where kSampledFaultsFail holds, each faulty
// roof also fails the test case.
class FaultReport {
public:
    // `what` names what a roof's checks look at ("file", "page").
    explicit FaultReport(std::string what);
    ~FaultReport();
    FaultReport(const FaultReport&) = delete;
    FaultReport& operator=(const FaultReport&) = delete;

    // A roof checked, with what it showed on each of its `checked` files or pages.
    void Checked(const std::string& name, const std::string& steps, int checked, const std::vector<std::string>& faults,
                 const std::string& replay);
    // A roof not checked: an entry of it was refused for a figure no one could cut, and that
    // refusal is its answer.
    void Refused(const std::string& name, const std::string& message);
    // A count the report adds beside the faults ("dimension texts measured").
    void Count(const std::string& what, int n) { counts_[what] += n; }

private:
    struct Faulty {
        std::string name, steps, replay;
        std::vector<std::string> faults;
    };
    std::string what_;
    int roofs_ = 0, checked_ = 0, faults_ = 0;
    int seatsWithoutARunBefore_ = 0;
    std::vector<Faulty> faulty_;
    std::vector<std::pair<std::string, std::string>> refused_; // name, message
    std::map<std::string, int> counts_;
};

// The sampled roofs of one class test case (one roof type and unit system), by its prefix.
class SampledRun {
public:
    explicit SampledRun(std::string prefix);

    uint64_t Seed() const { return seed_; }
    // The roofs of the roof type and unit system (the one <prefix>_ONLY names, where given).
    std::vector<SampledRoof> Roofs(const TypeAndUnits& which) const;
    // The line that replays the roof of that name alone in the current test.
    std::string Replay(const std::string& name) const;

private:
    std::string prefix_;
    uint64_t seed_;
};

} // namespace e2e_test::round_trip
