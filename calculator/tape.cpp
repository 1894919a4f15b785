/*
 * Keeps each tape in a column of the window's grid, with TapeRows holding the index of its last
 * row. ClearTape shows how lines are added: AddTapeRows advances that index and enlarges the grid,
 * then the cells up to the new last row are filled. Printing runs from the cells through
 * PrintedLines and TapePrintLines to PrintTextJob, for a printer or a PDF file, and a print
 * function returns text only when something failed.
 */
#include "calculator/tape.h"

#include <QPrinter>

#include <cmath>
#include <limits>

#include "calculator/core/value_texts.h"
#include "calculator/memories.h"
#include "calculator/tape_print.h"
#include "calculator/tape_window.h"
#include "common/error.h"
#include "common/numbers.h"
#include "common/numtext.h"
#include "platform/printer_object.h"

namespace calculator {

namespace {

// Characters, not bytes: names may hold letters beyond ASCII.
int Length(const std::string& text)
{
    int n = 0;
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx and are not counted:
    // "é", C3 A9, counts as 1.
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++n;
    }
    return n;
}

} // namespace

std::string TrimBlanks(const std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    const size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

void ClearTape(frmTape& tape, int TapeIndex)
{
    if (!AddTapeRows(tape, TapeIndex, 3))
        return;
    tape.SetCol(TapeIndex);
    const int last = tape.TapeRows[static_cast<size_t>(TapeIndex)];
    // The rows are already reserved: a tape whose last row was 5 now ends at 8, and the mark fills
    // 6, 7 and 8.
    for (int i = 0; i < 3; ++i)
        tape.SetCell(TapeIndex, last - 2 + i, kClearMark[i]);
}

bool AddTapeRows(frmTape& tape, int TapeIndex, int RowCount)
{
    if (TapeIndex < 0 || static_cast<size_t>(TapeIndex) >= tape.TapeRows.size())
        return false;
    std::int32_t& rows = tape.TapeRows[static_cast<size_t>(TapeIndex)];
    // The sum is taken in 64 bits and the limit leaves room for the spare rows, so rows +
    // kSpareTapeRows below cannot overflow.
    const std::int64_t next = std::int64_t{rows} + RowCount;
    if (next < 0 || next > std::numeric_limits<std::int32_t>::max() - kSpareTapeRows)
        return false;
    rows = static_cast<std::int32_t>(next);
    // The tapes share one grid, so it only grows here; a shorter tape must not cut off a longer
    // one.
    if (tape.Rows() < rows + kSpareTapeRows)
        tape.SetRows(rows + kSpareTapeRows);
    return true;
}

int TapeTopRow(double gridHeight, double rowHeight, int lastRow)
{
    const double grid = common::RoundHalfEven(gridHeight);
    const double row = common::RoundHalfEven(rowHeight);
    if (!std::isfinite(grid) || !std::isfinite(row) || row < 1)
        return 0;
    const double fit = std::floor(grid / row);
    const double n = fit > 1e9 ? 1e9 : fit;
    // With a grid of 2400 and rows of 240, 10 rows fit: last row 25 gives 25 - 10 + 1 = 16, so
    // rows 16 to 25 show; last row 5 gives 0.
    if (lastRow - n < 0)
        return 0;
    return static_cast<int>(lastRow - n + 1);
}

void ScrollTapeToEnd(frmTape& tape)
{
    const int t = tape.CurrentTape;
    if (t < 0 || static_cast<size_t>(t) >= tape.TapeRows.size())
        return;
    tape.SetTopRow(TapeTopRow(tape.GridHeight(), tape.RowHeight(), tape.TapeRows[static_cast<size_t>(t)]));
}

TapeSnap SnapTapeHeight(double windowHeight, double rowHeight)
{
    TapeSnap snap;
    if (!std::isfinite(windowHeight) || !std::isfinite(rowHeight) || rowHeight <= 0)
        return snap;
    const std::optional<std::int16_t> k = Whole16((windowHeight - 400) / rowHeight);
    if (!k)
        return snap;
    snap.rows = *k;
    // A height of 2000 with rows of 240 gives 1600 / 240 = 6.67, so 7 rows, a grid of 1680 and a
    // window of 2080. At 0 rows the grid still gets one row, while windowHeight is 400.
    const double h = *k * rowHeight;
    snap.gridHeight = h > 0 ? h : rowHeight;
    snap.windowHeight = h + 400;
    return snap;
}

std::vector<std::string> TapePrintLines(const std::string& title, const std::vector<std::string>& cells)
{
    std::vector<std::string> trimmed;
    trimmed.reserve(cells.size());
    int width = Length(title);
    for (const std::string& cell : cells) {
        trimmed.push_back(TrimBlanks(cell));
        width = std::max(width, Length(trimmed.back()));
    }
    std::vector<std::string> lines;
    lines.reserve(cells.size() + 1);
    // Title "Tape" over "12" and "3456.5" gives a width of 6: the title gets 1 blank, "12" gets 4.
    // width is the largest length, so no count is negative.
    lines.push_back(std::string(static_cast<size_t>((width - Length(title)) / 2), ' ') + title);
    for (const std::string& text : trimmed)
        lines.push_back(std::string(static_cast<size_t>(width - Length(text)), ' ') + text);
    return lines;
}

namespace {

bool IsTape(frmTape& tape, int t)
{
    return t >= 0 && static_cast<size_t>(t) < tape.TapeRows.size() && t < tape.Cols();
}

// The printed lines of tape t; makes its column current, as printing does.
std::vector<std::string> PrintedLines(frmTape& tape, int t)
{
    tape.SetCol(t);
    std::vector<std::string> cells;
    const int last = tape.TapeRows[static_cast<size_t>(t)];
    cells.reserve(static_cast<size_t>(last) + 1);
    // Printed as shown, with the user's decimal mark.
    for (int r = 0; r <= last; ++r)
        cells.push_back(ShownText(tape.Cell(t, r), common::UserDecimalMark()));
    return TapePrintLines(tape.TitleOf(t), cells);
}

} // namespace

std::optional<std::string> PrintTape(frmTape& tape, int TapeIndex)
{
    if (!IsTape(tape, TapeIndex))
        return std::nullopt; // no such tape: nothing to print
    const std::vector<std::string> lines = PrintedLines(tape, TapeIndex);
    std::unique_ptr<QPrinter> printer =
        tape.makePrinter ? tape.makePrinter() : std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!printer)
        return common::StandardErrorText(482);
    return PrintTextJob(*printer, lines);
}

std::optional<std::string> PrintTapesToPdf(frmTape& tape, const std::vector<int>& tapes,
                                           const std::string& path)
{
    std::vector<std::vector<std::string>> documents;
    for (const int t : tapes) {
        if (IsTape(tape, t))
            documents.push_back(PrintedLines(tape, t));
    }
    // Tapes that do not exist were passed over; with none left no file is written, and the result
    // is the same as for a finished job.
    if (documents.empty())
        return std::nullopt;
    platform::PrinterObject pdf;
    pdf.SetOutputFileName(path);
    return PrintTextJob(pdf, documents);
}

} // namespace calculator
