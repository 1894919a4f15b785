#pragma once
// DrawHipLayout: the Layout tab of a hip roof. One hip end in plan (figures::HipEndOutline)
// with its jack rezudes laid out as the "&Hip Layout" menu chooses (from the hip end's centre
// line, or on centre or flush from the outside wall corners; with a last common the main-roof
// jacks are laid out below it), every jack labelled with its length (with or without the
// overhang), the titles "End Common", "Common" or "Commons", the two slopes, two dimensions
// and the notes that say how the layout was made. The arithmetic is figures::LayoutHipJacks,
// which the layout sheet and the DXF export share.
//
// A spacing that rounds below 1 draws the outline, slopes, dimensions and notes only, and
// reports one error.
//
// Left for the DXF export: entries 0-9 and 15-18 (15/16 the centre common or the outermost
// hip-end jack, 17/18 the last common or the lowest main-roof jack), colDimPoints with the
// dimensions 2 -> 1 and 4 -> 5, m_DimTextSize and m_DrawingWidth.

class CRezude;

namespace document {
struct Document;
}

namespace views {

void DrawHipLayout(document::Document& doc, CRezude& rezude);

} // namespace views
