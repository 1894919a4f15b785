/*
 * Converts setting texts to values and values back to texts. ConvertNumber trims the text and
 * checks its whole form before the number is read; the flag, whole-number and colour conversions
 * build on it, narrow what they accept and pass an empty result on. On the writing side, numbers
 * are rounded to single precision before they are formatted.
 */
#include "calculator/setting_values.h"

#include <cctype>

#include "common/numbers.h"
#include "common/numtext.h"

namespace calculator {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view TrimBlanks(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// Digits of a "&H" or "&O" number.
bool IsRadixNumber(std::string_view s)
{
    // At least one digit must follow the prefix, so "&H" alone fails; "&O17" passes and "&O18"
    // does not.
    if (s.size() < 3 || s[0] != '&')
        return false;
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(s[1])));
    if (kind != 'H' && kind != 'O')
        return false;
    for (char c : s.substr(2)) {
        const bool ok = kind == 'H' ? std::isxdigit(static_cast<unsigned char>(c)) != 0
                                    : (c >= '0' && c <= '7');
        if (!ok)
            return false;
    }
    return true;
}

// "5.", ".5" and "-1.5E3" pass. "." has no digit, "1E" has no exponent digit, and "1.2.3" stops at
// its second point, short of the end, so these three fail.
bool IsDecimalNumber(std::string_view s)
{
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    size_t digits = 0;
    while (i < s.size() && IsDigit(s[i])) {
        ++i;
        ++digits;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return false;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        size_t expDigits = 0;
        while (i < s.size() && IsDigit(s[i])) {
            ++i;
            ++expDigits;
        }
        if (expDigits == 0)
            return false;
    }
    return i == s.size();
}

} // namespace

std::optional<double> ConvertNumber(std::string_view text)
{
    const std::string_view s = TrimBlanks(text);
    // The whole text is checked first, so "12abc" gives nothing instead of a number read from its
    // start.
    if (!IsRadixNumber(s) && !IsDecimalNumber(s))
        return std::nullopt;
    return common::LeadingNumber(s);
}

std::optional<bool> ConvertFlag(std::string_view text)
{
    const std::string_view s = TrimBlanks(text);
    if (EqualsNoCase(s, "True"))
        return true;
    if (EqualsNoCase(s, "False"))
        return false;
    // A nonzero number is true, so "-1" and "0.5" both set the flag, while "yes" gives nothing.
    const std::optional<double> n = ConvertNumber(s);
    if (!n)
        return std::nullopt;
    return *n != 0.0;
}

std::optional<std::int32_t> ConvertWholeNumber(std::string_view text)
{
    const std::optional<double> n = ConvertNumber(text);
    // The range is tested before the conversion, since a double outside the target's range has no
    // defined integer value.
    if (!n || !common::FitsInt32(*n))
        return std::nullopt;
    return common::ToInt32(*n);
}

std::optional<std::uint32_t> ConvertColor(std::string_view text)
{
    const std::optional<std::int32_t> n = ConvertWholeNumber(text);
    // 16777215 (&HFFFFFF) is the last value accepted; 16777216 and -1 give nothing.
    if (!n || *n < 0 || *n > 0xFFFFFF)
        return std::nullopt;
    return static_cast<std::uint32_t>(*n);
}

std::string FlagText(bool flag)
{
    return flag ? "True" : "False";
}

std::string PositionText(double twips)
{
    return SingleText(twips);
}

std::string SingleText(double value)
{
    return common::GeneralNumber(common::ToSingle(value), common::kSingleDigits);
}

} // namespace calculator
