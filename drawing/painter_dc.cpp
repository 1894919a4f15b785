#include "drawing/painter_dc.h"

#include "common/cp1252.h"
#include "drawing/font_engine.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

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

PainterDC::PainterDC(QPainter& painter, int32_t technology) : painter_(painter), technology_(technology)
{
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
}

PainterDC::~PainterDC() { painter_.restore(); }

// GDI draws styled pens only one pixel wide; wider pens are solid.
void PainterDC::UsePen()
{
    const auto p = GetLogPen(state_.pen);
    const LogPen pen = p ? *p : LogPen{};
    if (pen.style == PS_NULL) {
        painter_.setPen(Qt::NoPen);
        return;
    }
    const double width = pen.width <= 0 ? 0.0 : std::fabs(pen.width * ScaleXFactor());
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
    painter_.setPen(qpen);
}

void PainterDC::UseBrush(Handle brush) { painter_.setBrush(ToQBrush(brush)); }

void PainterDC::UseBackground()
{
    painter_.setBackgroundMode(state_.bkMode == OPAQUE ? Qt::OpaqueMode : Qt::TransparentMode);
    painter_.setBackground(ToQColor(state_.bkColor));
}

bool PainterDC::LineTo(int32_t x, int32_t y)
{
    UsePen();
    UseBackground();
    const Point from = state_.position;
    painter_.drawLine(QPointF(LpToDpX(from.x), LpToDpY(from.y)), QPointF(LpToDpX(x), LpToDpY(y)));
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
} // namespace

bool PainterDC::Polyline(const std::vector<Point>& points)
{
    if (points.size() < 2)
        return false;
    UsePen();
    UseBackground();
    painter_.drawPolyline(DevicePolygon(*this, points, 0, points.size()));
    return true;
}

bool PainterDC::Polygon(const std::vector<Point>& points)
{
    if (points.size() < 2)
        return false;
    UsePen();
    UseBrush(state_.brush);
    UseBackground();
    painter_.drawPolygon(DevicePolygon(*this, points, 0, points.size()),
                         state_.polyFillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
    return true;
}

bool PainterDC::PolyPolygon(const std::vector<Point>& points, const std::vector<int32_t>& counts)
{
    QPainterPath path;
    path.setFillRule(state_.polyFillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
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
    UsePen();
    UseBrush(state_.brush);
    UseBackground();
    painter_.drawPath(path);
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
    UsePen();
    UseBrush(state_.brush);
    UseBackground();
    painter_.drawEllipse(DeviceBox(*this, left, top, right, bottom));
    return true;
}

bool PainterDC::Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    UsePen();
    UseBrush(state_.brush);
    UseBackground();
    painter_.drawRect(DeviceBox(*this, left, top, right, bottom));
    return true;
}

bool PainterDC::RoundRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t width,
                          int32_t height)
{
    UsePen();
    UseBrush(state_.brush);
    UseBackground();
    const double rx = std::fabs(width * ScaleXFactor()) / 2;
    const double ry = std::fabs(height * ScaleYFactor()) / 2;
    painter_.drawRoundedRect(DeviceBox(*this, left, top, right, bottom), rx, ry, Qt::AbsoluteSize);
    return true;
}

bool PainterDC::Arc(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t xStart,
                    int32_t yStart, int32_t xEnd, int32_t yEnd)
{
    const QRectF box = DeviceBox(*this, left, top, right, bottom);
    const QPointF c = box.center();
    // Angles as seen on the device, counter-clockwise from three o'clock.
    auto angle = [&](int32_t x, int32_t y) {
        return std::atan2(-(LpToDpY(y) - c.y()), LpToDpX(x) - c.x()) * 180.0 / M_PI;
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
    UsePen();
    UseBackground();
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPath(path);
    return true;
}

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
    const double dpi = painter_.device() ? painter_.device()->logicalDpiY() : 96.0;
    const QFont qfont = QtFont(font, std::fabs(sy), dpi);
    const QString str = QString::fromStdString(common::FromCp1252(text));
    const QFontMetricsF fm(qfont, painter_.device());
    const double w = fm.horizontalAdvance(str);
    double dx = 0;
    if ((state_.textAlign & TA_CENTER) == TA_CENTER)
        dx = -w / 2;
    else if (state_.textAlign & TA_RIGHT)
        dx = -w;
    double dy = fm.ascent();
    if ((state_.textAlign & TA_BASELINE) == TA_BASELINE)
        dy = 0;
    else if (state_.textAlign & TA_BOTTOM)
        dy = -fm.descent();

    painter_.save();
    painter_.translate(LpToDpX(at.x), LpToDpY(at.y));
    painter_.rotate(-angle);
    if (state_.bkMode == OPAQUE)
        painter_.fillRect(QRectF(dx, dy - fm.ascent(), w, fm.ascent() + fm.descent()), ToQColor(state_.bkColor));
    painter_.setFont(qfont);
    painter_.setPen(ToQColor(state_.textColor));
    painter_.drawText(QPointF(dx, dy), str);
    painter_.restore();
    return DeviceContext::TextOut(x, y, text);
}

bool PainterDC::FloodFill(int32_t x, int32_t y, ColorRef border)
{
    QPaintDevice* device = painter_.device();
    if (!device || device->devType() != QInternal::Image)
        return false;
    const QImage& image = *static_cast<const QImage*>(device);
    const double fx = LpToDpX(x);
    const double fy = LpToDpY(y);
    const int w = image.width();
    const int h = image.height();
    // Outside the image (or not a number at all): nothing to fill.
    if (!(fx >= 0 && fy >= 0 && fx < w && fy < h))
        return false;
    const int sx = static_cast<int>(fx);
    const int sy = static_cast<int>(fy);
    const QRgb stop = ToQColor(border).rgb() & 0xFFFFFF;
    auto isBorder = [&](int px, int py) { return (image.pixel(px, py) & 0xFFFFFF) == stop; };
    if (isBorder(int(sx), int(sy)))
        return false;

    // Scan-line fill into a mask, then paint the brush through it.
    QImage mask(w, h, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    std::vector<uint8_t> seen(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    std::vector<std::pair<int, int>> stack{{int(sx), int(sy)}};
    while (!stack.empty()) {
        auto [px, py] = stack.back();
        stack.pop_back();
        size_t idx = static_cast<size_t>(py) * static_cast<size_t>(w);
        if (seen[idx + size_t(px)] || isBorder(px, py))
            continue;
        int l = px;
        while (l > 0 && !seen[idx + size_t(l - 1)] && !isBorder(l - 1, py))
            --l;
        int r = px;
        while (r + 1 < w && !seen[idx + size_t(r + 1)] && !isBorder(r + 1, py))
            ++r;
        for (int i = l; i <= r; ++i) {
            seen[idx + size_t(i)] = 1;
            mask.setPixel(i, py, 0xFFFFFFFF);
            for (int ny : {py - 1, py + 1}) {
                if (ny < 0 || ny >= h)
                    continue;
                const size_t nidx = static_cast<size_t>(ny) * static_cast<size_t>(w) + size_t(i);
                if (!seen[nidx] && !isBorder(i, ny))
                    stack.emplace_back(i, ny);
            }
        }
    }
    {
        QPainter mp(&mask);
        mp.setCompositionMode(QPainter::CompositionMode_SourceIn);
        mp.fillRect(mask.rect(), ToQBrush(state_.brush));
    }
    painter_.save();
    painter_.resetTransform();
    painter_.drawImage(0, 0, mask);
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
    UseBackground();
    painter_.fillPath(path, ToQBrush(brush));
    return true;
}

} // namespace drawing
