// The feet-inch field: value and text, focus, Enter, events, unit settings, layout and
// painting. Expected texts and values are worked out by hand from the display rules: feet
// and inches in sixteenths with the inch mark, 66 inches = 5'-6", 66.53 inches = 5 feet
// 6 inches and 8.48 sixteenths, shown as 5'-6 1/2" and read back as 66.5.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <QFontMetricsF>
#include <QImage>
#include <QMenu>
#include <QTimer>
#include <QWindow>

#include "common/error.h"
#include "controls/core/mzr_converter.h"
#include "widget_fixture.h"

namespace {

using controls::MzrText;
using widgets_test::FieldWindow;

using MzrTextFocus = FieldWindow;

// ---- typing and leaving ----

struct TypedCase {
    const char* typed;
    // Read before the field is left, so not yet rounded to sixteenths: 66.53 stays 66.53 here.
    double valueWhileTyping;
    const char* shownAfterLeaving;
    // Read back from the formatted text, so it can differ from the value while typing: 66.53
    // becomes 66.5.
    double valueAfterLeaving;
};

// Each case gets a window and field of its own, since the SetUp of FieldWindow runs again for it.
class TypedText : public FieldWindow, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedText, ValueAtOnceAndFormattedOnLeaving)
{
    const TypedCase& c = GetParam();
    // Starts from an empty box, so that the text compared below holds just the typed characters.
    field->SetText("");
    Enter();
    Type(QString::fromUtf8(c.typed));
    EXPECT_EQ(field->Text().toStdString(), c.typed);
    EXPECT_DOUBLE_EQ(field->Value(), c.valueWhileTyping);
    // Leaving with Tab is what triggers the formatting; up to here the box must show the keys as
    // they were typed.
    Leave();
    EXPECT_EQ(field->Text().toStdString(), c.shownAfterLeaving);
    EXPECT_DOUBLE_EQ(field->Value(), c.valueAfterLeaving);
}

std::string TypedCaseName(const ::testing::TestParamInfo<TypedCase>& param)
{
    // Looked up by the position of the case, so the order must match the Values list below. A case
    // added there needs a name here, or the lookup runs past the end of the array.
    static const char* const kNames[] = {"FeetInches", "DecimalInches", "Letters", "Centimetres",
                                         "AlreadyFormatted"};
    return kNames[param.index];
}

INSTANTIATE_TEST_SUITE_P(
    MzrText, TypedText,
    ::testing::Values(TypedCase{"5'6", 66, "5'-6\"", 66},
                      TypedCase{"66.53", 66.53, "5'-6 1/2\"", 66.5},
                      TypedCase{"ABC", 0, "0\"", 0},
                      TypedCase{"14cm", 14 / 2.54, "5 1/2\"", 5.5},   // 5.512" is 8.19 16ths
                      TypedCase{"5'-6 1/2\"", 66.5, "5'-6 1/2\"", 66.5}),
    TypedCaseName);

TEST_F(MzrTextFocus, EveryChangeOfTheTextReadsTheValueAndRaisesChange)
{
    field->SetText("");
    std::vector<double> seen;
    // Reads the value inside the handler: the field must have updated it before raising Change, or
    // the list would lag one key behind.
    QObject::connect(field, &MzrText::Change, [&] { seen.push_back(field->Value()); });
    // Comes after the connection on purpose: taking the focus must not raise Change, as that would
    // put an extra entry first.
    Enter();
    Type("5'6");
    // The value stays 66, but the text changes from 5'6 to 5'-6", so a fourth Change is due.
    Leave();
    // 5 -> 5 inches, 5' -> 60, 5'6 -> 66, then the formatted 5'-6" -> 66.
    EXPECT_EQ(seen, (std::vector<double>{5, 60, 66, 66}));
}

TEST_F(MzrTextFocus, GettingTheFocusSelectsTheWholeText)
{
    field->SetValue(66);
    Enter();
    EXPECT_EQ(Box()->selectedText(), QString("5'-6\""));
    // Replaces the selection. Were the text not selected, the 7 would be added to 5'-6" instead.
    Type("7");
    EXPECT_EQ(field->Text(), QString("7"));
    EXPECT_DOUBLE_EQ(field->Value(), 7);
}

TEST_F(MzrTextFocus, ContainerFocusEventsFollowTheReformatting)
{
    field->SetText("");
    QString textWhenLeft;
    // No result of this test, so it shows if the LostFocus handler did not run.
    double valueWhenLeft = -1;
    int got = 0;
    QObject::connect(field, &MzrText::GotFocus, [&] { ++got; });
    // Text and value are captured inside the handler. Read after Leave() they would be formatted
    // in either order and would not prove that the event comes last.
    QObject::connect(field, &MzrText::LostFocus, [&] {
        textWhenLeft = field->Text();
        valueWhenLeft = field->Value();
    });
    Enter();
    EXPECT_EQ(got, 1);
    Type("66.53");
    Leave();
    EXPECT_EQ(textWhenLeft, QString("5'-6 1/2\""));
    EXPECT_DOUBLE_EQ(valueWhenLeft, 66.5);
}

TEST_F(MzrTextFocus, LosingTheWindowsActivationIsNotLeavingTheField)
{
    field->SetText("");
    Enter();
    Type("66.53");
    int lost = 0;
    QObject::connect(field, &MzrText::LostFocus, [&] { ++lost; });
    // Sent straight to the box with a chosen reason, so the handling of the reason is tested
    // without really switching windows.
    QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(Box(), &out);
    // The reason Qt gives when a popup such as a menu takes the keyboard.
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(Box(), &popup);
    EXPECT_EQ(lost, 0);
    // Had either event counted as leaving, the text would now be 5'-6 1/2" and the value 66.5.
    EXPECT_EQ(field->Text(), QString("66.53"));
    EXPECT_DOUBLE_EQ(field->Value(), 66.53);
}

// ---- Enter ----

TEST_F(MzrTextFocus, EnterMovesTheFocusOnAndStillRaisesKeyPress13)
{
    field->SetText("");
    Enter();
    Type("5'6");
    // Shared by both handlers, so it records the order of the events as well as their number.
    std::vector<std::string> events;
    QObject::connect(field, &MzrText::LostFocus, [&] { events.push_back("LostFocus"); });
    // Asks for the focus at the moment of the event; a check after the key click could not tell
    // whether the focus moved before or after KeyPress.
    QObject::connect(field, &MzrText::KeyPress, [&](int& keyAscii) {
        events.push_back("KeyPress " + std::to_string(keyAscii) +
                         (next->hasFocus() ? " after the focus moved" : ""));
    });
    QTest::keyClick(Box(), Qt::Key_Return);
    EXPECT_TRUE(next->hasFocus());
    EXPECT_EQ(events, (std::vector<std::string>{"LostFocus", "KeyPress 13 after the focus moved"}));
    EXPECT_EQ(field->Text(), QString("5'-6\""));
    EXPECT_DOUBLE_EQ(field->Value(), 66);
}

TEST_F(MzrTextFocus, EnterOnTheKeypadAndASwallowedEnterStillMoveTheFocus)
{
    Enter();
    // Setting the code to 0 swallows a character, but the move of the focus must not depend on
    // what the handler leaves in it.
    QObject::connect(field, &MzrText::KeyPress, [](int& keyAscii) { keyAscii = 0; });
    // Qt gives the keypad's Enter a key code of its own, Key_Enter instead of Key_Return, so it
    // needs its own check.
    QTest::keyClick(Box(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(next->hasFocus());
}

TEST_F(MzrTextFocus, EnterIsNotPassedOnToTheWindow)
{
    // A dialog's default button would take an Enter that the box let through.
    struct Recorder : QObject {
        int keys = 0;
        // Sees what is delivered to the window itself. Qt hands a key that a child widget ignores
        // to its parent, so an Enter let through by the box and the field would be counted here.
        // Returning false lets the event go on as usual.
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::KeyPress)
                ++keys;
            return false;
        }
    } recorder;
    window->installEventFilter(&recorder);
    Enter();
    QTest::keyClick(Box(), Qt::Key_Return);
    EXPECT_EQ(recorder.keys, 0);
}

// ---- keys passed by reference ----

TEST_F(MzrTextFocus, KeyPressHandlerChangesOrSwallowsTheCharacter)
{
    field->SetText("");
    Enter();
    // The code is passed by reference, and what the handler leaves in it is what reaches the box.
    // Of "6x6b" the digits pass unchanged, x becomes 0 and is dropped, and b (98) less 32 gives B
    // (66).
    QObject::connect(field, &MzrText::KeyPress, [](int& keyAscii) {
        if (keyAscii == 'x')
            keyAscii = 0;              // swallowed
        else if (keyAscii >= 'a' && keyAscii <= 'z')
            keyAscii -= 'a' - 'A';     // upper case
    });
    Type("6x6b");
    EXPECT_EQ(field->Text(), QString("66B"));
}

TEST_F(MzrTextFocus, KeyDownHandlerThatClearsTheCodeStopsTheKey)
{
    field->SetText("");
    Enter();
    // Typed before the handler is connected, so these keys are not in the list; they leave the
    // cursor at position 3.
    Type("123");
    std::vector<std::pair<int, int>> downs;
    QObject::connect(field, &MzrText::KeyDown, [&](int& keyCode, int& shift) {
        downs.emplace_back(keyCode, shift);
        if (keyCode == 37) // Left
            keyCode = 0;
    });
    QTest::keyClick(Box(), Qt::Key_Left);
    QTest::keyClick(Box(), Qt::Key_Left, Qt::ShiftModifier);
    // Both presses of Left were stopped; a single one let through would have moved the cursor to
    // 2.
    EXPECT_EQ(Box()->cursorPosition(), 3);
    // The handler leaves code 36 alone, so Home still works: a key is stopped by clearing its
    // code, not by having a handler connected.
    QTest::keyClick(Box(), Qt::Key_Home);
    EXPECT_EQ(Box()->cursorPosition(), 0);
    // The test library presses Shift (16) before Shift+Left.
    EXPECT_EQ(downs, (std::vector<std::pair<int, int>>{{37, 0}, {16, 1}, {37, 1}, {36, 0}}));
}

TEST_F(MzrTextFocus, KeyUpIsRaisedWithTheKeyCode)
{
    Enter();
    std::vector<int> ups;
    // The codes are Windows virtual-key codes, 65 for A and 40 for Down, not the much larger
    // number Qt uses for an arrow key.
    QObject::connect(field, &MzrText::KeyUp, [&](int& keyCode, int&) { ups.push_back(keyCode); });
    QTest::keyClick(Box(), Qt::Key_A);
    QTest::keyClick(Box(), Qt::Key_Down);
    EXPECT_EQ(ups, (std::vector<int>{65, 40}));
}

// ---- mouse ----

TEST_F(MzrTextFocus, ClickRaisesMouseDownMouseUpClickWithTwipsOfTheBox)
{
    std::vector<std::string> events;
    // Builds one handler per event name. The name is captured by value because the parameter is
    // gone by the time the handler runs; the list is captured by reference and outlives the
    // clicks.
    const auto record = [&](const char* name) {
        return [&events, name](int& button, int& shift, float& x, float& y) {
            events.push_back(std::string(name) + " " + std::to_string(button) + " " +
                             std::to_string(shift) + " " + std::to_string(static_cast<int>(x)) +
                             " " + std::to_string(static_cast<int>(y)));
        };
    };
    QObject::connect(field, &MzrText::MouseDown, record("MouseDown"));
    QObject::connect(field, &MzrText::MouseUp, record("MouseUp"));
    QObject::connect(field, &MzrText::Click, [&] { events.push_back("Click"); });
    // Connected although no DblClick is expected, so that one raised by mistake would show up in
    // the list.
    QObject::connect(field, &MzrText::DblClick, [&] { events.push_back("DblClick"); });
    field->EndReadProperties(); // a loaded field: a right click opens no menu of the box
    // 5 and 4 pixels into the box are 75 and 60 twips; through the window, as the platform
    // delivers clicks.
    const QPoint at = Box()->mapTo(window.get(), QPoint(5, 4));
    QWindow* handle = window->windowHandle();
    QTest::mouseClick(handle, Qt::LeftButton, Qt::ShiftModifier, at);
    QTest::mouseDClick(handle, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseClick(handle, Qt::RightButton, Qt::NoModifier, at);
    // Each entry reads name, button, shift, x, y. The first click is button 1 with Shift (1) at 5
    // x 15 = 75 and 4 x 15 = 60 twips. The right button is 2 and raises no Click.
    EXPECT_EQ(events, (std::vector<std::string>{
                          "MouseDown 1 1 75 60", "MouseUp 1 1 75 60", "Click",
                          // the double click: its second press raises no MouseDown (the box's
                          // DblClick, which the field does not raise), its release no Click
                          "MouseDown 1 0 75 60", "MouseUp 1 0 75 60", "Click", "MouseUp 1 0 75 60",
                          "MouseDown 2 0 75 60", "MouseUp 2 0 75 60"}));
}

TEST_F(MzrTextFocus, MouseMoveIsRaisedWithoutAButtonHeld)
{
    std::vector<int> buttons;
    QObject::connect(field, &MzrText::MouseMove,
                     [&](int& button, int&, float&, float&) { buttons.push_back(button); });
    QTest::mouseMove(window->windowHandle(), Box()->mapTo(window.get(), QPoint(20, 5)));
    // A second, different position, so that there is a real move even if the pointer already stood
    // at the first one.
    QTest::mouseMove(window->windowHandle(), Box()->mapTo(window.get(), QPoint(21, 5)));
    // Stops the test here when nothing arrived, because back() of an empty vector is undefined.
    ASSERT_FALSE(buttons.empty());
    EXPECT_EQ(buttons.back(), 0);
}

TEST_F(MzrTextFocus, ClicksOnTheSurfaceOutsideTheBoxRaiseNothing)
{
    int events = 0;
    QObject::connect(field, &MzrText::MouseDown, [&](int&, int&, float&, float&) { ++events; });
    QObject::connect(field, &MzrText::Click, [&] { ++events; });
    // The corner belongs to the border around the box. The click is sent to the field itself, not
    // to its box, and must not be passed off as one of the box's events.
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(0, 0));
    EXPECT_EQ(events, 0);
}

// ---- assignments ----

class MzrTextProps : public ::testing::Test {
protected:
    // Stands alone, without a parent or a shown window: these tests need neither focus nor typing.
    MzrText field;
    // Names from propertyChanged in the order they arrive. A setter that is refused or not
    // reported must leave no entry.
    std::vector<QString> changed;
    void SetUp() override
    {
        QObject::connect(&field, &MzrText::propertyChanged,
                         [this](const QString& name) { changed.push_back(name); });
    }
};

TEST_F(MzrTextProps, TextAssignmentFormatsANumberAtOnceAndKeepsOtherTexts)
{
    field.SetText("66");
    EXPECT_EQ(field.Text(), QString("5'-6\""));
    EXPECT_DOUBLE_EQ(field.Value(), 66);
    // Not a plain number, so the text stays as assigned although it is understood as 66; compare
    // "66" above, which is reformatted.
    field.SetText("5'6");
    EXPECT_EQ(field.Text(), QString("5'6"));
    EXPECT_DOUBLE_EQ(field.Value(), 66);
    // The value is read from the assigned text, not from the one shown.
    field.SetText("66.53");
    EXPECT_EQ(field.Text(), QString("5'-6 1/2\""));
    EXPECT_DOUBLE_EQ(field.Value(), 66.53);
    field.SetText("");
    EXPECT_EQ(field.Text(), QString(""));
    EXPECT_DOUBLE_EQ(field.Value(), 0);
    EXPECT_EQ(changed, (std::vector<QString>{"Text", "Text", "Text", "Text"}));
}

TEST_F(MzrTextProps, ValueAssignmentCarriesTheDisplayRounding)
{
    int changes = 0;
    QObject::connect(&field, &MzrText::Change, [&] { ++changes; });
    // Unlike SetText, this formats first and then reads the value back from the text: 66.53 shows
    // as 5'-6 1/2" and so becomes 66.5.
    field.SetValue(66.53);
    EXPECT_EQ(field.Text(), QString("5'-6 1/2\""));
    EXPECT_DOUBLE_EQ(field.Value(), 66.5);
    EXPECT_EQ(changes, 1);
    // The same text again: no change, and the value is still that of the text.
    field.SetValue(66.51);
    EXPECT_DOUBLE_EQ(field.Value(), 66.5);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(changed.empty()); // Value is not reported to the container
}

TEST_F(MzrTextProps, ValueOfTheSameTextIsReadWithTheCurrentBaseUnit)
{
    field.SetValue(66);                                  // 5'-6"
    field.SetBaseUnits(controls::MillimeterBase);
    // 66 x 25.4 = 1676.4. The text does not change here, so a value read again only when the text
    // changes would stay at 66 inches.
    field.SetValue(1676.4);                              // 66 inches in millimetres, 5'-6"
    EXPECT_EQ(field.Text(), QString("5'-6\""));
    EXPECT_DOUBLE_EQ(field.Value(), 1676.4);
}

TEST_F(MzrTextProps, NoValueIsLostWhenTheBoxReadsBackItsOwnTexts)
{
    field.SetUnits(controls::Millimeters);
    field.SetBaseUnits(controls::MillimeterBase);
    field.SetDecimalPlaces(0);
    // The separator puts a space into the number, and reading must carry on across it: stopping
    // there would turn 2 400 mm into 2.
    field.SetShowMMSeparator(true);
    field.SetValue(2400);
    EXPECT_EQ(field.Text(), QString("2 400 mm"));
    EXPECT_DOUBLE_EQ(field.Value(), 2400);
    // A value no text can show leaves a finite value read from whatever text is shown.
    for (double odd : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        // Formatting has no sensible text for these, yet code that calculates with the field must
        // still get a finite number.
        field.SetValue(odd);
        EXPECT_TRUE(std::isfinite(field.Value())) << field.Text().toStdString();
    }
}

TEST_F(MzrTextProps, UnitSettingsDoNotReformatUntilTheNextFormatting)
{
    field.SetValue(66.5);
    // Changes the setting alone; the text on show and the value read from it stay as they were.
    field.SetUnits(controls::DecInch);
    EXPECT_EQ(field.Text(), QString("5'-6 1/2\""));
    EXPECT_DOUBLE_EQ(field.Value(), 66.5);
    // Assigning the field its own value is a way to apply a new unit: 66.5 is formatted again, now
    // as decimal inches.
    field.SetValue(field.Value());
    EXPECT_EQ(field.Text(), QString("66.5\""));
    field.SetShowUnits(false);
    field.SetDecimalPlaces(2);
    // 66.125 is exact in binary, so this is a true half at the second decimal and not a rounding
    // accident.
    field.SetText("66.125");
    EXPECT_EQ(field.Text(), QString("66.13")); // halves away from zero at the last decimal
    // The two assignments to Value are missing here because Value is not reported.
    EXPECT_EQ(changed, (std::vector<QString>{"Units", "ShowUnits", "DecimalPlaces", "Text"}));
}

TEST_F(MzrTextProps, RefusedUnitSettingsReachTheCallerAndAreNotReported)
{
    try {
        field.SetFractionalValue(10);
        // Returns from the test when nothing was thrown. The error is caught by hand because its
        // number, source and text are checked too, which EXPECT_THROW cannot do.
        FAIL() << "no error";
    } catch (const common::AppError& e) {
        EXPECT_EQ(e.number(), controls::MzrFractionError);
        EXPECT_EQ(e.source(), "MezurConverter");
        EXPECT_EQ(e.description(), "Fractional value out of range");
    }
    // The refused 10 was not stored; the field goes on with sixteenths.
    EXPECT_EQ(field.FractionalValue(), 16);
    try {
        field.SetUnits(9);
        FAIL() << "no error";
    } catch (const common::AppError& e) {
        EXPECT_EQ(e.number(), controls::MzrUnitError);
        EXPECT_EQ(e.description(), "Invalid units setting!");
    }
    EXPECT_EQ(field.Units(), controls::FractMezur);
    EXPECT_THROW(field.SetDecimalPlaces(17), common::AppError);
    EXPECT_EQ(field.DecimalPlaces(), 4);
    EXPECT_TRUE(changed.empty());
    // A valid setting still works after the refusals: 0.53 x 32 = 16.96, rounded to 17/32.
    field.SetFractionalValue(32);
    field.SetValue(66.53);
    EXPECT_EQ(field.Text(), QString("5'-6 17/32\""));
}

TEST_F(MzrTextProps, ShowPopupChangesOnlyInDesignModeAndIsNotReported)
{
    EXPECT_FALSE(field.ShowPopup());
    // Outside design mode the assignment is dropped silently: no error, no change.
    field.SetShowPopup(true);
    EXPECT_FALSE(field.ShowPopup());
    field.SetDesignMode(true);
    field.SetShowPopup(true);
    EXPECT_TRUE(field.ShowPopup());
    EXPECT_TRUE(changed.empty());
}

TEST_F(MzrTextProps, ReadingPropertiesHooksTheContextMenuUnlessShowPopup)
{
    EXPECT_FALSE(controls::IsContextMenuHooked(field.hWnd())); // a new field is not hooked
    field.EndReadProperties();
    EXPECT_TRUE(controls::IsContextMenuHooked(field.hWnd()));

    MzrText shown;
    // Stores the setting without design mode, where SetShowPopup would ignore it. It has to come
    // before EndReadProperties, the call that sets the hook.
    shown.StoreShowPopup(true);
    shown.EndReadProperties();
    EXPECT_FALSE(controls::IsContextMenuHooked(shown.hWnd()));
}

TEST_F(MzrTextProps, BoxPropertiesAreReported)
{
    field.SetLocked(true);
    EXPECT_TRUE(field.hWnd()->isReadOnly());
    field.SetFontItalic(true);
    EXPECT_TRUE(field.hWnd()->font().italic());
    field.SetFontBold(true);
    field.SetFontSize(14);
    EXPECT_FLOAT_EQ(field.FontSize(), 14);
    // NaN must leave both the font and the list of reported names as they were.
    field.SetFontSize(std::numeric_limits<float>::quiet_NaN()); // refused
    EXPECT_FLOAT_EQ(field.FontSize(), 14);
    // Red sits in the lowest byte, as in Windows colour values, so 0x000000FF is pure red and not
    // blue as in the usual RGB notation.
    field.SetForeColor(0x000000FF);
    EXPECT_EQ(field.hWnd()->palette().color(QPalette::Active, QPalette::Text), QColor(255, 0, 0));
    // Reads back as the system colour constant itself, not as the colour it currently stands for.
    field.SetBackColor(controls::kSysColorWindow);
    EXPECT_EQ(field.BackColor(), controls::kSysColorWindow);
    field.SetEnabled(false);
    EXPECT_FALSE(field.Enabled());
    field.SetMousePointer(11);
    EXPECT_EQ(field.cursor().shape(), Qt::WaitCursor);
    field.SetMousePointer(16); // no such pointer: refused
    EXPECT_EQ(field.MousePointer(), 11);
    // Qt's own isVisible() is false until a widget is shown, so the property cannot simply pass
    // that on.
    EXPECT_TRUE(field.Visible()); // a field not yet shown counts as visible
    field.SetVisible(false);
    EXPECT_FALSE(field.Visible());
    // Eleven assignments but nine names: the NaN font size and pointer 16 were refused and left no
    // entry.
    EXPECT_EQ(changed, (std::vector<QString>{"Locked", "FontItalic", "FontBold", "FontSize",
                                              "ForeColor", "BackColor", "Enabled",
                                              "MousePointer", "Visible"}));
}

TEST_F(MzrTextFocus, LockedBoxTakesNoTypingButStillRaisesKeyPressAndMovesOnWithEnter)
{
    field->SetValue(66);
    field->SetLocked(true);
    Enter();
    std::vector<int> keys;
    QObject::connect(field, &MzrText::KeyPress, [&](int& k) { keys.push_back(k); });
    // A locked box drops the character, but the container must still hear of the key.
    Type("7");
    EXPECT_EQ(field->Text(), QString("5'-6\""));
    QTest::keyClick(Box(), Qt::Key_Return);
    EXPECT_TRUE(next->hasFocus());
    EXPECT_EQ(keys, (std::vector<int>{'7', 13}));
}

TEST_F(MzrTextFocus, DisabledFieldTakesNoFocus)
{
    field->SetEnabled(false);
    // Calls SetFocus directly because Enter() asserts that the box gets the focus, which must not
    // happen here.
    field->SetFocus();
    EXPECT_FALSE(Box()->hasFocus());
}

TEST_F(MzrTextFocus, MaxLengthLimitsTypingButNeverCutsAValueShort)
{
    field->SetMaxLength(4);
    // 10 x 12 + 11 + 15/16. The text has 13 characters, far above the limit of 4, and must still
    // be shown whole or the value read back from it would be wrong.
    field->SetValue(131.9375); // 10'-11 15/16"
    EXPECT_EQ(field->Text(), QString("10'-11 15/16\""));
    EXPECT_DOUBLE_EQ(field->Value(), 131.9375);
    field->SetText("");
    Enter();
    // The box drops the 5 and the 6, so the value before leaving is 1234.
    Type("123456");
    EXPECT_EQ(field->Text(), QString("1234"));
    Leave();
    // 102 x 12 = 1224, and 10 inches remain.
    EXPECT_EQ(field->Text(), QString("102'-10\"")); // 1234 inches, longer than 4, kept whole
    EXPECT_DOUBLE_EQ(field->Value(), 1234);
}

TEST_F(MzrTextFocus, DestroyingTheFieldWhileItHasTheFocusIsSafe)
{
    Enter();
    Type("66");
    int lost = 0;
    QObject::connect(field, &MzrText::LostFocus, [&] { ++lost; });
    // Deleting a child takes it out of its parent, so the window's destruction in TearDown does
    // not delete it again.
    delete field;
    field = nullptr;
    // Destruction takes the focus away as well, but must not call handlers on a half-destroyed
    // field.
    EXPECT_EQ(lost, 0);
}

TEST_F(MzrTextFocus, PopupMenuShowsTheMenuAtTwipsOfTheField)
{
    QMenu menu;
    menu.addAction("Increment Amount");
    QAction* cancel = menu.addAction("Cancel");
    QPoint shownAt;
    QAction* defaultWhileShown = nullptr;
    // Queued before the menu opens and run by the menu's own event loop. It notes position and
    // default entry while the menu is up, then closes it, which lets PopupMenu return.
    QTimer::singleShot(0, [&] {
        if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            shownAt = popup->pos();
            defaultWhileShown = popup->defaultAction();
            popup->close();
        }
    });
    field->PopupMenu(&menu, 0, 150.0f, 300.0f, cancel); // 10 and 20 pixels
    EXPECT_EQ(shownAt, field->mapToGlobal(QPoint(10, 20)));
    EXPECT_EQ(defaultWhileShown, cancel);
    EXPECT_EQ(menu.defaultAction(), nullptr); // only for this showing
}

// ---- layout ----

class MzrTextLayout : public ::testing::Test {
protected:
    void SetUp() override
    {
        field.resize(150, 50);
        field.show();
    }
    // Worked out from the font of the field, not of its box, and at each call, so the tests do not
    // depend on the fonts installed.
    int BoxHeight() const
    {
        // 1.32 x the line height of the surface font.
        return static_cast<int>(std::lround(1.32 * QFontMetricsF(field.font()).height()));
    }
    MzrText field;
};

struct BorderCase {
    int borderStyle;
    int appearance;
    // Expected width in pixels on each side: 0 without a border whatever the appearance, 1 for
    // flat, 2 for 3D.
    int border;
};

class MzrTextBorder : public MzrTextLayout, public ::testing::WithParamInterface<BorderCase> {};

TEST_P(MzrTextBorder, BoxStandsInsideTheBorderAndTheHeightFollowsTheFont)
{
    const BorderCase& c = GetParam();
    int resized = 0;
    QObject::connect(&field, &MzrText::Resize, [&] { ++resized; });
    field.SetBorderStyle(c.borderStyle);
    field.SetAppearance(c.appearance);
    // A lower bound for both assignments together, and it also holds where the width of the border
    // does not change, as with style 0.
    EXPECT_GE(resized, 2);
    const QRect box = field.hWnd()->geometry();
    // With a border of 2 the box starts at 2,2 and is 150 - 4 = 146 wide. The height of 50 from
    // SetUp is not kept; the field takes its height from the font.
    EXPECT_EQ(box, QRect(c.border, c.border, 150 - 2 * c.border, BoxHeight()));
    EXPECT_EQ(field.height(), BoxHeight() + 2 * c.border);
}

INSTANTIATE_TEST_SUITE_P(MzrText, MzrTextBorder,
                         ::testing::Values(BorderCase{0, 1, 0}, BorderCase{0, 0, 0},
                                           BorderCase{1, 0, 1}, BorderCase{1, 1, 2}),
                         [](const ::testing::TestParamInfo<BorderCase>& param) {
                             // Test names may hold just letters, digits and underscores, hence
                             // forms such as Style1Appearance0.
                             return "Style" + std::to_string(param.param.borderStyle) +
                                    "Appearance" + std::to_string(param.param.appearance);
                         });

TEST_F(MzrTextLayout, AnAppearanceOtherThanFlatOr3DKeepsTheLastBorder)
{
    field.SetAppearance(0);
    // Neither flat (0) nor 3D (1), so the one-pixel border set by the line before must stay.
    field.SetAppearance(5);
    EXPECT_EQ(field.hWnd()->geometry().topLeft(), QPoint(1, 1));
}

TEST_F(MzrTextLayout, TheBoxFontDoesNotChangeTheHeight)
{
    const int before = field.height();
    QFont big = field.Font();
    // Three times the size would show at once if the height followed the box's font instead of the
    // surface's.
    big.setPointSizeF(big.pointSizeF() * 3);
    field.SetFont(big);
    field.SetFontName("DejaVu Serif");
    EXPECT_EQ(field.height(), before);
    EXPECT_EQ(field.hWnd()->height(), BoxHeight());
}

TEST_F(MzrTextLayout, ANarrowFieldGivesAnEmptyBoxRatherThanANegativeWidth)
{
    // The default border takes 2 pixels on each side: 3 - 4 = -1, which must end up as 0.
    field.resize(3, 10);
    EXPECT_EQ(field.hWnd()->width(), 0);
}

TEST_F(MzrTextLayout, SizeTakesTwips)
{
    // 3000 / 15 = 200 pixels wide. The height asked for gives way to the font's height plus two
    // borders of 2 pixels.
    field.Size(3000, 100);
    EXPECT_EQ(field.width(), 200);
    EXPECT_EQ(field.height(), BoxHeight() + 4);
    field.Size(std::numeric_limits<float>::infinity(), 100); // ignored
    EXPECT_EQ(field.width(), 200);
}

// ---- painting ----

QPalette EdgePalette()
{
    // Each role gets a red value of its own, so the colour of a pixel tells which role painted it.
    QPalette p;
    p.setColor(QPalette::Dark, QColor(10, 0, 0));
    p.setColor(QPalette::Light, QColor(20, 0, 0));
    p.setColor(QPalette::Shadow, QColor(30, 0, 0));
    p.setColor(QPalette::Midlight, QColor(40, 0, 0));
    p.setColor(QPalette::Window, QColor(50, 0, 0));
    return p;
}

QImage Grab(QWidget& w)
{
    QImage image(w.size(), QImage::Format_RGB32);
    // White is not among the palette's edge colours, so a border pixel left unpainted cannot pass
    // for a painted one.
    image.fill(Qt::white);
    w.render(&image);
    return image;
}

TEST_F(MzrTextLayout, ThreeDimensionalBorderIsASunkenEdgeTwoPixelsOutsideTheBox)
{
    field.setPalette(EdgePalette());
    field.SetAppearance(1);
    const QImage image = Grab(field);
    // Index of the last column, one less than the width; b is the same for the last row. The inner
    // ring lies one further in, at r - 1 and b - 1.
    const int r = field.width() - 1;
    const int b = field.height() - 1;
    const QColor dark(10, 0, 0), light(20, 0, 0), shadow(30, 0, 0), midlight(40, 0, 0);
    // Outer ring: dark above and left, light below and right, which also take the corners
    // they share with the upper and left sides.
    EXPECT_EQ(image.pixelColor(0, 0), dark);
    EXPECT_EQ(image.pixelColor(r / 2, 0), dark);
    EXPECT_EQ(image.pixelColor(0, b / 2), dark);
    EXPECT_EQ(image.pixelColor(r, 0), light);
    EXPECT_EQ(image.pixelColor(0, b), light);
    EXPECT_EQ(image.pixelColor(r / 2, b), light);
    EXPECT_EQ(image.pixelColor(r, b), light);
    // Inner ring: shadow above and left, mid-light below and right.
    EXPECT_EQ(image.pixelColor(1, 1), shadow);
    EXPECT_EQ(image.pixelColor(r / 2, 1), shadow);
    EXPECT_EQ(image.pixelColor(r - 1, 1), midlight);
    EXPECT_EQ(image.pixelColor(1, b - 1), midlight);
    EXPECT_EQ(image.pixelColor(r - 1, b - 1), midlight);
}

TEST_F(MzrTextLayout, FlatBorderIsAOnePixelBlackFrame)
{
    // Holds no black among its edge roles, so a black frame proves that the flat border does not
    // use them.
    field.setPalette(EdgePalette());
    field.SetAppearance(0);
    const QImage image = Grab(field);
    const int r = field.width() - 1;
    const int b = field.height() - 1;
    for (const QPoint p : {QPoint(0, 0), QPoint(r, 0), QPoint(0, b), QPoint(r, b), QPoint(r / 2, 0),
                           QPoint(r / 2, b), QPoint(0, b / 2), QPoint(r, b / 2)})
        EXPECT_EQ(image.pixelColor(p), QColor(Qt::black)) << p.x() << "," << p.y();
    // One step inwards must be something else, which shows that the frame is a single pixel thick.
    EXPECT_NE(image.pixelColor(1, 1), QColor(Qt::black));
}

} // namespace
