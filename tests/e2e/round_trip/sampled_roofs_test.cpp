// Which refusals of a typed roof's log make a sampled roof one the class tests skip
// (sampled_roofs.h, CutRefusal): those of the cut rules, as the window words them, on log lines
// planted by hand in the form RoofWindow::TypeAfresh writes.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/round_trip/sampled_roofs.h"

namespace e2e_test::round_trip {
namespace {

TEST(SampledRoofs, OnlyACutRulesRefusalSkipsARoof)
{
    struct Case {
        const char* what;
        std::string log;
        std::string refusal; // none where the roof is checked
    };
    const std::string valley =
        "The valley rezude (89 mm) is too shallow for the common's heel (182 mm): at least 168 mm: the lumber size "
        "was not changed.";
    // An imperial length holds its inch marks inside the quoted message.
    const std::string heel =
        "The heel (10 1/2\") is too deep for the hip end's common: at most 9 13/16\": the heel was not changed.";
    const std::string run = "The run (1/16\") is too short for the ridge allowances: at least 3/4\": the run was not "
                            "changed.";
    const std::string drop = "The heel (0 mm) is less than the hip's drop (13 mm): at least 12.1 mm: the heel was not "
                             "changed.";
    const std::string span = "The addition's span (4'-3 15/16\") is too short for its slope: at least 8'-1\", or an "
                             "addition of at least 2.05\xC2\xBA: the slope was not changed.";
    const std::string seat = "The valley's seat (1'-1 5/16\") is longer than its run to the ridge cut (10 1/4\"): a "
                             "valley rezude of at most 9 1/4\": the lumber size was not changed.";
    const Case cases[] = {
        {"a seat past its run", "  LWHipVal <- \"1 1/2\" Tab \"11 1/4\" Enter [status \"" + seat + "\"]\n", seat},
        {"a status line", "  LWHipVal <- \"29\" Tab \"89\" Enter [status \"" + valley + "\"]\n", valley},
        {"a message box", "  FtHeel(0) <- \"10 1/2\" Tab [message \"Sparvik: " + heel + "\"]\n", heel},
        {"a short run among other steps",
         "  choose \"Hip\"\n  FtSpan(0) <- \"1/16\" Tab [status \"" + run + "\"]\n  view tab 0 clicked\n", run},
        {"a heel under the drop", "  FtHeel(0) <- \"0\" Tab [status \"" + drop + "\"]\n", drop},
        {"the blind valley's span", "  LWSlope(1) <- \"1\" Tab \"12\" Enter [message \"Sparvik: " + span + "\"]\n", span},
        // A field's own rule leaves the roof as it was before the entry: it is checked.
        {"a slope past its rule",
         "  LWSlope(0) <- \"601\" Tab \"12\" Enter [status \"A slope cannot rise more than 50 times its run: the slope "
         "was not changed.\"]\n",
         ""},
        {"the hip end's older rule",
         "  LWSlope(2) <- \"30\" Tab \"12\" Enter [status \"The hip end is too steep for the run and overhang: with "
         "equal overhangs its run would be less than 0: the slope was not changed.\"]\n",
         ""},
        // A cut reason the window only showed, the entry taken (a project opened), refuses nothing.
        {"a notice, not a refusal",
         "  open [message \"Load Rezude: The valley rezude (89 mm) is too shallow for the common's heel (182 mm): at "
         "least 168 mm; the figures no one can cut are not shown\"]\n",
         ""},
        {"nothing said", "  choose \"Valley\"\n  FtSpan(0) <- \"4360\" Tab\n", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CutRefusal(c.log), c.refusal) << c.what;
}

// A reference typing the panel of a roof whose figure no one can cut (a unit switch gave it)
// is refused that figure: only the last refusal counts, and only where it names a figure the
// roof typed holds, its lengths and all.
TEST(SampledRoofs, AReferenceIsRefusedOnlyTheFigureTheRoofTypedHolds)
{
    const std::string held = "The common's seat (5158 mm) is longer than its run to the ridge cut (3581 mm)";
    const std::string refused = held + ": a heel of at least 122 mm: the heel was not changed.";
    const std::string other = "The common's seat (4356 mm) is longer than its run to the ridge cut (3581 mm): a heel of "
                              "at least 122 mm: the heel was not changed.";
    const std::string step = "    FtHeel(0) <- \"94 mm\" Tab";
    const std::vector<std::string> figures{"The run (0 mm) is too short for the ridge allowances", held};
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        std::string refusal;
    };
    const Case cases[] = {
        {"the figure held", {"    choose \"Valley\"", step + " [status \"" + refused + "\"]"}, refused},
        {"refused again", {step + " [status \"" + refused + "\"]", step + "  (again) [status \"" + refused + "\"]"},
         refused},
        {"another seat", {step + " [status \"" + other + "\"]"}, ""},
        {"the figure held, then another",
         {step + " [status \"" + refused + "\"]", step + " [status \"" + other + "\"]"},
         ""},
        {"no refusal", {"    choose \"Valley\"", step}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RefusalOfAFigure(c.lines, figures), c.refusal) << c.what;
    EXPECT_EQ(RefusalOfAFigure({step + " [status \"" + refused + "\"]"}, {}), "") << "a roof that can be cut";
}

} // namespace
} // namespace e2e_test::round_trip
