#pragma once
// The bay roof's plan and front view.

#include "document/document.h"

class CRezude;

namespace views {

// Draws the plan and front view of the bay of `rezude` on m_MetaFile; nothing while a bay
// dimension is 0 or while the canvas plays into Picture3.
void DrawBayPlan(document::Document& doc, CRezude& rezude);

} // namespace views
