// ExportOctagonLayout and ExportBlindValley after their real views, through the export
// dispatch: the octagon's lower half, its jacks where the screen drew them with their lengths
// in pairs, the one DIMENSION, the title and the table; the blind valley's sketch with its
// leaders, its members and ridge board with their DIMENSIONs on the blocks of their own
// measurements, the bevel, angle and slope notes, the titles and the table; a zero divisor.
// Expected figures: tests/export/layout_exports_model.py; both readers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "document/document_state.h"
#include "document/panel_fields.h"
#include "engine/rezude.h"
#include "tests/export/view_export_fixture.h"
#include "tests/support/shared_values.h"
#include "tests/support/metric_blind_valley.h"
#include "views/draw_blind_valley.h"
#include "views/draw_octagon_plan.h"

namespace {

using export_test::Entity;
using export_test::OfType;
using export_test::SectionEntities;
using view_export_test::Dim;
using view_export_test::Line;
using view_export_test::Text;
using view_export_test::Units;
using view_export_test::ViewExportTest;

using sparvik_test::kDeg;
using sparvik_test::kAny;
using sparvik_test::kPi;
constexpr double kTan225 = 0.41421356237309503;

// The LINEs of the file drawn in `color` (group 62).
std::vector<Line> LinesIn(const std::string& file, int color)
{
    std::vector<Line> out;
    for (const Entity& e : OfType(SectionEntities(file, "ENTITIES"), "LINE"))
        if (std::stoi(e.Text(62)) == color)
            out.push_back({e.Number(10), e.Number(20), e.Number(11), e.Number(21), e.Text(6) == "CENTER"});
    return out;
}

// No coordinate or size of the file is infinite or not a number.
void ExpectAllFinite(const std::string& file)
{
    for (const Entity& e : SectionEntities(file, "ENTITIES"))
        for (int code : {10, 20, 11, 21, 13, 23, 14, 24, 40, 50, 51})
            for (const std::string& v : e.All(code)) {
                EXPECT_TRUE(std::isfinite(std::stod(v))) << e.type << " " << code << " " << v;
            }
}

class LayoutExportTest : public ViewExportTest {
protected:
    // The TEXT whose text is `text`.
    static std::optional<Text> Exact(const std::string& file, const std::string& text)
    {
        for (const Text& t : TextsOf(file))
            if (t.text == text)
                return t;
        return std::nullopt;
    }
};

// ---- the octagon jack layout ------------------------------------------------------------------------

// The worked octagon of the model: run 120, overhang 12, spacing 16, 8/12, lumber 1.5 thick,
// as the longest jack. Hip run 120 / cos 22.5 = 129.88706 with 12.988706 of overhang, so the
// fascia corners lie 142.87577 from the centre (10, 10), the bottom side 132 below it and
// 109.35238 wide: 109 \ 16 = 6, n = (6 - 2) / 2 = 2. A = 120 - 7.25 / tan 22.5 - 0.75 / cos
// 67.5 + 12 = 112.53711, L = A sqrt(1 + (8/12)²) = 135.25277, C = 16 / tan 22.5 x sqrt(1 +
// (8/12)²) = 46.424378. The longest jacks stand at x 10 -+ 7.25; the screen shortens the
// further ones by 16 / tan 22.5 in plan each.
class OctagonLayoutExport : public LayoutExportTest {
protected:
    OctagonLayoutExport()
    {
        state.RoofType = 9;
        state.MzrConverter1.SetUnits(controls::DecInch);
        state.MzrConverter1.SetDecimalPlaces(4);
        panel.cboSpacing().SetText("16");
        CRezude& r = R();
        r.Span(120);
        r.HipValSpan(0);
        r.Overhang(12);
        r.Slope(8);
        r.spacing(16);
        r.Thickness(1.5f);
        r.HipValThickness(1.5f);
        r.RezudeType(18);
        r.CalculateOctagon();
    }
    std::string Draw(const std::string& name)
    {
        ShowTab(3);
        views::DrawOctagonLayout(doc, R());
        return Export(name);
    }
    // The fascia corners' distance from the centre giving a bottom side `width` wide.
    void BottomWidth(double width) { R().m_AdjHipSpanWithOverhang = float(width / 2 / std::sin(22.5 * kPi / 180)); }
    std::string Inches(double v) const { return state.MzrConverter1.Inch2Mezur(v); }

    static constexpr double c = 10, bottom = 10 - 132, ro = 142.87577043859602, ri = 129.8870640350873;
    static constexpr double A = 112.5371072254805, L = 135.25277016461965, C = 46.424377541636126;
    static double Cx(double r, int i) { return c + r * std::cos((157.5 + 45.0 * i) * kPi / 180); }
    static double Cy(double r, int i) { return c + r * std::sin((157.5 + 45.0 * i) * kPi / 180); }
};

TEST_F(OctagonLayoutExport, WorkedLayout)
{
    const std::string file = Draw("layout.dxf");
    EXPECT_TRUE(prompts.Messages().empty()) << MessageTitles().front();

    // The outline and the wall line in the line colour, in order.
    std::vector<Line> outline;
    for (int i = 1; i <= 4; ++i)
        outline.push_back({c, c, Cx(ro, i), Cy(ro, i)});
    for (int i = 1; i <= 3; ++i)
        outline.push_back({Cx(ro, i), Cy(ro, i), Cx(ro, i + 1), Cy(ro, i + 1)});
    outline.push_back({Cx(ro, 1), Cy(ro, 1), Cx(ro, 1), c});
    outline.push_back({Cx(ro, 4), Cy(ro, 4), Cx(ro, 4), c});
    for (int i = 5; i <= 7; ++i)
        outline.push_back({Cx(ri, i - 4), Cy(ri, i - 4), Cx(ri, i - 3), Cy(ri, i - 3), true});
    outline.push_back({Cx(ri, 1), Cy(ri, 1), Cx(ri, 1), c, true});
    outline.push_back({Cx(ri, 4), Cy(ri, 4), Cx(ri, 4), c, true});
    const std::vector<Line> lines = Lines(file);
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_NEAR(Cy(ro, 2), bottom, 1e-9);
    EXPECT_EQ(LinesIn(file, 15).size(), 14u);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        EXPECT_NEAR(lines[i].x1, outline[i].x1, 0.006) << i;
        EXPECT_NEAR(lines[i].y1, outline[i].y1, 0.006) << i;
        EXPECT_NEAR(lines[i].x2, outline[i].x2, 0.006) << i;
        EXPECT_NEAR(lines[i].y2, outline[i].y2, 0.006) << i;
        EXPECT_EQ(lines[i].centre, outline[i].centre) << i;
    }

    // The jacks in the dimension colour where the screen drew them: the longest, then two
    // outward, left then right; none ends lower than the screen's.
    const std::vector<Line> jacks = LinesIn(file, state.m_DXF_dimcolor);
    ASSERT_EQ(jacks.size(), 6u);
    const double step = 16 / kTan225;
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i <= 2; ++i) {
            const Line& j = jacks[std::size_t(side * 3 + i)];
            const double x = side == 0 ? c - 7.25 - 16 * i : c + 7.25 + 16 * i;
            EXPECT_NEAR(j.x1, x, 0.006) << side << i;
            EXPECT_NEAR(j.x2, x, 0.006) << side << i;
            EXPECT_NEAR(j.y1, bottom, 0.006) << side << i;
            EXPECT_NEAR(j.y2, bottom + A - i * step, 0.006) << side << i;
            EXPECT_FALSE(j.centre);
        }

    // The lengths in pairs, left then right for each jack outward: L - k C, upright,
    // right-aligned, T high, below the bottom side.
    std::vector<Text> labels;
    for (const Text& t : TextsOf(file))
        if (t.rotation == 90)
            labels.push_back(t);
    ASSERT_EQ(labels.size(), 6u);
    const char* expected[] = {"135.2528\"", "88.8284\"", "42.404\""};
    for (int k = 0; k <= 2; ++k) {
        const Text& left = labels[std::size_t(2 * k)];
        const Text& right = labels[std::size_t(2 * k + 1)];
        EXPECT_EQ(left.text, expected[k]);
        EXPECT_EQ(right.text, expected[k]);
        EXPECT_EQ(Inches(L - k * C), expected[k]);
        EXPECT_NEAR(left.x, c - 7.25 - 16 * k, 0.006);
        EXPECT_NEAR(right.x, c + 7.25 + 16 * k + T, 0.006);
        for (const Text* t : {&left, &right}) {
            EXPECT_NEAR(t->y, bottom - T, 0.006);
            EXPECT_EQ(t->align, "R");
            EXPECT_NEAR(t->height, T, 1e-9);
        }
    }

    // One DIMENSION, on *D1: the lower left side, its line through 4 T below corner 2.
    ExpectDimensions(file, {2 * ro * std::sin(22.5 * kPi / 180)}, false);
    const Dim d = Dims(file)[0];
    ExpectDimension(d, Cx(ro, 1), Cy(ro, 1), Cx(ro, 2), Cy(ro, 2), kAny, kAny);

    // The title of 40 characters, 40 left of the centre at T = 2, a text size in drawing units
    // above the top of the screen's drawing.
    ExpectTitle(file, "Octagon Roof - Layout  (16 o.c. spacing)", 40, c, (state.m_MetaFile->MaxY() + T) / 10);
    EXPECT_NEAR(FindText(file, "Octagon Roof")->x, c - 40, 0.006);

    // The table right of corner 4, from the centre's level.
    const double x0 = Cx(ro, 4) + 2 * T, y0 = c;
    ExpectRow(file, x0, y0, 0, "Common Run = 120\"");
    ExpectRow(file, x0, y0, 2, "Hip Run = 129.8871\"");
    ExpectRow(file, x0, y0, 3, "Hip Overhang = 12.9887\"");
    ExpectRow(file, x0, y0, 4, "Side Wall Length = 99.4113\"");
    ExpectRow(file, x0, y0, 9, "Common Difference = 46.4244\"");
    EXPECT_EQ(Slots(file, y0, {"Common Overhang = ", "Common Slope = ", "Hip Slope = ", "Rezude Spacing = ",
                               "Common/Jack Rezude = ", "Hip Rezude= ", "Fascia = "}),
              (std::vector<int>{1, 6, 7, 8, 11, 12, 13}));
    EXPECT_TRUE(FindText(file, "Common Slope = " + R().Pitch() + " (33.6901" + kDeg + ")"));

    // The note above the centre.
    const auto note = FindText(file, "* jacks are measured along longest edge");
    ASSERT_TRUE(note);
    EXPECT_NEAR(note->x, c + 2 * T, 0.006);
    EXPECT_NEAR(note->y, c + T, 0.006);
    EXPECT_EQ(note->align, "L");
    EXPECT_NEAR(note->height, T, 1e-9);
    ExpectReadersOpenAll();
}

// The spacing in inches and a fraction in imperial mode (the units given back after it, which
// the fixture checks); with the square cut no fascia row, the others in their slots.
TEST_F(OctagonLayoutExport, SpacingRowAndSquareCut)
{
    state.MzrConverter1.SetUnits(controls::FractMezur);
    std::string file = Draw("fraction.dxf");
    EXPECT_TRUE(FindText(file, "Rezude Spacing = 16\""));
    EXPECT_TRUE(FindText(file, "Common Run = 10'"));
    state.marks.fasciaCut = document::FasciaCut::Square;
    file = Draw("square.dxf");
    EXPECT_FALSE(FindText(file, "Fascia = "));
    EXPECT_EQ(Slots(file, c, {"Hip Rezude= "}), std::vector<int>{12});
    ExpectReadersOpenAll();
}

// The jack count from the bottom side's width W and the spacing, both rounded (halves to the
// even neighbour), then n = (W \ s - 2) / 2 rounded alike: two jack lines and n more a side,
// and a text a side for each jack of those n + 1 whose length, L - i C, is above 0 (as the
// screen writes them): 135.25, 88.83 and 42.40; the fourth, 135.25 - 3 x 46.42 = -4.02, is no
// piece to cut.
TEST_F(OctagonLayoutExport, JackCount)
{
    struct Case {
        double width;
        float spacing;
        int n;
        int labelled; // texts a side
    };
    const Case cases[] = {
        {100, 16, 2, 3},   // 6: 2
        {120, 16, 2, 3},   // 7: 2.5 to 2
        {150, 16, 4, 3},   // 9: 3.5 to 4; jacks 3 and 4 too short
        {40, 16, 0, 1},    // 2: 0
        {20, 16, 0, 1},    // 1: -0.5 to 0
        {10, 16, -1, 0},   // 0: -1, the longest jacks alone and no text
        {100.4, 16, 2, 3}, // counts 100
        {40.5, 16, 0, 1},  // counts 40
        {64, 16.5f, 1, 2}, // the spacing counts 16: 4, 1 (17 would give 3, 0)
    };
    for (const Case& k : cases) {
        const std::string what = std::to_string(k.width) + " / " + std::to_string(k.spacing);
        R().spacing(k.spacing);
        BottomWidth(k.width);
        const std::string file = Draw("count.dxf");
        const int further = k.n > 0 ? k.n : 0;
        EXPECT_EQ(LinesIn(file, state.m_DXF_dimcolor).size(), std::size_t(2 + 2 * further)) << what;
        int texts = 0;
        for (const Text& t : TextsOf(file))
            texts += t.rotation == 90;
        EXPECT_EQ(texts, 2 * k.labelled) << what;
        EXPECT_TRUE(prompts.Messages().empty()) << what;
    }
    ExpectReadersOpenAll();
}

// A spacing that rounds to 0: the division by zero shown once, titled with the export; the
// two longest jacks and their two texts.
TEST_F(OctagonLayoutExport, SpacingRoundsToZero)
{
    R().spacing(0.4f);
    ShowTab(3);
    views::DrawOctagonLayout(doc, R());
    prompts.Clear();
    const std::string file = Export("zero.dxf");
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].title, "ExportOctagonLayout");
    EXPECT_EQ(prompts.Messages()[0].text, "11 - Division by zero");
    EXPECT_EQ(LinesIn(file, state.m_DXF_dimcolor).size(), 2u);
    int texts = 0;
    for (const Text& t : TextsOf(file))
        texts += t.rotation == 90;
    EXPECT_EQ(texts, 2);
    ExpectAllFinite(file);
    ExpectReadersOpenAll();
}

// Metric: the same layout in millimetres (scale 1), the spacing row in the converter's own
// units, which stay as they were.
TEST_F(OctagonLayoutExport, Metric)
{
    Metric();
    CRezude& r = R();
    r.Span(1200);
    r.HipValSpan(0);
    r.Overhang(120);
    r.Slope(667);
    r.spacing(400);
    r.Thickness(38);
    r.HipValThickness(38);
    r.CalculateOctagon();
    panel.cboSpacing().SetText("400");
    const std::string file = Draw("metric.dxf");
    EXPECT_TRUE(prompts.Messages().empty()) << MessageTitles().front();
    EXPECT_TRUE(FindText(file, "Rezude Spacing = 400"));
    // Corner 2 at 1320 below the centre (100, 100); the longest jacks (400 - 38) / 2 = 181
    // either side of the middle.
    const std::vector<Line> jacks = LinesIn(file, state.m_DXF_dimcolor);
    ASSERT_GE(jacks.size(), 2u);
    EXPECT_NEAR(jacks[0].x1, 100 - 181, 0.01);
    EXPECT_NEAR(jacks[0].y1, 100 - 1320, 0.01);
    ExpectTitle(file, "Octagon Roof - Layout  (400 o.c. spacing)", 41, 100, state.m_MetaFile->MaxY() + T);
    ExpectReadersOpenAll();
}

// ---- the blind valley ----------------------------------------------------------------------------

// The worked blind valley of the model: main roof 8/12, the addition 8/12 over a span of 240,
// 2x8 jacks, ridge board and valley plates 1.5 thick.
class BlindValleyExport : public LayoutExportTest {
protected:
    BlindValleyExport()
    {
        state.RoofType = 11;
        CRezude& r = R();
        r.RezudeType(0);
        r.Span(240);
        r.Slope(8);
        r.Depth(7.25f);
        r.RidgeThickness(1.5f);
        r.RidgeDepth(7.25f);
        r.HipValThickness(1.5f);
        r.HipValDepth(7.25f);
        r.Calculate();
        panel.LWSlope(0).SetLeftText("8");
        panel.LWSlope(0).SetRightText("12");
        panel.LWSlope(2).SetLeftValue(8);
        panel.LWSlope(2).SetLeftText("8");
        panel.LWSlope(2).SetRightText("12");
        panel.cboDegrees(2).SetText("33.69");
        panel.FtSpan(0).SetText("20'");
        panel.LWRidge().SetLeftText("1 1/2");
        panel.LWRidge().SetRightText("7 1/4");
        state.MzrConverter1.SetUnits(controls::DecInch);
        state.MzrConverter1.SetDecimalPlaces(4);
        RiseOverRun(false);
    }
    std::string Draw(int tab, const std::string& name)
    {
        ShowTab(tab);
        views::DrawBlindValley(doc, R());
        return Export(name);
    }
    void RiseOverRun(bool on) { state.marks.riseOverRun = on; }

    // The file's lines at the points of the point table listed, in DXF units.
    static void ExpectLine(const Line& l, double x1, double y1, double x2, double y2, bool centre, const char* what)
    {
        EXPECT_NEAR(l.x1, x1, 0.006) << what;
        EXPECT_NEAR(l.y1, y1, 0.006) << what;
        EXPECT_NEAR(l.x2, x2, 0.006) << what;
        EXPECT_NEAR(l.y2, y2, 0.006) << what;
        EXPECT_EQ(l.centre, centre) << what;
    }
    double O() const { return state.m_DimOffset / state.scalefactor; }
    double H() const { return 360 * state.pointheight / state.scalefactor; }
};

class BlindValleyDesign : public BlindValleyExport, public ::testing::WithParamInterface<Units> {};

// The sketch's fixed points ((x + z) cos 30, (x - z) sin 30 + y), in metric 25.4 times as
// large (k), as large in millimetres as in inches, the metric texts 50 high standing apart on
// it as the inch ones do: 22 lines (16, then 6 dotted), the span text along the span, five
// leaders (their lengths times k), no DIMENSION; the title "Blind Valley" (12 characters) 12
// left of the middle, 4 high; the nine rows.
TEST_P(BlindValleyDesign, Sketch)
{
    if (GetParam() == Units::Metric) {
        Metric();
        R().Span(240);
        R().Slope(8);
        R().Calculate();
        panel.LWSlope(2).SetLeftValue(8);
    }
    const std::string file = Draw(0, "design.dxf");
    EXPECT_TRUE(prompts.Messages().empty()) << MessageTitles().front();

    struct P3 {
        double x, y, z;
    };
    const P3 sketch[] = {{0, 0, 0},     {144, 0, 0},    {72, 48, 0},   {72, 48, -72},  {0, 0, 0},     {72, 40, -60},
                         {12, 0, 0},    {72, 40, 0},    {132, 0, 0},   {-24, 0, 0},    {156, 0, 0},   {156, 60, -72},
                         {24, 60, -72}, {0, 0, 60},     {72, 48, 60},  {144, 0, 60}};
    const double c30 = std::cos(kPi / 6), s30 = 0.5;
    const double m = GetParam() == Units::Metric ? 25.4 : 1;
    auto X = [&](int k) { return m * (sketch[k].x + sketch[k].z) * c30; };
    auto Y = [&](int k) { return m * ((sketch[k].x - sketch[k].z) * s30 + sketch[k].y); };
    const int order[][2] = {{1, 0},  {0, 2},  {2, 1},   {2, 7},   {6, 7},   {8, 7},   {0, 3},  {3, 5},
                            {5, 6},  {5, 7},  {2, 3},   {3, 1},   {0, 9},   {1, 10},  {10, 11}, {11, 12},
                            {0, 13}, {13, 15}, {13, 14}, {15, 14}, {2, 14}, {1, 15}};
    const std::vector<Line> lines = LinesIn(file, 15);
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_NEAR(lines[0].x1, 124.71 * m, 0.005 * m);
    EXPECT_NEAR(lines[0].y1, 72 * m, 0.005 * m);
    for (std::size_t i = 0; i < 22; ++i) {
        const int a = order[i][0], b = order[i][1];
        ExpectLine(lines[i], X(a), Y(a), X(b), Y(b), i >= 16, std::to_string(i).c_str());
    }

    // "Theoretical Span" along the span, turned 30 degrees and slanted -30.
    const auto span = TextStarting(file, "Theoretical Span");
    ASSERT_TRUE(span);
    EXPECT_NEAR(span->Number(50), 30, 1e-4);
    EXPECT_EQ(span->Number(51), -30);
    EXPECT_NEAR(span->Number(10), X(1) / 2, 0.006);
    EXPECT_NEAR(span->Number(20), Y(1) / 2 - DimText(state.scalefactor / m) / 2, 0.006);

    // The five leaders: two lines each in the dimension colour, the text beyond the end.
    struct Leader {
        const char* text;
        double sx, sy, bx, by, ex, ey;
    };
    const Leader leaders[] = {
        {"Ridge", (X(2) + X(3)) / 2, (Y(2) + Y(3)) / 2, 12 * m, 12 * m, 24 * m, 12 * m},
        {"Jack Rezude", (X(2) + X(1)) / 2, (Y(2) + Y(1)) / 2, 24 * m, 24 * m, 36 * m, 24 * m},
        {"Main Roof", (X(3) + X(1)) / 2 + 12 * m, Y(3) + 12 * m, 24 * m, 24 * m, 36 * m, 24 * m},
        {"Addition Roof", X(1) + 6 * m, Y(1) - 12 * m, 12 * m, 12 * m, 24 * m, 12 * m},
        {"Valley Plate", (X(0) + X(3)) / 2, (Y(0) + Y(3)) / 2, -12 * m, 6 * m, -24 * m, 6 * m},
    };
    const std::vector<Line> leaderLines = LinesIn(file, state.m_DXF_dimcolor);
    ASSERT_EQ(leaderLines.size(), 10u);
    for (std::size_t i = 0; i < 5; ++i) {
        const Leader& l = leaders[i];
        ExpectLine(leaderLines[2 * i], l.sx, l.sy, l.sx + l.bx, l.sy + l.by, false, l.text);
        ExpectLine(leaderLines[2 * i + 1], l.sx + l.bx, l.sy + l.by, l.sx + l.ex, l.sy + l.ey, false, l.text);
        const auto t = FindText(file, l.text);
        ASSERT_TRUE(t) << l.text;
        const bool right = l.ex > l.bx;
        EXPECT_NEAR(t->x, l.sx + l.ex + (right ? T / 2 : -T / 2), 0.006) << l.text;
        EXPECT_NEAR(t->y, l.sy + l.ey - T / 2, 0.006) << l.text;
        EXPECT_EQ(t->align, right ? "L" : "R") << l.text;
    }

    EXPECT_TRUE(Dims(file).empty());
    EXPECT_TRUE(export_test::Blocks(file).empty());
    const double s = state.scalefactor / m;
    ExpectTitle(file, "Blind Valley", 12, (MinX(s) + MaxX(s)) / 2, MaxY(s) + DimText(s));
    EXPECT_NEAR(FindText(file, "Blind Valley")->x, (MinX(s) + MaxX(s)) / 2 - 12, 0.006);
    // Nine rows right of the drawing, from P0's level, and nothing else.
    const std::vector<std::string> labels = {"Main Roof Slope = ", "Addition Roof Slope = ", "Blind Valley Span = ",
                                             "Adjusted Span = ",   "Jack Rezudes = ",        "Valley Plates = ",
                                             "Ridge Board = ",     "Jack CommonDiff 16\" = ", "Jack CommonDiff 24\" = "};
    EXPECT_EQ(Slots(file, 0, labels), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_NEAR(FindText(file, "Ridge Board = ")->x, MaxX(s) + 6 * T, 0.006);
    EXPECT_EQ(TextsOf(file).size(), 1u + 5 + 1 + 9);
    ExpectReadersOpenAll();
}

INSTANTIATE_TEST_SUITE_P(BothUnits, BlindValleyDesign, ::testing::Values(Units::Imperial, Units::Metric),
                         view_export_test::UnitsTestName);

// The table's values: the main roof's slope from its fields, the addition's as the printed
// sheet gives it (its fields and the rezude's angle, nothing after the bracket), the adjusted span 240 - 2 x 2.7041635 + 2 x 0.8320503 =
// 236.2558 (19'-8 1/4"), and the blind valley's own common differences 16 and 24 x
// sqrt(80² + 120²) / 120 = 19.2296 and 28.8444.
TEST_F(BlindValleyExport, Values)
{
    std::string file = Draw(0, "values.dxf");
    EXPECT_TRUE(FindText(file, "Main Roof Slope = 8/12 (33.69" + kDeg + ")"));
    ASSERT_TRUE(FindText(file, "Addition Roof Slope = 8/12 (33.6901" + kDeg + ")"));
    EXPECT_EQ(FindText(file, "Addition Roof Slope = 8/12 (33.6901" + kDeg + ")")->text,
              "Addition Roof Slope = 8/12 (33.6901" + kDeg + ")");
    EXPECT_TRUE(FindText(file, "Blind Valley Span = 20'"));
    EXPECT_TRUE(FindText(file, "Adjusted Span = 236.2558\""));
    EXPECT_TRUE(FindText(file, "Ridge Board = 1 1/2 x 7 1/4"));
    EXPECT_TRUE(FindText(file, "Jack CommonDiff 16\" = 19.2296\""));
    EXPECT_TRUE(FindText(file, "Jack CommonDiff 24\" = 28.8444\""));
    state.MzrConverter1.SetUnits(controls::FractMezur);
    file = Draw(0, "feet.dxf");
    EXPECT_TRUE(FindText(file, "Adjusted Span = 19'-8 1/4\""));
    ExpectReadersOpenAll();
}

// The jack rezude (model: P0 (116.5458, 79.5), P1 (0, 1.8028), P2 (13.0701, 1.8028), P3
// (116.5458, 70.7866)) and the valley plate (P0 (117.2958, 141.9721), P1 (-0.8321, 0), P2
// (8.5994, 0), P3 (117.2958, 130.6369)): the member and its end sketch, two dotted centre
// lines, the bevel note 90 - 33.69 = 56.31, three DIMENSIONs on *D1-*D3 (the top edge, the
// height, the run), the angle notes 56.31/33.69 (atan(12 / 8)) and 39.76/50.24 (atan(120 /
// 144.2221)); the slope note over the jack rezude only.
TEST_F(BlindValleyExport, MemberTabs)
{
    struct Tab {
        int tab;
        const char* title;
        double p[4][2];
        double measures[3];
        const char* upper;
        const char* foot;
        int centre[2][2];
    };
    const Tab tabs[] = {
        {1, "Blind Valley - Jack Rezude", {{116.5458, 79.5}, {0, 1.8028}, {13.0701, 1.8028}, {116.5458, 70.7866}},
         {140.0707, 77.6972, 116.5458}, "56.31d", "33.69d", {{20, 22}, {21, 23}}},
        {2, "Blind Valley - Valley Plate", {{117.2958, 141.9721}, {-0.8321, 0}, {8.5994, 0}, {117.2958, 130.6369}},
         {184.6896, 141.9721, 118.1279}, "39.76d", "50.24d", {{19, 22}, {18, 23}}},
    };
    for (const Tab& t : tabs) {
        const std::string file = Draw(t.tab, "member" + std::to_string(t.tab) + ".dxf");
        EXPECT_TRUE(prompts.Messages().empty()) << MessageTitles().front();
        const double s = state.scalefactor;
        auto P = [&](int n) { return std::pair<double, double>{state.m_Points[n].X / s, state.m_Points[n].Y / s}; };
        const std::vector<Line> lines = Lines(file);
        ASSERT_EQ(lines.size(), 10u) << t.tab;
        const int member[][2] = {{1, 0}, {1, 2}, {2, 3}, {3, 0}};
        for (int i = 0; i < 4; ++i) {
            const auto* a = t.p[member[i][0]];
            const auto* b = t.p[member[i][1]];
            ExpectLine(lines[std::size_t(i)], a[0], a[1], b[0], b[1], false, t.title);
        }
        const int band[][2] = {{18, 19}, {19, 20}, {20, 21}, {21, 18}};
        for (int i = 0; i < 4; ++i)
            ExpectLine(lines[std::size_t(4 + i)], P(band[i][0]).first, P(band[i][0]).second, P(band[i][1]).first,
                       P(band[i][1]).second, false, t.title);
        for (int i = 0; i < 2; ++i)
            ExpectLine(lines[std::size_t(8 + i)], P(t.centre[i][0]).first, P(t.centre[i][0]).second,
                       P(t.centre[i][1]).first, P(t.centre[i][1]).second, true, t.title);

        EXPECT_TRUE(Exact(file, "56.31d bevel")) << t.tab;
        const double D = DimText(s);

        ExpectDimensions(file, {t.measures[0], t.measures[1], t.measures[2]}, true, true, 0.006);
        const std::vector<Dim> dims = Dims(file);
        EXPECT_EQ(dims[0].kind, Dim::Aligned);
        EXPECT_EQ(dims[1].kind, Dim::Vertical);
        EXPECT_EQ(dims[2].kind, Dim::Horizontal);
        EXPECT_NEAR(dims[1].x10, t.p[0][0] + 4 * T, 0.006);
        EXPECT_NEAR(dims[2].y10, t.p[1][1] - 4 * T, 0.006);

        ExpectTitle(file, t.title, int(std::string(t.title).size()), (MinX(s) + MaxX(s)) / 2, MaxY(s) + D);
        EXPECT_EQ(Slots(file, t.p[0][1], {"Main Roof Slope = ", "Jack CommonDiff 24\" = "}), (std::vector<int>{0, 8}));

        const auto upper = Exact(file, t.upper);
        const auto foot = Exact(file, t.foot);
        ASSERT_TRUE(upper && foot) << t.tab;
        EXPECT_EQ(upper->text, t.upper);
        EXPECT_EQ(foot->text, t.foot);
        EXPECT_NEAR(upper->x, t.p[0][0] + O(), 0.006);
        EXPECT_NEAR(upper->y, t.p[0][1] + T, 0.006);
        EXPECT_EQ(upper->align, "L");
        EXPECT_NEAR(foot->x, t.p[1][0] - O(), 0.006);
        EXPECT_NEAR(foot->y, t.p[1][1] - 2 * T, 0.006);
        EXPECT_EQ(foot->align, "R");

        // The slope note at the top left, 360 x pointheight high: on the jack rezude only.
        const auto slope = Exact(file, "33.69007" + kDeg);
        EXPECT_EQ(slope.has_value(), t.tab == 1);
        if (slope) {
            EXPECT_NEAR(slope->x, MinX(s), 0.006);
            EXPECT_NEAR(slope->y, MaxY(s), 0.006);
            EXPECT_NEAR(slope->height, H(), 1e-4);
        }
    }
    // Rise over run: the rezude's Pitch.
    RiseOverRun(true);
    const std::string file = Draw(1, "pitch.dxf");
    EXPECT_TRUE(FindText(file, " 8/12"));
    EXPECT_FALSE(FindText(file, "33.69007" + kDeg));
    ExpectReadersOpenAll();
}

// The bevel note moves with the end sketch: beside the member (the 600 x 400 box) or under it
// (a box that makes the drawing relatively wide). Jack rezude: half a dimension text above
// corner 20, or one below it; valley plate: two below corner 18, or below corner 20.
TEST_F(BlindValleyExport, BevelNoteFollowsTheSketch)
{
    struct Case {
        int tab, width, height;
        bool below;
    };
    const Case cases[] = {{1, 600, 400, false}, {1, 400, 400, true}, {2, 600, 400, false}, {2, 200, 400, true}};
    for (const Case& c : cases) {
        Picture3.resize(c.width, c.height);
        const std::string file = Draw(c.tab, "bevel.dxf");
        const double s = state.scalefactor, D = DimText(s);
        auto P = [&](int n) { return std::pair<double, double>{state.m_Points[n].X / s, state.m_Points[n].Y / s}; };
        ASSERT_EQ(P(18).second < P(1).second, c.below) << c.tab << " " << c.width;
        const auto bevel = Exact(file, "56.31d bevel");
        ASSERT_TRUE(bevel);
        const double x = c.tab == 1 ? P(20).first - D / 2 : P(20).first - (c.below ? 1.5 : 2) * D;
        const double y = c.tab == 1 ? (c.below ? P(20).second + D / 2 : P(20).second - D)
                                    : (c.below ? P(18).second : P(20).second) - 2 * D;
        EXPECT_NEAR(bevel->x, x, 0.006) << c.tab << " " << c.width;
        EXPECT_NEAR(bevel->y, y, 0.006) << c.tab << " " << c.width;
        EXPECT_EQ(bevel->align, "R");
        EXPECT_NEAR(bevel->height, T, 1e-9);
    }
    ExpectReadersOpenAll();
}

// The ridge board (model: P0 (116.5458, 79.5), P1 (0, 79.5), P2 (10.875, 72.25), P3
// (116.5458, 72.25), P4 (116.5458, 0)): 4 lines and the plates' level as a centre line, the
// top edge measured level 3 B above it, the height 3 B right of P0, and the bottom edge 2 T
// below it while the board (7.25) is shallower than the rise 79.5; a board 90 deep reaches the plates: two DIMENSIONs. The
// angle note 33.69, the main roof's slope note and "Main Roof" under the board.
TEST_F(BlindValleyExport, RidgeTab)
{
    std::string file = Draw(3, "ridge.dxf");
    EXPECT_TRUE(prompts.Messages().empty()) << MessageTitles().front();
    const std::vector<Line> lines = Lines(file);
    ASSERT_EQ(lines.size(), 5u);
    ExpectLine(lines[0], 0, 79.5, 116.5458, 79.5, false, "top");
    ExpectLine(lines[1], 0, 79.5, 10.875, 72.25, false, "cut");
    ExpectLine(lines[2], 10.875, 72.25, 116.5458, 72.25, false, "bottom");
    ExpectLine(lines[3], 116.5458, 72.25, 116.5458, 79.5, false, "end");
    // The plates' level under the board, on which the height's foot P4 stands.
    ExpectLine(lines[4], 0, 0, 116.5458, 0, true, "plates");
    ExpectDimensions(file, {116.5458, 79.5, 105.6708}, true, true, 0.006);
    std::vector<Dim> dims = Dims(file);
    EXPECT_EQ(dims[0].kind, Dim::Horizontal);
    EXPECT_NEAR(dims[0].y10, 79.5 + 3 * T, 0.006);
    EXPECT_EQ(dims[1].kind, Dim::Vertical);
    EXPECT_NEAR(dims[1].x10, 116.5458 + 3 * T, 0.006);
    EXPECT_EQ(dims[2].kind, Dim::Horizontal);
    EXPECT_NEAR(dims[2].y10, 72.25 - 2 * T, 0.006);
    const double s = state.scalefactor;
    ExpectTitle(file, "Blind Valley - Ridge Board", 26, (MinX(s) + MaxX(s)) / 2, MaxY(s) + DimText(s));

    const auto note = Exact(file, "33.69d");
    ASSERT_TRUE(note);
    EXPECT_NEAR(note->x, O(), 0.006);
    EXPECT_NEAR(note->y, 79.5 + T / 4, 0.006);
    const auto slope = Exact(file, "33.69" + kDeg);
    ASSERT_TRUE(slope);
    EXPECT_NEAR(slope->x, MinX(s), 0.006);
    EXPECT_NEAR(slope->y, 72.25 - H(), 0.006);
    EXPECT_NEAR(slope->height, H(), 1e-4);
    const auto main = Exact(file, "Main Roof");
    ASSERT_TRUE(main);
    EXPECT_NEAR(main->y, 72.25 - 810 * state.pointheight / s, 0.006);

    RiseOverRun(true);
    file = Draw(3, "ridge_pitch.dxf");
    EXPECT_TRUE(FindText(file, "8/12"));

    R().RidgeDepth(90);
    file = Draw(3, "deep.dxf");
    ExpectDimensions(file, {116.5458, 79.5}, true, true, 0.006);
    ExpectReadersOpenAll();
}

// Metric, rise over run: the main roof's box holds the rise of 25 degrees kept in full,
// 1000 tan 25 = 466.3077, and the addition's a list row's 466.5 (halves to even: 466). Every
// slope the file writes from the boxes is written as a pitch text, the whole rise 466: the
// Design tab's two slope rows and the ridge board's slope title.
TEST_F(BlindValleyExport, MetricSlopesFromTheBoxesAreWholeRises)
{
    CRezude& r = R();
    sparvik_test::MetricBlindValleyFromTheBoxes(state, r, panel);
    panel.FtSpan(0).SetText("6000");
    RiseOverRun(true);

    std::string file = Draw(0, "metric_values.dxf");
    EXPECT_TRUE(FindText(file, "Main Roof Slope = 466/1000 (25.0" + kDeg + ")"));
    EXPECT_TRUE(FindText(file, "Addition Roof Slope = 466/1000 ("));
    file = Draw(3, "metric_ridge.dxf");
    EXPECT_TRUE(Exact(file, "466/1000"));
    for (const Text& t : TextsOf(file))
        EXPECT_EQ(t.text.find("466."), std::string::npos) << t.text;
    EXPECT_TRUE(prompts.Messages().empty());
}

// A main roof slope, a slope or a span of 0: the export reports the division by zero once;
// as the screen drew nothing, the file has the title and the rows that need no value, and no
// infinite or undefined number.
TEST_F(BlindValleyExport, ZeroDivisor)
{
    struct Case {
        const char* what;
        int input; // 0 the main roof slope, 1 the slope, 2 the span
        float good;
    };
    const Case cases[] = {{"main roof slope", 0, 8}, {"slope", 1, 8}, {"span", 2, 240}};
    auto set = [&](const Case& c, float v) {
        if (c.input == 0)
            panel.LWSlope(2).SetLeftValue(v);
        else if (c.input == 1)
            R().Slope(v);
        else
            R().Span(v);
    };
    for (const Case& c : cases)
        for (int tab = 0; tab <= 3; ++tab) {
            SCOPED_TRACE(std::string(c.what) + " tab " + std::to_string(tab));
            Draw(tab, "warm.dxf"); // an earlier drawing in the point table
            set(c, 0);
            ShowTab(tab);
            views::DrawBlindValley(doc, R());
            prompts.Clear();
            const std::string file = Export("zero.dxf");
            ASSERT_EQ(prompts.Messages().size(), 1u);
            EXPECT_EQ(prompts.Messages()[0].title, "ExportBlindValley");
            EXPECT_EQ(prompts.Messages()[0].text.rfind("11 - Division by zero", 0), 0u) << prompts.Messages()[0].text;
            ExpectAllFinite(file);
            EXPECT_EQ(file.find("inf"), std::string::npos);
            EXPECT_EQ(file.find("nan"), std::string::npos);
            EXPECT_TRUE(Lines(file).empty());
            EXPECT_TRUE(Dims(file).empty());
            EXPECT_FALSE(FindText(file, "Adjusted Span = "));
            EXPECT_FALSE(FindText(file, "Jack CommonDiff"));
            EXPECT_FALSE(FindText(file, "d bevel"));
            EXPECT_TRUE(FindText(file, "Blind Valley"));
            EXPECT_TRUE(FindText(file, "Main Roof Slope = "));
            EXPECT_TRUE(FindText(file, "Ridge Board = "));
            set(c, c.good);
        }
    ExpectReadersOpenAll();
}

// The span text's turn divides by the span's run: a level run (a point table the sketch did
// not leave) is reported as a division by zero and the text written unturned.
TEST_F(BlindValleyExport, UprightSpanText)
{
    ShowTab(0);
    views::DrawBlindValley(doc, R());
    state.m_Points[1].X = state.m_Points[0].X;
    const std::string file = Export("upright.dxf");
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].title, "ExportBlindValley");
    EXPECT_EQ(prompts.Messages()[0].text, "11 - Division by zero");
    const auto span = TextStarting(file, "Theoretical Span");
    ASSERT_TRUE(span);
    EXPECT_EQ(span->Number(50), 0);
    ExpectAllFinite(file);
    ExpectReadersOpenAll();
}

} // namespace
