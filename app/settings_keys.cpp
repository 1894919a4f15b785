/*
 * Looks up setting keys and converts values to and from their stored texts. Every numeric read
 * passes through SettingToDouble and is narrowed afterwards, so a text that is no number fails
 * with the same type mismatch whatever the target type.
 */
#include "app/settings_keys.h"

#include <cmath>
#include <stdexcept>

#include "common/error.h"
#include "common/numbers.h"
#include "common/numtext.h"
#include "controls/core/locale_number.h"

namespace app {

namespace {

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

} // namespace

const SettingKey& SettingKeyOf(std::string_view key)
{
    // The section is not compared and case counts: "BackColor" of Colors and "Backcolor" of DXF
    // differ in one letter's case alone. A new key must therefore be unique across all sections.
    for (const SettingKey& entry : kSettingKeys)
        if (key == entry.key)
            return entry;
    throw std::out_of_range("unknown settings key");
}

double SettingToDouble(std::string_view text)
{
    // Texts are written with a period in every locale, so they are read that way too.
    const std::optional<double> value = controls::LocaleNumber(text, '.');
    if (!value)
        throw common::AppError(common::ErrTypeMismatch);
    return *value;
}

int32_t SettingToLong(std::string_view text)
{
    return common::ToInt32(SettingToDouble(text));
}

int16_t SettingToInteger(std::string_view text)
{
    return common::ToInt16(SettingToDouble(text));
}

float SettingToSingle(std::string_view text)
{
    const double value = SettingToDouble(text);
    const float single = common::ToSingle(value);
    // A number can fit a Double and still exceed the largest Single, about 3.4E38; the infinity
    // that narrowing then gives is reported as overflow, not returned.
    if (std::isinf(single))
        throw common::AppError(common::ErrOverflow);
    return single;
}

bool SettingToBoolean(std::string_view text)
{
    const std::string_view t = Trimmed(text);
    if (EqualsNoCase(t, "True"))
        return true;
    if (EqualsNoCase(t, "False"))
        return false;
    // Any other text has to be a number: "0" is false, while "1" and "-1" are both true.
    return SettingToDouble(text) != 0.0;
}

std::string SettingText(double value)
{
    return common::GeneralNumber(value, common::kSingleDigits);
}

std::string SettingText(int32_t value)
{
    return std::to_string(value);
}

std::string SettingText(bool value)
{
    return value ? "True" : "False";
}

} // namespace app
