// The hip jack layout's arithmetic: counts, positions, first jacks, label values and marks,
// titles and notes, for the three layout modes with and without the overhang and a last
// common, and the faults guarded against.
//
// Expected figures come from the worked examples of the layout rules and from
// hip_jack_layout_model.py beside this file (written from the rules; run it
// to see every value). Lengths in inches, slopes per 12.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "common/error.h"
#include "common/numtext.h"
#include "figures/hip_jack_layout.h"
#include "figures/plan_marks.h"

namespace {

using figures::HipJackLayout;
using figures::HipLayoutFrame;
using figures::HipLayoutInput;
using figures::HipLayoutMode;
using figures::LayoutTitle;

constexpr HipLayoutMode kCenter = HipLayoutMode::Center;
constexpr HipLayoutMode kCorners = HipLayoutMode::Corners;
constexpr HipLayoutMode kFlush = HipLayoutMode::Flush;

// A plain hip: both faces alike, 1.5 lumber, spacing 16, no ridge allowance; the common's
// length with overhang (Span + Overhang) x the length per unit run.
HipLayoutInput Plain(float span, float overhang, float slope, HipLayoutMode mode, bool included = true)
{
    const float f = static_cast<float>(std::hypot(12.0, slope) / 12.0);
    HipLayoutInput in;
    in.Span = in.HipEndSpan = span;
    in.Overhang = in.HipEndOverhang = overhang;
    in.Slope = in.HipEndSlope = slope;
    in.spacing = 16;
    in.Thickness = in.HipValThickness = 1.5f;
    in.HipAngle1 = in.HipAngle2 = 45;
    in.CommonDifference = in.HipEndCommonDifference = f;
    in.CommonLength2 = in.HipEndLength2 = (span + overhang) * f;
    in.mode = mode;
    in.overhangIncluded = included;
    return in;
}

// The outline's anchors as the outline draws them, in `unit`s per inch.
HipLayoutFrame FrameOf(const HipLayoutInput& in, float unit = 1)
{
    const float a = in.Span + in.Overhang;
    return {0, 0, 2 * a * unit, a * unit, a * in.Slope / in.HipEndSlope * unit, in.Overhang * unit,
            in.HipEndOverhang * unit, unit};
}

HipJackLayout Lay(const HipLayoutInput& in, float unit = 1)
{
    return figures::LayoutHipJacks(in, FrameOf(in, unit));
}

std::vector<double> Values(const std::vector<figures::JackLabel>& labels)
{
    std::vector<double> v;
    for (const figures::JackLabel& l : labels)
        v.push_back(l.value);
    return v;
}
std::vector<double> Marks(const std::vector<figures::JackLabel>& labels)
{
    std::vector<double> v;
    for (const figures::JackLabel& l : labels)
        v.push_back(l.mark);
    return v;
}

void ExpectNear(const std::vector<double>& actual, const std::vector<double>& expected, double tol,
                const std::string& what)
{
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], tol) << what << " [" << i << "]";
}

void ExpectLine(const figures::JackLine& l, double fx, double fy, double dx, double dy, const std::string& what)
{
    EXPECT_NEAR(l.footX, fx, 1e-3) << what;
    EXPECT_NEAR(l.footY, fy, 1e-3) << what;
    EXPECT_NEAR(l.dx, dx, 1e-3) << what;
    EXPECT_NEAR(l.dy, dy, 1e-3) << what;
}

// ---- centre layout ---------------------------------------------------------------------------

// 6/12, run 120, overhang 12 (A = B = 132), drawn at scalefactor 10: the worked labels of the
// hip end, the same on the main roof; lines from the centre line and from the ridge end.
TEST(HipJackLayout, CentreLayoutWorkedFigures)
{
    const std::vector<double> included = {129.345, 111.456, 93.568, 75.679, 57.790, 39.902, 22.013, 4.125};
    const std::vector<double> excluded = {115.928, 98.040, 80.151, 62.263, 44.374, 26.485, 8.597};
    for (bool inc : {true, false}) {
        const HipJackLayout lay = Lay(Plain(120, 12, 6, kCenter, inc), 10);
        ASSERT_TRUE(lay.drawn);
        EXPECT_TRUE(lay.errors.empty());
        ExpectNear(Values(lay.hipEnd.labels), inc ? included : excluded, 1e-3, "hip end");
        ExpectNear(Values(lay.main.labels), inc ? included : excluded, 1e-3, "main roof");
        // Label i under the jack i + 1 spacings from the centre line (x 1320), or below the
        // common at the ridge end (y 1320).
        for (std::size_t i = 0; i < lay.hipEnd.labels.size(); ++i) {
            EXPECT_NEAR(lay.hipEnd.labels[i].mark, 1320 - 160.0 * (i + 1), 1e-3);
            EXPECT_NEAR(lay.main.labels[i].mark, 1320 - 160.0 * (i + 1), 1e-3);
        }
    }
    const HipJackLayout lay = Lay(Plain(120, 12, 6, kCenter), 10);
    EXPECT_NEAR(lay.hipEnd.firstJack.run, 115.68934, 1e-4);
    EXPECT_NEAR(lay.hipEnd.firstJack.overhangLength, 13.4164, 1e-4);
    // The centre common and eight jacks: 132 \ 16 = 8, the last 4 from the eave corner.
    ASSERT_EQ(lay.hipEnd.count, 8);
    ExpectLine(lay.hipEnd.first, 1320, 0, 0, 1320, "centre common");
    ASSERT_EQ(lay.hipEnd.jacks.size(), 8u);
    for (int i = 1; i <= 8; ++i)
        ExpectLine(lay.hipEnd.jacks[i - 1], 1320 - 160 * i, 0, 0, 1320 - 160 * i, "hip-end jack");
    // The common at the ridge end, then 8 jacks (8 x 16 = 128 is not 132).
    ExpectLine(lay.main.first, 0, 1320, 1320, 0, "common");
    ASSERT_EQ(lay.main.jacks.size(), 8u);
    ExpectLine(lay.main.jacks.back(), 0, 40, 40, 0, "lowest main-roof jack");
    ASSERT_TRUE(lay.hipEnd.title && lay.main.title);
    EXPECT_EQ(lay.hipEnd.title->title, LayoutTitle::EndCommon);
    EXPECT_FLOAT_EQ(lay.hipEnd.title->mark, 1320);
    EXPECT_EQ(lay.main.title->title, LayoutTitle::Common);
    EXPECT_FLOAT_EQ(lay.main.title->mark, 1320);
    EXPECT_EQ(lay.hipEnd.overhangSteps, 0);
    EXPECT_FLOAT_EQ(lay.hipEnd.jackStep, 16);
}

// 8/12, span 144, overhang 12 (A = 156): the nine hip-end jacks and their labels; A a whole
// number of spacings puts the last centre jack on the eave corner with no height, and a
// rounded A a stub 0.4 outside it, which gets no label.
TEST(HipJackLayout, CentreLayoutCountsAndEaveCorner)
{
    HipJackLayout lay = Lay(Plain(144, 12, 8, kCenter));
    ExpectNear(Values(lay.hipEnd.labels),
               {167.886, 148.656, 129.426, 110.197, 90.967, 71.738, 52.508, 33.278, 14.049}, 1e-3, "included");
    ExpectNear(Marks(lay.hipEnd.labels), {140, 124, 108, 92, 76, 60, 44, 28, 12}, 1e-4, "marks");
    lay = Lay(Plain(144, 12, 8, kCenter, false));
    ExpectNear(Values(lay.hipEnd.labels), {153.463, 134.234, 115.004, 95.775, 76.545, 57.315, 38.086, 18.856}, 1e-3,
               "excluded");

    lay = Lay(Plain(148, 12, 8, kCenter)); // A = B = 160
    ASSERT_EQ(lay.hipEnd.jacks.size(), 10u);
    ExpectLine(lay.hipEnd.jacks.back(), 0, 0, 0, 0, "jack on the eave corner");
    EXPECT_EQ(lay.hipEnd.labels.size(), 9u);
    EXPECT_EQ(lay.main.jacks.size(), 9u); // 10 x 16 = 160: one less
    lay = Lay(Plain(147.6f, 12, 8, kCenter)); // A = 159.6 rounds to 160
    ASSERT_EQ(lay.hipEnd.jacks.size(), 10u);
    ExpectLine(lay.hipEnd.jacks.back(), -0.4, 0, 0, -0.4, "stub");
    EXPECT_EQ(lay.hipEnd.labels.size(), 9u);
}

// A last common 150 from the wall corner of a 6/12 run of 144 (B 156, shift 6): the common at
// 162, ten jacks below it at 146 down to 2, ten labels.
TEST(HipJackLayout, LastCommonShiftsTheMainRoof)
{
    HipLayoutInput in = Plain(144, 12, 6, kCenter);
    in.lastCommon = true;
    in.lastCommonDistance = 150;
    const HipJackLayout lay = Lay(in);
    EXPECT_FLOAT_EQ(lay.lastCommonShift, 6);
    EXPECT_FLOAT_EQ(lay.lastCommonRunShift, 6);
    ExpectLine(lay.main.first, 0, 162, 156, 0, "last common");
    ASSERT_EQ(lay.main.count, 10);
    ExpectLine(lay.main.jacks.front(), 0, 146, 146, 0, "first jack below it");
    ExpectLine(lay.main.jacks.back(), 0, 2, 2, 0, "lowest");
    ExpectNear(Values(lay.main.labels),
               {162.8856, 144.9971, 127.1085, 109.2200, 91.3315, 73.4429, 55.5544, 37.6658, 19.7773, 1.8887}, 1e-3,
               "labels");
    ExpectNear(Marks(lay.main.labels), {146, 130, 114, 98, 82, 66, 50, 34, 18, 2}, 1e-4, "marks");
    EXPECT_FLOAT_EQ(lay.main.title->mark, 162);
    // The hip end does not move.
    EXPECT_EQ(Values(lay.hipEnd.labels), Values(Lay(Plain(144, 12, 6, kCenter)).hipEnd.labels));
}

// A hip end of its own slope: main 8/12, end 12/12, span 144, overhang 12 (hip end 96 + 8).
TEST(HipJackLayout, BastardHipSteps)
{
    const float f = static_cast<float>(std::hypot(12.0, 8.0) / 12.0);
    const float fe = static_cast<float>(std::sqrt(2.0));
    HipLayoutInput in = Plain(144, 12, 8, kCenter);
    in.HipEndSlope = 12;
    in.HipEndSpan = 96;
    in.HipEndOverhang = 8;
    in.HipAngle1 = 56.309933f;
    in.HipAngle2 = 33.690067f;
    in.CommonDifference = f * 12 / 8;
    in.HipEndCommonDifference = fe * 8 / 12;
    in.CommonLength2 = 156 * f;
    in.HipEndLength2 = 104 * fe;
    HipJackLayout lay = Lay(in);
    EXPECT_NEAR(lay.hipEnd.jackStep, 10.6667, 1e-4);
    ASSERT_EQ(lay.hipEnd.jacks.size(), 9u);
    ExpectLine(lay.hipEnd.jacks.front(), 140, 0, 0, 93.3333, "first hip-end jack");
    ExpectLine(lay.hipEnd.jacks.back(), 12, 0, 0, 8, "last hip-end jack");
    EXPECT_FLOAT_EQ(lay.main.jackStep, 24);
    ASSERT_EQ(lay.main.jacks.size(), 6u);
    ExpectLine(lay.main.jacks.front(), 0, 88, 132, 0, "first main-roof jack");
    ExpectLine(lay.main.jacks.back(), 0, 8, 12, 0, "last main-roof jack");
    EXPECT_NEAR(lay.hipEnd.labels.front().value, 131.426, 1e-3);
    EXPECT_NEAR(lay.main.labels.front().value, 158.371, 1e-3);

    // The corner layout walks the same hip: jacks 16 apart on the eave rising by 10.667 to
    // the ridge end; the main roof from 8 up, ending on the hip.
    in.mode = kCorners;
    lay = Lay(in);
    ExpectLine(lay.hipEnd.first, 12, 0, 0, 8, "outermost");
    ExpectLine(lay.hipEnd.jacks.back(), 156, 0, 0, 104, "at the ridge end");
    ExpectLine(lay.main.first, 0, 8, 12, 0, "lowest");
    ASSERT_EQ(lay.main.jacks.size(), 6u);
    ExpectLine(lay.main.jacks.back(), 0, 104, 156, 0, "level with the ridge end");
}

// ---- corner and flush layouts -----------------------------------------------------------------

// 8/12, span 100, overhang 12, c = 1.20185, hip-end common less ridge allowance 132.96: the
// worked labels of the three modes, with and without the overhang (two decimals).
TEST(HipJackLayout, HipEndLabelsOfTheThreeModes)
{
    struct Case {
        HipLayoutMode mode;
        bool included;
        std::vector<double> values, marks;
    };
    const Case cases[] = {
        {kCenter, true, {115.00, 95.77, 76.55, 57.32, 38.09, 18.86}, {96, 80, 64, 48, 32, 16}},
        {kCenter, false, {100.58, 81.35, 62.12, 42.89, 23.66, 4.43}, {96, 80, 64, 48, 32, 16}},
        {kCorners, true, {14.05, 33.28, 52.51, 71.74, 90.97, 110.20, 129.43}, {12, 28, 44, 60, 76, 92, 108}},
        {kCorners, false, {18.86, 38.09, 57.32, 76.55, 95.77, 115.00}, {28, 44, 60, 76, 92, 108}},
        {kFlush, true, {14.95, 34.18, 53.41, 72.64, 91.87, 111.10, 130.33}, {12, 28, 44, 60, 76, 92, 108}},
        {kFlush, false, {0.53, 19.76, 38.99, 58.22, 77.45, 96.68, 115.91}, {12, 28, 44, 60, 76, 92, 108}},
    };
    for (const Case& c : cases) {
        HipLayoutInput in = Plain(100, 12, 8, c.mode, c.included);
        in.CommonDifference = in.HipEndCommonDifference = 1.20185f;
        in.HipEndLength2 = 132.96f;
        const HipJackLayout lay = Lay(in);
        const std::string what = std::to_string(int(c.mode)) + (c.included ? " included" : " excluded");
        ExpectNear(Values(lay.hipEnd.labels), c.values, 5e-3, what);
        ExpectNear(Marks(lay.hipEnd.labels), c.marks, 1e-4, what + " marks");
    }
}

// 6/12, span 144, overhang 12 (k = k' = 0): the corner jacks from the wall corner in, both
// sides ending on the ridge end; labels of the corner and flush modes; titles.
TEST(HipJackLayout, CornerLayoutLinesLabelsAndTitles)
{
    HipLayoutInput in = Plain(144, 12, 6, kCorners);
    in.CommonLength2 = in.HipEndLength2 = 173.5748f;
    HipJackLayout lay = Lay(in);
    EXPECT_EQ(lay.hipEnd.count, 9);
    ExpectLine(lay.hipEnd.first, 12, 0, 0, 12, "outermost hip-end jack");
    ASSERT_EQ(lay.hipEnd.jacks.size(), 9u);
    for (int i = 1; i <= 9; ++i)
        ExpectLine(lay.hipEnd.jacks[i - 1], 12 + 16 * i, 0, 0, 12 + 16 * i, "hip-end jack");
    ExpectLine(lay.main.first, 0, 12, 12, 0, "lowest main-roof jack");
    ASSERT_EQ(lay.main.jacks.size(), 9u);
    ExpectLine(lay.main.jacks.back(), 0, 156, 156, 0, "level with the ridge end");
    const std::vector<double> corner = {13.0691, 30.9576, 48.8462, 66.7347, 84.6233,
                                        102.5118, 120.4003, 138.2889, 156.1774};
    ExpectNear(Values(lay.hipEnd.labels), corner, 1e-3, "hip end"); // the next, 174.07, passes the bound
    ExpectNear(Values(lay.main.labels), corner, 1e-3, "main roof");
    ExpectNear(Marks(lay.main.labels), {12, 28, 44, 60, 76, 92, 108, 124, 140}, 1e-4, "main marks");
    EXPECT_NEAR(lay.hipEnd.firstJack.run, 11.68934, 1e-4);
    ASSERT_TRUE(lay.hipEnd.title.has_value());
    EXPECT_FLOAT_EQ(lay.hipEnd.title->mark, 156);
    EXPECT_EQ(lay.main.title->title, LayoutTitle::Common);

    in.overhangIncluded = false;
    lay = Lay(in);
    const std::vector<double> excluded = {17.5412, 35.4298, 53.3183, 71.2068, 89.0954, 106.9839, 124.8725, 142.761};
    ExpectNear(Values(lay.hipEnd.labels), excluded, 1e-3, "hip end excluded");
    ExpectNear(Values(lay.main.labels), excluded, 1e-3, "main excluded");
    EXPECT_EQ(lay.hipEnd.labels.front().index, 1); // the wall-corner jack (-0.35) gets none

    in.mode = kFlush;
    lay = Lay(in);
    EXPECT_NEAR(lay.hipEnd.firstJack.run, 12.43934, 1e-4);
    EXPECT_NEAR(lay.hipEnd.labels.front().value, 0.4912, 1e-3);
    EXPECT_EQ(lay.hipEnd.labels.size(), 9u);
    in.overhangIncluded = true;
    lay = Lay(in);
    EXPECT_NEAR(lay.hipEnd.labels.front().value, 13.9076, 1e-3);
    EXPECT_NEAR(lay.hipEnd.labels.back().value, 157.016, 1e-3);
    EXPECT_NEAR(lay.main.labels.front().value, 13.9076, 1e-3);
    // The flush mode moves no line.
    EXPECT_FLOAT_EQ(lay.main.jacks.back().dx, Lay(Plain(144, 12, 6, kCorners)).main.jacks.back().dx);

    // "End Common" when the rounded span divides by the rounded spacing; "Common" at the
    // ridge end likewise for the hip-end run, else "Commons".
    struct Title {
        float span, spacing;
        bool endCommon;
        LayoutTitle main;
    };
    for (const Title t : {Title{144, 16, true, LayoutTitle::Common}, Title{143.6f, 16, true, LayoutTitle::Common},
                          Title{150, 16, false, LayoutTitle::Commons}, Title{144, 19.2f, false, LayoutTitle::Commons},
                          Title{144, 24, true, LayoutTitle::Common}, Title{144.5f, 16, true, LayoutTitle::Common},
                          Title{145.5f, 16, false, LayoutTitle::Commons}}) {
        HipLayoutInput ti = Plain(t.span, 12, 6, kCorners);
        ti.spacing = t.spacing;
        lay = Lay(ti);
        EXPECT_EQ(lay.hipEnd.title.has_value(), t.endCommon) << t.span << " " << t.spacing;
        EXPECT_EQ(lay.main.title->title, t.main) << t.span << " " << t.spacing;
        EXPECT_STREQ(figures::LayoutTitleText(lay.main.title->title),
                     t.main == LayoutTitle::Common ? "Common" : "Commons");
    }
}

// A jack whose length with the overhang equals the bound exactly: labelled with the overhang
// included, not on the hip end with it excluded; the main roof's bound holds both ways.
// 9/12 (length 1.25 a unit run), no hip thickness, T = 1: J = 12.5 x 1.25 = 15.625, steps 20.
TEST(HipJackLayout, BoundReachedExactly)
{
    HipLayoutInput in = Plain(100, 12, 9, kCorners);
    in.Thickness = 1;
    in.HipValThickness = 0;
    in.CommonDifference = in.HipEndCommonDifference = 1.25f;
    in.CommonLength2 = in.HipEndLength2 = 55.625f;
    HipJackLayout lay = Lay(in);
    ExpectNear(Values(lay.hipEnd.labels), {15.625, 35.625, 55.625}, 0, "included");
    ExpectNear(Values(lay.main.labels), {15.625, 35.625, 55.625}, 0, "main included");
    in.overhangIncluded = false;
    lay = Lay(in);
    ExpectNear(Values(lay.hipEnd.labels), {0.625, 20.625}, 0, "excluded");
    ExpectNear(Values(lay.main.labels), {0.625, 20.625, 40.625}, 0, "main excluded");
}

// The main-roof count rules: the centre layout takes one off when the last jack would stand
// on the eave, the corner layout when it would stand below it (B 47.5 rounds to 48).
TEST(HipJackLayout, MainRoofCountCorrections)
{
    EXPECT_EQ(Lay(Plain(35.5f, 12, 6, kCenter)).main.count, 3);
    EXPECT_EQ(Lay(Plain(35.5f, 12, 6, kCorners)).main.count, 2);
    EXPECT_EQ(Lay(Plain(36, 12, 6, kCenter)).main.count, 2);
    EXPECT_EQ(Lay(Plain(36, 12, 6, kCorners)).main.count, 3);
    // 19.2 is a little above 19.2 as a Single: 5 x 19.2 passes 96.
    HipLayoutInput in = Plain(84, 12, 6, kCorners);
    in.spacing = 19.2f;
    EXPECT_EQ(Lay(in).main.count, 4);
    in.mode = kCenter;
    EXPECT_EQ(Lay(in).main.count, 5);
}

// ---- faults guarded against -------------------------------------------------------------------------

// The overhang steps count from the overhang as it is: 31.6 and 47.6 over 16 keep the jack
// within one spacing of the edge; an exact multiple still takes one off.
TEST(HipJackLayout, OverhangStepsFromTheUnroundedOverhang)
{
    struct Case {
        float overhang, spacing;
        int steps;
    };
    for (const Case c : {Case{12, 16, 0}, Case{16, 16, 0}, Case{16.4f, 16, 1}, Case{24, 16, 1}, Case{31.6f, 16, 1},
                         Case{32, 16, 1}, Case{40, 16, 2}, Case{47.6f, 16, 2}, Case{38.4f, 19.2f, 1},
                         Case{57.6f, 19.2f, 2}, Case{96, 19.2f, 4}, Case{1200, 400, 2}, Case{1250, 400, 3},
                         Case{-5, 16, 0}, Case{20, 0, 0}})
        EXPECT_EQ(figures::OverhangSteps(c.overhang, c.spacing), c.steps) << c.overhang << " / " << c.spacing;

    // Overhang 24: the outermost jack 8 from the edge, the next on the wall corner, the last
    // on the centre line; the first label at the outermost jack.
    HipLayoutInput in = Plain(144, 24, 6, kCorners);
    in.CommonLength2 = in.HipEndLength2 = 400;
    HipJackLayout lay = Lay(in);
    EXPECT_EQ(lay.hipEnd.overhangSteps, 1);
    ExpectLine(lay.hipEnd.first, 8, 0, 0, 8, "outermost");
    ASSERT_EQ(lay.hipEnd.jacks.size(), 10u);
    ExpectLine(lay.hipEnd.jacks.front(), 24, 0, 0, 24, "wall corner");
    ExpectLine(lay.hipEnd.jacks.back(), 168, 0, 0, 168, "centre line");
    EXPECT_NEAR(lay.hipEnd.labels.front().value, 8.5969, 1e-3);
    EXPECT_NEAR(lay.hipEnd.labels.front().mark, 8, 1e-4);
    EXPECT_EQ(lay.main.overhangSteps, 1);
    ExpectLine(lay.main.first, 0, 8, 8, 0, "lowest main-roof jack");

    // Overhang 31.6 (it rounds to 32, a multiple of 16): one jack in the overhang, 15.6 from
    // the edge, labelled 17.094; the rounded rule left none there.
    in = Plain(144, 31.6f, 6, kCorners);
    in.CommonLength2 = in.HipEndLength2 = 400;
    lay = Lay(in);
    ExpectLine(lay.hipEnd.first, 15.6, 0, 0, 15.6, "in the overhang");
    EXPECT_NEAR(lay.hipEnd.labels.front().value, 17.0940, 1e-3);
}

// A first run below 0 keeps its sign: overhang 0, 8/12, corner layout. The jack at 16 is
// 18.856, as the centre layout gives the same jack, not 19.603.
TEST(HipJackLayout, NegativeFirstRunKeepsItsSign)
{
    HipJackLayout corner = Lay(Plain(144, 0, 8, kCorners));
    EXPECT_NEAR(corner.hipEnd.firstJack.run, 0.75 - 0.75 * std::sqrt(2.0), 1e-5);
    EXPECT_LT(corner.hipEnd.firstJack.length, 0);
    corner.hipEnd.labels.resize(3);
    ExpectNear(Values(corner.hipEnd.labels), {-0.3734, 18.8562, 38.0858}, 1e-3, "first labels");
    const HipJackLayout centre = Lay(Plain(144, 0, 8, kCenter));
    int atSixteen = 0;
    for (const figures::JackLabel& l : centre.hipEnd.labels) {
        if (std::fabs(l.mark - 16) < 1e-3) {
            EXPECT_NEAR(l.value, corner.hipEnd.labels[1].value, 1e-4);
            ++atSixteen;
        }
    }
    EXPECT_EQ(atSixteen, 1);
    // The main roof the same way.
    EXPECT_NEAR(corner.main.labels[1].value, 18.8562, 1e-3);
    // With the overhang excluded the negative first jack is not labelled.
    EXPECT_NEAR(Lay(Plain(144, 0, 8, kCorners, false)).hipEnd.labels.front().value, 18.8562, 1e-3);
}

// An adjusted hip with the end flatter than the main roof (12/12 main, 6/12 end, overhang 12,
// equal overhangs, so OD = HO = -12, HipEndSpan = 2 x 112 - 12): the main-roof jacks drawn on
// the corner end on the hip 6 from the side eave, and their labels measure that run: 7.830
// at the wall corner, not 16.315.
TEST(HipJackLayout, AdjustedHipFlatterEndMeasuresTheDrawnJacks)
{
    HipLayoutInput in = Plain(100, 12, 12, kCorners);
    in.HipEndSlope = 6;
    in.HipEndSpan = 212;
    in.HipAngle1 = 26.565051f;
    in.HipAngle2 = 63.434949f;
    in.CommonDifference = static_cast<float>(std::sqrt(2.0) / 2);
    in.HipEndCommonDifference = static_cast<float>(std::hypot(12.0, 6.0) / 6);
    in.CommonLength2 = static_cast<float>(112 * std::sqrt(2.0));
    in.HipEndLength2 = 300;
    in.OverhangsEqual = true;
    in.m_OverhangDifference = in.m_HipOffset = -12;
    for (HipLayoutMode mode : {kCorners, kFlush}) {
        in.mode = mode;
        const HipJackLayout lay = Lay(in);
        ExpectLine(lay.main.first, 0, 12, 6, 0, "wall-corner jack");
        ExpectLine(lay.main.jacks.front(), 0, 28, 14, 0, "next jack");
        // Each label is its line's run to the longest edge, less the hip's half thickness
        // across the plan angle (0.75 / cos 26.565 = 0.838525), times the length per run.
        const double edge = mode == kCorners ? 0.375 : 0.75;
        ASSERT_GE(lay.main.labels.size(), 2u);
        EXPECT_NEAR(lay.main.labels[0].value, (6 + edge - 0.838525) * std::sqrt(2.0), 1e-3);
        EXPECT_NEAR(lay.main.labels[1].value, (14 + edge - 0.838525) * std::sqrt(2.0), 1e-3);
    }
    in.mode = kCorners;
    EXPECT_NEAR(Lay(in).main.labels[0].value, 7.8298, 1e-3);

    // The end steeper than the main roof (OD > 0) had its correction already: 6/12 main,
    // 12/12 end: OD 6, HO 12, the wall-corner jack runs 24 and is labelled so.
    HipLayoutInput up = Plain(100, 12, 6, kCorners);
    up.HipEndSlope = 12;
    up.HipEndSpan = 44;
    up.HipAngle1 = 63.434949f;
    up.HipAngle2 = 26.565051f;
    up.CommonDifference = static_cast<float>(std::hypot(12.0, 6.0) / 12 * 2);
    up.HipEndCommonDifference = static_cast<float>(std::sqrt(2.0) / 2);
    up.CommonLength2 = up.HipEndLength2 = 400;
    up.OverhangsEqual = true;
    up.m_OverhangDifference = 6;
    up.m_HipOffset = 12;
    const HipJackLayout lay = Lay(up);
    ExpectLine(lay.main.first, 0, 12, 24, 0, "wall-corner jack");
    ExpectLine(lay.hipEnd.first, 12, 0, 0, 6, "outermost hip-end jack");
    EXPECT_NEAR(lay.main.labels[0].value, 26.6349, 1e-3);
}

// The corner layouts count the jacks below a last common as the centre layout does: B 156
// and a shift of 6 give ten (146 down to 2), not the nine that B alone gives.
TEST(HipJackLayout, CornerLayoutCountsBelowTheLastCommonWithItsShift)
{
    for (HipLayoutMode mode : {kCorners, kFlush}) {
        HipLayoutInput in = Plain(144, 12, 6, mode);
        in.lastCommon = true;
        in.lastCommonDistance = 150;
        const HipJackLayout lay = Lay(in);
        EXPECT_EQ(lay.main.count, 10);
        ExpectLine(lay.main.first, 0, 162, 156, 0, "last common");
        ASSERT_EQ(lay.main.jacks.size(), 10u);
        ExpectLine(lay.main.jacks.back(), 0, 2, 2, 0, "lowest");
        EXPECT_EQ(lay.main.labels.size(), 10u); // every label beside a line
        EXPECT_EQ(lay.main.overhangSteps, 0);
        EXPECT_EQ(lay.main.title->title, LayoutTitle::Common);
        EXPECT_FLOAT_EQ(lay.main.title->mark, 162);
        // The flush mode labels from the last common with half a thickness too.
        EXPECT_NEAR(lay.main.labels.front().value, 162.8856, 1e-3);
    }
}

// A spacing that rounds below 1 lays out nothing and reports one error; the label runs end.
TEST(HipJackLayout, SpacingBelowOneLaysOutNothing)
{
    for (float s : {0.0f, 0.4f, 0.5f, -16.0f}) {
        for (HipLayoutMode mode : {kCenter, kCorners, kFlush}) {
            HipLayoutInput in = Plain(120, 12, 6, mode);
            in.spacing = s;
            const HipJackLayout lay = Lay(in);
            EXPECT_FALSE(lay.drawn) << s;
            EXPECT_EQ(lay.errors, std::vector<int>{common::ErrDivByZero}) << s;
            EXPECT_TRUE(lay.hipEnd.labels.empty() && lay.main.labels.empty() && lay.hipEnd.jacks.empty());
            EXPECT_FALSE(lay.hipEnd.title || lay.main.title);
        }
    }
    HipLayoutInput in = Plain(120, 12, 6, kCenter);
    in.spacing = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(Lay(in).errors, std::vector<int>{common::ErrOverflow});
    in.spacing = 0.6f; // rounds to 1: laid out
    const HipJackLayout lay = Lay(in);
    EXPECT_TRUE(lay.drawn);
    EXPECT_EQ(lay.hipEnd.count, 132);
}

// Label runs end without their tests: a step of 0 after one label more than the jacks, a
// length that is no number at once, a count that does not fit as an error.
TEST(HipJackLayout, LabelRunsAlwaysEnd)
{
    HipLayoutInput in = Plain(120, 12, 6, kCenter);
    in.HipEndCommonDifference = 0;
    HipJackLayout lay = Lay(in);
    EXPECT_EQ(lay.hipEnd.labels.size(), static_cast<std::size_t>(lay.hipEnd.count) + 1);
    in.mode = kCorners;
    EXPECT_EQ(Lay(in).hipEnd.labels.size(), static_cast<std::size_t>(lay.hipEnd.count) + 1);

    in = Plain(120, 12, 6, kCenter);
    in.HipEndSlope = 0; // no slope: infinite runs
    lay = Lay(in);
    EXPECT_TRUE(lay.hipEnd.labels.empty());

    in = Plain(50000, 12, 6, kCenter);
    in.spacing = 1;
    lay = Lay(in);
    EXPECT_EQ(lay.hipEnd.count, 0);
    EXPECT_TRUE(lay.hipEnd.jacks.empty());
    EXPECT_EQ(lay.errors.front(), common::ErrOverflow);
}

// ---- notes ----------------------------------------------------------------------------------------

std::string Inches(float v)
{
    return common::GeneralNumber(v) + "\"";
}

TEST(HipLayoutNotes, LinesAndTexts)
{
    figures::HipLayoutNotesInput in;
    in.mode = kCorners;
    std::vector<figures::LayoutNote> notes = figures::HipLayoutNotes(in, Inches);
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(notes[0].line, 1);
    EXPECT_EQ(notes[0].text, "   * jacks are measured along longest edge");
    EXPECT_EQ(notes[1].text, "   * jack measurement DOES NOT includes overhang");
    EXPECT_EQ(notes[2].line, 3);
    EXPECT_EQ(notes[2].text, "   * layout is on center from outside wall corners");

    // With the last common (1) and an end flatter than the main roof: lines 1 to 5, line 6
    // empty, 7 to 9; the offset and the wall height as sizes.
    in.mode = kCenter;
    in.overhangIncluded = true;
    in.chkLastCommon = 1;
    in.lastCommonText = "12'-6\"";
    in.m_OverhangDifference = -2;
    in.m_HipOffset = -2;
    in.m_WallHeightDifference = -1;
    notes = figures::HipLayoutNotes(in, Inches);
    const std::vector<std::pair<int, std::string>> expected = {
        {1, "   * jacks are measured along longest edge"},
        {2, "   * jack measurement includes overhang"},
        {3, "   * layout is on center from hip center to outside corners"},
        {4, "   * main roof jacks are laid out o.c. from the last common"},
        {5, "   * last common is 12'-6\" on center from wall corner"},
        {7, "   * layout is adjusted to make overhangs equal"},
        {8, "   * hips are offset 2\" from corners"},
        {9, "   * hip end wall is 1\" lower than side wall"},
    };
    ASSERT_EQ(notes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(notes[i].line, expected[i].first);
        EXPECT_EQ(notes[i].text, expected[i].second);
    }

    // The grey box (2) lays out from the last common but writes no last-common notes; a
    // steeper end is higher; the flush layout's own line.
    in.chkLastCommon = 2;
    in.mode = kFlush;
    in.m_OverhangDifference = 6;
    in.m_HipOffset = 12;
    in.m_WallHeightDifference = 6;
    notes = figures::HipLayoutNotes(in, Inches);
    ASSERT_EQ(notes.size(), 6u);
    EXPECT_EQ(notes[2].text, "   * layout is flush from outside wall corners");
    EXPECT_EQ(notes[3].line, 5);
    EXPECT_EQ(notes[4].text, "   * hips are offset 12\" from corners");
    EXPECT_EQ(notes[5].text, "   * hip end wall is 6\" higher than side wall");
}

} // namespace

// The hip end's title goes past the length label written on its line (a corner layout's last
// jack on the centre line), along the line: the label's length as the medium measures it and
// half a height beyond. "5'-5 3/8\"" measured 9.75 long, at height 2: 9.75 + 1 = 10.75. A
// label a whole height off the line, one not written (length 0) or no title leave the title
// where it is.
TEST(HipLayoutTitle, GoesPastTheLabelOnItsLine)
{
    struct Case {
        const char* what;
        bool title;
        float labelMark;
        float labelValue;
        double drop;
    };
    const Case cases[] = {
        {"on the line", true, 100, 65.375f, 10.75},
        {"less than a height off", true, 101.5f, 65.375f, 10.75},
        {"a height off", true, 102, 65.375f, 0},
        {"not written", true, 100, 0, 0},
        {"no title", false, 100, 65.375f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HipJackLayout lay;
        if (c.title)
            lay.hipEnd.title = figures::TitleAt{LayoutTitle::EndCommon, 100};
        lay.hipEnd.labels.push_back({50, 84, 1});
        lay.hipEnd.labels.push_back({c.labelValue, c.labelMark, 2});
        const auto measure = [](const std::string& text) { return text == "5'-5 3/8\"" ? 9.75 : 1000.0; };
        EXPECT_NEAR(figures::HipEndTitleDrop(lay, 2, [](float) { return std::string("5'-5 3/8\""); }, measure), c.drop,
                    1e-9);
    }
}

// The main roof's title "Common" (the corner layout's jack level with the ridge end) goes left
// past that jack's length label on its line, as the hip end's does. "12'-8 15/16\"" measured
// 14.5 long, at height 2: 14.5 + 1 = 15.5. A label a whole height off the line, or one on the
// hip end's side, leaves it where it is.
TEST(HipLayoutTitle, MainTitleGoesPastTheLabelOnItsLine)
{
    struct Case {
        const char* what;
        float labelMark;
        bool onHipEnd;
        double shift;
    };
    const Case cases[] = {
        {"on the line", 154.5f, false, 15.5},
        {"a height off", 156.5f, false, 0},
        {"the hip end's label", 154.5f, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HipJackLayout lay;
        lay.main.title = figures::TitleAt{LayoutTitle::Common, 154.5f};
        (c.onHipEnd ? lay.hipEnd : lay.main).labels.push_back({152.9375f, c.labelMark, 1});
        const auto measure = [](const std::string& text) { return text == "12'-8 15/16\"" ? 14.5 : 1000.0; };
        EXPECT_NEAR(figures::MainTitleShift(lay, 2, [](float) { return std::string("12'-8 15/16\""); }, measure),
                    c.shift, 1e-9);
    }
}

// "Commons" stands half a step over the ridge end's line (mark 100, step 4: baseline 102); a
// length label a quarter step under its jack. Line height 4: a label's baseline within 4 of
// the title's reaches into it, and the title rises to 4.4 over that baseline. The jack at 99:
// label baseline 98, 4 under 102, only touching: none. At 99.5: baseline 98.5, title at
// 98.5 + 4.4 = 102.9, a rise of 0.9. At 101: baseline 100, title at 104.4, a rise of 2.4.
// Two labels, at 99.5 and 103 (baselines 98.5 and 102): the first lifts the title to 102.9,
// within 4 of the second's, which lifts it to 106.4, a rise of 4.4. A label not written
// (length 0), or "Common" (a jack on the ridge end's line), leaves the title where it is.
TEST(HipLayoutTitle, CommonsRisesOverTheLabelUnderIt)
{
    struct Case {
        const char* what;
        LayoutTitle title;
        std::vector<std::pair<float, float>> labels; // mark, value
        double rise;
    };
    const Case cases[] = {
        {"far under", LayoutTitle::Commons, {{84, 50}, {92, 60}}, 0},
        {"touching", LayoutTitle::Commons, {{92, 60}, {99, 70}}, 0},
        {"reaching in", LayoutTitle::Commons, {{92, 60}, {99.5f, 70}}, 0.9},
        {"over the line", LayoutTitle::Commons, {{101, 70}}, 2.4},
        {"two in turn", LayoutTitle::Commons, {{103, 80}, {99.5f, 70}}, 4.4},
        {"not written", LayoutTitle::Commons, {{99.5f, 0}}, 0},
        {"a common", LayoutTitle::Common, {{99.5f, 70}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HipJackLayout lay;
        lay.main.title = figures::TitleAt{c.title, 100};
        int16_t i = 0;
        for (const auto& [mark, value] : c.labels)
            lay.main.labels.push_back({value, mark, i++});
        EXPECT_NEAR(figures::CommonsTitleRise(lay, 4, 4), c.rise, 1e-6);
    }
}
