// Flood fill on devices that cannot be read back: a picture (QPicture) and the printer's PDF.
// The fill is worked out on a raster of what was drawn and reaches the device as a patch, so
// the device shows the area filled exactly as an image would.

#include "drawing/cmetafile.h"
#include "drawing/gdi.h"
#include "drawing/painter_dc.h"
#include "drawing/wmf.h"
#include "platform/printer_object.h"

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPicture>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace drawing;

namespace {

constexpr ColorRef kRed = 0x0000FF; // GDI colours are 0x00BBGGRR
constexpr ColorRef kGreen = 0x00FF00;
constexpr ColorRef kBlue = 0xFF0000;
constexpr QRgb kRedPixel = 0xFF0000;
constexpr QRgb kGreenPixel = 0x00FF00;
constexpr QRgb kBluePixel = 0x0000FF;
constexpr QRgb kWhitePixel = 0xFFFFFF;

QRgb At(const QImage& img, QPoint p) { return img.pixel(p) & 0xFFFFFF; }

// Records `draw` in device units with a red hairline pen and a green brush selected, and
// answers the finished metafile.
Handle Record(const std::function<void(DeviceContext&)>& draw)
{
    MetafileRecorder rec;
    const Handle pen = CreatePen(PS_SOLID, 1, kRed);
    const Handle brush = CreateBrushIndirect({BS_SOLID, kGreen, 0});
    rec.SelectObject(pen);
    rec.SelectObject(GetStockObject(NULL_BRUSH));
    draw(rec);
    const Handle hmf = rec.Close();
    DeleteObject(pen);
    DeleteObject(brush);
    return hmf;
}

// Selects a solid brush of `color` and flood-fills from (x, y) up to `border`.
void Fill(DeviceContext& dc, int32_t x, int32_t y, ColorRef border, ColorRef color)
{
    const Handle brush = CreateBrushIndirect({BS_SOLID, color, 0});
    const Handle kept = dc.SelectObject(brush);
    dc.FloodFill(x, y, border);
    dc.SelectObject(kept);
    DeleteObject(brush);
}

// Plays the metafile onto a picture of `w` x `h` device pixels, then draws the picture on
// white paper scaled by `k` to read what the picture holds.
QImage PlayThroughPicture(Handle hmf, int w, int h, double k = 1)
{
    QPicture picture;
    picture.setBoundingRect(QRect(0, 0, w, h));
    {
        QPainter painter(&picture);
        PainterDC dc(painter, DT_RASPRINTER);
        PlayMetaFile(dc, hmf);
    }
    QImage image(int(std::lround(w * k)), int(std::lround(h * k)), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(k, k);
    painter.drawPicture(0, 0, picture);
    return image;
}

void Square(DeviceContext& dc, int32_t l, int32_t t, int32_t r, int32_t b)
{
    dc.MoveToEx(l, t);
    dc.LineTo(r, t);
    dc.LineTo(r, b);
    dc.LineTo(l, b);
    dc.LineTo(l, t);
}

struct ShapeCase {
    const char* name;
    std::function<void(DeviceContext&)> draw; // the red outline
    QPoint seed;
    std::vector<QPoint> inside;  // green after the fill
    std::vector<QPoint> outside; // still white
    std::vector<QPoint> border;  // still red
};

} // namespace

TEST(FloodFillOnAPicture, FillsTheClosedShapeAndNothingElse)
{
    // All on a 200 x 200 picture in device pixels; the points are worked out from the
    // outlines: a square of lines (40, 40)-(160, 140); a circle of radius 80 about (100, 100),
    // whose inside has x^2 + y^2 < 80^2 from the centre ((30, 30) is 99 away); a triangle
    // (20, 180), (180, 180), (100, 20), whose half width at row y is (y - 20) / 2; and the
    // square cut by a line at x = 100 and filled on its left only.
    const ShapeCase cases[] = {
        {"square of lines", [](DeviceContext& dc) { Square(dc, 40, 40, 160, 140); }, {100, 90},
         {{100, 90}, {42, 42}, {158, 138}, {41, 139}}, {{38, 90}, {100, 145}, {10, 10}, {165, 90}},
         {{40, 90}, {100, 140}}},
        {"circle", [](DeviceContext& dc) { dc.Ellipse(20, 20, 180, 180); }, {100, 100},
         {{100, 100}, {100, 24}, {160, 100}, {50, 50}}, {{30, 30}, {190, 100}, {170, 170}}, {}},
        {"triangle",
         [](DeviceContext& dc) { dc.Polygon({{20, 180}, {180, 180}, {100, 20}}); }, {100, 150},
         {{100, 170}, {100, 40}, {30, 177}}, {{40, 40}, {150, 60}, {100, 190}}, {}},
        {"left half of a cut square",
         [](DeviceContext& dc) {
             Square(dc, 40, 40, 160, 140);
             dc.MoveToEx(100, 40);
             dc.LineTo(100, 140);
         },
         {70, 90}, {{70, 90}, {98, 138}}, {{102, 90}, {130, 90}, {10, 10}}, {{100, 90}}},
    };
    for (const ShapeCase& c : cases) {
        const Handle hmf = Record([&](DeviceContext& dc) {
            c.draw(dc);
            Fill(dc, c.seed.x(), c.seed.y(), kRed, kGreen);
        });
        ASSERT_NE(hmf, 0) << c.name;
        const QImage img = PlayThroughPicture(hmf, 200, 200);
        for (QPoint p : c.inside)
            EXPECT_EQ(At(img, p), kGreenPixel) << c.name << " inside " << p.x() << "," << p.y();
        for (QPoint p : c.outside)
            EXPECT_EQ(At(img, p), kWhitePixel) << c.name << " outside " << p.x() << "," << p.y();
        for (QPoint p : c.border)
            EXPECT_EQ(At(img, p), kRedPixel) << c.name << " border " << p.x() << "," << p.y();
        DeleteMetaFile(hmf);
    }
}

TEST(FloodFillOnAPicture, ALaterFillSeesTheEarlierOne)
{
    // Inside the square green; then from outside blue up to green. The blue flood runs over
    // the red lines (they are not its border) and stops at the green area.
    const Handle hmf = Record([](DeviceContext& dc) {
        Square(dc, 40, 40, 160, 140);
        Fill(dc, 100, 90, kRed, kGreen);
        Fill(dc, 10, 10, kGreen, kBlue);
    });
    const QImage img = PlayThroughPicture(hmf, 200, 200);
    EXPECT_EQ(At(img, {100, 90}), kGreenPixel);
    EXPECT_EQ(At(img, {42, 42}), kGreenPixel);
    EXPECT_EQ(At(img, {10, 10}), kBluePixel);
    EXPECT_EQ(At(img, {190, 190}), kBluePixel);
    EXPECT_EQ(At(img, {100, 150}), kBluePixel);
    DeleteMetaFile(hmf);
}

TEST(FloodFillOnAPicture, ALargeDeviceIsFilledFromAReducedRasterInItsOwnCoordinates)
{
    // 6000 x 4000 device pixels: the raster is a third of that. The square (1000, 1000)-
    // (5000, 3000) is read back at a tenth, (100, 100)-(500, 300); the fill reaches to within
    // a raster pixel (3 device pixels) of the lines.
    const Handle hmf = Record([](DeviceContext& dc) {
        Square(dc, 1000, 1000, 5000, 3000);
        Fill(dc, 3000, 2000, kRed, kGreen);
    });
    const QImage img = PlayThroughPicture(hmf, 6000, 4000, 0.1);
    for (QPoint p : {QPoint{300, 200}, QPoint{102, 102}, QPoint{497, 297}, QPoint{102, 297}})
        EXPECT_EQ(At(img, p), kGreenPixel) << p.x() << "," << p.y();
    for (QPoint p : {QPoint{97, 200}, QPoint{503, 200}, QPoint{300, 97}, QPoint{300, 303}, QPoint{10, 10}})
        EXPECT_EQ(At(img, p), kWhitePixel) << p.x() << "," << p.y();
    DeleteMetaFile(hmf);
}

TEST(FloodFillOnAPicture, NothingIsFilledWhereThereIsNoArea)
{
    // A start on the border colour, starts outside the device, and an empty picture whose
    // size is not set (it has no area at all).
    struct Case {
        const char* name;
        QRect bounds;
        bool outline;
        QPoint seed;
    };
    const Case cases[] = {
        {"start on the border", {0, 0, 200, 200}, true, {40, 90}},
        {"start outside", {0, 0, 200, 200}, true, {250, 90}},
        {"start before the device", {0, 0, 200, 200}, true, {-5, 90}},
        {"empty picture without a size", {}, false, {100, 90}},
    };
    for (const Case& c : cases) {
        QPicture picture;
        if (!c.bounds.isNull())
            picture.setBoundingRect(c.bounds);
        bool filled = true;
        {
            QPainter painter(&picture);
            PainterDC dc(painter);
            const Handle pen = CreatePen(PS_SOLID, 1, kRed);
            const Handle kept = dc.SelectObject(pen);
            if (c.outline)
                Square(dc, 40, 40, 160, 140);
            const Handle brush = CreateBrushIndirect({BS_SOLID, kGreen, 0});
            const Handle keptBrush = dc.SelectObject(brush);
            filled = dc.FloodFill(c.seed.x(), c.seed.y(), kRed);
            dc.SelectObject(keptBrush);
            dc.SelectObject(kept);
            DeleteObject(brush);
            DeleteObject(pen);
        }
        EXPECT_FALSE(filled) << c.name;
        QImage img(200, 200, QImage::Format_RGB32);
        img.fill(Qt::white);
        {
            QPainter painter(&img);
            painter.drawPicture(0, 0, picture);
        }
        EXPECT_EQ(At(img, {100, 90}), kWhitePixel) << c.name;
        EXPECT_EQ(At(img, {10, 10}), kWhitePixel) << c.name;
    }
}

TEST(FloodFillOnAPicture, AStartFarBeyondTheIntegerRangeFillsNothing)
{
    // A window extent of 1 against a huge viewport puts the start some 4.6e18 pixels out,
    // beyond what an integer pixel can hold.
    QPicture picture;
    picture.setBoundingRect(QRect(0, 0, 200, 200));
    QPainter painter(&picture);
    PainterDC dc(painter);
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExtEx(1, 1);
    dc.SetViewportExtEx(std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max());
    EXPECT_FALSE(dc.FloodFill(std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max(), kRed));
}

// --- the printer's PDF -------------------------------------------------------------------------

TEST(FloodFillOnThePrinter, MetaPrintFillsTheShapeInThePdf)
{
    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    if (pdftoppm.isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    QTemporaryDir dir;
    const QString pdfPath = dir.filePath("fill.pdf");
    platform::PrinterObject printer;
    printer.SetOutputFileName(pdfPath.toStdString());
    printer.Printer().setPageSize(QPageSize(QPageSize::A4));
    printer.Printer().setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);

    CMetaFile m;
    m.SetCanvas(&printer);
    m.Cls();
    m.DrawFXEvent_BoundsChanged(0, 0, 1400, 1600);
    DeviceContext& dc = *DcFromHandle(m.hdc());
    m.SetForeColor(static_cast<int32_t>(kRed));
    Square(dc, 200, 200, 1200, 1200);
    m.SetFillStyle(0);
    m.SetFillColor(static_cast<int32_t>(kGreen));
    dc.FloodFill(700, 700, kRed);
    m.MetaClose();
    m.MetaPrint(printer);

    // The page is 595 x 842 points at 1200 dots an inch: 9917 x 14033 pixels. The window of
    // 1400 x 1600 units keeps its aspect, so a unit is 9917 / 1400 pixels, 0.425 points; read
    // at 72 dots an inch the square is (85, 85)-(510, 510).
    const QString base = dir.filePath("page");
    ASSERT_EQ(QProcess::execute(pdftoppm, {"-r", "72", "-singlefile", pdfPath, base}), 0);
    QImage page(base + ".ppm");
    ASSERT_FALSE(page.isNull());
    ASSERT_GE(page.width(), 590);
    ASSERT_GE(page.height(), 840);
    for (QPoint p : {QPoint{297, 297}, QPoint{90, 90}, QPoint{505, 505}, QPoint{90, 505}}) {
        const QColor c = page.pixelColor(p);
        EXPECT_LT(c.red(), 30) << p.x() << "," << p.y();
        EXPECT_GT(c.green(), 225) << p.x() << "," << p.y();
        EXPECT_LT(c.blue(), 30) << p.x() << "," << p.y();
    }
    for (QPoint p : {QPoint{80, 297}, QPoint{515, 297}, QPoint{297, 80}, QPoint{297, 515}, QPoint{297, 800}})
        EXPECT_EQ(At(page, p), kWhitePixel) << p.x() << "," << p.y();
}
