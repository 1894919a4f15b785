#pragma once
// ExportRun: what every DXF export routine works with while it writes one view into the open
// DXF file. An export re-reads what the screen view of the tab left (the point table, the
// dimension sizes, the recording's bounds, the angle notes, colDimPoints) and changes none of
// it; it writes in real lengths (inches, or millimetres in metric mode):
//
// - drawing units are divided by the scale (scalefactor, taken once when the run starts):
//   Real(v), P(n) for point-table entries, MinX()...MaxY() for the recording's bounds;
// - sizes built from the writer's TextSize (T()) are real lengths already.
//
// Statements run through `run`, the step runner titled with the routine's name: a failing
// step is shown ("number - description", OK only) and the next one runs; a failing
// condition (run.Condition) is shown once and its branch is skipped. Compute a statement's
// values inside its step, so a failing read writes nothing.
//
//   exporting::ExportRun e(doc, dxf, "ExportRezude");
//   e.run([&] { e.dxf.DXFLine(e.P(0).x, e.P(0).y, e.P(1).x, e.P(1).y); });
//   if (const auto block = e.NameNextBlock(from, to))
//       e.run([&] { e.dxf.DimVertical(..., block->line.x); });
//   e.CentredTitle("Common Rezude", centre, y);
//   e.LegendLine(legend, 1.5f, [&] { return "Run = " + doc.panel.FtSpan(0).Text(); });

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "common/numbers.h"
#include "document/document.h"
#include "document/document_state.h"
#include "document/step_runner.h"
#include "dxfwriter/var_number.h"
#include "export/value_texts.h"

namespace drawing {
class CMetaFile;
}

namespace dxfwriter {
class CDxf;
}

namespace exporting {

// What every export writes with: the store into a Single and the window's menu marks.
using common::single::S;
using document::Mark;

// A point in real lengths.
struct RealPoint {
    float x = 0;
    float y = 0;
};

// Where a legend stands: the x of every line and the y of its first line.
struct LegendOrigin {
    float x = 0;
    float y = 0;
};

// What the k-th dimension block (built by CreateDXF from the k-th record of colDimPoints)
// draws: the start of its dimension line (or of its first outer tail) and its text's point,
// in real lengths. A DIMENSION's definition point on the dimension line and its text point
// are taken from here, so a program that regenerates the dimension draws it where the block
// does.
struct DimensionBlock {
    RealPoint line;
    RealPoint text;
};

// What a dimension measures between its two points: Both, both coordinates in a direction
// the caller does not say; X, the horizontal distance (a level DIMENSION); Y, the vertical
// distance (a plumb one); Line, the distance along the line between them (an aligned one).
enum class Along : int8_t { Both, X, Y, Line };

// Which side of the drawing a title stands on.
enum class TitleSide : int8_t { Below, Above };

class ExportRun {
public:
    // `divisor`: drawing units per real length; scalefactor unless given (a sketch drawn at
    // fixed drawing units has a fixed one).
    ExportRun(document::Document& doc, dxfwriter::CDxf& dxf, std::string routine,
              std::optional<float> divisor = std::nullopt);

    document::Document& doc;
    document::DocumentState& state;
    dxfwriter::CDxf& dxf;
    document::StepRunner run;
    // The divisor: scalefactor when the run started, unless the routine gave its own.
    const float scale;

    // A drawing-unit value as a real length (a Single).
    float Real(double drawingUnits) const;
    // Entry n of the point table as a real point; error 9 outside the table.
    RealPoint P(int n) const;
    // Whether the window has its recording canvas. Without it no view has drawn anything
    // (the view frame leaves at once), so an export has nothing to re-emit and writes nothing,
    // rather than one message for every statement.
    bool HasCanvas() const;
    // The window's recording m_MetaFile (error 91 when there is none).
    const drawing::CMetaFile& Recording() const;
    // The bounds of its last recording, as real lengths.
    float MinX() const;
    float MinY() const;
    float MaxX() const;
    float MaxY() const;
    // The writer's TextSize, a real length.
    float T() const;
    // The view tab VSTab(0) shows, read from the control.
    int Tab() const;

    // The dimension blocks the file holds: the complete records of colDimPoints.
    int DimensionBlocks() const;
    // Names the dimension block for the DIMENSION about to be written between the measured
    // points `from` and `to` (real lengths): the first block not yet named when its two
    // extension lines start at `from` and `to` shifted alike; with `along` other than Both
    // (the direction known), the points in either order, and else the first later block that
    // measures them, with its extension lines square to what it measures (a measurement the
    // screen drew later, or whose block an earlier one left); else none. So no DIMENSION names a block the file lacks or the
    // block of another measurement (nor of the same points measured another way), and a
    // block whose measurement is not written (the screen recorded no block for this one, as
    // when its Dimension2 failed) stays for the next. The writer's DimSeqNum is set by
    // DimSeqNum_Reset for block 1, DimSeqNum_Increment for the block after the one last
    // named, else to the block's number. Blocks are matched against the point table
    // divided by scalefactor: only a run with that divisor names blocks.
    // `along` is what the DIMENSION measures (see Along): a level one compares only the x of
    // the starts, a plumb one only their y (the export may measure between other points at
    // the same distance).
    // `block`, when above 0, is the block the view's walk of its dimension rows gives this
    // measurement (figures/dimension_rows.h): named when it is not named yet and measures
    // `from` to `to`, before any search (a view's dimension that recorded no block leaves
    // the later ones one place early, and the search finds them).
    std::optional<DimensionBlock> NameNextBlock(RealPoint from, RealPoint to, Along along = Along::Both,
                                                int block = 0);

    // One step: `text` at (centreX - N x T / 2, y), 2 x T high, N its number of characters
    // (characters are about T wide at that height, so the title stands centred on centreX).
    // Where it would cover a text the file holds (a dimension block's, or one written before
    // it), it moves past the furthest of those on `side` (under a drawing, below), half a T
    // apart; where it would reach `endBefore` (the column of a legend written after it), it
    // moves left to end half a T before it; elsewhere it stays where it is.
    void CentredTitle(const std::string& text, float centreX, float y, TitleSide side = TitleSide::Below,
                      std::optional<float> endBefore = std::nullopt);
    // A text the export writes after its title, which the title keeps clear of as of those
    // written before it.
    void WrittenLater(const TextBounds& bounds);
    // The x of a title `height` high that starts at x: x, or where it would reach `endBefore`,
    // the x that ends it half a T before that.
    float EndingBefore(const std::string& text, float x, double height, std::optional<float> endBefore) const;
    // The y of a title `height` high that starts at x: y, or where it covers a text the file
    // holds, past the furthest of those on `side`, half a T apart.
    float ClearOfTexts(const std::string& text, float x, float y, double height, TitleSide side) const;
    // The x of a note `height` high that starts at x on its baseline y: x, or where it covers
    // a text the file holds, past the right end of it, half a T apart.
    float RightOfTexts(const std::string& text, float x, float y, double height) const;
    // The x of a column of level notes `height` high starting at x, each a text and its
    // baseline y: x, or where a note covers a text the file holds, past the right end of it,
    // half a T apart, the whole column with it (and again while a note then covers another).
    float ColumnRightOfTexts(std::span<const std::pair<std::string, double>> notes, float x, double height) const;
    // Where a note `height` high at (x, y), turned by `rotation` degrees and aligned by `align`
    // (as BoundsOf), stands clear of the texts the file holds, by drawing::ClearNotePlace within
    // the recording's bounds: (x, y), or where it covers one, the nearest free place within
    // three heights, a quarter of its height clear of the texts on its line where there is
    // room; (x, y) where no place is free.
    RealPoint ClearPlace(const std::string& text, float x, float y, double height, double rotation = 0,
                         int align = 0) const;
    // Whether a text `height` high at (x, y), turned by `rotation` degrees and aligned by
    // `align` (as BoundsOf), covers a text the file holds (the one rule of drawing/text_room.h).
    bool CoversAText(const std::string& text, float x, float y, double height, double rotation = 0,
                     int align = 0) const;
    // Whether a dimension block's text reads `text` where a text `height` high at (x, y),
    // turned by `rotation` degrees and aligned by `align` (as BoundsOf), would stand on it: the
    // same word written there again would only cover its twin.
    bool ShownByADimension(const std::string& text, float x, float y, double height, double rotation,
                           int align) const;
    // The x of a column of rows from `top` down to `bottom` that would start at x: x, or half
    // a T past the furthest of the dimensions' texts standing in that band and reaching right
    // of x (the rows, written from x, would cover them).
    float ColumnPastDimensionTexts(float x, double top, double bottom) const;
    // The same past every text of the file (the dimensions', those written and those said to
    // be written later).
    float ColumnPastTexts(float x, double top, double bottom) const;
    // One step: the line of slot `slot` of a legend, `slot` text heights below its first
    // line, at (origin.x, origin.y - slot x T), T high; the text is computed in the step, so
    // a failing value leaves the slot empty and later lines keep their places.
    void LegendLine(LegendOrigin origin, float slot, const std::function<std::string()>& text);
    // The y of that line as the file holds it: the Single of origin.y - slot x T, or where
    // that lies 100,000 or more from 0 (a Single's digits too coarse for rows a T apart), the
    // double itself (dxfwriter::PreciseCoordinate).
    dxfwriter::VarNumber LegendY(LegendOrigin origin, float slot) const;

private:
    // Names block k + 1 and gives what it draws.
    DimensionBlock Name(int k);
    // Whether block k + 1 measures `from` to `to`.
    bool Measures(int k, RealPoint from, RealPoint to, Along along) const;

    // The texts of the dimension blocks the file holds, with their boxes: measured once for
    // the records and text height as they are.
    const std::vector<std::pair<std::string, drawing::TurnedBox>>& BlockTexts() const;
    // The boxes of every text the file holds or will hold: the blocks', those written and
    // those said to be written later, in no order. Each text is measured once, and the list
    // grows with the file.
    const std::vector<drawing::TurnedBox>& TextsOfTheFile() const;

    std::vector<bool> named_;
    std::vector<drawing::TurnedBox> later_;
    // What BlockTexts measured, for which records (their first item and count) and height.
    mutable std::vector<std::pair<std::string, drawing::TurnedBox>> blockTexts_;
    mutable const void* blockRecords_ = nullptr;
    mutable std::size_t blockItems_ = 0;
    mutable double blockHeight_ = -1;
    mutable int blockMeasures_ = 0; // how often BlockTexts measured
    // What TextsOfTheFile gives: the blocks' boxes as of measure `allMeasure_`, then those of
    // the first `allWritten_` texts written and the first `allLater_` said to be.
    mutable std::vector<drawing::TurnedBox> all_;
    mutable int allMeasure_ = -1;
    mutable std::size_t allWritten_ = 0, allLater_ = 0;
};

// A dimension record's text point as it stood before BlockTextsApart moved it: the index of
// its x in the records, and its x and y.
struct MovedText {
    std::size_t at = 0;
    dxfwriter::DimPointItem x{0.0}, y{0.0};
};

// Makes the dimension records what the file's blocks are to show: the blocks' texts stand
// where the screen placed them, but `height` high (the file's text size, not the screen's),
// each as far from its dimension line in the file's heights as the screen put it in
// `viewHeight`, the screen's text size in real lengths (its offset from the nearest point of
// its line scaled by height / viewHeight; none where that is not given): a text placed half
// a height above its line on the screen stands half a height above it in the file. A text
// that would then cover an earlier one moves, as the screen's dimensions do, to the nearest
// free place along its own line (or else beside it) by the one rule of drawing/text_room.h,
// near its dimension line and within the drawing's reach (`drawing`, the recording's bounds
// in real lengths, and the records' lines, three text heights out). Elsewhere the records are
// as they are. Gives the text points it moved, as they were.
std::vector<MovedText> BlockTextsApart(dxfwriter::DimPoints& points, double height,
                                       std::optional<drawing::Reach> drawing = std::nullopt,
                                       double viewHeight = 0);
// Puts the moved text points back.
void PutBack(dxfwriter::DimPoints& points, const std::vector<MovedText>& moved);

} // namespace exporting
