#pragma once
// The whole-text number readers of the length converter.

#include <optional>
#include <string_view>

namespace controls {

// The locale-aware conversion of a whole text to a number: blanks before and after, an
// optional sign, digits with the locale's group mark grouping them in threes ("," beside a
// decimal period, "." beside a decimal comma: 1,234,567; the first group not starting with
// 0), the locale's decimal mark, an optional exponent
// ("E", optional sign, digits). Anything else in the text (unit marks, fractions, blanks
// between digits), no digit at all, or a value too large for a double: no number.
std::optional<double> LocaleNumber(std::string_view text, char decimalMark);

// The digit-grouped form of a millimetre text: 4 to 9 whole digits in groups of three from
// the right, one blank between groups ("2 400", "12 345 678"), optionally followed by the
// decimal mark and digits ("2 400.5"). Anything else: no number.
std::optional<double> GroupedNumber(std::string_view text, char decimalMark);

} // namespace controls
