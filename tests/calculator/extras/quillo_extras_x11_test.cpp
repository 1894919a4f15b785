// What only a real X11 desktop shows: window frames that come a moment after a window shows
// and go while it is hidden, title bars that take room, a window manager that starts after
// the windows showed. Each test starts its own Xvfb with openbox and runs its X11 half in a
// child process (tests/support/x11_session.h); it skips, saying why, where Xvfb or openbox
// is missing. The tests wait for the window manager's answers, never for a time.

#include <QApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenuBar>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolButton>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "calculator/window_place.h"
#include "quillo_extras_fixture.h"
#include "tests/support/x11_session.h"

namespace quillo_extras_test {
namespace {

// The longest wait for an answer of the desktop: far beyond what a machine busy to the full
// takes, it ends only a wait for an answer that never comes.
constexpr int kDesktopAnswerMs = 60000;

// Where the desktop shows the window: its inner rectangle grown by the frame, which the
// window is asked for afresh (a widget's own frame geometry is brought up to date only by a
// move or a resize, and a desktop that frames a window already shown need do neither).
QRect OnScreen(const QWidget& w)
{
    const QMargins m = w.windowHandle() ? w.windowHandle()->frameMargins() : QMargins();
    return QRect(w.geometry().topLeft() - QPoint(m.left(), m.top()), w.geometry().size().grownBy(m));
}

// Runs the X11 half of a test in a session of its own; without `manager` the session has no
// window manager until the test starts one.
void RunInSession(const std::string& test, bool manager = true)
{
    sparvik_test::X11Session session(manager);
    if (!session.Ok())
        GTEST_SKIP() << session.Reason();
    std::string output;
    EXPECT_TRUE(session.RunChild(test, output)) << output;
}

class QuilloOnX11 : public QuilloExtras {
protected:
    void SetUp() override
    {
        if (!sparvik_test::InX11Child() || QGuiApplication::platformName() != QStringLiteral("xcb"))
            GTEST_SKIP() << "runs inside the X11 session that its parent test starts";
        QuilloExtras::SetUp();
    }

    // Waits until the desktop has framed the shown window and it stands where it was put,
    // and the window manager has answered every request made so far without moving it: the
    // place is the one it keeps. `managed`: a window manager runs (else the server maps the
    // windows as they are, and there is nothing to wait for but the mapping).
    static void Settle(QWidget* w, bool managed = true)
    {
        const std::string title = w->windowTitle().toStdString();
        ASSERT_TRUE(QTest::qWaitFor([w] { return calculator::IsFramed(*w); }, kDesktopAnswerMs)) << title;
        QRect before;
        for (int round = 0; round < 100; ++round) {
            ASSERT_TRUE(QTest::qWaitFor([w] { return calculator::IsPlaced(*w); }, kDesktopAnswerMs)) << title;
            if (!managed)
                return;
            before = OnScreen(*w);
            ASSERT_TRUE(sparvik_test::DesktopSync::Wait(kDesktopAnswerMs)) << "the window manager did not answer";
            if (calculator::IsPlaced(*w) && OnScreen(*w) == before)
                return;
        }
        ADD_FAILURE() << title << " never came to rest";
    }

    // Every shown window of the calculator settled; their outer rectangles by name.
    std::map<std::string, QRect> Places(bool managed = true)
    {
        std::map<std::string, QRect> places;
        const std::pair<const char*, QWidget*> windows[] = {
            {"calculator", window.get()}, {"tape", tape.get()}, {"converter", converter.get()},
            {"memory frame", frame.get()}};
        for (const auto& [name, w] : windows) {
            if (!w->isVisible())
                continue;
            Settle(w, managed);
            places[name] = OnScreen(*w);
        }
        return places;
    }

    void ShowMemories(bool managed = true)
    {
        window->NewMemory_Click();
        window->NewMemory_Click();
        Settle(frame.get(), managed);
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
// time (it moved up by a title bar each time; and, on a busy desktop, now and then: the
// frame's resize put it into the always-on-top band again, which moved it by the frame Qt
// knew of before the desktop had framed it again).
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
    const QRect placed = OnScreen(*frame);
    for (int i = 0; i < 3; ++i) {
        prompts.QueueMessage(platform::MsgResult::Ok);
        prompts.QueueFile(path);
        window->mnuOpen_Click();
        Settle(frame.get());
        EXPECT_EQ(OnScreen(*frame), placed) << i;
    }
    EXPECT_EQ(prompts.Pending(), 0u);
}

// The memory frame put into the always-on-top band where it already is (each resize of the
// frame does that), taken out of the band and put back: while it is framed, and just after
// it was shown again, before the desktop frames it again. It stays where it stood. (Taken out
// or put back before the desktop had framed it again, it was placed by the frame Qt knew
// of, which is none then: the desktop set it a title bar higher and a pixel to the left.)
// The X server is held while the frame is shown and changes band, so that the desktop
// frames it only after both.
TEST_F(QuilloOnX11, DISABLED_PuttingAWindowIntoTheTopBandLeavesItWhereItStood)
{
    Start();
    ShowMemories();
    const QRect placed = OnScreen(*frame);
    struct Step {
        const char* name;
        bool onTop;
        bool shownAgain;
    };
    const Step steps[] = {
        {"in again", true, false},         {"out", false, false},
        {"back in", true, false},          {"in again, shown again", true, true},
        {"out, shown again", false, true}, {"back in, shown again", true, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.shownAgain) {
            frame->hide();
            ASSERT_TRUE(sparvik_test::DesktopSync::Wait(kDesktopAnswerMs)) << "the window manager did not answer";
            const sparvik_test::ServerHeld held;
            frame->show();
            calculator::SetTopmost(*frame, step.onTop);
        } else {
            calculator::SetTopmost(*frame, step.onTop);
        }
        Settle(frame.get());
        EXPECT_EQ(frame->windowFlags().testFlag(Qt::WindowStaysOnTopHint), step.onTop);
        EXPECT_EQ(OnScreen(*frame), placed);
    }
}

// A window manager that starts after the windows showed (a desktop slow to start) frames
// them late: the calculator, its tape and the converter keep the outer sizes they were
// given, as ones framed from the start, and restarted under the desktop each has the size it
// had (the converter came back a title bar shorter and the calculator's keys did not fit
// their frame: both had been sized for no frame, and the program never saw the frame come).
// Where the desktop puts a frame it adds round a window already shown is its own choice, so
// the places are not compared; nor is the memory frame, which snaps to the grid of its
// memory windows when the frame takes room from it.
TEST_F(QuilloOnX11, DISABLED_AWindowManagerThatStartsLateLeavesEveryWindowAsGiven)
{
    store->SaveSetting("Quillo", "Settings", "Converter", "True");
    Start();
    Settle(window.get(), false);
    window->ZoomSmall->trigger();
    ShowMemories(false);
    ASSERT_EQ(Places(false).size(), 4u);

    const sparvik_test::WindowManager manager(qEnvironmentVariable("DISPLAY").toStdString());
    ASSERT_TRUE(manager.Ok()) << manager.Reason();
    const std::map<std::string, QRect> framedLate = Places();
    ASSERT_EQ(framedLate.size(), 4u);
    for (QWidget* w : {static_cast<QWidget*>(window.get()), static_cast<QWidget*>(converter.get()),
                       static_cast<QWidget*>(frame.get())})
        EXPECT_GT(OnScreen(*w).height(), w->geometry().height()) << w->windowTitle().toStdString() << " unframed";

    Restart();
    ASSERT_TRUE(window->ZoomSmall->isChecked());
    ShowMemories();
    const std::map<std::string, QRect> restarted = Places();
    for (const char* name : {"calculator", "tape", "converter"}) {
        ASSERT_TRUE(framedLate.count(name) && restarted.count(name)) << name;
        EXPECT_EQ(restarted.at(name).size(), framedLate.at(name).size()) << name;
    }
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
    EXPECT_LE(gridOnScreen.bottom(), OnScreen(*window).top()) << "the tape's foot is behind the calculator";
    const int last = tape->TapeRows[0];
    const QRect lastRow = grid->visualRect(grid->model()->index(last, 0));
    EXPECT_TRUE(grid->viewport()->rect().contains(lastRow)) << "the last line is cut off";
}

// A session is ready only once its window manager manages the display: it holds the
// manager selection of the screen (WM_S0). The program started before it (on a busy
// machine openbox may come seconds after the server) showed its windows unframed, and the
// restarts compared places made with and without a frame.
TEST(QuilloX11, TheSessionsWindowManagerRunsBeforeTheProgramStarts)
{
    sparvik_test::X11Session session;
    if (!session.Ok())
        GTEST_SKIP() << session.Reason();
    xcb_connection_t* c = xcb_connect(session.Display().c_str(), nullptr);
    ASSERT_EQ(xcb_connection_has_error(c), 0);
    const char* name = "WM_S0";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    ASSERT_NE(atom, nullptr);
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom->atom), nullptr);
    ASSERT_NE(owner, nullptr);
    EXPECT_NE(owner->owner, xcb_window_t(XCB_WINDOW_NONE)) << "no window manager yet";
    std::free(owner);
    std::free(atom);
    xcb_disconnect(c);
}

TEST(QuilloX11, RestartsLeaveEveryWindowWhereItWas)
{
    RunInSession("QuilloOnX11.DISABLED_RestartsLeaveEveryWindowWhereItWas");
}

TEST(QuilloX11, ReopeningAMemoryFileKeepsTheFrameWhereItWas)
{
    RunInSession("QuilloOnX11.DISABLED_ReopeningAMemoryFileKeepsTheFrameWhereItWas");
}

TEST(QuilloX11, PuttingAWindowIntoTheTopBandLeavesItWhereItStood)
{
    RunInSession("QuilloOnX11.DISABLED_PuttingAWindowIntoTheTopBandLeavesItWhereItStood");
}

TEST(QuilloX11, AWindowManagerThatStartsLateLeavesEveryWindowAsGiven)
{
    RunInSession("QuilloOnX11.DISABLED_AWindowManagerThatStartsLateLeavesEveryWindowAsGiven", false);
}

TEST(QuilloX11, SeventyFivePercentShowsTheMenuBarAndTheTapesLastLine)
{
    RunInSession("QuilloOnX11.DISABLED_SeventyFivePercentShowsTheMenuBarAndTheTapesLastLine");
}

} // namespace
} // namespace quillo_extras_test
