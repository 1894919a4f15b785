/*
 * Builds a widget from two auto-repeating tool buttons, one above the other, and turns their
 * clicks and mouse moves into its own signals. The arrows cover the whole widget, so moves over
 * them are picked up by the event filter, while mouseMoveEvent takes those that reach the widget
 * itself.
 */
#include "input/spin_button.h"

#include <QEvent>
#include <QMouseEvent>
#include <QToolButton>

namespace input {

namespace {

// Repeat while an arrow is held: the first repeat after 400 ms, then every 100 ms.
constexpr int kRepeatDelay = 400;
constexpr int kRepeatInterval = 100;

QToolButton* Arrow(QWidget* parent, Qt::ArrowType type, const QString& name)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setArrowType(type);
    button->setAutoRepeat(true);
    button->setAutoRepeatDelay(kRepeatDelay);
    button->setAutoRepeatInterval(kRepeatInterval);
    // A click on an arrow leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    // Without tracking, Qt reports moves only while a button is held.
    button->setMouseTracking(true);
    return button;
}

} // namespace

SpinButton::SpinButton(QWidget* parent)
    : QWidget(parent), up_(Arrow(this, Qt::UpArrow, QStringLiteral("up"))),
      down_(Arrow(this, Qt::DownArrow, QStringLiteral("down")))
{
    setMouseTracking(true);
    up_->installEventFilter(this);
    down_->installEventFilter(this);
    connect(up_, &QToolButton::clicked, this, &SpinButton::SpinUp, Qt::DirectConnection);
    connect(down_, &QToolButton::clicked, this, &SpinButton::SpinDown, Qt::DirectConnection);
}

QSize SpinButton::sizeHint() const
{
    // 255 x 315 twips.
    return QSize(17, 21);
}

bool SpinButton::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove)
        emit MouseMove();
    // The base filter returns false, so the arrow still gets the event.
    return QWidget::eventFilter(watched, event);
}

void SpinButton::mouseMoveEvent(QMouseEvent* event)
{
    emit MouseMove();
    QWidget::mouseMoveEvent(event);
}

void SpinButton::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    // The lower arrow takes the odd pixel: a height of 21 gives 10 above and 11 below.
    down_->setGeometry(0, half, width(), height() - half);
}

} // namespace input
