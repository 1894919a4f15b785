#pragma once
// PenTrace: the statements an outline is traced with, each one step of the caller's runner
// (a failing step is reported under the caller's name and the next one runs). A line or a
// move and the point-table entries it ends at are one step: after it, each entry listed
// takes the line object's last point.
//
// The moves and lines set the entry mode they need themselves: MoveBy and LineBy are
// relative to the last point (EntryMode 1), every other one absolute (EntryMode 0). The
// positions are drawing units (a length times scalefactor), y up.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "document/document_state.h"
#include "document/step_runner.h"
#include "figures/rezude_outline.h"

namespace drawing {
class CDrawFX;
class CMetaFile;
} // namespace drawing

namespace figures {

// Up to four point-table entries that one line or move ends at.
class Entries {
public:
    constexpr Entries() = default;
    constexpr Entries(std::initializer_list<int> list)
    {
        for (int n : list)
            if (count_ < items_.size())
                items_[count_++] = n;
    }
    constexpr const int* begin() const { return items_.data(); }
    constexpr const int* end() const { return items_.data() + count_; }

private:
    std::array<int, 4> items_{};
    std::size_t count_ = 0;
};

class PenTrace {
public:

    PenTrace(document::DocumentState& state, document::StepRunner& run) : state_(state), run_(run) {}

    // The line object and the canvas; error 91 when missing.
    drawing::CDrawFX& FX() const;
    drawing::CMetaFile& Canvas() const;
    document::PointXY& P(int n) const { return state_.m_Points.at(static_cast<std::size_t>(n)); }
    // A length of the document in drawing units, as a Single.
    float U(double length) const;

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
    void MoveTo(float x, float y, Entries entries = {});
    // To entry n.
    void MoveToEntry(int n) { MoveTo(P(n).X, P(n).Y); }
    void MoveBy(float dx, float dy, Entries entries = {});
    void LineBy(float dx, float dy, Entries entries = {});
    // From the last point to (x, y).
    void LineTo(float x, float y, Entries entries = {});
    // From entry a to entry b.
    void Line(int a, int b, Entries entries = {});
    // Angle in degrees, counter-clockwise, from the last point.
    void Polar(double angle, double distance, Entries entries = {});
    // Entry `to` := entry `from`.
    void Copy(int to, int from);
    // Each entry listed := the line object's last point.
    void Store(Entries entries) const;

private:
    document::DocumentState& state_;
    document::StepRunner& run_;
};

} // namespace figures
