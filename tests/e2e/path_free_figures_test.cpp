// A figure says what its label names and never depends on the way that led to it, through
// the real main window:
// - the jack steps labelled 16" and 24" are the length differences of jacks 16" and 24"
//   apart (406.4 and 609.6 mm in metric mode) on every page and in every DXF file that gives
//   them, and the imperial ones stay as they were;
// - the angle printed beside a slope is the slope's own to the four places printed, whether
//   the slope was typed, chosen from the list, given by the first start or a unit switch, or
//   read from a project that kept a list row's two places;
// - a view drawn before the slope entry was switched shows its slopes in the entry now in
//   use, as a new window opened on the same roof does.
#include <QFile>

#include <cmath>
#include <functional>
#include <regex>
#include <tuple>

#include "common/cp1252.h"
#include "tests/support/file_bytes.h"
#include "tests/support/pdf_words.h"
#include "tests/support/recorded_texts.h"
#include "window_driver.h"

// A namespace of its own: the unity build joins this file's helpers with those of the other
// end-to-end files.
namespace e2e_test::path_free {
namespace {

using sparvik_test::ReadBytes;

std::string PageWords(const std::string& pdf)
{
    return sparvik_test::OneBlankWords(sparvik_test::PageText(pdf));
}

// A DXF file's text as UTF-8 (the degree sign is one Windows-1252 byte in the file).
std::string DxfText(const std::string& dxf)
{
    return common::FromCp1252(ReadBytes(dxf));
}

// Runs of blanks as one: a pitch text starts with a blank of its own ("Slope = " + " 5/12").
std::string OneBlank(const std::string& text)
{
    std::string out;
    for (const char c : text)
        if (c != ' ' || out.empty() || out.back() != ' ')
            out.push_back(c);
    return out;
}

// A page's words without the project's name in its header ("Untitled" in a new window).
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

std::vector<std::string> ScreenTexts(const document::DocumentState& s)
{
    std::vector<std::string> out;
    if (s.m_MetaFile)
        for (const sparvik_test::RecordedText& t : sparvik_test::RecordedTexts(*s.m_MetaFile))
            out.push_back(t.text);
    return out;
}

bool Has(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// ---- the jack steps ---------------------------------------------------------------------------------

// One jack step as a page or a file gives it: whose, at which spacing, and its length text.
struct Step {
    std::string member; // "Hip ", "Ledger ", "Jack " or ""
    int spacing;        // 16 or 24
    std::string length;
};

// Every "CommonDiff 16" = ..." and "CommonDiff 24" = ..." (the bay sheet's without the inch
// mark) in a text: a length in millimetres (the number alone: a page writes "mm" after it,
// a DXF file not), or in feet and inches.
std::vector<Step> StepsIn(const std::string& text)
{
    static const std::regex step(
        R"re(((?:Hip |Ledger |Jack )?)CommonDiff (16|24)"? = ((?:\d+'-)?\d+(?: \d+/\d+)?"|\d+))re");
    std::vector<Step> out;
    for (auto m = std::sregex_iterator(text.begin(), text.end(), step); m != std::sregex_iterator(); ++m)
        out.push_back({(*m)[1], std::stoi((*m)[2]), (*m)[3]});
    return out;
}

class PathFreeFigures : public WindowDriver {
protected:
    // A new window in the unit system and slope entry given.
    void StartIn(bool metric, bool degrees)
    {
        Start();
        prompts.Clear();
        if ((State().SlopeDenominator == 1000) != metric) {
            if (window->ProjectModified())
                prompts.QueueMessage(platform::MsgResult::No);
            window->RunCommand(metric ? kSettingsMetric : kSettingsImperial);
        }
        if (State().Checked(document::Mark::mnuSettingsDegrees) != degrees)
            window->RunCommand(degrees ? kSettingsDegrees : kSettingsRiseOverRun);
        ASSERT_EQ(State().SlopeDenominator == 1000, metric);
        prompts.Clear();
    }

    // The page and the DXF file of the tab shown.
    std::pair<std::string, std::string> PrintAndExport(const std::string& name)
    {
        const std::string pdf = Scratch(name + ".pdf"), dxf = Scratch(name + ".dxf");
        PrintTo(pdf);
        ExportTo(dxf);
        EXPECT_TRUE(QFile::exists(QString::fromStdString(pdf))) << name;
        EXPECT_TRUE(QFile::exists(QString::fromStdString(dxf))) << name;
        const std::string page = QFile::exists(QString::fromStdString(pdf)) ? PageWords(pdf) : std::string();
        const std::string file = QFile::exists(QString::fromStdString(dxf)) ? DxfText(dxf) : std::string();
        return {page, file};
    }
};

// Every roof that gives jack steps, at 333/1000 and 8/12, each tab printed and exported: a
// step labelled 16" or 24" is the length difference of jacks that far apart along the wall.
// By hand: a common's unit run is sqrt(1 + 0.333^2) = 1.0539872 units long, so jacks 406.4
// mm apart differ by 428.34 mm and 609.6 mm apart by 642.51 mm (428 and 643 mm); at 8/12,
// sqrt(1 + (8/12)^2) = 1.2018504: 16 x that = 19.2296" (1'-7 1/4") and 24 x that = 28.8444"
// (2'-4 7/8"). The bay's hip jacks at a bay angle of 45 stand 16" / tan 22.5 = 38.6274" of
// run apart (406.4 mm / tan 22.5 = 981.136 mm): 46.4244" (3'-10 7/16") and 69.6366"
// (5'-9 5/8"), 1034.10 and 1551.16 mm; its ledger jacks 16" / tan 45 = 16" apart: the
// common's steps. The dutch hip's end is a bay of 90 degrees: its hip jacks 16" / tan 45
// apart, the common's steps again. The blind valley's addition on a main roof of its own
// slope steps as its common does.
TEST_F(PathFreeFigures, JackStepsAreAtSixteenAndTwentyFourInches)
{
    struct Expect {
        const char *at16, *at24;
    };
    struct Case {
        const char* roof;
        bool metric;
        Expect common, bayHip;
    };
    const Expect metricCommon{"428", "643"}, imperialCommon{"1'-7 1/4\"", "2'-4 7/8\""};
    const Case cases[] = {
        {"Valley", true, metricCommon, {}},
        {"Unequal Span Valley", true, metricCommon, {}},
        {"Hip", true, metricCommon, {}},
        {"Blind Valley", true, metricCommon, {}},
        {"Dutch Hip", true, metricCommon, {}},
        {"Bay Roof", true, metricCommon, {"1034", "1551"}},
        {"Valley", false, imperialCommon, {}},
        {"Unequal Span Valley", false, imperialCommon, {}},
        {"Hip", false, imperialCommon, {}},
        {"Blind Valley", false, imperialCommon, {}},
        {"Dutch Hip", false, imperialCommon, {}},
        {"Bay Roof", false, imperialCommon, {"3'-10 7/16\"", "5'-9 5/8\""}},
    };
    for (const Case& c : cases) {
        const std::string name = std::string(c.roof) + (c.metric ? " metric" : " imperial");
        SCOPED_TRACE(name);
        StartIn(c.metric, false);
        ChooseRoof(c.roof);
        const std::string rise = c.metric ? "333" : "8", run = c.metric ? "1000" : "12";
        TypeSlope(Panel().LWSlope(0), rise, run);
        if (std::string(c.roof) == "Blind Valley")
            TypeSlope(Panel().LWSlope(2), rise, run);
        if (std::string(c.roof) == "Bay Roof") {
            TypeLength(Panel().FtFace(), c.metric ? "1800" : "6'");
            TypeLength(Panel().FtBack(), c.metric ? "3600" : "12'");
            TypeLength(Panel().FtBayAngle(), "45");
        }
        ASSERT_EQ(Errors(), std::vector<std::string>{});

        input::TabStrip& tabs = *window->viewTabs();
        int pages = 0, files = 0;
        for (int tab = 0; tab < tabs.TabCount(); ++tab) {
            const std::string caption = tabs.TabCaption(tab).toStdString();
            ClickTab(tabs, tab);
            const auto [page, file] = PrintAndExport(name + std::to_string(tab));
            const bool bayHipTab = std::string(c.roof) == "Bay Roof" && caption.find("Hip") != std::string::npos;
            const Expect want = bayHipTab ? c.bayHip : c.common;
            for (const auto& [where, text, count] :
                 {std::tuple{"page", page, &pages}, std::tuple{"DXF", file, &files}}) {
                for (const Step& step : StepsIn(text)) {
                    ++*count;
                    EXPECT_EQ(step.length, step.spacing == 16 ? want.at16 : want.at24)
                        << caption << " (" << where << "): " << step.member << "CommonDiff " << step.spacing;
                }
            }
        }
        EXPECT_GT(pages, 0) << "no page gave a jack step";
        EXPECT_GT(files, 0) << "no DXF file gave a jack step";
        EXPECT_EQ(Errors(), std::vector<std::string>{});
        window->close();
    }
}

// ---- the angle beside a slope -----------------------------------------------------------------------

// The first start, a unit switch and a slope chosen from the list give the rezude the slope
// as a list row: the page and the DXF file printed 1/12 (4.76º) and 100/1000 (5.71º), the
// degree list's two places, where a slope typed prints 4.7636º and 5.7106º. By hand:
// atan(1/12) = 4.763642 degrees, atan(100/1000) = 5.710593, atan(8/12) = 33.690068, atan(
// 300/1000) = 16.699244. Each prints as the same slope typed into a new window prints.
TEST_F(PathFreeFigures, TheAngleBesideASlopeIsTheSameHoweverTheSlopeCame)
{
    struct Path {
        const char* name;
        bool metric;
        std::function<void()> steps;
        const char *rise, *run, *printed;
    };
    const std::vector<Path> paths{
        {"first start", false, [] {}, "1", "12", "Slope = 1/12 (4.7636º)"},
        {"unit switch", true, [] {}, "100", "1000", "Slope = 100/1000 (5.7106º)"},
        {"a list row", false, [this] { Panel().LWSlope(0).SetListIndex(7); }, "8", "12", "Slope = 8/12 (33.6901º)"},
        {"a metric list row", true, [this] { Panel().LWSlope(0).SetListIndex(2); }, "300", "1000",
         "Slope = 300/1000 (16.6992º)"},
    };
    for (const Path& path : paths) {
        SCOPED_TRACE(path.name);
        // The first start and the unit switch leave the common gable.
        StartIn(path.metric, false);
        ASSERT_EQ(State().RoofType, 0);
        path.steps();
        ASSERT_EQ(Panel().LWSlope(0).LeftText().toStdString(), path.rise);
        const auto [page, file] = PrintAndExport(std::string(path.name) + "-path");
        EXPECT_NE(page.find(path.printed), std::string::npos) << page;
        EXPECT_NE(OneBlank(file).find(path.printed), std::string::npos);

        // The same slope typed into a new window.
        StartIn(path.metric, false);
        ChooseRoof("Common Gable");
        TypeSlope(Panel().LWSlope(0), path.rise, path.run);
        const auto [typedPage, typedFile] = PrintAndExport(std::string(path.name) + "-typed");
        EXPECT_TRUE(page == typedPage) << FirstDifference(page, typedPage);
        EXPECT_TRUE(file == typedFile) << FirstDifference(file, typedFile);
        EXPECT_EQ(Errors(), std::vector<std::string>{});
        window->close();
    }
}

// A hip's end slope typed as 22.4896 degrees (a rise of 1000 tan 22.4896 = 414.001, shown
// 414), the main slope as 30 degrees (577.35, shown 577), in metric; then Settings > Rise
// over Run. The plan on the screen still wrote its slopes as angles, "22.4896º" and "30º",
// while the panel showed 414 x 1000. Now it writes them as rise over run, 414/1000 and
// 577/1000, and shows, prints and exports what a new window opened on the project saved
// there shows; back in degrees, it writes the angles again.
TEST_F(PathFreeFigures, TheSlopeEntrySwitchRedrawsTheViewShown)
{
    StartIn(true, true);
    ChooseRoof("Hip");
    TypeDegrees(0, "30");
    TypeInto(Panel().cboDegrees(2).lineEdit(), "22.4896", Qt::Key_Tab);
    ASSERT_EQ(R1().RezudeType(), 16);
    ASSERT_EQ(window->viewTabs()->CurrentTab(), 0);
    std::vector<std::string> screen = ScreenTexts(State());
    ASSERT_TRUE(Has(screen, "22.4896º")) << ::testing::PrintToString(screen);
    ASSERT_TRUE(Has(screen, "30º")) << ::testing::PrintToString(screen);

    window->RunCommand(kSettingsRiseOverRun);
    QApplication::processEvents();
    ASSERT_EQ(Panel().LWSlope(2).LeftText().toStdString(), "414");
    screen = ScreenTexts(State());
    EXPECT_TRUE(Has(screen, "414/1000")) << ::testing::PrintToString(screen);
    EXPECT_TRUE(Has(screen, "577/1000")) << ::testing::PrintToString(screen);
    EXPECT_FALSE(Has(screen, "22.4896º")) << ::testing::PrintToString(screen);
    const auto [page, file] = PrintAndExport("switched");
    EXPECT_NE(page.find("Hip End Slope = 414/1000 (22.4896º)"), std::string::npos) << page;
    const std::string project = Scratch("switched.rft");
    SaveProjectAs(project);
    EXPECT_EQ(Errors(), std::vector<std::string>{});

    // A new window opened on the roof: the same screen, page and file.
    Start();
    prompts.Clear();
    OpenProject(project);
    ASSERT_TRUE(State().Checked(document::Mark::mnuSettingsRiseOverRun));
    ClickTab(*window->viewTabs(), 0);
    EXPECT_EQ(ScreenTexts(State()), screen);
    const auto [newPage, newFile] = PrintAndExport("opened");
    EXPECT_EQ(WithoutProjectName(newPage), WithoutProjectName(page));
    EXPECT_TRUE(newFile == file) << FirstDifference(file, newFile);

    // Back in degrees: the angles again. (The Design tab put the focus into the hip end's
    // rise, 414 shown for 414.001; leaving it takes the rise shown, 22.48956 degrees.)
    window->RunCommand(kSettingsDegrees);
    QApplication::processEvents();
    screen = ScreenTexts(State());
    EXPECT_TRUE(Has(screen, "30º")) << ::testing::PrintToString(screen);
    EXPECT_TRUE(std::any_of(screen.begin(), screen.end(),
                            [](const std::string& t) {
                                return t.size() > 2 && t.compare(t.size() - 2, 2, "º") == 0 &&
                                       std::fabs(std::atof(t.c_str()) - 22.4896) < 1e-4;
                            }))
        << ::testing::PrintToString(screen);
    EXPECT_FALSE(Has(screen, "414/1000")) << ::testing::PrintToString(screen);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

} // namespace
} // namespace e2e_test::path_free
