#pragma once
// The memory frame MDIForm1 ("Memory"): a top-level window whose client area holds the
// memory windows, tiled in columns; it snaps its own size to that grid. Closing it erases
// every memory and hides it; it lives as long as the program. Sizes are twips.

#include <QMainWindow>

#include <cstdint>
#include <vector>

#include "calculator/memories.h"

class QMdiArea;

namespace calculator {

class Calculator;
class ConverterWindow;
class MemoryForm;
class frmTape;

// The frame's own resize: the grid from the client area (rows by the first memory window's
// height), grown by one line once when too small, no screen test; the frame (in its normal
// state) snaps to it.
MemoryTiling FrameResizeTiling(const TilingSizes& sizes);

class MDIForm1 : public QMainWindow {
    Q_OBJECT
public:
    MDIForm1(MemoryBook& book, frmTape& tape, QWidget* parent = nullptr);
    ~MDIForm1() override;

    void SetCalculator(Calculator* calculator) { calculator_ = calculator; }
    void SetConverter(ConverterWindow* converter) { converter_ = converter; }

    // A new memory window, loaded (not yet shown), last in the list of memory windows.
    MemoryForm* AddMemoryWindow();
    // The memory window leaves the list (its close).
    void RemoveMemoryWindow(MemoryForm* form);
    // The memory windows in the order in which they were opened.
    const std::vector<MemoryForm*>& MemoryWindows() const { return windows_; }

    // Place and size, twips: the outer rectangle, and the client area.
    double LeftTwips() const;
    double TopTwips() const;
    double WidthTwips() const;
    double HeightTwips() const;
    double ClientWidth() const;
    double ClientHeight() const;
    // A new outer size; the frame keeps its place.
    void SetOuterSize(double width, double height);
    // Neither minimised nor maximised.
    bool IsNormal() const;
    // The screen's size, twips.
    double ScreenWidth() const;
    double ScreenHeight() const;
    // The sizes the tiling routines start from.
    TilingSizes Sizes(int memoryWidth, double windowHeight) const;
    // Moves list entry j (from 1) to its place; entries without a place stay.
    void ApplyPlaces(const std::vector<MemoryForm*>& list, const MemoryTiling& tiling);

    void MDIForm_Resize();
    void MDIForm_Unload(int& Cancel);

    MemoryBook& Book() { return book_; }
    frmTape& Tape() { return tape_; }
    Calculator* CalculatorWindow() const { return calculator_; }
    QMdiArea* Area = nullptr;

    std::int16_t SkipResize = 0;
    std::vector<MemoryForm*> MemoryList;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void AdjustBands();
    void FitCaption();

    MemoryBook& book_;
    frmTape& tape_;
    Calculator* calculator_ = nullptr;
    ConverterWindow* converter_ = nullptr;
    std::vector<MemoryForm*> windows_;
};

} // namespace calculator
