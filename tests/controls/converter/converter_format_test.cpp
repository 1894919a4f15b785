// Writing lengths as text. Expected texts are worked out by hand: feet = whole part of
// inches / 12, the fraction in 1/FractionalValue inch rounded halves to even and reduced,
// decimals rounded halves away from zero.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "controls/core/mzr_converter.h"

namespace {

using namespace controls;

struct Settings {
    MzrUnits units = FractMezur;
    BaseUnit base = InchBase;
    int fraction = 16;
    int decimals = 4;
    bool dash = true;
    bool marks = true;
    bool separator = false;
};

Settings Units(MzrUnits u)
{
    Settings s;
    s.units = u;
    return s;
}

void Apply(MzrConverter& c, const Settings& s)
{
    c.SetUnits(s.units);
    c.SetBaseUnits(s.base);
    c.SetFractionalValue(s.fraction);
    c.SetDecimalPlaces(s.decimals);
    c.SetShowDash(s.dash);
    c.SetShowUnits(s.marks);
    c.SetShowMMSeparator(s.separator);
}

struct FormatCase {
    double value;
    Settings settings;
    const char* text;
};

Settings With(Settings s, void (*change)(Settings&))
{
    change(s);
    return s;
}

const FormatCase kFormatTable[] = {
    {66.5, Units(FractMezur), "5'-6 1/2\""},
    {66.5, With(Units(FractMezur), [](Settings& s) { s.dash = false; }), "5' 6 1/2\""},
    {66.5, With(Units(FractMezur), [](Settings& s) { s.marks = false; }), "5-6 1/2"},
    {66.5, With(Units(FractMezur), [](Settings& s) { s.dash = s.marks = false; }), "5 6 1/2"},
    {66, Units(FractMezur), "5'-6\""},
    {60, Units(FractMezur), "5'-0\""},
    {6.5, Units(FractMezur), "6 1/2\""},
    {0.5, Units(FractMezur), "1/2\""},
    {0, Units(FractMezur), "0\""},
    {0.01, Units(FractMezur), "0\""},
    {-66.5, Units(FractMezur), "-5'-6 1/2\""},
    {-71.99, Units(FractMezur), "-6'-0\""},       // the carry into the foot keeps the sign
    {71.99, Units(FractMezur), "6'-0\""},
    {11.99, Units(FractMezur), "1'-0\""},
    {11.99, Units(FractInch), "12\""},
    {150.25, Units(FractInch), "150 1/4\""},
    {66.53125, Units(FractMezur), "5'-6 1/2\""},  // 8.5 sixteenths become 8
    {66.09375, Units(FractMezur), "5'-6 1/8\""},  // 1.5 sixteenths become 2
    {6.09375, Units(FractMezur), "6 1/8\""},      // 6 3/32
    {6.03125, Units(FractMezur), "6\""},          // 6 1/32
    {66.53, With(Units(FractMezur), [](Settings& s) { s.fraction = 32; }), "5'-6 17/32\""},
    {66.49, With(Units(FractMezur), [](Settings& s) { s.fraction = 64; }), "5'-6 31/64\""},
    {66.5, With(Units(FractMezur), [](Settings& s) { s.fraction = 1; }), "5'-6\""},
    {66.53, With(Units(FractMezur), [](Settings& s) { s.fraction = 1; }), "5'-7\""},
    {60.1875, Units(FractMezur), "5'-0 3/16\""},
    {0.75, With(Units(FractMezur), [](Settings& s) { s.marks = false; }), "3/4"},
    {-0.75, Units(FractInch), "-3/4\""},
    {66, Units(DecInch), "66\""},
    {66.5, Units(DecInch), "66.5\""},
    {66, Units(DecFeet), "5.5'"},
    {66.5, Units(DecFeet), "5.5417'"},
    {66.5, Units(DecMezur), "5'-6.5\""},
    {5.99, Units(DecMezur), "5.99\""},
    {71.99, Units(DecMezur), "5'-11.99\""},
    {66.5, With(Units(DecMezur), [](Settings& s) { s.dash = false; }), "5' 6.5\""},
    {60, Units(DecMezur), "5'-0\""},
    // Whole at the places shown is written whole, as the whole number is: 66.00001 to four
    // places is 66.0000, 44.99999 is 45.0000; 66.00005 is 66.0001, a half away from 0.
    {66.00001, Units(DecInch), "66\""},
    {45.0000001, With(Units(DecInch), [](Settings& s) { s.marks = false; }), "45"},
    {44.99999, With(Units(DecInch), [](Settings& s) { s.marks = false; }), "45"},
    {89.99999, With(Units(DecInch), [](Settings& s) { s.marks = false; }), "90"},
    {66.00005, Units(DecInch), "66.0001\""},
    {60.00001, Units(DecMezur), "5'-0\""},
    {66.00001, Units(DecFeet), "5.5'"},
    {12.00001, Units(DecFeet), "1'"},
    {66.00001, With(Units(DecInch), [](Settings& s) { s.decimals = 1; }), "66\""},
    {66.04, With(Units(DecInch), [](Settings& s) { s.decimals = 1; }), "66\""},
    {66.06, With(Units(DecInch), [](Settings& s) { s.decimals = 1; }), "66.1\""},
    {45.0000001, With(Units(DecInch), [](Settings& s) { s.marks = false; s.decimals = 2; }), "45"},
    {66.123456, Units(DecInch), "66.1235\""},
    {66.12345, With(Units(DecInch), [](Settings& s) { s.decimals = 0; }), "66\""},
    {66.5, With(Units(DecInch), [](Settings& s) { s.decimals = 0; }), "67\""}, // half away
    // A decimal form is zero when it rounds to zero at its own decimals, not at the
    // sixteenth: 0.00287 to four decimals is 0.0029; 0.012" is 0.001'.
    {0.01, Units(DecInch), "0.01\""},
    {0.00287, Units(DecInch), "0.0029\""},
    {0.00287, With(Units(DecInch), [](Settings& s) { s.marks = false; }), "0.0029"},
    {0.00287, Units(DecMezur), "0.0029\""},
    {0.012, Units(DecFeet), "0.001'"},
    {0.01, Units(DecFeet), "0.0008'"},              // 0.000833' to four decimals
    {0.00004, Units(DecInch), "0\""},               // 0.0000 at four decimals: the zero text
    {0.00287, With(Units(DecInch), [](Settings& s) { s.decimals = 2; }), "0\""},
    {0.004, With(Units(DecInch), [](Settings& s) { s.decimals = 0; }), "0\""},
    {5, Units(Centimeters), "12.7 cm"},
    {66, Units(Centimeters), "167.64 cm"},
    {-5, With(Units(Centimeters), [](Settings& s) { s.marks = false; }), "-12.7"},
    {1, Units(Millimeters), "25.4 mm"},
    {400, With(Units(Millimeters), [](Settings& s) { s.base = MillimeterBase; s.decimals = 0; s.separator = true; }), "400 mm"},
    {2400, With(Units(Millimeters), [](Settings& s) { s.base = MillimeterBase; s.decimals = 0; s.separator = true; }), "2 400 mm"},
    {-2400, With(Units(Millimeters), [](Settings& s) { s.base = MillimeterBase; s.decimals = 0; s.separator = true; }), "-2 400 mm"},
    {1234567.25, With(Units(Millimeters), [](Settings& s) { s.base = MillimeterBase; s.separator = true; }), "1 234 567.25 mm"},
    {123456789, With(Units(Millimeters), [](Settings& s) { s.base = MillimeterBase; s.separator = true; }), "123 456 789 mm"},
    {1234567890, With(Units(Millimeters), [](Settings& s) { s.base = MillimeterBase; s.separator = true; }), "1234567890 mm"},
    {999, With(Units(Millimeters), [](Settings& s) { s.base = MillimeterBase; s.separator = true; }), "999 mm"},
    {2400, With(Units(Millimeters), [](Settings& s) { s.base = MillimeterBase; }), "2400 mm"},
    {1000, With(Units(Centimeters), [](Settings& s) { s.base = MillimeterBase; }), "100 cm"},
    {254, With(Units(DecInch), [](Settings& s) { s.base = MillimeterBase; s.decimals = 2; }), "10\""},
    {1000, With(Units(FractMezur), [](Settings& s) { s.base = MillimeterBase; }), "3'-3 3/8\""}, // 39.370 in
    // A slightly negative value that shows as zero has no sign.
    {-0.01, Units(FractMezur), "0\""},
    {-0.01, Units(FractInch), "0\""},
    {-0.01, Units(DecInch), "-0.01\""},              // shows as not zero: keeps its sign
    {-0.04, With(Units(DecInch), [](Settings& s) { s.fraction = 64; s.decimals = 1; }), "0\""},
    {-0.4, With(Units(Millimeters), [](Settings& s) { s.base = MillimeterBase; s.decimals = 0; }), "0 mm"},
    {-0.00001, Units(Centimeters), "0 cm"}, // 0.0000254 cm to four places: 0
    {-0.01, With(Units(FractMezur), [](Settings& s) { s.marks = false; }), "0"},
};

TEST(ConverterFormat, Table)
{
    for (const FormatCase& c : kFormatTable) {
        MzrConverter conv('.');
        Apply(conv, c.settings);
        EXPECT_EQ(conv.Inch2Mezur(c.value), c.text)
            << c.value << " units " << c.settings.units << " base " << c.settings.base;
    }
}

TEST(ConverterFormat, TextValues)
{
    MzrConverter c('.');
    EXPECT_EQ(c.Inch2Mezur(std::string_view("66.5")), "5'-6 1/2\"");
    EXPECT_EQ(c.Inch2Mezur(std::string_view(" -66 ")), "-5'-6\"");
    // A text that is no number comes back exactly as it came.
    EXPECT_EQ(c.Inch2Mezur(std::string_view("ABC")), "ABC");
    EXPECT_EQ(c.Inch2Mezur(std::string_view("5'6")), "5'6");
    EXPECT_EQ(c.Inch2Mezur(std::string_view("")), "");
}

TEST(ConverterFormat, DisabledGivesEmptyText)
{
    MzrConverter c('.');
    c.SetEnabled(false);
    EXPECT_EQ(c.Inch2Mezur(66.5), "");
    EXPECT_EQ(c.Inch2Mezur(std::string_view("ABC")), "");
}

// A value too long to write as whole feet and inches comes back in its general form, which
// still reads back as the same number; values that are no numbers never reach an integer.
TEST(ConverterFormat, ValuesBeyondTheTextForms)
{
    MzrConverter c('.');
    EXPECT_EQ(c.Inch2Mezur(1e20), "1E+20");
    EXPECT_DOUBLE_EQ(c.Mezur2Inch(std::string_view(c.Inch2Mezur(1e20))), 1e20);
    EXPECT_EQ(c.Inch2Mezur(-3e12), "-3000000000000");
    EXPECT_FALSE(c.Inch2Mezur(std::numeric_limits<double>::infinity()).empty());
    EXPECT_FALSE(c.Inch2Mezur(std::numeric_limits<double>::quiet_NaN()).empty());
    c.SetUnits(FractInch);
    EXPECT_EQ(c.Inch2Mezur(1e9), "1000000000\"");
    c.SetUnits(Millimeters);
    EXPECT_EQ(c.Inch2Mezur(std::numeric_limits<double>::max()),
              "1.79769313486232E+308");
}

TEST(ConverterFormat, DecimalCommaLocale)
{
    MzrConverter c(',');
    const struct {
        double value;
        Settings settings;
        const char* text;
    } cases[] = {
        // Feet-inch texts with their marks take the locale's mark, which the feet-inch reader
        // reads them with: 66.5" is 5.5417' (66.5 / 12 = 5.541666) and 5'-6.5".
        {66.5, Units(DecInch), "66,5\""},
        {66.5, Units(DecFeet), "5,5417'"},
        {66.5, Units(DecMezur), "5'-6,5\""},
        // Without marks the text is a plain number, read with the locale's mark too.
        {66.5, With(Units(DecInch), [](Settings& s) { s.marks = false; }), "66,5"},
        // Whole at the places shown: written whole, the comma's one 0 with it.
        {45.0000001, With(Units(DecInch), [](Settings& s) { s.marks = false; }), "45"},
        {66.00001, Units(DecInch), "66\""},
        {66.5, Units(FractMezur), "5'-6 1/2\""},
        {5, Units(Centimeters), "12,7 cm"},
        {2400.5, With(Units(Millimeters), [](Settings& s) { s.base = MillimeterBase; s.separator = true; }), "2 400,5 mm"},
        {1234.25, With(Units(Millimeters), [](Settings& s) { s.base = MillimeterBase; s.separator = true; }), "1 234,25 mm"},
    };
    for (const auto& k : cases) {
        Apply(c, k.settings);
        EXPECT_EQ(c.Inch2Mezur(k.value), k.text) << k.value;
    }
    Apply(c, Units(FractMezur));
    EXPECT_EQ(c.Inch2Mezur(std::string_view("66,5")), "5'-6 1/2\"");
    EXPECT_EQ(c.Inch2Mezur(1e20), "1E+20");
    EXPECT_EQ(c.Inch2Mezur(std::numeric_limits<double>::max()), "1,79769313486232E+308");
}

// A fraction that rounds up to a whole inch carries into the inches and, at 12 inches, into
// the foot; a remainder exactly halfway between two steps goes to the even step. Worked by
// hand: remainder x FractionalValue, rounded, then the carry.
TEST(ConverterFormat, HalfwayFractionsCarryIntoTheInchAndTheFoot)
{
    const FormatCase cases[] = {
        {71.96875, Units(FractMezur), "6'-0\""},    // 5' 11" + 15.5/16, to the even 16
        {-71.96875, Units(FractMezur), "-6'-0\""},
        {71.90625, Units(FractMezur), "5'-11 7/8\""}, // 14.5/16 to the even 14
        {11.96875, Units(FractInch), "12\""},
        {143.96875, Units(FractInch), "144\""},       // no feet in FractInch
        {71.984375, With(Units(FractMezur), [](Settings& s) { s.fraction = 32; }), "6'-0\""}, // 31.5/32
        {71.9921875, With(Units(FractMezur), [](Settings& s) { s.fraction = 64; }), "6'-0\""}, // 63.5/64
        {71.9375, With(Units(FractMezur), [](Settings& s) { s.fraction = 8; }), "6'-0\""},    // 7.5/8
        {71.8125, With(Units(FractMezur), [](Settings& s) { s.fraction = 8; }), "5'-11 3/4\""}, // 6.5/8
        // Millimetres shown in feet and inches: 1828 mm = 71.9685", 15.496 sixteenths;
        // 1828.4 mm = 71.9843", 15.748 sixteenths; 1 mm = 0.63 and 0.79 mm = 0.498 sixteenths.
        {1828, With(Units(FractMezur), [](Settings& s) { s.base = MillimeterBase; }), "5'-11 15/16\""},
        {1828.4, With(Units(FractMezur), [](Settings& s) { s.base = MillimeterBase; }), "6'-0\""},
        {1, With(Units(FractMezur), [](Settings& s) { s.base = MillimeterBase; }), "1/16\""},
        {0.79, With(Units(FractMezur), [](Settings& s) { s.base = MillimeterBase; }), "0\""},
    };
    for (const FormatCase& c : cases) {
        MzrConverter conv('.');
        Apply(conv, c.settings);
        EXPECT_EQ(conv.Inch2Mezur(c.value), c.text) << c.value << " in 1/" << c.settings.fraction;
    }
    // 5'-11 31/32" typed reads 71.96875 and is written back at sixteenths as 6'-0", not 5'-12".
    MzrConverter conv('.');
    const double typed = conv.Mezur2Inch(std::string_view("5'-11 31/32\""));
    EXPECT_EQ(typed, 71.96875);
    EXPECT_EQ(conv.Inch2Mezur(typed), "6'-0\"");
}

} // namespace
