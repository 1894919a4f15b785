#pragma once
// The drawing boxes' popup menus: which menu a right click on Picture1 (the Design tab) or
// Picture3 (every other view tab) opens, and which item groups of the first popup it shows
// or hides first, by roof type, the first rezude's member kind and the view tab. The items
// outside the three groups keep the visibility the roof-type selection and the view-tab
// switch gave them; no check mark is changed here.

#include <array>
#include <cstdint>

namespace app {

enum class DrawingBox : int8_t { Picture1, Picture3 };
enum class Popup : int8_t { PopUp1, PopUp2 };
enum class GroupShow : int8_t { Keep, Show, Hide };

// A menu item by name and index in its array (-1 for a single item).
struct PopupItem {
    const char* name;
    int index;
};

// The first popup's groups, each shown or hidden as a whole.
inline constexpr std::array<PopupItem, 3> kCutGroup{{
    {"mnuSeparator11", -1}, {"mnuPopUp1PlumbCut", -1}, {"mnuPopUp1SquareCut", -1}}};
inline constexpr std::array<PopupItem, 3> kLedgerGroup{{
    {"mnuSeparator12", -1}, {"mnuPopUp1Ledger", 0}, {"mnuPopUp1Ledger", 1}}};
inline constexpr std::array<PopupItem, 4> kJackLayoutGroup{{
    {"mnuSeparator15", -1}, {"mnuPopUp1LayoutCenter", -1}, {"mnuPopUp1LayoutCorner", -1},
    {"mnuPopUp1LayoutCornerFlush", -1}}};

struct PopupChoice {
    Popup menu;
    GroupShow cut, ledger, jackLayout;
};

// What a right click on the box opens. `r1Kind` is Rezude1's member type, `viewTab` the tab
// VSTab(0) shows.
PopupChoice RightClickPopup(DrawingBox box, int roofType, int r1Kind, int viewTab);

// The dual slope's left click on the Design drawing: true when it lies left of the dividing
// line, at the front rezude's share of the two spans across the box's scale width (the
// front roof's side). With both spans 0 the line stands in the middle.
bool LeftOfDualSlopeDivide(double frontSpan, double rearSpan, double scaleWidth, double x);

} // namespace app
