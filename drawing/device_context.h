#pragma once
// The device-context interface that everything in the drawing layer draws through: the
// recorder (a metafile), a painter context (a picture box, the printer page, an image) and
// the reference context that only measures text. It carries the GDI state of a device
// context (mapping, selected objects, colours, modes, current position, saved states) and
// the GDI drawing calls; each kind of context does with the calls what its device does.

#include "drawing/gdi.h"

#include <string_view>
#include <vector>

namespace drawing {

struct TextMetric {
    int32_t height = 0; // ascent + descent
    int32_t ascent = 0;
    int32_t descent = 0;
    int32_t internalLeading = 0;
    int32_t aveCharWidth = 0;
};

class DeviceContext {
public:
    DeviceContext();
    virtual ~DeviceContext();
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;

    Handle hdc() const { return handle_; }
    // DT_RASDISPLAY, DT_RASPRINTER or DT_METAFILE.
    virtual int32_t Technology() const = 0;

    // --- state ---------------------------------------------------------------------------
    // SaveDC answers the new level (1 for the first); RestoreDC takes a level or -n for
    // the n-th last saved state.
    virtual int32_t SaveDC();
    virtual bool RestoreDC(int32_t level);
    // Answers the previous mode, 0 for an unknown one.
    virtual int32_t SetMapMode(int32_t mode);
    // Extents are ignored outside the isotropic and anisotropic modes; a zero extent fails.
    virtual bool SetWindowExtEx(int32_t x, int32_t y, Size* old = nullptr);
    virtual bool SetWindowOrgEx(int32_t x, int32_t y, Point* old = nullptr);
    virtual bool SetViewportExtEx(int32_t x, int32_t y, Size* old = nullptr);
    virtual bool SetViewportOrgEx(int32_t x, int32_t y, Point* old = nullptr);
    // Selects a pen, brush or font; answers the one it replaces (0 on failure).
    virtual Handle SelectObject(Handle h);
    virtual ColorRef SetTextColor(ColorRef color);
    virtual ColorRef SetBkColor(ColorRef color);
    virtual int32_t SetBkMode(int32_t mode);
    virtual uint32_t SetTextAlign(uint32_t align);
    virtual int32_t SetPolyFillMode(int32_t mode);

    // --- drawing (logical coordinates) ---------------------------------------------------
    virtual bool MoveToEx(int32_t x, int32_t y, Point* old = nullptr);
    virtual bool LineTo(int32_t x, int32_t y);
    virtual bool Polyline(const std::vector<Point>& points);
    virtual bool Polygon(const std::vector<Point>& points);
    virtual bool PolyPolygon(const std::vector<Point>& points, const std::vector<int32_t>& counts);
    virtual bool Ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom);
    virtual bool Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom);
    virtual bool RoundRect(int32_t left, int32_t top, int32_t right, int32_t bottom,
                           int32_t width, int32_t height);
    // Counter-clockwise in device space from the start radial to the end radial.
    virtual bool Arc(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t xStart,
                     int32_t yStart, int32_t xEnd, int32_t yEnd);
    // `text` is Windows-1252 bytes, as the metafile stores them.
    virtual bool TextOut(int32_t x, int32_t y, std::string_view text);
    // Fills from (x, y) outwards up to pixels of `border` with the selected brush.
    virtual bool FloodFill(int32_t x, int32_t y, ColorRef border);
    virtual bool FillRgn(Handle region, Handle brush);

    // --- measurement (logical units of the selected font) --------------------------------
    virtual bool GetTextExtentPoint(std::string_view text, Size* size) const;
    virtual bool GetTextMetrics(TextMetric* metric) const;

    // --- state readers -------------------------------------------------------------------
    int32_t MapMode() const { return state_.mapMode; }
    Size WindowExt() const { return state_.windowExt; }
    Point WindowOrg() const { return state_.windowOrg; }
    Size ViewportExt() const { return state_.viewportExt; }
    Point ViewportOrg() const { return state_.viewportOrg; }
    Handle CurrentPen() const { return state_.pen; }
    Handle CurrentBrush() const { return state_.brush; }
    Handle CurrentFont() const { return state_.font; }
    ColorRef TextColor() const { return state_.textColor; }
    ColorRef BkColor() const { return state_.bkColor; }
    int32_t BkMode() const { return state_.bkMode; }
    uint32_t TextAlign() const { return state_.textAlign; }
    int32_t PolyFillMode() const { return state_.polyFillMode; }
    Point CurrentPosition() const { return state_.position; }
    int32_t SaveLevel() const { return static_cast<int32_t>(saved_.size()); }

    // Logical to device coordinates through the window and viewport, in double.
    double LpToDpX(double x) const;
    double LpToDpY(double y) const;
    // Device units per logical unit (signed).
    double ScaleXFactor() const;
    double ScaleYFactor() const;

    // Told when a pen, brush, font or region is deleted anywhere.
    virtual void OnObjectDeleted(Handle) {}

protected:
    struct State {
        int32_t mapMode = MM_TEXT;
        Point windowOrg;
        Size windowExt{1, 1};
        Point viewportOrg;
        Size viewportExt{1, 1};
        Handle pen = 0;
        Handle brush = 0;
        Handle font = 0;
        ColorRef textColor = 0;
        ColorRef bkColor = 0xFFFFFF;
        int32_t bkMode = OPAQUE;
        uint32_t textAlign = 0;
        int32_t polyFillMode = ALTERNATE;
        Point position;
    };
    State state_;
    std::vector<State> saved_;

private:
    void FixIsotropic();
    Handle handle_;
};

} // namespace drawing
