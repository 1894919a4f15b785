// The menu tree: the table's numbering, and what its rows make of the window: the menus as
// their user sees them, the shortcuts, the commands, the help lines and the help topics.
// Expected captions, keys, marks and topics are the menu tree as the program defines it.
#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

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

using MenuWindow = app_test::AppFixture;

// A menu as its user sees it: the title, then each item shown, in order: "-" for a separator,
// else the caption, a tab and the shortcut when it has one, and " [x]" when it is checked.
std::vector<std::string> Shown(frmDocument& w, int menuId)
{
    QMenu* menu = w.Menu(menuId);
    std::vector<std::string> out = {menu->title().toStdString()};
    for (QAction* a : menu->actions()) {
        if (!a->isVisible())
            continue;
        if (a->isSeparator()) {
            out.push_back("-");
            continue;
        }
        std::string line = a->text().toStdString();
        if (!a->shortcut().isEmpty())
            line += "\t" + a->shortcut().toString(QKeySequence::PortableText).toStdString();
        if (a->isChecked())
            line += " [x]";
        out.push_back(line);
    }
    return out;
}

// Every menu of a new window: its items' captions with their access keys, shortcuts, marks
// and places; what is hidden at first (the level cut, the metafile export, the roof types'
// popup items) is not there.
TEST_F(MenuWindow, EveryMenuShowsItsItemsAsDesigned)
{
    frmDocument& w = MakeWindow();
    using V = std::vector<std::string>;
    EXPECT_EQ(Shown(w, 1), (V{"&File", "&New\tCtrl+N", "&Open...\tCtrl+O", "-", "&Save\tCtrl+S", "Save &As...",
                              "Project Name...", "-", "Export DXF...\tCtrl+D", "DXF Settings...", "-",
                              "Page Set&up...", "&Print...\tCtrl+P", "-", "&1 ", "&2 ", "&3 ", "&4 ", "-", "E&xit"}));
    EXPECT_EQ(Shown(w, 22), (V{"&Settings", "Heel Locked\tF2", "Seat Locked\tF3", "-", "&Plumb Cut Fascia [x]",
                               "&Square Cut Fascia\tF4", "-", "Rise over Run [x]", "Degrees", "-", "Imperial [x]",
                               "Metric", "-", "&Options...\tF7"}));
    EXPECT_EQ(Shown(w, 37), (V{"&View", "&Toolbar\tF5 [x]", "Status &Bar\tF6 [x]"}));
    EXPECT_EQ(Shown(w, 41), (V{"&Dutch Hip", "Ledger [x]", "No Ledger"}));
    EXPECT_EQ(Shown(w, 44), (V{"PopUp1", "Page Setup...", "Print...", "-", "DXF Settings...", "Export DXF...", "-",
                               "Plumb Cut Fascia [x]", "Square Cut Fascia", "-",
                               "Include Overhang in Jack Measurements", "-", "Make Overhangs Equal"}));
    EXPECT_EQ(Shown(w, 64), (V{"Spin", "Increment Amount", "-", "Cancel"}));
    EXPECT_EQ(Shown(w, 68), (V{"&Hip Layout", "Layout Jacks O.C. from Center [x]", "Layout Jacks O.C. from Wall Corners",
                               "Layout Jacks Flush from Wall Corners", "-", "Include Overhang in Jack Measurements",
                               "-", "Make Overhangs Equal"}));
    EXPECT_EQ(Shown(w, 76), (V{"&Gambrel Settings", "Regular Gambrel [x]", "Custom Gambrel", "-", "Purlins [x]",
                               "Wall Supported (Flush)", "Wall Supported (Raised)", "-", "Plumb Cut Fascia [x]",
                               "Square Cut Fascia", "Level Cut Fascia"}));
    EXPECT_EQ(Shown(w, 87), (V{"&Help", "&Contents...", "&Glossary...", "&Search...", "&Tip of the Day", "-",
                               "&About Sparvik..."}));
    EXPECT_EQ(Shown(w, 94), (V{"Popup2", "Page Setup...", "Print...", "-", "DXF Settings...", "Export DXF...", "-",
                               "Plumb Cut Fascia [x]", "Square Cut Fascia", "Level Cut Fascia", "-",
                               "Regular Gambrel [x]", "Custom Gambrel", "-", "Purlins [x]", "Wall Supported (Flush)",
                               "Wall Supported (Raised)"}));
    // The calculator command stands on the bar itself.
    EXPECT_EQ(w.MenuAction(40)->text(), "Mezur &Calculator");
    EXPECT_EQ(w.Menu(40), nullptr);
}

// Each of the eleven shortcuts runs the command of its own item and no other.
TEST_F(MenuWindow, EveryShortcutRunsTheCommandOfItsItem)
{
    frmDocument& w = MakeWindow();
    ASSERT_EQ(w.Form_Load(), frmDocument::LoadResult::Completed);
    std::vector<int> ran;
    for (const auto& item : kMenuTable)
        if (app::RunsCommand(item))
            w.SetCommand(item.id, [&ran, id = item.id] { ran.push_back(id); });
    QApplication::setActiveWindow(&w);
    struct Key {
        QKeyCombination key;
        int id;
    };
    const Key keys[] = {{Qt::CTRL | Qt::Key_N, 2},  {Qt::CTRL | Qt::Key_O, 3},  {Qt::CTRL | Qt::Key_S, 5},
                        {Qt::CTRL | Qt::Key_D, 10}, {Qt::CTRL | Qt::Key_P, 14}, {QKeyCombination(Qt::Key_F2), 23},
                        {QKeyCombination(Qt::Key_F3), 24}, {QKeyCombination(Qt::Key_F4), 27},
                        {QKeyCombination(Qt::Key_F5), 38}, {QKeyCombination(Qt::Key_F6), 39},
                        {QKeyCombination(Qt::Key_F7), 36}};
    for (const Key& k : keys) {
        ran.clear();
        QTest::keyClick(&w, k.key.key(), k.key.keyboardModifiers());
        EXPECT_EQ(ran, std::vector<int>{k.id}) << QKeySequence(k.key).toString().toStdString();
    }
    // Other keys of the same kind run nothing.
    ran.clear();
    for (const QKeyCombination k : {Qt::CTRL | Qt::Key_E, QKeyCombination(Qt::Key_F8), Qt::CTRL | Qt::Key_Q})
        QTest::keyClick(&w, k.key(), k.keyboardModifiers());
    EXPECT_EQ(ran, std::vector<int>{});
    w.close();
}

// The loaded window has a command for every item that runs one, and none for the
// separators, the menus (the calculator command on the bar is one) and the spin popup's
// Cancel, which only closes its popup. A command set on a separator or a menu never runs.
TEST_F(MenuWindow, EveryItemThatRunsACommandHasOne)
{
    const std::set<int> separators = {4,  8,  12, 15, 20, 25, 29, 32, 35, 47, 50, 53, 56,
                                      60, 62, 66, 72, 74, 79, 83, 92, 97, 100, 104, 107};
    const std::set<int> menus = {1, 22, 37, 41, 44, 64, 68, 76, 87, 94};
    frmDocument& w = MakeWindow();
    ASSERT_EQ(w.Form_Load(), frmDocument::LoadResult::Completed);
    for (int id = 1; id <= static_cast<int>(kMenuTable.size()); ++id) {
        const bool none = separators.count(id) || menus.count(id) || id == 67;
        EXPECT_EQ(w.HasCommand(id), !none) << id << " " << MenuItemById(id)->name;
        EXPECT_EQ(w.MenuAction(id)->isSeparator(), separators.count(id) == 1) << id;
        EXPECT_EQ(w.Menu(id) != nullptr, menus.count(id) == 1) << id;
    }
    int runs = 0;
    for (int id : {4, 25, 1, 64}) {
        w.SetCommand(id, [&runs] { ++runs; });
        w.MenuAction(id)->trigger();
    }
    EXPECT_EQ(runs, 0);
    w.close();
}

// While an item is highlighted the status bar shows its help line; menus, separators, the
// Help menu's items and the dutch ledger items show none.
TEST_F(MenuWindow, EveryHighlightedItemShowsItsHelpLine)
{
    frmDocument& w = MakeWindow();
    ASSERT_EQ(w.Form_Load(), frmDocument::LoadResult::Completed);
    int lines = 0;
    for (const auto& item : kMenuTable) {
        if (item.parent == 0)
            continue;
        w.SetStatusText("stale");
        emit w.Menu(item.parent)->hovered(w.MenuAction(item.id));
        const bool silent = app::IsSeparator(item) || item.parent == 87 || item.parent == 41;
        EXPECT_EQ(w.StatusText().isEmpty(), silent) << item.name;
        EXPECT_EQ(w.StatusText().toStdString(), item.helpLine) << item.name;
        lines += !silent;
    }
    // The popups' items show the lines of their twins on the menus.
    for (const auto& [popup, menu] : {std::pair{51, 26}, std::pair{52, 27}, std::pair{101, 26}, std::pair{105, 77},
                                      std::pair{108, 80}, std::pair{49, 10}, std::pair{95, 13}}) {
        emit w.Menu(MenuItemById(popup)->parent)->hovered(w.MenuAction(popup));
        const QString shown = w.StatusText();
        emit w.Menu(MenuItemById(menu)->parent)->hovered(w.MenuAction(menu));
        EXPECT_EQ(shown, w.StatusText()) << popup;
    }
    EXPECT_EQ(lines, 110 - 11 - 25 - 5 - 2);
    w.close();
}

// F1 on an item opens the help topic of the menu that holds it: the File, Settings and View
// menus have one each; the Help menu, the Dutch Hip menu and the popups none.
TEST_F(MenuWindow, F1OnAnItemOpensItsMenusTopic)
{
    for (const char* page : {"660.html", "670.html", "680.html"})
        app_test::WriteBytes(programFolder + "/help/rezude/" + page, "<html></html>");
    frmDocument& w = MakeWindow();
    ASSERT_EQ(w.Form_Load(), frmDocument::LoadResult::Completed);
    const std::map<int, std::string> topics = {{1, "660.html"}, {22, "670.html"}, {37, "680.html"}};
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    for (const auto& item : kMenuTable) {
        if (item.parent == 0 || app::IsSeparator(item))
            continue;
        w.SetCommand(item.id, [] {}); // only an enabled item is highlighted
        QAction* action = w.MenuAction(item.id);
        action->setVisible(true);
        QMenu* menu = w.Menu(item.parent);
        menu->popup(w.mapToGlobal(QPoint(0, 0)));
        menu->setActiveAction(action);
        ASSERT_EQ(menu->activeAction(), action) << item.name;
        opener.urls.clear();
        QApplication::sendEvent(menu, &f1);
        menu->hide();
        const auto topic = topics.find(item.parent);
        if (topic == topics.end()) {
            EXPECT_TRUE(opener.urls.empty()) << item.name;
        } else {
            ASSERT_EQ(opener.urls.size(), 1u) << item.name;
            EXPECT_NE(opener.urls[0].find("help/rezude/" + topic->second), std::string::npos) << item.name;
        }
    }
    EXPECT_TRUE(prompts.calls().empty());
    w.close();
}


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
