#pragma once
// Where a top-level window stands: its outer rectangle (title bar and borders included), in
// pixels. On X11 the desktop adds the frame only a moment after a window is shown and
// forgets it again while the window is hidden; a window moved in between lands by its inner
// corner, one title bar lower than asked. The keeper attached to a window remembers the frame
// as last seen on screen and the place last given, and places a window that is shown but not
// yet framed once more when the frame comes, or when the frame round a shown window changes
// (a window manager that starts after the window showed). So a place that is read and stored
// is the place that is restored, on X11 and on the offscreen platform alike.

#include <QMargins>
#include <QRect>

#include <functional>
#include <optional>

class QWidget;

namespace calculator {

// Starts keeping the window's place (its constructor calls it); calling it again does nothing.
void KeepOuterPlace(QWidget& window);

// The outer rectangle: as the desktop shows it, or, while the window is hidden or not yet
// framed, where it was last put or seen.
QRect OuterRect(const QWidget& window);

// Gives the window that outer rectangle; a shown window that the desktop has not framed yet
// is placed again once it has.
void SetOuterRect(QWidget& window, const QRect& outer);

// The frame round the window as last seen on screen; none before it was first framed.
std::optional<QMargins> FrameMargins(const QWidget& window);

// Shown, and framed by the desktop.
bool IsFramed(const QWidget& window);

// Shown, framed, and standing where it was last put (or the desktop's answer is final).
bool IsPlaced(const QWidget& window);

// Runs `fn` once the shown window has been framed by the desktop (at once when it has).
void WhenFramed(QWidget& window, std::function<void()> fn);

// Runs `fn` each time the desktop changes the frame round the shown window after it was
// first seen on screen: a desktop that came after the window showed (a window manager that
// starts late, or starts again) frames it only then. The window keeps the outer rectangle
// it stood in, given again with the new frame; `fn` sizes again what was sized for the old
// frame.
void OnFrameChange(QWidget& window, std::function<void()> fn);

// Forgets the frames seen round windows of each kind, as the program starts with none: for a
// process that makes its windows anew one after another (each test of the window tests).
void ForgetFramesSeen();

} // namespace calculator
