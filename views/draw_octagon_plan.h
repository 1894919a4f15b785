#pragma once
// DrawOctagonPlan: the Design tab of an octagon roof: the eight hips dotted from the centre
// (100, 100), the eight sides through their ends, and three dimensions (the left side, hip 4
// and the centre's distance to the left side). Draws nothing while the canvas plays into
// Picture3 (another tab shows), and then keeps colDimPoints as it was, so the DXF export of
// the plan still finds the dimensions of the plan shown.
//
// DrawOctagonLayout: the Octagon Layout tab: the lower half of the octagon at the fascia and,
// dotted, at the walls, the jacks of the bottom face (figures::LayoutOctagonJacks) each
// labelled upright with its length, one dimension on the lower left side, and the note
// "* jacks are measured along longest edge". The caller has calculated the longest jack.
//
// Left for the DXF exports: the plan's entries 0 (the centre) and 1-8, its dimensions 5 -> 4,
// 4 -> 0, 0 -> 5; the layout's entries 0-12 (10 and 12 as its dimension leaves them) and its
// one dimension 2 -> 1; m_DimTextSize (280 x pointheight in the layout), m_DrawingWidth.

class CRezude;

namespace document {
struct Document;
}

namespace views {

void DrawOctagonPlan(document::Document& doc, CRezude& rezude);
void DrawOctagonLayout(document::Document& doc, CRezude& rezude);

} // namespace views
