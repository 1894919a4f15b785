/*
 * Runs a drag from event filters alone. A filter on each source label sees the left press and
 * calls Begin, which also installs this object as a filter on the application, so that moves reach
 * MoveOver and the left release reaches Release wherever they happen. A non-null source_ marks a
 * running drag, and cursorSet_ records the one override cursor that goes with it; Release and
 * Cancel clear source_ first and then call EndCursor. The free functions at the top keep a label's
 * value text and tag in dynamic widget properties.
 */
#include "calculator/drag_controller.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariant>

#include "calculator/core/value_texts.h"
#include "common/numtext.h"
#include "common/twips.h"

namespace calculator {
namespace {

constexpr const char* kTagProperty = "Tag";
constexpr const char* kValueTextProperty = "ValueText";

} // namespace

std::string SourceCaption(const QWidget* source)
{
    const auto* label = qobject_cast<const QLabel*>(source);
    if (!label)
        return {};
    // A label without the property falls back to its visible text. The kept text goes first
    // because the visible one may carry another decimal mark: a label that keeps " 2.5" can show "
    // 2,5". A kept empty text is still a valid property and comes back empty.
    const QVariant kept = label->property(kValueTextProperty);
    return kept.isValid() ? kept.toString().toStdString() : label->text().toStdString();
}

void ShowValueText(QLabel& label, const std::string& kept)
{
    label.setProperty(kValueTextProperty, QString::fromStdString(kept));
    label.setText(QString::fromStdString(ShownText(kept, common::UserDecimalMark())));
}

std::string SourceTag(const QWidget* source)
{
    return source ? source->property(kTagProperty).toString().toStdString() : std::string();
}

void SetTag(QWidget* widget, const std::string& tag)
{
    widget->setProperty(kTagProperty, QString::fromStdString(tag));
}

QPixmap DragPixmap(DragImage image)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (image) {
    case DragImage::Plus:
    case DragImage::Minus:
        p.setPen(Qt::NoPen);
        p.setBrush(image == DragImage::Plus ? QColor(0, 0, 192) : QColor(192, 0, 0));
        p.drawEllipse(2, 2, 28, 28);
        p.setBrush(Qt::white);
        // This bar is 16 by 4 and the upright one 4 by 16, both centred on (16, 16) like the disc;
        // without the upright the sign is a minus.
        p.drawRect(8, 14, 16, 4);
        if (image == DragImage::Plus)
            p.drawRect(14, 8, 4, 16);
        break;
    case DragImage::Default: {
        // A folder outline with the arrow pointer at its top left.
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawRect(10, 14, 20, 14);
        p.drawRect(10, 11, 8, 3);
        QPainterPath arrow;
        // The tip lies at (0, 0), the hot spot ShowCursor gives the cursor.
        arrow.moveTo(0, 0);
        arrow.lineTo(0, 14);
        arrow.lineTo(4, 10);
        arrow.lineTo(7, 16);
        arrow.lineTo(9, 15);
        arrow.lineTo(6, 9);
        arrow.lineTo(11, 9);
        arrow.closeSubpath();
        p.drawPath(arrow);
        break;
    }
    case DragImage::Multiply:
        p.setPen(QPen(Qt::black, 4));
        p.drawLine(6, 6, 26, 26);
        p.drawLine(26, 6, 6, 26);
        break;
    case DragImage::Divide:
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        // The bar fills rows 14 to 17 and the dots rows 5 to 10 and 21 to 26, which leaves three
        // clear rows on either side.
        p.drawRect(5, 14, 22, 4);
        p.drawEllipse(13, 5, 6, 6);
        p.drawEllipse(13, 21, 6, 6);
        break;
    }
    return pixmap;
}

DragController::DragController(QObject* parent) : QObject(parent) {}

DragController::~DragController()
{
    // The override cursor belongs to the application, so it would outlast a controller destroyed
    // in mid-drag.
    EndCursor();
}

void DragController::AddSource(QLabel* label)
{
    sources_[label] = DragImage::Default;
    label->installEventFilter(this);
    // When destroyed is emitted the widget part is gone and Qt has already cleared its QPointers,
    // so `gone` serves just as a map key.
    connect(label, &QObject::destroyed, this, [this](QObject* gone) {
        sources_.erase(gone);
        targets_.erase(gone);
        // A null source_ with the cursor still set means that the dragged label is the one that
        // died; without Cancel its picture would stay on the pointer.
        if (static_cast<QObject*>(source_.data()) == gone || (source_.isNull() && cursorSet_))
            Cancel();
    });
}

void DragController::AddTarget(QWidget* widget, DropHandlers handlers)
{
    // A known target gets its handlers replaced. It needs no second destroyed connection, and a
    // source already has one that clears both maps.
    const bool known = targets_.count(widget) || sources_.count(widget);
    targets_[widget] = std::move(handlers);
    if (!known)
        connect(widget, &QObject::destroyed, this, [this](QObject* gone) {
            sources_.erase(gone);
            targets_.erase(gone);
        });
}

void DragController::Remove(QWidget* widget)
{
    if (source_ == widget)
        Cancel();
    widget->removeEventFilter(this);
    sources_.erase(widget);
    targets_.erase(widget);
}

DragImage DragController::Image(const QWidget* source) const
{
    const auto it = sources_.find(source);
    return it == sources_.end() ? DragImage::Default : it->second;
}

void DragController::SetImage(QWidget* source, DragImage image)
{
    const auto it = sources_.find(source);
    if (it == sources_.end())
        return;
    it->second = image;
    // A change made in mid-drag, for instance by a dragOver handler, shows on the pointer at once.
    if (source_ == source)
        ShowCursor();
}

void DragController::Begin(QWidget* source)
{
    if (!sources_.count(source))
        return;
    source_ = source;
    moved_ = false;
    // Reset so that the first move of this drag is not taken for a repeat of the previous drag's
    // last one.
    lastMoveTime_ = 0;
    lastMovePos_ = QPoint(-1, -1);
    qApp->installEventFilter(this);
    ShowCursor();
}

void DragController::MoveOver(QWidget* under, QPoint localPx)
{
    if (source_.isNull())
        return;
    // Set before the target lookup, so a move over a widget without handlers also keeps the
    // release from counting as a plain click.
    moved_ = true;
    const auto it = targets_.find(under);
    if (it == targets_.end() || !it->second.dragOver)
        return; // no drop handling here: the picture stays as it is
    it->second.dragOver(source_, common::PixelsToTwips(localPx.x()), common::PixelsToTwips(localPx.y()));
}

void DragController::Release(QWidget* under, QPoint localPx)
{
    if (source_.isNull())
        return;
    QPointer<QWidget> source = source_;
    // Cleared before the handler runs, so Dragging() is already false inside it and mouse events
    // during the drop do not continue this drag.
    source_.clear();
    EndCursor();
    const auto it = targets_.find(under);
    if (it == targets_.end() || !it->second.dragDrop || source.isNull())
        return;
    // The handler may close windows; keep a copy of it.
    const auto drop = it->second.dragDrop;
    drop(source, common::PixelsToTwips(localPx.x()), common::PixelsToTwips(localPx.y()));
}

void DragController::Cancel()
{
    source_.clear();
    EndCursor();
}

void DragController::ShowCursor()
{
    // Override cursors form a stack: the first picture is pushed and later ones replace it, so the
    // single restore in EndCursor brings back the cursor from before the drag.
    const QCursor cursor(DragPixmap(Image(source_)), 0, 0);
    if (cursorSet_) {
        QApplication::changeOverrideCursor(cursor);
    } else {
        QApplication::setOverrideCursor(cursor);
        cursorSet_ = true;
    }
}

void DragController::EndCursor()
{
    // qApp is null once the application object is gone, which a controller may outlive.
    if (qApp)
        qApp->removeEventFilter(this);
    if (cursorSet_) {
        QApplication::restoreOverrideCursor();
        cursorSet_ = false;
    }
}

// Every path returns the base class's false, so the widgets still receive their events.
bool DragController::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return QObject::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    // Qt reports the second press of a double click as MouseButtonDblClick, so a quick second
    // click needs this test to start its drag.
    if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) &&
        sources_.count(watched)) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && !Dragging())
            Begin(widget);
        return QObject::eventFilter(watched, event);
    }
    if (!Dragging() || (type != QEvent::MouseMove && type != QEvent::MouseButtonRelease))
        return QObject::eventFilter(watched, event);

    // While dragging every move and release counts, whichever widget Qt hands it to; a
    // move passed on to a parent is the same move and counts once.
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint global = mouse->globalPosition().toPoint();
    if (type == QEvent::MouseMove) {
        // The source label is watched both through the application and by its own filter, so one
        // move can arrive here twice with the same time and place.
        if (mouse->timestamp() == lastMoveTime_ && global == lastMovePos_)
            return QObject::eventFilter(watched, event);
        lastMoveTime_ = mouse->timestamp();
        lastMovePos_ = global;
        // A pressed widget keeps receiving the mouse events, so `watched` does not tell what lies
        // under the pointer; the global position does.
        QWidget* under = QApplication::widgetAt(global);
        MoveOver(under, under ? under->mapFromGlobal(global) : QPoint());
    } else if (mouse->button() == Qt::LeftButton) {
        if (!moved_) {
            // Let go without moving: the drop is on the source itself.
            QWidget* source = source_;
            Release(source, source->mapFromGlobal(global));
        } else {
            QWidget* under = QApplication::widgetAt(global);
            // With no widget of this application under the pointer, Release finds no target and
            // ends the drag without a drop.
            Release(under, under ? under->mapFromGlobal(global) : QPoint());
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace calculator
