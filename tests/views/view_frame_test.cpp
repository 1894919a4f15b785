// The view frame, driven by rows as the later views will fill them in: where its guards
// leave, when colDimPoints is emptied, which boxes are cleared, where the sizes are kept,
// the border of playing, m_DrawingWidth, and the error rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/error.h"
#include "document/document_state.h"
#include "drawing/cdrawfx.h"
#include "drawing/cmetafile.h"
#include "drawing/ctextfx.h"
#include "tests/support/view_fixture.h"
#include "views/view_frame.h"

namespace {

using views::Box;
using views::FrameRow;
using views::GuardAt;
using views::Leave;
using views::ViewRun;

// A 1000 x 500 outline from the origin; the rest as each test's row says.
class ViewFrameTest : public sparvik_test::ViewFixture {
protected:
    ViewFrameTest() { state.colDimPoints = dxfwriter::DimPoints{1.0, 2.0}; }

    views::ViewBody Body()
    {
        views::ViewBody body;
        body.prepare = [&](ViewRun&) { seen.push_back(state.colDimPoints ? "prepare: kept" : "prepare: empty"); };
        body.afterReset = [&](ViewRun&) { seen.push_back(state.colDimPoints ? "after: kept" : "after: empty"); };
        body.outline = [&](ViewRun& v) {
            seen.push_back(state.colDimPoints ? "outline: kept" : "outline: empty");
            v.run([&] { v.DrawFX().DrawLine(0, 0, 1000, 500); });
        };
        body.annotations = [&](ViewRun& v) {
            sizes = {v.offset, v.above, v.below, v.textSize};
            ratio = v.ratio;
            seen.push_back("annotations");
        };
        return body;
    }

    void Draw(const FrameRow& row, int tab) { Draw(row, tab, Body()); }
    void Draw(const FrameRow& row, int tab, const views::ViewBody& body)
    {
        ShowTab(tab);
        seen.clear();
        views::DrawView(doc, row, body);
    }

    std::vector<std::string> seen;
    std::vector<float> sizes;
    float ratio = 0;
};

// A guard before the reset leaves everything as the previous view left it; one after the
// reset leaves colDimPoints empty. The Picture3 guard holds on every tab but Design.
TEST_F(ViewFrameTest, GuardsLeaveBeforeOrAfterTheReset)
{
    const int32_t hmf = Meta().hmf();
    FrameRow before{.name = "DrawHipPlan", .guards = {{{Leave::WhenOnPicture3, GuardAt::BeforeReset}}}};
    Draw(before, 1);
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(state.colDimPoints.has_value());
    EXPECT_EQ(Meta().hmf(), hmf);
    EXPECT_FALSE(Picture3.HasPicture());

    FrameRow after{.name = "DrawOctagonPlan", .guards = {{{Leave::WhenOnPicture3, GuardAt::AfterReset}}}};
    Draw(after, 1);
    EXPECT_EQ(seen, std::vector<std::string>{"prepare: kept"});
    EXPECT_FALSE(state.colDimPoints.has_value());
    EXPECT_EQ(Meta().hmf(), hmf);

    state.colDimPoints = dxfwriter::DimPoints{1.0};
    Draw(after, 0);
    EXPECT_EQ(seen, (std::vector<std::string>{"prepare: kept", "after: empty", "outline: empty", "annotations"}));
    EXPECT_TRUE(Picture1.HasPicture());
}

TEST_F(ViewFrameTest, LoadedAndBayFieldGuards)
{
    FrameRow row{.name = "DrawDutchPlan",
                 .guards = {{{Leave::WhenBayFieldsEmpty, GuardAt::BeforeReset},
                             {Leave::WhenNotLoaded, GuardAt::BeforeReset}}}};
    Draw(row, 0);
    EXPECT_TRUE(seen.empty()); // no bay fields entered
    for (document::LengthField* f : {&panel.FtFace(), &panel.FtBack(), &panel.FtBayAngle(), &panel.FtProjection()})
        f->SetValue(30);
    state.loaded = false;
    Draw(row, 0);
    EXPECT_TRUE(seen.empty());
    state.loaded = true;
    Draw(row, 0);
    EXPECT_EQ(seen.size(), 4u);
}

// Emptied after the new recording (DrawUnequalSpanValley's order): the body sees it kept
// until the recording starts.
TEST_F(ViewFrameTest, ResetAfterTheRecording)
{
    Draw({.name = "DrawUnequalSpanValley", .resetAfterRecording = true}, 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"prepare: kept", "after: kept", "outline: empty", "annotations"}));
}

// The sizes: multiples of pointheight, copies, kept in the window's fields, the plan sizes
// or the view's own; m_DimTextSize is always the window's. The outline 1000 x 500 fitted
// into 600 x 400 pixels (9000 x 6000 twips) is bound by its width: 1000 / 9000 (500 x
// 1.3333 rounded, over 6000) units a twip; the fit ratio 1.5 / 2 = 0.75.
TEST_F(ViewFrameTest, SizesAndWhereTheyAreKept)
{
    const float ph = 667.0f / 6000.0f;
    state.m_DimOffset = state.m_DimAbove = state.m_DimBelow = -1;
    Draw({.name = "DrawRezude"}, 1);
    EXPECT_FLOAT_EQ(state.pointheight, ph);
    EXPECT_FLOAT_EQ(ratio, 0.75f);
    EXPECT_FLOAT_EQ(state.m_DimOffset, 120 * ph);
    EXPECT_FLOAT_EQ(state.m_DimAbove, 160 * ph);
    EXPECT_FLOAT_EQ(state.m_DimBelow, 160 * ph);
    EXPECT_FLOAT_EQ(state.m_DimTextSize, 240 * ph);
    EXPECT_EQ(TextFX().FontHeight(), std::lround(240 * ph));
    EXPECT_EQ(TextFX().TextAlign(), 24);

    state.m_DimOffset = state.m_DimAbove = state.m_DimBelow = -1;
    Draw({.name = "DrawHipPlan", .sizes = {.kept = views::Kept::PlanDimSizes, .planIndex = 3}, .textAlign = 14}, 1);
    EXPECT_FLOAT_EQ(state.m_PlanDimSizes[3], 120 * ph);
    EXPECT_FLOAT_EQ(state.m_PlanDimSizes[4], 160 * ph);
    EXPECT_FLOAT_EQ(state.m_PlanDimSizes[5], 160 * ph);
    EXPECT_EQ(state.m_DimOffset, -1);
    EXPECT_EQ(TextFX().TextAlign(), 14);

    // DrawBayDiagram: 240 / 160 / = above / = offset, in the window.
    Draw({.name = "DrawBayDiagram",
          .sizes = {.offset = views::Times(240), .text = views::kSameAsOffset}},
         1);
    EXPECT_EQ(sizes, (std::vector<float>{240 * ph, 160 * ph, 160 * ph, 240 * ph}));

    // DrawOctagonLayout: its own sizes, text 280; the window's three stay.
    state.m_DimOffset = state.m_DimAbove = state.m_DimBelow = -1;
    Draw({.name = "DrawOctagonLayout", .sizes = {.text = views::Times(280), .kept = views::Kept::Locals}}, 1);
    EXPECT_EQ(sizes, (std::vector<float>{120 * ph, 160 * ph, 160 * ph, 280 * ph}));
    EXPECT_EQ(state.m_DimOffset, -1);

    // DrawUnequalSpanValley sets only the text size.
    Draw({.name = "DrawUnequalSpanValley",
          .sizes = {.offset = views::kNotSet, .above = views::kNotSet, .below = views::kNotSet}},
         1);
    EXPECT_EQ(state.m_DimOffset, -1);
    EXPECT_FLOAT_EQ(state.m_DimTextSize, 240 * ph);
}

// Boxes cleared at the start and at the close; the border is k pixels on each side;
// m_DrawingWidth is the bounds' width, rounded.
TEST_F(ViewFrameTest, BoxesBorderAndDrawingWidth)
{
    Draw({.name = "DrawRezude"}, 0);
    ASSERT_TRUE(Picture1.HasPicture());
    state.m_DrawingWidth = -1;
    // A layout on Picture3 that clears Picture1 at the close (DrawHipPlan's close, here on
    // another tab to see it).
    Draw({.name = "DrawHipLayout", .clearAtStart = Box::Target, .clearAtClose = Box::Picture1, .borderPixels = 10,
          .setDrawingWidth = true},
         1);
    EXPECT_FALSE(Picture1.HasPicture());
    EXPECT_TRUE(Picture3.HasPicture());
    EXPECT_EQ(Meta().LastPlayMapping().viewportExt.cx, 600 - 20);
    EXPECT_EQ(state.m_DrawingWidth, std::lround(double(Meta().MaxX()) - Meta().MinX()));
    EXPECT_EQ(state.m_DrawingWidth, 1000);

    Draw({.name = "DrawRezude"}, 1);
    EXPECT_EQ(Meta().LastPlayMapping().viewportExt.cx, 600 - 10);
}

// A failing step is shown titled with the view's name, and the frame goes on: here the
// text object is missing, so every text step fails (91) and the recording is still played.
TEST_F(ViewFrameTest, FailingStepsAreShownAndTheRestRuns)
{
    state.m_TextFX.reset();
    views::ViewBody body = Body();
    body.margin = [&](ViewRun& v) {
        v.run([&] { throw common::AppError(5, "", "Invalid procedure call or argument"); });
        views::SymmetricMargin(v, 100);
    };
    Draw({.name = "DrawBayCenterLedger", .clearAtClose = Box::None}, 1, body);
    const auto messages = prompts.Messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.front().title, "DrawBayCenterLedger");
    EXPECT_EQ(messages.front().text, "5 - Invalid procedure call or argument");
    for (const auto& m : messages)
        EXPECT_EQ(m.title, "DrawBayCenterLedger");
    EXPECT_EQ(messages.size(), 1u + 5u); // the margin's, then colour, face, bold, height, align
    EXPECT_EQ(seen.back(), "annotations");
    EXPECT_TRUE(Picture3.HasPicture());
    // The margin moved the bounds 100 out on each side.
    EXPECT_EQ(Meta().MinX(), -100);
    EXPECT_EQ(Meta().MaxY(), 600);
}

// Without the window's canvas (the drawing objects not made yet) a view leaves at once and
// says nothing, colDimPoints kept.
TEST_F(ViewFrameTest, NoCanvasNoView)
{
    ShowTab(0);
    std::shared_ptr<drawing::CMetaFile> canvas = state.m_MetaFile;
    state.m_MetaFile.reset();
    views::DrawView(doc, {.name = "DrawHipPlan", .guards = {{{Leave::WhenOnPicture3, GuardAt::BeforeReset}}}}, Body());
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(prompts.Messages().empty());
    EXPECT_TRUE(state.colDimPoints.has_value());
    state.m_MetaFile = canvas;
}

} // namespace
