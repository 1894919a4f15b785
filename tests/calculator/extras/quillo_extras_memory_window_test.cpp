// A memory window's own behaviour in the whole program: drops that add or subtract by the
// half of the value label, a click on the value that clears it, drops from memory to
// memory and onto the readout, the pictures while hovering, renaming, and fitting every
// memory window to the widest value.

#include "quillo_extras_fixture.h"

#include "calculator/core/quillo1.h"

namespace quillo_extras_test {
namespace {

using calculator::DragImage;

double LabelWidth(const calculator::MemoryForm* form)
{
    return form->Label1->width() * 15.0;
}

TEST_F(QuilloExtras, APlainClickOnAMemorysValueClearsItAndMarksItsTape)
{
    Start();
    MakeMemories({" 5'- 6\" "});
    calculator::MemoryForm* m = Window(0);
    QTest::mousePress(m->Label1, Qt::LeftButton, {}, QPoint(10, 5));
    QTest::mouseRelease(m->Label1, Qt::LeftButton, {}, QPoint(10, 5));
    EXPECT_EQ(m->Value(), "0.");
    EXPECT_EQ(TapeLines(1), (std::vector<std::string>{" ", "Clear ", " "}));
    EXPECT_EQ(tape->CurrentTape, 1);
}

TEST_F(QuilloExtras, TheReadoutDroppedOnTheRightHalfAddsAndOnTheLeftHalfSubtracts)
{
    Start();
    MakeMemories({"0.", "0."});
    window->Number_Click(6);
    window->Number_Click(6);
    window->Inch_Click(); // 66"
    ASSERT_EQ(window->ReadoutText(), "66\"");
    calculator::MemoryForm* a = Window(0);
    calculator::MemoryForm* b = Window(1);
    drag.SetImage(window->Readout, DragImage::Plus);
    DragTo(window->Readout, a->Label1, LabelWidth(a) / 2); // the exact middle adds
    EXPECT_EQ(a->Value(), " 5'- 6\" ");
    EXPECT_EQ(TapeLines(1), (std::vector<std::string>{" + 66\" ", "---------------- ", " 5'- 6\" "}));
    EXPECT_EQ(window->Engine().PendingOp, calculator::kOpAdd);
    EXPECT_EQ(drag.Image(window->Readout), DragImage::Default);
    EXPECT_EQ(tape->CurrentTape, 1);
    EXPECT_EQ(window->ReadoutText(), "66\""); // the source keeps its value

    DragTo(window->Readout, b->Label1, 15);
    EXPECT_EQ(b->Value(), "- 5'- 6\" ");
    EXPECT_EQ(window->Engine().PendingOp, calculator::kOpSubtract);
    EXPECT_EQ(TapeLines(2).front(), " - 66\" ");
    EXPECT_TRUE(TapeLines(1).size() == 3u); // only the target's tape
}

TEST_F(QuilloExtras, AMemoryDroppedOnAnotherIsCopiedIntoTheSum)
{
    Start();
    MakeMemories({" 2'- 0\" ", " 1'- 0\" "});
    calculator::MemoryForm* a = Window(0);
    calculator::MemoryForm* b = Window(1);
    DragTo(a->Label1, b->Label1, LabelWidth(b) - 15);
    EXPECT_EQ(a->Value(), " 2'- 0\" ");
    EXPECT_EQ(b->Value(), " 3'- 0\" ");
    EXPECT_TRUE(TapeLines(1).empty());
    EXPECT_EQ(TapeLines(2), (std::vector<std::string>{" +  2'- 0\" ", "---------------- ", " 3'- 0\" "}));
}

TEST_F(QuilloExtras, AnAreaOnANonZeroLengthIsRefusedAndLeavesNoTrace)
{
    Start();
    MakeMemories({" 5'- 0\" sq.", " 2'- 0\" "});
    calculator::MemoryForm* area = Window(0);
    calculator::MemoryForm* length = Window(1);
    DragTo(area->Label1, length->Label1, LabelWidth(length) - 15);
    EXPECT_EQ(beeps, 2);
    EXPECT_EQ(length->Value(), " 2'- 0\" ");
    EXPECT_TRUE(TapeLines(2).empty());
    EXPECT_EQ(window->Engine().PendingOp, calculator::kOpNone);
    // Onto a cleared memory the area is taken as an area.
    length->Label1_DblClick();
    DragTo(area->Label1, length->Label1, LabelWidth(length) - 15);
    EXPECT_EQ(length->Value(), " 5'- 0\" sq. ");
}

TEST_F(QuilloExtras, HoveringOverAMemoryShowsMinusOnItsLeftHalfFromItsVeryEdge)
{
    Start();
    MakeMemories({"0.", " 1'- 0\" "});
    calculator::MemoryForm* b = Window(1);
    drag.Begin(Window(0)->Label1);
    drag.MoveOver(b->Label1, QPoint(0, 2));
    EXPECT_EQ(drag.Image(Window(0)->Label1), DragImage::Minus);
    EXPECT_EQ(drag.Image(window->Readout), DragImage::Minus);
    drag.MoveOver(b->Label1, QPoint(b->Label1->width() / 2 + 1, 2));
    EXPECT_EQ(drag.Image(Window(0)->Label1), DragImage::Plus);
    EXPECT_EQ(drag.Image(b->Label1), DragImage::Plus);
    drag.Cancel();
}

TEST_F(QuilloExtras, AMemoryDroppedOnTheReadoutStartsACalculationOnItsSide)
{
    Start();
    MakeMemories({" 5'- 6\" "});
    calculator::MemoryForm* m = Window(0);
    const double width = window->Readout->width() * 15.0;
    DragTo(m->Label1, window->Readout, width * 3 / 4);
    EXPECT_EQ(window->ReadoutText(), " 5'- 6\" ");
    EXPECT_EQ(window->Engine().Accumulator, 66.0);
    EXPECT_EQ(TapeLines(0).back(), " + 5'- 6\" ");
    EXPECT_EQ(tape->CurrentTape, 0);
    // A second drop, on the left half (in the readout's own coordinates), subtracts.
    DragTo(m->Label1, window->Readout, width / 2 - 15);
    EXPECT_EQ(window->Engine().Accumulator, 0.0);
    EXPECT_EQ(TapeLines(0).at(TapeLines(0).size() - 2), "---------------- ");
}

TEST_F(QuilloExtras, RenamingByADoubleClickOnTheBareStrip)
{
    Start();
    MakeMemories({"0.", "0."});
    calculator::MemoryForm* b = Window(1);
    nameAnswers = {"Rezudes"};
    QTest::mouseDClick(b, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(proposals.size(), 1u);
    EXPECT_EQ(proposals[0], "Memory 2"); // the old name, selected
    EXPECT_EQ(b->Caption(), "Rezudes");
    EXPECT_EQ(book.MemoryNames.at(2), "Rezudes");
    EXPECT_EQ(tape->CurrentTape, 2);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    // Cancel (an empty answer) keeps the name.
    actions->Form_DblClick(*b);
    EXPECT_EQ(b->Caption(), "Rezudes");
    EXPECT_EQ(book.MemoryNames.at(2), "Rezudes");
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(5, 5)); // the double click's own release
}

// The value label is right-aligned: a value wider than the label would lose its left end,
// the sign and the leading digits, and show another figure. Its font shrinks until the whole
// value fits, and is the designed one again for a value that fits it.
TEST_F(QuilloExtras, AMemoryShowsALongValueWhole)
{
    Start();
    MakeMemories({"0."});
    calculator::MemoryForm* m = Window(0);
    const QFont designed = m->Label1->font();
    const auto fits = [m] {
        return m->Label1->fontMetrics().horizontalAdvance(m->Label1->text()) <=
               m->Label1->contentsRect().width();
    };
    // 102'- 10 15/16" subtracted from the empty memory: "- 102'- 10 15/16\" ".
    for (const char* keys : {"102", "'", "10 15", "/", "16", "\""})
        for (const char* k = keys; *k; ++k)
            window->Form_KeyPress(*k);
    ASSERT_EQ(window->ReadoutText(), "102'- 10 15/16\"");
    DragTo(window->Readout, m->Label1, 15);
    ASSERT_EQ(m->Value(), "- 102'- 10 15/16\" ");
    EXPECT_TRUE(fits()) << m->Label1->font().pointSizeF();
    m->SetValue(" 5'- 6\" ");
    EXPECT_EQ(m->Label1->font().pointSizeF(), designed.pointSizeF());
}

TEST_F(QuilloExtras, AClickOnTheBareStripWidensEveryMemoryToTheWidestValue)
{
    Start();
    MakeMemories({"0.", "0.", "0."});
    const std::string wide = " 123456789'- 11 15/16\" cu. ";
    Window(1)->SetValue(wide);
    const double text = std::round(calculator::MemoryActions::ValueTextWidth(wide));
    ASSERT_GT(text, LabelWidth(Window(0)));
    actions->Form_Click(*Window(0));
    QCoreApplication::processEvents();
    for (const calculator::MemoryForm* form : Windows()) {
        EXPECT_NEAR(form->Width(), text + 375, 15) << form->Caption();
        EXPECT_NEAR(LabelWidth(form), text, 15) << form->Caption();
    }
    EXPECT_NEAR(book.MemoryWidth, text + 375, 15);
}

} // namespace
} // namespace quillo_extras_test

namespace quillo_extras_test {
namespace {

TEST_F(QuilloExtras, ANewMemoryTakesDropsAsSoonAsItShows)
{
    Start();
    window->NewMemory_Click(); // no explicit attach: the window is taken up as it shows
    calculator::MemoryForm* m = Window(0);
    m->SetValue(" 1'- 0\" ");
    drag.Begin(m->Label1);
    EXPECT_TRUE(drag.Dragging());
    drag.Release(m->Label1, QPoint(3, 3));
    EXPECT_EQ(m->Value(), "0.");
}

} // namespace
} // namespace quillo_extras_test
