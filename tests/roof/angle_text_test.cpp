// The text of a rise's own angle (roof::detail::AngleTextOfRise): the Single's seven digits
// where they read back as the angle's Single and, typed, as the rise; else the fewest digits
// that do; with the window's decimal mark. Each text is worked out in tests/support/
// angle_texts.h or beside it by hand (atan x 57.29577951308238, the rise back with pi as
// 3.14159265358979, float32 for the Singles).
#include "roof/roof_shared.h"

#include "roof_fixture.h"
#include "tests/support/angle_texts.h"

namespace {

using AngleTextOfRise = roof_test::RoofFixture;

TEST_F(AngleTextOfRise, TheFewestDigitsThatReadBackAsTheRise)
{
    struct Case {
        int32_t run;
        double rise;
        const char* point; // with a decimal point
        const char* comma; // the same with a decimal comma
    };
    const Case cases[] = {
        // The Single's seven digits read back: atan(2/12) = 9.46232220802563, Single 9.46232224,
        // 12 tan 9.462322 = 1.99999996, the Single 2; 45 exactly; atan(0.1) = 5.710593, 1000 tan
        // 5.710593 = 99.9999976.
        {12, 2, "9.462322", "9,462322"},
        {12, 12, "45", "45"},
        {1000, 100, "5.710593", "5,710593"},
        // One digit more: the Single's seven read as another Single or as another rise.
        {12, 5, sparvik_test::kAngleOf5Over12, "22,619865"},
        {12, 10, sparvik_test::kAngleOf10Over12, "39,805571"},
        {1000, 2414, sparvik_test::kAngleOf2414Over1000, "67,498208"},
        // Two more: eight read as another Single too.
        {12, 4, sparvik_test::kAngleOf4Over12, "18,4349488"},
        // A small rise, in plain decimals: atan(0.012 / 12) = 0.000999999666667 rad =
        // 0.0572957604145 degrees, Single 0.0572957620 (its neighbours 3.7e-9 either side).
        // Rounded at 7 decimals (0.0572958), 8 and 9 (0.05729576, nearer the Single below) it
        // reads as another Single; at 10 as its own, and 12 tan 0.0572957604 = 0.012 less 1e-13.
        {12, 0.012, "0.0572957604", "0,0572957604"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rise) + "/" + std::to_string(c.run));
        state.SlopeDenominator = c.run;
        state.MzrConverter1.SetLocaleDecimalMark('.');
        EXPECT_EQ(roof::detail::AngleTextOfRise(doc, c.rise), c.point);
        state.MzrConverter1.SetLocaleDecimalMark(',');
        EXPECT_EQ(roof::detail::AngleTextOfRise(doc, c.rise), c.comma);
    }
}

// An angle typed beside a rise it is not the angle of (a pair that holds the rise in full behind
// the one in use) shows as its Single: 0.05729577 is the Single 0.0572957695, whose general form
// is 5.729577E-02; rounded at 7 decimals (0.0572958) it reads as another Single (3.7e-9 apart),
// at 8 as its own. An angle of 30 keeps its seven digits.
TEST_F(AngleTextOfRise, ATypedSmallAngleReadsInPlainDecimals)
{
    state.SlopeDenominator = 12;
    state.MzrConverter1.SetLocaleDecimalMark('.');
    EXPECT_EQ(roof::detail::AngleText(doc, 0.05729577f, 0.012f), "0.05729577");
    EXPECT_EQ(roof::detail::AngleText(doc, 30.0f, 0.012f), "30");
    state.MzrConverter1.SetLocaleDecimalMark(',');
    EXPECT_EQ(roof::detail::AngleText(doc, 0.05729577f, 0.012f), "0,05729577");
}

} // namespace
