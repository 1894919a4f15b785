// The general calculation. Expected figures were worked out apart from this code: by hand
// and with a short Python model that follows the rules step by step with every stored value
// rounded to a 32-bit float (struct.pack('f')). A few were checked by plain trigonometry:
// PlumbCut = sqrt((8 x 7.25 / 12)^2 + 7.25^2) = 8.7134, a hip run of 120 x sqrt 2, the hip
// line sqrt(168.645^2 + 79.5^2) = 186.444, the metric step sqrt(500^2 + 1000^2) / 1000.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "common/numtext.h"
#include "engine/rezude.h"
#include "rezude_figures.h"
#include "tests/support/german_locale.h"

namespace {

// Pitch texts use the user's decimal mark: pin the locale of the test run.
class CLocale : public ::testing::Environment {
public:
    void SetUp() override
    {
        setenv("LC_ALL", "C", 1);
        common::LocaleChanged();
    }
};
const auto* const kLocale = ::testing::AddGlobalTestEnvironment(new CLocale);

struct Inputs {
    int16_t units = 0;
    int32_t kind = 0;
    float slope = 0, depth = 0, span = 0, overhang = 0, thickness = 0, ridgeThickness = 0;
    float hipValDepth = 0, hipValThickness = 0, fasciaHeight = 0, kneewall = 0;
    float heel = 0, seat = 0;
    bool heelLocked = false, seatLocked = false;
};

void Apply(CRezude& r, const Inputs& in)
{
    r.Units(in.units);
    r.RezudeType(in.kind);
    r.Slope(in.slope);
    r.Depth(in.depth);
    r.Span(in.span);
    r.Overhang(in.overhang);
    r.Thickness(in.thickness);
    r.RidgeThickness(in.ridgeThickness);
    r.HipValDepth(in.hipValDepth);
    r.HipValThickness(in.hipValThickness);
    r.FasciaHeight(in.fasciaHeight);
    r.Kneewall(in.kneewall);
    r.Heel(in.heel);
    r.Seat(in.seat);
    r.HeelLocked(in.heelLocked);
    r.SeatLocked(in.seatLocked);
}

// 2x8 rezudes (1.5 x 7.25), 2x10 hip (9.25), 8 in 12, run 120, overhang 12.
Inputs Imperial(int32_t kind)
{
    Inputs in;
    in.kind = kind;
    in.slope = 8;
    in.depth = 7.25f;
    in.span = 120;
    in.overhang = 12;
    in.thickness = 1.5f;
    in.ridgeThickness = 1.5f;
    in.hipValDepth = 9.25f;
    in.hipValThickness = 1.5f;
    in.fasciaHeight = 5.5f;
    in.kneewall = 24;
    return in;
}

// 45 x 200 rezudes, 250 hip, 500 in 1000, run 4000, overhang 500.
Inputs Metric(int32_t kind)
{
    Inputs in;
    in.units = 1;
    in.kind = kind;
    in.slope = 500;
    in.depth = 200;
    in.span = 4000;
    in.overhang = 500;
    in.thickness = 45;
    in.ridgeThickness = 45;
    in.hipValDepth = 250;
    in.hipValThickness = 45;
    in.fasciaHeight = 150;
    in.kneewall = 600;
    return in;
}

using Getter = std::function<float(const CRezude&)>;
struct Expect {
    const char* member;
    Getter get;
    double value;
};
#define M(name) #name, [](const CRezude& x) { return x.name(); }
#define V(name) #name, [](const CRezude& x) { return x.name; }

void Check(const CRezude& r, const std::vector<Expect>& expects, const std::string& label)
{
    for (const Expect& e : expects)
        EXPECT_FLOAT_EQ(e.get(r), static_cast<float>(e.value)) << label << ": " << e.member;
}

// Figures that do not depend on the member kind.
std::vector<Expect> ImperialCommonFigures()
{
    return {
        {M(PlumbCut), 8.7134161},
        {M(HipValPlumbCut), 10.2262602},
        {M(Heel), 5.80894423},
        {M(Seat), 4.35670757},
        {M(CommonHeel), 5.80894423},
        {M(CommonSeat), 4.35670757},
        {M(HipRidgeAllowance), 1.06066012},
        {M(HipValSlope), 5.65685463},
        {M(HipDegrees), 25.24},
        {M(HipValSpan), 169.705627},
        {M(HipValOverhang), 16.970562},
        {M(AdjHipSpan), 168.644974},
        {M(CommonDifference), 1.20185041},
        {M(CommonDifference16), 19.2296066},
        {M(CommonDifference24), 28.8444099},
        {M(HipEndCommonDifference), 1.20185041},
        {M(HipEndCommonDifference16), 19.2296066},
        {M(HipEndCommonDifference24), 28.8444099},
        {M(KneewallRise), 16},
        {M(HipAngle1), 45},
        {M(HipAngle2), 45},
        {M(HipEndSpan), 120},
        {M(HipEndSlope), 8},
        {M(HipEndOverhang), 12},
        {M(LedgerSpan), 0},
    };
}

struct KindCase {
    int32_t kind;
    std::vector<Expect> expects;
};

TEST(Calculate, ImperialMemberKinds)
{
    const KindCase cases[] = {
        {0, {{M(RidgeAllowance), 0.75}, {M(ValRidgeAllowance), 0}, {M(AdjSpan), 119.25},
             {M(AdjValSpan), 169.705627}, {V(m_Rise), 79.5}, {V(m_RiseWithOverhang), 87.5},
             {V(m_AdjSpanWithOverhang), 131.25}, {M(Length1), 143.320663},
             {M(Length2), 157.742874}, {M(CommonLength1), 143.320663},
             {M(CommonLength2), 157.742874}, {M(HipEndLength1), 143.320663},
             {M(HipEndLength2), 157.742874}, {V(m_FasciaCut), 5.5}, {M(HipDrop), 0}}},
        {1, {{M(RidgeAllowance), 0.75}, {M(AdjSpan), 119.25}, {V(m_Rise), 79.5},
             {M(HipDrop), 0.353553414}, {M(HipHeel), 5.45539093}, {M(HipValSeat), 10.1205416},
             {V(m_FasciaCut), 5.1464467}, {V(m_AdjHipSpanWithOverhang), 185.615536},
             {M(Length1), 186.444031}, {M(Length2), 205.205704},
             {M(CommonLength1), 143.320663}}},
        {2, {{M(ValRidgeAllowance), 1.06066012}, {M(AdjValSpan), 168.644974},
             {V(m_AdjValSpanWithOverhang), 185.615536}, {M(HipValSeat), 9.37054157},
             {M(HipDrop), 0}, {V(m_FasciaCut), 5.5}, {M(Length1), 186.444031},
             {M(Length2), 205.205704}}},
        {14, {{M(ValRidgeAllowance), 1.06066012}, {M(AdjValSpan), 168.644974},
              {M(HipValSeat), 9.37054157}, {M(Length1), 186.444031}, {M(Length2), 205.205704}}},
        // The short valley ends 0.75 short along itself, 120 - 0.75 / sqrt 2 = 119.469670 out
        // from the wall, where the roof stands 8 x 119.469670 / 12 = 79.646447 high; with the
        // overhang 131.469670 out and 87.646447 high.
        {15, {{M(ValRidgeAllowance), 0.75}, {M(AdjValSpan), 168.955627},
              {M(HipValSeat), 9.37054157}, {V(m_HipRise), 79.6464466}, {V(m_HipRiseWithOverhang), 87.6464466},
              {M(Length1), 186.787467}, {M(Length2), 205.549130}}},
        {3, {{M(RidgeAllowance), 1.5}, {M(AdjSpan), 118.5}, {V(m_Rise), 79},
             {V(m_RiseWithOverhang), 87}, {M(Length1), 142.419281}, {M(Length2), 156.841476},
             {M(CommonLength1), 142.419281}}},
    };
    for (const KindCase& c : cases) {
        CRezude r;
        Apply(r, Imperial(c.kind));
        r.Calculate();
        const std::string label = "kind " + std::to_string(c.kind);
        Check(r, ImperialCommonFigures(), label);
        Check(r, c.expects, label);
        EXPECT_EQ(r.Pitch(), " 8/12") << label;
        EXPECT_EQ(r.HipEndPitch(), " 8/12") << label;
        EXPECT_EQ(r.HipPitch(), " 5.65/12") << label;
    }
}

TEST(Calculate, WorkedExampleOfTheCommonRezude)
{
    // Slope 8, depth 7.25, nothing else, no locks.
    CRezude r;
    r.Slope(8);
    r.Depth(7.25f);
    r.Calculate();
    EXPECT_NEAR(r.PlumbCut(), std::sqrt(std::pow(8 * 7.25 / 12, 2) + 7.25 * 7.25), 1e-5);
    EXPECT_NEAR(r.PlumbCut(), 8.7134, 5e-5);
    EXPECT_NEAR(r.Heel(), 5.8089, 5e-5);
    EXPECT_NEAR(r.Seat(), 4.3567, 5e-5);
    EXPECT_EQ(r.Pitch(), " 8/12");
    EXPECT_EQ(r.HipPitch(), " 5.65/12");
}

TEST(Calculate, MetricMemberKinds)
{
    const KindCase cases[] = {
        {0, {{M(RidgeAllowance), 22.5}, {M(AdjSpan), 3977.5}, {V(m_Rise), 1988.75},
             {V(m_RiseWithOverhang), 2238.75}, {M(Length1), 4446.97998},
             {M(Length2), 5005.99707}, {V(m_FasciaCut), 150}}},
        {1, {{M(HipDrop), 7.95495176}, {M(HipHeel), 141.116241}, {M(HipValSeat), 350.862976},
             {V(m_FasciaCut), 142.045044}, {M(Length1), 5966.24951}, {M(Length2), 6716.25}}},
        {2, {{M(ValRidgeAllowance), 31.8198051}, {M(HipValSeat), 328.362946},
             {M(Length1), 5966.24951}, {M(Length2), 6716.25}}},
        // 4000 - 22.5 / sqrt 2 = 3984.0901 out, 1992.0450 high: sqrt(5634.354^2 + 1992.045^2).
        {15, {{M(ValRidgeAllowance), 22.5}, {M(AdjValSpan), 5634.354},
              {M(Length1), 5976.13491}, {M(Length2), 6726.13488}}},
        {3, {{M(RidgeAllowance), 45}, {M(AdjSpan), 3955}, {M(Length1), 4421.82422},
             {M(Length2), 4980.84131}}},
    };
    for (const KindCase& c : cases) {
        CRezude r;
        Apply(r, Metric(c.kind));
        r.Calculate();
        const std::string label = "metric kind " + std::to_string(c.kind);
        Check(r,
              {{M(PlumbCut), 223.606796}, {M(HipValPlumbCut), 265.165039},
               {M(Heel), 149.071198}, {M(Seat), 149.071198}, {M(HipRidgeAllowance), 31.8198051},
               {M(HipValSpan), 5656.854}, {M(AdjHipSpan), 5625.03418},
               {M(HipValSlope), 353.553406}, {M(HipDegrees), 19.47}, {M(KneewallRise), 300},
               // One unit run of 1000 is sqrt(500^2 + 1000^2) = 1118.034 long: the step
               // per unit is 1.118; at 16" on centre (406.4 mm) it is 454.369 mm, at 24"
               // (609.6 mm) 681.5535 mm.
               {M(CommonDifference), 1.11803401}, {M(CommonDifference16), 454.369013},
               {M(CommonDifference24), 681.553520}},
              label);
        Check(r, c.expects, label);
        EXPECT_EQ(r.Pitch(), " 500/1000") << label;
        EXPECT_EQ(r.HipPitch(), " 354/1000") << label;
    }
}

TEST(Calculate, DefaultHeelFactorIsTheDecimalNotTwoThirds)
{
    // 16 in 12 on a 11.25 depth: the plumb cut is a 3-4-5 triangle, 15 by 11.25, so exactly
    // 18.75. 18.75 x 0.6666667 = 12.50000063, stored as the float 12.500001; two thirds
    // would give exactly 12.5. The seat is (18.75 - 12.500001) x 12 / 16 = 4.687499.
    CRezude r;
    r.Slope(16);
    r.Depth(11.25f);
    r.Calculate();
    EXPECT_EQ(r.PlumbCut(), 18.75f);
    EXPECT_EQ(r.Heel(), 12.500000953674316f);
    EXPECT_NE(r.Heel(), 12.5f);
    EXPECT_EQ(r.Seat(), 4.687499046325684f);
}

// The jack steps are the length differences of jacks 16" and 24" apart, in both unit
// systems: the length of a unit run times the spacing in unit runs. By hand, 8 in 12:
// sqrt(1 + (8/12)^2) = 1.2018504, so 16 x that = 19.22961" and 24 x that = 28.84441"; 333 in
// 1000: sqrt(1 + 0.333^2) = 1.0539872, so 406.4 x that = 428.3404 mm and 609.6 x that =
// 642.5106 mm. A hip or valley gives the steps of the commons beside it.
TEST(Calculate, JackStepsAreAtSixteenAndTwentyFourInches)
{
    struct Case {
        bool metric;
        float slope;
        int32_t kind;
        double at16, at24;
    };
    const Case cases[] = {
        {false, 8, 0, 19.229607, 28.844410},   {false, 8, 2, 19.229607, 28.844410},
        {false, 8, 14, 19.229607, 28.844410},  {true, 333, 0, 428.340395, 642.510592},
        {true, 333, 2, 428.340395, 642.510592}, {true, 333, 15, 428.340395, 642.510592},
        {true, 333, 1, 428.340395, 642.510592},
    };
    for (const Case& c : cases) {
        CRezude r;
        if (c.metric)
            r.Units(1);
        r.RezudeType(c.kind);
        r.Slope(c.slope);
        r.Span(c.metric ? 3600 : 144);
        r.Calculate();
        const std::string where = (c.metric ? "metric kind " : "imperial kind ") + std::to_string(c.kind);
        ExpectFigures(r,
                      {REZUDE_FIGURE(CommonDifference16, c.at16), REZUDE_FIGURE(CommonDifference24, c.at24),
                       REZUDE_FIGURE(HipEndCommonDifference16, c.at16),
                       REZUDE_FIGURE(HipEndCommonDifference24, c.at24)},
                      where.c_str());
    }
}

TEST(Calculate, CommonDifference24IsTwiceTheUnitLength)
{
    CRezude imperial;
    imperial.Slope(6);
    imperial.Calculate();
    const double l = std::sqrt(6.0 * 6.0 + 144.0);
    EXPECT_FLOAT_EQ(imperial.CommonDifference24(), static_cast<float>(2 * l));
    EXPECT_NEAR(imperial.CommonDifference24(), 26.83, 5e-3);
    EXPECT_FLOAT_EQ(imperial.CommonDifference24(), static_cast<float>(24 * l / 12));
}

struct LockCase {
    const char* name;
    bool heelLocked, seatLocked;
    float heel, seat;
    float overhang, fasciaHeight;
    double expHeel, expSeat, expOverhang, expFascia;
};

TEST(Calculate, HeelAndSeatRules)
{
    // 8 in 12, depth 7.25: PlumbCut 8.7134161; the full seat is PlumbCut x 12 / 8.
    const LockCase cases[] = {
        {"heel locked", true, false, 3, 0, 12, 5.5, 3, 8.57012367, 12, 5.5},
        {"heel above the plumb cut", true, false, 10, 0, 12, 5.5, 8.7134161, 0, 12, 5.5},
        {"heel of 0", true, false, 0, 0, 12, 5.5, 0, 13.0701237, 0, 0},
        {"negative heel", true, false, -1, 0, 12, 5.5, 5.80894423, 4.35670757, 12, 5.5},
        {"seat locked", false, true, 0, 3.5f, 12, 5.5, 6.38008261, 3.5, 12, 5.5},
        {"seat too long", false, true, 0, 20, 12, 5.5, 5.80894423, 4.35670757, 12, 5.5},
        {"heel lock first", true, true, 3, 99, 12, 5.5, 3, 8.57012367, 12, 5.5},
        {"no lock", false, false, 1, 1, 12, 5.5, 5.80894423, 4.35670757, 12, 5.5},
        {"fascia above plumb cut", false, false, 0, 0, 12, 20, 5.80894423, 4.35670757, 12,
         8.7134161},
        {"no overhang, fascia to heel", true, false, 4, 0, 0, 20, 4, 7.07012415, 0, 4},
        {"no overhang, smaller fascia", true, false, 4, 0, 0, 3, 4, 7.07012415, 0, 3},
    };
    for (const LockCase& c : cases) {
        Inputs in = Imperial(0);
        in.heelLocked = c.heelLocked;
        in.seatLocked = c.seatLocked;
        in.heel = c.heel;
        in.seat = c.seat;
        in.overhang = c.overhang;
        in.fasciaHeight = c.fasciaHeight;
        CRezude r;
        Apply(r, in);
        r.Calculate();
        EXPECT_FLOAT_EQ(r.Heel(), static_cast<float>(c.expHeel)) << c.name;
        EXPECT_FLOAT_EQ(r.Seat(), static_cast<float>(c.expSeat)) << c.name;
        EXPECT_FLOAT_EQ(r.CommonHeel(), static_cast<float>(c.expHeel)) << c.name;
        EXPECT_FLOAT_EQ(r.CommonSeat(), static_cast<float>(c.expSeat)) << c.name;
        EXPECT_FLOAT_EQ(r.Overhang(), static_cast<float>(c.expOverhang)) << c.name;
        EXPECT_FLOAT_EQ(r.m_FasciaCut, static_cast<float>(c.expFascia)) << c.name;
        EXPECT_EQ(r.HeelLocked(), c.heelLocked) << c.name;
        EXPECT_EQ(r.SeatLocked(), c.seatLocked) << c.name;
    }
}

TEST(Calculate, HeelOfZeroDropsTheOverhangFromTheRuns)
{
    Inputs in = Imperial(0);
    in.heelLocked = true;
    in.heel = 0;
    CRezude r;
    Apply(r, in);
    r.Calculate();
    EXPECT_EQ(r.Overhang(), 0.0f);
    EXPECT_FLOAT_EQ(r.m_AdjSpanWithOverhang, 119.25f);
    EXPECT_FLOAT_EQ(r.Length2(), r.Length1());
    EXPECT_FLOAT_EQ(r.HipEndOverhang(), 12.0f);  // copied before the heel rules ran
}

TEST(Calculate, HipFasciaLimitedByTheHipPlumbCutThenDropped)
{
    // 2x6 hip: HipValPlumbCut = sqrt((8 x 5.5 / 16.970562)^2 + 5.5^2) = 6.0805, below the
    // rezude's 8.7134; a fascia of 7 is cut to it and then loses the drop 0.75 x 8 / 16.97.
    Inputs in = Imperial(1);
    in.hipValDepth = 5.5f;
    in.fasciaHeight = 7;
    CRezude r;
    Apply(r, in);
    r.Calculate();
    EXPECT_FLOAT_EQ(r.HipValPlumbCut(), 6.08047867f);
    EXPECT_FLOAT_EQ(r.HipDrop(), 0.353553414f);
    EXPECT_FLOAT_EQ(r.m_FasciaCut, 5.72692537f);
    EXPECT_FLOAT_EQ(r.HipValSeat(), 1.3260113f);

    // A common rezude with the same lumber keeps the full fascia.
    in.kind = 0;
    Apply(r, in);
    r.Calculate();
    EXPECT_FLOAT_EQ(r.m_FasciaCut, 7.0f);
}

// A regular hip runs from the wall corner to the faces of the commons at the ridge end: in
// plan (Span - Thickness / 2) x sqrt 2 (less half the common's diagonal thickness), and it
// rises there as the roof does at (Span - Thickness / 2) from each wall. Its length is that
// run and rise, whatever the ridge board: a ridge thicker than the commons (3.5 here, 1.5
// commons) must not lend the common's ridge cut to the hip's rise, which would put the hip's
// ridge end off its own line and cut it short (186.16 for 186.44 at 8/12, 197.67 for 198.67
// at 17/12).
// Worked by hand:
//   8/12, run 120, overhang 12: run 119.25 x sqrt 2 = 168.644967, rise 8 x 119.25 / 12 = 79.5,
//     length sqrt(168.644967^2 + 79.5^2) = 186.4440; with the overhang run 131.25 x sqrt 2 =
//     185.615530, rise 87.5, length 205.2057.
//   17/12, run 100, overhang 24: run 99.25 x sqrt 2 = 140.360696, rise 140.604167, length
//     198.6722; with the overhang 123.25 x sqrt 2 = 174.301822, rise 174.604167, 246.7139.
//   700/1000, run 3650 mm, overhang 450, 38 commons, 63 ridge: run 3631 x sqrt 2 =
//     5135.009445, rise 2541.7, length 5729.6214; with the overhang 4081 x sqrt 2 =
//     5771.405548, rise 2856.7, length 6439.7094.
// The common keeps its own ridge cut: its rise is taken at the ridge board's face.
TEST(Calculate, HipLengthAlongItsOwnLineWhateverTheRidgeBoard)
{
    struct Case {
        Inputs in;
        double length1, length2, commonRise;
    };
    Inputs eight = Imperial(1);
    eight.ridgeThickness = 3.5f;
    Inputs steep = Imperial(1);
    steep.slope = 17;
    steep.span = 100;
    steep.overhang = 24;
    steep.depth = 11.25f;
    steep.hipValDepth = 11.25f;
    steep.ridgeThickness = 3.5f;
    Inputs metric = Metric(1);
    metric.slope = 700;
    metric.span = 3650;
    metric.overhang = 450;
    metric.thickness = 38;
    metric.ridgeThickness = 63;
    const Case cases[] = {
        {eight, 186.4440, 205.2057, 8 * (120 - 1.75) / 12.0},
        {steep, 198.6722, 246.7139, 17 * (100 - 1.75) / 12.0},
        {metric, 5729.6214, 6439.7094, 700 * (3650 - 31.5) / 1000.0},
    };
    for (const Case& c : cases) {
        CRezude r;
        Apply(r, c.in);
        r.Calculate();
        const std::string label = "slope " + std::to_string(c.in.slope);
        EXPECT_NEAR(r.Length1(), c.length1, 2e-5 * c.length1) << label;
        EXPECT_NEAR(r.Length2(), c.length2, 2e-5 * c.length2) << label;
        EXPECT_NEAR(r.m_Rise, c.commonRise, 2e-5 * c.commonRise) << label;
        // The same hip with a ridge board as thick as the commons: the same lengths.
        Inputs same = c.in;
        same.ridgeThickness = same.thickness;
        CRezude s;
        Apply(s, same);
        s.Calculate();
        EXPECT_FLOAT_EQ(s.Length1(), r.Length1()) << label;
        EXPECT_FLOAT_EQ(s.Length2(), r.Length2()) << label;
        // And there the hip's rise is the common's to the bit: the drawings of such hips
        // are what they were.
        EXPECT_EQ(s.m_HipRise, s.m_Rise) << label;
        EXPECT_EQ(s.m_HipRiseWithOverhang, s.m_RiseWithOverhang) << label;
    }
}

TEST(Calculate, BevelsByMemberKind)
{
    struct Case {
        int32_t kind;
        float bottom, top;
    };
    const Case cases[] = {{0, 0, 0}, {3, 0, 0}, {1, 45, 45}, {2, 45, 45}, {14, 45, 45}, {15, 45, 0}};
    for (const Case& c : cases) {
        CRezude r;
        Apply(r, Imperial(c.kind));
        r.m_TopBevelType = 3;
        r.m_BottomBevelType = 4;
        r.m_TopBevelAngle = 7;
        r.m_BottomBevelAngle = 7;
        r.Calculate();
        EXPECT_EQ(r.m_BottomBevelAngle, c.bottom) << c.kind;
        EXPECT_EQ(r.m_TopBevelAngle, c.top) << c.kind;
        EXPECT_EQ(r.m_BottomBevelType, 0) << c.kind;
        EXPECT_EQ(r.m_TopBevelType, 0) << c.kind;
    }
}

TEST(Calculate, OtherKindsKeepLengthsBevelsAndHipHeel)
{
    // Kinds without a branch of their own (4 to 13, 17, 18, anything else) run the common
    // steps but leave the member lengths and the bevels; valleys leave HipHeel.
    for (const int32_t kind : {4, 9, 10, 13, 17, 18, 21, -1}) {
        CRezude r;
        Apply(r, Imperial(1));
        r.Calculate();  // as a hip first: HipHeel and lengths set
        const float hipHeel = r.HipHeel();
        r.Length1(42);
        const float length2 = r.Length2();
        r.m_TopBevelType = 3;
        r.m_BottomBevelAngle = 7;
        r.RezudeType(kind);
        r.Span(240);
        r.Calculate();
        EXPECT_EQ(r.Length1(), 42.0f) << kind;
        EXPECT_EQ(r.Length2(), length2) << kind;
        EXPECT_EQ(r.m_TopBevelType, 3) << kind;
        EXPECT_EQ(r.m_BottomBevelAngle, 7.0f) << kind;
        EXPECT_EQ(r.HipHeel(), hipHeel) << kind;
        EXPECT_FLOAT_EQ(r.AdjSpan(), 239.25f) << kind;  // the common steps ran
        EXPECT_EQ(r.HipDrop(), 0.0f) << kind;
    }
    CRezude valley;
    Apply(valley, Imperial(1));
    valley.Calculate();
    const float hipHeel = valley.HipHeel();
    valley.RezudeType(2);
    valley.Heel(1);
    valley.HeelLocked(true);
    valley.Calculate();
    EXPECT_EQ(valley.HipHeel(), hipHeel);
}

TEST(Calculate, ResetsTheBastardHipAdjustments)
{
    CRezude r;
    Apply(r, Imperial(0));
    r.m_OverhangDifference = 1;
    r.m_WallHeightDifference = 2;
    r.m_HipOffset = 3;
    r.HipEndSlope(12);
    r.degrees(33.69f);
    r.HipEndDegrees(45);
    r.Calculate();
    EXPECT_EQ(r.m_OverhangDifference, 0.0f);
    EXPECT_EQ(r.m_WallHeightDifference, 0.0f);
    EXPECT_EQ(r.m_HipOffset, 0.0f);
    EXPECT_EQ(r.HipEndSlope(), 8.0f);
    EXPECT_EQ(r.HipEndDegrees(), 33.69f);
}

TEST(Calculate, LeavesTheMembersOfOtherRoutines)
{
    CRezude r;
    Apply(r, Imperial(0));
    r.m_HipRise = 1;
    r.m_LedgerRise = 2;
    r.m_ActualRise = 3;
    r.m_LowerRidgeAllowance = 4;
    r.Purlin_angle = 5;
    r.m_PurlinCut = 6;
    r.m_BayAngle = 7;
    r.R32 = 8;
    r.MaxSeat(9);
    r.HipEndPlumbCut(10);
    r.HipFasciaCut(11);
    r.LedgerHeel(12);
    r.Calculate();
    EXPECT_EQ(r.m_HipRise, 1.0f);
    EXPECT_EQ(r.m_LedgerRise, 2.0f);
    EXPECT_EQ(r.m_ActualRise, 3.0f);
    EXPECT_EQ(r.m_LowerRidgeAllowance, 4.0f);
    EXPECT_EQ(r.Purlin_angle, 5.0f);
    EXPECT_EQ(r.m_PurlinCut, 6.0f);
    EXPECT_EQ(r.m_BayAngle, 7.0f);
    EXPECT_EQ(r.R32, 8.0f);
    EXPECT_EQ(r.MaxSeat(), 9.0f);
    EXPECT_EQ(r.HipEndPlumbCut(), 10.0f);
    EXPECT_EQ(r.HipFasciaCut(), 11.0f);
    EXPECT_EQ(r.LedgerHeel(), 12.0f);
}

TEST(Calculate, ZeroSlopeFlowsWithoutTrapping)
{
    for (const int32_t kind : {0, 1, 2, 3, 14, 15}) {
        for (const int16_t units : {0, 1}) {
            Inputs in = units == 0 ? Imperial(kind) : Metric(kind);
            in.slope = 0;
            CRezude r;
            Apply(r, in);
            int events = 0;
            r.AddCalculatedListener([&] { ++events; });
            ASSERT_NO_THROW(r.Calculate());
            const std::string label = std::to_string(kind) + "/" + std::to_string(units);
            EXPECT_EQ(events, 1) << label;
            EXPECT_EQ(r.PlumbCut(), in.depth) << label;
            EXPECT_FLOAT_EQ(r.Heel(), static_cast<float>(in.depth * 0.6666667)) << label;
            EXPECT_TRUE(std::isinf(r.Seat()) && r.Seat() > 0) << label;
            EXPECT_TRUE(std::isinf(r.CommonSeat())) << label;
            if (kind != 0 && kind != 3) {
                EXPECT_TRUE(std::isinf(r.HipValSeat())) << label;
            }
            EXPECT_EQ(r.m_Rise, 0.0f) << label;
            EXPECT_EQ(r.HipDegrees(), 0.0f) << label;
            EXPECT_EQ(r.CommonDifference(), 1.0f) << label;
            EXPECT_EQ(r.Pitch(), units == 0 ? " 0/12" : " 0/1000") << label;
            EXPECT_EQ(r.HipPitch(), units == 0 ? " 0/12" : " 0/1000") << label;
        }
    }
}

TEST(Calculate, ZeroSlopeWithTheHeelAtThePlumbCutGivesAnUndefinedSeat)
{
    Inputs in = Imperial(0);
    in.slope = 0;
    in.heelLocked = true;
    in.heel = 7.25f;  // (PlumbCut - Heel) x 12 / 0 = 0 / 0
    CRezude r;
    Apply(r, in);
    int events = 0;
    r.AddCalculatedListener([&] { ++events; });
    r.Calculate();
    EXPECT_EQ(events, 1);
    EXPECT_TRUE(std::isnan(r.Seat()));
    EXPECT_EQ(r.Heel(), 7.25f);
}

TEST(Calculate, NonFiniteInputsNeverTrap)
{
    for (const float slope : {std::numeric_limits<float>::infinity(),
                              -std::numeric_limits<float>::infinity(),
                              std::numeric_limits<float>::quiet_NaN(), 3.0e38f}) {
        for (const int16_t units : {0, 1}) {
            Inputs in = units == 0 ? Imperial(1) : Metric(1);
            in.slope = slope;
            CRezude r;
            Apply(r, in);
            int events = 0;
            r.AddCalculatedListener([&] { ++events; });
            EXPECT_NO_THROW(r.Calculate()) << slope;
            EXPECT_EQ(events, 1) << slope;
            EXPECT_FALSE(r.Pitch().empty()) << slope;
            EXPECT_FALSE(r.HipPitch().empty()) << slope;
        }
    }
}

// Kinds 16, 19 and 20 are handed over whole: Calculate itself adds nothing, so the object
// ends exactly as after a direct call of the routine and sees the same events.
TEST(Calculate, HandsBastardHipAndGambrelOver)
{
    struct Case {
        int32_t kind;
        void (CRezude::*routine)();
    };
    const Case cases[] = {{16, &CRezude::CalculateBastardHip},
                          {19, &CRezude::CalculateGambrel},
                          {20, &CRezude::CalculateGambrel}};
    for (const Case& c : cases) {
        CRezude viaCalculate, direct;
        Inputs in = Imperial(c.kind);
        in.heel = 2;
        Apply(viaCalculate, in);
        Apply(direct, in);
        viaCalculate.HipEndSlope(12);
        direct.HipEndSlope(12);
        viaCalculate.m_HipOffset = 5;
        direct.m_HipOffset = 5;
        int eventsVia = 0, eventsDirect = 0;
        viaCalculate.AddCalculatedListener([&] { ++eventsVia; });
        direct.AddCalculatedListener([&] { ++eventsDirect; });
        viaCalculate.Calculate();
        (direct.*c.routine)();
        EXPECT_LE(eventsVia, 1) << c.kind;
        EXPECT_EQ(eventsVia, eventsDirect) << c.kind;
        const std::vector<Expect> members = {
            {M(PlumbCut), 0}, {M(Heel), 0}, {M(Seat), 0}, {M(HipEndSlope), 0},
            {M(HipValSlope), 0}, {M(HipEndSpan), 0}, {M(AdjSpan), 0}, {M(Length1), 0},
            {M(Length2), 0}, {M(CommonDifference), 0}, {V(m_HipOffset), 0},
            {V(m_FasciaCut), 0}, {M(HipDegrees), 0}, {V(m_Rise), 0}};
        for (const Expect& e : members) {
            const float a = e.get(viaCalculate), b = e.get(direct);
            EXPECT_TRUE(a == b || (std::isnan(a) && std::isnan(b))) << c.kind << " " << e.member;
        }
        EXPECT_EQ(viaCalculate.Pitch(), direct.Pitch()) << c.kind;
        EXPECT_EQ(viaCalculate.HipPitch(), direct.HipPitch()) << c.kind;
    }
}

struct PitchCase {
    int16_t units;
    float slope;
    const char* pitch;
    const char* hipPitch;
};

TEST(Calculate, PitchTexts)
{
    // Hip slope = slope / sqrt 2 (the hip unit run over the unit run): 8 -> 5.656854,
    // 16 -> 11.31371, 1 -> 0.7071068; its text is cut, never rounded.
    const PitchCase cases[] = {
        {0, 8, " 8/12", " 5.65/12"},
        {0, 4.5f, " 4.5/12", " 3.18/12"},
        {0, 7.25f, " 7.25/12", " 5.12/12"},
        {0, 12, " 12/12", " 8.48/12"},
        {0, 16, " 16/12", " 11.31/12"},
        {0, 24, " 24/12", " 16.97/12"},
        {0, 1, " 1/12", " 0.70/12"},
        {0, 0.5f, " .5/12", " 0.35/12"},
        // Hip rises whose general text has an exponent ("8.838835E-02") are cut from
        // their plain decimal form: 1/8 in 12 gives a hip rise of 0.0883883, not 8.83.
        {0, 0.1f, " .1/12", " 0.07/12"},
        {0, 0.125f, " .125/12", " 0.08/12"},
        {0, 0.0001f, " .0001/12", " 0.00/12"},
        {0, 1.0f / 3.0f, " .3333333/12", " 0.23/12"},
        // 0.06 degrees: 12 tan 0.06 = 0.012566375, in plain decimals to the 7th place (its
        // general text "1.256638E-02" is no figure to read); the hip rise 0.0088858 cut.
        {0, 0.012566375f, " .0125664/12", " 0.00/12"},
        {0, 5.123456789f, " 5.123457/12", " 3.62/12"},
        {0, -8, "-8/12", " -5.6/12"},
        {0, 14, " 14/12", " 9.89/12"},
        // Metric: whole rises, halves to even, the hip rise cut to 5 characters.
        {1, 500, " 500/1000", " 354/1000"},
        {1, 2.5f, " 2/1000", " 2/1000"},
        {1, 3.5f, " 4/1000", " 2/1000"},
        {1, 1.5f, " 2/1000", " 1/1000"},
        {1, 414.21356f, " 414/1000", " 293/1000"},
        {1, 2414.2134f, " 2414/1000", " 1707/1000"},
        {1, 200000, " 200000/1000", " 14142/1000"},
        {1, 0.4f, " 0/1000", " 0/1000"},
        {1, 2e10f, " 2E+10/1000", " 14142/1000"},
    };
    for (const PitchCase& c : cases) {
        CRezude r;
        r.Units(c.units);
        r.Slope(c.slope);
        r.Depth(5.5f);
        r.Calculate();
        EXPECT_EQ(r.Pitch(), c.pitch) << c.slope;
        EXPECT_EQ(r.HipEndPitch(), c.pitch) << c.slope;
        EXPECT_EQ(r.HipPitch(), c.hipPitch) << c.slope;
    }
}

TEST(Calculate, HipPitchUsesTheUsersDecimalMark)
{
    std::string pitch, hipPitch;
    bool german = false;
    {
        const sparvik_test::GermanNumbers numbers;
        german = numbers.Available();
        CRezude r;
        r.Slope(8);
        r.Depth(7.25f);
        r.Calculate();
        pitch = r.Pitch();
        hipPitch = r.HipPitch();
    }
    if (!german)
        GTEST_SKIP() << "no locale with a decimal comma on this machine";
    // The hip's rise 8 / sqrt 2 = 5.656854 is cut, not rounded, to four characters in the
    // user's mark; the common's text keeps its point.
    EXPECT_EQ(hipPitch, " 5,65/12");
    EXPECT_EQ(pitch, " 8/12");
}

// One rezude's pitch texts follow every change of what they are made from, though each is
// built only when that changes: the slope, the routine that writes it, the unit run and the
// decimal mark. Hip rises: 8 / sqrt 2 = 5.656854 and 6 / sqrt 2 = 4.242641, cut to four
// characters; metric rises are rounded to whole numbers first (4.242641 gives 4).
TEST(RezudeTexts, FollowEveryChangeOfWhatTheyAreMadeFrom)
{
    CRezude r;
    r.Slope(8);
    r.Depth(7.25f);
    r.Calculate();
    EXPECT_EQ(r.Pitch(), " 8/12");
    EXPECT_EQ(r.HipEndPitch(), " 8/12");
    EXPECT_EQ(r.HipPitch(), " 5.65/12");
    r.Calculate();
    EXPECT_EQ(r.HipPitch(), " 5.65/12");
    r.Slope(6);
    r.Calculate();
    EXPECT_EQ(r.Pitch(), " 6/12");
    EXPECT_EQ(r.HipEndPitch(), " 6/12");
    EXPECT_EQ(r.HipPitch(), " 4.24/12");
    // The bastard hip writes the hip end's own slope; the general routine puts the common's
    // back though the common's slope stayed.
    r.RezudeType(16);
    r.HipEndSlope(12);
    r.Calculate();
    EXPECT_EQ(r.HipEndPitch(), " 12/12");
    r.RezudeType(0);
    r.Calculate();
    EXPECT_EQ(r.HipEndPitch(), " 6/12");
    r.Units(1);
    r.Calculate();
    EXPECT_EQ(r.Pitch(), " 6/1000");
    EXPECT_EQ(r.HipPitch(), " 4/1000");
    r.Units(0);
    r.Slope(8);
    r.Calculate();
    EXPECT_EQ(r.HipPitch(), " 5.65/12");
    bool german = false;
    {
        const sparvik_test::GermanNumbers numbers;
        german = numbers.Available();
        r.Calculate();
        if (german) {
            EXPECT_EQ(r.HipPitch(), " 5,65/12");
        }
        EXPECT_EQ(r.Pitch(), " 8/12");
    }
    r.Calculate();
    EXPECT_EQ(r.HipPitch(), " 5.65/12");
    if (!german)
        GTEST_SKIP() << "no locale with a decimal comma on this machine: the mark was not changed";
}

} // namespace

// A routine sets what each text is made of; the text is built when it is read. Whenever it
// is read, it is the text of the last calculation: its slopes, its form, and the unit run and
// decimal mark as they were when that calculation ran, though nothing was read in between
// and the unit run or the locale changed since. Hip rises: 8 / sqrt 2 = 5.656854 and
// 6 / sqrt 2 = 4.242641, cut to four characters; 500 / sqrt 2 = 353.5534 rounds to 354.
TEST(RezudeTexts, AreThoseOfTheLastCalculationWhenEverRead)
{
    struct Expected {
        const char *pitch, *hipEndPitch, *hipPitch;
    };
    const auto expectTexts = [](const CRezude& r, const Expected& e, const char* step) {
        EXPECT_EQ(r.Pitch(), e.pitch) << step;
        EXPECT_EQ(r.HipEndPitch(), e.hipEndPitch) << step;
        EXPECT_EQ(r.HipPitch(), e.hipPitch) << step;
    };

    CRezude r;
    r.Depth(7.25f);
    expectTexts(r, {"", "", ""}, "never calculated");

    // Two calculations, nothing read between them.
    r.Slope(8);
    r.Calculate();
    r.Slope(6);
    r.Calculate();
    expectTexts(r, {" 6/12", " 6/12", " 4.24/12"}, "the second slope");

    // Read, then a new slope: the texts built for 6 are not kept.
    r.Slope(8);
    r.Calculate();
    expectTexts(r, {" 8/12", " 8/12", " 5.65/12"}, "back to 8");

    // The unit run changed after the calculation: the texts keep the run they were made with
    // until the next calculation.
    r.Units(1);
    expectTexts(r, {" 8/12", " 8/12", " 5.65/12"}, "metric, not calculated");
    r.Calculate();  // the same slope over 1000: the hip's 5.656854 rounds to 6
    expectTexts(r, {" 8/1000", " 8/1000", " 6/1000"}, "metric, the same slope");
    r.Slope(500);
    r.Calculate();
    expectTexts(r, {" 500/1000", " 500/1000", " 354/1000"}, "metric");
    r.Units(0);
    r.Slope(8);
    r.Calculate();

    // The hip end's own slope (bastard hip), changed with nothing read between.
    r.RezudeType(16);
    r.HipEndSlope(12);
    r.Calculate();
    r.HipEndSlope(10.5f);
    r.Calculate();
    EXPECT_EQ(r.HipEndPitch(), " 10.5/12");
    r.HipEndSlope(12);
    r.Calculate();
    EXPECT_EQ(r.HipEndPitch(), " 12/12");

    // The same slope in another form: a bay hip cuts the common's rise to the hip's figures
    // and writes no blank before it (the hip 8 sin 67.5 = 7.391036); the general routine
    // puts the common forms back.
    r.RezudeType(11);
    r.m_Back = 96;
    r.m_Face = 48;
    r.m_BayAngle = 45;
    r.m_Projection = 24;
    r.R30 = 33.94113f;
    r.R31 = 28.11775f;
    r.R36 = 16.97056f;
    r.R37 = 12.98871f;
    r.CalculateBay();
    EXPECT_EQ(r.Pitch(), "8/12");
    EXPECT_EQ(r.HipPitch(), "7.39/12");
    r.RezudeType(0);
    r.Calculate();
    expectTexts(r, {" 8/12", " 8/12", " 5.65/12"}, "general after the bay");

    // A copy keeps the texts of its own last calculation.
    const CRezude copy = r;
    r.Slope(6);
    r.Calculate();
    expectTexts(copy, {" 8/12", " 8/12", " 5.65/12"}, "the copy");
    expectTexts(r, {" 6/12", " 6/12", " 4.24/12"}, "after the copy");

    // The decimal mark: a locale change alone changes no text; a calculation under the new
    // locale takes its mark, read first after the locale is left again.
    r.Slope(8);
    r.Calculate();
    bool german = false;
    {
        const sparvik_test::GermanNumbers numbers;
        german = numbers.Available();
        expectTexts(r, {" 8/12", " 8/12", " 5.65/12"}, "calculated before the locale change");
        r.Calculate();
    }
    if (german)
        expectTexts(r, {" 8/12", " 8/12", " 5,65/12"}, "calculated under a decimal comma");
    r.Calculate();
    expectTexts(r, {" 8/12", " 8/12", " 5.65/12"}, "calculated after it");
    if (!german)
        GTEST_SKIP() << "no locale with a decimal comma on this machine: the mark was not changed";
}
