// ExportOctagonPlan: the octagon as DrawOctagonPlan drew it (the centre, entry 0, and the
// corners 1 to 8): the hips as centre lines, the sides, a side, a hip run and the common run,
// the title centred on the octagon and the value table right of corner 1 (and of the
// dimensions' texts in its band).
#include "common/numbers.h"
#include "export/octagon_values.h"
#include "export/view_export.h"
#include "export/view_exports.h"

namespace exporting {

namespace {

constexpr ViewExportRow kRow{.name = "ExportOctagonPlan"};

} // namespace

void ExportOctagonPlan(document::Document& doc, dxfwriter::CDxf& dxf)
{
    ViewExport e(doc, dxf, kRow);
    if (!e.HasCanvas())
        return;

    for (int k = 1; k <= 8; ++k)
        e.Line(0, k, LineKind::Centre);
    for (int k = 1; k <= 7; ++k)
        e.Line(k, k + 1);
    e.Line(1, 8);

    // The left side, the hip from corner 4 and the common run from the centre to the left side.
    e.Dimension([&] { return DimensionAt{DimKind::Aligned, e.P(5), e.P(4), {S(e.P(4).x - 4.0 * e.T()), e.P(4).y}}; });
    e.Dimension([&] { return DimensionAt{DimKind::Aligned, e.P(4), e.P(0), {e.P(4).x, S(e.P(4).y + 4.0 * e.T())}}; });
    e.Dimension([&] { return DimensionAt{DimKind::Horizontal, e.P(0), e.P(5), {0, S(e.P(5).y - 3.0 * e.T())}}; });

    // The table two text steps right of corner 1, or past the dimensions' texts standing in
    // its rows' band (13 rows down from the first, a text step over it): a small plan's hip
    // run reaches there. The title ends before it.
    const auto column = [&] {
        const double t = e.T(), top = e.P(1).y;
        return e.ColumnPastDimensionTexts(S(e.P(1).x + 2.0 * t), top + t, top - 1.5 * 13 * t);
    };
    e.Title("Octagon Roof - Plan View", [&] { return S((double(e.P(2).x) + e.P(3).x) / 2); }, column);

    if (!e.TableAt([&] { return LegendOrigin{column(), e.P(1).y}; }))
        return;
    OctagonValueRows(e);
}

} // namespace exporting
