#pragma once
// What a drawing is played into: a picture box or the printer page. A target has a scale in
// the runtime's scale modes, an outer size in twips, and takes a picture as a paint function
// that draws in its device pixels; the drawing layer above supplies that function.

#include <QPainter>
#include <cstdint>
#include <functional>

namespace platform {

// The runtime's scale modes.
enum ScaleModes : int32_t {
    vbUser = 0,
    vbTwips = 1,
    vbPoints = 2,
    vbPixels = 3,
    vbCharacters = 4,
    vbInches = 5,
    vbMillimeters = 6,
    vbCentimeters = 7,
};

// The scale of a target: its mode and, per axis, scale units per twip of its inner area
// (negative when the axis runs the other way: a negative ScaleHeight has y growing up).
// Setting ScaleWidth or ScaleHeight makes the scale a user scale; the unit size then stays
// when the area is resized, so the numbers follow the size.
class Scale {
public:
    // `twipsPerPixel`: the size of one device pixel of the target in twips.
    explicit Scale(double twipsPerPixel = 15.0) : twipsPerPixel_(twipsPerPixel) {}

    void SetTwipsPerPixel(double t) { twipsPerPixel_ = t; }
    double TwipsPerPixel() const { return twipsPerPixel_; }

    int32_t Mode() const { return mode_; }
    void SetMode(int32_t mode);
    // Scale width and height of an inner area of the given size in twips.
    double Width(double innerTwips) const { return innerTwips * unitsPerTwipX_; }
    double Height(double innerTwips) const { return innerTwips * unitsPerTwipY_; }
    void SetWidth(double value, double innerTwips);
    void SetHeight(double value, double innerTwips);
    // A user scale of one twip a unit, y growing up: the drawing boxes' design-time scale,
    // which holds whatever size the area has (or has not yet).
    void SetTwipsYUp()
    {
        mode_ = vbUser;
        unitsPerTwipX_ = 1.0;
        unitsPerTwipY_ = -1.0;
        left_ = top_ = 0.0;
    }
    double Left() const { return left_; }
    double Top() const { return top_; }
    void SetLeft(double v) { left_ = v; mode_ = vbUser; }
    void SetTop(double v) { top_ = v; mode_ = vbUser; }

    // Twips in one unit of `mode` along x or y (signed for the user scale).
    double TwipsPerUnitX(int32_t mode) const;
    double TwipsPerUnitY(int32_t mode) const;
    // The runtime's ScaleX / ScaleY: a length converted from one mode to another, as a Single.
    float ConvertX(double value, int32_t fromMode, int32_t toMode) const;
    float ConvertY(double value, int32_t fromMode, int32_t toMode) const;

    // A position in scale units to device pixels of the inner area.
    double ToDeviceX(double x) const { return (x - left_) / unitsPerTwipX_ / twipsPerPixel_; }
    double ToDeviceY(double y) const { return (y - top_) / unitsPerTwipY_ / twipsPerPixel_; }

private:
    double twipsPerPixel_;
    int32_t mode_ = vbTwips;
    double unitsPerTwipX_ = 1.0;
    double unitsPerTwipY_ = 1.0;
    double left_ = 0.0;
    double top_ = 0.0;
};

class CanvasTarget {
public:
    // Draws a picture; the painter works in the target's device pixels with (0, 0) at the top
    // left of its inner (printable) area.
    using PaintFn = std::function<void(QPainter& painter)>;

    virtual ~CanvasTarget() = default;

    // A number other than 0 while the target can be drawn on.
    virtual int32_t hdc() const = 0;
    // 1 for a screen box, 2 for a printer (the device technology).
    virtual int32_t Technology() const = 0;

    virtual float ScaleWidth() const = 0;
    virtual float ScaleHeight() const = 0;
    virtual void SetScaleHeight(float value) = 0;
    virtual int32_t ScaleMode() const = 0;
    virtual void SetScaleMode(int32_t mode) = 0;
    virtual float ScaleX(double value, int32_t fromScale, int32_t toScale) const = 0;
    virtual float ScaleY(double value, int32_t fromScale, int32_t toScale) const = 0;
    // Outer size in twips.
    virtual float Width() const = 0;
    virtual float Height() const = 0;

    // A page can be turned (a printer before its first output); a box cannot. The
    // orientation is 1 portrait, 2 landscape; a target that cannot turn is always 1.
    virtual bool HasOrientation() const { return false; }
    virtual int32_t Orientation() const { return 1; }
    virtual void SetOrientation(int32_t /*orientation*/) {}

    virtual void Cls() = 0;
    // Hands the target a picture to draw (a picture box keeps it and draws it again whenever
    // it repaints; the printer draws it on the current page).
    virtual void Present(PaintFn paint) = 0;
};

} // namespace platform
