#include "controls/core/locale_number.h"

#include <charconv>
#include <cmath>
#include <string>

namespace controls {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads a plain "digits[.digits][e[sign]digits]" text (period, no group marks) exactly.
std::optional<double> ReadPlain(const std::string& plain, bool negativeExponent)
{
    double value = 0.0;
    const char* first = plain.data();
    const char* last = first + plain.size();
    const auto res = std::from_chars(first, last, value, std::chars_format::general);
    if (res.ptr != last)
        return std::nullopt;
    if (res.ec == std::errc::result_out_of_range) {
        // Too small to hold is zero; too large is no number.
        if (negativeExponent)
            return 0.0;
        return std::nullopt;
    }
    if (res.ec != std::errc() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

std::optional<double> LocaleNumber(std::string_view text, char decimalMark)
{
    const char groupMark = decimalMark == ',' ? '.' : ',';
    size_t i = 0;
    const size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::string plain;
    bool anyDigit = false;
    // Whole digits; a group mark only where it groups them in threes (1,234,567): the first
    // group 1 to 3 digits, every later one 3. A mark anywhere else is not a group mark but
    // a mistyped decimal mark ("3650,5" beside a decimal period), and taking the digits
    // around it as one number would make a length ten or a hundred times too long.
    int groupDigits = 0;
    bool grouped = false;
    while (i < n) {
        if (IsDigit(text[i])) {
            plain.push_back(text[i]);
            anyDigit = true;
            ++groupDigits;
        } else if (text[i] == groupMark && anyDigit) {
            if (grouped ? groupDigits != 3 : groupDigits > 3)
                return std::nullopt;
            // Nor does a first group that starts with 0 group thousands (0,125 or 00,125
            // beside a decimal period): that mark was meant as the decimal one, and read as a
            // group mark it would make the number a thousand times too large.
            if (!grouped && plain.front() == '0')
                return std::nullopt;
            grouped = true;
            groupDigits = 0;
        } else {
            break;
        }
        ++i;
    }
    if (grouped && groupDigits != 3)
        return std::nullopt;
    if (i < n && text[i] == decimalMark) {
        ++i;
        plain.push_back('.');
        while (i < n && IsDigit(text[i])) {
            plain.push_back(text[i]);
            anyDigit = true;
            ++i;
        }
    }
    if (!anyDigit)
        return std::nullopt;
    bool negativeExponent = false;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        plain.push_back('e');
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            plain.push_back(text[i]);
            ++i;
        }
        if (i >= n || !IsDigit(text[i]))
            return std::nullopt;
        while (i < n && IsDigit(text[i])) {
            plain.push_back(text[i]);
            ++i;
        }
    }
    while (i < n && text[i] == ' ')
        ++i;
    if (i != n)
        return std::nullopt;
    const auto value = ReadPlain(plain, negativeExponent);
    if (!value)
        return std::nullopt;
    return negative ? -*value : *value;
}

std::optional<double> GroupedNumber(std::string_view text, char decimalMark)
{
    const size_t mark = text.find(decimalMark);
    const std::string_view whole = text.substr(0, mark);
    // The first group holds 1 to 3 digits, every further one a blank and 3 digits.
    // 4 to 9 digits: "1 234" (5 characters) up to "123 456 789" (11).
    const size_t firstGroup = whole.size() % 4;
    if (whole.size() < 5 || whole.size() > 11 || firstGroup == 0)
        return std::nullopt;
    std::string plain;
    for (size_t i = 0; i < whole.size(); ++i) {
        const bool blankPlace = i >= firstGroup && (i - firstGroup) % 4 == 0;
        if (blankPlace ? whole[i] != ' ' : !IsDigit(whole[i]))
            return std::nullopt;
        if (!blankPlace)
            plain.push_back(whole[i]);
    }
    if (mark != std::string_view::npos) {
        const std::string_view decimals = text.substr(mark + 1);
        if (decimals.empty())
            return std::nullopt;
        plain.push_back('.');
        for (const char c : decimals) {
            if (!IsDigit(c))
                return std::nullopt;
            plain.push_back(c);
        }
    }
    return ReadPlain(plain, false);
}

} // namespace controls
