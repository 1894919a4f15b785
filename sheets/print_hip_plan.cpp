#include "sheets/print_hip_plan.h"

#include <optional>
#include <string>

#include "common/numbers.h"
#include "document/document_state.h"
#include "document/panel_fields.h"
#include "drawing/ctextfx.h"
#include "engine/rezude.h"
#include "figures/plan_marks.h"
#include "figures/plan_outlines.h"
#include "sheets/plan_sheet.h"
#include "sheets/value_texts.h"

namespace sheets {

namespace {

std::string TitleOf(SheetPage& page)
{
    if (EqualRises(page))
        return "Hip Roof - Plan View";
    if (page.run.Condition([&] { return page.state.Checked(document::Mark::mnuHipLayoutOverhangsEqual); }))
        return "Bastard Hip Roof - Plan View (adjusted to make overhangs equal)";
    return "Bastard Hip Roof - Plan View";
}

void Table(SheetPage& page, const CRezude& r)
{
    document::PanelFields& panel = page.doc.panel;
    auto bastard = [&r] { return r.RezudeType() == 16; };
    TableColumn runs{0, 1, {LengthRow(page, "Common Rezude Run = ", [&r] { return r.Span(); }),
                            LengthRow(page, "Common Overhang = ", [&r] { return r.Overhang(); })}};
    AddRowIf(page, runs, bastard, LengthRow(page, "Hip End Common Run = ", [&r] { return r.HipEndSpan(); }));
    AddRowIf(page, runs, bastard, LengthRow(page, "Hip End Overhang = ", [&r] { return r.HipEndOverhang(); }));
    TableColumn lumber = HipLumberColumn(page);
    AddRowIf(page, lumber, [&panel] { return panel.chkLastCommon().Value() != 0; },
             Row("Last Common (distance o.c. from corner) = ", [&panel] { return panel.FtLastCommon().Text(); }));
    page.Table({std::move(runs), HipSlopeColumn(r), std::move(lumber)});
}

} // namespace

void RecordHipPlan(SheetPage& page, CRezude& r)
{
    document::DocumentState& s = page.state;
    const figures::PlanPens pens = StartDrawing(page);
    std::optional<double> lastCommon;
    if (page.run.Condition([&] { return page.doc.panel.chkLastCommon().Value() != 0; }))
        page.run([&] { lastCommon = page.doc.panel.FtLastCommon().Value(); });
    figures::HipEndOutline(s, page.run, r, pens, lastCommon);

    PointSize(page);
    const figures::MarkSizes sizes = Sizes(page, 240);
    TextSetUp(page, 1.25 * s.m_DimTextSize, drawing::CTextFX::kCentreBottom);
    figures::HipPlanMarks(
        s, page.run, page.Dimensions(), r, sizes, [&] { return SlopeMark(s, r.HipEndPitch(), r.HipEndDegrees()); },
        [&] { return SlopeMark(s, r.Pitch(), r.degrees()); }, lastCommon.has_value());
}

void PrintHipPlan(document::Document& doc, CRezude& r)
{
    SheetPage page(doc, kHipPlanSheet);
    RecordHipPlan(page, r);
    DrawingDone(page);
    const std::string title = TitleOf(page);
    page.PrintPage(title, [&](SheetPage& p) { Table(p, r); });
}

} // namespace sheets
