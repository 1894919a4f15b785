#include "drawing/formfx.h"

#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace drawing {

std::vector<QPoint> FormFX::TileOrigins(int32_t clientRight, int32_t clientBottom, int32_t width, int32_t height)
{
    std::vector<QPoint> origins;
    // The tile count divides by the bitmap's size: an empty bitmap has no tiles at all.
    if (width <= 0 || height <= 0 || clientRight < 0 || clientBottom < 0)
        return origins;
    const int32_t columns = clientRight / width;
    const int32_t rows = clientBottom / height;
    origins.reserve(std::size_t(columns + 1) * std::size_t(rows + 1));
    for (int32_t i = 0; i <= columns; ++i)
        for (int32_t j = 0; j <= rows; ++j)
            origins.emplace_back(i * width, j * height);
    return origins;
}

void FormFX::TileBlt(QPainter& dest, int32_t clientRight, int32_t clientBottom, const QPixmap& hBmpSrc) const
{
    const std::vector<QPoint> origins = TileOrigins(clientRight, clientBottom, hBmpSrc.width(), hBmpSrc.height());
    if (origins.empty())
        return;
    dest.save();
    // A plain copy of the bitmap's pixels, as a block transfer makes it.
    dest.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QPoint& at : origins)
        dest.drawPixmap(at, hBmpSrc);
    dest.restore();
}

void FormFX::TileBlt(QWidget& hWndDest, const QPixmap& hBmpSrc) const
{
    const QRect client = hWndDest.rect();
    QPainter painter(&hWndDest);
    TileBlt(painter, client.width(), client.height(), hBmpSrc);
}

} // namespace drawing
