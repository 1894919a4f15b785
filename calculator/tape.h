#pragma once
// The paper tapes: tape 0 is the calculator's own record, tape n that of memory n. All live
// in the tape window's grid, one column per tape; the routines of the module Tape write,
// show and print them. Row counts are 32-bit: a tape never runs out of rows, so a new line
// never lands on an old one.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace calculator {

class frmTape;

// The clear mark: three lines.
inline constexpr const char* kClearMark[3] = {" ", "Clear ", " "};
// Spare rows kept below the longest tape.
inline constexpr int kSpareTapeRows = 10;

// ---- The module Tape ----

// Appends the clear mark to the tape and leaves its column current; does not scroll.
void ClearTape(frmTape& tape, int TapeIndex);
// Makes room for RowCount more lines at the end of the tape: advances its row count and
// grows the grid. Writes nothing. False (nothing changed) only when the count would leave
// the 32-bit range.
bool AddTapeRows(frmTape& tape, int TapeIndex, int RowCount);
// Scrolls the grid so that the last lines of the current tape fill the visible rows.
void ScrollTapeToEnd(frmTape& tape);
// Prints the tape as one job; the error's text when it could not be printed.
std::optional<std::string> PrintTape(frmTape& tape, int TapeIndex);
// Saves the tapes, in their order, each from a new page, as one PDF file (where no printer
// is installed); the error's text when the file could not be written.
std::optional<std::string> PrintTapesToPdf(frmTape& tape, const std::vector<int>& tapes,
                                           const std::string& path);

// ---- Computations, without the window ----

// The first visible row that shows a tape whose last line is row `lastRow` at its foot:
// `gridHeight` and `rowHeight` in twips.
int TapeTopRow(double gridHeight, double rowHeight, int lastRow);

// The tape window's snapped height for a user's height: whole rows plus 400 twips. Rows is
// the window's height less 400, in rows, rounded half to even.
struct TapeSnap {
    int rows = 0;        // k
    double gridHeight = 0; // k x row height (or one row when k is 0 or less)
    double windowHeight = 0; // k x row height + 400
};
TapeSnap SnapTapeHeight(double windowHeight, double rowHeight);

// The printed lines of a tape: the title centred over the width of the longest trimmed line
// (or the title), then every row right-aligned to that width by leading blanks.
std::vector<std::string> TapePrintLines(const std::string& title,
                                        const std::vector<std::string>& cells);

// Blanks at both ends removed.
std::string TrimBlanks(const std::string& text);

} // namespace calculator
