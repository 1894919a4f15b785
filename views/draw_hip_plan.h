#pragma once
// DrawHipPlan: the Design tab of a hip roof (equal slopes, or a hip end of its own slope):
// one hip end in plan with its eaves, hips, a piece of the ridge and the dotted walls, the
// last common rezude when one is set, the slopes of the main roof and of the hip end, the
// hip's two plan angles, and two or three dimensions. Draws nothing while the canvas plays
// into Picture3 (another tab shows): then even colDimPoints keeps what it held.
//
// Left for the DXF export: entries 0-9 and, with a last common, 16 (figures::HipEndOutline);
// colDimPoints with the dimensions 2 -> 8, 8 -> 7 and, with a last common, 7 -> 16; the
// sizes in m_PlanDimSizes 3-5 and m_DimTextSize; m_DrawingWidth.

class CRezude;

namespace document {
struct Document;
}

namespace views {

void DrawHipPlan(document::Document& doc, CRezude& rezude);

} // namespace views
