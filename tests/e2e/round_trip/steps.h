#pragma once
// What a person does to the window in the random runs: the steps, which print one a line and
// read back as printed (a failing roof is replayed from its printout), the random draws they
// are made from and the texts of values as a person types them. The draws are the tests' own
// (tests/support/draw.h), so that a seed gives the same steps whatever the standard library.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/kinds.h"
#include "tests/support/draw.h"

namespace e2e_test::round_trip {

// The draws (tests/support/draw.h) are shared with the other random runs.
using sparvik_test::Draw;

// The seed of one roof of a run: the run's seed, the roof type's position in the list, the
// unit system and the roof's number among those of its type and unit system.
uint64_t RoofSeed(uint64_t seed, int roofIndex, bool metric, int n);

enum class Act {
    Roof,       // the roof type chosen in its list, or with index 1 by its toolbar button
    Units,      // Settings > the other unit system and back, the roof type chosen again
    UnitsKept,  // Settings > the other unit system, kept, the roof type chosen again
    Button,     // a toolbar button clicked (a fascia cut's)
    Spin,       // the spin button beside a length field clicked, index times up (less than 0: down)
    Menu,       // a menu item chosen
    Length,     // a length typed into a field, left with Tab
    Pair,       // the two boxes of a pair (slope, lumber) typed, the first left with Tab, the second with Enter
    Degrees,    // an angle typed into a degree list, left with Enter
    ListText,   // a text typed into an editable list of the toolbar, left with Enter
    ListChoice, // an entry of a list chosen
    Check,      // a check box clicked
    Page,       // an input page clicked
    ViewTab,    // a view tab clicked: the last (the layout, beside which the spacing is shown), or one by number
    Open,       // File > Open of a project an earlier program saved, its keys `a` (";" between them): a
                // roof no entry makes now (one holding a figure no one can cut) opened as it was saved
};

struct Step {
    Act act;
    std::string target; // the control's name ("FtSpan(0)"), a menu's name, a roof type's text
    std::string a, b;   // the texts typed
    int index = -1;     // a menu's index, a list's entry, a page, a spin's clicks
};

// A step as a failure prints it ("FtSpan(0) <- \"12'\" Tab"), and such a line read back (what
// the window said after it is left out); no step for a line that is none.
std::string Describe(const Step& s);
std::optional<Step> StepOf(std::string line);

// One roof of a run: the roof type chosen, the unit system and the steps that type it.
struct RoofCase {
    std::string roof; // the list's text
    int roofIndex;    // its position in the list
    bool metric;
    int n;            // the roof's number among those of its type and unit system
    uint64_t seed;    // the run's seed
    std::vector<Step> steps;
    std::string Name() const { return roof + ":" + (metric ? "metric" : "imperial") + ":" + std::to_string(n); }
    common::RoofType Type() const;
    // The unit system the steps leave the window in.
    bool FinalMetric() const;
};

// The roof type a text of the roof-type list chooses.
common::RoofType RoofTypeOf(const std::string& listText);

// ---- texts of values, as a person types them ----

std::string Quoted(const std::string& text);

// A number in its shortest decimal form ("7.25", "12").
std::string Decimal(double v, int places = 4);

// Inches, a whole number of sixteenths, in one of the forms a carpenter types: 12'-6 1/2",
// 12', 150 1/2", 150.5, 150.
std::string ImperialText(Draw& d, double inches);

// Whole millimetres as typed: 3650, 3650 mm, 365 cm.
std::string MetricText(Draw& d, double mm);

} // namespace e2e_test::round_trip
