// Every angle text a degree list is given, typed or opened, is refused with its reason or is
// its slope: random texts (negative, 0, 90, past 90 and 180, up to fifteen decimals, blanks
// around, the window's decimal mark and the other) typed into every degree list a person can
// type into, on every roof type, in both unit systems, with a decimal point and with a decimal
// comma for the whole window (every converter and every figure, as a user's locale gives it);
// and the same text, as a save writes it, written into the list's key of a project file beside
// the rise of its angle. A text that is no number, an angle of 0 and one not between 0 and 90 degrees are
// refused with their reasons; an angle a in between gives the rise d tan a (d = 12 or 1000,
// worked out here), or is refused by a rule on rises (never by one on angles). An angle taken
// shows as typed, saves as typed with a point for the window's mark (a file holds its numbers
// so in every locale), and opens in a new window as that number, with the same slope, in the
// window's mark (a comma window shows 37,5 for 37.5 whichever mark it was typed with).
//
//   SPARVIK_ANGLE_SEED   another seed (a number);
//   SPARVIK_ANGLE_TEXTS  texts per degree list and window (default kAnglesPerList).
#include <QLineEdit>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/numbers.h"
#include "document/field_rules.h"
#include "input/commit_steps.h"
#include "input/roof_types.h"
#include "tests/e2e/round_trip/roof_window.h"
#include "tests/e2e/round_trip/steps.h"
#include "tests/support/file_bytes.h"
#include "tests/support/german_locale.h"
#include "tests/support/project_keys.h"

namespace e2e_test::round_trip {
namespace {

// Texts per degree list in each window: 12 roofs x 2 unit systems x 2 marks x 1 to 3 lists.
constexpr int kAnglesPerList = 1;
constexpr uint64_t kAngleSeed = 20250307;
constexpr double kPi = 3.14159265358979;

uint64_t AngleSeedOfTheRun()
{
    if (const char* text = std::getenv("SPARVIK_ANGLE_SEED"))
        return std::strtoull(text, nullptr, 10);
    return kAngleSeed;
}

int AnglesOfTheRun()
{
    if (const char* text = std::getenv("SPARVIK_ANGLE_TEXTS"))
        return std::max(0, std::atoi(text));
    return kAnglesPerList;
}

std::string Trimmed(const std::string& text)
{
    const std::size_t from = text.find_first_not_of(' ');
    if (from == std::string::npos)
        return {};
    return text.substr(from, text.find_last_not_of(' ') - from + 1);
}

// An angle text as a person types it, and the angle the test reads in it.
struct AngleText {
    std::string text;
    std::optional<double> angle; // none for a text that is no number
    bool otherMark = false;      // written with the mark the window does not write
};

std::string Fixed(double v, int places, char mark)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", places, v);
    std::string text = buffer;
    for (char& c : text)
        if (c == '.')
            c = mark;
    return text;
}

double AngleDrawn(Draw& d)
{
    switch (d.Int(0, 11)) {
    case 0: return -d.Real(0, 200);
    case 1: return 0;
    case 2: return 90;
    case 3: return d.Real(90, 180);
    case 4: return d.Chance(0.3) ? 583 : d.Real(180, 1000);
    case 5: return d.Real(0, 0.1);            // as flat as a box shows
    case 6: return 90 - d.Real(0, 0.1);       // as steep as a box shows
    case 7: return d.Chance(0.5) ? 180 : 360; // a tangent of 0
    default: return d.Real(0.1, 89.9);
    }
}

// A text of an angle drawn: to 0 to 15 places, with the window's mark (mostly) or the other,
// blanks around it at times. In a comma window the lists read a point as well; in a point
// window a comma groups thousands only, so such a text is no angle there.
AngleText DrawAngleText(Draw& d, char mark)
{
    const double angle = AngleDrawn(d);
    const int places = d.Chance(0.3) ? 0 : d.Int(1, 15);
    const bool other = places > 0 && d.Chance(0.2);
    const char used = other ? (mark == ',' ? '.' : ',') : mark;
    std::string text = Fixed(angle, places, used);
    if (d.Chance(0.2))
        text = std::string(static_cast<std::size_t>(d.Int(1, 2)), ' ') + text;
    if (d.Chance(0.2))
        text += std::string(static_cast<std::size_t>(d.Int(1, 2)), ' ');
    AngleText t{text, std::nullopt, other};
    if (used == '.' || mark == ',') {
        std::string plain = Trimmed(text);
        for (char& c : plain)
            if (c == ',')
                c = '.';
        t.angle = std::strtod(plain.c_str(), nullptr);
    }
    return t;
}

double RiseOf(double d, double angle) { return d * std::tan(angle * kPi / 180); }

// The reason an angle typed is refused for, by the test's own reading; null where the angle
// gives a slope.
const char* AngleReason(const std::optional<double>& angle)
{
    if (!angle)
        return input::commit::kNotAnAngle;
    if (*angle == 0)
        return input::commit::kZeroAngle;
    if (!(*angle > 0 && *angle < 90))
        return input::commit::kAngleRange;
    return nullptr;
}

struct AngleRoof {
    const char* roof;
    bool customGambrel;
};
constexpr AngleRoof kAngleRoofs[] = {
    {"Common Gable", false}, {"Common Shed", false}, {"Dual Slope", false},  {"Hip", false},
    {"Valley", false},       {"Unequal Span Valley", false}, {"Bay Roof", false}, {"Dutch Hip", false},
    {"Blind Valley", false}, {"Octagon", false},     {"Gambrel Roof", false}, {"Gambrel Roof", true},
};

// The key of the rise beside a degree list's key, and whether the file keeps it as its box
// shows it (the blind valley's main roof and the gambrel's slopes) rather than as a number.
struct RiseKey {
    std::string key;
    bool asShown;
};
RiseKey RiseKeyOf(const std::string& roof, int list)
{
    if (roof == "Gambrel Roof")
        return {list == 0 ? "UpperSlope" : "LowerSlope", true};
    if (list == 0)
        return {"Slope", false};
    if (list == 1)
        return {"Slope2", false};
    if (roof == "Blind Valley")
        return {"Slope2", true};
    return {"HipEndSlope", false};
}

// The bytes without the line of `key`, as files of older programs lack it.
std::string WithoutKey(std::string bytes, const std::string& key)
{
    const std::size_t at = ("\n" + bytes).find("\n" + key + "=");
    if (at == std::string::npos)
        return bytes;
    const std::size_t end = bytes.find('\n', at);
    return bytes.erase(at, end == std::string::npos ? std::string::npos : end - at + 1);
}

// A rise as its box shows it, as a file holds it: whole thousandths in metric, four places in
// imperial, with a point.
std::string RiseShownText(double rise, bool metric)
{
    return Decimal(rise, metric ? 0 : 4);
}

// A degree list's text as a file holds it: the window's mark written as a point.
std::string AngleInFile(std::string text, char mark)
{
    for (char& c : text)
        if (c == mark)
            c = '.';
    return text;
}

// A number text of a file as a window with the mark shows it.
std::string AngleInWindow(std::string text, char mark)
{
    for (char& c : text)
        if (c == '.')
            c = mark;
    return text;
}

class AngleProperty : public RoofWindow, public testing::WithParamInterface<bool> {
protected:
    struct List {
        int index;
        int page;
    };
    // The degree lists a person can type into, with the input page each is on.
    std::vector<List> TypedLists()
    {
        std::vector<List> out;
        input::TabStrip& pages = Panel().InputTabs();
        for (int page = 0; page < pages.TabCount(); ++page) {
            if (pages.TabCount() > 1)
                ClickTab(pages, page);
            for (int i = 0; i < 3; ++i) {
                input::ComboBox& list = Panel().cboDegrees(i);
                if (list.isVisible() && list.isEnabled() && !list.Locked() && list.lineEdit())
                    out.push_back({i, page});
            }
        }
        return out;
    }
    void ShowPage(int page)
    {
        if (Panel().InputTabs().TabCount() > 1 && Panel().InputTabs().CurrentTab() != page)
            ClickTab(Panel().InputTabs(), page);
    }
    // A new window in the unit system, the roof chosen, slopes entered in degrees.
    void NewRoof(const AngleRoof& roof, bool metric)
    {
        StartAfresh();
        if (metric)
            SwitchUnits(true);
        ChooseRoof(roof.roof);
        if (roof.customGambrel)
            window->RunCommand(app::MenuItemByName("mnuGambrelCustom", -1)->id);
        window->RunCommand(kSettingsDegrees);
        QApplication::processEvents();
    }
    // The rise the roof works with for a list: the rezude's slope it gives (in full, as an
    // angle gives it), or the pair's where only the pair holds it (the blind valley's main
    // roof).
    double RiseInUse(int list)
    {
        const CRezude& r1 = *State().Rezude1;
        const CRezude& r2 = *State().Rezude2;
        const bool gambrel = State().RoofType == common::RoofType::Gambrel;
        switch (list) {
        case 0: return gambrel ? r2.Slope() : r1.Slope();
        case 1: return r2.Slope();
        default:
            if (gambrel)
                return r1.Slope();
            if (State().RoofType == common::RoofType::Hip || State().RoofType == common::RoofType::BastardHip)
                return r1.HipEndSlope();
            return Panel().LWSlope(list).LeftValue();
        }
    }
    // What the roof holds of its slopes, and what the list and its pair show.
    std::map<std::string, std::string> Slopes(int list)
    {
        std::map<std::string, std::string> out;
        for (const auto& [name, r] : {std::pair{"Rezude1", State().Rezude1.get()}, {"Rezude2", State().Rezude2.get()}})
            for (const auto& [key, value] : InputsOf(*r, name, State().RoofType))
                if (key.find("lope") != std::string::npos || key.find("egrees") != std::string::npos)
                    out[key] = value;
        out["list"] = Trimmed(Panel().cboDegrees(list).Text().toStdString());
        out["rise"] = Panel().LWSlope(list).LeftText().toStdString();
        out["rise in use"] = std::to_string(RiseInUse(list));
        return out;
    }
    // The slope the list gives is the angle's: the roof works with d tan a.
    void ExpectRiseOfAngle(int list, double angle, const char* where)
    {
        const double d = State().SlopeDenominator;
        const double rise = RiseOf(d, angle);
        EXPECT_NEAR(RiseInUse(list), rise, rise * 2e-7 + 1e-9)
            << where << ": the rise of " << angle << " degrees, " << d << " tan a";
    }

    void TypedAngle(const AngleRoof& roof, const List& list, const AngleText& t, bool metric);
    void SavedAngle(const AngleRoof& roof, const List& list, const AngleText& t, const std::string& base, bool metric);
};

// Typed: refused for the test's reason, or its slope; taken, it saves as typed and opens as
// typed in a new window (which the run goes on in).
void AngleProperty::TypedAngle(const AngleRoof& roof, const List& list, const AngleText& t, bool metric)
{
    ShowPage(list.page);
    const std::map<std::string, std::string> before = Slopes(list.index);
    const std::size_t messages = prompts.Messages().size();
    window->SetStatusBarText("");
    TypeDegrees(list.index, t.text);
    EXPECT_EQ(ErrorsSince(messages), std::vector<std::string>{});
    const std::string status = window->StatusBarText();
    const char* reason = AngleReason(t.angle);
    if (reason) {
        // A comma beside a decimal point groups thousands: such a text is a comma for the
        // point, no angle, 0 or past 90.
        if (t.otherMark && !t.angle)
            EXPECT_TRUE(status == input::commit::kRiseFaults.comma || status == input::commit::kNotAnAngle ||
                        status == input::commit::kZeroAngle || status == input::commit::kAngleRange)
                << status;
        else
            EXPECT_EQ(status, reason);
        std::map<std::string, std::string> after = Slopes(list.index);
        after["list"] = before.at("list");
        EXPECT_EQ(after, before) << "refused, the slope stays";
        return;
    }
    if (!status.empty()) {
        // Refused by a rule on rises (too flat for the box, too steep, more jacks than the
        // layouts count ...), never by one on angles.
        for (const char* angleReason : {input::commit::kNotAnAngle, input::commit::kZeroAngle, input::commit::kAngleRange})
            EXPECT_NE(status, angleReason);
        return;
    }
    EXPECT_EQ(Trimmed(Panel().cboDegrees(list.index).Text().toStdString()), Trimmed(t.text)) << "shown as typed";
    ExpectRiseOfAngle(list.index, *t.angle, "typed");
    std::map<std::string, std::string> typed = Slopes(list.index);
    const std::string file = SaveScratch("angle-typed.rft");
    const std::string bytes = sparvik_test::ReadBytes(file);
    const char mark = State().MzrConverter1.LocaleDecimalMark();
    const std::string saved = AngleInFile(Trimmed(t.text), mark);
    EXPECT_EQ(Trimmed(sparvik_test::ProjectValue(bytes, "Degrees" + std::to_string(list.index))), saved)
        << "saved as typed, with a point";
    typed["list"] = AngleInWindow(saved, mark);
    StartAfresh();
    if (metric)
        SwitchUnits(true);
    std::vector<Difference> found;
    OpenLeavingTheFields(file, When::NewWindow, found);
    for (const Difference& f : found)
        ADD_FAILURE() << "opened: " << f.after;
    ShowPage(list.page);
    EXPECT_EQ(Slopes(list.index), typed) << "opened as typed";
    (void)roof;
}

// Written into the list's key beside the rise of its angle as a save writes them (the text with
// a point for the window's mark, the rise to the file's seven digits): refused naming the key
// for the test's reason, or opened as typed would be. A text that is no number gives no angle,
// and is no refusal.
void AngleProperty::SavedAngle(const AngleRoof& roof, const List& list, const AngleText& t, const std::string& base,
                               bool metric)
{
    const std::string key = "Degrees" + std::to_string(list.index);
    const char mark = State().MzrConverter1.LocaleDecimalMark();
    const std::string written = AngleInFile(t.text, mark);
    std::string bytes = sparvik_test::WithProjectValue(base, key, written);
    const double d = metric ? 1000 : 12;
    if (t.angle && std::isfinite(RiseOf(d, *t.angle))) {
        // The rise as a save writes it: a number to seven digits, or its box's text.
        const RiseKey rise = RiseKeyOf(roof.roof, list.index);
        char number[64];
        std::snprintf(number, sizeof number, "%.7g", static_cast<double>(common::ToSingle(RiseOf(d, *t.angle))));
        bytes = sparvik_test::WithProjectValue(bytes, rise.key,
                                               rise.asShown ? RiseShownText(RiseOf(d, *t.angle), metric) : number);
        // A hip end of its own slope is stored as a roof of type 12.
        if (std::string(roof.roof) == "Hip" && list.index == 2)
            bytes = sparvik_test::WithProjectValue(bytes, "RezudeType", "12");
        // The custom gambrel's heights give its slopes where the file holds them: the base's
        // would give the base's slopes back.
        if (roof.customGambrel)
            for (const char* height : {"UpperHeight", "LowerHeight"})
                bytes = WithoutKey(bytes, height);
    }
    const std::string file = Scratch("angle-written.rft");
    sparvik_test::WriteBytes(file, bytes);
    StartAfresh();
    if (metric)
        SwitchUnits(true);
    const std::size_t messages = prompts.Messages().size();
    OpenProject(file);
    const std::vector<std::string> errors = ErrorsSince(messages);
    if (!t.angle) {
        EXPECT_EQ(errors, std::vector<std::string>{}) << "no angle is no refusal";
        return;
    }
    const char* reason = AngleReason(t.angle);
    if (reason) {
        const std::string said = errors.empty() ? std::string() : errors.front();
        const std::string why = *t.angle == 0 ? document::kSlopeAngleZero : document::kSlopeAngleRange;
        EXPECT_NE(said.find(why), std::string::npos) << said;
        EXPECT_NE(said.find(key), std::string::npos) << said;
        return;
    }
    if (!errors.empty()) {
        for (const char* angleReason : {document::kSlopeAngleZero, document::kSlopeAngleRange})
            EXPECT_EQ(errors.front().find(angleReason), std::string::npos) << errors.front();
        return;
    }
    ShowPage(list.page);
    EXPECT_EQ(Trimmed(Panel().cboDegrees(list.index).Text().toStdString()), AngleInWindow(Trimmed(written), mark))
        << "opened as written";
    ExpectRiseOfAngle(list.index, *t.angle, "opened");
}

TEST_P(AngleProperty, EveryAngleTextIsRefusedOrIsItsSlope)
{
    const bool comma = GetParam();
    std::optional<sparvik_test::GermanNumbers> german;
    if (comma) {
        german.emplace();
        if (!german->Available())
            GTEST_SKIP() << "no German locale: no window writes a decimal comma";
    }
    const char mark = comma ? ',' : '.';
    const int texts = AnglesOfTheRun();
    for (std::size_t r = 0; r < std::size(kAngleRoofs); ++r) {
        const AngleRoof& roof = kAngleRoofs[r];
        for (const bool metric : {false, true}) {
            Draw d(RoofSeed(AngleSeedOfTheRun(), static_cast<int>(r) + (comma ? 100 : 0), metric, 0));
            NewRoof(roof, metric);
            ASSERT_EQ(State().MzrConverter1.LocaleDecimalMark(), mark);
            const std::vector<List> lists = TypedLists();
            const std::string base = sparvik_test::ReadBytes(SaveScratch("angle-base.rft"));
            for (const List& list : lists) {
                for (int n = 0; n < texts; ++n) {
                    const AngleText t = DrawAngleText(d, mark);
                    SCOPED_TRACE(std::string(roof.roof) + (roof.customGambrel ? " (custom)" : "") +
                                 (metric ? ", metric" : ", imperial") + ", list " + std::to_string(list.index) +
                                 ", \"" + t.text + "\"");
                    TypedAngle(roof, list, t, metric);
                    // A file's list reads a point or a comma alike; a point window's comma
                    // texts are left to the typed half.
                    if (t.otherMark && !comma)
                        continue;
                    SavedAngle(roof, list, t, base, metric);
                    NewRoof(roof, metric);
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Marks, AngleProperty, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& p) { return p.param ? "Comma" : "Point"; });

} // namespace
} // namespace e2e_test::round_trip
