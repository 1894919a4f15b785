#include "dialogs/splash_art.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace dialogs {
namespace {

constexpr double kTwoPi = 6.283185307179586;

int Clamp(double v)
{
    return static_cast<int>(std::clamp(v, 0.0, 255.0));
}

// The steel square: a long blade down the left and a shorter tongue along the bottom, with
// inch marks along both outer edges.
void DrawSquare(QPainter& p)
{
    const QColor edge(70, 74, 80);
    QPainterPath l;
    l.moveTo(18, 14);
    l.lineTo(52, 14);
    l.lineTo(52, 232);
    l.lineTo(310, 232);
    l.lineTo(310, 262);
    l.lineTo(18, 262);
    l.closeSubpath();

    QLinearGradient steel(0, 0, 60, 40);
    steel.setColorAt(0.0, QColor(222, 226, 232));
    steel.setColorAt(0.5, QColor(176, 182, 190));
    steel.setColorAt(1.0, QColor(204, 208, 214));
    steel.setSpread(QGradient::ReflectSpread);
    p.setPen(QPen(edge, 1.5));
    p.setBrush(steel);
    p.drawPath(l);

    // Marks every eighth of the arm's "inch" (8 pixels), longer at the half and the whole.
    p.setPen(QPen(QColor(30, 30, 34), 1));
    for (int i = 0; 18 + i * 4 <= 228; ++i) {
        const int y = 18 + i * 4;
        const int len = i % 8 == 0 ? 12 : i % 4 == 0 ? 8 : 4;
        p.drawLine(QPointF(18.5, y + 0.5), QPointF(18.5 + len, y + 0.5));
    }
    for (int i = 0; 56 + i * 4 <= 306; ++i) {
        const int x = 56 + i * 4;
        const int len = i % 8 == 0 ? 12 : i % 4 == 0 ? 8 : 4;
        p.drawLine(QPointF(x + 0.5, 261.5), QPointF(x + 0.5, 261.5 - len));
    }
    QFont numbers(QStringLiteral("DejaVu Sans"));
    numbers.setPixelSize(8);
    p.setFont(numbers);
    for (int n = 1; 56 + n * 32 <= 306; ++n)
        p.drawText(QRectF(56 + n * 32 - 8, 236, 16, 10), Qt::AlignCenter, QString::number(n));
    for (int n = 1; 18 + n * 32 <= 228; ++n)
        p.drawText(QRectF(32, 18 + n * 32 - 5, 16, 10), Qt::AlignCenter, QString::number(n));
}

// A flat carpenter's pencil lying across the square, its sharpened end up and to the right.
void DrawPencil(QPainter& p)
{
    p.save();
    p.translate(96, 214);
    p.rotate(-52);
    const double length = 190, width = 16, cone = 26;
    QLinearGradient body(0, -width / 2, 0, width / 2);
    body.setColorAt(0.0, QColor(250, 214, 70));
    body.setColorAt(0.5, QColor(236, 182, 30));
    body.setColorAt(1.0, QColor(196, 140, 16));
    p.setPen(QPen(QColor(90, 60, 10), 1));
    p.setBrush(body);
    p.drawRect(QRectF(0, -width / 2, length - cone, width));
    // The bare wood of the sharpened end and its lead.
    QPainterPath wood;
    wood.moveTo(length - cone, -width / 2);
    wood.lineTo(length - 6, -2.5);
    wood.lineTo(length - 6, 2.5);
    wood.lineTo(length - cone, width / 2);
    wood.closeSubpath();
    p.setBrush(QColor(232, 196, 150));
    p.drawPath(wood);
    p.setBrush(QColor(50, 50, 54));
    p.drawRect(QRectF(length - 6, -2.5, 5, 5));
    // The printed line along the flat face.
    p.setPen(QPen(QColor(120, 80, 10), 1));
    p.drawLine(QPointF(12, 0), QPointF(length - cone - 12, 0));
    p.restore();
}

} // namespace

QPixmap WoodGrainTile()
{
    QImage image(kWoodTileSize, kWoodTileSize, QImage::Format_RGB32);
    // Every wave repeats a whole number of times across the tile, so tiles meet seamlessly.
    const double k = kTwoPi / kWoodTileSize;
    for (int y = 0; y < kWoodTileSize; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kWoodTileSize; ++x) {
            // Long grain lines across the board, drifting gently up and down.
            const double warp = 0.9 * std::sin(k * x + 0.7) + 0.3 * std::sin(k * (2 * x + y));
            const double grain = std::sin(k * 6 * y + warp);
            const double fine = std::sin(k * 41 * y + 3.0 * warp + 0.3 * std::sin(k * 3 * x));
            const double rings = std::pow((grain + 1) / 2, 8);
            const double shade = 0.08 * (fine + 1) + 0.45 * rings;
            row[x] = qRgb(Clamp(224 - 96 * shade), Clamp(178 - 96 * shade), Clamp(120 - 70 * shade));
        }
    }
    return QPixmap::fromImage(image);
}

QPixmap FramingSquarePicture()
{
    QImage image(kFramingSquareWidth, kFramingSquareHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    DrawSquare(p);
    DrawPencil(p);
    p.end();
    return QPixmap::fromImage(image);
}

} // namespace dialogs
