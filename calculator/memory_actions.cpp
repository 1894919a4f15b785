/*
 * Gives the memory windows their mouse behaviour. An event filter on the frame and on its area's
 * viewport notices new children and calls AttachAll, which registers each memory window once: its
 * label with the DragController, the window itself with this filter. Presses and releases on the
 * bare strip are paired in eventFilter and lead to Form_MouseUp, Form_Click or Form_DblClick,
 * while drags reach the Label1 handlers through the registered callbacks. Names and tapes are
 * reached through the frame, so changes made here show up in the other memory code.
 */
#include "calculator/memory_actions.h"

#include <QEvent>
#include <QFont>
#include <QFontMetricsF>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>

#include <cmath>

#include "calculator/calculator_window.h"
#include "calculator/core/drop_rules.h"
#include "calculator/drag_controller.h"
#include "calculator/input_form.h"
#include "calculator/key_widgets.h"
#include "calculator/memory_form.h"
#include "calculator/memory_frame.h"
#include "calculator/tape.h"
#include "calculator/tape_window.h"
#include "common/numbers.h"
#include "common/twips.h"

namespace calculator {
namespace {

// Must equal the margin Form_Resize takes off a window's width to size its label; otherwise a
// window widened here would not give the label the width asked for.
constexpr int kLabelMargin = 375;

double LabelWidthTwips(const MemoryForm& form)
{
    return common::PixelsToTwips(form.Label1->width());
}

} // namespace

MemoryActions::MemoryActions(MDIForm1& frame, Calculator& calculator, DragController& drag)
    : frame_(frame), calculator_(calculator), drag_(drag)
{
    // New memory windows come into the frame's area: take them up as they are polished.
    if (frame_.Area && frame_.Area->viewport())
        frame_.Area->viewport()->installEventFilter(this);
    frame_.installEventFilter(this);
    AttachAll();
}

MemoryActions::~MemoryActions() = default;

void MemoryActions::AttachAll()
{
    for (MemoryForm* form : frame_.MemoryWindows())
        if (!attached_.count(form))
            Attach(*form);
}

void MemoryActions::Attach(MemoryForm& form)
{
    attached_.insert(&form);
    // The pointer serves only as a key here, as the object is already being destroyed. Without the
    // erase, a new window at the same address would count as attached and get no handlers.
    connect(&form, &QObject::destroyed, this, [this](QObject* gone) { attached_.erase(gone); });
    MemoryForm* f = &form;
    drag_.AddSource(form.Label1);
    drag_.AddTarget(form.Label1,
                    {[this, f](QWidget* source, double x, double) { Label1_DragOver(*f, source, x); },
                     [this, f](QWidget* source, double x, double) { Label1_DragDrop(*f, source, x); }});
    form.installEventFilter(this);
}

MemoryForm* MemoryActions::FormOf(QObject* watched) const
{
    // Only Attach fills the set, and only with memory windows, which is what makes the cast below
    // valid.
    if (!attached_.count(watched))
        return nullptr;
    return static_cast<MemoryForm*>(watched);
}

bool MemoryActions::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // The child in a ChildAdded event may still be under construction, so the event only prompts a
    // fresh look at the frame's own list. Repeated events do no harm, since attached windows are
    // skipped.
    if ((watched == &frame_ || (frame_.Area && watched == frame_.Area->viewport())) &&
        (type == QEvent::ChildAdded || type == QEvent::ChildPolished || type == QEvent::Show)) {
        AttachAll();
        return QObject::eventFilter(watched, event);
    }
    MemoryForm* form = FormOf(watched);
    if (!form)
        return QObject::eventFilter(watched, event);
    // The bare strip left of the value label: the label takes its own presses.
    switch (type) {
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            pressedOn_ = watched;
        break;
    case QEvent::MouseButtonRelease: {
        // A click needs a left press and a left release on the same window. Form_MouseUp runs for
        // the release of any button, and before the click.
        const bool click = pressedOn_ == watched &&
                           static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        pressedOn_.clear();
        // Showing the tape comes first; if the window is gone after that, the click is dropped.
        QPointer<MemoryForm> guard(form);
        Form_MouseUp(*form);
        if (click && guard)
            Form_Click(*form);
        return true;
    }
    case QEvent::MouseButtonDblClick:
        // Qt sends press, release, double-click, release. Clearing the press here keeps the second
        // release from counting as another click, though the first one has already run Form_Click.
        pressedOn_.clear();
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            Form_DblClick(*form);
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

double MemoryActions::ValueTextWidth(const std::string& text)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    return common::PixelsToTwips(QFontMetricsF(font).horizontalAdvance(QString::fromStdString(text)));
}

// Widens, and does not narrow: if the widest value needs 1800 twips and this label has 1560, the
// window is set to 2175 and its label to 1800. With two or more memories open, Form_Resize makes
// that the common width. The tiling runs even when no width changed.
void MemoryActions::Form_Click(MemoryForm& form)
{
    double w = 0;
    for (MemoryForm* other : frame_.MemoryWindows()) {
        const double t = common::RoundHalfEven(ValueTextWidth(other->Label1->text().toStdString()));
        if (t > w)
            w = t;
    }
    QPointer<MemoryForm> guard(&form);
    if (w > LabelWidthTwips(form))
        form.SetWidth(w + kLabelMargin);
    if (guard)
        form.TileMemories();
}

void MemoryActions::Form_DblClick(MemoryForm& form)
{
    // The prompt is modal and lets other events run, so the window may be gone when it returns.
    QPointer<MemoryForm> guard(&form);
    MemoryBook& book = frame_.Book();
    AskMemoryNameOver(&calculator_, askName, book.InputResult, form.Caption());
    if (guard && !book.InputResult.empty()) {
        form.SetCaption(book.InputResult);
        const int n = form.Number();
        frame_.Tape().CurrentTape = n;
        if (n >= 0) {
            // The name list is lengthened if it does not reach this memory's number yet.
            if (book.MemoryNames.size() <= static_cast<std::size_t>(n))
                book.MemoryNames.resize(static_cast<std::size_t>(n) + 1);
            book.MemoryNames[static_cast<std::size_t>(n)] = book.InputResult;
        }
    }
    // Reached after a cancelled prompt as well, so the equal key gets activated either way.
    calculator_.ActivateEqualKey();
}

void MemoryActions::Form_MouseUp(MemoryForm& form)
{
    form.Form_Activate();
}

void MemoryActions::Label1_DragOver(MemoryForm&, QWidget*, double X)
{
    // Each memory label decides in its own coordinates, so its middle is its middle.
    for (MemoryForm* other : frame_.MemoryWindows()) {
        // The same X is held against each label's own width. The readout ends up with the image of
        // the last window that gives one.
        const std::optional<DragImage> image = MemoryDragOverImage(X, LabelWidthTwips(*other));
        if (!image)
            continue;
        drag_.SetImage(calculator_.Readout, *image);
        drag_.SetImage(other->Label1, *image);
    }
}

void MemoryActions::Label1_DragDrop(MemoryForm& form, QWidget* Source, double X)
{
    frmTape& tape = frame_.Tape();
    const int n = form.Number();
    // Brings up this memory's tape before anything changes, also when the drop is then refused.
    form.ShowMemoryTape();
    if (Source == form.Label1) {
        // A plain click on the value drops it on itself: the memory is cleared.
        form.Label1_DblClick();
        ClearTape(tape, n);
        tape.ScrollTapeToEnd();
        return;
    }
    // The side of the label on which X falls is passed along with both values and decides between
    // adding and subtracting.
    const std::optional<MemoryDropResult> result =
        MemoryDrop(calculator_.Engine(), form.Value(), SourceCaption(Source), SideOf(X, LabelWidthTwips(form)));
    if (!result)
        return; // two beeps; the memory and its tape keep no trace
    form.SetValue(result->caption);
    tape.AppendLines(n, result->tapeLines);
    drag_.SetImage(calculator_.Readout, DragImage::Default);
    if (QMdiSubWindow* window = form.SubWindow()) {
        if (frame_.Area)
            frame_.Area->setActiveSubWindow(window);
        window->setFocus(Qt::OtherFocusReason);
    }
    form.Form_Activate();
}

} // namespace calculator
