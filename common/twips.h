#pragma once
// Window positions and sizes in twips: 1440 to the inch, 15 to a pixel on the 96-dpi
// reference screen.

namespace common {

inline constexpr int kTwipsPerInch = 1440;
inline constexpr int kTwipsPerPixel = 15;

constexpr double TwipsToPixels(double twips) { return twips / kTwipsPerPixel; }
constexpr double PixelsToTwips(double pixels) { return pixels * kTwipsPerPixel; }

} // namespace common
