#pragma once
// ExportOctagonLayout: the octagon's jack layout as DrawOctagonLayout drew it last (the lower
// half of the octagon at the fascia, its wall line, the jacks of the bottom side with their
// lengths, the lower left side measured), with its title, the octagon's value table and the
// note on how the jacks are measured. The jacks' places and lengths are the screen's
// (figures::LayoutOctagonJacks). Failing steps are shown titled "ExportOctagonLayout" and the
// export goes on; the file is neither opened nor closed here.

namespace dxfwriter {
class CDxf;
}

namespace document {
struct Document;
}

namespace exporting {

void ExportOctagonLayout(document::Document& doc, dxfwriter::CDxf& dxf);

} // namespace exporting
