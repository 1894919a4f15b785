// The reading of length texts that the check of figures no one can cut (cut_lengths.h) judges,
// on texts planted by hand. The check itself runs over the random roofs of the DXF and page
// text tests (drawn_texts_test.cpp, page_texts_test.cpp), on every file and page they read.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/round_trip/cut_lengths.h"

namespace e2e_test::round_trip {
namespace {

TEST(CutLengths, LengthTextsAreReadWithTheirSign)
{
    struct Case {
        const char* text;
        bool length;
        double value; // inches or millimetres
    };
    const Case cases[] = {
        // Feet, inches and sixteenths: 1'-11 15/16" is 12 + 11 + 15/16 = 23.9375".
        {"-1'-11 15/16\"", true, -23.9375},
        {"Valley Seat = -1'-11 15/16\"", true, -23.9375},
        {"Hip Seat = -1/8\"", true, -0.125},
        {"-2\"", true, -2},
        {"75'-0 5/16\"", true, 900.3125},
        {"Jack CommonDiff 16\" = 75'-0 5/16\"", true, 900.3125},
        {"7 1/4\"", true, 7.25},
        {"12'", true, 144},
        {"12.5\"", true, 12.5},
        {"0\"", true, 0},
        // Whole millimetres, marked or bare (a metric dimension's text).
        {"Valley Seat = -204 mm", true, -204},
        {"Ledger Seat = -53 mm", true, -53},
        {"-227", true, -227},
        {"618", true, 618},
        // A length below 0 rounded to the unit keeps its sign.
        {"-0 mm", true, -0.0},
        // No lengths: slopes, angles, lumber, titles.
        {"Slope = -5/12", false, 0},
        {"45.00\xC2\xBA", false, 0},
        {"-12.5\xC2\xBA bevel", false, 0},
        {"Common = 1 1/2\" x 7 1/4\"", false, 0},
        {"Common = 38 mm x 184 mm", false, 0},
        {"Bastard Hip Roof - Common Rezude", false, 0},
        {"68.56", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<double> length = LengthOfText(c.text);
        ASSERT_EQ(length.has_value(), c.length);
        if (!c.length)
            continue;
        EXPECT_DOUBLE_EQ(*length, c.value);
        EXPECT_EQ(std::signbit(*length), std::signbit(c.value));
    }
    EXPECT_EQ(UncuttableLengths({"Valley Seat = -204 mm", "Common Seat = 85 mm", "-0 mm", "Slope = -5/12", "3'-7\""}),
              (std::vector<std::string>{"Valley Seat = -204 mm", "-0 mm"}));
}

// A seat row longer than every run row that could be its member's: the pages the faults were
// found on, and the ones that hold (a flat roof's long seat within its run, a hip's seat longer
// than the common's run but within its own, a page that gives no run).
TEST(CutLengths, ASeatLongerThanEveryRunOfItsMemberIsNoCut)
{
    struct Case {
        const char* what;
        std::vector<std::string> texts;
        std::vector<std::string> flagged;
    };
    const Case cases[] = {
        {"a gable's seat past its run", {"Run = 12'-0\"", "Seat = 14'-11 1/4\"", "Adjusted Run = 11'-11 1/4\""},
         {"Seat = 14'-11 1/4\""}},
        {"a hip's seat past the hip's run",
         {"Common Run = 2'-4\"", "Hip Run = 3'-3 5/8\"", "Hip Seat = 8'-10 15/16\"", "Common Seat = 2'-1\""},
         {"Hip Seat = 8'-10 15/16\""}},
        {"a long valley's seat, metric", {"Long Valley Run = 5125 mm", "Valley Seat = 10101 mm"}, {"Valley Seat = 10101 mm"}},
        {"a long seat within the run", {"Run = 12'-0\"", "Seat = 11'-2\""}, {}},
        // 3'-3 5/8" of hip seat is past the 2'-4" common run but within the 3'-4" hip run.
        {"a hip's seat within its own run",
         {"Common Run = 2'-4\"", "Hip Run = 3'-4\"", "Hip Seat = 3'-3 5/8\""},
         {}},
        {"a page without a run", {"Common Seat = 197'-11\"", "Projection = 4'-0\""}, {}},
        // The gambrel's pages give its spans: the bottom rezude runs (lower - upper) / 2.
        {"a gambrel's seat past its bottom run, (72 - 65 3/4) / 2 = 3 1/8\"",
         {"Upper Span = 5'-5 3/4\"", "Lower Span = 6'-0\"", "Seat = 6 7/16\""}, {"Seat = 6 7/16\""}},
        {"a gambrel's seat within its bottom run, metric",
         {"Upper Span = 3000 mm", "Lower Span = 3500 mm", "Seat = 249 mm"}, {}},
        {"a gambrel of 0.06 degrees, its seat past (144 - 116) / 2 = 14\"",
         {"Upper Span = 9'-8\"", "Lower Span = 12'-0\"", "Seat = 472'-5 7/8\""}, {"Seat = 472'-5 7/8\""}},
        {"a seat of its own member only", {"Common Run = 10'-0\"", "Hip Seat = 11'-0\""}, {}},
        // A run of 0 with nothing off it cuts nothing: its seat is counted, not judged; a seat
        // below 0 there is still no cut.
        {"a gable of no run", {"Run = 0\"", "Adjusted Run = 0\"", "Seat = 3 13/16\""}, {}},
        {"a gable of no run, a seat below 0", {"Run = 0\"", "Seat = -1/8\""}, {"Seat = -1/8\""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UncuttableLengths(c.texts), c.flagged) << c.what;
    const int before = SeatsOfMembersWithoutARun();
    UncuttableLengths({"Run = 0 mm", "Seat = 97 mm"});
    EXPECT_EQ(SeatsOfMembersWithoutARun(), before + 1);
}

} // namespace
} // namespace e2e_test::round_trip
