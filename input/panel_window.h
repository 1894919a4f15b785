#pragma once
// What the input panel asks of the main window that holds it: the parts of the window the
// roof-type selection changes besides the panel itself. The window implements it; the panel
// includes no window class. The menu check marks are not here: they live in the window's
// state (document::DocumentState::Checked), and the window shows them.

#include <string>
#include <string_view>

namespace input {

class PanelWindow {
public:
    virtual ~PanelWindow() = default;

    // tbToolBar: presses the button with the key ("Gable" ... "Gambrel", "Plumb"). The roof
    // buttons form one group and the cut buttons another: pressing one releases the others
    // of its group. The cut buttons show the cut the state holds.
    virtual void PressToolbarButton(std::string_view key) = 0;
    // The "Level" button's mixed (indeterminate) state.
    virtual void SetLevelButtonMixed(bool mixed) = 0;

    // A menu item by name (and index within an item array).
    virtual void SetMenuVisible(std::string_view name, int index, bool visible) = 0;
    virtual void SetMenuEnabled(std::string_view name, int index, bool enabled) = 0;

    // LockWindowUpdate: while locked the window is not repainted; false releases it.
    virtual void LockWindowUpdate(bool lock) = 0;
    // Lays the window out again and redraws the current view (Form_Resize).
    virtual void Form_Resize() = 0;
    // The top of the main area below the toolbars, in twips (VSElastic(1).Top).
    virtual void PlaceMainArea(int topTwips) = 0;
    // The gambrel's "Regular Gambrel" command.
    virtual void mnuGambrelRegular_Click() = 0;
    // The text of the status bar's first panel, where the panel's hints and refusals show.
    virtual void SetStatusBarText(std::string_view text) = 0;
    virtual std::string StatusBarText() const = 0;
    // Shows the window's menu of that name ("mnuSpin") at the mouse position; returns when
    // it has closed.
    virtual void PopupMenu(std::string_view name) = 0;
};

} // namespace input
