// ExportUnequalSpanValley: the fixed plan sketch DrawUnequalSpanValley drew (entries 0-17 and
// 19-24 at fixed drawing units, so divided by 100 it is the same 96 units wide sketch in either
// unit system): the members' edges, their centre lines, the four labels, the title and the
// value table of both rezudes. The sketch has no dimension.
#include <string>

#include "common/numbers.h"
#include "document/panel_fields.h"
#include "engine/rezude.h"
#include "export/value_texts.h"
#include "export/view_export.h"
#include "export/view_exports.h"

namespace exporting {

namespace {

constexpr ViewExportRow kRow{.name = "ExportUnequalSpanValley", .divisor = 100.0f};

constexpr LineKind C = LineKind::Centre;
// clang-format off
constexpr Edge kSketch[] = {
    {0, 1}, {2, 3},            // main ridge board
    {4, 5}, {6, 7},            // long valley
    {8, 9}, {10, 11},          // short valley
    {12, 13}, {14, 15},        // addition ridge board
    {16, 17, C}, {19, 20, C},  // centre lines: main ridge, addition ridge,
    {21, 22, C}, {23, 24, C},  // long valley, short valley
};
// clang-format on

} // namespace

void ExportUnequalSpanValley(document::Document& doc, dxfwriter::CDxf& dxf)
{
    // The sketch stands as large in millimetres as in inches, so that the texts of the
    // metric size (a millimetre height 25.4 times the inch one) stand apart on it as well.
    const double k = doc.state.SlopeDenominator == 12 ? 1.0 : 25.4;
    ViewExportRow row = kRow;
    row.divisor = S(double(*kRow.divisor) / k);
    ViewExport e(doc, dxf, row);
    if (!e.HasCanvas())
        return;
    document::PanelFields& panel = doc.panel;

    e.Lines(kSketch);

    // The ridge boards' labels ten text steps left of the middle, above the main ridge board
    // (its upper edge at 74) and below the addition's lower end; the valleys' along them.
    auto middle = [&] { return (double(e.MinX()) + e.MaxX()) / 2; };
    e.Label([&] { return LabelAt{"Main Roof Ridge Board", S(middle() - 10.0 * e.T()), S(76 * k)}; });
    e.Label([&] { return LabelAt{"Addition Ridge Board", S(middle() - 10.0 * e.T()), S(-15 * k)}; });
    e.Label([&] {
        const document::PointXY a = e.Raw(6), b = e.Raw(7);
        return LabelAt{"Long Valley Rezude", e.Real((double(a.X) + b.X - 100) / 2), e.Real((double(a.Y) + b.Y + 200) / 2),
                       std::nullopt, 45};
    });
    e.Label([&] {
        const document::PointXY a = e.Raw(10), b = e.Raw(11);
        return LabelAt{"Short Valley Rezude", e.Real((double(a.X) + b.X) / 2), e.Real((double(a.Y) + b.Y + 200) / 2),
                       std::nullopt, -45};
    });

    // The table two text steps right of the sketch; the title ends before it.
    const auto column = [&] { return S(e.MaxX() + 2.0 * e.T()); };
    e.Title("Unequal Span Valley", nullptr, column);

    // Slot 0 stays empty: the first row stands a row below the top of the sketch.
    if (!e.TableAt([&] { return LegendOrigin{column(), e.P(0).y}; }))
        return;
    auto R1 = [&]() -> CRezude& { return e.R1(); };
    auto R2 = [&]() -> CRezude& { return e.R2(); };
    e.Rows({
        {1, "Common Slope = ", [&] { return SlopeText(R1().Pitch(), R1().degrees()); }},
        {2, "Common Overhang = ", [&] { return panel.FtOverhang(0).Text(); }},
        {3, "Common Heel = ", [&] { return e.Length(R1().CommonHeel()); }},
        {4, "Common Seat = ", [&] { return CutLengthText(e.doc, R1(), figures::CutMember::Common, true, R1().CommonSeat()); }},
        {6, "Valley Slope = ", [&] { return SlopeText(R1().HipPitch(), R1().HipDegrees()); }},
        {7, "Valley Overhang = ", [&] { return e.Length(R1().HipValOverhang()); }},
        {8, "Valley Heel = ",
         [&] { return CutLengthText(e.doc, R1(), figures::CutMember::Valley, true, R1().CommonHeel()); }},
        {9, "Valley Seat = ",
         [&] { return CutLengthText(e.doc, R1(), figures::CutMember::Valley, true, R1().HipValSeat()); }},
        // The main roof is the long valley's (Rezude2), the addition the short valley's.
        {11, "Main Common Run = ", [&] { return e.Length(R2().Span()); }},
        {12, "Addition Common Run = ", [&] { return e.Length(R1().Span()); }},
        {13, "Short Valley Run = ", [&] { return e.Length(R1().HipValSpan()); }},
        {14, "Long Valley Run = ", [&] { return e.Length(R2().HipValSpan()); }},
        {15, "(theoretical runs)", [] { return std::string(); }},
        {17, "Commons = ", [&] { return LumberText(panel.LWRezude(0)); }},
        {18, "Valleys = ", [&] { return LumberText(panel.LWHipVal()); }},
        {19, "Ridges = ", [&] { return LumberText(panel.LWRidge()); }},
    });
    if (e.run.Condition([&] { return !e.state.Checked(Mark::mnuSettingsSquareCut); }))
        e.Row(20, "Fascias = ", [&] { return LumberText(panel.LWFascia(0)); });
}

} // namespace exporting
