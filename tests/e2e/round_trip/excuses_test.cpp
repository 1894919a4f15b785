// Each known fault takes the difference it names and not one planted beside it.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/round_trip/excuses.h"

namespace e2e_test::round_trip {
namespace {

// Whether the fault takes the difference, for a roof of these steps saved with these keys.
bool Explains(const std::string& fault, const std::string& roofType, bool metric, std::vector<Step> steps,
              const std::map<std::string, std::string>& saved, const Difference& d)
{
    steps.insert(steps.begin(), Step{Act::Roof, roofType, {}, {}, -1});
    const RoofCase roof{roofType, 0, metric, 0, 0, std::move(steps)};
    return KnownFault(fault).explains(Case{roof, saved}, d);
}

// Each known fault takes the difference it names and not one planted beside it: the same key
// under another condition, or another key under the same one.
TEST(RoundTripKnownFaults, EachTakesItsOwnDifferenceOnly)
{
    const When opened = When::NewWindow;
    {
        const std::string f = "a kneewall box cleared keeps";
        const Step tick{Act::Check, "chkKneewall(0)", {}, {}, -1};
        const std::map<std::string, std::string> none{{"Kneewall1", "0"}};
        const Difference greyed{opened, "panel page 0: FtKneewall(0)", "4'-7\" (disabled)", "0\" (disabled)"};
        EXPECT_TRUE(Explains(f, "Dual Slope", false, {tick}, none, greyed));
        // A height the file keeps, a field shown enabled, the box or another field: none of them.
        EXPECT_FALSE(Explains(f, "Dual Slope", false, {tick}, {{"Kneewall1", "24"}}, greyed));
        EXPECT_FALSE(Explains(f, "Dual Slope", false, {tick}, none,
                              {opened, "panel page 0: FtKneewall(0)", "4'-7\"", "0\" (disabled)"}));
        EXPECT_FALSE(Explains(f, "Dual Slope", false, {tick}, none,
                              {opened, "panel page 0: chkKneewall(0)", "[1] Kneewall", "[0] Kneewall"}));
        EXPECT_FALSE(Explains(f, "Dual Slope", false, {tick}, none,
                              {opened, "panel page 0: FtOverhang(0)", "4'-7\" (disabled)", "0\" (disabled)"}));
    }
    {
        const std::string f = "a kneewall box ticked over 0";
        const Step tick{Act::Check, "chkKneewall(0)", {}, {}, -1};
        const std::map<std::string, std::string> none{{"Kneewall1", "0"}};
        EXPECT_TRUE(Explains(f, "Common Gable", false, {tick}, none,
                             {opened, "panel page 0: chkKneewall(0)", "[1] Kneewall", "[0] Kneewall"}));
        EXPECT_TRUE(Explains(f, "Common Gable", false, {tick}, none,
                             {opened, "panel page 0: FtKneewall(0)", "0\"", "0\" (disabled)"}));
        // A height the file keeps, a height other than 0 greyed, another field: none of them.
        EXPECT_FALSE(Explains(f, "Common Gable", false, {tick}, {{"Kneewall1", "24"}},
                              {opened, "panel page 0: chkKneewall(0)", "[1] Kneewall", "[0] Kneewall"}));
        EXPECT_FALSE(Explains(f, "Common Gable", false, {tick}, none,
                              {opened, "panel page 0: FtKneewall(0)", "4'-7\"", "4'-7\" (disabled)"}));
        EXPECT_FALSE(Explains(f, "Common Gable", false, {tick}, none,
                              {opened, "panel page 0: FtOverhang(0)", "10 1/2\"", "1'-0\""}));
    }
    {
        const std::string f = "a last-common box cleared disables";
        const Step tick{Act::Check, "chkLastCommon", {}, {}, -1};
        const std::map<std::string, std::string> clear{{"LastCommonLocked", "0"}};
        const Difference greyed{opened, "panel page 0: FtLastCommon", "3600 mm (disabled)", "3600 mm"};
        EXPECT_TRUE(Explains(f, "Hip", true, {tick, tick}, clear, greyed));
        // The box kept ticked, never clicked, another text, another field: none of them.
        EXPECT_FALSE(Explains(f, "Hip", true, {tick}, {{"LastCommonLocked", "1"}}, greyed));
        EXPECT_FALSE(Explains(f, "Hip", true, {}, clear, greyed));
        EXPECT_FALSE(Explains(f, "Hip", true, {tick, tick}, clear,
                              {opened, "panel page 0: FtLastCommon", "3600 mm (disabled)", "3658 mm"}));
        EXPECT_FALSE(Explains(f, "Hip", true, {tick, tick}, clear,
                              {opened, "panel page 0: FtKneewall(0)", "0 mm (disabled)", "0 mm"}));
    }
    {
        const std::string f = "a bay refused says why";
        const std::map<std::string, std::string> cleared{{"Projection", "0"}, {"Face", "0"}, {"Back", "0"},
                                                         {"BayAngle", "0"}};
        const std::string why = "the bay entered cannot be built: its back, 1417, is shorter than twice its side "
                                "wall, 1455, so its hips would cross.]";
        const std::string given =
            "the projection, the width at the face, the width at the back and the bay angle must all be given.]";
        const auto dxf = [](const std::string& was, const std::string& now) {
            const std::string head = "[message Export DXF: There is nothing to export on this tab: ";
            return " (line 2: \"" + head + was + "\" became \"" + head + now + "\")";
        };
        const auto page = [](const std::string& was, const std::string& now) {
            const std::string head = "[message Print: There is nothing to print on this tab: ";
            return " prints another row 1: \"" + head + was + "\" became \"" + head + now + "\"";
        };
        EXPECT_TRUE(Explains(f, "Bay Roof", true, {}, cleared, {opened, "dxf Bay Common", {}, {}, dxf(why, given)}));
        EXPECT_TRUE(Explains(f, "Bay Roof", true, {}, cleared, {opened, "tab Bay Common", {}, {}, page(why, given)}));
        std::map<std::string, std::string> backTyped = cleared;
        backTyped["Back"] = "93";
        EXPECT_TRUE(Explains(f, "Bay Roof", false, {}, backTyped, {opened, "dxf Bay Hip", {}, {}, dxf(why, given)}));
        // A bay the file keeps, another message either side, a drawing: none of them.
        const std::map<std::string, std::string> kept{{"Projection", "610"}, {"Face", "625"}, {"Back", "1700"},
                                                      {"BayAngle", "57"}};
        EXPECT_FALSE(Explains(f, "Bay Roof", true, {}, kept, {opened, "dxf Bay Common", {}, {}, dxf(why, given)}));
        EXPECT_FALSE(Explains(f, "Bay Roof", true, {}, cleared,
                              {opened, "dxf Bay Common", {}, {}, dxf(why, "the main run and the dutch run must both be more than 0.]")}));
        EXPECT_FALSE(Explains(f, "Bay Roof", true, {}, cleared, {opened, "dxf Bay Common", {}, {}, dxf(given, given)}));
        EXPECT_FALSE(Explains(f, "Bay Roof", true, {}, cleared,
                              {opened, "dxf Bay Common", {}, {}, " (line 184: \"112.39\" became \"112.40\")"}));
    }
    {
        const std::string f = "a blind valley's slope worked back";
        const When reference = When::Reference;
        const std::vector<Step> ridge{{Act::Length, "FtRidge(0)", "2125", {}, -1}};
        const std::vector<Step> spun{{Act::Spin, "FtRidge(1)", {}, {}, -1}};
        const Difference drawn{reference, "tab Ridge", {}, {}, " draws another text (text \"1713\" became \"1712\")"};
        const Difference dxf{reference, "dxf Valley Plate", {}, {}, " (line 204: \"1763.09\" became \"1762.82\")"};
        const Difference angle{reference, "tab Jack Rezude", {}, {},
                               " prints another row 1: \"(5.7338º)\" became \"(5.7347º)\""};
        EXPECT_TRUE(Explains(f, "Blind Valley", true, ridge, {}, drawn));
        EXPECT_TRUE(Explains(f, "Blind Valley", true, spun, {}, dxf));
        EXPECT_TRUE(Explains(f, "Blind Valley", false, ridge, {}, angle));
        const auto mainSlope = [](const std::string& was, const std::string& now) {
            return " (line 942: \"Main Roof Slope = " + was + "\" became \"Main Roof Slope = " + now + "\")";
        };
        EXPECT_TRUE(Explains(f, "Blind Valley", true, ridge, {},
                             {reference, "dxf Design", {}, {}, mainSlope("100/1000 (5.7366º)", "100/1000 (5.7374º)")}));
        EXPECT_FALSE(Explains(f, "Blind Valley", true, ridge, {},
                              {reference, "dxf Design", {}, {}, mainSlope("100/1000 (5.7366º)", "101/1000 (5.7374º)")}));
        // No ridge length typed, another roof, a window opened, another tab or another row: none.
        EXPECT_FALSE(Explains(f, "Blind Valley", true, {{Act::Length, "FtSpan(0)", "2125", {}, -1}}, {}, drawn));
        EXPECT_FALSE(Explains(f, "Gambrel Roof", true, ridge, {}, drawn));
        EXPECT_FALSE(Explains(f, "Blind Valley", true, ridge, {}, {opened, "tab Ridge", {}, {}, drawn.note}));
        EXPECT_FALSE(Explains(f, "Blind Valley", true, ridge, {}, {reference, "tab Design", {}, {}, drawn.note}));
        EXPECT_FALSE(Explains(f, "Blind Valley", true, ridge, {},
                              {reference, "tab Jack Rezude", {}, {}, " prints another row 3: \"1'-2\"\" became \"1'-3\"\""}));
        EXPECT_FALSE(Explains(f, "Blind Valley", true, ridge, {},
                              {reference, "panel page 0: LWSlope(2)", "118 | 1000", "117 | 1000"}));
    }
    {
        const std::string f = "a blind valley's whole main rise";
        const std::vector<Step> angle{{Act::Menu, "mnuSettingsDegrees", {}, {}, -1},
                                      {Act::Degrees, "cboDegrees(0)", "26.57", {}, -1},
                                      {Act::Menu, "mnuSettingsRiseOverRun", {}, {}, -1}};
        const Difference box{opened, "panel page 0: LWSlope(2)", "1.0 | 12", "1 | 12"};
        const Difference key{When::SavedAgain, "file Slope2", "1.0", "1"};
        EXPECT_TRUE(Explains(f, "Blind Valley", false, angle, {}, box));
        EXPECT_TRUE(Explains(f, "Blind Valley", false, angle, {}, key));
        // Without the angle typed, another roof, another number, another box: none of them.
        EXPECT_FALSE(Explains(f, "Blind Valley", false, {angle[0], angle[2]}, {}, box));
        EXPECT_FALSE(Explains(f, "Hip", false, angle, {}, box));
        EXPECT_FALSE(Explains(f, "Blind Valley", false, angle, {}, {opened, "panel page 0: LWSlope(2)", "1.0 | 12", "2 | 12"}));
        EXPECT_FALSE(Explains(f, "Blind Valley", false, angle, {}, {opened, "panel page 0: LWSlope(2)", "1.5 | 12", "1 | 12"}));
        EXPECT_FALSE(Explains(f, "Blind Valley", false, angle, {}, {opened, "panel page 0: LWSlope(0)", "1.0 | 12", "1 | 12"}));
        EXPECT_FALSE(Explains(f, "Blind Valley", false, angle, {}, {When::SavedAgain, "file Slope2", "1.2", "1"}));
    }
}

} // namespace
} // namespace e2e_test::round_trip
