#pragma once
// ExportBayRezude: the diagram of a bay rezude (Rezude1 of a bay roof: the common, 10, the
// hip, 11, or the ledger, 12) or of a dutch hip's rezude (Rezude2 of a dutch hip roof: the
// common or the hip), what DrawBayRezude drew last on the current tab, into the open DXF
// file, in real lengths: the outline, the bevel plan of a hip or ledger, the dimensions on
// the screen's blocks, the slope, angle and bevel notes, the title and one of five legends.
// Failing steps are shown titled "ExportBayRezude" and the export goes on.

namespace dxfwriter {
class CDxf;
}

namespace document {
struct Document;
}

namespace exporting {

void ExportBayRezude(document::Document& doc, dxfwriter::CDxf& dxf);

} // namespace exporting
