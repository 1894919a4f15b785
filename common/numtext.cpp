/*
 * Converts between doubles and text by the original runtime's digit rules. On the way out a finite
 * value becomes a sign, decimal digits and an exponent through SignificantDigits, is rounded on
 * those digits where places are asked for, and is laid out in fixed or exponent form. On the way
 * in, LeadingNumber reads as much as it can, while PlainNumber checks the whole text first and
 * then hands it to LeadingNumber. The only shared state is the cached decimal mark of the user's
 * locale; the writers don't read it but take a mark from their caller or use a point.
 */
#include "common/numtext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <langinfo.h>
#include <locale.h>
#include <atomic>

#include "common/digits.h"
#include "common/numbers.h"
#include "common/error.h"

namespace common {

namespace detail {

// At 15 digits 1250 prints as 1.25000000000000e+03 and comes back as digits "125" with exponent 3.
// Zero returns early with no digits, but negative zero still has its sign set, so callers check
// for digits before they write a minus.
DecimalDigits SignificantDigits(double x, int count)
{
    count = std::clamp(count, 1, 17);
    DecimalDigits d;
    d.negative = std::signbit(x);
    if (x == 0.0)
        return d;
    // Scientific to_chars rounds correctly from the exact binary value and never looks at
    // the C locale.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, count - 1);
    const std::string_view text(buf, static_cast<size_t>(res.ptr - buf));
    const size_t e = text.find('e');
    for (size_t i = 0; i < e; ++i) {
        if (text[i] >= '0' && text[i] <= '9')
            d.digits.push_back(text[i]);
    }
    int exponent = 0;
    // from_chars takes a leading minus but no plus, so the plus that to_chars writes has to be
    // skipped.
    const char* from = buf + e + 1;
    if (*from == '+')
        ++from;
    std::from_chars(from, res.ptr, exponent);
    d.exponent = exponent;
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

DecimalDigits RoundAtDecimal(DecimalDigits d, int decimals)
{
    // For 2.005 at two decimals the digits are "2005" with exponent 0, so 3 stay, the fourth is 5
    // and "200" becomes "201". When 0 stay, the first digit still decides: 0.06 at one decimal
    // becomes 0.1.
    const long keep = static_cast<long>(d.exponent) + decimals + 1; // digits that stay
    if (d.digits.empty() || keep >= static_cast<long>(d.digits.size()))
        return d;
    // Below zero, the value is less than a tenth of a unit in the last place kept, so it rounds to
    // zero.
    if (keep < 0) {
        d.digits.clear();
        d.exponent = 0;
        return d;
    }
    const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (up) {
        // The carry runs left through nines: 9.996 at two decimals keeps "999", turns it into
        // "000", then gets a 1 in front and a higher exponent, which makes 10.
        size_t i = d.digits.size();
        while (i > 0 && d.digits[i - 1] == '9') {
            d.digits[i - 1] = '0';
            --i;
        }
        if (i == 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        } else {
            ++d.digits[i - 1];
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty())
        d.exponent = 0;
    return d;
}

double ToDouble(const DecimalDigits& d)
{
    if (d.digits.empty())
        return d.negative ? -0.0 : 0.0;
    // The digits are written as a whole number and the exponent is lowered to match: "201" with
    // exponent 0 becomes 201e-2, which from_chars reads whatever the locale.
    const std::string text = d.digits + "e" + std::to_string(d.exponent - static_cast<int>(d.digits.size()) + 1);
    double v = 0.0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars leaves v untouched when the value doesn't fit, so the exponent's sign chooses
    // between infinity and zero.
    if (res.ec == std::errc::result_out_of_range)
        v = d.exponent > 0 ? HUGE_VAL : 0.0;
    return d.negative ? -v : v;
}

} // namespace detail

namespace {

using detail::DecimalDigits;

// The runtime's texts for values that are no numbers.
std::string NonFiniteText(double x)
{
    if (std::isnan(x))
        return std::signbit(x) ? "-1.#IND" : "1.#QNAN";
    return x < 0 ? "-1.#INF" : "1.#INF";
}

// The whole and the decimal digits of a number written without exponent.
void FixedParts(const DecimalDigits& d, std::string& whole, std::string& fraction)
{
    whole.clear();
    fraction.clear();
    if (d.digits.empty())
        return;
    const auto n = static_cast<long>(d.digits.size());
    // Digits "125" give 12500 with exponent 4, 12 and 5 with exponent 1, and 00125 after the mark
    // with exponent -3.
    if (d.exponent >= 0) {
        const long wholeCount = static_cast<long>(d.exponent) + 1;
        if (wholeCount >= n) {
            whole = d.digits + std::string(static_cast<size_t>(wholeCount - n), '0');
        } else {
            whole = d.digits.substr(0, static_cast<size_t>(wholeCount));
            fraction = d.digits.substr(static_cast<size_t>(wholeCount));
        }
    } else {
        fraction = std::string(static_cast<size_t>(-d.exponent - 1), '0') + d.digits;
    }
}

// The digits of a number written without exponent: at most `digits` significant digits and,
// below 1, at most `digits` decimals, rounded once from the value itself.
DecimalDigits PlainDigits(double x, int digits)
{
    DecimalDigits d = detail::SignificantDigits(x, digits);
    const int decimals = -d.exponent - 1 + static_cast<int>(d.digits.size());
    if (d.exponent < 0 && decimals > digits) {
        // At 15 digits 0.0123456789012345 would need 16 decimals, so 14 significant digits are
        // taken. They come from x again, not from the digits already rounded, because rounding
        // twice can tip a value that lay just below a half. When even the first digit lies past
        // the last decimal, the value becomes zero or one unit of that decimal.
        const int count = digits + d.exponent + 1; // significant digits within `digits` decimals
        if (count >= 1)
            d = detail::SignificantDigits(x, count);
        else
            d = detail::RoundAtDecimal(detail::SignificantDigits(x, 17), digits);
    }
    return d;
}

// A number's digits in fixed form without sign.
std::string FixedBody(const DecimalDigits& d, bool zeroBeforeMark, char mark)
{
    if (d.digits.empty())
        return "0";
    std::string whole, fraction;
    FixedParts(d, whole, fraction);
    if (whole.empty() && zeroBeforeMark)
        whole.push_back('0');
    std::string out = whole;
    if (!fraction.empty()) {
        out.push_back(mark);
        out += fraction;
    }
    return out;
}

// The general format without sign: fixed form while `digits` significant digits show the
// value plainly, else the mantissa with an exponent of at least two digits.
std::string GeneralBody(const DecimalDigits& d, int digits, bool zeroBeforeMark, char mark)
{
    if (d.digits.empty())
        return "0";
    const int n = static_cast<int>(d.digits.size());
    const int e = d.exponent;
    // At 15 digits 1E+15 leaves the fixed form, 0.0001 keeps it and 0.00001 becomes 1E-05. The
    // last test catches small values with many digits: 0.0123456789012345 is written
    // 1.23456789012345E-02.
    const bool exponentForm = e >= digits || e < -4 || (e < 0 && (-e - 1 + n) > digits);
    std::string out;
    if (exponentForm) {
        out.push_back(d.digits[0]);
        if (n > 1) {
            out.push_back(mark);
            out.append(d.digits, 1);
        }
        out.push_back('E');
        out.push_back(e < 0 ? '-' : '+');
        const std::string exp = std::to_string(e < 0 ? -e : e);
        if (exp.size() < 2)
            out.push_back('0');
        out += exp;
        return out;
    }
    return FixedBody(d, zeroBeforeMark, mark);
}

} // namespace

double RoundHalfAway(double x, int decimals)
{
    if (decimals < 0)
        throw AppError(ErrInvalidCall);
    if (!std::isfinite(x) || x == 0.0)
        return x;
    constexpr int kDigits = 15;
    // Taking 15 digits hides the binary error: 2.005 is stored slightly below that value, yet its
    // digits read "2005" and round up to 2.01 at two decimals.
    const DecimalDigits d = detail::SignificantDigits(x, kDigits);
    // Rounding beyond the digits the runtime keeps leaves the value as it is.
    if (static_cast<long>(d.exponent) + decimals + 1 >= kDigits)
        return x;
    DecimalDigits r = detail::RoundAtDecimal(d, decimals);
    // A negative value that rounds away gives plain zero: -0.001 at two decimals is 0, not -0.
    if (r.digits.empty())
        r.negative = false;
    return detail::ToDouble(r);
}

std::string NumberText(double x, int digits)
{
    if (!std::isfinite(x))
    {
        std::string out = std::signbit(x) ? std::string() : std::string(" ");
        out += NonFiniteText(x);
        return out;
    }
    const DecimalDigits d = detail::SignificantDigits(x, digits);
    std::string out(1, d.negative && !d.digits.empty() ? '-' : ' ');
    out += GeneralBody(d, std::clamp(digits, 1, 17), false, '.');
    return out;
}

std::string GeneralNumber(double x, int digits, char decimalMark)
{
    if (!std::isfinite(x))
        return NonFiniteText(x);
    const DecimalDigits d = detail::SignificantDigits(x, digits);
    std::string out = d.negative && !d.digits.empty() ? std::string("-") : std::string();
    out += GeneralBody(d, std::clamp(digits, 1, 17), true, decimalMark);
    return out;
}

// Differs from NumberText below 1, where it never turns to an exponent: 0.00001 gives " .00001"
// instead of " 1E-05".
std::string DecimalNumberText(double x, int digits)
{
    if (!std::isfinite(x))
        return NumberText(x, digits);
    digits = std::clamp(digits, 1, 17);
    const DecimalDigits d = PlainDigits(x, digits);
    std::string out(1, d.negative && !d.digits.empty() ? '-' : ' ');
    // Past every field's bound a value keeps the general form's exponent.
    out += d.exponent >= digits ? GeneralBody(d, digits, false, '.') : FixedBody(d, false, '.');
    return out;
}

std::string DecimalNumber(double x, int digits, char decimalMark)
{
    if (!std::isfinite(x))
        return NonFiniteText(x);
    digits = std::clamp(digits, 1, 17);
    const DecimalDigits d = PlainDigits(x, digits);
    std::string out = d.negative && !d.digits.empty() ? std::string("-") : std::string();
    // The exponent is tested after rounding, so 999999999999999.9 at 15 digits becomes 1E+15.
    out += d.exponent >= digits ? GeneralBody(d, digits, true, decimalMark) : FixedBody(d, true, decimalMark);
    return out;
}

std::string FormatPattern(double x, std::string_view pattern, char decimalMark)
{
    if (!std::isfinite(x))
        return NonFiniteText(x);
    // For "0.0#" this counts one whole digit, at least one decimal and at most two, so 3 shows as
    // 3.0 and 2.005 as 2.01. A "#" before the mark and characters other than 0, # and the point
    // add nothing to the text.
    int minWhole = 0, minDecimals = 0, maxDecimals = 0;
    bool inDecimals = false;
    for (const char c : pattern) {
        if (c == '.') {
            inDecimals = true;
        } else if (c == '0') {
            if (inDecimals) {
                // Zeros after a "#" still count as shown decimals.
                minDecimals = maxDecimals + 1;
                ++maxDecimals;
            } else {
                ++minWhole;
            }
        } else if (c == '#' && inDecimals) {
            ++maxDecimals;
        }
    }
    // The runtime rounds the value's 15 significant digits, not its binary form.
    const DecimalDigits d = detail::RoundAtDecimal(detail::SignificantDigits(x, 15), maxDecimals);
    std::string whole, fraction;
    FixedParts(d, whole, fraction);
    if (static_cast<int>(whole.size()) < minWhole)
        whole.insert(0, static_cast<size_t>(minWhole) - whole.size(), '0');
    while (static_cast<int>(fraction.size()) > minDecimals && fraction.back() == '0')
        fraction.pop_back();
    if (static_cast<int>(fraction.size()) < minDecimals)
        fraction.append(static_cast<size_t>(minDecimals) - fraction.size(), '0');
    // A value that rounds to zero is shown without a minus sign.
    std::string out = (d.negative && !d.digits.empty()) ? "-" : "";
    out += whole;
    if (!fraction.empty()) {
        out.push_back(decimalMark);
        out += fraction;
    }
    return out;
}

namespace {

char ReadDecimalMark()
{
    // A locale object of its own, so the program's global locale stays "C".
    locale_t loc = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (loc == static_cast<locale_t>(nullptr))
        return '.';
    const char* radix = nl_langinfo_l(RADIXCHAR, loc);
    char mark = '.';
    // A mark of more than one byte (not ASCII) cannot be written as one char: keep ".".
    if (radix != nullptr && radix[0] != '\0' && radix[1] == '\0' &&
        static_cast<unsigned char>(radix[0]) < 0x80)
        mark = radix[0];
    // radix points into the locale object, so the mark has to be copied out before this.
    freelocale(loc);
    return mark;
}

} // namespace

namespace {
// The mark read from the environment, 0 until it is read (again).
std::atomic<char> userDecimalMark{0};
} // namespace

char UserDecimalMark()
{
    // Loading a locale reads files and the environment, and every pitch text asks for the
    // mark: it is read once, and again after LocaleChanged.
    char mark = userDecimalMark.load(std::memory_order_acquire);
    // 0 can mean "not read yet" because ReadDecimalMark returns either a point or a nonzero ASCII
    // character. There is no lock: threads that find 0 together each read the locale and store
    // their result.
    if (mark == 0) {
        mark = ReadDecimalMark();
        userDecimalMark.store(mark, std::memory_order_release);
    }
    return mark;
}

void LocaleChanged()
{
    userDecimalMark.store(0, std::memory_order_release);
}

double LeadingNumber(std::string_view text)
{
    std::string s;
    s.reserve(text.size());
    // Blanks are dropped everywhere, not just at the ends, so "1 234" reads as 1234.
    for (const char c : text) {
        if (c != ' ' && c != '\t' && c != '\n')
            s.push_back(c);
    }
    size_t i = 0;
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };

    // "&HFF" is 255, "&O17" is 15 and "&H" alone is 0. The value builds up in a double, so a long
    // row of digits doesn't wrap. A sign in front keeps the text out of this branch, and "-&HFF"
    // reads as 0.
    if (s.size() >= 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h' || s[1] == 'O' || s[1] == 'o')) {
        const bool hex = s[1] == 'H' || s[1] == 'h';
        double v = 0.0;
        for (i = 2; i < s.size(); ++i) {
            const char c = s[i];
            int digit;
            if (c >= '0' && c <= '7')
                digit = c - '0';
            else if (hex && (c == '8' || c == '9'))
                digit = c - '0';
            else if (hex && c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            else if (hex && c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else
                break;
            v = v * (hex ? 16.0 : 8.0) + digit;
        }
        return v;
    }

    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    std::string number = "0"; // digits, at most one ".", then "e" and the exponent
    // number already starts with a zero, so this flag tells whether the text itself had a digit.
    bool anyDigit = false;
    while (i < s.size() && isDigit(s[i])) {
        number.push_back(s[i++]);
        anyDigit = true;
    }
    if (i < s.size() && s[i] == '.') {
        number.push_back(s[i++]);
        while (i < s.size() && isDigit(s[i])) {
            number.push_back(s[i++]);
            anyDigit = true;
        }
    }
    if (!anyDigit)
        return 0.0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        // A second index reads ahead, so an exponent without digits leaves number as it was. D is
        // an exponent letter too and is written as e for from_chars: "1D3" is 1000.
        size_t j = i + 1;
        std::string exponent = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            exponent.push_back(s[j++]);
        const size_t firstDigit = j;
        while (j < s.size() && isDigit(s[j]))
            exponent.push_back(s[j++]);
        if (j > firstDigit) // "1E" and "1E+" read as 1
            number += exponent;
    }
    double v = 0.0;
    const auto res = std::from_chars(number.data(), number.data() + number.size(), v);
    if (res.ec == std::errc::result_out_of_range) {
        // Too large gives infinity, too small zero: decide by the decimal place of the first
        // digit, exponent included.
        const size_t ePos = number.find('e');
        const std::string mantissa = number.substr(0, ePos);
        const size_t point = std::min(mantissa.find('.'), mantissa.size());
        const size_t first = mantissa.find_first_not_of("0.");
        // Counts the whole digits from the first nonzero one, or, as a negative number, how far
        // past the mark it stands. "1E400" gives 1 + 400, so infinity; "1E-400" gives 1 - 400, so
        // zero.
        long place = first < point ? static_cast<long>(point - first)
                                   : -static_cast<long>(first - point);
        long exp = 0;
        if (ePos != std::string::npos) {
            const char* from = number.data() + ePos + 1;
            if (*from == '+')
                ++from;
            const char* to = number.data() + number.size();
            // An exponent too long for a long keeps its sign and is cut to 100000, which also
            // keeps the sum with place from overflowing.
            if (std::from_chars(from, to, exp).ec == std::errc::result_out_of_range)
                exp = *from == '-' ? -100000 : 100000;
            exp = std::clamp(exp, -100000L, 100000L);
        }
        v = place + exp > 0 ? HUGE_VAL : 0.0;
    }
    return negative ? -v : v;
}

// Stricter than LeadingNumber: leftover text, blanks inside, "&H" forms, a D exponent or "1E" give
// nullopt. A text that passes is converted by LeadingNumber, so "1E999" comes back as infinity,
// not as nullopt.
std::optional<double> PlainNumber(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t first = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i;
        return i > first;
    };
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    bool any = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        // digits() has to stand first: with any on the left, "1.5" would skip the call, stop
        // before the 5 and be refused.
        any = digits() || any;
    }
    if (!any)
        return std::nullopt;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (!digits())
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;
    return LeadingNumber(text);
}

} // namespace common
