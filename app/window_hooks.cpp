#include "app/window_hooks.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>

#include "app/menu_table.h"

namespace app {

void MenuHelpHook::Hook(QMenuBar* bar, const std::vector<QMenu*>& menus, TextSetter setText)
{
    if (!bar)
        return;
    Unhook(bar_);
    bar_ = bar;
    // A title of the bar (or the calculator item on it) highlighted: no line.
    connections_.push_back(QObject::connect(bar, &QMenuBar::hovered, bar,
                                            [setText](QAction*) { setText(QString()); }));
    for (QMenu* menu : menus) {
        connections_.push_back(QObject::connect(menu, &QMenu::hovered, menu, [setText](QAction* action) {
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
    bar_ = nullptr;
}

void ComboListHook::Hook(QComboBox* combo)
{
    if (!combo)
        return;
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
