#pragma once
// The view export frame: what the DXF exports of the plan, layout and section views share
// (the hip, octagon, bay and dutch hip plans, the unequal span valley sketch, the dual slope
// and gambrel sections, the centre ledger, and the layout and blind valley exports). Each
// export declares its row and writes, in order, its outline, its dimensions, its labels, the
// title line and the value table:
//
//   constexpr exporting::ViewExportRow kRow{.name = "ExportHipPlan"};
//   exporting::ViewExport e(doc, dxf, kRow);
//   if (!e.HasCanvas()) return;                      // no view has drawn anything
//   e.Lines(kOutline);                               // Edge{from, to, LineKind}
//   e.Dimension([&] { return DimensionAt{DimKind::Vertical, e.P(2), e.P(8), {x3, 0}}; });
//   e.Label([&] { return LabelAt{"Last Common", x, y}; });
//   e.Title("Hip Roof - Plan View");                 // centred on the extents, above or below
//   if (e.TableAt([&] { return LegendOrigin{x0, y0}; }))
//       e.Rows({{0, "Common Rezude Run = ", [&] { return e.Length(r.Span()); }}, ...});
//
// Units. The export writes real lengths (DXF units): a point-table entry or a bound of the
// recording is divided by the row's divisor (scalefactor, or a fixed value for a sketch drawn
// at fixed drawing units), lengths of the rezudes are added unchanged. T() is the writer's
// TextSize, the step of every text and offset; D() the view's dimension text height in DXF
// units, the gap between the view and its title.
//
// Errors. Every statement is one step of the runner titled with the row's name: a failing
// step shows "number - description" and the next step runs. A condition is tested with
// `e.run.Condition(...)`: a failing test is shown once and its branch is skipped. Values are
// worked out inside their step, so a failing read writes nothing (a row left empty keeps its
// slot, a dimension left out leaves its block for the next one).
//
// Dimensions. The k-th dimension block of the file is the k-th dimension the screen drew.
// Dimension() names the block of its own measurement: the next block in the screen's order
// when it measures the same two points (in either order), else a later one that does (a
// view that writes two dimensions in another order than the screen drew them), else none,
// and nothing is written. So no DIMENSION names the block of another measurement or a block
// the file lacks, and a dimension the screen left out under a condition leaves none out.
//
// Writer settings. Justify and LineColor persist in the writer from one call to the next;
// WithJustify and WithLineColor set one for a stretch of statements and give the previous
// value back after it, as WithUnits does for the converter's units (whose setting the
// screen's texts share): no export leaves any of them changed.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>

#include "controls/core/mzr_converter.h"
#include "document/document_state.h"
#include "dxfwriter/var_number.h"
#include "export/export_run.h"

class CRezude;

namespace document {
class PanelFields;
}

namespace exporting {

// Where the title line stands: above the view (its baseline D() above the top of the
// extents) or below it (D() below their bottom).
enum class TitlePlace : int8_t { Above, Below };

// What differs between the view exports in the frame itself.
struct ViewExportRow {
    const char* name = "";               // the routine's name, the title of its messages
    std::optional<float> divisor{};      // drawing units per DXF unit; empty: scalefactor
    TitlePlace title = TitlePlace::Above;
};

enum class LineKind : int8_t {
    Solid,  // the layer's continuous line (no line type of its own)
    Centre, // the "CENTER" line type (walls, hips, centre lines; dotted on screen)
};

// One outline line between two entries of the point table.
struct Edge {
    int16_t from = 0;
    int16_t to = 0;
    LineKind kind = LineKind::Solid;
};

// The outline of a hip roof in plan, as its layout and its plan export it: the eaves, the
// hips and the ridge piece, the walls in centre lines.
// clang-format off
inline constexpr Edge kHipRoofOutline[] = {
    {0, 1},                    // hip-end eave
    {0, 2},                    // left hip
    {2, 1},                    // right hip
    {4, 0},                    // left side eave
    {5, 1},                    // right side eave
    {2, 3},                    // ridge piece
    {6, 7, LineKind::Centre},  // left wall
    {7, 8, LineKind::Centre},  // hip-end wall
    {8, 9, LineKind::Centre},  // right wall
};
// clang-format on

// A line between two points worked out by the export.
struct LineEnds {
    RealPoint from;
    RealPoint to;
};

enum class DimKind : int8_t {
    Vertical,   // DimVertical: the vertical distance, dimension line at x = line.x
    Horizontal, // DimHorizontal: the horizontal distance, dimension line at y = line.y
    Aligned,    // DimAligned: the distance between the points, dimension line through `line`
};

// One dimension: the two measured points and the place of its dimension line, in DXF units.
struct DimensionAt {
    DimKind kind = DimKind::Aligned;
    RealPoint from;
    RealPoint to;
    RealPoint line;
};

// One text: at (x, y), T() high unless a height is given, turned by `rotation` degrees when
// one is given (the writer writes no rotation otherwise), aligned by the writer's Justify.
struct LabelAt {
    std::string text;
    float x = 0;
    float y = 0;
    std::optional<dxfwriter::VarNumber> height{};
    std::optional<dxfwriter::VarNumber> rotation{};
};

// One row of a value table: its slot (rows are 1.5 T apart, slot 0 on the first baseline),
// its label and its value, worked out when the row is written.
struct ValueRow {
    int slot = 0;
    std::string label;
    std::function<std::string()> value;
};

class ViewExport : public ExportRun {
public:
    ViewExport(document::Document& doc, dxfwriter::CDxf& dxf, const ViewExportRow& row);

    const ViewExportRow& row;

    // m_DimTextSize in DXF units.
    float D() const;
    // Entry n of the point table in drawing units; error 9 outside the table.
    document::PointXY Raw(int n) const;
    // The window's rezudes; error 91 when one is missing.
    CRezude& R1() const;
    CRezude& R2() const;

    // ---- outline ----
    // One DXFLine from entry `from` to entry `to`, one step.
    void Line(int from, int to, LineKind kind = LineKind::Solid);
    // The lines of a table, in its order.
    void Lines(std::span<const Edge> edges);
    void Lines(std::initializer_list<Edge> edges) { Lines(std::span<const Edge>(edges.begin(), edges.size())); }
    // One DXFLine whose ends `ends` works out inside the step.
    void LineBetween(const std::function<LineEnds()>& ends, LineKind kind = LineKind::Solid);

    // ---- dimensions ----
    // One DIMENSION, `what` worked out inside its step, naming the block of its measurement;
    // true when it was written.
    bool Dimension(const std::function<DimensionAt()>& what);

    // ---- texts ----
    void Label(const std::function<LabelAt()>& what);
    // The title line: `title` 2 T high, starting half its estimated width (one T a character)
    // left of the centre of the extents (or of `centre`, worked out in the step), on the
    // row's side of the view.
    void Title(const std::string& title);
    void Title(const std::string& title, const std::function<float()>& centre);
    // The same (centred on the extents without `centre`), ending half a T before `endBefore`
    // (the column of a value table written after it) where it would reach it.
    void Title(const std::string& title, const std::function<float()>& centre,
               const std::function<float()>& endBefore);

    // ---- value table ----
    // Works out the table's left edge and first baseline in one step; false (and no row
    // should follow) when that failed.
    bool TableAt(const std::function<LegendOrigin()>& origin);
    // One row at its slot (after a successful TableAt): label & value, T high, one step.
    void Row(int slot, const std::string& label, const std::function<std::string()>& value);
    void Rows(std::span<const ValueRow> rows);
    void Rows(std::initializer_list<ValueRow> rows) { Rows(std::span<const ValueRow>(rows.begin(), rows.size())); }

    // ---- value texts ----
    // The length text of `length`, passed to the converter as a Single.
    std::string Length(double length) const;

    // ---- writer and converter settings for a stretch of statements ----
    void WithJustify(const char* justify, const std::function<void()>& body);
    void WithLineColor(const std::function<int16_t()>& color, const std::function<void()>& body);
    void WithUnits(controls::MzrUnits units, const std::function<void()>& body);

private:
    LegendOrigin table_{};
};

// The legend rows a hip roof's layout and plan share, slots 0 to 6: the two runs, the two
// overhangs and the three slopes.
void HipRoofRunsAndSlopes(ViewExport& e, document::PanelFields& panel);

// The main window's AngleDistance: dx = distance cos(angle), dy = distance sin(angle), angle
// in radians, each a Single. A result beyond a Single's range is the overflow error: both
// become 0 and "6 Overflow" is shown (the number, a blank, the description) titled
// "frmDocument.AngleDistance"; the caller goes on.
void WindowAngleDistance(document::Document& doc, double angle, double distance, float& dx, float& dy);

} // namespace exporting
