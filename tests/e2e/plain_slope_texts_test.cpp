// A slope typed in degrees is held with its rise in full. A small one is still a figure to
// read: every tab's screen, page and DXF texts write its rise and angle in plain decimals.
#include <QFile>

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "app/menu_table.h"
#include "common/cp1252.h"
#include "tests/support/file_bytes.h"
#include "tests/support/page_texts.h"
#include "tests/support/recorded_texts.h"
#include "window_driver.h"

namespace e2e_test {
namespace {

// The texts of a DXF file: the values of group 1.
std::vector<std::string> DxfTexts(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::string line;
    for (const char c : common::FromCp1252(bytes)) {
        if (c == '\n') {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            lines.push_back(line);
            line.clear();
        } else {
            line.push_back(c);
        }
    }
    std::vector<std::string> out;
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2)
        if (lines[i].find_first_not_of(' ') != std::string::npos && std::stoi(lines[i]) == 1)
            out.push_back(lines[i + 1]);
    return out;
}

class PlainSlopeTexts : public WindowDriver {
protected:
    // Every tab's texts on the screen, the page and in the DXF file, each with where it is.
    std::vector<std::pair<std::string, std::string>> EveryTabsTexts()
    {
        std::vector<std::pair<std::string, std::string>> out;
        input::TabStrip& tabs = *window->viewTabs();
        for (int tab = 0; tab < tabs.TabCount(); ++tab) {
            ClickTab(tabs, tab);
            const std::string caption = tabs.TabCaption(tab).toStdString();
            if (State().m_MetaFile)
                for (const sparvik_test::RecordedText& t : sparvik_test::RecordedTexts(*State().m_MetaFile))
                    out.emplace_back(caption + " (screen)", t.text);
            {
                sparvik_test::PageTextsSeen seen;
                PrintTo(Scratch("tab" + std::to_string(tab) + ".pdf"));
                for (const platform::PageText& t : seen.texts)
                    out.emplace_back(caption + " (page)", t.text.toStdString());
            }
            const std::string dxf = Scratch("tab" + std::to_string(tab) + ".dxf");
            QFile::remove(QString::fromStdString(dxf));
            ExportTo(dxf);
            for (const std::string& t : DxfTexts(sparvik_test::ReadBytes(dxf)))
                out.emplace_back(caption + " (DXF)", t);
        }
        ClickTab(tabs, 0);
        return out;
    }
};

// 0.06 degrees: 12 tan 0.06 = 12 (0.00104720 + 0.00104720^3 / 3) = 0.012566375, written to its
// 7th decimal .0125664 (its general form was "1.256638E-02"). A rise of 1/1000 (or .012/12) is
// an angle of atan 0.001 = (0.001 - 0.001^3 / 3) rad = 0.05729576 degrees: 0.0572958º as a
// title (its general form "5.729578E-02º"), .0573 to the four places of a slope row.
// A slope this flat leaves the default heel, two thirds of the plumb cut, a seat no run holds:
// 7.25 / (3 sin 0.06) = 2308" (184 / (3 x 0.001) = 61333 mm). The heel is locked at 7 1/8"
// (182 mm), which leaves the seat (7.25 - 7.125) / tan 0.06 = 119.4" (at .012/12, 0.125 /
// 0.001 = 125"; metric (184 - 182) / 0.001 = 2000 mm) within the 12' (3600 mm) run, and the
// hip, at tan 0.06 / sqrt 2 per unit of its run, (7.25 - 7.125) / 0.00074 = 169" within its
// 144 sqrt 2 = 203.6". The gambrel's top rezude is judged by no cut rule.
TEST_F(PlainSlopeTexts, ASmallSlopeReadsInPlainDecimals)
{
    struct Case {
        const char* name;
        const char* roof;
        bool metric;
        std::function<void()> slope; // typed with the entry in rise over run, left in degrees
        std::vector<std::string> expected;
        const char* heel = nullptr; // locked before the slope is typed
    };
    const auto degrees = [this] {
        window->RunCommand(kSettingsDegrees);
        TypeDegrees(0, "0.06");
    };
    const auto rise = [this](const char* rise, const char* run) {
        return [this, rise, run] {
            TypeSlope(Panel().LWSlope(0), rise, run);
            window->RunCommand(kSettingsDegrees);
            QApplication::processEvents();
        };
    };
    const std::vector<Case> cases{
        {"0.06 degrees", "Common Shed", false, degrees, {"Slope =  .0125664/12 (.06º)"}, "7 1/8"},
        {"0.06 degrees", "Gambrel Roof", false, degrees, {"Upper Slope =  .0125664/12 (.06º)"}},
        {"0.06 degrees", "Hip", false, degrees, {"Main Slope =  .0125664/12 (.06º)"}, "7 1/8"},
        {"1/1000", "Common Shed", true, rise("1", "1000"), {"0.0572958º", "Slope =  1/1000 (.0573º)"}, "182"},
        {".012/12", "Common Shed", false, rise(".012", "12"), {"0.0572958º", "Slope =  .012/12 (.0573º)"}, "7 1/8"},
    };
    static const std::regex exponent(R"(\d[.,]?\d*E[-+]\d\d)");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.roof) + (c.metric ? " metric, " : " imperial, ") + c.name);
        StartIn(c.metric);
        prompts.Clear();
        if (State().Checked(document::Mark::mnuSettingsDegrees))
            window->RunCommand(kSettingsRiseOverRun);
        ChooseRoof(c.roof);
        // A regular gambrel sets its own slopes: the custom one takes the slope typed.
        if (c.roof == std::string("Gambrel Roof")) {
            window->RunCommand(app::MenuItemByName("mnuGambrelCustom", -1)->id);
            QApplication::processEvents();
        }
        if (c.heel) {
            QWidget& lock = Panel().chkHeel(0);
            QTest::mouseClick(&lock, Qt::LeftButton, {}, lock.rect().center());
            QApplication::processEvents();
            TypeLength(Panel().FtHeel(0), c.heel);
            ASSERT_TRUE(R1().HeelLocked());
        }
        c.slope();
        ASSERT_TRUE(State().Checked(document::Mark::mnuSettingsDegrees));
        ASSERT_EQ(window->StatusText().toStdString(), "");

        const std::vector<std::pair<std::string, std::string>> texts = EveryTabsTexts();
        for (const auto& [where, text] : texts)
            EXPECT_FALSE(std::regex_search(text, exponent)) << where << ": \"" << text << "\"";
        for (const std::string& want : c.expected) {
            bool found = false;
            for (const auto& [where, text] : texts)
                found = found || text == want;
            EXPECT_TRUE(found) << "no text \"" << want << "\"";
        }
        EXPECT_EQ(Errors(), std::vector<std::string>{});
        window->close();
    }
}

} // namespace
} // namespace e2e_test
