// DrawOctagonRezude on a worked longest jack and on the engine's octagon hip: the outline's
// entries, the dimension records in their order with what each measures, the notes and the
// title, the four bevel sketches with their labels and entries 18-26, the entries it must
// not write (sentinels), the short square-cut tail, and the redraw tables' rows.
//
// Worked by hand (python with float32 stores, from the formulas of the diagram):
// - The longest jack, 8/12, 2x6 (Depth 5.5), pinned to round runs: AdjSpan 120, overhang 12,
//   so P0 = (1320, 880), P1 = (120, 80), P2 = (0, 0) with sf 10; PlumbCut 6.6101773 (5.5 /
//   cos 33.69°), heel 3, seat (6.6101773 - 3) x 12/8 = 5.415266, fascia cut 4. The square cut
//   is (5.5 cos 56.31°, -5.5 sin 56.31°) x 10 = (30.508511, -45.762766).
// - The octagon hip of the engine: a 144 run at 8/12 with a 12 overhang, 2x6 commons and a
//   2x8 hip, heel 3: AdjHipSpan 155.864471, HipValOverhang 12.9887056, rise 96 (104 with the
//   overhang), HipValSlope 7.39103651, HipValPlumbCut 8.51483727, HipDrop 0.75 sin 22.5° x
//   8/12 = 0.191341713, HipHeel 2.80865836, HipValSeat 9.26448536, HipFasciaCut 5.30865812.
//   Its square cut:
//   the commons' cut corner (12 - 3.0508511) / cos 22.5° = 9.686 out of the wall line and
//   45.762766 below the tail end is 35.814° off plumb; atan(12 / 7.39103651) = 58.370°, so
//   the cut stands 180 - 58.370 - 35.814 = 85.8157° to the top edge and runs
//   7.25 / cos(4.1843°) = 7.2693 across; the drop shortens the tail by 0.191341713 x
//   sin(58.370° + 85.816°) / sin 85.816° x cos 31.630° = 0.0955878 in run.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "common/numbers.h"
#include "document/dimension_context.h"
#include "figures/octagon_rezude.h"
#include "tests/support/shared_values.h"
#include "tests/views/rezude_view_support.h"
#include "views/dispatch.h"
#include "views/draw_octagon_rezude.h"

namespace {

using document::FasciaCut;
using rezude_view_test::kSentinel;
using rezude_view_test::RecordedTexts;
using rezude_view_test::Text;

using sparvik_test::kDeg;
const std::string k675 = "67.5\xC2\xBA bevel";
const std::string k225 = "22.5\xC2\xBA bevel";

class DrawOctagonRezudeTest : public rezude_view_test::RezudeViewTest {
protected:
    DrawOctagonRezudeTest() { state.RoofType = 9; }

    // The engine's octagon (see the top of the file) for member type 9 or 18.
    void EngineOctagon(int type, float overhang = 12)
    {
        CRezude& r = R();
        r.RezudeType(type);
        r.Span(144);
        r.HipValSpan(0);
        r.Slope(8);
        r.degrees(33.69007f);
        r.Overhang(overhang);
        r.Depth(5.5f);
        r.HipValDepth(7.25f);
        r.Thickness(1.5f);
        r.HipValThickness(1.5f);
        r.FasciaHeight(5.5f);
        r.spacing(16);
        r.HeelLocked(true);
        r.SeatLocked(false);
        r.Heel(3);
        r.CalculateOctagon();
    }

    // The hip of the worked figures, guarded: the engine gives the values the expected
    // figures were worked from.
    void WorkedHip()
    {
        EngineOctagon(9);
        const CRezude& r = R();
        ASSERT_FLOAT_EQ(r.AdjHipSpan(), 155.864471f);
        ASSERT_FLOAT_EQ(r.m_AdjHipSpanWithOverhang, 168.85318f);
        ASSERT_FLOAT_EQ(r.HipValOverhang(), 12.9887056f);
        ASSERT_FLOAT_EQ(r.m_Rise, 96);
        ASSERT_FLOAT_EQ(r.m_RiseWithOverhang, 104);
        ASSERT_FLOAT_EQ(r.HipValSlope(), 7.39103651f);
        ASSERT_FLOAT_EQ(r.HipValPlumbCut(), 8.51483727f);
        ASSERT_FLOAT_EQ(r.HipHeel(), 2.80865836f);
        ASSERT_FLOAT_EQ(r.HipValSeat(), 9.26448536f);
        ASSERT_FLOAT_EQ(r.HipFasciaCut(), 5.30865812f);
        ASSERT_FLOAT_EQ(r.HipDrop(), 0.191341713f);
        ASSERT_EQ(r.HipPitch(), " 7.39/12");
    }

    // The worked longest jack: the engine's, then pinned to round runs.
    void WorkedJack()
    {
        EngineOctagon(18);
        CRezude& r = R();
        ASSERT_EQ(r.RidgeAllowance(), 0);
        r.AdjSpan(120);
        r.m_AdjSpanWithOverhang = 132;
        r.m_Rise = 80;
        r.m_RiseWithOverhang = 88;
        r.PlumbCut(6.6101773f);
        r.Heel(3);
        r.Seat(5.415266f);
        r.m_FasciaCut = 4;
    }

    void Draw(int tab)
    {
        ShowTab(tab);
        views::DrawOctagonRezude(doc, R());
    }
    void Cut(FasciaCut cut) { state.marks.fasciaCut = cut; }

    void ExpectMeasured(const std::vector<double>& lengths)
    {
        ASSERT_EQ(Records(), lengths.size());
        for (std::size_t i = 0; i < lengths.size(); ++i)
            EXPECT_NEAR(Measured(i), lengths[i], 2e-5 * std::max(1.0, lengths[i])) << "record " << i;
    }

    std::vector<Text> Texts() { return RecordedTexts(Meta()); }
    std::vector<Text> Find(const std::string& s)
    {
        std::vector<Text> out;
        for (const Text& t : Texts())
            if (t.text == s)
                out.push_back(t);
        return out;
    }

    void ExpectNoMessages()
    {
        EXPECT_TRUE(prompts.Messages().empty()) << (MessageTitles().empty() ? "" : MessageTitles().front());
    }
};

// ---- the longest jack -----------------------------------------------------------------------

// The square cut: P3 - P2 = (30.509, -45.763), and P4 takes P3 (the cut's end is the tail's
// lower corner). The heel cut runs on down to the lower edge 3.6101773 below the seat. The
// records: the top edge from the wall line (sqrt(1200² + 800²)) and from the tail
// (sqrt(1320² + 880²)), the overhang 12, the heel 3, the ridge end above the seat 83, the run
// 120; never a rise for the jack.
TEST_F(DrawOctagonRezudeTest, WorkedJackSquareCut)
{
    WorkedJack();
    Cut(FasciaCut::Square);
    FillSentinels();
    state.m_AngleText2 = "kept";
    Draw(2);

    ExpectPoint(0, 1320, 880);
    ExpectPoint(1, 120, 80);
    ExpectPoint(2, 0, 0);
    ExpectPoint(3, 30.508511, -45.762766);
    ExpectPoint(4, 30.508511, -45.762766);
    ExpectPoint(5, 120, 50);
    ExpectPoint(6, 120, 13.898227);
    ExpectPoint(7, 174.15266, 50);
    ExpectPoint(8, 1320, 813.89823);
    ExpectPoint(14, 0, 880);
    rezude_view_test::NearRel(state.m_Points[3].X - state.m_Points[2].X, 30.509, "P3 - P2 X", 2e-5);
    rezude_view_test::NearRel(state.m_Points[3].Y - state.m_Points[2].Y, -45.763, "P3 - P2 Y", 2e-5);
    ExpectMeasured({144.22205, 158.64426, 12, 3, 83, 120});
    EXPECT_EQ(state.m_AngleText1, "56.31" + kDeg);
    EXPECT_EQ(state.m_AngleText2, "kept");
    EXPECT_EQ(Find(" 8/12").size(), 1u);
    ExpectNoMessages();
    EXPECT_TRUE(Picture3.HasPicture());
}

// The plumb fascia cut (the level cut setting draws alike): 4 down, then level for
// (6.6101773 - 4) x 12/8 = 3.915266. Records: the fascia height 4 and the overhang to its
// foot join the list.
TEST_F(DrawOctagonRezudeTest, WorkedJackFasciaCut)
{
    for (FasciaCut cut : {FasciaCut::Plumb, FasciaCut::Level}) {
        WorkedJack();
        Cut(cut);
        FillSentinels();
        Draw(2);
        ExpectPoint(3, 0, -40);
        ExpectPoint(4, 39.15266, -40);
        ExpectPoint(6, 120, 13.898227);
        ExpectMeasured({144.22205, 158.64426, 4, 12, 3, 83, 120});
        EXPECT_EQ(state.m_AngleText1, "56.31" + kDeg);
    }
}

// A level cut longer than the overhang stops on the wall line, O long.
TEST_F(DrawOctagonRezudeTest, LevelCutStopsAtTheOverhang)
{
    WorkedJack();
    R().m_FasciaCut = 0.5f; // (6.6101773 - 0.5) x 12/8 = 9.165 < 12: not yet
    Cut(FasciaCut::Plumb);
    Draw(2);
    ExpectPoint(4, 91.652660, -5);
    R().Overhang(6);
    R().m_AdjSpanWithOverhang = 126;
    R().m_RiseWithOverhang = 84;
    Draw(2);
    ExpectPoint(2, 0, 0);
    ExpectPoint(4, 60, -5);
}

// Without an overhang: one aligned top-edge length (at the near offset), no overhang run
// with the fascia cut.
TEST_F(DrawOctagonRezudeTest, NoOverhangDrawsOneTopEdgeLength)
{
    WorkedJack();
    R().Overhang(0);
    R().m_AdjSpanWithOverhang = 120;
    R().m_RiseWithOverhang = 80;
    R().m_FasciaCut = 3;
    Cut(FasciaCut::Plumb);
    Draw(2);
    // 2-0 aligned, fascia 3, heel, ridge end above the seat, run.
    ExpectMeasured({144.22205, 3, 3, 83, 120});
}

// In imperial mode a plumb cut of 7.5 gives a margin of 150 drawing units: the figure says
// so, and the bounds reach 150 above the ridge end.
TEST_F(DrawOctagonRezudeTest, MarginIsTwiceThePlumbCut)
{
    WorkedJack();
    R().PlumbCut(7.5f);
    Cut(FasciaCut::Square);
    document::StepRunner run = document::Steps(doc, "test");
    ShowTab(2);
    Meta().Cls();
    const figures::OctagonOutlineResult out = figures::OctagonOutline(state, run, R(), {});
    EXPECT_EQ(out.margin, 150);
    EXPECT_FALSE(out.tailCutAngle.has_value());

    // The view widens its bounds by it on every side (the annotations may reach further).
    Draw(2);
    EXPECT_LE(Meta().MinX(), 0 - 150 + 0.5);
    EXPECT_LE(Meta().MinY(), -45.762766 - 150 + 0.5);
    EXPECT_GE(Meta().MaxX(), 1320 + 150 - 0.5);
    EXPECT_GE(Meta().MaxY(), 880 + 150 - 0.5);
}

// ---- the octagon hip ------------------------------------------------------------------------

// The hip under the square cut: its tail is drawn shortened by the drop's run 0.0955878 (P2),
// the cut from there 85.82° to the top edge; the full tail goes to the origin in the
// background colour (the bounds reach it less the margin). Records: the top edge from the
// wall line and from the shortened tail, the overhang run 12.89312 to P2, the heel 2.80866,
// the ridge end above the seat 98.80866, the run 155.86447, and on the hip's tab its rise
// 103.94112 from P2 to the ridge end's height.
TEST_F(DrawOctagonRezudeTest, WorkedHipSquareCut)
{
    WorkedHip();
    Cut(FasciaCut::Square);
    FillSentinels();
    state.m_AngleText2 = "old";
    Draw(1);

    ExpectPoint(0, 1688.53186, 1040);
    ExpectPoint(1, 129.887207, 80);
    ExpectPoint(2, 0.956029, 0.588746, 1e-3);
    ExpectPoint(3, 43.493222, -58.360133, 1e-4);
    ExpectPoint(4, 43.493222, -58.360133, 1e-4);
    ExpectPoint(5, 129.887207, 51.913416);
    ExpectPoint(6, 129.887207, -5.148376, 1e-4);
    ExpectPoint(7, 222.532061, 51.913416);
    ExpectPoint(8, 1688.53186, 954.851624);
    ExpectPoint(14, 0.956029, 1040, 1e-3);
    ExpectMeasured({183.05663, 198.19909, 12.89312, 2.80866, 98.80866, 155.86447, 103.94112});
    EXPECT_EQ(state.m_AngleText1, "58.37" + kDeg);
    EXPECT_EQ(state.m_AngleText2, "85.82" + kDeg);
    // The tail note left of the tail end, half an offset below it.
    const std::vector<Text> tail = Find(state.m_AngleText2);
    ASSERT_EQ(tail.size(), 1u);
    EXPECT_EQ(tail[0].align, 2);
    EXPECT_NEAR(tail[0].x, state.m_Points[2].X - state.m_DimOffset, 1);
    EXPECT_NEAR(tail[0].y, state.m_Points[2].Y - state.m_DimOffset / 2, 1);
    EXPECT_LE(Meta().MinX(), -2 * 85.1483727 + 0.5);
    EXPECT_EQ(Find(" 7.39/12").size(), 1u);
    ExpectNoMessages();
}

// The hip's plumb fascia cut: HipFasciaCut down, level (8.51483727 - 5.30865812) x 12 /
// 7.39103651 = 5.20551. Records 1 2 4 6 8 9 10 11; no tail note.
TEST_F(DrawOctagonRezudeTest, WorkedHipFasciaCut)
{
    WorkedHip();
    Cut(FasciaCut::Plumb);
    state.m_AngleText2 = "old";
    Draw(1);
    ExpectPoint(2, 0, 0, 1e-3);
    ExpectPoint(3, 0, -53.086581, 1e-3);
    ExpectPoint(4, 52.055148, -53.086581, 1e-4);
    ExpectMeasured({183.05663, 198.31135, 5.30866, 12.98871, 2.80866, 98.80866, 155.86447, 104});
    EXPECT_EQ(state.m_AngleText2, "old");
}

// On the Design tab, and for the jack on any tab, no rise dimension; P14 is set anyway.
TEST_F(DrawOctagonRezudeTest, RiseOnlyForTheHipOnARezudeTab)
{
    WorkedHip();
    Cut(FasciaCut::Square);
    FillSentinels();
    Draw(0);
    EXPECT_EQ(Records(), 6u);
    EXPECT_FALSE(Untouched(14));
    WorkedJack();
    FillSentinels();
    Draw(1);
    EXPECT_EQ(Records(), 6u);
    ExpectPoint(14, 0, 880);
}

// The titles: rise over run gives the pitch texts as the rezude holds them (a leading blank);
// degrees give the general number and "º", bold, 360 x pointheight high, top left.
TEST_F(DrawOctagonRezudeTest, SlopeTitles)
{
    struct Case {
        int type;
        bool riseOverRun;
        std::string title;
    };
    for (const Case& c : {Case{18, true, " 8/12"}, Case{9, true, " 7.39/12"}, Case{18, false, "33.69007" + kDeg},
                          Case{9, false, "31.63" + kDeg}}) {
        if (c.type == 9)
            WorkedHip();
        else
            WorkedJack();
        state.SetChecked(c.riseOverRun ? document::Mark::mnuSettingsRiseOverRun : document::Mark::mnuSettingsDegrees,
                         true);
        Draw(c.type == 9 ? 1 : 2);
        const std::vector<Text> t = Find(c.title);
        ASSERT_EQ(t.size(), 1u) << c.title;
        EXPECT_EQ(t[0].align, 0);
        EXPECT_EQ(t[0].weight, 700);
        EXPECT_EQ(std::abs(t[0].height), common::ToInt32(360 * double(state.pointheight)));
    }
}

// The ridge note: Fixed angle, bottom left at P10 = (P0.X + offset, P0.Y + the window's font
// size).
TEST_F(DrawOctagonRezudeTest, RidgeNoteAnchor)
{
    WorkedJack();
    Draw(2);
    const std::vector<Text> t = Find("56.31" + kDeg);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].align, 8);
    rezude_view_test::NearRel(state.m_Points[10].X, 1320.0 + state.m_DimOffset, "P10.X");
    rezude_view_test::NearRel(state.m_Points[10].Y, 880.0 + 8.25, "P10.Y");
    EXPECT_EQ(t[0].x, std::lround(state.m_Points[10].X));
    EXPECT_EQ(t[0].y, std::lround(state.m_Points[10].Y));
}

// ---- the short square-cut tail -------------------------------------------------------------------

// An overhang of 2: the jack's square cut would run 5.5 cos 56.31° = 3.05 out, past the wall
// line, so it stops on it, 2 x 12/8 = 3 below the tail end: P3 = P4 = (20, -30). The heel
// cut ends there (P6 = P3), not at whatever entry 4 holds.
TEST_F(DrawOctagonRezudeTest, ShortSquareCutTailStopsOnTheWallLine)
{
    WorkedJack();
    R().Overhang(2);
    R().m_AdjSpanWithOverhang = 122;
    R().m_RiseWithOverhang = 80 + 4.0f / 3.0f;
    Cut(FasciaCut::Square);
    FillSentinels();
    Draw(2);
    ExpectPoint(1, 20, 13.333333);
    ExpectPoint(3, 20, -30);
    ExpectPoint(4, 20, -30);
    ExpectPoint(6, 20, -30);
    ExpectNoMessages();
}

// The hip on a short tail: its cut is stopped where it meets the wall line, keeping its
// direction from P2; P4 = P6 = P3.
TEST_F(DrawOctagonRezudeTest, ShortSquareCutHipTailStopsOnTheWallLine)
{
    EngineOctagon(9, 2);
    R().HipValDepth(7.25f);
    Cut(FasciaCut::Square);
    FillSentinels();
    Draw(1);
    const document::PointXY p1 = state.m_Points[1], p2 = state.m_Points[2], p3 = state.m_Points[3];
    EXPECT_EQ(p3.X, p1.X);
    for (int n : {4, 6}) {
        EXPECT_EQ(state.m_Points[n].X, p3.X) << n;
        EXPECT_EQ(state.m_Points[n].Y, p3.Y) << n;
    }
    // On the line of the cut from P2: turned from the top edge by the tail note's angle.
    const double cut = std::stod(state.m_AngleText2);
    const double top = std::atan(double(R().HipValSlope()) / 12) * 57.29577951308238;
    const double direction = (top - cut) * 0.017453292519943278;
    EXPECT_NEAR(std::atan2(double(p3.Y) - p2.Y, double(p3.X) - p2.X), direction, 2e-3);
    // Above the lower edge at the wall line: the cut reached the wall line first.
    EXPECT_GT(p3.Y, p1.Y - 10 * R().HipValPlumbCut());
    ExpectNoMessages();
}

// ---- sentinels ------------------------------------------------------------------------------------

// Entries 0-8, 10, 14, 18-26 are the view's; Dimension2 uses 11, 12 and 33 (and moves 14's
// X); every other entry keeps what it held.
TEST_F(DrawOctagonRezudeTest, WritesOnlyItsEntries)
{
    for (int type : {9, 18})
        for (FasciaCut cut : {FasciaCut::Square, FasciaCut::Plumb}) {
            EngineOctagon(type);
            Cut(cut);
            FillSentinels();
            Draw(type == 9 ? 1 : 2);
            for (int n = 0; n < 51; ++n) {
                const bool view = n <= 8 || n == 10 || n == 14 || (n >= 18 && n <= 26);
                const bool dimension = n == 11 || n == 12 || n == 33;
                if (view) {
                    EXPECT_FALSE(Untouched(n)) << type << " P" << n;
                } else if (!dimension) {
                    EXPECT_TRUE(Untouched(n)) << type << " P" << n;
                }
            }
        }
}

// ---- the bevel sketches -----------------------------------------------------------------------------

// The four sketches: below the diagram in a tall box (fit ratio below 1), left of it in a wide
// one, for the hip (pointed both ends, dotted centre line) and the jack (square at the tail,
// 45° at the ridge, dotted stubs of its long edge). Corners from t = m_DimTextSize, P0, P2 and
// the line B (below: from P18) or A (left: the title's left end, the bounds' MinX when the
// sketch starts). The labels: content, alignment and anchor.
TEST_F(DrawOctagonRezudeTest, BevelSketches)
{
    struct Corner {
        double x, y;
    };
    struct Label {
        std::string text;
        int align;
        Corner at;
    };
    for (bool below : {true, false})
        for (int type : {9, 18}) {
            SCOPED_TRACE(std::string(below ? "below " : "left ") + std::to_string(type));
            if (below)
                Picture3.resize(400, 900);
            else
                Picture3.resize(1400, 300);
            if (type == 9)
                WorkedHip();
            else
                WorkedJack();
            Cut(FasciaCut::Square);
            FillSentinels();
            Draw(1);
            const double t = state.m_DimTextSize, h = t / 2;
            const double x0 = state.m_Points[0].X, y0 = state.m_Points[0].Y;
            const double x2 = state.m_Points[2].X, y2 = state.m_Points[2].Y;
            std::vector<Corner> want;
            std::vector<Label> labels;
            if (below) {
                const double B = type == 9 ? state.m_Points[18].Y + 2 * t : state.m_Points[18].Y + t;
                EXPECT_LT(B, std::min(double(state.m_Points[3].Y), double(state.m_Points[6].Y)) - t);
                if (type == 18) {
                    want = {{x0 - t, B - t},     {x2, B - t},         {x2, B - 2 * t}, {x2, B - 2 * t},
                            {x0, B - 2 * t},     {x0 - t, B - t},     {x0 - t, B - t}, {x2 - 2 * t, B - 2 * t},
                            {x0 + 2 * t, B - 2 * t}};
                    labels = {{k675, 8, {x0 + h, B - 2 * t}}};
                } else {
                    want = {{x0 - h, B - 2 * t}, {x2 + h, B - 2 * t}, {x2, B - 2.5 * t}, {x2 + h, B - 3 * t},
                            {x0 - h, B - 3 * t}, {x0, B - 2.5 * t},   {x0 - h, B - 2 * t}, {x2 - t, B - 2.5 * t},
                            {x0 + t, B - 2.5 * t}};
                    labels = {{k225, 10, {x2 - h, B - 2.5 * t}},
                              {k225, 2, {x2 - h, B - 2.5 * t}},
                              {k675, 8, {x0 + h, B - 2.5 * t}},
                              {k675, 0, {x0 + h, B - 2.5 * t}}};
                }
            } else {
                const std::vector<Text> titles = Find(type == 9 ? " 7.39/12" : " 8/12");
                ASSERT_EQ(titles.size(), 1u);
                const double A = titles[0].x; // MinX when the sketch starts
                if (type == 18) {
                    want = {{A - 2 * t, y2},     {A - 2 * t, y0},     {A - 3 * t, y0 - t}, {A - 3 * t, y0 - t},
                            {A - 3 * t, y2},     {A - 2 * t, y2},     {A - 2 * t, y2},     {A - 2 * t, y2 - 2 * t},
                            {A - 2 * t, y0 + 2 * t}};
                    labels = {{k675, 10, {A - 3.5 * t, y0 - h}}};
                } else {
                    // The column stands further left by what its right-hand labels are wider
                    // than 3.5t: they end half a text height left of A.
                    TextFX().SetFontBold(false);
                    TextFX().SetFontHeight(common::ToInt32(t));
                    const double w = std::max(Meta().TextWidth(k675), Meta().TextWidth(k225));
                    const double a = A - std::max(0.0, w - 3.5 * t);
                    want = {{a - 4 * t, y2 + h}, {a - 4 * t, y0 - h}, {a - 4.5 * t, y0},   {a - 5 * t, y0 - h},
                            {a - 5 * t, y2 + h}, {a - 4.5 * t, y2},   {a - 4 * t, y2 + h}, {a - 4.5 * t, y0 + h},
                            {a - 4.5 * t, y2 - h}};
                    labels = {{k675, 8, {a - 4 * t, y0 + h}},
                              {k675, 10, {a - 5 * t, y0 + h}},
                              {k225, 0, {a - 4 * t, y2 - h}},
                              {k225, 2, {a - 5 * t, y2 - h}}};
                }
            }
            // (A is read back from a recorded, whole-unit text position.)
            for (int n = 18; n <= 26; ++n) {
                EXPECT_NEAR(state.m_Points[n].X, want[n - 18].x, 0.6) << "P" << n;
                EXPECT_NEAR(state.m_Points[n].Y, want[n - 18].y, 0.6) << "P" << n;
            }
            // The labels in order, after the notes and the title.
            std::vector<Text> written;
            for (const Text& x : Texts())
                if (x.text == k675 || x.text == k225)
                    written.push_back(x);
            ASSERT_EQ(written.size(), labels.size());
            for (std::size_t i = 0; i < labels.size(); ++i) {
                EXPECT_EQ(written[i].text, labels[i].text) << i;
                EXPECT_EQ(written[i].align, labels[i].align) << i;
                EXPECT_NEAR(written[i].x, labels[i].at.x, 1) << i;
                EXPECT_NEAR(written[i].y, labels[i].at.y, 1) << i;
                EXPECT_EQ(written[i].weight, 400) << i;
                EXPECT_EQ(std::abs(written[i].height), common::ToInt32(t)) << i;
            }
            ExpectNoMessages();
        }
}

// ---- labels -----------------------------------------------------------------------------------

// The level texts of the diagram stand clear of one another in every variant, steep and
// flat, in boxes of three shapes, in feet and inches and in decimal inches. (A steep rezude's
// short run and the overhang's pushed-out text must not be written over each other, as in
// "1'-0 11/12'-11 7/8"", nor the hip's column labels run into the title.)
TEST_F(DrawOctagonRezudeTest, LevelTextsDoNotOverlap)
{
    for (controls::MzrUnits units : {controls::FractMezur, controls::DecInch})
        for (float slope : {3.0f, 8.0f, 18.0f, 30.0f})
            for (int type : {9, 18})
                for (FasciaCut cut : {FasciaCut::Square, FasciaCut::Plumb})
                    for (int shape = 0; shape < 3; ++shape) {
                        SCOPED_TRACE("units " + std::to_string(int(units)) + " slope " + std::to_string(int(slope)) +
                                     " type " + std::to_string(type) + " cut " + std::to_string(int(cut)) +
                                     " shape " + std::to_string(shape));
                        state.MzrConverter1.SetUnits(units);
                        const int size[3][2] = {{600, 400}, {1400, 500}, {500, 900}};
                        Picture3.resize(size[shape][0], size[shape][1]);
                        EngineOctagon(type);
                        R().Slope(slope);
                        R().CalculateOctagon();
                        Cut(cut);
                        Draw(1);
                        EXPECT_EQ(rezude_view_test::OverlappingLevelTexts(Meta(), TextFX()), "");
                    }
}

// ---- the redraw tables -------------------------------------------------------------------------

// The octagon's member tabs reach the view through their rows, with Rezude1.
TEST_F(DrawOctagonRezudeTest, RowsOfTheTablesDrawTheOctagonRezude)
{
    for (int tab : {1, 2}) {
        const views::TabRow* row = views::FindTabRow(9, 0, tab, 0);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->routine, &views::View<&views::DrawOctagonRezude>);
        EXPECT_EQ(row->rezudes, views::Rezudes::R1);
        EXPECT_EQ(row->recalc, views::Recalc::CalculateOctagon);
        EXPECT_EQ(row->r1TypeBefore, tab == 1 ? 9 : 18);
        WorkedJack();
        ShowTab(tab);
        row->routine(doc, state.Rezude1.get(), state.Rezude2.get());
        EXPECT_EQ(Records(), 7u); // the fascia cut of a new window
    }
}

} // namespace
