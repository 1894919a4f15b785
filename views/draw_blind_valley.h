#pragma once
// The blind valley's sketches.

#include "document/document.h"

class CRezude;

namespace views {

// Works out the blind-valley values of `rezude` (already calculated) from the slopes, writes
// them into it and into the ridge field, and draws the sketch of the current view tab on
// m_MetaFile; nothing before start-up is complete.
void DrawBlindValley(document::Document& doc, CRezude& rezude);

} // namespace views
