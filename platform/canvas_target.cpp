/*
 * Keeps a scale as units per twip for each axis and converts lengths by going through twips.
 * Choosing a fixed mode resets both axes and the origin, while setting a width or height changes
 * one axis and turns the mode to user.
 */
#include "platform/canvas_target.h"

#include "common/numbers.h"

#include <cmath>

namespace platform {

void Scale::SetMode(int32_t mode)
{
    if (mode < vbUser || mode > vbCentimeters)
        return;
    mode_ = mode;
    // The user mode has no unit of its own, so the present units and origin stay.
    if (mode == vbUser)
        return;
    unitsPerTwipX_ = 1.0 / TwipsPerUnitX(mode);
    unitsPerTwipY_ = 1.0 / TwipsPerUnitY(mode);
    left_ = 0.0;
    top_ = 0.0;
}

// A zero scale has no meaning and is refused; an area without size takes the value as the
// scale of one twip.
void Scale::SetWidth(double value, double innerTwips)
{
    // Refusing zero also protects the divisions by the unit size in TwipsPerUnitX and ToDeviceX.
    if (value == 0.0 || !std::isfinite(value))
        return;
    // A value of 100 over 2000 twips gives 0.05 units per twip.
    unitsPerTwipX_ = innerTwips > 0 ? value / innerTwips : value;
    mode_ = vbUser;
}

void Scale::SetHeight(double value, double innerTwips)
{
    if (value == 0.0 || !std::isfinite(value))
        return;
    unitsPerTwipY_ = innerTwips > 0 ? value / innerTwips : value;
    mode_ = vbUser;
}

namespace {
double FixedTwips(int32_t mode, bool vertical, double twipsPerPixel)
{
    switch (mode) {
    case vbTwips: return 1.0;
    case vbPoints: return 20.0;
    case vbPixels: return twipsPerPixel;
    case vbCharacters: return vertical ? 240.0 : 120.0;
    case vbInches: return 1440.0;
    case vbMillimeters: return 1440.0 / 25.4;
    case vbCentimeters: return 1440.0 / 2.54;
    default: return 1.0;
    }
}
} // namespace

double Scale::TwipsPerUnitX(int32_t mode) const
{
    return mode == vbUser ? 1.0 / unitsPerTwipX_ : FixedTwips(mode, false, twipsPerPixel_);
}

double Scale::TwipsPerUnitY(int32_t mode) const
{
    return mode == vbUser ? 1.0 / unitsPerTwipY_ : FixedTwips(mode, true, twipsPerPixel_);
}

float Scale::ConvertX(double value, int32_t fromMode, int32_t toMode) const
{
    // 2 inches to points: 2 * 1440 / 20 = 144.
    return common::ToSingle(value * TwipsPerUnitX(fromMode) / TwipsPerUnitX(toMode));
}

float Scale::ConvertY(double value, int32_t fromMode, int32_t toMode) const
{
    return common::ToSingle(value * TwipsPerUnitY(fromMode) / TwipsPerUnitY(toMode));
}

} // namespace platform
