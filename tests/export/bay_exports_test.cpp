// ExportBayPlan, ExportDutchPlan and ExportBayCenterLedger after their real views, through the
// export dispatch, in both unit systems (the same numbers in millimetres): the outline, the
// DIMENSIONs on their blocks, the labels, the title and the rows of the value table at the
// positions worked out by hand; the writer and the converter as they were; both readers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "document/document_state.h"
#include "engine/rezude.h"
#include "export/view_export.h"
#include "export/view_exports.h"
#include "tests/export/view_export_fixture.h"
#include "tests/support/shared_values.h"
#include "tests/views/worked_roofs.h"
#include "views/draw_bay_center_ledger.h"
#include "views/draw_bay_diagram.h"
#include "views/draw_bay_plan.h"
#include "views/draw_dutch_plan.h"

namespace {

using view_export_test::Dim;
using view_export_test::Line;
using view_export_test::Units;
using view_export_test::ViewExportTest;

using sparvik_test::kAny;
using sparvik_test::kPi;

// The lines of the file from `first` on are the point table's entries `edges` divided by `s`.
void ExpectEdges(const std::vector<Line>& lines, std::size_t first, const document::DocumentState& state,
                 const std::vector<std::pair<int, int>>& edges, double s)
{
    ASSERT_GE(lines.size(), first + edges.size());
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const Line& l = lines[first + i];
        const auto& a = state.m_Points[static_cast<std::size_t>(edges[i].first)];
        const auto& b = state.m_Points[static_cast<std::size_t>(edges[i].second)];
        EXPECT_NEAR(l.x1, a.X / s, 0.006) << "line " << first + i;
        EXPECT_NEAR(l.y1, a.Y / s, 0.006) << "line " << first + i;
        EXPECT_NEAR(l.x2, b.X / s, 0.006) << "line " << first + i;
        EXPECT_NEAR(l.y2, b.Y / s, 0.006) << "line " << first + i;
        EXPECT_FALSE(l.centre) << "line " << first + i;
    }
}

// ---- the bay plan and the key diagram -----------------------------------------------------------

// The worked bay: back 96, face 48, projection 24, angle 45 (the same numbers in millimetres in
// metric mode). By hand: P1 (96, 0), P2 = P1 + (-(96 - 48) / 2, -24) = (72, -24), P3 (24, -24);
// the side 24 / sin 45 = 33.941125, so P11 (33.941125, 0) and P18 (96 - 33.941125, 0).
class BayPlanExport : public ViewExportTest, public ::testing::WithParamInterface<Units> {
protected:
    BayPlanExport()
    {
        Use(GetParam());
        state.RoofType = 5;
        Enter(96, 48, 24, 45);
        panel.FtBayAngle().SetText("45");
        panel.LWRezude(0).SetLeftText("2");
        panel.LWRezude(0).SetRightText("6");
        panel.LWHipVal().SetLeftText("2");
        panel.LWHipVal().SetRightText("8");
        panel.LWRidge().SetLeftText("2");
        panel.LWRidge().SetRightText("10");
        panel.LWFascia(0).SetLeftText("1");
        panel.LWFascia(0).SetRightText("6");
        panel.FtOverhang(0).SetText("12 field");
    }
    void Enter(double back, double face, double projection, double angle)
    {
        worked_roofs::EnterBay(R(), panel, back, face, projection, angle);
    }
    // The plan, once the fourth bay value is derived.
    std::string DrawPlan(const std::string& name = "bay.dxf")
    {
        state.m_BayDerivedField = 4;
        ShowTab(0);
        views::DrawBayPlan(doc, R());
        return Export(name);
    }
    double s() const { return state.scalefactor; }
};

TEST_P(BayPlanExport, WorkedPlanAndFrontView)
{
    const std::string file = DrawPlan();
    const std::vector<Line> lines = Lines(file);
    ASSERT_EQ(lines.size(), 17u);
    const double side = 24 / std::sin(kPi / 4);
    const std::vector<Line> plan{{0, 0, 96, 0},       {96, 0, 72, -24},          {72, -24, 24, -24},
                                 {24, -24, 0, 0},     {24, -24, side, 0, true},  {72, -24, 96 - side, 0, true}};
    for (std::size_t i = 0; i < plan.size(); ++i) {
        EXPECT_NEAR(lines[i].x1, plan[i].x1, 0.006) << i;
        EXPECT_NEAR(lines[i].y1, plan[i].y1, 0.006) << i;
        EXPECT_NEAR(lines[i].x2, plan[i].x2, 0.006) << i;
        EXPECT_NEAR(lines[i].y2, plan[i].y2, 0.006) << i;
        EXPECT_EQ(lines[i].centre, plan[i].centre) << i;
    }
    ExpectEdges(lines, 6, state,
                {{4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 13}, {13, 4}, {6, 9}, {9, 15}, {7, 17}, {17, 16}, {5, 14}}, s());

    // Projection right of P1 at 96 + 4 T, back above it at 3 T, face below P3 at -24 - 3 T, the
    // side through (-4 T, 0).
    ExpectDimensions(file, {24, 96, 48, side}, Imperial()); // metric blocks in whole millimetres
    const std::vector<Dim> dims = Dims(file);
    EXPECT_EQ(dims[0].kind, Dim::Vertical);
    ExpectDimension(dims[0], 96, 0, 72, -24, 104, kAny);
    EXPECT_EQ(dims[1].kind, Dim::Horizontal);
    ExpectDimension(dims[1], 0, 0, 96, 0, kAny, 6);
    EXPECT_EQ(dims[2].kind, Dim::Horizontal);
    ExpectDimension(dims[2], 24, -24, 72, -24, kAny, -30);
    EXPECT_EQ(dims[3].kind, Dim::Aligned);
    ExpectDimension(dims[3], 0, 0, 24, -24, -8, 0);

    // The angle's field text, two characters: 2 T from the corner at half the angle below the
    // back line, 1.5 T down: (4 cos 22.5, -3).
    const auto angle = FindText(file, "45");
    ASSERT_TRUE(angle);
    EXPECT_EQ(angle->text, "45");
    EXPECT_NEAR(angle->x, 4 * std::cos(kPi / 8), 0.006);
    EXPECT_NEAR(angle->y, -3, 0.006);
    EXPECT_NEAR(angle->height, T, 1e-9);

    ExpectTitle(file, "Bay Plan View & Front View", 26, (MinX(s()) + MaxX(s())) / 2, MaxY(s()) + DimText(s()));

    // Thirteen rows right of the drawing, level with the back line; slots 4, 9, 10, 15 empty.
    const double x0 = MaxX(s()) + 2 * T, y0 = 0;
    const CRezude& r = R();
    auto L = [&](double v) { return state.MzrConverter1.Inch2Mezur(static_cast<float>(v)); };
    ExpectRow(file, x0, y0, 0, "Projection = " + panel.FtProjection().Text());
    ExpectRow(file, x0, y0, 1, "Width at Face = " + panel.FtFace().Text());
    ExpectRow(file, x0, y0, 2, "Width at Back = " + panel.FtBack().Text());
    ExpectRow(file, x0, y0, 3, "BayAngle = 45");
    ExpectRow(file, x0, y0, 5, "Common Slope = " + r.Pitch() + " (33.6901\xC2\xBA)");
    ExpectRow(file, x0, y0, 6, "Common Overhang = 12 field");
    ExpectRow(file, x0, y0, 7, "Common Heel = " + L(r.CommonHeel()));
    ExpectRow(file, x0, y0, 8, "Common Seat = " + L(r.CommonSeat()));
    ExpectRow(file, x0, y0, 11, "Common = 2 x 6");
    ExpectRow(file, x0, y0, 12, "Hip = 2 x 8");
    ExpectRow(file, x0, y0, 13, "Ledger = 2 x 10");
    ExpectRow(file, x0, y0, 14, "Fascia = 1 x 6");
    ExpectRow(file, x0, y0, 16, "Height Above Plate = " + L(double(r.m_Rise) + r.Heel()));
    EXPECT_EQ(TextsOf(file).size(), 1u + 1 + 13);
    EXPECT_TRUE(prompts.Messages().empty()) << MessageTitles().front();

    // The fascia row is written whatever the cut.
    state.marks.fasciaCut = document::FasciaCut::Square;
    EXPECT_TRUE(FindText(DrawPlan("square.dxf"), "Fascia = 1 x 6"));
    ExpectReadersOpenAll();
}

// A right angle: a rectangle, no side dimension (three DIMENSIONs on blocks 1-3), the angle's
// text "90" straight along the back line at 2 T (4 cos 45, -3).
TEST_P(BayPlanExport, RightAngleLeavesTheSideOut)
{
    Enter(96, 96, 24, 90);
    panel.FtBayAngle().SetText("90");
    const std::string file = DrawPlan();
    const std::vector<Line> lines = Lines(file);
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_NEAR(lines[3].x1, 0, 0.006);
    EXPECT_NEAR(lines[3].y1, -24, 0.006);
    ExpectDimensions(file, {24, 96, 96});
    const auto angle = FindText(file, "90");
    ASSERT_TRUE(angle);
    EXPECT_NEAR(angle->x, 4 * std::cos(kPi / 4), 0.006);
    EXPECT_NEAR(angle->y, -3, 0.006);
    EXPECT_TRUE(prompts.Messages().empty()) << MessageTitles().front();
    ExpectReadersOpenAll();
}

// The label's distance from the corner follows the field text's characters: "22.5" is 4 T
// out at -11.25 degrees.
TEST_P(BayPlanExport, AngleLabelByCharacters)
{
    Enter(96, 48, 24, 22.5);
    panel.FtBayAngle().SetText("22.5");
    const std::string file = DrawPlan();
    const auto angle = FindText(file, "22.5");
    ASSERT_TRUE(angle);
    EXPECT_NEAR(angle->x, 8 * std::cos(22.5 / 2 * kPi / 180), 0.006);
    EXPECT_NEAR(angle->y, -3, 0.006);
}

// While no bay value is derived: the key diagram, fixed at 1200 x 360 drawing units (120 x 36
// in inches, 1200 x 360 in millimetres), its six lines, its three DIMENSIONs on blocks 1-3
// whose block texts are the field names, the names again beside them centred, "Angle" left
// at (T, T / 2); no title, no table.
TEST_P(BayPlanExport, KeyDiagram)
{
    state.m_BayDerivedField = 0;
    ShowTab(0);
    views::DrawBayDiagram(doc);
    const std::string file = Export("key.dxf");
    const double w = 1200 / s(), d = 360 / s(), a = 360 * std::sqrt(2.0) / s();
    ExpectLines(file, {{0, 0, w, 0},
                       {w, 0, w - d, -d},
                       {w - d, -d, d, -d},
                       {d, -d, 0, 0},
                       {d, -d, a, 0, true},
                       {w - d, -d, w - a, 0, true}});
    ExpectDimensions(file, {d, w, w - 2 * d}, false);
    const std::vector<Dim> dims = Dims(file);
    ExpectDimension(dims[0], w, 0, w - d, -d, w + 4 * T, kAny);
    ExpectDimension(dims[1], 0, 0, w, 0, kAny, 3 * T);
    ExpectDimension(dims[2], w - d, -d, d, -d, kAny, -d - 3 * T);
    for (const auto& b : export_test::Blocks(file))
        EXPECT_TRUE(b.text.Text(1) == "Projection" || b.text.Text(1) == "Back" || b.text.Text(1) == "Face")
            << b.text.Text(1);

    const auto texts = TextsOf(file);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].text, "Projection");
    EXPECT_NEAR(texts[0].x, w + 3.5 * T, 0.006);
    EXPECT_NEAR(texts[0].y, -d / 2, 0.006);
    EXPECT_NEAR(texts[0].rotation, 90, 1e-9);
    EXPECT_EQ(texts[0].align, "C");
    EXPECT_EQ(texts[1].text, "Back");
    EXPECT_NEAR(texts[1].x, w / 2, 0.006);
    EXPECT_NEAR(texts[1].y, 3.5 * T, 0.006);
    EXPECT_EQ(texts[1].align, "C");
    EXPECT_EQ(texts[2].text, "Face");
    EXPECT_NEAR(texts[2].x, w / 2, 0.006);
    EXPECT_NEAR(texts[2].y, -d - 2.5 * T, 0.006);
    EXPECT_EQ(texts[2].align, "C");
    EXPECT_EQ(texts[3].text, "Angle");
    EXPECT_NEAR(texts[3].x, T, 0.006);
    EXPECT_NEAR(texts[3].y, T / 2, 0.006);
    EXPECT_EQ(texts[3].align, "L");
    EXPECT_TRUE(prompts.Messages().empty()) << MessageTitles().front();
    ExpectReadersOpenAll();
}

// A bay value at 0 once a value was derived: the plan's view draws nothing and leaves the
// point table of its last drawing; the export writes no plan from it.
TEST_P(BayPlanExport, BayValueAtZeroWritesNoPlan)
{
    DrawPlan();
    panel.FtFace().SetValue(0);
    views::DrawBayPlan(doc, R());
    const std::string file = Export("empty.dxf");
    EXPECT_TRUE(export_test::SectionEntities(file, "ENTITIES").empty());
    EXPECT_TRUE(prompts.Messages().empty()) << MessageTitles().front();
    ExpectReadersOpenAll();
}

// The window's AngleDistance: the distance along the angle (radians), each a Single; a result
// beyond a Single's range is the overflow, shown as "6 Overflow" titled
// "frmDocument.AngleDistance", both results 0.
TEST_F(ViewExportTest, WindowAngleDistance)
{
    struct Case {
        double angle, distance, dx, dy;
        bool overflow;
    };
    const Case cases[] = {
        {kPi / 3, 2, 1, std::sqrt(3.0), false},
        {-kPi / 8, 4, 4 * std::cos(kPi / 8), -4 * std::sin(kPi / 8), false},
        {0, 1e39, 0, 0, true},
        {kPi / 2, -1e39, 0, 0, true},
    };
    for (const Case& c : cases) {
        prompts.Clear();
        float dx = -1, dy = -1;
        exporting::WindowAngleDistance(doc, c.angle, c.distance, dx, dy);
        EXPECT_NEAR(dx, c.dx, 1e-6) << c.distance;
        EXPECT_NEAR(dy, c.dy, 1e-6) << c.distance;
        const auto messages = prompts.Messages();
        ASSERT_EQ(messages.size(), c.overflow ? 1u : 0u) << c.distance;
        if (c.overflow) {
            EXPECT_EQ(messages[0].text, "6 Overflow");
            EXPECT_EQ(messages[0].title, "frmDocument.AngleDistance");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothUnits, BayPlanExport, ::testing::Values(Units::Imperial, Units::Metric),
                         view_export_test::UnitsTestName);

// ---- the dutch hip plan -----------------------------------------------------------------------

// The dutch hip of the screen view's tests: a main run of 144, the dutch end back 192, face 96,
// projection 48 at 45 degrees. The plan by hand: P1 (192, 0), P2 = P1 + (-(192 - 96) / 2, -48)
// = (144, -48), P3 (48, -48); P17 (0, 40), P20 (192, 40) (400 drawing units above P0 and P1:
// 40 in inches, 400 in millimetres); P23 (96, 0), P19 (96, 40); P24 (48, 0), P18 (144, 0).
class DutchPlanExport : public ViewExportTest, public ::testing::WithParamInterface<Units> {
protected:
    DutchPlanExport()
    {
        Use(GetParam());
        state.RoofType = 8;
        CRezude& m = R();
        m.Span(144);
        m.Overhang(12);
        m.Slope(8);
        m.Calculate();
        m.degrees(33.69007f); // atan(8 / 12), as the slope field gives it
        CRezude& d = *state.Rezude2;
        d.Span(48);
        d.Overhang(12);
        d.Slope(8);
        d.Depth(7.25f);
        d.Thickness(1.5f);
        d.RidgeThickness(1.5f);
        d.FasciaHeight(5.5f);
        d.m_Projection = 48;
        d.m_Face = 96;
        d.m_Back = 192;
        d.m_BayAngle = 45;
        d.R31 = 96;
        d.R36 = 12;
        d.R37 = 16.970562f;
        d.RezudeType(10);
        d.CalculateBay();
        panel.FtProjection().SetValue(48);
        panel.FtFace().SetValue(96);
        panel.FtBack().SetValue(192);
        panel.FtBayAngle().SetValue(45);
        panel.FtSpan(0).SetText("144 main");
        panel.FtSpan(2).SetText("48 dutch");
        panel.FtOverhang(0).SetText("12 field");
        panel.LWRezude(0).SetLeftText("2");
        panel.LWRezude(0).SetRightText("6");
        panel.LWHipVal().SetLeftText("2");
        panel.LWHipVal().SetRightText("8");
        panel.LWRidge().SetLeftText("2");
        panel.LWRidge().SetRightText("10");
        panel.LWFascia(0).SetLeftText("1");
        panel.LWFascia(0).SetRightText("6");
    }
    std::string Draw(const std::string& name = "dutch.dxf")
    {
        ShowTab(0);
        views::DrawDutchPlan(doc, R(), *state.Rezude2);
        return Export(name);
    }
    double s() const { return state.scalefactor; }
};

TEST_P(DutchPlanExport, PlanFrontAndSideViews)
{
    state.marks.dutchLedger = false;
    state.marks.fasciaCut = document::FasciaCut::Square; // the fascia row is written all the same
    const std::string file = Draw();
    const std::vector<Line> lines = Lines(file);
    ASSERT_EQ(lines.size(), 7u + 9 + 7);
    const double u = 400 / s();
    const std::vector<Line> plan{{0, u, 48, -48},        {48, -48, 144, -48},     {144, -48, 192, u},
                                 {48, 0, 144, 0},        {96, 0, 96, u},          {48, -48, 48, 0, true},
                                 {144, -48, 144, 0, true}};
    for (std::size_t i = 0; i < plan.size(); ++i) {
        EXPECT_NEAR(lines[i].x1, plan[i].x1, 0.006) << i;
        EXPECT_NEAR(lines[i].y1, plan[i].y1, 0.006) << i;
        EXPECT_NEAR(lines[i].x2, plan[i].x2, 0.006) << i;
        EXPECT_NEAR(lines[i].y2, plan[i].y2, 0.006) << i;
        EXPECT_EQ(lines[i].centre, plan[i].centre) << i;
    }
    ExpectEdges(lines, 7, state,
                {{4, 5}, {5, 8}, {8, 13}, {13, 4}, {11, 32}, {15, 16}, {5, 9}, {9, 8}, {7, 6}, // front view
                 {25, 26}, {25, 21}, {21, 22}, {30, 31}, {21, 27}, {27, 28}, {28, 29}},        // side view
                s());

    // The projection right of P1 at 192 + 4 T, the outer wall below it at -48 - 3 T.
    ExpectDimensions(file, {48, 96});
    const std::vector<Dim> dims = Dims(file);
    EXPECT_EQ(dims[0].kind, Dim::Vertical);
    ExpectDimension(dims[0], 192, 0, 144, -48, 200, kAny);
    EXPECT_EQ(dims[1].kind, Dim::Horizontal);
    ExpectDimension(dims[1], 48, -48, 144, -48, kAny, -54);

    ExpectTitle(file, "Dutch Hip - Plan View, Front View, Side View", 44, (MinX(s()) + MaxX(s())) / 2,
                MaxY(s()) + DimText(s()));

    // Eleven rows right of the side view's wall, level with the back line; slot 6 empty. The
    // plan's plumb dimension ("48\"" or "1219": its block's text, T high, turned 90 degrees:
    // from its point's x - T to x, and up 0.6 T a character from its point's y) may stand
    // right of where the rows would start; where it reaches into their band (T over the back
    // line to the last row's baseline, 16.5 T under it) the rows start half a T past it.
    auto tableX = [&](const std::string& dxf) {
        const std::string name = Dims(dxf)[0].block;
        const std::vector<export_test::Block> blocks = export_test::Blocks(dxf);
        const auto plumb =
            std::find_if(blocks.begin(), blocks.end(), [&](const export_test::Block& b) { return b.name == name; });
        const double wall = state.m_Points[30].X / s() + 2 * T;
        if (plumb == blocks.end()) {
            ADD_FAILURE() << "no block " << name;
            return wall;
        }
        EXPECT_EQ(plumb->text.Number(50), 90);
        const double textX = plumb->text.Number(10), textY = plumb->text.Number(20);
        const double textTop = textY + 0.6 * T * double(plumb->text.Text(1).size());
        return textX > wall && textTop > -16.5 * T && textY < T ? textX + T / 2 : wall;
    };
    const double x0 = tableX(file), y0 = 0;
    const CRezude& r = R();
    auto L = [&](double v) { return state.MzrConverter1.Inch2Mezur(static_cast<float>(v)); };
    ExpectRow(file, x0, y0, 0, "Common Rezude Run = 144 main");
    ExpectRow(file, x0, y0, 1, "Dutch Rezude Run = 48 dutch");
    ExpectRow(file, x0, y0, 2, "Common Slope = " + r.Pitch() + " (33.6901\xC2\xBA)");
    ExpectRow(file, x0, y0, 3, "Common Overhang = 12 field");
    ExpectRow(file, x0, y0, 4, "Common Heel = " + L(r.CommonHeel()));
    ExpectRow(file, x0, y0, 5, "Common Seat = " + L(r.CommonSeat()));
    ExpectRow(file, x0, y0, 7, "Common Rezudes = 2 x 6");
    ExpectRow(file, x0, y0, 8, "Ridge = 2 x 10");
    ExpectRow(file, x0, y0, 9, "Fascia = 1 x 6");
    ExpectRow(file, x0, y0, 10, "Dutch Hip Rezude= 2 x 8");
    ExpectRow(file, x0, y0, 11, "Dutch Ledger Rezude = No Ledger");
    EXPECT_EQ(TextsOf(file).size(), 1u + 11);
    EXPECT_TRUE(prompts.Messages().empty()) << MessageTitles().front();

    // With a ledger, its row names the ridge's lumber the ledger is cut from.
    // (The second drawing spaces its figures by the first one's sizes: the side view moves.)
    state.marks.dutchLedger = true;
    const std::string ledger = Draw("ledger.dxf");
    ExpectRow(ledger, tableX(ledger), y0, 11, "Dutch Ledger Rezude = 2 x 10");
    ExpectReadersOpenAll();
}

// A bay value at 0: the view draws nothing and leaves its last point table; the export
// writes no plan from it.
TEST_P(DutchPlanExport, BayValueAtZeroWritesNoPlan)
{
    Draw();
    panel.FtBayAngle().SetValue(0);
    const std::string file = Draw("empty.dxf");
    EXPECT_TRUE(export_test::SectionEntities(file, "ENTITIES").empty());
    EXPECT_TRUE(prompts.Messages().empty()) << MessageTitles().front();
    ExpectReadersOpenAll();
}

INSTANTIATE_TEST_SUITE_P(BothUnits, DutchPlanExport, ::testing::Values(Units::Imperial, Units::Metric),
                         view_export_test::UnitsTestName);

// ---- the centre ledger ------------------------------------------------------------------------

// The ledger of the screen view's test: its top 40 + 3.5 = 43.5 above the plate, 60 long and
// 7.25 deep: P1 (0, 43.5), P0 (60, 43.5), P2 (60, 36.25), P3 (0, 36.25), P5 (60, 0).
class LedgerExport : public ViewExportTest, public ::testing::WithParamInterface<Units> {
protected:
    LedgerExport()
    {
        Use(GetParam());
        for (CRezude* r : {&R(), state.Rezude2.get()}) {
            r->m_Rise = 40;
            r->Heel(3.5f);
            r->R32 = 60;
            r->RidgeDepth(7.25f);
        }
        panel.FtProjection().SetText("24 proj");
        panel.FtFace().SetText("48 face");
        panel.FtBack().SetText("96 back");
        panel.FtBayAngle().SetText("45");
        panel.FtSpan(0).SetText("144 main");
        panel.FtSpan(2).SetText("48 dutch");
        panel.LWRezude(0).SetLeftText("2");
        panel.LWRezude(0).SetRightText("6");
        panel.LWHipVal().SetLeftText("2");
        panel.LWHipVal().SetRightText("8");
        panel.LWRidge().SetLeftText("2");
        panel.LWRidge().SetRightText("10");
        panel.LWFascia(0).SetLeftText("1");
        panel.LWFascia(0).SetRightText("6");
    }
    // The view of the ledger's rezude, then the export the dispatch chooses: a bay's ledger by
    // Rezude1's member type, a dutch hip's by its tab.
    std::string Draw(int roofType, const std::string& name)
    {
        state.RoofType = roofType;
        CRezude& ledger = roofType == 8 ? *state.Rezude2 : R();
        R().RezudeType(roofType == 5 ? 13 : 0);
        ShowTab(4);
        views::DrawBayCenterLedger(doc, ledger);
        return Export(name);
    }
    double s() const { return state.scalefactor; }
    void ExpectBoard(const std::string& file)
    {
        // The board, then the plate under it (a centre line from x 0 to the height's foot).
        ExpectLines(file, {{0, 43.5, 60, 43.5},
                           {60, 43.5, 60, 36.25},
                           {60, 36.25, 0, 36.25},
                           {0, 36.25, 0, 43.5},
                           {0, 0, 60, 0, true}});
        ExpectDimensions(file, {60, 43.5}, Imperial()); // metric blocks in whole millimetres
        const std::vector<Dim> dims = Dims(file);
        EXPECT_EQ(dims[0].kind, Dim::Horizontal);
        ExpectDimension(dims[0], 60, 43.5, 0, 43.5, kAny, 43.5 + 2 * T);
        EXPECT_EQ(dims[1].kind, Dim::Vertical);
        ExpectDimension(dims[1], 60, 43.5, 60, 0, 60 + 4 * T, kAny);
    }
    std::string L(double v) const { return state.MzrConverter1.Inch2Mezur(static_cast<float>(v)); }
};

// A bay: square cut, nine rows, the ledger's in slots 9 and 10; with the fascia row in slot 8
// they move down to 10 and 11 (ten rows), no gap left.
TEST_P(LedgerExport, BayLedger)
{
    state.marks.fasciaCut = document::FasciaCut::Square;
    const std::string file = Draw(5, "bay.dxf");
    ExpectBoard(file);
    ExpectTitle(file, "Bay Center Ledger", 17, (MinX(s()) + MaxX(s())) / 2, MaxY(s()) + DimText(s()));
    const double x0 = MaxX(s()) + 6 * T, y0 = 43.5;
    ExpectRow(file, x0, y0, 0, "Projection = 24 proj");
    ExpectRow(file, x0, y0, 1, "Width at Face = 48 face");
    ExpectRow(file, x0, y0, 2, "Width at Back = 96 back");
    ExpectRow(file, x0, y0, 3, "BayAngle = 45");
    ExpectRow(file, x0, y0, 5, "Common = 2 x 6");
    ExpectRow(file, x0, y0, 6, "Hip = 2 x 8");
    ExpectRow(file, x0, y0, 7, "Ledger = 2 x 10");
    ExpectRow(file, x0, y0, 9, "Center Ledger Length = " + L(60));
    ExpectRow(file, x0, y0, 10, "Height Above Plate = " + L(43.5));
    EXPECT_EQ(TextsOf(file).size(), 1u + 9);

    state.marks.fasciaCut = document::FasciaCut::Plumb;
    const std::string plumb = Draw(5, "plumb.dxf");
    EXPECT_EQ(Slots(plumb, y0, {"Fascia = ", "Center Ledger Length = ", "Height Above Plate = "}),
              (std::vector<int>{8, 10, 11}));
    EXPECT_EQ(TextsOf(plumb).size(), 1u + 10);
    EXPECT_TRUE(prompts.Messages().empty()) << MessageTitles().front();
    ExpectReadersOpenAll();
}

// A dutch hip: the ledger of Rezude2 (60 long, 43.5 up), the slope of Rezude1; six rows with
// the ledger's lumber (the ridge's, or "No Ledger"), then the ledger's length and height in
// slots 6 and 7, or the fascia in 6 and those in 7 and 8.
TEST_P(LedgerExport, DutchLedger)
{
    R().m_Rise = 10; // the main rezude's: not the ledger's
    R().R32 = 20;
    state.marks.dutchLedger = false;
    state.marks.fasciaCut = document::FasciaCut::Square;
    const std::string file = Draw(8, "dutch.dxf");
    ExpectBoard(file);
    ExpectTitle(file, "Dutch Center Ledger", 19, (MinX(s()) + MaxX(s())) / 2, MaxY(s()) + DimText(s()));
    const double x0 = MaxX(s()) + 6 * T, y0 = 43.5;
    ExpectRow(file, x0, y0, 0, "Common Rezude Run = 144 main");
    ExpectRow(file, x0, y0, 1, "Dutch Rezude Run = 48 dutch");
    ExpectRow(file, x0, y0, 2, "Slope = " + R().Pitch() + " (33.6901\xC2\xBA)");
    ExpectRow(file, x0, y0, 3, "Commons = 2 x 6");
    ExpectRow(file, x0, y0, 4, "Dutch Hip = 2 x 8");
    ExpectRow(file, x0, y0, 5, "Dutch Ledger = No Ledger");
    ExpectRow(file, x0, y0, 6, "Center Ledger Length = " + L(60));
    ExpectRow(file, x0, y0, 7, "Height Above Plate = " + L(43.5));
    EXPECT_EQ(TextsOf(file).size(), 1u + 8);

    state.marks.fasciaCut = document::FasciaCut::Plumb;
    state.marks.dutchLedger = true;
    const std::string plumb = Draw(8, "plumb.dxf");
    ExpectRow(plumb, x0, y0, 5, "Dutch Ledger = 2 x 10");
    EXPECT_EQ(Slots(plumb, y0, {"Fascia = ", "Center Ledger Length = ", "Height Above Plate = "}),
              (std::vector<int>{6, 7, 8}));
    EXPECT_TRUE(prompts.Messages().empty()) << MessageTitles().front();
    ExpectReadersOpenAll();
}

INSTANTIATE_TEST_SUITE_P(BothUnits, LedgerExport, ::testing::Values(Units::Imperial, Units::Metric),
                         view_export_test::UnitsTestName);

// Another roof type: the board, the plate under it and its two dimensions, no title and no
// table.
TEST_F(ViewExportTest, LedgerOfAnotherRoofTypeHasNoTable)
{
    state.RoofType = 0;
    R().m_Rise = 40;
    R().Heel(3.5f);
    R().R32 = 60;
    R().RidgeDepth(7.25f);
    ShowTab(4);
    views::DrawBayCenterLedger(doc, R());
    const std::string file = Write("other.dxf", [&](dxfwriter::CDxf& dxf) { exporting::ExportBayCenterLedger(doc, dxf); });
    files_.push_back(LastPath());
    EXPECT_EQ(Lines(file).size(), 5u);
    ExpectDimensions(file, {60, 43.5});
    EXPECT_TRUE(TextsOf(file).empty());
    EXPECT_TRUE(prompts.Messages().empty()) << MessageTitles().front();
    ExpectReadersOpenAll();
}

} // namespace
