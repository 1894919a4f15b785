// DrawBayPlan and DrawBayDiagram: the worked plan of the bay fields and the front view above
// it from the bay rezude, the retained sizes and the lift they give the front view (its own
// room, whatever was drawn before), the dimensions (the left side only below 90 degrees, the projection's gap
// doubled at 90), the angle text, the guards; the fixed key diagram with its labels, margins
// and pen; and the Design tab's rows.
//
// The worked bay (imperial, sf 10): back 96, face 48, projection 24, angle 45. By hand:
// P1 (960, 0), P2 = P1 + ((48 - 96) x 10 / 2, -240) = (720, -240), P3 (240, -240); the side
// 240 / sin 45 = 339.41125, so P11 (339.41125, 0) and P18 (620.58875, 0); the side's length
// 33.941125.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/numbers.h"
#include "document/document_state.h"
#include "engine/rezude.h"
#include "tests/views/recording_reader.h"
#include "tests/views/rezude_view_support.h"
#include "tests/views/worked_roofs.h"
#include "views/dispatch.h"
#include "views/draw_bay_diagram.h"
#include "views/draw_bay_plan.h"

namespace {

using rezude_view_test::kSentinel;

class BayPlanTest : public rezude_view_test::RezudeViewTest {
protected:
    BayPlanTest()
    {
        state.RoofType = 5;
        Enter(96, 48, 24, 45);
        // Values no drawing of this view may change.
        state.m_DimOffset = 11;
        state.m_DimAbove = 12;
        state.m_DimBelow = 13;
    }

    // The four fields and the bay in the rezude, calculated as a bay common.
    void Enter(double back, double face, double projection, double angle)
    {
        worked_roofs::EnterBay(R(), panel, back, face, projection, angle);
    }
    void Draw()
    {
        FillSentinels();
        views::DrawBayPlan(doc, R());
    }
    const document::PointXY& P(int n) const { return state.m_Points[n]; }
};

TEST_F(BayPlanTest, WorkedPlan)
{
    Draw();
    ExpectPoint(0, 0, 0);
    ExpectPoint(1, 960, 0);
    ExpectPoint(2, 720, -240);
    ExpectPoint(3, 240, -240);
    ExpectPoint(11, 339.41125, 0);
    ExpectPoint(18, 620.58875, 0);
    // The sides at 45 degrees, the dotted lines from P11 and P18 to the face's ends.
    const std::vector<recording_reader::Line> d = recording_reader::RecordedLines(Meta());
    ASSERT_EQ(recording_reader::LinesBetween(d, 339.4, 0, 240, -240).size(), 1u);
    EXPECT_EQ(recording_reader::LinesBetween(d, 339.4, 0, 240, -240)[0].style, 2);
    ASSERT_EQ(recording_reader::LinesBetween(d, 620.6, 0, 720, -240).size(), 1u);
    EXPECT_EQ(recording_reader::LinesBetween(d, 620.6, 0, 720, -240)[0].style, 2);
    ASSERT_EQ(recording_reader::LinesBetween(d, 240, -240, 0, 0).size(), 1u);
    EXPECT_EQ(recording_reader::LinesBetween(d, 240, -240, 0, 0)[0].style, 0);

    // Projection, back, face, left side, in this order.
    ASSERT_EQ(Records(), 4u);
    EXPECT_NEAR(Measured(0), 24, 1e-4);
    EXPECT_NEAR(Measured(1), 96, 1e-4);
    EXPECT_NEAR(Measured(2), 48, 1e-4);
    EXPECT_NEAR(Measured(3), 33.941125, 1e-4);
    EXPECT_TRUE(prompts.Messages().empty()) << MessageTitles().front();
    EXPECT_TRUE(Picture1.HasPicture());
    for (int n : {19, 20, 21, 22, 23, 24, 30, 40, 50})
        EXPECT_TRUE(Untouched(n)) << n;
}

// The front view from the rezude: the fascia band m_Back + 2 LedgerOverhang wide and
// FasciaHeight high, the roof outline up to the centre ledger and down, the hips from the
// front corners (P4.X + e and P8.X - e, e = (24 + 12) tan 45 x 10 = 360) to the ledger's
// ends, the corner lines down the band.
TEST_F(BayPlanTest, FrontView)
{
    const CRezude& r = R();
    ASSERT_GT(r.LedgerOverhang(), 0);
    Draw();
    const double lo = r.LedgerOverhang() * 10.0, w = (r.m_Back + 2.0 * r.LedgerOverhang()) * 10;
    const double h = r.FasciaHeight() * 10.0;
    const double u = (double(r.m_AdjLedgerSpanWithOverhang) + r.LedgerRidgeAllowance()) * 10;
    const double v = r.m_LedgerRiseWithOverhang * 10.0;
    const double y4 = P(4).Y;
    ExpectPoint(4, -lo, y4);
    ExpectPoint(13, w - lo, y4);
    ExpectPoint(14, w - lo, y4 + h);
    ExpectPoint(5, -lo, y4 + h);
    ExpectPoint(6, -lo + u, y4 + h + v);
    ExpectPoint(7, -lo + u + (double(r.R32) - 2.0 * r.LedgerRidgeAllowance()) * 10, y4 + h + v);
    ExpectPoint(8, P(7).X + u, y4 + h);
    ExpectPoint(9, -lo + 360, y4 + h, 1e-4);
    ExpectPoint(15, -lo + 360, y4, 1e-4);
    ExpectPoint(17, P(8).X - 360, y4 + h, 1e-4);
    ExpectPoint(16, P(8).X - 360, y4, 1e-4);
    const std::vector<recording_reader::Line> d = recording_reader::RecordedLines(Meta());
    EXPECT_EQ(recording_reader::LinesBetween(d, P(9).X, P(9).Y, P(6).X, P(6).Y).size(), 1u);  // left hip
    EXPECT_EQ(recording_reader::LinesBetween(d, P(17).X, P(17).Y, P(7).X, P(7).Y).size(), 1u); // right hip
}

// The plan's sizes are its own: 120, 160 and 160 times pointheight kept in m_PlanDimSizes[6..8].
// The front view stands 2 x (120 + 160 + 160) = 880 times the drawing's own pointheight above
// the wall line, already at the first drawing (the plan is drawn again until the room it
// leaves is the room it was lifted by), and a drawing again changes nothing. The window's
// three sizes stay; the text size is its own.
TEST_F(BayPlanTest, TheFrontViewStandsAboveThePlanByItsOwnRoom)
{
    Draw();
    const float ph = state.pointheight;
    rezude_view_test::NearRel(P(4).Y, 880.0 * ph, "P4.Y", 1e-4);
    EXPECT_FLOAT_EQ(state.m_PlanDimSizes[6], common::ToSingle(120.0 * ph));
    EXPECT_FLOAT_EQ(state.m_PlanDimSizes[7], common::ToSingle(160.0 * ph));
    EXPECT_FLOAT_EQ(state.m_PlanDimSizes[8], state.m_PlanDimSizes[7]);
    EXPECT_FLOAT_EQ(state.m_DimTextSize, common::ToSingle(240.0 * ph));
    EXPECT_EQ(state.m_DimOffset, 11);
    EXPECT_EQ(state.m_DimAbove, 12);
    EXPECT_EQ(state.m_DimBelow, 13);
    for (int i : {0, 1, 2, 3, 4, 5})
        EXPECT_EQ(state.m_PlanDimSizes[std::size_t(i)], 0) << i;

    const float y4 = P(4).Y;
    Draw();
    EXPECT_EQ(P(4).Y, y4);
    EXPECT_EQ(state.pointheight, ph);
    // The view's width, kept for the window.
    EXPECT_EQ(state.m_DrawingWidth, common::ToInt32(double(Meta().MaxX()) - Meta().MinX()));
}

// At 90 degrees the sides are square to the wall (back = face): no left-side dimension, the
// projection's line twice as far out, the dotted lines at 45 degrees (the side 240), and the
// hips start at the band's corners (e = 0).
TEST_F(BayPlanTest, RightAngle)
{
    Draw();
    const double firstLine = SegmentValue(0, 2, 0);
    const float off = state.m_PlanDimSizes[6], below = state.m_PlanDimSizes[8];
    EXPECT_NEAR(firstLine, (960 + off + below) / 10.0, 1e-3);

    Enter(48, 48, 24, 90);
    Draw();
    ExpectPoint(2, 480, -240);
    ExpectPoint(3, 0, -240);
    ExpectPoint(11, 240, 0);
    ExpectPoint(18, 240, 0);
    ExpectPoint(9, P(5).X, P(5).Y);
    ExpectPoint(17, P(8).X, P(5).Y);
    ASSERT_EQ(Records(), 3u);
    EXPECT_NEAR(Measured(0), 24, 1e-4);
    EXPECT_NEAR(SegmentValue(0, 2, 0),
                (480 + state.m_PlanDimSizes[6] + 2.0 * state.m_PlanDimSizes[8]) / 10.0, 1e-3);
}

// The angle as the field shows it with "º", its top left on the wall line, W cos(A / 2)
// right of the corner, W its width.
TEST_F(BayPlanTest, AngleText)
{
    Draw();
    const std::vector<recording_reader::Text> texts = recording_reader::RecordedTexts(Meta());
    ASSERT_FALSE(texts.empty());
    const recording_reader::Text& t = texts.back();
    EXPECT_EQ(t.text, panel.FtBayAngle().Text() + "\xC2\xBA");
    EXPECT_EQ(t.text, "45\xC2\xBA");
    EXPECT_EQ(t.align, 0);
    const double w = Meta().TextWidth(t.text);
    EXPECT_NEAR(t.x, w * std::cos(22.5 * 3.14159265358979 / 180), 1);
    EXPECT_EQ(t.y, 0);
}

// One lumber thickness (1.5) beyond the left and right, one depth (7.25) below the face.
TEST_F(BayPlanTest, Margins)
{
    R().Thickness(1.5f);
    R().Depth(7.25f);
    Draw();
    bool below = false;
    for (const recording_reader::Move& m : recording_reader::RecordedMoves(Meta()))
        below = below || (m.x == 0 && std::abs(m.y + 312.5) <= 1);
    EXPECT_TRUE(below);
}

TEST_F(BayPlanTest, GuardsLeaveEverythingAsItWas)
{
    auto expectNothing = [&](const std::string& what) {
        for (int n = 0; n <= 50; ++n)
            EXPECT_TRUE(Untouched(n)) << what << " " << n;
        EXPECT_TRUE(state.colDimPoints.has_value()) << what;
        EXPECT_EQ(state.m_PlanDimSizes[6], 0) << what;
        EXPECT_FALSE(Picture1.HasPicture()) << what;
        EXPECT_FALSE(Picture3.HasPicture()) << what;
    };
    for (const char* field : {"FtBack", "FtFace", "FtProjection", "FtBayAngle"}) {
        Enter(96, 48, 24, 45);
        const std::string f = field;
        (f == "FtBack" ? panel.FtBack() : f == "FtFace" ? panel.FtFace() : f == "FtProjection" ? panel.FtProjection()
                                                                                                : panel.FtBayAngle())
            .SetText("");
        state.colDimPoints.emplace();
        Draw();
        expectNothing(field);
    }
    Enter(96, 48, 24, 45);
    ShowTab(1);
    state.colDimPoints.emplace();
    Draw();
    expectNothing("Picture3");
    EXPECT_TRUE(prompts.Messages().empty());
}

// ---- the key diagram --------------------------------------------------------------------------

// Fixed drawing units, whatever the units and the fields: the wall line 1200, the face 480,
// 360 down; the side 360 sqrt 2 = 509.11688.
TEST_F(BayPlanTest, KeyDiagram)
{
    for (int metric : {0, 1}) {
        if (metric) {
            state.SlopeDenominator = 1000;
            state.scalefactor = 1;
            for (document::LengthField* f : {&panel.FtBack(), &panel.FtFace(), &panel.FtProjection(), &panel.FtBayAngle()})
                f->SetText("");
        }
        FillSentinels();
        views::DrawBayDiagram(doc);
        ExpectPoint(0, 0, 0);
        ExpectPoint(1, 1200, 0);
        ExpectPoint(2, 840, -360);
        ExpectPoint(3, 360, -360);
        ExpectPoint(11, 509.11688, 0);
        ExpectPoint(18, 690.88312, 0);
        for (int n = 4; n <= 50; ++n)
            EXPECT_TRUE(Untouched(n) || n == 10 || n == 11 || n == 12 || n == 18 || n == 33) << n;

        // The three dimensions carry the field names, in this order.
        ASSERT_EQ(Records(), 3u);
        const char* labels[] = {"Projection", "Back", "Face"};
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(Items().at(i * dxfwriter::kDimRecordItems + 34).Text(), labels[i]);
        // "Angle" below the wall line right of the corner: (cos 112.5, sin 112.5) x W with the
        // angle taken as radians.
        const std::vector<recording_reader::Text> texts = recording_reader::RecordedTexts(Meta());
        ASSERT_EQ(texts.size(), 4u);
        const recording_reader::Text& angle = texts.back();
        EXPECT_EQ(angle.text, "Angle");
        EXPECT_EQ(angle.align, 24);
        const double w = Meta().TextWidth("Angle");
        EXPECT_NEAR(angle.x, 0.826837 * w, 1);
        EXPECT_NEAR(angle.y, -0.562441 * w, 1);

        // The outline in a pen one wide, the angle lines dotted; the margins at (1300, 100)
        // and (0, -460).
        const std::vector<recording_reader::Line> d = recording_reader::RecordedLines(Meta());
        ASSERT_EQ(recording_reader::LinesBetween(d, 0, 0, 1200, 0).size(), 1u);
        EXPECT_EQ(recording_reader::LinesBetween(d, 0, 0, 1200, 0)[0].width, 1);
        ASSERT_EQ(recording_reader::LinesBetween(d, 509, 0, 360, -360).size(), 1u);
        EXPECT_EQ(recording_reader::LinesBetween(d, 509, 0, 360, -360)[0].style, 2);
        bool right = false, below = false;
        for (const recording_reader::Move& m : recording_reader::RecordedMoves(Meta())) {
            right = right || (m.x == 1300 && m.y == 100);
            below = below || (m.x == 0 && m.y == -460);
        }
        EXPECT_TRUE(right);
        EXPECT_TRUE(below);

        EXPECT_FLOAT_EQ(state.m_DimOffset, common::ToSingle(240.0 * state.pointheight));
        EXPECT_FLOAT_EQ(state.m_DimAbove, common::ToSingle(160.0 * state.pointheight));
        EXPECT_FLOAT_EQ(state.m_DimBelow, state.m_DimAbove);
        EXPECT_FLOAT_EQ(state.m_DimTextSize, state.m_DimOffset);
        EXPECT_TRUE(prompts.Messages().empty()) << MessageTitles().front();
        EXPECT_TRUE(Picture1.HasPicture());
    }
}

// The bay's Design tab: the key diagram until a bay value is derived, then the plan; the
// first rezude's Calculated event redraws the plan on the Design tab.
TEST_F(BayPlanTest, DrawnThroughTheDesignRows)
{
    const views::TabRow* key = views::FindTabRow(5, 10, 0, 0);
    ASSERT_NE(key, nullptr);
    ASSERT_NE(key->routine, nullptr);
    FillSentinels();
    key->routine(doc, nullptr, nullptr);
    ExpectPoint(1, 1200, 0);

    const views::TabRow* plan = views::FindTabRow(5, 10, 0, 2);
    ASSERT_NE(plan, nullptr);
    ASSERT_NE(plan->routine, nullptr);
    FillSentinels();
    plan->routine(doc, &R(), nullptr);
    ExpectPoint(1, 960, 0);

    const views::CalculatedRow* calculated = views::FindCalculatedRow(views::Source::Rezude1, 5, 10, 0);
    ASSERT_NE(calculated, nullptr);
    ASSERT_NE(calculated->routine, nullptr);
    FillSentinels();
    calculated->routine(doc, &R(), nullptr);
    ExpectPoint(2, 720, -240);
}

} // namespace
