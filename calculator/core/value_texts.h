#pragma once
// Feet-inch value texts of the calculator: lengths (inches), areas (square inches) and
// volumes (cubic inches), written as whole units (feet, square feet, cubic feet), small
// units and a fraction, e.g. " 5'- 6 1/2"". The kind of a value is carried only by its
// text: "sq" for an area, "cu" for a volume, a feet or inch mark for a length.

#include <string>
#include <string_view>

namespace calculator {

// Kind of a value text. All tests are case-sensitive substring tests.
enum class ValueKind { Plain, Linear, Square, Cubic };

inline constexpr char kFeetMark = '\'';
inline constexpr char kInchMark = '"';

// True when the text holds "sq" (an area).
bool IsSquareText(std::string_view text);
// True when the text holds "cu" (a volume).
bool IsCubicText(std::string_view text);
// True when the text holds a feet or an inch mark (every written value text is marked).
bool IsMarkedText(std::string_view text);
// "sq" square, else "cu" cubic, else a mark linear, else a plain number.
ValueKind KindOfText(std::string_view text);

// Reading. Every text gives a value (no number in it gives 0); a text beyond the range of
// a double gives an infinite value. `text` is changed as the reader leaves it: trimmed and
// without its leading "-"; ParseLinear then replaces it by the sign-place number text of
// the value without its sign (" 66.5"). Callers that keep their text pass a copy.
double ParseLinear(std::string& text);
double ParseSquare(std::string& text);
double ParseCubic(std::string& text);

// Reads a text by the parser of its own kind (ParseSquare for "sq", ParseCubic for "cu",
// ParseLinear otherwise), on a copy.
double ParseByKind(std::string_view text);

// Writing. FormatLinear rounds the fraction of an inch to 1/denominator (16 or 32; any
// other denominator counts as 16); areas and volumes always round to sixteenths. The
// texts carry no kind mark: callers append " sq." or " cu.". A value that is not a finite
// number is written "ERROR".
std::string FormatLinear(double value, int denominator);
std::string FormatSquare(double value);
std::string FormatCubic(double value);

// Every value text the calculator keeps, reads, adds and writes to its files has a decimal
// point; a person reads and types the user's locale's decimal mark, as the roof window does.
// The text shown for a kept text: each decimal point written as `decimalMark` (" 2,5" beside
// a decimal comma). The point of an abbreviation, right after a letter ("sq.", "cu."), stays.
std::string ShownText(std::string_view kept, char decimalMark);

} // namespace calculator
