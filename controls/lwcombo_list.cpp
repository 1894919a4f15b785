#include "controls/lwcombo_list.h"

#include <algorithm>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include "controls/mezur_tools.h"

namespace controls {

namespace {

// Every row exactly RowHeight() high, so that the row under the mouse follows from Y alone.
class RowDelegate : public QStyledItemDelegate {
public:
    explicit RowDelegate(LWComboList* list) : QStyledItemDelegate(list), list_(list) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), list_->RowHeight());
    }

private:
    LWComboList* list_;
};

} // namespace

bool LWComboList::AbsolutePlacement()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

LWComboList::LWComboList(QWidget* owner) : QListWidget(owner)
{
    Qt::WindowFlags flags = Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus;
    // On X11 a window manager that handles the list re-places it when it is shown again;
    // a list it does not manage sits exactly where it is put, above the managed windows.
    if (AbsolutePlacement())
        flags |= Qt::Tool | Qt::WindowStaysOnTopHint | Qt::BypassWindowManagerHint;
    else
        flags |= Qt::ToolTip;
    setWindowFlags(flags);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformItemSizes(true);
    setItemDelegate(new RowDelegate(this));
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex& previous) {
                if (!quiet_ && current.row() != previous.row())
                    emit SelectionChanged();
            }, Qt::DirectConnection);
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this,
            [this](int) { emit ListScroll(); }, Qt::DirectConnection);
    hide();
}

int LWComboList::RowHeight() const
{
    return RowHeightOf(font());
}

int LWComboList::RowHeightOf(const QFont& font)
{
    return std::max(1, QFontMetrics(font).height());
}

int LWComboList::TopIndex() const
{
    return verticalScrollBar()->value();
}

void LWComboList::SetTopIndex(int row)
{
    // The scroll range of a list just resized or refilled is worked out later; it is
    // needed now. Past the last page the rows stop where the last one shows at the bottom.
    executeDelayedItemsLayout();
    updateGeometries();
    verticalScrollBar()->setValue(std::max(0, row));
}

void LWComboList::AppendRow(const QString& text)
{
    quiet_ = true;
    addItem(text);
    quiet_ = false;
}

bool LWComboList::RemoveRow(int row)
{
    if (row < 0 || row >= count())
        return false;
    const bool wasSelected = currentRow() == row;
    quiet_ = true;
    delete takeItem(row);
    if (wasSelected)
        setCurrentRow(-1);
    quiet_ = false;
    return true;
}

void LWComboList::ClearRows()
{
    quiet_ = true;
    clear();
    quiet_ = false;
}

void LWComboList::SetRows(const QStringList& texts, const QList<int32_t>& data, int current)
{
    quiet_ = true;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        addItem(texts.at(i));
        if (i < data.size() && data.at(i) != 0)
            item(static_cast<int>(i))->setData(Qt::UserRole, data.at(i));
    }
    SelectRow(current);
    quiet_ = false;
}

bool LWComboList::SelectRow(int row)
{
    if (row < -1 || row >= count())
        return false;
    if (row == -1) {
        setCurrentIndex(QModelIndex());
        selectionModel()->clearSelection();
    } else {
        setCurrentRow(row);
    }
    return true;
}

void LWComboList::changeEvent(QEvent* event)
{
    QListWidget::changeEvent(event);
    // Some platforms activate every window they show, whatever it asks for; the activation
    // goes back to the host window, whose focus stays in the box.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        if (QWidget* owner = parentWidget())
            owner->window()->activateWindow();
}

void LWComboList::hideEvent(QHideEvent* event)
{
    QListWidget::hideEvent(event);
    emit ListHidden();
}

void LWComboList::mousePressEvent(QMouseEvent* event)
{
    // A press selects the row under it; dragging and rubber bands have no part here.
    if (event->button() == Qt::LeftButton) {
        const QModelIndex index = indexAt(event->position().toPoint());
        if (index.isValid())
            SelectRow(index.row());
    }
    event->accept();
}

void LWComboList::mouseMoveEvent(QMouseEvent* event)
{
    const MouseArgs args = MouseArgsOf(*event);
    emit ListMouseMove(args.Button, args.Shift, args.X, args.Y);
    event->accept();
}

void LWComboList::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    emit ListMouseUp();
}

void LWComboList::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    emit ListDblClick();
}

void LWComboList::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        emit EnterPressed();
        return;
    case Qt::Key_Escape:
        event->accept();
        emit EscapePressed();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        QListWidget::keyPressEvent(event); // the list's own navigation
        return;
    default:
        // Other characters do nothing (no search by the first letter).
        event->accept();
        return;
    }
}

} // namespace controls
