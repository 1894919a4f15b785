/*
 * Adds up a window width from font metrics and the style's title-bar height, without asking the
 * desktop.
 */
#include "platform/captions.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace platform {

int CaptionFitWidth(const QString& caption, int buttons, const QWidget* window)
{
    QFont font = window ? window->font() : QApplication::font();
    font.setBold(true);
    const QFontMetrics fm(font);
    const QStyle* style = window ? window->style() : QApplication::style();
    const int styleHeight = style ? style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window) : 0;
    const int bar = std::max(styleHeight, fm.height() + 8);
    const int margin = 8;
    // The extra square is for the icon: text 200 wide, 3 buttons and a 30-pixel bar give 200 + 120
    // + 16 = 336.
    return fm.horizontalAdvance(caption) + (std::max(buttons, 0) + 1) * bar + 2 * margin;
}

} // namespace platform
