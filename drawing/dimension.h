#pragma once
// Dimension lines: two extension lines, a dimension line with an arrowhead at each end and
// the measured length as text, drawn through the window's line and text objects, with the
// dimension's geometry appended to the collection of dimension points (one record of 37
// items: eight segments of four numbers, then x, y, text, angle and justification, all
// lengths divided by the scale factor) from which the DXF export rebuilds the dimension.
//
// A record is built whole before it is appended: a dimension that fails part way shows its
// error and leaves the collection as it was, so every later record keeps its place.

#include <cstdint>
#include <optional>
#include <string>

#include "drawing/dimension_context.h"

namespace drawing {

// Direction codes of Dimension2.
inline constexpr int32_t kDimAligned = 1, kDimHorizontal = 2, kDimVertical = 3;

// Where a text turned by FlipText 1 that does not fit between its arrows moves: DimTextSize +
// 2.5 DimOffset to the right (+X), or as far to the left where the right is taken.
enum class TextAside : int8_t { Right, Left };

// Draws one dimension between the point-table entries Point1 and Point2 (drawing units) and
// appends its record. Its text moves along its line (or past it) clear of a text already
// written on the canvas that it would cover. Writes point-table entry 10 (the text point) and, as the case may be,
// 11, 12, 14 and 33. An error shows "number - description" titled "Dimension2" (or
// "DimText" for an error of the text) and ends the call without appending anything.
void Dimension2(const DimensionContext& ctx, int32_t Direction, int16_t Point1, int16_t Point2, float DimOffset,
                float DimAbove, float DimBelow, float DimTextSize, int16_t FlipArrows, int32_t FlipText,
                int16_t FlipSide, const std::optional<std::string>& textstring = std::nullopt,
                TextAside aside = TextAside::Right);

// Writes a dimension text at point-table entry 10 and appends its five items. `Angle` is
// the dimension angle in radians, turned by FlipText (1 half a turn, 2 +90 degrees, 3 -90
// degrees), then by half a turn where it would read upside down or top to bottom: every
// dimension text reads left to right or bottom to top (above -90 and up to 90 degrees).
// `alignment` is a GDI text alignment of a left, right or centre run on the top, bottom or
// base line; any other value is refused with error 5. An error shows
// "number - description" titled "DimText", puts the text object's angle back and appends
// nothing.
void DimText(const DimensionContext& ctx, const std::string& length, float DimTextSize, float Angle,
             int32_t FlipText, std::optional<int32_t> alignment = std::nullopt);

} // namespace drawing
