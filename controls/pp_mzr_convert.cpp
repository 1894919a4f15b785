/*
 * Builds the property page for the converter settings and moves them between its widgets and the
 * selected controls. The constructor fills three lists whose row positions carry the values, so
 * rows and properties convert by index and the row text is not parsed. Loading reads the first
 * selected control alone; applying writes the same settings into each selected one through
 * WithControl, which hands over the typed control. Each property goes through its own RunStep, and
 * the widget signals raise the page's Changed flag until ApplyChanges clears it.
 */
#include "controls/pp_mzr_convert.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QSlider>

#include "controls/mezur_controls.h"

namespace controls {

namespace {

// The rows of the three lists; a row's index is the value it stands for (the fractions:
// 2 to the power of the index).
constexpr std::array<const char*, 7> kFractionRows = {
    "Mzr1   = 1",    "Mzr2   = 1/2",  "Mzr4   = 1/4", "Mzr8   = 1/8",
    "Mzr16 = 1/16", "Mzr32 = 1/32", "Mzr64 = 1/64",
};
// The order is part of the data: a row inserted here would shift the value that SelectionChanged
// and ApplyChanges exchange with Units for the rows below it.
constexpr std::array<const char*, 5> kUnitRows = {
    "0 - DecInch", "1 - DecFeet", "2 - DecMezur", "3 - FractInch", "4 - FractMezur",
};
constexpr std::array<const char*, 2> kBaseUnitRows = {"0 - InchBase", "1 - CentimeterBase"};
constexpr int kMaxDecimals = 16;

template <size_t N>
QListWidget* List(QWidget* parent, const char* name, const std::array<const char*, N>& rows)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(QLatin1String(name));
    for (const char* row : rows)
        list->addItem(QString::fromLatin1(row));
    return list;
}

QLabel* Label(QWidget* parent, const char* text, Qt::Alignment alignment = Qt::AlignLeft)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setAlignment(alignment);
    return label;
}

// The row of a fraction denominator; -1 for a value that has none.
int FractionRow(int fractionalValue)
{
    // 8 equals 1 << 3 and gives row 3, while 3 or 128 matches no row and falls through to -1.
    for (int row = 0; row < static_cast<int>(kFractionRows.size()); ++row)
        if (fractionalValue == (1 << row))
            return row;
    return -1;
}

} // namespace

// Area() can be used in the member initialisers because the PropertyPage base is constructed
// before them.
ppMzrConvert::ppMzrConvert(QWidget* parent)
    : PropertyPage(QStringLiteral("Mezur Settings"), parent),
      lstFractionalValue(List(Area(), "lstFractionalValue", kFractionRows)),
      lstUnits(List(Area(), "lstUnits", kUnitRows)),
      lstBaseUnits(List(Area(), "lstBaseUnits", kBaseUnitRows)),
      chkShowDash(new QCheckBox(QStringLiteral("ShowDash"), Area())),
      slideDecimals(new QSlider(Qt::Horizontal, Area()))
{
    chkShowDash->setObjectName(QStringLiteral("chkShowDash"));
    slideDecimals->setObjectName(QStringLiteral("slideDecimals"));
    slideDecimals->setRange(0, kMaxDecimals);
    slideDecimals->setTickPosition(QSlider::TicksBelow);
    slideDecimals->setTickInterval(1);
    // A click beside the handle moves one place instead of the QSlider default of ten.
    slideDecimals->setPageStep(1);

    // From the left the fractions, the display units and the base units, each under its
    // label; the check box under the base units; the slider with its marks under the two
    // right-hand lists.
    auto* grid = new QGridLayout(Area());
    grid->addWidget(Label(Area(), "Fractional Value"), 0, 0);
    grid->addWidget(Label(Area(), "Display Units"), 0, 1);
    grid->addWidget(Label(Area(), "Base Units"), 0, 2);
    grid->addWidget(lstFractionalValue, 1, 0, 4, 1);
    grid->addWidget(lstUnits, 1, 1);
    grid->addWidget(lstBaseUnits, 1, 2);
    grid->addWidget(chkShowDash, 2, 2);
    grid->addWidget(Label(Area(), "Decimal places"), 3, 1, 1, 2);
    auto* slider = new QGridLayout;
    slider->addWidget(slideDecimals, 0, 0, 1, 3);
    slider->addWidget(Label(Area(), "1"), 1, 0, Qt::AlignLeft);
    slider->addWidget(Label(Area(), "8"), 1, 1, Qt::AlignHCenter);
    slider->addWidget(Label(Area(), "16"), 1, 2, Qt::AlignRight);
    grid->addLayout(slider, 4, 1, 1, 2);

    // Connected last, so setting up the widgets above cannot mark the page changed. These signals
    // fire only when a value really differs, so reloading what is already shown leaves the flag
    // alone.
    const auto changed = [this] { SetChanged(true); };
    connect(lstFractionalValue, &QListWidget::currentRowChanged, this, changed);
    connect(lstUnits, &QListWidget::currentRowChanged, this, changed);
    connect(lstBaseUnits, &QListWidget::currentRowChanged, this, changed);
    connect(chkShowDash, &QCheckBox::toggled, this, changed);
    connect(slideDecimals, &QSlider::valueChanged, this, changed);
}

void ppMzrConvert::SelectionChanged()
{
    const QList<QObject*> controls = SelectedControls();
    if (controls.isEmpty())
        return;
    WithControl(*controls.front(), [this](auto& c) {
        RunStep([&] {
            // Without the test the slider would clamp and show 20 places as 16; a value out of
            // range leaves the position as it was.
            if (c.DecimalPlaces() >= 0 && c.DecimalPlaces() <= kMaxDecimals)
                slideDecimals->setValue(c.DecimalPlaces());
        });
        RunStep([&] { chkShowDash->setChecked(c.ShowDash()); });
        RunStep([&] {
            if (c.Units() >= 0 && c.Units() < lstUnits->count())
                lstUnits->setCurrentRow(c.Units());
        });
        RunStep([&] {
            if (c.BaseUnits() >= 0 && c.BaseUnits() < lstBaseUnits->count())
                lstBaseUnits->setCurrentRow(c.BaseUnits());
        });
        // A denominator that has no row gives -1, which clears the current row; ApplyChanges then
        // skips the fraction.
        RunStep([&] { lstFractionalValue->setCurrentRow(FractionRow(c.FractionalValue())); });
    });
}

void ppMzrConvert::ApplyChanges()
{
    for (QObject* control : SelectedControls()) {
        WithControl(*control, [this](auto& c) {
            RunStep([&] { c.SetShowDash(chkShowDash->isChecked()); });
            RunStep([&] { c.SetDecimalPlaces(slideDecimals->value()); });
            // No row offers -1, which the control refuses.
            RunStep([&] { c.SetUnits(lstUnits->currentRow()); });
            RunStep([&] { c.SetBaseUnits(lstBaseUnits->currentRow()); });
            RunStep([&] {
                // The shift undoes FractionRow: row 5 writes 32. With no current row the property
                // is left alone, since a shift by -1 is undefined.
                const int row = lstFractionalValue->currentRow();
                if (row >= 0)
                    c.SetFractionalValue(1 << row);
            });
        });
    }
    SetChanged(false);
}

} // namespace controls
