#pragma once
// DrawBlindValley: the four tabs of the blind valley roof (an addition whose jack rezudes
// stand on valley plates laid on the main roof). Before it draws, every call works out the
// blind valley's values from the rezude (already calculated as a common rezude) and the main
// roof slope in LWSlope(2), and writes them into the rezude; on the Design tab also the
// theoretical and the actual ridge into FtRidge(0) and FtRidge(1).
//
// By m_CurrentTab: 0 Design, the shaded isometric sketch with its labels; 1 the jack rezude,
// 2 the valley plate, 3 the ridge board, each in elevation with three dimensions and its
// angle notes, tabs 1 and 3 with a bold slope title, tabs 1 and 2 with the bevel sketch. The
// margins follow m_CurrentTab too, so a tab draws the same whichever tab it was reached from.
//
// It draws nothing while the window is not loaded. A main roof slope, slope or span of 0
// is reported once ("DrawBlindValley") and leaves the rezude and the fields as they were,
// with an empty drawing. What the sheet and the DXF export read back stays in doc.state:
// point-table entries 0-15 (Design), 0-3 and 18-23 (tabs 1, 2), 0-4 and 10 (tab 3),
// colDimPoints, scalefactor, pointheight and the four dimension sizes.

#include "document/document.h"

class CRezude;

namespace views {

void DrawBlindValley(document::Document& doc, CRezude& rezude);

} // namespace views
