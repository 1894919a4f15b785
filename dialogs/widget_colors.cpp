/*
 * Colours a widget by the route its class needs. The two custom controls get the raw colour value
 * through their own setters; other widgets get it resolved to a QColor and written to the palette
 * role they paint with. Both setters test the classes in the same order, so a new kind of widget
 * needs a branch in each.
 */
#include "dialogs/widget_colors.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "controls/lwcombo.h"
#include "controls/mezur_tools.h"
#include "controls/mzr_text.h"

namespace dialogs {

namespace {

bool IsTextBox(const QWidget* widget)
{
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget) ||
           qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QComboBox*>(widget);
}

// A scheme colour is taken from the application's palette, not from what the widget was
// given before.
QColor Resolve(const QWidget* widget, uint32_t color)
{
    return controls::TranslateColor(color, QApplication::palette(widget));
}

} // namespace

void SetWidgetBackColor(QWidget* widget, uint32_t color)
{
    // The custom controls come first: one that also passed IsTextBox would otherwise have its
    // palette written and its own setter passed over.
    if (auto* box = qobject_cast<controls::MzrText*>(widget)) {
        box->SetBackColor(color);
    } else if (auto* combo = qobject_cast<controls::LWCombo*>(widget)) {
        combo->SetBackColor(color);
    } else if (IsTextBox(widget)) {
        controls::SetPaletteColor(widget, QPalette::Base, Resolve(widget, color));
        // Many styles paint a combo box that is not editable as a button, so Base alone might not
        // show.
        if (qobject_cast<QComboBox*>(widget))
            controls::SetPaletteColor(widget, QPalette::Button, Resolve(widget, color));
    } else {
        // A plain child widget doesn't paint its own background by default; without this the
        // Window colour would stay unseen.
        widget->setAutoFillBackground(true);
        controls::SetPaletteColor(widget, QPalette::Window, Resolve(widget, color));
    }
}

void SetWidgetForeColor(QWidget* widget, uint32_t color)
{
    if (auto* box = qobject_cast<controls::MzrText*>(widget)) {
        box->SetForeColor(color);
    } else if (auto* combo = qobject_cast<controls::LWCombo*>(widget)) {
        combo->SetForeColor(color);
    } else if (IsTextBox(widget)) {
        controls::SetPaletteColor(widget, QPalette::Text, Resolve(widget, color));
        // The text half of the same case: a combo box drawn as a button takes its text from
        // ButtonText.
        if (qobject_cast<QComboBox*>(widget))
            controls::SetPaletteColor(widget, QPalette::ButtonText, Resolve(widget, color));
    } else {
        controls::SetPaletteColor(widget, QPalette::WindowText, Resolve(widget, color));
    }
}

} // namespace dialogs
