// The plan, layout and section views: DrawHipPlan, DrawHipLayout, DrawOctagonPlan,
// DrawOctagonLayout, DrawDutchPlan and DrawBayCenterLedger. What the DXF exports read back
// (the point-table entries, with sentinels in the entries a view must not write, and the
// dimension records in their order), the texts and lines of the recordings, the guards, and
// the faults guarded against (the octagon plan's guard, the hip layout's spacing of 0).
//
// Expected figures are worked by hand from the rezude values each test sets (the layout's
// lengths in tests/figures/hip_jack_layout_model.py). Lengths are read back in decimal
// inches.
#include <gtest/gtest.h>

#include <QDir>
#include <QColor>
#include <QImage>
#include <QPointF>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "common/numbers.h"
#include "common/numtext.h"
#include "drawing/cmetafile.h"
#include "tests/support/regular_hip.h"
#include "tests/support/shared_values.h"
#include "tests/views/recording_reader.h"
#include "tests/views/rezude_view_support.h"
#include "views/dispatch.h"
#include "views/draw_bay_center_ledger.h"
#include "views/draw_dutch_plan.h"
#include "views/draw_hip_layout.h"
#include "views/draw_hip_plan.h"
#include "views/draw_octagon_plan.h"

namespace {

using recording_reader::Line;
using recording_reader::Text;
using rezude_view_test::kSentinel;
using rezude_view_test::NearRel;

constexpr double kPi = 3.14159265358979;
// A text turned to read upward, as the recording (y up) keeps its escapement.
constexpr int kUpright = -900;
using sparvik_test::kDeg;

class PlanViewTest : public rezude_view_test::RezudeViewTest {
protected:
    PlanViewTest()
    {
        FillSentinels();
        state.m_DimOffset = state.m_DimAbove = state.m_DimBelow = kSentinel;
        state.m_DrawingWidth = -1;
        state.colDimPoints = dxfwriter::DimPoints{kSentinel};
    }

    // A regular hip: 8/12, run 120, both overhangs 12, 1.5 lumber, spacing 16.
    void RegularHip(float span = 120, float overhang = 12, float slope = 8)
    {
        sparvik_test::SetRegularHip(R(), panel, span, overhang, slope, 16);
    }

    bool Kept(int n) const { return Untouched(n); }
    std::vector<Text> Texts() const { return recording_reader::RecordedTexts(*state.m_MetaFile); }
    std::vector<Line> Lines() const { return recording_reader::RecordedLines(*state.m_MetaFile); }
    std::optional<Text> Find(const std::string& s) const
    {
        for (const Text& t : Texts())
            if (t.text == s)
                return t;
        return std::nullopt;
    }
    // The lengths written as labels: right-aligned (26 on the base line, 2 at the top), at
    // an escapement (-900: upright, as recorded with y up; 0: level), in writing order.
    std::vector<double> Numbers(int escapement) const
    {
        std::vector<double> out;
        for (const Text& t : Texts())
            if (t.escapement == escapement && (t.align == 26 || t.align == 2) && !t.text.empty() &&
                (std::isdigit(static_cast<unsigned char>(t.text[0])) || t.text[0] == '-'))
                out.push_back(common::LeadingNumber(t.text));
        return out;
    }
    bool HasLine(double x1, double y1, double x2, double y2, uint32_t color) const
    {
        // Recorded ends are rounded halves to even.
        const auto round = [](double v) { return static_cast<int>(common::RoundHalfEven(v)); };
        for (const Line& l : Lines())
            if (l.color == color && ((l.x1 == round(x1) && l.y1 == round(y1) && l.x2 == round(x2) && l.y2 == round(y2)) ||
                                     (l.x1 == round(x2) && l.y1 == round(y2) && l.x2 == round(x1) && l.y2 == round(y1))))
                return true;
        return false;
    }
    void ExpectMeasured(const std::vector<double>& lengths, double tol = 1e-4)
    {
        ASSERT_EQ(Records(), lengths.size());
        for (std::size_t i = 0; i < lengths.size(); ++i)
            EXPECT_NEAR(Measured(i), lengths[i], tol) << "record " << i;
    }
    uint32_t Dim() const { return static_cast<uint32_t>(state.m_dimcolor); }
    uint32_t Outline() const { return static_cast<uint32_t>(state.m_linecolor); }

    // The box's picture; with SPARVIK_VIEW_PNG set, saved into that folder for a look.
    QImage Snapshot(platform::PictureBox& box, const char* name)
    {
        const QImage image = box.Snapshot();
        EXPECT_FALSE(image.isNull()) << name;
        if (const char* folder = std::getenv("SPARVIK_VIEW_PNG"))
            image.save(QDir(folder).filePath(name));
        return image;
    }

    // Where a point of the drawing lands in the box's picture: the recording's extents fitted
    // whole into the box less a border of `border` pixels all round, at one scale both ways,
    // and centred (y grows up in the drawing and down in the picture).
    QPointF InPicture(const QImage& image, int border, double x, double y) const
    {
        const drawing::CMetaFile& m = *state.m_MetaFile;
        const double w = double(m.MaxX()) - m.MinX(), h = double(m.MaxY()) - m.MinY();
        const double W = image.width() - 2.0 * border, H = image.height() - 2.0 * border;
        const double k = std::min(W / w, H / h);
        return {border + (W - w * k) / 2 + (x - m.MinX()) * k, border + (H - h * k) / 2 + (m.MaxY() - y) * k};
    }
    // Whether the picture shows a solid line of `color` (&HBBGGRR) from (x1, y1) to (x2, y2):
    // a pixel of that colour within two pixels of each of nine points along it.
    bool Shows(const QImage& image, int border, double x1, double y1, double x2, double y2, uint32_t color) const
    {
        const QColor want(int(color & 0xFF), int(color >> 8 & 0xFF), int(color >> 16 & 0xFF));
        for (int i = 1; i <= 9; ++i) {
            const QPointF p = InPicture(image, border, x1 + (x2 - x1) * i / 10, y1 + (y2 - y1) * i / 10);
            bool found = false;
            for (int dx = -2; dx <= 2 && !found; ++dx)
                for (int dy = -2; dy <= 2 && !found; ++dy) {
                    const QPoint at(int(std::lround(p.x())) + dx, int(std::lround(p.y())) + dy);
                    found = image.rect().contains(at) && image.pixelColor(at) == want;
                }
            if (!found)
                return false;
        }
        return true;
    }
    // The picture of `box` shows what it must: every text of `texts` in the recording, and
    // every line of `lines` recorded in its colour and drawn in the box where the fit within
    // the view's border puts it; the box's corners keep its back colour.
    struct Seg {
        double x1, y1, x2, y2;
        uint32_t color;
    };
    void ExpectPicture(platform::PictureBox& box, const char* name, int border, const std::vector<std::string>& texts,
                       const std::vector<Seg>& lines)
    {
        SCOPED_TRACE(name);
        const QImage image = Snapshot(box, name);
        ASSERT_FALSE(image.isNull());
        for (const std::string& t : texts)
            EXPECT_TRUE(Find(t).has_value()) << t;
        for (const Seg& l : lines) {
            EXPECT_TRUE(HasLine(l.x1, l.y1, l.x2, l.y2, l.color)) << l.x1 << "," << l.y1 << " " << l.x2 << "," << l.y2;
            EXPECT_TRUE(Shows(image, border, l.x1, l.y1, l.x2, l.y2, l.color))
                << l.x1 << "," << l.y1 << " " << l.x2 << "," << l.y2;
        }
        const uint32_t back = static_cast<uint32_t>(state.m_BackColor);
        const QColor backColor(int(back & 0xFF), int(back >> 8 & 0xFF), int(back >> 16 & 0xFF));
        for (const QPoint corner : {QPoint(0, 0), QPoint(image.width() - 1, image.height() - 1)})
            EXPECT_EQ(image.pixelColor(corner), backColor);
    }
};

void ExpectNumbers(const std::vector<double>& actual, const std::vector<double>& expected, double tol, const std::string& what)
{
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], tol) << what << " [" << i << "]";
}

// ---- DrawHipPlan ----------------------------------------------------------------------------------

// sf 10, run 120, both overhangs 12, spacing 16: L = 132, the ridge end 1320 up; two
// dimensions: the ridge end above the hip-end wall (120) and the hip-end wall (240).
TEST_F(PlanViewTest, HipPlanEntriesTextsAndDimensions)
{
    RegularHip();
    ShowTab(0);
    views::DrawHipPlan(doc, R());
    const double expected[10][2] = {{0, 0},     {2640, 0},   {1320, 1320}, {1320, 1560}, {0, 1560},
                                    {2640, 1560}, {120, 1560}, {120, 120},   {2520, 120},  {2520, 1560}};
    for (int n = 0; n < 10; ++n)
        ExpectPoint(n, expected[n][0], expected[n][1]);
    for (int n : {11, 13, 15, 16, 17})
        EXPECT_TRUE(Kept(n)) << n;
    ExpectMeasured({120, 240});
    // The plan's own sizes; the window's stay.
    const float ph = state.pointheight;
    EXPECT_FLOAT_EQ(state.m_PlanDimSizes[3], 120 * ph);
    EXPECT_FLOAT_EQ(state.m_PlanDimSizes[4], 160 * ph);
    EXPECT_FLOAT_EQ(state.m_PlanDimSizes[5], 160 * ph);
    EXPECT_FLOAT_EQ(state.m_DimTextSize, 240 * ph);
    EXPECT_EQ(state.m_DimOffset, kSentinel);
    EXPECT_GT(state.m_DrawingWidth, 2640);

    // The slopes as rise over run, the plan angles upright and level.
    int slopes = 0;
    for (const Text& t : Texts())
        slopes += t.text == "8/12";
    EXPECT_EQ(slopes, 2);
    const std::optional<Text> a1 = Find("45.00" + kDeg);
    ASSERT_TRUE(a1.has_value());
    EXPECT_EQ(a1->escapement, kUpright);
    EXPECT_EQ(a1->align, 8);
    // The walls dotted, the outline solid; no last common.
    EXPECT_TRUE(HasLine(0, 0, 2640, 0, Outline()));
    EXPECT_TRUE(HasLine(120, 120, 2520, 120, Outline()));
    EXPECT_FALSE(Find("Last Common").has_value());
    for (const Line& l : Lines()) {
        if (l.x1 == 120 && l.y1 == 120 && l.x2 == 2520) {
            EXPECT_EQ(l.style, 2);
        }
    }

    // In degrees: the general number form with the degree sign; metric: over 1000.
    state.marks.riseOverRun = false;
    views::DrawHipPlan(doc, R());
    EXPECT_TRUE(Find("33.69007" + kDeg).has_value());
    state.marks.riseOverRun = true;
    state.SlopeDenominator = 1000;
    panel.LWSlope(0).SetLeftValue(800);
    panel.LWSlope(2).SetLeftValue(800);
    views::DrawHipPlan(doc, R());
    EXPECT_TRUE(Find("800/1000").has_value());
}

// With a last common 100 from the hip-end wall: entry 16 (0, 1120), its line to the ridge
// line, the label standing on it and a third dimension of 100.
TEST_F(PlanViewTest, HipPlanLastCommon)
{
    RegularHip();
    panel.chkLastCommon().SetValue(1);
    panel.FtLastCommon().SetValue(100);
    ShowTab(0);
    views::DrawHipPlan(doc, R());
    ExpectPoint(16, 0, 1120);
    ExpectMeasured({120, 240, 100});
    EXPECT_TRUE(HasLine(0, 1120, 1320, 1120, Outline()));
    const std::optional<Text> label = Find("Last Common");
    ASSERT_TRUE(label.has_value());
    EXPECT_EQ(label->x, 660);
    EXPECT_EQ(label->y, 1120);
    EXPECT_EQ(label->align, 14);
}

// Another tab showing: nothing is reset or drawn, not even colDimPoints.
TEST_F(PlanViewTest, HipPlanLeavesOnPicture3)
{
    RegularHip();
    ShowTab(3);
    const int32_t hmf = Meta().hmf();
    views::DrawHipPlan(doc, R());
    EXPECT_EQ(Meta().hmf(), hmf);
    ASSERT_TRUE(state.colDimPoints.has_value());
    EXPECT_EQ(state.colDimPoints->size(), 1u);
    EXPECT_TRUE(Kept(0));
}

// ---- DrawHipLayout ---------------------------------------------------------------------------------

class HipLayoutTest : public PlanViewTest {
protected:
    // The worked layout: 6/12, run 120, overhang 12, spacing 16, 1.5 lumber.
    HipLayoutTest()
    {
        RegularHip(120, 12, 6);
        state.MzrConverter1.SetDecimalPlaces(3);
        panel.LWSlope(0).SetLeftText("6");
        panel.LWSlope(2).SetLeftText("6");
    }
    void Draw(document::HipLayout layout, bool included)
    {
        state.marks.hipLayout = layout;
        state.marks.jackMeasurement = included;
        ShowTab(3);
        views::DrawHipLayout(doc, R());
    }
};

TEST_F(HipLayoutTest, CentreLayoutLabelsEntriesAndNotes)
{
    Draw(document::HipLayout::Center, true);
    ExpectNumbers(Numbers(kUpright), {129.345, 111.456, 93.568, 75.679, 57.790, 39.902, 22.013, 4.125}, 1e-3, "hip end");
    ExpectNumbers(Numbers(0), {129.345, 111.456, 93.568, 75.679, 57.790, 39.902, 22.013, 4.125}, 1e-3, "main");
    // The outline, the centre common (15, 16) and the common at the ridge end (17, 18).
    const double expected[10][2] = {{0, 0},     {2640, 0},   {1320, 1320}, {1320, 1560}, {0, 1560},
                                    {2640, 1560}, {120, 1560}, {120, 120},   {2520, 120},  {2520, 1560}};
    for (int n = 0; n < 10; ++n)
        ExpectPoint(n, expected[n][0], expected[n][1]);
    ExpectPoint(15, 1320, 0);
    ExpectPoint(16, 1320, 1320);
    ExpectPoint(17, 0, 1320);
    ExpectPoint(18, 1320, 1320);
    for (int n : {11, 13, 19, 20, 32, 34})
        EXPECT_TRUE(Kept(n)) << n;
    // Two dimensions: the ridge end's height above the eave (132) and the width (264).
    ExpectMeasured({132, 264});
    EXPECT_EQ(state.m_DimOffset, kSentinel);
    // The jacks in the dimension colour: the first one spacing left of the centre common.
    EXPECT_TRUE(HasLine(1160, 0, 1160, 1160, Dim()));
    EXPECT_TRUE(HasLine(0, 1160, 1160, 1160, Dim()));
    EXPECT_TRUE(HasLine(1320, 0, 1320, 1320, Dim()));

    // The titles, and three notes under the eave right of the ridge end.
    const std::optional<Text> end = Find("End Common");
    ASSERT_TRUE(end.has_value());
    EXPECT_EQ(end->escapement, kUpright);
    EXPECT_EQ(end->align, 26);
    const std::optional<Text> common = Find("Common");
    ASSERT_TRUE(common.has_value());
    EXPECT_EQ(common->escapement, 0);
    const float D = state.m_DimTextSize;
    EXPECT_NEAR(common->x, -D, 1);
    EXPECT_NEAR(common->y, 1320 - D / 4, 1);
    std::vector<std::string> notes;
    for (const Text& t : Texts())
        if (t.text.rfind("   * ", 0) == 0) {
            notes.push_back(t.text);
            EXPECT_EQ(t.align, 0);
            EXPECT_NEAR(t.x, 1320 + D / 2, 1);
        }
    EXPECT_EQ(notes, (std::vector<std::string>{"   * jacks are measured along longest edge",
                                                "   * jack measurement includes overhang",
                                                "   * layout is on center from hip center to outside corners"}));
    // The text object left level, its alignment the notes'.
    EXPECT_EQ(TextFX().Angle(), 0);
    EXPECT_GT(state.m_DrawingWidth, 2640);

    Draw(document::HipLayout::Center, false);
    ExpectNumbers(Numbers(kUpright), {115.928, 98.040, 80.151, 62.263, 44.374, 26.485, 8.597}, 1e-3, "excluded");
    EXPECT_TRUE(Find("   * jack measurement DOES NOT includes overhang").has_value());
}

// The corner layout of the same roof: the outermost jack on the wall corner (entries 15,
// 16), the lowest main-roof jack (17, 18), "Commons" since 120 is no multiple of 16, and no
// "End Common".
TEST_F(HipLayoutTest, CornerLayoutEntriesAndTitles)
{
    Draw(document::HipLayout::Corners, true);
    // The wall-corner jack 13.069 (11.68934 x sqrt(1.25)), each next 16 x 1.118034 longer.
    const std::vector<double> upright = Numbers(kUpright);
    ASSERT_FALSE(upright.empty());
    EXPECT_NEAR(upright[0], 13.069, 1e-3);
    EXPECT_NEAR(upright[1], 30.958, 1e-3);
    ExpectPoint(15, 120, 0);
    ExpectPoint(16, 120, 120);
    ExpectPoint(17, 0, 120);
    ExpectPoint(18, 120, 120);
    EXPECT_FALSE(Find("End Common").has_value());
    const std::optional<Text> commons = Find("Commons");
    ASSERT_TRUE(commons.has_value());
    EXPECT_NEAR(commons->y, 1320 + state.m_DimTextSize / 2, 1);
    EXPECT_TRUE(Find("   * layout is on center from outside wall corners").has_value());
    // The flush layout moves no line.
    const std::vector<Line> corner = Lines();
    Draw(document::HipLayout::CornersFlush, true);
    EXPECT_TRUE(Find("   * layout is flush from outside wall corners").has_value());
    std::size_t jackLines = 0;
    for (const Line& l : Lines())
        jackLines += l.color == Dim();
    std::size_t cornerJackLines = 0;
    for (const Line& l : corner)
        cornerJackLines += l.color == Dim();
    EXPECT_EQ(jackLines, cornerJackLines);
}

// Run 144, overhang 0, 8/12, corner layout with the overhang: the wall-corner jack of each
// side would be cut (0.75 - 0.75 / cos 45) x sqrt(1 + (8/12)^2) = -0.37337 long, short of the
// hip's face. As on paper, no label of 0 or less: each side's lengths start at the next jack,
// -0.37337 + 16 x 1.2018504 = 18.8562 (hip end at x 16, main roof at y 16), and grow by
// 19.2296 a jack.
TEST_F(HipLayoutTest, CornerLayoutWritesNoLengthOfZeroOrLess)
{
    RegularHip(144, 0, 8);
    panel.LWSlope(0).SetLeftText("8");
    panel.LWSlope(2).SetLeftText("8");
    state.MzrConverter1.SetDecimalPlaces(5);
    Draw(document::HipLayout::Corners, true);
    const float D = state.m_DimTextSize;
    for (const Text& t : Texts())
        EXPECT_NE(t.text[0], '-') << t.text;
    for (const int escapement : {kUpright, 0}) {
        SCOPED_TRACE(escapement);
        const std::vector<double> labels = Numbers(escapement);
        ASSERT_GE(labels.size(), 2u);
        EXPECT_NEAR(labels[0], 18.8562, 1e-3);
        for (std::size_t i = 1; i < labels.size(); ++i)
            EXPECT_NEAR(labels[i] - labels[i - 1], 19.2296, 1e-3) << i;
    }
    std::optional<Text> first;
    for (const Text& t : Texts())
        if (t.escapement == kUpright && t.align == 26 && std::isdigit(static_cast<unsigned char>(t.text[0]))) {
            first = t;
            break;
        }
    ASSERT_TRUE(first.has_value());
    EXPECT_NEAR(first->x, 160 + D / 4, 1);
    EXPECT_TRUE(prompts.Messages().empty());
}

// A last common (box checked, 1) and an adjusted hip end lower than the side: lines 1 to 5,
// line 6 empty, 7 to 9; the main roof laid out from the last common (entry 17 at the wall
// corner plus 125). The grey box (2) lays out from it too but writes no last-common notes.
TEST_F(HipLayoutTest, NotesWithTheLastCommonAndAnAdjustment)
{
    panel.chkLastCommon().SetValue(1);
    panel.FtLastCommon().SetValue(125);
    R().m_OverhangDifference = -2;
    R().m_HipOffset = -2;
    R().m_WallHeightDifference = -1;
    Draw(document::HipLayout::Corners, true);
    ExpectPoint(17, 0, 1370);
    ExpectPoint(18, 1320, 1370);
    std::vector<std::pair<int, std::string>> notes;
    const float D = state.m_DimTextSize;
    for (const Text& t : Texts())
        if (t.text.rfind("   * ", 0) == 0)
            notes.push_back({static_cast<int>(std::lround(-t.y / D)), t.text});
    ASSERT_EQ(notes.size(), 8u);
    EXPECT_EQ(notes[4].first, 5);
    EXPECT_EQ(notes[4].second, "   * last common is " + panel.FtLastCommon().Text() + " on center from wall corner");
    EXPECT_EQ(notes[5].first, 7);
    EXPECT_EQ(notes[7].first, 9);
    EXPECT_EQ(notes[7].second, "   * hip end wall is 1\" lower than side wall");

    panel.chkLastCommon().SetValue(2);
    Draw(document::HipLayout::Corners, true);
    ExpectPoint(17, 0, 1370);
    int lastCommonNotes = 0;
    for (const Text& t : Texts())
        lastCommonNotes += t.text.find("last common") != std::string::npos;
    EXPECT_EQ(lastCommonNotes, 0);
}

// A metric hip of 40 m run (667/1000, overhang 600, spacing 600): the drawing is 81200 mm
// wide, past the 16-bit coordinates of the recording. The jacks stand where the layout puts
// them, as the picture box plays them: the centre common at x = 40600 and a jack every 600
// to its left, x = 40600 - 600 i for i = 1 to 67 (40600 \ 600); their lengths a quarter text
// height right of each. (Recorded at the 16-bit edge, every jack right of 32767 stood on it.)
TEST_F(HipLayoutTest, MetricRoofBeyondSixteenBitsKeepsItsJacksApart)
{
    state.SlopeDenominator = 1000;
    state.scalefactor = 1;
    state.HIPVAL = 1414.2135;
    state.HIPVALFACTOR = 1414.2135 / 1000;
    R().Units(1);
    sparvik_test::SetRegularHip(R(), panel, 40000, 600, 667, 600);
    panel.LWSlope(0).SetLeftText("667");
    panel.LWSlope(2).SetLeftText("667");
    Draw(document::HipLayout::Center, true);
    ASSERT_TRUE(prompts.Messages().empty());

    // Recorded units to drawing units, through the window the recording was played with.
    const drawing::CMetaFile::PlayMapping& play = Meta().LastPlayMapping();
    ASSERT_NE(play.windowExt.cx, 0);
    const double perUnit = (double(Meta().MaxX()) - Meta().MinX()) / play.windowExt.cx;
    const auto drawnX = [&](double x) { return Meta().MinX() + (x - play.windowOrg.x) * perUnit; };
    const double tol = 2 * perUnit;

    // The jacks: lines in the dimension colour standing on the hip-end eave (y 0), left of
    // the right eave corner (the hip end's depth is dimensioned beyond it).
    std::vector<double> jacks;
    for (const Line& l : Lines())
        if (l.color == Dim() && l.x1 == l.x2 && std::min(l.y1, l.y2) == 0 && drawnX(l.x1) < 81200)
            jacks.push_back(drawnX(l.x1));
    std::sort(jacks.begin(), jacks.end());
    ASSERT_EQ(jacks.size(), 68u);
    for (int i = 0; i <= 67; ++i)
        EXPECT_NEAR(jacks[static_cast<std::size_t>(67 - i)], 40600 - 600 * i, tol) << i;

    const float D = state.m_DimTextSize;
    std::vector<double> labels;
    for (const Text& t : Texts())
        if (t.escapement == kUpright && t.align == 26 && std::isdigit(static_cast<unsigned char>(t.text[0])))
            labels.push_back(drawnX(t.x));
    ASSERT_GE(labels.size(), 60u);
    for (std::size_t i = 0; i < labels.size(); ++i)
        EXPECT_NEAR(labels[i], 40600 - 600.0 * double(i + 1) + D / 4, tol) << i;
}

// Metric, rise over run: a slope box may hold more than its pitch text shows, the rise of
// 22.4896 degrees kept in full (1000 tan 22.4896 = 414.0009212) beside 414 typed, or a list
// row's 413.5 (halves to even: 414). The plan and the layout write each slope as its pitch
// text does, 414/1000, never 414.000921195685/1000 or 413.5/1000.
TEST_F(HipLayoutTest, MetricSlopesAreWrittenAsTheirPitchTexts)
{
    state.SlopeDenominator = 1000;
    state.scalefactor = 1;
    state.HIPVAL = 1414.2135;
    state.HIPVALFACTOR = 1414.2135 / 1000;
    state.marks.riseOverRun = true;
    R().Units(1);
    sparvik_test::SetRegularHip(R(), panel, 4000, 300, 414, 600);
    struct Case {
        const char* name;
        double mainValue;
        const char *mainText, *hipEndText;
        double hipEndValue;
    };
    const Case cases[] = {
        {"414 typed, the hip end's rise in full", 414, "414", nullptr, 414.0009211956847},
        {"the main rise in full, a list row's 413.5", 414.0009211956847, nullptr, "413.5", 0},
    };
    for (const Case& c : cases) {
        for (const bool layout : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (layout ? ", layout" : ", plan"));
            if (c.mainText)
                panel.LWSlope(0).SetLeftText(c.mainText);
            else
                panel.LWSlope(0).SetLeftValue(c.mainValue);
            if (c.hipEndText)
                panel.LWSlope(2).SetLeftText(c.hipEndText);
            else
                panel.LWSlope(2).SetLeftValue(c.hipEndValue);
            if (layout) {
                Draw(document::HipLayout::Center, true);
            } else {
                ShowTab(0);
                views::DrawHipPlan(doc, R());
            }
            int whole = 0;
            for (const Text& t : Texts()) {
                whole += t.text == "414/1000";
                EXPECT_FALSE(t.text != "414/1000" && t.text.find("/1000") != std::string::npos) << t.text;
            }
            EXPECT_EQ(whole, 2);
        }
    }
}

// A spacing of 0: the outline, slopes, dimensions and notes, one message, no jack, label or
// title; entries 15 to 18 untouched. (It never ended before.)
TEST_F(HipLayoutTest, SpacingZeroDrawsTheOutlineOnly)
{
    R().spacing(0);
    Draw(document::HipLayout::Center, true);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].title, "DrawHipLayout");
    EXPECT_EQ(prompts.Messages()[0].text, "11 - Division by zero");
    ExpectPoint(2, 1320, 1320);
    for (int n : {15, 16, 17, 18})
        EXPECT_TRUE(Kept(n)) << n;
    EXPECT_TRUE(Numbers(kUpright).empty());
    EXPECT_FALSE(Find("End Common").has_value() || Find("Common").has_value());
    EXPECT_TRUE(Find("   * jacks are measured along longest edge").has_value());
    ExpectMeasured({132, 264});
}

// ---- DrawOctagonPlan -------------------------------------------------------------------------------

// HipValSpan 120: the corners 1200 drawing units from (100, 100); the side 2 x 120 sin 22.5,
// the hip 120, the common run 120 cos 22.5.
TEST_F(PlanViewTest, OctagonPlanEntriesAndDimensions)
{
    R().HipValSpan(120);
    ShowTab(0);
    views::DrawOctagonPlan(doc, R());
    ExpectPoint(0, 100, 100);
    for (int i = 1; i <= 8; ++i) {
        const double a = (45.0 * i - 22.5) * kPi / 180;
        ExpectPoint(i, 100 + 1200 * std::cos(a), 100 + 1200 * std::sin(a));
    }
    ExpectMeasured({240 * std::sin(22.5 * kPi / 180), 120, 120 * std::cos(22.5 * kPi / 180)});
    for (int n : {9, 13, 15, 16, 17, 20})
        EXPECT_TRUE(Kept(n)) << n;
    const float ph = state.pointheight;
    EXPECT_FLOAT_EQ(state.m_DimOffset, 120 * ph);
    EXPECT_FLOAT_EQ(state.m_DimBelow, 160 * ph);
    // The hips dotted, the sides solid.
    int dotted = 0;
    for (const Line& l : Lines())
        dotted += l.style == 2 && l.x1 == 100 && l.y1 == 100;
    EXPECT_EQ(dotted, 8);
}

// A recalculation while another tab shows leaves the shown plan's dimensions for its DXF
// export: the guard comes before colDimPoints is emptied.
TEST_F(PlanViewTest, OctagonPlanGuardKeepsTheDimensions)
{
    R().HipValSpan(120);
    ShowTab(0);
    views::DrawOctagonPlan(doc, R());
    const dxfwriter::DimPoints shown = *state.colDimPoints;
    ShowTab(2);
    const int32_t hmf = Meta().hmf();
    views::DrawOctagonPlan(doc, R());
    ASSERT_TRUE(state.colDimPoints.has_value());
    EXPECT_EQ(state.colDimPoints->size(), shown.size());
    EXPECT_EQ(Meta().hmf(), hmf);
}

// ---- DrawOctagonLayout -----------------------------------------------------------------------------

// An octagon run of 120 with a 12 overhang, spacing 16, 1.5 lumber, calculated as the longest
// jack: the bottom side's width W = 2 Ro sin 22.5 gives n = CInt((W \ 16 - 2) / 2) further
// jacks a side, n + 1 labels a side of Length2 - i CommonDifference.
TEST_F(PlanViewTest, OctagonLayoutJacksAndLabels)
{
    CRezude& r = R();
    r.Span(120);
    r.HipValSpan(0);
    r.Overhang(12);
    r.Slope(8);
    r.spacing(16);
    r.RezudeType(18);
    r.CalculateOctagon();
    ShowTab(3);
    views::DrawOctagonLayout(doc, r);

    const double sf = 10, ro = r.m_AdjHipSpanWithOverhang * sf, ri = r.HipValSpan() * sf;
    for (int i = 1; i <= 4; ++i) {
        const double a = (157.5 + 45.0 * i) * kPi / 180;
        ExpectPoint(i, 100 + ro * std::cos(a), 100 + ro * std::sin(a));
        ExpectPoint(4 + i, 100 + ri * std::cos(a), 100 + ri * std::sin(a));
    }
    const double middle = 100, bottom = 100 - ro * std::cos(22.5 * kPi / 180);
    ExpectPoint(9, middle - 72.5, bottom);
    ExpectPoint(11, middle + 72.5, bottom);
    const double w = 2 * r.m_AdjHipSpanWithOverhang * std::sin(22.5 * kPi / 180);
    const int k = static_cast<int>(std::lround(w)) / 16;
    const int n = static_cast<int>(std::nearbyint((k - 2) / 2.0));
    ASSERT_GE(n, 1);
    std::vector<double> labels;
    for (int i = 0; i <= n; ++i)
        labels.push_back(r.Length2() - i * double(r.CommonDifference()));
    std::vector<double> both;
    for (double v : labels)
        both.push_back(v);
    for (double v : labels)
        both.push_back(v);
    ExpectNumbers(Numbers(kUpright), both, 1e-3, "labels, left then right");
    // The first right-hand label hangs from its jack's line (top right), the left ones stand
    // on it (base line right).
    int rightTop = 0;
    for (const Text& t : Texts())
        rightTop += t.escapement == kUpright && t.align == 2;
    EXPECT_EQ(rightTop, n + 1);
    // The outermost left jack: one spacing less than the longest by spacing / tan 22.5 per step.
    const double d = 1 / std::tan(22.5 * kPi / 180);
    EXPECT_TRUE(HasLine(middle - 72.5 - 160 * n, bottom, middle - 72.5 - 160 * n,
                        bottom + (r.m_AdjSpanWithOverhang - n * 16 * d) * sf, Dim()));
    // One dimension, the lower left side; the note; the text 280 x pointheight high.
    ExpectMeasured({w}, 1e-3);
    for (int entry : {13, 14, 15, 16, 17, 20})
        EXPECT_TRUE(Kept(entry)) << entry;
    EXPECT_TRUE(Find("* jacks are measured along longest edge").has_value());
    EXPECT_FLOAT_EQ(state.m_DimTextSize, 280 * state.pointheight);
    EXPECT_EQ(state.m_DimOffset, kSentinel);
    EXPECT_EQ(TextFX().Angle(), 0);
}

// A spacing of 0: reported once, the first pair and one pair of labels.
TEST_F(PlanViewTest, OctagonLayoutSpacingZero)
{
    CRezude& r = R();
    r.Span(120);
    r.HipValSpan(0);
    r.Overhang(12);
    r.spacing(0);
    r.RezudeType(18);
    r.CalculateOctagon();
    ShowTab(3);
    views::DrawOctagonLayout(doc, r);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].text, "11 - Division by zero");
    EXPECT_EQ(prompts.Messages()[0].title, "DrawOctagonLayout");
    EXPECT_EQ(Numbers(kUpright).size(), 2u);
}

// ---- DrawDutchPlan ---------------------------------------------------------------------------------

class DutchPlanTest : public PlanViewTest {
protected:
    DutchPlanTest()
    {
        CRezude& m = R();
        m.Span(144);
        m.Overhang(12);
        m.Slope(8);
        m.Calculate();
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
    }
    CRezude& Du() { return *state.Rezude2; }
};

TEST_F(DutchPlanTest, EntriesOfThePlanAndBothElevations)
{
    // A box in which the projection's text fits between its arrows: a text moved beside them
    // takes entry 14 (Dimension2), which here is the fascia's corner.
    Picture1.resize(800, 600);
    ShowTab(0);
    views::DrawDutchPlan(doc, R(), Du());
    CRezude& m = R();
    CRezude& d = Du();
    const double sf = 10;
    ExpectPoint(0, 0, 0);
    ExpectPoint(1, 1920, 0);
    ExpectPoint(2, 1440, -480);
    ExpectPoint(3, 480, -480);
    ExpectPoint(17, 0, 400);
    ExpectPoint(23, 960, 0);
    ExpectPoint(19, 960, 400);
    ExpectPoint(20, 1920, 400);
    ExpectPoint(24, 480, 0);
    ExpectPoint(18, 1440, 0);
    // The figures stand apart by the room of the plan's dimensions, 120 + 160 + 160 = 440
    // times the drawing's own pointheight, from the first drawing on.
    const double g = 440.0 * state.pointheight;
    const double y4 = 400 + g + 400;
    const double width = (2.0 * d.LedgerOverhang() + d.m_Back) * sf;
    ExpectPoint(4, -d.LedgerOverhang() * sf, y4);
    ExpectPoint(13, -d.LedgerOverhang() * sf + width, y4);
    ExpectPoint(14, -d.LedgerOverhang() * sf + width, y4 + 55);
    ExpectPoint(5, -d.LedgerOverhang() * sf, y4 + 55);
    const double run = (double(d.m_AdjLedgerSpanWithOverhang) + d.LedgerRidgeAllowance()) * sf;
    ExpectPoint(6, -d.LedgerOverhang() * sf + run, y4 + 55 + d.m_LedgerRiseWithOverhang * sf);
    ExpectPoint(7, -d.LedgerOverhang() * sf + run + (d.R32 - 2.0 * d.LedgerRidgeAllowance()) * sf,
                y4 + 55 + d.m_LedgerRiseWithOverhang * sf);
    const double x8 = -d.LedgerOverhang() * sf + 2 * run + (d.R32 - 2.0 * d.LedgerRidgeAllowance()) * sf;
    ExpectPoint(8, x8, y4 + 55);
    ExpectPoint(9, -d.LedgerOverhang() * sf + (double(m.m_AdjSpanWithOverhang) + m.RidgeAllowance()) * sf,
                y4 + 55 + m.m_RiseWithOverhang * sf);
    ExpectPoint(11, -d.LedgerOverhang() * sf + m.Overhang() * sf, y4);
    ExpectPoint(32, -d.LedgerOverhang() * sf + m.Overhang() * sf, y4 - 400);
    ExpectPoint(21, x8 + g, y4 + 55);
    ExpectPoint(25, x8 + g, y4 + 55 - m.FasciaHeight() * sf);
    ExpectPoint(27, x8 + g + (double(d.m_AdjSpanWithOverhang) + d.RidgeAllowance()) * sf,
                y4 + 55 + d.m_RiseWithOverhang * sf);
    ExpectPoint(28, x8 + g + (double(d.m_AdjSpanWithOverhang) + d.RidgeAllowance()) * sf,
                y4 + 55 + m.m_RiseWithOverhang * sf);
    ExpectPoint(30, x8 + g + m.Overhang() * sf, y4 + 55 - m.FasciaHeight() * sf);
    ExpectPoint(31, x8 + g + m.Overhang() * sf, y4 + 55 - m.FasciaHeight() * sf - 400);
    // The projection and the face.
    ExpectMeasured({48, 96});
    for (int n : {34, 40, 50})
        EXPECT_TRUE(Kept(n)) << n;
    EXPECT_FLOAT_EQ(state.m_PlanDimSizes[0], 120 * state.pointheight);

    // Drawn again: the same.
    const float ph = state.pointheight, p4 = state.m_Points[4].Y;
    views::DrawDutchPlan(doc, R(), Du());
    EXPECT_EQ(state.pointheight, ph);
    EXPECT_EQ(state.m_Points[4].Y, p4);
}

// Each drawing spaces its figures by 440 x the pointheight of the drawing before it, and its
// own pointheight follows the extent that gap gives it: the same roof drawn again and again
// must come to rest, in any box, and then leave the same table, dimensions and extent every
// time. The gap is read back from the table (entry 21 is entry 8 moved right by it).
TEST_F(DutchPlanTest, DrawnAgainItComesToRestInAFewDrawings)
{
    struct Box {
        int width, height;
    };
    ShowTab(0);
    // The first box, a box twice as large, and the first one again: each change of box
    // starts from the gap the other box left.
    for (const Box box : {Box{400, 300}, Box{800, 600}, Box{400, 300}}) {
        SCOPED_TRACE(std::to_string(box.width) + " x " + std::to_string(box.height));
        Picture1.resize(box.width, box.height);
        auto gap = [&] { return double(state.m_Points[21].X) - state.m_Points[8].X; };
        auto left = [&] {
            std::vector<float> v;
            for (const document::PointXY& p : state.m_Points)
                v.insert(v.end(), {p.X, p.Y});
            const drawing::CMetaFile& m = Meta();
            v.insert(v.end(), {m.MinX(), m.MinY(), m.MaxX(), m.MaxY(), state.pointheight});
            for (const dxfwriter::DimPointItem& item : *state.colDimPoints)
                v.push_back(item.IsText() ? 0.0f : common::ToSingle(item.Number()));
            return v;
        };
        views::DrawDutchPlan(doc, R(), Du());
        std::vector<float> was = left();
        int drawings = 1;
        for (; drawings < 8; ++drawings) {
            const float ph = state.pointheight;
            views::DrawDutchPlan(doc, R(), Du());
            NearRel(float(gap()), 440.0 * ph, "the gap follows the drawing before");
            const std::vector<float> now = left();
            if (now == was)
                break;
            was = now;
        }
        EXPECT_LE(drawings, 5) << "still drawing otherwise after " << drawings << " drawings";
        // At rest the gap is 440 x the drawing's own pointheight.
        NearRel(float(gap()), 440.0 * state.pointheight, "the gap at rest");
        views::DrawDutchPlan(doc, R(), Du());
        EXPECT_EQ(left(), was);
        ExpectMeasured({48, 96});
    }
}

// The side view is the main roof seen from the side, open on the right where the roof runs
// on: its fascia and ridge end inside the drawing, the margin's thickness (15) and a
// twentieth of the drawing's width less the gap between the views short of its right edge; they do not run to the box's
// edge.
TEST_F(DutchPlanTest, SideViewEndsInsideTheDrawing)
{
    ShowTab(0);
    views::DrawDutchPlan(doc, R(), Du());
    views::DrawDutchPlan(doc, R(), Du());
    const double right = std::max({state.m_Points[22].X, state.m_Points[26].X, state.m_Points[29].X});
    double drawn = 0;
    for (const Line& l : Lines())
        drawn = std::max<double>(drawn, std::max(l.x1, l.x2));
    EXPECT_NEAR(drawn, right, 1);
    const double gap = double(state.m_Points[21].X) - state.m_Points[8].X;
    EXPECT_NEAR(Meta().MaxX(), right + 15 + (right - Meta().MinX() - gap) / 20, 1);
    // In the box (400 x 300, fitted less a border of 5 pixels) that is more than 15 pixels
    // before the border.
    const drawing::CMetaFile::PlayMapping& play = Meta().LastPlayMapping();
    const double perPixel = std::max((double(Meta().MaxX()) - Meta().MinX()) / play.viewportExt.cx,
                                     std::fabs((double(Meta().MaxY()) - Meta().MinY()) / play.viewportExt.cy));
    EXPECT_GT((Meta().MaxX() - right) / perPixel, 15);
}

// As the Design box shows the dutch hip in feet and inches once the gap has come to rest: the
// projection and the face as its two dimensions, the plan (the face 48 out from the back line
// at 45 degrees, the inner back line between the hips' feet), the front elevation's fascia and
// the side elevation's dutch slope, each where the box's fit puts it.
TEST_F(DutchPlanTest, Snapshot)
{
    ShowTab(0);
    state.MzrConverter1.SetUnits(controls::FractMezur);
    views::DrawDutchPlan(doc, R(), Du());
    views::DrawDutchPlan(doc, R(), Du());
    std::vector<std::string> texts;
    for (const Text& t : Texts())
        texts.push_back(t.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"4'-0\"", "8'-0\""}));
    const uint32_t white = Outline();
    auto at = [&](int a, int b) {
        const document::PointXY p = state.m_Points[a], q = state.m_Points[b];
        return Seg{p.X, p.Y, q.X, q.Y, white};
    };
    // The fascia is the ledger's overhang wider than the back on either side.
    const double width = (2.0 * Du().LedgerOverhang() + Du().m_Back) * 10;
    const document::PointXY p4 = state.m_Points[4], p5 = state.m_Points[5];
    ExpectPicture(Picture1, "dutch_plan.png", 5, {},
                  {{0, 0, 480, -480, white}, {480, -480, 1440, -480, white}, {1440, -480, 1920, 0, white},
                   {480, 0, 1440, 0, white}, {p4.X, p4.Y, p4.X + width, p4.Y, white},
                   {p5.X, p5.Y, p5.X + width, p5.Y, white}, at(5, 4), at(21, 27), at(25, 26)});
}

TEST_F(DutchPlanTest, GuardsKeepEverything)
{
    panel.FtBayAngle().SetValue(0);
    ShowTab(0);
    views::DrawDutchPlan(doc, R(), Du());
    EXPECT_TRUE(Kept(0));
    EXPECT_EQ(state.colDimPoints->size(), 1u);
    panel.FtBayAngle().SetValue(45);
    ShowTab(4);
    views::DrawDutchPlan(doc, R(), Du());
    EXPECT_TRUE(Kept(0));
    EXPECT_EQ(state.colDimPoints->size(), 1u);
    EXPECT_EQ(state.m_PlanDimSizes[0], 0); // not even the gap's sizes
}

// ---- DrawBayCenterLedger ---------------------------------------------------------------------------

// Rise 40 and heel 3.5: the upper edge at 43.5; a ledger 60 long and 7.25 deep.
TEST_F(PlanViewTest, CenterLedgerEntriesAndDimensions)
{
    CRezude& r = R();
    r.m_Rise = 40;
    r.Heel(3.5f);
    r.R32 = 60;
    r.RidgeDepth(7.25f);
    ShowTab(4);
    views::DrawBayCenterLedger(doc, r);
    ExpectPoint(1, 0, 435);
    ExpectPoint(0, 600, 435);
    ExpectPoint(2, 600, 362.5);
    ExpectPoint(3, 0, 362.5);
    ExpectPoint(5, 600, 0);
    EXPECT_TRUE(Kept(4));
    ExpectMeasured({60, 43.5});
    const float ph = state.pointheight;
    EXPECT_FLOAT_EQ(state.m_DimOffset, 120 * ph);
    EXPECT_FLOAT_EQ(state.m_DimAbove, 160 * ph);
    EXPECT_EQ(state.m_DrawingWidth, -1);
    // The base line's point is in the bounds, and the margins beyond them.
    EXPECT_LE(Meta().MinY(), -36.25f);
    EXPECT_GE(Meta().MaxY(), 435 + 72.5f);
    // The height's foot P5 stands on the plate: drawn dotted under the ledger, in the
    // outline's colour, from x 0 to P5.
    bool plate = false;
    for (const Line& l : Lines())
        if (l.y1 == 0 && l.y2 == 0 && std::min(l.x1, l.x2) == 0 && std::max(l.x1, l.x2) == 600) {
            plate = true;
            EXPECT_EQ(l.style, 2);
            EXPECT_EQ(l.color, Outline());
        }
    EXPECT_TRUE(plate);
}

// ---- the redraw tables -----------------------------------------------------------------------------

TEST_F(PlanViewTest, RowsOfTheTablesDrawTheViews)
{
    struct Row {
        int roof, kind, tab;
        views::ViewRoutine routine;
    };
    for (const Row r : {Row{1, 1, 0, &views::View<&views::DrawHipPlan>}, Row{1, 1, 3, &views::View<&views::DrawHipLayout>},
                        Row{1, 16, 0, &views::View<&views::DrawHipPlan>}, Row{1, 16, 4, &views::View<&views::DrawHipLayout>},
                        Row{9, 9, 0, &views::View<&views::DrawOctagonPlan>},
                        Row{9, 18, 3, &views::View<&views::DrawOctagonLayout>},
                        Row{8, 0, 0, &views::View<&views::DrawDutchPlan>},
                        Row{8, 0, 4, &views::View<&views::DrawBayCenterLedger>},
                        Row{5, 0, 4, &views::View<&views::DrawBayCenterLedger>}}) {
        const views::TabRow* row = views::FindTabRow(r.roof, r.kind, r.tab, 1);
        ASSERT_NE(row, nullptr) << r.roof << " " << r.tab;
        EXPECT_EQ(row->routine, r.routine) << r.roof << " " << r.tab;
    }
    const views::CalculatedRow* calc = views::FindCalculatedRow(views::Source::Rezude1, 1, 1, 0);
    ASSERT_NE(calc, nullptr);
    EXPECT_EQ(calc->routine, &views::View<&views::DrawHipPlan>);
    calc = views::FindCalculatedRow(views::Source::Rezude2, 8, 0, 0);
    ASSERT_NE(calc, nullptr);
    EXPECT_EQ(calc->routine, &views::View<&views::DrawDutchPlan>);

    // Through its row: the hip layout on its tab.
    RegularHip();
    ShowTab(3);
    views::FindTabRow(1, 1, 3, 0)->routine(doc, state.Rezude1.get(), state.Rezude2.get());
    EXPECT_EQ(Records(), 2u);
}

// ---- the views as a user sees them -----------------------------------------------------------------

// Each view played into its box in feet and inches (saved as PNG with SPARVIK_VIEW_PNG set):
// its lengths as a carpenter reads them, its outline and jacks where the box's fit puts them.
// The 6/12 hip of run 120 and overhang 12: the lengths of the layout model
// (tests/figures/hip_jack_layout_model.py) to the nearest sixteenth: the centre layout's
// first jack 129.3446 = 10'-9 3/8", the corner layout's 13.0691 = 1'-1 1/16", the flush
// layout's 13.9076 = 1'-1 15/16", from a last common 125 from the wall corner without the
// overhang 121.5184 = 10'-1 1/2"; the eave 264 = 22'-0", the ridge end 132 = 11'-0" above it.
TEST_F(HipLayoutTest, Snapshots)
{
    Picture3.resize(1100, 700);
    state.MzrConverter1.SetUnits(controls::FractMezur);
    const uint32_t white = Outline(), red = Dim();
    const Seg eave{0, 0, 2640, 0, white}, hip{0, 0, 1320, 1320, white}, hip2{1320, 1320, 2640, 0, white};
    struct Layout {
        document::HipLayout layout;
        const char* name;
        std::vector<std::string> texts;
        std::vector<Seg> jacks;
    };
    const Layout layouts[] = {
        {document::HipLayout::Center, "hip_layout_center.png", {"10'-9 3/8\"", "End Common", "Common", "22'-0\"", "11'-0\""},
         {{1320, 0, 1320, 1320, red}, {1160, 0, 1160, 1160, red}, {0, 1160, 1160, 1160, red}}},
        {document::HipLayout::Corners, "hip_layout_corners.png", {"1'-1 1/16\"", "Commons"},
         {{120, 0, 120, 120, red}, {280, 0, 280, 280, red}, {0, 120, 120, 120, red}}},
        {document::HipLayout::CornersFlush, "hip_layout_flush.png", {"1'-1 15/16\"", "Commons"},
         {{120, 0, 120, 120, red}, {0, 120, 120, 120, red}}},
    };
    for (const Layout& l : layouts) {
        Draw(l.layout, true);
        std::vector<Seg> lines = {eave, hip, hip2};
        lines.insert(lines.end(), l.jacks.begin(), l.jacks.end());
        ExpectPicture(Picture3, l.name, 5, l.texts, lines);
    }
    // From the last common: its line 137 up, the jacks below it, the lengths without the
    // overhang.
    panel.chkLastCommon().SetValue(1);
    panel.FtLastCommon().SetValue(125);
    Draw(document::HipLayout::Corners, false);
    ExpectPicture(Picture3, "hip_layout_last_common.png", 5,
                  {"10'-1 1/2\"", "   * main roof jacks are laid out o.c. from the last common"},
                  {eave, hip, {0, 1370, 1320, 1370, red}, {0, 1210, 1210, 1210, red}});
    panel.chkLastCommon().SetValue(0);

    // The plan: the slopes, the plan angles, the ridge end 10' above the hip-end wall and the
    // wall 20' long.
    ShowTab(0);
    views::DrawHipPlan(doc, R());
    ExpectPicture(Picture1, "hip_plan.png", 5, {"6/12", "45.00" + kDeg, "10'-0\"", "20'-0\""}, {eave, hip, hip2});

    // The octagon of hip run 120: its sides 240 sin 22.5 = 91.844 (7'-7 7/8"), the hip 10'-0",
    // the common run 120 cos 22.5 = 110.866 (9'-2 7/8"); the sides between the corners 1200
    // from (100, 100) at 22.5 + 45 k degrees.
    R().HipValSpan(120);
    views::DrawOctagonPlan(doc, R());
    std::vector<Seg> sides;
    for (int k = 0; k < 8; ++k) {
        const double a = (22.5 + 45.0 * k) * kPi / 180, b = (22.5 + 45.0 * (k + 1)) * kPi / 180;
        sides.push_back({100 + 1200 * std::cos(a), 100 + 1200 * std::sin(a), 100 + 1200 * std::cos(b),
                         100 + 1200 * std::sin(b), white});
    }
    ExpectPicture(Picture1, "octagon_plan.png", 15, {"7'-7 7/8\"", "10'-0\"", "9'-2 7/8\""}, sides);

    // The octagon layout of run 120, overhang 12, 6/12, as the longest jack: A = 120 - 7.25 /
    // tan 22.5 - 0.75 / cos 67.5 + 12 = 112.5371, L = A sqrt(1 + (6/12)²) = 125.8203 (10'-5
    // 13/16"), each jack out 16 / tan 22.5 sqrt(1.25) = 43.1867 shorter: 82.6335 (6'-10 5/8"),
    // 39.4468 (3'-3 7/16").
    R().Span(120);
    R().HipValSpan(0);
    R().RezudeType(18);
    R().CalculateOctagon();
    ShowTab(3);
    views::DrawOctagonLayout(doc, R());
    ExpectPicture(Picture3, "octagon_layout.png", 10, {"10'-5 13/16\"", "6'-10 5/8\"", "3'-3 7/16\""}, {});

    // The centre ledger: rise 40 and heel 3.5 put its top 43.5 (3'-7 1/2") up; 60 (5'-0") long.
    R().m_Rise = 40;
    R().Heel(3.5f);
    R().R32 = 60;
    ShowTab(4);
    views::DrawBayCenterLedger(doc, R());
    ExpectPicture(Picture3, "center_ledger.png", 5, {"5'-0\"", "3'-7 1/2\""},
                  {{0, 435, 600, 435, white}, {600, 435, 600, state.m_Points[2].Y, white}});
}

} // namespace
