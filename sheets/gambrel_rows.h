#pragma once
// The rows that the two gambrel sheets (the section on the Design tab and the rezude sheets
// of its two rezude tabs) print alike in their tables. Each row is a text made when the
// table prints; the menu marks that choose a row are read when the row is chosen.

#include <vector>

#include "sheets/value_texts.h"

class CRezude;

namespace sheets {

class SheetPage;

// The two slope rows, upper first. "Regular Gambrel" has the fixed slopes of 22.5 and 67.5
// degrees written out ("Upper Slope = 4.970563/12 (5/12)(22.5º)" and "Lower Slope =
// 28.970563/12 (29/12)(67.5º)" over 12; over 1000 "Upper Slope = 414/1000 (22.5º)" and
// "Lower Slope = 2414/1000 (67.5º)"); "Custom Gambrel" the top and the bottom rezude's
// slope texts (SlopeText).
std::vector<RowText> GambrelSlopeRows(SheetPage& page, const CRezude& bottom, const CRezude& top);

// "Ridge/Purlins = " with "Purlins" checked, else "Ridge = ", and the ridge lumber (LWRidge,
// the purlins' lumber too).
RowText GambrelRidgeRow(SheetPage& page);

// "Seat = " and the bottom rezude's seat as its field shows it, but where it runs past the
// bottom rezude's run: why (figures::CutWhy).
RowText GambrelSeatRow(SheetPage& page);

} // namespace sheets
