// The calculation engine driven as the keys drive it: "=" hands the readout's text to
// Calculate, an operation key sets the pending operation and empties the readout, a
// formula command sets the formula step. Expected readouts, accumulators and tape lines are
// worked out by hand: a length is W feet and S inches (12 per foot), an area square feet
// and square inches (144), a volume cubic feet and cubic inches (1728).

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calculator/core/quillo1.h"
#include "quillo_core_recording_view.h"

namespace calculator {
namespace {

using test::RecordingView;

const std::string S = "--------------- "; // the separator line: 15 dashes and a blank

struct Step {
    std::string key;  // "=", "+", "-", "x", "/", "sqrt", "circ", "area", "cyl", "diag", "C"
    std::string text; // the readout's text handed to the engine ("=" and "sqrt")
    std::string readout;
    std::optional<double> accumulator; // nullopt: Null
    std::vector<std::string> tape;     // the lines this step adds
    int beeps = 0;
};

class QuilloEngine : public ::testing::Test {
protected:
    void Press(const std::string& key, const std::string& text)
    {
        struct Op {
            const char* key;
            int code;
            const char* symbol;
        };
        static const Op ops[] = {{"+", kOpAdd, "+"},
                                 {"-", kOpSubtract, "--"},
                                 {"x", kOpMultiply, "x"},
                                 {"/", kOpDivide, "\xC3\xB7"}};
        struct Formula {
            const char* key;
            int step;
            const char* prompt;
        };
        static const Formula formulas[] = {{"circ", kCircumference, " Enter diameter of circle"},
                                           {"area", kCircleArea, " Enter radius of circle"},
                                           {"cyl", kCylinderRadius, " Enter radius of cylinder"},
                                           {"diag", kDiagonalSide1, " Enter length of side 1"}};
        if (key == "=") {
            view.readout = text;
            view.actionLabel.clear();
            engine.EntryText = text;
            engine.Calculate();
            return;
        }
        if (key == "sqrt") {
            view.readout = text;
            view.actionLabel = "Sqt";
            engine.PendingOp = kOpSquareRoot;
            engine.EntryText = text;
            engine.Calculate();
            return;
        }
        if (key == "C") {
            view.readout = "0.";
            engine.Accumulator.reset();
            engine.Operand.reset();
            engine.PendingOp = kOpNone;
            engine.FormulaStep = kNoFormula;
            return;
        }
        for (const Op& op : ops) {
            if (key == op.key) {
                view.actionLabel = op.symbol;
                view.readout.clear();
                engine.PendingOp = op.code;
                return;
            }
        }
        for (const Formula& f : formulas) {
            if (key == f.key) {
                engine.FormulaStep = f.step;
                view.prompt = f.prompt;
                view.readout.clear();
                engine.Accumulator.reset();
                engine.Operand.reset();
                engine.PendingOp = kOpNone;
                return;
            }
        }
        FAIL() << "unknown key " << key;
    }

    void Run(const std::vector<Step>& steps)
    {
        for (size_t i = 0; i < steps.size(); ++i) {
            const Step& step = steps[i];
            SCOPED_TRACE("step " + std::to_string(i) + ": " + step.key + " " + step.text);
            const size_t tapeBefore = view.tape.size();
            const int beepsBefore = view.beeps;
            Press(step.key, step.text);
            EXPECT_EQ(view.readout, step.readout);
            if (step.accumulator) {
                ASSERT_TRUE(engine.Accumulator.has_value());
                EXPECT_NEAR(*engine.Accumulator, *step.accumulator,
                            1e-9 * std::max(1.0, std::fabs(*step.accumulator)));
            } else {
                EXPECT_FALSE(engine.Accumulator.has_value());
            }
            const std::vector<std::string> added(view.tape.begin() + static_cast<long>(tapeBefore),
                                                 view.tape.end());
            EXPECT_EQ(added, step.tape);
            EXPECT_EQ(view.beeps - beepsBefore, step.beeps);
        }
    }

    RecordingView view;
    Quillo1 engine{view};
};

TEST_F(QuilloEngine, StartsWithNoPendingOperation)
{
    EXPECT_EQ(engine.PendingOp, kOpNone);
    EXPECT_FALSE(engine.Accumulator.has_value());
    EXPECT_FALSE(engine.Operand.has_value());
    EXPECT_EQ(engine.FormulaStep, kNoFormula);
    EXPECT_EQ(engine.AccuracyDenominator, 16);
}

// At start a second "=" adds the shown value, as after any completed operation (it must not
// complete nothing, leaving the accumulator 0 and the readout empty), and the minus key can
// start a subtraction right after the first value.
TEST_F(QuilloEngine, SecondEqualAfterTheFirstValueAdds)
{
    Run({
        {"=", "5'6\"", "5'6\"", 66, {"5'6\" "}},
        {"=", "5'6\"", " 11'- 0\"", 132, {"+ 5'6\" ", S, " 11'- 0\" "}},
    });
    EXPECT_EQ(engine.PendingOp, kOpNone);
}

TEST_F(QuilloEngine, SubtractionRightAfterTheFirstValue)
{
    Run({{"=", "5'6\"", "5'6\"", 66, {"5'6\" "}}});
    EXPECT_EQ(engine.PendingOp, kOpNone); // so the minus key starts a subtraction
    Run({
        {"-", "", "", 66, {}},
        {"=", "6\"", " 5'- 0\"", 60, {"- 6\" ", S, " 5'- 0\" "}},
    });
}

TEST_F(QuilloEngine, FirstValueOnlyGoesOnTheTape)
{
    view.actionLabel = "+";
    engine.EntryText = "5'6\"";
    engine.Calculate();
    EXPECT_DOUBLE_EQ(*engine.Accumulator, 66);
    EXPECT_EQ(engine.AccumulatorText, "5'6\"");
    EXPECT_EQ(view.tape, std::vector<std::string>{"5'6\" "});
    EXPECT_EQ(view.readout, "0.");     // unchanged
    EXPECT_EQ(view.actionLabel, "+"); // unchanged
    EXPECT_EQ(engine.PendingOp, kOpNone);
    EXPECT_EQ(view.equalFocus, 0);
}

// 5'- 6 1/2" plus 3" is 69.5" = 5'- 9 1/2"; times 2 is 139" = 11'- 7".
TEST_F(QuilloEngine, WorkedChain)
{
    Run({
        {"=", "5'- 6 1/2\"", "5'- 6 1/2\"", 66.5, {"5'- 6 1/2\" "}},
        {"+", "", "", 66.5, {}},
        {"=", "3\"", " 5'- 9 1/2\"", 69.5, {"+ 3\" ", S, " 5'- 9 1/2\" "}},
        {"x", "", "", 69.5, {}},
        {"=", "2", " 11'- 7\"", 139, {"x 2 ", S, " 11'- 7\" "}},
    });
    EXPECT_EQ(view.actionLabel, "");
    EXPECT_EQ(engine.PendingOp, kOpNone);
    EXPECT_FALSE(engine.Operand.has_value());
    EXPECT_EQ(engine.AccumulatorText, " 11'- 7\"");
    EXPECT_EQ(engine.OperandText, "");
    EXPECT_EQ(view.equalFocus, 2);
}

TEST_F(QuilloEngine, AdditionAndEqualAgainDoubles)
{
    Run({
        {"=", " 5'- 6\"", " 5'- 6\"", 66, {"5'- 6\" "}},
        {"+", "", "", 66, {}},
        {"=", "3'", " 8'- 6\"", 102, {"+ 3' ", S, " 8'- 6\" "}},
        {"=", " 8'- 6\"", " 17'- 0\"", 204, {"+ 8'- 6\" ", S, " 17'- 0\" "}},
    });
}

// 1 / 30 needs more than 15 decimals, so the quotient shows in exponent form; taken again
// as an entry it is still 1/30: "=" doubles it (2/30 = 0.0667 in, 1.07 sixteenths: 1/16)
// and "x" with it squares it (1/900 = 0.0011 in, below half a sixteenth).
TEST_F(QuilloEngine, QuotientInExponentFormTakenAgainKeepsItsValue)
{
    const std::string third = " 3.33333333333333E-02";
    Run({
        {"=", "1", "1", 1, {"1 "}},
        {"/", "", "", 1, {}},
        {"=", "30", third, 1.0 / 30, {"/ 30 ", S, third + " "}},
        {"=", third, "1/16\"", 2.0 / 30, {"+" + third + " ", S, "1/16\" "}},
        {"C", "", "0.", std::nullopt, {}},
        {"=", "1", "1", 1, {"1 "}},
        {"/", "", "", 1, {}},
        {"=", "30", third, 1.0 / 30, {"/ 30 ", S, third + " "}},
        {"x", "", "", 1.0 / 30, {}},
        {"=", third, " 0\"", 1.0 / 900, {"x" + third + " ", S, " 0\" "}},
    });
}

// 24 - 60 = -36: the readout and the tape carry the sign; then -36 + -36 = -72, the entry
// "- 3'- 0"" on the tape with its sign too. A tape of 2' - 5' = 3' would be a wrong figure.
TEST_F(QuilloEngine, NegativeResults)
{
    Run({
        {"=", "2'", "2'", 24, {"2' "}},
        {"-", "", "", 24, {}},
        {"=", "5'", "- 3'- 0\"", -36, {"- 5' ", S, "- 3'- 0\" "}},
        {"=", "- 3'- 0\"", "- 6'- 0\"", -72, {"+ - 3'- 0\" ", S, "- 6'- 0\" "}},
    });
}

// 5' x 3' = 60 x 36 = 2160 sq in = 15 sq ft; x 2' = 51840 cu in = 30 cu ft; a volume
// times a length is refused.
TEST_F(QuilloEngine, MultiplicationKindsAndRefusal)
{
    Run({
        {"=", " 5'- 0\"", " 5'- 0\"", 60, {"5'- 0\" "}},
        {"x", "", "", 60, {}},
        {"=", "3'", " 15'- 0\" sq.", 2160, {"x 3' ", S, " 15'- 0\" sq. "}},
        {"x", "", "", 2160, {}},
        {"=", "2'", " 30'- 0\" cu.", 51840, {"x 2' ", S, " 30'- 0\" cu. "}},
        {"x", "", "", 51840, {}},
        {"=", "3'", " 30'- 0\" cu.", 51840, {}, 2},
    });
    EXPECT_EQ(view.actionLabel, "");
    EXPECT_EQ(engine.PendingOp, kOpNone);
    EXPECT_EQ(engine.OperandText, "");
}

struct TableRow {
    const char* accumulatorText;
    double accumulator;
    const char* entry;
    const char* readout; // nullptr: refused
};

// A x O by the kinds of their texts; products worked out by hand:
// 2160 x 24 = 51840 = 30 cu ft; 2160 x 2 = 4320 = 30 sq ft; 51840 x 2 = 103680 = 60 cu ft;
// 2160 x 2160 = 4665600 = 2700 cu ft; 2160 x 3.14159265 = 6785.840124 = 47 sq ft + 17.84.
const TableRow kProducts[] = {
    {" 30'- 0\" cu.", 51840, "3'", nullptr},
    {"5'", 60, " 30'- 0\" cu.", nullptr},
    {" 15'- 0\" sq.", 2160, "2'", " 30'- 0\" cu."},
    {" 15'- 0\" sq.", 2160, "2", " 30'- 0\" sq."},
    {"2'", 24, " 15'- 0\" sq.", " 30'- 0\" cu."},
    {"2", 2, " 15'- 0\" sq.", " 30'- 0\" sq."},
    {"5'", 60, "3'", " 15'- 0\" sq."},
    {" 30'- 0\" cu.", 51840, "2", " 60'- 0\" cu."},
    {"2", 2, " 30'- 0\" cu.", " 60'- 0\" cu."},
    {"5'", 60, "2", " 10'- 0\""},
    {" 8'- 6\"", 102, "2", " 17'- 0\""},
    {"2", 2, "3", " 6\""},
    {" 15'- 0\" sq.", 2160, " 15'- 0\" sq.", " 2700'- 0\" cu."},
    {" 15'- 0\" sq.", 2160, "3.14159265", " 47'- 17 13/16\" sq."},
};

TEST_F(QuilloEngine, MultiplicationTable)
{
    for (const TableRow& row : kProducts) {
        SCOPED_TRACE(std::string(row.accumulatorText) + " x " + row.entry);
        engine.Accumulator = row.accumulator;
        engine.AccumulatorText = row.accumulatorText;
        engine.PendingOp = kOpMultiply;
        engine.EntryText = row.entry;
        const int beeps = view.beeps;
        const size_t lines = view.tape.size();
        engine.Calculate();
        if (row.readout) {
            EXPECT_EQ(view.readout, row.readout);
            EXPECT_EQ(view.beeps, beeps);
            EXPECT_EQ(view.tape.size(), lines + 3);
        } else {
            EXPECT_EQ(view.readout, row.accumulatorText);
            EXPECT_EQ(view.beeps, beeps + 2);
            EXPECT_EQ(view.tape.size(), lines);
            EXPECT_DOUBLE_EQ(*engine.Accumulator, row.accumulator);
        }
        EXPECT_EQ(engine.PendingOp, kOpNone);
    }
}

// A / O by the kinds of their texts; an area or volume operand counts in its own units:
// 2160 / 2 = 1080 = 7 sq ft + 72; 2160 / 1728 = 1.25 in; 51840 / 2160 = 24 in;
// 51840 / 24 = 2160 = 15 sq ft; 4320 / 2160 = 2.
const TableRow kQuotients[] = {
    {" 15'- 0\" sq.", 2160, "2", " 7'- 72\" sq."},
    {" 15'- 0\" sq.", 2160, " 15'- 0\" sq.", " 1"},
    {" 15'- 0\" sq.", 2160, "3'", " 5'- 0\""},
    {" 15'- 0\" sq.", 2160, " 1'- 0\" cu.", " 1 1/4\""},
    {" 30'- 0\" cu.", 51840, " 30'- 0\" cu.", "1"},
    {" 30'- 0\" cu.", 51840, " 15'- 0\" sq.", " 2'- 0\""},
    {" 30'- 0\" cu.", 51840, "2", " 15'- 0\" cu."},
    {" 30'- 0\" cu.", 51840, "2'", " 15'- 0\" sq."},
    {" 6'- 0\"", 72, "3'", " 2"},
    {" 360'- 0\"", 4320, " 15'- 0\" sq.", " 2"},
    {" 6'- 0\"", 72, "4", " 1'- 6\""},
    {" 2", 2, "4", " .5"},
    {"96", 96, "4'", " 2"},
    {" 6'- 0\"", -72, "3'", "- 2"},
    {" 30'- 0\" cu.", -51840, " 30'- 0\" cu.", "-1"},
};

TEST_F(QuilloEngine, DivisionTable)
{
    for (const TableRow& row : kQuotients) {
        SCOPED_TRACE(std::string(row.accumulatorText) + " / " + row.entry);
        engine.Accumulator = row.accumulator;
        engine.AccumulatorText = row.accumulatorText;
        engine.PendingOp = kOpDivide;
        engine.EntryText = row.entry;
        engine.Calculate();
        EXPECT_EQ(view.readout, row.readout);
        EXPECT_EQ(engine.PendingOp, kOpNone);
    }
    EXPECT_EQ(view.beeps, 0);
}

TEST_F(QuilloEngine, DivisionByZero)
{
    Run({
        {"=", "10'", "10'", 120, {"10' "}},
        {"/", "", "", 120, {}},
        {"=", "0", "120", 120, {}},
    });
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0].first, "Can't divide by zero!");
    EXPECT_EQ(view.messages[0].second, "Error");
    EXPECT_FALSE(engine.Operand.has_value());
    EXPECT_EQ(engine.PendingOp, kOpNone);
    EXPECT_EQ(engine.OperandText, "0"); // the divisor's text stays
    // The calculation goes on from the accumulator.
    Run({
        {"+", "", "", 120, {}},
        {"=", "1'", " 11'- 0\"", 132, {"+ 1' ", S, " 11'- 0\" "}},
    });
}

TEST_F(QuilloEngine, DivisionByZeroShowsThePlainAccumulator)
{
    Run({
        {"=", "5'- 6 1/2\"", "5'- 6 1/2\"", 66.5, {"5'- 6 1/2\" "}},
        {"/", "", "", 66.5, {}},
        {"=", "0\"", "66.5", 66.5, {}},
    });
}

// 10 x 3.14159265 = 31.4159265 = 2' 7.4159265": .4159265 x 16 = 6.65 -> 7/16.
TEST_F(QuilloEngine, Circumference)
{
    Run({
        {"circ", "", "", std::nullopt, {}},
        {"=", "10\"", " 2'- 7 7/16\"", 31.4159265,
         {"Circumference ", " 3.14159265 ", "x 10\" ", S, " 2'- 7 7/16\" "}},
    });
    EXPECT_EQ(view.prompt, "Circumference =");
    EXPECT_EQ(engine.FormulaStep, kNoFormula);
    EXPECT_EQ(engine.PendingOp, kOpNone);
}

// 24 x 3.14159265 = 75.3982236 = 6' 3.3982236": x 16 = 6.37 -> 6/16 = 3/8; x 32 = 12.74 -> 13.
// A negative diameter gives a negative circumference.
TEST_F(QuilloEngine, CircumferenceAtBothAccuracies)
{
    Run({
        {"circ", "", "", std::nullopt, {}},
        {"=", "24", " 6'- 3 3/8\"", 75.3982236, {"Circumference ", " 3.14159265 ", "x 24 ", S, " 6'- 3 3/8\" "}},
    });
    engine.AccuracyDenominator = 32;
    Run({
        {"circ", "", "", std::nullopt, {}},
        {"=", "24", " 6'- 3 13/32\"", 75.3982236,
         {"Circumference ", " 3.14159265 ", "x 24 ", S, " 6'- 3 13/32\" "}},
        {"circ", "", "", std::nullopt, {}},
        {"=", "-10\"", "- 2'- 7 13/32\"", -31.4159265,
         {"Circumference ", " 3.14159265 ", "x -10\" ", S, "- 2'- 7 13/32\" "}},
    });
}

// 3 x 3 x 3.14159265 = 28.27433385 sq in: .27433385 x 16 = 4.39 -> 1/4.
// 6 x 6 x 3.14159265 = 113.0973354: .0973354 x 16 = 1.56 -> 2/16 = 1/8.
TEST_F(QuilloEngine, AreaOfCircle)
{
    Run({
        {"area", "", "", std::nullopt, {}},
        {"=", "3\"", " 28 1/4\" sq.", 28.27433385,
         {"Area of Circle ", " 3.14159265 ", "x 3\" ", "x 3\" ", S, " 28 1/4\" sq. "}},
    });
    EXPECT_EQ(view.prompt, "Pi(r²) Area of circle =");
    EXPECT_EQ(engine.FormulaStep, kNoFormula);
    // An operation key works on the result: 113.0973354 x 24 = 2714.3360496 cu in
    // = 1728 + 986.3360496: .3360496 x 16 = 5.38 -> 5/16.
    Run({
        {"area", "", "", std::nullopt, {}},
        {"=", "6", " 113 1/8\" sq.", 113.0973354,
         {"Area of Circle ", " 3.14159265 ", "x 6 ", "x 6 ", S, " 113 1/8\" sq. "}},
        {"x", "", "", 113.0973354, {}},
        {"=", "2'", " 1'- 986 5/16\" cu.", 2714.3360496, {"x 2' ", S, " 1'- 986 5/16\" cu. "}},
    });
}

// 28.27433385 x 10 = 282.7433385 cu in: .7433385 x 16 = 11.89 -> 12/16 = 3/4.
TEST_F(QuilloEngine, VolumeOfCylinder)
{
    Run({
        {"cyl", "", "", std::nullopt, {}},
        {"=", "3\"", "", 28.27433385,
         {"Pi(r²)*l Volume of Cylinder ", " 3.14159265 ", "x 3\" ", "x 3\" "}},
    });
    EXPECT_EQ(view.prompt, "Enter length of cylinder");
    EXPECT_EQ(engine.FormulaStep, kCylinderLength);
    Run({{"=", "10\"", " 282 3/4\" cu.", 282.7433385, {"x 10\" ", S, " 282 3/4\" cu. "}}});
    EXPECT_EQ(view.prompt, "Volume of cylinder =");
    EXPECT_EQ(engine.FormulaStep, kNoFormula);
}

// 6 x 6 x 3.14159265 x 12 = 1357.1680248 cu in: .1680248 x 16 = 2.69 -> 3/16. An operation
// key pressed while the length is awaited does not change the multiplication.
TEST_F(QuilloEngine, VolumeOfCylinderIgnoresAnOperationKeyBetweenItsEntries)
{
    Run({
        {"cyl", "", "", std::nullopt, {}},
        {"=", "6", "", 113.0973354, {"Pi(r²)*l Volume of Cylinder ", " 3.14159265 ", "x 6 ", "x 6 "}},
        {"+", "", "", 113.0973354, {}},
        {"=", "12", " 1357 3/16\" cu.", 1357.1680248, {"x 12 ", S, " 1357 3/16\" cu. "}},
    });
}

// sqrt(36^2 + 48^2) = sqrt(3600) = 60.
TEST_F(QuilloEngine, Diagonal)
{
    Run({
        {"diag", "", "", std::nullopt, {}},
        {"=", "3'", "", 1296, {"Diagonal ", "Side1 =  3'- 0\" "}},
    });
    EXPECT_EQ(view.prompt, "Enter length of side 2");
    EXPECT_EQ(engine.FormulaStep, kDiagonalSide2);
    Run({{"=", "4'", " 5'- 0\"", 60, {"Side2 =  4'- 0\" ", S, " 5'- 0\" "}}});
    EXPECT_EQ(view.prompt, "Diagonal =");
    EXPECT_EQ(engine.FormulaStep, kNoFormula);
    Run({
        {"diag", "", "", std::nullopt, {}},
        {"=", "36", "", 1296, {"Diagonal ", "Side1 =  3'- 0\" "}},
        {"x", "", "", 1296, {}},
        {"=", "48", " 5'- 0\"", 60, {"Side2 =  4'- 0\" ", S, " 5'- 0\" "}},
    });
}

// After a division by zero the divisor's text stays in OperandText; pi must still count as
// a plain number, so the circumference is a length and the circle's area an area.
TEST_F(QuilloEngine, CircleFormulasAfterADivisionByZero)
{
    Run({
        {"=", "10'", "10'", 120, {"10' "}},
        {"/", "", "", 120, {}},
        {"=", "0\"", "120", 120, {}},
        {"circ", "", "", std::nullopt, {}},
        {"=", "10\"", " 2'- 7 7/16\"", 31.4159265,
         {"Circumference ", " 3.14159265 ", "x 10\" ", S, " 2'- 7 7/16\" "}},
        {"/", "", "", 31.4159265, {}},
        {"=", "0\"", "31.4159265", 31.4159265, {}},
        {"area", "", "", std::nullopt, {}},
        {"=", "3\"", " 28 1/4\" sq.", 28.27433385,
         {"Area of Circle ", " 3.14159265 ", "x 3\" ", "x 3\" ", S, " 28 1/4\" sq. "}},
    });
}

// The root is taken of the accumulator (144 -> 12), not of the entry.
TEST_F(QuilloEngine, SquareRootOfTheAccumulator)
{
    Run({
        {"=", "12'", "12'", 144, {"12' "}},
        {"sqrt", "3'", " 1'- 0\"", 12, {"SQT  ", S, " 1'- 0\" "}},
    });
    EXPECT_EQ(engine.EntryText, "");
    EXPECT_EQ(view.actionLabel, "");
}

// No figure exists for these: refused, the accumulator kept and shown with its sign.
TEST_F(QuilloEngine, RootOfANegativeValueAndOverflowAreRefused)
{
    Run({
        {"=", "2'", "2'", 24, {"2' "}},
        {"-", "", "", 24, {}},
        {"=", "5'", "- 3'- 0\"", -36, {"- 5' ", S, "- 3'- 0\" "}},
        {"sqrt", "- 3'- 0\"", "- 3'- 0\"", -36, {}, 2},
        {"C", "", "0.", std::nullopt, {}},
        {"=", "1E308", "1E308", 1e308, {"1E308 "}},
        {"x", "", "", 1e308, {}},
        {"=", "1E308", "1E308", 1e308, {}, 2},
        {"/", "", "", 1e308, {}},
        {"=", ".01", "1E308", 1e308, {}, 2},
        {"+", "", "", 1e308, {}},
        {"=", "1E308", "1E308", 1e308, {}, 2},
        {"-", "", "", 1e308, {}},
        {"=", "1E400", "1E308", 1e308, {}, 2},
    });
    EXPECT_EQ(engine.PendingOp, kOpNone);
}

// An area or volume entry is read in its own units: "=" adds areas to areas and volumes to
// volumes (2160 + 2160 = 4320 = 30 sq ft); a length or plain number is refused beside them.
TEST_F(QuilloEngine, EqualAfterAnAreaKeepsItsKind)
{
    Run({
        {"=", " 5'- 0\"", " 5'- 0\"", 60, {"5'- 0\" "}},
        {"x", "", "", 60, {}},
        {"=", "3'", " 15'- 0\" sq.", 2160, {"x 3' ", S, " 15'- 0\" sq. "}},
        {"=", " 15'- 0\" sq.", " 30'- 0\" sq.", 4320, {"+ 15'- 0\" sq. ", S, " 30'- 0\" sq. "}},
        {"=", "3'", " 30'- 0\" sq.", 4320, {}, 2},
        {"-", "", "", 4320, {}},
        {"=", " 10'- 0\" sq.", " 20'- 0\" sq.", 2880, {"- 10'- 0\" sq. ", S, " 20'- 0\" sq. "}},
        {"+", "", "", 2880, {}},
        {"=", "2", " 20'- 0\" sq.", 2880, {}, 2},
        {"x", "", "", 2880, {}},
        {"=", "2'", " 40'- 0\" cu.", 69120, {"x 2' ", S, " 40'- 0\" cu. "}},
        {"=", " 40'- 0\" cu.", " 80'- 0\" cu.", 138240, {"+ 40'- 0\" cu. ", S, " 80'- 0\" cu. "}},
        {"=", " 1'- 0\" sq.", " 80'- 0\" cu.", 138240, {}, 2},
    });
}

// A zero accumulator takes the kind of what is added to it.
TEST_F(QuilloEngine, AreaAddedToZero)
{
    Run({
        {"=", "0", "0", 0, {"0 "}},
        {"=", " 15'- 0\" sq.", " 15'- 0\" sq.", 2160, {"+ 15'- 0\" sq. ", S, " 15'- 0\" sq. "}},
    });
}

// -51840 cu in: a refusal shows the volume with its sign, so "=" then doubles it; the tape
// gives every negative value its sign.
TEST_F(QuilloEngine, RefusalShowsANegativeAccumulatorWithItsSign)
{
    Run({
        {"=", " 5'- 0\"", " 5'- 0\"", 60, {"5'- 0\" "}},
        {"x", "", "", 60, {}},
        {"=", "3'", " 15'- 0\" sq.", 2160, {"x 3' ", S, " 15'- 0\" sq. "}},
        {"x", "", "", 2160, {}},
        {"=", "-2'", "- 30'- 0\" cu.", -51840, {"x -2' ", S, "- 30'- 0\" cu. "}},
        {"x", "", "", -51840, {}},
        {"=", "3'", "- 30'- 0\" cu.", -51840, {}, 2},
        {"=", "- 30'- 0\" cu.", "- 60'- 0\" cu.", -103680, {"+ - 30'- 0\" cu. ", S, "- 60'- 0\" cu. "}},
    });
    // A negative first value typed without a result: the typed text gets its sign back.
    Run({
        {"C", "", "0.", std::nullopt, {}},
        {"=", "-5'", "-5'", -60, {"-5' "}},
        {"=", " 1'- 0\" sq.", "-5'", -60, {}, 2},
    });
}

TEST_F(QuilloEngine, AccuracyAppliesToLaterResults)
{
    // 66 + 1/32 = 66.03125: half a sixteenth rounds to the even 0, at 1/32 it is 1/32.
    Run({
        {"=", "5'- 6", "5'- 6", 66, {"5'- 6 "}},
        {"+", "", "", 66, {}},
        {"=", "1/32\"", " 5'- 6 \"", 66.03125, {"+ 1/32\" ", S, " 5'- 6 \" "}},
    });
    engine.AccuracyDenominator = 32;
    Run({
        {"C", "", "0.", std::nullopt, {}},
        {"=", "5'- 6", "5'- 6", 66, {"5'- 6 "}},
        {"+", "", "", 66, {}},
        {"=", "1/32\"", " 5'- 6 1/32\"", 66.03125, {"+ 1/32\" ", S, " 5'- 6 1/32\" "}},
    });
}

// Codes 5 to 8 belong to CombineValueTexts; handed to Calculate they compute nothing and
// the last result is written again, under an empty symbol.
TEST_F(QuilloEngine, CombineCodesComputeNothingInCalculate)
{
    Run({{"=", "5'6\"", "5'6\"", 66, {"5'6\" "}}});
    engine.ResultValue = -10;
    engine.ResultText = " 10\"";
    engine.PendingOp = kOpAddSquare;
    Run({{"=", "3'", "- 10\"", -10, {" 3' ", S, "- 10\" "}}});
    EXPECT_EQ(engine.PendingOp, kOpNone);
}

TEST_F(QuilloEngine, EntryEndingInAFeetDashIsTrimmed)
{
    Run({{"=", "5'- ", "5'- ", 60, {"5' "}}});
    EXPECT_EQ(engine.EntryText, "5'");
}

TEST_F(QuilloEngine, SignalBadOp)
{
    engine.Accumulator = 60;
    engine.AccumulatorText = " 5'- 0\"";
    engine.PendingOp = kOpMultiply;
    engine.OperandText = "3'";
    engine.FormulaStep = kDiagonalSide2;
    view.actionLabel = "x";
    engine.SignalBadOp();
    EXPECT_EQ(view.beeps, 2);
    EXPECT_EQ(view.actionLabel, "");
    EXPECT_EQ(view.readout, " 5'- 0\"");
    EXPECT_EQ(engine.PendingOp, kOpNone);
    EXPECT_EQ(engine.OperandText, "");
    EXPECT_DOUBLE_EQ(*engine.Accumulator, 60);
    EXPECT_EQ(engine.FormulaStep, kDiagonalSide2);
}

struct CombineCase {
    int pendingOp;
    const char* first;
    const char* second;
    const char* result;
    double value; // ResultValue afterwards (unused for "ERROR")
};

// 720 + 288 = 1008 = 7 sq ft; 66 - 96 = -30 in; 3456 - 2592 = 864 cu in; 144 - 288 = -144.
// A quotient shown in exponent form (1/30) dropped on a memory keeps its value: 0.0333 in
// is 0.53 sixteenths, so 1/16.
const CombineCase kCombine[] = {
    {kOpAdd, " 5'- 0\" sq.", " 2'- 0\" sq.", " 7'- 0\" sq.", 1008},
    {kOpAdd, " 0\"", " 2'- 0\" sq.", " 2'- 0\" sq.", 288},
    {kOpAdd, " 5'- 0\"", " 2'- 0\" sq.", "ERROR", 0},
    {kOpAdd, " 1'- 0\" cu.", " 2'- 0\" sq.", "ERROR", 0},
    {kOpSubtract, " 5'- 6\"", " 8'- 0\"", "- 2'- 6\"", -30},
    {kOpSubtract, " 2'- 0\" cu.", " 1'- 864\" cu.", " 864\" cu.", 864},
    {kOpSubtract, " 1'- 0\" sq.", " 2'- 0\" sq.", "- 1'- 0\" sq.", -144},
    {kOpAdd, "0.", "3'", " 3'- 0\"", 36},
    {kOpSubtract, " 0\" cu.", "5'", "- 5'- 0\"", -60},
    {kOpAdd, "1E308'", "1E308'", "ERROR", 0},
    {kOpAdd, "0.", " 3.33333333333333E-02", "1/16\"", 0.0333333333333333},
};

TEST_F(QuilloEngine, CombineValueTexts)
{
    for (const CombineCase& c : kCombine) {
        SCOPED_TRACE(std::string(c.first) + " | " + c.second);
        engine.Accumulator = 108;
        engine.AccumulatorText = " 9'- 0\"";
        engine.ResultValue = 5;
        engine.ResultText = "old";
        engine.PendingOp = c.pendingOp;
        view.readout = "0.";
        const int beeps = view.beeps;
        std::string first = c.first;
        std::string second = c.second;
        engine.CombineValueTexts(first, second, engine.ResultText);
        EXPECT_EQ(engine.ResultText, c.result);
        EXPECT_EQ(first, c.result);
        EXPECT_EQ(second, "");
        EXPECT_EQ(engine.PendingOp, kOpNone);
        if (std::string(c.result) == "ERROR") {
            EXPECT_EQ(view.beeps, beeps + 2);
            EXPECT_EQ(view.readout, " 9'- 0\"");
            EXPECT_DOUBLE_EQ(engine.ResultValue, 5);
        } else {
            EXPECT_EQ(view.beeps, beeps);
            EXPECT_EQ(view.readout, "0.");
            EXPECT_DOUBLE_EQ(engine.ResultValue, c.value);
        }
        EXPECT_DOUBLE_EQ(*engine.Accumulator, 108);
    }
}

} // namespace
} // namespace calculator
