#pragma once
// DrawDutchPlan: the Design tab of a dutch hip roof: the end in plan (back line, face, the
// dotted hip lines and ticks), above it the front elevation (the end's fascia, the centre
// ledger line, the main roof's end profile, the wall ticks) and to the right of that the
// side elevation (the main fascia, the dutch slope, the step up to the main ridge). Only the
// plan is dimensioned: the projection and the face.
//
// Draws nothing while the product of the four dutch-end fields (face, back, bay angle,
// projection) is 0, nor while the canvas plays into Picture3; either way everything stays as
// the last view left it. The gap between the figures is the sum of m_PlanDimSizes 0-2, the room
// of the plan's dimensions: drawn from three times the dutch rezude's Depth x scalefactor,
// then again with the sizes each drawing leaves until they come to rest, so the plan is the
// same whatever was drawn before it.
//
// Left for the DXF export: entries 0-9, 11, 13-32, the dimensions 1 -> 2 and 2 -> 3, the
// sizes in m_PlanDimSizes 0-2, m_DimTextSize and m_DrawingWidth.

class CRezude;

namespace document {
struct Document;
}

namespace views {

void DrawDutchPlan(document::Document& doc, CRezude& mainRezude, CRezude& dutchRezude);

} // namespace views
