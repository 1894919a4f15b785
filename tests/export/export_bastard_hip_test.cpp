// ExportBastardHipRezude after the real DrawBastardHipRezudes, through the export dispatch:
// outline, bevel plan, DIMENSIONs on their blocks, notes, bevel notes in both layouts, title,
// legend slots; the square-cut tail that reads the view's P6.
//
// The worked roof (imperial, sf 10, SD 12), worked by hand: a 144" run at 8/12 with a 12/12
// hip end, 12" overhang, 2x6 commons, a 2x8 hip, heel 3. The hip end's run is 8/12 of the
// common's, 96, its overhang 8; the bastard hip runs f = sqrt(1 + (8/12)²) = 1.2018504 times
// the common: 173.06646, overhang 14.422205, at 8 / f = 6.656402 in 12 (29.0171°, 29.02
// rounded). Ridge cuts: atan(12/8) = 56.31°, atan(12/12) = 45°, atan(12/6.656402) = 60.98°.
// HipAngle1 = atan(144/96) = 56.31°, HipAngle2 = 33.69°. T = 2, so h = T / 2 = 1.
#include <gtest/gtest.h>

#include "engine/rezude.h"
#include "tests/export/diagram_fixture.h"
#include "tests/support/shared_values.h"
#include "views/draw_bastard_hip_rezudes.h"

namespace {

using diagram_test::Entity;
using diagram_test::Row;
using document::FasciaCut;

using sparvik_test::kDeg;

class BastardHipExportTest : public diagram_test::DiagramTest {
protected:
    BastardHipExportTest()
    {
        state.RoofType = 1;
        // A hip end with a slope of its own: the dispatch tells it by the two rises.
        panel.LWSlope(0).SetLeftValue(8);
        panel.LWSlope(2).SetLeftValue(12);
        panel.LWRezude(0).SetLeftText("1 1/2");
        panel.LWRezude(0).SetRightText("5 1/2");
        panel.LWHipVal().SetLeftText("1 1/2");
        panel.LWHipVal().SetRightText("7 1/4");
        panel.LWRidge().SetLeftText("1 1/2");
        panel.LWRidge().SetRightText("5 1/2");
        panel.LWFascia(0).SetLeftText("1 1/2");
        panel.LWFascia(0).SetRightText("5 1/2");
        panel.FtSeat(0).SetText("5 7/16\"");
    }

    void Roof(int type, float overhang = 12)
    {
        CRezude& r = R();
        r.OverhangsEqual(false);
        r.Span(144);
        r.Slope(8);
        r.HipEndSlope(12);
        r.HipEndDegrees(45);
        r.Overhang(overhang);
        r.Depth(5.5f);
        r.HipValDepth(7.25f);
        r.Thickness(1.5f);
        r.HipValThickness(1.5f);
        r.RidgeThickness(1.5f);
        r.RidgeDepth(5.5f);
        r.FasciaHeight(5.5f);
        r.HeelLocked(true);
        r.SeatLocked(false);
        r.Heel(3);
        r.RezudeType(type);
        r.CalculateBastardHip();
    }
    static int TabOf(int type) { return type == 0 ? 1 : type == 17 ? 2 : 3; }
    // The member drawn on its tab, then exported as the command does.
    std::string DrawAndExport(int type, const std::string& name = "bastard.dxf")
    {
        ShowTab(TabOf(type));
        views::DrawBastardHipRezudes(doc, R());
        // The dimensions in decimal inches (their blocks' texts), the legend in feet and inches.
        state.MzrConverter1.SetUnits(controls::FractMezur);
        const std::string file = ExportTab(name);
        state.MzrConverter1.SetUnits(controls::DecInch);
        return file;
    }
    void Square(bool on) { state.marks.fasciaCut = on ? FasciaCut::Square : FasciaCut::Plumb; }
};

// The rows of the legend, the fascia row only with a fascia cut.
std::vector<Row> BastardHipLegendRows(bool fascia)
{
    std::vector<Row> rows = {
        {0, "Common Rezude Run = 12'-0\""},
        {1.5, "Common Overhang = 1'-0\""},
        {3, "Hip End Common Run = 8'-0\""},
        {4.5, "Hip End Overhang = 8\""},
        {6, "Hip Rezude Run = 14'-5 1/16\""},
        {7.5, "Hip Rezude Overhang = 1'-2 7/16\""},
        {10.5, "Main Slope =  8/12 (33.6901" + kDeg + ")"},
        {12, "Hip End Slope =  12/12 (45.0" + kDeg + ")"},
        {13.5, "Hip Rezude Slope = 6.65/12 (29.02" + kDeg + ")"},
        {16, "Ridge Allowance = 3/4\""},
        {17.5, "Hip End Ridge Allowance = ", true},
        {19, "Bastard Hip Ridge Allowance = 7/8\""},
        {21, "Common = 1 1/2 x 5 1/2"},
        {22.5, "Hip = 1 1/2 x 7 1/4"},
        {24, "Ridge = 1 1/2 x 5 1/2"},
    };
    if (fascia)
        rows.push_back({25.5, "Fascia = 1 1/2 x 5 1/2"});
    const std::vector<Row> tail = {
        {28.5, "Common Heel = 3\""},
        {30, "Common Seat = 5 7/16\""},
        {31.5, "Hip End Seat = 4 3/4\""},
        // The drop, the steeper hip end's side: 0.75 sin 56.31 x 12/12 = 0.624038; heel 3 less
        // it, seat (8.290692 - 2.375962) x 12 / 6.656402 = 10.662931.
        {33, "Hip Heel = 2 3/8\""},
        {34.5, "Hip Seat = 10 11/16\""},
        {36, "Hip Drop = 5/8\""},
    };
    rows.insert(rows.end(), tail.begin(), tail.end());
    return rows;
}

// The common on its tab with an overhang and the square cut: the outline with the square
// tail's lower edge, no bevel plan, seven DIMENSIONs on blocks 1 to 7 (top edge twice, the
// tail's run, heel, ridge end, run, overall rise), the slope note 2 T high above the tail end,
// the ridge cut's note without its sign, the title centred, 21 legend rows in their slots.
TEST_F(BastardHipExportTest, CommonTabSquareCut)
{
    Square(true);
    Roof(0);
    const std::string file = DrawAndExport(0);
    EXPECT_EQ(R().RezudeType(), 16); // as the command leaves it
    ExpectLines(file, {{0, 1}, {1, 2}, {2, 3}, {3, 6}, {6, 5}, {5, 7}, {7, 8}, {8, 0}, {1, 5}}, {8});
    const auto dims = Dimensions(file);
    ASSERT_EQ(dims.size(), 7u);
    EXPECT_EQ(dims[6].Text(2), "*D7");
    EXPECT_EQ(Int(dims[6], 50), 90); // the overall rise, P2 up to P0's level
    EXPECT_NEAR(export_test::MeasuredBy(dims[6]), 103.5, 0.011);

    const auto texts = TextEntities(file);
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[0].Text(1), " 8/12");
    ExpectAt(texts[0], X(2), Real(Meta().MaxY()));
    EXPECT_NEAR(texts[0].Number(40), 2 * T, 1e-9);
    EXPECT_EQ(texts[1].Text(1), "56.31");
    ExpectAt(texts[1], X(0) + T, Y(0) + Real(state.m_DimTextSize) / 2);
    ExpectCentredTitle(file, "Bastard Hip Roof - Common Rezude");
    EXPECT_EQ(texts.size(), 3u + 21u); // no tail note, no bevel notes
    ExpectLegend(file, BastardHipLegendRows(false));
    EXPECT_TRUE(prompts.Messages().empty()) << MessageTexts().front();
}

// The hip-end common with the square cut: its tail cut's note, seven characters with its
// sign, ends L = 7 text heights left of the tail end; no overall rise, so six DIMENSIONs.
// With rise over run off the slope note is the angle in the general form. The title centred
// under the drawing would reach the legend: its advance in Liberation Sans is 2 x 455 (i) +
// 9 x 569 (7 spaces, f, t) + 2 x 682 (-, r) + 2 x 1024 (s, z) + 16 x 1139 (a, d, e, n, o, p,
// u) + 2 x 1366 (B, E) + 5 x 1479 (C, H, R) + 2 x 1706 (m) = 41206 units, 41206 / 1409 x 4 =
// 116.98 long, so it ends half a T before the legend's column.
TEST_F(BastardHipExportTest, HipEndCommonTailNote)
{
    Square(true);
    state.marks.riseOverRun = false;
    Roof(17);
    const std::string file = DrawAndExport(17);
    EXPECT_EQ(Dimensions(file).size(), 6u);
    ASSERT_EQ(state.m_AngleText2, "101.31" + kDeg);
    const auto note = TextOf(file, "101.31");
    ASSERT_TRUE(note);
    ExpectAt(*note, X(2) - 7 * T, Y(2));
    EXPECT_EQ(TextEntities(file)[0].Text(1), "45" + kDeg);
    const std::string title = "Bastard Hip Roof - Hip End Common Rezude";
    const double middle = Real((double(Meta().MinX()) + Meta().MaxX()) / 2);
    ExpectTitleEndingBeforeLegend(file, title, middle - double(title.size()) * T / 2,
                                  Real(double(Meta().MinY()) - 2.0 * state.m_DimTextSize), 41206);
    // The legend's slopes show both forms whatever the setting.
    EXPECT_TRUE(TextOf(file, "Hip End Slope =  12/12 (45.0" + kDeg + ")"));
}

// The bastard hip on its tab, the bevel plan lying under the drawing (a tall box) or upright
// left of it (a wide box): seven lines after the outline, the last its centre line, and four
// notes, right-aligned (72 = 2) where the Part says "R", then Justify "L" again (checked by
// the fixture) for the title and the legend.
TEST_F(BastardHipExportTest, BevelPlanAndNotesInBothLayouts)
{
    Square(true);
    const std::string a1 = "56.31" + kDeg + " bevel", a2 = "33.69" + kDeg + " bevel";
    for (bool tall : {true, false}) {
        SCOPED_TRACE(tall);
        Picture3.resize(tall ? 300 : 1600, tall ? 1200 : 200);
        Roof(16);
        const std::string file = DrawAndExport(16, tall ? "tall.dxf" : "wide.dxf");
        ASSERT_EQ(state.m_Points[0].Y == state.m_Points[20].Y, !tall);
        const auto lines = Lines(file);
        ASSERT_EQ(lines.size(), 9u + 7u);
        const std::pair<int, int> plan[] = {{18, 19}, {19, 20}, {20, 21}, {21, 22}, {22, 23}, {23, 24}, {25, 26}};
        for (int i = 0; i < 7; ++i)
            ExpectLine(lines[9 + i], plan[i].first, plan[i].second, i == 6);

        struct Note {
            const std::string* text;
            bool right;
            double x, y;
        };
        const double h = T / 2;
        std::vector<Note> want;
        if (tall)
            want = {{&a2, true, X(20) - h, Y(20) + h},
                    {&a1, true, X(20) - h, Y(20) - 1.5 * T},
                    {&a1, false, X(0) + h, Y(20) + h},
                    {&a2, false, X(0) + h, Y(20) - 1.5 * T}};
        else
            want = {{&a2, false, X(20) + h, Y(20) + h},
                    {&a1, true, X(20) - h, Y(20) + h},
                    {&a1, false, X(20) + h, Y(2) - h},
                    {&a2, true, X(20) - h, Y(2) - h}};
        std::vector<Entity> notes;
        for (const Entity& e : TextEntities(file))
            if (e.Text(1) == a1 || e.Text(1) == a2)
                notes.push_back(e);
        ASSERT_EQ(notes.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(notes[i].Text(1), *want[i].text) << i;
            ExpectAt(notes[i], want[i].x, want[i].y, std::to_string(i));
            EXPECT_EQ(Int(notes[i], 72), want[i].right ? 2 : 0) << i;
        }
        // The bastard hip's tail note, and the title and legend left-aligned after the notes.
        EXPECT_TRUE(TextOf(file, "76.50"));
        const auto title = TextOf(file, "Bastard Hip Roof - Bastard Hip Rezude");
        ASSERT_TRUE(title);
        EXPECT_EQ(Int(*title, 72), 0);
        ExpectLegend(file, BastardHipLegendRows(false));
    }
}

// A fascia cut without an overhang: the level cut P3-P4 and the lower edge P4-P6; no top
// edge from the wall line and no run to the fascia cut, the fascia cut's height still
// measured; the fascia row at 25.5 makes 22 rows, the rows after it in their own slots.
TEST_F(BastardHipExportTest, FasciaCutWithoutOverhang)
{
    Square(false);
    Roof(0, 0);
    const std::string file = DrawAndExport(0);
    ExpectLines(file, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 6}, {6, 5}, {5, 7}, {7, 8}, {8, 0}, {1, 5}}, {9});
    const auto dims = Dimensions(file);
    ASSERT_EQ(dims.size(), 6u); // tail to ridge, fascia height, heel, ridge end, run, overall rise
    EXPECT_EQ(dims[0].Text(2), "*D1");
    EXPECT_EQ(Int(dims[1], 50), 90);
    auto rows = BastardHipLegendRows(true);
    rows[1] = {1.5, "Common Overhang = 0\""};
    rows[3] = {4.5, "Hip End Overhang = ", true};
    rows[5] = {7.5, "Hip Rezude Overhang = ", true};
    ExpectLegend(file, rows);
}

// A tail too short for its square cut (overhang 1): the heel cut ends on the lower edge at
// the wall line, P6, which the view writes (P4 under the square cut, not an earlier
// drawing's). The outline's lower edge of the tail and the heel cut are written to it.
TEST_F(BastardHipExportTest, ShortSquareCutTailReadsTheViewsP6)
{
    Square(true);
    for (int type : {0, 17, 16}) {
        SCOPED_TRACE(type);
        Roof(type, 1);
        FillSentinels();
        const std::string file = DrawAndExport(type, "short" + std::to_string(type) + ".dxf");
        const double plumb = type == 0 ? R().PlumbCut() : type == 17 ? R().HipEndPlumbCut() : R().HipValPlumbCut();
        // Where the view put the heel cut's foot: on the wall line, one plumb cut below P1.
        EXPECT_NEAR(X(6), X(1), 1e-4);
        EXPECT_NEAR(Y(6), Y(1) - plumb, 1e-4);
        const auto lines = Lines(file);
        ASSERT_GE(lines.size(), 5u);
        ExpectLine(lines[3], 3, 6);
        ExpectLine(lines[4], 6, 5);
    }
}

// Both tab indices: the bevel plan and notes follow the tab shown, the overall rise the tab
// the last switch stored. Shown tab 3 with a stored tab of 0 (the Design tab's drawing
// record) writes the plan, and no overall rise.
TEST_F(BastardHipExportTest, ShownTabAndStoredTab)
{
    Square(true);
    Roof(16);
    ShowTab(3);
    views::DrawBastardHipRezudes(doc, R());
    const std::size_t blocks = export_test::Blocks(ExportTab("stored3.dxf")).size();
    state.m_CurrentTab = 0;
    const std::string file = ExportTab("stored0.dxf");
    EXPECT_EQ(Lines(file).size(), 16u);
    EXPECT_EQ(Dimensions(file).size(), blocks);
    EXPECT_TRUE(TextOf(file, "56.31" + kDeg + " bevel"));
}

} // namespace
