#pragma once
// ppLWCombo, "Appearance/Behavior": the look, behaviour, texts and design-time list of the
// two-value combo. It serves only LWCombo; other selected objects are passed over.
//
// txtList holds one row "display|left|right" a line. The three lock boxes exclude each
// other as the three properties do: checking or unchecking one unchecks the other two.

#include <array>

#include <QStringList>

#include "controls/pp_page.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace controls {

class ppLWCombo : public PropertyPage {
    Q_OBJECT

public:
    explicit ppLWCombo(QWidget* parent = nullptr);

    void SelectionChanged() override;
    void ApplyChanges() override;

    // The rows of a list text as the page takes them: any character below a blank (a line
    // break, a tab) ends a row; rows are trimmed of blanks and empty ones dropped; the text
    // after the last line break is a row too.
    static QStringList ListRows(const QString& text);

    std::array<QRadioButton*, 2> optAppearance{}; // "0 - Flat", "1 - 3D"
    std::array<QRadioButton*, 2> optBorder{};     // "0 - None", "1 - Fixed Single"
    QCheckBox* chkEnabled;
    QCheckBox* chkVisible;
    QCheckBox* chkLocked;
    QCheckBox* chkLockLeft;
    QCheckBox* chkLockRight;
    QLineEdit* txtMaxLength;  // digits only
    QLineEdit* txtListLength; // digits only
    QLineEdit* txtLeftText;
    QLineEdit* txtSeparator;
    QLineEdit* txtRightText;
    QPlainTextEdit* txtList;

private:
    void LockClicked(QCheckBox* clicked);

    QStringList list_;       // the page's rows
    bool inLockClick_ = false; // guard against the clicks the lock rule itself causes
};

} // namespace controls
