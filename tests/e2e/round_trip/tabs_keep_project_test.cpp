// Clicking a tab shows the roof; it changes nothing of it. For a seeded roof of every roof type
// in both unit systems, typed into the real window by the roof drawer, and again in a window
// that opened its file with both heels locked (the rear lock a key the dual slope's and the
// unequal span valley's files hold): every input page and every view tab clicked in
// turn, the project saved afterwards is the same bytes as the one saved before the clicks.
#include <QFile>

#include <string>
#include <utility>
#include <vector>

#include "input/roof_types.h"
#include "tests/e2e/round_trip/roof_drawer.h"
#include "tests/e2e/round_trip/roof_window.h"
#include "tests/support/file_bytes.h"
#include "tests/support/project_keys.h"

namespace e2e_test::round_trip {
namespace {

constexpr uint64_t kTabsSeed = 20240718;

class TabsKeepProject : public RoofWindow, public testing::WithParamInterface<TypeAndUnits> {
protected:
    // The project saved, every input page and view tab clicked, and saved again: the same.
    void ClickEveryTab(const std::string& where)
    {
        SCOPED_TRACE(where);
        const std::string before = sparvik_test::ReadBytes(SaveScratch("before-tabs.rft"));
        ASSERT_FALSE(before.empty());
        input::TabStrip& pages = Panel().InputTabs();
        input::TabStrip& views = *window->viewTabs();
        for (int page = 0; page < pages.TabCount(); ++page) {
            ClickTab(pages, page);
            for (int tab = 0; tab < views.TabCount(); ++tab)
                ClickTab(views, tab);
        }
        ClickTab(pages, 0);
        ClickTab(views, 0);
        LeaveTheFields();
        const std::string after = sparvik_test::ReadBytes(SaveScratch("after-tabs.rft"));
        EXPECT_EQ(before, after) << FirstDifference(before, after);
    }
};

TEST_P(TabsKeepProject, ClickingEveryTabLeavesTheProjectAsSaved)
{
    const TypeAndUnits& kind = GetParam();
    const std::string roofText = input::kRoofTypes[static_cast<std::size_t>(kind.roofIndex)].text;
    RoofCase roof{roofText, kind.roofIndex, kind.metric, 0, kTabsSeed, {}};
    Draw d(RoofSeed(kTabsSeed, kind.roofIndex, kind.metric, 0));
    roof.steps = DrawRoof(d, roofText, kind.metric);
    std::string steps;
    for (const Step& step : roof.steps)
        steps += "\n  " + Describe(step);
    SCOPED_TRACE("roof " + roof.Name() + ", steps:" + steps);

    TypeAfresh(roof);
    // A roof type chosen or a unit switch refuses no entry: the roof they leave may hold a
    // figure no one can cut (an octagon at the degree list's 1 degree seats its longest jack
    // past its run), and its project then opens saying so.
    const bool cutFault = !CutNoticeOfTheRoof().empty();
    ClickEveryTab("the window typed into");

    // The file with both heels locked, opened in a new window.
    std::string locked = sparvik_test::ReadBytes(Scratch("before-tabs.rft"));
    for (const auto& [key, value] :
         {std::pair{"HeelLocked", "1"}, {"SeatLocked", "0"}, {"HeelLocked2", "1"}, {"SeatLocked2", "0"}})
        locked = sparvik_test::WithProjectValue(locked, key, value);
    const std::string file = Scratch("heels-locked.rft");
    sparvik_test::WriteBytes(file, locked);
    Start();
    const std::size_t from = prompts.Messages().size();
    OpenProject(file);
    // Its one message, where the roof typed held such a figure; the heels locked as they were
    // worked out give it no new one.
    ASSERT_EQ(ErrorsSince(from), cutFault ? CutNoticeOfTheRoof() : std::vector<std::string>{});
    // The focus stays where the Open left it: the first click moves it.
    ClickEveryTab("a window that opened the file with both heels locked");
}

INSTANTIATE_TEST_SUITE_P(EveryRoofType, TabsKeepProject, testing::ValuesIn(EveryTypeAndUnits()), TypeAndUnitsName);

} // namespace
} // namespace e2e_test::round_trip
