#pragma once
// The unequal span valley's plan schematic, which the screen view and the printed sheet
// record alike: the main roof's ridge board across the top, the addition's shorter ridge
// board down the middle from where the valleys meet, the long valley rising from the lower
// left to the main ridge board and the short valley from the lower right to the addition's.
// Each member is a band of two edges with a dotted centre line. Fixed drawing units, the
// same in both unit systems; no rezude value enters it.
//
// Drawn through the caller's m_DrawFX and m_TextFX, under the caller's StepRunner.

#include <cstdint>

#include "document/document_state.h"
#include "document/step_runner.h"
#include "figures/rezude_outline.h"

namespace figures {

// Where the screen and the paper differ: the long valley is 400 across on screen and 600
// apart vertically on paper, and the main ridge board's label stands higher on screen.
struct UnequalSpanLayout {
    float longLowerX;  // the long valley's lower edge starts at (longLowerX, 7000)
    float longUpperX;  // its upper edge at (longUpperX, 7000)
    float longCentreX; // its centre line at (longCentreX, 7200)
    float mainLabelY;  // "Main Roof Ridge Board" stands on (4800, mainLabelY)
};
inline constexpr UnequalSpanLayout kUnequalSpanScreen{7483, 6917, 7400, 7500};
inline constexpr UnequalSpanLayout kUnequalSpanPaper{7550, 6950, 7450, 7425};

// Which point-table entries the schematic keeps: every start and end (0 to 17 and 19 to 24;
// 18 untouched) for the screen's twins, or only what the labels stand on (6, 7, 8, 10, 11).
enum class SchematicPoints : int8_t { All, LabelAnchors };

// The twelve segments: the eight edges in the pen as the caller set it, then the four
// centre lines in `centre` (dotted). Each segment is a move to its start and a relative
// line. Leaves the pen as `centre`, in absolute mode.
void UnequalSpanSchematic(document::StepRunner& run, document::DocumentState& s, const UnequalSpanLayout& layout,
                          const Pen& centre, SchematicPoints points);

// The four labels in the caller's font: the two ridge boards' labels upright at the current
// angle, the valleys' along their upper edges (45 and -45 degrees) on the middles of entries
// 6 and 7 and of entries 10 and 11. Leaves the text at angle 0.
void UnequalSpanLabels(document::StepRunner& run, document::DocumentState& s, const UnequalSpanLayout& layout);

} // namespace figures
