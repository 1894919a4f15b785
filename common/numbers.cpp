#include "common/numbers.h"

#include <cfloat>
#include <cmath>

#include "common/error.h"

namespace common {

namespace {

// Beyond this magnitude every double is already a whole number.
constexpr double kAllWhole = 4503599627370496.0; // 2^52

// 10^n for n = 0..22, all exact in a double.
double PowerOfTen(int n)
{
    double p = 1.0;
    for (int i = 0; i < n; ++i)
        p *= 10.0;
    return p;
}

} // namespace

double RoundHalfEven(double x)
{
    if (!std::isfinite(x) || std::fabs(x) >= kAllWhole)
        return x;
    const double below = std::floor(x);
    const double rest = x - below; // exact for |x| < 2^52
    double r = below;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(below, 2.0) != 0.0))
        r = below + 1.0;
    // Keep the sign of a value that rounds to zero (-0.4 -> -0), as the runtime does.
    return r == 0.0 ? std::copysign(0.0, x) : r;
}

double RoundHalfEven(double x, int decimals)
{
    if (decimals < 0)
        throw AppError(ErrInvalidCall);
    if (!std::isfinite(x) || decimals > 22)
        return x;
    const double scale = PowerOfTen(decimals);
    const double scaled = x * scale;
    if (!std::isfinite(scaled) || std::fabs(scaled) >= kAllWhole)
        return x;
    return RoundHalfEven(scaled) / scale;
}

float ToSingle(double x)
{
    // A double beyond the float range converts with undefined behaviour in C++; decide the
    // overflow here the way IEEE rounding does (up to half a float step past the largest
    // float still rounds down to it).
    constexpr double kHalfTopStep = 10141204801825835211973625643008.0; // 2^103
    if (std::isnan(x))
        return static_cast<float>(x);
    if (x > static_cast<double>(FLT_MAX))
        return x < static_cast<double>(FLT_MAX) + kHalfTopStep ? FLT_MAX : HUGE_VALF;
    if (x < -static_cast<double>(FLT_MAX))
        return x > -static_cast<double>(FLT_MAX) - kHalfTopStep ? -FLT_MAX : -HUGE_VALF;
    return static_cast<float>(x);
}

int16_t ToInt16(double x)
{
    const double r = RoundHalfEven(x);
    if (!(r >= -32768.0 && r <= 32767.0))
        throw AppError(ErrOverflow);
    return static_cast<int16_t>(r);
}

int32_t ToInt32(double x)
{
    if (!FitsInt32(x))
        throw AppError(ErrOverflow);
    return static_cast<int32_t>(RoundHalfEven(x));
}

bool FitsInt32(double x)
{
    const double r = RoundHalfEven(x);
    return r >= -2147483648.0 && r <= 2147483647.0; // false for NaN
}

} // namespace common
