// The bay and dutch-hip members. Expected figures come from the bay's plan, worked in double
// precision apart from this code: with bay angle A the hip's plan run per unit run of the
// common is 1 / sin(90 - A/2) and the ledger's 1 / sin A, so for A = 45 and 8 in 12 the hip
// slope is 8 sin 67.5 = 7.391036 and the ledger slope 8 sin 45 = 5.656854; over a
// projection of 24 the hip runs 24 / sin 67.5 = 25.97741 and the ledger 24 / sin 45 =
// 33.94113. The bay values are those the dimension solver gives for back 96, face 48,
// angle 45: R36 = 12 / sin 45, R37 = 12 / sin 67.5, R31 = 96 - 2 x 24 / sin 45.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <optional>
#include <string>

#include "engine/rezude.h"
#include "rezude_figures.h"
#include "tests/support/german_locale.h"

namespace {

using rezude_test::EventCounter;
using rezude_test::ExpectFigures;

// Back 96, face 48, angle 45, projection 24; 8 in 12, 2x6 commons, 2x8 hips of 1.5, a
// 2x8 ridge board (the ledgers' lumber), fascia 5.5, overhang 12.
void BayInputs(CRezude& x, int32_t kind)
{
    x.RezudeType(kind);
    x.m_Back = 96;
    x.m_Face = 48;
    x.m_BayAngle = 45;
    x.m_Projection = 24;
    x.R30 = 33.94113f;
    x.R31 = 28.11775f;
    x.R36 = 16.97056f;
    x.R37 = 12.98871f;
    x.Slope(8);
    x.Depth(5.5f);
    x.HipValThickness(1.5f);
    x.HipValDepth(7.25f);
    x.RidgeThickness(1.5f);
    x.RidgeDepth(7.25f);
    x.FasciaHeight(5.5f);
    x.Overhang(12);
}

// The same bay in millimetres at 500 in 1000.
void MetricBayInputs(CRezude& x, int32_t kind, float slope)
{
    x.Units(1);
    BayInputs(x, kind);
    x.m_Projection = 600;
    x.R36 = 1414.214f;
    x.R37 = 1082.392f;
    x.Slope(slope);
    x.Depth(140);
    x.HipValDepth(184);
    x.RidgeThickness(38);
    x.RidgeDepth(184);
    x.HipValThickness(38);
    x.FasciaHeight(140);
    x.Overhang(300);
}

TEST(Bay, WorkedFigures)
{
    CRezude r;
    BayInputs(r, 11);
    EventCounter events(r);
    r.CalculateBay();
    EXPECT_EQ(events.count, 1);
    ExpectFigures(r, {
        REZUDE_FIGURE(HipValSlope, 7.391036),
        REZUDE_FIGURE(LedgerSlope, 5.656854),
        REZUDE_FIGURE(HipDegrees, 31.63),
        REZUDE_FIGURE(LedgerDegrees, 25.24),
        // The common takes the whole ridge thickness, the hip 1.5 / cos 22.5, the ledger
        // 1.5 tan 22.5; the centre ledger gains twice that.
        REZUDE_FIGURE(RidgeAllowance, 1.5),
        REZUDE_FIGURE(HipRidgeAllowance, 1.623588),
        REZUDE_FIGURE(LedgerRidgeAllowance, 0.6213203),
        REZUDE_FIELD(R32, 29.36039),
        // 1.5 tan 45 x 8 / 16.97056 and 0.75 tan 22.5 x 8 / 12.98871.
        REZUDE_FIGURE(LedgerDrop, 0.7071068),
        REZUDE_FIGURE(HipDrop, 0.1913417),
        REZUDE_FIGURE(HipValOverhang, 12.98871),
        REZUDE_FIGURE(LedgerOverhang, 16.97056),
        REZUDE_FIGURE(PlumbCut, 6.610177),
        REZUDE_FIGURE(Heel, 4.406785),
        REZUDE_FIGURE(Seat, 3.305088),
        REZUDE_FIGURE(CommonHeel, 4.406785),
        REZUDE_FIGURE(CommonSeat, 3.305088),
        REZUDE_FIELD(m_FasciaCut, 5.5),
        REZUDE_FIGURE(HipHeel, 4.215443),
        REZUDE_FIELD(m_HipValFasciaCut, 5.308658),
        REZUDE_FIGURE(HipValPlumbCut, 8.514837),
        REZUDE_FIGURE(HipValSeat, 6.980446),
        REZUDE_FIGURE(LedgerHeel, 3.699678),
        REZUDE_FIELD(m_LedgerFasciaCut, 4.792893),
        REZUDE_FIGURE(LedgerPlumbCut, 8.015177),
        REZUDE_FIGURE(LedgerSeat, 9.154554),
        REZUDE_FIGURE(HipValSpan, 25.97741),
        REZUDE_FIGURE(LedgerSpan, 33.94113),
        REZUDE_FIGURE(AdjSpan, 22.5),
        REZUDE_FIGURE(AdjHipSpan, 24.35382),
        REZUDE_FIGURE(AdjLedgerSpan, 33.31981),
        REZUDE_FIELD(m_AdjSpanWithOverhang, 34.5),
        REZUDE_FIELD(m_AdjHipSpanWithOverhang, 37.34253),
        REZUDE_FIELD(m_AdjLedgerSpanWithOverhang, 50.29037),
        REZUDE_FIELD(m_Rise, 15),
        REZUDE_FIELD(m_RiseWithOverhang, 23),
        REZUDE_FIELD(m_HipRise, 15),
        REZUDE_FIELD(m_HipRiseWithOverhang, 23),
        REZUDE_FIELD(m_LedgerRise, 15.70711),
        REZUDE_FIELD(m_LedgerRiseWithOverhang, 23.70711),
        // Length1 and Length2 are the bay common's whatever the kind.
        REZUDE_FIGURE(Length1, 27.04163),
        REZUDE_FIGURE(Length2, 41.46384),
        REZUDE_FIGURE(HipLength1, 28.60260),
        REZUDE_FIGURE(HipLength2, 43.85732),
        REZUDE_FIGURE(LedgerLength1, 36.83643),
        REZUDE_FIGURE(LedgerLength2, 55.59809),
        // Jack steps: 16 / tan 22.5 and 16 / tan 45 times sqrt(8^2 + 12^2) / 12.
        REZUDE_FIGURE(HipCommonDifference16, 46.42438),
        REZUDE_FIGURE(HipCommonDifference24, 69.63657),
        REZUDE_FIGURE(LedgerCommonDifference16, 19.22961),
        REZUDE_FIGURE(LedgerCommonDifference24, 28.84441),
    });
}

TEST(Bay, LeavesOtherMembersAlone)
{
    CRezude r;
    BayInputs(r, 10);
    r.Span(999);
    r.HipAngle1(33);
    r.HipEndSpan(77);
    r.HipFasciaCut(4);
    r.CalculateBay();
    EXPECT_EQ(r.Span(), 999.0f);
    EXPECT_EQ(r.HipAngle1(), 33.0f);
    EXPECT_EQ(r.HipEndSpan(), 77.0f);
    EXPECT_EQ(r.HipFasciaCut(), 4.0f);
    EXPECT_EQ(r.CommonDifference(), 0.0f);
    EXPECT_EQ(r.Overhang(), 12.0f);
    EXPECT_EQ(r.m_Projection, 24.0f);
    EXPECT_EQ(r.R31, 28.11775f);
}

TEST(Bay, NothingHappensUntilTheBayIsComplete)
{
    for (int missing = 0; missing < 4; ++missing) {
        CRezude r;
        BayInputs(r, 11);
        float* values[] = {&r.m_Projection, &r.m_Face, &r.m_Back, &r.m_BayAngle};
        *values[missing] = 0;
        r.Length1(777);
        r.HipDrop(777);
        r.HeelLocked(true);
        r.Heel(9);
        r.m_FasciaCut = 777;
        EventCounter events(r);
        r.CalculateBay();
        EXPECT_EQ(events.count, 0) << missing;
        EXPECT_EQ(r.Length1(), 777.0f) << missing;
        EXPECT_EQ(r.HipDrop(), 777.0f) << missing;
        EXPECT_EQ(r.Heel(), 9.0f) << missing;
        EXPECT_EQ(r.m_FasciaCut, 777.0f) << missing;
        EXPECT_EQ(r.R32, 0.0f) << missing;
        EXPECT_EQ(r.Pitch(), "") << missing;
    }
}

TEST(Bay, PitchTextsByKindImperial)
{
    struct Case {
        int32_t kind;
        float slope;
        const char *pitch, *hipPitch, *ledgerPitch;  // nullptr: unchanged
    };
    // Slope 11.25 puts the hip at 10.39364 (five characters kept) and the ledger at
    // 7.954951 (four): the common's text is cut by the slope of the member shown.
    const Case cases[] = {
        {10, 8, " 8/12", "7.39/12", nullptr},
        {11, 8, "8/12", "7.39/12", nullptr},
        {12, 8, "8/12", nullptr, "5.65/12"},
        {13, 8, nullptr, nullptr, nullptr},
        {0, 8, nullptr, nullptr, nullptr},
        {10, 11.25f, " 11.25/12", "10.39/12", nullptr},
        {11, 11.25f, "11.25/12", "10.39/12", nullptr},
        {12, 11.25f, "11.2/12", nullptr, "7.95/12"},
    };
    for (const Case& c : cases) {
        CRezude r;
        BayInputs(r, c.kind);
        r.Slope(c.slope);
        // Texts of an earlier calculation stay where the kind builds none.
        r.Calculate();
        const std::string oldPitch = r.Pitch(), oldHip = r.HipPitch(), oldLedger = r.LedgerPitch();
        EventCounter events(r);
        r.CalculateBay();
        EXPECT_EQ(events.count, 1) << c.kind;
        EXPECT_EQ(r.Pitch(), c.pitch ? c.pitch : oldPitch) << c.kind << " " << c.slope;
        EXPECT_EQ(r.HipPitch(), c.hipPitch ? c.hipPitch : oldHip) << c.kind << " " << c.slope;
        EXPECT_EQ(r.LedgerPitch(), c.ledgerPitch ? c.ledgerPitch : oldLedger)
            << c.kind << " " << c.slope;
    }
}

TEST(Bay, PitchTextsByKindMetric)
{
    struct Case {
        int32_t kind;
        float slope;
        const char *pitch, *hipPitch, *ledgerPitch;  // nullptr: unchanged (still empty)
    };
    // 500 gives a hip of 461.9398 and a ledger of 353.5534; 512.5 gives 473.4883 and
    // 362.3922 and rounds to 512 (halves to even); 123456.7 gives a ledger of 87297.07. The
    // common's own text holds the whole rise as every other pitch text: 414.0009 (the rise of
    // 22.4896 degrees) shows 414, its hip 414.0009 x sin 67.5 = 382.4914 shows 382.
    const Case cases[] = {
        {10, 500, " 500/1000", "462/1000", nullptr},
        {11, 500, "500/1000", "462/1000", nullptr},
        {12, 500, "500/1000", nullptr, "353.5/1000"},
        {10, 512.5f, " 512/1000", "473/1000", nullptr},
        {10, 414.0009f, " 414/1000", "382/1000", nullptr},
        {11, 512.5f, "512/1000", "473/1000", nullptr},
        {12, 512.5f, "512/1000", nullptr, "362.3/1000"},
        {11, 123456.7f, "12345/1000", "11405/1000", nullptr},
        {12, 123456.7f, "123457/1000", nullptr, "87297/1000"},
        {13, 500, nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        CRezude r;
        MetricBayInputs(r, c.kind, c.slope);
        r.CalculateBay();
        EXPECT_EQ(r.Pitch(), c.pitch ? c.pitch : "") << c.kind << " " << c.slope;
        EXPECT_EQ(r.HipPitch(), c.hipPitch ? c.hipPitch : "") << c.kind << " " << c.slope;
        EXPECT_EQ(r.LedgerPitch(), c.ledgerPitch ? c.ledgerPitch : "")
            << c.kind << " " << c.slope;
    }
}

TEST(Bay, MetricJackSteps)
{
    // L = sqrt(500^2 + 1000^2) = 1118.034 per 1000 of run; the spacings 16" and 24" are 406.4
    // and 609.6 mm: 406.4 / tan 22.5 x 1.118034 = 1096.944 and 609.6 / tan 22.5 x 1.118034 =
    // 1645.416 along the hip; 406.4 / tan 45 x 1.118034 = 454.369 and 681.5535 along the
    // ledger.
    CRezude r;
    MetricBayInputs(r, 10, 500);
    r.CalculateBay();
    ExpectFigures(r, {
        REZUDE_FIGURE(HipValSlope, 461.9398),
        REZUDE_FIGURE(LedgerSlope, 353.5534),
        REZUDE_FIGURE(HipCommonDifference16, 1096.944),
        REZUDE_FIGURE(HipCommonDifference24, 1645.416),
        REZUDE_FIGURE(LedgerCommonDifference16, 454.369),
        REZUDE_FIGURE(LedgerCommonDifference24, 681.5535),
        // Projection 600 less the ridge thickness 38, at 500 in 1000.
        REZUDE_FIGURE(AdjSpan, 562),
        REZUDE_FIELD(m_Rise, 281),
    });
}

TEST(Bay, MetricDutchHipJackSteps)
{
    // A dutch end is a bay of 90 degrees: its hip's jacks 16" (406.4 mm) apart along the wall
    // are 406.4 / tan 45 = 406.4 mm of run apart, so 406.4 x 1.118034 = 454.369 mm apart in
    // length at 500 in 1000, and 609.6 x 1.118034 = 681.5535 mm 24" apart; no ledger jacks.
    CRezude r;
    MetricBayInputs(r, 11, 500);
    r.m_BayAngle = 90;
    r.CalculateBay();
    ExpectFigures(r, {
        REZUDE_FIGURE(HipCommonDifference16, 454.369),
        REZUDE_FIGURE(HipCommonDifference24, 681.5535),
        REZUDE_FIGURE(LedgerCommonDifference16, 0),
        REZUDE_FIGURE(LedgerCommonDifference24, 0),
    });
}

TEST(Bay, DutchHipAngleOf90)
{
    // A dutch end 96 deep on a building 288 wide: R36 = 12, R37 = 12 / sin 45,
    // R31 = 288 - 2 x 96.
    CRezude r;
    BayInputs(r, 11);
    r.m_Back = 288;
    r.m_Face = 288;
    r.m_BayAngle = 90;
    r.m_Projection = 96;
    r.R30 = 96;
    r.R31 = 96;
    r.R36 = 12;
    r.R37 = 16.97056f;
    EventCounter events(r);
    r.CalculateBay();
    EXPECT_EQ(events.count, 1);
    ExpectFigures(r, {
        REZUDE_FIGURE(LedgerSlope, 8),
        REZUDE_FIGURE(HipValSlope, 5.656854),
        REZUDE_FIGURE(LedgerDrop, 0),
        REZUDE_FIGURE(LedgerCommonDifference16, 0),
        REZUDE_FIGURE(LedgerCommonDifference24, 0),
        REZUDE_FIELD(R32, 99),
        REZUDE_FIGURE(HipRidgeAllowance, 2.121320),
        REZUDE_FIGURE(LedgerRidgeAllowance, 1.5),
        REZUDE_FIGURE(HipDrop, 0.3535534),
        REZUDE_FIGURE(HipCommonDifference16, 19.22961),
        REZUDE_FIGURE(HipCommonDifference24, 28.84441),
        REZUDE_FIGURE(HipValSpan, 135.7645),
        REZUDE_FIGURE(LedgerSpan, 96),
    });
    EXPECT_TRUE(std::isfinite(r.LedgerCommonDifference16()));
}

TEST(Bay, HeelRules)
{
    struct Case {
        const char* what;
        bool heelLocked, seatLocked;
        float heel, seat;
        double expectHeel, expectSeat;
    };
    // PlumbCut sqrt((8 x 5.5 / 12)^2 + 5.5^2) = 6.610177, default heel 4.406785.
    const Case cases[] = {
        {"given heel 0, no lock", false, false, 0, 0, 4.406785, 3.305088},
        {"heel locked at 0", true, false, 0, 0, 4.406785, 3.305088},
        {"heel locked above the plumb cut", true, false, 8, 0, 6.610177, 0},
        {"heel locked", true, false, 3, 0, 3, 5.415266},
        {"seat locked", false, true, 0, 3, 4.610177, 3},
        {"seat locked too long", false, true, 0, 12, 4.406785, 3.305088},
    };
    for (const Case& c : cases) {
        CRezude r;
        BayInputs(r, 10);
        r.HeelLocked(c.heelLocked);
        r.SeatLocked(c.seatLocked);
        r.Heel(c.heel);
        r.Seat(c.seat);
        r.CalculateBay();
        EXPECT_NEAR(r.Heel(), c.expectHeel, 1e-4) << c.what;
        EXPECT_NEAR(r.Seat(), c.expectSeat, 1e-4) << c.what;
        EXPECT_NEAR(r.HipHeel(), c.expectHeel - 0.1913417, 1e-4) << c.what;
        EXPECT_NEAR(r.LedgerHeel(), c.expectHeel - 0.7071068, 1e-4) << c.what;
        EXPECT_EQ(r.Overhang(), 12.0f) << c.what;
    }
}

TEST(Bay, FasciaCutsWithoutOverhang)
{
    // Without an overhang the fascia covers the heels, whatever its height.
    for (float fascia : {2.0f, 5.5f, 20.0f}) {
        CRezude r;
        BayInputs(r, 10);
        r.Overhang(0);
        r.FasciaHeight(fascia);
        r.CalculateBay();
        EXPECT_NEAR(r.m_FasciaCut, 4.406785, 1e-4) << fascia;
        EXPECT_NEAR(r.m_HipValFasciaCut, r.HipHeel(), 1e-6) << fascia;
        EXPECT_NEAR(r.m_LedgerFasciaCut, r.LedgerHeel(), 1e-6) << fascia;
        EXPECT_NEAR(r.HipValOverhang(), 0, 1e-6) << fascia;
    }
    // With an overhang the fascia is limited by each member's plumb cut.
    CRezude tall;
    BayInputs(tall, 10);
    tall.FasciaHeight(20);
    tall.CalculateBay();
    EXPECT_NEAR(tall.m_FasciaCut, 6.610177, 1e-4);
    EXPECT_NEAR(tall.m_HipValFasciaCut, 6.610177 - 0.1913417, 1e-4);
    EXPECT_NEAR(tall.m_LedgerFasciaCut, 6.610177 - 0.7071068, 1e-4);
}

TEST(Bay, CentreLedgerKindComputesWithoutTexts)
{
    CRezude r;
    BayInputs(r, 13);
    EventCounter events(r);
    r.CalculateBay();
    EXPECT_EQ(events.count, 1);
    EXPECT_NEAR(r.R32, 29.36039, 1e-4);
    EXPECT_NEAR(r.LedgerLength1(), 36.83643, 1e-4);
    EXPECT_EQ(r.Pitch(), "");
    EXPECT_EQ(r.HipPitch(), "");
    EXPECT_EQ(r.LedgerPitch(), "");
}

TEST(Bay, UnsolvedRunsAndZeroSlopeFlowWithoutFault)
{
    // R36 and R37 still 0 (the solver has not run) or a flat roof: divisions by zero give
    // infinite or undefined values and the event is still raised.
    for (int which = 0; which < 2; ++which) {
        CRezude r;
        BayInputs(r, which == 0 ? 11 : 12);
        if (which == 0) {
            r.R36 = 0;
            r.R37 = 0;
        } else {
            r.Slope(0);
        }
        EventCounter events(r);
        r.CalculateBay();
        EXPECT_EQ(events.count, 1) << which;
        EXPECT_FALSE(r.Pitch().empty()) << which;
    }
}

TEST(Bay, GeneralTextsUseTheUsersDecimalMark)
{
    std::string pitch, hipPitch, ledgerPitch;
    bool german = false;
    {
        const sparvik_test::GermanNumbers numbers;
        german = numbers.Available();
        CRezude r;
        BayInputs(r, 10);
        r.Slope(8.5f);
        r.CalculateBay();
        pitch = r.Pitch();
        hipPitch = r.HipPitch();
        r.RezudeType(12);
        r.CalculateBay();
        ledgerPitch = r.LedgerPitch();
    }
    if (!german)
        GTEST_SKIP() << "no locale with a decimal comma on this machine";
    // The sign-place form keeps its point; the general form takes the user's mark:
    // 8.5 sin 67.5 = 7.852976, 8.5 sin 45 = 6.010408.
    EXPECT_EQ(pitch, " 8.5/12");
    EXPECT_EQ(hipPitch, "7,85/12");
    EXPECT_EQ(ledgerPitch, "6,01/12");
}

} // namespace
