#pragma once
// Dragging values between the calculator's labels, as the calculator's users know it: the
// drag starts the moment the left button goes down on a source (no distance to travel
// first), the pointer carries the source's drag picture, a target under the pointer may
// change that picture, and the value goes to whatever lies under the pointer when the
// button comes up, which may be the source itself (so a plain click drops a value on its
// own label). Qt's own drag and drop has a threshold and a picture of its own, so the
// calculator runs this small controller instead, all inside one process.
//
// Sources are labels; a target is any widget with handlers. Positions handed to the
// handlers are twips from the target's own top-left corner.

#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QPointer>

#include <functional>
#include <map>
#include <string>

#include "calculator/core/drop_rules.h"

class QLabel;
class QWidget;

namespace calculator {

// The source label's text and its tag (the widget property "Tag"). The text of a value label
// is the value text it keeps (ShowValueText), not the one it shows.
std::string SourceCaption(const QWidget* source);
// A value label keeps `kept` and shows it with the user's decimal mark (ShownText).
void ShowValueText(QLabel& label, const std::string& kept);
std::string SourceTag(const QWidget* source);
void SetTag(QWidget* widget, const std::string& tag);

// The 32 x 32 picture of a drag image.
QPixmap DragPixmap(DragImage image);

struct DropHandlers {
    // A value hovers over the target (x, y in twips from its own corner).
    std::function<void(QWidget* source, double x, double y)> dragOver;
    // A value is let go over the target.
    std::function<void(QWidget* source, double x, double y)> dragDrop;
};

class DragController : public QObject {
    Q_OBJECT
public:
    explicit DragController(QObject* parent = nullptr);
    ~DragController() override;

    // A label that starts a drag when the left button goes down on it. Its image starts as
    // the default picture.
    void AddSource(QLabel* label);
    void AddTarget(QWidget* widget, DropHandlers handlers);
    // Forgets a widget (done by itself when the widget is destroyed).
    void Remove(QWidget* widget);

    // The source's drag picture; while it is being dragged the pointer shows it.
    DragImage Image(const QWidget* source) const;
    void SetImage(QWidget* source, DragImage image);

    bool Dragging() const { return !source_.isNull(); }
    QWidget* Source() const { return source_; }

    // The steps of a drag, as the mouse events drive them (tests drive them directly).
    // `under` is the widget under the pointer (any widget, or none); `localPx` the pointer
    // in its pixels.
    void Begin(QWidget* source);
    void MoveOver(QWidget* under, QPoint localPx);
    void Release(QWidget* under, QPoint localPx);
    // Ends a drag with no drop (the source went away).
    void Cancel();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowCursor();
    void EndCursor();

    std::map<const QObject*, DragImage> sources_;
    std::map<const QObject*, DropHandlers> targets_;
    QPointer<QWidget> source_;
    bool moved_ = false;
    quint64 lastMoveTime_ = 0;
    QPoint lastMovePos_;
    bool cursorSet_ = false;
};

} // namespace calculator
