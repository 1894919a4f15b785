#pragma once
// Small angle and path helpers shared by the calculation routines, the solvers, the views,
// the sheets and the exports.

#include <string>
#include <string_view>

namespace engine {

// Angle conversions with pi taken as 3.14159265358979, as every stored angle uses.
inline constexpr double kRadToDeg = 57.29577951308238;
inline constexpr double kDegToRad = 0.017453292519943278;
inline constexpr double kHalfPi = 1.570796326794895;
// cos 22.5 degrees: the octagon's run of a face's common line per unit of hip run.
inline constexpr double kCos22_5 = 0.923879532511287;

// The displacement of a step of `distance` at `angle` (radians): deltaX = distance x cos,
// deltaY = distance x sin, each rounded to a Single when stored. Axis orientation is the
// caller's. A non-finite argument gives non-finite components; nothing is raised.
void AngleDistance(double angle, double distance, float& deltaX, float& deltaY);

// Makes a folder path ready for "\" and a file name to be appended: a path whose first
// backslash is its last character (a drive root, "C:\") loses it; every other path comes
// back unchanged. Never fails.
std::string FixPath(std::string_view pathname);

// The rise over the unit run (12 or 1000) of an angle in degrees, pi taken as
// 3.14159265358979, and the angle in degrees of a rise: the one conversion between a slope
// typed as an angle and its rise, for the commits and for a project opened again alike.
double RiseOfAngle(double slopeDenominator, double degrees);
double AngleOfRise(double slopeDenominator, double rise);

// The angle of rise over run, arctan(rise / run), in radians, as a Single. No guard: the
// callers pass a positive run.
float SlopeAngle(float rise, float run);

// The end of `distance` laid off from (x, y) at `angle` degrees, where 0 points along the
// negative y axis and angles grow towards positive x: outX = x + distance x sin(angle),
// outY = y - distance x cos(angle).
void PolarPoint(float x, float y, double angle, float distance, float& outX, float& outY);

} // namespace engine
