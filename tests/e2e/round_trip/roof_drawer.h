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

// The roofs on which texts crowd each other: each kind drawn at random within its bounds,
// typed after a few of the roof type's other entries (lumber, overhangs, locks, menus, a tab
// shown) that leave its slopes and runs as the kind has them.
enum class Crowding {
    SmallMembers,   // runs of 1' to 5' (a bay's projection and face), small overhangs, at times small lumber
    SlopesAtBounds, // each slope the flattest (0.001 of the unit run) or steepest (50 units) the field takes, or near it
    LongRun,        // runs of 100' to 250' (a bay's face)
    SlopesApart,    // a bastard hip: one slope 0.5 to 3 in 12, the other 14 to 24
    LastCommon,     // a hip with its last common ticked, the page upright
    ShallowHip,     // a hip or valley rezude shallower than the commons, at a heel it can seat
    MetricValley,   // a valley in millimetres: slopes of 300 to 1200 in 1000, metric lumber, the valley shallower
    SteepOctagon,   // an octagon of 12 to 24 in 12 (or 50 units), its hip run off the main one's
};

// The kinds that crowd the roof type in the unit system, and a kind's name ("long run").
std::vector<Crowding> CrowdingsOf(common::RoofType type, bool metric);
std::string NameOf(Crowding kind);

// The steps of a crowded roof of that kind, drawn from `d` as DrawRoof draws.
std::vector<Step> DrawCrowdedRoof(Draw& d, const std::string& roof, bool metric, Crowding kind);

} // namespace e2e_test::round_trip
