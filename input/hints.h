#pragma once
// The hints the status bar shows while the mouse moves over an input control, and the fixed
// tooltips of some controls, as data. A control's hint rows are looked at in order and the
// first whose condition holds gives the hint; a row without a hint leaves the status bar's
// text as it is, and so does a control with no row that holds.

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

class QWidget;

namespace input {

// Which gambrel geometry a row asks for: the "Regular Gambrel" item checked, the "Custom
// Gambrel" item checked, or the regular one not checked.
enum class GambrelMode : int8_t { Any, Regular, Custom, NotRegular };

inline constexpr int kAnyIndex = -1;

// The set of roof types a row holds for; no roof type given: any.
template <class... Codes>
constexpr uint32_t Roofs(Codes... codes)
{
    return ((uint32_t{1} << codes) | ... | uint32_t{0});
}

struct HintRow {
    const char* control;  // the control's name ("FtSpan", "Command1")
    int index;            // its index in its array; kAnyIndex for any
    uint32_t roofTypes;   // Roofs(...); 0 for any roof type
    GambrelMode gambrel;
    const char* hint;     // null: the status bar keeps its text
};

std::span<const HintRow> HintRows();

// The first row of the control that holds, or null when none does.
const HintRow* FindHint(std::string_view control, int index, int32_t roofType, bool regularChecked,
                        bool customChecked);

struct Tooltip {
    const char* control;  // every control of that name, each index of an array
    const char* text;
};

std::span<const Tooltip> Tooltips();

// Gives the controls under `root` their tooltips, by their object names ("chkHeel(1)").
void ApplyTooltips(QWidget& root);

// Runs `moved` whenever the mouse moves over the widget (a push button raises no such event
// of its own).
void WatchMouseMove(QWidget& widget, std::function<void()> moved);

} // namespace input
