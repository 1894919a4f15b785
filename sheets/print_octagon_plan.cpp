/*
 * Records the octagon's plan view and its dimensions on the page's canvas, gives the dimension
 * colour back, then prints the page with title and table.
 */
#include "sheets/print_octagon_plan.h"

#include "document/document_state.h"
#include "drawing/cdrawfx.h"
#include "engine/rezude.h"
#include "figures/plan_marks.h"
#include "figures/plan_outlines.h"
#include "sheets/plan_sheet.h"

namespace sheets {

void RecordOctagonPlan(SheetPage& page, CRezude& r)
{
    document::DocumentState& s = page.state;
    figures::OctagonPlanOutline(s, page.run, r, StartDrawing(page));
    // The window's sizes are this plan's, the extension below twice the one above.
    SetSizes(page, {.text = 240, .offset = 120, .above = 160, .below = 320});
    LabelText(page, std::nullopt, true);
    // The four sizes are read back from the window's state, so this has to follow SetSizes, which
    // puts this plan's values there.
    figures::OctagonPlanDimensions(page.run, page.Dimensions(), {s.m_DimOffset, s.m_DimAbove, s.m_DimBelow},
                                   s.m_DimTextSize);
}

void PrintOctagonPlan(document::Document& doc, CRezude& r)
{
    SheetPage page(doc, kOctagonPlanSheet);
    RecordOctagonPlan(page, r);
    DimColorBack(page);
    page.PrintPage("Octagon Roof - Plan View", [&](SheetPage& p) { OctagonTable(p, r); });
}

} // namespace sheets
