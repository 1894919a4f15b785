#include "input/panel_controls.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "common/error.h"
#include "controls/mezur_tools.h"

namespace input {

// ---- list box ---------------------------------------------------------------------------------

ComboBox::ComboBox(bool editable, QWidget* parent) : QComboBox(parent)
{
    setMouseTracking(true);
    if (editable)
        MakeEditable();
    // A typed text is the list's text, never a new entry of it.
    setInsertPolicy(QComboBox::NoInsert);
    HookLineEdit();
    // Qt chooses the first entry added to an empty list; the panel's lists choose none
    // until code or the user does.
    connect(model(), &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this] { noneBeforeInsert_ = currentIndex() < 0; }, Qt::DirectConnection);
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this] {
        if (noneBeforeInsert_ && currentIndex() >= 0) {
            const QSignalBlocker blocker(this);
            setCurrentIndex(-1);
        }
    }, Qt::DirectConnection);
    connect(this, &QComboBox::activated, this, [this] { emit Click(); }, Qt::DirectConnection);
    connect(qApp, &QApplication::focusChanged, this, &ComboBox::FocusChanged);
}

ComboBox::~ComboBox()
{
    // No focus change reaches a list being taken down.
    disconnect(qApp, nullptr, this, nullptr);
}

int ComboBox::ListIndex() const
{
    const int current = currentIndex();
    if (!isEditable() || current < 0)
        return current;
    const QString text = currentText();
    if (itemText(current) == text)
        return current;
    return findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void ComboBox::SetListIndex(int index)
{
    if (index < -1 || index >= count())
        throw common::AppError(380, "", "Invalid property value");
    const QSignalBlocker blocker(this);
    setCurrentIndex(index);
}

void ComboBox::SetText(const QString& text)
{
    if (isEditable()) {
        setEditText(text);
        // Qt's row follows a text set by code that is one of the rows, as ListIndex does:
        // else Qt takes that text for a row chosen when the box is next left, and raises
        // Click (a project's angle committed again, on the roof as it stands then).
        const int row = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (row >= 0 && row != currentIndex()) {
            const QSignalBlocker blocker(this);
            setCurrentIndex(row);
        }
        // A text set by code shows its start: a long angle would otherwise show only its
        // last digits.
        lineEdit()->setCursorPosition(0);
        return;
    }
    const int found = findText(text);
    if (found >= 0) {
        const QSignalBlocker blocker(this);
        setCurrentIndex(found);
    }
}

void ComboBox::SetLocked(bool locked)
{
    locked_ = locked;
    if (locked)
        hidePopup();
    if (QLineEdit* edit = lineEdit())
        edit->setReadOnly(locked);
}

// What setEditable(true) does, less its drop-down list: Qt makes the list's window there, and
// most of the panel's lists are never opened. Qt makes it when it is first needed;
// PrepareDropDown gives it what setEditable would have.
void ComboBox::MakeEditable()
{
    auto* edit = new QLineEdit(this);
    edit->setPalette(palette());
    setLineEdit(edit);
    // A typed text is the one used: Qt's completion would finish a "6" typed into the
    // spacing as its entry "600 mm", a "1" into the upper fascia as "11 1/4\"".
    setCompleter(nullptr);
    if (!testAttribute(Qt::WA_Resized))
        adjustSize();
}

// A list made after the box became editable differs from one setEditable made in two settings
// only, both read from the style as for a box that takes no typed text.
void ComboBox::PrepareDropDown()
{
    if (dropDownPrepared_ || !isEditable())
        return;
    dropDownPrepared_ = true;
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.editable = false;
    const QStyle* s = style();
    view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    view()->setMouseTracking(s->styleHint(QStyle::SH_ComboBox_ListMouseTracking, &option, this) ||
                             s->styleHint(QStyle::SH_ComboBox_Popup, &option, this));
}

void ComboBox::showPopup()
{
    if (locked_)
        return;
    PrepareDropDown();
    QComboBox::showPopup();
}

void ComboBox::HookLineEdit()
{
    if (QLineEdit* edit = lineEdit()) {
        edit->installEventFilter(this);
        edit->setMouseTracking(true);
        edit->setReadOnly(locked_);
    }
}

bool ComboBox::RaiseKeyPress(QKeyEvent* event)
{
    const int typed = controls::KeyAsciiOf(*event);
    if (typed == 0)
        return false;
    QPointer<ComboBox> self(this);
    int keyAscii = typed;
    emit KeyPress(keyAscii);
    return !self || keyAscii == 0;
}

bool ComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lineEdit()) {
        // A key sent to the line edit goes the way a keyboard's goes, through the list (the
        // line edit's focus proxy), whose keyPressEvent raises KeyPress and hands it on.
        if (event->type() == QEvent::KeyPress) {
            QCoreApplication::sendEvent(this, event);
            event->accept();
            return true;
        }
        if (event->type() == QEvent::MouseMove)
            emit MouseMove();
    }
    return QComboBox::eventFilter(watched, event);
}

void ComboBox::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (locked_ && (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown ||
                    key == Qt::Key_Home || key == Qt::Key_End)) {
        event->accept();
        return;
    }
    if (RaiseKeyPress(event)) {
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void ComboBox::wheelEvent(QWheelEvent* event)
{
    if (locked_)
        return;
    QComboBox::wheelEvent(event);
}

void ComboBox::mouseMoveEvent(QMouseEvent* event)
{
    emit MouseMove();
    QComboBox::mouseMoveEvent(event);
}

bool ComboBox::Contains(const QWidget* widget) const
{
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (w == this)
            return true;
    return false;
}

void ComboBox::FocusChanged(QWidget* /*old*/, QWidget* now)
{
    // Only a move to another control of this window counts: a message box or another window
    // taking the focus leaves it held here, and its return raises nothing.
    if (!now || now->window() != window())
        return;
    const bool isIn = Contains(now);
    if (hasFocus_ && !isIn) {
        hasFocus_ = false;
        emit LostFocus();
    } else if (!hasFocus_ && isIn) {
        hasFocus_ = true;
        emit GotFocus();
    }
}

// ---- check box --------------------------------------------------------------------------------

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent)
{
    setMouseTracking(true);
    connect(this, &QCheckBox::clicked, this, [this] { emit Click(); }, Qt::DirectConnection);
}

int CheckBox::Value() const
{
    switch (checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
    }
}

void CheckBox::SetValue(int value)
{
    if (value < 0 || value > 2)
        throw common::AppError(380, "", "Invalid property value");
    const QSignalBlocker blocker(this);
    setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

void CheckBox::mouseMoveEvent(QMouseEvent* event)
{
    emit MouseMove();
    QCheckBox::mouseMoveEvent(event);
}

} // namespace input
