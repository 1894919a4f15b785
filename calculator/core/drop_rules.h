#pragma once
// What a dropped value does: the drag images that announce it, the kind checks, and the
// drops on the readout and on a memory's value label. Positions are measured in the
// target's own coordinates, so a target's middle is its middle whatever its place in the
// window.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/core/quillo1.h"

namespace calculator {

// The five drag pictures, by the number of the image that holds them.
enum class DragImage { Plus = 1, Minus = 2, Default = 3, Multiply = 4, Divide = 5 };

enum class DropSide { Minus, Plus };

// The tape's rule above a dropped sum: 16 dashes and a blank.
inline constexpr const char* kDropSeparator = "---------------- ";

// The half of a target `width` wide on which a pointer at `x` lies; the middle is plus.
DropSide SideOf(double x, double width);

// The image a value hovering over the readout shows, or nothing when it keeps its image:
// multiply or divide while "x" or "÷" is pending, else minus or plus by the half.
std::optional<DragImage> ReadoutDragOverImage(std::string_view actionLabel, double x, double width);
// The same over a memory's value label: minus or plus by the half.
std::optional<DragImage> MemoryDragOverImage(double x, double width);

// True when the running calculation refuses a dropped text of that kind.
bool ReadoutDropRefused(const Quillo1& engine, std::string_view dropped);

// What a drop on the readout needs of the calculator window.
class ReadoutDropHost {
public:
    virtual ~ReadoutDropHost() = default;
    virtual std::string ReadoutCaption() const = 0;
    virtual void SetReadoutCaption(const std::string& text) = 0;
    // The tape window turns to tape 0, titled "Calculator".
    virtual void ShowCalculatorTape() = 0;
    // Appends lines to tape 0.
    virtual void AddCalculatorTapeLines(const std::vector<std::string>& lines) = 0;
    virtual void ScrollTapeToEnd() = 0;
    // The Equal key's click: takes the readout's text and calculates.
    virtual void EqualClick() = 0;
    virtual void ResetReadoutDragImage() = 0;
    virtual void FocusEqualKey() = 0;
};

// A value text `dropped` let go on the `side` of the readout: the first value, an
// immediate sum or difference, or the second value of a pending product or quotient; while
// a formula waits for a length, that length (entered through the Equal key; an area or a
// volume is refused, an empty text enters nothing). False when the drop was refused (kinds),
// its sum failed ("ERROR") or it entered nothing.
bool ReadoutDrop(Quillo1& engine, ReadoutDropHost& host, const std::string& dropped, DropSide side);

// The outcome of a value dropped on a memory: its new caption and the three tape lines,
// or nothing when the kinds do not combine (the engine has signalled it).
struct MemoryDropResult {
    std::string caption;
    std::vector<std::string> tapeLines;
};
// Adds `dropped` to the memory's value text `memoryValue` (plus side) or subtracts it;
// afterwards `PendingOp` holds the code of the drop.
std::optional<MemoryDropResult> MemoryDrop(Quillo1& engine, const std::string& memoryValue,
                                           const std::string& dropped, DropSide side);

} // namespace calculator
