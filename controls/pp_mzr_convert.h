#pragma once
// ppMzrConvert, "Mezur Settings": the converter settings of all three controls (the bare
// converter, the feet-inch field and the two-value combo). Other selected objects are
// passed over. Loading does not clear the Changed flag: the fields it sets mark the page
// changed as an edit does.

#include <array>

#include "controls/pp_page.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QSlider;

namespace controls {

class ppMzrConvert : public PropertyPage {
    Q_OBJECT

public:
    explicit ppMzrConvert(QWidget* parent = nullptr);

    void SelectionChanged() override;
    void ApplyChanges() override;

    QListWidget* lstFractionalValue; // FractionalValue = 2 to the power of the row
    QListWidget* lstUnits;           // Units = row (0 to 4)
    QListWidget* lstBaseUnits;       // BaseUnits = row
    QCheckBox* chkShowDash;
    QSlider* slideDecimals;          // DecimalPlaces = position, 0 to 16
};

} // namespace controls
