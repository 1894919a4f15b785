#pragma once
// FormFX: fills a window's client area with copies of a bitmap laid edge to edge, as the
// splash screen paints its background.

#include <QPoint>
#include <cstdint>
#include <vector>

class QPainter;
class QPixmap;
class QWidget;

namespace drawing {

class FormFX {
public:
    // Copies the whole bitmap to every tile origin of the window's client area, column by
    // column from the top left corner; the last column and row are cut off by the window's
    // edge. To be called from the window's paint event. A bitmap without pixels draws
    // nothing.
    void TileBlt(QWidget& hWndDest, const QPixmap& hBmpSrc) const;
    // The same on a painter already open on a client area `clientRight` by `clientBottom`
    // pixels.
    void TileBlt(QPainter& dest, int32_t clientRight, int32_t clientBottom, const QPixmap& hBmpSrc) const;

    // The origins of the tiles in drawing order: (right \ width + 1) columns of
    // (bottom \ height + 1) tiles each. None for a bitmap of zero width or height.
    static std::vector<QPoint> TileOrigins(int32_t clientRight, int32_t clientBottom, int32_t width, int32_t height);
};

} // namespace drawing
