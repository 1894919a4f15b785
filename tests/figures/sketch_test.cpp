// The blind valley's sketch, its labels and its bevel sketch, and the unequal span valley's
// schematic, drawn through the window's objects as a view and a sheet draw them: the points
// they leave, the shades, the pens they hand back, and what the paper's variants change.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "drawing/gdi.h"
#include "figures/blind_valley_sketch.h"
#include "figures/unequal_span_schematic.h"
#include "tests/support/recorded_texts.h"
#include "tests/support/view_fixture.h"

namespace {

using document::PointXY;

class Figures : public sparvik_test::ViewFixture {
protected:
    Figures()
    {
        for (PointXY& p : state.m_Points)
            p = {-1, -1};
        Meta().Cls();
    }
    // Ends the recording and plays it into Picture1, whose background is black.
    QImage Played()
    {
        Meta().MetaClose();
        Meta().MetaPlay();
        return Picture1.Snapshot();
    }
    // How many pixels of the picture are the grey of `level`.
    static int Pixels(const QImage& image, int level)
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) == qRgb(level, level, level);
        return n;
    }
    document::StepRunner run = document::Steps(doc, "Figures");
};

// Entries 0 to 15 of the sketch divided by the scale: the isometric images of its points,
// worked out in blind_valley_model.py.
constexpr std::array<PointXY, 16> kSketchEntries = {{
    {0, 0}, {124.708f, 72}, {62.354f, 84}, {0, 120}, {0, 0}, {10.392f, 106}, {10.392f, 6}, {62.354f, 76},
    {114.315f, 66}, {-20.785f, -12}, {135.100f, 78}, {72.746f, 174}, {-41.569f, 108}, {51.962f, -30},
    {114.315f, 54}, {176.669f, 42},
}};

TEST_F(Figures, SketchLeavesItsEntriesAtEitherScale)
{
    for (float scale : {10.0f, 1.0f}) {
        Meta().Cls();
        figures::BlindValleySketch(run, state, scale, {});
        for (std::size_t k = 0; k < kSketchEntries.size(); ++k) {
            EXPECT_NEAR(state.m_Points[k].X, kSketchEntries[k].X * scale, 0.0006 * scale) << k << " at " << scale;
            EXPECT_NEAR(state.m_Points[k].Y, kSketchEntries[k].Y * scale, 0.0006 * scale) << k << " at " << scale;
        }
        EXPECT_EQ(DrawFX().DrawStyle(), 0);
    }
    EXPECT_EQ(prompts.calls().size(), 0u);
}

// The sketch fills with greys, solid; the canvas keeps its fill for the next drawing, so the
// sketch hands back the fill it found (a tab drawn after the Design tab would otherwise begin
// with a solid grey brush that it does not begin with after another tab).
TEST_F(Figures, SketchHandsBackTheFillItFound)
{
    for (const auto& [color, style] : {std::pair{0, 1}, std::pair{0x00FF00, 0}}) {
        DrawFX().SetFillColor(color);
        DrawFX().SetFillStyle(style);
        figures::BlindValleySketch(run, state, 10, {});
        EXPECT_EQ(DrawFX().FillColor(), color);
        EXPECT_EQ(DrawFX().FillStyle(), style);
    }
}

// The screen shades the valley plate dark, the paper light; both leave the same points, and the
// paper draws the dotted gable 0 wide before taking its width again.
TEST_F(Figures, SketchOnPaper)
{
    DrawFX().SetDrawWidth(3);
    figures::BlindValleySketch(run, state, 10, {});
    EXPECT_EQ(DrawFX().DrawWidth(), 3);
    const QImage screen = Played();
    const auto screenPoints = state.m_Points;

    for (PointXY& p : state.m_Points)
        p = {-1, -1};
    Picture1.Cls();
    Meta().Cls();
    DrawFX().SetDrawWidth(0);
    figures::BlindValleySketch(run, state, 10, {figures::kLightGrey, {.style = 2, .width = 0}, {.style = 0, .width = 2}});
    EXPECT_EQ(DrawFX().DrawWidth(), 2);
    // The paper's sketch leaves its entries 0 to 15 as the screen's does, for its labels; the
    // others stay.
    for (std::size_t i = 0; i < state.m_Points.size(); ++i) {
        EXPECT_EQ(state.m_Points[i].X, i < 16 ? screenPoints[i].X : -1) << i;
        EXPECT_EQ(state.m_Points[i].Y, i < 16 ? screenPoints[i].Y : -1) << i;
    }
    const QImage paper = Played();

    EXPECT_GT(Pixels(screen, 128), 0);
    EXPECT_GT(Pixels(screen, 192), 0);
    EXPECT_GT(Pixels(screen, 128), Pixels(paper, 128)); // the plate is dark on screen only
    EXPECT_GT(Pixels(paper, 192), Pixels(screen, 192));
}

// "Theoretical Span" in italics at 30 degrees, centred half a text height under the middle
// of the span; the leader labels upright at their leaders' ends.
TEST_F(Figures, SketchLabels)
{
    const float s = 10, T = 40;
    figures::BlindValleySketch(run, state, s, {});
    TextFX().SetTextColor(0x00FFFF);
    TextFX().SetFontHeight(40);
    figures::BlindValleySketchLabels(run, state, s, T);
    EXPECT_EQ(DrawFX().PenColor(), 0x00FFFF);
    EXPECT_EQ(TextFX().Angle(), 0);
    EXPECT_FALSE(TextFX().FontItalic());
    Meta().MetaClose();
    const auto texts = sparvik_test::RecordedTexts(Meta());

    const auto* span = sparvik_test::FindText(texts, "Theoretical Span");
    ASSERT_NE(span, nullptr);
    EXPECT_TRUE(span->italic);
    EXPECT_EQ(std::abs(span->escapement), 300);
    EXPECT_EQ(span->align, drawing::CTextFX::kCentreTop);
    EXPECT_EQ(span->x, 624);      // (0 + 1247.08) / 2
    EXPECT_EQ(span->y, 360 - 20); // (0 + 720) / 2 - T / 2

    // Each leader's end, from its start by the two offsets (hand-worked from the entries).
    struct Expect {
        const char* text;
        float x, y;
        int align;
    } const expect[] = {
        {"Ridge", 311.77f + 240 + T / 3, 1020 + 120 - T / 2, 8},             // middle of P2, P3
        {"Jack Rezude", 935.31f + 360 + T / 3, 780 + 240 - T / 2, 8},        // middle of P2, P1
        {"Main Roof", 623.54f + 120 + 360 + T / 3, 1200 + 120 + 240 - T / 2, 8},
        {"Addition", 1247.08f + 60 + 240 + T / 3, 720 - 120 + 120, 8},
        {"Roof", 1247.08f + 60 + 240 + T / 3, 720 - 120 + 120 - T, 8},
        {"Valley", 0 - 240 - T / 3, 600 + 60, 10},                           // middle of P0, P3
        {"Plate", 0 - 240 - T / 3, 600 + 60 - T, 10},
    };
    for (const Expect& e : expect) {
        const auto* t = sparvik_test::FindText(texts, e.text);
        ASSERT_NE(t, nullptr) << e.text;
        EXPECT_NEAR(t->x, e.x, 1) << e.text;
        EXPECT_NEAR(t->y, e.y, 1) << e.text;
        EXPECT_EQ(t->align, e.align) << e.text;
        EXPECT_EQ(t->escapement, 0) << e.text;
        EXPECT_FALSE(t->italic) << e.text;
    }
}

// A sheet's label font is its text height rounded to a whole unit, so it may stand taller
// than T (5.6 rounds to 6): a two-line label's second line then stands a line of that font,
// 6 units, under the first, so that both stand at whole units a line apart. At T under it
// the places round apart: at a scale of 1.2 "Valley" stands at (1200 / 2 + 60) / 10 x 1.2 =
// 79.2, recorded 79, and "Plate" at 79.2 - 5.6 = 73.6, recorded 74; "Addition" at 72 x 1.2 =
// 86.4 (86), "Roof" at 80.8 (81): two 6-unit boxes a unit, a sixth of a line, into each other.
TEST_F(Figures, SketchLabelLinesApartInAFontTallerThanT)
{
    const float s = 1.2f, T = 5.6f;
    figures::BlindValleySketch(run, state, s, {});
    TextFX().SetFontHeight(6);
    ASSERT_EQ(Meta().TextHeight("Valley"), 6);
    figures::BlindValleySketchLabels(run, state, s, T);
    Meta().MetaClose();
    const auto texts = sparvik_test::RecordedTexts(Meta());
    for (const auto& [first, second] : {std::pair{"Addition", "Roof"}, std::pair{"Valley", "Plate"}}) {
        const auto* a = sparvik_test::FindText(texts, first);
        const auto* b = sparvik_test::FindText(texts, second);
        ASSERT_NE(a, nullptr) << first;
        ASSERT_NE(b, nullptr) << second;
        EXPECT_EQ(a->x, b->x) << second;
        EXPECT_EQ(a->y - b->y, 6) << second;
    }
}

// The bevel sketch beside a member from (0, 20) to (1000, 600) with its seat cut ending at
// (130, 20), T = 10, after a drawing whose bounds reach down to (-50, -40): below it the band
// starts 2 T under the lowest point, beside it 2 T left of the leftmost one.
TEST_F(Figures, BevelSketchInItsFourPlaces)
{
    struct Case {
        const char* name;
        figures::BevelMember member;
        bool below;
        std::array<PointXY, 6> entries; // 18 to 23
        PointXY note;
        int align;
    };
    using figures::BevelMember;
    const Case cases[] = {
        {"jack below", BevelMember::JackRezude, true,
         {{{1000, -60}, {10, -60}, {0, -70}, {1000, -70}, {-20, -70}, {1020, -70}}}, {-5, -70}, 10},
        {"plate below", BevelMember::ValleyPlate, true,
         {{{1000, -60}, {0, -60}, {10, -70}, {1000, -70}, {-20, -60}, {1020, -60}}}, {-5, -70}, 10},
        {"jack left", BevelMember::JackRezude, false,
         {{{-80, 600}, {-80, 30}, {-70, 20}, {-70, 600}, {-70, 0}, {-70, 620}}}, {-80, 15}, 2},
        {"plate left", BevelMember::ValleyPlate, false,
         {{{-80, 600}, {-80, 20}, {-70, 30}, {-70, 600}, {-80, 0}, {-80, 620}}}, {-90, 20}, 2},
    };
    for (const Case& c : cases) {
        Meta().Cls();
        DrawFX().MoveToPoint(-50, -40);
        state.m_Points[0] = {1000, 600};
        state.m_Points[1] = {0, 20};
        state.m_Points[2] = {130, 20};
        DrawFX().SetPenColor(0xFFFFFF);
        figures::BevelSketch(run, state, c.member, c.below, 10, figures::BevelNote(56.3099327),
                             {{.style = 2, .color = 0x0000FF}, {.style = 0, .color = 0xFFFFFF}});
        for (int k = 0; k < 6; ++k) {
            EXPECT_FLOAT_EQ(state.m_Points[18 + k].X, c.entries[k].X) << c.name << " " << 18 + k;
            EXPECT_FLOAT_EQ(state.m_Points[18 + k].Y, c.entries[k].Y) << c.name << " " << 18 + k;
        }
        EXPECT_EQ(DrawFX().DrawStyle(), 0) << c.name;
        EXPECT_EQ(DrawFX().PenColor(), 0xFFFFFF) << c.name;
        Meta().MetaClose();
        const auto texts = sparvik_test::RecordedTexts(Meta());
        const auto* note = sparvik_test::FindText(texts, "56.31\u00BA bevel");
        ASSERT_NE(note, nullptr) << c.name;
        EXPECT_EQ(note->x, c.note.X) << c.name;
        EXPECT_EQ(note->y, c.note.Y) << c.name;
        EXPECT_EQ(note->align, c.align) << c.name;
    }
    EXPECT_EQ(prompts.calls().size(), 0u);
}

// The sheet numbers the corners of the band beside the member from where the band starts;
// below the member both number alike. Its dotted lines are 0 wide.
TEST_F(Figures, BevelSketchNumberedForPaper)
{
    const figures::BevelPens kPaperPens{{.style = 2, .width = 0, .color = 0}, {.style = 0, .width = 4, .color = 0}};
    const auto member = [&] {
        Meta().Cls();
        DrawFX().MoveToPoint(-50, -40);
        state.m_Points[0] = {1000, 600};
        state.m_Points[1] = {0, 20};
        state.m_Points[2] = {130, 20};
    };
    for (bool below : {false, true}) {
        member();
        figures::BevelSketch(run, state, figures::BevelMember::JackRezude, below, 10, "x", kPaperPens);
        const std::array<PointXY, 4> paper = below ? std::array<PointXY, 4>{{{1000, -60}, {10, -60}, {0, -70}, {1000, -70}}}
                                                   : std::array<PointXY, 4>{{{-70, 20}, {-70, 600}, {-80, 600}, {-80, 30}}};
        // With the screen's numbering the same corners, beside the member turned by two.
        for (int k = 0; k < 4; ++k) {
            const int screen = below ? 18 + k : 18 + (k + 2) % 4;
            EXPECT_FLOAT_EQ(state.m_Points[static_cast<std::size_t>(screen)].X, paper[k].X) << below << k;
            EXPECT_FLOAT_EQ(state.m_Points[static_cast<std::size_t>(screen)].Y, paper[k].Y) << below << k;
        }
        member();
        figures::BevelSketch(run, state, figures::BevelMember::JackRezude, below, 10, "x", kPaperPens,
                             figures::BevelNumbering::Paper);
        for (int k = 0; k < 4; ++k) {
            EXPECT_FLOAT_EQ(state.m_Points[static_cast<std::size_t>(18 + k)].X, paper[k].X) << below << k;
            EXPECT_FLOAT_EQ(state.m_Points[static_cast<std::size_t>(18 + k)].Y, paper[k].Y) << below << k;
        }
        EXPECT_EQ(DrawFX().DrawWidth(), 4);
    }
}

// The schematic's segments start and end where its table puts them, entry 18 untouched;
// the paper keeps only what its labels stand on, with its wider long valley.
TEST_F(Figures, UnequalSpanSchematicPoints)
{
    figures::UnequalSpanSchematic(run, state, figures::kUnequalSpanScreen, {.style = 2, .color = 0xFF}, figures::SchematicPoints::All);
    const std::array<PointXY, 25> screen = {{
        {0, 7400}, {9600, 7400}, {0, 7000}, {9600, 7000}, {7483, 7000}, {0, -483}, {6917, 7000}, {0, 83},
        {4800, 4234}, {9600, -566}, {5083, 4517}, {9600, 0}, {4600, 4034}, {4600, -766}, {5000, 4034},
        {5000, -766}, {0, 7200}, {9600, 7200}, {-1, -1}, {4800, 4517}, {4800, -833}, {7400, 7200}, {0, -200},
        {4800, 4517}, {9600, -283},
    }};
    for (std::size_t k = 0; k < screen.size(); ++k) {
        EXPECT_EQ(state.m_Points[k].X, screen[k].X) << k;
        EXPECT_EQ(state.m_Points[k].Y, screen[k].Y) << k;
    }
    EXPECT_EQ(DrawFX().PenColor(), 0xFF);
    EXPECT_EQ(DrawFX().DrawStyle(), 2);
    EXPECT_FLOAT_EQ(Meta().MinY(), -833);
    EXPECT_FLOAT_EQ(Meta().MaxX(), 9600);
    EXPECT_FLOAT_EQ(Meta().MaxY(), 7400);

    for (PointXY& p : state.m_Points)
        p = {-1, -1};
    DrawFX().SetDrawWidth(3);
    figures::UnequalSpanSchematic(run, state, figures::kUnequalSpanPaper, {.style = 2, .width = 0, .color = 0}, figures::SchematicPoints::LabelAnchors);
    EXPECT_EQ(DrawFX().DrawWidth(), 0);
    for (std::size_t k = 0; k < state.m_Points.size(); ++k) {
        const PointXY p = state.m_Points[k];
        switch (k) {
        case 6: EXPECT_EQ(p.X, 6950); EXPECT_EQ(p.Y, 7000); break;
        case 7: EXPECT_EQ(p.X, 0); EXPECT_EQ(p.Y, 50); break;
        case 8: EXPECT_EQ(p.X, 4800); EXPECT_EQ(p.Y, 4234); break;
        case 10: EXPECT_EQ(p.X, 5083); EXPECT_EQ(p.Y, 4517); break;
        case 11: EXPECT_EQ(p.X, 9600); EXPECT_EQ(p.Y, 0); break;
        default: EXPECT_EQ(p.X, -1) << k;
        }
    }
}

// The valley labels stand on the middles of the upper edges, turned with them.
TEST_F(Figures, UnequalSpanLabels)
{
    figures::UnequalSpanSchematic(run, state, figures::kUnequalSpanScreen, {.style = 2, .color = 0xFF}, figures::SchematicPoints::All);
    TextFX().SetFontHeight(200);
    figures::UnequalSpanLabels(run, state, figures::kUnequalSpanScreen);
    EXPECT_EQ(TextFX().Angle(), 0);
    Meta().MetaClose();
    const auto texts = sparvik_test::RecordedTexts(Meta());
    struct Expect {
        const char* text;
        int x, y, align, turn;
    } const expect[] = {
        {"Main Roof Ridge Board", 4800, 7500, 14, 0},
        {"Addition Ridge Board", 4800, -1000, 6, 0},
        {"Long Valley Rezude", 3458, 3542, 14, 450},  // (3458.5, 3541.5), halves to even
        {"Short Valley Rezude", 7342, 2258, 14, -450}, // (7341.5, 2258.5)
    };
    for (const Expect& e : expect) {
        const auto* t = sparvik_test::FindText(texts, e.text);
        ASSERT_NE(t, nullptr) << e.text;
        EXPECT_EQ(t->x, e.x) << e.text;
        EXPECT_EQ(t->y, e.y) << e.text;
        EXPECT_EQ(t->align, e.align) << e.text;
        EXPECT_EQ(std::abs(t->escapement), std::abs(e.turn)) << e.text;
    }
    // The two valley labels turn opposite ways.
    EXPECT_EQ(sparvik_test::FindText(texts, "Long Valley Rezude")->escapement,
              -sparvik_test::FindText(texts, "Short Valley Rezude")->escapement);
}

} // namespace
