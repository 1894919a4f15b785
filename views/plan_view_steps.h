#pragma once
// Small steps the plan, layout and section views share: text settings and texts written as
// one step each.

#include <string>

#include "common/numbers.h"
#include "drawing/ctextfx.h"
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

} // namespace views
