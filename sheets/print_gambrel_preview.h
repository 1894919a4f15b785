#pragma once
// PrintGambrelPreview: the printed Design sheet of the gambrel roof, "Gambrel Roof (ridge
// board/purlins not shown)": the cross-section the screen draws (figures/gambrel_section.h)
// in the paper's pens (the dotted heel lines at width 0, everything else at the printer
// line weight), with the screen's walls (152 x 38 in metric units), no copies of the tail
// ends, and defined joint and eave entries where the menus leave no support or fascia cut
// checked; its four dimensions (the joint over the seat level and the ridge over the joints
// at the left wall, the width between the eave points, the span between the joints); the
// page's header, title and table of values. After a metric page the converter's unit
// marks are off again.

#include "document/document.h"

class CRezude;

namespace sheets {

class SheetPage;

// `bottom` is Rezude1, `top` Rezude2.
void PrintGambrelPreview(document::Document& doc, CRezude& bottom, CRezude& top);

// The sheet's recording with its dimensions and the page's dimension colour given back
// (not closed), on the page's canvas.
void RecordGambrelPreview(SheetPage& page, CRezude& bottom, CRezude& top);

} // namespace sheets
