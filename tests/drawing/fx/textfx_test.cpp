// The text object: the font record it records, the escapement sign, alignment and the box of
// the (turned) text for each alignment, the shadow, the measuring font in the recording
// canvas's reference device, and text on a real device.

#include "common/error.h"
#include "drawing/cmetafile.h"
#include "drawing/ctextfx.h"
#include "fx_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

using drawing::CMetaFile;
using drawing::CTextFX;
using fxtest::FakeCanvas;
using fxtest::Record;
namespace wmf = drawing::wmf;

namespace {

struct TextBox {
    float x1, y1, x2, y2;
};

void ExpectTextBox(const TextBox& b, float x1, float y1, float x2, float y2, float tol = 1e-3f)
{
    EXPECT_NEAR(b.x1, x1, tol);
    EXPECT_NEAR(b.y1, y1, tol);
    EXPECT_NEAR(b.x2, x2, tol);
    EXPECT_NEAR(b.y2, y2, tol);
}

// A text object on a canvas that measures each character 10 wide and each text 12 high, so
// "ABCD" is 40 by 12.
class TextFXFake : public ::testing::Test {
protected:
    void Use(float scaleHeight)
    {
        canvas = std::make_unique<FakeCanvas>(scaleHeight);
        fx.SetCanvas(canvas.get());
        fx.BoundsChanged = [this](float a, float b, float c, float d) { events.push_back({a, b, c, d}); };
    }
    void SetUp() override { Use(-1); }
    std::vector<Record> Recorded() const { return canvas->Recorded(); }

    std::unique_ptr<FakeCanvas> canvas;
    CTextFX fx;
    std::vector<TextBox> events;
};

} // namespace

// --- bounds ------------------------------------------------------------------------------------------

struct FlatCase {
    int32_t align;
    float scaleHeight;
    TextBox box;
};

TEST_F(TextFXFake, UnturnedBoxForEveryAlignmentAndBothDirectionsOfY)
{
    // At (100, 50), 40 wide and 12 high. With y up, +12 is up the text; with y down, -12 is.
    const FlatCase cases[] = {
        {24, -1, {100, 50, 140, 62}}, {26, -1, {60, 50, 100, 62}}, {30, -1, {80, 50, 120, 62}},
        {8, -1, {100, 50, 140, 62}},  {10, -1, {60, 50, 100, 62}}, {14, -1, {80, 50, 120, 62}},
        {0, -1, {100, 50, 140, 38}},  {2, -1, {60, 50, 100, 38}},  {6, -1, {80, 50, 120, 38}},
        {24, 1, {100, 50, 140, 38}},  {30, 0, {80, 50, 120, 38}},  {0, 1, {100, 50, 140, 62}},
        {6, 1, {80, 50, 120, 62}},
        // An alignment the bounds do not know: the point (0, 0).
        {1, -1, {0, 0, 0, 0}},        {16, -1, {0, 0, 0, 0}},
    };
    for (const FlatCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "align " << c.align << ", scale height " << c.scaleHeight);
        Use(c.scaleHeight);
        fx.SetTextAlign(c.align);
        events.clear();
        fx.TextLine("ABCD", 100.0f, 50.0f);
        ASSERT_EQ(events.size(), 1u);
        ExpectTextBox(events[0], c.box.x1, c.box.y1, c.box.x2, c.box.y2, 0);
    }
}

struct TurnedCase {
    int32_t align;
    TextBox first, second; // (top-left, bottom-right), (top-right, bottom-left)
};

TEST_F(TextFXFake, TurnedBoxCornersForEveryAlignment)
{
    // Angle 90 at (100, 50), 40 wide and 12 high, y up: the text runs up the page (U(d) =
    // (0, d)), up the text is to the left (V(d) = (-d, 0)), and down the text to the right.
    const TurnedCase cases[] = {
        {0, {100, 50, 112, 90}, {100, 90, 112, 50}},
        {2, {100, 10, 112, 50}, {100, 50, 112, 10}},
        {6, {100, 30, 112, 70}, {100, 70, 112, 30}},
        {24, {88, 50, 100, 90}, {88, 90, 100, 50}},
        {8, {88, 50, 100, 90}, {88, 90, 100, 50}},
        {26, {88, 10, 100, 50}, {88, 50, 100, 10}},
        {10, {88, 10, 100, 50}, {88, 50, 100, 10}},
        {30, {88, 30, 100, 70}, {88, 70, 100, 30}},
        {14, {88, 30, 100, 70}, {88, 70, 100, 30}},
        {3, {0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const TurnedCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "align " << c.align);
        Use(-1);
        fx.SetTextAlign(c.align);
        fx.SetAngle(90);
        events.clear();
        fx.TextLine("ABCD", 100.0f, 50.0f);
        ASSERT_EQ(events.size(), 2u);
        ExpectTextBox(events[0], c.first.x1, c.first.y1, c.first.x2, c.first.y2);
        ExpectTextBox(events[1], c.second.x1, c.second.y1, c.second.x2, c.second.y2);
    }
}

TEST_F(TextFXFake, TurnedBoxAtTheOriginSpansTheRotatedText)
{
    fx.SetTextAlign(24);
    fx.SetAngle(90);
    fx.TextLine("ABCD", 0.0f, 0.0f);
    ASSERT_EQ(events.size(), 2u);
    // Corners bottom-left (0, 0), top-left (-12, 0), top-right (-12, 40), bottom-right (0, 40).
    ExpectTextBox(events[0], -12, 0, 0, 40);
    ExpectTextBox(events[1], -12, 40, 0, 0);
}

TEST_F(TextFXFake, ThirtyDegreesCentredOnTheBaseline)
{
    // U(20) = (17.320508, 10), V(12) = (12 cos 120, 12 sin 120) = (-6, 10.392305).
    fx.SetTextAlign(30);
    fx.SetAngle(30);
    fx.TextLine("ABCD", 0.0f, 0.0f);
    ASSERT_EQ(events.size(), 2u);
    // top-left = bottom-left + V = (-17.320508 - 6, -10 + 10.392305)
    ExpectTextBox(events[0], -23.320508f, 0.392305f, 17.320508f, 10);
    ExpectTextBox(events[1], 11.320508f, 20.392305f, -17.320508f, -10);
}

// --- escapement, alignment, colour ---------------------------------------------------------------

TEST(TextFXCanvas, AngleSetBeforeTheCanvasTakesItsSignWhenTheCanvasComes)
{
    for (float scaleHeight : {-1.0f, 1.0f}) {
        SCOPED_TRACE(scaleHeight);
        CTextFX fx;
        fx.SetAngle(30);
        EXPECT_EQ(fx.FontRecord().escapement, 0);
        FakeCanvas canvas(scaleHeight);
        fx.SetCanvas(&canvas);
        EXPECT_EQ(fx.FontRecord().escapement, scaleHeight < 0 ? -300 : 300);
        fx.SetAngle(12.25f); // -122.5 -> -122, halves to even
        EXPECT_EQ(fx.FontRecord().escapement, scaleHeight < 0 ? -122 : 122);
        fx.TextLine("x", 0.0f, 0.0f);
        const auto fonts = fxtest::Only(canvas.Recorded(), {wmf::CREATEFONTINDIRECT});
        ASSERT_EQ(fonts.size(), 1u);
        EXPECT_EQ(fxtest::FontOf(fonts[0]).escapement, scaleHeight < 0 ? -122 : 122);
    }
}

TEST(TextFXCanvas, AnAngleThatIsNoNumberKeepsTheOldEscapement)
{
    CTextFX fx;
    FakeCanvas canvas;
    fx.SetCanvas(&canvas);
    fx.SetAngle(45);
    fx.SetAngle(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(fx.FontRecord().escapement, -450);
    fx.SetAngle(std::numeric_limits<float>::infinity());
    EXPECT_EQ(fx.FontRecord().escapement, -450);
}

TEST(TextFXCanvas, AlignmentSetBeforeTheCanvasIsLost)
{
    CTextFX fx;
    fx.SetTextAlign(24);
    EXPECT_EQ(fx.TextAlign(), 0);
    FakeCanvas canvas;
    fx.SetCanvas(&canvas);
    EXPECT_EQ(canvas.Recorder().TextAlign(), 0u);
    fx.SetTextAlign(24);
    EXPECT_EQ(fx.TextAlign(), 24);
    const auto aligns = fxtest::Only(canvas.Recorded(), {wmf::SETTEXTALIGN});
    ASSERT_EQ(aligns.size(), 1u);
    EXPECT_EQ(aligns[0].S(0), 24);
}

TEST(TextFXCanvas, TextColourReachesTheCanvasWhenSetAndWhenTheCanvasComes)
{
    CTextFX fx;
    fx.SetTextColor(0x123456);
    FakeCanvas canvas;
    fx.SetCanvas(&canvas);
    EXPECT_EQ(canvas.Recorder().TextColor(), 0x123456u);
    fx.SetTextColor(0x00FF00);
    EXPECT_EQ(canvas.Recorder().TextColor(), 0x00FF00u);
}

TEST(TextFXCanvas, NoObjectIsNotAValidCanvas)
{
    CTextFX fx;
    FakeCanvas canvas;
    fx.SetCanvas(&canvas);
    try {
        fx.SetCanvas(nullptr);
        ADD_FAILURE() << "no error";
    } catch (const common::AppError& e) {
        EXPECT_EQ(e.number(), 91);
        EXPECT_EQ(e.description(), "Not a valid Canvas!");
    }
    EXPECT_EQ(fx.Canvas(), &canvas);
}

TEST(TextFXCanvas, WithoutACanvasNothingIsWrittenAndAfterDestroyTextLineFails)
{
    CTextFX fx;
    int events = 0;
    fx.BoundsChanged = [&](float, float, float, float) { ++events; };
    fx.TextLine("abc", 1.0f, 2.0f);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(fx.TypeofDC(), 0);
    FakeCanvas canvas;
    fx.SetCanvas(&canvas);
    EXPECT_EQ(fx.TypeofDC(), drawing::DT_METAFILE);
    fx.Destroy();
    EXPECT_EQ(fx.TypeofDC(), 0);
    try {
        fx.TextLine("abc", 1.0f, 2.0f);
        ADD_FAILURE() << "no error";
    } catch (const common::AppError& e) {
        EXPECT_EQ(e.number(), 91);
    }
    fx.SetAngle(10); // ignores the missing canvas
    EXPECT_EQ(fx.Angle(), 10);
}

// --- what a text records --------------------------------------------------------------------------

TEST_F(TextFXFake, EachTextMakesSelectsAndDeletesItsOwnFont)
{
    fx.TextLine("Hi", 10.5f, 11.5f);
    const auto recs = Recorded();
    std::vector<uint16_t> functions;
    for (const Record& r : recs)
        functions.push_back(r.function);
    EXPECT_EQ(functions, (std::vector<uint16_t>{wmf::SETTEXTCOLOR, wmf::CREATEFONTINDIRECT, wmf::SELECTOBJECT,
                                                wmf::TEXTOUT, wmf::SELECTOBJECT, wmf::DELETEOBJECT}));
    const auto t = fxtest::TextOf(recs[3]);
    EXPECT_EQ(t.text, "Hi");
    EXPECT_EQ(t.x, 10); // halves to even
    EXPECT_EQ(t.y, 12);
}

TEST_F(TextFXFake, FontRecordFromTheFontMembers)
{
    fx.SetFontName("Times New Roman");
    fx.SetFontsize(12); // 12 * -20 / 15 = -16
    fx.SetFontBold(true);
    fx.SetFontItalic(true);
    fx.SetFontUnderline(true);
    fx.SetFontStrikethru(true);
    fx.TextLine("x", 0.0f, 0.0f);
    const auto fonts = fxtest::Only(Recorded(), {wmf::CREATEFONTINDIRECT});
    ASSERT_EQ(fonts.size(), 1u);
    const auto f = fxtest::FontOf(fonts[0]);
    EXPECT_EQ(f.height, -16);
    EXPECT_EQ(f.weight, 700);
    EXPECT_EQ(f.italic, 255);
    EXPECT_EQ(f.underline, 255);
    EXPECT_EQ(f.strikeOut, 255);
    EXPECT_EQ(f.face, "Times New Roman");
    EXPECT_EQ(fx.FontName(), "Times New Roman");
}

struct SizeCase {
    int32_t points;
    int32_t height;
};

TEST(TextFXFont, SizeAndHeightFollowEachOther)
{
    CTextFX fx;
    // Construction: 10 points, Arial, 400, no flags; 10 * -20 / 15 = -13.33 -> -13.
    EXPECT_EQ(fx.FontRecord().height, -13);
    EXPECT_EQ(fx.FontRecord().FaceName(), "Arial");
    EXPECT_EQ(fx.FontRecord().weight, 400);
    EXPECT_EQ(fx.FontName(), "");
    EXPECT_EQ(fx.Fontsize(), 10);
    EXPECT_EQ(fx.GrowColor(), 0x808080);
    EXPECT_EQ(fx.ShadowOffsetX(), 1);
    EXPECT_EQ(fx.ShadowOffsetY(), -1);
    for (const SizeCase& c : {SizeCase{8, -11}, SizeCase{9, -12}, SizeCase{11, -15}, SizeCase{12, -16},
                              SizeCase{72, -96}}) {
        fx.SetFontsize(c.points);
        EXPECT_EQ(fx.FontHeight(), c.height) << c.points;
        EXPECT_EQ(fx.Fontsize(), c.points);
    }
    fx.SetFontHeight(-240); // 240 logical units: -240 * 15 / 20 = -180 points
    EXPECT_EQ(fx.FontHeight(), -240);
    EXPECT_EQ(fx.Fontsize(), -180);
    fx.SetFontBold(true);
    fx.SetFontBold(false);
    EXPECT_EQ(fx.FontRecord().weight, 400);
}

TEST(TextFXFont, FaceNameIsCutAt31AndAShortNameAfterALongOneIsExact)
{
    CTextFX fx;
    fx.SetFontName("Fifteen Letters");
    fx.SetFontName("Arial");
    EXPECT_EQ(fx.FontRecord().FaceName(), "Arial");
    fx.SetFontName(std::string(40, 'W'));
    EXPECT_EQ(fx.FontRecord().FaceName(), std::string(31, 'W'));
}

TEST_F(TextFXFake, ShadowIsWrittenFirstOneUnitRightAndDownInItsColour)
{
    fx.SetTextColor(0x0000FF);
    fx.SetAppearance(1);
    fx.SetShadowColor(0x808080);
    fx.TextLine("S", 100.0f, 50.0f);
    const auto recs = fxtest::Only(Recorded(), {wmf::SETTEXTCOLOR, wmf::TEXTOUT});
    ASSERT_EQ(recs.size(), 6u); // canvas colour, colour set, shadow colour, shadow, colour, text
    EXPECT_EQ(recs[2].D(0), 0x808080u);
    EXPECT_EQ(fxtest::TextOf(recs[3]).x, 101);
    EXPECT_EQ(fxtest::TextOf(recs[3]).y, 49);
    EXPECT_EQ(recs[4].D(0), 0x0000FFu);
    EXPECT_EQ(fxtest::TextOf(recs[5]).x, 100);
    EXPECT_EQ(fxtest::TextOf(recs[5]).y, 50);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(TextFXFake, WithoutAPositionTheTextGoesToTheCanvasesCurrentPosition)
{
    canvas->SetCurrentX(7);
    canvas->SetCurrentY(-9);
    fx.TextLine("at");
    const auto texts = fxtest::Only(Recorded(), {wmf::TEXTOUT});
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(fxtest::TextOf(texts[0]).x, 7);
    EXPECT_EQ(fxtest::TextOf(texts[0]).y, -9);
}

TEST_F(TextFXFake, TextIsWrittenInTheAnsiCodePage)
{
    fx.TextLine("12\xC2\xBD\xC2\xB0", 0.0f, 0.0f); // "12½°"
    const auto texts = fxtest::Only(Recorded(), {wmf::TEXTOUT});
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(fxtest::TextOf(texts[0]).text, "12\xBD\xB0");
}

TEST_F(TextFXFake, APositionGdiCannotTakeFailsAndLeavesNoFontBehind)
{
    fx.SetAppearance(1);
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), 3e9f}) {
        try {
            fx.TextLine("x", bad, 0.0f);
            ADD_FAILURE() << "no error";
        } catch (const common::AppError& e) {
            EXPECT_EQ(e.number(), 6);
        }
    }
    EXPECT_TRUE(fxtest::Only(Recorded(), {wmf::TEXTOUT, wmf::CREATEFONTINDIRECT}).empty());
    EXPECT_TRUE(events.empty());
}

// --- on the recording canvas: the measuring font and real widths ------------------------------

// Liberation Sans has the advance widths of Arial: every digit is 1139 of 2048 units, and a
// character height of 2048 units gives ascent 1854 + descent 434 = 2288.
class TextFXMeta : public ::testing::Test {
protected:
    void SetUp() override
    {
        meta.SetTextFX(&fx);
        fx.SetCanvas(&meta);
        auto canvasHook = fx.BoundsChanged;
        fx.BoundsChanged = [this, canvasHook](float a, float b, float c, float d) {
            events.push_back({a, b, c, d});
            canvasHook(a, b, c, d);
        };
        meta.Cls();
        fx.SetFontName("Arial");
        fx.SetFontHeight(-2048);
    }
    CMetaFile meta;
    CTextFX fx;
    std::vector<TextBox> events;
};

TEST_F(TextFXMeta, TheCanvasMeasuresInTheTextObjectsFont)
{
    EXPECT_NEAR(meta.TextWidth("00"), 2278, 1);
    EXPECT_NEAR(meta.TextHeight("00"), 2288, 1);
    fx.SetFontHeight(-1024);
    EXPECT_NEAR(meta.TextWidth("00"), 1139, 1);
    fx.SetFontsize(10); // -13: 13 * 1139 / 2048 = 7.23 a digit
    EXPECT_NEAR(meta.TextWidth("0000000000"), 72, 1);
    fx.SetFontHeight(-2048);
    fx.SetFontBold(true); // bold digits are as wide as regular ones in Arial
    EXPECT_NEAR(meta.TextWidth("00"), 2278, 1);
}

TEST_F(TextFXMeta, SettingTheSameHeightAgainMeasuresInTheTextObjectsFontAfterTheCanvasChoseItsOwn)
{
    // Arial's digits are 1139/2048 of an em wide: "00" is 2278 at a height of 2048, 1139 at
    // 1024. The canvas's own font (its FontHeight) takes the reference in between; the text
    // object's height set again, unchanged, gives the reference its font back.
    EXPECT_NEAR(meta.TextWidth("00"), 2278, 1);
    meta.SetFontName("Arial");
    meta.SetFontHeight(-1024);
    EXPECT_NEAR(meta.TextWidth("00"), 1139, 1);
    fx.SetFontHeight(-2048);
    EXPECT_NEAR(meta.TextWidth("00"), 2278, 1);
    // And set again with nothing between, it still measures in it.
    fx.SetFontHeight(-2048);
    EXPECT_NEAR(meta.TextWidth("00"), 2278, 1);
}

struct RealCase {
    int32_t align;
    float angle;
    TextBox first, second;
};

TEST_F(TextFXMeta, WidthAndBoundsForThreeAlignmentsAndTwoAngles)
{
    // "00": w = 2278, h = 2288, at (0, 0), y up.
    // At 30 degrees: U(2278) = (1972.806, 1139), U(1139) = (986.403, 569.5),
    // V(2288) = (-1144, 1981.466), down = (1144, -1981.466).
    const RealCase cases[] = {
        {24, 0, {0, 0, 2278, 2288}, {}},
        {6, 0, {-1139, 0, 1139, -2288}, {}},
        {26, 0, {-2278, 0, 0, 2288}, {}},
        {24, 30, {-1144, 1981.466f, 1972.806f, 1139}, {828.806f, 3120.466f, 0, 0}},
        // centre top: top-left = -U/2 = (-986.403, -569.5); top-right = (986.403, 569.5);
        // bottom-left = top-left + down = (157.597, -2550.966); bottom-right = (2130.403, -1411.966)
        {6, 30, {-986.403f, -569.5f, 2130.403f, -1411.966f}, {986.403f, 569.5f, 157.597f, -2550.966f}},
        // right baseline: top-right = V = (-1144, 1981.466); top-left = (-3116.806, 842.466);
        // bottom-left = -U = (-1972.806, -1139)
        {26, 30, {-3116.806f, 842.466f, 0, 0}, {-1144, 1981.466f, -1972.806f, -1139}},
    };
    for (const RealCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "align " << c.align << ", angle " << c.angle);
        fx.SetTextAlign(c.align);
        fx.SetAngle(c.angle);
        events.clear();
        fx.TextLine("00", 0.0f, 0.0f);
        ASSERT_EQ(events.size(), c.angle == 0 ? 1u : 2u);
        ExpectTextBox(events[0], c.first.x1, c.first.y1, c.first.x2, c.first.y2, 2.5f);
        if (c.angle != 0)
            ExpectTextBox(events[1], c.second.x1, c.second.y1, c.second.x2, c.second.y2, 2.5f);
    }
    // The canvas's box takes in every corner of every text.
    meta.MetaClose();
    EXPECT_NEAR(meta.MinX(), -3116.806, 2.5);
    EXPECT_NEAR(meta.MinY(), -2550.966, 2.5);
    EXPECT_NEAR(meta.MaxX(), 2278, 2.5);
    EXPECT_NEAR(meta.MaxY(), 3120.466, 2.5);
}

TEST_F(TextFXMeta, ATurnedTextIsReadBackAsOneTurnedBox)
{
    auto ExpectBox = [](const CMetaFile::TextBox& b, float x1, float y1, float x2, float y2, float tol) {
        ExpectTextBox({b.x1, b.y1, b.x2, b.y2}, x1, y1, x2, y2, tol);
    };
    // "00" (w 2278, h 2288) from its base line's start at the origin, turned 45 degrees, y up:
    // its corners bottom left (0, 0), bottom right U(w) = (1610.8, 1610.8), top left V(h) =
    // (-1617.9, 1617.9), top right (-7.1, 3228.7). It reports its two diagonals, one nearly
    // level (y 1610.8 to 1617.9) and one nearly upright (x -7.1 to 0): a diamond.
    fx.SetTextAlign(24);
    fx.SetAngle(45);
    fx.TextLine("00", 0.0f, 0.0f);
    // A level text after it, on its own: a box of its own.
    fx.SetAngle(0);
    fx.TextLine("00", 3000.0f, 0.0f);
    ASSERT_EQ(meta.TextBoxes().size(), 3u);
    const std::vector<CMetaFile::WrittenText> texts = meta.WrittenTexts();
    ASSERT_EQ(texts.size(), 2u);
    const drawing::TurnedBox& d = texts[0].box;
    EXPECT_EQ(texts[0].count, 2);
    EXPECT_NEAR(d.x, 0, 0.01);
    EXPECT_NEAR(d.y, 0, 0.01);
    EXPECT_NEAR(d.length, 2278, 0.05);
    EXPECT_NEAR(d.height, 2288, 0.05);
    EXPECT_NEAR(d.ux, std::sqrt(0.5), 1e-6);
    EXPECT_NEAR(d.uy, std::sqrt(0.5), 1e-6);
    EXPECT_NEAR(d.vx, -std::sqrt(0.5), 1e-6);
    EXPECT_NEAR(d.vy, std::sqrt(0.5), 1e-6);
    const CMetaFile::TextBox e = texts[0].Extent();
    ExpectBox(e, -1617.9f, 0, 1610.8f, 3228.7f, 0.1f);
    EXPECT_EQ(texts[1].count, 1);
    ExpectBox(texts[1].Extent(), 3000, 0, 5278, 2288, 0.5f);

    // A text from (400, 1700) to (700, 1900) stands in the diamond's empty right corner, clear
    // of both diagonals: along the text's line (x + y) / sqrt 2 runs 1485 to 1838 of its 2278,
    // across it (y - x) / sqrt 2 707 to 1060 of 2288. It covers the diamond, and the text it
    // covers reaches as far as the diamond does, to step past.
    const std::optional<CMetaFile::TextBox> over = meta.TextBoxOver(400, 1700, 700, 1900);
    ASSERT_TRUE(over.has_value());
    ExpectBox(*over, e.x1, e.y1, e.x2, e.y2, 0);
    // Within the diamond's level extent but outside the diamond: the corner at (1500, 200),
    // (1300, 100) to (1500, 300), lies (100 - 1500) / sqrt 2 = -990 across: below its foot.
    EXPECT_FALSE(meta.TextBoxOver(1300, 100, 1500, 300).has_value());
    // The level text is its own.
    const std::optional<CMetaFile::TextBox> level = meta.TextBoxOver(5000, 1000, 5200, 1200);
    ASSERT_TRUE(level.has_value());
    ExpectBox(*level, 3000, 0, 5278, 2288, 0.5f);
    // As it prints, its descent included: the box grown by a fifth of its height (2288) on
    // every side, 457.6. A text from (3500, -300) to (3700, -100) stands under its foot, in
    // that descent: clear of the box reported, over the inked one, whose extent runs 2542.4
    // to 5735.6 across and -457.6 to 2745.6 up. One from y -700 to -500 is clear of both.
    EXPECT_FALSE(meta.TextBoxOver(3500, -300, 3700, -100).has_value());
    const std::optional<CMetaFile::TextBox> inked = meta.InkedTextOver(3500, -300, 3700, -100);
    ASSERT_TRUE(inked.has_value());
    ExpectBox(*inked, 2542.4f, -457.6f, 5735.6f, 2745.6f, 0.5f);
    EXPECT_FALSE(meta.InkedTextOver(3500, -700, 3700, -500).has_value());

    // A text shorter than it is high ("0", half of "00": 1139 by 2288) prints the descent of
    // its height all the same: its inked box ends 457.6 past its end, at 3000 + 1139 + 457.6
    // = 4596.6. A text from x 4400 to 4500 stands in that, 261 past the text's end (more than
    // a fifth of its length, 227.8).
    meta.Cls();
    fx.TextLine("0", 3000.0f, 0.0f);
    const std::optional<CMetaFile::TextBox> shortInked = meta.InkedTextOver(4400, 1000, 4500, 1200);
    ASSERT_TRUE(shortInked.has_value());
    ExpectBox(*shortInked, 2542.4f, -457.6f, 4596.6f, 2745.6f, 0.5f);
    EXPECT_FALSE(meta.InkedTextOver(4700, 1000, 4800, 1200).has_value());

    // The same level text written twice at one place is two texts, not one turned one; an
    // upright text is one box, its corners those of its diagonals.
    meta.Cls();
    fx.TextLine("00", 0.0f, 0.0f);
    fx.TextLine("00", 0.0f, 0.0f);
    EXPECT_EQ(meta.WrittenTexts().size(), 2u);
    meta.Cls();
    fx.SetAngle(90);
    fx.TextLine("00", 0.0f, 0.0f);
    const std::vector<CMetaFile::WrittenText> upright = meta.WrittenTexts();
    ASSERT_EQ(upright.size(), 1u);
    // From (0, 0) up 2278, its top to the left: x -2288 to 0.
    ExpectBox(upright[0].Extent(), -2288, 0, 0, 2278, 0.5f);
    EXPECT_NEAR(upright[0].box.Thickness(), 2278, 0.05);
}

TEST_F(TextFXMeta, TextUpOnAYUpTargetAfterPlayback)
{
    // 90 degrees on a y-up target is an escapement of -900 in the record, and the text runs up
    // the screen when played.
    fx.SetTextAlign(24);
    fx.SetFontHeight(-20);
    fx.SetAngle(90);
    fx.TextLine("HHHH", 100.0f, 100.0f);
    meta.MetaClose();
    const auto* bits = drawing::GetMetaFileBits(meta.hmf());
    ASSERT_NE(bits, nullptr);
    const auto fonts = fxtest::Only(fxtest::Records(*bits), {wmf::CREATEFONTINDIRECT});
    bool seen = false;
    for (const Record& f : fonts)
        seen = seen || (fxtest::FontOf(f).escapement == -900 && fxtest::FontOf(f).height == -20);
    EXPECT_TRUE(seen);

    const QImage img = fxtest::PlayInto(meta.hmf(), 200, 200, true);
    // Device (100, 100) is the reference point; the text goes up from it, its glyphs to the
    // left of the baseline.
    EXPECT_GT(fxtest::DarkIn(img, 84, 60, 99, 99), 20);
    EXPECT_EQ(fxtest::DarkIn(img, 103, 0, 199, 199), 0);
    EXPECT_EQ(fxtest::DarkIn(img, 0, 103, 199, 199), 0);
}

// --- a real device --------------------------------------------------------------------------------

TEST(TextFXDevice, TextLineMapsTheScaleToPixelsAndPutsTheDeviceBack)
{
    // 200 by 100 pixels, twips with y up: (1500, -750) is the pixel (100, 50).
    fxtest::ImageCanvas canvas(200, 100, true);
    CTextFX fx;
    fx.SetCanvas(&canvas);
    std::vector<TextBox> events;
    fx.BoundsChanged = [&](float a, float b, float c, float d) { events.push_back({a, b, c, d}); };
    fx.SetTextAlign(24);
    fx.SetFontHeight(-20);
    EXPECT_EQ(fx.FontRecord().escapement, 0);
    fx.TextLine("HHHH", 1500.0f, -750.0f);
    EXPECT_EQ(canvas.Dc().MapMode(), drawing::MM_TEXT);
    EXPECT_EQ(canvas.Dc().SaveLevel(), 0);
    const QImage img = canvas.Image();
    EXPECT_GT(fxtest::DarkIn(img, 100, 30, 150, 50), 20); // right of and above the point
    EXPECT_EQ(fxtest::DarkIn(img, 0, 0, 97, 99), 0);
    EXPECT_EQ(fxtest::DarkIn(img, 0, 53, 199, 99), 0);
    // The box in the canvas's own units: 40 wide (4 x 10), 12 high, up the page.
    ASSERT_EQ(events.size(), 1u);
    ExpectTextBox(events[0], 1500, -750, 1540, -738, 0);
}

TEST(TextFXDevice, ShadowOnADeviceIsOffsetInPixels)
{
    fxtest::ImageCanvas canvas(100, 60, false);
    canvas.Dc().SetBkMode(drawing::TRANSPARENT);
    CTextFX fx;
    fx.SetCanvas(&canvas);
    fx.SetTextAlign(24);
    fx.SetFontHeight(-30);
    fx.SetAppearance(1);
    fx.SetShadowColor(0x0000FF);
    fx.SetShadowOffsetX(3);
    fx.SetShadowOffsetY(3);
    // Twips, y down: (150, 600) is the pixel (10, 40).
    fx.TextLine("I", 150.0f, 600.0f);
    const QImage img = canvas.Image();
    int red = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) == 0xFF0000u)
                ++red;
    EXPECT_GT(red, 5); // the shadow shows beside the black text
}
