/*
 * Records GDI calls into an in-memory metafile, tracks the extent of what is drawn, and later
 * plays, prints, saves or copies the result. MetaCreate opens a recorder; the pen, brush and font
 * setters reach it only while it is open. Attached text and shape objects report the box of each
 * primitive, which widens the bounds. Closing turns the recorder into the handle hmf_ and the
 * scale recordScale_. Playback divides the bounds by that scale to form a window, fits it to the
 * target's viewport and hands both to PresentMapping. One finished picture is held at a time, and
 * replacing it frees the old one.
 */
#include "drawing/cmetafile.h"

#include "common/cp1252.h"
#include "common/error.h"
#include "common/numbers.h"
#include "common/twips.h"
#include "drawing/file_io.h"
#include "drawing/text_room.h"
#include "platform/canvas_target.h"
#include "platform/desktop.h"
#include "platform/printer_object.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace drawing {

namespace {

constexpr double kTwipsPerPixel = common::kTwipsPerPixel; // the reference screen, both axes

[[noreturn]] void Raise(int32_t number, const char* source, const char* description)
{
    throw common::AppError(number, source, description);
}

// A whole number for a GDI call, halves to even; overflow (error 6) for what does not fit.
int32_t Whole(double v) { return common::ToInt32(v); }

// The same where the member ignores errors: nothing when the value does not fit.
std::optional<int32_t> WholeOrNothing(double v)
{
    // The range is checked before the cast, because converting a double that does not fit to
    // int32_t is undefined behaviour in C++.
    if (!common::FitsInt32(v))
        return std::nullopt;
    return static_cast<int32_t>(common::RoundHalfEven(v));
}

// A point is 20 twips, so 10 points give -200 / kTwipsPerPixel. The minus sign asks GDI to match
// the height of the characters rather than of the whole cell. A size that does not fit gives 0,
// for which GDI picks a default height.
int32_t FontHeightFor(double points)
{
    return WholeOrNothing(points * -20.0 / kTwipsPerPixel).value_or(0);
}

} // namespace

CMetaFile::CMetaFile()
{
    brushRecord_ = LogBrush{0, 0, 0};
    initialBrush_ = CreateBrushIndirect(brushRecord_);
    initialPen_ = CreatePen(drawStyle_, drawWidth_, 0);
    fontRecord_.SetFaceName("Arial");
    fontsize_ = 10;
    fontRecord_.height = FontHeightFor(fontsize_);
    fontBold_ = false;
    fontRecord_.weight = 400;
    currentFont_ = CreateFontIndirect(fontRecord_);
    referenceDC_ = std::make_unique<drawing::ReferenceDC>();
    // The state is saved before the font goes in, so the destructor can put back the default font
    // and then restore the context. This context serves measuring, which therefore works without
    // an open recording.
    referenceSaved_ = referenceDC_->SaveDC();
    referenceDefaultFont_ = referenceDC_->SelectObject(currentFont_);
}

// Teardown order matters: GDI does not delete an object while a context holds it. The recorder and
// the reference context therefore let go of their pens, brushes and fonts before the handles are
// deleted.
CMetaFile::~CMetaFile()
{
    if (hmf_ != 0)
        DeleteMetaFile(hmf_);
    // Zeroed at once, so that the MetaClose below, which passes through ReplaceHmf, does not free
    // the same picture a second time.
    hmf_ = 0;
    if (Recording()) {
        MetaClose();
        MetaDelete();
    }
    referenceDC_->SelectObject(referenceDefaultFont_);
    referenceDC_->RestoreDC(referenceSaved_);
    referenceDC_.reset();
    // MetaClose zeroes createdPen_ and createdBrush_ after dealing with them, so this loop does
    // not delete them twice. It catches those still set when a recording ended by another way,
    // such as EnhMetaClose.
    for (Handle h : {initialPen_, initialBrush_, currentFont_, createdPen_, createdBrush_})
        if (h)
            DeleteObject(h);
    Destroy();
}

// The test for "a recording is open" used throughout: a recorder that exists but is closed counts
// as none. Callers must check for nullptr before they use the result.
MetafileRecorder* CMetaFile::Recording() const
{
    return recorder_ && recorder_->IsOpen() ? recorder_.get() : nullptr;
}

int32_t CMetaFile::hdc() const
{
    MetafileRecorder* r = Recording();
    return r ? r->hdc() : 0;
}

// --- recording cycle ---------------------------------------------------------------------

void CMetaFile::MetaCreate(const std::string& Filename)
{
    // Only an open recording blocks a new one. A finished picture may still be in hmf_; it stays
    // there until MetaClose replaces it.
    if (Recording())
        Raise(kErrDcExists, "MetaCreate", "Metafile dc already exists!");
    recorder_ = std::make_unique<MetafileRecorder>(Filename);
    savedRecordingState_ = recorder_->SaveDC();
    // The handles returned here are the recorder's own defaults. MetaClose selects them back in,
    // and UpdatePen and UpdateBrush compare against them so as not to delete them.
    defaultPen_ = recorder_->SelectObject(initialPen_);
    defaultBrush_ = recorder_->SelectObject(initialBrush_);
    defaultFont_ = recorder_->SelectObject(currentFont_);
    mapMode_ = MM_ISOTROPIC;
    ResetBounds();
}

// Takes over h as the current picture together with its scale; the two must change together, since
// later code divides canvas units by recordScale_ to reach the units of the records. Passing the
// handle already held frees nothing.
void CMetaFile::ReplaceHmf(Handle h, int32_t scale)
{
    // A picture that a new one replaces would otherwise be lost without being freed.
    if (hmf_ != 0 && hmf_ != h)
        DeleteMetaFile(hmf_);
    hmf_ = h;
    recordScale_ = scale;
}

// Ends the recording and makes it the current picture. The defaults go back in first, which frees
// the canvas's own pen and brush for deletion; only then is the recorder closed. Without an open
// recording nothing happens and hmf_ is kept.
void CMetaFile::MetaClose()
{
    MetafileRecorder* dc = Recording();
    if (!dc)
        return;
    const Handle pen = dc->SelectObject(defaultPen_);
    // The initial pen is kept because the next MetaCreate selects it again; only a pen made by
    // UpdatePen is deleted. The brush below follows the same rule.
    if (pen != initialPen_ && pen != 0)
        DeleteObject(pen);
    createdPen_ = 0;
    const Handle brush = dc->SelectObject(defaultBrush_);
    if (brush != initialBrush_ && brush != 0)
        DeleteObject(brush);
    createdBrush_ = 0;
    dc->SelectObject(defaultFont_);
    dc->RestoreDC(savedRecordingState_);
    const Handle finished = dc->Close();
    const int32_t scale = dc->Scale();
    recorder_.reset();
    ReplaceHmf(finished, scale);
}

void CMetaFile::MetaDelete()
{
    // Closing first moves an unfinished recording into hmf_, freeing any older picture on the way,
    // so the one deletion below covers both cases.
    if (Recording())
        MetaClose();
    if (hmf_ != 0)
        DeleteMetaFile(hmf_);
    recorder_.reset();
    hmf_ = 0;
    recordScale_ = 1;
    ResetBounds();
}

void CMetaFile::Cls()
{
    // Starts over with an empty recording whatever the state was. MetaDelete also closes a
    // recorder that is still open, and MetaCreate needs that, since it raises an error while one
    // is open.
    if (hmf_ >= 1) {
        MetaDelete();
    } else if (hdc() > 0) {
        MetaClose();
        MetaDelete();
    }
    MetaCreate("");
}

// --- bounds and position -------------------------------------------------------------------

void CMetaFile::ResetBounds()
{
    // The bounds start as the single point (0, 0) and are only widened from there, so the origin
    // stays inside them. A line from x = 100 to x = 200 gives minX_ 0 and maxX_ 200, not 100 and
    // 200.
    minX_ = minY_ = maxX_ = maxY_ = 0;
    textBoxes_.clear();
}

void CMetaFile::WidenX(float x)
{
    if (x < minX_)
        minX_ = x;
    if (x > maxX_)
        maxX_ = x;
}

void CMetaFile::WidenY(float y)
{
    if (y < minY_)
        minY_ = y;
    if (y > maxY_)
        maxY_ = y;
}

void CMetaFile::Widen(float x, float y)
{
    WidenX(x);
    WidenY(y);
}

// Tells whether two reported boxes are the two diagonals of one rectangle, which is how a turned
// text shows up. They must have equal length, a common centre and different ends. For example
// (0,20)-(100,0) and (100,20)-(0,0) both measure about 102 and share the centre (50,10), so they
// pair.
bool CMetaFile::Diagonals(const TextBox& a, const TextBox& b)
{
    const double la = std::hypot(double(a.x2) - a.x1, double(a.y2) - a.y1);
    const double lb = std::hypot(double(b.x2) - b.x1, double(b.y2) - b.y1);
    // The tolerance grows with the size of the box, one part in ten thousand, because the
    // coordinates are Singles and their rounding error grows with their value.
    const double near = 1e-4 * std::max(la, lb);
    if (!(la > 0) || std::fabs(la - lb) > near)
        return false;
    // The sums of the ends are twice the centres, so a limit of 2 * near on the sums allows the
    // centres to differ by near.
    if (std::fabs((double(a.x1) + a.x2) - (double(b.x1) + b.x2)) > 2 * near ||
        std::fabs((double(a.y1) + a.y2) - (double(b.y1) + b.y2)) > 2 * near)
        return false;
    // Without this test the same box reported twice, in either direction, would pass as a pair,
    // since its length and centre agree with themselves.
    auto apart = [&](double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1) > near; };
    return apart(a.x1, a.y1, b.x1, b.y1) && apart(a.x1, a.y1, b.x2, b.y2);
}

// Builds the text's box from one report or from a diagonal pair. One report is taken as level. A
// pair gives an origin at the bottom left, a unit vector (ux, uy) along the line and (vx, vy) up
// from it. With a = (0,20)-(100,0) and b = (100,20)-(0,0), the origin is (0,0), the length 100,
// the height 20, u = (1,0) and v = (0,1).
CMetaFile::WrittenText CMetaFile::ReadText(const TextBox& a, const TextBox* b)
{
    WrittenText t;
    t.reported[0] = a;
    if (!b) {
        t.box = LevelBox(a.x1, a.y1, a.x2, a.y2);
        return t;
    }
    t.reported[1] = *b;
    t.count = 2;
    // The corners: a runs from the top left to the bottom right, b from the top right to the
    // bottom left; the box stands on its bottom left corner.
    const double tlx = a.x1, tly = a.y1, brx = a.x2, bry = a.y2, blx = b->x2, bly = b->y2;
    const double length = std::hypot(brx - blx, bry - bly), height = std::hypot(tlx - blx, tly - bly);
    TurnedBox& r = t.box;
    r.x = blx;
    r.y = bly;
    r.length = length;
    r.height = height;
    // A zero length would divide by zero, so the direction along the line then keeps the value the
    // box started with.
    if (length > 0) {
        r.ux = (brx - blx) / length;
        r.uy = (bry - bly) / length;
    }
    if (height > 0) {
        r.vx = (tlx - blx) / height;
        r.vy = (tly - bly) / height;
    } else {
        // With no height there is no side edge to take the direction from, so it is the line's
        // direction turned a quarter: u = (1,0) gives v = (0,1).
        r.vx = -r.uy;
        r.vy = r.ux;
    }
    return t;
}

CMetaFile::TextBox CMetaFile::WrittenText::Extent() const
{
    TextBox e = reported[0];
    auto widen = [&](const TextBox& b) {
        e.x1 = std::min({e.x1, b.x1, b.x2});
        e.y1 = std::min({e.y1, b.y1, b.y2});
        e.x2 = std::max({e.x2, b.x1, b.x2});
        e.y2 = std::max({e.y2, b.y1, b.y2});
    };
    // The ends are put in order before widening, because widen compares only e.x1 and e.y1 for the
    // low side and e.x2 and e.y2 for the high side. A box (0,20)-(100,0) becomes (0,0)-(100,20).
    e = {std::min(e.x1, e.x2), std::min(e.y1, e.y2), std::max(e.x1, e.x2), std::max(e.y1, e.y2)};
    if (count == 2)
        widen(reported[1]);
    return e;
}

std::vector<CMetaFile::WrittenText> CMetaFile::WrittenTexts() const
{
    std::vector<WrittenText> texts;
    texts.reserve(textBoxes_.size());
    ForEachText(textBoxes_, [&](const WrittenText& t) { texts.push_back(t); });
    return texts;
}

std::optional<CMetaFile::TextBox> CMetaFile::TextBoxOver(double xa, double ya, double xb, double yb) const
{
    const TurnedBox text = LevelBox(xa, ya, xb, yb);
    std::optional<TextBox> over;
    ForEachText(textBoxes_, [&](const WrittenText& t) {
        // The first text that matches wins; the walk still visits the rest, but the test on over
        // makes them do nothing. The result is the upright extent of the text as it was reported,
        // in canvas units.
        if (!over && Covers(text, t.box))
            over = t.Extent();
    });
    return over;
}

// Like TextBoxOver, but tests against the inked part of each text, so a line that only touches the
// empty part of a text's box does not count. The answer is built from the inked box as well.
std::optional<CMetaFile::TextBox> CMetaFile::InkedTextOver(double xa, double ya, double xb, double yb) const
{
    const TurnedBox text = LevelBox(xa, ya, xb, yb);
    std::optional<TextBox> over;
    ForEachText(textBoxes_, [&](const WrittenText& t) {
        if (over)
            return;
        const TurnedBox inked = t.Inked();
        if (!Covers(text, inked))
            return;
        // The inked box may be turned, so its upright extent is found by walking its four corners,
        // each reached from the origin by steps along and across the box.
        double left = inked.x, right = inked.x, bottom = inked.y, top = inked.y;
        for (const double across : {0.0, inked.height})
            for (const double along : {0.0, inked.length}) {
                const TurnedBox corner = inked.Moved(along, across);
                left = std::min(left, corner.x);
                right = std::max(right, corner.x);
                bottom = std::min(bottom, corner.y);
                top = std::max(top, corner.y);
            }
        over = TextBox{float(left), float(bottom), float(right), float(top)};
    });
    return over;
}

void CMetaFile::TextFXEvent_BoundsChanged(float X1, float Y1, float X2, float Y2)
{
    WidenX(X1);
    WidenX(X2);
    WidenY(Y1);
    WidenY(Y2);
}

void CMetaFile::DrawFXEvent_BoundsChanged(float X1, float Y1, float X2, float Y2)
{
    TextFXEvent_BoundsChanged(X1, Y1, X2, Y2);
}

// Moves the recorder's position as well, which needs both coordinates; if either does not fit a
// 32-bit integer the move is left out, without an error. The stored position and the bounds change
// even when nothing is being recorded.
void CMetaFile::SetCurrentX(float x)
{
    currentX_ = x;
    if (MetafileRecorder* dc = Recording()) {
        const auto px = WholeOrNothing(x);
        const auto py = WholeOrNothing(currentY_);
        if (px && py)
            dc->MoveToEx(*px, *py);
    }
    WidenX(x);
}

void CMetaFile::SetCurrentY(float y)
{
    currentY_ = y;
    if (MetafileRecorder* dc = Recording()) {
        const auto px = WholeOrNothing(currentX_);
        const auto py = WholeOrNothing(y);
        if (px && py)
            dc->MoveToEx(*px, *py);
    }
    WidenY(y);
}

// --- measuring ------------------------------------------------------------------------------

float CMetaFile::TextWidth(const std::string& text) const
{
    // Measured in the reference context, so it answers in the font selected there. UpdateFont
    // changes that font only while recording; a font property set outside a recording does not
    // affect the width until a later update.
    Size size;
    referenceDC_->GetTextExtentPoint(common::ToCp1252(text), &size);
    return static_cast<float>(std::abs(size.cx));
}

Handle CMetaFile::MeasuringFont() const { return referenceDC_->CurrentFont(); }

// The height of a line of the font, whatever the text: the font's metrics, nothing measured.
float CMetaFile::TextHeight(const std::string&) const
{
    TextMetric metric;
    referenceDC_->GetTextMetrics(&metric);
    return static_cast<float>(metric.height);
}

// --- pen, brush, font -----------------------------------------------------------------------

void CMetaFile::UpdatePen()
{
    // Outside a recording the setters only store their value. It reaches a pen the next time a pen
    // property is set during a recording, since each pen is built from all three stored
    // properties.
    MetafileRecorder* dc = Recording();
    if (!dc)
        return;
    const Handle pen = CreatePen(drawStyle_, drawWidth_, static_cast<ColorRef>(foreColor_));
    const Handle old = dc->SelectObject(pen);
    // The new pen is already selected, so the old one is free to be deleted. The recorder's
    // default and the initial pen are spared: MetaClose and the next MetaCreate still need them.
    if (old != 0 && old != defaultPen_ && old != initialPen_)
        DeleteObject(old);
    createdPen_ = pen;
}

void CMetaFile::UpdateBrush()
{
    MetafileRecorder* dc = Recording();
    if (!dc)
        return;
    const Handle brush = CreateBrushIndirect(brushRecord_);
    const Handle old = dc->SelectObject(brush);
    if (old != 0 && old != defaultBrush_ && old != initialBrush_)
        DeleteObject(old);
    createdBrush_ = brush;
}

// Keeps the recorder and the reference context on the same font, so that measured widths match
// what is recorded.
void CMetaFile::UpdateFont()
{
    MetafileRecorder* dc = Recording();
    if (!dc)
        return;
    const Handle font = CreateFontIndirect(fontRecord_);
    const Handle previous = currentFont_;
    currentFont_ = font;
    dc->SelectObject(font);
    referenceDC_->SelectObject(font);
    // The canvas deletes only its own previous font, and only once neither context holds it.
    if (previous != 0 && !IsStockObject(previous) && dc->CurrentFont() != previous &&
        referenceDC_->CurrentFont() != previous)
        DeleteObject(previous);
}

void CMetaFile::SetForeColor(int32_t color)
{
    foreColor_ = color;
    UpdatePen();
}

void CMetaFile::SetDrawStyle(int32_t style)
{
    drawStyle_ = style;
    UpdatePen();
}

void CMetaFile::SetDrawWidth(int16_t width)
{
    drawWidth_ = width;
    UpdatePen();
}

void CMetaFile::SetFillColor(int32_t color)
{
    fillColor_ = color;
    brushRecord_.color = static_cast<ColorRef>(color);
    UpdateBrush();
}

void CMetaFile::SetFillStyle(int32_t style)
{
    fillStyle_ = style;
    brushRecord_.style = style;
    UpdateBrush();
}

void CMetaFile::SetFontName(const std::string& name)
{
    fontName_ = name;
    fontRecord_.SetFaceName(name);
    UpdateFont();
}

// Rounds the stored Single with halves to even, so a size of 10.5 reads back as 10.
int32_t CMetaFile::Fontsize() const { return WholeOrNothing(fontsize_).value_or(0); }

void CMetaFile::SetFontsize(int32_t points)
{
    fontsize_ = static_cast<float>(points);
    // A size whose height does not fit leaves the former height in the font record, although
    // fontsize_ already holds the new value.
    if (const auto h = WholeOrNothing(fontsize_ * -20.0 / kTwipsPerPixel))
        fontRecord_.height = *h;
    UpdateFont();
}

void CMetaFile::SetFontHeight(int32_t height)
{
    fontRecord_.height = height;
    fontsize_ = common::ToSingle(height * (kTwipsPerPixel / 20.0));
    UpdateFont();
}

void CMetaFile::SetFontBold(bool on)
{
    fontBold_ = on;
    fontRecord_.weight = on ? 700 : 400;
    UpdateFont();
}

void CMetaFile::SetFontItalic(bool on)
{
    fontItalic_ = on;
    // GDI takes any nonzero byte as on for italic, and likewise for underline and strikeout below.
    fontRecord_.italic = on ? 255 : 0;
    UpdateFont();
}

void CMetaFile::SetFontUnderline(bool on)
{
    fontUnderline_ = on;
    fontRecord_.underline = on ? 255 : 0;
    UpdateFont();
}

void CMetaFile::SetFontStrikethru(bool on)
{
    fontStrikethru_ = on;
    fontRecord_.strikeOut = on ? 255 : 0;
    UpdateFont();
}

// The escapement is in tenths of a degree, and its sign follows the target's y direction: 30
// degrees gives 300 normally and -300 where ScaleHeight is negative. It is worked out once, here,
// so changing the canvas afterwards does not turn the font.
void CMetaFile::SetTextAngle(float degrees)
{
    textAngle_ = degrees;
    if (!canvas_)
        return; // no target to ask for the direction of y: the escapement stays
    const double sign = canvas_->ScaleHeight() < 0 ? -10.0 : 10.0;
    if (const auto e = WholeOrNothing(degrees * sign))
        fontRecord_.escapement = *e;
    UpdateFont();
}

// --- wiring and life ------------------------------------------------------------------------

namespace {
// Hooks the canvas to an object's event; the hook does nothing once the canvas is gone.
void Listen(BoundsReporter* fx, const std::shared_ptr<const bool>& life,
            std::function<void(float, float, float, float)> handler)
{
    // Only a weak reference is kept: the event object may outlive the canvas, and the handler
    // captures the canvas's this pointer, which must not be used after that.
    std::weak_ptr<const bool> alive = life;
    fx->BoundsChanged = [alive, handler = std::move(handler)](float x1, float y1, float x2, float y2) {
        if (!alive.expired())
            handler(x1, y1, x2, y2);
    };
}
} // namespace

void CMetaFile::SetTextFX(BoundsReporter* object)
{
    // An object of another kind, or nullptr, is ignored and the former one stays attached.
    auto* fx = dynamic_cast<TextFXObject*>(object);
    if (!fx)
        return;
    // The old object is touched only while its life token is valid, since the pointer does not own
    // it. It is unhooked before the new hook is set; the other way round, attaching the same
    // object again would clear its fresh hook.
    if (textFXEvent_ && !textFXLife_.expired())
        textFXEvent_->BoundsChanged = nullptr;
    textFXEvent_ = fx;
    textFXLife_ = fx->LifeToken();
    Listen(fx, life_, [this](float x1, float y1, float x2, float y2) {
        // Text reports are also kept one by one, in order, because finding diagonal pairs depends
        // on neighbours. Shapes, attached through SetDrawFX, only widen the bounds and so never
        // appear as texts.
        textBoxes_.push_back({x1, y1, x2, y2});
        TextFXEvent_BoundsChanged(x1, y1, x2, y2);
    });
}

void CMetaFile::SetDrawFX(BoundsReporter* object)
{
    auto* fx = dynamic_cast<DrawFXObject*>(object);
    if (!fx)
        return;
    if (drawFXEvent_ && !drawFXLife_.expired())
        drawFXEvent_->BoundsChanged = nullptr;
    drawFXEvent_ = fx;
    drawFXLife_ = fx->LifeToken();
    Listen(fx, life_, [this](float x1, float y1, float x2, float y2) { DrawFXEvent_BoundsChanged(x1, y1, x2, y2); });
}

void CMetaFile::Destroy()
{
    canvas_ = nullptr;
    // The pointers are copied out and the members cleared before either object is told to go, so a
    // second Destroy, such as the destructor's after an explicit call, finds nothing left to do.
    BoundsReporter* text = textFXLife_.expired() ? nullptr : textFXEvent_;
    BoundsReporter* draw = drawFXLife_.expired() ? nullptr : drawFXEvent_;
    textFXEvent_ = nullptr;
    drawFXEvent_ = nullptr;
    textFXLife_.reset();
    drawFXLife_.reset();
    if (text) {
        text->BoundsChanged = nullptr;
        text->Destroy();
    }
    if (draw) {
        draw->BoundsChanged = nullptr;
        draw->Destroy();
    }
}

// --- target and playback --------------------------------------------------------------------

void CMetaFile::SetCanvas(platform::CanvasTarget* target)
{
    if (!target)
        Raise(kErrInvalidCanvas, "Canvas Set", "Not a valid canvas!");
    (void)target->hdc();
    canvas_ = target;
    // Remembered separately because Destroy clears canvas_, and MetaSave still needs the direction
    // of y after that.
    scaleHeight_ = target->ScaleHeight();
}

// The common end of every playback. canvas_ must be set by the time it is used here; the callers
// see to that. The mapping is kept in lastPlay_ even if the picture has no records to draw.
void CMetaFile::PresentMapping(const PlayMapping& m)
{
    lastPlay_ = m;
    const std::vector<uint8_t>* bits = GetMetaFileBits(hmf_);
    if (!bits)
        return;
    // The picture keeps its own copy of the records, so a box can draw it again after the
    // recording has been deleted.
    auto records = std::make_shared<const std::vector<uint8_t>>(*bits);
    const int32_t technology = canvas_->Technology() == 2 ? DT_RASPRINTER : DT_RASDISPLAY;
    // Everything the drawing function needs is captured by value, with the records shared, so it
    // does not depend on this object when it is run later.
    canvas_->Present([records, m, technology](QPainter& painter) {
        PainterDC dc(painter, technology);
        // The picture boxes and the printer write text transparently (their FontTransparent
        // is on), and a recording that sets no background mode plays in the target's mode.
        dc.SetBkMode(TRANSPARENT);
        // The mode comes first, since GDI ignores the extents in its fixed modes, and in
        // MM_ISOTROPIC the window extent must precede the viewport extent, which is adjusted to it
        // to keep the units square.
        dc.SetMapMode(m.mapMode);
        dc.SetWindowExtEx(m.windowExt.cx, m.windowExt.cy);
        dc.SetWindowOrgEx(m.windowOrg.x, m.windowOrg.y);
        dc.SetViewportExtEx(m.viewportExt.cx, m.viewportExt.cy);
        dc.SetViewportOrgEx(m.viewportOrg.x, m.viewportOrg.y);
        PlayMetaFile(dc, *records);
    });
}

void CMetaFile::MetaPlay(std::optional<double> Border, std::optional<double> ExtentX, std::optional<double> ExtentY,
                         std::optional<double> OriginX, std::optional<double> OriginY)
{
    if (hmf_ == 0)
        Raise(kErrNoMetafile, "MetaPlay", "No metafile to play!");
    PresentMapping(MappingFor(Border, ExtentX, ExtentY, OriginX, OriginY));
}

// Computes the mapping without drawing, so a caller can learn where a playback would land. Omitted
// extents mean the target's whole scale area, an omitted border or origin means 0, and a canvas
// must be set.
CMetaFile::PlayMapping CMetaFile::MappingFor(std::optional<double> Border, std::optional<double> ExtentX,
                                             std::optional<double> ExtentY, std::optional<double> OriginX,
                                             std::optional<double> OriginY) const
{
    const double minX = minX_, minY = minY_, maxX = maxX_, maxY = maxY_;
    const platform::CanvasTarget& t = common::Need(canvas_, "MetaPlay");
    const double border = Border.value_or(0.0);
    const double extentX = ExtentX.value_or(t.ScaleWidth());
    const double extentY = ExtentY.value_or(t.ScaleHeight());
    const double originX = OriginX.value_or(0.0);
    const double originY = OriginY.value_or(0.0);
    // Twice the border passes through a 16-bit whole number here, while the origins below use the
    // border unrounded.
    const double b2 = common::ToInt16(2.0 * border);
    const int32_t mode = t.ScaleMode();
    const int32_t px = platform::vbPixels;
    auto sx = [&](double v) { return double(t.ScaleX(v, mode, px)); };
    auto sy = [&](double v) { return double(t.ScaleY(v, mode, px)); };
    const bool yUp = t.ScaleHeight() < 0;
    // The window in the picture's own units.
    const double k = recordScale_;

    PlayMapping m;
    m.mapMode = mapMode_ == MM_ISOTROPIC ? MM_ISOTROPIC : MM_ANISOTROPIC;
    if (yUp) {
        // Where y points up, the window starts at the top (maxY) and runs downwards with a
        // negative height. Bounds of 0 to 500 at scale 1 give origin 500 and extent -500.
        m.windowExt = {Whole((maxX - minX) / k), Whole(-(maxY - minY) / k)};
        m.windowOrg = {Whole(minX / k), Whole(maxY / k)};
        // With y up the default extentY is negative, so adding b2 is what shrinks it: a
        // ScaleHeight of -100 and a border of 5 give -90.
        m.viewportExt = {Whole(sx(extentX - b2)), Whole(sy(extentY + b2))};
    } else {
        m.windowExt = {Whole((maxX - minX) / k), Whole((maxY - minY) / k)};
        m.windowOrg = {Whole(minX / k), Whole(minY / k)};
        m.viewportExt = {Whole(sx(extentX - b2)), Whole(sy(extentY - b2))};
    }
    // An explicit origin is used only when both parts are nonzero; otherwise the picture is
    // centred in the direction that has room to spare.
    if (originX * originY != 0) {
        m.viewportOrg = {Whole(sx(originX + border)),
                         Whole(yUp ? sy(extentY + originY + border) : sy(originY + border))};
    } else {
        // The ratio compares the scale that would fill the width with the one that would fill the
        // height. A 100 by 100 picture in a 100 by 200 area without border gives 10000 / 20000 =
        // 0.5, so the width limits it. yOffset is then (100 - 200) / 2 = -50, and subtracting it
        // below starts the picture 50 units down, in the middle.
        const float a = common::ToSingle(std::fabs((extentX - b2) * (maxY - minY)));
        const float c = common::ToSingle(std::fabs((std::fabs(extentY) - b2) * (maxX - minX)));
        // A picture without width or an area without height makes c zero; the ratio 1 then means
        // no centring offset.
        const double ratio = c == 0 ? 1.0 : double(a) / double(c);
        double xOffset = 0, yOffset = 0;
        if (ratio < 1)
            yOffset = (ratio * extentY - extentY) / 2;
        else if (ratio > 1)
            xOffset = (extentX / ratio - extentX) / 2;
        m.viewportOrg = {Whole(sx(border) - sx(xOffset)),
                         Whole((yUp ? sy(originY - border) : sy(originY + border)) - sy(yOffset))};
    }
    return m;
}


namespace {
// A reference context mapped as MetaPlay maps its target.
void MapAsPlayed(drawing::ReferenceDC& dc, const CMetaFile::PlayMapping& m)
{
    dc.SetMapMode(m.mapMode);
    dc.SetWindowExtEx(m.windowExt.cx, m.windowExt.cy);
    dc.SetWindowOrgEx(m.windowOrg.x, m.windowOrg.y);
    dc.SetViewportExtEx(m.viewportExt.cx, m.viewportExt.cy);
    dc.SetViewportOrgEx(m.viewportOrg.x, m.viewportOrg.y);
}
} // namespace

// The size that one logical unit of the mapping takes on the target, in the target's scale units.
// The mapping rounds and may scale the axes differently, so the larger of the two is returned.
double CMetaFile::PlayedUnit(const PlayMapping& m) const
{
    const platform::CanvasTarget& t = common::Need(canvas_, "MetaPlay");
    drawing::ReferenceDC dc;
    MapAsPlayed(dc, m);
    const int32_t mode = t.ScaleMode();
    const double across = std::fabs(t.ScaleX(dc.LpToDpX(1) - dc.LpToDpX(0), platform::vbPixels, mode));
    const double up = std::fabs(t.ScaleY(dc.LpToDpY(1) - dc.LpToDpY(0), platform::vbPixels, mode));
    return std::max(across, up);
}

std::vector<CMetaFile::WrittenText> CMetaFile::PlayedTexts(const PlayMapping& m) const
{
    std::vector<TextBox> played;
    const platform::CanvasTarget& t = common::Need(canvas_, "MetaPlay");
    drawing::ReferenceDC dc;
    MapAsPlayed(dc, m);
    const int32_t mode = t.ScaleMode();
    const double k = recordScale_;
    // Canvas units are first divided by the recording scale to reach the units of the records,
    // then mapped to device pixels, then converted to the target's units. At scale 2 a canvas x of
    // 300 is logical 150.
    auto x = [&](double v) { return t.ScaleX(dc.LpToDpX(v / k), platform::vbPixels, mode); };
    auto y = [&](double v) { return t.ScaleY(dc.LpToDpY(v / k), platform::vbPixels, mode); };
    played.reserve(textBoxes_.size());
    for (const TextBox& b : textBoxes_)
        played.push_back({x(b.x1), y(b.y1), x(b.x2), y(b.y2)});
    // Which boxes are one text is read on the canvas: played, a turned text's diagonals need
    // not keep one length.
    std::vector<WrittenText> texts;
    texts.reserve(played.size());
    for (std::size_t i = 0; i < played.size(); ++i) {
        const bool turned = i + 1 < played.size() && Diagonals(textBoxes_[i], textBoxes_[i + 1]);
        texts.push_back(ReadText(played[i], turned ? &played[i + 1] : nullptr));
        // The second diagonal has been used up by this text and must not start another one.
        if (turned)
            ++i;
    }
    return texts;
}

// Returns how many canvas units fall on one scale unit of the target when the picture fills it in
// proportion, and sets sngRatio to the picture's height-to-width proportion over the target's.
// Without a canvas it returns 0 and leaves sngRatio as it was.
float CMetaFile::CalcPointSize(float& sngRatio)
{
    const double h = double(maxY_) - double(minY_);
    const double w = double(maxX_) - double(minX_);
    if (!canvas_)
        return 0;
    auto round = [](double v) { return WholeOrNothing(v).value_or(0); };
    if (canvas_->HasOrientation()) {
        platform::CanvasTarget* page = canvas_;
        // The orientation is set before Width and Height are read, as they are to be those of the
        // page turned that way. A zero product becomes 1, so the ratio is neither zero nor a
        // division by zero.
        auto ratioFor = [&](int32_t orientation) {
            page->SetOrientation(orientation);
            float p = common::ToSingle(std::fabs(page->Width() * h));
            float q = common::ToSingle(std::fabs(page->Height() * w));
            if (p == 0)
                p = 1;
            if (q == 0)
                q = 1;
            return common::ToSingle(double(p) / double(q));
        };
        const float portrait = ratioFor(1);
        const float landscape = ratioFor(2);
        // A ratio of 1 means page and picture have the same proportions, so the closer one is
        // taken; a tie goes to landscape.
        sngRatio = std::fabs(double(landscape) - 1) <= std::fabs(double(portrait) - 1) ? landscape : portrait;
        int32_t n = 0;
        if (sngRatio <= 1) {
            n = round(h / sngRatio);
            page->SetOrientation(2);
        } else {
            n = round(h);
            page->SetOrientation(1);
        }
        const double sh = page->ScaleHeight();
        if (sh != 0)
            pointSize_ = common::ToSingle(std::fabs(n / sh));
        return pointSize_;
    }
    float p = common::ToSingle(std::fabs(h * canvas_->Width()));
    float q = common::ToSingle(std::fabs(w * canvas_->Height()));
    if (p == 0)
        p = 1;
    if (q == 0)
        q = 1;
    sngRatio = common::ToSingle(double(p) / double(q));
    // Below 1 the width is the limit, so the height covered is larger than the picture's own. A
    // picture 200 wide and 100 high on a square target has ratio 0.5 and n = 100 / 0.5 = 200; a
    // ScaleHeight of 50 then gives 4. With a ScaleHeight of zero the former pointSize_ is kept.
    const int32_t n = sngRatio < 1 ? round(h / sngRatio) : round(h);
    const double sh = canvas_->ScaleHeight();
    if (sh != 0)
        pointSize_ = common::ToSingle(std::fabs(n / sh));
    return pointSize_;
}

// --- files ----------------------------------------------------------------------------------

bool CMetaFile::MetaSave(const std::string& Filename, int32_t mfhnd, int32_t xOrg, int32_t yOrg, int32_t xExt,
                         int32_t yExt)
{
    if (mfhnd == 0 || !GetMetaFileBits(mfhnd))
        return false;
    // The box in the picture's own units, as it was recorded.
    const double k = mfhnd == hmf_ ? recordScale_ : 1;
    const int32_t x0 = Whole(xOrg / k), y0 = Whole(yOrg / k), x1 = Whole(xExt / k), y1 = Whole(yExt / k);
    auto diff = [](int64_t a, int64_t b) { return common::ToInt32(double(a - b)); };
    const bool yUp = (canvas_ ? canvas_->ScaleHeight() : scaleHeight_) < 0;
    // The picture's size in screen pixels; one too large for the 16-bit viewport keeps its
    // proportions.
    double vx = (double(xExt) - xOrg) / kTwipsPerPixel, vy = (double(yExt) - yOrg) / kTwipsPerPixel;
    const double largest = std::max(std::fabs(vx), std::fabs(vy));
    // Both sides shrink by the same factor: 65534 by 1000 becomes 32767 by 500.
    if (largest > 32767) {
        vx = vx * 32767 / largest;
        vy = vy * 32767 / largest;
    }
    Handle copy = 0;
    int32_t scale = 1;
    {
        // The picture is played into a second recording so that the file carries its own window
        // and viewport records ahead of the drawing.
        MetafileRecorder dc;
        dc.SetMapMode(mapMode_ == MM_ISOTROPIC ? MM_ISOTROPIC : MM_ANISOTROPIC);
        if (yUp) {
            dc.SetWindowExtEx(diff(x1, x0), diff(y0, y1));
            dc.SetWindowOrgEx(x0, common::ToInt32(double(int64_t{y1} + y0)));
        } else {
            dc.SetWindowExtEx(diff(x1, x0), diff(y1, y0));
            dc.SetWindowOrgEx(x0, y0);
        }
        dc.SetViewportExtEx(Whole(vx), Whole(vy));
        dc.SetViewportOrgEx(0, 0);
        PlayMetaFile(dc, mfhnd);
        copy = dc.Close();
        scale = dc.Scale();
    }
    // An empty copy is refused before the file is touched, so a failure here leaves an existing
    // file of that name as it was.
    const std::vector<uint8_t>* bits = GetMetaFileBits(copy);
    if (!bits || bits->empty()) {
        DeleteMetaFile(copy);
        return false;
    }
    // The header's box in the units of the file's records.
    const auto header = PlaceableHeader(0, 0, ToMetaCoord(Whole(double(x1) / scale)),
                                        ToMetaCoord(Whole(double(y1) / scale)), 1000);
    std::vector<uint8_t> file(header.size() + bits->size());
    std::memcpy(file.data(), header.data(), header.size());
    std::memcpy(file.data() + header.size(), bits->data(), bits->size());
    DeleteMetaFile(copy);
    return WriteWholeFile(Filename, file);
}

namespace {
Handle LoadMetafileFile(const std::string& path)
{
    auto bytes = ReadWholeFile(path);
    if (!bytes)
        return 0;
    size_t start = 0;
    if (bytes->size() >= 4) {
        // The key is put together byte by byte, lowest first, so the result does not depend on the
        // machine's byte order.
        const uint32_t key = (*bytes)[0] | ((*bytes)[1] << 8) | ((*bytes)[2] << 16) |
                             (static_cast<uint32_t>((*bytes)[3]) << 24);
        // Only the records are kept in memory, so a placeable header is skipped. The min keeps a
        // file that ends inside the header from giving a start past its end.
        if (key == wmf::kPlaceableKey)
            start = std::min(bytes->size(), wmf::kPlaceableSize);
    }
    return SetMetaFileBits(std::vector<uint8_t>(bytes->begin() + static_cast<std::ptrdiff_t>(start), bytes->end()));
}
} // namespace

int32_t CMetaFile::MetaLoad(const std::string& Filename)
{
    // Loading does not replace a picture: the caller must delete the held one first. EnhMetaLoad
    // differs in that it frees the old picture itself.
    if (hmf_ != 0)
        Raise(kErrMetafileExists, "MetaLoad", "A metafile already exists!");
    const Handle h = LoadMetafileFile(Filename);
    if (h == 0)
        return 0;
    hmf_ = h;
    // The loaded records are used in their own units, so no recording scale applies.
    recordScale_ = 1;
    return hmf_;
}

void CMetaFile::MetaPrint(platform::PrinterObject& printer)
{
    if (hmf_ == 0)
        return;
    const platform::BusyCursor busy;
    printer.Print("");
    printer.SetScaleMode(platform::vbPixels);
    // The window is fixed here and the recorded bounds are not consulted. The viewport is the
    // printer's area in pixels, which is why the scale mode is set before its width and height are
    // read.
    PlayMapping m;
    m.mapMode = MM_ISOTROPIC;
    m.windowExt = {1400, 1600};
    m.windowOrg = {0, 0};
    m.viewportExt = {WholeOrNothing(printer.ScaleWidth()).value_or(1), WholeOrNothing(printer.ScaleHeight()).value_or(1)};
    m.viewportOrg = {0, 0};
    // PresentMapping draws on canvas_, so the printer stands in for it during the call and the
    // usual target is put back afterwards. lastPlay_ keeps the printer's mapping.
    platform::CanvasTarget* kept = canvas_;
    canvas_ = &printer;
    PresentMapping(m);
    canvas_ = kept;
    printer.EndDoc();
}

// --- enhanced family -------------------------------------------------------------------------

void CMetaFile::EnhMetaCreate(const std::string& Filename)
{
    if (Recording())
        Raise(kErrDcExists, "EnhMetaCreate", "Metafile dc already exists!");
    recorder_ = std::make_unique<MetafileRecorder>(Filename);
    mapMode_ = MM_ISOTROPIC;
    ResetBounds();
}

void CMetaFile::EnhMetaClose()
{
    if (MetafileRecorder* dc = Recording()) {
        const Handle finished = dc->Close();
        const int32_t scale = dc->Scale();
        recorder_.reset();
        ReplaceHmf(finished, scale);
    }
}

void CMetaFile::EnhMetaDelete()
{
    // An unfinished recording is closed just to get a handle that can be freed.
    if (MetafileRecorder* dc = Recording()) {
        DeleteMetaFile(dc->Close());
        recorder_.reset();
    } else if (hmf_ != 0) {
        DeleteMetaFile(hmf_);
    }
    hmf_ = 0;
    recordScale_ = 1;
    ResetBounds();
}

// The picture's bounds are fitted to the whole inner area of the target; the arguments are
// accepted and not used.
void CMetaFile::EnhMetaPlay(std::optional<double>, std::optional<double>, std::optional<double>,
                            std::optional<double>, std::optional<double>)
{
    if (hmf_ == 0)
        Raise(kErrNoMetafile, "EnhMetaPlay", "No metafile to play!");
    platform::CanvasTarget& t = common::Need(canvas_, "EnhMetaPlay");
    const double k = recordScale_;
    // The bounds are rounded before they are subtracted, unlike in MappingFor, which rounds the
    // difference; the two can therefore differ by one unit.
    const int32_t minX = Whole(minX_ / k), minY = Whole(minY_ / k), maxX = Whole(maxX_ / k), maxY = Whole(maxY_ / k);
    // Whole bounds subtracted as Longs: a span past the Long range is an overflow.
    auto span = [](int32_t a, int32_t b) { return Whole(double(int64_t{a} - int64_t{b})); };
    const bool yUp = t.ScaleHeight() < 0;
    PlayMapping m;
    m.mapMode = mapMode_ == MM_ISOTROPIC ? MM_ISOTROPIC : MM_ANISOTROPIC;
    if (yUp) {
        m.windowExt = {span(maxX, minX), span(minY, maxY)};
        m.windowOrg = {minX, maxY};
    } else {
        m.windowExt = {span(maxX, minX), span(maxY, minY)};
        m.windowOrg = {minX, minY};
    }
    // The absolute values make the viewport positive even where ScaleHeight is negative; the flip
    // of y is then carried by the window extent alone.
    m.viewportExt = {Whole(std::fabs(t.ScaleX(t.ScaleWidth(), t.ScaleMode(), platform::vbPixels))),
                     Whole(std::fabs(t.ScaleY(t.ScaleHeight(), t.ScaleMode(), platform::vbPixels)))};
    m.viewportOrg = {0, 0};
    PresentMapping(m);
}

int32_t CMetaFile::EnhMetaLoad(const std::string& Filename)
{
    // The old picture is freed even when the load fails: the handle is then 0, which is also what
    // is returned.
    ReplaceHmf(LoadMetafileFile(Filename), 1);
    return hmf_;
}

bool CMetaFile::CopyToClipBoard()
{
    // A canvas is needed as well as a picture, because its scale size gives both the window of the
    // copy and the box in the header.
    if (hmf_ == 0 || !canvas_ || !platform::ClipboardAvailable())
        return false;
    const int32_t w = Whole(canvas_->ScaleWidth());
    const int32_t h = Whole(canvas_->ScaleHeight());
    MetafileRecorder dc;
    dc.SetWindowExtEx(w, h);
    PlayMetaFile(dc, hmf_);
    const Handle copy = dc.Close();
    const std::vector<uint8_t>* bits = GetMetaFileBits(copy);
    if (!bits) {
        DeleteMetaFile(copy);
        return false;
    }
    // The size of the height, taken in 64 bits: -2^31 has no positive 32-bit counterpart.
    const int32_t height = static_cast<int32_t>(std::min<int64_t>(std::llabs(int64_t{h}), INT32_MAX));
    const auto header = PlaceableHeader(0, 0, ToMetaCoord(w), ToMetaCoord(height), 1440);
    // The clipboard gets the same layout as a saved file: the placeable header followed directly
    // by the records. They are copied into data before the handle that owns them is deleted.
    std::vector<uint8_t> data(header.begin(), header.end());
    data.insert(data.end(), bits->begin(), bits->end());
    DeleteMetaFile(copy);
    return platform::PutOnClipboard("image/x-wmf", data);
}

} // namespace drawing
