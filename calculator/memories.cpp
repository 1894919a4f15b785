/*
 * Makes, arranges, clears and closes the memory windows, and computes the grid they are tiled on.
 * A new memory goes through MakeMemory, which takes its number from the shared MemoryBook and
 * raises the counters, then through ArrangeMemories, which evens out the widths, has ArrangeTiling
 * compute a plan and hands that plan to the frame. The tiling functions work on plain numbers in
 * twips and touch no widget, so the memory windows' own tiling can use the same pieces with
 * another row height.
 */
#include "calculator/memories.h"

#include <QMdiSubWindow>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "calculator/calculator_window.h"
#include "calculator/key_widgets.h"
#include "calculator/input_form.h"
#include "calculator/memory_form.h"
#include "calculator/memory_frame.h"
#include "calculator/tape.h"
#include "calculator/tape_window.h"
#include "calculator/window_place.h"
#include "common/numbers.h"
#include "common/twips.h"

namespace calculator {

std::optional<std::int16_t> Whole16(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double r = common::RoundHalfEven(value);
    // The range is tested after rounding: 32767.4 becomes 32767 and passes, 32767.5 becomes 32768
    // and gives none.
    if (r < -32768 || r > 32767)
        return std::nullopt;
    return static_cast<std::int16_t>(r);
}

int PixelsOf(double twips)
{
    const double px = common::TwipsToPixels(twips);
    // Casting a double that is out of range to int is undefined, so such a value becomes 0.
    if (!common::FitsInt32(px))
        return 0;
    return static_cast<int>(common::RoundHalfEven(px));
}

void SetOuterGeometryTwips(QWidget& window, double left, double top, double width, double height)
{
    // At least one pixel each way, also where PixelsOf fell back to 0.
    const QRect outer(PixelsOf(left), PixelsOf(top), std::max(1, PixelsOf(width)), std::max(1, PixelsOf(height)));
    if (window.isWindow()) {
        SetOuterRect(window, outer);
        return;
    }
    // The same place asks nothing and raises no event.
    if (outer != window.geometry())
        window.setGeometry(outer);
}

std::int16_t FittedMemoryHeight(const QWidget& subWindow, const QWidget& valueLabel)
{
    const QMargins frame = subWindow.contentsMargins();
    const int label = std::max(valueLabel.height(), valueLabel.sizeHint().height());
    const double need = std::ceil(common::PixelsToTwips(frame.top() + frame.bottom() + label));
    // The lower bound keeps the designed height and the upper one makes the cast fit: a need of
    // 500 gives 585, one of 600.2 gives 601.
    return static_cast<std::int16_t>(std::clamp<double>(need, kMemoryHeight, 32767));
}

// The quotients are rounded, not cut off: a client width of 4900 with memories 1935 wide is 2.53,
// so 3 columns. A zero divisor or a quotient beyond 16 bits leaves 0, which is then raised to 1.
TileGrid ClientGrid(const TilingSizes& s, double rowHeight)
{
    TileGrid g{0, 0};
    if (s.memoryWidth != 0) {
        if (const auto c = Whole16(s.clientWidth / s.memoryWidth))
            g.cols = *c;
    }
    if (rowHeight != 0) {
        if (const auto r = Whole16(s.clientHeight / rowHeight))
            g.rows = *r;
    }
    g.cols = std::max(g.cols, 1);
    g.rows = std::max(g.rows, 1);
    return g;
}

// Each pass adds one line, so the loop ends once the grid holds every window. Equal counts try
// rows first: 5 windows on a 2 by 2 grid test 4 rows against the screen height and, if they fit,
// get 3 rows, which is enough. The fallback direction is not tested.
void GrowGridWithinScreen(const TilingSizes& s, double screenRowHeight, TileGrid& g)
{
    while (g.cols * g.rows < s.windowCount) {
        if (g.cols > g.rows) {
            if (double(g.cols + 2) * s.memoryWidth < s.screenWidth)
                ++g.cols;
            else
                ++g.rows;
        } else {
            if (double(g.rows + 2) * screenRowHeight < s.screenHeight)
                ++g.rows;
            else
                ++g.cols;
        }
    }
}

MemoryTiling PlaceOnGrid(const TilingSizes& s, const TileGrid& g)
{
    MemoryTiling t;
    t.cols = g.cols;
    t.rows = g.rows;
    const std::optional<std::int16_t> bw = Whole16(s.frameWidth - s.clientWidth);
    const std::optional<std::int16_t> bh = Whole16(s.frameHeight - s.clientHeight);
    // The differences are the frame's own borders, added to the grid's size below. Without them,
    // or with a frame not in its normal state, only the places are computed.
    if (s.frameNormal && bw && bh) {
        const auto w = Whole16(double(s.memoryWidth) * g.cols + *bw);
        const auto h = Whole16(s.windowHeight * g.rows + *bh);
        if (w && h)
            t.frameSize = std::pair<int, int>(*w, *h);
    }
    for (int c = 1; c <= g.cols; ++c) {
        const double x = double(c - 1) * s.memoryWidth;
        double y = 0;
        for (int r = 1; r <= g.rows; ++r) {
            // Numbers the cells down each column: with 3 rows, the top of column 2 is window 4.
            const int k = (c - 1) * g.rows + r;
            if (k > s.windowCount)
                return t;
            const auto px = Whole16(x);
            const auto py = Whole16(y);
            // An overflowing place still takes an entry, so later entries keep matching their
            // windows by position.
            t.places.push_back(px && py ? std::optional<TilePlace>(TilePlace{*px, *py}) : std::nullopt);
            if (const auto next = Whole16(y + s.windowHeight))
                y = *next;
        }
    }
    return t;
}

MemoryTiling ArrangeTiling(const TilingSizes& s)
{
    TileGrid g = ClientGrid(s, s.windowHeight);
    GrowGridWithinScreen(s, s.rowHeight + (kNamedMemoryHeight - kMemoryHeight), g);
    return PlaceOnGrid(s, g);
}

Memories::Memories(MemoryBook& book, MDIForm1& frame, frmTape& tape)
    : book_(book), frame_(frame), tape_(tape)
{
}

double Memories::Left() const { return frame_.LeftTwips(); }
double Memories::Top() const { return frame_.TopTwips(); }

void Memories::MoveTo(double left, double top)
{
    SetOuterGeometryTwips(frame_, left, top, frame_.WidthTwips(), frame_.HeightTwips());
}

void Memories::SetVisible(bool visible)
{
    frame_.setVisible(visible);
}

void Memories::ResetMemories()
{
    // One stands for no open memory. The names are left alone: the next MakeMemory cuts the list
    // back to its own number.
    book_.MemoryCount = 1;
    book_.NextMemoryNumber = 1;
}

void Memories::FocusEqual()
{
    if (calculator_)
        calculator_->ActivateEqualKey();
}

void Memories::NewMemory_Click()
{
    MakeMemory("Memory " + std::to_string(book_.NextMemoryNumber), false);
}

void Memories::NamedMemory_Click()
{
    const std::string proposal = "Memory " + std::to_string(book_.NextMemoryNumber);
    AskMemoryNameOver(calculator_, askName, book_.InputResult, proposal);
    // An empty answer makes no memory and uses up no number.
    if (book_.InputResult.empty())
        return;
    MakeMemory(book_.InputResult, true);
}

void Memories::MakeMemory(const std::string& caption, bool named)
{
    // The counters are 16-bit: past their range no memory is made, so none is overwritten.
    if (book_.NextMemoryNumber >= 32767 || book_.MemoryCount >= 32767)
        return;
    // Kept in a local because NextMemoryNumber has moved on by the time the placing, the width and
    // the tape column need it.
    const int n = book_.NextMemoryNumber;
    MemoryForm* form = frame_.AddMemoryWindow();
    // The stored colours, whatever they are: black is a colour too.
    if (calculator_) {
        form->SetBackColor(calculator_->MemoryBackColor);
        form->SetReadoutColor(calculator_->MemoryReadoutColor);
    }
    form->SetCaption(caption);
    // MemoryForm::Number() reads the number back from the seventh character on, so the word before
    // the blank must stay six letters long.
    form->Label1Tag = "memory " + std::to_string(n);
    book_.MemoryNames.resize(static_cast<size_t>(n) + 1);
    book_.MemoryNames[static_cast<size_t>(n)] = caption;
    ++book_.MemoryCount;
    ++book_.NextMemoryNumber;
    if (named && n > 1)
        form->Move(0, 0, book_.MemoryWidth, book_.NamedMemoryHeight());
    else
        form->MoveTo(0, 0);
    frame_.show();
    form->SubWindow()->show();
    // The first memory only sets the common width in the book; ArrangeMemories then brings the
    // window to it. A later named memory already got its width from Move.
    if (n == 1)
        book_.MemoryWidth = kFirstMemoryWidth;
    else if (!named)
        form->SetWidth(book_.MemoryWidth);
    // With one or two memories open, the width goes up by 10 twips and back, because SetWidth
    // ignores an unchanged width and the resize handling would not run.
    if (book_.MemoryCount < 4) {
        const double w = form->Width();
        form->SetWidth(w + 10);
        form->SetWidth(w);
    }
    tape_.AddMemoryColumn(n);
    ArrangeMemories();
    FocusEqual();
}

void Memories::ArrangeMemories()
{
    if (book_.MemoryCount < 2)
        return;
    const std::vector<MemoryForm*> list = frame_.MemoryWindows();
    if (list.empty())
        return;
    // A wide window raises the common width and a narrow one is widened to it: starting from 1935,
    // a window of 2400 makes the width 2400, and a following one of 1935 is widened to 2400.
    for (MemoryForm* form : list) {
        if (form->Width() > book_.MemoryWidth) {
            if (const auto w = Whole16(form->Width()))
                book_.MemoryWidth = *w;
        } else if (form->Width() < book_.MemoryWidth) {
            form->SetWidth(book_.MemoryWidth);
        }
    }
    // Read after the widths are set, since SetWidth can run Form_Resize, which changes heights
    // too.
    const double h = list.back()->Height();
    // Only memory 1 has been made since the numbering began, so the frame is fitted to a single
    // window and no grid is computed.
    if (book_.NextMemoryNumber == 2) {
        // Each change runs the frame's own resize handling, which snaps it to its grid.
        frame_.SetOuterSize(book_.MemoryWidth + 120, frame_.HeightTwips());
        frame_.MDIForm_Resize();
        // The frame grows by what the memory height exceeds 585: at a height of 600 it becomes
        // 1055.
        frame_.SetOuterSize(frame_.WidthTwips(), 1040 + (book_.MemoryHeight - kMemoryHeight));
        frame_.MDIForm_Resize();
        return;
    }
    const MemoryTiling tiling = ArrangeTiling(frame_.Sizes(book_.MemoryWidth, h));
    if (tiling.frameSize && frame_.IsNormal()) {
        book_.FrameBusy = 1;
        frame_.SetOuterSize(tiling.frameSize->first, tiling.frameSize->second);
        book_.FrameBusy = 0;
    }
    frame_.ApplyPlaces(frame_.MemoryWindows(), tiling);
}

void Memories::ClearMemory_Click()
{
    // Windows, names and numbers stay; only the values and the tapes are cleared.
    for (MemoryForm* form : frame_.MemoryWindows()) {
        form->SetValue("0.");
        ClearTape(tape_, form->Number());
    }
}

void Memories::EraseMemory_Click()
{
    // Closing a window takes it out of the frame through Form_Unload, so the loop runs over a list
    // of its own.
    const std::vector<MemoryForm*> open = frame_.MemoryWindows();
    for (MemoryForm* form : open)
        form->CloseWindow();
    int cancel = 0;
    frame_.MDIForm_Unload(cancel);
}

} // namespace calculator
