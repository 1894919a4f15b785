#pragma once
// The known faults the random runs excuse: a difference such a fault gives is taken off a
// roof's failures, counted and reported. Each excuse names one fault narrowly; remove it when
// its fault is mended, and the runs check that part again.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/kinds.h"
#include "tests/e2e/round_trip/comparison.h"
#include "tests/e2e/round_trip/steps.h"

namespace e2e_test::round_trip {

// What an excuse may look at: the roof typed, the keys of the project saved and every
// difference its round trip found (what the window showed where it differs).
struct Case {
    const RoofCase& roof;
    const std::map<std::string, std::string>& saved;
    const std::vector<Difference>& found;
    bool Typed(const std::string& target) const;
};

struct Known {
    const char* fault;
    // The differences the fault gives.
    std::function<bool(const Case&, const Difference&)> explains;
};

const std::vector<Known>& KnownFaults();

// The known fault whose name starts with `name` (a logic error where there is none).
const Known& KnownFault(const std::string& name);

// The differences `found` for the roof (saved as `saved`, the project's bytes) that no known
// fault explains; the others counted by fault in `known`. SPARVIK_ROUND_TRIP_NO_KNOWN set:
// none is explained.
std::vector<Difference> Unexplained(const RoofCase& roof, const std::vector<Difference>& found,
                                    const std::string& saved, std::map<std::string, int>& known);

} // namespace e2e_test::round_trip
