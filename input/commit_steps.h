#pragma once
// What the panel's commits share besides the panel's own members: the rezudes as a step
// reads them, the number readings of a typed text, and the messages of a refused entry.

#include <QString>

#include <string>

#include "common/error.h"
#include "controls/core/mzr_converter.h"
#include "document/document.h"
#include "document/document_state.h"
#include "engine/rezude.h"

namespace input::commit {

// Rezude1 and Rezude2; error 91 while the window has not created them.
inline CRezude& Rezude(document::DocumentState& s, int which)
{
    return common::Need(which == 1 ? s.Rezude1 : s.Rezude2);
}

// The number at the start of a text (0 when it begins with none), with the locale's decimal
// mark or a point.
double LeadingNumber(const document::Document& doc, const QString& text);
// The whole text as a number, blanks around it allowed, with the locale's decimal mark or a
// point; error 13 "Type mismatch" for any other text.
double WholeNumber(const document::Document& doc, const QString& text);
// A number in its shortest form, up to fifteen significant digits, the locale's mark.
QString NumberText(const document::Document& doc, double value);

// Whether the lengths are millimetres (the metric unit system), for the fields' rules.
inline bool Millimetres(const document::DocumentState& s)
{
    return s.SlopeDenominator != 12;
}

// The rise over the unit run of an angle in degrees (pi as 3.14159265358979), and back.
double RiseOfAngle(double slopeDenominator, double degrees);
double AngleOfRise(double slopeDenominator, double rise);

// The status line of an entry that was refused; the field shows the value in use again.
inline constexpr const char* kZeroRun = "A slope needs a run other than 0: the slope was not changed.";
inline constexpr const char* kZeroRise = "A slope needs a rise other than 0: the slope was not changed.";
inline constexpr const char* kNegativeRise = "A rise cannot be negative: the slope was not changed.";
inline constexpr const char* kZeroAngle = "A slope needs an angle other than 0: the slope was not changed.";
inline constexpr const char* kNotAnAngle = "That is not an angle in degrees: the slope was not changed.";
inline constexpr const char* kNoHipEndSlope =
    "The hip end has no slope: the distance to the last common rezude was not changed.";
inline constexpr const char* kNegativeRun = "A run cannot be negative: the run was not changed.";
inline constexpr const char* kZeroRoofRun = "This roof needs a run other than 0: the run was not changed.";
inline constexpr const char* kHeelNotLocked =
    "The heel is not locked: check the box beside it to keep a heel of your own.";
inline constexpr const char* kSeatNotLocked =
    "The seat cut is not locked: check the box beside it to keep a seat cut of your own.";
inline constexpr const char* kNegativeOverhang = "An overhang cannot be negative: the overhang was not changed.";

// A length typed wrong: the status line of each way, for each kind of length field.
struct LengthFaults {
    const char* notALength;
    const char* comma;
    const char* tooLarge;
};
inline constexpr LengthFaults kRunFaults{
    "That is not a length: the run was not changed.",
    "Use a point for the decimals (a comma only groups thousands): the run was not changed.",
    "That run is too long to be worked to the sixteenth or the millimetre: the run was not changed."};
inline constexpr LengthFaults kOverhangFaults{
    "That is not a length: the overhang was not changed.",
    "Use a point for the decimals (a comma only groups thousands): the overhang was not changed.",
    "That overhang is too long to be worked to the sixteenth or the millimetre: the overhang was not changed."};
inline constexpr LengthFaults kHeelFaults{
    "That is not a length: the heel was not changed.",
    "Use a point for the decimals (a comma only groups thousands): the heel was not changed.",
    "That heel is too long to be worked to the sixteenth or the millimetre: the heel was not changed."};
inline constexpr LengthFaults kSeatFaults{
    "That is not a length: the seat cut was not changed.",
    "Use a point for the decimals (a comma only groups thousands): the seat cut was not changed.",
    "That seat cut is too long to be worked to the sixteenth or the millimetre: the seat cut was not changed."};
inline constexpr LengthFaults kRidgeFaults{
    "That is not a length: the length was not changed.",
    "Use a point for the decimals (a comma only groups thousands): the length was not changed.",
    "That length is too long to be worked to the sixteenth or the millimetre: the length was not changed."};
inline constexpr LengthFaults kKneewallFaults{
    "That is not a length: the kneewall was not changed.",
    "Use a point for the decimals (a comma only groups thousands): the kneewall was not changed.",
    "That kneewall is too long to be worked to the sixteenth or the millimetre: the kneewall was not changed."};
inline constexpr LengthFaults kLastCommonFaults{
    "That is not a length: the distance to the last common rezude was not changed.",
    "Use a point for the decimals (a comma only groups thousands): the distance to the last common rezude was "
    "not changed.",
    "That distance is too long to be worked to the sixteenth or the millimetre: the distance to the last common "
    "rezude was not changed."};
inline constexpr LengthFaults kBayFaults{
    "That is not a length: the bay dimension was not changed.",
    "Use a point for the decimals (a comma only groups thousands): the bay dimension was not changed.",
    "That bay dimension is too long to be worked to the sixteenth or the millimetre: the bay dimension was not "
    "changed."};
inline constexpr LengthFaults kLumberFaults{
    "That is not a length: the lumber size was not changed.",
    "Use a point for the decimals (a comma only groups thousands): the lumber size was not changed.",
    "That lumber size is too long to be worked to the sixteenth or the millimetre: the lumber size was not "
    "changed."};
inline constexpr LengthFaults kUpperFasciaFaults{
    "That is not a length: the upper fascia height was not changed.",
    "Use a point for the decimals (a comma only groups thousands): the upper fascia height was not changed.",
    "That height is too long to be worked to the sixteenth or the millimetre: the upper fascia height was not "
    "changed."};
inline constexpr LengthFaults kSpacingFaults{
    "That is not a length: the spacing was not changed.",
    "Use a point for the decimals (a comma only groups thousands): the spacing was not changed.",
    "That spacing is too long to be worked to the sixteenth or the millimetre: the spacing was not changed."};

// Which of the faults above a typed length text has, or null, as the converter that read it
// (with its base unit and decimal mark) sees it: a text that is not empty and holds no digit;
// a comma (beside a decimal point) that does not group three digits; a text the converter
// reads only in part (10ft read as 10", 12 6 as 12"), or not at all; a length too large for
// a double, or beyond what a Single holds exactly to 1/16" or to 1 mm (document::LargestLength).
const char* LengthFault(const QString& typed, const controls::MzrConverter& converter, const LengthFaults& faults);

} // namespace input::commit
