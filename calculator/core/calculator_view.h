#pragma once
// What the calculation engine needs of the calculator window. The window implements it
// with its widgets; tests record the calls.

#include <string>
#include <vector>

namespace calculator {

class CalculatorView {
public:
    virtual ~CalculatorView() = default;

    // The value display.
    virtual void SetReadout(const std::string& text) = 0;
    // The symbol of the pending operation at the readout's left end.
    virtual void SetActionLabel(const std::string& text) = 0;
    // The prompt line above the readout (formula prompts and result titles).
    virtual void SetPrompt(const std::string& text) = 0;
    // Appends the lines, in order, at the end of the calculator's own tape (tape 0) and
    // scrolls that tape so that its last line is in view.
    virtual void AddTapeLines(const std::vector<std::string>& lines) = 0;
    // One short system beep.
    virtual void Beep() = 0;
    // A modal message box with an exclamation icon and an OK button.
    virtual void ShowMessage(const std::string& text, const std::string& title) = 0;
    // Gives the keyboard focus to the Equal key.
    virtual void FocusEqualKey() = 0;
};

} // namespace calculator
