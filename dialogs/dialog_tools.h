#pragma once
// Small pieces the secondary dialogs share besides those of dialogs/about/twips_layout.h:
// widening a control whose caption would be cut off, label texts, the white panels of the
// disclaimer and tip windows, and reading a stored on/off flag.

#include <QString>

#include <string_view>

class QWidget;

namespace dialogs {

// Widens `widget` to the width its caption needs when the designed width is too narrow, so no
// caption is cut off; the left edge stays.
void FitWidth(QWidget* widget);

// A text for a label: each CR LF (or lone CR) becomes the label's line break.
QString LabelText(std::string_view text);

// A white panel at the designed place.
QWidget* WhitePanel(QWidget* parent, int left, int top, int width, int height);

// A stored flag as a whole number: the text read as a number with "." as decimal mark and
// rounded, halves to even; `fallback` when the text is no number or out of the 16-bit range.
// A garbled flag is treated as a missing one rather than keeping the program from starting.
int StoredFlag(std::string_view text, int fallback);

} // namespace dialogs
