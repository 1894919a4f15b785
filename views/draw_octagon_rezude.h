#pragma once
// DrawOctagonRezude: the diagram of the octagon roof's hip (member type 9, tab "Octagon
// Hip") or longest jack (18, tab "Longest Jack") in elevation: its outline with the square
// tail cut or the plumb fascia cut and level cut, the dotted heel line, seat and ridge plumb
// cut; its dimensions; the ridge note and the hip's square tail-cut note; the bold slope
// title; and a plan sketch of the stock with its "67.5º bevel" / "22.5º bevel" labels,
// below the diagram or left of it. Recorded into doc.state.m_MetaFile and played into the box
// it serves. No guard: the caller sets the member type and runs CalculateOctagon first.
//
// Left in doc.state for the DXF export: point-table entries 0-8, 10 (the ridge note's
// anchor), 14 and 18-26 (the sketch), colDimPoints (one record per dimension, in the order
// drawn), pointheight and the four dimension sizes, m_AngleText1 (ridge end) and
// m_AngleText2 (the hip's tail under the square cut; otherwise kept). m_DrawingWidth is kept.

class CRezude;

namespace document {
struct Document;
}

namespace views {

void DrawOctagonRezude(document::Document& doc, CRezude& rezude);

} // namespace views
