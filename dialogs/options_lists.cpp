// The Options dialog's list pages: the slope and lumber grids filled from their list files,
// the overlay cell editor with its key and character tables, and Insert and Delete Row.

#include <QKeyEvent>
#include <QToolTip>
#include <QValidator>

#include <cmath>

#include "common/error.h"
#include "common/numbers.h"
#include "dialogs/attempt.h"
#include "dialogs/flex_grid.h"
#include "dialogs/frm_options.h"
#include "document/document.h"
#include "platform/step_runner.h"

namespace dialogs {

namespace {

constexpr int kOnePixel = 1;
// Caps the lines quoted in the message about skipped records, so that a badly damaged file does
// not fill the screen.
constexpr int kShownSkips = 10;

// Refuses any text that a list file would not give back whole, and says why.
class ListCellValidator final : public QValidator {
public:
    // The editor is both the validator's parent, which deletes it, and the place where the tooltip
    // appears.
    explicit ListCellValidator(QLineEdit* editor) : QValidator(editor), editor_(editor) {}
    // Answers Acceptable or Invalid and nothing between, so a keystroke or paste that would bring
    // in a forbidden character is refused at once and the earlier text stays.
    State validate(QString& input, int&) const override
    {
        if (engine::IsListCellText(input.toStdString()))
            return Acceptable;
        QToolTip::showText(editor_->mapToGlobal(QPoint(0, editor_->height())),
                           QStringLiteral("A list entry cannot hold a comma, a double quote or a \"|\",\n"
                                          "nor a character outside Windows-1252."),
                           editor_);
        return Invalid;
    }

private:
    QLineEdit* editor_;
};

} // namespace

// ---- the editor ---------------------------------------------------------------------------------

CellEditor::CellEditor(QWidget* parent) : QLineEdit(parent)
{
    // setValidator does not take ownership; the validator is freed as a child of the editor.
    setValidator(new ListCellValidator(this));
}

bool CellEditor::event(QEvent* event)
{
    // Tab is a key of the editor, not a move of the focus; Shift+Tab still leaves it.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Shift+Tab normally arrives as Key_Backtab, so it does not match here. Tab with Ctrl or
        // Alt is left to the base class as well.
        if (key->key() == Qt::Key_Tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            keyPressEvent(key);
            return true;
        }
    }
    return QLineEdit::event(event);
}

// Offers a key first to keyDown as a key code, then to keyPress as a character code. Either may be
// unset, and the first to return true uses the key up. What neither takes goes to QLineEdit, apart
// from Tab and Return.
void CellEditor::keyPressEvent(QKeyEvent* event)
{
    if (keyDown && keyDown(event->key(), event->modifiers())) {
        event->accept();
        return;
    }
    int character = 0;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        character = 13;
        break;
    case Qt::Key_Tab:
        character = 9;
        break;
    case Qt::Key_Escape:
        character = 27;
        break;
    default:
        // Keys that carry no text, such as the arrows, leave character at 0 and so never reach
        // keyPress.
        if (!event->text().isEmpty())
            character = event->text().at(0).unicode();
        break;
    }
    if (character != 0 && keyPress && keyPress(character)) {
        event->accept();
        return;
    }
    // Tab and Return stop here even if keyPress declined them, since passing Return on could press
    // the dialog's default button.
    if (character == 9 || character == 13) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// ---- loading ------------------------------------------------------------------------------------

void frmOptions::LoadList(int index)
{
    FlexGrid& grid = *grdList[static_cast<std::size_t>(index)];
    const std::string& file = index == 0 ? m_SlopeFile : m_LumberFile;
    const char* listName = index == 0 ? "slope" : "lumber";
    const std::string path = engine::FindListFile(services_.folders, file);

    std::vector<std::string> records;
    std::vector<std::string> skipped;
    // No list file found is not an error: the built-in list is used without a message.
    bool builtIn = path.empty();
    if (!builtIn) {
        Attempt(
            [&] {
                engine::ListRows read = engine::ReadListRows(engine::ReadListFile(path));
                for (const engine::ListRow& row : read.rows)
                    records.push_back(engine::JoinListRow(row));
                // Taken over last, so a read that fails leaves skipped empty and only the failure
                // is reported.
                skipped = std::move(read.skipped);
            },
            [&](const common::AppError& e) {
                ShowText(std::to_string(e.number()) + " " + e.description() + "\r\n\r\n" + path +
                             "\r\n\r\nThe built-in " + listName + " list is shown instead.",
                         "Form_Load");
                builtIn = true;
            });
    }
    // Both branches replace the whole of records, so nothing from a failed read is mixed into the
    // built-in list.
    if (builtIn) {
        if (index == 0) {
            records = engine::GeneratedSlopeRows(slopeDenominator_);
        } else {
            const auto& sizes = engine::BuiltInLumber(slopeDenominator_);
            records.assign(sizes.begin(), sizes.end());
        }
    }

    // Row 0 is the heading and stays; everything below it is dropped before the new rows are
    // added.
    grid.SetRows(1);
    for (const std::string& record : records) {
        // Rows from the file were joined back into records above, so file and built-in lists share
        // this one split.
        const engine::ListRow row = *engine::SplitListRecord(record);
        grid.SetRows(grid.Rows() + 1);
        const int r = grid.Rows() - 1;
        // These writes bypass WriteCell, so filling the grid does not mark the list as changed.
        grid.SetTextMatrix(r, 0, QString::fromStdString(row.display));
        grid.SetTextMatrix(r, 1, QString::fromStdString(row.left));
        grid.SetTextMatrix(r, 2, QString::fromStdString(row.right));
    }
    // A list without a row still gets one empty row for the editor to stand on.
    if (grid.Rows() == 1)
        grid.SetRows(2);
    grid.SetRow(1);
    grid.SetCol(0);

    if (!skipped.empty()) {
        std::string text = "The " + std::string(listName) + " list file " + path +
                           " holds lines that are not of the form \"description|value|value\":\r\n";
        // With 12 skipped lines, ten are quoted and the text ends with "... and 2 more".
        for (std::size_t k = 0; k < skipped.size() && k < kShownSkips; ++k)
            text += "\r\n" + skipped[k];
        if (skipped.size() > kShownSkips)
            text += "\r\n... and " + std::to_string(skipped.size() - kShownSkips) + " more";
        text += "\r\n\r\nThey are not shown, and saving the list leaves them out; the file as it is "
                "now is then kept as " +
                (index == 0 ? m_SlopeBackup : m_LumberBackup) + ".";
        ShowText(text, index == 0 ? "Slope List" : "Lumber List");
    }
}

// ---- the cell editor ------------------------------------------------------------------------------

void frmOptions::WriteCell(int index, int row, int col, const QString& text)
{
    FlexGrid& grid = *grdList[static_cast<std::size_t>(index)];
    // Unchanged text returns early; otherwise merely walking through the cells would mark the list
    // as changed.
    if (grid.TextMatrix(row, col) == text)
        return;
    grid.SetTextMatrix(row, col, text);
    // Whatever way an edit reaches the grid, the list counts as changed.
    ListChanged(index) = true;
}

void frmOptions::grdList_EnterCell(int index)
{
    platform::StepRunner::Silent()([&] { EnterCell(index, m_FormLoaded); });
}

// Moves the editor to the grid's current cell. The grid has already moved by then, so the old text
// is saved to the cell remembered in m_EditRow and m_EditCol, not to the current one.
void frmOptions::EnterCell(int index, bool takeFocus)
{
    const auto i = static_cast<std::size_t>(index);
    FlexGrid& grid = *grdList[i];
    CellEditor& editor = *txtEdit[i];
    platform::StepRunner step = platform::StepRunner::Silent();
    if (!editor.isHidden())
        step([&] { WriteCell(index, m_EditRow[i], m_EditCol[i], editor.text()); });
    step([&] { editor.show(); });
    step([&] {
        const QRect cell = grid.CellRect();
        // CellRect is relative to the grid, so the grid's own position is added to place the
        // editor over the cell.
        editor.move(grid.x() + cell.left(), grid.y() + cell.top());
        editor.resize(cell.width() + kOnePixel, editor.height());
    });
    step([&] { editor.setText(grid.Text()); });
    if (takeFocus) {
        step([&] {
            editor.setFocus();
            // With the whole text selected, typing replaces it and Right goes straight on to the
            // next cell.
            editor.setSelection(0, static_cast<int>(editor.text().size()));
            editor.repaint();
        });
    }
    // Must stay after the WriteCell step above, which still needs the previous cell's numbers.
    step([&] {
        m_EditRow[i] = grid.Row();
        m_EditCol[i] = grid.Col();
    });
}

void frmOptions::PlaceEditor(int index)
{
    // The rows scrolled: the editor follows its cell, out of sight while the cell is.
    const auto i = static_cast<std::size_t>(index);
    FlexGrid& grid = *grdList[i];
    CellEditor& editor = *txtEdit[i];
    // Does nothing while the remembered cell differs from the current one, because EnterCell will
    // then place the editor itself.
    if (editor.isHidden() || m_EditRow[i] != grid.Row() || m_EditCol[i] != grid.Col())
        return;
    const QRect cell = grid.CellRect();
    const int headingBottom = grid.frameWidth() + grid.RowHeight(0);
    // The cell has to be wholly visible between the heading and the lower frame; one cut off at
    // either edge counts as out of view.
    const bool inView = cell.top() >= headingBottom && cell.bottom() <= grid.height() - grid.frameWidth();
    // The editor is moved away rather than hidden, since FlushEditor and EnterCell take a hidden
    // editor to have no text to save. One 20 pixels high goes to y -200.
    editor.move(grid.x() + cell.left(), inView ? grid.y() + cell.top() : -10 * editor.height());
}

// Writes to the grid's current cell, so it has to be called before the row or column changes.
void frmOptions::Commit(int index)
{
    const auto i = static_cast<std::size_t>(index);
    FlexGrid& grid = *grdList[i];
    WriteCell(index, grid.Row(), grid.Col(), txtEdit[i]->text());
}

// Saves the open editor's text without moving or closing it, using the remembered cell as
// EnterCell does. A hidden editor is skipped.
void frmOptions::FlushEditor(int index)
{
    const auto i = static_cast<std::size_t>(index);
    if (!txtEdit[i]->isHidden())
        platform::StepRunner::Silent()([&] { WriteCell(index, m_EditRow[i], m_EditCol[i], txtEdit[i]->text()); });
}

int frmOptions::PageSize(int index) const
{
    const FlexGrid& grid = *grdList[static_cast<std::size_t>(index)];
    // Divides as double so that the fraction survives to be rounded: 300 / 17 is 17.6 and gives
    // 18, while a tie such as 50 / 20 = 2.5 goes to the even 2.
    return static_cast<int>(common::RoundHalfEven(static_cast<double>(grid.height()) / grid.RowHeight(0)));
}

// Handles the moving keys. True means the key is used up; false lets the editor act on it as well.
bool frmOptions::txtEdit_KeyDown(int index, int key, Qt::KeyboardModifiers shift)
{
    const auto i = static_cast<std::size_t>(index);
    FlexGrid& grid = *grdList[i];
    CellEditor& editor = *txtEdit[i];
    // Other flags, such as the one for the numeric keypad, are masked off so that they cannot
    // spoil the comparison with Ctrl alone.
    const Qt::KeyboardModifiers mods = shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool ctrlAlone = mods == Qt::ControlModifier;
    const int length = static_cast<int>(editor.text().size());
    const int selLength = static_cast<int>(editor.selectedText().size());
    // selectionStart is -1 without a selection, so the cursor position is used then.
    const int selStart = editor.hasSelectedText() ? editor.selectionStart() : editor.cursorPosition();
    // Also true for an empty cell, where both lengths are 0, so Home and End change column there.
    const bool allSelected = selLength == length;
    const int lastRow = grid.Rows() - 1;
    bool cancel = false;
    platform::StepRunner step = platform::StepRunner::Silent();

    switch (key) {
    case Qt::Key_Down:
        step([&] { Commit(index); });
        step([&] {
            if (grid.Row() < lastRow)
                grid.SetRow(grid.Row() + 1);
        });
        cancel = true;
        break;
    case Qt::Key_Up:
        step([&] { Commit(index); });
        step([&] {
            // Row 0 is the heading, so 1 is the highest row the editor may reach.
            if (grid.Row() > 1)
                grid.SetRow(grid.Row() - 1);
        });
        cancel = true;
        break;
    case Qt::Key_Left:
        // Left leaves the cell only from a bare cursor at its start; anywhere else the key moves
        // within the text.
        if (selStart == 0 && selLength == 0) {
            step([&] {
                if (grid.Col() > 0) {
                    Commit(index);
                    grid.SetCol(grid.Col() - 1);
                }
            });
            cancel = true;
        }
        break;
    case Qt::Key_Right:
        if ((selLength == 0 && selStart == length) || (selStart == 0 && allSelected)) {
            step([&] {
                if (grid.Col() < grid.Cols() - 1) {
                    Commit(index);
                    grid.SetCol(grid.Col() + 1);
                }
            });
            cancel = true;
        }
        break;
    case Qt::Key_Home:
        // Home, End and the paging keys do not commit themselves. They rely on EnterCell to save
        // the text of the cell being left.
        if (ctrlAlone) {
            step([&] { grid.SetRow(1); });
            step([&] { grid.SetCol(0); });
        } else if (allSelected) {
            step([&] { grid.SetCol(0); });
            cancel = true;
        } else {
            editor.setCursorPosition(0);
        }
        break;
    case Qt::Key_End:
        if (ctrlAlone) {
            step([&] { grid.SetRow(lastRow); });
            step([&] { grid.SetCol(2); });
        } else if (allSelected) {
            step([&] { grid.SetCol(2); });
            cancel = true;
        } else {
            editor.setCursorPosition(length);
        }
        break;
    case Qt::Key_PageUp:
        // The target is held within the data rows: from row 5 with a page of 18, max(1, -13) gives
        // row 1.
        step([&] { grid.SetRow(ctrlAlone ? 1 : std::max(1, grid.Row() - PageSize(index))); });
        break;
    case Qt::Key_PageDown:
        step([&] { grid.SetRow(ctrlAlone ? lastRow : std::min(lastRow, grid.Row() + PageSize(index))); });
        break;
    default:
        break;
    }
    return cancel;
}

bool frmOptions::txtEdit_KeyPress(int index, int character)
{
    const auto i = static_cast<std::size_t>(index);
    FlexGrid& grid = *grdList[i];
    CellEditor& editor = *txtEdit[i];
    platform::StepRunner step = platform::StepRunner::Silent();
    if (character == 13 || character == 9) {
        step([&] { Commit(index); });
        step([&] {
            // Enter and Tab walk the cells in reading order: after row 3, column 2 comes row 4,
            // column 0. On the last row only the column goes back to 0.
            if (grid.Col() < grid.Cols() - 1) {
                grid.SetCol(grid.Col() + 1);
            } else {
                grid.SetCol(0);
                if (grid.Row() < grid.Rows() - 1)
                    grid.SetRow(grid.Row() + 1);
            }
        });
        return true;
    }
    if (character == 27) {
        // Drops what was typed since the last commit. With nothing to drop the key goes on
        // to the dialog, whose Esc is the Cancel button.
        bool dropped = false;
        step([&] {
            const QString cell = grid.Text();
            // Compared before setText, which would make the two equal and hide that something was
            // dropped.
            dropped = editor.text() != cell;
            editor.setText(cell);
            editor.setSelection(0, static_cast<int>(cell.size()));
        });
        return dropped;
    }
    return false;
}

// Even indexes insert and odd ones delete: 0 and 1 act on the slope list, 2 and 3 on the lumber
// list.
void frmOptions::Command1_Click(int index)
{
    if (index < 0 || index > 3)
        return;
    const int list = index / 2;
    const auto l = static_cast<std::size_t>(list);
    FlexGrid& grid = *grdList[l];
    CellEditor& editor = *txtEdit[l];
    platform::StepRunner step = platform::StepRunner::Silent();
    if (index % 2 == 0) {
        // The new row goes below the current one, and the next two steps move to its last column.
        step([&] { grid.AddItem(QStringLiteral(" "), grid.Row() + 1); });
        step([&] { grid.SetRow(grid.Row() + 1); });
        step([&] { grid.SetCol(2); });
        if (list == 0)
            step([&] { grid.SetText(QStringLiteral("12")); });
        // SetText changed the grid behind the editor's back. Without this reload the editor's old
        // text would overwrite the new value when the cell is left.
        step([&] { editor.setText(grid.Text()); });
    } else {
        step([&] {
            // Row 1 is never removed, so the editor always keeps a row to stand on.
            if (grid.Row() > 1) {
                grid.RemoveItem(grid.Row());
                // The editor still holds the deleted row's text, and EnterCell begins by writing
                // the editor back to the remembered cell. Loading the text of the row that moved
                // up keeps the deleted text out of it.
                editor.setText(grid.Text());
                EnterCell(list, m_FormLoaded);
            }
        });
    }
    // Adding and removing rows goes past WriteCell, so the flag is set here.
    ListChanged(list) = true;
}

} // namespace dialogs
