#pragma once
// Placing a dialog's controls at the positions they are designed with, in twips: 15 twips
// make one pixel on the 96-dpi reference screen; a position rounds to the nearest pixel. And
// the fonts they are designed with, or the installed fonts that stand in for them.

#include <QFont>
#include <QFontDatabase>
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

// "MS Sans Serif" is a Windows font; the metric-compatible Liberation Sans keeps the designed
// texts within their labels where the desktop's own substitute is wider. Any other name is
// left to the system's font substitution.
inline QFont DesignFont(const char* name, double points, bool bold = false)
{
    QString family = QString::fromLatin1(name);
    if (!QFontDatabase::hasFamily(family) && family.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0)
        family = QStringLiteral("Liberation Sans");
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace dialogs
