#pragma once
// The blind valley's drawings that the screen view and the printed sheet record alike:
//
// - the pictorial sketch of the Design tab: an addition roof with its gable end, ridge board
//   and valley plates meeting a main roof, in isometric projection, shaded in two greys, and
//   its labels; the same for every roof, only its size follows the scale factor;
// - the bevel sketch beside the jack rezude and the valley plate: a band as long as the
//   member with its foot end cut at 45 degrees, two dotted reference lines and the bevel note.
//
// Each draws through the caller's m_DrawFX and m_TextFX on m_MetaFile and runs its
// statements under the caller's StepRunner, so a failing one is reported under the view's or
// the sheet's name. The pen colour, width, font and margins around them are the caller's.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "document/document_state.h"
#include "document/step_runner.h"
#include "figures/rezude_outline.h"

namespace figures {

// The two shades of the sketch (RGB Longs): greys 8 and 7 of the 16-colour palette.
inline constexpr int32_t kDarkGrey = 0x808080;
inline constexpr int32_t kLightGrey = 0xC0C0C0;

// A point of the sketch in sketch units: x along the main roof's eave, y up, z towards the
// viewer (the main roof lies at negative z).
struct SketchPoint {
    float x, y, z;
};

// The sketch point behind each of the point-table entries 0 to 15 that the sketch leaves.
inline constexpr std::array<SketchPoint, 16> kBlindValleySketchPoints = {{
    {0, 0, 0},       // 0: left end of the theoretical span
    {144, 0, 0},     // 1: right end of the theoretical span
    {72, 48, 0},     // 2: apex of the gable end, front end of the ridge
    {72, 48, -72},   // 3: back end of the theoretical ridge, on the main roof
    {0, 0, 0},       // 4: end of the left valley line
    {72, 40, -60},   // 5: back end of the ridge board's lower edge
    {12, 0, 0},      // 6: inner foot of the left slope band
    {72, 40, 0},     // 7: front end of the ridge board's lower edge
    {132, 0, 0},     // 8: inner foot of the right slope band
    {-24, 0, 0},     // 9: left end of the main roof's eave
    {156, 0, 0},     // 10: right end of the main roof's eave
    {156, 60, -72},  // 11: right end of the main roof's ridge
    {24, 60, -72},   // 12: left end of the main roof's ridge
    {0, 0, 60},      // 13: dotted front gable, left foot
    {72, 48, 60},    // 14: dotted front gable, apex
    {144, 0, 60},    // 15: dotted front gable, right foot
}};

// What differs between screen and paper in the sketch.
struct SketchStyle {
    // Fill of the left valley plate: dark on screen, light on paper.
    int32_t plateShade = kDarkGrey;
    // The pen of the dotted front gable (the paper's is also 0 wide), and the pen after it.
    Pen gable{.style = 2};
    Pen after{.style = 0};
};

// The sketch's outline, shades, main roof and dotted front gable at scale `s` (the scale
// factor), in the pen as the caller set it, the gable in `style.gable`, then `style.after`.
// Leaves entries 0 to 15 of the point table, which its labels are placed from.
void BlindValleySketch(document::StepRunner& run, document::DocumentState& s, float scale,
                       const SketchStyle& style);

// The sketch's labels, read from point-table entries 0 to 3 at scale `s`, in the text set-up
// as the caller made it (`T` is the text height): "Theoretical Span" in italics along the
// span, then "Ridge", "Jack Rezude", "Main Roof", "Addition"/"Roof" and "Valley"/"Plate" at
// the ends of leaders drawn in the text colour; a label's second line stands a T, or the
// font's line where that is taller, under its first. Leaves the text upright, not italic, with
// alignment 8, and the pen in the text colour.
void BlindValleySketchLabels(document::StepRunner& run, document::DocumentState& s, float scale, float T);

// ---- bevel sketch ------------------------------------------------------------------------------

enum class BevelMember : int8_t {
    JackRezude, // the band's long edge below (band under the member) or on the right
    ValleyPlate, // the band's long edge above or on the left
};

// The entries the band's corners go into. The screen view numbers the four corners of the
// band left of the member from its top right one, the sheet from the corner where the band
// starts; the export reads the screen's. Below the member both number alike.
enum class BevelNumbering : int8_t { Screen, Paper };

struct BevelPens {
    Pen reference; // set before the dotted reference lines
    Pen cut;       // set after them
};

// The bevel sketch beside the member whose outline left its ends in entries 0 (upper end of
// the top edge), 1 (its foot) and 2 (end of the seat cut): a band `T` wide along the
// member's extent, below everything drawn so far when `below`, else left of it, two dotted
// lines prolonging its long edge by 2 T, and `note` (the bevel angle with "º bevel").
// Writes entries 18 to 23; draws the band in the pen as the caller set it, the dotted lines
// in `pens.reference`, then sets `pens.cut`; ends in absolute mode.
void BevelSketch(document::StepRunner& run, document::DocumentState& s, BevelMember member, bool below, float T,
                 const std::string& note, const BevelPens& pens, BevelNumbering numbering = BevelNumbering::Screen);

// The bevel note: the main roof's complement angle as an angle note and " bevel".
std::string BevelNote(double degrees);

} // namespace figures
