#include "tests/e2e/round_trip/dimension_texts.h"

#include <QPointF>
#include <QPolygonF>
#include <QString>

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <utility>

#include "drawing/font_engine.h"
#include "drawing/text_room.h"

namespace e2e_test::round_trip {
namespace {

constexpr std::size_t kText = dxfwriter::kDimSegments * 4; // a record's text point, text, angle

std::string RecordText(const dxfwriter::DimPoints& r, std::size_t first)
{
    return r[first + kText + 2].IsText() ? r[first + kText + 2].Text() : "";
}

double RecordNumber(const dxfwriter::DimPoints& r, std::size_t i)
{
    return r[i].IsText() ? 0.0 : r[i].Number();
}

// Whether the record's dimension line has no length: both its ends are one point. The third
// and fourth segments are then its two tails, from that one point out (arrows outside), or the
// line twice, from that point to itself (arrows inside). A line with its arrows inside and a
// length is recorded twice too, from one end to the other: its two segments start at one point
// and also end at one, apart from it.
bool NoLength(const dxfwriter::DimPoints& r, std::size_t first)
{
    auto same = [&](std::size_t a, std::size_t b) {
        return RecordNumber(r, first + a) == RecordNumber(r, first + b) &&
               RecordNumber(r, first + a + 1) == RecordNumber(r, first + b + 1);
    };
    return same(8, 12) && (!same(10, 14) || same(8, 10));
}

// Where the text's base line has its middle on the page: the middle of the outline's top edge
// moved down its side by the font's ascent (the outline is the advance by the ascent and
// descent, its corners from the top left round).
QPointF BaseLineMiddle(const platform::PageText& t, double ascentShare)
{
    const QPolygonF& o = t.outline;
    const QPointF top = (o[0] + o[1]) / 2, bottom = (o[3] + o[2]) / 2;
    return top + (bottom - top) * ascentShare;
}

// The least squares line through (a, b) pairs: b = offset + slope a; nothing where every a is
// the same.
std::optional<std::pair<double, double>> Fitted(const std::vector<std::pair<double, double>>& ab)
{
    const double n = double(ab.size());
    double sa = 0, sb = 0, saa = 0, sab = 0;
    for (const auto& [a, b] : ab) {
        sa += a;
        sb += b;
        saa += a * a;
        sab += a * b;
    }
    const double d = n * saa - sa * sa;
    if (ab.size() < 2 || !(std::fabs(d) > 1e-12 * std::max(1.0, saa * n)))
        return std::nullopt;
    const double slope = (n * sab - sa * sb) / d;
    return std::pair{(sb - slope * sa) / n, slope};
}

} // namespace

double AscentShare()
{
    drawing::LogFont font;
    font.SetFaceName("Arial");
    font.height = -1000;
    const drawing::FontMetricsF m = drawing::MetricsOf(font);
    return m.ascent / (m.ascent + m.descent);
}

DimensionTextsOnPage DimensionTextsByTheirLines(const dxfwriter::DimPoints& records, std::size_t first,
                                                const std::vector<platform::PageText>& texts, double grid,
                                                double heights)
{
    DimensionTextsOnPage out;
    struct Match {
        std::size_t record;
        const platform::PageText* text;
    };
    std::vector<Match> matched;
    auto nextWithText = [&](std::size_t from) {
        while (from + dxfwriter::kDimRecordItems <= records.size() && RecordText(records, from).empty())
            from += dxfwriter::kDimRecordItems;
        return from;
    };
    std::size_t k = nextWithText(first);
    for (const platform::PageText& t : texts) {
        if (k + dxfwriter::kDimRecordItems > records.size())
            break;
        if (t.outline.size() >= 4 && t.text == QString::fromStdString(RecordText(records, k))) {
            matched.push_back({k, &t});
            k = nextWithText(k + dxfwriter::kDimRecordItems);
        }
    }
    if (k + dxfwriter::kDimRecordItems <= records.size())
        out.faults.push_back("the dimension text \"" + RecordText(records, k) + "\" is not on the page");
    if (matched.empty())
        return out;

    const double ascentShare = AscentShare();
    std::vector<std::pair<double, double>> xs, ys;
    for (const Match& mt : matched) {
        const QPointF b = BaseLineMiddle(*mt.text, ascentShare);
        xs.emplace_back(RecordNumber(records, mt.record + kText), b.x());
        ys.emplace_back(RecordNumber(records, mt.record + kText + 1), b.y());
    }
    const auto fx = Fitted(xs), fy = Fitted(ys);
    if (!fx || !fy) {
        out.unmeasured += static_cast<int>(matched.size());
        return out;
    }
    auto onPage = [&](std::size_t i) {
        return QPointF(fx->first + fx->second * RecordNumber(records, i),
                       fy->first + fy->second * RecordNumber(records, i + 1));
    };
    for (const Match& mt : matched) {
        const QPolygonF& o = mt.text->outline;
        const QPointF along = o[1] - o[0], across = o[3] - o[0];
        const double length = std::hypot(along.x(), along.y()), height = std::hypot(across.x(), across.y());
        if (!(height > 0)) {
            ++out.unmeasured;
            continue;
        }
        drawing::TurnedBox box;
        box.x = o[0].x();
        box.y = o[0].y();
        box.ux = length > 0 ? along.x() / length : 1;
        box.uy = length > 0 ? along.y() / length : 0;
        box.vx = across.x() / height;
        box.vy = across.y() / height;
        box.length = length;
        box.height = height;
        // The fit holds where the text stands where its record says: within a quarter of its
        // height past what the recording's rounding moves it, where that rounding is less.
        // The printer also lays each glyph on its own pixels (the page's unit), so what it
        // prints runs up to half a pixel a glyph longer or shorter than the recorded width it
        // is centred by, its middle up to a quarter of a pixel a glyph along it: a text a few
        // pixels high is not judged by its place either.
        const QPointF off = onPage(mt.record + kText) - BaseLineMiddle(*mt.text, ascentShare);
        const double rounding = std::hypot(grid / 2, grid / 2);
        const double glyphs = double(mt.text->text.size()) / 4;
        if (rounding + glyphs >= height / 4)
            ++out.placeUnjudged;
        else if (std::hypot(off.x(), off.y()) > height / 4 + rounding) {
            out.faults.push_back("the dimension text \"" + RecordText(records, mt.record) +
                                 "\" is not printed where its record has it");
            continue;
        }
        ++out.measured;
        const QPointF d1 = onPage(mt.record + 8), tail1 = onPage(mt.record + 10);
        const QPointF d2 = onPage(mt.record + 12), tail2 = onPage(mt.record + 14);
        double nearest = 1e300;
        for (const auto& [a, b] : {std::pair{d1, tail1}, std::pair{d2, tail2}, std::pair{d1, d2}})
            nearest = std::min(nearest, drawing::DistanceToSegment(box, a.x(), a.y(), b.x(), b.y()));
        // A dimension of no length (both ends of its line one point) labels one point: its
        // line is a mark set off from it, and its text stands by what it labels where it stands
        // by that point (where its extension lines start).
        if (NoLength(records, mt.record))
            for (const std::size_t start : {mt.record + 0, mt.record + 4}) {
                const QPointF p = onPage(start);
                nearest = std::min(nearest, drawing::DistanceToSegment(box, p.x(), p.y(), p.x(), p.y()));
            }
        if (nearest / height > heights) {
            std::ostringstream s;
            s << "the dimension text \"" << RecordText(records, mt.record) << "\" stands " << nearest / height
              << " text heights from its line";
            out.faults.push_back(s.str());
        }
    }
    return out;
}

} // namespace e2e_test::round_trip
