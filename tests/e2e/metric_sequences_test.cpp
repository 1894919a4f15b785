// Projects opened one after another in one window, as a carpenter goes from job to job: the
// later project shows, prints, exports and saves again what it holds, whatever the window
// showed before it.
#include <QFile>

#include <sstream>

#include "common/cp1252.h"
#include "tests/support/file_bytes.h"
#include "tests/support/pdf_words.h"
#include "window_driver.h"

namespace e2e_test {
namespace {

constexpr int kSettingsImperial = 33;

// A page's words, or a DXF file's text, with one blank between words.
std::string Words(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        const char w = c == '\r' || c == '\n' ? ' ' : c;
        if (w != ' ' || out.empty() || out.back() != ' ')
            out.push_back(w);
    }
    return out;
}

std::string PageWords(const std::string& pdf)
{
    std::string text;
    for (const sparvik_test::PdfWord& w : sparvik_test::PdfWords(QString::fromStdString(pdf)))
        text += w.text + ' ';
    return Words(text);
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

class MetricSequences : public WindowDriver {};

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
        Start();
        prompts.Clear();
        if ((State().SlopeDenominator == 1000) != c.metric)
            window->RunCommand(c.metric ? kSettingsMetric : kSettingsImperial);
        if (!State().Checked(document::Mark::mnuSettingsDegrees))
            window->RunCommand(kSettingsDegrees);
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
        const std::string file = Words(common::FromCp1252(sparvik_test::ReadBytes(dxf)));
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

} // namespace
} // namespace e2e_test
