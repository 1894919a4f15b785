#pragma once
// The statements a figure draws with, each one step of the caller's runner: the line object
// (error 91 when missing), point-table entries, lengths in drawing units, moves and lines in
// absolute or relative entry, pens. A figure's drawing class derives from it.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

#include "common/error.h"
#include "common/numbers.h"
#include "document/document_state.h"
#include "document/step_runner.h"
#include "drawing/cdrawfx.h"
#include "figures/rezude_outline.h"

namespace figures {

// A drawing object of the window, or error 91 when it has none.
using common::Need;

class DrawingSteps {
protected:
    DrawingSteps(document::DocumentState& state, document::StepRunner& run) : state_(state), run_(run) {}

    drawing::CDrawFX& FX() const { return Need(state_.m_DrawFX); }
    document::PointXY& P(int n) const { return state_.m_Points.at(static_cast<std::size_t>(n)); }
    // Entry n := the line object's last point.
    void Store(int n) const
    {
        const drawing::SinglePoint p = FX().GetLastPoint();
        P(n) = {p.X, p.Y};
    }
    // A length in drawing units.
    float U(double length) const { return common::ToSingle(length * state_.scalefactor); }
    double SD() const { return state_.SlopeDenominator; }

    template <class F>
    bool Step(F&& f)
    {
        return run_(std::forward<F>(f));
    }
    void Mode(int32_t m) { Step([&] { FX().SetEntryMode(m); }); }
    void Apply(const Pen& pen) { Step([&] { ApplyPen(FX(), pen); }); }
    void MoveTo(int n) { Step([&] { FX().MoveToPoint(P(n).X, P(n).Y); }); }
    // A line from entry a to entry b (absolute entry).
    void LineBetween(int a, int b) { Step([&] { FX().DrawLine(P(a).X, P(a).Y, P(b).X, P(b).Y); }); }
    // A relative line by (dx, dy), then entry n := its end (n < 0: none); a coordinate that
    // is not finite is refused (Finite).
    void LineBy(float dx, float dy, int n = -1)
    {
        Step([&] {
            FX().DrawLine(Finite(dx), Finite(dy));
            if (n >= 0)
                Store(n);
        });
    }

    // The seat along x from entry 5 (the pen), seat() long but never past entry 0, the upper
    // end; then entry 7 := its end.
    template <class F>
    void SeatFrom5(F&& seat)
    {
        Step([&] {
            const float length = seat();
            if (common::ToSingle(double(length) + P(5).X) > P(0).X)
                FX().DrawLine(common::ToSingle(double(P(0).X) - P(5).X), 0);
            else
                FX().DrawLine(length, 0);
            Store(7);
        });
    }

    // Inside a step: a plumb cut down from the pen at entry 0, plumb long, but stopped at the
    // seat's level (entry 5); then entry 8 := its end. At a stop entry 8 takes P5.Y itself:
    // the relative line's end may miss it by a unit in the last place, and the heel
    // dimension tests the two for equality.
    void PlumbCutToSeatLevel(float plumb) const
    {
        const float drop = common::ToSingle(double(P(0).Y) - P(5).Y);
        if (drop > plumb) {
            FX().DrawLine(0, -plumb);
            Store(8);
        } else {
            FX().DrawLine(0, -drop);
            Store(8);
            P(8).Y = P(5).Y;
        }
    }

    document::DocumentState& state_;
    document::StepRunner& run_;
};

// The statements of one member's outline, with the member and the caller's style.
template <class Style>
class MemberOutline : protected DrawingSteps {
public:
    MemberOutline(document::DocumentState& state, document::StepRunner& run, const CRezude& rezude,
                  const Style& style)
        : DrawingSteps(state, run), r_(rezude), style_(style)
    {
    }

protected:
    const CRezude& r_;
    const Style& style_;
};

} // namespace figures
