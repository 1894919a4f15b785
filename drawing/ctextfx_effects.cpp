// The decorative writers of the text object, built on TextLine: text around a circle, over
// the top of a circle, downwards, and the growing and turning variants. Positions on a
// circle are measured from twelve o'clock, clockwise as seen on the target.

#include "drawing/ctextfx.h"

#include "common/cp1252.h"
#include "common/error.h"
#include "common/numbers.h"
#include "drawing/ctextfx_internal.h"
#include "drawing/device_context.h"

#include <cmath>

namespace drawing {

using textfx::AtExit;
using textfx::OnError;
using textfx::kMetafileTechnology;
using textfx::kPixels;

namespace {

constexpr double kRadiansPerDegree = 0.017453292519943278; // 3.14159265358979 / 180
constexpr double kPi = 3.14159265358979;
constexpr double kTwoPi = 6.28318530717958;

int32_t Gdi(double v) { return common::ToInt32(v); }
float Single(double v) { return common::ToSingle(v); }

// The growing writers divide by the number of steps: none is refused before anything changes.
void RequireSteps(int16_t steps, const char* source)
{
    if (steps == 0)
        throw common::AppError(common::ErrDivByZero, source);
}

} // namespace

// Degree 0 is the top of the circle and angles run clockwise on the target, whichever way y grows:
// around (100, 100) with both radii 50, 90 degrees gives (150, 100) and 0 degrees gives y 50, or y
// 150 where ScaleHeight is negative. The canvas is used unchecked, so callers must have one set.
SinglePoint CTextFX::RotatePoint(float a, float b, double theta, double r1, double r2) const
{
    const double t = theta * kRadiansPerDegree;
    const double y = canvas_->ScaleHeight() < 0 ? b + r2 * std::cos(t) : b - r2 * std::cos(t);
    return {Single(a + r1 * std::sin(t)), Single(y)};
}

void CTextFX::RefreshCanvas()
{
    // A null canvas fails the cast as well, so both no canvas and one that cannot be repainted end
    // in error 438.
    auto* target = dynamic_cast<Refreshable*>(canvas_);
    if (!target)
        throw common::AppError(438, "CTextFX");
    target->Refresh();
}

// Each character stands on the tangent at its middle, its reference point on the circle.
void CTextFX::WriteAround(const std::string& text, float X, float Y, double startdegree, double R)
{
    drawing::Canvas& c = *canvas_;
    const double L = R * kTwoPi / 360; // arc length of one degree
    const float keptAngle = angle_;
    // SetAngle is called for each character below, so the caller's angle is put back here, also
    // when TextLine throws.
    AtExit putBack([&] { SetAngle(keptAngle); });
    std::string before;
    for (const std::string& ch : Characters(text)) {
        const double wBefore = c.TextWidth(before);
        // Width along the circle becomes degrees by dividing by L. With R 100, L is about 1.745,
        // so a character with 50 units of text before it starts at about 28.6 degrees past
        // startdegree.
        const double thetaStart = startdegree + wBefore / L;
        const SinglePoint p = RotatePoint(X, Y, thetaStart, R, R);
        const double thetaMiddle = startdegree + (wBefore + c.TextWidth(ch) * 0.5) / L;
        // The middle angle runs clockwise while Angle runs counter-clockwise, hence the
        // subtraction from 360: a character whose middle is at 30 degrees is written at Angle 330,
        // leaning to the right.
        SetAngle(Single(360 - thetaMiddle));
        TextLine(ch, p.X, p.Y);
        before += ch;
    }
}

void CTextFX::TextCircle(const std::string& textstring, float X, float Y, double& startdegree,
                         std::optional<float> Radius)
{
    if (!canvasSet_)
        return;
    drawing::Canvas& c = RequireCanvas();
    // On the recording canvas dc stays null, so no save or restore takes place there; on other
    // canvases the pair brackets all the characters.
    DeviceContext* dc = TypeofDC() != kMetafileTechnology ? Dc() : nullptr;
    if (dc)
        dc->SaveDC();
    AtExit restore([&] {
        if (dc)
            dc->RestoreDC(-1);
    });
    // Without a radius the text fills exactly one turn.
    const float R = Radius ? *Radius : Single(c.TextWidth(textstring) / 2 / kPi);
    WriteAround(textstring, X, Y, startdegree, R);
}

void CTextFX::TextArc(const std::string& txt, float& Radius, std::optional<float> X, std::optional<float> Y)
{
    if (!canvasSet_)
        return;
    drawing::Canvas& c = RequireCanvas();
    const float x = X ? *X : c.CurrentX();
    float y = Y ? *Y : c.CurrentY();
    const double L = double(Radius) * kTwoPi / 360;
    // The centre lies a radius below the given top of the circle.
    y = Single(c.ScaleHeight() < 0 ? double(y) - Radius : double(y) + Radius);
    // Half the text's angle is taken back from the top so that the text is centred there. Radius
    // 100 and width 50 span about 28.6 degrees, giving 345.7, and the floor makes it 345; the text
    // can thus sit up to one degree towards the left.
    const double start = std::floor(360 - (c.TextWidth(txt) / L) / 2);
    WriteAround(txt, x, y, start, Radius);
}

void CTextFX::TextVertical(const std::string& textstring, std::optional<float> X, std::optional<float> Y)
{
    if (!canvasSet_)
        return;
    drawing::Canvas& c = RequireCanvas();
    const float x = X ? *X : c.CurrentX();
    const float y = Y ? *Y : c.CurrentY();
    const bool device = TypeofDC() != kMetafileTechnology;
    DeviceContext* dc = Dc();
    const bool saved = device && dc;
    if (saved)
        dc->SaveDC();
    // This guard is declared before the font guard and so runs after it: the old font is selected
    // again first, then the escapement cleared below is worked out anew from the angle, and last
    // the saved state returns.
    AtExit restore([&] {
        UpdateEscapement();
        if (saved)
            dc->RestoreDC(-1);
    });
    // The same mapping as TextLine, so that the characters land where TextLine puts text.
    if (saved)
        MapToPixels(*dc);

    fontRecord_.escapement = 0; // the characters stand upright
    const bool yUp = c.ScaleHeight() < 0;
    const float px = device ? ToPixelX(x) : x;
    const float py = device ? ToPixelY(y) : y;
    const double height = std::fabs(double(fontRecord_.height));
    const double step = yUp ? -height : height; // one font height further down the target
    // The same step in canvas units, for the bounds.
    const double canvasStep =
        device ? double(c.ScaleY(Single(yUp ? -step : step), kPixels, c.ScaleMode())) : step;
    const std::vector<std::string> chars = Characters(textstring);
    const int32_t tx = Gdi(px);
    const int32_t shadowX = Gdi(double(px) + shadowOffsetX_);

    Handle font = 0;
    Handle kept = 0;
    // The old font must go back into the context before DeleteObject, so that the context is not
    // left holding a deleted font.
    AtExit release([&] {
        if (dc && kept != 0)
            dc->SelectObject(kept);
        if (font != 0)
            DeleteObject(font);
    });
    if (dc) {
        font = CreateFontIndirect(fontRecord_);
        kept = dc->SelectObject(font);
        dc->SetBkMode(TRANSPARENT);
        // The whole shadow column is written before any character of the text proper, so that no
        // shadow covers a neighbouring character already drawn.
        if (appearance_ == 1) {
            dc->SetTextColor(static_cast<ColorRef>(shadowColor_));
            double cy = py;
            for (const std::string& ch : chars) {
                dc->TextOut(shadowX, Gdi(cy + shadowOffsetY_), common::ToCp1252(ch));
                cy += step;
            }
        }
        dc->SetTextColor(static_cast<ColorRef>(textColor_));
    }
    // The position is summed in double and rounded anew for each character, so rounding errors do
    // not add up down the column.
    double cy = py;
    double by = y;
    for (const std::string& ch : chars) {
        const int32_t ty = Gdi(cy);
        if (dc)
            dc->TextOut(tx, ty, common::ToCp1252(ch));
        cy += step;
        by += canvasStep;
        RaiseTextBounds(ch, x, Single(by));
    }
    // On the recording canvas no state was saved, so the background mode has to be set back
    // explicitly.
    if (dc)
        dc->SetBkMode(OPAQUE);
}

// With height -20 and 4 steps the increment is -5, and the copies are written at heights 1, -4, -9
// and -14 before the final one at -20. A negative step count skips the loop and leaves just the
// final text.
void CTextFX::GrowWrite(const char* source, int16_t steps, bool& animate, bool throughFontHeight,
                        const std::function<void()>& write)
{
    RequireSteps(steps, source);
    // The flag is the caller's own variable, so the caller sees it turned off too. A recording has
    // nothing to repaint, and RefreshCanvas would throw for a canvas that is not Refreshable.
    if (TypeofDC() == kMetafileTechnology)
        animate = false;
    const int32_t h0 = fontRecord_.height;
    const int32_t keptColor = textColor_;
    auto setHeight = [&](double height) {
        if (throughFontHeight)
            SetFontHeight(Gdi(height));
        else
            SetRecordHeight(height);
    };
    auto putHeightBack = [&] {
        if (throughFontHeight)
            SetFontHeight(h0);
        else
            fontRecord_.height = h0;
    };
    // Covers errors from write and from RefreshCanvas; on the normal path the same values are put
    // back before the last write, which needs them.
    OnError putBack([&] {
        putHeightBack();
        SetTextColor(keptColor);
    });
    SetTextColor(growColor_);
    if (throughFontHeight)
        SetFontHeight(1);
    else
        fontRecord_.height = 1;
    const float inc = Single(double(h0) / steps);
    for (int i = 0; i < steps; ++i) {
        write();
        setHeight(double(fontRecord_.height) + inc);
        if (animate)
            RefreshCanvas();
    }
    // The kept height is set again rather than reached by adding, because the record holds whole
    // numbers and a fractional increment is rounded at every step.
    putHeightBack();
    SetTextColor(keptColor);
    write();
}

void CTextFX::GrowTextLine(const std::string& txt, float& X, float& Y, int16_t& steps, bool& animate)
{
    // The canvas is tested before the steps, so without one even zero steps return quietly.
    if (!canvasSet_)
        return;
    GrowWrite("GrowTextLine", steps, animate, true, [&] { TextLine(txt, X, Y); });
}

void CTextFX::GrowTextArc(const std::string& txt, float& Radius, float& X, float& Y, int16_t& steps,
                          bool& animate)
{
    if (!canvasSet_)
        return;
    // Straight into the record: the measuring font keeps its size, so the small copies are
    // spaced as for the full size.
    GrowWrite("GrowTextArc", steps, animate, false, [&] { TextArc(txt, Radius, X, Y); });
}

void CTextFX::GrowTextVertical(const std::string& textstring, float& X, float& Y, int16_t& steps, bool& animate)
{
    if (!canvasSet_)
        return;
    // TextVertical makes its font and its line step from the record, so changing the record alone
    // shrinks both the characters and their spacing.
    GrowWrite("GrowTextVertical", steps, animate, false, [&] { TextVertical(textstring, X, Y); });
}

// Turns while it grows: with 90 degrees and 3 steps the copies stand at 0, 30 and 60, and the
// final text at 90. Angle, height and colour are the caller's again afterwards, whether it
// succeeds or throws.
void CTextFX::SpiralText(const std::string& textstring, float& X, float& Y, int16_t& degrees, int16_t& steps,
                         bool& animate)
{
    if (!canvasSet_)
        return;
    RequireSteps(steps, "SpiralText");
    if (TypeofDC() == kMetafileTechnology)
        animate = false;
    const int32_t keptColor = textColor_;
    const float keptAngle = angle_;
    const int32_t h0 = fontRecord_.height;
    OnError putBack([&] {
        fontRecord_.height = h0;
        SetTextColor(keptColor);
        SetAngle(keptAngle);
    });
    SetTextColor(growColor_);
    SetAngle(0);
    const float turn = Single(double(degrees) / steps);
    fontRecord_.height = 1;
    const float inc = Single(double(h0) / steps);
    for (int i = 0; i < steps; ++i) {
        TextLine(textstring, X, Y);
        SetRecordHeight(double(fontRecord_.height) + inc);
        SetAngle(Single(double(angle_) + turn));
        if (animate)
            RefreshCanvas();
    }
    // The loop ends on summed, rounded values, so the exact height and final angle are set before
    // the text is written in its own colour.
    fontRecord_.height = h0;
    SetAngle(degrees);
    SetTextColor(keptColor);
    TextLine(textstring, X, Y);
    SetAngle(keptAngle);
}

} // namespace drawing
