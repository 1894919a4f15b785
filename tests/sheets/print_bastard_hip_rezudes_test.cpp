// The printed bastard-hip sheets: the title of each tab where the page puts it, the one table
// in its four columns, the bevel sketch on the Hip Rezude tab only with its notes, the square
// cut of a hip end of the main slope, the same entries and dimensions as the screen diagram,
// a zero depth reported instead of drawn, the dimension colour given back before a message,
// and a drawing box that ends above the title.
//
// The worked roof (imperial, as the screen diagram's tests): a 144" run at 8/12 with a 12/12
// hip end, 12" overhang, 2x6 commons (1.5 x 5.5), a 2x8 hip (1.5 x 7.25), a 1.5" ridge board,
// heel locked at 3, fascia 5.5. Worked by hand:
//   hip-end common run 144 x 8/12 = 96 (8'-0"), overhang 8"; hip factor sqrt(1 + (8/12)²) =
//   1.2018504: hip run 173.06646 (14'-5 1/16"), overhang 14.422205 (1'-2 7/16"), slope
//   6.656402 (" 6.65/12", atan(6.656402/12) = 29.02 degrees); ridge allowances 3/4", 3/4 x
//   8/12 = 1/2", sqrt(1.5² + 1²)/2 = 0.9014 (7/8"); hip-end seat 5.5 sqrt 2 - 3 = 4.778175
//   (4 3/4"); hip drop, the steeper hip end's side, 0.75 sin 56.30993 x 12/12 = 0.624038
//   (5/8"), hip heel 2.375962 (2 3/8"), hip seat (8.290692 - 2.375962) x 12 / 6.656402 =
//   10.662931 (10 11/16").
#include "sheets/print_bastard_hip_rezudes.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "sheets/sheet_page.h"
#include "tests/sheets/sheet_fixture.h"
#include "tests/support/shared_values.h"
#include "views/draw_bastard_hip_rezudes.h"

namespace sheets_test {
namespace {

using sparvik_test::kDeg;

class BastardHipSheetTest : public SheetFixture {
protected:
    CRezude& R() { return *state.Rezude1; }

    void Roof(int type, float hipEndSlope = 12, float depth = 5.5f)
    {
        state.RoofType = 1;
        CRezude& r = R();
        r.OverhangsEqual(false);
        r.Span(144);
        r.Slope(8);
        r.degrees(33.69007f);
        r.HipEndSlope(hipEndSlope);
        r.HipEndDegrees(hipEndSlope == 12 ? 45 : 33.69007f);
        r.Overhang(12);
        r.Depth(depth);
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
        panel.LWSlope(0).SetLeftValue(8);
        panel.LWSlope(2).SetLeftValue(hipEndSlope);
    }
    static int TabOf(int type) { return type == 0 ? 1 : type == 17 ? 2 : 3; }
    void Square(bool on) { state.marks.fasciaCut = on ? document::FasciaCut::Square : document::FasciaCut::Plumb; }

    // Through File > Print from the tab.
    void PrintTab(int tab)
    {
        QFile::remove(pdfPath);
        ShowTab(tab);
        Print();
    }
    // The sheet alone after the command's set-up: its entries stay to be read.
    void PrintDirect(int type)
    {
        QFile::remove(pdfPath);
        ShowTab(TabOf(type));
        PreparePage();
        sheets::PrintBastardHipRezudes(doc, R());
    }

    void RequirePdfToText()
    {
        if (!sparvik_test::HasPdfToText())
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    }
    int Count(const std::vector<PdfWord>& words, const std::string& word) const
    {
        int n = 0;
        for (const PdfWord& w : words)
            n += w.text == word ? 1 : 0;
        return n;
    }
    double PaperHeight() { return printer.Orientation() == 2 ? 612 : 792; }
    double PaperWidth() { return printer.Orientation() == 2 ? 792 : 612; }
};

// Each tab prints its member's title, its top 1728 twips (86.4 points) above the bottom edge
// of the printable area, or where the drawing's lowest words reach lower (a length on its
// base line at the drawing's foot hangs its descent past the drawing's box, which ends 7
// twips above that line), just under them; centred; the table a 12-point line and a quarter
// below it. The rezude rests a bastard hip afterwards.
TEST_F(BastardHipSheetTest, TitleOfEachTabAndItsPlace)
{
    RequirePdfToText();
    Roof(16);
    struct Case {
        int tab;
        const char* title;
        int words;
    };
    for (const Case& c : {Case{1, "Bastard Hip Roof - Common Rezude", 6},
                          Case{2, "Bastard Hip Roof - Hip End Common Rezude", 8},
                          Case{3, "Bastard Hip Roof - Bastard Hip Rezude", 7}}) {
        SCOPED_TRACE(c.title);
        PrintTab(c.tab);
        EXPECT_EQ(R().RezudeType(), 16);
        const std::vector<PdfWord> words = Words();
        const PdfWord* title = Find(words, c.title);
        ASSERT_NE(title, nullptr) << Text();
        double lowest = 0; // the foot of the drawing's lowest word, above the title
        for (const PdfWord& w : words)
            if (w.yMin < title->yMin)
                lowest = std::max(lowest, w.yMax);
        EXPECT_NEAR(title->yMin, std::max(PaperHeight() - kMargin - 86.4, lowest), 1.0);
        EXPECT_NEAR((title->xMin + (title + c.words - 1)->xMax) / 2, PaperWidth() / 2, 1.0);
        const PdfWord* first = Find(words, "Common Rezude Run = 12'-0\"");
        ASSERT_NE(first, nullptr) << Text();
        EXPECT_NEAR(first->yMin, title->yMin + 12.0 * 2288 / 2048 * 1.25, 1.0);
        EXPECT_NEAR(first->xMin, kMargin, 1.0);
        // The three members print the same table.
        EXPECT_NE(Find(words, "Hip Drop = 5/8\""), nullptr);
    }
    EXPECT_TRUE(prompts.Messages().empty());
}

// One table of four columns at 0, W/4, W/2 and 3W/4; the fascia only without the square cut;
// the common's seat as its field shows it (3 1/2", not the rezude's 5.415); no blank after
// "Hip Rezude Slope =" but the pitch text's own.
TEST_F(BastardHipSheetTest, TableRowsInTheirColumns)
{
    RequirePdfToText();
    const std::vector<std::vector<std::string>> columns = {
        {"Common Rezude Run = 12'-0\"", "Common Overhang = 1'-0\"", "Hip End Common Run = 8'-0\"",
         "Hip End Overhang = 8\"", "Hip Rezude Run = 14'-5 1/16\"", "Hip Rezude Overhang = 1'-2 7/16\""},
        {"Main Slope = 8/12 (33.6901" + kDeg + ")", "Hip End Slope = 12/12 (45.0" + kDeg + ")",
         "Hip Rezude Slope = 6.65/12 (29.02" + kDeg + ")", "Ridge Allowance = 3/4\"",
         "Hip End Ridge Allowance = 1/2\"", "Bastard Hip Ridge Allowance = 7/8\""},
        {"Common = 2 x 8", "Hip = 2 x 10", "Ridge = 2 x 8", "Fascia = 2 x 6"},
        {"Common Heel = 3\"", "Common Seat = 3 1/2\"", "Hip End Seat = 4 3/4\"", "Hip Heel = 2 3/8\"",
         "Hip Seat = 10 11/16\"", "Hip Drop = 5/8\""},
    };
    for (bool square : {false, true}) {
        SCOPED_TRACE(square ? "square cut" : "plumb cut");
        Square(square);
        Roof(16);
        PrintTab(3);
        ASSERT_EQ(printer.Orientation(), 2) << "the worked roof is wider than tall";
        const std::vector<PdfWord> words = Words();
        const double width = PaperWidth() - 2 * kMargin;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const PdfWord* top = Find(words, columns[c][0]);
            ASSERT_NE(top, nullptr) << columns[c][0] << "\n" << Text();
            EXPECT_NEAR(top->xMin, kMargin + width * double(c) / 4, 1.0) << columns[c][0];
            for (std::size_t r = 0; r < columns[c].size(); ++r) {
                const std::string& row = columns[c][r];
                const PdfWord* w = Find(words, row);
                if (square && row.rfind("Fascia", 0) == 0) {
                    EXPECT_EQ(w, nullptr) << "no fascia row under the square cut";
                    continue;
                }
                ASSERT_NE(w, nullptr) << row << "\n" << Text();
                EXPECT_NEAR(w->xMin, top->xMin, 0.5) << row;
                EXPECT_NEAR(w->yMin - top->yMin, double(r) * 9.0 * 2288 / 2048, 0.5) << row;
            }
        }
        const PdfWord* slope = Find(words, "Hip Rezude Slope =");
        ASSERT_NE(slope, nullptr);
        EXPECT_EQ((slope + 4)->text, "6.65/12");
    }
    EXPECT_TRUE(prompts.Messages().empty());
}

// The common and hip-end common sheets draw no sketch; the bastard hip's has its four notes.
// With HipAngle1 60 and HipAngle2 30, below the drawing: 30.00º bevel above and 60.00º bevel
// below the centre line at the tail end, the reverse at the ridge end.
TEST_F(BastardHipSheetTest, SketchOnlyOnTheHipRezudeTabWithItsNotes)
{
    RequirePdfToText();
    Roof(16);
    R().HipAngle1(60);
    R().HipAngle2(30);
    for (int tab : {1, 2}) {
        PrintTab(tab);
        EXPECT_EQ(Count(Words(), "bevel"), 0) << tab;
    }
    PrintTab(3);
    ASSERT_EQ(printer.Orientation(), 2);
    const std::vector<PdfWord> words = Words();
    EXPECT_EQ(Count(words, "bevel"), 4);
    const PdfWord *tail30 = nullptr, *tail60 = nullptr, *ridge30 = nullptr, *ridge60 = nullptr;
    for (const PdfWord& w : words) {
        const bool tail = w.xMax < PaperWidth() / 2;
        if (w.text == "30.00" + kDeg)
            (tail ? tail30 : ridge30) = &w;
        if (w.text == "60.00" + kDeg)
            (tail ? tail60 : ridge60) = &w;
    }
    ASSERT_TRUE(tail30 && tail60 && ridge30 && ridge60) << Text();
    EXPECT_LT(tail30->yMax, tail60->yMin + 1) << "30.00º above at the tail end";
    EXPECT_LT(ridge60->yMax, ridge30->yMin + 1) << "60.00º above at the ridge end";
    EXPECT_NEAR(tail30->yMax, ridge60->yMax, 0.5);
    EXPECT_NEAR(tail60->yMin, ridge30->yMin, 0.5);
    // The sketch below the elevation's bottom dimensions, the title below it.
    const PdfWord* title = Find(words, "Bastard Hip Roof - Bastard Hip Rezude");
    ASSERT_NE(title, nullptr);
    EXPECT_LT(tail60->yMax, title->yMin) << "the drawing ends above the title";

    R().HipAngle1(67.5f);
    R().HipAngle2(22.5f);
    PrintTab(3);
    EXPECT_EQ(Count(Words(), "67.50" + kDeg), 2) << Text();
    EXPECT_TRUE(prompts.Messages().empty());
}

// The sketch's entries below the drawing: the strip s (m_DimTextSize) wide spanning P2.X to
// P0.X, its points at the centre line, the centre line s past both.
TEST_F(BastardHipSheetTest, SketchEntriesBelowTheDrawing)
{
    Roof(16);
    PrintDirect(16);
    ASSERT_EQ(printer.Orientation(), 2);
    const auto& P = state.m_Points;
    const float s = state.m_DimTextSize, h = s / 2;
    EXPECT_GT(s, 0);
    EXPECT_FLOAT_EQ(P[18].X, P[0].X - h);
    EXPECT_FLOAT_EQ(P[19].X, P[2].X + h);
    EXPECT_FLOAT_EQ(P[19].Y, P[18].Y);
    EXPECT_NEAR(P[20].X, P[2].X, 1e-3);
    EXPECT_NEAR(P[20].Y, P[18].Y - h, 1e-3);
    EXPECT_NEAR(P[21].Y, P[18].Y - s, 1e-3);
    EXPECT_NEAR(P[23].X, P[0].X, 1e-3);
    EXPECT_NEAR(P[24].X, P[18].X, 1e-3);
    EXPECT_NEAR(P[24].Y, P[18].Y, 1e-3);
    EXPECT_NEAR(P[25].X, P[2].X - s, 1e-3);
    EXPECT_NEAR(P[26].X, P[0].X + s, 1e-3);
    EXPECT_NEAR(P[26].Y, P[20].Y, 1e-3);
    EXPECT_TRUE(prompts.Messages().empty());
}

// The sketch's pens by the black rule: on a colour printer the bar in the outline colour
// (the centre line in the dimension colour between), so the line object ends solid, the line
// weight wide, in m_PrintLineColor; on a printer without colour, or with "Print All As
// Black", in black.
TEST_F(BastardHipSheetTest, SketchPensFollowTheBlackRule)
{
    Roof(16);
    state.m_linewidth = 2;
    struct Case {
        int colorMode;
        bool allBlack;
        int32_t pen;
    };
    for (const Case& c : {Case{2, false, 0x00AA00}, Case{1, false, 0}, Case{2, true, 0}}) {
        SCOPED_TRACE(std::to_string(c.colorMode) + (c.allBlack ? " all black" : ""));
        printer.SetColorMode(c.colorMode);
        state.m_printallblack = c.allBlack;
        state.m_dimcolor = 0x0000FF;
        ShowTab(3);
        PreparePage(); // the colours of a black page
        state.m_PrintLineColor = 0x00AA00;
        if (c.colorMode == 2 && !c.allBlack)
            state.m_dimcolor = 0x0000FF; // a colour page keeps the user's dimension colour
        sheets::PrintBastardHipRezudes(doc, R());
        EXPECT_EQ(DrawFX().PenColor(), c.pen);
        EXPECT_EQ(DrawFX().DrawStyle(), 0);
        EXPECT_EQ(DrawFX().DrawWidth(), 2);
    }
    EXPECT_TRUE(prompts.Messages().empty());
}

// A hip end of the main roof's slope: the hip-end common's cut, parallel to the common's,
// is square to it and one Depth (5.5", 55 units) long; the tail note 90.00º.
TEST_F(BastardHipSheetTest, HipEndOfTheMainSlopeIsCutSquare)
{
    Square(true);
    Roof(17, 8);
    PrintDirect(17);
    const document::PointXY p0 = state.m_Points[0], p2 = state.m_Points[2], p3 = state.m_Points[3];
    const double cx = double(p3.X) - p2.X, cy = double(p3.Y) - p2.Y;
    EXPECT_NEAR(std::hypot(cx, cy), 55, 1e-3);
    EXPECT_NEAR(cx * (double(p0.X) - p2.X) + cy * (double(p0.Y) - p2.Y), 0, 0.5);
    EXPECT_EQ(state.m_AngleText2, "90.00" + kDeg);
    EXPECT_TRUE(prompts.Messages().empty());
}

// The outline's entries and the dimensions' texts are the screen diagram's (the screen's
// records come first in colDimPoints, the sheet's after them).
TEST_F(BastardHipSheetTest, SheetRecordsTheScreensEntriesAndDimensions)
{
    for (int type : {0, 17, 16})
        for (bool square : {false, true}) {
            SCOPED_TRACE(std::to_string(type) + (square ? " square" : " plumb"));
            Square(square);
            Roof(type);
            ShowTab(TabOf(type));
            views::DrawBastardHipRezudes(doc, R());
            const auto screen = state.m_Points;
            const std::string ridge = state.m_AngleText1, tail = state.m_AngleText2;
            ASSERT_TRUE(state.colDimPoints);
            const std::size_t records = state.colDimPoints->size() / dxfwriter::kDimRecordItems;
            PrintDirect(type);
            for (int n = 0; n <= 8; ++n) {
                EXPECT_EQ(state.m_Points[n].X, screen[n].X) << "P" << n;
                EXPECT_EQ(state.m_Points[n].Y, screen[n].Y) << "P" << n;
            }
            EXPECT_EQ(state.m_AngleText1, ridge);
            EXPECT_EQ(state.m_AngleText2, tail);
            ASSERT_EQ(state.colDimPoints->size(), 2 * records * dxfwriter::kDimRecordItems);
            for (std::size_t i = 0; i < records; ++i)
                EXPECT_EQ((*state.colDimPoints)[(records + i) * dxfwriter::kDimRecordItems + 34].Text(),
                          (*state.colDimPoints)[i * dxfwriter::kDimRecordItems + 34].Text())
                    << "record " << i;
            EXPECT_TRUE(prompts.Messages().empty());
        }
}

// A hip-end common of no depth under the square cut: the cut's angle is no number (its
// corner lies straight below the tail end). The step is reported as an overflow while the
// page is still black; nothing is drawn to the corner, no entry holds a value that is no
// number, and the page is still printed.
TEST_F(BastardHipSheetTest, ZeroDepthIsReportedNotDrawn)
{
    Square(true);
    Roof(17, 12, 0);
    ColourAtMessages shown(state);
    document::Document watched{state, panel, shown};
    state.m_dimcolor = 0xFF;
    QFile::remove(pdfPath);
    ShowTab(2);
    PreparePage();
    ASSERT_EQ(state.m_dimcolor, 0) << "black while printing";
    sheets::PrintBastardHipRezudes(watched, R());
    ASSERT_FALSE(shown.shown.empty());
    for (const ColourAtMessages::Shown& m : shown.shown) {
        EXPECT_EQ(m.title, "PrintBastardHipRezudes");
        EXPECT_EQ(m.text, "6 - Overflow");
        EXPECT_EQ(m.dimcolor, 0) << "a black page stays black through a failure";
    }
    EXPECT_EQ(state.m_dimcolor, 0xFF) << "the user's colour back after the drawing";
    for (std::size_t n = 0; n <= 26; ++n) {
        EXPECT_TRUE(std::isfinite(state.m_Points[n].X)) << n;
        EXPECT_TRUE(std::isfinite(state.m_Points[n].Y)) << n;
    }
    EXPECT_TRUE(std::isfinite(state.pointheight));
    EXPECT_GT(state.pointheight, 0);
    EXPECT_TRUE(QFile::exists(pdfPath));
    if (sparvik_test::HasPdfToText()) {
        EXPECT_NE(Find(Words(), "Bastard Hip Roof - Hip End Common Rezude"), nullptr);
    }
}

// The drawing box of this page runs from 500 twips below the top edge; at the Part's extent
// (ScaleHeight + 2160) its bottom lies 1660 + border above the bottom edge, the title's top
// 1728: a border under 68 twips would reach into the title's line. ExtentY follows the title
// then; at the borders of the sheets (75 twips and more) it stays ScaleHeight + 2160.
TEST_F(BastardHipSheetTest, DrawingBoxEndsAboveTheTitle)
{
    const float scaleHeight = -10800;
    const sheets::SheetFrame bastard{.name = "PrintBastardHipRezudes", .titleAboveBottom = 1728, .playTop = -500};
    const sheets::SheetFrame other{.name = "PrintOctagonRezude"};
    sheets::SheetPage page(doc, bastard);
    EXPECT_FLOAT_EQ(page.PlayExtentY(scaleHeight, 75), -8640);
    // A border of 60: the box from 560 down, 8632 - 120 high, ends 9072 below the top edge,
    // where the title's top stands (10800 - 1728).
    EXPECT_FLOAT_EQ(page.PlayExtentY(scaleHeight, 60), -8632);
    // A box from 720 down ends 1440 + border above the bottom, clear of a title 1440 above it.
    sheets::SheetPage octagon(doc, other);
    EXPECT_FLOAT_EQ(octagon.PlayExtentY(scaleHeight, 15), -8640);
}

} // namespace
} // namespace sheets_test
