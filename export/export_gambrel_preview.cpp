// ExportGambrelPreview: the gambrel section as DrawGambrelPreview drew it (entries as
// figures/gambrel_section.h keeps them, and the copies 30-32, 34 the view takes before its
// dimensions): the top edges, both tails and undersides, the walls under the joints when the
// roof stands on them, the four dimensions, the title below and the value table right of
// the drawing.
#include <string>

#include "common/numbers.h"
#include "document/panel_fields.h"
#include "dxfwriter/cdxf.h"
#include "engine/rezude.h"
#include "export/value_texts.h"
#include "export/view_export.h"
#include "export/view_exports.h"
#include "figures/gambrel_rezude.h"

namespace exporting {

namespace {

constexpr ViewExportRow kRow{.name = "ExportGambrelPreview", .title = TitlePlace::Below};

constexpr LineKind C = LineKind::Centre;
// clang-format off
constexpr Edge kTop[]        = {{0, 1}, {1, 2}, {2, 20}, {20, 3}, {3, 4}, {3, 21}, {21, 5}, {5, 6}, {6, 7}};
constexpr Edge kLeftTail[]   = {{0, 16}, {16, 18}, {18, 22}};
constexpr Edge kLeftUnder[]  = {{22, 32}, {32, 13}, {13, 9}, {9, 2}, {2, 8}, {8, 4}};
constexpr Edge kRightTail[]  = {{7, 17}, {17, 19}, {19, 23}};
constexpr Edge kRightUnder[] = {{23, 34}, {34, 15}, {15, 31}, {31, 5}, {5, 30}, {30, 4}};
constexpr Edge kClosing[]    = {{1, 32, C}, {6, 34, C}, {13, 15}};
// clang-format on

// The value table's left edge: three text steps right of the drawing.
float TableColumn(const ViewExport& e)
{
    return S(e.MaxX() + 3.0 * e.T());
}

} // namespace

void ExportGambrelPreview(document::Document& doc, dxfwriter::CDxf& dxf)
{
    ViewExport e(doc, dxf, kRow);
    if (!e.HasCanvas())
        return;
    document::PanelFields& panel = doc.panel;
    document::DocumentState& s = e.state;

    // The lower rezude has an overhang when its tail end lies left of the wall line; only
    // then did the view draw (and set the entries of) the tails.
    const bool overhang = e.run.Condition([&] { return e.P(1).x > e.P(0).x; });
    e.Lines(kTop);
    if (overhang)
        e.Lines(kLeftTail);
    e.Lines(kLeftUnder);
    if (overhang)
        e.Lines(kRightTail);
    e.Lines(kRightUnder);
    e.Lines(kClosing);

    // The walls under the joints, as wide and with plates as thick as the view draws them.
    if (e.run.Condition([&] {
            return s.Checked(Mark::mnuGambrelWallSupport) || s.Checked(Mark::mnuGambrelWallSupportRaised);
        })) {
        figures::WallPlate wall;
        if (e.run([&] { wall = figures::WallPlateOf(s); })) {
            const double W = wall.width, T = wall.thickness;
            // One wall: its two faces from the joint down to the outside wall tops' level, and
            // its two plates; `toward` is +1 on the left (the wall stands toward the ridge), -1
            // on the right.
            auto walls = [&](int joint, int top, double toward) {
                auto at = [&](double dx, int level, double dy) {
                    return RealPoint{S(e.P(joint).x + toward * dx), S(e.P(level).y + dy)};
                };
                e.LineBetween([&] { return LineEnds{at(0, joint, 0), at(0, top, 0)}; });
                e.LineBetween([&] { return LineEnds{at(W, joint, 0), at(W, top, 0)}; });
                e.LineBetween([&] { return LineEnds{at(0, joint, -T), at(W, joint, -T)}; });
                e.LineBetween([&] { return LineEnds{at(0, top, T), at(W, top, T)}; });
            };
            walls(2, 32, 1);
            walls(5, 34, -1);
        }
    }

    // The joint's height over the left wall top and the ridge's over the joint, left of the
    // section; the overall width below the eaves; the width between the joints above the ridge.
    const float B = dxf.Below;
    e.Dimension([&] { return DimensionAt{DimKind::Vertical, e.P(32), e.P(2), {S(e.P(32).x - 3.0 * B), 0}}; });
    e.Dimension([&] { return DimensionAt{DimKind::Vertical, e.P(2), e.P(3), {S(e.P(32).x - 3.0 * B), 0}}; });
    e.Dimension([&] {
        // Without an overhang the view set no tail corner P18: only P22 gives the level.
        const float lowest = overhang && e.P(18).y < e.P(22).y ? e.P(18).y : e.P(22).y;
        return DimensionAt{DimKind::Horizontal, e.P(23), e.P(22), {0, S(lowest - 4.0 * B)}};
    });
    e.Dimension([&] {
        return DimensionAt{DimKind::Horizontal, {e.P(2).x, e.P(20).y}, {e.P(5).x, e.P(21).y}, {0, S(e.P(3).y + 5.0 * B)}};
    });

    // Under a drawing narrower than itself it ends before the table's column.
    e.Title("Gambrel Roof (ridge board/purlins not shown)", nullptr, [&] { return TableColumn(e); });

    if (!e.TableAt([&] { return LegendOrigin{TableColumn(e), e.P(3).y}; }))
        return;
    // The regular gambrel's slopes are fixed; a custom one's are the rezudes'.
    const bool regular = e.run.Condition([&] { return s.Checked(Mark::mnuGambrelRegular); });
    const bool imperial = s.SlopeDenominator == 12;
    e.Rows({
        {0, "Upper Slope = ",
         [&] {
             if (regular)
                 return std::string(imperial ? "4.970563/12 (5/12)(22.5\xC2\xBA)" : "414/1000 (22.5\xC2\xBA)");
             return SlopeText(e.R2().Pitch(), e.R2().degrees());
         }},
        {1, "Lower Slope = ",
         [&] {
             if (regular)
                 return std::string(imperial ? "28.970563/12 (29/12)(67.5\xC2\xBA)" : "2414/1000 (67.5\xC2\xBA)");
             return SlopeText(e.R1().Pitch(), e.R1().degrees());
         }},
        {2, "Upper Span = ", [&] { return panel.FtSpan(2).Text(); }},
        {3, "Lower Span = ", [&] { return panel.FtSpan(0).Text(); }},
        {4, "Overhang = ", [&] { return panel.FtOverhang(0).Text(); }},
        {5, "Upper Height = ", [&] { return panel.FtRidge(0).Text(); }},
        {6, "Lower Height = ", [&] { return panel.FtRidge(1).Text(); }},
        {7, "Heel = ", [&] { return panel.FtHeel(0).Text(); }},
        {8, "Seat = ", [&] { return GambrelSeatText(e.doc); }},
        {9, "Rezude = ", [&] { return LumberText(panel.LWRezude(0)); }},
        {10, "Ridge/Purlins = ", [&] { return LumberText(panel.LWRidge()); }},
    });
    if (e.run.Condition([&] { return s.Checked(Mark::mnuSettingsPlumbCut); }))
        e.Row(11, "Fascia = ", [&] { return LumberText(panel.LWFascia(0)); });
}

} // namespace exporting
