#pragma once
// Device contexts over Qt: one that draws GDI calls on a QPainter in device pixels (a picture
// box, the printer page, an image), and the screen-compatible reference context that only
// keeps a selected font for measuring text.

#include "drawing/device_context.h"

#include <memory>

class QPainter;
class QPointF;

namespace drawing {

class PainterDC : public DeviceContext {
public:
    // `technology` is what the context answers a technology query with.
    explicit PainterDC(QPainter& painter, int32_t technology = DT_RASDISPLAY);
    ~PainterDC() override;

    int32_t Technology() const override { return technology_; }
    QPainter& Painter() const { return painter_; }

    bool LineTo(int32_t x, int32_t y) override;
    bool Polyline(const std::vector<Point>& points) override;
    bool Polygon(const std::vector<Point>& points) override;
    bool PolyPolygon(const std::vector<Point>& points, const std::vector<int32_t>& counts) override;
    bool Ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom) override;
    bool Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) override;
    bool RoundRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t width,
                   int32_t height) override;
    bool Arc(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t xStart, int32_t yStart,
             int32_t xEnd, int32_t yEnd) override;
    bool TextOut(int32_t x, int32_t y, std::string_view text) override;
    // On an image the pixels are read back. A device that cannot be read back (the printer, a
    // PDF, a picture) is filled from a shadow raster of what this context has drawn on it, at
    // most kShadowSide pixels on its long side; the filled area reaches the device as a path
    // of the shadow's pixel rows, painted with the selected brush.
    bool FloodFill(int32_t x, int32_t y, ColorRef border) override;
    bool FillRgn(Handle region, Handle brush) override;

    static constexpr int kShadowSide = 2000;

    // Draws the lines and texts held back to be drawn together (on a raster, a run of lines
    // in one pen, or of texts in one font and colour, is drawn in one call). The destructor
    // and every other drawing call do so first; a caller that draws on the painter itself
    // while the context lives calls it before.
    void Flush();

private:
    struct History;
    struct Held;
    template <class Fn>
    void Draw(Fn&& draw);
    // The Qt font of a font record at a scale, with its metrics on this device.
    struct DeviceFont;
    const DeviceFont& FontOnDevice(const LogFont& font, double pixelsPerUnit);
    // Holds `text` (cp1252) for the next flush as glyphs shaped once, placed as drawText
    // places them; false, holding nothing, where that cannot be the same.
    bool HoldShapedText(const DeviceFont& device, QPointF origin, double angle, QPointF at, std::string_view text);
    void FlushLines();
    void FlushTexts();

    QPainter& painter_;
    int32_t technology_;
    // What has been drawn, kept only where the device cannot be read back.
    std::unique_ptr<History> history_;
    // The font of the last text: the texts of a drawing mostly share a few fonts.
    std::shared_ptr<DeviceFont> lastFont_;
    // What is held back to be drawn together; null where every call draws at once (a page,
    // or KeepShapedTexts off).
    std::unique_ptr<Held> held_;
};

// Whether a raster keeps the glyphs of the texts it draws, shaped once per font, resolution
// and text, and draws runs of lines and texts in one call each (on), or shapes every text
// again and draws every call by itself (off), as tests do to show the pixels are the same.
void KeepShapedTexts(bool on);

// A memory context compatible with the 96-dpi reference screen; it only measures text.
class ReferenceDC : public DeviceContext {
public:
    int32_t Technology() const override { return DT_RASDISPLAY; }
};

} // namespace drawing
