#include "export/member_elevation.h"

#include "common/error.h"
#include "common/numbers.h"
#include "document/document_state.h"
#include "drawing/cmetafile.h"
#include "dxfwriter/cdxf.h"
#include "export/value_texts.h"

namespace exporting {

namespace {

float S(double v)
{
    return common::ToSingle(v);
}

// clang-format off
constexpr Segment kTopAndTail[] = {
    {0, 1}, // top edge, ridge end to the wall line
    {1, 2}, // top edge over the overhang
    {2, 3}, // tail cut
};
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

// When an elevation dimension is written.
enum class When : int8_t {
    Always,
    Overhang,          // Overhang > 0
    NoOverhang,        // Overhang <= 0
    NotSquare,         // the fascia cut
    Square,            // the square cut
    NotSquareOverhang, // the fascia cut and an overhang
    HeelAtSeat,        // P5.Y = P8.Y: the ridge cut stopped at the seat's level
    HeelAbove,         // P5.Y <> P8.Y
    OverallRise,       // the routine's test
};

struct ElevationDim {
    When when;
    int32_t direction;
    int16_t p1, p2;  // as the screen measured them
    bool textPoint;  // the text stands beside the line, where the block writes it
};

// clang-format off
constexpr ElevationDim kElevationDims[] = {
    {When::Overhang,          kAligned,    1,  0, false}, // top edge from the wall line
    {When::Overhang,          kAligned,    2,  0, false}, // top edge from the tail end
    {When::NoOverhang,        kAligned,    2,  0, false},
    {When::NotSquare,         kVertical,   3,  2, true},  // the fascia cut's height
    {When::Square,            kHorizontal, 6,  2, false}, // the tail's run
    {When::NotSquareOverhang, kHorizontal, 6,  3, false},
    {When::HeelAtSeat,        kVertical,   1,  5, true},  // the heel
    {When::HeelAbove,         kVertical,   1,  7, true},
    {When::Always,            kVertical,   0,  7, false}, // ridge end above the seat
    {When::Always,            kHorizontal, 8,  6, false}, // run from the ridge cut
    {When::OverallRise,       kVertical,   2, 14, false}, // P14 = (P2.X, P0.Y)
};
// clang-format on

} // namespace

void WriteSegments(ExportRun& e, std::span<const Segment> segments)
{
    for (const Segment& s : segments)
        e.run([&] {
            const RealPoint a = e.P(s.from), b = e.P(s.to);
            if (s.centre)
                e.dxf.DXFLine(a.x, a.y, b.x, b.y, std::string("CENTER"));
            else
                e.dxf.DXFLine(a.x, a.y, b.x, b.y);
        });
}

void ElevationOutline(ExportRun& e)
{
    WriteSegments(e, kTopAndTail);
    const std::optional<bool> square = Test(e, [&] { return e.state.Checked(document::Mark::mnuSettingsSquareCut); });
    if (square)
        WriteSegments(e, *square ? std::span<const Segment>(kSquareTail) : std::span<const Segment>(kPlumbTail));
    WriteSegments(e, kSeatAndRidge);
}

void WriteDimensionAt(ExportRun& e, int32_t direction, RealPoint a, RealPoint b, bool textPoint)
{
    e.run([&] {
        const std::optional<DimensionBlock> block = e.NameNextBlock(a, b);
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
    if (e.run([&] {
            from = e.P(a);
            to = e.P(b);
        }))
        WriteDimensionAt(e, direction, from, to, textPoint);
}

std::optional<bool> Test(ExportRun& e, const std::function<bool()>& test)
{
    bool held = false;
    if (!e.run([&] { held = test(); }))
        return std::nullopt;
    return held;
}

void ElevationDimensions(ExportRun& e, const std::function<bool()>& hasOverhang, const std::function<bool()>& overallRise)
{
    const document::DocumentState& s = e.state;
    const std::optional<bool> overhang = Test(e, hasOverhang);
    const std::optional<bool> square = Test(e, [&] { return s.Checked(document::Mark::mnuSettingsSquareCut); });
    std::optional<std::optional<bool>> atSeat;
    auto holds = [&](When when) -> bool {
        switch (when) {
        case When::Always: return true;
        case When::Overhang: return overhang == true;
        case When::NoOverhang: return overhang == false;
        case When::NotSquare: return square == false;
        case When::Square: return square == true;
        case When::NotSquareOverhang: return square == false && overhang == true;
        case When::HeelAtSeat:
        case When::HeelAbove:
            // Both Singles compared exactly: the view stores P8.Y := P5.Y where the ridge cut
            // stops at the seat.
            if (!atSeat)
                atSeat = Test(e, [&] { return s.m_Points.at(5).Y == s.m_Points.at(8).Y; });
            return *atSeat && **atSeat == (when == When::HeelAtSeat);
        case When::OverallRise: return Test(e, overallRise) == true;
        }
        return false;
    };
    for (const ElevationDim& d : kElevationDims) {
        if (!holds(d.when))
            continue;
        if (d.p2 == 14) {
            // The screen measures up to P14 := (P2.X, P0.Y), which the export does not store.
            RealPoint p2, p14;
            if (e.run([&] {
                    p2 = e.P(2);
                    p14 = {p2.x, e.P(0).y};
                }))
                WriteDimensionAt(e, d.direction, p2, p14, d.textPoint);
            continue;
        }
        WriteDimension(e, d.direction, d.p1, d.p2, d.textPoint);
    }
}

void PlumbAngleNote(ExportRun& e, const std::function<float()>& above)
{
    e.run([&] {
        const std::string note = WithoutLastCharacter(e.state.m_AngleText1);
        const RealPoint p0 = e.P(0);
        e.dxf.DXFText(note, S(double(p0.x) + e.T()), S(double(p0.y) + above()));
    });
}

void TailAngleNote(ExportRun& e, float dy)
{
    e.run([&] {
        const std::string note = WithoutLastCharacter(e.state.m_AngleText2);
        const int length = CharacterCount(e.state.m_AngleText2);
        const RealPoint p2 = e.P(2);
        e.dxf.DXFText(note, S(double(p2.x) - double(length) * e.T()), S(double(p2.y) + dy));
    });
}

void WriteBevelNotes(ExportRun& e, std::span<const BevelNote> notes, const std::function<std::string(bool)>& note)
{
    const LeftJustifiedAfter left(e.dxf);
    double h = 0;
    if (!e.run([&] { h = e.T() / 2.0; }))
        return;
    for (const BevelNote& n : notes) {
        e.run([&] { e.dxf.Justify = n.right ? "R" : "L"; });
        e.run([&] {
            const std::string text = note(n.second);
            const float x = n.fromP0 ? e.P(0).x : e.P(20).x;
            const float y = n.atTail ? e.P(2).y : e.P(20).y;
            e.dxf.DXFText(text, S(x + n.dx * h), S(y + n.dy * h));
        });
    }
}

LeftJustifiedAfter::~LeftJustifiedAfter()
{
    dxf_.Justify = "L";
}

LinesInDimensionColour::LinesInDimensionColour(dxfwriter::CDxf& dxf) : dxf_(dxf), saved_(dxf.LineColor)
{
    dxf_.LineColor = dxf_.DimColor;
}

LinesInDimensionColour::~LinesInDimensionColour()
{
    dxf_.LineColor = saved_;
}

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

void TitleUnderDrawing(ExportRun& e, const std::function<const char*()>& title)
{
    const char* text = nullptr;
    float centre = 0, y = 0;
    if (e.run([&] {
            text = title();
            const drawing::CMetaFile& meta = e.Recording();
            centre = e.Real((double(meta.MinX()) + meta.MaxX()) / 2);
            y = e.Real(double(meta.MinY()) - 2.0 * e.state.m_DimTextSize);
        }) &&
        text)
        e.CentredTitle(text, centre, y);
}

std::optional<LegendOrigin> LegendOf(ExportRun& e)
{
    LegendOrigin origin;
    if (!e.run([&] { origin = {S(double(e.MaxX()) + 3.0 * e.T()), e.P(0).y}; }))
        return std::nullopt;
    return origin;
}

void WriteLegend(ExportRun& e, LegendOrigin origin, std::span<const LegendLine> lines)
{
    for (const LegendLine& line : lines)
        if (line.when)
            e.LegendLine(origin, line.slot, line.text);
}

} // namespace exporting
