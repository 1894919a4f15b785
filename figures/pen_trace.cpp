/*
 * Traces lines on the document's line object and records in the point table where they end. The
 * moves and straight lines set their entry mode in the same step, so absolute and relative calls
 * mix freely; Polar sets none. Store runs last in its step, so a draw that throws leaves the
 * listed entries unchanged.
 */
#include "figures/pen_trace.h"

#include "common/error.h"
#include "common/numbers.h"
#include "drawing/cdrawfx.h"
#include "drawing/cmetafile.h"

namespace figures {

drawing::CDrawFX& PenTrace::FX() const
{
    if (!state_.m_DrawFX)
        throw common::AppError(91);
    return *state_.m_DrawFX;
}

drawing::CMetaFile& PenTrace::Canvas() const
{
    if (!state_.m_MetaFile)
        throw common::AppError(91);
    return *state_.m_MetaFile;
}

// Multiplied as a double, then rounded to Single once: 120 at a scalefactor of 0.5 gives 60.
float PenTrace::U(double length) const
{
    return common::ToSingle(length * state_.scalefactor);
}

void PenTrace::Store(Entries entries) const
{
    const drawing::SinglePoint p = FX().GetLastPoint();
    for (int n : entries)
        P(n) = {p.X, p.Y};
}

void PenTrace::Mode(int32_t mode)
{
    Step([&] { FX().SetEntryMode(mode); });
}

void PenTrace::Apply(const Pen& pen)
{
    Step([&] { ApplyPen(FX(), pen); });
}

void PenTrace::MoveTo(float x, float y, Entries entries)
{
    Step([&] {
        FX().SetEntryMode(0);
        FX().MoveToPoint(x, y);
        Store(entries);
    });
}

void PenTrace::MoveBy(float dx, float dy, Entries entries)
{
    Step([&] {
        FX().SetEntryMode(1);
        FX().MoveToPoint(dx, dy);
        Store(entries);
    });
}

// Relative mode stays set afterwards, which matters to code that then draws through FX() directly.
void PenTrace::LineBy(float dx, float dy, Entries entries)
{
    Step([&] {
        FX().SetEntryMode(1);
        FX().DrawLine(dx, dy);
        Store(entries);
    });
}

void PenTrace::LineTo(float x, float y, Entries entries)
{
    Step([&] {
        FX().SetEntryMode(0);
        FX().DrawLine(x, y);
        Store(entries);
    });
}

// Both ends are looked up inside the step, so an out-of-range index throws there before anything
// is drawn.
void PenTrace::Line(int a, int b, Entries entries)
{
    Step([&] {
        FX().SetEntryMode(0);
        FX().DrawLine(P(a).X, P(a).Y, P(b).X, P(b).Y);
        Store(entries);
    });
}

void PenTrace::Polar(double angle, double distance, Entries entries)
{
    Step([&] {
        FX().DrawPolarLine(angle, distance);
        Store(entries);
    });
}

void PenTrace::Copy(int to, int from)
{
    Step([&] { P(to) = P(from); });
}

} // namespace figures
