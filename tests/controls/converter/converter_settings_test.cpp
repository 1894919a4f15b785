// The converter's settings: defaults, refused values and the change notification.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/error.h"
#include "controls/core/mzr_converter.h"

namespace {

using namespace controls;

// The error numbers as the interface publishes them, as signed 32-bit values.
constexpr int kUnitError = static_cast<int32_t>(0x80040264u);
// Each published number is above the largest 32-bit signed value, so the cast brings it out
// negative: 0x80040265 becomes -2147220891. The tests compare with these literals and not with the
// enum, so renumbering the enum is noticed.
constexpr int kDecimalError = static_cast<int32_t>(0x80040265u);
constexpr int kFractionError = static_cast<int32_t>(0x80040266u);

// Fixture with a fresh converter for each test and a log of the property names it reports. Tests
// compare the whole log, so a missing, extra or misplaced notification fails them.
class ConverterSettings : public ::testing::Test {
protected:
    ConverterSettings()
    {
        // The handler is installed in the constructor body, when both members exist. It copies
        // each name into a string, so the log does not depend on how long the viewed characters
        // live.
        c.SetPropertyChangedHandler([this](std::string_view name) { changes.emplace_back(name); });
    }

    // Runs `set`, expects it to throw the given error, and returns the error's description.
    template <typename F>
    void ExpectError(F set, int number, const char* description)
    {
        // Any exception other than AppError passes through and fails the test. The checks are
        // EXPECTs, so a wrong number does not hide a wrong description.
        try {
            set();
            ADD_FAILURE() << "no error raised";
        } catch (const common::AppError& e) {
            EXPECT_EQ(e.number(), number);
            EXPECT_EQ(e.source(), "MezurConverter");
            EXPECT_EQ(e.description(), description);
        }
    }

    MzrConverter c{'.'};
    std::vector<std::string> changes;
};

TEST_F(ConverterSettings, Defaults)
{
    EXPECT_EQ(c.Units(), FractMezur);
    EXPECT_EQ(c.BaseUnits(), InchBase);
    EXPECT_EQ(c.FractionalValue(), 16);
    EXPECT_EQ(c.DecimalPlaces(), 4);
    EXPECT_TRUE(c.ShowDash());
    EXPECT_TRUE(c.ShowUnits());
    EXPECT_FALSE(c.ShowMMSeparator());
    EXPECT_TRUE(c.Enabled());
}

TEST_F(ConverterSettings, ErrorNumbers)
{
    EXPECT_EQ(MzrUnitError, kUnitError);
    EXPECT_EQ(MzrDecimalError, kDecimalError);
    EXPECT_EQ(MzrFractionError, kFractionError);
    EXPECT_EQ(MzrDashError, kUnitError + 3);
    EXPECT_EQ(MzrConversionError, kUnitError + 4);
    EXPECT_EQ(MzrGeneralError, kUnitError + 5);
}

TEST_F(ConverterSettings, UnitsOutOfRangeKeepTheOldValue)
{
    c.SetUnits(Millimeters);
    // 7 is the first value past Millimeters, which is 6, and -1 is the first below zero.
    for (const int bad : {-1, 7, 100}) {
        ExpectError([&] { c.SetUnits(static_cast<MzrUnits>(bad)); }, kUnitError, "Invalid units setting!");
        EXPECT_EQ(c.Units(), Millimeters);
    }
    c.SetBaseUnits(MillimeterBase);
    for (const int bad : {-1, 2}) {
        ExpectError([&] { c.SetBaseUnits(static_cast<BaseUnit>(bad)); }, kUnitError, "Invalid units setting!");
        EXPECT_EQ(c.BaseUnits(), MillimeterBase);
    }
    // Five assignments were refused and two accepted; just the accepted two left a name, so a
    // refusal must not notify.
    EXPECT_EQ(changes, (std::vector<std::string>{"Units", "BaseUnits"}));
}

TEST_F(ConverterSettings, FractionalValueRefusedLeavesSixteen)
{
    for (const int good : {1, 2, 4, 8, 16, 32, 64}) {
        c.SetFractionalValue(good);
        EXPECT_EQ(c.FractionalValue(), good);
    }
    changes.clear();
    for (const int bad : {10, 0, -16, 3, 128}) {
        // Going back to 32 first proves that the 16 read below comes from the refusal and is not
        // left over from the pass before. This assignment reports itself, hence the second
        // clearing of the log.
        c.SetFractionalValue(32);
        changes.clear();
        ExpectError([&] { c.SetFractionalValue(bad); }, kFractionError, "Fractional value out of range");
        EXPECT_EQ(c.FractionalValue(), 16) << bad;
        EXPECT_TRUE(changes.empty()) << bad;
    }
    // The converter works in sixteenths afterwards.
    EXPECT_EQ(c.Inch2Mezur(66.53), "5'-6 1/2\"");
}

TEST_F(ConverterSettings, DecimalPlaces)
{
    c.SetDecimalPlaces(2);
    // A refused count leaves the old 2 in place, unlike a refused fractional value, which falls
    // back to 16.
    for (const int bad : {-1, 17, 40000}) {
        ExpectError([&] { c.SetDecimalPlaces(bad); }, kDecimalError, "Valid decimal settings are 1-16");
        EXPECT_EQ(c.DecimalPlaces(), 2);
    }
    c.SetDecimalPlaces(0);
    EXPECT_EQ(c.DecimalPlaces(), 0);
    c.SetDecimalPlaces(16);
    EXPECT_EQ(c.DecimalPlaces(), 16);
    // Assignments of DecimalPlaces are silent.
    EXPECT_TRUE(changes.empty());
}

TEST_F(ConverterSettings, EveryAcceptedAssignmentIsReported)
{
    c.SetEnabled(false);
    c.SetFractionalValue(8);
    c.SetShowDash(true); // the same value is still an assignment
    c.SetShowUnits(false);
    c.SetUnits(DecFeet);
    c.SetShowMMSeparator(true);
    c.SetBaseUnits(MillimeterBase);
    c.SetDecimalPlaces(3);
    // The log keeps the order of the calls. DecimalPlaces was assigned last and is absent because
    // its setter does not notify.
    EXPECT_EQ(changes, (std::vector<std::string>{"Enabled", "FractionalValue", "ShowDash", "ShowUnits",
                                                 "Units", "ShowMMSeparator", "BaseUnits"}));
}

// Stored settings are taken without the range checks; the converter must still answer
// every call without failing.
TEST_F(ConverterSettings, StoredSettingsOutOfRange)
{
    MzrSettings s;
    s.Units = static_cast<MzrUnits>(9);
    c.StoreSettings(s);
    EXPECT_EQ(c.Units(), 9);
    // Units 9 selects no format, so the plain number comes back.
    EXPECT_EQ(c.Inch2Mezur(66.5), "66.5");
    EXPECT_DOUBLE_EQ(c.Mezur2Inch(std::string_view("5'6")), 66.0);

    s = MzrSettings{};
    // Zero would be the denominator of the fraction; the conversion must fall back to the plain
    // number and not divide by it.
    s.FractionalValue = 0;
    c.StoreSettings(s);
    EXPECT_EQ(c.Inch2Mezur(66.5), "66.5");

    s = MzrSettings{};
    s.DecimalPlaces = -3;
    s.Units = DecInch;
    c.StoreSettings(s);
    EXPECT_EQ(c.Inch2Mezur(66.5), "66.5");

    s = MzrSettings{};
    s.FractionalValue = 3; // thirds: unchecked, but a working denominator
    c.StoreSettings(s);
    // The remainder above 66 inches is 2/3, and 2/3 * 3 = 2, hence two thirds.
    EXPECT_EQ(c.Inch2Mezur(66 + 2.0 / 3.0), "5'-6 2/3\"");
    // StoreSettings replaces the whole set four times above without one notification.
    EXPECT_TRUE(changes.empty());
}

} // namespace
