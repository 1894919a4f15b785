/*
 * Stores what the view is told in public fields a test can read directly: the three texts hold
 * only the latest value, while tape lines, messages and the counts accumulate.
 */
#pragma once
// A calculator window that records what the engine does to it.

#include <string>
#include <utility>
#include <vector>

#include "calculator/core/calculator_view.h"

namespace calculator::test {

class RecordingView : public CalculatorView {
public:
    void SetReadout(const std::string& text) override { readout = text; }
    void SetActionLabel(const std::string& text) override { actionLabel = text; }
    void SetPrompt(const std::string& text) override { prompt = text; }
    void AddTapeLines(const std::vector<std::string>& lines) override
    {
        tape.insert(tape.end(), lines.begin(), lines.end());
        // Counts calls, not lines: one call with three lines adds 3 entries and 1 scroll, and an
        // empty list still adds 1.
        ++scrolls;
    }
    void Beep() override { ++beeps; }
    void ShowMessage(const std::string& text, const std::string& title) override
    {
        messages.emplace_back(text, title);
    }
    void FocusEqualKey() override { ++equalFocus; }

    std::string readout = "0.";
    std::string actionLabel;
    std::string prompt;
    std::vector<std::string> tape;
    int scrolls = 0;
    int beeps = 0;
    int equalFocus = 0;
    std::vector<std::pair<std::string, std::string>> messages;
};

} // namespace calculator::test
