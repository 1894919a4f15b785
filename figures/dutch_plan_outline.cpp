#include "figures/dutch_plan_outline.h"

#include "common/numbers.h"
#include "document/document_state.h"
#include "document/panel_fields.h"
#include "drawing/cdrawfx.h"
#include "drawing/cmetafile.h"
#include "figures/pencil.h"

namespace figures {

namespace {

using common::single::S;


} // namespace

void DutchPlanOutline(document::DocumentState& s, document::StepRunner& run, document::PanelFields& panel,
                      const DutchPlanStyle& style)
{
    Pencil p(s, run);
    const double sf = s.scalefactor;
    auto back = [&] { return panel.FtBack().Value(); };
    auto face = [&] { return panel.FtFace().Value(); };
    auto projection = [&] { return panel.FtProjection().Value(); };
    // A move to a point worked out inside the step, then entry n := where it ends.
    auto move = [&](auto at, int n = -1) {
        p.Step([&] {
            const auto [x, y] = at();
            p.FX().MoveToPoint(S(x), S(y));
            if (n >= 0)
                p.Store(n);
        });
    };
    // A line to (or by, in relative mode) a point worked out inside the step.
    auto line = [&](auto to, int n = -1) {
        p.Step([&] {
            const auto [x, y] = to();
            p.FX().DrawLine(S(x), S(y));
            if (n >= 0)
                p.Store(n);
        });
    };
    struct XY {
        double x, y;
    };

    // The back line (not drawn), the face, closed at the origin.
    move([] { return XY{0, 0}; }, 0);
    p.Mode(1);
    move([&] { return XY{back() * sf, 0}; }, 1);
    line([&] { return XY{(face() - back()) / 2 * sf, -projection() * sf}; }, 2);
    line([&] { return XY{-face() * sf, 0}; }, 3);
    p.Mode(0);
    line([&] { return XY{p.P(0).X, p.P(0).Y}; });

    // Ticks up from the back line: at its ends and its middle.
    auto tick = [&](auto x, int foot, int top) {
        p.Mode(0);
        move([&] { return XY{x(), 0}; }, foot);
        p.Mode(1);
        line([] { return XY{0, kTick}; }, top);
    };
    tick([] { return 0.0; }, -1, style.leftTickTop);
    tick([&] { return (double(p.P(0).X) + p.P(1).X) / 2; }, style.middleTickFoot, style.middleTickTop);
    tick([&] { return double(p.P(0).X) + p.P(1).X; }, -1, style.rightTickTop);
    p.Mode(0);

    // The hip lines dotted, the inner back line solid.
    if (style.dottedWidth)
        p.Apply({.width = *style.dottedWidth});
    p.Apply({.style = 2});
    move([&] { return XY{projection() * sf + p.P(0).X, p.P(0).Y}; }, style.leftFoot);
    line([&] { return XY{p.P(3).X, p.P(3).Y}; });
    move([&] { return XY{double(p.P(1).X) - projection() * sf, p.P(1).Y}; }, 18);
    line([&] { return XY{p.P(2).X, p.P(2).Y}; });
    if (style.solidWidth)
        p.Apply({.width = *style.solidWidth});
    p.Apply({.style = 0});
    p.Between(style.leftFoot, 18);
}

double DutchSideRoom(const drawing::CMetaFile& canvas, double gap)
{
    return (double(canvas.MaxX()) - canvas.MinX() - gap) / 20.0;
}

} // namespace figures
