// What the screen shows is what the paper, the file and the project say, through the real
// main window: the angle printed beside a slope is that slope's own, whatever roof type came
// before it and whichever way the slope came; a text typed and not yet committed is committed
// by every command that reads the roof; an angle typed in metric degrees is kept in full; an
// angle of 0 or a text that is no number is refused in the field; the metric spin buttons
// step by a step the fields show; a dutch hip too short for its seat cut shows, prints and
// exports the seat a carpenter marks.
#include <QFile>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <functional>
#include <regex>
#include <sstream>

#include "common/cp1252.h"
#include "input/commit_steps.h"
#include "input/spin_button.h"
#include "tests/support/file_bytes.h"
#include "tests/support/pdf_words.h"
#include "window_driver.h"

namespace e2e_test {
namespace {

using sparvik_test::ReadBytes;
using sparvik_test::WriteBytes;

double AngleOf(double rise, double run)
{
    return std::atan(rise / run) * 180 / M_PI;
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

using sparvik_test::PageText;

// A DXF file's text as UTF-8, with one blank between words.
std::string DxfText(const std::string& dxf)
{
    return OneBlank(common::FromCp1252(ReadBytes(dxf)));
}

// Every slope given with its angle, "8/12 (33.6901º)", says one slope twice: the angle is
// atan(rise / run), within what the texts' rounding allows (a hip's or valley's rise is cut
// to four or five characters, 3.53 for 3.5355, and its angle rounded to two places, so
// 0.05 degree). Returns how many there were.
int ExpectAnglesAgree(const std::string& text, const std::string& where)
{
    static const std::regex slope(R"((-?\d+(?:\.\d+)?)/(\d+) \((-?\d+(?:\.\d+)?)º\))");
    int count = 0;
    for (auto m = std::sregex_iterator(text.begin(), text.end(), slope); m != std::sregex_iterator(); ++m) {
        ++count;
        const double rise = std::stod((*m)[1]), run = std::stod((*m)[2]), angle = std::stod((*m)[3]);
        EXPECT_NEAR(AngleOf(rise, run), angle, 0.05) << where << ": " << m->str();
    }
    return count;
}

// A project's keys, "Key=value" lines of its one section.
std::map<std::string, std::string> ProjectKeys(const std::string& path)
{
    std::map<std::string, std::string> keys;
    std::istringstream in(ReadBytes(path));
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::size_t eq = line.find('=');
        if (eq != std::string::npos)
            keys[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return keys;
}

class FiguresAgree : public WindowDriver {
protected:
    // Every view tab clicked, printed and exported; every slope on the pages and in the files
    // agrees with its angle.
    void ExpectEveryTabAgrees(const std::string& pass)
    {
        input::TabStrip& tabs = *window->viewTabs();
        int slopes = 0;
        for (int tab = 0; tab < tabs.TabCount(); ++tab) {
            const std::string where = pass + ", tab " + tabs.TabCaption(tab).toStdString();
            ClickTab(tabs, tab);
            const std::string pdf = Scratch(pass + std::to_string(tab) + ".pdf");
            PrintTo(pdf);
            if (QFile::exists(QString::fromStdString(pdf)) && sparvik_test::HasPdfToText())
                slopes += ExpectAnglesAgree(PageText(pdf), where + " (page)");
            const std::string dxf = Scratch(pass + std::to_string(tab) + ".dxf");
            ExportTo(dxf);
            if (QFile::exists(QString::fromStdString(dxf)))
                slopes += ExpectAnglesAgree(DxfText(dxf), where + " (DXF)");
        }
        ClickTab(tabs, 0);
        EXPECT_GT(slopes, 0) << pass << ": no slope with its angle was printed or exported";
        EXPECT_EQ(Errors(), std::vector<std::string>{}) << pass;
    }

    // The angles a saved project gives beside its slopes are those slopes' own: Degrees0 with
    // Slope, Degrees2 with the hip end's slope, Degrees1 with the rear slope of a dual slope.
    void ExpectProjectAnglesAgree(const std::string& path, const std::string& where)
    {
        std::map<std::string, std::string> k = ProjectKeys(path);
        const double run = k["Units"] == "0" ? 12 : 1000;
        const auto agree = [&](const char* slopeKey, const char* angleKey) {
            ASSERT_TRUE(k.count(slopeKey) && k.count(angleKey)) << where << ": " << slopeKey << ", " << angleKey;
            EXPECT_NEAR(AngleOf(std::stod(k[slopeKey]), run), std::stod(k[angleKey]), 0.0051)
                << where << ": " << slopeKey << "=" << k[slopeKey] << ", " << angleKey << "=" << k[angleKey];
        };
        agree("Slope", "Degrees0");
        if (k["RezudeType"] == "1" || k["RezudeType"] == "12")
            agree("HipEndSlope", "Degrees2");
        if (k["RezudeType"] == "4")
            agree("Slope2", "Degrees1");
    }
};

// Start, Gambrel Roof, Hip, File > Print: the gambrel's lower slope, 67.5 degrees, stayed in
// the rezude beside the hip's 5/12, on the page, in the DXF and in the saved project. The
// regular gambrel leaves its upper slope as the box shows it, 5/12, to the next roof;
// atan(5/12) = 22.619864948 degrees, printed as 22.6199.
TEST_F(FiguresAgree, TheAngleAfterTheGambrelIsTheSlopesOwn)
{
    Start();
    ChooseRoof("Gambrel Roof");
    ChooseRoof("Hip");
    ASSERT_EQ(State().RoofType, 1);
    ASSERT_EQ(R1().Slope(), 5.0f);
    EXPECT_NEAR(R1().degrees(), 22.619865, 1e-4);
    EXPECT_NEAR(R1().HipEndDegrees(), 22.619865, 1e-4);

    const std::string pdf = Scratch("hip.pdf");
    PrintTo(pdf);
    ASSERT_TRUE(QFile::exists(QString::fromStdString(pdf)));
    if (sparvik_test::HasPdfToText()) {
        const std::string page = PageText(pdf);
        EXPECT_NE(page.find("Main Slope = 5/12 (22.6199º)"), std::string::npos) << page;
        EXPECT_NE(page.find("Hip End Slope = 5/12 (22.6199º)"), std::string::npos) << page;
        EXPECT_EQ(page.find("67.5"), std::string::npos) << page;
    }

    const std::string dxf = Scratch("hip.dxf");
    ExportTo(dxf);
    const std::string file = DxfText(dxf);
    EXPECT_NE(file.find("Main Slope = 5/12 (22.6199º)"), std::string::npos);
    EXPECT_NE(file.find("Hip End Slope = 5/12 (22.6199º)"), std::string::npos);
    EXPECT_EQ(file.find("67.5"), std::string::npos);

    const std::string project = Scratch("hip.rft");
    SaveProjectAs(project);
    std::map<std::string, std::string> keys = ProjectKeys(project);
    EXPECT_EQ(keys["Slope"], "5");
    EXPECT_EQ(keys["HipEndSlope"], "5");
    EXPECT_NEAR(std::stod(keys["Degrees0"]), 22.619865, 1e-4) << keys["Degrees0"];
    EXPECT_NEAR(std::stod(keys["Degrees2"]), 22.619865, 1e-4) << keys["Degrees2"];
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// Every other way a slope reaches a rezude after the gambrel: another roof type chosen, the
// slope entry in degrees, the unit switch, a list row, a slope typed, a project saved and
// opened again; each leaves slopes and angles that agree on every tab, printed and exported,
// and in the project saved.
TEST_F(FiguresAgree, EveryPathLeavesTheSlopesAngle)
{
    struct Path {
        const char* name;
        std::function<void()> steps;
    };
    const auto after = [this](const char* roof) {
        return [this, roof] {
            ChooseRoof("Gambrel Roof");
            ChooseRoof(roof);
        };
    };
    const std::vector<Path> paths{
        {"common gable", after("Common Gable")},
        {"common shed", after("Common Shed")},
        {"valley", after("Valley")},
        {"unequal span valley", after("Unequal Span Valley")},
        {"octagon", after("Octagon")},
        {"dual slope", after("Dual Slope")},
        {"dutch hip", after("Dutch Hip")},
        {"hip in degrees",
         [this] {
             window->RunCommand(kSettingsDegrees);
             ChooseRoof("Gambrel Roof");
             ChooseRoof("Hip");
             window->RunCommand(kSettingsRiseOverRun);
         }},
        {"metric",
         [this] {
             ChooseRoof("Gambrel Roof");
             // "Don't Save" to the question about the gambrel chosen.
             if (window->ProjectModified())
                 prompts.QueueMessage(platform::MsgResult::No);
             window->RunCommand(kSettingsMetric);
             ASSERT_EQ(State().SlopeDenominator, 1000);
             ChooseRoof("Hip");
         }},
        {"a list row",
         [this] {
             ChooseRoof("Gambrel Roof");
             ChooseRoof("Hip");
             Panel().LWSlope(0).SetListIndex(3);
         }},
        {"a hip end typed",
         [this] {
             ChooseRoof("Gambrel Roof");
             ChooseRoof("Hip");
             TypeSlope(Panel().LWSlope(2), "7", "12");
         }},
        {"saved and opened",
         [this] {
             ChooseRoof("Gambrel Roof");
             ChooseRoof("Hip");
             const std::string project = Scratch("again.rft");
             SaveProjectAs(project);
             Start();
             OpenProject(project);
         }},
    };
    for (const Path& path : paths) {
        SCOPED_TRACE(path.name);
        Start();
        prompts.Clear();
        path.steps();
        ExpectEveryTabAgrees(path.name);
        const std::string project = Scratch(std::string(path.name) + ".rft");
        SaveProjectAs(project);
        ExpectProjectAnglesAgree(project, path.name);
        window->close();
    }
}

// A project saved while the degree lists still showed the gambrel's angles (22.5 and 67.5
// beside a hip of 5/12) is read with the slopes' own angles; so is one that kept a list
// row's two places, which the sheets would print instead of the slope's own four.
TEST_F(FiguresAgree, AProjectWithAnEarlierRoofsAngleIsReadRight)
{
    Start();
    ChooseRoof("Hip");
    TypeSlope(Panel().LWSlope(0), "5", "12");
    const std::string project = Scratch("old.rft");
    SaveProjectAs(project);
    std::string bytes = ReadBytes(project);
    const auto replace = [&bytes](const std::string& key, const std::string& value) {
        const std::size_t at = bytes.find("\r\n" + key + "=");
        ASSERT_NE(at, std::string::npos) << key;
        const std::size_t from = at + 2 + key.size() + 1;
        bytes.replace(from, bytes.find("\r\n", from) - from, value);
    };
    replace("Degrees0", "22.5");
    replace("Degrees2", "67.5");
    Start();
    WriteBytes(project, bytes);
    OpenProject(project);
    ASSERT_EQ(State().RoofType, 1);
    EXPECT_NEAR(R1().degrees(), 22.619865, 1e-4);
    EXPECT_NEAR(R1().HipEndDegrees(), 22.619865, 1e-4);
    ExpectEveryTabAgrees("opened");

    // The angle of a list row, 33.69 for 8/12: the slope's own, atan(8/12) = 33.690068
    // degrees, printed 33.6901 as a new window typed 8/12 prints it.
    replace("Slope", "8");
    replace("HipEndSlope", "8");
    replace("Degrees0", "33.69");
    replace("Degrees2", "33.69");
    Start();
    WriteBytes(project, bytes);
    OpenProject(project);
    EXPECT_NEAR(R1().degrees(), 33.690068, 1e-5);
    EXPECT_NEAR(R1().HipEndDegrees(), 33.690068, 1e-5);

    // An angle typed, 33.5 degrees (a rise of 12 tan 33.5 = 7.942627, which the file keeps to
    // seven digits), is read as typed.
    replace("Slope", "7.942627");
    replace("HipEndSlope", "7.942627");
    replace("Degrees0", "33.5");
    replace("Degrees2", "33.5");
    Start();
    WriteBytes(project, bytes);
    OpenProject(project);
    EXPECT_EQ(R1().degrees(), 33.5f);
    EXPECT_EQ(R1().HipEndDegrees(), 33.5f);
}

// ---- the dutch hip's seat ------------------------------------------------------------------------

// A dutch hip in millimetres: 10.6 degrees, main run 4540, dutch run 750, overhang 240, a
// 38 x 286 hip on the ledger. By hand: tan 10.6 = 0.1871449, so 187.1449/1000; the hip runs
// 1000 / sin 45 = 1414.2136 per 1000 of common run, so its slope is 187.1449 / 1.4142136 =
// 132.331/1000 and its plumb cut 286 x sqrt(132.331² + 1000²) / 1000 = 288.49. Its heel is
// the common's (125) less the drop 19 x 0.132331 = 2.51, 122.5, so its seat cut would run
// (288.49 - 122.5) / 0.132331 = 1254 level from the wall line. But the hip runs only 750 x
// 1.4142136 = 1060.66 less the ledger's 38 x 1.4142136 = 53.74: 1006.92 to its ridge end, and
// its lower edge stays below the plate all that way, so the seat a carpenter marks is the
// whole run, 1007 mm: the screen's seat line, the page and the DXF all give it.
TEST_F(FiguresAgree, TheDutchHipSeatIsTheOneMarked)
{
    // The hip lumber typed before the dutch hip is chosen, or on the dutch hip itself: either
    // way the dutch hip is worked out with it, as its sheet prints it.
    for (const bool lumberFirst : {true, false}) {
        SCOPED_TRACE(lumberFirst ? "hip lumber typed first" : "hip lumber typed on the dutch hip");
        Start();
        prompts.Clear();
        if (State().SlopeDenominator == 12)
            window->RunCommand(kSettingsMetric);
        ChooseRoof("Hip");
        if (lumberFirst)
            TypeSlope(Panel().LWHipVal(), "38", "286");
        ChooseRoof("Dutch Hip");
        if (!lumberFirst)
            TypeSlope(Panel().LWHipVal(), "38", "286");
        ASSERT_TRUE(State().Checked(document::Mark::mnuDutchLedger0));
        if (!State().Checked(document::Mark::mnuSettingsDegrees))
            window->RunCommand(kSettingsDegrees);
        TypeDegrees(0, "10.6");
        TypeLength(Panel().FtSpan(0), "4540");
        TypeLength(Panel().FtSpan(2), "750");
        TypeLength(Panel().FtOverhang(0), "240");
        ClickTab(*window->viewTabs(), 3);
        ASSERT_EQ(window->viewTabs()->TabCaption(3).toStdString(), "Dutch Hip");
        ASSERT_EQ(State().Rezude2->HipValDepth(), 286.0f);
        ASSERT_EQ(State().Rezude2->HipValThickness(), 38.0f);

        // The screen: the seat line from the seat's corner P5 to its end P7.
        const document::DocumentState& s = State();
        EXPECT_NEAR((double(s.m_Points[7].X) - s.m_Points[5].X) / s.scalefactor, 1006.92, 0.05);

        const std::string pdf = Scratch("dutch.pdf");
        PrintTo(pdf);
        ASSERT_TRUE(QFile::exists(QString::fromStdString(pdf)));
        if (sparvik_test::HasPdfToText()) {
            const std::vector<std::string> page = sparvik_test::PageLines(pdf);
            EXPECT_NE(std::find(page.begin(), page.end(), "Hip Seat = 1007 mm"), page.end()) << PageText(pdf);
        }
        const std::string dxf = Scratch("dutch.dxf");
        ExportTo(dxf);
        const std::string file = DxfText(dxf);
        EXPECT_NE(file.find("Hip Seat = 1007\r\n"), std::string::npos) << file.substr(file.find("Hip Seat"), 24);
        EXPECT_EQ(Errors(), std::vector<std::string>{});
    }
}

// ---- a text typed and not yet committed ---------------------------------------------------------

enum class Command { Print, ExportDxf, ExportMetafile, Save, SaveAs, TabClick, RoofButton, UnitSwitch };
enum class Edit { Rise, Run };

struct Pending {
    const char* name;
    Command command;
};

const Pending kCommands[] = {
    {"File > Print", Command::Print},         {"File > Export DXF", Command::ExportDxf},
    {"File > Export Metafile", Command::ExportMetafile},
    {"File > Save", Command::Save},           {"File > Save As", Command::SaveAs},
    {"a view tab clicked", Command::TabClick}, {"the toolbar's Shed button", Command::RoofButton},
    {"Settings > Metric", Command::UnitSwitch},
};

// A common gable of 8/12 over 12', saved, then 6 typed into the rise box and Tab pressed (the
// focus moves on to the run box of the same pair, whose own rule commits only on leaving the
// pair), or 10' typed into the run field and not left: the command reads 6/12 or 10'. By
// hand: atan(6/12) = 26.5651 degrees; 10' is 120".
TEST_F(FiguresAgree, EveryCommandFirstCommitsAPendingEdit)
{
    for (const Edit edit : {Edit::Rise, Edit::Run}) {
        for (const Pending& c : kCommands) {
            const std::string what = std::string(edit == Edit::Rise ? "rise 6, " : "run 10', ") + c.name;
            SCOPED_TRACE(what);
            Start();
            prompts.Clear();
            // The unit switch's run left the settings in metric mode.
            if (State().SlopeDenominator != 12)
                window->RunCommand(kSettingsImperial);
            ASSERT_EQ(State().SlopeDenominator, 12);
            ChooseRoof("Common Gable");
            TypeSlope(Panel().LWSlope(0), "8", "12");
            TypeLength(Panel().FtSpan(0), "12'");
            const std::string project = Scratch("pending.rft");
            SaveProjectAs(project);
            ASSERT_FALSE(window->ProjectModified());

            if (edit == Edit::Rise) {
                TypeInto(BoxesOf(Panel().LWSlope(0))[0], "6", Qt::Key_Tab);
                ASSERT_EQ(Panel().LWSlope(0).LeftText(), "6");
                ASSERT_EQ(R1().Slope(), 8.0f) << "the pair committed on Tab";
            } else {
                QLineEdit* box = BoxOf(Panel().FtSpan(0));
                box->setFocus(Qt::TabFocusReason);
                QApplication::processEvents();
                box->selectAll();
                QTest::keyClicks(box, QStringLiteral("10'"));
                QApplication::processEvents();
                ASSERT_EQ(R1().Span(), 144.0f) << "the run committed while typed";
            }
            const float slope = edit == Edit::Rise ? 6.0f : 8.0f;
            const float span = edit == Edit::Run ? 120.0f : 144.0f;
            const std::string slopeText = edit == Edit::Rise ? "6/12 (26.5651º)" : "8/12 (33.6901º)";

            switch (c.command) {
            case Command::Print: {
                const std::string pdf = Scratch("pending.pdf");
                PrintTo(pdf);
                ASSERT_TRUE(QFile::exists(QString::fromStdString(pdf)));
                if (sparvik_test::HasPdfToText()) {
                    const std::string page = PageText(pdf);
                    EXPECT_NE(page.find("Slope = " + slopeText), std::string::npos) << page;
                    EXPECT_NE(page.find("Run = " + State().MzrConverter1.Inch2Mezur(span) + " "), std::string::npos)
                        << page;
                }
                break;
            }
            case Command::ExportDxf: {
                const std::string dxf = Scratch("pending.dxf");
                ExportTo(dxf);
                const std::string file = DxfText(dxf);
                EXPECT_NE(file.find("Slope = " + slopeText), std::string::npos);
                break;
            }
            case Command::ExportMetafile: {
                const std::string wmf = UserFolder() + "/export.wmf";
                QFile::remove(QString::fromStdString(wmf));
                window->RunCommand(kFileExportMetafile);
                QApplication::processEvents();
                const std::string bytes = ReadBytes(wmf);
                ASSERT_FALSE(bytes.empty());
                // The recording of the view drawn with the edit: the ridge note is the plumb cut's
                // angle, atan(12/6) = 63.43 or atan(12/8) = 56.31 degrees; the run dimension is
                // the run less half the 1 1/2" ridge, 120 - 3/4 = 9'-11 1/4" or 144 - 3/4 =
                // 11'-11 1/4". Texts are recorded in Windows-1252.
                const std::string note6 = "63.43\xBA", note8 = "56.31\xBA";
                const std::string run10 = "9'-11 1/4\"", run12 = "11'-11 1/4\"";
                const bool rise = edit == Edit::Rise;
                EXPECT_NE(bytes.find(rise ? note6 : note8), std::string::npos);
                EXPECT_EQ(bytes.find(rise ? note8 : note6), std::string::npos);
                EXPECT_NE(bytes.find(rise ? run12 : run10), std::string::npos);
                EXPECT_EQ(bytes.find(rise ? run10 : run12), std::string::npos);
                break;
            }
            case Command::Save:
            case Command::SaveAs: {
                if (c.command == Command::Save)
                    window->RunCommand(5);
                else
                    SaveProjectAs(project);
                std::map<std::string, std::string> keys = ProjectKeys(project);
                EXPECT_EQ(keys["Slope"], edit == Edit::Rise ? "6" : "8");
                EXPECT_EQ(keys["Span"], edit == Edit::Run ? "120" : "144");
                break;
            }
            case Command::TabClick: ClickTab(*window->viewTabs(), 1); break;
            case Command::RoofButton:
                window->tbToolBar_ButtonClick("Shed");
                QApplication::processEvents();
                EXPECT_EQ(State().RoofType, 3);
                break;
            case Command::UnitSwitch:
                // The edit is a change to save: the question comes, and Yes saves it.
                prompts.QueueMessage(platform::MsgResult::Yes);
                window->RunCommand(kSettingsMetric);
                QApplication::processEvents();
                EXPECT_EQ(prompts.Pending(), 0u) << "no question about the unsaved change";
                EXPECT_EQ(State().SlopeDenominator, 1000);
                std::map<std::string, std::string> keys = ProjectKeys(project);
                EXPECT_EQ(keys["Slope"], edit == Edit::Rise ? "6" : "8");
                EXPECT_EQ(keys["Span"], edit == Edit::Run ? "120" : "144");
                break;
            }
            if (c.command != Command::UnitSwitch) {
                EXPECT_EQ(R1().Slope(), slope);
                EXPECT_EQ(R1().Span(), span);
            }
            EXPECT_EQ(Errors(), std::vector<std::string>{});
            window->close();
        }
    }
}

// ---- degrees -----------------------------------------------------------------------------------

// Metric, degrees, 30 typed over a run of 3650 mm: the rise was kept as the box shows it,
// 577/1000 (29.98 degrees), so the rezude's rise came out 2095 mm and its length 1 mm short
// while the title said 30 degrees. By hand: tan 30 = 0.5773502692; the adjusted run is 3650
// less half the 38 mm ridge, 3631; rise 3631 tan 30 = 2096.3589; length 3631 / cos 30 =
// 4192.7179; the ridge cut 90 - 30 = 60.00 degrees.
TEST_F(FiguresAgree, AnAngleTypedInMetricIsKeptInFull)
{
    Start();
    window->RunCommand(kSettingsMetric);
    ChooseRoof("Common Gable");
    window->RunCommand(kSettingsDegrees);
    TypeLength(Panel().FtSpan(0), "3650 mm");
    TypeDegrees(0, "30");
    EXPECT_NEAR(R1().Slope(), 577.3502692, 1e-3);
    EXPECT_EQ(R1().degrees(), 30.0f);
    ASSERT_EQ(R1().AdjSpan(), 3631.0f);
    EXPECT_NEAR(R1().m_Rise, 2096.3589, 0.01);
    EXPECT_NEAR(R1().Length1(), 4192.7179, 0.01);
    // What the user sees: the angle as typed, the slope box rounded to its whole thousandths.
    EXPECT_EQ(Panel().cboDegrees(0).currentText().toStdString(), "30");
    EXPECT_EQ(Panel().LWSlope(0).LeftText().toStdString(), "577");
    ClickTab(*window->viewTabs(), 1);
    EXPECT_EQ(State().m_AngleText1, "60.00º");
    ClickTab(*window->viewTabs(), 0);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// ---- the metric spin buttons -------------------------------------------------------------------

// A fresh install in metric mode: six clicks on the run's up arrow over 4030 mm step it by
// the default 10 mm each, 4030 + 6 x 10 = 4090 (the old 0.25 mm step was rounded away by the
// whole-millimetre field, and 4030 stayed 4030); one click down gives 4080.
TEST_F(FiguresAgree, TheMetricSpinButtonsStepByDefault)
{
    Start();
    window->RunCommand(kSettingsMetric);
    ChooseRoof("Common Gable");
    TypeLength(Panel().FtSpan(0), "4030");
    ASSERT_EQ(R1().Span(), 4030.0f);
    input::SpinButton& spin = Panel().Spin(0);
    for (int i = 0; i < 6; ++i) {
        QTest::mouseClick(spin.UpArrow(), Qt::LeftButton);
        QApplication::processEvents();
    }
    EXPECT_EQ(Panel().FtSpan(0).Value(), 4090);
    EXPECT_EQ(R1().Span(), 4090.0f);
    QTest::mouseClick(spin.DownArrow(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(R1().Span(), 4080.0f);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

} // namespace
} // namespace e2e_test
