// The printed bay rezude's outline (BayRezudePaperOutline) on the worked bay: the points of
// every member under both tail cuts, the square cut of a member with the common's unit run
// and no drop, a level cut capped at the overhang, the heel cut of a square-cut tail that
// reaches past the wall line, a member too short for its plumb cut (kept out of the rezude),
// the margin and the pens. Expected points: tests/sheets/bay_rezude_model.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "document/document_state.h"
#include "drawing/cdrawfx.h"
#include "drawing/cmetafile.h"
#include "sheets/bay_rezude_paper.h"
#include "tests/sheets/bay_sheet_fixture.h"
#include "tests/support/view_fixture.h"
#include "tests/views/recording_reader.h"

namespace {

using bay_sheet_test::kSentinel;
using document::FasciaCut;
using document::PointXY;

class BayRezudePaperTest : public sparvik_test::ViewFixture {
protected:
    BayRezudePaperTest() { state.RoofType = 5; }

    CRezude& R() { return *state.Rezude1; }
    void Square(bool on) { state.marks.fasciaCut = on ? FasciaCut::Square : FasciaCut::Plumb; }

    // The outline alone, into a fresh recording, with the outline pen set as the sheet sets it.
    sheets::BayRezudeOnPaper Draw(int16_t width = 1)
    {
        ShowTab(1);
        if (Meta().hmf() > 0)
            Meta().MetaDelete();
        else if (Meta().hdc() > 0) {
            Meta().MetaClose();
            Meta().MetaDelete();
        }
        Meta().MetaCreate("");
        DrawFX().SetDrawWidth(width);
        DrawFX().SetPenColor(state.m_PrintLineColor);
        DrawFX().SetEntryMode(0);
        document::StepRunner run = document::Steps(doc, "PrintBayRezude");
        return sheets::BayRezudePaperOutline(state, run, R(), R().Slope(), width);
    }

    void Near(int n, double x, double y, double tol = 1e-3)
    {
        EXPECT_NEAR(state.m_Points[n].X, x, tol) << "P" << n << ".X";
        EXPECT_NEAR(state.m_Points[n].Y, y, tol) << "P" << n << ".Y";
    }
    void Untouched(int n)
    {
        EXPECT_EQ(state.m_Points[n].X, kSentinel) << "P" << n;
        EXPECT_EQ(state.m_Points[n].Y, kSentinel) << "P" << n;
    }
};

struct Worked {
    int type;
    bool square;
    float overhang;
    std::optional<PointXY> p[9]; // P4 only under the plumb-and-level tail
    std::optional<double> tailAngle;
    double seat;
};

// clang-format off
const Worked kWorked[] = {
    {10, true, 12, {{{345, 230}}, {{120, 80}}, {{0, 0}}, {{30.508511f, -45.762766f}}, std::nullopt,
                    {{120, 50}}, {{120, 13.89823f}}, {{174.152655f, 50}}, {{345, 163.89823f}}},
     std::nullopt, 54.152655},
    {10, false, 12, {{{345, 230}}, {{120, 80}}, {{0, 0}}, {{0, -55}}, {{16.652655f, -55}},
                     {{120, 50}}, {{120, 13.89823f}}, {{174.152655f, 50}}, {{345, 163.89823f}}},
     std::nullopt, 54.152655},
    {11, true, 12, {{{373.42542f, 230}}, {{129.8871f, 80}}, {{0.955879f, 0.588745f}}, {{43.493089f, -58.360125f}},
                    std::nullopt, {{129.8871f, 51.91342f}}, {{129.8871f, -5.14837f}}, {{222.53198f, 51.91342f}},
                    {{373.42542f, 144.85163f}}},
     85.815698, 92.64488},
    {11, false, 12, {{{373.42542f, 230}}, {{129.8871f, 80}}, {{0, 0}}, {{0, -53.08658f}}, {{52.055162f, -53.08658f}},
                     {{129.8871f, 51.91342f}}, {{129.8871f, -5.14837f}}, {{222.53198f, 51.91342f}},
                     {{373.42542f, 144.85163f}}},
     std::nullopt, 92.64488},
    {12, true, 12, {{{502.9036f, 230}}, {{169.7056f, 72.92893f}}, {{4.615385f, -4.895356f}}, {{44.303513f, -46.99098f}},
                    std::nullopt, {{169.7056f, 50}}, {{169.7056f, 12.12414f}}, {{250.052419f, 50}},
                    {{502.9036f, 169.19521f}}},
     71.925553, 80.346819},
    {12, false, 12, {{{502.9036f, 230}}, {{169.7056f, 72.92893f}}, {{0, -7.07107f}}, {{0, -55}}, {{27.313819f, -55}},
                     {{169.7056f, 50}}, {{169.7056f, 12.12414f}}, {{250.052419f, 50}}, {{502.9036f, 169.19521f}}},
     std::nullopt, 80.346819},
    // A 2" overhang: the square cut reaches in past the wall line, so the heel cut ends at the
    // cut's level (P6 = (P5.X, P3.Y)); the hip's plumb tail has its level cut capped at the
    // overhang (P4 on the wall line) and its heel cut ending there (P6 = P4).
    {10, true, 2, {{{245, 163.333333f}}, {{20, 13.333333f}}, {{0, 0}}, {{30.508511f, -45.762766f}}, std::nullopt,
                   {{20, -16.666667f}}, {{20, -45.762766f}}, {{74.152655f, -16.666667f}}, {{245, 97.231563f}}},
     std::nullopt, 54.152655},
    {11, true, 2, {{{265.18617f, 163.333333f}}, {{21.64785f, 13.333333f}}, {{0.955879f, 0.588745f}},
                   {{43.493089f, -58.360125f}}, std::nullopt, {{21.64785f, -14.753247f}}, {{21.64785f, -58.360125f}},
                   {{114.29273f, -14.753247f}}, {{265.18617f, 78.184963f}}},
     85.815698, 92.64488},
    {11, false, 2, {{{265.18617f, 163.333333f}}, {{21.64785f, 13.333333f}}, {{0, 0}}, {{0, -53.08658f}},
                    {{21.64785f, -53.08658f}}, {{21.64785f, -14.753247f}}, {{21.64785f, -53.08658f}},
                    {{114.29273f, -14.753247f}}, {{265.18617f, 78.184963f}}},
     std::nullopt, 92.64488},
    {12, true, 2, {{{361.482267f, 163.333333f}}, {{28.284267f, 6.262263f}}, {{4.615385f, -4.895356f}},
                   {{44.303513f, -46.99098f}}, std::nullopt, {{28.284267f, -16.666667f}}, {{28.284267f, -46.99098f}},
                   {{108.631086f, -16.666667f}}, {{361.482267f, 102.528543f}}},
     71.925553, 80.346819},
};
// clang-format on

TEST_F(BayRezudePaperTest, WorkedMembers)
{
    for (const Worked& w : kWorked) {
        SCOPED_TRACE(std::to_string(w.type) + (w.square ? " square" : " plumb") + " overhang " +
                     std::to_string(w.overhang));
        Square(w.square);
        bay_sheet_test::WorkedBay(R(), w.type, w.overhang);
        bay_sheet_test::FillSentinels(state);
        const sheets::BayRezudeOnPaper out = Draw();
        for (int n = 0; n <= 8; ++n) {
            if (w.p[n])
                Near(n, w.p[n]->X, w.p[n]->Y);
            else
                Untouched(n);
        }
        ASSERT_EQ(out.tailCutAngle.has_value(), w.tailAngle.has_value());
        if (w.tailAngle) {
            EXPECT_NEAR(*out.tailCutAngle, *w.tailAngle, 1e-3);
        }
        EXPECT_NEAR(out.seat, w.seat, 1e-3);
        EXPECT_TRUE(prompts.Messages().empty());
    }
}

// When the test of the heel cut holds on a plumb-and-level tail, the heel cut ends on the
// level cut: P6 is P4 itself and the lower edge between them has no length.
TEST_F(BayRezudePaperTest, ShortPlumbTailEndsTheHeelCutOnTheLevelCut)
{
    Square(false);
    bay_sheet_test::WorkedBay(R(), 11, 2);
    Draw();
    EXPECT_EQ(state.m_Points[6].X, state.m_Points[4].X);
    EXPECT_EQ(state.m_Points[6].Y, state.m_Points[4].Y);
}

// A square-cut tail whose cut reaches in past the wall line: nothing of the drawing runs
// below the cut's lower end, the heel cut stands plumb under the heel line, and the tail's
// lower edge runs level from P3 to it.
TEST_F(BayRezudePaperTest, ShortSquareTailStaysAboveItsCut)
{
    Square(true);
    for (int type : {10, 11, 12}) {
        SCOPED_TRACE(type);
        bay_sheet_test::WorkedBay(R(), type, 2);
        Draw();
        const PointXY p3 = state.m_Points[3], p5 = state.m_Points[5], p6 = state.m_Points[6];
        ASSERT_GT(p3.X, state.m_Points[1].X);
        EXPECT_EQ(p6.X, p5.X);
        EXPECT_EQ(p6.Y, p3.Y);
        Meta().MetaClose();
        const long lowest = std::lround(p3.Y);
        bool heelCut = false, lowerEdge = false;
        for (const recording_reader::Line& l : recording_reader::RecordedLines(Meta())) {
            EXPECT_GE(std::min(l.y1, l.y2), lowest);
            heelCut |= l.x1 == std::lround(p5.X) && l.x2 == l.x1 && l.y1 == std::lround(p5.Y) && l.y2 == lowest;
            lowerEdge |= l.y1 == lowest && l.y2 == lowest && l.x1 == std::lround(p3.X) && l.x2 == std::lround(p6.X);
        }
        EXPECT_TRUE(heelCut);
        EXPECT_TRUE(lowerEdge);
    }
}

// A hip or ledger with the common's unit run and no drop is cut like the common: square to
// its top edge, its own depth long, on a tail that is not shortened. The hip from lumber of
// no thickness at R37 = 12; the ledger at a bay angle of 90 (R36 = 12). 7.25 and 5.5 at
// atan(12 / 8) = 56.30993 degrees below the level: (40.215764, -60.323647) and
// (30.508511, -45.762766).
TEST_F(BayRezudePaperTest, CommonsUnitRunWithoutDropCutsSquare)
{
    Square(true);
    struct Case {
        int type;
        double dx, dy;
    };
    for (Case c : {Case{11, 40.215764, -60.323647}, Case{12, 30.508511, -45.762766}}) {
        SCOPED_TRACE(c.type);
        bay_sheet_test::WorkedBay(R(), c.type);
        R().HipValThickness(0);
        R().m_BayAngle = 90;
        R().R36 = 12;
        R().R37 = c.type == 11 ? 12.0f : 16.970562f;
        R().CalculateBay();
        ASSERT_EQ(c.type == 11 ? R().HipDrop() : R().LedgerDrop(), 0);
        const sheets::BayRezudeOnPaper out = Draw();
        const PointXY p1 = state.m_Points[1], p2 = state.m_Points[2], p3 = state.m_Points[3];
        const double o = c.type == 11 ? R().HipValOverhang() : R().LedgerOverhang();
        EXPECT_NEAR(p2.X, double(p1.X) - o * 10, 1e-3);
        EXPECT_NEAR(p2.Y, double(p1.Y) - (double(R().m_RiseWithOverhang) - R().m_Rise) * 10, 1e-3);
        EXPECT_NEAR(double(p3.X) - p2.X, c.dx, 1e-3);
        EXPECT_NEAR(double(p3.Y) - p2.Y, c.dy, 1e-3);
        ASSERT_TRUE(out.tailCutAngle.has_value());
        EXPECT_NEAR(*out.tailCutAngle, 90, 1e-3);
    }
}

// A projection of 2 makes every member too short for its plumb cut: rise + heel is 3.333333
// for the common, 3.141992 for the hip and 3.333333 for the ledger (worked in the screen
// diagram's tests). The cut stops on the seat's level, but the rezude keeps its plumb cuts:
// printing changes nothing in it. The margin is the common's plumb cut, shortened on the
// common's own sheet: above the ridge end by 33.33333, else by PlumbCut x 10 = 66.10177.
TEST_F(BayRezudePaperTest, TooShortForItsPlumbCutKeepsTheRezude)
{
    Square(false);
    struct Case {
        int type;
        double riseAndHeel, margin;
    };
    for (Case c : {Case{10, 3.333333, 33.33333}, Case{11, 3.141992, 66.10177}, Case{12, 3.333333, 66.10177}}) {
        SCOPED_TRACE(c.type);
        bay_sheet_test::WorkedBay(R(), c.type, 12, 2);
        const float plumb = R().PlumbCut(), hip = R().HipValPlumbCut(), ledger = R().LedgerPlumbCut();
        Draw();
        const PointXY p0 = state.m_Points[0], p5 = state.m_Points[5];
        EXPECT_EQ(state.m_Points[8].X, p0.X);
        EXPECT_EQ(state.m_Points[8].Y, p5.Y);
        EXPECT_NEAR(double(p0.Y) - p5.Y, c.riseAndHeel * 10, 1e-3);
        EXPECT_EQ(R().PlumbCut(), plumb);
        EXPECT_EQ(R().HipValPlumbCut(), hip);
        EXPECT_EQ(R().LedgerPlumbCut(), ledger);
        EXPECT_NEAR(double(Meta().MaxY()) - p0.Y, c.margin, 1e-3);
    }
}

// The margin on every side is the common's plumb cut x 10, also round a hip: the hip's
// square-cut outline spans x from 0 (the full tail's end, moved over) to P0.X = 373.42542 and
// y from P3.Y = -58.360125 to 230.
TEST_F(BayRezudePaperTest, MarginIsTheCommonsPlumbCut)
{
    Square(true);
    bay_sheet_test::WorkedBay(R(), 11);
    Draw();
    const double m = 66.10177;
    EXPECT_NEAR(Meta().MinX(), -m, 1e-3);
    EXPECT_NEAR(Meta().MaxX(), 373.42542 + m, 1e-3);
    EXPECT_NEAR(Meta().MinY(), -58.360125 - m, 1e-3);
    EXPECT_NEAR(Meta().MaxY(), 230 + m, 1e-3);
}

// The outline in the sheet's outline pen, the heel line dotted in the thinnest pen.
TEST_F(BayRezudePaperTest, Pens)
{
    Square(false);
    state.m_PrintLineColor = 0x123456;
    bay_sheet_test::WorkedBay(R(), 10);
    Draw(3);
    Meta().MetaClose();
    const std::vector<recording_reader::Line> lines = recording_reader::RecordedLines(Meta());
    ASSERT_FALSE(lines.empty());
    int dotted = 0;
    for (const recording_reader::Line& l : lines) {
        if (l.style == 2) {
            ++dotted;
            EXPECT_EQ(l.x1, 120); // the heel line, down from the wall line's top
            EXPECT_EQ(l.x2, 120);
            EXPECT_LE(l.width, 1);
        } else {
            EXPECT_EQ(l.width, 3);
            EXPECT_EQ(l.color, 0x123456u);
        }
    }
    EXPECT_EQ(dotted, 1);
}

} // namespace
