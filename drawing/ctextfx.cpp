/*
 * Writes single lines of text into the device context of a canvas and reports the box each one
 * covers. The setters edit one font record, from which a fresh font is made for every line
 * written; most font setters also put a font of that record into the reference context of a
 * recording canvas, for measuring. WriteLine draws first, in pixels on a real device and in canvas
 * units in a recording, and then hands the unconverted position on to RaiseTextBounds. SetCanvas
 * has to come first: until then writing and aligning do nothing.
 */
#include "drawing/ctextfx.h"

#include "common/cp1252.h"
#include "common/error.h"
#include "common/numbers.h"
#include "common/twips.h"
#include "drawing/cmetafile.h"
#include "drawing/ctextfx_internal.h"
#include "drawing/device_context.h"

#include <cmath>

namespace drawing {

using textfx::AtExit;
using textfx::kMetafileTechnology;
using textfx::kPixels;

namespace {

// The screen's vertical twips per pixel: the fixed 96-dpi reference.
constexpr double kTwipsPerPixelY = common::kTwipsPerPixel;

int32_t Gdi(double v) { return common::ToInt32(v); }
float Single(double v) { return common::ToSingle(v); }

// The sum is formed in double and narrowed to single once.
SinglePoint Add(SinglePoint a, SinglePoint b) { return {Single(double(a.X) + b.X), Single(double(a.Y) + b.Y)}; }
SinglePoint Sub(SinglePoint a, SinglePoint b) { return {Single(double(a.X) - b.X), Single(double(a.Y) - b.Y)}; }

} // namespace

CTextFX::CTextFX()
{
    fontRecord_.SetFaceName("Arial");
    SetFontsize(10); // no canvas yet: no measuring font is made
    SetFontsize(10);
    SetFontBold(false);
    fontRecord_.weight = 400;
    fontItalic_ = fontUnderline_ = fontStrikethru_ = false;
    fontRecord_.italic = fontRecord_.underline = fontRecord_.strikeOut = 0;
}

CTextFX::~CTextFX()
{
    // The measuring font is made and deleted by this object; the canvas is only borrowed, so its
    // pointer is just dropped.
    if (measuringFont_ != 0)
        DeleteObject(measuringFont_);
    measuringFont_ = 0;
    canvas_ = nullptr;
}

// --- canvas ---------------------------------------------------------------------------------

void CTextFX::SetCanvas(drawing::Canvas* canvas)
{
    // A null canvas is refused before any member changes, so the earlier canvas stays in use. The
    // same holds for an error raised by the hdc() call below, whose result is not needed.
    if (!canvas)
        throw common::AppError(common::ErrObjectNotSet, "CTextFX", "Not a valid Canvas!");
    (void)canvas->hdc();
    canvasSet_ = true;
    canvas_ = canvas;
    if (DeviceContext* dc = Dc())
        dc->SetTextColor(static_cast<ColorRef>(textColor_));
    // The sign of the escapement depends on the canvas, so an angle set earlier is worked out
    // again for the new one.
    UpdateEscapement();
}

drawing::Canvas& CTextFX::RequireCanvas() const
{
    return common::Need(canvas_, "CTextFX");
}

// Looked up from the handle on every call, never kept. It is null without a canvas and may be null
// with one, so callers test it.
DeviceContext* CTextFX::Dc() const { return canvas_ ? DcFromHandle(canvas_->hdc()) : nullptr; }

int32_t CTextFX::TypeofDC() const
{
    if (!canvasSet_ || !canvas_)
        return 0;
    return canvas_->TypeofDC();
}

void CTextFX::Destroy() { canvas_ = nullptr; }

// --- text state -------------------------------------------------------------------------------

void CTextFX::UpdateEscapement()
{
    // The escapement is in tenths of a degree, and negative where the canvas has a negative
    // ScaleHeight: 30 degrees gives 300 on one canvas and -300 on the other. ScaleHeight is read
    // only here, so a later change to it counts from the next SetAngle or SetCanvas. A value that
    // does not fit 32 bits leaves the old escapement.
    if (!canvas_)
        return;
    const double e = double(angle_) * (canvas_->ScaleHeight() < 0 ? -10.0 : 10.0);
    if (common::FitsInt32(e))
        fontRecord_.escapement = static_cast<int32_t>(common::RoundHalfEven(e));
}

void CTextFX::SetAngle(float degrees)
{
    angle_ = degrees;
    UpdateEscapement();
}

void CTextFX::SetTextAlign(int32_t align)
{
    // Before the first SetCanvas the alignment is dropped, not remembered, unlike the colour,
    // which SetCanvas applies later.
    if (!canvasSet_)
        return;
    textAlign_ = align;
    RequireCanvas();
    if (DeviceContext* dc = Dc())
        dc->SetTextAlign(static_cast<uint32_t>(align));
}

void CTextFX::SetTextColor(int32_t color)
{
    textColor_ = color;
    if (DeviceContext* dc = Dc())
        dc->SetTextColor(static_cast<ColorRef>(color));
}

// --- font ---------------------------------------------------------------------------------------

void CTextFX::UpdateMeasuringFont()
{
    // Only a CMetaFile has a reference context to measure in. With another canvas, or with none as
    // in the constructor, the setters change just the record.
    auto* meta = dynamic_cast<CMetaFile*>(canvas_);
    if (!meta)
        return;
    DeviceContext* reference = DcFromHandle(meta->ReferenceDC());
    if (!reference)
        return;
    // A font of the same record that the reference still holds measures the same: a view and
    // each of its dimensions set the same height one after another.
    if (measuringFont_ != 0 && reference->CurrentFont() == measuringFont_ && measuringRecord_ == fontRecord_)
        return;
    // The new font is selected before the old one is deleted, so the reference is not left holding
    // a deleted font of this object.
    const Handle font = CreateFontIndirect(fontRecord_);
    reference->SelectObject(font);
    if (measuringFont_ != 0)
        DeleteObject(measuringFont_);
    measuringFont_ = font;
    measuringRecord_ = fontRecord_;
}

void CTextFX::SetFontName(const std::string& name)
{
    fontName_ = name;
    fontRecord_.SetFaceName(name);
    UpdateMeasuringFont();
}

int32_t CTextFX::Fontsize() const
{
    return common::FitsInt32(fontsize_) ? static_cast<int32_t>(common::RoundHalfEven(fontsize_)) : 0;
}

void CTextFX::SetFontsize(int32_t points)
{
    fontsize_ = static_cast<float>(points);
    // Points become pixels at 20 twips to the point: 10 points is -200 / 15 = -13.33, stored as
    // -13. The minus sign asks GDI for a character height rather than a cell height.
    const double h = double(fontsize_) * -20.0 / kTwipsPerPixelY;
    if (common::FitsInt32(h))
        fontRecord_.height = static_cast<int32_t>(common::RoundHalfEven(h));
    UpdateMeasuringFont();
}

void CTextFX::SetFontHeight(int32_t height)
{
    fontRecord_.height = height;
    // The reverse of SetFontsize: the height is kept exactly and the size derived from it, so 16
    // pixels gives 12 points.
    fontsize_ = Single(height * (kTwipsPerPixelY / 20.0));
    UpdateMeasuringFont();
}

void CTextFX::SetFontBold(bool on)
{
    fontBold_ = on;
    fontRecord_.weight = on ? 700 : 400;
    UpdateMeasuringFont();
}

void CTextFX::SetFontItalic(bool on)
{
    fontItalic_ = on;
    fontRecord_.italic = on ? 255 : 0;
    UpdateMeasuringFont();
}

void CTextFX::SetFontUnderline(bool on)
{
    fontUnderline_ = on;
    fontRecord_.underline = on ? 255 : 0;
    UpdateMeasuringFont();
}

// Strike-out does not change a text's width: no new measuring font.
void CTextFX::SetFontStrikethru(bool on)
{
    fontStrikethru_ = on;
    fontRecord_.strikeOut = on ? 255 : 0;
}

// Changes the record alone: lines are written at this height, while fontsize_ and the measuring
// font stay as they were until a setter that renews the measuring font runs.
void CTextFX::SetRecordHeight(double height) { fontRecord_.height = Gdi(height); }

// --- writing ------------------------------------------------------------------------------------

// Isotropic, one logical unit to a pixel; where y grows upwards on the canvas, logical y is
// minus the device's, so that ToPixelY's negated values land inside the box.
void CTextFX::MapToPixels(DeviceContext& dc) const
{
    const drawing::Canvas& c = *canvas_;
    const int32_t mode = c.ScaleMode();
    const int32_t wp = Gdi(c.ScaleX(c.ScaleWidth(), mode, kPixels));
    const int32_t hp = Gdi(c.ScaleY(c.ScaleHeight(), mode, kPixels));
    // In isotropic mode the window extent must be set before the viewport extent, which is fitted
    // to it.
    dc.SetMapMode(MM_ISOTROPIC);
    if (c.ScaleHeight() < 0) {
        // With hp = -400 the window starts at -400 with extent 400 and the viewport at 400 with
        // extent -400, so a logical y of -100 lands at (-100 + 400) * -1 + 400 = 100.
        dc.SetWindowExtEx(wp, -hp);
        dc.SetWindowOrgEx(0, hp);
        dc.SetViewportExtEx(wp, hp);
        dc.SetViewportOrgEx(0, -hp);
    } else {
        dc.SetWindowExtEx(wp, hp);
        dc.SetViewportExtEx(wp, hp);
        dc.SetWindowOrgEx(0, 0);
        dc.SetViewportOrgEx(0, 0);
    }
}

// ToPixelX, ToPixelY, MapToPixels and RaiseTextBounds use canvas_ untested; WriteLine passes
// through RequireCanvas before calling them.
float CTextFX::ToPixelX(float x) const { return canvas_->ScaleX(x, canvas_->ScaleMode(), kPixels); }

float CTextFX::ToPixelY(float y) const
{
    const float p = canvas_->ScaleY(y, canvas_->ScaleMode(), kPixels);
    return canvas_->ScaleHeight() < 0 ? -p : p;
}

void CTextFX::TextLine(const std::string& textstring, std::optional<float> X, std::optional<float> Y)
{
    WriteLine(textstring, X, Y, nullptr);
}

void CTextFX::TextLine(const std::string& textstring, float X, float Y, const Extent& measured)
{
    // The caller's size is used for the reported box as it is, without rounding, and the canvas is
    // not asked to measure the text.
    WriteLine(textstring, X, Y, &measured);
}

void CTextFX::WriteLine(const std::string& textstring, std::optional<float> X, std::optional<float> Y,
                        const Extent* measured)
{
    if (!canvasSet_)
        return;
    drawing::Canvas& c = RequireCanvas();
    // A coordinate left out is taken from the canvas's current position, which is not moved
    // afterwards.
    const float x = X ? *X : c.CurrentX();
    const float y = Y ? *Y : c.CurrentY();
    // A recording takes canvas units as they are; only a real device has its mapping changed, and
    // so only there is the context saved and restored.
    const bool device = TypeofDC() != kMetafileTechnology;
    DeviceContext* dc = Dc();

    const bool saved = device && dc;
    if (saved)
        dc->SaveDC();
    AtExit restore([&] {
        if (saved)
            dc->RestoreDC(-1);
    });
    if (saved)
        MapToPixels(*dc);

    // Every coordinate is made whole before anything is drawn.
    const float px = device ? ToPixelX(x) : x;
    const float py = device ? ToPixelY(y) : y;
    const int32_t tx = Gdi(px), ty = Gdi(py);
    const bool shadow = appearance_ == 1;
    // The offset is added after the conversion, so it counts in pixels on a device and in canvas
    // units in a recording.
    const int32_t sx = shadow ? Gdi(double(px) + shadowOffsetX_) : 0;
    const int32_t sy = shadow ? Gdi(double(py) + shadowOffsetY_) : 0;
    const std::string bytes = common::ToCp1252(textstring);

    if (dc) {
        // Made from the record as it stands now, so the angle, the strike-out and a height from
        // SetRecordHeight take effect here even though they did not renew the measuring font.
        const Handle font = CreateFontIndirect(fontRecord_);
        const Handle kept = dc->SelectObject(font);
        // The former font goes back in before this one is deleted. The inner block ends first, so
        // this happens before the context is restored.
        AtExit release([&] {
            if (kept != 0)
                dc->SelectObject(kept);
            DeleteObject(font);
        });
        // The shadow is drawn first so that the text lies over it, and the text colour is then put
        // back for this line and later ones.
        if (shadow) {
            dc->SetTextColor(static_cast<ColorRef>(shadowColor_));
            dc->TextOut(sx, sy, bytes);
            dc->SetTextColor(static_cast<ColorRef>(textColor_));
        }
        dc->TextOut(tx, ty, bytes);
    }
    // The box in canvas units, where the text was asked for (on a real device as well).
    RaiseTextBounds(textstring, x, y, measured);
}

void CTextFX::Raise(SinglePoint a, SinglePoint b)
{
    if (BoundsChanged)
        BoundsChanged(a.X, a.Y, b.X, b.Y);
}

void CTextFX::RaiseTextBounds(const std::string& textstring, float X, float Y, const Extent* measured)
{
    const drawing::Canvas& c = *canvas_;
    // Widths and heights measured here are rounded to whole units, halves to even.
    const double w = measured ? measured->width : common::RoundHalfEven(c.TextWidth(textstring));
    double h = measured ? measured->height : common::RoundHalfEven(c.TextHeight(textstring));
    if (c.ScaleHeight() >= 0)
        h = -h; // +h always points up the text

    enum class Run { Left, Right, Centre, Unknown };
    Run run = Run::Unknown;
    // True where Y is the top edge, so that the box extends down from it; otherwise it extends up.
    // Base line alignments are treated like bottom ones.
    bool top = false;
    switch (textAlign_) {
    case kLeftTop: run = Run::Left; top = true; break;
    case kRightTop: run = Run::Right; top = true; break;
    case kCentreTop: run = Run::Centre; top = true; break;
    case kLeftBottom: case kLeftBaseline: run = Run::Left; break;
    case kRightBottom: case kRightBaseline: run = Run::Right; break;
    case kCentreBottom: case kCentreBaseline: run = Run::Centre; break;
    default: break;
    }

    // Level text reports one box. With y growing downwards, a text 40 by 12 at (100, 50) has h =
    // -12: aligned left and top it gives (100, 50) to (140, 62), aligned left and bottom (100, 50)
    // to (140, 38).
    if (angle_ == 0) {
        if (run == Run::Unknown) {
            Raise({0, 0}, {0, 0});
            return;
        }
        float left = X, right = X;
        if (run == Run::Left)
            right = Single(double(X) + w);
        else if (run == Run::Right)
            left = Single(double(X) - w);
        else {
            left = Single(double(X) - w / 2);
            right = Single(double(X) + w / 2);
        }
        const float other = Single(top ? double(Y) - h : double(Y) + h);
        Raise({left, Y}, {right, other});
        return;
    }

    const double a = angle_;
    // U steps along the text and V across it. As h already carries its sign, V(h) leads from the
    // bottom edge to the top one and `down` from the top edge to the bottom, whichever way y
    // grows.
    auto U = [&](double d) { return CDrawFX::PolarToXY(a, d); };
    auto V = [&](double d) { return CDrawFX::PolarToXY(a + 90, d); };
    const SinglePoint down = CDrawFX::PolarToXY(a - 90, h);
    const SinglePoint at{X, Y};
    SinglePoint tl, tr, bl, br;
    switch (textAlign_) {
    case kLeftTop:
        tl = at;
        bl = Add(tl, down);
        tr = Add(tl, U(w));
        br = Add(bl, U(w));
        break;
    case kRightTop:
        tr = at;
        tl = Add(at, CDrawFX::PolarToXY(a + 180, w));
        bl = Add(tl, down);
        br = Add(at, down);
        break;
    case kCentreTop: {
        const SinglePoint d = U(w);
        // The point asked for is the middle of the top edge, so the corner lies half the width
        // step back from it.
        tl = {Single(double(X) - d.X / 2.0), Single(double(Y) - d.Y / 2.0)};
        tr = Add(tl, d);
        bl = Add(tl, down);
        br = Add(tr, down);
        break;
    }
    case kLeftBottom:
    case kLeftBaseline:
        bl = at;
        tl = Add(at, V(h));
        tr = Add(tl, U(w));
        br = Add(at, U(w));
        break;
    case kRightBottom:
    case kRightBaseline:
        br = at;
        tr = Add(at, V(h));
        tl = Sub(tr, U(w));
        bl = Sub(at, U(w));
        break;
    case kCentreBottom:
    case kCentreBaseline:
        bl = Sub(at, U(w / 2));
        br = Add(at, U(w / 2));
        tl = Add(bl, V(h));
        tr = Add(br, V(h));
        break;
    default: break; // unknown alignment: the events carry the point (0, 0)
    }
    // Both diagonals are reported back to back: CMetaFile::ForEachText joins two neighbouring
    // boxes into one turned text, so nothing may be raised between them.
    Raise(tl, br);
    Raise(tr, bl);
}

std::vector<std::string> CTextFX::Characters(const std::string& text)
{
    // Splitting by code page 1252 bytes gives one entry for each byte TextOut would receive, even
    // for a character that takes several bytes in `text`. An empty text gives an empty list.
    const std::string bytes = common::ToCp1252(text);
    std::vector<std::string> out;
    out.reserve(bytes.size());
    for (char ch : bytes)
        out.push_back(common::FromCp1252(std::string_view(&ch, 1)));
    return out;
}

} // namespace drawing
