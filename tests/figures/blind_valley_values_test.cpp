// The blind valley's values: every value of hand-picked roofs against the float32 model of
// blind_valley_model.py (a ctest keeps the rows equal to the model's), the refusal of the
// inputs that would make them infinite, and what is written into the rezude.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "common/error.h"
#include "engine/rezude.h"
#include "figures/blind_valley_values.h"
#include "figures/rezude_notes.h"

namespace {

using figures::BlindValleyValues;
using V = BlindValleyValues;

struct Inputs {
    float span, slope, depth, ridgeThickness, ridgeDepth, plateThickness, plateDepth, mainSlope;
    int den;
};

struct Row {
    const char* name;
    Inputs in;
    std::array<float, 33> figures; // in the order of kFields
};

struct Field {
    const char* name;
    float V::*member;
};

constexpr Field kFields[] = {
    {"AdditionRun", &V::AdditionRun},
    {"MainSlope", &V::MainSlope},
    {"TheoreticalRidgeRise", &V::TheoreticalRidgeRise},
    {"TheoreticalRidge", &V::TheoreticalRidge},
    {"ActualRidgeRise", &V::ActualRidgeRise},
    {"ActualRidge", &V::ActualRidge},
    {"TheoreticalSlopeLength", &V::TheoreticalSlopeLength},
    {"PlateOffset", &V::PlateOffset},
    {"RidgeTopLength", &V::RidgeTopLength},
    {"PlateRise", &V::PlateRise},
    {"PlateExtension", &V::PlateExtension},
    {"TheoreticalCommonLength", &V::TheoreticalCommonLength},
    {"PlateRunAllowance", &V::PlateRunAllowance},
    {"AdditionAngle", &V::AdditionAngle},
    {"MainAngle", &V::MainAngle},
    {"RidgeBottomLength", &V::RidgeBottomLength},
    {"PlateAngle", &V::PlateAngle},
    {"PlateComplementAngle", &V::PlateComplementAngle},
    {"MainComplementAngle", &V::MainComplementAngle},
    {"JackDifference", &V::JackDifference},
    {"AdjSpan", &V::AdjSpan},
    {"m_Rise", &V::m_Rise},
    {"PlumbCut", &V::PlumbCut},
    {"Seat", &V::Seat},
    {"Length1", &V::Length1},
    {"TopAngle", &V::TopAngle},
    {"HipValPlumbCut", &V::HipValPlumbCut},
    {"HipValSeat", &V::HipValSeat},
    {"m_HipRise", &V::m_HipRise},
    {"AdjHipSpan", &V::AdjHipSpan},
    {"CommonDifference16", &V::CommonDifference16},
    {"CommonDifference24", &V::CommonDifference24},
    {"m_AdjSpanWithOverhang", &V::m_AdjSpanWithOverhang},
};
static_assert(std::size(kFields) == 33);

// Rows printed by blind_valley_model.py (inputs: span, slope, depth, ridge thickness and
// depth, plate thickness and depth, main slope, slope denominator).
const Row kRows[] = {
    // 8 in 12 over 8 in 12, 240" span, 1 1/2" ridge and plates
    {"Imperial8On8", {240, 8, 7.25f, 1.5f, 7.25f, 1.5f, 7.25f, 8, 12},
     {120, 8, 80, 120, 79.5f, 119.25f, 144.222046f, 2.70416355f, 116.545837f, 1.80277562f, 0.832050323f, 144.222046f, 2.70416355f, 0.588002563f, 33.6900673f, 105.670837f, 39.7621613f, 50.2378387f, 56.3099327f, 1.20185041f, 116.545837f, 77.6972275f, 8.7134161f, 13.0701237f, 140.070663f, 0.982793748f, 11.3351707f, 9.43143272f, 141.972046f, 117.295837f, 19.2296066f, 28.8444099f, 236.255768f}},
    // a 6 in 12 addition on a 12 in 12 main roof, lumber of other sizes
    {"Imperial6On12Main", {288, 6, 9.25f, 1.5f, 11.25f, 1.5f, 5.5f, 12, 12},
     {144, 12, 72, 72, 71.625f, 71.625f, 101.82338f, 2.12132025f, 69.5036774f, 2.12132025f, 2.12132025f, 160.996887f, 4.2426405f, 0.463647574f, 45, 58.2536774f, 54.735611f, 35.264389f, 45, 2.23606777f, 139.007355f, 69.5036774f, 10.341814f, 20.6836281f, 155.414948f, 1.10714877f, 6.73609686f, 9.52627945f, 100.32338f, 139.757355f, 35.7770844f, 53.6656265f, 283.757355f}},
    // metric: slopes per 1000
    {"Metric", {6000, 500, 184, 38, 235, 38, 140, 700, 1000},
     {3000, 700, 1500, 2142.85718f, 1490.5f, 2129.28564f, 2615.69043f, 66.2641602f, 2063.02148f, 46.3849106f, 30.5081978f, 3354.10205f, 92.7698212f, 0.463647574f, 34.9920197f, 1727.30725f, 48.9149323f, 41.0850677f, 55.0079803f, 1.56524765f, 2888.23022f, 1444.11511f, 205.718246f, 411.436493f, 3229.13965f, 1.10714877f, 185.74176f, 213.031815f, 2561.40479f, 2907.23022f, 636.116638f, 954.174988f, 5875.47705f}},
};

CRezude Addition(const Inputs& in)
{
    CRezude r;
    r.RezudeType(0);
    r.Span(in.span);
    r.Slope(in.slope);
    r.Depth(in.depth);
    r.Thickness(1.5f);
    r.RidgeThickness(in.ridgeThickness);
    r.RidgeDepth(in.ridgeDepth);
    r.HipValThickness(in.plateThickness);
    r.HipValDepth(in.plateDepth);
    if (in.den == 1000)
        r.Units(1);
    r.Calculate();
    return r;
}

TEST(BlindValleyValues, EveryValueOfTheModel)
{
    for (const Row& row : kRows) {
        const CRezude r = Addition(row.in);
        const BlindValleyValues v = figures::ComputeBlindValley(r, row.in.mainSlope, row.in.den);
        for (std::size_t i = 0; i < std::size(kFields); ++i)
            EXPECT_FLOAT_EQ(v.*kFields[i].member, row.figures[i]) << row.name << " " << kFields[i].name;
    }
}

// The angle notes of the four tabs and the bevel of 8 in 12 over 8 in 12.
TEST(BlindValleyValues, AngleNotesOfEightInTwelve)
{
    const BlindValleyValues v = figures::ComputeBlindValley(Addition(kRows[0].in), 8, 12);
    EXPECT_EQ(figures::AngleNoteText(v.TopAngle * figures::kBlindValleyDegrees), "56.31\u00BA");
    EXPECT_EQ(figures::AngleNoteText(v.AdditionAngle * figures::kBlindValleyDegrees), "33.69\u00BA");
    EXPECT_EQ(figures::AngleNoteText(v.PlateAngle), "39.76\u00BA");
    EXPECT_EQ(figures::AngleNoteText(v.PlateComplementAngle), "50.24\u00BA");
    EXPECT_EQ(figures::AngleNoteText(v.MainAngle), "33.69\u00BA");
    EXPECT_EQ(figures::AngleNoteText(v.MainComplementAngle), "56.31\u00BA");
    EXPECT_EQ(figures::AngleNoteText(45), "45.00\u00BA");
}

// Equal slopes: the theoretical ridge is the addition's run, and a jack changes length as
// the common rezude does (its own calculation, √(8² + 12²) × 16 / 12 for 8 in 12).
TEST(BlindValleyValues, EqualSlopesStepLikeTheCommonRezude)
{
    const CRezude r = Addition(kRows[0].in);
    const BlindValleyValues v = figures::ComputeBlindValley(r, r.Slope(), 12);
    EXPECT_EQ(v.TheoreticalRidge, v.AdditionRun);
    EXPECT_FLOAT_EQ(v.JackDifference * 16, r.CommonDifference16());
    EXPECT_FLOAT_EQ(v.JackDifference * 16, static_cast<float>(std::sqrt(64.0 + 144.0) * 16 / 12));
}

// The jack steps are those of jacks 16" and 24" apart in both unit systems. Metric row: the
// jack's length per unit of ridge is 3354.102 / 2142.857 = 1.565248 (the theoretical common
// over the theoretical ridge), so 406.4 x that = 636.1167 mm and 609.6 x that = 954.175 mm;
// at equal slopes of 500 in 1000 the common's own, sqrt(1 + 0.5^2) = 1.118034, gives 454.369
// and 681.5535 mm.
TEST(BlindValleyValues, MetricJackStepsAreAtSixteenAndTwentyFourInches)
{
    const BlindValleyValues v = figures::ComputeBlindValley(Addition(kRows[2].in), 700, 1000);
    EXPECT_NEAR(v.CommonDifference16, 636.1167, 1e-3);
    EXPECT_NEAR(v.CommonDifference24, 954.175, 1e-3);
    const CRezude r = Addition(kRows[2].in);
    const BlindValleyValues same = figures::ComputeBlindValley(r, r.Slope(), 1000);
    EXPECT_NEAR(same.CommonDifference16, 454.369, 1e-3);
    EXPECT_NEAR(same.CommonDifference24, 681.5535, 1e-3);
    EXPECT_FLOAT_EQ(same.CommonDifference16, r.CommonDifference16());
    EXPECT_FLOAT_EQ(same.CommonDifference24, r.CommonDifference24());
}

// A main slope, slope or span of 0 would make the values infinite: refused with error 11
// naming the input, before anything is computed. A value beyond a Single is an overflow.
TEST(BlindValleyValues, ZeroDivisorsAndOverflowAreRefused)
{
    struct Case {
        const char* name;
        float span, slope;
        double mainSlope;
        int number;
        const char* says;
    } const cases[] = {
        {"main slope", 240, 8, 0, 11, "Division by zero: the main roof slope is 0"},
        {"main slope below a Single", 240, 8, 1e-50, 11, "Division by zero: the main roof slope is 0"},
        {"slope", 240, 0, 8, 11, "Division by zero: the slope is 0"},
        {"span", 0, 8, 8, 11, "Division by zero: the span is 0"},
        {"huge", 3e38f, 3e38f, 8, 6, "Overflow"},
    };
    for (const Case& c : cases) {
        Inputs in = kRows[0].in;
        CRezude r = Addition(in);
        r.Span(c.span);
        r.Slope(c.slope);
        try {
            figures::ComputeBlindValley(r, c.mainSlope, 12);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const common::AppError& e) {
            EXPECT_EQ(e.number(), c.number) << c.name;
            EXPECT_EQ(e.description(), c.says) << c.name;
        }
    }
}

// What is written goes into the rezude under its names; the heel, the seat (the user's, where
// locked), the inputs and the common differences (which the rezude does not let be assigned)
// stay.
TEST(BlindValleyValues, WrittenIntoTheRezude)
{
    CRezude r = Addition(kRows[0].in);
    r.Seat(3.5f);
    const float heel = r.Heel();
    const float commonDifference16 = r.CommonDifference16();
    const BlindValleyValues v = figures::ComputeBlindValley(r, 12, 12);
    figures::WriteBlindValley(v, r);
    EXPECT_EQ(r.AdjSpan(), v.AdjSpan);
    EXPECT_EQ(r.m_Rise, v.m_Rise);
    EXPECT_EQ(r.PlumbCut(), v.PlumbCut);
    EXPECT_EQ(r.Seat(), 3.5f);
    EXPECT_EQ(r.Length1(), v.Length1);
    EXPECT_EQ(r.TopAngle(), v.TopAngle);
    EXPECT_EQ(r.HipValPlumbCut(), v.HipValPlumbCut);
    EXPECT_EQ(r.HipValSeat(), v.HipValSeat);
    EXPECT_EQ(r.m_HipRise, v.m_HipRise);
    EXPECT_EQ(r.AdjHipSpan(), v.AdjHipSpan);
    EXPECT_EQ(r.m_AdjSpanWithOverhang, v.m_AdjSpanWithOverhang);
    EXPECT_EQ(r.Heel(), heel);
    EXPECT_EQ(r.Span(), 240);
    EXPECT_EQ(r.Slope(), 8);
    EXPECT_EQ(r.CommonDifference16(), commonDifference16);

    // A second computation from the written rezude gives the same: nothing it reads was
    // overwritten.
    const BlindValleyValues again = figures::ComputeBlindValley(r, 12, 12);
    EXPECT_EQ(again.AdjSpan, v.AdjSpan);
    EXPECT_EQ(again.PlumbCut, v.PlumbCut);
}

} // namespace
