// ExportSaltbox and ExportGambrelPreview after their real views, through the export dispatch:
// the sections' outlines, the DIMENSIONs on the blocks of their own measurements with their
// lines at whole multiples of Below, the slope notes, the titles below the drawings and the
// value tables (rows that close up, the kneewalls' running slot, the fixed gambrel slopes),
// worked out by hand from the views' point tables; both readers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "document/document_state.h"
#include "engine/rezude.h"
#include "export/value_texts.h"
#include "export/view_exports.h"
#include "tests/export/view_export_fixture.h"
#include "tests/support/shared_values.h"
#include "tests/views/worked_roofs.h"
#include "views/draw_gambrel_preview.h"
#include "views/draw_saltbox.h"

namespace {

using document::FasciaCut;
using document::GambrelSupport;
using view_export_test::Dim;
using view_export_test::Line;
using view_export_test::Units;
using view_export_test::ViewExportTest;

using sparvik_test::kDeg;
using sparvik_test::kAny;

// ---- the dual slope section ---------------------------------------------------------------------

// Both rezudes the worked common of tests/views/rezude_view_support.h (8/12, run 144, 12 of
// overhang, 2x6, 1.5 ridge board, heel 3, plumb cut 6.6101773, seat 5.415266), square cut:
// the front from (0, 103.5) at the board to the wall line (-143.25, 8) and the tail (-155.25,
// 0); its cut 5.5 (cos, -sin) of atan(12 / 8) = (3.0508511, -4.5762766) to (-152.19915,
// -4.5762766), then to the heel cut's foot (-143.25, 5 - 3.6101773 = 1.3898227). The rear
// mirrors it from the board's far face x 1.5 about x 0.75. The runs: 144 each, on the base
// line 1.3898227, their dimension lines 4 B lower (8 with a kneewall). B = T = 2.
class SaltboxExport : public ViewExportTest {
protected:
    SaltboxExport()
    {
        state.RoofType = 4;
        rezude_view_test::WorkedCommon(F());
        rezude_view_test::WorkedCommon(Rr());
        state.marks.fasciaCut = FasciaCut::Square;
    }
    CRezude& F() { return *state.Rezude1; }
    CRezude& Rr() { return *state.Rezude2; }
    std::string Draw(const std::string& name)
    {
        ShowTab(0);
        views::DrawSaltbox(doc, F(), Rr());
        return Export(name);
    }
    static constexpr double kBase = 1.3898227;
};

class SaltboxUnits : public SaltboxExport, public ::testing::WithParamInterface<Units> {
protected:
    SaltboxUnits()
    {
        Use(GetParam());
        // The same roof in millimetres: the slope over the metric run that makes the same angle.
        if (!Imperial())
            for (CRezude* r : {&F(), &Rr()}) {
                r->Units(1);
                rezude_view_test::WorkedCommon(*r);
                r->Slope(8000.0f / 12);
            }
    }
};

TEST_P(SaltboxUnits, EqualRezudesSquareCut)
{
    const std::string file = Draw("saltbox.dxf");
    const auto lines = Lines(file);
    ASSERT_EQ(lines.size(), 22u); // 3 + 1 + 2 + 1 + 9 on the front and the board, 1 + 2 + 1 + 2 on the rear
    const std::vector<Line> head{{0, 103.5, -143.25, 8}, {-143.25, 8, -155.25, 0}, {-155.25, 0, -152.19915, -4.5762766},
                                 {-152.19915, -4.5762766, -143.25, kBase}};
    for (std::size_t i = 0; i < head.size(); ++i) {
        EXPECT_NEAR(lines[i].x1, head[i].x1, 0.006) << i;
        EXPECT_NEAR(lines[i].y1, head[i].y1, 0.006) << i;
        EXPECT_NEAR(lines[i].x2, head[i].x2, 0.006) << i;
        EXPECT_NEAR(lines[i].y2, head[i].y2, 0.006) << i;
    }
    int centre = 0;
    for (const Line& l : lines)
        centre += l.centre;
    EXPECT_EQ(centre, 2); // the heel lines

    // Seats at one height: no wall-height dimension, the front run on block 1.
    ExpectDimensions(file, {144, 144}, Imperial());
    const auto dims = Dims(file);
    ExpectDimension(dims[0], 0.75, kBase, -143.25, kBase, kAny, kBase - 4 * T);
    ExpectDimension(dims[1], 144.75, kBase, 0.75, kBase, kAny, kBase - 4 * T);

    // The slopes along the top: the front's from the front tail, the rear's 5 T (" 8/12" or
    // " 8/1000" counted) left of the rear tail at 156.75.
    const double s = state.scalefactor;
    const auto texts = TextsOf(file);
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, F().Pitch());
    EXPECT_NEAR(texts[0].x, -155.25, 0.006);
    EXPECT_NEAR(texts[0].y, MaxY(s), 0.006);
    EXPECT_NEAR(texts[1].x, 156.75 - double(Rr().Pitch().size()) * T, 0.006);

    ExpectTitle(file, "Dual Slope Roof", 15, (MinX(s) + MaxX(s)) / 2, MinY(s) - DimText(s));

    // Without the fascia rows the rows close up: the ridge in slot 7, the rear from slot 10.
    const double x0 = MaxX(s) + 3 * T, y0 = 103.5;
    ExpectRow(file, x0, y0, 0, "Front Slope = " + F().Pitch() + " (33.6901" + kDeg + ")");
    ExpectRow(file, x0, y0, 8, "Elev Difference = " + state.MzrConverter1.Inch2Mezur(0.0));
    EXPECT_EQ(Slots(file, y0, {"Front Seat = ", "Front Fascia = ", "Ridge Board = ", "Rear Slope = ", "Rear Seat = ",
                               "Rear Fascia = "}),
              (std::vector<int>{5, -1, 7, 10, 15, -1}));
    EXPECT_TRUE(prompts.Messages().empty()) << MessageTitles().front();

    // The plumb cut: each tail's level cut, and the fascia rows in slots 6 and 17.
    state.marks.fasciaCut = FasciaCut::Plumb;
    const std::string plumb = Draw("plumb.dxf");
    EXPECT_EQ(Lines(plumb).size(), 24u);
    EXPECT_EQ(Slots(plumb, y0, {"Front Fascia = ", "Ridge Board = ", "Elev Difference = ", "Rear Slope = ",
                                "Rear Fascia = "}),
              (std::vector<int>{6, 8, 9, 11, 17}));
    ExpectReadersOpenAll();
}

INSTANTIATE_TEST_SUITE_P(BothUnits, SaltboxUnits, ::testing::Values(Units::Imperial, Units::Metric),
                         view_export_test::UnitsTestName);

// Kneewalls 48 inside both walls, square cut: the kneewall lines (a centre line each), the
// full runs 8 B and the kneewall runs 4 B below the base line, and the kneewall rows in the
// running slots 17 and 18: each seat (37) 32 above the lower wall top (5).
TEST_F(SaltboxExport, KneewallsOnBothSides)
{
    rezude_view_test::WorkedCommon(F(), 48);
    rezude_view_test::WorkedCommon(Rr(), 48);
    const std::string file = Draw("kneewalls.dxf");
    const auto lines = Lines(file);
    EXPECT_EQ(lines.size(), 30u);
    int centre = 0;
    for (const Line& l : lines)
        centre += l.centre;
    EXPECT_EQ(centre, 4);
    ExpectDimensions(file, {144, 48, 144, 48});
    const auto dims = Dims(file);
    ExpectDimension(dims[0], 0.75, kBase, -143.25, kBase, kAny, kBase - 8 * T);
    ExpectDimension(dims[1], -95.25, kBase, -143.25, kBase, kAny, kBase - 4 * T);
    ExpectDimension(dims[3], 144.75, kBase, 96.75, kBase, kAny, kBase - 4 * T);
    const double y0 = 103.5;
    EXPECT_EQ(Slots(file, y0, {"Front Kneewall Elev. = ", "Rear Kneewall Elev. = "}), (std::vector<int>{17, 18}));
    EXPECT_TRUE(FindText(file, "Front Kneewall Elev. = 32\""));
    EXPECT_TRUE(FindText(file, "Rear Kneewall Elev. = 32\""));

    // Only the rear one: it takes the first kneewall slot; with the fascia rows that is 19.
    rezude_view_test::WorkedCommon(F());
    state.marks.fasciaCut = FasciaCut::Plumb;
    const std::string rear = Draw("rear.dxf");
    EXPECT_EQ(Slots(rear, y0, {"Front Kneewall Elev. = ", "Rear Kneewall Elev. = "}), (std::vector<int>{-1, 19}));
    ExpectDimensions(rear, {144, 144, 48});
    EXPECT_TRUE(prompts.Messages().empty()) << MessageTitles().front();
    ExpectReadersOpenAll();
}

// A rear kneewall 12 inside its wall: its run (120 drawing units on screen) is shorter than
// its text and the arrows' room, so the screen writes the text beside its arrows, right, and
// Dimension2 grows entry 12 (the extent it keeps) by the move. The file's front kneewall run
// is still measured from the kneewall's own foot: 48, from x -95.25 (0.75 - 96) to the wall
// line -143.25.
TEST_F(SaltboxExport, FrontKneewallRunAfterARearTextMovedRight)
{
    rezude_view_test::WorkedCommon(F(), 48);
    rezude_view_test::WorkedCommon(Rr(), 12);
    const std::string file = Draw("short-rear-kneewall.dxf");
    ExpectDimensions(file, {144, 48, 144, 12});
    const auto dims = Dims(file);
    ASSERT_EQ(dims.size(), 4u);
    ExpectDimension(dims[1], -95.25, kBase, -143.25, kBase, kAny, kBase - 4 * T);
    EXPECT_TRUE(prompts.Messages().empty()) << MessageTitles().front();
}

// The rear on 4/12 over 96 (its seat 63.75 above the front's) and a front kneewall: the wall
// heights first, on block 1, through the rear seat's end (the front rises more); the front eave
// is the lower, so the kneewall's run is written before the whole front run, and each names
// the block of its own measurement (blocks 3 and 2: the screen drew the whole run first).
TEST_F(SaltboxExport, WallHeightsAndTheKneewallRunFirst)
{
    rezude_view_test::WorkedCommon(F(), 48);
    worked_roofs::FourTwelve(Rr());
    const std::string file = Draw("heights.dxf");
    ExpectDimensions(file, {63.75, 48, 144, 96}, true, false);
    const auto dims = Dims(file);
    std::vector<std::string> names;
    for (const Dim& d : dims)
        names.push_back(d.block);
    EXPECT_EQ(names, (std::vector<std::string>{"*D1", "*D3", "*D2", "*D4"}));
    EXPECT_EQ(dims[0].kind, Dim::Vertical);
    ExpectDimension(dims[0], -137.834734, 5, 88.3574724, 68.75, 88.3574724, kAny);
    ExpectDimension(dims[1], -95.25, kBase, -143.25, kBase, kAny, kBase - 4 * T);
    ExpectDimension(dims[2], 0.75, kBase, -143.25, kBase, kAny, kBase - 8 * T);
    EXPECT_TRUE(FindText(file, "Elev Difference = 63.75\""));
    // The base level is the lower wall top, the front's (5).
    EXPECT_TRUE(FindText(file, "Front Kneewall Elev. = 32\""));
    EXPECT_TRUE(prompts.Messages().empty()) << MessageTitles().front();
    ExpectReadersOpenAll();
}

// The wall heights' text in its block reads left to right or bottom to top: rotation above -90
// and up to 90 degrees. The front heel 3.5 puts the front seat 0.5 below the rear's; "0.5"
// does not fit between its arrows, so it is written level (0, not 180: upside down). The rear
// on 4/12 over 96 puts its seat 63.75 above the front's: the text fits and reads up the
// dimension (90). The runs' texts are level.
TEST_F(SaltboxExport, WallHeightTextReadsLeftToRightOrBottomToTop)
{
    struct Case {
        const char* name;
        bool frontHeel;
        bool fourTwelve;
        double measured;
        double rotation;
    };
    const Case cases[] = {
        {"level.dxf", true, false, 0.5, 0},
        {"along.dxf", false, true, 63.75, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rezude_view_test::WorkedCommon(F());
        rezude_view_test::WorkedCommon(Rr());
        if (c.frontHeel)
            F().Heel(3.5f);
        if (c.fourTwelve)
            worked_roofs::FourTwelve(Rr());
        const std::string file = Draw(c.name);
        const std::vector<export_test::Block> blocks = export_test::Blocks(file);
        ASSERT_EQ(blocks.size(), 3u);
        EXPECT_NEAR(common::LeadingNumber(blocks[0].text.Text(1)), c.measured, 1e-3);
        for (std::size_t k = 0; k < blocks.size(); ++k) {
            SCOPED_TRACE(blocks[k].name);
            const double rotation = blocks[k].text.Number(50);
            EXPECT_GT(rotation, -90);
            EXPECT_LE(rotation, 90);
            EXPECT_NEAR(rotation, k == 0 ? c.rotation : 0, 0.006);
        }
        EXPECT_TRUE(prompts.Messages().empty()) << MessageTitles().front();
    }
    ExpectReadersOpenAll();
}

// A condition whose test fails (the rear rezude gone after the drawing) is shown once, titled
// with the routine's name, and the branch it guards is skipped: no rear kneewall, no row of
// it. The other rows are written.
TEST_F(SaltboxExport, FailingConditionSkipsItsBranch)
{
    rezude_view_test::WorkedCommon(Rr(), 48);
    ShowTab(0);
    views::DrawSaltbox(doc, F(), Rr());
    state.Rezude2.reset();
    const std::string file = Write("failing.dxf", [&](dxfwriter::CDxf& dxf) { exporting::ExportSaltbox(doc, dxf); });
    files_.push_back(LastPath());
    ASSERT_FALSE(prompts.Messages().empty());
    for (const auto& m : prompts.Messages()) {
        EXPECT_EQ(m.title, "ExportSaltbox");
        EXPECT_EQ(m.text, "91 - Object variable or With block variable not set");
    }
    for (const Line& l : Lines(file))
        EXPECT_FALSE(std::fabs(l.x1 - 96.75) < 0.006 && l.centre) << "the rear kneewall's centre line";
    EXPECT_FALSE(FindText(file, "Rear Kneewall Elev. = "));
    EXPECT_FALSE(FindText(file, "Rear Slope = "));
    EXPECT_TRUE(FindText(file, "Rear Run = "));
    EXPECT_TRUE(FindText(file, "Front Slope = "));
    ExpectReadersOpenAll();
}

// ---- the gambrel section -------------------------------------------------------------------------

// The worked gambrel of tests/views/worked_roofs.h on flush walls, square cut: P0 the origin,
// P1 (12, 29), the joints P2 (36, 87) and P5 (132, 87), the ridge P3 (84, 107), the wall tops
// P32 (12, 22) and P34 (156, 22); the eave points P22 (12, 14.615341) and P23 (156,
// 14.615341), the left tail's lower corner P18 (5.0820928, -2.1029348). The walls 6 wide with
// plates 1.5 thick (152 and 38 in metric mode), from the joints down to 22. The joint 65 above
// the wall top and the ridge 20 above the joint, 3 B left of the wall top (x 6); the overall
// width 144, 4 B under the tail's lower corner; the joints 96 apart, 5 B above the ridge.
class GambrelExport : public ViewExportTest, public ::testing::WithParamInterface<Units> {
protected:
    GambrelExport()
    {
        Use(GetParam());
        state.RoofType = 13;
        worked_roofs::WorkedGambrelBottom(B());
        worked_roofs::WorkedGambrelTop(Tp());
        // The same roof in millimetres: the slopes over the metric run that make the same angles.
        if (!Imperial()) {
            B().Slope(29000.0f / 12);
            Tp().Slope(5000.0f / 12);
        }
        Support(GambrelSupport::WallSupport);
        state.marks.fasciaCut = FasciaCut::Square;
        state.marks.gambrelFasciaCut = FasciaCut::Square;
        panel.FtSpan(2).SetText("8' upper");
        panel.LWFascia(0).SetLeftText("1");
        panel.LWFascia(0).SetRightText("6");
    }
    CRezude& B() { return *state.Rezude1; }
    CRezude& Tp() { return *state.Rezude2; }
    void Support(GambrelSupport support)
    {
        state.marks.gambrelSupport = support;
        B().Purlins(support == GambrelSupport::Purlins);
        Tp().Purlins(support == GambrelSupport::Purlins);
    }
    std::string Draw(const std::string& name)
    {
        ShowTab(0);
        FillSentinels();
        views::DrawGambrelPreview(doc, B(), Tp());
        return Export(name);
    }
};

TEST_P(GambrelExport, WorkedSectionOnFlushWalls)
{
    const std::string file = Draw("gambrel.dxf");
    const auto lines = Lines(file);
    // 9 top edges, 3 + 6 on the left, 3 + 6 on the right, 3 closing lines, 8 of the walls.
    ASSERT_EQ(lines.size(), 38u);
    EXPECT_NEAR(lines[1].x2, 36, 0.006);
    EXPECT_NEAR(lines[1].y2, 87, 0.006);
    const double W = Imperial() ? 6 : 152, Tk = Imperial() ? 1.5 : 38;
    const std::vector<Line> walls{{36, 87, 36, 22},           {36 + W, 87, 36 + W, 22},
                                  {36, 87 - Tk, 36 + W, 87 - Tk}, {36, 22 + Tk, 36 + W, 22 + Tk},
                                  {132, 87, 132, 22},         {132 - W, 87, 132 - W, 22},
                                  {132, 87 - Tk, 132 - W, 87 - Tk}, {132, 22 + Tk, 132 - W, 22 + Tk}};
    for (std::size_t i = 0; i < walls.size(); ++i) {
        const Line& l = lines[30 + i];
        EXPECT_NEAR(l.x1, walls[i].x1, 0.006) << i;
        EXPECT_NEAR(l.y1, walls[i].y1, 0.006) << i;
        EXPECT_NEAR(l.x2, walls[i].x2, 0.006) << i;
        EXPECT_NEAR(l.y2, walls[i].y2, 0.006) << i;
        EXPECT_FALSE(l.centre) << i;
    }

    ExpectDimensions(file, {65, 20, 144, 96}, Imperial());
    const auto dims = Dims(file);
    ExpectDimension(dims[0], 12, 22, 36, 87, 6, kAny);
    ExpectDimension(dims[1], 36, 87, 84, 107, 6, kAny);
    ExpectDimension(dims[2], 156, 14.615341, 12, 14.615341, kAny, -2.1029348 - 4 * T);
    ExpectDimension(dims[3], 36, 87, 132, 87, kAny, 107 + 5 * T);

    const double s = state.scalefactor;
    ExpectTitle(file, "Gambrel Roof (ridge board/purlins not shown)", 44, (MinX(s) + MaxX(s)) / 2,
                MinY(s) - DimText(s));

    // The regular gambrel's fixed slopes; no fascia row unless the fascia is cut plumb.
    const double x0 = MaxX(s) + 3 * T, y0 = 107;
    ExpectRow(file, x0, y0, 0,
              Imperial() ? "Upper Slope = 4.970563/12 (5/12)(22.5" + kDeg + ")" : "Upper Slope = 414/1000 (22.5" + kDeg + ")");
    ExpectRow(file, x0, y0, 1,
              Imperial() ? "Lower Slope = 28.970563/12 (29/12)(67.5" + kDeg + ")"
                         : "Lower Slope = 2414/1000 (67.5" + kDeg + ")");
    ExpectRow(file, x0, y0, 2, "Upper Span = 8' upper");
    EXPECT_FALSE(FindText(file, "Fascia = "));
    EXPECT_TRUE(prompts.Messages().empty()) << MessageTitles().front();
    ExpectReadersOpenAll();
}

INSTANTIATE_TEST_SUITE_P(BothUnits, GambrelExport, ::testing::Values(Units::Imperial, Units::Metric),
                         view_export_test::UnitsTestName);

class GambrelVariants : public GambrelExport {};

// Purlins: no walls, the joint cut written twice (P9 to P2, P2 to P8 with P8 = P9). A custom
// gambrel shows the rezudes' slopes; the plumb cut adds the fascia row in slot 11.
TEST_P(GambrelVariants, PurlinsCustomSlopesAndPlumbCut)
{
    Support(GambrelSupport::Purlins);
    state.marks.gambrelRegular = false;
    state.marks.fasciaCut = FasciaCut::Plumb;
    state.marks.gambrelFasciaCut = FasciaCut::Plumb;
    const std::string file = Draw("purlins.dxf");
    const auto lines = Lines(file);
    ASSERT_EQ(lines.size(), 30u);
    const Line& in = lines[9 + 3 + 3];  // P9 to P2
    const Line& out = lines[9 + 3 + 4]; // P2 to P8
    EXPECT_NEAR(in.x2, 36, 0.006);
    EXPECT_NEAR(in.y2, 87, 0.006);
    EXPECT_NEAR(out.x2, in.x1, 0.006);
    EXPECT_NEAR(out.y2, in.y1, 0.006);
    ExpectDimensions(file, {65, 20, 144, 96}, Imperial());
    const double s = state.scalefactor, x0 = MaxX(s) + 3 * T, y0 = 107;
    ExpectRow(file, x0, y0, 0, "Upper Slope = " + Tp().Pitch() + " (" + exporting::AngleNumber(Tp().degrees()) + kDeg + ")");
    ExpectRow(file, x0, y0, 1, "Lower Slope = " + B().Pitch() + " (" + exporting::AngleNumber(B().degrees()) + kDeg + ")");
    ExpectRow(file, x0, y0, 11, "Fascia = 1 x 6");
    EXPECT_TRUE(prompts.Messages().empty()) << MessageTitles().front();
    ExpectReadersOpenAll();
}

// Without an overhang on the lower rezude the view draws no tails and sets no P18 (here a
// sentinel far below); the overall width's dimension line stands 4 B under P22, the heel foot
// (0, -7), not under what P18 holds. No tail lines; the line P22 to P32 has length 0.
TEST_P(GambrelVariants, NoLowerOverhangTakesTheEavePoint)
{
    worked_roofs::WorkedGambrelBottom(B(), 0, 7);
    const std::string file = Draw("no_overhang.dxf");
    EXPECT_EQ(Lines(file).size(), 32u);
    ExpectDimensions(file, {65, 20, 144, 96}, Imperial());
    ExpectDimension(Dims(file)[2], 144, -7, 0, -7, kAny, -7 - 4 * T);
    EXPECT_TRUE(prompts.Messages().empty()) << MessageTitles().front();
    ExpectReadersOpenAll();
}

// Raised walls: the upper rezudes' top edges start at their tails P20 and P21 (the view's
// RaisedWall case: (33.8846154, 90.11859) and its mirror); the joints' width is measured at
// their height, still 96.
TEST_P(GambrelVariants, RaisedWalls)
{
    Support(GambrelSupport::WallSupportRaised);
    Tp().Heel(4);
    Tp().Overhang(2.1153846f);
    Tp().m_ActualRiseWithOverhang = 20.88141f;
    Tp().Seat(4.7f);
    const std::string file = Draw("raised.dxf");
    const auto lines = Lines(file);
    ASSERT_EQ(lines.size(), 38u);
    EXPECT_NEAR(lines[2].x2, 33.8846154, 0.006); // P2 to P20
    EXPECT_NEAR(lines[2].y2, 90.11859, 0.006);
    const auto dims = Dims(file);
    ASSERT_EQ(dims.size(), 4u);
    ExpectDimension(dims[3], 36, 90.11859, 132, 90.11859, kAny, 111 + 5 * T);
    ExpectDimensions(file, {65, 24, 144, 96}, Imperial());
    EXPECT_TRUE(prompts.Messages().empty()) << MessageTitles().front();
    ExpectReadersOpenAll();
}

INSTANTIATE_TEST_SUITE_P(BothUnits, GambrelVariants, ::testing::Values(Units::Imperial, Units::Metric),
                         view_export_test::UnitsTestName);

} // namespace
