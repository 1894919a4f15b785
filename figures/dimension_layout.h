#pragma once
// Where Dimension2 writes the text of a horizontal dimension, so that a view can keep two
// dimensions on one line from writing their texts over each other. Lengths in drawing units;
// texts measured with the text object's font as it stands (after a dimension: the dimension
// font, in which Dimension2 measures too).

#include <cstdint>

namespace document {
struct DocumentState;
}

namespace figures {

// A text's horizontal extent on the drawing.
struct TextSpan {
    double left = 0;
    double right = 0;
};

// The text of a horizontal dimension between entries p1 and p2 drawn with FlipText 1 and the
// window's sizes (m_DimAbove, m_DimTextSize, m_DimOffset): the converter's text of their
// distance, centred between them, or, when the distance is less than its width + 2 x
// DimAbove, moved right by DimTextSize + 2.5 x DimOffset (`pushed`).
struct DimensionText {
    TextSpan span;
    bool pushed = false;
};
DimensionText HorizontalDimensionText(const document::DocumentState& state, int16_t p1, int16_t p2);

// A text's box on the drawing.
struct TextBox {
    double left = 0, right = 0, bottom = 0, top = 0;
    bool Overlaps(const TextBox& other) const
    {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
};

// The text of a vertical dimension from entry `lower` up to entry `upper` (one above the
// other), drawn `below` to their left with outside arrows and FlipText 3 (turned level), as
// Dimension2 writes it: centred on the dimension line, half a text height under the middle,
// and 2 x DimAbove + 2 x DimOffset lower when the dimension is shorter than 1.5 text heights;
// its base line a fifth of the height up from the box's bottom.
TextBox LevelTextOfVerticalDimension(const document::DocumentState& state, int16_t lower, int16_t upper, float below);

// The overhang run (entries o1, o2) and the run of the rezude (r1, r2, to its right) are
// dimensioned on one line under the rezude, the run at runLine x DimBelow. Returns the
// overhang's line: 3 (with the run) unless its text, pushed right out of its short span,
// would come within an offset of the run's text, or, the run lying lower, reach past the
// run's left end (where the run's extension line comes down): then runLine + 3, below the
// run's line.
float OverhangLine(const document::DocumentState& state, int16_t o1, int16_t o2, int16_t r1, int16_t r2,
                   float runLine);

} // namespace figures
