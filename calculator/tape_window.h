#pragma once
// The paper tape window frmTape: a strip docked above the calculator window, with the title
// of the tape in view, the grid of all tapes (one column each, each as wide as the grid, so
// that exactly one shows), two step buttons and the print popup. Sizes are twips.

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calculator/companions.h"

class QAction;
class QMenu;
class QPrinter;
class QTableWidget;
class QToolButton;

namespace calculator {

class Calculator;
class MouseLabel;
struct MemoryBook;

class frmTape : public QWidget, public TapeWindow {
    Q_OBJECT
public:
    // `book` holds the tape titles (MemoryNames); it must outlive the window.
    explicit frmTape(MemoryBook& book, QWidget* parent = nullptr);
    ~frmTape() override;

    // The calculator the window docks to; set before Load.
    void SetCalculator(Calculator* calculator) { calculator_ = calculator; }
    // Where print jobs go: a new printer for each job. The system's default printer when
    // not set.
    std::function<std::unique_ptr<QPrinter>()> makePrinter;
    // Whether a printer is installed; platform::PrinterInstalled when not set.
    std::function<bool()> printerInstalled;

    // TapeWindow.
    void Load() override;
    void Unload() override;
    bool IsVisible() const override { return isVisible(); }
    void SetVisible(bool visible) override;
    double Left() const override;
    double Top() const override;
    double Width() const override;
    double Height() const override;
    void Move(double left, double top, double width, double height) override;
    void SetTapeFollowing(bool following) override { TapeFollowing = following ? 1 : 0; }
    void SetGridHeight(double twips) override;
    void SetCurrentTape(int tape) override { CurrentTape = tape; }
    void ShowCalculatorTape() override;
    void AppendLines(int tape, const std::vector<std::string>& lines) override;
    void ClearTape(int tape) override;
    void ScrollTapeToEnd() override;
    QWidget* TopWindow() override { return this; }
    void SetTapeResizing(bool resizing) override { TapeResizing = resizing ? 1 : 0; }
    int CurrentColumn() const override { return Col(); }
    std::optional<std::string> PrintTape(int tape) override;
    bool HasPrinter() const override;
    std::optional<std::string> PrintTapesToPdf(const std::vector<int>& tapes, const std::string& path) override;

    // Shows tape t with the title: current and first visible column, title, scrolled.
    void ShowTape(int t, const std::string& title);
    // Gives memory n its column: as wide as the grid, right-aligned.
    void AddMemoryColumn(int n);
    // Drops every memory tape: one column left, the row counts back to tape 0's alone.
    void DropMemoryTapes();
    // The two step buttons (shown while memory windows exist).
    void SetStepButtonsVisible(bool visible);

    // The grid as the tape routines see it.
    int Rows() const;
    void SetRows(int rows);
    int Cols() const;
    void SetCols(int cols);
    int Col() const { return col_; }
    void SetCol(int col);
    int TopRow() const { return topRow_; }
    void SetTopRow(int row);
    int LeftCol() const { return leftCol_; }
    void SetLeftCol(int col);
    // A line as the tape keeps it (with a decimal point); the grid shows it with the user's
    // decimal mark.
    std::string Cell(int col, int row) const;
    void SetCell(int col, int row, const std::string& text);
    // Row 0's height and the grid's height and width, twips.
    double RowHeight() const;
    double GridHeight() const;
    double GridWidth() const;
    std::string Title() const;
    // The title of tape t (MemoryNames entry t; empty when there is none).
    std::string TitleOf(int t) const;

    // Handlers.
    void Form_Load();
    void Form_Resize();
    void Grid1_GotFocus();
    void Grid1_DblClick();
    void Label1_DblClick();
    void Grid1_KeyDown(int& KeyCode, int Shift);
    void cmdScrollTape_Click(int Index);
    void mnuPopup2PrintTape_Click();
    void mnuPopup2PrintAllTapes_Click();

    // Tape state.
    std::vector<std::int32_t> TapeRows{0};
    int CurrentTape = 0;
    int TapeFollowing = 0;
    int TapeResizing = 0;

    QTableWidget* Grid1 = nullptr;
    MouseLabel* Label1 = nullptr;
    QToolButton* cmdScrollTape[2] = {nullptr, nullptr};
    QMenu* mnuPopup2 = nullptr;
    QAction* mnuPopup2PrintTape = nullptr;
    QAction* mnuPopup2PrintAllTapes = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Layout();
    bool CalculatorMinimized() const;
    void EnterBand();
    void ReportPrintError(const std::string& text);

    MemoryBook& book_;
    Calculator* calculator_ = nullptr;
    bool loaded_ = false;
    int col_ = 0;
    int leftCol_ = 0;
    int topRow_ = 0;
    double gridHeight_ = 1125;
};

} // namespace calculator
