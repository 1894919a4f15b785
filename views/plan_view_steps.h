#pragma once
// Small steps the plan, layout and section views share: text settings and texts written as
// one step each, and a jack line drawn from its foot.

#include <string>

#include "common/error.h"
#include "common/numbers.h"
#include "drawing/cdrawfx.h"
#include "drawing/ctextfx.h"
#include "figures/hip_jack_layout.h"
#include "views/view_frame.h"

namespace views {

inline void Align(ViewRun& v, int32_t align)
{
    v.run([&] { v.TextFX().SetTextAlign(align); });
}

inline void TextAngle(ViewRun& v, float degrees)
{
    v.run([&] { v.TextFX().SetAngle(degrees); });
}

// FontHeight := CLng(height).
inline void FontHeight(ViewRun& v, double height)
{
    v.run([&] { v.TextFX().SetFontHeight(common::ToInt32(height)); });
}

// One text: `what` gives the text and its anchor, worked out inside the step.
struct TextAt {
    std::string text;
    double x = 0, y = 0;
};
template <class What>
void Write(ViewRun& v, What&& what)
{
    v.run([&] {
        const TextAt t = what();
        v.TextFX().TextLine(t.text, common::ToSingle(t.x), common::ToSingle(t.y));
    });
}

// A jack line: an absolute move to its foot (entry `foot`), then a line relative to it
// (entry `end`); an entry below 0 is not kept.
inline void DrawJack(ViewRun& v, const figures::JackLine& line, int foot = -1, int end = -1)
{
    v.run([&] { v.DrawFX().SetEntryMode(0); });
    v.run([&] {
        v.DrawFX().MoveToPoint(line.footX, line.footY);
        if (foot >= 0)
            v.StorePen(foot);
    });
    v.run([&] { v.DrawFX().SetEntryMode(1); });
    v.run([&] {
        v.DrawFX().DrawLine(line.dx, line.dy);
        if (end >= 0)
            v.StorePen(end);
    });
}

// Shows a run-time error that a computation met, titled with the view's name.
inline void Report(ViewRun& v, int error)
{
    v.run([&] { throw common::AppError(error); });
}

} // namespace views
