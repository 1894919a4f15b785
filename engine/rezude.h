#pragma once
// CRezude: one rezude member of a roof. It holds the inputs the user entered (run, slope,
// overhang, lumber, heel and seat) and every length, cut, allowance, angle, jack step and
// pitch text the calculation routines derive from them.
//
// Conventions kept throughout:
// - Every numeric member is a Single (float); the routines compute in double and round each
//   result to float (common::ToSingle) as they store it, and a later step reads the stored
//   float. The worked figures depend on that.
// - Floating-point faults never trap: a zero slope gives infinite or undefined values that
//   are stored and flow on.
// - A member whose assignment is "ignored" has a setter that accepts and discards the value;
//   only the calculation routines (which write the private storage) change it.
// - Public variables of the original interface are plain public fields with their names.
//
// The calculation routines live in rezude_calc.cpp (Calculate) and in the files of the
// bastard-hip, octagon, bay and gambrel routines.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CRezude {
public:
    // Unit constants: the unit run of a slope and the plan run of a 45-degree hip or valley
    // per unit run of the common (12 times, or 1000 times, the square root of 2 as given).
    static constexpr int16_t kImperialDenominator = 12;
    static constexpr int16_t kMetricDenominator = 1000;
    static constexpr double kImperialHipVal = 16.970562;
    static constexpr double kMetricHipVal = 1414.2135;
    // The default heel as a fraction of the plumb cut: this decimal, not two thirds.
    static constexpr double kDefaultHeelFactor = 0.6666667;

    CRezude();

    // ---- Public variables (plain read-write fields) -------------------------------------
    float m_AdjSpanWithOverhang = 0;
    float m_AdjHipSpanWithOverhang = 0;
    float m_AdjValSpanWithOverhang = 0;
    float m_AdjLedgerSpanWithOverhang = 0;
    float m_Rise = 0;
    float m_RiseWithOverhang = 0;
    float m_HipRise = 0;
    float m_HipRiseWithOverhang = 0;
    float m_LedgerRise = 0;
    float m_LedgerRiseWithOverhang = 0;
    float m_HipEndRise = 0;
    float m_HipEndRiseWithOverhang = 0;
    float m_ActualRise = 0;
    float m_ActualRiseWithOverhang = 0;
    float Purlin_angle = 0;
    float m_PurlinCut = 0;
    float m_WallHeightDifference = 0;
    float m_OverhangDifference = 0;
    float m_HipOffset = 0;
    float m_LowerRidgeAllowance = 0;
    float m_TopAngle = 0;
    float m_BottomAngle = 0;
    float m_HipValTopAngle = 0;   // never written or read by the program
    float m_LedgerTopAngle = 0;   // never written or read by the program
    int16_t m_TopBevelType = 0;
    float m_TopBevelAngle = 0;
    int16_t m_BottomBevelType = 0;
    float m_BottomBevelAngle = 0;
    float m_FasciaCut = 0;
    float m_HipValFasciaCut = 0;
    float m_LedgerFasciaCut = 0;
    // Bay values: written by the bay dimension solver and the project loader.
    float m_BayAngle = 0;
    float m_Back = 0;
    float m_Face = 0;
    float m_Projection = 0;
    float R30 = 0;
    float R31 = 0;
    float R32 = 0;
    float R36 = 0;
    float R37 = 0;

    // ---- Calculation routines --------------------------------------------------------------
    // Each raises Calculated as its last step when it completes; one that hands the work to
    // another routine, returns early as its rules say, or fails, raises nothing. Errors pass
    // on as common::AppError, with what was written before the error kept.
    void Calculate();                    // kinds 0-3, 14, 15 (and every kind not handed on)
    void CalculateBastardHip();          // kind 16 and its hip-end common
    void CalculateAdjustedBastardHip();  // bastard hip with equal overhangs
    void CalculateOctagon();             // kinds 9 and 18
    void CalculateBay();                 // kinds 10 to 13
    // The bay common's heel and seat alone, by the bay's rules (its plumb cut from the slope
    // and depth, a heel of 0 replaced like a negative one, the overhang left as it is), for a
    // bay not yet entered in full, whose CalculateBay writes nothing: a locked heel or seat
    // then shows its other for the slope and lumber in use. Raises nothing.
    void CalculateBayHeelAndSeat();
    void CalculateGambrel();             // kinds 19 and 20
    void CalculateIrregular() {}         // does nothing; no caller uses it

    // ---- The Calculated event ------------------------------------------------------------
    // Listeners run synchronously, in the order they were added, as the last step of a
    // completed routine. A listener may read and write any member, calculate this or another
    // rezude, and add or remove listeners: a listener added while the event runs is first
    // called by the next event; one removed while it runs is not called any more. An error
    // thrown by a listener passes on to the caller of the routine and the listeners after it
    // are not called. A listener must not destroy the rezude that raised the event.
    using CalculatedToken = std::uint64_t;
    CalculatedToken AddCalculatedListener(std::function<void()> listener);
    void RemoveCalculatedListener(CalculatedToken token);

    // ---- Identity and mode ----------------------------------------------------------------
    const std::string& Name() const { return Name_; }
    void Name(std::string v) { Name_ = std::move(v); }
    int32_t RezudeType() const { return RezudeType_; }
    void RezudeType(int32_t v) { RezudeType_ = v; }
    // 0 imperial, any other value metric; the setter switches the unit constants and
    // converts nothing.
    int16_t Units() const { return Units_; }
    void Units(int16_t v);

    // ---- Inputs ----------------------------------------------------------------------------
    float Span() const { return Span_; }
    void Span(float v) { Span_ = v; }
    float Slope() const { return Slope_; }
    void Slope(float v) { Slope_ = v; }
    float degrees() const { return degrees_; }
    void degrees(float v) { degrees_ = v; }
    // A slope and its angle set together: the sheets, the exports and the project print the
    // two side by side, so no slope may keep the angle of the one before it. The program's
    // own code sets slopes only through these. Without an angle the slope's own is taken,
    // atan(slope / unit run) in degrees, as a Single.
    void SetSlope(float slope, float angle)
    {
        Slope_ = slope;
        degrees_ = angle;
    }
    void SetSlope(float slope) { SetSlope(slope, AngleOfSlope(slope)); }
    void SetHipEndSlope(float slope, float angle)
    {
        HipEndSlope_ = slope;
        HipEndDegrees_ = angle;
    }
    void SetHipEndSlope(float slope) { SetHipEndSlope(slope, AngleOfSlope(slope)); }
    // The angle of a rise over this rezude's unit run.
    float AngleOfSlope(float slope) const;
    // A spacing given in inches (the jack steps' 16" and 24" on centre) in the length unit of
    // a unit run: itself over 12, in millimetres over 1000.
    static double StepSpacing(double inches, double slopeDenominator);
    float Overhang() const { return Overhang_; }
    void Overhang(float v) { Overhang_ = v; }
    float Kneewall() const { return Kneewall_; }
    void Kneewall(float v) { Kneewall_ = v; }
    float spacing() const { return spacing_; }
    void spacing(float v) { spacing_ = v; }
    float Thickness() const { return Thickness_; }
    void Thickness(float v) { Thickness_ = v; }
    float Depth() const { return Depth_; }
    void Depth(float v) { Depth_ = v; }
    float HipValThickness() const { return HipValThickness_; }
    void HipValThickness(float v) { HipValThickness_ = v; }
    float HipValDepth() const { return HipValDepth_; }
    void HipValDepth(float v) { HipValDepth_ = v; }
    float RidgeThickness() const { return RidgeThickness_; }
    void RidgeThickness(float v) { RidgeThickness_ = v; }
    float RidgeDepth() const { return RidgeDepth_; }
    void RidgeDepth(float v) { RidgeDepth_ = v; }
    float FasciaThickness() const { return FasciaThickness_; }
    void FasciaThickness(float v) { FasciaThickness_ = v; }
    float FasciaHeight() const { return FasciaHeight_; }
    void FasciaHeight(float v) { FasciaHeight_ = v; }
    float Heel() const { return Heel_; }
    void Heel(float v) { Heel_ = v; }
    float Seat() const { return Seat_; }
    void Seat(float v) { Seat_ = v; }
    bool HeelLocked() const { return HeelLocked_; }
    void HeelLocked(bool v) { HeelLocked_ = v; }
    bool SeatLocked() const { return SeatLocked_; }
    void SeatLocked(bool v) { SeatLocked_ = v; }
    float HipEndSlope() const { return HipEndSlope_; }
    void HipEndSlope(float v) { HipEndSlope_ = v; }
    float HipEndDegrees() const { return HipEndDegrees_; }
    void HipEndDegrees(float v) { HipEndDegrees_ = v; }
    // Kept as -1 or 0 in a Single; any nonzero value reads as true.
    bool OverhangsEqual() const { return OverhangsEqual_ != 0.0f; }
    void OverhangsEqual(bool v) { OverhangsEqual_ = v ? -1.0f : 0.0f; }
    bool Purlins() const { return Purlins_; }
    void Purlins(bool v) { Purlins_ = v; }
    float HipValSpan() const { return HipValSpan_; }
    void HipValSpan(float v) { HipValSpan_ = v; }
    float HipValSlope() const { return HipValSlope_; }
    void HipValSlope(float v) { HipValSlope_ = v; }

    // ---- Spans and runs --------------------------------------------------------------------
    float AdjSpan() const { return AdjSpan_; }
    void AdjSpan(float v) { AdjSpan_ = v; }
    float AdjHipSpan() const { return AdjHipSpan_; }
    void AdjHipSpan(float v) { AdjHipSpan_ = v; }
    float AdjValSpan() const { return AdjValSpan_; }
    void AdjValSpan(float) {}
    float AdjLedgerSpan() const { return AdjLedgerSpan_; }
    void AdjLedgerSpan(float) {}
    float HipEndSpan() const { return HipEndSpan_; }
    void HipEndSpan(float v) { HipEndSpan_ = v; }
    float AdjHipEndSpan() const { return AdjHipEndSpan_; }
    void AdjHipEndSpan(float v) { AdjHipEndSpan_ = v; }
    float AdjHipEndSpanWithOverhang() const { return AdjHipEndSpanWithOverhang_; }
    void AdjHipEndSpanWithOverhang(float v) { AdjHipEndSpanWithOverhang_ = v; }
    float LedgerSpan() const { return LedgerSpan_; }
    void LedgerSpan(float) {}
    float HipValOverhang() const { return HipValOverhang_; }
    void HipValOverhang(float) {}
    float LedgerOverhang() const { return LedgerOverhang_; }
    void LedgerOverhang(float) {}
    float HipEndOverhang() const { return HipEndOverhang_; }
    void HipEndOverhang(float v) { HipEndOverhang_ = v; }

    // ---- Lengths ---------------------------------------------------------------------------
    float Length1() const { return Length1_; }
    void Length1(float v) { Length1_ = v; }
    float Length2() const { return Length2_; }
    void Length2(float) {}
    float CommonLength1() const { return CommonLength1_; }
    void CommonLength1(float) {}
    float CommonLength2() const { return CommonLength2_; }
    void CommonLength2(float) {}
    float HipEndLength1() const { return HipEndLength1_; }
    void HipEndLength1(float) {}
    float HipEndLength2() const { return HipEndLength2_; }
    void HipEndLength2(float) {}
    float HipLength1() const { return HipLength1_; }
    void HipLength1(float) {}
    float HipLength2() const { return HipLength2_; }
    void HipLength2(float) {}
    float LedgerLength1() const { return LedgerLength1_; }
    void LedgerLength1(float) {}
    float LedgerLength2() const { return LedgerLength2_; }
    void LedgerLength2(float) {}

    // ---- Rise ------------------------------------------------------------------------------
    float KneewallRise() const { return KneewallRise_; }
    void KneewallRise(float) {}

    // ---- Allowances ------------------------------------------------------------------------
    float RidgeAllowance() const { return RidgeAllowance_; }
    void RidgeAllowance(float) {}
    float HipRidgeAllowance() const { return HipRidgeAllowance_; }
    void HipRidgeAllowance(float) {}
    float ValRidgeAllowance() const { return ValRidgeAllowance_; }
    void ValRidgeAllowance(float) {}
    float LedgerRidgeAllowance() const { return LedgerRidgeAllowance_; }
    void LedgerRidgeAllowance(float) {}
    float HipEndRidgeAllowance() const { return HipEndRidgeAllowance_; }
    void HipEndRidgeAllowance(float v) { HipEndRidgeAllowance_ = v; }

    // ---- Cuts, heels, seats, drops and fascia cuts -----------------------------------------
    // PlumbCut, MaxSeat, HipEndPlumbCut, LedgerPlumbCut and the setters of HipValPlumbCut,
    // HipDrop, LedgerDrop, HipValSeat, HipEndSeat and LedgerSeat are the program's own
    // accessors for its views, sheets and exports.
    float PlumbCut() const { return PlumbCut_; }
    void PlumbCut(float v) { PlumbCut_ = v; }
    float HipValPlumbCut() const { return HipValPlumbCut_; }
    void HipValPlumbCut(float v) { HipValPlumbCut_ = v; }
    float HipEndPlumbCut() const { return HipEndPlumbCut_; }
    void HipEndPlumbCut(float v) { HipEndPlumbCut_ = v; }
    float LedgerPlumbCut() const { return LedgerPlumbCut_; }
    void LedgerPlumbCut(float) {}
    float MaxSeat() const { return MaxSeat_; }
    void MaxSeat(float v) { MaxSeat_ = v; }
    float CommonHeel() const { return CommonHeel_; }
    void CommonHeel(float v) { CommonHeel_ = v; }
    float CommonSeat() const { return CommonSeat_; }
    void CommonSeat(float v) { CommonSeat_ = v; }
    float HipHeel() const { return HipHeel_; }
    void HipHeel(float) {}
    float LedgerHeel() const { return LedgerHeel_; }
    void LedgerHeel(float v) { LedgerHeel_ = v; }
    float HipValSeat() const { return HipValSeat_; }
    void HipValSeat(float v) { HipValSeat_ = v; }
    float HipEndSeat() const { return HipEndSeat_; }
    void HipEndSeat(float v) { HipEndSeat_ = v; }
    float LedgerSeat() const { return LedgerSeat_; }
    void LedgerSeat(float v) { LedgerSeat_ = v; }
    float HipDrop() const { return HipDrop_; }
    void HipDrop(float v) { HipDrop_ = v; }
    float LedgerDrop() const { return LedgerDrop_; }
    void LedgerDrop(float v) { LedgerDrop_ = v; }
    float HipFasciaCut() const { return HipFasciaCut_; }
    void HipFasciaCut(float v) { HipFasciaCut_ = v; }
    float HipEndFasciaCut() const { return HipEndFasciaCut_; }
    void HipEndFasciaCut(float v) { HipEndFasciaCut_ = v; }

    // ---- Common differences (jack steps) ---------------------------------------------------
    float CommonDifference() const { return CommonDifference_; }
    void CommonDifference(float) {}
    float CommonDifference16() const { return CommonDifference16_; }
    void CommonDifference16(float) {}
    float CommonDifference24() const { return CommonDifference24_; }
    void CommonDifference24(float) {}
    float HipEndCommonDifference() const { return HipEndCommonDifference_; }
    void HipEndCommonDifference(float) {}
    float HipEndCommonDifference16() const { return HipEndCommonDifference16_; }
    void HipEndCommonDifference16(float) {}
    float HipEndCommonDifference24() const { return HipEndCommonDifference24_; }
    void HipEndCommonDifference24(float) {}
    float HipCommonDifference16() const { return HipCommonDifference16_; }
    void HipCommonDifference16(float) {}
    float HipCommonDifference24() const { return HipCommonDifference24_; }
    void HipCommonDifference24(float) {}
    float LedgerCommonDifference16() const { return LedgerCommonDifference16_; }
    void LedgerCommonDifference16(float) {}
    float LedgerCommonDifference24() const { return LedgerCommonDifference24_; }
    void LedgerCommonDifference24(float) {}

    // ---- Slopes, degrees and pitch texts ---------------------------------------------------
    float HipDegrees() const { return HipDegrees_; }
    void HipDegrees(float) {}
    float LedgerDegrees() const { return LedgerDegrees_; }
    void LedgerDegrees(float v) { LedgerDegrees_ = v; }
    float LedgerSlope() const { return LedgerSlope_; }
    void LedgerSlope(float) {}
    // The pitch texts of the last calculation, built when read: a caller reads a text again
    // after a calculation rather than keep the reference.
    const std::string& Pitch() const { return Pitch_.Text(); }
    void Pitch(const std::string&) {}
    const std::string& HipPitch() const { return HipPitch_.Text(); }
    void HipPitch(const std::string&) {}
    const std::string& HipEndPitch() const { return HipEndPitch_.Text(); }
    void HipEndPitch(const std::string&) {}
    const std::string& LedgerPitch() const { return LedgerPitch_.Text(); }
    void LedgerPitch(const std::string&) {}
    // A bay's common slope in the common's own form, whichever member the last calculation
    // was of (Pitch() follows the member): the plan's "Common Slope".
    const std::string& BayCommonPitch() const { return BayCommonPitch_.Text(); }

    // ---- Angles and bevels -----------------------------------------------------------------
    float HipAngle1() const { return HipAngle1_; }
    void HipAngle1(float v) { HipAngle1_ = v; }
    float HipAngle2() const { return HipAngle2_; }
    void HipAngle2(float v) { HipAngle2_ = v; }
    float TopAngle() const { return m_TopAngle; }
    void TopAngle(float v) { m_TopAngle = v; }
    float BottomAngle() const { return m_BottomAngle; }
    void BottomAngle(float v) { m_BottomAngle = v; }
    float TopBevelAngle() const { return m_TopBevelAngle; }
    void TopBevelAngle(float v) { m_TopBevelAngle = v; }
    int16_t TopBevelType() const { return m_TopBevelType; }
    void TopBevelType(int16_t v) { m_TopBevelType = v; }
    float BottomBevelAngle() const { return m_BottomBevelAngle; }
    void BottomBevelAngle(float) {}
    int16_t BottomBevelType() const { return m_BottomBevelType; }
    void BottomBevelType(int16_t) {}

private:
    // Slope texts shared by the routines. The "sign-place" text (S) has a blank before a
    // value that is not negative and "." as decimal mark; the general text (G) has no sign
    // place and the decimal mark `mark`; both keep at most 7 significant digits and are
    // written without exponent, a small rise rounded at its 7th decimal (" .0125664").
    static std::string SignedSlopeText(double slope);
    static std::string GeneralSlopeText(double slope, char mark);
    // The general text of a rise cut (not rounded) to its first 4 characters when the
    // deciding slope is below 10, else to its first 5; a shorter text stays whole. A rise
    // whose general text has an exponent is cut from its plain decimal form (to ten places).
    static std::string CutSlopeText(double rise, double decidingSlope, char mark);
    // The slope as written in a pitch text over the unit run `den`: unchanged in imperial
    // mode, rounded to a whole number (halves to even) in metric mode.
    static double PitchRise(double slope, int16_t den);
    // "/" and the unit run ("/12", "/1000").
    static std::string RunSuffix(int16_t den);

    // A pitch text is what a routine last set it to: a form, the slopes it reads (by their
    // bits), and the unit run and the user's decimal mark as they were when the routine ran.
    // The routines set only that; the text is built when it is first read after it changes
    // (building took most of a calculation, and most calculations are never read as text).
    enum class TextForm : uint8_t {
        None,       // never set: the empty text
        Pitch,      // the common form: a blank (or "-"), the rise, the run: " 8/12"
        HipPitch,   // the hip form: a blank, the cut general rise, the run: " 5.65/12"
        CutRise,    // CutSlopeText(PitchRise(a), b) and the run
        Cut,        // CutSlopeText(a, b) and the run
        GeneralRise // GeneralSlopeText(PitchRise(a)) and the run
    };
    struct TextSource {
        TextForm form = TextForm::None;
        int16_t den = 0;
        char mark = 0;
        uint64_t a = 0;
        uint64_t b = 0;
        bool operator==(const TextSource&) const = default;
    };
    static std::string BuildText(const TextSource& source);
    class PitchTextOf {
    public:
        void Set(const TextSource& source) { source_ = source; }
        const TextSource& Source() const { return source_; }
        // The text of the source set last, built now if it was built from another.
        const std::string& Text() const
        {
            if (!(built_ == source_)) {
                text_ = BuildText(source_);
                built_ = source_;
            }
            return text_;
        }

    private:
        TextSource source_;
        // The cache of Text(): what text_ was built from.
        mutable TextSource built_;
        mutable std::string text_;
    };
    // Sets `text` to be built in `form` from `a` and `b`, with this rezude's unit run and the
    // user's decimal mark of now.
    void SetText(PitchTextOf& text, TextForm form, double a, double b = 0) const;

    // Raises Calculated: the last step of every completed routine.
    void RaiseCalculated();

    // The length of a line over its run and rise, as a Single.
    static float Hypot(float run, float rise);
    // A member's plumb cut: the rise of `slope` per `run` across the member's depth, stored
    // as a Single, then the length of the cut from that rise and the depth.
    static float PlumbCutLength(double slope, float depth, double run);
    // A slope's angle in degrees, rounded to 2 places (halves to even), as a Single.
    float RoundedDegrees(float slope) const;
    // The hip of a roof whose hip runs `f` times as far as the common (the hip factor):
    // its slope, degrees, overhang, run and plumb cut, from the common's.
    void HipFromFactor(double f);

    // The steps of the general calculation, in the order Calculate runs them: the cuts at
    // the plumb lines; the ridge allowances, heel and seat; the runs, rises and lengths; the
    // jack steps and plan bevels.
    void GeneralCuts(int32_t kind);
    void GeneralAllowancesHeelAndSeat(int32_t kind);
    void GeneralRunsAndLengths(int32_t kind);
    void GeneralJackStepsAndBevels(int32_t kind);

    // The steps of CalculateBay, in the order it runs them: the hip's and ledger's slopes, the
    // ridge allowances and drops; the heels, seats and fascia cuts; the runs, rises and
    // lengths over the projection; the jack steps; the pitch texts of the member kind.
    void BaySlopesAndDrops();
    void BayHeelsAndCuts();
    void BayRunsAndLengths();
    void BayJackSteps();
    void BayPitchTexts();

    // The steps of CalculateGambrel: the cut at the slope break, which gives this rezude's
    // slope angle when it rests on a purlin (else 0); the heel and seat; the runs, rises and
    // lengths.
    float GambrelBreakCut(int32_t kind);
    void GambrelHeelAndSeat(bool top);
    void GambrelRunsAndLengths();

    // The body shared by the plain and the equal-overhang bastard-hip routines; the places
    // where the two differ branch on `equalOverhangs`.
    void BastardHipRoof(bool equalOverhangs);
    // Its steps, in the order it runs them: the main roof's and the hip end's commons, with
    // `k` the ratio of the hip end's runs to the main roof's; the hip, with `f` its factor;
    // the fascia cuts, heels, seats and hip drop; the rises and lengths; the jack steps.
    void BastardHipCommons(bool equalOverhangs, double k);
    void BastardHipHip(bool equalOverhangs, double f);
    void BastardHipCutsAndHeels();
    void BastardHipRisesAndLengths(bool equalOverhangs);
    void BastardHipJackSteps(bool equalOverhangs, double k);

    // What a heel of exactly 0 does. The general routine keeps it and takes the overhang
    // away; the bastard-hip, octagon and bay routines replace it like a negative heel.
    enum class ZeroHeel { KeepAndClearOverhang, TakeDefault };
    // Heel and seat of the common from PlumbCut and Slope: the heel lock is tested first,
    // then the seat lock, else the default heel; then the heel is held within the plumb
    // cut and a negative one replaced by the default. CommonHeel and CommonSeat take the
    // result. The fascia cut is left to the caller.
    void CommonHeelAndSeat(ZeroHeel zeroHeel);

    // Private unit state.
    int16_t m_SlopeDenominator = kImperialDenominator;
    double m_HipVal = kImperialHipVal;
    double m_HipValFactor = kImperialHipVal / kImperialDenominator;
    float m_HipEndHeel = 0;  // working heel of the hip-end common (bastard-hip routines)

    // Identity and mode.
    std::string Name_;
    int32_t RezudeType_ = 0;
    int16_t Units_ = 0;

    // Inputs.
    float Span_ = 0;
    float Slope_ = 0;
    float degrees_ = 0;
    float Overhang_ = 0;
    float Kneewall_ = 0;
    float spacing_ = 0;
    float Thickness_ = 0;
    float Depth_ = 0;
    float HipValThickness_ = 0;
    float HipValDepth_ = 0;
    float RidgeThickness_ = 0;
    float RidgeDepth_ = 0;
    float FasciaThickness_ = 0;
    float FasciaHeight_ = 0;
    float Heel_ = 0;
    float Seat_ = 0;
    bool HeelLocked_ = false;
    bool SeatLocked_ = false;
    float HipEndSlope_ = 0;
    float HipEndDegrees_ = 0;
    float OverhangsEqual_ = 0;
    bool Purlins_ = false;
    float HipValSpan_ = 0;
    float HipValSlope_ = 0;

    // Spans and runs.
    float AdjSpan_ = 0;
    float AdjHipSpan_ = 0;
    float AdjValSpan_ = 0;
    float AdjLedgerSpan_ = 0;
    float HipEndSpan_ = 0;
    float AdjHipEndSpan_ = 0;
    float AdjHipEndSpanWithOverhang_ = 0;
    float LedgerSpan_ = 0;
    float HipValOverhang_ = 0;
    float LedgerOverhang_ = 0;
    float HipEndOverhang_ = 0;

    // Lengths.
    float Length1_ = 0;
    float Length2_ = 0;
    float CommonLength1_ = 0;
    float CommonLength2_ = 0;
    float HipEndLength1_ = 0;
    float HipEndLength2_ = 0;
    float HipLength1_ = 0;
    float HipLength2_ = 0;
    float LedgerLength1_ = 0;
    float LedgerLength2_ = 0;

    float KneewallRise_ = 0;

    // Allowances.
    float RidgeAllowance_ = 0;
    float HipRidgeAllowance_ = 0;
    float ValRidgeAllowance_ = 0;
    float LedgerRidgeAllowance_ = 0;
    float HipEndRidgeAllowance_ = 0;

    // Cuts, heels, seats, drops, fascia cuts.
    float PlumbCut_ = 0;
    float HipValPlumbCut_ = 0;
    float HipEndPlumbCut_ = 0;
    float LedgerPlumbCut_ = 0;
    float MaxSeat_ = 0;
    float CommonHeel_ = 0;
    float CommonSeat_ = 0;
    float HipHeel_ = 0;
    float LedgerHeel_ = 0;
    float HipValSeat_ = 0;
    float HipEndSeat_ = 0;
    float LedgerSeat_ = 0;
    float HipDrop_ = 0;
    float LedgerDrop_ = 0;
    float HipFasciaCut_ = 0;
    float HipEndFasciaCut_ = 0;

    // Common differences.
    float CommonDifference_ = 0;
    float CommonDifference16_ = 0;
    float CommonDifference24_ = 0;
    float HipEndCommonDifference_ = 0;
    float HipEndCommonDifference16_ = 0;
    float HipEndCommonDifference24_ = 0;
    float HipCommonDifference16_ = 0;
    float HipCommonDifference24_ = 0;
    float LedgerCommonDifference16_ = 0;
    float LedgerCommonDifference24_ = 0;

    // Slopes, degrees, pitch texts.
    float HipDegrees_ = 0;
    float LedgerDegrees_ = 0;
    float LedgerSlope_ = 0;
    PitchTextOf Pitch_;
    PitchTextOf HipPitch_;
    PitchTextOf HipEndPitch_;
    PitchTextOf LedgerPitch_;
    PitchTextOf BayCommonPitch_;

    // Angles.
    float HipAngle1_ = 0;
    float HipAngle2_ = 0;

    // The listeners of Calculated. They belong to the object, not to its values: a copy
    // starts without listeners and an assignment keeps the listeners of its target.
    class Listeners {
    public:
        Listeners() = default;
        Listeners(const Listeners&) {}
        Listeners& operator=(const Listeners&) { return *this; }
        Listeners(Listeners&&) noexcept {}
        Listeners& operator=(Listeners&&) noexcept { return *this; }

        CalculatedToken Add(std::function<void()> listener);
        void Remove(CalculatedToken token);
        void Raise();

    private:
        struct Entry {
            CalculatedToken token;
            std::shared_ptr<const std::function<void()>> listener;
        };
        bool Contains(CalculatedToken token) const;
        std::vector<Entry> entries_;
        CalculatedToken next_ = 1;
    };
    Listeners calculated_;
};

namespace engine {

// Where a gambrel's two rezudes meet on a purlin of the given thickness, each cut on the
// bisector of the two slopes: the rezude's own slope angle, the joint's angle (degrees), and
// the run the purlin takes of the rezude there (of the bottom rezude at its upper end, its
// ridge allowance; of the top rezude at its lower end). `slope` is the rezude's own, `other`
// the other rezude's, both per `unitRun`. Worked in Singles, as the rezude calculation stores
// them, so that a rule over the adjusted runs judges the runs the rezudes get.
struct GambrelPurlinCut {
    float angle;
    float purlinAngle;
    float allowance;
};
GambrelPurlinCut BottomPurlinCut(float slope, float other, float thickness, float unitRun);
GambrelPurlinCut TopPurlinCut(float slope, float other, float thickness, float unitRun);

} // namespace engine
