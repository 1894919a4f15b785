// The printed gambrel rezude sheets (Gambrel Bottom and Gambrel Top tabs): the outline as the
// screen draws it with the paper's pens (the top rezude at half the line weight), the metric
// plate, the dimensions (the top rezude's rise on every support; the run's line by the text
// it prints), the tail and joint notes, and the page: titles, the fixed and custom slope
// rows, the cut-angle rows, and the sixth row of the bottom rezude's second column on the
// page in both orientations.
//
// Worked by hand (sf 10, SD 12), as tests/views/draw_gambrel_rezude_test.cpp works them:
// - Bottom rezude at 45° (12/12): run 36 with a 12 overhang and the heel locked at 3, 2x6
//   (Depth 5.5): P0 = (480, 480), P1 = (120, 120), P2 = (0, 0); PlumbCut 5.5 sqrt 2 =
//   7.7781746, seat 7.7781746 - 3 = 4.7781746, fascia cut 4. Plumb cut: P3 = (0, -40), level
//   run 3.7781746 -> P4 = (37.781746, -40). P5 = (120, 90), P6 = (120, 42.218254), P7 =
//   (167.781746, 90), P8 = (480, 402.218254), P14 = (0, 480).
// - Top rezude at 4/12, 2x6, pinned to a run of 96 with a rise of 32: P0 = (960, 320), P1 =
//   (0, 0); PlumbCut 5.5 sqrt(1 + 1/9) = 5.797509; seat 6; the ridge 1.5 x 5.5 (P5 = (975,
//   320)); the lower roof at 12/12. Flush wall: P2 = P3 = (60, 0), the wall's face P8 =
//   (0, -55). Its dimensions: the top edge sqrt(96² + 32²) = 101.192885, the ridge board's
//   top over P3 (flush) or P1 (purlins) 32, the run to the ridge cut from P8 (flush, 96) or
//   from P1 (purlins, 96), the rise 32. On the raised wall (upper fascia 5 1/2) the tail is
//   cut square to the rezude: P2 = 5.5 (cos 71.565°, -sin 71.565°) x 10 = (17.392527,
//   -52.177581), P3 = P2 + (60, 0); the cut 5.5, the drop from P1 to the seat 5.2177581, the
//   ridge board's top over P3 (320 + 52.177581) / 10 = 37.217758, the run from the wall's
//   face P8 (under P2) (960 - 17.392527) / 10 = 94.260747.

#include "sheets/print_gambrel_rezude.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/numbers.h"
#include "common/numtext.h"
#include "dxfwriter/dim_points.h"
#include "engine/rezude.h"
#include "sheets/sheet_page.h"
#include "tests/sheets/sheet_fixture.h"
#include "tests/support/shared_values.h"
#include "tests/views/recording_reader.h"

namespace sheets_test {
namespace {

using document::FasciaCut;
using document::GambrelSupport;
using recording_reader::Line;

using sparvik_test::kSentinel;
using sparvik_test::kDeg;

class GambrelRezudeSheetTest : public SheetFixture {
protected:
    GambrelRezudeSheetTest()
    {
        state.RoofType = 13;
        state.MzrConverter1.SetUnits(controls::DecInch);
        state.MzrConverter1.SetDecimalPlaces(5);
        panel.FTUpperFascia().SetText("5 1/2\"");
        panel.FtSpan(2).SetText("16'");
        panel.FtSpan(0).SetText("3'");
        panel.FtOverhang(0).SetText("1'");
        panel.FtRidge(0).SetText("8'");
        panel.FtRidge(1).SetText("4'");
        panel.FtHeel(0).SetText("3\"");
        panel.FtSeat(0).SetText("4 3/4\"");
    }

    CRezude& Bottom() { return *state.Rezude1; }
    CRezude& Top() { return *state.Rezude2; }
    void Support(GambrelSupport support) { state.marks.gambrelSupport = support; }
    void Cut(FasciaCut cut) { state.marks.fasciaCut = cut; }

    // The worked bottom rezude, calculated by the engine on a wall.
    void WorkedBottom()
    {
        CRezude& r = Bottom();
        r.RezudeType(19);
        r.Span(36);
        r.Slope(12);
        r.HipValSlope(4);
        r.degrees(45);
        r.Overhang(12);
        r.Thickness(1.5f);
        r.Depth(5.5f);
        r.RidgeThickness(1.5f);
        r.RidgeDepth(5.5f);
        r.FasciaHeight(4);
        r.HeelLocked(true);
        r.SeatLocked(false);
        r.Heel(3);
        r.Purlins(false);
        r.CalculateGambrel();
        ASSERT_FLOAT_EQ(r.PlumbCut(), 7.7781746f);
        ASSERT_FLOAT_EQ(r.Seat(), 4.7781746f);
    }

    // The bottom rezude of the regular gambrel (28.970564/12 at 67.5°, a 12 overhang, 2x8,
    // heel 4) on a wall, over the given run.
    void RegularBottom(float run)
    {
        CRezude& r = Bottom();
        r.RezudeType(19);
        r.Span(run);
        r.Slope(28.970564f);
        r.HipValSlope(4.9705629f);
        r.degrees(67.5f);
        r.Overhang(12);
        r.Thickness(1.5f);
        r.Depth(7.25f);
        r.RidgeThickness(1.5f);
        r.RidgeDepth(7.25f);
        r.FasciaHeight(5.5f);
        r.HeelLocked(true);
        r.Heel(4);
        r.Purlins(false);
        r.CalculateGambrel();
        Support(GambrelSupport::WallSupport);
        Cut(FasciaCut::Plumb);
    }

    // The worked top rezude.
    void WorkedTop(bool purlins)
    {
        CRezude& r = Top();
        r.RezudeType(20);
        r.Span(96);
        r.Slope(4);
        r.HipValSlope(12);
        r.degrees(18.43495f);
        r.Overhang(0);
        r.Thickness(1.5f);
        r.Depth(5.5f);
        r.RidgeThickness(1.5f);
        r.RidgeDepth(5.5f);
        r.Heel(0);
        r.Purlins(purlins);
        r.CalculateGambrel();
        r.m_AdjSpanWithOverhang = 96;
        r.m_RiseWithOverhang = 32;
        r.PlumbCut(5.797509f);
        r.Seat(6);
        r.Purlin_angle = 30;
        r.m_PurlinCut = 6;
        r.TopAngle(71.56505f);
        r.BottomAngle(48.43495f);
    }

    // The sheet's recording alone after the command's set-up on the rezude's tab, every entry
    // a sentinel before.
    void Record(CRezude& r)
    {
        ShowTab(&r == &Top() ? 2 : 1);
        PreparePage();
        state.colDimPoints.reset();
        for (document::PointXY& p : state.m_Points)
            p = {kSentinel, kSentinel};
        {
            sheets::SheetPage page(doc, kFrame);
            sheets::RecordGambrelRezude(page, r);
        }
        Meta().MetaClose();
    }

    void ExpectPoint(int n, double x, double y, double tol = 2e-3)
    {
        EXPECT_NEAR(state.m_Points[n].X, x, tol) << "P" << n;
        EXPECT_NEAR(state.m_Points[n].Y, y, tol) << "P" << n;
    }
    std::vector<Line> Between(double x1, double y1, double x2, double y2)
    {
        return recording_reader::LinesBetween(recording_reader::RecordedLines(Meta()), x1, y1, x2, y2);
    }
    std::size_t Records() const
    {
        return state.colDimPoints ? state.colDimPoints->size() / dxfwriter::kDimRecordItems : 0;
    }
    const dxfwriter::DimPoints& Items() const { return *state.colDimPoints; }
    // The measured length of record i, in decimal inches.
    double Measured(std::size_t i) const
    {
        return common::LeadingNumber(Items().at(i * dxfwriter::kDimRecordItems + 34).Text());
    }
    double SegmentValue(std::size_t i, int seg, int which) const
    {
        return Items().at(i * dxfwriter::kDimRecordItems + std::size_t(seg) * 4 + std::size_t(which)).Number();
    }
    // The DimBelow a horizontal record was drawn with: its dimension line stands offset +
    // DimBelow under the lower of its two points.
    double HorizontalBelow(std::size_t record, int p1, int p2) const
    {
        const double lower = std::min(state.m_Points[p1].Y, state.m_Points[p2].Y);
        return lower - state.m_DimOffset - SegmentValue(record, 2, 1) * state.scalefactor;
    }
    void ExpectMeasured(const std::vector<double>& lengths) const
    {
        ASSERT_EQ(Records(), lengths.size());
        for (std::size_t i = 0; i < lengths.size(); ++i)
            EXPECT_NEAR(Measured(i), lengths[i], 2e-5 * std::max(1.0, lengths[i])) << "record " << i;
    }
    std::vector<recording_reader::Text> TextsOf(const std::string& s) const
    {
        std::vector<recording_reader::Text> out;
        for (const recording_reader::Text& t : recording_reader::RecordedTexts(*state.m_MetaFile))
            if (t.text == s)
                out.push_back(t);
        return out;
    }
    void ExpectNoMessages() const
    {
        const std::vector<platform::PromptCall> messages = prompts.Messages();
        EXPECT_TRUE(messages.empty()) << messages.front().title << ": " << messages.front().text;
    }

    static constexpr sheets::SheetFrame kFrame{
        .name = "PrintGambrelRezude", .titleAboveBottom = 1728, .playHeightLess = 2160 + 288};
};

// ---- the figure ----------------------------------------------------------------------------------

TEST_F(GambrelRezudeSheetTest, BottomOutlineAsTheScreenDrawsItInThePapersPens)
{
    state.m_linewidth = 3;
    WorkedBottom();
    Support(GambrelSupport::WallSupport);
    Cut(FasciaCut::Plumb);
    Record(Bottom());
    ExpectPoint(0, 480, 480);
    ExpectPoint(1, 120, 120);
    ExpectPoint(2, 0, 0);
    ExpectPoint(3, 0, -40);
    ExpectPoint(4, 37.781746, -40);
    ExpectPoint(5, 120, 90);
    ExpectPoint(6, 120, 42.218254);
    ExpectPoint(7, 167.781746, 90);
    ExpectPoint(8, 480, 402.218254);
    ExpectPoint(14, 0, 480);
    // The heel line dotted at width 0; the seat after it solid at the full weight again.
    const std::vector<Line> heel = Between(120, 120, 120, 90);
    ASSERT_EQ(heel.size(), 1u);
    EXPECT_EQ(heel[0].style, 2);
    EXPECT_EQ(heel[0].width, 0);
    const std::vector<Line> seat = Between(120, 90, 167.78, 90);
    ASSERT_EQ(seat.size(), 1u);
    EXPECT_EQ(seat[0].style, 0);
    EXPECT_EQ(seat[0].width, 3);
    EXPECT_EQ(state.m_dimcolor, state.m_SavedDimColor);
    ExpectNoMessages();
}

// The top rezude is drawn with half the printer line weight, halves to even; the bottom
// rezude with all of it.
TEST_F(GambrelRezudeSheetTest, PenWidthsByTheLineWeight)
{
    WorkedBottom();
    WorkedTop(false);
    Support(GambrelSupport::WallSupport);
    const int top[] = {0, 1, 2, 2, 2, 3};
    for (int16_t lw = 1; lw <= 6; ++lw) {
        state.m_linewidth = lw;
        Record(Top());
        const std::vector<Line> edge = Between(960, 320, 0, 0);
        ASSERT_EQ(edge.size(), 1u) << lw;
        EXPECT_EQ(edge[0].width, top[lw - 1]) << lw;
        Record(Bottom());
        const std::vector<Line> bottomEdge = Between(480, 480, 120, 120);
        ASSERT_EQ(bottomEdge.size(), 1u) << lw;
        EXPECT_EQ(bottomEdge[0].width, lw) << lw;
    }
    ExpectNoMessages();
}

// The plate under a wall-supported top rezude is 152 x 38 in metric units (6 x 1.5 in
// imperial): on a flush wall it hangs from P1 = (0, 0).
TEST_F(GambrelRezudeSheetTest, MetricPlate)
{
    state.SlopeDenominator = 1000;
    state.scalefactor = 1;
    CRezude& r = Top();
    r.Units(1);
    r.RezudeType(20);
    r.Span(2400);
    r.Slope(333);
    r.HipValSlope(1000);
    r.degrees(18.41f);
    r.Overhang(0);
    r.Thickness(38);
    r.Depth(140);
    r.RidgeThickness(38);
    r.RidgeDepth(140);
    r.Heel(0);
    r.Purlins(false);
    r.CalculateGambrel();
    Support(GambrelSupport::WallSupport);
    Record(r);
    ExpectPoint(1, 0, 0);
    ExpectPoint(8, 0, -140);
    ExpectPoint(9, 152, 0);
    ExpectPoint(13, 0, -38);
    EXPECT_EQ(Between(0, -38, 152, -38).size(), 1u);
    ExpectNoMessages();
}

// ---- dimensions and notes ------------------------------------------------------------------------

// The top rezude's rise (the last record) is drawn whatever the support; the screen draws it
// on a raised wall only.
TEST_F(GambrelRezudeSheetTest, TopRiseOnEverySupport)
{
    const double edge = 101.192885;
    struct Case {
        GambrelSupport support;
        std::vector<double> measured;
    };
    const Case cases[] = {
        {GambrelSupport::WallSupport, {edge, 32, 96, 32}},
        {GambrelSupport::Purlins, {edge, 32, 96, 32}},
        {GambrelSupport::WallSupportRaised, {edge, 5.5, 5.2177581, 37.217758, 94.260747, 32}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.support));
        WorkedTop(c.support == GambrelSupport::Purlins);
        Support(c.support);
        Record(Top());
        ExpectMeasured(c.measured);
        // The rise from P1 up to P0, left of the rezude.
        EXPECT_LT(SegmentValue(Records() - 1, 0, 0), 0);
    }
    ExpectNoMessages();
}

// The run's line: 3 x below when the text the run prints (its length over scalefactor, in
// feet and inches) is narrower than x(8) - x(5), else 6 x below; both plus y(6) - y(3). Over
// runs of the regular gambrel's bottom rezude from 1 to 40, at least one run has a text
// that fits while the text of ten times its length (the drawing-unit difference, which was
// measured before) would not.
TEST_F(GambrelRezudeSheetTest, RunLineByTheTextItPrints)
{
    state.MzrConverter1.SetUnits(controls::FractMezur);
    state.MzrConverter1.SetDecimalPlaces(4);
    int told = 0;
    for (int run = 1; run <= 40; ++run) {
        RegularBottom(float(run));
        Record(Bottom());
        // Records: D1 D2 D4 D10 D12 D14 D18 D23; the run from P8 to P6.
        ASSERT_EQ(Records(), 8u) << run;
        TextFX().SetFontName("Arial");
        TextFX().SetFontBold(false);
        TextFX().SetFontHeight(common::ToInt32(state.m_DimTextSize));
        const double span = double(state.m_Points[8].X) - state.m_Points[5].X;
        const double length = std::fabs(double(state.m_Points[8].X) - state.m_Points[6].X);
        const double printed = Meta().TextWidth(state.MzrConverter1.Inch2Mezur(common::ToSingle(length / 10)));
        const double tenfold = Meta().TextWidth(state.MzrConverter1.Inch2Mezur(
            common::ToSingle(double(state.m_Points[0].X) - state.m_Points[5].X)));
        const double k = printed < span ? 3 : 6;
        told += (printed < span) != (tenfold < span) ? 1 : 0;
        EXPECT_NEAR(HorizontalBelow(6, 8, 6), k * state.m_DimBelow + (double(state.m_Points[6].Y) - state.m_Points[3].Y),
                    0.05)
            << run;
    }
    EXPECT_GT(told, 0);
    ExpectNoMessages();
}

// The tail note of the regular bottom rezude (67.5°): the plumb cut "157.50º", the level cut
// "67.50º", right and top aligned at (P2.X - O, P2.Y - O/2); the square cut none, and
// m_AngleText2 keeps its text. The top angle 22.50º at P0 in every case.
TEST_F(GambrelRezudeSheetTest, TailNotes)
{
    struct Case {
        FasciaCut cut;
        std::string note;
    };
    for (const Case& c :
         {Case{FasciaCut::Plumb, "157.50" + kDeg}, Case{FasciaCut::Level, "67.50" + kDeg}, Case{FasciaCut::Square, "kept"}}) {
        RegularBottom(33.691345f);
        Cut(c.cut);
        state.m_AngleText2 = "kept";
        Record(Bottom());
        EXPECT_EQ(state.m_AngleText1, "22.50" + kDeg);
        EXPECT_EQ(state.m_AngleText2, c.note);
        const std::vector<recording_reader::Text> notes = TextsOf(c.note);
        if (c.cut == FasciaCut::Square) {
            EXPECT_TRUE(notes.empty());
            continue;
        }
        ASSERT_EQ(notes.size(), 1u) << c.note;
        EXPECT_EQ(notes[0].align, 2);
        EXPECT_NEAR(notes[0].x, -state.m_DimOffset, 1);
        EXPECT_NEAR(notes[0].y, -state.m_DimOffset / 2, 1);
    }
    ExpectNoMessages();
}

// ---- the page ------------------------------------------------------------------------------------

class GambrelRezudePageTest : public GambrelRezudeSheetTest {
protected:
    void SetUp() override
    {
        if (!sparvik_test::HasPdfToText())
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    }
    bool Has(const std::string& text) const { return Find(Words(), text) != nullptr; }
    void PrintTab(int tab)
    {
        ShowTab(tab);
        Print();
    }
};

TEST_F(GambrelRezudePageTest, TitlesAndTheFixedSlopeRows)
{
    state.marks.gambrelRegular = true;
    WorkedBottom();
    WorkedTop(false);
    Support(GambrelSupport::WallSupport);
    Cut(FasciaCut::Plumb);
    PrintTab(1);
    EXPECT_TRUE(Has("Gambrel Bottom Rezude")) << Text();
    for (const char* row : {"Upper Slope = 4.970563/12 (5/12)(22.5\xC2\xBA)",
                            "Lower Slope = 28.970563/12 (29/12)(67.5\xC2\xBA)", "Upper Span = 16'", "Lower Span = 3'",
                            "Overhang = 1'", "Upper Height = 8'", "Lower Height = 4'", "Heel = 3\"",
                            "Seat = 4 3/4\"", "Rezudes = 2 x 8", "Ridge = 2 x 8", "Fascia = 2 x 6"})
        EXPECT_TRUE(Has(row)) << row << "\n" << Text();
    EXPECT_TRUE(Has("Top Cut Angle = 45.00" + kDeg)) << Text();

    PrintTab(2);
    EXPECT_TRUE(Has("Gambrel Top Rezude")) << Text();
    EXPECT_TRUE(Has("Top Cut Angle = 71.57" + kDeg)) << Text();
    EXPECT_FALSE(Has("Bottom Cut Angle =")) << "only with purlins";
    EXPECT_FALSE(Has("Overhang =")) << "the top rezude's table has none";
    EXPECT_FALSE(Has("Fascia =")) << "the top rezude's table has none";

    // Metric: the slopes over 1000, whatever the rezudes hold.
    state.SlopeDenominator = 1000;
    PrintTab(2);
    EXPECT_TRUE(Has("Upper Slope = 414/1000 (22.5\xC2\xBA)")) << Text();
    EXPECT_TRUE(Has("Lower Slope = 2414/1000 (67.5\xC2\xBA)")) << Text();
    ExpectNoMessages();
}

TEST_F(GambrelRezudePageTest, CustomSlopesAndTheBottomCutAngleOnPurlins)
{
    state.marks.gambrelRegular = false;
    WorkedBottom();
    WorkedTop(true);
    Support(GambrelSupport::Purlins);
    PrintTab(2);
    // The pitch texts keep their leading blank; atan(4/12) = 18.434949 and 45 degrees.
    EXPECT_TRUE(Has("Upper Slope = 4/12 (18.4349" + kDeg + ")")) << Text();
    EXPECT_TRUE(Has("Lower Slope = 12/12 (45.0" + kDeg + ")")) << Text();
    EXPECT_TRUE(Has("Bottom Cut Angle = 48.43" + kDeg)) << Text();
    EXPECT_TRUE(Has("Ridge/Purlins = 2 x 8")) << Text();
    EXPECT_FALSE(Has("Upper Fascia Height =")) << "only on a raised wall";
    ExpectNoMessages();
}

// "Custom Gambrel" on a raised wall gives the bottom rezude's second column six rows. The
// title stands high enough that the sixth one prints on the page, upright (the steep regular
// bottom rezude) and turned (a flat bottom rezude of 3/12 over 12'), under the title and
// the five rows above it.
TEST_F(GambrelRezudePageTest, SixthRowOnThePageInBothOrientations)
{
    state.marks.gambrelRegular = false;
    Support(GambrelSupport::WallSupportRaised);
    struct Case {
        float slope, run;
        int orientation;
        double pageHeight; // points
    };
    for (const Case& c : {Case{28.970564f, 33.691345f, 1, 792}, Case{3, 144, 2, 612}}) {
        SCOPED_TRACE(c.orientation);
        RegularBottom(c.run);
        Bottom().Slope(c.slope);
        Bottom().CalculateGambrel();
        Support(GambrelSupport::WallSupportRaised);
        PrintTab(1);
        ASSERT_EQ(printer.Orientation(), c.orientation);
        const std::vector<PdfWord> words = Words();
        const PdfWord* title = Find(words, "Gambrel Bottom Rezude");
        ASSERT_TRUE(title) << Text();
        double above = title->yMax;
        for (const char* row : {"Upper Height = 8'", "Lower Height = 4'", "Heel = 3\"", "Seat = 4 3/4\"",
                                "Top Cut Angle =", "Upper Fascia Height = 5 1/2\""}) {
            const PdfWord* w = Find(words, row);
            ASSERT_TRUE(w) << row << "\n" << Text();
            EXPECT_GT(w->yMin, above - 0.5) << row;
            above = w->yMax;
        }
        EXPECT_LE(above, c.pageHeight - kMargin) << "the sixth row's foot lies within the printable area";
    }
    ExpectNoMessages();
}

// The title stands 1728 twips above the bottom edge, 288 higher than the 1440 the drawing
// box is made for: the box is cut by as much, 14400 - 2160 - 288 = 11952 twips tall on an
// upright Letter page (its foot, border within, 1728 + 75 above the bottom edge); a title at
// 1440 keeps the box of 14400 - 2160 = 12240. On the page no word of the drawing reaches
// into the title's line, upright or turned, for either rezude, nor the run's text that hangs
// under the 45 degree rezude's lowest line.
TEST_F(GambrelRezudePageTest, TheDrawingStaysAboveTheTitle)
{
    {
        sheets::SheetPage page(doc, kFrame);
        EXPECT_FLOAT_EQ(page.PlayExtentY(-14400, 75), -11952);
        const sheets::SheetFrame low{.name = "PrintRezude"};
        sheets::SheetPage lowPage(doc, low);
        EXPECT_FLOAT_EQ(lowPage.PlayExtentY(-14400, 75), -12240);
    }
    state.marks.gambrelRegular = false;
    struct Case {
        const char* name;
        bool top;
        GambrelSupport support;
        float slope, run; // 0: the worked bottom rezude at 45 degrees
    };
    for (const Case& c : {Case{"worked bottom", false, GambrelSupport::WallSupport, 0, 0},
                          Case{"steep bottom", false, GambrelSupport::WallSupport, 28.970564f, 33.691345f},
                          Case{"flat bottom", false, GambrelSupport::WallSupportRaised, 3, 144},
                          Case{"top on a flush wall", true, GambrelSupport::WallSupport, 4, 96},
                          Case{"top on a raised wall", true, GambrelSupport::WallSupportRaised, 4, 96}}) {
        SCOPED_TRACE(c.name);
        if (c.run == 0) {
            WorkedBottom();
            Cut(FasciaCut::Plumb);
        } else {
            RegularBottom(c.run);
            Bottom().Slope(c.slope);
            Bottom().CalculateGambrel();
        }
        WorkedTop(false);
        Support(c.support);
        PrintTab(c.top ? 2 : 1);
        const std::vector<PdfWord> words = Words();
        const std::string title = c.top ? "Gambrel Top Rezude" : "Gambrel Bottom Rezude";
        const PdfWord* first = Find(words, title);
        ASSERT_TRUE(first) << Text();
        for (const PdfWord& w : words) {
            if (std::fabs(w.yMax - first->yMax) < 0.5)
                continue; // the title's own words
            EXPECT_FALSE(w.yMax > first->yMin + 0.5 && w.yMin < first->yMax - 0.5) << w.text << " in the title's line";
        }
    }
    ExpectNoMessages();
}

} // namespace
} // namespace sheets_test
