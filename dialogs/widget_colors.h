#pragma once
// Colour values (0x00BBGGRR, or 0x800000nn for a colour of the desktop's scheme) given to the
// widgets the Options dialog colours: its previews and the main window's input controls.

#include <cstdint>

class QWidget;

namespace dialogs {

// The back colour: the box of a text box, combo box, feet-inch box or two-value combo; the
// surface of any other widget.
void SetWidgetBackColor(QWidget* widget, uint32_t color);
// The text colour of the same.
void SetWidgetForeColor(QWidget* widget, uint32_t color);

} // namespace dialogs
