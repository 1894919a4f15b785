// The printed rezude sheet: its outline's points, notes and slope texts, the page's title,
// rule and table where a reader finds them, the table of each member type, the bevel
// sketches, and a row that fails.

#include "sheets/print_rezude.h"
#include "sheets/sheet_page.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/error.h"
#include "sheets/value_texts.h"
#include "tests/sheets/failing_panel.h"
#include "tests/sheets/sheet_fixture.h"

namespace sheets_test {
namespace {

constexpr float kNoPoint = -12345;

class PrintRezudeTest : public SheetFixture {
protected:
    // The worked rezude: slope 12, run 120, a ridge board of 1 1/2", 5 1/2" deep, fascia
    // 5 1/2" high.
    CRezude& Worked(float overhang)
    {
        CRezude& r = *state.Rezude1;
        r.Depth(5.5f);
        r.HipValDepth(5.5f);
        r.FasciaHeight(5.5f);
        r.RidgeThickness(1.5f);
        return Rezude(0, 12, 120, overhang);
    }

    void RequirePdfToText()
    {
        if (!sparvik_test::HasPdfToText())
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    }

    bool Has(const std::string& text) const { return Find(Words(), text) != nullptr; }
    int Count(const std::string& word) const
    {
        int n = 0;
        for (const PdfWord& w : Words())
            n += w.text == word ? 1 : 0;
        return n;
    }
};

TEST_F(PrintRezudeTest, WorkedOutlineOfACommonRezude)
{
    // Entry 0 is (run + overhang - allowance) x 10 up the 45-degree slope: (131.25, 131.25) x 10.
    // The square cut, 5.5 deep at 45 degrees from the tail tip: 5.5 cos 45 = 3.8891 each way.
    state.marks.fasciaCut = document::FasciaCut::Square;
    state.m_Points[4] = {kNoPoint, kNoPoint};
    PrintSheet(Worked(12));
    EXPECT_NEAR(state.m_Points[0].X, 1312.5, 1e-3);
    EXPECT_NEAR(state.m_Points[0].Y, 1312.5, 1e-3);
    EXPECT_NEAR(state.m_Points[1].X, 120, 1e-3);
    EXPECT_NEAR(state.m_Points[1].Y, 120, 1e-3);
    EXPECT_NEAR(state.m_Points[2].X, 0, 1e-3);
    EXPECT_NEAR(state.m_Points[2].Y, 0, 1e-3);
    EXPECT_NEAR(state.m_Points[3].X, 38.891, 1e-2);
    EXPECT_NEAR(state.m_Points[3].Y, -38.891, 1e-2);
    EXPECT_EQ(state.m_Points[4].X, kNoPoint) << "a cut inside the overhang leaves entry 4";

    // The plumb fascia cut of 5.5, and the level cut under it: 12 x (7.7782 - 5.5) / 12.
    state.marks.fasciaCut = document::FasciaCut::Plumb;
    PrintSheet(Worked(12));
    EXPECT_NEAR(state.m_Points[3].X, 0, 1e-3);
    EXPECT_NEAR(state.m_Points[3].Y, -55, 1e-3);
    EXPECT_NEAR(state.m_Points[4].X, 22.782, 1e-2);
    EXPECT_NEAR(state.m_Points[4].Y, -55, 1e-3);

    // An overhang of 3 is shorter than the cut's 3.8891: it stops above the wall line.
    state.marks.fasciaCut = document::FasciaCut::Square;
    PrintSheet(Worked(3));
    EXPECT_NEAR(state.m_Points[1].X, 30, 1e-3);
    EXPECT_NEAR(state.m_Points[3].X, 30, 1e-3);
    EXPECT_NEAR(state.m_Points[3].Y, -30, 1e-3);
    EXPECT_NEAR(state.m_Points[4].X, 30, 1e-3);
    EXPECT_NEAR(state.m_Points[4].Y, -30, 1e-3);
    EXPECT_TRUE(prompts.Messages().empty());
}

TEST_F(PrintRezudeTest, ShortSquareCutHipAndValleyEndTheirHeelCutOnTheWallLine)
{
    // A tail of 1" is shorter than the hip's square cut: the heel cut runs from the heel
    // point down to where the lower edge meets the wall line, and both entries hold it.
    state.marks.fasciaCut = document::FasciaCut::Square;
    for (const int type : {1, 2}) {
        state.RoofType = type;
        state.m_Points[4] = {kNoPoint, kNoPoint};
        CRezude& r = Rezude(type, 8, 144, 1);
        PrintSheet(r);
        const document::PointXY p1 = state.m_Points[1], p4 = state.m_Points[4], p5 = state.m_Points[5],
                                p6 = state.m_Points[6];
        EXPECT_EQ(p4.X, p1.X) << type;
        EXPECT_LT(p4.Y, p5.Y) << type;
        EXPECT_EQ(p6.X, p4.X) << type;
        EXPECT_EQ(p6.Y, p4.Y) << type;
        // The lower edge through it is the top edge less the member's plumb height.
        const double plumb = r.HipValPlumbCut() * 10.0;
        EXPECT_NEAR(p4.Y, p1.Y - plumb, 0.05) << type;
    }
    EXPECT_TRUE(prompts.Messages().empty());
}

// The hip sheet gives the hip's own length whatever the ridge board: 17/12, run 100, overhang
// 24, 1.5 x 11.25 commons and hip, a 3.5 ridge. The hip runs (100 - 0.75) x sqrt 2 =
// 140.360696 to the commons' faces and rises 17 x 99.25 / 12 = 140.604167 there:
// sqrt(140.360696^2 + 140.604167^2) = 198.6722, 16'-6 11/16"; with the overhang 174.301822 and
// 174.604167: 246.7139, 20'-6 11/16". The sheet's outline measures them (its dimensions are
// drawn between these points). The common's rise at the ridge board's face standing in for
// the hip's would draw 197.672 and 245.713, an inch short.
TEST_F(PrintRezudeTest, HipLengthsAreTheHipsWhateverTheRidgeBoard)
{
    state.RoofType = 1;
    CRezude& r = *state.Rezude1;
    r.Thickness(1.5f);
    r.Depth(11.25f);
    r.HipValThickness(1.5f);
    r.HipValDepth(11.25f);
    r.RidgeThickness(3.5f);
    r.FasciaHeight(5.5f);
    PrintSheet(Rezude(1, 17, 100, 24));
    EXPECT_TRUE(prompts.Messages().empty());
    const document::PointXY p0 = state.m_Points[0], p1 = state.m_Points[1], p2 = state.m_Points[2];
    EXPECT_NEAR(std::hypot(double(p0.X) - p1.X, double(p0.Y) - p1.Y) / 10, 198.6722, 2e-3);
    EXPECT_NEAR(std::hypot(double(p0.X) - p2.X, double(p0.Y) - p2.Y) / 10, 246.7139, 2e-3);
    EXPECT_NEAR((double(p0.Y) - p1.Y) / (double(p0.X) - p1.X), 17 / 16.970562, 1e-6);
}

TEST_F(PrintRezudeTest, RidgeNoteAndSlopeTexts)
{
    // atan(12 / 6) = 63.434949 degrees.
    PrintSheet(Rezude(0, 6, 144, 10.5f));
    EXPECT_EQ(state.m_AngleText1, "63.43\xC2\xBA");
    EXPECT_EQ(sheets::SlopeText(" 8/12", 33.690067), " 8/12 (33.6901\xC2\xBA)");
    EXPECT_EQ(sheets::SlopeText(" 12/12", 45), " 12/12 (45.0\xC2\xBA)");
    EXPECT_EQ(sheets::SlopeText(" 1/12", 0.5), " 1/12 (.5\xC2\xBA)");
    if (!sparvik_test::HasPdfToText())
        return;
    EXPECT_TRUE(Has("63.43\xC2\xBA"));
    // atan(6 / 12) = 26.565051 degrees.
    EXPECT_TRUE(Has("Slope = 6/12 (26.5651\xC2\xBA)")) << Text();
}

TEST_F(PrintRezudeTest, TitleRuleAndTableStandWhereThePageSaysInBothOrientations)
{
    RequirePdfToText();
    struct Shape {
        const char* name;
        float slope, span;
        int orientation;
    };
    // A long flat rezude is wider than tall (landscape); a short steep one taller (portrait).
    for (const Shape& shape : {Shape{"wide", 8, 144, 2}, Shape{"tall", 24, 48, 1}}) {
        Rezude(0, shape.slope, shape.span, 10.5f);
        Print();
        ASSERT_EQ(printer.Orientation(), shape.orientation) << shape.name;
        const bool landscape = shape.orientation == 2;
        const double paperHeight = landscape ? 612 : 792, paperWidth = landscape ? 792 : 612;
        // The printer's scale is twips again, of the page as the sheet turned it (a scale
        // stretched to the former page put the next sheet's title and drawing elsewhere).
        EXPECT_EQ(printer.ScaleMode(), platform::vbTwips) << shape.name;
        EXPECT_FLOAT_EQ(printer.ScaleHeight(), float((paperHeight - 2 * kMargin) * 20)) << shape.name;
        const std::vector<PdfWord> words = Words();
        // The title's top 1440 twips (72 points) above the bottom of the printable area,
        // centred on its width.
        const PdfWord* common = Find(words, "Common Rezude");
        ASSERT_NE(common, nullptr) << shape.name;
        const PdfWord& rezude = *(common + 1);
        const double bottom = paperHeight - kMargin;
        EXPECT_NEAR(common->yMin, bottom - 72, 1.0) << shape.name;
        EXPECT_NEAR((common->xMin + rezude.xMax) / 2, paperWidth / 2, 1.0) << shape.name;
        // The table a line of 12 points (2288 / 2048 em) and a quarter of it below the title.
        const double line12 = 12.0 * 2288 / 2048;
        const PdfWord* slope = Find(words, "Slope =");
        ASSERT_NE(slope, nullptr) << shape.name;
        EXPECT_NEAR(slope->yMin, common->yMin + line12 * 1.25, 1.0) << shape.name;
        EXPECT_NEAR(slope->xMin, kMargin, 1.0) << shape.name;
        // In 9 points against the title's 12.
        EXPECT_NEAR((slope->yMax - slope->yMin) / (common->yMax - common->yMin), 0.75, 0.03) << shape.name;
        // The second column at a third of the printable width, its rows a 9-point line apart.
        const PdfWord* lumber = Find(words, "Common = 2 x 8");
        const PdfWord* ridge = Find(words, "Ridge = 2 x 8");
        ASSERT_NE(lumber, nullptr) << shape.name;
        ASSERT_NE(ridge, nullptr) << shape.name;
        EXPECT_NEAR(lumber->xMin, kMargin + (paperWidth - 2 * kMargin) / 3, 1.0) << shape.name;
        EXPECT_NEAR(lumber->yMin, slope->yMin, 0.5) << shape.name;
        EXPECT_NEAR(ridge->yMin - lumber->yMin, 9.0 * 2288 / 2048, 0.5) << shape.name;
        // The header line at the top.
        const PdfWord* product = Find(words, "Sparvik from the Sparvik project");
        ASSERT_NE(product, nullptr);
        EXPECT_NEAR(product->yMin, kMargin, 1.5) << shape.name;
    }
    EXPECT_TRUE(prompts.Messages().empty());
}

// A page's title steps down past a text of the drawing turned 45 degrees whose box reaches
// into the title's line, though both level boxes the text reports (its two diagonals, one
// nearly level, one nearly upright) stand clear of the title.
TEST_F(PrintRezudeTest, TheTitleStepsPastATextTurnedAslant)
{
    PreparePage();
    TextFX().SetFontName("Arial");
    TextFX().SetFontHeight(-20);
    TextFX().SetTextAlign(drawing::CTextFX::kLeftBaseline);
    TextFX().SetAngle(45);
    TextFX().TextLine("88", 0, 0);
    TextFX().SetAngle(0);
    const sheets::SheetFrame frame{.name = "PrintRezude"};
    sheets::SheetPage page(doc, frame);
    const std::vector<drawing::CMetaFile::WrittenText> played = Meta().PlayedTexts(page.PlayMapping());
    ASSERT_EQ(played.size(), 1u);
    ASSERT_EQ(played[0].count, 2);
    // Its corners on the page (y up): top left to bottom right, top right to bottom left.
    const drawing::CMetaFile::TextBox a = played[0].reported[0], b = played[0].reported[1];
    const double w = std::hypot(a.x2 - b.x2, a.y2 - b.y2), h = std::hypot(a.x1 - b.x2, a.y1 - b.y2);
    ASSERT_GT(h, 1000); // twips: the drawing fills the page
    const double cx = (a.x1 + a.x2) / 2, cy = (a.y1 + a.y2) / 2, r = std::fabs(a.x2 - a.x1) / 2;
    // The title's top left corner a quarter of the half diagonal right of the upright diagonal
    // and below the level one: inside the diamond, whose points lie less than r from its
    // middle right and down together (r / 4 + r / 4 from the middle, and the diagonals'
    // own widths, under a twentieth of r).
    const double x = std::max(b.x1, b.x2) + r / 4, y = std::min(a.y1, a.y2) - r / 4;
    ASSERT_LT(std::fabs(x - cx) + std::fabs(y - cy), 0.6 * r);
    printer.SetCurrentX(float(x));
    printer.SetCurrentY(float(y));
    const float top = page.ClearOfTheDrawing("Common Rezude");
    // Past the diamond's lowest corner and its descent: the box grown by a fifth of its lesser
    // side on every side, which at 45 degrees lowers that corner by sqrt 2 of it; and a unit of
    // the recording further, where the text may print, its place made whole (on the page, the
    // text's height there over its height on the canvas: the drawing is the text alone, some
    // twenty units high).
    const std::vector<drawing::CMetaFile::WrittenText> written = Meta().WrittenTexts();
    ASSERT_EQ(written.size(), 1u);
    const double unit = h / written[0].box.height;
    const double lowest = std::min({a.y1, a.y2, b.y1, b.y2});
    EXPECT_NEAR(top, lowest - std::sqrt(2.0) * 0.2 * std::min(w, h) - unit, 0.01 * h) << "from " << y;
}

struct TableCase {
    const char* name;
    int roofType;
    int type;
    bool square;
    std::vector<std::string> rows;   // found on the page
    std::vector<std::string> absent; // not on the page
};

TEST_F(PrintRezudeTest, TheTableOfEachMemberType)
{
    RequirePdfToText();
    // Run 144 with a 1 1/2" ridge board and 1 1/2" lumber: a common's allowance is 3/4", a
    // shed's 1 1/2"; a hip's half the diagonal of its 1 1/2" thickness, 1.0607 (1 1/16"); a
    // valley's half the diagonal of the ridge board, the short valley's half its own 1 1/2".
    // The valley run is 144 x 1.4142135 = 203.647 = 16'-11 5/8".
    const TableCase cases[] = {
        {"common", 0, 0, false,
         {"Title", "Slope = 8/12 (33.6901\xC2\xBA)", "Run = 12'", "Overhang = 10 1/2\"", "Heel = 4 7/8\"",
          "Seat = 3 1/2\"", "Common = 2 x 8", "Ridge = 2 x 8", "Fascia = 2 x 6", "Ridge Allowance = 3/4\"",
          "Adjusted Run = 11'-11 1/4\""},
         {"Kneewall"}},
        {"shed", 3, 3, false, {"Shed Rezude", "Ridge Allowance = 1 1/2\"", "Adjusted Run = 11'-10 1/2\""}, {}},
        {"hip", 1, 1, true,
         {"Hip Rezude", "Common Slope = 8/12 (33.6901\xC2\xBA)", "Common Run = 12'", "Hip Slope = 5.65/12",
          "Hip = 2 x 10", "Fascia = 2 x 6", "Hip Drop =", "Ridge Allowance = 1 1/16\"", "CommonDiff 16\" =",
          "CommonDiff 24\" ="},
         {}},
        {"valley", 2, 2, false,
         {"Valley Rezude", "Valley Slope =", "Valley Run = 16'-11 5/8\"", "Valley Overhang =", "Valley Heel =",
          "Valley = 2 x 10", "Fascia = 2 x 6", "Ridge Allowance = 1 1/16\""},
         {}},
        {"valley, square cut", 2, 2, true, {"Valley Rezude", "Valley = 2 x 10"}, {"Fascia"}},
        {"short valley", 10, 15, false,
         {"Unequal Span - Short Valley Rezude", "Short Valley Run = 16'-11 5/8\"", "Ridge Allowance = 3/4\""},
         {}},
        {"long valley", 10, 14, false,
         {"Unequal Span - Long Valley Rezude", "Long Valley Run = 16'-11 5/8\"", "Ridge Allowance = 1 1/16\""},
         {}},
    };
    for (const TableCase& c : cases) {
        state.RoofType = c.roofType;
        state.marks.fasciaCut = c.square ? document::FasciaCut::Square : document::FasciaCut::Plumb;
        CRezude& r = Rezude(c.type, 8, 144, 10.5f);
        PrintSheet(r);
        const std::vector<PdfWord> words = Words();
        for (std::string row : c.rows) {
            if (row == "Title")
                row = "Common Rezude";
            EXPECT_NE(Find(words, row), nullptr) << c.name << ": " << row << "\n" << Text();
        }
        for (const std::string& word : c.absent)
            EXPECT_EQ(Find(words, word), nullptr) << c.name << ": " << word;
        QFile::remove(pdfPath);
    }
    EXPECT_TRUE(prompts.Messages().empty());
}

TEST_F(PrintRezudeTest, KneewallRowsOnlyWhereTheKneewallIsDrawn)
{
    RequirePdfToText();
    // A kneewall 4' in under an 8/12 slope: its seat lies 8 x 48 / 12 = 32" above the wall's.
    state.Rezude1->Kneewall(48);
    Rezude(0, 8, 144, 10.5f);
    PrintSheet(*state.Rezude1);
    EXPECT_TRUE(Has("Kneewall Location = 4'-0\"")) << Text();
    EXPECT_TRUE(Has("Kneewall Height Above Plate = 2'-8\"")) << Text();
    // The common of a hip roof draws no kneewall, so its table has no kneewall rows.
    state.RoofType = 1;
    PrintSheet(*state.Rezude1);
    EXPECT_EQ(Count("Kneewall"), 0) << Text();
    EXPECT_TRUE(prompts.Messages().empty());
}

TEST_F(PrintRezudeTest, SecondRezudesShowTheirOwnFields)
{
    RequirePdfToText();
    // Dual slope: the rear rezude has a field set of its own.
    state.RoofType = 4;
    CRezude& rear = *state.Rezude2;
    rear.RezudeType(0);
    rear.Slope(6);
    rear.Span(96);
    rear.Thickness(1.5f);
    rear.Depth(5.5f);
    rear.HipValDepth(5.5f);
    rear.HipValThickness(1.5f);
    rear.RidgeThickness(1.5f);
    rear.FasciaHeight(5.5f);
    rear.Overhang(6);
    rear.Calculate();
    panel.FtSpan(1).SetText("8'");
    panel.FtOverhang(1).SetText("6\"");
    panel.FtHeel(1).SetText("3 5/8\"");
    panel.FtSeat(1).SetText("2 1/4\"");
    SetLumber(panel.LWRezude(1), "2", "6");
    SetLumber(panel.LWFascia(1), "1", "6");
    panel.VSTab(0).SetCurrentTab(2);
    Print();
    for (const char* row : {"Run = 8'", "Overhang = 6\"", "Heel = 3 5/8\"", "Seat = 2 1/4\"", "Common = 2 x 6",
                            "Fascia = 1 x 6", "Slope = 6/12"})
        EXPECT_TRUE(Has(row)) << row << "\n" << Text();
    EXPECT_FALSE(Has("Run = 12'"));
    panel.VSTab(0).SetCurrentTab(1);
    Print();
    EXPECT_TRUE(Has("Run = 12'"));

    // Unequal span valley: the long valley runs over the main run.
    state.RoofType = 10;
    CRezude& longValley = *state.Rezude2;
    longValley.RezudeType(14);
    longValley.Slope(8);
    longValley.Span(200);
    longValley.Overhang(10.5f);
    longValley.Calculate();
    panel.FtSpan(2).SetText("16'-8\"");
    panel.VSTab(0).SetCurrentTab(2);
    Print();
    EXPECT_TRUE(Has("Common Run = 16'-8\"")) << Text();
    EXPECT_TRUE(Has("Common Overhang = 10 1/2\""));
    EXPECT_TRUE(prompts.Messages().empty());
}

TEST_F(PrintRezudeTest, EightBevelSketches)
{
    RequirePdfToText();
    struct Sketch {
        int type;
        int bevels, bevel; // notes "45º bevels" and "45º bevel"
    };
    const Sketch sketches[] = {{1, 2, 0}, {2, 2, 0}, {15, 1, 0}, {14, 1, 1}};
    // A flat long rezude is flatter than the page: the sketch below it; a steep short one
    // beside it.
    struct Shape {
        const char* name;
        float slope, span;
        bool below;
    };
    for (const Shape& shape : {Shape{"below", 6, 240, true}, Shape{"left", 30, 60, false}}) {
        for (const Sketch& k : sketches) {
            state.RoofType = k.type == 1 ? 1 : k.type == 2 ? 2 : 10;
            CRezude& r = Rezude(k.type, shape.slope, shape.span, 10.5f);
            PrintSheet(r);
            const std::string where = std::string(shape.name) + " type " + std::to_string(k.type);
            // P8: the sketch's point under the tail tip, or beside the ridge end.
            if (shape.below)
                EXPECT_NEAR(state.m_Points[8].X, state.m_Points[2].X, 0.01) << where;
            else
                EXPECT_NEAR(state.m_Points[8].Y, state.m_Points[0].Y, 0.01) << where;
            EXPECT_EQ(Count("bevels"), k.bevels) << where;
            EXPECT_EQ(Count("bevel"), k.bevel) << where;
            QFile::remove(pdfPath);
        }
    }
    // A common or shed rezude has none.
    state.RoofType = 0;
    PrintSheet(Rezude(0, 8, 144, 10.5f));
    EXPECT_EQ(Count("bevels") + Count("bevel"), 0);
    EXPECT_TRUE(prompts.Messages().empty());
}

TEST_F(PrintRezudeTest, AFailingRowIsShownOnceAndTheRestOfThePagePrints)
{
    RequirePdfToText();
    Rezude(0, 8, 144, 10.5f);
    FailingPanel fields(panel, FailingPanel::Member::LWRidge); // the ridge lumber combo cannot be read
    document::Document failing{state, fields, prompts};
    app::PrintCommand(failing, printer);
    const std::vector<platform::PromptCall> messages = prompts.Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "PrintRezude");
    EXPECT_EQ(messages[0].text, "9 - Subscript out of range");
    EXPECT_EQ(state.m_dimcolor, 0xFF) << "the user's dimension colour";
    const std::vector<PdfWord> words = Words();
    EXPECT_EQ(Find(words, "Ridge ="), nullptr);
    for (const char* row : {"Common Rezude", "Common = 2 x 8", "Fascia = 2 x 6", "Ridge Allowance = 3/4\"",
                            "Adjusted Run = 11'-11 1/4\"", "Seat = 3 1/2\""})
        EXPECT_NE(Find(words, row), nullptr) << row;
    // The fascia row moved up into the ridge row's line.
    const PdfWord* lumber = Find(words, "Common = 2 x 8");
    const PdfWord* fascia = Find(words, "Fascia = 2 x 6");
    ASSERT_TRUE(lumber && fascia);
    EXPECT_NEAR(fascia->yMin - lumber->yMin, 9.0 * 2288 / 2048, 0.5);
}

} // namespace
} // namespace sheets_test

namespace sheets_test {
namespace {

TEST_F(PrintRezudeTest, AMetricPageCarriesUnitMarksAndPutsThemAwayAfter)
{
    RequirePdfToText();
    // Metric mode as the unit switch leaves it: millimetres, no unit marks on screen.
    state.SlopeDenominator = 1000;
    state.scalefactor = 1;
    state.HIPVAL = 1414.2135;
    state.HIPVALFACTOR = 1414.2135 / 1000;
    controls::MzrConverter& c = state.MzrConverter1;
    c.SetBaseUnits(controls::MillimeterBase);
    c.SetUnits(controls::Millimeters);
    c.SetDecimalPlaces(0);
    c.SetShowMMSeparator(true);
    c.SetShowUnits(false);
    CRezude& r = *state.Rezude1;
    r.Units(1);
    r.Thickness(38);
    r.Depth(184);
    r.HipValThickness(38);
    r.HipValDepth(235);
    r.RidgeThickness(38);
    r.RidgeDepth(235);
    r.FasciaHeight(140);
    r.RezudeType(0);
    r.Slope(667);
    r.degrees(33.7f);
    r.Span(3600);
    r.Overhang(300);
    r.Calculate();
    panel.FtSpan(0).SetText("3 600");
    Print();
    // The ridge allowance is half the 38 mm ridge board; the adjusted run 3600 - 19.
    EXPECT_TRUE(Has("Ridge Allowance = 19 mm")) << Text();
    EXPECT_TRUE(Has("Adjusted Run = 3 581 mm")) << Text();
    EXPECT_TRUE(Has("Run = 3 600")) << "a field as it shows";
    EXPECT_FALSE(c.ShowUnits());
    EXPECT_TRUE(prompts.Messages().empty());

    // An imperial page leaves the converter's marks as they were.
    state.SlopeDenominator = 12;
    c.SetShowUnits(true);
    Print();
    EXPECT_TRUE(c.ShowUnits());
}

} // namespace
} // namespace sheets_test

namespace sheets_test {
namespace {

TEST_F(PrintRezudeTest, TableColumnsStandClearOfOneAnother)
{
    RequirePdfToText();
    // A steep short valley prints upright: a quarter of the width is narrower than its
    // first column's slope row, so the second column moves right of it.
    state.RoofType = 10;
    Rezude(15, 24, 60, 10.5f);
    Print();
    ASSERT_EQ(printer.Orientation(), 1);
    const std::vector<PdfWord> words = Words();
    const PdfWord* slope = Find(words, "Common Slope =");
    const PdfWord* valley = Find(words, "Valley Slope =");
    ASSERT_TRUE(slope && valley) << Text();
    double end = 0;
    for (const PdfWord* w = slope; w < valley && std::fabs(w->yMax - slope->yMax) < 1; ++w)
        end = std::max(end, w->xMax);
    EXPECT_GT(valley->xMin, end + 3) << "clear of the first column";
    EXPECT_GT(valley->xMin, kMargin + 540.0 / 4) << "never left of its place";
    // Every row still on the page.
    for (const PdfWord& w : words)
        EXPECT_LE(w.xMax, 612 - kMargin + 1) << w.text;
    EXPECT_TRUE(prompts.Messages().empty());
}

} // namespace
} // namespace sheets_test
