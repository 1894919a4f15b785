#pragma once
// FlexGrid: the small grid of the Options dialog's colour lists, palette drop-downs and list
// editors. Rows and columns count from 0; with a fixed row, row 0 is the heading that stays
// on top, and data rows start at 1. One cell is current; the grid shows its texts and cell
// colours and edits nothing itself.
//
// Notices, raised synchronously: RowColChange after the current cell became another one,
// whether the user moved it (mouse, keys) or the program did (SetRow, SetCol); Click after a
// mouse click on a cell. While notices are off (SetNotify(false)) neither is raised.
//
// A colour is stored as the dialog stores it (0x00BBGGRR); 0 means the cell's default
// background, so black is written as 1.

#include <QTableWidget>

#include <cstdint>
#include <map>

namespace dialogs {

class FlexGrid : public QTableWidget {
    Q_OBJECT
public:
    // `rows` counts the fixed row; `fixedRows` is 0 or 1.
    FlexGrid(int rows, int cols, int fixedRows, QWidget* parent = nullptr);

    int Rows() const;
    // Adds empty rows at the end or removes rows from the end; never below the fixed rows.
    void SetRows(int rows);
    int Cols() const { return columnCount(); }
    int FixedRows() const { return fixedRows_; }

    // The current cell. Setting another one raises RowColChange before the call returns; a
    // row or column outside the grid raises error 30009 or 30010 and moves nothing.
    int Row() const;
    int Col() const;
    void SetRow(int row);
    void SetCol(int col);

    // The current cell's text.
    QString Text() const;
    void SetText(const QString& text);
    // Any cell's text; a cell outside the grid raises error 381.
    QString TextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, const QString& text);

    // The current cell's background (0: none of its own).
    uint32_t CellBackColor() const;
    void SetCellBackColor(uint32_t color);
    uint32_t CellBackColorAt(int row, int col) const;

    // Geometry in pixels.
    void SetColWidth(int col, int pixels);
    void SetRowHeight(int pixels);
    int RowHeight(int row) const;
    // The current cell's rectangle inside the grid.
    QRect CellRect() const;
    // The width and height that show every column and `rows` rows, with the frame and, when
    // asked, a vertical scroll bar.
    int FitWidth(bool scrollBar) const;
    int FitHeight(int rows) const;

    void SetColAlignment(int col, Qt::Alignment alignment);
    // Heading cell of the fixed row: centred, bold.
    void SetHeading(int col, const QString& text);

    // A row inserted at `row` with `first` in its first cell; the current cell stays on the
    // cell it was on. Raises no notice.
    void AddItem(const QString& first, int row);
    // Removes a data row. The current cell keeps its row number (the last row when the last
    // one went) and column. Raises no notice.
    void RemoveItem(int row);

    void SetNotify(bool on) { notify_ = on; }

signals:
    void RowColChange();
    void Click();
    // The rows scrolled; what lies over a cell has to follow.
    void Scrolled();

private:
    int TableRow(int row) const { return row - fixedRows_; }
    QTableWidgetItem* Item(int row, int col) const;
    void CheckCell(int row, int col) const;

    int fixedRows_;
    bool notify_ = true;
    std::map<int, Qt::Alignment> colAlignment_;
};

} // namespace dialogs
