// The printed dutch hip sheet: its outline pen from the screen drawing's width (and no error
// for a width of 0), the side view's gap from the sheet's own sizes, the projection's
// dimension at a bay angle of 90 or more, the title and the table (the fascia row dropped by
// the square cut, the ledger row), and two prints in a row giving the same page.

#include "sheets/print_dutch_plan.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/numbers.h"
#include "dxfwriter/dim_points.h"
#include "sheets/sheet_frame.h"
#include "tests/sheets/dutch_hip_worked.h"
#include "tests/sheets/sheet_fixture.h"
#include "tests/views/recording_reader.h"

namespace sheets_test {
namespace {

using recording_reader::Line;

class DutchSheetTest : public SheetFixture {
protected:
    DutchSheetTest()
    {
        dutch_hip_worked::WorkedDutchHip(state, panel);
        state.m_linewidth = 2;
        state.m_DrawingWidth = 4000;
        panel.FtSpan(0).SetText("12'");
        SetLumber(panel.LWRezude(0), "2", "8");
        SetLumber(panel.LWRidge(), "2", "10");
        SetLumber(panel.LWFascia(0), "1", "6");
        SetLumber(panel.LWHipVal(), "2", "12");
        ShowTab(0);
    }
    CRezude& M() { return *state.Rezude1; }
    CRezude& D() { return *state.Rezude2; }

    // The recording alone, after the command's set-up, closed for reading.
    void Record()
    {
        PreparePage();
        {
            sheets::SheetPage page(doc, kFrame);
            sheets::RecordDutchPlan(page, M(), D());
        }
        Meta().MetaClose();
        lines = recording_reader::RecordedLines(Meta());
    }

    static constexpr sheets::SheetFrame kFrame = sheets::FramedSheet("PrintDutchPlan");
    std::vector<Line> lines;
};

// W = 9 x m_linewidth x m_DrawingWidth / the page's width upright: 9 x 2 x 4000 / 10800 =
// 6.67, so 7 on Letter paper (10800 twips wide inside its margins), whichever way an earlier
// print left the page turned. A drawing width of 0 gives the thinnest pen, without an error.
TEST_F(DutchSheetTest, OutlineWidthFromTheScreenDrawingsWidth)
{
    for (const int orientation : {1, 2}) {
        printer.SetOrientation(orientation);
        Record();
        const std::vector<Line> face = recording_reader::LinesBetween(lines, 2880, -480, 0, -480);
        ASSERT_EQ(face.size(), 1u);
        EXPECT_EQ(face[0].width, 7) << orientation;
    }

    state.m_DrawingWidth = 0;
    printer.SetOrientation(1);
    Record();
    const std::vector<Line> thin = recording_reader::LinesBetween(lines, 2880, -480, 0, -480);
    ASSERT_EQ(thin.size(), 1u);
    EXPECT_EQ(thin[0].width, 0);
    EXPECT_TRUE(prompts.Messages().empty()) << prompts.Messages()[0].text;

    // 9 x 1 x 6000 / 10800 = 5.0 exactly; 9 x 1 x 7800 / 10800 = 6.5 goes to the even 6.
    EXPECT_EQ(sheets::DutchOutlineWidth(1, 6000, 10800), 5);
    EXPECT_EQ(sheets::DutchOutlineWidth(1, 7800, 10800), 6);
    EXPECT_EQ(sheets::DutchOutlineWidth(3, 0, 10800), 0);
    // A drawing 1.9e9 wide: 9 x 1 x 1.9e9 / 10800 = 1583333, past a pen width's 32767: the
    // widest pen; 9 x 1 x 39321000 / 10800 = 32767.5 rounds to the even 32768, past it too.
    EXPECT_EQ(sheets::DutchOutlineWidth(1, 1900000000, 10800), 32767);
    EXPECT_EQ(sheets::DutchOutlineWidth(1, 39321000, 10800), 32767);
}

// The gap between the front and the side view is the sheet's own offset + above + below
// (120 + 160 + 160 times the point size of the plan and the front view), whatever sizes an
// earlier drawing left in the window.
TEST_F(DutchSheetTest, SideViewGapFromTheSheetsOwnSizes)
{
    const CRezude& d = D();
    const CRezude& m = M();
    // The plan and the front view span x from -L sf to the farthest of the fascia's right
    // end, the gable's foot and the front view's right end; y from -480 to the gable's top.
    const double L = d.LedgerOverhang() * 10.0, hd = d.FasciaHeight() * 10.0;
    const double c = (double(m.m_AdjSpanWithOverhang) + m.RidgeAllowance()) * 10, r = m.m_RiseWithOverhang * 10.0;
    PreparePage();
    const double y0 = 400 + 2 * std::fabs(printer.TextHeight("X")) + 400;
    const double maxX = std::max({2880.0, -L + (d.m_Back + 2.0 * d.LedgerOverhang()) * 10, -L + 2 * c,
                                  -L + (2.0 * d.m_AdjLedgerSpanWithOverhang + d.R32) * 10});
    DrawFX().MoveToPoint(common::ToSingle(-L), -480);
    DrawFX().MoveToPoint(common::ToSingle(maxX), common::ToSingle(y0 + hd + r));
    float ratio = 0;
    const double ph = Meta().CalcPointSize(ratio);
    const double gap = double(common::ToSingle(120 * ph)) + 2.0 * double(common::ToSingle(160 * ph));

    for (const float leftOver : {0.0f, 55.0f, 9000.0f}) {
        state.m_DimOffset = state.m_DimAbove = state.m_DimBelow = leftOver;
        printer.SetOrientation(1);
        Record();
        // The side view's main fascia starts the gap right of P8.
        const double x8 = state.m_Points[8].X, y8 = state.m_Points[8].Y;
        const std::vector<Line> fascia = recording_reader::LinesBetween(lines, x8 + gap, y8, x8 + gap + c + 400, y8);
        EXPECT_EQ(fascia.size(), 1u) << leftOver;
    }
    // And the sheet's own sizes are left in the window.
    EXPECT_FLOAT_EQ(state.m_DimOffset, common::ToSingle(120.0 * state.pointheight));
    EXPECT_FLOAT_EQ(state.m_DimAbove, common::ToSingle(160.0 * state.pointheight));
    EXPECT_FLOAT_EQ(state.m_DimBelow, state.m_DimAbove);
    EXPECT_FLOAT_EQ(state.m_DimTextSize, common::ToSingle(240.0 * state.pointheight));
}

// The projection's vertical dimension stands m_DimBelow farther out at a bay angle of 90 or
// more; the face's aligned dimension does not move. They measure 48 and 288.
TEST_F(DutchSheetTest, ProjectionDimensionFartherOutAtNinetyDegrees)
{
    auto textX = [&](std::size_t record) {
        return (*state.colDimPoints)[record * dxfwriter::kDimRecordItems + 32].Number();
    };
    auto measured = [&](std::size_t record) {
        return (*state.colDimPoints)[record * dxfwriter::kDimRecordItems + 34].Text();
    };
    std::vector<double> projection, face;
    for (const double angle : {45.0, 89.9, 90.0, 120.0}) {
        panel.FtBayAngle().SetValue(angle);
        state.colDimPoints.reset();
        printer.SetOrientation(1);
        Record();
        ASSERT_TRUE(state.colDimPoints);
        ASSERT_EQ(state.colDimPoints->size(), 2 * dxfwriter::kDimRecordItems);
        EXPECT_EQ(measured(0), state.MzrConverter1.Inch2Mezur(48.0));
        EXPECT_EQ(measured(1), state.MzrConverter1.Inch2Mezur(288.0));
        projection.push_back(textX(0));
        face.push_back(textX(1));
    }
    const double below = state.m_DimBelow / 10.0;
    EXPECT_NEAR(projection[1], projection[0], 1e-6);
    EXPECT_NEAR(projection[2] - projection[0], below, 1e-3);
    EXPECT_NEAR(projection[3], projection[2], 1e-6);
    for (double x : face)
        EXPECT_NEAR(x, face[0], 1e-6);
    EXPECT_TRUE(prompts.Messages().empty());
}

class DutchSheetPageTest : public DutchSheetTest {
protected:
    void SetUp() override
    {
        if (!sparvik_test::HasPdfToText())
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    }
    // The rows of a column, top to bottom, each found left-aligned under the one before.
    void ExpectColumn(const std::vector<PdfWord>& words, const std::vector<std::string>& rows)
    {
        const PdfWord* first = Find(words, rows[0]);
        ASSERT_NE(first, nullptr) << rows[0] << "\n" << Text();
        double y = first->yMin;
        for (std::size_t i = 1; i < rows.size(); ++i) {
            const PdfWord* w = Find(words, rows[i]);
            ASSERT_NE(w, nullptr) << rows[i] << "\n" << Text();
            EXPECT_NEAR(w->xMin, first->xMin, 1) << rows[i];
            EXPECT_NEAR(w->yMin - y, first->yMax - first->yMin, 3) << rows[i] << ": one line below";
            y = w->yMin;
        }
    }
};

TEST_F(DutchSheetPageTest, TitleAndTable)
{
    state.marks.fasciaCut = document::FasciaCut::Plumb;
    state.marks.dutchLedger = true;
    Print();
    std::vector<PdfWord> words = Words();
    const PdfWord* title = Find(words, "Dutch Hip - Plan View, Front View, Side View");
    ASSERT_NE(title, nullptr) << Text();
    auto length = [&](double v) { return state.MzrConverter1.Inch2Mezur(v); };
    ExpectColumn(words, {"Main Rezude Run = " + length(144), "Dutch Rezude Run = " + length(48)});
    ExpectColumn(words, {"Slope = 8/12 (33.6901\xC2\xBA)", "Overhang = " + length(12),
                         "Heel = " + length(M().Heel()), "Seat = " + length(M().Seat())});
    ExpectColumn(words, {"Common = 2 x 8", "Ridge = 2 x 10", "Fascia = 1 x 6", "Dutch Hip = 2 x 12",
                         "Dutch Ledger = 2 x 10"});
    EXPECT_GT(Find(words, "Main Rezude Run =")->yMin, title->yMax);
    EXPECT_LT(Find(words, "Main Rezude Run =")->xMin, Find(words, "Slope =")->xMin);
    EXPECT_LT(Find(words, "Slope =")->xMin, Find(words, "Common =")->xMin);

    // The square cut drops the fascia row (the dutch hip's row moves up); "No Ledger" reads
    // as the ledger row.
    state.marks.fasciaCut = document::FasciaCut::Square;
    state.marks.dutchLedger = false;
    Print();
    words = Words();
    EXPECT_EQ(Find(words, "Fascia ="), nullptr);
    ExpectColumn(words, {"Common = 2 x 8", "Ridge = 2 x 10", "Dutch Hip = 2 x 12", "Dutch Ledger = No Ledger"});
    EXPECT_TRUE(prompts.Messages().empty());
}

// The page's content stream of a PDF: everything between the first "stream" and the
// document's trailer, which carries the creation time.
std::string PageContent(const QString& pdf)
{
    QFile f(pdf);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    const qsizetype from = bytes.indexOf("stream");
    const qsizetype to = bytes.lastIndexOf("/CreationDate");
    return bytes.mid(from, to < 0 ? -1 : to - from).toStdString();
}

TEST_F(DutchSheetPageTest, PrintingTwiceGivesTheSamePage)
{
    // The first print turns the page to landscape for the wide drawing; the second starts
    // from there, and from the sizes and entries the first one left.
    Print();
    ASSERT_EQ(printer.Orientation(), 2) << "the wide drawing turns the page";
    const std::string first = PageContent(pdfPath);
    ASSERT_FALSE(first.empty());
    Print();
    const std::string second = PageContent(pdfPath);
    EXPECT_EQ(first.size(), second.size());
    EXPECT_TRUE(first == second);
    EXPECT_TRUE(prompts.Messages().empty());
}

} // namespace
} // namespace sheets_test
