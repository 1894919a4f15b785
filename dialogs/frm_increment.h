#pragma once
// The spin-step dialog: edits the step of the spin buttons beside the span, overhang and
// ridge fields, for the unit system in force: inches in imperial mode, millimetres in metric
// mode. A value of 0 or less, or an entry the field cannot read, changes nothing; a step
// finer than the fields show is refused with a message and the dialog stays open.

#include <QDialog>

#include <array>
#include <cstdint>
#include <string>

class QLabel;
class QPushButton;

namespace controls {
class MzrText;
}

namespace platform {
class Prompts;
}

namespace dialogs {

// The main window's variables the dialog edits; they must outlive the dialog.
struct IncrementValues {
    int16_t SlopeDenominator;   // 12 imperial, anything else metric
    float& g_increment;         // inches
    float& g_metricincrement;   // millimetres
    platform::Prompts* prompts = nullptr; // says why a step is refused
};

// The smallest step the panel's length fields show: a sixteenth of an inch in imperial mode,
// a whole millimetre in metric mode. A finer step is rounded away by the field it steps, so
// the spin buttons would do nothing.
double SmallestStep(int16_t slopeDenominator);
// The message of a step below it.
std::string StepTooFineText(int16_t slopeDenominator);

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
