#pragma once
// The texts of a rezude's elevation that the screen diagram and the printed sheet write
// alike, after their dimensions: the ridge plumb-cut angle note, the tail-cut angle note of
// a hip or valley under the square cut, and the bold slope title at the top left of what is
// recorded so far.
//
// Angle notes are the angle in the "Fixed" format (two decimals, the user's decimal mark)
// followed by "º" (U+00BA, character 186 of the ANSI code page): "56.31º". They are kept
// in state.m_AngleText1 (ridge end) and state.m_AngleText2 (tail end, replaced only when
// the tail note is written), where the DXF export reads them back.
//
// Each statement is one step of the caller's runner.

#include <optional>
#include <string>

#include "document/step_runner.h"

class CRezude;

namespace document {
struct DocumentState;
}

namespace figures {

// The degree sign of the notes and titles, UTF-8.
inline constexpr const char* kDegreeSign = "\xC2\xBA";

// An angle note: Fixed format and the degree sign.
std::string AngleNoteText(double degrees);

// The angle between the ridge plumb cut and the top edge, in degrees (a Single):
// atan(SlopeDenominator / slope) for a common or shed (types 0, 3), atan(HIPVAL / slope) for
// every other member type.
float RidgeCutAngle(const document::DocumentState& state, int32_t rezudeType, float slope);

// The ridge note (TextAlign 8 at P10 := (P0.X + m_DimOffset, P0.Y + FontSize)), then, when
// the square cut is checked and the member is a hip or valley (1, 2, 14, 15) and its
// outline gave the cut's angle, the tail note (TextAlign 2 at (P2.X - m_DimOffset, P2.Y)),
// then the slope title: the rezude's Pitch or HipPitch with rise over run, else its degrees
// or HipDegrees in the general number format and "º"; bold, 360 x pointheight high,
// TextAlign 0, at (MinX, MaxY) of the recording. The text object stays bold.
void RezudeNotes(document::DocumentState& state, document::StepRunner& run, const CRezude& rezude, float slope,
                 std::optional<float> tailCutAngle);

} // namespace figures
