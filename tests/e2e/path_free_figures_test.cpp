// A figure says what its label names and never depends on the way that led to it, through
// the real main window:
// - the jack steps labelled 16" and 24" are the length differences of jacks 16" and 24"
//   apart (406.4 and 609.6 mm in metric mode) on every page and in every DXF file that gives
//   them, and the imperial ones stay as they were;
// - the angle printed beside a slope is the slope's own to the four places printed, whether
//   the slope was typed, chosen from the list, given by the first start or a unit switch, or
//   read from a project that kept a list row's two places;
// - a view drawn before the slope entry was switched shows its slopes in the entry now in
//   use, as a new window opened on the same roof does;
// - whatever tab is shown as a field is typed or a roof type is chosen, every tab shows
//   (prints and exports) what the same roof given on the Design tab of a new window does,
//   without an error.
#include <QFile>

#include <cmath>
#include <algorithm>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <tuple>

#include "app/menu_table.h"
#include "common/cp1252.h"
#include "common/kinds.h"
#include "platform/picture_box.h"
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
// over Run. The plan on the screen must not keep writing its slopes as angles, "22.4896º"
// and "30º", while the panel shows 414 x 1000: it writes them as rise over run, 414/1000 and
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

    // Back in degrees: the angles of the rises the switch took as shown, atan(0.577) =
    // 29.98495 and atan(0.414) = 22.48956 degrees.
    window->RunCommand(kSettingsDegrees);
    QApplication::processEvents();
    screen = ScreenTexts(State());
    EXPECT_TRUE(Has(screen, "29.98495º")) << ::testing::PrintToString(screen);
    EXPECT_TRUE(std::any_of(screen.begin(), screen.end(),
                            [](const std::string& t) {
                                return t.size() > 2 && t.compare(t.size() - 2, 2, "º") == 0 &&
                                       std::fabs(std::atof(t.c_str()) - 22.4896) < 1e-4;
                            }))
        << ::testing::PrintToString(screen);
    EXPECT_FALSE(Has(screen, "414/1000")) << ::testing::PrintToString(screen);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// After Settings > Rise over Run every slope is the rise its box shows, as a new window given
// that rise takes it, and as the roof saved and opened again: the same boxes, rezudes, pages
// and DXF files. Metric, by hand: 1000 tan
// 11.59 = 205.0886, shown 205, whose angle atan(0.205) = 11.58513 degrees (printed 11.5851º,
// not 11.59º); 1000 tan 54 = 1376.382, shown 1376, atan(1.376) = 53.99244; 1000 tan 67.5 =
// 2414.2136, shown 2414, atan(2.414) = 67.49821; 1000 tan 25 = 466.3077, shown 466, atan(0.466)
// = 24.98552; 1000 tan 35 = 700.2075, shown 700, atan(0.7) = 34.99202; 1000 tan 40 = 839.0996,
// shown 839, atan(0.839) = 39.99665.
// Settings > Rise over Run on a roof without a rear roof leaves its sections alone: the dual
// slope's rear slope box, on the second page, is no other roof's, and its rise is not given to
// the second rezude (a regular gambrel's top section, which drew 1/12 and 85.24 degrees on its
// tab). By hand the regular gambrel's sections are 12 tan 22.5 = 4.970563 and 12 tan 67.5 =
// 28.970563; the hip's second rezude is its end's, of the main slope 5/12.
TEST_F(PathFreeFigures, RiseOverRunLeavesTheSectionsOfARoofWithoutARearRoofAlone)
{
    struct Case {
        const char* roof;
        int tab; // the view tab shown
        float r1, r2;
    };
    for (const Case& c : {Case{"Gambrel Roof", 2, 28.970563f, 4.970563f}, Case{"Gambrel Roof", 0, 28.970563f, 4.970563f}}) {
        SCOPED_TRACE(std::string(c.roof) + " on tab " + std::to_string(c.tab));
        StartIn(false, false);
        ChooseRoof(c.roof);
        ClickTab(*window->viewTabs(), c.tab);
        window->RunCommand(kSettingsRiseOverRun);
        QApplication::processEvents();
        ASSERT_EQ(Errors(), std::vector<std::string>{});
        EXPECT_NEAR(State().Rezude1->Slope(), c.r1, 2e-5);
        EXPECT_NEAR(State().Rezude2->Slope(), c.r2, 2e-5);
        const std::vector<std::string> texts = ScreenTexts(State());
        EXPECT_FALSE(texts.empty());
        for (const std::string& text : texts)
            EXPECT_EQ(text.find("1/12"), std::string::npos) << text;
    }
}

TEST_F(PathFreeFigures, AfterRiseOverRunEachSlopeIsTheRiseItsBoxShows)
{
    struct Slope {
        int index;
        const char* degrees;
        const char* shown; // the rise its box shows
        double angle;      // atan(shown / 1000), by hand
    };
    struct Case {
        const char* roof;
        std::function<void()> before; // what both windows are given first
        std::vector<Slope> slopes;
    };
    const auto span = [this](const char* run) { return [this, run] { TypeLength(Panel().FtSpan(0), run); }; };
    const std::vector<Case> cases{
        {"Common Gable", span("1778"), {{0, "11.59", "205", 11.58513}}},
        {"Octagon", span("2760"), {{0, "54", "1376", 53.99244}}},
        {"Gambrel Roof",
         [this] { window->RunCommand(app::MenuItemByName("mnuGambrelCustom", -1)->id); },
         {{2, "67.5", "2414", 67.49821}}},
        {"Hip", span("3000"), {{0, "25", "466", 24.98552}, {2, "35", "700", 34.99202}}},
        {"Dual Slope", [this] { ClickTab(Panel().InputTabs(), 1); }, {{1, "40", "839", 39.99665}}},
        {"Blind Valley", span("3000"), {{2, "25", "466", 24.98552}}},
    };
    const auto figures = [this](const std::string& name) {
        std::vector<std::string> out;
        input::InputPanel& p = Panel();
        for (int i = 0; i < 3; ++i)
            for (const QString& t : {p.LWSlope(i).LeftText(), p.cboDegrees(i).Text()})
                out.push_back(t.toStdString());
        const int last = window->viewTabs()->Bar()->count() - 1;
        for (const int tab : {0, last}) {
            ClickTab(*window->viewTabs(), tab);
            const auto [page, file] = PrintAndExport(name + std::to_string(tab));
            out.push_back(WithoutProjectName(page));
            out.push_back(file);
        }
        // The rezudes' slopes last, the first rezude's main slope first: an opened octagon's
        // hip end slope and second rezude, which it does not use, take the main slope.
        const CRezude& r1 = *State().Rezude1;
        const CRezude& r2 = *State().Rezude2;
        for (const float v : {r1.Slope(), r1.degrees(), r1.Span(), r1.HipEndSlope(), r1.HipEndDegrees()})
            out.push_back(std::to_string(v));
        // The hip works with its first rezude alone: its second takes the main slope from a
        // degree commit and keeps a new window's from a rise typed, and nothing reads it.
        if (State().RoofType != common::RoofType::Hip)
            for (const float v : {r2.Slope(), r2.degrees(), r2.HipEndSlope(), r2.HipEndDegrees(), r2.Span()})
                out.push_back(std::to_string(v));
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roof);
        StartIn(true, false);
        ChooseRoof(c.roof);
        c.before();
        window->RunCommand(kSettingsDegrees);
        for (const Slope& slope : c.slopes)
            TypeDegrees(slope.index, slope.degrees);
        window->RunCommand(kSettingsRiseOverRun);
        QApplication::processEvents();
        ASSERT_EQ(Errors(), std::vector<std::string>{});
        for (const Slope& slope : c.slopes) {
            EXPECT_EQ(Panel().LWSlope(slope.index).LeftText().toStdString(), slope.shown);
            EXPECT_EQ(Panel().LWSlope(slope.index).LeftValue(), std::stod(slope.shown));
            EXPECT_NEAR(Panel().cboDegrees(slope.index).Text().toDouble(), slope.angle, 5e-6);
        }
        std::string name = c.roof;
        std::replace(name.begin(), name.end(), ' ', '-');
        const std::vector<std::string> switched = figures("switched-" + name);
        // Saved and opened again: the same roof.
        const std::string project = Scratch("switched-" + name + ".rft");
        SaveProjectAs(project);
        ASSERT_EQ(Errors(), std::vector<std::string>{});
        StartIn(true, false);
        OpenProject(project);
        ASSERT_EQ(Errors(), std::vector<std::string>{});
        const std::vector<std::string> opened = figures("opened-" + name);
        ASSERT_EQ(opened.size(), switched.size());
        for (std::size_t i = 0; i + 7 < opened.size(); ++i)
            EXPECT_TRUE(opened[i] == switched[i]) << i << ": " << FirstDifference(switched[i], opened[i]);

        StartIn(true, false);
        ChooseRoof(c.roof);
        c.before();
        for (const Slope& slope : c.slopes)
            TypeSlope(Panel().LWSlope(slope.index), slope.shown, "1000");
        ASSERT_EQ(Errors(), std::vector<std::string>{});
        const std::vector<std::string> typed = figures("typed-" + name);
        ASSERT_EQ(switched.size(), typed.size());
        for (std::size_t i = 0; i < typed.size(); ++i)
            EXPECT_TRUE(switched[i] == typed[i]) << i << ": " << FirstDifference(typed[i], switched[i]);
    }
}

// A slope's rise and angle read alike on every tab, page and DXF file, whatever path gave
// them. A rise is written as the rezude's pitch text writes it, the rise the rezudes hold to
// its seven digits, not to the fifteen digits of its double; a rise typed as typed, not to the
// fifteen digits of the Single the calculation wrote back into its box; a rise an angle gave,
// once Settings > Rise over Run shows it, as its box shows it. An angle beside a slope title
// is written as every title writes one, its Single to seven digits (not a degree list's
// fifteen). By hand: 12 tan 30 = 6.9282032, shown 6.9282, whose angle atan(6.9282 / 12) =
// 29.99999 prints 30.0; 12 tan 25 = 5.5956922, shown 5.5957, atan(5.5957 / 12) = 25.00003;
// atan(623/1000) = 31.9229062 degrees, written 31.92291; 5.1234 typed, written 5.1234 (its
// Single is 5.12340021).
TEST_F(PathFreeFigures, ASlopesRiseAndAngleReadAlikeEverywhere)
{
    struct Case {
        const char* name;
        bool metric;
        const char* roof;
        std::function<void()> steps;
        std::vector<int> tabs; // -1 for the last
        const char* text;      // what each tab draws and its DXF file writes
        const char* row;       // the page's row
        const char* never;     // what no tab, page or file writes
    };
    const std::vector<Case> cases{
        {"hip end at 30 degrees", false, "Hip",
         [this] {
             window->RunCommand(kSettingsDegrees);
             TypeDegrees(2, "30");
             window->RunCommand(kSettingsRiseOverRun);
         },
         {0, -1}, "6.9282/12", "Hip End Slope = 6.9282/12 (30.0º)", "6.928203"},
        {"hip's main slope typed", false, "Hip", [this] { TypeSlope(Panel().LWSlope(0), "5.1234", "12"); }, {0, -1},
         "5.1234/12", "Main Slope = 5.1234/12 (23.1201º)", "5.12340"},
        {"blind valley's main roof at 25 degrees", false, "Blind Valley",
         [this] {
             window->RunCommand(kSettingsDegrees);
             TypeDegrees(2, "25");
             window->RunCommand(kSettingsRiseOverRun);
         },
         {3}, "5.5957/12", "Main Roof Slope = 5.5957/12 (25.0º)", "5.595692"},
        {"blind valley's main rise shown in degrees", true, "Blind Valley",
         [this] {
             TypeSlope(Panel().LWSlope(2), "623", "1000");
             window->RunCommand(kSettingsDegrees);
         },
         {3}, "31.92291º", "Main Roof Slope = 623/1000 (31.9229º)", "31.9229062"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartIn(c.metric, false);
        ChooseRoof(c.roof);
        c.steps();
        ASSERT_EQ(Errors(), std::vector<std::string>{});
        for (const int t : c.tabs) {
            const int tab = t >= 0 ? t : window->viewTabs()->Bar()->count() - 1;
            SCOPED_TRACE("tab " + std::to_string(tab));
            ClickTab(*window->viewTabs(), tab);
            const std::vector<std::string> screen = ScreenTexts(State());
            EXPECT_TRUE(Has(screen, c.text)) << ::testing::PrintToString(screen);
            for (const std::string& text : screen)
                EXPECT_EQ(text.find(c.never), std::string::npos) << text;
            const auto [page, file] = PrintAndExport(std::string("alike-") + c.roof + std::to_string(tab));
            if (tab == c.tabs.front()) {
                EXPECT_NE(page.find(c.row), std::string::npos) << page;
            }
            EXPECT_EQ(page.find(c.never), std::string::npos) << page;
            EXPECT_NE(file.find(c.text), std::string::npos);
            EXPECT_EQ(file.find(c.never), std::string::npos);
        }
        EXPECT_EQ(Errors(), std::vector<std::string>{});
        window->close();
    }
}

// A blind valley's addition slope typed as an angle reads alike before and after Save As and
// Open: imperial, Settings > Degrees, 18.43 typed into the addition's degree list. By hand: 12
// tan 18.43 = 3.99884839, held as a Single and written to its seven digits, 3.998848 (as the
// addition's rezude writes its pitch, and as every other roof writes a slope typed as an
// angle), never as its box rounds it, 3.9988; the angle in the "#.0###" form, 18.43. The main
// roof keeps the first start's 1/12, atan(1/12) = 4.763642 degrees. Every tab's DXF file writes
// the table, the Design tab's page prints it.
TEST_F(PathFreeFigures, ABlindValleysAdditionAngleReadsAlikeAfterOpening)
{
    const std::string addition = "Addition Roof Slope = 3.998848/12 (18.43º)";
    const std::string main = "Main Roof Slope = 1/12 (4.7636º)";
    StartIn(false, false);
    ChooseRoof("Blind Valley");
    window->RunCommand(kSettingsDegrees);
    TypeDegrees(0, "18.43");
    ASSERT_EQ(Errors(), std::vector<std::string>{});
    const auto give = [&](const std::string& name) {
        std::vector<std::pair<std::string, std::string>> out;
        for (int tab = 0; tab < window->viewTabs()->Bar()->count(); ++tab) {
            SCOPED_TRACE(name + " tab " + std::to_string(tab));
            ClickTab(*window->viewTabs(), tab);
            auto [page, file] = PrintAndExport(name + std::to_string(tab));
            if (tab == 0) {
                EXPECT_NE(page.find(addition), std::string::npos) << page;
                EXPECT_NE(page.find(main), std::string::npos) << page;
            }
            EXPECT_EQ(page.find("3.9988/12"), std::string::npos) << page;
            EXPECT_NE(file.find(addition), std::string::npos);
            EXPECT_NE(file.find(main), std::string::npos);
            EXPECT_EQ(file.find("3.9988/12"), std::string::npos);
            out.emplace_back(WithoutProjectName(page), file);
        }
        return out;
    };
    const auto before = give("addition-typed");
    const std::string project = Scratch("addition-angle.rft");
    SaveProjectAs(project);
    ASSERT_EQ(Errors(), std::vector<std::string>{});

    Start();
    prompts.Clear();
    OpenProject(project);
    ASSERT_EQ(Errors(), std::vector<std::string>{});
    const auto after = give("addition-opened");
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t tab = 0; tab < before.size(); ++tab) {
        SCOPED_TRACE("tab " + std::to_string(tab));
        EXPECT_TRUE(after[tab].first == before[tab].first) << FirstDifference(before[tab].first, after[tab].first);
        EXPECT_TRUE(after[tab].second == before[tab].second) << FirstDifference(before[tab].second, after[tab].second);
    }
    window->close();
}

// ---- every tab the same whatever tabs were shown before it ----------------------------------------

// What a tab gives: its drawing as File > Export Metafile writes it (the recording of the
// screen and its bounds), its page (the PDF's bytes but their creation date) and its DXF file;
// the PDF file is kept for a failure's account.
struct TabGives {
    std::string where;
    std::string wmf, page, dxf, pdf;
};

std::string WithoutCreationDate(std::string pdf)
{
    const std::string key = "/CreationDate (";
    const std::size_t at = pdf.find(key);
    if (at != std::string::npos)
        pdf.erase(at + key.size(), pdf.find(')', at) - at - key.size());
    return pdf;
}

// A record as a failure tells it: its function and words, a text as its text.
std::string RecordAccount(const testing_wmf::Record& r)
{
    std::ostringstream os;
    os << std::hex << "function 0x" << r.function << std::dec;
    if (r.function == 0x0521 && !r.params.empty()) { // TextOut
        std::string bytes;
        for (std::size_t i = 0; i < r.params.at(0) && 1 + i / 2 < r.params.size(); ++i)
            bytes.push_back(static_cast<char>(i % 2 == 0 ? r.params[1 + i / 2] & 0xFF : r.params[1 + i / 2] >> 8));
        os << " \"" << common::FromCp1252(bytes) << "\" at";
        const std::size_t at = 1 + (r.params.at(0) + 1) / 2;
        if (at + 1 < r.params.size())
            os << ' ' << r.S(at + 1) << ',' << r.S(at);
        return os.str();
    }
    for (const uint16_t w : r.params)
        os << ' ' << static_cast<int16_t>(w);
    return os.str();
}

// The records of a placeable metafile's bytes (after its 22-byte header).
std::vector<testing_wmf::Record> RecordsOf(const std::string& wmf)
{
    constexpr std::size_t kPlaceableHeader = 22;
    if (wmf.size() < kPlaceableHeader + 18)
        return {};
    return testing_wmf::Records(std::vector<uint8_t>(wmf.begin(), wmf.end()), kPlaceableHeader);
}

// A metafile with the width and colour of each pen that is chosen and put away before
// anything is drawn with it blanked: a view sets its pen's width before its colour (or its
// colour before its width), and the first alone makes a pen of the other the view before it
// left; it draws nothing.
std::string WithoutUnusedPens(std::string wmf)
{
    constexpr std::size_t kPlaceableHeader = 22;
    constexpr uint16_t kCreatePen = 0x02FA, kSelectObject = 0x012D;
    const auto word = [&](std::size_t at) {
        return static_cast<uint16_t>(static_cast<uint8_t>(wmf[at]) | static_cast<uint8_t>(wmf[at + 1]) << 8);
    };
    if (wmf.size() < kPlaceableHeader + 18)
        return wmf;
    std::vector<std::size_t> at; // each record's offset
    for (std::size_t pos = kPlaceableHeader + 2 * std::size_t(word(kPlaceableHeader + 2)); pos + 6 <= wmf.size();) {
        const uint32_t size = word(pos) | uint32_t(word(pos + 2)) << 16;
        at.push_back(pos);
        if (word(pos + 4) == 0 || size < 3)
            break;
        pos += 2 * std::size_t(size);
    }
    for (std::size_t i = 0; i + 2 < at.size(); ++i)
        if (word(at[i] + 4) == kCreatePen && word(at[i + 1] + 4) == kSelectObject && word(at[i + 2] + 4) == kCreatePen &&
            at[i] + 16 <= wmf.size())
            std::fill(wmf.begin() + static_cast<std::ptrdiff_t>(at[i] + 8), wmf.begin() + static_cast<std::ptrdiff_t>(at[i] + 16), '\0');
    return wmf;
}

// The first record of two metafiles that differs, with those before and after it in the first.
std::string MetafileDifference(const std::string& was, const std::string& now)
{
    std::ostringstream os;
    if (was.substr(0, 22) != now.substr(0, 22))
        os << "the placeable header (the bounds) differs; ";
    const std::vector<testing_wmf::Record> a = RecordsOf(was), b = RecordsOf(now);
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const bool inA = i < a.size(), inB = i < b.size();
        if (inA && inB && a[i].function == b[i].function && a[i].params == b[i].params)
            continue;
        os << "record " << i << ": was " << (inA ? RecordAccount(a[i]) : "(none)") << ", now "
           << (inB ? RecordAccount(b[i]) : "(none)") << "; the first's records around it:";
        for (std::size_t j = i > 4 ? i - 4 : 0; j < std::min(i + 5, a.size()); ++j)
            os << "\n    " << j << ": " << RecordAccount(a[j]);
        break;
    }
    return os.str();
}

// The first word of two pages that differs, with its box.
std::string PageDifference(const std::string& was, const std::string& now)
{
    if (!sparvik_test::HasPdfToText())
        return "(pdftotext is not installed)";
    const std::vector<sparvik_test::PdfWord> a = sparvik_test::PdfWords(QString::fromStdString(was)),
                                             b = sparvik_test::PdfWords(QString::fromStdString(now));
    const auto show = [](const sparvik_test::PdfWord& w) {
        std::ostringstream os;
        os << '"' << w.text << "\" at " << w.xMin << ',' << w.yMin << " to " << w.xMax << ',' << w.yMax;
        return os.str();
    };
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::string x = i < a.size() ? show(a[i]) : "(none)", y = i < b.size() ? show(b[i]) : "(none)";
        if (x != y)
            return "word " + std::to_string(i) + ": was " + x + ", now " + y;
    }
    return "its words and their boxes are the same, its lines are not";
}

class PathFreeTabs : public PathFreeFigures {
protected:
    std::string ExportMetafile()
    {
        const std::string wmf = UserFolder() + "/export.wmf";
        QFile::remove(QString::fromStdString(wmf));
        window->RunCommand(kFileExportMetafile);
        QApplication::processEvents();
        return sparvik_test::ReadBytes(wmf);
    }

    // What the tab shown gives. (A print discards the screen's recording, so the metafile
    // is exported first.)
    TabGives Gives(const std::string& where, const std::string& file)
    {
        TabGives g;
        g.where = where;
        g.wmf = WithoutUnusedPens(ExportMetafile());
        g.pdf = Scratch(file + ".pdf");
        PrintTo(g.pdf);
        const std::string dxf = Scratch(file + ".dxf");
        ExportTo(dxf);
        g.page = WithoutCreationDate(sparvik_test::ReadBytes(g.pdf));
        g.dxf = sparvik_test::ReadBytes(dxf);
        EXPECT_FALSE(g.wmf.empty()) << where;
        EXPECT_FALSE(g.page.empty()) << where;
        EXPECT_FALSE(g.dxf.empty()) << where;
        return g;
    }

    static void ExpectSame(const TabGives& fresh, const TabGives& now)
    {
        EXPECT_TRUE(fresh.wmf == now.wmf) << now.where << ": the metafile is not the " << fresh.where << "'s, "
                                          << MetafileDifference(fresh.wmf, now.wmf);
        EXPECT_TRUE(fresh.page == now.page) << now.where << ": the page is not the " << fresh.where << "'s, "
                                            << PageDifference(fresh.pdf, now.pdf);
        EXPECT_TRUE(fresh.dxf == now.dxf) << now.where << ": the DXF file is not the " << fresh.where << "'s, "
                                          << FirstDifference(fresh.dxf, now.dxf);
    }
};

// Every roof type in both unit systems, typed into a new window: each tab shows, prints and
// exports the same whether it is the first tab clicked in the window, or clicked after every
// other tab was shown. (The bay's Design tab gave its common slope as "Common Slope =  7.5/12"
// when first drawn and as "Common Slope = 7.5/12" after a member tab, the pitch text of the
// member worked out last; and it lifted its front view by the room its drawing before left,
// none the first time.)
TEST_F(PathFreeTabs, EveryTabGivesTheSameWhateverTabsWereShownBefore)
{
    struct Roof {
        const char* name;
        const char* roof;
        std::function<void(bool metric)> typed;
    };
    const auto slope = [this](int i, bool metric, const char* rise, const char* riseMm) {
        TypeSlope(Panel().LWSlope(i), metric ? riseMm : rise, metric ? "1000" : "12");
    };
    const auto length = [this](controls::MzrText& field, bool metric, const char* in, const char* mm) {
        TypeLength(field, metric ? mm : in);
    };
    const auto runAndOverhang = [this, slope, length](bool metric) {
        slope(0, metric, "7.5", "333");
        length(Panel().FtSpan(0), metric, "12'", "3600");
        length(Panel().FtOverhang(0), metric, "16", "400");
    };
    const std::vector<Roof> roofs{
        {"common gable", "Common Gable", runAndOverhang},
        {"common shed", "Common Shed", runAndOverhang},
        {"valley", "Valley", runAndOverhang},
        {"hip", "Hip", runAndOverhang},
        {"hip with an end slope of its own", "Hip",
         [&](bool metric) {
             runAndOverhang(metric);
             slope(2, metric, "10", "500");
         }},
        {"dual slope", "Dual Slope",
         [&](bool metric) {
             runAndOverhang(metric);
             ClickTab(Panel().InputTabs(), 1);
             slope(1, metric, "10", "500");
             length(Panel().FtSpan(1), metric, "8'", "2400");
             length(Panel().FtOverhang(1), metric, "12", "300");
             ClickTab(Panel().InputTabs(), 0);
         }},
        {"bay", "Bay Roof",
         [&](bool metric) {
             slope(0, metric, "7.5", "333");
             length(Panel().FtFace(), metric, "6'", "1800");
             length(Panel().FtBack(), metric, "12'", "3600");
             TypeLength(Panel().FtBayAngle(), "45");
         }},
        {"dutch hip", "Dutch Hip",
         [&](bool metric) {
             runAndOverhang(metric);
             length(Panel().FtSpan(2), metric, "4'", "1200");
         }},
        {"octagon", "Octagon", runAndOverhang},
        {"unequal span valley", "Unequal Span Valley",
         [&](bool metric) {
             runAndOverhang(metric);
             length(Panel().FtSpan(2), metric, "16'", "4800");
         }},
        {"blind valley", "Blind Valley",
         [&](bool metric) {
             runAndOverhang(metric);
             slope(2, metric, "5", "400");
         }},
        {"gambrel", "Gambrel Roof",
         [&](bool metric) {
             length(Panel().FtSpan(0), metric, "24'", "7200");
             length(Panel().FtOverhang(0), metric, "12", "300");
         }},
    };
    int roofsDone = 0;
    for (const bool metric : {false, true}) {
        for (const Roof& roof : roofs) {
            const std::string name = std::string(roof.name) + (metric ? " (metric)" : " (imperial)");
            SCOPED_TRACE(name);
            const std::string file = "tabs" + std::to_string(roofsDone++) + "-";
            const auto start = [&] {
                StartIn(metric, false);
                ChooseRoof(roof.roof);
                roof.typed(metric);
                ASSERT_EQ(Errors(), std::vector<std::string>{});
                ASSERT_EQ(window->viewTabs()->CurrentTab(), 0);
            };
            const auto caption = [this](int tab) { return window->viewTabs()->TabCaption(tab).toStdString(); };
            const auto click = [this](int tab) { ClickTab(*window->viewTabs(), tab); };

            // Each tab as the first one clicked in a new window (the Design tab as typed).
            start();
            const int count = window->viewTabs()->TabCount();
            ASSERT_GE(count, 2);
            std::vector<TabGives> fresh;
            fresh.push_back(Gives(name + ", " + caption(0) + " in a new window", file + "new0"));
            for (int tab = 1; tab < count; ++tab) {
                if (tab > 1)
                    start();
                click(tab);
                fresh.push_back(Gives(name + ", " + caption(tab) + " in a new window", file + "new" + std::to_string(tab)));
            }

            // Each tab again after every other tab was shown, in the strip's order (the window
            // goes on from the last tab of the first round; the Design tab comes after the
            // last tab). One order keeps the run short under the sanitizers.
            for (int tab = 0; tab < count; ++tab)
                click(tab);
            for (int tab = 0; tab < count; ++tab) {
                click(tab);
                ExpectSame(fresh[static_cast<std::size_t>(tab)],
                           Gives(name + ", " + caption(tab) + " after the others", file + "order" + std::to_string(tab)));
            }
            EXPECT_EQ(Errors(), std::vector<std::string>{});
        }
    }
}

// The bay's and the dutch hip's Design tabs space their figures by the room of the plan's
// dimensions. That room was the one the plan's drawing before left, in whatever scale and
// unit system that was: a metric roof drawn after the same roof in imperial lifted its
// front view by the imperial room. And the bay's plan printed its common slope as the pitch
// text of the member worked out last: after its Center Ledger tab, a slope typed on the
// Design tab left "Common Slope = 7.5/12" on the page and in the file while the roof was
// 8/12. Either way the Design tab shows, prints and exports what a new window typed the same
// shows.
TEST_F(PathFreeTabs, ThePlanOfABayOrDutchHipIsTheSameWhateverCameBefore)
{
    const auto typeBay = [this](bool metric, const char* rise) {
        TypeSlope(Panel().LWSlope(0), rise, metric ? "1000" : "12");
        TypeLength(Panel().FtFace(), metric ? "1800" : "6'");
        TypeLength(Panel().FtBack(), metric ? "3600" : "12'");
        TypeLength(Panel().FtBayAngle(), "45");
    };
    const auto typeDutch = [this](bool metric, const char* rise) {
        TypeSlope(Panel().LWSlope(0), rise, metric ? "1000" : "12");
        TypeLength(Panel().FtSpan(0), metric ? "3600" : "12'");
        TypeLength(Panel().FtOverhang(0), metric ? "400" : "16");
        TypeLength(Panel().FtSpan(2), metric ? "1200" : "4'");
    };
    const auto afterImperial = [this](const char* roof, const std::function<void(bool, const char*)>& typed) {
        typed(false, "7.5");
        if (window->ProjectModified())
            prompts.QueueMessage(platform::MsgResult::No);
        window->RunCommand(kSettingsMetric);
        ChooseRoof(roof);
    };
    struct Path {
        const char* name;
        const char* roof;
        bool metric;
        const char* rise; // typed last, on the Design tab
        std::function<void(bool, const char*)> typed;
        std::function<void()> before; // in the window, before the roof is typed
    };
    const std::vector<Path> paths{
        {"a bay after an imperial bay", "Bay Roof", true, "333", typeBay, [&] { afterImperial("Bay Roof", typeBay); }},
        {"a dutch hip after an imperial dutch hip", "Dutch Hip", true, "333", typeDutch,
         [&] { afterImperial("Dutch Hip", typeDutch); }},
        {"a bay typed after its member tabs", "Bay Roof", false, "8", typeBay,
         [&] {
             typeBay(false, "7.5");
             for (int tab = 1; tab < window->viewTabs()->TabCount(); ++tab)
                 ClickTab(*window->viewTabs(), tab);
             ClickTab(*window->viewTabs(), 0);
         }},
    };
    for (const Path& path : paths) {
        SCOPED_TRACE(path.name);
        StartIn(path.metric, false);
        ChooseRoof(path.roof);
        path.typed(path.metric, path.rise);
        ASSERT_EQ(Errors(), std::vector<std::string>{});
        const TabGives fresh = Gives(std::string(path.roof) + " in a new window", "fresh");

        // Each path starts in imperial.
        StartIn(false, false);
        ChooseRoof(path.roof);
        path.before();
        path.typed(path.metric, path.rise);
        ASSERT_EQ(Errors(), std::vector<std::string>{});
        ASSERT_EQ(window->viewTabs()->CurrentTab(), 0);
        ExpectSame(fresh, Gives(std::string(path.roof) + " as " + path.name, "after"));
        window->close();
    }
}

// ---- whatever tab is shown as a field is typed or a roof type chosen ------------------------------

// What the tab shown puts on the screen: whether its box holds a picture and, where it does,
// the drawing's recording (with each pen chosen and put away unused blanked, as in the
// metafile) and its bounds. An empty box shows the same whatever recording is left behind.
struct TabShows {
    bool picture = false;
    std::string wmf; // the recording behind the room of a placeable header, which it lacks
    std::vector<float> bounds;
    bool operator==(const TabShows& o) const
    {
        return picture == o.picture && (!picture || (wmf == o.wmf && bounds == o.bounds));
    }
};

class AnyTabShown : public PathFreeTabs {
protected:
    // A bay of face 6', back 12' and 45 degrees.
    void BuildBay()
    {
        TypeLength(Panel().FtFace(), "6'");
        TypeLength(Panel().FtBack(), "12'");
        TypeLength(Panel().FtBayAngle(), "45");
    }
    TabShows Shows()
    {
        TabShows s;
        const document::DocumentState& state = State();
        const platform::PictureBox* box = window->viewTabs()->CurrentTab() == 0 ? state.Picture1 : state.Picture3;
        s.picture = box && box->HasPicture();
        if (s.picture && state.m_MetaFile) {
            const drawing::CMetaFile& meta = *state.m_MetaFile;
            std::string wmf(22, '\0');
            if (const std::vector<uint8_t>* bits = drawing::GetMetaFileBits(meta.hmf()))
                wmf.append(bits->begin(), bits->end());
            s.wmf = WithoutUnusedPens(wmf);
            s.bounds = {meta.MinX(), meta.MinY(), meta.MaxX(), meta.MaxY()};
        }
        return s;
    }
    // The tab shown shows what `want` shows; says where not.
    void ExpectShows(const TabShows& want, const std::string& where)
    {
        const TabShows now = Shows();
        if (now == want)
            return;
        ADD_FAILURE() << where << ": the screen is not the one of the roof given afresh; "
                      << (now.picture != want.picture ? std::string(now.picture ? "a picture where it shows none"
                                                                                : "no picture where it shows one")
                                                      : MetafileDifference(want.wmf, now.wmf));
    }
    void Click(int tab) { ClickTab(*window->viewTabs(), tab); }
    int Tabs() const { return window->viewTabs()->TabCount(); }
    std::string Caption(int tab) const { return window->viewTabs()->TabCaption(tab).toStdString(); }

    // The roof of the window saved, then opened in a new window: what each of `tabs` gives
    // there, by tab.
    std::map<int, TabGives> GivesOpened(const std::string& file, const std::vector<int>& tabs)
    {
        const std::string project = Scratch(file + ".rft");
        SaveProjectAs(project);
        EXPECT_EQ(Errors(), std::vector<std::string>{}) << file;
        Start();
        prompts.Clear();
        OpenProject(project);
        std::map<int, TabGives> opened;
        for (const int tab : tabs) {
            Click(tab);
            opened[tab] = Gives(Caption(tab) + " of the roof saved and opened again", file + "opened" + std::to_string(tab));
        }
        EXPECT_EQ(Errors(), std::vector<std::string>{}) << file;
        return opened;
    }
    // The same drawing, page (but the project's name in its header) and DXF file.
    static void ExpectSameOpened(const TabGives& shown, const TabGives& opened)
    {
        EXPECT_TRUE(shown.wmf == opened.wmf) << opened.where << ": the metafile is not the " << shown.where << "'s, "
                                             << MetafileDifference(shown.wmf, opened.wmf);
        EXPECT_EQ(WithoutProjectName(PageWords(opened.pdf)), WithoutProjectName(PageWords(shown.pdf)))
            << opened.where << ", against " << shown.where;
        EXPECT_TRUE(shown.dxf == opened.dxf) << opened.where << ": the DXF file is not the " << shown.where << "'s, "
                                             << FirstDifference(shown.dxf, opened.dxf);
    }
};

bool HasTrimmed(const std::vector<std::string>& texts, const std::string& text)
{
    return std::any_of(texts.begin(), texts.end(), [&text](const std::string& t) {
        const std::size_t from = t.find_first_not_of(' ');
        return from != std::string::npos && t.substr(from) == text;
    });
}

// A dutch hip of slope 10/12, main run 11'-2 3/4", dutch run 3'-6" and overhang 7 3/8", its
// slope typed as 8/12 while its Center Ledger tab is shown. Its Dutch Common and Dutch Hip
// tabs showed, printed and exported (in the DXF legend, beside a drawing of 8/12) the slopes
// of before, "Common Slope = 10/12 (33.6901º)" and "7.07/12 (25.24º)": the centre ledger's
// calculation builds no slope texts, and those tabs drew the texts left over. So after the
// dutch hip is chosen while a hip of five tabs shows its fourth, and typed there. By hand:
// the dutch common has the main slope, 8/12, atan(8/12) = 33.6901º; the dutch end is a bay
// of 90 degrees, whose hip runs 1 / cos 45 = sqrt 2 times as far as a common for the same
// rise: 8 / sqrt 2 = 5.656854/12, shown to four characters, 5.65/12, atan(5.656854/12) =
// 25.2394, 25.24º. Each tab shows, prints and exports what the dutch hip typed at 8/12 on its
// Design tab in a new window does.
TEST_F(AnyTabShown, ADutchHipShowsTheSlopeTypedOnItsCenterLedgerTab)
{
    const auto typeDutch = [this](const char* rise) {
        TypeSlope(Panel().LWSlope(0), rise, "12");
        TypeLength(Panel().FtSpan(0), "11'-2 3/4\"");
        TypeLength(Panel().FtSpan(2), "3'-6\"");
        TypeLength(Panel().FtOverhang(0), "7 3/8\"");
    };
    struct Want {
        int tab;
        const char* screen;  // the slope's text on the drawing
        const char* printed; // on the page
        const char* legend;  // in the DXF file
    };
    const Want wants[] = {
        {2, "8/12", "Common Slope = 8/12 (33.6901º)", "Slope = 8/12 (33.6901º)"},
        {3, "5.65/12", "Hip Slope = 5.65/12 (25.24º)", "Hip Slope = 5.65/12 (25.24º)"},
    };

    StartIn(false, false);
    ChooseRoof("Dutch Hip");
    typeDutch("8");
    std::map<int, TabGives> fresh;
    for (const Want& w : wants) {
        Click(w.tab);
        fresh[w.tab] = Gives("the dutch hip typed on its Design tab, " + Caption(w.tab), "fresh" + std::to_string(w.tab));
    }

    struct Path {
        const char* name;
        std::function<void()> steps;
    };
    const std::vector<Path> paths{
        {"typed at 10/12, then at 8/12 on its Center Ledger tab",
         [&] {
             ChooseRoof("Dutch Hip");
             typeDutch("10");
             Click(4);
             TypeSlope(Panel().LWSlope(0), "8", "12");
         }},
        {"chosen while a hip of five tabs shows its fourth, and typed there",
         [&] {
             ChooseRoof("Hip");
             TypeSlope(Panel().LWSlope(0), "10", "12");
             TypeSlope(Panel().LWSlope(2), "6", "12");
             ASSERT_EQ(Tabs(), 5);
             Click(4);
             ChooseRoof("Dutch Hip");
             ASSERT_EQ(window->viewTabs()->CurrentTab(), 4);
             TypeSlope(Panel().LWSlope(0), "10", "12");
             typeDutch("8");
         }},
    };
    for (const Path& path : paths) {
        SCOPED_TRACE(path.name);
        StartIn(false, false);
        path.steps();
        ASSERT_EQ(Errors(), std::vector<std::string>{});
        ASSERT_EQ(window->viewTabs()->CurrentTab(), 4);
        std::map<int, TabGives> shown;
        for (const Want& w : wants) {
            Click(w.tab);
            const TabGives now = Gives(std::string(path.name) + ", " + Caption(w.tab), "path" + std::to_string(w.tab));
            const std::vector<std::string> screen = ScreenTexts(State());
            const std::string page = PageWords(now.pdf), legend = OneBlank(common::FromCp1252(now.dxf));
            EXPECT_TRUE(HasTrimmed(screen, w.screen)) << Caption(w.tab) << ": " << ::testing::PrintToString(screen);
            EXPECT_NE(page.find(w.printed), std::string::npos) << Caption(w.tab) << ": " << page;
            EXPECT_NE(legend.find(w.legend), std::string::npos) << Caption(w.tab);
            for (const char* before : {"10/12", "7.07/12"}) {
                EXPECT_FALSE(HasTrimmed(screen, before)) << Caption(w.tab);
                EXPECT_EQ(page.find(before), std::string::npos) << Caption(w.tab) << ": " << page;
                EXPECT_EQ(legend.find(before), std::string::npos) << Caption(w.tab);
            }
            ExpectSame(fresh[w.tab], now);
            shown[w.tab] = now;
        }
        EXPECT_EQ(Errors(), std::vector<std::string>{});
        // Saved and opened again: the same figures.
        std::map<int, TabGives> opened = GivesOpened("path", {2, 3});
        for (const Want& w : wants)
            ExpectSameOpened(shown[w.tab], opened[w.tab]);
    }
}

// Dutch Hip chosen with the square fascia cut while a hip, an octagon or a blind valley shows
// its third tab. The window's layout redrew that tab from a dutch rezude not yet worked out,
// whose square tail is infinitely long: "DrawBayRezude: 6 - Overflow". No message; the Dutch
// Hip tab shows, prints and exports what the dutch hip chosen on its Design tab of a new
// window does, and what the same roof saved and opened again does.
TEST_F(AnyTabShown, DutchHipChosenFromATabOfAnotherRoofWithASquareCutShowsNoError)
{
    const auto start = [this] {
        StartIn(false, false);
        window->RunCommand(kSettingsSquareCut);
        ASSERT_TRUE(State().Checked(document::Mark::mnuSettingsSquareCut));
        prompts.Clear();
    };
    start();
    ChooseRoof("Dutch Hip");
    Click(3);
    ASSERT_EQ(Errors(), std::vector<std::string>{});
    const TabGives fresh = Gives("the dutch hip chosen on its Design tab, then Dutch Hip", "fresh");

    for (const char* roof : {"Hip", "Octagon", "Blind Valley"}) {
        SCOPED_TRACE(roof);
        start();
        ChooseRoof(roof);
        Click(3);
        ASSERT_EQ(Errors(), std::vector<std::string>{});
        ChooseRoof("Dutch Hip");
        ASSERT_EQ(Errors(), std::vector<std::string>{});
        ASSERT_EQ(window->viewTabs()->CurrentTab(), 3);
        ASSERT_EQ(Caption(3), "Dutch Hip");
        const TabGives now = Gives(std::string("Dutch Hip chosen on tab 3 of a ") + roof, "chosen");
        ExpectSame(fresh, now);
        ExpectSameOpened(now, GivesOpened("chosen", {3})[3]);
    }
}

// Every roof of more than two tabs, typed on its Design tab, then on each of its other tabs
// one field typed again (the slope; a bastard hip's end slope, a main slope typed making the
// end the main slope's; the regular gambrel's lower span, its slopes being its own), and
// every tab shown after each change: each shows what the roof typed with that value on its
// Design tab in a new window shows. (The dutch hip drew its Dutch Common and Dutch Hip tabs
// with the slope texts of before after a change on its Center Ledger tab.)
TEST_F(AnyTabShown, AFieldTypedOnAnyTabGivesEveryTabWhatTypingOnTheDesignTabGives)
{
    struct Roof {
        const char* roof;
        int tabs;
        std::function<void()> typed; // on the Design tab, but the field
        std::function<void(int variant)> field;
    };
    const auto slope = [this](int variant) { TypeSlope(Panel().LWSlope(0), variant == 0 ? "8" : "10", "12"); };
    const auto runAndOverhang = [this] {
        TypeLength(Panel().FtSpan(0), "12'");
        TypeLength(Panel().FtOverhang(0), "16");
    };
    const std::vector<Roof> roofs{
        {"Hip", 4, runAndOverhang, slope},
        // Its end's slope typed, 6/12 or 4/12 beside a main slope of 8/12: five tabs. (A main
        // slope typed makes the end the main slope's again.)
        {"Hip", 5,
         [&] {
             runAndOverhang();
             slope(0);
         },
         [this](int variant) { TypeSlope(Panel().LWSlope(2), variant == 0 ? "6" : "4", "12"); }},
        {"Dual Slope", 3,
         [&] {
             runAndOverhang();
             ClickTab(Panel().InputTabs(), 1);
             TypeSlope(Panel().LWSlope(1), "10", "12");
             TypeLength(Panel().FtSpan(1), "8'");
             ClickTab(Panel().InputTabs(), 0);
         },
         slope},
        {"Unequal Span Valley", 3,
         [&] {
             runAndOverhang();
             TypeLength(Panel().FtSpan(2), "16'");
         },
         slope},
        // Its slope chosen from the list: the slope typed and left with Enter gives the focus
        // to the projection, which shows the Design tab.
        {"Bay Roof", 5,
         [this] {
             TypeLength(Panel().FtFace(), "6'");
             TypeLength(Panel().FtBack(), "12'");
             TypeLength(Panel().FtBayAngle(), "45");
         },
         [this](int variant) {
             Panel().LWSlope(0).SetListIndex(variant == 0 ? 7 : 9);
             QApplication::processEvents();
             ASSERT_EQ(Panel().LWSlope(0).LeftText().toStdString(), variant == 0 ? "8" : "10");
         }},
        {"Dutch Hip", 5,
         [&] {
             runAndOverhang();
             TypeLength(Panel().FtSpan(2), "4'");
         },
         slope},
        {"Octagon", 4, runAndOverhang, slope},
        {"Blind Valley", 4,
         [&] {
             runAndOverhang();
             TypeSlope(Panel().LWSlope(2), "5", "12");
         },
         slope},
        {"Gambrel Roof", 3, [this] { TypeLength(Panel().FtOverhang(0), "12"); },
         [this](int variant) { TypeLength(Panel().FtSpan(0), variant == 0 ? "24'" : "26'"); }},
    };
    for (const Roof& roof : roofs) {
        const std::string name = std::string(roof.roof) + " of " + std::to_string(roof.tabs) + " tabs";
        SCOPED_TRACE(name);
        const auto give = [&](int variant) {
            StartIn(false, false);
            ChooseRoof(roof.roof);
            roof.typed();
            roof.field(variant);
            ASSERT_EQ(Tabs(), roof.tabs);
        };
        // Each value typed on the Design tab of a new window, then each tab clicked.
        std::vector<TabShows> fresh[2];
        for (const int variant : {0, 1}) {
            give(variant);
            for (int tab = 0; tab < roof.tabs; ++tab) {
                Click(tab);
                fresh[variant].push_back(Shows());
            }
            ASSERT_EQ(Errors(), std::vector<std::string>{});
        }

        // One window: the field typed on each tab in turn, the values alternating, then
        // every tab shown.
        give(0);
        for (int typedOn = 1; typedOn < roof.tabs; ++typedOn) {
            const int variant = typedOn % 2;
            Click(typedOn);
            roof.field(variant);
            const std::string where = "typed on " + Caption(typedOn);
            ASSERT_EQ(window->viewTabs()->CurrentTab(), typedOn);
            ExpectShows(fresh[variant][static_cast<std::size_t>(typedOn)], where);
            for (int shown = 1; shown <= roof.tabs; ++shown) {
                const int tab = shown % roof.tabs; // the Design tab last
                Click(tab);
                ExpectShows(fresh[variant][static_cast<std::size_t>(tab)], where + ", then " + Caption(tab));
            }
        }
        EXPECT_EQ(Errors(), std::vector<std::string>{});
    }
}

// Roof types chosen while a tab other than Design of another roof is shown (a hip both ways,
// a bay with its dimensions), with the square fascia cut, whose tails a rezude not worked out
// for its member draws from infinite lengths: no error, and the tab shown (the same, or the
// roof's last) shows what the roof chosen on the Design tab of a new window shows there.
// Choosing Dutch Hip while a hip's third tab was shown drew that tab from a dutch rezude not
// yet worked out, and so did the dutch hip's calculation before it had worked it out:
// "DrawBayRezude: 6 - Overflow". First in four new windows, one for each of the tabs 1 to 4:
// a hip of five tabs, then every roof type in turn, each left built on that tab (or its last)
// for the next, so each is chosen where no rezude was worked out for it before; then in one
// window each roof left on each of its tabs and every third roof type chosen (every roof
// type, for a roof of four tabs or more), one after another. The main slope is a row of the
// list (5/12), which a gambrel gives back as it is left. Where the panel shows other values
// than the new window's (a blind valley chosen after a gambrel keeps as its main slope the
// lower slope the gambrel left in that box), the roof chosen again on its own Design tab is
// the one to show.
// A bay chosen from a tab other than Design gives the focus to its projection, which shows
// the Design tab: that tab shows the key diagram a bay chosen on the Design tab of a new
// window shows, sized for the Design box, not for the layout box of the tab left (whose
// other proportions give other text heights, arrows and offsets), and not an empty box.
// From each member tab of a bay empty or built (face 6', back 12', 45 degrees), and from
// a hip's third tab.
TEST_F(AnyTabShown, ABayChosenFromAnotherTabShowsItsKeyDiagramAsChosenAfresh)
{
    StartIn(false, false);
    ChooseRoof("Bay Roof");
    ASSERT_EQ(window->viewTabs()->CurrentTab(), 0);
    const TabShows fresh = Shows();
    ASSERT_TRUE(fresh.picture);
    ASSERT_EQ(Errors(), std::vector<std::string>{});

    struct Way {
        const char* roof;
        bool built;
        int tab;
    };
    std::vector<Way> ways{{"Hip", false, 3}};
    for (const bool built : {false, true})
        for (int tab = 1; tab <= 4; ++tab)
            ways.push_back({"Bay Roof", built, tab});
    for (const Way& w : ways) {
        const std::string where = std::string(w.roof) + (w.built ? " built" : "") + " on tab " +
                                  std::to_string(w.tab) + ", then Bay Roof";
        StartIn(false, false);
        ChooseRoof(w.roof);
        if (w.built)
            BuildBay();
        Click(w.tab);
        ASSERT_EQ(window->viewTabs()->CurrentTab(), w.tab) << where;
        ChooseRoof("Bay Roof");
        EXPECT_EQ(window->viewTabs()->CurrentTab(), 0) << where;
        EXPECT_EQ(State().m_CurrentTab, 0) << where;
        ExpectShows(fresh, where);
        EXPECT_EQ(Errors(), std::vector<std::string>{}) << where;
        window->close();
    }
}

// A bay of face 6', back 12' and 45 degrees whose member tab was shown, then its slope typed
// as 6/12 on the Design tab: the front view above the plan rises with the slope, as on a new
// window's Design tab given the same bay and slope, not at the slope of before (the member
// tab left its own member in the first rezude, whose calculation redrew nothing).
TEST_F(AnyTabShown, ABaySlopeTypedOnTheDesignTabAfterAMemberTabRedrawsItsFrontView)
{
    StartIn(false, false);
    ChooseRoof("Bay Roof");
    BuildBay();
    TypeSlope(Panel().LWSlope(0), "6", "12");
    ASSERT_EQ(window->viewTabs()->CurrentTab(), 0);
    const TabShows fresh = Shows();
    ASSERT_TRUE(fresh.picture);
    ASSERT_EQ(Errors(), std::vector<std::string>{});
    window->close();

    for (int tab = 1; tab <= 4; ++tab) {
        const std::string where = "the slope typed on the Design tab after tab " + std::to_string(tab);
        StartIn(false, false);
        ChooseRoof("Bay Roof");
        BuildBay();
        Click(tab);
        Click(0);
        TypeSlope(Panel().LWSlope(0), "6", "12");
        ASSERT_EQ(window->viewTabs()->CurrentTab(), 0) << where;
        ExpectShows(fresh, where);
        EXPECT_EQ(Errors(), std::vector<std::string>{}) << where;
        window->close();
    }
}

TEST_F(AnyTabShown, ARoofTypeChosenFromAnyTabShowsWhatItShowsChosenAfresh)
{
    struct LeftRoof {
        const char* roof;
        int tabs;
        std::function<void()> built; // once chosen
    };
    const auto none = [] {};
    const std::vector<LeftRoof> roofs{
        // A hip end of 6/12 chosen from the list, and taken as its box is left: its own slope,
        // five tabs. (The main slope's box, left with the focus, makes the end its own again.)
        {"Hip", 5,
         [this] {
             Panel().LWSlope(2).SetListIndex(5);
             QApplication::processEvents();
             TypeSlope(Panel().LWSlope(2), "6", "12");
             ASSERT_EQ(Panel().LWSlope(2).ListIndex(), 5);
         }},
        {"Bay Roof", 5,
         [this] {
             TypeLength(Panel().FtFace(), "6'");
             TypeLength(Panel().FtBack(), "12'");
             TypeLength(Panel().FtBayAngle(), "45");
         }},
        {"Dutch Hip", 5, none},
        {"Hip", 4, none},
        {"Octagon", 4, none},
        {"Blind Valley", 4, none},
        {"Dual Slope", 3, none},
        {"Unequal Span Valley", 3, none},
        {"Gambrel Roof", 3, none},
        {"Common Gable", 2, none},
        {"Valley", 2, none},
        {"Common Shed", 2, none},
    };
    std::vector<std::string> types; // as the list names them, the roofs of most tabs first
    for (const LeftRoof& r : roofs)
        if (std::find(types.begin(), types.end(), r.roof) == types.end())
            types.push_back(r.roof);
    const auto start = [this] {
        StartIn(false, false);
        window->RunCommand(kSettingsSquareCut);
        Panel().LWSlope(0).SetListIndex(4);
        QApplication::processEvents();
        ASSERT_EQ(Panel().LWSlope(0).LeftText().toStdString(), "5");
        prompts.Clear();
    };
    // The slopes, runs and overhang the panel shows.
    const auto panelValues = [this] {
        std::vector<std::string> values;
        const auto add = [&values](const QWidget& box, const QString& text) {
            values.push_back(box.isHidden() ? std::string() : text.toStdString());
        };
        for (const int i : {0, 2}) { // the rear roof's set is the front's as a dual slope is chosen
            add(Panel().LWSlope(i), Panel().LWSlope(i).LeftText());
            add(Panel().FtSpan(i), Panel().FtSpan(i).Text());
        }
        add(Panel().FtOverhang(0), Panel().FtOverhang(0).Text());
        return values;
    };

    // Each roof type chosen on the Design tab of a new window, then each tab clicked.
    struct Fresh {
        std::vector<TabShows> tabs;
        std::vector<std::string> panel;
    };
    std::map<std::string, Fresh> fresh;
    for (const std::string& type : types) {
        start();
        ChooseRoof(type);
        Fresh& f = fresh[type];
        f.panel = panelValues();
        f.tabs.resize(static_cast<std::size_t>(Tabs()));
        for (int tab = 1; tab < Tabs(); ++tab) {
            Click(tab);
            f.tabs[static_cast<std::size_t>(tab)] = Shows();
        }
        ASSERT_EQ(Errors(), std::vector<std::string>{}) << type;
    }

    // The roof type chosen now: no error, and the tab as on the roof chosen afresh.
    std::string shownRoof = "Common Gable";
    const auto choose = [&](const std::string& type, const std::string& before) {
        ChooseRoof(type);
        shownRoof = type;
        const int tab = window->viewTabs()->CurrentTab();
        const std::string where = before + ", then " + type + " (tab " + std::to_string(tab) + ")";
        EXPECT_EQ(State().m_CurrentTab, tab) << where;
        EXPECT_EQ(Errors(), std::vector<std::string>{}) << where;
        prompts.Clear();
        const Fresh& f = fresh[type];
        if (tab == 0 || tab >= static_cast<int>(f.tabs.size()))
            return;
        if (panelValues() == f.panel) {
            ExpectShows(f.tabs[static_cast<std::size_t>(tab)], where);
            return;
        }
        const TabShows shown = Shows();
        Click(0);
        ChooseRoof(type);
        Click(tab);
        const TabShows again = Shows();
        if (!(again == shown))
            ADD_FAILURE() << where << ": not what the roof chosen again on its Design tab shows; "
                          << MetafileDifference(again.wmf, shown.wmf);
    };

    // Each roof type chosen where no rezude was worked out for it before: after a hip of five
    // tabs, each in turn, the roofs of most tabs first, each built as below and left on the
    // window's tab or its last. (A bay chosen gives the focus to its projection, which shows
    // the Design tab.)
    const auto built = [&roofs](const std::string& type) {
        std::find_if(roofs.begin(), roofs.end(), [&type](const LeftRoof& r) { return r.roof == type; })->built();
    };
    for (int tab = 1; tab <= 4; ++tab) {
        start();
        ChooseRoof(roofs[0].roof);
        std::string before = roofs[0].roof;
        for (const std::string& type : types) {
            built(before);
            const int leftOn = std::min(tab, Tabs() - 1);
            Click(leftOn);
            ASSERT_EQ(window->viewTabs()->CurrentTab(), leftOn) << before;
            choose(type, before + " of " + std::to_string(Tabs()) + " tabs on tab " + std::to_string(leftOn));
            before = type;
        }
        window->close();
    }

    // Each roof left on each of its tabs but Design, then a third of the roof types chosen;
    // one roof after another, each roof chosen the start of the next where it can be.
    std::set<std::tuple<std::size_t, int, std::string>> ways;
    for (std::size_t from = 0; from < roofs.size(); ++from)
        for (int tab = 1; tab < roofs[from].tabs; ++tab)
            for (std::size_t to = 0; to < types.size(); ++to)
                if ((from + static_cast<std::size_t>(tab) + to) % 3 == 0)
                    ways.insert({from, tab, types[to]});
    start();
    while (!ways.empty()) {
        auto way = std::find_if(ways.begin(), ways.end(),
                                [&](const auto& w) { return roofs[std::get<0>(w)].roof == shownRoof; });
        if (way == ways.end()) {
            way = ways.begin();
            choose(roofs[std::get<0>(*way)].roof, shownRoof);
        }
        const auto [from, tab, to] = *way;
        ways.erase(way);
        roofs[from].built();
        Click(tab);
        ASSERT_EQ(Tabs(), roofs[from].tabs) << roofs[from].roof;
        ASSERT_EQ(window->viewTabs()->CurrentTab(), tab) << roofs[from].roof;
        choose(to, std::string(roofs[from].roof) + " of " + std::to_string(roofs[from].tabs) + " tabs on tab " +
                       std::to_string(tab));
    }
}

} // namespace
} // namespace e2e_test::path_free
