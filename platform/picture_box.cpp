/*
 * Keeps the paint function last presented and plays it again when pixels are needed. A new
 * picture, back colour or size marks the buffer stale through dirty_. The first paint after that
 * tries to draw straight into the window's image; if it cannot, or when a second paint comes, the
 * buffer is filled and later paints copy it. Snapshot shares that buffer and refreshes it when
 * stale.
 */
#include "platform/picture_box.h"

#include "common/numbers.h"
#include "common/twips.h"

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QTransform>

namespace platform {

namespace {
// Device-context numbers of the boxes and printers, apart from the drawing layer's handles.
int32_t NextTargetHdc()
{
    // The printers' counter starts at 0x48000000, so the two ranges stay apart for the first
    // 134,217,728 boxes.
    static int32_t next = 0x40000000;
    return next++;
}

// Red is in the lowest byte: 0x0000FF is red and 0xFF0000 is blue.
QColor FromRgb(uint32_t c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }
} // namespace

PictureBox::PictureBox(QWidget* parent)
    : QFrame(parent), scale_(common::kTwipsPerPixel), hdc_(NextTargetHdc())
{
    // Tells Qt that the widget paints all its pixels, so no background is drawn first; paintEvent
    // must therefore cover the whole contents.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

PictureBox::~PictureBox() = default;

double PictureBox::InnerWidthTwips() const { return common::PixelsToTwips(contentsRect().width()); }
double PictureBox::InnerHeightTwips() const { return common::PixelsToTwips(contentsRect().height()); }

float PictureBox::ScaleWidth() const { return common::ToSingle(scale_.Width(InnerWidthTwips())); }
float PictureBox::ScaleHeight() const { return common::ToSingle(scale_.Height(InnerHeightTwips())); }
void PictureBox::SetScaleWidth(float value) { scale_.SetWidth(value, InnerWidthTwips()); }
void PictureBox::SetScaleHeight(float value) { scale_.SetHeight(value, InnerHeightTwips()); }

float PictureBox::ScaleX(double value, int32_t fromScale, int32_t toScale) const
{
    return scale_.ConvertX(value, fromScale, toScale);
}

float PictureBox::ScaleY(double value, int32_t fromScale, int32_t toScale) const
{
    return scale_.ConvertY(value, fromScale, toScale);
}

float PictureBox::Width() const { return common::ToSingle(common::PixelsToTwips(frameGeometry().width())); }
float PictureBox::Height() const { return common::ToSingle(common::PixelsToTwips(frameGeometry().height())); }

void PictureBox::Cls()
{
    picture_ = nullptr;
    dirty_ = true;
    shownInPlace_ = false;
    update();
}

void PictureBox::Present(PaintFn paint)
{
    picture_ = std::move(paint);
    dirty_ = true;
    shownInPlace_ = false;
    update();
}

void PictureBox::SetBackColor(uint32_t rgb)
{
    backColor_ = rgb & 0xFFFFFF;
    dirty_ = true;
    shownInPlace_ = false;
    update();
}

void PictureBox::SetAutoRedraw(bool on)
{
    autoRedraw_ = on;
    // While updates are off, Present and Cls still store their change but cause no paint; the
    // update below then shows the latest state.
    setUpdatesEnabled(on);
    if (on)
        update();
}

void PictureBox::Draw(QImage& image) const
{
    // The image may hold an earlier picture or the window's own pixels, so it is filled before
    // anything is played.
    image.fill(FromRgb(backColor_));
    if (picture_) {
        QPainter painter(&image);
        // A clip of the whole image draws the same pixels; with one set, the raster engine
        // writes a thin line's pixels into the image itself instead of passing each through
        // its span functions, which took half the paint of a layout of many jacks.
        painter.setClipRect(image.rect());
        picture_(painter);
    }
}

void PictureBox::Render() const
{
    const QSize size = contentsRect().size();
    if (buffer_.size() != size)
        buffer_ = QImage(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    Draw(buffer_);
    dirty_ = false;
}

QImage PictureBox::Snapshot() const
{
    // Filling the buffer here also clears dirty_, so the next paint copies it instead of playing
    // the picture again.
    if (dirty_ || buffer_.size() != contentsRect().size())
        Render();
    return buffer_;
}

bool PictureBox::PaintInPlace()
{
    const QRect contents = contentsRect();
    if (contents.isEmpty())
        return false;
    // This painter draws nothing: it is opened only to learn which device, offset and clip a paint
    // of this widget gets, and is ended before Draw opens its own on the image.
    QPainter probe(this);
    const QPaintEngine* engine = probe.paintEngine();
    QPaintDevice* target = engine ? engine->paintDevice() : nullptr;
    const QTransform toTarget = probe.deviceTransform();
    const QRegion allowed = engine ? engine->systemClip() : QRegion();
    probe.end();
    if (!target || target->devType() != QInternal::Image || toTarget.type() > QTransform::TxTranslate)
        return false;
    QImage& image = *static_cast<QImage*>(target);
    // The cast drops fractions, and the comparison below then refuses such an offset: 10.5 becomes
    // 10, which differs, so the buffer is used.
    const QPoint offset(static_cast<int>(toTarget.dx()), static_cast<int>(toTarget.dy()));
    const QRect area = contents.translated(offset);
    // The window's image in the buffer's format, one pixel a pixel, its own (writing into it
    // shares nothing), this widget's contents wholly within it and wholly to be painted.
    if (image.format() != QImage::Format_RGB32 || image.devicePixelRatio() != 1 || !image.isDetached() ||
        QPointF(offset) != QPointF(toTarget.dx(), toTarget.dy()) || !image.rect().contains(area) ||
        allowed.isEmpty() || (allowed & area) != QRegion(area))
        return false;
    // A view on the window's pixels, not a copy, so it keeps the window's line length. With 4000
    // bytes a line, an area at (10, 20) starts at byte 20 * 4000 + 10 * 4 = 80040.
    QImage view(image.bits() + static_cast<qsizetype>(area.y()) * image.bytesPerLine() +
                    static_cast<qsizetype>(area.x()) * 4,
                area.width(), area.height(), image.bytesPerLine(), QImage::Format_RGB32);
    Draw(view);
    return true;
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    // dirty_ stays true after a paint in place, since the buffer is still stale; shownInPlace_
    // sends the next paint on to Render.
    if (dirty_ && !shownInPlace_ && PaintInPlace()) {
        shownInPlace_ = true;
        return;
    }
    if (dirty_ || buffer_.size() != contentsRect().size())
        Render();
    QPainter painter(this);
    painter.drawImage(contentsRect().topLeft(), buffer_);
}

void PictureBox::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // The picture is played afresh for the new size, not stretched, and painting in place may be
    // tried again.
    dirty_ = true;
    shownInPlace_ = false;
}

} // namespace platform
