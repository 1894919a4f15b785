#pragma once
// The canvas contract: what the line and text objects draw on. They read `hdc` and draw into
// the device context behind it (DcFromHandle), and set the pen, brush and position through
// the members below. CMetaFile is the canvas of the program.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace drawing {

class Canvas {
public:
    virtual ~Canvas() = default;

    virtual int32_t hdc() const = 0;
    virtual float CurrentX() const = 0;
    virtual void SetCurrentX(float x) = 0;
    virtual float CurrentY() const = 0;
    virtual void SetCurrentY(float y) = 0;
    virtual int32_t ForeColor() const = 0;
    virtual void SetForeColor(int32_t color) = 0;
    virtual int32_t DrawStyle() const = 0;
    virtual void SetDrawStyle(int32_t style) = 0;
    virtual int16_t DrawWidth() const = 0;
    virtual void SetDrawWidth(int16_t width) = 0;
    virtual int32_t FillColor() const = 0;
    virtual void SetFillColor(int32_t color) = 0;
    virtual int32_t FillStyle() const = 0;
    virtual void SetFillStyle(int32_t style) = 0;
    virtual void Cls() = 0;
    virtual float ScaleWidth() const = 0;
    virtual float ScaleHeight() const = 0;
    virtual int32_t ScaleMode() const = 0;
    virtual float ScaleX(float value, int32_t fromScale = 0, int32_t toScale = 0) const = 0;
    virtual float ScaleY(float value, int32_t fromScale = 0, int32_t toScale = 0) const = 0;
    virtual float TextWidth(const std::string& text) const = 0;
    virtual float TextHeight(const std::string& text) const = 0;
    // The device technology of the canvas (5 for a metafile).
    virtual int32_t TypeofDC() const = 0;
};

// A drawing object that reports the box of each primitive it draws (the BoundsChanged event,
// one listener) and can be told to let go of its canvas.
class BoundsReporter {
public:
    virtual ~BoundsReporter() = default;
    virtual void Destroy() = 0;
    std::function<void(float x1, float y1, float x2, float y2)> BoundsChanged;
    // Expires when the object is destroyed, so a listener never calls into a dead object.
    std::weak_ptr<const bool> LifeToken() const { return life_; }

private:
    std::shared_ptr<const bool> life_ = std::make_shared<const bool>(true);
};

// The kinds the recording canvas listens to: the text object derives from TextFXObject, the
// line object from DrawFXObject.
class TextFXObject : public BoundsReporter {};
class DrawFXObject : public BoundsReporter {};

} // namespace drawing
