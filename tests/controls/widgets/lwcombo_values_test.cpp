// The combo's two values and texts: display rounding, the unit settings, leaving a box, and
// the layout of its parts.
#include "lwcombo_fixture.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QToolButton>
#include <cmath>

#include "common/error.h"
#include "controls/core/mzr_converter.h"

namespace {

using widgets_test::ComboWindow;

using namespace widgets_test::combo_events;

using ComboValues = ComboWindow;

// The same assignment reads back two ways. While it changes the text, the value becomes what the
// box shows, 1.25; once the text already stands, the box has nothing to change and the unrounded
// 1.23456 is kept.
TEST_F(ComboValues, ValueReadsBackWithTheDisplayRounding)
{
    // 1.23456 in sixteenths: 19.75 sixteenths round to 20, that is 1 1/4".
    combo->SetLeftValue(1.23456);
    EXPECT_EQ(combo->LeftText(), QStringLiteral("1 1/4\""));
    EXPECT_DOUBLE_EQ(combo->LeftValue(), 1.25);
    EXPECT_EQ(events, QStringList{L});
    // The same text again: no change, and the value keeps what was assigned.
    ClearEvents();
    combo->SetLeftValue(1.23456);
    EXPECT_TRUE(events.isEmpty());
    EXPECT_DOUBLE_EQ(combo->LeftValue(), 1.23456);

    // The right side alike: 66.53 shows 5'-6 1/2" (8.48 sixteenths round to 8).
    combo->SetRightValue(66.53);
    // 66 inches are 5 feet 6, and the 8 sixteenths left after rounding reduce to 1/2, so the value
    // reads back as 66.5.
    EXPECT_EQ(combo->RightText(), QStringLiteral("5'-6 1/2\""));
    EXPECT_DOUBLE_EQ(combo->RightValue(), 66.5);
    EXPECT_EQ(events, QStringList{R});
}

// Assigned text is not put into the converter's own form: 5'6 keeps its missing dash and inch
// mark, yet reads as 5 x 12 + 6 = 66.
TEST_F(ComboValues, TextIsShownAsGivenAndItsValueReadAtOnce)
{
    combo->SetLeftText(QStringLiteral("5'6"));
    EXPECT_EQ(combo->LeftText(), QStringLiteral("5'6"));
    EXPECT_DOUBLE_EQ(combo->LeftValue(), 66);
    // A text without a number stays in the box and reads as 0 instead of raising an error.
    combo->SetRightText(QStringLiteral("ABC"));
    EXPECT_EQ(combo->RightText(), QStringLiteral("ABC"));
    EXPECT_DOUBLE_EQ(combo->RightValue(), 0);
}

// A new unit only affects the next value written. Until then the old text stays, and it still
// reads as 4 because it carries its own inch mark.
TEST_F(ComboValues, UnitSettingsDoNotReformatTheBoxes)
{
    combo->SetLeftValue(4);
    combo->SetUnits(controls::Centimeters);
    EXPECT_EQ(combo->LeftText(), QStringLiteral("4\""));
    EXPECT_DOUBLE_EQ(combo->LeftValue(), 4);
    combo->SetLeftValue(4); // 4 x 2.54
    EXPECT_EQ(combo->LeftText(), QStringLiteral("10.16 cm"));
    // The value is still counted in inches: 10.16 cm / 2.54 gives back the 4 that was assigned.
    EXPECT_DOUBLE_EQ(combo->LeftValue(), 4);
}

// A setting the converter refuses throws through the combo's setter, leaves the old setting in
// force and raises no propertyChanged.
TEST_F(ComboValues, ConverterErrorsReachTheCaller)
{
    QStringList changed;
    QObject::connect(combo, &controls::LWCombo::propertyChanged, combo,
                     [&](const QString& name) { changed << name; });
    try {
        combo->SetUnits(7);
        // Reached only if SetUnits returns normally; without it a missing error would skip the
        // handler's checks and the test would pass.
        FAIL() << "no error";
    } catch (const common::AppError& e) {
        EXPECT_EQ(e.number(), controls::MzrUnitError);
        EXPECT_EQ(e.description(), "Invalid units setting!");
    }
    EXPECT_THROW(combo->SetFractionalValue(10), common::AppError);
    // 16 was in force before the refused call; it is the sixteenths that the rounding tests count
    // in.
    EXPECT_EQ(combo->FractionalValue(), 16);
    EXPECT_THROW(combo->SetDecimalPlaces(17), common::AppError);
    EXPECT_TRUE(changed.isEmpty());
    combo->SetDecimalPlaces(2);
    // The accepted setting is reported once, which also shows that the empty list above was not
    // due to a dead connection.
    EXPECT_EQ(changed, QStringList{QStringLiteral("DecimalPlaces")});
}

// While the user types, the value follows the text exactly, 1.23456; only losing the focus rounds
// it and rewrites the box as 1 1/4".
TEST_F(ComboValues, LeavingABoxWritesItsValueFormatted)
{
    combo->SetFocus();
    // Focus given to the combo lands in its left box. This has to hold first, since it is the loss
    // of that focus that formats the text.
    ASSERT_TRUE(combo->LeftBox()->hasFocus());
    QTest::keyClicks(combo->LeftBox(), QStringLiteral("1.23456"));
    EXPECT_DOUBLE_EQ(combo->LeftValue(), 1.23456);
    QTest::keyClick(combo->LeftBox(), Qt::Key_Tab);
    ASSERT_TRUE(combo->RightBox()->hasFocus());
    EXPECT_EQ(combo->LeftText(), QStringLiteral("1 1/4\""));
    EXPECT_DOUBLE_EQ(combo->LeftValue(), 1.25);
}

// An assigned zero shows as 0" until the box is left; leaving it then empties the text, while the
// value still reads as 0.
TEST_F(ComboValues, ZeroInInchesLeavesTheBoxEmpty)
{
    combo->SetLeftValue(0);
    ASSERT_EQ(combo->LeftText(), QStringLiteral("0\""));
    combo->SetFocus();
    ClearEvents();
    QTest::keyClick(combo->LeftBox(), Qt::Key_Tab);
    EXPECT_EQ(combo->LeftText(), QString());
    EXPECT_DOUBLE_EQ(combo->LeftValue(), 0);
    // Emptying the box is a change of text, so it raises its event although the value was 0 before
    // and after.
    EXPECT_EQ(events, QStringList{L});

    // A text that reads as 0 is emptied on leaving too.
    QTest::keyClicks(combo->RightBox(), QStringLiteral("ABC"));
    QTest::keyClick(combo->RightBox(), Qt::Key_Tab);
    EXPECT_EQ(combo->RightText(), QString());
}

// Emptying on leave applies to a zero shown with the inch mark. A zero in another unit, or one
// shown without its mark, stays in the box.
TEST_F(ComboValues, ZeroInMillimetresStays)
{
    combo->SetUnits(controls::Millimeters);
    combo->SetBaseUnits(controls::MillimeterBase);
    combo->SetLeftValue(0);
    combo->SetFocus();
    QTest::keyClick(combo->LeftBox(), Qt::Key_Tab);
    EXPECT_EQ(combo->LeftText(), QStringLiteral("0 mm"));
    // Without the inch mark the zero stays as well.
    combo->SetUnits(controls::FractMezur);
    combo->SetShowUnits(false);
    combo->SetRightValue(0);
    // The Tab above moved the focus into the right box, so this one leaves it and triggers the
    // check for zero.
    QTest::keyClick(combo->RightBox(), Qt::Key_Tab);
    EXPECT_EQ(combo->RightText(), QStringLiteral("0"));
}

// Enter acts as Tab does, from the left box to the right and from there out of the combo, but the
// key is still reported with code 13 each time.
TEST_F(ComboValues, EnterMovesOnAndStillRaisesKeyPress)
{
    combo->SetFocus();
    ClearEvents();
    QTest::keyClick(combo->LeftBox(), Qt::Key_Return);
    EXPECT_TRUE(combo->RightBox()->hasFocus());
    QTest::keyClick(combo->RightBox(), Qt::Key_Return);
    EXPECT_TRUE(next->hasFocus());
    // The filter drops whatever else the keys and the focus moves raise, so only the number and
    // the codes of the key presses are compared.
    EXPECT_EQ(events.filter(QStringLiteral("KeyPress")),
              (QStringList{QStringLiteral("KeyPress 13"), QStringLiteral("KeyPress 13")}));
}

// ---- layout ----

struct Frame {
    int appearance;
    int borderStyle;
    int border; // pixels around each box
};

TEST_F(ComboValues, PartsSitInARowWithTheButtonFlushRight)
{
    const QFontMetricsF fm(combo->font());
    // With border style 1 the appearance decides between 2 pixels and 1; with style 0 there is no
    // border, even with appearance 1.
    const Frame frames[] = {{1, 1, 2}, {0, 1, 1}, {1, 0, 0}};
    for (const Frame& f : frames) {
        SCOPED_TRACE(f.border);
        combo->SetAppearance(f.appearance);
        combo->SetBorderStyle(f.borderStyle);
        const QRect t1 = combo->LeftBox()->geometry();
        const QRect t2 = combo->RightBox()->geometry();
        const QRect label = combo->SeparatorLabel()->geometry();
        const QRect button = combo->DropButton()->geometry();
        EXPECT_EQ(t1.topLeft(), QPoint(f.border, f.border));
        // The box height comes from the font alone, 1.2 times its line height rounded to a whole
        // pixel; the border is added outside it.
        EXPECT_EQ(t1.height(), std::lround(1.2 * fm.height()));
        EXPECT_EQ(t2.size(), t1.size());
        EXPECT_EQ(t2.y(), f.border);
        // bx, Text1, bx, Label1, bx, Text2 (whole pixels, so one off at most)
        EXPECT_NEAR(label.x(), t1.x() + t1.width() + f.border, 1);
        EXPECT_NEAR(t2.x(), label.x() + label.width() + f.border, 1);
        // 250 twips of button at the right edge, 26 twips and a frame before it
        EXPECT_EQ(button.x() + button.width(), 300);
        // At 15 twips to the pixel, 250 twips are 16.67 pixels, so a whole-pixel width of 17 is
        // within the half pixel allowed.
        EXPECT_NEAR(button.width(), 250.0 / 15, 0.5);
        // For the 2-pixel border the gap is (26 + 30) / 15 = 3.73 pixels, without a border 1.73;
        // both neighbours are rounded, hence the tolerance of 1.
        EXPECT_NEAR(button.x() - (t2.x() + t2.width()), (26.0 + 15 * f.border) / 15, 1);
        EXPECT_EQ(button.height(), t1.height() + 2 * f.border);
        EXPECT_EQ(combo->height(), t1.height() + 2 * f.border);
    }
}

// An appearance outside the known ones is stored and read back as given, but the layout goes on
// with the border it had, here 1 pixel.
TEST_F(ComboValues, UnknownFrameValuesKeepTheLastBorder)
{
    combo->SetAppearance(0);
    ASSERT_EQ(combo->LeftBox()->x(), 1);
    combo->SetAppearance(5);
    EXPECT_EQ(combo->Appearance(), 5);
    EXPECT_EQ(combo->LeftBox()->x(), 1);
}

TEST_F(ComboValues, SeparatorWidthAndHeight)
{
    const QFontMetricsF fm(combo->font());
    EXPECT_EQ(combo->SeparatorLabel()->text(), QStringLiteral("x"));
    EXPECT_NEAR(combo->SeparatorLabel()->width(),
                fm.horizontalAdvance(QStringLiteral("X")) + fm.horizontalAdvance(QStringLiteral("x")),
                0.5);
    combo->SetSeparator(QString());
    // The label is one capital X wider than its text, so with an empty separator it still keeps
    // that width.
    EXPECT_NEAR(combo->SeparatorLabel()->width(), fm.horizontalAdvance(QStringLiteral("X")), 0.5);
    EXPECT_NEAR(combo->SeparatorLabel()->height(), fm.height(), 0.5);
}

// The host's 80 pixels are not taken: the height stays that of a box plus 2 pixels of border above
// and below, and the same sum holds after the font grows.
TEST_F(ComboValues, HeightFollowsTheFontWhateverTheHostAsks)
{
    combo->resize(300, 80);
    const int height = combo->height();
    EXPECT_EQ(height, combo->LeftBox()->height() + 4);
    QFont big = combo->Font();
    big.setPointSizeF(big.pointSizeF() * 2);
    combo->SetFont(big);
    EXPECT_GT(combo->height(), height);
    EXPECT_EQ(combo->height(), combo->LeftBox()->height() + 4);
}

// Colours as stored (0x00BBGGRR): the boxes take ForeColor as text and BackColor as
// background, the separator its colour on the system's window background (the palette's
// Base), in the active and inactive palettes; the disabled look keeps the palette's own
// colours.
TEST_F(ComboValues, ColoursGoToTheBoxesAndTheSeparator)
{
    // The disabled text colour and the window colour are read before any colour is set, because
    // the checks at the end need the untouched ones.
    const QColor disabledText = combo->LeftBox()->palette().color(QPalette::Disabled, QPalette::Text);
    const QColor window = combo->palette().color(QPalette::Active, QPalette::Base);
    combo->SetForeColor(0x0000FF);      // red
    combo->SetBackColor(0xFFFF00);      // cyan
    combo->SetSeparatorColor(0x00FF00); // green
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (const QWidget* box : {static_cast<QWidget*>(combo->LeftBox()), static_cast<QWidget*>(combo->RightBox())}) {
            EXPECT_EQ(box->palette().color(group, QPalette::Text), QColor(255, 0, 0));
            EXPECT_EQ(box->palette().color(group, QPalette::Base), QColor(0, 255, 255));
        }
        EXPECT_EQ(combo->SeparatorLabel()->palette().color(group, QPalette::WindowText), QColor(0, 255, 0));
        // BackColor does not reach the separator: its background is still the colour read at the
        // start, not cyan.
        EXPECT_EQ(combo->SeparatorLabel()->palette().color(group, QPalette::Window), window);
    }
    EXPECT_EQ(combo->LeftBox()->palette().color(QPalette::Disabled, QPalette::Text), disabledText);
}

} // namespace
