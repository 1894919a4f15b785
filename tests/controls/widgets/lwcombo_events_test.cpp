// The combo's remaining events and notifications: mouse and keys passed on by reference,
// scrolling, double clicks, relayout and repaint, property changes, and the hooks.
#include "lwcombo_fixture.h"

#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <cmath>
#include <limits>

namespace {

using widgets_test::ComboWindow;

using ComboEvents = ComboWindow;

// Hover sends its event at x = 10 in the list's viewport, and a pixel counts as 15 twips, so the
// host must see 150 and 105.
TEST_F(ComboEvents, MouseOverTheListIsReportedInTwips)
{
    Fill({"4/12|4|12", "6/12|6|12"});
    combo->DropButton()->click();
    float x = -1;
    float y = -1;
    QObject::connect(combo, &controls::LWCombo::MouseMove, combo,
                     [&](int&, int&, float& X, float& Y) {
                         x = X;
                         y = Y;
                     });
    Hover(7);
    EXPECT_FLOAT_EQ(x, 10 * 15);
    EXPECT_FLOAT_EQ(y, 7 * 15);
}

TEST_F(ComboEvents, MouseOnTheSurfaceIsTheCombos)
{
    int button = 0;
    float x = -1;
    QObject::connect(combo, &controls::LWCombo::MouseDown, combo,
                     [&](int& Button, int&, float& X, float&) {
                         button = Button;
                         x = X;
                     });
    // A press on the separator.
    const QPoint at = combo->SeparatorLabel()->geometry().center();
    // The event goes to the combo itself, at a point where neither box lies. The right button
    // arrives as 2, and X is the pixel position times 15.
    QTest::mousePress(combo, Qt::RightButton, Qt::NoModifier, at);
    EXPECT_EQ(button, 2);
    EXPECT_FLOAT_EQ(x, static_cast<float>(at.x() * 15));
    QTest::mouseRelease(combo, Qt::RightButton, Qt::NoModifier, at);
}

// The handler gets the code by reference, and what it leaves there is what the box types. For
// "1a1" the codes become '2', 0 and '2', so the box holds "22" and the value follows the changed
// text, not the keys pressed.
TEST_F(ComboEvents, KeyPressCodeChangedByTheHostReachesTheBox)
{
    QObject::connect(combo, &controls::LWCombo::KeyPress, combo, [](int& KeyAscii) {
        if (KeyAscii == 'a')
            KeyAscii = 0; // swallowed
        else if (KeyAscii == '1')
            KeyAscii = '2';
    });
    combo->SetFocus();
    QTest::keyClicks(combo->LeftBox(), QStringLiteral("1a1"));
    EXPECT_EQ(combo->LeftText(), QStringLiteral("22"));
    EXPECT_DOUBLE_EQ(combo->LeftValue(), 22);
}

TEST_F(ComboEvents, DoubleClickInABoxFocusesItAndIsRaised)
{
    // Focus starts outside the combo, so the check below can only pass if the double click itself
    // moved it.
    next->setFocus();
    ClearEvents();
    QTest::mouseDClick(combo->RightBox(), Qt::LeftButton);
    EXPECT_TRUE(combo->RightBox()->hasFocus());
    EXPECT_EQ(events.count(QStringLiteral("DblClick")), 1);
    EXPECT_FALSE(events.contains(QStringLiteral("Click")));
    QTest::mouseRelease(combo->RightBox(), Qt::LeftButton); // the double click's own release
}

TEST_F(ComboEvents, ScrollingTheListIsRaised)
{
    Fill({"1|1|12", "2|2|12", "3|3|12", "4|4|12", "5|5|12", "6|6|12", "7|7|12", "8|8|12",
          "9|9|12", "10|10|12"});
    // Ten rows with four shown leave something to scroll. Opening raises ButtonClick, which is
    // cleared so that Scroll must stand alone; one single step takes the top row from 0 to 1.
    combo->SetListLength(4);
    combo->DropButton()->click();
    ClearEvents();
    List()->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(List()->TopIndex(), 1);
    EXPECT_EQ(events, QStringList{QStringLiteral("Scroll")});
}

TEST_F(ComboEvents, RefreshLaysOutAndRaisesResizeThenPaint)
{
    QStringList seen;
    QObject::connect(combo, &controls::LWCombo::Resize, combo, [&] { seen << "Resize"; });
    QObject::connect(combo, &controls::LWCombo::Paint, combo, [&] { seen << "Paint"; });
    combo->Refresh();
    // Resize is raised before Refresh returns, while Paint has to wait for the event loop. A Paint
    // raised directly inside Refresh would fail here.
    EXPECT_EQ(seen, QStringList{QStringLiteral("Resize")});
    // The repaint follows.
    EXPECT_TRUE(QTest::qWaitFor([&] { return seen.contains(QStringLiteral("Paint")); }, 5000));
    EXPECT_EQ(seen, (QStringList{QStringLiteral("Resize"), QStringLiteral("Paint")}));
}

TEST_F(ComboEvents, AssignmentsAreReported)
{
    QStringList changed;
    QObject::connect(combo, &controls::LWCombo::propertyChanged, combo,
                     [&](const QString& name) { changed << name; });
    combo->SetLocked(true);
    combo->SetLockLeft(true);
    combo->SetLockRight(false);
    combo->SetLeftValue(3);
    combo->SetSeparator(QStringLiteral("/"));
    combo->SetShowPopup(true); // run mode: ignored, not reported
    // The locks exclude each other, so assigning one also reports others: the three lock
    // assignments account for the first seven names. The value and the separator add one each. The
    // order is part of the check.
    EXPECT_EQ(changed, (QStringList{"Locked", "LockLeft", "LockRight", "LockLeft", "Locked",
                                    "LockRight", "Locked", "LeftValue", "Separator"}));
    EXPECT_FALSE(combo->ShowPopup());
}

TEST_F(ComboEvents, ContextMenusAreSuppressedUnlessShowPopup)
{
    combo->EndReadProperties();
    EXPECT_TRUE(controls::IsContextMenuHooked(combo->LeftBox()));
    EXPECT_TRUE(controls::IsContextMenuHooked(combo->RightBox()));

    // This combo lives on the stack although the window is its parent. It is destroyed at the end
    // of the test, before TearDown deletes the window, and so is not deleted twice.
    controls::LWCombo other(window.get());
    // In run mode SetShowPopup is ignored, so the value is stored this way, and before
    // EndReadProperties, after which the hooks are checked.
    other.StoreShowPopup(true);
    other.EndReadProperties();
    EXPECT_FALSE(controls::IsContextMenuHooked(other.LeftBox()));
}

TEST_F(ComboEvents, AddItemThroughTheToolsInterface)
{
    Fill({});
    controls::IMezurTools& tools = *combo;
    // Called through the interface, the item still lands in the combo's own list. The index 4 is
    // ignored: the list is empty, so the record becomes row 0.
    tools.AddItem(QStringLiteral("2x6|1.5|5.5"), 4);
    ASSERT_EQ(combo->ListCount(), 1);
    combo->SetListIndex(0);
    EXPECT_DOUBLE_EQ(combo->RightValue(), 5.5);
}

TEST_F(ComboEvents, DisabledComboDisablesBothBoxes)
{
    combo->SetEnabled(false);
    EXPECT_FALSE(combo->Enabled());
    EXPECT_FALSE(combo->LeftBox()->isEnabled());
    EXPECT_FALSE(combo->RightBox()->isEnabled());
    combo->SetEnabled(true);
    EXPECT_TRUE(combo->RightBox()->isEnabled());
}

TEST_F(ComboEvents, WatchTimerStopsAfterItsFirstTickWhenNoListWasOpened)
{
    // A combo of its own is needed, because the fixture's was shown in SetUp and its timer has
    // been running since then.
    controls::LWCombo fresh(window.get());
    fresh.move(40, 60);
    fresh.show();
    EXPECT_TRUE(fresh.WatchTimer()->isActive());
    QSignalSpy ticks(fresh.WatchTimer(), &QTimer::timeout);
    ASSERT_TRUE(ticks.wait(5000));
    // The timer has to be stopped by the handling of its first tick, since no open list is there
    // to watch.
    EXPECT_EQ(ticks.count(), 1);
    EXPECT_FALSE(fresh.WatchTimer()->isActive());
    EXPECT_FALSE(fresh.DropList()->isVisible());
}

TEST_F(ComboEvents, ValuesNoNumberCanHoldReachNoPixel)
{
    // Non-finite values and sizes are shown as the converter writes them; nothing turns
    // them into a coordinate.
    combo->SetLeftValue(std::numeric_limits<double>::quiet_NaN());
    combo->SetRightValue(std::numeric_limits<double>::infinity());
    combo->Size(std::numeric_limits<float>::infinity(), 300);
    // This width is finite as a float but far beyond the range of int, so converting it unchecked
    // would be undefined behaviour; a test for infinity alone would let it through.
    combo->Size(1e30f, 300);
    combo->SetListLength(-5);
    Fill({"4/12|4|12"});
    combo->DropButton()->click();
    // The list is open at this point, so the first click below closes it and the second opens it
    // with the new length. Multiplying that many rows by the row height would overflow an int.
    combo->SetListLength(std::numeric_limits<int>::max());
    combo->DropButton()->click();
    combo->DropButton()->click();
    // 300 is the width given in SetUp, so neither call of Size changed it.
    EXPECT_EQ(combo->width(), 300);
}

} // namespace

namespace {

// A message box shown while the combo has the focus takes the focus into another window:
// that is no move inside the window, so neither leaving nor coming back raises anything;
// a move to another control of the window afterwards raises LostFocus once.
TEST_F(ComboEvents, AnotherWindowTakingTheFocusRaisesNoFocusEvents)
{
    // The fixture's recorder leaves out both focus events, so they are connected here, into the
    // same list.
    Log(&controls::LWCombo::GotFocus, "GotFocus");
    Log(&controls::LWCombo::LostFocus, "LostFocus");
    next->setFocus();
    ClearEvents();
    combo->SetFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !events.isEmpty(); }, 5000));
    ASSERT_EQ(events, QStringList{"GotFocus"});
    ClearEvents();

    QWidget box;
    box.setWindowModality(Qt::ApplicationModal);
    auto* button = new QLineEdit(&box);
    box.show();
    QApplication::setActiveWindow(&box);
    button->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return button->hasFocus(); }, 5000));
    box.hide();
    // Hiding the box need not hand activation and focus back by itself, so both are restored
    // explicitly before the events are looked at.
    QApplication::setActiveWindow(window.get());
    combo->LeftBox()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return combo->LeftBox()->hasFocus(); }, 5000));
    // Keeps the names ending in "Focus", so other events recorded meanwhile do not disturb the
    // check.
    const auto focusEvents = [this] {
        return events.filter(QRegularExpression(QStringLiteral("Focus$")));
    };
    EXPECT_TRUE(focusEvents().isEmpty()) << events.join(u',').toStdString();

    next->setFocus();
    // The events were not cleared after the box was shown, so this covers the whole trip: one
    // LostFocus and no late GotFocus. It is read without waiting, so the event must be raised
    // during setFocus.
    EXPECT_EQ(focusEvents(), QStringList{"LostFocus"});
}

} // namespace
