#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "common/numtext.h"
#include "tests/support/german_locale.h"
#include "tests/support/scoped_env.h"
#include "tests/support/shared_values.h"

namespace {

using namespace common;

using sparvik_test::kInf;
using sparvik_test::kNaN;

struct TextCase {
    double x;
    const char* expected;
};

TEST(NumberText, DoubleSignPlaceForm)
{
    const TextCase cases[] = {
        {5, " 5"},
        {6, " 6"},
        {66.5, " 66.5"},
        {0.5, " .5"},
        {-2, "-2"},
        {-2.25, "-2.25"},
        {-0.5, "-.5"},
        {0, " 0"},
        {-0.0, " 0"},
        {1.0 / 3, " .333333333333333"},
        {2.0 / 3, " .666666666666667"},
        {33.690067525979785, " 33.6900675259798"},
        {999999999999999, " 999999999999999"},
        {1e15, " 1E+15"},
        {1e16, " 1E+16"},
        {-1e16, "-1E+16"},
        {123456789012345678.0, " 1.23456789012346E+17"},
        {1e100, " 1E+100"},
        {0.0001, " .0001"},
        {0.00001, " 1E-05"},
        {1.5e-7, " 1.5E-07"},
        {-1.5e-7, "-1.5E-07"},
        // Fifteen digits cannot show 1/30 plainly.
        {1.0 / 30, " 3.33333333333333E-02"},
        {0.05, " .05"},
        {0.0625, " .0625"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberText(c.x), c.expected) << c.x;
}

TEST(NumberText, SingleSevenDigitForm)
{
    const struct {
        float x;
        const char* expected;
    } cases[] = {
        {1.0f / 3, " .3333333"},
        {8.0f, " 8"},
        {4.5f, " 4.5"},
        {0.1f, " .1"},
        {414.21356f, " 414.2136"},
        {-5.366563f, "-5.366563"},
        {12345678.0f, " 1.234568E+07"},
        {1234567.0f, " 1234567"},
        {0.0123456789f, " 1.234568E-02"}, // the float is 0.0123456791...
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberText(c.x, kSingleDigits), c.expected) << c.x;
}

TEST(NumberText, NonFiniteGivesTheRuntimeTexts)
{
    EXPECT_EQ(NumberText(kInf), " 1.#INF");
    EXPECT_EQ(NumberText(-kInf), "-1.#INF");
    EXPECT_EQ(NumberText(std::copysign(kNaN, 1.0)), " 1.#QNAN");
    EXPECT_EQ(NumberText(std::copysign(kNaN, -1.0), kSingleDigits), "-1.#IND");
}

TEST(GeneralNumber, NoSignPlaceAndZeroBeforeTheMark)
{
    const struct {
        double x;
        int digits;
        char mark;
        const char* expected;
    } cases[] = {
        {static_cast<double>(1.0f / 3), 7, '.', "0.3333333"},
        {1.0 / 3, 7, '.', "0.3333333"},
        {144, 7, '.', "144"},
        {1.5, 7, '.', "1.5"},
        {-2, 7, '.', "-2"},
        {0.25, 7, '.', "0.25"},
        {-0.5, 7, '.', "-0.5"},
        {0, 7, '.', "0"},
        {5.366563, 7, ',', "5,366563"},
        {static_cast<double>(5.366563f), 7, ',', "5,366563"},
        {static_cast<double>(33.690067525979785f), 7, '.', "33.69007"},
        {static_cast<double>(25.24f), 7, '.', "25.24"},
        {33.690067525979785, 15, '.', "33.6900675259798"},
        {static_cast<double>(12345678.0f), 7, '.', "1.234568E+07"},
        {1.5e-7, 7, ',', "1,5E-07"},
        {1e16, 15, '.', "1E+16"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GeneralNumber(c.x, c.digits, c.mark), c.expected) << c.x;
}

TEST(GeneralNumber, NonFiniteDoesNotFail)
{
    EXPECT_EQ(GeneralNumber(kInf), "1.#INF");
    EXPECT_EQ(GeneralNumber(-kInf), "-1.#INF");
    EXPECT_FALSE(GeneralNumber(kNaN).empty());
}

// A slope's rise or angle as a reader sees it: the general forms' text where that is plain,
// else rounded once at the 7th (15th) decimal, never an exponent below 1.
TEST(DecimalNumber, SmallValuesInPlainDecimals)
{
    const double kDegree = std::acos(-1.0) / 180;
    const struct {
        double x;
        int digits;
        char mark;
        const char* signPlace; // DecimalNumberText, always "."
        const char* general;   // DecimalNumber with `mark`
    } cases[] = {
        // 12 tan 0.06 degrees: 0.00104720 rad + x^3/3 (3.8e-10) = 0.0010471979, times 12 is
        // 0.012566375; the 8th decimal is 7, so .0125664. The Single 0.01256637(5) the same.
        {12 * std::tan(0.06 * kDegree), 7, '.', " .0125664", "0.0125664"},
        {static_cast<double>(static_cast<float>(12 * std::tan(0.06 * kDegree))), 7, ',', " .0125664", "0,0125664"},
        // atan(1/1000) = 1/1000 - 1/3e9 rad = 0.0572957604 degrees: 0.0572958.
        {static_cast<double>(static_cast<float>(std::atan(0.001) / kDegree)), 7, '.', " .0572958", "0.0572958"},
        // Rounded once from the value: 0.01256634999 is 0.0125663 (through 7 digits first,
        // 0.01256635, it would round up to 0.0125664).
        {0.01256634999, 7, '.', " .0125663", "0.0125663"},
        // A round-up that carries: 0.00999999996 -> 0.0100000.
        {0.00999999996, 7, '.', " .01", "0.01"},
        {-12 * std::tan(0.06 * kDegree), 7, '.', "-.0125664", "-0.0125664"},
        // Below half the 7th decimal nothing is left, and no minus sign; above it one unit.
        {4e-8, 7, '.', " 0", "0"},
        {-4e-8, 7, '.', " 0", "0"},
        {6e-8, 7, '.', " .0000001", "0.0000001"},
        // 1/30 to 15 decimals: 0.033333333333333|33 -> fifteen places.
        {1.0 / 30, 15, '.', " .033333333333333", "0.033333333333333"},
        // Where the general forms are plain the text is theirs.
        {0.5, 7, '.', " .5", "0.5"},
        {0.001, 7, '.', " .001", "0.001"},
        {static_cast<double>(1.0f / 3), 7, '.', " .3333333", "0.3333333"},
        {12 * std::tan(30 * kDegree), 7, '.', " 6.928203", "6.928203"},
        {414, 7, '.', " 414", "414"},
        {0, 7, '.', " 0", "0"},
        // Far past any field the exponent stays.
        {static_cast<double>(12345678.0f), 7, '.', " 1.234568E+07", "1.234568E+07"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecimalNumberText(c.x, c.digits), c.signPlace) << c.x;
        EXPECT_EQ(DecimalNumber(c.x, c.digits, c.mark), c.general) << c.x;
    }
    EXPECT_EQ(DecimalNumber(kInf), "1.#INF");
    EXPECT_EQ(DecimalNumberText(-kInf), "-1.#INF");
}

TEST(FormatPattern, Patterns)
{
    const struct {
        double x;
        const char* pattern;
        const char* expected;
    } cases[] = {
        // At least one, at most four decimals.
        {1, "0.0###", "1.0"},
        {2.5, "0.0###", "2.5"},
        {0.0625, "0.0###", "0.0625"},
        {0.00004, "0.0###", "0.0"},
        {0.00005, "0.0###", "0.0001"},
        {0.03125, "0.0###", "0.0313"}, // an exact half goes away from zero
        {-0.03125, "0.0###", "-0.0313"},
        {9.99996, "0.0###", "10.0"},
        {-2.25, "0.0###", "-2.25"},
        // No digit before the mark when the whole part is 0.
        {45, "#.0###", "45.0"},
        {33.690067, "#.0###", "33.6901"},
        {26.565051, "#.0###", "26.5651"},
        {0.5, "#.0###", ".5"},
        {static_cast<double>(33.690067525979785f), "#.0###", "33.6901"},
        // Coordinates.
        {0.125, "0.00", "0.13"},
        {-0.125, "0.00", "-0.13"},
        {2.005, "0.00", "2.01"},
        {1234.5, "0.00", "1234.50"},
        {-3, "0.00", "-3.00"},
        {0, "0.00", "0.00"},
        {-0.001, "0.00", "0.00"}, // rounds to zero: no minus sign
        {0.995, "0.00", "1.00"},
        // Whole numbers.
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0.4, "0", "0"},
        {17, "0", "17"},
        {1e20, "0", "100000000000000000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatPattern(c.x, c.pattern), c.expected) << c.x << " " << c.pattern;
}

TEST(FormatPattern, UsesTheGivenDecimalMark)
{
    EXPECT_EQ(FormatPattern(2.5, "0.0###", ','), "2,5");
    EXPECT_EQ(FormatPattern(-0.125, "0.00", ','), "-0,13");
    EXPECT_EQ(FormatPattern(7, "0", ','), "7");
}

TEST(FormatPattern, NonFiniteDoesNotFail)
{
    EXPECT_EQ(FormatPattern(kInf, "0.00"), "1.#INF");
    EXPECT_EQ(FormatPattern(-kInf, "0.0###"), "-1.#INF");
    EXPECT_FALSE(FormatPattern(kNaN, "0").empty());
}

TEST(LeadingNumber, Table)
{
    const TextCase cases[] = {
        {12, "12abc"},
        {12, " 1 2abc"},
        {56, "\t5\n6"},
        {0, "\r5"}, // only blanks, tabs and line feeds are skipped
        {1, "1/2"},
        {0, "ERROR"},
        {0, ""},
        {0, "."},
        {0, "-"},
        {0, "--5"},
        {7, "+7"},
        {-0.5, "-.5"},
        {0.5, ".5"},
        {1.2, "1.2.3"},
        {1500, "1.5E3"},
        {1500, "1.5e+3"},
        {100, "1D2"},
        {0.01, "1d-2"},
        {1, "1E"},
        {1, "1E+"},
        {1, "1Ex"},
        {5, "5'-6"},
        {6, "6-1/2"},
        {1, "1,5"},
        {31, "&H1F"},
        {31, "&h1f"},
        {15, "&O17"},
        {0, "&O8"},
        {255, "&H FF"},
        {0, "&"},
        {66.5, " 66.5\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LeadingNumber(c.expected), c.x) << '"' << c.expected << '"';
}

TEST(LeadingNumber, ExtremesNeverFail)
{
    EXPECT_EQ(LeadingNumber("1e400"), kInf);
    EXPECT_EQ(LeadingNumber("-1e400"), -kInf);
    EXPECT_EQ(LeadingNumber("1e-400"), 0);
    EXPECT_EQ(LeadingNumber("1e99999999999999999999"), kInf);
    EXPECT_EQ(LeadingNumber("1e-99999999999999999999"), 0);
    EXPECT_EQ(LeadingNumber(std::string(400, '9')), kInf);
    EXPECT_EQ(LeadingNumber("0." + std::string(400, '0') + "1e380"), 1e-21);
    EXPECT_EQ(LeadingNumber("1" + std::string(400, '0') + "e-380"), 1e20);
    EXPECT_EQ(LeadingNumber("&H" + std::string(300, 'F')), kInf);
}

// A number as a project file holds one, and nothing else: the texts whose leading number a
// load took for another value than the one meant (a rear run of 10ft as 10, 12'-6" as 12, 3,5 as
// 3, 12abc as 12, 12D3 as 12000) are no number.
TEST(PlainNumber, Table)
{
    const struct {
        const char* text;
        double value;
    } numbers[] = {
        {"144", 144},       {" 144 ", 144},    {"\t-2\t", -2},  {"+7", 7},          {"1.5", 1.5},
        {".5", 0.5},        {"-.5", -0.5},     {"5.", 5},       {"1E+07", 1e7},     {"1.677721E+07", 16777210},
        {"1e3", 1000},      {"1.5e-3", 0.0015}, {"0", 0},       {"-0", 0},          {"0.3333333", 0.3333333},
        {"1e-400", 0},
    };
    for (const auto& n : numbers) {
        const std::optional<double> value = PlainNumber(n.text);
        ASSERT_TRUE(value.has_value()) << '"' << n.text << '"';
        EXPECT_EQ(*value, n.value) << '"' << n.text << '"';
    }
    EXPECT_EQ(PlainNumber("1e400"), kInf);
    EXPECT_EQ(PlainNumber("-1e400"), -kInf);
    for (const char* text : {"", " ", "10ft", "12'-6\"", "3,5", "1,234", "12abc", "12D3", "9.99d-45", "1d2", "&H10",
                             "1 2", "1.2.3", "--5", "+-5", "-", ".", "+.", "1E", "1e+", "1E+0x", "e5", "1/2", "1.5\"",
                             "\"10.5\"", "0x10", "inf", "nan", "1\n"})
        EXPECT_FALSE(PlainNumber(text).has_value()) << '"' << text << '"';
}

// Sets the locale variables for one test and puts them back afterwards.
class LocaleEnv : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : kNames) {
            const char* v = std::getenv(name);
            saved_.push_back(v ? std::optional<std::string>(v) : std::nullopt);
            unsetenv(name);
        }
        LocaleChanged();
    }
    void TearDown() override
    {
        for (size_t i = 0; i < std::size(kNames); ++i) {
            if (saved_[i])
                setenv(kNames[i], saved_[i]->c_str(), 1);
            else
                unsetenv(kNames[i]);
        }
        LocaleChanged();
    }
    // A variable changed as a program would change it, telling the number texts.
    static void Set(const char* name, const char* value)
    {
        setenv(name, value, 1);
        LocaleChanged();
    }
    static void Unset(const char* name)
    {
        unsetenv(name);
        LocaleChanged();
    }
    static constexpr const char* kNames[] = {"LC_ALL", "LC_NUMERIC", "LANG", "LOCPATH"};
    std::vector<std::optional<std::string>> saved_;
};

TEST_F(LocaleEnv, PointWhenUnsetOrC)
{
    EXPECT_EQ(UserDecimalMark(), '.');
    Set("LANG", "C");
    EXPECT_EQ(UserDecimalMark(), '.');
    Set("LC_NUMERIC", "xx_NOWHERE.UTF-8");
    EXPECT_EQ(UserDecimalMark(), '.');
}

TEST_F(LocaleEnv, CommaLocaleLeavesTheGlobalLocaleAlone)
{
    if (!sparvik_test::GermanLocaleAvailable())
        GTEST_SKIP() << "no de_DE.UTF-8 locale";
    Set("LC_NUMERIC", "de_DE.UTF-8");
    EXPECT_EQ(UserDecimalMark(), ',');
    Unset("LC_NUMERIC");
    Set("LANG", "de_DE.UTF-8");
    EXPECT_EQ(UserDecimalMark(), ',');
    Set("LC_ALL", "C"); // LC_ALL wins over LANG
    EXPECT_EQ(UserDecimalMark(), '.');
    EXPECT_STREQ(std::localeconv()->decimal_point, ".");
    EXPECT_EQ(NumberText(0.5), " .5");
    EXPECT_EQ(GeneralNumber(0.5, kSingleDigits, UserDecimalMark()), "0.5");
}

// On a machine without a German locale, the one built into an empty scratch folder loads in
// the process that built it: the decimal-comma tests run on the first run of a clean
// machine. (It must not be looked up there before it is built: glibc keeps a failed lookup for
// the life of the process, and those tests would skip until a later run found it built.)
TEST_F(LocaleEnv, AGermanLocaleBuiltIntoAnEmptyFolderLoadsAtOnce)
{
    std::string empty = ::testing::TempDir() + "sparvik-empty-XXXXXX";
    ASSERT_NE(::mkdtemp(empty.data()), nullptr);
    {
        const sparvik_test::ScopedEnv scratch("TEST_TMPDIR", empty + "/");
        const sparvik_test::GermanNumbers german;
        EXPECT_TRUE(german.Available());
        EXPECT_EQ(UserDecimalMark(), ',');
    }
    std::error_code ec;
    std::filesystem::remove_all(empty, ec);
}

} // namespace
