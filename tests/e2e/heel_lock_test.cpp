// Locked heels and seats and the overhangs they keep or take away, through the real main
// window: the roof the fields show is the one held, drawn, saved and opened again.
#include <QFile>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "app/menu_table.h"
#include "common/kinds.h"
#include "common/numtext.h"
#include "input/roof_types.h"
#include "tests/support/file_bytes.h"
#include "tests/support/project_keys.h"
#include "window_driver.h"

namespace e2e_test {
namespace {

class LockedHeels : public WindowDriver {
protected:

    // What the roof shows and holds: the panel's length texts, the rezudes' heels, seats,
    // runs and overhangs, and the drawing of every tab.
    std::map<std::string, std::string> Held(bool second)
    {
        std::map<std::string, std::string> held;
        input::InputPanel& p = Panel();
        const auto text = [&](const std::string& name, controls::MzrText& f) {
            if (f.isVisibleTo(window.get()))
                held["field " + name] = f.Text().toStdString();
        };
        for (int i = 0; i < 3; ++i)
            text("FtSpan(" + std::to_string(i) + ")", p.FtSpan(i));
        for (int i = 0; i < 2; ++i) {
            const std::string n = "(" + std::to_string(i) + ")";
            text("FtOverhang" + n, p.FtOverhang(i));
            text("FtHeel" + n, p.FtHeel(i));
            text("FtSeat" + n, p.FtSeat(i));
        }
        const auto number = [&](const std::string& name, float v) {
            held[name] = common::GeneralNumber(static_cast<double>(v), common::kSingleDigits, '.');
        };
        for (int i = 1; i <= (second ? 2 : 1); ++i) {
            const CRezude& r = i == 1 ? R1() : *State().Rezude2;
            const std::string n = "Rezude" + std::to_string(i) + ".";
            number(n + "Heel", r.Heel());
            number(n + "Seat", r.Seat());
            number(n + "Span", r.Span());
            number(n + "HipValSpan", r.HipValSpan());
            number(n + "Overhang", r.Overhang());
            number(n + "HipValOverhang", r.HipValOverhang());
            held[n + "HeelLocked"] = r.HeelLocked() ? "1" : "0";
            held[n + "SeatLocked"] = r.SeatLocked() ? "1" : "0";
        }
        input::TabStrip& tabs = *window->viewTabs();
        for (int tab = 0; tab < tabs.TabCount(); ++tab) {
            ClickTab(tabs, tab);
            std::ostringstream drawn;
            drawn << Snapshot(State());
            held["tab " + std::to_string(tab)] = drawn.str();
        }
        ClickTab(tabs, 0);
        return held;
    }

    static std::vector<std::string> Differences(const std::map<std::string, std::string>& was,
                                                const std::map<std::string, std::string>& now)
    {
        std::vector<std::string> out;
        for (const auto& [key, value] : was) {
            const auto it = now.find(key);
            const std::string other = it == now.end() ? "(missing)" : it->second;
            if (other != value)
                out.push_back(key + ": was \"" + value + "\", now \"" + other + "\"");
        }
        return out;
    }

    // Saved, the window closed, a new one started and the project opened; the file's bytes.
    std::string SaveAndReopen()
    {
        const std::string project = Scratch("Locked.rft");
        QFile::remove(QString::fromStdString(project));
        SaveProjectAs(project);
        EXPECT_EQ(Errors(), std::vector<std::string>{}) << "saving";
        const std::string bytes = sparvik_test::ReadBytes(project);
        window->close();
        Start();
        OpenProject(project);
        EXPECT_EQ(Errors(), std::vector<std::string>{}) << "opening";
        return bytes;
    }

    // The roof held now comes back the same after Save As and Open (the second rezude where
    // a field shows it).
    void ExpectSameAfterReopening(bool second = false)
    {
        const auto was = Held(second);
        SaveAndReopen();
        if (second)
            ClickTab(Panel().InputTabs(), 1);
        EXPECT_EQ(Differences(was, Held(second)), std::vector<std::string>{});
    }

    void Click(QWidget& box)
    {
        QTest::mouseClick(&box, Qt::LeftButton, {}, box.rect().center());
        QApplication::processEvents();
    }

    // The roof saved, opened in a new window and saved again: both files' bytes.
    std::pair<std::string, std::string> SavedTwice()
    {
        const std::string first = SaveAndReopen();
        const std::string again = Scratch("Again.rft");
        QFile::remove(QString::fromStdString(again));
        SaveProjectAs(again);
        EXPECT_EQ(Errors(), std::vector<std::string>{}) << "saving again";
        return {first, sparvik_test::ReadBytes(again)};
    }

    std::string Shown(controls::MzrText& field) { return field.Text().toStdString(); }
};

// A lock clicked on over the heel or seat the calculation worked out: the rezude takes the
// value its field shows, the other is worked out from it, and the roof comes back the same.
struct LockClicked {
    const char* name;
    bool metric;
    const char* roof;
    bool heel;        // the heel's box clicked, else the seat's
    int set;          // 0 the first input set, 1 the rear one
    float heelHeld;   // worked out by hand
    float seatHeld;
};

// By hand, imperial (a new window: rise 1/12, depth 7 1/4"): the plumb cut is
// 7.25 x sqrt(12^2 + 1^2) / 12 = 7.275130"; the default heel 2/3 of it, 4.850087", shows to
// the sixteenth as 4 7/8" (77.6 sixteenths); its seat then (7.275130 - 4.875) x 12 / 1 =
// 28.80156". The default seat (7.275130 - 4.850087) x 12 = 29.10052" shows as 2'-5 1/8"
// (465.6 sixteenths), the heel from it 7.275130 - 29.125 / 12 = 4.848047". Metric: the heel
// and seat shown in whole millimetres, 123 mm and 616 mm, are the ones held.
const LockClicked kLocksClicked[] = {
    {"heel, imperial gable", false, "Common Gable", true, 0, 4.875f, 28.80156f},
    {"seat, imperial gable", false, "Common Gable", false, 0, 4.848047f, 29.125f},
    {"heel, rear set of a dual slope", false, "Dual Slope", true, 1, 4.875f, 28.80156f},
    {"seat, imperial hip", false, "Hip", false, 0, 4.848047f, 29.125f},
    {"heel, metric gable", true, "Common Gable", true, 0, 123, -1},
    {"seat, metric valley", true, "Valley", false, 0, -1, 616},
};

TEST_F(LockedHeels, ALockTakesTheValueItsFieldShows)
{
    for (const LockClicked& c : kLocksClicked) {
        SCOPED_TRACE(c.name);
        StartIn(c.metric);
        ChooseRoof(c.roof);
        if (c.set == 1)
            ClickTab(Panel().InputTabs(), 1);
        Click(c.heel ? static_cast<QWidget&>(Panel().chkHeel(c.set)) : static_cast<QWidget&>(Panel().chkSeat(c.set)));
        const CRezude& r = c.set == 0 ? R1() : *State().Rezude2;
        ASSERT_EQ(c.heel ? r.HeelLocked() : r.SeatLocked(), true);
        // The locked one is the value shown, to the bit; the other worked out from it.
        const float locked = c.heel ? r.Heel() : r.Seat();
        const float other = c.heel ? r.Seat() : r.Heel();
        EXPECT_EQ(locked, c.heel ? c.heelHeld : c.seatHeld);
        if ((c.heel ? c.seatHeld : c.heelHeld) >= 0) {
            EXPECT_NEAR(other, c.heel ? c.seatHeld : c.heelHeld, 2e-5);
        }
        controls::MzrText& field = c.heel ? Panel().FtHeel(c.set) : Panel().FtSeat(c.set);
        EXPECT_EQ(field.Text().toStdString(), field.TextOf(locked).toStdString());
        ExpectSameAfterReopening(c.set == 1);
    }
}

// An octagon's hip stays the octagon's whatever its locks do: by hand, its hip run is the
// run over cos 22.5 degrees, 144 / 0.9238795 = 155.8645", held as its field shows it,
// 155 7/8" (a square hip's would be 144 x sqrt 2 = 203.6468").
TEST_F(LockedHeels, AnOctagonsHipStaysTheOctagonsUnderItsLocks)
{
    const std::vector<std::pair<std::string, std::function<void()>>> steps{
        {"heel locked", [this] { Click(Panel().chkHeel(0)); }},
        {"heel typed while locked", [this] { TypeLength(Panel().FtHeel(0), "5"); }},
        {"seat locked", [this] { Click(Panel().chkSeat(0)); }},
        {"seat typed while locked", [this] { TypeLength(Panel().FtSeat(0), "2'"); }},
        {"seat unlocked", [this] { Click(Panel().chkSeat(0)); }},
    };
    StartIn(false);
    ChooseRoof("Octagon");
    TypeLength(Panel().FtSpan(0), "12'");
    const std::string hipShown = Panel().FtSpan(2).Text().toStdString();
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        step();
        EXPECT_EQ(R1().HipValSpan(), 155.875f);
        EXPECT_EQ(Panel().FtSpan(2).Text().toStdString(), hipShown);
    }
    ExpectSameAfterReopening();
}

// "Make Overhangs Equal" on a hip whose end has the main slope: its overhangs are equal
// already, and it stays a regular hip. By hand, metric, rise 100/1000, run 3600: the hip
// end's run is the run, 3600, the hip's 3600 x sqrt 2 = 5091.169, its overhang the overhang,
// and no overhang difference; the tabs draw as the same roof opened again.
TEST_F(LockedHeels, MakeOverhangsEqualKeepsARegularHipRegular)
{
    const app::MenuItemSpec* item = app::MenuItemByName("mnuHipLayoutOverhangsEqual");
    ASSERT_NE(item, nullptr);
    StartIn(true);
    ChooseRoof("Hip");
    TypeLength(Panel().FtSpan(0), "3600");
    for (const char* pass : {"toggled once", "toggled back"}) {
        SCOPED_TRACE(pass);
        window->RunCommand(item->id);
        QApplication::processEvents();
        EXPECT_EQ(R1().RezudeType(), common::Stored(common::RezudeKind::Hip));
        EXPECT_EQ(R1().HipEndSpan(), 3600.0f);
        EXPECT_NEAR(R1().HipValSpan(), 5091.169f, 2e-3);
        EXPECT_EQ(R1().HipEndOverhang(), R1().Overhang());
        EXPECT_EQ(R1().m_OverhangDifference, 0.0f);
        ExpectSameAfterReopening();
    }
}

// A heel locked at 0 takes the overhang away, and the valley goes without it on screen as
// after Save As and Open. By hand, rise 6/12 and run 12': the valley's plan run is 144 x sqrt 2
// = 203.6468", it rises 72", its line is 144 x 1.5 = 216.0". The valley stops at the ridge
// board's face, 0.75" of common run short of the middle: 216 x 0.75 / 144 = 1.125" less,
// 214.875" = 17'-10 7/8". The unequal span valley's short valley stops half the long valley's
// thickness short along its own plan run: 216 x (203.6468 - 0.75) / 203.6468 = 215.2045" =
// 17'-11 3/16". A hip drops below the heel by half its thickness times its rise, 0.75 x 6 /
// 16.970562 = 0.2652", and no heel of 0 can carry it: the heel is refused, at least 5/16".
TEST_F(LockedHeels, AHeelLockedAt0ShowsTheHipOrValleyWithoutTheOverhangItTakesAway)
{
    StartIn(false);
    ChooseRoof("Hip");
    TypeSlope(Panel().LWSlope(0), "6", "12");
    Click(Panel().chkHeel(0));
    const float heel = R1().Heel();
    TypeLength(Panel().FtHeel(0), "0");
    EXPECT_EQ(window->StatusBarText(),
              "The heel (0\") is less than the hip's drop (5/16\"): at least 5/16\": the heel was not changed.");
    EXPECT_EQ(R1().Heel(), heel);
    EXPECT_EQ(R1().Overhang(), 10.5f);
    EXPECT_EQ(Panel().FtHeel(0).Value(), heel);

    struct Case {
        const char* roof;
        float line;
        const char* shown;
    };
    for (const Case& c : {Case{"Valley", 214.875f, "17'-10 7/8\""},
                          Case{"Unequal Span Valley", 215.2045f, "17'-11 3/16\""}}) {
        SCOPED_TRACE(c.roof);
        StartIn(false);
        ChooseRoof(c.roof);
        TypeSlope(Panel().LWSlope(0), "6", "12");
        ASSERT_EQ(R1().Overhang(), 10.5f);
        Click(Panel().chkHeel(0));
        TypeLength(Panel().FtHeel(0), "0");
        EXPECT_EQ(R1().Heel(), 0.0f);
        EXPECT_EQ(R1().Overhang(), 0.0f);
        EXPECT_EQ(R1().HipValOverhang(), 0.0f);
        EXPECT_EQ(R1().HipEndOverhang(), 0.0f);
        EXPECT_NEAR(R1().Length2(), c.line, 1e-3);
        EXPECT_EQ(Panel().FtSpan(0).TextOf(R1().Length2()).toStdString(), c.shown);
        ExpectSameAfterReopening(std::string(c.roof) == "Unequal Span Valley");
    }
}

// A Bay Roof chosen again after a gambrel works the seat of its locked heel out for its own
// slope, not the gambrel's. By hand, the plumb cut of 5/12 on 7 1/4" lumber is
// 7.25 x 13 / 12 = 7.854167", the seat (plumb cut - heel) x 12 / 5: heel 4 7/8" gives
// 7.15" (7 1/8" shown), heel 3" 11.65" (11 5/8"); metric, 414/1000 on 184 mm: the plumb cut
// 184 x sqrt(414^2 + 1000^2) / 1000 = 199.1452 mm, heel 100 mm gives 99.1452 x 1000 / 414 =
// 239.48 mm (239 mm).
TEST_F(LockedHeels, ABayChosenAgainAfterAGambrelShowsTheSeatOfItsLockedHeel)
{
    struct Case {
        bool metric;
        const char *rise, *run, *heel;
        float seat;
        const char* seatShown;
    };
    for (const Case& c : {Case{false, "5", "12", "4 7/8", 7.15f, "7 1/8\""}, Case{false, "5", "12", "3", 11.65f, "11 5/8\""},
                          Case{true, "414", "1000", "100", 239.4812f, "239 mm"}}) {
        SCOPED_TRACE(c.heel);
        StartIn(c.metric);
        ChooseRoof("Bay Roof");
        TypeSlope(Panel().LWSlope(0), c.rise, c.run);
        Click(Panel().chkHeel(0));
        TypeLength(Panel().FtHeel(0), c.heel);
        ASSERT_NEAR(R1().Seat(), c.seat, 2e-3);
        ChooseRoof("Gambrel Roof");
        ChooseRoof("Bay Roof");
        ASSERT_TRUE(R1().HeelLocked());
        EXPECT_NEAR(R1().Seat(), c.seat, 2e-3);
        EXPECT_EQ(Shown(Panel().FtSeat(0)), c.seatShown);
        SaveAndReopen();
        EXPECT_NEAR(R1().Seat(), c.seat, 2e-3);
        EXPECT_EQ(Shown(Panel().FtSeat(0)), c.seatShown);
    }
}

// The rear roof of a dual slope takes the locks its own boxes show, whatever the front's, also
// after a unit switch; a new rear is unlocked. By hand (rise 1/12, depth 7 1/4"): the plumb cut
// 7.25 x sqrt(145) / 12 = 7.275130", the heel 2/3 of it, 4.850087" (4 7/8"), the seat
// (7.275130 - 4.850087) x 12 = 29.10052" (2'-5 1/8"); metric (100/1000, 184 mm): the plumb cut
// sqrt(18.4^2 + 184^2) = 184.9177, the heel 123.2785 (123 mm), the seat 616.392 (616 mm). The
// overhang is the front's, 10 1/2" or 300 mm.
TEST_F(LockedHeels, ARearRoofTakesTheLocksItsOwnBoxesShow)
{
    struct Case {
        const char* name;
        bool metric, heel;
        float heelHeld, seatHeld, overhang;
        const char *heelShown, *seatShown, *overhangShown;
    };
    const Case cases[] = {
        {"front heel locked", false, true, 4.850087f, 29.10052f, 10.5f, "4 7/8\"", "2'-5 1/8\"", "10 1/2\""},
        {"front seat locked", false, false, 4.850087f, 29.10052f, 10.5f, "4 7/8\"", "2'-5 1/8\"", "10 1/2\""},
        {"front heel locked, metric", true, true, 123.2785f, 616.392f, 300, "123 mm", "616 mm", "300 mm"},
        {"front seat locked, metric", true, false, 123.2785f, 616.392f, 300, "123 mm", "616 mm", "300 mm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartIn(c.metric);
        ChooseRoof("Common Gable");
        Click(c.heel ? static_cast<QWidget&>(Panel().chkHeel(0)) : static_cast<QWidget&>(Panel().chkSeat(0)));
        for (const char* pass : {"chosen", "chosen again after a unit switch and back"}) {
            SCOPED_TRACE(pass);
            if (std::string(pass) != "chosen") {
                SwitchUnits(!c.metric);
                SwitchUnits(c.metric);
                ASSERT_EQ(c.heel ? R1().HeelLocked() : R1().SeatLocked(), true);
            }
            ChooseRoof("Dual Slope");
            ClickTab(Panel().InputTabs(), 1);
            const CRezude& rear = *State().Rezude2;
            EXPECT_EQ(Panel().chkHeel(1).Value(), 0);
            EXPECT_EQ(Panel().chkSeat(1).Value(), 0);
            EXPECT_FALSE(rear.HeelLocked());
            EXPECT_FALSE(rear.SeatLocked());
            EXPECT_NEAR(rear.Heel(), c.heelHeld, 1e-3);
            EXPECT_NEAR(rear.Seat(), c.seatHeld, 1e-3);
            EXPECT_EQ(rear.Overhang(), c.overhang);
            EXPECT_EQ(Shown(Panel().FtHeel(1)), c.heelShown);
            EXPECT_EQ(Shown(Panel().FtSeat(1)), c.seatShown);
            EXPECT_EQ(Shown(Panel().FtOverhang(1)), c.overhangShown);
        }
        ExpectSameAfterReopening(true);
    }
}

// A locked heel or seat carried over a unit switch is the value its field shows in the new
// units, as one typed would be. By hand: 6 7/8" x 25.4 = 174.625 mm, shown 175 mm; the metric
// seat under it (184.9177 - 175) x 1000 / 100 = 99.177 mm. Back: 175 / 25.4 = 6.8898", shown
// 6 7/8". A seat locked at 2'-5 1/8" (29.125" x 25.4 = 739.775 mm) is 740 mm; the heel over it
// 184.9177 - 740 x 100 / 1000 = 110.9177 mm.
TEST_F(LockedHeels, ALockedValueCarriedOverAUnitSwitchIsTheValueItsFieldShows)
{
    struct Case {
        const char* name;
        bool heel;
        const char* typed;
        float metricHeld, metricOther;
        const char *metricShown, *imperialShown;
        float imperialHeld;
    };
    const Case cases[] = {
        {"heel", true, "6 7/8", 175, 99.177f, "175 mm", "6 7/8\"", 6.875f},
        {"seat", false, "2'-5 1/8", 740, 110.9177f, "740 mm", "2'-5 1/8\"", 29.125f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartIn(false);
        ChooseRoof("Common Gable");
        // The field of the window shown (a new one after Open).
        const auto field = [&]() -> controls::MzrText& { return c.heel ? Panel().FtHeel(0) : Panel().FtSeat(0); };
        Click(c.heel ? static_cast<QWidget&>(Panel().chkHeel(0)) : static_cast<QWidget&>(Panel().chkSeat(0)));
        TypeLength(field(), c.typed);
        SwitchUnits(true);
        EXPECT_EQ(Shown(field()), c.metricShown);
        EXPECT_EQ(c.heel ? R1().Heel() : R1().Seat(), c.metricHeld);
        EXPECT_NEAR(c.heel ? R1().Seat() : R1().Heel(), c.metricOther, 1e-3);
        ExpectSameAfterReopening();
        SwitchUnits(false);
        EXPECT_EQ(Shown(field()), c.imperialShown);
        EXPECT_EQ(c.heel ? R1().Heel() : R1().Seat(), c.imperialHeld);
        ExpectSameAfterReopening();
    }
}

// A locked heel or seat keeps its length over a unit switch, whatever roof it was locked on
// and whichever way the switch goes: the new field shows it to its own step, the length x 25.4
// to the whole millimetre or / 25.4 to the sixteenth, and the rezude holds what it shows. The
// switch gives the default roof of the new system; by hand its plumb cut is
// 7.25 x sqrt(12^2 + 1^2) / 12 = 7.275130" (rise 1/12) or sqrt(184^2 + 18.4^2) = 184.9177 mm
// (rise 100/1000), and the figure the lock leaves free follows from it: a seat of
// (plumb cut - heel) x run / rise, a heel of plumb cut - seat x rise / run.
TEST_F(LockedHeels, ALockKeepsItsLengthOverAUnitSwitchOnEveryRoof)
{
    using common::RoofType;
    struct Case {
        RoofType roof;
        bool heel;
        int set;            // 1 the rear roof of a dual slope
        double inches;      // typed in an imperial window
        double millimetres; // typed in a metric one
    };
    const Case cases[] = {
        {RoofType::CommonGable, true, 0, 3.1875, 130},
        {RoofType::CommonGable, false, 0, 10.3125, 262},
        {RoofType::CommonShed, true, 0, 4.8125, 95},
        {RoofType::CommonShed, false, 0, 5.875, 149},
        {RoofType::DualSlope, true, 0, 7.0625, 179},
        {RoofType::DualSlope, false, 0, 8.4375, 203},
        {RoofType::DualSlope, true, 1, 2.6875, 68},
        {RoofType::DualSlope, false, 1, 11.1875, 285},
        {RoofType::Hip, true, 0, 4.5, 114},
        {RoofType::Hip, false, 0, 6.3125, 171},
        {RoofType::Valley, true, 0, 3.875, 98},
        {RoofType::Valley, false, 0, 9.5625, 240},
        {RoofType::UnequalSpanValley, true, 0, 5.1875, 133},
        {RoofType::UnequalSpanValley, false, 0, 9.75, 248},
        {RoofType::Bay, true, 0, 4.0625, 104},
        {RoofType::Bay, false, 0, 7.6875, 195},
        {RoofType::DutchHip, true, 0, 5.4375, 137},
        {RoofType::DutchHip, false, 0, 8.8125, 224},
        {RoofType::BlindValley, true, 0, 3.5625, 91},
        {RoofType::BlindValley, false, 0, 10.6875, 271},
        {RoofType::Octagon, true, 0, 5.3125, 135},
        {RoofType::Octagon, false, 0, 6.6875, 170},
        {RoofType::Gambrel, true, 0, 4.3125, 110},
        {RoofType::Gambrel, false, 0, 3.625, 92},
    };
    // A length under a foot in whole inches and sixteenths in lowest terms, as typed (an
    // imperial field shows it with its inch mark).
    const auto inchText = [](double inches) {
        long num = std::lround(inches * 16) % 16, den = 16;
        while (num != 0 && num % 2 == 0) {
            num /= 2;
            den /= 2;
        }
        std::string text = std::to_string(std::lround(std::floor(inches)));
        if (num != 0)
            text += " " + std::to_string(num) + "/" + std::to_string(den);
        return text;
    };
    for (const Case& c : cases) {
        const auto position =
            std::find_if(input::kRoofTypes.begin(), input::kRoofTypes.end(),
                         [&c](const input::RoofTypeEntry& e) { return e.roofType == common::Stored(c.roof); });
        ASSERT_NE(position, input::kRoofTypes.end());
        for (const bool toMetric : {true, false}) {
            SCOPED_TRACE(std::string(position->text) + (c.heel ? " heel" : " seat") + (c.set == 1 ? " of the rear roof" : "") +
                         (toMetric ? ", imperial to metric" : ", metric to imperial"));
            StartIn(!toMetric);
            ChooseRoof(position->text);
            const auto field = [&]() -> controls::MzrText& { return c.heel ? Panel().FtHeel(c.set) : Panel().FtSeat(c.set); };
            const auto other = [&]() -> controls::MzrText& { return c.heel ? Panel().FtSeat(c.set) : Panel().FtHeel(c.set); };
            const auto rezude = [&]() -> const CRezude& { return c.set == 0 ? R1() : *State().Rezude2; };
            if (c.set == 1)
                ClickTab(Panel().InputTabs(), 1);
            Click(c.heel ? static_cast<QWidget&>(Panel().chkHeel(c.set)) : static_cast<QWidget&>(Panel().chkSeat(c.set)));
            const double typed = toMetric ? c.inches : c.millimetres;
            TypeLength(field(), toMetric ? inchText(typed) : std::to_string(std::lround(typed)));
            ASSERT_EQ(c.heel ? rezude().HeelLocked() : rezude().SeatLocked(), true);
            ASSERT_EQ(c.heel ? rezude().Heel() : rezude().Seat(), static_cast<float>(typed));

            SwitchUnits(toMetric);
            const double length = toMetric ? std::round(typed * 25.4) : std::round(typed / 25.4 * 16) / 16;
            const std::string shown = toMetric ? std::to_string(std::lround(length)) + " mm" : inchText(length) + "\"";
            const double plumbCut = toMetric ? std::hypot(184.0, 18.4) : 7.25 * std::hypot(12.0, 1.0) / 12;
            const double runOverRise = toMetric ? 1000.0 / 100 : 12.0 / 1;
            const double follows = c.heel ? (plumbCut - length) * runOverRise : plumbCut - length / runOverRise;
            const double halfStep = toMetric ? 0.5 : 1.0 / 32;
            // Over the common rezude of the default roof (the gable the switch chooses, the
            // rear of a dual slope at the front's slope) the other figure follows from it.
            const auto expectKept = [&](const char* when, bool overTheDefaultRoof) {
                SCOPED_TRACE(when);
                EXPECT_EQ(Shown(field()), shown);
                EXPECT_EQ(c.heel ? rezude().HeelLocked() : rezude().SeatLocked(), true);
                EXPECT_EQ(c.heel ? rezude().Heel() : rezude().Seat(), static_cast<float>(length));
                EXPECT_EQ(field().Value(), length);
                if (overTheDefaultRoof) {
                    EXPECT_NEAR(c.heel ? rezude().Seat() : rezude().Heel(), follows, 1e-4 * std::max(1.0, follows));
                    EXPECT_NEAR(other().Value(), follows, halfStep + 1e-9);
                }
            };
            // The rear's fields show only on a dual slope, the roof chosen again.
            if (c.set == 0)
                expectKept("switched", true);
            ChooseRoof(position->text);
            if (c.set == 1)
                ClickTab(Panel().InputTabs(), 1);
            expectKept("the roof chosen again",
                       c.roof == RoofType::CommonGable || c.roof == RoofType::CommonShed || c.set == 1);
        }
    }
}

// A locked heel carried over a unit switch past the new roof's plumb cut is held as a heel
// typed there is: the plumb cut, no seat. By hand: over a 2x12 (1 1/2 x 11 1/4") at 1/12 the
// plumb cut is 11.25 x sqrt(145) / 12 = 11.28899", so a heel of 10 5/8" holds; switched, it
// is 10.625 x 25.4 = 269.875 mm, shown 270 mm, past the metric default roof's plumb cut
// sqrt(184^2 + 18.4^2) = 184.9177 mm: the heel is 184.9177 (shown 185 mm), the seat 0, as a
// metric window given the same heel holds it.
TEST_F(LockedHeels, AHeelCarriedPastTheNewPlumbCutIsHeldAsOneTypedThere)
{
    const auto expectHeld = [this](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_TRUE(R1().HeelLocked());
        EXPECT_NEAR(R1().Heel(), 184.9177f, 2e-4);
        EXPECT_EQ(R1().Seat(), 0.0f);
        EXPECT_EQ(Shown(Panel().FtHeel(0)), "185 mm");
        EXPECT_EQ(Shown(Panel().FtSeat(0)), "0 mm");
    };
    for (const bool switched : {true, false}) {
        SCOPED_TRACE(switched ? "switched from imperial" : "typed in metric");
        StartIn(!switched);
        ChooseRoof("Common Gable");
        Click(Panel().chkHeel(0));
        if (switched) {
            TypeSlope(Panel().LWRezude(0), "1 1/2", "11 1/4");
            TypeLength(Panel().FtHeel(0), "10 5/8");
            ASSERT_EQ(R1().Heel(), 10.625f);
            SwitchUnits(true);
        } else {
            TypeLength(Panel().FtHeel(0), "270");
        }
        expectHeld("in the window");
        const std::string saved = SaveAndReopen();
        EXPECT_EQ(sparvik_test::ProjectValue(saved, "Heel"), "184.9177");
        EXPECT_EQ(sparvik_test::ProjectValue(saved, "Seat"), "0");
        expectHeld("opened");
    }
}

// A rear heel locked on a dual slope keeps its length when the dual slope is chosen again
// (the rear at the front's slope, both 6/12 on 7 1/4"). By hand: the plumb cut
// 7.25 x sqrt(12^2 + 6^2) / 12 = 8.105746", so a rear heel of 7 1/2" leaves the seat
// (8.105746 - 7.5) x 12 / 6 = 1.211493" (1 3/16"), whether the roof was chosen again after
// another roof or after a unit switch there and back.
TEST_F(LockedHeels, ARearHeelKeepsItsLengthWhenTheDualSlopeIsChosenAgain)
{
    for (const bool unitSwitch : {false, true}) {
        SCOPED_TRACE(unitSwitch ? "after a unit switch and back" : "after another roof");
        StartIn(false);
        ChooseRoof("Dual Slope");
        TypeSlope(Panel().LWSlope(0), "6", "12");
        ClickTab(Panel().InputTabs(), 1);
        TypeSlope(Panel().LWSlope(1), "6", "12");
        Click(Panel().chkHeel(1));
        TypeLength(Panel().FtHeel(1), "7 1/2");
        const CRezude& rear = *State().Rezude2;
        ASSERT_EQ(rear.Heel(), 7.5f);
        ASSERT_NEAR(rear.Seat(), 1.211493f, 1e-5);
        ClickTab(Panel().InputTabs(), 0);
        ChooseRoof("Common Gable");
        if (unitSwitch) {
            SwitchUnits(true);
            SwitchUnits(false);
            TypeSlope(Panel().LWSlope(0), "6", "12");
        }
        ChooseRoof("Dual Slope");
        ClickTab(Panel().InputTabs(), 1);
        EXPECT_TRUE(rear.HeelLocked());
        EXPECT_EQ(rear.Heel(), 7.5f);
        EXPECT_NEAR(rear.Seat(), 1.211493f, 1e-5);
        EXPECT_EQ(Shown(Panel().FtHeel(1)), "7 1/2\"");
        EXPECT_EQ(Shown(Panel().FtSeat(1)), "1 3/16\"");
        const std::string saved = SaveAndReopen();
        EXPECT_EQ(sparvik_test::ProjectValue(saved, "Heel2"), "7.5");
        EXPECT_EQ(sparvik_test::ProjectValue(saved, "Seat2"), "1.211493");
    }
}

// A project opened keeps nothing of the rear locks ticked before it: a gambrel's file holds no
// rear, so the dual slope chosen after opening it in the same window has the rear a new window
// opening it has, boxes clear and the rear worked out, its overhang the front's (10 1/2" or
// 300 mm), not a lock left from the roof before holding the gambrel top's heel.
TEST_F(LockedHeels, AProjectOpenedGivesTheRearTheLocksANewWindowOpeningItGives)
{
    struct Case {
        const char* name;
        bool metric, heel;
        const char* overhangShown;
    };
    const Case cases[] = {
        {"rear heel locked, imperial", false, true, "10 1/2\""},
        {"rear seat locked, metric", true, false, "300 mm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string project = Scratch("g.rft");
        QFile::remove(QString::fromStdString(project));
        StartIn(c.metric);
        ChooseRoof("Dual Slope");
        ClickTab(Panel().InputTabs(), 1);
        Click(c.heel ? static_cast<QWidget&>(Panel().chkHeel(1)) : static_cast<QWidget&>(Panel().chkSeat(1)));
        ASSERT_EQ((c.heel ? Panel().chkHeel(1) : Panel().chkSeat(1)).Value(), 1);
        ClickTab(Panel().InputTabs(), 0);
        ChooseRoof("Gambrel Roof");
        SaveProjectAs(project);
        OpenProject(project);
        ChooseRoof("Dual Slope");
        ClickTab(Panel().InputTabs(), 1);
        ASSERT_EQ(Errors(), std::vector<std::string>{});
        const auto boxes = [this] {
            return std::to_string(Panel().chkHeel(1).Value()) + std::to_string(Panel().chkSeat(1).Value());
        };
        EXPECT_EQ(boxes(), "00");
        EXPECT_FALSE(State().Rezude2->HeelLocked());
        EXPECT_FALSE(State().Rezude2->SeatLocked());
        EXPECT_EQ(Shown(Panel().FtOverhang(1)), c.overhangShown);
        const auto sameWindow = Held(true);

        if (window->ProjectModified())
            prompts.QueueMessage(platform::MsgResult::No);
        StartIn(c.metric);
        OpenProject(project);
        ChooseRoof("Dual Slope");
        ClickTab(Panel().InputTabs(), 1);
        ASSERT_EQ(Errors(), std::vector<std::string>{});
        EXPECT_EQ(boxes(), "00");
        EXPECT_EQ(Differences(Held(true), sameWindow), std::vector<std::string>{});
    }
}

// A locked value the calculation replaces (the plumb cut for a heel past it, the default heel,
// 2/3 of the plumb cut, for a heel of 0 or less where the routine takes no heel of 0, the
// default heel and its seat for a seat that leaves no heel) is held as its field then shows
// it, and the roof worked out from it: saved, opened and saved again, the file is the same.
// By hand, imperial (rise 1/12, depth 7 1/4"): plumb cut 7.275130", default heel 4.850087"
// shown 4 7/8", its seat (7.275130 - 4.875) x 12 = 28.80156"; default seat 29.10052" shown
// 2'-5 1/8", the heel over it 7.275130 - 29.125 / 12 = 4.848047". Metric (100/1000, 184 mm):
// the plumb cut sqrt(18.4^2 + 184^2) = 184.9177 mm, shown 185 mm, beyond which the heel is cut
// back to it, seat 0. The regular metric gambrel on 3600 mm, overhang 300: the breaks on the
// half circle of radius 1800 + 300 = 2100, the bottom run 1800 - 2100 / sqrt 2 = 315.0758 at
// 2414.2134/1000 (67.5 degrees); the plumb cut 184 x sqrt(1 + 2.4142134^2) = 480.8152; a seat
// of 246 leaves 480.8152 - 246 x 2.4142134 < 0, so the bottom rezude takes half the plumb cut,
// 240.4076, and the seat (480.8152 - 240.4076) / 2.4142134 = 99.580, shown 100 mm; held at 100
// the heel is 480.8152 - 241.4213 = 239.3939 and the lower height 2.4142134 x 315.0758 +
// 239.3939 = 1000.05, 1000 mm (1001 mm over the heel of 240.4076).
TEST_F(LockedHeels, ALockedValueTheCalculationReplacesIsHeldAsItsFieldShowsIt)
{
    struct Case {
        const char* name;
        bool metric;
        const char* roof;
        bool heel;
        const char* typed;
        float heelHeld, seatHeld;
        const char* shown;
    };
    const Case cases[] = {
        {"a heel past the plumb cut", true, "Common Gable", true, "10000000", 184.9177f, 0, "185 mm"},
        {"a negative heel", false, "Common Gable", true, "-5", 4.875f, 28.80156f, "4 7/8\""},
        {"a seat that leaves no heel", false, "Common Gable", false, "10'", 4.848047f, 29.125f, "2'-5 1/8\""},
        {"an octagon's heel of 0", false, "Octagon", true, "0", 4.875f, 28.80156f, "4 7/8\""},
        {"a gambrel's seat past its heel", true, "Gambrel Roof", false, "246", 239.3939f, 100, "100 mm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartIn(c.metric);
        ChooseRoof(c.roof);
        const auto field = [&]() -> controls::MzrText& { return c.heel ? Panel().FtHeel(0) : Panel().FtSeat(0); };
        Click(c.heel ? static_cast<QWidget&>(Panel().chkHeel(0)) : static_cast<QWidget&>(Panel().chkSeat(0)));
        TypeLength(field(), c.typed);
        const auto expectHeld = [&](const char* when) {
            SCOPED_TRACE(when);
            EXPECT_EQ(Shown(field()), c.shown);
            EXPECT_NEAR(R1().Heel(), c.heelHeld, 2e-4 * std::max(1.0f, c.heelHeld));
            EXPECT_NEAR(R1().Seat(), c.seatHeld, 2e-4 * std::max(1.0f, c.seatHeld));
            if (std::string(c.roof) == "Gambrel Roof") {
                EXPECT_EQ(Shown(Panel().FtRidge(1)), "1000 mm");
            }
        };
        expectHeld("typed");
        const auto [saved, savedAgain] = SavedTwice();
        expectHeld("opened");
        EXPECT_EQ(FirstDifference(saved, savedAgain), "");
    }
}

// A bay not yet entered in full has no calculation of its own, but its heel and seat show and
// are saved: they follow the slope typed, by the bay's rules (a heel of 0 replaced by the
// default heel, the overhang kept), whatever lock holds one of them. By hand, metric (depth
// 184, overhang 300): the slope 228/2000 typed is 114/1000, its plumb cut
// 184 x sqrt(1 + 0.114^2) = 185.1918 mm. A heel locked as its field shows 123 (the default
// heel of 100/1000) leaves the seat (185.1918 - 123) / 0.114 = 545.54, 546 mm, not 619 mm, the
// seat of 100/1000; a heel locked at 0 takes the default heel, 2/3 of the plumb cut, 123.461,
// held as shown, 123 mm, and the same seat. A seat locked at 616 leaves the heel
// 185.1918 - 616 x 0.114 = 114.968, 115 mm. Unlocked: the default heel 123.461 (123 mm), its
// seat (185.1918 - 123.461) / 0.114 = 541.50, 541 mm.
TEST_F(LockedHeels, AnIncompleteBaysHeelAndSeatFollowTheSlopeTyped)
{
    struct Case {
        const char* name;
        const char* lock;       // "heel", "seat" or none
        const char* heelTyped;  // into the locked heel, or none
        const char *heel, *seat;
        float heelHeld, seatHeld;
    };
    const Case cases[] = {
        {"heel locked", "heel", nullptr, "123 mm", "546 mm", 123, 545.5419f},
        {"heel locked at 0", "heel", "0", "123 mm", "546 mm", 123, 545.5419f},
        {"seat locked", "seat", nullptr, "115 mm", "616 mm", 114.9678f, 616},
        {"unlocked", nullptr, nullptr, "123 mm", "541 mm", 123.4612f, 541.4964f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartIn(true);
        ChooseRoof("Bay Roof");
        if (c.lock)
            Click(std::string(c.lock) == "heel" ? static_cast<QWidget&>(Panel().chkHeel(0))
                                                : static_cast<QWidget&>(Panel().chkSeat(0)));
        if (c.heelTyped)
            TypeLength(Panel().FtHeel(0), c.heelTyped);
        TypeSlope(Panel().LWSlope(0), "228", "2000");
        ASSERT_EQ(Panel().LWSlope(0).LeftText().toStdString(), "114");
        EXPECT_EQ(Shown(Panel().FtHeel(0)), c.heel);
        EXPECT_EQ(Shown(Panel().FtSeat(0)), c.seat);
        EXPECT_EQ(Shown(Panel().FtOverhang(0)), "300 mm");
        EXPECT_NEAR(R1().Heel(), c.heelHeld, 2e-3);
        EXPECT_NEAR(R1().Seat(), c.seatHeld, 2e-3);
        EXPECT_EQ(R1().Overhang(), 300.0f);
        ExpectSameAfterReopening();
    }
}

// A built bay's lock works the bay out by its own calculation, not the general one: its hip
// stays the bay's, and a heel locked at 0 takes the default heel with the overhang kept, as
// the bay opened again has it. By hand, metric (rise 100/1000, depth 184), projection 700,
// face 1200, angle 45: the bay hip runs 1 / sin 67.5 = 1.082392 per unit of the common's run,
// so it rises 100 x sin 67.5 = 92.388/1000 (a square hip's 100 / sqrt 2 = 70.711) over
// 700 x 1.082392 = 757.675 mm. The plumb cut 184 x sqrt(1.01) = 184.9177; the default heel
// 2/3 of it, 123.278, held as shown, 123 mm, leaves the seat (184.9177 - 123) x 10 = 619.18,
// 619 mm, within the commons' run to the ridge cut, 700 less the 38 ledger, 662 (a bay of
// 600 leaves 562, too short); a heel of 150 the seat 349.18, 349 mm.
TEST_F(LockedHeels, ABuiltBaysLockKeepsTheBaysOwnCalculation)
{
    struct Case {
        const char* name;
        const char* heelTyped;
        const char *heel, *seat;
        float heelHeld, seatHeld;
    };
    const Case cases[] = {
        {"heel locked", nullptr, "123 mm", "619 mm", 123, 619.1771f},
        {"heel locked at 150", "150", "150 mm", "349 mm", 150, 349.1771f},
        {"heel locked at 0", "0", "123 mm", "619 mm", 123, 619.1771f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartIn(true);
        ChooseRoof("Bay Roof");
        TypeLength(Panel().FtProjection(), "700");
        TypeLength(Panel().FtFace(), "1200");
        TypeLength(Panel().FtBayAngle(), "45");
        Click(Panel().chkHeel(0));
        if (c.heelTyped)
            TypeLength(Panel().FtHeel(0), c.heelTyped);
        EXPECT_EQ(Shown(Panel().FtHeel(0)), c.heel);
        EXPECT_EQ(Shown(Panel().FtSeat(0)), c.seat);
        EXPECT_EQ(Shown(Panel().FtOverhang(0)), "300 mm");
        EXPECT_NEAR(R1().Heel(), c.heelHeld, 2e-3);
        EXPECT_NEAR(R1().Seat(), c.seatHeld, 2e-3);
        EXPECT_EQ(R1().Overhang(), 300.0f);
        EXPECT_NEAR(R1().HipValSlope(), 92.388f, 1e-3);
        EXPECT_NEAR(R1().HipValSpan(), 757.675f, 1e-3);
        ExpectSameAfterReopening();
    }
}

// The gambrel's top rezude has no heel or seat box: it is unlocked, whatever lock the rezude
// took from a roof chosen before it (a dutch hip's rezude follows the main one's locks), and
// holds the roof a new window or an Open gives it.
TEST_F(LockedHeels, AGambrelsTopRezudeIsUnlockedWhateverRoofCameBefore)
{
    for (const bool unitSwitch : {false, true}) {
        SCOPED_TRACE(unitSwitch ? "a unit switch and back after" : "chosen again");
        StartIn(true);
        ChooseRoof("Gambrel Roof");
        Click(Panel().chkSeat(0));
        ChooseRoof("Dutch Hip");
        ClickTab(*window->viewTabs(), 4);
        ChooseRoof("Gambrel Roof");
        if (unitSwitch) {
            SwitchUnits(false);
            SwitchUnits(true);
            ChooseRoof("Gambrel Roof");
        }
        ASSERT_EQ(State().RoofType, common::Stored(common::RoofType::Gambrel));
        EXPECT_FALSE(State().Rezude2->HeelLocked());
        EXPECT_FALSE(State().Rezude2->SeatLocked());
        const float heel = State().Rezude2->Heel(), seat = State().Rezude2->Seat();
        SaveAndReopen();
        EXPECT_FALSE(State().Rezude2->SeatLocked());
        EXPECT_EQ(State().Rezude2->Heel(), heel);
        EXPECT_EQ(State().Rezude2->Seat(), seat);
    }
}

// A file's locked heel or seat off its field's step (an older file holds one in full) is held
// as its field shows it once the load's calculation has run, on the dual slope's front and
// rear both, whatever lock the other set holds and whether the front's is on its step; saved,
// opened and saved again, the file is the same. By hand, imperial (the front 6/12 on 7 1/4",
// the rear 4/12 on 5 1/2", both to the 1/16"): a heel of 4.511141" is 72.18 sixteenths, 4 1/2";
// a seat of 3.2" 51.2, 3 3/16" (3.1875"); the rear heel 1.111141" 17.78, 1 1/8" (1.125"); the
// rear seat 10.2" 163.2, 10 3/16" (10.1875"). Metric (500/1000 on 184, 333/1000 on 140, whole
// millimetres): 115.3 is 115, 79.6 80, 89.6 90, 50.6 51. Each lies within its rezude's plumb
// cut (7.25 x sqrt(1.25) = 8.1057", 5.5 x sqrt(10) / 3 = 5.7975"; 205.72 mm, 147.56 mm) and
// leaves a heel above 0, so no calculation replaces it.
TEST_F(LockedHeels, AFilesLockedValuesAreHeldAsTheirFieldsShowThem)
{
    struct Lock {
        const char* name;
        bool heel;         // the heel's box ticked, else the seat's
        const char* file;  // the value the file holds
        float held;        // as its field shows it
        const char* shown;
        const char* saved; // the value a save writes
    };
    struct System {
        bool metric;
        const char* roof;
        Lock front[4];
        Lock rear[2];
    };
    const System systems[] = {
        {false,
         "Slope=6\r\nDepth=7.25\r\nSlope2=4\r\nDepth2=5.5\r\n",
         {{"front heel on its step", true, "4.5", 4.5f, "4 1/2\"", "4.5"},
          {"front heel off its step", true, "4.511141", 4.5f, "4 1/2\"", "4.5"},
          {"front seat on its step", false, "3.25", 3.25f, "3 1/4\"", "3.25"},
          {"front seat off its step", false, "3.2", 3.1875f, "3 3/16\"", "3.1875"}},
         {{"rear heel off its step", true, "1.111141", 1.125f, "1 1/8\"", "1.125"},
          {"rear seat off its step", false, "10.2", 10.1875f, "10 3/16\"", "10.1875"}}},
        {true,
         "Slope=500\r\nDepth=184\r\nSlope2=333\r\nDepth2=140\r\n",
         {{"front heel on its step", true, "115", 115, "115 mm", "115"},
          {"front heel off its step", true, "115.3", 115, "115 mm", "115"},
          {"front seat on its step", false, "80", 80, "80 mm", "80"},
          {"front seat off its step", false, "79.6", 80, "80 mm", "80"}},
         {{"rear heel off its step", true, "89.6", 90, "90 mm", "90"},
          {"rear seat off its step", false, "50.6", 51, "51 mm", "51"}}},
    };
    const std::string file = Scratch("Older.rft");
    for (const System& system : systems) {
        for (const Lock& front : system.front) {
            for (const Lock& rear : system.rear) {
                SCOPED_TRACE(std::string(system.metric ? "metric, " : "imperial, ") + front.name + ", " + rear.name);
                const auto lockKeys = [](const Lock& lock, const std::string& set) {
                    const std::string key = lock.heel ? "Heel" : "Seat";
                    return key + "Locked" + set + "=1\r\n" + key + set + "=" + lock.file + "\r\n";
                };
                StartIn(system.metric);
                sparvik_test::WriteBytes(file, std::string("[Settings]\r\nUnits=") + (system.metric ? "1" : "0") +
                                                   "\r\nRezudeType=4\r\n" + system.roof + lockKeys(front, "") +
                                                   lockKeys(rear, "2"));
                OpenProject(file);
                ASSERT_EQ(Errors(), std::vector<std::string>{});
                ASSERT_EQ(State().RoofType, common::Stored(common::RoofType::DualSlope));
                const auto expectHeld = [&](const char* when) {
                    SCOPED_TRACE(when);
                    for (const auto& [lock, set] : {std::pair{&front, 0}, std::pair{&rear, 1}}) {
                        const CRezude& r = set == 0 ? R1() : *State().Rezude2;
                        EXPECT_EQ(lock->heel ? r.HeelLocked() : r.SeatLocked(), true) << lock->name;
                        EXPECT_EQ(lock->heel ? r.Heel() : r.Seat(), lock->held) << lock->name;
                        EXPECT_EQ(Shown(lock->heel ? Panel().FtHeel(set) : Panel().FtSeat(set)), lock->shown)
                            << lock->name;
                    }
                };
                expectHeld("opened");
                const auto [saved, savedAgain] = SavedTwice();
                expectHeld("saved and opened again");
                EXPECT_EQ(sparvik_test::ProjectValue(saved, front.heel ? "Heel" : "Seat"), front.saved);
                EXPECT_EQ(sparvik_test::ProjectValue(saved, rear.heel ? "Heel2" : "Seat2"), rear.saved);
                EXPECT_EQ(FirstDifference(saved, savedAgain), "");
            }
        }
    }
}

// A file's heel or seat is judged by its field's rules only where the load leaves it locked:
// the seat's lock, set after the heel's (ticked, or greyed as a box of 2 is), turns it off,
// and the unequal span valley's long valley takes the short one's heel and locks. So neither
// heel below is refused as too long, and neither is the rezude's. By hand (the file's defaults: rise 1/12, depth 5 1/2"): the
// plumb cut 5.5 x sqrt(145) / 12 = 5.519064", the heel over a seat of 5" 5.519064 - 5 / 12 =
// 5.102397".
TEST_F(LockedHeels, AFilesLocksAreReadAsTheLoadLeavesThem)
{
    const std::string file = Scratch("Locks.rft");
    StartIn(false);
    sparvik_test::WriteBytes(
        file, "[Settings]\r\nUnits=0\r\nRezudeType=0\r\nHeelLocked=2\r\nSeatLocked=1\r\nHeel=200000\r\nSeat=5\r\n");
    OpenProject(file);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
    EXPECT_FALSE(R1().HeelLocked());
    EXPECT_TRUE(R1().SeatLocked());
    EXPECT_EQ(R1().Seat(), 5.0f);
    EXPECT_NEAR(R1().Heel(), 5.102397f, 1e-5);

    StartIn(false);
    sparvik_test::WriteBytes(file, "[Settings]\r\nUnits=0\r\nRezudeType=10\r\nHeelLocked2=1\r\nHeel2=200000\r\n");
    OpenProject(file);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
    const CRezude& longValley = *State().Rezude2;
    EXPECT_FALSE(longValley.HeelLocked());
    EXPECT_EQ(longValley.Heel(), R1().CommonHeel());
}

} // namespace

// A heel locked at 0 takes the overhang away; kept as the hip is chosen (a hip takes none
// typed, its drop below the heel leaves it no heel; a valley does), an end slope of its own
// given after it makes the hip one whose routine takes no heel of 0: the heel becomes the
// default one, 2/3 of the plumb cut, held as its field shows it with the box still ticked, and
// the overhang stays the 0 the field shows. A new window given that panel in a plain order, and the roof opened
// again, hold the same roof. By hand, metric (depth 184, run 30000, rise 300/1000): the plumb
// cut 184 x sqrt(1 + 0.3^2) = 192.1016, the seat under a heel of 0 192.1016 / 0.3 = 640.339
// (640 mm); the default heel 0.6666667 x 192.1016 = 128.068, 128 mm, its seat
// (192.1016 - 128) / 0.3 = 213.672 (214 mm). With no overhang the hip end's run is the run
// x 300 / end rise: 60000, 18000 or 7500; the hip's plan run 30000 x sqrt(1 + (300 / end)^2):
// 67082.04, 34985.71, 30923.29.
TEST_F(LockedHeels, AHeelLockedAt0ThenAnEndSlopeOfItsOwnTakesTheDefaultHeel)
{
    struct Case {
        const char* end;
        float hipEndRun, hipRun;
    };
    const auto typeMain = [&] {
        StartIn(true);
        ChooseRoof("Hip");
        TypeLength(Panel().FtSpan(0), "30000");
        TypeSlope(Panel().LWSlope(0), "300", "1000");
    };
    const auto figures = [&] {
        auto held = Held(false);
        const auto number = [&](const std::string& name, float v) {
            held[name] = common::GeneralNumber(static_cast<double>(v), common::kSingleDigits, '.');
        };
        number("HipEndSpan", R1().HipEndSpan());
        number("HipEndOverhang", R1().HipEndOverhang());
        number("AdjHipEndSpanWithOverhang", R1().AdjHipEndSpanWithOverhang());
        number("HipEndSeat", R1().HipEndSeat());
        number("HipValSeat", R1().HipValSeat());
        held["heel box"] = std::to_string(Panel().chkHeel(0).Value());
        return held;
    };
    for (const Case& c : {Case{"150", 60000, 67082.04f}, Case{"500", 18000, 34985.71f}, Case{"1200", 7500, 30923.29f}}) {
        SCOPED_TRACE(c.end);
        StartIn(true);
        ChooseRoof("Valley");
        TypeLength(Panel().FtSpan(0), "30000");
        TypeSlope(Panel().LWSlope(0), "300", "1000");
        Click(Panel().chkHeel(0));
        TypeLength(Panel().FtHeel(0), "0");
        ChooseRoof("Hip");
        ASSERT_EQ(R1().Heel(), 0.0f);
        ASSERT_EQ(R1().Overhang(), 0.0f);
        EXPECT_EQ(Shown(Panel().FtSeat(0)), "640 mm");

        TypeSlope(Panel().LWSlope(2), c.end, "1000");
        EXPECT_EQ(Panel().chkHeel(0).Value(), 1);
        EXPECT_TRUE(R1().HeelLocked());
        EXPECT_EQ(Shown(Panel().FtHeel(0)), "128 mm");
        EXPECT_EQ(R1().Heel(), 128.0f);
        EXPECT_NEAR(R1().Seat(), 213.672f, 2e-3);
        EXPECT_EQ(Shown(Panel().FtSeat(0)), "214 mm");
        EXPECT_EQ(Shown(Panel().FtOverhang(0)), "0 mm");
        EXPECT_EQ(R1().Overhang(), 0.0f);
        EXPECT_EQ(R1().HipEndOverhang(), 0.0f);
        EXPECT_NEAR(R1().HipEndSpan(), c.hipEndRun, 1e-2);
        EXPECT_NEAR(R1().HipValSpan(), c.hipRun, 2e-2);
        const auto path = figures();

        // The panel typed field by field, the heel last or first.
        for (const bool heelFirst : {false, true}) {
            typeMain();
            const auto lockHeel = [&] {
                Click(Panel().chkHeel(0));
                TypeLength(Panel().FtHeel(0), "128");
            };
            if (heelFirst)
                lockHeel();
            TypeLength(Panel().FtOverhang(0), "0");
            TypeSlope(Panel().LWSlope(2), c.end, "1000");
            if (!heelFirst)
                lockHeel();
            EXPECT_EQ(Differences(path, figures()), std::vector<std::string>{}) << "heel first " << heelFirst;
        }

        ExpectSameAfterReopening();
        EXPECT_EQ(Differences(path, figures()), std::vector<std::string>{}) << "opened again";
    }
}

} // namespace e2e_test
