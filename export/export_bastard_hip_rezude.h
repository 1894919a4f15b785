#pragma once
// ExportBastardHipRezude: the diagram of a rezude of a hip roof whose hip end has a slope of
// its own (what DrawBastardHipRezudes drew last on the current tab: the common, member type
// 0, the hip-end common, 17, or the bastard hip, 16) into the open DXF file, in real
// lengths: the outline, the bevel plan on the bastard hip's tab, the dimensions on the
// screen's blocks, the slope, angle and bevel notes, the title and the legend of values.
// Failing steps are shown titled "ExportBastardHipRezude" and the export goes on.

class CRezude;

namespace dxfwriter {
class CDxf;
}

namespace document {
struct Document;
}

namespace exporting {

void ExportBastardHipRezude(document::Document& doc, dxfwriter::CDxf& dxf, CRezude& Rezude);

} // namespace exporting
