#pragma once
// The square tail cut, as arithmetic: the common's cut square to its top edge, and the short
// square-cut tail of a hip, valley or bay hip or ledger, whose cut runs parallel to the line
// from its tail end to the corner of the common's cut carried onto its run, one member depth
// below its top edge, on a tail shortened by the run its drop takes. The rezude outline, the
// bay rezude diagram and the bay rezude sheet draw from these figures; each has rounded the
// steps in its own way, kept here as a SquareTailRules value.
//
// Angles given back are in degrees unless named otherwise; lengths in length units (times
// scalefactor for drawing units); points in drawing units, X towards the ridge, Y up.

#include <cstdint>

#include "document/document_state.h"

class CRezude;

namespace figures {

// The common's square cut: square to its top edge, one depth across.
struct CommonSquareCut {
    float angle = 0;      // radians below level: atan(slopeDenominator / slope)
    float dx = 0, dy = 0; // from the tail end to the cut's lower end (dy < 0)
};

// `slope` is the rise per `slopeDenominator` of common run.
CommonSquareCut CommonCut(double slopeDenominator, float slope, float depth);

// How the hip's square tail cut is turned, from g (the cut's angle to the top edge) and h
// (the hip's angle from plumb), both in degrees:
enum class HipCutAngle : int8_t {
    OuterAbsolute, // -(|g - |90 - h||): the screen diagram
    ValleyForm,    // -(|g| - |90 - h|), as every valley: the printed sheet
};

// How the common's overhang beyond its cut, x, becomes the member's run.
enum class CarriedRun : int8_t {
    PlanDiagonal,   // sqrt(2) * x: a corner square in plan (the rezude outline)
    RatioFirst,     // (memberUnitRun / slopeDenominator) * x
    ProductFirst,   // (x * memberUnitRun) / slopeDenominator
};

struct SquareTailRules {
    bool roundOverhangPastCut = true; // x rounded to a Single before it is carried
    CarriedRun carry = CarriedRun::PlanDiagonal;
    bool roundLegs = false; // the level and plumb legs from the tail end to the corner
    HipCutAngle turn = HipCutAngle::ValleyForm;
};

// The rezude outline's (screen and sheet; the caller sets the hip's turn), the bay rezude
// diagram's and the bay rezude sheet's.
inline constexpr SquareTailRules kOutlineTail{
    .roundOverhangPastCut = true, .carry = CarriedRun::PlanDiagonal, .roundLegs = false};
inline constexpr SquareTailRules kBayDiagramTail{
    .roundOverhangPastCut = true, .carry = CarriedRun::ProductFirst, .roundLegs = true};
inline constexpr SquareTailRules kBaySheetTail{
    .roundOverhangPastCut = false, .carry = CarriedRun::RatioFirst, .roundLegs = true};

struct SquareTailInput {
    double slopeDenominator = 12;
    float slope = 0;          // rise per slopeDenominator of common run
    float commonDepth = 0;    // the common's Depth
    float commonOverhang = 0; // the common's Overhang (run)
    double memberUnitRun = 0; // the member's run per slopeDenominator of common run
    float memberDepth = 0;
    document::PointXY wallTop{}; // the member's top edge above the wall line (P1)
    document::PointXY tailEnd{}; // the end of its full tail (P2)
    float scalefactor = 0;
};

struct SquareTail {
    float memberAngle = 0; // h: the member's angle from plumb, atan(memberUnitRun / slope)
    float cutAngle = 0;    // g: the cut's angle to the top edge
    float dx = 0, dy = 0;  // from the tail end to the cut's lower end
};

// The input as the drawings take it: the slope denominator and scale factor from `state`,
// the common's depth and overhang from `rezude`, wallTop and tailEnd from entries 1 and 2.
SquareTailInput TailInputOf(const document::DocumentState& state, const CRezude& rezude, float slope,
                            double memberUnitRun, float memberDepth);

SquareTail SquareTailCut(const SquareTailInput& in, const SquareTailRules& rules);

// The member's tail shortened by the run its drop takes: the top edge lowered by `drop` meets
// the cut line through the full tail end that far in. `overhang` is the member's.
struct ShortTail {
    float run = 0, rise = 0;
};

ShortTail ShortenedTail(const SquareTail& cut, float drop, float overhang, float slope, double memberUnitRun);

// The cut's lower end (P3) from the tail end it starts at, in drawing units.
document::PointXY CutEnd(const document::PointXY& tailEnd, const SquareTail& cut, float scalefactor);

} // namespace figures
