/*
 * Attaches two behaviours to existing widgets and takes them off again: a help line that follows
 * the highlighted menu item, and a longer drop-down for a combo box. Each hook serves one widget
 * at a time; hooking another releases the first, and unhooking a widget that is not the hooked one
 * does nothing.
 */
#include "app/window_hooks.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

#include "app/menu_table.h"

namespace app {

namespace {

// Clears the line when the mouse moves onto a separator or off the items of a menu.
class NoItemWatch final : public QObject {
public:
    explicit NoItemWatch(MenuHelpHook::TextSetter setText) : setText_(std::move(setText)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove) {
            if (auto* menu = qobject_cast<QMenu*>(watched)) {
                const QAction* action = menu->actionAt(static_cast<QMouseEvent*>(event)->position().toPoint());
                if (!action || action->isSeparator())
                    setText_(QString());
            }
        }
        // The event is only observed; the menu must still get it to highlight its items.
        return false;
    }

private:
    MenuHelpHook::TextSetter setText_;
};

} // namespace

void MenuHelpHook::Hook(QMenuBar* bar, const std::vector<QMenu*>& menus, TextSetter setText)
{
    if (!bar)
        return;
    // Without this, hooking twice would leave two sets of connections setting the line.
    Unhook(bar_);
    bar_ = bar;
    // A title of the bar (or the calculator item on it) highlighted: no line.
    connections_.push_back(QObject::connect(bar, &QMenuBar::hovered, bar,
                                            [setText](QAction*) { setText(QString()); }));
    mouseWatch_ = std::make_unique<NoItemWatch>(setText);
    for (QMenu* menu : menus) {
        menu->installEventFilter(mouseWatch_.get());
        connections_.push_back(QObject::connect(menu, &QMenu::hovered, menu, [setText](QAction* action) {
            // A null action counts as id 0.
            const int id = action ? action->data().toInt() : 0;
            setText(QString::fromUtf8(MenuHelpLine(id)));
        }));
        connections_.push_back(QObject::connect(menu, &QMenu::aboutToHide, menu,
                                                [setText] { setText(QString()); }));
    }
}

void MenuHelpHook::Unhook(QMenuBar* bar)
{
    if (!bar || bar != bar_)
        return;
    for (const QMetaObject::Connection& c : connections_)
        QObject::disconnect(c);
    connections_.clear();
    mouseWatch_.reset(); // a deleted filter drops out of the menus' filter lists
    bar_ = nullptr;
}

void ComboListHook::Hook(QComboBox* combo)
{
    if (!combo)
        return;
    // Restores the row count before it is read below; hooking the same combo again would otherwise
    // save kRoofTypeListRows as the old value.
    Unhook(combo_);
    combo_ = combo;
    oldMaxVisible_ = combo->maxVisibleItems();
    combo->setMaxVisibleItems(kRoofTypeListRows);
}

void ComboListHook::Unhook(QComboBox* combo)
{
    if (!combo || combo != combo_)
        return;
    combo->setMaxVisibleItems(oldMaxVisible_);
    combo_ = nullptr;
}

} // namespace app
