// The view fixture: a drawing recorded through the wired objects lands in the bounds and in
// Picture1; the dimension context made from the state writes the state's point table and
// dimension collection and reports through the prompts.
//
// Expected numbers: a new recording's bounds start at the origin, so a line from (0, 0) to
// (1200, 900) drawing units has bounds of 1200 by 900. Picture1 is 400 x 300 pixels, 6000 x 4500 twips at 15 twips a pixel, with a
// scale height of -4500. CalcPointSize: P = |900 x 6000| = 5 400 000, Q = |1200 x 4500| =
// 5 400 000, ratio 1, so N = the height 900 and the point size |900 / -4500| = 0.2.
#include <QImage>

#include "drawing/dimension.h"
#include "tests/support/view_fixture.h"

namespace {

using ViewFixture = sparvik_test::ViewFixture;

TEST_F(ViewFixture, StartsAsTheWindowAfterStartUp)
{
    EXPECT_TRUE(state.loaded);
    EXPECT_EQ(state.scalefactor, 10.0f);
    EXPECT_EQ(state.SlopeDenominator, 12);
    EXPECT_EQ(state.Rezude1->Span(), 144.0f);
    EXPECT_EQ(state.Rezude2->spacing(), 16.0f);
    EXPECT_EQ(panel.cboSpacing().Text(), "16\"");
    EXPECT_EQ(state.MzrConverter1.Inch2Mezur(66.5), "5'-6 1/2\"");
    EXPECT_EQ(Meta().Canvas(), &Picture1);
    EXPECT_EQ(DrawFX().Canvas(), &Meta());
    EXPECT_TRUE(state.Checked(document::Mark::mnuHipLayoutCorners));
}

TEST_F(ViewFixture, RecordsALineAndReadsItsBounds)
{
    Meta().Cls();
    DrawFX().SetPenColor(state.m_linecolor);
    DrawFX().SetEntryMode(0);
    DrawFX().DrawLine(0, 0, 1200, 900);
    Meta().MetaClose();

    EXPECT_EQ(Meta().MinX(), 0.0f);
    EXPECT_EQ(Meta().MinY(), 0.0f);
    EXPECT_EQ(Meta().MaxX(), 1200.0f);
    EXPECT_EQ(Meta().MaxY(), 900.0f);
    float ratio = 0;
    state.pointheight = Meta().CalcPointSize(ratio);
    EXPECT_FLOAT_EQ(ratio, 1.0f);
    EXPECT_FLOAT_EQ(state.pointheight, 0.2f);

    // Played with a border of five pixels: the diagonal crosses the box's middle in white.
    Meta().MetaPlay(75);
    ASSERT_TRUE(Picture1.HasPicture());
    const QImage image = Picture1.Snapshot();
    bool lit = false;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            lit = lit || qGray(image.pixel(200 + dx, 150 + dy)) > 128;
    EXPECT_TRUE(lit);
    EXPECT_LT(qGray(image.pixel(380, 20)), 64); // the black background away from the line
}

TEST_F(ViewFixture, ShowTabChoosesTheBox)
{
    ShowTab(2);
    EXPECT_EQ(state.m_CurrentTab, 2);
    EXPECT_EQ(Meta().Canvas(), &Picture3);
    EXPECT_EQ(panel.VSTab(0).CurrentTab(), 2);
    ShowTab(0);
    EXPECT_EQ(Meta().Canvas(), &Picture1);
}

TEST_F(ViewFixture, DimensionsWriteTheStateAndReportThroughItsPrompts)
{
    Meta().Cls();
    state.m_Points[1] = {0, 0};
    state.m_Points[2] = {1440, 0}; // 144 inches at 10 units an inch
    const drawing::DimensionContext ctx = Dimensions();
    drawing::Dimension2(ctx, drawing::kDimHorizontal, 1, 2, 20, 30, 40, 60, 0, 0, 0);
    ASSERT_TRUE(state.colDimPoints.has_value());
    EXPECT_EQ(state.colDimPoints->size(), dxfwriter::kDimRecordItems);
    EXPECT_EQ((*state.colDimPoints)[34].Text(), "12'-0\"");
    EXPECT_FLOAT_EQ(state.m_Points[10].X, 720); // the text at the middle of the line
    EXPECT_TRUE(prompts.calls().empty());

    // An entry outside the point table fails the dimension, titled with its name.
    drawing::Dimension2(ctx, drawing::kDimHorizontal, 1, 51, 20, 30, 40, 60, 0, 0, 0);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].title, "Dimension2");
    EXPECT_EQ(prompts.Messages()[0].text, "9 - Subscript out of range");
}

} // namespace
