#include "tests/e2e/round_trip/roof_drawer.h"

#include <cmath>
#include <initializer_list>

#include "document/field_rules.h"
#include "input/roof_types.h"

namespace e2e_test::round_trip {

using common::RoofType;

namespace {

// An entry of a roof type, drawn into a roof with its chance (and at times twice).
struct Offer {
    Entry entry;
    double chance;
};

std::vector<Offer> OffersOf(RoofType type)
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
    switch (type) {
    case RoofType::CommonGable:
    case RoofType::CommonShed: return with({{E::Run0, 0.95}, {E::Kneewall0, 0.35}});
    case RoofType::DualSlope:
        return with({{E::Run0, 0.9}, {E::Kneewall0, 0.3}, {E::Slope1, 0.9}, {E::Run1, 0.9}, {E::Overhang1, 0.6},
                     {E::Heel1, 0.25}, {E::Seat1, 0.25}, {E::Rezude1, 0.4}, {E::Fascia1, 0.3}, {E::Kneewall1, 0.3},
                     {E::SecondRezudeWalk, 0.35}});
    case RoofType::Hip:
        return with({{E::Run0, 0.95}, {E::Slope2, 0.7}, {E::HipVal, 0.4}, {E::Spacing, 0.3}, {E::LastCommon, 0.3},
                     {E::HipLayout, 0.3}});
    case RoofType::Valley: return with({{E::Run0, 0.95}, {E::HipVal, 0.4}});
    case RoofType::UnequalSpanValley: return with({{E::Run0, 0.9}, {E::Run2, 0.9}, {E::HipVal, 0.4}});
    case RoofType::Bay:
        return with({{E::Projection, 0.9}, {E::Face, 0.9}, {E::Back, 0.5}, {E::BayAngle, 0.7}, {E::HipVal, 0.4}});
    case RoofType::DutchHip: return with({{E::Run0, 0.95}, {E::Run2, 0.8}, {E::HipVal, 0.4}, {E::DutchLedger, 0.4}});
    case RoofType::Octagon: return with({{E::Run0, 0.8}, {E::Run2, 0.4}, {E::HipVal, 0.4}, {E::Spacing, 0.3}});
    case RoofType::BlindValley:
        return {{E::Slope0, 0.95}, {E::Slope2, 0.9},       {E::Run0, 0.95},       {E::RidgeLength0, 0.25},
                {E::RidgeLength1, 0.25}, {E::Ridge, 0.3},  {E::Rezude0, 0.4},     {E::HipVal, 0.3},
                {E::SlopeEntry, 0.35},   {E::UnitsAndBack, 0.3}, {E::AnyTab, 0.8}, {E::AnyTab, 0.5},
                {E::RoofDetour, 0.25}};
    default:
        // The gambrel: the regular one's lower span and overhang, and in custom mode the rest.
        return {{E::Run0, 0.95},        {E::Overhang0, 0.7},      {E::Heel0, 0.2},         {E::Seat0, 0.2},
                {E::Rezude0, 0.4},      {E::Fascia0, 0.3},        {E::Ridge, 0.3},         {E::GambrelMode, 0.7},
                {E::GambrelSupport, 0.5}, {E::GambrelCut, 0.3},   {E::Slope0, 0.6},        {E::Slope2, 0.6},
                {E::Run2, 0.6},         {E::RidgeLength0, 0.4},   {E::RidgeLength1, 0.4},  {E::UpperFascia, 0.3},
                {E::FasciaCut, 0.2},    {E::SlopeEntry, 0.3},   {E::UnitsAndBack, 0.3},   {E::AnyTab, 0.8},        {E::AnyTab, 0.5},
                {E::RoofDetour, 0.25}};
    }
}

// Draws one roof: its entries in a random order, each rendered into the steps a person takes,
// with values within the fields' rules that make a roof (a run with room for its dutch end, a
// bay whose hips stay apart, a lumber size of real lumber), and at times a value at a
// rule's edge (0 where it is taken, the smallest, the largest).
class RoofDrawer {
public:
    RoofDrawer(Draw& d, const std::string& roof, bool metric)
        : d_(d), roof_(roof), type_(RoofTypeOf(roof)), metric_(metric)
    {
    }

    std::vector<Step> Steps()
    {
        std::vector<Entry> order;
        for (const Offer& offer : OffersOf(type_)) {
            if (d_.Chance(offer.chance))
                order.push_back(offer.entry);
            if (d_.Chance(offer.chance * 0.15)) // typed again later
                order.push_back(offer.entry);
        }
        d_.Shuffle(order);
        // At times the roof type is chosen while another roof type shows one of its tabs.
        if (d_.Chance(0.3)) {
            steps_.push_back(ChooseRoof(OtherRoof()));
            steps_.push_back({Act::ViewTab, {}, {}, {}, d_.Int(0, 5)});
        }
        steps_.push_back(ChooseRoof(roof_));
        for (const Entry e : order)
            Render(e);
        return steps_;
    }

    // A crowded roof of the kind: the roof type chosen, a few of its other entries, then the
    // kind's own, typed last so that they hold.
    std::vector<Step> CrowdedSteps(Crowding kind)
    {
        using E = Entry;
        std::vector<Entry> order;
        for (const Offer& offer : OffersOf(type_)) {
            switch (offer.entry) {
            case E::Slope0: case E::Slope1: case E::Slope2:
            case E::Run0: case E::Run1: case E::Run2:
            case E::LastCommon: case E::Projection: case E::Face: case E::Back: case E::BayAngle:
            case E::RidgeLength0: case E::RidgeLength1:
            case E::SlopeEntry: case E::UnitsAndBack: case E::RoofDetour: case E::SecondRezudeWalk:
                continue; // the slopes, runs and unit system stay as the kind types them
            case E::Heel0: case E::Heel1: case E::Seat0: case E::Seat1:
                // The kinds that lock a heel of their own click its box once.
                if (kind == Crowding::ShallowHip || kind == Crowding::MetricValley)
                    continue;
                [[fallthrough]];
            case E::HipVal: case E::Rezude0:
                // The shallow hip's lumber is its own, typed after its heel: a hip typed
                // before, at the heel the window works out, is refused.
                if (kind == Crowding::ShallowHip && (offer.entry == E::HipVal || offer.entry == E::Rezude0))
                    continue;
                [[fallthrough]];
            default:
                if (d_.Chance(offer.chance * 0.6))
                    order.push_back(offer.entry);
            }
        }
        d_.Shuffle(order);
        steps_.push_back(ChooseRoof(roof_));
        for (const Entry e : order)
            Render(e);
        // The Design tab, beside which the panel shows every field (a member tab covers it).
        Emit({Act::ViewTab, {}, {}, {}, 0});
        RenderCrowding(kind);
        return steps_;
    }

private:
    // ---- the crowded roofs ----

    // The slope of that index at the rise (over the unit run), as a pair or in degrees as the
    // slope entry stands.
    void SlopeAt(int index, double rise)
    {
        if (degrees_) {
            const double angle = std::atan(rise / UnitRun()) * 180 / M_PI;
            Emit({Act::Degrees, "cboDegrees(" + std::to_string(index) + ")", Decimal(angle, 2), {}, -1});
        } else {
            Emit({Act::Pair, "LWSlope(" + std::to_string(index) + ")", Decimal(rise, metric_ ? 0 : 3),
                  Decimal(UnitRun()), -1});
        }
        rises_[index] = rise;
    }
    // A rise in 12 (or its share of 1000) between the bounds given.
    double RiseIn12(double lo, double hi)
    {
        const double rise = d_.Real(lo, hi) / 12 * UnitRun();
        return metric_ ? std::max(1.0, std::round(rise)) : std::round(rise * 4) / 4;
    }
    // The flattest or steepest rise the field takes, or one near it (within a factor of ten).
    double RiseAtABound()
    {
        const bool flat = d_.Chance(0.5);
        const double bound = flat ? UnitRun() / 1000 : UnitRun() * 50;
        if (d_.Chance(0.6))
            return bound;
        const double near = flat ? bound * d_.Real(1, 10) : bound / d_.Real(1, 10);
        return metric_ ? std::max(1.0, std::round(near)) : std::round(near * 1000) / 1000;
    }
    // The lumber pair of that name, thickness by depth in inches.
    void LumberOf(const std::string& pair, double thickness, double depth)
    {
        if (pair == "LWRezude(0)")
            depth0_ = depth;
        Emit({Act::Pair, pair, LengthText(thickness), LengthText(depth), -1});
    }
    // The runs of the roof type from its main run (inches): the second run where the roof has
    // one (the dutch run within the main run, the unequal valley's longer main run, the
    // octagon's hip run, the gambrel's upper span), and on a bay its projection and face.
    void Runs(double run, double second)
    {
        run0_ = run;
        if (Is(RoofType::Bay)) {
            bayProjection_ = std::min(run, d_.Real(12, 120));
            bayFace_ = run;
            bayAngle_ = d_.Chance(0.5) ? 45 : std::round(d_.Real(30, 60));
            Emit({Act::Length, "FtProjection", LengthText(bayProjection_), {}, -1});
            Emit({Act::Length, "FtFace", LengthText(bayFace_), {}, -1});
            Emit({Act::Length, "FtBayAngle", Decimal(bayAngle_, 2), {}, -1});
            return;
        }
        Emit({Act::Length, "FtSpan(0)", LengthText(run), {}, -1});
        if (Is(RoofType::DualSlope))
            Emit({Act::Length, "FtSpan(1)", LengthText(second > 0 ? second : run * d_.Real(0.3, 1.5)), {}, -1});
        else if (Is(RoofType::DutchHip))
            Emit({Act::Length, "FtSpan(2)", LengthText(run * d_.Real(0.1, 0.9)), {}, -1});
        else if (Is(RoofType::UnequalSpanValley))
            Emit({Act::Length, "FtSpan(2)", LengthText(run + (second > 0 ? second : d_.Real(6, 240))), {}, -1});
        else if (Is(RoofType::Octagon) && d_.Chance(0.6))
            Emit({Act::Length, "FtSpan(2)", LengthText(run / std::cos(22.5 * M_PI / 180) * d_.Real(0.8, 1.25)), {}, -1});
        else if (Is(RoofType::Gambrel) && d_.Chance(0.6))
            Emit({Act::Length, "FtSpan(2)", LengthText(run * d_.Real(0.3, 0.85)), {}, -1});
    }
    // The slopes the roof type has, from `rise` (the main one) and `other` (the hip end's, the
    // rear's, the blind valley's main roof, the gambrel's lower slope).
    void Slopes(double rise, double other)
    {
        if (Is(RoofType::Gambrel))
            Emit({Act::Menu, "mnuGambrelCustom", {}, {}, -1});
        SlopeAt(0, rise);
        if (Is(RoofType::DualSlope))
            SlopeAt(1, other);
        else if (Is(RoofType::Hip) || Is(RoofType::BlindValley) || Is(RoofType::Gambrel))
            SlopeAt(2, other);
    }
    void RenderCrowding(Crowding kind)
    {
        // At times the slopes in degrees.
        if (kind != Crowding::MetricValley && d_.Chance(0.25)) {
            degrees_ = !degrees_;
            Emit({Act::Menu, degrees_ ? "mnuSettingsDegrees" : "mnuSettingsRiseOverRun", {}, {}, -1});
        }
        switch (kind) {
        case Crowding::SmallMembers: {
            const double run = d_.Real(Is(RoofType::Gambrel) ? 72 : 12, Is(RoofType::Gambrel) ? 96 : 60);
            if (d_.Chance(0.4))
                LumberOf("LWRezude(0)", d_.Pick(std::vector<double>{0.75, 1.5}), d_.Pick(std::vector<double>{2.5, 3.5, 5.5}));
            if (!Is(RoofType::BlindValley))
                Emit({Act::Length, "FtOverhang(0)", LengthText(d_.Real(0, 6)), {}, -1});
            Slopes(RiseIn12(2, 14), RiseIn12(2, 14));
            Runs(run, run * d_.Real(0.3, 1.2));
            break;
        }
        case Crowding::SlopesAtBounds:
            Slopes(RiseAtABound(), d_.Chance(0.7) ? RiseAtABound() : RiseIn12(1, 24));
            // A bay draws nothing without its dimensions; the others at times on the run given.
            if (Is(RoofType::Bay) || d_.Chance(0.5))
                Runs(d_.Real(Is(RoofType::Gambrel) ? 72 : 18, 360), 0);
            break;
        case Crowding::LongRun:
            Slopes(RiseIn12(1, 18), RiseIn12(1, 18));
            Runs(d_.Real(1200, 3000), d_.Real(600, 3000));
            break;
        case Crowding::SlopesApart: {
            const double flat = RiseIn12(0.5, 3), steep = RiseIn12(14, 24);
            const bool endSteep = d_.Chance(0.5);
            Runs(d_.Real(60, 480), 0);
            if (d_.Chance(0.5))
                Emit({Act::Length, "FtOverhang(0)", LengthText(d_.Real(0, 24)), {}, -1});
            Slopes(endSteep ? flat : steep, endSteep ? steep : flat);
            break;
        }
        case Crowding::LastCommon: {
            // A regular hip or a bastard one.
            const double rise = RiseIn12(2, 18);
            Slopes(rise, d_.Chance(0.5) ? RiseIn12(2, 18) : rise);
            Runs(d_.Real(48, 480), 0);
            RenderLastCommon();
            break;
        }
        case Crowding::ShallowHip: {
            const double depth = d_.Pick(std::vector<double>{7.25, 9.25, 11.25, 14});
            const double hip =
                d_.Pick(std::vector<double>{2.5, 3.5, 5.5, 7.25, 9.25, 11.25}) * (depth <= 7.25 ? 0.5 : 1);
            // The heel the hip or valley sits at is locked first, no deeper than the member nor
            // than the one it replaces (7 1/4", 184 mm): the plumb cut, the depth times
            // sqrt(1 + rise^2) at any slope, keeps a seat, and 1 1/4" is past the deepest drop
            // the slopes below give (half a 1 1/2" hip times an octagon hip's rise, 20 / (12 x
            // 1.082) = 1.54: 1.16"). Then the member, then the commons, which leave a locked
            // heel as it is: the heel the window works out from deep commons is mostly deeper
            // than such a member takes, and an entry that leaves no seat is refused.
            if (!Is(RoofType::BlindValley)) {
                Emit({Act::Check, "chkHeel(0)", {}, {}, -1});
                Emit({Act::Length, "FtHeel(0)", LengthText(std::max(1.25, d_.Real(0.3, 0.9) * std::min(hip, 7.2))),
                      {}, -1});
            }
            LumberOf("LWHipVal", d_.Pick(std::vector<double>{0.75, 1.5}), hip);
            LumberOf("LWRezude(0)", 1.5, depth);
            Slopes(RiseIn12(3, 20), RiseIn12(3, 20));
            Runs(d_.Real(48, 360), 0);
            break;
        }
        case Crowding::MetricValley: {
            // Drawn in millimetres: commons of 140 to 300 deep, the valley of 89 to 235.
            const double common = d_.Pick(std::vector<double>{140, 184, 235, 286, 300});
            const double valley = d_.Pick(std::vector<double>{89, 140, 184, 235});
            LumberOf("LWRezude(0)", d_.Pick(std::vector<double>{19, 38, 45, 50}) / 25.4, common / 25.4);
            LumberOf("LWHipVal", d_.Pick(std::vector<double>{29, 38, 45, 50}) / 25.4, valley / 25.4);
            Slopes(std::round(d_.Real(300, 1200)), std::round(d_.Real(300, 1200)));
            if (!Is(RoofType::BlindValley))
                Emit({Act::Length, "FtOverhang(0)", LengthText(d_.Real(200, 700) / 25.4), {}, -1});
            Runs(d_.Real(2000, 6000) / 25.4, d_.Real(200, 3000) / 25.4);
            if (!Is(RoofType::BlindValley) && d_.Chance(0.3)) {
                Emit({Act::Check, "chkHeel(0)", {}, {}, -1});
                Emit({Act::Length, "FtHeel(0)", LengthText(d_.Real(0.4, 0.9) * common / 25.4), {}, -1});
            }
            break;
        }
        case Crowding::SteepOctagon:
            if (d_.Chance(0.5))
                LumberOf("LWRezude(0)", d_.Pick(std::vector<double>{1.5, 3}), d_.Pick(std::vector<double>{5.5, 7.25, 11.25, 14}));
            Slopes(d_.Chance(0.2) ? UnitRun() * 50 : RiseIn12(12, 24), 0);
            Runs(d_.Real(24, 480), 0);
            break;
        }
    }

    // The roof type chosen in its list, or at times by its toolbar button.
    Step ChooseRoof(const std::string& roof) { return {Act::Roof, roof, {}, {}, d_.Chance(0.4) ? 1 : -1}; }
    std::string OtherRoof()
    {
        std::string other = roof_;
        while (other == roof_)
            other = input::kRoofTypes[static_cast<std::size_t>(d_.Int(0, static_cast<int>(input::kRoofTypes.size()) - 1))]
                        .text;
        return other;
    }
    double UnitRun() const { return metric_ ? 1000 : 12; }
    double Largest() const { return document::LargestLength(metric_); }
    bool Is(RoofType type) const { return type_ == type; }

    // A length text of `inches` (drawn in inches, typed in the unit system's own steps).
    std::string LengthText(double inches)
    {
        if (metric_) {
            // Whole millimetres, or at times whole centimetres.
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
        if (pick == 1 || Is(RoofType::Hip) || Is(RoofType::Octagon))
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

    // A rise over the unit run: mostly a roof's (1 to 24 in 12), at times the flattest or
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
        // At times as a percentage, which the box turns into a rise over the unit run.
        if (d_.Chance(0.12)) {
            const double percent = std::round(rise / UnitRun() * 1000) / 10;
            Emit({Act::Pair, pair, Decimal(percent, 1) + "%", Decimal(UnitRun()), -1});
            rises_[index] = percent / 100 * UnitRun();
            return;
        }
        // At times over another run, which the box turns into the unit run.
        if (d_.Chance(0.1)) {
            Emit({Act::Pair, pair, Decimal(rise * 2), Decimal(UnitRun() * 2), -1});
            return;
        }
        Emit({Act::Pair, pair, metric_ ? Decimal(rise, 0) : Decimal(rise, 2), Decimal(UnitRun()), -1});
        rises_[index] = rise;
    }

    // Lumber: real sizes mostly, at times any size the field takes.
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
        const bool paged = Is(RoofType::DualSlope) &&
                           (step.act == Act::Length || step.act == Act::Pair || step.act == Act::Degrees ||
                            step.act == Act::Check || step.act == Act::Spin);
        if (paged && rear != (page_ == 1)) {
            page_ = rear ? 1 : 0;
            steps_.push_back({Act::Page, {}, {}, {}, page_});
        }
        steps_.push_back(step);
    }

    // The steps of one entry.
    void Render(Entry e)
    {
        using E = Entry;
        switch (e) {
        case E::Slope0:
        case E::Slope1:
        case E::Slope2: RenderSlope(e); break;
        case E::Run0:
        case E::Run1:
        case E::Run2: RenderRun(e); break;
        case E::Overhang0:
        case E::Overhang1: RenderOverhang(e == E::Overhang0 ? "FtOverhang(0)" : "FtOverhang(1)"); break;
        case E::Heel0:
        case E::Heel1:
        case E::Seat0:
        case E::Seat1: RenderHeelOrSeat(e); break;
        case E::Kneewall0:
        case E::Kneewall1: RenderKneewall(e); break;
        case E::Rezude0: Lumber("LWRezude(0)", false); break;
        case E::Rezude1: Lumber("LWRezude(1)", false); break;
        case E::Fascia0: Lumber("LWFascia(0)", true); break;
        case E::Fascia1: Lumber("LWFascia(1)", true); break;
        case E::Ridge: Lumber("LWRidge", true); break;
        case E::HipVal: Lumber("LWHipVal", false); break;
        case E::Spacing: RenderSpacing(); break;
        case E::LastCommon: RenderLastCommon(); break;
        case E::Projection:
        case E::Face:
        case E::Back:
        case E::BayAngle: RenderBay(e); break;
        case E::RidgeLength0:
        case E::RidgeLength1: RenderRidgeLength(e); break;
        case E::UpperFascia:
            Emit({Act::ListText, "FTUpperFascia", LengthText(d_.Real(0.5, 0.9) * depth0_), {}, -1});
            break;
        case E::HipLayout:
        case E::DutchLedger:
        case E::GambrelMode:
        case E::GambrelSupport:
        case E::GambrelCut:
        case E::FasciaCut:
        case E::SlopeEntry: RenderMenu(e); break;
        case E::UnitsAndBack: RenderUnits(); break;
        case E::AnyTab:
        case E::RoofDetour: RenderTabs(e); break;
        case E::SecondRezudeWalk: RenderSecondRezudeWalk(); break;
        }
    }

    // The other unit system and back, or at times kept: what is typed after is typed in it, and
    // the switch gives the default roof's slopes.
    void RenderUnits()
    {
        page_ = 0;
        if (d_.Chance(0.6)) {
            Emit({Act::Units, metric_ ? "Imperial" : "Metric", {}, {}, -1});
            return;
        }
        metric_ = !metric_;
        rises_[0] = rises_[1] = rises_[2] = 0;
        Emit({Act::UnitsKept, metric_ ? "Metric" : "Imperial", {}, {}, -1});
    }

    // The spin button beside the field clicked up or down a few times.
    void Spun(const std::string& field) { Emit({Act::Spin, field, {}, {}, d_.Pick(std::vector<int>{1, 1, 2, 3, -1, -2})}); }

    void RenderSlope(Entry e)
    {
        if (e == Entry::Slope0) {
            if (Is(RoofType::Gambrel))
                Slope(0, 2, 9); // the upper slope
            else
                Slope(0, 1, 24);
        } else if (e == Entry::Slope1) {
            Slope(1, 1, 24);
        } else if (Is(RoofType::Gambrel)) {
            Slope(2, 14, 48); // the lower slope
        } else if (Is(RoofType::Hip) && rises_[0] > 0 && !degrees_ && d_.Chance(0.4)) {
            Emit({Act::Pair, "LWSlope(2)", metric_ ? Decimal(rises_[0], 0) : Decimal(rises_[0], 2),
                  Decimal(UnitRun()), -1}); // a regular hip: the end slope as the main one
        } else {
            Slope(2, 1, 24);
        }
    }

    void RenderRun(Entry e)
    {
        const std::string field = e == Entry::Run0 ? "FtSpan(0)" : e == Entry::Run1 ? "FtSpan(1)" : "FtSpan(2)";
        if (d_.Chance(0.15))
            return Spun(field);
        if (e == Entry::Run0) {
            run0_ = d_.Real(Is(RoofType::Gambrel) ? 72 : 18, 360);
            if (d_.Chance(0.06))
                Emit({Act::Length, "FtSpan(0)",
                      EdgeText(!Is(RoofType::Hip) && !Is(RoofType::Octagon) && !Is(RoofType::BlindValley)), {}, -1});
            else
                Emit({Act::Length, "FtSpan(0)", LengthText(run0_), {}, -1});
            return;
        }
        if (e == Entry::Run1) {
            Emit({Act::Length, "FtSpan(1)", Length(18, 360, true), {}, -1});
            return;
        }
        const double base = run0_ > 0 ? run0_ : 144;
        double run = d_.Real(12, 360);
        if (Is(RoofType::DutchHip))
            run = d_.Real(0.1, 0.9) * base; // the dutch run, within the main run
        else if (Is(RoofType::UnequalSpanValley))
            run = base + d_.Real(6, 240); // the main run, longer than the run
        else if (Is(RoofType::Octagon))
            run = base / std::cos(22.5 * M_PI / 180) * d_.Real(0.8, 1.25); // the hip run
        else if (Is(RoofType::Gambrel))
            run = base * d_.Real(0.3, 0.85); // the upper span
        Emit({Act::Length, "FtSpan(2)", d_.Chance(0.05) ? EdgeText(true) : LengthText(run), {}, -1});
    }

    void RenderOverhang(const std::string& field)
    {
        if (d_.Chance(0.2))
            Spun(field);
        else
            Emit({Act::Length, field, Length(0, 30, true), {}, -1});
    }

    void RenderHeelOrSeat(Entry e)
    {
        // At times a heel locked at 0 under an overhang, typed before or after it.
        if ((e == Entry::Heel0 || e == Entry::Heel1) && d_.Chance(0.25)) {
            const std::string index = e == Entry::Heel1 ? "(1)" : "(0)";
            const Step overhang{Act::Length, "FtOverhang" + index, LengthText(d_.Real(4, 30)), {}, -1};
            const bool before = d_.Chance(0.5);
            if (before)
                Emit(overhang);
            Emit({Act::Check, "chkHeel" + index, {}, {}, -1});
            Emit({Act::Length, "FtHeel" + index, "0", {}, -1});
            if (!before)
                Emit(overhang);
            return;
        }
        const bool heel = e == Entry::Heel0 || e == Entry::Heel1;
        const std::string index = (e == Entry::Heel1 || e == Entry::Seat1) ? "(1)" : "(0)";
        const std::string box = (heel ? "chkHeel" : "chkSeat") + index;
        Emit({Act::Check, box, {}, {}, -1});
        // A locked heel or seat; a negative one is taken, and so is 0.
        if (d_.Chance(0.85))
            Emit({Act::Length, (heel ? "FtHeel" : "FtSeat") + index,
                  d_.Chance(0.1) ? "0" : LengthText(heel ? d_.Real(0.5, 8) : d_.Real(1, 10)), {}, -1});
        if (d_.Chance(0.15))
            Emit({Act::Check, box, {}, {}, -1}); // unlocked again
    }

    void RenderKneewall(Entry e)
    {
        const std::string index = e == Entry::Kneewall1 ? "(1)" : "(0)";
        Emit({Act::Check, "chkKneewall" + index, {}, {}, -1});
        if (d_.Chance(0.9))
            Emit({Act::Length, "FtKneewall" + index, LengthText(d_.Real(6, 96)), {}, -1});
        if (d_.Chance(0.1))
            Emit({Act::Check, "chkKneewall" + index, {}, {}, -1}); // no kneewall again
    }

    void RenderSpacing()
    {
        const double spacing = metric_ ? d_.Pick(std::vector<double>{300, 400, 600, 610, 450}) / 25.4
                                       : d_.Pick(std::vector<double>{12, 16, 19.2, 24, 30});
        std::string text = metric_ ? MetricText(d_, std::round(spacing * 25.4))
                                   : (spacing == 19.2 ? std::string("19.2\"") : ImperialText(d_, spacing));
        spacing_ = spacing;
        // The spacing is shown beside the layout, the last tab, which covers the panel; typed,
        // or at times picked from its list (five entries in inches, nine in metric).
        Emit({Act::ViewTab, {}, {}, {}, -1});
        if (d_.Chance(0.4))
            Emit({Act::ListChoice, "cboSpacing", {}, {}, d_.Int(0, metric_ ? 8 : 4)});
        else
            Emit({Act::ListText, "cboSpacing", text, {}, -1});
        Emit({Act::ViewTab, {}, {}, {}, 0});
    }

    void RenderLastCommon()
    {
        Emit({Act::Check, "chkLastCommon", {}, {}, -1});
        // Between the hip end's run and one spacing beyond it, as far as the slopes typed tell.
        const double run = run0_ > 0 ? run0_ : 144;
        const double ratio = rises_[0] > 0 && rises_[2] > 0 ? rises_[0] / rises_[2] : 1;
        Emit({Act::Length, "FtLastCommon", LengthText(run * ratio + d_.Real(0, spacing_)), {}, -1});
    }

    void RenderBay(Entry e)
    {
        // A bay of projection p, face f and angle a: its back is f + 2 p / tan a, and its hips
        // stay apart.
        if (bayProjection_ == 0) {
            bayProjection_ = d_.Real(12, 48);
            bayFace_ = d_.Real(24, 96);
            bayAngle_ = d_.Chance(0.5) ? 45 : std::round(d_.Real(30, 60));
            // At times near its bounds: square to the wall, or all but flat against it.
            if (d_.Chance(0.2))
                bayAngle_ = d_.Chance(0.5) ? d_.Pick(std::vector<double>{89.9, 89.95, 89.99, 90})
                                           : std::round(d_.Real(0.62, 0.98) * 100) / 100;
        }
        const char* field = e == Entry::Projection ? "FtProjection"
                            : e == Entry::Face     ? "FtFace"
                            : e == Entry::Back     ? "FtBack"
                                                   : "FtBayAngle";
        std::string text;
        if (e == Entry::Projection)
            text = LengthText(bayProjection_);
        else if (e == Entry::Face)
            text = LengthText(bayFace_);
        else if (e == Entry::Back)
            text = LengthText(bayFace_ + 2 * bayProjection_ / std::tan(bayAngle_ * M_PI / 180));
        else
            text = Decimal(bayAngle_, 2);
        Emit({Act::Length, field, text, {}, -1});
    }

    void RenderRidgeLength(Entry e)
    {
        const int index = e == Entry::RidgeLength1 ? 1 : 0;
        if (d_.Chance(0.2))
            return Spun("FtRidge(" + std::to_string(index) + ")");
        double length;
        if (Is(RoofType::Gambrel)) // the upper and lower heights
            length = (run0_ > 0 ? run0_ : 144) * (index == 0 ? d_.Real(0.15, 0.5) : d_.Real(0.4, 1.2));
        else // the blind valley's ridges: half the span times the ratio of the rises
            length = (run0_ > 0 ? run0_ : 144) / 2 * d_.Real(0.5, 3);
        Emit({Act::Length, "FtRidge(" + std::to_string(index) + ")", LengthText(length), {}, -1});
    }

    // A menu item chosen (or the dutch ledger's list): a roof's own, a setting.
    void RenderMenu(Entry e)
    {
        switch (e) {
        case Entry::HipLayout: {
            const int pick = d_.Int(0, 4);
            const char* items[] = {"mnuHipLayoutCenter", "mnuHipLayoutCorners", "mnuHipLayoutCornersFlush",
                                   "mnuHipLayoutJackMeasurement", "mnuHipLayoutOverhangsEqual"};
            Emit({Act::Menu, items[pick], {}, {}, -1});
            break;
        }
        case Entry::DutchLedger:
            if (d_.Chance(0.5))
                Emit({Act::ListChoice, "cboLedger", {}, {}, d_.Int(0, 1)});
            else
                Emit({Act::Menu, "mnuDutchLedger", {}, {}, d_.Int(0, 1)});
            break;
        case Entry::GambrelMode:
            Emit({Act::Menu, d_.Chance(0.85) ? "mnuGambrelCustom" : "mnuGambrelRegular", {}, {}, -1});
            break;
        case Entry::GambrelSupport:
            Emit({Act::Menu, d_.Pick(std::vector<std::string>{"mnuGambrelPurlins", "mnuGambrelWallSupport",
                                                              "mnuGambrelWallSupportRaised"}),
                  {}, {}, -1});
            break;
        case Entry::GambrelCut:
            Emit({Act::Menu, d_.Pick(std::vector<std::string>{"mnuGambrelPlumb", "mnuGambrelSquare", "mnuGambrelLevel"}),
                  {}, {}, -1});
            break;
        case Entry::FasciaCut: RenderFasciaCut(); break;
        case Entry::SlopeEntry:
            degrees_ = !degrees_;
            Emit({Act::Menu, degrees_ ? "mnuSettingsDegrees" : "mnuSettingsRiseOverRun", {}, {}, -1});
            break;
        default: break;
        }
    }

    // The fascia cut from the Settings menu or the toolbar; Level, the gambrel's alone, on the
    // gambrel or on the way through it.
    void RenderFasciaCut()
    {
        const int pick = d_.Int(0, 4);
        if (pick == 4) {
            const bool through = !Is(RoofType::Gambrel);
            page_ = 0;
            if (through)
                Emit(ChooseRoof("Gambrel Roof"));
            Emit({Act::Button, "Level", {}, {}, -1});
            if (through)
                Emit(ChooseRoof(roof_));
            return;
        }
        const bool square = pick % 2 == 0;
        if (pick < 2)
            Emit({Act::Menu, square ? "mnuSettingsSquareCut" : "mnuSettingsPlumbCut", {}, {}, -1});
        else
            Emit({Act::Button, square ? "Square" : "Plumb", {}, {}, -1});
    }

    void RenderTabs(Entry e)
    {
        if (e == Entry::AnyTab) {
            // What is typed next is typed while this tab shows (a tab the roof lacks is skipped).
            Emit({Act::ViewTab, {}, {}, {}, d_.Int(0, 5)});
            return;
        }
        // Another roof type chosen from a tab, and this one again from another.
        page_ = 0;
        Emit({Act::ViewTab, {}, {}, {}, d_.Int(0, 5)});
        Emit(ChooseRoof(OtherRoof()));
        Emit({Act::ViewTab, {}, {}, {}, d_.Int(0, 5)});
        Emit(ChooseRoof(roof_));
    }

    // The dual slope left for one or two roofs that work their own figures out into the second
    // rezude (the dutch hip, the gambrel, the hip, the bay), at times with a view tab shown, and
    // chosen again; its rear at times given an overhang and a locked heel or seat first.
    void RenderSecondRezudeWalk()
    {
        if (d_.Chance(0.6))
            RenderOverhang("FtOverhang(1)");
        if (d_.Chance(0.7))
            RenderHeelOrSeat(d_.Chance(0.5) ? Entry::Heel1 : Entry::Seat1);
        page_ = 0;
        for (int n = d_.Int(1, 2); n > 0; --n) {
            Emit(ChooseRoof(d_.Pick(std::vector<std::string>{"Dutch Hip", "Gambrel Roof", "Hip", "Bay Roof"})));
            if (d_.Chance(0.3))
                Emit({Act::ViewTab, {}, {}, {}, d_.Int(0, 5)});
        }
        Emit(ChooseRoof(roof_));
    }

    Draw& d_;
    std::string roof_;
    RoofType type_;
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

} // namespace

std::vector<Step> DrawRoof(Draw& d, const std::string& roof, bool metric)
{
    return RoofDrawer(d, roof, metric).Steps();
}

std::vector<Crowding> CrowdingsOf(RoofType type, bool metric)
{
    using C = Crowding;
    std::vector<Crowding> kinds{C::SmallMembers, C::SlopesAtBounds, C::LongRun};
    if (type == RoofType::Hip)
        kinds.insert(kinds.end(), {C::SlopesApart, C::LastCommon});
    if (type == RoofType::Octagon)
        kinds.push_back(C::SteepOctagon);
    if (type != RoofType::CommonGable && type != RoofType::CommonShed && type != RoofType::DualSlope &&
        type != RoofType::Gambrel)
        kinds.push_back(C::ShallowHip);
    if (metric && (type == RoofType::Valley || type == RoofType::UnequalSpanValley || type == RoofType::BlindValley))
        kinds.push_back(C::MetricValley);
    return kinds;
}

std::string NameOf(Crowding kind)
{
    switch (kind) {
    case Crowding::SmallMembers: return "small members";
    case Crowding::SlopesAtBounds: return "slopes at their bounds";
    case Crowding::LongRun: return "long run";
    case Crowding::SlopesApart: return "slopes apart";
    case Crowding::LastCommon: return "last common";
    case Crowding::ShallowHip: return "shallow hip or valley";
    case Crowding::MetricValley: return "metric valley";
    case Crowding::SteepOctagon: return "steep octagon";
    }
    return {};
}

std::vector<Step> DrawCrowdedRoof(Draw& d, const std::string& roof, bool metric, Crowding kind)
{
    return RoofDrawer(d, roof, metric).CrowdedSteps(kind);
}

} // namespace e2e_test::round_trip
