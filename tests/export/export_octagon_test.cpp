// ExportOctagonRezude after the real DrawOctagonRezude, through the export dispatch: the
// hip's and the jack's bevel plans with their lines in the dimension colour and LineColor
// given back, the notes in both layouts, the titles, the spacing row in inches with the
// converter given back (also when the row fails), the legend slots.
//
// The engine's octagon, worked by hand: a 144" run at 8/12 with a 12" overhang, 2x6 commons,
// a 2x8 hip, heel 3, spacing 16. Octagon hip runs 144 / cos 22.5° = 155.86448 (12'-11 7/8"),
// overhang 12 / cos 22.5° = 12.98871 (1'-1"), side 2 x 144 tan 22.5° = 119.29351
// (9'-11 5/16"), hip slope 7.39 in 12, atan(7.391037 / 12) = 31.63°. HipAngle1 and 2 are
// 67.5 and 22.5: "67.50º bevel", "22.50º bevel". T = 2, h = 1.
#include <gtest/gtest.h>

#include "engine/rezude.h"
#include "export/export_octagon_rezude.h"
#include "tests/export/diagram_fixture.h"
#include "tests/support/shared_values.h"
#include "views/draw_octagon_rezude.h"

namespace {

using diagram_test::Entity;
using diagram_test::Row;
using document::FasciaCut;

using sparvik_test::kDeg;
const std::string k675 = "67.50" + kDeg + " bevel";
const std::string k225 = "22.50" + kDeg + " bevel";

class OctagonExportTest : public diagram_test::DiagramTest {
protected:
    OctagonExportTest()
    {
        state.RoofType = 9;
        panel.FtOverhang(0).SetText("1'-0\"");
        panel.LWRezude(0).SetLeftText("1 1/2");
        panel.LWRezude(0).SetRightText("5 1/2");
        panel.LWHipVal().SetLeftText("1 1/2");
        panel.LWHipVal().SetRightText("7 1/4");
        panel.LWFascia(0).SetLeftText("1");
        panel.LWFascia(0).SetRightText("6");
    }

    void Octagon(int type, float overhang = 12)
    {
        CRezude& r = R();
        r.RezudeType(type);
        r.Span(144);
        r.HipValSpan(0);
        r.Slope(8);
        r.degrees(33.69007f);
        r.Overhang(overhang);
        r.Depth(5.5f);
        r.HipValDepth(7.25f);
        r.Thickness(1.5f);
        r.HipValThickness(1.5f);
        r.FasciaHeight(5.5f);
        r.spacing(16);
        r.HeelLocked(true);
        r.SeatLocked(false);
        r.Heel(3);
        r.CalculateOctagon();
    }
    // The member on its tab (the hip on 1, the jack on 2), exported as the command does.
    std::string DrawAndExport(int type, const std::string& name = "octagon.dxf")
    {
        ShowTab(type == 9 ? 1 : 2);
        views::DrawOctagonRezude(doc, R());
        // The dimensions in decimal inches (their blocks' texts), the legend in feet and inches.
        state.MzrConverter1.SetUnits(controls::FractMezur);
        const std::string file = ExportTab(name);
        state.MzrConverter1.SetUnits(controls::DecInch);
        return file;
    }
    void Cut(FasciaCut cut) { state.marks.fasciaCut = cut; }
    // The entities after the outline's nine or ten lines.
    static std::vector<Entity> PlanLines(const std::string& file, std::size_t outline)
    {
        const auto lines = Lines(file);
        return {lines.begin() + std::ptrdiff_t(std::min(outline, lines.size())), lines.end()};
    }
};

std::vector<Row> OctagonLegendRows(bool fascia)
{
    std::vector<Row> rows = {
        {0, "Common Run = 12'-0\""},
        {1.5, "Common Overhang = 1'-0\""},
        {3, "Hip Run = 12'-11 7/8\""},
        {4.5, "Hip Overhang = 1'-1\""},
        {6, "Side Wall Length = 9'-11 5/16\""},
        {9, "Common Slope =  8/12 (33.6901" + kDeg + ")"},
        {10.5, "Hip Slope =  7.39/12 (31.63" + kDeg + ")"},
        {12, "Rezude Spacing = 16\""},
        {13.5, "Common Difference = ", true},
        {16.5, "Common/Jack Rezude = 1 1/2 x 5 1/2"},
        {18, "Hip Rezude = 1 1/2 x 7 1/4"},
    };
    if (fascia)
        rows.push_back({19.5, "Fascia = 1 x 6"});
    return rows;
}

// The hip on its tab under the square cut, its bevel plan lying under the drawing (a tall
// box) or upright left of it (a wide box): the six sides in the line colour, the centre line
// in the dimension colour and LineColor given back after it; the tail cut's note L = 6 text
// heights left of the tail end and one below it; the bevel notes with "Fixed" angles at both
// pointed ends; title and eleven rows.
TEST_F(OctagonExportTest, HipBevelPlanAndNotes)
{
    Cut(FasciaCut::Square);
    for (bool tall : {true, false}) {
        SCOPED_TRACE(tall);
        Picture3.resize(tall ? 300 : 1600, tall ? 1200 : 200);
        Octagon(9);
        const std::string file = DrawAndExport(9, tall ? "tall.dxf" : "wide.dxf");
        EXPECT_EQ(R().RezudeType(), 18); // as the command leaves it
        ASSERT_EQ(state.m_Points[0].Y == state.m_Points[20].Y, !tall);
        const auto plan = PlanLines(file, 9);
        ASSERT_EQ(plan.size(), 7u);
        const std::pair<int, int> sides[] = {{18, 19}, {19, 20}, {20, 21}, {21, 22}, {22, 23}, {23, 24}};
        for (int i = 0; i < 6; ++i) {
            ExpectLine(plan[i], sides[i].first, sides[i].second);
            EXPECT_EQ(Int(plan[i], 62), kLineColour);
        }
        ExpectLine(plan[6], 25, 26, true);
        EXPECT_EQ(Int(plan[6], 62), kDimColour);
        EXPECT_EQ(Int(Lines(file)[0], 62), kLineColour);

        ASSERT_EQ(state.m_AngleText2, "85.82" + kDeg);
        const auto tail = TextOf(file, "85.82");
        ASSERT_TRUE(tail);
        ExpectAt(*tail, X(2) - 6 * T, Y(2) - T);

        const double h = T / 2;
        struct Note {
            const std::string* text;
            bool right;
            double x, y;
        };
        std::vector<Note> want;
        if (tall)
            want = {{&k225, true, X(20) - h, Y(20) + h},
                    {&k225, true, X(20) - h, Y(20) - 1.5 * T},
                    {&k675, false, X(0) + h, Y(20) + h},
                    {&k675, false, X(0) + h, Y(20) - 1.5 * T}};
        else
            want = {{&k675, false, X(20) + h, Y(20) + h},
                    {&k675, true, X(20) - h, Y(20) + h},
                    {&k225, false, X(20) + h, Y(2) - h},
                    {&k225, true, X(20) - h, Y(2) - h}};
        std::vector<Entity> notes;
        for (const Entity& e : TextEntities(file))
            if (e.Text(1) == k675 || e.Text(1) == k225)
                notes.push_back(e);
        ASSERT_EQ(notes.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(notes[i].Text(1), *want[i].text) << i;
            ExpectAt(notes[i], want[i].x, want[i].y, std::to_string(i));
            EXPECT_EQ(Int(notes[i], 72), want[i].right ? 2 : 0) << i;
        }
        ExpectCentredTitle(file, "Octagon Roof - Hip Rezude");
        ExpectLegend(file, OctagonLegendRows(false));
        EXPECT_TRUE(prompts.Messages().empty()) << MessageTexts().front();
    }
}

// The longest jack with a fascia cut: no tail note; its bevel plan's long side carried on
// past both ends as two centre lines in the dimension colour; one note at the beveled ridge
// end; the 34-character title starts 17 T left of the middle, 2 T high; twelve rows with the
// fascia at 19.5.
TEST_F(OctagonExportTest, LongestJack)
{
    Cut(FasciaCut::Plumb);
    for (bool tall : {true, false}) {
        SCOPED_TRACE(tall);
        Picture3.resize(tall ? 300 : 1600, tall ? 1200 : 200);
        Octagon(18);
        const std::string file = DrawAndExport(18, tall ? "tall.dxf" : "wide.dxf");
        ASSERT_EQ(state.m_Points[0].Y == state.m_Points[19].Y, !tall);
        const auto plan = PlanLines(file, 10);
        ASSERT_EQ(plan.size(), 8u);
        if (tall) {
            ExpectLine(plan[6], 25, 20, true);
            ExpectLine(plan[7], 22, 26, true);
        } else {
            ExpectLine(plan[6], 25, 18, true);
            ExpectLine(plan[7], 19, 26, true);
        }
        EXPECT_EQ(Int(plan[5], 62), kLineColour);
        EXPECT_EQ(Int(plan[6], 62), kDimColour);
        EXPECT_EQ(Int(plan[7], 62), kDimColour);

        std::vector<Entity> notes;
        for (const Entity& e : TextEntities(file))
            if (e.Text(1) == k675 || e.Text(1) == k225)
                notes.push_back(e);
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_EQ(notes[0].Text(1), k675);
        if (tall) {
            ExpectAt(notes[0], X(0) + 1, Y(20) + 1);
            EXPECT_EQ(Int(notes[0], 72), 0);
        } else {
            ExpectAt(notes[0], X(20) - 1, Y(20) + 1);
            EXPECT_EQ(Int(notes[0], 72), 2);
        }
        const std::string title = "Octagon Roof - Longest Jack Rezude";
        ASSERT_EQ(title.size(), 34u);
        const auto t = TextOf(file, title);
        ASSERT_TRUE(t);
        ExpectAt(*t, Real((double(Meta().MinX()) + Meta().MaxX()) / 2) - 17 * T,
                 Real(double(Meta().MinY()) - 2.0 * state.m_DimTextSize));
        EXPECT_NEAR(t->Number(40), 2 * T, 1e-9);
        EXPECT_EQ(TextEntities(file).size(), 4u + 12u); // slope, ridge cut, bevel note, title: no tail note
        ExpectLegend(file, OctagonLegendRows(true));
    }
}

// The spacing row reads in inches alone in imperial mode (16 -> 16", 19.2 -> 19 3/16"), and
// the converter is in feet and inches again after it; in metric mode it reads in the units
// the converter has, which it keeps.
TEST_F(OctagonExportTest, SpacingRowInInches)
{
    Cut(FasciaCut::Square);
    for (float spacing : {16.0f, 19.2f}) {
        Octagon(18);
        R().spacing(spacing);
        const std::string file = DrawAndExport(18, "spacing.dxf");
        EXPECT_TRUE(TextOf(file, spacing == 16 ? "Rezude Spacing = 16\"" : "Rezude Spacing = 19 3/16\""));
        EXPECT_TRUE(TextOf(file, "Common Run = 12'-0\"")); // feet and inches again after the row
    }

    state.SlopeDenominator = 1000;
    state.MzrConverter1.SetBaseUnits(controls::MillimeterBase);
    state.MzrConverter1.SetUnits(controls::Millimeters);
    state.MzrConverter1.SetDecimalPlaces(0);
    state.MzrConverter1.SetShowUnits(false);
    R().spacing(400);
    const std::string file = ExportTab("metric.dxf");
    EXPECT_TRUE(TextOf(file, "Rezude Spacing = 400"));
    EXPECT_EQ(state.MzrConverter1.Units(), controls::Millimeters);
}

// Without Rezude1 every step that reads it fails, each shown titled "ExportOctagonRezude",
// and the export goes on: the converter is back in its units after the failing spacing row,
// Justify is "L" after failing bevel notes, LineColor is the line colour (the fixture checks
// all three), and the outline is written.
TEST_F(OctagonExportTest, FailingRowsGiveTheWritersStateBack)
{
    Cut(FasciaCut::Square);
    Octagon(9);
    ShowTab(1);
    views::DrawOctagonRezude(doc, R());
    std::unique_ptr<CRezude> kept = std::move(state.Rezude1);
    const std::string file = Export("failing.dxf", [&](dxfwriter::CDxf& dxf) { exporting::ExportOctagonRezude(doc, dxf); });
    state.Rezude1 = std::move(kept);
    ASSERT_FALSE(prompts.Messages().empty());
    for (const auto& m : prompts.Messages()) {
        EXPECT_EQ(m.title, "ExportOctagonRezude");
        EXPECT_EQ(m.text, "91 - Object variable or With block variable not set");
    }
    EXPECT_EQ(Lines(file).size(), 9u);
    EXPECT_TRUE(Dimensions(file).empty());
    EXPECT_TRUE(TextOf(file, "Common Overhang = 1'-0\""));
}

} // namespace
