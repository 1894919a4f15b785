// The window hooks: the menu help line in the status bar while an item is highlighted,
// cleared when the menu closes or a title is highlighted; F1 on a menu opens its help topic;
// the roof-type list shows eleven rows.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>

#include "app_fixture.h"

namespace {

using app_test::AppFixture;
using Load = frmDocument::LoadResult;

using HooksTest = AppFixture;

void Highlight(frmDocument& w, int menuId, int itemId)
{
    QMenu* menu = w.Menu(menuId);
    emit menu->hovered(w.MenuAction(itemId));
}

TEST_F(HooksTest, HelpLineFollowsTheHighlightedItem)
{
    frmDocument& w = MakeWindow();
    Highlight(w, 1, 3);
    EXPECT_EQ(w.StatusText(), ""); // not hooked before start-up
    ASSERT_EQ(w.Form_Load(), Load::Completed);

    struct Case {
        int menu, item;
        const char* line;
    };
    const Case cases[] = {
        {1, 3, "Open an existing project."},
        {1, 4, ""}, // separator
        {1, 17, "Most recent files"},
        {1, 21, "Exit Sparvik"},
        {87, 89, ""}, // Help items have none
        {22, 36, "Configure Sparvik"},
        {44, 57, "Layout jacks from center working out to wall corners."},
        {94, 101, "Select plumb cut fascia."},
        {64, 67, "Cancel this menu"},
    };
    for (const Case& c : cases) {
        w.SetStatusText("stale");
        Highlight(w, c.menu, c.item);
        EXPECT_EQ(w.StatusText().toStdString(), c.line) << c.item;
    }

    // A menu that closes, a title of the bar, and the calculator item on the bar: no line.
    Highlight(w, 1, 3);
    emit w.Menu(1)->aboutToHide();
    EXPECT_EQ(w.StatusText(), "");
    Highlight(w, 1, 3);
    emit w.menuBar()->hovered(w.MenuAction(22));
    EXPECT_EQ(w.StatusText(), "");
    Highlight(w, 1, 3);
    emit w.menuBar()->hovered(w.MenuAction(40));
    EXPECT_EQ(w.StatusText(), "");

    w.close();
    w.SetStatusText("");
    Highlight(w, 1, 3);
    EXPECT_EQ(w.StatusText(), ""); // unhooked at shut-down
}

TEST_F(HooksTest, RealHighlightOfAnOpenMenu)
{
    frmDocument& w = MakeWindow();
    ASSERT_EQ(w.Form_Load(), Load::Completed);
    w.SetCommand(5, [] {}); // only enabled items are highlighted
    QMenu* file = w.Menu(1);
    file->popup(w.mapToGlobal(QPoint(0, 0)));
    file->setActiveAction(w.MenuAction(5));
    EXPECT_EQ(w.StatusText(), "Save the current project.");
    file->hide();
    EXPECT_EQ(w.StatusText(), "");
    w.close();
}

// Moving the mouse down an open menu onto a separator leaves no line of the item above it.
TEST_F(HooksTest, MouseOverASeparatorEmptiesTheLine)
{
    frmDocument& w = MakeWindow();
    ASSERT_EQ(w.Form_Load(), Load::Completed);
    w.SetCommand(3, [] {}); // the mouse highlights only enabled items
    QMenu* file = w.Menu(1);
    file->popup(w.mapToGlobal(QPoint(0, 0)));
    QApplication::processEvents();
    const QRect open = file->actionGeometry(w.MenuAction(3));
    const QRect separator = file->actionGeometry(w.MenuAction(4));
    ASSERT_TRUE(separator.isValid());
    QTest::mouseMove(file, open.center());
    QApplication::processEvents();
    EXPECT_EQ(w.StatusText(), "Open an existing project.");
    QTest::mouseMove(file, separator.center());
    QApplication::processEvents();
    EXPECT_EQ(w.StatusText(), "");
    file->hide();
    w.close();
}

TEST_F(HooksTest, F1OpensTheTopicOfTheMenu)
{
    for (const char* page : {"660.html", "670.html", "680.html"})
        app_test::WriteBytes(programFolder + "/help/rezude/" + page, "<html></html>");
    frmDocument& w = MakeWindow();
    ASSERT_EQ(w.Form_Load(), Load::Completed);

    QMenu* settings = w.Menu(22);
    settings->popup(w.mapToGlobal(QPoint(0, 0)));
    settings->setActiveAction(w.MenuAction(27));
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(settings, &f1);
    settings->hide();
    ASSERT_EQ(opener.urls.size(), 1u);
    EXPECT_NE(opener.urls[0].find("help/rezude/670.html"), std::string::npos) << opener.urls[0];

    // The Help menu and the popups have no topic: nothing opens.
    QMenu* help = w.Menu(87);
    help->popup(w.mapToGlobal(QPoint(0, 0)));
    help->setActiveAction(w.MenuAction(88));
    QApplication::sendEvent(help, &f1);
    help->hide();
    EXPECT_EQ(opener.urls.size(), 1u);
    EXPECT_TRUE(prompts.calls().empty());
    w.close();
}

TEST_F(HooksTest, RoofTypeListShowsElevenRows)
{
    QComboBox roofTypes;
    for (int i = 0; i < 11; ++i)
        roofTypes.addItem(QStringLiteral("Roof %1").arg(i));
    roofTypes.setMaxVisibleItems(5);
    parts.roofTypeList = &roofTypes;

    frmDocument& w = MakeWindow();
    ASSERT_EQ(w.Form_Load(), Load::Completed);
    EXPECT_TRUE(w.comboListHook().IsHooked());
    EXPECT_EQ(roofTypes.maxVisibleItems(), 11);

    roofTypes.show();
    roofTypes.showPopup();
    QApplication::processEvents();
    auto* view = roofTypes.view();
    EXPECT_FALSE(view->verticalScrollBar()->isVisible());
    EXPECT_GE(view->viewport()->height(), 11 * view->sizeHintForRow(0));
    roofTypes.hidePopup();

    w.close();
    EXPECT_FALSE(w.comboListHook().IsHooked());
    EXPECT_EQ(roofTypes.maxVisibleItems(), 5);
}

TEST(MenuHelpHookTest, HookingTwiceDoesNotChainAndOneUnhookEndsIt)
{
    QMenuBar bar;
    QMenu menu;
    QAction* open = menu.addAction(QStringLiteral("&Open..."));
    open->setData(3);
    int calls = 0;
    QString line;
    const app::MenuHelpHook::TextSetter set = [&](const QString& text) {
        ++calls;
        line = text;
    };
    app::MenuHelpHook hook;
    hook.Hook(&bar, {&menu}, set);
    hook.Hook(&bar, {&menu}, set);
    emit menu.hovered(open);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(line, "Open an existing project.");
    hook.Unhook(&bar);
    EXPECT_FALSE(hook.IsHooked());
    emit menu.hovered(open);
    emit menu.aboutToHide();
    EXPECT_EQ(calls, 1);
}

TEST(ComboListHookTest, HookingTwiceKeepsTheFirstSetting)
{
    QComboBox combo;
    combo.setMaxVisibleItems(4);
    app::ComboListHook hook;
    hook.Hook(&combo);
    hook.Hook(&combo);
    EXPECT_EQ(combo.maxVisibleItems(), 11);
    hook.Unhook(&combo);
    EXPECT_EQ(combo.maxVisibleItems(), 4);
    hook.Unhook(&combo); // twice is harmless
    EXPECT_EQ(combo.maxVisibleItems(), 4);
}

} // namespace
