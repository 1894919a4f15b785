/*
 * Shows paper tapes in a strip docked above the calculator, one grid column per tape with every
 * column but the one in view hidden. New lines get their rows first, then their cells, and then
 * the grid scrolls to the end. Arrow keys and step buttons meet in one key handler that picks the
 * next column and its title from the shared memory book. The calculator must be set before Load,
 * since loading and resizing both compute the window's place from it. CurrentTape, the current
 * column and the first visible column are separate values that the tape-switching methods bring
 * together.
 */
#include "calculator/tape_window.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPrinter>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolButton>

#include "calculator/calculator_window.h"
#include "calculator/core/value_texts.h"
#include "calculator/key_widgets.h"
#include "calculator/memories.h"
#include "calculator/tape.h"
#include "calculator/window_place.h"
#include "common/twips.h"
#include "common/numtext.h"
#include "platform/printer_object.h"

namespace calculator {

namespace {

// Sizes in twips; kLoadHeight less kLoadGridHeight leaves 400, the same allowance Form_Resize adds
// above the height of the rows.
constexpr int kLabelHeight = 280;
constexpr int kButtonWidth = 210;
constexpr int kButtonHeight = 195;
constexpr int kLoadHeight = 1525;
constexpr int kLoadGridHeight = 1125;
// One row of the grid: 16 pixels.
constexpr int kRowPixels = 16;
// Key codes Grid1_KeyDown understands; the event filter and the step buttons translate into them.
constexpr int kKeyLeft = 37;
constexpr int kKeyRight = 39;

// The grid brings its scroll range up to date when told, so that a tape scrolled right
// after new rows came can show them (the view updates the range only later by itself).
class TapeGrid final : public QTableWidget {
public:
    using QTableWidget::QTableWidget;
    // updateGeometries is protected in the Qt view, so this subclass exists to make it callable
    // from the window.
    void UpdateScrollRange() { updateGeometries(); }
};

} // namespace

// No title bar: the window's caption is empty and its title is the label across its top,
// which also hides it on a double-click; it follows the calculator and needs no buttons.
frmTape::frmTape(MemoryBook& book, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint), book_(book)
{
    setWindowTitle(QString());
    // The keeper goes on before any place is given, so that OuterRect can later answer for a
    // window that is hidden or not yet framed.
    KeepOuterPlace(*this);

    Label1 = new MouseLabel(this);
    Label1->setText(QStringLiteral("Calculator"));
    Label1->setAlignment(Qt::AlignCenter);
    connect(Label1, &MouseLabel::doubleClicked, this, &frmTape::Label1_DblClick);

    // Column 0 is the calculator's own tape and always exists; memory tape n takes column n.
    // SetTopRow casts Grid1 back to TapeGrid, so it must be created as one.
    Grid1 = new TapeGrid(2, 1, this);
    Grid1->horizontalHeader()->hide();
    Grid1->verticalHeader()->hide();
    // The minimum goes down first, so that a style's larger minimum cannot keep the rows from
    // being 16 pixels high.
    Grid1->verticalHeader()->setMinimumSectionSize(1);
    Grid1->verticalHeader()->setDefaultSectionSize(kRowPixels);
    Grid1->setShowGrid(false);
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid1->setSelectionMode(QAbstractItemView::NoSelection);
    // Scrolling per item makes the scroll bar's value a row number, which SetTopRow relies on.
    Grid1->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    Grid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The rows fill the grid's whole height, and the one column in view takes exactly the
    // width left of the scroll bar, shown or not, so a line's end is never under it.
    Grid1->setFrameShape(QFrame::NoFrame);
    Grid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Both need the filter: focus changes arrive at the grid itself, mouse and context menu events
    // at its viewport.
    Grid1->installEventFilter(this);
    Grid1->viewport()->installEventFilter(this);

    for (int i = 0; i < 2; ++i) {
        auto* button = new QToolButton(this);
        button->setArrowType(i == 0 ? Qt::LeftArrow : Qt::RightArrow);
        button->setGeometry(0, 0, PixelsOf(kButtonWidth), PixelsOf(kButtonHeight));
        // A click leaves the focus where it was; cmdScrollTape_Click then hands it to the grid.
        button->setFocusPolicy(Qt::NoFocus);
        button->hide();
        connect(button, &QToolButton::clicked, this, [this, i] { cmdScrollTape_Click(i); });
        cmdScrollTape[i] = button;
    }

    mnuPopup2 = new QMenu(QStringLiteral("Popup2"), this);
    mnuPopup2PrintTape = mnuPopup2->addAction(QStringLiteral("Print Tape"));
    connect(mnuPopup2PrintTape, &QAction::triggered, this, &frmTape::mnuPopup2PrintTape_Click);
    mnuPopup2PrintAllTapes = mnuPopup2->addAction(QStringLiteral("Print All Tapes"));
    connect(mnuPopup2PrintAllTapes, &QAction::triggered, this,
            &frmTape::mnuPopup2PrintAllTapes_Click);
}

frmTape::~frmTape() = default;

// ---- The window as the calculator sees it ----

void frmTape::Load()
{
    if (loaded_)
        return;
    // Set before Form_Load runs, so a Load reached from inside it returns at once.
    loaded_ = true;
    Form_Load();
}

// The widgets survive; clearing the flag makes the next Load run Form_Load again, which resets the
// row counts and the titles.
void frmTape::Unload()
{
    hide();
    loaded_ = false;
}

void frmTape::SetVisible(bool visible)
{
    setVisible(visible);
}

// These four measure the outer rectangle, frame included. For a hidden window OuterRect gives the
// place last set or seen, so docking can be worked out before the tape shows.
double frmTape::Left() const { return common::PixelsToTwips(OuterRect(*this).x()); }
double frmTape::Top() const { return common::PixelsToTwips(OuterRect(*this).y()); }
double frmTape::Width() const { return common::PixelsToTwips(OuterRect(*this).width()); }
double frmTape::Height() const { return common::PixelsToTwips(OuterRect(*this).height()); }

void frmTape::Move(double left, double top, double width, double height)
{
    SetOuterGeometryTwips(*this, left, top, width, height);
}

void frmTape::SetGridHeight(double twips)
{
    // Written as a negated comparison so that NaN is refused too; the upper bound keeps absurd
    // sizes away from the pixel conversion.
    if (!(twips >= 0) || twips > 1e7)
        return;
    // The twips are kept as given, because reading them back from the grid's whole pixels could
    // lose a fraction.
    gridHeight_ = twips;
    Grid1->resize(Grid1->width(), PixelsOf(twips));
}

void frmTape::ShowCalculatorTape()
{
    SetCol(0);
    SetLeftCol(0);
    Label1->setText(QStringLiteral("Calculator"));
}

void frmTape::ShowTape(int t, const std::string& title)
{
    // Kept even when column t does not exist yet: SetCol and SetLeftCol ignore it then, and
    // AddMemoryColumn brings the column into view once it comes.
    CurrentTape = t;
    SetCol(t);
    SetLeftCol(t);
    Label1->setText(QString::fromStdString(title));
    ScrollTapeToEnd();
}

void frmTape::AppendLines(int tape, const std::vector<std::string>& lines)
{
    const int k = static_cast<int>(lines.size());
    if (k == 0 || !AddTapeRows(*this, tape, k))
        return;
    // Read after AddTapeRows, as the row of the newest line. With 3 lines and last at 10, the loop
    // fills rows 8, 9 and 10, oldest first.
    const int last = TapeRows[static_cast<size_t>(tape)];
    for (int i = 0; i < k; ++i)
        SetCell(tape, last - k + 1 + i, lines[static_cast<size_t>(i)]);
    ScrollTapeToEnd();
}

void frmTape::ClearTape(int tape)
{
    // The qualified name is needed here and in the similar methods below: the member of the same
    // name hides the free function.
    calculator::ClearTape(*this, tape);
}

void frmTape::ScrollTapeToEnd()
{
    calculator::ScrollTapeToEnd(*this);
}

std::optional<std::string> frmTape::PrintTape(int tape)
{
    return calculator::PrintTape(*this, tape);
}

bool frmTape::HasPrinter() const
{
    return printerInstalled ? printerInstalled() : platform::PrinterInstalled();
}

std::optional<std::string> frmTape::PrintTapesToPdf(const std::vector<int>& tapes, const std::string& path)
{
    return calculator::PrintTapesToPdf(*this, tapes, path);
}

void frmTape::AddMemoryColumn(int n)
{
    if (n < 0)
        return;
    // Tape n needs n + 1 columns, so memory 3 makes four. A grid already wide enough is never cut
    // down here.
    if (Cols() < n + 1)
        SetCols(n + 1);
    // The memory's window, shown before its column came, already made it the tape in view.
    if (CurrentTape == n) {
        SetCol(n);
        SetLeftCol(n);
    }
}

void frmTape::DropMemoryTapes()
{
    // Shrinking to one column also pulls the current and first visible columns back to 0, through
    // the clamping in SetCols.
    SetCols(1);
    TapeRows.resize(1);
}

void frmTape::SetStepButtonsVisible(bool visible)
{
    cmdScrollTape[0]->setVisible(visible);
    cmdScrollTape[1]->setVisible(visible);
}

// ---- The grid ----

int frmTape::Rows() const { return Grid1->rowCount(); }

void frmTape::SetRows(int rows)
{
    if (rows >= 0)
        Grid1->setRowCount(rows);
}

int frmTape::Cols() const { return Grid1->columnCount(); }

void frmTape::SetCols(int cols)
{
    if (cols < 1)
        return;
    Grid1->setColumnCount(cols);
    if (col_ >= cols)
        col_ = cols - 1;
    // Called even when the first visible column stays the same, because newly added columns start
    // out visible and must be hidden. Going from 4 columns to 2 with column 3 in view shows column
    // 1.
    SetLeftCol(leftCol_ >= cols ? cols - 1 : leftCol_);
}

void frmTape::SetCol(int col)
{
    if (col >= 0 && col < Cols())
        col_ = col;
}

void frmTape::SetLeftCol(int col)
{
    if (col < 0 || col >= Cols())
        return;
    leftCol_ = col;
    // Every column is as wide as the grid: exactly the first visible one shows.
    for (int c = 0; c < Cols(); ++c)
        Grid1->setColumnHidden(c, c != col);
}

void frmTape::SetTopRow(int row)
{
    // The lower limit of 1 lets row 0 be set on an empty grid.
    if (row < 0 || row >= std::max(Rows(), 1))
        return;
    topRow_ = row;
    // The range must grow before the value is set, since a scroll bar clamps its value to the
    // range it has.
    static_cast<TapeGrid*>(Grid1)->UpdateScrollRange();
    Grid1->verticalScrollBar()->setValue(row);
}

std::string frmTape::Cell(int col, int row) const
{
    const QTableWidgetItem* item = Grid1->item(row, col);
    // Reads the kept text, not the displayed one, so callers get the decimal point whatever mark
    // the user sees. A cell never written gives an empty string.
    return item ? item->data(Qt::UserRole).toString().toStdString() : std::string();
}

void frmTape::SetCell(int col, int row, const std::string& text)
{
    if (col < 0 || col >= Cols() || row < 0 || row >= Rows())
        return;
    // The line as kept, and shown with the user's decimal mark.
    auto* item = new QTableWidgetItem(QString::fromStdString(ShownText(text, common::UserDecimalMark())));
    item->setData(Qt::UserRole, QString::fromStdString(text));
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The grid takes ownership of the item and deletes the one it replaces.
    Grid1->setItem(row, col, item);
}

double frmTape::RowHeight() const
{
    // An empty grid has no row 0 to measure, so the default height stands in.
    const int px = Rows() > 0 ? Grid1->rowHeight(0) : Grid1->verticalHeader()->defaultSectionSize();
    return common::PixelsToTwips(px);
}

double frmTape::GridHeight() const { return gridHeight_; }

double frmTape::GridWidth() const { return common::PixelsToTwips(Grid1->width()); }

std::string frmTape::Title() const { return Label1->text().toStdString(); }

std::string frmTape::TitleOf(int t) const
{
    if (t < 0 || static_cast<size_t>(t) >= book_.MemoryNames.size())
        return {};
    return book_.MemoryNames[static_cast<size_t>(t)];
}

// ---- Handlers ----

bool frmTape::CalculatorMinimized() const
{
    return calculator_ && calculator_->isMinimized();
}

void frmTape::EnterBand()
{
    // A hidden tape is passed over, while the calculator is handled either way.
    if (isVisible())
        SetTopmost(*this, true);
    if (calculator_)
        SetTopmost(*calculator_, true);
}

void frmTape::Form_Load()
{
    if (calculator_) {
        Move(calculator_->LeftTwips() + 240, calculator_->TopTwips() - Height() + 50,
             calculator_->WidthTwips() - 480, kLoadHeight);
    }
    // Laid out after the move, so that width() is already the docked width.
    Label1->setGeometry(0, 0, width(), PixelsOf(kLabelHeight));
    gridHeight_ = kLoadGridHeight;
    Grid1->setGeometry(0, PixelsOf(kLabelHeight), width(), PixelsOf(kLoadGridHeight));
    TapeRows.assign(1, 0);
    // This rewrites the shared book: entry 0 is the calculator's title, and the names of all
    // memories go, in step with the row counts above.
    book_.MemoryNames.assign(1, "Calculator");
    if (calculator_ && calculator_->Equal)
        calculator_->Equal->setFocus(Qt::OtherFocusReason);
}

void frmTape::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmTape::Form_Resize()
{
    // The flag lets one resize pass unhandled, whether a caller set it or the Move below caused
    // the event. The skipped event clears it, so the next one is handled again.
    if (CalculatorMinimized() || TapeResizing == 1) {
        TapeResizing = 0;
        return;
    }
    TapeResizing = 1;
    const double r = RowHeight();
    const TapeSnap snap = SnapTapeHeight(Height(), r);
    // With rows of 240 twips and a snap to 5, h is 1200 and the window 1600 high. Its top lies
    // 1540 above the calculator's, so the lower edge overlaps the calculator by 60; 240 twips stay
    // free on either side.
    const double h = snap.rows * r;
    if (calculator_ && h + 400 > 0) {
        // Idempotent: at the snapped size the move changes nothing and raises no event.
        Move(calculator_->LeftTwips() + 240, calculator_->TopTwips() - (h + 400) + 60,
             calculator_->WidthTwips() - 480, h + 400);
    }
    Layout();
    // A snap to no rows still leaves the grid one row high.
    gridHeight_ = h > 0 ? h : r;
    Grid1->resize(Grid1->width(), PixelsOf(gridHeight_));
    if (TapeFollowing == 0)
        EnterBand();
    TapeResizing = 0;
}

void frmTape::Layout()
{
    Grid1->setGeometry(0, PixelsOf(kLabelHeight), width(), Grid1->height());
    Label1->resize(width(), Label1->height());
    cmdScrollTape[1]->move(width() - PixelsOf(kButtonWidth), 0);
}

void frmTape::Grid1_GotFocus()
{
    if (!CalculatorMinimized() && TapeFollowing == 0)
        EnterBand();
}

void frmTape::Grid1_DblClick()
{
    hide();
    if (calculator_) {
        // Both menu marks are cleared along with hiding, or they would still show the tape as
        // open.
        calculator_->mnuTape->setChecked(false);
        calculator_->mnuPopup1ShowTape->setChecked(false);
    }
}

void frmTape::Label1_DblClick()
{
    Grid1_DblClick();
}

void frmTape::Grid1_KeyDown(int& KeyCode, int /*Shift*/)
{
    const int c = Col();
    int next = 0;
    // Stepping wraps round: with four columns, left from 0 goes to 3 and right from 3 goes to 0.
    // With a single column the same tape is shown again.
    if (KeyCode == kKeyLeft)
        next = c == 0 ? Cols() - 1 : c - 1;
    else if (KeyCode == kKeyRight)
        next = c == Cols() - 1 ? 0 : c + 1;
    else
        return;
    // Zero tells the caller that the key was used; the event filter checks for it.
    KeyCode = 0;
    ShowTape(next, TitleOf(next));
}

void frmTape::cmdScrollTape_Click(int Index)
{
    // A variable rather than a constant, because Grid1_KeyDown writes back through its reference.
    int key = Index == 0 ? kKeyLeft : kKeyRight;
    Grid1_KeyDown(key, 0);
    Grid1->setFocus(Qt::OtherFocusReason);
}

void frmTape::mnuPopup2PrintTape_Click()
{
    if (calculator_)
        calculator_->mnuPrint_Click();
}

void frmTape::mnuPopup2PrintAllTapes_Click()
{
    if (calculator_)
        calculator_->mnuPrintAll_Click();
}

bool frmTape::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Keys other than left and right become 0 and go on to the grid, so its own vertical
        // scrolling keeps working.
        int code = key->key() == Qt::Key_Left ? kKeyLeft : key->key() == Qt::Key_Right ? kKeyRight : 0;
        if (code != 0) {
            Grid1_KeyDown(code, 0);
            if (code == 0)
                return true; // handled: the grid does not see the key
        }
        break;
    }
    case QEvent::FocusIn:
        // Only noted, not consumed: the grid must still receive its focus event.
        if (watched == Grid1)
            Grid1_GotFocus();
        break;
    case QEvent::MouseButtonDblClick:
        if (watched == Grid1->viewport()) {
            Grid1_DblClick();
            return true;
        }
        break;
    case QEvent::ContextMenu:
        if (watched == Grid1->viewport()) {
            mnuPopup2->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace calculator
