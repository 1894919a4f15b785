#pragma once
// A drawing too wide for the page gets the widest pen a width holds (32767 drawing units)
// rather than none: the outline still prints, only thinner on the page. The bay sheets and
// the dutch hip's plan clamp their outline's pen so.
#include <cmath>
#include <cstdint>
#include <limits>

namespace sheets {

inline double WidestPenAtMost(double width)
{
    constexpr double kWidest = std::numeric_limits<int16_t>::max();
    return std::isfinite(width) && width > kWidest ? kWidest : width;
}

} // namespace sheets
