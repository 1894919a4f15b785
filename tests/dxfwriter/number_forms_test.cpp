// The text forms of the values in a DXF file, as a table. Expected texts are worked out by
// hand: sizes "0.0###", coordinates "0.00" (both rounded half away from zero at the last
// decimal, from the number's own decimal form: 7 significant digits for a Single, 15 for
// other numbers), the plain form (sign place, shortest decimal form, no zero before the
// point, one trailing blank), 6-character integer lines and 3-character code lines. The
// one-conversion forms are also compared with the runtime's number patterns over many values.

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <locale>
#include <optional>
#include <random>
#include <string>

#include "common/numtext.h"
#include "dxf_test_support.h"
#include "dxfwriter/cdxf.h"
#include "dxfwriter/group_writer.h"
#include "tests/support/german_locale.h"

namespace {

using dxfwriter::VarNumber;
namespace form = dxfwriter::form;

enum class Form { Size, Coordinate, Plain };

struct FormCase {
    Form kind;
    VarNumber value;
    const char* expected; // nullptr: no text form
};

const FormCase kFormCases[] = {
    // Sizes.
    {Form::Size, 1.0f, "1.0"},
    {Form::Size, 2.5f, "2.5"},
    {Form::Size, 0.0625f, "0.0625"},
    {Form::Size, 0.5f, "0.5"},
    {Form::Size, 12.0f, "12.0"},
    {Form::Size, 0.12345f, "0.1235"},
    {Form::Size, 0.0f, "0.0"},
    {Form::Size, -0.75f, "-0.75"},
    {Form::Size, 123456.7f, "123456.7"},
    {Form::Size, 0.125, "0.125"},
    // Coordinates, angles included.
    {Form::Coordinate, 3.0f, "3.00"},
    {Form::Coordinate, 123.456f, "123.46"},
    {Form::Coordinate, -0.5f, "-0.50"},
    {Form::Coordinate, 2.5f, "2.50"},
    {Form::Coordinate, 0.0f, "0.00"},
    {Form::Coordinate, 0.125f, "0.13"},
    {Form::Coordinate, -0.125f, "-0.13"},
    {Form::Coordinate, 4567.891f, "4567.89"},
    {Form::Coordinate, -12345.678f, "-12345.68"},
    {Form::Coordinate, 1.0e7f, "10000000.00"},
    {Form::Coordinate, 1234567.0, "1234567.00"},
    {Form::Coordinate, 90, "90.00"},
    // The float nearest 1.005 lies below it; as a Single it is 1.005 and rounds up, the same
    // bits taken as a Double (1.00499999523163) round down.
    {Form::Coordinate, 1.005f, "1.01"},
    {Form::Coordinate, static_cast<double>(1.005f), "1.00"},
    {Form::Coordinate, 2.675f, "2.68"},
    // A coordinate worked out in double (PreciseCoordinate). Under 100,000 it is written as
    // the Single it rounds to: 12345.675 as a Single is 12345.6748046875 (a step of 2^-10
    // there), seven digits 12345.67, where the double's fifteen, 12345.6750000000, would round
    // up to 12345.68. From 100,000 on, where a Single's seven digits fall short of the
    // hundredths, from the double's own digits: -123456.785 (as a Single -123456.78125, seven
    // digits -123456.8) and 500088837.5 (as a Single 500088832, a step of 32 there, seven
    // digits 500088800).
    {Form::Coordinate, dxfwriter::PreciseCoordinate(12345.675), "12345.67"},
    {Form::Coordinate, dxfwriter::PreciseCoordinate(-12345.675), "-12345.67"},
    {Form::Coordinate, dxfwriter::PreciseCoordinate(-123456.785), "-123456.79"},
    {Form::Coordinate, dxfwriter::PreciseCoordinate(500088837.5), "500088837.50"},
    {Form::Coordinate, dxfwriter::PreciseCoordinate(-500088837.5), "-500088837.50"},
    // The plain form.
    {Form::Plain, 2, " 2 "},
    {Form::Plain, -45, "-45 "},
    {Form::Plain, 0.5, " .5 "},
    {Form::Plain, -0.25, "-.25 "},
    {Form::Plain, 0, " 0 "},
    {Form::Plain, 22.5, " 22.5 "},
    {Form::Plain, 1234567.0, " 1234567 "},
    {Form::Plain, 0.1f, " .1 "},
    {Form::Plain, static_cast<double>(0.1f), " .100000001490116 "},
    {Form::Plain, 2.0f / 3.0f, " .6666667 "},
    // No text form: writing it fails the export.
    {Form::Size, std::numeric_limits<double>::quiet_NaN(), nullptr},
    {Form::Coordinate, std::numeric_limits<float>::infinity(), nullptr},
    {Form::Coordinate, -std::numeric_limits<double>::infinity(), nullptr},
    {Form::Plain, std::numeric_limits<float>::quiet_NaN(), nullptr},
    {Form::Coordinate, dxfwriter::PreciseCoordinate(std::numeric_limits<double>::quiet_NaN()), nullptr},
    {Form::Coordinate, dxfwriter::PreciseCoordinate(std::numeric_limits<double>::infinity()), nullptr},
};

std::optional<std::string> Apply(Form kind, VarNumber value)
{
    switch (kind) {
    case Form::Size: return form::Size(value);
    case Form::Coordinate: return form::Coordinate(value);
    case Form::Plain: return form::Plain(value);
    }
    return std::nullopt;
}

void CheckFormTable()
{
    for (const FormCase& c : kFormCases) {
        SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(c.kind) << ", value "
                                        << c.value.value << (c.value.isSingle ? " (Single)" : ""));
        const std::optional<std::string> text = Apply(c.kind, c.value);
        if (c.expected == nullptr) {
            EXPECT_FALSE(text.has_value()) << *text;
        } else {
            EXPECT_EQ(text.value_or("<none>"), c.expected);
        }
    }
}

TEST(DxfNumberForms, Table) { CheckFormTable(); }

// Rounding edges, worked by hand from the decimal digits each number keeps (7 significant
// for a Single, 15 for a Double) and the half-away rule at the last decimal shown.
const FormCase kEdgeCases[] = {
    // Halves at the last decimal. 0.005 as a Double is 5.00000000000000E-03 to 15 digits: up.
    {Form::Coordinate, 0.005, "0.01"},
    {Form::Coordinate, -0.005, "-0.01"},
    {Form::Coordinate, 0.0049999999999999, "0.00"}, // 4.99999999999990E-03
    // 1.005 lies below 1.005 in binary, but its 15 digits are 1.00500000000000: up.
    {Form::Coordinate, 1.005, "1.01"},
    // 0.995 and 9.995 carry into a new whole digit.
    {Form::Coordinate, 0.995, "1.00"},
    {Form::Coordinate, 9.995f, "10.00"},   // the Single 9.99499988555908 keeps 9.995000
    {Form::Coordinate, 99.995f, "100.00"}, // 99.99500274658203 keeps 99.99500
    {Form::Coordinate, -99.995f, "-100.00"},
    {Form::Coordinate, 0.015f, "0.02"},    // 0.0149999996647239 keeps 1.500000E-02
    {Form::Coordinate, 0.015, "0.02"},     // 1.50000000000000E-02
    {Form::Size, 12.34565, "12.3457"},     // 12.3456499999999991 keeps 12.3456500000000
    {Form::Size, 2.00005f, "2.0001"},      // 2.00005006790161 keeps 2.000050
    {Form::Size, 0.00005, "0.0001"},
    {Form::Size, 0.99995, "1.0"},          // carries, then one decimal at least
    {Form::Size, 9.99995f, "10.0"},        // 9.99995040893555 keeps 9.999950
    // A half at the eighth digit of a Single is settled by its 7 digits first, halves to
    // even: 1234567.5 keeps 1234568.
    {Form::Coordinate, 1234567.5f, "1234568.00"},
    {Form::Coordinate, 1234567.5, "1234567.50"},
    {Form::Plain, 1234567.5f, " 1234568 "},
    // Tiny values round to zero, without a minus sign.
    {Form::Coordinate, 1e-7, "0.00"},
    {Form::Coordinate, 1e-7f, "0.00"},
    {Form::Size, 1e-7, "0.0"},
    {Form::Coordinate, -1e-7, "0.00"},
    {Form::Size, -0.00004f, "0.0"},
    {Form::Coordinate, -0.004, "0.00"},
    {Form::Plain, 1e-7, " 1E-07 "},
    {Form::Plain, -1e-7f, "-1E-07 "},
    // Negative zero shows as zero.
    {Form::Coordinate, -0.0, "0.00"},
    {Form::Coordinate, -0.0f, "0.00"},
    {Form::Size, -0.0, "0.0"},
    {Form::Plain, -0.0, " 0 "},
    // Large values: every whole digit, the digits past the 15th (7th) as zeros, no grouping.
    {Form::Coordinate, 1e15, "1000000000000000.00"},
    {Form::Coordinate, 1e20, "100000000000000000000.00"},
    {Form::Coordinate, 123456789012345678.0, "123456789012346000.00"},
    {Form::Coordinate, 3.4028235e38f, "340282300000000000000000000000000000000.00"},
    {Form::Size, -1.5e10f, "-15000000000.0"},
    {Form::Plain, 1e20, " 1E+20 "},
    {Form::Plain, 3.4028235e38f, " 3.402823E+38 "},
};

TEST(DxfNumberForms, RoundingEdges)
{
    for (const FormCase& c : kEdgeCases) {
        SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(c.kind) << ", value "
                                        << c.value.value << (c.value.isSingle ? " (Single)" : ""));
        EXPECT_EQ(Apply(c.kind, c.value).value_or("<none>"), c.expected);
    }
}

TEST(DxfNumberForms, LargestDoubleHasAllItsWholeDigits)
{
    // 1.79769313486232E+308 to 15 digits: those digits, then 294 zeros.
    const std::string whole = "179769313486232" + std::string(294, '0');
    EXPECT_EQ(form::Coordinate(std::numeric_limits<double>::max()), whole + ".00");
    EXPECT_EQ(form::Size(-std::numeric_limits<double>::max()), "-" + whole + ".0");
}

// The runtime's pattern of the number's 7 or 15 digits (common/numtext.h), as the writer
// formed them before it converted once: the one-conversion forms must give the same text.
std::string PatternForm(VarNumber n, const char* pattern)
{
    double value = n.value;
    if (n.isSingle) {
        const std::string digits = common::GeneralNumber(n.value, common::kSingleDigits, '.');
        std::from_chars(digits.data(), digits.data() + digits.size(), value);
    }
    return common::FormatPattern(value, pattern, '.');
}

void ExpectSameAsPattern(VarNumber n)
{
    if (!std::isfinite(n.value))
        return;
    EXPECT_EQ(form::Coordinate(n).value_or("<none>"), PatternForm(n, "0.00"))
        << std::hexfloat << n.value << (n.isSingle ? " (Single)" : "");
    EXPECT_EQ(form::Size(n).value_or("<none>"), PatternForm(n, "0.0###"))
        << std::hexfloat << n.value << (n.isSingle ? " (Single)" : "");
}

TEST(DxfNumberForms, SameAsTheRuntimesPatternNearEveryHalf)
{
    // Around the halves of the last decimal of both forms, a few steps of the last binary
    // digit either side, as Singles and as Doubles, both signs.
    for (int k = -1000; k <= 1000; ++k) {
        for (const double half : {(k + 0.5) / 100.0, (k + 0.5) / 10000.0, (k + 0.5) * 1000.0 / 1024.0}) {
            double d = half;
            float f = static_cast<float>(half);
            for (int step = 0; step < 3; ++step) {
                d = std::nextafter(d, -1e300);
                f = std::nextafter(f, -1e30f);
            }
            for (int step = 0; step < 7; ++step) {
                ExpectSameAsPattern(d);
                ExpectSameAsPattern(f);
                d = std::nextafter(d, 1e300);
                f = std::nextafter(f, 1e30f);
            }
        }
    }
}

TEST(DxfNumberForms, SameAsTheRuntimesPatternOverEveryMagnitude)
{
    // Numbers from their bits: every exponent of a Single and a Double, random mantissas.
    std::mt19937_64 bits(20261214);
    for (int i = 0; i < 20000; ++i) {
        const uint64_t b = bits();
        ExpectSameAsPattern(std::bit_cast<double>(b));
        ExpectSameAsPattern(std::bit_cast<float>(static_cast<uint32_t>(b >> 32)));
    }
    for (int e = -320; e <= 308; ++e) {
        const double p = std::pow(10.0, e);
        for (const double v : {p, 5 * p, 9.995 * p, -p, -5 * p})
            ExpectSameAsPattern(v);
    }
}

TEST(DxfNumberForms, IntegerAndCodeLines)
{
    EXPECT_EQ(form::Integer(1), "     1");
    EXPECT_EQ(form::Integer(12), "    12");
    EXPECT_EQ(form::Integer(128), "   128");
    EXPECT_EQ(form::Integer(256), "   256");
    EXPECT_EQ(form::Integer(-1), "    -1");
    EXPECT_EQ(form::Integer(-32768), "-32768");
    EXPECT_EQ(form::Code(0), "  0");
    EXPECT_EQ(form::Code(10), " 10");
    EXPECT_EQ(form::Code(999), "999");
}

TEST(DxfNumberForms, TextsAreWindows1252OnOneLine)
{
    EXPECT_EQ(form::Text("Ridge"), "Ridge");
    EXPECT_EQ(form::Text("2'-0 \xC2\xBD\""), "2'-0 \xBD\"");     // ½
    EXPECT_EQ(form::Text("45\xC2\xBA"), "45\xBA");               // º
    EXPECT_EQ(form::Text("\xE2\x82\xAC"), "\x80");               // €
    // A line break would end the value line early and shift every later group.
    EXPECT_EQ(form::Text("a\r\nb\nc"), "a  b c");
}

// A numeric facet with a decimal comma and a dot for grouping, as many regional settings
// have it.
struct CommaPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

// Switches the program's C++ and C locales to a decimal-comma one while it lives. The C
// locale needs a comma locale, built where the system has none (tests/support/
// german_locale.h); the C++ one is made here and is always there.
class CommaLocale {
public:
    CommaLocale()
        : savedCpp_(std::locale::global(std::locale(std::locale::classic(), new CommaPunct)))
    {
        const char* saved = std::setlocale(LC_ALL, nullptr);
        savedC_ = saved != nullptr ? saved : "C";
        if (const char* locpath = std::getenv("LOCPATH"))
            savedLocpath_ = locpath;
        (void)sparvik_test::GermanLocaleAvailable();
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8",
                                 "de_DE", "fr_FR"}) {
            if (std::setlocale(LC_ALL, name) != nullptr) {
                cLocale_ = name;
                break;
            }
        }
    }
    ~CommaLocale()
    {
        std::setlocale(LC_ALL, savedC_.c_str());
        std::locale::global(savedCpp_);
        if (savedLocpath_)
            setenv("LOCPATH", savedLocpath_->c_str(), 1);
        else
            unsetenv("LOCPATH");
    }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    // The C locale that was switched to, or empty when none with a comma is installed.
    const std::string& CLocale() const { return cLocale_; }

private:
    std::locale savedCpp_;
    std::string savedC_;
    std::optional<std::string> savedLocpath_;
    std::string cLocale_;
};

TEST(DxfNumberForms, TableUnderADecimalCommaLocale)
{
    const CommaLocale comma;
    if (!comma.CLocale().empty()) {
        ASSERT_EQ(*std::localeconv()->decimal_point, ',');
    }
    CheckFormTable();
    if (comma.CLocale().empty())
        GTEST_SKIP() << "no decimal-comma C locale could be had: only the C++ locale had a comma";
}

using dxftest::DxfTest;

TEST_F(DxfTest, FileUnderADecimalCommaLocaleStillUsesPeriods)
{
    const CommaLocale comma;
    dxfwriter::CDxf dxf;
    dxf.Filename = PathOf("comma.dxf");
    dxf.DimArrowSize = 0.1875f;
    dxf.CreateDXF(dxftest::Record({-2.5, 1234.5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                   0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                                  0, 0, "t", 0, "L"));
    dxf.DXFText("t", 4567.25f, -0.5f, std::nullopt, 22.5);
    dxf.CloseDXF();
    const std::string file = dxftest::ReadBytes(dxf.Filename);
    EXPECT_EQ(file.find(','), std::string::npos);
    EXPECT_NE(file.find("$DIMASZ\r\n 40\r\n0.1875\r\n"), std::string::npos);
    EXPECT_NE(file.find(" 10\r\n-2.50\r\n 20\r\n1234.50\r\n"), std::string::npos);
    EXPECT_NE(file.find(" 10\r\n4567.25\r\n 20\r\n-0.50\r\n"), std::string::npos);
    EXPECT_NE(file.find(" 50\r\n 22.5 \r\n"), std::string::npos);
}

} // namespace
