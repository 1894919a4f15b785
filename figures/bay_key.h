#pragma once
// The bay's key diagram, as the screen's Design view (DrawBayDiagram) and the printed key
// diagram sheet both draw it while the four bay values are not complete: a sample bay in
// plan at fixed drawing units, whatever the project and the units, whose dimensions carry
// the names of the bay fields and whose left corner carries the word "Angle"; and the
// dotted lines that close the bay angle, which the bay plan draws the same way.
//
// Coordinates are drawing units, y up; the wall line (the back) lies on y = 0 and the bay
// projects downwards. Pn is entry n of state.m_Points. Every statement runs as one step of
// the caller's runner.

#include <string>

#include "document/step_runner.h"
#include "figures/rezude_outline.h"

namespace document {
struct DocumentState;
class PanelFields;
} // namespace document
namespace drawing {
struct DimensionContext;
}

namespace figures {

// Whether a bay value is missing: the product of the values of FtFace, FtBack, FtBayAngle and
// FtProjection is 0. The bay and dutch hip plans draw nothing then, and their exports write
// nothing.
bool BayFieldsEmpty(document::PanelFields& panel);

// Whether the view of `tab` of the roof type draws nothing while BayFieldsEmpty holds: the
// bay's member tabs (their switch rows stop), the bay plan (the Design tab once a bay
// dimension was derived) and the dutch hip plan (their frames leave). A sheet or an export of
// such a tab has nothing to show then either.
bool ViewNeedsBayValues(int roofType, int tab, int bayDerivedField);

// What such a view waits for, as the end of a sentence: the four bay dimensions of a bay
// roof, the two runs a dutch hip's bay is made of. A bay roof whose bay was refused as one
// that cannot be built (m_BayNotBuilt) gives that cause instead.
std::string BayValuesWanted(const document::DocumentState& state);

// The length of a bay side running `projection` across at `angleDegrees` to the wall line:
// L := projection x tan(90 - angle), then L := sqrt(projection² + L²), each a Single (the
// projection / sin(angle) of the plan).
float BaySideLength(double projection, double angleDegrees);

// The two dotted lines that close the bay angle: from the point of the wall line one side
// length `side` from each corner, P11 = (P0.X + side, P0.Y) and P18 = (P1.X - side, P1.Y), to
// the far end of that side (P3 and P2). `dotted` is set before the lines, `solid` after;
// the line object is left absolute.
void BayAngleLines(document::DocumentState& state, document::StepRunner& run, float side, const Pen& dotted,
                   const Pen& solid);

// The sample bay: P0 (0, 0), P1 (1200, 0) the wall line, P2 (840, -360) and P3 (360, -360)
// the face, sides at 45 degrees; then its angle lines (P11, P18 at 509.11688 from the
// corners). Starts with a move to the origin, drawn in the pen the line object holds.
void BayKeyOutline(document::DocumentState& state, document::StepRunner& run, const Pen& dotted,
                   const Pen& solid);

// The three dimensions of the sample bay, labelled with the field names, in this order:
// "Projection" (vertical P1-P2), "Back" (aligned P0-P1), "Face" (aligned P2-P3), with
// m_DimOffset, m_DimAbove, m_DimBelow and m_DimTextSize.
void BayKeyDimensions(document::DocumentState& state, document::StepRunner& run,
                      const drawing::DimensionContext& dimensions);

// The word "Angle", baseline left, at P0 + AngleDistance(112.5, W), W its width in the text
// object's font: the angle is the number 112.5 taken as radians, which puts the word below
// the wall line and right of the corner, inside the bay. Leaves the line object absolute
// and TextAlign 24.
void BayKeyAngleLabel(document::DocumentState& state, document::StepRunner& run);

} // namespace figures
