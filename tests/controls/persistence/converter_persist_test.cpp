// The converter's stored settings: every key through a bag and a file, the defaults, the
// unchecked reading and the step-by-step failure rule.
#include <gtest/gtest.h>

#include "controls/mezur_persist.h"
#include "controls/mzr_converter_object.h"
#include "persist_fixture.h"

namespace {

using controls::MzrConverterObject;
using controls::PropertyBag;
using persistence_test::ThroughFile;

// Each of the eight values differs from its default, because a value at its default would not be
// written and the trip would prove nothing for it.
TEST(ConverterPersistence, EverySettingSurvivesABagAndAFile)
{
    MzrConverterObject written;
    written.SetFractionalValue(64);
    written.SetShowDash(false);
    written.SetUnits(6);
    written.SetBaseUnits(1);
    written.SetDecimalPlaces(2);
    written.SetShowUnits(false);
    written.SetShowMMSeparator(true);
    written.SetEnabled(false);
    PropertyBag bag;
    controls::WriteProperties(written, bag);
    EXPECT_EQ(bag.Keys(), (QStringList{"Enabled", "FractionalValue", "ShowDash", "Units",
                                       "BaseUnits", "DecimalPlaces", "ShowUnits",
                                       "ShowMMSeparator"}));

    MzrConverterObject read;
    // Reading into a second object rules out that the values are simply those still held by the
    // writer.
    controls::ReadProperties(read, ThroughFile(bag));
    EXPECT_EQ(read.FractionalValue(), 64);
    EXPECT_FALSE(read.ShowDash());
    EXPECT_EQ(read.Units(), 6);
    EXPECT_EQ(read.BaseUnits(), 1);
    EXPECT_EQ(read.DecimalPlaces(), 2);
    EXPECT_FALSE(read.ShowUnits());
    EXPECT_TRUE(read.ShowMMSeparator());
    EXPECT_FALSE(read.Enabled());
}

TEST(ConverterPersistence, DefaultsAreNotWrittenAndAnEmptyBagGivesThem)
{
    MzrConverterObject fresh;
    controls::InitProperties(fresh);
    PropertyBag bag;
    controls::WriteProperties(fresh, bag);
    // The writer skips values equal to the defaults, so initialising and writing must agree on all
    // of them.
    EXPECT_TRUE(bag.IsEmpty());

    MzrConverterObject read;
    // Two properties are moved off their defaults first, to show that a missing key resets them.
    read.SetUnits(0);
    read.SetEnabled(false);
    controls::ReadProperties(read, PropertyBag());
    EXPECT_EQ(read.FractionalValue(), 16);
    EXPECT_TRUE(read.ShowDash());
    EXPECT_EQ(read.Units(), 4);
    EXPECT_EQ(read.BaseUnits(), 0);
    EXPECT_EQ(read.DecimalPlaces(), 4);
    EXPECT_TRUE(read.ShowUnits());
    EXPECT_FALSE(read.ShowMMSeparator());
    EXPECT_TRUE(read.Enabled());
}

// Initialising sets Units back from 0 to 4 but leaves Enabled false. Reading an empty bag differs
// here: it sets Enabled to true.
TEST(ConverterPersistence, InitialisingKeepsTheEnabledState)
{
    MzrConverterObject c;
    c.SetEnabled(false);
    c.SetUnits(0);
    controls::InitProperties(c);
    EXPECT_FALSE(c.Enabled());
    EXPECT_EQ(c.Units(), 4);
}

TEST(ConverterPersistence, StoredValuesAreTakenWithoutTheRangeChecks)
{
    PropertyBag bag;
    // The setters would refuse all three: units end at 6, 3 is not one of the accepted
    // denominators, and decimal places end at 16. Reading stores them directly, so the converter
    // has to cope with such values later.
    bag.SetValue("Units", 9);
    bag.SetValue("FractionalValue", 3);
    bag.SetValue("DecimalPlaces", 20);
    MzrConverterObject c;
    controls::ReadProperties(c, bag);
    EXPECT_EQ(c.Units(), 9);
    EXPECT_EQ(c.FractionalValue(), 3);
    EXPECT_EQ(c.DecimalPlaces(), 20);
}

// Each key is its own step. A value that cannot be converted ends that step alone, and no error
// reaches the caller, whereas the combo stops at its first failing key.
TEST(ConverterPersistence, AFailingKeyIsSkippedAndTheNextOnesRead)
{
    PropertyBag bag;
    bag.SetValue("fractionalvalue", "sixteenth"); // cannot be a Long
    bag.SetValue("showdash", "False");
    bag.SetValue("decimalplaces", "40000");       // overflows an Integer
    bag.SetValue("showunits", "maybe");           // cannot be a Boolean
    bag.SetValue("showmmseparator", "True");
    // Text in the &H notation is read as hexadecimal, giving 6.
    bag.SetValue("units", "&H6");
    MzrConverterObject c;
    controls::ReadProperties(c, bag);
    EXPECT_EQ(c.FractionalValue(), 16); // kept the value it had
    EXPECT_FALSE(c.ShowDash());
    // 40000 is above 32767, the largest 16-bit Integer, so the step fails before anything is
    // stored.
    EXPECT_EQ(c.DecimalPlaces(), 4);
    EXPECT_TRUE(c.ShowUnits());
    EXPECT_TRUE(c.ShowMMSeparator());
    EXPECT_EQ(c.Units(), 6);
}

} // namespace
