#pragma once
// The octagon's value table, the same on the plan and on the jack layout: runs, overhangs,
// the side wall, the two slopes, the spacing, the common difference and the lumber, at the
// table origin the export set with TableAt. The rows stand 1.5 T apart in three groups
// (slots 0-4, 6-9, 11-13); the fascia row only without the square cut, the other rows keep
// their slots. In imperial mode the spacing reads in inches and a fraction; the converter's
// units are given back after it.

namespace exporting {

class ViewExport;

void OctagonValueRows(ViewExport& e);

} // namespace exporting
