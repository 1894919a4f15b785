#pragma once
// The two window hooks of the main window, in Qt terms:
// - the menu-help hook shows the help line of the highlighted menu item in the status bar
//   and clears it when a menu closes or a title of the menu bar is highlighted;
// - the list hook gives the roof-type list's drop-down the height of eleven entries.
// Hooking again first unhooks; unhooking a widget that is not hooked does nothing.

#include <QMetaObject>
#include <QComboBox>
#include <QMenuBar>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QMenu;
class QString;

namespace app {

// Entries the roof-type list's drop-down shows: one per roof type.
inline constexpr int kRoofTypeListRows = 11;

class MenuHelpHook {
public:
    using TextSetter = std::function<void(const QString&)>;
    ~MenuHelpHook() { Unhook(bar_); }

    // The menus are those that can be opened: the bar's and the popups. Each action carries
    // its command identifier as data.
    void Hook(QMenuBar* bar, const std::vector<QMenu*>& menus, TextSetter setText);
    void Unhook(QMenuBar* bar);
    bool IsHooked() const { return bar_ != nullptr; }

private:
    QPointer<QMenuBar> bar_;
    std::vector<QMetaObject::Connection> connections_;
    // Watches the mouse in the menus: a menu highlights no item over a separator or outside
    // its items, and says nothing of it, so the line is cleared there.
    std::unique_ptr<QObject> mouseWatch_;
};

class ComboListHook {
public:
    ~ComboListHook() { Unhook(combo_); }
    void Hook(QComboBox* combo);
    void Unhook(QComboBox* combo);
    bool IsHooked() const { return combo_ != nullptr; }

private:
    QPointer<QComboBox> combo_;
    int oldMaxVisible_ = 0;
};

} // namespace app
