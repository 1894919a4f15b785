// The four formulas as guided entries, and the accuracy commands with their check marks.

#include "quillo_window_fixture.h"

#include <QAction>

namespace quillo_test {
namespace {

using calculator::kNoFormula;

// Nine digits, not the full pi: the cylinder test allows a difference of 1e-9, and with M_PI its
// product of 432 x pi would be off by about 1.6e-6.
constexpr double kCalculatorPi = 3.14159265;

// Each "=" hands the typed side to the waiting step and moves FormulaStep on: from side 1 to
// kDiagonalSide2, then to kNoFormula once the result is in the readout.
TEST_F(QuilloWindow, DiagonalOfThreeAndFourFeet)
{
    Start();
    window->mnuDiagonal->trigger();
    EXPECT_EQ(window->PromptText(), " Enter length of side 1");
    // A waiting step shows an empty readout, not the cleared "0.".
    EXPECT_EQ(Readout(), "");
    Press("36");
    EXPECT_EQ(window->PromptText(), " Enter length of side 1"); // digits keep the prompt
    Press("=");
    EXPECT_EQ(window->PromptText(), "Enter length of side 2");
    EXPECT_EQ(Readout(), "");
    EXPECT_EQ(window->Engine().FormulaStep, calculator::kDiagonalSide2);
    Press("48=");
    // sqrt(36^2 + 48^2) = 60 inches = 5 feet.
    EXPECT_EQ(Readout(), " 5'- 0\"");
    EXPECT_EQ(window->PromptText(), "Diagonal =");
    EXPECT_EQ(window->Engine().FormulaStep, kNoFormula);
    // Exact equality holds here, since 1296 + 2304 = 3600 and its root 60 involve no rounding.
    EXPECT_EQ(window->Engine().Accumulator, 60.0);
}

TEST_F(QuilloWindow, CylinderOfRadiusSixAndLengthTwelveOnTheTape)
{
    Start();
    window->CylVolume->trigger();
    EXPECT_EQ(window->PromptText(), " Enter radius of cylinder");
    Press("6=");
    EXPECT_EQ(window->PromptText(), "Enter length of cylinder");
    EXPECT_EQ(Readout(), "");
    // CE puts "0." where the step had left an empty readout, but keeps the radius already entered.
    // It prints nothing either: the tape compared below has no line for it.
    Press("[CE]"); // the step still waits for the length
    EXPECT_EQ(Readout(), "0.");
    EXPECT_EQ(window->Engine().FormulaStep, calculator::kCylinderLength);
    Press("12[Enter]");
    EXPECT_EQ(window->PromptText(), "Volume of cylinder =");
    ASSERT_TRUE(window->Engine().Accumulator.has_value());
    EXPECT_NEAR(*window->Engine().Accumulator, kCalculatorPi * 6 * 6 * 12, 1e-9); // 1357.168
    EXPECT_NE(Readout().find(" cu."), std::string::npos) << Readout();
    // The radius stands twice, once for each factor of r², so the rows read as the product
    // 3.14159265 x 6 x 6 x 12.
    const std::vector<std::string> head = {"Pi(r²)*l Volume of Cylinder ", " 3.14159265 ", "x 6 ",
                                           "x 6 ", "x 12 ", "--------------- "};
    // The count is asserted first because end() - 1 and back() need a tape that is not empty. The
    // last line, the result, is compared with the readout instead of a fixed text.
    ASSERT_EQ(tape.lines.size(), head.size() + 1);
    EXPECT_EQ(std::vector<std::string>(tape.lines.begin(), tape.lines.end() - 1), head);
    EXPECT_EQ(tape.lines.back(), Readout() + " ");
}

TEST_F(QuilloWindow, CircumferenceAtEitherAccuracy)
{
    Start();
    window->Circumference->trigger();
    EXPECT_EQ(window->PromptText(), " Enter diameter of circle");
    Press("24=");
    // 24 x 3.14159265 = 75.398 inches: 6'- 3 and 0.398 inch, 6.37/16 -> 3/8.
    EXPECT_EQ(Readout(), " 6'- 3 3/8\"");
    EXPECT_EQ(window->PromptText(), "Circumference =");

    window->thirtysecond->trigger();
    EXPECT_EQ(Readout(), " 6'- 3 3/8\""); // nothing shown is rewritten
    // The popup command starts the same entry as the one on the menu bar. The finer accuracy
    // counts from this result on, so the same diameter now gives 13/32 where sixteenths gave 3/8.
    window->mnuPopUp1Circumference->trigger();
    Press("24=");
    // 0.398 x 32 = 12.74 -> 13/32.
    EXPECT_EQ(Readout(), " 6'- 3 13/32\"");
}

TEST_F(QuilloWindow, AreaOfACircleThenTimesAHeight)
{
    Start();
    window->mnuPopUp1AreaofCircle->trigger();
    EXPECT_EQ(window->PromptText(), " Enter radius of circle");
    Press("6=");
    EXPECT_EQ(window->PromptText(), "Pi(r²) Area of circle =");
    ASSERT_TRUE(window->Engine().Accumulator.has_value());
    EXPECT_NEAR(*window->Engine().Accumulator, 113.0973354, 1e-6);
    EXPECT_NE(Readout().find(" sq."), std::string::npos) << Readout();
    // The area stays in the accumulator as the first factor. Times a length of 10 inches it
    // becomes a volume, 113.0973354 x 10 = 1130.973354, and the readout's unit changes from sq. to
    // cu.
    Press("x");
    EXPECT_EQ(window->PromptText(), "");
    Press("10\"=");
    EXPECT_NEAR(*window->Engine().Accumulator, 1130.973354, 1e-5);
    EXPECT_NE(Readout().find(" cu."), std::string::npos) << Readout();
}

TEST_F(QuilloWindow, OneFormulaAtATimeAndCAbandonsIt)
{
    Start();
    window->Circumference->trigger();
    // Both commands must be ignored while the diameter is still awaited: the prompt and the step
    // stay those of the circumference.
    window->mnuDiagonal->trigger();
    window->mnuPopUp1VolumeofCylinder->trigger();
    EXPECT_EQ(window->PromptText(), " Enter diameter of circle");
    EXPECT_EQ(window->Engine().FormulaStep, calculator::kCircumference);
    Press("[C]");
    EXPECT_EQ(window->Engine().FormulaStep, kNoFormula);
    EXPECT_EQ(window->PromptText(), "");
    EXPECT_EQ(Readout(), "0.");
    // A new formula may start now, and drops a calculation under way.
    Press("5=+");
    window->mnuPopUp1Diagonal->trigger();
    EXPECT_EQ(window->PromptText(), " Enter length of side 1");
    EXPECT_FALSE(window->Engine().Accumulator.has_value());
    EXPECT_EQ(window->Engine().PendingOp, calculator::kOpNone);
    EXPECT_EQ(window->ActionText(), "+"); // the command leaves the action label
    // Side 1 is entered first, so that the lower-case c is tried on a later step than the C above.
    Press("3'=");
    Press("c");
    EXPECT_EQ(window->Engine().FormulaStep, kNoFormula);
}

// The x key sets the action label and clears the prompt but leaves the step waiting. The 48 is
// therefore taken as side 2 and gives 60 inches, not the product 36 x 48 = 1728.
TEST_F(QuilloWindow, OperationKeyWhileTheSecondSideWaitsStillAdds)
{
    Start();
    window->mnuDiagonal->trigger();
    Press("36=x");
    EXPECT_EQ(window->ActionText(), "x");
    EXPECT_EQ(window->PromptText(), "");
    Press("48=");
    EXPECT_EQ(Readout(), " 5'- 0\"");
    EXPECT_EQ(window->PromptText(), "Diagonal =");
}

TEST_F(QuilloWindow, PiKeyIsTheInputOfAWaitingStep)
{
    Start();
    window->Circumference->trigger();
    // No "=" follows: the Pi key enters its value by itself, and that completes the step.
    Press("[Pi]");
    // pi x pi = 9.8696 inches: 0.8696 x 16 = 13.9 -> 14/16 = 7/8.
    EXPECT_EQ(Readout(), " 9 7/8\"");
    EXPECT_EQ(window->PromptText(), "Circumference =");
}

TEST_F(QuilloWindow, AccuracyCommandsKeepTheirFourMarksInStep)
{
    Start();
    struct Choice {
        QAction* item;
        int denominator;
    };
    // Qt flips a checkable action's mark when it is triggered, unless an exclusive group holds it.
    // Choosing the accuracy already in force, as the repeated rows do, must still leave it marked.
    // The rows also cross between the menu bar and the popup, so each pair is seen to follow the
    // other.
    const Choice choices[] = {
        {window->thirtysecond, 32},        {window->thirtysecond, 32},
        {window->Sixteen, 16},             {window->Sixteen, 16},
        {window->mnuPopup1Accuracy32, 32}, {window->mnuPopup1Accuracy16, 16},
        {window->mnuPopup1Accuracy16, 16}, {window->mnuPopup1Accuracy32, 32}};
    EXPECT_EQ(window->Engine().AccuracyDenominator, 16);
    for (const Choice& c : choices) {
        SCOPED_TRACE(c.item->text().toStdString());
        c.item->trigger();
        const bool at32 = c.denominator == 32;
        EXPECT_EQ(window->Engine().AccuracyDenominator, c.denominator);
        EXPECT_EQ(window->Sixteen->isChecked(), !at32);
        EXPECT_EQ(window->mnuPopup1Accuracy16->isChecked(), !at32);
        EXPECT_EQ(window->thirtysecond->isChecked(), at32);
        EXPECT_EQ(window->mnuPopup1Accuracy32->isChecked(), at32);
    }
}

} // namespace
} // namespace quillo_test
