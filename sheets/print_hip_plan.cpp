/*
 * Draws and prints the plan view of a hip end, with its title and value table. The recording reads
 * the optional last-common distance once and uses it for both the outline and the marks. Text
 * sizes are set after the outline, since they depend on what is drawn, and before the marks that
 * use them.
 */
#include "sheets/print_hip_plan.h"

#include <optional>
#include <string>

#include "common/kinds.h"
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

using common::RezudeKind;

namespace {

// The overhang mark is looked at only when the rises differ; with equal rises it has no effect on
// the title.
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
    const document::DocumentState& s = page.state;
    document::PanelFields& panel = page.doc.panel;
    // Decided by the member type, whereas the title compares the rises.
    auto bastard = [&r] { return r.RezudeType() == RezudeKind::BastardHip; };
    TableColumn runs{0,
                     1,
                     {Row("Common Rezude Run = ", LengthText(s, [&r] { return r.Span(); })),
                      Row("Common Overhang = ", LengthText(s, [&r] { return r.Overhang(); }))}};
    AddRowIf(page, runs, bastard, Row("Hip End Common Run = ", LengthText(s, [&r] { return r.HipEndSpan(); })));
    AddRowIf(page, runs, bastard, Row("Hip End Overhang = ", LengthText(s, [&r] { return r.HipEndOverhang(); })));
    TableColumn lumber = HipLumberColumn(page);
    // The same test as in RecordHipPlan, so the row appears when the drawing is asked for a last
    // common. Any nonzero box value counts, the grey state included.
    AddRowIf(page, lumber, [&panel] { return panel.chkLastCommon().Value() != 0; },
             Row("Last Common (distance o.c. from corner) = ", [&panel] { return panel.FtLastCommon().Text(); }));
    page.Table({std::move(runs), HipSlopeColumn(r), std::move(lumber)});
}

} // namespace

void RecordHipPlan(SheetPage& page, CRezude& r)
{
    document::DocumentState& s = page.state;
    const figures::PlanPens pens = StartDrawing(page);
    // Empty means no last common, which differs from a distance of 0. It also stays empty if the
    // reading step does not finish, and then the outline and the marks both go without.
    std::optional<double> lastCommon;
    if (page.run.Condition([&] { return page.doc.panel.chkLastCommon().Value() != 0; }))
        page.run([&] { lastCommon = page.doc.panel.FtLastCommon().Value(); });
    figures::HipEndOutline(s, page.run, r, pens, lastCommon);

    SetSizes(page, {.text = 240});
    const figures::MarkSizes sizes = PlanSizes(page);
    LabelText(page, drawing::CTextFX::kCentreBottom, false);
    figures::HipPlanMarks(
        s, page.run, page.Dimensions(), r, sizes, [&] { return SlopeMark(s, r.HipEndPitch(), r.HipEndDegrees()); },
        [&] { return SlopeMark(s, r.Pitch(), r.degrees()); }, lastCommon.has_value());
}

// The colour is given back after the recording and before the title, table and page are made.
void PrintHipPlan(document::Document& doc, CRezude& r)
{
    SheetPage page(doc, kHipPlanSheet);
    RecordHipPlan(page, r);
    DimColorBack(page);
    const std::string title = TitleOf(page);
    page.PrintPage(title, [&](SheetPage& p) { Table(p, r); });
}

} // namespace sheets
