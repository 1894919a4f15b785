#include "sheets/print_octagon_plan.h"

#include "common/numbers.h"
#include "document/document_state.h"
#include "drawing/cdrawfx.h"
#include "engine/rezude.h"
#include "figures/plan_marks.h"
#include "figures/plan_outlines.h"
#include "sheets/plan_sheet.h"

namespace sheets {

namespace {

float S(double v) { return common::ToSingle(v); }

} // namespace

void RecordOctagonPlan(SheetPage& page, CRezude& r)
{
    document::DocumentState& s = page.state;
    figures::OctagonPlanOutline(s, page.run, r, StartDrawing(page));
    PointSize(page);
    // The window's sizes are this plan's: the extension below twice the one above.
    const figures::MarkSizes sizes = Sizes(page, 240);
    page.run([&] {
        s.m_DimOffset = sizes.offset;
        s.m_DimAbove = sizes.above;
        s.m_DimBelow = S(double(s.m_DimAbove) + s.m_DimAbove);
    });
    TextSetUp(page, std::nullopt, std::nullopt);
    page.run([&] { page.DrawFX().SetPenColor(s.m_dimcolor); });
    figures::OctagonPlanDimensions(page.run, page.Dimensions(), {s.m_DimOffset, s.m_DimAbove, s.m_DimBelow},
                                   s.m_DimTextSize);
}

void PrintOctagonPlan(document::Document& doc, CRezude& r)
{
    SheetPage page(doc, kOctagonPlanSheet);
    RecordOctagonPlan(page, r);
    DrawingDone(page);
    page.PrintPage("Octagon Roof - Plan View", [&](SheetPage& p) { OctagonTable(p, r); });
}

} // namespace sheets
