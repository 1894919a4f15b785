/*
 * Lays a grid addressed by row and column numbers over a Qt table. A heading counts as row 0 but
 * lives in the table's horizontal header, so callers' row numbers then run one ahead of the
 * table's. Reads and writes of cell text and colour pass a bounds check, then one lookup that
 * picks header or body; a cell gets its item when first written. The current cell is the table's
 * own, and its moves and clicks go out as signals unless notify_ is off.
 */
#include "dialogs/flex_grid.h"

#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>

#include "common/error.h"
#include "controls/mezur_tools.h"

namespace dialogs {

namespace {

constexpr int kErrInvalidRow = 30009;
constexpr int kErrInvalidCol = 30010;
constexpr int kErrSubscript = 381;

// Notices off for the life of the object, back as they were afterwards.
class Quiet {
public:
    explicit Quiet(bool& flag) : flag_(flag), was_(flag) { flag_ = false; }
    // Restores the earlier value rather than true, so a Quiet inside another leaves notices off
    // until the outer one ends.
    ~Quiet() { flag_ = was_; }
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;

private:
    bool& flag_;
    bool was_;
};

} // namespace

FlexGrid::FlexGrid(int rows, int cols, int fixedRows, QWidget* parent)
    : QTableWidget(parent), fixedRows_(std::clamp(fixedRows, 0, 1))
{
    setColumnCount(cols);
    // The row count includes the heading: 5 with a heading makes 4 table rows, and Rows() adds the
    // one back.
    setRowCount(std::max(0, rows - fixedRows_));
    verticalHeader()->hide();
    horizontalHeader()->setVisible(fixedRows_ > 0);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // A cell under the mouse keeps its own colour: a swatch shows exactly what was chosen.
    viewport()->setAttribute(Qt::WA_Hover, false);
    setMouseTracking(false);

    connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int col, int, int) {
        // Qt reports -1 when no cell is current any more, as after the last row is removed.
        if (row < 0 || col < 0)
            return;
        // What the notice's handler lays over the cell needs the cell in view first.
        scrollTo(currentIndex());
        if (notify_)
            emit RowColChange();
    });
    connect(this, &QTableWidget::cellClicked, this, [this](int, int) {
        if (notify_)
            emit Click();
    });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { emit Scrolled(); });
}

int FlexGrid::Rows() const
{
    return rowCount() + fixedRows_;
}

void FlexGrid::SetRows(int rows)
{
    setRowCount(std::max(0, rows - fixedRows_));
}

int FlexGrid::Row() const
{
    // With no current cell this gives the first row below the heading. If there is no such row,
    // the result equals Rows(), and Text() and SetText() raise 381.
    return std::max(currentRow(), 0) + fixedRows_;
}

int FlexGrid::Col() const
{
    return std::max(currentColumn(), 0);
}

void FlexGrid::SetRow(int row)
{
    // The heading cannot be made current. Choosing the cell that is already current changes
    // nothing in Qt, so no RowColChange follows.
    if (row < fixedRows_ || row >= Rows())
        throw common::AppError(kErrInvalidRow, "MSFlexGrid", "Invalid Row value");
    setCurrentCell(TableRow(row), Col());
}

void FlexGrid::SetCol(int col)
{
    if (col < 0 || col >= Cols())
        throw common::AppError(kErrInvalidCol, "MSFlexGrid", "Invalid Col value");
    // Without body rows there is no cell to make current, so a valid column is accepted but not
    // kept.
    if (rowCount() == 0)
        return;
    setCurrentCell(TableRow(Row()), col);
}

void FlexGrid::CheckCell(int row, int col) const
{
    if (row < 0 || row >= Rows() || col < 0 || col >= Cols())
        throw common::AppError(kErrSubscript, "MSFlexGrid", "Subscript out of range");
}

QTableWidgetItem* FlexGrid::Item(int row, int col) const
{
    // Null means a cell not yet written, which the readers report as empty text and colour 0.
    return row < fixedRows_ ? horizontalHeaderItem(col) : item(TableRow(row), col);
}

QString FlexGrid::Text() const
{
    return TextMatrix(Row(), Col());
}

void FlexGrid::SetText(const QString& text)
{
    SetTextMatrix(Row(), Col(), text);
}

QString FlexGrid::TextMatrix(int row, int col) const
{
    CheckCell(row, col);
    const QTableWidgetItem* cell = Item(row, col);
    return cell ? cell->text() : QString();
}

void FlexGrid::SetTextMatrix(int row, int col, const QString& text)
{
    CheckCell(row, col);
    if (QTableWidgetItem* cell = Item(row, col)) {
        cell->setText(text);
        return;
    }
    auto* cell = new QTableWidgetItem(text);
    if (row < fixedRows_) {
        setHorizontalHeaderItem(col, cell);
        return;
    }
    // Gives a new body cell the alignment set for its column earlier; SetColAlignment itself
    // reaches only cells that already exist.
    if (const auto align = colAlignment_.find(col); align != colAlignment_.end())
        cell->setTextAlignment(align->second);
    setItem(TableRow(row), col, cell);
}

uint32_t FlexGrid::CellBackColor() const
{
    return CellBackColorAt(Row(), Col());
}

uint32_t FlexGrid::CellBackColorAt(int row, int col) const
{
    CheckCell(row, col);
    const QTableWidgetItem* cell = Item(row, col);
    return cell ? cell->data(Qt::UserRole).toUInt() : 0;
}

void FlexGrid::SetCellBackColor(uint32_t color)
{
    const int row = Row();
    const int col = Col();
    CheckCell(row, col);
    if (!Item(row, col))
        SetTextMatrix(row, col, QString());
    QTableWidgetItem* cell = Item(row, col);
    // The colour is kept as given, apart from the translated brush, so reading it returns the
    // caller's number. 0 clears the brush and the cell shows the grid's own background.
    cell->setData(Qt::UserRole, color);
    if (color == 0)
        cell->setData(Qt::BackgroundRole, QVariant());
    else
        cell->setBackground(controls::TranslateColor(color, palette()));
}

void FlexGrid::SetColWidth(int col, int pixels)
{
    setColumnWidth(col, pixels);
}

void FlexGrid::SetRowHeight(int pixels)
{
    verticalHeader()->setMinimumSectionSize(pixels);
    verticalHeader()->setDefaultSectionSize(pixels);
    // Resizes the rows already there; the default above serves rows added later.
    for (int r = 0; r < rowCount(); ++r)
        setRowHeight(r, pixels);
    if (fixedRows_ > 0)
        horizontalHeader()->setFixedHeight(pixels);
}

int FlexGrid::RowHeight(int row) const
{
    if (row < fixedRows_)
        return horizontalHeader()->height();
    if (TableRow(row) < rowCount())
        return rowHeight(TableRow(row));
    return verticalHeader()->defaultSectionSize();
}

QRect FlexGrid::CellRect() const
{
    // From the frame, the heading and the scroll position, so that it holds before the grid
    // was ever shown and laid out.
    const int row = TableRow(Row());
    const int col = Col();
    const int heading = fixedRows_ > 0 ? horizontalHeader()->height() : 0;
    // In the grid's own coordinates: Qt's positions count from the viewport, which starts inside
    // the frame and below the heading.
    return QRect(frameWidth() + columnViewportPosition(col), frameWidth() + heading + rowViewportPosition(row),
                 columnWidth(col), rowHeight(row));
}

int FlexGrid::FitWidth(bool scrollBar) const
{
    int width = 2 * frameWidth();
    for (int c = 0; c < Cols(); ++c)
        width += columnWidth(c);
    if (scrollBar)
        width += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return width;
}

int FlexGrid::FitHeight(int rows) const
{
    // The count includes the heading, and all rows are taken to be as high as the first body row:
    // 6 rows at 20 pixels need 120 plus the frame twice. With no body rows, RowHeight() answers
    // with the default height.
    return 2 * frameWidth() + rows * RowHeight(fixedRows_ > 0 ? 1 : 0);
}

void FlexGrid::SetColAlignment(int col, Qt::Alignment alignment)
{
    colAlignment_[col] = alignment;
    // Starts below the heading, so headings keep the centring from SetHeading.
    for (int r = fixedRows_; r < Rows(); ++r)
        if (QTableWidgetItem* cell = Item(r, col))
            cell->setTextAlignment(alignment);
}

void FlexGrid::SetHeading(int col, const QString& text)
{
    SetTextMatrix(0, col, text);
    // Not null, since the call above creates a missing item or raises 381 for a bad column.
    QTableWidgetItem* cell = Item(0, col);
    cell->setTextAlignment(Qt::AlignCenter);
    QFont bold = font();
    bold.setBold(true);
    cell->setFont(bold);
}

void FlexGrid::AddItem(const QString& first, int row)
{
    // A row equal to Rows() is allowed and appends.
    if (row < fixedRows_ || row > Rows())
        throw common::AppError(kErrSubscript, "MSFlexGrid", "Subscript out of range");
    const Quiet quiet(notify_);
    insertRow(TableRow(row));
    SetTextMatrix(row, 0, first);
}

void FlexGrid::RemoveItem(int row)
{
    if (row < fixedRows_ || row >= Rows())
        throw common::AppError(kErrSubscript, "MSFlexGrid", "Subscript out of range");
    const Quiet quiet(notify_);
    // Read before the removal, which can move Qt's current cell. If row 4 of rows 0 to 4 is
    // current and removed, Rows() drops to 4 and row 3 becomes current.
    const int keepRow = Row();
    const int keepCol = Col();
    removeRow(TableRow(row));
    if (rowCount() > 0)
        setCurrentCell(TableRow(std::min(keepRow, Rows() - 1)), keepCol);
}

} // namespace dialogs
