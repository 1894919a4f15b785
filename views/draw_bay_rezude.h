#pragma once
// DrawBayRezude: the diagram of one member of a bay or a dutch hip in elevation: the bay or
// dutch common (member type 10), the bay or dutch hip (11) or the bay ledger (12). Its
// outline with the tail cut, heel line, birdsmouth and ridge cut; its dimensions; the ridge
// and tail angle notes; the bold slope title; and for the hip and the ledger the plan sketch
// of their end cuts with the bevel notes of the bay angle. Recorded into doc.state.m_MetaFile
// and played into the box it serves; m_DrawingWidth := the played drawing's width.
//
// Unlike DrawRezude it draws whether or not the window has loaded. The caller sets the
// member type first. A rezude too short for its plumb cut (rise plus heel below it) gets
// rise plus heel as its PlumbCut (common) or HipValPlumbCut (hip); the ledger's setter keeps
// nothing. The bay angle comes from doc.panel.FtBayAngle(): its Value (the hip's bevels,
// half of it) and its Text (the ledger's bevel, as shown).
//
// What the DXF export of the view reads back stays in doc.state: entries 0-8 and 14, 10 (the
// ridge note's anchor), the sketch (hip 18-25 with its centre line 24-25; ledger 18-21 with
// the dotted ends 22 and 23), colDimPoints (one record per dimension, in the order drawn),
// pointheight and the dimension sizes, m_AngleText1 (ridge end) and m_AngleText2 (tail end,
// hip and ledger under the square cut only).

class CRezude;

namespace document {
struct Document;
}

namespace views {

void DrawBayRezude(document::Document& doc, CRezude& rezude);

} // namespace views
