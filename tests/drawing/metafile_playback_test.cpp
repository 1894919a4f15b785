// Playback of a recording into a picture box: the window and viewport that MetaPlay asks
// for, what lands on the pixels, and CalcPointSize.

#include "common/error.h"
#include "drawing/cmetafile.h"
#include "platform/picture_box.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

using drawing::CMetaFile;
using drawing::DcFromHandle;
using drawing::DeviceContext;

namespace {

// A box of 320 by 320 pixels: 4800 by -4800 twips with y growing upwards.
struct Box {
    platform::PictureBox box;
    Box(int w = 320, int h = 320, bool yUp = true)
    {
        box.resize(w, h);
        if (yUp)
            box.SetScaleHeight(-box.ScaleHeight());
    }
};

// Records a drawing: `draw` draws on the recording context; the box is widened by `bounds`.
void Record(CMetaFile& m, std::array<float, 4> bounds, const std::function<void(DeviceContext&)>& draw = {})
{
    m.Cls();
    m.DrawFXEvent_BoundsChanged(bounds[0], bounds[1], bounds[2], bounds[3]);
    if (draw)
        draw(*DcFromHandle(m.hdc()));
    m.MetaClose();
}

void Line(DeviceContext& dc, int x1, int y1, int x2, int y2)
{
    dc.MoveToEx(x1, y1);
    dc.LineTo(x2, y2);
}

bool Dark(const QImage& img, int x, int y) { return qGray(img.pixel(x, y)) < 128; }

// Dark anywhere in rows y-1 .. y+1 at column x (the rasteriser may put a line on either side
// of a pixel edge).
bool DarkNearRow(const QImage& img, int x, int y)
{
    for (int dy = -1; dy <= 1; ++dy)
        if (y + dy >= 0 && y + dy < img.height() && Dark(img, x, y + dy))
            return true;
    return false;
}

bool DarkNearColumn(const QImage& img, int x, int y)
{
    for (int dx = -1; dx <= 1; ++dx)
        if (x + dx >= 0 && x + dx < img.width() && Dark(img, x + dx, y))
            return true;
    return false;
}

} // namespace

struct MappingCase {
    const char* name;
    std::array<float, 4> bounds;
    std::optional<double> border, extentX, extentY, originX, originY;
    int winExtX, winExtY, winOrgX, winOrgY, vpExtX, vpExtY, vpOrgX, vpOrgY;
};

// Worked by hand for the 4800 x -4800 box (15 twips a pixel; ScaleY of a user value is
// value x -1 / 15 pixels):
//  - square: ratio 1, no offsets.
//  - wide 2000 x 1000: A = 4800 x 1000, C = 4800 x 2000, ratio 0.5, yOffset = (0.5 x -4800 + 4800) / 2
//    = 1200 user units = -80 pixels, so the origin is 0 - (-80) = 80 pixels down.
//  - with Border 75 (5 px): B2 = 150; extents (4650 / 15, 4650 / 15) = 310; ratio still 0.5;
//    yOffset from the full extent: 1200; origin (5, 5 + 80).
//  - OriginX 0, OriginY -720: centred, y = ScaleY(-720 - 75) + 80 = 53 + 80 = 133.
//  - OriginX 150, OriginY -300 (a product other than 0): (ScaleX(225), ScaleY(-4800 - 300 + 75))
//    = (15, 335).
//  - tall 1000 x 2000: ratio 2, xOffset = (4800 / 2 - 4800) / 2 = -1200 -> 80 pixels right.
TEST(MetaPlay, WindowAndViewportTable)
{
    const MappingCase cases[] = {
        {"square, no arguments", {0, 0, 1000, 1000}, {}, {}, {}, {}, {}, 1000, -1000, 0, 1000, 320, 320, 0, 0},
        {"wide in a square box", {0, 0, 2000, 1000}, {}, {}, {}, {}, {}, 2000, -1000, 0, 1000, 320, 320, 0, 80},
        {"wide with a border", {0, 0, 2000, 1000}, 75, {}, {}, {}, {}, 2000, -1000, 0, 1000, 310, 310, 5, 85},
        {"origin x 0 counts as none", {0, 0, 2000, 1000}, 75, {}, {}, 0, -720, 2000, -1000, 0, 1000, 310, 310, 5, 133},
        {"origin y 0 counts as none", {0, 0, 2000, 1000}, 75, {}, {}, 100, 0, 2000, -1000, 0, 1000, 310, 310, 5, 85},
        {"origin given", {0, 0, 2000, 1000}, 75, {}, {}, 150, -300, 2000, -1000, 0, 1000, 310, 310, 15, 335},
        {"tall in a square box", {0, 0, 1000, 2000}, {}, {}, {}, {}, {}, 1000, -2000, 0, 2000, 320, 320, 80, 0},
        {"drawing around the origin", {-500, -250, 500, 250}, {}, {}, {}, {}, {}, 1000, -500, -500, 250, 320, 320, 0, 80},
        {"bounds rounded half to even", {0.5f, 0, 1000.5f, 1000}, {}, {}, {}, {}, {}, 1000, -1000, 0, 1000, 320, 320, 0, 0},
    };
    for (const auto& c : cases) {
        Box b;
        CMetaFile m;
        m.SetCanvas(&b.box);
        Record(m, c.bounds);
        m.MetaPlay(c.border, c.extentX, c.extentY, c.originX, c.originY);
        const auto& p = m.LastPlayMapping();
        EXPECT_EQ(p.mapMode, 7) << c.name;
        EXPECT_EQ(p.windowExt, (drawing::Size{c.winExtX, c.winExtY})) << c.name;
        EXPECT_EQ(p.windowOrg, (drawing::Point{c.winOrgX, c.winOrgY})) << c.name;
        EXPECT_EQ(p.viewportExt, (drawing::Size{c.vpExtX, c.vpExtY})) << c.name;
        EXPECT_EQ(p.viewportOrg, (drawing::Point{c.vpOrgX, c.vpOrgY})) << c.name;
    }
}

TEST(MetaPlay, TargetWithYDownUsesTheLowCornerAsOrigin)
{
    Box b(320, 320, false);
    CMetaFile m;
    m.SetCanvas(&b.box);
    Record(m, {-100, -50, 900, 950});
    m.SetMapMode(8);
    m.MetaPlay(75);
    const auto& p = m.LastPlayMapping();
    EXPECT_EQ(p.mapMode, 8);
    EXPECT_EQ(p.windowExt, (drawing::Size{1000, 1000}));
    EXPECT_EQ(p.windowOrg, (drawing::Point{-100, -50}));
    EXPECT_EQ(p.viewportExt, (drawing::Size{310, 310}));
    EXPECT_EQ(p.viewportOrg, (drawing::Point{5, 5}));
}

TEST(MetaPlay, BorderDoubledHalvesToEven)
{
    struct Case {
        double border;
        int extent;
    };
    // B2 = 2 x Border rounded half to even: 2.25 -> 4.5 -> 4; 2.75 -> 5.5 -> 6; 0.25 -> 0; 0.75 -> 2
    for (const Case c : {Case{2.25, 96}, Case{2.75, 94}, Case{2.5, 95}, Case{0.25, 100}, Case{0.75, 98}}) {
        Box b(100, 100, false);
        b.box.SetScaleMode(platform::vbPixels);
        CMetaFile m;
        m.SetCanvas(&b.box);
        Record(m, {0, 0, 10, 10});
        m.MetaPlay(c.border, 100.0, 100.0);
        EXPECT_EQ(m.LastPlayMapping().viewportExt.cx, c.extent) << c.border;
    }
}

TEST(MetaPlay, OverflowingBorderIsPassedOnAsAnError)
{
    Box b;
    CMetaFile m;
    m.SetCanvas(&b.box);
    Record(m, {0, 0, 10, 10});
    try {
        m.MetaPlay(1e6);
        FAIL() << "no error";
    } catch (const common::AppError& e) {
        EXPECT_EQ(e.number(), 6);
    }
    EXPECT_FALSE(b.box.HasPicture());
}

TEST(MetaPlay, LinesLandWhereTheMappingPutsThem)
{
    Box b;
    CMetaFile m;
    m.SetCanvas(&b.box);
    // A square drawing: 0.32 pixels a unit, y up: logical y maps to row (1000 - y) x 0.32.
    Record(m, {0, 0, 1000, 1000}, [](DeviceContext& dc) {
        Line(dc, 0, 900, 1000, 900);   // row 32
        Line(dc, 250, 0, 250, 1000);   // column 80
    });
    m.MetaPlay();
    const QImage img = b.box.Snapshot();
    ASSERT_EQ(img.size(), QSize(320, 320));
    for (int x : {10, 150, 300})
        EXPECT_TRUE(DarkNearRow(img, x, 32)) << x;
    for (int y : {10, 150, 300})
        EXPECT_TRUE(DarkNearColumn(img, 80, y)) << y;
    // nothing where y = 100 would be (row 288) nor in the open area
    EXPECT_FALSE(DarkNearRow(img, 200, 288));
    EXPECT_FALSE(Dark(img, 200, 200));
}

TEST(MetaPlay, WideDrawingIsCentredVerticallyInASquareBox)
{
    Box b;
    CMetaFile m;
    m.SetCanvas(&b.box);
    // 2000 x 1000 outline: 0.16 pixels a unit; top edge at row 80, bottom edge at row 240.
    Record(m, {0, 0, 2000, 1000}, [](DeviceContext& dc) {
        Line(dc, 0, 1000, 1990, 1000);
        Line(dc, 0, 0, 1990, 0);
        Line(dc, 1000, 0, 1000, 1000); // column 160
    });
    m.MetaPlay();
    const QImage img = b.box.Snapshot();
    for (int x : {20, 100, 250}) {
        EXPECT_TRUE(DarkNearRow(img, x, 80)) << x;
        EXPECT_TRUE(DarkNearRow(img, x, 240)) << x;
    }
    EXPECT_TRUE(DarkNearColumn(img, 160, 120));
    EXPECT_FALSE(DarkNearColumn(img, 160, 40)) << "above the picture";
    EXPECT_FALSE(DarkNearColumn(img, 160, 280)) << "below the picture";
}

// A drawing larger than the 16-bit coordinates of a metafile (a roof of more than 32 m in
// millimetres) plays as the same drawing at a smaller size: the recording is scaled down to
// fit, the window with it, and the lines land on the same pixels. The 2000 x 1000 outline of
// the test above, 70 times over (140000 x 70000 units), with a border of 5 pixels: 0.155
// pixels a unit of the small one, its top edge on row 85, its foot on row 240, the uprights
// in columns 5 + 155 = 160 and 5 + 232.5. Stopped at the 16-bit edge, everything right of
// 32767 units stood in column 5 + 32767 x 310 / 140000 = 77.6.
TEST(MetaPlay, DrawingBeyondSixteenBitsLandsWhereASmallOneDoes)
{
    const auto draw = [](int k) {
        return [k](DeviceContext& dc) {
            Line(dc, 0, 1000 * k, 1990 * k, 1000 * k);
            Line(dc, 0, 0, 1990 * k, 0);
            Line(dc, 1000 * k, 0, 1000 * k, 1000 * k);
            Line(dc, 1500 * k, 0, 1500 * k, 1000 * k);
        };
    };
    QImage images[2];
    for (int i = 0; i < 2; ++i) {
        const int k = i == 0 ? 1 : 70;
        Box b;
        CMetaFile m;
        m.SetCanvas(&b.box);
        Record(m, {0, 0, 2000.0f * k, 1000.0f * k}, draw(k));
        m.MetaPlay(75);
        images[i] = b.box.Snapshot();
    }
    for (int x : {20, 100, 250}) {
        EXPECT_TRUE(DarkNearRow(images[1], x, 85)) << x;
        EXPECT_TRUE(DarkNearRow(images[1], x, 240)) << x;
    }
    EXPECT_TRUE(DarkNearColumn(images[1], 160, 160));
    EXPECT_TRUE(DarkNearColumn(images[1], 237, 160) || DarkNearColumn(images[1], 238, 160));
    EXPECT_FALSE(DarkNearColumn(images[1], 77, 160) || DarkNearColumn(images[1], 78, 160))
        << "nothing piled up at the 16-bit edge";
    EXPECT_EQ(images[0], images[1]);
}

TEST(MetaPlay, TurnedTextRunsUpwardsOnAYUpTarget)
{
    Box b;
    CMetaFile m;
    m.SetCanvas(&b.box);
    m.Cls();
    m.DrawFXEvent_BoundsChanged(0, 0, 1000, 1000);
    m.SetFontHeight(-100);    // 32 pixels
    m.SetTextAngle(90);       // escapement -900 on this target
    auto& dc = *DcFromHandle(m.hdc());
    dc.SetTextAlign(drawing::TA_BASELINE);
    dc.TextOut(500, 500, "MMMMMM"); // reference point at pixel (160, 160)
    m.MetaClose();
    m.MetaPlay();
    const QImage img = b.box.Snapshot();
    int above = 0, below = 0, right = 0;
    for (int y = 0; y < 320; ++y)
        for (int x = 0; x < 320; ++x)
            if (Dark(img, x, y)) {
                if (y < 160 && x >= 120 && x <= 165)
                    ++above;
                else if (y > 165)
                    ++below;
                else if (x > 170)
                    ++right;
            }
    EXPECT_GT(above, 200);
    EXPECT_EQ(below, 0);
    EXPECT_EQ(right, 0);
}

TEST(MetaPlay, BoxKeepsThePictureAfterTheRecordingIsGone)
{
    Box b;
    CMetaFile m;
    m.SetCanvas(&b.box);
    Record(m, {0, 0, 1000, 1000}, [](DeviceContext& dc) { Line(dc, 0, 500, 1000, 500); });
    m.MetaPlay();
    m.MetaDelete();
    m.Cls();
    EXPECT_TRUE(DarkNearRow(b.box.Snapshot(), 100, 160));
    b.box.resize(640, 640); // drawn again at the new size from the kept records
    EXPECT_EQ(b.box.Snapshot().size(), QSize(640, 640));
    EXPECT_TRUE(DarkNearRow(b.box.Snapshot(), 100, 160));
    b.box.Cls();
    EXPECT_FALSE(b.box.HasPicture());
    EXPECT_FALSE(DarkNearRow(b.box.Snapshot(), 100, 160));
}

TEST(MetaPlay, PenColourAndFillsArePlayed)
{
    Box b;
    CMetaFile m;
    m.SetCanvas(&b.box);
    m.Cls();
    m.DrawFXEvent_BoundsChanged(0, 0, 1000, 1000);
    auto& dc = *DcFromHandle(m.hdc());
    m.SetForeColor(0x0000FF); // red, 10 units (3.2 pixels) wide
    m.SetDrawWidth(10);
    Line(dc, 0, 500, 1000, 500);
    m.SetDrawWidth(0);
    // a closed square, flood-filled blue from inside
    m.SetForeColor(0);
    m.SetFillColor(0xFF0000);
    dc.MoveToEx(100, 100);
    dc.LineTo(300, 100);
    dc.LineTo(300, 300);
    dc.LineTo(100, 300);
    dc.LineTo(100, 100);
    dc.FloodFill(200, 200, 0);
    // a region filled green
    const auto rgn = drawing::CreatePolygonRgn({{600, 100}, {900, 100}, {900, 300}, {600, 300}}, drawing::WINDING);
    const auto brush = drawing::CreateBrushIndirect({drawing::BS_SOLID, 0x00FF00, 0});
    dc.FillRgn(rgn, brush);
    drawing::DeleteObject(brush);
    drawing::DeleteObject(rgn);
    m.MetaClose();
    m.MetaPlay();
    const QImage img = b.box.Snapshot();
    const QColor red = img.pixelColor(100, 160);
    EXPECT_GT(red.red(), 200);
    EXPECT_LT(red.green(), 60);
    // inside the square: logical (200, 200) -> pixel (64, 256)
    EXPECT_EQ(img.pixelColor(64, 256), QColor(0, 0, 255));
    // outside it, still white
    EXPECT_EQ(img.pixelColor(150, 256), QColor(255, 255, 255));
    // the region: logical (750, 200) -> pixel (240, 256)
    EXPECT_EQ(img.pixelColor(240, 256), QColor(0, 255, 0));
}

TEST(MetaPlay, TextLeavesWhatLiesUnderItsCell)
{
    // Blanks in an opaque background mode would paint their whole cell white; the box draws
    // text transparently, so the green under it stays.
    Box b;
    CMetaFile m;
    m.SetCanvas(&b.box);
    m.Cls();
    m.DrawFXEvent_BoundsChanged(0, 0, 1000, 1000);
    auto& dc = *DcFromHandle(m.hdc());
    const auto rgn = drawing::CreatePolygonRgn({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}, drawing::WINDING);
    const auto brush = drawing::CreateBrushIndirect({drawing::BS_SOLID, 0x00FF00, 0});
    dc.FillRgn(rgn, brush);
    drawing::DeleteObject(brush);
    drawing::DeleteObject(rgn);
    m.SetFontHeight(-100); // 32 pixels
    dc.SetTextAlign(drawing::TA_BASELINE);
    dc.TextOut(200, 500, "        "); // from pixel (64, 160) to the right
    m.MetaClose();
    m.MetaPlay();
    const QImage img = b.box.Snapshot();
    for (const int x : {70, 90, 110})
        EXPECT_EQ(img.pixelColor(x, 150), QColor(0, 255, 0)) << x;
}

// The painter keeps the font of the last text it drew: a text after one in another font or
// at another size is drawn just as it is drawn alone.
TEST(MetaPlay, EachTextIsDrawnInItsOwnFontAfterAnother)
{
    struct Text {
        int32_t height;
        int32_t weight;
        int32_t y; // logical; the baseline's pixel row is (1000 - y) x 0.32
    };
    const Text texts[] = {{-100, 400, 800}, {-60, 700, 500}, {-100, 400, 200}, {-60, 400, 200}};
    const auto draw = [](const std::vector<Text>& which) {
        Box b;
        CMetaFile m;
        m.SetCanvas(&b.box);
        m.Cls();
        m.DrawFXEvent_BoundsChanged(0, 0, 1000, 1000);
        auto& dc = *DcFromHandle(m.hdc());
        dc.SetTextAlign(drawing::TA_CENTER | drawing::TA_BASELINE);
        for (const Text& t : which) {
            drawing::LogFont font;
            font.SetFaceName("Arial");
            font.height = t.height;
            font.weight = t.weight;
            const auto handle = drawing::CreateFontIndirect(font);
            const auto old = dc.SelectObject(handle);
            dc.TextOut(500, t.y, "12'-6 1/2\"");
            dc.SelectObject(old);
            drawing::DeleteObject(handle);
        }
        m.MetaClose();
        m.MetaPlay();
        return b.box.Snapshot();
    };
    // The band of rows around a baseline that only its own text reaches.
    const auto band = [](const QImage& img, int32_t y) {
        const int row = static_cast<int>((1000 - y) * 0.32);
        return img.copy(0, row - 40, img.width(), 50);
    };
    // The first and third in one font, the second in another between them.
    const QImage together = draw({texts[0], texts[1], texts[2]});
    for (const Text& t : {texts[0], texts[1], texts[2]}) {
        SCOPED_TRACE(t.y);
        const QImage alone = draw({t});
        EXPECT_TRUE(band(together, t.y) == band(alone, t.y));
        EXPECT_FALSE(band(alone, t.y) == band(draw({}), t.y)) << "nothing drawn";
    }
    // The same size in another weight, after a text of the other weight, is its own font.
    EXPECT_TRUE(band(draw({texts[1], texts[3]}), 200) == band(draw({texts[3]}), 200));
    EXPECT_FALSE(band(draw({texts[3]}), 200) == band(draw({{-60, 700, 200}}), 200));
}

struct PointSizeCase {
    const char* name;
    std::array<float, 4> bounds;
    float ratio;
    float pointSize;
};

TEST(CalcPointSize, PictureBoxTable)
{
    // Box 4800 x 4800 twips outside, ScaleHeight -4800. P = |H x 4800|, Q = |W x 4800|.
    const PointSizeCase cases[] = {
        {"square", {0, 0, 1000, 1000}, 1.0f, 1000.0f / 4800},
        {"wide: N = H / ratio", {0, 0, 2000, 1000}, 0.5f, 2000.0f / 4800},
        {"tall: N = H", {0, 0, 1000, 2000}, 2.0f, 2000.0f / 4800},
        {"zero height: P = 1", {0, 0, 1000, 0}, float(1.0 / 4800000.0), 0.0f},
    };
    for (const auto& c : cases) {
        Box b;
        CMetaFile m;
        m.SetCanvas(&b.box);
        Record(m, c.bounds);
        float ratio = -1;
        const float ps = m.CalcPointSize(ratio);
        EXPECT_FLOAT_EQ(ratio, c.ratio) << c.name;
        EXPECT_FLOAT_EQ(ps, c.pointSize) << c.name;
        EXPECT_EQ(m.PointSize(), ps) << c.name;
    }
}

TEST(CalcPointSize, NoTargetAnswersZeroAndLeavesTheRatio)
{
    CMetaFile m;
    Record(m, {0, 0, 100, 100});
    float ratio = 42;
    EXPECT_EQ(m.CalcPointSize(ratio), 0);
    EXPECT_EQ(ratio, 42);
}
