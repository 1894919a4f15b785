#include "calculator/core/value_texts.h"

#include <cmath>
#include <numeric>

#include "common/numbers.h"
#include "common/numtext.h"

namespace calculator {

namespace {

constexpr double kLinearFactor = 12.0;
constexpr double kSquareFactor = 144.0;
constexpr double kCubicFactor = 1728.0;
constexpr int kSixteenths = 16;

// Largest magnitude of the four-decimal fixed-point numbers a fraction's parts are
// rounded to; beyond it the fraction counts as absent.
constexpr double kFixedPointLimit = 922337203685477.5807;

std::string TrimLeft(std::string_view s)
{
    const size_t first = s.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(s.substr(first));
}

std::string Trim(std::string_view s)
{
    const size_t first = s.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const size_t last = s.find_last_not_of(' ');
    return std::string(s.substr(first, last - first + 1));
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The "-" at `at` is the sign of an exponent, as in "2.5E-02": it follows an exponent
// letter that follows a digit or point, and a digit follows it.
bool IsExponentSign(std::string_view s, size_t at)
{
    if (at < 2 || at + 1 >= s.size())
        return false;
    const char letter = s[at - 1];
    const bool exponentLetter = letter == 'E' || letter == 'e' || letter == 'D' || letter == 'd';
    return exponentLetter && (IsDigit(s[at - 2]) || s[at - 2] == '.') && IsDigit(s[at + 1]);
}

// A numerator or denominator of a fraction: rounded to four decimals, halves to even, or
// nothing when it lies outside the fixed-point range.
bool FractionPart(std::string_view text, double& out)
{
    const double x = common::LeadingNumber(text);
    if (!(std::fabs(x) <= kFixedPointLimit))
        return false;
    out = common::RoundHalfEven(x, 4);
    return true;
}

// "n/d" read as n / d; no "/", a zero denominator or a part out of range gives 0.
double FractionAmount(std::string_view fraction)
{
    const size_t bar = fraction.find('/');
    if (bar == std::string_view::npos)
        return 0.0;
    double numerator = 0.0;
    double denominator = 0.0;
    if (!FractionPart(fraction.substr(0, bar), numerator) ||
        !FractionPart(fraction.substr(bar + 1), denominator) || denominator == 0.0)
        return 0.0;
    return numerator / denominator;
}

// The common reader of the three kinds; `factor` small units make one whole unit. Only
// lengths (`linear`) read a lone fraction such as "3/8" as a fraction, and only they leave
// the value's number text in `text`.
double ParseValue(std::string& text, double factor, bool linear)
{
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.erase(0, 1);
    }

    double whole = 0.0;
    std::string rest;
    const size_t feet = text.find(kFeetMark);
    if (feet != std::string::npos) {
        whole = common::LeadingNumber(std::string_view(text).substr(0, feet)) * factor;
        rest = TrimLeft(std::string_view(text).substr(feet + 1));
    } else {
        rest = TrimLeft(text);
    }
    // The feet-inch dash, then any other dash, stand for blanks; but not the sign of an
    // exponent, or a quotient written " 2.77777777777778E-02" would read as 2.78.
    if (rest.size() >= 2 && rest.front() == '-')
        rest = TrimLeft(std::string_view(rest).substr(1));
    for (size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] == '-' && !IsExponentSign(rest, i))
            rest[i] = ' ';
    }
    const size_t inch = rest.find(kInchMark);
    if (inch != std::string::npos)
        rest.resize(inch);

    std::string_view wholeInches = rest;
    std::string_view fraction;
    const size_t blank = rest.find(' ');
    if (blank != std::string::npos) {
        wholeInches = std::string_view(rest).substr(0, blank);
        fraction = std::string_view(rest).substr(blank + 1);
    } else if (linear) {
        const size_t bar = rest.find('/');
        if (bar != std::string::npos && bar >= 1) {
            wholeInches = "0";
            fraction = rest;
        }
    }

    double value = whole + common::LeadingNumber(wholeInches) + FractionAmount(fraction);
    if (linear)
        text = common::NumberText(value);
    if (negative)
        value = 0.0 - value;
    return value;
}

// The written form of `value` small units; `factor` small units make one whole unit, the
// fraction of a small unit is rounded to 1/denominator, halves to even.
std::string FormatValue(double value, double factor, int denominator)
{
    if (!std::isfinite(value))
        return "ERROR";
    const double a = std::fabs(value);
    // fmod is exact, so the split into whole units, small units and the fraction left over
    // is exact as well.
    const double remainder = std::fmod(a, factor);
    double whole = std::floor((a - remainder) / factor);
    int small = static_cast<int>(std::floor(remainder)); // 0 .. factor - 1
    const double left = remainder - small;               // 0 <= left < 1

    int numerator = static_cast<int>(common::RoundHalfEven(left * denominator));
    if (numerator == denominator) {
        ++small;
        if (small == static_cast<int>(factor)) {
            small = 0;
            whole += 1.0;
        }
        numerator = 0;
    }
    std::string fraction;
    if (numerator != 0) {
        const int g = std::gcd(numerator, denominator);
        fraction = std::to_string(numerator / g) + "/" + std::to_string(denominator / g);
    }
    // Whether the fraction's place is written depends on what was left before rounding: a
    // fraction that rounds away leaves its blank before the inch mark.
    const std::string fractionPlace = left != 0.0 ? " " + fraction : std::string();

    std::string text;
    if (whole != 0.0)
        text = common::NumberText(whole) + "'-" + common::NumberText(small) + fractionPlace + kInchMark;
    else if (small != 0)
        text = common::NumberText(small) + fractionPlace + kInchMark;
    else if (!fraction.empty())
        text = fraction + kInchMark;
    else
        text = std::string(" 0") + kInchMark;
    if (value < 0.0)
        text.insert(0, "-");
    return text;
}

} // namespace

bool IsSquareText(std::string_view text)
{
    return text.find("sq") != std::string_view::npos;
}

bool IsCubicText(std::string_view text)
{
    return text.find("cu") != std::string_view::npos;
}

bool IsMarkedText(std::string_view text)
{
    return text.find(kFeetMark) != std::string_view::npos ||
           text.find(kInchMark) != std::string_view::npos;
}

ValueKind KindOfText(std::string_view text)
{
    if (IsSquareText(text))
        return ValueKind::Square;
    if (IsCubicText(text))
        return ValueKind::Cubic;
    if (IsMarkedText(text))
        return ValueKind::Linear;
    return ValueKind::Plain;
}

double ParseLinear(std::string& text)
{
    return ParseValue(text, kLinearFactor, true);
}

double ParseSquare(std::string& text)
{
    return ParseValue(text, kSquareFactor, false);
}

double ParseCubic(std::string& text)
{
    return ParseValue(text, kCubicFactor, false);
}

double ParseByKind(std::string_view text)
{
    std::string copy(text);
    switch (KindOfText(text)) {
    case ValueKind::Square:
        return ParseSquare(copy);
    case ValueKind::Cubic:
        return ParseCubic(copy);
    default:
        return ParseLinear(copy);
    }
}

std::string FormatLinear(double value, int denominator)
{
    return FormatValue(value, kLinearFactor, denominator == 32 ? 32 : kSixteenths);
}

std::string FormatSquare(double value)
{
    return FormatValue(value, kSquareFactor, kSixteenths);
}

std::string FormatCubic(double value)
{
    return FormatValue(value, kCubicFactor, kSixteenths);
}

std::string ShownText(std::string_view kept, char decimalMark)
{
    std::string shown(kept);
    for (size_t i = 0; i < shown.size(); ++i) {
        const bool afterLetter = i > 0 && ((shown[i - 1] >= 'a' && shown[i - 1] <= 'z') ||
                                           (shown[i - 1] >= 'A' && shown[i - 1] <= 'Z'));
        if (shown[i] == '.' && !afterLetter)
            shown[i] = decimalMark;
    }
    return shown;
}

} // namespace calculator
