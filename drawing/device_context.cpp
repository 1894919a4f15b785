/*
 * Keeps the state of a GDI device context in memory and gives the default behaviour that concrete
 * contexts override. Setters change one current state record and mostly answer the old value;
 * SaveDC and RestoreDC push and pop whole copies of that record. The drawing calls here put
 * nothing on a surface and report success, though lines and some text still move the current
 * position. Text is measured through the font engine with the selected font, and the window and
 * viewport settings supply the conversion from logical to device coordinates.
 */
#include "drawing/device_context.h"

#include "common/numbers.h"
#include "drawing/font_engine.h"

#include <cmath>

namespace drawing {

// The stock pen, brush and font are selected from the start, so the first SelectObject of each
// kind has a real handle to give back.
DeviceContext::DeviceContext() : handle_(detail::RegisterDc(this))
{
    state_.pen = GetStockObject(BLACK_PEN);
    state_.brush = GetStockObject(WHITE_BRUSH);
    state_.font = GetStockObject(SYSTEM_FONT);
}

DeviceContext::~DeviceContext() { detail::UnregisterDc(handle_); }

int32_t DeviceContext::SaveDC()
{
    saved_.push_back(state_);
    return static_cast<int32_t>(saved_.size());
}

bool DeviceContext::RestoreDC(int32_t level)
{
    const int64_t n = static_cast<int64_t>(saved_.size());
    // Positive levels count from the oldest state, negative ones from the newest: with three
    // saved, 2 gives index 1 and -1 gives index 2. The 64-bit sum keeps extreme levels from
    // overflowing.
    const int64_t index = level > 0 ? int64_t{level} - 1 : n + level;
    if (level == 0 || index < 0 || index >= n)
        return false;
    state_ = saved_[static_cast<size_t>(index)];
    // The restored state and every one saved after it are dropped, so restoring level 2 of three
    // leaves one.
    saved_.resize(static_cast<size_t>(index));
    return true;
}

int32_t DeviceContext::SetMapMode(int32_t mode)
{
    if (mode < 1 || mode > 8)
        return 0;
    const int32_t old = state_.mapMode;
    state_.mapMode = mode;
    // Unit extents make both scale factors 1. Other modes keep the extents last set, and the
    // origins stay in every case.
    if (mode == MM_TEXT) {
        state_.windowExt = {1, 1};
        state_.viewportExt = {1, 1};
    }
    return old;
}

bool DeviceContext::SetWindowExtEx(int32_t x, int32_t y, Size* old)
{
    if (old)
        *old = state_.windowExt;
    // The call still succeeds and has already reported the old extent; the new one is just not
    // taken.
    if (state_.mapMode != MM_ISOTROPIC && state_.mapMode != MM_ANISOTROPIC)
        return true;
    // The window extent is the divisor of the scale factors, so a zero must not get into the
    // state.
    if (x == 0 || y == 0)
        return false;
    state_.windowExt = {x, y};
    // In isotropic mode the window extent should be set before the viewport extent, since each
    // call refits the viewport. Window 2 by 1 and then viewport 200 by 100 keeps 200 by 100; in
    // the opposite order, starting from a 1 by 1 window, the viewport ends as 100 by 50.
    if (state_.mapMode == MM_ISOTROPIC)
        FixIsotropic();
    return true;
}

bool DeviceContext::SetWindowOrgEx(int32_t x, int32_t y, Point* old)
{
    if (old)
        *old = state_.windowOrg;
    state_.windowOrg = {x, y};
    return true;
}

bool DeviceContext::SetViewportExtEx(int32_t x, int32_t y, Size* old)
{
    if (old)
        *old = state_.viewportExt;
    if (state_.mapMode != MM_ISOTROPIC && state_.mapMode != MM_ANISOTROPIC)
        return true;
    if (x == 0 || y == 0)
        return false;
    state_.viewportExt = {x, y};
    if (state_.mapMode == MM_ISOTROPIC)
        FixIsotropic();
    return true;
}

bool DeviceContext::SetViewportOrgEx(int32_t x, int32_t y, Point* old)
{
    if (old)
        *old = state_.viewportOrg;
    state_.viewportOrg = {x, y};
    return true;
}

// Isotropic mapping keeps one scale on both axes: the viewport extent of the axis with the
// larger scale shrinks to the other's, keeping its sign.
void DeviceContext::FixIsotropic()
{
    // Scales are compared without sign, so a flipped axis stays flipped. Window 100 by 100 with
    // viewport 300 by -200 gives scales 3 and 2, and the viewport becomes 200 by -200.
    const double xdim = std::fabs(static_cast<double>(state_.viewportExt.cx) / state_.windowExt.cx);
    const double ydim = std::fabs(static_cast<double>(state_.viewportExt.cy) / state_.windowExt.cy);
    if (xdim > ydim) {
        const double v = common::RoundHalfEven(state_.viewportExt.cx * ydim / xdim);
        // An extent that rounds to zero becomes 1 with its old sign, as zero would collapse the
        // axis.
        state_.viewportExt.cx = v == 0 ? (state_.viewportExt.cx >= 0 ? 1 : -1) : static_cast<int32_t>(v);
    } else if (ydim > xdim) {
        const double v = common::RoundHalfEven(state_.viewportExt.cy * xdim / ydim);
        state_.viewportExt.cy = v == 0 ? (state_.viewportExt.cy >= 0 ? 1 : -1) : static_cast<int32_t>(v);
    }
}

// The object's type picks the slot; a handle of another kind changes nothing and answers 0. Only
// the handle is stored, so the object must outlive its selection and its maker deletes it.
Handle DeviceContext::SelectObject(Handle h)
{
    Handle* slot = nullptr;
    switch (GetObjectType(h)) {
    case OBJ_PEN: slot = &state_.pen; break;
    case OBJ_BRUSH: slot = &state_.brush; break;
    case OBJ_FONT: slot = &state_.font; break;
    default: return 0;
    }
    const Handle old = *slot;
    *slot = h;
    return old;
}

ColorRef DeviceContext::SetTextColor(ColorRef color)
{
    const ColorRef old = state_.textColor;
    // Only the low 24 bits are kept, so 0x02123456 is stored, and later answered, as 0x123456.
    state_.textColor = color & 0xFFFFFF;
    return old;
}

ColorRef DeviceContext::SetBkColor(ColorRef color)
{
    const ColorRef old = state_.bkColor;
    state_.bkColor = color & 0xFFFFFF;
    return old;
}

int32_t DeviceContext::SetBkMode(int32_t mode)
{
    // A refused mode answers 0, which is neither of the valid modes, so callers can tell it from
    // an old value.
    if (mode != TRANSPARENT && mode != OPAQUE)
        return 0;
    const int32_t old = state_.bkMode;
    state_.bkMode = mode;
    return old;
}

uint32_t DeviceContext::SetTextAlign(uint32_t align)
{
    const uint32_t old = state_.textAlign;
    state_.textAlign = align;
    return old;
}

int32_t DeviceContext::SetPolyFillMode(int32_t mode)
{
    if (mode != ALTERNATE && mode != WINDING)
        return 0;
    const int32_t old = state_.polyFillMode;
    state_.polyFillMode = mode;
    return old;
}

bool DeviceContext::MoveToEx(int32_t x, int32_t y, Point* old)
{
    if (old)
        *old = state_.position;
    state_.position = {x, y};
    return true;
}

bool DeviceContext::LineTo(int32_t x, int32_t y)
{
    state_.position = {x, y};
    return true;
}

bool DeviceContext::Polyline(const std::vector<Point>&) { return true; }
bool DeviceContext::Polygon(const std::vector<Point>&) { return true; }
bool DeviceContext::PolyPolygon(const std::vector<Point>&, const std::vector<int32_t>&) { return true; }
bool DeviceContext::Ellipse(int32_t, int32_t, int32_t, int32_t) { return true; }
bool DeviceContext::Rectangle(int32_t, int32_t, int32_t, int32_t) { return true; }
bool DeviceContext::RoundRect(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) { return true; }
bool DeviceContext::Arc(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) { return true; }
bool DeviceContext::FloodFill(int32_t, int32_t, ColorRef) { return true; }
bool DeviceContext::FillRgn(Handle, Handle) { return true; }

bool DeviceContext::TextOut(int32_t x, int32_t y, std::string_view text)
{
    // With TA_UPDATECP, GDI writes at the current position and ignores x and y, so the position
    // moves on by the text's width and the next text follows directly.
    if (state_.textAlign & TA_UPDATECP) {
        Size size;
        GetTextExtentPoint(text, &size);
        state_.position.x += size.cx;
    }
    (void)x;
    (void)y;
    return true;
}

namespace {
LogFont SelectedFont(Handle h)
{
    // A selected font may have been deleted meanwhile and then has no record; measuring falls back
    // to the system font.
    if (auto f = GetLogFont(h))
        return *f;
    return *GetLogFont(GetStockObject(SYSTEM_FONT));
}

int32_t Whole(double v)
{
    // A value outside the 32-bit range gives 0, because casting it would be undefined.
    return common::FitsInt32(v) ? static_cast<int32_t>(common::RoundHalfEven(v)) : 0;
}
} // namespace

bool DeviceContext::GetTextExtentPoint(std::string_view text, Size* size) const
{
    if (!size)
        return false;
    const LogFont font = SelectedFont(state_.font);
    const FontMetricsF m = MetricsOf(font);
    size->cx = Whole(TextAdvance(font, text));
    // The height comes from the font alone, so it is the same for every text.
    size->cy = Whole(m.ascent + m.descent);
    return true;
}

bool DeviceContext::GetTextMetrics(TextMetric* metric) const
{
    if (!metric)
        return false;
    const LogFont font = SelectedFont(state_.font);
    const FontMetricsF m = MetricsOf(font);
    metric->ascent = Whole(m.ascent);
    metric->descent = Whole(m.descent);
    // The sum is rounded, not the parts: 10.4 and 3.4 give 14, although ascent and descent are
    // reported as 10 and 3. This matches the height from GetTextExtentPoint.
    metric->height = Whole(m.ascent + m.descent);
    metric->internalLeading = Whole(m.ascent + m.descent - m.em);
    metric->aveCharWidth = Whole(TextAdvance(font, "x"));
    return true;
}

double DeviceContext::ScaleXFactor() const
{
    // Negative when the two extents differ in sign, which flips the axis.
    return static_cast<double>(state_.viewportExt.cx) / state_.windowExt.cx;
}

double DeviceContext::ScaleYFactor() const
{
    return static_cast<double>(state_.viewportExt.cy) / state_.windowExt.cy;
}

double DeviceContext::LpToDpX(double x) const
{
    // With window origin 10, scale 2 and viewport origin 5, x 30 becomes 45. The result is not
    // rounded.
    return (x - state_.windowOrg.x) * ScaleXFactor() + state_.viewportOrg.x;
}

double DeviceContext::LpToDpY(double y) const
{
    return (y - state_.windowOrg.y) * ScaleYFactor() + state_.viewportOrg.y;
}

} // namespace drawing
