/*
 * Turns slope, depth and overhang into cut angles and offsets, drawing nothing and keeping no
 * state between calls. For a hip or valley, TailInputOf gathers the input, SquareTailCut finds the
 * cut's angle and unscaled offset, and CutEnd scales that offset into a point. A hip goes through
 * ShortenedTail in between, so the same offset then starts from the moved tail end.
 */
#include "figures/square_tail.h"

#include <cmath>

#include "common/numbers.h"
#include "engine/angles.h"
#include "engine/rezude.h"

namespace figures {

namespace {

constexpr double K = engine::kRadToDeg;
constexpr double k = engine::kDegToRad;

using common::single::S;

// The two ratio forms agree on paper but can differ in the last bits, so keep their order of
// operations. For 8 past the cut, unit run 17 and denominator 12, both give about 11.33; the
// diagonal ignores those two and gives 11.31.
double Carried(double overhangPastCut, const SquareTailInput& in, CarriedRun carry)
{
    switch (carry) {
    case CarriedRun::PlanDiagonal: return std::sqrt(2.0) * overhangPastCut;
    case CarriedRun::RatioFirst: return in.memberUnitRun / in.slopeDenominator * overhangPastCut;
    case CarriedRun::ProductFirst: return overhangPastCut * in.memberUnitRun / in.slopeDenominator;
    }
    return 0;
}

} // namespace

CommonSquareCut CommonCut(double slopeDenominator, float slope, float depth)
{
    CommonSquareCut cut;
    cut.angle = S(std::atan(slopeDenominator / slope));
    engine::AngleDistance(-double(cut.angle), depth, cut.dx, cut.dy);
    return cut;
}

SquareTailInput TailInputOf(const document::DocumentState& state, const CRezude& rezude, float slope,
                            double memberUnitRun, float memberDepth)
{
    // Copies entries 1 and 2, so call this while entry 2 still holds the full tail end, before a
    // hip's shortened one replaces it.
    return {.slopeDenominator = double(state.SlopeDenominator),
            .slope = slope,
            .commonDepth = rezude.Depth(),
            .commonOverhang = rezude.Overhang(),
            .memberUnitRun = memberUnitRun,
            .memberDepth = memberDepth,
            .wallTop = state.m_Points.at(1),
            .tailEnd = state.m_Points.at(2),
            .scalefactor = state.scalefactor};
}

SquareTail SquareTailCut(const SquareTailInput& in, const SquareTailRules& rules)
{
    const CommonSquareCut common = CommonCut(in.slopeDenominator, in.slope, in.commonDepth);
    // Kept with its sign: a tail shorter than the cut's run puts the corner past the wall
    // line, not mirrored before it.
    double pastCut = double(in.commonOverhang) - std::fabs(common.dx);
    if (rules.roundOverhangPastCut)
        pastCut = S(pastCut);
    const double sf = in.scalefactor;
    const float cornerX = S(double(in.wallTop.X) - Carried(pastCut, in, rules.carry) * sf);
    const float cornerY = S(double(in.tailEnd.Y) - std::fabs(double(common.dy) * sf));
    double level = std::fabs(double(in.tailEnd.X) - cornerX);
    double plumb = std::fabs(double(in.tailEnd.Y) - cornerY);
    if (rules.roundLegs) {
        level = S(level);
        plumb = S(plumb);
    }
    SquareTail cut;
    const float toCorner = S(std::atan(level / plumb) * K);
    cut.memberAngle = S(std::atan(in.memberUnitRun / in.slope) * K);
    const double h = cut.memberAngle;
    // Both angles are taken from plumb: h = 60 and toCorner = 30 give 90, a cut square to the top
    // edge.
    cut.cutAngle = S(180.0 - h - toCorner);
    const double g = cut.cutAngle;
    // A slanting cut is longer than the depth it crosses; at g = 90 the two are equal.
    const float length = S(in.memberDepth / std::cos((90.0 - g) * k));
    // The forms part only when g is below 90 - h: g = 20, h = 60 turns -10 degrees here, +10 in
    // the valley form.
    const double turn = rules.turn == HipCutAngle::OuterAbsolute ? -(std::fabs(g - std::fabs(90.0 - h)) * k)
                                                                  : -((std::fabs(g) - std::fabs(90.0 - h)) * k);
    engine::AngleDistance(turn, length, cut.dx, cut.dy);
    return cut;
}

ShortTail ShortenedTail(const SquareTail& cut, float drop, float overhang, float slope, double memberUnitRun)
{
    const double h = cut.memberAngle, g = cut.cutAngle;
    // Law of sines, giving a length along the slope; the next step takes its level part. Drop 1, h
    // = 60, g = 90 gives 0.5, then a set-back of 0.433.
    const float along = S(double(drop) * std::sin((h + g) * k) / std::sin(g * k));
    const float setBack = S(double(along) * std::cos((90.0 - h) * k));
    ShortTail tail;
    tail.run = S(double(overhang) - setBack);
    tail.rise = S(double(tail.run) * slope / memberUnitRun);
    return tail;
}

document::PointXY CutEnd(const document::PointXY& tailEnd, const SquareTail& cut, float scalefactor)
{
    return {S(double(tailEnd.X) + double(cut.dx) * scalefactor), S(double(tailEnd.Y) + double(cut.dy) * scalefactor)};
}

} // namespace figures
