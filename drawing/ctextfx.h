#pragma once
// CTextFX: single lines of text written with GDI on a canvas, in a font of its own described
// by a font record (face, height, weight, italic, underline, strike-out, escapement), aligned
// on its reference point by the GDI alignment flags, optionally with a drop shadow. After
// each text it raises BoundsChanged with the box the (turned) text covers. On the recording
// canvas every font change is also selected into the canvas's reference device, so that the
// canvas's TextWidth measures in the font the text will be drawn with.
//
// The decorative writers (around a circle, over an arc, downwards, growing, spiral) are built
// on TextLine; they live in ctextfx_effects.cpp.

#include "drawing/canvas.h"
#include "drawing/cdrawfx.h"
#include "drawing/gdi.h"

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace drawing {

class DeviceContext;

// A canvas that can be repainted while an animated effect runs.
class Refreshable {
public:
    virtual ~Refreshable() = default;
    virtual void Refresh() = 0;
};

class CTextFX : public TextFXObject {
public:
    // The GDI alignment flags that the bounds know.
    static constexpr int32_t kLeftTop = 0, kRightTop = 2, kCentreTop = 6, kLeftBottom = 8, kRightBottom = 10,
                             kCentreBottom = 14, kLeftBaseline = 24, kRightBaseline = 26, kCentreBaseline = 30;

    CTextFX();
    ~CTextFX() override;
    CTextFX(const CTextFX&) = delete;
    CTextFX& operator=(const CTextFX&) = delete;

    // --- canvas --------------------------------------------------------------------------------
    drawing::Canvas* Canvas() const { return canvas_; }
    // "Not a valid Canvas!" (error 91) for no object; the old canvas stays.
    void SetCanvas(drawing::Canvas* canvas);
    // 0 without a canvas; the canvas's own answer (5 for the recording canvas) otherwise.
    int32_t TypeofDC() const;

    // --- text state ---------------------------------------------------------------------------------
    // Degrees, counter-clockwise as seen on the target. With a canvas the escapement follows:
    // -10 times the angle where y grows upwards (negative ScaleHeight), else 10 times.
    float Angle() const { return angle_; }
    void SetAngle(float degrees);
    // Applied to the canvas's device context; without a canvas the value is not kept.
    int32_t TextAlign() const { return textAlign_; }
    void SetTextAlign(int32_t align);
    int32_t TextColor() const { return textColor_; }
    void SetTextColor(int32_t color);
    int32_t Appearance() const { return appearance_; }
    void SetAppearance(int32_t v) { appearance_ = v; }
    int32_t ShadowColor() const { return shadowColor_; }
    void SetShadowColor(int32_t c) { shadowColor_ = c; }
    int16_t ShadowOffsetX() const { return shadowOffsetX_; }
    void SetShadowOffsetX(int16_t v) { shadowOffsetX_ = v; }
    int16_t ShadowOffsetY() const { return shadowOffsetY_; }
    void SetShadowOffsetY(int16_t v) { shadowOffsetY_ = v; }
    int32_t GrowColor() const { return growColor_; }
    void SetGrowColor(int32_t c) { growColor_ = c; }

    // --- font -----------------------------------------------------------------------------------------
    std::string FontName() const { return fontName_; }
    void SetFontName(const std::string& name);
    // Points; the height is points * -20 / twips per pixel, halves to even.
    int32_t Fontsize() const;
    void SetFontsize(int32_t points);
    // The record's height in logical units.
    int32_t FontHeight() const { return fontRecord_.height; }
    void SetFontHeight(int32_t height);
    bool FontBold() const { return fontBold_; }
    void SetFontBold(bool on);
    bool FontItalic() const { return fontItalic_; }
    void SetFontItalic(bool on);
    bool FontUnderline() const { return fontUnderline_; }
    void SetFontUnderline(bool on);
    bool FontStrikethru() const { return fontStrikethru_; }
    void SetFontStrikethru(bool on);
    const LogFont& FontRecord() const { return fontRecord_; }
    // Never holds an object; setting keeps nothing.
    std::any Font() const { return {}; }
    void SetFont(const std::any&) {}

    // --- writing ----------------------------------------------------------------------------------------
    void TextLine(const std::string& textstring, std::optional<float> X = std::nullopt,
                  std::optional<float> Y = std::nullopt);
    // A text's width and line height on the canvas in whole canvas units, in the present font:
    // what the bounds take (the canvas's TextWidth and TextHeight, halves to even).
    struct Extent {
        double width = 0, height = 0;
    };
    // TextLine at (X, Y) of a text the caller has measured already on this object's canvas in
    // the present font: the bounds take `measured` rather than measuring it again.
    void TextLine(const std::string& textstring, float X, float Y, const Extent& measured);
    void Destroy() override;

    // --- effects (ctextfx_effects.cpp) -------------------------------------------------------------
    void TextCircle(const std::string& textstring, float X, float Y, double& startdegree,
                    std::optional<float> Radius = std::nullopt);
    void TextArc(const std::string& txt, float& Radius, std::optional<float> X = std::nullopt,
                 std::optional<float> Y = std::nullopt);
    void TextVertical(const std::string& textstring, std::optional<float> X = std::nullopt,
                      std::optional<float> Y = std::nullopt);
    void GrowTextLine(const std::string& txt, float& X, float& Y, int16_t& steps, bool& animate);
    void GrowTextArc(const std::string& txt, float& Radius, float& X, float& Y, int16_t& steps, bool& animate);
    void GrowTextVertical(const std::string& textstring, float& X, float& Y, int16_t& steps, bool& animate);
    void SpiralText(const std::string& textstring, float& X, float& Y, int16_t& degrees, int16_t& steps,
                    bool& animate);

private:
    DeviceContext* Dc() const;
    drawing::Canvas& RequireCanvas() const;
    // The escapement for the angle on the present canvas; nothing when it cannot be had.
    void UpdateEscapement();
    // A new measuring font in the recording canvas's reference device.
    void UpdateMeasuringFont();
    // Maps the canvas's scale to pixels on a real device's context (the caller saves it).
    void MapToPixels(DeviceContext& dc) const;
    float ToPixelX(float x) const;
    float ToPixelY(float y) const;
    void WriteLine(const std::string& textstring, std::optional<float> X, std::optional<float> Y,
                   const Extent* measured);
    // `measured`: the text's extent where the caller has it, else it is measured here.
    void RaiseTextBounds(const std::string& textstring, float X, float Y, const Extent* measured = nullptr);
    void Raise(SinglePoint a, SinglePoint b);
    // The characters of a text, each as its own text (one character of the ANSI code page).
    static std::vector<std::string> Characters(const std::string& text);
    // A point on a circle: angle from twelve o'clock, clockwise as seen on the target.
    SinglePoint RotatePoint(float a, float b, double theta, double r1, double r2) const;
    void WriteAround(const std::string& text, float X, float Y, double startdegree, double R);
    void RefreshCanvas();
    void SetRecordHeight(double height);
    // The growing writers' common steps: `write` draws the text once at the current height,
    // `steps` times growing from 1 to the full height in the grow colour, then once more in
    // the text colour. With `throughFontHeight` each height goes through FontHeight, so the
    // canvas measures every copy in its own size; otherwise only the record changes.
    void GrowWrite(const char* source, int16_t steps, bool& animate, bool throughFontHeight,
                   const std::function<void()>& write);

    drawing::Canvas* canvas_ = nullptr;
    bool canvasSet_ = false;
    float angle_ = 0;
    int32_t appearance_ = 0;
    bool fontBold_ = false, fontItalic_ = false, fontUnderline_ = false, fontStrikethru_ = false;
    float fontsize_ = 10;
    std::string fontName_;
    int32_t growColor_ = 0x808080;
    int32_t shadowColor_ = 0;
    int16_t shadowOffsetX_ = 1;
    int16_t shadowOffsetY_ = -1;
    int32_t textAlign_ = 0;
    int32_t textColor_ = 0;
    LogFont fontRecord_;
    Handle measuringFont_ = 0;
    // The record measuringFont_ was made from.
    LogFont measuringRecord_;
};

} // namespace drawing
