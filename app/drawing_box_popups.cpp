#include "app/drawing_box_popups.h"

namespace app {

PopupChoice RightClickPopup(DrawingBox box, int roofType, int r1Kind, int viewTab)
{
    constexpr GroupShow Keep = GroupShow::Keep;
    constexpr GroupShow Show = GroupShow::Show;
    constexpr GroupShow Hide = GroupShow::Hide;
    // The gambrel's popup shows its items as the gambrel commands left them.
    if (roofType == 13)
        return {Popup::PopUp2, Keep, Keep, Keep};
    // The dual slope's drawing offers the cuts alone.
    if (box == DrawingBox::Picture1 && roofType == 4)
        return {Popup::PopUp1, Show, Hide, Hide};
    const bool hip = roofType == 1 || roofType == 12;
    // A hip keeps the jack-layout choices as the view-tab switch left them.
    const GroupShow jack = hip ? Keep : Hide;
    if (roofType == 8)
        return {Popup::PopUp1, Show, Show, jack};
    if (roofType == 11)
        return {Popup::PopUp1, Hide, Hide, jack};
    // The layout tab of a hip end with a slope of its own offers the layout choices.
    if (box == DrawingBox::Picture3 && hip && r1Kind == 16 && viewTab == 4)
        return {Popup::PopUp1, Show, Hide, Show};
    return {Popup::PopUp1, Show, Hide, jack};
}

bool LeftOfDualSlopeDivide(double frontSpan, double rearSpan, double scaleWidth, double x)
{
    const double total = frontSpan + rearSpan;
    const double share = total == 0 ? 0.5 : frontSpan / total;
    return share * scaleWidth > x;
}

} // namespace app
