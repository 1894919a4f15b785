// The plan and layout sheets' frame: the thick pen's width, and the octagon table's spacing
// row in either unit system.

#include "sheets/plan_sheet.h"

#include <gtest/gtest.h>

#include "common/error.h"
#include "sheets/print_octagon_plan.h"
#include "tests/sheets/plan_sheet_fixture.h"

namespace sheets_test {
namespace {

// W = CLng(3 / (ScaleWidth / m_DrawingWidth) x m_linewidth), halves to even: a page six times
// the drawing's width gives 0.5 per unit of line weight.
TEST(ThickPenWidth, RoundsHalvesToEven)
{
    struct Case {
        float scaleWidth;
        int32_t drawingWidth;
        int16_t lineWidth;
        int16_t width;
    };
    for (const Case c : {Case{12000, 2000, 5, 2},  // 2.5
                         Case{12000, 2000, 3, 2},  // 1.5
                         Case{12000, 2000, 1, 0},  // 0.5
                         Case{12000, 2000, 7, 4},  // 3.5
                         Case{12000, 2000, 0, 0},  // no line weight: the thinnest pen
                         Case{10800, 3000, 1, 1},  // 0.83
                         Case{10800, 36000, 1, 10}}) // a drawing wider than the page
        EXPECT_EQ(sheets::ThickPenWidth(c.scaleWidth, c.drawingWidth, c.lineWidth), c.width)
            << c.scaleWidth << " " << c.drawingWidth << " " << c.lineWidth;
    // Nothing drawn on screen yet: the division fails.
    try {
        sheets::ThickPenWidth(10800, 0, 1);
        ADD_FAILURE() << "no error";
    } catch (const common::AppError& e) {
        EXPECT_EQ(e.number(), common::ErrDivByZero);
    }
}

class PlanSheetTest : public PlanSheetFixture {};

// The spacing row in inches in imperial mode, the converter back in feet and inches after it
// (the common difference row shows it); in metric mode the converter's units are left, and the
// page's unit marks are off again after it.
TEST_F(PlanSheetTest, OctagonSpacingRowInEitherUnitSystem)
{
    RequirePdfToText();
    state.RoofType = 9;
    ShowTab(0);
    CRezude& r = R();
    r.Span(120);
    r.HipValSpan(0);
    r.Overhang(12);
    r.Slope(8);
    r.spacing(24);
    r.RezudeType(9);
    r.CalculateOctagon();
    state.MzrConverter1.SetUnits(controls::FractMezur);
    state.MzrConverter1.SetFractionalValue(16);
    Print();
    EXPECT_TRUE(Has("Rezude Spacing = 24\"")) << Text();
    EXPECT_EQ(state.MzrConverter1.Units(), controls::FractMezur);

    Metric(8000);
    r.Span(3000);
    r.HipValSpan(0);
    r.Overhang(300);
    r.Slope(667);
    r.spacing(600);
    r.CalculateOctagon();
    Print();
    EXPECT_TRUE(Has("Rezude Spacing = 600 mm")) << Text();
    EXPECT_TRUE(Has("Common Run = 3000 mm")) << Text();
    EXPECT_EQ(state.MzrConverter1.Units(), controls::Millimeters);
    EXPECT_FALSE(state.MzrConverter1.ShowUnits());
    EXPECT_TRUE(Messages().empty()) << Messages().front();
}

} // namespace
} // namespace sheets_test
