#pragma once
// The main window's keys in the settings store, with their defaults, and the conversions of
// stored texts to the variables' types. Every value is stored as text: numbers in the general
// number format with "." as decimal mark in every locale, Booleans as "True" or "False".

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace app {

// Application names: the program's title and its file name.
inline constexpr const char* kAppTitle = "Sparvik";
inline constexpr const char* kAppFileName = "Rezude";

struct SettingKey {
    const char* section;
    const char* key;
    const char* defaultText; // what an absent key reads as
};

// Every key the window reads, in the order start-up reads them. The last one lives under the
// application name "Rezude"; the rest under the title.
inline constexpr std::array<SettingKey, 36> kSettingKeys = {{
    {"Settings", "UseSystemColors", "False"},
    {"Settings", "RotateFonts", "False"},
    // The Options dialog's "Print All As Black", kept from one start to the next.
    {"Settings", "PrintAllBlack", "False"},
    {"Settings", "Units", "0"},
    {"Colors", "CtlBackColor", "0"},
    {"Colors", "CtlForeColor", "65535"},
    {"Colors", "CtlCalcColor", "255"},
    {"Colors", "BackColor", "0"},
    {"Colors", "LineColor", "16777215"},
    {"Colors", "DimColor", "255"},
    {"Colors", "TextColor", "65535"},
    {"Settings", "LineWidth", "1"},
    {"Settings", "Spacing", "16"},
    {"Settings", "MetricSpacing", "400"},
    {"DXF", "Backcolor", "0"},
    {"DXF", "Textcolor", "14"},
    {"DXF", "Linecolor", "15"},
    {"DXF", "Dimcolor", "12"},
    {"DXF", "Textsize", "2"},
    // Millimetres, as the creation value: a stored default of 2 would make the texts of every
    // metric drawing of a fresh install 25 times too small.
    {"DXF", "MetricTextsize", "50"},
    {"DXF", "DimTextsize", "2"},
    {"Settings", "Increment", "0.25"},
    // Millimetres: a step the whole-millimetre fields show (0.25 would be rounded away, and the
    // spin buttons would do nothing).
    {"Settings", "MetricIncrement", "10"},
    {"Settings", "Degrees", "False"},
    {"Settings", "WindowState", "0"},
    {"Settings", "MainLeft", "1000"},
    {"Settings", "MainTop", "1000"},
    {"Settings", "MainWidth", "6500"},
    {"Settings", "MainHeight", "6500"},
    {"Settings", "Kneewall1", "0"},
    {"Settings", "Kneewall2", "0"},
    {"Settings", "HipLayout", "Corner"},
    {"Settings", "OverhangsEqual", "True"},
    {"Settings", "JackMeasurement", "True"},
    // The disclaimer shows until the user ticks it off, on a fresh install too.
    {"Settings", "ShowDisclaimer", "0"},
    {"Options", "Show Tips at Startup", "1"},
}};

// The entry of a key; throws std::out_of_range for a key not in the table (a typo in code).
const SettingKey& SettingKeyOf(std::string_view key);

// The conversions of a stored text, as the runtime converts a text assigned to a variable:
// the whole text must be a number (blanks around it allowed) or, for a Boolean, "True" or
// "False" in any letter case; otherwise error 13 (type mismatch). Whole numbers round halves
// to even; a value out of the type's range raises error 6 (overflow).
double SettingToDouble(std::string_view text);
int32_t SettingToLong(std::string_view text);
int16_t SettingToInteger(std::string_view text);
float SettingToSingle(std::string_view text);
bool SettingToBoolean(std::string_view text);

// The texts written back.
std::string SettingText(double value); // general number format, Single precision
std::string SettingText(int32_t value);
std::string SettingText(bool value);

} // namespace app
