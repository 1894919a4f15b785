#pragma once
// The toolbar's button pictures, drawn in code: small line drawings of a page, a folder, a
// disk and a printer for the file buttons, a roof in elevation or plan for each roof type,
// and a rezude tail with its fascia cut for the cut buttons. Each is drawn when a button first
// shows it, at the size shown, once per process.

#include <QIcon>

#include <string_view>

namespace app {

// The picture of the button with the key ("New" ... "Level"); an empty icon for a key the
// toolbar has no button for.
QIcon ToolbarIcon(std::string_view key);

} // namespace app
