// The text effects: where each character of a circle, an arc or a column lands, the heights
// of the growing copies, the turns of the spiral, and the state each writer leaves behind.

#include "common/error.h"
#include "drawing/cmetafile.h"
#include "drawing/ctextfx.h"
#include "fx_support.h"

#include <gtest/gtest.h>

#include <cmath>

using drawing::CTextFX;
using fxtest::FakeCanvas;
using fxtest::Record;
namespace wmf = drawing::wmf;

namespace {

// Each TEXTOUT with the font record selected for it.
struct Written {
    int16_t x, y;
    std::string text;
    int16_t height, escapement;
    uint32_t colour;
};

std::vector<Written> WrittenTexts(const std::vector<Record>& recs)
{
    std::vector<Written> out;
    std::vector<fxtest::FontRec> madeFonts;
    // Slot 0 holds the fake canvas's own font, made before its records are read.
    std::vector<bool> used{true};
    fxtest::FontRec current;
    uint32_t colour = 0;
    std::vector<int> fontSlot{-1}; // slot -> index in madeFonts, -1 for other objects
    for (const Record& r : recs) {
        if (r.function == wmf::CREATEPENINDIRECT || r.function == wmf::CREATEBRUSHINDIRECT ||
            r.function == wmf::CREATEFONTINDIRECT) {
            size_t s = 0;
            while (s < used.size() && used[s])
                ++s;
            if (s == used.size()) {
                used.push_back(false);
                fontSlot.push_back(-1);
            }
            used[s] = true;
            fontSlot[s] = -1;
            if (r.function == wmf::CREATEFONTINDIRECT) {
                madeFonts.push_back(fxtest::FontOf(r));
                fontSlot[s] = int(madeFonts.size() - 1);
            }
        } else if (r.function == wmf::DELETEOBJECT) {
            used.at(r.params.at(0)) = false;
        } else if (r.function == wmf::SELECTOBJECT) {
            const int i = fontSlot.at(r.params.at(0));
            if (i >= 0)
                current = madeFonts[size_t(i)];
        } else if (r.function == wmf::SETTEXTCOLOR) {
            colour = r.D(0);
        } else if (r.function == wmf::TEXTOUT) {
            const auto t = fxtest::TextOf(r);
            out.push_back({t.x, t.y, t.text, current.height, current.escapement, colour});
        }
    }
    return out;
}

class EffectsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fx.SetCanvas(&canvas);
        fx.SetTextAlign(24);
    }
    std::vector<Written> Texts() const { return WrittenTexts(canvas.Recorded()); }

    FakeCanvas canvas{-1};
    CTextFX fx;
};

} // namespace

TEST_F(EffectsTest, TextCircleWithoutRadiusFillsOneTurn)
{
    // Four characters of 157: 628 in all, so R = 628 / 2 / 3.14159265358979 = 99.9493 and
    // each character takes a quarter turn. The first stands at twelve o'clock, the others at
    // three, six and nine o'clock (clockwise as seen, y up), each turned to the tangent at its
    // middle: 360 - 45, 360 - 135, ...
    canvas.charWidth = 157;
    double start = 0;
    fx.TextCircle("ABCD", 0, 0, start);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 4u);
    const int expected[4][3] = {{0, 100, -3150}, {100, 0, -2250}, {0, -100, -1350}, {-100, 0, -450}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(texts[i].text, std::string(1, char('A' + i)));
        EXPECT_EQ(texts[i].x, expected[i][0]);
        EXPECT_EQ(texts[i].y, expected[i][1]);
        EXPECT_EQ(texts[i].escapement, expected[i][2]);
    }
    EXPECT_EQ(fx.Angle(), 0);
    EXPECT_EQ(fx.FontRecord().escapement, 0);
}

TEST_F(EffectsTest, TextCircleWithARadiusAndAStartAngle)
{
    // Radius 50 from 90 degrees: the first character at three o'clock. One degree of arc is
    // 50 * 2 pi / 360 = 0.872665; a character 10 wide takes 11.459 degrees, so the second
    // starts at 101.459 degrees: (50 sin, 50 cos) = (49.003, -9.934).
    fx.SetAngle(20);
    double start = 90;
    fx.TextCircle("AB", 200, 100, start, 50.0f);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].x, 250);
    EXPECT_EQ(texts[0].y, 100);
    EXPECT_EQ(texts[1].x, 249);
    EXPECT_EQ(texts[1].y, 90);
    // Turned to 360 - (90 + 5.730) = 264.27 and 360 - (90 + 17.189) = 252.81 degrees.
    EXPECT_EQ(texts[0].escapement, -2643);
    EXPECT_EQ(texts[1].escapement, -2528);
    EXPECT_EQ(fx.Angle(), 20);
    EXPECT_EQ(fx.FontRecord().escapement, -200);
}

TEST_F(EffectsTest, TextCircleOnAYDownCanvasGoesClockwiseOnThePage)
{
    FakeCanvas down(1);
    fx.SetCanvas(&down);
    down.charWidth = 157;
    double start = 0;
    fx.TextCircle("ABCD", 0, 0, start);
    const auto texts = WrittenTexts(down.Recorded());
    ASSERT_EQ(texts.size(), 4u);
    // Twelve o'clock is y - R on a y-down page.
    EXPECT_EQ(texts[0].y, -100);
    EXPECT_EQ(texts[1].x, 100);
    EXPECT_EQ(texts[2].y, 100);
    EXPECT_EQ(texts[0].escapement, 3150);
}

TEST_F(EffectsTest, TextArcStartsAtTheWholeDegreeBelowItsCentredStart)
{
    // Radius 100: one degree is 1.745329 units. The circle's centre lies 100 below (0, 0).
    const double L = 100 * 6.28318530717958 / 360;
    struct Case {
        double degrees;
        int x, y;
    } cases[] = {
        // 90 degrees wide: 360 - 45 = 315: (100 sin 315, -100 + 100 cos 315) = (-70.7, -29.3)
        {90, -71, -29},
        // 91 degrees wide: 360 - 45.5 = 314.5, down to 314: (-71.934, -30.534)
        {91, -72, -31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        FakeCanvas fresh(-1);
        fx.SetCanvas(&fresh);
        float w = float(c.degrees * L);
        if (w / L > c.degrees)
            w = std::nextafter(w, 0.0f); // keep the width from crossing the whole degree
        fresh.charWidth = w;
        float radius = 100;
        fx.TextArc("A", radius, 0.0f, 0.0f);
        const auto texts = WrittenTexts(fresh.Recorded());
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].x, c.x);
        EXPECT_EQ(texts[0].y, c.y);
    }
}

TEST_F(EffectsTest, TextArcWithoutAPositionUsesTheCurrentPosition)
{
    canvas.SetCurrentX(10);
    canvas.SetCurrentY(20);
    canvas.charWidth = 0; // no width: the character stands at twelve o'clock
    float radius = 30;
    fx.TextArc("A", radius);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].x, 10);
    EXPECT_EQ(texts[0].y, 20);
}

TEST_F(EffectsTest, TextVerticalWritesOneFontHeightLowerEachTime)
{
    fx.SetFontHeight(-13);
    fx.SetAngle(30);
    std::vector<std::array<float, 4>> events;
    fx.BoundsChanged = [&](float a, float b, float c, float d) { events.push_back({a, b, c, d}); };
    fx.TextVertical("ABC", 5.0f, 40.0f);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(texts[i].x, 5);
        EXPECT_EQ(texts[i].y, 40 - 13 * int(i));
        EXPECT_EQ(texts[i].escapement, 0); // upright
    }
    // Transparent while writing, opaque after; the escapement follows the angle again.
    const auto modes = fxtest::Only(canvas.Recorded(), {wmf::SETBKMODE});
    ASSERT_EQ(modes.size(), 2u);
    EXPECT_EQ(modes[0].S(0), drawing::TRANSPARENT);
    EXPECT_EQ(modes[1].S(0), drawing::OPAQUE);
    EXPECT_EQ(fx.FontRecord().escapement, -300);
    // One box per character, at the advanced position (the text's own angle turns it).
    EXPECT_EQ(events.size(), 6u);
}

TEST_F(EffectsTest, TextVerticalWithAShadowWritesTheShadowColumnFirst)
{
    fx.SetFontHeight(-10);
    fx.SetAppearance(1);
    fx.SetShadowColor(0x00FF00);
    fx.SetTextColor(0x0000FF);
    fx.TextVertical("AB", 0.0f, 0.0f);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].x, 1);
    EXPECT_EQ(texts[0].y, -1);
    EXPECT_EQ(texts[1].y, -11);
    EXPECT_EQ(texts[0].colour, 0x00FF00u);
    EXPECT_EQ(texts[2].x, 0);
    EXPECT_EQ(texts[2].y, 0);
    EXPECT_EQ(texts[3].y, -10);
    EXPECT_EQ(texts[3].colour, 0x0000FFu);
}

TEST_F(EffectsTest, GrowingLineCopiesGrowThenTheTextInItsOwnColour)
{
    fx.SetFontHeight(-12);
    fx.SetTextColor(0x0000FF);
    float x = 10, y = 20;
    int16_t steps = 3;
    bool animate = true;
    fx.GrowTextLine("Go", x, y, steps, animate);
    EXPECT_FALSE(animate); // a metafile is never repainted
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 4u);
    // inc = -12 / 3 = -4: heights 1, -3, -7, then -12.
    const int16_t heights[] = {1, -3, -7, -12};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(texts[i].height, heights[i]);
        EXPECT_EQ(texts[i].colour, i < 3 ? 0x808080u : 0x0000FFu);
        EXPECT_EQ(texts[i].x, 10);
        EXPECT_EQ(texts[i].y, 20);
    }
    EXPECT_EQ(fx.FontHeight(), -12);
    EXPECT_EQ(fx.TextColor(), 0x0000FF);
}

TEST_F(EffectsTest, GrowingHeightsRoundTheSumHalvesToEven)
{
    // -10 in 4 steps: inc -2.5; 1 - 2.5 = -1.5 -> -2; -2 - 2.5 = -4.5 -> -4; -4 - 2.5 -> -6.
    fx.SetFontHeight(-10);
    float x = 0, y = 0;
    int16_t steps = 4;
    bool animate = false;
    fx.GrowTextVertical("A", x, y, steps, animate);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 5u);
    const int16_t heights[] = {1, -2, -4, -6, -10};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(texts[i].height, heights[i]) << i;
    EXPECT_EQ(fx.FontHeight(), -10);
}

TEST_F(EffectsTest, GrowingArcKeepsTheMeasuringSizeAndEndsAtFullHeight)
{
    fx.SetFontHeight(-12);
    float radius = 100, x = 0, y = 0;
    int16_t steps = 2;
    bool animate = false;
    fx.GrowTextArc("AB", radius, x, y, steps, animate);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts[0].height, 1);
    EXPECT_EQ(texts[2].height, -5);
    EXPECT_EQ(texts[4].height, -12);
    // Every copy is spaced alike: the same positions for each size.
    EXPECT_EQ(texts[0].x, texts[4].x);
    EXPECT_EQ(texts[1].y, texts[5].y);
    EXPECT_EQ(fx.Fontsize(), -9); // -12 * 15 / 20: untouched by the copies
}

TEST_F(EffectsTest, SpiralTurnsEachCopyAndPutsTheAngleBack)
{
    fx.SetFontHeight(-12);
    fx.SetAngle(10);
    float x = 0, y = 0;
    int16_t degrees = 90, steps = 3;
    bool animate = true;
    fx.SpiralText("S", x, y, degrees, steps, animate);
    EXPECT_FALSE(animate);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 4u);
    // turn = 90 / 3 = 30 degrees; y up, so the escapement is -10 times the angle.
    const int16_t escapements[] = {0, -300, -600, -900};
    const int16_t heights[] = {1, -3, -7, -12};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(texts[i].escapement, escapements[i]) << i;
        EXPECT_EQ(texts[i].height, heights[i]) << i;
    }
    EXPECT_EQ(fx.Angle(), 10);
    EXPECT_EQ(fx.FontRecord().escapement, -100);
    EXPECT_EQ(fx.FontHeight(), -12);
}

TEST_F(EffectsTest, NoStepsIsADivisionByZeroThatChangesNothing)
{
    fx.SetFontHeight(-12);
    fx.SetTextColor(0x0000FF);
    fx.SetAngle(5);
    float x = 0, y = 0, radius = 10;
    int16_t steps = 0, degrees = 90;
    bool animate = false;
    const size_t before = canvas.Recorded().size();
    auto expectError = [](auto&& call) {
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const common::AppError& e) {
            EXPECT_EQ(e.number(), 11);
        }
    };
    expectError([&] { fx.GrowTextLine("A", x, y, steps, animate); });
    expectError([&] { fx.GrowTextArc("A", radius, x, y, steps, animate); });
    expectError([&] { fx.GrowTextVertical("A", x, y, steps, animate); });
    expectError([&] { fx.SpiralText("A", x, y, degrees, steps, animate); });
    EXPECT_EQ(canvas.Recorded().size(), before);
    EXPECT_EQ(fx.FontHeight(), -12);
    EXPECT_EQ(fx.TextColor(), 0x0000FF);
    EXPECT_EQ(fx.Angle(), 5);
}

TEST(Effects, WithoutACanvasEveryWriterDoesNothing)
{
    CTextFX fx;
    int events = 0;
    fx.BoundsChanged = [&](float, float, float, float) { ++events; };
    double start = 0;
    float x = 0, y = 0, radius = 10;
    int16_t steps = 0, degrees = 10; // not even the missing steps are noticed
    bool animate = true;
    fx.TextCircle("A", 0, 0, start);
    fx.TextArc("A", radius);
    fx.TextVertical("A");
    fx.GrowTextLine("A", x, y, steps, animate);
    fx.GrowTextArc("A", radius, x, y, steps, animate);
    fx.GrowTextVertical("A", x, y, steps, animate);
    fx.SpiralText("A", x, y, degrees, steps, animate);
    EXPECT_EQ(events, 0);
    EXPECT_TRUE(animate);
}

TEST(Effects, AnimatedCopiesRepaintARealDeviceAfterEachCopy)
{
    fxtest::ImageCanvas canvas(100, 100, true);
    CTextFX fx;
    fx.SetCanvas(&canvas);
    float x = 750, y = -750;
    int16_t steps = 4;
    bool animate = true;
    fx.GrowTextLine("A", x, y, steps, animate);
    EXPECT_TRUE(animate);
    EXPECT_EQ(canvas.refreshCount, 4);
}

TEST(Effects, AnimationOnADeviceThatCannotRepaintIsAnError)
{
    // A device canvas without Refresh: the fake answers a display's technology.
    class NoRefresh : public FakeCanvas {
    public:
        int32_t TypeofDC() const override { return drawing::DT_RASDISPLAY; }
    } canvas;
    CTextFX fx;
    fx.SetCanvas(&canvas);
    fx.SetFontHeight(-12);
    float x = 0, y = 0;
    int16_t steps = 2;
    bool animate = true;
    try {
        fx.GrowTextLine("A", x, y, steps, animate);
        ADD_FAILURE() << "no error";
    } catch (const common::AppError& e) {
        EXPECT_EQ(e.number(), 438);
    }
    // The object's own state is put back before the error reaches the caller.
    EXPECT_EQ(fx.FontHeight(), -12);
    EXPECT_EQ(fx.TextColor(), 0);
}

TEST(Effects, TextVerticalOnAYUpDeviceWritesDownFromThePointInsideTheBox)
{
    // 100 by 200 pixels, twips, y up: (750, -450) is the pixel (50, 30).
    fxtest::ImageCanvas canvas(100, 200, true);
    CTextFX fx;
    fx.SetCanvas(&canvas);
    fx.SetTextAlign(24);
    fx.SetFontHeight(-20);
    fx.TextVertical("III", 750.0f, -450.0f);
    const QImage img = canvas.Image();
    // Baselines at rows 30, 50 and 70, glyphs just above each.
    EXPECT_GT(fxtest::DarkIn(img, 48, 14, 60, 29), 5);
    EXPECT_GT(fxtest::DarkIn(img, 48, 54, 60, 69), 5);
    EXPECT_EQ(fxtest::DarkIn(img, 0, 75, 99, 199), 0);
    EXPECT_EQ(canvas.Dc().SaveLevel(), 0);
}
