#pragma once
// The dimensions of a common, shed, hip or valley rezude in elevation, as the screen diagram
// (DrawRezude) and the printed rezude sheet (PrintRezude) both draw them, in this order (the
// DXF export takes one record of colDimPoints per dimension in this order):
//
//   top edge       aligned, above the top edge: without a kneewall the wall line and the
//                  tail end to the ridge end (the tail end alone without an overhang); with
//                  one also from the kneewall, stacked outwards at Be, 4 Be, 7 Be
//   tail           the height of the plumb fascia cut (not under the square cut), then the
//                  horizontal overhang below the rezude (from the lower edge at the wall line
//                  to the tail end under the square cut, else to the foot of the fascia cut)
//   heel           the heel height, beside the seat (P1 to P5 where the ridge cut stopped at
//                  the seat's level, else P1 to P7)
//   ridge end      the height above the seat; with a kneewall split at the kneewall seat
//                  (P31 := (P0.X, P29.Y)) with the total farther out
//   runs           below the rezude, from the ridge cut (and the kneewall) to the heel cut;
//                  then P14 := (P2.X, P0.Y)
//   overall rise   a common's or shed's, left of the tail, on a rezude tab (m_CurrentTab > 0)
//
// The kneewall counts where the outline drew it: Kneewall > 0 and RoofType 0, 3 or 4. The
// sizes are the window's m_DimOffset, m_DimAbove, m_DimBelow and m_DimTextSize; the pen and
// text style are the caller's. Each dimension, and each test, is one step of the caller's
// runner.
//
// Screen and paper differ only in two tests, given as rules: on screen the fascia height and
// the square cut's overhang are drawn only with an overhang, and the heel height only for a
// heel above 0; the sheet draws them without those tests.

#include "document/step_runner.h"

class CRezude;

namespace document {
struct DocumentState;
}
namespace drawing {
struct DimensionContext;
}

namespace figures {

struct RezudeDimensionRules {
    bool tailNeedsOverhang = true; // the fascia height and the square cut's overhang
    bool heelNeedsHeel = true;     // the heel height
};

inline constexpr RezudeDimensionRules kDiagramDimensions{.tailNeedsOverhang = true, .heelNeedsHeel = true};
inline constexpr RezudeDimensionRules kSheetDimensions{.tailNeedsOverhang = false, .heelNeedsHeel = false};

// Draws the dimensions of `rezude` from the point table its outline left, through `dims`
// (the window's Dimension2 context).
void RezudeDimensions(document::DocumentState& state, document::StepRunner& run, const drawing::DimensionContext& dims,
                      const CRezude& rezude, const RezudeDimensionRules& rules);

} // namespace figures
