// The pieces the entry controls share: the edge rectangle and its rounding, the
// context-menu hook, the key codes, the colours and the inner box's events.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "controls/lwcombo.h"
#include "controls/mezur_tools.h"

namespace {

using namespace controls;

// ---- edge rectangle ----

struct EdgeCase {
    QRectF box;
    QRect edge; // from the top-left pixel up to, not including, the bottom-right
};

TEST(ControlEdgeRect, TwoPixelsOutsideTheBoxRoundedHalvesToEven)
{
    const EdgeCase cases[] = {
        {QRectF(10, 10, 100, 20), QRect(QPoint(8, 8), QPoint(112, 32))},
        // left 8.5 -> 8, top 9.5 -> 10, right 8.5 + 104 = 112.5 -> 112, bottom 9.5 + 24 = 33.5 -> 34
        {QRectF(10.5, 11.5, 100, 20), QRect(QPoint(8, 10), QPoint(112, 34))},
        {QRectF(0, 0, 50, 10), QRect(QPoint(-2, -2), QPoint(52, 12))},
    };
    for (const EdgeCase& c : cases) {
        // QRect built from two points hands the second one back as bottomRight, so the cases can
        // store the corner just outside; the result's last inside pixel needs 1 added before the
        // two compare.
        const QRect got = ControlEdgeRect(c.box);
        EXPECT_EQ(got.topLeft(), c.edge.topLeft());
        // QRect's right and bottom are the last pixels inside.
        EXPECT_EQ(QPoint(got.right() + 1, got.bottom() + 1), c.edge.bottomRight());
    }
}

// Converting NaN or 1e300 to int is undefined in C++, so such a box has to give a null rectangle.
// One bad coordinate is enough, as the second case shows with only its width too large.
TEST(ControlEdgeRect, AValueNoPixelCanHoldGivesNoEdge)
{
    EXPECT_TRUE(ControlEdgeRect(QRectF(std::numeric_limits<double>::quiet_NaN(), 0, 10, 10)).isNull());
    EXPECT_TRUE(ControlEdgeRect(QRectF(0, 0, 1e300, 10)).isNull());
}

// The edge is painted in the coordinates of the box's parent, which is why the image has the size
// of the surface and the box sits at 10, 10 in it.
TEST(DrawControlEdge, DrawsOnTheTwoPixelsAroundABoxAt10x10)
{
    QWidget surface;
    surface.resize(130, 50);
    QWidget box(&surface);
    box.setGeometry(10, 10, 100, 20);
    QPalette p;
    // Each role gets its own red value, so a pixel read back tells which role painted it.
    p.setColor(QPalette::Dark, QColor(1, 0, 0));
    p.setColor(QPalette::Light, QColor(2, 0, 0));
    p.setColor(QPalette::Shadow, QColor(3, 0, 0));
    p.setColor(QPalette::Midlight, QColor(4, 0, 0));
    surface.setPalette(p);
    QImage image(130, 50, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // pixels are read.
        QPainter painter(&image);
        DrawControlEdge(painter, box);
    }
    // (8, 8) to (111, 31) inclusive: outer ring; (9, 9) to (110, 30): inner ring.
    EXPECT_EQ(image.pixelColor(8, 8), QColor(1, 0, 0));
    // The last outer pixel is 10 + 100 + 2 - 1 = 111 across and 10 + 20 + 2 - 1 = 31 down. Dark
    // and Shadow lie at the top left, Light and Midlight at the bottom right, which gives the
    // sunken look.
    EXPECT_EQ(image.pixelColor(111, 31), QColor(2, 0, 0));
    EXPECT_EQ(image.pixelColor(9, 9), QColor(3, 0, 0));
    EXPECT_EQ(image.pixelColor(110, 30), QColor(4, 0, 0));
    EXPECT_EQ(image.pixelColor(7, 7), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(112, 32), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::white)); // the box itself is left alone
}

// ---- context-menu hook ----

// A box whose parent records context-menu requests that reach it.
class HookedBox : public ::testing::Test {
protected:
    // Qt passes a context-menu request that a widget ignores on to its parent, so this count shows
    // whether the box let one through.
    struct Parent : QWidget {
        int requests = 0;
        void contextMenuEvent(QContextMenuEvent* e) override
        {
            ++requests;
            e->accept();
        }
    };
    Parent parent;
    // The box is a child of the parent, which deletes it with itself; the parent must therefore be
    // declared first, as it is used to construct the box.
    MezurBox* box = new MezurBox(&parent);

    // Sends the request straight to the box and tells whether it was accepted, be it by the box or
    // by the parent it was passed on to.
    bool SendRequest(QContextMenuEvent::Reason reason)
    {
        QContextMenuEvent e(reason, QPoint(2, 2), box->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(box, &e);
        return e.isAccepted();
    }
};

TEST_F(HookedBox, RightClickAndMenuKeyShowNothingAndGoNowhere)
{
    HookContextMenu(box);
    EXPECT_TRUE(SendRequest(QContextMenuEvent::Mouse));
    EXPECT_TRUE(SendRequest(QContextMenuEvent::Keyboard));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // Acceptance alone would not prove that the hook took the request, since the parent accepts
    // what reaches it; the count of 0 does.
    EXPECT_EQ(parent.requests, 0);
}

TEST_F(HookedBox, AnUnhookedBoxShowsItsOwnMenu)
{
    // The means of the test above: without the hook the same request opens the box's menu.
    parent.show();
    SendRequest(QContextMenuEvent::Mouse);
    QWidget* popup = QApplication::activePopupWidget();
    EXPECT_NE(qobject_cast<QMenu*>(popup), nullptr);
    // A popup left open would still be the active one when another test expects none.
    if (popup)
        popup->close();
}

// Hooking does not count its calls: the second one adds no further object, so a single unhook is
// enough to restore the box.
TEST_F(HookedBox, HookingTwiceThenUnhookingOnceGivesTheBoxItsOwnHandlingBack)
{
    // The hook is an object owned by the box, so counting the box's descendants shows whether one
    // was added or removed.
    const auto children = [this] { return box->findChildren<QObject*>().size(); };
    const auto before = children();
    HookContextMenu(box);
    HookContextMenu(box);
    EXPECT_TRUE(IsContextMenuHooked(box));
    EXPECT_EQ(children(), before + 1);
    UnhookContextMenu(box);
    EXPECT_FALSE(IsContextMenuHooked(box));
    // The count is back as soon as the call returns, so the removal does not wait for the event
    // loop.
    EXPECT_EQ(children(), before);
    parent.show();
    SendRequest(QContextMenuEvent::Keyboard);
    QWidget* popup = QApplication::activePopupWidget();
    EXPECT_NE(popup, nullptr); // the box's own menu again
    if (popup)
        popup->close();
}

// Unhooking acts on the box it is given alone, and a null box is ignored by both calls.
TEST_F(HookedBox, UnhookingAnotherBoxChangesNothing)
{
    MezurBox other(&parent);
    HookContextMenu(box);
    UnhookContextMenu(&other);
    UnhookContextMenu(nullptr);
    HookContextMenu(nullptr);
    EXPECT_TRUE(IsContextMenuHooked(box));
    EXPECT_FALSE(IsContextMenuHooked(&other));
}

TEST_F(HookedBox, TypingSelectingCopyingAndPastingWorkAsBefore)
{
    HookContextMenu(box);
    parent.show();
    QApplication::setActiveWindow(&parent);
    // Keyboard focus needs an active window, so the test stops here if the window does not become
    // active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&parent));
    box->setFocus();
    QTest::keyClicks(box, "5'6");
    EXPECT_EQ(box->text(), QString("5'6"));
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(box->selectedText(), QString("5'6"));
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QString("5'6"));
    // End drops the selection and puts the cursor behind the text, so the paste appends a second
    // 5'6; with the selection kept it would replace the first.
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text(), QString("5'65'6"));
    // A right click still reaches the box as a mouse press.
    int downs = 0;
    QObject::connect(box, &MezurBox::MouseDown, [&](int& button, int&, float&, float&) {
        EXPECT_EQ(button, kRightButton);
        ++downs;
    });
    QTest::mouseClick(box, Qt::RightButton, Qt::NoModifier, QPoint(3, 3));
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// The hook must not outlive its box, and nobody has to unhook a box before deleting it.
TEST_F(HookedBox, TheHookEndsWithItsBox)
{
    // The box may have children of its own, so the hook is found as the direct child that was not
    // there before.
    const QList<QObject*> before = box->findChildren<QObject*>(Qt::FindDirectChildrenOnly);
    HookContextMenu(box);
    QPointer<QObject> hook;
    for (QObject* child : box->findChildren<QObject*>(Qt::FindDirectChildrenOnly))
        if (!before.contains(child))
            hook = child;
    // Without this check a hook that was never found would pass the last line, as the pointer
    // would be null from the start.
    ASSERT_FALSE(hook.isNull());
    delete box;
    box = nullptr;
    // QPointer becomes null when its object is destroyed, so this shows that deleting the box
    // deleted the hook.
    EXPECT_TRUE(hook.isNull());
}

// ---- inner box ----

TEST_F(HookedBox, DoubleClickRaisesDblClickInPlaceOfTheSecondMouseDown)
{
    std::vector<std::string> events;
    QObject::connect(box, &MezurBox::MouseDown, [&](int&, int&, float&, float&) { events.push_back("MouseDown"); });
    QObject::connect(box, &MezurBox::MouseUp, [&](int&, int&, float&, float&) { events.push_back("MouseUp"); });
    QObject::connect(box, &MezurBox::Click, [&] { events.push_back("Click"); });
    QObject::connect(box, &MezurBox::DblClick, [&] { events.push_back("DblClick"); });
    // The sizes make sure that the point 3, 3 of the window lies in the box.
    parent.resize(100, 40);
    box->setGeometry(0, 0, 100, 20);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    // Through the window, as the platform delivers a double click.
    QTest::mouseDClick(parent.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    // The second press gives DblClick alone, and its release gives MouseUp without a second Click.
    EXPECT_EQ(events, (std::vector<std::string>{"MouseDown", "MouseUp", "Click", "DblClick", "MouseUp"}));
}

// A key that types `text` (the test library's key clicks take ASCII only).
void TypeText(QWidget* w, const QString& text)
{
    // The key itself is unknown, so the character can only come from the text; sendEvent delivers
    // at once, which lets the event live on the stack.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
}

TEST_F(HookedBox, KeyPressReportsWindows1252Codes)
{
    std::vector<int> codes;
    QObject::connect(box, &MezurBox::KeyPress, [&](int& k) { codes.push_back(k); });
    QTest::keyClicks(box, "a");
    for (const char* c : {"\xC2\xBA", "\xE2\x82\xAC", "\xE2\x88\x9A"}) // º € √
        TypeText(box, QString::fromUtf8(c));
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Escape);
    // The cursor stands at the end of the text, so Delete has nothing behind it to erase.
    QTest::keyClick(box, Qt::Key_Delete);
    // º is 0xBA, € 0x80, √ is not in the code page (63); Backspace 8, Escape 27; Delete types
    // nothing. Unchanged codes type the character itself.
    EXPECT_EQ(codes, (std::vector<int>{'a', 0xBA, 0x80, 63, 8, 27}));
    EXPECT_EQ(box->text(), QString::fromUtf8("a\xC2\xBA\xE2\x82\xAC")); // √ typed, then erased
}

// KeyPress hands its code over by reference, and what the handler leaves there is what gets typed,
// control codes included.
TEST_F(HookedBox, AReplacedCharacterIsTypedFromItsCode)
{
    QObject::connect(box, &MezurBox::KeyPress, [](int& k) {
        if (k == 'd')
            k = 0xBA; // º
        else if (k == 'q')
            k = 8; // Backspace
    });
    QTest::keyClicks(box, "12dq5");
    // 1 and 2 are typed, d becomes º, q becomes a Backspace that erases it, and 5 follows, which
    // leaves 125.
    EXPECT_EQ(box->text(), QString("125"));
    QTest::keyClicks(box, "d");
    EXPECT_EQ(box->text(), QString::fromUtf8("125\xC2\xBA"));
}

struct KeyCase {
    int key;
    Qt::KeyboardModifiers modifiers;
    int code;
};

// Codes stand for keys, not characters: a quote gives 222 like the apostrophe on the same key, and
// an exclamation mark gives 49 like the digit 1. The keypad modifier picks other codes, 101 for
// its 5 and 109 for its minus against 189. A key without a code gives 0.
TEST(KeyCodes, QtKeysGiveTheControlsKeyCodes)
{
    const KeyCase cases[] = {
        {Qt::Key_A, Qt::NoModifier, 65},       {Qt::Key_Z, Qt::ShiftModifier, 90},
        {Qt::Key_0, Qt::NoModifier, 48},       {Qt::Key_5, Qt::KeypadModifier, 101},
        {Qt::Key_Return, Qt::NoModifier, 13},  {Qt::Key_Enter, Qt::KeypadModifier, 13},
        {Qt::Key_Up, Qt::NoModifier, 38},      {Qt::Key_Down, Qt::NoModifier, 40},
        {Qt::Key_Left, Qt::NoModifier, 37},    {Qt::Key_Right, Qt::NoModifier, 39},
        {Qt::Key_F1, Qt::NoModifier, 112},     {Qt::Key_F12, Qt::NoModifier, 123},
        {Qt::Key_Delete, Qt::NoModifier, 46},  {Qt::Key_Escape, Qt::NoModifier, 27},
        {Qt::Key_Apostrophe, Qt::NoModifier, 222}, {Qt::Key_QuoteDbl, Qt::ShiftModifier, 222},
        {Qt::Key_Minus, Qt::NoModifier, 189},  {Qt::Key_Minus, Qt::KeypadModifier, 109},
        {Qt::Key_Slash, Qt::NoModifier, 191},  {Qt::Key_Period, Qt::KeypadModifier, 110},
        {Qt::Key_Exclam, Qt::ShiftModifier, 49}, {Qt::Key_Launch0, Qt::NoModifier, 0},
    };
    for (const KeyCase& c : cases)
        EXPECT_EQ(KeyCodeOfKey(c.key, c.modifiers), c.code) << std::hex << c.key;
    EXPECT_EQ(KeyOfKeyCode(38), Qt::Key_Up);
    EXPECT_EQ(KeyOfKeyCode(65), Qt::Key_A);
    // The way back has its own answer for a code that no key has.
    EXPECT_EQ(KeyOfKeyCode(999), Qt::Key_unknown);
    // Each of the three modifiers sets a bit of its own, and 1 + 2 + 4 make 7.
    EXPECT_EQ(ShiftOf(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier), 7);
}

// A set top bit marks a system colour, which is looked up in the palette; the window colour is the
// palette's Base, not its Window. Other values are read as stored, with red in the lowest byte.
TEST(TranslateColor, StoredColoursAndSystemColours)
{
    QPalette p;
    p.setColor(QPalette::Base, QColor(1, 2, 3));
    p.setColor(QPalette::Text, QColor(4, 5, 6));
    EXPECT_EQ(TranslateColor(kSysColorWindow, p), QColor(1, 2, 3));
    EXPECT_EQ(TranslateColor(kSysColorWindowText, p), QColor(4, 5, 6));
    EXPECT_EQ(TranslateColor(0x00336699, p), QColor(0x99, 0x66, 0x33)); // 0x00BBGGRR
    EXPECT_EQ(TranslateColor(0x800000FF, p), QColor(0, 0, 0));          // no such system colour
}

TEST(IMezurTools, AddItemThroughTheInterfaceReachesTheComboAndTheInterfacesOwnDoesNothing)
{
    LWCombo combo;
    // Calls through this reference are dispatched to the combo's own AddItem, with or without the
    // index. Each adds one row to a combo that starts with none, hence the count of 2.
    IMezurTools& tools = combo;
    tools.AddItem("2x6|1.5|5.5");
    tools.AddItem("4/12|4|12", 0);
    EXPECT_EQ(combo.ListCount(), 2);
    // The interface's own AddItem, reached through the base class, adds nothing to the combo.
    combo.IMezurTools::AddItem("1x4|.75|3.5");
    // Naming the base class in the call bypasses the dispatch, so the interface's version runs and
    // the count stays at 2.
    EXPECT_EQ(combo.ListCount(), 2);
}

} // namespace
