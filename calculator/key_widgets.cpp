/*
 * Draws the calculator's surface and turns mouse presses on its widgets into signals. The handlers
 * accept the events they report, so a press on a label or a right press on a key does not travel
 * on to the parent and get reported a second time. Colours come in as packed numbers and pass
 * through ColorFromRgb before they reach a palette or a painter.
 */
#include "calculator/key_widgets.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace calculator {

QColor ColorFromRgb(std::uint32_t rgb)
{
    // 0x80FF10 gives red 16, green 255 and blue 128; bits above the low 24 are ignored.
    return QColor(static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                  static_cast<int>((rgb >> 16) & 0xFF));
}

void SetBlackTextOn(QWidget& widget, std::uint32_t rgb)
{
    QPalette p = widget.palette();
    p.setColor(QPalette::Window, ColorFromRgb(rgb));
    p.setColor(QPalette::WindowText, Qt::black);
    widget.setPalette(p);
}

KeyButton::KeyButton(const QString& caption, const QString& tooltip, QWidget* parent)
    : QPushButton(caption, parent)
{
    if (!tooltip.isEmpty())
        setToolTip(tooltip);
    // Keeps a key from becoming a dialog's default button, which Enter would press.
    setAutoDefault(false);
}

void KeyButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        event->accept();
        // Returns before the base class sees the press, so the key neither goes down nor clicks.
        emit rightPressed();
        return;
    }
    QPushButton::mousePressEvent(event);
}

void FitTextWidth(QLabel& label, const QFont& designed, double smallest)
{
    QFont f = designed;
    const int room = label.contentsRect().width();
    const QString text = label.text();
    // Starts from the designed size on each call, so the font grows back when the text gets
    // shorter. With 100 pixels of room, a text 104 wide at 12 points, 101 at 11.75 and 99 at 11.5
    // gets 11.5. The label must already hold its new text.
    for (double size = designed.pointSizeF(); size > smallest; size -= 0.25) {
        f.setPointSizeF(size);
        if (QFontMetrics(f).horizontalAdvance(text) <= room)
            break;
    }
    // Setting an equal font again would cost a needless layout and repaint.
    if (label.font() != f)
        label.setFont(f);
}

MouseLabel::MouseLabel(QWidget* parent) : QLabel(parent)
{
    // QLabel otherwise guesses the format, and a text that looks like markup would be rendered as
    // such.
    setTextFormat(Qt::PlainText);
}

void MouseLabel::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    emit pressed(event->button());
}

void MouseLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    // The second press of a double click arrives here and not as another pressed signal.
    emit doubleClicked();
}

CalculatorSurface::CalculatorSurface(QWidget* parent) : QWidget(parent) {}

void CalculatorSurface::SetBackColor(std::uint32_t rgb)
{
    backColor_ = rgb;
    update();
}

void DrawSunkenEdge(QPainter& painter, const QRect& control, const QPalette& palette)
{
    // Rectangle 2 outside the control; right and bottom exclusive, as the system draws it.
    const int left = control.x() - 2;
    const int top = control.y() - 2;
    // Control (10, 10) sized 100 by 20 gives left 8, top 8, right 112 and bottom 32, so the
    // outermost pixels are column 111 and row 31.
    const int right = control.width() + left + 4;
    const int bottom = control.height() + top + 4;
    auto line = [&painter](const QColor& c, int x1, int y1, int x2, int y2) {
        painter.setPen(QPen(c, 1));
        painter.drawLine(x1, y1, x2, y2);
    };
    // Outer border: shadow above and left, highlight below and right.
    line(palette.color(QPalette::Dark), left, top, right - 2, top);
    line(palette.color(QPalette::Dark), left, top, left, bottom - 2);
    line(palette.color(QPalette::Light), left, bottom - 1, right - 1, bottom - 1);
    line(palette.color(QPalette::Light), right - 1, top, right - 1, bottom - 1);
    // Inner border: dark shadow above and left, light below and right.
    line(palette.color(QPalette::Shadow), left + 1, top + 1, right - 3, top + 1);
    line(palette.color(QPalette::Shadow), left + 1, top + 1, left + 1, bottom - 3);
    line(palette.color(QPalette::Midlight), left + 1, bottom - 2, right - 2, bottom - 2);
    line(palette.color(QPalette::Midlight), right - 2, top + 1, right - 2, bottom - 2);
}

void CalculatorSurface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ColorFromRgb(backColor_));
    // geometry() is in the parent's coordinates, which match this painter's only for a direct
    // child.
    if (edgeAround_ && edgeAround_->parentWidget() == this)
        DrawSunkenEdge(painter, edgeAround_->geometry(), palette());
}

void CalculatorSurface::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    emit pressed(event->button());
}

void CalculatorSurface::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    emit doubleClicked();
}

} // namespace calculator
