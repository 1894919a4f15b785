/*
 * Draws the outlines of a hip roof end and of an octagon, as a full plan and as its lower half,
 * onto the canvas in m_DrawFX. Each function wraps the state and the caller's runner in a Tracer
 * and issues its moves, lines and pen changes as single steps. The points reached are kept in
 * m_Points, and later steps read them back, so the order of steps matters. The marks and jack
 * lines drawn afterwards rely on the same entry numbers.
 */
#include "figures/plan_outlines.h"

#include "common/error.h"
#include "common/numbers.h"
#include "document/document_state.h"
#include "drawing/cdrawfx.h"
#include "engine/rezude.h"

namespace figures {

namespace {

using common::ToSingle;

constexpr double D(float v) { return static_cast<double>(v); }

// Steps capture locals and loop counters by reference, so the runner has to carry each one out
// before it returns.
class Tracer {
public:
    Tracer(document::DocumentState& state, document::StepRunner& run) : state_(state), run_(run) {}

    drawing::CDrawFX& FX() const { return common::Need(state_.m_DrawFX); }
    document::PointXY& P(int n) const { return state_.m_Points.at(static_cast<std::size_t>(n)); }
    // Takes the entry from the canvas's last point, not from the arguments, so a line given as an
    // offset in relative mode still leaves a position that later absolute lines can use.
    void Store(int n) const
    {
        const drawing::SinglePoint p = FX().GetLastPoint();
        P(n) = {p.X, p.Y};
    }
    void Mode(int32_t m) { run_([&] { FX().SetEntryMode(m); }); }
    void Apply(const Pen& pen) { run_([&] { ApplyPen(FX(), pen); }); }
    // A move or a line (to the point, or by it in relative mode), then entry n (n < 0: none).
    template <class Point>
    void MoveTo(Point point, int n = -1)
    {
        // The point is worked out inside the step, from the entries as they stand when that step
        // runs.
        run_([&] {
            const auto [x, y] = point();
            FX().MoveToPoint(x, y);
            if (n >= 0)
                Store(n);
        });
    }
    template <class Point>
    void LineTo(Point point, int n = -1)
    {
        run_([&] {
            const auto [x, y] = point();
            FX().DrawLine(x, y);
            if (n >= 0)
                Store(n);
        });
    }
    template <class Action>
    void Step(Action action) { run_(action); }

private:
    document::DocumentState& state_;
    document::StepRunner& run_;
};

struct XY {
    float x, y;
};

} // namespace

void HipEndOutline(document::DocumentState& state, document::StepRunner& run, const CRezude& r, const PlanPens& pens,
                   std::optional<double> lastCommonDistance)
{
    Tracer t(state, run);
    auto P = [&](int n) -> document::PointXY& { return t.P(n); };
    auto sf = [&] { return D(state.scalefactor); };
    // L sf and k L sf: the run with overhang, and the ridge end's distance from the hip-end eave.
    auto across = [&] { return ToSingle(D(ToSingle(D(r.Span()) + r.Overhang())) * sf()); };
    // The run is scaled by main slope over hip-end slope: a run of 12 at slopes 6 and 12 puts the
    // ridge end 6 from the eave, and equal slopes give 12. HipEndSlope must not be 0.
    auto up = [&] { return ToSingle(D(ToSingle(D(r.Span()) + r.Overhang())) * r.Slope() / r.HipEndSlope() * sf()); };

    t.MoveTo([&] { return XY{0, 0}; }, 0);
    t.Mode(1);
    t.LineTo([&] { return XY{ToSingle(2.0 * across()), 0}; }, 1);
    t.LineTo([&] { return XY{ToSingle(-D(across())), up()}; }, 2);
    // Closes the triangle back at the start, which is entry 0 already, so nothing is stored.
    t.LineTo([&] { return XY{ToSingle(-D(across())), ToSingle(-D(up()))}; });
    // The next lines are given by stored coordinates, which relative mode would take as offsets.
    t.Mode(0);
    t.Step([&] {
        // The ridge runs one and a half spacings past the ridge end. Its top, entry 3, also sets
        // the height at which the side eaves and side walls stop.
        t.FX().DrawLine(P(2).X, P(2).Y, P(2).X, ToSingle(D(P(2).Y) + 1.5 * r.spacing() * sf()));
        t.Store(3);
    });
    t.MoveTo([&] { return XY{0, 0}; });
    t.LineTo([&] { return XY{0, P(3).Y}; }, 4);
    t.MoveTo([&] { return XY{P(1).X, 0}; });
    t.LineTo([&] { return XY{P(1).X, P(3).Y}; }, 5);

    t.Apply(pens.wall);
    t.MoveTo([&] { return XY{ToSingle(D(r.Overhang()) * sf()), P(4).Y}; }, 6);
    t.LineTo([&] { return XY{ToSingle(D(P(0).X) + D(r.Overhang()) * sf()), ToSingle(D(P(0).Y) + D(r.HipEndOverhang()) * sf())}; },
             7);
    t.Mode(1);
    // With span 10 and overhang 2 at scale 1, the wall runs from x 2 to 22, which is entry 1's x
    // of 24 less the overhang, so the right wall drawn next stands upright.
    t.LineTo([&] { return XY{ToSingle(2.0 * r.Span() * sf()), 0}; }, 8);
    t.Mode(0);
    t.LineTo([&] { return XY{ToSingle(D(P(1).X) - D(r.Overhang()) * sf()), P(4).Y}; }, 9);
    t.Apply(pens.outline);

    if (lastCommonDistance) {
        // The distance counts from the hip-end wall (entry 7), not from the eave. Entry 16 is set
        // by hand on the left eave, and without a last common it keeps its former value.
        t.Step([&] { P(16) = {P(0).X, ToSingle(D(P(7).Y) + *lastCommonDistance * sf())}; });
        t.Step([&] { t.FX().DrawLine(P(16).X, P(16).Y, P(2).X, P(16).Y); });
    }
}

void OctagonPlanOutline(document::DocumentState& state, document::StepRunner& run, const CRezude& r,
                        const PlanPens& pens)
{
    Tracer t(state, run);
    auto P = [&](int n) -> document::PointXY& { return t.P(n); };
    t.MoveTo([&] { return XY{100, 100}; }, 0);
    t.Apply(pens.wall);
    // The hips lie at 22.5, 67.5 and so on to 337.5 degrees, all from the centre at (100, 100),
    // and their outer ends become entries 1 to 8.
    for (int i = 1; i <= 8; ++i)
        t.Step([&] {
            t.FX().DrawPolarLine(45.0 * i - 22.5, D(r.HipValSpan()) * state.scalefactor, 100.0f, 100.0f);
            t.Store(i);
        });
    t.Apply(pens.outline);
    for (int i = 1; i <= 7; ++i)
        t.Step([&] { t.FX().DrawLine(P(i).X, P(i).Y, P(i + 1).X, P(i + 1).Y); });
    // The closing side is drawn apart because the loop's i + 1 would ask for entry 9, which is no
    // corner here.
    t.Step([&] { t.FX().DrawLine(P(1).X, P(1).Y, P(8).X, P(8).Y); });
}

void OctagonLayoutOutline(document::DocumentState& state, document::StepRunner& run, const CRezude& r,
                          const PlanPens& pens)
{
    Tracer t(state, run);
    auto P = [&](int n) -> document::PointXY& { return t.P(n); };
    // Corners 1 to 4 fall at 202.5, 247.5, 292.5 and 337.5 degrees.
    auto angle = [](int i) { return 157.5 + 45.0 * i; };
    auto between = [&](int a, int b) { t.Step([&] { t.FX().DrawLine(P(a).X, P(a).Y, P(b).X, P(b).Y); }); };
    // Up from a corner to the centre's height.
    auto upright = [&](int a) { t.Step([&] { t.FX().DrawLine(P(a).X, P(a).Y, P(a).X, P(0).Y); }); };
    t.Apply(pens.outline);
    t.Mode(0);
    t.MoveTo([&] { return XY{100, 100}; }, 0);
    // The eave: the four lower hips, the three lower sides, the lower halves of the upright ones.
    for (int i = 1; i <= 4; ++i)
        t.Step([&] {
            t.FX().DrawPolarLine(angle(i), D(r.m_AdjHipSpanWithOverhang) * state.scalefactor, 100.0f, 100.0f);
            t.Store(i);
        });
    for (int i = 1; i <= 3; ++i)
        between(i, i + 1);
    upright(1);
    upright(4);
    // The walls, their corners on the hips.
    t.MoveTo([&] { return XY{P(0).X, P(0).Y}; });
    for (int i = 1; i <= 4; ++i)
        t.Step([&] {
            t.FX().DrawPolarLine(angle(i), D(r.HipValSpan()) * state.scalefactor, 100.0f, 100.0f);
            // Wall corners take entries 5 to 8 on the same rays as eave corners 1 to 4, so entry 6
            // lies on the hip of entry 2.
            t.Store(4 + i);
        });
    t.Apply(pens.wall);
    for (int i = 5; i <= 7; ++i)
        between(i, i + 1);
    upright(5);
    upright(8);
    t.Apply(pens.outline);
}

} // namespace figures
