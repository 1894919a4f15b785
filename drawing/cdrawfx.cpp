#include "drawing/cdrawfx.h"

#include "common/error.h"
#include "common/numbers.h"
#include "drawing/device_context.h"

#include <cmath>

namespace drawing {

namespace {

constexpr double kRadiansPerDegree = 0.017453292519943278; // 3.14159265358979 / 180

// A coordinate handed to GDI: a whole number, halves to even. A value that does not fit
// (NaN, infinite, beyond 32 bits) raises overflow (error 6) instead of being converted.
int32_t Gdi(double v) { return common::ToInt32(v); }

float Single(double v) { return common::ToSingle(v); }

} // namespace

CDrawFX::~CDrawFX() = default;

// --- canvas ---------------------------------------------------------------------------------

void CDrawFX::SetCanvas(drawing::Canvas* canvas)
{
    if (!canvas)
        throw common::AppError(common::ErrObjectNotSet, "CDrawFX");
    (void)canvas->hdc(); // a canvas answers hdc
    canvasSet_ = true;
    canvas_ = canvas;
}

drawing::Canvas& CDrawFX::RequireCanvas(const char* source) const
{
    return common::Need(canvas_, source);
}

DeviceContext* CDrawFX::Dc() const { return canvas_ ? DcFromHandle(canvas_->hdc()) : nullptr; }

void CDrawFX::Destroy() { canvas_ = nullptr; }

void CDrawFX::Raise(float x1, float y1, float x2, float y2)
{
    if (BoundsChanged)
        BoundsChanged(x1, y1, x2, y2);
}

// --- properties -----------------------------------------------------------------------------
// A property set on a canvas that is gone keeps the value here and leaves the canvas alone.

void CDrawFX::SetPenColor(int32_t color)
{
    penColor_ = color;
    if (canvas_)
        canvas_->SetForeColor(color);
}

void CDrawFX::SetDrawStyle(int32_t style)
{
    drawStyle_ = style;
    if (canvas_)
        canvas_->SetDrawStyle(style);
}

void CDrawFX::SetDrawWidth(int16_t width)
{
    drawWidth_ = width;
    if (canvas_)
        canvas_->SetDrawWidth(width);
}

void CDrawFX::SetFillStyle(int32_t style)
{
    fillStyle_ = style;
    if (canvas_)
        canvas_->SetFillStyle(style);
}

void CDrawFX::SetFillColor(int32_t color)
{
    if (canvas_)
        canvas_->SetFillColor(color);
    fillColor_ = color;
}

float CDrawFX::CurrentX() const { return canvas_ ? canvas_->CurrentX() : 0.0f; }
float CDrawFX::CurrentY() const { return canvas_ ? canvas_->CurrentY() : 0.0f; }

void CDrawFX::SetCurrentX(float x)
{
    if (!canvas_)
        return;
    canvas_->SetCurrentX(entryMode_ != 0 ? Single(double(canvas_->CurrentX()) + x) : x);
}

void CDrawFX::SetCurrentY(float y)
{
    if (!canvas_)
        return;
    canvas_->SetCurrentY(entryMode_ != 0 ? Single(double(canvas_->CurrentY()) + y) : y);
}

int32_t CDrawFX::TypeofDC() const
{
    const DeviceContext* dc = Dc();
    return dc ? dc->Technology() : 0;
}

// --- helpers -----------------------------------------------------------------------------------

SinglePoint CDrawFX::PolarToXY(double Angle, double Length)
{
    const double a = Angle * kRadiansPerDegree;
    return {Single(Length * std::cos(a)), Single(Length * std::sin(a))};
}

SinglePoint CDrawFX::Project3D(float x, float y, float z)
{
    const SinglePoint px = PolarToXY(30, x);
    const SinglePoint py = PolarToXY(90, y);
    const SinglePoint pz = PolarToXY(330, z);
    return {Single(double(px.X) + py.X + pz.X), Single(double(px.Y) + py.Y + pz.Y)};
}

// Move to the start and draw to the end; both rounded before anything is drawn, so a value
// that does not fit leaves the canvas untouched.
void CDrawFX::Line(float x1, float y1, float x2, float y2)
{
    RequireCanvas("CDrawFX");
    const int32_t ax = Gdi(x1), ay = Gdi(y1), bx = Gdi(x2), by = Gdi(y2);
    if (DeviceContext* dc = Dc()) {
        dc->MoveToEx(ax, ay);
        dc->LineTo(bx, by);
    }
}

// --- primitives -------------------------------------------------------------------------------

void CDrawFX::MoveToPoint(float X1, float Y1)
{
    if (!canvasSet_)
        return;
    if (entryMode_ == 1) {
        X1 = Single(double(X1) + lastX_);
        Y1 = Single(double(Y1) + lastY_);
    }
    // Errors are ignored here: without a device context, or with a point GDI cannot take,
    // only the move is skipped.
    if (DeviceContext* dc = Dc(); dc && common::FitsInt32(X1) && common::FitsInt32(Y1))
        dc->MoveToEx(Gdi(X1), Gdi(Y1));
    lastX_ = X1;
    lastY_ = Y1;
    Raise(X1, Y1, X1, Y1);
}

void CDrawFX::DrawLine(float X1, float Y1, std::optional<float> X2, std::optional<float> Y2)
{
    if (!canvasSet_)
        return;
    float x2 = 0, y2 = 0;
    if (!X2 || !Y2) {
        x2 = X1;
        y2 = Y1;
        X1 = lastX_;
        Y1 = lastY_;
    } else {
        x2 = *X2;
        y2 = *Y2;
    }
    if (entryMode_ != 0) {
        x2 = Single(double(X1) + x2);
        y2 = Single(double(Y1) + y2);
    }
    lastX_ = x2;
    lastY_ = y2;
    Line(X1, Y1, x2, y2);
    Raise(X1, Y1, x2, y2);
}

void CDrawFX::DrawPolarLine(double Angle, double Distance, std::optional<float> X1, std::optional<float> Y1)
{
    if (!canvasSet_)
        return;
    float sx = lastX_, sy = lastY_;
    if (X1 && Y1) {
        sx = *X1;
        sy = *Y1;
    }
    const SinglePoint d = PolarToXY(Angle, Distance);
    const float ex = Single(double(sx) + d.X);
    const float ey = Single(double(sy) + d.Y);
    Line(sx, sy, ex, ey);
    lastX_ = ex;
    lastY_ = ey;
    Raise(sx, sy, ex, ey);
}

void CDrawFX::DrawLine3D(float X1, float Y1, float Z1, std::optional<float> X2, std::optional<float> Y2,
                         std::optional<float> Z2)
{
    if (!canvasSet_)
        return;
    // Each missing end coordinate is filled on its own: the given value becomes the end and
    // the start is taken from the last 3-D point.
    float z2 = Z1, y2 = Y1, x2 = X1;
    if (Z2)
        z2 = *Z2;
    else
        Z1 = lastZ3D_;
    if (Y2)
        y2 = *Y2;
    else
        Y1 = lastY3D_;
    if (X2)
        x2 = *X2;
    else
        X1 = lastX3D_;

    SinglePoint start, end;
    if (entryMode_ != 0) {
        start = {lastX_, lastY_};
        const SinglePoint off = Project3D(x2, y2, z2);
        end = {Single(double(start.X) + off.X), Single(double(start.Y) + off.Y)};
        lastX3D_ = Single(double(X1) + x2);
        lastY3D_ = Single(double(Y1) + y2);
        lastZ3D_ = Single(double(Z1) + z2);
    } else {
        start = Project3D(X1, Y1, Z1);
        end = Project3D(x2, y2, z2);
        lastX3D_ = x2;
        lastY3D_ = y2;
        lastZ3D_ = z2;
    }
    lastX_ = end.X;
    lastY_ = end.Y;
    Line(start.X, start.Y, end.X, end.Y);
    Raise(float(common::RoundHalfEven(start.X)), float(common::RoundHalfEven(start.Y)), end.X, end.Y);
}

void CDrawFX::DrawPoint(float X, float Y, float PointSize)
{
    const float h = Single(PointSize * 0.5);
    const float left = Single(double(X) - h), right = Single(double(X) + h);
    const float bottom = Single(double(Y) - h), top = Single(double(Y) + h);
    DrawLine(left, Y, right, Y);
    DrawLine(X, bottom, X, top);
    Raise(left, bottom, right, top);
}

// The ellipse in the box of the two radii about the centre; the last point is the centre.
void CDrawFX::Box(const char* source, float cx, float cy, float rx, float ry)
{
    if (entryMode_ == 1) {
        cx = Single(double(cx) + lastX_);
        cy = Single(double(cy) + lastY_);
    }
    const float left = Single(double(cx) - rx), top = Single(double(cy) - ry);
    const float right = Single(double(cx) + rx), bottom = Single(double(cy) + ry);
    RequireCanvas(source);
    const int32_t l = Gdi(left), t = Gdi(top), r = Gdi(right), b = Gdi(bottom);
    if (DeviceContext* dc = Dc())
        dc->Ellipse(l, t, r, b);
    lastX_ = cx;
    lastY_ = cy;
    Raise(left, top, right, bottom);
}

void CDrawFX::DrawCircle(float cx, float cy, float Radius) { Box("DrawCircle", cx, cy, Radius, Radius); }

void CDrawFX::DrawEllipse(float cx, float cy, float xradius, float yradius)
{
    Box("DrawEllipse", cx, cy, xradius, yradius);
}

void CDrawFX::DrawArc(float cx, float cy, float Radius, float /*NotUsed*/, float Start, float Finish,
                      int32_t Aspect)
{
    double rx = Radius, ry = Radius;
    if (Aspect > 1)
        rx = double(Radius) / Aspect;
    else
        ry = double(Radius) * Aspect;
    const float left = Single(cx - rx), right = Single(cx + rx);
    const float top = Single(cy - ry), bottom = Single(cy + ry);
    // The radials use the radius, not the box: GDI takes them only as directions. They are
    // worked in double and rounded once, where they are handed to GDI.
    const double xs = cx + double(Radius) * std::cos(double(Start));
    const double ys = cy - double(Radius) * std::sin(double(Start));
    const double xe = cx + double(Radius) * std::cos(double(Finish));
    const double ye = cy - double(Radius) * std::sin(double(Finish));
    RequireCanvas("DrawArc");
    // The box too reaches GDI from its double value; the event carries it as Singles.
    const int32_t l = Gdi(cx - rx), t = Gdi(cy - ry), r = Gdi(cx + rx), b = Gdi(cy + ry);
    const int32_t x1 = Gdi(xs), y1 = Gdi(ys), x2 = Gdi(xe), y2 = Gdi(ye);
    if (DeviceContext* dc = Dc())
        dc->Arc(l, t, r, b, x1, y1, x2, y2);
    lastX_ = cx;
    lastY_ = cy;
    Raise(left, top, right, bottom);
}

void CDrawFX::DrawRectangle(float X1, float Y1, float X2, float Y2)
{
    if (!canvasSet_)
        return;
    if (entryMode_ == 1) {
        X1 = Single(double(X1) + lastX_);
        Y1 = Single(double(Y1) + lastY_);
        X2 = Single(double(X1) + X2);
        Y2 = Single(double(Y1) + Y2);
    }
    RequireCanvas("DrawRectangle");
    const int32_t l = Gdi(X1), t = Gdi(Y1), r = Gdi(X2), b = Gdi(Y2);
    if (DeviceContext* dc = Dc())
        dc->Rectangle(l, t, r, b);
    lastX_ = X2;
    lastY_ = Y2;
    Raise(X1, Y1, X2, Y2);
}

void CDrawFX::DrawRoundedRectangle(float X1, float Y1, float X2, float Y2, float Radius)
{
    if (!canvasSet_)
        return;
    if (entryMode_ == 1) {
        X1 = Single(double(X1) + lastX_);
        Y1 = Single(double(Y1) + lastY_);
        X2 = Single(double(X1) + X2);
        Y2 = Single(double(Y1) + Y2);
    }
    RequireCanvas("DrawRoundedRectangle");
    const int32_t l = Gdi(X1), t = Gdi(Y1), r = Gdi(X2), b = Gdi(Y2), w = Gdi(Radius);
    if (DeviceContext* dc = Dc())
        dc->RoundRect(l, t, r, b, w, w);
    lastX_ = X2;
    lastY_ = Y2;
    Raise(X1, Y1, X2, Y2);
}

void CDrawFX::DrawFill(float X, float Y, int32_t BorderColor)
{
    if (!canvasSet_)
        return;
    RequireCanvas("DrawFill");
    const int32_t x = Gdi(X), y = Gdi(Y);
    if (DeviceContext* dc = Dc())
        dc->FloodFill(x, y, static_cast<ColorRef>(BorderColor));
}

void CDrawFX::DrawRegionFill(const std::vector<float>& boundary)
{
    if (!canvasSet_)
        return;
    // An odd count would read past the end of the values: refused before anything is drawn.
    if (boundary.empty() || boundary.size() % 2 != 0)
        throw common::AppError(common::ErrSubscript, "DrawRegionFill");
    const size_t k = boundary.size() / 2;
    vertices_.assign(k, Point{});
    for (size_t i = 0; i < k; ++i)
        vertices_[i] = {Gdi(boundary[2 * i]), Gdi(boundary[2 * i + 1])};
    RequireCanvas("DrawRegionFill");

    // Style 2 always gets the forward diagonal hatch, whatever HatchPattern holds.
    const LogBrush record = fillStyle_ == BS_HATCHED
                                ? LogBrush{BS_HATCHED, static_cast<ColorRef>(fillColor_), HS_FDIAGONAL}
                                : LogBrush{fillStyle_, static_cast<ColorRef>(fillColor_), hatchPattern_};
    const Handle brush = CreateBrushIndirect(record);
    const Handle region = CreatePolygonRgn(vertices_, WINDING);
    if (DeviceContext* dc = Dc())
        dc->FillRgn(region, brush);
    DeleteObject(brush);
    DeleteObject(region);
}

void CDrawFX::Clear()
{
    if (canvasSet_ && canvas_)
        canvas_->Cls();
}

} // namespace drawing
