/*
 * Builds a row of tool buttons from kToolButtons and reports clicks and mouse movement as signals.
 * buttons_ runs parallel to that table, so Button finds a widget by its key's position. Roof type
 * and cut buttons sit in two exclusive groups, whose state other code sets through Press and
 * ReleaseGroup; neither emits ButtonClick, which comes from a button's clicked signal alone.
 */
#include "app/toolbar.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QToolButton>

#include "app/toolbar_icons.h"

namespace app {

namespace {

// The bar is 360 twips high (24 pixels); its buttons 22 pixels square with 16-pixel pictures.
constexpr int kButtonSize = 22;

QFrame* Separator(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setFixedWidth(8);
    return line;
}

} // namespace

ToolBar::ToolBar(QWidget* parent)
    : QWidget(parent), row_(new QHBoxLayout(this)), roofGroup_(new QButtonGroup(this)), cutGroup_(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("tbToolBar"));
    setMouseTracking(true);
    row_->setContentsMargins(2, 1, 2, 1);
    row_->setSpacing(1);
    roofGroup_->setExclusive(true);
    cutGroup_->setExclusive(true);
    for (std::size_t i = 0; i < kToolButtons.size(); ++i) {
        const ToolButtonSpec& entry = kToolButtons[i];
        if (entry.separatorBefore)
            row_->addWidget(Separator(this));
        auto* button = new QToolButton(this);
        const QString key = QString::fromUtf8(entry.key);
        // The object name carries the key that Clicked sends out with ButtonClick, so it must stay
        // equal to the table's key.
        button->setObjectName(key);
        button->setToolTip(QString::fromUtf8(entry.toolTip));
        button->setAccessibleName(QString::fromUtf8(entry.toolTip));
        button->setIcon(ToolbarIcon(entry.key));
        button->setIconSize(QSize(16, 16));
        button->setFixedSize(kButtonSize, kButtonSize);
        button->setAutoRaise(true);
        // A click must not take the keyboard focus from the field being edited.
        button->setFocusPolicy(Qt::NoFocus);
        button->setMouseTracking(true);
        // The pointer's moves over a button go to the button, not the bar; the filter lets the bar
        // report those too. Mouse tracking makes them arrive with no mouse button held down.
        button->installEventFilter(this);
        if (entry.group != ToolGroup::None) {
            button->setCheckable(true);
            (entry.group == ToolGroup::RoofType ? roofGroup_ : cutGroup_)->addButton(button);
        }
        connect(button, &QToolButton::clicked, this, [this, button] { Clicked(button); });
        row_->addWidget(button);
        buttons_[i] = button;
    }
    row_->addSpacing(6);
    // The stretch has to stay the last item of the row, since AddBox inserts just before the end.
    row_->addStretch(1);
    setFixedHeight(360 / 15);
    // The Level cut is the gambrel's alone.
    SetLevelMixed(false);
}

ToolBar::~ToolBar() = default;

QToolButton* ToolBar::Button(std::string_view key) const
{
    for (std::size_t i = 0; i < kToolButtons.size(); ++i)
        if (key == kToolButtons[i].key)
            return buttons_[i];
    return nullptr;
}

// A key that is not in the table, or one of a button outside both groups, is ignored.
void ToolBar::Press(std::string_view key)
{
    if (QToolButton* button = Button(key); button && button->isCheckable())
        button->setChecked(true); // the exclusive group releases the others
}

bool ToolBar::Pressed(std::string_view key) const
{
    const QToolButton* button = Button(key);
    return button && button->isChecked();
}

void ToolBar::ReleaseGroup(ToolGroup group)
{
    QButtonGroup* buttons = group == ToolGroup::RoofType ? roofGroup_ : group == ToolGroup::Cut ? cutGroup_ : nullptr;
    if (!buttons)
        return;
    // An exclusive group keeps one button pressed; released together only while it is not.
    buttons->setExclusive(false);
    for (QAbstractButton* button : buttons->buttons())
        button->setChecked(false);
    // Exclusive again, the group stays with nothing pressed until the next click or Press.
    buttons->setExclusive(true);
}

// The constructor calls this after its loop, because the button is looked up in buttons_. Hiding
// the button does not release it if it is pressed.
void ToolBar::SetLevelMixed(bool mixed)
{
    levelMixed_ = mixed;
    Button("Level")->setVisible(mixed);
}

// Boxes stand to the right of the buttons in the order they are added. The bar becomes the box's
// parent and so deletes it along with itself.
void ToolBar::AddBox(QWidget* box)
{
    box->setParent(this);
    box->setMouseTracking(true);
    // Before the stretch at the end of the row.
    row_->insertWidget(row_->count() - 1, box, 0, Qt::AlignVCenter);
}

void ToolBar::Clicked(QAbstractButton* button)
{
    emit ButtonClick(button->objectName());
}

bool ToolBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove)
        emit MouseMove();
    // The base filter lets the event through, so the button still handles the move itself.
    return QWidget::eventFilter(watched, event);
}

void ToolBar::mouseMoveEvent(QMouseEvent* event)
{
    emit MouseMove();
    QWidget::mouseMoveEvent(event);
}

} // namespace app
