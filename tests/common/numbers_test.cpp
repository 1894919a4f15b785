/*
 * Checks the numeric conversions: two ways of rounding halves, narrowing to float, and conversion
 * to 16-bit and 32-bit integers. The integer conversions round halves to even first and test the
 * range afterwards, so the outcome at a limit depends on the rounded value. Values out of range
 * raise error 6 for integers but become infinity for floats.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "common/error.h"
#include "common/numbers.h"
#include "common/twips.h"
#include "tests/support/shared_values.h"

namespace {

using namespace common;

using sparvik_test::kInf;
using sparvik_test::kNaN;

struct RoundCase {
    double x;
    double expected;
};

// The last row, 4503599627370495.5, is the largest double that still has a half, just below 2 to
// the power 52. Its even neighbour is the one above.
TEST(RoundHalfEven, WholeNumbersHalvesGoToEven)
{
    const RoundCase cases[] = {
        {2.5, 2},   {3.5, 4},   {-2.5, -2}, {-3.5, -4}, {0.5, 0},     {1.5, 2},
        {2.4999, 2}, {2.5001, 3}, {-0.4, 0}, {7, 7},     {-1.75, -2}, {1e300, 1e300},
        {4503599627370495.5, 4503599627370496.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundHalfEven(c.x), c.expected) << c.x;
}

TEST(RoundHalfEven, DecimalPlacesOnExactBinaryHalves)
{
    // 0.125, 0.375 and 0.03125 are exact in binary, so they are true halves.
    EXPECT_EQ(RoundHalfEven(0.125, 2), 0.12);
    // 0.375 is 37.5 hundredths and goes up to the even 38, while 0.125 is 12.5 and goes down to
    // 12.
    EXPECT_EQ(RoundHalfEven(0.375, 2), 0.38);
    EXPECT_EQ(RoundHalfEven(-0.125, 2), -0.12);
    EXPECT_EQ(RoundHalfEven(0.03125, 4), 0.0312);
    EXPECT_EQ(RoundHalfEven(0.09375, 4), 0.0938);
    EXPECT_EQ(RoundHalfEven(33.6900675259798, 2), 33.69);
    EXPECT_EQ(RoundHalfEven(2.5, 0), 2);
    EXPECT_EQ(RoundHalfEven(1e300, 4), 1e300);
}

TEST(RoundHalfEven, NonFiniteComesBackUnchanged)
{
    EXPECT_TRUE(std::isnan(RoundHalfEven(kNaN)));
    EXPECT_TRUE(std::isnan(RoundHalfEven(kNaN, 4)));
    EXPECT_EQ(RoundHalfEven(kInf), kInf);
    EXPECT_EQ(RoundHalfEven(-kInf, 2), -kInf);
}

// Negative places are refused with error 5 and do not round to tens.
TEST(RoundHalfEven, NegativePlacesAreAnInvalidCall)
{
    try {
        RoundHalfEven(1.5, -1);
        FAIL() << "no error";
    } catch (const AppError& e) {
        EXPECT_EQ(e.number(), 5);
    }
}

// Works on the decimal digits of the value, unlike RoundHalfEven, whose halves above are exact in
// binary.
TEST(RoundHalfAway, RoundsTheDecimalDigitsHalvesAwayFromZero)
{
    EXPECT_EQ(RoundHalfAway(0.125, 2), 0.13);
    EXPECT_EQ(RoundHalfAway(-0.125, 2), -0.13);
    EXPECT_EQ(RoundHalfAway(0.03125, 4), 0.0313);
    // 2.005 is a little below 2.005 in binary; its decimal digits are a half.
    EXPECT_EQ(RoundHalfAway(2.005, 2), 2.01);
    EXPECT_EQ(RoundHalfAway(2.5, 0), 3);
    EXPECT_EQ(RoundHalfAway(-2.5, 0), -3);
    // The carry runs through all the digits: 9.99996 becomes 10.0000.
    EXPECT_EQ(RoundHalfAway(9.99996, 4), 10);
    EXPECT_EQ(RoundHalfAway(0.00004, 4), 0);
    EXPECT_EQ(RoundHalfAway(0.00005, 4), 0.0001);
    // Places beyond the digits a double holds leave the value alone.
    EXPECT_EQ(RoundHalfAway(1.0 / 3, 20), 1.0 / 3);
    EXPECT_TRUE(std::isnan(RoundHalfAway(kNaN, 2)));
    EXPECT_EQ(RoundHalfAway(-kInf, 2), -kInf);
}

TEST(ToSingle, NearestFloatAndInfinityBeyondRange)
{
    // The nearest float is compared exactly, with no tolerance.
    EXPECT_EQ(ToSingle(1.0 / 3), 1.0f / 3);
    EXPECT_EQ(ToSingle(0.1), 0.1f);
    EXPECT_EQ(ToSingle(1e39), std::numeric_limits<float>::infinity());
    EXPECT_EQ(ToSingle(-1e39), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(ToSingle(static_cast<double>(FLT_MAX)), FLT_MAX);
    // Less than half a step above the largest float still rounds to it.
    EXPECT_EQ(ToSingle(static_cast<double>(FLT_MAX) * (1 + 1e-9)), FLT_MAX);
    EXPECT_EQ(ToSingle(1e300), std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(ToSingle(kNaN)));
    EXPECT_EQ(ToSingle(kInf), std::numeric_limits<float>::infinity());
}

// Expects f(x) to raise the overflow error. The value is printed with a failure, since many calls
// share this helper.
template <typename F>
void ExpectOverflow(F f, double x)
{
    try {
        f(x);
        ADD_FAILURE() << "no overflow for " << x;
    } catch (const AppError& e) {
        EXPECT_EQ(e.number(), 6) << x;
        EXPECT_EQ(e.description(), "Overflow");
    }
}

TEST(ToInt16, RoundsHalvesToEvenInsideTheRange)
{
    EXPECT_EQ(ToInt16(32767.4), 32767);
    // -32768.5 rounds to the even -32768, which still fits, while 32767.5 rounds to 32768, which
    // does not.
    EXPECT_EQ(ToInt16(-32768.5), -32768);
    EXPECT_EQ(ToInt16(2.5), 2);
    EXPECT_EQ(ToInt16(3.5), 4);
    EXPECT_EQ(ToInt16(-0.5), 0);
}

TEST(ToInt16, OutOfRangeAndNonFiniteRaiseOverflow)
{
    const auto f = [](double x) { return ToInt16(x); };
    ExpectOverflow(f, 32767.5); // rounds to 32768
    ExpectOverflow(f, -32768.6);
    ExpectOverflow(f, 1e10);
    ExpectOverflow(f, kNaN);
    ExpectOverflow(f, kInf);
    ExpectOverflow(f, -kInf);
}

TEST(ToInt32, RangeEdgesAndOverflow)
{
    EXPECT_EQ(ToInt32(2147483647.4), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so the lowest value cannot
    // be written as one int literal.
    EXPECT_EQ(ToInt32(-2147483648.5), -2147483647 - 1);
    EXPECT_EQ(ToInt32(-7.5), -8);
    const auto f = [](double x) { return ToInt32(x); };
    ExpectOverflow(f, 2147483647.5);
    ExpectOverflow(f, -2147483648.6);
    ExpectOverflow(f, 1e300);
    ExpectOverflow(f, kNaN);
    ExpectOverflow(f, -kInf);
}

// Answers without an error whether ToInt32 would succeed, so it must agree with it at the edges:
// 2147483647.4 rounds into the range and 2147483647.5 out of it.
TEST(FitsInt32, GuardsIntegerConversions)
{
    EXPECT_TRUE(FitsInt32(0));
    EXPECT_TRUE(FitsInt32(-2147483648.0));
    EXPECT_TRUE(FitsInt32(2147483647.4));
    EXPECT_FALSE(FitsInt32(2147483647.5));
    EXPECT_FALSE(FitsInt32(kNaN));
    EXPECT_FALSE(FitsInt32(kInf));
    EXPECT_FALSE(FitsInt32(-1e20));
}

TEST(Twips, PixelIsFifteenTwips)
{
    // 1440 twips are one inch, which is 96 pixels at 15 twips each.
    EXPECT_EQ(TwipsToPixels(1440), 96);
    EXPECT_EQ(PixelsToTwips(2), 30);
}

} // namespace
