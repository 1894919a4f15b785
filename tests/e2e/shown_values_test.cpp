// A value a field shows is the value the roof is worked out with, whatever way led to it:
// where the window works a figure out and shows it rounded in a field, it calculates, prints
// and saves that figure as shown, and a second window given the same fields as the first one
// shows them holds and gives the same roof.
#include <QFile>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/menu_table.h"
#include "input/spin_button.h"
#include "tests/support/file_bytes.h"
#include "tests/support/pdf_words.h"
#include "tests/support/project_keys.h"
#include "tests/support/recorded_texts.h"
#include "tests/support/window_values.h"
#include "window_driver.h"

// A namespace of its own: the unity build joins this file's helpers with those of the other
// end-to-end files.
namespace e2e_test::shown_values {
namespace {

class ShownValues : public WindowDriver {
protected:
    // The first rezude's inputs as the window holds them (the roofs here have no second
    // one: what it holds is left over from the window's start).
    sparvik_test::WindowValues Inputs()
    {
        sparvik_test::WindowValues out;
        for (const auto& [key, value] : sparvik_test::ReadWindowValues(*window))
            if (key.rfind("Rezude1.", 0) == 0)
                out[key] = value;
        return out;
    }

    void ExpectSameFiles(const std::vector<std::string>& was, const std::vector<std::string>& now,
                         const std::string& where)
    {
        ASSERT_EQ(was.size(), now.size()) << where;
        for (std::size_t i = 0; i < was.size(); ++i)
            EXPECT_TRUE(was[i] == now[i]) << where << ", tab " << i << ": " << FirstDifference(was[i], now[i]);
    }
};

// The octagon's hip run is its run over cos 22.5 (0.9238795). Typed as a run, the hip run
// field shows the hip run rounded; typed as a hip run, the run field shows the run rounded;
// either way the roof is the one of the two fields as shown. By hand: 3600 / 0.9238795 =
// 3896.612 mm, shown 3897, and 3897 x 0.9238795 = 3600.358, shown 3600; 3050 mm gives
// 3301.296 (3301), 3301 x 0.9238795 = 3049.726 (3050); 12' (144") gives 155.8645", to the
// sixteenth 155 7/8" (12'-11 7/8"), and 155.875 x 0.9238795 = 144.0097", 12'; 10' (120")
// gives 129.8871", 129 7/8" (10'-9 7/8"), 129.875 x 0.9238795 = 119.9889", 10'.
TEST_F(ShownValues, AnOctagonsTwoRunsAreTheRunsItsFieldsShow)
{
    struct Case {
        bool metric;
        const char* run;
        const char* hipRunShown;
        float runHeld, hipRunHeld;
    };
    const Case cases[] = {
        {true, "3600", "3897 mm", 3600, 3897},
        {true, "3050", "3301 mm", 3050, 3301},
        {false, "12'", "12'-11 7/8\"", 144, 155.875f},
        {false, "10'", "10'-9 7/8\"", 120, 129.875f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.run) + (c.metric ? " metric" : " imperial"));
        // The run typed: the hip run worked out.
        StartIn(c.metric);
        ChooseRoof("Octagon");
        TypeLength(Panel().FtSpan(0), c.run);
        ASSERT_EQ(Errors(), std::vector<std::string>{});
        EXPECT_EQ(Panel().FtSpan(2).Text().toStdString(), c.hipRunShown);
        EXPECT_EQ(R1().Span(), c.runHeld);
        EXPECT_EQ(R1().HipValSpan(), c.hipRunHeld);
        const sparvik_test::WindowValues typedRun = Inputs();
        const std::vector<std::string> typedRunFiles = EveryTabsDxf("run");
        const std::string runShown = Panel().FtSpan(0).Text().toStdString();

        // The hip run typed as the first window shows it: the run worked out.
        StartIn(c.metric);
        ChooseRoof("Octagon");
        TypeLength(Panel().FtSpan(2), c.hipRunShown);
        ASSERT_EQ(Errors(), std::vector<std::string>{});
        EXPECT_EQ(Panel().FtSpan(0).Text().toStdString(), runShown);
        EXPECT_EQ(R1().Span(), c.runHeld);
        EXPECT_EQ(R1().HipValSpan(), c.hipRunHeld);
        EXPECT_EQ(sparvik_test::WindowValueDifferences(typedRun, Inputs()), std::vector<std::string>{});
        ExpectSameFiles(typedRunFiles, EveryTabsDxf("hip-run"), "the hip run typed");
        window->close();
    }
}

// Settings > Rise over Run shows each rise in the one text of the value it holds, the text a
// new window and the project opened again show for it. Imperial blind valley in degree entry,
// the addition's angle typed: the main roof keeps the first start's 1/12, a whole rise, shown
// "1" as typed (not "1.0"); the addition's 12 tan 30 = 6.9282032 is taken as its box shows
// it, 6.9282, itself shown so. Metric, the main roof's 100/1000 stays "100".
TEST_F(ShownValues, ARiseShowsOneTextForItsValueAfterRiseOverRun)
{
    struct Case {
        bool metric;
        const char *angle, *addition, *main;
    };
    for (const Case& c : {Case{false, "30", "6.9282", "1"}, Case{true, "30", "577", "100"}}) {
        SCOPED_TRACE(c.metric ? "metric" : "imperial");
        StartIn(c.metric);
        ChooseRoof("Blind Valley");
        window->RunCommand(kSettingsDegrees);
        QApplication::processEvents();
        TypeDegrees(0, c.angle);
        window->RunCommand(kSettingsRiseOverRun);
        QApplication::processEvents();
        ASSERT_EQ(Errors(), std::vector<std::string>{});
        EXPECT_EQ(Panel().LWSlope(0).LeftText().toStdString(), c.addition);
        EXPECT_EQ(Panel().LWSlope(2).LeftText().toStdString(), c.main);
        const std::string project = Scratch("whole-rise.rft");
        QFile::remove(QString::fromStdString(project));
        SaveProjectAs(project);
        StartIn(c.metric);
        window->RunCommand(kSettingsRiseOverRun);
        OpenProject(project);
        ASSERT_EQ(Errors(), std::vector<std::string>{});
        EXPECT_EQ(Panel().LWSlope(0).LeftText().toStdString(), c.addition) << "opened";
        EXPECT_EQ(Panel().LWSlope(2).LeftText().toStdString(), c.main) << "opened";
        window->close();
    }
}

// A Bay Roof chosen after a gambrel, its heel and seat not locked, shows the heel and seat of
// its own slope, as a new window given that slope on the bay does, not those the gambrel's
// lower rezude worked out for its steep slope (240 and 100 mm beside 414/1000), which the file
// kept too. By hand, the heel is 2/3 of the plumb cut and the seat (plumb cut - heel) over the
// slope: 414/1000 on 184 mm, plumb cut 184 x sqrt(1 + 0.414^2) = 199.1452 mm, heel 132.7635
// (133 mm), seat 66.3817 / 0.414 = 160.342 (160 mm); 5/12 on 7 1/4", plumb cut 7.25 x 13 / 12
// = 7.854167", heel 5.236111" (5 1/4"), seat 2.618056 x 12 / 5 = 6.283333" (6 5/16").
TEST_F(ShownValues, ABayChosenAfterAGambrelShowsTheHeelAndSeatOfItsOwnSlope)
{
    struct Case {
        bool metric;
        const char *rise, *run;
        float heel, seat;
        const char *heelShown, *seatShown;
    };
    for (const Case& c : {Case{true, "414", "1000", 132.7635f, 160.342f, "133 mm", "160 mm"},
                          Case{false, "5", "12", 5.236111f, 6.283333f, "5 1/4\"", "6 5/16\""}}) {
        SCOPED_TRACE(c.metric ? "metric" : "imperial");
        StartIn(c.metric);
        ChooseRoof("Gambrel Roof");
        ChooseRoof("Bay Roof");
        ASSERT_EQ(Errors(), std::vector<std::string>{});
        ASSERT_EQ(Panel().LWSlope(0).LeftText().toStdString(), c.rise);
        ASSERT_EQ(Panel().LWSlope(0).RightText().toStdString(), c.run);
        ASSERT_FALSE(R1().HeelLocked());
        ASSERT_FALSE(R1().SeatLocked());
        EXPECT_NEAR(R1().Heel(), c.heel, 2e-3);
        EXPECT_NEAR(R1().Seat(), c.seat, 2e-3);
        EXPECT_EQ(Panel().FtHeel(0).Text().toStdString(), c.heelShown);
        EXPECT_EQ(Panel().FtSeat(0).Text().toStdString(), c.seatShown);
        const float heel = R1().Heel(), seat = R1().Seat();

        // The slope as shown typed on the bay of a new window.
        StartIn(c.metric);
        ChooseRoof("Bay Roof");
        TypeSlope(Panel().LWSlope(0), c.rise, c.run);
        ASSERT_EQ(Errors(), std::vector<std::string>{});
        EXPECT_EQ(Panel().FtHeel(0).Text().toStdString(), c.heelShown) << "typed";
        EXPECT_EQ(Panel().FtSeat(0).Text().toStdString(), c.seatShown) << "typed";
        EXPECT_EQ(R1().Heel(), heel) << "typed";
        EXPECT_EQ(R1().Seat(), seat) << "typed";
        window->close();
    }
}

// The blind valley works its main slope back from a ridge length, typed or stepped, holds it
// as the rise box shows it, and shows the ridges that slope gives: a new window given that
// slope cuts the same roof. By hand, metric (3600 mm span at 100/1000, 38 mm ridge board): the
// addition rises 1800 x 0.1 = 180 mm, to the ridge board's face 1781 x 0.1 = 178.1 mm. A
// theoretical ridge of 2125 gives 1000 x 180 / 2125 = 84.706, shown 85: ridges 180 / 0.085 =
// 2117.6 (2118) and 178.1 / 0.085 = 2095.3 (2095); the actual one stepped down 10 mm gives
// 1000 x 178.1 / 2085.3 = 85.408, again 85, and the same ridges. Imperial (12' at 1/12, 1 1/2"
// ridge board): rises 6" and 5.9375"; 7' (84") gives 12 x 6 / 84 = 0.857143, shown 0.8571:
// ridges 72 / 0.8571 = 84.004" (7'-0") and 71.25 / 0.8571 = 83.129" (6'-11 1/8"); stepped
// down 1/4", 12 x 5.9375 / 82.879 = 0.859685, 0.8597: 72 / 0.8597 = 83.750" (6'-11 3/4") and
// 71.25 / 0.8597 = 82.878" (6'-10 7/8").
TEST_F(ShownValues, ABlindValleysSlopeFromARidgeIsTheSlopeItsBoxShows)
{
    struct Case {
        bool metric;
        const char* ridge;
        bool stepDown; // the actual ridge stepped down once by its spin button after
        const char *rise, *run;
        double riseHeld;
        const char *theoretical, *actual;
    };
    const Case cases[] = {
        {true, "2125", false, "85", "1000", 85, "2118 mm", "2095 mm"},
        {true, "2125", true, "85", "1000", 85, "2118 mm", "2095 mm"},
        {false, "7'", false, "0.8571", "12", 0.8571, "7'-0\"", "6'-11 1/8\""},
        {false, "7'", true, "0.8597", "12", 0.8597, "6'-11 3/4\"", "6'-10 7/8\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ridge) + (c.stepDown ? " stepped" : "") + (c.metric ? " metric" : " imperial"));
        StartIn(c.metric);
        ChooseRoof("Blind Valley");
        TypeLength(Panel().FtRidge(0), c.ridge);
        if (c.stepDown) {
            emit Panel().Spin(4).SpinDown(); // the actual ridge's button
            QApplication::processEvents();
        }
        ASSERT_EQ(Errors(), std::vector<std::string>{});
        EXPECT_EQ(Panel().LWSlope(2).LeftText().toStdString(), c.rise);
        EXPECT_EQ(Panel().LWSlope(2).LeftValue(), c.riseHeld);
        EXPECT_EQ(Panel().FtRidge(0).Text().toStdString(), c.theoretical);
        EXPECT_EQ(Panel().FtRidge(1).Text().toStdString(), c.actual);
        const std::string angle = Panel().cboDegrees(2).currentText().toStdString();
        const sparvik_test::WindowValues worked = Inputs();
        const std::vector<std::string> workedFiles = EveryTabsDxf("bv-ridge");

        // The main slope typed as the first window shows it.
        StartIn(c.metric);
        ChooseRoof("Blind Valley");
        TypeSlope(Panel().LWSlope(2), c.rise, c.run);
        ASSERT_EQ(Errors(), std::vector<std::string>{});
        EXPECT_EQ(Panel().LWSlope(2).LeftValue(), c.riseHeld) << "typed";
        EXPECT_EQ(Panel().FtRidge(0).Text().toStdString(), c.theoretical) << "typed";
        EXPECT_EQ(Panel().FtRidge(1).Text().toStdString(), c.actual) << "typed";
        EXPECT_EQ(Panel().cboDegrees(2).currentText().toStdString(), angle) << "typed";
        EXPECT_EQ(sparvik_test::WindowValueDifferences(worked, Inputs()), std::vector<std::string>{});
        ExpectSameFiles(workedFiles, EveryTabsDxf("bv-slope"), "the slope typed");
        window->close();
    }
}

// A rise an angle gives whole at the places its box shows is written whole, as a rise typed
// whole is and as a file keeps it: 12 tan 45 worked with the program's pi (3.14159265358979)
// is 11.99999999999998, 12.0000 to four places, and the box showed "12.0" (a custom gambrel's
// lower slope from its degree list; a blind valley's main slope after a dutch hip, which its
// file kept as Slope2=12.0), where the project opened showed 12.
TEST_F(ShownValues, AWholeRiseAnAngleGivesShowsWhole)
{
    // The custom gambrel's lower slope, 45 in its degree list.
    StartIn(false);
    ChooseRoof("Gambrel Roof");
    window->RunCommand(app::MenuItemByName("mnuGambrelCustom", -1)->id);
    window->RunCommand(kSettingsDegrees);
    QApplication::processEvents();
    TypeDegrees(2, "45");
    ASSERT_EQ(Errors(), std::vector<std::string>{});
    EXPECT_EQ(Panel().LWSlope(2).LeftText().toStdString(), "12") << "typed";
    const std::string gambrel = Scratch("whole-gambrel.rft");
    SaveProjectAs(gambrel);
    StartIn(false);
    OpenProject(gambrel);
    ASSERT_EQ(Errors(), std::vector<std::string>{});
    EXPECT_EQ(Panel().LWSlope(2).LeftText().toStdString(), "12") << "opened";

    // The blind valley's addition at 45 degrees, a dutch hip, the blind valley again: its main
    // slope follows the addition's.
    StartIn(false);
    window->RunCommand(kSettingsDegrees);
    QApplication::processEvents();
    ChooseRoof("Blind Valley");
    TypeDegrees(0, "45");
    ChooseRoof("Dutch Hip");
    ChooseRoof("Blind Valley");
    ASSERT_EQ(Errors(), std::vector<std::string>{});
    EXPECT_EQ(Panel().LWSlope(2).LeftText().toStdString(), "12");
    const std::string valley = Scratch("whole-valley.rft");
    SaveProjectAs(valley);
    EXPECT_EQ(sparvik_test::ProjectValue(sparvik_test::ReadBytes(valley), "Slope2"), "12");
    window->close();
}

// A heel that falls on a half millimetre to seven digits reads as the heel it is, rounded once
// from its value, in the field, on the page, in the DXF file and on the Design tab, whichever
// way the roof was given. Metric gable, 19 x 235 lumber, 634/1000: the plumb cut is 235 x
// sqrt(1 + 0.634^2) = 235 x 1.1840422 = 278.24992 mm, its Single 278.24994, and the heel 2/3 of
// it (the factor 0.6666667) = 185.49997 mm, 185 (seven digits, 185.5, showed 186 in the field
// and on the page while the DXF file wrote 185). The seat is (278.24994 - 185.49997) / 0.634 =
// 146.293 mm, 146.
TEST_F(ShownValues, AHeelNearAHalfMillimetreReadsOneWayEverywhere)
{
    const auto lumber = [this] {
        TypeInto(BoxesOf(Panel().LWRezude(0))[0], "19", Qt::Key_Tab);
        TypeInto(BoxesOf(Panel().LWRezude(0))[1], "235", Qt::Key_Tab);
    };
    const auto slope = [this] { TypeSlope(Panel().LWSlope(0), "634", "1000"); };
    const std::string project = Scratch("half-heel.rft");
    struct Way {
        const char* name;
        std::function<void()> give;
    };
    const Way ways[] = {
        {"lumber, then slope", [&] { lumber(); slope(); }},
        {"slope, then lumber", [&] { slope(); lumber(); }},
        {"opened", [&] { OpenProject(project); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        StartIn(true);
        ChooseRoof("Common Gable");
        way.give();
        ASSERT_EQ(Errors(), std::vector<std::string>{});
        ASSERT_NEAR(R1().Heel(), 185.49997, 1e-4);
        EXPECT_EQ(Panel().FtHeel(0).Text().toStdString(), "185 mm");
        EXPECT_EQ(Panel().FtSeat(0).Text().toStdString(), "146 mm");
        std::vector<std::string> screen;
        for (const sparvik_test::RecordedText& t : sparvik_test::RecordedTexts(*State().m_MetaFile))
            screen.push_back(t.text);
        EXPECT_NE(std::find(screen.begin(), screen.end(), "185"), screen.end()) << testing::PrintToString(screen);
        EXPECT_EQ(std::find(screen.begin(), screen.end(), "186"), screen.end()) << testing::PrintToString(screen);
        const std::string pdf = Scratch("half-heel.pdf"), dxf = Scratch("half-heel.dxf");
        PrintTo(pdf);
        ExportTo(dxf);
        const std::string page = sparvik_test::OneBlankWords(sparvik_test::PageText(pdf));
        EXPECT_NE(page.find("Heel = 185 mm Seat = 146 mm"), std::string::npos) << page;
        EXPECT_NE(sparvik_test::ReadBytes(dxf).find("\nHeel = 185\r\n"), std::string::npos);
        if (std::string(way.name) == "lumber, then slope")
            SaveProjectAs(project);
        window->close();
    }
}

} // namespace
} // namespace e2e_test::shown_values
