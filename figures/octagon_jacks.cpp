/*
 * Lays out the jacks along the octagon's bottom side. The count comes first, then the middle pair,
 * and from that pair jacks and labels step outward by one shared index. A count error does not
 * stop the layout: n is 0, so the middle pair and its labels still come out with the error beside
 * them.
 */
#include "figures/octagon_jacks.h"

#include <cmath>

#include "common/error.h"
#include "common/numbers.h"
#include "engine/angles.h"

namespace figures {

namespace {

using common::ToSingle;

constexpr double D(float v) { return static_cast<double>(v); }

} // namespace

double OctagonJackShortening()
{
    return 1.0 / std::tan(22.5 * engine::kDegToRad);
}

OctagonJackCount CountOctagonJacks(float bottomWidth, float spacing)
{
    OctagonJackCount c;
    try {
        const int32_t s = common::ToInt32(spacing);
        const int32_t w = common::ToInt32(bottomWidth);
        // Tests the rounded spacing, since 0.4 becomes 0 and would break the integer division
        // below.
        if (s == 0) {
            c.error = common::ErrDivByZero;
            return c;
        }
        const int32_t k = w / s; // truncated toward zero
        // Width 100 at spacing 16 gives k = 6 and n = 2.
        c.n = common::ToInt16((double(k) - 2.0) / 2.0);
    } catch (const common::AppError& e) {
        c.n = 0;
        c.error = e.number();
    }
    return c;
}

OctagonJackLayout LayoutOctagonJacks(const OctagonJackInput& in, const OctagonJackFrame& at)
{
    OctagonJackLayout out;
    const double u = at.unit, s = in.spacing, t = in.Thickness, d = OctagonJackShortening();
    // Dividing by the unit makes the count independent of the drawing's scale.
    out.count = CountOctagonJacks(ToSingle((D(at.x3) - at.x2) / u), in.spacing);
    const int n = out.count.n;
    const double middle = (D(at.x2) + at.x3) / 2.0;
    const float leftX = ToSingle(middle - s * u / 2.0 + t * u / 2.0);
    const float rightX = ToSingle(middle + s * u / 2.0 - t * u / 2.0);
    const float up = ToSingle(D(in.run) * u);
    out.left = {leftX, at.y2, 0, up};
    out.right = {rightX, at.y2, 0, up};
    for (int i = 1; i <= n; ++i) {
        // Run 100 at spacing 16 leaves jack 1 about 100 - 38.6 = 61.4 in plan.
        const float h = ToSingle((D(in.run) - i * s * d) * u);
        out.leftJacks.push_back({ToSingle(D(leftX) - i * s * u), at.y2, 0, h});
        out.rightJacks.push_back({ToSingle(D(rightX) + i * s * u), at.y2, 0, h});
    }
    for (int i = 0; i <= n; ++i) {
        const float value = ToSingle(D(in.longestJack) - i * D(in.CommonDifference));
        out.leftLabels.push_back({value, ToSingle(D(leftX) - i * s * u), static_cast<int16_t>(i)});
        out.rightLabels.push_back({value, ToSingle(D(rightX) + i * s * u), static_cast<int16_t>(i)});
    }
    return out;
}

} // namespace figures
