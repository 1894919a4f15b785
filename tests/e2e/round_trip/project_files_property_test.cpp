// What the window saves, Open takes back; what Open refuses changes nothing. For random roofs of
// every roof type in both unit systems, typed into the real window by the roof drawer:
//   - saved, opened in a new window and saved again, the project is the same bytes, and the
//     Open says nothing;
//   - a typed rise saved beside another angle of its seven digits that prints as its own
//     (a list that kept an angle typed before the rise), opened and saved again, is the same
//     bytes: the seat and heel saved are the rise's, not the angle's;
//   - the file saved, damaged at random (a value out of range, negative, no number, empty, a
//     lock of -1, a gambrel height of 0, a key removed, the file cut short), is either opened
//     without a message, or refused with one message and the window left exactly as it was:
//     every panel text and value, shown or hidden, every list's row, label, check box and menu
//     mark, every input of both rezudes, the view tab and input page shown, the project's file
//     and name and the caption. Damaged files are opened both in the window the roof was typed
//     into and in the one that opened it, with a random view tab shown first.
// The roofs and damages come from a fixed seed; by hand:
//   SPARVIK_FILE_PROPERTY_SEED     another seed;
//   SPARVIK_FILE_PROPERTY_ROOFS    roofs per roof type and unit system (default kFileRoofs);
//   SPARVIK_FILE_PROPERTY_DAMAGES  damaged files per roof (default kDamagesPerRoof);
//   SPARVIK_FILE_PROPERTY_ONLY     one roof, "Dutch Hip:metric:3".
#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "input/roof_types.h"
#include "tests/e2e/round_trip/roof_drawer.h"
#include "tests/e2e/round_trip/roof_window.h"
#include "tests/support/file_bytes.h"
#include "tests/support/project_keys.h"
#include "tests/support/window_values.h"

namespace e2e_test::round_trip {
namespace {

constexpr int kFileRoofs = 1;
constexpr int kDamagesPerRoof = 6;
constexpr uint64_t kFileSeed = 20240717;

uint64_t FileEnvNumber(const char* name, uint64_t otherwise)
{
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : otherwise;
}

// The lines of a project file, each without its CR LF.
std::vector<std::string> ProjectLinesOf(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::istringstream in(bytes);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::string BytesOfLines(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& line : lines)
        out += line + "\r\n";
    return out;
}

// The file of a roof whose main rise was typed, with the main degree list showing another angle
// that a window keeps beside it: one of more places whose rise, d tan a, has the seven digits
// the file gives the rise but is another Single, and which prints as the rise's own angle to
// four places (typed before the rise, the list keeps it). None where no such angle is near.
std::optional<std::string> WithAnAngleOfTheSameDigits(const std::string& saved, float rise)
{
    // The unit system the roof ended in (a roof may be switched on the way).
    const double d = sparvik_test::ProjectValue(saved, "Units") == "1" ? 1000 : 12;
    const auto digits = [](double v, const char* form) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, form, v);
        return std::string(buffer);
    };
    // A rise typed: the one in use is the Single of the digits saved (an angle's rise is not).
    const std::string slope = sparvik_test::ProjectValue(saved, "Slope");
    if (static_cast<float>(std::strtod(slope.c_str(), nullptr)) != rise)
        return std::nullopt;
    constexpr double kDegrees = 180 / 3.14159265358979323846;
    const double own = std::atan(static_cast<double>(rise) / d) * kDegrees;
    for (int places = 5; places <= 9; ++places) {
        const double step = std::pow(10.0, -places);
        for (const double angle : {std::round(own / step) * step, (std::round(own / step) + 1) * step,
                                   (std::round(own / step) - 1) * step}) {
            const float ofAngle = static_cast<float>(d * std::tan(angle / kDegrees));
            if (ofAngle == rise || digits(static_cast<double>(ofAngle), "%.7g") != slope ||
                digits(angle, "%.4f") != digits(own, "%.4f"))
                continue;
            std::string text = digits(angle, ("%." + std::to_string(places) + "f").c_str());
            return sparvik_test::WithProjectValue(saved, "Degrees0", text);
        }
    }
    return std::nullopt;
}

// A damaged copy of a project file and what was done to it.
struct Damaged {
    std::string bytes;
    std::string what;
};

// One random damage of the file: a key's value replaced (out of range, negative, no number,
// empty, a lock of -1, a gambrel height of 0), a key removed or the file cut short.
// `harm` names the damage (0 to 9), or -1 for one drawn.
Damaged Damage(Draw& d, const std::string& saved, int harm = -1)
{
    std::vector<std::string> lines = ProjectLinesOf(saved);
    std::vector<std::size_t> keyed;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find('=') != std::string::npos)
            keyed.push_back(i);
    if (keyed.empty())
        return {saved.substr(0, saved.size() / 2), "cut in half"};
    const auto setValue = [&](std::size_t line, const std::string& value) {
        const std::string key = lines[line].substr(0, lines[line].find('='));
        lines[line] = key + "=" + value;
        return Damaged{BytesOfLines(lines), key + " = \"" + value + "\""};
    };
    const auto lineOfKey = [&](const std::vector<std::string>& keys) -> std::optional<std::size_t> {
        std::vector<std::size_t> found;
        for (const std::size_t i : keyed)
            for (const std::string& k : keys)
                if (lines[i].rfind(k + "=", 0) == 0)
                    found.push_back(i);
        if (found.empty())
            return std::nullopt;
        return d.Pick(found);
    };
    const std::size_t line = d.Pick(keyed);
    const std::string value = lines[line].substr(lines[line].find('=') + 1);
    switch (harm >= 0 ? harm : d.Int(0, 8)) {
    case 0: return setValue(line, d.Pick(std::vector<std::string>{"1e9", "99999999", "3.5e38", "1e39", "65536"}));
    case 1: return setValue(line, value.empty() || value[0] == '-' ? "-1" : "-" + value);
    case 2: return setValue(line, d.Pick(std::vector<std::string>{"abc", "12 ft 2 in", "1,5", "nan", "inf", "--3"}));
    case 3: return setValue(line, "");
    case 4:
        if (const auto lock = lineOfKey({"HeelLocked", "SeatLocked", "HeelLocked2", "SeatLocked2"}))
            return setValue(*lock, "-1");
        return setValue(line, "-1");
    case 5:
        if (const auto height = lineOfKey({"LowerHeight", "UpperHeight"}))
            return setValue(*height, "0");
        return setValue(line, "0");
    case 6: {
        const std::string key = lines[line].substr(0, lines[line].find('='));
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(line));
        return {BytesOfLines(lines), key + " removed"};
    }
    case 7: {
        const std::size_t keep = static_cast<std::size_t>(d.Int(0, static_cast<int>(lines.size()) - 1));
        lines.resize(keep);
        return {BytesOfLines(lines), "cut after " + std::to_string(keep) + " lines"};
    }
    default: {
        const std::size_t at = static_cast<std::size_t>(d.Int(0, static_cast<int>(saved.size()) - 1));
        return {saved.substr(0, at), "cut after byte " + std::to_string(at)};
    }
    }
}

class ProjectFilesProperty : public RoofWindow, public testing::WithParamInterface<TypeAndUnits> {
protected:
    // Everything a refused Open must leave as it was.
    sparvik_test::WindowValues AsItStands()
    {
        sparvik_test::WindowValues v = sparvik_test::ReadWindowValues(*window);
        v["view tab shown"] = std::to_string(window->viewTabs()->CurrentTab());
        v["input page shown"] = std::to_string(Panel().InputTabs().CurrentTab());
        v["file"] = State().m_FilePath;
        v["project name"] = State().m_ProjectName;
        v["caption"] = window->windowTitle().toStdString();
        return v;
    }

    // A random view tab shown, then each damage opened: taken without a message, or refused
    // with one and the window as it was.
    // A third of them are a custom gambrel's file with a height of 0 or another damage: a file
    // refused only once its roof is worked out, after the window has taken part of it.
    void OpenDamaged(Draw& d, const std::string& saved, int count, const std::string& where)
    {
        for (int k = 0; k < count; ++k) {
            input::TabStrip& tabs = *window->viewTabs();
            ClickTab(tabs, d.Int(0, tabs.TabCount() - 1));
            LeaveTheFields();
            const bool gambrel = d.Chance(1.0 / 3);
            const Damaged damaged =
                gambrel ? Damage(d, gambrel_, d.Chance(0.5) ? 5 : -1) : Damage(d, saved);
            SCOPED_TRACE(where + ", damaged file " + std::to_string(k) + (gambrel ? " (the custom gambrel's)" : "") +
                         ": " + damaged.what);
            // A name of its own, so that a file opened before is not taken for it.
            const std::string file = Scratch("damaged-" + std::to_string(opened_++) + ".rft");
            sparvik_test::WriteBytes(file, damaged.bytes);
            const sparvik_test::WindowValues before = AsItStands();
            const std::size_t from = prompts.Messages().size();
            OpenProject(file);
            const std::vector<std::string> errors = ErrorsSince(from);
            if (State().m_FilePath == file) {
                // Taken without a message, but for the one a roof of a figure no one can cut
                // opens with.
                EXPECT_EQ(errors, CutNoticeOfTheRoof()) << "opened, yet with a message";
                continue;
            }
            EXPECT_EQ(errors.size(), 1u) << "refused, with messages " << testing::PrintToString(errors);
            EXPECT_EQ(sparvik_test::WindowValueDifferences(before, AsItStands()), std::vector<std::string>{})
                << "refused (" << testing::PrintToString(errors) << "), yet the window changed";
        }
    }

    // The roof's steps typed into a new window, saved into the scratch file of that name; the
    // file's path.
    std::string TypeAndSave(const RoofCase& roof, const std::string& name)
    {
        TypeAfresh(roof);
        const std::size_t from = prompts.Messages().size();
        const std::string file = SaveScratch(name);
        EXPECT_TRUE(QFile::exists(QString::fromStdString(file))) << testing::PrintToString(ErrorsSince(from));
        return file;
    }

    // A custom gambrel of the unit system, as saved.
    void SaveAGambrel(uint64_t seed, bool metric)
    {
        const auto& types = input::kRoofTypes;
        const auto at = std::find_if(types.begin(), types.end(),
                                     [](const auto& t) { return std::string(t.text) == "Gambrel Roof"; });
        ASSERT_NE(at, types.end());
        const int index = static_cast<int>(at - types.begin());
        RoofCase roof{at->text, index, metric, 0, seed, {}};
        Draw d(RoofSeed(seed ^ 0x5A5A, index, metric, 0));
        roof.steps = DrawRoof(d, roof.roof, metric);
        gambrel_ = sparvik_test::WithProjectValue(sparvik_test::ReadBytes(TypeAndSave(roof, "gambrel.rft")),
                                                  "GambrelType", "Custom");
    }

    int opened_ = 0;
    std::string gambrel_;
};

TEST_P(ProjectFilesProperty, WhatIsSavedOpensAsSavedAndARefusedOpenChangesNothing)
{
    const TypeAndUnits& kind = GetParam();
    const uint64_t seed = FileEnvNumber("SPARVIK_FILE_PROPERTY_SEED", kFileSeed);
    const int roofs = static_cast<int>(FileEnvNumber("SPARVIK_FILE_PROPERTY_ROOFS", kFileRoofs));
    const int damages = static_cast<int>(FileEnvNumber("SPARVIK_FILE_PROPERTY_DAMAGES", kDamagesPerRoof));
    const char* only = std::getenv("SPARVIK_FILE_PROPERTY_ONLY");
    const std::string roofText = input::kRoofTypes[static_cast<std::size_t>(kind.roofIndex)].text;
    for (int n = 0; n < roofs; ++n) {
        RoofCase roof{roofText, kind.roofIndex, kind.metric, n, seed, {}};
        if (only && roof.Name() != only)
            continue;
        Draw d(RoofSeed(seed, kind.roofIndex, kind.metric, n));
        roof.steps = DrawRoof(d, roofText, kind.metric);
        std::string steps;
        for (const Step& step : roof.steps)
            steps += "\n  " + Describe(step);
        SCOPED_TRACE("seed " + std::to_string(seed) + ", roof " + roof.Name() + " (SPARVIK_FILE_PROPERTY_SEED=" +
                     std::to_string(seed) + " SPARVIK_FILE_PROPERTY_ONLY='" + roof.Name() + "'), steps:" + steps);

        SaveAGambrel(seed + static_cast<uint64_t>(n), roof.metric);
        const std::string file = TypeAndSave(roof, "property.rft");
        const std::vector<std::string> notice = CutNoticeOfTheRoof();
        const std::string saved = sparvik_test::ReadBytes(file);
        const float rise = State().Rezude1->Slope();
        Draw damage(d.Next());
        OpenDamaged(damage, saved, damages / 2, "the window typed into");

        Start();
        const std::size_t from = prompts.Messages().size();
        OpenProject(file);
        EXPECT_EQ(ErrorsSince(from), notice);
        EXPECT_EQ(State().m_FilePath, file);
        const std::string again = sparvik_test::ReadBytes(SaveScratch("property-again.rft"));
        EXPECT_EQ(saved, again) << FirstDifference(saved, again);
        OpenDamaged(damage, saved, damages - damages / 2, "a window that opened the file");

        // The gambrel's solver works its slopes out of its own texts.
        const std::optional<std::string> beside =
            roofText == "Gambrel Roof" ? std::nullopt : WithAnAngleOfTheSameDigits(saved, rise);
        if (beside) {
            SCOPED_TRACE("the rise saved beside the angle " + sparvik_test::ProjectValue(*beside, "Degrees0"));
            const std::string twin = Scratch("property-beside.rft");
            sparvik_test::WriteBytes(twin, *beside);
            const std::size_t before = prompts.Messages().size();
            OpenProject(twin);
            EXPECT_EQ(ErrorsSince(before), std::vector<std::string>{});
            const std::string twinAgain = sparvik_test::ReadBytes(SaveScratch("property-beside-again.rft"));
            EXPECT_EQ(*beside, twinAgain) << FirstDifference(*beside, twinAgain);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRoofType, ProjectFilesProperty, testing::ValuesIn(EveryTypeAndUnits()),
                         TypeAndUnitsName);

} // namespace
} // namespace e2e_test::round_trip
