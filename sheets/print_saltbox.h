#pragma once
// The printed design sheet of the dual slope roof: the section through both rezudes and the
// ridge board (figures/dual_slope_section.h, in the paper's pens), the wall-height and run
// dimensions and the two slope notes, under the title "Dual Slope Roof", with a table of the
// two sides' values as the fields show them, the ridge board, the elevation difference of
// the wall seats and each kneewall's seat elevation.

#include "document/document.h"

class CRezude;

namespace sheets {

class SheetPage;

// `front` is Rezude1, `rear` Rezude2.
void PrintSaltBox(document::Document& doc, CRezude& front, CRezude& rear);

// The sheet's recording up to its slope notes (the frame's steps 1 to 6), on the page's
// canvas.
void RecordSaltBox(SheetPage& page, CRezude& front, CRezude& rear);

} // namespace sheets
