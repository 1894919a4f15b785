#pragma once
// The converter as a Qt object: the library's MzrConverter for hosts that work with Qt
// properties and signals. It forwards to the core converter and emits propertyChanged for
// every property assignment the converter accepts (DecimalPlaces is silent).

#include <QObject>
#include <QString>

#include "controls/core/mzr_converter.h"

namespace controls {

class MzrConverterObject : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(int FractionalValue READ FractionalValue WRITE SetFractionalValue)
    Q_PROPERTY(bool ShowDash READ ShowDash WRITE SetShowDash)
    Q_PROPERTY(bool ShowUnits READ ShowUnits WRITE SetShowUnits)
    Q_PROPERTY(int Units READ Units WRITE SetUnits)
    Q_PROPERTY(int DecimalPlaces READ DecimalPlaces WRITE SetDecimalPlaces)
    Q_PROPERTY(bool ShowMMSeparator READ ShowMMSeparator WRITE SetShowMMSeparator)
    Q_PROPERTY(int BaseUnits READ BaseUnits WRITE SetBaseUnits)

public:
    explicit MzrConverterObject(QObject* parent = nullptr);
    MzrConverterObject(char decimalMark, QObject* parent);

    // Text to base-unit number; MzrString is left in its normalised form.
    double Mezur2Inch(QString& MzrString) const;
    double Mezur2Inch(const QString& MzrString) const;
    // Base-unit number, or a text holding one, to the display text.
    QString Inch2Mezur(double invalue) const;
    QString Inch2Mezur(const QString& invalue) const;

    // Setters throw common::AppError as the core does; a refused value emits nothing.
    bool Enabled() const { return core_.Enabled(); }
    void SetEnabled(bool value) { core_.SetEnabled(value); }
    int FractionalValue() const { return core_.FractionalValue(); }
    void SetFractionalValue(int value) { core_.SetFractionalValue(value); }
    bool ShowDash() const { return core_.ShowDash(); }
    void SetShowDash(bool value) { core_.SetShowDash(value); }
    bool ShowUnits() const { return core_.ShowUnits(); }
    void SetShowUnits(bool value) { core_.SetShowUnits(value); }
    int Units() const { return core_.Units(); }
    void SetUnits(int value) { core_.SetUnits(static_cast<MzrUnits>(value)); }
    int DecimalPlaces() const { return core_.DecimalPlaces(); }
    void SetDecimalPlaces(int value) { core_.SetDecimalPlaces(value); }
    bool ShowMMSeparator() const { return core_.ShowMMSeparator(); }
    void SetShowMMSeparator(bool value) { core_.SetShowMMSeparator(value); }
    int BaseUnits() const { return core_.BaseUnits(); }
    void SetBaseUnits(int value) { core_.SetBaseUnits(static_cast<BaseUnit>(value)); }

    // Opens the library's about box, modally, over the parent's window when the parent is a
    // widget; does nothing while one is open.
    Q_INVOKABLE void ShowAboutBox();

    MzrConverter& core() { return core_; }
    const MzrConverter& core() const { return core_; }

signals:
    // The name of the property whose assignment was accepted ("Units", "ShowDash" ...).
    void propertyChanged(const QString& name);

private:
    void Connect();

    MzrConverter core_;
};

} // namespace controls
