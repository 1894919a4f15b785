// The gambrel: a steep bottom rezude (kind 19) from the wall plate to the slope break and a
// flat top rezude (kind 20) from the break to the ridge. The break rests on a purlin, where
// both rezudes are cut on the bisector of their slopes around a member of the ridge board's
// thickness, or on a wall, where the bottom rezude ends in a plumb cut and the top rezude
// sits on the wall. HipValSlope holds the slope of the other rezude of the pair.
//
// Every result is stored as a float the moment it is computed and later steps read the
// stored float; the arithmetic runs in double. A zero slope or run is not checked: the
// divisions give infinite or undefined values that are stored and flow on.
#include <cmath>

#include "common/kinds.h"
#include "common/numbers.h"
#include "engine/angles.h"
#include "engine/rezude.h"

namespace {

using common::RezudeKind;
using common::ToSingle;

constexpr double D(float v) { return static_cast<double>(v); }

double CosDeg(double degrees) { return std::cos(degrees * engine::kDegToRad); }

// A slope's angle in degrees, as a Single.
float SlopeDegrees(float slope, float run)
{
    return ToSingle(D(engine::SlopeAngle(slope, run)) * engine::kRadToDeg);
}

} // namespace

namespace engine {

GambrelPurlinCut BottomPurlinCut(float slope, float other, float thickness, float unitRun)
{
    const float a = SlopeDegrees(slope, unitRun);
    const float b = SlopeDegrees(other, unitRun);
    // The bisector between the bottom rezude's upper edge direction and the top rezude's:
    // (a + b) / 2.
    const float purlinAngle = ToSingle(((90.0 - D(a)) + 90.0 + D(b)) / 2.0 - (90.0 - D(a)));
    const float s = ToSingle(D(thickness) / 2.0 / CosDeg(D(a) - D(purlinAngle)));
    float outX = 0, outY = 0;
    PolarPoint(0, 0, 90.0 - D(a), s, outX, outY);
    return {a, purlinAngle, std::fabs(outX)};
}

GambrelPurlinCut TopPurlinCut(float slope, float other, float thickness, float unitRun)
{
    const float a = SlopeDegrees(slope, unitRun);
    const float b = SlopeDegrees(other, unitRun);
    const float purlinAngle = ToSingle(((90.0 - D(b)) + 90.0 + D(a)) / 2.0 - (90.0 - D(b)));
    const float s = ToSingle(D(thickness) / 2.0 / CosDeg(D(a) - D(purlinAngle)));
    return {a, purlinAngle, ToSingle(D(s) * CosDeg(D(a)))};
}

} // namespace engine

void CRezude::CalculateGambrel()
{
    const double d = m_SlopeDenominator;
    const int32_t kind = RezudeType_;
    const bool top = kind == RezudeKind::GambrelTop;

    m_FasciaCut = FasciaHeight_;
    PlumbCut_ = PlumbCutLength(Slope_, Depth_, d);
    // The seat at a heel of 0.
    MaxSeat_ = ToSingle(d * D(PlumbCut_) / D(Slope_));
    if (kind == RezudeKind::GambrelBottom && m_FasciaCut > PlumbCut_)
        m_FasciaCut = PlumbCut_;

    // This rezude's slope angle; the top rezude's lower cut on a purlin needs it again.
    const float ownAngle = GambrelBreakCut(kind);
    GambrelHeelAndSeat(top);
    GambrelRunsAndLengths();

    // The top rezude's lower cut on the bisector of a purlin joint.
    if (top && Purlins_)
        m_BottomAngle = ToSingle(std::fabs(D(Purlin_angle) - 90.0) + D(ownAngle));

    SetText(Pitch_, TextForm::Pitch, Slope_);

    RaiseCalculated();
}

float CRezude::GambrelBreakCut(int32_t kind)
{
    const double d = m_SlopeDenominator;
    const float run = static_cast<float>(m_SlopeDenominator);
    const bool top = kind == RezudeKind::GambrelTop;

    float ownAngle = 0;
    if (kind == RezudeKind::GambrelBottom) {
        if (Purlins_) {
            const engine::GambrelPurlinCut cut = engine::BottomPurlinCut(Slope_, HipValSlope_, RidgeThickness_, run);
            const float a = cut.angle;
            ownAngle = a;
            Purlin_angle = cut.purlinAngle;
            RidgeAllowance_ = cut.allowance;
            m_TopAngle = ToSingle(90.0 - (D(a) - D(Purlin_angle)));
            m_PurlinCut = ToSingle(D(Depth_) / CosDeg(90.0 - D(m_TopAngle)));
        } else {
            // A plain plumb cut on the wall.
            RidgeAllowance_ = 0;
            m_TopAngle = ToSingle(std::atan(d / D(Slope_)) * engine::kRadToDeg);
            m_PurlinCut = PlumbCut_;
        }
        m_LowerRidgeAllowance = 0;
    } else if (top) {
        RidgeAllowance_ = ToSingle(D(RidgeThickness_) / 2.0);
        m_TopAngle = ToSingle(std::atan(d / D(Slope_)) * engine::kRadToDeg);
        if (Purlins_) {
            const engine::GambrelPurlinCut cut = engine::TopPurlinCut(Slope_, HipValSlope_, RidgeThickness_, run);
            const float a = cut.angle;
            ownAngle = a;
            Purlin_angle = cut.purlinAngle;
            m_LowerRidgeAllowance = cut.allowance;
            m_PurlinCut = ToSingle(D(Depth_) / CosDeg(D(a) - D(Purlin_angle)));
        } else if (Heel_ == 0) {
            // A seat cut on the wall, along the slope.
            m_LowerRidgeAllowance = 0;
            m_BottomAngle = ToSingle(90.0 - D(m_TopAngle));
            m_PurlinCut = MaxSeat_;
        } else {
            // A plumb cut. A negative heel (which the solver never gives) is taken the
            // same way rather than deducting an allowance left from an earlier purlin run;
            // the heel rules below replace that heel.
            m_LowerRidgeAllowance = 0;
            m_BottomAngle = 90;
        }
    }
    return ownAngle;
}

void CRezude::GambrelHeelAndSeat(bool top)
{
    const double d = m_SlopeDenominator;

    // Heel and seat. The top rezude keeps a heel it is given; the default heel is half the
    // plumb cut.
    auto seatFromHeel = [&] {
        Seat_ = ToSingle((D(PlumbCut_) - D(Heel_)) * d / D(Slope_));
    };
    auto halfHeel = [&] {
        Heel_ = ToSingle(0.5 * D(PlumbCut_));
        seatFromHeel();
    };
    if (top && Heel_ >= 0)
        seatFromHeel();
    else if (HeelLocked_)
        seatFromHeel();
    else if (SeatLocked_)
        Heel_ = ToSingle(D(PlumbCut_) - D(Seat_) * D(Slope_) / d);
    else
        halfHeel();
    if (Heel_ > PlumbCut_) {
        Heel_ = PlumbCut_;
        Seat_ = 0;
    } else if (Heel_ == 0) {
        Overhang_ = 0;
        Seat_ = ToSingle(D(PlumbCut_) * d / D(Slope_));
    } else if (Heel_ < 0) {
        halfHeel();
    }
    CommonHeel_ = Heel_;
    CommonSeat_ = Seat_;
    if (Overhang_ == 0 && m_FasciaCut > Heel_)
        m_FasciaCut = Heel_;
}

void CRezude::GambrelRunsAndLengths()
{
    const double d = m_SlopeDenominator;

    // Runs, rises and lengths. The actual rises are over the full run, without the
    // allowances.
    AdjSpan_ = ToSingle(D(Span_) - D(RidgeAllowance_) - D(m_LowerRidgeAllowance));
    m_AdjSpanWithOverhang = ToSingle(D(AdjSpan_) + D(Overhang_));
    m_ActualRise = ToSingle(D(Slope_) * D(Span_) / d);
    m_ActualRiseWithOverhang = ToSingle((D(Span_) + D(Overhang_)) * D(Slope_) / d);
    m_Rise = ToSingle(D(Slope_) * D(AdjSpan_) / d);
    m_RiseWithOverhang = ToSingle(D(Slope_) * D(m_AdjSpanWithOverhang) / d);
    CommonLength1_ = Hypot(AdjSpan_, m_Rise);
    Length1_ = CommonLength1_;
    CommonLength2_ = Hypot(m_AdjSpanWithOverhang, m_RiseWithOverhang);
    Length2_ = CommonLength2_;
}
