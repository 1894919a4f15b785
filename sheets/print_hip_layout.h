#pragma once
// The printed jack layout of a hip roof, regular or bastard (its Layout tab): the screen's hip
// end in plan (figures/plan_outlines.h), the jack lines of the layout mode and last common
// (figures/hip_jack_layout.h: the same counts, positions and lengths as the screen and the DXF
// export), the slope marks (the rezude's pitch texts, or the angles), the hip end's depth and
// the width over the eaves, the jack labels, titles and notes (figures/plan_marks.h, by the
// paper's rules: no jack line or label of length 0 or less, the grey last-common box counted
// as checked in the notes as in the jacks); the point size taken twice around a margin of
// 2400 x pointheight under the drawing for the labels and notes. Under it "Hip Roof - Layout
// (" or "Bastard Hip Roof - Layout  (", the spacing as its box shows it, " o.c. spacing)",
// and the table. A spacing that rounds to 0 is one message and a page with the outline only.
// Play border 10.

#include "document/document.h"
#include "sheets/plan_sheet.h"
#include "sheets/sheet_page.h"

class CRezude;

namespace sheets {

inline constexpr SheetFrame kHipLayoutSheet = PlanSheet("PrintHipLayout", 10);

void PrintHipLayout(document::Document& doc, CRezude& rezude);

// The sheet's drawing alone, recorded on the page's canvas: for the tests and the benchmark.
void RecordHipLayout(SheetPage& page, CRezude& rezude);

} // namespace sheets
