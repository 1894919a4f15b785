// A project reads the same whatever the locale of the window that saved it or opens it: a file
// holds its numbers with a point and is read by its own rules. Every roof type (the custom
// gambrel, and the hip with an end of its own slope, too) is typed into a window of one locale,
// a decimal point's or a German decimal comma's, with numbers the locale writes with its mark
// (rises, angles, a spacing), and saved; a window of the other locale, started in the other
// unit system, opens the files one after the other (each Open switching the unit system): every
// value is the same (the inputs of the rezudes the roof uses to nine digits, every text shown
// with the window's mark read as a point), nothing is said, and the project saved again is the
// same bytes. The same file as an earlier program wrote it in a comma window (its degree lists,
// rises and spacing with the comma) opens alike in either window and saves those bytes.
#include <QComboBox>
#include <QLineEdit>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/menu_table.h"
#include "tests/e2e/window_driver.h"
#include "tests/support/file_bytes.h"
#include "tests/support/german_locale.h"
#include "tests/support/project_keys.h"
#include "tests/support/window_values.h"

namespace e2e_test {
namespace {

class LocaleFiles;

// A roof typed as a person types it, with the numbers in the window's mark.
struct LocaleRoof {
    const char* roof;
    bool customGambrel = false;
    // The main slope typed as an angle in degrees, not as a rise.
    bool degrees = false;
    // What the roof takes besides its main slope.
    std::function<void(LocaleFiles&, bool metric)> more = nullptr;
};

// The keys whose texts an earlier program wrote as its window showed them.
constexpr const char* kLocaleTextKeys[] = {"Degrees0",  "Degrees1",  "Degrees2",    "Slope2",      "Span2",
                                     "Spacing",   "UpperSlope", "LowerSlope", "UpperSpan",   "LowerSpan",
                                     "UpperHeight", "LowerHeight", "UpperFascia"};

class LocaleFiles : public WindowDriver {
public:
    LocaleFiles() { painted = false; }

    // A number text in the window's decimal mark.
    std::string Local(std::string text) const
    {
        const char mark = State().MzrConverter1.LocaleDecimalMark();
        for (char& c : text)
            if (c == '.')
                c = mark;
        return text;
    }
    document::DocumentState& State() const { return window->state(); }

    void TypeRise(int pair, const char* imperial, const char* metric, bool inMillimetres)
    {
        TypeSlope(Panel().LWSlope(pair), Local(inMillimetres ? metric : imperial), inMillimetres ? "1000" : "12");
    }
    // The dual slope's rear slope, on its own input page.
    void TypeRearRise(bool metric)
    {
        ClickTab(Panel().InputTabs(), 1);
        TypeRise(1, "4.25", "333", metric);
        ClickTab(Panel().InputTabs(), 0);
    }
    // A spacing of the layout tab's box: with a decimal in metric, where the millimetre text
    // takes the window's mark.
    void TypeSpacing(bool metric)
    {
        ClickTab(*window->viewTabs(), window->viewTabs()->Bar()->count() - 1);
        TypeInto(Panel().cboSpacing().lineEdit(), metric ? Local("450.5 mm") : "24\"", Qt::Key_Tab);
        ClickTab(*window->viewTabs(), 0);
    }

    // The roof typed into the window, in the unit system, and saved into `file`.
    void TypeAndSave(const LocaleRoof& r, bool metric, const std::string& file)
    {
        if ((State().SlopeDenominator != 12) != metric)
            SwitchUnits(metric);
        ChooseRoof(r.roof);
        if (r.customGambrel)
            window->RunCommand(app::MenuItemByName("mnuGambrelCustom", -1)->id);
        window->RunCommand(r.degrees ? kSettingsDegrees : kSettingsRiseOverRun);
        QApplication::processEvents();
        if (r.degrees)
            TypeDegrees(0, Local("30.5"));
        else if (std::string(r.roof) != "Gambrel Roof")
            TypeRise(0, "7.5", "625", metric);
        if (r.more)
            r.more(*this, metric);
        Panel().cboType().setFocus();
        QApplication::processEvents();
        SaveProjectAs(file);
    }

    // Every text shown on the input page shown and the toolbar, a comma read as a point.
    std::map<std::string, std::string> Shown()
    {
        std::map<std::string, std::string> out;
        for (QWidget* root : {static_cast<QWidget*>(&Panel().InputTabs()), static_cast<QWidget*>(&Panel().Toolbar1())})
            for (const QLineEdit* box : root->findChildren<QLineEdit*>())
                if (box->isVisibleTo(window.get()))
                    out[sparvik_test::WidgetPath(box, window.get())] = WithPoints(box->text().toStdString());
        return out;
    }
    // Everything the window holds of a project: every panel text, shown or hidden, every menu
    // mark and the inputs of both rezudes (sparvik_test::ReadWindowValues), a comma read as a
    // point.
    std::map<std::string, std::string> Held()
    {
        sparvik_test::WindowValues values = sparvik_test::ReadWindowValues(*window);
        for (auto& [key, value] : values)
            value = WithPoints(value);
        return values;
    }
    static std::string WithPoints(std::string text)
    {
        for (char& c : text)
            if (c == ',')
                c = '.';
        return text;
    }
};

const LocaleRoof kLocaleRoofs[] = {
    {"Common Gable"},
    {"Common Shed", false, true},
    {"Dual Slope", false, false,
     [](LocaleFiles& t, bool metric) { t.TypeRearRise(metric); }},
    {"Hip", false, false,
     [](LocaleFiles& t, bool metric) {
         t.TypeRise(2, "8.5", "700", metric);
         t.TypeSpacing(metric);
     }},
    {"Valley", false, true, [](LocaleFiles& t, bool metric) { t.TypeSpacing(metric); }},
    {"Unequal Span Valley"},
    {"Bay Roof"},
    {"Dutch Hip"},
    {"Blind Valley", false, false, [](LocaleFiles& t, bool metric) { t.TypeRise(2, "9.25", "466", metric); }},
    {"Octagon", false, true, [](LocaleFiles& t, bool metric) { t.TypeSpacing(metric); }},
    {"Gambrel Roof"},
    {"Gambrel Roof", true, false,
     [](LocaleFiles& t, bool metric) {
         t.TypeRise(0, "5.5", "400", metric);
         t.TypeRise(2, "27.25", "2400", metric);
     }},
};

// The file as an earlier program wrote it in a comma window: its texts as that window showed
// them, a number's point a comma (a feet-and-inches text kept its point). Slope2 and Span2 are
// texts of the blind valley's alone, the other roofs' numbers.
std::string AsACommaWindowWroteIt(std::string bytes)
{
    const bool blindValley = sparvik_test::ProjectValue(bytes, "RezudeType") == "11";
    for (const char* key : kLocaleTextKeys) {
        if (!blindValley && (std::string(key) == "Slope2" || std::string(key) == "Span2"))
            continue;
        std::string value = sparvik_test::ProjectValue(bytes, key);
        if (value.empty() || value.find_first_of("'\"") != std::string::npos)
            continue;
        for (char& c : value)
            if (c == '.')
                c = ',';
        bytes = sparvik_test::WithProjectValue(bytes, key, value);
    }
    return bytes;
}

TEST_F(LocaleFiles, AProjectSavedInOneLocaleOpensAndSavesAlikeInTheOther)
{
    for (const bool typedWithComma : {false, true}) {
        SCOPED_TRACE(typedWithComma ? "typed with a decimal comma, opened with a point"
                                    : "typed with a decimal point, opened with a comma");
        // Each roof's file as saved, then as an earlier program's comma window wrote it, its
        // texts with the comma: it opens as the same project.
        std::vector<std::string> files;
        std::vector<std::string> saved;
        std::vector<std::map<std::string, std::string>> typed, held;
        // Each roof in one unit system one way and in the other the other way.
        const auto metricOf = [typedWithComma](std::size_t i) { return (i % 2 == 1) != typedWithComma; };
        // Opens each file of the roofs in turn (a unit switch with every other), the files as
        // saved or as a comma window wrote them, and saves it again: nothing said, the texts
        // shown those of the window typed into, the bytes saved those of the roof's own save.
        // What the window holds after each.
        const auto openEach = [&](bool older) {
            std::vector<std::map<std::string, std::string>> out;
            for (std::size_t i = 0; i < saved.size(); ++i) {
                const LocaleRoof& r = kLocaleRoofs[i];
                SCOPED_TRACE(std::string("opened: ") + r.roof + (r.customGambrel ? " (custom)" : "") +
                             (older ? ", as a comma window wrote it" : ""));
                const std::string& file = files[2 * i + (older ? 1 : 0)];
                prompts.Clear();
                OpenProject(file);
                EXPECT_EQ(Errors(), std::vector<std::string>{});
                EXPECT_EQ(State().m_FilePath, file);
                out.push_back(Held());
                EXPECT_EQ(sparvik_test::WindowValueDifferences(typed[i], Shown()), std::vector<std::string>{})
                    << "against the window typed into";
                const std::string again = Scratch("locale-again.rft");
                SaveProjectAs(again);
                EXPECT_EQ(FirstDifference(saved[i], sparvik_test::ReadBytes(again)), "");
            }
            return out;
        };
        {
            std::optional<sparvik_test::GermanNumbers> german;
            if (typedWithComma) {
                german.emplace();
                if (!german->Available())
                    GTEST_SKIP() << "no German locale";
            }
            StartIn(false);
            ASSERT_EQ(State().MzrConverter1.LocaleDecimalMark(), typedWithComma ? ',' : '.');
            const std::size_t roofs = std::size(kLocaleRoofs);
            typed.resize(roofs);
            saved.resize(roofs);
            files.resize(2 * roofs);
            // The imperial roofs, then the metric ones.
            for (const bool metric : {false, true})
                for (std::size_t i = 0; i < roofs; ++i) {
                    if (metricOf(i) != metric)
                        continue;
                    SCOPED_TRACE(std::string("typed: ") + kLocaleRoofs[i].roof + (kLocaleRoofs[i].customGambrel ? " (custom)" : ""));
                    files[2 * i] = Scratch("locale-" + std::to_string(i) + ".rft");
                    TypeAndSave(kLocaleRoofs[i], metric, files[2 * i]);
                    ASSERT_EQ(Errors(), std::vector<std::string>{});
                    typed[i] = Shown();
                    saved[i] = sparvik_test::ReadBytes(files[2 * i]);
                    files[2 * i + 1] = Scratch("locale-" + std::to_string(i) + "-older.rft");
                    sparvik_test::WriteBytes(files[2 * i + 1], AsACommaWindowWroteIt(saved[i]));
                }
            // A window of the same locale opens the files as a comma window wrote them: what the
            // other locale's must hold after each Open of the files as saved.
            StartIn(!metricOf(0));
            held = openEach(true);
            window->close();
            window.reset();
        }
        std::optional<sparvik_test::GermanNumbers> german;
        if (!typedWithComma)
            german.emplace();
        StartIn(!metricOf(0));
        ASSERT_EQ(State().MzrConverter1.LocaleDecimalMark(), typedWithComma ? '.' : ',');
        const std::vector<std::map<std::string, std::string>> other = openEach(false);
        for (std::size_t i = 0; i < held.size() && i < other.size(); ++i)
            EXPECT_EQ(sparvik_test::WindowValueDifferences(held[i], other[i]), std::vector<std::string>{})
                << kLocaleRoofs[i].roof << (kLocaleRoofs[i].customGambrel ? " (custom)" : "") << ": the window of the other locale";
        window->close();
        window.reset();
    }
}

} // namespace
} // namespace e2e_test
