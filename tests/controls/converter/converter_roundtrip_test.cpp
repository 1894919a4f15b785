// A length written with Inch2Mezur and read back with Mezur2Inch gives the length rounded to
// the display precision, for every unit and both base units; the value read back then
// stays as it is.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "controls/core/mzr_converter.h"

namespace {

using namespace controls;

constexpr double kMmPerInch = 25.4;

// The step of the display precision, in inches.
double StepInInches(const MzrConverter& c)
{
    const double decimalStep = std::pow(10.0, -c.DecimalPlaces());
    switch (c.Units()) {
    case FractInch:
    case FractMezur:
        return 1.0 / c.FractionalValue();
    case DecInch:
    case DecMezur:
        return decimalStep;
    case DecFeet:
        return 12.0 * decimalStep;
    case Centimeters:
        return decimalStep / 2.54;
    case Millimeters:
        return decimalStep / kMmPerInch;
    }
    return 0.0;
}

std::vector<double> SampleValues()
{
    // Whole, fractional and awkward values, both signs, from 2 to some 7600 base units; the
    // zero region is tested on its own.
    std::vector<double> values;
    for (int k = 0; k < 60; ++k) {
        const double x = 2.0 + k * 127.123457;
        values.push_back(x);
        values.push_back(-x);
        values.push_back(std::floor(x));
        values.push_back(std::floor(x) + 0.5);
    }
    return values;
}

void CheckRoundTrips(MzrConverter& c, const char* what)
{
    const double unit = c.BaseUnits() == MillimeterBase ? kMmPerInch : 1.0;
    const double halfStep = StepInInches(c) * unit / 2.0;
    for (const double x : SampleValues()) {
        const std::string text = c.Inch2Mezur(x);
        const double back = c.Mezur2Inch(std::string_view(text));
        EXPECT_LE(std::fabs(back - x), halfStep * (1 + 1e-9) + 1e-9 * std::fabs(x))
            << what << ": " << x << " -> \"" << text << "\" -> " << back;
        // The value read back is a fixed point: writing and reading it changes nothing.
        EXPECT_EQ(c.Mezur2Inch(std::string_view(c.Inch2Mezur(back))), back) << what << ": " << x;
    }
}

TEST(ConverterRoundTrip, EveryUnitBothBaseUnits)
{
    for (const BaseUnit base : {InchBase, MillimeterBase}) {
        for (const MzrUnits units : {DecInch, DecFeet, DecMezur, FractInch, FractMezur, Centimeters, Millimeters}) {
            for (const int fraction : {1, 16, 64}) {
                for (const int decimals : {0, 2, 4}) {
                    for (const bool dash : {true, false}) {
                        MzrConverter c('.');
                        c.SetBaseUnits(base);
                        c.SetUnits(units);
                        c.SetFractionalValue(fraction);
                        c.SetDecimalPlaces(decimals);
                        c.SetShowDash(dash);
                        c.SetShowMMSeparator(true);
                        const std::string what = "base " + std::to_string(base) + " units " +
                                                 std::to_string(units) + " 1/" + std::to_string(fraction) +
                                                 " dp " + std::to_string(decimals) + (dash ? " dash" : "");
                        CheckRoundTrips(c, what.c_str());
                    }
                }
            }
        }
    }
}

// Under a decimal-comma locale the texts read back too, every one with the comma.
TEST(ConverterRoundTrip, DecimalCommaLocale)
{
    for (const BaseUnit base : {InchBase, MillimeterBase}) {
        for (const MzrUnits units : {DecInch, DecFeet, DecMezur, FractInch, FractMezur, Centimeters, Millimeters}) {
            MzrConverter c(',');
            c.SetBaseUnits(base);
            c.SetUnits(units);
            c.SetShowMMSeparator(true);
            const std::string what = "comma base " + std::to_string(base) + " units " + std::to_string(units);
            CheckRoundTrips(c, what.c_str());
        }
    }
}

// Plain numbers without marks: the units whose unmarked text is a plain number in the base
// unit read back.
TEST(ConverterRoundTrip, WithoutMarks)
{
    for (const char mark : {'.', ','}) {
        MzrConverter inch(mark);
        inch.SetShowUnits(false);
        inch.SetUnits(DecInch);
        CheckRoundTrips(inch, "DecInch without marks");
        inch.SetUnits(FractInch);
        CheckRoundTrips(inch, "FractInch without marks");

        MzrConverter mm(mark);
        mm.SetShowUnits(false);
        mm.SetBaseUnits(MillimeterBase);
        mm.SetUnits(Millimeters);
        mm.SetShowMMSeparator(true);
        mm.SetDecimalPlaces(0);
        CheckRoundTrips(mm, "Millimeters grouped without marks");
        EXPECT_EQ(mm.Inch2Mezur(2400.0), "2 400");
        EXPECT_DOUBLE_EQ(mm.Mezur2Inch(std::string_view("2 400")), 2400.0);
    }
}

// Near zero every unit shows the zero text up to half its own step (half a sixteenth for
// the fraction units, half the last decimal for the decimal ones: 0.00005" at four decimals,
// 0.00005' = 0.0006" in decimal feet), and beyond it a value within the display precision; a
// slightly negative value that shows as zero reads back as 0 and is not written with a sign.
TEST(ConverterRoundTrip, NearZero)
{
    for (const MzrUnits units : {DecInch, DecFeet, DecMezur, FractInch, FractMezur}) {
        MzrConverter c('.');
        c.SetUnits(units);
        const bool fraction = units == FractInch || units == FractMezur;
        const std::vector<double> zeros =
            fraction ? std::vector<double>{0.0, 0.01, -0.01, 1.0 / 32.0, -1.0 / 32.0}
                     : std::vector<double>{0.0, 0.00004, -0.00004};
        for (const double x : zeros) {
            const std::string text = c.Inch2Mezur(x);
            EXPECT_EQ(text, "0\"") << units << " " << x;
            EXPECT_EQ(c.Mezur2Inch(std::string_view(text)), 0.0);
        }
        EXPECT_EQ(c.Inch2Mezur(-1.0 / 16.0).front(), '-') << units;
        if (!fraction) {
            // Below a sixteenth, still a length: read back within half the last decimal.
            const double halfStep = StepInInches(c) / 2.0;
            for (const double x : {0.00287, 0.01, -0.01, 1.0 / 32.0}) {
                const std::string text = c.Inch2Mezur(x);
                EXPECT_NE(text, "0\"") << units << " " << x;
                EXPECT_NEAR(c.Mezur2Inch(std::string_view(text)), x, halfStep * (1 + 1e-9)) << units << " " << text;
            }
        }
    }
}

} // namespace
