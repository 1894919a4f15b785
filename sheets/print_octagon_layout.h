#pragma once
// The printed octagon layout (the Octagon Layout tab): the screen's lower half of the octagon
// (figures/plan_outlines.h), the jacks of the bottom face in the dimension colour, the lower
// left side's length, the jack lengths upright under the jacks and the note
// (figures/plan_marks.h, the paper's rules: no lengths of 0 or less, and a spacing that
// rounds to 0 is one message and a page without jacks); text 280 x pointheight, the dimension
// sizes its own. Under it "Octagon Roof - Layout" and the octagon table. Play border 10.

#include "document/document.h"
#include "sheets/plan_sheet.h"
#include "sheets/sheet_page.h"

class CRezude;

namespace sheets {

inline constexpr SheetFrame kOctagonLayoutSheet = PlanSheet("PrintOctagonLayout", 10);

void PrintOctagonLayout(document::Document& doc, CRezude& rezude);

// The sheet's drawing alone, recorded on the page's canvas: for the tests.
void RecordOctagonLayout(SheetPage& page, CRezude& rezude);

} // namespace sheets
