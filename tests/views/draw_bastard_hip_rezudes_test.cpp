// DrawBastardHipRezudes on a worked hip roof whose hip end has a slope of its own: the
// outline's entries for the common, the hip-end common and the bastard hip under both tail
// cuts, the dimension records in their order, the notes and titles, the bevel sketch, the
// entries it must not write (sentinels), and the faults it must not have (the heel cut of a
// short square-cut tail, the ridge cut stopped at the seat).
//
// The worked roof (imperial, sf 10, SD 12): a 144" run at 8/12 with a 12/12 hip end, 12"
// overhang, 2x6 commons (1.5 x 5.5), a 2x8 hip (1.5 x 7.25), heel locked at 3, fascia 5.5,
// the two walls at one height. Worked by hand (python, double precision):
//   common:         run 143.25 (144 less half the 1.5 ridge), rise 95.5, overhang 12,
//                   PlumbCut 6.610177, Seat (6.610177 - 3) x 12/8 = 5.415266;
//   hip-end common: runs 8/12 of the common's: 95.5, overhang 8, rise 95.5 (12/12),
//                   HipEndPlumbCut 5.5 sqrt 2 = 7.778175, seat 4.778175;
//   bastard hip:    factor f = sqrt(1 + (8/12)²) = 1.2018504, slope 8 / f = 6.656402, run 144 f
//                   less sqrt(1.5² + 1²)/2 = 172.165073, overhang 12 f = 14.422205, rise 95.5,
//                   HipValPlumbCut 8.290692, HipAngle1 atan(144/96) = 56.30993 (HipAngle2
//                   33.69007), drop (the steeper hip end's side) 0.75 sin 56.30993 x 12/12 =
//                   0.624038, heel 2.375962, seat 10.662931, fascia cut 4.875962. The square
//                   cut's tail is shorter by the drop's run, 0.607758 of the drop: 0.379263.
// The points below follow from these by the construction of the diagram, in drawing units.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/support/shared_values.h"
#include "tests/views/rezude_view_support.h"
#include "views/dispatch.h"
#include "views/draw_bastard_hip_rezudes.h"

namespace {

using document::FasciaCut;
using document::PointXY;
using rezude_view_test::Text;

using sparvik_test::Deg;

class DrawBastardHipTest : public rezude_view_test::RezudeViewTest {
protected:
    DrawBastardHipTest() { state.RoofType = 1; }

    void Roof(int type, float overhang = 12, float hipEndSlope = 12)
    {
        CRezude& r = R();
        r.OverhangsEqual(false);
        r.Span(144);
        r.Slope(8);
        r.HipEndSlope(hipEndSlope);
        r.HipEndDegrees(45);
        r.Overhang(overhang);
        r.Depth(5.5f);
        r.HipValDepth(7.25f);
        r.Thickness(1.5f);
        r.HipValThickness(1.5f);
        r.RidgeThickness(1.5f);
        r.RidgeDepth(5.5f);
        r.FasciaHeight(5.5f);
        r.HeelLocked(true);
        r.SeatLocked(false);
        r.Heel(3);
        r.RezudeType(type);
        r.CalculateBastardHip();
    }
    // The tab that shows the member.
    static int TabOf(int type) { return type == 0 ? 1 : type == 17 ? 2 : 3; }
    void Draw(int tab)
    {
        ShowTab(tab);
        views::DrawBastardHipRezudes(doc, R());
    }
    void Square(bool on) { state.marks.fasciaCut = on ? FasciaCut::Square : FasciaCut::Plumb; }

    void Near(int n, double x, double y, double tol = 1e-3)
    {
        EXPECT_NEAR(state.m_Points[n].X, x, tol) << "P" << n << ".X";
        EXPECT_NEAR(state.m_Points[n].Y, y, tol) << "P" << n << ".Y";
    }
    std::vector<double> MeasuredAll() const
    {
        std::vector<double> m;
        for (std::size_t i = 0; i < Records(); ++i)
            m.push_back(Measured(i));
        return m;
    }
    void ExpectMeasured(const std::vector<double>& lengths)
    {
        ASSERT_EQ(Records(), lengths.size()) << ::testing::PrintToString(MeasuredAll());
        for (std::size_t i = 0; i < lengths.size(); ++i)
            EXPECT_NEAR(Measured(i), lengths[i], 2e-5 * std::max(1.0, lengths[i])) << "record " << i;
    }
    std::vector<Text> Texts() { return rezude_view_test::RecordedTexts(Meta()); }
    std::optional<Text> Find(const std::string& s, std::optional<int> align = std::nullopt)
    {
        for (const Text& t : Texts())
            if (t.text == s && (!align || t.align == *align))
                return t;
        return std::nullopt;
    }
};

// ---- the worked members ----------------------------------------------------------------------

struct Worked {
    int type;
    bool square;
    PointXY p[9];
    const char* ridgeNote;
    const char* tailNote; // nullptr: the tail note keeps its earlier text
    std::vector<double> measured;
};

// Records: the top edge from the wall line and from the tail end; the fascia cut's height
// (fascia only); the tail's run from the heel cut to the tail end (square) or to the fascia
// cut; the heel to the seat's inner end; the ridge end above the seat; the run from the ridge
// cut to the heel cut; the overall rise for the common only.
// clang-format off
const Worked kWorked[] = {
    {0,  true,  {{1552.5f, 1035}, {120, 80}, {0, 0}, {30.508511f, -45.762766f}, {120, 13.898227f}, {120, 50},
                 {120, 13.898227f}, {174.15266f, 50}, {1552.5f, 968.898227f}},
     "56.31", nullptr, {172.16507, 186.58728, 12, 3, 98.5, 143.25, 103.5}},
    {0,  false, {{1552.5f, 1035}, {120, 80}, {0, 0}, {0, -55}, {16.65266f, -55}, {120, 50},
                 {120, 13.898227f}, {174.15266f, 50}, {1552.5f, 968.898227f}},
     "56.31", nullptr, {172.16507, 186.58728, 5.5, 12, 3, 98.5, 143.25, 103.5}},
    {17, true,  {{1035, 1035}, {80, 80}, {0, 0}, {31.112698f, -46.669048f}, {80, 2.218254f}, {80, 50},
                 {80, 2.218254f}, {127.781746f, 50}, {1035, 957.218254f}},
     "45.00", "101.31", {135.0574, 146.3711, 8, 3, 98.5, 95.5}},
    {17, false, {{1035, 1035}, {80, 80}, {0, 0}, {0, -55}, {22.781746f, -55}, {80, 50},
                 {80, 2.218254f}, {127.781746f, 50}, {1035, 957.218254f}},
     "45.00", nullptr, {135.0574, 146.3711, 5.5, 8, 3, 98.5, 95.5}},
    {16, true,  {{1865.872785f, 1035}, {144.222051f, 80}, {3.792594f, 2.103752f}, {54.179511f, -52.853537f},
                 {144.222051f, -2.906922f}, {144.222051f, 56.240377f}, {144.222051f, -2.906922f},
                 {250.851357f, 56.240377f}, {1865.872785f, 952.093078f}},
     "60.98", "76.50", {196.87829, 212.93704, 14.04294, 2.37596, 97.87596, 172.16507}},
    {16, false, {{1865.872785f, 1035}, {144.222051f, 80}, {0, 0}, {0, -48.759623f}, {61.559916f, -48.759623f},
                 {144.222051f, 56.240377f}, {144.222051f, -2.906922f}, {250.851357f, 56.240377f},
                 {1865.872785f, 952.093078f}},
     "60.98", nullptr, {196.87829, 213.37072, 4.87596, 14.42221, 2.37596, 97.87596, 172.16507}},
};
// clang-format on

TEST_F(DrawBastardHipTest, WorkedMembers)
{
    for (const Worked& w : kWorked) {
        SCOPED_TRACE(std::to_string(w.type) + (w.square ? " square" : " fascia"));
        Square(w.square);
        Roof(w.type);
        FillSentinels();
        state.m_AngleText2 = "kept";
        Draw(TabOf(w.type));
        for (int n = 0; n <= 8; ++n)
            Near(n, w.p[n].X, w.p[n].Y);
        Near(14, w.p[2].X, w.p[0].Y);
        EXPECT_EQ(state.m_AngleText1, Deg(w.ridgeNote));
        EXPECT_EQ(state.m_AngleText2, w.tailNote ? Deg(w.tailNote) : std::string("kept"));
        ExpectMeasured(w.measured);
        EXPECT_TRUE(prompts.Messages().empty()) << MessageTitles().front();
        EXPECT_TRUE(Picture3.HasPicture());
    }
}

// The title: the member's own slope text, or its degrees: the common's 33.69007 as entered,
// the hip end's 45 as entered, the hip's atan(6.656402/12) = 29.02 to two places.
TEST_F(DrawBastardHipTest, Titles)
{
    struct Case {
        int type;
        const char* degrees;
    };
    for (Case c : {Case{0, "33.69007"}, Case{17, "45"}, Case{16, "29.02"}}) {
        SCOPED_TRACE(c.type);
        Roof(c.type);
        state.SetChecked(document::Mark::mnuSettingsRiseOverRun, true);
        Draw(TabOf(c.type));
        const std::string pitch = c.type == 0 ? R().Pitch() : c.type == 17 ? R().HipEndPitch() : R().HipPitch();
        const std::optional<Text> title = Find(pitch, 0);
        ASSERT_TRUE(title.has_value()) << pitch;
        EXPECT_EQ(title->weight, 700);
        state.SetChecked(document::Mark::mnuSettingsDegrees, true);
        Draw(TabOf(c.type));
        EXPECT_TRUE(Find(Deg(c.degrees), 0).has_value()) << c.degrees;
    }
}

// ---- the tail cuts ---------------------------------------------------------------------------

// A hip end of the main roof's slope: the hip-end common's cut, parallel to the common's, is
// square to it and one Depth long; its angle to the top edge 90.
TEST_F(DrawBastardHipTest, HipEndOfTheMainSlopeIsCutSquare)
{
    Square(true);
    Roof(17, 12, 8);
    Draw(2);
    const PointXY p2 = state.m_Points[2], p3 = state.m_Points[3];
    EXPECT_NEAR(std::hypot(double(p3.X) - p2.X, double(p3.Y) - p2.Y), 55, 1e-3);
    EXPECT_EQ(state.m_AngleText2, Deg("90.00"));
}

// No drop: the hip's tail is not shortened, its end the full one, P1 less the overhang
// 14.422205 and its rise 14.422205 x 6.656402 / 12 = 8: the origin.
TEST_F(DrawBastardHipTest, NoDropNoSetBack)
{
    Square(true);
    Roof(16);
    R().HipValThickness(0);
    R().CalculateBastardHip();
    ASSERT_EQ(R().HipDrop(), 0);
    Draw(3);
    Near(2, 0, 0);
}

// A tail too short for its square cut (overhang 1): the cut's lower end lies past the wall
// line, above the lower edge there, so the heel cut runs from the heel's foot down to the
// lower edge on the wall line, one plumb cut below the top edge: P4 and P6. P4 was never
// written under the square cut, so the heel cut ran to whatever an earlier drawing left.
TEST_F(DrawBastardHipTest, ShortSquareCutTailEndsTheHeelCutOnTheWallLine)
{
    Square(true);
    for (int type : {0, 17, 16}) {
        SCOPED_TRACE(type);
        Roof(type, 1);
        FillSentinels();
        Draw(TabOf(type));
        const PointXY p1 = state.m_Points[1];
        const double plumb = type == 0 ? R().PlumbCut() : type == 17 ? R().HipEndPlumbCut() : R().HipValPlumbCut();
        ASSERT_GT(state.m_Points[3].X, p1.X);
        ASSERT_LT(double(p1.Y) - plumb * 10, state.m_Points[3].Y);
        Near(4, p1.X, double(p1.Y) - plumb * 10);
        EXPECT_EQ(state.m_Points[6].X, state.m_Points[4].X);
        EXPECT_EQ(state.m_Points[6].Y, state.m_Points[4].Y);
    }
}

// ---- the ridge end and the dimensions ----------------------------------------------------------

// A short, low common: the ridge end 40 lies 40 - 37.7 + 29 = 66.7 above the seat, less than
// its plumb cut of 80, so the cut stops on the seat's level. Drawn as a relative line its
// foot came out at -26.699997 against the seat's -26.700001, and the heel was measured to
// the seat's inner end instead of to P5. The foot takes the seat's Y; the heel (2.9) is
// measured to P5, its line W - 6 Above - (P7.X - P1.X) + Off to the left of P7.
TEST_F(DrawBastardHipTest, RidgeCutStoppedAtTheSeat)
{
    Square(true);
    Roof(0);
    CRezude& r = R();
    r.Overhang(1);
    r.m_RiseWithOverhang = 4.0f;
    r.m_Rise = 3.77f;
    r.AdjSpan(8);
    r.m_AdjSpanWithOverhang = 9;
    r.Heel(2.9f);
    r.PlumbCut(8);
    r.Seat(1);
    FillSentinels();
    Draw(1);
    EXPECT_EQ(state.m_Points[8].X, state.m_Points[0].X);
    EXPECT_EQ(state.m_Points[8].Y, state.m_Points[5].Y);
    // Records 2.1, 2.2, 2.5, then the heel.
    ASSERT_GE(Records(), 4u);
    EXPECT_NEAR(Measured(3), 2.9, 1e-5);
    const double w = (double(r.Span()) - r.RidgeAllowance()) * 10;
    const double k = w - 6 * state.m_DimAbove - (double(state.m_Points[7].X) - state.m_Points[1].X);
    // The extension line from P1 reaches DimAbove past the line, at P1.X + Off - (k + Off).
    EXPECT_NEAR(SegmentValue(3, 0, 2) * 10, state.m_Points[1].X - k + state.m_DimAbove, 0.05);
}

// Which records: without an overhang one aligned record (tail end to ridge end, 143.25 run
// and 95.5 rise: 172.16507), no run to the fascia cut; the square cut still gives the tail's
// run, 0 when the tail end is on the wall line (the heel cut ends on the cut's line there).
// A heel of 0 is still dimensioned. The overall rise only for the common, and only on a
// rezude tab.
TEST_F(DrawBastardHipTest, WhichDimensions)
{
    Square(false);
    Roof(0, 0);
    Draw(1);
    EXPECT_EQ(Records(), 6u); // 2.3 2.4 2.8 2.9 2.10 2.11
    EXPECT_NEAR(Measured(0), 172.16507, 1e-4);
    Square(true);
    Draw(1);
    EXPECT_EQ(Records(), 6u); // 2.3 2.5 2.8 2.9 2.10 2.11
    EXPECT_NEAR(Measured(1), 0, 1e-5);

    Roof(0);
    R().Heel(0);
    Draw(1);
    ASSERT_EQ(Records(), 7u);
    EXPECT_NEAR(Measured(3), 0, 1e-5);
    Draw(0);
    EXPECT_EQ(Records(), 6u); // no overall rise on the Design tab
}

// ---- the sketch -------------------------------------------------------------------------------

// The bastard hip's sketch on a rezude tab: a strip TS wide, pointed at both ends, under the
// drawing when it is relatively wider than the box (a tall box), else upright 4 TS left of
// it (a wide box, or a fit ratio of exactly 1), further when its notes need it. Its notes
// carry HipAngle1 (56.31) and HipAngle2 (33.69), each end with both, the same angle
// diagonally across.
TEST_F(DrawBastardHipTest, Sketch)
{
    Square(true);
    rezude_view_test::EvenRatioBox exact;
    exact.SetTwipsYUp();
    exact.resize(600, 400);
    const std::string a1 = "56.31\xC2\xBA bevel", a2 = "33.69\xC2\xBA bevel";
    enum class Box { Tall, Wide, Exact };
    for (Box box : {Box::Tall, Box::Wide, Box::Exact}) {
        SCOPED_TRACE(int(box));
        Picture3.resize(box == Box::Tall ? 300 : 1600, box == Box::Tall ? 1200 : 200);
        Roof(16);
        FillSentinels();
        if (box == Box::Exact) {
            state.m_CurrentTab = 3;
            Meta().SetCanvas(&exact);
            views::DrawBastardHipRezudes(doc, R());
        } else {
            Draw(3);
        }
        const double ts = state.m_DimTextSize, h = ts / 2;
        const double x0 = state.m_Points[0].X, y0 = state.m_Points[0].Y;
        const double x2 = state.m_Points[2].X, y2 = state.m_Points[2].Y;
        auto at = [](double x, double y) { return PointXY{float(x), float(y)}; };
        std::vector<PointXY> want;
        const PointXY p18 = state.m_Points[18];
        struct Note {
            const std::string* text;
            int align;
            double x, y;
        };
        std::vector<Note> notes;
        if (box == Box::Tall) {
            const double yb = p18.Y;
            EXPECT_LT(yb, state.m_Points[3].Y);
            want = {at(x0 - h, yb), at(x2 + h, yb), at(x2, yb - h), at(x2 + h, yb - ts), at(x0 - h, yb - ts),
                    at(x0, yb - h), at(x0 - h, yb), at(x2 - ts, yb - h), at(x0 + ts, yb - h)};
            notes = {{&a2, 10, x2 - h, yb - h}, {&a1, 2, x2 - h, yb - h}, {&a1, 8, x0 + h, yb - h},
                     {&a2, 0, x0 + h, yb - h}};
        } else {
            const double xb = p18.X;
            EXPECT_LT(xb + 4 * ts, 0); // 4 TS left of the drawing's left side
            want = {at(xb, y2 + h), at(xb, y0 - h), at(xb - h, y0), at(xb - ts, y0 - h), at(xb - ts, y2 + h),
                    at(xb - h, y2), at(xb, y2 + h), at(xb - h, y0 + h), at(xb - h, y2 - h)};
            notes = {{&a2, 8, xb, y0 + h}, {&a1, 10, xb - ts, y0 + h}, {&a1, 0, xb, y2 - h},
                     {&a2, 2, xb - ts, y2 - h}};
        }
        for (int n = 18; n <= 26; ++n)
            Near(n, want[n - 18].X, want[n - 18].Y, 0.05);
        Near(24, state.m_Points[18].X, state.m_Points[18].Y); // back on the start
        for (const Note& n : notes) {
            const std::optional<Text> t = Find(*n.text, n.align);
            ASSERT_TRUE(t.has_value()) << *n.text << " " << n.align;
            EXPECT_NEAR(t->x, n.x, 1) << *n.text << " " << n.align;
            EXPECT_NEAR(t->y, n.y, 1) << *n.text << " " << n.align;
        }
        if (box != Box::Tall) {
            // The notes right of the upright strip end TS short of the tail's note "76.50º",
            // the leftmost of the drawing at their height: 4 TS alone is narrower than
            // "56.31º bevel", which then ran into it.
            const double wide = std::max(Meta().TextWidth(a1), Meta().TextWidth(a2));
            ASSERT_GT(wide, 3 * ts);
            const std::optional<Text> tail = Find(state.m_AngleText2, 2);
            ASSERT_TRUE(tail.has_value());
            EXPECT_NEAR(double(p18.X) + wide + ts, tail->x - Meta().TextWidth(state.m_AngleText2), 1.5);
        }
    }
}

// No sketch for the commons, nor on the Design tab: 18 to 26 keep what they held.
TEST_F(DrawBastardHipTest, NoSketchForTheCommonsOrOnTheDesignTab)
{
    for (int type : {0, 17, 16}) {
        Roof(type);
        FillSentinels();
        Draw(type == 16 ? 0 : TabOf(type));
        for (int n = 18; n <= 26; ++n)
            EXPECT_TRUE(Untouched(n)) << type << " P" << n;
    }
}

// ---- what it writes, the frame and the tables ----------------------------------------------------

// The entries each member writes; every other keeps what it held. Dimension2 works in 10,
// 11, 12, 14 and 33.
TEST_F(DrawBastardHipTest, EntriesWritten)
{
    Square(false);
    for (int type : {0, 17, 16}) {
        SCOPED_TRACE(type);
        Roof(type);
        FillSentinels();
        Draw(TabOf(type));
        std::set<int> written = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 14, 33};
        if (type == 16)
            for (int n = 18; n <= 26; ++n)
                written.insert(n);
        for (int n = 0; n < 51; ++n)
            EXPECT_EQ(!Untouched(n), written.count(n) == 1) << "P" << n;
    }
}

// Before the window has loaded nothing is reset or drawn.
TEST_F(DrawBastardHipTest, NothingBeforeTheWindowHasLoaded)
{
    Roof(16);
    Draw(3);
    const std::size_t records = Records();
    const int32_t hmf = Meta().hmf();
    FillSentinels();
    state.loaded = false;
    Draw(3);
    EXPECT_EQ(Records(), records);
    EXPECT_EQ(Meta().hmf(), hmf);
    for (int n = 0; n < 51; ++n)
        EXPECT_TRUE(Untouched(n)) << n;
    EXPECT_FALSE(Picture3.HasPicture());
}

// A step that fails is reported titled "DrawBastardHipRezudes" and the rest is drawn.
TEST_F(DrawBastardHipTest, FailingStepIsReportedAndTheRestDrawn)
{
    Square(false);
    Roof(17);
    R().HipEndFasciaCut(1e30f);
    FillSentinels();
    Draw(2);
    EXPECT_TRUE(Untouched(3));
    Near(8, 1035, 957.218254);
    const auto messages = prompts.Messages();
    ASSERT_FALSE(messages.empty());
    for (const auto& m : messages)
        EXPECT_EQ(m.title, "DrawBastardHipRezudes");
    EXPECT_TRUE(Picture3.HasPicture());
}

// The three rezude tabs of a hip with a hip end of its own draw through their rows.
TEST_F(DrawBastardHipTest, RowsOfTheTabSwitch)
{
    for (int tab : {1, 2, 3}) {
        const views::TabRow* row = views::FindTabRow(1, 16, tab, 0);
        ASSERT_NE(row, nullptr) << tab;
        EXPECT_EQ(row->routine, &views::View<&views::DrawBastardHipRezudes>) << tab;
    }
    Roof(16);
    ShowTab(3);
    views::FindTabRow(1, 16, 3, 0)->routine(doc, state.Rezude1.get(), nullptr);
    EXPECT_EQ(state.m_AngleText1, Deg("60.98"));
}

} // namespace
