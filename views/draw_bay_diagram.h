#pragma once
// The bay roof's key diagram on the Design tab, shown until a bay value has been derived.

#include "document/document.h"

namespace views {

// Draws the fixed key diagram of the bay values ("Projection", "Back", "Face", "Angle") on
// m_MetaFile, whatever the rezudes, the units and the bay fields hold.
void DrawBayDiagram(document::Document& doc);

} // namespace views
