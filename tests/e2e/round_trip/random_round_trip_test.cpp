// A roof saved is the roof opened again, for random roofs: for each roof type in both unit
// systems, values within the fields' rules typed into the real window as a person types them
// (both input pages of the dual slope; lock and kneewall boxes ticked, menus chosen, the slope
// entry and the unit system switched and back on the way), then File > Save As, a new window
// and File > Open. Every text of every field the panel shows, every input of both rezudes and
// every view tab's drawing (its recording, point table and dimension texts) are what they were
// before the save; the project saved again is the same file; and opened once more in that
// window after a unit switch and back, the roof is again the one saved. A value the window
// refuses is no fault: what is compared is what each window keeps.
//
// The roofs come from a seed, fixed so that a run never fails by luck:
//   SPARVIK_ROUND_TRIP_SEED   another seed (a number) for runs by hand;
//   SPARVIK_ROUND_TRIP_ROOFS  roofs per roof type and unit system (default kRoofsPerType);
//   SPARVIK_ROUND_TRIP_ONLY   one roof to replay, "Dutch Hip:metric:3";
//   SPARVIK_ROUND_TRIP_STEPS  steps to replay as a failure prints them, one a line, after a
//                             first line "metric" or "imperial";
//   SPARVIK_ROUND_TRIP_SHRINK when set, a failing roof is cut down to the fewest steps that
//                             still give its first difference (or the first whose name holds
//                             the variable's text), and those steps are printed.
// A failure prints the seed, the roof and every step as typed, with what the window said.
#include <QFile>
#include <QLabel>

#include <algorithm>
#include <filesystem>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/menu_table.h"
#include "document/field_rules.h"
#include "drawing/gdi.h"
#include "input/roof_types.h"
#include "tests/e2e/window_driver.h"

namespace e2e_test {
namespace {

// Roofs of each roof type in each unit system: 11 x 2 = 22 roofs, each typed, saved, opened
// twice, every tab drawn three times; about 2 seconds a roof under the sanitizers on a busy
// machine, under a minute in all. More roofs, or other seeds, by hand.
constexpr int kRoofsPerType = 1;
constexpr uint64_t kDefaultSeed = 20240611;

// ---- random numbers every machine draws alike ------------------------------------------------------

// SplitMix64, and the draws made from it here (the standard library's distributions differ
// between libraries, and a seed must replay the same roof everywhere).
class Draw {
public:
    explicit Draw(uint64_t seed) : state_(seed) {}
    uint64_t Next()
    {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
    // lo to hi, both included.
    int Int(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<uint64_t>(hi - lo + 1)); }
    double Real(double lo, double hi) { return lo + (hi - lo) * Unit(); }
    bool Chance(double p) { return Unit() < p; }
    template <class T>
    const T& Pick(const std::vector<T>& from)
    {
        return from[static_cast<std::size_t>(Int(0, static_cast<int>(from.size()) - 1))];
    }
    template <class T>
    void Shuffle(std::vector<T>& v)
    {
        for (std::size_t i = v.size(); i > 1; --i)
            std::swap(v[i - 1], v[static_cast<std::size_t>(Int(0, static_cast<int>(i) - 1))]);
    }

private:
    uint64_t state_;
};

// The scratch folders on a memory file system where there is one: every settings and project
// file is written through to the disk (fsync), which on a disk took half of each roof's time.
// A TMPDIR given stays.
const bool kScratchInMemory = [] {
    if (std::filesystem::is_directory("/dev/shm"))
        ::setenv("TMPDIR", "/dev/shm", 0);
    return true;
}();

uint64_t RoofSeed(uint64_t seed, int roofIndex, bool metric, int n)
{
    Draw d(seed ^ (static_cast<uint64_t>(roofIndex) << 40) ^ (static_cast<uint64_t>(metric) << 32) ^
           static_cast<uint64_t>(n));
    d.Next();
    return d.Next();
}

// ---- what the user does ------------------------------------------------------------------------------

enum class Act {
    Roof,       // the roof type chosen in its list
    Units,      // Settings > the other unit system and back, the roof type chosen again
    Menu,       // a menu item chosen
    Length,     // a length typed into a field, left with Tab
    Pair,       // the two boxes of a pair (slope, lumber) typed, the first left with Tab, the second with Enter
    Degrees,    // an angle typed into a degree list, left with Enter
    ListText,   // a text typed into an editable list of the toolbar, left with Enter
    ListChoice, // an entry of a list chosen
    Check,      // a check box clicked
    Page,       // an input page clicked
    ViewTab,    // a view tab clicked: the last (the layout, beside which the spacing is shown), or one by number
};

struct Step {
    Act act;
    std::string target; // the control's name ("FtSpan(0)"), a menu's name, a roof type's text
    std::string a, b;   // the texts typed
    int index = -1;     // a menu's index, a list's entry, a page
};

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

std::string Describe(const Step& s)
{
    switch (s.act) {
    case Act::Roof: return "choose " + Quoted(s.target);
    case Act::Units: return "Settings > " + s.target + ", then back, and the roof type chosen again";
    case Act::Menu: return "menu " + s.target + (s.index >= 0 ? "(" + std::to_string(s.index) + ")" : "");
    case Act::Length: return s.target + " <- " + Quoted(s.a) + " Tab";
    case Act::Pair: return s.target + " <- " + Quoted(s.a) + " Tab " + Quoted(s.b) + " Enter";
    case Act::Degrees: return s.target + " <- " + Quoted(s.a) + " Enter";
    case Act::ListText: return s.target + " <- " + Quoted(s.a) + " Enter";
    case Act::ListChoice: return s.target + " <- entry " + std::to_string(s.index);
    case Act::Check: return "click " + s.target;
    case Act::Page: return "input page " + std::to_string(s.index);
    case Act::ViewTab: return s.index < 0 ? "the last view tab clicked" : "view tab " + std::to_string(s.index) + " clicked";
    }
    return {};
}

// The steps as Describe gives them, one a line, read back: a roof printed by a failure is
// replayed as printed (SPARVIK_ROUND_TRIP_STEPS), and steps can be taken out by hand.
std::optional<Step> StepOf(std::string line)
{
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r'))
        line.pop_back();
    while (!line.empty() && line.front() == ' ')
        line.erase(0, 1);
    // What the window said, and a step it skipped, are not part of the step.
    for (const char* tail : {"  (not there", " [message", " [status"})
        if (const std::size_t at = line.find(tail); at != std::string::npos)
            line.erase(at);
    const auto starts = [&line](const std::string& head) { return line.rfind(head, 0) == 0; };
    const auto ends = [&line](const std::string& tail) {
        return line.size() >= tail.size() && line.compare(line.size() - tail.size(), tail.size(), tail) == 0;
    };
    if (line.empty())
        return std::nullopt;
    if (starts("choose \"") && ends("\""))
        return Step{Act::Roof, line.substr(8, line.size() - 9), {}, {}, -1};
    if (starts("Settings > "))
        return Step{Act::Units, line.substr(11, line.find(',') - 11), {}, {}, -1};
    if (starts("menu ")) {
        std::string name = line.substr(5);
        int index = -1;
        if (ends(")")) {
            const std::size_t open = name.find('(');
            index = std::atoi(name.c_str() + open + 1);
            name.erase(open);
        }
        return Step{Act::Menu, name, {}, {}, index};
    }
    if (starts("click "))
        return Step{Act::Check, line.substr(6), {}, {}, -1};
    if (starts("input page "))
        return Step{Act::Page, {}, {}, {}, std::atoi(line.c_str() + 11)};
    if (line == "the last view tab clicked")
        return Step{Act::ViewTab, {}, {}, {}, -1};
    if (starts("view tab "))
        return Step{Act::ViewTab, {}, {}, {}, std::atoi(line.c_str() + 9)};
    const std::size_t arrow = line.find(" <- ");
    if (arrow == std::string::npos)
        return std::nullopt;
    const std::string target = line.substr(0, arrow);
    std::string rest = line.substr(arrow + 4);
    if (rest.rfind("entry ", 0) == 0)
        return Step{Act::ListChoice, target, {}, {}, std::atoi(rest.c_str() + 6)};
    if (rest.size() < 2 || rest.front() != '"')
        return std::nullopt;
    if (const std::size_t mid = rest.find("\" Tab \""); mid != std::string::npos && ends("\" Enter"))
        return Step{Act::Pair, target, rest.substr(1, mid - 1), rest.substr(mid + 7, rest.size() - mid - 7 - 7), -1};
    if (rest.size() > 6 && rest.compare(rest.size() - 5, 5, "\" Tab") == 0)
        return Step{Act::Length, target, rest.substr(1, rest.size() - 6), {}, -1};
    if (rest.size() > 8 && rest.compare(rest.size() - 7, 7, "\" Enter") == 0)
        return Step{target.rfind("cboDegrees", 0) == 0 ? Act::Degrees : Act::ListText, target,
                    rest.substr(1, rest.size() - 8), {}, -1};
    return std::nullopt;
}

// ---- texts of values, as a person types them -------------------------------------------------------

// A number in its shortest decimal form ("7.25", "12").
std::string Decimal(double v, int places = 4)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", places, v);
    std::string text = buffer;
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

// Inches, a whole number of sixteenths, in one of the forms a carpenter types: 12'-6 1/2",
// 12', 150 1/2", 150.5, 150.
std::string ImperialText(Draw& d, double inches)
{
    const bool negative = inches < 0;
    const long sixteenths = std::lround(std::fabs(inches) * 16);
    const long feet = sixteenths / (16 * 12), inchPart = sixteenths % (16 * 12) / 16, frac = sixteenths % 16;
    std::string fraction;
    if (frac != 0) {
        long n = frac, den = 16;
        while (n % 2 == 0) {
            n /= 2;
            den /= 2;
        }
        fraction = std::to_string(n) + "/" + std::to_string(den);
    }
    std::string text;
    switch (d.Int(0, 3)) {
    case 0: // feet and inches
        if (feet == 0 && d.Chance(0.5))
            text = std::to_string(inchPart) + (fraction.empty() ? "" : " " + fraction) + "\"";
        else if (inchPart == 0 && frac == 0 && d.Chance(0.5))
            text = std::to_string(feet) + "'";
        else
            text = std::to_string(feet) + "'-" + std::to_string(inchPart) + (fraction.empty() ? "" : " " + fraction) +
                   "\"";
        break;
    case 1: // inches with a fraction
        text = std::to_string(sixteenths / 16) + (fraction.empty() ? "" : " " + fraction) + (d.Chance(0.5) ? "\"" : "");
        break;
    default: // decimal inches
        text = Decimal(static_cast<double>(sixteenths) / 16) + (d.Chance(0.3) ? "\"" : "");
        break;
    }
    return negative ? "-" + text : text;
}

// Whole millimetres as typed: 3650, 3650 mm, 365 cm.
std::string MetricText(Draw& d, double mm)
{
    const long whole = std::lround(mm);
    switch (d.Int(0, 3)) {
    case 0: return std::to_string(whole) + " mm";
    case 1:
        if (whole % 10 == 0)
            return Decimal(static_cast<double>(whole) / 10) + " cm";
        return std::to_string(whole);
    default: return std::to_string(whole);
    }
}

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
};

struct RoofCase {
    std::string roof; // the list's text
    int roofIndex;    // its position in the list
    bool metric;
    int n;            // the roof's number among those of its type and unit system
    uint64_t seed;    // the run's seed
    std::vector<Step> steps;
    std::string Name() const { return roof + ":" + (metric ? "metric" : "imperial") + ":" + std::to_string(n); }
};

// The entries of each roof type, by the list's text: each is drawn into a roof with its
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
                              {E::SlopeEntry, 0.35}, {E::UnitsAndBack, 0.3}};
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
                {E::SlopeEntry, 0.35},   {E::UnitsAndBack, 0.3}};
    // The gambrel: the regular one's lower span and overhang, and in custom mode the rest.
    return {{E::Run0, 0.95},        {E::Overhang0, 0.7},      {E::Heel0, 0.2},         {E::Seat0, 0.2},
            {E::Rezude0, 0.4},      {E::Fascia0, 0.3},        {E::Ridge, 0.3},         {E::GambrelMode, 0.7},
            {E::GambrelSupport, 0.5}, {E::GambrelCut, 0.3},   {E::Slope0, 0.6},        {E::Slope2, 0.6},
            {E::Run2, 0.6},         {E::RidgeLength0, 0.4},   {E::RidgeLength1, 0.4},  {E::UpperFascia, 0.3},
            {E::SlopeEntry, 0.3},   {E::UnitsAndBack, 0.3}};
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
        steps_.push_back({Act::Roof, roof_, {}, {}, -1});
        for (const Entry e : order)
            Render(e);
        return steps_;
    }

private:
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
    // the largest the field takes.
    std::string EdgeText(bool zeroTaken)
    {
        const int pick = d_.Int(zeroTaken ? 0 : 1, 2);
        if (pick == 0)
            return "0";
        if (pick == 1)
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

// ---- what a window shows and holds ---------------------------------------------------------------------

// One tab drawn: its recording, what it left for its sheet and export.
struct TabShown {
    std::string caption;
    ViewLeft left;
    std::vector<uint8_t> recording;
    // The drawing as it was shown, not drawn by a click: its point table may hold rows an
    // earlier view left.
    bool asShown = false;
};

struct Shown {
    std::map<std::string, std::string> panel;   // a control's name -> what it shows
    std::map<std::string, std::string> rezudes; // "Rezude2.Span" -> the value
    std::vector<TabShown> tabs;
};

std::string Exact(double v)
{
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.9g", v);
    return buffer;
}

// Two numbers alike to a few units in the seventh significant digit, or two texts alike.
bool Near(const std::string& a, const std::string& b, double relative, double absolute = 0)
{
    if (a == b)
        return true;
    char* endA = nullptr;
    char* endB = nullptr;
    const double x = std::strtod(a.c_str(), &endA), y = std::strtod(b.c_str(), &endB);
    if (endA == a.c_str() || endB == b.c_str() || *endA != '\0' || *endB != '\0')
        return false;
    return std::fabs(x - y) <= std::max(absolute, relative * std::max({std::fabs(x), std::fabs(y), 1.0}));
}

// Two drawings whose texts are the same and whose points and bounds lie within a few units of
// the seventh digit: what one drawing from a rise that differs in its last bits gives.
// (The point table of a drawing as shown may hold rows of an earlier view: `points` false
// leaves it out.)
bool NearDrawing(const ViewLeft& a, const ViewLeft& b, bool points, std::string* why = nullptr)
{
    // Five thousandths of a drawing unit (a two-thousandth of an inch, five thousandths of a
    // millimetre) or the fifth digit.
    constexpr double kRelative = 5e-5, kAbsolute = 5e-3;
    const auto apart = [why](const char* what, std::size_t i, const std::string& x, const std::string& y) {
        if (why)
            *why = std::string(what) + " " + std::to_string(i) + ": " + x + " became " + y;
        return false;
    };
    if (a.points.size() != b.points.size() || a.bounds.size() != b.bounds.size() ||
        a.dimPoints.size() != b.dimPoints.size())
        return apart("sizes", 0, {}, {});
    for (std::size_t i = 0; points && i < a.points.size(); ++i)
        if (!Near(Exact(a.points[i]), Exact(b.points[i]), kRelative, kAbsolute))
            return apart("point value", i, Exact(a.points[i]), Exact(b.points[i]));
    for (std::size_t i = 0; i < a.bounds.size(); ++i)
        if (!Near(Exact(a.bounds[i]), Exact(b.bounds[i]), kRelative, kAbsolute))
            return apart("bound", i, Exact(a.bounds[i]), Exact(b.bounds[i]));
    for (std::size_t i = 0; i < a.dimPoints.size(); ++i)
        if (!Near(a.dimPoints[i], b.dimPoints[i], kRelative, kAbsolute))
            return apart("dimension item", i, a.dimPoints[i], b.dimPoints[i]);
    return true;
}

// Where a difference was found.
enum class When : int8_t { Typing, Saving, NewWindow, SavedAgain, AfterUnitSwitch };

std::string WhenText(When w)
{
    switch (w) {
    case When::Typing: return "while typing";
    case When::Saving: return "Save As";
    case When::NewWindow: return "opened in a new window";
    case When::SavedAgain: return "saved again from the new window";
    case When::AfterUnitSwitch: return "opened after a unit switch and back";
    }
    return {};
}

// A difference between the window before the save and after an open (or a message that should
// not have come): where, what (the key known faults are told by: "panel FtSpan(2)",
// "rezude Rezude2.Span", "tab Design", "file Span2", "open", "save", "error") and how.
struct Difference {
    Difference(When w, std::string k, std::string b, std::string a, bool near = false, std::string n = {})
        : when(w), key(std::move(k)), before(std::move(b)), after(std::move(a)), nearDrawing(near), note(std::move(n))
    {
    }
    When when;
    std::string key;
    std::string before, after;
    // A tab: drawn alike but for the last digits of its points (NearDrawing).
    bool nearDrawing = false;
    std::string note; // more about it
    // A tab: the largest coordinate of its drawing, in drawing units.
    double extent = 0;
    std::string Detail() const
    {
        std::string text = WhenText(when) + ": " + key;
        if (!before.empty() || !after.empty())
            text += ": " + Quoted(before) + " became " + Quoted(after);
        return text + note;
    }
};

// The keys of a project file and their values.
std::map<std::string, std::string> KeysOf(const std::string& bytes)
{
    std::map<std::string, std::string> k;
    std::istringstream in(bytes);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::size_t eq = line.find('=');
        if (eq != std::string::npos)
            k[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return k;
}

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
    const auto put = [&](const char* key, const std::string& value) { out[name + "." + key] = value; };
    for (const auto& [key, get] : kFloats)
        put(key, Exact((r.*get)()));
    // The hip or valley lumber where the roof has one (the gambrel and the dual slope keep it
    // unused).
    const bool hipVal = (name == "Rezude1" && roofType != 0 && roofType != 3 && roofType != 4 && roofType != 13) ||
                        (name == "Rezude2" && (roofType == 10 || roofType == 8));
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

bool IsTab(const Difference& d)
{
    return Starts(d.key, "tab ");
}

// The drawings and every value the calculation works out again from the inputs: the heel and
// seat (shown, saved and, locked at the value worked out, held), the gambrel's derived spans,
// heights and slopes.
bool IsWorkedOut(const Difference& d)
{
    static const std::set<std::string> kKeys{
        "panel page 0: FtHeel(0)", "panel page 0: FtSeat(0)", "panel page 1: FtHeel(1)", "panel page 1: FtSeat(1)",
        "file Heel",               "file Seat",               "file Heel2",              "file Seat2",
        "rezude Rezude1.Heel (locked)", "rezude Rezude1.Seat (locked)", "rezude Rezude2.Heel (locked)",
        "rezude Rezude2.Seat (locked)"};
    return IsTab(d) || kKeys.count(d.key) != 0;
}

// A value that differs only in what seven significant digits do not hold, and what that moves.
bool InTheLastDigits(const Difference& d)
{
    // Beyond a million drawing units (the longest runs) the last digits reach the sixteenths
    // and millimetres the dimensions give.
    if (IsTab(d))
        return d.nearDrawing || d.extent > 1e6;
    if (Starts(d.key, "rezude ") || Starts(d.key, "file "))
        return Near(d.before, d.after, 1e-5);
    return false;
}

const std::vector<Known>& KnownFaults()
{
    // The roofs of one rezude, whose second rezude no field shows.
    static const std::set<std::string> kOneRezude{"Common Gable", "Common Shed", "Hip",   "Valley",
                                                  "Bay Roof",     "Blind Valley", "Octagon"};
    static const std::vector<Known> known{
        // Issue item 14.
        {"a one-rezude roof's second rezude holds after Open what it does not in a new window (item 14)",
         [](const Case& c, const Difference& d) {
             return kOneRezude.count(c.roof.roof) && Starts(d.key, "rezude Rezude2.") &&
                    d.key != "rezude Rezude2.Kneewall";
         }},
        // Issue item 4: every difference of a bay saved without all four of its dimensions.
        {"a bay saved before its dimensions reopens as another roof (item 4)",
         [](const Case& c, const Difference&) {
             if (c.roof.roof != "Bay Roof")
                 return false;
             for (const char* key : {"Projection", "Face", "Back", "BayAngle"}) {
                 const auto value = c.saved.find(key);
                 if (value == c.saved.end() || std::strtod(value->second.c_str(), nullptr) == 0)
                     return true;
             }
             return false;
         }},
        // Issue item 5.
        // (A dutch run refused, 0 with "Projection must be entered if bay angle = 90º", is shown
        // on in its field, and the dutch end's face and back stop following the main run.)
        {"a dutch hip's second rezude does not hold its dutch run (item 5)",
         [](const Case& c, const Difference& d) {
             static const std::set<std::string> kKeys{
                 "rezude Rezude2.Span",   "file Span2",            "panel page 0: FtSpan(2)", "rezude Rezude2.m_Face",
                 "rezude Rezude2.m_Back", "rezude Rezude2.m_Projection", "file Face",      "file Back",
                 "file Projection"};
             return c.roof.roof == "Dutch Hip" && kKeys.count(d.key) != 0;
         },
         IsWorkedOut},
        // Issue item 6, and the gambrel's ridge and fascia boxes, which the load leaves as it
        // leaves the rezude box (a fascia of 0 typed shows empty boxes, opened 0" | 0").
        {"a gambrel's lumber boxes after reopening (item 6; the ridge and fascia boxes: same cause)",
         [](const Case& c, const Difference& d) {
             return c.roof.roof == "Gambrel Roof" &&
                    (d.key == "panel page 0: LWRezude(0)" || d.key == "panel page 0: LWRidge" ||
                     d.key == "panel page 0: LWFascia(0)");
         }},
        // Issue item 3: a kneewall box ticked over a height of 0.
        {"a kneewall of 0 or less is shown but not used (item 3)",
         [](const Case& c, const Difference& d) {
             for (const char* i : {"0", "1"}) {
                 const std::string page = std::string("panel page ") + (c.roof.roof == "Dual Slope" ? i : "0") + ": ";
                 if (d.key == page + "chkKneewall(" + i + ")" || d.key == page + "FtKneewall(" + i + ")" ||
                     d.key == page + "Label(" + i + ")")
                     return d.before.find("[1]") != std::string::npos || Starts(d.before, "0") ||
                            Starts(d.before, "-") || Starts(d.before, "Kneewall:") ||
                            d.before.find("(disabled)") != std::string::npos;
             }
             return false;
         }},
        // Issue items 1 and 7: a custom gambrel whose derived values break a rule is saved as a
        // file the load refuses; one whose values are kept behind their rounded texts comes back
        // a step off.
        // (An upper run of 0 under an upper height typed: "DrawGambrelPreview: 6 - Overflow".)
        {"a gambrel whose derived runs, heights or slopes break a rule saves a file it cannot open (items 1, 2)",
         [](const Case& c, const Difference& d) {
             return c.roof.roof == "Gambrel Roof" &&
                    ((d.key == "open" && d.after.find("can't load rezude (") != std::string::npos) ||
                     (d.key == "error" && d.after.find("DrawGambrelPreview") != std::string::npos));
         },
         // The window the file was refused in shows what it showed before.
         [](const Difference&) { return true; }},
        {"a custom gambrel's values kept behind their rounded texts come back a step off (item 7)",
         [](const Case& c, const Difference& d) {
             static const std::set<std::string> kFields{
                 "panel page 0: FtSpan(0)",  "panel page 0: FtSpan(2)", "panel page 0: FtRidge(0)",
                 "panel page 0: FtRidge(1)", "panel page 0: LWSlope(0)", "panel page 0: LWSlope(2)",
                 "file UpperSpan",           "file LowerSpan",           "file UpperHeight",
                 "file LowerHeight",         "file UpperSlope",          "file LowerSlope",
                 "file Span",                "file Slope",               "rezude Rezude1.Span",
                 "rezude Rezude1.Slope",     "rezude Rezude2.Span",      "rezude Rezude2.Slope",
                 "rezude Rezude2.degrees",   "rezude Rezude1.degrees",   "rezude Rezude1.Overhang",
                 "rezude Rezude2.Overhang"};
             return c.roof.roof == "Gambrel Roof" && c.saved.count("GambrelType") &&
                    c.saved.at("GambrelType") == "Custom" && kFields.count(d.key) != 0;
         },
         IsWorkedOut},
        // Found by this round trip: the blind valley's ridge typed works the main roof's rise
        // out and shows it in its box, but its degree list keeps the angle of before; the file
        // saves that angle, and reopened the list shows the rise's own.
        {"a blind valley's ridge typed leaves the main slope's degree list showing the angle of before",
         [](const Case& c, const Difference& d) {
             return c.roof.roof == "Blind Valley" && (c.Typed("FtRidge(0)") || c.Typed("FtRidge(1)")) &&
                    (d.key == "file Degrees2" || d.key == "panel page 0: cboDegrees(2)");
         }},
        // Found by this round trip: a custom gambrel's slope typed in degrees reopens with its
        // degree list at the regular gambrel's angle (22.5, 67.5), and its rise cut to the
        // slope box's four decimals.
        {"a custom gambrel's angles typed reopen as the regular gambrel's",
         [](const Case& c, const Difference& d) {
             return c.roof.roof == "Gambrel Roof" &&
                    (d.key == "file Degrees0" || d.key == "file Degrees2" || d.key == "panel page 0: cboDegrees(0)" ||
                     d.key == "panel page 0: cboDegrees(2)");
         },
         IsWorkedOut},
        // Found by this round trip: a degree list showing the angle of a rise (after Settings >
        // Degrees) shows it to fifteen digits; opened, to the seven of a Single.
        {"a degree list shows the same angle to fifteen digits before the save and to seven after it",
         [](const Case&, const Difference& d) {
             return (Starts(d.key, "panel page ") && d.key.find("cboDegrees(") != std::string::npos) ||
                            Starts(d.key, "file Degrees")
                        ? Near(d.before, d.after, 1e-6)
                        : false;
         }},
        // Issue item 13: the hip plan shown keeps its slope label of before a change of the
        // slope entry until it is drawn again.
        {"a figure depends on the path that led to it: the plan's slope label after Settings > Degrees (item 13)",
         [](const Case& c, const Difference& d) {
             return (c.Typed("mnuSettingsDegrees") || c.Typed("mnuSettingsRiseOverRun")) &&
                    d.key == "tab Design (as shown)" && Starts(d.note, " records another drawing");
         }},
        // Issue item 4 again: a bay whose fields were emptied (by a roof-type choice or a unit
        // switch) keeps its dimensions of before in the rezude and saves them.
        {"a bay saved with its fields empty reopens as another roof (item 4)",
         [](const Case& c, const Difference& d) {
             return c.roof.roof == "Bay Roof" && d.before.empty() &&
                    (d.key == "panel FtProjection" || d.key == "panel FtFace" || d.key == "panel FtBack" ||
                     d.key == "panel FtBayAngle");
         },
         [](const Difference& d) { return IsWorkedOut(d) || Starts(d.key, "panel Ft"); }},
        // Found by this round trip: a heel or seat locked by its box holds the value the
        // calculation gave, in full (3.18293738"), while its field shows it to the unit (3 3/16");
        // opened, the field left gives the value shown.
        {"a heel or seat locked by its box holds the value worked out in full behind its rounded text",
         [](const Case& c, const Difference& d) {
             return (c.Typed("chkHeel(0)") || c.Typed("chkSeat(0)") || c.Typed("chkHeel(1)") || c.Typed("chkSeat(1)")) &&
                    (Starts(d.key, "rezude Rezude1.Heel") || Starts(d.key, "rezude Rezude1.Seat") ||
                     Starts(d.key, "rezude Rezude2.Heel") || Starts(d.key, "rezude Rezude2.Seat"));
         },
         IsWorkedOut},
        // Found by this round trip: a bay's Design tab, after a length typed, shows a drawing
        // other than the one it draws when drawn again (the working run test keeps the same
        // fault for the bay's member tabs).
        {"a bay's Design tab shows a drawing of before after a length is typed",
         [](const Case& c, const Difference& d) {
             return c.roof.roof == "Bay Roof" && d.key == "tab Design (as shown)";
         }},
        // Found by this round trip: after a unit switch a dutch hip shows "Don't use Ledger"
        // while its dutch rezude has the ledger's board again; opened, it has none.
        {"a dutch hip's ledger choice shown is not the one used after a unit switch",
         [](const Case& c, const Difference& d) {
             return c.roof.roof == "Dutch Hip" && c.saved.count("DutchLedger") &&
                    c.saved.at("DutchLedger") == "No Ledger" && Starts(d.key, "rezude Rezude2.Ridge");
         },
         IsWorkedOut},
        // Found by this round trip: the bay, the octagon and the valley save the hip end's
        // slope they do not use as a new window leaves it (the default), and opened again
        // as the calculation leaves it (the main slope): the file changes on every save.
        {"a roof without a hip end of its own saves a hip-end slope that changes on each Open",
         [](const Case& c, const Difference& d) {
             return (c.roof.roof == "Bay Roof" || c.roof.roof == "Octagon" || c.roof.roof == "Valley") &&
                    d.key == "file HipEndSlope";
         }},
        // Found by this round trip: after Settings > Rise over Run the rise of an angle typed
        // is shown to four decimals, and Save As commits that box: the roof saved (12.8684 for
        // 47 degrees) is not the roof shown before the save (12.8684244).
        {"Save As commits a rise box rounded to four decimals after Settings > Rise over Run",
         [](const Case& c, const Difference& d) {
             return c.Typed("mnuSettingsRiseOverRun") &&
                    (d.key == "rezude Rezude1.Slope" || d.key == "rezude Rezude1.degrees" ||
                     d.key == "rezude Rezude2.Slope" || d.key == "rezude Rezude2.degrees" ||
                     d.key == "rezude Rezude1.HipEndSlope" || d.key == "rezude Rezude1.HipEndDegrees" ||
                     d.key == "file Slope" || d.key == "file HipEndSlope" || Starts(d.key, "file Degrees")) &&
                    Near(d.before, d.after, 5e-3);
         },
         InTheLastDigits},
        // Found by this round trip: a dutch hip's main run over half the longest length gives
        // its end a face and back (twice the run) beyond the bay dimensions' bound: the window
        // takes the run, saves Face=2097152, and the load refuses the file.
        {"a dutch hip's main run gives a face the load refuses",
         [](const Case& c, const Difference& d) {
             return c.roof.roof == "Dutch Hip" && d.key == "open" &&
                    (d.after.find("(Face = ") != std::string::npos || d.after.find("(Back = ") != std::string::npos);
         },
         [](const Difference&) { return true; }},
        // Found by this round trip: choosing the gambrel again (after a unit switch) makes a
        // level cut the plumb cut in the Settings menu only; the gambrel's own cut stays level
        // and its section is drawn so, while the file saves the plumb cut (5 1/2" apart).
        {"a gambrel's level cut is drawn after the roof-type choice made the saved cut plumb",
         [](const Case& c, const Difference& d) {
             return c.roof.roof == "Gambrel Roof" && c.Typed("mnuGambrelLevel") && IsTab(d);
         }},
        // Found by this round trip: a heel locked at 0 takes the overhang away inside the
        // calculation, after the hip's or valley's own overhang was worked out from it: the hip
        // or valley (and the unequal span valley's short valley) is drawn with the overhang the
        // roof no longer has, and opened, without it.
        {"a heel locked at 0 draws the hip or valley with the overhang it takes away",
         [](const Case& c, const Difference& d) {
             return c.saved.count("Heel") &&
                    c.saved.at("Heel") == "0" && c.saved.count("HeelLocked") && c.saved.at("HeelLocked") == "1" &&
                    IsTab(d);
         }},
        // Found by this round trip: Hip Layout > Make Overhangs Equal works a regular hip out
        // as a bastard hip; its Common and Hip Rezude tabs draw 1.3 mm from the same roof
        // opened (a metric hip of 100/1000 over 3600).
        {"Make Overhangs Equal works a regular hip out as a bastard hip",
         [](const Case& c, const Difference& d) {
             return c.roof.roof == "Hip" && c.Typed("mnuHipLayoutOverhangsEqual") && IsTab(d);
         }},
        // Found by this round trip: the bay dimension worked out from the other three is kept
        // in its field in full behind its text (49.1827 degrees), and the plan is drawn from
        // the fields; opened, the field holds its text. At the steepest slope the Design tab
        // moves by a tenth of an inch.
        {"a bay dimension worked out is kept in its field in full behind its text",
         [](const Case& c, const Difference& d) {
             return c.roof.roof == "Bay Roof" && (d.key == "tab Design" || d.key == "tab Design (as shown)");
         }},
        // Found by this round trip: a spacing kept over a unit switch is shown again in
        // sixteenths (19.2" as 19 3/16") while the rezude keeps 19.2; the file saves the text.
        {"a spacing kept over a unit switch is shown in sixteenths but used in full",
         [](const Case& c, const Difference& d) {
             return c.Typed("cboSpacing") && (d.key == "rezude Rezude1.spacing" || d.key == "file Spacing");
         },
         IsWorkedOut},
        // Found by this round trip: a metric blind valley whose main roof's rise was given as a
        // rise (a list row, or typed) is opened with the rise of the list's angle to two
        // decimals (5.71 gives 99.98/1000, not 100/1000): every tab draws a hair otherwise.
        {"a metric blind valley's main rise is opened as the rise of its angle to two decimals",
         [](const Case& c, const Difference& d) {
             return c.roof.roof == "Blind Valley" && c.roof.metric && c.saved.count("Degrees") &&
                    c.saved.at("Degrees") == "0" &&
                    (IsTab(d) || d.key == "panel page 0: FtRidge(0)" || d.key == "panel page 0: FtRidge(1)");
         }},
        // Found by this round trip (see its report): a value the window keeps in full (a rise
        // worked out from an angle typed or from a list row, a heel or seat locked at the value
        // the calculation gave) is written to the file's seven significant digits and comes
        // back a few units off in its last bits; the drawings move by as little.
        {"a rise or a locked heel kept in full comes back from the file's seven digits a hair off",
         [](const Case&, const Difference& d) {
             return ((Starts(d.key, "rezude ") || Starts(d.key, "file ")) && Near(d.before, d.after, 1e-6)) ||
                    (IsTab(d) && d.nearDrawing);
         },
         InTheLastDigits},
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
    // Found by this round trip: a click on the heel or seat lock of an octagon (and a heel or
    // seat typed while locked) works it out as a common roof with a square hip: the hip run
    // shows the run times the square root of 2, the plan and the hip tab are drawn for it.
    if (roof == "Octagon" && (e == Entry::Heel0 || e == Entry::Seat0))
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
            window->RunCommand(item->id);
            QApplication::processEvents();
            break;
        }
        case Act::Page: ClickTab(Panel().InputTabs(), step.index); break;
        case Act::ViewTab:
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
        TabShown t{caption, Snapshot(State()), {}};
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
        return TabNow(tabs.TabCaption(tab).toStdString());
    }

    Shown WhatIsShown()
    {
        Shown s;
        s.rezudes = InputsOf(*State().Rezude1, "Rezude1", State().RoofType);
        for (auto& [key, value] : InputsOf(*State().Rezude2, "Rezude2", State().RoofType))
            s.rezudes[key] = value;
        input::TabStrip& tabs = *window->viewTabs();
        const int shown = tabs.CurrentTab();
        // The tab as it is shown, then every tab drawn by its click (the one shown last).
        TabShown asShown = TabNow(tabs.TabCaption(shown).toStdString() + " (as shown)");
        asShown.asShown = true;
        if (State().RoofType != 8 || shown != 0)
            s.tabs.push_back(std::move(asShown));
        for (int tab = 0; tab < tabs.TabCount(); ++tab)
            if (tab != shown)
                s.tabs.push_back(DrawTab(tabs, tab));
        if (tabs.TabCount() > 1)
            s.tabs.push_back(DrawTab(tabs, shown));
        // The panel beside the Design tab (a layout covers it); the spacing, shown beside the
        // layout only, as its list holds it.
        if (shown != 0)
            ClickTab(tabs, 0);
        s.panel = PanelShown();
        if (State().RoofType == 1 || State().RoofType == 12 || State().RoofType == 9)
            s.panel["cboSpacing (beside the layout)"] = Panel().cboSpacing().currentText().toStdString();
        return s;
    }

    static void Compare(const Shown& was, const Shown& now, When when, std::vector<Difference>& out)
    {
        const auto maps = [&](const char* what, const std::map<std::string, std::string>& a,
                              const std::map<std::string, std::string>& b) {
            std::set<std::string> keys;
            for (const auto& [k, v] : a)
                keys.insert(k);
            for (const auto& [k, v] : b)
                keys.insert(k);
            for (const std::string& k : keys) {
                const auto x = a.find(k), y = b.find(k);
                const std::string before = x == a.end() ? "(not shown)" : x->second;
                const std::string after = y == b.end() ? "(not shown)" : y->second;
                if (before != after)
                    out.push_back({when, std::string(what) + " " + k, before, after});
            }
        };
        maps("panel", was.panel, now.panel);
        maps("rezude", was.rezudes, now.rezudes);
        if (was.tabs.size() != now.tabs.size()) {
            out.push_back({when, "tabs", std::to_string(was.tabs.size()) + " drawings",
                           std::to_string(now.tabs.size()) + " drawings"});
            return;
        }
        for (std::size_t i = 0; i < was.tabs.size(); ++i) {
            const TabShown &a = was.tabs[i], &b = now.tabs[i];
            const std::string key = "tab " + a.caption;
            Difference d{when, key, {}, {}};
            std::string apart;
            d.nearDrawing = NearDrawing(a.left, b.left, !a.asShown, &apart);
            for (const float bound : a.left.bounds)
                d.extent = std::max(d.extent, std::fabs(static_cast<double>(bound)));
            if (a.caption != b.caption) {
                out.push_back({when, "tabs", a.caption, b.caption});
            } else if (!a.left.SameDrawing(b.left)) {
                d.note = " draws otherwise (" + (d.nearDrawing ? std::string("alike to the last digits") : apart) +
                         "):\n      before: " + ::testing::PrintToString(a.left) +
                         "\n      after:  " + ::testing::PrintToString(b.left);
                out.push_back(d);
            } else if (!(a.left == b.left) && !a.asShown) {
                std::size_t at = 0;
                while (at < a.left.points.size() && a.left.points[at] == b.left.points[at])
                    ++at;
                d.note = " leaves another point table (from value " + std::to_string(at) + ": " +
                         (at < a.left.points.size() ? Exact(a.left.points[at]) + " became " + Exact(b.left.points[at])
                                                    : std::string()) +
                         ")";
                out.push_back(d);
            } else if (a.recording != b.recording) {
                d.note = " records another drawing" + RecordingDifference(a.recording, b.recording);
                out.push_back(d);
            }
        }
    }

    // Where two recordings first differ, with the printable bytes around it (a text drawn).
    static std::string RecordingDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
    {
        // After the 18-byte header, which gives the sizes.
        std::size_t at = std::min<std::size_t>({18, a.size(), b.size()});
        while (at < a.size() && at < b.size() && a[at] == b[at])
            ++at;
        const auto around = [at](const std::vector<uint8_t>& r) {
            std::string text;
            for (std::size_t i = at > 24 ? at - 24 : 0; i < std::min(r.size(), at + 24); ++i)
                text += r[i] >= 32 && r[i] < 127 ? static_cast<char>(r[i]) : '.';
            return text;
        };
        return " (at byte " + std::to_string(at) + ": \"" + around(a) + "\" became \"" + around(b) + "\")";
    }

    // The keys a project saved again writes otherwise.
    static std::vector<Difference> FileDifferences(const std::string& saved, const std::string& again)
    {
        std::vector<Difference> out;
        const std::map<std::string, std::string> a = KeysOf(saved), b = KeysOf(again);
        for (const auto& [key, value] : a) {
            const auto there = b.find(key);
            const std::string other = there == b.end() ? "(missing)" : there->second;
            if (other != value)
                out.push_back({When::SavedAgain, "file " + key, value, other});
        }
        for (const auto& [key, value] : b)
            if (!a.count(key))
                out.push_back({When::SavedAgain, "file " + key, "(missing)", value});
        if (out.empty() && saved != again)
            out.push_back({When::SavedAgain, "file", {}, {}, false, " " + FirstDifference(saved, again)});
        return out;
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
    };

    // The focus put where a person leaves it before looking the roof over: on the roof-type
    // list. The field that had it (the run, after an Open) commits as it is left.
    void LeaveTheFields()
    {
        Panel().cboType().setFocus();
        QApplication::processEvents();
    }

    // The whole round trip of one roof.
    Trip RoundTrip(const RoofCase& roof)
    {
        Trip t;
        std::vector<Difference>& out = t.found;
        StartAfresh();
        if (roof.metric)
            SwitchUnits(true);
        for (const Step& step : roof.steps) {
            std::string said;
            const std::size_t from = prompts.Messages().size();
            const bool done = Do(step, roof, said);
            t.log.push_back(Describe(step) + (done ? "" : "  (not there: skipped)") + said);
            for (const std::string& e : ErrorsSince(from))
                if (IsErrorNumber(e))
                    out.push_back({When::Typing, "error", Describe(step), e});
        }
        LeaveTheFields();
        const Shown typed = WhatIsShown();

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
        Compare(typed, WhatIsShown(), When::NewWindow, out);
        const std::string again = Scratch("round-trip-again.rft");
        QFile::remove(QString::fromStdString(again));
        SaveProjectAs(again);
        for (const Difference& d : FileDifferences(t.saved, sparvik_test::ReadBytes(again)))
            out.push_back(d);

        // The unit system switched and back in that window, the project opened again.
        SwitchUnits(!roof.metric);
        SwitchUnits(roof.metric);
        from = prompts.Messages().size();
        OpenProject(file);
        for (const std::string& e : ErrorsSince(from))
            out.push_back({When::AfterUnitSwitch, "open", {}, e});
        LeaveTheFields();
        Compare(typed, WhatIsShown(), When::AfterUnitSwitch, out);
        return t;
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
        for (std::size_t i = 0; i < trip.found.size(); ++i)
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
        for (std::size_t i = 0; i < trip.found.size(); ++i) {
            if (by[i])
                ++known[by[i]->fault];
            else
                out.push_back(trip.found[i]);
        }
        return out;
    }

    // The fewest steps of the roof that still give a difference `key` no known fault explains.
    RoofCase Shrink(RoofCase roof, const std::string& key)
    {
        bool smaller = true;
        while (smaller) {
            smaller = false;
            for (std::size_t i = 1; i < roof.steps.size(); ++i) {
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
        if (const char* wanted = std::getenv("SPARVIK_ROUND_TRIP_SHRINK")) {
            // The difference named (a part of its key), else the first.
            std::string key = unexplained.front().key;
            for (const Difference& d : unexplained)
                if (d.key.find(wanted) != std::string::npos) {
                    key = d.key;
                    break;
                }
            const RoofCase least = Shrink(roof, key);
            const Trip again = RoundTrip(least);
            std::map<std::string, int> ignored;
            std::string leastDetails;
            for (const Difference& d : Unexplained(least, again, ignored))
                leastDetails += "\n    " + d.Detail();
            std::cout << "[ SHRUNK ] " << key << ": " << Report(least, again.log) << "differences:" << leastDetails
                      << "\n";
        }
    }
};

TEST_P(RandomRoundTrip, TheRoofOpenedIsTheRoofSaved)
{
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
        if (c.metric != which.metric || c.steps.empty() || c.steps.front().target != roof)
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

} // namespace
} // namespace e2e_test
