// What only a real X11 desktop shows: window frames that come a moment after a window shows
// and go while it is hidden, title bars that take room. Each test starts its own Xvfb with
// openbox and runs its X11 half in a child process (tests/support/x11_session.h); it skips,
// saying why, where Xvfb or openbox is missing.

#include <QApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenuBar>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "calculator/window_place.h"
#include "quillo_extras_fixture.h"
#include "tests/support/x11_session.h"

namespace quillo_extras_test {
namespace {

// Runs the X11 half of a test in a session of its own. The desktop answers a program's
// requests in its own time; on a machine loaded to the full an answer can come after the
// test has looked, so a failed run is run once more in a new session. A window that moves
// on every restart fails both runs.
void RunInSession(const std::string& test)
{
    std::string first;
    for (int run = 0; run < 2; ++run) {
        sparvik_test::X11Session session;
        if (!session.Ok())
            GTEST_SKIP() << session.Reason();
        std::string output;
        if (session.RunChild(test, output))
            return;
        if (run == 0)
            first = output;
        else
            ADD_FAILURE() << first << "\n---- run again ----\n" << output;
    }
}

class QuilloOnX11 : public QuilloExtras {
protected:
    void SetUp() override
    {
        if (!sparvik_test::InX11Child() || QGuiApplication::platformName() != QStringLiteral("xcb"))
            GTEST_SKIP() << "runs inside the X11 session that its parent test starts";
        QuilloExtras::SetUp();
    }

    // Waits until the desktop has framed the shown window, it stands where it was put, and
    // its place has not changed for a while.
    static void Settle(QWidget* w)
    {
        ASSERT_TRUE(QTest::qWaitFor([w] { return calculator::IsFramed(*w); }, 10000))
            << w->windowTitle().toStdString();
        (void)QTest::qWaitFor([w] { return calculator::IsPlaced(*w); }, 3000);
        QRect last = w->frameGeometry();
        for (int still = 0, i = 0; still < 3 && i < 100; ++i) {
            QTest::qWait(40);
            const QRect now = w->frameGeometry();
            still = now == last ? still + 1 : 0;
            last = now;
        }
    }

    // Every shown window of the calculator settled; their outer rectangles by name.
    std::map<std::string, QRect> Places()
    {
        std::map<std::string, QRect> places;
        const std::pair<const char*, QWidget*> windows[] = {
            {"calculator", window.get()}, {"tape", tape.get()}, {"converter", converter.get()},
            {"memory frame", frame.get()}};
        for (const auto& [name, w] : windows) {
            if (!w->isVisible())
                continue;
            Settle(w);
            places[name] = w->frameGeometry();
        }
        return places;
    }

    void ShowMemories()
    {
        window->NewMemory_Click();
        window->NewMemory_Click();
        Settle(frame.get());
    }
};

// The calculator at 75 % with the tape, the converter and two memories, restarted three
// times: every window stands where it stood, at the size it had, the frame included (it
// moved up by a title bar and left by a pixel on every restart). Zoomed on screen in the
// first run and at start in the others: the same 75 % window (a start at 75 % made it
// larger, with an empty band under the keys).
TEST_F(QuilloOnX11, DISABLED_RestartsLeaveEveryWindowWhereItWas)
{
    store->SaveSetting("Quillo", "Settings", "Converter", "True");
    Start();
    Settle(window.get());
    window->ZoomSmall->trigger();
    ShowMemories();
    const std::map<std::string, QRect> first = Places();
    ASSERT_EQ(first.size(), 4u);
    std::vector<QRect> keys;
    for (QWidget* w : window->ControlList())
        keys.push_back(w->geometry());

    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE(run);
        Restart();
        ASSERT_TRUE(window->ZoomSmall->isChecked());
        ShowMemories();
        EXPECT_EQ(Places(), first);
        for (std::size_t i = 0; i < keys.size(); ++i)
            EXPECT_EQ(window->ControlList()[i]->geometry(), keys[i]) << i;
    }
}

// Opening the same memory file again and again puts the frame where the file says, each
// time (it moved up by a title bar each time).
TEST_F(QuilloOnX11, DISABLED_ReopeningAMemoryFileKeepsTheFrameWhereItWas)
{
    Start();
    ShowMemories();
    const std::string path = FilePath("deck.mem");
    prompts.QueueFile(path);
    window->mnuSaveAs_Click();
    prompts.QueueMessage(platform::MsgResult::Ok); // the memories are erased
    prompts.QueueFile(path);
    window->mnuOpen_Click();
    Settle(frame.get());
    const QRect placed = frame->frameGeometry();
    for (int i = 0; i < 3; ++i) {
        prompts.QueueMessage(platform::MsgResult::Ok);
        prompts.QueueFile(path);
        window->mnuOpen_Click();
        Settle(frame.get());
        EXPECT_EQ(frame->frameGeometry(), placed) << i;
    }
    EXPECT_EQ(prompts.Pending(), 0u);
}

// The 75 % window shows its whole menu bar (no "»" overflow); the tape's grid lies inside
// its window, clear of the calculator below it, its last line in full view.
TEST_F(QuilloOnX11, DISABLED_SeventyFivePercentShowsTheMenuBarAndTheTapesLastLine)
{
    Start();
    window->ZoomSmall->trigger();
    Settle(window.get());
    Settle(tape.get());
    for (int i = 0; i < 12; ++i)
        tape->AppendLines(0, {" " + std::to_string(i) + "'- 8 1/2\" "});
    QCoreApplication::processEvents();
    for (QToolButton* b : window->menuBar()->findChildren<QToolButton*>())
        EXPECT_FALSE(b->isVisible()) << "the menu bar overflows";
    for (QAction* menu : window->menuBar()->actions())
        EXPECT_FALSE(window->menuBar()->actionGeometry(menu).isEmpty()) << menu->text().toStdString();

    QTableWidget* grid = tape->Grid1;
    EXPECT_TRUE(tape->rect().contains(grid->geometry())) << "the grid reaches out of its window";
    const QRect gridOnScreen(grid->mapToGlobal(QPoint(0, 0)), grid->size());
    EXPECT_LE(gridOnScreen.bottom(), window->frameGeometry().top()) << "the tape's foot is behind the calculator";
    const int last = tape->TapeRows[0];
    const QRect lastRow = grid->visualRect(grid->model()->index(last, 0));
    EXPECT_TRUE(grid->viewport()->rect().contains(lastRow)) << "the last line is cut off";
}

TEST(QuilloX11, RestartsLeaveEveryWindowWhereItWas)
{
    RunInSession("QuilloOnX11.DISABLED_RestartsLeaveEveryWindowWhereItWas");
}

TEST(QuilloX11, ReopeningAMemoryFileKeepsTheFrameWhereItWas)
{
    RunInSession("QuilloOnX11.DISABLED_ReopeningAMemoryFileKeepsTheFrameWhereItWas");
}

TEST(QuilloX11, SeventyFivePercentShowsTheMenuBarAndTheTapesLastLine)
{
    RunInSession("QuilloOnX11.DISABLED_SeventyFivePercentShowsTheMenuBarAndTheTapesLastLine");
}

} // namespace
} // namespace quillo_extras_test
