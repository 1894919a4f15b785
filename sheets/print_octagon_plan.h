#pragma once
// The printed plan of an octagon roof (its Design tab): the screen's octagon
// (figures/plan_outlines.h) with its dotted hips at the thinnest pen, its sides and three
// dimensions (a side, a hip, the common run, figures/plan_marks.h) with the thick pen; under
// it "Octagon Roof - Plan View" and the octagon table (plan_sheet.h). The window's sizes
// m_DimOffset, m_DimAbove, m_DimBelow (twice the extension above) and m_DimTextSize (240 x
// pointheight) are the page's afterwards. Play border 15.

#include "document/document.h"
#include "sheets/plan_sheet.h"
#include "sheets/sheet_page.h"

class CRezude;

namespace sheets {

inline constexpr SheetFrame kOctagonPlanSheet = PlanSheet("PrintOctagonPlan", 15);

void PrintOctagonPlan(document::Document& doc, CRezude& rezude);

// The sheet's drawing alone, recorded on the page's canvas (what the sheet does before it
// puts the dimension colour back): for the tests.
void RecordOctagonPlan(SheetPage& page, CRezude& rezude);

} // namespace sheets
