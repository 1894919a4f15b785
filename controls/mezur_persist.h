#pragma once
// Keeping the controls' design-time settings in their form's property bag: what a newly
// placed control starts with (InitProperties), what it reads back when its form is opened or
// loaded (ReadProperties) and what it stores when its form is saved (WriteProperties).
//
// The keys, their types and defaults, and the order they are read and written in, are kept
// as tables in mezur_persist.cpp. The container's parts are taken from Qt: the instance's
// name is its objectName, the ambient font that of its parent widget (the application's font
// without one), the extender's Visible and ToolTipText the widget's own.

#include <QString>
#include <QStringList>

#include "controls/property_bag.h"

class QObject;
class QWidget;

namespace controls {

class LWCombo;
class MzrConverterObject;
class MzrText;

// The converter: every step runs on its own; a stored value that cannot be converted is
// skipped and the setting keeps the value it had (for a new instance, the key's default).
// Stored settings are taken without the setters' range checks.
void InitProperties(MzrConverterObject& control);
void ReadProperties(MzrConverterObject& control, const PropertyBag& bag);
void WriteProperties(const MzrConverterObject& control, PropertyBag& bag);

// The feet-inch field. Initialising: the box shows the instance's name; ShowPopup starts
// False and no hook is installed. Reading stops at the first key that fails (a value that
// cannot be converted, a unit setting the converter refuses) and raises that error
// (common::AppError) after removing the box's context-menu hook; the keys after it are not
// read. Writing runs step by step.
void InitProperties(MzrText& control);
void ReadProperties(MzrText& control, const PropertyBag& bag);
void WriteProperties(const MzrText& control, PropertyBag& bag);

// The two-value combo. Initialising and writing run step by step; reading stops at the first
// key that fails and raises its error. A missing "LeftText" or "RightText" reads as
// kLWComboLeftTextDefault or kLWComboRightTextDefault, and a box holding that text is written
// without its key.
inline constexpr const char* kLWComboLeftTextDefault = "LeftText";
inline constexpr const char* kLWComboRightTextDefault = "RightText";
void InitProperties(LWCombo& control);
void ReadProperties(LWCombo& control, const PropertyBag& bag);
void WriteProperties(const LWCombo& control, PropertyBag& bag);

// The rows of a stored list text: a carriage return, a line feed or the pair of them ends a
// row; each row is trimmed of blanks; the text after the last line break is a row too unless
// it is empty.
QStringList ListTextRows(const QString& listText);

// Any of the three controls; false (nothing done) for another object. Reading raises as the
// control's own routine does.
bool InitControlProperties(QObject& control);
bool ReadControlProperties(QObject& control, const PropertyBag& bag);
bool WriteControlProperties(const QObject& control, PropertyBag& bag);

// Sets up the named controls inside `window` from `file`: a control whose name has a section
// reads it, any other is initialised. A control that refuses its stored properties keeps
// those read before the failing key; the returned list names it with the error
// ("FtSpan: -2147220892 - Invalid units setting!") and the others are set up all the same.
QStringList SetUpControls(QWidget& window, const PropertyFile& file);
// Writes every named control inside `window` into its section of `file` (replaced).
void SaveControls(const QWidget& window, PropertyFile& file);

} // namespace controls
