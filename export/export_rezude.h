#pragma once
// ExportRezude: the diagram of a common, shed, hip or valley rezude (what DrawRezude drew
// last on the current tab) into the open DXF file, in real lengths: the outline from the
// point table, one DIMENSION per dimension block in the screen's order, the slope, angle and
// bevel notes, the title and the legend of values. The file is neither opened nor closed
// here. Failing steps are shown titled "ExportRezude" and the export goes on.

class CRezude;

namespace dxfwriter {
class CDxf;
}

namespace document {
struct Document;
}

namespace exporting {

// `Kneewall` is what the command passes (the rezude's kneewall is not 0); the routine does not
// read it: whether the kneewall is written follows the rezude's own kneewall and the roof
// type, as on screen (figures::KneewallCase).
void ExportRezude(document::Document& doc, dxfwriter::CDxf& dxf, CRezude& Rezude, bool Kneewall);

} // namespace exporting
