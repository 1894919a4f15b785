// ExportHipPlan: the hip end in plan as DrawHipPlan drew it (entries 0-9, and 16 with a last
// common): its eaves, hips, ridge piece and walls, the ridge end's height and the hip-end
// wall's length (and the last common's distance), the slope and hip angle notes, the title
// and the value table right of the right eave.
#include <string>

#include "common/numbers.h"
#include "document/hip_end.h"
#include "document/panel_fields.h"
#include "engine/rezude.h"
#include "export/value_texts.h"
#include "export/view_export.h"
#include "export/view_exports.h"
#include "figures/rezude_notes.h"

namespace exporting {

namespace {

constexpr ViewExportRow kRow{.name = "ExportHipPlan"};

// The value table's left edge: two text steps right of the main roof's eave, or past the
// dimensions' texts standing in the rows' band (13 rows down from the first, a text step over
// it).
float TableColumn(ViewExport& e)
{
    const double t = e.T(), top = e.P(5).y;
    return e.ColumnPastDimensionTexts(S(e.P(5).x + 2.0 * t + e.R1().Overhang()), top + t, top - 1.5 * 13 * t);
}

} // namespace

void ExportHipPlan(document::Document& doc, dxfwriter::CDxf& dxf)
{
    ViewExport e(doc, dxf, kRow);
    if (!e.HasCanvas())
        return;
    document::PanelFields& panel = doc.panel;

    e.Lines(kHipRoofOutline);
    // The check box as a number: checked (1) and greyed (2) both draw the last common.
    const bool lastCommon = e.run.Condition([&] { return panel.chkLastCommon().Value() != 0; });
    if (lastCommon)
        e.LineBetween([&] { return LineEnds{{e.P(0).x, e.P(16).y}, {e.P(2).x, e.P(16).y}}; });

    // The ridge end above the hip-end wall right of the right eave, the hip-end wall below
    // the hip-end eave, the last common left of the left eave.
    e.Dimension([&] {
        return DimensionAt{DimKind::Vertical, e.P(2), e.P(8), {S(e.P(8).x + 4.0 * e.T() + e.R1().Overhang()), 0}};
    });
    e.Dimension([&] {
        return DimensionAt{DimKind::Horizontal, e.P(8), e.P(7),
                           {0, S(e.P(7).y - 3.0 * e.T() - e.R1().HipEndOverhang())}};
    });
    if (lastCommon) {
        e.Label([&] {
            return LabelAt{"Last Common", S((double(e.P(0).x) + e.P(2).x) / 2), S(e.P(16).y + e.T() / 2.0)};
        });
        e.Dimension([&] {
            return DimensionAt{DimKind::Vertical, e.P(7), e.P(16),
                               {S(e.P(7).x - 4.0 * e.T() - e.R1().Overhang()), 0}};
        });
    }

    std::string title;
    if (e.run([&] {
            if (document::HipEndShowsMainSlope(panel, e.state.SlopeDenominator))
                title = "Hip Roof - Plan View";
            else if (e.state.Checked(Mark::mnuHipLayoutOverhangsEqual))
                title = "Bastard Hip Roof - Plan View (adjusted to make overhangs equal)";
            else
                title = "Bastard Hip Roof - Plan View";
        }))
        e.Title(title, nullptr, [&] { return TableColumn(e); });

    if (e.TableAt([&] { return LegendOrigin{TableColumn(e), e.P(5).y}; })) {
        HipRoofRunsAndSlopes(e, panel);
        e.Rows({
            {8, "Common Rezudes = ", [&] { return LumberText(panel.LWRezude(0)); }},
            {9, "Hip Rezudes= ", [&] { return LumberText(panel.LWHipVal()); }},
            {10, "Ridge = ", [&] { return LumberText(panel.LWRidge()); }},
        });
        if (e.run.Condition([&] { return !e.state.Checked(Mark::mnuSettingsSquareCut); }))
            e.Row(11, "Fascia = ", [&] { return LumberText(panel.LWFascia(0)); });
        if (lastCommon)
            e.Row(13, "Last Common (distance o.c. from corner) = ", [&] { return panel.FtLastCommon().Text(); });
    }

    // The slopes, twice the text step high: the hip end's a quarter of the way up its middle,
    // the main roof's on its right slope below the top of the drawing. Each note, and the
    // hips' angles below, where it would cover a text (the value table, a dimension's text on
    // a small plan), stands at the nearest free place.
    const bool riseOverRun = e.state.Checked(Mark::mnuSettingsRiseOverRun);
    auto clear = [&](const std::string& text, float x, float y, float height, int16_t rotation = 0) {
        const RealPoint at = e.ClearPlace(text, x, y, height, rotation);
        return LabelAt{text, at.x, at.y, height,
                       rotation ? std::optional<dxfwriter::VarNumber>(rotation) : std::nullopt};
    };
    // A slope note on a plan smaller than it reaches into the table's column, where the rows
    // leave it no free place near: it then ends half a T before the column, and takes the
    // nearest free place from there.
    auto clearOfTable = [&](const std::string& text, float x, float y, float height) {
        const LabelAt l = clear(text, x, y, height);
        if (!e.CoversAText(text, l.x, l.y, height))
            return l;
        const float before = e.EndingBefore(text, x, height, TableColumn(e));
        return before == x ? l : clear(text, before, y, height);
    };
    e.Label([&] {
        const std::string text = riseOverRun ? e.R1().HipEndPitch() : AngleText(e.R1().HipEndDegrees());
        return clearOfTable(text, e.P(2).x, S((double(e.P(0).y) + e.P(2).y) / 4), S(2.0 * e.T()));
    });
    e.Label([&] {
        const std::string text = riseOverRun ? e.R1().Pitch() : AngleText(e.R1().degrees());
        return clearOfTable(text, S((double(e.P(1).x) + e.P(2).x) / 2), S(e.P(4).y - 4.0 * e.T()), S(2.0 * e.T()));
    });

    // The hips' plan angles at the left wall corner: upright outside the left eave, level
    // below the hip-end eave.
    e.Label([&] {
        return clear(figures::AngleNoteText(e.R1().HipAngle1()), S(-e.T() / 2.0), S(e.P(7).y + double(e.T())),
                     e.T(), 90);
    });
    e.Label([&] {
        const LabelAt l =
            clear(figures::AngleNoteText(e.R1().HipAngle2()), S(e.P(7).x + double(e.T())), S(-1.5 * e.T()), e.T());
        return LabelAt{l.text, l.x, l.y};
    });
}

} // namespace exporting
