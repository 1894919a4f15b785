// Locked heels and seats and the overhangs they keep or take away, through the real main
// window: the roof the fields show is the one held, drawn, saved and opened again.
#include <QFile>

#include <cmath>
#include <functional>
#include <map>

#include "app/menu_table.h"
#include "common/kinds.h"
#include "common/numtext.h"
#include "input/roof_types.h"
#include "tests/support/file_bytes.h"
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

    // The roof held now comes back the same after Save As and Open.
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
// run over cos 22.5 degrees, 144 / 0.9238795 = 155.8645" (a square hip's would be
// 144 x sqrt 2 = 203.6468").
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
        EXPECT_NEAR(R1().HipValSpan(), 155.8645f, 1e-3);
        EXPECT_EQ(Panel().FtSpan(2).Text().toStdString(), hipShown);
    }
    ExpectSameAfterReopening();
}

// "Make Overhangs Equal" on a hip whose end has the main slope: its overhangs are equal
// already, and it stays a regular hip. By hand, metric, rise 100/1000, run 3600: the hip
// end's run is the run, 3600, the hip's 3600 x sqrt 2 = 5091.169, its overhang the overhang, and no overhang difference; the
// tabs draw as the same roof opened again.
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

} // namespace
} // namespace e2e_test
