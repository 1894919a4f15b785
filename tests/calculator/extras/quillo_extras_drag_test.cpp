// The drag controller: a drag starts on the button going down, a release without moving
// drops on the source, targets see the pointer in twips from their own corner and change
// the picture the pointer carries, and a drop where there is no target does nothing.

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "calculator/drag_controller.h"

namespace {

using calculator::DragController;
using calculator::DragImage;

// One call of a target's handler, in the order received. The caption is read while the handler
// runs, so it shows what the source held at that moment; x and y are in twips.
struct Seen {
    std::string what;
    std::string sourceCaption;
    double x = 0, y = 0;
};

// Two labels that are both source and target, and a third that is neither. The controller is
// declared after the window, so it is destroyed first, while the labels still exist.
class Drag : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        window->setGeometry(100, 100, 400, 200);
        memory = Label("memory", 10, 10);
        readout = Label("readout", 10, 60);
        other = Label("other", 10, 110); // no drop handling
        memory->setText(" 5'- 6\" ");
        readout->setText("0.");
        calculator::SetTag(memory, "memory 1");
        calculator::SetTag(readout, "readout");
        drag.AddSource(memory);
        drag.AddSource(readout);
        for (QLabel* target : {memory, readout})
            drag.AddTarget(target, Handlers(target));
    }

    void TearDown() override
    {
        // Ends a drag that a failed test may have left running. The override cursor belongs to the
        // whole application, so one left behind would reach into the next test.
        drag.Cancel();
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }

    QLabel* Label(const char* name, int x, int y)
    {
        // The window is the parent and owns the label. A test may still delete one itself, because
        // a QObject takes itself off its parent's list when destroyed.
        auto* label = new QLabel(window.get());
        label->setObjectName(name);
        label->setGeometry(x, y, 98, 19); // 1470 x 285 twips
        return label;
    }

    calculator::DropHandlers Handlers(QLabel* target)
    {
        // The name is copied into the closures, since they are called long after this function has
        // returned.
        const std::string name = target->objectName().toStdString();
        return {
            [this, name, target](QWidget* source, double x, double y) {
                seen.push_back({"over " + name, calculator::SourceCaption(source), x, y});
                // Both targets use the memory rule here, even the readout. Outside the target's
                // width the rule gives no picture, and the source then keeps the one it has.
                if (auto image = calculator::MemoryDragOverImage(x, target->width() * 15.0))
                    drag.SetImage(source, *image);
            },
            [this, name](QWidget* source, double x, double y) {
                seen.push_back({"drop " + name, calculator::SourceCaption(source), x, y});
            },
        };
    }

    std::unique_ptr<QWidget> window;
    QLabel* memory = nullptr;
    QLabel* readout = nullptr;
    QLabel* other = nullptr;
    DragController drag;
    std::vector<Seen> seen;
};

TEST_F(Drag, PressStartsAtOnceAndReleaseWithoutMovingDropsOnTheSource)
{
    QTest::mousePress(memory, Qt::LeftButton, {}, QPoint(40, 5));
    EXPECT_TRUE(drag.Dragging());
    EXPECT_EQ(drag.Source(), memory);
    EXPECT_NE(QApplication::overrideCursor(), nullptr); // the pointer carries the picture
    QTest::mouseRelease(memory, Qt::LeftButton, {}, QPoint(40, 5));
    EXPECT_FALSE(drag.Dragging());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // A single record means that a press and release in place gives a drop but no "over" call
    // first.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].what, "drop memory");
    EXPECT_EQ(seen[0].sourceCaption, " 5'- 6\" ");
    EXPECT_EQ(seen[0].x, 600); // 40 pixels
    EXPECT_EQ(seen[0].y, 75);
    EXPECT_EQ(calculator::SourceTag(memory), "memory 1");
}

TEST_F(Drag, RightButtonAndNonSourcesStartNothing)
{
    QTest::mousePress(memory, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_FALSE(drag.Dragging());
    QTest::mouseRelease(memory, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mousePress(other, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(drag.Dragging());
    QTest::mouseRelease(other, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(seen.empty());
}

TEST_F(Drag, HoveringTargetsChangeTheSourcesPictureByTheirOwnHalves)
{
    // The controller is driven directly here, so the window need not be shown and each step has an
    // exact position.
    drag.Begin(memory);
    EXPECT_EQ(drag.Image(memory), DragImage::Default);
    drag.MoveOver(readout, QPoint(10, 3));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].what, "over readout");
    // 10 pixels x 15 = 150 twips, left of the middle at 735, hence the minus picture below.
    EXPECT_EQ(seen[0].x, 150);
    EXPECT_EQ(seen[0].y, 45);
    EXPECT_EQ(drag.Image(memory), DragImage::Minus);
    EXPECT_EQ(drag.Image(readout), DragImage::Default); // only the dragged one changes
    drag.MoveOver(readout, QPoint(49, 3)); // 735 of 1470 twips: the middle
    EXPECT_EQ(drag.Image(memory), DragImage::Plus);
    // Over a widget with no drop handling the picture stays.
    drag.MoveOver(other, QPoint(1, 1));
    // The window itself is no target either, and a null widget stands for a pointer over nothing.
    // Neither adds a record, so the count stays at two.
    drag.MoveOver(window.get(), QPoint(300, 150));
    drag.MoveOver(nullptr, QPoint());
    EXPECT_EQ(drag.Image(memory), DragImage::Plus);
    EXPECT_EQ(seen.size(), 2u);
    drag.Release(readout, QPoint(20, 4));
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[2].what, "drop readout");
    EXPECT_EQ(seen[2].sourceCaption, " 5'- 6\" ");
    EXPECT_EQ(seen[2].x, 300);
    // The picture stays with the source after the drag.
    EXPECT_EQ(drag.Image(memory), DragImage::Plus);
}

TEST_F(Drag, ADropWhereThereIsNoTargetDoesNothing)
{
    drag.Begin(readout);
    drag.MoveOver(other, QPoint(5, 5));
    drag.Release(other, QPoint(5, 5));
    EXPECT_FALSE(drag.Dragging());
    EXPECT_TRUE(seen.empty());
    // A release after the drag has ended is not a second drop.
    drag.Release(memory, QPoint(5, 5));
    // The memory is a real target, so only the ended drag can be what keeps this list empty.
    EXPECT_TRUE(seen.empty());
}

TEST_F(Drag, TheSourceGoingAwayEndsTheDrag)
{
    drag.Begin(memory);
    // The source is deleted in the middle of the drag. The release that follows is over a valid
    // target, yet its handler must not run, for it would read the caption of a deleted label.
    delete memory;
    memory = nullptr;
    EXPECT_FALSE(drag.Dragging());
    drag.Release(readout, QPoint(5, 5));
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Drag, DropOnAnotherLabelByRealMouseMoves)
{
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QTest::mousePress(readout, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(memory, QPoint(80, 10));
    QTest::mouseRelease(memory, Qt::LeftButton, {}, QPoint(80, 10));
    // How many "over" calls the move gives is left open; only the last record, the drop, is
    // checked.
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().what, "drop memory");
    EXPECT_EQ(seen.back().sourceCaption, "0.");
    // 80 x 15 = 1200 twips, past the middle at 735, so the readout, being the source, ends with
    // the plus picture.
    EXPECT_EQ(seen.back().x, 1200);
    EXPECT_EQ(drag.Image(readout), DragImage::Plus);
}

TEST(DragPictures, FiveDistinctPictures)
{
    std::vector<QImage> images;
    for (DragImage image : {DragImage::Plus, DragImage::Minus, DragImage::Default, DragImage::Multiply,
                            DragImage::Divide}) {
        const QPixmap p = calculator::DragPixmap(image);
        EXPECT_EQ(p.size(), QSize(32, 32));
        // Converted to QImage because that type compares pixel by pixel, which the pairwise check
        // below relies on.
        images.push_back(p.toImage());
    }
    for (std::size_t i = 0; i < images.size(); ++i)
        for (std::size_t j = i + 1; j < images.size(); ++j)
            EXPECT_NE(images[i], images[j]) << i << " " << j;
}

} // namespace
