#include "sheets/print_octagon_layout.h"

#include "common/numbers.h"
#include "document/document_state.h"
#include "drawing/cdrawfx.h"
#include "engine/rezude.h"
#include "figures/octagon_jacks.h"
#include "figures/plan_marks.h"
#include "figures/plan_outlines.h"
#include "sheets/plan_sheet.h"

namespace sheets {

namespace {

float S(double v) { return common::ToSingle(v); }

} // namespace

void RecordOctagonLayout(SheetPage& page, CRezude& r)
{
    document::DocumentState& s = page.state;
    const int16_t w = ThickPen(page);
    figures::OctagonLayoutOutline(s, page.run, r,
                                  {.outline = {.style = 0, .width = w}, .wall = {.style = 2, .width = int16_t{0}}});
    // The jacks in the dimension colour, with the outline's solid pen.
    page.run([&] { page.DrawFX().SetPenColor(s.m_dimcolor); });
    figures::OctagonJackLayout jacks;
    page.run([&] { jacks = figures::LayoutOnOctagon(s, r); });
    figures::DrawOctagonJacks(s, page.run, jacks, figures::kPaperLayout);

    PointSize(page);
    figures::MarkSizes sizes;
    page.run([&] {
        const double ph = s.pointheight;
        sizes = {S(120 * ph), S(160 * ph), S(160 * ph)};
        s.m_DimTextSize = S(280 * ph);
    });
    TextSetUp(page, s.m_DimTextSize, std::nullopt);
    figures::OctagonLayoutMarks(s, page.run, page.Dimensions(), jacks, sizes, figures::kPaperLayout);
}

void PrintOctagonLayout(document::Document& doc, CRezude& r)
{
    SheetPage page(doc, kOctagonLayoutSheet);
    RecordOctagonLayout(page, r);
    DrawingDone(page);
    page.PrintPage("Octagon Roof - Layout", [&](SheetPage& p) { OctagonTable(p, r); });
}

} // namespace sheets
