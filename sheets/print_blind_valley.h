#pragma once
// The printed sheet of the blind valley roof, one routine for its four view tabs. The drawing
// follows m_CurrentTab: on the Design tab the shaded isometric sketch (the screen's,
// figures/blind_valley_sketch.h, light grey under the valley plate; the greys stay grey on a
// black page; in inches on a metric page too, so that it prints as large beside its margin)
// with "Theoretical Span" and the leader labels placed from the entries it leaves; on the Jack
// Rezude, Valley Plate and Ridge tabs the member drawn from the values and the point-table
// entries the screen view DrawBlindValley left (the sheet reads those entries, it does not
// recompute them), its three dimensions, angle notes and slope heading
// (figures/blind_valley_notes.h), and on the Jack Rezude and Valley Plate tabs the cut detail
// below the drawing (page ratio below 1) or left of it. The title follows the tab VSTab(0)
// shows: "Blind Valley", "Blind Valley - Jack Rezude", "Blind Valley - Valley Plate", "Blind
// Valley - Ridge Board". The table has three columns: the slopes, the span and the adjusted
// span; the lumber; the jacks' common differences at 16 and 24.
//
// The values are figures::ComputeBlindValley's, as the screen view's. A main roof slope,
// slope or span of 0 is reported once ("PrintBlindValley") and nothing is drawn; the page
// prints its header, title and the rows that need no value. Before the window has loaded
// nothing is printed: the dimension colour is given back and the recording the print command
// opened is deleted.

#include <cstdint>
#include <optional>

#include "document/document.h"
#include "figures/blind_valley_values.h"

class CRezude;

namespace sheets {

class SheetPage;

// `rezude` is Rezude1, the addition's.
void PrintBlindValley(document::Document& doc, CRezude& rezude);

// What the recording hands on to the page.
struct BlindValleyRecord {
    std::optional<figures::BlindValleyValues> values; // none when they could not be worked out
    float pageRatio = 0;                              // the page ratio CalcPointSize chose
};

// The sheet's recording, from the values to the cut detail (the page not yet composed), on
// the page's canvas.
BlindValleyRecord RecordBlindValley(SheetPage& page, CRezude& rezude);

// The cut detail of the Jack Rezude (1) and Valley Plate (2) tabs, below everything recorded
// so far when `pageRatio` is below 1, else left of it; nothing on another tab.
void RecordBlindValleyCutDetail(SheetPage& page, int tab, float pageRatio, const figures::BlindValleyValues& values,
                                int16_t outlineWidth);

} // namespace sheets
