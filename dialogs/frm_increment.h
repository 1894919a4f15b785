#pragma once
// The spin-step dialog: edits the step of the spin buttons beside the span, overhang and
// ridge fields, for the unit system in force: inches in imperial mode, millimetres in metric
// mode. A value of 0 or less, or an entry the field cannot read, changes nothing.

#include <QDialog>

#include <array>
#include <cstdint>

class QLabel;
class QPushButton;

namespace controls {
class MzrText;
}

namespace dialogs {

// The main window's variables the dialog edits; they must outlive the dialog.
struct IncrementValues {
    int16_t SlopeDenominator;   // 12 imperial, anything else metric
    float& g_increment;         // inches
    float& g_metricincrement;   // millimetres
};

class frmIncrement : public QDialog {
    Q_OBJECT
public:
    explicit frmIncrement(IncrementValues values, QWidget* owner = nullptr);

    // 0 OK, 1 Cancel; either closes the dialog.
    void Command1_Click(int Index);

    controls::MzrText* FtIncrement = nullptr;
    std::array<QPushButton*, 2> Command1{};
    QLabel* Label1 = nullptr;

protected:
    // Esc is not bound to Cancel.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_Load();
    bool Imperial() const { return values_.SlopeDenominator == 12; }

    IncrementValues values_;
};

// Shows a fresh dialog modally over `owner` and returns when it is closed.
void ShowIncrement(IncrementValues values, QWidget* owner);

} // namespace dialogs
