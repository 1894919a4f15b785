// Projects opened one after another in one window, as a carpenter goes from job to job: the
// later project shows, prints, exports and saves again what it holds, whatever the window
// showed before it.
#include <QFile>

#include <functional>
#include <sstream>
#include <tuple>

#include "common/cp1252.h"
#include "tests/support/angle_texts.h"
#include "tests/support/file_bytes.h"
#include "tests/support/pdf_words.h"
#include "window_driver.h"

namespace e2e_test {
namespace {

std::string PageWords(const std::string& pdf)
{
    return sparvik_test::OneBlankWords(sparvik_test::PageText(pdf));
}

// A page's words without the project's name in its header ("Untitled" before the project
// was opened by its name).
std::string WithoutProjectName(std::string page)
{
    const std::string project = " project ";
    const std::size_t at = page.find(project);
    if (at != std::string::npos) {
        const std::size_t from = at + project.size();
        page.erase(from, page.find(' ', from) - from + 1);
    }
    return page;
}

// The value of one key of a saved project.
std::string KeyOf(const std::string& project, const std::string& key)
{
    std::istringstream in(sparvik_test::ReadBytes(project));
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.rfind(key + "=", 0) == 0)
            return line.substr(key.size() + 1);
    }
    return "(missing)";
}

class MetricSequences : public WindowDriver {
protected:
    // A new window in the unit system and slope entry given.
    void StartIn(bool metric, bool degrees)
    {
        Start();
        prompts.Clear();
        if ((State().SlopeDenominator == 1000) != metric)
            window->RunCommand(metric ? kSettingsMetric : kSettingsImperial);
        if (State().Checked(document::Mark::mnuSettingsDegrees) != degrees)
            window->RunCommand(degrees ? kSettingsDegrees : kSettingsRiseOverRun);
    }
};

// A hip whose end has its own slope, entered in degrees (30 on the sides, 40 on the end),
// opened after another project entered in degrees: the open put the focus on the run, and
// the main angle's list, which the earlier project had left with the focus and which the
// load had given the text "30", took the focus leaving it as a choice of its list row. That
// made a regular hip of 30 degrees all round: the hip end's 40 degrees were gone from the
// screen, the pages, the DXF files and the project saved again.
//
// By hand: the hip end's rise is U tan 40 (U = 1000 or 12); its common's run is the run
// scaled by tan 30 / tan 40 = 0.6880593, less the overhangs' difference (overhangs made
// equal): o - o x 0.6880593. Metric, run 4000, overhang 300: 2752.2370 - 93.5822 = 2658.65,
// 2659 mm. Imperial, run 144", overhang 12": 99.0805 - 3.7433 = 95.3372" = 7'-11 5/16".
TEST_F(MetricSequences, AHipEndInDegreesSurvivesTheProjectOpenedBeforeIt)
{
    struct Case {
        const char* name;
        bool metric;
        const char *run, *overhang;
        double hipEndRise;
        const char *hipEndSlope, *hipEndRun;
    };
    const Case cases[] = {
        {"metric", true, "4000 mm", "300 mm", 839.0996, "Hip End Slope = 839/1000 (40.0º)",
         "Hip End Common Run = 2659 mm"},
        {"imperial", false, "12'", "1'", 10.069196, "Hip End Slope = 10.0692/12 (40.0º)",
         "Hip End Common Run = 7'-11 5/16\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartIn(c.metric, true);
        ChooseRoof("Common Gable");
        TypeDegrees(0, "35");
        const std::string gable = Scratch(std::string(c.name) + "-gable.rft");
        SaveProjectAs(gable);
        ChooseRoof("Hip");
        TypeDegrees(0, "30");
        TypeDegrees(2, "40");
        TypeLength(Panel().FtSpan(0), c.run);
        TypeLength(Panel().FtOverhang(0), c.overhang);
        const std::string hip = Scratch(std::string(c.name) + "-hip.rft");
        SaveProjectAs(hip);
        ASSERT_EQ(KeyOf(hip, "RezudeType"), "12");
        ASSERT_EQ(KeyOf(hip, "Degrees2"), "40");

        Start();
        prompts.Clear();
        OpenProject(gable);
        OpenProject(hip);
        EXPECT_EQ(R1().RezudeType(), 16) << "a regular hip";
        EXPECT_NEAR(R1().HipEndSlope(), c.hipEndRise, 1e-3 * c.hipEndRise);
        EXPECT_FLOAT_EQ(R1().HipEndDegrees(), 40.0f);
        EXPECT_EQ(Panel().cboDegrees(2).currentText().toStdString(), "40");
        input::TabStrip& tabs = *window->viewTabs();
        EXPECT_EQ(tabs.TabCount(), 5);
        if (tabs.TabCount() == 5) {
            EXPECT_EQ(tabs.TabCaption(2).toStdString(), "Hip End Common");
        }

        ClickTab(tabs, 0);
        const std::string pdf = Scratch(std::string(c.name) + ".pdf");
        PrintTo(pdf);
        ASSERT_TRUE(QFile::exists(QString::fromStdString(pdf)));
        if (sparvik_test::HasPdfToText()) {
            const std::string page = PageWords(pdf);
            EXPECT_NE(page.find(c.hipEndSlope), std::string::npos) << page;
            EXPECT_NE(page.find(c.hipEndRun), std::string::npos) << page;
        }
        const std::string dxf = Scratch(std::string(c.name) + ".dxf");
        ExportTo(dxf);
        const std::string file = sparvik_test::OneBlankWords(common::FromCp1252(sparvik_test::ReadBytes(dxf)));
        EXPECT_NE(file.find(c.hipEndSlope), std::string::npos);

        const std::string again = Scratch(std::string(c.name) + "-again.rft");
        SaveProjectAs(again);
        EXPECT_EQ(KeyOf(again, "RezudeType"), "12");
        EXPECT_EQ(KeyOf(again, "Degrees2"), "40");
        EXPECT_EQ(KeyOf(again, "HipEndSlope"), KeyOf(hip, "HipEndSlope"));
        EXPECT_EQ(Errors(), std::vector<std::string>{});
        window->close();
    }
}

// A blind valley saved and opened in a new window. The main roof's rise is kept in the
// project as its box shows it, its angle as the degree list shows it. Metric, in degrees,
// 35 for the addition and 25 for the main roof: the rise is 1000 tan 25 = 466.3077, kept as
// 466. The roof-type choice of the open moved the main roof's list to the addition's row, 35,
// and nothing put the 25 back: the screen showed 35 degrees for the main roof, and the pages
// and the DXF files "Main Roof Slope = 466/1000 (35.0º)"; and the roof was worked out from
// 466/1000, 24.986 degrees, so the ridge lengths and the jacks' bevel came out otherwise than
// before the save. Imperial, rise over run, 4/12: the angle atan(4/12) = 18.434948822922
// degrees is kept as its rise reads back, 18.4349488. Opened, the main roof's angle and every page and file are what
// they were.
TEST_F(MetricSequences, ABlindValleyOpensAsSaved)
{
    struct Case {
        const char* name;
        bool metric, degrees;
        std::function<void()> slopes;
        const char *mainAngle, *mainSlope, *rise;
    };
    const std::vector<Case> cases{
        {"metric-degrees", true, true,
         [this] {
             TypeDegrees(0, "35");
             TypeDegrees(2, "25");
         },
         "25", "Main Roof Slope = 466/1000 (25.0º)", "466"},
        {"rise-over-run", false, false,
         [this] {
             TypeSlope(Panel().LWSlope(0), "8", "12");
             TypeSlope(Panel().LWSlope(2), "4", "12");
         },
         sparvik_test::kAngleOf4Over12, "Main Roof Slope = 4/12 (18.4349º)", "4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartIn(c.metric, c.degrees);
        ChooseRoof("Blind Valley");
        c.slopes();
        TypeLength(Panel().FtSpan(0), c.metric ? "1830 mm" : "6'");
        const std::string project = Scratch(std::string(c.name) + ".rft");
        SaveProjectAs(project);

        struct Shown {
            std::string mainAngle, ridge0, ridge1;
            std::vector<std::string> pages, files;
        };
        const auto everyTab = [this](const std::string& pass) {
            Shown shown{Panel().cboDegrees(2).currentText().toStdString(), Panel().FtRidge(0).Text().toStdString(),
                        Panel().FtRidge(1).Text().toStdString(), {}, {}};
            input::TabStrip& tabs = *window->viewTabs();
            for (int tab = 0; tab < tabs.TabCount(); ++tab) {
                ClickTab(tabs, tab);
                const std::string pdf = Scratch(pass + std::to_string(tab) + ".pdf");
                PrintTo(pdf);
                shown.pages.push_back(sparvik_test::HasPdfToText() ? WithoutProjectName(PageWords(pdf)) : "");
                const std::string dxf = Scratch(pass + std::to_string(tab) + ".dxf");
                ExportTo(dxf);
                shown.files.push_back(sparvik_test::OneBlankWords(common::FromCp1252(sparvik_test::ReadBytes(dxf))));
            }
            ClickTab(tabs, 0);
            return shown;
        };
        const Shown saved = everyTab("saved");
        EXPECT_EQ(saved.mainAngle, c.mainAngle);
        ASSERT_FALSE(saved.files.empty());
        EXPECT_NE(saved.files[0].find(c.mainSlope), std::string::npos) << saved.files[0];

        Start();
        prompts.Clear();
        OpenProject(project);
        const Shown opened = everyTab("opened");
        EXPECT_EQ(opened.mainAngle, c.mainAngle);
        EXPECT_EQ(opened.ridge0, saved.ridge0);
        EXPECT_EQ(opened.ridge1, saved.ridge1);
        ASSERT_EQ(opened.pages.size(), saved.pages.size());
        for (std::size_t tab = 0; tab < saved.pages.size(); ++tab) {
            EXPECT_EQ(FirstDifference(saved.pages[tab], opened.pages[tab]), "") << "page of tab " << tab;
            EXPECT_EQ(FirstDifference(saved.files[tab], opened.files[tab]), "") << "DXF of tab " << tab;
        }
        const std::string again = Scratch(std::string(c.name) + "-again.rft");
        SaveProjectAs(again);
        EXPECT_EQ(KeyOf(again, "Degrees2"), c.mainAngle);
        EXPECT_EQ(KeyOf(again, "Slope2"), c.rise);
        EXPECT_EQ(Errors(), std::vector<std::string>{});
        window->close();
    }
}

// The main roof's angle a blind valley's project gives beside its rise: one that is not the
// rise's angle as printed gives way to the rise's own, atan(4/12) = 18.434948822922 degrees,
// shown as 18.4349488 and printed as 18.4349 as a new window prints the rise typed: 35 (an angle the list showed for
// another slope), and a list row's two places, 18.43, which the page printed beside 4/12.
TEST_F(MetricSequences, ABlindValleysSavedAngleIsShownOnlyWithItsRise)
{
    StartIn(false, false);
    ChooseRoof("Blind Valley");
    TypeSlope(Panel().LWSlope(0), "8", "12");
    TypeSlope(Panel().LWSlope(2), "4", "12");
    const std::string project = Scratch("blind.rft");
    SaveProjectAs(project);
    const std::string bytes = sparvik_test::ReadBytes(project);
    const std::size_t at = bytes.find("\r\nDegrees2=");
    ASSERT_NE(at, std::string::npos);
    const std::size_t from = at + 11;
    for (const auto& [degrees2, shown, printed] :
         {std::tuple{"18.43", sparvik_test::kAngleOf4Over12, "Main Roof Slope = 4/12 (18.4349º)"},
          std::tuple{"35", sparvik_test::kAngleOf4Over12, "Main Roof Slope = 4/12 (18.4349º)"}}) {
        SCOPED_TRACE(degrees2);
        std::string edited = bytes;
        edited.replace(from, edited.find("\r\n", from) - from, degrees2);
        sparvik_test::WriteBytes(project, edited);
        Start();
        prompts.Clear();
        OpenProject(project);
        EXPECT_EQ(Panel().cboDegrees(2).currentText().toStdString(), shown);
        EXPECT_EQ(Panel().LWSlope(2).LeftValue(), 4.0);
        const std::string dxf = Scratch("blind.dxf");
        ExportTo(dxf);
        const std::string file = sparvik_test::OneBlankWords(common::FromCp1252(sparvik_test::ReadBytes(dxf)));
        EXPECT_NE(file.find(printed), std::string::npos) << file;
        EXPECT_EQ(Errors(), std::vector<std::string>{});
    }
}

} // namespace
} // namespace e2e_test

namespace e2e_test {
namespace {

// A custom gambrel entered after another project shows, prints, exports and saves what it
// shows in a new window given the same panel: nothing of the project before it (a bay's
// dimensions, a dutch hip's end, a blind valley's ridges, their second rezude) reaches it.
//
// Imperial: custom, wall supported (flush), square-cut fascia, 5/12 and 29/12, run
// 11'-10 7/8" (142.875), overhang 1'-5 1/4". The regular gambrel the roof-type choice starts
// from has its breaks on the circle of radius R = run / 2 + overhang at 45 degrees, and the
// custom mode then keeps the lower height when the run is typed (the upper span gives way),
// so the figures follow the overhang the panel showed when the gambrel was chosen.
// Bottom heel: half the plumb cut, 7.25 x sqrt(12^2 + 29^2) / 12 / 2 = 9.480798.
// - From a new window's gable (run 144, overhang 10 1/2"): R = 82.5, upper span 2R/sqrt 2 =
//   116.6726, shown 9'-8 11/16" (116.6875). Custom: bottom run (144 - 116.6875) / 2 = 13.65625,
//   lower height 29 x 13.65625 / 12 + 9.4808 = 42.4834, shown 3'-6 1/2" (42.5). Run typed:
//   bottom run (42.5 - 9.4808) x 12 / 29 = 13.66312, upper span 142.875 - 2 x 13.66312 =
//   115.5488, 9'-7 9/16" (115.5625). Overhang typed: bottom run (142.875 - 115.5625) / 2 =
//   13.65625, upper height 5 x 57.78125 / 12 = 24.0755, 2'-0 1/16"; lower height 42.4834,
//   3'-6 1/2".
// - From a bay whose overhang is 1/2" (the panel keeps it, File > New too): R = 72.5, upper
//   span 102.5305, 8'-6 1/2"; bottom run (144 - 102.5) / 2 = 20.75, lower height 50.1458 +
//   9.4808 = 59.6266, 4'-11 5/8" (59.625). Run typed: bottom run 50.1442 x 12 / 29 = 20.74932,
//   upper span 101.3764, 8'-5 3/8"; overhang typed: bottom run 20.75, upper height
//   5 x 50.6875 / 12 = 21.1198, 1'-9 1/8"; lower height 59.6266, 4'-11 5/8".
class GambrelAfterAProject : public MetricSequences {
protected:
    void Gambrel(bool metric, bool raised)
    {
        ChooseRoof("Gambrel Roof");
        window->RunCommand(kGambrelCustom);
        window->RunCommand(raised ? kGambrelRaised : kGambrelFlush);
        window->RunCommand(kGambrelSquare);
        if (metric) {
            TypeSlope(Panel().LWSlope(0), "417", "1000");
            TypeSlope(Panel().LWSlope(2), "2417", "1000");
            TypeLength(Panel().FtSpan(0), "3630 mm");
            TypeLength(Panel().FtOverhang(0), "438 mm");
        } else {
            TypeSlope(Panel().LWSlope(0), "5", "12");
            TypeSlope(Panel().LWSlope(2), "29", "12");
            TypeLength(Panel().FtSpan(0), "11'10 7/8");
            TypeLength(Panel().FtOverhang(0), "1'5 1/4");
        }
    }

    struct Shown {
        std::string upperSpan, upperHeight, lowerHeight;
        std::vector<std::string> files;
        std::string project;
    };
    // The figures, every tab's DXF file and the project saved.
    Shown Everything(const std::string& pass)
    {
        Shown shown{Panel().FtSpan(2).Text().toStdString(), Panel().FtRidge(0).Text().toStdString(),
                    Panel().FtRidge(1).Text().toStdString(), {}, {}};
        for (const std::string& file : EveryTabsDxf(pass))
            shown.files.push_back(sparvik_test::OneBlankWords(common::FromCp1252(file)));
        const std::string project = Scratch(pass + ".rft");
        SaveProjectAs(project);
        // The upper fascia's text is the raised wall's: on a flush wall it is hidden and not
        // read, and choosing the raised wall replaces it by the list's first height. A new
        // window shows the list's first text there, a unit switch (also a project's) the
        // emptied list's.
        std::istringstream in(sparvik_test::ReadBytes(project));
        for (std::string line; std::getline(in, line);)
            if (line.rfind("UpperFascia=", 0) != 0)
                shown.project += line + "\n";
        return shown;
    }

    static constexpr int kFileNew = 2;
    static constexpr int kGambrelCustom = 78;
    static constexpr int kGambrelFlush = 81;
    static constexpr int kGambrelRaised = 82;
    static constexpr int kGambrelSquare = 85;
};

TEST_F(GambrelAfterAProject, PrintsWhatANewWindowPrints)
{
    struct Case {
        const char* name;
        bool metric, raised;
        std::function<void()> before;    // the project or roof before the gambrel
        std::function<void()> newWindow; // the same panel in a new window
        std::vector<std::string> figures; // upper span, upper height, lower height; empty: not worked out
    };
    const std::vector<Case> cases{
        {"imperial, a new window", false, false, [] {}, [] {},
         {"9'-7 9/16\"", "2'-0 1/16\"", "3'-6 1/2\""}},
        {"imperial, after a bay project and File > New", false, false,
         [this] {
             ChooseRoof("Bay Roof");
             TypeSlope(Panel().LWSlope(0), "2", "12");
             TypeLength(Panel().FtOverhang(0), "1/2");
             TypeLength(Panel().FtProjection(), "2'9");
             TypeLength(Panel().FtFace(), "5'2");
             TypeLength(Panel().FtBack(), "10'8");
             const std::string bay = Scratch("bay.rft");
             SaveProjectAs(bay);
             StartIn(false, false);
             OpenProject(bay);
             prompts.QueueInput("");
             window->RunCommand(kFileNew);
             QApplication::processEvents();
         },
         [this] { TypeLength(Panel().FtOverhang(0), "1/2"); }, {"8'-5 3/8\"", "1'-9 1/8\"", "4'-11 5/8\""}},
        {"metric, after a dutch hip project", true, true,
         [this] {
             ChooseRoof("Dutch Hip");
             TypeLength(Panel().FtSpan(0), "4200 mm");
             TypeLength(Panel().FtSpan(2), "1500 mm");
             const std::string dutch = Scratch("dutch.rft");
             SaveProjectAs(dutch);
             StartIn(true, false);
             OpenProject(dutch);
         },
         [this] { TypeLength(Panel().FtSpan(0), "4200 mm"); }, {}},
        {"metric, after a blind valley", true, true, [this] { ChooseRoof("Blind Valley"); }, [] {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartIn(c.metric, false);
        c.before();
        Gambrel(c.metric, c.raised);
        const Shown after = Everything("after");
        EXPECT_EQ(Errors(), std::vector<std::string>{});

        StartIn(c.metric, false);
        c.newWindow();
        Gambrel(c.metric, c.raised);
        const Shown fresh = Everything("fresh");
        EXPECT_EQ(Errors(), std::vector<std::string>{});

        if (!c.figures.empty()) {
            EXPECT_EQ((std::vector<std::string>{after.upperSpan, after.upperHeight, after.lowerHeight}), c.figures);
        }
        EXPECT_EQ(after.upperSpan, fresh.upperSpan);
        EXPECT_EQ(after.upperHeight, fresh.upperHeight);
        EXPECT_EQ(after.lowerHeight, fresh.lowerHeight);
        ASSERT_EQ(after.files.size(), fresh.files.size());
        for (std::size_t tab = 0; tab < fresh.files.size(); ++tab)
            EXPECT_EQ(FirstDifference(fresh.files[tab], after.files[tab]), "") << "DXF of tab " << tab;
        EXPECT_EQ(FirstDifference(fresh.project, after.project), "");
        window->close();
    }
}

// A window that starts in metric (the settings say metric, as after a session that ended so),
// then a dutch hip or a blind valley chosen by the list or the toolbar, opened from a metric
// project or followed by File > New, then the custom gambrel on a raised wall: the gambrel's
// rezudes keep the metric default lumber, 38 by 184 mm (the start-up's inch figures are
// replaced, not kept), and the raised wall's first upper fascia, 70 mm, is taken without a
// word, as in a new window.
TEST_F(GambrelAfterAProject, AWindowStartedInMetricKeepsItsLumberInMillimetres)
{
    StartIn(true, false);
    ChooseRoof("Dutch Hip");
    const std::string dutch = Scratch("dutch-metric.rft");
    SaveProjectAs(dutch);
    struct Case {
        const char* name;
        std::function<void()> before;
    };
    const auto button = [this](const char* key) {
        window->tbToolBar_ButtonClick(key);
        QApplication::processEvents();
    };
    const std::vector<Case> cases{
        {"nothing before", [] {}},
        {"a dutch hip from the list", [this] { ChooseRoof("Dutch Hip"); }},
        {"a dutch hip from the toolbar", [&] { button("Dutch Hip"); }},
        {"a blind valley from the list", [this] { ChooseRoof("Blind Valley"); }},
        {"a blind valley from the toolbar", [&] { button("Blind Valley"); }},
        {"a metric dutch hip project", [&] { OpenProject(dutch); }},
        {"a metric dutch hip project and File > New",
         [&] {
             OpenProject(dutch);
             prompts.QueueInput("");
             window->RunCommand(kFileNew);
             QApplication::processEvents();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(); // the window closed before it was in metric: this one starts so
        prompts.Clear();
        ASSERT_EQ(State().SlopeDenominator, 1000);
        c.before();
        ChooseRoof("Gambrel Roof");
        window->RunCommand(kGambrelCustom);
        window->RunCommand(kGambrelRaised);
        EXPECT_EQ(Errors(), std::vector<std::string>{});
        for (CRezude* r : {State().Rezude1.get(), State().Rezude2.get()}) {
            EXPECT_EQ(r->Thickness(), 38.0f);
            EXPECT_EQ(r->Depth(), 184.0f);
        }
        EXPECT_EQ(Panel().FTUpperFascia().Text().toStdString(), "70");
    }
}

} // namespace
} // namespace e2e_test
