#pragma once
// The printed plan of a hip roof, regular or bastard (its Design tab): the screen's hip end in
// plan (figures/plan_outlines.h), with the last common while chkLastCommon is not 0; its slope
// marks (the rezude's pitch texts, or the angles in degrees), plan angles, dimensions and the
// last common's label (figures/plan_marks.h) at the page's sizes; under it the title ("Hip Roof
// - Plan View" for equal rises in the two slope boxes, else "Bastard Hip Roof - Plan View",
// with " (adjusted to make overhangs equal)" while that menu item is ticked) and the table.
// Play border 15.

#include "document/document.h"
#include "sheets/plan_sheet.h"
#include "sheets/sheet_page.h"

class CRezude;

namespace sheets {

inline constexpr SheetFrame kHipPlanSheet = PlanSheet("PrintHipPlan", 15);

void PrintHipPlan(document::Document& doc, CRezude& rezude);

// The sheet's drawing alone, recorded on the page's canvas: for the tests.
void RecordHipPlan(SheetPage& page, CRezude& rezude);

} // namespace sheets
