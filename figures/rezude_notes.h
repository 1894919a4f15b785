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

#include <cstdint>
#include <optional>
#include <string>

#include "document/step_runner.h"

class CRezude;

namespace drawing {
class CMetaFile;
}

namespace document {
struct DocumentState;
}

namespace figures {

// The member types a diagram writes its notes for, each family with its own table:
//
//   family      type  ridge cut angle           tail note  title (rise over run | degrees)
//   Rezude      0, 3  atan(SD / slope)          -          Pitch | degrees
//               1     atan(HIPVAL / slope)      square     HipPitch | HipDegrees
//               2 14 15 atan(HIPVAL / slope)    square     HipPitch | HipDegrees
//               other atan(HIPVAL / slope)      -          (none)
//   Bay         10    atan(SD / slope)          -          Pitch | degrees
//               11    atan(R37 / slope)         square     HipPitch | HipDegrees
//               12    atan(R36 / slope)         square     LedgerPitch | LedgerDegrees
//               other as 10
//   BastardHip  0     atan(SD / Slope)          -          Pitch | degrees
//               17    atan(SD / HipEndSlope)    square     HipEndPitch | HipEndDegrees
//               16    atan(SD / HipValSlope)    square     HipPitch | HipDegrees
//               other as 0, no title
//
// SD is SlopeDenominator, `slope` the rezude's Slope as the caller read it at its start; the
// bastard hip's members divide by their own slope. "square": only under the square cut.
enum class NoteMembers : int8_t { Rezude, Bay, BastardHip };

// The degree sign of the notes and titles, UTF-8.
inline constexpr const char* kDegreeSign = "\xC2\xBA";

// The rise of a slope box as a slope text writes it, by the one pitch text rule, from the
// rise as the rezudes take it (a Single): over 12 to its seven digits (at most seven decimals,
// never an exponent), over 1000 the whole
// number of engine::PitchRise. A rise kept in full from an angle writes as the rezude's pitch
// text does (12 tan 30 = 6.928203, 1000 tan 22.4896 = 414), not as its box rounds it nor to
// the fifteen digits of its double.
std::string FieldRiseText(double rise, int32_t slopeDenominator);

// A slope's angle as a title or label writes it: the Single in the general format (up to
// seven digits and at most seven decimals, never an exponent, the user's decimal mark) and
// the degree sign.
std::string DegreesText(float degrees);

// An angle note: Fixed format and the degree sign.
std::string AngleNoteText(double degrees);

// The angle between the ridge plumb cut and the top edge, in degrees (a Single):
// atan(SlopeDenominator / slope) for a common or shed (types 0, 3), atan(HIPVAL / slope) for
// every other member type.
float RidgeCutAngle(const document::DocumentState& state, int32_t rezudeType, float slope);
// The same for any family of the table above.
float RidgeCutAngle(const document::DocumentState& state, const CRezude& rezude, float slope, NoteMembers members);

// The top of a title hung from the top of everything recorded on `canvas`, starting at
// `left`: there, or, where it would cover a text already written (a note by a steep rezude's
// ridge end, a dimension's by a flat one's top edge), standing on it, a tenth of its height
// clear. The canvas prints each text at its whole units, so the title stands the slack and a
// unit (drawing::ApartOnGrid) from the texts: one within the slack alone can print into it.
float TitleTop(const drawing::CMetaFile& canvas, const std::string& title, double left);

// Where a note written from x (starting there to the right, or ending there) with its bottom
// (or its top) at y stands clear of the texts already written on `canvas`, as they print
// (their descent included): at x, or, where it would cover one (a dimension's by a member's
// end), past it by `gap`, away from it. The canvas prints each text at its whole units, so the
// note stands the slack and a unit (drawing::ApartOnGrid) from the texts, and moves at least
// that far past one.
float NoteClearX(const drawing::CMetaFile& canvas, const std::string& note, bool rightward, bool hangs, double x,
                 double y, double gap);

// Where a level note hanging from (x, y) to the right (TextAlign kLeftTop) stands clear of the
// texts already written on `canvas` (their descent included), by drawing::ClearNotePlace
// within the canvas's bounds: there, or, where it would cover one, at the nearest free place
// within three of its heights, a quarter height clear of a text on its line where there is
// room; there where no place is free. The screen's and page's counterpart of the DXF's
// ExportRun::ClearPlace.
struct NotePlace {
    float x = 0, y = 0;
};
NotePlace NoteClearPlace(const drawing::CMetaFile& canvas, const std::string& note, double x, double y);

// The ridge note (TextAlign 8 at P10 := (P0.X + m_DimOffset, P0.Y + FontSize)), then, when
// the square cut is checked, the member has a tail note (table above) and its outline gave
// the cut's angle, the tail note (TextAlign 2 at (P2.X - m_DimOffset, P2.Y)), then the slope
// title: the member's pitch text with rise over run, else its degrees in the general number
// format and "º"; bold, 360 x pointheight high, TextAlign 0, at (MinX, MaxY) of the
// recording. The text object stays bold.
void RezudeNotes(document::DocumentState& state, document::StepRunner& run, const CRezude& rezude, float slope,
                 std::optional<float> tailCutAngle, NoteMembers members = NoteMembers::Rezude);

} // namespace figures
