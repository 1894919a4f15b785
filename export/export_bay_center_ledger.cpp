// ExportBayCenterLedger: the centre ledger in elevation as DrawBayCenterLedger drew it (P1, P0,
// P2, P3 its corners, P5 the plate below P0): the board, the plate under it, its length and
// the height of its top above the plate, and for a bay or a dutch hip roof the title and the
// value table, whose last rows move down one slot when the fascia row is written.
#include <string>

#include "common/numbers.h"
#include "common/kinds.h"
#include "document/panel_fields.h"
#include "engine/rezude.h"
#include "export/value_texts.h"
#include "export/view_export.h"
#include "export/view_exports.h"

namespace exporting {

using common::RoofType;

namespace {

// The value table's left edge, six text steps right of the drawing; a title ends before it.
float TableColumn(const ViewExport& e)
{
    return S(e.MaxX() + 6.0 * e.T());
}

constexpr ViewExportRow kRow{.name = "ExportBayCenterLedger"};

constexpr Edge kBoard[] = {{1, 0}, {0, 2}, {2, 3}, {3, 1}};

// The fascia row, unless the fascia is cut square, then the ledger's length (at `slot`, one
// slot lower when the fascia row is written) and height above the plate, both of the rezude
// the ledger belongs to.
void LedgerRows(ViewExport& e, int fasciaSlot, int slot, CRezude& (*ledger)(const ViewExport&))
{
    document::PanelFields& panel = e.doc.panel;
    if (e.run.Condition([&] { return !e.state.Checked(Mark::mnuSettingsSquareCut); })) {
        e.Row(fasciaSlot, "Fascia = ", [&] { return LumberText(panel.LWFascia(0)); });
        ++slot;
    }
    e.Row(slot, "Center Ledger Length = ", [&] { return e.Length(ledger(e).R32); });
    e.Row(slot + 1, "Height Above Plate = ", [&] {
        const CRezude& r = ledger(e);
        return e.Length(double(r.m_Rise) + r.Heel());
    });
}

void BayTable(ViewExport& e, bool table)
{
    document::PanelFields& panel = e.doc.panel;
    e.Title("Bay Center Ledger", nullptr, [&] { return TableColumn(e); });
    if (!table)
        return;
    e.Rows({
        {0, "Projection = ", [&] { return panel.FtProjection().Text(); }},
        {1, "Width at Face = ", [&] { return panel.FtFace().Text(); }},
        {2, "Width at Back = ", [&] { return panel.FtBack().Text(); }},
        {3, "BayAngle = ", [&] { return panel.FtBayAngle().Text(); }},
        {5, "Common = ", [&] { return LumberText(panel.LWRezude(0)); }},
        {6, "Hip = ", [&] { return LumberText(panel.LWHipVal()); }},
        {7, "Ledger = ", [&] { return LumberText(panel.LWRidge()); }},
    });
    LedgerRows(e, 8, 9, [](const ViewExport& v) -> CRezude& { return v.R1(); });
}

void DutchTable(ViewExport& e, bool table)
{
    document::PanelFields& panel = e.doc.panel;
    e.Title("Dutch Center Ledger", nullptr, [&] { return TableColumn(e); });
    if (!table)
        return;
    e.Rows({
        {0, "Common Rezude Run = ", [&] { return panel.FtSpan(0).Text(); }},
        {1, "Dutch Rezude Run = ", [&] { return panel.FtSpan(2).Text(); }},
        {2, "Slope = ", [&] { return SlopeText(e.R1().Pitch(), e.R1().degrees()); }},
        {3, "Commons = ", [&] { return LumberText(panel.LWRezude(0)); }},
        {4, "Dutch Hip = ", [&] { return LumberText(panel.LWHipVal()); }},
    });
    // The ledger is of the ridge's lumber, when the dutch hip has one.
    if (e.run.Condition([&] { return e.state.Checked(Mark::mnuDutchLedger0); }))
        e.Row(5, "Dutch Ledger = ", [&] { return LumberText(panel.LWRidge()); });
    else
        e.Row(5, "Dutch Ledger = ", [] { return std::string("No Ledger"); });
    LedgerRows(e, 6, 6, [](const ViewExport& v) -> CRezude& { return v.R2(); });
}

} // namespace

void ExportBayCenterLedger(document::Document& doc, dxfwriter::CDxf& dxf)
{
    ViewExport e(doc, dxf, kRow);
    if (!e.HasCanvas())
        return;

    e.Lines(kBoard);
    // The plate the height stands on, under the ledger.
    e.LineBetween([&] { return LineEnds{{e.P(1).x, e.P(5).y}, e.P(5)}; }, LineKind::Centre);
    e.Dimension([&] { return DimensionAt{DimKind::Horizontal, e.P(0), e.P(1), {0, S(e.P(0).y + 2.0 * e.T())}}; });
    e.Dimension([&] { return DimensionAt{DimKind::Vertical, e.P(0), e.P(5), {S(e.P(0).x + 4.0 * e.T()), 0}}; });

    // Right of the drawing, level with the ledger's top.
    const bool table = e.TableAt([&] { return LegendOrigin{TableColumn(e), e.P(0).y}; });
    const int roofType = e.state.RoofType;
    if (roofType == RoofType::Bay)
        BayTable(e, table);
    else if (roofType == RoofType::DutchHip)
        DutchTable(e, table);
}

} // namespace exporting
