// The rules of the panel's fields that the commits and the project loader share: the faults of
// a length given as text, the value a field shows (and so takes), the bounds a project file
// writes back to the unit shown, and the upper fascia within the rezude's depth. Expected
// values worked out by hand: a sixteenth is 0.0625", halves of a sixteenth go to the even one
// (the converter's fraction), halves of a millimetre and of a rise's last place away from 0
// (the number patterns).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "common/numbers.h"
#include "common/numtext.h"
#include "controls/core/mzr_converter.h"
#include "document/field_rules.h"
#include "document/project_file.h"

namespace {

using document::Field;
using document::TextFault;

// ---- lengths given as text -------------------------------------------------------------------------

// Every way a length text is refused, with the reason the status line and the loader give for
// it, in a field of runs; the texts beside them that are taken. A converter with a point for
// the decimals (a comma groups thousands) in each unit system.
TEST(LengthTextFault, EachBadTextGivesItsReason)
{
    const char* notALength = "That is not a length";
    const char* comma = "Use a point for the decimals (a comma only groups thousands)";
    const char* tooLong = "That run is too long to be worked to the sixteenth or the millimetre";
    struct Case {
        const char* text;
        bool metric;
        TextFault fault;
        const char* reason; // null where the text is taken
    };
    const Case cases[] = {
        // No digit at all.
        {"abc", false, TextFault::NotALength, notALength},
        {"-", true, TextFault::NotALength, notALength},
        {"'\"", false, TextFault::NotALength, notALength},
        {"mm", true, TextFault::NotALength, notALength},
        // Read only in part, each another length: 10", 3", 2 1/2", 12", 12 + 61/2 = 42 1/2", 12".
        {"10ft", false, TextFault::NotALength, notALength},
        {"3m", true, TextFault::NotALength, notALength},
        {"2.5m", false, TextFault::NotALength, notALength},
        {"12 6", false, TextFault::NotALength, notALength},
        {"12 6 1/2", false, TextFault::NotALength, notALength},
        {"12abc", true, TextFault::NotALength, notALength},
        {"5'6 1/2\" tall", false, TextFault::NotALength, notALength},
        // Unreadable: a fraction over 0 or over nothing.
        {"6 1/0", false, TextFault::NotALength, notALength},
        {"6 1/", true, TextFault::NotALength, notALength},
        // An exponent of "D": 12D3 read 12000" (304800 mm), 9.99d-45 split at its minus.
        {"12D3", true, TextFault::NotALength, notALength},
        {"12d3", false, TextFault::NotALength, notALength},
        {"9.99d-45", true, TextFault::NotALength, notALength},
        // A comma that groups no three digits was meant as the point: 12,5' would read 12',
        // 3650,5 as 36505.
        {"12,5'", false, TextFault::Comma, comma},
        {"3650,5", true, TextFault::Comma, comma},
        {"1,2345", false, TextFault::Comma, comma},
        {"3,5 mm", true, TextFault::Comma, comma},
        // Nor does a comma after a first group that starts with 0: 0,125 would read as 125.
        {"0,125", false, TextFault::Comma, comma},
        {"00,125", true, TextFault::Comma, comma},
        {"-0,125", false, TextFault::Comma, comma},
        {"0,125 mm", true, TextFault::Comma, comma},
        {"0,125'", false, TextFault::Comma, comma},
        {"5'-0,125\"", false, TextFault::Comma, comma},
        {"01,250", true, TextFault::Comma, comma},
        // Too large for a double (read as 0 it would be taken as 0), or past the longest length
        // as the field shows it: 100000 1/16" (100000.04 shows so), 10000001 mm (10000000.5
        // shows so, a half away from 0), 1000001 cm.
        {"1e999", false, TextFault::TooLarge, tooLong},
        {"-1e999", true, TextFault::TooLarge, tooLong},
        {"1e400'", false, TextFault::TooLarge, tooLong},
        {"100000 1/16\"", false, TextFault::TooLarge, tooLong},
        {"8333'-4 1/16\"", false, TextFault::TooLarge, tooLong},
        {"100000.04", false, TextFault::TooLarge, tooLong},
        {"-100000.04", false, TextFault::TooLarge, tooLong},
        {"1,000,000", false, TextFault::TooLarge, tooLong},
        {"10000001 mm", true, TextFault::TooLarge, tooLong},
        {"10000000.5", true, TextFault::TooLarge, tooLong},
        {"1000001 cm", true, TextFault::TooLarge, tooLong},
        {"32808'-5\"", true, TextFault::TooLarge, tooLong}, // 393701" = 10000005.4 mm
        // Taken: empty (0), the longest lengths and what shows as them (100000.03" is
        // 1600000.48 sixteenths), grouped thousands, exponents of "E", fractions, signs.
        {"", false, TextFault::None, nullptr},
        {"  ", true, TextFault::None, nullptr},
        {"100000", false, TextFault::None, nullptr},
        {"8333'-4\"", false, TextFault::None, nullptr},
        {"100000.03", false, TextFault::None, nullptr},
        {"-100000.03", false, TextFault::None, nullptr},
        {"10000000 mm", true, TextFault::None, nullptr},
        {"10000000.4", true, TextFault::None, nullptr},
        {"1,234", false, TextFault::None, nullptr},
        {"1,250", true, TextFault::None, nullptr},
        {"-10,125", false, TextFault::None, nullptr},
        {"1,234,567 mm", true, TextFault::None, nullptr},
        {"12E3", true, TextFault::None, nullptr},
        {"1e-30", false, TextFault::None, nullptr},
        {"-1e-3 mm", true, TextFault::None, nullptr},
        {"12'-6 1/2\"", false, TextFault::None, nullptr},
        {"-3/4\"", true, TextFault::None, nullptr},
        {"40,000cm", false, TextFault::None, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"" + (c.metric ? " (mm)" : ""));
        controls::MzrConverter converter('.');
        if (c.metric)
            converter.SetBaseUnits(controls::MillimeterBase);
        const TextFault fault = document::LengthTextFault(c.text, converter);
        EXPECT_EQ(static_cast<int>(fault), static_cast<int>(c.fault));
        const char* reason = document::ReasonOf(document::kRunWords, fault);
        if (c.reason) {
            ASSERT_NE(reason, nullptr);
            EXPECT_STREQ(reason, c.reason);
        } else {
            EXPECT_EQ(reason, nullptr);
        }
    }
}

// Where the decimal mark is a comma, a comma is the point, not a mistyped one.
TEST(LengthTextFault, ACommaIsThePointWhereTheLocaleSaysSo)
{
    controls::MzrConverter converter(',');
    converter.SetBaseUnits(controls::MillimeterBase);
    EXPECT_EQ(document::LengthTextFault("3650,5", converter), TextFault::None);
    EXPECT_EQ(document::LengthTextFault("12,5 mm", converter), TextFault::None);
    EXPECT_EQ(document::LengthTextFault("0,125", converter), TextFault::None);
}

// Each mark is read one way in every form of a length, in either locale. The decimal mark is
// the decimal mark of a plain number, a centimetre or millimetre text and every part of a
// feet-and-inches form (a text with a foot or inch mark or a fraction): beside a decimal comma
// 1'-2,5" is 1'-2 1/2", as 1'-2.5" is beside a decimal point. The other mark groups thousands
// in a plain number and in a centimetre or millimetre text (1.250 is 1250 beside a decimal
// comma, 1,250 beside a decimal point) and is refused with the reason that names it where it
// groups no three digits, and in every feet-and-inches form, where no thousands of feet or
// inches are grouped: 1.250" is neither 1 1/4" nor 1250". A bare number in a millimetre field
// is millimetres or no length, never inches. The values by hand, in inches or millimetres:
// 1'-2 1/2" = 12 + 2.5 = 14.5; 5.5' = 66; 0.5' = 6; 5'6 1/2" = 66.5; 12.7 cm / 2.54 = 5";
// 1270 cm / 2.54 = 500"; 2540 mm / 25.4 = 100"; 5'6.5" = 66.5" x 25.4 = 1689.1 mm;
// 2.5" = 63.5 mm; 12.5 cm = 125 mm; 6 1/2" = 165.1 mm.
TEST(LengthTextFault, EachMarkIsReadOneWayInEveryForm)
{
    const char* point = "Use a comma for the decimals (a point only groups thousands)";
    const char* comma = "Use a point for the decimals (a comma only groups thousands)";
    struct Case {
        char mark;
        const char* text;
        bool metric;
        TextFault fault;
        double value = 0; // the length read, where taken
    };
    constexpr TextFault None = TextFault::None;
    constexpr TextFault Point = TextFault::Point;
    constexpr TextFault Comma = TextFault::Comma;
    const Case cases[] = {
        // Beside a decimal comma: the comma in every form.
        {',', "1'-2,5\"", false, None, 14.5},
        {',', "2,5\"", false, None, 2.5},
        {',', "5'6,5", false, None, 66.5},
        {',', "5'-6,5\"", false, None, 66.5},
        {',', "5,5'", false, None, 66},
        {',', "0,5'", false, None, 6},
        {',', "-0,5'", false, None, -6},
        {',', "12,5", false, None, 12.5},
        {',', "0,125", false, None, 0.125},
        {',', "5'6 1/2\"", false, None, 66.5},
        {',', "6 1/2\"", false, None, 6.5},
        {',', "1/2\"", false, None, 0.5},
        {',', "12,7 cm", false, None, 5},
        {',', "25,4 mm", false, None, 1},
        {',', "300,5", true, None, 300.5},
        {',', "300,5 mm", true, None, 300.5},
        {',', "30,05 cm", true, None, 300.5},
        {',', "12,5 cm", true, None, 125},
        {',', "5'6,5\"", true, None, 1689.1},
        {',', "2,5\"", true, None, 63.5},
        {',', "6 1/2", true, None, 165.1},
        {',', "2 400,5", true, None, 2400.5},
        // Beside a decimal comma the point groups thousands of a plain number, centimetres or
        // millimetres...
        {',', "1.250", false, None, 1250},
        {',', "1.234,5", true, None, 1234.5},
        {',', "1.250", true, None, 1250},
        {',', "1.270 cm", false, None, 500},
        {',', "2.540 mm", false, None, 100},
        // ...where it groups three digits after a first group of other digits than a 0...
        {',', "300.5", true, Point},
        {',', "12.5", false, Point},
        {',', "12.5", true, Point},
        {',', "0.125", false, Point},
        {',', "0.125", true, Point},
        {',', "00.125", false, Point},
        {',', "-0.125", true, Point},
        {',', ".5", true, Point},
        {',', "-.5", false, Point},
        {',', "3650.5000", true, Point},
        {',', "1.234.5", false, Point},
        {',', "12.5 mm", true, Point},
        {',', "30.05 cm", true, Point},
        {',', "12.7 cm", false, Point},
        {',', "25.4 mm", false, Point},
        {',', "12.5%", true, Point},
        // ...and in no feet-and-inches form, whatever digits stand beside it.
        {',', "1'-2.5\"", false, Point},
        {',', "2.5\"", false, Point},
        {',', "5'6.5", false, Point},
        {',', "5.5'", false, Point},
        {',', "19.2\"", false, Point},
        {',', "1.250\"", false, Point},
        {',', "1.250'", false, Point},
        {',', "5'1.250\"", false, Point},
        {',', "1.250 1/2", false, Point},
        {',', "6 1/2.5", false, Point},
        {',', "5'6.5\"", true, Point},
        {',', "1.250\"", true, Point},
        // Beside a decimal point, the same with the marks the other way round.
        {'.', "1'-2.5\"", false, None, 14.5},
        {'.', "2.5\"", false, None, 2.5},
        {'.', "5'6.5", false, None, 66.5},
        {'.', "5.5'", false, None, 66},
        {'.', "5'6 1/2\"", false, None, 66.5},
        {'.', "12.7 cm", false, None, 5},
        {'.', "25.4 mm", false, None, 1},
        {'.', "5'6.5\"", true, None, 1689.1},
        {'.', "12.5 cm", true, None, 125},
        {'.', "300.5", true, None, 300.5},
        {'.', "1,250", false, None, 1250},
        {'.', "1,270 cm", false, None, 500},
        {'.', "2,540 mm", false, None, 100},
        {'.', "12,5", false, Comma},
        {'.', ",5", true, Comma},
        {'.', "-,5", false, Comma},
        {'.', "12,7 cm", false, Comma},
        {'.', "25,4 mm", true, Comma},
        {'.', "1'-2,5\"", false, Comma},
        {'.', "2,5\"", false, Comma},
        {'.', "5'6,5", false, Comma},
        {'.', "5,5'", false, Comma},
        {'.', "1,250\"", false, Comma},
        {'.', "1,250'", false, Comma},
        {'.', "5'1,250\"", false, Comma},
        {'.', "1,250 1/2", false, Comma},
        {'.', "1,250\"", true, Comma},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\" beside a decimal " + (c.mark == ',' ? "comma" : "point") +
                     (c.metric ? " (mm)" : ""));
        controls::MzrConverter converter(c.mark);
        if (c.metric)
            converter.SetBaseUnits(controls::MillimeterBase);
        const TextFault fault = document::LengthTextFault(c.text, converter);
        EXPECT_EQ(static_cast<int>(fault), static_cast<int>(c.fault));
        if (c.fault == None) {
            EXPECT_TRUE(converter.CheckLength(c.text).whole);
            EXPECT_NEAR(converter.Mezur2Inch(std::string_view(c.text)), c.value, 1e-9);
        } else {
            const char* reason = document::ReasonOf(document::kRunWords, fault);
            EXPECT_STREQ(reason ? reason : "", c.fault == Point ? point : comma);
        }
    }
    // A bare number refused in a millimetre field reads as no length, not as inches.
    controls::MzrConverter metric(',');
    metric.SetBaseUnits(controls::MillimeterBase);
    for (const char* text : {"300.5", "12.5", "0.125"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(metric.CheckLength(text).whole);
        EXPECT_EQ(metric.Mezur2Inch(std::string_view(text)), 0.0);
    }
}

// The two locales read alike: a text typed beside a decimal comma is, with its two marks
// traded, the text of the same length beside a decimal point (1.234,5 and 1,234.5; 5'6,5" and
// 5'6.5"), and a text refused beside one is refused beside the other for the other mark. Every
// form of a length over numbers written as a German would write them, rightly or not.
TEST(LengthTextFault, TheTwoLocalesReadTheirMarksAlike)
{
    const char* numbers[] = {"0",     "5",         "12",      "1.250",   "12.5",   "0.125", ".5",
                             "-.5",   "1.234.567", "1.234,5", "3.650,5", ",5",     "6,5",   "0,125",
                             "1,2345", "1e3",      "1,5E2",   "00.125",  "2 400,5", "12,",  "1.25"};
    const char* forms[] = {"A",         "-A",        " A ",       "A\"",      "A'",       "A'-B\"",  "A'B",
                           "A 1/2\"",   "A/B",       "1/A",       "A'-B 1/2", "A cm",     "A mm",    "A%",
                           "A B",       "A'B\" mm",  "-A'-B\"",   "A 1/B\""};
    const auto traded = [](std::string text) {
        for (char& c : text)
            c = c == ',' ? '.' : c == '.' ? ',' : c;
        return text;
    };
    const auto mirrored = [](TextFault f) {
        return f == TextFault::Point ? TextFault::Comma : f == TextFault::Comma ? TextFault::Point : f;
    };
    int texts = 0;
    int taken = 0;
    for (const char* form : forms) {
        for (const char* a : numbers) {
            for (const char* b : numbers) {
                std::string text;
                for (const char* c = form; *c; ++c)
                    text += *c == 'A' ? a : *c == 'B' ? b : std::string(1, *c);
                if (std::string(form).find('B') == std::string::npos && b != numbers[0])
                    continue;
                for (const bool metric : {false, true}) {
                    SCOPED_TRACE(std::string("\"") + text + "\"" + (metric ? " (mm)" : ""));
                    controls::MzrConverter comma(',');
                    controls::MzrConverter point('.');
                    if (metric) {
                        comma.SetBaseUnits(controls::MillimeterBase);
                        point.SetBaseUnits(controls::MillimeterBase);
                    }
                    const TextFault fault = document::LengthTextFault(text, comma);
                    EXPECT_EQ(static_cast<int>(mirrored(document::LengthTextFault(traded(text), point))),
                              static_cast<int>(fault));
                    EXPECT_EQ(comma.CheckLength(text).whole, point.CheckLength(traded(text)).whole);
                    if (fault == TextFault::None) {
                        EXPECT_EQ(comma.Mezur2Inch(std::string_view(text)),
                                  point.Mezur2Inch(std::string_view(traded(text))));
                        ++taken;
                    }
                    ++texts;
                }
            }
        }
    }
    // Both kinds met, many times.
    EXPECT_GT(taken, 100) << texts;
    EXPECT_GT(texts - taken, 100);
}

// The reason of a length too long names what the field holds, and the status line adds what
// was not changed.
TEST(LengthTextFault, EachFieldGivesItsOwnWords)
{
    using document::RefusalOf;
    EXPECT_EQ(RefusalOf(document::kRunWords, TextFault::NotALength), "That is not a length: the run was not changed.");
    EXPECT_EQ(RefusalOf(document::kOverhangWords, TextFault::Comma),
              "Use a point for the decimals (a comma only groups thousands): the overhang was not changed.");
    EXPECT_EQ(RefusalOf(document::kKneewallWords, TextFault::TooLarge),
              "That kneewall is too long to be worked to the sixteenth or the millimetre: the kneewall was not "
              "changed.");
    EXPECT_EQ(RefusalOf(document::kUpperFasciaWords, TextFault::TooLarge),
              "That height is too long to be worked to the sixteenth or the millimetre: the upper fascia height was "
              "not changed.");
    EXPECT_EQ(RefusalOf(document::kSpacingWords, TextFault::None), "");
}

// ---- the value a field shows --------------------------------------------------------------------------

TEST(AsShown, AValueIsTheOneItsFieldShows)
{
    struct Case {
        Field field;
        bool metric;
        double value;
        double shown;
    };
    const Case cases[] = {
        // Sixteenths, halves to the even sixteenth: 12.03125 is 0.5 of one (to 0), 12.09375
        // 1.5 (to 2).
        {Field::Run, false, 12.03125, 12},
        {Field::Run, false, 12.09375, 12.125},
        {Field::Run, false, 100.0001, 100},
        {Field::Lumber, false, 7.2, 7.1875},    // 115.2 sixteenths
        {Field::Heel, false, -0.03125, 0},       // half a sixteenth below 0: 0, no sign
        {Field::Run, false, -0.0323, -0.0625},   // 0.5168 of one: -1/16"
        {Field::Run, false, 100000.03, 100000},  // 1600000.48 sixteenths
        {Field::Run, false, 100000.04, 100000.0625},
        {Field::Overhang, false, 15748.0315, 15748.0625}, // 40000 cm: 1312'-4 1/16"
        {Field::Run, false, -1e-30, 0},
        // Whole millimetres, halves away from 0.
        {Field::Run, true, 2.5, 3},
        {Field::Run, true, 3.5, 4},
        {Field::Run, true, -2.5, -3},
        {Field::Run, true, 0.49, 0},
        {Field::Run, true, -0.001, 0},
        {Field::Lumber, true, 88.9, 89},
        {Field::Run, true, 10000000.4, 10000000},
        {Field::Spacing, true, 609.6, 610},
        // Rises: four places per 12, whole per 1000; halves away from 0.
        {Field::Rise, false, 4.970563, 4.9706},
        {Field::Rise, false, 0.01195, 0.012},
        {Field::Rise, false, 600.00005, 600.0001},
        {Field::Rise, true, 0.99, 1},
        {Field::Rise, true, 0.5, 1},
        {Field::Rise, true, 414.2, 414},
        // The bay angle: four places in imperial, whole degrees in metric.
        {Field::BayAngle, false, 45.00004, 45},
        {Field::BayAngle, true, 33.69, 34},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + (c.metric ? " (metric)" : ""));
        const double shown = document::AsShown(c.field, c.value, c.metric);
        EXPECT_NEAR(shown, c.shown, 1e-12);
        EXPECT_FALSE(std::signbit(shown) && shown == 0) << "a 0 shown has no sign";
    }
    // What no field shows comes back as it is.
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(document::AsShown(Field::Run, inf, false), inf);
    EXPECT_TRUE(std::isnan(document::AsShown(Field::Run, std::nan(""), true)));
    EXPECT_EQ(document::AsShown(Field::Run, 1e30, false), 1e30);
}

// The bounds, judged as the field shows a value.
TEST(FieldRules, TheLongestLengthsAreWhatAFileWritesBackToTheUnitShown)
{
    EXPECT_EQ(document::LargestLength(false), 100000);
    EXPECT_EQ(document::LargestLength(true), 10000000);
    using document::Fault;
    using document::FaultOf;
    for (const Field field : {Field::Run, Field::Overhang, Field::Kneewall, Field::BayLength, Field::Spacing,
                              Field::Height}) {
        SCOPED_TRACE(static_cast<int>(field));
        EXPECT_EQ(FaultOf(field, 100000, false), Fault::None);
        EXPECT_EQ(FaultOf(field, 100000.0625, false), Fault::TooLarge);
        EXPECT_EQ(FaultOf(field, 10000000, true), Fault::None);
        EXPECT_EQ(FaultOf(field, 10000001, true), Fault::TooLarge);
    }
}

// A reason that names a bound names the figure the rule holds: each sentence as the status
// line and the loader give it, beside the bound it states (a rise per 12 or per 1000: 50 x 12
// = 600, 50 x 1000 = 50000, 12 / 1000 = 0.012, 1000 / 1000 = 1).
TEST(FieldRules, EachReasonNamesTheBoundItsRuleHolds)
{
    using document::Fault;
    using document::ReasonOf;
    using document::RuleOf;
    struct Case {
        const char* reason;
        const char* sentence;
        double bound;
        double expected;
    };
    const Case cases[] = {
        {ReasonOf(Field::Rise, Fault::TooLarge), "A slope cannot rise more than 50 times its run",
         RuleOf(Field::Rise).largestInches, 600},
        {ReasonOf(Field::Rise, Fault::TooLarge), "A slope cannot rise more than 50 times its run",
         RuleOf(Field::Rise).largestMillimetres, 50000},
        {ReasonOf(Field::Rise, Fault::TooSmall), "A slope cannot rise less than 1/1000 of its run",
         RuleOf(Field::Rise).smallestInches, 0.012},
        {ReasonOf(Field::Rise, Fault::TooSmall), "A slope cannot rise less than 1/1000 of its run",
         RuleOf(Field::Rise).smallestMillimetres, 1},
        {ReasonOf(Field::Lumber, Fault::TooLarge), "A lumber size cannot be more than 100\" (2540 mm)",
         RuleOf(Field::Lumber).largestInches, 100},
        {ReasonOf(Field::Lumber, Fault::TooLarge), "A lumber size cannot be more than 100\" (2540 mm)",
         RuleOf(Field::Lumber).largestMillimetres, 2540},
        {ReasonOf(Field::Board, Fault::TooLarge), "A lumber size cannot be more than 100\" (2540 mm)",
         RuleOf(Field::Board).largestInches, 100},
        {ReasonOf(Field::Board, Fault::TooLarge), "A lumber size cannot be more than 100\" (2540 mm)",
         RuleOf(Field::Board).largestMillimetres, 2540},
        {ReasonOf(Field::Spacing, Fault::TooSmall), "The rezude spacing cannot be less than 1\" (1 mm)",
         RuleOf(Field::Spacing).smallestInches, 1},
        {ReasonOf(Field::Spacing, Fault::TooSmall), "The rezude spacing cannot be less than 1\" (1 mm)",
         RuleOf(Field::Spacing).smallestMillimetres, 1},
        {document::kTooManyJacks, "A run and overhang cannot hold more than 32767 jacks at that spacing",
         document::kMostJacks, 32767},
        {document::kHipEndTooFar,
         "The run and overhang times the ratio of the slopes cannot be more than 4 times the longest length",
         document::kHipEndLengths, 4},
        {document::kAdditionTooSteep, "The addition cannot rise more than 100 times the main roof's slope",
         document::kBlindValleyRatio, 100},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.reason, nullptr) << c.sentence;
        EXPECT_STREQ(c.reason, c.sentence);
        EXPECT_EQ(c.bound, c.expected) << c.sentence;
    }
}

// The status line of a refused value: the reason, then the value named as not changed.
TEST(FieldRules, ARefusalSaysTheReasonAndWhatWasNotChanged)
{
    using document::Fault;
    using document::RefusalOf;
    EXPECT_EQ(RefusalOf(Field::Rise, Fault::Zero), "A slope needs a rise other than 0: the slope was not changed.");
    EXPECT_EQ(RefusalOf(Field::Rise, Fault::Negative), "A rise cannot be negative: the slope was not changed.");
    EXPECT_EQ(RefusalOf(Field::Run, Fault::Negative), "A run cannot be negative: the run was not changed.");
    EXPECT_EQ(RefusalOf(Field::RoofRun, Fault::Zero), "This roof needs a run other than 0: the run was not changed.");
    EXPECT_EQ(RefusalOf(Field::Overhang, Fault::Negative),
              "An overhang cannot be negative: the overhang was not changed.");
    EXPECT_EQ(RefusalOf(Field::Run, Fault::None), "");
    EXPECT_EQ(RefusalOf(document::kTooManyJacks, "spacing"),
              "A run and overhang cannot hold more than 32767 jacks at that spacing: the spacing was not changed.");
}

// Seven significant digits hold every sixteenth up to 100000" and every millimetre up to
// 10^7 mm: each written as a project file writes a Single, read back into a Single and shown
// by its field is itself. Below 100000" the digits keep two decimals or more (within 0.005")
// and the Single read within 1/128" (its step from 65536" up): under the 1/32" that would
// show another sixteenth. The next sixteenth, 100000 1/16", is written 100000.1 and shows as
// 100000 1/8"; 10000001 mm is written 1E+07.
TEST(FieldRules, SevenDigitsHoldEveryLengthToTheUnitShown)
{
    const auto backAgain = [](double length, bool metric) {
        const std::string written = document::ProjectNumber(common::ToSingle(length));
        const double read = common::ToSingle(*common::PlainNumber(written));
        return document::AsShown(Field::Run, read, metric);
    };
    // Every sixteenth of the last 20" and of the first 20", and every 97th between.
    for (long n = 0; n <= 1600000; n += (n < 320 || n >= 1600000 - 320) ? 1 : 97) {
        const double length = n / 16.0;
        ASSERT_EQ(backAgain(length, false), length) << length;
        ASSERT_EQ(backAgain(-length, false), -length) << -length;
    }
    // Every millimetre of the last 20000 and the first 20000, and every 997th between.
    for (long mm = 0; mm <= 10000000; mm += (mm < 20000 || mm >= 10000000 - 20000) ? 1 : 997)
        ASSERT_EQ(backAgain(static_cast<double>(mm), true), mm) << mm;
    EXPECT_EQ(document::ProjectNumber(100000.0625f), "100000.1");
    EXPECT_EQ(backAgain(100000.0625, false), 100000.125);
    EXPECT_EQ(document::ProjectNumber(10000001.0f), "1E+07");
}

// ---- the gambrel's upper fascia ----------------------------------------------------------------------

TEST(UpperFascia, AHeightWithinTheDepthAsBothShow)
{
    const std::string imperial = "The upper fascia height must be between 0 and the rezude depth (7 1/4\")";
    struct Case {
        double height, depth;
        bool metric;
        std::string reason;
    };
    const Case cases[] = {
        {7.25, 7.25, false, ""},
        {7.26, 7.25, false, ""},       // 116.16 sixteenths: 7 1/4"
        {7.29, 7.25, false, imperial}, // 116.64: 7 5/16"
        {97, 7.25, false, imperial},
        {0, 7.25, false, ""},
        {-0.03, 7.25, false, ""},      // -0.48 of a sixteenth: 0
        {-0.04, 7.25, false, imperial},
        // A 2x4 in millimetres (88.9 shows as 89): a height of 89 shows as its depth.
        {89, 88.9, true, ""},
        {89.4, 88.9, true, ""},
        {89.5, 88.9, true, "The upper fascia height must be between 0 and the rezude depth (89)"},
        {300, 184, true, "The upper fascia height must be between 0 and the rezude depth (184)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.height) + " on " + std::to_string(c.depth));
        EXPECT_EQ(document::UpperFasciaFault(c.height, c.depth, c.metric), c.reason);
    }
    EXPECT_EQ(document::BoxLength(7.25, false), "7 1/4\"");
    EXPECT_EQ(document::BoxLength(100, false), "100\"");
    EXPECT_EQ(document::BoxLength(184, true), "184");
}

// ---- the gambrel ------------------------------------------------------------------------------------

// Each rezude of a gambrel is cut over its run less what the ridge and the purlins take of it,
// which may not be negative. By hand, purlins of thickness T cut on the bisector of the two
// slopes a and b, at (a + b) / 2:
// - regular (22.5 and 67.5 degrees): the purlin takes T/2 tan 22.5 = 0.75 x 0.41421 = 0.3107"
//   (19 x 0.41421 = 7.870 mm of 38) of the bottom run, (L - sqrt 2 (L/2 + o)) / 2. On 96" an
//   overhang of 19 7/16" leaves 0.3145 - 0.3107 = 0.0038", 19 1/2" 0.2703 - 0.3107 = -0.0404",
//   19 7/8" 0.0051 - 0.3107 = -0.3056"; the bound 0.2071 x 96 - 0.2929 x 1.5 = 19.443". On 2400
//   mm, 485 leaves 8.525 - 7.870 = 0.655, 486 7.818 - 7.870 = -0.052 (the bound 485.93). On
//   walls nothing is taken: 19 7/8" on 96" stays within 0.2071 x 96 = 19.88", 20" not.
// - custom, 5/12 over 29/12 (22.62 and 67.52 degrees, the joint at 45.07): the purlin takes
//   T/2 cos 67.52 / cos 22.45 = 0.75 x 0.38235 / 0.92419 = 0.3103" of the bottom run, (12' - U)
//   / 2: an upper span of 11'-11 3/8" leaves 0.3125 - 0.3103 = 0.0022", 11'-11 1/2" 0.25 -
//   0.3103 = -0.0603", 12' -0.3103"; on walls 12' leaves 0.
// - the top run, U / 2, less half the ridge and, on purlins, the purlin's
//   T/2 cos 22.62 / cos 22.45 = 0.75 x 0.92308 / 0.92419 = 0.7491": an upper span of 3" leaves
//   1.5 - 0.75 - 0.7491 = 0.0009", 2 15/16" -0.0303"; on walls 1 9/16" leaves 1/32", 1 1/2"
//   leaves 0 (the top's ridge cut on the wall line, over a birdsmouth left no seat: refused as
//   one below 0 is), 1 7/16" -1/32". The bottom run on walls loses nothing: 0 is no cut.
TEST(GambrelFault, NoRezudeIsCutOverANegativeRun)
{
    using document::GambrelFault;
    const char* regular = document::kRegularGambrelOverhang;
    const auto regularFault = [](double span, double overhang, double ridge, bool purlins, bool metric) {
        const document::RegularGambrelRuns runs = document::RegularGambrel(span, overhang);
        const document::RegularGambrelSlopes& slopes =
            metric ? document::kMetricGambrelSlopes : document::kImperialGambrelSlopes;
        return GambrelFault({runs.upperSpan, runs.bottomRun, slopes.top, slopes.bottom, true, ridge, purlins},
                            metric ? 1000 : 12, metric);
    };
    struct Regular {
        double span, overhang, ridge;
        bool purlins, metric;
        const char* reason; // null where taken
    };
    const Regular regulars[] = {
        {96, 19.4375, 1.5, true, false, nullptr}, {96, 19.5, 1.5, true, false, regular},
        {96, 19.875, 1.5, true, false, regular},  {96, 19.875, 1.5, false, false, nullptr},
        {96, 20, 1.5, false, false, regular},     {2400, 485, 38, true, true, nullptr},
        {2400, 486, 38, true, true, regular},     {2400, 497, 38, true, true, regular},
        {2400, 497, 38, false, true, nullptr},
    };
    for (const Regular& c : regulars) {
        SCOPED_TRACE(std::to_string(c.overhang) + " on " + std::to_string(c.span) + (c.purlins ? ", purlins" : ""));
        const char* fault = regularFault(c.span, c.overhang, c.ridge, c.purlins, c.metric);
        EXPECT_EQ(fault ? std::string(fault) : "", c.reason ? std::string(c.reason) : "");
    }

    struct Custom {
        double upperSpan;
        bool purlins;
        const char* reason;
    };
    const Custom customs[] = {
        {143.375, true, nullptr},
        {143.5, true, document::kGambrelPurlinsOutside},
        {144, true, document::kGambrelPurlinsOutside},
        {144, false, nullptr},
        {144.125, false, document::kGambrelBreaksOutside},
        {3, true, nullptr},
        {2.9375, true, document::kGambrelUpperSpanTooNarrow},
        {1.5625, false, nullptr},
        {1.5, false, document::kGambrelUpperSpanTooNarrow},
        {1.4375, false, document::kGambrelUpperSpanTooNarrow},
        {0, false, document::kGambrelUpperSpanTooNarrow},
        {-1, false, document::kGambrelUpperSpanNegative},
    };
    for (const Custom& c : customs) {
        SCOPED_TRACE(std::to_string(c.upperSpan) + (c.purlins ? ", purlins" : ""));
        const char* fault =
            GambrelFault({c.upperSpan, (144 - c.upperSpan) / 2, 5, 29, false, 1.5, c.purlins}, 12, false);
        EXPECT_EQ(fault ? std::string(fault) : "", c.reason ? std::string(c.reason) : "");
    }
}

// The back left out is worked out as its field shows it, the run along the wall too, before it
// is held against twice the side wall. A projection of 10 at 60 degrees runs 10 tan 30 =
// 5.7735 along the wall, shown 5 3/4; twice the side wall is 2 x 10 / cos 30 = 23.0940. With
// a face of 11 9/16 the back is 2 x 5 3/4 + 11 9/16 = 23 1/16, short of it: the hips cross
// (in full, 2 x 5.7735 + 11.5625 = 23.1095, it would not be). A face of 11 5/8 gives a back of
// 23 1/8, enough; the projection worked out again from it, 5 3/4 / tan 30 = 9.959 shown
// 9 15/16, has twice its side wall 2 x 9.9375 / cos 30 = 22.951, within the back too.
TEST(BayFault, TheBackWorkedOutIsTheOneItsFieldShows)
{
    struct Case {
        double face;
        const char* reason; // null where taken
    };
    const Case cases[] = {
        {11.5625, document::kBayHipsCross},
        {11.625, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        const char* fault = document::BayFault(10, c.face, 0, 60, false);
        EXPECT_EQ(fault ? std::string(fault) : "", c.reason ? std::string(c.reason) : "");
    }
}

} // namespace
