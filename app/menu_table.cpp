/*
 * Holds the menu tree as one constant table and answers questions about its items. Two lookups,
 * one by identifier and one by name and index, lead to a row; the help functions build on the
 * lookup by identifier and so share its treatment of unknown values. Rows refer to the menu that
 * holds them by identifier, and MenuHelpTopic follows that link upward. Nothing writes to the
 * table, so the check marks and visibility in it stay starting values, and the pointers handed out
 * remain valid while the program runs.
 */
#include "app/menu_table.h"

namespace app {

namespace {

// Help lines shared by several items.
constexpr const char* kPageSetup = "Setup margins, page size, etc.";
// Shared by the File menu's item and both drawing popups (rows 14, 46 and 96), so a change of
// wording reaches all three.
constexpr const char* kPrint = "Print the current drawing.";
constexpr const char* kDxfSettings = "Set DXF options.";
constexpr const char* kExportDxf = "Export the current drawing as a DXF file.";
// The plumb, square and level lines serve the Settings menu, the Gambrel menu and the popups. The
// first popup has no level item, so kLevel is used by three rows (28, 86 and 103) and the other
// two by four.
constexpr const char* kPlumb = "Select plumb cut fascia.";
constexpr const char* kSquare = "Select square cut fascia.";
constexpr const char* kLevel = "Select level cut fascia.";
// The three jack layout lines each serve two rows, one in the first popup and its twin in the Hip
// Layout menu: 57 and 69 for this one.
constexpr const char* kCenter = "Layout jacks from center working out to wall corners.";
constexpr const char* kCorner = "Layout jacks centered from outside wall corners working to center.";
constexpr const char* kCornerFlush = "Layout jacks flush from outside wall corners working to center.";
// Rows 61 and 73. This item and the overhangs item below are separate switches, not members of the
// layout choice above, and both start unchecked.
constexpr const char* kJack = "Include overhang in jack rezude measurements.";
constexpr const char* kOverhangs = "Adjust calculations to make overhangs equal.";
// From here to kWallRaised each line serves one row of the Gambrel menu and its twin in the second
// popup, for example rows 77 and 105.
constexpr const char* kRegular = "Calculate a regular gambrel roof (slopes are fixed).";
constexpr const char* kCustom = "Calculate a custom gambrel roof.";
constexpr const char* kPurlins = "Use purlins at joints (purlins are the same size as the ridge board).";
constexpr const char* kWall = "Upper roof is supported on walls.";
constexpr const char* kWallRaised = "Upper roof is supported on walls and is raised.";
// The four elements of mnuFileMRU (rows 16 to 19) share this line; index 0 to 3 and the access
// digits 1 to 4 in their captions tell them apart.
constexpr const char* kMru = "Most recent files";

// In a group of alternatives one row starts checked, and a popup twin must start the same way as
// its menu item. Rows 69 to 71, for example, start as checked, unchecked, unchecked, and so do
// rows 57 to 59.
constexpr bool C = true;  // checked
constexpr bool U = false; // unchecked
constexpr bool V = true;  // visible
// Applies to the row alone: the items of the first popup carry their own flags, so row 45 is
// marked visible although the menu that holds it, row 44, is hidden.
constexpr bool H = false; // hidden

} // namespace

// clang-format off
const std::array<MenuItemSpec, kMenuItemCount> kMenuTable = {{
    // id  name                                 idx parent caption                                     shortcut   chk vis topic help line
    {  1, "mnuFile",                            -1,  0, "&File",                                     "",        U, V, 660, ""},
    {  2, "mnuFileNew",                         -1,  1, "&New",                                      "Ctrl+N",  U, V, 0, "Start a new project."},
    {  3, "mnuFileOpen",                        -1,  1, "&Open...",                                  "Ctrl+O",  U, V, 0, "Open an existing project."},
    {  4, "mnuSeparator7",                      -1,  1, "-",                                         "",        U, V, 0, ""},
    {  5, "mnuFileSave",                        -1,  1, "&Save",                                     "Ctrl+S",  U, V, 0, "Save the current project."},
    {  6, "mnufileSaveAs",                      -1,  1, "Save &As...",                               "",        U, V, 0, "Save and rename the current project."},
    {  7, "mnuFileProjectName",                 -1,  1, "Project Name...",                           "",        U, V, 0, "Set the current project name."},
    {  8, "mnuSeparator1",                       0,  1, "-",                                         "",        U, V, 0, ""},
    {  9, "mnuFileExportMetafile",              -1,  1, "Export Metafile...",                        "",        U, H, 0, "Export the current drawing as a Windows metafile."},
    { 10, "mnuFileExportDXF",                   -1,  1, "Export DXF...",                             "Ctrl+D",  U, V, 0, kExportDxf},
    { 11, "mnuFileDXFSettings",                 -1,  1, "DXF Settings...",                           "",        U, V, 0, kDxfSettings},
    { 12, "mnuSeparator2",                      -1,  1, "-",                                         "",        U, V, 0, ""},
    { 13, "mnuFilePageSetup",                   -1,  1, "Page Set&up...",                            "",        U, V, 0, kPageSetup},
    { 14, "mnuFilePrint",                       -1,  1, "&Print...",                                 "Ctrl+P",  U, V, 0, kPrint},
    { 15, "mnuSeparator4",                      -1,  1, "-",                                         "",        U, V, 0, ""},
    { 16, "mnuFileMRU",                          0,  1, "&1 ",                                       "",        U, V, 0, kMru},
    { 17, "mnuFileMRU",                          1,  1, "&2 ",                                       "",        U, V, 0, kMru},
    { 18, "mnuFileMRU",                          2,  1, "&3 ",                                       "",        U, V, 0, kMru},
    { 19, "mnuFileMRU",                          3,  1, "&4 ",                                       "",        U, V, 0, kMru},
    { 20, "mnuSeparator3",                      -1,  1, "-",                                         "",        U, V, 0, ""},
    { 21, "mnuFileExit",                        -1,  1, "E&xit",                                     "",        U, V, 0, "Exit Sparvik"},
    { 22, "mnuSettings",                        -1,  0, "&Settings",                                 "",        U, V, 670, ""},
    { 23, "mnuSettingsHeelLocked",              -1, 22, "Heel Locked",                               "F2",      U, V, 0, "Lock or unlock the current heel height."},
    { 24, "mnuSettingsSeatLocked",              -1, 22, "Seat Locked",                               "F3",      U, V, 0, "Lock or unlock the current seat cut length."},
    { 25, "mnuSeparator8",                      -1, 22, "-",                                         "",        U, V, 0, ""},
    { 26, "mnuSettingsPlumbCut",                -1, 22, "&Plumb Cut Fascia",                         "",        C, V, 0, kPlumb},
    { 27, "mnuSettingsSquareCut",               -1, 22, "&Square Cut Fascia",                        "F4",      U, V, 0, kSquare},
    { 28, "mnuSettingsLevelCut",                -1, 22, "&Level Cut Fascia",                         "",        U, H, 0, kLevel},
    { 29, "mnuSeparator27",                     -1, 22, "-",                                         "",        U, V, 0, ""},
    { 30, "mnuSettingsRiseOverRun",             -1, 22, "Rise over Run",                             "",        C, V, 0, "Enter slope as Rise over Run"},
    { 31, "mnuSettingsDegrees",                 -1, 22, "Degrees",                                   "",        U, V, 0, "Enter slope as Degrees"},
    { 32, "mnuSeparator5",                      -1, 22, "-",                                         "",        U, V, 0, ""},
    { 33, "mnuImperial",                        -1, 22, "Imperial",                                  "",        C, V, 0, "Use English measurements"},
    { 34, "mnuMetric",                          -1, 22, "Metric",                                    "",        U, V, 0, "Use Metric measurements"},
    { 35, "mnuSeparator26",                     -1, 22, "-",                                         "",        U, V, 0, ""},
    { 36, "mnuViewOptions",                     -1, 22, "&Options...",                               "F7",      U, V, 0, "Configure Sparvik"},
    { 37, "mnuView",                            -1,  0, "&View",                                     "",        U, V, 680, ""},
    { 38, "mnuViewToolbar",                     -1, 37, "&Toolbar",                                  "F5",      C, V, 0, "Show or hide the toolbar."},
    { 39, "mnuViewStatusBar",                   -1, 37, "Status &Bar",                               "F6",      C, V, 0, "Show or hide the status bar."},
    { 40, "mnuTools",                           -1,  0, "Mezur &Calculator",                         "",        U, V, 0, ""},
    { 41, "mnuDutch",                           -1,  0, "&Dutch Hip",                                "",        U, H, 0, ""},
    { 42, "mnuDutchLedger",                      0, 41, "Ledger",                                    "",        C, V, 0, ""},
    { 43, "mnuDutchLedger",                      1, 41, "No Ledger",                                 "",        U, V, 0, ""},
    { 44, "mnuPopUp1",                          -1,  0, "PopUp1",                                    "",        U, H, 0, ""},
    { 45, "mnuPopUp1PrintSetup",                -1, 44, "Page Setup...",                             "",        U, V, 0, kPageSetup},
    { 46, "mnuPopUp1Print",                     -1, 44, "Print...",                                  "",        U, V, 0, kPrint},
    { 47, "mnuSeparator10",                     -1, 44, "-",                                         "",        U, V, 0, ""},
    { 48, "mnuPopUp1DXFSettings",               -1, 44, "DXF Settings...",                           "",        U, V, 0, kDxfSettings},
    { 49, "mnuPopUp1DXF",                       -1, 44, "Export DXF...",                             "",        U, V, 0, kExportDxf},
    { 50, "mnuSeparator11",                     -1, 44, "-",                                         "",        U, V, 0, ""},
    { 51, "mnuPopUp1PlumbCut",                  -1, 44, "Plumb Cut Fascia",                          "",        C, V, 0, kPlumb},
    { 52, "mnuPopUp1SquareCut",                 -1, 44, "Square Cut Fascia",                         "",        U, V, 0, kSquare},
    { 53, "mnuSeparator12",                     -1, 44, "-",                                         "",        U, H, 0, ""},
    { 54, "mnuPopUp1Ledger",                     0, 44, "Ledger",                                    "",        C, H, 0, "Include Ledger Board in calculations."},
    { 55, "mnuPopUp1Ledger",                     1, 44, "No Ledger",                                 "",        U, H, 0, "Don't include Ledger Board in calculations."},
    { 56, "mnuSeparator15",                     -1, 44, "-",                                         "",        U, H, 0, ""},
    { 57, "mnuPopUp1LayoutCenter",              -1, 44, "Layout Jacks O.C. from Center",             "",        C, H, 0, kCenter},
    { 58, "mnuPopUp1LayoutCorner",              -1, 44, "Layout Jacks O.C. from Wall Corners",       "",        U, H, 0, kCorner},
    { 59, "mnuPopUp1LayoutCornerFlush",         -1, 44, "Layout Jacks Flush from Wall Corners",      "",        U, H, 0, kCornerFlush},
    { 60, "mnuSeparator18",                     -1, 44, "-",                                         "",        U, V, 0, ""},
    { 61, "mnuPopUp1JackMeasurement",           -1, 44, "Include Overhang in Jack Measurements",     "",        U, V, 0, kJack},
    { 62, "mnuSeparator19",                     -1, 44, "-",                                         "",        U, V, 0, ""},
    { 63, "mnuPopUp1OverhangsEqual",            -1, 44, "Make Overhangs Equal",                      "",        U, V, 0, kOverhangs},
    { 64, "mnuSpin",                            -1,  0, "Spin",                                      "",        U, H, 0, ""},
    { 65, "mnuSpinIncrement",                   -1, 64, "Increment Amount",                          "",        U, V, 0, "Enter a new increment amount."},
    { 66, "mnuSeparator13",                     -1, 64, "-",                                         "",        U, V, 0, ""},
    { 67, "mnuSpinCancel",                      -1, 64, "Cancel",                                    "",        U, V, 0, "Cancel this menu"},
    { 68, "mnuHipLayout",                       -1,  0, "&Hip Layout",                               "",        U, H, 0, ""},
    { 69, "mnuHipLayoutCenter",                 -1, 68, "Layout Jacks O.C. from Center",             "",        C, V, 0, kCenter},
    { 70, "mnuHipLayoutCorners",                -1, 68, "Layout Jacks O.C. from Wall Corners",       "",        U, V, 0, kCorner},
    { 71, "mnuHipLayoutCornersFlush",           -1, 68, "Layout Jacks Flush from Wall Corners",      "",        U, V, 0, kCornerFlush},
    { 72, "mnuSeparator16",                     -1, 68, "-",                                         "",        U, V, 0, ""},
    { 73, "mnuHipLayoutJackMeasurement",        -1, 68, "Include Overhang in Jack Measurements",     "",        U, V, 0, kJack},
    { 74, "mnuSeparator17",                     -1, 68, "-",                                         "",        U, V, 0, ""},
    { 75, "mnuHipLayoutOverhangsEqual",         -1, 68, "Make Overhangs Equal",                      "",        U, V, 0, kOverhangs},
    { 76, "mnuGambrel",                         -1,  0, "&Gambrel Settings",                         "",        U, H, 0, ""},
    { 77, "mnuGambrelRegular",                  -1, 76, "Regular Gambrel",                           "",        C, V, 0, kRegular},
    { 78, "mnuGambrelCustom",                   -1, 76, "Custom Gambrel",                            "",        U, V, 0, kCustom},
    { 79, "mnuSeparator20",                     -1, 76, "-",                                         "",        U, V, 0, ""},
    { 80, "mnuGambrelPurlins",                  -1, 76, "Purlins",                                   "",        C, V, 0, kPurlins},
    { 81, "mnuGambrelWallSupport",              -1, 76, "Wall Supported (Flush)",                    "",        U, V, 0, kWall},
    { 82, "mnuGambrelWallSupportRaised",        -1, 76, "Wall Supported (Raised)",                   "",        U, V, 0, kWallRaised},
    { 83, "mnuSeparator21",                     -1, 76, "-",                                         "",        U, V, 0, ""},
    { 84, "mnuGambrelPlumb",                    -1, 76, "Plumb Cut Fascia",                          "",        C, V, 0, kPlumb},
    { 85, "mnuGambrelSquare",                   -1, 76, "Square Cut Fascia",                         "",        U, V, 0, kSquare},
    { 86, "mnuGambrelLevel",                    -1, 76, "Level Cut Fascia",                          "",        U, V, 0, kLevel},
    { 87, "mnuHelp",                            -1,  0, "&Help",                                     "",        U, V, 0, ""},
    { 88, "mnuHelpcontents",                    -1, 87, "&Contents...",                              "",        U, V, 0, ""},
    { 89, "mnuHelpGlossary",                    -1, 87, "&Glossary...",                              "",        U, V, 0, ""},
    { 90, "mnuHelpSearch",                      -1, 87, "&Search...",                                "",        U, V, 0, ""},
    { 91, "mnuHelpTips",                        -1, 87, "&Tip of the Day",                           "",        U, V, 0, ""},
    { 92, "mnuSeparator6",                      -1, 87, "-",                                         "",        U, V, 0, ""},
    { 93, "mnuHelpAbout",                       -1, 87, "&About Sparvik...",                         "",        U, V, 0, ""},
    { 94, "mnuPopUp2",                          -1,  0, "Popup2",                                    "",        U, H, 0, ""},
    { 95, "mnuPopUp2PrintSetup",                -1, 94, "Page Setup...",                             "",        U, V, 0, kPageSetup},
    { 96, "mnuPopUp2Print",                     -1, 94, "Print...",                                  "",        U, V, 0, kPrint},
    { 97, "mnuSeparator22",                     -1, 94, "-",                                         "",        U, V, 0, ""},
    { 98, "mnuPopUp2DXFSettings",               -1, 94, "DXF Settings...",                           "",        U, V, 0, kDxfSettings},
    { 99, "mnuPopUp2DXF",                       -1, 94, "Export DXF...",                             "",        U, V, 0, kExportDxf},
    {100, "mnuSeparator23",                     -1, 94, "-",                                         "",        U, V, 0, ""},
    {101, "mnuPopUp2PlumbCut",                  -1, 94, "Plumb Cut Fascia",                          "",        C, V, 0, kPlumb},
    {102, "mnuPopUp2SquareCut",                 -1, 94, "Square Cut Fascia",                         "",        U, V, 0, kSquare},
    {103, "mnuPopUp2LevelCut",                  -1, 94, "Level Cut Fascia",                          "",        U, V, 0, kLevel},
    {104, "mnuSeparator24",                     -1, 94, "-",                                         "",        U, V, 0, ""},
    {105, "mnuPopup2GambrelRegular",            -1, 94, "Regular Gambrel",                           "",        C, V, 0, kRegular},
    {106, "mnuPopup2GambrelCustom",             -1, 94, "Custom Gambrel",                            "",        U, V, 0, kCustom},
    {107, "mnuSeparator25",                     -1, 94, "-",                                         "",        U, V, 0, ""},
    {108, "mnuPopup2GambrelPurlins",            -1, 94, "Purlins",                                   "",        C, V, 0, kPurlins},
    {109, "mnuPopup2GambrelWallSupport",        -1, 94, "Wall Supported (Flush)",                    "",        U, V, 0, kWall},
    {110, "mnuPopup2GambrelWallSupportRaised",  -1, 94, "Wall Supported (Raised)",                   "",        U, V, 0, kWallRaised},
}};
// clang-format on

bool RunsCommand(const MenuItemSpec& item)
{
    // The identifier of mnuTools, the one top-level row that is a command. It is a copy of the
    // number in the table and must change with it if rows are renumbered.
    constexpr int kIdTools = 40;
    // The identifier of mnuSpinCancel, tied to the table in the same way.
    constexpr int kIdSpinCancel = 67;
    // Both cases have to be settled before the parent is looked at. Separators and Cancel sit
    // inside a menu, so their parent is not 0 and the last line would count them as commands:
    // separator 66 and Cancel 67 both have parent 64.
    if (IsSeparator(item) || item.id == kIdSpinCancel)
        return false;
    // Row 2 (New, parent 1) gives true, row 1 (the File menu, parent 0) gives false, and row 40
    // gives true through its identifier. This works because the tree has two levels. A submenu
    // placed inside a menu would have a parent other than 0 and be taken for a command, so adding
    // one means changing this test.
    return item.parent != 0 || item.id == kIdTools;
}

// Finds the row by position, without a search. The result points into the constant table, so the
// caller neither frees it nor needs to copy it.
const MenuItemSpec* MenuItemById(int id)
{
    // Checked while the value is still a signed int, so 0 and negative values are turned away
    // before the conversion to an unsigned index, where 0 - 1 would become a huge number.
    if (id < 1 || id > static_cast<int>(kMenuTable.size()))
        return nullptr;
    // Correct only while the identifiers run from 1 without a gap and in row order: identifier 40
    // reads position 39, which holds mnuTools. A row inserted in the middle shifts all that
    // follow, so their identifiers, the parent values that point to them and the two constants in
    // RunsCommand must be raised with it, and kMenuItemCount must grow by one.
    return &kMenuTable[static_cast<std::size_t>(id - 1)];
}

// Compares text, not pointers, and case counts: the table spells mnufileSaveAs with a small f, and
// the second popup's rows use both mnuPopUp2 and mnuPopup2. The index must match as well. Asking
// for mnuFileMRU with the default index of -1 finds nothing, because its elements are numbered 0
// to 3, while index 2 finds row 18.
const MenuItemSpec* MenuItemByName(std::string_view name, int index)
{
    // Reads the rows from the top until one fits; each pair of name and index occurs once, so
    // their order does not affect the result. Every row must have a name. If kMenuItemCount were
    // larger than the number of rows written, the remaining elements would hold null names, which
    // must not be compared as text.
    for (const MenuItemSpec& item : kMenuTable)
        if (name == item.name && index == item.index)
            return &item;
    // Callers have to test for this, as BuildMarks does in the menu marks code before it uses the
    // row.
    return nullptr;
}

// Never returns null, so the result can go straight into a text. An empty line does not prove the
// identifier unknown, since separators and the menus themselves have empty lines too.
const char* MenuHelpLine(int id)
{
    const MenuItemSpec* item = MenuItemById(id);
    // The text belongs to the program's constants and must not be freed.
    return item ? item->helpLine : "";
}

// Looks for the nearest topic from the item upward. Row 2 has none, so the search moves to its
// parent, row 1, and returns 660; an item of the Settings menu gets 670 and one of the View menu
// 680 in the same way.
int MenuHelpTopic(int id)
{
    const MenuItemSpec* item = MenuItemById(id);
    // An unknown identifier gives a null row at once, so the loop is skipped and the answer is 0.
    while (item) {
        // The item's own topic comes first, so a topic given to a single item later would take
        // precedence over its menu's without a change here.
        if (item->helpTopic != 0)
            return item->helpTopic;
        // A parent of 0 marks the top of the tree and ends the walk. The loop is sure to finish
        // because each row's parent has a smaller identifier than the row itself; a row that named
        // itself or one of its own items as parent would keep it running forever.
        item = item->parent != 0 ? MenuItemById(item->parent) : nullptr;
    }
    // Reached for an unknown identifier and for branches without a topic, such as the popups and
    // the Help menu: row 45 leads to row 44, which has neither a topic nor a parent.
    return 0;
}

} // namespace app
