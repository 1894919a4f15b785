// The decimal digits the size and coordinate forms are built on, and the forms themselves,
// against an independent oracle: the C library's "%.6e" / "%.14e", which glibc rounds
// correctly (halves to even on the exact binary value), and a reference of the forms' rule
// written here from those digits on a plain fixed-point text: round half away from zero at
// the last decimal shown, then drop zeros down to the fewest decimals.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dxfwriter/decimal_digits.h"
#include "dxfwriter/group_writer.h"

namespace {

using dxfwriter::VarNumber;
namespace form = dxfwriter::form;

struct Oracle {
    char digits[20]; // exactly `significant` digits
    int count = 0;
    int exponent = 0;

    std::string_view Digits() const { return {digits, static_cast<std::size_t>(count)}; }
};

// The C library's scientific conversion of a finite magnitude. The decimal mark is skipped,
// whatever the C locale makes it.
Oracle OracleDigits(double magnitude, int significant)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*e", significant - 1, magnitude);
    Oracle o;
    const char* p = text;
    for (; *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') {
            o.digits[o.count++] = *p;
        }
    }
    o.exponent = static_cast<int>(std::strtol(p + 1, nullptr, 10));
    return o;
}

// Room for the longest text: the largest double's 309 whole digits and the decimals.
constexpr std::size_t kTextRoom = 400;

// The forms' rule on the oracle's digits: the number written out in full as whole digits
// and decimals, rounded half away from zero at `maxDecimals` by adding one to the kept text,
// zeros dropped from the end down to `minDecimals`, no minus sign on a zero. Into `out`
// (kTextRoom characters); answers the length.
std::size_t ReferenceFixed(double value, const Oracle& o, int minDecimals, int maxDecimals, char* out)
{
    // The number is 0.<digits> x 10^(exponent + 1).
    const int point = o.exponent + 1; // digits before the point, may be <= 0
    const auto digitAt = [&](int i) { return i >= 0 && i < o.count ? o.digits[i] : '0'; };
    // kept[0] is room for a carry; then the whole digits (at least one), then the decimals.
    char kept[kTextRoom];
    int size = 0;
    kept[size++] = '0';
    for (int i = 0; i < std::max(point, 1); ++i) {
        kept[size++] = point > 0 ? digitAt(i) : '0';
    }
    const int wholeEnd = size;
    for (int i = 0; i < maxDecimals; ++i) {
        kept[size++] = digitAt(point + i);
    }
    if (digitAt(point + maxDecimals) >= '5') {
        int i = size - 1;
        while (kept[i] == '9') {
            kept[i--] = '0';
        }
        ++kept[i];
    }
    int first = 0;
    while (first < wholeEnd - 1 && kept[first] == '0') {
        ++first;
    }
    int last = size;
    while (last > wholeEnd + minDecimals && kept[last - 1] == '0') {
        --last;
    }
    bool zero = true;
    for (int i = first; i < last; ++i) {
        zero = zero && kept[i] == '0';
    }
    char* text = out;
    if (std::signbit(value) && !zero) {
        *text++ = '-';
    }
    for (int i = first; i < last; ++i) {
        if (i == wholeEnd) {
            *text++ = '.';
        }
        *text++ = kept[i];
    }
    return static_cast<std::size_t>(text - out);
}

std::string ReferenceFixed(double value, bool single, int minDecimals, int maxDecimals)
{
    char text[kTextRoom];
    return std::string(text, ReferenceFixed(value, OracleDigits(std::fabs(value), single ? 7 : 15),
                                            minDecimals, maxDecimals, text));
}

struct Range {
    int minDecimals;
    int maxDecimals;
};
// The decimal ranges of the writer's forms (sizes, coordinates), and two that reach further
// both ways.
constexpr Range kWriterRanges[] = {{1, 4}, {2, 2}};
constexpr Range kAllRanges[] = {{1, 4}, {2, 2}, {0, 0}, {0, 9}};

std::string_view AsText(const form::DecimalDigits& d)
{
    return {d.digits, static_cast<std::size_t>(d.count)};
}

enum class Forms {
    All,    // both signs, every range above
    Writer, // the value's own sign, the writer's ranges
    None,   // the digits alone
};

// Digits and exponent of both routes against the oracle, and the forms against the
// reference, for one value taken as a Single's (7 digits) and as a Double's (15). False
// after the first difference, which it reports.
bool Check(double value, Forms forms = Forms::All)
{
    if (!std::isfinite(value)) {
        return true;
    }
    const double magnitude = std::fabs(value);
    const bool bothSigns = forms == Forms::All;
    const std::span<const Range> ranges = forms == Forms::All      ? std::span<const Range>(kAllRanges)
                                          : forms == Forms::Writer ? std::span<const Range>(kWriterRanges)
                                                                   : std::span<const Range>();
    for (const int significant : {7, 15}) {
        const Oracle o = OracleDigits(magnitude, significant);
        const form::DecimalDigits all = form::ScientificDigits(magnitude, significant);
        if (AsText(all) != o.Digits() || all.exponent != o.exponent) {
            ADD_FAILURE() << std::hexfloat << magnitude << " to " << significant << ": "
                          << AsText(all) << "e" << all.exponent << ", correctly rounded "
                          << o.Digits() << "e" << o.exponent;
            return false;
        }
        form::DecimalDigits fast;
        if (form::ScaledDigits(magnitude, significant, fast) &&
            (AsText(fast) != o.Digits() || fast.exponent != o.exponent)) {
            ADD_FAILURE() << std::hexfloat << magnitude << " to " << significant
                          << " by scaling: " << AsText(fast) << "e" << fast.exponent
                          << ", correctly rounded " << o.Digits() << "e" << o.exponent;
            return false;
        }
        for (const Range& range : ranges) {
            for (const double v : {value, -value}) {
                VarNumber n(v);
                n.isSingle = significant == 7;
                char text[form::kMaxFixedText];
                const std::string_view written(
                    text, form::FixedText(n, range.minDecimals, range.maxDecimals, text));
                char expected[kTextRoom];
                const std::string_view reference(
                    expected, ReferenceFixed(v, o, range.minDecimals, range.maxDecimals, expected));
                if (written != reference) {
                    ADD_FAILURE() << std::hexfloat << v << " to " << significant << ", "
                                  << range.minDecimals << " to " << range.maxDecimals
                                  << " decimals: " << written << ", expected " << reference;
                    return false;
                }
                if (!bothSigns) {
                    break;
                }
            }
        }
    }
    return true;
}

// A value and the few binary neighbours either side of it.
bool CheckAround(double value, int steps)
{
    double below = value;
    double above = value;
    bool same = Check(value);
    for (int i = 0; same && i < steps; ++i) {
        below = std::nextafter(below, -std::numeric_limits<double>::infinity());
        above = std::nextafter(above, std::numeric_limits<double>::infinity());
        same = Check(below) && Check(above);
    }
    return same;
}

TEST(DxfDecimalDigits, OracleReadsTheCorrectlyRoundedDigits)
{
    // Worked by hand: 0.1 as a double is 0.1000000000000000055511...; 2.5 and 1234567.5 are
    // exact, and their halves go to the even digit.
    EXPECT_EQ(OracleDigits(0.1, 15).Digits(), "100000000000000");
    EXPECT_EQ(OracleDigits(0.1, 15).exponent, -1);
    EXPECT_EQ(OracleDigits(1234567.5, 7).Digits(), "1234568");
    EXPECT_EQ(OracleDigits(1234566.5, 7).Digits(), "1234566");
    EXPECT_EQ(OracleDigits(9999999.5, 7).Digits(), "1000000");
    EXPECT_EQ(OracleDigits(9999999.5, 7).exponent, 7);
    EXPECT_EQ(OracleDigits(0.0, 7).Digits(), "0000000");
    EXPECT_EQ(OracleDigits(0.0, 7).exponent, 0);
    EXPECT_EQ(ReferenceFixed(2.675, false, 2, 2), "2.68"); // 2.67500000000000 to 15 digits
    EXPECT_EQ(ReferenceFixed(-0.004, false, 2, 2), "0.00");
    EXPECT_EQ(ReferenceFixed(0.99995, false, 1, 4), "1.0");
    EXPECT_EQ(ReferenceFixed(1e20, false, 1, 4), "100000000000000000000.0");
}

TEST(DxfDecimalDigits, HardCases)
{
    const double hard[] = {
        0.0, -0.0,
        // Exact halves just past the 7th and the 15th digit: halves to even.
        1234567.5, 1234566.5, 8388607.5, 9999999.5, 99999995.0, 999999.95,
        123456789012345.5, 123456789012344.5, 999999999999999.5, 999999999999998.5,
        // Decimal halves that are not exact in binary, at several scales.
        0.0000005, 0.00000015, 1.0000005, 1.00000000000005, 0.5e-6, 0.5e-14, 2.675, 1.005,
        0.005, 0.015, 12.34565, 0.99995, 9.99995,
        // Carries into a new leading digit.
        9999999.49, 9999999.51, 99999999.9, 999999999999999.4, 999999999999999.6,
        0.99999995, 0.999999999999999, 0.9999999999999995,
        // The magnitudes of the float and the double, and where the scaling ends.
        1e-300, 1e300, std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
        std::numeric_limits<double>::denorm_min(),
        std::nextafter(std::numeric_limits<double>::min(), 0.0),
        static_cast<double>(std::numeric_limits<float>::max()),
        static_cast<double>(std::numeric_limits<float>::min()),
        static_cast<double>(std::numeric_limits<float>::denorm_min()),
        1e-8, 1e-9, 1e-16, 1e-17, 1e22, 1e23, 1e36, 1e37, 1e38,
        // Values drawings have.
        0.1875, 12.25, 720.0, 0.0625, 1234.5, 33.6875, 1.0 / 3.0, 2.0 / 3.0,
        static_cast<double>(1.005f), static_cast<double>(0.1f), static_cast<double>(2.675f),
        static_cast<double>(123.456f), static_cast<double>(-12345.678f),
    };
    for (const double v : hard) {
        ASSERT_TRUE(CheckAround(v, 3));
    }
    // Every power of ten a double holds and its neighbours.
    for (int e = -323; e <= 308; ++e) {
        ASSERT_TRUE(CheckAround(std::strtod(("1e" + std::to_string(e)).c_str(), nullptr), 2));
    }
}

// Exact ties of the digit after the last one kept: q * 2^-m has the digits of q * 5^m, and
// for odd q with q * 5^m of significant + 1 digits the last of them is a 5 and nothing
// follows. So are n / 2 and n / 2 * 10^j for odd n of significant + 1 digits.
TEST(DxfDecimalDigits, ExactTiesAndTheirNeighbours)
{
    std::mt19937_64 random(57013);
    for (const int significant : {7, 15}) {
        const double low = std::pow(10.0, significant);
        for (int m = 1; m <= 22; ++m) {
            const double five = std::pow(5.0, m);
            const auto first = static_cast<std::uint64_t>(std::ceil(low / five));
            const auto last = static_cast<std::uint64_t>(std::floor(low * 10 / five)) - 1;
            if (first > last || static_cast<double>(last) > 0x1p53) {
                continue;
            }
            for (int i = 0; i < 40; ++i) {
                const std::uint64_t q = (first + random() % (last - first + 1)) | 1;
                ASSERT_TRUE(CheckAround(std::ldexp(static_cast<double>(q), -m), 2));
            }
        }
        // n / 2 with significant digits before its point and .5 after.
        const auto base = static_cast<std::uint64_t>(low / 10);
        for (int i = 0; i < 400; ++i) {
            const std::uint64_t n = (2 * base + random() % (18 * base)) | 1;
            const double half = static_cast<double>(n) / 2;
            ASSERT_TRUE(CheckAround(half, 2));
            for (double scaled = half * 10; scaled < 0x1p53; scaled *= 10) {
                ASSERT_TRUE(CheckAround(scaled, 1));
            }
        }
    }
}

TEST(DxfDecimalDigits, SeededRandomValuesOfEveryMagnitude)
{
    std::mt19937_64 random(20261214);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int i = 0; i < 25000; ++i) {
        const std::uint64_t bits = random();
        const double sign = (bits & 1) != 0 ? -1.0 : 1.0;
        const double magnitude = sign * std::pow(10.0, -20.0 + 60.0 * unit(random));
        const double inches = static_cast<double>(random() % 600000) / 64.0 - 4700.0;
        const double values[] = {
            // Any bits: every exponent and both signs, subnormals included.
            std::bit_cast<double>(bits),
            static_cast<double>(std::bit_cast<float>(static_cast<std::uint32_t>(bits >> 32))),
            // Magnitudes a drawing may have and the scaling reaches: 1e-20 to 1e40.
            magnitude,
            static_cast<double>(static_cast<float>(magnitude)),
            // Lengths in inches to a 64th, up to a few hundred feet either side, and near them.
            inches,
            static_cast<double>(static_cast<float>(inches * 1.0001)),
        };
        for (const double v : values) {
            // Past 1e25 the forms only add whole digits, which the hard cases hold.
            ASSERT_TRUE(Check(v, std::fabs(v) < 1e25 ? Forms::Writer : Forms::None));
        }
    }
}

TEST(DxfDecimalDigits, FastRouteTakesTheNumbersOfADrawing)
{
    // The scaled route must carry the export; these are typical of its coordinates and sizes.
    const double typical[] = {0.0, 1.0, 12.25, 720.0, 0.1875, 1234.5678, 33.6875, 1.0 / 3.0,
                              static_cast<double>(0.1f), static_cast<double>(123.456f),
                              static_cast<double>(-12345.678f), 1e-6, 987654.321};
    for (const double v : typical) {
        for (const int significant : {7, 15}) {
            form::DecimalDigits d;
            EXPECT_TRUE(form::ScaledDigits(std::fabs(v), significant, d)) << v << " to " << significant;
        }
    }
    // It leaves the rest to the conversion: exact halves, subnormals, magnitudes beyond one
    // exact power of ten, and what has no digits.
    const std::pair<double, int> others[] = {
        {1234567.5, 7},
        {123456789012345.5, 15},
        {std::numeric_limits<double>::denorm_min(), 15},
        {1e-300, 7},
        {1e300, 15},
        {static_cast<double>(std::numeric_limits<float>::max()), 7},
        {std::numeric_limits<double>::infinity(), 15},
        {std::numeric_limits<double>::quiet_NaN(), 15},
        {-1.0, 15},
    };
    for (const auto& [v, significant] : others) {
        form::DecimalDigits d;
        EXPECT_FALSE(form::ScaledDigits(v, significant, d)) << v << " to " << significant;
    }
}

} // namespace
