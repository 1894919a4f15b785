#pragma once
// A number as the writer receives it: the value and whether it came as a Single.

#include <type_traits>

namespace dxfwriter {

// Numbers are turned into text from their decimal form: a Single from its 7 significant
// digits, every other kind from 15. So a Single 2.675 is written 2.68, though the float
// nearest to it lies just below 2.675. Constructing from float, double or an integer type
// records the kind.
struct VarNumber {
    VarNumber(float v) : value(v), isSingle(true) {}
    VarNumber(double v) : value(v), isSingle(false) {}
    template <typename T, std::enable_if_t<std::is_integral_v<T>, int> = 0>
    VarNumber(T v) : value(static_cast<double>(v)), isSingle(false) {}

    double value;
    bool isSingle;
};

// A coordinate worked out in double, as the file is to hold it: the Single it rounds to while
// a Single's seven digits reach the hundredths a coordinate is written to (under 100,000), so
// the file reads as from a Single; beyond that the double itself, to its hundredths, where a
// Single would write it to the nearest ten or more (at 5e8 a Single steps by 32 and its seven
// digits by 100: rows of text 75 apart would fall on each other).
inline VarNumber PreciseCoordinate(double v)
{
    if (v > -1e5 && v < 1e5)
        return VarNumber(static_cast<float>(v));
    return VarNumber(v);
}

} // namespace dxfwriter
