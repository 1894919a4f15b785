#pragma once
// The calculator's engine: the running value, the pending operation, the four formulas and
// the adding of value texts for the memories and the readout's drops. One object for the
// whole program; the window and the drop handlers read and set its state directly.

#include <optional>
#include <string>

#include "calculator/core/calculator_view.h"

namespace calculator {

// Operation codes of `PendingOp`.
inline constexpr int kOpNone = 0;       // "=" adds the entry to the accumulator
inline constexpr int kOpAdd = 1;
inline constexpr int kOpSubtract = 2;
inline constexpr int kOpMultiply = 3;
inline constexpr int kOpDivide = 4;
inline constexpr int kOpAddSquare = 5;  // 5 to 8 only inside CombineValueTexts
inline constexpr int kOpSubtractSquare = 6;
inline constexpr int kOpAddCubic = 7;
inline constexpr int kOpSubtractCubic = 8;
inline constexpr int kOpSquareRoot = 9;

// Formula steps of `FormulaStep`.
inline constexpr int kNoFormula = 0;
inline constexpr int kCircumference = 1;    // waiting for the diameter
inline constexpr int kCircleArea = 2;       // waiting for the radius
inline constexpr int kCylinderRadius = 3;
inline constexpr int kCylinderLength = 33;
inline constexpr int kDiagonalSide1 = 4;
inline constexpr int kDiagonalSide2 = 44;

// The calculator's value of pi (not a more precise one).
inline constexpr double kPi = 3.14159265;
inline constexpr const char* kPiText = "3.14159265";

class Quillo1 {
public:
    explicit Quillo1(CalculatorView& view);
    Quillo1(const Quillo1&) = delete;
    Quillo1& operator=(const Quillo1&) = delete;

    // The state at program start: no calculation, no pending operation, no formula,
    // empty texts, accuracy 1/16 inch.
    void ResetEngine();

    // Takes `EntryText` as the first value, or completes the pending operation or formula
    // step with it; writes the tape and shows the result. An entry counts in the units of
    // its kind (an area in square inches), a formula's input always as a length. Adding
    // and subtracting keep areas and volumes apart from other kinds; a result with no
    // figure (the root of a negative value, an overflow) is refused like a bad kind.
    void Calculate();
    // Drops the second operand.
    void ClearEntry();
    // Refuses an operation: two beeps, the action label emptied, `AccumulatorText` back
    // in the readout ("-" before it while the accumulator is negative and the text has no
    // sign of its own), the pending operation dropped.
    void SignalBadOp();
    // Adds (`PendingOp` 1) or subtracts (2) the value texts as lengths, areas or volumes by
    // their kind marks; the result text goes into Result and First, Second is emptied and
    // `PendingOp` becomes 0. Mixed kinds (while First is not zero) give "ERROR".
    void CombineValueTexts(std::string& First, std::string& Second, std::string& Result);

    // A length written at the current accuracy.
    std::string FormatLinear(double value) const;

    // Engine state. A Null accumulator means no calculation is under way.
    std::optional<double> Accumulator;
    std::optional<double> Operand;
    int PendingOp = kOpNone;
    std::string EntryText;
    double EntryValue = 0.0;
    double ResultValue = 0.0;
    std::string ResultText;
    std::string AccumulatorText;
    std::string OperandText;
    int FormulaStep = kNoFormula;
    int AccuracyDenominator = 16;

private:
    void TakeFirstValue();
    void TakeSecondValue();
    void CompleteOperation();
    struct Outcome {
        double value;
        std::string text;
        std::string symbol; // written on the tape before the entry
    };
    std::optional<Outcome> ApplyPendingOp(double a, double o);
    // Refusal inside Calculate: the readout is emptied, then SignalBadOp restores it.
    void Refuse();

    CalculatorView& view_;
};

} // namespace calculator
