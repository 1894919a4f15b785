#pragma once
// Code that sets a check box's value or a list's position runs the control's click handling
// at once, nested inside the code that set it, exactly as a user's choice does: a check box
// when its value changes, a list when its position changes (the position it already has
// raises nothing, nor does a position of none, which chooses nothing). The panel's layouts,
// its start-up steps and the fields as the routines outside the window see them
// (document::PanelFields) write these values only through here.

namespace controls {
class LWCombo;
}

namespace input {

class CheckBox;
class ComboBox;

void SetAndRun(CheckBox& box, int value);
void SetAndRun(ComboBox& list, int index);
// The two-value combo raises its Click itself when the row changes.
void SetAndRun(controls::LWCombo& combo, int index);

} // namespace input
