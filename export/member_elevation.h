#pragma once
// What the exports of the bastard hip, octagon and bay rezude diagrams write alike: their
// screen views (DrawBastardHipRezudes, DrawOctagonRezude, DrawBayRezude) draw one elevation
// with the same entries 0 to 8 and the same dimensions, so the outline, the dimensions and
// the angle notes are written here; each export adds its bevel plan, slope note, bevel
// notes, title and legend. Also the few writing steps the rezude exports share: segment
// lists, a DIMENSION on its block, texts of the writer's state that must come back.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "controls/core/mzr_converter.h"
#include "export/export_run.h"
#include "figures/dimension_rows.h"

namespace exporting {

// ---- segments -------------------------------------------------------------------------------

// A LINE from entry `from` to entry `to`; `centre` draws it with the "CENTER" line type,
// else with the layer's.
struct Segment {
    int16_t from, to;
    bool centre = false;
};

// One segment, as one step.
void WriteSegment(ExportRun& e, const Segment& segment);
// One step per segment, in order.
void WriteSegments(ExportRun& e, std::span<const Segment> segments);

// The elevation's outline: top edge P0-P1-P2, tail cut P2-P3, the lower edge of the tail
// (P3-P6 under the square cut, else the level cut P3-P4 and P4-P6), heel cut P6-P5, seat
// P5-P7, lower edge P7-P8, ridge cut P8-P0, and the heel line P1-P5 as a centre line.
void ElevationOutline(ExportRun& e);

// ---- dimensions -----------------------------------------------------------------------------

// Dimension directions, as Dimension2 takes them.
using figures::dimension_rows::kAligned;
using figures::dimension_rows::kHorizontal;
using figures::dimension_rows::kVertical;

// One DIMENSION measuring from `a` to `b` (real lengths, in the order the screen measured
// them) on the next dimension block: its dimension line where the block draws it, and, with
// `textPoint`, its text where the block writes it. Nothing when the block is missing or
// measures something else (ExportRun::NameNextBlock). Its own step.
void WriteDimension(ExportRun& e, int32_t direction, int a, int b, bool textPoint = false);

// The same with points that are not entries of the table; `block`, when above 0, the block
// the view's walk of its rows gives it (ExportRun::NameNextBlock).
void WriteDimensionAt(ExportRun& e, int32_t direction, RealPoint a, RealPoint b, bool textPoint = false,
                      int block = 0);

// A condition's value, or nothing when its test failed (reported once): then neither the
// rows that need it to hold nor those that need it not to hold are written.
std::optional<bool> Test(ExportRun& e, const std::function<bool()>& test);

// The DIMENSIONs of the rows `walk` hands out (figures/dimension_rows.h), the view's rows
// in its order and under its conditions, each on the block the walk gives it (when a view's
// dimension recorded no block, the later ones are found one place early: NameNextBlock). A
// row's points are entries, or what `entry` makes of its negative numbers; the points the
// rows set are kept here, since the export changes nothing in the point table.
void WriteRowDimensions(ExportRun& e, const figures::dimension_rows::Walk& walk,
                        const std::function<int16_t(int16_t)>& entry = nullptr);

// The dimensions of the bastard hip, octagon or bay rezude elevation, by the view's `rows`
// (flags by figures::dimension_rows::ElevationFlag): `overhang` tests the common's overhang,
// which counts for every member; `overallRise` the view's test of the overall rise; the
// heel is measured to P5 where the ridge cut stopped at the seat's level (P5.Y = P8.Y
// exactly), else to P7. A failed test leaves out both the rows that need it to hold and
// those that need it not to.
void ElevationDimensions(ExportRun& e, std::span<const figures::dimension_rows::Row> rows,
                         const std::function<bool()>& overhang, const std::function<bool()>& overallRise);

// ---- notes ----------------------------------------------------------------------------------

// The member's slope `note` (worked out in the step) at the drawing's top left, (P2.X, the
// recording's top), `heights` T high, above the texts it would cover there (a dimension's
// standing over a small member's drawing).
void TopSlopeNote(ExportRun& e, const std::function<std::string()>& note, int heights = 1);

// m_AngleText1 less its degree sign at (P0.X + T, P0.Y + `above`), `above` a real length.
void PlumbAngleNote(ExportRun& e, const std::function<float()>& above);

// m_AngleText2 less its degree sign, ending about at the tail end: (P2.X - L x T, P2.Y + dy),
// L the characters of m_AngleText2 with its sign, dy a real length.
void TailAngleNote(ExportRun& e, float dy);

// A bevel note of the bastard hip's or octagon's bevel plan: right-aligned at its point or
// left-aligned, the second angle's note or the first's, at (X + dx h, Y + dy h), h = T / 2,
// X of P0 or of P20, Y of P2 or of P20.
struct BevelNote {
    bool right;
    bool second;
    bool fromP0;
    float dx;
    bool atTail;
    float dy;
};

// The notes in order, each one's Justify set just before it, Justify "L" at the end; `note`
// gives the text of the first (false) or the second (true) angle.
void WriteBevelNotes(ExportRun& e, std::span<const BevelNote> notes, const std::function<std::string(bool)>& note);

// The writer's state an export changes for a while and gives back.

// Justify is "L" again when this ends (every text after a right-aligned note starts at its
// point), however the notes between went.
class LeftJustifiedAfter {
public:
    explicit LeftJustifiedAfter(dxfwriter::CDxf& dxf) : dxf_(dxf) {}
    ~LeftJustifiedAfter();
    LeftJustifiedAfter(const LeftJustifiedAfter&) = delete;
    LeftJustifiedAfter& operator=(const LeftJustifiedAfter&) = delete;

private:
    dxfwriter::CDxf& dxf_;
};

// LINEs in the dimension colour while this lives; LineColor as it was afterwards.
class LinesInDimensionColour {
public:
    explicit LinesInDimensionColour(dxfwriter::CDxf& dxf);
    ~LinesInDimensionColour();
    LinesInDimensionColour(const LinesInDimensionColour&) = delete;
    LinesInDimensionColour& operator=(const LinesInDimensionColour&) = delete;

private:
    dxfwriter::CDxf& dxf_;
    int16_t saved_;
};

// The converter in `units` while this lives, and in the units it had afterwards, also when
// the length written meanwhile failed.
class ConverterUnits {
public:
    ConverterUnits(controls::MzrConverter& converter, controls::MzrUnits units);
    ~ConverterUnits();
    ConverterUnits(const ConverterUnits&) = delete;
    ConverterUnits& operator=(const ConverterUnits&) = delete;

private:
    controls::MzrConverter& converter_;
    controls::MzrUnits saved_;
};

// The title, when `title` gives one: 2T high, centred by its characters under the middle of
// the recording, two screen text heights (m_DimTextSize) below it.
void TitleUnderDrawing(ExportRun& e, const std::function<const char*()>& title);

// ---- legends --------------------------------------------------------------------------------

// The legend's place: three text heights right of all the screen drew, its first line level
// with the ridge end (P0.Y). Nothing when the bounds or P0 cannot be read.
std::optional<LegendOrigin> LegendOf(ExportRun& e);

// A text of the legend, computed in its step.
using LegendText = std::function<std::string()>;

// A legend line at `slot`, unless `when` is false: its place then stays empty.
struct LegendLine {
    float slot;
    LegendText text;
    bool when = true;
};

// Writes the lines in order.
void WriteLegend(ExportRun& e, LegendOrigin origin, std::span<const LegendLine> lines);

} // namespace exporting
