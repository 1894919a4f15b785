// The printed dutch hip sheet's drawing: the plan with the paper's entries and pens, the
// front view above it and the side view at the gap it is given, the margin.
//
// The worked dutch hip (tests/sheets/dutch_hip_worked.h): in drawing units the plan is P0
// (0, 0), P1 (2880, 0), P2 (2880, -480), P3 (0, -480), with the hip lines' feet at x 480 and
// 2400. The front and side views are worked from the rezudes' values the sheet is given (the
// engine's bay calculation is tested elsewhere).

#include "sheets/dutch_plan_paper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/numbers.h"
#include "document/document_state.h"
#include "document/step_runner.h"
#include "engine/rezude.h"
#include "tests/sheets/dutch_hip_worked.h"
#include "tests/views/recording_reader.h"

namespace {

using recording_reader::Line;
using recording_reader::LinesBetween;

class DutchPlanPaperTest : public dutch_hip_worked::DutchHipTest {
protected:
    // Records the drawing with width w, "X" 276 twips high and a gap of 250.
    void Record(int16_t w = 3, float gap = 250)
    {
        Meta().Cls();
        DrawFX().SetDrawWidth(w); // the sheet's pen set-up
        DrawFX().SetEntryMode(0);
        document::StepRunner run = document::Steps(doc, "PrintDutchPlan");
        sheets::DutchPlanPaperOutline(state, run, panel, M(), D(),
                                      {.outlineWidth = w, .textHeightX = [] { return 276.0f; },
                                       .gap = [gap] { return gap; }});
        bounds = {Meta().MinX(), Meta().MaxX(), Meta().MinY(), Meta().MaxY()};
        Meta().MetaClose();
        lines = recording_reader::RecordedLines(Meta());
    }
    // The one line between two points.
    Line Only(double x1, double y1, double x2, double y2)
    {
        const std::vector<Line> found = LinesBetween(lines, x1, y1, x2, y2);
        EXPECT_EQ(found.size(), 1u) << x1 << "," << y1 << " - " << x2 << "," << y2;
        return found.empty() ? Line{} : found[0];
    }
    bool None(double x1, double y1, double x2, double y2) { return LinesBetween(lines, x1, y1, x2, y2).empty(); }

    struct {
        float minX, maxX, minY, maxY;
    } bounds{};
    std::vector<Line> lines;
};

TEST_F(DutchPlanPaperTest, PlanKeepsOnlyThePapersEntriesAndDrawsThinDottedHips)
{
    Record(3);
    ExpectPoint(0, 0, 0);
    ExpectPoint(1, 2880, 0);
    ExpectPoint(2, 2880, -480);
    ExpectPoint(3, 0, -480);
    ExpectPoint(11, 480, 0);
    ExpectPoint(18, 2400, 0);
    // The screen's tick and foot entries are not the paper's.
    for (int n : {17, 19, 20, 23, 24})
        EXPECT_TRUE(Untouched(n)) << n;

    // The face and its sides in the outline pen.
    for (const Line& l : {Only(2880, 0, 2880, -480), Only(2880, -480, 0, -480), Only(0, -480, 0, 0)}) {
        EXPECT_EQ(l.style, 0);
        EXPECT_EQ(l.width, 3);
    }
    // Three 400-unit ticks from the ends and the middle of the back line.
    for (double x : {0.0, 1440.0, 2880.0})
        EXPECT_EQ(Only(x, 0, x, 400).width, 3) << x;
    // The hip lines dotted at width 0, the back line only between their feet.
    for (const Line& l : {Only(480, 0, 0, -480), Only(2400, 0, 2880, -480)}) {
        EXPECT_EQ(l.style, 2);
        EXPECT_EQ(l.width, 0);
    }
    const Line back = Only(480, 0, 2400, 0);
    EXPECT_EQ(back.style, 0);
    EXPECT_EQ(back.width, 3);
    EXPECT_TRUE(None(0, 0, 480, 0));
    EXPECT_TRUE(None(2400, 0, 2880, 0));
    EXPECT_TRUE(prompts.Messages().empty());
}

// The front view stands 2 x 276 + 400 above the ticks' tops (y 400): Y0 = 1352.
TEST_F(DutchPlanPaperTest, FrontViewAboveThePlan)
{
    Record();
    const CRezude& d = D();
    const CRezude& m = M();
    const double L = d.LedgerOverhang() * 10, length = (d.m_Back + 2.0 * d.LedgerOverhang()) * 10;
    const double hd = d.FasciaHeight() * 10, y0 = 1352;
    ExpectPoint(4, -L, y0);
    ExpectPoint(13, -L + length, y0);
    ExpectPoint(14, -L + length, y0 + hd);
    ExpectPoint(5, -L, y0 + hd);
    const double x8 = -L + (2.0 * d.m_AdjLedgerSpanWithOverhang + d.R32) * 10;
    ExpectPoint(8, x8, y0 + hd);
    for (int n : {6, 7, 9, 15, 16, 21, 22, 25, 26, 27, 28, 29, 30, 31, 32})
        EXPECT_TRUE(Untouched(n)) << n;

    // The ledger line at the ledger's rise; nothing joins it to the fascia's corners.
    const double a = (double(d.m_AdjLedgerSpanWithOverhang) + d.LedgerRidgeAllowance()) * 10;
    const double h = d.m_LedgerRiseWithOverhang * 10;
    Only(-L + a, y0 + hd + h, -L + a + (d.R32 - 2.0 * d.LedgerRidgeAllowance()) * 10, y0 + hd + h);
    EXPECT_TRUE(None(-L, y0 + hd, -L + a, y0 + hd + h));
    EXPECT_TRUE(None(x8, y0 + hd, x8 - a, y0 + hd + h));
    // The main roof's gable from P5 up to its ridge and down again.
    const double c = (double(m.m_AdjSpanWithOverhang) + m.RidgeAllowance()) * 10, r = m.m_RiseWithOverhang * 10;
    Only(-L, y0 + hd, -L + c, y0 + hd + r);
    Only(-L + c, y0 + hd + r, -L + 2 * c, y0 + hd);
    // A wall under each end, the main overhang in.
    Only(-L + 120, y0, -L + 120, y0 - 400);
    Only(-L + length - 120, y0, -L + length - 120, y0 - 400);
}

// The side view starts the gap right of P8 on the fascia's top.
TEST_F(DutchPlanPaperTest, SideViewAtTheGivenGap)
{
    Record(3, 250);
    const CRezude& d = D();
    const CRezude& m = M();
    const double y8 = state.m_Points[8].Y, x0 = double(state.m_Points[8].X) + 250;
    const double c = (double(m.m_AdjSpanWithOverhang) + m.RidgeAllowance()) * 10, r = m.m_RiseWithOverhang * 10;
    const double hm = m.FasciaHeight() * 10;
    Only(x0, y8, x0 + c + 400, y8);
    Only(x0, y8, x0, y8 - hm);
    Only(x0, y8 - hm, x0 + c + 400, y8 - hm);
    const double dx = (double(d.m_AdjSpanWithOverhang) + d.RidgeAllowance()) * 10, rd = d.m_RiseWithOverhang * 10;
    Only(x0, y8, x0 + dx, y8 + rd);
    Only(x0 + dx, y8 + rd, x0 + dx, y8 + r);
    Only(x0 + dx, y8 + r, x0 + dx + (double(m.m_AdjSpanWithOverhang) - d.m_AdjSpanWithOverhang) * 10 + 400, y8 + r);
    Only(x0 + 120, y8 - hm, x0 + 120, y8 - hm - 400);

    // A wider gap moves the whole side view and nothing else.
    const std::vector<Line> at250 = lines;
    Record(3, 600);
    ASSERT_EQ(lines.size(), at250.size());
    int moved = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int shift = lines[i].x1 - at250[i].x1;
        EXPECT_TRUE(shift == 0 || std::abs(shift - 350) <= 1) << i;
        moved += shift != 0 ? 1 : 0;
    }
    EXPECT_EQ(moved, 7); // three of the fascia, three of the slope and ridge, the wall
}

// The margin: the dutch rezude's thickness (1.5) left and right, its depth (7.25) below; on
// the right also a twentieth of the drawing's width, so the side view, open on the right
// where the main roof runs on, ends inside the page's drawing, not at its edge.
TEST_F(DutchPlanPaperTest, MarginAroundTheDrawing)
{
    Record();
    const CRezude& d = D();
    const double L = d.LedgerOverhang() * 10;
    EXPECT_NEAR(bounds.minX, -L - 15, 0.5);
    EXPECT_NEAR(bounds.minY, -480 - 72.5, 0.5);
    double right = 0;
    for (const Line& l : lines)
        right = std::max<double>(right, std::max(l.x1, l.x2));
    EXPECT_NEAR(bounds.maxX, right + 15 + (right - bounds.minX - 250) / 20, 1); // the gap of 250 left out
}

} // namespace
