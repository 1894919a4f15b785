#pragma once
// The jack layout of one hip end, as arithmetic: where every jack rezude of the left half of
// the hip end and of the left side of the main roof stands, how long it is cut, which label
// it carries, and the notes under the layout. The screen layout (DrawHipLayout), the printed
// layout sheet and the DXF export of the layout all take their counts, positions, first-jack
// runs and label values from here, so the three tell a carpenter the same lengths.
//
// Plan coordinates: x along the hip-end eave from its left outer corner, y up the left side
// eave towards the ridge. The caller gives the outline's anchor points (HipLayoutFrame) in its
// own units: drawing units with unit = scalefactor (the screen and the sheet read them from
// the point table the outline wrote), or lengths with unit = 1 (the export, the point table
// divided by scalefactor). Every position below is in those units.
//
// Three layout modes ("&Hip Layout"): jacks on centre from the centre line of the hip end
// (Center), on centre from the outside wall corners (Corners), or flush from the wall corners
// (Flush, the jack at the corner measured to its far edge). A last common rezude, when set,
// lays the main-roof jacks out on centre below it in every mode.
//
// Rules the three consumers keep alike, each where they could part:
// - a first jack's length keeps the sign of its run: a jack whose longest edge falls short of
//   the hip's face has a negative length, and every label counted from it follows;
// - the first jacks of an overhang stand within one spacing of its edge and never on it, the
//   steps counted from the overhang as it is (31.6 over 16 is one step, 32 over 16 too);
// - an adjusted hip whose end is flatter than the main roof measures its main-roof jacks to
//   where they are drawn: the hip offset comes off their runs as off their lines;
// - the corner layouts count the main-roof jacks below a last common as the centre layout
//   does, from the hip-end run with overhang plus the last common's shift;
// - a spacing that rounds below 1 lays out nothing (`drawn` false): the caller draws the
//   outline only and reports one error;
// - a label run ends at its length test, at a length that is no number, and after at most
//   32767 labels (the 16-bit counter), or, when its step cannot end it, after one label more
//   than the side has jacks.
//
// Single-precision rule: the named working values (runs, rises, lengths, steps, shifts) are
// Singles; expressions run in double; a position or value handed on is a Single.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class CRezude;

namespace document {
struct DocumentState;
}

namespace figures {

enum class HipLayoutMode : int8_t {
    Center,  // mnuHipLayoutCenter: on centre from the hip end's centre line
    Corners, // mnuHipLayoutCorners: on centre from the outside wall corners
    Flush,   // neither checked (mnuHipLayoutCornersFlush): flush from the wall corners
};

// The mode the menu marks choose: the centre item first, then the corner item, else flush.
HipLayoutMode HipLayoutModeOf(const document::DocumentState& state);

// What the layout reads: the rezude's values (Singles, in the document's length unit),
// the slope denominator, and the choices of the menu and the input panel.
struct HipLayoutInput {
    float Span = 0, Overhang = 0, HipEndSpan = 0, HipEndOverhang = 0;
    float Slope = 0, HipEndSlope = 0, spacing = 0;
    float Thickness = 0, HipValThickness = 0;
    float HipAngle1 = 0, HipAngle2 = 0; // degrees
    float CommonDifference = 0, HipEndCommonDifference = 0;
    float CommonLength2 = 0, HipEndLength2 = 0, HipEndRidgeAllowance = 0;
    bool OverhangsEqual = false;
    float m_OverhangDifference = 0, m_HipOffset = 0;
    int16_t SlopeDenominator = 12;

    HipLayoutMode mode = HipLayoutMode::Center;
    bool lastCommon = false;       // chkLastCommon.Value <> 0 (grey counts as checked)
    float lastCommonDistance = 0;  // FtLastCommon.Value as a Single: wall corner to last common
    bool overhangIncluded = false; // mnuHipLayoutJackMeasurement
};

// The rezude's part of the input (every other member left at its default).
HipLayoutInput HipLayoutInputOf(const CRezude& rezude, int16_t slopeDenominator);

// The outline's anchors in the caller's units: entry 0 (left outer corner of the hip-end
// eave), the x of entry 1 (right outer corner), entry 2 (ridge end) and entry 7 (left wall
// corner); `unit` is the caller's units per length unit.
struct HipLayoutFrame {
    float x0 = 0, y0 = 0, x1 = 0, x2 = 0, y2 = 0, x7 = 0, y7 = 0;
    float unit = 1;
};

// One jack line: from the foot, a line by (dx, dy). The screen moves to the foot and draws
// the line relative to it.
struct JackLine {
    float footX = 0, footY = 0;
    float dx = 0, dy = 0;
};

// The first jack of one label run: its plan run to its longest edge (less the hip's half
// thickness across the plan angle), its rise, its length along the slope (with the run's
// sign), the length of the first labelled jack (`length` moved back by the overhang steps
// in the corner-counted runs with the overhang included, else `length`), and the face's
// overhang measured along its slope.
struct FirstJack {
    float run = 0, rise = 0, length = 0;
    float firstLength = 0;
    float overhangLength = 0;
};

// A length label: the value (length units) and the position of its jack's line across the
// run (x on the hip end, y on the main roof). `index` is the run's counter i; with the
// overhang excluded a corner-counted run skips labels of 0 or less but keeps counting.
struct JackLabel {
    float value = 0;
    float mark = 0;
    int16_t index = 0;
};

enum class LayoutTitle : int8_t { EndCommon, Common, Commons };

// "End Common", "Common", "Commons".
const char* LayoutTitleText(LayoutTitle title);

// A title and the line it names: x of the hip end's centre line ("End Common"), y of the
// common ("Common"), or y of the ridge end, from which on there are only commons ("Commons":
// the screen writes it above that line, the others below).
struct TitleAt {
    LayoutTitle title = LayoutTitle::EndCommon;
    float mark = 0;
};

struct LayoutSide {
    // Hip end: the centre common (centre layout) or the outermost jack (corner layouts),
    // point-table entries 15 (foot) and 16 (end). Main roof: the last common (centre layout,
    // or a last common set) or the lowest jack (corner layouts without one), entries 17 and
    // 18.
    JackLine first;
    // The further jack lines, in drawing order (a corner layout stops at the ridge end).
    std::vector<JackLine> jacks;
    // Corner layouts: the first foot past the ridge end, where the loop stopped; the pen
    // moves there before the test, so it widens the drawing's bounds.
    std::optional<JackLine> stoppedAt;
    int16_t count = 0;         // the bound of the jack loop (HipEndJacks, SideJacks)
    int16_t overhangSteps = 0; // corner layouts: jack positions stepped into the overhang
    float jackStep = 0;        // change of a jack's plan length from one jack to the next
    FirstJack firstJack;
    std::optional<TitleAt> title;
    std::vector<JackLabel> labels;
};

struct HipJackLayout {
    // False when the spacing rounds below 1 (or is no number): nothing below is laid out.
    bool drawn = false;
    float spanWithOverhang = 0;       // Span + Overhang
    float hipEndSpanWithOverhang = 0; // HipEndSpan + HipEndOverhang
    float lastCommonShift = 0;        // last common distance - HipEndSpan; 0 without one
    float lastCommonRunShift = 0;     // that shift in plan run of a main-roof jack
    LayoutSide hipEnd;
    LayoutSide main;
    // Run-time errors met, in order (11: the spacing rounds to 0; 6: a count that does not
    // fit); the caller reports each once. The step that met one laid out nothing further.
    std::vector<int> errors;
};

// The whole layout of `in`, placed on the outline `at`.
HipJackLayout LayoutHipJacks(const HipLayoutInput& in, const HipLayoutFrame& at);

// Jack positions that a corner layout steps from the wall corner into an overhang: none for
// an overhang up to one spacing, else so many that the first jack stands within one spacing
// of the overhang's edge and not on it.
int16_t OverhangSteps(float overhang, float spacing);

// ---- notes -----------------------------------------------------------------------------------

// One line of the notes column: its line number (1 the first, under the hip-end eave) and
// its text.
struct LayoutNote {
    int16_t line = 0;
    std::string text;
};

struct HipLayoutNotesInput {
    HipLayoutMode mode = HipLayoutMode::Center;
    bool overhangIncluded = false;
    int chkLastCommon = 0;        // the box's Value: the last-common notes only for 1
    std::string lastCommonText;   // FtLastCommon.Text as shown
    float m_OverhangDifference = 0;
    float m_HipOffset = 0;
    float m_WallHeightDifference = 0;
};

// The notes of the screen layout and the printed sheet, in order. The offset and the wall
// height are told as sizes (their text without a sign): the note's word says the direction.
std::vector<LayoutNote> HipLayoutNotes(const HipLayoutNotesInput& in,
                                       const std::function<std::string(float)>& lengthText);

} // namespace figures
