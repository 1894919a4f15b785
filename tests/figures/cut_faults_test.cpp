// The figures no one can cut, judged on rezudes set up by hand: each rule's fault found with
// its bound, worked out by hand from the member's geometry, and none where the member is as
// deep (or the run as long) as the bound says.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "common/kinds.h"
#include "engine/rezude.h"
#include "figures/cut_faults.h"

namespace {

using common::RezudeKind;
using common::RoofType;
using common::Stored;
using figures::Cut;
using figures::CutFault;
using figures::CutMember;
using figures::RoofInputs;

constexpr double kDegToRad = 3.14159265358979323846 / 180;

CRezude Imperial()
{
    CRezude r;
    r.Units(0);
    r.Thickness(1.5f);
    r.Depth(7.25f);
    r.HipValThickness(1.5f);
    r.HipValDepth(7.25f);
    r.RidgeThickness(1.5f);
    r.RidgeDepth(7.25f);
    r.FasciaThickness(1.5f);
    r.FasciaHeight(5.5f);
    r.spacing(16);
    return r;
}

CRezude Metric()
{
    CRezude r;
    r.Units(1);
    r.Thickness(38);
    r.Depth(184);
    r.HipValThickness(38);
    r.HipValDepth(184);
    r.RidgeThickness(38);
    r.RidgeDepth(184);
    r.FasciaThickness(38);
    r.FasciaHeight(140);
    r.spacing(406);
    return r;
}

RoofInputs Roof(RoofType type, const CRezude& first, const CRezude& second = CRezude())
{
    RoofInputs in;
    in.roofType = Stored(type);
    in.unitRun = first.Units() == 0 ? 12 : 1000;
    in.first = first;
    in.second = second;
    return in;
}

// The faults as "rezude member cut: reason".
std::vector<std::string> Said(const std::vector<CutFault>& faults)
{
    std::vector<std::string> out;
    for (const CutFault& f : faults) {
        const char* cut = f.cut == Cut::Run           ? "run"
                          : f.cut == Cut::Seat        ? "seat"
                          : f.cut == Cut::SeatPastRun ? "seat past run"
                                                      : "heel";
        out.push_back(std::to_string(f.rezude) + " " + std::to_string(static_cast<int>(f.member)) + " " + cut + ": " +
                      f.reason);
    }
    return out;
}

std::string Fault(int rezude, CutMember m, const char* cut, const std::string& reason)
{
    return std::to_string(rezude) + " " + std::to_string(static_cast<int>(m)) + " " + cut + ": " + reason;
}

TEST(CutFaults, AValleyTooShallowForTheCommonsHeel)
{
    // Metric, 592/1000, run 4360, overhang 589, commons 19 x 235, valley 29 x 89. The commons'
    // plumb cut 235 sqrt(1 + 0.592^2) = 273.09, the heel two thirds of it 182.06 (182 shown).
    // The valley rises 592 per 1414.2135 of its run: its plumb cut 89 sqrt(1 + 0.41861^2) =
    // 89 x 1.08408 = 96.48, and its seat (96.48 - 182.06) x 1000 / 592 x sqrt 2 = -204. It takes
    // 182.06 / 1.08408 = 167.94, at least 168 mm, to seat the heel.
    CRezude v = Metric();
    v.SetSlope(592);
    v.Span(4360);
    v.Overhang(589);
    v.Thickness(19);
    v.Depth(235);
    v.HipValThickness(29);
    v.HipValDepth(89);
    EXPECT_EQ(Said(figures::CutFaults(Roof(RoofType::Valley, v))),
              std::vector<std::string>{Fault(1, CutMember::Valley, "seat",
                                             "The valley rezude (89 mm) is too shallow for the common's heel (182 mm): "
                                             "at least 168 mm")});
    // At the bound the seat is 168 x 1.08408 - 182.06 = 0.07 deep; a millimetre less is short.
    v.HipValDepth(168);
    EXPECT_TRUE(figures::CutFaults(Roof(RoofType::Valley, v)).empty());
    v.HipValDepth(167);
    EXPECT_EQ(figures::CutFaults(Roof(RoofType::Valley, v)).size(), 1u);
    // The unequal span valley's valleys share the lumber: each is too shallow.
    v.HipValDepth(89);
    CRezude longValley = v;
    longValley.Span(6000);
    const std::vector<CutFault> unequal = figures::CutFaults(Roof(RoofType::UnequalSpanValley, v, longValley));
    ASSERT_EQ(unequal.size(), 2u);
    EXPECT_EQ(unequal[0].rezude, 1);
    EXPECT_EQ(unequal[1].rezude, 2);
}

TEST(CutFaults, ADutchHipTooShallowForTheCommonsHeel)
{
    // Imperial 15.5/12, main run 18'-3 3/8", overhang 1 1/8", commons 1 1/2" x 7 1/4", dutch
    // hip 3/4" x 5 1/2". The heel: 7.25 sqrt(1 + (15.5/12)^2) = 11.8431, two thirds 7.8954
    // (7 7/8" shown). The dutch end is a bay of 90 degrees: its hip runs 12 / cos 45 = 16.9706
    // per foot of the common, so it rises 15.5 / 16.9706 = 0.91334 per unit: its plumb cut
    // 5.5 sqrt(1 + 0.91334^2) = 5.5 x 1.35433 = 7.4488, and it drops half its thickness times
    // that rise, 0.375 x 0.91334 = 0.3425, sitting at 7.8954 - 0.3425 = 7.5529: the seat
    // (7.4488 - 7.5529) x 12 / 10.96 = -0.11, -1/8". It takes 7.5529 / 1.35433 = 5.5769,
    // at least 5 5/8" (5 9/16" = 5.5625 is short).
    CRezude main = Imperial();
    main.SetSlope(15.5f);
    main.Span(219.375f);
    main.Overhang(1.125f);
    main.HipValThickness(0.75f);
    main.HipValDepth(5.5f);
    CRezude dutch = main;
    dutch.RezudeType(Stored(RezudeKind::BayCommon));
    dutch.RidgeThickness(0); // no ledger
    dutch.m_Projection = 146.25f;
    dutch.m_Face = dutch.m_Back = 438.75f;
    dutch.m_BayAngle = 90;
    dutch.R36 = 12;
    dutch.R37 = static_cast<float>(12 / std::cos(45 * kDegToRad));
    dutch.R30 = 146.25f;
    dutch.R31 = 438.75f - 2 * 146.25f;
    EXPECT_EQ(Said(figures::CutFaults(Roof(RoofType::DutchHip, main, dutch))),
              std::vector<std::string>{Fault(2, CutMember::Hip, "seat",
                                             "The hip rezude (5 1/2\") is too shallow for the common's heel "
                                             "(7 7/8\"): at least 5 5/8\"")});
    dutch.HipValDepth(5.625f);
    EXPECT_TRUE(figures::CutFaults(Roof(RoofType::DutchHip, main, dutch)).empty());
}

TEST(CutFaults, ABastardHipsHeelTooDeepForItsHipEndAndItsHip)
{
    // Imperial, 16/12 main, 11/12 hip end, run 18'-7", overhang 1'-4 1/4", commons and hip
    // 1 1/2" x 7 1/4", heel locked at 10 1/2" (the commons' plumb cut 7.25 x 5/3 = 12.083
    // takes it). The hip end's common, of the commons' lumber: plumb cut 7.25 sqrt(1 +
    // (11/12)^2) = 9.8351, at most 9 13/16" of heel (9 7/8" = 9.875 is past it). The hip runs
    // sqrt(1 + (16/11)^2) = 1.76513 per foot of the common, rising 16 / 1.76513 = 9.0645 per 12:
    // plumb cut 7.25 sqrt(1 + 0.75537^2) = 7.25 x 1.25323; its plan angle atan(11/16) = 34.51
    // degrees drops it 0.75 cos 34.51 x 16/12 = 0.8240, so it sits at 9.6760 and needs
    // 9.6760 / 1.25323 = 7.7208, at least 7 3/4" of depth.
    CRezude r = Imperial();
    r.RezudeType(Stored(RezudeKind::BastardHip));
    r.SetSlope(16);
    r.SetHipEndSlope(11);
    r.Span(223);
    r.Overhang(16.25f);
    r.Heel(10.5f);
    r.HeelLocked(true);
    EXPECT_EQ(Said(figures::CutFaults(Roof(RoofType::Hip, r))),
              (std::vector<std::string>{
                  Fault(1, CutMember::HipEnd, "seat",
                        "The heel (10 1/2\") is too deep for the hip end's common: at most 9 13/16\""),
                  Fault(1, CutMember::Hip, "seat",
                        "The hip rezude (7 1/4\") is too shallow for the common's heel (10 1/2\"): at least 7 3/4\""),
              }));
    // The heel at the bound seats both (the hip at 9 13/16 - 0.824 = 8.989 < 9.086).
    r.Heel(9.8125f);
    EXPECT_TRUE(figures::CutFaults(Roof(RoofType::Hip, r)).empty());
}

TEST(CutFaults, AHipsHeelLessThanItsDrop)
{
    // A regular hip at 6/12 with a heel locked at 0 (kept, the overhang taken away) and a hip
    // 3 1/2" thick: the hip drops 1.75 x 6 / 16.9706 = 0.6187 below the heel, to -0.62. The
    // heel needs at least that, 5/8" (0.625).
    CRezude r = Imperial();
    r.SetSlope(6);
    r.SetHipEndSlope(6);
    r.Span(120);
    r.HipValThickness(3.5f);
    r.HipValDepth(9.25f);
    r.Heel(0);
    r.HeelLocked(true);
    EXPECT_EQ(Said(figures::CutFaults(Roof(RoofType::Hip, r))),
              std::vector<std::string>{Fault(1, CutMember::Hip, "heel",
                                             "The heel (0\") is less than the hip's drop (5/8\"): at least 5/8\"")});
    r.Heel(0.625f);
    EXPECT_TRUE(figures::CutFaults(Roof(RoofType::Hip, r)).empty());
}

TEST(CutFaults, ALedgerOnARidgeBoardTooShallow)
{
    // A metric bay of 45 degrees at 1000/1000, commons 38 x 235, ridge board 38 x 89. The heel:
    // 235 x sqrt 2 x 2/3 = 221.56 (222 shown). The ledger runs 1 / sin 45 = 1.41421 per unit of
    // the common: rising 707.11 per 1000, plumb cut 89 sqrt 1.5 = 89 x 1.22474 = 109.0; it
    // drops 38 x tan 45 x 0.70711 = 26.87, sitting at 194.69: 194.69 / 1.22474 = 158.96, at
    // least 159 mm. The hip (1 / cos 22.5 = 1.08239 per unit) at 38 x 235 seats its heel.
    CRezude r = Metric();
    r.SetSlope(1000);
    r.Depth(235);
    r.HipValDepth(235);
    r.RidgeDepth(89);
    r.RezudeType(Stored(RezudeKind::BayCommon));
    r.m_Projection = 1000;
    r.m_Face = 1000;
    r.m_Back = 3000;
    r.m_BayAngle = 45;
    r.R36 = static_cast<float>(1000 / std::sin(45 * kDegToRad));
    r.R37 = static_cast<float>(1000 / std::cos(22.5 * kDegToRad));
    r.R30 = static_cast<float>(1000 * std::sqrt(2.0));
    r.R31 = static_cast<float>(3000 - 2 * 1000 * std::sqrt(2.0));
    EXPECT_EQ(Said(figures::CutFaults(Roof(RoofType::Bay, r))),
              std::vector<std::string>{Fault(1, CutMember::Ledger, "seat",
                                             "The ridge board the ledger is cut from (89 mm) is too shallow for the "
                                             "common's heel (222 mm): at least 159 mm")});
    r.RidgeDepth(159);
    EXPECT_TRUE(figures::CutFaults(Roof(RoofType::Bay, r)).empty());
}

TEST(CutFaults, ABlindValleyWhoseJacksHaveNoRun)
{
    // Imperial, main roof 44.48 degrees (12 tan 44.48 = 11.78414), addition 1 degree (12 tan 1
    // = 0.20946), span 4'-3 15/16", valley plates 1 1/2" thick, ridge 1 1/2". A plate rises
    // 1.5 sqrt(1 + (11.78414/12)^2) = 2.10233 across the main roof; the jacks lose
    // 12 x 2.10233 / 0.20946 = 120.442 of run to it, more than half the span: the adjusted
    // span 51.9375 - 2 x 120.442 + 2 x 59.128 = -70.69. The span takes 2 x 120.442 + 1.5 =
    // 242.385, at least 20'-2 7/16"; or the addition a rise of 24 x 2.10233 / (51.9375 - 1.5)
    // = 1.00036 per 12, atan(1.00036 / 12) = 4.7654, at least 4.77 degrees.
    CRezude r = Imperial();
    r.SetSlope(static_cast<float>(12 * std::tan(1 * kDegToRad)));
    r.Span(51.9375f);
    RoofInputs in = Roof(RoofType::BlindValley, r);
    in.mainSlope = 12 * std::tan(44.48 * kDegToRad);
    EXPECT_EQ(Said(figures::CutFaults(in)),
              std::vector<std::string>{Fault(1, CutMember::Common, "run",
                                             "The addition's span (4'-3 15/16\") is too short for its slope: at least "
                                             "20'-2 7/16\", or an addition of at least 4.77\xC2\xBA")});
    in.first.Span(242.4375f);
    EXPECT_TRUE(figures::CutFaults(in).empty());
}

// Main roof 16/12: a plate 1 1/2" thick rises 1.5 sqrt(1 + (16/12)^2) = 1.5 x 5/3 = 2.5 across
// it, and the jacks lose 12 x 2.5 / rise of run to it; ridge 1 1/2".
// - At 1/12 and a span of 5'-1 1/2" they lose 30: half the span, 30.75, less 30 and half the
//   ridge leaves them no run; the jack drawn there would be 0 long. The span must pass
//   2 x 30 + 1.5 = 61.5: at least 61 9/16", which leaves 1/32 of run. The addition's bound:
//   24 x 2.5 / (61.5 - 1.5) = 1 per 12, atan(1/12) = 4.764 degrees, at least 4.77.
// - At 6/12 and 6 1/2" they lose 5, short by 2.5: the span must pass 2 x 5 + 1.5 = 11.5, at
//   least 11 9/16"; the addition must pass a rise of 24 x 2.5 / (6.5 - 1.5) = 12, 45 degrees
//   exactly, where the jacks lose 2.5 and have no run: at least 45.01 (12 tan 45.01 =
//   12.0042, losing 2.49913, a run of 0.00087).
TEST(CutFaults, ABlindValleyWhoseJacksRunZeroIsRefusedAsOneBelowZero)
{
    auto roof = [](float rise, float span) {
        CRezude r = Imperial();
        r.SetSlope(rise);
        r.Span(span);
        RoofInputs in = Roof(RoofType::BlindValley, r);
        in.mainSlope = 16;
        return in;
    };
    EXPECT_EQ(Said(figures::CutFaults(roof(1, 61.5f))),
              std::vector<std::string>{Fault(1, CutMember::Common, "run",
                                             "The addition's span (5'-1 1/2\") is too short for its slope: at least "
                                             "5'-1 9/16\", or an addition of at least 4.77\xC2\xBA")});
    EXPECT_TRUE(figures::CutFaults(roof(1, 61.5625f)).empty());
    EXPECT_EQ(Said(figures::CutFaults(roof(6, 6.5f))),
              std::vector<std::string>{Fault(1, CutMember::Common, "run",
                                             "The addition's span (6 1/2\") is too short for its slope: at least "
                                             "11 9/16\", or an addition of at least 45.01\xC2\xBA")});
    EXPECT_EQ(figures::CutFaults(roof(12, 6.5f)).size(), 1u);
    EXPECT_TRUE(figures::CutFaults(roof(static_cast<float>(12 * std::tan(45.01 * kDegToRad)), 6.5f)).empty());
}

TEST(CutFaults, ARunShorterThanItsMembersAllowances)
{
    struct Case {
        const char* what;
        RoofType type;
        bool metric;
        float run, ridge;
        const char* said;
    };
    // The common's allowance half the ridge board (the shed's all of it); the hip's half the
    // commons' diagonal, 1.5 sqrt 2 / 2 = 1.0607, over the hip's 1.41421 per foot of run. The
    // run they are sent to must also hold each member's seat at its default heel, two thirds of
    // the commons' plumb cut, so it is no seat past its run at once.
    // Metric 500/1000, commons 38 x 184: plumb cut 184 sqrt 1.25 = 205.718, heel 137.145, seat
    // (205.718 - 137.145) / 0.5 = 137.145: the gable's run at least 19 + 137.145 = 156.145,
    // past it by a step the field shows, 157 mm; the shed's 38 + 137.145, 176 mm.
    // Imperial 6/12, commons and hip 1 1/2" x 7 1/4", no ridge board: the common's plumb cut
    // 8.10578, heel 5.40385, seat 5.40385. The hip rises 6 / 16.970562 = 0.353553: plumb cut
    // 7.25 x 1.06066 = 7.68979, drop 0.75 x 0.353553 = 0.26517, seat (7.68979 - 5.40385 +
    // 0.26517) / 0.353553 = 7.21566 on a run of 1.41421 x run - 1.06066: the run at least
    // (7.21566 + 1.06066) / 1.41421 = 5.85225, 5 7/8" (the common's 5.40385 is less).
    const Case cases[] = {
        {"gable", RoofType::CommonGable, true, 10, 38,
         "The run (10 mm) is too short for the ridge allowances: at least 157 mm"},
        {"gable, an adjusted run of 0", RoofType::CommonGable, true, 19, 38,
         "The run (19 mm) is too short for the ridge allowances: at least 157 mm"},
        {"shed", RoofType::CommonShed, true, 20, 38,
         "The run (20 mm) is too short for the ridge allowances: at least 176 mm"},
        {"hip without a ridge board", RoofType::Hip, false, 0.5f, 0,
         "The run (1/2\") is too short for the ridge allowances: at least 5 7/8\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CRezude r = c.metric ? Metric() : Imperial();
        r.SetSlope(c.metric ? 500.0f : 6.0f);
        r.SetHipEndSlope(r.Slope());
        r.Span(c.run);
        r.RidgeThickness(c.ridge);
        const std::vector<CutFault> faults = figures::CutFaults(Roof(c.type, r));
        ASSERT_FALSE(faults.empty());
        EXPECT_EQ(faults.front().cut, Cut::Run);
        EXPECT_EQ(faults.front().reason, c.said);
    }
    // Past the bound the run is cut; a gable of run 0 without a ridge board has nothing cut off.
    // The heel is locked past the plumb cut, 184 sqrt(1.25) = 205.7, which keeps it there with
    // no seat: at the default heel the seat, 205.7 / 3 / 0.5 = 137 mm, would run past the 1 mm
    // the ridge board leaves.
    for (const auto& [run, ridge] : {std::pair{20.0f, 38.0f}, std::pair{0.0f, 0.0f}}) {
        CRezude r = Metric();
        r.SetSlope(500);
        r.Span(run);
        r.RidgeThickness(ridge);
        r.Heel(206);
        r.HeelLocked(true);
        EXPECT_TRUE(figures::CutFaults(Roof(RoofType::CommonGable, r)).empty()) << run;
    }
    // At the bound named the roof is cut, default heel and all; a step short of it the seat
    // still runs past the run.
    struct Taken {
        const char* what;
        RoofType type;
        bool metric;
        float run, ridge;
        bool cut;
    };
    const Taken taken[] = {
        {"gable at 157", RoofType::CommonGable, true, 157, 38, true},
        {"gable at 156", RoofType::CommonGable, true, 156, 38, false},
        {"shed at 176", RoofType::CommonShed, true, 176, 38, true},
        {"shed at 175", RoofType::CommonShed, true, 175, 38, false},
        {"hip at 5 7/8", RoofType::Hip, false, 5.875f, 0, true},
        {"hip at 5 13/16", RoofType::Hip, false, 5.8125f, 0, false},
    };
    for (const Taken& c : taken) {
        SCOPED_TRACE(c.what);
        CRezude r = c.metric ? Metric() : Imperial();
        r.SetSlope(c.metric ? 500.0f : 6.0f);
        r.SetHipEndSlope(r.Slope());
        r.Span(c.run);
        r.RidgeThickness(c.ridge);
        const std::vector<CutFault> faults = figures::CutFaults(Roof(c.type, r));
        EXPECT_EQ(faults.empty(), c.cut) << ::testing::PrintToString(Said(faults));
        if (!c.cut && !faults.empty())
            EXPECT_EQ(faults.front().cut, Cut::SeatPastRun);
    }
    // The octagon's longest jack stands (16 - 1.5) / 2 beside its face's middle: it reaches its
    // hip's centre line 7.25 / tan 22.5 = 17.503 in, less half the hip across it, 0.75 / cos
    // 67.5 = 1.9598: a run of 19.463 leaves it none. Its seat at the default heel, 5.40385 as
    // the common's above, must fit within its run as well: at least 24.867, 2'-0 7/8".
    CRezude o = Imperial();
    o.SetSlope(6);
    o.Span(12);
    EXPECT_EQ(Said(figures::CutFaults(Roof(RoofType::Octagon, o))),
              std::vector<std::string>{Fault(1, CutMember::Common, "run",
                                             "The run (1'-0\") is too short for the longest jack beside the hips at "
                                             "that spacing: at least 2'-0 7/8\"")});
    o.Span(24.875f);
    EXPECT_TRUE(figures::CutFaults(Roof(RoofType::Octagon, o)).empty());
    o.Span(24.8125f); // a run of 5.35", short of its seat
    EXPECT_EQ(Said(figures::CutFaults(Roof(RoofType::Octagon, o))).size(), 1u);
}

// A seat cut longer than its member's run from the heel's plumb line to the ridge cut runs out
// past the member's ridge end. The engine's seat is (plumb cut - heel) / (rise / unit run).
TEST(CutFaults, ASeatLongerThanItsMembersRun)
{
    // Imperial common gable, 1/2 over 12, run 12', ridge board 1 1/2" (adjusted run 143.25" =
    // 11'-11 1/4"), commons 1 1/2" x 11 1/4", heel locked at 1". Plumb cut
    // sqrt((0.5 x 11.25 / 12)^2 + 11.25^2) = 11.25976; seat (11.25976 - 1) x 24 = 246.23" =
    // 20'-6 1/4". It ends within the run at a heel of 11.25976 - 143.25 / 24 = 5.29101, at
    // least 5 5/16"; at 5 1/4" the seat is 6.00976 x 24 = 144.23", still past 143.25.
    CRezude gable = Imperial();
    gable.Depth(11.25f);
    gable.SetSlope(0.5f);
    gable.Span(144);
    gable.Heel(1);
    gable.HeelLocked(true);
    EXPECT_EQ(Said(figures::CutFaults(Roof(RoofType::CommonGable, gable))),
              std::vector<std::string>{Fault(1, CutMember::Common, "seat past run",
                                             "The common's seat (20'-6 1/4\") is longer than its run to the ridge "
                                             "cut (11'-11 1/4\"): a heel of at least 5 5/16\"")});
    EXPECT_EQ(figures::CutWhy(figures::CutFaults(Roof(RoofType::CommonGable, gable)), 1, CutMember::Common, true),
              std::optional<std::string>("(seat too long)"));
    gable.Heel(5.25f);
    EXPECT_EQ(figures::CutFaults(Roof(RoofType::CommonGable, gable)).size(), 1u);
    gable.Heel(5.3125f); // (11.25976 - 5.3125) x 24 = 142.73"
    EXPECT_TRUE(figures::CutFaults(Roof(RoofType::CommonGable, gable)).empty());

    // Metric, 10/1000, run 600, ridge 38 (adjusted run 581), commons 38 x 184 at the default
    // heel. Plumb cut 184 sqrt(1 + 0.01^2) = 184.0092, the heel two thirds of it, the seat a
    // third of it over 0.01: 6134 mm. A heel of 184.0092 - 581 x 0.01 = 178.20, at least 179;
    // or at the default heel (d/3) sqrt(1 + t^2) / t <= 581, t >= 61.333 / sqrt(581^2 -
    // 61.333^2) = 0.106158, atan 6.0597: at least 6.06 degrees.
    CRezude shed = Metric();
    shed.SetSlope(10);
    shed.Span(600);
    EXPECT_EQ(Said(figures::CutFaults(Roof(RoofType::CommonGable, shed))),
              std::vector<std::string>{Fault(1, CutMember::Common, "seat past run",
                                             "The common's seat (6134 mm) is longer than its run to the ridge cut "
                                             "(581 mm): a heel of at least 179 mm, or a slope of at least "
                                             "6.06\xC2\xBA")});
    // At 100/1000 the seat is 184 sqrt(1.01) / 3 / 0.1 = 616 mm, past 581; at 107/1000,
    // 184 sqrt(1.011449) / 3 / 0.107 = 576 mm, within it.
    shed.SetSlope(100);
    EXPECT_EQ(figures::CutFaults(Roof(RoofType::CommonGable, shed)).size(), 1u);
    shed.SetSlope(107);
    EXPECT_TRUE(figures::CutFaults(Roof(RoofType::CommonGable, shed)).empty());
    // A locked heel of 179: (184.0092 - 179) / 0.01 = 501 mm; of 178, 601 mm.
    shed.SetSlope(10);
    shed.HeelLocked(true);
    shed.Heel(179);
    EXPECT_TRUE(figures::CutFaults(Roof(RoofType::CommonGable, shed)).empty());
    shed.Heel(178);
    EXPECT_EQ(figures::CutFaults(Roof(RoofType::CommonGable, shed)).size(), 1u);
}

TEST(CutFaults, AHipOrValleySeatLongerThanItsRun)
{
    // Imperial hip, 1/12, run 28", commons 1 1/2" x 7 1/4", hip 1 1/2" x 9 1/4", ridge 1 1/2",
    // heel locked at 7". The hip rises 1 per 16.970562 (0.058926); its run 28 x 16.970562 / 12
    // less half the commons' diagonal, 1.06066: 38.5373" = 3'-2 9/16". Plumb cut 9.25 x
    // sqrt(1 + 0.058926^2) = 9.26605, drop 0.75 x 0.058926 = 0.04419, so it sits at 7 - 0.04419
    // and its seat is (9.26605 - 6.95581) / 0.058926 = 39.206" = 3'-3 3/16". It ends within the
    // run at a heel of 9.26605 + 0.04419 - 38.5373 x 0.058926 = 7.0394, at least 7 1/16"
    // (seat 38.145"), which the common's plumb cut 7.2751 takes (its seat 0.28 x 12 = 3.3").
    CRezude hip = Imperial();
    hip.SetSlope(1);
    hip.SetHipEndSlope(1);
    hip.Span(28);
    hip.HipValDepth(9.25f);
    hip.Heel(7);
    hip.HeelLocked(true);
    EXPECT_EQ(Said(figures::CutFaults(Roof(RoofType::Hip, hip))),
              std::vector<std::string>{Fault(1, CutMember::Hip, "seat past run",
                                             "The hip's seat (3'-3 3/16\") is longer than its run to the ridge cut "
                                             "(3'-2 9/16\"): a heel of at least 7 1/16\"")});
    hip.Heel(7.0625f);
    EXPECT_TRUE(figures::CutFaults(Roof(RoofType::Hip, hip)).empty());

    // Imperial valley, 14/12, run 8", commons 1 1/2" x 3 1/2", valley 1 1/2" x 11 1/4", ridge
    // 1 1/2". The commons' plumb cut 3.5 sqrt(1 + (14/12)^2) = 5.37807, the heel two thirds of
    // it, 3.58538. The valley rises 14 / 16.970562 = 0.824957: plumb cut 11.25 x 1.296362 =
    // 14.58407, seat (14.58407 - 3.58538) / 0.824957 = 13.332" = 1'-1 5/16", on a run of
    // 8 sqrt 2 - 1.06066 = 10.253" (10 1/4"). The heel it takes, 14.58407 - 10.253 x 0.824957
    // = 6.126, is past the commons' plumb cut: the valley must be shallower, its plumb cut at
    // most 3.58538 + 10.253 x 0.824957 = 12.0437, 9.2904 deep: at most 9 1/4" (seat 10.19";
    // at 9 5/16" 10.29", past the run).
    CRezude valley = Imperial();
    valley.SetSlope(14);
    valley.Span(8);
    valley.Depth(3.5f);
    valley.HipValDepth(11.25f);
    EXPECT_EQ(Said(figures::CutFaults(Roof(RoofType::Valley, valley))),
              std::vector<std::string>{Fault(1, CutMember::Valley, "seat past run",
                                             "The valley's seat (1'-1 5/16\") is longer than its run to the ridge "
                                             "cut (10 1/4\"): a valley rezude of at most 9 1/4\"")});
    valley.HipValDepth(9.3125f);
    EXPECT_EQ(figures::CutFaults(Roof(RoofType::Valley, valley)).size(), 1u);
    valley.HipValDepth(9.25f);
    EXPECT_TRUE(figures::CutFaults(Roof(RoofType::Valley, valley)).empty());
}

// A run within a step of the plumb cut's heel leaves no heel a field can show: the seat rule
// names the run at which every member holds its seat instead.
TEST(CutFaults, ASeatPastARunNoHeelMendsNamesTheRun)
{
    // Imperial hip, 1/12, run 1/16", commons and hip 1 1/2" x 7 1/4", no ridge board, the
    // default heel. The commons' plumb cut 7.25 sqrt(1 + 1/144) = 7.275259, the heel two thirds
    // of it (4.850173), the seat a third of it over 1/12: 29.1005" (2'-5 1/8"), on a run of
    // 1/16". A heel of 7.275259 - 0.0625 / 12 = 7.2701 is 7 5/16" as a field shows it, past
    // the plumb cut. The hip rises 1 per 16.970563 (0.0589256): plumb cut 7.25 x 1.0017346 =
    // 7.262576, drop 0.75 x 0.0589256 = 0.044194, seat (7.262576 - 4.850173 + 0.044194) /
    // 0.0589256 = 41.690", on an adjusted run of r sqrt 2 - 1.06066 (half the commons'
    // diagonal): r at least (41.690 + 1.06066) / 1.414214 = 30.229", 2'-6 1/4" (the common's
    // own seat wants 29.1005"). At 2'-6 3/16" the hip's run is 41.630, short of its seat.
    CRezude hip = Imperial();
    hip.RidgeThickness(0);
    hip.SetSlope(1);
    hip.SetHipEndSlope(1);
    hip.Span(0.0625f);
    EXPECT_EQ(Said(figures::CutFaults(Roof(RoofType::Hip, hip))),
              (std::vector<std::string>{
                  Fault(1, CutMember::Hip, "run",
                        "The run (1/16\") is too short for the ridge allowances: at least 2'-6 1/4\""),
                  Fault(1, CutMember::Common, "seat past run",
                        "The common's seat (2'-5 1/8\") is longer than its run to the ridge cut (1/16\"): a run "
                        "of at least 2'-6 1/4\"")}));
    hip.Span(30.1875f);
    EXPECT_EQ(Said(figures::CutFaults(Roof(RoofType::Hip, hip))).size(), 1u);
    hip.Span(30.25f);
    EXPECT_TRUE(figures::CutFaults(Roof(RoofType::Hip, hip)).empty());

    // Metric gable, 50/1000, run 20, ridge 38 (adjusted run 1), commons 38 x 184 at the default
    // heel. Plumb cut 184 sqrt(1.0025) = 184.22986, the seat a third of it over 0.05: 1228.2 mm.
    // A heel of 184.22986 - 1 x 0.05 = 184.18 is 185 mm as a field shows it, past the plumb
    // cut. The seat ends within the run at a run of 20 + 1228.2 - 1 = 1247.2: at least 1248 mm
    // (at 1247 its run is 1228, short of 1228.2). No slope bound: the run is less than a third
    // of the depth.
    CRezude gable = Metric();
    gable.SetSlope(50);
    gable.Span(20);
    EXPECT_EQ(Said(figures::CutFaults(Roof(RoofType::CommonGable, gable))),
              std::vector<std::string>{Fault(1, CutMember::Common, "seat past run",
                                             "The common's seat (1228 mm) is longer than its run to the ridge cut "
                                             "(1 mm): a run of at least 1248 mm")});
    gable.Span(1247);
    EXPECT_EQ(figures::CutFaults(Roof(RoofType::CommonGable, gable)).size(), 1u);
    gable.Span(1248);
    EXPECT_TRUE(figures::CutFaults(Roof(RoofType::CommonGable, gable)).empty());
}

TEST(CutFaults, OnlyAFaultTheRoofHadNotIsNew)
{
    const CutFault seat{1, CutMember::Valley, Cut::Seat, "seat", "(valley too shallow)"};
    const CutFault run{1, CutMember::Common, Cut::Run, "run", "(run too short)"};
    const std::vector<CutFault> none;
    const std::vector<CutFault> before{seat};
    const std::vector<CutFault> both{seat, run};
    ASSERT_NE(figures::NewCutFault(none, before), nullptr);
    ASSERT_NE(figures::NewCutFault(before, both), nullptr);
    EXPECT_EQ(figures::NewCutFault(before, both)->reason, "run");
    EXPECT_EQ(figures::NewCutFault(before, before), nullptr);
    EXPECT_EQ(figures::NewCutFault(both, none), nullptr);
    // The why stands for the member's heel and seat, or for its run, not for another's.
    EXPECT_EQ(figures::CutWhy(both, 1, CutMember::Valley, true), std::optional<std::string>("(valley too shallow)"));
    EXPECT_EQ(figures::CutWhy(both, 1, CutMember::Valley, false), std::nullopt);
    EXPECT_EQ(figures::CutWhy(both, 1, CutMember::Common, false), std::optional<std::string>("(run too short)"));
    EXPECT_EQ(figures::CutWhy(both, 2, CutMember::Common, false), std::nullopt);
}

} // namespace

// A custom gambrel's top rezude on a raised wall: 2/12 over an upper span of 40" (a top run of
// 20 less half the ridge, 19.25), 1 1/2" x 7 1/4" on an upper fascia of 3 1/2". Its plumb cut
// 7.25 sqrt(1 + (1/6)^2) = 7.35000 and its heel the fascia over the slope's cosine, 3.5 x
// 1.013794 = 3.54828, leave a seat of (7.35000 - 3.54828) x 6 = 22.8103 (1'-10 13/16"). It fits
// at an upper span of 2 x (22.8103 + 0.75) = 47.121 (3'-11 1/8" the least shown past it), or at
// t >= 3.75 / sqrt(19.25^2 - 3.75^2) = 0.198610, 11.2335 degrees: 11.24 (tan 0.198728, a seat of
// 19.239) fits, 11.23 (0.198541, 19.257) does not. The bottom rezude, 29/12 over its 20" run,
// its plumb cut 7.25 x sqrt(1 + (29/12)^2) = 18.962, seats half of it over 29/12, 3.923, within.
TEST(CutFaults, AGambrelTopOnARaisedWallTooFlatForItsSeat)
{
    CRezude bottom = Imperial();
    bottom.RezudeType(Stored(RezudeKind::GambrelBottom));
    bottom.SetSlope(29);
    bottom.HipValSlope(2);
    bottom.Span(20);
    bottom.Purlins(false);
    CRezude top = Imperial();
    top.RezudeType(Stored(RezudeKind::GambrelTop));
    top.SetSlope(2);
    top.HipValSlope(29);
    top.Span(20);
    top.Purlins(false);
    const auto heelOn = [](double fascia, double rise) { return float(fascia * std::sqrt(1 + rise * rise / 144)); };
    top.Heel(heelOn(3.5, 2));
    EXPECT_EQ(Said(figures::CutFaults(Roof(RoofType::Gambrel, bottom, top))),
              std::vector<std::string>{Fault(2, CutMember::Common, "seat past run",
                                             "The top rezude's seat (1'-10 13/16\") is longer than its run to the "
                                             "ridge cut (1'-7 1/4\"): an upper span of at least 3'-11 1/8\", or an "
                                             "upper slope of at least 11.24\xC2\xBA")});
    for (const auto& [degrees, fits] : {std::pair{11.24, true}, {11.23, false}}) {
        const float rise = float(12 * std::tan(degrees * kDegToRad));
        top.SetSlope(rise);
        top.Heel(heelOn(3.5, rise));
        EXPECT_EQ(figures::CutFaults(Roof(RoofType::Gambrel, bottom, top)).empty(), fits) << degrees;
    }
    // On purlins the top rezude is cut on the bisector of the joint: no seat.
    top.SetSlope(2);
    top.Heel(0);
    bottom.Purlins(true);
    top.Purlins(true);
    EXPECT_TRUE(figures::CutFaults(Roof(RoofType::Gambrel, bottom, top)).empty());
}
