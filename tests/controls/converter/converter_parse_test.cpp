// Reading length texts. Expected values are worked out by hand from the factors 12 in/ft,
// 2.54 cm/in and 25.4 mm/in.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "controls/core/locale_number.h"
#include "controls/core/mzr_converter.h"
#include "tests/support/german_locale.h"

namespace {

using namespace controls;

constexpr double kMm = 25.4;

struct ParseCase {
    const char* text;
    double inchBase;
    double millimeterBase;
};

// Every text as typed, with its result under both base units.
const ParseCase kParseTable[] = {
    {"66", 66, 66},
    {"2'6", 30, 762},
    {"5'-6", 66, 66 * kMm},
    {"5' 6-1/2", 66.5, 66.5 * kMm},
    {"5'6 1/2\"", 66.5, 66.5 * kMm},
    {"6 1/2", 6.5, 165.1},
    {"1/2", 0.5, 12.7},
    {"-3/4\"", -0.75, -19.05},
    {"-5'6", -66, -66 * kMm},
    {"5'", 60, 60 * kMm},
    {"5'6.5", 66.5, 66.5 * kMm},
    {"0.5'", 6, 152.4},
    {"14cm", 14 / 2.54, 140},
    {"14 cm.", 14 / 2.54, 140},
    {"25.4 mm", 1, 25.4},
    {"50%", 50, 50},
    {"-50%", -50, -50},
    {"1e3", 1000, 1000},
    {"6''", 72, 72 * kMm},
    {"5'6cm", 0, 0},
    {"cm", 0, 0},
    {"6 1/0", 0, 0},
    {"ABC", 0, 0},
    {"", 0, 0},
    {"--5", 5, 5},
    // Blanks, dashes, unit names and stray marks: where the reading skips them or stops.
    {"5' 6", 66, 66 * kMm},
    {"5'6", 66, 66 * kMm},
    {"5' - 6", 66, 66 * kMm},
    {"6-1/2", 6.5, 6.5 * kMm},
    {"6  1/2", 6.5, 6.5 * kMm},    // two blanks: the fraction's number skips them
    {"5 6'", 672, 672 * kMm},      // the blank inside the feet is skipped: 56 feet
    {"6 1/", 0, 0},                // empty denominator
    {"5'6 1/2\" tall", 66.5, 66.5 * kMm}, // after the inch mark nothing counts
    {"5 6", 5, 5 * kMm},           // a fraction without "/" counts as nothing
    {"/2", 0, 0},                  // a "/" in first place is no fraction
    {"  14 CM  ", 14 / 2.54, 140},
    {"14Cm", 14 / 2.54, 140},
    {"14 mm", 14 / kMm, 14},
    {"1,000", 1000, 1000},         // the locale's group mark in a plain number
    {"1 0", 1, kMm},               // blanks between digits: not a plain number
    {"12%3", 12, 12},
    {"x%", 0, 0},
    // Fraction parts rounded to four decimals, halves to even (1/32 and 3/32 are exact).
    {"0.03125/1", 0.0312, 0.0312 * kMm},
    {"0.09375/1", 0.0938, 0.0938 * kMm},
    {"6 1/0.00004", 0, 0},         // the denominator rounds to 0
    {"6 1/3", 6 + 1.0 / 3.0, (6 + 1.0 / 3.0) * kMm},
    // Overflow gives 0.
    {"1E400'", 0, 0},
    {"1e308'", 0, 0},
    {"1E999", 0, 0},
};

TEST(ConverterParse, TableUnderBothBaseUnits)
{
    MzrConverter inch('.');
    MzrConverter mm('.');
    mm.SetBaseUnits(MillimeterBase);
    for (const ParseCase& c : kParseTable) {
        EXPECT_DOUBLE_EQ(inch.Mezur2Inch(std::string_view(c.text)), c.inchBase) << "\"" << c.text << "\"";
        EXPECT_DOUBLE_EQ(mm.Mezur2Inch(std::string_view(c.text)), c.millimeterBase) << "\"" << c.text << "\"";
    }
}

// Whether the reading takes a text whole. The texts a person types for a length read whole;
// a text the reading understands only in part (a unit it does not know, a second number it
// skips, anything after the inch mark) does not, though Mezur2Inch still gives its value.
TEST(ConverterParse, CheckLengthTellsAWholeReadingFromAPartialOne)
{
    const struct {
        const char* text;
        bool whole;
    } cases[] = {
        // Every form a carpenter types that reads as what it says.
        {"66", true}, {"2'6", true}, {"5'-6", true}, {"5' 6-1/2", true}, {"5'6 1/2\"", true},
        {"6 1/2", true}, {"1/2", true}, {"-3/4\"", true}, {"-5'6", true}, {"5'", true},
        {"5'6.5", true}, {"0.5'", true}, {"14cm", true}, {"14 cm.", true}, {"25.4 mm", true},
        {"50%", true}, {"1e3", true}, {"--5", true}, {"5' 6", true}, {"5' - 6", true},
        {"6-1/2", true}, {"6  1/2", true}, {"  14 CM  ", true}, {"14Cm", true}, {"1,000", true},
        {"2 400 mm", true}, {"6\"", true}, {"5'-0\"", true},
        {"", true},
        // Misread: something is left over after the length the reading takes.
        {"10ft", false},       // read as 10"
        {"3m", false},         // 3"
        {"2.5m", false},       // 2 1/2"
        {"12 6 1/2", false},   // the blank inside "6 1" is skipped: 12 + 61/2 = 42.5
        {"12 6", false},       // 12: the 6 counts as nothing
        {"5 6'", false},       // 56 feet
        {"6''", false},        // 6 feet, the second mark left over
        {"5'6'", false},
        {"'6", false},         // a feet mark without feet
        {"5'6 1/2\" tall", false},
        {"6\"6", false},
        {"5ft 6in", false},
        {"12%3", false},
        {"14cm5", false},
        {"1c2cm", false},
        {"/2", false},
        {"6 1/2/3", false},
        {"1 / 2", false},      // 1: the "/ 2" has no numerator
        {"1E", false},         // an exponent without digits is dropped
        {"5'6,5", false},      // the comma ends the feet-inch number
        {"12,345'", false},
        // A "D" exponent is none: no number the program writes has one, and taken as one
        // 12D3 would be 12000" (304800 mm) where 12E3 is 12000 mm, and 9.99d-45 split at its
        // minus.
        {"12D3", false}, {"12d3", false}, {"12D3'", false}, {"6 1D1/2", false}, {"9.99d-45", false},
        // Unreadable: the reading gives 0 for a text that is not 0.
        {"abc", false}, {"5'6cm", false}, {"cm", false}, {"6 1/0", false}, {"6 1/", false},
        {"x%", false},
    };
    for (const bool metric : {false, true}) {
        MzrConverter c('.');
        if (metric)
            c.SetBaseUnits(MillimeterBase);
        for (const auto& k : cases) {
            const LengthCheck check = c.CheckLength(k.text);
            EXPECT_EQ(check.whole, k.whole) << "\"" << k.text << "\"" << (metric ? " (mm)" : "");
            EXPECT_FALSE(check.overflow) << k.text;
        }
    }
    // A number with no foot or inch mark is millimetres in a millimetre field or no length,
    // never inches: &H10, 16" in inches, would be 406.4 mm.
    MzrConverter inch('.');
    MzrConverter mm('.');
    mm.SetBaseUnits(MillimeterBase);
    EXPECT_TRUE(inch.CheckLength("&H10").whole);
    EXPECT_DOUBLE_EQ(inch.Mezur2Inch(std::string_view("&H10")), 16);
    EXPECT_FALSE(mm.CheckLength("&H10").whole);
    EXPECT_EQ(mm.Mezur2Inch(std::string_view("&H10")), 0);
    // The check leaves every value as the reading gives it.
    MzrConverter c('.');
    EXPECT_DOUBLE_EQ(c.Mezur2Inch(std::string_view("10ft")), 10);
    EXPECT_DOUBLE_EQ(c.Mezur2Inch(std::string_view("12 6 1/2")), 42.5);
    EXPECT_DOUBLE_EQ(c.Mezur2Inch(std::string_view("12 6")), 12);
    // A disabled converter reads nothing, so nothing is wrong with the text.
    c.SetEnabled(false);
    EXPECT_TRUE(c.CheckLength("10ft").whole);
}

// A length too large for a double, which the reading gives as 0, is told apart from 0.
TEST(ConverterParse, CheckLengthFindsAnOverflow)
{
    const struct {
        const char* text;
        bool inchOverflow;
        bool mmOverflow;
    } cases[] = {
        {"1e999", true, true},
        {"-1e999", true, true},
        {"1e400'", true, true},
        {"1e308'", true, true},  // 1.2e309 inches
        {"1e307'", false, true}, // 1.2e308 inches, which 25.4 mm an inch takes past a double
        {"1e30", false, false},  // large, but a number: the host decides what is too long
        {"0", false, false},
        {"1e-999", false, false},
    };
    MzrConverter inch('.');
    MzrConverter mm('.');
    mm.SetBaseUnits(MillimeterBase);
    for (const auto& k : cases) {
        EXPECT_EQ(inch.CheckLength(k.text).overflow, k.inchOverflow) << k.text;
        EXPECT_EQ(mm.CheckLength(k.text).overflow, k.mmOverflow) << k.text << " (mm)";
        EXPECT_TRUE(inch.CheckLength(k.text).whole) << k.text;
    }
}

// The display unit plays no part: a plain number is always in the base unit.
TEST(ConverterParse, DisplaySettingsDoNotMatter)
{
    MzrConverter c('.');
    for (const MzrUnits u : {DecInch, DecFeet, DecMezur, FractInch, FractMezur, Centimeters, Millimeters}) {
        c.SetUnits(u);
        EXPECT_DOUBLE_EQ(c.Mezur2Inch(std::string_view("66")), 66.0) << u;
        EXPECT_DOUBLE_EQ(c.Mezur2Inch(std::string_view("5'6 1/2")), 66.5) << u;
    }
}

// Millimetre texts written with grouping blanks read back as the number they show (a text
// box that re-reads its own "2 400 mm" must keep 2400 mm, not 0).
TEST(ConverterParse, GroupedMillimetresReadBack)
{
    MzrConverter mm('.');
    mm.SetBaseUnits(MillimeterBase);
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"2 400 mm", 2400},
        {"1 000 mm", 1000},
        {"12 345 mm", 12345},
        {"123 456 mm", 123456},
        {"1 234 567 mm", 1234567},
        {"123 456 789 mm", 123456789},
        {"2 400.5 mm", 2400.5},
        {"-2 400 mm", -2400},
        {"2 400", 2400},   // the same form without the mark (ShowUnits False)
        // Only the form the formatter writes: anything else is not a grouped number.
        {"24 00 mm", 0},
        {"2  400 mm", 0},
        {"2 40 mm", 0},
        {"1 234 567 890 mm", 0},
        {"2 400. mm", 0},
        {"2 400,5 mm", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(mm.Mezur2Inch(std::string_view(c.text)), c.value) << c.text;

    MzrConverter inch('.');
    EXPECT_DOUBLE_EQ(inch.Mezur2Inch(std::string_view("2 400 mm")), 2400 / kMm);
}

TEST(ConverterParse, TextIsLeftNormalised)
{
    MzrConverter c('.');
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {" 14 cm", "14"},
        {"25.4 mm.", "25.4"},
        {"-50 %", "50"},
        {" 5'-6 1/2\" ", "5'-6 1/2\""},
        {"-5'6", "5'6"},
        {"abc", "ABC"},
        {"5'6cm", "5'6"},
        {"\t5", "\t5"},   // only blanks are trimmed
    };
    for (const auto& k : cases) {
        std::string text = k.in;
        c.Mezur2Inch(text);
        EXPECT_EQ(text, k.out) << k.in;
    }
}

TEST(ConverterParse, DisabledReadsZeroAndLeavesTheText)
{
    MzrConverter c('.');
    c.SetEnabled(false);
    std::string text = " 5'6 ";
    EXPECT_EQ(c.Mezur2Inch(text), 0.0);
    EXPECT_EQ(text, " 5'6 ");
}

TEST(ConverterParse, LongFeetInchTextReadsZero)
{
    MzrConverter c('.');
    std::string longText = "5'6" + std::string(32767, ' ') + "x";
    EXPECT_EQ(c.Mezur2Inch(std::string_view(longText)), 0.0);
    // A plain number is not read by positions and stays readable.
    const std::string longNumber = "66" + std::string(40000, ' ');
    EXPECT_EQ(c.Mezur2Inch(std::string_view(longNumber)), 66.0);
}

// Under a decimal-comma locale the whole text follows the locale, the parts of a feet-inch
// text too: the point stands in no part, and the reading stops at it.
TEST(ConverterParse, DecimalCommaLocale)
{
    MzrConverter c(',');
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"6,5", 6.5},
        {"-6,5", -6.5},
        {"1.234,5", 1234.5}, // "." is the group mark there
        {"5'6,5", 66.5},
        {"5'6,5\"", 66.5},
        {"5,5'", 66},
        {"6 1/2", 6.5},
        {"5'6.5", 66},       // the inches stop at the point
        {"6.5", 6},          // no group mark (it groups no three digits), nor a decimal
                             // one: 6, not 65 or 6.5
        {"12,7 cm", 5},
        {"25,4 mm", 1},
        {"12,5%", 12.5},
    };
    for (const auto& k : cases)
        EXPECT_DOUBLE_EQ(c.Mezur2Inch(std::string_view(k.text)), k.value) << k.text;

    MzrConverter mm(',');
    mm.SetBaseUnits(MillimeterBase);
    EXPECT_DOUBLE_EQ(mm.Mezur2Inch(std::string_view("2 400,5 mm")), 2400.5);
    EXPECT_DOUBLE_EQ(mm.Mezur2Inch(std::string_view("2 400.5 mm")), 0.0);
}

TEST(LocaleNumber, WholeTextForms)
{
    const struct {
        const char* text;
        char mark;
        bool isNumber;
        double value;
    } cases[] = {
        {"66", '.', true, 66},
        {"  +66  ", '.', true, 66},
        {"-.5", '.', true, -0.5},
        {"5.", '.', true, 5},
        {"1E3", '.', true, 1000},
        {"1e-3", '.', true, 0.001},
        {"2.5E+2", '.', true, 250},
        {"1,234,567.5", '.', true, 1234567.5},
        {"1e-400", '.', true, 0},
        {"1e400", '.', false, 0},
        {"", '.', false, 0},
        {" ", '.', false, 0},
        {"-", '.', false, 0},
        {".", '.', false, 0},
        {",5", '.', false, 0},
        {"1E", '.', false, 0},
        {"1 2", '.', false, 0},
        {"5'", '.', false, 0},
        {"1/2", '.', false, 0},
        {"14CM", '.', false, 0},
        {"\t5", '.', false, 0},
        {"6,5", ',', true, 6.5},
        {"1.000,25", ',', true, 1000.25},
        // A group mark that does not group in threes is a mistyped decimal mark: no number
        // (not 36505, nor 3369 degrees).
        {"3650,5", '.', false, 0},
        {"33,69", '.', false, 0},
        {"1,23", '.', false, 0},
        {"1,2345", '.', false, 0},
        {"1234,567", '.', false, 0},
        {"12,345,67", '.', false, 0},
        {"1,234,", '.', false, 0},
        {"3.65,5", ',', false, 0},
        {"3.650,5", ',', true, 3650.5},
        {"12,345", '.', true, 12345},
        {"-1,234.5e1", '.', true, -12345},
        // A first group that starts with 0 groups no thousands.
        {"0,125", '.', false, 0},
        {"0.125", ',', false, 0},
    };
    for (const auto& c : cases) {
        const auto n = LocaleNumber(c.text, c.mark);
        EXPECT_EQ(n.has_value(), c.isNumber) << "\"" << c.text << "\"";
        if (n && c.isNumber) {
            EXPECT_DOUBLE_EQ(*n, c.value) << "\"" << c.text << "\"";
        }
    }
}

// A group mark after a first group that starts with 0 was meant as the decimal mark: read as
// a group mark, 0,125 would be 125, a thousand times the 0.125 typed. So it is no number as a
// whole, in either decimal mark, and the length reading does not take the text as 125 either:
// it reads the text only in part (no length), the feet-inch reading knowing no group mark.
// A mark after a first group of other digits still groups thousands: 1,250 is 1250.
TEST(LocaleNumber, AGroupMarkAfterALeadingZeroIsNoGroupMark)
{
    struct Case {
        const char* text;
        char mark;
        std::optional<double> number; // LocaleNumber; none where no number
        bool whole;                   // the length reading reads the whole text
        double inches;                // what it reads (inch base)
    };
    const Case cases[] = {
        // Beside a decimal point.
        {"0,125", '.', std::nullopt, false, 0},
        {"00,125", '.', std::nullopt, false, 0},
        {"-0,125", '.', std::nullopt, false, 0},
        {"+0,125", '.', std::nullopt, false, 0},
        {" 0,125 ", '.', std::nullopt, false, 0},
        {"0,125.5", '.', std::nullopt, false, 0},
        {"0,125,000", '.', std::nullopt, false, 0},
        {"0,000", '.', std::nullopt, false, 0},
        {"01,250", '.', std::nullopt, false, 0},
        {"1,250", '.', 1250, true, 1250},
        {"-1,250", '.', -1250, true, -1250},
        {"10,125", '.', 10125, true, 10125},
        {"0.125", '.', 0.125, true, 0.125},
        {"0", '.', 0, true, 0},
        // Beside a decimal comma, the point the same way.
        {"0.125", ',', std::nullopt, false, 0},
        {"00.125", ',', std::nullopt, false, 0},
        {"-0.125", ',', std::nullopt, false, 0},
        {"0.125,5", ',', std::nullopt, false, 0},
        {"1.250", ',', 1250, true, 1250},
        {"-1.250", ',', -1250, true, -1250},
        {"0,125", ',', 0.125, true, 0.125},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\" beside a decimal " + (c.mark == '.' ? "point" : "comma"));
        const std::optional<double> n = LocaleNumber(c.text, c.mark);
        EXPECT_EQ(n.has_value(), c.number.has_value());
        if (n && c.number) {
            EXPECT_DOUBLE_EQ(*n, *c.number);
        }
        const MzrConverter converter(c.mark);
        EXPECT_EQ(converter.CheckLength(c.text).whole, c.whole);
        if (c.whole) {
            EXPECT_DOUBLE_EQ(converter.Mezur2Inch(std::string_view(c.text)), c.inches);
        } else {
            // Refused as no length (its leading number at most); never the 125 or 1250 of a
            // group mark.
            EXPECT_LT(std::fabs(converter.Mezur2Inch(std::string_view(c.text))), 2.0);
        }
    }
    // A converter made under a German locale takes the comma as its decimal mark.
    sparvik_test::GermanNumbers german;
    if (!german.Available())
        GTEST_SKIP() << "no German locale";
    const MzrConverter converter;
    ASSERT_EQ(converter.LocaleDecimalMark(), ',');
    for (const Case& c : cases) {
        if (c.mark != ',')
            continue;
        SCOPED_TRACE(std::string("\"") + c.text + "\" under a German locale");
        EXPECT_EQ(converter.CheckLength(c.text).whole, c.whole);
        if (c.whole) {
            EXPECT_DOUBLE_EQ(converter.Mezur2Inch(std::string_view(c.text)), c.inches);
        }
    }
}

} // namespace
