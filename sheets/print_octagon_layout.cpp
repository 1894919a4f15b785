/*
 * Records the lower half of an octagon with its jacks, then prints it with a title and table. One
 * jack layout is worked out and handed to both the drawing and the marks, so lengths and lines
 * agree.
 */
#include "sheets/print_octagon_layout.h"

#include "document/document_state.h"
#include "drawing/cdrawfx.h"
#include "engine/rezude.h"
#include "figures/octagon_jacks.h"
#include "figures/plan_marks.h"
#include "figures/plan_outlines.h"
#include "sheets/plan_sheet.h"

namespace sheets {

void RecordOctagonLayout(SheetPage& page, CRezude& r)
{
    document::DocumentState& s = page.state;
    figures::OctagonLayoutOutline(s, page.run, r, StartDrawing(page));
    // The jacks in the dimension colour, with the outline's solid pen.
    page.run([&] { page.DrawFX().SetPenColor(s.m_dimcolor); });
    // Declared outside the step that fills it, because two later calls read it; if that step fails
    // they get the empty layout.
    figures::OctagonJackLayout jacks;
    page.run([&] { jacks = figures::LayoutOnOctagon(s, r); });
    figures::DrawOctagonJacks(s, page.run, jacks, figures::kPaperLayout);

    SetSizes(page, {.text = 280});
    const figures::MarkSizes sizes = PlanSizes(page);
    LabelText(page, std::nullopt, false);
    figures::OctagonLayoutMarks(s, page.run, page.Dimensions(), jacks, sizes, figures::kPaperLayout);
}

void PrintOctagonLayout(document::Document& doc, CRezude& r)
{
    SheetPage page(doc, kOctagonLayoutSheet);
    RecordOctagonLayout(page, r);
    DimColorBack(page);
    page.PrintPage("Octagon Roof - Layout", [&](SheetPage& p) { OctagonTable(p, r); });
}

} // namespace sheets
