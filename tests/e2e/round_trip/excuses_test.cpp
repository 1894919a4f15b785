// Each known fault takes the difference it names and not one planted beside it.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/round_trip/excuses.h"

namespace e2e_test::round_trip {
namespace {

// Whether the fault takes the difference, for a roof of these steps saved with these keys,
// whose round trip found it beside `others`.
bool Explains(const std::string& fault, const std::string& roofType, bool metric, std::vector<Step> steps,
              const std::map<std::string, std::string>& saved, const Difference& d,
              std::vector<Difference> others = {})
{
    steps.insert(steps.begin(), Step{Act::Roof, roofType, {}, {}, -1});
    const RoofCase roof{roofType, 0, metric, 0, 0, std::move(steps)};
    others.push_back(d);
    return KnownFault(fault).explains(Case{roof, saved, others}, d);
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
        const Difference box{opened, "panel page 0: chkKneewall(0)", "[1] Kneewall", "[0] Kneewall"};
        const Difference label{opened, "panel page 0: Label(0)", "Kneewall Height", "Kneewall Height (disabled)"};
        const Difference shownZero{opened, "panel page 0: FtKneewall(0)", "0\"", "0\" (disabled)"};
        EXPECT_TRUE(Explains(f, "Common Gable", false, {tick}, none, box, {shownZero}));
        EXPECT_TRUE(Explains(f, "Common Gable", false, {tick}, none, label, {shownZero}));
        EXPECT_TRUE(Explains(f, "Common Gable", false, {tick}, none, shownZero));
        EXPECT_TRUE(Explains(f, "Common Gable", true, {tick}, none, box,
                             {{opened, "panel page 0: FtKneewall(0)", "0 mm", "0 mm (disabled)"}}));
        // A height the file keeps, a height other than 0 greyed, another field: none of them.
        EXPECT_FALSE(Explains(f, "Common Gable", false, {tick}, {{"Kneewall1", "24"}}, box, {shownZero}));
        EXPECT_FALSE(Explains(f, "Common Gable", false, {tick}, none,
                              {opened, "panel page 0: FtKneewall(0)", "4'-7\"", "4'-7\" (disabled)"}));
        EXPECT_FALSE(Explains(f, "Common Gable", false, {tick}, none,
                              {opened, "panel page 0: FtOverhang(0)", "10 1/2\"", "1'-0\""}));
        // The box and its caption of a height shown that the file lost (4'-7" saved as 0), of one
        // the window showed in another comparison, or with no height shown: the file's 0 is not
        // the window's.
        const Difference lost{opened, "panel page 0: FtKneewall(0)", "4'-7\"", "0\" (disabled)"};
        EXPECT_FALSE(Explains(f, "Common Gable", false, {tick}, none, box, {lost}));
        EXPECT_FALSE(Explains(f, "Common Gable", false, {tick}, none, label, {lost}));
        EXPECT_FALSE(Explains(f, "Common Gable", false, {tick}, none, box,
                              {{When::Reference, "panel page 0: FtKneewall(0)", "0\"", "0\" (disabled)"}}));
        EXPECT_FALSE(Explains(f, "Common Gable", false, {tick}, none, box));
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
}

} // namespace
} // namespace e2e_test::round_trip
