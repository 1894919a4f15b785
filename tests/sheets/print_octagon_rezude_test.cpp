// The printed octagon rezude sheets: the title of each tab where the page puts it, the table
// (the spacing in inches and fractions, metric lengths with their marks), the notes and slope
// label, the outline's entries for the jack and the hip under both tail cuts with a normal
// and a short tail, the end views' entries below and left of the drawing, the same entries
// and dimensions as the screen diagram, the message shown before the dimension colour is
// given back, and a zero slope reported instead of drawn.
//
// The worked octagon (imperial): a 144" common run at 8/12 (33.69007 degrees), 2x6 commons
// (1.5 x 5.5), a 2x8 hip (7.25 deep), fascia 3.5, heel locked at 3, spacing 24 (16 for the
// outline's entries: the jack's run 144 less (8 - 0.75) / tan 22.5 and 0.75 / cos 67.5,
// 124.537109). Worked by
// hand: the hip run 144 / cos 22.5 = 155.864471 (12'-11 7/8"), the side wall 2 x 144 x tan
// 22.5 = 119.29 (9'-11 5/16"), the hip's slope 8 cos 22.5 = 7.39103651 (" 7.39/12", atan
// 7.391/12 = 31.63 degrees); the common difference at 24" spacing: z = 24 / tan 22.5 =
// 57.941, z sqrt(1 + (8/12)²) = 69.636 (5'-9 5/8"). A 12" overhang: the hip's 12.98871
// (1'-1"). The outline's entries are worked in python from the sheet's steps with float32
// stores, from the engine's member values (asserted below), the short square tail stopped on
// the wall line.
#include "sheets/print_octagon_rezude.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/sheets/sheet_fixture.h"
#include "tests/support/shared_values.h"
#include "views/draw_octagon_rezude.h"

namespace sheets_test {
namespace {

using document::PointXY;

using sparvik_test::kDeg;
using sparvik_test::kSentinel;

class OctagonSheetTest : public SheetFixture {
protected:
    OctagonSheetTest() { state.RoofType = 9; }
    CRezude& R() { return *state.Rezude1; }

    void Octagon(int type, float overhang = 12, float slope = 8, float degrees = 33.69007f, float spacing = 24)
    {
        CRezude& r = R();
        r.RezudeType(type);
        r.Span(144);
        r.HipValSpan(0);
        r.Slope(slope);
        r.degrees(degrees);
        r.Overhang(overhang);
        r.Depth(5.5f);
        r.HipValDepth(7.25f);
        r.Thickness(1.5f);
        r.HipValThickness(1.5f);
        r.FasciaHeight(3.5f);
        r.spacing(spacing);
        r.HeelLocked(true);
        r.SeatLocked(false);
        r.Heel(3);
        r.CalculateOctagon();
    }
    static int TabOf(int type) { return type == 9 ? 1 : 2; }
    void Square(bool on) { state.marks.fasciaCut = on ? document::FasciaCut::Square : document::FasciaCut::Plumb; }

    void PrintTab(int tab)
    {
        QFile::remove(pdfPath);
        ShowTab(tab);
        Print();
    }
    void PrintDirect(int type)
    {
        QFile::remove(pdfPath);
        ShowTab(TabOf(type));
        PreparePage();
        sheets::PrintOctagonRezude(doc, R());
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
    double PaperHeight() { return printer.Orientation() == 2 ? 612 : 792; }
    double PaperWidth() { return printer.Orientation() == 2 ? 792 : 612; }
};

// ---- the page --------------------------------------------------------------------------------

// The hip's tab prints "Octagon Hip Rezude" and leaves the rezude a longest jack; the jack's
// tab "Octagon - Longest Jack Rezude". The title's top an inch (72 points) above the bottom
// edge of the printable area, centred.
TEST_F(OctagonSheetTest, TitleOfEachTabAndItsPlace)
{
    RequirePdfToText();
    Octagon(18);
    struct Case {
        int tab;
        const char* title;
        int words;
    };
    for (const Case& c : {Case{1, "Octagon Hip Rezude", 3}, Case{2, "Octagon - Longest Jack Rezude", 5}}) {
        SCOPED_TRACE(c.title);
        PrintTab(c.tab);
        EXPECT_EQ(R().RezudeType(), 18);
        const std::vector<PdfWord> words = Words();
        const PdfWord* title = Find(words, c.title);
        ASSERT_NE(title, nullptr) << Text();
        EXPECT_NEAR(title->yMin, PaperHeight() - kMargin - 72, 1.0);
        EXPECT_NEAR((title->xMin + (title + c.words - 1)->xMax) / 2, PaperWidth() / 2, 1.0);
        const PdfWord* first = Find(words, "Common Run = 12'-0\"");
        ASSERT_NE(first, nullptr) << Text();
        EXPECT_NEAR(first->yMin, title->yMin + 12.0 * 2288 / 2048 * 1.25, 1.0);
    }
    EXPECT_TRUE(prompts.Messages().empty());
}

// Three columns at 0, W/3 and 2W/3; "Hip Slope =" followed only by the pitch text's own
// blank; the spacing in inches (24", and 16" not 1'-4"), the other lengths in feet and
// inches, and the converter in feet and inches again after the page; no fascia row under
// the square cut.
TEST_F(OctagonSheetTest, TableRowsInTheirColumns)
{
    RequirePdfToText();
    const std::vector<std::vector<std::string>> columns = {
        {"Common Run = 12'-0\"", "Common Overhang = 1'-0\"", "Hip Run = 12'-11 7/8\"", "Hip Overhang = 1'-1\"",
         "Side Wall Length = 9'-11 5/16\""},
        {"Common Slope = 8/12 (33.6901" + kDeg + ")", "Hip Slope = 7.39/12 (31.63" + kDeg + ")",
         "Rezude Spacing = 24\"", "Common Difference = 5'-9 5/8\""},
        {"Common/Jack = 2 x 8", "Hip = 2 x 10", "Fascia = 2 x 6"},
    };
    for (bool square : {false, true}) {
        SCOPED_TRACE(square ? "square cut" : "plumb cut");
        Square(square);
        Octagon(9);
        PrintTab(1);
        const std::vector<PdfWord> words = Words();
        const double width = PaperWidth() - 2 * kMargin;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const PdfWord* top = Find(words, columns[c][0]);
            ASSERT_NE(top, nullptr) << columns[c][0] << "\n" << Text();
            EXPECT_NEAR(top->xMin, kMargin + width * double(c) / 3, 1.0) << columns[c][0];
            for (std::size_t r = 0; r < columns[c].size(); ++r) {
                const std::string& row = columns[c][r];
                const PdfWord* w = Find(words, row);
                if (square && row.rfind("Fascia", 0) == 0) {
                    EXPECT_EQ(w, nullptr);
                    continue;
                }
                ASSERT_NE(w, nullptr) << row << "\n" << Text();
                EXPECT_NEAR(w->xMin, top->xMin, 0.5) << row;
                EXPECT_NEAR(w->yMin - top->yMin, double(r) * 9.0 * 2288 / 2048, 0.5) << row;
            }
        }
        EXPECT_EQ(state.MzrConverter1.Units(), controls::FractMezur);
    }
    Octagon(18, 12, 12, 45, 16);
    PrintTab(2);
    EXPECT_TRUE(Has("Rezude Spacing = 16\"")) << Text();
    EXPECT_TRUE(Has("Common Slope = 12/12 (45.0" + kDeg + ")")) << Text();
    EXPECT_EQ(state.MzrConverter1.Inch2Mezur(16.0), "1'-4\"");
    EXPECT_TRUE(prompts.Messages().empty());
}

// In metric mode every length carries its mark while the page prints, the spacing too, and
// the converter shows none afterwards.
TEST_F(OctagonSheetTest, MetricLengthsWithTheirMarks)
{
    RequirePdfToText();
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
    CRezude& r = R();
    r.Units(1);
    r.RezudeType(18);
    r.Span(4572);
    r.HipValSpan(0);
    r.Slope(667);
    r.degrees(33.7f);
    r.Overhang(300);
    r.Depth(184);
    r.HipValDepth(235);
    r.Thickness(38);
    r.HipValThickness(38);
    r.FasciaHeight(140);
    r.spacing(600);
    r.HeelLocked(false);
    r.SeatLocked(false);
    r.CalculateOctagon();
    PrintTab(2);
    EXPECT_TRUE(Has("Common Run = 4 572 mm")) << Text();
    EXPECT_TRUE(Has("Common Overhang = 300 mm")) << Text();
    EXPECT_TRUE(Has("Rezude Spacing = 600 mm")) << Text();
    EXPECT_FALSE(c.ShowUnits());
    EXPECT_EQ(c.Units(), controls::Millimeters);
    EXPECT_TRUE(prompts.Messages().empty());
}

// An 8/12 jack: the ridge note atan(12/8) = 56.31º; the slope label its pitch " 8/12", or in
// degrees its 33.69007 as entered. The hip: 90 - atan(7.391/12) ... atan(12/7.391) = 58.37º,
// its label " 7.39/12" or 31.63º.
TEST_F(OctagonSheetTest, NotesAndSlopeLabel)
{
    RequirePdfToText();
    Octagon(18);
    PrintDirect(18);
    EXPECT_EQ(state.m_AngleText1, "56.31" + kDeg);
    EXPECT_EQ(Count("56.31" + kDeg), 1);
    EXPECT_EQ(Count("8/12"), 2) << "the label and the common slope's row";
    state.SetChecked(document::Mark::mnuSettingsDegrees, true);
    PrintDirect(18);
    EXPECT_EQ(Count("33.69007" + kDeg), 1) << Text();

    state.SetChecked(document::Mark::mnuSettingsRiseOverRun, true);
    Square(true);
    Octagon(9);
    PrintDirect(9);
    EXPECT_EQ(state.m_AngleText1, "58.37" + kDeg);
    EXPECT_EQ(state.m_AngleText2, "85.82" + kDeg) << "the hip's square tail";
    EXPECT_EQ(Count("7.39/12"), 2);
    EXPECT_EQ(Count("85.82" + kDeg), 1);
    EXPECT_TRUE(prompts.Messages().empty());
}

// ---- the outline -----------------------------------------------------------------------------

struct Outline {
    int type;
    float overhang;
    bool square;
    PointXY p[9];
};

// clang-format off
const Outline kOutlines[] = {
    // The jack's square cut, 5.5 across at right angles to the top edge; a 2" tail is shorter
    // than its 3.05" run: the cut stops on the wall line, the heel cut ends there (P4 = P6).
    {18, 12, true,  {{1365.371f, 910.2474f}, {120, 80}, {0, 0}, {30.50851f, -45.76277f}, {30.50851f, -45.76277f},
                     {120, 50}, {120, 13.89822f}, {174.1527f, 50}, {1365.371f, 844.1456f}}},
    {18, 12, false, {{1365.371f, 910.2474f}, {120, 80}, {0, 0}, {0, -35}, {46.65266f, -35},
                     {120, 50}, {120, 13.89822f}, {174.1527f, 50}, {1365.371f, 844.1456f}}},
    {18, 2,  true,  {{1265.371f, 843.5807f}, {20, 13.33325f}, {0, 0}, {20, -30.00003f}, {20, -30.00003f},
                     {20, -16.66675f}, {20, -30.00003f}, {74.15266f, -16.66675f}, {1265.371f, 777.4789f}}},
    // The level cut (6.61 - 3.5) x 12/8 = 4.67 would pass the 2" tail: it ends on the wall line.
    {18, 2,  false, {{1265.371f, 843.5807f}, {20, 13.33325f}, {0, 0}, {0, -35.00003f}, {20, -35.00003f},
                     {20, -16.66675f}, {20, -35.00003f}, {74.15266f, -16.66675f}, {1265.371f, 777.4789f}}},
    // The hip's cut aims at the commons' cut corner; its tail shortened by the drop's run, 0.0955878
    // for the drop 0.75 sin 22.5 x 8/12 = 0.191342 (heel 2.808658, seat 9.264485, fascia
    // cut 3.308658).
    {9,  12, true,  {{1688.532f, 1040}, {129.8871f, 80}, {0.956029f, 0.588746f}, {43.49310f, -58.36014f},
                     {43.49310f, -58.36014f}, {129.8871f, 51.91342f}, {129.8871f, -5.148376f},
                     {222.5321f, 51.91342f}, {1688.532f, 954.8516f}}},
    {9,  12, false, {{1688.532f, 1040}, {129.8871f, 80}, {0, 0}, {0, -33.08658f}, {84.52691f, -33.08658f},
                     {129.8871f, 51.91342f}, {129.8871f, -5.148376f}, {222.5321f, 51.91342f}, {1688.532f, 954.8516f}}},
    // The short tail's cut, of the direction above, stops on the wall line 1.385818 x 20.69196
    // below P2.
    {9,  2,  true,  {{1580.292f, 973.3334f}, {21.64783f, 13.33337f}, {0.955868f, 0.588783f}, {21.64783f, -28.08664f},
                     {21.64783f, -28.08664f}, {21.64783f, -14.75321f}, {21.64783f, -28.08664f},
                     {114.2927f, -14.75321f}, {1580.292f, 888.185f}}},
    {9,  2,  false, {{1580.292f, 973.3334f}, {21.64783f, 13.33337f}, {0, 0}, {0, -33.08658f}, {21.64783f, -33.08658f},
                     {21.64783f, -14.75321f}, {21.64783f, -33.08658f}, {114.2927f, -14.75321f}, {1580.292f, 888.185f}}},
};
// clang-format on

// The jack and the hip, square and plumb cut, a normal and a short tail. A short square tail
// ends its heel cut on the cut's end, not on an entry 4 an earlier drawing left.
TEST_F(OctagonSheetTest, OutlineEntriesOfJackAndHipUnderEitherCutAndTail)
{
    for (const Outline& o : kOutlines) {
        SCOPED_TRACE(std::to_string(o.type) + (o.square ? " square" : " plumb") + " overhang " +
                     std::to_string(o.overhang));
        Square(o.square);
        Octagon(o.type, o.overhang, 8, 33.69007f, 16);
        // The member values the entries were worked from.
        const CRezude& r = R();
        ASSERT_FLOAT_EQ(r.AdjSpan(), 124.537109f);
        ASSERT_FLOAT_EQ(r.AdjHipSpan(), 155.864471f);
        ASSERT_FLOAT_EQ(r.PlumbCut(), 6.61017752f);
        ASSERT_FLOAT_EQ(r.HipValPlumbCut(), 8.51483727f);
        ASSERT_FLOAT_EQ(r.HipValSlope(), 7.39103651f);
        ASSERT_FLOAT_EQ(r.HipDrop(), 0.191341713f);
        ASSERT_FLOAT_EQ(r.m_FasciaCut, 3.5f);
        for (PointXY& p : state.m_Points)
            p = {kSentinel, kSentinel};
        PrintDirect(o.type);
        for (int n = 0; n <= 8; ++n) {
            EXPECT_NEAR(state.m_Points[n].X, o.p[n].X, 2e-3) << "P" << n << ".X";
            EXPECT_NEAR(state.m_Points[n].Y, o.p[n].Y, 2e-3) << "P" << n << ".Y";
        }
        EXPECT_EQ(state.m_Points[14].X, state.m_Points[2].X);
        EXPECT_EQ(state.m_Points[14].Y, state.m_Points[0].Y);
        EXPECT_TRUE(prompts.Messages().empty());
    }
}

// The outline's entries and the dimensions' texts are the screen diagram's.
TEST_F(OctagonSheetTest, SheetRecordsTheScreensEntriesAndDimensions)
{
    for (const Outline& o : kOutlines) {
        SCOPED_TRACE(std::to_string(o.type) + (o.square ? " square" : " plumb") + " overhang " +
                     std::to_string(o.overhang));
        Square(o.square);
        Octagon(o.type, o.overhang);
        ShowTab(TabOf(o.type));
        views::DrawOctagonRezude(doc, R());
        const auto screen = state.m_Points;
        const std::string ridge = state.m_AngleText1, tail = state.m_AngleText2;
        ASSERT_TRUE(state.colDimPoints);
        const std::size_t records = state.colDimPoints->size() / dxfwriter::kDimRecordItems;
        PrintDirect(o.type);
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

// ---- the end views ---------------------------------------------------------------------------

// The worked octagon is wider than the page: its views lie below the drawing (A, B). A steep
// short one (24/12, a 48" run) is taller: to the left (C, D). T is m_DimTextSize.
TEST_F(OctagonSheetTest, EndViewsBelowAndLeftOfTheDrawing)
{
    const auto& P = state.m_Points;
    auto near = [](float a, double b) { return std::fabs(double(a) - b) < 1e-3; };

    Octagon(18);
    PrintDirect(18);
    ASSERT_EQ(printer.Orientation(), 2);
    float T = state.m_DimTextSize;
    // A: the bar T high under the bounds, square at P2, cut at P0; the second dotted mark
    // from 2T past P0 back to P0, which entry 26 keeps (as entry 22).
    EXPECT_TRUE(near(P[18].X, P[0].X - T)) << P[18].X;
    EXPECT_TRUE(near(P[19].X, P[2].X));
    EXPECT_TRUE(near(P[20].Y, P[19].Y - T));
    EXPECT_TRUE(near(P[22].X, P[0].X));
    EXPECT_TRUE(near(P[25].X, P[2].X - 2 * T));
    EXPECT_EQ(P[26].X, P[22].X);
    EXPECT_EQ(P[26].Y, P[22].Y);

    Octagon(9);
    PrintDirect(9);
    T = state.m_DimTextSize;
    // B: pointed at P2.X and P0.X on the centre line, which runs T past both.
    EXPECT_TRUE(near(P[20].X, P[2].X));
    EXPECT_TRUE(near(P[23].X, P[0].X));
    EXPECT_TRUE(near(P[20].Y, P[18].Y - T / 2));
    EXPECT_TRUE(near(P[25].X, P[2].X - T));
    EXPECT_TRUE(near(P[26].X, P[0].X + T));

    Octagon(18, 12, 24, 63.43495f);
    PrintDirect(18);
    ASSERT_EQ(printer.Orientation(), 1);
    T = state.m_DimTextSize;
    // C: upright, its right edge P18-P19 the full height P2.Y to P0.Y, the left edge T short
    // at the top; the second mark's start 2T above P19 in entry 26.
    EXPECT_TRUE(near(P[18].Y, P[2].Y));
    EXPECT_TRUE(near(P[19].Y, P[0].Y));
    EXPECT_EQ(P[19].X, P[18].X);
    EXPECT_TRUE(near(P[20].X, P[18].X - T));
    EXPECT_TRUE(near(P[20].Y, P[0].Y - T));
    EXPECT_TRUE(near(P[26].X, P[19].X));
    EXPECT_TRUE(near(P[26].Y, P[0].Y + 2 * T));

    Octagon(9, 12, 24, 63.43495f);
    PrintDirect(9);
    T = state.m_DimTextSize;
    // D: pointed at P0.Y and P2.Y, its centre line T/2 past both.
    EXPECT_TRUE(near(P[20].Y, P[0].Y));
    EXPECT_TRUE(near(P[23].Y, P[2].Y));
    EXPECT_TRUE(near(P[21].X, P[18].X - T));
    EXPECT_TRUE(near(P[25].Y, P[0].Y + T / 2));
    EXPECT_TRUE(near(P[26].Y, P[2].Y - T / 2));
    EXPECT_TRUE(prompts.Messages().empty());
    if (!sparvik_test::HasPdfToText())
        return;
    EXPECT_EQ(Count("67.5" + kDeg), 2) << Text();
    EXPECT_EQ(Count("22.5" + kDeg), 2) << Text();
}

// The end view's pens by the black rule: after the dotted lines solid, the line weight, the
// outline colour, then the thinnest pen; black on a printer without colour or with "Print
// All As Black". The dimension colour is the user's again afterwards in every case.
TEST_F(OctagonSheetTest, EndViewPensFollowTheBlackRule)
{
    Octagon(9);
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
        ShowTab(1);
        PreparePage(); // the colours of a black page
        state.m_PrintLineColor = 0x00AA00;
        if (c.colorMode == 2 && !c.allBlack)
            state.m_dimcolor = 0x0000FF; // a colour page keeps the user's dimension colour
        sheets::PrintOctagonRezude(doc, R());
        EXPECT_EQ(DrawFX().PenColor(), c.pen);
        EXPECT_EQ(DrawFX().DrawStyle(), 0);
        EXPECT_EQ(DrawFX().DrawWidth(), 0);
        EXPECT_EQ(state.m_dimcolor, 0x0000FF);
    }
    EXPECT_TRUE(prompts.Messages().empty());
}

// ---- errors ----------------------------------------------------------------------------------

// A failure keeps the page's black (the sheet gives the user's colour back once, after its
// drawing). A member type the sheet has no drawing for makes its dimension, note and view steps fail.
TEST_F(OctagonSheetTest, AFailureKeepsABlackPageBlack)
{
    Octagon(18);
    ColourAtMessages shown(state);
    document::Document watched{state, panel, shown};
    state.m_dimcolor = 0xFF;
    ShowTab(2);
    PreparePage();
    R().RezudeType(0);
    sheets::PrintOctagonRezude(watched, R());
    ASSERT_FALSE(shown.shown.empty());
    for (const ColourAtMessages::Shown& m : shown.shown) {
        EXPECT_EQ(m.title, "PrintOctagonRezude");
        EXPECT_EQ(m.dimcolor, 0) << "still the page's black while a message shows";
    }
    EXPECT_EQ(state.m_dimcolor, 0xFF) << "the user's colour back after the drawing";
}

// No slope: the jack's level cut and seat divide by it. The steps are reported as overflows,
// no entry holds a value that is no number, and the page is still printed.
TEST_F(OctagonSheetTest, ZeroSlopeIsReportedNotDrawn)
{
    for (int type : {18, 9}) {
        SCOPED_TRACE(type);
        prompts.Clear();
        Octagon(type, 12, 0, 0);
        PrintDirect(type);
        const std::vector<platform::PromptCall> messages = prompts.Messages();
        ASSERT_FALSE(messages.empty());
        for (const platform::PromptCall& m : messages)
            EXPECT_EQ(m.title + ": " + m.text, "PrintOctagonRezude: 6 - Overflow");
        for (std::size_t n = 0; n <= 26; ++n) {
            EXPECT_TRUE(std::isfinite(state.m_Points[n].X)) << n;
            EXPECT_TRUE(std::isfinite(state.m_Points[n].Y)) << n;
        }
        EXPECT_TRUE(std::isfinite(state.pointheight));
        EXPECT_TRUE(QFile::exists(pdfPath));
    }
}

} // namespace
} // namespace sheets_test
