// The bastard hip: a hip roof whose hip end has a slope of its own. One run fills the
// figures of the main roof's common, the hip-end common and the hip itself. The plain way
// keeps both wall plates at one height; the equal-overhang way makes the hip-end overhang
// equal to the side's and raises (or lowers) the hip-end wall instead.
//
// Every result is stored as a float the moment it is computed and later steps read the
// stored float; the arithmetic runs in double. Zero slopes or runs are not checked: the
// divisions give infinite or undefined values that are stored and flow on.
#include <algorithm>
#include <cmath>

#include "common/kinds.h"
#include "common/numbers.h"
#include "engine/angles.h"
#include "engine/rezude.h"

namespace {

using common::RezudeKind;
using common::ToSingle;

constexpr double D(float v) { return static_cast<double>(v); }

} // namespace

void CRezude::CalculateBastardHip()
{
    // The equal-overhang routine raises the one event of this call.
    if (OverhangsEqual()) {
        CalculateAdjustedBastardHip();
        return;
    }
    BastardHipRoof(false);
}

void CRezude::CalculateAdjustedBastardHip()
{
    BastardHipRoof(true);
}

void CRezude::BastardHipRoof(bool equalOverhangs)
{
    // The ratio of the hip end's runs to the main roof's runs.
    const double k = D(Slope_) / D(HipEndSlope_);
    // Hip factor: the hip's plan run per unit of the common's run.
    const double span = Span_;
    const double f = std::sqrt(span * span + (k * span) * (k * span)) / span;

    BastardHipCommons(equalOverhangs, k);
    BastardHipHip(equalOverhangs, f);
    BastardHipCutsAndHeels();
    BastardHipRisesAndLengths(equalOverhangs);
    BastardHipJackSteps(equalOverhangs, k);

    // Slope texts.
    SetText(Pitch_, TextForm::Pitch, Slope_);
    SetText(HipEndPitch_, TextForm::Pitch, HipEndSlope_);
    SetText(HipPitch_, TextForm::HipPitch, HipValSlope_);

    RaiseCalculated();
}

void CRezude::BastardHipCommons(bool equalOverhangs, double k)
{
    const double u = m_SlopeDenominator;

    // The plain way clears the hip-end adjustment; the wall height difference of an earlier
    // equal-overhang run stays (the layout reads it only when the overhang difference is
    // not 0).
    if (!equalOverhangs) {
        m_OverhangDifference = 0;
        m_HipOffset = 0;
    }
    m_FasciaCut = FasciaHeight_;

    // The main roof's common.
    PlumbCut_ = PlumbCutLength(Slope_, Depth_, u);
    RidgeAllowance_ = ToSingle(D(RidgeThickness_) / 2.0);
    AdjSpan_ = ToSingle(D(Span_) - D(RidgeAllowance_));
    m_AdjSpanWithOverhang = ToSingle(D(AdjSpan_) + D(Overhang_));

    // The hip-end common: its runs are the main roof's in the ratio of the slopes.
    HipEndOverhang_ = ToSingle(k * D(Overhang_));
    HipEndSpan_ = ToSingle(k * D(Span_));
    if (equalOverhangs) {
        // The hip's plan angle follows the walls, so it is taken before the adjustment.
        HipAngle1_ = ToSingle(std::atan(D(Span_) / D(HipEndSpan_)) * engine::kRadToDeg);
        HipAngle2_ = ToSingle(90.0 - D(HipAngle1_));
        // Positive when the hip end is steeper: its wall then stands higher.
        m_OverhangDifference = ToSingle(D(Overhang_) - D(HipEndOverhang_));
        m_WallHeightDifference = ToSingle(D(m_OverhangDifference) * D(HipEndSlope_) / u);
        HipEndOverhang_ = Overhang_;
        HipEndSpan_ = ToSingle(D(HipEndSpan_) - D(m_OverhangDifference));
    }
    HipEndRidgeAllowance_ = ToSingle(k * D(RidgeAllowance_));
    AdjHipEndSpan_ = ToSingle(D(HipEndSpan_) - D(HipEndRidgeAllowance_));
    AdjHipEndSpanWithOverhang_ = ToSingle(D(AdjHipEndSpan_) + D(HipEndOverhang_));
    // The hip-end common is cut from the common's lumber.
    HipEndPlumbCut_ = PlumbCutLength(HipEndSlope_, Depth_, u);
}

void CRezude::BastardHipHip(bool equalOverhangs, double f)
{
    const double u = m_SlopeDenominator;

    // The hip (with the unadjusted hip factor in both ways).
    HipFromFactor(f);

    // Half the hip's diagonal thickness at the ridge, from the common's thickness. The two
    // ways take the ratio of the runs the other way round; with equal slopes both give
    // Thickness x sqrt 2 / 2.
    const double t = Thickness_;
    if (equalOverhangs) {
        const double across = t * D(HipEndSlope_) / D(Slope_);
        HipRidgeAllowance_ = ToSingle(std::sqrt(t * t + across * across) / 2.0);
    } else {
        const double across = t * D(HipEndSpan_) / D(Span_);
        HipRidgeAllowance_ = ToSingle(std::sqrt(t * t + across * across) / 2.0);
    }

    if (equalOverhangs) {
        // A steeper hip end raises its wall, so the hip starts further in: its plan run
        // shrinks and its overhang grows by the run that climbs the wall height difference.
        if (HipEndSlope_ > Slope_) {
            const float s = ToSingle(u * D(m_WallHeightDifference) / D(HipValSlope_));
            HipValOverhang_ = ToSingle(D(HipValOverhang_) + D(s));
            HipValSpan_ = ToSingle(D(HipValSpan_) - D(s));
            m_HipOffset = OverhangsEqual()
                              ? ToSingle(D(HipEndSlope_) / D(Slope_) * D(m_OverhangDifference))
                              : 0.0f;
        } else if (Slope_ > HipEndSlope_) {
            m_HipOffset = OverhangsEqual() ? m_OverhangDifference : 0.0f;
        } else {
            m_HipOffset = 0;
        }
    }
    AdjHipSpan_ = ToSingle(D(HipValSpan_) - D(HipRidgeAllowance_));
    m_AdjHipSpanWithOverhang = ToSingle(D(AdjHipSpan_) + D(HipValOverhang_));

    if (!equalOverhangs) {
        HipAngle1_ = ToSingle(std::atan(D(Span_) / D(HipEndSpan_)) * engine::kRadToDeg);
        HipAngle2_ = ToSingle(90.0 - D(HipAngle1_));
    }
}

void CRezude::BastardHipCutsAndHeels()
{
    const double u = m_SlopeDenominator;

    // Fascia cuts. The hip-end common's is fixed here, before the heel can lower the
    // common's.
    if (m_FasciaCut > PlumbCut_)
        m_FasciaCut = PlumbCut_;
    HipEndFasciaCut_ = m_FasciaCut > HipValPlumbCut_ ? HipValPlumbCut_ : m_FasciaCut;

    // Heel and seat of the common; a heel of 0 is replaced like a negative one and the
    // overhang is never changed here.
    CommonHeelAndSeat(ZeroHeel::TakeDefault);
    if (Overhang_ == 0 && m_FasciaCut > Heel_)
        m_FasciaCut = Heel_;

    // The hip-end common sits at the common's heel.
    m_HipEndHeel = CommonHeel_;
    HipEndSeat_ = ToSingle((D(HipEndPlumbCut_) - D(m_HipEndHeel)) * u / D(HipEndSlope_));

    // The hip is dropped until neither top edge stands above its roof plane. Half its
    // thickness square to the hip takes a top edge cos HipAngle1 of it nearer the side wall on
    // the main roof's side and sin HipAngle1 of it nearer the hip-end wall on the other; each
    // plane falls by that times its slope, and the steeper side's larger fall is the drop
    // (with equal slopes the regular hip's).
    const double halfHip = D(HipValThickness_) / 2.0;
    const double angle = D(HipAngle1_) * engine::kDegToRad;
    const double sideFall = halfHip * std::cos(angle) * D(Slope_) / u;
    const double endFall = halfHip * std::sin(angle) * D(HipEndSlope_) / u;
    HipDrop_ = ToSingle(std::max(sideFall, endFall));
    HipHeel_ = ToSingle(D(Heel_) - D(HipDrop_));
    HipValSeat_ = ToSingle((D(HipValPlumbCut_) - D(HipHeel_)) * u / D(HipValSlope_));
    HipFasciaCut_ = ToSingle(D(m_FasciaCut) - D(HipDrop_));
}

void CRezude::BastardHipRisesAndLengths(bool equalOverhangs)
{
    const double u = m_SlopeDenominator;

    // Rises. With the walls at one height all three members share the common's rise; a
    // raised hip-end wall takes its height difference off the hip-end common, and off the
    // hip when the hip end is the steeper side.
    m_Rise = ToSingle(D(Slope_) * D(AdjSpan_) / u);
    m_RiseWithOverhang = ToSingle(D(Slope_) * D(m_AdjSpanWithOverhang) / u);
    if (equalOverhangs) {
        m_HipEndRise = ToSingle(D(m_Rise) - D(m_WallHeightDifference));
        m_HipRise = HipEndSlope_ > Slope_ ? ToSingle(D(m_Rise) - D(m_WallHeightDifference))
                                          : m_Rise;
    } else {
        m_HipRise = m_Rise;
        m_HipEndRise = m_Rise;
    }
    m_HipRiseWithOverhang = m_RiseWithOverhang;
    m_HipEndRiseWithOverhang = m_RiseWithOverhang;

    // Line lengths. The hip-end common's "1" length stays over the common's rise.
    CommonLength1_ = Hypot(AdjSpan_, m_Rise);
    HipEndLength1_ = Hypot(AdjHipEndSpan_, m_Rise);
    CommonLength2_ = Hypot(m_AdjSpanWithOverhang, m_RiseWithOverhang);
    HipEndLength2_ = Hypot(AdjHipEndSpanWithOverhang_, m_RiseWithOverhang);
    switch (RezudeType_) {
    case common::Stored(RezudeKind::Common):
        Length1_ = Hypot(AdjSpan_, m_Rise);
        Length2_ = Hypot(m_AdjSpanWithOverhang, m_RiseWithOverhang);
        break;
    case common::Stored(RezudeKind::HipEndCommon):
        Length1_ = Hypot(AdjHipEndSpan_, m_HipEndRise);
        Length2_ = Hypot(AdjHipEndSpanWithOverhang_, m_HipEndRiseWithOverhang);
        break;
    case common::Stored(RezudeKind::BastardHip):
        Length1_ = Hypot(AdjHipSpan_, m_HipRise);
        Length2_ = Hypot(m_AdjHipSpanWithOverhang, m_HipRiseWithOverhang);
        break;
    default:
        break;
    }
}

void CRezude::BastardHipJackSteps(bool equalOverhangs, double k)
{
    const double u = m_SlopeDenominator;

    // Jack steps. Hip-end jacks stand along the hip-end wall, main-roof jacks along the
    // side wall; a step of spacing along a wall changes a jack's run in the ratio of the
    // runs. Both ways give the same ratios (the equal-overhang way has changed HipEndSpan,
    // so it takes them from the slopes).
    double endRun, sideRun;
    if (equalOverhangs) {
        endRun = u * D(Slope_) / D(HipEndSlope_);
        sideRun = u * D(Span_) / (k * D(Span_));
    } else {
        endRun = u * D(HipEndSpan_) / D(Span_);
        sideRun = u * D(Span_) / D(HipEndSpan_);
    }
    const double endRise = D(HipEndSlope_) * endRun / u;
    const double endLength = std::sqrt(endRise * endRise + endRun * endRun);
    // At 16" and 24" on centre in both unit systems (24 / 12 is exactly 2 in imperial mode).
    const double at16 = StepSpacing(16, u), at24 = StepSpacing(24, u) / u;
    HipEndCommonDifference_ = ToSingle(endLength / u);
    HipEndCommonDifference16_ = ToSingle(at16 * endLength / u);
    HipEndCommonDifference24_ = ToSingle(at24 * endLength);
    const double sideRise = D(Slope_) * sideRun / u;
    const double sideLength = std::sqrt(sideRise * sideRise + sideRun * sideRun);
    CommonDifference_ = ToSingle(sideLength / u);
    CommonDifference16_ = ToSingle(at16 * sideLength / u);
    CommonDifference24_ = ToSingle(at24 * sideLength);
}
