#pragma once
// The dimensions of a gambrel rezude in elevation, as the screen diagram (DrawGambrelRezude)
// and the printed gambrel rezude sheet (PrintGambrelRezude) both draw them from the entries
// GambrelOutline left, in this order (the DXF export takes one record of colDimPoints per
// dimension in this order):
//
// Bottom rezude (19):
//   top edge       aligned, from the wall line and from the tail end to the upper end (the
//                  tail end alone without an overhang)
//   tail           the plumb fascia cut's height (plumb cut and an overhang), then the
//                  overhang run below the rezude from the wall line's foot (P5 when the tail
//                  cut ends above the seat, else P6) to the tail end (square or level cut) or
//                  the fascia cut's foot (plumb cut)
//   heel           the heel height beside the seat (Heel > 0), on purlins from P8's side
//   upper end      its height above the seat
//   run            from the upper end (P0 with "Purlins" checked, else P8) to the wall line's
//                  foot, on the overhang's line (3 Be), or at 6 Be when its text is not
//                  narrower than P8.X - P5.X
//   overall rise   P14 := (P2.X, P0.Y), then P2 to P14 left of the tail on a rezude tab
// Top rezude (20):
//   top edge, on a raised wall the square tail cut and the drop to the seat, the ridge
//   board's top above the lower end (purlins) or the bottom edge's start, the run to the
//   ridge plumb cut (from P1 on the rezude's Purlins, else from the wall's face P8), and the
//   rise of the top edge.
//
// Where a dimension's text would stand on the tail's angle note, or the overhang's text
// (pushed out of its short span) on the run's, that dimension moves further out.
//
// The sizes are the window's m_DimOffset, m_DimAbove, m_DimBelow and m_DimTextSize; the pen
// and text style are the caller's. Each dimension, and each test, is one step of the
// caller's runner.
//
// Screen and paper differ in two rules: the top rezude's rise is drawn on screen only on a
// raised wall, on the sheet always; and the run's width test measures, on the sheet, the
// text the run dimension prints, where the screen measures the text of the drawing-unit
// difference P0.X - P5.X (ten times the length in imperial units).

#include "document/step_runner.h"

class CRezude;

namespace document {
struct DocumentState;
}
namespace drawing {
struct DimensionContext;
}

namespace figures {

struct GambrelDimensionRules {
    bool topRiseAlways = false;    // the top rezude's rise whatever the support
    bool runTextAsPrinted = false; // the run's width test on the run's own text
};

inline constexpr GambrelDimensionRules kGambrelDiagramDimensions{.topRiseAlways = false, .runTextAsPrinted = false};
inline constexpr GambrelDimensionRules kGambrelSheetDimensions{.topRiseAlways = true, .runTextAsPrinted = true};

// Draws the dimensions of `rezude` (member type 19 or 20; any other draws none) through
// `dims` (the window's Dimension2 context).
void GambrelDimensions(document::DocumentState& state, document::StepRunner& run, const drawing::DimensionContext& dims,
                       const CRezude& rezude, const GambrelDimensionRules& rules);

} // namespace figures
