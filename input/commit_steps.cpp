#include "input/commit_steps.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/numtext.h"
#include "controls/core/locale_number.h"
#include "document/field_rules.h"
#include "engine/angles.h"

namespace input::commit {

namespace {

// The text with the locale's decimal mark read as a point: the degree lists hold texts
// written either way (the list file's with points, the commits' own with the locale's mark).
std::string WithPoint(const document::Document& doc, const QString& text)
{
    std::string plain = text.toStdString();
    const char mark = doc.state.MzrConverter1.LocaleDecimalMark();
    if (mark != '.')
        std::replace(plain.begin(), plain.end(), mark, '.');
    return plain;
}

constexpr double kPi = 3.14159265358979;

} // namespace

double LeadingNumber(const document::Document& doc, const QString& text)
{
    return common::LeadingNumber(WithPoint(doc, text));
}

double WholeNumber(const document::Document& doc, const QString& text)
{
    const std::optional<double> value = controls::LocaleNumber(WithPoint(doc, text), '.');
    if (!value)
        throw common::AppError(common::ErrTypeMismatch);
    return *value;
}

QString NumberText(const document::Document& doc, double value)
{
    return QString::fromStdString(
        common::GeneralNumber(value, common::kDoubleDigits, doc.state.MzrConverter1.LocaleDecimalMark()));
}

double RiseOfAngle(double slopeDenominator, double degrees)
{
    return slopeDenominator * std::tan(degrees * kPi / 180);
}

double AngleOfRise(double slopeDenominator, double rise)
{
    return std::atan(rise / slopeDenominator) * engine::kRadToDeg;
}

const char* LengthFault(const QString& typed, const controls::MzrConverter& converter, const LengthFaults& faults)
{
    const QString text = typed.trimmed();
    if (!text.isEmpty() && std::none_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }))
        return faults.notALength;
    if (converter.LocaleDecimalMark() != ',') {
        // A comma groups three digits and no more (12,345); any other comma was meant as
        // the decimal point, which the reading would drop (12,5' as 12', 3650,5 as 36505).
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] != QLatin1Char(',') || i == 0 || !text[i - 1].isDigit())
                continue;
            qsizetype digits = 0;
            while (i + 1 + digits < text.size() && text[i + 1 + digits].isDigit())
                ++digits;
            if (digits != 3)
                return faults.comma;
        }
    }
    // A length read only in part would be taken as another length than the one typed.
    const std::string plain = typed.toStdString();
    const controls::LengthCheck check = converter.CheckLength(plain);
    if (!check.whole)
        return faults.notALength;
    const bool millimetres = converter.BaseUnits() == controls::MillimeterBase;
    if (check.overflow ||
        std::fabs(converter.Mezur2Inch(std::string_view(plain))) > document::LargestLength(millimetres))
        return faults.tooLarge;
    return nullptr;
}

} // namespace input::commit

