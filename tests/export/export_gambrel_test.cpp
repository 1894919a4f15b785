// ExportGambrelRezude after the real DrawGambrelRezude, through the export dispatch: the
// top rezude on purlins, on a wall and on a raised wall, the bottom rezude under its three
// tail cuts, the cut-angle notes placed by the writer's Offset (1.25, unlike T = 2), the angle
// texts it keeps, the slope rows of both geometries, the legend slots that move with the
// bottom rezude's upper fascia row, and DIMENSIONs on their blocks for every support, cut,
// overhang and heel.
//
// The worked rezudes (imperial, sf 10), as the view tests work them: the bottom rezude a 36"
// run at 12/12 with a 12" overhang, 2x6, heel 3, on a wall; the top rezude a 96" run at
// 4/12 on purlins (Purlin_angle 30, joint cut 6), top cut 71.565°, bottom cut 48.435°.
#include <gtest/gtest.h>

#include "engine/rezude.h"
#include "export/export_gambrel_rezude.h"
#include "tests/export/diagram_fixture.h"
#include "tests/support/shared_values.h"
#include "views/draw_gambrel_rezude.h"

namespace {

using diagram_test::Row;
using document::FasciaCut;
using document::GambrelSupport;

using sparvik_test::kDeg;

class GambrelExportTest : public diagram_test::DiagramTest {
protected:
    GambrelExportTest()
    {
        state.RoofType = 13;
        panel.FTUpperFascia().SetText("5 1/2\"");
        panel.FtSpan(2).SetText("8'-0\"");
        panel.FtSpan(0).SetText("3'-0\"");
        panel.FtOverhang(0).SetText("1'-0\"");
        panel.FtRidge(0).SetText("2'-8\"");
        panel.FtRidge(1).SetText("4'-0\"");
        panel.FtHeel(0).SetText("3\"");
        panel.FtSeat(0).SetText("4 3/4\"");
        panel.LWRezude(0).SetLeftText("1 1/2");
        panel.LWRezude(0).SetRightText("5 1/2");
        panel.LWRidge().SetLeftText("1 1/2");
        panel.LWRidge().SetRightText("5 1/2");
        panel.LWFascia(0).SetLeftText("1");
        panel.LWFascia(0).SetRightText("4");
    }

    CRezude& Bottom() { return *state.Rezude1; }
    CRezude& Top() { return *state.Rezude2; }

    void WorkedBottom(bool purlins, float overhang = 12, float heel = 3)
    {
        CRezude& r = Bottom();
        r.RezudeType(19);
        r.Span(36);
        r.Slope(12);
        r.HipValSlope(4);
        r.degrees(45);
        r.Overhang(overhang);
        r.Thickness(1.5f);
        r.Depth(5.5f);
        r.RidgeThickness(1.5f);
        r.RidgeDepth(5.5f);
        r.FasciaHeight(4);
        r.HeelLocked(true);
        r.SeatLocked(false);
        r.Heel(heel);
        r.Purlins(false);
        r.CalculateGambrel();
        if (purlins) {
            r.Purlins(true);
            r.Purlin_angle = 30;
            r.m_PurlinCut = 6;
            r.TopAngle(40);
        }
    }
    void WorkedTop(bool purlins)
    {
        CRezude& r = Top();
        r.RezudeType(20);
        r.Span(96);
        r.Slope(4);
        r.HipValSlope(12);
        r.degrees(18.43495f);
        r.Overhang(0);
        r.Thickness(1.5f);
        r.Depth(5.5f);
        r.RidgeThickness(1.5f);
        r.RidgeDepth(5.5f);
        r.Heel(0);
        r.Purlins(purlins);
        r.CalculateGambrel();
        r.m_AdjSpanWithOverhang = 96;
        r.m_RiseWithOverhang = 32;
        r.PlumbCut(5.797509f);
        r.Seat(6);
        r.Purlin_angle = 30;
        r.m_PurlinCut = 6;
        r.TopAngle(71.56505f);
        r.BottomAngle(48.43495f);
    }
    void Support(GambrelSupport support) { state.marks.gambrelSupport = support; }
    void Cut(FasciaCut cut) { state.marks.fasciaCut = cut; }
    // The rezude drawn on its tab (bottom 1, top 2) and exported as the command does, with
    // the angle texts cleared in between: what the export keeps there is its own.
    std::string DrawAndExport(CRezude& r, const std::string& name = "gambrel.dxf")
    {
        ShowTab(&r == &Bottom() ? 1 : 2);
        views::DrawGambrelRezude(doc, r);
        state.m_AngleText1.clear();
        if (&r == &Top())
            state.m_AngleText2.clear();
        return ExportTab(name);
    }
};

// The slope rows of the regular geometry in imperial mode, then the spans and the overhang.
std::vector<Row> Head()
{
    return {
        {0, "Upper Slope = 4.970563/12 (5/12)(22.5" + kDeg + ")"},
        {1.5, "Lower Slope = 28.970563/12 (29/12)(67.5" + kDeg + ")"},
        {3, "Upper Span = 8'-0\""},
        {4.5, "Lower Span = 3'-0\""},
        {6, "Overhang = 1'-0\""},
    };
}

// The top rezude on purlins: its outline, the purlin with the bottom rezude's stubs and the
// ridge board (17 lines), three DIMENSIONs (top edge, rise, run); the top cut's note Offset
// right of P0 and Offset / 2 above it; the bottom cut's note right-aligned, L = 6 text
// heights left of P2 and 1.5 T below P1, then Justify "L" for the title and the legend; both
// texts kept in m_AngleText1 and 2; ten rows.
TEST_F(GambrelExportTest, TopOnPurlins)
{
    WorkedTop(true);
    Support(GambrelSupport::Purlins);
    const std::string file = DrawAndExport(Top());
    ExpectLines(file,
                {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 0}, {1, 8}, {8, 15}, {9, 17}, {17, 8}, {1, 9}, {8, 13}, {15, 16},
                 {0, 5}, {6, 5}, {6, 7}, {7, 5}, {6, 0}});
    EXPECT_EQ(Dimensions(file).size(), 3u);
    EXPECT_EQ(state.m_AngleText1, "71.57" + kDeg);
    EXPECT_EQ(state.m_AngleText2, "48.43" + kDeg);
    const auto top = TextOf(file, "71.57");
    ASSERT_TRUE(top);
    ExpectAt(*top, X(0) + kOffset, Y(0) + kOffset / 2.0);
    const auto bottom = TextOf(file, "48.43");
    ASSERT_TRUE(bottom);
    ExpectAt(*bottom, X(2) - 6 * T, Y(1) - 1.5 * T);
    EXPECT_EQ(Int(*bottom, 72), 2);
    const auto title = TextOf(file, "Gambrel Top Rezude");
    ASSERT_TRUE(title);
    EXPECT_EQ(Int(*title, 72), 0);
    ExpectCentredTitle(file, "Gambrel Top Rezude");
    // The slope note: the top rezude's pitch at the top of the drawing, the writer's height.
    const auto slope = TextOf(file, Top().Pitch());
    ASSERT_TRUE(slope);
    ExpectAt(*slope, X(2), Real(Meta().MaxY()));
    EXPECT_NEAR(slope->Number(40), T, 1e-9);

    auto rows = Head();
    rows.insert(rows.end(), {{9, "Top Cut Angle = 71.57" + kDeg},
                             {10.5, "Bottom Cut Angle = 48.43" + kDeg},
                             {12, "Rezudes = 1 1/2 x 5 1/2"},
                             {13.5, "Ridge/Purlins = 1 1/2 x 5 1/2"},
                             {15, "Fascia = 1 x 4"}});
    ExpectLegend(file, rows);
    EXPECT_TRUE(prompts.Messages().empty()) << MessageTexts().front();
}

// The top rezude on a wall and on a raised wall: the wall's outer face and the lower roof's
// line from its base (P1, or P2 raised), its inner face down to P8's level, the plate; three
// or six DIMENSIONs. The upper fascia row at 10.5 only in the custom geometry, whose slope
// rows come from the two rezudes (two blanks after "=": the pitch brings one).
TEST_F(GambrelExportTest, TopOnWalls)
{
    WorkedBottom(false);
    for (GambrelSupport support : {GambrelSupport::WallSupport, GambrelSupport::WallSupportRaised}) {
        const bool raised = support == GambrelSupport::WallSupportRaised;
        SCOPED_TRACE(raised);
        for (bool custom : {false, true}) {
            state.marks.gambrelRegular = !custom;
            WorkedTop(false);
            Support(support);
            const std::string file = DrawAndExport(Top(), custom ? "custom.dxf" : "regular.dxf");
            const int b = raised ? 2 : 1;
            const auto lines = Lines(file);
            ASSERT_EQ(lines.size(), 5u + 6u + 5u);
            ExpectLine(lines[5], b, 15);
            ExpectLine(lines[6], b, 8);
            EXPECT_NEAR(lines[7].Number(10), X(9), 0.006); // the inner face, P9 down to P8's level
            EXPECT_NEAR(lines[7].Number(20), Y(9), 0.006);
            EXPECT_NEAR(lines[7].Number(11), X(9), 0.006);
            EXPECT_NEAR(lines[7].Number(21), Y(8), 0.006);
            ExpectLine(lines[8], 9, 13);
            ExpectLine(lines[9], b, 17);
            ExpectLine(lines[10], 17, 13);
            EXPECT_EQ(Dimensions(file).size(), raised ? 6u : 3u);
            EXPECT_TRUE(state.m_AngleText2.empty()); // no bottom cut on walls

            std::vector<Row> rows = Head();
            if (custom) {
                rows[0] = {0, "Upper Slope =  4/12 (", true};
                rows[1] = {1.5, "Lower Slope =  12/12 (45.0" + kDeg + ")"};
            }
            rows.push_back({9, "Top Cut Angle = 71.57" + kDeg});
            if (custom && raised)
                rows.push_back({10.5, "Upper Fascia Height = 5 1/2\""});
            rows.insert(rows.end(), {{12, "Rezudes = 1 1/2 x 5 1/2"},
                                     {13.5, "Ridge = 1 1/2 x 5 1/2"},
                                     {15, "Fascia = 1 x 4"}});
            ExpectLegend(file, rows);
        }
    }
}

// The support's lines follow the support the view drew: the rezude's own Purlins first.
// With the purlins item checked on a rezude without purlins the view draws no support, so no
// support lines are written (they would join points the view never set); the bottom cut's
// note follows the rezude's Purlins (none here), the purlins item still gives
// "Ridge/Purlins = ".
TEST_F(GambrelExportTest, TopSupportLinesFollowTheView)
{
    WorkedTop(false);
    Support(GambrelSupport::Purlins);
    FillSentinels();
    const std::string file = DrawAndExport(Top());
    EXPECT_EQ(Lines(file).size(), 5u + 5u);
    EXPECT_FALSE(TextOf(file, "48.43"));
    EXPECT_TRUE(state.m_AngleText2.empty());
    EXPECT_TRUE(TextOf(file, "Ridge/Purlins = 1 1/2 x 5 1/2"));
    EXPECT_TRUE(TextOf(file, "Bottom Cut Angle = "));

    // The rezude on purlins with a wall checked: the purlin drawn, its lines written, the
    // bottom cut's note too.
    WorkedTop(true);
    Support(GambrelSupport::WallSupport);
    const std::string purlin = DrawAndExport(Top(), "purlin.dxf");
    EXPECT_EQ(Lines(purlin).size(), 5u + 7u + 5u);
    EXPECT_TRUE(TextOf(purlin, "48.43"));
    EXPECT_TRUE(TextOf(purlin, "Ridge = 1 1/2 x 5 1/2"));
}

// The bottom rezude on a wall under the plumb cut: its ten lines, eight DIMENSIONs (top edge
// twice, fascia height, overhang, heel, upper end, run, overall rise); the top cut's note
// beside the upper end; 13 rows, or 14 on a raised wall with the upper fascia row at 16.5 and
// the three below it a row lower. The title centred under the drawing would reach the
// legend: its advance in Liberation Sans is 455 (l) + 4 x 569 (2 spaces, 2 t) + 682 (r) + 1024
// (z) + 9 x 1139 (a, b, d, 3 e, 2 o, u) + 1366 (B) + 1479 (R) + 1593 (G) + 2 x 1706 (m) =
// 22538 units, 22538 / 1409 x 4 = 63.98 long, so it ends half a T before the legend's column.
TEST_F(GambrelExportTest, BottomRows)
{
    Cut(FasciaCut::Plumb);
    for (GambrelSupport support : {GambrelSupport::WallSupport, GambrelSupport::WallSupportRaised}) {
        const bool raised = support == GambrelSupport::WallSupportRaised;
        SCOPED_TRACE(raised);
        WorkedBottom(false);
        Support(support);
        const std::string file = DrawAndExport(Bottom());
        ExpectLines(file, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 6}, {6, 5}, {5, 7}, {7, 8}, {8, 0}, {1, 5}}, {9});
        EXPECT_EQ(Dimensions(file).size(), 8u);
        EXPECT_EQ(state.m_AngleText1, "45.00" + kDeg);
        const auto top = TextOf(file, "45.00");
        ASSERT_TRUE(top);
        ExpectAt(*top, X(0) + kOffset, Y(0) + kOffset / 2.0);
        const std::string title = "Gambrel Bottom Rezude";
        const double middle = Real((double(Meta().MinX()) + Meta().MaxX()) / 2);
        ExpectTitleEndingBeforeLegend(file, title, middle - double(title.size()) * T / 2,
                                      Real(double(Meta().MinY()) - 2.0 * state.m_DimTextSize), 22538);
        const double down = raised ? 1.5 : 0;
        auto rows = Head();
        rows.insert(rows.end(), {{9, "Upper Height = 2'-8\""},
                                 {10.5, "Lower Height = 4'-0\""},
                                 {12, "Heel = 3\""},
                                 {13.5, "Seat = 4 3/4\""},
                                 {15, "Top Cut Angle = 45.00" + kDeg}});
        if (raised)
            rows.push_back({16.5, "Upper Fascia Height = 5 1/2\""});
        rows.insert(rows.end(), {{16.5 + down, "Rezudes = 1 1/2 x 5 1/2"},
                                 {18 + down, "Ridge = 1 1/2 x 5 1/2"},
                                 {19.5 + down, "Fascia = 1 x 4"}});
        ExpectLegend(file, rows);
    }
}

// The bottom rezude on purlins: the purlin's five lines after the outline, the top cut's
// note Offset right of the purlin's corner P9.
TEST_F(GambrelExportTest, BottomOnPurlins)
{
    Cut(FasciaCut::Plumb);
    WorkedBottom(true);
    Support(GambrelSupport::Purlins);
    const std::string file = DrawAndExport(Bottom());
    const auto lines = Lines(file);
    ASSERT_EQ(lines.size(), 15u);
    const std::pair<int, int> purlin[] = {{0, 9}, {9, 17}, {17, 13}, {13, 9}, {17, 0}};
    for (int i = 0; i < 5; ++i)
        ExpectLine(lines[10 + i], purlin[i].first, purlin[i].second);
    const auto top = TextOf(file, "40.00");
    ASSERT_TRUE(top);
    ExpectAt(*top, X(9) + kOffset, Y(0) + kOffset / 2.0);
    EXPECT_TRUE(TextOf(file, "Ridge/Purlins = 1 1/2 x 5 1/2"));
}

// Metric: the regular geometry's slopes per 1000.
TEST_F(GambrelExportTest, RegularSlopesPerThousand)
{
    WorkedBottom(false);
    Support(GambrelSupport::WallSupport);
    ShowTab(1);
    views::DrawGambrelRezude(doc, Bottom());
    state.SlopeDenominator = 1000;
    const std::string file = ExportTab();
    EXPECT_TRUE(TextOf(file, "Upper Slope = 414/1000 (22.5" + kDeg + ")"));
    EXPECT_TRUE(TextOf(file, "Lower Slope = 2414/1000 (67.5" + kDeg + ")"));
}

// Every support, tail cut, overhang and heel: the file's DIMENSIONs are its blocks, each on
// its own (the fixture checks the measures and points), with no message.
TEST_F(GambrelExportTest, DimensionsOnTheirBlocksForEveryCase)
{
    int n = 0;
    for (GambrelSupport support :
         {GambrelSupport::Purlins, GambrelSupport::WallSupport, GambrelSupport::WallSupportRaised}) {
        const bool purlins = support == GambrelSupport::Purlins;
        for (FasciaCut cut : {FasciaCut::Plumb, FasciaCut::Square, FasciaCut::Level})
            for (float overhang : {0.0f, 12.0f})
                for (float heel : {0.0f, 3.0f}) {
                    SCOPED_TRACE(std::to_string(int(support)) + " " + std::to_string(int(cut)) + " " +
                                 std::to_string(overhang) + " " + std::to_string(heel));
                    WorkedBottom(purlins, overhang, heel);
                    Support(support);
                    Cut(cut);
                    const std::string file = DrawAndExport(Bottom(), "b" + std::to_string(n++) + ".dxf");
                    EXPECT_EQ(Dimensions(file).size(), export_test::Blocks(file).size());
                }
        for (bool flag : {false, true}) {
            WorkedTop(flag);
            Support(support);
            const std::string file = DrawAndExport(Top(), "t" + std::to_string(n++) + ".dxf");
            EXPECT_EQ(Dimensions(file).size(), export_test::Blocks(file).size());
        }
    }
    EXPECT_TRUE(prompts.Messages().empty()) << MessageTexts().front();
}

// A rezude of another member type: no outline, no dimension, no title, no legend; the slope
// note and the top cut's note only.
TEST_F(GambrelExportTest, OtherMemberType)
{
    WorkedBottom(false);
    Support(GambrelSupport::WallSupport);
    ShowTab(1);
    views::DrawGambrelRezude(doc, Bottom());
    Bottom().RezudeType(0);
    const std::string file = ExportTab();
    EXPECT_TRUE(Lines(file).empty());
    EXPECT_TRUE(Dimensions(file).empty());
    const auto texts = TextEntities(file);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].Text(1), Bottom().Pitch());
    EXPECT_EQ(texts[1].Text(1), "45.00");
}

} // namespace
