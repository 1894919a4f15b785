#pragma once
// The annotations of the blind valley's member tabs (the jack rezude, the valley plate and
// the ridge board) that the screen view and the printed sheet record alike, from the
// point-table entries the member's outline left (0 and 1 the ends of the top edge, 2 and 3
// the lower corners, 4 on the ridge tab the point below entry 0 at the plates' level):
//
// - three dimensions, in the order the DXF export pairs them with its blocks: the top edge
//   (aligned), the height of the upper end (vertical) and the run (horizontal; on the ridge
//   tab the bottom edge, aligned);
// - the angle notes: at the upper end (right of it, lifted by the window's font size) and at
//   the foot (left of and a text height below it); the ridge board's one at the main roof;
// - the bold slope heading at the top left: the addition's slope over the jack rezude, the
//   main roof's with "Main Roof" under it beside the ridge board.
//
// The sizes are the window's m_DimOffset, m_DimAbove, m_DimBelow and m_DimTextSize; the pen
// and the plain font are the caller's. Each statement is one step of the caller's runner.

#include <string>

#include "document/step_runner.h"

class CRezude;

namespace document {
struct DocumentState;
class PanelFields;
} // namespace document
namespace drawing {
struct DimensionContext;
}

namespace figures {

struct BlindValleyValues;

// The blind valley's view tabs (m_CurrentTab).
inline constexpr int kBlindValleyDesign = 0;
inline constexpr int kBlindValleyJackRezude = 1;
inline constexpr int kBlindValleyValleyPlate = 2;
inline constexpr int kBlindValleyRidge = 3;

// Screen and paper differ in one test: on screen the ridge board's bottom edge is measured
// only when the board is shallower than the rise (else the outline stopped at the plates);
// the sheet measures it always, with a zero distance where the edge has no length.
struct BlindValleyDimensionRules {
    bool ridgeBottomWhenShallower = true;
};
inline constexpr BlindValleyDimensionRules kBlindValleyScreenDimensions{.ridgeBottomWhenShallower = true};
inline constexpr BlindValleyDimensionRules kBlindValleyPaperDimensions{.ridgeBottomWhenShallower = false};

// The three dimensions of member tab `tab` through `dims` (the window's Dimension2 context).
void BlindValleyDimensions(document::DocumentState& s, document::StepRunner& run, const drawing::DimensionContext& dims,
                           int tab, const CRezude& rezude, const BlindValleyValues& values,
                           const BlindValleyDimensionRules& rules);

// The angle notes of member tab `tab`, in "Fixed" with "º": the jack rezude's from the
// rezude's TopAngle and the addition's complement, the valley plate's from the valley angle
// and its complement, the ridge board's from the main roof's angle.
void BlindValleyAngleNotes(document::DocumentState& s, document::StepRunner& run, int tab, const CRezude& rezude,
                           const BlindValleyValues& values);

// The main roof's slope as the ridge board's heading writes it, on screen and in the DXF
// file: rise over run, the main slope box's rise (FieldRiseText) "/" its run; else the angle
// of cboDegrees(2) as every slope title writes an angle (DegreesText), or its text with "º"
// where it is no number.
std::string BlindValleyMainSlopeTitle(const document::DocumentState& s, document::PanelFields& panel);

// The bold heading of the jack rezude tab (at the top left corner of everything recorded so
// far) and of the ridge tab (a text height below the ridge's top edge, "Main Roof" one line
// lower), one and a half label heights high. Rise over run: the rezude's Pitch; else the
// rezude's degrees; the main roof's slope by BlindValleyMainSlopeTitle. Other tabs: nothing.
// Leaves the font bold and the alignment 0.
void BlindValleySlopeHeading(document::DocumentState& s, document::StepRunner& run, document::PanelFields& panel,
                             int tab, const CRezude& rezude);

} // namespace figures
