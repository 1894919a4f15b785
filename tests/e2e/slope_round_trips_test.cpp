// Slopes, their angles and rises through the real main window: what a slope box and its degree
// list show is what the rezudes use, and Save As then Open in a new window gives them back.

#include <cmath>

#include "app/menu_table.h"
#include "tests/support/file_bytes.h"
#include "tests/support/project_keys.h"
#include "window_driver.h"

namespace e2e_test::slope_round_trips {
namespace {

class SlopeRoundTrips : public WindowDriver {
protected:
    void Command(const char* item)
    {
        window->RunCommand(app::MenuItemByName(item, -1)->id);
        QApplication::processEvents();
    }
    // A new window in the unit system asked for, slopes entered as rise over run.
    void StartIn(bool metric)
    {
        WindowDriver::StartIn(metric);
        prompts.Clear();
        if (State().Checked(document::Mark::mnuSettingsDegrees))
            window->RunCommand(kSettingsRiseOverRun);
        QApplication::processEvents();
    }
    double AngleShown(int index) { return Panel().cboDegrees(index).Text().toDouble(); }
    // What the panel shows of the slope rows the roof uses (the boxes of both slope entries)
    // and of its ridges, and what the rezudes hold of them (the second where the roof has one
    // of its own).
    struct Shown {
        std::vector<std::string> texts;
        std::vector<float> held;
    };
    Shown Slopes(std::vector<int> rows, bool secondRezude)
    {
        input::InputPanel& p = Panel();
        Shown s;
        for (const int i : rows)
            for (const QString& t : {p.LWSlope(i).LeftText(), p.LWSlope(i).RightText(), p.cboDegrees(i).Text()})
                s.texts.push_back(t.toStdString());
        for (int i = 0; i < 2; ++i)
            s.texts.push_back(p.FtRidge(i).isVisibleTo(window.get()) ? p.FtRidge(i).Text().toStdString() : "");
        for (const CRezude* r : {State().Rezude1.get(), State().Rezude2.get()})
            if (r == State().Rezude1.get() || secondRezude)
                s.held.insert(s.held.end(), {r->Slope(), r->degrees(), r->HipEndSlope(), r->HipEndDegrees()});
        return s;
    }
    static void ExpectSame(const Shown& before, const Shown& after)
    {
        EXPECT_EQ(after.texts, before.texts) << "the slope boxes, degree lists and ridges";
        EXPECT_EQ(after.held, before.held) << "the rezudes' slopes and angles";
    }
    // Saved, and opened in a new window of the same unit system; the file's bytes as saved.
    std::string SaveAndOpen(const std::string& name)
    {
        const bool metric = State().SlopeDenominator == 1000;
        const std::string project = Scratch(name + ".rft");
        SaveProjectAs(project);
        EXPECT_EQ(Errors(), std::vector<std::string>{});
        const std::string bytes = sparvik_test::ReadBytes(project);
        Start();
        prompts.Clear();
        if ((State().SlopeDenominator == 1000) != metric)
            window->RunCommand(metric ? kSettingsMetric : kSettingsImperial);
        OpenProject(project);
        EXPECT_EQ(Errors(), std::vector<std::string>{});
        return bytes;
    }
};

// A blind valley's ridge typed works the main roof's rise out: the degree list beside the rise
// shows that rise's angle, the file keeps it, and the roof opens again as it was. Imperial,
// addition span 12' (144) at 6/12: the addition rises 72 x 6 / 12 = 36" to its ridge. A
// theoretical ridge of 7' (84) gives the main roof a rise of 12 x 36 / 84 = 5.142857 per 12,
// which its box shows, and the roof uses, as 5.1429: at atan(5.1429 / 12) = 23.1987633886215
// degrees.
TEST_F(SlopeRoundTrips, ABlindValleyRidgeTypedShowsTheAngleOfTheRiseItGives)
{
    StartIn(false);
    ChooseRoof("Blind Valley");
    TypeLength(Panel().FtSpan(0), "12'");
    TypeSlope(Panel().LWSlope(0), "6", "12");
    TypeLength(Panel().FtRidge(0), "7'");
    ASSERT_EQ(Errors(), std::vector<std::string>{});
    EXPECT_EQ(Panel().LWSlope(2).LeftText().toStdString(), "5.1429");
    EXPECT_EQ(Panel().LWSlope(2).LeftValue(), 5.1429);
    EXPECT_NEAR(AngleShown(2), 23.1987633886215, 1e-9);

    const Shown before = Slopes({0, 2}, false);
    const std::string bytes = SaveAndOpen("blind-valley-ridge");
    EXPECT_NEAR(std::stod(sparvik_test::ProjectValue(bytes, "Degrees2")), 23.1987633886215, 1e-9);
    ExpectSame(before, Slopes({0, 2}, false));
    EXPECT_EQ(Panel().LWSlope(2).LeftValue(), 5.1429);
}

// An angle typed gives its rise in full, and the rise box shows it to four places: after
// Settings > Rise over Run, a commit of that box with nothing changed (the text typed again and
// Save As, which commits the box) keeps the roof. Imperial, 47 degrees: 12 tan 47 = 12.8684245
// per 12, shown 12.8684; the file holds the rezude's Single to seven digits, 12.86842.
TEST_F(SlopeRoundTrips, SaveAsKeepsTheRiseAnAngleGaveBehindItsRoundedText)
{
    const float rise = static_cast<float>(12 * std::tan(47 * M_PI / 180));
    StartIn(false);
    window->RunCommand(kSettingsDegrees);
    TypeDegrees(0, "47");
    window->RunCommand(kSettingsRiseOverRun);
    QApplication::processEvents();
    ASSERT_EQ(Panel().LWSlope(0).LeftText().toStdString(), "12.8684");
    EXPECT_EQ(R1().Slope(), rise);
    EXPECT_EQ(R1().degrees(), 47.0f);

    // The same text typed over the rise, not left: Save As commits it.
    QLineEdit* box = BoxesOf(Panel().LWSlope(0)).front();
    box->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("12.8684"));
    const std::string bytes = SaveAndOpen("angle-typed");
    EXPECT_EQ(sparvik_test::ProjectValue(bytes, "Slope"), "12.86842");
    EXPECT_EQ(sparvik_test::ProjectValue(bytes, "Degrees0"), "47");
    EXPECT_EQ(Panel().LWSlope(0).LeftText().toStdString(), "12.8684");
    EXPECT_EQ(Panel().cboDegrees(0).Text().toStdString(), "47");
    EXPECT_EQ(R1().degrees(), 47.0f);
}

// A degree list shows the angle of a rise typed in full, before the save and after Open alike:
// the text saved is the text shown again. Imperial hip, 4.1234/12 and its end 5.1234/12:
// atan(4.1234 / 12) = 18.9635754029028 and atan(5.1234 / 12) = 23.1200591201023 degrees; the
// lists are shown after Settings > Degrees.
TEST_F(SlopeRoundTrips, ADegreeListShowsTheAngleOfARiseInTheSameDigitsAfterOpening)
{
    StartIn(false);
    ChooseRoof("Hip");
    TypeSlope(Panel().LWSlope(0), "4.1234", "12");
    TypeSlope(Panel().LWSlope(2), "5.1234", "12");
    window->RunCommand(kSettingsDegrees);
    QApplication::processEvents();
    ASSERT_EQ(Errors(), std::vector<std::string>{});
    EXPECT_NEAR(AngleShown(0), 18.9635754029028, 1e-12);
    EXPECT_NEAR(AngleShown(2), 23.1200591201023, 1e-12);

    const Shown before = Slopes({0, 2}, false);
    const std::string bytes = SaveAndOpen("hip-end-angle");
    EXPECT_EQ(sparvik_test::ProjectValue(bytes, "Degrees2"), before.texts[5]);
    ExpectSame(before, Slopes({0, 2}, false));
}

// A custom gambrel's slope typed in degrees is used in full and opens again so, in metric too,
// where its box shows whole thousandths: 69 degrees gives the lower slope 1000 tan 69 =
// 2605.0891 per 1000, shown 2605, whose own angle atan(2.605) = 68.99934 is within two places of
// the angle typed (which is no list row's two places: those have decimals).
TEST_F(SlopeRoundTrips, ACustomGambrelsAngleTypedOpensAsTyped)
{
    const float rise = static_cast<float>(1000 * std::tan(69 * M_PI / 180));
    StartIn(true);
    ChooseRoof("Gambrel Roof");
    Command("mnuGambrelCustom");
    window->RunCommand(kSettingsDegrees);
    TypeDegrees(2, "69");
    ASSERT_EQ(Errors(), std::vector<std::string>{});
    EXPECT_EQ(Panel().LWSlope(2).LeftText().toStdString(), "2605");
    EXPECT_EQ(R1().Slope(), rise);
    EXPECT_EQ(R1().degrees(), 69.0f);

    const Shown before = Slopes({0, 2}, true);
    const std::string bytes = SaveAndOpen("gambrel-angle");
    EXPECT_EQ(sparvik_test::ProjectValue(bytes, "Degrees2"), "69");
    ExpectSame(before, Slopes({0, 2}, true));
    EXPECT_EQ(R1().Slope(), rise);
    EXPECT_EQ(R1().degrees(), 69.0f);
}

// A metric blind valley's main rise given as a rise opens as that rise: saved by this program
// (the angle beside it in full, atan(0.1) = 5.71059313749964 degrees), and saved by older
// programs with a list row's angle to two places, 5.71, whose own rise 1000 tan 5.71 = 99.9895
// would tilt every tab a hair: it is 100/1000 as the box showed it.
TEST_F(SlopeRoundTrips, AMetricBlindValleysMainRiseOpensAsTheRiseTheBoxShowed)
{
    StartIn(true);
    ChooseRoof("Blind Valley");
    TypeSlope(Panel().LWSlope(2), "200", "1000");
    TypeSlope(Panel().LWSlope(2), "100", "1000");
    ASSERT_EQ(Errors(), std::vector<std::string>{});
    EXPECT_EQ(Panel().LWSlope(2).LeftValue(), 100.0);
    EXPECT_NEAR(AngleShown(2), 5.71059313749964, 1e-12);
    const Shown before = Slopes({0, 2}, false);
    const std::string bytes = SaveAndOpen("blind-valley-rise");
    ExpectSame(before, Slopes({0, 2}, false));
    EXPECT_EQ(Panel().LWSlope(2).LeftValue(), 100.0);

    const std::string older = Scratch("blind-valley-row.rft");
    ASSERT_NE(sparvik_test::ProjectValue(bytes, "Degrees2"), "(missing)");
    sparvik_test::WriteBytes(older, sparvik_test::WithProjectValue(bytes, "Degrees2", "5.71"));
    Start();
    OpenProject(older);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
    ExpectSame(before, Slopes({0, 2}, false));
    EXPECT_EQ(Panel().LWSlope(2).LeftValue(), 100.0);
}

} // namespace
} // namespace e2e_test::slope_round_trips
