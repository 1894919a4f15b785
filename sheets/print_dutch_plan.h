#pragma once
// The printed design sheet of the dutch hip: the plan of the dutch end, its front view and
// the side view (sheets/dutch_plan_paper.h), the projection and the face dimensioned on the
// plan, under the title "Dutch Hip - Plan View, Front View, Side View", with a table of the
// runs, the main slope, overhang, heel and seat, and the lumber (the fascia only without the
// square cut; the ledger's lumber, or "No Ledger").

#include <cstdint>

#include "document/document.h"

class CRezude;

namespace sheets {

class SheetPage;

void PrintDutchPlan(document::Document& doc, CRezude& main, CRezude& dutch);

// The sheet's recording up to its dimensions (the frame's steps 1 to 6), on the page's
// canvas; what PrintDutchPlan prints.
void RecordDutchPlan(SheetPage& page, CRezude& main, CRezude& dutch);

// The outline's pen width: 9 x m_linewidth x m_DrawingWidth / pageWidth, halves to even, so
// a drawing as wide as the screen's prints its lines about 9 x m_linewidth twips thick. The
// sheet passes the printable width of the page upright. A drawing width of 0 (no screen
// drawing has set it) gives 0, the thinnest pen.
int16_t DutchOutlineWidth(int16_t linewidth, int32_t drawingWidth, float pageWidth);

} // namespace sheets
