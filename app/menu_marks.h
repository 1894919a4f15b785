#pragma once
// The menu items whose check marks show an option of the state (document::Mark): each item
// of the Settings, View, Dutch Hip, Hip Layout and Gambrel Settings menus that carries an
// option, and the popup items that mirror them. The window reads and writes these marks in
// the state; its actions only show them.

#include <optional>

#include "document/document_state.h"

namespace app {

// The option an item's mark shows; nullopt for an item whose mark holds no option.
std::optional<document::Mark> MarkOfItem(int id);

} // namespace app
