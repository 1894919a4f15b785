// Bitmap tiling: the tiles a window gets, in their order, and the picture they make.

#include "drawing/formfx.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using drawing::FormFX;

TEST(FormFX, TilesColumnByColumnAndOneMoreThanFitsEachWay)
{
    struct Row {
        int right, bottom, w, h;
        std::vector<QPoint> origins;
    };
    const Row rows[] = {
        // Exactly two bitmaps wide and one high: a third column and a second row, wholly
        // outside the client area.
        {20, 10, 10, 10, {{0, 0}, {0, 10}, {10, 0}, {10, 10}, {20, 0}, {20, 10}}},
        // 25 by 15 with a 10 by 7 bitmap: 3 columns of 3.
        {25, 15, 10, 7, {{0, 0}, {0, 7}, {0, 14}, {10, 0}, {10, 7}, {10, 14}, {20, 0}, {20, 7}, {20, 14}}},
        // Smaller than the bitmap: one tile, cut by the edges.
        {5, 3, 10, 10, {{0, 0}}},
        // No pixels in the bitmap: nothing to lay.
        {20, 10, 0, 10, {}},
        {20, 10, 10, 0, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.right << "x" << r.bottom << " / " << r.w << "x" << r.h);
        EXPECT_EQ(FormFX::TileOrigins(r.right, r.bottom, r.w, r.h), r.origins);
    }
}

// A window whose paint event tiles its background, as the splash screen does.
class Tiled : public QWidget {
public:
    explicit Tiled(QPixmap bitmap) : bitmap_(std::move(bitmap)) {}

protected:
    void paintEvent(QPaintEvent*) override { FormFX().TileBlt(*this, bitmap_); }

private:
    QPixmap bitmap_;
};

TEST(FormFX, ThePaintedWindowRepeatsTheBitmapFromTheTopLeft)
{
    // A 10 by 10 bitmap: red top-left pixel, blue elsewhere.
    QImage source(10, 10, QImage::Format_RGB32);
    source.fill(Qt::blue);
    source.setPixel(0, 0, qRgb(255, 0, 0));
    Tiled window(QPixmap::fromImage(source));
    window.resize(25, 15);
    const QImage shot = window.grab().toImage();
    ASSERT_EQ(shot.size(), QSize(25, 15));
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const bool corner = x % 10 == 0 && y % 10 == 0;
            EXPECT_EQ(shot.pixel(x, y), corner ? qRgb(255, 0, 0) : qRgb(0, 0, 255)) << x << "," << y;
        }
}

TEST(FormFX, AnEmptyBitmapLeavesTheWindowAsItWas)
{
    QImage target(8, 8, QImage::Format_RGB32);
    target.fill(Qt::white);
    {
        QPainter painter(&target);
        FormFX().TileBlt(painter, 8, 8, QPixmap());
    }
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(target.pixel(x, y), qRgb(255, 255, 255));
}

} // namespace
