#pragma once
// The memories: the bookkeeping that all memory code shares, the commands of the Memory
// menu (New Memory, Named Memory, Arrange, Clear All, Erase All) and the arrangement of the
// memory windows inside the frame. Sizes are twips; counts and places are 16-bit.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calculator/companions.h"

class QWidget;

namespace calculator {

class Calculator;
class MDIForm1;
class frmTape;

// The height every memory window takes, and the height a named memory is made with: the
// designed heights, which MemoryBook::MemoryHeight raises where the title bar and frame of
// our memory windows leave too little of them for the value.
inline constexpr int kMemoryHeight = 585;
inline constexpr int kNamedMemoryHeight = 630;
// The width of the first memory.
inline constexpr int kFirstMemoryWidth = 1935;

struct MemoryBook {
    // Open memory windows plus one.
    std::int16_t MemoryCount = 1;
    // The number the next new memory takes; never reused until the frame closes.
    std::int16_t NextMemoryNumber = 1;
    // Entry n: the name of memory n, the title of tape n; entry 0 "Calculator".
    std::vector<std::string> MemoryNames{"Calculator"};
    // The common outer width of the memory windows.
    std::int16_t MemoryWidth = 0;
    // 1 while program code itself moves memory windows or the frame.
    std::int16_t FrameBusy = 0;
    // The answer of the name prompt.
    std::string InputResult;
    // 0 idle, 1 a memory window's resize pass runs, 2 a memory window has just loaded.
    std::int16_t MemoryResizeState = 0;
    // The height every memory window takes (kMemoryHeight, or more when the value would not
    // fit below the title bar); a named memory is made 45 twips higher, as designed.
    std::int16_t MemoryHeight = kMemoryHeight;
    int NamedMemoryHeight() const { return MemoryHeight + (kNamedMemoryHeight - kMemoryHeight); }
};

// The height a memory window needs: 585 twips, or its title bar and frame plus the value
// label when that is more.
std::int16_t FittedMemoryHeight(const QWidget& subWindow, const QWidget& valueLabel);

// A size or place rounded to a 16-bit whole number, halves to even; none when it does not
// fit (the step that needed it is then skipped).
std::optional<std::int16_t> Whole16(double value);

// What the tiling routines start from: the frame's outer and client sizes, the memory
// windows' common width, the height of the memory window the routine takes as its measure,
// the number of memory windows, whether the frame is in its normal state, the screen.
struct TilingSizes {
    double frameWidth = 0, frameHeight = 0;
    double clientWidth = 0, clientHeight = 0;
    int memoryWidth = 0;
    double windowHeight = 0;
    int windowCount = 0;
    bool frameNormal = true;
    double screenWidth = 0, screenHeight = 0;
    // The memory windows' own height (MemoryBook::MemoryHeight), by which the frame and the
    // memory windows count rows; a named memory's is 45 twips more.
    double rowHeight = kMemoryHeight;
};

struct TilePlace {
    int x = 0, y = 0;
    bool operator==(const TilePlace&) const = default;
};

// Where the windows go: the grid, the frame's new outer size (none: the frame keeps its
// size), and the place of each list entry from the first on; entries beyond the grid are
// absent (those windows keep their places), a place that overflows is none (not moved).
struct MemoryTiling {
    int cols = 1, rows = 1;
    std::optional<std::pair<int, int>> frameSize;
    std::vector<std::optional<TilePlace>> places;
};

// The pieces the tilings share; each tiling picks its own row height and its own growth.
struct TileGrid {
    int cols = 1, rows = 1;
};
// The grid the client area holds: columns by the common width, rows by `rowHeight`; at
// least one of each.
TileGrid ClientGrid(const TilingSizes& sizes, double rowHeight);
// While too small for every window, the grid grows in the direction in which it is larger
// as long as the frame two lines larger would fit the screen, rows tested at
// `screenRowHeight`; otherwise in the other direction.
void GrowGridWithinScreen(const TilingSizes& sizes, double screenRowHeight, TileGrid& grid);
// The frame's size for the grid (rows by the measured window's height) and the places,
// column by column.
MemoryTiling PlaceOnGrid(const TilingSizes& sizes, const TileGrid& grid);

// Arrange (the calculator's command): rows by the given window height; the grid grows,
// while it is too small, in the direction in which it is larger as long as the frame two
// lines larger would fit the screen (rows tested at a named memory's height, 630 twips as
// designed). Not the first-memory case.
MemoryTiling ArrangeTiling(const TilingSizes& sizes);

// Places the window in its frame by its outer rectangle, twips.
int PixelsOf(double twips);
void SetOuterGeometryTwips(QWidget& window, double left, double top, double width, double height);

class Memories : public MemoryFrame, public MemoryCommands {
public:
    Memories(MemoryBook& book, MDIForm1& frame, frmTape& tape);

    void SetCalculator(Calculator* calculator) { calculator_ = calculator; }
    // Asks for a memory's name with `proposal` selected; "" for Cancel. The name prompt
    // frmInput, shown modally, when not set.
    std::function<std::string(const std::string& proposal)> askName;

    // MemoryFrame.
    double Left() const override;
    double Top() const override;
    void MoveTo(double left, double top) override;
    void SetVisible(bool visible) override;
    int MemoryCount() const override { return book_.MemoryCount; }
    void ResetMemories() override;
    void EraseAll() override { EraseMemory_Click(); }

    // MemoryCommands.
    void NewMemory() override { NewMemory_Click(); }
    void NamedMemory() override { NamedMemory_Click(); }
    void ArrangeMemories() override;
    void ClearAll() override { ClearMemory_Click(); }
    int NextMemoryNumber() const override { return book_.NextMemoryNumber; }

    void NewMemory_Click();
    void NamedMemory_Click();
    void ClearMemory_Click();
    void EraseMemory_Click();

private:
    // Makes memory n (the next number) with the caption; `named` places it as Named
    // Memory does.
    void MakeMemory(const std::string& caption, bool named);
    void FocusEqual();

    MemoryBook& book_;
    MDIForm1& frame_;
    frmTape& tape_;
    Calculator* calculator_ = nullptr;
};

} // namespace calculator
