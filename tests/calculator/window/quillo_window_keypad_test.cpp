// The keypad and the keyboard: key sequences in, readout, action label, engine state and
// tape out.

#include "quillo_window_fixture.h"

#include <QMenu>

#include <cmath>

#include "tests/support/german_locale.h"

namespace quillo_test {
namespace {

struct EditCase {
    const char* keys;
    const char* readout;
};

void PrintTo(const EditCase& c, std::ostream* os)
{
    *os << c.keys;
}

class QuilloEditing : public QuilloWindow, public ::testing::WithParamInterface<EditCase> {};

// Typing edits the readout's text; each row starts from the cleared readout "0.".
TEST_P(QuilloEditing, KeysEditTheReadout)
{
    Start();
    Press(GetParam().keys);
    EXPECT_EQ(Readout(), GetParam().readout);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, QuilloEditing,
    ::testing::Values(
        // Digits replace the cleared text, then append.
        EditCase{"5", "5"}, EditCase{"[5][0]", "50"},
        // Bks: the feet mark goes as a whole; an emptied text is cleared; nothing on "0.".
        EditCase{"5'[Bks]", "5"}, EditCase{"5[Bks]", "0."}, EditCase{"[Bks]", "0."},
        EditCase{"5'6[BS]", "5'- "}, EditCase{"5'[BS]", "5"}, EditCase{"[BS]", "0."},
        // The decimal point: one in the feet, one in the inches.
        EditCase{".", "."}, EditCase{"5.2.", "5.2"}, EditCase{"1.5'2.", "1.5'- 2."},
        EditCase{"5'6.5.", "5'- 6.5"}, EditCase{"1.5'2..", "1.5'- 2."},
        EditCase{"1.5'2.5.", "1.5'- 2.5"},
        // Feet and inch marks; the inch mark closes the text.
        EditCase{"5'6'", "5'- 6"}, EditCase{"6\"'", "6\""}, EditCase{"6\"7", "6\""},
        EditCase{"6\" ", "6\""}, EditCase{"6\".", "6\""}, EditCase{"6\"\"", "6\""},
        EditCase{"[5][Ft][6][Sp][1][/][2][In]", "5'- 6 1/2\""},
        EditCase{"5'6 1/2\"", "5'- 6 1/2\""},
        // The space key needs something typed before it.
        EditCase{" ", "0."}, EditCase{"[Sp]", "0."}, EditCase{"5=+ ", ""},
        // With nothing entered, minus types a sign and divide a fraction bar (once).
        EditCase{"-", "-"}, EditCase{"-5", "-5"}, EditCase{"3/", "3/"}, EditCase{"3//", "3/"},
        EditCase{"3/4/", "3/4"},
        // + and x do nothing before a value has been entered with "=".
        EditCase{"5+", "5"}, EditCase{"5x", "5"}, EditCase{"5+3", "53"},
        // Esc: the entry first.
        EditCase{"12[Esc]", "0."}, EditCase{"12[CE]", "0."},
        // Pi only on a readout that holds nothing yet, and nothing is appended to it.
        EditCase{"12[Pi]", "12"}, EditCase{"[Pi]", "3.14159265"},
        EditCase{"0[Pi]", "3.14159265"}, EditCase{"0\"[Pi]", "3.14159265"},
        EditCase{"[Pi]5.' \"", "3.14159265"}, EditCase{"[Pi][Bks]", "3.1415926"}));

TEST_F(QuilloWindow, WorkedCalculationOfTheKeypad)
{
    Start();
    const auto& engine = window->Engine();
    struct Step {
        const char* keys;
        const char* readout;
        const char* action;
        std::optional<double> accumulator;
        int pendingOp;
    };
    // 5'- 6 1/2" plus 3", times 2: 66.5 + 3 = 69.5 = 5'- 9 1/2"; 69.5 x 2 = 139 = 11'- 7".
    const Step steps[] = {
        {"[C]", "0.", "", std::nullopt, 0},
        {"5", "5", "", std::nullopt, 0},
        {"[Ft]", "5'- ", "", std::nullopt, 0},
        {"6 1", "5'- 6 1", "", std::nullopt, 0},
        {"/", "5'- 6 1/", "", std::nullopt, 0},
        {"2[In]", "5'- 6 1/2\"", "", std::nullopt, 0},
        {"[=]", "5'- 6 1/2\"", "", 66.5, 0},
        {"+", "", "+", 66.5, 1},
        {"3\"", "3\"", "+", 66.5, 1},
        {"=", " 5'- 9 1/2\"", "", 69.5, 0},
        {"x", "", "x", 69.5, 3},
        {"2", "2", "x", 69.5, 3},
        {"[Enter]", " 11'- 7\"", "", 139, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.keys);
        Press(s.keys);
        EXPECT_EQ(Readout(), s.readout);
        EXPECT_EQ(window->ActionText(), s.action);
        EXPECT_EQ(engine.Accumulator, s.accumulator);
        EXPECT_EQ(engine.PendingOp, s.pendingOp);
    }
    const std::vector<std::string> expected = {
        " ", "Clear ", " ", "5'- 6 1/2\" ", "+ 3\" ", "--------------- ", " 5'- 9 1/2\" ",
        "x 2 ", "--------------- ", " 11'- 7\" "};
    EXPECT_EQ(tape.lines, expected);
}

TEST_F(QuilloWindow, EscClearsTheEntryThenEverything)
{
    Start();
    Press("5=+12");
    ASSERT_EQ(window->ActionText(), "+");
    Press("[Esc]");
    EXPECT_EQ(Readout(), "0.");
    EXPECT_EQ(window->ActionText(), "+"); // CE keeps the pending operation
    EXPECT_TRUE(window->Engine().Accumulator.has_value());
    Press("[Esc]");
    EXPECT_EQ(Readout(), "0.");
    EXPECT_EQ(window->ActionText(), "");
    EXPECT_FALSE(window->Engine().Accumulator.has_value());
    EXPECT_EQ(window->Engine().PendingOp, calculator::kOpNone);
    EXPECT_EQ(tape.lines.back(), " ");
    EXPECT_EQ(tape.lines[tape.lines.size() - 2], "Clear ");
}

// The engine starts with no pending operation, as C leaves it: right after the start the
// minus key starts a subtraction once the first value is entered.
TEST_F(QuilloWindow, MinusSubtractsRightAfterTheStart)
{
    Start();
    Press("10=-");
    EXPECT_EQ(window->ActionText(), "--");
    EXPECT_EQ(Readout(), "");
    Press("3=");
    EXPECT_EQ(Readout(), " 7\"");
    EXPECT_EQ(window->Engine().Accumulator, 7.0);
}

TEST_F(QuilloWindow, MinusTypesTheSignOfASecondValue)
{
    Start();
    Press("5=+-");
    EXPECT_EQ(Readout(), "-");
    EXPECT_EQ(window->ActionText(), "+");
    Press("3=");
    EXPECT_EQ(Readout(), " 2\"");
    // With an operation pending the minus key does not start another.
    Press("x-");
    EXPECT_EQ(window->ActionText(), "x");
    EXPECT_EQ(Readout(), "-");
}

TEST_F(QuilloWindow, PendingOperationIsReplacedOnlyByPlusAndTimes)
{
    Start();
    Press("5=+x");
    EXPECT_EQ(window->ActionText(), "x");
    EXPECT_EQ(window->Engine().PendingOp, calculator::kOpMultiply);
    Press("+");
    EXPECT_EQ(window->ActionText(), "+");
    EXPECT_EQ(window->Engine().PendingOp, calculator::kOpAdd);
    Press("/"); // divide cannot replace it: its key types the fraction bar
    EXPECT_EQ(window->ActionText(), "+");
    EXPECT_EQ(window->Engine().PendingOp, calculator::kOpAdd);
    EXPECT_EQ(Readout(), "/");
    // Once the second value is begun, + and x leave the operation alone.
    Press("[C]8=+2x");
    EXPECT_EQ(window->ActionText(), "+");
    EXPECT_EQ(Readout(), "2");
}

TEST_F(QuilloWindow, DivideKeyStartsADivisionOnlyWithAValueAndNoOperation)
{
    Start();
    Press("12\"=/");
    EXPECT_EQ(window->ActionText(), "÷");
    EXPECT_EQ(Readout(), "");
    Press("4=");
    EXPECT_EQ(Readout(), " 3\"");
    EXPECT_EQ(window->ActionText(), "");
}

TEST_F(QuilloWindow, LettersForTimesAndClear)
{
    for (const char* keys : {"5=x2=", "5=X2=", "5=*2=", "5=[x]2="}) {
        SCOPED_TRACE(keys);
        Start();
        Press(keys);
        EXPECT_EQ(Readout(), " 10\"");
        Press("c");
        EXPECT_EQ(Readout(), "0.");
        EXPECT_FALSE(window->Engine().Accumulator.has_value());
        Press("7=C");
        EXPECT_FALSE(window->Engine().Accumulator.has_value());
    }
}

TEST_F(QuilloWindow, PlusAndMinusBeepOnAnAreaTimesDoesNot)
{
    Start();
    Press("3\"[Sq]");
    ASSERT_NE(Readout().find("sq"), std::string::npos) << Readout();
    const std::string area = Readout();
    EXPECT_EQ(window->Engine().Accumulator, 9.0);
    Press("+");
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(Readout(), area);
    EXPECT_EQ(window->ActionText(), "");
    Press("-");
    EXPECT_EQ(beeps, 2);
    EXPECT_EQ(Readout(), area);
    Press("x");
    EXPECT_EQ(beeps, 2);
    EXPECT_EQ(window->ActionText(), "x");
    EXPECT_EQ(window->Engine().PendingOp, calculator::kOpMultiply);
}

TEST_F(QuilloWindow, SquareKeyRefusesAreasAndVolumes)
{
    Start();
    Press("3\"[Sq]");
    const std::string area = Readout();
    const size_t tapeLines = tape.lines.size();
    Press("[Sq]");
    EXPECT_EQ(Readout(), area);
    EXPECT_EQ(tape.lines.size(), tapeLines);
    EXPECT_TRUE(window->Equal->hasFocus() || window->focusWidget() == window->Equal);
}

TEST_F(QuilloWindow, SquareAndRootOfTheShownValue)
{
    Start();
    Press("[C]4[Sq]");
    EXPECT_EQ(window->Engine().Accumulator, 16.0);
    Press("[C]16[Sqrt]");
    EXPECT_EQ(Readout(), " 4\"");
    EXPECT_EQ(window->Engine().Accumulator, 4.0);
    // Right after a result the root is the result's.
    Press("[Sqrt]");
    EXPECT_EQ(Readout(), " 2\"");
}

TEST_F(QuilloWindow, PiEntersItsValueAtOnce)
{
    Start();
    Press("[Pi]");
    ASSERT_TRUE(window->Engine().Accumulator.has_value());
    EXPECT_DOUBLE_EQ(*window->Engine().Accumulator, 3.14159265);
    EXPECT_EQ(tape.lines.back(), "3.14159265 ");
}

// Every key typed reaches the window before the key that holds the focus, and a released
// space does not press the focused Equal key.
TEST_F(QuilloWindow, SpaceOnTheFocusedEqualKeyOnlyTypesABlank)
{
    Start();
    Press("5=");
    ASSERT_EQ(window->focusWidget(), window->Equal);
    const size_t tapeLines = tape.lines.size();
    QTest::keyClick(window->Equal, Qt::Key_Space);
    EXPECT_EQ(Readout(), "5 ");
    EXPECT_EQ(tape.lines.size(), tapeLines);
    EXPECT_EQ(window->Engine().Accumulator, 5.0);
    EXPECT_FALSE(window->Equal->isDown());
    // Digits typed while another key holds the focus go to the readout too.
    window->Plus->setFocus();
    QTest::keyClick(window->Plus, '1');
    EXPECT_EQ(Readout(), "5 1");
    EXPECT_EQ(window->focusWidget(), window->Equal);
}

TEST_F(QuilloWindow, RightButtonOnAKeyOpensThePopupAndDoesNotPressIt)
{
    Start();
    Press("5=");
    for (QWidget* target : std::initializer_list<QWidget*>{
             window->Plus, window->Number[3], window->Equal, window->Label1, window->Readout,
             window->Surface}) {
        SCOPED_TRACE(target->metaObject()->className());
        QTest::mousePress(target, Qt::RightButton);
        EXPECT_TRUE(window->mnuPopup1->isVisible());
        QTest::mouseRelease(target, Qt::RightButton);
        window->mnuPopup1->hide();
        EXPECT_EQ(Readout(), "5");
        EXPECT_EQ(window->ActionText(), "");
    }
    // Cancel only closes the menu.
    window->mnuPopup1Cancel->trigger();
    EXPECT_EQ(Readout(), "5");
}

TEST_F(QuilloWindow, DivisionByZeroIsReportedInAMessageBox)
{
    Start();
    Press("12=/0=");
    const auto messages = prompts.Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Can't divide by zero!");
    EXPECT_EQ(messages[0].title, "Error");
    EXPECT_EQ(messages[0].icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(messages[0].buttons, platform::MsgButtons::OkOnly);
}

// The readout is right-aligned: a text wider than the label would lose its left end, the
// sign and the leading digits, and show another figure. Its font shrinks until the whole
// text fits, and is the designed one again for a text that fits it.
TEST_F(QuilloWindow, TheReadoutShowsALongResultWhole)
{
    Start();
    const QLabel& readout = *window->Readout;
    const auto fits = [&readout] {
        return readout.fontMetrics().horizontalAdvance(readout.text()) <= readout.contentsRect().width();
    };
    // -1 / 36 = -0.0277...: the sign and " 2.77777777777778E-02" (15 digits, exponent form).
    Press("[C]-1[=]/36[=]");
    ASSERT_EQ(Readout(), "- 2.77777777777778E-02");
    EXPECT_TRUE(fits()) << readout.font().pointSizeF();
    window->ZoomSmall_Click(); // a narrower readout
    EXPECT_TRUE(fits()) << readout.font().pointSizeF();
    Press("[C]5");
    EXPECT_EQ(readout.font().pointSizeF(), 9.75);
    EXPECT_TRUE(readout.font().bold());
    window->ZoomLarge_Click();
    Press("[C]-1[=]/36[=]");
    EXPECT_TRUE(fits()) << readout.font().pointSizeF();
    Press("[CE]");
    EXPECT_EQ(readout.font().pointSizeF(), 13.5);
    EXPECT_FALSE(readout.font().bold());
}

// Beside a decimal comma the comma is the decimal key, typed or on the keypad (whose key shows
// it): 2,5 = enters 2 1/2, not 25, and the readout shows the comma, as every value with
// decimals (10 / 4 = 2.5 shows " 2,5"). A point typed there is the other mark: refused with
// a beep and the reason on the prompt line, which stays while the entry is typed and gives
// way to the prompt once the entry is taken. The readout keeps its text with a point, as the
// tape and the memory files do.
TEST_F(QuilloWindow, BesideADecimalCommaTheCommaIsTheDecimalKey)
{
    sparvik_test::GermanNumbers german;
    if (!german.Available())
        GTEST_SKIP() << "no German locale";
    Start();
    const auto shown = [this] { return window->Readout->text().toStdString(); };
    EXPECT_EQ(window->Key("Decimal")->text().toStdString(), ",");
    EXPECT_EQ(shown(), "0,");
    Press("2,5");
    EXPECT_EQ(shown(), "2,5");
    EXPECT_EQ(Readout(), "2.5");
    Press("[Enter]");
    EXPECT_EQ(window->Engine().EntryValue, 2.5);
    EXPECT_EQ(tape.lines.back(), "2.5 ");
    EXPECT_EQ(beeps, 0);
    Press("[C]1[.]25[=]");
    EXPECT_EQ(window->Engine().EntryValue, 1.25);
    EXPECT_EQ(shown(), "1,25");

    Press("[C]2.5");
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(window->Label1->text().toStdString(), " Use a comma for the decimals");
    EXPECT_EQ(shown(), "25");
    Press("[Enter]");
    EXPECT_EQ(window->Label1->text().toStdString(), "");

    Press("[C]10=/4=");
    EXPECT_EQ(window->Engine().ResultValue, 2.5);
    EXPECT_EQ(shown(), " 2,5");
    EXPECT_EQ(beeps, 1);
}

// Beside a decimal point a comma typed is the other mark, refused with its reason, never
// dropped in silence: 2,5 would have been entered as 25. The reason gives way to a formula's
// prompt, which it covered, once the entry is taken or cleared.
TEST_F(QuilloWindow, BesideADecimalPointACommaIsRefusedWithItsReason)
{
    Start();
    EXPECT_EQ(window->Key("Decimal")->text().toStdString(), ".");
    Press("2,");
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(window->Label1->text().toStdString(), " Use a point for the decimals");
    EXPECT_EQ(Readout(), "2");
    Press(".5");
    EXPECT_EQ(Readout(), "2.5");
    EXPECT_EQ(window->Label1->text().toStdString(), " Use a point for the decimals");
    Press("[Enter]");
    EXPECT_EQ(window->Engine().EntryValue, 2.5);
    EXPECT_EQ(window->Label1->text().toStdString(), "");

    window->Circumference_Click();
    Press("3,");
    EXPECT_EQ(window->Label1->text().toStdString(), " Use a point for the decimals");
    Press("[Esc]");
    EXPECT_EQ(window->Label1->text().toStdString(), " Enter diameter of circle");
    EXPECT_EQ(beeps, 2);
}

} // namespace
} // namespace quillo_test
