#pragma once
// DrawBayCenterLedger: the Center Ledger tab of a bay roof (Rezude1) and of a dutch hip roof
// (Rezude2), the rezude of member type 13: the centre ledger in elevation, as long as the
// rezude's R32 and as deep as its ridge board, its upper edge at the rise plus the heel; the
// length dimensioned above it, the height of the upper edge to its right. It draws into
// whatever box the canvas plays into.
//
// Left for the DXF export: entries 0-3 and 5, the dimensions 1 -> 0 and 0 -> 5, and the
// window's dimension sizes (m_DimOffset, m_DimAbove, m_DimBelow, m_DimTextSize).

class CRezude;

namespace document {
struct Document;
}

namespace views {

void DrawBayCenterLedger(document::Document& doc, CRezude& rezude);

} // namespace views
