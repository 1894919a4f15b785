#pragma once
// Placing a dialog's controls at the positions they are designed with, in twips: 15 twips
// make one pixel on the 96-dpi reference screen; a position rounds to the nearest pixel.

#include <QWidget>

#include <cmath>

#include "common/twips.h"

namespace dialogs {

inline int Px(int twips)
{
    return static_cast<int>(std::floor(common::TwipsToPixels(twips) + 0.5));
}

inline void Place(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(Px(left), Px(top), Px(width), Px(height));
}

} // namespace dialogs
