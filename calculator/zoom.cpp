/*
 * Stateless twips arithmetic for resizing the calculator window between its two zooms and for
 * showing or hiding its keypad.
 */
#include "calculator/zoom.h"

#include <cmath>

#include "common/numbers.h"

namespace calculator {

ControlPlace ZoomSmallPlace(const ControlPlace& large)
{
    ControlPlace small;
    small.top = large.top * 0.75;
    small.left = large.left * 0.75;
    // A large left of 184 gives 138, which is even, so it becomes 148; 185 gives 138.75, rounds to
    // 139 and stays 138.75.
    const double rounded = common::RoundHalfEven(small.left);
    if (std::isfinite(rounded) && std::fmod(rounded, 2.0) == 0.0)
        small.left += 10;
    small.width = large.width * 0.75;
    small.height = large.height * 0.75;
    return small;
}

ShowKeysStep ShowKeysFor(double width, double height, bool checked)
{
    if (width > kZoomWidthLimit) {
        if (height == kZoom100.heightWithoutKeys)
            return {kZoom100.heightWithKeys, true};
        return {kZoom100.heightWithoutKeys, false};
    }
    if (!checked)
        return {kZoom75.heightWithKeys, true};
    return {kZoom75.heightWithoutKeys, false};
}

} // namespace calculator
