// The octagon roof: eight hips from the corners of a regular octagon to one apex, each face
// filled with jacks square to its wall. One run fills the figures of the octagon hip (kind 9)
// and of the longest jack (kind 18), the one nearest the middle of a face.
//
// Every result is stored as a float the moment it is computed and later steps read the
// stored float; the arithmetic runs in double. Zero runs or slopes are not checked: the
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

} // namespace

void CRezude::CalculateOctagon()
{
    const double u = m_SlopeDenominator;
    const double tan22_5 = std::tan(22.5 * engine::kDegToRad);

    m_FasciaCut = FasciaHeight_;

    // The user enters one run and the caller zeroes the other; once both are set neither
    // is derived again.
    if (Span_ == 0)
        Span_ = ToSingle(D(HipValSpan_) * engine::kCos22_5);
    else if (HipValSpan_ == 0)
        HipValSpan_ = ToSingle(D(Span_) / engine::kCos22_5);

    // Length of one wall of the octagon.
    HipEndSpan_ = ToSingle(2.0 * D(Span_) * tan22_5);
    const double f = D(HipValSpan_) / D(Span_);

    PlumbCut_ = PlumbCutLength(Slope_, Depth_, u);
    // The hips meet at the apex, without a ridge.
    RidgeAllowance_ = 0;

    // The longest jack's centre lies half a spacing beside the face's common line. Its run
    // ends where its inner face meets the hip's centre line, less half the hip's thickness
    // measured along the jack.
    const float toHipCentre =
        ToSingle((D(spacing_) / 2.0 - D(Thickness_) / 2.0) / tan22_5);
    const float halfHip =
        ToSingle(D(HipValThickness_) / 2.0 / std::cos(67.5 * engine::kDegToRad));
    AdjSpan_ = ToSingle(D(Span_) - D(toHipCentre) - D(halfHip));
    m_AdjSpanWithOverhang = ToSingle(D(AdjSpan_) + D(Overhang_));

    // The hip.
    HipFromFactor(f);
    HipRidgeAllowance_ = 0;
    AdjHipSpan_ = HipValSpan_;
    m_AdjHipSpanWithOverhang = ToSingle(D(AdjHipSpan_) + D(HipValOverhang_));
    // Hip to wall, and hip to the face's common line.
    HipAngle1_ = 67.5f;
    HipAngle2_ = 22.5f;

    if (m_FasciaCut > PlumbCut_)
        m_FasciaCut = PlumbCut_;

    // Heel and seat of the common; a heel of 0 is replaced like a negative one and the
    // overhang is never changed here.
    CommonHeelAndSeat(ZeroHeel::TakeDefault);
    if (Overhang_ == 0 && m_FasciaCut > Heel_)
        m_FasciaCut = Heel_;

    // The hip's top edges meet the faces when it is dropped by the faces' fall over half its
    // thickness: square to the hip that half is sin 22.5 of it square to the wall (the drop of
    // a 45 degree bay's hip, whose corner is the same).
    HipDrop_ = ToSingle(D(HipValThickness_) / 2.0 * std::sin(D(HipAngle2_) * engine::kDegToRad) *
                        D(Slope_) / u);
    HipHeel_ = ToSingle(D(Heel_) - D(HipDrop_));
    HipValSeat_ = ToSingle((D(HipValPlumbCut_) - D(HipHeel_)) * u / D(HipValSlope_));
    HipFasciaCut_ = ToSingle(D(m_FasciaCut) - D(HipDrop_));

    switch (RezudeType_) {
    case common::Stored(RezudeKind::OctagonHip):
        // The hips meet at the apex: the rise is taken over the full common run.
        m_Rise = ToSingle(D(Slope_) * D(Span_) / u);
        m_RiseWithOverhang = ToSingle((D(Span_) + D(Overhang_)) * D(Slope_) / u);
        Length1_ = Hypot(AdjHipSpan_, m_Rise);
        Length2_ = Hypot(m_AdjHipSpanWithOverhang, m_RiseWithOverhang);
        break;
    case common::Stored(RezudeKind::OctagonLongestJack):
        m_Rise = ToSingle(D(Slope_) * D(AdjSpan_) / u);
        m_RiseWithOverhang = ToSingle(D(Slope_) * D(m_AdjSpanWithOverhang) / u);
        Length1_ = Hypot(AdjSpan_, m_Rise);
        Length2_ = Hypot(m_AdjSpanWithOverhang, m_RiseWithOverhang);
        break;
    default:
        break;
    }

    // Neighbouring jacks, a spacing apart along the wall, differ in run by spacing / tan
    // 22.5: the step at the actual spacing, not per unit of spacing.
    const float runStep = ToSingle(D(spacing_) / tan22_5);
    const float riseStep = ToSingle(D(runStep) * D(Slope_) / u);
    CommonDifference_ = Hypot(riseStep, runStep);

    SetText(Pitch_, TextForm::Pitch, Slope_);
    SetText(HipPitch_, TextForm::HipPitch, HipValSlope_);

    RaiseCalculated();
}
