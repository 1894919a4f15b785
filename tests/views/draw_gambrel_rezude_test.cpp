// DrawGambrelRezude on worked gambrel rezudes: the outline's entries for each tail cut and
// support, the support menu and the rezudes' Purlins set independently, the dimension records
// in their order for each support and cut with their lines, the notes and the title, the
// metric plate, the entries it must not write (sentinels), P17, and the redraw tables' rows.
//
// Worked by hand (sf 10, SD 12):
// - Bottom rezude at 45° (12/12): run 36 with a 12 overhang and the heel locked at 3, 2x6
//   (Depth 5.5): P0 = (480, 480), P1 = (120, 120), P2 = (0, 0); PlumbCut 5.5 sqrt 2 =
//   7.7781746 (MaxSeat the same at 12/12), seat 7.7781746 - 3 = 4.7781746, fascia cut 4.
//   Plumb cut: P3 = (0, -40), level run 3.7781746 -> P4 = (37.781746, -40). Square cut:
//   5.5 cos 45° = 3.8890873 < 12, P3 = P4 = (38.890873, -38.890873). Level cut: the overhang
//   12 > MaxSeat, P3 = P4 = (77.781746, 0). P5 = (120, 90), the heel cut down 4.7781746 to
//   P6 = (120, 42.218254), P7 = (167.781746, 90), P8 = (480, 402.218254). With purlins (pinned
//   Purlin_angle 30, m_PurlinCut 6, the purlin 1.5 x 5.5): P8 = P0 + 60 (cos -60°, sin -60°)
//   = (510, 428.038476), P9 = P0 + 15 (cos 30°, sin 30°) = (492.990381, 487.5), P11 = P9 +
//   55 (cos -60°, sin -60°) = (520.490381, 439.868603), P13 = P11 - 15 (cos 30°, sin 30°) =
//   (507.5, 432.368603).
// - Top rezude at 4/12, 2x6, pinned to a run of 96 with a rise of 32: P0 = (960, 320),
//   P1 = (0, 0); PlumbCut 5.5 sqrt(1 + 1/9) = 5.797509; seat 6; the ridge 1.5 x 5.5; the lower
//   roof at 12/12. Joint cut (Purlin_angle 30, m_PurlinCut 6): P2 = P3 = (30, -51.961524). Flush
//   wall: P2 = P3 = (60, 0). Raised wall, upper fascia 5 1/2: the cut square to the rezude
//   (5.5 cos 71.565°, -5.5 sin 71.565°) x 10 = (17.392527, -52.177581), then the seat to
//   (77.392527, -52.177581). The purlin from P1: P8 = 15 (cos 210°, sin 210°) =
//   (-12.990381, -7.5), P9 = (14.509619, -55.131397), P11 = (27.5, -47.631397); the stub
//   P13 = P8 + 82.5 (cos 225°, sin 225°) = (-71.326691, -65.836309), P15 = P8 + 60 (cos -60°,
//   sin -60°) = (17.009619, -59.461524), P16 level with P13 = (10.634834, -65.836309).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/numbers.h"
#include "document/document_state.h"
#include "document/memory_panel_fields.h"
#include "tests/support/shared_values.h"
#include "tests/views/rezude_view_support.h"
#include "views/dispatch.h"
#include "views/draw_gambrel_rezude.h"

namespace {

using document::FasciaCut;
using document::GambrelSupport;
using document::Mark;
using rezude_view_test::RecordedTexts;
using rezude_view_test::Text;

using sparvik_test::kDeg;

class DrawGambrelRezudeTest : public rezude_view_test::RezudeViewTest {
protected:
    DrawGambrelRezudeTest()
    {
        state.RoofType = 13;
        panel.FTUpperFascia().SetText("5 1/2\"");
    }

    CRezude& Bottom() { return *state.Rezude1; }
    CRezude& Top() { return *state.Rezude2; }

    // The worked bottom rezude (calculated by the engine on a wall; with `purlins` its joint
    // pinned as above).
    void WorkedBottom(bool purlins)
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
        ASSERT_FLOAT_EQ(r.AdjSpan(), 36);
        ASSERT_FLOAT_EQ(r.m_RiseWithOverhang, 48);
        ASSERT_FLOAT_EQ(r.PlumbCut(), 7.7781746f);
        ASSERT_FLOAT_EQ(r.MaxSeat(), 7.7781746f);
        ASSERT_FLOAT_EQ(r.Seat(), 4.7781746f);
        ASSERT_FLOAT_EQ(r.m_FasciaCut, 4);
        ASSERT_FLOAT_EQ(r.TopAngle(), 45);
        if (purlins) {
            r.Purlins(true);
            r.Purlin_angle = 30;
            r.m_PurlinCut = 6;
            r.TopAngle(40);
        }
    }

    // The bottom rezude of the regular gambrel of 288 (28.970564/12, run 33.691345, a 12
    // overhang, 2x8, heel 4), calculated by the engine on a wall, with another run.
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

    void Support(GambrelSupport support) { state.marks.gambrelSupport = support; }
    void Cut(FasciaCut cut) { state.marks.fasciaCut = cut; }
    void Draw(CRezude& r, int tab)
    {
        ShowTab(tab);
        views::DrawGambrelRezude(doc, r);
    }

    void ExpectMeasured(const std::vector<double>& lengths)
    {
        ASSERT_EQ(Records(), lengths.size());
        for (std::size_t i = 0; i < lengths.size(); ++i)
            EXPECT_NEAR(Measured(i), lengths[i], 2e-5 * std::max(1.0, lengths[i])) << "record " << i;
    }

    // The DimBelow a horizontal record was drawn with: its dimension line stands offset +
    // DimBelow under the lower of its two points.
    double HorizontalBelow(std::size_t record, int p1, int p2)
    {
        const double lower = std::min(state.m_Points[p1].Y, state.m_Points[p2].Y);
        return lower - state.m_DimOffset - SegmentValue(record, 2, 1) * state.scalefactor;
    }

    std::vector<Text> Find(const std::string& s)
    {
        std::vector<Text> out;
        for (const Text& t : RecordedTexts(Meta()))
            if (t.text == s)
                out.push_back(t);
        return out;
    }

    void ExpectNoMessages()
    {
        EXPECT_TRUE(prompts.Messages().empty()) << (MessageTitles().empty() ? "" : MessageTitles().front());
    }
};

// ---- the bottom rezude ----------------------------------------------------------------------

// The three tail cuts on a wall, their entries and dimension lists. Records in order: the top
// edge from the wall line (36 sqrt 2) and from the tail (48 sqrt 2); with the plumb cut its
// height 4; the overhang run 12 (to P2 with the square or level cut, to P3 with the plumb
// cut; from P6, the tail cut ending below the seat); the heel 3; the upper end above the
// seat 39; the run 36 from P8; on the rezude tab the overall rise 48.
TEST_F(DrawGambrelRezudeTest, BottomTailCutsOnAWall)
{
    struct Case {
        FasciaCut cut;
        double x3, y3, x4, y4;
        std::vector<double> measured;
    };
    const double top1 = 50.911688, top2 = 67.882251;
    const Case cases[] = {
        {FasciaCut::Plumb, 0, -40, 37.781746, -40, {top1, top2, 4, 12, 3, 39, 36, 48}},
        {FasciaCut::Square, 38.890873, -38.890873, 38.890873, -38.890873, {top1, top2, 12, 3, 39, 36, 48}},
        {FasciaCut::Level, 77.781746, 0, 77.781746, 0, {top1, top2, 12, 3, 39, 36, 48}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.cut));
        WorkedBottom(false);
        Support(GambrelSupport::WallSupport);
        Cut(c.cut);
        FillSentinels();
        Draw(Bottom(), 1);
        ExpectPoint(0, 480, 480);
        ExpectPoint(1, 120, 120);
        ExpectPoint(2, 0, 0);
        ExpectPoint(3, c.x3, c.y3);
        ExpectPoint(4, c.x4, c.y4);
        ExpectPoint(5, 120, 90);
        ExpectPoint(6, 120, 42.218254);
        ExpectPoint(7, 167.781746, 90);
        ExpectPoint(8, 480, 402.218254);
        ExpectPoint(14, 0, 480);
        for (int n : {9, 13, 15, 16, 17})
            EXPECT_TRUE(Untouched(n)) << n;
        ExpectMeasured(c.measured);
        // The overhang run on the run's line: 3 x below (plus the square cut's drop).
        const std::size_t overhang = c.cut == FasciaCut::Plumb ? 3 : 2;
        const double drop = c.cut == FasciaCut::Square ? 0 - -38.890873 : 0; // the lower of P2, P6 less P3
        EXPECT_NEAR(HorizontalBelow(overhang, 6, c.cut == FasciaCut::Plumb ? 3 : 2), 3 * state.m_DimBelow + drop,
                    0.05);
        EXPECT_EQ(state.m_AngleText1, "45.00" + kDeg);
        ExpectNoMessages();
    }
}

// With purlins: the joint cut at the upper end (P8), the purlin P9, P11 (= P17), P13; the heel
// and upper-end heights drawn on the purlin's side; the run measured from P0.
TEST_F(DrawGambrelRezudeTest, BottomOnPurlins)
{
    WorkedBottom(true);
    Support(GambrelSupport::Purlins);
    Cut(FasciaCut::Plumb);
    FillSentinels();
    Draw(Bottom(), 1);
    ExpectPoint(8, 510, 428.038476);
    ExpectPoint(9, 492.990381, 487.5);
    ExpectPoint(13, 507.5, 432.368603);
    ExpectPoint(17, 520.490381, 439.868603);
    EXPECT_EQ(state.m_Points[11].X, state.m_Points[17].X);
    // Every horizontal dimension puts the drawing's top into P11.Y; P17 keeps the corner.
    EXPECT_NE(state.m_Points[11].Y, state.m_Points[17].Y);
    for (int n : {15, 16})
        EXPECT_TRUE(Untouched(n)) << n;
    // D1 D2 D4 D10 D11 D13 D16 D23.
    ExpectMeasured({50.911688, 67.882251, 4, 12, 3, 39, 36, 48});
    // D11 stands x(8) - x(5) - Seat sf + O right of P7, so at 510 + 2 O; D13 x(8) - x(0) + 5B
    // right of P0, so at 510 + O + 5B.
    EXPECT_NEAR(SegmentValue(4, 2, 0) * 10, 510 + 2 * state.m_DimOffset, 0.05);
    EXPECT_NEAR(SegmentValue(5, 2, 0) * 10, 510 + state.m_DimOffset + 5 * state.m_DimBelow, 0.05);
    // The top angle note right of the purlin corner P9, half an offset above P0.
    EXPECT_EQ(state.m_AngleText1, "40.00" + kDeg);
    const std::vector<Text> note = Find(state.m_AngleText1);
    ASSERT_EQ(note.size(), 1u);
    EXPECT_EQ(note[0].align, 8);
    EXPECT_NEAR(note[0].x, 492.990381 + state.m_DimOffset, 1);
    EXPECT_NEAR(note[0].y, 480 + state.m_DimOffset / 2, 1);
    ExpectNoMessages();
}

// A 45° bottom rezude: with the level cut the tail note is "45.00º", with the plumb cut
// "135.00º" (both right and top aligned at (P2.X - O, P2.Y - O/2)), with the square cut none
// (m_AngleText2 keeps its text). Its title in degrees is "45º", bold, one margin (the plumb
// cut, 77.78) in from the left of the bounds.
TEST_F(DrawGambrelRezudeTest, BottomTailNotesAndTitle)
{
    state.SetChecked(Mark::mnuSettingsDegrees, true);
    struct Case {
        FasciaCut cut;
        std::string note;
    };
    for (const Case& c : {Case{FasciaCut::Level, "45.00" + kDeg}, Case{FasciaCut::Plumb, "135.00" + kDeg},
                          Case{FasciaCut::Square, "kept"}}) {
        WorkedBottom(false);
        Support(GambrelSupport::WallSupport);
        Cut(c.cut);
        state.m_AngleText2 = "kept";
        Draw(Bottom(), 1);
        EXPECT_EQ(state.m_AngleText2, c.note);
        std::vector<Text> notes;
        for (const Text& t : Find(c.note))
            if (t.align == 2)
                notes.push_back(t);
        if (c.cut == FasciaCut::Square) {
            EXPECT_TRUE(notes.empty());
        } else {
            ASSERT_EQ(notes.size(), 1u);
            EXPECT_EQ(notes[0].align, 2);
            EXPECT_NEAR(notes[0].x, -state.m_DimOffset, 1);
            EXPECT_NEAR(notes[0].y, -state.m_DimOffset / 2, 1);
        }
        const std::vector<Text> title = Find("45" + kDeg);
        ASSERT_EQ(title.size(), 1u);
        EXPECT_EQ(title[0].weight, 700);
        EXPECT_EQ(title[0].align, 0);
        EXPECT_EQ(std::abs(title[0].height), common::ToInt32(360 * double(state.pointheight)));
        EXPECT_NEAR(title[0].x, Meta().MinX() + 77.781746, 1);
    }
    // Rise over run: the pitch as the rezude holds it.
    state.SetChecked(Mark::mnuSettingsRiseOverRun, true);
    Draw(Bottom(), 1);
    EXPECT_EQ(Find(" 12/12").size(), 1u);
}

// The run's line: 3 x below when the text of the drawing-unit run x(0) - x(5) (the converter's
// text of ten times the run) is narrower than x(8) - x(5), measured in the dimension font;
// else 6 x below. Both plus y(6) - y(3). The regular gambrel's bottom rezude, and one of a
// 4 run.
TEST_F(DrawGambrelRezudeTest, RunLineFollowsTheTextFitTest)
{
    state.MzrConverter1.SetUnits(controls::FractMezur);
    state.MzrConverter1.SetDecimalPlaces(4);
    std::vector<double> lines;
    for (float run : {33.691345f, 4.0f}) {
        RegularBottom(run);
        Draw(Bottom(), 1);
        TextFX().SetFontBold(false);
        TextFX().SetFontHeight(common::ToInt32(state.m_DimTextSize));
        const double span = double(state.m_Points[8].X) - state.m_Points[5].X;
        const double w =
            Meta().TextWidth(state.MzrConverter1.Inch2Mezur(double(state.m_Points[0].X) - state.m_Points[5].X));
        const double k = w < span ? 3 : 6;
        lines.push_back(k);
        // The run is the record before the rise; from P8 to P6 (the tail cut ends below P5).
        ASSERT_EQ(Records(), 8u);
        EXPECT_NEAR(HorizontalBelow(6, 8, 6),
                    k * state.m_DimBelow + (double(state.m_Points[6].Y) - state.m_Points[3].Y), 0.05)
            << run;
    }
    EXPECT_EQ(lines, (std::vector<double>{3, 6}));
}

// The overhang run and a short run share a line. Where the overhang's text does not fit its
// dimension and is pushed right to within an offset of the run's text, it goes a line below
// the run's; once the two were written into each other, "1'-0"2'-9 11/16"". In feet and
// inches as the window shows them: the regular gambrel's bottom rezude in a wide box (pushed
// into the run's text) and in a smaller one (pushed, but clear of it).
TEST_F(DrawGambrelRezudeTest, OverhangTextKeepsClearOfAShortRun)
{
    state.MzrConverter1.SetUnits(controls::FractMezur);
    state.MzrConverter1.SetDecimalPlaces(4);
    for (bool wide : {true, false}) {
        SCOPED_TRACE(wide);
        Picture3.resize(wide ? 1000 : 600, wide ? 500 : 400);
        RegularBottom(33.691345f);
        Draw(Bottom(), 1);
        // Records: D1 D2 D4 D10 D12 D14 D18 D23.
        ASSERT_EQ(Records(), 8u);
        const double overhangLine = HorizontalBelow(3, 6, 3);
        const double runLine = HorizontalBelow(6, 8, 6) - (double(state.m_Points[6].Y) - state.m_Points[3].Y);
        EXPECT_NEAR(runLine, 3 * state.m_DimBelow, 0.05);
        EXPECT_NEAR(overhangLine, wide ? 6 * state.m_DimBelow : 3 * state.m_DimBelow, 0.05);
        const std::vector<Text> overhang = Find("1'-0\"");
        const std::vector<Text> run = Find("2'-9 11/16\"");
        ASSERT_EQ(overhang.size(), 1u);
        ASSERT_EQ(run.size(), 1u);
        // Either a line apart, or on one line with the texts apart.
        TextFX().SetFontBold(false);
        TextFX().SetFontHeight(common::ToInt32(state.m_DimTextSize));
        const double right = overhang[0].x + Meta().TextWidth("1'-0\"") / 2;
        const double left = run[0].x - Meta().TextWidth("2'-9 11/16\"") / 2;
        if (wide)
            EXPECT_LT(overhang[0].y + std::abs(overhang[0].height), run[0].y - 0.2 * std::abs(run[0].height));
        else
            EXPECT_LT(right, left);
    }
}

// The plumb cut's tail note ("123.69º" here, degrees + 90) stands left of the tail end, under
// it, where the fascia height's text (turned level) also goes. Where the two would meet (a
// small drawing: short run, fascia text not lowered), the fascia dimension stands out past the
// note: DimBelow half its text's width + the note's width + one offset; elsewhere 5 x below.
TEST_F(DrawGambrelRezudeTest, FasciaHeightTextKeepsClearOfTheTailNote)
{
    state.MzrConverter1.SetUnits(controls::FractMezur);
    state.MzrConverter1.SetDecimalPlaces(4);
    for (bool small : {true, false}) {
        SCOPED_TRACE(small);
        Picture3.resize(small ? 600 : 1000, small ? 400 : 500);
        RegularBottom(small ? 4.0f : 33.691345f);
        Bottom().degrees(33.69007f);
        Draw(Bottom(), 1);
        ASSERT_EQ(Records(), 8u);
        const double below = double(state.m_Points[2].X) - state.m_DimOffset - SegmentValue(2, 2, 0) * 10;
        TextFX().SetFontBold(false);
        TextFX().SetFontHeight(common::ToInt32(state.m_DimTextSize));
        const double clear =
            Meta().TextWidth("5 1/2\"") / 2 + Meta().TextWidth("123.69" + kDeg) + state.m_DimOffset;
        EXPECT_NEAR(below, small ? clear : 5 * state.m_DimBelow, 0.05);
        EXPECT_EQ(rezude_view_test::OverlappingLevelTexts(Meta(), TextFX()), "");
    }
}

// ---- the top rezude ------------------------------------------------------------------------------

// The support menu and the rezudes' Purlins set independently: the lower-end cut follows the
// menu, the support block the flag (then the wall items). Records: the top edge
// (sqrt(960² + 320²) / 10); the ridge board's top above P1 with purlins checked, above P3
// otherwise; the run from the ridge cut to P1 with the flag (DimBelow the plumb cut x sf), to
// the wall's face P8 without (DimBelow 1.5 below).
TEST_F(DrawGambrelRezudeTest, TopSupportMenuAndPurlinsFlag)
{
    struct Case {
        GambrelSupport support;
        bool flag;
        double x2, y2;
    };
    const Case cases[] = {
        {GambrelSupport::Purlins, true, 30, -51.961524},
        {GambrelSupport::Purlins, false, 30, -51.961524},
        {GambrelSupport::WallSupport, true, 60, 0},
        {GambrelSupport::WallSupport, false, 60, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.support)) + (c.flag ? " purlins" : " walls"));
        WorkedTop(c.flag);
        Support(c.support);
        Cut(FasciaCut::Plumb);
        FillSentinels();
        Draw(Top(), 2);
        ExpectPoint(0, 960, 320);
        ExpectPoint(1, 0, 0);
        ExpectPoint(2, c.x2, c.y2);
        ExpectPoint(3, c.x2, c.y2);
        ExpectPoint(4, 960, 262.02491);
        ExpectPoint(5, 975, 320);
        ExpectPoint(6, 975, 265);
        ExpectPoint(7, 960, 265);
        if (c.flag) {
            ExpectPoint(8, -12.990381, -7.5);
            ExpectPoint(9, 14.509619, -55.131397);
            ExpectPoint(17, 27.5, -47.631397);
            ExpectPoint(13, -71.326691, -65.836309);
            ExpectPoint(15, 17.009619, -59.461524);
            ExpectPoint(16, 10.634834, -65.836309);
        } else if (c.support == GambrelSupport::WallSupport) {
            ExpectPoint(8, 0, -55);
            ExpectPoint(9, 60, 0);
            ExpectPoint(17, 60, -15);
            ExpectPoint(13, 0, -15);
            ExpectPoint(15, -55, -55);
            EXPECT_TRUE(Untouched(16));
        } else {
            // The flag says walls, the menu purlins: no block at all.
            for (int n : {8, 9, 13, 15, 16, 17})
                EXPECT_TRUE(Untouched(n)) << n;
        }
        ASSERT_EQ(Records(), 3u);
        EXPECT_NEAR(Measured(0), 101.192885, 2e-5 * 101.2);
        EXPECT_NEAR(Measured(1), c.support == GambrelSupport::Purlins ? 32 : 32 - c.y2 / 10, 1e-4);
        if (c.flag) {
            EXPECT_NEAR(Measured(2), 96, 1e-4);
            EXPECT_NEAR(HorizontalBelow(2, 4, 1), 57.97509, 0.05);
        } else if (c.support == GambrelSupport::WallSupport) {
            EXPECT_NEAR(Measured(2), 96, 1e-4);
            EXPECT_NEAR(HorizontalBelow(2, 4, 8), 1.5 * state.m_DimBelow, 0.05);
        }
        // The bottom angle note at the purlin only with purlins checked.
        EXPECT_EQ(Find("48.43" + kDeg).size(), c.support == GambrelSupport::Purlins ? 1u : 0u);
        EXPECT_EQ(Find("71.57" + kDeg).size(), 1u);
        ExpectNoMessages();
    }
}

// The raised wall: the cut square to the rezude, the upper fascia (5 1/2) long, then the seat;
// the wall block under P2. Three more records than the flush wall: the fascia cut along
// itself (negative offsets), the drop from P1 to P3, the rise of the top edge. In order: 24 25
// 26 28 30 31.
TEST_F(DrawGambrelRezudeTest, TopOnARaisedWall)
{
    WorkedTop(false);
    Support(GambrelSupport::WallSupportRaised);
    FillSentinels();
    Draw(Top(), 2);
    ExpectPoint(2, 17.392527, -52.177581);
    ExpectPoint(3, 77.392527, -52.177581);
    ExpectPoint(8, 17.392527, -107.177581);
    ExpectPoint(9, 77.392527, -52.177581);
    ExpectPoint(13, 17.392527, -67.177581);
    ExpectPoint(17, 77.392527, -67.177581);
    ExpectPoint(15, -37.607473, -107.177581);
    ExpectMeasured({101.192885, 5.5, 5.2177581, 37.2177581, 94.2607473, 32});
    // The fascia cut's record runs on the far side: its extension lines start -O off P2, P1.
    EXPECT_LT(SegmentValue(1, 0, 1) * 10, 0);
    ExpectNoMessages();

    // A fascia text that does not read gives no cut: P2 = P1, the wall under the origin.
    panel.FTUpperFascia().SetText("tall");
    Draw(Top(), 2);
    ExpectPoint(2, 0, 0);
    ExpectPoint(3, 60, 0);
    ExpectPoint(9, 60, 0);
}

// Metric: SD 1000, sf 1, the wall 152 wide and its plate 38 thick.
TEST_F(DrawGambrelRezudeTest, MetricPlate)
{
    state.SlopeDenominator = 1000;
    state.scalefactor = 1;
    CRezude& r = Top();
    r.Units(1);
    r.RezudeType(20);
    r.Slope(333.33f);
    r.HipValSlope(1000);
    r.Depth(140);
    r.RidgeThickness(38);
    r.RidgeDepth(140);
    r.Span(2400);
    r.Heel(0);
    r.Overhang(0);
    r.Purlins(false);
    r.CalculateGambrel();
    Support(GambrelSupport::WallSupport);
    FillSentinels();
    Draw(r, 2);
    ExpectPoint(1, 0, 0);
    ExpectPoint(8, 0, -140);
    ExpectPoint(9, 152, 0);
    ExpectPoint(17, 152, -38);
    ExpectPoint(13, 0, -38);
    ExpectPoint(15, -140, -140);
    ExpectNoMessages();
}

// The level texts stand clear of one another for both rezudes, every tail cut and support,
// short and long runs, in boxes of three shapes, in feet and inches as the window shows them.
TEST_F(DrawGambrelRezudeTest, LevelTextsDoNotOverlap)
{
    state.MzrConverter1.SetUnits(controls::FractMezur);
    state.MzrConverter1.SetDecimalPlaces(4);
    for (float run : {33.691345f, 20.0f, 4.0f})
        for (FasciaCut cut : {FasciaCut::Square, FasciaCut::Plumb, FasciaCut::Level})
            for (GambrelSupport support :
                 {GambrelSupport::Purlins, GambrelSupport::WallSupport, GambrelSupport::WallSupportRaised})
                for (int shape = 0; shape < 3; ++shape) {
                    SCOPED_TRACE("run " + std::to_string(run) + " cut " + std::to_string(int(cut)) + " support " +
                                 std::to_string(int(support)) + " shape " + std::to_string(shape));
                    const int size[3][2] = {{600, 400}, {1000, 500}, {500, 900}};
                    Picture3.resize(size[shape][0], size[shape][1]);
                    RegularBottom(run);
                    WorkedTop(support == GambrelSupport::Purlins);
                    Bottom().Purlins(support == GambrelSupport::Purlins);
                    Bottom().CalculateGambrel();
                    Support(support);
                    Cut(cut);
                    Draw(Bottom(), 1);
                    EXPECT_EQ(rezude_view_test::OverlappingLevelTexts(Meta(), TextFX()), "") << "bottom";
                    Draw(Top(), 2);
                    EXPECT_EQ(rezude_view_test::OverlappingLevelTexts(Meta(), TextFX()), "") << "top";
                }
}

// ---- any other member type -------------------------------------------------------------------

// A member type other than 19 or 20 draws no outline and no dimension; the margin, the top
// angle note and the title are still written.
TEST_F(DrawGambrelRezudeTest, OtherMemberTypeDrawsNoOutline)
{
    WorkedBottom(false);
    Bottom().RezudeType(0);
    FillSentinels();
    Draw(Bottom(), 1);
    for (int n = 0; n < 51; ++n)
        EXPECT_TRUE(Untouched(n)) << n;
    EXPECT_EQ(Records(), 0u);
    EXPECT_EQ(Find("45.00" + kDeg).size(), 1u);
    ExpectNoMessages();
}

// ---- the redraw tables -------------------------------------------------------------------------

// Gambrel Bottom draws Rezude1, Gambrel Top Rezude2, through their rows; m_DrawingWidth follows.
TEST_F(DrawGambrelRezudeTest, RowsOfTheTablesDrawTheGambrelRezudes)
{
    WorkedBottom(false);
    WorkedTop(false);
    Support(GambrelSupport::WallSupport);
    for (int tab : {1, 2}) {
        const views::TabRow* row = views::FindTabRow(13, 0, tab, 0);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->routine, &views::View<&views::DrawGambrelRezude>);
        EXPECT_EQ(row->rezudes, tab == 1 ? views::Rezudes::R1 : views::Rezudes::R2);
        state.m_DrawingWidth = -1;
        ShowTab(tab);
        row->routine(doc, tab == 1 ? state.Rezude1.get() : state.Rezude2.get(), nullptr);
        EXPECT_EQ(Records(), tab == 1 ? 8u : 3u);
        EXPECT_EQ(state.m_DrawingWidth, common::ToInt32(double(Meta().MaxX()) - Meta().MinX()));
    }
}

} // namespace
