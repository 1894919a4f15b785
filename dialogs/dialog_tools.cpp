/*
 * Sizes widgets to their captions, prepares texts and panels for dialogs, and turns stored flag
 * text into a number; the functions share no state and need no order of calls.
 */
#include "dialogs/dialog_tools.h"

#include <QPalette>
#include <QWidget>

#include <optional>

#include "common/numbers.h"
#include "controls/core/locale_number.h"
#include "dialogs/about/twips_layout.h"

namespace dialogs {

void FitWidth(QWidget* widget)
{
    const int needed = widget->sizeHint().width();
    if (needed > widget->width())
        widget->resize(needed, widget->height());
}

QString LabelText(std::string_view text)
{
    QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // Pairs go first: replacing lone CRs first would turn each CR LF into two line breaks.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

QWidget* WhitePanel(QWidget* parent, int left, int top, int width, int height)
{
    auto* panel = new QWidget(parent);
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel->setPalette(white);
    Place(panel, left, top, width, height);
    return panel;
}

int StoredFlag(std::string_view text, int fallback)
{
    const std::optional<double> value = controls::LocaleNumber(text, '.');
    if (!value)
        return fallback;
    const double whole = common::RoundHalfEven(*value);
    // Tested after rounding, so 32767.4 passes as 32767 while 32767.5 falls back; the negated form
    // also sends NaN to the fallback.
    if (!(whole >= -32768.0 && whole <= 32767.0))
        return fallback;
    return static_cast<int>(whole);
}

} // namespace dialogs
