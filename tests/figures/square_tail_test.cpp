// The square tail cut as arithmetic: the common's cut square to its top edge, and the short
// square-cut tail of a hip or bay member, under each drawing's rounding rules.
//
// The expected figures are worked out by trigonometry. A member of run u per common unit run
// (u = sqrt 2 for a hip on a square corner) on a roof of `slope` per `sd`: the common's cut
// corner lies D cos a along and D sin a below the common's tail end, a = atan(sd / slope);
// carried onto the member's run it lies u D cos a along and D sin a below the member's tail
// end, so the line to it leaves the tail end c = atan(u slope / sd) from plumb; the member
// rises at theta = 90 - h with h = atan(u sd / slope), and the cut meets the top edge at
// g = 180 - h - c. The cut runs parallel to the line to the corner, the member's depth below
// the top edge measured square to it. Angles by hand:
//   u = sqrt 2,  12/12: c = h = atan(sqrt 2) = 54.735610, g = acos(1/3) = 70.528779
//   u = sqrt 2,   6/12: c = atan(sqrt 2 / 2) = 35.264390, h = atan(2 sqrt 2) = 70.528779,
//                       g = 74.206831
//   u = sqrt 2,  18/12: c = atan(1.5 sqrt 2) = 64.760598, h = atan(sqrt 2 / 1.5) = 43.313857,
//                       g = 71.925545
//   u = 2,        8/12: c = atan(4/3) = 53.130102, h = atan(3) = 71.565051, g = 55.304846
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "figures/square_tail.h"

namespace {

using document::PointXY;

constexpr double kPi = 3.14159265358979323846;
double Rad(double deg) { return deg * kPi / 180.0; }
double Deg(double rad) { return rad * 180.0 / kPi; }

struct Case {
    std::string name;
    double sd;
    float slope;
    double unitRunRatio; // u: the member's run per common run
    float commonDepth, commonOverhang, memberDepth, drop, scalefactor;
    double h, g; // by hand, degrees
};

const std::vector<Case>& Cases()
{
    static const std::vector<Case> cases = {
        {"Hip12on12", 12, 12, std::sqrt(2.0), 7.25f, 18, 7.25f, 0.75f, 10, 54.735610, 70.528779},
        {"Hip6on12", 12, 6, std::sqrt(2.0), 5.5f, 24, 5.5f, 0.5f, 10, 70.528779, 74.206831},
        {"Hip18on12", 12, 18, std::sqrt(2.0), 9.25f, 16, 9.25f, 1.25f, 10, 43.313857, 71.925545},
        // The overhang shorter than the common cut's run: the corner lies past the wall
        // line, and the cut keeps its direction.
        {"HipShortOverhang", 12, 12, std::sqrt(2.0), 7.25f, 3, 7.25f, 0.75f, 10, 54.735610, 70.528779},
        {"HipMetric", 1000, 1000, std::sqrt(2.0), 184, 450, 235, 20, 1, 54.735610, 70.528779},
        {"Run2on8", 12, 8, 2.0, 5.5f, 20, 7.25f, 1.0f, 10, 71.565051, 55.304846},
    };
    return cases;
}

struct Named {
    std::string name;
    figures::SquareTailRules rules;
    bool planDiagonal; // carries at sqrt 2, whatever the member's unit run
};

std::vector<Named> RulesFor(const Case& c)
{
    std::vector<Named> all = {{"BayDiagram", figures::kBayDiagramTail, false},
                              {"BaySheet", figures::kBaySheetTail, false}};
    if (std::fabs(c.unitRunRatio - std::sqrt(2.0)) < 1e-12) {
        figures::SquareTailRules outer = figures::kOutlineTail;
        outer.turn = figures::HipCutAngle::OuterAbsolute;
        all.push_back({"Outline", figures::kOutlineTail, true});
        all.push_back({"OutlineOuter", outer, true});
    }
    return all;
}

// The member's full tail from the wall line, in drawing units: tail end at the origin.
figures::SquareTailInput InputOf(const Case& c)
{
    const double memberOverhang = c.unitRunRatio * c.commonOverhang;
    const double rise = double(c.commonOverhang) * c.slope / c.sd;
    return {.slopeDenominator = c.sd,
            .slope = c.slope,
            .commonDepth = c.commonDepth,
            .commonOverhang = c.commonOverhang,
            .memberUnitRun = c.unitRunRatio * c.sd,
            .memberDepth = c.memberDepth,
            .wallTop = {float(memberOverhang * c.scalefactor), float(rise * c.scalefactor)},
            .tailEnd = {0, 0},
            .scalefactor = c.scalefactor};
}

// Runs `check` on the cut of every case under every rule set that applies to it.
template <class Check>
void EachCut(Check&& check)
{
    for (const Case& c : Cases()) {
        for (const Named& n : RulesFor(c)) {
            SCOPED_TRACE(c.name + " " + n.name);
            check(c, figures::SquareTailCut(InputOf(c), n.rules));
        }
    }
}

TEST(SquareTail, CommonCutIsSquareToTheTopEdgeOneDepthAcross)
{
    // 12/12: 45 degrees, D / sqrt 2 each way; 6/12: atan 2, (D, -2 D) / sqrt 5.
    struct Row {
        double sd;
        float slope, depth;
        double angleDeg, dx, dy;
    } const rows[] = {
        {12, 12, 7.25f, 45.0, 7.25 / std::sqrt(2.0), -7.25 / std::sqrt(2.0)},
        {12, 6, 5.5f, 63.434949, 5.5 / std::sqrt(5.0), -11.0 / std::sqrt(5.0)},
        {1000, 500, 235, 63.434949, 235 / std::sqrt(5.0), -470 / std::sqrt(5.0)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.slope);
        const figures::CommonSquareCut cut = figures::CommonCut(r.sd, r.slope, r.depth);
        EXPECT_NEAR(Deg(cut.angle), r.angleDeg, 1e-5);
        EXPECT_NEAR(cut.dx, r.dx, 1e-5 * r.depth);
        EXPECT_NEAR(cut.dy, r.dy, 1e-5 * r.depth);
        // Square to the top edge (sd, slope).
        EXPECT_NEAR(cut.dx * r.sd + cut.dy * r.slope, 0, 1e-5 * r.depth * r.sd);
    }
}

TEST(SquareTail, CutMeetsTheTopEdgeAtTheAngleWorkedOutByHand)
{
    EachCut([](const Case& c, const figures::SquareTail& cut) {
        EXPECT_NEAR(cut.memberAngle, c.h, 2e-4);
        EXPECT_NEAR(cut.cutAngle, c.g, 2e-4);
    });
}

TEST(SquareTail, CutRunsParallelToTheLineToTheCommonsCornerOneMemberDepthBelowTheTopEdge)
{
    EachCut([](const Case& c, const figures::SquareTail& cut) {
        // The corner, from the member's tail end: u D cos a along, D sin a down.
        const double a = std::atan(c.sd / c.slope);
        const double cornerAngle = Deg(std::atan2(-c.commonDepth * std::sin(a),
                                                  c.unitRunRatio * c.commonDepth * std::cos(a)));
        EXPECT_NEAR(Deg(std::atan2(cut.dy, cut.dx)), cornerAngle, 2e-4);
        // Square distance from the top edge, which rises at theta.
        const double theta = Rad(90.0 - c.h);
        const double across = std::fabs(cut.dx * std::sin(theta) - cut.dy * std::cos(theta));
        EXPECT_NEAR(across, c.memberDepth, 1e-5 * c.memberDepth);
        // Below it, not above.
        EXPECT_LT(cut.dy, cut.dx * std::tan(theta));
    });
}

TEST(SquareTail, TailIsShortenedWhereTheTopEdgeLoweredByTheDropMeetsTheCut)
{
    EachCut([](const Case& c, const figures::SquareTail& cut) {
        const float overhang = float(c.unitRunRatio * c.commonOverhang);
        const figures::ShortTail tail =
            figures::ShortenedTail(cut, c.drop, overhang, c.slope, c.unitRunRatio * c.sd);
        // y = x tan(theta) - drop meets y = x tan(theta - g).
        const double theta = Rad(90.0 - c.h);
        const double setBack = c.drop / (std::tan(theta) - std::tan(theta - Rad(c.g)));
        EXPECT_NEAR(tail.run, overhang - setBack, 1e-4 * overhang);
        // The shortened tail keeps the member's slope.
        EXPECT_NEAR(tail.rise, tail.run * std::tan(theta), 1e-4 * overhang);
    });
    // 12/12 hip by hand: the set-back is drop / sqrt 2.
    const Case& c = Cases().front();
    const figures::SquareTail cut = figures::SquareTailCut(InputOf(c), figures::kOutlineTail);
    const figures::ShortTail tail =
        figures::ShortenedTail(cut, std::sqrt(2.0f), 18 * std::sqrt(2.0f), 12, 12 * std::sqrt(2.0));
    EXPECT_NEAR(tail.run, 18 * std::sqrt(2.0) - 1, 1e-4);
    EXPECT_NEAR(tail.rise, 18 - 1 / std::sqrt(2.0), 1e-4);
}

// Where the common's overhang past its cut is rounded to a Single before it is carried, and
// where it is not: the bay diagram rounds it, the bay sheet does not. A member whose run is
// the common's (u = 1) on 12/12, 2x8 commons, with the longest overhang the fields take,
// 1048575.75" (2^20 - 1/4), drawn at 1 unit to the inch with its tail end at the origin:
//   overhang past the cut = 1048575.75 - 7.25 cos 45 = 1048570.6235 (7.25 cos 45 = 5.1265);
//   the Singles there lie 1/16 apart, so rounded it is 1048570.625.
// The corner carried lies 1048575.75 - 1048570.6235 = 5.1265 along from the tail end
// (rounded: 5.125) and 7.25 sin 45 = 5.1265 below it; h = atan(12/12) = 45, so
//   not rounded: g = 180 - 45 - atan(5.1265 / 5.1265) = 90, the common's own square cut;
//   rounded:     g = 180 - 45 - atan(5.125 / 5.1265) = 90.00852.
TEST(SquareTail, OnlyTheBayDiagramRoundsTheOverhangPastTheCut)
{
    const float overhang = 1048575.75f;
    const figures::SquareTailInput in{.slopeDenominator = 12,
                                      .slope = 12,
                                      .commonDepth = 7.25f,
                                      .commonOverhang = overhang,
                                      .memberUnitRun = 12,
                                      .memberDepth = 7.25f,
                                      .wallTop = {overhang, overhang},
                                      .tailEnd = {0, 0},
                                      .scalefactor = 1};
    struct Row {
        const char* name;
        figures::SquareTailRules rules;
        double g;
    } const rows[] = {
        {"BayDiagram", figures::kBayDiagramTail, 90.00852},
        {"BaySheet", figures::kBaySheetTail, 90.0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const figures::SquareTail cut = figures::SquareTailCut(in, r.rules);
        EXPECT_NEAR(cut.memberAngle, 45.0, 1e-5);
        EXPECT_NEAR(cut.cutAngle, r.g, 3e-5);
    }
}

TEST(SquareTail, CutEndIsTheTailEndPlusTheCutInDrawingUnits)
{
    const Case& c = Cases().front();
    const figures::SquareTail cut = figures::SquareTailCut(InputOf(c), figures::kBaySheetTail);
    // 12/12: the cut leaves the tail end 90 - c = 35.264390 degrees below level, 3 D / (2 sqrt 2)
    // long (D / sin g, sin g = 2 sqrt 2 / 3): (sqrt 6, -sqrt 3) x D / (2 sqrt 2) x sf.
    const PointXY end = figures::CutEnd({-40, 25}, cut, 10);
    const double scale = c.memberDepth / (2 * std::sqrt(2.0)) * 10;
    EXPECT_NEAR(end.X, -40 + std::sqrt(6.0) * scale, 1e-3);
    EXPECT_NEAR(end.Y, 25 - std::sqrt(3.0) * scale, 1e-3);
}

} // namespace
