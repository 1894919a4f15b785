#pragma once
// WindowSide: what the routines below the window (the view-tab switch of roof/) ask of the
// main window itself, besides its state and the input fields: the visibility of menu items,
// whether it is the active window, the toolbar's spacing boxes and the layout box's size.
// frmDocument implements it and puts itself into DocumentState::Window; without a window
// (tests of the routines) the pointer is null and these steps are left out.

#include <string_view>

namespace document {

class WindowSide {
public:
    virtual ~WindowSide() = default;

    // A menu item by name (and index within an item array, -1 for a single item); an item
    // the menus do not have raises error 9.
    virtual void SetMenuVisible(std::string_view name, int index, bool visible) = 0;
    // Whether the main window is the application's active window (its active form).
    virtual bool IsActiveForm() const = 0;
    // The spacing list cboSpacing and its caption txtSpacing on the toolbar.
    virtual void SetSpacingVisible(bool visible) = 0;
    // The layout box Picture3 takes the width and height of its container VSElastic(2),
    // keeping its left and top.
    virtual void FitLayoutBox() = 0;
};

} // namespace document
