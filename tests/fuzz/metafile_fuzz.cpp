// Metafile files: any bytes loaded as a placeable or plain metafile and played into a
// painter on a small image and into a new recording; playback stops at the first record
// that does not fit and never reads outside the bytes.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "drawing/cmetafile.h"
#include "drawing/gdi.h"
#include "drawing/painter_dc.h"
#include "drawing/wmf.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Text needs fonts, fonts need the application object; no screen is needed.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzz::ScratchPath("f.wmf");
    fuzz::WriteFile(path, std::string(reinterpret_cast<const char*>(data), size));
    drawing::CMetaFile meta;
    const int32_t hmf = meta.EnhMetaLoad(path);
    if (hmf == 0)
        return 0;

    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        drawing::PainterDC dc(painter);
        dc.SetMapMode(drawing::MM_ANISOTROPIC);
        dc.SetWindowExtEx(1440, 1440);
        dc.SetViewportExtEx(64, 64);
        (void)drawing::PlayMetaFile(dc, hmf);
    }
    drawing::MetafileRecorder again;
    (void)drawing::PlayMetaFile(again, hmf);
    drawing::DeleteMetaFile(again.Close());
    return 0;
}
