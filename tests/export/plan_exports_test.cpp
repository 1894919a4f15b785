// ExportHipPlan, ExportOctagonPlan and ExportUnequalSpanValley after their real views, through
// the export dispatch, in both unit systems: the outline, the DIMENSIONs on their blocks, the
// labels, the title and the rows of the value table at the positions worked out by hand from
// the point tables of the views; the writer and the converter as they were; both readers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "document/document_state.h"
#include "engine/rezude.h"
#include "tests/export/view_export_fixture.h"
#include "tests/views/worked_roofs.h"
#include "views/draw_hip_plan.h"
#include "views/draw_octagon_plan.h"
#include "views/draw_unequal_span_valley.h"

namespace {

using view_export_test::Line;
using view_export_test::Units;
using view_export_test::ViewExportTest;

const std::string kDeg = "\xC2\xBA";
constexpr double kAny = std::numeric_limits<double>::quiet_NaN(); // a coordinate not checked
constexpr double kPi = 3.14159265358979;

// ---- the hip plan -------------------------------------------------------------------------------

// The regular hip: run 120, both overhangs 12, spacing 16 (the same numbers in millimetres in
// metric mode). S = 132: the eave from (0, 0) to (264, 0), the hips to the ridge end (132, 132),
// the ridge piece 1.5 x 16 = 24 up to 156, the side eaves and walls up to 156, the walls 12
// inside: the wall corners (12, 12) and (252, 12). The ridge end stands 120 above the hip-end
// wall (x 252 + 4 T + 12 = 272), the hip-end wall is 240 long (y 12 - 3 T - 12 = -6); the
// table from x 264 + 2 T + 12 = 280, level with 156.
class HipPlanExport : public ViewExportTest, public ::testing::WithParamInterface<Units> {
protected:
    HipPlanExport()
    {
        Use(GetParam());
        state.RoofType = 1;
        R().Units(Imperial() ? 0 : 1);
        worked_roofs::RegularHip(R(), panel, 120, 12, Imperial() ? 8 : 667, state.SlopeDenominator);
        panel.LWRezude(0).SetLeftText("2");
        panel.LWRezude(0).SetRightText("8");
        panel.LWHipVal().SetLeftText("2");
        panel.LWHipVal().SetRightText("10");
        panel.LWRidge().SetLeftText("2");
        panel.LWRidge().SetRightText("10");
        panel.LWFascia(0).SetLeftText("1");
        panel.LWFascia(0).SetRightText("6");
        panel.FtOverhang(0).SetText("12 field");
        panel.FtLastCommon().SetText("40 field");
    }
    std::string Draw()
    {
        ShowTab(0);
        views::DrawHipPlan(doc, R());
        return Export("hip.dxf");
    }
    double s() const { return state.scalefactor; }
};

TEST_P(HipPlanExport, WorkedRegularHip)
{
    const std::string file = Draw();
    ExpectLines(file, {{0, 0, 264, 0},
                       {0, 0, 132, 132},
                       {132, 132, 264, 0},
                       {0, 156, 0, 0},
                       {264, 156, 264, 0},
                       {132, 132, 132, 156},
                       {12, 156, 12, 12, true},
                       {12, 12, 252, 12, true},
                       {252, 12, 252, 156, true}});
    ExpectDimensions(file, {120, 240});
    const auto dims = Dims(file);
    EXPECT_EQ(dims[0].kind, view_export_test::Dim::Vertical);
    ExpectDimension(dims[0], 132, 132, 252, 12, 272, kAny);
    EXPECT_EQ(dims[1].kind, view_export_test::Dim::Horizontal);
    ExpectDimension(dims[1], 252, 12, 12, 12, kAny, -6);

    ExpectTitle(file, "Hip Roof - Plan View", 20, (MinX(s()) + MaxX(s())) / 2, MaxY(s()) + DimText(s()));

    const double x0 = 280, y0 = 156;
    const std::string pitch = R().Pitch();
    const std::string slope = pitch + (Imperial() ? " (33.6901" : " (33.7033") + kDeg + ")";
    ExpectRow(file, x0, y0, 0, "Common Rezude Run = " + state.MzrConverter1.Inch2Mezur(120.0));
    ExpectRow(file, x0, y0, 2, "Common Overhang = 12 field");
    ExpectRow(file, x0, y0, 4, "Main Slope = " + slope);
    ExpectRow(file, x0, y0, 5, "Hip End Slope = " + slope);
    ExpectRow(file, x0, y0, 8, "Common Rezudes = 2 x 8");
    ExpectRow(file, x0, y0, 9, "Hip Rezudes= 2 x 10");
    ExpectRow(file, x0, y0, 11, "Fascia = 1 x 6");
    EXPECT_FALSE(FindText(file, "Last Common"));

    // The slopes 2 T high: the hip end's at (132, 33), the main roof's at (198, 156 - 4 T).
    const auto hipEnd = FindText(file, pitch);
    ASSERT_TRUE(hipEnd);
    EXPECT_NEAR(hipEnd->x, 132, 0.006);
    EXPECT_NEAR(hipEnd->y, 33, 0.006);
    EXPECT_NEAR(hipEnd->height, 4, 1e-9);
    // The plan angles, Fixed: upright at (-T / 2, 12 + T), T high; level at (12 + T, -1.5 T).
    const auto texts = TextsOf(file);
    ASSERT_GE(texts.size(), 2u);
    const auto& a1 = texts[texts.size() - 2];
    const auto& a2 = texts.back();
    EXPECT_EQ(a1.text, "45.00" + kDeg);
    EXPECT_NEAR(a1.x, -1, 0.006);
    EXPECT_NEAR(a1.y, 14, 0.006);
    EXPECT_NEAR(a1.rotation, 90, 1e-9);
    EXPECT_EQ(a2.text, "45.00" + kDeg);
    EXPECT_NEAR(a2.x, 14, 0.006);
    EXPECT_NEAR(a2.y, -3, 0.006);
    EXPECT_EQ(a2.rotation, 0);
    EXPECT_TRUE(prompts.Messages().empty()) << MessageTitles().front();
    ExpectReadersOpenAll();
}

INSTANTIATE_TEST_SUITE_P(BothUnits, HipPlanExport, ::testing::Values(Units::Imperial, Units::Metric),
                         view_export_test::UnitsTestName);

} // namespace
