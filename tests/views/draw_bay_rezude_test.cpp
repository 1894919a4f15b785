// DrawBayRezude on the worked bay: the outline's entries for the common, the hip and the
// ledger under both tail cuts, the dimension records in their order, the notes and titles,
// the bevel notes of the bay angle, the four sketches, the plumb cut stored back into a
// rezude too short for it, the entries it must not write (sentinels), and two faults it
// must not have (the heel cut of a short square-cut tail, the box cleared before playing).
//
// The worked bay (imperial, sf 10, SD 12): back 96, face 48, bay angle 45, projection 24,
// so R36 = 12 / sin 45 = 16.97056 and R37 = 12 / sin 67.5 = 12.98871; slope 8, overhang
// 12, a 2x6 common (5.5), a 2x8 hip (1.5 x 7.25), a 1.5 x 5.5 ridge board and ledger, heel
// locked at 3, fascia 5.5. WorkedMember by hand from these (python, double precision):
//   common: run 22.5, rise 15, overhang 12, PlumbCut 5.5 / cos(atan 8/12) = 6.610177;
//   hip:    slope 12 x 8 / R37 = 7.391034, run 24 R37/12 - 1.5 / cos 22.5 = 24.353832, rise 15,
//           overhang 12 R37/12 = 12.98871, drop 0.75 tan 22.5 x 8 / R37 = 0.191342, heel
//           2.808658, fascia cut 5.308658, HipValPlumbCut 8.514837;
//   ledger: slope 5.656855, run 24 R36/12 - 1.5 tan 22.5 = 33.3198, rise 15.707107, overhang
//           16.97056, drop 1.5 x 8 / R36 = 0.707107, heel 2.292893, fascia cut 4.792893,
//           LedgerPlumbCut 6.080479.
// The points below follow from these by the construction of the diagram, in drawing units.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/support/shared_values.h"
#include "tests/support/worked_bay.h"
#include "tests/views/rezude_view_support.h"
#include "views/dispatch.h"
#include "views/draw_bay_rezude.h"

namespace {

using document::FasciaCut;
using document::PointXY;
using rezude_view_test::kSentinel;
using rezude_view_test::Text;

using sparvik_test::kDeg;

using sparvik_test::Deg;

class DrawBayRezudeTest : public rezude_view_test::RezudeViewTest {
protected:
    DrawBayRezudeTest()
    {
        state.RoofType = 5;
        panel.FtBayAngle().SetText("45");
    }

    // The worked bay, calculated for member `type`.
    void Bay(int type, float overhang = 12, float projection = 24) { Bay(R(), type, overhang, projection); }
    static void Bay(CRezude& r, int type, float overhang, float projection)
    {
        sparvik_test::WorkedBay(r, type, overhang, projection);
    }
    // The tab that shows the member on a bay roof.
    static int TabOf(int type) { return type - 9; }
    void Draw(int tab)
    {
        ShowTab(tab);
        views::DrawBayRezude(doc, R());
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
    std::optional<Text> Find(const std::string& s)
    {
        for (const Text& t : Texts())
            if (t.text == s)
                return t;
        return std::nullopt;
    }
    // The first extension line of record i: its start and end, in drawing units.
    PointXY ExtensionStart(std::size_t i) const
    {
        return {float(SegmentValue(i, 0, 0) * 10), float(SegmentValue(i, 0, 1) * 10)};
    }
    PointXY ExtensionEnd(std::size_t i) const
    {
        return {float(SegmentValue(i, 0, 2) * 10), float(SegmentValue(i, 0, 3) * 10)};
    }
};

// ---- the worked members ----------------------------------------------------------------------

struct WorkedMember {
    int type;
    bool square;
    PointXY p[9];
    const char* ridgeNote;
    const char* tailNote; // nullptr: the tail note keeps its earlier text
    std::vector<double> measured;
};

// Records: the top edge from the wall line and from the tail end; the fascia cut's height
// (fascia only); the tail's run from the heel cut to the tail end (square) or to the fascia
// cut; the heel to the seat's inner end; the ridge end above the seat (rise + heel); the run
// from the ridge cut to the heel cut; the overall rise on the common's tab only.
// clang-format off
const WorkedMember kWorkedMembers[] = {
    {10, true,  {{345, 230}, {120, 80}, {0, 0}, {30.508511f, -45.762766f}, {120, 13.898227f}, {120, 50},
                 {120, 13.898227f}, {174.15266f, 50}, {345, 163.898227f}},
     "56.31", nullptr, {27.04163, 41.46384, 12, 3, 18, 22.5, 23}},
    {10, false, {{345, 230}, {120, 80}, {0, 0}, {0, -55}, {16.65266f, -55}, {120, 50},
                 {120, 13.898227f}, {174.15266f, 50}, {345, 163.898227f}},
     "56.31", nullptr, {27.04163, 41.46384, 5.5, 12, 3, 18, 22.5, 23}},
    {11, true,  {{373.425417f, 230}, {129.8871f, 80}, {0.955877f, 0.588741f}, {43.493087f, -58.360129f},
                 {129.8871f, -5.14837f}, {129.8871f, 51.913414f}, {129.8871f, -5.14837f}, {222.53197f, 51.913414f},
                 {373.425417f, 144.851633f}},
     "58.37", "85.82", {28.60261, 43.74507, 12.89312, 2.80866, 17.80866, 24.35383}},
    {11, false, {{373.425417f, 230}, {129.8871f, 80}, {0, 0}, {0, -53.086586f}, {52.055152f, -53.086586f},
                 {129.8871f, 51.913414f}, {129.8871f, -5.14837f}, {222.53197f, 51.913414f},
                 {373.425417f, 144.851633f}},
     "58.37", nullptr, {28.60261, 43.85733, 5.30866, 12.98871, 2.80866, 17.80866, 24.35383}},
    {12, true,  {{502.903597f, 230}, {169.7056f, 72.928933f}, {4.615385f, -4.895354f}, {44.303513f, -46.990977f},
                 {169.7056f, 12.124143f}, {169.7056f, 50}, {169.7056f, 12.124143f}, {250.052416f, 50},
                 {502.903597f, 169.19521f}},
     "64.76", "71.93", {36.83643, 55.08784, 16.50902, 2.29289, 18, 33.3198}},
    {12, false, {{502.903597f, 230}, {169.7056f, 72.928933f}, {0, -7.071067f}, {0, -55}, {27.313816f, -55},
                 {169.7056f, 50}, {169.7056f, 12.124143f}, {250.052416f, 50}, {502.903597f, 169.19521f}},
     "64.76", nullptr, {36.83643, 55.59809, 4.79289, 16.97056, 2.29289, 18, 33.3198}},
};
// clang-format on

TEST_F(DrawBayRezudeTest, WorkedMembers)
{
    for (const WorkedMember& w : kWorkedMembers) {
        SCOPED_TRACE(std::to_string(w.type) + (w.square ? " square" : " fascia"));
        Square(w.square);
        Bay(w.type);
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
        EXPECT_EQ(state.m_DrawingWidth, std::lround(double(Meta().MaxX()) - Meta().MinX()));
    }
}

// The notes: the ridge note atan(u / 8) with u = 12, R37, R36 (above); a common at 6/12 has
// atan(2) = 63.43495 degrees, written with two decimals. The tail note hangs left of the
// tail end; the title is the member's own slope text, or its degrees: atan(8/12) is the
// common's 33.69007 as entered, the hip's atan(7.391034/12) = 31.63 and the ledger's
// atan(5.656855/12) = 25.24, to two places.
TEST_F(DrawBayRezudeTest, NotesAndTitles)
{
    Square(true);
    Bay(10);
    R().Slope(6);
    Draw(1);
    EXPECT_EQ(state.m_AngleText1, Deg("63.43"));

    struct Case {
        int type;
        const char* degrees;
    };
    for (Case c : {Case{10, "33.69007"}, Case{11, "31.63"}, Case{12, "25.24"}}) {
        SCOPED_TRACE(c.type);
        Bay(c.type);
        state.SetChecked(document::Mark::mnuSettingsRiseOverRun, true);
        Draw(TabOf(c.type));
        const std::string pitch = c.type == 10 ? R().Pitch() : c.type == 11 ? R().HipPitch() : R().LedgerPitch();
        const std::optional<Text> title = Find(pitch);
        ASSERT_TRUE(title.has_value()) << pitch;
        EXPECT_EQ(title->align, 0);
        EXPECT_EQ(title->weight, 700);
        const std::optional<Text> ridge = Find(state.m_AngleText1);
        ASSERT_TRUE(ridge.has_value());
        EXPECT_EQ(ridge->align, 8);
        rezude_view_test::NearRel(state.m_Points[10].X, double(state.m_Points[0].X) + state.m_DimOffset, "P10.X");
        rezude_view_test::NearRel(state.m_Points[10].Y, double(state.m_Points[0].Y) + 8.25, "P10.Y");
        if (c.type != 10) {
            const std::optional<Text> tail = Find(state.m_AngleText2);
            ASSERT_TRUE(tail.has_value());
            EXPECT_EQ(tail->align, 2);
            EXPECT_EQ(tail->x, std::lround(double(state.m_Points[2].X) - state.m_DimOffset));
        }

        state.SetChecked(document::Mark::mnuSettingsDegrees, true);
        Draw(TabOf(c.type));
        EXPECT_TRUE(Find(Deg(c.degrees)).has_value()) << c.degrees;
    }
}

// ---- the dimensions ----------------------------------------------------------------------------

// Which records are made, by tail cut, overhang and tab: the overall rise on tab 1, and on
// tab 2 of a dutch hip (the tabs that show the common); the tab alone decides, whatever
// member is drawn.
// Without an overhang the common's run is 22.5 and its rise 15 from the tail end: one aligned
// record sqrt(22.5² + 15²) = 27.04163; the square cut still gives the tail's run (0: the tail
// end is on the wall line), the fascia cut its height (the heel, 3, without an overhang) but
// no run.
TEST_F(DrawBayRezudeTest, WhichDimensions)
{
    Square(true);
    Bay(10, 0);
    Draw(1);
    ExpectMeasured({27.04163, 0, 3, 18, 22.5, 15});
    Square(false);
    Draw(1);
    ASSERT_EQ(Records(), 6u); // the fascia height in place of the run
    EXPECT_NEAR(Measured(0), 27.04163, 1e-4);
    EXPECT_NEAR(Measured(1), 3, 1e-4);

    struct Tab {
        int roof, tab, type;
        bool rise;
    };
    // The rise from the tail end to the ridge end's height: the common's 23; the hip's tail
    // end, shortened under the square cut, lies 0.0588741 above the common's.
    Square(true);
    for (Tab t : {Tab{5, 1, 10, true}, Tab{5, 2, 11, false}, Tab{5, 3, 12, false}, Tab{8, 2, 10, true},
                  Tab{8, 3, 11, false}, Tab{5, 2, 10, false}, Tab{8, 1, 11, true}}) {
        SCOPED_TRACE(std::to_string(t.roof) + " tab " + std::to_string(t.tab));
        state.RoofType = t.roof;
        Bay(t.type);
        Draw(t.tab);
        EXPECT_EQ(Records(), t.rise ? 7u : 6u);
        if (t.rise) {
            EXPECT_NEAR(Measured(6), t.type == 10 ? 23 : 22.9411259, 2e-5);
        }
    }
}

// Where the sizes put the records: the top edge from the tail lies 5 x Below out (from the
// wall line 1 x Below); without an overhang 1 x Below. The heel's extension lines start
// 2 Off + Off / 8 out and reach the line (P0.X - P7.X) - 8 Off beyond the seat's end, so
// the line stands at P0.X + 2 Off + Off / 8 - 8 Off, the extension reaching Above past it.
TEST_F(DrawBayRezudeTest, DimensionSizes)
{
    Square(true);
    Bay(10);
    Draw(1);
    const double off = state.m_DimOffset, be = state.m_DimBelow, ab = state.m_DimAbove;
    ASSERT_FLOAT_EQ(be, ab);
    auto length = [&](std::size_t i) {
        const PointXY a = ExtensionStart(i), b = ExtensionEnd(i);
        return std::hypot(double(a.X) - b.X, double(a.Y) - b.Y);
    };
    EXPECT_NEAR(length(0), be + ab, 0.05);
    EXPECT_NEAR(length(1), 5 * be + ab, 0.05);
    const double heelOffset = 2 * off + off / 8;
    EXPECT_NEAR(ExtensionStart(3).X, state.m_Points[1].X + heelOffset, 0.05);
    EXPECT_NEAR(ExtensionEnd(3).X, state.m_Points[0].X + heelOffset - 8 * off + ab, 0.05);

    Bay(10, 0);
    Draw(1);
    EXPECT_NEAR(length(0), double(state.m_DimBelow) + state.m_DimAbove, 0.05);
}

// ---- the ridge end ------------------------------------------------------------------------------

// A projection of 2 makes every member too short for its plumb cut: rise + heel is
// 0.333333 + 3 for the common (PlumbCut 6.610177), 0.333334 + 2.808658 for the hip (run
// 2 R37/12 - 1.5 / cos 22.5 = 0.541197 at 7.391034/12), 1.040440 + 2.292893 for the ledger
// (run 2 R36/12 - 1.5 tan 22.5 = 2.207106 at 5.656855/12). The cut stops on the seat's level, the seat stops
// at the ridge end's X, so P7 = P8 = (P0.X, P5.Y); the heel is measured to P5. The common's
// PlumbCut and the hip's HipValPlumbCut become rise + heel; the ledger's setter keeps nothing.
TEST_F(DrawBayRezudeTest, TooShortForItsPlumbCut)
{
    Square(false);
    struct Case {
        int type;
        double riseAndHeel;
    };
    for (Case c : {Case{10, 3.333333}, Case{11, 3.141992}, Case{12, 3.333333}}) {
        SCOPED_TRACE(c.type);
        Bay(c.type, 12, 2);
        const float ledgerCut = R().LedgerPlumbCut();
        FillSentinels();
        Draw(TabOf(c.type));
        const PointXY p0 = state.m_Points[0], p5 = state.m_Points[5];
        EXPECT_EQ(state.m_Points[8].X, p0.X);
        EXPECT_EQ(state.m_Points[8].Y, p5.Y);
        EXPECT_EQ(state.m_Points[7].X, p0.X);
        EXPECT_EQ(state.m_Points[7].Y, p5.Y);
        EXPECT_NEAR(double(p0.Y) - p5.Y, c.riseAndHeel * 10, 1e-3);
        switch (c.type) {
        case 10: EXPECT_NEAR(R().PlumbCut(), c.riseAndHeel, 1e-5); break;
        case 11: EXPECT_NEAR(R().HipValPlumbCut(), c.riseAndHeel, 1e-5); break;
        default: EXPECT_EQ(R().LedgerPlumbCut(), ledgerCut); break;
        }
        // Records: top edge x 2, fascia height, run to the fascia cut, then the heel to P5.
        // The common's seat, (plumb cut - heel) / t, is as much longer than its run, rise / t,
        // as its plumb cut is past rise + heel (6.610177 against 3.333333): no one can cut it,
        // and its heel's dimension says why in place of the figure. The bay's hip and ledger
        // seats stop at their ridge ends, cut level over the whole run, and are measured.
        ASSERT_GE(Records(), 5u);
        if (c.type == 10)
            EXPECT_TRUE(Find("(seat too long)").has_value());
        else
            EXPECT_NEAR(Measured(4), (double(state.m_Points[1].Y) - p5.Y) / 10, 1e-4);
        // The line stands 8 Off beyond the heel's offset, right of the wall line.
        EXPECT_NEAR(ExtensionEnd(4).X,
                    double(state.m_Points[1].X) + 2 * state.m_DimOffset + state.m_DimOffset / 8 +
                        8 * state.m_DimOffset + state.m_DimAbove,
                    0.05);
    }
}

// Rise + heel equal to the plumb cut: the full cut is drawn (it ends on the seat's level) and
// the rezude keeps its value. A heel equal to the plumb cut leaves no seat: P7 = P5.
TEST_F(DrawBayRezudeTest, PlumbCutEqualToRiseAndHeelAndHeelEqualToPlumbCut)
{
    Bay(11);
    const float full = R().m_HipRise + R().HipHeel();
    R().HipValPlumbCut(full);
    Draw(2);
    EXPECT_EQ(R().HipValPlumbCut(), full);
    Near(8, state.m_Points[0].X, double(state.m_Points[0].Y) - full * 10.0);
    Near(8, state.m_Points[0].X, state.m_Points[5].Y);

    Bay(10);
    R().Heel(R().PlumbCut());
    Draw(1);
    EXPECT_EQ(state.m_Points[7].X, state.m_Points[5].X);
    EXPECT_EQ(state.m_Points[7].Y, state.m_Points[5].Y);
}

// ---- the tail cuts ---------------------------------------------------------------------------

// With no drop the hip's and ledger's tails are not shortened: the tail end is the full one,
// P1 less the member's overhang and its rise over it.
TEST_F(DrawBayRezudeTest, NoDropNoSetBack)
{
    Square(true);
    for (int type : {11, 12}) {
        SCOPED_TRACE(type);
        Bay(type);
        // Drop 0: the hip from lumber of no thickness, the ledger at a bay angle of 90.
        R().HipValThickness(0);
        R().m_BayAngle = 90;
        R().R36 = 12;
        R().R37 = 16.970562f;
        R().CalculateBay();
        ASSERT_EQ(type == 11 ? R().HipDrop() : R().LedgerDrop(), 0);
        Draw(TabOf(type));
        const float o = type == 11 ? R().HipValOverhang() : R().LedgerOverhang();
        const float d = type == 11 ? R().m_HipRiseWithOverhang - R().m_HipRise
                                   : R().m_LedgerRiseWithOverhang - R().m_LedgerRise;
        Near(2, double(state.m_Points[1].X) - o * 10.0, double(state.m_Points[1].Y) - d * 10.0);
    }
}

// A tail too short for its square cut (overhang 2): the cut's lower end lies past the wall
// line, above the lower edge there, so the heel cut runs from the heel's foot down to the
// lower edge on the wall line, one plumb cut below the top edge: P4 and P6. P4 was never
// written under the square cut, so the heel cut ran to whatever an earlier drawing left
// in it (here the sentinel).
TEST_F(DrawBayRezudeTest, ShortSquareCutTailEndsTheHeelCutOnTheWallLine)
{
    Square(true);
    for (int type : {10, 11, 12}) {
        SCOPED_TRACE(type);
        Bay(type, 2);
        FillSentinels();
        Draw(TabOf(type));
        const PointXY p1 = state.m_Points[1];
        const double plumb = type == 10 ? R().PlumbCut() : type == 11 ? R().HipValPlumbCut() : R().LedgerPlumbCut();
        ASSERT_GT(state.m_Points[3].X, p1.X);
        ASSERT_LT(double(p1.Y) - plumb * 10, state.m_Points[3].Y);
        Near(4, p1.X, double(p1.Y) - plumb * 10);
        EXPECT_EQ(state.m_Points[6].X, state.m_Points[4].X);
        EXPECT_EQ(state.m_Points[6].Y, state.m_Points[4].Y);
    }
}

// ---- the sketches ---------------------------------------------------------------------------

// The bevel notes from the bay-angle field: half its value for the hip (" 22.5º", with the
// blank of the number's sign place), its text as shown for the ledger.
TEST_F(DrawBayRezudeTest, BevelNotesFromTheBayAngle)
{
    struct Case {
        int type;
        const char* field;
        const char* note1; // the hip's tail (two bevels) or the ledger's
        const char* note2; // the hip's ridge end
    };
    for (Case c : {Case{11, "45", " 22.5\xC2\xBA bevels", " 22.5\xC2\xBA bevel"},
                   Case{11, "90", " 45\xC2\xBA bevels", " 45\xC2\xBA bevel"},
                   Case{11, "67.5", " 33.75\xC2\xBA bevels", " 33.75\xC2\xBA bevel"},
                   Case{12, "22.5", "22.5\xC2\xBA bevel", nullptr}, Case{12, "", "\xC2\xBA bevel", nullptr}}) {
        SCOPED_TRACE(std::string(c.field) + " " + std::to_string(c.type));
        panel.FtBayAngle().SetText(c.field);
        Bay(c.type);
        Draw(TabOf(c.type));
        EXPECT_TRUE(Find(c.note1).has_value());
        if (c.note2) {
            EXPECT_TRUE(Find(c.note2).has_value());
        }
    }
}

// The four sketches, by the drawing's proportion in the box: under the drawing when it is
// relatively wider (a tall box), else upright at its left (a wide box, or a fit ratio of
// exactly 1), further left when its notes need it. D the text height, h = D/2; (x0, y0) the
// ridge end and (x2, y2) the tail end of the top edge; Yb the strip's top (P18.Y of the
// row), Xb its right side.
TEST_F(DrawBayRezudeTest, Sketches)
{
    Square(true);
    rezude_view_test::EvenRatioBox exact;
    exact.SetTwipsYUp();
    exact.resize(600, 400);
    enum class Box { Tall, Wide, Exact };
    for (Box box : {Box::Tall, Box::Wide, Box::Exact}) {
        Picture3.resize(box == Box::Tall ? 300 : 1200, box == Box::Tall ? 1200 : 200);
        for (int type : {10, 11, 12}) {
            SCOPED_TRACE(std::to_string(int(box)) + " " + std::to_string(type));
            Bay(type);
            FillSentinels();
            if (box == Box::Exact) {
                state.m_CurrentTab = static_cast<int16_t>(TabOf(type));
                Meta().SetCanvas(&exact);
                views::DrawBayRezude(doc, R());
            } else {
                Draw(TabOf(type));
            }
            const double D = state.m_DimTextSize, h = D / 2;
            const double x0 = state.m_Points[0].X, y0 = state.m_Points[0].Y;
            const double x2 = state.m_Points[2].X, y2 = state.m_Points[2].Y;
            std::vector<std::pair<int, PointXY>> want;
            auto at = [](double x, double y) { return PointXY{float(x), float(y)}; };
            if (type == 10) {
                for (int n = 18; n <= 26; ++n)
                    EXPECT_TRUE(Untouched(n)) << n;
                continue;
            }
            if (box == Box::Tall) {
                const double yb = state.m_Points[type == 11 ? 18 : 19].Y;
                EXPECT_LT(yb, state.m_Points[3].Y); // under the drawing
                if (type == 11)
                    want = {{18, at(x0 - h, yb)}, {19, at(x2 + h, yb)}, {20, at(x2, yb - h)}, {21, at(x2 + h, yb - D)},
                            {22, at(x0 + h, yb - D)}, {23, at(x0 - h, yb)}, {24, at(x2 - D, yb - h)},
                            {25, at(x0 + D, yb - h)}};
                else
                    want = {{18, at(x0, yb)}, {19, at(x2, yb)}, {20, at(x2 + D, yb - D)}, {21, at(x0, yb - D)},
                            {22, at(x2 - 2 * D, yb)}, {23, at(x0 + 2 * D, yb)}};
            } else {
                const double xb = state.m_Points[type == 11 ? 18 : 20].X;
                EXPECT_LT(xb, 0); // left of the drawing
                if (type == 11)
                    want = {{18, at(xb, y2 + h)}, {19, at(xb, y0 + h)}, {20, at(xb - D, y0 - h)}, {21, at(xb - D, y2 + h)},
                            {22, at(xb - h, y2)}, {23, at(xb, y2 + h)}, {24, at(xb - h, y0 + D)},
                            {25, at(xb - h, y2 - D)}};
                else
                    want = {{20, at(xb, y2 + D)}, {21, at(xb, y0)}, {18, at(xb - D, y0)}, {19, at(xb - D, y2)},
                            {23, at(xb - D, y0 + D)}, {22, at(xb - D, y2 - D)}};
            }
            for (const auto& [n, p] : want)
                Near(n, p.X, p.Y, 0.05);
            for (int n = type == 11 ? 26 : 24; n <= 26; ++n)
                EXPECT_TRUE(Untouched(n)) << n;
            // The notes: the hip's tail note left of its point (row) or under the strip
            // (upright), its ridge note right of the ridge end or above the strip; the
            // ledger's at its tail.
            const PointXY p20 = state.m_Points[20], p19 = state.m_Points[19];
            const std::optional<Text> tail = Find(type == 11 ? " 22.5\xC2\xBA bevels" : "45\xC2\xBA bevel");
            ASSERT_TRUE(tail.has_value());
            if (type == 11) {
                const std::optional<Text> ridge = Find(" 22.5\xC2\xBA bevel");
                ASSERT_TRUE(ridge.has_value());
                if (box == Box::Tall) {
                    EXPECT_EQ(tail->align, 10);
                    EXPECT_NEAR(tail->x, p20.X - h, 1);
                    EXPECT_EQ(ridge->align, 8);
                    EXPECT_NEAR(ridge->x, x0 + h, 1);
                    EXPECT_NEAR(ridge->y, p20.Y, 1);
                } else {
                    EXPECT_EQ(tail->align, 6);
                    EXPECT_NEAR(tail->y, y2 - D, 1);
                    EXPECT_EQ(ridge->align, 14);
                    EXPECT_NEAR(ridge->y, p20.Y + 3 * h, 1);
                    EXPECT_NEAR(ridge->x, p20.X, 1);
                }
            } else if (box == Box::Tall) {
                EXPECT_EQ(tail->align, 10);
                EXPECT_NEAR(tail->x, p19.X - h, 1);
                EXPECT_NEAR(tail->y, p19.Y, 1);
            } else {
                EXPECT_EQ(tail->align, 6);
                EXPECT_NEAR(tail->x, p19.X, 1);
                EXPECT_NEAR(tail->y, y2 - D, 1);
            }
        }
    }

    // An upright sketch whose notes are wider than 4 D stands further left: centred on its
    // left side they end D short of the drawing, here of the tail note "85.82º" at its left.
    panel.FtBayAngle().SetText("67.4321");
    Picture3.resize(1200, 200);
    Bay(11);
    Draw(2);
    const std::string longest = " 33.71605\xC2\xBA bevels";
    const std::optional<Text> tail = Find(longest);
    ASSERT_TRUE(tail.has_value());
    const double D = state.m_DimTextSize, wide = Meta().TextWidth(longest);
    ASSERT_GT(wide, 4 * D);
    const std::optional<Text> cut = Find(state.m_AngleText2);
    ASSERT_TRUE(cut.has_value());
    EXPECT_NEAR(tail->x + wide / 2 + D, cut->x - Meta().TextWidth(state.m_AngleText2), 1.5);
    EXPECT_EQ(exact.cleared, 3); // before playing, once a drawing
}

// ---- what it writes, the frame and the tables ----------------------------------------------------

// The entries each member writes; every other keeps what it held. Dimension2 works in 10,
// 11, 12, 14 and 33.
TEST_F(DrawBayRezudeTest, EntriesWritten)
{
    Square(false);
    Picture3.resize(300, 1200);
    for (int type : {10, 11, 12}) {
        SCOPED_TRACE(type);
        Bay(type);
        FillSentinels();
        Draw(TabOf(type));
        std::set<int> written = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 14, 33};
        for (int n = 18; n <= (type == 11 ? 25 : type == 12 ? 23 : 17); ++n)
            written.insert(n);
        for (int n = 0; n < 51; ++n)
            EXPECT_EQ(!Untouched(n), written.count(n) == 1) << "P" << n;
    }
}

// Before playing, the box is cleared as the other rezude diagrams clear it: the previous
// view must not show under this one. The view draws whether or not the window has loaded.
TEST_F(DrawBayRezudeTest, ClearsTheBoxAndDrawsBeforeLoading)
{
    rezude_view_test::EvenRatioBox box;
    box.SetTwipsYUp();
    box.resize(600, 400);
    Meta().SetCanvas(&box);
    state.m_CurrentTab = 1;
    Bay(10);
    state.loaded = false;
    views::DrawBayRezude(doc, R());
    EXPECT_EQ(box.cleared, 1);
    EXPECT_TRUE(box.HasPicture());
    EXPECT_GT(Records(), 0u);
}

// A step that fails is reported titled "DrawBayRezude" and the rest is drawn.
TEST_F(DrawBayRezudeTest, FailingStepIsReportedAndTheRestDrawn)
{
    Square(false);
    Bay(10);
    R().m_FasciaCut = 1e30f;
    FillSentinels();
    Draw(1);
    EXPECT_TRUE(Untouched(3));
    Near(8, 345, 163.898227);
    const auto messages = prompts.Messages();
    ASSERT_FALSE(messages.empty());
    for (const auto& m : messages)
        EXPECT_EQ(m.title, "DrawBayRezude");
    EXPECT_TRUE(Picture3.HasPicture());
}

// The bay's member tabs and the dutch hip's draw through their rows, the dutch hip's with its
// second rezude.
TEST_F(DrawBayRezudeTest, RowsOfTheTabSwitch)
{
    struct Row {
        int roof, tab;
        bool second;
    };
    for (Row r : {Row{5, 1, false}, Row{5, 2, false}, Row{5, 3, false}, Row{8, 2, true}, Row{8, 3, true}}) {
        SCOPED_TRACE(std::to_string(r.roof) + " tab " + std::to_string(r.tab));
        const views::TabRow* row = views::FindTabRow(r.roof, 0, r.tab, 0);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->routine, &views::View<&views::DrawBayRezude>);
        EXPECT_EQ(row->rezudes, r.second ? views::Rezudes::R2 : views::Rezudes::R1);
    }
    Bay(*state.Rezude2, 11, 12, 24);
    state.RoofType = 8;
    ShowTab(3);
    FillSentinels();
    // The row's rezude comes first, as the tab switch hands it.
    views::FindTabRow(8, 0, 3, 0)->routine(doc, state.Rezude2.get(), nullptr);
    EXPECT_EQ(state.m_AngleText1, Deg("58.37"));
    EXPECT_FALSE(Untouched(18)); // the hip's sketch
}

} // namespace
