/*
 * Draws the toolbar's pictures as vector strokes and wraps each in an icon that renders itself on
 * demand. ToolbarIcon finds a drawing function by key through Picture and hands it to a DrawnIcon.
 * When Qt asks that icon for a picture, it takes the pixmap from the process-wide QPixmapCache, or
 * has Render run the function on a 16 x 16 grid scaled to the pixels wanted. The drawing functions
 * set pen and brush for what they draw, so the order of their calls decides only what covers what.
 */
#include "app/toolbar_icons.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>
#include <QPolygonF>
#include <QStyle>
#include <QStyleOption>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

namespace app {

namespace {

// Every picture is drawn on a 16 x 16 grid, scaled to the size it is shown at.
using Draw = std::function<void(QPainter&)>;

const QColor kInk(48, 48, 48);
const QColor kRoof(192, 96, 58);
// Roofs seen from above are filled with this lighter tone, so that ridge lines drawn in kRoof
// stand out on them.
const QColor kRoofLight(222, 150, 110);
const QColor kWall(232, 220, 192);
const QColor kCut(208, 32, 32);
const QColor kWood(214, 176, 120);

QPolygonF Poly(std::initializer_list<QPointF> points)
{
    return QPolygonF(QList<QPointF>(points));
}

// drawPolygon joins the last point to the first, so callers list each corner once. The pen and
// brush stay set on the painter afterwards.
void Shape(QPainter& p, const QPolygonF& shape, const QColor& fill)
{
    p.setPen(QPen(kInk, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPolygon(shape);
}

void Line(QPainter& p, QPointF a, QPointF b, const QColor& color = kInk, double width = 1.0)
{
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(a, b);
}

// The wall goes first so the roof covers its top edge. The wall starts at y 9.5, so a roof passed
// in needs its eaves at that height, as the gable's and the dual slope's have.
void House(QPainter& p, const QPolygonF& roof)
{
    Shape(p, Poly({{3, 9.5}, {13, 9.5}, {13, 15}, {3, 15}}), kWall);
    Shape(p, roof, kRoof);
}

// A rezude running down to the right, its tail ending in the cut drawn in red: the tail's
// top edge ends at `end`, and the cut runs from there to `cutEnd` on the lower edge.
void Tail(QPainter& p, QPointF cutEnd)
{
    const QPointF top(0.5, 2.5);
    const QPointF end(12.5, 9.5);
    // The lower edge is parallel to the upper one, 4.2 units below it across the member.
    const QPointF along = end - top;
    const double length = std::hypot(along.x(), along.y());
    // A quarter turn of `along`, cut to length 4.2; with y growing downwards it points down and to
    // the left. For along = (12, 7) the length is 13.89 and across about (-2.12, 3.63), which puts
    // lowStart near (-1.62, 6.13): left of the grid, so the member runs off the picture's edge.
    const QPointF across(-along.y() / length * 4.2, along.x() / length * 4.2);
    const QPointF lowStart = top + across;
    Shape(p, Poly({top, end, cutEnd, lowStart}), kWood);
    Line(p, end, cutEnd, kCut, 1.6);
}

// Where the lower edge of the tail meets the line through `end` in `direction`.
QPointF LowerEdgeMeets(QPointF direction)
{
    // The same two points and depth as in Tail. They must change together, or the cut's lower end
    // leaves the edge Tail draws.
    const QPointF top(0.5, 2.5);
    const QPointF end(12.5, 9.5);
    const QPointF along = end - top;
    const double length = std::hypot(along.x(), along.y());
    const QPointF across(-along.y() / length * 4.2, along.x() / length * 4.2);
    const QPointF low = top + across;
    // low + s * along = end + t * direction
    const double det = along.x() * (-direction.y()) - along.y() * (-direction.x());
    const QPointF rhs = end - low;
    // Cramer's rule for s; t is not needed. A direction parallel to the tail would make det zero,
    // so callers must pass one that crosses it. For a vertical cut (0, 1), det is -12 and s about
    // 1.18, giving a point near (12.5, 14.36), straight below `end`.
    const double s = (rhs.x() * (-direction.y()) - rhs.y() * (-direction.x())) / det;
    return low + s * along;
}

// The file commands' pictures.
Draw FilePicture(std::string_view key)
{
    if (key == "New")
        return [](QPainter& p) {
            Shape(p, Poly({{3, 1}, {10, 1}, {13, 4}, {13, 15}, {3, 15}}), Qt::white);
            Line(p, {10, 1}, {10, 4});
            Line(p, {10, 4}, {13, 4});
        };
    if (key == "Open")
        return [](QPainter& p) {
            Shape(p, Poly({{1, 3.5}, {6, 3.5}, {7, 5}, {14, 5}, {14, 13.5}, {1, 13.5}}), QColor(214, 170, 60));
            // The front flap comes second, over the folder's back; both share the bottom left
            // corner.
            Shape(p, Poly({{3, 7}, {15.5, 7}, {13.5, 13.5}, {1, 13.5}}), QColor(240, 204, 100));
        };
    if (key == "Save")
        return [](QPainter& p) {
            Shape(p, Poly({{1, 1}, {13.5, 1}, {15, 2.5}, {15, 15}, {1, 15}}), QColor(58, 95, 168));
            Shape(p, Poly({{4, 1}, {12, 1}, {12, 6.5}, {4, 6.5}}), Qt::white);
            Shape(p, Poly({{4, 9.5}, {12, 9.5}, {12, 15}, {4, 15}}), QColor(200, 200, 200));
            Line(p, {9.5, 11}, {9.5, 13.5}, kInk, 1.5);
        };
    if (key == "Print")
        return [](QPainter& p) {
            Shape(p, Poly({{4, 1}, {12, 1}, {12, 6}, {4, 6}}), Qt::white);
            Shape(p, Poly({{1, 6}, {15, 6}, {15, 12}, {1, 12}}), QColor(170, 170, 170));
            Shape(p, Poly({{4, 10}, {12, 10}, {12, 15}, {4, 15}}), Qt::white);
            Line(p, {5.5, 12}, {10.5, 12});
            Line(p, {5.5, 13.5}, {9, 13.5});
            // The pen is dropped because a one-unit ink outline would swallow a dot of radius 0.9.
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(40, 170, 60));
            p.drawEllipse(QPointF(13, 8), 0.9, 0.9);
        };
    return nullptr;
}

// The roof types' pictures.
Draw RoofPicture(std::string_view key)
{
    if (key == "Gable")
        return [](QPainter& p) { House(p, Poly({{0.5, 9.5}, {8, 2}, {15.5, 9.5}})); };
    if (key == "Shed")
        return [](QPainter& p) {
            Shape(p, Poly({{3, 11}, {13, 6}, {13, 15}, {3, 15}}), kWall);
            Shape(p, Poly({{0.5, 11.5}, {15.5, 4}, {15.5, 6}, {0.5, 13.5}}), kRoof);
        };
    // The ridge sits off centre at x 10.5: both sides rise 7.5, the left over a run of 10 and the
    // right over 5, so the right is twice as steep.
    if (key == "Dual")
        return [](QPainter& p) { House(p, Poly({{0.5, 9.5}, {10.5, 2}, {15.5, 9.5}})); };
    if (key == "Hip")
        return [](QPainter& p) {
            Shape(p, Poly({{0.5, 3}, {15.5, 3}, {15.5, 13}, {0.5, 13}}), kRoofLight);
            Line(p, {0.5, 3}, {5, 8});
            Line(p, {0.5, 13}, {5, 8});
            Line(p, {15.5, 3}, {11, 8});
            Line(p, {15.5, 13}, {11, 8});
            Line(p, {5, 8}, {11, 8}, kRoof, 1.6);
        };
    if (key == "Valley" || key == "Unequal Span Valley") {
        // A wing meeting the main roof in plan; the unequal span's wing is narrower.
        const double half = key == "Valley" ? 3.5 : 2.2;
        // `half` is captured by value, as the function runs long after RoofPicture has returned.
        return [half](QPainter& p) {
            Shape(p, Poly({{0.5, 1.5}, {15.5, 1.5}, {15.5, 8.5}, {0.5, 8.5}}), kRoofLight);
            Shape(p, Poly({{8 - half, 8.5}, {8 + half, 8.5}, {8 + half, 15.5}, {8 - half, 15.5}}), kRoofLight);
            Line(p, {0.5, 5}, {15.5, 5}, kRoof, 1.6);
            // The wing's ridge ends `half` above the wall line, so the valley lines below run at
            // 45 degrees. With 3.5 it ends at y 5, on the main ridge; with 2.2 it ends at 6.3,
            // short of it.
            Line(p, {8, 15.5}, {8, 8.5 - half}, kRoof, 1.6);
            Line(p, {8 - half, 8.5}, {8, 8.5 - half}, kInk, 1.4);
            Line(p, {8 + half, 8.5}, {8, 8.5 - half}, kInk, 1.4);
        };
    }
    if (key == "Bay")
        return [](QPainter& p) {
            Line(p, {0.5, 3.5}, {15.5, 3.5}, kInk, 1.4);
            Shape(p, Poly({{2.5, 3.5}, {13.5, 3.5}, {11, 12.5}, {5, 12.5}}), kRoofLight);
            Line(p, {5, 12.5}, {8, 6.5});
            Line(p, {11, 12.5}, {8, 6.5});
            Line(p, {2.5, 3.5}, {8, 6.5});
            Line(p, {13.5, 3.5}, {8, 6.5});
        };
    if (key == "Dutch Hip")
        return [](QPainter& p) {
            Shape(p, Poly({{3, 11}, {13, 11}, {13, 15}, {3, 15}}), kWall);
            Shape(p, Poly({{0.5, 11}, {4.5, 5}, {11.5, 5}, {15.5, 11}}), kRoof);
            // The small gable stands on the hip's top edge at y 5 and shows wall colour.
            Shape(p, Poly({{5.5, 5}, {8, 1.5}, {10.5, 5}}), kWall);
        };
    if (key == "Blind Valley")
        return [](QPainter& p) {
            Shape(p, Poly({{0.5, 1}, {15.5, 1}, {15.5, 9}, {0.5, 9}}), kRoofLight);
            Line(p, {0.5, 4.5}, {15.5, 4.5}, kRoof, 1.6);
            Shape(p, Poly({{4, 9}, {8, 6}, {12, 9}, {12, 15.5}, {4, 15.5}}), kRoofLight);
            // This ridge stops at y 6, below the main ridge at 4.5.
            Line(p, {8, 15.5}, {8, 6}, kRoof, 1.6);
        };
    if (key == "Octagon")
        return [](QPainter& p) {
            QPolygonF octagon;
            for (int i = 0; i < 8; ++i) {
                // Starting at half a step, 22.5 degrees, gives the octagon flat sides at top,
                // bottom, left and right. Radius 7.3 puts those sides about 6.74 from the centre,
                // so the shape and its outline stay within the grid.
                const double angle = (22.5 + 45.0 * i) * M_PI / 180.0;
                octagon << QPointF(8 + 7.3 * std::cos(angle), 8 + 7.3 * std::sin(angle));
            }
            Shape(p, octagon, kRoofLight);
            for (const QPointF& corner : octagon)
                Line(p, corner, {8, 8});
        };
    if (key == "Gambrel")
        return [](QPainter& p) {
            Shape(p, Poly({{2, 15.5}, {2, 10.5}, {3.5, 5}, {8, 1.5}, {12.5, 5}, {14, 10.5}, {14, 15.5}}),
                  QColor(170, 52, 44));
            Shape(p, Poly({{6, 15.5}, {6, 11}, {10, 11}, {10, 15.5}}), kWall);
        };
    return nullptr;
}

// The tail cuts' pictures.
Draw CutPicture(std::string_view key)
{
    if (key == "Plumb")
        return [](QPainter& p) { Tail(p, LowerEdgeMeets({0, 1})); };
    // (-7, 12) is at right angles to the tail's (12, 7), so the cut is the member's shortest: it
    // ends at `end` + across, about (10.38, 13.13). If the tail's slope changes, this direction
    // must follow.
    if (key == "Square")
        return [](QPainter& p) { Tail(p, LowerEdgeMeets({-7, 12})); };
    // A horizontal cut running back under the tail: it stays at y 9.5 and meets the lower edge
    // near x 4.16.
    if (key == "Level")
        return [](QPainter& p) { Tail(p, LowerEdgeMeets({-1, 0})); };
    return nullptr;
}

// Each lookup returns an empty function for a key it lacks, which tests false, so the next one is
// tried. An unknown key ends as an empty function too.
Draw Picture(std::string_view key)
{
    if (Draw draw = FilePicture(key))
        return draw;
    if (Draw draw = RoofPicture(key))
        return draw;
    return CutPicture(key);
}

QPixmap Render(const Draw& draw, QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Both axes scale separately: at 24 x 24 one grid unit is 1.5 pixels, and a size that is not
    // square stretches the picture.
    painter.scale(size.width() / 16.0, size.height() / 16.0);
    draw(painter);
    return pixmap;
}

// A picture drawn when a button first shows it, at the size it is shown, and kept for every
// window of the process (QPixmapCache): drawing all the toolbar's pictures at two sizes as the
// bar is made would cost a good part of start-up.
class DrawnIcon final : public QIconEngine {
public:
    DrawnIcon(std::string key, Draw draw) : key_(std::move(key)), draw_(std::move(draw)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        if (size.isEmpty())
            return QPixmap();
        // Active shows the normal picture; disabled and selected ones are made from it by the
        // style, as for an icon of pixmaps.
        const bool generated = mode == QIcon::Disabled || mode == QIcon::Selected;
        // The name must hold all that tells two pictures apart: key, pixel size and mode. Normal
        // and active both give 0 and so share one entry.
        const QString name = QStringLiteral("sparvik-toolbar/%1/%2x%3/%4")
                                 .arg(QString::fromStdString(key_))
                                 .arg(size.width())
                                 .arg(size.height())
                                 .arg(generated ? static_cast<int>(mode) : 0);
        QPixmap picture;
        // The cache may drop entries when it is full; the picture is then simply drawn again.
        if (QPixmapCache::find(name, &picture))
            return picture;
        picture = Render(draw_, size);
        if (generated) {
            QStyleOption option(0);
            option.palette = QGuiApplication::palette();
            picture = QApplication::style()->generatedIconPixmap(mode, picture, &option);
        }
        QPixmapCache::insert(name, picture);
        return picture;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        // Asks for device pixels: a 16 x 16 rect at ratio 1.5 gets a 24 x 24 picture, which stays
        // sharp.
        QPixmap picture = pixmap(rect.size() * ratio, mode, state);
        // Set on this copy only; pixmaps are shared until written to, so the cached one keeps its
        // ratio of 1.
        picture.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, picture);
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QIconEngine* clone() const override { return new DrawnIcon(key_, draw_); }
    // Names the kind of engine, not the button; the button's key is key_.
    QString key() const override { return QStringLiteral("sparvik-toolbar"); }
    // ToolbarIcon makes an engine only when there is a drawing.
    bool isNull() override { return false; }

private:
    std::string key_;
    Draw draw_;
};

} // namespace

QIcon ToolbarIcon(std::string_view key)
{
    Draw draw = Picture(key);
    if (!draw)
        return QIcon();
    // QIcon takes ownership of the engine.
    return QIcon(new DrawnIcon(std::string(key), std::move(draw)));
}

} // namespace app
