#include "dxfwriter/decimal_digits.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

namespace dxfwriter::form {

namespace {

// Every power of ten up to 10^22 is exact in a double (5^22 < 2^53).
constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kMaxPower = 22;
constexpr int kMaxSignificant = 15;

constexpr std::uint64_t kWhole[] = {1ULL,
                                    10ULL,
                                    100ULL,
                                    1000ULL,
                                    10000ULL,
                                    100000ULL,
                                    1000000ULL,
                                    10000000ULL,
                                    100000000ULL,
                                    1000000000ULL,
                                    10000000000ULL,
                                    100000000000ULL,
                                    1000000000000ULL,
                                    10000000000000ULL,
                                    100000000000000ULL,
                                    1000000000000000ULL};

// "00" to "99": two digits per division.
constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

} // namespace

// With P digits wanted and the value's decimal exponent E, the digits are the whole number
// nearest t = x * 10^(P-1-E), which lies in [10^(P-1), 10^P). The scale is one exact power
// of ten, applied by one multiplication or division, so the computed s differs from t by at
// most half an ulp of s: |s - t| <= u/2. s < 10^15 < 2^50 makes u <= 1/8, the whole part of
// s exact in an integer and s - whole exact. When the fraction of s is more than u away from
// one half (twice the error), t lies on the same side of the half as s and is no tie, so
// rounding s rounds t. A t just outside [10^(P-1), 10^P) whose s lands inside gives a
// rounding that carries to 10^P there, the same digits and exponent as the exact one.
bool ScaledDigits(double x, int significant, DecimalDigits& out)
{
    if (!(x >= 0) || significant < 1 || significant > kMaxSignificant) {
        return false;
    }
    if (x == 0) {
        std::memset(out.digits, '0', static_cast<std::size_t>(significant));
        out.count = significant;
        out.exponent = 0;
        return true;
    }
    const auto bits = std::bit_cast<std::uint64_t>(x);
    const int biased = static_cast<int>(bits >> 52);
    if (biased == 0 || biased == 0x7ff) {
        return false; // subnormal or not finite
    }
    // floor(e2 * log10(2)) to within one; the range checks below settle it.
    int exponent = ((biased - 1023) * 1233) >> 12;
    const double low = kPowers[significant - 1];
    const double high = kPowers[significant];
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int k = significant - 1 - exponent;
        if (k < -kMaxPower || k > kMaxPower) {
            return false;
        }
        const double s = k >= 0 ? x * kPowers[k] : x / kPowers[-k];
        if (s < low) {
            --exponent;
            continue;
        }
        if (s >= high) {
            ++exponent;
            continue;
        }
        std::uint64_t whole = static_cast<std::uint64_t>(s);
        const double fraction = s - static_cast<double>(whole);
        const double ulp =
            std::bit_cast<double>(std::bit_cast<std::uint64_t>(s) & 0x7ff0000000000000ULL) * 0x1p-52;
        const double fromHalf = fraction - 0.5;
        if (fromHalf <= ulp && fromHalf >= -ulp) {
            return false;
        }
        if (fromHalf > 0) {
            ++whole;
        }
        if (whole == kWhole[significant]) {
            whole = kWhole[significant - 1];
            ++exponent;
        }
        int i = significant;
        for (; i >= 2; i -= 2) {
            std::memcpy(out.digits + i - 2, kPairs + 2 * (whole % 100), 2);
            whole /= 100;
        }
        if (i == 1) {
            out.digits[0] = static_cast<char>('0' + whole);
        }
        out.count = significant;
        out.exponent = exponent;
        return true;
    }
    return false;
}

DecimalDigits ConvertedDigits(double x, int significant)
{
    // d.ddddddde+xx, correctly rounded from the binary value; to_chars never reads the locale.
    char scientific[40];
    const auto converted = std::to_chars(scientific, scientific + sizeof scientific, x,
                                         std::chars_format::scientific, significant - 1);
    DecimalDigits d;
    const char* p = scientific;
    for (; p < converted.ptr && *p != 'e'; ++p) {
        if (*p != '.') {
            d.digits[d.count++] = *p;
        }
    }
    bool negativeExponent = false;
    for (++p; p < converted.ptr; ++p) {
        if (*p == '-') {
            negativeExponent = true;
        } else if (*p != '+') {
            d.exponent = d.exponent * 10 + (*p - '0');
        }
    }
    if (negativeExponent) {
        d.exponent = -d.exponent;
    }
    return d;
}

DecimalDigits ScientificDigits(double x, int significant)
{
    DecimalDigits d;
    if (ScaledDigits(x, significant, d)) {
        return d;
    }
    return ConvertedDigits(x, significant);
}

} // namespace dxfwriter::form
