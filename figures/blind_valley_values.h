#pragma once
// The blind valley's values: an addition roof (the rezude) framed over a main roof whose
// slope stands in the third slope field. The jack rezudes stand on valley plates laid on
// the main roof and rise to the addition's ridge board.
//
// One pure computation serves the screen view, the printed sheet and the DXF export. The
// three name some quantities differently; the names below are the screen view's, and each
// comment gives the sheet's and the export's name where they differ ("-": not used there).
//
// Every value is worked in double precision and kept as a Single, as the rezude keeps its
// members; a value a later formula reads is read back as that Single.

class CRezude;

namespace figures {

// The blind valley's own right angle and degrees per radian.
inline constexpr double kBlindValleyHalfPi = 1.570796326794895;
inline constexpr double kBlindValleyDegrees = 57.29577951308238;

struct BlindValleyValues {
    // ---- working values (lengths in the document's unit) ---- sheet name / export name
    float AdditionRun = 0;            // AdditionRun / HalfSpan: Span / 2
    float MainSlope = 0;              // MainSlope / MainRise: main roof rise per den
    float TheoreticalRidgeRise = 0;   // TheoreticalRise / TheoreticalRise
    float TheoreticalRidge = 0;       // TheoreticalRidge / TheoreticalRun: goes into FtRidge(0)
    float ActualRidgeRise = 0;        // ActualRise / RidgeRise: rise at the ridge board's face
    float ActualRidge = 0;            // ActualRidge / -: goes into FtRidge(1)
    float TheoreticalSlopeLength = 0; // MainSlopeDistance / MainSlopeLength
    float PlateOffset = 0;            // PlateSetback / -: plan shift of a plate's top
    float RidgeTopLength = 0;         // RidgeTopLength / -
    float PlateRise = 0;              // PlateRise / PlatePlumbThickness
    float PlateExtension = 0;         // PlateOverhang / PlateOffset (not the PlateOffset above)
    float TheoreticalCommonLength = 0; // - / -
    float PlateRunAllowance = 0;      // PlateRun / PlateRun
    float AdditionAngle = 0;          // AdditionAngleComplement / TopComplement; radians
    float MainAngle = 0;              // MainAngle / MainAngle; degrees
    float RidgeBottomLength = 0;      // RidgeBottomLength / -
    float PlateAngle = 0;             // ValleyAngle / PlateAngle; degrees
    float PlateComplementAngle = 0;   // ValleyAngleComplement / 90 - PlateAngle; degrees
    float MainComplementAngle = 0;    // MainAngleComplement / BevelAngle; degrees
    float JackDifference = 0;         // - / -: jack length change per unit of spacing

    // ---- what the blind valley writes into the rezude, in the order it writes them ----
    // The sheet and the export read these back from the rezude under the same names.
    float AdjSpan = 0;                // AdditionRun - PlateRunAllowance - RidgeThickness / 2
    float m_Rise = 0;                 // ActualRidgeRise - PlateRise
    float PlumbCut = 0;
    float Seat = 0;                   // the jack's seat at zero heel; not written (below)
    float Length1 = 0;
    float TopAngle = 0;               // atan(den / Slope), radians
    float HipValPlumbCut = 0;
    float HipValSeat = 0;
    float m_HipRise = 0;
    float AdjHipSpan = 0;             // AdditionRun - PlateRunAllowance
    // JackDifference times 16 and 24. The rezude ignores assignments to its common
    // differences and keeps the common rezude's; these are the blind valley's own.
    float CommonDifference16 = 0;
    float CommonDifference24 = 0;
    // Twice AdjHipSpan plus twice PlateExtension: the sheet's and the export's "Adjusted
    // Span" (which they work out as Span - 2 PlateRun + 2 PlateOverhang).
    float m_AdjSpanWithOverhang = 0;
};

// The values of the addition `rezude` (its Span, Slope, Depth, RidgeThickness, RidgeDepth,
// HipValThickness and HipValDepth) over a main roof of `mainSlope` rise per
// `slopeDenominator` (12 or 1000; LWSlope(2).LeftValue). A main slope, slope or span of 0
// (the values would not be finite) throws common::AppError 11 "Division by zero" naming
// the input; a value that does not fit a Single throws error 6, "Overflow". Nothing is
// written anywhere.
BlindValleyValues ComputeBlindValley(const CRezude& rezude, double mainSlope, int slopeDenominator);

// Writes the rezude's part of `values` into `rezude`, in the blind valley's order (AdjSpan,
// m_Rise, PlumbCut, Length1, TopAngle, HipValPlumbCut, HipValSeat, m_HipRise, AdjHipSpan,
// the common differences, m_AdjSpanWithOverhang). Heel, Seat and the other inputs stay: the
// seat is the one the user may lock, which the next calculation and the project take, so
// the view and the sheet draw the jack's seat from `values`.
void WriteBlindValley(const BlindValleyValues& values, CRezude& rezude);

} // namespace figures
