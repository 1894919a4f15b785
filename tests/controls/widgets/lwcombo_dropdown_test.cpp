// The drop-down list: opening and placing it, hovering, choosing by mouse and by keys, the
// ways it closes, and the locks. Slope rows 4/12, 6/12 and 8/12 show 4", 6" or 8" over 1'-0".
#include "lwcombo_fixture.h"

#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>

namespace {

using widgets_test::ComboWindow;

using namespace widgets_test::combo_events;

class ComboDropDown : public ComboWindow {
protected:
    void SetUp() override
    {
        ComboWindow::SetUp();
        Fill({"4/12|4|12", "6/12|6|12", "8/12|8|12"});
    }

    void PressButton() const { combo->DropButton()->click(); }
    int ClosedHeight() const { return combo->LeftBox()->height() + 4; }
};

TEST_F(ComboDropDown, OpeningWithoutSelectionSelectsRowZeroSilently)
{
    combo->SetFocus();
    PressButton();
    EXPECT_TRUE(List()->isVisible());
    EXPECT_TRUE(combo->ListOpen());
    EXPECT_EQ(combo->ListIndex(), 0);
    EXPECT_EQ(combo->LeftText(), QString());
    EXPECT_EQ(events, QStringList{B});
    // The list takes neither the activation from the window nor the focus from the box
    // (once it is on the screen, where a window manager could hand them over).
    ASSERT_TRUE(QTest::qWaitForWindowExposed(List()));
    EXPECT_TRUE(window->isActiveWindow());
    EXPECT_TRUE(combo->LeftBox()->hasFocus());
    // While open, the combo is taller by the list's height.
    EXPECT_EQ(combo->height(), ClosedHeight() + List()->height());
    // The next change, the first hover onto another row, is applied.
    ClearEvents();
    Hover(RowY(1));
    EXPECT_EQ(events, (QStringList{L, R, L, R, C}));
    EXPECT_DOUBLE_EQ(combo->LeftValue(), 6);
}

TEST_F(ComboDropDown, ButtonTogglesTheList)
{
    PressButton();
    ASSERT_TRUE(combo->ListOpen());
    PressButton();
    EXPECT_FALSE(List()->isVisible());
    EXPECT_FALSE(combo->ListOpen());
    EXPECT_EQ(combo->height(), ClosedHeight());
    EXPECT_TRUE(combo->LeftBox()->hasFocus());
    EXPECT_EQ(events, (QStringList{B, B}));
}

TEST_F(ComboDropDown, FirstHoverAfterOpeningASelectedListIsSwallowed)
{
    combo->SetListIndex(0);
    PressButton();
    ClearEvents();
    recordMoves = true;
    Hover(RowY(0)); // the row under the mouse is row 0: no change
    Hover(RowY(1)); // swallowed: nothing applied, no Click
    EXPECT_EQ(events, (QStringList{M, M}));
    EXPECT_EQ(combo->ListIndex(), 1);
    EXPECT_DOUBLE_EQ(combo->LeftValue(), 4);
    ClearEvents();
    Hover(RowY(2));
    Hover(RowY(1));
    Hover(RowY(1) + 1); // within the same row: only MouseMove
    EXPECT_EQ(events, (QStringList{L, R, L, R, C, M, L, R, L, R, C, M, M}));
    EXPECT_DOUBLE_EQ(combo->LeftValue(), 6);
}

TEST_F(ComboDropDown, PickByMouse)
{
    combo->SetListIndex(0);
    ClearEvents();
    recordMoves = true;
    PressButton();
    Hover(RowY(0));
    Hover(RowY(1)); // swallowed
    Hover(RowY(2)); // applied
    Press(RowY(2));
    Release(RowY(2));
    // The release applies the row again (raw parts, then formatted) and raises nothing more.
    EXPECT_EQ(events, (QStringList{B, M, M, L, R, L, R, C, M, L, R, L, R}));
    EXPECT_FALSE(List()->isVisible());
    EXPECT_EQ(combo->height(), ClosedHeight());
    EXPECT_TRUE(combo->LeftBox()->hasFocus());
    EXPECT_DOUBLE_EQ(combo->LeftValue(), 8);
    EXPECT_DOUBLE_EQ(combo->RightValue(), 12);
}

TEST_F(ComboDropDown, ChoiceWhoseChangeWasSwallowedStillReachesTheHost)
{
    // Open on 4/12, move one row down (swallowed) and release there: the boxes take 6/12,
    // and the host hears Click so that it does not go on calculating with 4/12.
    combo->SetListIndex(0);
    PressButton();
    Hover(RowY(0));
    Hover(RowY(1));
    ClearEvents();
    Release(RowY(1));
    EXPECT_EQ(events, (QStringList{L, R, L, R, C}));
    EXPECT_DOUBLE_EQ(combo->LeftValue(), 6);
}

TEST_F(ComboDropDown, OneRowListIsChosenByClickingIt)
{
    Fill({"2x6|1.5|5.5"});
    PressButton(); // selects the row, swallowed
    ClearEvents();
    Hover(RowY(0) + 3 * RowHeight()); // hovering selects nothing with one row
    EXPECT_EQ(combo->ListIndex(), 0);
    EXPECT_TRUE(events.isEmpty());
    Press(RowY(0));
    Release(RowY(0));
    EXPECT_EQ(combo->LeftText(), QStringLiteral("1 1/2\""));
    EXPECT_EQ(combo->RightText(), QStringLiteral("5 1/2\""));
    EXPECT_EQ(events.count(C), 1);
}

TEST_F(ComboDropDown, HoverBelowTheLastRowSelectsNothing)
{
    combo->SetListIndex(2);
    PressButton();
    Hover(RowY(0));
    ClearEvents();
    Hover(RowY(3)); // the quarter row of blank space below the rows
    EXPECT_EQ(combo->ListIndex(), 2);
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(ComboDropDown, PickByKeys)
{
    combo->SetListIndex(0);
    combo->SetFocus();
    ClearEvents();
    // Down in the left box selects the next row (applied, Click), applies it once more and
    // raises KeyDown, which the box then ignores.
    QTest::keyClick(combo->LeftBox(), Qt::Key_Down);
    EXPECT_EQ(combo->ListIndex(), 1);
    EXPECT_EQ(events.filter(QRegularExpression("^(Left|Right|Click|KeyDown)")),
              (QStringList{L, R, L, R, C, L, R, L, R, QStringLiteral("KeyDown 40")}));
    EXPECT_DOUBLE_EQ(combo->LeftValue(), 6);
    EXPECT_EQ(combo->LeftText(), QStringLiteral("6\""));

    // With the list open, Enter in it applies the selected row and focuses the left box.
    PressButton();
    QTest::keyClick(combo->RightBox(), Qt::Key_Up); // swallowed change, applied by the key
    EXPECT_EQ(combo->ListIndex(), 0);
    EXPECT_DOUBLE_EQ(combo->LeftValue(), 4);
    ClearEvents();
    QTest::keyClick(List(), Qt::Key_Return);
    EXPECT_FALSE(List()->isVisible());
    EXPECT_EQ(combo->height(), ClosedHeight());
    EXPECT_TRUE(combo->LeftBox()->hasFocus());
    EXPECT_EQ(events, (QStringList{L, R, L, R}));
}

TEST_F(ComboDropDown, KeysInTheOpenListMoveTheSelection)
{
    combo->SetListIndex(0);
    PressButton();
    QTest::keyClick(List(), Qt::Key_Down); // swallowed
    ClearEvents();
    QTest::keyClick(List(), Qt::Key_Down);
    EXPECT_EQ(combo->ListIndex(), 2);
    EXPECT_EQ(events, (QStringList{L, R, L, R, C}));
    ClearEvents();
    QTest::keyClick(List(), Qt::Key_A); // other characters do nothing
    EXPECT_EQ(combo->ListIndex(), 2);
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(ComboDropDown, UpAtTheFirstRowStaysButAppliesIt)
{
    combo->SetListIndex(0);
    combo->SetFocus();
    ClearEvents();
    int seen = -1;
    QObject::connect(combo, &controls::LWCombo::KeyDown, combo,
                     [&](int& code, int&) { seen = code; });
    QTest::keyClick(combo->LeftBox(), Qt::Key_Up);
    EXPECT_EQ(seen, 38);
    EXPECT_EQ(combo->ListIndex(), 0);
    EXPECT_EQ(events.filter(QRegularExpression("^(Left|Right|Click|KeyDown)")),
              (QStringList{L, R, L, R, QStringLiteral("KeyDown 38")}));
    // A typed left value is replaced by the row's, and the host is told.
    combo->SetLeftText(QStringLiteral("9"));
    ClearEvents();
    QTest::keyClick(combo->LeftBox(), Qt::Key_Up);
    EXPECT_DOUBLE_EQ(combo->LeftValue(), 4);
    EXPECT_EQ(events.count(C), 1);
}

TEST_F(ComboDropDown, EscapeKeepsTheLastHoveredRow)
{
    PressButton();
    Hover(RowY(1));
    Hover(RowY(2));
    ClearEvents();
    QTest::keyClick(List(), Qt::Key_Escape);
    EXPECT_FALSE(List()->isVisible());
    EXPECT_EQ(combo->height(), ClosedHeight());
    EXPECT_TRUE(combo->LeftBox()->hasFocus());
    EXPECT_DOUBLE_EQ(combo->LeftValue(), 8);
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(ComboDropDown, FocusLeavingTheComboClosesTheList)
{
    combo->SetFocus();
    PressButton();
    combo->RightBox()->setFocus(); // within the combo: stays open
    EXPECT_TRUE(List()->isVisible());
    next->setFocus();
    EXPECT_FALSE(List()->isVisible());
    EXPECT_EQ(combo->height(), ClosedHeight());
}

TEST_F(ComboDropDown, ClickInABoxClosesTheListAndFocusesThatBox)
{
    PressButton();
    ClearEvents();
    QTest::mouseClick(combo->RightBox(), Qt::LeftButton);
    EXPECT_FALSE(List()->isVisible());
    EXPECT_EQ(combo->height(), ClosedHeight());
    EXPECT_TRUE(combo->RightBox()->hasFocus());
    EXPECT_FALSE(events.contains(C));
}

TEST_F(ComboDropDown, MovingTheWindowClosesTheListWithinHalfASecond)
{
    PressButton();
    // The watch looks every half second.
    EXPECT_EQ(combo->WatchTimer()->interval(), 500);
    QSignalSpy ticks(combo->WatchTimer(), &QTimer::timeout);
    combo->resize(360, combo->height()); // a resize that keeps the corner does not close it
    ASSERT_TRUE(ticks.wait(5000));
    ASSERT_TRUE(List()->isVisible());
    EXPECT_TRUE(combo->WatchTimer()->isActive());
    const qsizetype before = ticks.count();
    window->move(window->x() + 15, window->y());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !List()->isVisible(); }, 5000));
    EXPECT_LE(ticks.count() - before, 1); // at the latest the first tick after the move
    EXPECT_FALSE(combo->WatchTimer()->isActive());
    EXPECT_EQ(combo->height(), ClosedHeight());
    // The next opening starts the watch again.
    PressButton();
    EXPECT_TRUE(combo->WatchTimer()->isActive());
}

TEST_F(ComboDropDown, ListDismissedByThePlatformIsClosedForTheComboToo)
{
    PressButton();
    List()->hide(); // as a compositor dismissing a pop-up
    EXPECT_FALSE(combo->ListOpen());
    EXPECT_EQ(combo->height(), ClosedHeight());
    PressButton(); // opens again
    EXPECT_TRUE(List()->isVisible());
}

TEST_F(ComboDropDown, HidingTheHostWindowClosesTheList)
{
    PressButton();
    window->hide();
    EXPECT_FALSE(List()->isVisible());
    EXPECT_FALSE(combo->ListOpen());
}

// ---- placement ----

TEST_F(ComboDropDown, OpensBelowTheComboWhenThereIsRoom)
{
    PressButton();
    const QPoint corner = combo->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(List()->pos(), QPoint(corner.x(), corner.y() + ClosedHeight()));
    EXPECT_EQ(List()->width(), combo->width());
    // Three rows and a quarter (rows of whole pixels; the quarter rounds to a pixel).
    EXPECT_NEAR(List()->height(), 3.25 * RowHeight(), 0.5);
    EXPECT_EQ(List()->TopIndex(), 0);
    // The rows drawn are the rows the mouse is read against.
    for (int row = 0; row < 3; ++row) {
        const QRect drawn = List()->visualItemRect(List()->item(row));
        EXPECT_EQ(drawn.top(), row * RowHeight());
        EXPECT_EQ(drawn.height(), RowHeight());
    }
}

TEST_F(ComboDropDown, OpensAboveWhenListLengthRowsWouldPassTheScreenBottom)
{
    // Room is judged for ListLength rows (8), though the list has 3.
    const int screenBottom = combo->screen()->geometry().bottom() + 1;
    const int rows8 = 8 * RowHeight();
    const int text1 = combo->LeftBox()->height();
    const int exact = screenBottom - text1 - 4 - rows8; // the list would end on the bottom

    PlaceComboAt(exact);
    PressButton();
    // Where a window manager places windows, it has had its say once the list is shown.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(List()));
    EXPECT_EQ(List()->y(), exact + ClosedHeight()); // equal: below
    PressButton();

    PlaceComboAt(exact + 1);
    PressButton();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(List()));
    // Above: 8 rows and the border and appearance pixels above the combo's top, which
    // leaves a gap of 4.75 rows and 2 pixels between the 3-row list and the combo.
    EXPECT_EQ(List()->y(), exact + 1 - 2 - rows8);
    const int gap = (exact + 1) - (List()->y() + List()->height());
    EXPECT_NEAR(gap, 4.75 * RowHeight() + 2, 0.5);
    // The combo still grows below its boxes.
    EXPECT_EQ(combo->height(), ClosedHeight() + List()->height());
    PressButton();

    // A smaller ListLength fits below again.
    combo->SetListLength(3);
    PressButton();
    EXPECT_EQ(List()->y(), exact + 1 + ClosedHeight());
}

TEST_F(ComboDropDown, LongListShowsListLengthRowsAndScrollsToTheSelection)
{
    Fill({"1|1|12", "2|2|12", "3|3|12", "4|4|12", "5|5|12", "6|6|12", "7|7|12", "8|8|12",
          "9|9|12", "10|10|12", "11|11|12", "12|12|12"});
    combo->SetListLength(4);
    combo->SetListIndex(6);
    PressButton();
    EXPECT_NEAR(List()->height(), 4.25 * RowHeight(), 0.5);
    EXPECT_EQ(List()->TopIndex(), 6);
    // Rows count from the top visible row.
    Hover(RowY(0));
    Hover(RowY(1)); // swallowed
    Hover(RowY(2));
    EXPECT_EQ(combo->ListIndex(), 8);
    EXPECT_DOUBLE_EQ(combo->LeftValue(), 9);
}

// ---- locks ----

TEST_F(ComboDropDown, LockedBlocksTheButtonAndTheArrowKeys)
{
    combo->SetListIndex(0);
    combo->SetLocked(true);
    EXPECT_TRUE(combo->LeftBox()->isReadOnly());
    EXPECT_TRUE(combo->RightBox()->isReadOnly());
    ClearEvents();
    PressButton();
    EXPECT_FALSE(List()->isVisible());
    combo->SetFocus();
    QTest::keyClick(combo->LeftBox(), Qt::Key_Down);
    QTest::keyClick(combo->RightBox(), Qt::Key_Down);
    EXPECT_EQ(combo->ListIndex(), 0);
    EXPECT_TRUE(events.filter(QRegularExpression("^(Left|Right|Click|KeyDown|Button)")).isEmpty());
    // A ListIndex assignment still rewrites both boxes.
    combo->SetListIndex(2);
    EXPECT_DOUBLE_EQ(combo->LeftValue(), 8);
}

TEST_F(ComboDropDown, LocksExcludeEachOther)
{
    enum Lock { kLocked, kLockLeft, kLockRight };
    struct Step {
        Lock set;
        bool locked, lockLeft, lockRight; // after the step
        bool leftReadOnly, rightReadOnly;
    };
    const Step steps[] = {
        {kLocked, true, false, false, true, true},
        {kLockLeft, false, true, false, true, false},
        {kLockRight, false, false, true, false, true},
        {kLocked, true, false, false, true, true},
        {kLockRight, false, false, true, false, true},
    };
    for (const Step& s : steps) {
        if (s.set == kLocked)
            combo->SetLocked(true);
        else if (s.set == kLockLeft)
            combo->SetLockLeft(true);
        else
            combo->SetLockRight(true);
        EXPECT_EQ(combo->Locked(), s.locked);
        EXPECT_EQ(combo->LockLeft(), s.lockLeft);
        EXPECT_EQ(combo->LockRight(), s.lockRight);
        EXPECT_EQ(combo->LeftBox()->isReadOnly(), s.leftReadOnly);
        EXPECT_EQ(combo->RightBox()->isReadOnly(), s.rightReadOnly);
    }
    combo->SetLocked(false);
    EXPECT_FALSE(combo->LeftBox()->isReadOnly());
    EXPECT_FALSE(combo->RightBox()->isReadOnly());
}

TEST_F(ComboDropDown, LockLeftWhileLockedFreesTheButtonAndTheRightBox)
{
    combo->SetListIndex(0);
    combo->SetLocked(true);
    combo->SetLockLeft(true);
    EXPECT_FALSE(combo->Locked());
    ClearEvents();
    PressButton();
    EXPECT_TRUE(List()->isVisible());
    PressButton();
    combo->SetFocus();
    QTest::keyClick(combo->LeftBox(), Qt::Key_Down); // blocked in the left box
    EXPECT_EQ(combo->ListIndex(), 0);
    QTest::keyClick(combo->RightBox(), Qt::Key_Down); // not in the right one
    EXPECT_EQ(combo->ListIndex(), 1);
    EXPECT_DOUBLE_EQ(combo->LeftValue(), 6); // the locked box is rewritten all the same
    EXPECT_EQ(events.filter(QStringLiteral("KeyDown")),
              (QStringList{QStringLiteral("KeyDown 40")}));
}

} // namespace
