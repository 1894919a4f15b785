#pragma once
// The dutch hip's end in plan, as the screen design view (DrawDutchPlan) and the printed
// sheet (PrintDutchPlan) both draw it, with the bay fields read at each use: B = FtBack,
// F = FtFace, Proj = FtProjection (base units), sf = scalefactor.
//
//   P0 (0, 0)                      left end of the back line
//   P1 (B sf, 0)                   its right end (reached by a move: the back line is drawn
//                                  only between the feet of the two hip lines)
//   P2 ((B + F) sf / 2, -Proj sf)  right end of the face
//   P3 ((B - F) sf / 2, -Proj sf)  left end of the face, joined to P0
//   three ticks of 400 drawing units (in either unit system) up from the ends and the middle
//   of the back line; the hip lines dotted from the feet (Proj sf, 0) and (B sf - Proj sf, 0)
//   to P3 and P2; the back line solid between those feet.
//
// Screen and paper differ in the entries they keep of the ticks and the left foot and in
// the pens: DutchPlanStyle. Every statement is one step of the caller's runner; a line and
// the entry it ends at are one step. Leaves the line object in absolute mode, pen solid.

#include <cstdint>
#include <optional>

#include "document/step_runner.h"

namespace figures {
// A tick of the dutch hip's plan and elevations: 400 drawing units in either unit system.
inline constexpr float kTick = 400;
} // namespace figures

namespace document {
struct DocumentState;
class PanelFields;
} // namespace document
namespace drawing {
class CMetaFile;
}

namespace figures {

struct DutchPlanStyle {
    // Entries of the ticks: the top of the left one, the foot and the top of the middle one,
    // the top of the right one (-1: not kept).
    int leftTickTop = -1, middleTickFoot = -1, middleTickTop = -1, rightTickTop = -1;
    int leftFoot = 24; // the left hip line's foot; the right one's is always entry 18
    // The widths of the dotted hip lines and of the solid back line after them (empty: the
    // width is left as it is).
    std::optional<int16_t> dottedWidth{};
    std::optional<int16_t> solidWidth{};
};

inline constexpr DutchPlanStyle kDutchPlanScreen{
    .leftTickTop = 17, .middleTickFoot = 23, .middleTickTop = 19, .rightTickTop = 20, .leftFoot = 24};

// The paper keeps only the left foot, in entry 11; its dotted lines are of width 0 and its
// back line of the outline width w.
constexpr DutchPlanStyle DutchPlanPaper(int16_t w)
{
    return {.leftFoot = 11, .dottedWidth = 0, .solidWidth = w};
}

void DutchPlanOutline(document::DocumentState& state, document::StepRunner& run, document::PanelFields& panel,
                      const DutchPlanStyle& style);

// The room the right margin leaves beyond the side view, which is open on the right where the
// main roof runs on, so that it ends inside the picture, not at its edge: a twentieth of the
// drawing's width as recorded so far, less the gap between the front and the side view
// (drawing units). The screen's gap follows the drawing before; left out, the room does not
// feed it back, so the view comes to rest where it did.
double DutchSideRoom(const drawing::CMetaFile& canvas, double gap);

} // namespace figures
