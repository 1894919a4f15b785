/*
 * Hosts the memory windows as sub-windows of a QMdiArea and keeps their tiling in step with the
 * frame's own size. A resize or a change of state leads to MDIForm_Resize, which sets the windows
 * that stay on top, gives the memory windows one width, computes a grid from Sizes, snaps the
 * frame to it and moves the windows to their places. The snap raises a further resize event, so
 * SkipResize and the shared book_.FrameBusy decide which passes do the work. Closing runs
 * MDIForm_Unload, which resets the book and the tapes and hides the frame instead of destroying
 * it.
 */
#include "calculator/memory_frame.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>

#include <algorithm>

#include "calculator/calculator_window.h"
#include "calculator/key_widgets.h"
#include "calculator/memory_form.h"
#include "calculator/tape_window.h"
#include "calculator/window_place.h"
#include "common/twips.h"
#include "platform/captions.h"

namespace calculator {

namespace {

// The designed client area.
constexpr int kClientWidth = 1935;
constexpr int kClientHeight = 630;
// The width the frame takes when it closes.
constexpr int kClosedWidth = 2055;

} // namespace

MemoryTiling FrameResizeTiling(const TilingSizes& s)
{
    TileGrid g = ClientGrid(s, s.rowHeight);
    // One line more, once.
    if (g.cols * g.rows < s.windowCount) {
        // The longer direction grows, rows on a tie: 2 columns by 1 row for 3 windows becomes 3 by
        // 1, while 2 by 2 for 5 windows becomes 2 columns by 3 rows.
        if (g.cols > g.rows)
            ++g.cols;
        else
            ++g.rows;
    }
    return PlaceOnGrid(s, g);
}

MDIForm1::MDIForm1(MemoryBook& book, frmTape& tape, QWidget* parent)
    : QMainWindow(parent), book_(book), tape_(tape)
{
    setWindowTitle(QStringLiteral("Memory"));
    KeepOuterPlace(*this);
    FitCaption();
    Area = new QMdiArea(this);
    Area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Area->setFrameShape(QFrame::NoFrame);
    Area->setBackground(palette().brush(QPalette::Dark));
    setCentralWidget(Area);
    resize(PixelsOf(kClientWidth), PixelsOf(kClientHeight));
    connect(Area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* window) {
        for (MemoryForm* form : windows_) {
            if (window && form->SubWindow() == window)
                form->Form_Activate();
        }
    });
}

MDIForm1::~MDIForm1()
{
    // The windows close as the frame goes: their handlers must not run into it.
    disconnect(Area, nullptr, this, nullptr);
    for (MemoryForm* form : windows_)
        form->Detach();
    windows_.clear();
}

MemoryForm* MDIForm1::AddMemoryWindow()
{
    // addSubWindow gives the form to its sub-window, which is deleted on close; windows_ and
    // MemoryList only borrow the pointer.
    auto* form = new MemoryForm(*this);
    QMdiSubWindow* window = Area->addSubWindow(form, Qt::SubWindow | Qt::CustomizeWindowHint |
                                                         Qt::WindowTitleHint |
                                                         Qt::WindowCloseButtonHint);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowIcon(QIcon());
    window->setMinimumSize(1, 1);
    if (window->layout())
        window->layout()->setSizeConstraint(QLayout::SetNoConstraint);
    form->setMinimumSize(0, 0);
    form->SetSubWindow(window);
    book_.MemoryHeight = FittedMemoryHeight(*window, *form->Label1);
    // The designed size.
    window->resize(PixelsOf(kFirstMemoryWidth), PixelsOf(book_.NamedMemoryHeight()));
    window->installEventFilter(form);
    // Listed before Form_Load, so a tiling pass started while the form loads already counts it.
    windows_.push_back(form);
    form->Form_Load();
    return form;
}

// Both lists drop the pointer: ApplyPlaces walks MemoryList, a separate copy that would otherwise
// keep a deleted form. A form in neither list changes nothing.
void MDIForm1::RemoveMemoryWindow(MemoryForm* form)
{
    windows_.erase(std::remove(windows_.begin(), windows_.end(), form), windows_.end());
    MemoryList.erase(std::remove(MemoryList.begin(), MemoryList.end(), form), MemoryList.end());
}

double MDIForm1::LeftTwips() const { return common::PixelsToTwips(OuterRect(*this).x()); }
double MDIForm1::TopTwips() const { return common::PixelsToTwips(OuterRect(*this).y()); }
double MDIForm1::WidthTwips() const { return common::PixelsToTwips(OuterRect(*this).width()); }
double MDIForm1::HeightTwips() const { return common::PixelsToTwips(OuterRect(*this).height()); }
double MDIForm1::ClientWidth() const { return common::PixelsToTwips(Area->viewport()->width()); }
double MDIForm1::ClientHeight() const { return common::PixelsToTwips(Area->viewport()->height()); }

void MDIForm1::SetOuterSize(double width, double height)
{
    SetOuterGeometryTwips(*this, LeftTwips(), TopTwips(), width, height);
}

bool MDIForm1::IsNormal() const
{
    return !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

double MDIForm1::ScreenWidth() const
{
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? common::PixelsToTwips(s->geometry().width()) : 0;
}

double MDIForm1::ScreenHeight() const
{
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? common::PixelsToTwips(s->geometry().height()) : 0;
}

TilingSizes MDIForm1::Sizes(int memoryWidth, double windowHeight) const
{
    TilingSizes s;
    s.frameWidth = WidthTwips();
    s.frameHeight = HeightTwips();
    // A frame not yet laid out reads its client area from the window's own size.
    s.clientWidth = ClientWidth();
    s.clientHeight = ClientHeight();
    s.memoryWidth = memoryWidth;
    s.windowHeight = windowHeight;
    // MemoryCount is 1 when there are no memories, the value MDIForm_Unload restores, so a count
    // of 4 means 3 windows.
    s.windowCount = std::max(0, book_.MemoryCount - 1);
    s.frameNormal = IsNormal();
    s.screenWidth = ScreenWidth();
    s.screenHeight = ScreenHeight();
    s.rowHeight = book_.MemoryHeight;
    return s;
}

void MDIForm1::ApplyPlaces(const std::vector<MemoryForm*>& list, const MemoryTiling& tiling)
{
    for (size_t j = 0; j < tiling.places.size() && j < list.size(); ++j) {
        if (tiling.places[j])
            list[j]->MoveTo(tiling.places[j]->x, tiling.places[j]->y);
    }
}

void MDIForm1::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    MDIForm_Resize();
}

void MDIForm1::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        MDIForm_Resize();
    else if (event->type() == QEvent::WindowTitleChange)
        FitCaption();
}

void MDIForm1::FitCaption()
{
    // Never narrower than its caption (a file's title) needs, up to half the screen; the
    // columns of memory windows then leave some workspace at the right.
    const int need = platform::CaptionFitWidth(windowTitle(), 3, this);
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const int limit = s ? s->geometry().width() / 2 : need;
    // On a screen 1920 pixels wide, a caption needing 1200 gives a minimum of 960, one needing 700
    // gives 700.
    setMinimumWidth(std::max(0, std::min(need, limit)));
}

void MDIForm1::closeEvent(QCloseEvent* event)
{
    int cancel = 0;
    // The unload always sets cancel, so the close is refused and the frame, by then hidden, can be
    // shown again.
    MDIForm_Unload(cancel);
    if (cancel)
        event->ignore();
    else
        event->accept();
}

void MDIForm1::AdjustBands()
{
    if (!isVisible() || !calculator_)
        return;
    const bool maximized = windowState() & Qt::WindowMaximized;
    if (windowState() & Qt::WindowMinimized)
        return;
    SetTopmost(*this, !maximized);
    if (converter_ && converter_->TopWindow() && converter_->TopWindow()->isVisible())
        SetTopmost(*converter_->TopWindow(), true);
    if (tape_.isVisible())
        SetTopmost(tape_, true);
    SetTopmost(*calculator_, true);
    if (calculator_->Equal)
        calculator_->Equal->setFocus(Qt::OtherFocusReason);
}

void MDIForm1::MDIForm_Resize()
{
    // 1. Window bands.
    AdjustBands();
    // 2. Echo guard.
    if (SkipResize == 1 && book_.MemoryCount > 2) {
        // With two or more memories (MemoryCount above 2) a pass leaves SkipResize at 1, and the
        // resize event raised by its own snap ends here and clears the flag. With fewer, the flag
        // is not consulted and the pass goes on.
        SkipResize = 0;
        return;
    }
    // MDIForm_Unload sets FrameBusy while it resizes and closes, so its own events do not tile
    // windows that are going away.
    if (book_.FrameBusy == 1)
        return;
    SkipResize = 1;
    // With no memory window there is nothing to tile and nothing to measure the frame by:
    // the frame keeps its size.
    if (windows_.empty())
        return;
    // 3. The widest memory window.
    for (MemoryForm* form : windows_) {
        // MemoryWidth only grows here: 3600 with windows of 3000 and 4200 becomes 4200. A width
        // that Whole16 cannot convert is passed over.
        if (form->Width() > book_.MemoryWidth) {
            if (const auto w = Whole16(form->Width()))
                book_.MemoryWidth = *w;
        }
    }
    // 4. The common width, and the list.
    const std::vector<MemoryForm*> list = windows_;
    // A copy is walked because a handler run by the resizing may change windows_ and invalidate
    // its iterators; emptiness is tested again below because front() needs an element.
    for (MemoryForm* form : list)
        form->SetWidth(book_.MemoryWidth);
    if (book_.MemoryCount > 1)
        MemoryList = windows_;
    if (windows_.empty())
        return;
    // 5-9. The grid, measured by the first memory window; the frame snaps to it.
    const MemoryTiling tiling = FrameResizeTiling(Sizes(book_.MemoryWidth, windows_.front()->Height()));
    if (tiling.frameSize && IsNormal())
        SetOuterSize(tiling.frameSize->first, tiling.frameSize->second);
    ApplyPlaces(MemoryList, tiling);
}

void MDIForm1::MDIForm_Unload(int& Cancel)
{
    book_.FrameBusy = 1;
    // Back to the normal state first, so that the size set next applies to the frame itself and
    // not to a maximised one.
    setWindowState(Qt::WindowNoState);
    SetOuterSize(kClosedWidth, HeightTwips());
    setWindowTitle(QStringLiteral("Memory"));
    hide();
    const std::vector<MemoryForm*> open = windows_;
    // Newest first, and over a copy, since a form that closes leaves windows_ through
    // RemoveMemoryWindow.
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        (*it)->CloseWindow();
    // Column 0, the calculator's own tape, stays, and so does its row count.
    tape_.SetCols(1);
    tape_.TapeRows.resize(1);
    book_.MemoryNames.resize(1);
    book_.MemoryCount = 1;
    book_.NextMemoryNumber = 1;
    Cancel = 1;
    hide();
    book_.FrameBusy = 0;
}

} // namespace calculator
