// The list pages of the Options dialog: the overlay editor's key and character tables, Insert
// and Delete Row, the change flags, and the characters a list file cannot hold.

#include <QPushButton>
#include <QtTest/QTest>

#include "options_fixture.h"

namespace options_test {
namespace {

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;

class OptionsLists : public OptionsFixture {
protected:
    void OpenWith(const std::string& slopeFile)
    {
        WriteBytes(UserFile("Slope.dat"), slopeFile);
        Open();
    }
    void SetUp() override { OpenWith("4/12|4|12\r\n5/12|5|12\r\n6/12|6|12\r\n"); }

    dialogs::CellEditor& Editor(int i) { return *dialog->txtEdit[static_cast<std::size_t>(i)]; }

    // The current cell moved as by a mouse click: the editor follows with the cell's text,
    // all of it selected (on the cell it stands on already, as the page switch leaves it).
    void Enter(int i, int row, int col)
    {
        if (List(i).Row() == row && List(i).Col() == col) {
            dialog->grdList_EnterCell(i);
            return;
        }
        List(i).SetRow(row);
        List(i).SetCol(col);
    }
    // Text typed over the selection, the caret then at its end.
    void Type(int i, const char* text)
    {
        Editor(i).setText(QString::fromUtf8(text));
        Editor(i).setCursorPosition(static_cast<int>(Editor(i).text().size()));
    }
    std::string Cell(int i, int row, int col) { return List(i).TextMatrix(row, col).toStdString(); }
    std::pair<int, int> At(int i) { return {List(i).Row(), List(i).Col()}; }
};

struct KeyCase {
    const char* name;
    int row, col;              // the editor's cell
    const char* text;          // typed into it (nullptr: the cell's own text, all selected)
    int caret;                 // -1: leave as typed (end); else caret there, nothing selected
    int key;
    Qt::KeyboardModifiers shift;
    int endRow, endCol;
    bool cancelled;
    bool changed;              // the slope list flagged
};

class OptionsKeyTable : public OptionsLists, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(OptionsKeyTable, MoveCommitAndCancel)
{
    const KeyCase& c = GetParam();
    Enter(0, c.row, c.col);
    if (c.text)
        Type(0, c.text);
    if (c.caret >= 0)
        Editor(0).setCursorPosition(c.caret);
    const bool cancelled = dialog->txtEdit_KeyDown(0, c.key, c.shift);
    EXPECT_EQ(cancelled, c.cancelled);
    EXPECT_EQ(At(0), std::make_pair(c.endRow, c.endCol));
    EXPECT_EQ(dialog->SlopeListChanged(), c.changed);
    // The editor stands on the current cell.
    EXPECT_EQ(dialog->EditRow(0), c.endRow);
    EXPECT_EQ(dialog->EditCol(0), c.endCol);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, OptionsKeyTable,
    ::testing::Values(
        KeyCase{"DownUnchanged", 1, 0, nullptr, -1, Qt::Key_Down, kNone, 2, 0, true, false},
        KeyCase{"DownCommitsAnEdit", 1, 0, "3/12", -1, Qt::Key_Down, kNone, 2, 0, true, true},
        KeyCase{"DownOnTheLastRowCommitsAndStays", 3, 1, "7", -1, Qt::Key_Down, kNone, 3, 1, true, true},
        KeyCase{"UpOnRowOneStays", 1, 2, nullptr, -1, Qt::Key_Up, kNone, 1, 2, true, false},
        KeyCase{"Up", 3, 2, nullptr, -1, Qt::Key_Up, kNone, 2, 2, true, false},
        KeyCase{"LeftAtCaretZero", 2, 1, nullptr, 0, Qt::Key_Left, kNone, 2, 0, true, false},
        KeyCase{"LeftInColumnZeroIsCancelled", 2, 0, nullptr, 0, Qt::Key_Left, kNone, 2, 0, true, false},
        KeyCase{"LeftInsideTheText", 2, 1, "12", 1, Qt::Key_Left, kNone, 2, 1, false, false},
        KeyCase{"LeftWithTheTextSelectedGoesOn", 2, 1, nullptr, -2, Qt::Key_Left, kNone, 2, 1, false, false},
        KeyCase{"ShiftLeftCountsAsLeft", 2, 2, "", -1, Qt::Key_Left, Qt::ShiftModifier, 2, 1, true, true},
        KeyCase{"RightAtTheEndCommits", 2, 0, "x", -1, Qt::Key_Right, kNone, 2, 1, true, true},
        KeyCase{"RightWithAllSelected", 2, 0, nullptr, -2, Qt::Key_Right, kNone, 2, 1, true, false},
        KeyCase{"RightInTheLastColumnIsCancelled", 2, 2, nullptr, -1, Qt::Key_Right, kNone, 2, 2, true, false},
        KeyCase{"RightInsideTheText", 2, 0, "5/12", 2, Qt::Key_Right, kNone, 2, 0, false, false},
        KeyCase{"CtrlHome", 3, 2, nullptr, -2, Qt::Key_Home, kCtrl, 1, 0, false, false},
        KeyCase{"HomeWithAllSelected", 3, 2, nullptr, -2, Qt::Key_Home, kNone, 3, 0, true, false},
        KeyCase{"CtrlShiftHomeIsHome", 3, 2, nullptr, -2, Qt::Key_Home, kCtrl | Qt::ShiftModifier, 3, 0, true, false},
        KeyCase{"HomeInsideTheText", 3, 2, nullptr, 1, Qt::Key_Home, kNone, 3, 2, false, false},
        KeyCase{"CtrlEnd", 1, 0, nullptr, -2, Qt::Key_End, kCtrl, 3, 2, false, false},
        KeyCase{"EndWithAllSelected", 1, 0, nullptr, -2, Qt::Key_End, kNone, 1, 2, true, false},
        KeyCase{"EndInAnEmptyCell", 1, 0, "", -1, Qt::Key_End, kNone, 1, 2, true, true},
        KeyCase{"AnyOtherKey", 2, 1, nullptr, -2, Qt::Key_A, kNone, 2, 1, false, false}),
    [](const ::testing::TestParamInfo<KeyCase>& p) { return p.param.name; });

TEST_F(OptionsLists, PageKeysMoveByTheGridsHeight)
{
    std::string file;
    for (int r = 1; r <= 25; ++r)
        file += std::to_string(r) + "/12|" + std::to_string(r) + "|12\r\n";
    OpenWith(file);
    struct Case {
        int from;
        int key;
        Qt::KeyboardModifiers shift;
        int to;
    };
    const Case cases[] = {
        {20, Qt::Key_PageDown, kNone, 25}, {5, Qt::Key_PageUp, kNone, 1},  {1, Qt::Key_PageDown, kNone, 11},
        {15, Qt::Key_PageUp, kNone, 5},    {3, Qt::Key_PageDown, kCtrl, 25}, {24, Qt::Key_PageUp, kCtrl, 1},
    };
    for (const Case& c : cases) {
        Enter(0, c.from, 1);
        EXPECT_FALSE(dialog->txtEdit_KeyDown(0, c.key, c.shift));
        EXPECT_EQ(At(0), std::make_pair(c.to, 1)) << c.from << " " << c.key;
    }
    EXPECT_FALSE(dialog->SlopeListChanged());
}

TEST_F(OptionsLists, EditsCarriedByMovesThatDoNotCommitFlagTheListToo)
{
    // A mouse click on another cell.
    Enter(0, 2, 1);
    Type(0, "9");
    Enter(0, 3, 0);
    EXPECT_EQ(Cell(0, 2, 1), "9");
    EXPECT_TRUE(dialog->SlopeListChanged());

    // Ctrl+Home and Page Down on the lumber list.
    Enter(1, 4, 2);
    Type(1, "8");
    dialog->txtEdit_KeyDown(1, Qt::Key_Home, kCtrl);
    EXPECT_EQ(Cell(1, 4, 2), "8");
    EXPECT_TRUE(dialog->LumberListChanged());
}

TEST_F(OptionsLists, EachEditorWritesOnlyIntoItsOwnGrid)
{
    Enter(0, 3, 2);
    const std::vector<std::string> lumber = Rows(1);
    Enter(1, 2, 1);
    EXPECT_EQ(Rows(1), lumber);
    EXPECT_FALSE(dialog->LumberListChanged());
    EXPECT_FALSE(dialog->SlopeListChanged());
}

TEST_F(OptionsLists, EnterAndTabCommitAndMoveOnRowByRow)
{
    struct Case {
        int row, col, ch;
        int endRow, endCol;
    };
    const Case cases[] = {{1, 0, 13, 1, 1}, {1, 2, 9, 2, 0}, {3, 2, 13, 3, 0}, {2, 1, 9, 2, 2}};
    for (const Case& c : cases) {
        Enter(0, c.row, c.col);
        EXPECT_TRUE(dialog->txtEdit_KeyPress(0, c.ch));
        EXPECT_EQ(At(0), std::make_pair(c.endRow, c.endCol)) << c.row << "," << c.col;
    }
    EXPECT_FALSE(dialog->SlopeListChanged());
    Enter(0, 2, 0);
    Type(0, "Steep");
    EXPECT_TRUE(dialog->txtEdit_KeyPress(0, 13));
    EXPECT_EQ(Cell(0, 2, 0), "Steep");
    EXPECT_TRUE(dialog->SlopeListChanged());
    EXPECT_FALSE(dialog->txtEdit_KeyPress(0, 'x'));
}

TEST_F(OptionsLists, EscDropsWhatWasTypedAndLeavesTheFlag)
{
    Enter(0, 2, 0);
    Type(0, "typo");
    EXPECT_TRUE(dialog->txtEdit_KeyPress(0, 27));
    EXPECT_EQ(Editor(0).text().toStdString(), "5/12");
    EXPECT_EQ(Editor(0).selectedText().toStdString(), "5/12");
    EXPECT_FALSE(dialog->SlopeListChanged());
    // Nothing left to drop: the key goes on to the dialog.
    EXPECT_FALSE(dialog->txtEdit_KeyPress(0, 27));
}

TEST_F(OptionsLists, InsertRowBelowTheCurrentRow)
{
    Enter(0, 2, 0);
    dialog->Command1_Click(0);
    EXPECT_EQ(Rows(0), (std::vector<std::string>{"4/12|4|12", "5/12|5|12", " ||12", "6/12|6|12"}));
    EXPECT_EQ(At(0), std::make_pair(3, 2));
    EXPECT_EQ(Editor(0).text().toStdString(), "12");
    EXPECT_TRUE(dialog->SlopeListChanged());

    // On the last row of the lumber list: appended, the editor on its empty depth cell.
    const int last = List(1).Rows() - 1;
    Enter(1, last, 1);
    dialog->Command1_Click(2);
    EXPECT_EQ(List(1).Rows(), last + 2);
    EXPECT_EQ(Rows(1).back(), " ||");
    EXPECT_EQ(At(1), std::make_pair(last + 1, 2));
    EXPECT_EQ(Editor(1).text().toStdString(), "");
    EXPECT_TRUE(dialog->LumberListChanged());
}

TEST_F(OptionsLists, DeleteRowKeepsRowOneAndAlwaysFlags)
{
    Enter(0, 1, 1);
    dialog->Command1_Click(1);
    EXPECT_EQ(Rows(0).size(), 3u);
    EXPECT_TRUE(dialog->SlopeListChanged());

    Enter(0, 2, 1);
    Type(0, "unsaved");
    dialog->Command1_Click(1);
    EXPECT_EQ(Rows(0), (std::vector<std::string>{"4/12|4|12", "6/12|6|12"}));
    EXPECT_EQ(At(0), std::make_pair(2, 1));
    EXPECT_EQ(Editor(0).text().toStdString(), "6");

    // The last row: the editor moves up onto the new last row, whose text stays.
    dialog->Command1_Click(1);
    EXPECT_EQ(Rows(0), std::vector<std::string>{"4/12|4|12"});
    EXPECT_EQ(At(0), std::make_pair(1, 1));
    EXPECT_EQ(Editor(0).text().toStdString(), "4");
    EXPECT_EQ(Editor(0).pos(), List(0).pos() + List(0).CellRect().topLeft());
}

TEST_F(OptionsLists, CharactersAListFileCannotHoldAreRefused)
{
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    dialog->SelectTab(2);
    Editor(0).clear();
    // Typed one character at a time, as key presses carrying their text.
    for (const QChar ch : QString::fromUtf8("2x4, \"long\" | Ω €"))
        QTest::sendKeyEvent(QTest::Click, &Editor(0), Qt::Key_unknown, QString(ch), Qt::NoModifier);
    EXPECT_EQ(Editor(0).text().toStdString(), "2x4 long   €");
    QTest::keyClick(&Editor(0), Qt::Key_Return);
    EXPECT_EQ(Cell(0, 1, 0), "2x4 long   €");
    EXPECT_EQ(At(0), std::make_pair(1, 1));
    EXPECT_TRUE(dialog->isVisible()); // Enter moved the editor; it did not press OK
    QTest::keyClick(&Editor(0), Qt::Key_Tab);
    EXPECT_EQ(At(0), std::make_pair(1, 2));
}

TEST_F(OptionsLists, EscWithNothingToDropIsTheCancelButton)
{
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    dialog->SelectTab(2);
    QTest::keyClick(&Editor(0), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_TRUE(prompts.Messages().empty());
}

} // namespace
} // namespace options_test
