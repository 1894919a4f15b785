#include "calculator/core/quillo1.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "calculator/core/value_texts.h"
#include "common/numtext.h"

namespace calculator {

namespace {

constexpr const char* kSeparator = "--------------- "; // 15 dashes
const std::string kInch(1, kInchMark);
const std::string kInchSquare = kInch + "sq"; // the formulas' mark of an area

std::string Trim(std::string_view s)
{
    const size_t first = s.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const size_t last = s.find_last_not_of(' ');
    return std::string(s.substr(first, last - first + 1));
}

std::string TrimRight(std::string_view s)
{
    const size_t last = s.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string() : std::string(s.substr(0, last + 1));
}

// A tape line: the text without its trailing blanks, then one blank.
std::string TapeLine(std::string_view text)
{
    return TrimRight(text) + " ";
}

// A value on the tape with the sign that its text, written from the magnitude, lacks: a tape
// that read 2' - 5' = 3' would be a wrong figure.
std::string SignedTapeLine(double value, const std::string& text)
{
    return TapeLine(value < 0.0 && !Trim(text).empty() ? "-" + text : text);
}

double ReadLength(std::string_view text)
{
    std::string copy(text);
    return ParseLinear(copy);
}

// The kind in which two value texts are added or subtracted: areas with areas, volumes
// with volumes, anything else as lengths. A value of another kind joins an area or a
// volume only when the first value is zero, and then the second decides. Nothing: refused.
std::optional<ValueKind> SumKind(std::string_view first, bool firstIsZero,
                                 std::string_view second)
{
    if (IsSquareText(first) && IsSquareText(second))
        return ValueKind::Square;
    if (IsCubicText(first) && IsCubicText(second))
        return ValueKind::Cubic;
    if (IsSquareText(first) || IsCubicText(first) || IsSquareText(second) ||
        IsCubicText(second)) {
        if (!firstIsZero)
            return std::nullopt;
        if (IsSquareText(second))
            return ValueKind::Square;
        if (IsCubicText(second))
            return ValueKind::Cubic;
    }
    return ValueKind::Linear;
}

// The kind of a product; the first row that applies decides. Nothing: refused.
std::optional<ValueKind> ProductKind(std::string_view a, std::string_view o)
{
    const ValueKind ka = KindOfText(a);
    const ValueKind ko = KindOfText(o);
    const bool ma = IsMarkedText(a);
    const bool mo = IsMarkedText(o);
    if (ka == ValueKind::Cubic && mo)
        return std::nullopt;
    if (ma && ko == ValueKind::Cubic)
        return std::nullopt;
    if (ka == ValueKind::Square && mo)
        return ValueKind::Cubic;
    if (ka == ValueKind::Square && ko == ValueKind::Plain)
        return ValueKind::Square;
    if (ma && ko == ValueKind::Square)
        return ValueKind::Cubic;
    if (ka == ValueKind::Plain && ko == ValueKind::Square)
        return ValueKind::Square;
    if (ma && mo)
        return ValueKind::Square;
    if (ka == ValueKind::Cubic && ko == ValueKind::Plain)
        return ValueKind::Cubic;
    if (ka == ValueKind::Plain && ko == ValueKind::Cubic)
        return ValueKind::Cubic;
    return ValueKind::Linear;
}

// How a quotient is written; the first row that applies decides.
enum class QuotientForm { Linear, Square, Cubic, Number, NumberNoBlank };

QuotientForm DivisionForm(std::string_view a, std::string_view o)
{
    const ValueKind ka = KindOfText(a);
    const ValueKind ko = KindOfText(o);
    switch (ka) {
    case ValueKind::Square:
        if (ko == ValueKind::Plain)
            return QuotientForm::Square;
        if (ko == ValueKind::Square)
            return QuotientForm::Number;
        return QuotientForm::Linear; // by a length or a volume
    case ValueKind::Cubic:
        if (ko == ValueKind::Cubic)
            return QuotientForm::NumberNoBlank;
        if (ko == ValueKind::Square)
            return QuotientForm::Linear;
        if (ko == ValueKind::Plain)
            return QuotientForm::Cubic;
        return QuotientForm::Square; // by a length
    case ValueKind::Linear:
        return IsMarkedText(o) ? QuotientForm::Number : QuotientForm::Linear;
    case ValueKind::Plain:
        break;
    }
    return QuotientForm::Number;
}

} // namespace

Quillo1::Quillo1(CalculatorView& view) : view_(view)
{
    ResetEngine();
}

void Quillo1::ResetEngine()
{
    Accumulator.reset();
    Operand.reset();
    // No pending operation: a second "=" adds, and the minus key can start a subtraction.
    PendingOp = kOpNone;
    FormulaStep = kNoFormula;
    EntryText.clear();
    EntryValue = 0.0;
    ResultValue = 0.0;
    ResultText.clear();
    AccumulatorText.clear();
    OperandText.clear();
    AccuracyDenominator = 16;
}

std::string Quillo1::FormatLinear(double value) const
{
    return calculator::FormatLinear(value, AccuracyDenominator);
}

void Quillo1::ClearEntry()
{
    Operand.reset();
}

void Quillo1::SignalBadOp()
{
    view_.Beep();
    view_.Beep();
    view_.SetActionLabel("");
    // The accumulator's text is written from its magnitude (or typed without its sign):
    // give a negative accumulator back its sign, as the readout showed it.
    std::string shown = AccumulatorText;
    if (Accumulator && *Accumulator < 0.0 && !shown.empty() && shown.front() != '-')
        shown.insert(0, "-");
    view_.SetReadout(shown);
    PendingOp = kOpNone;
    OperandText.clear();
}

void Quillo1::Refuse()
{
    view_.SetReadout("");
    SignalBadOp();
}

void Quillo1::Calculate()
{
    EntryText = Trim(EntryText);
    if (!EntryText.empty() && EntryText.back() == '-') // a dash typed after a feet mark
        EntryText.pop_back();
    bool negative = false;
    if (!EntryText.empty() && EntryText.front() == '-') {
        negative = true;
        EntryText.erase(0, 1);
    }
    // Formula inputs are lengths whatever their text; any other entry counts in the units
    // of its own kind, so that an area or a volume keeps its value.
    EntryValue = FormulaStep == kNoFormula ? ParseByKind(EntryText) : ReadLength(EntryText);
    if (negative)
        EntryValue = -EntryValue;

    if (!Accumulator) {
        TakeFirstValue();
        return;
    }
    TakeSecondValue();
    CompleteOperation();
}

void Quillo1::TakeFirstValue()
{
    Accumulator = EntryValue;
    AccumulatorText = EntryText;
    const std::string entryLine = "x " + SignedTapeLine(EntryValue, EntryText);

    if (PendingOp == kOpMultiply || PendingOp == kOpSquareRoot) {
        Operand = EntryValue;
    } else if (FormulaStep == kCircumference) {
        Operand = kPi;
        OperandText.clear(); // pi counts as a plain number
        PendingOp = kOpMultiply;
        view_.SetPrompt("Circumference =");
        FormulaStep = kNoFormula;
        view_.AddTapeLines({"Circumference ", " 3.14159265 "});
    } else if (FormulaStep == kCircleArea) {
        const double r = EntryValue;
        Accumulator = r * r;
        AccumulatorText = kInchSquare;
        Operand = kPi;
        OperandText.clear(); // pi counts as a plain number
        PendingOp = kOpMultiply;
        FormulaStep = kNoFormula;
        view_.SetPrompt("Pi(r²) Area of circle =");
        view_.AddTapeLines({"Area of Circle ", " 3.14159265 ", entryLine});
    } else if (FormulaStep == kCylinderRadius) {
        const double r = EntryValue;
        Accumulator = r * r * kPi;
        AccumulatorText = kInchSquare;
        view_.SetPrompt("Enter length of cylinder");
        FormulaStep = kCylinderLength;
        view_.SetReadout("");
        view_.AddTapeLines({"Pi(r²)*l Volume of Cylinder ", " 3.14159265 ", entryLine, entryLine});
        return;
    } else if (FormulaStep == kDiagonalSide1) {
        const double s1 = EntryValue;
        Accumulator = s1 * s1;
        AccumulatorText = kInch;
        view_.SetPrompt("Enter length of side 2");
        FormulaStep = kDiagonalSide2;
        view_.SetReadout("");
        view_.AddTapeLines({"Diagonal ", "Side1 = " + FormatLinear(s1) + " "});
        return;
    } else {
        // Only entered: the readout, the action label and the pending operation stay.
        view_.AddTapeLines({SignedTapeLine(EntryValue, EntryText)});
        return;
    }
    CompleteOperation();
}

void Quillo1::TakeSecondValue()
{
    if (FormulaStep == kCylinderLength) {
        Operand = EntryValue;
        OperandText = kInch;
        PendingOp = kOpMultiply;
        view_.SetPrompt("Volume of cylinder =");
        FormulaStep = kNoFormula;
    } else if (FormulaStep == kDiagonalSide2) {
        const double s2 = EntryValue;
        Operand = s2 * s2;
        OperandText = kInch;
        PendingOp = kOpAdd;
        view_.SetPrompt("Diagonal =");
    } else {
        Operand = EntryValue;
        OperandText = EntryText;
    }
}

// The pending operation on the accumulator a and the operand o: the result, its text and
// the tape's symbol. Nothing when the operation is refused or divides by zero, each of which
// has said so already.
std::optional<Quillo1::Outcome> Quillo1::ApplyPendingOp(double a, double o)
{
    Outcome out{ResultValue, ResultText, {}};
    double& value = out.value;
    std::string& text = out.text;
    std::string& symbol = out.symbol;
    switch (PendingOp) {
    case kOpNone:
    case kOpAdd:
    case kOpSubtract: {
        const bool subtract = PendingOp == kOpSubtract;
        symbol = subtract ? "-" : "+";
        // Areas add to areas and volumes to volumes; a length, area or volume of another
        // kind is refused, as the memories refuse it.
        const std::optional<ValueKind> kind = SumKind(AccumulatorText, a == 0.0, OperandText);
        if (!kind) {
            Refuse();
            return std::nullopt;
        }
        value = subtract ? a - o : a + o;
        if (*kind == ValueKind::Square) {
            text = FormatSquare(std::fabs(value)) + " sq.";
        } else if (*kind == ValueKind::Cubic) {
            text = FormatCubic(std::fabs(value)) + " cu.";
        } else {
            if (FormulaStep == kDiagonalSide2)
                value = std::sqrt(value);
            text = FormatLinear(std::fabs(value));
        }
        break;
    }
    case kOpMultiply: {
        symbol = "x";
        const std::optional<ValueKind> kind = ProductKind(AccumulatorText, OperandText);
        if (!kind) {
            Refuse();
            return std::nullopt;
        }
        value = a * o;
        if (*kind == ValueKind::Square)
            text = FormatSquare(std::fabs(value)) + " sq.";
        else if (*kind == ValueKind::Cubic)
            text = FormatCubic(std::fabs(value)) + " cu.";
        else
            text = FormatLinear(std::fabs(value));
        break;
    }
    case kOpDivide: {
        if (o == 0.0) {
            view_.ShowMessage("Can't divide by zero!", "Error");
            ClearEntry();
            PendingOp = kOpNone;
            Operand.reset();
            view_.SetReadout(common::GeneralNumber(a, common::kDoubleDigits));
            return std::nullopt;
        }
        symbol = "/";
        value = a / o;
        const double magnitude = std::fabs(value);
        switch (DivisionForm(AccumulatorText, OperandText)) {
        case QuotientForm::Linear:
            text = FormatLinear(magnitude);
            break;
        case QuotientForm::Square:
            text = FormatSquare(magnitude) + " sq.";
            break;
        case QuotientForm::Cubic:
            text = FormatCubic(magnitude) + " cu.";
            break;
        case QuotientForm::Number:
            text = common::NumberText(magnitude);
            break;
        case QuotientForm::NumberNoBlank:
            text = common::NumberText(magnitude).substr(1);
            break;
        }
        break;
    }
    case kOpSquareRoot:
        symbol = "SQT";
        value = std::sqrt(a);
        text = FormatLinear(std::fabs(value));
        EntryText.clear();
        break;
    default:
        // 5 to 8 and unknown codes compute nothing: the last result is written again.
        break;
    }
    return out;
}

void Quillo1::CompleteOperation()
{
    const double a = Accumulator.value_or(0.0);
    if (!Operand && PendingOp != kOpSquareRoot && PendingOp >= kOpNone && PendingOp <= kOpDivide) {
        Refuse(); // no second operand to combine with
        return;
    }
    const double o = Operand.value_or(0.0);

    const std::optional<Outcome> outcome = ApplyPendingOp(a, o);
    if (!outcome)
        return;
    const double value = outcome->value;
    const std::string& text = outcome->text;
    const std::string& symbol = outcome->symbol;

    // The root of a negative value and a result beyond the range of a double have no
    // figure to show: refuse them rather than carry on with a wrong one.
    if (!std::isfinite(value)) {
        Refuse();
        return;
    }
    ResultValue = value;
    ResultText = text;

    std::vector<std::string> lines;
    if (FormulaStep == kDiagonalSide2) {
        FormulaStep = kNoFormula;
        lines.push_back("Side2 = " + FormatLinear(EntryValue) + " ");
    } else {
        lines.push_back(symbol + " " + SignedTapeLine(EntryValue, EntryText));
    }
    lines.push_back(kSeparator);
    lines.push_back(SignedTapeLine(ResultValue, ResultText));
    view_.AddTapeLines(lines);

    Accumulator = ResultValue;
    Operand.reset();
    PendingOp = kOpNone;
    AccumulatorText = ResultText;
    OperandText.clear();

    view_.FocusEqualKey();
    view_.SetActionLabel("");
    view_.SetReadout(ResultValue < 0.0 ? "-" + ResultText : ResultText);
}

void Quillo1::CombineValueTexts(std::string& First, std::string& Second, std::string& Result)
{
    const bool firstIsZero = common::LeadingNumber(First) == 0.0;
    const std::optional<ValueKind> kind = SumKind(First, firstIsZero, Second);
    if (!kind) {
        SignalBadOp();
        PendingOp = kOpNone;
        Result = "ERROR";
    } else if (PendingOp == kOpAdd || PendingOp == kOpSubtract) {
        if (*kind == ValueKind::Square)
            PendingOp = PendingOp == kOpAdd ? kOpAddSquare : kOpSubtractSquare;
        else if (*kind == ValueKind::Cubic)
            PendingOp = PendingOp == kOpAdd ? kOpAddCubic : kOpSubtractCubic;
    }

    std::optional<double> value;
    std::string text;
    std::string first = First;
    std::string second = Second;
    switch (PendingOp) {
    case kOpAdd:
    case kOpSubtract: {
        const double x = ParseLinear(first);
        const double y = ParseLinear(second);
        value = PendingOp == kOpAdd ? x + y : x - y;
        text = FormatLinear(*value);
        break;
    }
    case kOpAddSquare:
    case kOpSubtractSquare: {
        const double x = firstIsZero ? 0.0 : ParseSquare(first);
        const double y = ParseSquare(second);
        value = PendingOp == kOpAddSquare ? x + y : x - y;
        text = FormatSquare(*value) + " sq.";
        break;
    }
    case kOpAddCubic:
    case kOpSubtractCubic: {
        const double x = firstIsZero ? 0.0 : ParseCubic(first);
        const double y = ParseCubic(second);
        value = PendingOp == kOpAddCubic ? x + y : x - y;
        text = FormatCubic(*value) + " cu.";
        break;
    }
    default:
        break; // Result keeps what it holds ("ERROR" after a refusal)
    }
    if (value) {
        if (std::isfinite(*value)) {
            ResultValue = *value;
            Result = text;
        } else {
            // A sum beyond the range of a double is refused like a sum of mixed kinds.
            SignalBadOp();
            Result = "ERROR";
        }
    }
    First = Result;
    Second.clear();
    PendingOp = kOpNone;
}

} // namespace calculator
