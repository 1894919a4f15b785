#include "app/drawing_box_popups.h"

#include "common/kinds.h"

namespace app {

using common::RezudeKind;
using common::RoofType;

PopupChoice RightClickPopup(DrawingBox box, int roofType, int r1Kind, int viewTab)
{
    constexpr GroupShow Keep = GroupShow::Keep;
    constexpr GroupShow Show = GroupShow::Show;
    constexpr GroupShow Hide = GroupShow::Hide;
    // The gambrel's popup shows its items as the gambrel commands left them.
    if (roofType == RoofType::Gambrel)
        return {Popup::PopUp2, Keep, Keep, Keep};
    // The dual slope's drawing offers the cuts alone.
    if (box == DrawingBox::Picture1 && roofType == RoofType::DualSlope)
        return {Popup::PopUp1, Show, Hide, Hide};
    const bool hip = roofType == RoofType::Hip || roofType == RoofType::BastardHip;
    // A hip keeps the jack-layout choices as the view-tab switch left them.
    const GroupShow jack = hip ? Keep : Hide;
    if (roofType == RoofType::DutchHip)
        return {Popup::PopUp1, Show, Show, jack};
    if (roofType == RoofType::BlindValley)
        return {Popup::PopUp1, Hide, Hide, jack};
    // The layout tab of a hip end with a slope of its own offers the layout choices.
    if (box == DrawingBox::Picture3 && hip && r1Kind == RezudeKind::BastardHip && viewTab == 4)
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
