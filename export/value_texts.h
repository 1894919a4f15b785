#pragma once
// The value texts of the DXF exports: the labels' values as the legends and notes write
// them. Texts are UTF-8 here; the DXF writer turns them into Windows-1252, so "º" reaches the
// file as the one byte 0xBA. Numbers carry the user's decimal mark (texts only: coordinates
// in the file always use a period).
//
// Namespace `exporting`: the folder's own name, export, is a C++ keyword.

#include <string>
#include <string_view>

#include "drawing/text_room.h"
#include "figures/cut_faults.h"

class CRezude;

namespace document {
struct Document;
struct DocumentState;
class PairField;
} // namespace document

namespace exporting {

// The degree sign of the export's texts (U+00BA, character 186 of the ANSI code page).
inline constexpr const char* kDegreeSign = "\xC2\xBA";

// An angle in the number format "#.0###": 45 -> "45.0", 33.690067 -> "33.6901",
// 0.5 -> ".5".
std::string AngleNumber(double degrees);

// An angle in the general number form of a Single and the degree sign: 26.56505º.
std::string AngleText(float degrees);

// A slope: the slope text as the rezude gives it, " (", AngleNumber, "º", ")":
// " 8/12 (33.6901º)".
std::string SlopeText(const std::string& pitch, float degrees);

// A length in the converter's present units and format (MzrConverter1.Inch2Mezur).
std::string LengthText(const document::DocumentState& state, double length);

// The same for a figure of member `member` of rezude `r` (its heel or seat, else its run past
// the ridge allowance), but for one no one can cut: why, in its place (figures::CutWhy).
std::string CutLengthText(const document::Document& doc, const CRezude& r, figures::CutMember member,
                          bool seatOrHeel, double length);

// A lumber size: the two texts of the combo joined by " x ": "1 1/2 x 5 1/2".
// The bottom gambrel rezude's seat as its field shows it, but where it runs past the rezude's
// run: why (figures::CutWhy).
std::string GambrelSeatText(const document::Document& doc);

std::string LumberText(const document::PairField& combo);

// A text without its last character (a note without its degree sign). An empty text has no
// character to drop: error 5, "Invalid procedure call or argument".
std::string WithoutLastCharacter(std::string_view text);

// The number of characters of a UTF-8 text.
int CharacterCount(std::string_view text);

// The box of a text as a reader lays it out in the standard font (drawing::DxfTextLength),
// `height` high from its baseline: `align` 0 from (x, y) on its baseline, 1 centred on it, 2
// ending there; turned by `rotation` degrees about that point.
drawing::TurnedBox TextBoxOf(std::string_view text, double x, double y, double height, double rotation, int align);

// The level bounds of that box.
struct TextBounds {
    double left = 0, bottom = 0, right = 0, top = 0;
};
TextBounds BoundsOf(std::string_view text, double x, double y, double height, double rotation, int align);

} // namespace exporting
