// Angle and path helpers. Expected values are plain trigonometry worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "engine/angles.h"
#include "engine/pitch.h"

namespace {

using engine::AngleDistance;
using engine::FixPath;
using engine::PolarPoint;
using engine::SlopeAngle;

constexpr double kPi = std::numbers::pi;

TEST(AngleDistance, StepsAlongTheAngle)
{
    struct Case {
        double angle, distance;
        double dx, dy;
    };
    const Case cases[] = {
        {0.0, 10.0, 10.0, 0.0},
        {kPi, 10.0, -10.0, 0.0},
        {kPi / 2, 10.0, 0.0, 10.0},
        {kPi / 6, 2.0, std::sqrt(3.0), 1.0},
        {kPi / 4, -4.0, -2.0 * std::sqrt(2.0), -2.0 * std::sqrt(2.0)},  // opposite way
        {-kPi / 2, 3.0, 0.0, -3.0},
    };
    for (const Case& c : cases) {
        float dx = 99, dy = 99;
        AngleDistance(c.angle, c.distance, dx, dy);
        EXPECT_NEAR(dx, c.dx, 1e-6) << c.angle << " " << c.distance;
        EXPECT_NEAR(dy, c.dy, 1e-6) << c.angle << " " << c.distance;
    }
}

TEST(AngleDistance, KeepsTheTinyComponentOfARightAngle)
{
    // cos(pi/2) is about 6.1E-17 in double, so the step is tiny but not zero as a Single.
    float dx = 99, dy = 99;
    AngleDistance(kPi / 2, 10.0, dx, dy);
    EXPECT_NE(dx, 0.0f);
    EXPECT_LT(std::fabs(dx), 1e-14f);
    EXPECT_FLOAT_EQ(dy, 10.0f);
    // sin(pi) is about 1.2E-16: a step of 10 gives about 1.2E-15 across.
    AngleDistance(kPi, 10.0, dx, dy);
    EXPECT_FLOAT_EQ(dx, -10.0f);
    EXPECT_NEAR(dy, 1.2246e-15, 1e-18);
}

TEST(AngleDistance, NonFiniteInputsFlowThrough)
{
    float dx = 0, dy = 0;
    AngleDistance(std::numeric_limits<double>::quiet_NaN(), 1.0, dx, dy);
    EXPECT_TRUE(std::isnan(dx));
    EXPECT_TRUE(std::isnan(dy));
    AngleDistance(0.0, std::numeric_limits<double>::infinity(), dx, dy);
    EXPECT_TRUE(std::isinf(dx));
    // A distance beyond the Single range becomes infinite when stored.
    AngleDistance(0.0, 1e300, dx, dy);
    EXPECT_TRUE(std::isinf(dx));
    EXPECT_EQ(dy, 0.0f);
}

TEST(FixPath, DropsOnlyALoneTrailingBackslash)
{
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"C:\\", "C:"},
        {"\\", ""},
        {"", ""},
        {"C:", "C:"},
        {"Sparvik", "Sparvik"},
        {"C:\\Program Files\\Sparvik", "C:\\Program Files\\Sparvik"},
        {"C:\\Program Files\\Sparvik\\", "C:\\Program Files\\Sparvik\\"},
        {"\\\\server\\share", "\\\\server\\share"},
        {"\\\\", "\\\\"},
        {"D:\\X\\", "D:\\X\\"},
        {"/usr/share/sparvik/", "/usr/share/sparvik/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FixPath(c.in), c.out) << c.in;
}

TEST(SlopeAngle, IsTheArcTangentInRadians)
{
    EXPECT_FLOAT_EQ(SlopeAngle(8, 12), static_cast<float>(std::atan(8.0 / 12.0)));
    EXPECT_FLOAT_EQ(SlopeAngle(12, 12), static_cast<float>(kPi / 4));
    EXPECT_FLOAT_EQ(SlopeAngle(0, 12), 0.0f);
    EXPECT_FLOAT_EQ(SlopeAngle(-6, 12), static_cast<float>(std::atan(-0.5)));
    // 12 (1 + sqrt 2) over 12 is tan 67.5 degrees; 12 (sqrt 2 - 1) is tan 22.5.
    EXPECT_NEAR(SlopeAngle(28.970564f, 12) * 180.0 / kPi, 67.5, 1e-5);
    EXPECT_NEAR(SlopeAngle(4.9705629f, 12) * 180.0 / kPi, 22.5, 1e-5);
}

TEST(PolarPoint, ZeroPointsDownTheYAxisAndGrowsTowardsX)
{
    struct Case {
        float x, y;
        double angle;
        float distance;
        double outX, outY;
    };
    const Case cases[] = {
        {1, 2, 0, 5, 1, -3},
        {1, 2, 90, 5, 6, 2},
        {0, 0, 30, 2, 1, -std::sqrt(3.0)},
        {0, 0, 180, 2, 0, 2},
        {10, 10, -90, 4, 6, 10},
        // The gambrel joint: s = 0.75 / cos 22.5 laid off at 90 - 67.5 degrees gives
        // s x sin 22.5 = 0.75 x tan 22.5 across.
        {0, 0, 22.5, 0.811794f, 0.3106601, -0.75},
    };
    for (const Case& c : cases) {
        float ox = 99, oy = 99;
        PolarPoint(c.x, c.y, c.angle, c.distance, ox, oy);
        EXPECT_NEAR(ox, c.outX, 1e-5) << c.angle;
        EXPECT_NEAR(oy, c.outY, 1e-5) << c.angle;
    }
}

// Two slopes are one where their pitch texts are: the rezudes hold Singles and write those.
// 12 tan 15.15 = 3.2490855116 held in full, and its Single 3.2490854263, round to 3.249086
// and 3.249085 at seven digits, yet are one slope; metric rises are whole numbers.
TEST(SlopesShowEqual, ARiseInFullAndItsSingleAreOneSlope)
{
    struct Case {
        double a, b;
        int denominator;
        bool equal;
    };
    const double full = 12 * std::tan(15.15 * kPi / 180);
    const Case cases[] = {
        {full, static_cast<double>(static_cast<float>(full)), 12, true},
        {full, 3.2491, 12, false},
        {5, 5.000001, 12, false},
        {416.4, 415.6, 1000, true},
        {416.4, 416.6, 1000, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::SlopesShowEqual(c.a, c.b, c.denominator), c.equal) << c.a << " " << c.b;
}

} // namespace
