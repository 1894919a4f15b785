// The picture box: its scale in twips, the user scale of a negative ScaleHeight, conversions
// between scale modes, and its picture.

#include "platform/picture_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QElapsedTimer>
#include <QImage>
#include <QWidget>
#include <QWindow>
#include <QPainter>

#include <cstdint>
#include <cstring>

#include "drawing/gdi.h"
#include "drawing/painter_dc.h"

using platform::PictureBox;

TEST(PictureBox, ScaleIsTwipsOfTheInnerArea)
{
    PictureBox box;
    box.resize(320, 200);
    EXPECT_EQ(box.ScaleMode(), platform::vbTwips);
    EXPECT_EQ(box.ScaleWidth(), 4800);
    EXPECT_EQ(box.ScaleHeight(), 3000);
    EXPECT_EQ(box.Width(), 4800);
    EXPECT_EQ(box.Height(), 3000);
    EXPECT_NE(box.hdc(), 0);
    PictureBox other;
    EXPECT_NE(other.hdc(), box.hdc());
}

TEST(PictureBox, FrameIsOutsideTheScale)
{
    PictureBox box;
    box.setFrameStyle(QFrame::Box | QFrame::Plain);
    box.setLineWidth(2);
    box.resize(320, 200);
    EXPECT_EQ(box.Width(), 4800);
    EXPECT_EQ(box.ScaleWidth(), (320 - 4) * 15);
    EXPECT_EQ(box.ScaleHeight(), (200 - 4) * 15);
}

TEST(PictureBox, NegativeScaleHeightMakesAUserScaleThatFollowsTheSize)
{
    PictureBox box;
    box.resize(320, 200);
    box.SetScaleHeight(-box.ScaleHeight());
    EXPECT_EQ(box.ScaleMode(), platform::vbUser);
    EXPECT_EQ(box.ScaleHeight(), -3000);
    EXPECT_EQ(box.ScaleWidth(), 4800);
    box.resize(320, 400); // one twip a unit still
    EXPECT_EQ(box.ScaleHeight(), -6000);
    box.SetScaleMode(platform::vbTwips);
    EXPECT_EQ(box.ScaleHeight(), 6000);
}

TEST(PictureBox, DesignScaleHoldsBeforeTheBoxHasASize)
{
    PictureBox box; // no size yet: a ScaleHeight of 0 could not be turned round
    box.SetTwipsYUp();
    box.resize(320, 200);
    EXPECT_EQ(box.ScaleMode(), platform::vbUser);
    EXPECT_EQ(box.ScaleWidth(), 4800);
    EXPECT_EQ(box.ScaleHeight(), -3000);
}

TEST(PictureBox, ScaleConversions)
{
    PictureBox box;
    box.resize(320, 200);
    box.SetScaleHeight(-3000);
    struct Case {
        const char* name;
        bool vertical;
        double value;
        int32_t from, to;
        float expected;
    };
    // 15 twips a pixel, 1440 an inch, 20 a point, 120 x 240 a character, 1440 / 25.4 a mm.
    const Case cases[] = {
        {"user y up to pixels flips the sign", true, -3000, 0, 3, 200},
        {"user y positive goes up", true, 1500, 0, 3, -100},
        {"user x to pixels", false, 4800, 0, 3, 320},
        {"twips to inches", false, 1440, 1, 5, 1},
        {"inch to pixels", false, 1, 5, 3, 96},
        {"character height", true, 1, 4, 1, 240},
        {"character width", false, 1, 4, 1, 120},
        {"millimetres", false, 10, 6, 1, float(14400 / 25.4)},
        {"points", false, 20, 2, 1, 400},
        {"centimetres to mm", false, 1, 7, 6, 10},
    };
    for (const auto& c : cases) {
        const float got = c.vertical ? box.ScaleY(c.value, c.from, c.to) : box.ScaleX(c.value, c.from, c.to);
        EXPECT_FLOAT_EQ(got, c.expected) << c.name;
    }
}

TEST(PictureBox, PictureIsKeptUntilCls)
{
    PictureBox box;
    box.resize(40, 30);
    box.SetBackColor(0x00FF00);
    EXPECT_EQ(box.Snapshot().pixelColor(5, 5), QColor(0, 255, 0));
    int paints = 0;
    box.Present([&paints](QPainter& p) {
        ++paints;
        p.fillRect(0, 0, 10, 10, Qt::black);
    });
    EXPECT_TRUE(box.HasPicture());
    EXPECT_EQ(box.Snapshot().pixelColor(5, 5), QColor(0, 0, 0));
    EXPECT_EQ(box.Snapshot().pixelColor(20, 20), QColor(0, 255, 0));
    box.resize(50, 30);
    EXPECT_EQ(box.Snapshot().pixelColor(5, 5), QColor(0, 0, 0));
    EXPECT_EQ(paints, 2) << "drawn once per size, not per look";
    box.Cls();
    EXPECT_FALSE(box.HasPicture());
    EXPECT_EQ(box.Snapshot().pixelColor(5, 5), QColor(0, 255, 0));
}

namespace {

// A picture of every kind of record, many reaching past the edges, the same on every paint.
void EveryRecord(QPainter& painter)
{
    drawing::PainterDC dc(painter);
    dc.SetMapMode(drawing::MM_ANISOTROPIC);
    dc.SetWindowExtEx(1000, 1000);
    dc.SetViewportExtEx(337, 337); // logical units fall between pixels
    dc.SetViewportOrgEx(-7, 3);
    uint32_t seed = 12345; // the same picture on every paint
    const auto next = [&seed](int32_t lo, int32_t hi) {
        seed = seed * 1103515245u + 12345u;
        return lo + static_cast<int32_t>((seed >> 8) % static_cast<uint32_t>(hi - lo));
    };
    for (int i = 0; i < 400; ++i) {
        const int32_t style = i % 5 == 4 ? drawing::PS_SOLID : i % 5; // solid and every dash
        const drawing::Handle pen = drawing::CreatePen(style, i % 7 == 0 ? 9 : 0, next(0, 0xFFFFFF));
        const drawing::Handle oldPen = dc.SelectObject(pen);
        dc.SetBkMode(i % 3 == 0 ? drawing::OPAQUE : drawing::TRANSPARENT);
        // Across the box and past its edges; level, plumb and sloped.
        const int32_t x = next(-400, 1400), y = next(-400, 1400);
        dc.MoveToEx(x, y);
        dc.LineTo(i % 4 == 1 ? x : next(-400, 1400), i % 4 == 2 ? y : next(-400, 1400));
        if (i % 20 == 0) {
            dc.Rectangle(x, y, x + next(0, 300), y + next(0, 300));
            dc.Ellipse(x, y, x + next(0, 300), y + next(0, 300));
            dc.Polygon({{x, y}, {next(-100, 1100), next(-100, 1100)}, {next(-100, 1100), next(-100, 1100)}});
        }
        if (i % 8 == 0) {
            drawing::LogFont f;
            f.height = -next(20, 60);
            f.escapement = (i / 8) % 4 * 900 + (i % 24 == 0 ? 300 : 0);
            std::strncpy(f.faceName.data(), "Arial", f.faceName.size() - 1);
            const drawing::Handle font = drawing::CreateFontIndirect(f);
            const drawing::Handle oldFont = dc.SelectObject(font);
            dc.TextOut(x, y, "12'-6 1/2\"");
            dc.SelectObject(oldFont);
            drawing::DeleteObject(font);
        }
        dc.SelectObject(oldPen);
        drawing::DeleteObject(pen);
    }
}

} // namespace

// The box clips its paints to its picture, which lets the raster engine write thin lines
// itself: the picture paints the same pixels there as on a plain image without a clip.
TEST(PictureBox, PaintsThePixelsOfAnUnclippedImage)
{
    PictureBox box;
    box.resize(337, 300);
    box.SetBackColor(0xFFFFFF);
    box.Present(EveryRecord);
    const QImage painted = box.Snapshot();

    QImage plain(painted.size(), painted.format());
    plain.fill(Qt::white);
    {
        QPainter painter(&plain);
        ASSERT_FALSE(painter.hasClipping());
        EveryRecord(painter);
    }
    EXPECT_TRUE(painted == plain);
    // The picture is there: it is not two blank images that agree.
    QImage blank(plain.size(), plain.format());
    blank.fill(Qt::white);
    EXPECT_FALSE(plain == blank);
}

// A box shown in a window paints a new picture straight into the window's image, without an
// image of its own; the window then shows the same pixels as the box's own image of the
// picture, made only when asked for, and again when the box paints the same picture twice
// (from its own image then) and once it is shown at another place.
TEST(PictureBox, AShownBoxPaintsThePixelsOfItsOwnImage)
{
    QWidget window;
    window.resize(420, 380);
    PictureBox box(&window);
    box.setFrameStyle(QFrame::Box | QFrame::Plain);
    box.setLineWidth(2);
    box.setGeometry(23, 17, 341, 304);
    box.SetBackColor(0xF0E0D0);
    window.show();
    QElapsedTimer waited;
    waited.start();
    while (!(window.windowHandle() && window.windowHandle()->isExposed()) && waited.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(window.windowHandle() && window.windowHandle()->isExposed());
    QPaintDevice* device = window.backingStore() ? window.backingStore()->paintDevice() : nullptr;
    ASSERT_TRUE(device && device->devType() == QInternal::Image);
    const QImage& shown = *static_cast<QImage*>(device);
    const auto onScreen = [&] { return shown.copy(box.contentsRect().translated(box.pos())); };

    int draws = 0;
    box.Present([&draws](QPainter& p) {
        ++draws;
        EveryRecord(p);
    });
    box.repaint();
    const QImage inPlace = onScreen();
    EXPECT_EQ(draws, 1);
    const QImage own = box.Snapshot();
    EXPECT_EQ(draws, 2) << "the box made no image of its own while painting in place";
    ASSERT_EQ(inPlace.size(), own.size());
    EXPECT_TRUE(inPlace.convertToFormat(own.format()) == own);

    box.repaint();
    EXPECT_TRUE(onScreen().convertToFormat(own.format()) == own);
    EXPECT_EQ(draws, 2) << "the same picture again is copied from the box's image";

    box.move(30, 20);
    box.Present([&draws](QPainter& p) {
        ++draws;
        EveryRecord(p);
    });
    box.repaint();
    EXPECT_TRUE(onScreen().convertToFormat(own.format()) == own);
    QImage blank(own.size(), own.format());
    blank.fill(QColor(0xD0, 0xE0, 0xF0));
    EXPECT_FALSE(own == blank);
}
