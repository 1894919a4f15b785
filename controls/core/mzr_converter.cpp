#include "controls/core/mzr_converter.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <optional>

#include "common/numbers.h"
#include "common/numtext.h"
#include "controls/core/locale_number.h"

namespace controls {

namespace {

constexpr double kInchesPerFoot = 12.0;
constexpr double kCmPerInch = 2.54;
constexpr double kMmPerCm = 10.0;
// Character positions in the feet-inch reading are 16-bit.
constexpr size_t kLongestFeetInchText = 32767;

struct ErrorText {
    MzrErrors number;
    const char* description;
};

constexpr ErrorText kErrorTexts[] = {
    {MzrUnitError, "Invalid units setting!"},
    {MzrDecimalError, "Valid decimal settings are 1-16"},
    {MzrFractionError, "Fractional value out of range"},
};

[[noreturn]] void Raise(MzrErrors number)
{
    for (const ErrorText& e : kErrorTexts) {
        if (e.number == number)
            throw common::AppError(number, kMzrErrorSource, e.description);
    }
    throw common::AppError(number, kMzrErrorSource, "");
}

std::string_view TrimBlanks(std::string_view s)
{
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

std::string_view TrimLeadingBlanks(std::string_view s)
{
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    return s;
}

void ToUpperAscii(std::string& s)
{
    for (char& c : s) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
}

// A numerator or denominator of a typed fraction, rounded to four decimals; nothing when it
// is too large for that rounding.
std::optional<double> FractionPart(std::string_view text)
{
    const double x = common::LeadingNumber(text);
    if (!std::isfinite(x * 1e4))
        return std::nullopt;
    return common::RoundHalfEven(x, 4);
}

bool IsBlank(std::string_view text)
{
    return TrimBlanks(text).empty();
}

// A text that the leading-number reading takes whole, blanks around it allowed: a sign,
// digits with at most one point and an exponent "E" with digits, or "&H"/"&O" with digits. A
// blank between digits, which that reading skips (1 2 reads 12), is not allowed, nor a "D"
// exponent, which that reading takes too: a plain number, a project file's number and the
// parts of a feet-inch text know only "E" (12D3 would be 12000" in a feet-inch text and no
// number anywhere else).
bool IsNumberText(std::string_view text)
{
    const std::string_view t = TrimBlanks(text);
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    size_t i = 0;
    if (t.size() >= 2 && t[0] == '&' && (t[1] == 'H' || t[1] == 'O')) {
        const bool hex = t[1] == 'H';
        for (i = 2; i < t.size(); ++i) {
            const char c = t[i];
            const bool digit = (c >= '0' && c <= '7') || (hex && (isDigit(c) || (c >= 'A' && c <= 'F')));
            if (!digit)
                return false;
        }
        return t.size() > 2;
    }
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    bool anyDigit = false;
    while (i < t.size() && isDigit(t[i])) {
        ++i;
        anyDigit = true;
    }
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && isDigit(t[i])) {
            ++i;
            anyDigit = true;
        }
    }
    if (!anyDigit)
        return false;
    if (i < t.size() && t[i] == 'E') {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            ++i;
        const size_t firstDigit = i;
        while (i < t.size() && isDigit(t[i]))
            ++i;
        if (i == firstDigit)
            return false;
    }
    return i == t.size();
}

// The unit word at the end of a centimetre or millimetre text, with its optional period:
// the text from the word's first letter on is the word and nothing else.
bool IsUnitWord(std::string_view tail, std::string_view word)
{
    tail = TrimBlanks(tail);
    if (!tail.empty() && tail.back() == '.')
        tail.remove_suffix(1);
    return tail == word;
}

bool HasNonZeroDigit(std::string_view text)
{
    for (const char c : text) {
        if (c >= '1' && c <= '9')
            return true;
    }
    return false;
}

// Blanks between groups of three digits of a whole part of 4 to 9 digits.
std::string GroupDigits(std::string_view whole)
{
    if (whole.size() < 4 || whole.size() > 9)
        return std::string(whole);
    std::string out;
    for (size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0)
            out.push_back(' ');
        out.push_back(whole[i]);
    }
    return out;
}

bool ValidUnits(int32_t units) { return units >= DecInch && units <= Millimeters; }

} // namespace

MzrConverter::MzrConverter(char decimalMark) : decimalMark_(decimalMark) {}

char MzrConverter::DefaultDecimalMark()
{
    return common::UserDecimalMark();
}

void MzrConverter::Changed(std::string_view name) const
{
    if (changed_)
        changed_(name);
}

// ---- properties ----

void MzrConverter::SetEnabled(bool value)
{
    s_.Enabled = value;
    Changed("Enabled");
}

void MzrConverter::SetFractionalValue(int32_t value)
{
    switch (value) {
    case Mzr1: case Mzr2: case Mzr4: case Mzr8: case Mzr16: case Mzr32: case Mzr64:
        s_.FractionalValue = value;
        Changed("FractionalValue");
        return;
    default:
        // The converter goes on with sixteenths after a refused value.
        s_.FractionalValue = Mzr16;
        Raise(MzrFractionError);
    }
}

void MzrConverter::SetShowDash(bool value)
{
    s_.ShowDash = value;
    Changed("ShowDash");
}

void MzrConverter::SetShowUnits(bool value)
{
    s_.ShowUnits = value;
    Changed("ShowUnits");
}

void MzrConverter::SetUnits(MzrUnits value)
{
    if (!ValidUnits(value))
        Raise(MzrUnitError);
    s_.Units = value;
    Changed("Units");
}

void MzrConverter::SetDecimalPlaces(int value)
{
    // 0 is taken as well, though the message names 1 to 16. No change notification.
    if (value < 0 || value > 16)
        Raise(MzrDecimalError);
    s_.DecimalPlaces = static_cast<int16_t>(value);
}

void MzrConverter::SetShowMMSeparator(bool value)
{
    s_.ShowMMSeparator = value;
    Changed("ShowMMSeparator");
}

void MzrConverter::SetBaseUnits(BaseUnit value)
{
    if (value != InchBase && value != MillimeterBase)
        Raise(MzrUnitError);
    s_.BaseUnits = value;
    Changed("BaseUnits");
}

// ---- reading ----

bool MzrConverter::IsNumber(std::string_view text) const
{
    return LocaleNumber(text, decimalMark_).has_value();
}

bool MzrConverter::ReadNumber(std::string_view text, double& number) const
{
    std::optional<double> n = LocaleNumber(text, decimalMark_);
    // The millimetre text is written with grouping blanks; it must read back as the
    // number it shows, or a field that re-reads its own text would lose its value.
    if (!n)
        n = GroupedNumber(text, decimalMark_);
    if (!n)
        return false;
    number = *n;
    return true;
}

double MzrConverter::Mezur2Inch(std::string_view MzrString) const
{
    std::string copy(MzrString);
    return Mezur2Inch(copy);
}

double MzrConverter::Mezur2Inch(std::string& MzrString) const
{
    bool whole = true;
    const double result = Read(MzrString, whole);
    // An overflow anywhere in the reading gives 0, like every other unreadable text.
    if (!std::isfinite(result))
        return 0.0;
    return result + 0.0; // no negative zero
}

LengthCheck MzrConverter::CheckLength(std::string_view MzrString) const
{
    LengthCheck check;
    if (!s_.Enabled)
        return check;
    std::string copy(MzrString);
    const double result = Read(copy, check.whole);
    check.overflow = std::isinf(result);
    if (std::isnan(result))
        check.whole = false;
    return check;
}

double MzrConverter::Read(std::string& MzrString, bool& whole) const
{
    whole = true;
    if (!s_.Enabled)
        return 0.0;
    const bool metric = s_.BaseUnits == MillimeterBase;

    std::string upper = MzrString;
    ToUpperAscii(upper);
    std::string_view s = TrimBlanks(upper);
    double sign = 1.0;
    if (!s.empty() && s.front() == '-') {
        sign = -1.0;
        s.remove_prefix(1);
    }

    double result = 0.0;
    double number = 0.0;
    if (ReadNumber(s, number)) {
        result = number * sign;
    } else if (s.find("CM") != std::string_view::npos) {
        whole = IsUnitWord(s.substr(s.find('C')), "CM");
        s = TrimBlanks(s.substr(0, s.find('C')));
        if (IsNumber(s)) {
            number = *LocaleNumber(s, decimalMark_);
            result = (metric ? number * kMmPerCm : number / kCmPerInch) * sign;
        } else {
            whole = false;
        }
    } else if (s.find("MM") != std::string_view::npos) {
        whole = IsUnitWord(s.substr(s.find('M')), "MM");
        s = TrimBlanks(s.substr(0, s.find('M')));
        if (ReadNumber(s, number))
            result = (metric ? number : number / common::kMillimetresPerInch) * sign;
        else
            whole = false;
    } else if (metric && !s.empty() && s.find_first_of("'\"/ %") == std::string_view::npos) {
        // A millimetre field's number without a foot or inch mark, fraction or second number
        // is millimetres or nothing, never inches: 300.5 beside a decimal comma would be
        // 300.5" there. One too large for a double stays an overflow.
        const double total = FeetInchText(s, whole);
        if (std::isinf(total))
            result = total * sign;
        else
            whole = false;
    } else if (s.find('%') == std::string_view::npos) {
        const double total = FeetInchText(s, whole);
        result = (metric ? total * common::kMillimetresPerInch : total) * sign;
    } else {
        // Percent: the mark is dropped, the number is not scaled.
        whole = s.back() == '%' && s.find('%') == s.size() - 1;
        s = TrimBlanks(s.substr(0, s.find('%')));
        if (IsNumber(s))
            result = *LocaleNumber(s, decimalMark_) * sign;
        else
            whole = false;
    }

    MzrString = std::string(s);
    return result;
}

// Feet and inches with an optional fraction, in inches; NaN when the text cannot be read.
// `whole` tells whether every part of the text took part in the reading. Each part is a
// number with the locale's decimal mark and no group mark: beside a decimal comma 5'6,5" is
// 66.5" and a point stands where no part of a number does (5'6.5" is read only in part, as
// 5'6,5" is beside a decimal point), so no point means a decimal in one text and thousands in
// another.
double MzrConverter::FeetInchText(std::string_view text, bool& whole) const
{
    constexpr double kFailed = std::numeric_limits<double>::quiet_NaN();
    whole = false;
    if (text.size() > kLongestFeetInchText)
        return kFailed;
    // The parts are read with a point: beside a decimal comma the two marks trade places.
    std::string swapped;
    if (decimalMark_ != '.') {
        swapped.assign(text);
        for (char& c : swapped) {
            if (c == decimalMark_)
                c = '.';
            else if (c == '.')
                c = decimalMark_;
        }
        text = swapped;
    }

    bool used = true; // every part read so far was a number where the reading takes one
    double feet = 0.0;
    std::string_view restView = text;
    const size_t p = text.find('\'');
    if (p != std::string_view::npos) {
        used = IsNumberText(text.substr(0, p));
        feet = common::LeadingNumber(text.substr(0, p)) * kInchesPerFoot;
        restView = text.substr(p + 1);
    }
    restView = TrimLeadingBlanks(restView);
    if (restView.size() > 1 && restView.front() == '-')
        restView = TrimLeadingBlanks(restView.substr(1));

    std::string rest(restView);
    for (char& c : rest) {
        if (c == '-')
            c = ' ';
    }
    // Anything after the inch mark is ignored.
    if (const size_t q = rest.find('"'); q != std::string::npos) {
        used = used && IsBlank(std::string_view(rest).substr(q + 1));
        rest.resize(q);
    }

    std::string_view restText = rest;
    std::string_view wholeText = restText;
    std::string_view fraction;
    if (const size_t b = restText.find(' '); b != std::string_view::npos) {
        wholeText = restText.substr(0, b);
        fraction = restText.substr(b + 1);
    } else if (const size_t slash = restText.find('/'); slash != std::string_view::npos && slash >= 1) {
        wholeText = "0";
        fraction = restText;
    }
    used = used && (wholeText.empty() || IsNumberText(wholeText));
    const double inches = common::LeadingNumber(wholeText);

    std::string_view numeratorText = "0";
    std::string_view denominatorText = "1";
    if (const size_t slash = fraction.find('/'); slash != std::string_view::npos) {
        numeratorText = fraction.substr(0, slash);
        denominatorText = fraction.substr(slash + 1);
        used = used && IsNumberText(numeratorText) && IsNumberText(denominatorText);
    } else {
        // A second number without a "/" would count as nothing (12 6 reads 12).
        used = used && IsBlank(fraction);
    }
    const std::optional<double> numerator = FractionPart(numeratorText);
    const std::optional<double> denominator = FractionPart(denominatorText);
    // 6 1/0 and 6 1/ are unreadable as a whole, not 6.
    if (!numerator || !denominator || *denominator == 0.0)
        return kFailed;
    whole = used;
    return feet + inches + *numerator / *denominator;
}

// ---- writing ----

std::string MzrConverter::Inch2Mezur(double invalue) const
{
    if (!s_.Enabled)
        return {};
    std::string text;
    if (Format(invalue, text))
        return text;
    return common::GeneralNumber(invalue, common::kDoubleDigits, decimalMark_);
}

std::string MzrConverter::Inch2Mezur(std::string_view invalue) const
{
    if (!s_.Enabled)
        return {};
    const std::optional<double> number = LocaleNumber(invalue, decimalMark_);
    std::string text;
    if (number && Format(*number, text))
        return text;
    return std::string(invalue);
}

// The decimal form: no decimals for a whole number, else one to DecimalPlaces decimals.
// Whole is judged at the places shown: 45.0000001 to four places is 45, as a typed 45 shows
// and as a file keeps it, not 45.0.
std::string MzrConverter::Pattern(double x, char mark) const
{
    if (s_.DecimalPlaces <= 0 || x == std::floor(x))
        return common::FormatPattern(x, "0", mark);
    std::string t = common::FormatPattern(x, "0.0" + std::string(static_cast<size_t>(s_.DecimalPlaces - 1), '#'), mark);
    // Only a value that rounds to a whole number keeps its one decimal 0.
    if (t.size() >= 2 && t[t.size() - 2] == mark && t.back() == '0')
        t.resize(t.size() - 2);
    return t;
}

// The feet-inch text of the length a (inches, not negative) in the fraction or decimal units;
// nothing for a length too long for whole feet and inches.
std::optional<std::string> MzrConverter::FeetInchForm(double a, char mark) const
{
    const MzrUnits units = s_.Units;
    const int32_t denominator = s_.FractionalValue;
    const std::string feetMark = s_.ShowUnits ? "'" : "";
    const std::string inchMark = s_.ShowUnits ? "\"" : "";
    const std::string separator = s_.ShowDash ? "-" : " ";
    std::string t;
    // Whole feet and inches are written as integers; a length too long for that is
    // written in the general number form instead.
    constexpr double kLongest = std::numeric_limits<int32_t>::max();
    double feetWhole = units == FractInch ? 0.0 : std::floor(a / kInchesPerFoot);
    double belowFeet = a - kInchesPerFoot * feetWhole;
    if (belowFeet < 0.0) {
        feetWhole -= 1.0;
        belowFeet = a - kInchesPerFoot * feetWhole;
    }
    const double inchesWhole = std::floor(belowFeet);
    if (feetWhole > kLongest || inchesWhole > kLongest)
        return std::nullopt;
    int64_t feet = static_cast<int64_t>(feetWhole);
    int64_t inches = static_cast<int64_t>(inchesWhole);
    const double remainder = belowFeet - inchesWhole;
    int64_t numerator = static_cast<int64_t>(common::RoundHalfEven(denominator * remainder));
    if (numerator >= denominator) {
        ++inches;
        numerator = 0;
        if (inches == 12 && units != FractInch) {
            inches = 0;
            ++feet;
        }
    }
    std::string fraction;
    if (numerator != 0) {
        const int64_t g = std::gcd(numerator, static_cast<int64_t>(denominator));
        fraction = std::to_string(numerator / g) + "/" + std::to_string(denominator / g);
    }
    // Zero as the text shows it: in sixteenths (or the fraction set) for the fraction
    // units, at the decimals shown for the decimal units (0.00287 is 0.0029", not 0").
    bool zero = feet == 0 && inches == 0 && numerator == 0;

    if (units == FractInch || units == FractMezur) {
        if (feet != 0)
            t = std::to_string(feet) + feetMark + separator + std::to_string(inches);
        else if (inches != 0)
            t = std::to_string(inches);
        if (!fraction.empty())
            t += (t.empty() ? "" : " ") + fraction;
        t += inchMark;
    } else if (units == DecInch) {
        t = Pattern(a, mark) + inchMark;
        zero = !HasNonZeroDigit(t);
    } else if (units == DecFeet) {
        t = Pattern(a / kInchesPerFoot, mark) + feetMark;
        zero = !HasNonZeroDigit(t);
    } else { // DecMezur: feet and inches taken before any rounding of the fraction
        const double f = std::floor(a / kInchesPerFoot);
        const double d = a - kInchesPerFoot * f;
        if (f == 0.0)
            t = Pattern(d, mark) + inchMark;
        else
            t = std::to_string(static_cast<int64_t>(f)) + feetMark + separator + Pattern(d, mark) + inchMark;
        zero = !HasNonZeroDigit(t);
    }
    if (zero)
        t = " 0" + inchMark;
    return t;
}

bool MzrConverter::Format(double value, std::string& text) const
{
    const MzrUnits units = s_.Units;
    const int32_t denominator = s_.FractionalValue;
    // Settings read unchecked from a stored form may be out of range.
    if (!std::isfinite(value) || !ValidUnits(units) || denominator <= 0 || s_.DecimalPlaces < 0)
        return false;

    const bool metric = s_.BaseUnits == MillimeterBase;
    double v = 0.0;
    if (units == Centimeters)
        v = metric ? value / kMmPerCm : value * kCmPerInch;
    else if (units == Millimeters)
        v = metric ? value : value * common::kMillimetresPerInch;
    else
        v = metric ? value / common::kMillimetresPerInch : value;
    if (!std::isfinite(v))
        return false;

    const double a = std::fabs(v);
    // Every text carries the locale's decimal mark, which the plain number, the centimetre
    // and millimetre texts and the parts of a feet-inch text are read back with.
    const char mark = decimalMark_;

    std::string t;
    if (units == Centimeters) {
        t = Pattern(a, mark) + (s_.ShowUnits ? " cm" : "");
    } else if (units == Millimeters) {
        t = Pattern(a, mark);
        if (s_.ShowMMSeparator) {
            const size_t markAt = t.find(decimalMark_);
            const std::string_view tv = t;
            t = GroupDigits(tv.substr(0, markAt)) +
                std::string(markAt == std::string::npos ? std::string_view() : tv.substr(markAt));
        }
        t += s_.ShowUnits ? " mm" : "";
    } else {
        const std::optional<std::string> feetInches = FeetInchForm(a, mark);
        if (!feetInches)
            return false;
        t = *feetInches;
    }

    // A value that shows as zero carries no sign ("0"", not "- 0"").
    if (v < 0.0 && HasNonZeroDigit(t))
        t = "-" + t;
    text = std::string(TrimBlanks(t));
    return true;
}

} // namespace controls
