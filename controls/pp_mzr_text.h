#pragma once
// ppMzrText, "Appearance/Behavior": the look and behaviour of the feet-inch field. It serves
// only MzrText; other selected objects are passed over.

#include <array>

#include "controls/pp_page.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace controls {

class ppMzrText : public PropertyPage {
    Q_OBJECT

public:
    explicit ppMzrText(QWidget* parent = nullptr);

    void SelectionChanged() override;
    void ApplyChanges() override;

    std::array<QRadioButton*, 2> optAppearance{}; // "0 - Flat", "1 - 3D"
    std::array<QRadioButton*, 2> optBorder{};     // "0 - None", "1 - Fixed Single"
    QCheckBox* chkEnabled;
    QCheckBox* chkLocked;
    QCheckBox* chkVisible;
    QLineEdit* txtMaxLength; // digits only
    QLineEdit* txtText;
};

} // namespace controls
