#pragma once
// CDrawFX: lines and shapes drawn with GDI on a canvas (the recording CMetaFile, or any other
// object of the canvas contract). It keeps the last point it drew to, so a drawing can be
// built as a chain of segments, and after each primitive it raises BoundsChanged with the
// box of what it drew, which is how the recording canvas learns the extent of the drawing.
//
// Coordinates are canvas units; they are rounded to whole numbers (halves to even) only where
// they are handed to GDI. The last point and the events carry the unrounded values.

#include "drawing/canvas.h"
#include "drawing/gdi.h"

#include <any>
#include <cstdint>
#include <optional>
#include <vector>

namespace drawing {

// A point of two Singles, as the views keep them in their point table.
struct SinglePoint {
    float X = 0;
    float Y = 0;
    bool operator==(const SinglePoint&) const = default;
};

class CDrawFX : public DrawFXObject {
public:
    CDrawFX() = default;
    ~CDrawFX() override;
    CDrawFX(const CDrawFX&) = delete;
    CDrawFX& operator=(const CDrawFX&) = delete;

    // --- canvas --------------------------------------------------------------------------------
    drawing::Canvas* Canvas() const { return canvas_; }
    // Error 91 for no object; the old canvas stays.
    void SetCanvas(drawing::Canvas* canvas);

    // --- pen and fill: stored here and passed on to the canvas ----------------------------------
    int32_t PenColor() const { return penColor_; }
    void SetPenColor(int32_t color);
    int32_t DrawStyle() const { return drawStyle_; }
    void SetDrawStyle(int32_t style);
    int16_t DrawWidth() const { return drawWidth_; }
    void SetDrawWidth(int16_t width);
    // Brush style, colour and hatch of DrawRegionFill (GDI brush record codes).
    int32_t FillStyle() const { return fillStyle_; }
    void SetFillStyle(int32_t style);
    int32_t FillColor() const { return fillColor_; }
    void SetFillColor(int32_t color);
    int32_t HatchPattern() const { return hatchPattern_; }
    void SetHatchPattern(int32_t hatch) { hatchPattern_ = hatch; }

    // --- entry and the last point -----------------------------------------------------------------
    // 0 absolute; other values relative to the last point (each primitive says which count).
    int32_t EntryMode() const { return entryMode_; }
    void SetEntryMode(int32_t mode) { entryMode_ = mode; }
    float LastX() const { return lastX_; }
    void SetLastX(float v) { lastX_ = v; }
    float LastY() const { return lastY_; }
    void SetLastY(float v) { lastY_ = v; }
    float LastX3D() const { return lastX3D_; }
    void SetLastX3D(float v) { lastX3D_ = v; }
    float LastY3D() const { return lastY3D_; }
    void SetLastY3D(float v) { lastY3D_ = v; }
    float LastZ3D() const { return lastZ3D_; }
    void SetLastZ3D(float v) { lastZ3D_ = v; }
    // The end of the last segment drawn.
    SinglePoint GetLastPoint() const { return {lastX_, lastY_}; }

    // The canvas's current position (0 while there is no canvas). With relative entry a new
    // value is added to the canvas's.
    float CurrentX() const;
    void SetCurrentX(float x);
    float CurrentY() const;
    void SetCurrentY(float y);
    // The device technology of the canvas's device context (5 for a metafile, 0 for none).
    int32_t TypeofDC() const;

    // --- primitives ---------------------------------------------------------------------------------
    void MoveToPoint(float X1, float Y1);
    void DrawLine(float X1, float Y1, std::optional<float> X2 = std::nullopt,
                  std::optional<float> Y2 = std::nullopt);
    void DrawPolarLine(double Angle, double Distance, std::optional<float> X1 = std::nullopt,
                       std::optional<float> Y1 = std::nullopt);
    void DrawLine3D(float X1, float Y1, float Z1, std::optional<float> X2 = std::nullopt,
                    std::optional<float> Y2 = std::nullopt, std::optional<float> Z2 = std::nullopt);
    void DrawPoint(float X, float Y, float PointSize);
    void DrawCircle(float cx, float cy, float Radius);
    void DrawEllipse(float cx, float cy, float xradius, float yradius);
    // Start and Finish in radians; an arc counter-clockwise (in device space) in the box of
    // the ellipse that Radius and Aspect give.
    void DrawArc(float cx, float cy, float Radius, float NotUsed, float Start, float Finish, int32_t Aspect);
    void DrawRectangle(float X1, float Y1, float X2, float Y2);
    void DrawRoundedRectangle(float X1, float Y1, float X2, float Y2, float Radius);
    // Flood fill with the canvas's brush from (X, Y) up to pixels of BorderColor.
    void DrawFill(float X, float Y, int32_t BorderColor);
    // A filled polygon: x and y of each corner in turn, filled with the winding rule.
    void DrawRegionFill(const std::vector<float>& boundary);
    // Draws nothing and answers an empty value.
    std::any DrawPolygon() { return {}; }
    void Clear();
    void Destroy() override;

    // The isometric projection of a 3-D point: x at 30 degrees, y straight up, z at 330.
    static SinglePoint Project3D(float x, float y, float z);
    // (Length cos a, Length sin a) with a in degrees, each part a Single.
    static SinglePoint PolarToXY(double Angle, double Length);

private:
    // The device context behind the canvas's hdc, read afresh for each call; nullptr when
    // there is none (GDI calls on a dead handle do nothing).
    DeviceContext* Dc() const;
    // A canvas must be there: error 91 when it was let go of.
    drawing::Canvas& RequireCanvas(const char* source) const;
    void Raise(float x1, float y1, float x2, float y2);
    void Line(float x1, float y1, float x2, float y2);
    void Box(const char* source, float cx, float cy, float rx, float ry);

    drawing::Canvas* canvas_ = nullptr;
    bool canvasSet_ = false;
    int32_t fillStyle_ = 0;
    int32_t fillColor_ = 0;
    int32_t hatchPattern_ = 0;
    int32_t entryMode_ = 0;
    float lastX_ = 0, lastY_ = 0;
    float lastX3D_ = 0, lastY3D_ = 0, lastZ3D_ = 0;
    int32_t drawStyle_ = 0;
    int16_t drawWidth_ = 0;
    int32_t penColor_ = 0;
    std::vector<Point> vertices_;
};

} // namespace drawing
