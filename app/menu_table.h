#pragma once
// The main window's menu tree as data: every item with its command identifier, name (and
// index within an item array), the menu that holds it, caption with access key, shortcut,
// check mark and visibility at creation, help topic and status-bar help line. The window
// builds its menus from this table; the tests read it.

#include <array>
#include <cstddef>
#include <string_view>

namespace app {

struct MenuItemSpec {
    int id;               // command identifier, 1 to 110 in tree order
    const char* name;     // shared by the elements of an item array
    int index;            // element of an item array, or -1
    int parent;           // id of the menu that holds the item; 0 for the top-level menus
    const char* caption;  // "&" marks the access key; "-" is a separator
    const char* shortcut; // "Ctrl+N", "F2" ...; "" for none
    bool checked;         // at creation
    bool visible;         // at creation
    int helpTopic;        // help topic of F1 on the item; 0 for none
    const char* helpLine; // shown in the status bar while the item is highlighted
};

inline constexpr std::size_t kMenuItemCount = 110;

extern const std::array<MenuItemSpec, kMenuItemCount> kMenuTable;

// The item with that command identifier; nullptr when there is none.
const MenuItemSpec* MenuItemById(int id);

// The item by name (and index for an item array); nullptr when there is none.
const MenuItemSpec* MenuItemByName(std::string_view name, int index = -1);

// The help line of a command identifier: "" for an unknown id (0 when a menu closes).
const char* MenuHelpLine(int id);

// The help topic F1 opens for an item: its own, else that of the top-level menu that holds
// it; 0 when neither has one.
int MenuHelpTopic(int id);

inline bool IsSeparator(const MenuItemSpec& item) { return std::string_view(item.caption) == "-"; }

// Whether choosing the item runs a command of its own: not a separator, not a menu (every
// top-level item but the calculator command on the menu bar opens one), and not the spin
// popup's Cancel, which only closes its popup. An item that runs a command is disabled while
// no command is set for it.
bool RunsCommand(const MenuItemSpec& item);

} // namespace app
