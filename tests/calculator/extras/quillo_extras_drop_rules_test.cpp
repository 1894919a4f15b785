// The drop rules without windows: the pictures a hovering value shows, the kind checks,
// and the drops on the readout and on a memory, run on the engine with a recording host.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "calculator/core/drop_rules.h"
#include "calculator/core/quillo1.h"
#include "core/quillo_core_recording_view.h"

namespace {

using calculator::DragImage;
using calculator::DropSide;
using calculator::Quillo1;

// Widths are in twips, the unit in which the rules take both the pointer's x and the target's
// width.
constexpr double kReadoutWidth = 3180; // at 100 %
constexpr double kLabelWidth = 1470;   // a memory window 1845 wide

TEST(DropRules, ReadoutPicturesByHalfInTheReadoutsOwnCoordinates)
{
    struct Case {
        const char* action;
        double x;
        std::optional<DragImage> image;
    };
    // With no sign, "+" or "--" the half decides the picture. With "x" or the division sign (the
    // two UTF-8 bytes C3 B7) both halves show the same one. Both edges count as inside, so 3180
    // still gives a picture and 3181 gives none.
    const Case cases[] = {
        {"", 0, DragImage::Minus}, // the leftmost twips give feedback too
        {"", 100, DragImage::Minus},
        {"", 1589, DragImage::Minus},
        {"", 1590, DragImage::Plus}, // the middle is plus
        {"", 1775, DragImage::Plus},
        {"", 3180, DragImage::Plus},
        {"", 3181, std::nullopt},
        {"", -1, std::nullopt},
        {"+", 10, DragImage::Minus},
        {"--", 2000, DragImage::Plus},
        {"x", 10, DragImage::Multiply},
        {"x", 3000, DragImage::Multiply},
        {"\xC3\xB7", 10, DragImage::Divide},
        {"\xC3\xB7", 3000, DragImage::Divide},
    };
    for (const Case& c : cases)
        EXPECT_EQ(calculator::ReadoutDragOverImage(c.action, c.x, kReadoutWidth), c.image)
            << "'" << c.action << "' at " << c.x;
    // At 75 % the readout is 2385 wide: its middle moves with it.
    EXPECT_EQ(calculator::ReadoutDragOverImage("", 1192, 2385), DragImage::Minus);
    // Half of 2385 is 1192.5, so the middle can fall between whole twips and the rule has to work
    // in doubles.
    EXPECT_EQ(calculator::ReadoutDragOverImage("", 1192.5, 2385), DragImage::Plus);
}

TEST(DropRules, MemoryPicturesByHalfOfTheLabel)
{
    EXPECT_EQ(calculator::MemoryDragOverImage(0, kLabelWidth), DragImage::Minus);
    EXPECT_EQ(calculator::MemoryDragOverImage(100, kLabelWidth), DragImage::Minus);
    EXPECT_EQ(calculator::MemoryDragOverImage(734, kLabelWidth), DragImage::Minus);
    // Half of 1470 is 735, and the middle belongs to plus. SideOf below must split at the same
    // point, or the picture would promise one operation and the drop do the other.
    EXPECT_EQ(calculator::MemoryDragOverImage(735, kLabelWidth), DragImage::Plus);
    EXPECT_EQ(calculator::MemoryDragOverImage(1470, kLabelWidth), DragImage::Plus);
    EXPECT_EQ(calculator::MemoryDragOverImage(1471, kLabelWidth), std::nullopt);
    EXPECT_EQ(calculator::SideOf(735, kLabelWidth), DropSide::Plus);
    EXPECT_EQ(calculator::SideOf(734.9, kLabelWidth), DropSide::Minus);
}

// One state of the engine, one dropped text and the answer expected. An accumulator without a
// value means that no calculation is running, whatever the other two fields say, as the last row
// shows.
struct KindCheck {
    std::optional<double> accumulator;
    int pendingOp;
    const char* accumulatorText;
    const char* dropped;
    bool refused;
};

TEST(DropRules, KindChecksOfADropOnTheReadout)
{
    using namespace calculator;
    // The ending gives the kind: "sq." for an area, "cu." for a volume, and neither for a length
    // or a plain number. The accumulators in the table are in inches: 2 feet are 24, 5 square feet
    // 5 x 144 = 720, and 1 cubic foot 1728.
    const char* length = " 2'- 0\"";
    const char* area = " 5'- 0\" sq.";
    const char* volume = " 1'- 0\" cu.";
    const char* plain = " 12";
    const KindCheck cases[] = {
        // Multiplying an area: no area or volume; a length or a number completes it.
        {720, kOpMultiply, area, area, true},
        {720, kOpMultiply, area, volume, true},
        {720, kOpMultiply, area, length, false},
        {720, kOpMultiply, area, plain, false},
        // Multiplying a length: no volume.
        {24, kOpMultiply, length, volume, true},
        {24, kOpMultiply, length, area, false},
        {12, kOpMultiply, plain, volume, false},
        // Dividing a length or a number: no area or volume; an area: no volume; a volume: all.
        {24, kOpDivide, length, area, true},
        {24, kOpDivide, length, volume, true},
        {12, kOpDivide, plain, area, true},
        {24, kOpDivide, length, length, false},
        {720, kOpDivide, area, volume, true},
        {720, kOpDivide, area, length, false},
        {1728, kOpDivide, volume, area, false},
        {1728, kOpDivide, volume, volume, false},
        // Adding: kinds must match.
        {720, kOpNone, area, length, true},
        {720, kOpAdd, area, area, false},
        {1728, kOpSubtract, volume, area, true},
        {1728, kOpAdd, volume, volume, false},
        {24, kOpAdd, length, area, true},
        {24, kOpNone, length, plain, false},
        // No calculation under way: anything goes.
        {std::nullopt, kOpNone, "", volume, false},
        {std::nullopt, kOpAdd, area, length, false},
    };
    for (const KindCheck& c : cases) {
        // A fresh view and engine for each row, so that a refusal in one cannot colour the next.
        test::RecordingView view;
        Quillo1 engine(view);
        engine.Accumulator = c.accumulator;
        engine.PendingOp = c.pendingOp;
        engine.AccumulatorText = c.accumulatorText;
        EXPECT_EQ(ReadoutDropRefused(engine, c.dropped), c.refused)
            << "op " << c.pendingOp << " on '" << c.accumulatorText << "' dropping '" << c.dropped << "'";
    }
}

// The calculator window as a drop on the readout sees it. Its Equal click runs the engine
// as the window's does.
class FakeReadout : public calculator::ReadoutDropHost {
public:
    // Keeps references only, so the engine and the view must outlive this host. Both the engine
    // and the drop write to the same view, and the tape therefore holds their lines in the order
    // they were made.
    FakeReadout(Quillo1& engine, calculator::test::RecordingView& view) : engine_(engine), view_(view) {}

    std::string ReadoutCaption() const override { return view_.readout; }
    void SetReadoutCaption(const std::string& text) override { view_.readout = text; }
    void ShowCalculatorTape() override { ++tapeShown; }
    void AddCalculatorTapeLines(const std::vector<std::string>& lines) override
    {
        view_.tape.insert(view_.tape.end(), lines.begin(), lines.end());
    }
    void ScrollTapeToEnd() override { ++scrolls; }
    void EqualClick() override
    {
        view_.actionLabel.clear();
        // The entry has to be set before Calculate, which works on EntryText and not on the
        // readout.
        engine_.EntryText = view_.readout;
        engine_.Calculate();
    }
    void ResetReadoutDragImage() override { ++imageResets; }
    void FocusEqualKey() override { ++focus; }

    int tapeShown = 0, scrolls = 0, imageResets = 0, focus = 0;

private:
    Quillo1& engine_;
    calculator::test::RecordingView& view_;
};

// The members are declared in the order they depend on each other: the engine takes the view, and
// the host takes both.
class ReadoutDrop : public ::testing::Test {
protected:
    bool Drop(const std::string& text, DropSide side)
    {
        return calculator::ReadoutDrop(engine, host, text, side);
    }
    // A running value as "=" leaves it.
    void Enter(const std::string& text)
    {
        // Runs the text through the engine, then puts the text itself back in the readout and
        // empties the tape, so that a test finds only the lines of its own drop there.
        engine.EntryText = text;
        engine.Calculate();
        view.readout = text;
        view.tape.clear();
    }

    calculator::test::RecordingView view;
    Quillo1 engine{view};
    FakeReadout host{engine, view};
};

const std::string kFiveSix = " 5'- 6\" "; // a memory's text: 66 inches

TEST_F(ReadoutDrop, FirstValueOnThePlusSide)
{
    ASSERT_TRUE(Drop(kFiveSix, DropSide::Plus));
    EXPECT_EQ(view.readout, kFiveSix); // unchanged
    // 5 x 12 + 6 = 66 inches. With nothing running the value is taken over as it stands, and no
    // rule or total goes on the tape.
    EXPECT_EQ(engine.Accumulator, 66.0);
    EXPECT_EQ(engine.PendingOp, calculator::kOpNone);
    EXPECT_EQ(engine.AccumulatorText, kFiveSix);
    EXPECT_EQ(view.tape, (std::vector<std::string>{" + 5'- 6\" "}));
    EXPECT_EQ(host.tapeShown, 1);
    EXPECT_EQ(host.scrolls, 1);
    EXPECT_EQ(host.imageResets, 1);
    EXPECT_EQ(host.focus, 1);
}

TEST_F(ReadoutDrop, FirstValueOnTheMinusSide)
{
    ASSERT_TRUE(Drop(kFiveSix, DropSide::Minus));
    // The minus goes in front of the text as it is, leading blank included, giving "- 5'- 6" with
    // the inch mark and blank after it.
    EXPECT_EQ(view.readout, "-" + kFiveSix);
    EXPECT_EQ(engine.Accumulator, -66.0);
    EXPECT_EQ(engine.AccumulatorText, "-" + kFiveSix);
    EXPECT_EQ(view.tape, (std::vector<std::string>{" - 5'- 6\" "}));
}

TEST_F(ReadoutDrop, ANegativeTextOnTheMinusSideGivesAPositiveValue)
{
    // The sign in the text and the one from the side are both kept: the readout shows two minuses,
    // and the value is -(-60) = 60.
    ASSERT_TRUE(Drop("-5'", DropSide::Minus));
    EXPECT_EQ(engine.Accumulator, 60.0);
    EXPECT_EQ(view.readout, "--5'");
}

TEST_F(ReadoutDrop, ImmediateSumWithSixteenDashes)
{
    Enter("8'");
    ASSERT_TRUE(Drop(" 2'- 0\" ", DropSide::Plus));
    // 96 + 24 = 120 inches.
    EXPECT_EQ(engine.Accumulator, 120.0);
    // The same total is written three ways: the readout has no leading blank, the tape has one at
    // each end, and AccumulatorText has only the leading one.
    EXPECT_EQ(view.readout, "10'- 0\" ");
    EXPECT_EQ(view.tape, (std::vector<std::string>{" + 2'- 0\" ", "---------------- ", " 10'- 0\" "}));
    EXPECT_EQ(engine.AccumulatorText, " 10'- 0\"");
    EXPECT_EQ(engine.PendingOp, calculator::kOpNone);
}

TEST_F(ReadoutDrop, DifferenceOnTheMinusSide)
{
    Enter("8'");
    ASSERT_TRUE(Drop(" 2'- 0\" ", DropSide::Minus));
    // 96 - 24 = 72 inches, which is 6 feet.
    EXPECT_EQ(engine.Accumulator, 72.0);
    EXPECT_EQ(view.readout, "6'- 0\" ");
    EXPECT_EQ(view.tape.front(), " - 2'- 0\" ");
}

TEST_F(ReadoutDrop, TheSideDecidesNotThePressedKeyAndAnEmptyReadoutKeepsTheRunningValue)
{
    Enter("8'");
    // "+" pressed: readout emptied, addition pending.
    view.readout = "";
    // Addition is pending but the drop is on the minus side, so a result of 96 + 24 = 120 would
    // show that the key had won over the side.
    engine.PendingOp = calculator::kOpAdd;
    ASSERT_TRUE(Drop(" 2'- 0\" ", DropSide::Minus));
    // The running 8 feet less 2 feet, not nothing less 2 feet.
    EXPECT_EQ(engine.Accumulator, 72.0);
    EXPECT_EQ(view.readout, "6'- 0\" ");
}

TEST_F(ReadoutDrop, AnEmptyReadoutWithANegativeRunningValue)
{
    Enter("-3'");
    // The readout is emptied next, so the minus sign can only come from the running value. If it
    // were lost the sum would be 36 + 12 = 48.
    ASSERT_EQ(engine.Accumulator, -36.0);
    view.readout = "";
    engine.PendingOp = calculator::kOpAdd;
    ASSERT_TRUE(Drop(" 1'- 0\" ", DropSide::Plus));
    EXPECT_EQ(engine.Accumulator, -24.0); // -36 + 12
}

TEST_F(ReadoutDrop, AnAreaDroppedFirstKeepsItsSquareInches)
{
    ASSERT_TRUE(Drop(" 5'- 0\" sq. ", DropSide::Plus));
    EXPECT_EQ(engine.Accumulator, 720.0); // 5 square feet, not 60 inches
    // Then a second area adds as an area.
    ASSERT_TRUE(Drop(" 1'- 0\" sq. ", DropSide::Plus));
    // 720 + 1 x 144 = 864 square inches, or 6 square feet. The "sq." in the readout is what marks
    // the total as an area for the next drop.
    EXPECT_EQ(engine.Accumulator, 864.0);
    EXPECT_NE(view.readout.find("sq."), std::string::npos) << view.readout;
}

TEST_F(ReadoutDrop, ALengthOnARunningAreaIsRefusedWithTwoBeepsAndNoTapeLines)
{
    ASSERT_TRUE(Drop(" 5'- 0\" sq. ", DropSide::Plus));
    // The first drop left its own line and scroll, so both are cleared; what is found afterwards
    // comes from the refused drop alone.
    view.tape.clear();
    host.scrolls = 0;
    EXPECT_FALSE(Drop(" 2'- 0\" ", DropSide::Plus));
    EXPECT_EQ(view.beeps, 2);
    EXPECT_TRUE(view.tape.empty());
    EXPECT_EQ(engine.Accumulator, 720.0);
    EXPECT_EQ(view.readout, " 5'- 0\" sq. "); // AccumulatorText back in the readout
    EXPECT_EQ(host.scrolls, 0);
    EXPECT_EQ(host.imageResets, 1); // only the first drop's
}

TEST_F(ReadoutDrop, AMultiplicationPendingIsCompletedByTheEqualKey)
{
    // Leaves 24 inches running. The lines after it set up by hand what pressing the multiplication
    // key leaves: an empty readout, the sign and the pending operation.
    Enter("2'");
    view.readout = "";
    view.actionLabel = "x";
    engine.PendingOp = calculator::kOpMultiply;
    ASSERT_TRUE(Drop(" 3'- 0\" ", DropSide::Minus)); // the side does not matter
    // 24 x 36 = 864 square inches = 6 square feet.
    EXPECT_EQ(engine.Accumulator, 864.0);
    EXPECT_EQ(engine.PendingOp, calculator::kOpNone);
    EXPECT_NE(view.readout.find("sq."), std::string::npos) << view.readout;
    ASSERT_FALSE(view.tape.empty());
    EXPECT_EQ(view.tape[0], "x 3'- 0\" ");
    // One dash shorter than the rule of an immediate sum, which shows that the engine wrote this
    // line and not the drop.
    EXPECT_EQ(view.tape[1], "--------------- "); // the engine's own rule
}

TEST_F(ReadoutDrop, ADivisionPendingOnAVolumeTakesAnything)
{
    Enter(" 1'- 0\" cu.");
    ASSERT_EQ(engine.Accumulator, 1728.0);
    view.readout = "";
    engine.PendingOp = calculator::kOpDivide;
    ASSERT_TRUE(Drop(" 1'- 0\" sq. ", DropSide::Plus));
    // A volume divided by an area leaves a length, here 12 inches. The same area would be refused
    // if a length were being divided.
    EXPECT_EQ(engine.Accumulator, 12.0); // 1728 / 144: a length
}

TEST_F(ReadoutDrop, APlainClickRecordsTheReadoutAsTheFirstValue)
{
    // The readout is dropped on itself, as a click without moving does. With nothing running its
    // text becomes the first value: 4 x 12 = 48 inches.
    view.readout = " 4'- 0\"";
    ASSERT_TRUE(Drop(view.readout, DropSide::Plus));
    EXPECT_EQ(engine.Accumulator, 48.0);
    EXPECT_EQ(view.tape, (std::vector<std::string>{" + 4'- 0\" "}));
}

// A formula waiting for a length takes a value dropped on the readout as that length, as if
// it had been typed and entered: the drop neither starts a calculation of its own nor adds
// to the formula's partial value.
class ReadoutDropInAFormula : public ReadoutDrop {
protected:
    // What a formula command leaves: no calculation, the readout emptied, its prompt shown.
    void StartFormula(int step)
    {
        // Sets the step directly and clears both values and the pending operation, so that the
        // formula is the only thing the next value can belong to.
        engine.FormulaStep = step;
        engine.Accumulator.reset();
        engine.Operand.reset();
        engine.PendingOp = calculator::kOpNone;
        view.readout = "";
    }
    // A length typed and entered with "=".
    void Type(const std::string& text)
    {
        view.readout = text;
        // Goes through the host's Equal click, the same way a typed entry takes, so the formula
        // moves on to its next step.
        host.EqualClick();
    }
};

TEST_F(ReadoutDropInAFormula, TheDiagonalsSecondSide)
{
    StartFormula(calculator::kDiagonalSide1);
    Type("3'");
    ASSERT_EQ(engine.FormulaStep, calculator::kDiagonalSide2);
    view.tape.clear();
    ASSERT_TRUE(Drop(" 4'- 0\" ", DropSide::Plus));
    // sqrt(36^2 + 48^2) = sqrt(1296 + 2304) = sqrt(3600) = 60 inches = 5'- 0".
    EXPECT_EQ(engine.Accumulator, 60.0);
    EXPECT_EQ(view.readout, " 5'- 0\"");
    EXPECT_EQ(engine.FormulaStep, calculator::kNoFormula);
    EXPECT_EQ(view.prompt, "Diagonal =");
    EXPECT_EQ(view.tape, (std::vector<std::string>{"Side2 =  4'- 0\" ", "--------------- ", " 5'- 0\" "}));
}

TEST_F(ReadoutDropInAFormula, TheCircumferencesDiameterOnEitherSide)
{
    StartFormula(calculator::kCircumference);
    ASSERT_TRUE(Drop(" 2'- 0\" ", DropSide::Minus)); // the side does not matter
    // 24 x 3.14159265 = 75.3982236 in = 6' 3.3982236"; .3982236 x 16 = 6.37 -> 6/16 = 3/8.
    EXPECT_NEAR(*engine.Accumulator, 75.3982236, 1e-9);
    EXPECT_EQ(view.readout, " 6'- 3 3/8\"");
    EXPECT_EQ(engine.FormulaStep, calculator::kNoFormula);
    EXPECT_EQ(view.prompt, "Circumference =");
}

TEST_F(ReadoutDropInAFormula, TheCylindersLength)
{
    StartFormula(calculator::kCylinderRadius);
    Type("3\"");
    // The radius is in and the length is still to come, so the drop gives the last of the two
    // values and finishes the formula.
    ASSERT_EQ(engine.FormulaStep, calculator::kCylinderLength);
    ASSERT_TRUE(Drop(" 10\" ", DropSide::Plus));
    // 3 x 3 x 3.14159265 x 10 = 282.7433385 cubic inches; .7433 x 16 = 11.89 -> 12/16 = 3/4.
    EXPECT_NEAR(*engine.Accumulator, 282.7433385, 1e-9);
    EXPECT_EQ(view.readout, " 282 3/4\" cu.");
    EXPECT_EQ(engine.FormulaStep, calculator::kNoFormula);
    EXPECT_EQ(view.beeps, 0);
}

TEST_F(ReadoutDropInAFormula, AnAreaOrAVolumeIsNoLengthAndIsRefused)
{
    StartFormula(calculator::kDiagonalSide1);
    Type("3'");
    view.tape.clear();
    EXPECT_FALSE(Drop(" 5'- 0\" sq. ", DropSide::Plus));
    EXPECT_FALSE(Drop(" 1'- 0\" cu. ", DropSide::Plus));
    // Two refused drops with two beeps each.
    EXPECT_EQ(view.beeps, 4);
    EXPECT_EQ(engine.Accumulator, 1296.0); // side 1 squared, kept
    EXPECT_EQ(engine.FormulaStep, calculator::kDiagonalSide2);
    EXPECT_EQ(view.readout, ""); // still waiting for side 2
    EXPECT_TRUE(view.tape.empty());
    // The refusals left the step and the partial value alone, so typing the second side still
    // finishes: the root of 1296 + 2304 is 60.
    Type("4'");
    EXPECT_EQ(engine.Accumulator, 60.0);
}

TEST_F(ReadoutDropInAFormula, APlainClickOnTheEmptyReadoutEntersNothing)
{
    StartFormula(calculator::kCircumference);
    // An empty text is turned down silently, unlike an area or a volume, which beeps. The formula
    // goes on waiting at the same step.
    EXPECT_FALSE(Drop(view.readout, DropSide::Plus));
    EXPECT_FALSE(engine.Accumulator);
    EXPECT_EQ(engine.FormulaStep, calculator::kCircumference);
    EXPECT_TRUE(view.tape.empty());
    EXPECT_EQ(view.beeps, 0);
}

TEST(MemoryDrop, AddsOnThePlusSideAndSubtractsOnTheMinusSide)
{
    calculator::test::RecordingView view;
    Quillo1 engine(view);
    // A memory showing "0." counts as zero, so the sum is the dropped value. The new caption and
    // the tape lines come back in the result, which is empty when the drop is refused.
    auto sum = calculator::MemoryDrop(engine, "0.", " 5'- 6\"", DropSide::Plus);
    ASSERT_TRUE(sum);
    EXPECT_EQ(sum->caption, " 5'- 6\" ");
    // Two blanks follow the plus because the text keeps its own leading blank here, whereas a drop
    // on the readout writes only one.
    EXPECT_EQ(sum->tapeLines, (std::vector<std::string>{" +  5'- 6\" ", "---------------- ", " 5'- 6\" "}));
    EXPECT_EQ(engine.PendingOp, calculator::kOpAdd);

    auto diff = calculator::MemoryDrop(engine, "0.", " 5'- 6\"   ", DropSide::Minus);
    ASSERT_TRUE(diff);
    // 0 - 66 = -66 inches, written with the minus first. The three blanks at the end of the
    // dropped text come down to one on the tape.
    EXPECT_EQ(diff->caption, "- 5'- 6\" ");
    EXPECT_EQ(diff->tapeLines[0], " -  5'- 6\" "); // trailing blanks of the value dropped
    EXPECT_EQ(engine.PendingOp, calculator::kOpSubtract);

    auto more = calculator::MemoryDrop(engine, " 5'- 6\" ", " 6\" ", DropSide::Plus);
    ASSERT_TRUE(more);
    // 66 + 6 = 72 inches, written as 6 feet and 0 inches.
    EXPECT_EQ(more->caption, " 6'- 0\" ");
}

TEST(MemoryDrop, AnAreaOnANonZeroLengthIsRefusedAndOnZeroIsTaken)
{
    calculator::test::RecordingView view;
    Quillo1 engine(view);
    // Gives the refusal something to put back: the readout starts empty, so finding this text
    // there afterwards shows that it was restored.
    engine.AccumulatorText = " 3'";
    EXPECT_FALSE(calculator::MemoryDrop(engine, " 2'- 0\" ", " 5'- 0\" sq.", DropSide::Plus));
    EXPECT_EQ(view.beeps, 2);
    EXPECT_EQ(view.readout, " 3'");
    // Checked before the next drop, because an accepted one sets the pending operation, as the
    // test above shows.
    EXPECT_EQ(engine.PendingOp, calculator::kOpNone);

    // Zero fits with any kind, so the same area that was refused on 2 feet is taken here and the
    // memory becomes an area.
    auto area = calculator::MemoryDrop(engine, "0.", " 5'- 0\" sq.", DropSide::Plus);
    ASSERT_TRUE(area);
    EXPECT_EQ(area->caption, " 5'- 0\" sq. ");
}

} // namespace
