#pragma once
// The random roofs: for a roof type and unit system, the entries a person may make, drawn in a
// random order and each turned into the steps that type it, with values within the fields'
// rules that make a roof and at times one at a rule's edge.

#include <string>
#include <vector>

#include "tests/e2e/round_trip/steps.h"

namespace e2e_test::round_trip {

// What the user may enter, in the order chosen at random. The drawer turns each into steps,
// with the values drawn then (so that a slope is typed in the entry the window has then).
enum class Entry {
    Slope0, Slope1, Slope2,
    Run0, Run1, Run2,
    Overhang0, Overhang1,
    Heel0, Heel1, Seat0, Seat1,
    Kneewall0, Kneewall1,
    Rezude0, Rezude1, Fascia0, Fascia1, Ridge, HipVal,
    Spacing, LastCommon, HipLayout,
    Projection, Face, Back, BayAngle,
    RidgeLength0, RidgeLength1,
    DutchLedger,
    GambrelMode, GambrelSupport, GambrelCut, UpperFascia,
    FasciaCut, SlopeEntry, UnitsAndBack,
    AnyTab, RoofDetour, SecondRezudeWalk,
};

// The steps of one roof of the roof type (the list's text) in the unit system, drawn from `d`:
// the same draws give the same steps.
std::vector<Step> DrawRoof(Draw& d, const std::string& roof, bool metric);

} // namespace e2e_test::round_trip
