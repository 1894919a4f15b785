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

#include <cstdint>
#include <span>

#include "common/kinds.h"
#include "document/step_runner.h"
#include "figures/dimension_rows.h"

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

// The rows themselves (figures/dimension_rows.h), which the DXF export walks too.
namespace gambrel_dimensions {

inline constexpr int32_t kBottom = common::Stored(common::RezudeKind::GambrelBottom);
inline constexpr int32_t kTop = common::Stored(common::RezudeKind::GambrelTop);

// The flags the rows test, each read once per drawing; the square and the level cut are
// tested after them, as flags kFlags and kFlags + 1, though no row tests them.
enum Flag : int8_t {
    kOverhang,    // Overhang > 0
    kHeel,        // Heel > 0
    kPurlinsItem, // "Purlins" checked
    kRaisedItem,  // "Wall Supported (Raised)" checked
    kPlumbItem,   // "&Plumb Cut Fascia" checked
    kPurlinsFlag, // the rezude's Purlins
    kRezudeTab,   // m_CurrentTab > 0
    kFlags,
};

// Entries a row names by rule (any other value is the entry itself).
inline constexpr int16_t kWallFoot = -1; // 5 when P4.Y > P5.Y (the tail cut ends above the seat), else 6
inline constexpr int16_t kTailEnd = -2;  // 2 with the square or level cut, else 3 (the plumb cut's foot)
inline constexpr int16_t kRunStart = -3; // 0 with "Purlins" checked, else 8

// The rows of member type `type` in drawing order (none for a type other than 19 and 20). A
// point-setting row sets P14 := (P2.X, P0.Y). Ruled: Yes on screen, Any on the sheet.
std::span<const dimension_rows::Row> Rows(int32_t type);

} // namespace gambrel_dimensions

// What Ruled means in the rows under `rules`.
inline dimension_rows::FlagCondition RuledOf(const GambrelDimensionRules& rules)
{
    return rules.topRiseAlways ? dimension_rows::FlagCondition::Any : dimension_rows::FlagCondition::Yes;
}

// Draws the dimensions of `rezude` (member type 19 or 20; any other draws none) through
// `dims` (the window's Dimension2 context).
void GambrelDimensions(document::DocumentState& state, document::StepRunner& run, const drawing::DimensionContext& dims,
                       const CRezude& rezude, const GambrelDimensionRules& rules);

} // namespace figures
