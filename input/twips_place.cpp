/*
 * Each placed control carries its position twice: the exact twips in dynamic properties, and the
 * rounded pixels in its geometry. The setters write both; the getters prefer the stored twips, so
 * rounding never reaches the value read back.
 */
#include "input/twips_place.h"

#include <QVariant>
#include <QWidget>

#include <cmath>

#include "common/twips.h"

namespace input {

namespace {

constexpr const char* kTop = "twipsTop";
constexpr const char* kLeft = "twipsLeft";

int Pixels(int twips)
{
    return static_cast<int>(std::lround(common::TwipsToPixels(twips)));
}

int Twips(const QWidget& control, const char* property, int pixels)
{
    const QVariant stored = control.property(property);
    // Without a stored value the pixel position is scaled up instead. A plain move() leaves a
    // stored value unchanged.
    return stored.isValid() ? stored.toInt() : pixels * common::kTwipsPerPixel;
}

} // namespace

int Top(const QWidget& control)
{
    return Twips(control, kTop, control.y());
}

void SetTop(QWidget& control, int twips)
{
    control.setProperty(kTop, twips);
    control.move(control.x(), Pixels(twips));
}

int Left(const QWidget& control)
{
    return Twips(control, kLeft, control.x());
}

void SetLeft(QWidget& control, int twips)
{
    control.setProperty(kLeft, twips);
    control.move(Pixels(twips), control.y());
}

void Place(QWidget& control, int left, int top, int width)
{
    Place(control, left, top, width, control.sizeHint().height());
}

void Place(QWidget& control, int left, int top, int width, int heightPixels)
{
    SetLeft(control, left);
    SetTop(control, top);
    // A height of zero or less, such as an invalid size hint's -1, keeps the present height.
    control.resize(Pixels(width), heightPixels > 0 ? heightPixels : control.height());
}

} // namespace input
