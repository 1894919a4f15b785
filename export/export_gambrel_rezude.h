#pragma once
// ExportGambrelRezude: the diagram of a gambrel rezude, the bottom (member type 19) or the
// top (20), what DrawGambrelRezude drew last for it, into the open DXF file, in real lengths:
// the outline with the purlin or the wall and plate at the slope break and the ridge board,
// the dimensions on the screen's blocks, the slope note, the cut-angle notes, the title and
// the legend of values. It keeps the cut angles' texts in m_AngleText1 (and, for the top
// rezude on purlins, m_AngleText2), as the screen does. Failing steps are shown titled
// "ExportGambrelRezude" and the export goes on.

class CRezude;

namespace dxfwriter {
class CDxf;
}

namespace document {
struct Document;
}

namespace exporting {

void ExportGambrelRezude(document::Document& doc, dxfwriter::CDxf& dxf, CRezude& Rezude);

} // namespace exporting
