// A unit switch keeps every length it carries, for random roofs: on each roof type, a roof
// typed in one unit system as a person types it (the round trip's random roofs, with a locked
// heel or seat on every input set and the lengths the switch carries typed where the roof
// shows them), then Settings > the other system. Every field the switch carries shows the
// length it held before x 25.4 (or / 25.4) at the new field's step: a locked heel or seat (the
// rezude holds what the field shows), the gambrel's or blind valley's heights and the
// distance to the last common. Every field the switch resets shows the new system's default
// roof, and a heel or seat the default roof works out is worked out here from the default
// roof's plumb cut. The roof type chosen again keeps the locks on the roof types whose
// members are the default roof's commons (the gable, the shed, both sets of the dual slope).
// Each figure is worked out here, from the lengths held before and the default roofs'
// lumber and slope.
//
// The same switch is made from every view tab of the roof with the focus left in each
// feet-inch field the window shows there (the hip's last common among them, its box ticked):
// a field's leaving is no commit against a roof half switched, so every length comes over as
// from the Design tab. A place the focus cannot be put is counted and reported (none
// expected).
//
//   SPARVIK_UNIT_SWITCH_SEED   another seed (a number) for runs by hand;
//   SPARVIK_UNIT_SWITCH_ROOFS  roofs per roof type and direction (default kSwitchRoofs).
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "input/roof_types.h"
#include "tests/e2e/round_trip/roof_drawer.h"
#include "tests/e2e/round_trip/roof_window.h"

namespace e2e_test::round_trip {
namespace {

using common::RoofType;

// Roofs per roof type and direction: 2 x 11 x 2 = 44 roofs, each typed and switched once.
constexpr int kSwitchRoofs = 2;
constexpr uint64_t kSwitchSeed = 20240917;

struct SwitchFrom {
    int roofIndex;
    bool metric; // the system the roof is typed in; the switch goes to the other
};

void PrintTo(const SwitchFrom& from, std::ostream* os)
{
    *os << input::kRoofTypes[static_cast<std::size_t>(from.roofIndex)].text
        << (from.metric ? ", metric to imperial" : ", imperial to metric");
}

std::string SwitchName(const testing::TestParamInfo<SwitchFrom>& info)
{
    std::string name;
    for (const char c : std::string(input::kRoofTypes[static_cast<std::size_t>(info.param.roofIndex)].text))
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
    return name + (info.param.metric ? "MetricToImperial" : "ImperialToMetric");
}

std::vector<SwitchFrom> EverySwitch()
{
    std::vector<SwitchFrom> all;
    for (const bool metric : {false, true})
        for (int i = 0; i < static_cast<int>(input::kRoofTypes.size()); ++i)
            all.push_back({i, metric});
    return all;
}

uint64_t EnvNumber(const char* name, uint64_t otherwise)
{
    const char* text = std::getenv(name);
    return text ? std::strtoull(text, nullptr, 10) : otherwise;
}

// ---- the figures, worked out here ----

// A length at a field's step: whole millimetres, or sixteenths of an inch.
double AtStep(double v, bool metric)
{
    return metric ? std::round(v) : std::round(v * 16) / 16;
}

// A length as its field writes it: "123 mm"; 5/16", 4 7/8", 2'-5 1/8", 8'-0 3/4".
std::string LengthShown(double v, bool metric)
{
    if (metric)
        return std::to_string(std::lround(v)) + " mm";
    const bool negative = v < 0;
    const long sixteenths = std::lround(std::fabs(v) * 16);
    const long feet = sixteenths / 192, inches = sixteenths % 192 / 16;
    long num = sixteenths % 16, den = 16;
    while (num != 0 && num % 2 == 0) {
        num /= 2;
        den /= 2;
    }
    const std::string fraction = num != 0 ? std::to_string(num) + "/" + std::to_string(den) : "";
    std::string text = feet > 0 ? std::to_string(feet) + "'-" : "";
    if (feet == 0 && inches == 0 && num != 0)
        text += fraction;
    else
        text += std::to_string(inches) + (num != 0 ? " " + fraction : "");
    return (negative ? "-" : "") + text + "\"";
}

// The default roof of a unit system: rise over its unit run (with the slope entered in
// degrees, the degree list's first entry, 1 degree), rezude depth, run, overhang, the third
// run field.
struct DefaultRoof {
    double rise, unitRun, depth, run, overhang, thirdRun;
    double PlumbCut() const { return depth * std::hypot(unitRun, rise) / unitRun; }
};

DefaultRoof DefaultRoofOf(bool metric, bool degrees)
{
    DefaultRoof roof = metric ? DefaultRoof{100, 1000, 184, 3600, 300, 3600} : DefaultRoof{1, 12, 7.25, 144, 10.5, 144};
    if (degrees)
        roof.rise = roof.unitRun * std::tan(M_PI / 180);
    return roof;
}

// The heel and seat a common rezude of the default roof holds with a lock: the other worked
// out over the plumb cut (heel + seat x rise / run); a heel past the plumb cut cut back to it
// with no seat, one of 0 taking the overhang away, one below 0 the default heel (2/3 of the
// plumb cut); then the locked one taken as its field shows it, once, and the other worked out
// again.
struct HeelAndSeat {
    double heel, seat;
    bool overhangTaken;
};

HeelAndSeat WorkedOut(const DefaultRoof& roof, bool heelLocked, double locked)
{
    const double cut = roof.PlumbCut(), slope = roof.rise / roof.unitRun;
    const auto work = [&](double value) {
        HeelAndSeat h{};
        if (heelLocked) {
            h.heel = value;
            h.seat = (cut - value) / slope;
        } else {
            h.seat = value;
            h.heel = cut - value * slope;
        }
        if (h.heel > cut) {
            h.heel = cut;
            h.seat = 0;
        } else if (h.heel == 0) {
            h.overhangTaken = true;
            h.seat = cut / slope;
        } else if (h.heel < 0) {
            h.heel = cut * 2 / 3;
            h.seat = (cut - h.heel) / slope;
        }
        return h;
    };
    HeelAndSeat h = work(locked);
    const bool metric = roof.unitRun == 1000;
    const double held = heelLocked ? h.heel : h.seat;
    if (AtStep(held, metric) != held) {
        const bool taken = h.overhangTaken;
        h = work(AtStep(held, metric));
        h.overhangTaken = h.overhangTaken || taken;
    }
    return h;
}

// ---- the roof typed ----

// What the roof held before the switch of the lengths the switch carries.
struct Held {
    struct Lock {
        bool heel = false, seat = false;
        double value = 0; // the rezude's locked heel or seat
    };
    Lock locks[2];
    double ridge[2] = {0, 0}; // FtRidge(0), FtRidge(1): their values
    double lastCommon = 0;
};

class UnitSwitch : public RoofWindow, public testing::WithParamInterface<SwitchFrom> {
protected:
    // The random roof of the roof type, with a lock on each input set and the carried lengths
    // typed where the roof shows them, at times past the new default roof's plumb cut.
    // `lastCommon`: the hip's last common ticked whatever the draw.
    std::vector<Step> StepsOf(Draw& d, const std::string& roof, bool metric, bool lastCommon = false)
    {
        std::vector<Step> steps = DrawRoof(d, roof, metric);
        // The roof stays in the system it is typed in until the switch under test: a switch
        // the drawer keeps ends its steps.
        steps.erase(std::find_if(steps.begin(), steps.end(), [](const Step& s) { return s.act == Act::UnitsKept; }),
                    steps.end());
        const auto text = [&](double inches) {
            return metric ? MetricText(d, std::round(inches * 25.4)) : ImperialText(d, std::round(inches * 16) / 16);
        };
        const RoofType type = RoofTypeOf(roof);
        // The Design tab, beside which the panel shows.
        steps.push_back({Act::ViewTab, {}, {}, {}, 0});
        const bool rear = type == RoofType::DualSlope;
        for (int set = 0; set < (rear ? 2 : 1); ++set) {
            const std::string n = "(" + std::to_string(set) + ")";
            if (rear)
                steps.push_back({Act::Page, {}, {}, {}, set});
            // Deep lumber at times, so that a heel past the new plumb cut is taken before.
            if (d.Chance(0.4))
                steps.push_back({Act::Pair, "LWRezude" + n, text(1.5), text(d.Pick(std::vector<double>{9.25, 11.25, 14})), -1});
            const bool heel = d.Chance(0.5);
            steps.push_back({Act::Check, (heel ? "chkHeel" : "chkSeat") + n, {}, {}, -1});
            steps.push_back({Act::Length, (heel ? "FtHeel" : "FtSeat") + n,
                             text(heel ? d.Real(0.5, 12) : d.Real(0.5, 40)), {}, -1});
        }
        if (type == RoofType::Gambrel || type == RoofType::BlindValley)
            for (int i = 0; i < 2; ++i)
                if (d.Chance(0.7))
                    steps.push_back({Act::Length, "FtRidge(" + std::to_string(i) + ")", text(d.Real(12, 200)), {}, -1});
        if (type == RoofType::Hip && (d.Chance(0.7) || lastCommon)) {
            steps.push_back({Act::Check, "chkLastCommon", {}, {}, -1});
            steps.push_back({Act::Length, "FtLastCommon", text(d.Real(100, 200)), {}, -1});
        }
        return steps;
    }

    // The feet-inch fields the window shows, visible and enabled, by name.
    std::vector<std::string> FieldsShown()
    {
        std::vector<std::string> names;
        for (controls::MzrText* field : window->findChildren<controls::MzrText*>())
            if (!field->objectName().isEmpty() && field->isVisible() && field->Enabled())
                names.push_back(field->objectName().toStdString());
        std::sort(names.begin(), names.end());
        return names;
    }

    // The focus put into the field as a person tabs into it (a click would free or lock
    // what some fields hold). False where it did not go there.
    bool FocusInto(const std::string& name)
    {
        auto* field = window->findChild<controls::MzrText*>(QString::fromStdString(name));
        if (!field)
            return false;
        BoxOf(*field)->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QWidget* focus = QApplication::focusWidget();
        return focus && (focus == field || field->isAncestorOf(focus));
    }

    Held Take()
    {
        Held h;
        input::InputPanel& p = Panel();
        for (int set = 0; set < 2; ++set) {
            const CRezude& r = set == 0 ? R1() : *State().Rezude2;
            Held::Lock& lock = h.locks[set];
            lock.heel = p.chkHeel(set).Value() != 0 && r.HeelLocked();
            lock.seat = !lock.heel && p.chkSeat(set).Value() != 0 && r.SeatLocked();
            lock.value = lock.heel ? r.Heel() : r.Seat();
        }
        for (int i = 0; i < 2; ++i)
            h.ridge[i] = p.FtRidge(i).Value();
        h.lastCommon = p.FtLastCommon().Value();
        return h;
    }

    // A field shows the length at its step; one the switch gives a value holds what it shows
    // (a calculation's field holds its figure in full).
    void ExpectShows(controls::MzrText& field, const std::string& name, double length, bool metric,
                     bool holdsShown = false)
    {
        const double shown = AtStep(length, metric);
        EXPECT_EQ(field.Text().toStdString(), LengthShown(shown, metric))
            << name << " (the length " << length << (metric ? " mm)" : " in)");
        if (holdsShown) {
            EXPECT_NEAR(field.Value(), shown, 1e-9 * std::max(1.0, std::fabs(shown))) << name;
        }
    }

    // Right after the switch: the window shows the gable of the default roof.
    void ExpectSwitched(const Held& before, bool metric, double factor)
    {
        input::InputPanel& p = Panel();
        const DefaultRoof roof = DefaultRoofOf(metric, State().Checked(document::Mark::mnuSettingsDegrees));
        ASSERT_EQ(State().SlopeDenominator, metric ? 1000 : 12);
        ASSERT_EQ(State().RoofType, common::Stored(RoofType::CommonGable));
        // The carried lengths.
        for (int i = 0; i < 2; ++i)
            ExpectShows(p.FtRidge(i), "FtRidge(" + std::to_string(i) + ")", before.ridge[i] * factor, metric, true);
        ExpectShows(p.FtLastCommon(), "FtLastCommon", before.lastCommon * factor, metric, true);
        // The front set over the default roof, the rear's lock as carried.
        const Held::Lock& front = before.locks[0];
        bool overhangTaken = false;
        if (front.heel || front.seat) {
            const HeelAndSeat h = WorkedOut(roof, front.heel, AtStep(front.value * factor, metric));
            overhangTaken = h.overhangTaken;
            ExpectCommon(0, front, h, metric);
        } else {
            const double heel = roof.PlumbCut() * 2 / 3;
            ExpectCommon(0, front, {heel, (roof.PlumbCut() - heel) * roof.unitRun / roof.rise, false}, metric);
        }
        const Held::Lock& rear = before.locks[1];
        if (rear.heel || rear.seat) {
            const CRezude& r2 = *State().Rezude2;
            EXPECT_EQ(rear.heel ? r2.HeelLocked() : r2.SeatLocked(), true) << "the rear lock";
            EXPECT_EQ(rear.heel ? r2.Heel() : r2.Seat(), static_cast<float>(AtStep(rear.value * factor, metric)))
                << "the rear's locked " << (rear.heel ? "heel" : "seat");
        }
        // The default roof's run, overhang and third run, and no kneewall.
        ExpectShows(p.FtSpan(0), "FtSpan(0)", roof.run, metric, true);
        ExpectShows(p.FtOverhang(0), "FtOverhang(0)", overhangTaken ? 0 : roof.overhang, metric, true);
        ExpectShows(p.FtSpan(2), "FtSpan(2)", roof.thirdRun, metric, true);
        EXPECT_EQ(R1().Span(), static_cast<float>(roof.run));
        EXPECT_EQ(R1().Overhang(), static_cast<float>(overhangTaken ? 0 : roof.overhang));
        EXPECT_NEAR(R1().Slope(), roof.rise, 1e-6 * roof.rise);
        EXPECT_EQ(R1().Depth(), static_cast<float>(roof.depth));
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(p.FtKneewall(i).Value(), 0.0) << "FtKneewall(" << i << ")";
            EXPECT_EQ(p.chkKneewall(i).Value(), 0) << "chkKneewall(" << i << ")";
        }
    }

    // A common rezude of the default roof: its lock kept, heel and seat as worked out here,
    // both fields showing them.
    void ExpectCommon(int set, const Held::Lock& lock, const HeelAndSeat& h, bool metric)
    {
        SCOPED_TRACE(set == 0 ? "the front set" : "the rear set");
        const CRezude& r = set == 0 ? R1() : *State().Rezude2;
        EXPECT_EQ(r.HeelLocked(), lock.heel);
        EXPECT_EQ(r.SeatLocked(), lock.seat);
        EXPECT_EQ(Panel().chkHeel(set).Value() != 0, lock.heel);
        EXPECT_EQ(Panel().chkSeat(set).Value() != 0, lock.seat);
        const double tolerance = metric ? 2e-3 : 2e-5;
        EXPECT_NEAR(r.Heel(), h.heel, tolerance * std::max(1.0, std::fabs(h.heel))) << "heel";
        EXPECT_NEAR(r.Seat(), h.seat, tolerance * std::max(1.0, std::fabs(h.seat))) << "seat";
        // A locked value on its step is held to the bit (a heel cut back to the plumb cut is
        // the rezude's own Single arithmetic).
        const double locked = lock.heel ? h.heel : h.seat;
        if ((lock.heel || lock.seat) && AtStep(locked, metric) == locked) {
            EXPECT_EQ(lock.heel ? r.Heel() : r.Seat(), static_cast<float>(lock.heel ? h.heel : h.seat))
                << "the locked one to the bit";
        }
        ExpectShows(Panel().FtHeel(set), "FtHeel", h.heel, metric);
        ExpectShows(Panel().FtSeat(set), "FtSeat", h.seat, metric);
    }

    // The roof type chosen again: on the roof types whose members are the default roof's
    // commons, each set's lock holds its carried length over the default roof.
    void ExpectChosenAgain(const Held& before, RoofType type, bool metric, double factor)
    {
        if (type != RoofType::CommonGable && type != RoofType::CommonShed && type != RoofType::DualSlope)
            return;
        const DefaultRoof roof = DefaultRoofOf(metric, State().Checked(document::Mark::mnuSettingsDegrees));
        for (int set = 0; set < (type == RoofType::DualSlope ? 2 : 1); ++set) {
            if (type == RoofType::DualSlope)
                ClickTab(Panel().InputTabs(), set);
            const Held::Lock& lock = before.locks[set];
            if (lock.heel || lock.seat)
                ExpectCommon(set, lock, WorkedOut(roof, lock.heel, AtStep(lock.value * factor, metric)), metric);
        }
    }
};

TEST_P(UnitSwitch, EveryLengthItCarriesKeepsItsLength)
{
    const SwitchFrom& from = GetParam();
    const std::string roof = input::kRoofTypes[static_cast<std::size_t>(from.roofIndex)].text;
    const uint64_t seed = EnvNumber("SPARVIK_UNIT_SWITCH_SEED", kSwitchSeed);
    const int roofs = static_cast<int>(EnvNumber("SPARVIK_UNIT_SWITCH_ROOFS", kSwitchRoofs));
    const bool to = !from.metric;
    const double factor = to ? 25.4 : 1 / 25.4;
    for (int n = 0; n < roofs; ++n) {
        RoofCase c{roof, from.roofIndex, from.metric, n, seed, {}};
        Draw d(RoofSeed(seed, from.roofIndex, from.metric, n));
        c.steps = StepsOf(d, roof, from.metric);
        const std::string log = TypeAfresh(c);
        SCOPED_TRACE("seed " + std::to_string(seed) + ", roof " + c.Name() + ", then Settings > " +
                     (to ? "Metric" : "Imperial") + "\n" + log);
        const Held before = Take();
        SwitchUnits(to);
        {
            SCOPED_TRACE("switched");
            ExpectSwitched(before, to, factor);
        }
        SCOPED_TRACE("the roof type chosen again");
        ChooseRoof(roof);
        ExpectChosenAgain(before, c.Type(), to, factor);
    }
}

// Every view tab of the roof, the focus left in each feet-inch field shown there, then the
// switch: the lengths it carries and the default roof it gives are those worked out above.
// Each place is switched from a roof typed afresh (the first of its type and direction, the
// hip's with its last common ticked).
TEST_P(UnitSwitch, FromEveryViewTabWithTheFocusInEveryField)
{
    const SwitchFrom& from = GetParam();
    const std::string roof = input::kRoofTypes[static_cast<std::size_t>(from.roofIndex)].text;
    const uint64_t seed = EnvNumber("SPARVIK_UNIT_SWITCH_SEED", kSwitchSeed);
    const bool to = !from.metric;
    const double factor = to ? 25.4 : 1 / 25.4;
    RoofCase c{roof, from.roofIndex, from.metric, 0, seed, {}};
    Draw d(RoofSeed(seed, from.roofIndex, from.metric, 0));
    c.steps = StepsOf(d, roof, from.metric, true);
    // The roof typed afresh; its log.
    const auto typeAfresh = [&] { return TypeAfresh(c); };
    std::vector<std::string> skipped;
    int switched = 0;
    const std::string firstLog = typeAfresh();
    SCOPED_TRACE("seed " + std::to_string(seed) + ", roof " + c.Name() + "\n" + firstLog);
    // The fields the roof's panel shows on the Design tab; the other tabs keep the panel's
    // focus where it was left (a box ticked there gives its field the focus).
    ClickTab(*window->viewTabs(), 0);
    const std::vector<std::string> fields = FieldsShown();
    EXPECT_FALSE(fields.empty()) << "no field shown";
    const int tabs = window->viewTabs()->TabCount();
    bool fresh = true;
    for (int tab = 0; tab < tabs; ++tab) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (!std::exchange(fresh, false))
                typeAfresh();
            ClickTab(*window->viewTabs(), tab);
            const std::string where = "view tab " + std::to_string(tab) + ", the focus in " + fields[i];
            SCOPED_TRACE(where + ", then Settings > " + (to ? "Metric" : "Imperial"));
            if (!FocusInto(fields[i])) {
                skipped.push_back(where + ": the focus did not go there");
                continue;
            }
            const Held before = Take();
            const std::size_t messages = prompts.Messages().size();
            SwitchUnits(to);
            ++switched;
            std::vector<std::string> said;
            for (std::size_t m = messages; m < prompts.Messages().size(); ++m)
                if (prompts.Messages()[m].buttons == platform::MsgButtons::OkOnly)
                    said.push_back(prompts.Messages()[m].text);
            EXPECT_EQ(said, std::vector<std::string>{}) << "messages the switch does not owe";
            ExpectSwitched(before, to, factor);
        }
    }
    std::cout << "[ " << roof << (from.metric ? ", metric" : ", imperial") << " ] switched from " << switched
              << " places, " << skipped.size() << " skipped\n";
    EXPECT_EQ(skipped, std::vector<std::string>{}) << "places not switched from";
}

INSTANTIATE_TEST_SUITE_P(EveryRoofType, UnitSwitch, testing::ValuesIn(EverySwitch()), SwitchName);

} // namespace
} // namespace e2e_test::round_trip
