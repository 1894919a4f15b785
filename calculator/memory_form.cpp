/*
 * Runs a single memory window: its name, value, size and its part in the shared bookkeeping.
 * Resize and close events of the sub-window that holds it arrive in eventFilter and go to
 * Form_Resize and Form_Unload. Form_Resize spreads one width and height over all memory windows by
 * way of MemoryBook and then tiles them, with MemoryResizeState stopping the events this causes
 * from starting another pass. Callers give sizes in twips; the sub-window keeps them in whole
 * pixels.
 */
#include "calculator/memory_form.h"

#include <QEvent>
#include <QLayout>
#include <QMdiSubWindow>

#include <algorithm>
#include <cmath>

#include "calculator/drag_controller.h"
#include "calculator/key_widgets.h"
#include "calculator/memory_frame.h"
#include "calculator/tape_window.h"
#include "common/numbers.h"
#include "common/numtext.h"
#include "common/twips.h"

namespace calculator {

namespace {

// Designed colours (&HBBGGRR): grey window, pale yellow value.
constexpr std::uint32_t kGrey = 8421504;
constexpr std::uint32_t kPaleYellow = 8454143;
constexpr int kLabelLeft = 270;
constexpr int kLabelHeight = 285;
// The label's left offset of 270 plus 105 for the rest: a window 1935 wide gets a label of 1560.
constexpr int kLabelMargin = 375;

} // namespace

// Differs from ArrangeTiling in counting rows by the common height, whatever the last window
// measures: a client height of 1500 gives 3 rows at 585, where a last window of 630 would give 2
// there.
MemoryTiling TileMemoriesTiling(const TilingSizes& s)
{
    TileGrid g = ClientGrid(s, s.rowHeight);
    GrowGridWithinScreen(s, s.rowHeight, g);
    return PlaceOnGrid(s, g);
}

MemoryForm::MemoryForm(MDIForm1& frame) : frame_(frame)
{
    setAutoFillBackground(true);
    Label1 = new MouseLabel(this);
    ShowValueText(*Label1, "0.");
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label1->setAutoFillBackground(true);
    QFont f = Label1->font();
    f.setPointSizeF(9.75);
    Label1->setFont(f);
    // Kept apart from the label's current font, so that each fitting starts from the designed size
    // and a shorter value can grow back.
    valueFont_ = f;
    Label1->setGeometry(PixelsOf(kLabelLeft), 0, PixelsOf(1575), PixelsOf(kLabelHeight));
    connect(Label1, &MouseLabel::doubleClicked, this, &MemoryForm::Label1_DblClick);
    SetBackColor(kGrey);
    SetReadoutColor(kPaleYellow);
}

MemoryForm::~MemoryForm() = default;

std::string MemoryForm::Caption() const
{
    // SetCaption writes both titles, so a name given before the sub-window is set can still be
    // read here.
    return window_ ? window_->windowTitle().toStdString() : windowTitle().toStdString();
}

void MemoryForm::SetCaption(const std::string& caption)
{
    const QString text = QString::fromStdString(caption);
    setWindowTitle(text);
    if (window_)
        window_->setWindowTitle(text);
}

std::string MemoryForm::Value() const { return SourceCaption(Label1); }

void MemoryForm::SetValue(const std::string& text)
{
    ShowValueText(*Label1, text);
    FitValueFont();
}

void MemoryForm::FitValueFont()
{
    FitTextWidth(*Label1, valueFont_, 4);
}

int MemoryForm::Number() const
{
    // The initial tag "0" is too short and gives 0; "memory 12" leaves " 12", which gives 12.
    if (Label1Tag.size() <= 6)
        return 0;
    const double n = common::LeadingNumber(Label1Tag.substr(6));
    return common::FitsInt32(n) ? static_cast<int>(n) : 0;
}

void MemoryForm::SetBackColor(std::uint32_t rgb)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, ColorFromRgb(rgb));
    setPalette(p);
}

void MemoryForm::SetReadoutColor(std::uint32_t rgb)
{
    SetBlackTextOn(*Label1, rgb);
}

// These four read whole pixels back, so a size set in twips may return slightly changed; without a
// sub-window they give 0.
double MemoryForm::Left() const { return window_ ? common::PixelsToTwips(window_->x()) : 0; }
double MemoryForm::Top() const { return window_ ? common::PixelsToTwips(window_->y()) : 0; }
double MemoryForm::Width() const { return window_ ? common::PixelsToTwips(window_->width()) : 0; }
double MemoryForm::Height() const { return window_ ? common::PixelsToTwips(window_->height()) : 0; }

void MemoryForm::Move(double left, double top, double width, double height)
{
    if (window_)
        SetOuterGeometryTwips(*window_, left, top, width, height);
}

void MemoryForm::MoveTo(double left, double top)
{
    if (window_)
        window_->move(PixelsOf(left), PixelsOf(top));
}

void MemoryForm::SetWidth(double width)
{
    // Half a twip of tolerance absorbs the rounding of the conversion from pixels.
    if (!window_ || !std::isfinite(width) || std::fabs(width - Width()) < 0.5)
        return; // the same width: no change, no resize
    const QSize before = window_->size();
    window_->resize(std::max(1, PixelsOf(width)), before.height());
    // Finer than a pixel, or a window not shown: no event came, run the handling here.
    if (window_->size() == before || !window_->isVisible())
        Form_Resize();
}

void MemoryForm::Detach()
{
    // Also makes a later Form_Unload return at once, so the memory count is left alone while the
    // frame goes.
    unloaded_ = true;
    if (window_)
        window_->removeEventFilter(this);
}

void MemoryForm::CloseWindow()
{
    // The close event comes back through eventFilter, which runs Form_Unload.
    if (window_)
        window_->close();
    else
        Form_Unload();
}

void MemoryForm::Form_Load()
{
    MemoryBook& book = frame_.Book();
    frmTape& tape = frame_.Tape();
    // Makes the next Form_Resize do nothing but reset the state, so the first resize after loading
    // does not count as a change of width.
    book.MemoryResizeState = 2;
    // Takes the next number as this memory's own, so it has to run before MakeMemory raises the
    // counter.
    const size_t n = static_cast<size_t>(std::max<int>(book.NextMemoryNumber, 0));
    if (tape.TapeRows.size() < n + 1)
        tape.TapeRows.resize(n + 1, 0);
    tape.TapeRows[n] = 0;
    if (book.MemoryCount > 0)
        tape.SetStepButtonsVisible(true);
}

void MemoryForm::Form_Resize()
{
    MemoryBook& book = frame_.Book();
    // The moves below resize the other windows, whose events lead back here; without this test
    // each would start a pass of its own.
    if (book.MemoryResizeState == 1)
        return;
    if (book.MemoryResizeState == 2) {
        book.MemoryResizeState = 0;
        return;
    }
    book.MemoryResizeState = 1;
    // True with two or more memories open. A single window does not change the common width and is
    // set back to it below.
    if (book.MemoryCount > 2) {
        if (const auto w = Whole16(Width()))
            book.MemoryWidth = *w;
    }
    for (MemoryForm* form : frame_.MemoryWindows()) {
        // Every window gets the same height, so a named memory loses its extra 45 twips at the
        // first full pass.
        form->Move(form->Left(), form->Top(), book.MemoryWidth, book.MemoryHeight);
        form->Label1->resize(std::max(0, PixelsOf(form->Width() - kLabelMargin)), form->Label1->height());
        form->FitValueFont();
    }
    TileMemories();
    // Reset only after the tiling, so that resizes during it are still ignored.
    book.MemoryResizeState = 0;
}

void MemoryForm::TileMemories()
{
    MemoryBook& book = frame_.Book();
    const std::vector<MemoryForm*> list = frame_.MemoryWindows();
    if (list.empty())
        return;
    // The last window stands for all: its height sets the row spacing and the frame's height.
    const MemoryForm* k = list.back();
    const MemoryTiling tiling = TileMemoriesTiling(frame_.Sizes(book.MemoryWidth, k->Height()));
    // Marks the frame's change of size as made by the program, and is cleared again right after
    // it.
    book.FrameBusy = 1;
    if (tiling.frameSize && frame_.IsNormal())
        frame_.SetOuterSize(tiling.frameSize->first, tiling.frameSize->second);
    book.FrameBusy = 0;
    frame_.ApplyPlaces(list, tiling);
}

void MemoryForm::ShowMemoryTape()
{
    frame_.Tape().ShowTape(Number(), Caption());
}

void MemoryForm::Form_Activate()
{
    ShowMemoryTape();
}

void MemoryForm::Form_Unload()
{
    // Unloading can be asked for more than once; the flag keeps the count from dropping twice for
    // one window.
    if (unloaded_)
        return;
    unloaded_ = true;
    MemoryBook& book = frame_.Book();
    --book.MemoryCount;
    frame_.RemoveMemoryWindow(this);
    // Below 2 means that no memory is open, so there is no tape to step to. NextMemoryNumber is
    // not lowered, so closed numbers are not handed out again here.
    if (book.MemoryCount < 2)
        frame_.Tape().SetStepButtonsVisible(false);
}

void MemoryForm::Label1_DblClick()
{
    SetValue("0.");
}

bool MemoryForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_ && !unloaded_) {
        if (event->type() == QEvent::Resize)
            Form_Resize();
        else if (event->type() == QEvent::Close)
            Form_Unload();
    }
    // The events are only observed; the sub-window still handles its resize and close itself.
    return QWidget::eventFilter(watched, event);
}

} // namespace calculator
