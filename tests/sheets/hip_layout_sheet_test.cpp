// The printed hip layout: the jack lines of the worked layouts, the hip-end and main-roof
// labels of the worked tables with their places, the titles "End Common", "Common" and
// "Commons", the notes, the faults guarded against (lengths of 0 or less, the grey last-common
// box in the notes, a spacing of 0, the dimension colour after an error), the page's title and
// table.
//
// Lengths are read back in decimal inches. Expected figures are the worked examples of the
// layout rules (hip end: 8/12, run 100, overhangs 12, spacing 16; main roof: 6/12, run 144,
// overhangs 12, spacing 16), worked by hand; the layout's arithmetic itself is tested in
// tests/figures/hip_jack_layout_test.cpp.

#include "sheets/print_hip_layout.h"

#include <gtest/gtest.h>

#include <QPageSize>
#include <QSizeF>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "tests/sheets/failing_panel.h"
#include "tests/sheets/plan_sheet_fixture.h"

namespace sheets_test {
namespace {

constexpr uint32_t kGreen = 0x00FF00;

class HipLayoutSheetTest : public PlanSheetFixture {
protected:
    HipLayoutSheetTest()
    {
        ShowTab(3);
        state.marks.jackMeasurement = true;
    }

    void Mode(document::HipLayout mode, bool included)
    {
        state.marks.hipLayout = mode;
        state.marks.jackMeasurement = included;
    }

    void RecordLayout(int32_t pageDimColor = 0)
    {
        Record(sheets::kHipLayoutSheet, &sheets::RecordHipLayout, pageDimColor);
    }

    double H() const { return state.m_DimTextSize; }

    // The hip end's labels: upright, right-aligned on the base line, one text height under
    // the eave (y 0).
    std::vector<Recorded> HipEndLabels() const
    {
        std::vector<Recorded> out;
        for (const Recorded& t : NumberTexts(kUpright, 26))
            out.push_back(t);
        return out;
    }
    // The main roof's: level, right-aligned on the base line, left of the side eave.
    std::vector<Recorded> MainLabels() const { return NumberTexts(0, 26); }

    // Values and places: a hip-end label of jack mark m (inches from the left eave corner)
    // stands at (10 m + h / 4, -h); a main-roof label of the jack at y (inches up from the
    // hip-end eave) at (-h, 10 y - h / 4).
    void ExpectHipEnd(const std::vector<double>& values, const std::vector<double>& marks, const std::string& what)
    {
        const std::vector<Recorded> labels = HipEndLabels();
        ASSERT_EQ(labels.size(), values.size()) << what;
        for (std::size_t i = 0; i < values.size(); ++i) {
            EXPECT_NEAR(common::LeadingNumber(labels[i].text), values[i], 5e-3) << what << " [" << i << "]";
            EXPECT_NEAR(labels[i].x, 10 * marks[i] + H() / 4, 1) << what << " [" << i << "]";
            EXPECT_NEAR(labels[i].y, -H(), 1) << what << " [" << i << "]";
        }
    }
    void ExpectMain(const std::vector<double>& values, const std::vector<double>& ys, const std::string& what,
                    double tol = 1e-3)
    {
        const std::vector<Recorded> labels = MainLabels();
        ASSERT_EQ(labels.size(), values.size()) << what;
        for (std::size_t i = 0; i < values.size(); ++i) {
            EXPECT_NEAR(common::LeadingNumber(labels[i].text), values[i], tol) << what << " [" << i << "]";
            EXPECT_NEAR(labels[i].x, -H(), 1) << what << " [" << i << "]";
            EXPECT_NEAR(labels[i].y, 10 * ys[i] - H() / 4, 1) << what << " [" << i << "]";
        }
    }
    // Lines drawn from x0 at y (both in drawing units) to the right, level.
    bool HasLevelJack(double y, double length) const { return HasLine(0, y, length, y); }
};

std::vector<double> Steps(double first, double step, int n)
{
    std::vector<double> v;
    for (int i = 0; i < n; ++i)
        v.push_back(first + step * i);
    return v;
}

// ---- jack lines --------------------------------------------------------------------------------

// A = B = 48 (run 36, overhang 12), spacing 16, centre layout, no last common: the hip-end
// common at x 48 up 48, hip-end jacks at x 32 and 16 of lengths 32 and 16 (the one at x 0 has
// no length and is not drawn); the common at the ridge end (y 48, 48 long) and main-roof jacks
// at y 32 and 16 (three fit, one less as 3 x 16 = 48). In the dimension colour; entries 15 to
// 18 the two commons' ends.
TEST_F(HipLayoutSheetTest, JackLinesOfTheCentreLayout)
{
    RegularHip(36, 12);
    Mode(document::HipLayout::Center, true);
    RecordLayout(kGreen);
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_TRUE(HasLine(480, 0, 480, 480));
    EXPECT_TRUE(HasLine(320, 0, 320, 320));
    EXPECT_TRUE(HasLine(160, 0, 160, 160));
    EXPECT_TRUE(HasLevelJack(480, 480));
    EXPECT_TRUE(HasLevelJack(320, 320));
    EXPECT_TRUE(HasLevelJack(160, 160));
    for (const Line& l : LinesOf(kGreen))
        EXPECT_FALSE(l.x1 == l.x2 && l.y1 == l.y2) << "a line of no length at " << l.x1 << ", " << l.y1;
    const float expected[4][2] = {{480, 0}, {480, 480}, {0, 480}, {480, 480}};
    for (int n = 0; n < 4; ++n) {
        EXPECT_NEAR(state.m_Points[15 + n].X, expected[n][0], 1e-3) << 15 + n;
        EXPECT_NEAR(state.m_Points[15 + n].Y, expected[n][1], 1e-3) << 15 + n;
    }
    // The outline with the thick pen, the walls dotted at the thinnest.
    for (const Line& l : Lines()) {
        if (l.style == 2) {
            EXPECT_EQ(l.width, 0);
        } else {
            EXPECT_EQ(l.width, 1);
        }
    }
}

// Corner layout, run 100, overhang 12 (A = 112), spacing 16: the first hip-end jack on the
// wall corner (x 12, 12 long), then x 28 to 108, each as long as its x; the foot at 124 is
// past the ridge end (112) and ends the loop.
TEST_F(HipLayoutSheetTest, JackLinesOfTheCornerLayout)
{
    RegularHip(100, 12);
    Mode(document::HipLayout::Corners, true);
    RecordLayout();
    for (int x = 12; x <= 108; x += 16)
        EXPECT_TRUE(HasLine(10 * x, 0, 10 * x, 10 * x)) << x;
    EXPECT_FALSE(HasLine(1240, 0, 1240, 1240));
    for (int y = 12; y <= 108; y += 16)
        EXPECT_TRUE(HasLevelJack(10 * y, 10 * y)) << y;
    EXPECT_TRUE(Messages().empty());
}

// ---- hip-end labels ----------------------------------------------------------------------------

// 8/12, run 100, overhangs 12, spacing 16, 1.5 lumber, c = 1.20185: the worked labels of the
// three modes at their jack marks.
TEST_F(HipLayoutSheetTest, HipEndLabelsOfTheWorkedTable)
{
    RegularHip(100, 12);
    ASSERT_NEAR(R().HipEndCommonDifference(), 1.20185, 1e-5);
    struct Case {
        document::HipLayout mode;
        bool included;
        std::vector<double> values, marks;
    };
    const Case cases[] = {
        {document::HipLayout::Center, true, {115.00, 95.77, 76.55, 57.32, 38.09, 18.86}, {96, 80, 64, 48, 32, 16}},
        {document::HipLayout::Center, false, {100.58, 81.35, 62.12, 42.89, 23.66, 4.43}, {96, 80, 64, 48, 32, 16}},
        {document::HipLayout::Corners, true,
         {14.05, 33.28, 52.51, 71.74, 90.97, 110.20, 129.43},
         {12, 28, 44, 60, 76, 92, 108}},
        // The wall-corner jack (-0.37 without its overhang) gets no label.
        {document::HipLayout::Corners, false, {18.86, 38.09, 57.32, 76.55, 95.77, 115.00}, {28, 44, 60, 76, 92, 108}},
        {document::HipLayout::CornersFlush, true,
         {14.95, 34.18, 53.41, 72.64, 91.87, 111.10, 130.33},
         {12, 28, 44, 60, 76, 92, 108}},
    };
    for (const Case& c : cases) {
        Mode(c.mode, c.included);
        RecordLayout();
        ExpectHipEnd(c.values, c.marks, std::to_string(int(c.mode)) + (c.included ? " included" : " excluded"));
    }
    EXPECT_TRUE(Messages().empty());
}

// "End Common" on the hip end's centre line: always in the centre layout; in the corner and
// flush layouts when the rounded span divides by the rounded spacing (144 by 16, not 144 by
// 19.2 = 144 by 19).
TEST_F(HipLayoutSheetTest, EndCommon)
{
    struct Case {
        document::HipLayout mode;
        float spacing;
        bool drawn;
    };
    for (const Case c : {Case{document::HipLayout::Corners, 16, true}, Case{document::HipLayout::Corners, 19.2f, false},
                         Case{document::HipLayout::CornersFlush, 16, true},
                         Case{document::HipLayout::CornersFlush, 19.2f, false},
                         Case{document::HipLayout::Center, 19.2f, true}}) {
        RegularHip(144, 12, 6, c.spacing);
        Mode(c.mode, true);
        RecordLayout();
        const std::vector<Recorded> title = TextsNamed("End Common");
        ASSERT_EQ(title.size(), c.drawn ? 1u : 0u) << int(c.mode) << " " << c.spacing;
        if (c.drawn) {
            EXPECT_NEAR(title[0].x, 1560 + H() / 4, 1);
            EXPECT_NEAR(title[0].y, -H(), 1);
            EXPECT_EQ(title[0].escapement, kUpright);
        }
    }
    EXPECT_TRUE(Messages().empty());
}

// ---- main-roof labels --------------------------------------------------------------------------

// 6/12, run 144, overhangs 12 (B = 156), spacing 16, C = 1.118034: the centre layout counts
// from the common at the ridge end (y 156): nine labels from 156.1774 down by 17.8885, with
// the overhang; eight from 142.7610 without it. "Common" a quarter text height under the
// ridge end's line.
TEST_F(HipLayoutSheetTest, MainRoofLabelsOfTheCentreLayout)
{
    RegularHip(144, 12, 6);
    ASSERT_NEAR(R().CommonDifference(), 1.118034, 1e-5);
    Mode(document::HipLayout::Center, true);
    RecordLayout();
    ExpectMain(Steps(156.1774, -17.8885, 9), Steps(140, -16, 9), "included");
    EXPECT_NEAR(MainLabels().back().text.empty() ? 0 : common::LeadingNumber(MainLabels().back().text), 13.0691, 2e-3);
    const std::vector<Recorded> common = TextsNamed("Common");
    ASSERT_EQ(common.size(), 1u);
    EXPECT_NEAR(common[0].y, 1560 - H() / 4, 1);
    EXPECT_NEAR(common[0].x, -H(), 1);

    Mode(document::HipLayout::Center, false);
    RecordLayout();
    ExpectMain(Steps(142.7610, -17.8885, 8), Steps(140, -16, 8), "excluded");

    // A last common 150 from the wall corner (6 beyond the ridge end): "Common" on its line,
    // 12 + 150 = 162 up, and ten labels below it from 162.8856 down to 1.8887.
    panel.chkLastCommon().SetValue(1);
    panel.FtLastCommon().SetValue(150);
    Mode(document::HipLayout::Center, true);
    RecordLayout();
    ExpectMain(Steps(162.8856, -17.8885, 10), Steps(146, -16, 10), "last common", 2e-3);
    ASSERT_EQ(TextsNamed("Common").size(), 1u);
    EXPECT_NEAR(TextsNamed("Common")[0].y, 1620 - H() / 4, 1);
    EXPECT_TRUE(Messages().empty());
}

// The corner layout counts from the wall corner up: the first label (on the wall corner, y
// 12) 13.0691, then up by 17.8885 to the common's length; "Common" on the ridge end's line
// as 144 divides by 16. The flush layout measures to the far edge: its first label 13.9076.
// With a spacing of 19.2 (144 by 19 leaves 11) only commons stand from the ridge end on:
// "Commons" half a text height over its line.
TEST_F(HipLayoutSheetTest, MainRoofLabelsOfTheCornerLayouts)
{
    RegularHip(144, 12, 6);
    Mode(document::HipLayout::Corners, true);
    RecordLayout();
    ExpectMain(Steps(13.0691, 17.8885, 9), Steps(12, 16, 9), "corner");
    ASSERT_EQ(TextsNamed("Common").size(), 1u);
    EXPECT_NEAR(TextsNamed("Common")[0].y, 1560 - H() / 4, 1);

    Mode(document::HipLayout::CornersFlush, true);
    RecordLayout();
    ASSERT_FALSE(MainLabels().empty());
    EXPECT_NEAR(common::LeadingNumber(MainLabels()[0].text), 13.9076, 1e-3);
    EXPECT_NEAR(MainLabels()[0].y, 120 - H() / 4, 1);

    RegularHip(144, 12, 6, 19.2f);
    Mode(document::HipLayout::Corners, true);
    RecordLayout();
    EXPECT_TRUE(TextsNamed("Common").empty());
    const std::vector<Recorded> commons = TextsNamed("Commons");
    ASSERT_EQ(commons.size(), 1u);
    EXPECT_NEAR(commons[0].y, 1560 + H() / 2, 1);
    EXPECT_TRUE(Messages().empty());
}

// ---- lengths of 0 or less ----------------------------------------------------------------------

// Overhang 0, 8/12, corner layout with the overhang: the jack on the wall corner (the eave
// corner) would be cut -0.3734 long, its longest edge short of the hip's face; the page
// leaves it out and labels the others, 18.8562 at x 16 and on; its line of no length is not
// drawn.
TEST_F(HipLayoutSheetTest, NoJackOrLabelOfLengthZeroOrLess)
{
    RegularHip(100, 0);
    Mode(document::HipLayout::Corners, true);
    RecordLayout();
    const std::vector<Recorded> labels = HipEndLabels();
    ASSERT_FALSE(labels.empty());
    EXPECT_NEAR(common::LeadingNumber(labels[0].text), 18.8562, 1e-3);
    EXPECT_NEAR(labels[0].x, 160 + H() / 4, 1);
    for (const Recorded& t : Texts())
        EXPECT_NE(t.text[0], '-') << t.text;
    for (const Line& l : Lines())
        EXPECT_FALSE(l.x1 == l.x2 && l.y1 == l.y2) << l.x1 << "," << l.y1;
    EXPECT_TRUE(Messages().empty());
}

// A 40' run with a 2' overhang at 12": the jacks stand 120 drawing units apart, closer than
// the text height; the labels and their titles take the jacks' distance as their height, so
// neighbours do not run into one another, and keep their places; the notes keep the text
// height. At the worked roof's 16" (160 apart) the labels are as high as the text.
TEST_F(HipLayoutSheetTest, LabelsOfALargeRoofFitTheirSpacing)
{
    RegularHip(480, 24, 6, 12);
    state.m_DrawingWidth = 11000;
    Mode(document::HipLayout::Corners, true);
    RecordLayout();
    ASSERT_GT(H(), 120);
    const std::vector<Recorded> hipEnd = HipEndLabels(), main = MainLabels();
    // Jacks from 12 (one overhang step out) to 504 on each side; the last, on the ridge
    // end's line, is the common itself and carries no length.
    ASSERT_EQ(hipEnd.size(), 41u);
    ASSERT_EQ(main.size(), 41u);
    for (const std::vector<Recorded>* labels : {&hipEnd, &main})
        for (const Recorded& t : *labels)
            EXPECT_EQ(std::abs(t.height), 120) << t.text;
    EXPECT_EQ(std::abs(TextsNamed("End Common").at(0).height), 120);
    EXPECT_NEAR(hipEnd[1].x - hipEnd[0].x, 120, 1);
    EXPECT_NEAR(hipEnd[0].y, -H(), 1);
    EXPECT_EQ(std::abs(TextsNamed("   * jacks are measured along longest edge").at(0).height), Round(H()));
    EXPECT_TRUE(Messages().empty());

    RegularHip(144, 12, 6);
    state.m_DrawingWidth = 3000;
    RecordLayout();
    ASSERT_LT(H(), 160);
    for (const Recorded& t : HipEndLabels())
        EXPECT_EQ(std::abs(t.height), Round(H())) << t.text;
}

// ---- notes -------------------------------------------------------------------------------------

// Under the hip-end eave, right of the ridge end: line n at y = -n h. The grey last-common
// box lays the jacks out from the last common, and its notes say so.
TEST_F(HipLayoutSheetTest, Notes)
{
    RegularHip(144, 12, 6);
    Mode(document::HipLayout::CornersFlush, false);
    RecordLayout();
    const double x = 1560 + H() / 2;
    // The notes' font is H made whole (54 for 53.58): a row one line of it under the other.
    const double row = std::max(H(), std::round(H()));
    ASSERT_GT(row, H());
    struct Note {
        const char* text;
        int line;
    };
    const Note plain[] = {{"   * jacks are measured along longest edge", 1},
                          {"   * jack measurement DOES NOT includes overhang", 2},
                          {"   * layout is flush from outside wall corners", 3}};
    for (const Note& n : plain) {
        const std::vector<Recorded> t = TextsNamed(n.text);
        ASSERT_EQ(t.size(), 1u) << n.text;
        EXPECT_NEAR(t[0].x, x, 1) << n.text;
        EXPECT_NEAR(t[0].y, -n.line * row, 1) << n.text;
        EXPECT_EQ(t[0].align, 0);
        EXPECT_EQ(t[0].escapement, 0);
    }
    EXPECT_EQ(TextsNamed("   * main roof jacks are laid out o.c. from the last common").size(), 0u);

    panel.chkLastCommon().SetValue(2);
    panel.FtLastCommon().SetValue(150);
    panel.FtLastCommon().SetText("12' 6");
    Mode(document::HipLayout::Center, true);
    RecordLayout();
    const Note grey[] = {{"   * jack measurement includes overhang", 2},
                         {"   * layout is on center from hip center to outside corners", 3},
                         {"   * main roof jacks are laid out o.c. from the last common", 4},
                         {"   * last common is 12' 6 on center from wall corner", 5}};
    for (const Note& n : grey) {
        const std::vector<Recorded> t = TextsNamed(n.text);
        ASSERT_EQ(t.size(), 1u) << n.text;
        EXPECT_NEAR(t[0].y, -n.line * row, 1) << n.text;
    }
    EXPECT_TRUE(Messages().empty());
}

// ---- a spacing of 0 ----------------------------------------------------------------------------

// From a project file: the layout is refused with one message, no label loop runs, the
// outline, the slope marks, the dimensions and the notes are still printed, the dimensions
// in the page's colour (the error does not give the user's colour back early), and the page
// goes out.
TEST_F(HipLayoutSheetTest, SpacingZeroIsOneMessageAndNoHang)
{
    RegularHip(144, 12, 6, 0);
    for (const document::HipLayout mode :
         {document::HipLayout::Center, document::HipLayout::Corners, document::HipLayout::CornersFlush}) {
        prompts.Clear();
        Mode(mode, true);
        RecordLayout(kGreen);
        ASSERT_EQ(Messages().size(), 1u) << int(mode);
        EXPECT_EQ(Messages()[0], "PrintHipLayout: 11 - Division by zero");
        EXPECT_TRUE(HipEndLabels().empty());
        EXPECT_TRUE(MainLabels().empty());
        EXPECT_TRUE(TextsNamed("End Common").empty());
        EXPECT_EQ(TextsNamed("   * jacks are measured along longest edge").size(), 1u);
        EXPECT_TRUE(HasLine(0, 0, 3120, 0));
        EXPECT_TRUE(LinesOf(kUserDimColor).empty());
        EXPECT_FALSE(LinesOf(kGreen).empty()) << "the dimensions";
    }
    if (!sparvik_test::HasPdfToText())
        return;
    prompts.Clear();
    state.m_dimcolor = kUserDimColor;
    panel.cboSpacing().SetText("0\"");
    Print();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(Has("Hip Roof - Layout (0\" o.c. spacing)")) << Text();
    EXPECT_EQ(state.m_dimcolor, kUserDimColor);
}

// ---- the page ----------------------------------------------------------------------------------

// A layout whose labels come out smaller than half a pixel of the printer (1200 dpi) was
// printed with its labels as the outlines of empty boxes, which no one can read, where
// pdftotext finds nothing: a label's size on the page goes with the jacks a side over the
// page's width, so 800 jacks a side on a label printer's 2" page are as small as some 8000 on
// Letter paper. Every label the layout records is on the page as text.
TEST_F(HipLayoutSheetTest, LabelsOfManyJacksArePrintedAsText)
{
    RequirePdfToText();
    RegularHip(2400, 0, 6, 3); // 800 jacks a side, 3" apart; the last is the common
    panel.cboSpacing().SetText("3\"");
    Mode(document::HipLayout::Corners, true);
    printer.Printer().setPageSize(QPageSize(QSizeF(2, 2), QPageSize::Inch));
    RecordLayout();
    std::multiset<std::string> labels;
    for (const std::vector<Recorded>& side : {HipEndLabels(), MainLabels()}) {
        ASSERT_EQ(side.size(), 799u);
        for (const Recorded& t : side)
            labels.insert(t.text);
    }
    Print();
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    std::multiset<std::string> words;
    for (const PdfWord& w : Words())
        words.insert(w.text);
    std::size_t missing = 0;
    std::string first;
    for (const std::string& label : labels) {
        const auto at = words.find(label);
        if (at == words.end()) {
            if (missing++ == 0)
                first = label;
            continue;
        }
        words.erase(at);
    }
    EXPECT_EQ(missing, 0u) << "labels not read as text on the page, the first " << first;
}

TEST_F(HipLayoutSheetTest, TitleAndTable)
{
    RequirePdfToText();
    RegularHip(144, 12, 6);
    panel.cboSpacing().SetText("16\"");
    Print();
    Snapshot("hip_layout");
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    std::vector<PdfWord> words = Words();
    // Two blanks before the spacing: a gap wider than the one between two words.
    const PdfWord* hip = Find(words, "Hip Roof - Layout (16\" o.c. spacing)");
    ASSERT_NE(hip, nullptr) << Text();
    const PdfWord* roof = hip + 1;
    const PdfWord* layout = hip + 3;
    const PdfWord* open = hip + 4;
    EXPECT_GT(open->xMin - layout->xMax, 1.6 * (roof->xMin - hip->xMax));
    // CommonDifference: the spacing times the rezude's difference, 16 x 1.118034 = 17.88854.
    for (const char* row : {"Common Rezude Run = 144\"", "Common Overhang = 12\"", "CommonDifference = 17.88854\"",
                            "Common = 2 x 8", "Hip = 2 x 10", "Ridge = 2 x 8", "Fascia = 2 x 6"})
        EXPECT_NE(Find(words, row), nullptr) << row << "\n" << Text();
    EXPECT_NE(Find(words, "Main Slope = 6/12 (26.5651" + kDeg + ")"), nullptr) << Text();
    EXPECT_EQ(Find(words, "Hip End CommonDifference"), nullptr);
    EXPECT_EQ(Find(words, "Hip End Common Run"), nullptr);

    // A bastard hip: its title, its hip-end rows in the layout's order (each under its common
    // row) and the hip end's difference; the square cut drops the fascia.
    R().RezudeType(16);
    panel.LWSlope(2).SetLeftValue(9);
    state.marks.fasciaCut = document::FasciaCut::Square;
    PreparePage(); // the sheet alone: the print command would look at the bastard hip's tabs

    sheets::PrintHipLayout(doc, R());
    words = Words();
    EXPECT_NE(Find(words, "Bastard Hip Roof - Layout (16\" o.c. spacing)"), nullptr) << Text();
    const PdfWord* run = Find(words, "Common Rezude Run");
    const PdfWord* endRun = Find(words, "Hip End Common Run = 144\"");
    const PdfWord* overhang = Find(words, "Common Overhang");
    const PdfWord* endOverhang = Find(words, "Hip End Overhang = 12\"");
    ASSERT_TRUE(run && endRun && overhang && endOverhang) << Text();
    EXPECT_LT(run->yMin, endRun->yMin);
    EXPECT_LT(endRun->yMin, overhang->yMin);
    EXPECT_LT(overhang->yMin, endOverhang->yMin);
    EXPECT_NE(Find(words, "Hip End CommonDifference = 17.88854\""), nullptr) << Text();
    EXPECT_EQ(Find(words, "Fascia ="), nullptr);
}

// The rises cannot be read: the hip end's difference row, whose condition they are, is left
// out (shown once); the title takes the regular hip's.
TEST_F(HipLayoutSheetTest, AConditionThatCannotBeTestedLeavesItsRowOut)
{
    RequirePdfToText();
    RegularHip(144, 12, 6);
    panel.cboSpacing().SetText("16\"");
    FailingPanel fields(panel, FailingPanel::Member::LWSlope);
    document::Document failing{state, fields, prompts};
    PreparePage();
    sheets::PrintHipLayout(failing, R());
    ASSERT_EQ(Messages().size(), 2u) << "the title and the row";
    EXPECT_EQ(Messages()[1], "PrintHipLayout: 9 - Subscript out of range");
    EXPECT_EQ(Find(Words(), "Hip End CommonDifference"), nullptr) << Text();
    EXPECT_TRUE(Has("Hip Roof - Layout (16\" o.c. spacing)")) << Text();
    EXPECT_TRUE(Has("CommonDifference = 17.88854\"")) << Text();
}

TEST_F(HipLayoutSheetTest, MetricPage)
{
    RequirePdfToText();
    Metric(8000);
    CRezude& r = RegularHip(3600, 300, 500, 400);
    r.Thickness(38);
    r.HipValThickness(38);
    panel.cboSpacing().SetText("400 mm");
    Print();
    EXPECT_TRUE(Has("Hip Roof - Layout (400 mm o.c. spacing)")) << Text();
    EXPECT_TRUE(Has("Common Overhang = 300 mm")) << Text();
    EXPECT_FALSE(state.MzrConverter1.ShowUnits());
    EXPECT_TRUE(Messages().empty()) << Messages().front();
}

} // namespace
} // namespace sheets_test
