// The octagon rezude's bevel end views and the bastard hip's bevel sketch as the printed
// sheets place them (SketchPlacement::SetOut): their vertices, dotted lines and labels from a
// hand-set text size t, the bounds (MinX n, MinY m) and the top edge's ends P0 and P2; pens
// that choose their colour each time they are set; and coordinates that are not finite
// refused in the step that computed them.
//
// Hand-set: t = 40, n = -200, m = -150, P0 = (1320, 880), P2 = (0, 0). Every vertex below is
// worked from the tables of the views by hand (h = t/2 = 20).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "document/document_state.h"
#include "drawing/cdrawfx.h"
#include "drawing/cmetafile.h"
#include "drawing/ctextfx.h"
#include "engine/rezude.h"
#include "figures/bastard_hip_rezude.h"
#include "figures/octagon_rezude.h"
#include "tests/support/recorded_texts.h"
#include "tests/support/view_fixture.h"

namespace {

using document::PointXY;

constexpr float kT = 40, kN = -200, kM = -150;
constexpr float kSentinel = -7777.25f;
const std::string k675 = "67.5\xC2\xBA bevel";
const std::string k225 = "22.5\xC2\xBA bevel";

struct Label {
    std::string text;
    int align;
    int x, y;
};

class PaperSketch : public sparvik_test::ViewFixture {
protected:
    CRezude& R() { return *state.Rezude1; }
    PaperSketch()
    {
        for (PointXY& p : state.m_Points)
            p = {kSentinel, kSentinel};
        state.m_Points[0] = {1320, 880};
        state.m_Points[2] = {0, 0};
        state.m_DimTextSize = kT;
        ShowTab(1);
        Meta().Cls();
        // The bounds the sketch starts from: (n, m) to beyond P0.
        DrawFX().SetEntryMode(0);
        DrawFX().MoveToPoint(kN, kM);
        DrawFX().MoveToPoint(1400, 1000);
        TextFX().SetFontName("Arial");
    }
    void ExpectEntries(const std::vector<PointXY>& p18to26)
    {
        for (std::size_t i = 0; i < p18to26.size(); ++i) {
            EXPECT_FLOAT_EQ(state.m_Points[18 + i].X, p18to26[i].X) << "P" << 18 + i << ".X";
            EXPECT_FLOAT_EQ(state.m_Points[18 + i].Y, p18to26[i].Y) << "P" << 18 + i << ".Y";
        }
    }
    void ExpectLabels(const std::vector<Label>& labels)
    {
        Meta().MetaClose();
        std::vector<Label> got;
        for (const sparvik_test::RecordedText& t : sparvik_test::RecordedTexts(Meta()))
            got.push_back({t.text, t.align, t.x, t.y});
        ASSERT_EQ(got.size(), labels.size());
        for (std::size_t i = 0; i < labels.size(); ++i) {
            EXPECT_EQ(got[i].text, labels[i].text) << i;
            EXPECT_EQ(got[i].align, labels[i].align) << i;
            EXPECT_EQ(got[i].x, labels[i].x) << i;
            EXPECT_EQ(got[i].y, labels[i].y) << i;
        }
    }
    document::StepRunner run = document::Steps(doc, "PrintOctagonRezude");
};

// ---- the octagon's four end views ---------------------------------------------------------

struct EndView {
    const char* name;
    int type;
    float ratio;
    std::vector<PointXY> entries; // P18 to P26
    std::vector<Label> labels;
};

// A, B below (ratio under 1), C, D left (ratio 1 exactly goes left). In A the figure leaves
// P26 at the start of the second dotted mark; the sheet stores the mark's end itself.
// clang-format off
const EndView kEndViews[] = {
    {"A jack below", 18, 0.5f,
     {{1280, -190}, {0, -190}, {0, -230}, {0, -230}, {1320, -230}, {1280, -190}, {1280, -190}, {-80, -230},
      {1400, -230}},
     {{k675, 8, 1340, -230}}},
    {"B hip below", 9, 0.999f,
     {{1300, -230}, {20, -230}, {0, -250}, {20, -270}, {1300, -270}, {1320, -250}, {1300, -230}, {-40, -250},
      {1360, -250}},
     {{k225, 10, -20, -250}, {k225, 2, -20, -250}, {k675, 8, 1340, -250}, {k675, 0, 1340, -250}}},
    {"C jack left", 18, 1.0f,
     {{-280, 0}, {-280, 880}, {-320, 840}, {-320, 840}, {-320, 0}, {-280, 0}, {-280, 0}, {-280, -80},
      {-280, 960}},
     {{k675, 10, -340, 860}}},
    {"D hip left", 9, 1.0f,
     {{-360, 20}, {-360, 860}, {-380, 880}, {-400, 860}, {-400, 20}, {-380, 0}, {-360, 20}, {-380, 900},
      {-380, -20}},
     {{k675, 8, -360, 900}, {k675, 10, -400, 900}, {k225, 0, -360, -20}, {k225, 2, -400, -20}}},
};
// clang-format on

TEST_F(PaperSketch, OctagonEndViewsStandWhereTheirTablesSetThemOut)
{
    for (const EndView& v : kEndViews) {
        SCOPED_TRACE(v.name);
        Meta().Cls();
        DrawFX().SetEntryMode(0);
        DrawFX().MoveToPoint(kN, kM);
        R().RezudeType(v.type);
        figures::OctagonBevelSketch(state, run, R(), v.ratio,
                                    {.outline = {.color = 0x111111},
                                     .dotted = {.style = 2, .width = 0, .color = 0x0000FF},
                                     .after = {{.style = 0, .width = 3, .color = 0x111111}, {.width = 0}}},
                                    figures::SketchPlacement::SetOut);
        ExpectEntries(v.entries);
        // The closing pen: solid, width 0, the outline's colour; the text not bold, t high.
        EXPECT_EQ(DrawFX().DrawStyle(), 0);
        EXPECT_EQ(DrawFX().DrawWidth(), 0);
        EXPECT_EQ(DrawFX().PenColor(), 0x111111);
        EXPECT_EQ(DrawFX().EntryMode(), 1);
        ExpectLabels(v.labels);
        for (const sparvik_test::RecordedText& t : sparvik_test::RecordedTexts(Meta())) {
            EXPECT_EQ(t.height, 40);
            EXPECT_EQ(t.weight, 400);
        }
    }
    EXPECT_TRUE(prompts.Messages().empty());
}

// The screen moves the hip's column further left when its labels are wider than the room set
// out for them; the paper keeps the column where its table sets it.
TEST_F(PaperSketch, OnlyTheScreenMovesTheHipsColumnClearOfTheDrawing)
{
    R().RezudeType(9);
    const figures::BevelSketchPens pens{.outline = {.color = 0}, .dotted = {.style = 2}, .after = {{.style = 0}}};
    figures::OctagonBevelSketch(state, run, R(), 1, pens, figures::SketchPlacement::SetOut);
    EXPECT_FLOAT_EQ(state.m_Points[18].X, kN - 4 * kT);
    Meta().Cls();
    DrawFX().SetEntryMode(0);
    DrawFX().MoveToPoint(kN, kM);
    figures::OctagonBevelSketch(state, run, R(), 1, pens, figures::SketchPlacement::ClearOfDrawing);
    EXPECT_LT(state.m_Points[18].X, kN - 4 * kT);
}

// The black rule is read at each colour choice: every pen that chooses its colour asks anew.
TEST_F(PaperSketch, PensChooseTheirColourWhenTheyAreSet)
{
    int asked = 0;
    int32_t colour = 0x00FF00;
    auto choose = [&] {
        ++asked;
        return colour;
    };
    R().RezudeType(9);
    figures::OctagonBevelSketch(state, run, R(), 0.5f,
                                {.outline = {.chooseColor = choose},
                                 .dotted = {.style = 2, .width = 0, .chooseColor = choose},
                                 .after = {{.style = 0, .width = 1, .chooseColor = choose}, {.width = 0}}},
                                figures::SketchPlacement::SetOut);
    EXPECT_EQ(asked, 3); // outline, dotted, closing
    EXPECT_EQ(DrawFX().PenColor(), 0x00FF00);
    colour = 0;
    figures::ApplyPen(DrawFX(), {.color = 0x123456, .chooseColor = choose});
    EXPECT_EQ(DrawFX().PenColor(), 0) << "the chosen colour takes the place of the fixed one";
}

// ---- the bastard hip's sketch -------------------------------------------------------------

class PaperBastardSketch : public PaperSketch {
protected:
    PaperBastardSketch()
    {
        R().RezudeType(16);
        R().HipAngle1(60);
        R().HipAngle2(30);
        DrawFX().SetEntryMode(0);
        TextFX().SetFontHeight(40);
    }
    void Sketch(bool below)
    {
        figures::BastardHipSketch(state, run, R(), below, {.style = 0, .width = 2, .color = 0x111111},
                                  {.style = 2, .width = 0, .color = 0xFF}, figures::SketchPlacement::SetOut);
    }
};

// Below (r < 1): the strip between 2t and 3t under MinY, pointed at P2.X and P0.X, its centre
// line from t before the tail point to t past the ridge point; 30.00º above and 60.00º below
// the centre line at the tail end, the reverse at the ridge end.
TEST_F(PaperBastardSketch, BelowTheDrawing)
{
    Sketch(true);
    ExpectEntries({{1300, -230}, {20, -230}, {0, -250}, {20, -270}, {1300, -270}, {1320, -250}, {1300, -230},
                   {-40, -250}, {1360, -250}});
    EXPECT_EQ(DrawFX().PenColor(), 0x111111);
    EXPECT_EQ(DrawFX().DrawWidth(), 2);
    ExpectLabels({{"30.00\xC2\xBA bevel", 10, -20, -250},
                  {"60.00\xC2\xBA bevel", 2, -20, -250},
                  {"60.00\xC2\xBA bevel", 8, 1340, -250},
                  {"30.00\xC2\xBA bevel", 0, 1340, -250}});
}

// Left (r >= 1): upright between 4t and 5t left of MinX, whatever the notes' width; the
// centre line half a text height past each point.
TEST_F(PaperBastardSketch, LeftOfTheDrawing)
{
    R().HipAngle1(67.5f);
    R().HipAngle2(22.5f);
    Sketch(false);
    ExpectEntries({{-360, 20}, {-360, 860}, {-380, 880}, {-400, 860}, {-400, 20}, {-380, 0}, {-360, 20},
                   {-380, 900}, {-380, -20}});
    ExpectLabels({{"22.50\xC2\xBA bevel", 8, -360, 900},
                  {"67.50\xC2\xBA bevel", 10, -400, 900},
                  {"67.50\xC2\xBA bevel", 0, -360, -20},
                  {"22.50\xC2\xBA bevel", 2, -400, -20}});
}

// ---- coordinates that are not finite --------------------------------------------------------

class NotFinite : public sparvik_test::ViewFixture {
protected:
    CRezude& R() { return *state.Rezude1; }
    NotFinite()
    {
        for (PointXY& p : state.m_Points)
            p = {kSentinel, kSentinel};
        ShowTab(1);
        Meta().Cls();
    }
    // No entry and no bound holds a value that is not a finite number.
    void ExpectAllFinite()
    {
        for (std::size_t n = 0; n < state.m_Points.size(); ++n) {
            EXPECT_TRUE(std::isfinite(state.m_Points[n].X)) << "P" << n;
            EXPECT_TRUE(std::isfinite(state.m_Points[n].Y)) << "P" << n;
        }
        for (float b : {Meta().MinX(), Meta().MinY(), Meta().MaxX(), Meta().MaxY()})
            EXPECT_TRUE(std::isfinite(b));
    }
    std::vector<std::string> Overflows(const std::string& title)
    {
        std::vector<std::string> out;
        for (const platform::PromptCall& c : prompts.Messages()) {
            EXPECT_EQ(c.title, title);
            out.push_back(c.text);
        }
        return out;
    }
    document::StepRunner run = document::Steps(doc, "PrintBastardHipRezudes");
};

// A hip-end common with no depth: its square cut aims from the tail end at a corner straight
// below it (0 / 0), so the cut's angle is no number. The step is reported, nothing is drawn
// to the corner and P3 keeps what it held; the rest of the outline is drawn.
TEST_F(NotFinite, ZeroDepthOfAHipEndCommonsSquareCut)
{
    CRezude& r = R();
    r.OverhangsEqual(false);
    r.Span(144);
    r.Slope(8);
    r.HipEndSlope(12);
    r.Overhang(12);
    r.Depth(0);
    r.HipValDepth(7.25f);
    r.Thickness(1.5f);
    r.HipValThickness(1.5f);
    r.RidgeThickness(1.5f);
    r.FasciaHeight(5.5f);
    r.RezudeType(17);
    r.CalculateBastardHip();
    state.marks.fasciaCut = document::FasciaCut::Square;
    const std::optional<float> angle = figures::BastardHipOutline(state, run, r, {.cut = {.style = 0}});
    EXPECT_FALSE(angle);
    EXPECT_EQ(state.m_Points[3].X, kSentinel);
    EXPECT_FALSE(Overflows("PrintBastardHipRezudes").empty());
    for (const std::string& m : Overflows("PrintBastardHipRezudes"))
        EXPECT_EQ(m, "6 - Overflow");
    state.m_Points[3] = {0, 0}; // a step that failed left the sentinel; the rest is finite
    ExpectAllFinite();
}

// An octagon jack of no slope: its level cut divides the fascia cut's drop (none) by the
// slope (0 / 0), its seat runs without end and the hip's slope and runs follow. The steps
// that meet such a value are reported; what is drawn and stored is finite.
TEST_F(NotFinite, ZeroSlopeOfAnOctagonRezude)
{
    for (int type : {18, 9}) {
        SCOPED_TRACE(type);
        prompts.Clear();
        CRezude& r = R();
        r.RezudeType(type);
        r.Span(144);
        r.HipValSpan(0);
        r.Slope(0);
        r.Overhang(12);
        r.Depth(5.5f);
        r.HipValDepth(7.25f);
        r.Thickness(1.5f);
        r.HipValThickness(1.5f);
        r.FasciaHeight(5.5f);
        r.spacing(16);
        r.HeelLocked(false);
        r.SeatLocked(false);
        r.CalculateOctagon();
        document::StepRunner octagon = document::Steps(doc, "PrintOctagonRezude");
        for (PointXY& p : state.m_Points)
            p = {0, 0};
        Meta().Cls();
        const figures::OctagonOutlineResult out =
            figures::OctagonOutline(state, octagon, r, {.cut = {.style = 0}, .reference = {.style = 2}});
        EXPECT_TRUE(std::isfinite(out.margin));
        ExpectAllFinite();
        EXPECT_FALSE(prompts.Messages().empty());
        for (const platform::PromptCall& c : prompts.Messages())
            EXPECT_EQ(c.title + ": " + c.text, "PrintOctagonRezude: 6 - Overflow");
    }
}

} // namespace
