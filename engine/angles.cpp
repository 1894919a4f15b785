/*
 * Stateless conversions between angles, rises and displacements, worked out in double and rounded
 * to a Single only where the result is a float; FixPath alone deals with text.
 */
#include "engine/angles.h"

#include <cmath>

#include "common/numbers.h"

namespace engine {

void AngleDistance(double angle, double distance, float& deltaX, float& deltaY)
{
    // Floating-point operations cannot fail here; a NaN or infinity simply flows into the
    // result, so there is no error path to report.
    deltaX = common::ToSingle(distance * std::cos(angle));
    deltaY = common::ToSingle(distance * std::sin(angle));
}

std::string FixPath(std::string_view pathname)
{
    const auto first = pathname.find('\\');
    // "C:\" has its first backslash at its last place and gives "C:"; "C:\Data\" has an earlier
    // one and keeps both.
    if (first != std::string_view::npos && first + 1 == pathname.size())
        return std::string(pathname.substr(0, first));
    return std::string(pathname);
}

double RiseOfAngle(double slopeDenominator, double degrees)
{
    constexpr double kPi = 3.14159265358979;
    return slopeDenominator * std::tan(degrees * kPi / 180);
}

double AngleOfRise(double slopeDenominator, double rise)
{
    // A rise of 12 over 12 gives arctan 1, so 45 degrees.
    return std::atan(rise / slopeDenominator) * kRadToDeg;
}

float SlopeAngle(float rise, float run)
{
    return common::ToSingle(std::atan(static_cast<double>(rise) / static_cast<double>(run)));
}

void PolarPoint(float x, float y, double angle, float distance, float& outX, float& outY)
{
    const double rad = angle * kDegToRad;
    const double d = distance;
    outX = common::ToSingle(x + d * std::sin(rad));
    outY = common::ToSingle(y - d * std::cos(rad));
}

} // namespace engine
