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
    const int16_t w = ThickPen(page);
    page.run([&] { page.DrawFX().SetDrawWidth(w); });
    page.run([&] { page.DrawFX().SetEntryMode(0); });
    figures::OctagonPlanOutline(s, page.run, r,
                                {.outline = {.style = 0, .width = w}, .wall = {.style = 2, .width = int16_t{0}}});
    PointSize(page);
    page.run([&] {
        const double ph = s.pointheight;
        s.m_DimOffset = S(120 * ph);
        s.m_DimAbove = S(160 * ph);
        s.m_DimBelow = S(double(s.m_DimAbove) + s.m_DimAbove);
        s.m_DimTextSize = S(240 * ph);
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
