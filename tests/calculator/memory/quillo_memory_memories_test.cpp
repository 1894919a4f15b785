// The memories: numbering across create, close, erase and the frame's close; the name
// prompt; colours; Clear All; the common size; the frame.

#include "quillo_memory_fixture.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QToolButton>

#include "calculator/input_form.h"
#include "calculator/key_widgets.h"

namespace quillo_memory_test {
namespace {

// Adds nothing to the fixture; it only gives these tests a suite name of their own. The fixture's
// member memories is of another type, calculator::Memories.
class Memories : public QuilloMemory {};

TEST_F(Memories, FirstMemoryOpensTheFrameWithItsOwnTape)
{
    Start();
    EXPECT_FALSE(frame->isVisible());
    window->NewMemory_Click();
    ASSERT_EQ(Windows().size(), 1u);
    calculator::MemoryForm* m = Windows()[0];
    EXPECT_EQ(m->Caption(), "Memory 1");
    EXPECT_EQ(m->Value(), "0.");
    EXPECT_EQ(m->Label1Tag, "memory 1");
    EXPECT_EQ(m->Number(), 1);
    // Twips, at 15 to the pixel: 1935 twips are 129 pixels.
    EXPECT_EQ(book.MemoryWidth, 1935);
    // The count includes the calculator itself, so one memory makes 2. The next line's number is a
    // separate counter, which agrees with it only until a memory is closed.
    EXPECT_EQ(book.MemoryCount, 2);
    EXPECT_EQ(book.NextMemoryNumber, 2);
    // A name's index is also its tape column: 0 is the calculator, 1 the first memory. The last
    // check of this test relies on that to compare the column in view with the title.
    EXPECT_EQ(book.MemoryNames, (std::vector<std::string>{"Calculator", "Memory 1"}));
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->windowTitle(), "Memory");
    EXPECT_EQ(tape->Cols(), 2);
    EXPECT_EQ(tape->TapeRows.size(), 2u);
    EXPECT_EQ(m->Left(), 0);
    EXPECT_EQ(m->Top(), 0);
    // isVisibleTo asks whether the button would show if the tape window did, so the check does not
    // depend on the tape being on screen.
    EXPECT_TRUE(tape->cmdScrollTape[0]->isVisibleTo(tape.get()));
    EXPECT_EQ(window->focusWidget(), window->Equal);
    // The tape in view and its title agree.
    QCoreApplication::processEvents();
    EXPECT_EQ(book.MemoryNames[static_cast<size_t>(tape->LeftCol())], tape->Title());
}

TEST_F(Memories, SecondMemoryTakesTheCommonSizeAndTheNextColumn)
{
    Start();
    window->NewMemory_Click();
    nameAnswers = {"Rezudes"};
    window->NamedMemory_Click();
    // The prompt proposes the name an unnamed memory would get. The number is used up even when
    // the user types another name.
    EXPECT_EQ(proposals, std::vector<std::string>{"Memory 2"});
    ASSERT_EQ(Windows().size(), 2u);
    for (calculator::MemoryForm* m : Windows()) {
        EXPECT_EQ(m->Width(), 1935) << m->Caption();
        EXPECT_EQ(m->Height(), book.MemoryHeight) << m->Caption();
    }
    EXPECT_EQ(Windows()[1]->Caption(), "Rezudes");
    EXPECT_EQ(book.MemoryNames[2], "Rezudes");
    EXPECT_EQ(tape->Cols(), 3);
    // Stacked in the order of opening.
    EXPECT_EQ(Windows()[0]->Left(), 0);
    EXPECT_EQ(Windows()[0]->Top(), 0);
    // Whether the second window stands below the first or beside it depends on the room in the
    // frame, so only a different place is asked for.
    EXPECT_TRUE(Windows()[1]->Left() != 0 || Windows()[1]->Top() != 0);
}

TEST_F(Memories, NumbersAreNeverReusedUntilTheFrameCloses)
{
    Start();
    window->NewMemory_Click();
    window->NewMemory_Click();
    window->NewMemory_Click();
    EXPECT_EQ(book.MemoryCount, 4);
    // Closing lowers the count from 4 to 3 but leaves the next number at 4. The memory made
    // afterwards is therefore Memory 4, and with the closed memory's tape kept there are five
    // columns: the calculator and four memories.
    CloseMemory("Memory 2");
    EXPECT_EQ(book.MemoryCount, 3);
    // The closed memory's tape stays.
    EXPECT_EQ(book.MemoryNames[2], "Memory 2");
    EXPECT_EQ(tape->Cols(), 4);
    window->NewMemory_Click();
    EXPECT_EQ(book.MemoryCount, 4);
    ASSERT_NE(Memory("Memory 4"), nullptr);
    EXPECT_EQ(Memory("Memory 4")->Number(), 4);
    EXPECT_EQ(tape->Cols(), 5);
    EXPECT_EQ(Memory("Memory 2"), nullptr);

    // Erase All: every window goes, the numbering starts again with a fresh tape 1.
    tape->AppendLines(1, {" old "});
    // The line just added to tape 1 shows whether erasing really drops the tapes: the new Memory 1
    // below gets column 1 again and must find it without rows.
    window->EraseMemory_Click();
    EXPECT_TRUE(Windows().empty());
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(tape->Cols(), 1);
    EXPECT_EQ(tape->TapeRows.size(), 1u);
    EXPECT_EQ(book.MemoryNames, std::vector<std::string>{"Calculator"});
    EXPECT_EQ(book.MemoryCount, 1);
    EXPECT_EQ(book.NextMemoryNumber, 1);
    EXPECT_FALSE(tape->cmdScrollTape[0]->isVisibleTo(tape.get()));
    window->NewMemory_Click();
    ASSERT_EQ(Windows().size(), 1u);
    EXPECT_EQ(Windows()[0]->Caption(), "Memory 1");
    EXPECT_EQ(tape->TapeRows[1], 0);
    EXPECT_EQ(tape->Cell(1, 1), "");
    EXPECT_TRUE(frame->isVisible());
}

TEST_F(Memories, ClosingTheFrameErasesEveryMemoryAndKeepsItLoaded)
{
    Start();
    window->NewMemory_Click();
    window->NewMemory_Click();
    window->NewMemory_Click();
    frame->setWindowTitle("roof.mem");
    // close() returns false when the window refuses the close event. The frame only empties and
    // hides itself, so the same object can be shown again for the next memory.
    EXPECT_FALSE(frame->close()); // the close is cancelled
    QCoreApplication::processEvents();
    EXPECT_TRUE(Windows().empty());
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(frame->windowTitle(), "Memory");
    EXPECT_EQ(tape->Cols(), 1);
    EXPECT_EQ(book.MemoryCount, 1);
    EXPECT_EQ(book.NextMemoryNumber, 1);
    EXPECT_EQ(book.FrameBusy, 0);
    window->NewMemory_Click();
    EXPECT_EQ(Windows()[0]->Caption(), "Memory 1");
    EXPECT_TRUE(frame->isVisible());
}

TEST_F(Memories, NamedMemoryCancelMakesNothingAndPutsTheCalculatorBackOnTop)
{
    Start();
    nameAnswers = {""};
    window->NamedMemory_Click();
    EXPECT_TRUE(Windows().empty());
    // A cancelled prompt uses up no number and adds no tape column.
    EXPECT_EQ(book.NextMemoryNumber, 1);
    EXPECT_EQ(tape->Cols(), 1);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    // Any non-empty text, unchanged; names need not be unique.
    nameAnswers = {" Hip 1 ", " Hip 1 "};
    window->NamedMemory_Click();
    window->NamedMemory_Click();
    ASSERT_EQ(Windows().size(), 2u);
    EXPECT_EQ(Windows()[0]->Caption(), " Hip 1 ");
    EXPECT_EQ(Windows()[1]->Caption(), " Hip 1 ");
    // The tag is built from the number, not the caption, so it still tells two memories of the
    // same name apart.
    EXPECT_EQ(Windows()[1]->Label1Tag, "memory 2");
}

TEST_F(Memories, PopupItemsRunTheMemoryCommands)
{
    Start();
    // Triggering the menu actions, rather than calling the click methods, also checks that the
    // actions are connected to them.
    window->mnuPopup1NewMemory->trigger();
    nameAnswers = {"Ridge"};
    window->mnuPopup1NamedMemory->trigger();
    ASSERT_EQ(Windows().size(), 2u);
    EXPECT_EQ(Windows()[1]->Caption(), "Ridge");
}

TEST_F(Memories, StoredColoursAlwaysColourNewMemories)
{
    Start();
    // Black background: the two colours have no bit in common, and still apply.
    window->MemoryBackColor = 0x000000;
    // Colours hold red in the low byte, green in the middle and blue in the high one: 0x00FFFF is
    // red 255, green 255, blue 0, which is QColor(255, 255, 0) below.
    window->MemoryReadoutColor = 0x00FFFF; // yellow
    window->NewMemory_Click();
    calculator::MemoryForm* m = Windows()[0];
    EXPECT_EQ(m->palette().color(QPalette::Window), QColor(0, 0, 0));
    EXPECT_EQ(m->Label1->palette().color(QPalette::Window), QColor(255, 255, 0));
    window->MemoryBackColor = 0x0000FF; // red
    window->MemoryReadoutColor = 0xFFFFFF;
    window->NewMemory_Click();
    EXPECT_EQ(Windows()[1]->palette().color(QPalette::Window), QColor(255, 0, 0));
    // The first keeps its own.
    EXPECT_EQ(m->palette().color(QPalette::Window), QColor(0, 0, 0));
}

TEST_F(Memories, ClearAllZeroesEveryMemoryAndMarksItsTape)
{
    Start();
    window->NewMemory_Click();
    window->NewMemory_Click();
    window->NewMemory_Click();
    CloseMemory("Memory 2");
    // Both memories get values other than zero first; otherwise the check for "0." would pass even
    // if nothing were cleared.
    Memory("Memory 1")->SetValue(" 5' ");
    Memory("Memory 3")->SetValue(" 2 sq. ");
    window->ClearMemory_Click();
    for (calculator::MemoryForm* m : Windows())
        EXPECT_EQ(m->Value(), "0.") << m->Caption();
    // Tapes go by memory number, not by place in Windows(): Memory 3 is the second open window,
    // yet its rows are in TapeRows[3]. Clearing takes a fresh tape to row 3, with the word in row
    // 2.
    EXPECT_EQ(tape->TapeRows[1], 3);
    EXPECT_EQ(tape->Cell(1, 2), "Clear ");
    EXPECT_EQ(tape->TapeRows[2], 0); // closed: not cleared
    EXPECT_EQ(tape->TapeRows[3], 3);
    EXPECT_EQ(Windows().size(), 2u);
    EXPECT_EQ(book.NextMemoryNumber, 4);
}

TEST_F(Memories, ArrangeStandsTheWindowsInOpeningOrderColumnByColumn)
{
    Start();
    for (int i = 0; i < 4; ++i)
        window->NewMemory_Click();
    window->mnuArrangeMemory_Click();
    QCoreApplication::processEvents();
    // Places are read after a second arrangement, made once the events of the first were handled,
    // so the order must also hold for windows that were already arranged.
    window->mnuArrangeMemory_Click();
    const auto list = Windows();
    ASSERT_EQ(list.size(), 4u);
    // Every window at a distinct place on the grid of the common width and height.
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(static_cast<int>(list[i]->Left()) % book.MemoryWidth, 0) << i;
        for (size_t j = i + 1; j < list.size(); ++j)
            EXPECT_FALSE(list[i]->Left() == list[j]->Left() && list[i]->Top() == list[j]->Top())
                << i << " " << j;
    }
    // Top to bottom, then left to right.
    for (size_t i = 1; i < list.size(); ++i) {
        // Each window must stand lower in the same column as the one before it, or start a column
        // further right at the very top. How many fit in a column is left open.
        const bool below = list[i]->Left() == list[i - 1]->Left() && list[i]->Top() > list[i - 1]->Top();
        const bool nextColumn = list[i]->Left() > list[i - 1]->Left() && list[i]->Top() == 0;
        EXPECT_TRUE(below || nextColumn) << i;
    }
}

TEST_F(Memories, ShutDownErasesTheMemories)
{
    Start();
    window->NewMemory_Click();
    window->NewMemory_Click();
    // Only the calculator is closed, and the frame's memories must go with it.
    window->close();
    EXPECT_TRUE(Windows().empty());
    EXPECT_EQ(book.NextMemoryNumber, 1);
}

TEST_F(Memories, ActivatingAMemoryShowsItsTape)
{
    Start();
    window->NewMemory_Click();
    nameAnswers = {"Valley"};
    window->NamedMemory_Click();
    tape->AppendLines(2, {" 7' "});
    // The handler is called directly, so the test does not depend on the platform delivering an
    // activation. Column 2 belongs to the second memory, since column 0 is the calculator's.
    Memory("Valley")->Form_Activate();
    EXPECT_EQ(tape->CurrentTape, 2);
    EXPECT_EQ(tape->LeftCol(), 2);
    EXPECT_EQ(tape->Title(), "Valley");
    // Back on the calculator: its own tape.
    window->activateWindow();
    tape->ShowCalculatorTape();
    EXPECT_EQ(tape->LeftCol(), 0);
    EXPECT_EQ(tape->Title(), "Calculator");
}

TEST_F(Memories, AWiderWindowWidensThemAllAndTheFrameFitsRoundThem)
{
    Start();
    for (int i = 0; i < 3; ++i)
        window->NewMemory_Click();
    QCoreApplication::processEvents();
    // The user widens the second to 2500 twips (167 pixels: 2505 twips).
    calculator::MemoryForm* second = Windows()[1];
    // Only this window is resized; the others must follow through the common width in the book.
    second->SubWindow()->resize(calculator::PixelsOf(2500), second->SubWindow()->height());
    QCoreApplication::processEvents();
    EXPECT_EQ(book.MemoryWidth, 2505);
    for (calculator::MemoryForm* m : Windows()) {
        EXPECT_EQ(m->Width(), 2505) << m->Caption();
        EXPECT_EQ(m->Height(), book.MemoryHeight) << m->Caption();
        // Value labels 375 twips narrower than their windows (2130 twips, 142 pixels).
        EXPECT_EQ(m->Label1->width(), 142) << m->Caption();
    }
    EXPECT_EQ(book.MemoryResizeState, 0);
    // The frame's client area holds the grid exactly.
    const int cols = static_cast<int>(frame->ClientWidth()) / 2505;
    // Whole-number division drops any part of a column or row, so the equalities below hold only
    // without spare room: a client width of 5100 would give 2 columns, and 5010 is not 5100.
    const int rows = static_cast<int>(frame->ClientHeight()) / book.MemoryHeight;
    EXPECT_EQ(frame->ClientWidth(), cols * 2505.0);
    EXPECT_EQ(frame->ClientHeight(), rows * double(book.MemoryHeight));
    EXPECT_GE(cols * rows, 3);
}

TEST_F(Memories, TheOnlyWindowSnapsBackToTheCommonSize)
{
    Start();
    window->NewMemory_Click();
    QCoreApplication::processEvents();
    calculator::MemoryForm* m = Windows()[0];
    // With a single window the common size wins, unlike the test above, where widening one of
    // three windows changes it for all.
    m->SubWindow()->resize(calculator::PixelsOf(3000), calculator::PixelsOf(900));
    QCoreApplication::processEvents();
    EXPECT_EQ(m->Width(), 1935);
    EXPECT_EQ(m->Height(), book.MemoryHeight);
    EXPECT_EQ(book.MemoryWidth, 1935);
}

TEST_F(Memories, AnEmptyFrameDoesNotGrow)
{
    Start();
    window->NewMemory_Click();
    window->NewMemory_Click();
    CloseMemory("Memory 1");
    CloseMemory("Memory 2");
    // Closing the last memory window leaves the empty frame on screen, whereas Erase All and
    // closing the frame hide it.
    ASSERT_TRUE(frame->isVisible());
    const QSize before = frame->size();
    // The handler runs several times because growth of even a pixel per call would add up and show
    // in the size.
    for (int i = 0; i < 5; ++i) {
        frame->MDIForm_Resize();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(frame->size(), before);
    EXPECT_EQ(book.MemoryCount, 1);
    EXPECT_FALSE(tape->cmdScrollTape[0]->isVisibleTo(tape.get()));
    // Arrange does nothing without a memory window.
    window->mnuArrangeMemory_Click();
    EXPECT_EQ(frame->size(), before);
}

TEST_F(Memories, AMaximisedFrameLeavesTheBandAndTheCalculatorTakesTheFocus)
{
    Start();
    window->NewMemory_Click();
    window->NewMemory_Click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(frame->windowFlags() & Qt::WindowStaysOnTopHint);
    // The focus is moved away from the Equal key first, so finding it there afterwards proves that
    // maximising the frame moved it.
    window->Plus->setFocus();
    frame->showMaximized();
    QCoreApplication::processEvents();
    EXPECT_FALSE(frame->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(tape->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(window->focusWidget(), window->Equal);
    // The windows are tiled over the maximised client area, column by column.
    EXPECT_EQ(Windows()[0]->Left(), 0);
    EXPECT_EQ(Windows()[0]->Top(), 0);
    EXPECT_EQ(Windows()[1]->Left(), 0);
    EXPECT_EQ(Windows()[1]->Top(), book.MemoryHeight);
    frame->showNormal();
    QCoreApplication::processEvents();
    EXPECT_TRUE(frame->windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST_F(Memories, PastTheCountersRangeNoMemoryIsMade)
{
    Start();
    window->NewMemory_Click();
    // 32767 is the largest signed 16-bit number. Setting the count directly reaches the limit
    // without opening that many windows; the refused memory must use up no number and add no tape
    // column.
    book.MemoryCount = 32767;
    window->NewMemory_Click();
    EXPECT_EQ(Windows().size(), 1u);
    EXPECT_EQ(book.NextMemoryNumber, 2);
    EXPECT_EQ(tape->Cols(), 2);
}

TEST(NamePrompt, OkGivesTheTextCancelAndTheCloseBoxGiveNothing)
{
    // The prompt writes its answer into this string. It starts with text, and is given text again
    // before the later cases, because a prompt that left it alone would otherwise pass the checks
    // for an empty answer.
    std::string result = "earlier answer";
    {
        calculator::frmInput prompt(result);
        EXPECT_EQ(prompt.windowTitle(), "Named Memory");
        EXPECT_EQ(prompt.Label1->text(), "Enter a name for this memory cell:");
        prompt.Propose("Memory 3");
        // The proposal is selected as a whole, so the first key typed replaces it.
        EXPECT_EQ(prompt.txtText1->selectedText(), "Memory 3");
        prompt.show();
        prompt.txtText1->setText("Hip");
        prompt.Command1->click();
        EXPECT_EQ(result, "Hip");
    }
    {
        calculator::frmInput prompt(result);
        prompt.Propose("Memory 3");
        prompt.show();
        prompt.Command2->click();
        // Cancel must overwrite the "Hip" left by the first prompt.
        EXPECT_EQ(result, "");
    }
    result = "earlier answer";
    {
        calculator::frmInput prompt(result);
        prompt.Propose("Memory 3");
        prompt.show();
        prompt.close(); // the close box: Cancel, not the earlier answer
        EXPECT_EQ(result, "");
    }
    result = "earlier answer";
    {
        calculator::frmInput prompt(result);
        prompt.Propose("Memory 3");
        prompt.show();
        // The key goes to the text field, not to the window, so this also checks that the field
        // lets Escape through to the prompt.
        QTest::keyClick(prompt.txtText1, Qt::Key_Escape);
        EXPECT_EQ(result, "");
    }
}

} // namespace
} // namespace quillo_memory_test
