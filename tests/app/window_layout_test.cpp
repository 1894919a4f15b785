// The window's layout pass: its arithmetic for three window sizes and the bars, and the pass
// applied to the window's widgets: sizes, the minimum size, the start-up and minimized cases,
// and the view drawn again after every pass.
#include <QApplication>
#include <QFrame>
#include <QMenuBar>
#include <QStatusBar>

#include "app/toolbar.h"
#include "app/window_layout.h"
#include "app_fixture.h"
#include "input/input_panel.h"
#include "input/panel_controls.h"
#include "input/tab_strip.h"
#include "platform/picture_box.h"

namespace {

using app_test::AppFixture;
using Load = frmDocument::LoadResult;

struct LayoutCase {
    const char* what;
    app::LayoutInput in;
    app::WindowLayout out;
};

// Worked out by hand from the layout's constants: toolbar 360, bay bar 420, status bar 285;
// the drawing frame 4325 narrower than the window and 1350 plus the bars shorter; the box
// 4 pixels (60 twips) smaller than its frame; the client area 825 twips shorter than the window.
TEST(WindowLayoutArithmetic, ThreeWindowSizes)
{
    // clang-format off
    const LayoutCase cases[] = {
        {"smallest window, toolbar and status bar",
         {9400, 7000, 6175, true, false, true, 15, 15},
         {360, 0, 285, 360, 5530, 5075, 5005, 5015, 4945, 5005}},
        {"larger window with the bay bar",
         {12000, 9000, 8175, true, true, true, 15, 15},
         {360, 420, 285, 780, 7110, 7675, 6585, 7615, 6525, 6585}},
        {"large window, no toolbar, no status bar",
         {15000, 10500, 9675, false, false, false, 15, 15},
         {0, 0, 0, 0, 9675, 10675, 9150, 10615, 9090, 9150}},
        {"the bay bar alone",
         {9400, 7000, 6175, false, true, false, 15, 15},
         {0, 420, 0, 420, 5755, 5075, 5230, 5015, 5170, 5230}},
        {"twelve twips a pixel",
         {9400, 7000, 6175, true, false, true, 12, 12},
         {360, 0, 285, 360, 5530, 5075, 5005, 5027, 4957, 5005}},
    };
    // clang-format on
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.what);
        const app::WindowLayout l = app::LayOutWindow(c.in);
        EXPECT_EQ(l.toolbar, c.out.toolbar);
        EXPECT_EQ(l.bayBar, c.out.bayBar);
        EXPECT_EQ(l.statusBar, c.out.statusBar);
        EXPECT_EQ(l.mainTop, c.out.mainTop);
        EXPECT_EQ(l.mainHeight, c.out.mainHeight);
        EXPECT_EQ(l.frameWidth, c.out.frameWidth);
        EXPECT_EQ(l.frameHeight, c.out.frameHeight);
        EXPECT_EQ(l.boxWidth, c.out.boxWidth);
        EXPECT_EQ(l.boxHeight, c.out.boxHeight);
        EXPECT_EQ(l.inputTabsHeight, c.out.inputTabsHeight);
    }
}

TEST(WindowLayoutArithmetic, HidingABarMovesAndGrowsTheViewArea)
{
    const app::LayoutInput all{12000, 9000, 8175, true, true, true, 15, 15};
    const app::WindowLayout base = app::LayOutWindow(all);
    app::LayoutInput in = all;
    in.toolbar = false;
    EXPECT_EQ(app::LayOutWindow(in).mainTop, base.mainTop - 360);
    EXPECT_EQ(app::LayOutWindow(in).mainHeight, base.mainHeight + 360);
    in = all;
    in.statusBar = false;
    EXPECT_EQ(app::LayOutWindow(in).mainTop, base.mainTop);
    EXPECT_EQ(app::LayOutWindow(in).mainHeight, base.mainHeight + 285);
    in = all;
    in.bayBar = false;
    EXPECT_EQ(app::LayOutWindow(in).mainTop, base.mainTop - 420);
    EXPECT_EQ(app::LayOutWindow(in).mainHeight, base.mainHeight + 420);
    EXPECT_EQ(app::AtLeast(9399, 9400), 9400);
    EXPECT_EQ(app::AtLeast(9401, 9400), 9401);
}

class WindowLayout : public AppFixture {
protected:
    WindowLayout()
    {
        realPanel = true;
        roofCalculation = true;
        windowParts = true;
    }
    frmDocument& Loaded()
    {
        frmDocument& w = MakeWindow();
        EXPECT_EQ(w.Form_Load(), Load::Completed);
        return w;
    }
    void Choose(input::InputPanel& p, const char* text)
    {
        const int position = p.cboType().findText(QString::fromUtf8(text));
        p.cboType().setCurrentIndex(position);
        emit p.cboType().activated(position);
    }
    // The client area's height in pixels: below the menu bar, the status bar included.
    static int Client(const frmDocument& w) { return w.height() - w.menuBar()->height(); }

    // What the pass gives the drawing frame, the box and the input tabs of the window as it
    // stands: the arithmetic's width; its height unless the Design page is shorter.
    void ExpectDrawingArea(frmDocument& w, int frameWidth, int frameHeight)
    {
        const QFrame& frame = w.drawingFrame();
        EXPECT_EQ(frame.width(), frameWidth);
        const QRect page = w.viewTabs()->PageArea();
        EXPECT_EQ(frame.height(), std::min(frameHeight, page.height() - frame.y()));
        EXPECT_LE(frame.geometry().bottom(), page.height());
        // Picture1 stays 2 pixels in, 4 pixels narrower and shorter.
        EXPECT_EQ(w.picture1().geometry(), QRect(2, 2, frame.width() - 4, frame.height() - 4));
        // The input tabs span the frame's top and height.
        const input::TabStrip& inputTabs = w.inputPanel()->InputTabs();
        EXPECT_EQ(inputTabs.y(), frame.y());
        EXPECT_EQ(inputTabs.height(), frame.height());
        EXPECT_EQ(inputTabs.x(), 8);
        EXPECT_EQ(frame.pos(), QPoint(266, 8));
    }
};

TEST_F(WindowLayout, ThreeWindowSizes)
{
    frmDocument& w = Loaded();
    struct Size {
        int width, height;
        int frameWidth;
    };
    // The frame is (width * 15 + 120 - 4325) / 15 pixels wide: the width less 280.
    for (const Size s : {Size{700, 520, 420}, Size{800, 600, 520}, Size{1000, 700, 720}}) {
        SCOPED_TRACE(std::to_string(s.width) + " x " + std::to_string(s.height));
        w.resize(s.width, s.height);
        QApplication::processEvents();
        ASSERT_EQ(w.size(), QSize(s.width, s.height));
        const int client = Client(w);
        // The view area under the toolbar (24 pixels), down to the status bar (19 pixels).
        EXPECT_EQ(w.mainArea().geometry(), QRect(0, 24, w.width(), client - 24 - 19));
        EXPECT_EQ(w.statusBar()->height(), 19);
        EXPECT_EQ(w.toolbar().geometry(), QRect(0, 0, w.width(), 24));
        // Frame height: client * 15 + 825 - 1350 - 360 - 285 twips, the client less 78 pixels.
        ExpectDrawingArea(w, s.frameWidth, client - 78);
        // The layout box fills the page of the other tabs.
        EXPECT_EQ(w.layoutArea().size(), w.viewTabs()->PageArea().size());
        EXPECT_EQ(w.picture3().size(), w.layoutArea().size());
        EXPECT_EQ(w.state().m_InResize, 0);
    }
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
    w.close();
}

TEST_F(WindowLayout, TheBarsMoveTheViewArea)
{
    frmDocument& w = Loaded();
    input::InputPanel& p = *w.inputPanel();
    w.resize(800, 600);
    QApplication::processEvents();
    const int client = Client(w);

    // The bay bar: 28 pixels under the toolbar.
    Choose(p, "Bay Roof");
    EXPECT_EQ(p.Toolbar1().geometry(), QRect(0, 24, 800, 28));
    EXPECT_EQ(w.mainArea().geometry(), QRect(0, 52, 800, client - 52 - 19));
    ExpectDrawingArea(w, 520, client - 78 - 28);

    // View > Toolbar: the toolbar goes, the view area moves up.
    w.mnuViewToolbar_Click();
    EXPECT_TRUE(w.toolbar().isHidden());
    EXPECT_EQ(p.Toolbar1().y(), 0);
    EXPECT_EQ(w.mainArea().geometry(), QRect(0, 28, 800, client - 28 - 19));

    // View > Status Bar: the view area reaches the bottom.
    Choose(p, "Common Gable");
    w.mnuViewStatusBar_Click();
    EXPECT_EQ(w.mainArea().geometry(), QRect(0, 0, 800, Client(w)));
    ExpectDrawingArea(w, 520, Client(w) - 78 + 24 + 19);
    w.mnuViewToolbar_Click();
    w.mnuViewStatusBar_Click();
    EXPECT_EQ(w.mainArea().geometry(), QRect(0, 24, 800, client - 24 - 19));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
    w.close();
}

TEST_F(WindowLayout, TheWindowKeepsItsSmallestSize)
{
    frmDocument& w = Loaded();
    // 9400 x 7000 twips outside: a client area of 9280 x 6175 twips, 619 x 412 pixels.
    w.resize(300, 200);
    QApplication::processEvents();
    EXPECT_EQ(w.width(), 619);
    EXPECT_EQ(Client(w), 412);
    EXPECT_EQ(w.state().m_InResize, 0);
    // 619 pixels make the window 9405 twips wide outside, the drawing frame 5080 twips.
    EXPECT_EQ(w.drawingFrame().width(), 339);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
    w.close();
}

TEST_F(WindowLayout, NothingBeforeStartUpAndTheViewDrawnEvenWhenMinimized)
{
    frmDocument& w = MakeWindow();
    // Before start-up has set `loaded`, a pass does nothing.
    const QRect frame = w.drawingFrame().geometry();
    w.Form_Resize();
    EXPECT_EQ(w.drawingFrame().geometry(), frame);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
    ASSERT_EQ(w.Form_Load(), Load::Completed);

    // A minimized window keeps its layout, and its view is drawn again.
    w.resize(800, 600);
    QApplication::processEvents();
    const QRect placed = w.drawingFrame().geometry();
    w.showMinimized();
    QApplication::processEvents();
    w.picture1().Cls();
    w.Form_Resize();
    EXPECT_TRUE(w.isMinimized());
    EXPECT_EQ(w.drawingFrame().geometry(), placed);
    EXPECT_TRUE(w.picture1().HasPicture());
    w.close();
}

TEST_F(WindowLayout, EveryPassDrawsTheViewOfTheTabShown)
{
    frmDocument& w = Loaded();
    input::TabStrip& tabs = *w.viewTabs();
    for (int tab : {0, 1}) {
        SCOPED_TRACE(tab);
        tabs.SetCurrentTab(tab);
        platform::PictureBox& box = tab == 0 ? w.picture1() : w.picture3();
        EXPECT_TRUE(box.HasPicture());
        for (QSize size : {QSize(700, 520), QSize(900, 640)}) {
            box.Cls();
            w.resize(size);
            QApplication::processEvents();
            EXPECT_TRUE(box.HasPicture());
            // The drawing is fitted to the box's new size: not blank across the box.
            const QImage shot = box.Snapshot();
            EXPECT_EQ(shot.size(), box.contentsRect().size());
        }
    }
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
    w.close();
}

} // namespace
