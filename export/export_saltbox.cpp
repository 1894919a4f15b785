// ExportSaltbox: the dual slope section as DrawSaltbox drew it (front rezude on the left, the
// ridge board, the rear rezude on the right; entries as figures/dual_slope_section.h keeps
// them): both outlines with their tail cuts and kneewalls, the wall-height difference and the
// runs, the slope notes above, the title below and the value table of both rezudes right of
// the drawing, with the kneewalls' heights after it.
#include <cmath>
#include <optional>
#include <string>

#include "common/numbers.h"
#include "document/panel_fields.h"
#include "dxfwriter/cdxf.h"
#include "engine/rezude.h"
#include "export/value_texts.h"
#include "export/view_export.h"
#include "export/view_exports.h"
#include "figures/cut_faults.h"

namespace exporting {

namespace {

constexpr ViewExportRow kRow{.name = "ExportSaltbox", .title = TitlePlace::Below};

constexpr LineKind C = LineKind::Centre;

// clang-format off
constexpr Edge kFrontTop[]      = {{0, 1}, {1, 2}, {2, 3}};
constexpr Edge kFrontSquare[]   = {{3, 6}};
constexpr Edge kFrontPlumb[]    = {{3, 4}, {4, 6}};
constexpr Edge kFrontWall[]     = {{6, 5}, {5, 7}};
constexpr Edge kFrontKnee[]     = {{37, 38, C}, {38, 39}, {36, 38}, {7, 36}, {39, 8}};
constexpr Edge kFrontBottom[]   = {{7, 8}};
constexpr Edge kFrontRidge[]    = {{8, 0}, {1, 5, C}, {0, 20}, {20, 19}, {19, 18}, {18, 0},
                                   {20, 21}, {21, 22}, {22, 23}};
constexpr Edge kRearSquare[]    = {{23, 26}};
constexpr Edge kRearPlumb[]     = {{23, 24}, {24, 26}};
constexpr Edge kRearWall[]      = {{26, 25}, {25, 27}};
constexpr Edge kRearKnee[]      = {{47, 48, C}, {48, 49}, {50, 48}, {27, 30}, {29, 28}};
constexpr Edge kRearBottom[]    = {{27, 28}};
constexpr Edge kRearRidge[]     = {{28, 20}, {21, 25, C}};
// clang-format on

// A run on the base line: from Pa to Pb, its dimension line `below` times Below under Pb.
DimensionAt Run(ViewExport& e, int a, int b, double below)
{
    return {DimKind::Horizontal, e.P(a), e.P(b), {0, S(e.P(b).y - below * e.dxf.Below)}};
}

// Both outlines; a kneewall is drawn only when it is above 0.
void Outlines(ViewExport& e, bool square, bool frontKnee, bool rearKnee)
{
    e.Lines(kFrontTop);
    e.Lines(square ? std::span<const Edge>(kFrontSquare) : std::span<const Edge>(kFrontPlumb));
    e.Lines(kFrontWall);
    e.Lines(frontKnee ? std::span<const Edge>(kFrontKnee) : std::span<const Edge>(kFrontBottom));
    e.Lines(kFrontRidge);
    e.Lines(square ? std::span<const Edge>(kRearSquare) : std::span<const Edge>(kRearPlumb));
    e.Lines(kRearWall);
    e.Lines(rearKnee ? std::span<const Edge>(kRearKnee) : std::span<const Edge>(kRearBottom));
    e.Lines(kRearRidge);
}

void Dimensions(ViewExport& e, bool frontKnee, bool rearKnee)
{
    // The wall heights' difference, when the seats lie at different heights, through the
    // seat of the lower rise.
    if (e.run.Condition([&] { return std::fabs(double(e.P(14).y) - e.P(25).y) > 0; }))
        e.Dimension([&] {
            const float x = e.R1().m_Rise <= e.R2().m_Rise ? e.P(7).x : e.P(27).x;
            return DimensionAt{DimKind::Vertical, e.P(7), e.P(27), {x, 0}};
        });
    // The runs under the lower eave: the front's whole run and its kneewall's (the kneewall's
    // first when the front eave is the lower), then the rear's.
    if (frontKnee) {
        const bool frontLower = e.run.Condition([&] { return !(e.P(6).y >= e.P(26).y); });
        if (frontLower) {
            e.Dimension([&] { return Run(e, 12, 9, 4); });
            e.Dimension([&] { return Run(e, 15, 9, 8); });
        } else {
            e.Dimension([&] { return Run(e, 15, 9, 8); });
            e.Dimension([&] { return Run(e, 12, 9, 4); });
        }
    } else {
        e.Dimension([&] { return Run(e, 15, 9, 4); });
    }
    if (rearKnee) {
        e.Dimension([&] { return Run(e, 17, 15, 8); });
        e.Dimension([&] { return Run(e, 17, 16, 4); });
    } else {
        e.Dimension([&] { return Run(e, 17, 15, 4); });
    }
}

void Slopes(ViewExport& e)
{
    // The slopes at the top of the drawing: the front's from the front tail, the rear's
    // ending about at the rear tail (its width estimated from the pitch text), or beside the
    // front's where it would cover it.
    const bool riseOverRun = e.state.Checked(Mark::mnuSettingsRiseOverRun);
    auto slope = [&](const CRezude& r) { return riseOverRun ? r.Pitch() : AngleText(r.degrees()); };
    e.Label([&] { return LabelAt{slope(e.R1()), e.P(2).x, e.MaxY()}; });
    e.Label([&] {
        const CRezude& r = e.R2();
        const std::string text = slope(r);
        const float x = S(e.P(22).x - double(CharacterCount(r.Pitch())) * e.T());
        return LabelAt{text, e.RightOfTexts(text, x, e.MaxY(), e.T()), e.MaxY()};
    });
}

// The value table's left edge: three text steps right of the drawing.
float TableColumn(const ViewExport& e)
{
    return S(e.MaxX() + 3.0 * e.T());
}

// The value table of both rezudes right of the drawing, the kneewalls' heights after it.
void ValueTable(ViewExport& e, document::PanelFields& panel, bool square, bool frontKnee, bool rearKnee)
{
    if (!e.TableAt([&] { return LegendOrigin{TableColumn(e), e.P(0).y}; }))
        return;
    // Without the fascia rows the rows after each close up.
    const int up = square ? 1 : 0;
    auto R1 = [&]() -> CRezude& { return e.R1(); };
    auto R2 = [&]() -> CRezude& { return e.R2(); };
    // A side's seat as its field shows it, but where it runs past the common's run: why.
    auto seat = [&](int index) {
        return [&e, &panel, index] {
            if (const std::optional<std::string> why = figures::CutWhy(e.doc, index + 1, figures::CutMember::Common, true))
                return *why;
            return panel.FtSeat(index).Text();
        };
    };
    e.Rows({
        {0, "Front Slope = ", [&] { return SlopeText(R1().Pitch(), R1().degrees()); }},
        {1, "Front Run = ", [&] { return panel.FtSpan(0).Text(); }},
        {2, "Front Rezude = ", [&] { return LumberText(panel.LWRezude(0)); }},
        {3, "Front Overhang = ", [&] { return panel.FtOverhang(0).Text(); }},
        {4, "Front Heel = ", [&] { return panel.FtHeel(0).Text(); }},
        {5, "Front Seat = ", seat(0)},
    });
    if (!square)
        e.Row(6, "Front Fascia = ", [&] { return LumberText(panel.LWFascia(0)); });
    e.Rows({
        {8 - up, "Ridge Board = ", [&] { return LumberText(panel.LWRidge()); }},
        {9 - up, "Elev Difference = ", [&] { return e.Length(std::fabs(double(e.P(14).y) - e.P(25).y)); }},
        {11 - up, "Rear Slope = ", [&] { return SlopeText(R2().Pitch(), R2().degrees()); }},
        {12 - up, "Rear Run = ", [&] { return panel.FtSpan(1).Text(); }},
        {13 - up, "Rear Rezude = ", [&] { return LumberText(panel.LWRezude(1)); }},
        {14 - up, "Rear Overhang = ", [&] { return panel.FtOverhang(1).Text(); }},
        {15 - up, "Rear Heel = ", [&] { return panel.FtHeel(1).Text(); }},
        {16 - up, "Rear Seat = ", seat(1)},
    });
    if (!square)
        e.Row(17, "Rear Fascia = ", [&] { return LumberText(panel.LWFascia(1)); });

    // The kneewalls' seats above the lower wall top, on the rows after one empty slot; a
    // row is taken only by a kneewall the rezude has.
    float base = 0;
    if (!e.run([&] { base = e.P(5).y >= e.P(25).y ? e.P(25).y : e.P(5).y; }))
        return;
    int slot = square ? 17 : 19;
    if (frontKnee)
        e.Row(slot++, "Front Kneewall Elev. = ", [&] { return e.Length(double(e.P(38).y) - base); });
    if (rearKnee)
        e.Row(slot++, "Rear Kneewall Elev. = ", [&] { return e.Length(double(e.P(29).y) - base); });
}

} // namespace

void ExportSaltbox(document::Document& doc, dxfwriter::CDxf& dxf)
{
    ViewExport e(doc, dxf, kRow);
    if (!e.HasCanvas())
        return;
    document::DocumentState& s = e.state;

    // A kneewall is drawn, and measured, only when it is above 0.
    const bool square = e.run.Condition([&] { return s.Checked(Mark::mnuSettingsSquareCut); });
    const bool frontKnee = e.run.Condition([&] { return e.R1().Kneewall() > 0; });
    const bool rearKnee = e.run.Condition([&] { return e.R2().Kneewall() > 0; });

    Outlines(e, square, frontKnee, rearKnee);
    Dimensions(e, frontKnee, rearKnee);
    Slopes(e);
    // Under a drawing narrower than itself it ends before the table's column.
    e.Title("Dual Slope Roof", nullptr, [&] { return TableColumn(e); });
    ValueTable(e, doc.panel, square, frontKnee, rearKnee);
}

} // namespace exporting
