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
// The kneewall counts where the outline drew it: Kneewall > 0 and RoofType 0, 3 or 4
// (KneewallCase, the one rule of the outline, the dimensions and the DXF export's legend). The
// sizes are the window's m_DimOffset, m_DimAbove, m_DimBelow and m_DimTextSize; the pen and
// text style are the caller's. Each dimension, and each test, is one step of the caller's
// runner.
//
// Screen and paper differ only in two tests, given as rules: on screen the fascia height and
// the square cut's overhang are drawn only with an overhang, and the heel height only for a
// heel above 0; the sheet draws them without those tests.

#include <cstdint>
#include <functional>
#include <span>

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

struct RezudeDimensionRules {
    bool tailNeedsOverhang = true; // the fascia height and the square cut's overhang
    bool heelNeedsHeel = true;     // the heel height
};

inline constexpr RezudeDimensionRules kDiagramDimensions{.tailNeedsOverhang = true, .heelNeedsHeel = true};
inline constexpr RezudeDimensionRules kSheetDimensions{.tailNeedsOverhang = false, .heelNeedsHeel = false};

// Whether the rezude's kneewall is drawn (entries 27-31, its lines and dimensions) and
// listed.
bool KneewallCase(int32_t roofType, float kneewall);

// The rows themselves, for the DXF export, which names the k-th dimension block in its k-th
// DIMENSION and so walks the same rows under the same conditions.
namespace rezude_dimensions {

// The flags the rows test (figures/dimension_rows.h).
enum Flag : int8_t {
    kKneewall,          // KneewallCase
    kOverhang,          // Overhang > 0 (Ruled: only under the rules' tailNeedsOverhang)
    kSquare,            // the square tail cut
    kHeel,              // Heel > 0 under the rules' heelNeedsHeel, else always
    kHeelAtRidgeCutFoot, // P5.Y = P8.Y exactly
    kCommonOnRezudeTab, // RezudeType 0 or 3, and m_CurrentTab > 0
};

// DimBelow of a row, from the sizes and the point table. Be is m_DimBelow, Ab m_DimAbove,
// Off m_DimOffset; H the common's run less the ridge allowance, in drawing units.
enum Below : int8_t {
    kBe,           // n x Be
    kBeAndTail,    // n x Be + j; j = P2.Y - P3.Y when P2.Y < P6.Y, else P6.Y - P3.Y
    kBeAndTailCut, // n x Be + (P6.Y - P3.Y)
    kHeelAtFoot,   // -(H - 6 Ab - (P7.X - P1.X) + Off)
    kHeelAbove,    // H - 6 Ab - (P7.X - P1.X) - Off
};

// Every row, in drawing order; the point-setting rows set P31 := (P0.X, P29.Y), the ridge
// end's X at the kneewall seat's height, and P14 := (P2.X, P0.Y), above the tail end at the
// ridge end's height.
std::span<const dimension_rows::Row> Rows();

// The walk of the rows in drawing order (dimension_rows::ForEachRow) under `rules`: the
// first three flags are tested once, first, through `run`; the others when a row needs
// them. A test that fails is reported by `run` and counts as not holding. It refers to
// `state`, `run` and `rezude`, which must outlive it.
dimension_rows::Walk WalkOf(const document::DocumentState& state, document::StepRunner& run, const CRezude& rezude,
                            const RezudeDimensionRules& rules);

} // namespace rezude_dimensions

// Draws the dimensions of `rezude` from the point table its outline left, through `dims`
// (the window's Dimension2 context).
void RezudeDimensions(document::DocumentState& state, document::StepRunner& run, const drawing::DimensionContext& dims,
                      const CRezude& rezude, const RezudeDimensionRules& rules);

} // namespace figures
