// Two slopes that show the same are the same slope: a hip whose end shows the main slope's
// text is a regular hip on the screen, the pages and the DXF files, whichever way each slope
// was entered (a rise typed, an angle typed, whose rise is kept in full).
#include <QFile>

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "common/cp1252.h"
#include "tests/support/file_bytes.h"
#include "tests/support/pdf_words.h"
#include "window_driver.h"

namespace e2e_test {
namespace {

class EqualSlopes : public WindowDriver {
protected:
    void StartMetric(bool degrees)
    {
        Start();
        prompts.Clear();
        if (State().SlopeDenominator != 1000)
            window->RunCommand(kSettingsMetric);
        if (State().Checked(document::Mark::mnuSettingsDegrees) != degrees)
            window->RunCommand(degrees ? kSettingsDegrees : kSettingsRiseOverRun);
    }
    void Entry(bool degrees)
    {
        if (State().Checked(document::Mark::mnuSettingsDegrees) != degrees)
            window->RunCommand(degrees ? kSettingsDegrees : kSettingsRiseOverRun);
    }
};

// Metric: 414/1000 is atan(0.414) = 22.489555 degrees, printed "#.0###" as 22.4896; 22.4896
// degrees is a rise of 1000 tan 22.4896 = 414.0009, shown and printed, as a whole number, 414.
// A main slope of one and a hip end of the other show "414/1000 (22.4896º)" both: the roof is
// a regular hip. Its hip end's common runs as far as the commons, 4000 mm, with no overhang
// adjustment, and every title says "Hip Roof" (with "Make Overhangs Equal" ticked, as it is
// at a fresh start, a bastard hip's would say "adjusted to make overhangs equal").
TEST_F(EqualSlopes, AHipWhoseSlopesShowTheSameIsARegularHip)
{
    struct Case {
        const char* name;
        std::function<void()> slopes;
    };
    const std::vector<Case> cases{
        {"rise 414, then the hip end 22.4896 degrees",
         [this] {
             Entry(false);
             TypeSlope(Panel().LWSlope(0), "414", "1000");
             Entry(true);
             TypeDegrees(2, "22.4896");
         }},
        {"22.4896 degrees, then the hip end 22.48955 degrees",
         [this] {
             Entry(true);
             TypeDegrees(0, "22.4896");
             TypeDegrees(2, "22.48955");
         }},
        {"22.4896 degrees, then the hip end's rise 414",
         [this] {
             Entry(true);
             TypeDegrees(0, "22.4896");
             Entry(false);
             TypeSlope(Panel().LWSlope(2), "414", "1000");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartMetric(false);
        ChooseRoof("Hip");
        TypeLength(Panel().FtSpan(0), "4000 mm");
        TypeLength(Panel().FtOverhang(0), "300 mm");
        ASSERT_TRUE(State().Checked(document::Mark::mnuHipLayoutOverhangsEqual));
        c.slopes();

        EXPECT_EQ(R1().RezudeType(), 1) << "a regular hip";
        EXPECT_EQ(R1().m_OverhangDifference, 0.0f);
        EXPECT_EQ(R1().HipEndSpan(), 4000.0f);
        input::TabStrip& tabs = *window->viewTabs();
        EXPECT_EQ(tabs.TabCount(), 4);

        // The Design tab and the layout, printed and exported.
        for (const int tab : {0, tabs.TabCount() - 1}) {
            SCOPED_TRACE(tab);
            ClickTab(tabs, tab);
            const std::string title = tab == 0 ? "Hip Roof - Plan View" : "Hip Roof - Layout";
            const std::string pdf = Scratch("tab" + std::to_string(tab) + ".pdf");
            PrintTo(pdf);
            ASSERT_TRUE(QFile::exists(QString::fromStdString(pdf)));
            if (sparvik_test::HasPdfToText()) {
                const std::string page = sparvik_test::OneBlankWords(sparvik_test::PageText(pdf));
                EXPECT_NE(page.find(title), std::string::npos) << page;
                EXPECT_EQ(page.find("Bastard"), std::string::npos) << page;
                EXPECT_EQ(page.find("adjusted to make overhangs equal"), std::string::npos) << page;
                EXPECT_EQ(page.find("Hip End Common Run"), std::string::npos) << page;
            }
            const std::string dxf = Scratch("tab" + std::to_string(tab) + ".dxf");
            ExportTo(dxf);
            const std::string file = sparvik_test::OneBlankWords(common::FromCp1252(sparvik_test::ReadBytes(dxf)));
            EXPECT_NE(file.find(title), std::string::npos);
            EXPECT_EQ(file.find("Bastard"), std::string::npos);
            EXPECT_EQ(file.find("adjusted to make overhangs equal"), std::string::npos);
        }
        ClickTab(tabs, 0);
        EXPECT_EQ(Errors(), std::vector<std::string>{});
        window->close();
    }
}

// Metric, degrees, 22.4896 typed: the rise is 1000 tan 22.4896 = 414.0009, which every slope
// row of the bay and the dutch hip prints as its pitch text does, the whole number 414 (the
// bay's own tabs printed "Common Slope =  414.0009/1000", the dutch hip's "Slope =
// 414.0009/1000" where the same roof's Design DXF wrote 414/1000). The rows of the slopes
// worked out from it (hip, ledger) are not the entered slope and are left out.
TEST_F(EqualSlopes, TheBayAndTheDutchHipPrintTheWholeMetricRise)
{
    struct Case {
        const char* roof;
        std::function<void()> dimensions;
    };
    const std::vector<Case> cases{
        {"Bay Roof",
         [this] {
             TypeLength(Panel().FtOverhang(0), "300 mm");
             TypeLength(Panel().FtProjection(), "900 mm");
             TypeLength(Panel().FtFace(), "1800 mm");
             TypeLength(Panel().FtBack(), "3000 mm");
         }},
        {"Dutch Hip",
         [this] {
             TypeLength(Panel().FtSpan(0), "3650 mm");
             TypeLength(Panel().FtSpan(2), "900 mm");
         }},
    };
    static const std::regex slope(R"(((?:[A-Z][a-z]+ )*)Slope =\s*(-?\d+(?:\.\d+)?)/1000)");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roof);
        StartMetric(true);
        ChooseRoof(c.roof);
        TypeDegrees(0, "22.4896");
        c.dimensions();
        ASSERT_NEAR(R1().Slope(), 414.0009, 1e-3);

        input::TabStrip& tabs = *window->viewTabs();
        int rows = 0;
        const auto expectWhole = [&](const std::string& text, const std::string& where) {
            for (auto m = std::sregex_iterator(text.begin(), text.end(), slope); m != std::sregex_iterator(); ++m) {
                const std::string name = (*m)[1];
                if (name.find("Hip") != std::string::npos || name.find("Ledger") != std::string::npos)
                    continue;
                ++rows;
                EXPECT_EQ((*m)[2].str(), "414") << where << ": " << m->str();
            }
        };
        for (int tab = 0; tab < tabs.TabCount(); ++tab) {
            const std::string where = tabs.TabCaption(tab).toStdString();
            ClickTab(tabs, tab);
            const std::string pdf = Scratch("tab" + std::to_string(tab) + ".pdf");
            PrintTo(pdf);
            if (QFile::exists(QString::fromStdString(pdf)) && sparvik_test::HasPdfToText())
                expectWhole(sparvik_test::OneBlankWords(sparvik_test::PageText(pdf)), where + " (page)");
            const std::string dxf = Scratch("tab" + std::to_string(tab) + ".dxf");
            ExportTo(dxf);
            if (QFile::exists(QString::fromStdString(dxf)))
                expectWhole(sparvik_test::OneBlankWords(common::FromCp1252(sparvik_test::ReadBytes(dxf))), where + " (DXF)");
        }
        EXPECT_GT(rows, 0) << "no slope row printed or exported";
        ClickTab(tabs, 0);
        EXPECT_EQ(Errors(), std::vector<std::string>{});
        window->close();
    }
}

} // namespace
} // namespace e2e_test
