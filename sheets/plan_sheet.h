#pragma once
// What the plan and layout sheets (PrintOctagonPlan, PrintOctagonLayout, PrintHipPlan,
// PrintHipLayout) add to the framed sheet (sheet_frame.h): the thick pen, their own
// dimension sizes, their play border, the rows with a condition, the hip sheets' columns and
// the octagon sheets' table. Each sheet:
//
//   SheetPage page(doc, kFrame);           // PlanSheet(name, 15 or 10 pixels)
//   const figures::PlanPens pens = StartDrawing(page); // the thick pen, before the point
//                                          // size can turn the page
//   ... the outline (figures/plan_outlines.h), SetSizes (and PlanSizes), LabelText, the
//   ... marks (figures/plan_marks.h) ...
//   DimColorBack(page);                    // m_dimcolor := m_SavedDimColor, here only
//   page.PrintPage(title, table);          // columns at 0, a third and two thirds
//
// The screen's lines and texts come from figures/; a sheet keeps only its pens, sizes,
// margin, title and table.

#include <cstdint>
#include <functional>

#include "figures/plan_marks.h"
#include "figures/plan_outlines.h"
#include "sheets/sheet_frame.h"
#include "sheets/sheet_page.h"
#include "sheets/value_texts.h"

class CRezude;

namespace sheets {

// The page of a plan or layout sheet: the framed sheet's, played with a border of
// `borderPixels` (15 the plans, 10 the layouts).
constexpr SheetFrame PlanSheet(const char* name, int borderPixels)
{
    SheetFrame frame = FramedSheet(name);
    frame.playBorderPixels = borderPixels;
    return frame;
}

// The solid pen's width in drawing units: CLng(3 / (scaleWidth / drawingWidth) x lineWidth),
// the drawing units that 3 twips per unit of line weight span when the screen drawing's
// width (m_DrawingWidth) fills the page's width; halves to even (2.5 gives 2, 1.5 gives 2).
// Error 11 for a width of 0 on either side, 6 when it does not fit a 16-bit pen width.
int16_t ThickPenWidth(float scaleWidth, int32_t drawingWidth, int16_t lineWidth);

// ThickPenWidth of the page's printer scale width now, the drawing width and the line weight
// of the window, as one step (0, the thinnest pen, when it fails).
int16_t ThickPen(SheetPage& page);

// The start of a plan or layout drawing: the thick pen (ThickPen), the outline pen at that
// width in absolute entry (OutlinePen), solid. Gives the pens of the outline: solid at the
// thick width, and dotted at 0 (the thinnest the printer draws) for the walls and hips.
figures::PlanPens StartDrawing(SheetPage& page);

// The sheets' own dimension sizes at the point size: offset 120, extension above and below
// 160, each times pointheight (the window's m_DimOffset, m_DimAbove and m_DimBelow are not
// written).
figures::MarkSizes PlanSizes(const SheetPage& page);

// A row printed only when `test` holds; a test that fails is shown and leaves the row out.
void AddRowIf(SheetPage& page, TableColumn& column, const std::function<bool()>& test, RowText row);

// ---- the hip sheets ----------------------------------------------------------------------------

// Whether the hip end's slope shows as the main slope (document::HipEndShowsMainSlope): the
// regular hip's titles. Boxes that cannot be read are shown and count as equal.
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
