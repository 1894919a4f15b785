// The menu tree: the table as the window's menus are built from it, and the menus the window
// builds. Expected rows are copied by hand from the menu tree as the program defines it.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/menu_marks.h"
#include "app/menu_table.h"
#include "app_fixture.h"

namespace {

using app::kMenuTable;
using app::MenuItemById;

TEST(MenuTable, IdsRunOneToHundredTenInTreeOrder)
{
    ASSERT_EQ(kMenuTable.size(), 110u);
    for (std::size_t i = 0; i < kMenuTable.size(); ++i) {
        const app::MenuItemSpec& item = kMenuTable[i];
        EXPECT_EQ(item.id, static_cast<int>(i) + 1);
        // Every item lies in a top-level menu that comes before it.
        if (item.parent != 0) {
            ASSERT_LT(item.parent, item.id) << item.name;
            EXPECT_EQ(MenuItemById(item.parent)->parent, 0) << item.name;
        }
    }
    EXPECT_STREQ(MenuItemById(1)->name, "mnuFile");
    EXPECT_STREQ(MenuItemById(2)->name, "mnuFileNew");
    EXPECT_STREQ(MenuItemById(110)->name, "mnuPopup2GambrelWallSupportRaised");
    EXPECT_EQ(MenuItemById(0), nullptr);
    EXPECT_EQ(MenuItemById(111), nullptr);
}

TEST(MenuTable, TopLevelMenus)
{
    struct Row {
        int id;
        const char* name;
        const char* caption;
        bool visible;
        int topic;
    };
    const Row rows[] = {
        {1, "mnuFile", "&File", true, 660},          {22, "mnuSettings", "&Settings", true, 670},
        {37, "mnuView", "&View", true, 680},         {40, "mnuTools", "Mezur &Calculator", true, 0},
        {41, "mnuDutch", "&Dutch Hip", false, 0},    {44, "mnuPopUp1", "PopUp1", false, 0},
        {64, "mnuSpin", "Spin", false, 0},           {68, "mnuHipLayout", "&Hip Layout", false, 0},
        {76, "mnuGambrel", "&Gambrel Settings", false, 0}, {87, "mnuHelp", "&Help", true, 0},
        {94, "mnuPopUp2", "Popup2", false, 0},
    };
    std::set<int> topIds;
    for (const auto& item : kMenuTable)
        if (item.parent == 0)
            topIds.insert(item.id);
    EXPECT_EQ(topIds.size(), std::size(rows));
    for (const Row& r : rows) {
        const app::MenuItemSpec* item = MenuItemById(r.id);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->parent, 0) << r.name;
        EXPECT_STREQ(item->name, r.name);
        EXPECT_STREQ(item->caption, r.caption);
        EXPECT_EQ(item->visible, r.visible) << r.name;
        EXPECT_EQ(item->helpTopic, r.topic) << r.name;
    }
    // No other item has a help topic of its own.
    for (const auto& item : kMenuTable)
        if (item.parent != 0) {
            EXPECT_EQ(item.helpTopic, 0) << item.name;
        }
}

TEST(MenuTable, ItemsCaptionsShortcutsAndHelpLines)
{
    struct Row {
        int id;
        const char* name;
        int index;
        const char* caption;
        const char* shortcut;
        const char* help;
    };
    const Row rows[] = {
        {2, "mnuFileNew", -1, "&New", "Ctrl+N", "Start a new project."},
        {3, "mnuFileOpen", -1, "&Open...", "Ctrl+O", "Open an existing project."},
        {4, "mnuSeparator7", -1, "-", "", ""},
        {5, "mnuFileSave", -1, "&Save", "Ctrl+S", "Save the current project."},
        {6, "mnufileSaveAs", -1, "Save &As...", "", "Save and rename the current project."},
        {8, "mnuSeparator1", 0, "-", "", ""},
        {9, "mnuFileExportMetafile", -1, "Export Metafile...", "", "Export the current drawing as a Windows metafile."},
        {10, "mnuFileExportDXF", -1, "Export DXF...", "Ctrl+D", "Export the current drawing as a DXF file."},
        {13, "mnuFilePageSetup", -1, "Page Set&up...", "", "Setup margins, page size, etc."},
        {14, "mnuFilePrint", -1, "&Print...", "Ctrl+P", "Print the current drawing."},
        {16, "mnuFileMRU", 0, "&1 ", "", "Most recent files"},
        {19, "mnuFileMRU", 3, "&4 ", "", "Most recent files"},
        {21, "mnuFileExit", -1, "E&xit", "", "Exit Sparvik"},
        {23, "mnuSettingsHeelLocked", -1, "Heel Locked", "F2", "Lock or unlock the current heel height."},
        {24, "mnuSettingsSeatLocked", -1, "Seat Locked", "F3", "Lock or unlock the current seat cut length."},
        {27, "mnuSettingsSquareCut", -1, "&Square Cut Fascia", "F4", "Select square cut fascia."},
        {30, "mnuSettingsRiseOverRun", -1, "Rise over Run", "", "Enter slope as Rise over Run"},
        {33, "mnuImperial", -1, "Imperial", "", "Use English measurements"},
        {36, "mnuViewOptions", -1, "&Options...", "F7", "Configure Sparvik"},
        {38, "mnuViewToolbar", -1, "&Toolbar", "F5", "Show or hide the toolbar."},
        {39, "mnuViewStatusBar", -1, "Status &Bar", "F6", "Show or hide the status bar."},
        {42, "mnuDutchLedger", 0, "Ledger", "", ""},
        {43, "mnuDutchLedger", 1, "No Ledger", "", ""},
        {55, "mnuPopUp1Ledger", 1, "No Ledger", "", "Don't include Ledger Board in calculations."},
        {58, "mnuPopUp1LayoutCorner", -1, "Layout Jacks O.C. from Wall Corners", "",
         "Layout jacks centered from outside wall corners working to center."},
        {61, "mnuPopUp1JackMeasurement", -1, "Include Overhang in Jack Measurements", "",
         "Include overhang in jack rezude measurements."},
        {67, "mnuSpinCancel", -1, "Cancel", "", "Cancel this menu"},
        {71, "mnuHipLayoutCornersFlush", -1, "Layout Jacks Flush from Wall Corners", "",
         "Layout jacks flush from outside wall corners working to center."},
        {80, "mnuGambrelPurlins", -1, "Purlins", "", "Use purlins at joints (purlins are the same size as the ridge board)."},
        {88, "mnuHelpcontents", -1, "&Contents...", "", ""},
        {93, "mnuHelpAbout", -1, "&About Sparvik...", "", ""},
        {103, "mnuPopUp2LevelCut", -1, "Level Cut Fascia", "", "Select level cut fascia."},
        {110, "mnuPopup2GambrelWallSupportRaised", -1, "Wall Supported (Raised)", "",
         "Upper roof is supported on walls and is raised."},
    };
    for (const Row& r : rows) {
        const app::MenuItemSpec* item = MenuItemById(r.id);
        ASSERT_NE(item, nullptr);
        EXPECT_STREQ(item->name, r.name) << r.id;
        EXPECT_EQ(item->index, r.index) << r.id;
        EXPECT_STREQ(item->caption, r.caption) << r.id;
        EXPECT_STREQ(item->shortcut, r.shortcut) << r.id;
        EXPECT_STREQ(item->helpLine, r.help) << r.id;
        EXPECT_EQ(app::MenuItemByName(r.name, r.index), item);
    }
}

TEST(MenuTable, ExactlyTheElevenShortcuts)
{
    std::set<std::string> shortcuts;
    for (const auto& item : kMenuTable)
        if (item.shortcut[0] != '\0') {
            EXPECT_TRUE(shortcuts.insert(item.shortcut).second) << item.shortcut;
        }
    EXPECT_EQ(shortcuts, (std::set<std::string>{"Ctrl+N", "Ctrl+O", "Ctrl+S", "Ctrl+D", "Ctrl+P", "F2",
                                                "F3", "F4", "F5", "F6", "F7"}));
}

TEST(MenuTable, NoHelpLineForMenusSeparatorsHelpItemsLedgerAndTools)
{
    int withLine = 0;
    for (const auto& item : kMenuTable) {
        const bool silent = item.parent == 0 || app::IsSeparator(item) || item.parent == 87 ||
                            std::string(item.name) == "mnuDutchLedger";
        EXPECT_EQ(std::string(item.helpLine).empty(), silent) << item.name;
        withLine += silent ? 0 : 1;
    }
    EXPECT_EQ(app::MenuHelpLine(0), std::string());
    EXPECT_EQ(app::MenuHelpLine(500), std::string());
    // The popup of the gambrel roof shows the same lines as the first popup and the menu.
    EXPECT_STREQ(app::MenuHelpLine(101), app::MenuHelpLine(51));
    EXPECT_STREQ(app::MenuHelpLine(105), app::MenuHelpLine(77));
}

TEST(MenuTable, CheckedAndHiddenAtCreation)
{
    std::set<int> checked, hidden;
    for (const auto& item : kMenuTable) {
        if (item.checked)
            checked.insert(item.id);
        if (!item.visible)
            hidden.insert(item.id);
    }
    EXPECT_EQ(checked, (std::set<int>{26, 30, 33, 38, 39, 42, 51, 54, 57, 69, 77, 80, 84, 101, 105, 108}));
    EXPECT_EQ(hidden, (std::set<int>{9, 28, 41, 44, 53, 54, 55, 56, 57, 58, 59, 64, 68, 76, 94}));
}

TEST(MenuTable, HelpTopicOfAnItemIsItsMenus)
{
    EXPECT_EQ(app::MenuHelpTopic(1), 660);
    EXPECT_EQ(app::MenuHelpTopic(3), 660);
    EXPECT_EQ(app::MenuHelpTopic(36), 670);
    EXPECT_EQ(app::MenuHelpTopic(39), 680);
    EXPECT_EQ(app::MenuHelpTopic(40), 0);
    EXPECT_EQ(app::MenuHelpTopic(88), 0);
    EXPECT_EQ(app::MenuHelpTopic(101), 0);
}

// The items whose choosing runs no command of their own, from the menu tree's command
// column: the separators, the menus (the calculator command sits on the bar but is a
// command), and the spin popup's Cancel, which only closes the popup.
TEST(MenuTable, WhichItemsRunACommand)
{
    const std::set<int> separators = {4,  8,  12, 15, 20, 25, 29, 32, 35, 47, 50, 53, 56,
                                      60, 62, 66, 72, 74, 79, 83, 92, 97, 100, 104, 107};
    const std::set<int> menus = {1, 22, 37, 41, 44, 64, 68, 76, 87, 94};
    for (const auto& item : kMenuTable) {
        const bool none = separators.count(item.id) || menus.count(item.id) || item.id == 67;
        EXPECT_EQ(app::RunsCommand(item), !none) << item.id << " " << item.name;
        EXPECT_EQ(app::IsSeparator(item), separators.count(item.id) == 1) << item.name;
    }
}

using MenuWindow = app_test::AppFixture;

// A separator is a line, never a titled section showing a "-".
TEST_F(MenuWindow, SeparatorsHaveNoText)
{
    frmDocument& w = MakeWindow();
    for (const auto& item : kMenuTable) {
        if (!app::IsSeparator(item))
            continue;
        QAction* a = w.MenuAction(item.id);
        EXPECT_TRUE(a->isSeparator()) << item.name;
        EXPECT_TRUE(a->text().isEmpty()) << item.name << ": \"" << a->text().toStdString() << "\"";
    }
}

// No enabled item is a silent no-op: an item that runs a command is disabled while none is
// set, whatever else happens to it (shown later, checked), and enabled once one is set.
TEST_F(MenuWindow, ItemsWithoutACommandAreDisabledUntilOneIsSet)
{
    frmDocument& w = MakeWindow();
    ASSERT_EQ(w.Form_Load(), frmDocument::LoadResult::Completed);
    const app::MenuItemSpec* without = nullptr;
    for (const auto& item : kMenuTable) {
        QAction* a = w.MenuAction(item.id);
        a->setVisible(true); // as the roof types show them
        const bool runs = app::RunsCommand(item);
        EXPECT_EQ(a->isEnabled(), !runs || w.HasCommand(item.id)) << item.name;
        if (runs && !w.HasCommand(item.id) && !without)
            without = &item;
    }
    EXPECT_TRUE(w.MenuAction("mnuSpinCancel")->isEnabled());
    EXPECT_TRUE(w.MenuAction("mnuHelp")->isEnabled());

    // A disabled item does nothing when chosen; its command, once set, enables and runs it;
    // taken away, it disables the item again.
    if (!without) {
        // Every command is built: the first item that runs one has it taken away.
        for (const auto& entry : kMenuTable)
            if (app::RunsCommand(entry)) {
                without = &entry;
                break;
            }
        ASSERT_NE(without, nullptr);
        w.SetCommand(without->id, {});
    }
    QAction* item = w.MenuAction(without->id);
    EXPECT_FALSE(item->isEnabled()) << without->name;
    int runs = 0;
    item->trigger();
    w.SetCommand(without->id, [&runs] { ++runs; });
    EXPECT_TRUE(item->isEnabled());
    item->trigger();
    EXPECT_EQ(runs, 1);
    w.SetCommand(without->id, {});
    EXPECT_FALSE(item->isEnabled());
    item->trigger();
    EXPECT_EQ(runs, 1);
    w.close();
}

TEST_F(MenuWindow, BarShowsTheVisibleMenusInOrder)
{
    frmDocument& w = MakeWindow();
    QStringList shown;
    for (QAction* a : w.menuBar()->actions())
        if (a->isVisible())
            shown << a->text();
    EXPECT_EQ(shown, (QStringList{"&File", "&Settings", "&View", "Mezur &Calculator", "&Help"}));
}

TEST_F(MenuWindow, ActionsCarryTheTable)
{
    frmDocument& w = MakeWindow();
    for (const auto& item : kMenuTable) {
        QAction* a = w.MenuAction(item.id);
        ASSERT_NE(a, nullptr) << item.name;
        EXPECT_EQ(a->data().toInt(), item.id);
        EXPECT_EQ(a->isSeparator(), app::IsSeparator(item)) << item.name;
        if (!app::IsSeparator(item)) {
            EXPECT_EQ(a->text().toStdString(), item.caption);
        } else {
            EXPECT_TRUE(a->text().isEmpty()) << item.name; // a separator shows no "-"
        }
        EXPECT_EQ(a->isVisible(), item.visible) << item.name;
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromUtf8(item.shortcut))) << item.name;
        EXPECT_EQ(w.Checked(item.id), item.checked) << item.name;
        if (!app::IsSeparator(item) && item.parent != 0) {
            EXPECT_EQ(a->isChecked(), item.checked) << item.name;
        }
        // Qt disables what it hides; an item that runs a command is disabled while it has none.
        EXPECT_EQ(a->isEnabled(), item.visible && (!app::RunsCommand(item) || w.HasCommand(item.id)))
            << item.name;
    }
    EXPECT_EQ(w.MenuAction("mnuFileMRU", 2)->text(), "&3 ");
    EXPECT_EQ(w.MenuAction("mnuFileExit")->shortcut(), QKeySequence());
    EXPECT_EQ(w.MenuAction("mnuViewOptions")->shortcut(), QKeySequence(Qt::Key_F7));
    EXPECT_EQ(w.MenuAction("mnuFileNew")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
}

TEST_F(MenuWindow, ChoosingAnItemDoesNotToggleItsMark)
{
    frmDocument& w = MakeWindow();
    QAction* toolbar = w.MenuAction("mnuViewToolbar");
    int runs = 0;
    w.SetCommand(38, [&] { ++runs; });
    toolbar->trigger();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(w.Checked(38));
    EXPECT_TRUE(toolbar->isChecked());

    // Marks set by code show; an unchecked item shows no box.
    w.SetChecked(38, false);
    EXPECT_FALSE(toolbar->isChecked());
    EXPECT_FALSE(toolbar->isCheckable());
    w.SetChecked(31, true);
    EXPECT_TRUE(w.MenuAction(31)->isChecked());
}

// The marks that hold an option live in the state: an item, its popup twins and the state
// agree, and a popup item shows the mark of its menu twin.
TEST_F(MenuWindow, MarksOfOptionsLiveInTheState)
{
    frmDocument& w = MakeWindow();
    using document::Mark;
    // Every item that shows an option names it by its own name (or its twin's).
    for (const auto& item : kMenuTable) {
        if (const auto mark = app::MarkOfItem(item.id)) {
            EXPECT_EQ(w.Checked(item.id), w.state().Checked(*mark)) << item.name;
        }
    }
    EXPECT_FALSE(app::MarkOfItem(2));  // New holds no option
    EXPECT_FALSE(app::MarkOfItem(44)); // nor does a menu

    // Square cut, chosen on the Settings menu: the popups' cut items follow; the gambrel
    // menu keeps its own cut.
    w.SetChecked(27, true);
    for (int id : {27, 52, 102})
        EXPECT_TRUE(w.Checked(id) && w.MenuAction(id)->isChecked()) << id;
    for (int id : {26, 28, 51, 101, 103, 85})
        EXPECT_FALSE(w.Checked(id) || w.MenuAction(id)->isChecked()) << id;
    EXPECT_TRUE(w.Checked(84));
    EXPECT_EQ(w.state().marks.fasciaCut, document::FasciaCut::Square);

    // The popup's "No Ledger" is the Dutch Hip menu's.
    w.SetChecked(55, true);
    EXPECT_FALSE(w.state().marks.dutchLedger);
    EXPECT_TRUE(w.MenuAction(43)->isChecked());
    EXPECT_FALSE(w.MenuAction(42)->isChecked());

    // A change made in the state shows when its menu opens.
    w.state().SetChecked(Mark::mnuHipLayoutCornersFlush, true);
    emit w.Menu(68)->aboutToShow();
    EXPECT_TRUE(w.MenuAction(71)->isChecked());
    EXPECT_FALSE(w.MenuAction(69)->isChecked());
    emit w.Menu(44)->aboutToShow();
    EXPECT_TRUE(w.MenuAction(59)->isChecked());
    EXPECT_FALSE(w.MenuAction(57)->isChecked());
}

} // namespace

namespace {

// F7 runs the Options command although its item sits in the Settings menu; F5 and F6 the
// bar switches; Ctrl+N the New command.
TEST_F(MenuWindow, ShortcutsRunTheirCommands)
{
    frmDocument& w = MakeWindow();
    ASSERT_EQ(w.Form_Load(), frmDocument::LoadResult::Completed);
    std::vector<int> ran;
    for (int id : {2, 36, 38, 39})
        w.SetCommand(id, [&ran, id] { ran.push_back(id); });
    QApplication::setActiveWindow(&w);
    QTest::keyClick(&w, Qt::Key_F7);
    QTest::keyClick(&w, Qt::Key_F5);
    QTest::keyClick(&w, Qt::Key_F6);
    QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(ran, (std::vector<int>{36, 38, 39, 2}));
    w.close();
}

} // namespace

namespace {

using MenuKeys = app_test::AppFixture;

// Alt and a menu's access key open that menu; a hidden menu with the same key (the hip
// layout's "&Hip Layout" beside "&Help") must not take it.
TEST_F(MenuKeys, AltAndTheAccessKeyOpenTheVisibleMenu)
{
    frmDocument& w = MakeWindow();
    ASSERT_EQ(w.Form_Load(), frmDocument::LoadResult::Completed);
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    struct Case {
        Qt::Key key;
        const char* menu;
    };
    for (const Case c : {Case{Qt::Key_F, "&File"}, Case{Qt::Key_H, "&Help"}, Case{Qt::Key_S, "&Settings"}}) {
        QTest::keyClick(&w, c.key, Qt::AltModifier);
        QCoreApplication::processEvents();
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(popup, nullptr) << c.menu;
        EXPECT_EQ(popup->title(), c.menu);
        popup->close();
        QCoreApplication::processEvents();
    }
    // Shown, the hip layout's menu takes its place in the table's order.
    w.SetMenuVisible("mnuHipLayout", -1, true);
    QStringList shown;
    for (QAction* a : w.menuBar()->actions())
        shown << a->text();
    EXPECT_EQ(shown, (QStringList{"&File", "&Settings", "&View", "Mezur &Calculator", "&Hip Layout", "&Help"}));
    w.SetMenuVisible("mnuHipLayout", -1, false);
    EXPECT_FALSE(w.menuBar()->actions().contains(w.MenuAction("mnuHipLayout")));
    w.close();
}

} // namespace
