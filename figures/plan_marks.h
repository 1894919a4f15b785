#pragma once
// What the hip and octagon plans and layouts write and draw on their outlines (plan_outlines.h),
// alike on screen (DrawHipPlan, DrawHipLayout, DrawOctagonPlan, DrawOctagonLayout) and on paper
// (PrintHipPlan, PrintHipLayout, PrintOctagonPlan, PrintOctagonLayout): the jack lines the
// layouts' arithmetic gives (hip_jack_layout.h, octagon_jacks.h), the slope marks, hip angles,
// dimensions, jack labels, titles and notes. Each statement is one step of the caller's runner;
// the sizes, the slope texts (the screen shows the slope boxes, the paper the rezude's pitch)
// and the text set-up before each call are the caller's.
//
// No medium writes a jack label of length 0 or less: a jack standing on the eave corner, or
// one whose longest edge falls short of the hip, is not a piece to cut (WritesLabel).
//
// Screen and paper differ in these rules (LayoutRules):
// - the paper draws no jack line of length 0 or less either; a first jack not drawn still
//   keeps its entries (its foot, and its end as the layout says);
// - the paper's notes count the last-common box's grey state as checked, as its jack lines do;
// - the paper refuses an octagon layout whose jack count failed (a spacing that rounds to 0):
//   one message and the outline, no jacks placed on a count that is not one;
// - where the hip layout's main slope stands;
// - on paper a jack label (and the title in its row) is no higher than the jacks are apart, so
//   that the labels of a large roof at a close spacing do not run into one another (the
//   anchors stay where the text height m_DimTextSize puts them).

#include <functional>
#include <string>

#include "document/step_runner.h"
#include "figures/hip_jack_layout.h"
#include "figures/octagon_jacks.h"

class CRezude;

namespace document {
struct Document;
struct DocumentState;
} // namespace document
namespace drawing {
struct DimensionContext;
}

namespace figures {

struct LayoutRules {
    bool cutLengthsOnly = false;        // leave out jack lines of length 0 or less
    bool greyLastCommonChecked = false; // the notes take chkLastCommon's grey state for checked
    bool countedLayoutsOnly = false;    // an octagon layout whose jack count failed draws no jacks
    int mainSlopeEntry = 2;             // the entry whose x times 0.75 centres the hip layout's main slope
    bool labelsFitSpacing = false;      // jack labels no higher than the jacks are apart
};

// The screen writes the hip layout's main slope over the left half of the hip end (0.75 of the
// ridge end's x), the paper midway between the ridge end and the right eave (0.75 of entry 1's).
inline constexpr LayoutRules kScreenLayout{.cutLengthsOnly = false,
                                          .greyLastCommonChecked = false,
                                          .countedLayoutsOnly = false,
                                          .mainSlopeEntry = 2,
                                          .labelsFitSpacing = false};
inline constexpr LayoutRules kPaperLayout{.cutLengthsOnly = true,
                                         .greyLastCommonChecked = true,
                                         .countedLayoutsOnly = true,
                                         .mainSlopeEntry = 1,
                                         .labelsFitSpacing = true};

// Whether a jack line is drawn under the rules: a line by (0, dy) or (dx, 0) of a length above 0.
bool DrawsJack(const JackLine& line, const LayoutRules& rules);
// Whether a jack label of this value is written: only a length above 0, on every medium.
bool WritesLabel(float value);
// A text's length as the medium lays it out (the canvas's font, or drawing::DxfTextLength).
using TextLength = std::function<double(const std::string&)>;
// How far the hip end's title moves along its line, past the length label written on that
// line (a jack on the centre line of a corner layout), so that neither covers the other: the
// label's length as `measure` gives it and half a text height; 0 where no label written
// stands within a text height of the title's line. `height` is the texts' height and the
// marks' unit.
double HipEndTitleDrop(const HipJackLayout& lay, double height, const std::function<std::string(float)>& lengthText,
                       const TextLength& measure);
// The same for the main roof's title ("Common" on the jack level with the ridge end): how
// far it moves left along its line, past the length label of that jack.
double MainTitleShift(const HipJackLayout& lay, double height, const std::function<std::string(float)>& lengthText,
                      const TextLength& measure);
// How far "Commons" rises over its place (half `step` over the ridge end's line) past the
// main roof's length labels (a quarter `step` under their jacks) whose row would reach into it
// (the jack just under the ridge end): a tenth of a line clear over the highest of them; 0
// where none stands within a line of it. `height` is the line height of the title and the
// labels.
double CommonsTitleRise(const HipJackLayout& lay, double step, double height);
// The font height of the jack labels: CLng(textSize), under labelsFitSpacing no more than
// CLng(pitch), the jacks' distance in drawing units (a pitch of 0 or less does not count).
int32_t LabelHeight(double textSize, double pitch, const LayoutRules& rules);

// The dimension sizes a plan passes to Dimension2 (drawing units): offset, extension above,
// extension below, as the caller keeps them.
struct MarkSizes {
    float offset = 0, above = 0, below = 0;
};

using TextOf = std::function<std::string()>;

// ---- hip plan ---------------------------------------------------------------------------------

// After the hip end's outline (entries 0-9, and 16 with a last common), with the text set up
// (face, weight, alignment 14, the caller's height) and the pen as the outline left it:
// the hip-end slope on the ridge line a quarter of the way up and the main slope between the
// ridge line and the right eave, at 1.25 m_DimTextSize; the plan angles HipAngle1 (upright,
// outside the left eave) and HipAngle2 (under the hip-end eave); in m_dimcolor the ridge
// end's height over the hip-end wall (2 to 8) and the hip-end wall (8 to 7); with a last
// common its label "Last Common" on its line and its distance (7 to 16).
void HipPlanMarks(document::DocumentState& state, document::StepRunner& run, const drawing::DimensionContext& dims,
                  const CRezude& rezude, const MarkSizes& sizes, const TextOf& hipEndSlope, const TextOf& mainSlope,
                  bool lastCommon);

// ---- hip layout -------------------------------------------------------------------------------

// The layout's input as the window holds it: the rezude, the slope denominator, the menu marks,
// and the last common (chkLastCommon.Value not 0, FtLastCommon.Value as a Single).
HipLayoutInput HipLayoutInputOf(document::Document& doc, const CRezude& rezude);

// The layout of `rezude` on the hip end's outline as the point table holds it (entries 0, 1,
// 2 and 7, in drawing units).
HipJackLayout LayoutOnHipEnd(document::Document& doc, const CRezude& rezude);

// The layout's errors, one message each; then, when it was laid out, the jack lines from their
// feet (absolute move, relative line): the hip end's first (entries 15, 16) and the rest, the
// main roof's first (17, 18) and the rest, and a corner layout's move to where it stopped.
void DrawHipJacks(document::DocumentState& state, document::StepRunner& run, const HipJackLayout& layout,
                  const LayoutRules& rules);

// With the text set up (face, weight, the caller's height and alignment): the main slope
// (centred on its base line, at 0.75 of the rules' entry's x, an offset over the ridge end) and the
// hip end's (from its foot, right of the ridge end, a quarter of the way up), at 1.25
// m_DimTextSize; then in m_dimcolor the hip end's depth (2 to 1) and the width over the side
// eaves (4 to 5); the text left upright, right-aligned on its base line, for the labels.
void HipLayoutMarks(document::DocumentState& state, document::StepRunner& run, const drawing::DimensionContext& dims,
                    const MarkSizes& sizes, const TextOf& mainSlope, const TextOf& hipEndSlope,
                    const LayoutRules& rules);

// The hip end's title and labels (upright, a quarter text height right of each jack, ending
// one text height under the hip-end eave), the main roof's (level, ending one text height
// left of the side eave, a quarter text height under each jack; "Commons" half a text height
// over the ridge end's line; the title left past a text written on its line, as the main
// slope can be), then the notes in a column under the hip-end eave right of the ridge end.
// Lengths through MzrConverter1.
void HipLayoutLabels(document::Document& doc, document::StepRunner& run, const CRezude& rezude,
                     const HipJackLayout& layout, const LayoutRules& rules);

// ---- octagon ----------------------------------------------------------------------------------

// The octagon plan's dimensions, with the pen as it is: the left side (5 to 4), a hip (4 to 0)
// and the common run (0 to 5, its text turned half a turn).
void OctagonPlanDimensions(document::StepRunner& run, const drawing::DimensionContext& dims, const MarkSizes& sizes,
                           float textSize);

// The jacks of the octagon layout's bottom face on its outline (entries 2 and 3).
OctagonJackLayout LayoutOnOctagon(const document::DocumentState& state, const CRezude& rezude);

// The count's error, one message; the longest jacks (entries 9-10 and 11-12) and the further
// ones outward, from their feet (none after that error under countedLayoutsOnly).
void DrawOctagonJacks(document::DocumentState& state, document::StepRunner& run, const OctagonJackLayout& jacks,
                      const LayoutRules& rules);

// The lower left side's length outside it (2 to 1), the jack lengths upright under the jacks
// (left of each left jack, right of each right one; none after a failed count under
// countedLayoutsOnly) and the note right of the centre.
void OctagonLayoutMarks(document::DocumentState& state, document::StepRunner& run,
                        const drawing::DimensionContext& dims, const OctagonJackLayout& jacks, const MarkSizes& sizes,
                        const LayoutRules& rules);

} // namespace figures
