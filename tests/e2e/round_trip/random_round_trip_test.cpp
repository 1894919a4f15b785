// A roof saved is the roof opened again, and the roof a new window is given, for random roofs:
// for each roof type in both unit systems, values within the fields' rules typed into the real
// window as a person types them (both input pages of the dual slope; lock and kneewall boxes
// ticked, menus chosen, the slope entry, the fascia cut (menu or toolbar) and the unit system
// switched on the way, or switched and kept; spin buttons, percentages, spacings picked from
// their list, bay angles near their bounds, a heel locked at 0; fields typed while any view or
// member tab is shown; the roof type chosen from its list or the toolbar, also while another
// roof type shows one of its tabs; the dual slope left for roofs that work their own figures
// out into its rear rezude and chosen again), then File > Save As, a new window and File >
// Open. Every text of every field the panel shows, every input of the rezudes the roof reads,
// every view tab's drawing (its recording, point table and dimension texts, the tab left shown
// by its texts), every tab's DXF file and the words of one tab's printed page (each roof
// another tab) are what they were before the save; the project saved again is the same file; opened once
// more in that window after a unit switch and back, the roof is again the one saved; and a new
// window given the panel's values (the roof type chosen on the Design tab, the settings and
// menus, then every field the panel shows, as it shows it) shows the same panel, and draws
// every tab, exports every DXF file and prints the page alike: a field or figure that differs
// there depends on the way that led to it. A reference whose panel comes out otherwise is a
// difference, its figures not compared; the run counts those and fails unless there are none.
// A value the window refuses is no fault: what is compared is what each window keeps.
//
// The roofs come from a seed, fixed so that a run never fails by luck:
//   SPARVIK_ROUND_TRIP_SEED   another seed (a number) for runs by hand;
//   SPARVIK_ROUND_TRIP_ROOFS  roofs per roof type and unit system (default kRoofsPerType);
//   SPARVIK_ROUND_TRIP_ONLY   one roof to replay, "Dutch Hip:metric:3", whatever the number
//                             of roofs (a name of no roof fails);
//   SPARVIK_ROUND_TRIP_STEPS  steps to replay as a failure prints them, one a line, after a
//                             first line "metric" or "imperial" (run by the test of the roof
//                             type chosen last);
//   SPARVIK_ROUND_TRIP_NO_KNOWN when set, no difference is taken for a known fault's (to see
//                             whether a fault still shows);
//   SPARVIK_ROUND_TRIP_SHRINK a failing roof is cut down to the fewest steps that still give
//                             its first difference, or the first whose name holds this text;
//                             "0" prints the roof as drawn only;
//   SPARVIK_ROUND_TRIP_SHRINK_SECONDS  the bound of that cutting down (default 60 seconds).
// A failure prints the seed, the roof and every step as typed, with what the window said, then
// the steps cut down with the command that replays them. `make test` runs the program in
// shards (tests/e2e/CMakeLists.txt).
//
// The steps and their draws are in steps.h, the roofs drawn in roof_drawer.h, the window driven
// and read in roof_window.h, the comparisons in comparison.h, the known faults in excuses.h and
// one roof's round trip in round_trip.h.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest-spi.h>

#include "input/roof_types.h"
#include "tests/e2e/round_trip/roof_drawer.h"
#include "tests/e2e/round_trip/round_trip.h"
#include "tests/support/pdf_words.h"
#include "tests/support/scoped_env.h"

namespace e2e_test::round_trip {
namespace {

// Roofs of each roof type in each unit system: 10 x 11 x 2 = 220 roofs, each typed, saved,
// opened twice and typed again into a new window, every tab drawn and exported four times.
// More roofs, or other seeds, by hand.
constexpr int kRoofsPerType = 10;
constexpr uint64_t kDefaultSeed = 20240611;

uint64_t SeedOfTheRun()
{
    if (const char* text = std::getenv("SPARVIK_ROUND_TRIP_SEED"))
        return std::strtoull(text, nullptr, 10);
    return kDefaultSeed;
}

int RoofsOfTheRun()
{
    if (const char* text = std::getenv("SPARVIK_ROUND_TRIP_ROOFS"))
        return std::max(0, std::atoi(text));
    return kRoofsPerType;
}

// Steps given by hand: "metric" or "imperial" on the first line, then the steps as a failure
// prints them. The roof of the roof type and unit system given where the steps choose that
// roof type last and are typed in that unit system; none otherwise.
std::optional<RoofCase> RoofGiven(const std::string& script, const TypeAndUnits& which, uint64_t seed)
{
    const std::string roof = input::kRoofTypes[static_cast<std::size_t>(which.roofIndex)].text;
    std::istringstream in(script);
    std::string line;
    std::getline(in, line);
    RoofCase c{roof, which.roofIndex, line.find("metric") != std::string::npos, 0, seed, {}};
    for (; std::getline(in, line);) {
        const std::optional<Step> step = StepOf(line);
        if (step)
            c.steps.push_back(*step);
        else if (line.find_first_not_of(' ') != std::string::npos)
            ADD_FAILURE() << "not a step: " << line;
    }
    const auto last = std::find_if(c.steps.rbegin(), c.steps.rend(), [](const Step& s) { return s.act == Act::Roof; });
    if (c.metric != which.metric || last == c.steps.rend() || last->target != roof)
        return std::nullopt;
    return c;
}

// The numbers of the roofs the run types for one roof type and unit system: those of the run,
// or the one `only` names (its name's roof type and unit system, then its number), whatever
// the number of roofs, so that the replay a failure prints runs that roof. A name that names no
// roof is a failure, not a run of none.
std::vector<int> RoofNumbers(const char* only, const std::string& roof, bool metric)
{
    std::vector<int> out;
    if (!only) {
        for (int n = 0; n < RoofsOfTheRun(); ++n)
            out.push_back(n);
        return out;
    }
    const std::string name = only;
    const std::size_t colon = name.rfind(':');
    const std::size_t units = colon == std::string::npos || colon == 0 ? std::string::npos : name.rfind(':', colon - 1);
    const std::string number = colon == std::string::npos ? std::string() : name.substr(colon + 1);
    const bool named = units != std::string::npos && !number.empty() && number.size() <= 6 &&
                       std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
                       (name.compare(units, colon - units, ":metric") == 0 ||
                        name.compare(units, colon - units, ":imperial") == 0) &&
                       std::any_of(input::kRoofTypes.begin(), input::kRoofTypes.end(),
                                   [&](const input::RoofTypeEntry& e) { return name.compare(0, units, e.text) == 0; });
    if (!named) {
        ADD_FAILURE() << "SPARVIK_ROUND_TRIP_ONLY names no roof: \"" << name
                      << "\" (a roof type, \"metric\" or \"imperial\" and a number, as \"Dutch Hip:metric:3\")";
        return out;
    }
    if (name.substr(0, colon) == roof + (metric ? ":metric" : ":imperial"))
        out.push_back(std::stoi(number));
    return out;
}

class RandomRoundTrip : public RoofRoundTrip, public testing::WithParamInterface<TypeAndUnits> {};

TEST_P(RandomRoundTrip, TheRoofOpenedIsTheRoofSaved)
{
    if (!sparvik_test::HasPdfToText())
        GTEST_SKIP() << "pdftotext is not installed: the printed pages cannot be read";
    const TypeAndUnits& which = GetParam();
    const uint64_t seed = SeedOfTheRun();
    const std::string roof = input::kRoofTypes[static_cast<std::size_t>(which.roofIndex)].text;
    const char* only = std::getenv("SPARVIK_ROUND_TRIP_ONLY");
    std::map<std::string, int> known;
    if (const char* script = std::getenv("SPARVIK_ROUND_TRIP_STEPS")) {
        if (const std::optional<RoofCase> given = RoofGiven(script, which, seed)) {
            SCOPED_TRACE("the steps given");
            Check(*given, known);
            ExpectEveryReferenceCompared();
        }
        return;
    }
    for (const int n : RoofNumbers(only, roof, which.metric)) {
        RoofCase c{roof, which.roofIndex, which.metric, n, seed, {}};
        Draw d(RoofSeed(seed, which.roofIndex, which.metric, n));
        c.steps = DrawRoof(d, roof, which.metric);
        SCOPED_TRACE(c.Name());
        Check(c, known);
    }
    for (const auto& [fault, count] : known)
        std::cout << "[ KNOWN FAULT ] " << count << " x " << fault << "\n";
    ExpectEveryReferenceCompared();
}

// The replay a failure prints names its roof only: it runs that roof whatever the number of
// roofs per type, past the default ten too, and no other; a name of no roof fails.
TEST(RoundTripReplay, TheRoofNamedIsRunWhateverTheNumberOfRoofs)
{
    const sparvik_test::ScopedEnv roofs("SPARVIK_ROUND_TRIP_ROOFS", std::nullopt);
    const struct {
        const char *only, *roof;
        bool metric;
        std::vector<int> run;
    } cases[] = {
        {"Octagon:imperial:10", "Octagon", false, {10}},
        {"Octagon:imperial:10", "Octagon", true, {}},
        {"Octagon:imperial:10", "Hip", false, {}},
        {"Bay Roof:metric:39", "Bay Roof", true, {39}},
        {"Dutch Hip:metric:3", "Dutch Hip", true, {3}},
        {"Dutch Hip:metric:3", "Hip", true, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoofNumbers(c.only, c.roof, c.metric), c.run) << c.only << " in " << c.roof;
    for (const char* only : {"Octagon:imperial", "Octagon:10", "Octagn:imperial:1", "Octagon:imperial:x", ":metric:1"}) {
        SCOPED_TRACE(only);
        EXPECT_NONFATAL_FAILURE(RoofNumbers(only, "Octagon", false), "names no roof");
    }
    EXPECT_EQ(RoofNumbers(nullptr, "Octagon", false), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

INSTANTIATE_TEST_SUITE_P(EveryRoofType, RandomRoundTrip, testing::ValuesIn(EveryTypeAndUnits()),
                         TypeAndUnitsName);

} // namespace
} // namespace e2e_test::round_trip
