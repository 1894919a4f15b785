/*
 * Draws figure lines on the document's line object, one runner step each, optionally keeping the
 * end in the point table. The plain lines and moves use whatever entry mode is set, so the caller
 * runs Mode first and again on each switch between absolute and relative. ReferenceLine is the
 * exception: it sets absolute mode itself and leaves it set.
 */
#include "figures/pencil.h"

#include "common/error.h"
#include "common/numbers.h"
#include "drawing/cdrawfx.h"
#include "drawing/cmetafile.h"

namespace figures {

drawing::CDrawFX& Pencil::FX() const
{
    return common::Need(state_.m_DrawFX);
}

drawing::CMetaFile& Pencil::Canvas() const
{
    return common::Need(state_.m_MetaFile);
}

void Pencil::Store(int n) const
{
    const drawing::SinglePoint p = FX().GetLastPoint();
    P(n) = {p.X, p.Y};
}

float Pencil::U(double length) const
{
    return common::ToSingle(length * state_.scalefactor);
}

void Pencil::Mode(int32_t mode)
{
    Step([&] { FX().SetEntryMode(mode); });
}

void Pencil::Apply(const Pen& pen)
{
    Step([&] { ApplyPen(FX(), pen); });
}

// The pair is an offset only after Mode(1); after Mode(0) it is taken as a position.
void Pencil::By(float dx, float dy, int n)
{
    Step([&] {
        FX().DrawLine(Finite(dx), Finite(dy));
        if (n >= 0)
            Store(n);
    });
}

void Pencil::MoveTo(int n)
{
    Step([&] { FX().MoveToPoint(P(n).X, P(n).Y); });
}

void Pencil::Between(int a, int b)
{
    Step([&] { FX().DrawLine(P(a).X, P(a).Y, P(b).X, P(b).Y); });
}

void Pencil::Line(document::PointXY from, document::PointXY to, int n)
{
    Step([&] {
        FX().DrawLine(Finite(from.X), Finite(from.Y), Finite(to.X), Finite(to.Y));
        if (n >= 0)
            Store(n);
    });
}

void Pencil::Move(document::PointXY to, int n)
{
    Step([&] {
        FX().MoveToPoint(Finite(to.X), Finite(to.Y));
        if (n >= 0)
            Store(n);
    });
}

void Pencil::Polar(double angle, double distance, int n)
{
    Step([&] {
        FX().DrawPolarLine(angle, distance);
        if (n >= 0)
            Store(n);
    });
}

void Pencil::Copy(int to, int from)
{
    Step([&] { P(to) = P(from); });
}

void Pencil::ReferenceLine(document::PointXY from, document::PointXY to)
{
    int32_t style = 0;
    int16_t width = 0;
    // On failure no line is drawn, as style and width may still hold their initial zeros.
    if (!Step([&] {
            style = FX().DrawStyle();
            width = FX().DrawWidth();
            FX().SetDrawStyle(2);
            if (width != 0)
                FX().SetDrawWidth(0);
        }))
        return;
    Step([&] {
        FX().SetEntryMode(0);
        FX().DrawLine(Finite(from.X), Finite(from.Y), Finite(to.X), Finite(to.Y));
    });
    // A step of its own, so the pen is put back even when the line fails. A width of 3 is drawn at
    // 0 and returns to 3; a width of 0 is left alone.
    Step([&] {
        FX().SetDrawStyle(style);
        if (width != 0)
            FX().SetDrawWidth(width);
    });
}

} // namespace figures
