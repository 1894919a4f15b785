#pragma once
// What the plan and layout sheets (PrintOctagonPlan, PrintOctagonLayout, PrintHipPlan,
// PrintHipLayout) share beyond the sheet page (sheet_page.h): the thick pen, the point size,
// the text set-up, their table's rows, and the octagon sheets' table. Each sheet:
//
//   SheetPage page(doc, frame);            // frame: play border 15 (plans) or 10 (layouts),
//                                          // EndDoc then MetaDelete, the dimension colour
//                                          // put back where the drawing ends only
//   const figures::PlanPens pens = StartDrawing(page); // the thick pen, before the point
//                                          // size can turn the page
//   ... the outline, PointSize(page), Sizes(page, ...), TextSetUp(page, ...), the marks ...
//   DrawingDone(page);                     // m_dimcolor := m_SavedDimColor
//   page.PrintPage(title, table);          // columns at 0, a third and two thirds of the width
//
// The screen's lines and texts come from figures/ (plan_outlines.h, plan_marks.h); a sheet
// keeps only its pens, sizes, margin, title and table.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "figures/plan_marks.h"
#include "figures/plan_outlines.h"
#include "sheets/sheet_page.h"

class CRezude;

namespace document {
class PairField;
struct DocumentState;
} // namespace document

namespace sheets {

// The solid pen's width in drawing units: CLng(3 / (scaleWidth / drawingWidth) x lineWidth),
// the drawing units that 3 twips per unit of line weight span when the screen drawing's
// width (m_DrawingWidth) fills the page's width; halves to even (2.5 gives 2, 1.5 gives 2).
// Error 11 for a width of 0 on either side, 6 when it does not fit a 16-bit pen width.
int16_t ThickPenWidth(float scaleWidth, int32_t drawingWidth, int16_t lineWidth);

// ThickPenWidth of the page's printer scale width now, the drawing width and the line weight
// of the window, as one step (0, the thinnest pen, when it fails).
int16_t ThickPen(SheetPage& page);

// The start of a plan or layout drawing: the thick pen (ThickPen), then the line object's pen
// solid at that width in absolute entry. Gives the pens of the outline: solid at the thick
// width, and dotted at 0 (the thinnest the printer draws) for the walls and hips.
figures::PlanPens StartDrawing(SheetPage& page);

// pointheight := CalcPointSize (which may turn the page), as one step.
void PointSize(SheetPage& page);

// The sheets' own dimension sizes from pointheight (offset 120, extension above and below 160
// times it), and m_DimTextSize := textTimes x pointheight; one step.
figures::MarkSizes Sizes(SheetPage& page, double textTimes);

// The end of the drawing: m_dimcolor := m_SavedDimColor, as one step (a failing step before
// it leaves the page's dimension colour as it was).
void DrawingDone(SheetPage& page);

// The text object's face "Arial", not bold, then, where given, its height (rounded, halves to
// even) and alignment; one step each.
void TextSetUp(SheetPage& page, std::optional<double> height, std::optional<int32_t> align);

// A row of a table: `label` and the text `value` gives, made when the table prints.
using RowText = std::function<std::string()>;
RowText Row(std::string label, RowText value);
// A length through MzrConverter1 in its units then.
RowText LengthRow(SheetPage& page, std::string label, std::function<float()> length);
// A lumber combo's texts.
RowText LumberRow(std::string label, std::function<const document::PairField&()> combo);
// A row printed only when `test` holds; a test that fails is shown and leaves the row out.
void AddRowIf(SheetPage& page, TableColumn& column, const std::function<bool()>& test, RowText row);

// ---- the hip sheets ----------------------------------------------------------------------------

// Whether the hip end's rise equals the main rise (LWSlope(2).LeftValue and LWSlope(0).LeftValue,
// exactly): the regular hip's titles. Boxes that cannot be read are shown and count as equal.
bool EqualRises(SheetPage& page);

// A slope mark of the hip sheets' drawings: the rezude's pitch text as it is while slopes are
// shown as rise over run, else the angle in the general number form and "º".
std::string SlopeMark(const document::DocumentState& state, const std::string& pitch, float degrees);

// The hip sheets' slope column (x = a third of the width): "Main Slope = ", "Hip End Slope = "
// and "Hip Rezude Slope =", each the pitch text and the angle.
TableColumn HipSlopeColumn(const CRezude& rezude);

// The hip sheets' lumber column (x = two thirds): "Common = ", "Hip = ", "Ridge = ", and
// "Fascia = " unless the fascia is square cut.
TableColumn HipLumberColumn(SheetPage& page);

// ---- the octagon sheets -------------------------------------------------------------------------

// The table of both octagon sheets: runs, overhangs and the side wall of the bottom side
// (entries 6 and 7 of the point table); slopes, spacing (in inches in imperial mode) and
// common difference; lumber.
void OctagonTable(SheetPage& page, const CRezude& rezude);

} // namespace sheets
