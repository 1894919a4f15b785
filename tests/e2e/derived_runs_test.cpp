// Runs the window derives from one another: the octagon shows its hip run worked out from the
// common run, and its common run from a hip run typed. A carpenter tabbing through the derived
// field without typing leaves the roof as it was typed. The hip shows the distance to its last
// common rezude worked out from whatever it depends on, as the project opens with it.
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <cmath>
#include <functional>
#include <string>

#include "app/menu_table.h"
#include "document/field_rules.h"
#include "input/spin_button.h"
#include "tests/support/file_bytes.h"
#include "tests/support/project_keys.h"
#include "window_driver.h"

namespace e2e_test {
namespace {

class DerivedRuns : public WindowDriver {
protected:
    // The field's box given the focus by Tab and left with Tab, nothing typed.
    static void TabThrough(controls::MzrText& field)
    {
        QLineEdit* box = BoxOf(field);
        ASSERT_NE(box, nullptr);
        box->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QTest::keyClick(box, Qt::Key_Tab);
        QApplication::processEvents();
    }
};

// The octagon's hip runs to a corner of the octagon, 22.5 degrees off the common in plan:
// hip run = common run / cos 22.5, and the run worked out is the one its field shows. A typed
// run of 120" gives a hip run of 129.8871", shown and held as 10'-9 7/8" (129.875"); a typed
// 3050 mm gives 3301.296 mm, 3301. Read back, those shown figures would make the run
// 129.875 x cos 22.5 = 119.9889" and 3049.726 mm. The other way, a typed hip run of 11'
// (132") gives a run of 121.9521", 10'-1 15/16" (121.9375"), and 3300 mm gives 3048.802 mm,
// 3049; read back they would make the hip run 131.9842" and 3300.214 mm.
TEST_F(DerivedRuns, TabbingThroughAnOctagonsDerivedRunKeepsTheTypedOne)
{
    struct Runs {
        double run, hipRun;
    };
    const struct {
        bool metric;
        int typedField;
        const char* typed;
        double run, hipRun;
        Runs stepped;
    } cases[] = {
        {false, 0, "10'", 120, 129.875, {120.25, 130.1875}},
        {true, 0, "3050", 3050, 3301, {3060, 3312}},
        {false, 2, "11'", 121.9375, 132, {122.1875, 132.25}},
        {true, 2, "3300", 3049, 3300, {3058, 3310}},
    };
    for (const auto& c : cases) {
        Start();
        window->RunCommand(c.metric ? kSettingsMetric : kSettingsImperial);
        ChooseRoof("Octagon");
        TypeLength(Panel().FtSpan(c.typedField), c.typed);
        const int derived = c.typedField == 0 ? 2 : 0;
        for (int pass = 0; pass < 2; ++pass) {
            TabThrough(Panel().FtSpan(derived));
            const std::string where = std::string(c.typed) + " typed in run field " + std::to_string(c.typedField) +
                                      ", pass " + std::to_string(pass);
            EXPECT_NEAR(R1().Span(), c.run, c.run * 1e-6) << where;
            EXPECT_NEAR(R1().HipValSpan(), c.hipRun, c.hipRun * 1e-6) << where;
        }
        // A step of the typed run's spin button (0.25", 10 mm) is taken: the field no longer
        // shows what the roof holds. 120.25 / cos 22.5 = 130.1577 (130 3/16"), 3060 / cos
        // 22.5 = 3312.120 (3312), 132.25 x cos 22.5 = 122.1831 (122 3/16"), 3310 x cos 22.5 =
        // 3058.041 (3058).
        emit Panel().Spin(c.typedField).SpinUp();
        QApplication::processEvents();
        EXPECT_NEAR(R1().Span(), c.stepped.run, c.stepped.run * 1e-6) << c.typed << " stepped";
        EXPECT_NEAR(R1().HipValSpan(), c.stepped.hipRun, c.stepped.hipRun * 1e-6) << c.typed << " stepped";
        EXPECT_TRUE(Errors().empty()) << c.typed;
    }
}

// A hip run typed gives the octagon's run as its field shows it, which the file keeps: the
// roof opened again is the one the window used. Imperial, 11'-2" (134") typed: the run is
// 134 x cos 22.5 = 123.79986", shown and held as 10'-3 13/16" (123.8125"), saved as such;
// opened, the hip run worked out of it again, 123.8125 / cos 22.5 = 134.0137", is the 11'-2"
// its field shows. A hip run no run shown gives back keeps its run in full: 21'-0 1/2"
// (252.5") makes 233.27958", shown 19'-5 1/4", but 233.25 / cos 22.5 = 252.4680" shows
// 21'-0 7/16" and the next run, 233.3125", 252.5356" (21'-0 9/16"); saved to seven digits,
// 233.2796, whose hip run 252.50003" is the one shown. Metric 3015 mm makes 2785.497 mm (shown
// 2785), where 2785 and 2786 give back 3014.46 and 3015.54.
TEST_F(DerivedRuns, AnOctagonsHipRunTypedOpensAsTheWindowUsedIt)
{
    const struct {
        bool metric;
        const char* typed;
        float run, hipRun;
        const char *runShown, *saved;
    } cases[] = {
        {false, "11'-2\"", 123.8125f, 134, "10'-3 13/16\"", "123.8125"},
        {false, "21'-0 1/2\"", 233.27958f, 252.5f, "19'-5 1/4\"", "233.2796"},
        {true, "3015", 2785.4968f, 3015, "2785 mm", "2785.497"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        StartIn(c.metric);
        ChooseRoof("Octagon");
        TypeLength(Panel().FtSpan(2), c.typed);
        ASSERT_EQ(Errors(), std::vector<std::string>{});
        const CRezude& r = *State().Rezude1;
        EXPECT_FLOAT_EQ(r.Span(), c.run);
        EXPECT_EQ(r.HipValSpan(), c.hipRun);
        EXPECT_EQ(Panel().FtSpan(0).Text().toStdString(), c.runShown);
        const auto figures = [this](const std::string& name) {
            std::vector<std::string> out{Panel().FtSpan(0).Text().toStdString(),
                                         Panel().FtSpan(2).Text().toStdString()};
            for (const int tab : {0, window->viewTabs()->Bar()->count() - 1}) {
                ClickTab(*window->viewTabs(), tab);
                const std::string dxf = Scratch(name + std::to_string(tab) + ".dxf");
                ExportTo(dxf);
                out.push_back(sparvik_test::ReadBytes(dxf));
            }
            return out;
        };
        const float run = r.Span();
        const std::vector<std::string> before = figures("typed");
        const std::string project = Scratch("octagon-hip-run.rft");
        QFile::remove(QString::fromStdString(project));
        SaveProjectAs(project);
        ASSERT_EQ(Errors(), std::vector<std::string>{});
        EXPECT_EQ(sparvik_test::ProjectValue(sparvik_test::ReadBytes(project), "Span"), c.saved);

        StartIn(c.metric);
        OpenProject(project);
        ASSERT_EQ(Errors(), std::vector<std::string>{});
        EXPECT_EQ(State().Rezude1->Span(), run);
        EXPECT_EQ(State().Rezude1->HipValSpan(), c.hipRun);
        const std::vector<std::string> after = figures("opened");
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t i = 0; i < before.size(); ++i)
            EXPECT_TRUE(after[i] == before[i]) << i << ": " << FirstDifference(before[i], after[i]);
    }
}

// While its box is clear the distance to the last common rezude is the hip end's run: on a
// hip whose end has a slope of its own, with equal overhangs, the main run in the ratio of the
// slopes less the overhang difference, which grows with the overhang. Metric, slopes 500 and
// 750, run 4300: the hip end's run 4300 x 500 / 750 = 2866.7. Its overhang is 500 / 750 of the
// main one, so an overhang of 300 gives the difference 300 - 200 = 100 and 2766.7 (2767 mm);
// 600 gives 600 - 400 = 200 and 2666.7 (2667 mm); a step of its spin button to 610 gives
// 610 - 406.7 = 203.3 and 2663.3 (2663 mm); without equal overhangs 2866.7 (2867 mm). The
// project opens with the same distance each time (the overhang's 2767, not 2667).
TEST_F(DerivedRuns, TheDistanceToTheLastCommonFollowsTheOverhang)
{
    StartIn(true);
    ChooseRoof("Hip");
    ASSERT_TRUE(State().Checked(document::Mark::mnuHipLayoutOverhangsEqual));
    TypeSlope(Panel().LWSlope(0), "500", "1000");
    TypeSlope(Panel().LWSlope(2), "750", "1000");
    TypeLength(Panel().FtSpan(0), "4300");
    const auto overhangsEqual = [this] {
        window->RunCommand(app::MenuItemByName("mnuHipLayoutOverhangsEqual", -1)->id);
        QApplication::processEvents();
    };
    const struct {
        const char* step;
        std::function<void()> act;
        const char* distance;
    } steps[] = {
        {"overhang 300", [this] { TypeLength(Panel().FtOverhang(0), "300"); }, "2767 mm"},
        {"overhang 600", [this] { TypeLength(Panel().FtOverhang(0), "600"); }, "2667 mm"},
        {"overhangs not equal", overhangsEqual, "2867 mm"},
        {"overhangs equal", overhangsEqual, "2667 mm"},
        {"overhang stepped", [this] { emit Panel().Spin(1).SpinUp(); QApplication::processEvents(); }, "2663 mm"},
    };
    int saved = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        s.act();
        ASSERT_EQ(R1().RezudeType(), 16);
        EXPECT_EQ(Panel().FtLastCommon().Text().toStdString(), s.distance);
        const std::string project = Scratch("last-common-" + std::to_string(saved++) + ".rft");
        SaveProjectAs(project);
        OpenProject(project);
        EXPECT_EQ(Panel().FtLastCommon().Text().toStdString(), s.distance) << "after Save As and Open";
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// Equal overhangs move a hip end steeper than the main roof in by the overhang difference:
// with k the main rise over the hip end's, its run is k x run - (1 - k) x overhang, below 0
// (its wall past the ridge) once k x (run + overhang) is less than the overhang, and the
// distance to the last common with it. Imperial, main slope 1/12, run 12' (144"), overhang
// 10 1/2": the bound is a hip end rise of 12 x 154.5 / 10.5 = 176.57 per 12 x 12, that is
// 14.714/12. At 15/12, 9.6 - 9.8 = -0.2"; at 16/12, 9 - 9.84375 = -0.84375": refused as their
// slope. Just within the bound an end is too short for its own seat cut (at 14/12, k = 1/14,
// its run is 144 / 14 - 9.75 = 0.54" against a seat of 4 1/16"), which the seat rule refuses.
// At 9/12, k = 1/9: 144 / 9 - (10.5 - 10.5 / 9) = 6.6667" (6 11/16"), and its seat, from its
// plumb cut 5.5 sqrt(1 + 0.75^2) = 6.875 and the common's default heel 2/3 x 5.5 x 1.003466 =
// 3.6794, is (6.875 - 3.6794) / 0.75 = 4.26", within it. Refused as well: an overhang of 2'
// under that end (144 / 9 - 24 x 8 / 9 = -5.33"), and Make Overhangs Equal chosen for a 16/12
// end laid out with overhangs apart (its run 144 / 16 = 9"). The commons are 3/4" x 5 1/2":
// the hip of the 9/12 end, moved in by the end wall's rise (9 x 9.3333 x 1.00615 = 84.52 of
// its 144 x 1.00615 = 144.89 of run), keeps 60.37, more than the commons take of it at the
// ridge, 0.75 sqrt(1 + 9^2) / 2 = 3.40.
TEST_F(DerivedRuns, AHipEndIsNeverWorkedOutToARunBelowZero)
{
    const std::string pastRidge = document::RefusalOf(document::kHipEndPastRidge, "slope");
    const auto start = [this] {
        StartIn(false);
        ChooseRoof("Hip");
        TypeSlope(Panel().LWRezude(0), "3/4", "5 1/2");
        ASSERT_TRUE(State().Checked(document::Mark::mnuHipLayoutOverhangsEqual));
        TypeSlope(Panel().LWSlope(0), "1", "12");
        TypeLength(Panel().FtSpan(0), "12'");
        TypeLength(Panel().FtOverhang(0), "10 1/2\"");
    };
    for (const char* rise : {"16", "15"}) {
        SCOPED_TRACE(rise);
        start();
        TypeSlope(Panel().LWSlope(2), rise, "12");
        EXPECT_EQ(window->StatusBarText(), pastRidge);
        EXPECT_EQ(R1().RezudeType(), 1);
        EXPECT_EQ(R1().HipEndSlope(), 1.0f);
        EXPECT_EQ(R1().HipEndSpan(), 144.0f);
    }

    start();
    TypeSlope(Panel().LWSlope(2), "9", "12");
    ASSERT_EQ(R1().RezudeType(), 16);
    EXPECT_EQ(window->StatusBarText(), "");
    EXPECT_NEAR(R1().HipEndSpan(), 144.0 / 9 - (10.5 - 10.5 / 9), 1e-4);
    EXPECT_EQ(Panel().FtLastCommon().Text().toStdString(), "6 11/16\"");
    TypeLength(Panel().FtOverhang(0), "2'");
    EXPECT_EQ(window->StatusBarText(), document::RefusalOf(document::kHipEndPastRidge, "overhang"));
    EXPECT_EQ(R1().Overhang(), 10.5f);
    EXPECT_NEAR(R1().HipEndSpan(), 144.0 / 9 - (10.5 - 10.5 / 9), 1e-4);

    // Overhangs apart: the 16/12 end's run is 9"; making them equal is refused.
    start();
    const auto overhangsEqual = [this] {
        window->RunCommand(app::MenuItemByName("mnuHipLayoutOverhangsEqual", -1)->id);
        QApplication::processEvents();
    };
    overhangsEqual();
    ASSERT_FALSE(State().Checked(document::Mark::mnuHipLayoutOverhangsEqual));
    TypeSlope(Panel().LWSlope(2), "16", "12");
    ASSERT_EQ(R1().RezudeType(), 16);
    EXPECT_EQ(R1().HipEndSpan(), 9.0f);
    EXPECT_EQ(Panel().FtLastCommon().Text().toStdString(), "9\"");
    overhangsEqual();
    EXPECT_EQ(window->StatusBarText(), document::RefusalOf(document::kHipEndPastRidge, "overhang"));
    EXPECT_FALSE(State().Checked(document::Mark::mnuHipLayoutOverhangsEqual));
    EXPECT_EQ(R1().HipEndSpan(), 9.0f);
    EXPECT_EQ(Panel().FtLastCommon().Text().toStdString(), "9\"");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// Choosing the hip again keeps a ticked distance to the last common that lies within the hip
// end's run and one spacing beyond, and draws the plan with it, as a new window with the box
// ticked at that distance draws it. Imperial, run 12' (144"), spacing 16": 12'-7" (151") lies
// within 144" to 160" and stays. Metric, run 3600, spacing 400 mm: 3835 lies within 3600 to
// 4000 and stays. Imperial, the gable's run typed as 10' (120") before the hip: 151" lies
// past 120" + 16" = 136", so the distance is the run, 10'-0".
TEST_F(DerivedRuns, AHipChosenAgainKeepsATickedDistanceWithinItsRange)
{
    struct Case {
        bool metric;
        const char* typed;
        const char* gableRun;
        const char* shown;
    };
    const Case cases[] = {
        {false, "12'-7\"", nullptr, "12'-7\""},
        {true, "3835", nullptr, "3835 mm"},
        {false, "12'-7\"", "10'-0\"", "10'-0\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.gableRun ? std::string(", gable run ") + c.gableRun : ""));
        StartIn(c.metric);
        ChooseRoof("Hip");
        Panel().chkLastCommon().click();
        QApplication::processEvents();
        ASSERT_EQ(Panel().chkLastCommon().Value(), 1);
        TypeLength(Panel().FtLastCommon(), c.typed);
        ASSERT_EQ(Panel().FtLastCommon().Text().toStdString(), std::string(c.typed) + (c.metric ? " mm" : ""));
        ChooseRoof("Common Gable");
        if (c.gableRun)
            TypeLength(Panel().FtSpan(0), c.gableRun);
        ChooseRoof("Hip");
        ASSERT_EQ(Panel().chkLastCommon().Value(), 1);
        EXPECT_EQ(Panel().FtLastCommon().Text().toStdString(), c.shown);
        const ViewLeft drawn = Snapshot(State());

        StartIn(c.metric);
        ChooseRoof("Hip");
        if (c.gableRun)
            TypeLength(Panel().FtSpan(0), c.gableRun);
        Panel().chkLastCommon().click();
        QApplication::processEvents();
        TypeLength(Panel().FtLastCommon(), c.shown);
        ASSERT_EQ(Panel().FtLastCommon().Text().toStdString(), c.shown);
        EXPECT_TRUE(Snapshot(State()).SameDrawing(drawn)) << drawn << "\n" << Snapshot(State());
        EXPECT_EQ(Errors(), std::vector<std::string>{});
    }
}

// A ticked distance to the last common never lies short of the hip end's run. Metric, run
// 3600, overhang 300, equal overhangs: a hip end of 363/1000 under the main 100/1000 gives the
// ticked box its default, k = 100 / 363, 3600k - (300 - 300k) = 991.74 - 217.36 = 774.38 (774
// mm); the main slope typed after makes the hip regular, its end's run the run, 3600 mm, and
// the distance is taken up to it, drawn as a new window with that slope and the box ticked
// draws it.
TEST_F(DerivedRuns, ATickedLastCommonIsTakenUpToARegularHipEndsRun)
{
    StartIn(true);
    ChooseRoof("Hip");
    Panel().chkLastCommon().click();
    QApplication::processEvents();
    ASSERT_EQ(Panel().chkLastCommon().Value(), 1);
    TypeSlope(Panel().LWSlope(2), "363", "1000");
    ASSERT_EQ(R1().RezudeType(), 16);
    EXPECT_EQ(Panel().FtLastCommon().Text().toStdString(), "774 mm");
    TypeSlope(Panel().LWSlope(0), "1659", "1000");
    ASSERT_EQ(R1().RezudeType(), 1);
    EXPECT_EQ(Panel().FtLastCommon().Text().toStdString(), "3600 mm");
    EXPECT_EQ(Panel().FtLastCommon().Value(), 3600.0);
    const ViewLeft drawn = Snapshot(State());

    StartIn(true);
    ChooseRoof("Hip");
    TypeSlope(Panel().LWSlope(0), "1659", "1000");
    Panel().chkLastCommon().click();
    QApplication::processEvents();
    ASSERT_EQ(Panel().FtLastCommon().Text().toStdString(), "3600 mm");
    EXPECT_TRUE(Snapshot(State()).SameDrawing(drawn)) << drawn << "\n" << Snapshot(State());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// A ticked distance to the last common stays between a regular hip end's run and one spacing
// beyond it when the run is typed after it: the run's commit takes it to the run, before the
// plan and layout are drawn, as a new window with that run and the box ticked draws it.
// Imperial, ticked at the run, 12'-0"; run 17'-1" (205"): 144 < 205, so 17'-1". Metric,
// ticked at 3600; run 1000: 3600 > 1000 + 400 (the spacing), so 1000 mm; run 3300: 3300 <=
// 3600 <= 3700, kept at 3600.
TEST_F(DerivedRuns, ATickedLastCommonFollowsARunTypedAfterIt)
{
    const struct Case {
        bool metric;
        const char* run;
        const char* shown;
    } cases[] = {
        {false, "17'-1\"", "17'-1\""},
        {true, "1000", "1000 mm"},
        {true, "3300", "3600 mm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        StartIn(c.metric);
        ChooseRoof("Hip");
        Panel().chkLastCommon().click();
        QApplication::processEvents();
        ASSERT_EQ(Panel().chkLastCommon().Value(), 1);
        TypeLength(Panel().FtSpan(0), c.run);
        EXPECT_EQ(Panel().FtLastCommon().Text().toStdString(), c.shown);
        const ViewLeft drawn = Snapshot(State());
        const double distance = Panel().FtLastCommon().Value();

        StartIn(c.metric);
        ChooseRoof("Hip");
        TypeLength(Panel().FtSpan(0), c.run);
        Panel().chkLastCommon().click();
        QApplication::processEvents();
        TypeLength(Panel().FtLastCommon(), c.shown);
        ASSERT_EQ(Panel().FtLastCommon().Value(), distance);
        EXPECT_TRUE(Snapshot(State()).SameDrawing(drawn)) << drawn << "\n" << Snapshot(State());
        EXPECT_EQ(Errors(), std::vector<std::string>{});
    }
}

// The hip's main slope gives its end that slope when it is changed; left, or typed again as it
// shows, it changes nothing. Imperial, run 12' (144"), overhang 10 1/2" on both, main 1/12,
// end 4/12: k = 1/4, the end's run 144/4 - (3/4) x 10.5 = 36 - 7.875 = 28.125", 2'-4 1/8",
// the distance to the last common. Clearing the last-common box puts the focus into the main
// slope, so the next field clicked leaves it. A main slope of 2/12 typed makes the hip
// regular: the end's run is the run, 12'-0".
TEST_F(DerivedRuns, TheHipsMainSlopeLeftAsItShowsKeepsTheEndsOwnSlope)
{
    const auto leave = [](QWidget* box) {
        ASSERT_NE(box, nullptr);
        box->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
    };
    const struct Case {
        const char* name;
        std::function<void()> act;
        int rezudeType;
        float endSlope;
        const char* lastCommon;
    } cases[] = {
        {"rise box left",
         [this, leave] {
             leave(BoxesOf(Panel().LWSlope(0))[0]);
             leave(BoxOf(Panel().FtSpan(0)));
         },
         16, 4, "2'-4 1/8\""},
        {"run box left with Enter",
         [this] {
             QLineEdit* run = BoxesOf(Panel().LWSlope(0))[1];
             run->setFocus(Qt::TabFocusReason);
             QApplication::processEvents();
             QTest::keyClick(run, Qt::Key_Return);
             QApplication::processEvents();
         },
         16, 4, "2'-4 1/8\""},
        {"typed again", [this] { TypeSlope(Panel().LWSlope(0), "1", "12"); }, 16, 4, "2'-4 1/8\""},
        {"degree list left",
         [this, leave] {
             leave(Panel().cboDegrees(0).lineEdit());
             leave(BoxOf(Panel().FtSpan(0)));
         },
         16, 4, "2'-4 1/8\""},
        {"degree list's text entered",
         [this] {
             QLineEdit* box = Panel().cboDegrees(0).lineEdit();
             box->setFocus(Qt::TabFocusReason);
             QApplication::processEvents();
             QTest::keyClick(box, Qt::Key_Return);
             QApplication::processEvents();
         },
         16, 4, "2'-4 1/8\""},
        {"last-common box ticked and cleared",
         [this, leave] {
             Panel().chkLastCommon().click();
             QApplication::processEvents();
             Panel().chkLastCommon().click();
             QApplication::processEvents();
             leave(BoxOf(Panel().FtSpan(0)));
         },
         16, 4, "2'-4 1/8\""},
        {"another slope typed", [this] { TypeSlope(Panel().LWSlope(0), "2", "12"); }, 1, 2,
         "12'-0\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartIn(false);
        ChooseRoof("Hip");
        TypeSlope(Panel().LWSlope(2), "4", "12");
        ASSERT_EQ(R1().RezudeType(), 16);
        ASSERT_EQ(Panel().FtLastCommon().Text().toStdString(), "2'-4 1/8\"");
        c.act();
        EXPECT_EQ(R1().RezudeType(), c.rezudeType);
        EXPECT_EQ(R1().HipEndSlope(), c.endSlope);
        EXPECT_EQ(Panel().LWSlope(2).LeftValue(), c.endSlope);
        EXPECT_EQ(R1().Slope(), c.rezudeType == 16 ? 1.0f : 2.0f);
        EXPECT_EQ(Panel().FtLastCommon().Text().toStdString(), c.lastCommon);
        EXPECT_EQ(Errors(), std::vector<std::string>{});
    }
}

// A ticked distance to the last common stays between the hip end's run and one spacing beyond
// it whatever moves that range, drawn as a new window given the same roof and the distance
// draws it. Imperial, run 12' (144"), overhang 10 1/2" on both, main 1/12, end 4/12 (k = 1/4):
// ticked at the end's run, 36 - 7.875 = 28.125" (2'-4 1/8").
// - run 20': 240/4 - 7.875 = 52.125 > 28.125, so 4'-4 1/8";
// - overhang 0: 36 > 28.125, so 3'-0";
// - end slope 3/12 left by a click (k = 1/3): 48 - (2/3) x 10.5 = 41 > 28.125, so 3'-5";
// - Make Overhangs Equal cleared on the layout tab: the end's run is 144/4 = 36, so 3'-0".
// A regular hip ticked at 154 1/4" (144 to 160 at 16"): spacing 8" gives 144 to 152, so
// 12'-0"; spacing 12" gives 144 to 156, and 12'-10 1/4" is kept.
TEST_F(DerivedRuns, ATickedLastCommonStaysWithinItsRangeWhateverMovesIt)
{
    const auto endSlope = [this] { TypeSlope(Panel().LWSlope(2), "4", "12"); };
    // The spacing box is on the layout tab, the last-common field on the design tab.
    const auto layoutTab = [this] { ClickTab(*window->viewTabs(), window->viewTabs()->Bar()->count() - 1); };
    const auto designTab = [this] { ClickTab(*window->viewTabs(), 0); };
    const auto spacing = [this, layoutTab](const char* text) {
        layoutTab();
        TypeInto(Panel().cboSpacing().lineEdit(), text, Qt::Key_Tab);
        ASSERT_EQ(R1().spacing(), std::stof(text));
    };
    const struct Case {
        const char* name;
        bool bastard;
        const char* distance; // typed after ticking, or null for the default
        std::function<void()> change;
        const char* shown;
        bool onLayoutTab; // the change is made there
    } cases[] = {
        {"run", true, nullptr, [this] { TypeLength(Panel().FtSpan(0), "20'"); }, "4'-4 1/8\"", false},
        {"overhang", true, nullptr, [this] { TypeLength(Panel().FtOverhang(0), "0"); }, "3'-0\"", false},
        {"end slope left by a click",
         true,
         nullptr,
         [this] {
             TypeInto(BoxesOf(Panel().LWSlope(2))[0], "3", Qt::Key_Tab);
             BoxOf(Panel().FtSpan(0))->setFocus(Qt::MouseFocusReason);
             QApplication::processEvents();
         },
         "3'-5\"",
         false},
        {"overhangs equal cleared",
         true,
         nullptr,
         [this, layoutTab] {
             layoutTab();
             // A new window takes the mark the last one left.
             if (State().Checked(document::Mark::mnuHipLayoutOverhangsEqual))
                 window->RunCommand(app::MenuItemByName("mnuHipLayoutOverhangsEqual", -1)->id);
             QApplication::processEvents();
             ASSERT_FALSE(State().Checked(document::Mark::mnuHipLayoutOverhangsEqual));
         },
         "3'-0\"",
         true},
        {"spacing 8 on the layout tab", false, "154 1/4\"", [spacing] { spacing("8"); }, "12'-0\"", true},
        {"spacing 12 on the layout tab", false, "154 1/4\"", [spacing] { spacing("12"); }, "12'-10 1/4\"", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartIn(false);
        ChooseRoof("Hip");
        if (c.bastard) {
            endSlope();
        } else {
            spacing("16"); // a new window takes the spacing the last one used
            designTab();
        }
        Panel().chkLastCommon().click();
        QApplication::processEvents();
        ASSERT_EQ(Panel().chkLastCommon().Value(), 1);
        if (c.distance)
            TypeLength(Panel().FtLastCommon(), c.distance);
        ASSERT_EQ(Panel().FtLastCommon().Text().toStdString(), c.bastard ? "2'-4 1/8\"" : "12'-10 1/4\"");
        c.change();
        EXPECT_EQ(Panel().FtLastCommon().Text().toStdString(), c.shown);
        const double distance = Panel().FtLastCommon().Value();
        const ViewLeft drawn = Snapshot(State());
        const float endRun = R1().HipEndSpan();

        // The same roof in a new window, the change made before the box is ticked.
        StartIn(false);
        ChooseRoof("Hip");
        if (c.bastard)
            endSlope();
        else
            spacing("16");
        c.change();
        ASSERT_EQ(R1().HipEndSpan(), endRun);
        if (c.onLayoutTab)
            designTab();
        Panel().chkLastCommon().click();
        QApplication::processEvents();
        TypeLength(Panel().FtLastCommon(), c.shown);
        ASSERT_EQ(Panel().FtLastCommon().Value(), distance);
        if (c.onLayoutTab)
            layoutTab();
        EXPECT_TRUE(Snapshot(State()).SameDrawing(drawn)) << drawn << "\n" << Snapshot(State());
        EXPECT_EQ(Errors(), std::vector<std::string>{});
    }
}

} // namespace
} // namespace e2e_test
