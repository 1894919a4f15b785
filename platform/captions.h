#pragma once
// How wide a window must be for the desktop to show its whole caption. The desktop draws the
// title bar, so this is an allowance rather than a measurement: the caption in a bold face of
// the application font (at least as wide as a title-bar face of the same size), the window's
// icon and each of its title-bar buttons as a square as high as the title bar, and a margin
// at each end.

#include <QString>

class QWidget;

namespace platform {

// The outer width in pixels that shows `caption` with `buttons` title-bar buttons (close
// only: 1; minimise, maximise and close: 3). `window` gives the font and the style; null:
// the application's. It depends on nothing the desktop reports, so a window sized by it
// has the same width before and after the desktop frames it.
int CaptionFitWidth(const QString& caption, int buttons, const QWidget* window = nullptr);

} // namespace platform
