#pragma once
// MzrConverter: the length converter every length field, drawing, sheet and export uses to
// read lengths typed as text (Mezur2Inch) and to write lengths as text (Inch2Mezur).
// Plain C++ without Qt; the Qt object over it is controls/mzr_converter_object.h.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/error.h"

namespace controls {

// Display units of a length text.
enum MzrUnits : int32_t {
    DecInch = 0,     // decimal inches: 66.5"
    DecFeet = 1,     // decimal feet: 5.5417'
    DecMezur = 2,    // feet and decimal inches: 5'-6.5"
    FractInch = 3,   // inches with a fraction: 66 1/2"
    FractMezur = 4,  // feet and inches with a fraction: 5'-6 1/2"
    Centimeters = 5, // 168.91 cm
    Millimeters = 6, // 1689.1 mm
};

// Unit of every number the converter takes or returns.
enum BaseUnit : int32_t {
    InchBase = 0,
    MillimeterBase = 1,
};

// The allowed fraction denominators (the value is the denominator).
enum MzrAccuracy : int32_t {
    Mzr64 = 64,
    Mzr32 = 32,
    Mzr16 = 16,
    Mzr8 = 8,
    Mzr4 = 4,
    Mzr2 = 2,
    Mzr1 = 1,
};

// Error numbers raised by the controls of the library.
enum MzrErrors : int32_t {
    MzrUnitError = common::kObjectErrorBase + 612,       // Units or BaseUnits out of range
    MzrDecimalError = common::kObjectErrorBase + 613,    // DecimalPlaces out of range
    MzrFractionError = common::kObjectErrorBase + 614,   // FractionalValue not allowed
    MzrDashError = common::kObjectErrorBase + 615,       // declared, never raised
    MzrConversionError = common::kObjectErrorBase + 616, // caught inside Mezur2Inch
    MzrGeneralError = common::kObjectErrorBase + 617,    // declared, never raised
};

// What a length text holds beyond the number Mezur2Inch gives for it.
struct LengthCheck {
    // The reading took every character of the text: no part of it was skipped or left over
    // (10FT reads 10 and 12 6 reads 12, neither is whole; an unreadable text is not either).
    bool whole = true;
    // The length is too large for a double, which Mezur2Inch gives as 0.
    bool overflow = false;
};

// Source of the errors the converter's property setters raise.
inline constexpr const char* kMzrErrorSource = "MezurConverter";

// The stored settings of one converter, as a form keeps them. StoreSettings takes them
// without the setters' range checks (stored forms are read back as they were written).
struct MzrSettings {
    MzrUnits Units = FractMezur;
    BaseUnit BaseUnits = InchBase;
    int32_t FractionalValue = 16;
    int16_t DecimalPlaces = 4;
    bool ShowDash = true;
    bool ShowUnits = true;
    bool ShowMMSeparator = false;
    bool Enabled = true;
};

class MzrConverter {
public:
    // Told the name of each property whose assignment was accepted ("Units", "BaseUnits",
    // "FractionalValue", "ShowDash", "ShowUnits", "ShowMMSeparator", "Enabled"), so that the
    // container saves the form again. DecimalPlaces assignments are silent.
    using PropertyChangedHandler = std::function<void(std::string_view propertyName)>;

    // `decimalMark` is the decimal mark of the user's locale, which every text is read and
    // written with: plain numbers and centimetre and millimetre texts (where the other mark
    // groups thousands: 1.250 is 1250 beside a decimal comma) and the parts of a feet-inch
    // text (where the other mark stands in no number: beside a decimal comma 5'6,5" is
    // 5'-6 1/2" and 5'6.5" is read only in part).
    explicit MzrConverter(char decimalMark = DefaultDecimalMark());

    // The hook captures its owner; a copy would call into the wrong object.
    MzrConverter(const MzrConverter&) = delete;
    MzrConverter& operator=(const MzrConverter&) = delete;

    // Text to number in the base unit. The argument is left in its normalised form (upper
    // case, without surrounding blanks and leading minus, cut before a cm, mm or % mark).
    // An unreadable text, and any text while disabled, gives 0; never throws.
    double Mezur2Inch(std::string& MzrString) const;
    // The same for a text the caller does not want normalised.
    double Mezur2Inch(std::string_view MzrString) const;

    // How Mezur2Inch reads a text: whether it takes the whole text and whether the length
    // overflows. A host that must not take a misread length refuses a text that is not
    // whole. Never throws; a disabled converter reads nothing and finds nothing wrong.
    LengthCheck CheckLength(std::string_view MzrString) const;

    // Base-unit number to the display text. Never throws: a value that cannot be written
    // comes back in its general number form; disabled gives "".
    std::string Inch2Mezur(double invalue) const;
    // A text that holds a number (locale decimal mark) is written like the number; any
    // other text comes back unchanged; disabled gives "".
    std::string Inch2Mezur(std::string_view invalue) const;

    // Properties. A setter that refuses a value throws common::AppError (number from
    // MzrErrors, source "MezurConverter") and keeps the old value, except FractionalValue,
    // which is left at 16.
    bool Enabled() const { return s_.Enabled; }
    void SetEnabled(bool value);
    int32_t FractionalValue() const { return s_.FractionalValue; }
    void SetFractionalValue(int32_t value); // 1, 2, 4, 8, 16, 32 or 64
    bool ShowDash() const { return s_.ShowDash; }
    void SetShowDash(bool value);
    bool ShowUnits() const { return s_.ShowUnits; }
    void SetShowUnits(bool value);
    MzrUnits Units() const { return s_.Units; }
    void SetUnits(MzrUnits value); // 0 to 6
    int16_t DecimalPlaces() const { return s_.DecimalPlaces; }
    void SetDecimalPlaces(int value); // 0 to 16
    bool ShowMMSeparator() const { return s_.ShowMMSeparator; }
    void SetShowMMSeparator(bool value);
    BaseUnit BaseUnits() const { return s_.BaseUnits; }
    void SetBaseUnits(BaseUnit value); // 0 or 1

    // All settings at once, unchecked and without notification (loading a stored form).
    const MzrSettings& Settings() const { return s_; }
    void StoreSettings(const MzrSettings& settings) { s_ = settings; }

    void SetPropertyChangedHandler(PropertyChangedHandler handler) { changed_ = std::move(handler); }

    char LocaleDecimalMark() const { return decimalMark_; }
    void SetLocaleDecimalMark(char mark) { decimalMark_ = mark; }

    // The user's locale decimal mark, as common::UserDecimalMark reads it (once, and again
    // after common::LocaleChanged), so that every converter made after takes the same mark.
    static char DefaultDecimalMark();

private:
    // The locale-aware whole-text number test (blanks around, sign, digits, the locale's
    // decimal and group marks, exponent).
    bool IsNumber(std::string_view text) const;
    // A whole-text number, or the digit-grouped form that the millimetre text is written in.
    bool ReadNumber(std::string_view text, double& number) const;
    // The reading of Mezur2Inch before an overflow becomes 0; `whole` as in LengthCheck.
    double Read(std::string& MzrString, bool& whole) const;
    double FeetInchText(std::string_view text, bool& whole) const;
    bool Format(double value, std::string& text) const;
    std::string Pattern(double x, char mark) const;
    std::optional<std::string> FeetInchForm(double a, char mark) const;
    void Changed(std::string_view name) const;

    MzrSettings s_;
    char decimalMark_;
    PropertyChangedHandler changed_;
};

} // namespace controls
