#include "calculator/core/drop_rules.h"

#include "calculator/core/value_texts.h"

namespace calculator {
namespace {

constexpr std::string_view kDivideSign = "\xC3\xB7"; // ÷

bool Has(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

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

bool IsLengthText(std::string_view text)
{
    return Has(text, "\"") || Has(text, "'");
}

// The running value as the readout showed it: its text, signed like the value.
std::string AccumulatorShown(const Quillo1& engine)
{
    std::string shown = engine.AccumulatorText;
    if (engine.Accumulator && *engine.Accumulator < 0.0 && !shown.empty() && shown.front() != '-')
        shown.insert(0, "-");
    return shown;
}

} // namespace

DropSide SideOf(double x, double width)
{
    return x < width / 2 ? DropSide::Minus : DropSide::Plus;
}

std::optional<DragImage> ReadoutDragOverImage(std::string_view actionLabel, double x, double width)
{
    if (actionLabel == "x")
        return DragImage::Multiply;
    if (actionLabel == kDivideSign)
        return DragImage::Divide;
    return MemoryDragOverImage(x, width);
}

std::optional<DragImage> MemoryDragOverImage(double x, double width)
{
    if (!(x >= 0 && x <= width))
        return std::nullopt;
    return SideOf(x, width) == DropSide::Minus ? DragImage::Minus : DragImage::Plus;
}

bool ReadoutDropRefused(const Quillo1& engine, std::string_view d)
{
    const std::string& acc = engine.AccumulatorText;
    const bool area = Has(d, "sq");
    const bool volume = Has(d, "cu");
    switch (engine.PendingOp) {
    case kOpMultiply:
        if (Has(acc, "sq"))
            return area || volume;
        if (IsLengthText(acc))
            return volume;
        return false;
    case kOpDivide:
        if (Has(acc, "cu"))
            return false;
        if (Has(acc, "sq"))
            return volume;
        return area || volume;
    case kOpNone:
    case kOpAdd:
    case kOpSubtract:
        if (!engine.Accumulator)
            return false;
        if (Has(acc, "cu"))
            return !volume;
        if (Has(acc, "sq"))
            return !area;
        return area || volume;
    default:
        return false;
    }
}

bool ReadoutDrop(Quillo1& engine, ReadoutDropHost& host, const std::string& d, DropSide side)
{
    const auto taken = [&host] {
        host.ScrollTapeToEnd();
        host.ResetReadoutDragImage();
        host.FocusEqualKey();
        return true;
    };
    if (engine.FormulaStep != kNoFormula) {
        // A formula waits for a length (a diameter, a radius, a side, the cylinder's
        // length): the dropped value is that length, entered as if typed, whatever the side.
        // Adding it to the formula's partial value (side 1 squared, pi r squared), or taking it
        // as the first value of a plain calculation, would give a wrong figure. An empty
        // readout clicked enters nothing; an area or a volume is no length and is refused,
        // the readout keeping what it showed.
        if (Trim(d).empty())
            return false;
        if (Has(d, "sq") || Has(d, "cu")) {
            const std::string shown = host.ReadoutCaption();
            engine.SignalBadOp();
            host.SetReadoutCaption(shown);
            return false;
        }
        host.ShowCalculatorTape();
        host.SetReadoutCaption(d);
        host.EqualClick();
        return taken();
    }
    if (ReadoutDropRefused(engine, d)) {
        engine.SignalBadOp();
        return false;
    }

    host.ShowCalculatorTape();
    const std::string r = host.ReadoutCaption();
    const std::string s = Trim(d);
    engine.EntryText = s;
    if (!engine.EntryText.empty() && engine.EntryText.back() == '-')
        engine.EntryText.pop_back();
    double v = 0.0;
    // Read by its own kind, so a dropped area or volume keeps its units.
    if (!engine.EntryText.empty() && engine.EntryText.front() == '-') {
        engine.EntryText.erase(0, 1);
        v = -ParseByKind(engine.EntryText);
    } else {
        v = ParseByKind(engine.EntryText);
    }
    const bool minus = side == DropSide::Minus;
    const std::string sign = minus ? " - " : " + ";

    if (!engine.Accumulator) {
        if (minus)
            v = -v;
        host.AddCalculatorTapeLines({sign + s + " "});
        const std::string shown = minus ? "-" + d : d;
        host.SetReadoutCaption(shown);
        engine.AccumulatorText = shown;
        engine.Accumulator = v;
        engine.PendingOp = kOpNone;
    } else if (engine.PendingOp == kOpNone || engine.PendingOp == kOpAdd ||
               engine.PendingOp == kOpSubtract) {
        engine.PendingOp = minus ? kOpSubtract : kOpAdd;
        host.AddCalculatorTapeLines({sign + s + " "});
        // An operation key empties the readout; the running value is then the accumulator,
        // not nothing.
        std::string first = Trim(r).empty() ? AccumulatorShown(engine) : r;
        std::string second = s;
        engine.CombineValueTexts(first, second, engine.ResultText);
        if (engine.ResultText == "ERROR") {
            engine.PendingOp = kOpNone;
            return false;
        }
        host.SetReadoutCaption(Trim(engine.ResultText) + " ");
        engine.AccumulatorText = engine.ResultText;
        engine.OperandText.clear();
        engine.Accumulator = engine.ResultValue;
        host.AddCalculatorTapeLines({kDropSeparator, engine.ResultText + " "});
    } else if (engine.PendingOp == kOpMultiply || engine.PendingOp == kOpDivide) {
        host.SetReadoutCaption(d);
        host.EqualClick();
    }
    return taken();
}

std::optional<MemoryDropResult> MemoryDrop(Quillo1& engine, const std::string& memoryValue,
                                           const std::string& dropped, DropSide side)
{
    const int op = side == DropSide::Minus ? kOpSubtract : kOpAdd;
    const std::string sign = side == DropSide::Minus ? " - " : " + ";
    engine.PendingOp = op;
    std::string first = memoryValue;
    std::string second = dropped;
    engine.CombineValueTexts(first, second, engine.ResultText);
    if (engine.ResultText == "ERROR")
        return std::nullopt;
    engine.PendingOp = op;
    MemoryDropResult result;
    result.caption = engine.ResultText + " ";
    result.tapeLines = {sign + TrimRight(dropped) + " ", kDropSeparator,
                        TrimRight(engine.ResultText) + " "};
    return result;
}

} // namespace calculator
