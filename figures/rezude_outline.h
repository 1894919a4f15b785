#pragma once
// The outline of a common, shed, hip or valley rezude in elevation, as the screen diagram
// (DrawRezude) and the printed rezude sheet (PrintRezude) both draw it: the top edge from
// the ridge end down to the tail, the tail cut (square, or a plumb fascia cut with a level
// cut under it), the dotted heel line at the wall line, the plumb line below it, the lower
// edge of the tail, the kneewall birdsmouth, the seat, the ridge plumb cut and the lower
// edge. The DXF export of the diagram reads the entries back.
//
// Coordinates are drawing units (a length times scalefactor), X towards the ridge, Y up;
// the tail end of the top edge lies at the origin. Pn is entry n of state.m_Points.
//
// Entries written (an entry whose step failed keeps what it held):
//   0  ridge end of the top edge: (run with overhang, m_RiseWithOverhang) x sf
//   1  top edge above the wall line
//   2  tail end of the top edge; a hip under the square cut: the end of its shortened tail
//   3  lower end of the tail cut (the square cut, or the foot of the plumb fascia cut)
//   4  inner end of the level cut (fascia cut); the end of a common's square cut stopped at
//      the wall line; a hip's or valley's square cut: where the lower edge through P3 meets
//      the wall line (x of P1). A common's square cut that stays in the overhang leaves it.
//   5  foot of the dotted heel line (P1 for a member type outside those below)
//   6  foot of the plumb line on the wall line (P4 when the tail cut ends above it)
//   7  inner end of the wall seat
//   8  foot of the ridge plumb cut (P0 for another member type); cut short at the seat's
//      level its Y is exactly P5.Y
//   27-30  kneewall: top edge above it, foot of its dotted heel line, inner end of its seat,
//      foot of its plumb line; only when Kneewall > 0 and RoofType is 0, 3 or 4
//
// Member types: 0 common and 3 shed use the common's values; 1 hip the hip's; 2 valley, 14
// and 15 (unequal-span valleys) the valley's. The square cut is chosen by the menu mark
// mnuSettingsSquareCut (read afresh at each test); any other fascia cut draws the plumb and
// level cut.
//
// The figure draws with state.m_DrawFX (on whatever recording it is wired to) and leaves it
// in absolute mode with the cut pen set, last point P7. It changes nothing else: no frame,
// no text. Every statement runs as one step of the caller's runner, so a failure is
// reported under the caller's name and the drawing goes on; a line and the entry it ends at
// are one step.

#include <cstdint>
#include <functional>
#include <optional>

#include "document/step_runner.h"
#include "figures/square_tail.h"

class CRezude;

namespace drawing {
class CDrawFX;
}
namespace document {
struct DocumentState;
}

namespace figures {

// A pen of the line object: each field given is set, in the order style, width, colour; a
// field left empty keeps the line object's value.
struct Pen {
    std::optional<int32_t> style{}; // DrawStyle: 0 solid, 2 dotted
    std::optional<int16_t> width{}; // DrawWidth
    std::optional<int32_t> color{}; // PenColor
    // A colour chosen anew each time the pen is set, in place of `color`: the printed
    // sheets' black rule reads the printer's colour mode at every choice.
    std::function<int32_t()> chooseColor{};
};

// Sets the pen's fields on the line object.
void ApplyPen(drawing::CDrawFX& drawFX, const Pen& pen);

// Where a bevel sketch set beside the drawing stands: where its table sets it out (the
// printed sheets, whose texts are small against the drawing), or further out when its notes
// are wider than the room the table leaves them, so that they end clear of the drawing (the
// screen, whose texts are large against the drawing it fits into a picture box).
enum class SketchPlacement : int8_t { SetOut, ClearOfDrawing };

// A coordinate or length on its way to the line object or the point table. One that is not a
// finite number (a zero slope or depth divided by, or such a value of the rezude) is refused
// with error 6, Overflow, inside the step that computed it: the step is reported and left out
// instead of drawing to, or storing, a point that is nowhere.
float Finite(double value);

struct OutlineStyle {
    Pen cut{};       // the solid lines; set after each dotted stretch
    Pen reference{}; // the dotted heel lines; set before each
    // The hip's full tail under the square cut: drawn with this pen (the screen's background
    // colour: invisible, but it widens the bounds), then `cut` is set again; when empty the
    // pen only moves over it (the sheet). Either way the visible tail is the shortened one.
    std::optional<Pen> hiddenTail{};
    HipCutAngle hipCutAngle = HipCutAngle::OuterAbsolute;
};

struct OutlineResult {
    // The seat length in drawing units (Seat or HipValSeat x sf; 0 for another type).
    float seat = 0;
    // The square tail cut's angle to the top edge, in degrees: hips and valleys under the
    // square cut, when its steps succeeded.
    std::optional<float> tailCutAngle;
};

// Draws the outline of `rezude` (member type from its RezudeType) and writes its entries.
// `slope` is the rezude's Slope as the caller read it at its start.
OutlineResult RezudeOutline(document::DocumentState& state, document::StepRunner& run, const CRezude& rezude,
                            float slope, const OutlineStyle& style);

} // namespace figures
