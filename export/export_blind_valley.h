#pragma once
// ExportBlindValley: the blind valley tab that DrawBlindValley drew last, by the tab VSTab(0)
// shows: the Design sketch with its span text and five leaders, or the jack rezude, the
// valley plate or the ridge board with their dimensions and bevel note; then the tab's title,
// the table of values and, by m_CurrentTab, the angle and slope notes. The values are the
// screen's (figures::ComputeBlindValley). A main roof slope, slope or span of 0 is reported
// once; as the screen drew nothing then, the file gets only the title and the rows that need
// no value.
// Failing steps are shown titled "ExportBlindValley" and the export goes on; the file is
// neither opened nor closed here. It changes nothing of what the view left (the leaders'
// starts are not kept in the point table).

class CRezude;

namespace dxfwriter {
class CDxf;
}

namespace document {
struct Document;
}

namespace exporting {

void ExportBlindValley(document::Document& doc, dxfwriter::CDxf& dxf, CRezude& rezude);

} // namespace exporting
