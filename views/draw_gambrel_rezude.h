#pragma once
// DrawGambrelRezude: the diagram of a gambrel rezude in elevation: the bottom rezude (member
// type 19, Rezude1, tab "Gambrel Bottom") with its tail cut and, on purlins, the joint cut
// and purlin at the slope break; or the top rezude (20, Rezude2, tab "Gambrel Top") with the
// ridge board and its support at the slope break (purlin, flush or raised wall with its top
// plate). Its dimensions, the cut-angle notes and the bold slope title. Recorded into
// doc.state.m_MetaFile and played into the box it serves. No guard.
//
// Read at the moment it draws: the support items (mnuGambrelPurlins, ...WallSupport,
// ...WallSupportRaised), the rezude's Purlins, the fascia cut items, rise over run, and the
// panel's FTUpperFascia (raised wall).
//
// Left in doc.state for the DXF export: the outline's point-table entries (P17 the plate or
// purlin corner that P11 held before the dimensions), 14 (bottom rezude), colDimPoints (one
// record per dimension, in the order drawn), pointheight and the four dimension sizes,
// m_DrawingWidth, m_AngleText1 (TopAngle) and m_AngleText2 (where a lower note is drawn).

class CRezude;

namespace document {
struct Document;
}

namespace views {

void DrawGambrelRezude(document::Document& doc, CRezude& rezude);

} // namespace views
