/*
 * Puts a Qt face on the core length converter. Each call copies its text from QString to
 * std::string and back, and both constructors end in Connect, which relays the core's property
 * notices as a signal.
 */
#include "controls/mzr_converter_object.h"

#include <string>

#include <QWidget>

#include "controls/mezur_about.h"

namespace controls {

MzrConverterObject::MzrConverterObject(QObject* parent) : QObject(parent)
{
    Connect();
}

MzrConverterObject::MzrConverterObject(char decimalMark, QObject* parent)
    : QObject(parent), core_(decimalMark)
{
    Connect();
}

void MzrConverterObject::Connect()
{
    core_.SetPropertyChangedHandler([this](std::string_view name) {
        // The size is passed because a string_view need not end in a null.
        emit propertyChanged(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    });
}

double MzrConverterObject::Mezur2Inch(QString& MzrString) const
{
    std::string text = MzrString.toStdString();
    const double result = core_.Mezur2Inch(text);
    // The core may have rewritten its copy, so the caller's string is replaced too.
    MzrString = QString::fromStdString(text);
    return result;
}

double MzrConverterObject::Mezur2Inch(const QString& MzrString) const
{
    std::string text = MzrString.toStdString();
    return core_.Mezur2Inch(text);
}

QString MzrConverterObject::Inch2Mezur(double invalue) const
{
    return QString::fromStdString(core_.Inch2Mezur(invalue));
}

QString MzrConverterObject::Inch2Mezur(const QString& invalue) const
{
    return QString::fromStdString(core_.Inch2Mezur(std::string_view(invalue.toStdString())));
}

void MzrConverterObject::ShowAboutBox()
{
    // The cast gives null for a parent that is not a widget, and for no parent.
    ShowMezurAboutBox(QStringLiteral("MezurConverter"), qobject_cast<QWidget*>(parent()));
}

} // namespace controls
