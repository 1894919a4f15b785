/*
 * Prepares what the bay sheets put around a drawing: the outline pen, the margin and two table
 * columns. Pen and margin take effect at once, as steps of the caller's runner, whereas the
 * columns are only returned, for the sheet to place. Their rows are callables that hold a
 * reference to the panel, so the panel must outlive any column built from it.
 */
#include "sheets/bay_sheet_steps.h"

#include <cmath>
#include <string>

#include "common/kinds.h"
#include "common/numbers.h"
#include "document/document_state.h"
#include "document/panel_fields.h"
#include "drawing/cdrawfx.h"
#include "drawing/cmetafile.h"
#include "figures/pencil.h"
#include "figures/rezude_notes.h"
#include "platform/printer_object.h"
#include "sheets/value_texts.h"
#include "sheets/widest_pen.h"

namespace sheets::bay {

using common::RoofType;

namespace {

using common::single::S;

} // namespace

int16_t ScaledOutlineWidth(double scaleWidth, double drawingWidth, int lineWeight)
{
    // A page 10000 wide, a drawing 5000 wide and a weight of 3 give 3 / 2 x 3 = 4.5, which ends as
    // 4 if WidestPenAtMost lets it through. Dividing by the inner quotient is what turns a drawing
    // width of 0 into 0: that quotient becomes infinite, as long as the page width is not 0 too.
    const double width = WidestPenAtMost(3 / (scaleWidth / drawingWidth) * lineWeight);
    return common::ToInt16(double(common::ToInt32(width)));
}

int16_t SetOutlinePen(SheetPage& page, OutlineWidth width)
{
    document::DocumentState& s = page.state;
    // Stays 0 if the step that works it out fails; where the runner carries on, the pen is then
    // set with that width.
    int16_t w = 0;
    page.run([&] {
        w = width == OutlineWidth::Scaled
                ? ScaledOutlineWidth(page.Printer().ScaleWidth(), s.m_DrawingWidth, s.m_linewidth)
                : s.m_linewidth;
    });
    OutlinePen(page, w);
    return w;
}

void Margins(document::DocumentState& state, document::StepRunner& run, float left, float below, float right,
             float above)
{
    figures::Pencil pen(state, run);
    pen.Mode(0);
    // With bounds of 0 to 100 by 0 to 50 and margins of 10, the moves go to (110, 60) and then
    // (-10, -10). Both are coordinates, not offsets, hence the absolute mode set first.
    pen.Step([&] {
        const drawing::CMetaFile& c = pen.Canvas();
        pen.FX().MoveToPoint(S(double(c.MaxX()) + right), S(double(c.MaxY()) + above));
    });
    pen.Step([&] {
        const drawing::CMetaFile& c = pen.Canvas();
        pen.FX().MoveToPoint(S(double(c.MinX()) - left), S(double(c.MinY()) - below));
    });
}

TableColumn FirstColumn(document::PanelFields& panel, int32_t roofType)
{
    TableColumn column{0, 1, {}};
    if (roofType == RoofType::Bay)
        column.rows = {Row("Projection = ", [&panel] { return panel.FtProjection().Text(); }),
                       Row("Width at Face = ", [&panel] { return panel.FtFace().Text(); }),
                       Row("Width at Back = ", [&panel] { return panel.FtBack().Text(); }),
                       Row("BayAngle = ", [&panel] { return panel.FtBayAngle().Text() + figures::kDegreeSign; })};
    else if (roofType == RoofType::DutchHip)
        column.rows = {Row("Main Rezude Run = ", [&panel] { return panel.FtSpan(0).Text(); }),
                       Row("Dutch Rezude Run = ", [&panel] { return panel.FtSpan(2).Text(); })};
    return column;
}

TableColumn LumberColumn(SheetPage& page, int32_t roofType, int numerator, int denominator, const char* dutchCommon,
                         bool fasciaOnAnyRoof)
{
    document::PanelFields& panel = page.doc.panel;
    const RowText common = [&panel] { return LumberText(panel.LWRezude(0)); };
    const RowText hip = [&panel] { return LumberText(panel.LWHipVal()); };
    const RowText ledger = [&panel] { return LumberText(panel.LWRidge()); };
    TableColumn column{numerator, denominator, {}};
    if (roofType == RoofType::Bay) {
        column.rows = {Row("Bay Common = ", common), Row("Bay Hip = ", hip), Row("Bay Ledger = ", ledger)};
    } else if (roofType == RoofType::DutchHip) {
        column.rows = {Row(dutchCommon, common), Row("Dutch Hip = ", hip)};
        // A dutch hip gets its third row either way, so the fascia row keeps its place in the
        // column.
        if (page.run.Condition([&] { return page.state.Checked(document::Mark::mnuDutchLedger0); }))
            column.rows.push_back(Row("Dutch Ledger = ", ledger));
        else
            column.rows.push_back([] { return std::string("Dutch Ledger = No Ledger"); });
    } else if (!fasciaOnAnyRoof) {
        // The column goes back without rows, and the square-cut setting is not read.
        return column;
    }
    // On a roof that is neither bay nor dutch hip, this is the only row the column can have.
    if (!page.run.Condition([&] { return page.state.Checked(document::Mark::mnuSettingsSquareCut); }))
        column.rows.push_back(Row("Fascia = ", [&panel] { return LumberText(panel.LWFascia(0)); }));
    return column;
}

} // namespace sheets::bay
