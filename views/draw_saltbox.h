#pragma once
// The dual slope roof's section on the Design tab.

#include "document/document.h"

class CRezude;

namespace views {

// Draws the section of the dual slope roof on m_MetaFile: the front rezude from the ridge
// board down to the left, the ridge board, the rear rezude down to the right, each with its
// tail cut, birdsmouth and kneewall birdsmouth; the wall-height and run dimensions and the
// two slope titles. Nothing before the window has loaded.
void DrawSaltbox(document::Document& doc, CRezude& front, CRezude& rear);

} // namespace views
