#pragma once
// Number rules of the original runtime: rounding, Single storage, whole-number conversions.

#include <cstdint>

namespace common {

// The inch is 25.4 mm exactly.
inline constexpr double kMillimetresPerInch = 25.4;

// Rounds to the nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
// NaN and infinities come back unchanged.
double RoundHalfEven(double x);

// Rounds to `decimals` places, halves to even (the runtime's Round(x, n)). Negative places
// raise error 5 (invalid procedure call).
double RoundHalfEven(double x, int decimals);

// Rounds to `decimals` places, halves away from zero (what the number patterns show), on
// the value's 15 significant decimal digits: RoundHalfAway(2.005, 2) is 2.01. Negative
// places raise error 5.
double RoundHalfAway(double x, int decimals);

// A Double stored into a Single: the nearest float (infinite when out of range).
float ToSingle(double x);

// The short name the geometry writes at each store into a Single: S(double(a) - b).
namespace single {
inline float S(double x)
{
    return ToSingle(x);
}
} // namespace single

// Whole-number conversions, halves to even. A value out of range, NaN or infinite raises
// the overflow error (number 6) instead of reaching an integer conversion.
int16_t ToInt16(double x);
int32_t ToInt32(double x);

// True when x is a finite number that fits a 32-bit integer after rounding: the guard at
// the boundary to pixel and integer coordinates.
bool FitsInt32(double x);

} // namespace common
