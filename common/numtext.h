#pragma once
// Number-to-text and text-to-number forms of the original runtime. Every form writes its
// decimal mark explicitly, so no text here depends on the C locale.

#include <optional>
#include <string>
#include <string_view>

namespace common {

// Significant digits of the general format for a Single and for a Double.
inline constexpr int kSingleDigits = 7;
inline constexpr int kDoubleDigits = 15;

// The sign-place form: " " before a number that is not negative, "-" before a negative one,
// at most `digits` significant digits, no trailing zeros, no zero before the decimal point,
// "." as decimal mark, exponent form ("1E+16", "1.5E-07") for very large or small values.
// 0.5 -> " .5", -2 -> "-2", 1e16 -> " 1E+16".
// Exponent form is used when the rounded value reaches 10^digits, when it is below 0.0001
// (1E-05), or when it is below 1 and its plain form would need more than `digits` decimals
// (1/30 -> " 3.33333333333333E-02"). Infinities and NaN give the runtime's "1.#INF",
// "-1.#INF", "-1.#IND" / "1.#QNAN" (with the sign place here), so a bad value shows and
// nothing fails.
std::string NumberText(double x, int digits = kDoubleDigits);

// The general number format: no sign place ("-" only when negative), at most `digits`
// significant digits, no trailing zeros, a zero before the decimal mark below 1, the given
// decimal mark, exponent form for very large or small values (as NumberText, with the
// given mark: "1,5E-07"). 0.5 -> "0.5".
std::string GeneralNumber(double x, int digits = kSingleDigits, char decimalMark = '.');

// NumberText and GeneralNumber with no exponent below 1, for the figures a reader cuts or
// reads (slopes, angles): the same text where those write a plain number, else the value
// rounded at its `digits`-th decimal. A rise of 12 x tan 0.06 degrees (0.012566375...) is
// " .0125664" and "0.0125664" where the general forms give "1.256638E-02"; a value that
// rounds to nothing at that decimal is "0". From 10^digits up, far past any field, the
// exponent stays. Files and settings keep the general forms.
std::string DecimalNumberText(double x, int digits = kSingleDigits);
std::string DecimalNumber(double x, int digits = kSingleDigits, char decimalMark = '.');

// A number pattern of the runtime's Format: an integer part of "0" (at least one digit) or
// "#" (no digit when the whole part is 0), optionally a decimal mark followed by "0"s
// (decimals always shown) and then "#"s (decimals shown when not zero). The value is rounded
// half away from zero at the last decimal the pattern allows.
// FormatPattern(0.0625, "0.0###") -> "0.0625", FormatPattern(0.5, "#.0###") -> ".5",
// FormatPattern(45, "#.0###") -> "45.0", FormatPattern(2.005, "0.00") -> "2.01".
// The rounding works on the value's 15 significant decimal digits, as the runtime's does.
// A value that rounds to zero shows no minus sign (-0.001 with "0.00" -> "0.00").
std::string FormatPattern(double x, std::string_view pattern, char decimalMark = '.');

// The decimal mark of the user's locale (LC_ALL, LC_NUMERIC, LANG from the environment), "."
// when unset, "C" or not installed. The global C locale is not changed. It is read once, and
// again after LocaleChanged().
char UserDecimalMark();

// Tells the number texts that the variables choosing the locale (LC_ALL, LC_NUMERIC, LANG,
// LOCPATH) may have changed: the next UserDecimalMark reads them again.
void LocaleChanged();

// The number at the start of a text (the runtime's Val): blanks, tabs and line feeds are
// skipped anywhere in the text; then an optional sign, digits with at most one ".", an
// optional exponent ("E" or "D", optional sign, digits); "&H" and "&O" read hexadecimal and
// octal. The first other character ends the number; no number gives 0.
// " 1 2abc" -> 12, "1/2" -> 1, "ERROR" -> 0. An exponent without digits is ignored
// ("1E" -> 1); a number too large for a double gives an infinity, never an error.
double LeadingNumber(std::string_view text);

// A whole text that is a number as GeneralNumber writes one, read as LeadingNumber reads it:
// blanks and tabs round it, an optional sign, digits with at most one ".", an optional
// exponent ("E" or "e", optional sign, digits). " -1.5E+07 " gives -15000000, "1e-400" 0 and
// "1e400" an infinity; a text with anything else ("12abc", "12'-6\"", "3,5", "12D3", "&H10",
// "1 2", "") gives nothing.
std::optional<double> PlainNumber(std::string_view text);

} // namespace common
