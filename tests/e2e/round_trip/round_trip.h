#pragma once
// One roof's round trip: its steps typed into a new window, File > Save As, a new window and
// File > Open, the project saved again, opened once more after a unit switch and back, and a
// new window given the panel's values; each window compared with the one typed (comparison.h),
// the known faults' differences taken off (excuses.h). A failure prints the roof, every step
// with what the window said, and the steps cut down to the fewest that still fail with the
// command that replays them.

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/round_trip/comparison.h"
#include "tests/e2e/round_trip/roof_window.h"
#include "tests/e2e/round_trip/steps.h"

namespace e2e_test::round_trip {

class RoofRoundTrip : public RoofWindow {
protected:
    // What one roof's round trip found.
    struct Trip {
        std::vector<Difference> found;
        std::vector<std::string> log; // each step with what the window said, and the file
        std::string saved;            // the project's bytes
        std::vector<Step> done;       // the steps the window let a person carry out
        // The reference's panel came out otherwise, so its figures were not compared.
        bool referenceSkipped = false;
        // The cut rule's refusal that kept the reference from typing a figure no one can cut
        // which the roof typed holds (a roof type chosen or a unit switch gave it, refusing no
        // entry): the roof's answer, its figures not compared; empty otherwise.
        std::string referenceRefused;
    };

    // The whole round trip of one roof.
    Trip RoundTrip(const RoofCase& roof);

    // The round trip of the roof, a failure for each difference no known fault explains (those
    // it explains counted by fault in `known`), the steps then cut down
    // (SPARVIK_ROUND_TRIP_SHRINK, SPARVIK_ROUND_TRIP_SHRINK_SECONDS).
    void Check(const RoofCase& roof, std::map<std::string, int>& known);
    // The roofs checked, and those whose reference was not compared (by name): every roof's
    // reference is, or the run fails (ExpectEveryReferenceCompared).
    void ExpectEveryReferenceCompared() const;

private:
    // The steps typed into the window, each logged with what the window said; an error number
    // a step gave is a difference.
    void Walk(const RoofCase& roof, const std::vector<Step>& steps, Trip& t, When when, const std::string& head);
    // What the window shows, with the messages its exports gave as differences.
    Shown Look(When when, Trip& t);
    // A new window given the panel's values, compared with the typed one where its panel comes
    // out the same.
    // `cutFigures`: the figures of the roof typed that no one can cut (CutFiguresOfTheRoof).
    void CompareReference(const RoofCase& roof, const std::vector<Step>& menus, const Shown& typed,
                          const std::vector<std::string>& cutFigures, Trip& t);
    // The overhang a roof that hides its field holds, where the fresh window holds another.
    std::optional<std::string> HiddenOverhang(const RoofCase& roof, const Shown& typed, const std::string& saved);
    // The fewest steps of the roof that still give a difference `key` no known fault explains.
    RoofCase Shrink(RoofCase roof, const std::string& key, std::chrono::steady_clock::time_point deadline);

    int pageTab_ = 0;
    int references_ = 0;
    std::vector<std::string> skipped_;
    std::vector<std::string> refused_; // whose reference a cut rule refused (Trip::referenceRefused)
};

} // namespace e2e_test::round_trip
