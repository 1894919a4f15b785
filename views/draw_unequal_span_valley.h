#pragma once
// DrawUnequalSpanValley: the Design tab of the unequal span valley, a fixed labelled plan
// schematic of the main roof's ridge board, the addition's shorter ridge board and the long
// and short valley rezudes, each a band with a dotted centre line. It reads no rezude and
// no setting: the same drawing units in both unit systems, only its size follows the box.
//
// What its sheet and DXF export read back stays in doc.state: point-table entries 0-17 and
// 19-24 (18 untouched), pointheight and m_DimTextSize; colDimPoints is left with no
// collection (the schematic has no dimension).

#include "document/document.h"

namespace views {

void DrawUnequalSpanValley(document::Document& doc);

} // namespace views
