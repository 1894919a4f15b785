#pragma once
// The widgets of the calculator window: its keys, its labels and its surface. Each reports
// a right-button press (which opens the popup menu) instead of acting on it, so a key
// pressed with the right button is not pressed.

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <cstdint>
#include <functional>

namespace calculator {

// A key of the keypad. The left button clicks it as usual.
class KeyButton : public QPushButton {
    Q_OBJECT
public:
    KeyButton(const QString& caption, const QString& tooltip, QWidget* parent);

signals:
    void rightPressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// A right-aligned label cuts the left end, the sign and the leading digits, off a text wider
// than itself: the label gets its designed font, or the largest size below it in quarter
// points, down to `smallest`, that holds its whole text.
void FitTextWidth(QLabel& label, const QFont& designed, double smallest);

// A label that reports presses and double-clicks. Its text is always plain text.
class MouseLabel : public QLabel {
    Q_OBJECT
public:
    explicit MouseLabel(QWidget* parent);

signals:
    void pressed(Qt::MouseButton button);
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// The window's own surface: its background colour, and a sunken edge round one label
// (the readout), 2 pixels outside it.
class CalculatorSurface : public QWidget {
    Q_OBJECT
public:
    explicit CalculatorSurface(QWidget* parent);

    void SetEdgeAround(QWidget* control) { edgeAround_ = control; }
    void SetBackColor(std::uint32_t rgb);
    std::uint32_t BackColor() const { return backColor_; }

signals:
    void pressed(Qt::MouseButton button);
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QWidget* edgeAround_ = nullptr;
    std::uint32_t backColor_ = 0;
};

// A colour as &HBBGGRR (red in the low byte).
QColor ColorFromRgb(std::uint32_t rgb);

// Black text on the colour (&HBBGGRR): the palette of the readouts and the windows that
// hold them.
void SetBlackTextOn(QWidget& widget, std::uint32_t rgb);

// The sunken 3-D edge (sunken outer and inner border on all four sides) of the rectangle
// that lies 2 pixels outside the control's rectangle.
void DrawSunkenEdge(QPainter& painter, const QRect& control, const QPalette& palette);

} // namespace calculator
