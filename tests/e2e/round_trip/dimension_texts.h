#pragma once
// A dimension's text beside its own line, measured on the printed page: the records of the
// page's dimensions (what the drawing layer appends to colDimPoints while the sheet prints:
// per dimension 8 segments in real lengths and its text's point, text and angle) tied to the
// texts the printer drew (platform/page_texts.h), and each text's distance from its own
// dimension line in its own height.
//
// The records are matched in order with the printed texts of their strings (a sheet draws a
// dimension's text as it records it). The page scales and moves the drawing but never turns
// it, so the records' real lengths are taken onto the page by the straight fit, axis by axis,
// through their text points and the printed texts' base lines' middles; a text off that fit
// (below) is a fault of its own. A text's line is its dimension line with both
// tails (the third and fourth segments and the span between their starts, the arrows' points).
// A dimension of no length (its line's two ends one point) labels a point, from which its line
// is set off: its text stands by its line where it stands by that line or by the points its
// extension lines start from.
// A page whose matched texts give no fit (fewer than two, or all of one x or one y) measures
// none of them: they are counted, not passed. The drawing is recorded in whole units (a
// picture's 16-bit coordinates), so a text may print up to half a unit each way from its
// record: a text off the fit by a quarter of its height more than that half diagonal on the
// page is the fault. Where the half diagonal itself reaches a quarter of the text's height (a
// drawing so large that its texts are a few units high) the fit cannot tell a text moved from
// one rounded: where it is printed is then not judged, and it is counted. So too where a text
// prints a few printer pixels high: the printer lays each glyph on its pixels, and a text's
// middle strays up to a quarter of a pixel a glyph along it from the point it is centred on;
// where that and the grid's half diagonal reach a quarter of its height, it is counted.

#include <cstddef>
#include <string>
#include <vector>

#include "dxfwriter/dim_points.h"
#include "platform/page_texts.h"

namespace e2e_test::round_trip {

// A dimension's text further than this many of its heights from its own dimension line.
inline constexpr double kNearItsLine = 3;

struct DimensionTextsOnPage {
    std::vector<std::string> faults; // one a text: far from its line, not on the page, off the fit
    int measured = 0;                // texts whose distance was measured
    int unmeasured = 0;              // texts found on the page whose distance could not be
    int placeUnjudged = 0;           // measured texts too small to judge where printed (grid, printer's pixels)
};

// The dimension texts of the records from `first` on (those the sheet drew), on the page of
// `texts`; `grid` the page's length of one recorded unit of the drawing (0: not known).
DimensionTextsOnPage DimensionTextsByTheirLines(const dxfwriter::DimPoints& records, std::size_t first,
                                                const std::vector<platform::PageText>& texts, double grid = 0,
                                                double heights = kNearItsLine);

// The share of a text's box above its base line in the font the sheets print dimensions in
// (its ascent over its ascent and descent), by which a text's base line is found in its box.
double AscentShare();

} // namespace e2e_test::round_trip
