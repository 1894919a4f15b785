// Commands of the calculator window: the tape's and the memories' (whose work is done by
// the tape window and the memories). The memory files are in calculator_files.cpp, the
// display commands and the About box in calculator_display.cpp.

#include "calculator/calculator_window.h"
#include "platform/prompts.h"

namespace calculator {

// A print that failed says so: OK, the program's title.
void Calculator::ReportPrintError(const std::string& text)
{
    services_.prompts.MessageBox(text, platform::MsgButtons::OkOnly, platform::MsgIcon::None,
                                 kCalculatorTitle);
}

void Calculator::mnuPrint_Click()
{
    TapeWindow& tape = services_.tape;
    if (const std::optional<std::string> error = tape.PrintTape(tape.CurrentColumn()))
        ReportPrintError(*error);
}

void Calculator::mnuPrintAll_Click()
{
    const int next = services_.memories ? services_.memories->NextMemoryNumber() : 1;
    for (int t = 0; t < next; ++t) {
        if (const std::optional<std::string> error = services_.tape.PrintTape(t)) {
            ReportPrintError(*error);
            return;
        }
    }
}

void Calculator::NewMemory_Click()
{
    if (services_.memories)
        services_.memories->NewMemory();
}

void Calculator::NamedMemory_Click()
{
    if (services_.memories)
        services_.memories->NamedMemory();
}

void Calculator::mnuArrangeMemory_Click()
{
    if (services_.memories)
        services_.memories->ArrangeMemories();
}

void Calculator::ClearMemory_Click()
{
    if (services_.memories)
        services_.memories->ClearAll();
}

void Calculator::EraseMemory_Click()
{
    if (services_.memories)
        services_.memories->EraseAll();
    else
        services_.frame.EraseAll();
}

void Calculator::mnuTape_Click()
{
    TapeWindow& tape = services_.tape;
    if (mnuTape->isChecked()) {
        tape.SetTapeResizing(true);
        tape.SetVisible(false);
        mnuTape->setChecked(false);
        mnuPopup1ShowTape->setChecked(false);
    } else {
        tape.SetVisible(true);
        mnuTape->setChecked(true);
        mnuPopup1ShowTape->setChecked(true);
        if (QWidget* window = tape.TopWindow())
            SetTopmost(*window, true);
        SetTopmost(*this, true);
    }
}

} // namespace calculator
