/*
 * Derives the control sizes from the window's size and its counted bars by plain subtraction,
 * touching no widget and clamping no result.
 */
#include "app/window_layout.h"

namespace app {

WindowLayout LayOutWindow(const LayoutInput& in)
{
    WindowLayout out;
    out.toolbar = in.toolbar ? kToolbarHeight : 0;
    out.bayBar = in.bayBar ? kBayBarHeight : 0;
    out.statusBar = in.statusBar ? kStatusBarHeight : 0;
    out.mainTop = out.toolbar + out.bayBar;
    out.mainHeight = in.clientHeight - out.toolbar - out.bayBar - out.statusBar;
    out.frameWidth = in.outerWidth - kFrameWidthMargin;
    // At 7000 twips with toolbar and status bar: 7000 - 1350 - 360 - 285 = 5005.
    out.frameHeight = in.outerHeight - kFrameHeightMargin - out.toolbar - out.statusBar - out.bayBar;
    out.boxWidth = out.frameWidth - kBoxInsetPixels * in.twipsPerPixelX;
    out.boxHeight = out.frameHeight - kBoxInsetPixels * in.twipsPerPixelY;
    out.inputTabsHeight = out.frameHeight;
    return out;
}

} // namespace app
