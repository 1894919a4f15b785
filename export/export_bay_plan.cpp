// ExportBayPlan: the bay's Design view. Once a bay value is derived, the plan and the front
// view as DrawBayPlan drew them (plan P0-P3 with the angle lines to P11 and P18, the front
// view's fascia band and roof outline above it), four dimensions (the side only below 90
// degrees), the bay angle, the title and the value table; before, the key diagram as
// DrawBayDiagram drew it, with the field names beside its three dimensions and no table.
#include <functional>
#include <string>

#include "common/numbers.h"
#include "document/panel_fields.h"
#include "engine/angles.h"
#include "engine/rezude.h"
#include "dxfwriter/cdxf.h"
#include "export/value_texts.h"
#include "export/view_export.h"
#include "export/view_exports.h"
#include "figures/bay_key.h"

namespace exporting {

namespace {

constexpr ViewExportRow kRow{.name = "ExportBayPlan"};

constexpr LineKind C = LineKind::Centre;
// clang-format off
constexpr Edge kPlan[] = {
    {0, 1}, {1, 2}, {2, 3}, {3, 0},   // back, right side, face, left side
    {3, 11, C}, {2, 18, C},           // the lines closing the bay angle
};
constexpr Edge kFrontView[] = {
    {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 13}, {13, 4}, // fascia band and roof outline
    {6, 9}, {9, 15}, {7, 17}, {17, 16},               // hips and the corners below them
    {5, 14},                                          // top of the fascia band
};
// clang-format on

void KeyDiagram(ViewExport& e)
{
    // The three dimensions carry the field names as their block texts; the same names stand
    // beside them, centred, save where a name would stand on its dimension's own (the word
    // is there already).
    auto name = [&](const std::function<LabelAt()>& what) {
        e.run([&] {
            const LabelAt l = what();
            const double rotation = l.rotation ? double(l.rotation->value) : 0.0;
            if (!e.ShownByADimension(l.text, l.x, l.y, e.T(), rotation, 1))
                e.dxf.DXFText(l.text, l.x, l.y, l.height, l.rotation);
        });
    };
    e.WithJustify("C", [&] {
        e.Dimension([&] { return DimensionAt{DimKind::Vertical, e.P(1), e.P(2), {S(e.P(1).x + 4.0 * e.T()), 0}}; });
        name([&] {
            return LabelAt{"Projection", S(e.P(1).x + 3.5 * e.T()), e.Real((double(e.Raw(1).Y) + e.Raw(3).Y) / 2),
                           std::nullopt, 90};
        });
        e.Dimension([&] { return DimensionAt{DimKind::Horizontal, e.P(0), e.P(1), {0, S(e.P(0).y + 3.0 * e.T())}}; });
        name([&] {
            return LabelAt{"Back", S(e.Real(double(e.Raw(0).X) + e.Raw(1).X) / 2.0), S(e.P(0).y + 3.5 * e.T())};
        });
        e.Dimension([&] { return DimensionAt{DimKind::Horizontal, e.P(2), e.P(3), {0, S(e.P(2).y - 3.0 * e.T())}}; });
        name([&] {
            return LabelAt{"Face", S(e.Real(double(e.Raw(2).X) + e.Raw(3).X) / 2.0), S(e.P(2).y - 2.5 * e.T())};
        });
    });
    e.Label([&] { return LabelAt{"Angle", S(e.P(0).x + double(e.T())), S(e.P(0).y + e.T() / 2.0)}; });
}

void Plan(ViewExport& e)
{
    document::PanelFields& panel = e.doc.panel;
    e.Lines(kFrontView);

    e.Dimension([&] { return DimensionAt{DimKind::Vertical, e.P(1), e.P(2), {S(e.P(1).x + 4.0 * e.T()), 0}}; });
    e.Dimension([&] { return DimensionAt{DimKind::Horizontal, e.P(0), e.P(1), {0, S(e.P(0).y + 3.0 * e.T())}}; });
    e.Dimension([&] { return DimensionAt{DimKind::Horizontal, e.P(3), e.P(2), {0, S(e.P(3).y - 3.0 * e.T())}}; });
    if (e.run.Condition([&] { return panel.FtBayAngle().Value() < 90; }))
        e.Dimension([&] { return DimensionAt{DimKind::Aligned, e.P(0), e.P(3), {S(e.P(0).x - 4.0 * e.T()), e.P(0).y}}; });

    // The bay angle inside the left corner, half the angle down from the back line, as far
    // from the corner as its text is estimated wide (one text step a character).
    float dx = 0, dy = 0;
    if (e.run([&] {
            const double angle = -panel.FtBayAngle().Value() * engine::kDegToRad / 2;
            const double width = double(CharacterCount(panel.FtBayAngle().Text())) * e.T();
            WindowAngleDistance(e.doc, angle, width, dx, dy);
        }))
        e.Label([&] { return LabelAt{panel.FtBayAngle().Text(), S(double(e.P(0).x) + dx), S(e.P(0).y - 1.5 * e.T())}; });

    // The table two text steps right of the drawing; the title ends before it.
    const auto column = [&] { return S(e.MaxX() + 2.0 * e.T()); };
    e.Title("Bay Plan View & Front View", nullptr, column);

    if (!e.TableAt([&] { return LegendOrigin{column(), e.P(0).y}; }))
        return;
    auto R = [&]() -> CRezude& { return e.R1(); };
    e.Rows({
        {0, "Projection = ", [&] { return panel.FtProjection().Text(); }},
        {1, "Width at Face = ", [&] { return panel.FtFace().Text(); }},
        {2, "Width at Back = ", [&] { return panel.FtBack().Text(); }},
        {3, "BayAngle = ", [&] { return panel.FtBayAngle().Text(); }},
        {5, "Common Slope = ", [&] { return SlopeText(R().BayCommonPitch(), R().degrees()); }},
        {6, "Common Overhang = ", [&] { return panel.FtOverhang(0).Text(); }},
        {7, "Common Heel = ", [&] { return e.Length(R().CommonHeel()); }},
        {8, "Common Seat = ", [&] { return CutLengthText(e.doc, R(), figures::CutMember::Common, true, R().CommonSeat()); }},
        {11, "Common = ", [&] { return LumberText(panel.LWRezude(0)); }},
        {12, "Hip = ", [&] { return LumberText(panel.LWHipVal()); }},
        {13, "Ledger = ", [&] { return LumberText(panel.LWRidge()); }},
        {14, "Fascia = ", [&] { return LumberText(panel.LWFascia(0)); }},
        {16, "Height Above Plate = ", [&] { return e.Length(double(R().m_Rise) + R().Heel()); }},
    });
}

} // namespace

void ExportBayPlan(document::Document& doc, dxfwriter::CDxf& dxf)
{
    ViewExport e(doc, dxf, kRow);
    if (!e.HasCanvas())
        return;
    const bool plan = e.state.m_BayDerivedField != 0;
    // The plan's view draws nothing, and leaves the point table as it was, while a bay value
    // is 0: there is no plan to write then.
    if (plan && e.run.Condition([&] { return figures::BayFieldsEmpty(doc.panel); }))
        return;
    e.Lines(kPlan);
    if (plan)
        Plan(e);
    else
        KeyDiagram(e);
}

} // namespace exporting
