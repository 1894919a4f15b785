#pragma once
// Pencil: the drawing statements a figure is written in, each one step of the caller's runner
// (so a failing statement is reported under the view's or sheet's own name and the next one
// runs), on state.m_DrawFX with the point table state.m_Points.
//
//   figures::Pencil pen(state, run);
//   pen.Mode(1);
//   pen.By(-pen.U(run), -pen.U(rise), 1);   // a relative line, then P1 := its end
//   pen.Between(2, 3);                      // an absolute line from P2 to P3
//
// A line and the entry it ends at are one step: when the line fails the entry keeps what it
// held. Lengths from the rezude become drawing units with U (length x scalefactor, a Single).

#include <cstdint>
#include <utility>

#include "document/document_state.h"
#include "document/step_runner.h"
#include "figures/rezude_outline.h"

namespace drawing {
class CDrawFX;
class CMetaFile;
} // namespace drawing

namespace figures {

class Pencil {
public:
    Pencil(document::DocumentState& state, document::StepRunner& run) : state_(state), run_(run) {}

    // The line object and the canvas (error 91 when missing), and entry n of the point table.
    drawing::CDrawFX& FX() const;
    drawing::CMetaFile& Canvas() const;
    document::PointXY& P(int n) const { return state_.m_Points.at(static_cast<std::size_t>(n)); }
    // Entry n := the line object's last point; for use inside a step.
    void Store(int n) const;
    // A length in drawing units.
    float U(double length) const;

    // One statement.
    template <class F>
    bool Step(F&& f)
    {
        return run_(std::forward<F>(f));
    }
    template <class F>
    bool Condition(F&& f)
    {
        return run_.Condition(std::forward<F>(f));
    }

    void Mode(int32_t mode);
    void Apply(const Pen& pen);
    // Lines and moves refuse a coordinate that is not finite (Finite): the step is reported.
    // A line by (dx, dy) from the last point (relative mode), then entry n := its end (none
    // for n < 0).
    void By(float dx, float dy, int n = -1);
    // A move to P(n) (absolute mode).
    void MoveTo(int n);
    // A line from P(a) to P(b) (absolute mode).
    void Between(int a, int b);
    // A line between two points (absolute mode), then entry n := its end.
    void Line(document::PointXY from, document::PointXY to, int n = -1);
    // A move to a point, absolute or relative as the mode is, then entry n := where it ends.
    void Move(document::PointXY to, int n = -1);
    // A line of `distance` at `angle` degrees (counter-clockwise) from the last point, in any
    // mode, then entry n := its end.
    void Polar(double angle, double distance, int n = -1);
    // Entry `to` := entry `from`.
    void Copy(int to, int from);
    // A reference line (a plate, a level a height is measured from) between two points, in
    // absolute mode: dotted in the thinnest pen (a wider one draws solid), the pen's style and
    // width as they were afterwards.
    void ReferenceLine(document::PointXY from, document::PointXY to);

private:
    document::DocumentState& state_;
    document::StepRunner& run_;
};

} // namespace figures
