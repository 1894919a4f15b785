// The printed dual slope sheet: the wall-height dimension's flags (by which rise is the
// greater and whether the text it prints fits), the run and kneewall dimensions in their
// order (positive kneewalls only), the slope notes, the title and the table of three columns
// (the middle one a line lower), the elevation difference and the kneewall elevations.
//
// The rezudes are the 8/12 worked common of tests/views/rezude_view_support.h (2x6, 12"
// overhang, 1.5 x 5.5 ridge, plumb cut 6.6101773, heel 3 unless given) over the run the case
// gives: AdjSpan a has the rise 8a / 12 (a = 90: 60; a = 72: 48).

#include "sheets/print_saltbox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/numbers.h"
#include "dxfwriter/dim_points.h"
#include "figures/dual_slope_section.h"
#include "sheets/sheet_frame.h"
#include "tests/sheets/sheet_fixture.h"
#include "tests/views/recording_reader.h"
#include "tests/views/rezude_view_support.h"

namespace sheets_test {
namespace {

using document::FasciaCut;

// A common of the worked lumber over AdjSpan a, heel h, kneewall k, its figures pinned.
void Common(CRezude& r, double a, float h = 3, float k = 0)
{
    rezude_view_test::WorkedCommon(r, k);
    const float plumb = 6.6101773f;
    r.AdjSpan(common::ToSingle(a));
    r.m_Rise = common::ToSingle(8 * a / 12);
    r.m_AdjSpanWithOverhang = common::ToSingle(a + 12);
    r.m_RiseWithOverhang = common::ToSingle(8 * (a + 12) / 12);
    r.Heel(h);
    r.CommonHeel(h);
    r.Seat(common::ToSingle((double(plumb) - h) * 12 / 8));
}

struct Flags {
    int16_t arrows;
    int32_t text;
    int16_t side;
};

class SaltBoxSheetTest : public SheetFixture {
protected:
    SaltBoxSheetTest()
    {
        state.RoofType = 4;
        state.m_linewidth = 2;
        state.marks.fasciaCut = FasciaCut::Square;
        Common(F(), 90);
        Common(R(), 90);
        ShowTab(0);
    }
    CRezude& F() { return *state.Rezude1; }
    CRezude& R() { return *state.Rezude2; }

    // The sheet's recording alone after the command's set-up; the dimension records it adds.
    void Record()
    {
        PreparePage();
        state.colDimPoints.reset();
        {
            sheets::SheetPage page(doc, kFrame);
            sheets::RecordSaltBox(page, F(), R());
        }
        Meta().MetaClose();
    }
    // The same section and sizes with one wall-height dimension of the given flags.
    dxfwriter::DimPoints WallHeightWith(Flags f)
    {
        PreparePage();
        state.colDimPoints.reset();
        sheets::SheetPage page(doc, kFrame);
        sheets::OutlinePen(page, 2);
        figures::DualSlopeSection(state, page.run, F(), R(), F().Slope(), R().Slope(),
                                  figures::DualSlopePaper(state.m_PrintLineColor, 2));
        sheets::SetSizes(page, {.text = 220, .offset = 100, .above = 120});
        sheets::LabelText(page, 24, true);
        page.Dimension(3, 27, 14, state.m_DimOffset, state.m_DimAbove, -state.m_DimBelow, state.m_DimTextSize, f.arrows,
                       f.text, f.side);
        return state.colDimPoints.value_or(dxfwriter::DimPoints{});
    }
    std::size_t Records() const
    {
        return state.colDimPoints ? state.colDimPoints->size() / dxfwriter::kDimRecordItems : 0;
    }
    std::string Measured(std::size_t i) const
    {
        return (*state.colDimPoints)[i * dxfwriter::kDimRecordItems + 34].Text();
    }
    std::string Length(double inches) { return state.MzrConverter1.Inch2Mezur(inches); }
    // Whether `text` is narrower than `room` in the dimension font of the sheet.
    bool Narrower(const std::string& text, double room)
    {
        TextFX().SetFontName("Arial");
        TextFX().SetFontBold(false);
        TextFX().SetFontHeight(common::ToInt32(state.m_DimTextSize));
        return Meta().TextWidth(text) < room;
    }

    static constexpr sheets::SheetFrame kFrame = sheets::FramedSheet("PrintSaltBox");
};

// Front rise 60 over rear rises 59 down to 48, and the other way round: the wall heights
// dimensioned with (0, 1, 0) when the text fits, else (1, 2, 2), while the front rises
// higher; (0, 0, 1) or (1, 3, 1) while it does not. "Fits" is the text the dimension prints
// (the seat levels' distance over scalefactor) against that distance; at least one case here
// has a text that fits while the signed, unscaled text would not.
TEST_F(SaltBoxSheetTest, WallHeightFlagsByRiseAndFit)
{
    int told = 0;
    for (const bool frontHigher : {true, false})
        for (int k = 1; k <= 12; ++k) {
            const double lower = 60 - k;
            Common(F(), frontHigher ? 90 : lower * 12 / 8);
            Common(R(), frontHigher ? lower * 12 / 8 : 90);
            Record();
            const std::string where = (frontHigher ? "front 60, rear " : "rear 60, front ") + std::to_string(60 - k);
            ASSERT_GE(Records(), 3u) << where;
            const double d = std::fabs(double(state.m_Points[14].Y) - state.m_Points[27].Y);
            ASSERT_NEAR(d, 10.0 * k, 1e-3) << where;
            EXPECT_EQ(Measured(0), Length(k)) << where;
            const bool fits = Narrower(Length(k), d);
            const bool unscaledFit = Narrower(Length(double(state.m_Points[14].Y) - state.m_Points[27].Y), d);
            told += fits != unscaledFit ? 1 : 0;

            const Flags want = frontHigher ? (fits ? Flags{0, 1, 0} : Flags{1, 2, 2})
                                           : (fits ? Flags{0, 0, 1} : Flags{1, 3, 1});
            const dxfwriter::DimPoints sheet = *state.colDimPoints;
            const dxfwriter::DimPoints expected = WallHeightWith(want);
            ASSERT_GE(expected.size(), dxfwriter::kDimRecordItems);
            for (std::size_t i = 0; i < dxfwriter::kDimRecordItems; ++i) {
                EXPECT_EQ(sheet[i].Text(), expected[i].Text()) << where << " item " << i;
                EXPECT_NEAR(sheet[i].Number(), expected[i].Number(), 1e-6) << where << " item " << i;
            }
        }
    EXPECT_GT(told, 0) << "no case tells the printed text from the signed, unscaled one";
    EXPECT_TRUE(prompts.Messages().empty());
}

// Equal seat levels: no wall-height dimension, just the two runs from the ridge board's
// middle (90 + 0.75 each side).
TEST_F(SaltBoxSheetTest, EqualSeatsHaveNoWallHeight)
{
    Record();
    ASSERT_EQ(Records(), 2u);
    EXPECT_EQ(Measured(0), Length(90.75));
    EXPECT_EQ(Measured(1), Length(90.75));
}

// The runs, then each kneewall's distance from its wall line (48 in front, 30 at the rear),
// the front pair in the order of the heel-cut feet: with the front foot lower (a rise of 60
// against the rear's 48) its kneewall's distance comes first.
TEST_F(SaltBoxSheetTest, RunAndKneewallDimensionsInTheirOrder)
{
    Common(F(), 90, 3, 48);
    Common(R(), 90, 3, 30);
    Record();
    ASSERT_EQ(Records(), 4u);
    EXPECT_EQ(Measured(0), Length(90.75));
    EXPECT_EQ(Measured(1), Length(48));
    EXPECT_EQ(Measured(2), Length(90.75));
    EXPECT_EQ(Measured(3), Length(30));

    Common(R(), 72, 3, 30);
    Record();
    ASSERT_GT(state.m_Points[26].Y, state.m_Points[6].Y);
    ASSERT_EQ(Records(), 5u); // the wall heights first
    EXPECT_EQ(Measured(1), Length(48));
    EXPECT_EQ(Measured(2), Length(90.75));
    EXPECT_EQ(Measured(3), Length(72.75));
    EXPECT_EQ(Measured(4), Length(30));
}

// A negative kneewall draws none, so it is not dimensioned (its run would
// measure to entries this drawing did not write) and has no elevation row.
TEST_F(SaltBoxSheetTest, NegativeKneewallsAreNotDimensioned)
{
    Common(F(), 90, 3, -24);
    Common(R(), 90, 3, -6);
    Record();
    ASSERT_EQ(Records(), 2u);
    EXPECT_EQ(Measured(0), Length(90.75));
    EXPECT_EQ(Measured(1), Length(90.75));
    EXPECT_TRUE(prompts.Messages().empty());
}

// The slope notes: the front's stands on the top of the drawing (alignment 8) when either
// slope is below 2, else hangs from it (0); the rear's always hangs, ending at the right edge.
TEST_F(SaltBoxSheetTest, SlopeNotes)
{
    struct Case {
        float front, rear;
        int32_t align;
    };
    for (const Case c : {Case{8, 1.5f, 8}, Case{1.5f, 8, 8}, Case{8, 2, 0}, Case{2, 8, 0}}) {
        F().Slope(c.front);
        R().Slope(c.rear);
        Record();
        const std::vector<recording_reader::Text> texts = recording_reader::RecordedTexts(Meta());
        ASSERT_GE(texts.size(), 2u);
        const recording_reader::Text &front = texts[texts.size() - 2], &rear = texts.back();
        EXPECT_EQ(front.text, F().Pitch());
        EXPECT_EQ(front.align, c.align) << c.front << " / " << c.rear;
        EXPECT_EQ(rear.align, 0);
        EXPECT_EQ(front.weight, 700);
        EXPECT_EQ(std::abs(front.height), common::ToInt32(common::ToSingle(360.0 * state.pointheight)));
    }
    state.marks.riseOverRun = false;
    Record();
    const std::vector<recording_reader::Text> texts = recording_reader::RecordedTexts(Meta());
    EXPECT_EQ(texts.back().text, "33.69007\xC2\xBA");
}

class SaltBoxPageTest : public SaltBoxSheetTest {
protected:
    void SetUp() override
    {
        if (!sparvik_test::HasPdfToText())
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
        panel.FtSpan(0).SetText("7'-6 3/4\"");
        panel.FtHeel(0).SetText("4\"");
        panel.FtOverhang(0).SetText("1'");
        panel.FtSpan(1).SetText("6'");
        panel.FtHeel(1).SetText("3\"");
        panel.FtOverhang(1).SetText("10\"");
        SetLumber(panel.LWRezude(0), "2", "6");
        SetLumber(panel.LWRezude(1), "2", "8");
        SetLumber(panel.LWFascia(0), "1", "6");
        SetLumber(panel.LWFascia(1), "1", "8");
        SetLumber(panel.LWRidge(), "2", "10");
    }
    void PrintAlone()
    {
        PreparePage();
        sheets::PrintSaltBox(doc, F(), R());
    }
    // The rows of a column, top to bottom, one line apart, left-aligned.
    const PdfWord* ExpectColumn(const std::vector<PdfWord>& words, const std::vector<std::string>& rows)
    {
        const PdfWord* first = Find(words, rows[0]);
        EXPECT_NE(first, nullptr) << rows[0] << "\n" << Text();
        if (!first)
            return nullptr;
        double y = first->yMin;
        for (std::size_t i = 1; i < rows.size(); ++i) {
            const PdfWord* w = Find(words, rows[i]);
            EXPECT_NE(w, nullptr) << rows[i] << "\n" << Text();
            if (!w)
                return first;
            EXPECT_NEAR(w->xMin, first->xMin, 1) << rows[i];
            EXPECT_NEAR(w->yMin - y, first->yMax - first->yMin, 3) << rows[i];
            y = w->yMin;
        }
        return first;
    }
};

// Rises 60 and 48, heels 4 and 3: the wall seats stand (60 + 4) - (48 + 3) = 13" apart, the
// front one lower. Kneewalls of 24 in front and 18 at the rear rise 16 and 12: the front
// kneewall's seat stands 16 above the front seat, the rear's 13 + 12 = 25.
TEST_F(SaltBoxPageTest, TitleAndTableFromTheFields)
{
    state.marks.fasciaCut = FasciaCut::Plumb;
    Common(F(), 90, 4, 24);
    Common(R(), 72, 3, 18);
    PrintAlone();
    const std::vector<PdfWord> words = Words();
    const PdfWord* title = Find(words, "Dual Slope Roof");
    ASSERT_NE(title, nullptr) << Text();
    const PdfWord* front = ExpectColumn(words, {"Front Run = 7'-6 3/4\"", "Front Rezude = 2 x 6", "Front Heel = 4\"",
                                                "Front Overhang = 1'", "Front Fascia = 1 x 6"});
    const PdfWord* middle = ExpectColumn(words, {"Ridge Board = 2 x 10", "Elev Difference = " + Length(13),
                                                 "Front Kneewall Elev. = " + Length(16),
                                                 "Rear Kneewall Elev. = " + Length(25)});
    const PdfWord* rear = ExpectColumn(words, {"Rear Run = 6'", "Rear Rezude = 2 x 8", "Rear Heel = 3\"",
                                               "Rear Overhang = 10\"", "Rear Fascia = 1 x 8"});
    ASSERT_TRUE(front && middle && rear);
    EXPECT_GT(front->yMin, title->yMax);
    // The middle column starts one line lower; the three stand left to right.
    EXPECT_NEAR(middle->yMin - front->yMin, front->yMax - front->yMin, 3);
    EXPECT_NEAR(rear->yMin, front->yMin, 1);
    EXPECT_LT(front->xMin, middle->xMin);
    EXPECT_LT(middle->xMin, rear->xMin);
    EXPECT_TRUE(prompts.Messages().empty());
}

// Equal seats print an elevation difference of 0; the square cut drops both fascia rows;
// no kneewall, no kneewall rows.
TEST_F(SaltBoxPageTest, EqualSeatsSquareCutNoKneewalls)
{
    PrintAlone();
    const std::vector<PdfWord> words = Words();
    ExpectColumn(words, {"Ridge Board = 2 x 10", "Elev Difference = " + Length(0)});
    EXPECT_EQ(Find(words, "Front Fascia ="), nullptr);
    EXPECT_EQ(Find(words, "Rear Fascia ="), nullptr);
    EXPECT_EQ(Find(words, "Front Kneewall Elev. ="), nullptr);
    EXPECT_EQ(Find(words, "Rear Kneewall Elev. ="), nullptr);
    ExpectColumn(words, {"Front Run = 7'-6 3/4\"", "Front Rezude = 2 x 6", "Front Heel = 4\"", "Front Overhang = 1'"});
}

} // namespace
} // namespace sheets_test
