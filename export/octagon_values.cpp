/*
 * Fills the octagon's table from the first rezude, the panel's fields and, for the side wall, the
 * point table. Each value is a callback that runs when its row is written, so the rows do not
 * depend on one another.
 */
#include "export/octagon_values.h"

#include "document/panel_fields.h"
#include "engine/rezude.h"
#include "export/value_texts.h"
#include "export/view_export.h"

namespace exporting {

void OctagonValueRows(ViewExport& e)
{
    document::PanelFields& panel = e.doc.panel;
    // A callback rather than a reference, so a missing rezude raises its error inside the row that
    // reads it, not here.
    auto R = [&]() -> CRezude& { return e.R1(); };
    // The side wall is measured off the drawing, so it is divided by scalefactor: 300 drawing
    // units at 2 give 150.
    e.Rows({
        {0, "Common Run = ", [&] { return e.Length(R().Span()); }},
        {1, "Common Overhang = ", [&] { return panel.FtOverhang(0).Text(); }},
        {2, "Hip Run = ", [&] { return e.Length(R().HipValSpan()); }},
        {3, "Hip Overhang = ", [&] { return e.Length(R().HipValOverhang()); }},
        {4, "Side Wall Length = ",
         [&] { return e.Length((double(e.Raw(7).X) - e.Raw(6).X) / e.state.scalefactor); }},
        {6, "Common Slope = ", [&] { return SlopeText(R().Pitch(), R().degrees()); }},
        {7, "Hip Slope = ", [&] { return SlopeText(R().HipPitch(), R().HipDegrees()); }},
    });
    auto spacing = [&] { e.Row(8, "Rezude Spacing = ", [&] { return e.Length(R().spacing()); }); };
    if (e.run.Condition([&] { return e.state.SlopeDenominator == 12; }))
        e.WithUnits(controls::FractInch, spacing);
    else
        spacing();
    e.Rows({
        {9, "Common Difference = ", [&] { return e.Length(R().CommonDifference()); }},
        {11, "Common/Jack Rezude = ", [&] { return LumberText(panel.LWRezude(0)); }},
        {12, "Hip Rezude= ", [&] { return LumberText(panel.LWHipVal()); }},
    });
    if (e.run.Condition([&] { return !e.state.Checked(document::Mark::mnuSettingsSquareCut); }))
        e.Row(13, "Fascia = ", [&] { return LumberText(panel.LWFascia(0)); });
}

} // namespace exporting
