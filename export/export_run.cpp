/*
 * Turns what the screen view left behind into real lengths for the DXF writer, pairs each
 * measurement with a recorded dimension block, and finds places for titles, notes and legend rows
 * where they cover no other text. Block naming runs on the flags in named_, which let a block be
 * named once per run. Placement runs on one growing list of text boxes, fed by the blocks' texts,
 * the writer's texts and those announced through WrittenLater, so an announcement has to come
 * before the placement it should influence. BlockTextsApart works on the records themselves and
 * returns what PutBack needs to restore them. It should run before the first placement, because
 * the measured block texts are cached.
 */
#include "export/export_run.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/error.h"
#include "common/numbers.h"
#include "common/numtext.h"
#include "document/document_state.h"
#include "document/panel_fields.h"
#include "drawing/cmetafile.h"
#include "dxfwriter/cdxf.h"
#include "export/value_texts.h"

namespace exporting {

namespace {

// Where a record's items stand: its first two segments are the extension lines, its third
// starts at the dimension line (Dimension2 draws the line, or the first outer tail, from
// there), the text group follows the eight segments.
constexpr std::size_t kFirstExtension = 0;
// A segment takes four items, x and y of its start and then of its end, so the second extension
// line begins at item 4 and the dimension line at item 8.
constexpr std::size_t kSecondExtension = 4;
constexpr std::size_t kLineStart = 2 * 4;
constexpr std::size_t kTextPoint = dxfwriter::kDimSegments * 4;

} // namespace

ExportRun::ExportRun(document::Document& d, dxfwriter::CDxf& writer, std::string routine,
                     std::optional<float> divisor)
    : doc(d), state(d.state), dxf(writer), run(document::Steps(d, std::move(routine))),
      scale(divisor.value_or(d.state.scalefactor))
{
}

// With a scale of 4, a drawing value of 48 becomes 12. The division is done in double and rounded
// once, on the store into a Single.
float ExportRun::Real(double drawingUnits) const
{
    return S(drawingUnits / scale);
}

RealPoint ExportRun::P(int n) const
{
    // Throwing rather than clamping lets the step around the read fail as a whole, so no line is
    // drawn to a wrong corner.
    if (n < 0 || static_cast<std::size_t>(n) >= state.m_Points.size())
        throw common::AppError(common::ErrSubscript);
    const document::PointXY& p = state.m_Points[static_cast<std::size_t>(n)];
    return {Real(p.X), Real(p.Y)};
}

bool ExportRun::HasCanvas() const
{
    return state.m_MetaFile != nullptr;
}

const drawing::CMetaFile& ExportRun::Recording() const
{
    return common::Need(state.m_MetaFile);
}

float ExportRun::MinX() const { return Real(Recording().MinX()); }
float ExportRun::MinY() const { return Real(Recording().MinY()); }
float ExportRun::MaxX() const { return Real(Recording().MaxX()); }
float ExportRun::MaxY() const { return Real(Recording().MaxY()); }

float ExportRun::T() const
{
    return dxf.TextSize;
}

int ExportRun::Tab() const
{
    return doc.panel.VSTab(0).CurrentTab();
}

int ExportRun::DimensionBlocks() const
{
    // The integer division drops an incomplete record at the end, and missing records count as 0
    // blocks. Measures and Name rely on this: they dereference colDimPoints unchecked and are
    // called with k below this count.
    return state.colDimPoints ? static_cast<int>(state.colDimPoints->size() / dxfwriter::kDimRecordItems) : 0;
}

// Compares two offsets: from the first measured point to the first extension line's start, and
// from the second point to the second start. For points (0, 0) and (100, 0) with starts at (0, 5)
// and (100, 5), both offsets are (0, 5), so the block fits. With X or Y the other coordinate is
// ignored.
bool ExportRun::Measures(int k, RealPoint from, RealPoint to, Along along) const
{
    const dxfwriter::DimPoints& items = *state.colDimPoints;
    const std::size_t first = static_cast<std::size_t>(k) * dxfwriter::kDimRecordItems;
    auto at = [&](std::size_t i) { return double(S(items[first + i].Number())); };
    const double x1 = at(kFirstExtension), y1 = at(kFirstExtension + 1);
    const double x2 = at(kSecondExtension), y2 = at(kSecondExtension + 1);
    // Dimension2 starts both extension lines at its points moved by one offset. The items are
    // Singles, so the two offsets agree to a few units in the last place of the coordinates.
    const double size = std::max({std::fabs(double(from.x)), std::fabs(double(from.y)), std::fabs(double(to.x)),
                                  std::fabs(double(to.y)), std::fabs(x1), std::fabs(y1), std::fabs(x2), std::fabs(y2)});
    // The tolerance grows with the largest coordinate because a Single's rounding error does: at a
    // size of 1000 it is 0.0101, near 0 it is 0.0001.
    const double tolerance = 1e-4 + 1e-5 * size;
    auto shiftedAlike = [&](RealPoint a, RealPoint b) {
        const bool x = along == Along::Y || std::fabs((x1 - a.x) - (x2 - b.x)) <= tolerance;
        const bool y = along == Along::X || std::fabs((y1 - a.y) - (y2 - b.y)) <= tolerance;
        return x && y;
    };
    // A measurement of unknown direction must start its extension lines in its own order.
    if (along == Along::Both)
        return shiftedAlike(from, to);
    // With a known direction the points may come in either order, since the check of the extension
    // line's direction below still tells the measurements apart.
    if (!shiftedAlike(from, to) && !shiftedAlike(to, from))
        return false;
    // The extension lines stand square to what the dimension measures: plumb for a level
    // one, level for a plumb one, square to the line between the points for an aligned one.
    // So a block of the same two points measured another way is not this measurement's.
    const double ex = at(kFirstExtension + 2) - x1, ey = at(kFirstExtension + 3) - y1;
    // Only the first extension line is examined. One shorter than the tolerance has a direction
    // made of rounding error, so the block is accepted on its starting points alone.
    const double extension = std::hypot(ex, ey);
    if (extension <= tolerance)
        return true; // no direction to tell
    // (ux, uy) is the unit vector of the measured direction: (1, 0) for X, (0, 1) for Y, and for
    // Line the vector between the points, divided by its length further down.
    double ux = along == Along::X ? 1 : 0, uy = along == Along::Y ? 1 : 0;
    if (along == Along::Line) {
        ux = double(to.x) - from.x;
        uy = double(to.y) - from.y;
        const double length = std::hypot(ux, uy);
        // Two coinciding points give no direction, and leaving here also avoids dividing by a
        // length of zero.
        if (length <= tolerance)
            return true;
        ux /= length;
        uy /= length;
    }
    // The dot product over the extension's length is the cosine of the angle between them, so up
    // to 0.001 counts as square. A plumb extension (0, 5) against X gives 0 and passes; against Y
    // it gives 5, above 0.005, and fails.
    return std::fabs(ex * ux + ey * uy) <= 1e-3 * extension;
}

std::optional<DimensionBlock> ExportRun::NameNextBlock(RealPoint from, RealPoint to, Along along, int block)
{
    const int blocks = DimensionBlocks();
    // Done on every call so that the flags always match the present number of records; flags
    // already set are kept and added ones start as not named.
    named_.resize(static_cast<std::size_t>(blocks), false);
    // Blocks are counted from 1 for the caller and from 0 here. The default 0 becomes -1, which
    // fails the range test and leads straight to the search.
    const int given = block - 1;
    if (given >= 0 && given < blocks && !named_[static_cast<std::size_t>(given)] && Measures(given, from, to, along))
        return Name(given);
    int k = 0;
    while (k < blocks && named_[static_cast<std::size_t>(k)])
        ++k;
    // A later block only for a measurement whose direction is known, so that it cannot be
    // the block of the same two points measured another way.
    const int last = along == Along::Both ? std::min(k + 1, blocks) : blocks;
    // Passing over a block does not mark it. If block 2 does not fit and block 3 does, block 3 is
    // named and block 2 can still be found by a later call.
    while (k < last && (named_[static_cast<std::size_t>(k)] || !Measures(k, from, to, along)))
        ++k;
    if (k >= last)
        return std::nullopt;
    return Name(k);
}

DimensionBlock ExportRun::Name(int k)
{
    const int number = k + 1;
    // The writer's counter is set before the caller writes its DIMENSION, which has to refer to
    // this block. A search can jump forwards or back, so a number that does not follow the last
    // one is stored directly.
    if (number == 1)
        dxf.DimSeqNum_Reset();
    else if (number == dxf.DimSeqNum + 1)
        dxf.DimSeqNum_Increment();
    else
        dxf.DimSeqNum = static_cast<int16_t>(number);
    named_[static_cast<std::size_t>(k)] = true;

    const dxfwriter::DimPoints& items = *state.colDimPoints;
    const std::size_t first = static_cast<std::size_t>(k) * dxfwriter::kDimRecordItems;
    auto at = [&](std::size_t i) { return S(items[first + i].Number()); };
    // Both points come from the record as Singles and are not divided by scale, because the
    // records already hold real lengths.
    return DimensionBlock{{at(kLineStart), at(kLineStart + 1)}, {at(kTextPoint), at(kTextPoint + 1)}};
}

void ExportRun::CentredTitle(const std::string& text, float centreX, float y, TitleSide side,
                             std::optional<float> endBefore)
{
    run([&] {
        const double t = T();
        // A character counts as T wide, so 10 characters at T = 4 take 40 and start 20 left of the
        // centre. x is settled before y, because which texts the title covers depends on where it
        // finally starts.
        const float x = EndingBefore(text, S(centreX - CharacterCount(text) * t / 2), 2 * t, endBefore);
        dxf.DXFText(text, x, ClearOfTexts(text, x, y, 2 * t, side), dxfwriter::VarNumber(S(2 * t)));
    });
}

float ExportRun::EndingBefore(const std::string& text, float x, double height, std::optional<float> endBefore) const
{
    if (!endBefore)
        return x;
    const double end = *endBefore - T() / 2.0;
    // Only the width matters, so the bounds are taken at y = 0. With endBefore 100 and T = 4 the
    // title must end by 98; one that runs from 60 to 110 is 50 wide and moves to 48.
    const TextBounds title = BoundsOf(text, x, 0, height, 0, 0);
    return title.right > end ? S(end - (title.right - title.left)) : x;
}

namespace {

// The shown text of a record's text group, its justification as BoundsOf takes it.
struct RecordText {
    std::string shown;
    int justify = 0;
};

// The text group holds x, y, the words, the rotation and the justification, in that order. Words
// stored as a number are formatted as text, and a justification other than "C" or "R" counts as 0.
RecordText TextOfRecord(const dxfwriter::DimPoints& items, std::size_t at)
{
    const dxfwriter::DimPointItem& words = items[at + 2];
    const dxfwriter::DimPointItem& align = items[at + 4];
    const int justify = !align.IsText() ? 0 : align.Text() == "C" ? 1 : align.Text() == "R" ? 2 : 0;
    return {words.IsText() ? words.Text() : common::GeneralNumber(words.Number()), justify};
}

} // namespace

const std::vector<std::pair<std::string, drawing::TurnedBox>>& ExportRun::BlockTexts() const
{
    const void* records = state.colDimPoints ? static_cast<const void*>(state.colDimPoints->data()) : nullptr;
    const std::size_t items = state.colDimPoints ? state.colDimPoints->size() : 0;
    // The cache is keyed by the records' address, their item count and the text height, not by
    // their contents. Text points therefore have to be final before the first call, as a change in
    // place does not cause a new measurement.
    if (records == blockRecords_ && items == blockItems_ && double(dxf.BlockTextHeight) == blockHeight_)
        return blockTexts_;
    std::vector<std::pair<std::string, drawing::TurnedBox>>& texts = blockTexts_;
    texts.clear();
    blockRecords_ = records;
    blockItems_ = items;
    blockHeight_ = double(dxf.BlockTextHeight);
    // TextsOfTheFile compares this count with the one it last used to learn that its copy of the
    // block boxes is out of date.
    ++blockMeasures_;
    for (int k = 0; k < DimensionBlocks(); ++k) {
        const dxfwriter::DimPoints& items = *state.colDimPoints;
        const std::size_t at = static_cast<std::size_t>(k) * dxfwriter::kDimRecordItems + kTextPoint;
        RecordText t = TextOfRecord(items, at);
        const drawing::TurnedBox box = TextBoxOf(t.shown, items[at].Number(), items[at + 1].Number(),
                                                 dxf.BlockTextHeight, items[at + 3].Number(), t.justify);
        texts.emplace_back(std::move(t.shown), box);
    }
    return texts;
}

bool ExportRun::CoversAText(const std::string& text, float x, float y, double height, double rotation,
                            int align) const
{
    return drawing::FirstCovered(TextBoxOf(text, x, y, height, rotation, align), TextsOfTheFile()) != nullptr;
}

bool ExportRun::ShownByADimension(const std::string& text, float x, float y, double height, double rotation,
                                  int align) const
{
    const drawing::TurnedBox label = TextBoxOf(text, x, y, height, rotation, align);
    for (const auto& [shown, b] : BlockTexts())
        if (shown == text && drawing::Covers(label, b))
            return true;
    return false;
}

namespace {

// Where a column of rows from `top` down to `bottom`, starting at x, stands past the texts
// its band (from x to far right) covers: half a T past the furthest right of them.
template <class Boxes, class BoxOf>
float PastInBand(float x, double top, double bottom, double far, double t, const Boxes& boxes, BoxOf boxOf)
{
    // The band runs so far to the right that one pass is enough: a text the column could meet
    // after moving right is already among those covered.
    const drawing::TurnedBox band = drawing::LevelBox(x, bottom, x + far, top);
    double past = x;
    for (const auto& item : boxes)
        if (const drawing::TurnedBox& b = boxOf(item); drawing::Covers(band, b))
            past = std::max(past, b.CentreX() + std::fabs(b.length * b.ux) / 2 + std::fabs(b.height * b.vx) / 2 +
                                      t / 2.0);
    return S(past);
}

} // namespace

float ExportRun::ColumnPastDimensionTexts(float x, double top, double bottom) const
{
    const double far = std::max(std::fabs(double(x)), std::fabs(double(MaxX()))) * 4 + 1e6;
    return PastInBand(x, top, bottom, far, T(), BlockTexts(), [](const auto& text) -> const drawing::TurnedBox& {
        return text.second;
    });
}

float ExportRun::ColumnPastTexts(float x, double top, double bottom) const
{
    const double far = std::max(std::fabs(double(x)), std::fabs(double(MaxX()))) * 4 + 1e6;
    return PastInBand(x, top, bottom, far, T(), TextsOfTheFile(),
                      [](const drawing::TurnedBox& b) -> const drawing::TurnedBox& { return b; });
}

const std::vector<drawing::TurnedBox>& ExportRun::TextsOfTheFile() const
{
    // This call must come first, since it may measure again and raise blockMeasures_, which is
    // tested below.
    const auto& blocks = BlockTexts();
    const std::vector<dxfwriter::CDxf::WrittenText>& written = dxf.Written();
    // Afresh where the blocks were measured again or the writer started a file (it forgets
    // its texts only then).
    if (allMeasure_ != blockMeasures_ || written.size() < allWritten_ || later_.size() < allLater_) {
        all_.clear();
        for (const auto& [shown, box] : blocks)
            all_.push_back(box);
        // Resetting both counters makes the loops below add the written and announced texts again
        // after the list was cleared. Otherwise they add just the new ones: with 5 boxed and 7
        // written, two are measured.
        allMeasure_ = blockMeasures_;
        allWritten_ = allLater_ = 0;
    }
    for (; allWritten_ < written.size(); ++allWritten_) {
        const dxfwriter::CDxf::WrittenText& w = written[allWritten_];
        all_.push_back(TextBoxOf(w.text, w.x, w.y, w.height, w.rotation, w.align));
    }
    for (; allLater_ < later_.size(); ++allLater_)
        all_.push_back(later_[allLater_]);
    return all_;
}

void ExportRun::WrittenLater(const TextBounds& bounds)
{
    later_.push_back(drawing::LevelBox(bounds.left, bounds.bottom, bounds.right, bounds.top));
}

float ExportRun::ClearOfTexts(const std::string& text, float x, float y, double height, TitleSide side) const
{
    const double dy = side == TitleSide::Below ? -1 : 1;
    const double moved =
        drawing::PastTexts(TextBoxOf(text, x, y, height, 0, 0), TextsOfTheFile(), 0, dy, T() / 2.0);
    // An unmoved title returns y itself. Otherwise dy gives the sign: a move of 6 from y = 10 ends
    // at 4 for Below and at 16 for Above.
    return moved == 0 ? y : S(double(y) + dy * moved);
}

float ExportRun::RightOfTexts(const std::string& text, float x, float y, double height) const
{
    const double moved = drawing::PastTexts(TextBoxOf(text, x, y, height, 0, 0), TextsOfTheFile(), 1, 0, T() / 2.0);
    return moved == 0 ? x : S(double(x) + moved);
}

float ExportRun::ColumnRightOfTexts(std::span<const std::pair<std::string, double>> notes, float x,
                                    double height) const
{
    const std::vector<drawing::TurnedBox> texts = TextsOfTheFile();
    // The move is shared by the column so that its notes stay aligned. If one note needs 5 and,
    // after that step, another needs 3, every note ends 8 further right.
    double moved = 0;
    // Each step passes the texts one note covers; a further note may then cover another.
    for (std::size_t pass = 0; pass <= texts.size(); ++pass) {
        double step = 0;
        for (const auto& [text, y] : notes)
            step = std::max(step, drawing::PastTexts(TextBoxOf(text, double(x) + moved, y, height, 0, 0), texts, 1, 0,
                                                     T() / 2.0));
        if (step == 0)
            break;
        moved += step;
    }
    return moved == 0 ? x : S(double(x) + moved);
}

RealPoint ExportRun::ClearPlace(const std::string& text, float x, float y, double height, double rotation,
                                int align) const
{
    const drawing::NotePlace at =
        drawing::ClearNotePlace(TextBoxOf(text, x, y, height, rotation, align), TextsOfTheFile(), x, y, height,
                                drawing::Reach{MinX(), MinY(), MaxX(), MaxY()});
    return {S(at.x), S(at.y)};
}

void ExportRun::LegendLine(LegendOrigin origin, float slot, const std::function<std::string()>& text)
{
    run([&] {
        const std::string line = text();
        dxf.DXFTextAt(line, origin.x, LegendY(origin, slot));
    });
}

dxfwriter::VarNumber ExportRun::LegendY(LegendOrigin origin, float slot) const
{
    // Worked out in double so that no digits are lost before PreciseCoordinate picks the form:
    // from y = 100 with T = 4, slot 1.5 stands at 94.
    return dxfwriter::PreciseCoordinate(double(origin.y) - double(slot) * T());
}

std::vector<MovedText> BlockTextsApart(dxfwriter::DimPoints& points, double height,
                                       std::optional<drawing::Reach> drawing, double viewHeight)
{
    std::vector<MovedText> moved;
    const std::size_t records = points.size() / dxfwriter::kDimRecordItems;
    // Written as a negated comparison so that a height that is not a number is refused along with
    // zero and negative ones; the records then stay untouched.
    if (!(height > 0) || !std::isfinite(height))
        return moved;
    // The drawing's reach: the drawing and every point of every record's lines, and as far
    // again as a dimension's text stands beside them (three heights).
    std::optional<drawing::Reach> reach = drawing;
    // Walks the x and y pairs of the segments and stops before the text group, whose own point
    // must not widen the reach.
    for (std::size_t k = 0; k < records; ++k)
        for (std::size_t i = 0; i + 1 < kTextPoint; i += 2) {
            const dxfwriter::DimPointItem& px = points[k * dxfwriter::kDimRecordItems + i];
            const dxfwriter::DimPointItem& py = points[k * dxfwriter::kDimRecordItems + i + 1];
            if (px.IsText() || py.IsText() || !std::isfinite(px.Number()) || !std::isfinite(py.Number()))
                continue;
            const double x = S(px.Number()), y = S(py.Number());
            // Without a drawing given, the first usable point starts the reach. If there is none
            // either, the reach stays empty and places no limit on the search below.
            if (!reach)
                reach = drawing::Reach{x, y, x, y};
            reach->left = std::min(reach->left, x);
            reach->right = std::max(reach->right, x);
            reach->bottom = std::min(reach->bottom, y);
            reach->top = std::max(reach->top, y);
        }
    if (reach) {
        reach->left -= 3 * height;
        reach->bottom -= 3 * height;
        reach->right += 3 * height;
        reach->top += 3 * height;
    }
    std::vector<drawing::TurnedBox> placed;
    std::vector<std::pair<std::string, std::pair<double, double>>> written;
    for (std::size_t k = 0; k < records; ++k) {
        const std::size_t first = k * dxfwriter::kDimRecordItems;
        const std::size_t at = first + kTextPoint;
        const RecordText t = TextOfRecord(points, at);
        // A record without a usable text point or without words is left as it is and not added to
        // placed, so it does not push later texts aside.
        if (points[at].IsText() || points[at + 1].IsText() || points[at + 3].IsText() || t.shown.empty())
            continue;
        // The writer writes every number of a record as a Single.
        double x = S(points[at].Number()), y = S(points[at + 1].Number());
        const double degrees = S(points[at + 3].Number());
        if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(degrees))
            continue;
        // Its dimension line: from the start of the third segment (the line, or its first
        // tail) to the end of the fourth (the line again, or the second tail).
        auto number = [&](std::size_t i) { return points[first + i].IsText() ? 0.0 : double(S(points[first + i].Number())); };
        const double x1 = number(kLineStart), y1 = number(kLineStart + 1);
        const double x2 = number(kLineStart + 6), y2 = number(kLineStart + 7);
        // The quotient is formed before viewHeight is tested, so a viewHeight of 0 gives no usable
        // scale and the condition skips the block.
        if (const double scale = height / viewHeight;
            viewHeight > 0 && std::isfinite(scale) && scale != 1 && std::isfinite(x1 + y1 + x2 + y2)) {
            // The nearest point of the line, and the text's offset from it in the file's heights.
            const double dx = x2 - x1, dy = y2 - y1, n = dx * dx + dy * dy;
            // k is the position of the nearest point along the line, held between its ends; a line
            // of no length uses its start. For a line from (0, 0) to (100, 0), a text at (30, 6)
            // and a scale of 2, k is 0.3, the nearest point is (30, 0) and the text moves to (30,
            // 12).
            const double k = n > 0 ? std::clamp(((x - x1) * dx + (y - y1) * dy) / n, 0.0, 1.0) : 0.0;
            const double px = x1 + k * dx, py = y1 + k * dy;
            const double sx = S(px + (x - px) * scale), sy = S(py + (y - py) * scale);
            if (sx != x || sy != y) {
                // The old items are saved before they are overwritten, as PutBack has no other
                // source for them.
                moved.push_back({at, points[at], points[at + 1]});
                points[at] = dxfwriter::DimPointItem(sx);
                points[at + 1] = dxfwriter::DimPointItem(sy);
                x = sx;
                y = sy;
            }
        }
        drawing::TurnedBox here = TextBoxOf(t.shown, x, y, height, degrees, t.justify);
        // The same text at the same place is the same dimension recorded again.
        const bool again =
            std::find(written.begin(), written.end(), std::pair(t.shown, std::pair(x, y))) != written.end();
        // Noted after the scaling but before any shift, so that a repeated record, scaled the same
        // way, compares equal to the first.
        written.emplace_back(t.shown, std::pair(x, y));
        if (!again && drawing::FirstCovered(here, placed)) {
            drawing::TextRoom room{.along = 2 * (here.length + height), .near = std::nullopt, .reach = std::nullopt};
            // The permitted distance from the dimension line is three heights, or the text's
            // present distance if that is greater, so a text the screen set far out is still
            // allowed that distance.
            room.near = drawing::TextRoom::Near{x1, y1, x2, y2,
                                                std::max(3 * height, drawing::DistanceToSegment(here, x1, y1, x2, y2))};
            if (reach) {
                drawing::Reach r = *reach;
                // The reach is widened to hold the text where it now stands, for this text alone;
                // the common reach stays unchanged for the records after it.
                const TextBounds b = BoundsOf(t.shown, x, y, height, degrees, t.justify);
                r.left = std::min(r.left, b.left);
                r.right = std::max(r.right, b.right);
                r.bottom = std::min(r.bottom, b.bottom);
                r.top = std::max(r.top, b.top);
                room.reach = r;
            }
            if (const std::optional<drawing::TextShift> shift = drawing::FreeRoom(here, placed, room)) {
                // The shift is given along and across the text, and the box's two axes turn it
                // into x and y. For a level text, 5 along and -2 across means x + 5 and y - 2.
                // With no free room the text stays where it is.
                const double px = x + shift->along * here.ux + shift->across * here.vx;
                const double py = y + shift->along * here.uy + shift->across * here.vy;
                // Scaling may already have saved this record. Saving it again would store the
                // scaled point as the original, and PutBack, which goes from front to back, would
                // leave that one in place.
                if (moved.empty() || moved.back().at != at)
                    moved.push_back({at, points[at], points[at + 1]});
                points[at] = dxfwriter::DimPointItem(S(px));
                points[at + 1] = dxfwriter::DimPointItem(S(py));
                here = TextBoxOf(t.shown, S(px), S(py), height, degrees, t.justify);
            }
        }
        // The box is added at its final place, so earlier records keep their position and later
        // ones give way.
        placed.push_back(here);
    }
    return moved;
}

void PutBack(dxfwriter::DimPoints& points, const std::vector<MovedText>& moved)
{
    for (const MovedText& m : moved) {
        // Skips an entry whose y would lie beyond the end, in case the records have become fewer
        // since they were moved.
        if (m.at + 1 >= points.size())
            continue;
        points[m.at] = m.x;
        points[m.at + 1] = m.y;
    }
}

} // namespace exporting
