/*
 * Each overload compares before it writes, except the LWCombo one, which hands the index straight
 * on.
 */
#include "input/set_and_run.h"

#include "controls/lwcombo.h"
#include "input/panel_controls.h"

namespace input {

void SetAndRun(CheckBox& box, int value)
{
    if (box.Value() == value)
        return;
    // Stored before the click, so a handler that reads the box finds the new value.
    box.SetValue(value);
    box.RaiseClick();
}

void SetAndRun(ComboBox& list, int index)
{
    if (list.ListIndex() == index)
        return;
    list.SetListIndex(index);
    // No entry is no choice.
    if (index >= 0)
        list.RaiseClick();
}

void SetAndRun(controls::LWCombo& combo, int index)
{
    combo.SetListIndex(index);
}

} // namespace input
