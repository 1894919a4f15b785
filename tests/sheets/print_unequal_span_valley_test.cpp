// The printed unequal span valley sheet: the schematic's twelve segments and the entries it
// keeps, the margin it grows by, the four labels, the title and the four columns of values,
// the centre lines' colour on a black and on a colour page, and that the screen's drawing of
// the same figure is untouched by a print.

#include "sheets/print_unequal_span_valley.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/numbers.h"
#include "sheets/print_dispatch.h"
#include "sheets/sheet_frame.h"
#include "sheets/value_texts.h"
#include "tests/sheets/sheet_fixture.h"
#include "tests/views/recording_reader.h"
#include "views/draw_unequal_span_valley.h"

namespace sheets_test {
namespace {

using recording_reader::Line;
using recording_reader::LinesBetween;

class UnequalSpanSheetTest : public SheetFixture {
protected:
    UnequalSpanSheetTest()
    {
        state.RoofType = 10;
        state.m_linewidth = 2;
        // The short valley rezude (the addition's) and the long one (the main roof's).
        CRezude& shortValley = *state.Rezude1;
        shortValley.RezudeType(15);
        shortValley.Slope(8);
        shortValley.Span(120);
        shortValley.Overhang(12);
        shortValley.Calculate();
        CRezude& longValley = *state.Rezude2;
        longValley.RezudeType(14);
        longValley.Slope(8);
        longValley.Depth(7.25f);
        longValley.Thickness(1.5f);
        longValley.RidgeThickness(1.5f);
        longValley.Span(192);
        longValley.Overhang(12);
        longValley.Calculate();
        ShowTab(0);
    }

    // The recording alone, after the command's set-up, closed for reading.
    void Record()
    {
        PreparePage();
        {
            sheets::SheetPage page(doc, kFrame);
            sheets::RecordUnequalSpanValley(page);
        }
        Meta().MetaClose();
        lines = recording_reader::RecordedLines(Meta());
        texts = recording_reader::RecordedTexts(Meta());
    }

    static constexpr sheets::SheetFrame kFrame = sheets::FramedSheet("PrintUnequalSpanValley");
    std::vector<Line> lines;
    std::vector<recording_reader::Text> texts;
};

TEST_F(UnequalSpanSheetTest, SegmentsAndEntries)
{
    Record();
    struct Segment {
        double x1, y1, x2, y2;
        int style;
    };
    // The paper's twelve: eight edges solid, four centre lines dotted.
    const Segment segments[] = {
        {0, 7400, 9600, 7400, 0},     {0, 7000, 9600, 7000, 0},     {7550, 7000, 0, -550, 0},
        {6950, 7000, 0, 50, 0},       {4800, 4234, 9600, -566, 0},  {5083, 4517, 9600, 0, 0},
        {4600, 4034, 4600, -766, 0},  {5000, 4034, 5000, -766, 0},  {0, 7200, 9600, 7200, 2},
        {4800, 4517, 4800, -833, 2},  {7450, 7200, 0, -250, 2},     {4800, 4517, 9600, -283, 2},
    };
    ASSERT_EQ(lines.size(), 12u);
    for (const Segment& g : segments) {
        const std::vector<Line> found = LinesBetween(lines, g.x1, g.y1, g.x2, g.y2);
        ASSERT_EQ(found.size(), 1u) << g.x1 << "," << g.y1;
        EXPECT_EQ(found[0].style, g.style) << g.x1 << "," << g.y1;
        EXPECT_EQ(found[0].width, g.style == 0 ? 2 : 0) << g.x1 << "," << g.y1;
    }
    const auto expect = [&](int n, float x, float y) {
        EXPECT_FLOAT_EQ(state.m_Points[n].X, x) << n;
        EXPECT_FLOAT_EQ(state.m_Points[n].Y, y) << n;
    };
    expect(6, 6950, 7000);
    expect(7, 0, 50);
    expect(8, 4800, 4234);
    expect(10, 5083, 4517);
    expect(11, 9600, 0);
    EXPECT_TRUE(prompts.Messages().empty());
}

// The margin grows the schematic's bounds (x 0 to 9600, y -833 to 7400) by 500 on every
// side before the point size is taken: the point size is that of a drawing spanning x -500
// to 10100 and y -1333 to 7900 on this page.
TEST_F(UnequalSpanSheetTest, MarginGrowsTheBoundsBeforeThePointSize)
{
    Record();
    const float pointheight = state.pointheight;
    PreparePage();
    DrawFX().MoveToPoint(-500, -1333);
    DrawFX().MoveToPoint(10100, 7900);
    float ratio = 0;
    EXPECT_FLOAT_EQ(Meta().CalcPointSize(ratio), pointheight);
    EXPECT_FLOAT_EQ(state.m_DimTextSize, common::ToSingle(360.0 * pointheight));
}

TEST_F(UnequalSpanSheetTest, FourLabels)
{
    Record();
    ASSERT_EQ(texts.size(), 4u);
    struct Label {
        const char* text;
        int x, y, align, escapement;
    };
    // The valleys' labels on the middles of their upper edges: (3475, 3525) and
    // (7341.5, 2258.5), at 45 and -45 degrees (recorded with the sign of a y-up page turned).
    const Label labels[] = {{"Main Roof Ridge Board", 4800, 7425, 14, 0},
                            {"Addition Ridge Board", 4800, -1000, 6, 0},
                            {"Long Valley Rezude", 3475, 3525, 14, -450},
                            {"Short Valley Rezude", 7342, 2258, 14, 450}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(texts[i].text, labels[i].text);
        EXPECT_NEAR(texts[i].x, labels[i].x, 1) << labels[i].text;
        EXPECT_NEAR(texts[i].y, labels[i].y, 1) << labels[i].text;
        EXPECT_EQ(texts[i].align, labels[i].align) << labels[i].text;
        EXPECT_EQ(texts[i].escapement, labels[i].escapement) << labels[i].text;
        EXPECT_EQ(std::abs(texts[i].height), common::ToInt32(state.m_DimTextSize)) << labels[i].text;
        EXPECT_LT(texts[i].weight, 700) << labels[i].text;
    }
}

// Dotted centre lines in the dimension colour on a colour page, black on a black one.
TEST_F(UnequalSpanSheetTest, CentreLinesColour)
{
    state.m_dimcolor = 0x00FF00;
    printer.SetColorMode(2);
    for (const bool allBlack : {false, true}) {
        state.m_printallblack = allBlack;
        PreparePage();
        state.m_dimcolor = 0x00FF00; // a colour page keeps the dimension colour
        state.m_PrintLineColor = 0x0000FF;
        {
            sheets::SheetPage page(doc, kFrame);
            sheets::RecordUnequalSpanValley(page);
        }
        Meta().MetaClose();
        lines = recording_reader::RecordedLines(Meta());
        for (const Line& l : lines)
            EXPECT_EQ(l.color, l.style == 2 ? (allBlack ? 0u : 0x00FF00u) : 0x0000FFu) << allBlack;
    }
}

TEST_F(UnequalSpanSheetTest, PageTitleLabelsAndColumns)
{
    if (!sparvik_test::HasPdfToText())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    SetLumber(panel.LWRezude(0), "2", "8");
    SetLumber(panel.LWHipVal(), "2", "10");
    SetLumber(panel.LWRidge(), "1 1/2", "9 1/4");
    SetLumber(panel.LWFascia(0), "1", "6");
    Print();
    const std::vector<PdfWord> words = Words();
    const CRezude& r1 = *state.Rezude1;
    const CRezude& r2 = *state.Rezude2;
    auto length = [&](float v) { return state.MzrConverter1.Inch2Mezur(double(v)); };
    const std::vector<std::vector<std::string>> columns = {
        {"Common Slope = " + sheets::SlopeText(r1.Pitch(), r1.degrees()), "Common Overhang = " + length(12),
         "Common Heel = " + length(r1.CommonHeel()), "Common Seat = " + length(r1.CommonSeat())},
        {"Valley Slope = " + sheets::SlopeText(r1.HipPitch(), r1.HipDegrees()),
         "Valley Overhang = " + length(r1.HipValOverhang()), "Valley Heel = " + length(r1.Heel()),
         "Valley Seat = " + length(r1.HipValSeat())},
        {"Main Common Run = " + length(192), "Addition Common Run = " + length(120), "Short Valley Run = " + length(r1.HipValSpan()),
         "Long Valley Run = " + length(r2.HipValSpan()), "(theoretical runs)"},
        {"Commons = 2 x 8", "Valleys = 2 x 10", "Ridges = 1 1/2 x 9 1/4", "Fascias = 1 x 6"},
    };
    const PdfWord* title = Find(words, "Unequal Span Valley");
    ASSERT_NE(title, nullptr) << Text();
    double left = -1;
    for (const std::vector<std::string>& column : columns) {
        const PdfWord* first = Find(words, column[0]);
        ASSERT_NE(first, nullptr) << column[0] << "\n" << Text();
        EXPECT_GT(first->xMin, left) << column[0];
        EXPECT_GT(first->yMin, title->yMax) << column[0];
        left = first->xMin;
        double y = first->yMin;
        for (std::size_t r = 1; r < column.size(); ++r) {
            const PdfWord* row = Find(words, column[r]);
            ASSERT_NE(row, nullptr) << column[r] << "\n" << Text();
            EXPECT_NEAR(row->xMin, first->xMin, 1) << column[r];
            EXPECT_GT(row->yMin, y) << column[r];
            y = row->yMin;
        }
    }
    // The level labels read back from the page, above the title.
    for (const char* label : {"Main Roof Ridge Board", "Addition Ridge Board"}) {
        const PdfWord* w = Find(words, label);
        ASSERT_NE(w, nullptr) << label << "\n" << Text();
        EXPECT_LT(w->yMax, title->yMin) << label;
    }
    EXPECT_TRUE(prompts.Messages().empty());
}

// Printing leaves the screen's drawing of the same figure as it was: the command puts back
// the entries the sheet wrote, and the screen draws the same lines and labels afterwards.
TEST_F(UnequalSpanSheetTest, ScreenSchematicUnchangedByAPrint)
{
    views::DrawUnequalSpanValley(doc);
    const std::vector<Line> lines0 = recording_reader::RecordedLines(Meta());
    const std::vector<recording_reader::Text> texts0 = recording_reader::RecordedTexts(Meta());
    const auto points = state.m_Points;
    Print();
    for (std::size_t n = 0; n < points.size(); ++n) {
        EXPECT_EQ(state.m_Points[n].X, points[n].X) << n;
        EXPECT_EQ(state.m_Points[n].Y, points[n].Y) << n;
    }
    views::DrawUnequalSpanValley(doc);
    const std::vector<Line> lines1 = recording_reader::RecordedLines(Meta());
    const std::vector<recording_reader::Text> texts1 = recording_reader::RecordedTexts(Meta());
    ASSERT_EQ(lines1.size(), lines0.size());
    for (std::size_t i = 0; i < lines0.size(); ++i) {
        const Line &a = lines0[i], &b = lines1[i];
        EXPECT_TRUE(a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 && a.style == b.style &&
                    a.width == b.width && a.color == b.color)
            << i;
    }
    ASSERT_EQ(texts1.size(), texts0.size());
    for (std::size_t i = 0; i < texts0.size(); ++i) {
        const recording_reader::Text &a = texts0[i], &b = texts1[i];
        EXPECT_TRUE(a.text == b.text && a.x == b.x && a.y == b.y && a.align == b.align && a.height == b.height &&
                    a.escapement == b.escapement)
            << i;
    }
}

// Rows that cannot be made (no long valley rezude) are each reported under the sheet's name
// and left out; the rows below them in their column move up, and the page still prints.
TEST_F(UnequalSpanSheetTest, FailingRowsMoveTheRowsBelowUp)
{
    if (!sparvik_test::HasPdfToText())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    state.Rezude2.reset();
    Print();
    ASSERT_EQ(prompts.Messages().size(), 2u);
    for (const auto& m : prompts.Messages()) {
        EXPECT_EQ(m.title, "PrintUnequalSpanValley");
        EXPECT_EQ(m.text.substr(0, 5), "91 - ");
    }
    const std::vector<PdfWord> words = Words();
    EXPECT_EQ(Find(words, "Main Common Run ="), nullptr);
    EXPECT_EQ(Find(words, "Long Valley Run ="), nullptr);
    const PdfWord* addition = Find(words, "Addition Common Run =");
    const PdfWord* first = Find(words, "Common Slope =");
    const PdfWord* shortRun = Find(words, "Short Valley Run =");
    const PdfWord* note = Find(words, "(theoretical runs)");
    ASSERT_TRUE(addition && first && shortRun && note) << Text();
    EXPECT_NEAR(addition->yMin, first->yMin, 1);
    EXPECT_NEAR(note->yMin - shortRun->yMin, shortRun->yMin - addition->yMin, 1);
    EXPECT_NE(Find(words, "Unequal Span Valley"), nullptr);
}

} // namespace
} // namespace sheets_test
