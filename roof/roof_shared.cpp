#include "roof/roof_shared.h"

#include <algorithm>
#include <cmath>

#include "common/numbers.h"
#include "common/numtext.h"
#include "document/document_state.h"
#include "document/panel_fields.h"
#include "document/project_file.h"
#include "engine/angles.h"

namespace roof::detail {

namespace {

char DecimalMark(const document::Document& doc)
{
    return doc.state.MzrConverter1.LocaleDecimalMark();
}

} // namespace

std::string SingleText(const document::Document& doc, float value)
{
    return common::GeneralNumber(static_cast<double>(value), common::kSingleDigits, DecimalMark(doc));
}

std::string DoubleText(const document::Document& doc, double value)
{
    return common::GeneralNumber(value, common::kDoubleDigits, DecimalMark(doc));
}

double ReadNumber(const document::Document& doc, const std::string& text)
{
    std::string plain = text;
    std::replace(plain.begin(), plain.end(), DecimalMark(doc), '.');
    return common::LeadingNumber(plain);
}

namespace {

// `value` in plain decimals, at most `digits` of them: an angle's text never holds an exponent.
std::string PlainText(const document::Document& doc, double value, int digits)
{
    return common::DecimalNumber(value, digits, DecimalMark(doc));
}

} // namespace

std::string AngleTextOfRise(const document::Document& doc, double rise)
{
    const double d = doc.state.SlopeDenominator;
    const double own = engine::AngleOfRise(d, rise);
    const float angle = common::ToSingle(own);
    const auto readsBack = [&](const std::string& text) {
        const double read = ReadNumber(doc, text);
        return common::ToSingle(read) == angle &&
               common::ToSingle(engine::RiseOfAngle(d, read)) == common::ToSingle(rise);
    };
    const std::string single = PlainText(doc, angle, common::kSingleDigits);
    if (readsBack(single))
        return single;
    // A digit or two more than the Single's seven read back so; the box shows a text of
    // nine or ten characters whole, where fifteen digits run past its edge.
    for (int digits = common::kSingleDigits; digits < common::kDoubleDigits; ++digits) {
        std::string text = PlainText(doc, own, digits);
        if (readsBack(text))
            return text;
    }
    return PlainText(doc, own, common::kDoubleDigits);
}

std::string AngleText(const document::Document& doc, float angle, float rise)
{
    if (common::ToSingle(engine::AngleOfRise(doc.state.SlopeDenominator, rise)) == angle)
        return AngleTextOfRise(doc, rise);
    const std::string single = SingleText(doc, angle);
    if (single == PlainText(doc, angle, common::kSingleDigits))
        return single;
    // A small angle: the fewest decimals that read back as its Single.
    for (int digits = common::kSingleDigits; digits < common::kDoubleDigits; ++digits) {
        std::string text = PlainText(doc, angle, digits);
        if (common::ToSingle(ReadNumber(doc, text)) == angle)
            return text;
    }
    return PlainText(doc, angle, common::kDoubleDigits);
}

void ShowAngle(const document::Document& doc, document::ListField& list, float angle, float rise)
{
    if (common::ToSingle(ReadNumber(doc, list.Text())) != angle)
        list.SetText(AngleText(doc, angle, rise));
}

void ShowAngleOfRise(const document::Document& doc, document::ListField& list, float rise)
{
    const double d = doc.state.SlopeDenominator;
    const double shown = ReadNumber(doc, list.Text());
    const double own = std::atan(rise / d) * engine::kRadToDeg;
    if (common::ToSingle(d * std::tan(shown * engine::kDegToRad)) == rise || document::AngleAsPrinted(shown, own))
        return;
    list.SetText(AngleTextOfRise(doc, rise));
}

float OctagonHipRunOfRun(const document::Document& doc, float run)
{
    const float full = common::ToSingle(static_cast<double>(run) / engine::kCos22_5);
    return common::ToSingle(doc.panel.FtSpan(2).ShownValue(static_cast<double>(full)));
}

float OctagonRunOfHipRun(const document::Document& doc, float hipRun)
{
    const float full = common::ToSingle(static_cast<double>(hipRun) * engine::kCos22_5);
    const float shown = common::ToSingle(doc.panel.FtSpan(0).ShownValue(static_cast<double>(full)));
    const float hipRunShown = common::ToSingle(doc.panel.FtSpan(2).ShownValue(static_cast<double>(hipRun)));
    return OctagonHipRunOfRun(doc, shown) == hipRunShown ? shown : full;
}

bool TakeLockedAsShown(document::Document& doc, CRezude& r, int index)
{
    const bool heel = r.HeelLocked();
    if (!heel && !r.SeatLocked())
        return false;
    document::LengthField& field = heel ? doc.panel.FtHeel(index) : doc.panel.FtSeat(index);
    const float held = heel ? r.Heel() : r.Seat();
    const float shown = common::ToSingle(field.ShownValue(static_cast<double>(held)));
    if (shown == held || !std::isfinite(held))
        return false;
    if (heel)
        r.Heel(shown);
    else
        r.Seat(shown);
    return true;
}

void CopyInputs(platform::StepRunner& run, const CRezude& from, CRezude& to, std::span<const Shared> members)
{
    for (const Shared& member : members)
        run([&] { member.Copy(from, to); });
}

namespace {

using R = CRezude;

// Which moments copy a row of the dutch table.
enum class When { Both, OnlyChosen, OnlyFollowed };

struct DutchRow {
    Shared member;
    When when;
    // The row gives 0 when the dutch hip has no ledger board, at both moments: the ledger
    // choice lasts over a unit switch and a new roof choice, and the dutch rezude rests on
    // the board the choice shows.
    bool zeroWithoutLedger = false;
};

// The two moments truly differ: the choice takes the main rezude's heel and seat as they are;
// a later calculation takes the common heel and seat it worked out and the locks. Both take the hip lumber, so that hip
// lumber typed on a dutch hip is the lumber its hip is worked out with and printed as. The choice runs
// after the main rezude's first calculation, so its shared rows are copied twice then; they
// are copied again because that calculation may have failed before its handler ran.
constexpr DutchRow kDutchShared[] = {
    // The angle with the slope: the dutch sheets print the two side by side.
    {{&R::Slope, &R::Slope}, When::Both},
    {{&R::degrees, &R::degrees}, When::Both},
    {{&R::Depth, &R::Depth}, When::Both},
    {{&R::Thickness, &R::Thickness}, When::Both},
    {{&R::FasciaHeight, &R::FasciaHeight}, When::Both},
    {{&R::FasciaThickness, &R::FasciaThickness}, When::Both},
    {{&R::Heel, &R::Heel}, When::OnlyChosen},
    {{&R::CommonHeel, &R::Heel}, When::OnlyFollowed},
    {{&R::Seat, &R::Seat}, When::OnlyChosen},
    {{&R::CommonSeat, &R::Seat}, When::OnlyFollowed},
    {{&R::HipValDepth, &R::HipValDepth}, When::Both},
    {{&R::HipValThickness, &R::HipValThickness}, When::Both},
    {{&R::RidgeDepth, &R::RidgeDepth}, When::Both},
    {{&R::RidgeThickness, &R::RidgeThickness}, When::Both, true},
    {{&R::Overhang, &R::Overhang}, When::Both},
    {{&R::HeelLocked, &R::HeelLocked}, When::OnlyFollowed},
    {{&R::SeatLocked, &R::SeatLocked}, When::OnlyFollowed},
};

} // namespace

void CopyDutchInputs(platform::StepRunner& run, const CRezude& main, CRezude& dutch, DutchMoment moment,
                     bool ledger)
{
    const bool followed = moment == DutchMoment::Followed;
    for (const DutchRow& row : kDutchShared) {
        if (row.when == (followed ? When::OnlyChosen : When::OnlyFollowed))
            continue;
        if (row.zeroWithoutLedger && !ledger)
            run([&] { row.member.Clear(dutch); });
        else
            run([&] { row.member.Copy(main, dutch); });
    }
}

} // namespace roof::detail
