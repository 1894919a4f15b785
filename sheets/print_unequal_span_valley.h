#pragma once
// The printed design sheet of the unequal span valley: the fixed plan schematic of the two
// ridge boards and the two valley rezudes (the screen's, figures/unequal_span_schematic.h,
// in the paper's layout) with its four labels, under the title "Unequal Span Valley", and a
// table of the roof's values in four columns. Rezude1 is the short valley rezude (the
// addition's), Rezude2 the long one (the main roof's).

#include "document/document.h"

namespace sheets {

class SheetPage;

void PrintUnequalSpanValley(document::Document& doc);

// The sheet's recording up to its labels (the frame's steps 1 to 6), on the page's canvas.
void RecordUnequalSpanValley(SheetPage& page);

} // namespace sheets
