#pragma once
// The gambrel's cross-section on the Design tab.

#include "document/document.h"

class CRezude;

namespace views {

// Draws the cross-section of the bottom and the top gambrel rezude on m_MetaFile.
void DrawGambrelPreview(document::Document& doc, CRezude& bottom, CRezude& top);

} // namespace views
