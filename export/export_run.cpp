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

float ExportRun::Real(double drawingUnits) const
{
    return S(drawingUnits / scale);
}

RealPoint ExportRun::P(int n) const
{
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
    return state.colDimPoints ? static_cast<int>(state.colDimPoints->size() / dxfwriter::kDimRecordItems) : 0;
}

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
    const double tolerance = 1e-4 + 1e-5 * size;
    auto shiftedAlike = [&](RealPoint a, RealPoint b) {
        const bool x = along == Along::Y || std::fabs((x1 - a.x) - (x2 - b.x)) <= tolerance;
        const bool y = along == Along::X || std::fabs((y1 - a.y) - (y2 - b.y)) <= tolerance;
        return x && y;
    };
    // A measurement of unknown direction must start its extension lines in its own order.
    if (along == Along::Both)
        return shiftedAlike(from, to);
    if (!shiftedAlike(from, to) && !shiftedAlike(to, from))
        return false;
    // The extension lines stand square to what the dimension measures: plumb for a level
    // one, level for a plumb one, square to the line between the points for an aligned one.
    // So a block of the same two points measured another way is not this measurement's.
    const double ex = at(kFirstExtension + 2) - x1, ey = at(kFirstExtension + 3) - y1;
    const double extension = std::hypot(ex, ey);
    if (extension <= tolerance)
        return true; // no direction to tell
    double ux = along == Along::X ? 1 : 0, uy = along == Along::Y ? 1 : 0;
    if (along == Along::Line) {
        ux = double(to.x) - from.x;
        uy = double(to.y) - from.y;
        const double length = std::hypot(ux, uy);
        if (length <= tolerance)
            return true;
        ux /= length;
        uy /= length;
    }
    return std::fabs(ex * ux + ey * uy) <= 1e-3 * extension;
}

std::optional<DimensionBlock> ExportRun::NameNextBlock(RealPoint from, RealPoint to, Along along, int block)
{
    const int blocks = DimensionBlocks();
    named_.resize(static_cast<std::size_t>(blocks), false);
    const int given = block - 1;
    if (given >= 0 && given < blocks && !named_[static_cast<std::size_t>(given)] && Measures(given, from, to, along))
        return Name(given);
    int k = 0;
    while (k < blocks && named_[static_cast<std::size_t>(k)])
        ++k;
    // A later block only for a measurement whose direction is known, so that it cannot be
    // the block of the same two points measured another way.
    const int last = along == Along::Both ? std::min(k + 1, blocks) : blocks;
    while (k < last && (named_[static_cast<std::size_t>(k)] || !Measures(k, from, to, along)))
        ++k;
    if (k >= last)
        return std::nullopt;
    return Name(k);
}

DimensionBlock ExportRun::Name(int k)
{
    const int number = k + 1;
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
    return DimensionBlock{{at(kLineStart), at(kLineStart + 1)}, {at(kTextPoint), at(kTextPoint + 1)}};
}

void ExportRun::CentredTitle(const std::string& text, float centreX, float y, TitleSide side,
                             std::optional<float> endBefore)
{
    run([&] {
        const double t = T();
        const float x = EndingBefore(text, S(centreX - CharacterCount(text) * t / 2), 2 * t, endBefore);
        dxf.DXFText(text, x, ClearOfTexts(text, x, y, 2 * t, side), dxfwriter::VarNumber(S(2 * t)));
    });
}

float ExportRun::EndingBefore(const std::string& text, float x, double height, std::optional<float> endBefore) const
{
    if (!endBefore)
        return x;
    const double end = *endBefore - T() / 2.0;
    const TextBounds title = BoundsOf(text, x, 0, height, 0, 0);
    return title.right > end ? S(end - (title.right - title.left)) : x;
}

std::vector<std::pair<std::string, TextBounds>> ExportRun::BlockTexts() const
{
    std::vector<std::pair<std::string, TextBounds>> texts;
    for (int k = 0; k < DimensionBlocks(); ++k) {
        const dxfwriter::DimPoints& items = *state.colDimPoints;
        const std::size_t at = static_cast<std::size_t>(k) * dxfwriter::kDimRecordItems + kTextPoint;
        const dxfwriter::DimPointItem& words = items[at + 2];
        const dxfwriter::DimPointItem& align = items[at + 4];
        const int justify = !align.IsText() ? 0 : align.Text() == "C" ? 1 : align.Text() == "R" ? 2 : 0;
        std::string shown = words.IsText() ? words.Text() : common::GeneralNumber(words.Number());
        const TextBounds bounds = BoundsOf(shown, items[at].Number(), items[at + 1].Number(), dxf.BlockTextHeight,
                                           items[at + 3].Number(), justify);
        texts.emplace_back(std::move(shown), bounds);
    }
    return texts;
}

bool ExportRun::ShownByADimension(const std::string& text, float x, float y, double height, double rotation,
                                  int align) const
{
    const TextBounds label = BoundsOf(text, x, y, height, rotation, align);
    for (const auto& [shown, b] : BlockTexts())
        if (shown == text && b.left < label.right && label.left < b.right && b.bottom < label.top &&
            label.bottom < b.top)
            return true;
    return false;
}

float ExportRun::ColumnPastDimensionTexts(float x, double top, double bottom) const
{
    double past = x;
    for (const auto& [shown, b] : BlockTexts())
        if (b.top > bottom && b.bottom < top && b.right > x)
            past = std::max(past, b.right + T() / 2.0);
    return S(past);
}

std::vector<TextBounds> ExportRun::TextsOfTheFile() const
{
    std::vector<TextBounds> texts;
    for (const auto& [shown, bounds] : BlockTexts())
        texts.push_back(bounds);
    for (const dxfwriter::CDxf::WrittenText& w : dxf.Written())
        texts.push_back(BoundsOf(w.text, w.x, w.y, w.height, w.rotation, w.align));
    texts.insert(texts.end(), later_.begin(), later_.end());
    return texts;
}

float ExportRun::ClearOfTexts(const std::string& text, float x, float y, double height, TitleSide side) const
{
    const std::vector<TextBounds> texts = TextsOfTheFile();
    const double gap = T() / 2.0;
    float placed = y;
    // Each move clears the texts covered; one further down (or up) may then be covered.
    for (std::size_t pass = 0; pass <= texts.size(); ++pass) {
        const TextBounds title = BoundsOf(text, x, placed, height, 0, 0);
        double to = placed;
        bool covers = false;
        for (const TextBounds& b : texts) {
            if (b.left >= title.right || b.right <= title.left || b.bottom >= title.top || b.top <= title.bottom)
                continue;
            covers = true;
            to = side == TitleSide::Below ? std::min(to, b.bottom - gap - height) : std::max(to, b.top + gap);
        }
        if (!covers)
            break;
        placed = S(to);
    }
    return placed;
}

float ExportRun::RightOfTexts(const std::string& text, float x, float y, double height) const
{
    const std::vector<TextBounds> texts = TextsOfTheFile();
    const double gap = T() / 2.0;
    float placed = x;
    // Each move clears the texts covered; one further right may then be covered.
    for (std::size_t pass = 0; pass <= texts.size(); ++pass) {
        const TextBounds note = BoundsOf(text, placed, y, height, 0, 0);
        double to = placed;
        for (const TextBounds& b : texts) {
            // Texts that only touch read apart: a tenth of the lower one's height both ways.
            const double slack = 0.1 * std::min(height, b.top - b.bottom);
            if (std::min(b.right, note.right) - std::max(b.left, note.left) > slack &&
                std::min(b.top, note.top) - std::max(b.bottom, note.bottom) > slack)
                to = std::max(to, b.right + gap);
        }
        if (to == placed)
            break;
        placed = S(to);
    }
    return placed;
}

void ExportRun::LegendLine(LegendOrigin origin, float slot, const std::function<std::string()>& text)
{
    run([&] {
        const std::string line = text();
        dxf.DXFText(line, origin.x, S(origin.y - double(slot) * T()));
    });
}

dxfwriter::DimPoints BlockTextsApart(const dxfwriter::DimPoints& points, double height)
{
    dxfwriter::DimPoints apart = points;
    const std::size_t records = points.size() / dxfwriter::kDimRecordItems;
    if (!(height > 0) || !std::isfinite(height))
        return apart;
    std::vector<TextBounds> placed;
    std::vector<std::pair<std::string, std::pair<double, double>>> written;
    auto covers = [&](const TextBounds& t) {
        // A hair's overlap (a fiftieth of the height) reads apart.
        const double slack = height / 50;
        return std::any_of(placed.begin(), placed.end(), [&](const TextBounds& b) {
            return b.left < t.right - slack && t.left < b.right - slack && b.bottom < t.top - slack &&
                   t.bottom < b.top - slack;
        });
    };
    for (std::size_t k = 0; k < records; ++k) {
        const std::size_t at = k * dxfwriter::kDimRecordItems + kTextPoint;
        const dxfwriter::DimPointItem& words = apart[at + 2];
        const dxfwriter::DimPointItem& align = apart[at + 4];
        const int justify = !align.IsText() ? 0 : align.Text() == "C" ? 1 : align.Text() == "R" ? 2 : 0;
        const std::string shown = words.IsText() ? words.Text() : common::GeneralNumber(words.Number());
        if (apart[at].IsText() || apart[at + 1].IsText() || apart[at + 3].IsText() || shown.empty()) {
            continue;
        }
        // The writer writes every number of a record as a Single.
        const double x = S(apart[at].Number()), y = S(apart[at + 1].Number()), degrees = S(apart[at + 3].Number());
        if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(degrees))
            continue;
        auto bounds = [&](double px, double py) { return BoundsOf(shown, px, py, height, degrees, justify); };
        TextBounds here = bounds(x, y);
        // The same text at the same place is the same dimension recorded again.
        const bool again = std::find(written.begin(), written.end(), std::pair(shown, std::pair(x, y))) != written.end();
        written.emplace_back(shown, std::pair(x, y));
        if (!again && covers(here)) {
            const double turn = degrees * 3.14159265358979323846 / 180;
            const double ux = std::cos(turn), uy = std::sin(turn);
            const double length = 0.6 * height * CharacterCount(shown);
            // Steps of a quarter height along the line, nearer first, up to twice the text's
            // length and height each way; then beside the line, 1.25 and 2.5 heights each side.
            const double step = height / 4;
            const int steps = static_cast<int>(std::ceil(2 * (length + height) / step));
            std::optional<std::pair<double, double>> to;
            for (int n = 1; n <= steps && !to; ++n)
                for (const double sign : {1.0, -1.0}) {
                    const double px = x + sign * n * step * ux, py = y + sign * n * step * uy;
                    if (!covers(bounds(px, py))) {
                        to = {px, py};
                        break;
                    }
                }
            for (const double across : {1.25, -1.25, 2.5, -2.5}) {
                if (to)
                    break;
                const double px = x - across * height * uy, py = y + across * height * ux;
                if (!covers(bounds(px, py)))
                    to = {px, py};
            }
            if (to) {
                apart[at] = dxfwriter::DimPointItem(S(to->first));
                apart[at + 1] = dxfwriter::DimPointItem(S(to->second));
                here = bounds(S(to->first), S(to->second));
            }
        }
        placed.push_back(here);
    }
    return apart;
}

} // namespace exporting
