/*
 * Turns each outline line, dimension, label, title and table row of a view export into steps of
 * the inherited runner. Callers pass callbacks, which are evaluated inside the step that writes
 * their result, so a failing read ends that step alone. Table rows share one origin, which TableAt
 * has to set before Row is called. The With... methods change a setting of the writer or
 * converter, run the caller's statements and then put the earlier setting back.
 */
#include "export/view_export.h"

#include <cfloat>
#include <cmath>
#include <optional>

#include "common/error.h"
#include "common/numbers.h"
#include "document/document_state.h"
#include "document/panel_fields.h"
#include "document/step_runner.h"
#include "drawing/cmetafile.h"
#include "dxfwriter/cdxf.h"
#include "engine/rezude.h"
#include "engine/angles.h"
#include "export/value_texts.h"
#include "platform/prompts.h"

namespace exporting {

namespace {

const std::string kCentre = "CENTER";

} // namespace

// `row` is kept as a reference and read again by Title, so the caller's row must outlive the
// export.
ViewExport::ViewExport(document::Document& d, dxfwriter::CDxf& writer, const ViewExportRow& r)
    : ExportRun(d, writer, r.name, r.divisor), row(r)
{
}

float ViewExport::D() const
{
    return Real(state.m_DimTextSize);
}

document::PointXY ViewExport::Raw(int n) const
{
    // The vector's own indexing checks nothing, so both ends are tested here and a bad entry
    // becomes an error its step can report.
    if (n < 0 || static_cast<std::size_t>(n) >= state.m_Points.size())
        throw common::AppError(common::ErrSubscript);
    return state.m_Points[static_cast<std::size_t>(n)];
}

CRezude& ViewExport::R1() const
{
    return common::Need(state.Rezude1);
}

CRezude& ViewExport::R2() const
{
    return common::Need(state.Rezude2);
}

void ViewExport::Line(int from, int to, LineKind kind)
{
    // The entries are looked up in the callback, not here, so a bad index costs this line and the
    // rest of the table is still drawn.
    LineBetween([&] { return LineEnds{P(from), P(to)}; }, kind);
}

void ViewExport::Lines(std::span<const Edge> edges)
{
    for (const Edge& edge : edges)
        Line(edge.from, edge.to, edge.kind);
}

void ViewExport::LineBetween(const std::function<LineEnds()>& ends, LineKind kind)
{
    run([&] {
        const LineEnds l = ends();
        if (kind == LineKind::Centre)
            dxf.DXFLine(l.from.x, l.from.y, l.to.x, l.to.y, kCentre);
        else
            dxf.DXFLine(l.from.x, l.from.y, l.to.x, l.to.y);
    });
}

bool ViewExport::Dimension(const std::function<DimensionAt()>& what)
{
    // Stays false when `what` fails as well as when no block fits, so callers can tell that no
    // dimension was written.
    bool written = false;
    run([&] {
        const DimensionAt d = what();
        const Along along = d.kind == DimKind::Vertical ? Along::Y : d.kind == DimKind::Horizontal ? Along::X : Along::Line;
        // The block has to be named before the Dim call below, whose DIMENSION refers to it.
        if (!NameNextBlock(d.from, d.to, along))
            return;
        // A vertical dimension ignores line.y and a horizontal one line.x, so callers may leave
        // that coordinate 0.
        switch (d.kind) {
        case DimKind::Vertical: dxf.DimVertical(d.from.x, d.from.y, d.to.x, d.to.y, d.line.x); break;
        case DimKind::Horizontal: dxf.DimHorizontal(d.from.x, d.from.y, d.to.x, d.to.y, d.line.y); break;
        case DimKind::Aligned: dxf.DimAligned(d.from.x, d.from.y, d.to.x, d.to.y, d.line.x, d.line.y); break;
        }
        written = true;
    });
    return written;
}

void ViewExport::Label(const std::function<LabelAt()>& what)
{
    run([&] {
        const LabelAt l = what();
        // Far from the origin the file holds the Single placed, not its seven digits: a note
        // T / 4 above a title would otherwise fall into it.
        dxf.DXFTextAt(l.text, dxfwriter::PreciseCoordinate(l.x), dxfwriter::PreciseCoordinate(l.y), l.height,
                      l.rotation);
    });
}

void ViewExport::Title(const std::string& title)
{
    Title(title, nullptr, nullptr);
}

void ViewExport::Title(const std::string& title, const std::function<float()>& centre)
{
    Title(title, centre, nullptr);
}

void ViewExport::Title(const std::string& title, const std::function<float()>& centre,
                       const std::function<float()>& endBefore)
{
    float x = 0, y = 0;
    std::optional<float> end;
    const bool placed = run([&] {
        // The recording's bounds are drawing units, hence the division: 100 and 500 at scale 2
        // centre the title at 150. A given `centre` is already in DXF units.
        x = centre ? centre() : S((double(Recording().MinX()) + Recording().MaxX()) / 2 / scale);
        const double gap = double(state.m_DimTextSize) / scale;
        // With a text size of 24 at scale 2 the gap is 12, so a top at 300 puts the baseline at
        // 312.
        y = row.title == TitlePlace::Above ? S(double(MaxY()) + gap) : S(double(MinY()) - gap);
    });
    // A table that cannot be placed is the table's failure, said where it is written; the
    // title stands as it would without one.
    if (placed && endBefore)
        document::StepRunner::Silent()([&] { end = endBefore(); });
    // Without a successful first step x and y are still 0, so no title is written.
    if (placed)
        CentredTitle(title, x, y, row.title == TitlePlace::Above ? TitleSide::Above : TitleSide::Below, end);
}

bool ViewExport::TableAt(const std::function<LegendOrigin()>& origin)
{
    // When `origin` fails, table_ keeps its earlier value, and rows written then would land at
    // that old place.
    return run([&] { table_ = origin(); });
}

void ViewExport::Row(int slot, const std::string& label, const std::function<std::string()>& value)
{
    // Slots become text heights here: slot 3 stands 4.5 T from the first baseline.
    LegendLine(table_, S(1.5 * slot), [&] { return label + value(); });
}

void ViewExport::Rows(std::span<const ValueRow> rows)
{
    for (const ValueRow& r : rows)
        Row(r.slot, r.label, r.value);
}

// The panel is needed for the common overhang alone, which repeats its field's text; the other
// lengths go through the converter.
void HipRoofRunsAndSlopes(ViewExport& e, document::PanelFields& panel)
{
    auto R = [&]() -> CRezude& { return e.R1(); };
    e.Rows({
        {0, "Common Rezude Run = ", [&] { return e.Length(R().Span()); }},
        {1, "Hip End Common Run = ", [&] { return e.Length(R().HipEndSpan()); }},
        {2, "Common Overhang = ", [&] { return panel.FtOverhang(0).Text(); }},
        {3, "Hip End Overhang = ", [&] { return e.Length(R().HipEndOverhang()); }},
        {4, "Main Slope = ", [&] { return SlopeText(R().Pitch(), R().degrees()); }},
        {5, "Hip End Slope = ", [&] { return SlopeText(R().HipEndPitch(), R().HipEndDegrees()); }},
        {6, "Hip Rezude Slope = ", [&] { return SlopeText(R().HipPitch(), R().HipDegrees()); }},
    });
}

std::string ViewExport::Length(double length) const
{
    return LengthText(state, S(length));
}

void ViewExport::WithJustify(const char* justify, const std::function<void()>& body)
{
    std::string before = "L";
    run([&] {
        before = dxf.Justify;
        dxf.Justify = justify;
    });
    // `body` runs between two steps, not inside one, so its own statements fail singly. It must
    // let no error escape, or the restoring step after it is not reached.
    body();
    run([&] { dxf.Justify = before; });
}

void ViewExport::WithLineColor(const std::function<int16_t()>& color, const std::function<void()>& body)
{
    const int16_t before = dxf.LineColor;
    // If `color` fails, the colour stays as it was and `body` still runs in it.
    run([&] { dxf.LineColor = color(); });
    body();
    run([&] { dxf.LineColor = before; });
}

void ViewExport::WithUnits(controls::MzrUnits units, const std::function<void()>& body)
{
    // Read before the change, so nested calls unwind in order, each giving back the units it
    // found.
    const controls::MzrUnits before = state.MzrConverter1.Units();
    run([&] { state.MzrConverter1.SetUnits(units); });
    body();
    run([&] { state.MzrConverter1.SetUnits(before); });
}

void WindowAngleDistance(document::Document& doc, double angle, double distance, float& dx, float& dy)
{
    engine::AngleDistance(angle, distance, dx, dy);
    // One component out of range clears both: a distance of 1e39 at angle 0 exceeds a Single's
    // limit of about 3.4e38 in dx, and dy is zeroed with it.
    if (std::isfinite(dx) && std::isfinite(dy))
        return;
    // A Double that does not fit a Single is the runtime's overflow.
    dx = 0;
    dy = 0;
    // The error object is built only for its number and description; it is not thrown, so the
    // caller carries on with zeros.
    const common::AppError overflow(common::ErrOverflow);
    doc.prompts.MessageBox(std::to_string(overflow.number()) + " " + overflow.description(), platform::MsgButtons::OkOnly,
                           platform::MsgIcon::None, "frmDocument.AngleDistance");
}

} // namespace exporting
