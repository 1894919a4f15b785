#include "figures/heel_cut.h"

#include "common/numbers.h"
#include "drawing/cdrawfx.h"
#include "figures/pencil.h"

namespace figures {

void HeelCut(document::DocumentState& state, document::StepRunner& run, const HeelCutStyle& style)
{
    Pencil pen(state, run);
    using common::single::S;

    const bool lowerEdge = style.shortSquareTail == ShortSquareTail::LowerEdge;
    if (style.squareCut && lowerEdge)
        pen.Step([&] {
            const document::PointXY p0 = pen.P(0), p1 = pen.P(1), p2 = pen.P(2), p3 = pen.P(3);
            const double across = double(p0.X) - p2.X;
            const double slope = across != 0 ? (double(p0.Y) - p2.Y) / across : 0.0;
            pen.P(4) = {p1.X, Finite(double(p3.Y) + (double(p1.X) - p3.X) * slope)};
        });

    // The dotted heel line down from the top edge at the wall line.
    pen.Mode(0);
    pen.MoveTo(1);
    pen.Apply(style.reference);
    pen.Mode(1);
    pen.Step([&] {
        pen.FX().DrawLine(0, Finite(-pen.U(style.heel())));
        pen.Store(5);
    });
    pen.Apply(style.cut);

    // The heel cut: down to the lower edge, or to the tail's lower cut when that ends higher.
    pen.Step([&] {
        const float plumb = Finite(style.plumbCut());
        if (S(double(pen.P(1).Y) - pen.U(plumb)) < pen.P(3).Y) {
            const document::PointXY end =
                style.squareCut && !lowerEdge ? document::PointXY{pen.P(5).X, pen.P(3).Y} : pen.P(4);
            pen.FX().SetEntryMode(0);
            pen.FX().DrawLine(pen.P(5).X, pen.P(5).Y, end.X, end.Y);
        } else {
            pen.FX().SetEntryMode(1);
            pen.FX().DrawLine(0, Finite(-pen.U(S(double(plumb) - style.heel()))));
        }
        pen.Store(6);
    });

    // The lower edge of the tail.
    pen.Mode(0);
    pen.Between(style.squareCut ? 3 : 4, 6);
}

} // namespace figures
