/*
 * Answers which document option a menu item's check mark shows. A hand-written list pairs item
 * names with marks; the first call to MarkOfItem resolves those names through the menu table into
 * an array indexed by command identifier, and later calls only read that array. Several items may
 * share one mark, which is how a popup item follows its menu twin.
 */
#include "app/menu_marks.h"

#include <array>
#include <cstddef>

#include "app/menu_table.h"

namespace app {

namespace {

using document::Mark;

// One pairing; name and index together must match a row of the menu table exactly, including case.
struct MarkItem {
    const char* name;
    // The element of an item array, or -1 for a single item, as in the menu table.
    int index;
    Mark mark;
};

// The items and the option each one shows; a popup item shows the mark of its menu twin.
constexpr MarkItem kMarkItems[] = {
    {"mnuSettingsHeelLocked", -1, Mark::mnuSettingsHeelLocked},
    {"mnuSettingsSeatLocked", -1, Mark::mnuSettingsSeatLocked},
    {"mnuSettingsPlumbCut", -1, Mark::mnuSettingsPlumbCut},
    {"mnuSettingsSquareCut", -1, Mark::mnuSettingsSquareCut},
    {"mnuSettingsLevelCut", -1, Mark::mnuSettingsLevelCut},
    {"mnuSettingsRiseOverRun", -1, Mark::mnuSettingsRiseOverRun},
    {"mnuSettingsDegrees", -1, Mark::mnuSettingsDegrees},
    {"mnuImperial", -1, Mark::mnuImperial},
    {"mnuMetric", -1, Mark::mnuMetric},
    {"mnuViewToolbar", -1, Mark::mnuViewToolbar},
    {"mnuViewStatusBar", -1, Mark::mnuViewStatusBar},
    {"mnuDutchLedger", 0, Mark::mnuDutchLedger0},
    {"mnuDutchLedger", 1, Mark::mnuDutchLedger1},
    {"mnuPopUp1PlumbCut", -1, Mark::mnuSettingsPlumbCut},
    {"mnuPopUp1SquareCut", -1, Mark::mnuSettingsSquareCut},
    {"mnuPopUp1Ledger", 0, Mark::mnuDutchLedger0},
    {"mnuPopUp1Ledger", 1, Mark::mnuDutchLedger1},
    {"mnuPopUp1LayoutCenter", -1, Mark::mnuHipLayoutCenter},
    {"mnuPopUp1LayoutCorner", -1, Mark::mnuHipLayoutCorners},
    {"mnuPopUp1LayoutCornerFlush", -1, Mark::mnuHipLayoutCornersFlush},
    {"mnuPopUp1JackMeasurement", -1, Mark::mnuHipLayoutJackMeasurement},
    {"mnuPopUp1OverhangsEqual", -1, Mark::mnuHipLayoutOverhangsEqual},
    {"mnuHipLayoutCenter", -1, Mark::mnuHipLayoutCenter},
    {"mnuHipLayoutCorners", -1, Mark::mnuHipLayoutCorners},
    {"mnuHipLayoutCornersFlush", -1, Mark::mnuHipLayoutCornersFlush},
    {"mnuHipLayoutJackMeasurement", -1, Mark::mnuHipLayoutJackMeasurement},
    {"mnuHipLayoutOverhangsEqual", -1, Mark::mnuHipLayoutOverhangsEqual},
    {"mnuGambrelRegular", -1, Mark::mnuGambrelRegular},
    {"mnuGambrelCustom", -1, Mark::mnuGambrelCustom},
    {"mnuGambrelPurlins", -1, Mark::mnuGambrelPurlins},
    {"mnuGambrelWallSupport", -1, Mark::mnuGambrelWallSupport},
    {"mnuGambrelWallSupportRaised", -1, Mark::mnuGambrelWallSupportRaised},
    {"mnuGambrelPlumb", -1, Mark::mnuGambrelPlumb},
    {"mnuGambrelSquare", -1, Mark::mnuGambrelSquare},
    {"mnuGambrelLevel", -1, Mark::mnuGambrelLevel},
    // The second popup's cut items run the gambrel commands, which mark the Settings items
    // with their own; a new roof type returns them to plumb with the Settings items.
    {"mnuPopUp2PlumbCut", -1, Mark::mnuSettingsPlumbCut},
    {"mnuPopUp2SquareCut", -1, Mark::mnuSettingsSquareCut},
    {"mnuPopUp2LevelCut", -1, Mark::mnuSettingsLevelCut},
    {"mnuPopup2GambrelRegular", -1, Mark::mnuGambrelRegular},
    {"mnuPopup2GambrelCustom", -1, Mark::mnuGambrelCustom},
    {"mnuPopup2GambrelPurlins", -1, Mark::mnuGambrelPurlins},
    {"mnuPopup2GambrelWallSupport", -1, Mark::mnuGambrelWallSupport},
    {"mnuPopup2GambrelWallSupportRaised", -1, Mark::mnuGambrelWallSupportRaised},
};

using MarkById = std::array<std::optional<Mark>, kMenuItemCount + 1>;

// Turns the names into identifiers: mnuPopUp1Ledger with index 1 is row 55, so slot 55 gets
// mnuDutchLedger1, the same mark as slot 43.
MarkById BuildMarks()
{
    // Every slot starts as nullopt, so separators and plain commands need no entry in the list.
    MarkById marks{};
    // A name the table lacks is passed over without a message, so a misspelt entry shows up only
    // as an item without a mark.
    for (const MarkItem& item : kMarkItems)
        if (const MenuItemSpec* entry = MenuItemByName(item.name, item.index))
            marks[static_cast<std::size_t>(entry->id)] = item.mark;
    return marks;
}

} // namespace

std::optional<document::Mark> MarkOfItem(int id)
{
    // Built once, at the first call.
    static const MarkById marks = BuildMarks();
    // Keeps the index inside the array; slot 0 exists only so that an identifier can be used
    // unshifted.
    if (id < 1 || id > static_cast<int>(kMenuItemCount))
        return std::nullopt;
    return marks[static_cast<std::size_t>(id)];
}

} // namespace app
