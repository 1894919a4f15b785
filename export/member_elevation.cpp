/*
 * Writes the parts of a member's elevation to a DXF drawing: outline, dimensions, slope and bevel
 * notes, title and legend. Callers name points by number, and ExportRun turns them into real
 * coordinates. The reading and writing runs as steps through e.run, whose false result makes the
 * functions here skip what depends on that step. Single dimensions and those from row tables both
 * end in WriteDimensionAt, while notes first ask ExportRun for a place clear of other texts. Small
 * guard types set writer or converter state for a scope and reset it on leaving.
 */
#include "export/member_elevation.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/error.h"
#include "common/numbers.h"
#include "document/document_state.h"
#include "document/step_runner.h"
#include "drawing/cmetafile.h"
#include "dxfwriter/cdxf.h"
#include "export/value_texts.h"

namespace exporting {

namespace {

// clang-format off
constexpr Segment kTopAndTail[] = {
    {0, 1}, // top edge, ridge end to the wall line
    {1, 2}, // top edge over the overhang
    {2, 3}, // tail cut
};
// Goes straight from 3 to 6 without point 4. Both tail variants start at 3 and end at 6, so the
// outline stays joined whichever is chosen.
constexpr Segment kSquareTail[] = {
    {3, 6}, // lower edge under the overhang
};
constexpr Segment kPlumbTail[] = {
    {3, 4}, // level cut
    {4, 6}, // lower edge
};
constexpr Segment kSeatAndRidge[] = {
    {6, 5},       // heel cut
    {5, 7},       // seat
    {7, 8},       // lower edge
    {8, 0},       // ridge plumb cut
    {1, 5, true}, // heel line on the outside face of the wall
};
// clang-format on

} // namespace

void WriteSegment(ExportRun& e, const Segment& segment)
{
    e.run([&] {
        const RealPoint a = e.P(segment.from), b = e.P(segment.to);
        if (segment.centre)
            e.dxf.DXFLine(a.x, a.y, b.x, b.y, std::string("CENTER"));
        else
            e.dxf.DXFLine(a.x, a.y, b.x, b.y);
    });
}

void WriteSegments(ExportRun& e, std::span<const Segment> segments)
{
    for (const Segment& s : segments)
        WriteSegment(e, s);
}

// The tail variant depends on a test that may itself fail. In that case neither variant is
// written, rather than a guessed one, and the seat and ridge edges are still attempted.
void ElevationOutline(ExportRun& e)
{
    WriteSegments(e, kTopAndTail);
    const std::optional<bool> square = Test(e, [&] { return e.state.Checked(document::Mark::mnuSettingsSquareCut); });
    if (square)
        WriteSegments(e, *square ? std::span<const Segment>(kSquareTail) : std::span<const Segment>(kPlumbTail));
    WriteSegments(e, kSeatAndRidge);
}

// Takes real coordinates, so points that are no entry of the drawing can be dimensioned too.
// textPoint matters only for horizontal and vertical dimensions; an aligned one ignores it. A
// direction that is neither kAligned nor kHorizontal is written as vertical.
void WriteDimensionAt(ExportRun& e, int32_t direction, RealPoint a, RealPoint b, bool textPoint, int walked)
{
    e.run([&] {
        // The block must be named before the writer is called, since it also supplies the line and
        // text positions used below. Without a block nothing is written.
        const std::optional<DimensionBlock> block = e.NameNextBlock(a, b, Along::Both, walked);
        if (!block)
            return;
        switch (direction) {
        case kAligned: e.dxf.DimAligned(a.x, a.y, b.x, b.y, block->line.x, block->line.y); break;
        case kHorizontal:
            if (textPoint)
                e.dxf.DimHorizontal(a.x, a.y, b.x, b.y, block->line.y, block->text.x, block->text.y);
            else
                e.dxf.DimHorizontal(a.x, a.y, b.x, b.y, block->line.y);
            break;
        default:
            if (textPoint)
                e.dxf.DimVertical(a.x, a.y, b.x, b.y, block->line.x, block->text.x, block->text.y);
            else
                e.dxf.DimVertical(a.x, a.y, b.x, b.y, block->line.x);
            break;
        }
    });
}

void WriteDimension(ExportRun& e, int32_t direction, int a, int b, bool textPoint)
{
    RealPoint from, to;
    // Both ends are read before WriteDimensionAt is entered, so a point that can't be read doesn't
    // use up a block name.
    if (e.run([&] {
            from = e.P(a);
            to = e.P(b);
        }))
        WriteDimensionAt(e, direction, from, to, textPoint);
}

// Keeps three outcomes apart: true, false, and nullopt when the test itself failed. Callers must
// check for a value before using the answer, as ElevationOutline does.
std::optional<bool> Test(ExportRun& e, const std::function<bool()>& test)
{
    bool held = false;
    if (!e.run([&] { held = test(); }))
        return std::nullopt;
    return held;
}

void WriteRowDimensions(ExportRun& e, const figures::dimension_rows::Walk& walk,
                        const std::function<int16_t(int16_t)>& entry)
{
    namespace dr = figures::dimension_rows;
    // Points built by set rows, valid for this walk only. They hide the drawing's entry of the
    // same number from the rows that follow.
    std::map<int16_t, RealPoint> kept;
    auto point = [&](int16_t n) {
        const auto it = kept.find(n);
        return it != kept.end() ? it->second : e.P(n);
    };
    auto set = [&](const dr::Row& row) {
        e.run([&] {
            const dr::SetFrom from = dr::SetFromOf(row);
            // Joins the x of one point with the y of another. With from.x 5 at (10, 3) and from.y
            // 7 at (40, 8), point1 becomes (10, 8). Either source may itself be a kept point, so
            // the order of set rows matters.
            kept[row.point1] = {point(from.x).x, point(from.y).y};
        });
    };
    dr::ForEachRow(walk, set, [&](const dr::Row& row, int block) {
        RealPoint a, b;
        bool beside = row.dxfText == dr::DxfText::Beside;
        if (!e.run([&] {
                // The mapped number is what gets looked up in kept, whereas set rows store under
                // the unmapped one. A mapping must therefore leave the number of a kept point
                // unchanged for it to be found.
                const int16_t p1 = entry ? entry(row.point1) : row.point1;
                a = point(p1);
                b = point(entry ? entry(row.point2) : row.point2);
                // Compares the number after mapping, so a row can be BesideFromSeat and get its
                // text point only when its first point ends up as 5.
                beside = beside || (row.dxfText == dr::DxfText::BesideFromSeat && p1 == 5);
            }))
            return;
        WriteDimensionAt(e, row.direction, a, b, beside, block);
    });
}

// Supplies the flag tests for the row table. A failed test passes on as nullopt instead of false,
// and a flag not listed counts as false.
void ElevationDimensions(ExportRun& e, std::span<const figures::dimension_rows::Row> rows,
                         const std::function<bool()>& hasOverhang, const std::function<bool()>& overallRise)
{
    namespace dr = figures::dimension_rows;
    const document::DocumentState& s = e.state;
    auto test = [&](int flag) -> std::optional<bool> {
        switch (flag) {
        case dr::kElevationOverhang: return Test(e, hasOverhang);
        case dr::kElevationSquare: return Test(e, [&] { return s.Checked(document::Mark::mnuSettingsSquareCut); });
        // Both Singles compared exactly: the view stores P8.Y := P5.Y where the ridge cut
        // stops at the seat.
        case dr::kElevationHeelAtSeat: return Test(e, [&] { return s.m_Points.at(5).Y == s.m_Points.at(8).Y; });
        case dr::kElevationOverallRise: return Test(e, overallRise);
        default: return false;
        }
    };
    WriteRowDimensions(e, {.rows = rows, .eagerFlags = dr::kElevationSquare + 1, .test = test});
}

void TopSlopeNote(ExportRun& e, const std::function<std::string()>& note, int heights)
{
    e.run([&] {
        const std::string text = note();
        const float x = e.P(2).x;
        // The same height serves the search for a clear place and the written text, so the space
        // kept matches the size drawn. With T at 2 and heights at 3 it is 6.
        const double height = heights * double(e.T());
        const float y = e.ClearOfTexts(text, x, e.MaxY(), height, TitleSide::Above);
        // The writer's own size unless another is asked for.
        if (heights == 1)
            e.dxf.DXFText(text, x, y);
        else
            e.dxf.DXFText(text, x, y, dxfwriter::VarNumber(S(height)));
    });
}

void PlumbAngleNote(ExportRun& e, const std::function<float()>& above)
{
    e.run([&] {
        const std::string note = WithoutLastCharacter(e.state.m_AngleText1);
        const RealPoint p0 = e.P(0);
        // Above a dimension's text it would cover beside the ridge end.
        const float x = S(double(p0.x) + e.T());
        e.dxf.DXFText(note, x, e.ClearOfTexts(note, x, S(double(p0.y) + above()), e.T(), TitleSide::Above));
    });
}

void TailAngleNote(ExportRun& e, float dy)
{
    e.run([&] {
        const std::string note = WithoutLastCharacter(e.state.m_AngleText2);
        // Counts the full text, including the character dropped from the note. With five
        // characters and T at 2 the note starts 10 left of P2, although only four are written.
        const int length = CharacterCount(e.state.m_AngleText2);
        const RealPoint p2 = e.P(2);
        const RealPoint at = e.ClearPlace(note, S(double(p2.x) - double(length) * e.T()), S(double(p2.y) + dy), e.T());
        e.dxf.DXFText(note, at.x, at.y);
    });
}

void WriteBevelNotes(ExportRun& e, std::span<const BevelNote> notes, const std::function<std::string(bool)>& note)
{
    // Declared before the first step that can return early, so the justification goes back to left
    // on every way out.
    const LeftJustifiedAfter left(e.dxf);
    // Half a text size is the unit of the notes' dx and dy: with T at 4, a dx of 3 shifts the note
    // by 6.
    double h = 0;
    if (!e.run([&] { h = e.T() / 2.0; }))
        return;
    for (const BevelNote& n : notes) {
        e.run([&] { e.dxf.Justify = n.right ? "R" : "L"; });
        e.run([&] {
            const std::string text = note(n.second);
            const float x = n.fromP0 ? e.P(0).x : e.P(20).x;
            const float y = n.atTail ? e.P(2).y : e.P(20).y;
            const RealPoint at = e.ClearPlace(text, S(x + n.dx * h), S(y + n.dy * h), e.T(), 0, n.right ? 2 : 0);
            e.dxf.DXFText(text, at.x, at.y);
        });
    }
}

LeftJustifiedAfter::~LeftJustifiedAfter()
{
    // Sets left outright; unlike the two guards below, it doesn't bring back the value found at
    // the start.
    dxf_.Justify = "L";
}

// The old colour is saved in the initialiser list, before the body overwrites it.
LinesInDimensionColour::LinesInDimensionColour(dxfwriter::CDxf& dxf) : dxf_(dxf), saved_(dxf.LineColor)
{
    dxf_.LineColor = dxf_.DimColor;
}

LinesInDimensionColour::~LinesInDimensionColour()
{
    dxf_.LineColor = saved_;
}

// If SetUnits throws here, the object was never constructed and its destructor won't run, so
// nothing is set back.
ConverterUnits::ConverterUnits(controls::MzrConverter& converter, controls::MzrUnits units)
    : converter_(converter), saved_(converter.Units())
{
    converter_.SetUnits(units);
}

ConverterUnits::~ConverterUnits()
{
    // The units it held were accepted once: setting them again cannot fail.
    try {
        converter_.SetUnits(saved_);
    } catch (const common::AppError&) {
    }
}

// A null title is allowed and writes nothing. The centre and height come from the recording's own
// extents and are converted by Real, whereas the legend column is already in real units.
void TitleUnderDrawing(ExportRun& e, const std::function<const char*()>& title)
{
    const char* text = nullptr;
    float centre = 0, y = 0, legend = 0;
    if (e.run([&] {
            text = title();
            const drawing::CMetaFile& meta = e.Recording();
            centre = e.Real((double(meta.MinX()) + meta.MaxX()) / 2);
            y = e.Real(double(meta.MinY()) - 2.0 * e.state.m_DimTextSize);
            // Must stay the same formula as in LegendOf, or the title would be limited by a column
            // the legend doesn't use. With MaxX at 96 and T at 2 both give 102.
            legend = S(double(e.MaxX()) + 3.0 * e.T()); // the legend's column (LegendOf)
        }) &&
        text)
        e.CentredTitle(text, centre, y, TitleSide::Below, legend);
}

std::optional<LegendOrigin> LegendOf(ExportRun& e)
{
    LegendOrigin origin;
    if (!e.run([&] { origin = {S(double(e.MaxX()) + 3.0 * e.T()), e.P(0).y}; }))
        return std::nullopt;
    return origin;
}

// Works in two passes: the first collects texts and heights to find the column, the second writes.
// Each shown line's text function is thus called twice and should give the same text both times.
// If measuring fails, the column stays at the given origin.
void WriteLegend(ExportRun& e, LegendOrigin origin, std::span<const LegendLine> lines)
{
    // The column starts past the texts its lines would cover (a bevel note reaching right of
    // the drawing); a line whose text fails is said where it is written.
    document::StepRunner::Silent()([&] {
        std::vector<std::pair<std::string, double>> rows;
        // Every line is measured in its own silent step, so one failing text leaves only its own
        // row out of the search for the column.
        for (const LegendLine& line : lines)
            if (line.when)
                document::StepRunner::Silent()(
                    [&] { rows.emplace_back(line.text(), e.LegendY(origin, line.slot).value); });
        origin.x = e.ColumnRightOfTexts(rows, origin.x, e.T());
    });
    for (const LegendLine& line : lines)
        if (line.when)
            e.LegendLine(origin, line.slot, line.text);
}

} // namespace exporting
