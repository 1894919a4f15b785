#pragma once
// ExportOctagonRezude: the diagram of the octagon hip (member type 9) or the longest jack
// (18) of Rezude1, what DrawOctagonRezude drew last on the current tab, into the open DXF
// file, in real lengths: the outline, the bevel plan (its centre or extension lines in the
// dimension colour), the dimensions on the screen's blocks, the slope, angle and bevel notes,
// the title and the legend of values. Failing steps are shown titled "ExportOctagonRezude"
// and the export goes on; the writer's LineColor and Justify and the converter's units are
// as before when it ends.

namespace dxfwriter {
class CDxf;
}

namespace document {
struct Document;
}

namespace exporting {

void ExportOctagonRezude(document::Document& doc, dxfwriter::CDxf& dxf);

} // namespace exporting
