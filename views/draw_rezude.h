#pragma once
// DrawRezude: the diagram of one common (member type 0), shed (3), hip (1), valley (2) or
// unequal-span valley (14 long, 15 short) rezude in elevation: its outline with the tail
// cut, heel line, birdsmouth, kneewall and ridge cut; its dimensions; the ridge and tail
// angle notes; the bold slope title; and, on a rezude tab, the bevel sketch of a hip or
// valley. Recorded into doc.state.m_MetaFile and played into the box it serves.
//
// It draws nothing while the window is not loaded. The caller sets the member type first.
// What the DXF export of the view reads back afterwards stays in doc.state: point-table
// entries 0-8, 10 (the ridge note's anchor), 14, 18-26 (the sketch), 27-31 (kneewall),
// colDimPoints (one record per dimension, in the order drawn), pointheight and the four
// dimension sizes, and the notes m_AngleText1 (ridge end) and m_AngleText2 (tail end; only
// written where the tail note is drawn).

class CRezude;

namespace document {
struct Document;
}

namespace views {

void DrawRezude(document::Document& doc, CRezude& rezude);

} // namespace views
