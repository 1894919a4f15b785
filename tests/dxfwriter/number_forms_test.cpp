// The text forms of the values in a DXF file, as a table. Expected texts are worked out by
// hand: sizes "0.0###", coordinates "0.00" (both rounded half away from zero at the last
// decimal, from the number's own decimal form: 7 significant digits for a Single, 15 for
// other numbers), the plain form (sign place, shortest decimal form, no zero before the
// point, one trailing blank), 6-character integer lines and 3-character code lines.

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <optional>
#include <string>

#include "dxf_test_support.h"
#include "dxfwriter/cdxf.h"
#include "dxfwriter/group_writer.h"

namespace {

using dxfwriter::VarNumber;
namespace form = dxfwriter::form;

enum class Form { Size, Coordinate, Plain };

struct FormCase {
    Form kind;
    VarNumber value;
    const char* expected; // nullptr: no text form, the group is left out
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
    // No text form: the whole group is left out.
    {Form::Size, std::numeric_limits<double>::quiet_NaN(), nullptr},
    {Form::Coordinate, std::numeric_limits<float>::infinity(), nullptr},
    {Form::Coordinate, -std::numeric_limits<double>::infinity(), nullptr},
    {Form::Plain, std::numeric_limits<float>::quiet_NaN(), nullptr},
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
// locale needs an installed comma locale; the C++ one is made here and is always there.
class CommaLocale {
public:
    CommaLocale()
        : savedCpp_(std::locale::global(std::locale(std::locale::classic(), new CommaPunct)))
    {
        const char* saved = std::setlocale(LC_ALL, nullptr);
        savedC_ = saved != nullptr ? saved : "C";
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
    }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    // The C locale that was switched to, or empty when none with a comma is installed.
    const std::string& CLocale() const { return cLocale_; }

private:
    std::locale savedCpp_;
    std::string savedC_;
    std::string cLocale_;
};

TEST(DxfNumberForms, TableUnderADecimalCommaLocale)
{
    const CommaLocale comma;
    if (comma.CLocale().empty()) {
        std::cout << "[   NOTE   ] no decimal-comma C locale installed; only the C++ locale has "
                     "a comma\n";
    } else {
        ASSERT_EQ(*std::localeconv()->decimal_point, ',');
    }
    CheckFormTable();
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
