#pragma once
// How the calculator reads and writes the texts of its settings: flags, whole numbers,
// window positions and colours. A text that does not convert gives nothing, and the caller
// keeps its old value.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace calculator {

// The whole text as a number: blanks around it, an optional sign, digits with at most one
// ".", an optional exponent (E or D); or "&H" / "&O" with hexadecimal or octal digits.
// Anything else in the text, or no digit, gives nothing.
std::optional<double> ConvertNumber(std::string_view text);

// "True" or "False" in any letter case, or a number (0 false, any other true).
std::optional<bool> ConvertFlag(std::string_view text);

// A number rounded to the nearest whole number, halves to the even neighbour; nothing
// when it does not fit 32 bits.
std::optional<std::int32_t> ConvertWholeNumber(std::string_view text);

// A whole number that is an RGB colour (&HBBGGRR, 0 to &HFFFFFF).
std::optional<std::uint32_t> ConvertColor(std::string_view text);

// "True" or "False".
std::string FlagText(bool flag);

// A position in twips as the text of a single-precision number ("1635", "1234.5").
std::string PositionText(double twips);

// The text of a default that is a single-precision number, as a read passes it.
std::string SingleText(double value);

} // namespace calculator
