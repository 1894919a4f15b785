// ExportDutchPlan: the dutch hip's Design view as DrawDutchPlan drew it: the plan of the dutch
// end (P0-P3, the walls continued to P17 and P20, the centre line P23-P19, the hips to P24 and
// P18), the front view (fascia band, walls, main roof, dutch ledger) and the side view (fascia
// band, wall, dutch rezude, the step to the main ridge), two dimensions, the title and the
// value table below the side view.
#include <string>

#include "common/numbers.h"
#include "document/panel_fields.h"
#include "engine/rezude.h"
#include "export/value_texts.h"
#include "export/view_export.h"
#include "export/view_exports.h"
#include "figures/bay_key.h"

namespace exporting {

namespace {

constexpr ViewExportRow kRow{.name = "ExportDutchPlan"};

constexpr LineKind C = LineKind::Centre;
// clang-format off
constexpr Edge kOutline[] = {
    // plan: left wall, outer wall, right wall, back line, centre line, hips
    {17, 3}, {3, 2}, {2, 20}, {24, 18}, {23, 19}, {3, 24, C}, {2, 18, C},
    // front view: fascia band, walls, main roof, dutch ledger
    {4, 5}, {5, 8}, {8, 13}, {13, 4}, {11, 32}, {15, 16}, {5, 9}, {9, 8}, {7, 6},
    // side view: fascia band, wall, dutch rezude, step up to the main roof and its ridge
    {25, 26}, {25, 21}, {21, 22}, {30, 31}, {21, 27}, {27, 28}, {28, 29},
};
// clang-format on

} // namespace

void ExportDutchPlan(document::Document& doc, dxfwriter::CDxf& dxf)
{
    ViewExport e(doc, dxf, kRow);
    if (!e.HasCanvas())
        return;
    document::PanelFields& panel = doc.panel;
    // The view draws nothing, and leaves the point table as it was, while a bay value is 0.
    if (e.run.Condition([&] { return figures::BayFieldsEmpty(panel); }))
        return;

    e.Lines(kOutline);

    e.Dimension([&] { return DimensionAt{DimKind::Vertical, e.P(1), e.P(2), {S(e.P(1).x + 4.0 * e.T()), 0}}; });
    e.Dimension([&] { return DimensionAt{DimKind::Horizontal, e.P(3), e.P(2), {0, S(e.P(3).y - 3.0 * e.T())}}; });

    e.Title("Dutch Hip - Plan View, Front View, Side View");

    // Right of the side view's wall, level with the plan's back line; past the plan's run
    // dimension where the plan reaches that far (a short dutch run beside a long main run).
    if (!e.TableAt([&] {
            const double t = e.T();
            const float top = e.P(0).y;
            return LegendOrigin{e.ColumnPastDimensionTexts(S(e.P(30).x + 2.0 * t), top + t, top - 1.5 * 11 * t), top};
        }))
        return;
    auto R = [&]() -> CRezude& { return e.R1(); };
    e.Rows({
        {0, "Common Rezude Run = ", [&] { return panel.FtSpan(0).Text(); }},
        {1, "Dutch Rezude Run = ", [&] { return panel.FtSpan(2).Text(); }},
        {2, "Common Slope = ", [&] { return SlopeText(R().Pitch(), R().degrees()); }},
        {3, "Common Overhang = ", [&] { return panel.FtOverhang(0).Text(); }},
        {4, "Common Heel = ", [&] { return e.Length(R().CommonHeel()); }},
        {5, "Common Seat = ", [&] { return CutLengthText(e.doc, R(), figures::CutMember::Common, true, R().CommonSeat()); }},
        {7, "Common Rezudes = ", [&] { return LumberText(panel.LWRezude(0)); }},
        {8, "Ridge = ", [&] { return LumberText(panel.LWRidge()); }},
        {9, "Fascia = ", [&] { return LumberText(panel.LWFascia(0)); }},
        {10, "Dutch Hip Rezude= ", [&] { return LumberText(panel.LWHipVal()); }},
    });
    // The ledger is of the ridge's lumber, when there is one.
    if (e.run.Condition([&] { return e.state.Checked(Mark::mnuDutchLedger0); }))
        e.Row(11, "Dutch Ledger Rezude = ", [&] { return LumberText(panel.LWRidge()); });
    else
        e.Row(11, "Dutch Ledger Rezude = ", [] { return std::string("No Ledger"); });
}

} // namespace exporting
