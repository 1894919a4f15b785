// ExportHipLayout after the real DrawHipLayout, through the export dispatch: the outline, the
// jack lines in the dimension colour and their length texts (positions, heights, rotations,
// justification) in the three layout modes with and without the overhang and a last common,
// the notes, dimensions, title and value table, the faults guarded against, and the screen
// and the export laying out the same jacks. Expected figures: the worked examples of the layout rules
// and hip_layout_export_model.py beside this file (written from the rules).
// Lengths in inches (the converter in decimal inches, four places), text step T = 2.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "controls/core/mzr_converter.h"
#include "document/document_state.h"
#include "engine/rezude.h"
#include "tests/export/view_export_fixture.h"
#include "tests/views/recording_reader.h"
#include "tests/views/worked_roofs.h"
#include "views/draw_hip_layout.h"

namespace {

using document::HipLayout;
using export_test::Entity;
using export_test::SectionEntities;
using view_export_test::ViewExportTest;

constexpr double T = 2;
constexpr double kNone = -1e9; // a text without its own height or rotation

// One entity of the layout: a LINE (x1, y1, x2, y2) or a TEXT (its text, x, y, height and
// rotation as written, kNone when absent).
struct Item {
    std::string type;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string text;
    double height = kNone, rotation = kNone;
    int color = 0;
    std::string align;
};

Item L(double x1, double y1, double x2, double y2)
{
    Item i;
    i.type = "LINE";
    i.x1 = x1;
    i.y1 = y1;
    i.x2 = x2;
    i.y2 = y2;
    return i;
}
Item Tx(const std::string& text, double x, double y, double height = kNone, double rotation = kNone)
{
    Item i;
    i.type = "TEXT";
    i.x1 = x;
    i.y1 = y;
    i.text = text;
    i.height = height;
    i.rotation = rotation;
    return i;
}
// A length text: its value to four places.
std::string N(double v)
{
    char b[32];
    std::snprintf(b, sizeof b, "%.4f", v);
    return b;
}

class HipLayoutExport : public ViewExportTest {
protected:
    HipLayoutExport()
    {
        state.RoofType = 1;
        Roof(144, 12, 8);
        state.MzrConverter1.SetUnits(controls::DecInch);
        state.MzrConverter1.SetDecimalPlaces(4);
        state.MzrConverter1.SetShowUnits(false);
        panel.cboSpacing().SetText("16\"");
        panel.LWRezude(0).SetLeftText("2");
        panel.LWRezude(0).SetRightText("8");
        panel.LWHipVal().SetLeftText("2");
        panel.LWHipVal().SetRightText("10");
        panel.LWRidge().SetLeftText("2");
        panel.LWRidge().SetRightText("10");
        panel.LWFascia(0).SetLeftText("1");
        panel.LWFascia(0).SetRightText("6");
        panel.FtOverhang(0).SetText("12 field");
    }
    void Roof(float span, float overhang, float slope)
    {
        worked_roofs::RegularHip(R(), panel, span, overhang, slope);
    }
    // The hip end of its own slope, calculated: 8 on the main roof, 12 on the hip end, run
    // 144 and overhang 12: HipEndSpan 96, HipEndOverhang 8, HipAngle1 atan(144 / 96) =
    // 56.3099; CommonDifference 1.20185 x 12 / 8 = 1.80278, HipEndCommonDifference (8 / 12) x
    // 1.41421 = 0.94281.
    void OwnEndSlope()
    {
        Roof(144, 12, 8);
        R().RezudeType(16);
        R().HipEndSlope(12);
        R().OverhangsEqual(false);
        R().Calculate();
        panel.LWSlope(2).SetLeftValue(12);
    }
    void LastCommon(int box, double distance)
    {
        panel.chkLastCommon().SetValue(box);
        panel.FtLastCommon().SetValue(distance);
    }
    std::string Draw(HipLayout layout, bool included, const std::string& name = "layout.dxf")
    {
        state.marks.hipLayout = layout;
        state.marks.jackMeasurement = included;
        // The layout tab: the fourth of a regular hip, the fifth of a hip end of its own slope.
        ShowTab(panel.LWSlope(2).LeftValue() == panel.LWSlope(0).LeftValue() ? 3 : 4);
        views::DrawHipLayout(doc, R());
        return Export(name);
    }

    // The entities the layout wrote: everything after the nine outline lines up to the
    // first note.
    static std::vector<Item> Layout(const std::string& file)
    {
        std::vector<Item> out;
        int lines = 0;
        for (const Entity& e : SectionEntities(file, "ENTITIES")) {
            if (e.type == "LINE" && ++lines <= 9)
                continue;
            if (e.type == "LINE") {
                out.push_back(L(e.Number(10), e.Number(20), e.Number(11), e.Number(21)));
                out.back().color = std::stoi(e.Text(62));
            } else if (e.type == "TEXT") {
                if (e.Text(1).rfind("* ", 0) == 0)
                    break;
                Item t = Tx(e.Text(1), e.Number(10), e.Number(20), e.Has(40) ? e.Number(40) : kNone,
                            e.Has(50) ? e.Number(50) : kNone);
                const std::string h = e.Text(72);
                t.align = h.empty() || std::stoi(h) == 0 ? "L" : std::stoi(h) == 1 ? "C" : "R";
                // A right-justified text stands at its alignment point.
                if (t.align != "L") {
                    t.x1 = e.Number(11);
                    t.y1 = e.Number(21);
                }
                out.push_back(t);
            } else {
                break;
            }
        }
        return out;
    }

    // The layout's entities are `expected`, in order: lines in the dimension colour, texts
    // right-justified, heights and rotations as given (kNone: the writer's own height T and
    // no rotation).
    void ExpectLayout(const std::string& file, const std::vector<Item>& expected, double tol = 0.006)
    {
        const std::vector<Item> got = Layout(file);
        ASSERT_EQ(got.size(), expected.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            const Item& a = got[i];
            const Item& e = expected[i];
            ASSERT_EQ(a.type, e.type) << "entity " << i;
            EXPECT_NEAR(a.x1, e.x1, tol) << "entity " << i;
            EXPECT_NEAR(a.y1, e.y1, tol) << "entity " << i;
            if (a.type == "LINE") {
                EXPECT_NEAR(a.x2, e.x2, tol) << "entity " << i;
                EXPECT_NEAR(a.y2, e.y2, tol) << "entity " << i;
                EXPECT_EQ(a.color, state.m_DXF_dimcolor) << "entity " << i;
            } else {
                if (e.text.empty() || !std::isdigit(static_cast<unsigned char>(e.text[0]))) {
                    EXPECT_EQ(a.text, e.text) << "entity " << i;
                } else {
                    EXPECT_NEAR(std::stod(a.text), std::stod(e.text), 2e-4) << "entity " << i;
                }
                EXPECT_EQ(a.align, "R") << "entity " << i;
                EXPECT_NEAR(a.height, e.height == kNone ? T : e.height, 1e-9) << "entity " << i;
                EXPECT_EQ(a.rotation == kNone, e.rotation == kNone) << "entity " << i;
                if (e.rotation != kNone) {
                    EXPECT_NEAR(a.rotation, e.rotation, 1e-9) << "entity " << i;
                }
            }
        }
    }

    static std::vector<Item> Texts(const std::vector<Item>& items, bool upright)
    {
        std::vector<Item> out;
        for (const Item& i : items)
            if (i.type == "TEXT" && (i.rotation == 90) == upright)
                out.push_back(i);
        return out;
    }

    static std::vector<std::string> Notes(const std::string& file)
    {
        std::vector<std::string> out;
        for (const std::string& t : export_test::ExportTest::Texts(file))
            if (t.rfind("* ", 0) == 0)
                out.push_back(t);
        return out;
    }
};

// The worked regular hip: 8/12, run 144, overhangs 12, spacing 16, 1.5 lumber. The outline
// from the point table; the layout from the hip centre: the centre common (156, 0)-(156, 156)
// with "End Common" under it, nine hip-end jacks x = 156 - 16 j up to the hip, their lengths
// under the eave (rotation 90, T high); the common at the ridge end (0, 156)-(156, 156) with
// "Common" left of the side eave, nine main-roof jacks, their lengths level (rotation 0).
// With the overhang left out every length is 14.4222 shorter and the jack nearest the
// corner (14.0488) gets no text: eight texts against nine lines.
TEST_F(HipLayoutExport, CentreLayoutWorked)
{
    const std::vector<double> withOverhang = {167.8857, 148.6561, 129.4265, 110.1969, 90.9673,
                                              71.7377,  52.5081,  33.2784,  14.0488};
    for (bool included : {true, false}) {
        const std::string file = Draw(HipLayout::Center, included);
        SCOPED_TRACE(included);
        std::vector<Item> want = {L(156, 0, 156, 156), Tx("End Common", 156, -T, T, 90)};
        for (int j = 1; j <= 9; ++j)
            want.push_back(L(156 - 16 * j, 0, 156 - 16 * j, 156 - 16 * j));
        const std::size_t texts = included ? 9 : 8;
        for (std::size_t j = 1; j <= texts; ++j)
            want.push_back(Tx(N(withOverhang[j - 1] - (included ? 0 : 14.4222051)), 156 - 16.0 * j, -T, T, 90));
        want.push_back(L(0, 156, 156, 156));
        want.push_back(Tx("Common", -T, 156, T, 0));
        for (int j = 1; j <= 9; ++j)
            want.push_back(L(0, 156 - 16 * j, 156 - 16 * j, 156 - 16 * j));
        for (std::size_t j = 1; j <= texts; ++j)
            want.push_back(Tx(N(withOverhang[j - 1] - (included ? 0 : 14.4222051)), -T, 156 - 16.0 * j, T, 0));
        ExpectLayout(file, want);
    }
    EXPECT_TRUE(prompts.Messages().empty());
    ExpectReadersOpenAll();
}

// In metric mode the point table is divided by 1 and the text step is the metric text size:
// the same roof in millimetres (667 per 1000) lays out the same jacks at the same places.
TEST_F(HipLayoutExport, MetricLayout)
{
    Metric();
    R().Units(1);
    Roof(144, 12, 667);
    for (HipLayout layout : {HipLayout::Center, HipLayout::Corners}) {
        const std::vector<Item> items = Layout(Draw(layout, true));
        std::vector<double> hipEnd, main;
        for (const Item& i : items)
            if (i.type == "LINE")
                (i.x1 == i.x2 ? hipEnd : main).push_back(i.x1 == i.x2 ? i.x1 : i.y1);
        ASSERT_EQ(hipEnd.size(), 10u);
        ASSERT_EQ(main.size(), 10u);
        for (int j = 0; j < 10; ++j) {
            // from the centre line outward, or from the wall corner inward
            const double x = layout == HipLayout::Center ? 156 - 16 * j : 12 + 16 * j;
            EXPECT_NEAR(hipEnd[j], x, 0.006) << j;
            EXPECT_NEAR(main[j], x, 0.006) << j;
        }
        const auto end = std::find_if(items.begin(), items.end(), [](const Item& i) { return i.text == "End Common"; });
        ASSERT_NE(end, items.end());
        EXPECT_NEAR(end->x1, layout == HipLayout::Center ? 156 : 156 + T / 4, 0.006);
        EXPECT_NEAR(end->y1, -T, 0.006);
    }
    EXPECT_TRUE(prompts.Messages().empty());
}

// The outline: nine lines from the point table in the writer's line colour, the walls in
// "CENTER"; then the notes, the two dimensions on their blocks, the title and the table with
// the writer's line colour back.
TEST_F(HipLayoutExport, OutlineNotesDimensionsTitleAndTable)
{
    const std::string file = Draw(HipLayout::Center, true);
    const std::vector<Entity> lines = export_test::OfType(SectionEntities(file, "ENTITIES"), "LINE");
    ASSERT_GE(lines.size(), 9u);
    const double outline[9][4] = {{0, 0, 312, 0},     {0, 0, 156, 156},   {156, 156, 312, 0},
                                  {0, 180, 0, 0},     {312, 180, 312, 0}, {156, 156, 156, 180},
                                  {12, 180, 12, 12},  {12, 12, 300, 12},  {300, 12, 300, 180}};
    for (int i = 0; i < 9; ++i) {
        EXPECT_NEAR(lines[i].Number(10), outline[i][0], 0.006) << i;
        EXPECT_NEAR(lines[i].Number(20), outline[i][1], 0.006) << i;
        EXPECT_NEAR(lines[i].Number(11), outline[i][2], 0.006) << i;
        EXPECT_NEAR(lines[i].Number(21), outline[i][3], 0.006) << i;
        EXPECT_EQ(lines[i].Text(6), i >= 6 ? "CENTER" : "") << i;
        EXPECT_EQ(std::stoi(lines[i].Text(62)), 15) << i;
    }

    // Three notes at x 156 + 4 T, 2 T apart under the hip-end eave, left-justified.
    const std::vector<std::string> notes = {"* jacks are measured along longest edge",
                                            "* jack measurement includes overhang",
                                            "* layout is from hip center to outside wall corners"};
    EXPECT_EQ(Notes(file), notes);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const auto t = FindText(file, notes[i]);
        ASSERT_TRUE(t);
        EXPECT_NEAR(t->x, 164, 0.006);
        EXPECT_NEAR(t->y, -4.0 * (i + 1), 0.006);
        EXPECT_EQ(t->align, "L");
    }
    // The hip end's depth (312, 0)-(156, 156) with its line at 312 + 4 T; the width over the
    // side eaves (312, 180)-(0, 180) with its line at 180 + 3 T.
    ExpectDimensions(file, {156, 312});
    const auto dims = Dims(file);
    EXPECT_EQ(dims[0].kind, view_export_test::Dim::Vertical);
    ExpectDimension(dims[0], 312, 0, 156, 156, 320, std::nan(""));
    EXPECT_EQ(dims[1].kind, view_export_test::Dim::Horizontal);
    ExpectDimension(dims[1], 312, 180, 0, 180, std::nan(""), 186);

    const std::string title = "Hip Roof - Layout  (16\" o.c. spacing)";
    ExpectTitle(file, title, 37, (MinX(10) + MaxX(10)) / 2, MaxY(10) + DimText(10));

    // The table from 312 + 7 T level with the side eaves' tops; slot 7 and 13 empty.
    const double x0 = 326, y0 = 180;
    // (The converter writes no trailing zeros: 144, 12.)
    ExpectRow(file, x0, y0, 0, "Common Rezude Run = 144");
    ExpectRow(file, x0, y0, 1, "Hip End Common Run = 144");
    ExpectRow(file, x0, y0, 2, "Common Overhang = 12 field");
    ExpectRow(file, x0, y0, 3, "Hip End Overhang = 12");
    const std::string slope = R().Pitch() + " (33.6901\xC2\xBA)";
    ExpectRow(file, x0, y0, 4, "Main Slope = " + slope);
    ExpectRow(file, x0, y0, 5, "Hip End Slope = " + slope);
    EXPECT_EQ(Slots(file, y0, {"Hip Rezude Slope = " + R().HipPitch() + " ("}), std::vector<int>{6});
    ExpectRow(file, x0, y0, 8, "Common = 2 x 8");
    ExpectRow(file, x0, y0, 9, "Hip = 2 x 10");
    ExpectRow(file, x0, y0, 10, "Ridge = 2 x 10");
    ExpectRow(file, x0, y0, 11, "Fascia = 1 x 6");
    // 16 x sqrt(1 + (8/12)^2) = 19.2296.
    ExpectRow(file, x0, y0, 12, "CommonDifference = 19.2296");
    EXPECT_FALSE(FindText(file, "Hip End CommonDifference"));
    EXPECT_EQ(view_export_test::ViewExportTest::TextsOf(file).back().text, "CommonDifference = 19.2296");

    // The square-cut fascia leaves its slot empty.
    state.marks.fasciaCut = document::FasciaCut::Square;
    const std::string square = Draw(HipLayout::Center, true, "square.dxf");
    EXPECT_FALSE(FindText(square, "Fascia = "));
    ExpectRow(square, x0, y0, 12, "CommonDifference = 19.2296");
    EXPECT_TRUE(prompts.Messages().empty());
    ExpectReadersOpenAll();
}

// A layout no wider than its notes (a run of 1", no overhang): the notes, written from 4 T right
// of the hip end, reach past the table's column 7 T right of it, level with its rows, so the
// table starts half a T past the furthest of them. Their lengths from their advances in
// Liberation Sans (units of 2048 to the em, its capitals 1409 high, written T = 2 high):
// "* jacks are measured along longest edge" 37115, 52.68 long; "* jack measurement includes
// overhang" 35290, 50.09; "* layout is from hip center to outside wall corners" 44052, 62.53.
TEST_F(HipLayoutExport, TableStandsPastTheNotesOfANarrowLayout)
{
    Roof(1, 0, 8);
    const std::string file = Draw(HipLayout::Center, true);
    const std::pair<std::string, int> notes[] = {{"* jacks are measured along longest edge", 37115},
                                                 {"* jack measurement includes overhang", 35290},
                                                 {"* layout is from hip center to outside wall corners", 44052}};
    const auto first = FindText(file, "Common Rezude Run = 1");
    ASSERT_TRUE(first);
    // The rows' band: from a T over the first row's line to the last row's (slot 12) line.
    const double top = first->y + T, bottom = first->y - 1.5 * 12 * T;
    double furthest = -1e9;
    for (const auto& [text, advance] : notes) {
        const auto note = FindText(file, text);
        ASSERT_TRUE(note) << text;
        ASSERT_LT(note->y, top) << text;
        ASSERT_GT(note->y + T, bottom) << text;
        furthest = std::max(furthest, note->x + advance / 1409.0 * T);
    }
    const double column = double(state.m_Points[5].X) / state.scalefactor + 7 * T;
    ASSERT_GT(furthest, column) << "the notes would end before the table's column";
    ExpectRow(file, furthest + T / 2, first->y, 0, "Common Rezude Run = 1");
    ExpectRow(file, furthest + T / 2, first->y, 12, "CommonDifference = 19.2296");
    EXPECT_TRUE(prompts.Messages().empty());
}

// The notes of each mode and measurement, the last common's two notes (the box checked or
// greyed: the greyed box lays the last common out, so its notes are written too), and the
// adjustment's three, higher or lower, moving up without the last common.
TEST_F(HipLayoutExport, NotesByModeLastCommonAndAdjustment)
{
    struct Case {
        HipLayout layout;
        bool included;
        const char* second;
        const char* third;
    };
    for (const Case c : {Case{HipLayout::Corners, false, "* jack measurement DOES NOT includes overhang",
                              "* layout is centered from outside wall corners"},
                         Case{HipLayout::CornersFlush, true, "* jack measurement includes overhang",
                              "* layout is flush from outside wall corners"},
                         Case{HipLayout::None, true, "* jack measurement includes overhang",
                              "* layout is flush from outside wall corners"}}) {
        const std::string file = Draw(c.layout, c.included);
        const std::vector<std::string> want = {"* jacks are measured along longest edge", c.second, c.third};
        EXPECT_EQ(Notes(file), want);
    }

    panel.FtLastCommon().SetText("12'-6\"");
    for (int box : {1, 2}) {
        panel.chkLastCommon().SetValue(box);
        const std::string file = Draw(HipLayout::Center, true);
        const std::vector<std::string> notes = Notes(file);
        ASSERT_EQ(notes.size(), 5u) << box;
        EXPECT_EQ(notes[3], "* main roof jacks are laid out o.c. from the last common");
        EXPECT_EQ(notes[4], "* last common is 12'-6\" on center from wall corner");
        EXPECT_NEAR(FindText(file, notes[4])->y, -10 * T, 0.006);
    }

    // Adjusted to equal overhangs, the hip end steeper (m_OverhangDifference above 0).
    R().m_OverhangDifference = 4;
    R().m_HipOffset = 6;
    R().m_WallHeightDifference = 4;
    std::string file = Draw(HipLayout::Center, true);
    std::vector<std::string> notes = Notes(file);
    ASSERT_EQ(notes.size(), 8u);
    EXPECT_EQ(notes[5], "* layout is adjusted to make overhangs equal");
    EXPECT_EQ(notes[6], "* hips are offset 6 from corners");
    EXPECT_EQ(notes[7], "* hip end wall is 4 higher than side wall");
    EXPECT_NEAR(FindText(file, notes[7])->y, -16 * T, 0.006);

    // Flatter, without the last common: sizes without their sign, two text steps higher.
    panel.chkLastCommon().SetValue(0);
    R().m_OverhangDifference = -4;
    R().m_HipOffset = -4;
    R().m_WallHeightDifference = -2;
    file = Draw(HipLayout::Center, true);
    notes = Notes(file);
    ASSERT_EQ(notes.size(), 6u);
    EXPECT_EQ(notes[4], "* hips are offset 4 from corners");
    EXPECT_EQ(notes[5], "* hip end wall is 2 lower than side wall");
    EXPECT_NEAR(FindText(file, notes[3])->y, -8 * T, 0.006);
    EXPECT_NEAR(FindText(file, notes[5])->y, -12 * T, 0.006);
}

// Run 148: the run with overhang 160 is a whole number of spacings, so the hip end's tenth
// jack stands on the corner, (0, 0)-(0, 0), without a text; the main roof's tenth is left
// out. A last common 150 from the wall corner (checked or greyed): 6 beyond the ridge end,
// its line (0, 162)-(156, 162), "Common" level with it, ten jacks at y = 146 ... 2 ending at
// x = y, ten texts 175.0968 ... 2.0303.
TEST_F(HipLayoutExport, CentreLayoutCornerJackAndLastCommon)
{
    Roof(148, 12, 8);
    std::vector<Item> items = Layout(Draw(HipLayout::Center, true));
    int hipEndLines = 0, mainLines = 0;
    for (const Item& i : items)
        if (i.type == "LINE")
            (i.x1 == i.x2 ? hipEndLines : mainLines)++;
    EXPECT_EQ(hipEndLines, 11); // the centre common and ten jacks
    EXPECT_EQ(mainLines, 10);   // the common and nine jacks
    EXPECT_EQ(Texts(items, true).size(), 10u); // "End Common" and nine lengths
    const Item tenth = items[11];
    EXPECT_EQ(tenth.type, "LINE");
    EXPECT_NEAR(tenth.x1, 0, 1e-9);
    EXPECT_NEAR(tenth.y2, 0, 1e-9);

    Roof(144, 12, 8);
    const std::vector<double> lengths = {175.0968, 155.8672, 136.6376, 117.4080, 98.1784,
                                         78.9488,  59.7192,  40.4895,  21.2599,  2.0303};
    for (int box : {1, 2, -1}) {
        // -1: checked, the lengths without the overhang (14.4222 shorter, nine texts)
        const bool included = box > 0;
        LastCommon(std::abs(box), 150);
        items = Layout(Draw(HipLayout::Center, included));
        std::vector<Item> main;
        bool past = false;
        for (const Item& i : items) {
            past = past || (i.type == "LINE" && i.y1 == i.y2);
            if (past)
                main.push_back(i);
        }
        std::vector<Item> want = {L(0, 162, 156, 162), Tx("Common", -T, 162, T, 0)};
        for (int j = 1; j <= 10; ++j)
            want.push_back(L(0, 162 - 16 * j, 162 - 16 * j, 162 - 16 * j));
        for (int j = 1; j <= (included ? 10 : 9); ++j)
            want.push_back(Tx(N(lengths[j - 1] - (included ? 0 : 14.4222051)), -T, 162 - 16 * j, T, 0));
        ASSERT_EQ(main.size(), want.size()) << box;
        for (std::size_t i = 0; i < want.size(); ++i) {
            EXPECT_NEAR(main[i].x1, want[i].x1, 0.006) << box << " " << i;
            EXPECT_NEAR(main[i].y1, want[i].y1, 0.006) << box << " " << i;
            if (want[i].type == "LINE") {
                EXPECT_NEAR(main[i].x2, want[i].x2, 0.006) << i;
            } else if (i > 1) {
                EXPECT_NEAR(std::stod(main[i].text), std::stod(want[i].text), 2e-4) << i;
            }
        }
    }
    EXPECT_TRUE(prompts.Messages().empty());
}

// The hip end of its own slope (8 main, 12 hip end): hip-end jacks at x = 140 ... 12 rising
// to 93.3333 ... 8 (RunStep 10.6667), six main-roof jacks at y = 88 ... 8 ending at x = 132
// ... 12 (RunStep 24); first texts 131.4256 and 158.3713; the bastard title and the hip end's
// difference row (16 x 0.9428 = 15.0849).
TEST_F(HipLayoutExport, OwnEndSlope)
{
    OwnEndSlope();
    ASSERT_NEAR(R().HipEndSpan(), 96, 1e-4);
    ASSERT_NEAR(R().HipEndOverhang(), 8, 1e-4);
    ASSERT_NEAR(R().HipAngle1(), 56.3099, 1e-3);
    const std::string file = Draw(HipLayout::Center, true);
    const std::vector<Item> items = Layout(file);
    std::vector<double> ends, mainY, mainX;
    for (const Item& i : items) {
        if (i.type != "LINE")
            continue;
        if (i.x1 == i.x2)
            ends.push_back(i.y2);
        else {
            mainY.push_back(i.y1);
            mainX.push_back(i.x2);
        }
    }
    ASSERT_EQ(ends.size(), 10u);
    EXPECT_NEAR(ends[0], 104, 0.006); // the centre common to the apex
    for (int j = 1; j <= 9; ++j)
        EXPECT_NEAR(ends[j], 104 - j * 10.666667, 0.006) << j;
    ASSERT_EQ(mainY.size(), 7u);
    for (int j = 1; j <= 6; ++j) {
        EXPECT_NEAR(mainY[j], 104 - 16 * j, 0.006) << j;
        EXPECT_NEAR(mainX[j], 156 - 24 * j, 0.006) << j;
    }
    EXPECT_NEAR(std::stod(Texts(items, true)[1].text), 131.4256, 2e-4);
    EXPECT_NEAR(std::stod(Texts(items, false)[1].text), 158.3713, 2e-4);
    EXPECT_TRUE(FindText(file, "Bastard Hip Roof - Layout  (16\" o.c. spacing)"));
    ExpectRow(file, 326, 128, 12, "CommonDifference = 28.8444");
    ExpectRow(file, 326, 128, 13, "Hip End CommonDifference = 15.0849");
    EXPECT_TRUE(prompts.Messages().empty());
}

// The corner layouts on 6/12, run 144, overhang 12 (CommonLength2 = HipEndLength2 =
// 173.5748): ten hip-end lines (12, 0)-(12, 12) ... (156, 0)-(156, 156), "End Common" at
// (156.5, -2), the lengths a quarter T right of each jack; the main roof's lines (0, 12)-(12,
// 12) ... (0, 156)-(156, 156), "Common" at (-2, 155.5), the lengths a quarter T under each
// jack with the writer's height and no rotation.
TEST_F(HipLayoutExport, CornerLayouts)
{
    Roof(144, 12, 6);
    ASSERT_NEAR(R().CommonLength2(), 173.5748, 1e-3);
    ASSERT_NEAR(R().HipEndLength2(), 173.5748, 1e-3);
    struct Case {
        HipLayout layout;
        bool included;
        std::vector<double> lengths; // from the wall-corner jack
        double firstAt;              // x of the first hip-end text (less T / 4)
    };
    const std::vector<Case> cases = {
        {HipLayout::Corners, true,
         {13.0691, 30.9576, 48.8462, 66.7347, 84.6233, 102.5118, 120.4003, 138.2889, 156.1774}, 12},
        {HipLayout::Corners, false, {17.5412, 35.4298, 53.3183, 71.2068, 89.0954, 106.9839, 124.8725, 142.7610}, 28},
        {HipLayout::CornersFlush, true,
         {13.9076, 31.7961, 49.6847, 67.5732, 85.4618, 103.3503, 121.2389, 139.1274, 157.0160}, 12},
        {HipLayout::CornersFlush, false,
         {0.4912, 18.3797, 36.2683, 54.1568, 72.0454, 89.9339, 107.8225, 125.7110, 143.5995}, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.layout)) + (c.included ? " incl" : " excl"));
        const std::string file = Draw(c.layout, c.included);
        std::vector<Item> want;
        for (int j = 0; j <= 9; ++j)
            want.push_back(L(12 + 16 * j, 0, 12 + 16 * j, 12 + 16 * j));
        want.push_back(Tx("End Common", 156.5, -T, T, 90));
        for (std::size_t j = 0; j < c.lengths.size(); ++j)
            want.push_back(Tx(N(c.lengths[j]), c.firstAt + 16 * j + T / 4, -T, T, 90));
        for (int j = 0; j <= 9; ++j)
            want.push_back(L(0, 12 + 16 * j, 12 + 16 * j, 12 + 16 * j));
        want.push_back(Tx("Common", -T, 156 - T / 4, T, 0));
        for (std::size_t j = 0; j < c.lengths.size(); ++j)
            want.push_back(Tx(N(c.lengths[j]), -T, c.firstAt + 16 * j - T / 4));
        ExpectLayout(file, want);
    }
    EXPECT_TRUE(prompts.Messages().empty());
    ExpectReadersOpenAll();
}

// Run 144, overhang 0, 8/12, corner layout with the overhang: the wall-corner jack of each
// side, (0, 0)-(0, 0), would be cut (0.75 - 0.75 / cos 45) x sqrt(1 + (8/12)^2) = -0.37337
// long. Its line stays, its length is not written (as on paper): each side's texts start at
// the next jack with 18.8562 (x 16 + T / 4 under the eave, y 16 - T / 4 left of the side
// eave) and grow by 16 x 1.2018504 = 19.2296 a jack.
TEST_F(HipLayoutExport, CornerLayoutWritesNoLengthOfZeroOrLess)
{
    Roof(144, 0, 8);
    const std::vector<Item> items = Layout(Draw(HipLayout::Corners, true));
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items[0].type, "LINE");
    EXPECT_NEAR(items[0].x1, 0, 0.006);
    EXPECT_NEAR(items[0].y2, 0, 0.006);
    std::vector<Item> endTexts, mainTexts;
    for (const Item& i : items) {
        if (i.type != "TEXT")
            continue;
        EXPECT_NE(i.text[0], '-') << i.text;
        if (std::isdigit(static_cast<unsigned char>(i.text[0])))
            (i.rotation == 90 ? endTexts : mainTexts).push_back(i);
    }
    for (const std::vector<Item>* side : {&endTexts, &mainTexts}) {
        ASSERT_GE(side->size(), 2u);
        EXPECT_NEAR(std::stod((*side)[0].text), 18.8562, 2e-4);
        for (std::size_t i = 1; i < side->size(); ++i)
            EXPECT_NEAR(std::stod((*side)[i].text) - std::stod((*side)[i - 1].text), 19.2296, 2e-4) << i;
    }
    EXPECT_NEAR(endTexts[0].x1, 16 + T / 4, 0.006);
    EXPECT_NEAR(mainTexts[0].y1, 16 - T / 4, 0.006);
    EXPECT_TRUE(prompts.Messages().empty());
    ExpectReadersOpenAll();
}

// Overhangs beyond one spacing: 24 steps one jack into the overhang (the outermost at x 8,
// the wall corner's at 24, the last at 168); 32, a whole multiple, still one (at x 16, not on
// the side eave). Run 150 is no whole number of spacings: no "End Common".
TEST_F(HipLayoutExport, CornerOverhangStepsAndEndCommon)
{
    for (const auto& [overhang, first] : {std::pair{24.0f, 8.0}, std::pair{32.0f, 16.0}}) {
        Roof(144, overhang, 6);
        const std::vector<Item> items = Layout(Draw(HipLayout::Corners, true));
        ASSERT_FALSE(items.empty());
        EXPECT_NEAR(items[0].x1, first, 0.006) << overhang;
        EXPECT_NEAR(items[0].y2, first, 0.006) << overhang;
        EXPECT_NEAR(items[1].x1, first + 16, 0.006) << overhang;
    }
    Roof(144, 24, 6);
    std::vector<Item> items = Layout(Draw(HipLayout::Corners, true));
    double last = 0;
    for (const Item& i : items)
        if (i.type == "LINE" && i.x1 == i.x2)
            last = i.x1;
    EXPECT_NEAR(last, 168, 0.006);
    // The first length is the outermost jack's (8.5969), at x 8 + T / 4.
    EXPECT_NEAR(std::stod(Texts(items, true)[1].text), 8.5969, 2e-4);
    EXPECT_NEAR(Texts(items, true)[1].x1, 8.5, 0.006);

    Roof(150, 12, 6);
    items = Layout(Draw(HipLayout::Corners, true));
    for (const Item& i : items)
        EXPECT_NE(i.text, "End Common");
}

// A last common in the corner layouts counts its jacks as the centre layout does: on 8/12,
// run 144, 150 from the wall corner (case B), ten jacks (0, 146)-(146, 146) ... (0, 2)-(2, 2)
// below the common (0, 162)-(156, 162), one per text, 175.0968 down to 2.0303, a quarter T
// under each jack; the title "Common" with its height and rotation 0.
TEST_F(HipLayoutExport, CornerLayoutsFromTheLastCommon)
{
    const std::vector<double> lengths = {175.0968, 155.8672, 136.6376, 117.4080, 98.1784,
                                         78.9488,  59.7192,  40.4895,  21.2599,  2.0303};
    // Without the overhang every length is 14.4222 shorter: nine texts, the tenth jack's
    // (2.0303 - 14.4222) is not positive.
    struct Case {
        HipLayout layout;
        int box;
        bool included;
    };
    for (const Case c : {Case{HipLayout::Corners, 1, true}, Case{HipLayout::Corners, 2, true},
                         Case{HipLayout::Corners, 1, false}, Case{HipLayout::CornersFlush, 1, true},
                         Case{HipLayout::CornersFlush, 2, false}}) {
        SCOPED_TRACE(std::to_string(int(c.layout)) + " " + std::to_string(c.box) + " " + std::to_string(c.included));
        LastCommon(c.box, 150);
        const std::vector<Item> items = Layout(Draw(c.layout, c.included));
        std::vector<Item> main;
        bool past = false;
        for (const Item& i : items) {
            past = past || (i.type == "LINE" && i.y1 == i.y2);
            if (past)
                main.push_back(i);
        }
        std::vector<Item> want = {L(0, 162, 156, 162), Tx("Common", -T, 162 - T / 4, T, 0)};
        for (int j = 1; j <= 10; ++j)
            want.push_back(L(0, 162 - 16 * j, 162 - 16 * j, 162 - 16 * j));
        for (int j = 1; j <= (c.included ? 10 : 9); ++j)
            want.push_back(Tx(N(lengths[j - 1] - (c.included ? 0 : 14.4222051)), -T, 162 - 16 * j - T / 4));
        ASSERT_EQ(main.size(), want.size());
        for (std::size_t i = 0; i < want.size(); ++i) {
            EXPECT_NEAR(main[i].x1, want[i].x1, 0.006) << i;
            EXPECT_NEAR(main[i].y1, want[i].y1, 0.006) << i;
            if (want[i].type == "LINE") {
                EXPECT_NEAR(main[i].x2, want[i].x2, 0.006) << i;
            } else {
                EXPECT_EQ(main[i].rotation == kNone, want[i].rotation == kNone) << i;
                if (i > 1) {
                    EXPECT_NEAR(std::stod(main[i].text), std::stod(want[i].text), 2e-4) << i;
                }
            }
        }
    }
}

// Rounding of the main roof's counts, last common at the hip end's run (case B) or none
// (case A), 6/12: the run with overhang 47.5 rounds to 48, 3 spacings: case A keeps 2 jacks
// (48 > 47.5), case B 3; 96 at 19.2 (19 in the division): 5, case A 4 (5 x 19.2 > 96 as a
// Single), case B 5.
TEST_F(HipLayoutExport, MainRoofCounts)
{
    struct Case {
        float span, spacing;
        int caseA, caseB;
    };
    for (const Case c : {Case{35.5f, 16, 2, 3}, Case{84, 19.2f, 4, 5}}) {
        Roof(c.span, 12, 6);
        R().spacing(c.spacing);
        for (bool withCommon : {false, true}) {
            LastCommon(withCommon ? 1 : 0, c.span);
            int level = 0;
            for (const Item& i : Layout(Draw(HipLayout::Corners, true)))
                level += i.type == "LINE" && i.y1 == i.y2 && i.x1 == 0;
            // jack 0 or the last common, then the loop's lines
            EXPECT_EQ(level - 1, withCommon ? c.caseB : c.caseA) << c.span << " " << withCommon;
        }
    }
}

// A spacing of 0 (or one that rounds to 0) lays out nothing: one message titled with the
// export's name, the outline, notes, dimensions, title and table still written, and a file
// both readers open.
TEST_F(HipLayoutExport, SpacingThatRoundsToZero)
{
    for (float spacing : {0.0f, 0.4f}) {
        for (HipLayout layout : {HipLayout::Center, HipLayout::Corners, HipLayout::CornersFlush}) {
            R().spacing(spacing);
            state.marks.hipLayout = layout;
            ShowTab(3);
            views::DrawHipLayout(doc, R());
            prompts.Clear();
            const std::string file = Export("zero.dxf");
            ASSERT_EQ(prompts.Messages().size(), 1u);
            EXPECT_EQ(prompts.Messages()[0].title, "ExportHipLayout");
            EXPECT_EQ(prompts.Messages()[0].text, "11 - Division by zero");
            EXPECT_EQ(Lines(file).size(), 9u);
            EXPECT_EQ(Notes(file).size(), 3u);
            EXPECT_TRUE(FindText(file, "CommonDifference = "));
            ExpectDimensions(file, {156, 312});
        }
    }
    ExpectReadersOpenAll();
}

// A run of more than 32767 spacings does not fit the 16-bit counts: one message however many
// counts overflowed, no jack lines, the label runs bounded, the file complete. (A run of 10
// under an overhang of 33000, lengths without the overhang: few labels, quick to read.)
TEST_F(HipLayoutExport, RunBeyondTheCounters)
{
    Roof(10, 33000, 8);
    R().spacing(1);
    state.marks.hipLayout = HipLayout::Center;
    state.marks.jackMeasurement = false;
    ShowTab(3);
    views::DrawHipLayout(doc, R());
    prompts.Clear();
    const std::string file = Export("long.dxf");
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].title, "ExportHipLayout");
    EXPECT_EQ(prompts.Messages()[0].text, "6 - Overflow");
    int lines = 0;
    std::size_t texts = 0;
    for (const Item& i : Layout(file)) {
        lines += i.type == "LINE";
        texts += i.type == "TEXT";
    }
    EXPECT_EQ(lines, 2); // the two commons, no jacks
    EXPECT_GT(texts, 2u);
    EXPECT_LE(texts, 2u + 2 * 10);
    EXPECT_EQ(Notes(file).size(), 3u);
    EXPECT_TRUE(FindText(file, "CommonDifference = "));
    ExpectReadersOpenAll();
}

// The screen and the export lay out the same jacks: in every mode, with and without the
// overhang and a last common, the jack lines the screen recorded (drawing units, over 10)
// are the export's, and the length texts the screen wrote are the export's, in order.
TEST_F(HipLayoutExport, ScreenAndExportShareTheJacks)
{
    Roof(150, 18, 7);
    for (HipLayout layout : {HipLayout::Center, HipLayout::Corners, HipLayout::CornersFlush}) {
        for (bool included : {true, false}) {
            for (int box : {0, 1}) {
                SCOPED_TRACE(std::to_string(int(layout)) + " " + std::to_string(included) + " " + std::to_string(box));
                LastCommon(box, 140);
                const std::string file = Draw(layout, included);
                std::vector<std::array<double, 4>> screen;
                for (const recording_reader::Line& l : recording_reader::RecordedLines(*state.m_MetaFile))
                    if (l.color == static_cast<uint32_t>(state.m_dimcolor) && l.style == 0)
                        screen.push_back({l.x1 / 10.0, l.y1 / 10.0, l.x2 / 10.0, l.y2 / 10.0});
                std::vector<std::string> screenTexts;
                std::size_t screenUpright = 0, exportUpright = 0;
                for (const recording_reader::Text& t : recording_reader::RecordedTexts(*state.m_MetaFile))
                    if (!t.text.empty() && std::isdigit(static_cast<unsigned char>(t.text[0]))) {
                        screenTexts.push_back(t.text);
                        screenUpright += t.escapement == -900; // turned a quarter, as recorded
                    }

                const std::vector<Item> items = Layout(file);
                std::vector<std::string> exportTexts;
                std::size_t n = 0;
                for (const Item& i : items) {
                    if (i.type == "TEXT") {
                        if (std::isdigit(static_cast<unsigned char>(i.text[0]))) {
                            exportTexts.push_back(i.text);
                            exportUpright += i.rotation == 90;
                        }
                        continue;
                    }
                    ASSERT_LT(n, screen.size());
                    // The recording holds whole drawing units.
                    EXPECT_NEAR(i.x1, screen[n][0], 0.051) << n;
                    EXPECT_NEAR(i.y1, screen[n][1], 0.051) << n;
                    EXPECT_NEAR(i.x2, screen[n][2], 0.051) << n;
                    EXPECT_NEAR(i.y2, screen[n][3], 0.051) << n;
                    ++n;
                }
                EXPECT_GE(n, 10u);
                // The screen writes its lengths one after the other (after its dimensions'
                // texts, before its notes).
                ASSERT_FALSE(exportTexts.empty());
                EXPECT_NE(std::search(screenTexts.begin(), screenTexts.end(), exportTexts.begin(), exportTexts.end()),
                          screenTexts.end());
                // (The screen's depth of the hip end reads upright too.)
                EXPECT_EQ(screenUpright, exportUpright + 1);
            }
        }
    }
}

} // namespace
