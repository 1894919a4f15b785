#pragma once
// The main window's layout pass as arithmetic in twips: from the window's outer size and the
// bars that are counted, the sizes the pass gives the view area VSElastic(1), the drawing
// frame SSPanel1(1), the drawing box Picture1 and the input tabs VSTab(1). frmDocument's
// Form_Resize applies them to its widgets.
//
// The outer size is the client area (below the menu bar) with the title bar, menu bar and
// borders the arithmetic was laid out for round it (kNonClientWidth, kNonClientHeight), not
// with the frame a desktop happens to draw: so the same window places its controls the same
// on every desktop, and at once, before the desktop has framed it.

#include <cstdint>

namespace app {

inline constexpr int32_t kToolbarHeight = 360;      // tbToolBar, while View > Toolbar is checked
inline constexpr int32_t kBayBarHeight = 420;       // Toolbar1, while it is visible
inline constexpr int32_t kStatusBarHeight = 285;    // StatusBar1, while View > Status Bar is checked
inline constexpr int32_t kMinWindowWidth = 9400;    // outer size of the window
inline constexpr int32_t kMinWindowHeight = 7000;
inline constexpr int32_t kFrameWidthMargin = 4325;  // SSPanel1(1) width = window width - 4325
inline constexpr int32_t kFrameHeightMargin = 1350; // SSPanel1(1) height = window height - 1350 - bars
inline constexpr int32_t kBoxInsetPixels = 4;       // Picture1 is 4 pixels narrower and shorter
inline constexpr int32_t kNonClientWidth = 120;     // the two borders
inline constexpr int32_t kNonClientHeight = 825;    // title bar, menu bar and borders

struct LayoutInput {
    int32_t outerWidth = 0;   // the window's outer size, twips, after the minimum
    int32_t outerHeight = 0;
    int32_t clientHeight = 0; // the inner height below the menu bar, twips
    bool toolbar = true;      // View > Toolbar checked
    bool bayBar = false;      // Toolbar1 visible
    bool statusBar = true;    // View > Status Bar checked
    int32_t twipsPerPixelX = 15;
    int32_t twipsPerPixelY = 15;
};

struct WindowLayout {
    // The counted bar heights.
    int32_t toolbar = 0, bayBar = 0, statusBar = 0;
    // VSElastic(1): top (from the client area's top) and height.
    int32_t mainTop = 0, mainHeight = 0;
    // SSPanel1(1): outer width and height.
    int32_t frameWidth = 0, frameHeight = 0;
    // Picture1: width and height.
    int32_t boxWidth = 0, boxHeight = 0;
    // VSTab(1): top and height, the drawing frame's (its top is the frame's, given by the caller).
    int32_t inputTabsHeight = 0;
};

// The outer size a window of this size must take: each side at least the minimum.
inline int32_t AtLeast(int32_t size, int32_t minimum)
{
    return size < minimum ? minimum : size;
}

// One pass of the arithmetic for a window that is not minimized.
WindowLayout LayOutWindow(const LayoutInput& in);

} // namespace app
