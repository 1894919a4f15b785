// The converter's Qt object: it forwards to the core and reports accepted assignments.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QString>

#include "common/error.h"
#include "controls/mzr_converter_object.h"

namespace {

using controls::MzrConverterObject;

// Takes the first argument of each recorded emission, the property name, in the order raised, so
// one comparison checks both which assignments were reported and their order.
QStringList Names(const QSignalSpy& spy)
{
    QStringList names;
    for (const QList<QVariant>& args : spy)
        names << args.at(0).toString();
    return names;
}

TEST(ConverterObject, SignalsEveryAcceptedAssignment)
{
    MzrConverterObject c('.', nullptr);
    QSignalSpy spy(&c, &MzrConverterObject::propertyChanged);
    c.SetUnits(controls::Millimeters);
    c.SetDecimalPlaces(0);              // silent
    // A refused value must throw without raising the signal: neither name appears in the list
    // below, and Units stays at Millimeters.
    EXPECT_THROW(c.SetUnits(7), common::AppError);
    EXPECT_THROW(c.SetFractionalValue(10), common::AppError);
    c.SetShowMMSeparator(true);
    c.SetBaseUnits(controls::MillimeterBase);
    EXPECT_EQ(Names(spy), (QStringList{"Units", "ShowMMSeparator", "BaseUnits"}));
    // Still the value from before the refused 10.
    EXPECT_EQ(c.FractionalValue(), 16);
    EXPECT_EQ(c.Units(), controls::Millimeters);
}

TEST(ConverterObject, QtPropertiesReachTheCore)
{
    MzrConverterObject c('.', nullptr);
    QSignalSpy spy(&c, &MzrConverterObject::propertyChanged);
    // The name is looked up at run time, so a true result shows that the property is declared and
    // takes an int.
    EXPECT_TRUE(c.setProperty("Units", int(controls::DecFeet)));
    EXPECT_EQ(c.core().Units(), controls::DecFeet);
    EXPECT_EQ(c.property("FractionalValue").toInt(), 16);
    EXPECT_EQ(Names(spy), QStringList{"Units"});
}

TEST(ConverterObject, Conversions)
{
    MzrConverterObject c('.', nullptr);
    QString text = " 5'-6 1/2\" ";
    EXPECT_DOUBLE_EQ(c.Mezur2Inch(text), 66.5);
    // The argument is also an output: the call strips the outer blanks from the caller's string.
    // The value is 5 * 12 + 6.5 = 66.5.
    EXPECT_EQ(text, "5'-6 1/2\"");
    EXPECT_DOUBLE_EQ(c.Mezur2Inch(QStringLiteral("14 cm")), 14 / 2.54);
    EXPECT_EQ(c.Inch2Mezur(66.5), "5'-6 1/2\"");
    EXPECT_EQ(c.Inch2Mezur(QStringLiteral("66")), "5'-6\"");
    EXPECT_EQ(c.Inch2Mezur(QStringLiteral("ABC")), "ABC");

    // Texts other than ASCII pass through unchanged.
    EXPECT_EQ(c.Inch2Mezur(QString::fromUtf8("5 ½\"")), QString::fromUtf8("5 ½\""));

    MzrConverterObject mm(',', nullptr);
    mm.SetBaseUnits(controls::MillimeterBase);
    mm.SetUnits(controls::Millimeters);
    mm.SetShowMMSeparator(true);
    EXPECT_EQ(mm.Inch2Mezur(2400.5), "2 400,5 mm");
    // With a millimetre base nothing is scaled, but the reader has to accept the grouping blank
    // and the decimal comma that the writer produced.
    EXPECT_DOUBLE_EQ(mm.Mezur2Inch(mm.Inch2Mezur(2400.5)), 2400.5);
}

} // namespace
