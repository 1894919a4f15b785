// A roof saved is the roof opened again, and the roof a new window is given, for random roofs:
// for each roof type in both unit systems, values within the fields' rules typed into the real
// window as a person types them (both input pages of the dual slope; lock and kneewall boxes
// ticked, menus chosen, the slope entry, the fascia cut and the unit system switched on the
// way; fields typed while any view or member tab is shown; the roof type chosen while another
// roof type shows one of its tabs), then File > Save As, a new window and File > Open. Every
// text of every field the panel shows, every input of the rezudes the roof reads, every view
// tab's drawing (its recording, point table and dimension texts, the tab left shown by its
// texts), every tab's DXF file and the rows of one tab's printed page (each roof another tab)
// are what they were before the save; the project saved again is the same file; opened once
// more in that window after a unit switch and back, the roof is again the one saved; and a new
// window given the panel's values (the roof type chosen on the Design tab, the settings and
// menus, then each field the steps typed, in a fixed order) draws every tab, exports every DXF
// file and prints the page alike wherever its panel comes out the same: a figure
// that differs there depends on the way that led to it. A value the window refuses is no
// fault: what is compared is what each window keeps.
//
// The roofs come from a seed, fixed so that a run never fails by luck:
//   SPARVIK_ROUND_TRIP_SEED   another seed (a number) for runs by hand;
//   SPARVIK_ROUND_TRIP_ROOFS  roofs per roof type and unit system (default kRoofsPerType);
//   SPARVIK_ROUND_TRIP_ONLY   one roof to replay, "Dutch Hip:metric:3";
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
#include <QFile>
#include <QLabel>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/menu_table.h"
#include "document/field_rules.h"
#include "drawing/gdi.h"
#include "figures/bay_key.h"
#include "input/roof_types.h"
#include "tests/e2e/round_trip/comparison.h"
#include "tests/e2e/round_trip/steps.h"
#include "tests/e2e/window_driver.h"
#include "tests/support/pdf_words.h"

namespace e2e_test::round_trip {
namespace {

// Roofs of each roof type in each unit system: 10 x 11 x 2 = 220 roofs, each typed, saved,
// opened twice and typed again into a new window, every tab drawn and exported four times.
// More roofs, or other seeds, by hand.
constexpr int kRoofsPerType = 10;
constexpr uint64_t kDefaultSeed = 20240611;

// The scratch folders on a memory file system where there is one: every settings and project
// file is written through to the disk (fsync), which on a disk takes half of each roof's time.
// A TMPDIR given stays.
const bool kScratchInMemory = [] {
    if (std::filesystem::is_directory("/dev/shm"))
        ::setenv("TMPDIR", "/dev/shm", 0);
    return true;
}();

// ---- the roofs drawn ---------------------------------------------------------------------------------

// What the user may enter, in the order chosen at random. The renderer turns each into steps,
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
    AnyTab, RoofDetour,
};

// chance, and some twice.
struct Offer {
    Entry entry;
    double chance;
};

std::vector<Offer> OffersOf(const std::string& roof)
{
    using E = Entry;
    // What every roof but the blind valley shows: the overhang, the locked heel and seat, the
    // fascia, ridge (or ledger) and rezude lumber.
    std::vector<Offer> common{{E::Slope0, 0.95}, {E::Overhang0, 0.7}, {E::Heel0, 0.25},  {E::Seat0, 0.25},
                              {E::Rezude0, 0.5}, {E::Fascia0, 0.35},  {E::Ridge, 0.35},  {E::FasciaCut, 0.25},
                              {E::SlopeEntry, 0.35}, {E::UnitsAndBack, 0.3}, {E::AnyTab, 0.8}, {E::AnyTab, 0.5},
                              {E::RoofDetour, 0.25}};
    const auto with = [&common](std::initializer_list<Offer> more) {
        std::vector<Offer> all = common;
        all.insert(all.end(), more);
        return all;
    };
    if (roof == "Common Gable" || roof == "Common Shed")
        return with({{E::Run0, 0.95}, {E::Kneewall0, 0.35}});
    if (roof == "Dual Slope")
        return with({{E::Run0, 0.9}, {E::Kneewall0, 0.3}, {E::Slope1, 0.9}, {E::Run1, 0.9}, {E::Overhang1, 0.6},
                     {E::Heel1, 0.25}, {E::Seat1, 0.25}, {E::Rezude1, 0.4}, {E::Fascia1, 0.3}, {E::Kneewall1, 0.3}});
    if (roof == "Hip")
        return with({{E::Run0, 0.95}, {E::Slope2, 0.7}, {E::HipVal, 0.4}, {E::Spacing, 0.3}, {E::LastCommon, 0.3},
                     {E::HipLayout, 0.3}});
    if (roof == "Valley")
        return with({{E::Run0, 0.95}, {E::HipVal, 0.4}});
    if (roof == "Unequal Span Valley")
        return with({{E::Run0, 0.9}, {E::Run2, 0.9}, {E::HipVal, 0.4}});
    if (roof == "Bay Roof")
        return with({{E::Projection, 0.9}, {E::Face, 0.9}, {E::Back, 0.5}, {E::BayAngle, 0.7}, {E::HipVal, 0.4}});
    if (roof == "Dutch Hip")
        return with({{E::Run0, 0.95}, {E::Run2, 0.8}, {E::HipVal, 0.4}, {E::DutchLedger, 0.4}});
    if (roof == "Octagon")
        return with({{E::Run0, 0.8}, {E::Run2, 0.4}, {E::HipVal, 0.4}, {E::Spacing, 0.3}});
    if (roof == "Blind Valley")
        return {{E::Slope0, 0.95}, {E::Slope2, 0.9},       {E::Run0, 0.95},       {E::RidgeLength0, 0.25},
                {E::RidgeLength1, 0.25}, {E::Ridge, 0.3},  {E::Rezude0, 0.4},     {E::HipVal, 0.3},
                {E::SlopeEntry, 0.35},   {E::UnitsAndBack, 0.3}, {E::AnyTab, 0.8}, {E::AnyTab, 0.5},
                {E::RoofDetour, 0.25}};
    // The gambrel: the regular one's lower span and overhang, and in custom mode the rest.
    return {{E::Run0, 0.95},        {E::Overhang0, 0.7},      {E::Heel0, 0.2},         {E::Seat0, 0.2},
            {E::Rezude0, 0.4},      {E::Fascia0, 0.3},        {E::Ridge, 0.3},         {E::GambrelMode, 0.7},
            {E::GambrelSupport, 0.5}, {E::GambrelCut, 0.3},   {E::Slope0, 0.6},        {E::Slope2, 0.6},
            {E::Run2, 0.6},         {E::RidgeLength0, 0.4},   {E::RidgeLength1, 0.4},  {E::UpperFascia, 0.3},
            {E::SlopeEntry, 0.3},   {E::UnitsAndBack, 0.3},   {E::AnyTab, 0.8},        {E::AnyTab, 0.5},
            {E::RoofDetour, 0.25}};
}

bool LeftOut(const std::string& roof, Entry e);

// Draws one roof: its entries in a random order, each rendered into the steps a person takes,
// with values within the fields' rules that make a roof (a run with room for its dutch end, a
// bay whose hips stay apart, a lumber size of real lumber), and now and then a value at a
// rule's edge (0 where it is taken, the smallest, the largest).
class RoofDrawer {
public:
    RoofDrawer(Draw& d, const std::string& roof, bool metric) : d_(d), roof_(roof), metric_(metric) {}

    std::vector<Step> Steps()
    {
        std::vector<Entry> order;
        for (const Offer& offer : OffersOf(roof_)) {
            if (LeftOut(roof_, offer.entry))
                continue;
            if (d_.Chance(offer.chance))
                order.push_back(offer.entry);
            if (d_.Chance(offer.chance * 0.15)) // typed again later
                order.push_back(offer.entry);
        }
        d_.Shuffle(order);
        // Now and then the roof type is chosen while another roof type shows one of its tabs.
        if (d_.Chance(0.3)) {
            steps_.push_back({Act::Roof, OtherRoof(), {}, {}, -1});
            steps_.push_back({Act::ViewTab, {}, {}, {}, d_.Int(0, 5)});
        }
        steps_.push_back({Act::Roof, roof_, {}, {}, -1});
        for (const Entry e : order)
            Render(e);
        return steps_;
    }

private:
    std::string OtherRoof()
    {
        std::string other = roof_;
        while (other == roof_)
            other = input::kRoofTypes[static_cast<std::size_t>(d_.Int(0, static_cast<int>(input::kRoofTypes.size()) - 1))]
                        .text;
        return other;
    }
    double Unit() const { return metric_ ? 25.4 : 1.0; }
    double UnitRun() const { return metric_ ? 1000 : 12; }
    double Largest() const { return document::LargestLength(metric_); }

    // A length text of `inches` (drawn in inches, typed in the unit system's own steps).
    std::string LengthText(double inches)
    {
        if (metric_) {
            // Whole millimetres, or whole centimetres now and then.
            double mm = std::round(inches * 25.4);
            if (d_.Chance(0.3))
                mm = std::round(mm / 10) * 10;
            return MetricText(d_, mm);
        }
        // Sixteenths, or coarser.
        const double step = d_.Pick(std::vector<double>{1.0 / 16, 1.0 / 8, 1.0 / 4, 1.0 / 2, 1.0});
        return ImperialText(d_, std::round(inches / step) * step);
    }
    // A length at a rule's edge: 0 (where the field takes it), the smallest the unit shows,
    // the largest the field takes. The hip and the octagon lay their jacks out one by one over
    // the run and overhang (the only lengths drawn at an edge there): at the largest, tens of
    // thousands of jacks, half a minute to a minute a roof under the sanitizers, drawn and
    // exported a dozen times; they take the smallest in its place, the other roof types the
    // largest.
    std::string EdgeText(bool zeroTaken)
    {
        const int pick = d_.Int(zeroTaken ? 0 : 1, 2);
        if (pick == 0)
            return "0";
        if (pick == 1 || roof_ == "Hip" || roof_ == "Octagon")
            return metric_ ? "1" : "1/16";
        return metric_ ? std::to_string(static_cast<long>(Largest())) : ImperialText(d_, Largest());
    }
    // A length between lo and hi inches, or at an edge with the chance given.
    std::string Length(double lo, double hi, bool zeroTaken, double edge = 0.06)
    {
        if (d_.Chance(edge))
            return EdgeText(zeroTaken);
        return LengthText(d_.Real(lo, hi));
    }

    // A rise over the unit run: mostly a roof's (1 to 24 in 12), now and then the flattest or
    // steepest the field takes.
    double Rise(double loIn12, double hiIn12)
    {
        if (d_.Chance(0.05))
            return d_.Chance(0.5) ? UnitRun() / 1000 : UnitRun() * 50;
        const double rise = d_.Real(loIn12, hiIn12) / 12 * UnitRun();
        if (metric_)
            return std::round(rise);
        return d_.Chance(0.6) ? std::round(rise) : std::round(rise * 4) / 4;
    }
    void Slope(int index, double loIn12, double hiIn12)
    {
        const std::string pair = "LWSlope(" + std::to_string(index) + ")";
        if (degrees_) {
            const double rise = Rise(loIn12, hiIn12);
            const double angle = std::atan(rise / UnitRun()) * 180 / M_PI;
            const std::string text = d_.Chance(0.5) ? Decimal(std::round(angle)) : Decimal(angle, 2);
            Emit({Act::Degrees, "cboDegrees(" + std::to_string(index) + ")", text, {}, -1});
            return;
        }
        const double rise = Rise(loIn12, hiIn12);
        // Now and then over another run, which the box turns into the unit run.
        if (d_.Chance(0.1)) {
            Emit({Act::Pair, pair, Decimal(rise * 2), Decimal(UnitRun() * 2), -1});
            return;
        }
        Emit({Act::Pair, pair, metric_ ? Decimal(rise, 0) : Decimal(rise, 2), Decimal(UnitRun()), -1});
        rises_[index] = rise;
    }

    // Lumber: real sizes mostly, now and then any size the field takes.
    void Lumber(const std::string& pair, bool board)
    {
        double thickness, depth;
        if (d_.Chance(0.8)) {
            thickness = d_.Pick(std::vector<double>{0.75, 1.5, 1.5, 1.5, 3, 3.5});
            depth = d_.Pick(std::vector<double>{3.5, 5.5, 7.25, 9.25, 11.25, 11.875, 14});
        } else {
            thickness = d_.Real(board ? 0 : 0.25, 6);
            depth = d_.Real(board ? 0 : 1, 24);
        }
        if (board && d_.Chance(0.1))
            thickness = depth = 0;
        if (d_.Chance(0.03))
            depth = 100; // the largest board
        if (pair == "LWRezude(0)")
            depth0_ = depth;
        Emit({Act::Pair, pair, LengthText(thickness), LengthText(depth), -1});
    }

    void Emit(const Step& step)
    {
        // The rear page's fields are typed on the rear page, the others on the front one.
        const bool rear = step.target.find("(1)") != std::string::npos &&
                          (step.target.rfind("Ft", 0) == 0 || step.target.rfind("LW", 0) == 0 ||
                           step.target.rfind("chk", 0) == 0 || step.target.rfind("cboDegrees", 0) == 0);
        const bool paged = roof_ == "Dual Slope" &&
                           (step.act == Act::Length || step.act == Act::Pair || step.act == Act::Degrees ||
                            step.act == Act::Check);
        if (paged && rear != (page_ == 1)) {
            page_ = rear ? 1 : 0;
            steps_.push_back({Act::Page, {}, {}, {}, page_});
        }
        steps_.push_back(step);
    }

    void Render(Entry e)
    {
        using E = Entry;
        switch (e) {
        case E::Slope0:
            if (roof_ == "Gambrel Roof")
                Slope(0, 2, 9); // the upper slope
            else
                Slope(0, 1, 24);
            break;
        case E::Slope1: Slope(1, 1, 24); break;
        case E::Slope2:
            if (roof_ == "Gambrel Roof")
                Slope(2, 14, 48); // the lower slope
            else if (roof_ == "Hip" && rises_[0] > 0 && !degrees_ && d_.Chance(0.4))
                Emit({Act::Pair, "LWSlope(2)", metric_ ? Decimal(rises_[0], 0) : Decimal(rises_[0], 2),
                      Decimal(UnitRun()), -1}); // a regular hip: the end slope as the main one
            else
                Slope(2, 1, 24);
            break;
        case E::Run0: {
            run0_ = d_.Real(roof_ == "Gambrel Roof" ? 72 : 18, 360);
            if (d_.Chance(0.06))
                Emit({Act::Length, "FtSpan(0)", EdgeText(roof_ != "Hip" && roof_ != "Octagon" &&
                                                            roof_ != "Blind Valley"), {}, -1});
            else
                Emit({Act::Length, "FtSpan(0)", LengthText(run0_), {}, -1});
            break;
        }
        case E::Run1: Emit({Act::Length, "FtSpan(1)", Length(18, 360, true), {}, -1}); break;
        case E::Run2: {
            const double base = run0_ > 0 ? run0_ : 144;
            double run = d_.Real(12, 360);
            if (roof_ == "Dutch Hip")
                run = d_.Real(0.1, 0.9) * base; // the dutch run, within the main run
            else if (roof_ == "Unequal Span Valley")
                run = base + d_.Real(6, 240); // the main run, longer than the run
            else if (roof_ == "Octagon")
                run = base / std::cos(22.5 * M_PI / 180) * d_.Real(0.8, 1.25); // the hip run
            else if (roof_ == "Gambrel Roof")
                run = base * d_.Real(0.3, 0.85); // the upper span
            Emit({Act::Length, "FtSpan(2)", d_.Chance(0.05) ? EdgeText(true) : LengthText(run), {}, -1});
            break;
        }
        case E::Overhang0: Emit({Act::Length, "FtOverhang(0)", Length(0, 30, true), {}, -1}); break;
        case E::Overhang1: Emit({Act::Length, "FtOverhang(1)", Length(0, 30, true), {}, -1}); break;
        case E::Heel0:
        case E::Heel1:
        case E::Seat0:
        case E::Seat1: {
            const bool heel = e == E::Heel0 || e == E::Heel1;
            const std::string index = (e == E::Heel1 || e == E::Seat1) ? "(1)" : "(0)";
            const std::string box = (heel ? "chkHeel" : "chkSeat") + index;
            Emit({Act::Check, box, {}, {}, -1});
            // A locked heel or seat; a negative one is taken, and so is 0.
            if (d_.Chance(0.85))
                Emit({Act::Length, (heel ? "FtHeel" : "FtSeat") + index,
                      d_.Chance(0.1) ? "0" : LengthText(heel ? d_.Real(0.5, 8) : d_.Real(1, 10)), {}, -1});
            if (d_.Chance(0.15))
                Emit({Act::Check, box, {}, {}, -1}); // unlocked again
            break;
        }
        case E::Kneewall0:
        case E::Kneewall1: {
            const std::string index = e == E::Kneewall1 ? "(1)" : "(0)";
            Emit({Act::Check, "chkKneewall" + index, {}, {}, -1});
            if (d_.Chance(0.9))
                Emit({Act::Length, "FtKneewall" + index, LengthText(d_.Real(6, 96)), {}, -1});
            if (d_.Chance(0.1))
                Emit({Act::Check, "chkKneewall" + index, {}, {}, -1}); // no kneewall again
            break;
        }
        case E::Rezude0: Lumber("LWRezude(0)", false); break;
        case E::Rezude1: Lumber("LWRezude(1)", false); break;
        case E::Fascia0: Lumber("LWFascia(0)", true); break;
        case E::Fascia1: Lumber("LWFascia(1)", true); break;
        case E::Ridge: Lumber("LWRidge", true); break;
        case E::HipVal: Lumber("LWHipVal", false); break;
        case E::Spacing: {
            const double spacing = metric_ ? d_.Pick(std::vector<double>{300, 400, 600, 610, 450}) / 25.4
                                           : d_.Pick(std::vector<double>{12, 16, 19.2, 24, 30});
            std::string text = metric_ ? MetricText(d_, std::round(spacing * 25.4))
                                       : (spacing == 19.2 ? std::string("19.2\"") : ImperialText(d_, spacing));
            spacing_ = spacing;
            // The spacing is shown beside the layout, the last tab, which covers the panel.
            Emit({Act::ViewTab, {}, {}, {}, -1});
            Emit({Act::ListText, "cboSpacing", text, {}, -1});
            Emit({Act::ViewTab, {}, {}, {}, 0});
            break;
        }
        case E::LastCommon: {
            Emit({Act::Check, "chkLastCommon", {}, {}, -1});
            // Between the hip end's run and one spacing beyond it, as far as the slopes typed tell.
            const double run = run0_ > 0 ? run0_ : 144;
            const double ratio = rises_[0] > 0 && rises_[2] > 0 ? rises_[0] / rises_[2] : 1;
            Emit({Act::Length, "FtLastCommon", LengthText(run * ratio + d_.Real(0, spacing_)), {}, -1});
            break;
        }
        case E::HipLayout: {
            const int pick = d_.Int(0, 4);
            const char* items[] = {"mnuHipLayoutCenter", "mnuHipLayoutCorners", "mnuHipLayoutCornersFlush",
                                   "mnuHipLayoutJackMeasurement", "mnuHipLayoutOverhangsEqual"};
            Emit({Act::Menu, items[pick], {}, {}, -1});
            break;
        }
        case E::Projection:
        case E::Face:
        case E::Back:
        case E::BayAngle: {
            // A bay of projection p, face f and angle a: its back is f + 2 p / tan a, and
            // its hips stay apart.
            if (bayProjection_ == 0) {
                bayProjection_ = d_.Real(12, 48);
                bayFace_ = d_.Real(24, 96);
                bayAngle_ = d_.Chance(0.5) ? 45 : std::round(d_.Real(30, 60));
            }
            const char* field = e == E::Projection ? "FtProjection" : e == E::Face ? "FtFace" : e == E::Back ? "FtBack"
                                                                                                           : "FtBayAngle";
            std::string text;
            if (e == E::Projection)
                text = LengthText(bayProjection_);
            else if (e == E::Face)
                text = LengthText(bayFace_);
            else if (e == E::Back)
                text = LengthText(bayFace_ + 2 * bayProjection_ / std::tan(bayAngle_ * M_PI / 180));
            else
                text = Decimal(bayAngle_);
            Emit({Act::Length, field, text, {}, -1});
            break;
        }
        case E::RidgeLength0:
        case E::RidgeLength1: {
            const int index = e == E::RidgeLength1 ? 1 : 0;
            double length;
            if (roof_ == "Gambrel Roof") // the upper and lower heights
                length = (run0_ > 0 ? run0_ : 144) * (index == 0 ? d_.Real(0.15, 0.5) : d_.Real(0.4, 1.2));
            else // the blind valley's ridges: half the span times the ratio of the rises
                length = (run0_ > 0 ? run0_ : 144) / 2 * d_.Real(0.5, 3);
            Emit({Act::Length, "FtRidge(" + std::to_string(index) + ")", LengthText(length), {}, -1});
            break;
        }
        case E::DutchLedger:
            if (d_.Chance(0.5))
                Emit({Act::ListChoice, "cboLedger", {}, {}, d_.Int(0, 1)});
            else
                Emit({Act::Menu, "mnuDutchLedger", {}, {}, d_.Int(0, 1)});
            break;
        case E::GambrelMode:
            Emit({Act::Menu, d_.Chance(0.85) ? "mnuGambrelCustom" : "mnuGambrelRegular", {}, {}, -1});
            break;
        case E::GambrelSupport:
            Emit({Act::Menu, d_.Pick(std::vector<std::string>{"mnuGambrelPurlins", "mnuGambrelWallSupport",
                                                              "mnuGambrelWallSupportRaised"}),
                  {}, {}, -1});
            break;
        case E::GambrelCut:
            Emit({Act::Menu, d_.Pick(std::vector<std::string>{"mnuGambrelPlumb", "mnuGambrelSquare", "mnuGambrelLevel"}),
                  {}, {}, -1});
            break;
        case E::UpperFascia:
            Emit({Act::ListText, "FTUpperFascia", LengthText(d_.Real(0.5, 0.9) * depth0_), {}, -1});
            break;
        case E::FasciaCut:
            Emit({Act::Menu, d_.Chance(0.5) ? "mnuSettingsSquareCut" : "mnuSettingsPlumbCut", {}, {}, -1});
            break;
        case E::SlopeEntry:
            degrees_ = !degrees_;
            Emit({Act::Menu, degrees_ ? "mnuSettingsDegrees" : "mnuSettingsRiseOverRun", {}, {}, -1});
            break;
        case E::UnitsAndBack:
            page_ = 0;
            Emit({Act::Units, metric_ ? "Imperial" : "Metric", {}, {}, -1});
            break;
        case E::AnyTab:
            // What is typed next is typed while this tab shows (a tab the roof lacks is skipped).
            Emit({Act::ViewTab, {}, {}, {}, d_.Int(0, 5)});
            break;
        case E::RoofDetour:
            // Another roof type chosen from a tab, and this one again from another.
            page_ = 0;
            Emit({Act::ViewTab, {}, {}, {}, d_.Int(0, 5)});
            Emit({Act::Roof, OtherRoof(), {}, {}, -1});
            Emit({Act::ViewTab, {}, {}, {}, d_.Int(0, 5)});
            Emit({Act::Roof, roof_, {}, {}, -1});
            break;
        }
    }

    Draw& d_;
    std::string roof_;
    bool metric_;
    std::vector<Step> steps_;
    bool degrees_ = false; // the slope entry as the steps leave it
    int page_ = 0;
    double run0_ = 0;
    double rises_[3] = {0, 0, 0};
    double spacing_ = 16;
    double depth0_ = 5.5;
    double bayProjection_ = 0, bayFace_ = 0, bayAngle_ = 0;
};

// The inputs a rezude holds that the roof type uses: what its fields, menus and boxes give it
// and its calculation reads without working it out again (a heel or seat only while locked;
// the hip end's slope only on the hip, the hip run only on the octagon, the bay's dimensions
// only on the bay and the dutch hip's end).
std::map<std::string, std::string> InputsOf(const CRezude& r, const std::string& name, int roofType)
{
    using F = float (CRezude::*)() const;
    static const std::vector<std::pair<const char*, F>> kFloats{
        {"Span", &CRezude::Span},
        {"Slope", &CRezude::Slope},
        {"degrees", &CRezude::degrees},
        {"Overhang", &CRezude::Overhang},
        {"Kneewall", &CRezude::Kneewall},
        {"Thickness", &CRezude::Thickness},
        {"Depth", &CRezude::Depth},
        {"HipValThickness", &CRezude::HipValThickness},
        {"HipValDepth", &CRezude::HipValDepth},
        {"RidgeThickness", &CRezude::RidgeThickness},
        {"RidgeDepth", &CRezude::RidgeDepth},
        {"FasciaThickness", &CRezude::FasciaThickness},
        {"FasciaHeight", &CRezude::FasciaHeight},
    };
    std::map<std::string, std::string> out;
    // A roof of one rezude reads nothing of the second.
    if (name == "Rezude2" && roofType != 4 && roofType != 8 && roofType != 10 && roofType != 13)
        return out;
    const auto put = [&](const char* key, const std::string& value) { out[name + "." + key] = value; };
    for (const auto& [key, get] : kFloats)
        put(key, Exact((r.*get)()));
    // The hip or valley lumber where the roof has one (the gambrel and the dual slope keep it
    // unused).
    const bool hipVal = (name == "Rezude1" && roofType != 0 && roofType != 3 && roofType != 4 && roofType != 13) ||
                        (name == "Rezude2" && (roofType == 10 || roofType == 8));
    // The dual slope's one ridge board is the front rezude's: a ridge entry gives the rear its
    // thickness only, and nothing of the rear reads a ridge depth.
    if (name == "Rezude2" && roofType == 4)
        out.erase(name + ".RidgeDepth");
    if (!hipVal) {
        out.erase(name + ".HipValThickness");
        out.erase(name + ".HipValDepth");
    }
    put("RezudeType", std::to_string(r.RezudeType()));
    put("Units", std::to_string(r.Units()));
    put("Heel (locked)", r.HeelLocked() ? Exact(r.Heel()) : "unlocked");
    put("Seat (locked)", r.SeatLocked() ? Exact(r.Seat()) : "unlocked");
    const bool first = name == "Rezude1";
    if (first && (roofType == 1 || roofType == 12)) {
        put("HipEndSlope", Exact(r.HipEndSlope()));
        put("HipEndDegrees", Exact(r.HipEndDegrees()));
        // Read by the bastard hip only; on a regular hip it is the menu's setting, which a
        // window reaches only while the hip end has a slope of its own.
        if (r.RezudeType() == static_cast<int>(common::RezudeKind::BastardHip))
            put("OverhangsEqual", std::to_string(r.OverhangsEqual()));
    }
    if (first && (roofType == 1 || roofType == 12 || roofType == 9))
        put("spacing", Exact(r.spacing()));
    if (first && roofType == 9)
        put("HipValSpan", Exact(r.HipValSpan()));
    if (roofType == 13)
        put("Purlins", std::to_string(r.Purlins()));
    if ((first && roofType == 5) || (!first && roofType == 8)) {
        put("m_Projection", Exact(r.m_Projection));
        put("m_Face", Exact(r.m_Face));
        put("m_Back", Exact(r.m_Back));
        put("m_BayAngle", Exact(r.m_BayAngle));
    }
    return out;
}

// ---- known faults ------------------------------------------------------------------------------------

// Faults already known that are being mended. While they are, the round trip takes the
// differences each explains off its failures, counts them and says so; remove an entry when
// its fault is mended, and the test checks that part again. An entry names the fault as the
// open issue or the round trip's report does.
//
// What an entry may look at: the roof typed, the project saved, the difference.
struct Case {
    const RoofCase& roof;
    const std::map<std::string, std::string>& saved;
    bool Typed(const std::string& target) const
    {
        return std::any_of(roof.steps.begin(), roof.steps.end(), [&](const Step& s) { return s.target == target; });
    }
};

struct Known {
    const char* fault;
    // The differences the fault gives.
    std::function<bool(const Case&, const Difference&)> explains;
    // What follows from those in the same comparison: the drawings and the values worked out
    // from an input the fault changed (null: nothing follows).
    std::function<bool(const Difference&)> follows = nullptr;
};

bool Starts(const std::string& text, const std::string& head)
{
    return text.rfind(head, 0) == 0;
}

bool SavedIs(const Case& c, const std::string& key, const std::string& value)
{
    const auto it = c.saved.find(key);
    return it != c.saved.end() && it->second == value;
}

const std::vector<Known>& KnownFaults()
{
    static const std::vector<Known> known{
        // As designed: a kneewall box cleared by its click keeps the height typed in its greyed
        // field, for the box ticked again, while the rezude's kneewall is 0 and no figure uses
        // it (imperial dual slope, kneewall ticked, 55", cleared: greyed "4'-7""); the file
        // keeps the rezude's 0, and opened the greyed field shows 0. The greyed text only.
        {"a kneewall box cleared keeps the height typed in its greyed field, which the file does not",
         [](const Case& c, const Difference& d) {
             const auto greyedZero = [](const std::string& text) {
                 return text == "0\" (disabled)" || text == "0 mm (disabled)" || text == "0 (disabled)";
             };
             const std::string disabled = " (disabled)";
             for (const char* i : {"0", "1"}) {
                 if (!SavedIs(c, std::string("Kneewall") + (i[0] == '0' ? "1" : "2"), "0"))
                     continue;
                 const std::string page = std::string("panel page ") + (c.roof.roof == "Dual Slope" ? i : "0") + ": ";
                 if (d.key == page + "FtKneewall(" + i + ")" && greyedZero(d.after) && !greyedZero(d.before) &&
                     d.before.size() > disabled.size() &&
                     d.before.compare(d.before.size() - disabled.size(), disabled.size(), disabled) == 0)
                     return true;
             }
             return false;
         }},
        // As designed: a kneewall box ticked over a height of 0 gives the rezude a kneewall of
        // 0, which is none: the file keeps 0, and opened the box is clear over a greyed 0.
        {"a kneewall box ticked over 0 reopens clear",
         [](const Case& c, const Difference& d) {
             for (const char* i : {"0", "1"}) {
                 if (!SavedIs(c, std::string("Kneewall") + (i[0] == '0' ? "1" : "2"), "0"))
                     continue;
                 const std::string page = std::string("panel page ") + (c.roof.roof == "Dual Slope" ? i : "0") + ": ";
                 const bool ticked = d.key == page + "chkKneewall(" + i + ")" && Starts(d.before, "[1]") &&
                                     Starts(d.after, "[0]");
                 const bool row = (d.key == page + "FtKneewall(" + i + ")" || d.key == page + "Label(" + i + ")") &&
                                  d.after == d.before + " (disabled)";
                 const bool zero = d.key != page + "FtKneewall(" + i + ")" || d.before == "0\"" || d.before == "0 mm" ||
                                   d.before == "0";
                 if ((ticked || row) && zero)
                     return true;
             }
             return false;
         }},
        // As designed: a bay that cannot be built is cleared, and the window that refused it
        // says why on the tabs that show nothing (its back shorter than twice its side wall,
        // ...) until a bay is built, the roof type chosen or the bay reset, whatever field is
        // typed again; the file keeps the bay as its fields stand, not the refusal, so opened
        // the same tabs ask for the four dimensions. The one sentence only, on a bay the file
        // keeps without one of its four dimensions.
        {"a bay refused says why on its empty tabs until it is reopened",
         [](const Case& c, const Difference& d) {
             const auto given = [&c](const char* key) { return c.saved.count(key) && !SavedIs(c, key, "0"); };
             if (given("Projection") && given("Face") && given("Back") && given("BayAngle"))
                 return false;
             static const std::string allGiven =
                 "the projection, the width at the face, the width at the back and the bay angle must all be given.]";
             for (const std::string command : {"Export DXF", "Print"}) {
                 const std::string head = "[message " + command + ": There is nothing to " +
                                          (command == "Print" ? "print" : "export") + " on this tab: ";
                 const std::string refused = "\"" + head + "the bay entered cannot be built: ";
                 const std::string sep = ".]\" became \"";
                 const std::size_t at = d.note.find(refused);
                 const std::size_t became = d.note.find(sep);
                 if (!(Starts(d.key, "dxf ") || Starts(d.key, "tab ")) || at == std::string::npos ||
                     became == std::string::npos || became < at || d.note.find('\n') != std::string::npos)
                     continue;
                 const std::string after = d.note.substr(became + sep.size());
                 if (after == head + allGiven + "\"" || after == head + allGiven + "\")")
                     return true;
             }
             return false;
         }},
    };
    return known;
}

// Inputs the roofs are drawn without while a known fault is unmended: typed, the fault would
// make every roof that has them fail. Remove a line when its fault is mended.
bool LeftOut(const std::string& roof, Entry e)
{
    // Found by this round trip: the project file has no key for the hip's last common rezude,
    // so a distance typed (and its box) is lost on Open.
    if (roof == "Hip" && e == Entry::LastCommon)
        return true;
    return false;
}

// ---- the round trip ------------------------------------------------------------------------------------

struct TypeAndUnits {
    int roofIndex;
    bool metric;
};

void PrintTo(const TypeAndUnits& which, std::ostream* os)
{
    *os << input::kRoofTypes[static_cast<std::size_t>(which.roofIndex)].text << (which.metric ? ", metric" : ", imperial");
}

std::string NameOf(const testing::TestParamInfo<TypeAndUnits>& info)
{
    std::string name = input::kRoofTypes[static_cast<std::size_t>(info.param.roofIndex)].text;
    name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
    return name + (info.param.metric ? "Metric" : "Imperial");
}

std::vector<TypeAndUnits> EveryTypeAndUnits()
{
    std::vector<TypeAndUnits> all;
    for (const bool metric : {false, true})
        for (int i = 0; i < static_cast<int>(input::kRoofTypes.size()); ++i)
            all.push_back({i, metric});
    return all;
}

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

class RandomRoundTrip : public WindowDriver, public testing::WithParamInterface<TypeAndUnits> {
protected:
    // The round trip compares recordings, texts and files, never pixels.
    RandomRoundTrip() { painted = std::getenv("PAINT") != nullptr; }

    // A new window as a new user has it: the settings and data folders emptied first, so that
    // each roof starts alike whether run alone or after others.
    void StartAfresh()
    {
        if (window)
            window->close();
        window.reset();
        for (const char* folder : {"/config", "/data"})
            std::filesystem::remove_all((root_.path() + folder).toStdString());
        store = std::make_unique<platform::IniSettingsStore>();
        Start();
        prompts.Clear();
    }

    // "No" to the question about unsaved changes, where it will come.
    void NoToSaving()
    {
        if (window->ProjectModified())
            prompts.QueueMessage(platform::MsgResult::No);
    }

    void SwitchUnits(bool metric)
    {
        NoToSaving();
        window->RunCommand(metric ? kSettingsMetric : kSettingsImperial);
        QApplication::processEvents();
    }

    QWidget* Named(const std::string& name) { return window->findChild<QWidget*>(QString::fromStdString(name)); }

    // Whether a person could choose the item: it and every menu above it shown and enabled, its
    // top menu on the bar (a popup menu is reached by a right click, so it needs no place there).
    bool Reachable(const app::MenuItemSpec& item) const
    {
        for (const app::MenuItemSpec* at = &item; at; at = app::MenuItemById(at->parent)) {
            QAction* action = window->MenuAction(at->id);
            if (!action)
                return false;
            if (at->parent == 0 && (std::string_view(at->name).starts_with("mnuPopUp") ||
                                    std::string_view(at->name).starts_with("mnuPopup")))
                return true;
            if (!action->isVisible() || !action->isEnabled())
                return false;
            if (at->parent == 0)
                return window->menuBar()->actions().contains(action);
        }
        return false;
    }

    // Carries out a step; what the window said is added to `said` (messages, the status line).
    // Returns false when the control was not there to be used (hidden or disabled).
    bool Do(const Step& step, const RoofCase& roof, std::string& said)
    {
        const std::size_t messages = prompts.Messages().size();
        const std::string status = window->StatusBarText();
        bool done = true;
        switch (step.act) {
        case Act::Roof: ChooseRoof(step.target); break;
        case Act::Units:
            SwitchUnits(!roof.metric);
            SwitchUnits(roof.metric);
            ChooseRoof(roof.roof);
            break;
        case Act::Menu: {
            const app::MenuItemSpec* item = app::MenuItemByName(step.target, step.index);
            if (!item) {
                ADD_FAILURE() << "no menu item " << step.target;
                return false;
            }
            if (!Reachable(*item))
                return false;
            window->RunCommand(item->id);
            QApplication::processEvents();
            break;
        }
        case Act::Page: ClickTab(Panel().InputTabs(), step.index); break;
        case Act::ViewTab:
            if (step.index >= window->viewTabs()->TabCount())
                return false;
            ClickTab(*window->viewTabs(), step.index < 0 ? window->viewTabs()->TabCount() - 1 : step.index);
            break;
        default: {
            QWidget* control = Named(step.target);
            if (!control) {
                ADD_FAILURE() << "no control " << step.target;
                return false;
            }
            if (!control->isVisible() || !control->isEnabled())
                return false;
            switch (step.act) {
            case Act::Length: {
                auto* field = qobject_cast<controls::MzrText*>(control);
                if (!field || !field->Enabled())
                    return false;
                // The bay's fields are clicked into, as a person does (a click frees a
                // dimension the window worked out).
                QLineEdit* box = BoxOf(*field);
                if (step.target == "FtProjection" || step.target == "FtFace" || step.target == "FtBack" ||
                    step.target == "FtBayAngle")
                    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
                TypeInto(box, step.a, Qt::Key_Tab);
                break;
            }
            case Act::Pair: {
                const std::vector<QLineEdit*> boxes = BoxesOf(*control);
                if (boxes.size() < 2 || !boxes[0]->isEnabled() || boxes[0]->isReadOnly())
                    return false;
                TypeInto(boxes[0], step.a, Qt::Key_Tab);
                TypeInto(boxes[1], step.b, Qt::Key_Return);
                break;
            }
            case Act::Degrees:
            case Act::ListText: {
                auto* list = qobject_cast<input::ComboBox*>(control);
                if (!list || !list->lineEdit() || list->Locked())
                    return false;
                TypeInto(list->lineEdit(), step.a, Qt::Key_Return);
                break;
            }
            case Act::ListChoice: {
                auto* list = qobject_cast<input::ComboBox*>(control);
                if (!list || step.index >= list->count())
                    return false;
                list->setFocus();
                list->setCurrentIndex(step.index);
                emit list->activated(step.index);
                QApplication::processEvents();
                break;
            }
            case Act::Check: {
                auto* box = qobject_cast<input::CheckBox*>(control);
                if (!box)
                    return false;
                box->click();
                QApplication::processEvents();
                break;
            }
            default: done = false; break;
            }
        }
        }
        const std::vector<platform::PromptCall>& calls = prompts.Messages();
        for (std::size_t i = messages; i < calls.size(); ++i)
            said += " [message \"" + calls[i].title + ": " + calls[i].text + "\"]";
        const std::string now = window->StatusBarText();
        if (now != status && !now.empty())
            said += " [status \"" + now + "\"]";
        return done;
    }

    // What the panel shows: every field, pair, list, box and caption that is visible, on each
    // input page.
    std::map<std::string, std::string> PanelShown()
    {
        std::map<std::string, std::string> out;
        input::InputPanel& p = Panel();
        const auto add = [&out](const std::string& prefix, QWidget& root, bool rootToo) {
            QList<QWidget*> widgets = root.findChildren<QWidget*>();
            if (rootToo)
                widgets.push_back(&root);
            for (QWidget* w : widgets) {
                const std::string name = w->objectName().toStdString();
                if (name.empty() || !w->isVisible())
                    continue;
                std::string text;
                if (auto* field = qobject_cast<controls::MzrText*>(w))
                    text = field->Text().toStdString();
                else if (auto* pair = qobject_cast<controls::LWCombo*>(w))
                    text = pair->LeftText().toStdString() + " | " + pair->RightText().toStdString();
                else if (auto* list = qobject_cast<QComboBox*>(w))
                    text = list->currentText().toStdString();
                else if (auto* box = qobject_cast<input::CheckBox*>(w))
                    text = "[" + std::to_string(box->Value()) + "] " + box->text().toStdString();
                else if (auto* label = qobject_cast<QLabel*>(w))
                    text = label->text().toStdString();
                else
                    continue;
                if (!w->isEnabled())
                    text += " (disabled)";
                out[prefix + name] = text;
            }
        };
        input::TabStrip& pages = p.InputTabs();
        const int shownPage = pages.CurrentTab();
        for (int page = 0; page < pages.TabCount(); ++page) {
            if (pages.TabCount() > 1)
                ClickTab(pages, page);
            add(pages.TabCount() > 1 ? "page " + std::to_string(page) + ": " : "", p.Frame(page), false);
        }
        if (pages.TabCount() > 1 && pages.CurrentTab() != shownPage)
            ClickTab(pages, shownPage);
        add("", p.Toolbar1(), false);
        for (QWidget* box : std::initializer_list<QWidget*>{&p.txtLedger(), &p.cboLedger(), &p.txtUpperFascia(),
                                                            &p.FTUpperFascia()})
            if (box->isVisible())
                add("", *box, true);
        return out;
    }

    // The drawing of the tab shown, and the point table it left.
    TabShown TabNow(const std::string& caption)
    {
        TabShown t{caption, Snapshot(State()), {}, false, {}};
        if (State().m_MetaFile)
            if (const std::vector<uint8_t>* bits = drawing::GetMetaFileBits(State().m_MetaFile->hmf()))
                t.recording = *bits;
        return t;
    }

    // A tab drawn by a click, over a point table of marks, so that what it leaves is its own.
    TabShown DrawTab(input::TabStrip& tabs, int tab)
    {
        for (document::PointXY& p : State().m_Points)
            p = {-7777.0f, -7777.0f};
        ClickTab(tabs, tab);
        // The dutch hip's plan spaces its figures by what its previous drawing left: it is
        // drawn until it comes to rest.
        if (State().RoofType == 8 && tab == 0) {
            for (int i = 0; i < 6; ++i) {
                const ViewLeft was = Snapshot(State());
                ClickTab(tabs, 1);
                for (document::PointXY& p : State().m_Points)
                    p = {-7777.0f, -7777.0f};
                ClickTab(tabs, 0);
                if (Snapshot(State()) == was && Snapshot(State()).SameDrawing(was))
                    break;
            }
        }
        TabShown t = TabNow(tabs.TabCaption(tab).toStdString());
        // The tab's DXF file, which the export writes from what the drawing left.
        const std::size_t from = prompts.Messages().size();
        const std::string dxf = Scratch("round-trip.dxf");
        QFile::remove(QString::fromStdString(dxf));
        if (ShowsNothing(tab))
            window->RunCommand(kFileExportDxf);
        else
            ExportTo(dxf);
        QApplication::processEvents();
        t.dxf = BytesOf(dxf);
        for (const std::string& e : ErrorsSince(from)) {
            t.dxf += "\n[message " + e + "]";
            if (IsErrorNumber(e))
                exportErrors_.push_back(t.caption + ": " + e);
        }
        return t;
    }

    Shown WhatIsShown()
    {
        Shown s;
        exportErrors_.clear();
        input::TabStrip& tabs = *window->viewTabs();
        const int shown = tabs.CurrentTab();
        // The tab as it is shown, then every tab drawn by its click in one order whatever tab
        // was shown (a drawing's pens follow from the one before it): the Design tab first,
        // drawn again last.
        TabShown asShown = TabNow(tabs.TabCaption(shown).toStdString() + " (as shown)");
        asShown.asShown = true;
        if (State().RoofType != 8 || shown != 0)
            s.tabs.push_back(std::move(asShown));
        if (tabs.TabCount() > 1) {
            ClickTab(tabs, 1);
            ClickTab(tabs, 0);
        }
        // One tab's page printed, while its click shows it: a print takes a fifth of a roof's
        // time, so each roof prints one tab, the next roof the next one. Every window prints
        // it at the same place in the order (the drawings after a print record their pens
        // from it).
        const int pageTab = pageTab_ % tabs.TabCount();
        for (int tab = 1; tab < tabs.TabCount(); ++tab) {
            s.tabs.push_back(DrawTab(tabs, tab));
            if (tab == pageTab)
                PrintPage(s);
        }
        s.tabs.push_back(DrawTab(tabs, 0));
        if (pageTab == 0)
            PrintPage(s);
        // The panel beside the Design tab (a layout covers it); the spacing, shown beside the
        // layout only, as its list holds it.
        // The rezudes as the Design tab leaves them (a member tab shown puts its member into
        // the first rezude; a window opened shows the Design tab).
        s.rezudes = InputsOf(*State().Rezude1, "Rezude1", State().RoofType);
        for (auto& [key, value] : InputsOf(*State().Rezude2, "Rezude2", State().RoofType))
            s.rezudes[key] = value;
        s.panel = PanelShown();
        if (State().RoofType == 1 || State().RoofType == 12 || State().RoofType == 9)
            s.panel["cboSpacing (beside the layout)"] = Panel().cboSpacing().currentText().toStdString();
        s.exportErrors = exportErrors_;
        return s;
    }
    std::vector<std::string> exportErrors_;
    int pageTab_ = 0;

    // A tab that draws nothing for want of a bay value prints and exports nothing and says so
    // before it asks for a file.
    bool ShowsNothing(int tab)
    {
        return figures::ViewNeedsBayValues(State().RoofType, tab, State().m_BayDerivedField) &&
               figures::BayFieldsEmpty(window->panel());
    }

    // The page of the tab shown, printed into a PDF file, as its words (a message in place of
    // a page).
    void PrintPage(Shown& s)
    {
        input::TabStrip& tabs = *window->viewTabs();
        s.pageCaption = tabs.TabCaption(tabs.CurrentTab()).toStdString();
        const std::string pdf = Scratch("round-trip.pdf");
        QFile::remove(QString::fromStdString(pdf));
        const std::size_t from = prompts.Messages().size();
        if (ShowsNothing(tabs.CurrentTab()))
            window->RunCommand(kFilePrint);
        else
            PrintTo(pdf);
        QApplication::processEvents();
        for (const std::string& e : ErrorsSince(from)) {
            s.page.push_back("[message " + e + "]");
            if (IsErrorNumber(e))
                exportErrors_.push_back(s.pageCaption + " (print): " + e);
        }
        if (!QFile::exists(QString::fromStdString(pdf))) {
            s.page.push_back("(no page)");
            return;
        }
        for (std::string& word : PageWords(pdf, State().m_ProjectName))
            s.page.push_back(std::move(word));
        std::sort(s.page.begin(), s.page.end());
    }

    // Errors (messages with an OK button only) since `from`.
    std::vector<std::string> ErrorsSince(std::size_t from) const
    {
        std::vector<std::string> out;
        const std::vector<platform::PromptCall>& calls = prompts.Messages();
        for (std::size_t i = from; i < calls.size(); ++i)
            if (calls[i].buttons == platform::MsgButtons::OkOnly)
                out.push_back(calls[i].title + ": " + calls[i].text);
        return out;
    }

    // A message the window gives for a fault of its own, "6 - Overflow", as against a
    // refusal of what was typed.
    static bool IsErrorNumber(const std::string& text)
    {
        std::size_t i = text.find(": ");
        i = i == std::string::npos ? 0 : i + 2;
        if (i < text.size() && text[i] == '-')
            ++i;
        const std::size_t digits = i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
            ++i;
        return i > digits && text.compare(i, 3, " - ") == 0;
    }

    // What one roof's round trip found.
    struct Trip {
        std::vector<Difference> found;
        std::vector<std::string> log; // each step with what the window said, and the file
        std::string saved;            // the project's bytes
        std::vector<Step> done;       // the steps the window let a person carry out
    };

    // The focus put where a person leaves it before looking the roof over: on the roof-type
    // list. The field that had it (the run, after an Open) commits as it is left.
    void LeaveTheFields()
    {
        Panel().cboType().setFocus();
        QApplication::processEvents();
    }

    // The steps typed into a new window, each logged with what the window said; an error
    // number a step gave is a difference.
    void Walk(const RoofCase& roof, const std::vector<Step>& steps, Trip& t, When when, const std::string& head)
    {
        for (const Step& step : steps) {
            std::string said;
            const std::size_t from = prompts.Messages().size();
            const bool done = Do(step, roof, said);
            if (done && when == When::Typing)
                t.done.push_back(step);
            t.log.push_back(head + Describe(step) + (done ? "" : "  (not there: skipped)") + said);
            for (const std::string& e : ErrorsSince(from))
                if (IsErrorNumber(e))
                    t.found.push_back({when, "error", Describe(step), e});
        }
        LeaveTheFields();
    }

    // What the window shows, with the messages its exports gave as differences.
    Shown Look(When when, Trip& t)
    {
        Shown s = WhatIsShown();
        for (const std::string& e : s.exportErrors)
            t.found.push_back({when, "export", {}, e});
        return s;
    }

    // The whole round trip of one roof.
    Trip RoundTrip(const RoofCase& roof)
    {
        Trip t;
        std::vector<Difference>& out = t.found;
        pageTab_ = roof.n;
        StartAfresh();
        if (roof.metric)
            SwitchUnits(true);
        KeepFreshMarks();
        Walk(roof, roof.steps, t, When::Typing, "");
        const std::vector<Step> menus = MenuSteps(roof.roof);
        const Shown typed = Look(When::Typing, t);

        const std::string file = Scratch("round-trip.rft");
        QFile::remove(QString::fromStdString(file));
        std::size_t from = prompts.Messages().size();
        SaveProjectAs(file);
        for (const std::string& e : ErrorsSince(from))
            out.push_back({When::Saving, "save", {}, e});
        if (!QFile::exists(QString::fromStdString(file))) {
            out.push_back({When::Saving, "save", {}, "no file written"});
            return t;
        }
        t.saved = sparvik_test::ReadBytes(file);
        t.log.push_back("saved: " + t.saved);

        // A new window, the project opened, and saved again.
        Start();
        from = prompts.Messages().size();
        OpenProject(file);
        for (const std::string& e : ErrorsSince(from))
            out.push_back({When::NewWindow, "open", {}, e});
        LeaveTheFields();
        const bool textsAlike = CompareWindows(typed, Look(When::NewWindow, t), When::NewWindow, out);
        const std::string again = Scratch("round-trip-again.rft");
        QFile::remove(QString::fromStdString(again));
        SaveProjectAs(again);
        for (const Difference& d : FileDifferences(t.saved, sparvik_test::ReadBytes(again), textsAlike))
            out.push_back(d);

        // The unit system switched and back in that window, the project opened again.
        SwitchUnits(!roof.metric);
        SwitchUnits(roof.metric);
        from = prompts.Messages().size();
        OpenProject(file);
        for (const std::string& e : ErrorsSince(from))
            out.push_back({When::AfterUnitSwitch, "open", {}, e});
        LeaveTheFields();
        CompareWindows(typed, Look(When::AfterUnitSwitch, t), When::AfterUnitSwitch, out);

        // The reference: a new window, the roof type chosen on the Design tab and the panel's
        // values typed in a fixed order. Where its panel comes out as the typed one's, every
        // figure is the same: a figure that differs depends on the way that led to it.
        StartAfresh();
        if (roof.metric)
            SwitchUnits(true);
        t.log.push_back("the reference:");
        // A step skipped (its field hidden on the tab shown) typed nothing: the reference
        // types only what the steps carried out did.
        RoofCase carriedOut = roof;
        carriedOut.steps = t.done;
        Walk(roof, ReferenceSteps(carriedOut, menus, typed.panel), t, When::Reference, "  ");
        const Shown reference = Look(When::Reference, t);
        std::string otherwise;
        for (const auto& [key, text] : typed.panel)
            if (otherwise.empty() && (!reference.panel.count(key) || reference.panel.at(key) != text))
                otherwise = key + ": " + Quoted(text) + " there, " +
                            Quoted(reference.panel.count(key) ? reference.panel.at(key) : "(not shown)") + " here";
        if (otherwise.empty() && reference.panel.size() == typed.panel.size())
            CompareWindows(WithoutTheTabShown(typed), WithoutTheTabShown(reference), When::Reference, out);
        else
            t.log.push_back("  (its panel came out otherwise, so its figures are not compared: " + otherwise + ")");
        return t;
    }

    // The menu items a new window needs chosen to have the marks this one has: the slope
    // entry and the fascia cut before the roof type is chosen, the roof's own after. A group
    // whose items exclude one another is set by choosing the item checked here; a roof's own
    // menu (the gambrel's, the hip layout's, the dutch ledger's) only on that roof, where a
    // person can reach it.
    std::vector<Step> MenuSteps(const std::string& roof)
    {
        using M = document::Mark;
        struct Item {
            M mark;
            const char* name;
            int index;
            bool toggle; // checked and cleared by itself, not one of a group
            const char* onlyOn;
        };
        static const Item kItems[] = {
            {M::mnuSettingsDegrees, "mnuSettingsDegrees", -1, false, nullptr},
            {M::mnuSettingsPlumbCut, "mnuSettingsPlumbCut", -1, false, nullptr},
            {M::mnuSettingsSquareCut, "mnuSettingsSquareCut", -1, false, nullptr},
            {M::mnuSettingsLevelCut, "mnuSettingsLevelCut", -1, false, nullptr},
            {M::mnuGambrelRegular, "mnuGambrelRegular", -1, false, "Gambrel Roof"},
            {M::mnuGambrelCustom, "mnuGambrelCustom", -1, false, "Gambrel Roof"},
            {M::mnuGambrelPurlins, "mnuGambrelPurlins", -1, false, "Gambrel Roof"},
            {M::mnuGambrelWallSupport, "mnuGambrelWallSupport", -1, false, "Gambrel Roof"},
            {M::mnuGambrelWallSupportRaised, "mnuGambrelWallSupportRaised", -1, false, "Gambrel Roof"},
            {M::mnuGambrelPlumb, "mnuGambrelPlumb", -1, false, "Gambrel Roof"},
            {M::mnuGambrelSquare, "mnuGambrelSquare", -1, false, "Gambrel Roof"},
            {M::mnuGambrelLevel, "mnuGambrelLevel", -1, false, "Gambrel Roof"},
            {M::mnuHipLayoutCenter, "mnuHipLayoutCenter", -1, false, "Hip"},
            {M::mnuHipLayoutCorners, "mnuHipLayoutCorners", -1, false, "Hip"},
            {M::mnuHipLayoutCornersFlush, "mnuHipLayoutCornersFlush", -1, false, "Hip"},
            {M::mnuHipLayoutJackMeasurement, "mnuHipLayoutJackMeasurement", -1, true, "Hip"},
            {M::mnuHipLayoutOverhangsEqual, "mnuHipLayoutOverhangsEqual", -1, true, "Hip"},
            {M::mnuDutchLedger0, "mnuDutchLedger", 0, false, "Dutch Hip"},
            {M::mnuDutchLedger1, "mnuDutchLedger", 1, false, "Dutch Hip"},
        };
        std::vector<Step> out;
        for (const Item& item : kItems) {
            if (item.onlyOn && roof != item.onlyOn)
                continue;
            const bool here = State().Checked(item.mark), fresh = freshMarks_.count(item.mark) != 0;
            if (item.toggle ? here != fresh : here && !fresh)
                out.push_back({Act::Menu, item.name, {}, {}, item.index});
        }
        return out;
    }
    // The marks checked in a new window.
    std::set<document::Mark> freshMarks_;
    void KeepFreshMarks()
    {
        freshMarks_.clear();
        for (int m = 0; m <= static_cast<int>(document::Mark::mnuGambrelLevel); ++m)
            if (State().Checked(static_cast<document::Mark>(m)))
                freshMarks_.insert(static_cast<document::Mark>(m));
    }

    // The reference's steps: the settings, the roof type, its menus, then every field the
    // panel shows (not disabled) as it shows it, the input pages in turn, the spacing last.
    static std::vector<Step> ReferenceSteps(const RoofCase& roof, const std::vector<Step>& menus,
                                            const std::map<std::string, std::string>& panel)
    {
        std::vector<Step> out;
        const auto settings = [](const Step& m) { return Starts(m.target, "mnuSettings"); };
        for (const Step& m : menus)
            if (settings(m))
                out.push_back(m);
        out.push_back({Act::Roof, roof.roof, {}, {}, -1});
        for (const Step& m : menus)
            if (!settings(m))
                out.push_back(m);
        const bool paged = roof.roof == "Dual Slope";
        for (const int page : {0, 1}) {
            if (page == 1 && !paged)
                break;
            if (page == 1)
                out.push_back({Act::Page, {}, {}, {}, 1});
            // A field the steps never typed keeps what a new window gives it (a run worked
            // out from another is not typed again as it shows, rounded).
            const auto typed = [&roof](const std::string& name) {
                return std::any_of(roof.steps.begin(), roof.steps.end(), [&name](const Step& s) {
                    return s.target == name || (s.act == Act::Check && name.rfind("Ft", 0) == 0 &&
                                                s.target.substr(3) == name.substr(2));
                });
            };
            const auto shown = [&](const std::string& name) -> std::optional<std::string> {
                if (!typed(name) && name.rfind("chk", 0) != 0 && name.rfind("cboDegrees", 0) != 0 &&
                    name.rfind("LWSlope", 0) != 0)
                    return std::nullopt;
                for (const std::string& key : {"page " + std::to_string(page) + ": " + name, name})
                    if (const auto it = panel.find(key); it != panel.end()) {
                        if (it->second.size() >= 11 && it->second.compare(it->second.size() - 11, 11, " (disabled)") == 0)
                            return std::nullopt;
                        return it->second;
                    }
                return std::nullopt;
            };
            const auto length = [&](const std::string& name) {
                if (const std::optional<std::string> text = shown(name); text && !text->empty())
                    out.push_back({Act::Length, name, *text, {}, -1});
            };
            const auto pair = [&](const std::string& name) {
                if (const std::optional<std::string> text = shown(name)) {
                    const std::size_t bar = text->find(" | ");
                    if (bar != std::string::npos && bar > 0 && bar + 3 < text->size())
                        out.push_back({Act::Pair, name, text->substr(0, bar), text->substr(bar + 3), -1});
                }
            };
            const auto slope = [&](int i) {
                const std::string degrees = "cboDegrees(" + std::to_string(i) + ")";
                if (!typed(degrees) && !typed("LWSlope(" + std::to_string(i) + ")"))
                    return;
                if (const std::optional<std::string> text = shown(degrees); text && !text->empty())
                    out.push_back({Act::Degrees, degrees, *text, {}, -1});
                else
                    pair("LWSlope(" + std::to_string(i) + ")");
            };
            const auto locked = [&](const std::string& box, const std::string& field) {
                if (const std::optional<std::string> text = shown(box); text && Starts(*text, "[1]")) {
                    out.push_back({Act::Check, box, {}, {}, -1});
                    length(field);
                }
            };
            const std::string i = page == 0 ? "0" : "1";
            // Fields one of which is worked out from the others: typed in the order the steps
            // last typed them, and of the octagon's run and hip run the last only. A unit
            // switch gives the roof type's new roof, which works the hip run out of the run: what
            // was typed before it counts for none of them.
            const auto lastTyped = [&roof](const std::string& name) {
                int last = -1;
                for (std::size_t k = 0; k < roof.steps.size(); ++k)
                    if (roof.steps[k].act == Act::Units)
                        last = -1;
                    else if (roof.steps[k].target == name)
                        last = static_cast<int>(k);
                return last;
            };
            const auto inTypedOrder = [&](std::vector<std::string> names) {
                std::stable_sort(names.begin(), names.end(),
                                 [&](const std::string& a, const std::string& b) { return lastTyped(a) < lastTyped(b); });
                return names;
            };
            if (page == 0 && roof.roof == "Octagon") {
                length(lastTyped("FtSpan(2)") > lastTyped("FtSpan(0)") ? "FtSpan(2)" : "FtSpan(0)");
                slope(0);
                slope(2);
            } else if (page == 0) {
                length("FtSpan(0)");
                length("FtSpan(2)");
                slope(0);
                slope(2);
            } else {
                length("FtSpan(1)");
                slope(1);
            }
            length("FtOverhang(" + i + ")");
            pair("LWRezude(" + i + ")");
            pair("LWFascia(" + i + ")");
            if (page == 0) {
                pair("LWRidge");
                pair("LWHipVal");
                for (const std::string& bay : inTypedOrder({"FtProjection", "FtFace", "FtBayAngle", "FtBack"}))
                    length(bay);
                length("FtRidge(0)");
                length("FtRidge(1)");
                if (const std::optional<std::string> text = shown("FTUpperFascia"); text && !text->empty())
                    out.push_back({Act::ListText, "FTUpperFascia", *text, {}, -1});
            }
            locked("chkKneewall(" + i + ")", "FtKneewall(" + i + ")");
            locked("chkHeel(" + i + ")", "FtHeel(" + i + ")");
            locked("chkSeat(" + i + ")", "FtSeat(" + i + ")");
        }
        if (const auto it = panel.find("cboSpacing (beside the layout)"); it != panel.end()) {
            out.push_back({Act::ViewTab, {}, {}, {}, -1});
            out.push_back({Act::ListText, "cboSpacing", it->second, {}, -1});
            out.push_back({Act::ViewTab, {}, {}, {}, 0});
        }
        return out;
    }

    static std::string Report(const RoofCase& roof, const std::vector<std::string>& log)
    {
        std::ostringstream os;
        os << "seed " << roof.seed << ", roof " << roof.Name() << " (replay: SPARVIK_ROUND_TRIP_SEED=" << roof.seed
           << " SPARVIK_ROUND_TRIP_ONLY='" << roof.Name() << "')\n  " << (roof.metric ? "metric" : "imperial")
           << "\n  ";
        for (const std::string& line : log)
            os << line << "\n  ";
        return os.str();
    }

    // The differences no known fault explains; the others counted by fault in `known`.
    static std::vector<Difference> Unexplained(const RoofCase& roof, const Trip& trip,
                                               std::map<std::string, int>& known)
    {
        const std::map<std::string, std::string> saved = KeysOf(trip.saved);
        const Case c{roof, saved};
        std::vector<Difference> out;
        std::vector<const Known*> by(trip.found.size(), nullptr);
        // What each fault gives, then what follows from it in the same comparison.
        static const bool noneKnown = std::getenv("SPARVIK_ROUND_TRIP_NO_KNOWN") != nullptr;
        for (std::size_t i = 0; i < trip.found.size() && !noneKnown; ++i)
            for (const Known& k : KnownFaults())
                if (k.explains(c, trip.found[i])) {
                    by[i] = &k;
                    break;
                }
        for (std::size_t i = 0; i < trip.found.size(); ++i) {
            if (by[i])
                continue;
            const Difference& d = trip.found[i];
            for (std::size_t j = 0; j < trip.found.size() && !by[i]; ++j) {
                const bool sameComparison = trip.found[j].when == d.when ||
                                            (d.when == When::SavedAgain && trip.found[j].when == When::NewWindow);
                if (j != i && by[j] && sameComparison && by[j]->follows && by[j]->follows(d))
                    by[i] = by[j];
            }
        }
        // A number alike to seven digits is kept only beside a text shown otherwise: where a
        // known fault explains every such text, it is that fault's.
        const auto comparison = [](When w) { return w == When::SavedAgain ? When::NewWindow : w; };
        for (std::size_t i = 0; i < trip.found.size(); ++i) {
            if (by[i] || trip.found[i].kind != Difference::Kind::LastDigits)
                continue;
            const Known* texts = nullptr;
            bool allExplained = true;
            for (std::size_t j = 0; j < trip.found.size(); ++j)
                if (trip.found[j].kind == Difference::Kind::Shown &&
                    comparison(trip.found[j].when) == comparison(trip.found[i].when)) {
                    allExplained = allExplained && by[j];
                    texts = texts ? texts : by[j];
                }
            if (allExplained && texts)
                by[i] = texts;
        }
        for (std::size_t i = 0; i < trip.found.size(); ++i) {
            if (by[i])
                ++known[by[i]->fault];
            else
                out.push_back(trip.found[i]);
        }
        return out;
    }

    // The fewest steps of the roof that still give a difference `key` no known fault explains.
    RoofCase Shrink(RoofCase roof, const std::string& key, std::chrono::steady_clock::time_point deadline)
    {
        bool smaller = true;
        while (smaller && std::chrono::steady_clock::now() < deadline) {
            smaller = false;
            for (std::size_t i = 1; i < roof.steps.size() && std::chrono::steady_clock::now() < deadline; ++i) {
                RoofCase less = roof;
                less.steps.erase(less.steps.begin() + static_cast<std::ptrdiff_t>(i));
                std::map<std::string, int> ignored;
                const std::vector<Difference> found = Unexplained(less, RoundTrip(less), ignored);
                if (std::any_of(found.begin(), found.end(), [&](const Difference& d) { return d.key == key; })) {
                    roof = less;
                    smaller = true;
                    break;
                }
            }
        }
        return roof;
    }

    void Check(const RoofCase& roof, std::map<std::string, int>& known)
    {
        const Trip trip = RoundTrip(roof);
        const std::vector<Difference> unexplained = Unexplained(roof, trip, known);
        if (unexplained.empty())
            return;
        std::string details;
        for (const Difference& d : unexplained)
            details += "\n    " + d.Detail();
        ADD_FAILURE() << "The roof opened is not the roof saved: " << Report(roof, trip.log) << "differences:" << details;
        // The steps cut down to the fewest that still give the difference named (a part of its
        // key), else the first, for as long as the bound allows.
        const char* wanted = std::getenv("SPARVIK_ROUND_TRIP_SHRINK");
        if (wanted && std::string(wanted) == "0")
            return;
        std::string key = unexplained.front().key;
        for (const Difference& d : unexplained)
            if (wanted && d.key.find(wanted) != std::string::npos) {
                key = d.key;
                break;
            }
        const char* bound = std::getenv("SPARVIK_ROUND_TRIP_SHRINK_SECONDS");
        const RoofCase least =
            Shrink(roof, key, std::chrono::steady_clock::now() + std::chrono::seconds(bound ? std::atoi(bound) : 60));
        const Trip again = RoundTrip(least);
        std::map<std::string, int> ignored;
        std::string leastDetails, steps = least.metric ? "metric" : "imperial";
        for (const Difference& d : Unexplained(least, again, ignored))
            leastDetails += "\n    " + d.Detail();
        for (const Step& step : least.steps)
            steps += "\n" + Describe(step);
        std::cout << "[ SHRUNK ] " << key << ": " << Report(least, again.log) << "differences:" << leastDetails
                  << "\n  replay: SPARVIK_ROUND_TRIP_STEPS='" << steps << "' test_round_trip --gtest_filter='*/"
                  << NameOf({{least.roofIndex, least.metric}, 0}) << "'\n";
    }
};

TEST_P(RandomRoundTrip, TheRoofOpenedIsTheRoofSaved)
{
    if (!sparvik_test::HasPdfToText())
        GTEST_SKIP() << "pdftotext is not installed: the printed pages cannot be read";
    const TypeAndUnits& which = GetParam();
    const uint64_t seed = SeedOfTheRun();
    const std::string roof = input::kRoofTypes[static_cast<std::size_t>(which.roofIndex)].text;
    const char* only = std::getenv("SPARVIK_ROUND_TRIP_ONLY");
    std::map<std::string, int> known;
    // Steps given by hand: "metric" or "imperial" on the first line, then the steps as a
    // failure prints them; run by the test of their roof type and unit system only.
    if (const char* script = std::getenv("SPARVIK_ROUND_TRIP_STEPS")) {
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
            return;
        SCOPED_TRACE("the steps given");
        Check(c, known);
        return;
    }
    for (int n = 0; n < RoofsOfTheRun(); ++n) {
        RoofCase c{roof, which.roofIndex, which.metric, n, seed, {}};
        if (only && c.Name() != only)
            continue;
        Draw d(RoofSeed(seed, which.roofIndex, which.metric, n));
        c.steps = RoofDrawer(d, roof, which.metric).Steps();
        SCOPED_TRACE(c.Name());
        Check(c, known);
    }
    for (const auto& [fault, count] : known)
        std::cout << "[ KNOWN FAULT ] " << count << " x " << fault << "\n";
}

INSTANTIATE_TEST_SUITE_P(EveryRoofType, RandomRoundTrip, testing::ValuesIn(EveryTypeAndUnits()), NameOf);

// ---- the known faults' own checks -----------------------------------------------------------------

const Known& KnownFault(const std::string& name)
{
    for (const Known& k : KnownFaults())
        if (Starts(k.fault, name))
            return k;
    throw std::logic_error("no known fault " + name);
}

// Whether the fault takes the difference, for a roof of these steps saved with these keys.
bool Explains(const std::string& fault, const std::string& roofType, bool metric, std::vector<Step> steps,
              const std::map<std::string, std::string>& saved, const Difference& d)
{
    steps.insert(steps.begin(), Step{Act::Roof, roofType, {}, {}, -1});
    const RoofCase roof{roofType, 0, metric, 0, 0, std::move(steps)};
    return KnownFault(fault).explains(Case{roof, saved}, d);
}

// Each known fault takes the difference it names and not one planted beside it: the same key
// under another condition, or another key under the same one.
TEST(RoundTripKnownFaults, EachTakesItsOwnDifferenceOnly)
{
    const When opened = When::NewWindow;
    {
        const std::string f = "a kneewall box cleared keeps";
        const Step tick{Act::Check, "chkKneewall(0)", {}, {}, -1};
        const std::map<std::string, std::string> none{{"Kneewall1", "0"}};
        const Difference greyed{opened, "panel page 0: FtKneewall(0)", "4'-7\" (disabled)", "0\" (disabled)"};
        EXPECT_TRUE(Explains(f, "Dual Slope", false, {tick}, none, greyed));
        // A height the file keeps, a field shown enabled, the box or another field: none of them.
        EXPECT_FALSE(Explains(f, "Dual Slope", false, {tick}, {{"Kneewall1", "24"}}, greyed));
        EXPECT_FALSE(Explains(f, "Dual Slope", false, {tick}, none,
                              {opened, "panel page 0: FtKneewall(0)", "4'-7\"", "0\" (disabled)"}));
        EXPECT_FALSE(Explains(f, "Dual Slope", false, {tick}, none,
                              {opened, "panel page 0: chkKneewall(0)", "[1] Kneewall", "[0] Kneewall"}));
        EXPECT_FALSE(Explains(f, "Dual Slope", false, {tick}, none,
                              {opened, "panel page 0: FtOverhang(0)", "4'-7\" (disabled)", "0\" (disabled)"}));
    }
    {
        const std::string f = "a kneewall box ticked over 0";
        const Step tick{Act::Check, "chkKneewall(0)", {}, {}, -1};
        const std::map<std::string, std::string> none{{"Kneewall1", "0"}};
        EXPECT_TRUE(Explains(f, "Common Gable", false, {tick}, none,
                             {opened, "panel page 0: chkKneewall(0)", "[1] Kneewall", "[0] Kneewall"}));
        EXPECT_TRUE(Explains(f, "Common Gable", false, {tick}, none,
                             {opened, "panel page 0: FtKneewall(0)", "0\"", "0\" (disabled)"}));
        // A height the file keeps, a height other than 0 greyed, another field: none of them.
        EXPECT_FALSE(Explains(f, "Common Gable", false, {tick}, {{"Kneewall1", "24"}},
                              {opened, "panel page 0: chkKneewall(0)", "[1] Kneewall", "[0] Kneewall"}));
        EXPECT_FALSE(Explains(f, "Common Gable", false, {tick}, none,
                              {opened, "panel page 0: FtKneewall(0)", "4'-7\"", "4'-7\" (disabled)"}));
        EXPECT_FALSE(Explains(f, "Common Gable", false, {tick}, none,
                              {opened, "panel page 0: FtOverhang(0)", "10 1/2\"", "1'-0\""}));
    }
    {
        const std::string f = "a bay refused says why";
        const std::map<std::string, std::string> cleared{{"Projection", "0"}, {"Face", "0"}, {"Back", "0"},
                                                         {"BayAngle", "0"}};
        const std::string why = "the bay entered cannot be built: its back, 1417, is shorter than twice its side "
                                "wall, 1455, so its hips would cross.]";
        const std::string given =
            "the projection, the width at the face, the width at the back and the bay angle must all be given.]";
        const auto dxf = [](const std::string& was, const std::string& now) {
            const std::string head = "[message Export DXF: There is nothing to export on this tab: ";
            return " (line 2: \"" + head + was + "\" became \"" + head + now + "\")";
        };
        const auto page = [](const std::string& was, const std::string& now) {
            const std::string head = "[message Print: There is nothing to print on this tab: ";
            return " prints another row 1: \"" + head + was + "\" became \"" + head + now + "\"";
        };
        EXPECT_TRUE(Explains(f, "Bay Roof", true, {}, cleared, {opened, "dxf Bay Common", {}, {}, dxf(why, given)}));
        EXPECT_TRUE(Explains(f, "Bay Roof", true, {}, cleared, {opened, "tab Bay Common", {}, {}, page(why, given)}));
        std::map<std::string, std::string> backTyped = cleared;
        backTyped["Back"] = "93";
        EXPECT_TRUE(Explains(f, "Bay Roof", false, {}, backTyped, {opened, "dxf Bay Hip", {}, {}, dxf(why, given)}));
        // A bay the file keeps, another message either side, a drawing: none of them.
        const std::map<std::string, std::string> kept{{"Projection", "610"}, {"Face", "625"}, {"Back", "1700"},
                                                      {"BayAngle", "57"}};
        EXPECT_FALSE(Explains(f, "Bay Roof", true, {}, kept, {opened, "dxf Bay Common", {}, {}, dxf(why, given)}));
        EXPECT_FALSE(Explains(f, "Bay Roof", true, {}, cleared,
                              {opened, "dxf Bay Common", {}, {}, dxf(why, "the main run and the dutch run must both be more than 0.]")}));
        EXPECT_FALSE(Explains(f, "Bay Roof", true, {}, cleared, {opened, "dxf Bay Common", {}, {}, dxf(given, given)}));
        EXPECT_FALSE(Explains(f, "Bay Roof", true, {}, cleared,
                              {opened, "dxf Bay Common", {}, {}, " (line 184: \"112.39\" became \"112.40\")"}));
    }
}

} // namespace
} // namespace e2e_test::round_trip
