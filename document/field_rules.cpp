#include "document/field_rules.h"

#include <algorithm>
#include <cmath>

#include "common/fixed_text.h"
#include "common/numbers.h"
#include "engine/angles.h"
#include "engine/rezude.h"

namespace document {

namespace {

// The lengths a project file's seven significant digits write and read back to the unit the
// fields show (field_rules.h): sixteenths to 100000", whole millimetres to 10^7.
constexpr double kLongestInches = 100000.0;
constexpr double kLongestMillimetres = 10000000.0;
// A rise at most 50 times its run and at least 1/1000 of it.
constexpr int kSteepestRatio = 50;
constexpr int kFlattestParts = 1000;
constexpr double kSteepestInches = kSteepestRatio * 12.0;
constexpr double kSteepestMillimetres = kSteepestRatio * 1000.0;
constexpr double kFlattestInches = 12.0 / kFlattestParts;
constexpr double kFlattestMillimetres = 1000.0 / kFlattestParts;
constexpr int kLargestBoardInches = 100;
constexpr int kLargestBoardMillimetres = 2540;
constexpr int kLeastSpacingInches = 1;
constexpr int kLeastSpacingMillimetres = 1;

constexpr auto kRiseTooSmall =
    "A slope cannot rise less than 1/" + common::WholeText<kFlattestParts>() + " of its run";
constexpr auto kRiseTooLarge = "A slope cannot rise more than " + common::WholeText<kSteepestRatio>() + " times its run";
constexpr const char* kLumberNotAbove0 = "A lumber size must be greater than 0";
constexpr auto kLumberTooLarge = "A lumber size cannot be more than " + common::WholeText<kLargestBoardInches>() +
                                 "\" (" + common::WholeText<kLargestBoardMillimetres>() + " mm)";
constexpr const char* kSpacingNotAbove0 = "The rezude spacing must be greater than 0";
constexpr auto kSpacingTooSmall = "The rezude spacing cannot be less than " +
                                  common::WholeText<kLeastSpacingInches>() + "\" (" +
                                  common::WholeText<kLeastSpacingMillimetres>() + " mm)";
constexpr const char* kBayAngleRange = "Bay Angle must be between 0 and 90 degrees";

} // namespace

const LengthWords kRiseWords{"slope", kRiseTooLarge.c_str()};
const LengthWords kSlopeRunWords{"slope", kRiseTooSmall.c_str()};
const LengthWords kBayAngleWords{"bay angle", kBayAngleRange, kNotDegrees};
const LengthWords kLumberWords{"lumber size", kLumberTooLarge.c_str()};

namespace {

// Field, negative taken, 0 taken, largest and smallest (in, mm), what it holds, the reasons
// (negative, 0, too small, too large).
constexpr FieldRule kRules[] = {
    {Field::Run, false, true, kLongestInches, kLongestMillimetres, 0, 0, "run", "A run cannot be negative", nullptr,
     nullptr, kRunTooLong},
    {Field::RoofRun, false, false, kLongestInches, kLongestMillimetres, 0, 0, "run", "A run cannot be negative",
     "This roof needs a run other than 0", nullptr, kRunTooLong},
    {Field::Overhang, false, true, kLongestInches, kLongestMillimetres, 0, 0, "overhang",
     "An overhang cannot be negative", nullptr, nullptr, kOverhangTooLong},
    {Field::Rise, false, false, kSteepestInches, kSteepestMillimetres, kFlattestInches, kFlattestMillimetres, "slope",
     "A rise cannot be negative", "A slope needs a rise other than 0", kRiseTooSmall.c_str(), kRiseTooLarge.c_str()},
    {Field::Heel, true, true, kLongestInches, kLongestMillimetres, 0, 0, "heel", nullptr, nullptr, nullptr,
     kHeelTooLong},
    {Field::Seat, true, true, kLongestInches, kLongestMillimetres, 0, 0, "seat cut", nullptr, nullptr, nullptr,
     kSeatTooLong},
    {Field::Lumber, false, false, kLargestBoardInches, kLargestBoardMillimetres, 0, 0, "lumber size",
     kLumberNotAbove0, kLumberNotAbove0, nullptr, kLumberTooLarge.c_str()},
    {Field::Board, false, true, kLargestBoardInches, kLargestBoardMillimetres, 0, 0, "lumber size",
     "A lumber size cannot be less than 0", nullptr, nullptr, kLumberTooLarge.c_str()},
    {Field::Kneewall, false, true, kLongestInches, kLongestMillimetres, 0, 0, "kneewall",
     "A kneewall height cannot be negative", nullptr, nullptr, kKneewallTooLong},
    {Field::BayLength, false, true, kLongestInches, kLongestMillimetres, 0, 0, "bay dimension",
     "A bay dimension cannot be negative", nullptr, nullptr, kBayTooLong},
    {Field::BayAngle, false, true, 90, 90, 0, 0, "bay angle", kBayAngleRange, nullptr, nullptr, kBayAngleRange},
    {Field::Spacing, false, false, kLongestInches, kLongestMillimetres, kLeastSpacingInches, kLeastSpacingMillimetres,
     "spacing", kSpacingNotAbove0, kSpacingNotAbove0, kSpacingTooSmall.c_str(), kSpacingTooLong},
    {Field::Height, true, true, kLongestInches, kLongestMillimetres, 0, 0, "length", nullptr, nullptr, nullptr,
     kLengthTooLong},
    {Field::GambrelHeight, false, true, kLongestInches, kLongestMillimetres, 0, 0, "length",
     "A gambrel's height cannot be negative", nullptr, nullptr, kLengthTooLong},
    {Field::LastCommon, true, true, kLongestInches, kLongestMillimetres, 0, 0, kLastCommonWords.what, nullptr,
     nullptr, nullptr, kLastCommonWords.tooLarge},
};

} // namespace

std::span<const FieldRule> FieldRules()
{
    return kRules;
}

const FieldRule& RuleOf(Field field)
{
    return kRules[static_cast<std::size_t>(field)];
}

Fault FaultOf(Field field, double value, bool millimetres)
{
    const FieldRule& rule = RuleOf(field);
    // Beyond every length (or not finite) a value is too large whatever its sign, as its text
    // typed is (LengthTextFault): not a negative run or a lumber size below 0.
    if (!(std::fabs(value) <= LargestLength(millimetres)))
        return Fault::TooLarge;
    if (value < 0 && !rule.negativeTaken)
        return Fault::Negative;
    // Not finite, or beyond the largest.
    if (!(std::fabs(value) <= (millimetres ? rule.largestMillimetres : rule.largestInches)))
        return Fault::TooLarge;
    if (value == 0)
        return rule.zeroTaken ? Fault::None : Fault::Zero;
    if (std::fabs(value) < (millimetres ? rule.smallestMillimetres : rule.smallestInches))
        return Fault::TooSmall;
    return Fault::None;
}

const char* ReasonOf(Field field, Fault fault)
{
    const FieldRule& rule = RuleOf(field);
    switch (fault) {
    case Fault::Negative: return rule.negative;
    case Fault::Zero: return rule.zero;
    case Fault::TooSmall: return rule.tooSmall;
    case Fault::TooLarge: return rule.tooLarge;
    case Fault::None: break;
    }
    return nullptr;
}

std::string RefusalOf(Field field, Fault fault)
{
    const char* reason = ReasonOf(field, fault);
    return reason ? RefusalOf(reason, RuleOf(field).what) : std::string();
}

double LargestLength(bool millimetres)
{
    return millimetres ? kLongestMillimetres : kLongestInches;
}

namespace {

// Beyond this no field shows a length in units: the converter writes its plain number.
constexpr double kBeyondEveryField = 1e15;

// The converter of a field of `field` in the unit system, with the units the panel gives
// it (app/unit_system.cpp): feet, inches and sixteenths or millimetres; the slopes and the
// bay angle plain numbers, four places or whole.
void ShowAs(controls::MzrConverter& converter, Field field, bool millimetres)
{
    const bool plain = field == Field::Rise || field == Field::BayAngle;
    converter.SetBaseUnits(millimetres ? controls::MillimeterBase : controls::InchBase);
    converter.SetUnits(millimetres ? controls::Millimeters : plain ? controls::DecInch : controls::FractMezur);
    converter.SetDecimalPlaces(millimetres ? 0 : 4);
    converter.SetShowUnits(!plain);
}

} // namespace

double AsShown(Field field, double value, bool millimetres)
{
    if (!(std::fabs(value) < kBeyondEveryField))
        return value;
    controls::MzrConverter converter;
    ShowAs(converter, field, millimetres);
    return converter.Mezur2Inch(std::string_view(converter.Inch2Mezur(value)));
}

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

} // namespace

TextFault LengthTextFault(std::string_view text, const controls::MzrConverter& converter)
{
    std::string_view trimmed = text;
    while (!trimmed.empty() && IsSpace(trimmed.front()))
        trimmed.remove_prefix(1);
    while (!trimmed.empty() && IsSpace(trimmed.back()))
        trimmed.remove_suffix(1);
    if (!trimmed.empty() && std::none_of(trimmed.begin(), trimmed.end(), IsDigit))
        return TextFault::NotALength;
    // The group mark where the locale's decimal mark is the other one: a comma beside a
    // decimal point, a point beside a decimal comma.
    const bool decimalComma = converter.LocaleDecimalMark() == ',';
    const char group = decimalComma ? '.' : ',';
    const TextFault misread = decimalComma ? TextFault::Point : TextFault::Comma;
    // A feet-and-inches form (a foot or inch mark, a fraction) groups no thousands of feet or
    // inches: its group mark was meant as the decimal one (5'6.5" beside a decimal comma,
    // 12,5' beside a decimal point), and the reading would drop it or read 1.250" as 1 1/4"
    // where 1.250 is 1250.
    if (trimmed.find_first_of("'\"/") != std::string_view::npos) {
        if (trimmed.find(group) != std::string_view::npos)
            return misread;
    } else {
        // Elsewhere a group mark groups three digits and no more (12,345); any other was meant
        // as the decimal mark, which the reading would drop (3650,5 as 36505) or not take
        // (300.5 in a millimetre field beside a decimal comma).
        for (std::size_t i = 0; i < trimmed.size(); ++i) {
            if (trimmed[i] != group)
                continue;
            // Nor does one before any digit (.5 beside a decimal comma, -,5 beside a point).
            if (i == 0 || !IsDigit(trimmed[i - 1]))
                return misread;
            std::size_t digits = 0;
            while (i + 1 + digits < trimmed.size() && IsDigit(trimmed[i + 1 + digits]))
                ++digits;
            if (digits != 3)
                return misread;
            // Nor does a mark after a first group that starts with 0 (0,125 as 125).
            std::size_t first = i;
            while (first > 0 && (IsDigit(trimmed[first - 1]) || trimmed[first - 1] == group))
                --first;
            if (trimmed[first] == '0')
                return misread;
        }
    }
    // A length read only in part would be taken as another length than the one given.
    const controls::LengthCheck check = converter.CheckLength(text);
    if (!check.whole)
        return TextFault::NotALength;
    const bool millimetres = converter.BaseUnits() == controls::MillimeterBase;
    if (check.overflow ||
        std::fabs(AsShown(Field::Run, converter.Mezur2Inch(text), millimetres)) > LargestLength(millimetres))
        return TextFault::TooLarge;
    return TextFault::None;
}

double RiseOfText(std::string_view text, const controls::MzrConverter& converter, double unitRun)
{
    const double number = converter.Mezur2Inch(text);
    return text.find('%') == std::string_view::npos ? number : number * (unitRun / 100);
}

void ShowRiseAsHeld(PairField& box)
{
    const double rise = box.LeftValue();
    const std::string own = box.LeftTextOf(rise);
    if (box.LeftText() != own && box.LeftShownValue(rise) == rise)
        box.SetLeftText(own);
}

const char* ReasonOf(const LengthWords& words, TextFault fault)
{
    switch (fault) {
    case TextFault::NotALength: return words.notA;
    case TextFault::Comma: return kCommaForThePoint;
    case TextFault::Point: return kPointForTheComma;
    case TextFault::TooLarge: return words.tooLarge;
    case TextFault::None: break;
    }
    return nullptr;
}

std::string RefusalOf(const LengthWords& words, TextFault fault)
{
    const char* reason = ReasonOf(words, fault);
    return reason ? RefusalOf(reason, words.what) : std::string();
}

const char* JackFault(double run, double overhang, double rise, double hipEndRise, double spacing)
{
    if (!(spacing >= 1))
        return nullptr;
    // The longer side: the hip end's when it is the flatter.
    const double scale = hipEndRise > 0 && hipEndRise < rise ? rise / hipEndRise : 1.0;
    const double side = common::RoundHalfEven(scale * (run + overhang));
    const double jacks = std::trunc(side / common::RoundHalfEven(spacing));
    return jacks <= kMostJacks ? nullptr : kTooManyJacks;
}

const char* AdditionFault(double additionRise, double mainRise)
{
    if (!(additionRise > 0) || !(mainRise > 0))
        return nullptr;
    return additionRise / mainRise <= kBlindValleyRatio ? nullptr : kAdditionTooSteep;
}

RegularGambrelRuns RegularGambrel(double lowerSpan, double overhang)
{
    using common::ToSingle;
    const float L = ToSingle(lowerSpan);
    const float R = ToSingle(static_cast<double>(L) / 2 + ToSingle(overhang));
    RegularGambrelRuns runs{};
    runs.topRun = ToSingle(std::sqrt(static_cast<double>(R) * R / 2));
    runs.upperSpan = ToSingle(2.0 * runs.topRun);
    runs.bottomRun = ToSingle((static_cast<double>(L) - runs.upperSpan) / 2);
    return runs;
}

namespace {

// The runs the two rezudes are cut over, as their calculation works them out of the figures.
struct AdjustedRuns {
    float bottom;
    float top;
};

AdjustedRuns AdjustedRunsOf(const GambrelFigures& f, double unitRun)
{
    using common::ToSingle;
    const float thickness = ToSingle(f.ridgeThickness);
    const float run = ToSingle(unitRun);
    const float upper = ToSingle(f.upperRise);
    const float lower = ToSingle(f.lowerRise);
    const double bottomCut = f.purlins ? engine::BottomPurlinCut(lower, upper, thickness, run).allowance : 0.0f;
    const double topCut = f.purlins ? engine::TopPurlinCut(upper, lower, thickness, run).allowance : 0.0f;
    const double ridge = ToSingle(thickness / 2.0);
    return {ToSingle(ToSingle(f.bottomRun) - bottomCut), ToSingle(ToSingle(f.upperSpan / 2.0) - ridge - topCut)};
}

} // namespace

const char* GambrelFault(const GambrelFigures& f, double unitRun, bool millimetres)
{
    if (!(f.upperSpan >= 0))
        return kGambrelUpperSpanNegative;
    if (!(f.bottomRun >= 0))
        return f.regular ? kRegularGambrelOverhang : kGambrelBreaksOutside;
    if (const char* reason = ReasonOf(Field::Run, FaultOf(Field::Run, f.upperSpan, millimetres)))
        return reason;
    for (const double rise : {f.upperRise, f.lowerRise})
        if (const char* reason = ReasonOf(Field::Rise, FaultOf(Field::Rise, rise, millimetres)))
            return reason;
    // A run left 0 where an allowance comes off it has its cut at the joint standing on the
    // wall line, over a birdsmouth left no seat: no more cut than one below 0.
    const AdjustedRuns adjusted = AdjustedRunsOf(f, unitRun);
    const auto uncut = [](float left, double run) { return !(left >= 0) || (left == 0 && run > 0); };
    if (uncut(adjusted.bottom, common::ToSingle(f.bottomRun)))
        return f.regular ? kRegularGambrelOverhang : kGambrelPurlinsOutside;
    if (uncut(adjusted.top, common::ToSingle(f.upperSpan / 2.0)))
        return kGambrelUpperSpanTooNarrow;
    // The deepest heel: the plumb cut of the deepest board at the steepest slope.
    const double steepest = (millimetres ? kSteepestMillimetres : kSteepestInches) / unitRun;
    const double deepestHeel =
        (millimetres ? kLargestBoardMillimetres : kLargestBoardInches) * std::sqrt(1 + steepest * steepest);
    const double highest = LargestLength(millimetres) - deepestHeel;
    const double upper = f.upperRise * (f.upperSpan / 2) / unitRun;
    const double lower = f.lowerRise * f.bottomRun / unitRun;
    if (!(upper <= highest) || !(lower <= highest))
        return kGambrelTooHigh;
    return nullptr;
}

const char* SlopeAngleFault(double degrees)
{
    if (degrees == 0)
        return kSlopeAngleZero;
    if (!(degrees > 0 && degrees < 90))
        return kSlopeAngleRange;
    return nullptr;
}

std::string RefusalOf(const char* reason, const char* what)
{
    return std::string(reason) + ": the " + what + " was not changed.";
}

namespace {

// The toolbar's boxes write a length with the window's converter in fractional inches
// (app/unit_system.cpp gives it four places, sixteenths and marks) or whole millimetres
// without a mark.
void BoxUnits(controls::MzrConverter& converter, bool millimetres)
{
    converter.SetBaseUnits(millimetres ? controls::MillimeterBase : controls::InchBase);
    converter.SetUnits(millimetres ? controls::Millimeters : controls::FractInch);
    converter.SetDecimalPlaces(millimetres ? 0 : 4);
    converter.SetShowUnits(!millimetres);
}

} // namespace

std::string BoxLength(double value, bool millimetres)
{
    controls::MzrConverter converter;
    BoxUnits(converter, millimetres);
    return converter.Inch2Mezur(value);
}

double SpacingOf(std::string_view text, bool millimetres, char decimalMark)
{
    controls::MzrConverter converter(decimalMark);
    BoxUnits(converter, millimetres);
    return converter.Mezur2Inch(std::string_view(converter.Inch2Mezur(text)));
}

std::string UpperFasciaFault(double height, double depth, bool millimetres)
{
    const double shownHeight = AsShown(Field::Board, height, millimetres);
    const double shownDepth = AsShown(Field::Lumber, depth, millimetres);
    if (shownHeight >= 0 && shownHeight <= shownDepth)
        return {};
    return "The upper fascia height must be between 0 and the rezude depth (" + BoxLength(shownDepth, millimetres) +
           ")";
}

const char* HipEndFault(double run, double overhang, double rise, double hipEndRise, bool millimetres,
                        bool equalOverhangs)
{
    if (!(rise > 0) || !(hipEndRise > 0))
        return nullptr;
    const double ratio = rise > hipEndRise ? rise / hipEndRise : hipEndRise / rise;
    const double lengths = ratio * (std::fabs(run) + std::fabs(overhang));
    if (lengths > kHipEndLengths * LargestLength(millimetres))
        return kHipEndTooFar;
    if (equalOverhangs && hipEndRise > rise && rise / hipEndRise * (run + overhang) < overhang)
        return kHipEndPastRidge;
    return nullptr;
}

float BaySideWall(double projection, double angle)
{
    if (angle == 90)
        return common::ToSingle(projection);
    float t = common::ToSingle(90 - angle);
    t = common::ToSingle(projection * std::tan(t * engine::kDegToRad));
    return common::ToSingle(std::sqrt(static_cast<double>(t) * t + projection * projection));
}

namespace {

// A bay length as its field shows it.
double BayLengthShown(double value, bool millimetres)
{
    return AsShown(Field::BayLength, value, millimetres);
}

// The projection the solver works out of the face, back and angle: half the difference of back
// and face, shown, over tan(90 - angle), shown.
double BayProjectionOf(double face, double back, double angle, bool millimetres)
{
    const double half = BayLengthShown((back - face) / 2, millimetres);
    return BayLengthShown(half / std::tan(engine::kHalfPi - angle * engine::kDegToRad), millimetres);
}

// What the side walls run along the wall, projection x tan(90 - angle), as its field shows it.
double BayRunAlongWall(double projection, double angle, bool millimetres)
{
    return BayLengthShown(projection * std::tan((90 - angle) * engine::kDegToRad), millimetres);
}

// The angle the solver works out of the projection, face and back: 90 where back and face are
// as wide; else the arctangent of the projection over half their difference, in imperial the
// ratio, its radians and the degrees each as the angle's field shows it, in metric (whole
// degrees) the degrees alone.
double BayAngleOf(double projection, double face, double back, bool millimetres)
{
    if (back == face)
        return 90;
    const auto shown = [millimetres](double value) { return AsShown(Field::BayAngle, value, millimetres); };
    if (millimetres)
        return shown(std::atan(projection / ((back - face) / 2)) * engine::kRadToDeg);
    const double ratio = shown(projection / ((back - face) / 2));
    return shown(shown(std::atan(ratio)) * engine::kRadToDeg);
}

bool TooLongForABay(double length, bool millimetres)
{
    return FaultOf(Field::BayLength, length, millimetres) == Fault::TooLarge;
}

} // namespace

const char* BayFault(double projection, double face, double back, double angle, bool millimetres)
{
    const int missing = (projection == 0) + (face == 0) + (back == 0) + (angle == 0);
    if (missing > 1)
        return nullptr;
    // The one not entered, worked out as the solver works it.
    if (projection == 0) {
        if (angle == 90)
            return kBayRightAngleProjection;
        projection = BayProjectionOf(face, back, angle, millimetres);
    } else if (face == 0) {
        face = BayLengthShown(back - 2 * BayRunAlongWall(projection, angle, millimetres), millimetres);
    } else if (back == 0) {
        back = BayLengthShown(2 * BayRunAlongWall(projection, angle, millimetres) + face, millimetres);
    } else if (angle == 0) {
        angle = BayAngleOf(projection, face, back, millimetres);
    }
    if (!(projection > 0) || !(angle > 0 && angle <= 90))
        return kBayFaceNotNarrower;
    if (!(face > 0) || !(back > 0))
        return kBayHipsCross;
    const char* tooLong = RuleOf(Field::BayLength).tooLarge;
    if (TooLongForABay(projection, millimetres) || TooLongForABay(face, millimetres) ||
        TooLongForABay(back, millimetres))
        return tooLong;
    const auto crosses = [&](double p) { return back < 2.0 * BaySideWall(p, angle); };
    if (angle == 90) {
        // No projection is worked out: the back is, and it is the face.
        if (back != face)
            return kBayRightAngleBack;
    } else {
        // The projection worked out again, as a face, back or angle entered next works it out.
        const double again = BayProjectionOf(face, back, angle, millimetres);
        if (!(again > 0))
            return kBayFaceNotNarrower;
        if (TooLongForABay(again, millimetres))
            return tooLong;
        if (crosses(again))
            return kBayHipsCross;
    }
    return crosses(projection) ? kBayHipsCross : nullptr;
}

const char* DutchEndFault(float mainRun, double dutchRun, bool millimetres)
{
    const double back = AsShown(Field::BayLength, static_cast<double>(mainRun + mainRun), millimetres);
    if (back > LargestLength(millimetres))
        return kDutchHipTooWide;
    if (dutchRun == 0)
        return nullptr;
    return back < 2.0 * BaySideWall(dutchRun, 90) ? kDutchRunTooLong : nullptr;
}

} // namespace document
