// Writing and reading the calculator's feet-inch texts. Every expected text and value is
// worked out by hand from the rules: W = whole feet (or square / cubic feet), S = the small
// units left, the fraction of a small unit rounded to 1/D with halves to the even
// numerator, the written fraction in lowest terms.

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "calculator/core/value_texts.h"

namespace calculator {
namespace {

struct LinearCase {
    double value;
    const char* at16;
    const char* at32;
};

// 66.5 = 5 ft 6.5 in. 11.99 at 1/16: .99 x 16 = 15.84 -> 16 carries into the inch (12) and
// so into the foot. 66.03125: .03125 x 16 = 0.5 -> 0 (even), x 32 = 1. 0.09375 x 16 = 1.5
// -> 2 = 1/8, x 32 = 3. 0.96875 x 16 = 15.5 -> 16 (even): carried into the inch, the blank
// of the fraction stays; x 32 = 31. 1.2e17 in = 1e16 ft exactly.
const LinearCase kLinear[] = {
    {66.5, " 5'- 6 1/2\"", " 5'- 6 1/2\""},
    {66, " 5'- 6\"", " 5'- 6\""},
    {6.5, " 6 1/2\"", " 6 1/2\""},
    {6, " 6\"", " 6\""},
    {12, " 1'- 0\"", " 1'- 0\""},
    {0.5, "1/2\"", "1/2\""},
    {0, " 0\"", " 0\""},
    {-66.5, "- 5'- 6 1/2\"", "- 5'- 6 1/2\""},
    {-0.5, "-1/2\"", "-1/2\""},
    {66.01, " 5'- 6 \"", " 5'- 6 \""},
    {11.99, " 1'- 0 \"", " 1'- 0 \""},
    {-11.99, "- 1'- 0 \"", "- 1'- 0 \""},
    {66.03125, " 5'- 6 \"", " 5'- 6 1/32\""},
    {0.09375, "1/8\"", "3/32\""},
    {0.03125, " 0\"", "1/32\""},
    {0.96875, " 1 \"", "31/32\""},
    {-0.01, "- 0\"", "- 0\""},
    {30.75, " 2'- 6 3/4\"", " 2'- 6 3/4\""},
    {31.4159265, " 2'- 7 7/16\"", " 2'- 7 13/32\""}, // .4159265 x 16 = 6.65, x 32 = 13.3
    {1.2e17, " 1E+16'- 0\"", " 1E+16'- 0\""},
};

TEST(QuilloValueTexts, FormatLinearAtBothAccuracies)
{
    for (const LinearCase& c : kLinear) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FormatLinear(c.value, 16), c.at16);
        EXPECT_EQ(FormatLinear(c.value, 32), c.at32);
    }
}

TEST(QuilloValueTexts, FormatLinearTakesOnlySixteenthsOrThirtySeconds)
{
    // A denominator of 0 would carry every fraction into the next inch.
    EXPECT_EQ(FormatLinear(66.5, 0), " 5'- 6 1/2\"");
    EXPECT_EQ(FormatLinear(66.03125, 0), " 5'- 6 \"");
}

struct KindCase {
    double value;
    const char* square;
    const char* cubic;
};

// Square: 144 per square foot; cubic: 1728 per cubic foot; both to sixteenths.
// 3461.2 = 2 x 1728 + 5.2 -> .2 x 16 = 3.2 -> 3/16. 143.99: .99 x 16 -> 16 carries into
// 144, which is a whole square foot but only small units of a volume; 1727.97 the other
// way round (11 sq ft + 143.97). 2700 cu ft = 4665600.
const KindCase kKinds[] = {
    {720, " 5'- 0\"", " 720\""},
    {720.5, " 5'- 0 1/2\"", " 720 1/2\""},
    {3461.2, " 24'- 5 3/16\"", " 2'- 5 3/16\""},
    {143.99, " 1'- 0 \"", " 144 \""},
    {1727.97, " 12'- 0 \"", " 1'- 0 \""},
    {0.5, "1/2\"", "1/2\""},
    {0.03125, " 0\"", " 0\""},
    {-2160, "- 15'- 0\"", "- 1'- 432\""},
    {4665600, " 32400'- 0\"", " 2700'- 0\""},
};

TEST(QuilloValueTexts, FormatSquareAndCubicRoundToSixteenths)
{
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FormatSquare(c.value), c.square);
        EXPECT_EQ(FormatCubic(c.value), c.cubic);
    }
}

TEST(QuilloValueTexts, ValuesThatAreNotNumbersAreWrittenAsError)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(FormatLinear(inf, 16), "ERROR");
    EXPECT_EQ(FormatLinear(-inf, 32), "ERROR");
    EXPECT_EQ(FormatSquare(nan), "ERROR");
    EXPECT_EQ(FormatCubic(inf), "ERROR");
}

struct ParseCase {
    const char* text;
    double linear;
    double square;
    double cubic;
};

// Whole units x 12, 144 or 1728, plus the small units, plus the fraction. Only lengths read
// a lone "1/2" as a fraction; areas and volumes read its numerator.
const ParseCase kParse[] = {
    {"5'-6 1/2\"", 66.5, 726.5, 8646.5},
    {"6-1/2\"", 6.5, 6.5, 6.5},
    {"1/2\"", 0.5, 1, 1},
    {"-3'", -36, -432, -5184},
    {"5' 6", 66, 726, 8646},
    {"5'-", 60, 720, 8640},
    {"12", 12, 12, 12},
    {" 5'- 0\" sq.", 60, 720, 8640},
    {"ERROR", 0, 0, 0},
    {"", 0, 0, 0},
    {"-", 0, 0, 0},
    {"5'-6-1/2", 66.5, 726.5, 8646.5},
    {" 5'- 6 1/2\"", 66.5, 726.5, 8646.5},
    {"5' 6 1/2", 66.5, 726.5, 8646.5},
    {"5.5'", 66, 792, 9504},
    {"3/8", 0.375, 3, 3},
    {"- 5'- 6 1/2\"", -66.5, -726.5, -8646.5},
    {"1'- 2 3/4\" cu.", 14.75, 146.75, 1730.75},
    {"5 1/0", 5, 5, 5},             // a zero denominator: no fraction
    {"6 1/0.00004", 6, 6, 6},       // the denominator rounds to 0.0000
    {"1 1/2.00004", 1.5, 1.5, 1.5}, // ... and here to 2.0000
    {"2'- 6 3/4\" 1/8", 30.75, 294.75, 3462.75},
    // A plain number the calculator wrote in exponent form (the quotient 1/36) reads as
    // itself: the minus of an exponent is no feet-inch dash; other dashes still part.
    {" 2.77777777777778E-02", 0.0277777777777778, 0.0277777777777778, 0.0277777777777778},
    {"-1.5E-07", -1.5e-7, -1.5e-7, -1.5e-7},
    {"2.5e-3", 0.0025, 0.0025, 0.0025},
    {"1.5D-02", 0.015, 0.015, 0.015},
    {" 1E+16", 1e16, 1e16, 1e16},
    {"2E-1-1/2", 0.7, 0.7, 0.7}, // 0.2 and a half
};

TEST(QuilloValueTexts, ParseEachKind)
{
    for (const ParseCase& c : kParse) {
        SCOPED_TRACE(c.text);
        std::string t = c.text;
        EXPECT_DOUBLE_EQ(ParseLinear(t), c.linear);
        t = c.text;
        EXPECT_DOUBLE_EQ(ParseSquare(t), c.square);
        t = c.text;
        EXPECT_DOUBLE_EQ(ParseCubic(t), c.cubic);
    }
}

TEST(QuilloValueTexts, ParseLeavesItsText)
{
    struct Case {
        const char* text;
        const char* afterLinear; // the value's number text, without its sign
        const char* afterSquare; // trimmed, without a leading "-"
    };
    const Case cases[] = {
        {"5'-6 1/2\"", " 66.5", "5'-6 1/2\""},
        {"1/2\"", " .5", "1/2\""},
        {" -3' ", " 36", "3'"},
        {"ERROR", " 0", "ERROR"},
        {"  ", " 0", ""},
        {" 2.77777777777778E-02", " 2.77777777777778E-02", "2.77777777777778E-02"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string t = c.text;
        ParseLinear(t);
        EXPECT_EQ(t, c.afterLinear);
        t = c.text;
        ParseSquare(t);
        EXPECT_EQ(t, c.afterSquare);
        t = c.text;
        ParseCubic(t);
        EXPECT_EQ(t, c.afterSquare);
    }
}

TEST(QuilloValueTexts, ParseOfAFractionWithThirdsKeepsFullPrecision)
{
    std::string t = "1 1/3";
    EXPECT_DOUBLE_EQ(ParseLinear(t), 1.0 + 1.0 / 3.0);
}

TEST(QuilloValueTexts, ParseBeyondTheRangeOfADoubleGivesInfinity)
{
    std::string t = "1E400'";
    EXPECT_TRUE(std::isinf(ParseLinear(t)));
}

TEST(QuilloValueTexts, WrittenLengthsReadBackRoundedToTheAccuracy)
{
    // 100.3 in: .3 x 16 = 4.8 -> 5/16; .3 x 32 = 9.6 -> 10/32 = 5/16 as well.
    // 100.02 in: .02 x 32 = 0.64 -> 1/32, but at 1/16 it rounds away (0.32 -> 0).
    struct Case {
        double value;
        int denominator;
        double readBack;
    };
    const Case cases[] = {
        {100.3, 16, 100.3125}, {100.3, 32, 100.3125}, {100.02, 32, 100.03125},
        {100.02, 16, 100},     {-66.5, 16, -66.5},    {0.09375, 32, 0.09375},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        std::string t = FormatLinear(c.value, c.denominator);
        EXPECT_DOUBLE_EQ(ParseLinear(t), c.readBack);
    }
    // An area below one square inch that has only a fraction reads back as its numerator.
    std::string area = FormatSquare(0.5) + " sq.";
    EXPECT_DOUBLE_EQ(ParseSquare(area), 1);
}

TEST(QuilloValueTexts, KindOfText)
{
    EXPECT_EQ(KindOfText(" 15'- 0\" sq."), ValueKind::Square);
    EXPECT_EQ(KindOfText(" 30'- 0\" cu."), ValueKind::Cubic);
    EXPECT_EQ(KindOfText("\"sq"), ValueKind::Square);
    EXPECT_EQ(KindOfText("5'"), ValueKind::Linear);
    EXPECT_EQ(KindOfText("\""), ValueKind::Linear);
    EXPECT_EQ(KindOfText("3.14159265"), ValueKind::Plain);
    EXPECT_EQ(KindOfText(" 2"), ValueKind::Plain);
    // Case-sensitive: "SQ" and "CU" mark nothing.
    EXPECT_EQ(KindOfText("5' SQ"), ValueKind::Linear);
    EXPECT_EQ(KindOfText("12 CU"), ValueKind::Plain);
    EXPECT_TRUE(IsMarkedText(" 15'- 0\" sq."));
    EXPECT_FALSE(IsMarkedText("12"));
}

TEST(QuilloValueTexts, ParseByKindUsesTheParserOfTheTextsKind)
{
    EXPECT_DOUBLE_EQ(ParseByKind(" 15'- 0\" sq."), 2160);
    EXPECT_DOUBLE_EQ(ParseByKind(" 30'- 0\" cu."), 51840);
    EXPECT_DOUBLE_EQ(ParseByKind("5'- 6 1/2\""), 66.5);
    EXPECT_DOUBLE_EQ(ParseByKind("3/8"), 0.375);
}

// A kept text is shown with the user's decimal mark: every decimal point, whatever stands
// before or after it (the cleared readout's "0.", a typed ".5", a quotient's exponent form),
// but not the point of "sq." or "cu.". Beside a decimal point the text is shown as kept.
TEST(QuilloValueTexts, ShownTextsTakeTheUsersDecimalMark)
{
    const struct {
        const char* kept;
        const char* comma;
    } cases[] = {
        {"0.", "0,"},
        {"2.5", "2,5"},
        {".5", ",5"},
        {"-.5", "-,5"},
        {"5'- 6.5", "5'- 6,5"},
        {"1.5'- 2.", "1,5'- 2,"},
        {" 3.33333333333333E-02", " 3,33333333333333E-02"},
        {"3.14159265", "3,14159265"},
        {"x 2.5 ", "x 2,5 "},
        {" 5'- 0\" sq.", " 5'- 0\" sq."},
        {"12.5 sq.", "12,5 sq."},
        {" 1'- 0\" cu.", " 1'- 0\" cu."},
        {" 79.375\" ", " 79,375\" "},
        {" 6.6146' ", " 6,6146' "},
        {" 2.2049 yds ", " 2,2049 yds "},
        {" .001 miles ", " ,001 miles "},
        {"Side1 = 5'- 6 1/2\" ", "Side1 = 5'- 6 1/2\" "},
        {"ERROR", "ERROR"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kept);
        EXPECT_EQ(ShownText(c.kept, ','), c.comma);
        EXPECT_EQ(ShownText(c.kept, '.'), c.kept);
    }
}

} // namespace
} // namespace calculator
