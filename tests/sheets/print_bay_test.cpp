// The bay and dutch hip sheets (sheets/print_bay.h): every tab of the dispatch table prints
// its sheet; the page frame where the page says it; the key diagram, plan, rezude and centre
// ledger sheets' points, texts and tables on the worked bay (tests/sheets/bay_sheet_fixture.h);
// what a print must leave as it was (the rezude's plumb cuts, the converter's unit marks); the
// faults guarded against: a black page stays black after an early failure, the plan says why
// it printed nothing.
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/numtext.h"
#include "document/document_state.h"
#include "dxfwriter/dim_points.h"
#include "sheets/bay_sheet_steps.h"
#include "sheets/print_bay.h"
#include "sheets/print_rezude.h"
#include "sheets/sheet_page.h"
#include "tests/sheets/bay_sheet_fixture.h"
#include "tests/sheets/sheet_fixture.h"
#include "tests/views/recording_reader.h"

namespace sheets_test {
namespace {

using bay_sheet_test::kDeg;
using document::PointXY;

std::string Deg(const std::string& s) { return s + kDeg; }

class PrintBayTest : public SheetFixture {
protected:
    PrintBayTest()
    {
        state.RoofType = 5;
        panel.FtProjection().SetText("2'");
        panel.FtFace().SetText("4'");
        panel.FtBack().SetText("8'");
        panel.FtBayAngle().SetText("45");
        panel.FtSpan(0).SetText("20'");
        panel.FtSpan(2).SetText("6'");
        state.m_BayDerivedField = 3;
        state.m_DrawingWidth = 1440;
        Member(10);
    }

    CRezude& R() { return *state.Rezude1; }
    // Rezude1 calculated as member `type` of the worked bay.
    CRezude& Member(int type, float overhang = 12, float projection = 24)
    {
        bay_sheet_test::WorkedBay(R(), type, overhang, projection);
        return R();
    }
    void Square(bool on) { state.marks.fasciaCut = on ? document::FasciaCut::Square : document::FasciaCut::Plumb; }
    // The view tab shown, as the tab switch leaves it.
    void Tab(int tab) { ShowTab(tab); }

    void RequirePdfToText()
    {
        if (!sparvik_test::HasPdfToText())
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    }
    bool Has(const std::string& text) const { return Find(Words(), text) != nullptr; }
    std::string Length(double inches) { return state.MzrConverter1.Inch2Mezur(inches); }

    // A sheet's recording alone, closed for reading, after the command's set-up.
    template <class Record>
    void RecordOnly(const char* name, Record record)
    {
        PreparePage();
        state.colDimPoints.reset();
        {
            const sheets::SheetFrame frame{.name = name};
            sheets::SheetPage page(doc, frame);
            record(page);
        }
        Meta().MetaClose();
    }
    static bool Has(const std::vector<recording_reader::Line>& lines, double x1, double y1, double x2, double y2,
                    int style, int width)
    {
        for (const recording_reader::Line& l : recording_reader::LinesBetween(lines, x1, y1, x2, y2))
            if (l.style == style && l.width == width)
                return true;
        return false;
    }

    // The printed page at 72 dots an inch (a dot a point), or a null image without pdftoppm.
    QImage Page() const
    {
        if (QStandardPaths::findExecutable("pdftoppm").isEmpty())
            return {};
        const QString base = dir.filePath("page");
        QProcess p;
        p.start("pdftoppm", {"-r", "72", "-singlefile", "-png", pdfPath, base});
        p.waitForFinished(30000);
        return QImage(base + ".png");
    }
    // Dots of the page that are plainly red.
    static int RedDots(const QImage& page)
    {
        int n = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QColor c = page.pixelColor(x, y);
                n += c.red() > 160 && c.green() < 90 && c.blue() < 90 ? 1 : 0;
            }
        return n;
    }
};

// ---- the frame ----------------------------------------------------------------------------

// The outline pen of the plan and rezude sheets: 3 / (ScaleWidth / m_DrawingWidth) x the line
// weight, halves to even: with 11520 / 1440 = 8, weights 1, 2, 4 give 0.375, 0.75, 1.5; with
// 8640 / 1440 = 6 weight 1 gives 0.5; a screen drawing of no width gives 0. The widest roof's
// drawing, 2e9 units on a page of 11520: 3 x 2e9 / 11520 = 520833 is past a pen width's 32767,
// and 11520 / 20000 x 3 = 1.728 still is not: the widest pen and 2.
TEST(BaySheetSteps, ScaledOutlineWidth)
{
    struct Case {
        double scaleWidth, drawingWidth;
        int weight;
        int16_t width;
    };
    for (const Case c : {Case{11520, 1440, 1, 0}, Case{11520, 1440, 2, 1}, Case{11520, 1440, 4, 2},
                         Case{8640, 1440, 1, 0}, Case{8640, 1440, 3, 2}, Case{11520, 0, 4, 0},
                         Case{11520, 2e9, 1, 32767}, Case{11520, 2e9, 4, 32767}, Case{11520, 11520, 10923, 32767},
                         Case{11520, 11520, 10922, 32766}})
        EXPECT_EQ(sheets::bay::ScaledOutlineWidth(c.scaleWidth, c.drawingWidth, c.weight), c.width)
            << c.scaleWidth << " / " << c.drawingWidth << " x " << c.weight;
}

// Every bay and dutch hip tab prints its sheet through the print command, titled as the page
// says, with nothing to report.
TEST_F(PrintBayTest, EveryTabPrintsItsSheet)
{
    RequirePdfToText();
    struct Case {
        int roof, tab, derived, r2Type;
        const char* title;
    };
    CRezude& dutch = *state.Rezude2;
    for (const Case c : {Case{5, 0, 0, 0, "Bay Dimensions"}, Case{5, 0, 3, 0, "Bay Plan View & Front View"},
                         Case{5, 1, 3, 0, "Bay Common Rezude"}, Case{5, 2, 3, 0, "Bay Hip Rezude"},
                         Case{5, 3, 3, 0, "Bay Ledger Rezude"}, Case{5, 4, 3, 0, "Bay Center Ledger"},
                         Case{8, 2, 0, 10, "Dutch Common Rezude"}, Case{8, 3, 0, 11, "Dutch Hip Rezude"},
                         Case{8, 4, 0, 13, "Dutch Hip Center Ledger"}}) {
        SCOPED_TRACE(c.title);
        state.RoofType = c.roof;
        state.m_BayDerivedField = int16_t(c.derived);
        if (c.r2Type != 0) {
            bay_sheet_test::WorkedBay(dutch, c.r2Type == 13 ? 10 : c.r2Type);
            dutch.RezudeType(c.r2Type);
        }
        Tab(c.tab);
        Print();
        EXPECT_TRUE(Has(c.title)) << Text();
        EXPECT_TRUE(prompts.Messages().empty());
        QFile::remove(pdfPath);
    }
}

// On a page 11520 x 15120 twips (Letter with quarter-inch margins) the title's top stands 1440
// twips above the printable area's bottom, at -13680: 18 + 684 = 702 points from the paper's
// top; the rule under it runs out to x = 11620 twips, 5 points into the right margin.
TEST_F(PrintBayTest, TitleAndRuleWhereThePageSays)
{
    RequirePdfToText();
    printer.Printer().setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Point);
    Tab(0);
    Print();
    ASSERT_EQ(printer.Orientation(), 1) << "the plan with its front view is taller than Letter";
    ASSERT_FLOAT_EQ(printer.ScaleWidth(), 11520);
    const std::vector<PdfWord> words = Words();
    const PdfWord* title = Find(words, "Bay Plan View & Front View");
    ASSERT_NE(title, nullptr) << Text();
    EXPECT_NEAR(title->yMin, 702, 1.0);
    const QImage page = Page();
    if (page.isNull())
        return;
    // The rule: the first dark row under the title, reaching x = 599 points and no further.
    int rule = -1;
    for (int y = int(title->yMax); y < int(title->yMax) + 12 && rule < 0; ++y)
        if (qGray(page.pixel(590, y)) < 160)
            rule = y;
    ASSERT_GE(rule, 0);
    EXPECT_LT(qGray(page.pixel(597, rule)), 160);
    EXPECT_GT(qGray(page.pixel(602, rule)), 160);
}

// ---- the key diagram ----------------------------------------------------------------------

// The sample bay whatever the project: P0..P3 and the right dotted line's start P18 (P11 is
// the dimensions' scratch by then); no table; the pen of the printer line weight unscaled.
// The drawing with its 100 margins is 1400 x 560: on portrait Letter (12240 x 15840 twips)
// r1 = 12240 x 560 / (15840 x 1400) = 0.30909, turned r2 = 15840 x 560 / (12240 x 1400) =
// 0.51765, nearer 1: landscape, and pointheight = CLng(560 / 0.51765) / 10800 = 1082 / 10800.
TEST_F(PrintBayTest, KeyDiagram)
{
    state.m_linewidth = 3;
    PreparePage();
    sheets::PrintBayDiagram(doc);
    const PointXY expected[] = {{0, 0}, {1200, 0}, {840, -360}, {360, -360}};
    for (int n = 0; n < 4; ++n) {
        EXPECT_NEAR(state.m_Points[n].X, expected[n].X, 1e-3) << n;
        EXPECT_NEAR(state.m_Points[n].Y, expected[n].Y, 1e-3) << n;
    }
    EXPECT_NEAR(state.m_Points[18].X, 690.88312, 1e-3);
    EXPECT_EQ(state.m_Points[18].Y, 0);
    EXPECT_EQ(DrawFX().DrawWidth(), 3);
    EXPECT_NEAR(state.pointheight, 1082.0 / 10800, 1e-6);
    EXPECT_NEAR(state.m_DimOffset, 240 * state.pointheight, 1e-4);
    EXPECT_EQ(state.m_DimBelow, state.m_DimOffset);
    EXPECT_EQ(state.m_DimTextSize, state.m_DimOffset);
    EXPECT_TRUE(prompts.Messages().empty());
    if (!sparvik_test::HasPdfToText())
        return;
    for (const char* word : {"Projection", "Back", "Face", "Angle", "Bay Dimensions"})
        EXPECT_TRUE(Has(word)) << word;
    EXPECT_FALSE(Has("=")) << Text();
}

// The key diagram as recorded: the outline in the printer line weight as it is (3), the
// dotted lines in the thinnest pen from (509.11688, 0) and (690.88312, 0), whole units 509
// and 691, to the face's ends; "Angle" on its baseline at P0 + W (cos 112.5, sin 112.5), the
// number taken as radians: (0.826837 W, -0.562441 W), W its width in the label font.
TEST_F(PrintBayTest, KeyDiagramRecording)
{
    state.m_linewidth = 3;
    RecordOnly("PrintBayDiagram", [](sheets::SheetPage& page) { sheets::RecordBayDiagram(page); });
    const std::vector<recording_reader::Line> lines = recording_reader::RecordedLines(Meta());
    EXPECT_TRUE(Has(lines, 0, 0, 1200, 0, 0, 3));
    EXPECT_TRUE(Has(lines, 360, -360, 0, 0, 0, 3));
    EXPECT_TRUE(Has(lines, 509, 0, 360, -360, 2, 0));
    EXPECT_TRUE(Has(lines, 691, 0, 840, -360, 2, 0));
    const double w = Meta().TextWidth("Angle");
    bool angle = false;
    for (const recording_reader::Text& t : recording_reader::RecordedTexts(Meta()))
        if (t.text == "Angle") {
            angle = true;
            EXPECT_EQ(t.align, 24);
            EXPECT_NEAR(t.x, 0.826837 * w, 1);
            EXPECT_NEAR(t.y, -0.562441 * w, 1);
        }
    EXPECT_TRUE(angle);
    EXPECT_TRUE(prompts.Messages().empty());
}

// The rezude sheet's recording: the hip's sketch (the worked bay is tall for the page: at the
// left) in the outline pen (the scaled width, 11520 / 1440 = 8: weight 4 gives 2, black) with
// its centre line in the thinnest pen, and its two notes centred on the strip's left edge,
// half a text height left of the centre line: the upper end's above it, bottom aligned (14),
// the tail's below it, top aligned (6).
TEST_F(PrintBayTest, RezudeRecordingSketch)
{
    state.m_linewidth = 4;
    printer.Printer().setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Point);
    Member(11);
    Tab(2);
    RecordOnly("PrintBayRezude", [&](sheets::SheetPage& page) { sheets::RecordBayRezude(page, R()); });
    const double t = state.m_DimTextSize;
    const PointXY p8 = state.m_Points[8], p0 = state.m_Points[0], p2 = state.m_Points[2];
    ASSERT_NEAR(p8.Y, p0.Y - t / 2, 1e-2) << "the sketch at the left";
    const std::vector<recording_reader::Line> lines = recording_reader::RecordedLines(Meta());
    // The left long edge down from the upper bevel's end, the centre line t/2 right of it.
    EXPECT_TRUE(Has(lines, p8.X, p8.Y, p8.X, p2.Y + t / 2, 0, 2));
    EXPECT_TRUE(Has(lines, p8.X + t / 2, p0.Y + t, p8.X + t / 2, p2.Y - t, 2, 0));
    int notes = 0;
    for (const recording_reader::Text& x : recording_reader::RecordedTexts(Meta())) {
        if (x.text == " 22.5\xC2\xBA bevel") {
            ++notes;
            EXPECT_EQ(x.align, 14);
            EXPECT_NEAR(x.x, p8.X, 1);
            EXPECT_NEAR(x.y, p0.Y + t, 1);
        } else if (x.text == " 22.5\xC2\xBA bevels") {
            ++notes;
            EXPECT_EQ(x.align, 6);
            EXPECT_NEAR(x.x, p8.X, 1);
            EXPECT_NEAR(x.y, p2.Y - t, 1);
        }
    }
    EXPECT_EQ(notes, 2);
    EXPECT_TRUE(prompts.Messages().empty());
}

// ---- the plan -------------------------------------------------------------------------------

// The worked plan at angle 45, projection 24, face 48, back 96: P1 (960, 0), P2 (720, -240),
// P3 (240, -240); the right dotted line from 960 - 339.41125 = 620.58875. The front view stands
// two heights of the printer's 12-point "X" above the plan's top (y = 0), its band's left
// end a ledger overhang (16.97056) left of the back's; its left hip from (24 + 12) tan 45 x 10
// = 360 in along the band.
TEST_F(PrintBayTest, PlanAndFrontView)
{
    printer.SetFontName("Arial");
    printer.SetFontSize(12);
    const double gap = std::fabs(2.0 * printer.TextHeight("X"));
    PreparePage();
    sheets::PrintBayPlan(doc, R());
    const PointXY expected[] = {{0, 0}, {960, 0}, {720, -240}, {240, -240}};
    for (int n = 0; n < 4; ++n) {
        EXPECT_NEAR(state.m_Points[n].X, expected[n].X, 1e-3) << n;
        EXPECT_NEAR(state.m_Points[n].Y, expected[n].Y, 1e-3) << n;
    }
    EXPECT_NEAR(state.m_Points[18].X, 620.58875, 1e-3);
    EXPECT_NEAR(state.m_Points[4].X, -169.7056, 1e-3);
    EXPECT_NEAR(state.m_Points[4].Y, gap, 1e-3);
    EXPECT_NEAR(state.m_Points[5].Y, gap + 55, 1e-3);
    EXPECT_NEAR(state.m_Points[9].X, -169.7056 + 360, 1e-3);
    EXPECT_NEAR(state.m_Points[9].Y, gap + 55, 1e-3);
    EXPECT_TRUE(prompts.Messages().empty());
}

TEST_F(PrintBayTest, PlanTable)
{
    RequirePdfToText();
    R().Heel(3);
    Tab(0);
    Print();
    const std::vector<PdfWord> words = Words();
    for (const std::string& row :
         {std::string("Projection = 2'"), std::string("Width at Face = 4'"), std::string("Width at Back = 8'"),
          Deg("BayAngle = 45"), "Common Slope =" + R().Pitch() + " (33.6901" + kDeg + ")",
          "Common Overhang = " + Length(12), "Common Heel = " + Length(R().Heel()),
          "Common Seat = " + Length(R().Seat()), std::string("Bay Common = 2 x 8"), std::string("Bay Hip = 2 x 10"),
          std::string("Bay Ledger = 2 x 8"), std::string("Fascia = 2 x 6")})
        EXPECT_NE(Find(words, row), nullptr) << row << "\n" << Text();
    // The bay angle inside the left corner, the dimensions of the plan in feet and inches.
    EXPECT_NE(Find(words, Deg("45")), nullptr);
    EXPECT_NE(Find(words, "8'"), nullptr);
    QFile::remove(pdfPath);
    Square(true);
    Print();
    EXPECT_FALSE(Has("Fascia ="));
}

// A bay field at 0: no page (no job is started) and the user is told why.
TEST_F(PrintBayTest, PlanWithAZeroFieldSaysWhyNothingPrinted)
{
    panel.FtFace().SetText("0");
    Tab(0);
    // The command says so before the sheet is reached, as on every tab that shows nothing.
    Print();
    EXPECT_FALSE(QFile::exists(pdfPath));
    std::vector<platform::PromptCall> messages = prompts.Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "Print");
    EXPECT_NE(messages[0].text.find("nothing to print"), std::string::npos) << messages[0].text;
    // The sheet called alone keeps its own guard.
    prompts.Clear();
    PreparePage();
    sheets::PrintBayPlan(doc, R());
    EXPECT_FALSE(QFile::exists(pdfPath));
    messages = prompts.Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "Print");
    EXPECT_NE(messages[0].text.find("not printed"), std::string::npos) << messages[0].text;
}

// ---- the rezude sheets ------------------------------------------------------------------------

// The member's table and notes on the worked bay. The ridge notes: atan(u / 8) for u = 12,
// R37 = 12.98871, R36 = 16.97056: 56.31, 58.37, 64.76 degrees. The hip's plan run 24 x R37 /
// 12 = 25.97742, the ledger's R36 / 12 x 24 = 33.94112. The seat rows the drawing's: (plumb
// cut - heel) x unit run / 8: the hip (8.514837 - 2.808658) x 12.98871 / 8 = 9.264488, the
// ledger (6.080479 - 2.292893) x 16.97056 / 8 = 8.034682.
TEST_F(PrintBayTest, RezudeTables)
{
    RequirePdfToText();
    struct Case {
        int type;
        const char* title;
        const char* ridgeNote;
        std::vector<std::string> rows;
        std::vector<std::string> absent;
    };
    const Case cases[] = {
        {10, "Bay Common Rezude", "56.31",
         {"Projection = 2'", "Bay Common = 2 x 8", "Bay Hip = 2 x 10", "Bay Ledger = 2 x 8", "Fascia = 2 x 6"},
         {"Hip Slope", "Ledger Slope"}},
        {11, "Bay Hip Rezude", "58.37",
         {"Hip Overhang = " + Length(12.98871), "Hip Heel = " + Length(2.808658), "Hip Seat = " + Length(9.264488),
          "Hip Drop = " + Length(0.191342), "Hip Rezude = 2 x 10", "Hip Run = " + Length(25.97742),
          "Adj Hip Run = " + Length(24.353832), "Hip CommonDiff 16 =", "Hip CommonDiff 24 ="},
         {"Bay Common =", "Fascia ="}},
        {12, "Bay Ledger Rezude", "64.76",
         {"Ledger Overhang = " + Length(16.97056), "Ledger Heel = " + Length(2.292893),
          "Ledger Seat = " + Length(8.034682), "Ledger Drop = " + Length(0.707107), "Ledger Rezude = 2 x 8",
          "Ledger Run = " + Length(33.94112), "Adj Ledger Run = " + Length(33.3198), "CommonDiff 16 =",
          "CommonDiff 24 ="},
         {"Ledger CommonDiff", "Hip Slope"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Member(c.type);
        Tab(c.type - 9);
        Print();
        const std::vector<PdfWord> words = Words();
        EXPECT_NE(Find(words, c.title), nullptr) << Text();
        EXPECT_NE(Find(words, Deg(c.ridgeNote)), nullptr) << Text();
        std::vector<std::string> rows = c.rows;
        for (const std::string& common :
             {std::string("Width at Face = 4'"), Deg("BayAngle = 45"), "Common Overhang = " + Length(12),
              "Common Heel = " + Length(R().CommonHeel()), "Common Seat = " + Length(R().CommonSeat())})
            rows.push_back(common);
        for (const std::string& row : rows)
            EXPECT_NE(Find(words, row), nullptr) << row << "\n" << Text();
        for (const std::string& row : c.absent)
            EXPECT_EQ(Find(words, row), nullptr) << row;
        EXPECT_TRUE(prompts.Messages().empty());
        QFile::remove(pdfPath);
    }
}

// The sheet's dimensions, in their order, measured in decimal inches: the worked common with
// its fascia cut on its tab: the top edge from the wall line (sqrt(22.5² + 15²) = 27.04163)
// and from the tail end (34.5 by 23: 41.46384), the fascia cut 5.5, the run to it 12, the
// heel 3, the ridge end above the seat 18, the run 22.5, the overall rise 23; the worked hip
// with its square cut on its own tab: no fascia cut and no overall rise, the tail's run from
// the heel cut (129.8871 - 0.955879) / 10 = 12.89312. The top edge's two dimensions stand 2
// and 6 m_DimBelow out (the screen's 1 and 5).
TEST_F(PrintBayTest, RezudeDimensions)
{
    state.MzrConverter1.SetUnits(controls::DecInch);
    state.MzrConverter1.SetDecimalPlaces(5);
    struct Case {
        int type;
        bool square;
        std::vector<double> measured;
    };
    for (const Case& c : {Case{10, false, {27.04163, 41.46384, 5.5, 12, 3, 18, 22.5, 23}},
                          Case{11, true, {28.60261, 43.74507, 12.89312, 2.80866, 17.80866, 24.35383}}}) {
        SCOPED_TRACE(c.type);
        Square(c.square);
        Member(c.type);
        Tab(c.type - 9);
        state.colDimPoints.reset();
        PreparePage();
        sheets::PrintBayRezude(doc, R());
        ASSERT_TRUE(state.colDimPoints.has_value());
        const dxfwriter::DimPoints& items = *state.colDimPoints;
        ASSERT_EQ(items.size(), c.measured.size() * dxfwriter::kDimRecordItems);
        for (std::size_t i = 0; i < c.measured.size(); ++i)
            EXPECT_NEAR(common::LeadingNumber(items.at(i * dxfwriter::kDimRecordItems + 34).Text()), c.measured[i],
                        2e-5 * c.measured[i])
                << "record " << i;
        // The first extension line of each top-edge record: its length DimBelow + DimAbove.
        auto extension = [&](std::size_t i) {
            const auto v = [&](std::size_t k) { return items.at(i * dxfwriter::kDimRecordItems + k).Number() * 10; };
            return std::hypot(v(0) - v(2), v(1) - v(3));
        };
        const double b = state.m_DimBelow, a = state.m_DimAbove;
        EXPECT_NEAR(extension(0), 2 * b + a, 0.05);
        EXPECT_NEAR(extension(1), 6 * b + a, 0.05);
        EXPECT_TRUE(prompts.Messages().empty());
    }
}

// The common at 12 in 12 gets the ridge note 45.00º.
TEST_F(PrintBayTest, RidgeNoteAtTwelveInTwelve)
{
    RequirePdfToText();
    R().Slope(12);
    R().CalculateBay();
    Tab(1);
    Print();
    EXPECT_TRUE(Has(Deg("45.00"))) << Text();
}

// A hip whose seat cut is longer than its run from the seat's corner (projection 2: the
// adjusted run 0.541197) prints that run as its seat.
TEST_F(PrintBayTest, HipSeatNoLongerThanItsRun)
{
    RequirePdfToText();
    Member(11, 12, 2);
    Tab(2);
    Print();
    EXPECT_TRUE(Has("Hip Seat = " + Length(0.541197))) << Text();
}

// The bevel notes: half the bay angle for the hip (its sign-place blank is lost between
// words on the page), the field's text for the ledger.
TEST_F(PrintBayTest, BevelNotes)
{
    RequirePdfToText();
    struct Case {
        int type;
        const char* angle;
        std::vector<std::string> notes;
    };
    for (const Case& c : {Case{11, "45", {Deg("22.5") + " bevels", Deg("22.5") + " bevel"}},
                          Case{11, "67.5", {Deg("33.75") + " bevels", Deg("33.75") + " bevel"}},
                          Case{12, "45", {Deg("45") + " bevel"}}}) {
        SCOPED_TRACE(std::to_string(c.type) + " " + c.angle);
        panel.FtBayAngle().SetText(c.angle);
        Member(c.type);
        Tab(c.type - 9);
        Print();
        for (const std::string& note : c.notes)
            EXPECT_TRUE(Has(note)) << note << "\n" << Text();
        QFile::remove(pdfPath);
    }
}

// The sketch's reference corner P8: under a wide drawing the tip of the hip's tail or the end
// of the ledger's upper edge, straight below the tail end (P2.X); beside a tall one the left
// end of the hip's upper bevel (half a text height under the ridge end) or of the ledger's
// square upper end (level with it).
TEST_F(PrintBayTest, SketchCorner)
{
    Square(true);
    struct Case {
        int type;
        float slope, projection;
        bool below;
    };
    // The worked bay is taller than the page is wide, so its sketch stands at its left; a long
    // flat bay is wider, and its sketch lies below it.
    for (const Case c : {Case{11, 8, 24, false}, Case{12, 36, 6, false}, Case{11, 3, 120, true},
                         Case{12, 3, 120, true}}) {
        SCOPED_TRACE(std::to_string(c.type) + (c.below ? " below" : " left"));
        Member(c.type, 12, c.projection);
        R().Slope(c.slope);
        R().CalculateBay();
        PreparePage();
        sheets::PrintBayRezude(doc, R());
        // CalcPointSize keeps a page wide for a drawing wider than tall against it.
        ASSERT_EQ(printer.Orientation(), c.below ? 2 : 1);
        const PointXY p0 = state.m_Points[0], p2 = state.m_Points[2], p8 = state.m_Points[8];
        const double t = state.m_DimTextSize;
        if (c.below) {
            EXPECT_NEAR(p8.X, p2.X, 1e-3);
            EXPECT_LT(p8.Y, p2.Y - 2 * t);
        } else {
            EXPECT_NEAR(p8.Y, c.type == 11 ? p0.Y - t / 2 : p0.Y, 1e-2);
            EXPECT_LT(p8.X, p2.X - 2 * t);
        }
        EXPECT_TRUE(prompts.Messages().empty());
    }
}

// The dutch hip's common: its runs in the first column, "No Ledger" when chosen, its lumber.
TEST_F(PrintBayTest, DutchCommonTable)
{
    RequirePdfToText();
    state.RoofType = 8;
    state.SetChecked(document::Mark::mnuDutchLedger1, true);
    bay_sheet_test::WorkedBay(*state.Rezude2, 10);
    Tab(2);
    Print();
    for (const char* row : {"Dutch Common Rezude", "Main Rezude Run = 20'", "Dutch Rezude Run = 6'",
                            "Dutch Common = 2 x 8", "Dutch Hip = 2 x 10", "Dutch Ledger = No Ledger"})
        EXPECT_TRUE(Has(row)) << row << "\n" << Text();
    EXPECT_FALSE(Has("Projection ="));
}

// ---- the centre ledger ------------------------------------------------------------------------

// The ledger R32 = 28.117749 + 2 x 1.5 tan 22.5 = 29.360390 long, its top H = 15 + 3 = 18
// above the plate: P0 (293.6039, 180), P1 (0, 180), P5 (293.6039, 0). Its dimensions show the
// texts of the table's rows.
TEST_F(PrintBayTest, CenterLedger)
{
    RequirePdfToText();
    R().RezudeType(13);
    Tab(4);
    PreparePage();
    sheets::PrintBayCenterLedger(doc, R());
    EXPECT_NEAR(state.m_Points[0].X, 293.6039, 1e-3);
    EXPECT_NEAR(state.m_Points[0].Y, 180, 1e-3);
    EXPECT_NEAR(state.m_Points[1].X, 0, 1e-3);
    EXPECT_NEAR(state.m_Points[1].Y, 180, 1e-3);
    EXPECT_NEAR(state.m_Points[5].X, 293.6039, 1e-3);
    EXPECT_EQ(state.m_Points[5].Y, 0);
    const std::vector<PdfWord> words = Words();
    for (const std::string& row : {std::string("Bay Center Ledger"), "Center Ledger Length = " + Length(29.36039),
                                   "Height Above Plate = " + Length(18), std::string("Projection = 2'"),
                                   std::string("Bay Ledger = 2 x 8"), std::string("Fascia = 2 x 6")})
        EXPECT_NE(Find(words, row), nullptr) << row << "\n" << Text();
    // The dimension's text on a line of its own, besides the row's.
    int lengths = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::vector<PdfWord> rest(words.begin() + long(i), words.end());
        lengths += Find(rest, Length(29.36039)) == &rest.front() ? 1 : 0;
    }
    EXPECT_EQ(lengths, 2) << "the row and the dimension";
    EXPECT_TRUE(prompts.Messages().empty());
}

// The sheet's ledger: the height's foot P5 (293.6039, 0) stands on the plate, drawn dotted
// and thinnest under the ledger from x 0, the ledger itself in the outline's width.
TEST_F(PrintBayTest, CenterLedgerRecordingStandsOnThePlate)
{
    R().RezudeType(13);
    Tab(4);
    RecordOnly("PrintBayCenterLedger", [&](sheets::SheetPage& page) { sheets::RecordBayCenterLedger(page, R()); });
    const std::vector<recording_reader::Line> lines = recording_reader::RecordedLines(Meta());
    EXPECT_TRUE(Has(lines, 0, 0, 293.6039, 0, 2, 0));
    ASSERT_FALSE(recording_reader::LinesBetween(lines, 0, 180, 293.6039, 180).empty());
    EXPECT_EQ(recording_reader::LinesBetween(lines, 0, 180, 293.6039, 180).front().style, 0);
    EXPECT_TRUE(prompts.Messages().empty());
}

// Another roof type: no title, the rule on the title's line, the table a line higher.
TEST_F(PrintBayTest, CenterLedgerOfAnotherRoofHasNoTitle)
{
    RequirePdfToText();
    state.RoofType = 0;
    Square(true);
    PreparePage();
    sheets::PrintBayCenterLedger(doc, R());
    const std::vector<PdfWord> words = Words();
    EXPECT_EQ(Find(words, "Bay Center Ledger"), nullptr);
    EXPECT_EQ(Find(words, "Dutch Hip Center Ledger"), nullptr);
    const PdfWord* length = Find(words, "Center Ledger Length = " + Length(29.36039));
    ASSERT_NE(length, nullptr) << Text();
    EXPECT_EQ(Find(words, "Projection ="), nullptr);
    EXPECT_EQ(Find(words, "Fascia ="), nullptr);
    // The table's top a quarter of a 12-point line under the title line's top: 1440 twips
    // (72 points) above the printable area's bottom.
    const double bottom = (printer.Orientation() == 2 ? 612 : 792) - kMargin;
    EXPECT_NEAR(length->yMin, bottom - 72 + 12.0 * 2288 / 2048 / 4, 1.0);
}

// ---- what a print leaves -------------------------------------------------------------------------

// Printing changes nothing of the rezude: a member too short for its plumb cut (projection 2)
// keeps the plumb cuts it had, on every sheet and twice over. In metric mode the converter's
// unit marks are on for the page and off again after every bay sheet, the key diagram's too.
TEST_F(PrintBayTest, PrintingLeavesTheRezudeAndTheUnitMarks)
{
    for (int type : {10, 11, 12}) {
        SCOPED_TRACE(type);
        Member(type, 12, 2);
        const float plumb = R().PlumbCut(), hip = R().HipValPlumbCut(), ledger = R().LedgerPlumbCut();
        Tab(type - 9);
        Print();
        Print();
        EXPECT_EQ(R().PlumbCut(), plumb);
        EXPECT_EQ(R().HipValPlumbCut(), hip);
        EXPECT_EQ(R().LedgerPlumbCut(), ledger);
    }

    state.SlopeDenominator = 1000;
    state.scalefactor = 1;
    controls::MzrConverter& c = state.MzrConverter1;
    c.SetBaseUnits(controls::MillimeterBase);
    c.SetUnits(controls::Millimeters);
    struct Sheet {
        int tab, derived;
    };
    for (const Sheet sheet : {Sheet{0, 0}, Sheet{0, 3}, Sheet{1, 3}, Sheet{4, 3}}) {
        SCOPED_TRACE(std::to_string(sheet.tab) + " derived " + std::to_string(sheet.derived));
        state.m_BayDerivedField = int16_t(sheet.derived);
        Member(10);
        Tab(sheet.tab);
        c.SetShowUnits(false);
        Print();
        EXPECT_FALSE(c.ShowUnits());
    }
}

// A black page stays black when a step fails before the dimensions: with no text object the
// text set-up fails, and the dimensions must still be drawn in the page's black, not in the
// user's red dimension colour ("Print All As Black" on a colour printer).
TEST_F(PrintBayTest, EarlyFailureKeepsABlackPageBlack)
{
    struct Case {
        const char* name;
        int derived;
        std::function<void()> sheet;
    };
    const Case cases[] = {
        {"PrintBayDiagram", 0, [&] { sheets::PrintBayDiagram(doc); }},
        {"PrintBayPlan", 3, [&] { sheets::PrintBayPlan(doc, R()); }},
        {"PrintBayRezude", 3, [&] { sheets::PrintBayRezude(doc, R()); }},
        {"PrintBayCenterLedger", 3, [&] { sheets::PrintBayCenterLedger(doc, R()); }},
        // Every sheet keeps to the rule: the rezude sheet of a common gable.
        {"PrintRezude", 3, [&] {
             state.RoofType = 0;
             R().RezudeType(0);
             R().Calculate();
             sheets::PrintRezude(doc, R());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        printer.SetColorMode(2);
        state.m_printallblack = true;
        state.m_dimcolor = 0xFF;
        state.m_BayDerivedField = int16_t(c.derived);
        Member(10);
        PreparePage();
        const std::shared_ptr<drawing::CTextFX> text = state.m_TextFX;
        state.m_TextFX.reset();
        c.sheet();
        state.m_TextFX = text;
        ASSERT_FALSE(prompts.Messages().empty());
        EXPECT_EQ(prompts.Messages().front().title, c.name);
        EXPECT_EQ(state.m_dimcolor, 0xFF) << "the user's colour back after the drawing";
        const QImage page = Page();
        if (!page.isNull()) {
            EXPECT_EQ(RedDots(page), 0);
        }
        prompts.Clear();
        QFile::remove(pdfPath);
    }
}

} // namespace
} // namespace sheets_test
