/*
 * Supplies what the calculation routines share: the unit constants, angles and cut lengths, the
 * pitch texts and the Calculated listeners. Units picks the run that later figures divide by, so
 * it has to be set before a calculation. Pitch texts take two steps: SetText records a form with
 * its slopes, unit run and decimal mark, and BuildText later turns that record into characters
 * through PitchRise and the slope text helpers. RaiseCalculated walks a copy of the listener list
 * while checking the live one.
 */
#include "engine/rezude.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "common/numbers.h"
#include "common/numtext.h"
#include "engine/angles.h"
#include "engine/pitch.h"

CRezude::CRezude() = default;

// Recalculates nothing: stored lengths and angles stay on the old unit run until a routine runs
// again.
void CRezude::Units(int16_t v)
{
    Units_ = v;
    if (v == 0) {
        m_SlopeDenominator = kImperialDenominator;
        m_HipVal = kImperialHipVal;
    } else {
        m_SlopeDenominator = kMetricDenominator;
        m_HipVal = kMetricHipVal;
    }
    // Must follow the branch, since it reads both members set there. Either unit gives about
    // 1.4142135 (16.970562 / 12 or 1414.2135 / 1000).
    m_HipValFactor = m_HipVal / m_SlopeDenominator;
}

float CRezude::AngleOfSlope(float slope) const
{
    return common::ToSingle(std::atan(static_cast<double>(slope) / m_SlopeDenominator) * engine::kRadToDeg);
}

double CRezude::StepSpacing(double inches, double slopeDenominator)
{
    // A spacing of 16 stays 16 over a run of 12 and becomes 406.4 over 1000. Any run other than 12
    // counts as metric.
    return slopeDenominator == kImperialDenominator ? inches : inches * common::kMillimetresPerInch;
}

// ---- Slope texts -------------------------------------------------------------------------

std::string CRezude::SignedSlopeText(double slope)
{
    return common::DecimalNumberText(slope, common::kSingleDigits);
}

std::string CRezude::GeneralSlopeText(double slope, char mark)
{
    return common::DecimalNumber(slope, common::kSingleDigits, mark);
}

std::string CRezude::CutSlopeText(double rise, double decidingSlope, char mark)
{
    std::string text = common::GeneralNumber(rise, common::kSingleDigits, mark);
    // The general form switches to an exponent for small rises (0.0883883 is written
    // "8.838835E-02") and for rises of more than seven digits; cutting that text would show
    // "8.83", a figure a hundred times too large. Such a rise is cut from its plain decimal
    // form instead ("0.08").
    if (std::isfinite(rise) && text.find('E') != std::string::npos)
        text = common::FormatPattern(rise, "0.##########", mark);
    // The count includes the decimal mark, and the deciding slope sets it, not the rise. With both
    // at 5.656854 the text is "5.65"; with both at 11.31371 it is "11.31".
    const std::size_t keep = decidingSlope < 10.0 ? 4 : 5;
    return text.substr(0, std::min(keep, text.size()));
}

double CRezude::PitchRise(double slope, int16_t den)
{
    return engine::PitchRise(slope, den);
}

std::string CRezude::RunSuffix(int16_t den)
{
    return "/" + std::to_string(den);
}

std::string CRezude::BuildText(const TextSource& source)
{
    // Slopes are kept as bit patterns so that a NaN slope compares equal to itself and the cached
    // text is reused; compared as doubles, it would be rebuilt on every read.
    const double a = std::bit_cast<double>(source.a);
    const double b = std::bit_cast<double>(source.b);
    const int16_t den = source.den;
    const char mark = source.mark;
    switch (source.form) {
    case TextForm::None: return {};
    case TextForm::Pitch: return SignedSlopeText(PitchRise(a, den)) + RunSuffix(den);
    case TextForm::HipPitch: return " " + CutSlopeText(PitchRise(a, den), a, mark) + RunSuffix(den);
    case TextForm::CutRise: return CutSlopeText(PitchRise(a, den), b, mark) + RunSuffix(den);
    // Unlike CutRise, this form does not pass the value through PitchRise, so a metric value still
    // has its fraction when it is cut.
    case TextForm::Cut: return CutSlopeText(a, b, mark) + RunSuffix(den);
    case TextForm::GeneralRise: return GeneralSlopeText(PitchRise(a, den), mark) + RunSuffix(den);
    }
    return {};
}

void CRezude::SetText(PitchTextOf& text, TextForm form, double a, double b) const
{
    // The unit run and mark are copied here, so changing either later leaves this text alone until
    // it is set again.
    text.Set({form, m_SlopeDenominator, common::UserDecimalMark(), std::bit_cast<uint64_t>(a),
              std::bit_cast<uint64_t>(b)});
}

// ---- Figures shared by the routines -------------------------------------------------------

float CRezude::Hypot(float run, float rise)
{
    // Widened before squaring, so only the final root is rounded to a Single.
    const double x = run;
    const double y = rise;
    return common::ToSingle(std::sqrt(x * x + y * y));
}

float CRezude::PlumbCutLength(double slope, float depth, double run)
{
    const double d = depth;
    // Rounded to a Single before it is squared, which can affect the last digits of the result.
    // Slope 9 over 12 at depth 8 gives a rise of 6 and a cut of 10.
    const double rise = common::ToSingle(slope * d / run);
    return common::ToSingle(std::sqrt(rise * rise + d * d));
}

float CRezude::RoundedDegrees(float slope) const
{
    const double den = m_SlopeDenominator;
    // A slope of 8 over 12 gives about 33.69007 degrees, stored as 33.69; AngleOfSlope keeps the
    // unrounded angle.
    return common::ToSingle(
        common::RoundHalfEven(std::atan(static_cast<double>(slope) / den) * engine::kRadToDeg, 2));
}

// ---- The Calculated event ----------------------------------------------------------------

CRezude::CalculatedToken CRezude::AddCalculatedListener(std::function<void()> listener)
{
    return calculated_.Add(std::move(listener));
}

void CRezude::RemoveCalculatedListener(CalculatedToken token)
{
    calculated_.Remove(token);
}

void CRezude::RaiseCalculated()
{
    calculated_.Raise();
}

CRezude::CalculatedToken CRezude::Listeners::Add(std::function<void()> listener)
{
    // Tokens count upward and are not reused after a removal, so a stale token cannot match a
    // later listener of this object.
    const CalculatedToken token = next_++;
    entries_.push_back(
        {token, std::make_shared<const std::function<void()>>(std::move(listener))});
    return token;
}

void CRezude::Listeners::Remove(CalculatedToken token)
{
    // A token that is unknown or already removed matches nothing and leaves the list unchanged.
    std::erase_if(entries_, [token](const Entry& e) { return e.token == token; });
}

bool CRezude::Listeners::Contains(CalculatedToken token) const
{
    return std::any_of(entries_.begin(), entries_.end(),
                       [token](const Entry& e) { return e.token == token; });
}

void CRezude::Listeners::Raise()
{
    // Listeners may add or remove listeners and calculate again (nested events), so the
    // event runs over a snapshot; the shared pointers keep each callable alive while it runs
    // even if it removes itself.
    const std::vector<Entry> snapshot = entries_;
    for (const Entry& e : snapshot) {
        // The snapshot still holds entries removed by an earlier listener in this event; the live
        // list tells which to skip.
        if (!Contains(e.token))
            continue;
        // Calling an empty std::function would throw std::bad_function_call and end the event
        // early.
        if (*e.listener)
            (*e.listener)();
    }
}
