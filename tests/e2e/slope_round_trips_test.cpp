// Slopes, their angles and rises through the real main window: what a slope box and its degree
// list show is what the rezudes use, and Save As then Open in a new window gives them back.

#include <cmath>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "app/menu_table.h"
#include "common/kinds.h"
#include "input/commit_steps.h"
#include "tests/support/angle_texts.h"
#include "tests/support/german_locale.h"
#include "tests/support/file_bytes.h"
#include "tests/support/project_keys.h"
#include "tests/support/recorded_texts.h"
#include "tests/support/text_fit.h"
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
    // Settings > Imperial and back to metric, "Don't Save" to the question about the roof.
    void SwitchUnitsThereAndBack()
    {
        for (const int command : {kSettingsImperial, kSettingsMetric}) {
            if (window->ProjectModified())
                prompts.QueueMessage(platform::MsgResult::No);
            window->RunCommand(command);
            QApplication::processEvents();
        }
        ASSERT_EQ(State().SlopeDenominator, 1000);
    }
    // The texts of the slope rows the roof uses (rise, run, angle) and of its ridges, shown or
    // not.
    std::vector<std::string> SlopeRowTexts(std::vector<int> rows)
    {
        input::InputPanel& p = Panel();
        std::vector<std::string> texts;
        for (const int i : rows)
            for (const QString& t : {p.LWSlope(i).LeftText(), p.LWSlope(i).RightText(), p.cboDegrees(i).Text()})
                texts.push_back(t.toStdString());
        for (int i = 0; i < 2; ++i)
            texts.push_back(p.FtRidge(i).Text().toStdString());
        return texts;
    }
    // The texts the view tab shown draws.
    std::vector<std::string> TabTexts()
    {
        std::vector<std::string> out;
        if (State().m_MetaFile)
            for (const sparvik_test::RecordedText& t : sparvik_test::RecordedTexts(*State().m_MetaFile))
                out.push_back(t.text);
        return out;
    }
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
// degrees, Single 23.1987629, shown as 23.198763 (the Single's seven digits, 23.19876, read as
// 23.1987591 and give 5.1428992; 23.198763 reads as the Single and gives 5.1428999, the
// Single of 5.1429).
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
    EXPECT_EQ(Panel().cboDegrees(2).Text().toStdString(), "23.198763");

    const Shown before = Slopes({0, 2}, false);
    const std::string bytes = SaveAndOpen("blind-valley-ridge");
    EXPECT_EQ(sparvik_test::ProjectValue(bytes, "Degrees2"), "23.198763");
    ExpectSame(before, Slopes({0, 2}, false));
    EXPECT_EQ(Panel().LWSlope(2).LeftValue(), 5.1429);
}

// An angle typed gives its rise in full, and the rise box shows it to four places: after
// Settings > Rise over Run the roof uses the rise the box shows, and a commit of that box with
// nothing changed (the text typed again and Save As, which commits the box) keeps it.
// Imperial, 47 degrees: 12 tan 47 = 12.8684245 per 12, shown and used as 12.8684, whose angle
// is atan(12.8684 / 12) = 46.9999455 degrees; the file holds the rise as shown, 12.8684.
TEST_F(SlopeRoundTrips, AfterRiseOverRunSaveAsKeepsTheRiseTheBoxShows)
{
    StartIn(false);
    window->RunCommand(kSettingsDegrees);
    TypeDegrees(0, "47");
    window->RunCommand(kSettingsRiseOverRun);
    QApplication::processEvents();
    ASSERT_EQ(Panel().LWSlope(0).LeftText().toStdString(), "12.8684");
    EXPECT_EQ(R1().Slope(), 12.8684f);
    EXPECT_NEAR(R1().degrees(), 46.9999455, 5e-6);
    const float angle = R1().degrees();
    const std::string listed = Panel().cboDegrees(0).Text().toStdString();
    EXPECT_NEAR(std::stod(listed), 46.9999455, 5e-8);

    // The same text typed over the rise, not left: Save As commits it.
    QLineEdit* box = BoxesOf(Panel().LWSlope(0)).front();
    box->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("12.8684"));
    const std::string bytes = SaveAndOpen("angle-typed");
    EXPECT_EQ(sparvik_test::ProjectValue(bytes, "Slope"), "12.8684");
    EXPECT_EQ(sparvik_test::ProjectValue(bytes, "Degrees0"), listed);
    EXPECT_EQ(Panel().LWSlope(0).LeftText().toStdString(), "12.8684");
    EXPECT_EQ(Panel().cboDegrees(0).Text().toStdString(), listed);
    EXPECT_EQ(R1().Slope(), 12.8684f);
    EXPECT_EQ(R1().degrees(), angle);
}

// A degree list shows the angle of a rise typed, before the save and after Open alike: the
// text saved is the text shown again. Imperial hip, 4.1234/12 and its end 5.1234/12:
// atan(4.1234 / 12) = 18.9635754029029 degrees, shown as 18.9635754 (the seven digits of its
// Single, 18.96358, read as another Single; 18.963575 as the Single, but 12 tan 18.963575 =
// 4.1233999, the Single 4.1233997; 18.9635754 gives 4.12339999, the Single of 4.1234);
// atan(5.1234 / 12) = 23.1200591201023 degrees, shown as
// its Single's seven digits, 23.12006, which read as that Single (23.12006) and, typed, as
// the rise: 12 tan 23.12006 = 5.1234002. The lists are shown after Settings > Degrees.
TEST_F(SlopeRoundTrips, ADegreeListShowsTheAngleOfARiseInTheSameDigitsAfterOpening)
{
    StartIn(false);
    ChooseRoof("Hip");
    TypeSlope(Panel().LWSlope(0), "4.1234", "12");
    TypeSlope(Panel().LWSlope(2), "5.1234", "12");
    window->RunCommand(kSettingsDegrees);
    QApplication::processEvents();
    ASSERT_EQ(Errors(), std::vector<std::string>{});
    EXPECT_EQ(Panel().cboDegrees(0).Text().toStdString(), "18.9635754");
    EXPECT_EQ(Panel().cboDegrees(2).Text().toStdString(), "23.12006");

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
// (the angle beside it, atan(0.1) = 5.71059313749965 degrees as its Single's seven digits,
// 5.710593, which read as that Single and as the rise: 1000 tan 5.710593 = 99.9999976), and
// saved by older programs with a list row's angle to two places, 5.71, whose own rise 1000 tan
// 5.71 = 99.9895 would tilt every tab a hair: it is 100/1000 as the box showed it.
TEST_F(SlopeRoundTrips, AMetricBlindValleysMainRiseOpensAsTheRiseTheBoxShowed)
{
    StartIn(true);
    ChooseRoof("Blind Valley");
    TypeSlope(Panel().LWSlope(2), "200", "1000");
    TypeSlope(Panel().LWSlope(2), "100", "1000");
    ASSERT_EQ(Errors(), std::vector<std::string>{});
    EXPECT_EQ(Panel().LWSlope(2).LeftValue(), 100.0);
    EXPECT_EQ(Panel().cboDegrees(2).Text().toStdString(), "5.710593");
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

// A blind valley chosen after the regular gambrel takes the gambrel's lower slope box as its
// main roof's, 2414 per 1000 or 29 per 12, and uses that rise; the degree list beside it shows
// the rise's angle, not the regular gambrel's 67.5: beside 2414 the file kept 67.5,
// which opened as an angle typed, 1000 tan 67.5 = 2414.2136 (the ridge and valley plate a few
// hundredths of a millimetre off), and beside 29/12 the sheets printed 67.5 where the roof
// opened printed 67.5206. By hand, with the factor 57.29577951308238: atan(2.414) =
// 67.49820791137 and atan(29/12) = 67.520565602897 degrees, shown as their rises read back
// (tests/support/angle_texts.h).
TEST_F(SlopeRoundTrips, ABlindValleyAfterTheRegularGambrelShowsTheAngleOfItsMainRise)
{
    struct Case {
        bool metric, degrees;
        double rise;
        const char* angle;
    };
    using sparvik_test::kAngleOf2414Over1000, sparvik_test::kAngleOf29Over12;
    for (const Case& c : {Case{true, false, 2414, kAngleOf2414Over1000}, Case{true, true, 2414, kAngleOf2414Over1000},
                          Case{false, false, 29, kAngleOf29Over12}, Case{false, true, 29, kAngleOf29Over12}}) {
        SCOPED_TRACE(std::string(c.metric ? "metric" : "imperial") + (c.degrees ? ", degrees" : ", rise over run"));
        StartIn(c.metric);
        if (c.degrees)
            Command("mnuSettingsDegrees");
        ChooseRoof("Gambrel Roof");
        ChooseRoof("Blind Valley");
        ASSERT_EQ(Errors(), std::vector<std::string>{});
        EXPECT_EQ(Panel().LWSlope(2).LeftValue(), c.rise);
        EXPECT_EQ(Panel().cboDegrees(2).Text().toStdString(), c.angle);
        const std::vector<std::string> texts = SlopeRowTexts({0, 2});
        const float slope = R1().Slope();
        SaveAndOpen(std::string("blind-valley-after-gambrel-") + (c.metric ? "metric" : "imperial"));
        EXPECT_EQ(SlopeRowTexts({0, 2}), texts) << "opened";
        EXPECT_EQ(R1().Slope(), slope) << "opened";
        EXPECT_EQ(Panel().LWSlope(2).LeftValue(), c.rise) << "opened";
        window->close();
    }
}

// A dual slope chosen after the regular gambrel, from a view tab, starts at 5/12 front and
// rear; its degree lists, which showed the gambrel's 22.5, show the angle of 5/12 in a text
// that reads back as 5. They showed the angle's Single to seven digits, "22.61987": in degrees
// mode that is read as typed, 12 tan 22.61987 = 5.0000014, so the rear rezude took 5.000001,
// the file kept Slope2=5.000001, the Design tab drew the two slopes' difference, and a new
// window opened at another rise. By hand, with the factor 57.29577951308238 (pi as
// 3.14159265358979), atan(5/12) = 22.6198649480405 degrees, shown as 22.619865.
TEST_F(SlopeRoundTrips, ADualSlopeAfterTheRegularGambrelShowsTheAngleOfItsRise)
{
    for (const bool degreesFirst : {false, true}) {
        SCOPED_TRACE(degreesFirst ? "degrees, then the roofs" : "the roofs, then degrees");
        StartIn(false);
        if (degreesFirst)
            Command("mnuSettingsDegrees");
        ChooseRoof("Gambrel Roof");
        ClickTab(*window->viewTabs(), 2);
        ChooseRoof("Dual Slope");
        if (!degreesFirst)
            Command("mnuSettingsDegrees");
        ASSERT_EQ(Errors(), std::vector<std::string>{});
        for (const int i : {0, 1})
            EXPECT_EQ(Panel().cboDegrees(i).Text().toStdString(), sparvik_test::kAngleOf5Over12) << "list " << i;
        EXPECT_EQ(R1().Slope(), 5.0f);
        EXPECT_EQ(State().Rezude2->Slope(), 5.0f);
        const std::string bytes = SaveAndOpen(std::string("dual-slope-after-gambrel-") + (degreesFirst ? "a" : "b"));
        EXPECT_EQ(sparvik_test::ProjectValue(bytes, "Slope"), "5");
        EXPECT_EQ(sparvik_test::ProjectValue(bytes, "Slope2"), "5");
        EXPECT_EQ(R1().Slope(), 5.0f) << "opened";
        EXPECT_EQ(State().Rezude2->Slope(), 5.0f) << "opened";
        window->close();
    }
}

// Every degree list a roof shows, in degrees mode, shows the angle of the rise its pair holds in
// a text that reads back as that rise and stands whole in the list's box, whichever roof it
// was chosen from, across a unit switch and after Open: the fifteen digits of atan(5/12),
// 22.6198649480405, were cut at the box's edge to "22.619864948040", and those of atan(1/12),
// 4.76364169072618, to "4.763641690726". The roofs are chosen in an order that passes from
// every roof type to every other (in metric from the gambrel, whose slopes are the only ones
// the roofs pass on there besides the lists' first row). The texts of the rises the paths give
// (1/12 at the start, 5/12 and 29/12 or 414 and 2414 per 1000 from the gambrel):
// tests/support/angle_texts.h; a list's text read as an angle a, run x tan a (pi as
// 3.14159265358979) is its pair's rise.
TEST_F(SlopeRoundTrips, EveryDegreeListShowsItsRisesAngleWholeWhateverLedThere)
{
    const char* const roofs[] = {"Common Gable", "Common Shed", "Dual Slope",   "Hip",
                                 "Valley",       "Unequal Span Valley",         "Bay Roof",
                                 "Dutch Hip",    "Blind Valley", "Octagon",     "Gambrel Roof"};
    constexpr int n = static_cast<int>(std::size(roofs));
    constexpr int gambrel = n - 1;
    // a, b, a, c, ... a, then the next a: every ordered pair of roof types in turn; or the
    // gambrel, b, the gambrel, c, ...
    const auto walkOf = [&](bool metric) {
        std::vector<int> walk;
        for (int a = metric ? gambrel : 0; a < n; ++a)
            for (int b = metric ? 0 : a + 1; b < n; ++b)
                if (b != a)
                    walk.insert(walk.end(), {a, b});
        if (metric)
            walk.push_back(gambrel);
        return walk;
    };
    // The lists of the rows the roof uses (the second, the rear roof's, where its page is
    // offered). The regular gambrel's are its fixed angles, 22.5 and 67.5, whose rises it uses
    // behind the whole rises its locked boxes show.
    const auto listsShown = [&](const std::string& where) {
        std::vector<std::string> texts;
        const double run = State().SlopeDenominator;
        const bool regular = State().RoofType == common::Stored(common::RoofType::Gambrel) &&
                             State().Checked(document::Mark::mnuGambrelRegular);
        for (int i = 0; i < 3; ++i) {
            input::ComboBox& list = Panel().cboDegrees(i);
            if (list.isHidden() || (i == 1 && !Panel().InputTabs().TabOffered(1)))
                continue;
            const QString text = list.Text();
            texts.push_back(text.toStdString());
            bool number = false;
            const double angle = text.toDouble(&number);
            EXPECT_TRUE(number) << where << ", list " << i << ": " << text.toStdString();
            if (regular)
                EXPECT_EQ(text.toStdString(), i == 0 ? "22.5" : "67.5") << where << ", list " << i;
            else
                EXPECT_EQ(static_cast<float>(run * std::tan(angle * 3.14159265358979 / 180)),
                          static_cast<float>(Panel().LWSlope(i).LeftValue()))
                    << where << ", list " << i << ": " << text.toStdString() << " beside "
                    << Panel().LWSlope(i).LeftText().toStdString();
            if (QLineEdit* box = list.lineEdit())
                EXPECT_TRUE(sparvik_test::TextFits(*box)) << where << ", list " << i;
            else
                ADD_FAILURE() << where << ", list " << i << " takes no text";
        }
        return texts;
    };
    painted = false; // the lists are read and measured, not looked at
    const auto startInDegrees = [&](bool metric) {
        StartIn(metric);
        Command("mnuSettingsDegrees");
        ASSERT_EQ(Errors(), std::vector<std::string>{});
    };
    using sparvik_test::kAngleOf1Over12, sparvik_test::kAngleOf414Over1000, sparvik_test::kAngleOf5Over12;

    // A new window's gable, then the hip: 1/12 on the main slope and the hip's end.
    startInDegrees(false);
    ChooseRoof("Hip");
    EXPECT_EQ(listsShown("gable, then hip"), (std::vector<std::string>{kAngleOf1Over12, kAngleOf1Over12}));
    for (const bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "imperial");
        const char* upper = metric ? kAngleOf414Over1000 : kAngleOf5Over12;
        startInDegrees(metric);
        ChooseRoof("Gambrel Roof");
        ChooseRoof("Dutch Hip");
        EXPECT_EQ(listsShown("gambrel, then dutch hip"), std::vector<std::string>{upper});
        const std::vector<int> walk = walkOf(metric);
        for (std::size_t k = 1; k < walk.size(); ++k) {
            ChooseRoof(roofs[walk[k]]);
            listsShown(std::string(roofs[walk[k - 1]]) + ", then " + roofs[walk[k]]);
        }
        ASSERT_EQ(Errors(), std::vector<std::string>{});

        // The gambrel's upper slope on the dual slope, over the unit switch and back, and
        // opened again.
        ChooseRoof("Dual Slope");
        EXPECT_EQ(listsShown("gambrel, then dual slope"), (std::vector<std::string>{upper, upper}));
        SwitchUnits(!metric);
        listsShown("the unit switch");
        SwitchUnits(metric);
        listsShown("the unit switch back");
        ChooseRoof("Gambrel Roof");
        ChooseRoof("Dual Slope");
        const std::vector<std::string> saved = listsShown("saved");
        SaveAndOpen(std::string("every-list-") + (metric ? "metric" : "imperial"));
        EXPECT_EQ(listsShown("opened"), saved);
        EXPECT_EQ(Errors(), std::vector<std::string>{});
        window->close();
    }
}

// A bay chosen after the regular gambrel takes back the run and slope of before, 5/12, and is
// calculated only once its dimensions are given: its degree list kept the gambrel's 22.5,
// which the file kept beside Slope=5 and a new window or Open read as 12 tan 22.5 = 4.97. It
// shows the angle of 5/12: atan(5/12) = 22.6198649480405 degrees, as 22.619865.
TEST_F(SlopeRoundTrips, ABayAfterTheRegularGambrelShowsTheAngleOfItsSlope)
{
    for (const bool degrees : {false, true}) {
        SCOPED_TRACE(degrees ? "degrees" : "rise over run");
        StartIn(false);
        if (degrees)
            Command("mnuSettingsDegrees");
        ChooseRoof("Gambrel Roof");
        ChooseRoof("Bay Roof");
        ASSERT_EQ(Errors(), std::vector<std::string>{});
        EXPECT_EQ(Panel().cboDegrees(0).Text().toStdString(), sparvik_test::kAngleOf5Over12);
        const std::string bytes = SaveAndOpen(std::string("bay-after-gambrel-") + (degrees ? "a" : "b"));
        EXPECT_EQ(sparvik_test::ProjectValue(bytes, "Degrees0"), sparvik_test::kAngleOf5Over12);
        EXPECT_EQ(R1().Slope(), 5.0f) << "opened";
        EXPECT_EQ(Panel().cboDegrees(0).Text().toStdString(), sparvik_test::kAngleOf5Over12) << "opened";
        window->close();
    }
}

// An angle refused (0) shows the angle in use again as a text that reads as the rise in use:
// beside 5/12 the angle of 5/12 as 22.619865, not its Single's "22.61987", which saved and
// opened again read as typed as 12 tan 22.61987 = 5.0000014; beside an angle typed, that angle
// as typed. By hand, with the factor 57.29577951308238: atan(5/12) = 22.6198649480405 degrees.
TEST_F(SlopeRoundTrips, AnAngleRefusedShowsTheAngleInUseAsItsRiseReads)
{
    StartIn(false);
    TypeSlope(Panel().LWSlope(0), "5", "12");
    Command("mnuSettingsDegrees");
    TypeDegrees(0, "0");
    ASSERT_EQ(Errors(), std::vector<std::string>{});
    EXPECT_EQ(Panel().cboDegrees(0).Text().toStdString(), sparvik_test::kAngleOf5Over12);
    EXPECT_EQ(R1().Slope(), 5.0f);
    const std::string bytes = SaveAndOpen("angle-refused");
    EXPECT_EQ(sparvik_test::ProjectValue(bytes, "Slope"), "5");
    EXPECT_EQ(R1().Slope(), 5.0f) << "opened";

    TypeDegrees(0, "30");
    TypeDegrees(0, "0");
    EXPECT_EQ(Panel().cboDegrees(0).Text().toStdString(), "30");
    window->close();
}

// A hip end's angle typed as the main angle keeps the hip regular. The main pair holds the
// rise's Single, 3.2490854 (12 tan 15.15 = 3.2490855116), the hip end's pair the rise in
// full; at seven digits they rounded apart (3.249085, 3.249086), so the window made a
// bastard hip of one slope: its fascia cut was the fascia's 5 1/2", where the regular hip,
// as it opened, takes off the hip's drop. By hand, the drop is 0.75 x 3.2490855 / (12 x
// sqrt 2) = 0.1435907, the fascia cut 5.5 - 0.1435907 = 5.3564093.
TEST_F(SlopeRoundTrips, AHipEndAngleTypedAsTheMainAngleKeepsTheHipRegular)
{
    StartIn(false);
    Command("mnuSettingsDegrees");
    ChooseRoof("Hip");
    TypeDegrees(0, "15.15");
    TypeDegrees(2, "15.15");
    ASSERT_EQ(Errors(), std::vector<std::string>{});
    EXPECT_EQ(R1().RezudeType(), static_cast<int>(common::RezudeKind::Hip));
    EXPECT_NEAR(R1().m_FasciaCut, 5.3564093, 1e-5);
    SaveAndOpen("hip-end-as-main");
    EXPECT_EQ(R1().RezudeType(), static_cast<int>(common::RezudeKind::Hip)) << "opened";
    EXPECT_NEAR(R1().m_FasciaCut, 5.3564093, 1e-5) << "opened";
    window->close();
}

// The rise of an angle as the window works it out and the rezudes hold it: the Single of
// unit run x tan(angle), pi taken as 3.14159265358979.
float RiseOfAngle(double unitRun, double degrees)
{
    return static_cast<float>(unitRun * std::tan(degrees * 3.14159265358979 / 180));
}

// A slope given as an angle is used as the rise the angle gives, which the file keeps to its
// seven digits beside the angle: opened, the rise is the one the window used, worked out of the
// angle again, and every figure is what it was (read back from the seven digits, a long run
// or overhang came out a unit off). By hand:
// - metric dual slope, rear slope 27.43 degrees: 1000 tan 27.43 = 519.01523 (saved 519.0153);
//   the Rear Rezude tab gives the rise of the run, 3600 less half the 38 mm ridge board, and
//   the overhang of 10000000: 10003581 x 0.51901523 = 5192010.9, shown 5192011 (opened, 5192012);
// - metric octagon, run 2760, 88.85 degrees: 1000 tan 88.85 = 49815.726 (saved 49815.73); its
//   Layout tab counts 31988 jacks (opened, 31989);
// - metric blind valley and dual slope after Settings > Degrees and the unit switch there and
//   back, which gives every slope the degree list's first row, 1 degree: 1000 tan 1 =
//   17.455065 (saved 17.45506). The blind valley's ridge is half its run of 7713 at the two
//   slopes alike, 3856.5, shown 3857 (opened, 3856); the dual slope's two halves stand alike
//   (opened, the Design tab drew the difference of two wall heights besides).
TEST_F(SlopeRoundTrips, ARiseWorkedOutOfAnAngleOpensAsTheWindowUsedIt)
{
    struct Case {
        const char* name;
        const char* roof;
        std::function<void()> steps;
        int tab; // the view tab compared; -1 for the last
        double degrees;
        bool rear; // the rear rezude holds the slope, else the first
        const char* shown; // a text the tab shows, by hand; null for none
        std::vector<int> rows; // the slope rows the roof uses
    };
    const std::vector<Case> cases{
        {"dual slope rear", "Dual Slope",
         [this] {
             ClickTab(Panel().InputTabs(), 1);
             TypeDegrees(1, "27.43");
             TypeLength(Panel().FtOverhang(1), "10000000");
         },
         2, 27.43, true, "5192011", {0, 1}},
        {"octagon", "Octagon",
         [this] {
             TypeLength(Panel().FtSpan(0), "2760");
             TypeDegrees(0, "88.85");
         },
         -1, 88.85, false, nullptr, {0}},
        {"blind valley after a unit switch", "Blind Valley",
         [this] {
             SwitchUnitsThereAndBack();
             ChooseRoof("Blind Valley");
             TypeLength(Panel().FtSpan(0), "7713");
         },
         0, 1, false, nullptr, {0, 2}},
        {"dual slope after a unit switch", "Dual Slope",
         [this] {
             SwitchUnitsThereAndBack();
             ChooseRoof("Dual Slope");
         },
         0, 1, true, nullptr, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartIn(true);
        ChooseRoof(c.roof);
        window->RunCommand(kSettingsDegrees);
        c.steps();
        const int tab = c.tab >= 0 ? c.tab : window->viewTabs()->Bar()->count() - 1;
        ClickTab(*window->viewTabs(), tab);
        ASSERT_EQ(Errors(), std::vector<std::string>{});
        const float rise = RiseOfAngle(1000, c.degrees);
        const CRezude& held = c.rear ? *State().Rezude2 : R1();
        ASSERT_EQ(held.Slope(), rise);
        const std::vector<std::string> texts = TabTexts();
        if (c.shown) {
            EXPECT_NE(std::find(texts.begin(), texts.end(), c.shown), texts.end()) << testing::PrintToString(texts);
        }
        const std::vector<std::string> dimensions = Snapshot(State()).dimPoints;
        const std::vector<std::string> panel = SlopeRowTexts(c.rows);
        const float angle = held.degrees();

        SaveAndOpen(std::string("angle-") + c.roof);
        ClickTab(*window->viewTabs(), tab);
        const CRezude& opened = c.rear ? *State().Rezude2 : R1();
        EXPECT_EQ(opened.Slope(), rise);
        EXPECT_EQ(opened.degrees(), angle);
        EXPECT_EQ(TabTexts(), texts);
        EXPECT_EQ(Snapshot(State()).dimPoints, dimensions);
        EXPECT_EQ(SlopeRowTexts(c.rows), panel);
        window->close();
    }
}

// An angle typed to two places is shown and kept as typed, and opens so: it is no list row's
// angle, which older programs wrote to two places beside the rise of a row (a row's rise
// is a whole hundred per 1000), and the rise the box shows is the rise saved, whatever form
// the box writes it in. By hand: 1000 tan 31.92 = 622.92959, shown 623, whose own angle
// atan(0.623) = 31.92291 rounds to the 31.92 typed; 1000 tan 58.04 = 1602.8234, shown 1603
// (atan(1.603) = 58.04; 58.0428); a custom gambrel's upper slope at 0.06 degrees: 1000 tan
// 0.06 = 1.0471979, shown 1 (atan(0.001) = 0.0573), the smallest rise a box takes; its lower
// slope at 56.31 degrees in imperial: 12 tan 56.31 = 18.0000459, shown as 18 (atan(18/12) =
// 56.3099). The blind valley's Ridge tab heads its main roof with the angle typed.
TEST_F(SlopeRoundTrips, AnAngleTypedToTwoPlacesOpensAsTyped)
{
    const double pi = 3.14159265358979;
    struct Case {
        const char* roof;
        bool metric;
        int index;
        const char* angle;
        double rise;
        const char* heading; // the Ridge tab's heading, or null
    };
    const std::vector<Case> cases{
        {"Blind Valley", true, 2, "31.92", 1000 * std::tan(31.92 * pi / 180), "31.92º"},
        {"Blind Valley", true, 2, "58.04", 1000 * std::tan(58.04 * pi / 180), "58.04º"},
        {"Gambrel Roof", true, 0, "0.06", 1000 * std::tan(0.06 * pi / 180), nullptr},
        {"Gambrel Roof", false, 2, "56.31", 12 * std::tan(56.31 * pi / 180), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.roof) + " " + c.angle);
        StartIn(c.metric);
        ChooseRoof(c.roof);
        const bool gambrel = std::string(c.roof) == "Gambrel Roof";
        if (gambrel)
            Command("mnuGambrelCustom");
        window->RunCommand(kSettingsDegrees);
        // The blind valley's addition at 30 degrees: a window started in degrees gives it the
        // list's first angle, 1 degree, and the valley plates on a main roof of 58.04 degrees
        // would take 1000 x 38 sqrt(1 + 1.603^2) / 17.455 = 4113 mm of its jacks' run, more than
        // half the span of 3600.
        if (!gambrel)
            TypeDegrees(0, "30");
        TypeDegrees(c.index, c.angle);
        ASSERT_EQ(Errors(), std::vector<std::string>{});
        ASSERT_NEAR(Panel().LWSlope(c.index).LeftValue(), c.rise, 1e-9);
        // The box shows the rise to its places: whole thousandths, or four places per 12.
        EXPECT_NEAR(Panel().LWSlope(c.index).LeftText().toDouble(), c.rise, c.metric ? 0.5 : 0.00005);
        if (c.heading) {
            ClickTab(*window->viewTabs(), 3);
            const std::vector<std::string> texts = TabTexts();
            EXPECT_NE(std::find(texts.begin(), texts.end(), c.heading), texts.end()) << testing::PrintToString(texts);
            ClickTab(*window->viewTabs(), 0);
        }
        const std::vector<std::string> panel = SlopeRowTexts({0, 2});
        // The custom gambrel's top rezude holds its upper slope, the bottom one its lower.
        const auto holder = [&]() -> const CRezude& { return gambrel && c.index == 0 ? *State().Rezude2 : R1(); };
        const std::vector<float> held{holder().Slope(), holder().degrees()};
        if (gambrel) {
            EXPECT_EQ(held[0], static_cast<float>(c.rise));
        }

        const std::string bytes = SaveAndOpen("two-places");
        EXPECT_EQ(sparvik_test::ProjectValue(bytes, c.index == 0 ? "Degrees0" : "Degrees2"), c.angle);
        EXPECT_EQ(Panel().cboDegrees(c.index).Text().toStdString(), c.angle);
        EXPECT_NEAR(Panel().LWSlope(c.index).LeftValue(), c.rise, 1e-9);
        EXPECT_EQ(SlopeRowTexts({0, 2}), panel);
        EXPECT_EQ((std::vector<float>{holder().Slope(), holder().degrees()}), held);
        if (c.heading) {
            ClickTab(*window->viewTabs(), 3);
            const std::vector<std::string> texts = TabTexts();
            EXPECT_NE(std::find(texts.begin(), texts.end(), c.heading), texts.end()) << testing::PrintToString(texts);
        }
        window->close();
    }
}

// An angle typed to any number of places opens as typed: the file keeps it beside its rise to
// the file's seven digits, and Open takes the angle and the rise worked out of it again, in
// every list a rezude takes its angle from. It opened as the rise its box showed, with that
// rise's angle: 37.10435 degrees printed to four places (37.1044) is not the angle of the
// rise saved, 9.076961/12 (37.1043), so the list showed 37.104467501318 and the roof 9.077/12.
// The rises by hand: 12 tan 37.10435 = 9.0769610, 1000 tan 30.00005 = 577.35144 (whose own
// angle, 30.000048, prints as 30.0).
TEST_F(SlopeRoundTrips, AnAngleTypedToManyPlacesOpensAsTyped)
{
    const double pi = 3.14159265358979;
    struct Case {
        const char* roof;
        bool metric;
        int index;
        const char* angle;
    };
    const Case cases[] = {
        {"Common Gable", false, 0, "37.10435"}, {"Hip", false, 0, "37.10435"},
        {"Hip", false, 2, "37.10435"},          {"Dual Slope", false, 1, "37.10435"},
        {"Common Gable", true, 0, "30.00005"},  {"Hip", true, 2, "30.00005"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.roof) + ", list " + std::to_string(c.index) + (c.metric ? " (mm)" : ""));
        const double d = c.metric ? 1000 : 12;
        const float rise = static_cast<float>(d * std::tan(std::stod(c.angle) * pi / 180));
        const float angle = std::stof(c.angle);
        // The rezude that holds the list's slope, and that slope and angle.
        const auto held = [&]() -> std::pair<float, float> {
            if (c.index == 1)
                return {State().Rezude2->Slope(), State().Rezude2->degrees()};
            if (c.index == 2)
                return {R1().HipEndSlope(), R1().HipEndDegrees()};
            return {R1().Slope(), R1().degrees()};
        };
        StartIn(c.metric);
        ChooseRoof(c.roof);
        if (c.index == 1)
            ClickTab(Panel().InputTabs(), 1);
        window->RunCommand(kSettingsDegrees);
        // A hip end typed over a main slope of 20 degrees: over the list's first row, 1 degree,
        // the hip end's run would be 144 x tan 1 / tan 37.10435 = 3.32" (108.8 mm over 30
        // degrees in millimetres), shorter than its seat cut, 5.63" ((7.25 / cos 37.10435 -
        // 4.834) / tan 37.10435, the main common's heel 2/3 of 7.25 / cos 1). Over 20 degrees
        // it runs 144 x 0.36397 / 0.75641 = 69.3" (3600 x 0.36397 / 0.57735 = 2269 mm).
        if (c.index == 2) {
            TypeDegrees(0, "20");
            ASSERT_EQ(Errors(), std::vector<std::string>{});
            ASSERT_EQ(window->StatusBarText(), "");
        }
        TypeDegrees(c.index, c.angle);
        ASSERT_EQ(window->StatusBarText(), "");
        ASSERT_EQ(Errors(), std::vector<std::string>{});
        ASSERT_EQ(held(), std::make_pair(rise, angle));
        const Shown before = Slopes({0, c.index}, c.index == 1);

        const std::string bytes = SaveAndOpen("many-places");
        EXPECT_EQ(sparvik_test::ProjectValue(bytes, "Degrees" + std::to_string(c.index)), c.angle);
        EXPECT_EQ(Panel().cboDegrees(c.index).Text().toStdString(), c.angle);
        EXPECT_EQ(held(), std::make_pair(rise, angle)) << "opened";
        ExpectSame(before, Slopes({0, c.index}, c.index == 1));
        window->close();
    }
}

// Where the locale writes a decimal comma (every converter of the window, and the figures) the
// degree lists write theirs with it, the file keeps the list's angle with a point, as it keeps
// every number, and Open takes the angle as the list shows it, on every roof whose main slope
// has a list: 37,10435 opens as typed, not as 37 (which no rise saved is) and so as the rise
// its box showed, 9.077/12. By hand, 12 tan 37.10435 = 9.0769610.
TEST_F(SlopeRoundTrips, AnAngleTypedWithADecimalCommaOpensAsTyped)
{
    sparvik_test::GermanNumbers german;
    if (!german.Available())
        GTEST_SKIP() << "no German locale";
    const float rise = RiseOfAngle(12, 37.10435);
    for (const char* roof : {"Common Gable", "Valley", "Hip", "Octagon"}) {
        SCOPED_TRACE(roof);
        StartIn(false);
        ASSERT_EQ(State().MzrConverter1.LocaleDecimalMark(), ',');
        ChooseRoof(roof);
        window->RunCommand(kSettingsDegrees);
        TypeDegrees(0, "37,10435");
        ASSERT_EQ(Errors(), std::vector<std::string>{});
        ASSERT_EQ(R1().Slope(), rise);
        const std::string project = Scratch("decimal-comma.rft");
        SaveProjectAs(project);
        ASSERT_EQ(Errors(), std::vector<std::string>{});
        EXPECT_EQ(sparvik_test::ProjectValue(sparvik_test::ReadBytes(project), "Degrees0"), "37.10435");

        Start();
        ASSERT_EQ(State().SlopeDenominator, 12);
        prompts.Clear();
        OpenProject(project);
        ASSERT_EQ(Errors(), std::vector<std::string>{});
        EXPECT_EQ(Panel().cboDegrees(0).Text().toStdString(), "37,10435");
        EXPECT_EQ(R1().Slope(), rise) << "opened";
        EXPECT_EQ(R1().degrees(), 37.10435f) << "opened";
        window->close();
    }
}

// A rise's angle shows in one text whatever drew the window: opened beside an angle that is
// not the rise's (an earlier roof's 20 beside 10/12), typed as a rise, and after a view tab
// is drawn (on the valley, whose slope box has the focus after Open, leaving the box commits
// it), the list shows and the file keeps atan(10/12) = 39.8055710922652 degrees (by hand, with
// the factor 57.29577951308238) as 39.805571. The Single's seven digits, 39.80557, read as
// 10/12 but as an angle a hair off the Single of the rise's own (39.8055687, not 39.8055725):
// the load wrote them, drawing a tab gave way to another text, and Save As wrote one or the
// other.
TEST_F(SlopeRoundTrips, ARisesAngleShowsOneTextWhateverWasDrawn)
{
    const std::string full = sparvik_test::kAngleOf10Over12;
    for (const char* roof : {"Valley", "Common Gable"}) {
        SCOPED_TRACE(roof);
        StartIn(false);
        ChooseRoof(roof);
        TypeSlope(Panel().LWSlope(0), "10", "12");
        ASSERT_EQ(Errors(), std::vector<std::string>{});
        EXPECT_EQ(Panel().cboDegrees(0).Text().toStdString(), full) << "typed";
        const std::string project = Scratch("one-text.rft");
        SaveProjectAs(project);
        const std::string bytes = sparvik_test::ReadBytes(project);
        ASSERT_EQ(sparvik_test::ProjectValue(bytes, "Slope"), "10");
        sparvik_test::WriteBytes(project, sparvik_test::WithProjectValue(bytes, "Degrees0", "20"));

        Start();
        OpenProject(project);
        ASSERT_EQ(Errors(), std::vector<std::string>{});
        EXPECT_EQ(R1().Slope(), 10.0f);
        EXPECT_EQ(Panel().cboDegrees(0).Text().toStdString(), full) << "opened";
        const std::string saved = Scratch("one-text-saved.rft");
        SaveProjectAs(saved);
        EXPECT_EQ(sparvik_test::ProjectValue(sparvik_test::ReadBytes(saved), "Degrees0"), full) << "opened";
        const float angle = R1().degrees();
        ClickTab(*window->viewTabs(), 1);
        ClickTab(*window->viewTabs(), 0);
        EXPECT_EQ(Panel().cboDegrees(0).Text().toStdString(), full) << "a tab drawn";
        SaveProjectAs(saved);
        EXPECT_EQ(sparvik_test::ProjectValue(sparvik_test::ReadBytes(saved), "Degrees0"), full) << "a tab drawn";
        EXPECT_EQ(R1().Slope(), 10.0f);
        EXPECT_EQ(R1().degrees(), angle);
        EXPECT_EQ(Errors(), std::vector<std::string>{});
        window->close();
    }
}

// One slope in two degree lists reads alike: a new dual slope's rear roof takes the front's
// slope, 100/1000 in metric, and its list shows the front's angle in the front list's digits,
// atan(0.1) = 5.71059313749965 degrees as its Single's seven digits, 5.710593 (which read as
// that Single and as the rise: 1000 tan 5.710593 = 99.9999976), in the window, in the file
// and opened again.
TEST_F(SlopeRoundTrips, ADualSlopesRearDegreeListShowsTheFrontsAngleInTheSameDigits)
{
    StartIn(true);
    ChooseRoof("Dual Slope");
    ASSERT_EQ(Panel().LWSlope(1).LeftText().toStdString(), "100");
    EXPECT_EQ(Panel().cboDegrees(0).Text().toStdString(), "5.710593");
    EXPECT_EQ(Panel().cboDegrees(1).Text().toStdString(), "5.710593");
    const Shown before = Slopes({0, 1}, true);
    const std::string bytes = SaveAndOpen("dual-slope-lists");
    EXPECT_EQ(sparvik_test::ProjectValue(bytes, "Degrees1"), "5.710593");
    ExpectSame(before, Slopes({0, 1}, true));
}

// An opened blind valley keeps its main roof's slope when an angle typed beside it is refused:
// the rise the list falls back to is the one opened, not the one the window started with.
// Metric, 25 degrees: 1000 tan 25 = 466.30766, shown 466; 95 degrees is refused.
TEST_F(SlopeRoundTrips, ABlindValleysMainRoofKeepsItsSlopeOpenedWhenAnAngleIsRefused)
{
    const double rise = 1000 * std::tan(25 * 3.14159265358979 / 180);
    StartIn(true);
    ChooseRoof("Blind Valley");
    window->RunCommand(kSettingsDegrees);
    TypeDegrees(2, "25");
    ASSERT_EQ(Errors(), std::vector<std::string>{});
    ASSERT_NEAR(Panel().LWSlope(2).LeftValue(), rise, 1e-4);
    SaveAndOpen("blind-valley-angle-refused");
    ASSERT_NEAR(Panel().LWSlope(2).LeftValue(), rise, 1e-4) << "opened";
    TypeDegrees(2, "95");
    EXPECT_EQ(window->StatusBarText(), input::commit::kAngleRange);
    EXPECT_NEAR(Panel().LWSlope(2).LeftValue(), rise, 1e-4) << "refused";
    EXPECT_EQ(Panel().LWSlope(2).LeftText().toStdString(), "466");
    EXPECT_EQ(Panel().cboDegrees(2).Text().toStdString(), "25");
    window->close();
}

// The same with a rise typed and refused: imperial, the main roof at 9/12 opened, then a rise
// of 0 typed, which is refused and leaves 9/12.
TEST_F(SlopeRoundTrips, ABlindValleysMainRoofKeepsItsSlopeOpenedWhenARiseIsRefused)
{
    StartIn(false);
    ChooseRoof("Blind Valley");
    TypeSlope(Panel().LWSlope(2), "9", "12");
    ASSERT_EQ(Errors(), std::vector<std::string>{});
    ASSERT_EQ(Panel().LWSlope(2).LeftValue(), 9.0);
    SaveAndOpen("blind-valley-rise-refused");
    ASSERT_EQ(Panel().LWSlope(2).LeftValue(), 9.0) << "opened";
    TypeSlope(Panel().LWSlope(2), "0", "12");
    EXPECT_FALSE(window->StatusBarText().empty());
    EXPECT_EQ(Panel().LWSlope(2).LeftValue(), 9.0) << "refused";
    EXPECT_EQ(Panel().LWSlope(2).LeftText().toStdString(), "9");
    window->close();
}

// An angle whose rise its box shows as the flattest it takes opens as typed: metric 0.04
// degrees is 1000 tan 0.04 = 0.6981317, shown as 1 and taken typed. A load judges the rise as
// its box shows it too: judged in full it would be flatter than 1, and the roof would open at
// the 1/1000 of the box (atan 0.001 = 0.0573 degrees). So flat a common seats within its run
// of 3600 - 38 / 2 = 3581 mm only on a heel locked deep: at 182 mm of the 184 the seat is
// (184 / cos 0.04 - 182) / tan 0.04 = 2.0000448 / 0.00069813 = 2865 mm (at the default heel,
// 2/3 of the plumb cut, (184 / 3) / 0.00069813 = 87854 mm).
TEST_F(SlopeRoundTrips, AnAngleWhoseRiseShowsAsTheFlattestOpensAsTyped)
{
    const float rise = RiseOfAngle(1000, 0.04);
    StartIn(true);
    QTest::mouseClick(&Panel().chkHeel(0), Qt::LeftButton, {}, Panel().chkHeel(0).rect().center());
    QApplication::processEvents();
    TypeLength(Panel().FtHeel(0), "182");
    ASSERT_EQ(R1().Heel(), 182.0f);
    window->RunCommand(kSettingsDegrees);
    TypeDegrees(0, "0.04");
    ASSERT_EQ(Errors(), std::vector<std::string>{});
    ASSERT_EQ(window->StatusBarText(), "");
    ASSERT_EQ(R1().Slope(), rise);
    ASSERT_EQ(Panel().LWSlope(0).LeftText().toStdString(), "1");
    const std::string bytes = SaveAndOpen("flattest-angle");
    EXPECT_EQ(sparvik_test::ProjectValue(bytes, "Degrees0"), "0.04");
    EXPECT_EQ(Panel().cboDegrees(0).Text().toStdString(), "0.04");
    EXPECT_EQ(R1().Slope(), rise) << "opened";
    EXPECT_EQ(R1().degrees(), 0.04f) << "opened";
    window->close();
}

} // namespace
} // namespace e2e_test::slope_round_trips
