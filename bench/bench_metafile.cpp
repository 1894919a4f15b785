// link: drawing Qt6::Gui
// Recording 2,000 lines and 100 texts on the canvas, then playing them into a 1000 x 700
// image through the fitted mapping.

#include "drawing/cmetafile.h"
#include "drawing/painter_dc.h"
#include "drawing/wmf.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

// The application made by the benchmarks' Qt main (bench/qt_main.cpp).
QGuiApplication& App()
{
    // The cast is unchecked, so a QGuiApplication must already exist when a benchmark calls this.
    return *static_cast<QGuiApplication*>(QCoreApplication::instance());
}

// Fills the canvas with the same pseudo-scattered drawing on each call, so passes are comparable.
// For i = 3 the line runs from (111, 159) to (511, 309).
void RecordDrawing(drawing::CMetaFile& m)
{
    m.Cls();
    // The DC is looked up from the handle after Cls, on each call, rather than kept between
    // recordings.
    auto& dc = *drawing::DcFromHandle(m.hdc());
    for (int i = 0; i < 2000; ++i) {
        const int x = (i * 37) % 9000;
        const int y = (i * 53) % 6000;
        dc.MoveToEx(x, y);
        dc.LineTo(x + 400, y + (i % 7) * 50);
        // The line goes straight to the DC, so its two end points are reported to the canvas here;
        // Play fits its window to the canvas's bounds.
        m.DrawFXEvent_BoundsChanged(float(x), float(y), float(x + 400), float(y + (i % 7) * 50));
        if (i % 20 == 0) {
            m.SetFontHeight(-120 - (i % 3) * 20);
            dc.TextOut(x, y, "12' 3-1/2\"");
        }
    }
    m.MetaClose();
}

void Play(const drawing::CMetaFile& m, QImage& image)
{
    QPainter painter(&image);
    drawing::PainterDC dc(painter);
    dc.SetMapMode(drawing::MM_ISOTROPIC);
    // The negative height makes y grow upwards, and the origin below puts MinX, MaxY at the
    // image's top left. Under MM_ISOTROPIC the window extent is set before the viewport extent.
    dc.SetWindowExtEx(int32_t(m.MaxX() - m.MinX()), -int32_t(m.MaxY() - m.MinY()));
    dc.SetWindowOrgEx(int32_t(m.MinX()), int32_t(m.MaxY()));
    dc.SetViewportExtEx(image.width(), image.height());
    drawing::PlayMetaFile(dc, m.hmf());
}

void BM_RecordAndPlay(benchmark::State& state)
{
    App();
    drawing::CMetaFile m;
    QImage image(1000, 700, QImage::Format_RGB32);
    for (auto _ : state) {
        RecordDrawing(m);
        image.fill(Qt::white);
        Play(m, image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_RecordAndPlay)->Unit(benchmark::kMillisecond);

// Times the recording alone; the difference from BM_RecordAndPlay is the cost of clearing and
// playing.
void BM_RecordOnly(benchmark::State& state)
{
    App();
    drawing::CMetaFile m;
    for (auto _ : state) {
        RecordDrawing(m);
        benchmark::DoNotOptimize(m.hmf());
    }
}
BENCHMARK(BM_RecordOnly)->Unit(benchmark::kMillisecond);

} // namespace
