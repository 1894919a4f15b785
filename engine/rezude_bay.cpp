// The bay and the dutch hip: bay common (kind 10), bay hip (11), bay ledger (12) and centre
// ledger (13) in one pass. The bay common runs over the projection; the hip's and the
// ledger's plan runs per unit run of the common come from the bay dimension solver (R37 and
// R36). A dutch hip is a bay of angle 90 as wide as the building.
//
// Every result is stored as a float the moment it is computed and later steps read the
// stored float; the arithmetic runs in double. A zero slope, or R36 and R37 not yet set,
// divides by zero: the infinite or undefined values are stored and flow on.
#include <cmath>

#include "common/kinds.h"
#include "common/numbers.h"
#include "engine/angles.h"
#include "engine/rezude.h"

namespace {

using common::RezudeKind;
using common::ToSingle;

constexpr double D(float v) { return static_cast<double>(v); }

double TanDeg(double degrees) { return std::tan(degrees * engine::kDegToRad); }
double CosDeg(double degrees) { return std::cos(degrees * engine::kDegToRad); }

} // namespace

void CRezude::CalculateBay()
{
    // A bay not yet fully entered: nothing is written and nothing is raised.
    if (m_Projection == 0 || m_Face == 0 || m_Back == 0 || m_BayAngle == 0)
        return;

    BaySlopesAndDrops();
    BayHeelsAndCuts();
    BayRunsAndLengths();
    BayJackSteps();
    BayPitchTexts();

    RaiseCalculated();
}

void CRezude::CalculateBayHeelAndSeat()
{
    PlumbCut_ = PlumbCutLength(Slope_, Depth_, m_SlopeDenominator);
    CommonHeelAndSeat(ZeroHeel::TakeDefault);
}

void CRezude::BaySlopesAndDrops()
{
    const double u = m_SlopeDenominator;
    const double angle = m_BayAngle;

    m_FasciaCut = FasciaHeight_;
    HipValSlope_ = ToSingle(u * D(Slope_) / D(R37));
    LedgerSlope_ = ToSingle(u * D(Slope_) / D(R36));
    HipDegrees_ = RoundedDegrees(HipValSlope_);
    LedgerDegrees_ = RoundedDegrees(LedgerSlope_);

    // Deductions at the ridge board: the common takes its whole thickness.
    RidgeAllowance_ = RidgeThickness_;
    HipRidgeAllowance_ = ToSingle(D(RidgeThickness_) / CosDeg(angle / 2.0));
    LedgerRidgeAllowance_ = ToSingle(D(RidgeThickness_) * TanDeg(angle / 2.0));
    R32 = ToSingle(D(R31) + 2.0 * D(RidgeThickness_) * TanDeg(angle / 2.0));

    // The ledger is cut from the ridge-board lumber.
    LedgerDrop_ = ToSingle(D(RidgeThickness_) * TanDeg(90.0 - angle));
    LedgerDrop_ = ToSingle(D(LedgerDrop_) * D(Slope_) / D(R36));
    HipDrop_ = ToSingle(D(HipValThickness_) / 2.0 * TanDeg(angle / 2.0));
    HipDrop_ = ToSingle(D(HipDrop_) * D(Slope_) / D(R37));
    HipValOverhang_ = ToSingle(D(Overhang_) * D(R37) / u);
    LedgerOverhang_ = ToSingle(D(Overhang_) * D(R36) / u);

    PlumbCut_ = PlumbCutLength(Slope_, Depth_, u);
}

void CRezude::BayHeelsAndCuts()
{
    const double u = m_SlopeDenominator;

    // Heel and seat of the common; a heel of 0 is replaced like a negative one and the
    // overhang is never changed here.
    CommonHeelAndSeat(ZeroHeel::TakeDefault);

    // The common's fascia cut; without an overhang the fascia covers the heel only.
    if (m_FasciaCut > PlumbCut_)
        m_FasciaCut = PlumbCut_;
    if (Overhang_ == 0) {
        m_FasciaCut = PlumbCut_;
        if (m_FasciaCut > Heel_)
            m_FasciaCut = Heel_;
    }

    // The hip.
    HipHeel_ = ToSingle(D(Heel_) - D(HipDrop_));
    m_HipValFasciaCut = ToSingle(D(m_FasciaCut) - D(HipDrop_));
    HipValPlumbCut_ = PlumbCutLength(Slope_, HipValDepth_, R37);
    HipValSeat_ = ToSingle((D(HipValPlumbCut_) - D(HipHeel_)) * u / D(HipValSlope_));
    if (m_HipValFasciaCut > HipValPlumbCut_)
        m_HipValFasciaCut = HipValPlumbCut_;

    // The ledger.
    LedgerHeel_ = ToSingle(D(Heel_) - D(LedgerDrop_));
    m_LedgerFasciaCut = ToSingle(D(m_FasciaCut) - D(LedgerDrop_));
    LedgerPlumbCut_ = PlumbCutLength(Slope_, RidgeDepth_, R36);
    LedgerSeat_ = ToSingle((D(LedgerPlumbCut_) - D(LedgerHeel_)) * u / D(LedgerSlope_));
    if (m_LedgerFasciaCut > LedgerPlumbCut_)
        m_LedgerFasciaCut = LedgerPlumbCut_;

    if (Overhang_ == 0) {
        if (m_FasciaCut > Heel_)
            m_FasciaCut = Heel_;
        if (m_HipValFasciaCut > HipHeel_)
            m_HipValFasciaCut = HipHeel_;
        if (m_LedgerFasciaCut > LedgerHeel_)
            m_LedgerFasciaCut = LedgerHeel_;
    }
}

void CRezude::BayRunsAndLengths()
{
    const double u = m_SlopeDenominator;
    const double projection = m_Projection;

    // Runs over the projection.
    HipValSpan_ = ToSingle(projection * D(R37) / u);
    LedgerSpan_ = ToSingle(projection * D(R36) / u);
    AdjSpan_ = ToSingle(projection - D(RidgeAllowance_));
    AdjHipSpan_ = ToSingle(D(HipValSpan_) - D(HipRidgeAllowance_));
    AdjLedgerSpan_ = ToSingle(D(LedgerSpan_) - D(LedgerRidgeAllowance_));
    m_AdjSpanWithOverhang = ToSingle(D(AdjSpan_) + D(Overhang_));
    m_AdjHipSpanWithOverhang = ToSingle(D(AdjHipSpan_) + D(HipValOverhang_));
    m_AdjLedgerSpanWithOverhang = ToSingle(D(AdjLedgerSpan_) + D(LedgerOverhang_));

    // Rises.
    m_Rise = ToSingle(D(Slope_) * D(AdjSpan_) / u);
    m_RiseWithOverhang = ToSingle(D(Slope_) * D(m_AdjSpanWithOverhang) / u);
    m_HipRise = ToSingle(D(HipValSlope_) * D(AdjHipSpan_) / u);
    m_HipRiseWithOverhang = ToSingle(D(HipValSlope_) * D(m_AdjHipSpanWithOverhang) / u);
    m_LedgerRise = ToSingle(D(LedgerSlope_) * D(AdjLedgerSpan_) / u);
    m_LedgerRiseWithOverhang = ToSingle(D(LedgerSlope_) * D(m_AdjLedgerSpanWithOverhang) / u);

    // Line lengths; Length1 and Length2 are the bay common's whatever the member kind.
    Length1_ = Hypot(AdjSpan_, m_Rise);
    Length2_ = Hypot(m_AdjSpanWithOverhang, m_RiseWithOverhang);
    HipLength1_ = Hypot(AdjHipSpan_, m_HipRise);
    HipLength2_ = Hypot(m_AdjHipSpanWithOverhang, m_HipRiseWithOverhang);
    LedgerLength1_ = Hypot(AdjLedgerSpan_, m_LedgerRise);
    LedgerLength2_ = Hypot(m_AdjLedgerSpanWithOverhang, m_LedgerRiseWithOverhang);
}

void CRezude::BayJackSteps()
{
    const double u = m_SlopeDenominator;
    const double angle = m_BayAngle;

    // Jack steps at spacings of 16" and 24" (406.4 and 609.6 mm in metric mode), from the
    // common's length per unit run.
    // A spacing along the wall over the tangent of the jacks' angle gives the run step
    // (stored as a Single), which the unit length turns into the length step.
    const double unitLength = std::sqrt(D(Slope_) * D(Slope_) + u * u);
    const double at16 = StepSpacing(16, u), at24 = StepSpacing(24, u);
    auto lengthStep = [&](double spacing, double tangent) {
        const float runStep = ToSingle(spacing / tangent);
        return ToSingle(D(runStep) * unitLength / u);
    };
    HipCommonDifference16_ = lengthStep(at16, TanDeg(angle / 2.0));
    HipCommonDifference24_ = lengthStep(at24, TanDeg(angle / 2.0));
    // Side walls square to the main wall have no ledger jacks (tan 0 would divide by 0).
    if (m_BayAngle == 90) {
        LedgerCommonDifference16_ = 0;
        LedgerCommonDifference24_ = 0;
    } else {
        LedgerCommonDifference16_ = lengthStep(at16, TanDeg(90.0 - angle));
        LedgerCommonDifference24_ = lengthStep(at24, TanDeg(90.0 - angle));
    }
}

void CRezude::BayPitchTexts()
{
    // Pitch texts by member kind. Each view shows its own member's slope: the cut general
    // form for the hip and the ledger (and for the common beside them), the pitch form for
    // the common's own view. Metric rises are whole numbers except the ledger's: the common's
    // slope is the one the user entered and shows as its pitch text does everywhere else.
    const bool metric = m_SlopeDenominator != kImperialDenominator;
    SetText(BayCommonPitch_, TextForm::Pitch, Slope_);
    switch (RezudeType_) {
    case common::Stored(RezudeKind::BayCommon):
        SetText(HipPitch_, TextForm::CutRise, HipValSlope_, HipValSlope_);
        SetText(Pitch_, TextForm::Pitch, Slope_);
        break;
    case common::Stored(RezudeKind::BayHip):
        SetText(Pitch_, TextForm::CutRise, Slope_, HipValSlope_);
        SetText(HipPitch_, TextForm::CutRise, HipValSlope_, HipValSlope_);
        break;
    case common::Stored(RezudeKind::BayLedger):
        if (metric)
            SetText(Pitch_, TextForm::GeneralRise, Slope_);
        else
            SetText(Pitch_, TextForm::Cut, Slope_, LedgerSlope_);
        SetText(LedgerPitch_, TextForm::Cut, LedgerSlope_, LedgerSlope_);
        break;
    default:
        break;
    }
}
