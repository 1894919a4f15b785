#pragma once
// DrawBastardHipRezudes: the diagram of one rezude of a hip roof whose hip end has a slope of
// its own, in elevation: the main roof's common (member type 0), the hip-end common (17) or
// the bastard hip (16). Its outline with the tail cut, heel line, birdsmouth and ridge cut;
// its dimensions; the ridge and tail angle notes; the bold slope title; and, for the bastard
// hip on a rezude tab, the plan sketch of its end cuts with the bevels HipAngle1 and
// HipAngle2. Recorded into doc.state.m_MetaFile and played into the box it serves.
//
// It draws nothing while the window is not loaded. The caller sets the member type first.
// What the DXF export of the view reads back stays in doc.state: entries 0-8, 10 (the ridge
// note's anchor), 14, the sketch 18-24 (24 = 18) with its centre line 25-26, colDimPoints
// (one record per dimension, in the order drawn), pointheight and the dimension sizes,
// m_AngleText1 (ridge end) and m_AngleText2 (tail end, 17 and 16 under the square cut only).

class CRezude;

namespace document {
struct Document;
}

namespace views {

void DrawBastardHipRezudes(document::Document& doc, CRezude& rezude);

} // namespace views
