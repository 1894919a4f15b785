/*
 * Works out the lengths and angles of an addition roof meeting a sloping main roof, then stores
 * part of them in the rezude. ComputeBlindValley first turns away zero divisors, then fills the
 * result from top to bottom. Later formulas read members set above them, so the statements cannot
 * be reordered freely. WriteBlindValley is a separate step that takes a finished result, so a
 * computation that throws yields nothing to store.
 */
#include "figures/blind_valley_values.h"

#include <cmath>
#include <string>

#include "common/error.h"
#include "common/numbers.h"
#include "engine/rezude.h"

namespace figures {

namespace {

// Keeps a value as a Single, as the values are kept; a value a Single cannot hold is an
// overflow rather than an infinity handed on to the drawing and the fields.
float Keep(double x)
{
    const float kept = common::ToSingle(x);
    // Catches NaN as well as infinity, so both end as the overflow error.
    if (!std::isfinite(kept))
        throw common::AppError(common::ErrOverflow);
    return kept;
}

void RefuseZero(double value, const char* what)
{
    if (value == 0.0)
        throw common::AppError(common::ErrDivByZero, "",
                               std::string("Division by zero: the ") + what + " is 0");
}

double Square(double x)
{
    return x * x;
}

} // namespace

BlindValleyValues ComputeBlindValley(const CRezude& r, double mainSlope, int slopeDenominator)
{
    const double den = slopeDenominator;
    const double span = r.Span();
    const double slope = r.Slope();
    const double t = r.HipValThickness();
    BlindValleyValues v;
    // Rounded before the zero test, so a slope too small for a Single is refused as 0 too.
    v.MainSlope = common::ToSingle(mainSlope);
    // Every divisor of the formulas is one of these three or follows from them.
    RefuseZero(v.MainSlope, "main roof slope");
    RefuseZero(slope, "slope");
    RefuseZero(span, "span");
    if (den == 0.0)
        throw common::AppError(common::ErrDivByZero);

    v.AdditionRun = Keep(span / 2);
    const double run = v.AdditionRun;
    const double m = v.MainSlope;
    v.TheoreticalRidgeRise = Keep(slope * run / den);
    // Horizontal distance at which the main roof reaches the ridge's height: span 144 and both
    // slopes 8 in 12 give run 72, rise 48 and 12 * 48 / 8 = 72.
    v.TheoreticalRidge = Keep(den * v.TheoreticalRidgeRise / m);
    v.ActualRidgeRise = Keep((span - r.RidgeThickness()) * slope / 2 / den);
    v.ActualRidge = Keep(den * v.ActualRidgeRise / m);
    v.TheoreticalSlopeLength = Keep(std::sqrt(Square(v.TheoreticalRidge) + Square(v.TheoreticalRidgeRise)));
    // The plate's thickness measured level; PlateRise measures it plumb. With t 1.5 and main slope
    // 8 in 12 they are about 2.70 and 1.80.
    v.PlateOffset = Keep(std::sqrt(Square(den * t / m) + Square(t)));
    v.RidgeTopLength = Keep(static_cast<double>(v.ActualRidge) - v.PlateOffset);
    v.PlateRise = Keep(std::sqrt(Square(t) + Square(m * t / den)));
    // Kept in two steps: the plate's rise per unit first.
    const float plateStep = Keep(t * m / den);
    v.PlateExtension = Keep(plateStep * run / v.TheoreticalSlopeLength);
    v.TheoreticalCommonLength = Keep(std::sqrt(Square(v.TheoreticalRidgeRise) + Square(run)));
    // The run in which the addition's slope climbs PlateRise.
    v.PlateRunAllowance = Keep(den * v.PlateRise / slope);

    v.AdjSpan = Keep(run - v.PlateRunAllowance - r.RidgeThickness() / 2.0);
    v.m_Rise = Keep(static_cast<double>(v.ActualRidgeRise) - v.PlateRise);
    const float plumbStep = Keep(slope * r.Depth() / den);
    v.PlumbCut = Keep(std::sqrt(Square(plumbStep) + Square(r.Depth())));
    v.Seat = Keep(den * v.PlumbCut / slope);
    // Subtracts again in double instead of reading m_Rise, which is already rounded.
    v.Length1 = Keep(std::sqrt(Square(static_cast<double>(v.ActualRidgeRise) - v.PlateRise) + Square(v.AdjSpan)));
    v.TopAngle = Keep(std::atan(den / slope));
    // Radians, like TopAngle; the angles computed below are in degrees.
    v.AdditionAngle = Keep(kBlindValleyHalfPi - v.TopAngle);
    v.MainAngle = Keep(90 - kBlindValleyDegrees * std::atan(den / m));
    // The lower edge meets the main roof sooner: a board 8 deep at 8 in 12 loses 12 * 8 / 8 = 12.
    v.RidgeBottomLength = Keep(v.RidgeTopLength - den * r.RidgeDepth() / m);
    // Same steps as the jack's plumb cut, with TheoreticalSlopeLength over run as the slope.
    const float hipValStep = Keep(v.TheoreticalSlopeLength * static_cast<double>(r.HipValDepth()) / run);
    v.HipValPlumbCut = Keep(std::sqrt(Square(hipValStep) + Square(r.HipValDepth())));
    v.HipValSeat = Keep(v.HipValPlumbCut * run / v.TheoreticalSlopeLength);
    v.PlateAngle = Keep(kBlindValleyDegrees * std::atan(run / v.TheoreticalSlopeLength));
    v.PlateComplementAngle = Keep(90.0 - v.PlateAngle);
    v.m_HipRise = Keep(v.TheoreticalSlopeLength - den * t / m);
    v.AdjHipSpan = Keep(run - v.PlateRunAllowance);
    v.MainComplementAngle = Keep(90.0 - v.MainAngle);
    // Rafter length per unit of ridge: run 72, rise 48 and ridge 72 give 86.53 / 72, about 1.202.
    v.JackDifference = Keep(static_cast<double>(v.TheoreticalCommonLength) / v.TheoreticalRidge);
    // At 16" and 24" on centre in both unit systems.
    v.CommonDifference16 = Keep(v.JackDifference * CRezude::StepSpacing(16, den));
    v.CommonDifference24 = Keep(v.JackDifference * CRezude::StepSpacing(24, den));
    v.m_AdjSpanWithOverhang = Keep(static_cast<double>(v.AdjHipSpan) + v.AdjHipSpan +
                                   (static_cast<double>(v.PlateExtension) + v.PlateExtension));
    return v;
}

void WriteBlindValley(const BlindValleyValues& v, CRezude& r)
{
    r.AdjSpan(v.AdjSpan);
    r.m_Rise = v.m_Rise;
    r.PlumbCut(v.PlumbCut);
    r.Length1(v.Length1);
    r.TopAngle(v.TopAngle);
    r.HipValPlumbCut(v.HipValPlumbCut);
    r.HipValSeat(v.HipValSeat);
    r.m_HipRise = v.m_HipRise;
    r.AdjHipSpan(v.AdjHipSpan);
    r.CommonDifference16(v.CommonDifference16);
    r.CommonDifference24(v.CommonDifference24);
    r.m_AdjSpanWithOverhang = v.m_AdjSpanWithOverhang;
}

} // namespace figures
