#include "drawing/painter_dc.h"

#include "common/cp1252.h"
#include "drawing/font_engine.h"
#include "drawing/lru_cache.h"
#include "platform/page_texts.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTextLayout>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace drawing {

namespace {

QColor ToQColor(ColorRef c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

Qt::BrushStyle HatchStyle(int32_t hatch)
{
    switch (hatch) {
    case HS_HORIZONTAL: return Qt::HorPattern;
    case HS_VERTICAL: return Qt::VerPattern;
    case HS_FDIAGONAL: return Qt::FDiagPattern;
    case HS_BDIAGONAL: return Qt::BDiagPattern;
    case HS_CROSS: return Qt::CrossPattern;
    case HS_DIAGCROSS: return Qt::DiagCrossPattern;
    default: return Qt::SolidPattern;
    }
}

QBrush ToQBrush(Handle h)
{
    const auto b = GetLogBrush(h);
    if (!b)
        return QBrush(Qt::white);
    switch (b->style) {
    case BS_NULL: return QBrush(Qt::NoBrush);
    case BS_HATCHED: return QBrush(ToQColor(b->color), HatchStyle(b->hatch));
    default: return QBrush(ToQColor(b->color));
    }
}

} // namespace

namespace {

// GDI draws styled pens only one pixel wide; wider pens are solid.
QPen DevicePen(const DeviceContext& dc)
{
    const auto p = GetLogPen(dc.CurrentPen());
    const LogPen pen = p ? *p : LogPen{};
    if (pen.style == PS_NULL)
        return QPen(Qt::NoPen);
    const double width = pen.width <= 0 ? 0.0 : std::fabs(pen.width * dc.ScaleXFactor());
    QPen qpen(ToQColor(pen.color));
    qpen.setWidthF(width <= 1.0 ? 0.0 : width);
    qpen.setCapStyle(Qt::RoundCap);
    qpen.setJoinStyle(Qt::RoundJoin);
    if (width <= 1.0) {
        switch (pen.style) {
        case PS_DASH: qpen.setStyle(Qt::DashLine); break;
        case PS_DOT: qpen.setStyle(Qt::DotLine); break;
        case PS_DASHDOT: qpen.setStyle(Qt::DashDotLine); break;
        case PS_DASHDOTDOT: qpen.setStyle(Qt::DashDotDotLine); break;
        default: break;
        }
    }
    return qpen;
}

// The background of dashed lines and hatched fills.
struct Background {
    explicit Background(const DeviceContext& dc)
        : mode(dc.BkMode() == OPAQUE ? Qt::OpaqueMode : Qt::TransparentMode), color(ToQColor(dc.BkColor()))
    {
    }
    void Apply(QPainter& p) const
    {
        p.setBackgroundMode(mode);
        p.setBackground(color);
    }
    Qt::BGMode mode;
    QColor color;
};

// One row's run of filled pixels, both ends included.
struct Run {
    int y;
    int left;
    int right;
};

// The pixels reached from (x, y) through pixels whose colour is not `border`, four-connected,
// as runs of rows. Only the start of each open stretch of a neighbouring row goes on the
// stack, not every pixel, so the stack stays far smaller than the image.
std::vector<Run> ScanLineFill(const QImage& source, int x, int y, QRgb border)
{
    std::vector<Run> runs;
    QImage converted;
    const QImage* image = &source;
    if (source.format() != QImage::Format_RGB32 && source.format() != QImage::Format_ARGB32) {
        converted = source.convertToFormat(QImage::Format_ARGB32);
        image = &converted;
    }
    const int w = image->width();
    const int h = image->height();
    if (x < 0 || y < 0 || x >= w || y >= h)
        return runs;
    const QRgb stop = border & 0xFFFFFF;
    auto isBorder = [&](int px, int py) {
        return (reinterpret_cast<const QRgb*>(image->constScanLine(py))[px] & 0xFFFFFF) == stop;
    };
    std::vector<uint8_t> seen(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    auto open = [&](int px, int py) {
        return !seen[static_cast<size_t>(py) * static_cast<size_t>(w) + static_cast<size_t>(px)] && !isBorder(px, py);
    };
    std::vector<std::pair<int, int>> stack{{x, y}};
    while (!stack.empty()) {
        const auto [px, py] = stack.back();
        stack.pop_back();
        if (!open(px, py))
            continue;
        int l = px;
        while (l > 0 && open(l - 1, py))
            --l;
        int r = px;
        while (r + 1 < w && open(r + 1, py))
            ++r;
        uint8_t* row = seen.data() + static_cast<size_t>(py) * static_cast<size_t>(w);
        std::fill(row + l, row + r + 1, uint8_t{1});
        runs.push_back({py, l, r});
        for (int ny : {py - 1, py + 1}) {
            if (ny < 0 || ny >= h)
                continue;
            bool inStretch = false;
            for (int i = l; i <= r; ++i) {
                const bool o = open(i, ny);
                if (o && !inStretch)
                    stack.emplace_back(i, ny);
                inStretch = o;
            }
        }
    }
    return runs;
}

// The runs as one path of rectangles in device pixels (a raster pixel is 1 / scale device
// pixels wide); equal runs on rows that follow one another become one rectangle.
QPainterPath RunsPath(std::vector<Run> runs, double scale)
{
    std::sort(runs.begin(), runs.end(),
              [](const Run& a, const Run& b) { return a.y != b.y ? a.y < b.y : a.left < b.left; });
    struct Band {
        int left;
        int right;
        int top;
    };
    QPainterPath path;
    auto close = [&](const Band& b, int bottom) {
        path.addRect(QRectF(b.left / scale, b.top / scale, (b.right - b.left + 1) / scale, (bottom - b.top) / scale));
    };
    std::vector<Band> bands;
    std::vector<Band> next;
    int lastY = -2;
    size_t i = 0;
    while (i < runs.size()) {
        const int y = runs[i].y;
        if (y != lastY + 1) {
            for (const Band& b : bands)
                close(b, lastY + 1);
            bands.clear();
        }
        next.clear();
        size_t k = 0;
        for (; i < runs.size() && runs[i].y == y; ++i) {
            const Run& r = runs[i];
            while (k < bands.size() && bands[k].left < r.left)
                close(bands[k++], y);
            if (k < bands.size() && bands[k].left == r.left && bands[k].right == r.right)
                next.push_back(bands[k++]);
            else
                next.push_back({r.left, r.right, y});
        }
        while (k < bands.size())
            close(bands[k++], y);
        bands.swap(next);
        lastY = y;
    }
    for (const Band& b : bands)
        close(b, lastY + 1);
    return path;
}

} // namespace

struct PainterDC::History {
    struct Item {
        QTransform toDevice;
        std::optional<QPainterPath> clip;
        std::function<void(QPainter&)> draw;
    };
    std::vector<Item> items;

    // What has been drawn on `device`, on white paper, scaled so that its long side has at most
    // kShadowSide pixels; `scale` answers raster pixels per device pixel. Null when the
    // device has no size.
    QImage Shadow(const QPaintDevice& device, double& scale) const
    {
        const int w = device.width();
        const int h = device.height();
        if (w <= 0 || h <= 0)
            return {};
        scale = std::min(1.0, double(kShadowSide) / std::max(w, h));
        const int sw = std::clamp(static_cast<int>(std::ceil(w * scale)), 1, kShadowSide);
        const int sh = std::clamp(static_cast<int>(std::ceil(h * scale)), 1, kShadowSide);
        QImage shadow(sw, sh, QImage::Format_RGB32);
        if (shadow.isNull())
            return {};
        // Fonts are sized in points for the device; the same resolution keeps them its size.
        shadow.setDotsPerMeterX(qRound(device.logicalDpiX() / 0.0254));
        shadow.setDotsPerMeterY(qRound(device.logicalDpiY() / 0.0254));
        shadow.fill(Qt::white);
        QPainter p(&shadow);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        const QTransform toShadow = QTransform::fromScale(scale, scale);
        for (const Item& item : items) {
            p.save();
            p.setWorldTransform(item.toDevice * toShadow);
            if (item.clip)
                p.setClipPath(*item.clip);
            item.draw(p);
            p.restore();
        }
        return shadow;
    }
};

namespace {
bool keepShapedTexts = true;
} // namespace

// A run of lines in one hairline pen, or of texts' glyphs in one font, colour and turn, held
// back to be drawn in one call: drawing them one by one cost more in the painter's set-up of
// each call than in their pixels. The raster draws a hairline, and each glyph, by itself
// whether it comes alone or in a run, so the pixels are the same.
struct PainterDC::Held {
    std::vector<QLineF> lines;
    QPen pen;
    Qt::BGMode bgMode = Qt::TransparentMode;
    QColor bgColor;
    // The record and scale `pen` was made from, so that a line in the same pen costs no new one.
    LogPen logPen;
    double penScale = 0;
    bool penMade = false;

    QList<quint32> glyphs;
    QList<QPointF> positions; // in device pixels, or in the turned frame of `turn`
    QRawFont font;
    QGlyphRun::GlyphRunFlags flags;
    QColor color;
    bool turned = false;
    QTransform turn;
};

PainterDC::PainterDC(QPainter& painter, int32_t technology) : painter_(painter), technology_(technology)
{
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    const QPaintDevice* device = painter_.device();
    if (device && device->devType() != QInternal::Image)
        history_ = std::make_unique<History>();
    // Only a raster is painted again and again; a printer or picture keeps drawText's own text.
    const QPaintEngine* engine = painter_.paintEngine();
    if (!history_ && keepShapedTexts && engine && engine->type() == QPaintEngine::Raster)
        held_ = std::make_unique<Held>();
}

PainterDC::~PainterDC()
{
    Flush();
    painter_.restore();
}

void PainterDC::Flush()
{
    FlushLines();
    FlushTexts();
}

void PainterDC::FlushLines()
{
    if (!held_ || held_->lines.empty())
        return;
    painter_.setPen(held_->pen);
    painter_.setBackgroundMode(held_->bgMode);
    painter_.setBackground(held_->bgColor);
    painter_.drawLines(held_->lines.data(), static_cast<int>(held_->lines.size()));
    held_->lines.clear();
}

void PainterDC::FlushTexts()
{
    if (!held_ || held_->glyphs.isEmpty())
        return;
    const QTransform before = painter_.worldTransform();
    painter_.resetTransform();
    if (held_->turned)
        painter_.setWorldTransform(held_->turn);
    painter_.setPen(held_->color);
    {
        QGlyphRun run;
        run.setRawFont(held_->font);
        run.setFlags(held_->flags);
        run.setGlyphIndexes(held_->glyphs);
        run.setPositions(held_->positions);
        painter_.drawGlyphRun(QPointF(0, 0), run);
    }
    painter_.setWorldTransform(before);
    // The run is gone: the lists are no longer shared and keep their room.
    held_->glyphs.clear();
    held_->positions.clear();
}

struct PainterDC::DeviceFont {
    LogFont font;
    double pixelsPerUnit = 0;
    QFont qfont;
    double pixelSize = 0;
    // The painter's scale for text drawn in qfont: 1, or a font larger than the text scaled
    // down to its size.
    double textScale = 1;
    double ascent = 0;
    double descent = 0;
    // The number its texts' shapes are kept under on this device (0: not looked up yet).
    uint64_t shapeFont = 0;
};

namespace {
// Qt gives a font a whole number of its device's pixels, and one that rounds to none has no
// glyphs: a printer or PDF draws its text as the outlines of empty boxes. A text smaller than
// a pixel there (a label of a layout of thousands of jacks) is drawn in a font of this many
// pixels, scaled down to its own size, and stays text.
constexpr double kScaledTextPixels = 64;
} // namespace

const PainterDC::DeviceFont& PainterDC::FontOnDevice(const LogFont& font, double pixelsPerUnit)
{
    if (lastFont_ && lastFont_->font == font && lastFont_->pixelsPerUnit == pixelsPerUnit)
        return *lastFont_;
    const double dpi = painter_.device() ? painter_.device()->logicalDpiY() : 96.0;
    auto f = std::make_shared<DeviceFont>();
    f->font = font;
    f->pixelsPerUnit = pixelsPerUnit;
    f->qfont = QtFont(font, pixelsPerUnit, dpi);
    f->pixelSize = PixelSize(font, pixelsPerUnit);
    // A raster keeps its own drawing of the smallest text: scaled glyphs would be filled as paths.
    const QPaintEngine* engine = painter_.paintEngine();
    if (f->pixelSize < 1 && engine && engine->type() != QPaintEngine::Raster) {
        f->textScale = f->pixelSize / kScaledTextPixels;
        f->qfont.setPointSizeF(kScaledTextPixels * 72.0 / (dpi > 0 ? dpi : 96.0));
    }
    const QFontMetricsF fm(f->qfont, painter_.device());
    f->ascent = fm.ascent() * f->textScale;
    f->descent = fm.descent() * f->textScale;
    lastFont_ = std::move(f);
    return *lastFont_;
}

// Draws on the device, and keeps the drawing with the painter's transform and clip where a
// later flood fill has to raster it again.
template <class Fn>
void PainterDC::Draw(Fn&& draw)
{
    Flush();
    draw(painter_);
    if (!history_)
        return;
    History::Item item{painter_.combinedTransform(), std::nullopt, std::forward<Fn>(draw)};
    if (painter_.hasClipping())
        item.clip = painter_.clipPath();
    history_->items.push_back(std::move(item));
}

bool PainterDC::LineTo(int32_t x, int32_t y)
{
    const Point from = state_.position;
    const QLineF line(QPointF(LpToDpX(from.x), LpToDpY(from.y)), QPointF(LpToDpX(x), LpToDpY(y)));
    if (held_) {
        const auto p = GetLogPen(state_.pen);
        const LogPen pen = p ? *p : LogPen{};
        const double scale = ScaleXFactor();
        const Background bg(*this);
        Held& h = *held_;
        const bool samePen = h.penMade && pen == h.logPen && scale == h.penScale;
        if (!samePen || bg.mode != h.bgMode || bg.color != h.bgColor) {
            FlushLines();
            if (!samePen) {
                h.pen = DevicePen(*this);
                h.logPen = pen;
                h.penScale = scale;
                h.penMade = true;
            }
            h.bgMode = bg.mode;
            h.bgColor = bg.color;
        }
        // A hairline is drawn pixel by pixel, the same alone or in a run; a wider pen is
        // stroked as an outline, and lines stroked together are filled as one.
        if (h.pen.style() != Qt::NoPen && h.pen.widthF() == 0) {
            FlushTexts();
            h.lines.push_back(line);
            return DeviceContext::LineTo(x, y);
        }
    }
    Draw([pen = DevicePen(*this), bg = Background(*this), line](QPainter& p) {
        p.setPen(pen);
        bg.Apply(p);
        p.drawLine(line);
    });
    return DeviceContext::LineTo(x, y);
}

namespace {
QPolygonF DevicePolygon(const DeviceContext& dc, const std::vector<Point>& points, size_t first, size_t count)
{
    QPolygonF poly;
    poly.reserve(static_cast<qsizetype>(count));
    for (size_t i = first; i < first + count; ++i)
        poly << QPointF(dc.LpToDpX(points[i].x), dc.LpToDpY(points[i].y));
    return poly;
}

Qt::FillRule FillRuleOf(const DeviceContext& dc)
{
    return dc.PolyFillMode() == WINDING ? Qt::WindingFill : Qt::OddEvenFill;
}
} // namespace

bool PainterDC::Polyline(const std::vector<Point>& points)
{
    if (points.size() < 2)
        return false;
    Draw([pen = DevicePen(*this), bg = Background(*this),
          poly = DevicePolygon(*this, points, 0, points.size())](QPainter& p) {
        p.setPen(pen);
        bg.Apply(p);
        p.drawPolyline(poly);
    });
    return true;
}

bool PainterDC::Polygon(const std::vector<Point>& points)
{
    if (points.size() < 2)
        return false;
    Draw([pen = DevicePen(*this), brush = ToQBrush(state_.brush), bg = Background(*this),
          poly = DevicePolygon(*this, points, 0, points.size()), rule = FillRuleOf(*this)](QPainter& p) {
        p.setPen(pen);
        p.setBrush(brush);
        bg.Apply(p);
        p.drawPolygon(poly, rule);
    });
    return true;
}

bool PainterDC::PolyPolygon(const std::vector<Point>& points, const std::vector<int32_t>& counts)
{
    QPainterPath path;
    path.setFillRule(FillRuleOf(*this));
    size_t first = 0;
    for (int32_t c : counts) {
        if (c < 0 || first + static_cast<size_t>(c) > points.size())
            return false;
        QPolygonF poly = DevicePolygon(*this, points, first, static_cast<size_t>(c));
        if (!poly.isEmpty())
            poly << poly.first();
        path.addPolygon(poly);
        first += static_cast<size_t>(c);
    }
    Draw([pen = DevicePen(*this), brush = ToQBrush(state_.brush), bg = Background(*this), path](QPainter& p) {
        p.setPen(pen);
        p.setBrush(brush);
        bg.Apply(p);
        p.drawPath(path);
    });
    return true;
}

namespace {
QRectF DeviceBox(const DeviceContext& dc, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    return QRectF(QPointF(dc.LpToDpX(left), dc.LpToDpY(top)), QPointF(dc.LpToDpX(right), dc.LpToDpY(bottom)))
        .normalized();
}
} // namespace

bool PainterDC::Ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    Draw([pen = DevicePen(*this), brush = ToQBrush(state_.brush), bg = Background(*this),
          box = DeviceBox(*this, left, top, right, bottom)](QPainter& p) {
        p.setPen(pen);
        p.setBrush(brush);
        bg.Apply(p);
        p.drawEllipse(box);
    });
    return true;
}

bool PainterDC::Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    Draw([pen = DevicePen(*this), brush = ToQBrush(state_.brush), bg = Background(*this),
          box = DeviceBox(*this, left, top, right, bottom)](QPainter& p) {
        p.setPen(pen);
        p.setBrush(brush);
        bg.Apply(p);
        p.drawRect(box);
    });
    return true;
}

bool PainterDC::RoundRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t width,
                          int32_t height)
{
    const double rx = std::fabs(width * ScaleXFactor()) / 2;
    const double ry = std::fabs(height * ScaleYFactor()) / 2;
    Draw([pen = DevicePen(*this), brush = ToQBrush(state_.brush), bg = Background(*this),
          box = DeviceBox(*this, left, top, right, bottom), rx, ry](QPainter& p) {
        p.setPen(pen);
        p.setBrush(brush);
        bg.Apply(p);
        p.drawRoundedRect(box, rx, ry, Qt::AbsoluteSize);
    });
    return true;
}

bool PainterDC::Arc(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t xStart,
                    int32_t yStart, int32_t xEnd, int32_t yEnd)
{
    const QRectF box = DeviceBox(*this, left, top, right, bottom);
    const QPointF c = box.center();
    const double a = box.width() / 2;
    const double b = box.height() / 2;
    // Angles as seen on the device, counter-clockwise from three o'clock. GDI ends the arc
    // where each radial crosses the ellipse; Qt takes an ellipse's angles as those of the
    // circle it is stretched from, so the radial is shrunk to that circle first.
    auto angle = [&](int32_t x, int32_t y) {
        double dx = LpToDpX(x) - c.x();
        double dy = -(LpToDpY(y) - c.y());
        if (a > 0 && b > 0) {
            dx /= a;
            dy /= b;
        }
        return std::atan2(dy, dx) * 180.0 / M_PI;
    };
    const double a0 = angle(xStart, yStart);
    double sweep = angle(xEnd, yEnd) - a0;
    while (sweep <= 0)
        sweep += 360.0;
    if (!std::isfinite(sweep) || sweep > 360.0)
        sweep = 360.0;
    QPainterPath path;
    path.arcMoveTo(box, a0);
    path.arcTo(box, a0, sweep);
    Draw([pen = DevicePen(*this), bg = Background(*this), path](QPainter& p) {
        p.setPen(pen);
        bg.Apply(p);
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    });
    return true;
}

namespace {

// Glyphs from the raster's glyph cache stop above this size; larger text is filled as a path,
// which drawText and drawGlyphRun place differently.
constexpr double kMaxShapedPixels = 48;
// Texts kept shaped, the least recently drawn dropped past that: as many as the font
// engine keeps advances for, so that the largest layout's texts stay shaped too.
constexpr std::size_t kMaxShapedTexts = std::size_t{1} << 17;

// A text that QPainter::drawText lays out as one line, the same as a QTextLayout does.
bool OneLine(const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7F || u == 0xAD)
            return false;
    }
    return !text.isEmpty();
}

// A font as a painter shapes text in it.
struct ShapeFont {
    QFont font; // resolved for the device
    int dpiX;
    int dpiY;
    Qt::LayoutDirection direction;
    bool operator==(const ShapeFont&) const = default;
};

struct ShapeFontHash {
    size_t operator()(const ShapeFont& f) const
    {
        return qHashMulti(0, f.font, f.dpiX, f.dpiY, static_cast<int>(f.direction));
    }
};

// The number of the painter's font, looked up once per font a context draws with, so that a
// text's shapes are found by its font's number and its text: hashing and comparing the font
// for every text cost more than the look-up of its glyphs. Numbers are never given twice, so
// shapes kept under a number whose font was dropped are never found again, only aged out.
uint64_t ShapeFontNumber(const QPainter& p)
{
    static auto* const numbers = new LruCache<ShapeFont, uint64_t, ShapeFontHash>(1024);
    static uint64_t last = 0;
    const QPaintDevice* device = p.device();
    ShapeFont key{p.font(), device->logicalDpiX(), device->logicalDpiY(), p.layoutDirection()};
    if (const uint64_t* number = numbers->Find(key))
        return *number;
    return numbers->Insert(std::move(key), ++last);
}

// A text by its font's number and its Windows-1252 bytes, so that a kept text is found
// without making its QString.
struct ShapeKey {
    uint64_t font; // ShapeFontNumber
    std::string text;
};

struct ShapeLookup {
    uint64_t font;
    std::string_view text;
};

struct ShapeKeyHash {
    using is_transparent = void;
    size_t operator()(const ShapeKey& k) const { return (*this)(ShapeLookup{k.font, k.text}); }
    size_t operator()(const ShapeLookup& k) const
    {
        return std::hash<std::string_view>()(k.text) ^ (std::hash<uint64_t>()(k.font) * 0x9E3779B97F4A7C15ull);
    }
};

struct ShapeKeyEqual {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const
    {
        return a.font == b.font && std::string_view(a.text) == std::string_view(b.text);
    }
};

struct Shaped {
    QList<QGlyphRun> runs;
    double baseline = 0; // the runs' y of the baseline
    bool onBaseline = true; // no glyph is moved off it
    bool oneLine = false; // drawText lays it out as one line; otherwise it is not shaped here
};

// The glyphs of a text in the painter's font (numbered `font` by ShapeFontNumber), shaped
// once: drawText shapes the same labels again on every paint. `setFont` puts the font the
// number stands for on the painter; it is called only where the text is shaped.
template <class SetFont>
const Shaped& ShapedText(QPainter& p, uint64_t font, std::string_view cp1252, SetFont&& setFont)
{
    // Never destroyed: its glyph runs hold font engines that must not be released after the
    // application's font cache is gone.
    static auto* const cache = new LruCache<ShapeKey, Shaped, ShapeKeyHash, ShapeKeyEqual>(kMaxShapedTexts);
    if (const Shaped* kept = cache->Find(ShapeLookup{font, cp1252}))
        return *kept;
    const QString text = QString::fromStdString(common::FromCp1252(cp1252));
    Shaped shaped;
    shaped.oneLine = OneLine(text);
    if (shaped.oneLine) {
        setFont();
        QTextLayout layout(text, p.font());
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        option.setTextDirection(p.layoutDirection());
        layout.setTextOption(option);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        shaped.runs = layout.glyphRuns();
        shaped.baseline = line.ascent();
        for (const QGlyphRun& run : shaped.runs)
            for (const QPointF& g : run.positions())
                shaped.onBaseline = shaped.onBaseline && g.y() == shaped.baseline;
    }
    return cache->Insert(ShapeKey{font, std::string(cp1252)}, std::move(shaped));
}

// QFixed::fromReal: 26.6 fixed point, cut towards zero.
double FixedCut(double v) { return double(static_cast<int>(v * 64)) / 64; }

// A turn by a multiple of a right angle whose numbers are exact (Qt makes them so for
// 90 and 270 degrees): it moves a point without rounding.
bool QuarterTurn(const QTransform& m)
{
    const auto unit = [](double v) { return v == 1.0 || v == -1.0; };
    return (m.m11() == 0 && m.m22() == 0 && unit(m.m12()) && unit(m.m21())) ||
           (m.m12() == 0 && m.m21() == 0 && unit(m.m11()) && unit(m.m22()));
}

} // namespace

// Holds the text's glyphs placed as QPainter::drawText places them. drawText cuts the start
// to 26.6 fixed point, then places each glyph in device pixels (upright: the start moved to
// the device and cut, plus the glyphs' fixed advances; turned: each glyph's start turned and
// moved to the device, then cut). The glyphs are placed in device pixels here by the same
// steps, to be drawn through transforms that add no rounding of their own: none upright, the
// bare turn for a right angle. Other angles are left to drawText, as are texts on an opaque
// background (drawText also fills each text's cell there).
bool PainterDC::HoldShapedText(const DeviceFont& device, QPointF origin, double angle, QPointF at,
                               std::string_view text)
{
    const LogFont& font = device.font;
    if (font.underline || font.strikeOut || device.pixelSize > kMaxShapedPixels || text.empty())
        return false;
    // The painter's mode as the lines before left it.
    FlushLines();
    // Without a view transform or a device scale, the painter's transform for the text is
    // its world transform moved and turned as drawText's caller does it.
    const QPaintDevice* target = painter_.device();
    if (painter_.backgroundMode() != Qt::TransparentMode || painter_.viewTransformEnabled() || !target ||
        target->devicePixelRatio() != 1)
        return false;
    QTransform m = painter_.worldTransform();
    m.translate(origin.x(), origin.y());
    m.rotate(-angle);
    // Beyond this the fixed point overflows.
    constexpr double kFar = 1e6;
    if (!(std::fabs(at.x()) < kFar && std::fabs(at.y()) < kFar && std::fabs(m.dx()) < kFar &&
          std::fabs(m.dy()) < kFar))
        return false;
    const bool upright = m.type() <= QTransform::TxTranslate;
    if (!upright && !QuarterTurn(m))
        return false;
    auto setFont = [&] { painter_.setFont(device.qfont); };
    // The font goes with a shaped text: its number is looked up by the first text in it.
    uint64_t& number = lastFont_->shapeFont;
    if (number == 0) {
        setFont();
        number = ShapeFontNumber(painter_);
    }
    const Shaped& shaped = ShapedText(painter_, number, text, setFont);
    if (!shaped.oneLine || (!upright && !shaped.onBaseline))
        return false;

    Held& h = *held_;
    const QColor color = ToQColor(state_.textColor);
    const double x = FixedCut(at.x());
    QTransform toDevice;
    QTransform turn;
    QTransform back;
    QPointF start;
    if (upright) {
        start = QPointF(FixedCut(m.dx() + x), FixedCut(m.dy() + at.y()) - shaped.baseline);
    } else {
        toDevice = m;
        toDevice.translate(x, at.y());
        turn = QTransform(m.m11(), m.m12(), m.m21(), m.m22(), 0, 0);
        back = turn.inverted();
    }
    for (const QGlyphRun& run : shaped.runs) {
        const QRawFont runFont = run.rawFont();
        if (!h.glyphs.isEmpty() && (h.turned != !upright || (!upright && h.turn != turn) || h.color != color ||
                                    h.flags != run.flags() || !(h.font == runFont)))
            FlushTexts();
        if (h.glyphs.isEmpty()) {
            h.turned = !upright;
            h.turn = turn;
            h.color = color;
            h.flags = run.flags();
            h.font = runFont;
        }
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        const qsizetype n = std::min(indexes.size(), positions.size());
        for (qsizetype i = 0; i < n; ++i) {
            h.glyphs.push_back(indexes[i]);
            if (upright) {
                // drawGlyphRun places a glyph at the run's start plus its position.
                h.positions.push_back(start + positions[i]);
            } else {
                // A run's positions are the glyphs' advances along the baseline (Latin text has
                // no glyph offsets; none off the baseline was checked).
                const QPointF d = toDevice.map(QPointF(positions[i].x(), 0));
                h.positions.push_back(back.map(QPointF(FixedCut(d.x()), FixedCut(d.y()))));
            }
        }
    }
    return true;
}

void KeepShapedTexts(bool on) { keepShapedTexts = on; }

bool PainterDC::TextOut(int32_t x, int32_t y, std::string_view text)
{
    const auto f = GetLogFont(state_.font);
    const LogFont font = f ? *f : *GetLogFont(GetStockObject(SYSTEM_FONT));
    Point at{x, y};
    if (state_.textAlign & TA_UPDATECP)
        at = state_.position;
    const double sx = ScaleXFactor();
    const double sy = ScaleYFactor();
    // The escapement turns counter-clockwise in the logical space; seen on a device whose
    // mapping mirrors one axis, that is the other way round.
    double angle = font.escapement / 10.0;
    if (sx * sy < 0)
        angle = -angle;
    const DeviceFont& device = FontOnDevice(font, std::fabs(sy));
    const QFont& qfont = device.qfont;
    // The width the recording measured, scaled to the device's font size: shaping the text
    // again here cost as much as drawing it.
    const double w = DeviceAdvance(font, text, device.pixelSize);
    double dx = 0;
    if ((state_.textAlign & TA_CENTER) == TA_CENTER)
        dx = -w / 2;
    else if (state_.textAlign & TA_RIGHT)
        dx = -w;
    double dy = device.ascent;
    if ((state_.textAlign & TA_BASELINE) == TA_BASELINE)
        dy = 0;
    else if (state_.textAlign & TA_BOTTOM)
        dy = -device.descent;

    const QPointF origin(LpToDpX(at.x), LpToDpY(at.y));
    if (held_ && state_.bkMode != OPAQUE && HoldShapedText(device, origin, angle, QPointF(dx, dy), text))
        return DeviceContext::TextOut(x, y, text);
    const QString str = QString::fromStdString(common::FromCp1252(text));
    std::optional<QColor> box;
    if (state_.bkMode == OPAQUE)
        box = ToQColor(state_.bkColor);
    const QRectF boxRect(dx, dy - device.ascent, w, device.ascent + device.descent);
    // On a raster only the transform is put back after a text: every drawing sets its own pen,
    // and only text uses the font (saving and restoring the whole state cost more than placing
    // the text). A page keeps the whole state around it, as its stream writes every change.
    const bool page = history_ != nullptr;
    Draw([origin, angle, box, boxRect, qfont, scale = device.textScale, color = ToQColor(state_.textColor), dx, dy,
          str, page](QPainter& p) {
        const QTransform before = p.worldTransform();
        if (page)
            p.save();
        p.translate(origin);
        p.rotate(-angle);
        if (box)
            p.fillRect(boxRect, *box);
        p.setFont(qfont);
        p.setPen(color);
        QPointF at(dx, dy);
        if (scale != 1) {
            p.scale(scale, scale);
            at /= scale;
        }
        platform::NotePageText(p, at, str);
        p.drawText(at, str);
        if (page)
            p.restore();
        else
            p.setWorldTransform(before);
    });
    return DeviceContext::TextOut(x, y, text);
}

bool PainterDC::FloodFill(int32_t x, int32_t y, ColorRef border)
{
    // The fill reads back what has been drawn.
    Flush();
    QPaintDevice* device = painter_.device();
    if (!device)
        return false;
    double scale = 1;
    QImage shadow;
    const QImage* raster = nullptr;
    if (device->devType() == QInternal::Image)
        raster = static_cast<const QImage*>(device);
    else if (history_)
        raster = &(shadow = history_->Shadow(*device, scale));
    if (!raster || raster->isNull())
        return false;
    // The start in raster pixels; outside the raster (or not a number at all): nothing to fill.
    const QPointF at = painter_.combinedTransform().map(QPointF(LpToDpX(x), LpToDpY(y))) * scale;
    if (!(at.x() >= 0 && at.y() >= 0 && at.x() < raster->width() && at.y() < raster->height()))
        return false;
    std::vector<Run> runs = ScanLineFill(*raster, static_cast<int>(at.x()), static_cast<int>(at.y()),
                                         ToQColor(border).rgb());
    shadow = QImage();
    if (runs.empty())
        return false;
    // The area is in device pixels: drawn with no transform, the brush pattern on the
    // device's own grid.
    painter_.save();
    painter_.resetTransform();
    Draw([area = RunsPath(std::move(runs), scale), brush = ToQBrush(state_.brush)](QPainter& p) {
        p.setBackgroundMode(Qt::TransparentMode);
        p.fillPath(area, brush);
    });
    painter_.restore();
    return true;
}

bool PainterDC::FillRgn(Handle region, Handle brush)
{
    const auto rgn = GetPolygonRgn(region);
    if (!rgn || GetObjectType(brush) != OBJ_BRUSH)
        return false;
    QPainterPath path;
    path.setFillRule(rgn->fillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
    path.addPolygon(DevicePolygon(*this, rgn->points, 0, rgn->points.size()));
    path.closeSubpath();
    Draw([bg = Background(*this), path, qbrush = ToQBrush(brush)](QPainter& p) {
        bg.Apply(p);
        p.fillPath(path, qbrush);
    });
    return true;
}

} // namespace drawing
