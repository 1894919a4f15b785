// The general calculation: common, hip, valley, shed and the two valleys of an unequal-span
// valley. Every result is stored as a float the moment it is computed and later steps read
// the stored float; the arithmetic itself runs in double.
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

void CRezude::Calculate()
{
    const int32_t kind = RezudeType_;

    // Members with routines of their own: the routine called raises the event.
    if (kind == RezudeKind::BastardHip) {
        CalculateBastardHip();
        return;
    }
    if (common::IsGambrelMember(kind)) {
        CalculateGambrel();
        return;
    }

    GeneralCuts(kind);
    GeneralAllowancesHeelAndSeat(kind);
    GeneralRunsAndLengths(kind);
    GeneralJackStepsAndBevels(kind);

    // Pitch texts.
    SetText(Pitch_, TextForm::Pitch, Slope_);
    HipEndPitch_.Set(Pitch_.Source());
    SetText(HipPitch_, TextForm::HipPitch, HipValSlope_);

    RaiseCalculated();
}

void CRezude::GeneralCuts(int32_t kind)
{
    const double den = m_SlopeDenominator;
    const double hipVal = m_HipVal;
    const double hipValFactor = m_HipValFactor;

    // Reset the bastard-hip adjustments; a hip end of the same slope. Its ridge allowance too:
    // the layout takes it off the hip end's length, which here is the common's, already less
    // the ridge's, so one left from a bastard hip would drop a jack the same roof opened shows.
    m_OverhangDifference = 0;
    m_WallHeightDifference = 0;
    m_HipOffset = 0;
    HipEndRidgeAllowance_ = 0;
    m_FasciaCut = FasciaHeight_;
    HipEndSpan_ = Span_;
    HipEndSlope_ = Slope_;
    HipEndOverhang_ = Overhang_;

    // Hip or valley slope and overhang run.
    HipValSlope_ = ToSingle(D(Slope_) / hipValFactor);
    HipValOverhang_ = ToSingle(D(Overhang_) * hipValFactor);

    // Angles.
    HipDegrees_ = RoundedDegrees(HipValSlope_);
    HipEndDegrees_ = degrees_;
    HipAngle1_ = 45;
    HipAngle2_ = 45;

    // Plumb cuts.
    PlumbCut_ = PlumbCutLength(Slope_, Depth_, den);
    HipValPlumbCut_ = PlumbCutLength(Slope_, HipValDepth_, hipVal);

    // Fascia cut limits.
    if (m_FasciaCut > PlumbCut_)
        m_FasciaCut = PlumbCut_;
    if (common::IsHipOrValley(kind) && m_FasciaCut > HipValPlumbCut_)
        m_FasciaCut = HipValPlumbCut_;
}

void CRezude::GeneralAllowancesHeelAndSeat(int32_t kind)
{
    const double den = m_SlopeDenominator;
    const double hipVal = m_HipVal;
    const double hipValFactor = m_HipValFactor;

    // Allowances at the ridge.
    HipRidgeAllowance_ = ToSingle(std::sqrt(2.0 * D(Thickness_) * D(Thickness_)) / 2.0);
    if (kind == RezudeKind::Valley || kind == RezudeKind::LongValley)
        ValRidgeAllowance_ =
            ToSingle(std::sqrt(2.0 * D(RidgeThickness_) * D(RidgeThickness_)) / 2.0);
    else if (kind == RezudeKind::ShortValley)
        ValRidgeAllowance_ = ToSingle(D(HipValThickness_) / 2.0);
    else
        ValRidgeAllowance_ = 0;
    RidgeAllowance_ = kind == RezudeKind::Shed ? RidgeThickness_ : ToSingle(D(RidgeThickness_) / 2.0);

    // Heel and seat; a heel of 0 takes the overhang away.
    CommonHeelAndSeat(ZeroHeel::KeepAndClearOverhang);
    if (Overhang_ == 0 && m_FasciaCut > Heel_)
        m_FasciaCut = Heel_;

    // Hip drop and the seat of the hip or valley.
    HipDrop_ = 0;
    if (kind == RezudeKind::Hip) {
        HipDrop_ = ToSingle(D(HipValThickness_) / 2.0 * std::tan(45.0 * engine::kDegToRad));
        HipDrop_ = ToSingle(D(HipDrop_) * D(Slope_) / hipVal);
        HipHeel_ = ToSingle(D(CommonHeel_) - D(HipDrop_));
        m_FasciaCut = ToSingle(D(m_FasciaCut) - D(HipDrop_));
        HipValSeat_ =
            ToSingle((D(HipValPlumbCut_) - D(HipHeel_)) * den / D(Slope_) * hipValFactor);
    } else if (common::IsValley(kind)) {
        HipValSeat_ =
            ToSingle((D(HipValPlumbCut_) - D(Heel_)) * den / D(Slope_) * hipValFactor);
    }
}

void CRezude::GeneralRunsAndLengths(int32_t kind)
{
    const double den = m_SlopeDenominator;
    const double hipValFactor = m_HipValFactor;

    // Runs.
    HipValSpan_ = ToSingle(D(Span_) * hipValFactor);
    LedgerSpan_ = 0;
    AdjSpan_ = ToSingle(D(Span_) - D(RidgeAllowance_));
    AdjHipSpan_ = ToSingle(D(HipValSpan_) - D(HipRidgeAllowance_));
    AdjValSpan_ = ToSingle(D(HipValSpan_) - D(ValRidgeAllowance_));
    m_AdjSpanWithOverhang = ToSingle(D(AdjSpan_) + D(Overhang_));
    m_AdjHipSpanWithOverhang = ToSingle(D(AdjHipSpan_) + D(HipValOverhang_));
    m_AdjValSpanWithOverhang = ToSingle(D(AdjValSpan_) + D(HipValOverhang_));

    // Rises.
    m_Rise = ToSingle(D(Slope_) * D(AdjSpan_) / den);
    m_RiseWithOverhang = ToSingle(D(Slope_) * D(m_AdjSpanWithOverhang) / den);
    KneewallRise_ = ToSingle(D(Slope_) * D(Kneewall_) / den);

    // Line lengths.
    CommonLength1_ = Hypot(AdjSpan_, m_Rise);
    HipEndLength1_ = CommonLength1_;
    CommonLength2_ = Hypot(m_AdjSpanWithOverhang, m_RiseWithOverhang);
    HipEndLength2_ = CommonLength2_;
    if (kind == RezudeKind::Common || kind == RezudeKind::Shed) {
        Length1_ = Hypot(AdjSpan_, m_Rise);
        Length2_ = Hypot(m_AdjSpanWithOverhang, m_RiseWithOverhang);
    } else if (kind == RezudeKind::Hip || kind == RezudeKind::ShortValley) {
        // Neither ends at the ridge board's face: the hip at the faces of the commons at the
        // ridge end (its allowance is half the commons' diagonal thickness), the short valley
        // half the long valley's thickness short along itself. Each rises as the roof does
        // where it ends, taken the way the common's rise is, so its length keeps its own
        // slope; a hip whose ridge board is as thick as the commons gets the common's rise to
        // the bit. `m_HipRise` serves either member of the hip-or-valley figures.
        const bool hip = kind == RezudeKind::Hip;
        const float endRun = hip ? ToSingle(D(Span_) - D(Thickness_) / 2.0) : ToSingle(D(AdjValSpan_) / hipValFactor);
        m_HipRise = ToSingle(D(Slope_) * D(endRun) / den);
        m_HipRiseWithOverhang = ToSingle(D(Slope_) * D(ToSingle(D(endRun) + D(Overhang_))) / den);
        Length1_ = Hypot(hip ? AdjHipSpan_ : AdjValSpan_, m_HipRise);
        Length2_ = Hypot(hip ? m_AdjHipSpanWithOverhang : m_AdjValSpanWithOverhang, m_HipRiseWithOverhang);
    } else if (common::IsValley(kind)) {
        Length1_ = Hypot(AdjValSpan_, m_Rise);
        Length2_ = Hypot(m_AdjValSpanWithOverhang, m_RiseWithOverhang);
    }
}

void CRezude::GeneralJackStepsAndBevels(int32_t kind)
{
    const double den = m_SlopeDenominator;

    // Jack steps: the length of a unit run times the spacing in unit runs, at 16" and 24"
    // on centre in both unit systems (406.4 and 609.6 mm in metric mode).
    const double l = den == kImperialDenominator
                         ? std::sqrt(D(Slope_) * D(Slope_) + 144.0)
                         : std::sqrt(D(Slope_) * D(Slope_) + 1000000.0);
    CommonDifference_ = ToSingle(l / den);
    CommonDifference16_ = ToSingle(l * StepSpacing(16, den) / den);
    // 24 / 12 is exactly 2: twice the unit length to the bit in imperial mode.
    CommonDifference24_ = ToSingle(l * (StepSpacing(24, den) / den));
    HipEndCommonDifference16_ = CommonDifference16_;
    HipEndCommonDifference24_ = CommonDifference24_;
    HipEndCommonDifference_ = CommonDifference_;

    // Plan bevels of the end cuts.
    bool bevels = true;
    if (kind == RezudeKind::Common || kind == RezudeKind::Shed) {
        m_BottomBevelAngle = 0;
        m_TopBevelAngle = 0;
    } else if (kind == RezudeKind::Hip || kind == RezudeKind::Valley || kind == RezudeKind::LongValley) {
        m_BottomBevelAngle = 45;
        m_TopBevelAngle = 45;
    } else if (kind == RezudeKind::ShortValley) {
        m_BottomBevelAngle = 45;
        m_TopBevelAngle = 0;
    } else {
        bevels = false;
    }
    if (bevels) {
        m_BottomBevelType = 0;
        m_TopBevelType = 0;
    }
}

void CRezude::CommonHeelAndSeat(ZeroHeel zeroHeel)
{
    const double den = m_SlopeDenominator;
    auto seatFromHeel = [&] {
        Seat_ = ToSingle((D(PlumbCut_) - D(Heel_)) * den / D(Slope_));
    };
    auto defaultHeel = [&] {
        Heel_ = ToSingle(D(PlumbCut_) * kDefaultHeelFactor);
        seatFromHeel();
    };
    if (HeelLocked_)
        seatFromHeel();
    else if (SeatLocked_)
        Heel_ = ToSingle(D(PlumbCut_) - D(Seat_) * D(Slope_) / den);
    else
        defaultHeel();

    // Limits of the heel, whatever lock is set.
    if (Heel_ > PlumbCut_) {
        Heel_ = PlumbCut_;
        Seat_ = 0;
    } else if (Heel_ == 0 && zeroHeel == ZeroHeel::KeepAndClearOverhang) {
        Overhang_ = 0;
        seatFromHeel();
    } else if (Heel_ <= 0) {
        defaultHeel();
    }

    CommonHeel_ = Heel_;
    CommonSeat_ = Seat_;
}

void CRezude::HipFromFactor(double f)
{
    const double u = m_SlopeDenominator;
    HipValSlope_ = ToSingle(D(Slope_) / f);
    HipDegrees_ = RoundedDegrees(HipValSlope_);
    HipValOverhang_ = ToSingle(D(Overhang_) * f);
    HipValSpan_ = ToSingle(D(Span_) * f);
    HipValPlumbCut_ = PlumbCutLength(HipValSlope_, HipValDepth_, u);
}
