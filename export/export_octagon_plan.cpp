// ExportOctagonPlan: the octagon as DrawOctagonPlan drew it (the centre, entry 0, and the
// corners 1 to 8): the hips as centre lines, the sides, a side, a hip run and the common run,
// the title centred on the octagon and the value table right of corner 1.
#include <string>

#include "common/numbers.h"
#include "document/panel_fields.h"
#include "engine/rezude.h"
#include "export/value_texts.h"
#include "export/view_export.h"
#include "export/view_exports.h"

namespace exporting {

namespace {

using document::Mark;

float S(double v) { return common::ToSingle(v); }

constexpr ViewExportRow kRow{.name = "ExportOctagonPlan"};

} // namespace

void ExportOctagonPlan(document::Document& doc, dxfwriter::CDxf& dxf)
{
    ViewExport e(doc, dxf, kRow);
    if (!e.HasCanvas())
        return;
    document::PanelFields& panel = doc.panel;

    for (int k = 1; k <= 8; ++k)
        e.Line(0, k, LineKind::Centre);
    for (int k = 1; k <= 7; ++k)
        e.Line(k, k + 1);
    e.Line(1, 8);

    // The left side, the hip from corner 4 and the common run from the centre to the left side.
    e.Dimension([&] { return DimensionAt{DimKind::Aligned, e.P(5), e.P(4), {S(e.P(4).x - 4.0 * e.T()), e.P(4).y}}; });
    e.Dimension([&] { return DimensionAt{DimKind::Aligned, e.P(4), e.P(0), {e.P(4).x, S(e.P(4).y + 4.0 * e.T())}}; });
    e.Dimension([&] { return DimensionAt{DimKind::Horizontal, e.P(0), e.P(5), {0, S(e.P(5).y - 3.0 * e.T())}}; });

    e.Title("Octagon Roof - Plan View", [&] { return S((double(e.P(2).x) + e.P(3).x) / 2); });

    if (!e.TableAt([&] { return LegendOrigin{S(e.P(1).x + 2.0 * e.T()), e.P(1).y}; }))
        return;
    auto R = [&]() -> CRezude& { return e.R1(); };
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
    // The spacing in inches and a fraction in imperial mode; the converter's units are given
    // back after the row, written or not.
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
    if (e.run.Condition([&] { return !e.state.Checked(Mark::mnuSettingsSquareCut); }))
        e.Row(13, "Fascia = ", [&] { return LumberText(panel.LWFascia(0)); });
}

} // namespace exporting
