#pragma once
// Positions of the panel's controls in twips, as the layouts give them. A control stands at
// the pixel its twips give (15 to a pixel, rounded to the nearest); its Top and Left read back
// in twips exactly as they were set, so a step that places one control at another's Top gets
// what the other was given.

class QWidget;

namespace input {

int Top(const QWidget& control);
void SetTop(QWidget& control, int twips);
int Left(const QWidget& control);
void SetLeft(QWidget& control, int twips);
// Left, Top and Width in twips; the height stays the control's own.
void Place(QWidget& control, int left, int top, int width);
// The same with a height in pixels already known (a size hint that need not be asked again).
void Place(QWidget& control, int left, int top, int width, int heightPixels);

} // namespace input
