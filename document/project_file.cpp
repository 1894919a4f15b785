#include "document/project_file.h"

#include <cmath>
#include <algorithm>
#include <initializer_list>
#include <span>

#include "common/error.h"
#include "common/kinds.h"
#include "common/numbers.h"
#include "common/numtext.h"
#include "controls/core/mzr_converter.h"
#include "document/document_state.h"
#include "document/field_rules.h"
#include "document/panel_fields.h"
#include "document/roof_runs.h"
#include "engine/angles.h"
#include "platform/profile_file.h"

namespace document {

namespace {

// ---- the key tables ------------------------------------------------------------------------------

enum class Form : int8_t {
    Number, // a Single in the general format; read only as a number (common::PlainNumber)
    Flag,   // "True" or "False"
    State,  // a check box's value; a number, read rounded, 0 to 2
    Code,   // "0" or "1"; a number
    Type,   // the roof type code; a number
    Text,   // a control's text
};

// The forms the program writes as numbers: a file's value of these is read only when it is a
// number as a whole (a text such as 10ft, 12'-6" or 3,5 would read by its leading number
// as another value than the one meant).
constexpr bool WrittenAsNumber(Form form)
{
    return form == Form::Number || form == Form::State || form == Form::Code || form == Form::Type;
}

// The roof types as a set of bits, one per code 0 to 13.
using RoofTypes = uint32_t;
using RT = common::RoofType;
constexpr RoofTypes Types(std::initializer_list<int> codes)
{
    RoofTypes set = 0;
    for (const int code : codes)
        set |= RoofTypes{1} << code;
    return set;
}
constexpr RoofTypes Types(std::initializer_list<RT> types)
{
    RoofTypes set = 0;
    for (const RT type : types)
        set |= RoofTypes{1} << common::Stored(type);
    return set;
}
// Every roof type a file may store, the bay's older code 6 among them.
constexpr RoofTypes kEvery = Types({0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13});
constexpr RoofTypes kNone = 0;
constexpr RoofTypes kGambrel = Types({RT::Gambrel});
constexpr bool In(RoofTypes set, int32_t code)
{
    return code >= 0 && code < 32 && (set & (RoofTypes{1} << code)) != 0;
}

// How the loader checks a value before anything is applied, besides its form.
enum class Check : int8_t {
    None,
    Single, // its number must fit a Single (it goes into a rezude)
};

// How the panel's field that takes a value reads it, for the rule the value must meet before
// the load applies it (document/field_rules.h): what is refused when typed is refused when
// read.
enum class Reads : int8_t {
    Nothing, // no field's rule of its own: a flag, a choice, a text only shown; the upper fascia,
             // judged against the rezude's depth as its box judges it (CheckUpperFascia)
    Number,  // the Single the rezude takes
    Length,  // the field's text, read by the length converter in the file's unit system
};

using Getter = std::string (*)(Document&);
using Putter = void (*)(Document&, const ProjectFile&, const char* key);

struct KeySpec {
    const char* key;
    Form form;
    // The text the loader takes when the file lacks the key; nullptr for the keys older
    // files lack, which the loader applies only when present.
    const char* readDefault;
    RoofTypes readFor;
    Check check;
    Getter get;
    // Which step of a load applies the value, and how (nullptr for the window's own steps).
    ApplyStep step = ApplyStep::Own;
    Putter put = nullptr;
    Reads reads = Reads::Nothing;
    Field field = Field::Run;
    // The roof types whose calculation works the value out from other keys: only its size
    // counts (the rule of a length of either sign).
    RoofTypes solvedFor = kNone;
    // The roof types whose rezude takes a Single-checked value as a number; for the others
    // it is a text only shown (the degree lists of the second slope and of the hip end).
    RoofTypes numberFor = kEvery;
    // The roof types where no field takes a lumber size of the key (the dual slope's rear
    // valley lumber, which it keeps at 0): only a board's size counts.
    RoofTypes unusedFor = kNone;
    // A field's text that the field refuses by the rules of a typed length
    // (document/field_rules.h), with these words (a rise's box reads a length too); null for
    // a value the program writes as a number.
    const LengthWords* typedAs = nullptr;
    // The roof types whose calculation may have worked the value out when it was saved (the
    // octagon's run from its hip run): it is judged as its field shows it, like every value,
    // but kept in full (within the rule) rather than taken as shown.
    RoofTypes inFullFor = kNone;
    // The lock key under which the value is the field's (a heel, a seat): unlocked, the rezude
    // works it out and no rule of a field holds it. A load sets the heel's box before the
    // seat's, and the seat's lock turned on turns the heel's off: `clearedBy` is that later
    // lock. `lockedFor`: the roof types whose rezude takes the lock its boxes show (the
    // unequal span valley's long valley follows the short one's heel, seat and locks).
    const char* lockedBy = nullptr;
    const char* clearedBy = nullptr;
    RoofTypes lockedFor = kNone;
};

// A key whose text a field takes as a typed length, refused for what typing refuses.
constexpr KeySpec TypedLength(KeySpec row, const LengthWords& words)
{
    row.typedAs = &words;
    return row;
}

// A key whose value is a field's only while its lock is on (and not turned off by the other
// lock of the set), for the roof types given.
constexpr KeySpec LockedBy(KeySpec row, const char* lock, const char* clearedBy, RoofTypes types)
{
    row.lockedBy = lock;
    row.clearedBy = clearedBy;
    row.lockedFor = types;
    return row;
}

// A key whose value the roof types' calculation may have worked out, kept in full.
constexpr KeySpec InFullFor(KeySpec row, RoofTypes types)
{
    row.inFullFor = types;
    return row;
}

struct Group {
    RoofTypes writtenFor;
    std::span<const KeySpec> keys;
};

CRezude& R1(Document& d) { return common::Need(d.state.Rezude1); }
CRezude& R2(Document& d) { return common::Need(d.state.Rezude2); }
std::string Flag(bool on) { return on ? "True" : "False"; }
std::string Num(float v) { return ProjectNumber(v); }

// The angle a project gives with a slope: the degree list's as saved where it is that
// slope's angle as printed (an angle typed, whose slope the file keeps to seven digits),
// else the slope's own, as a new window gives it: a list row's two places, or the angle of
// an earlier roof type's slope (the gambrel's 67.5 beside a hip's 5/12), are not kept.
float AngleWithSlope(const CRezude& r, float slope, float saved)
{
    const float own = r.AngleOfSlope(slope);
    return AngleAsPrinted(saved, own) ? saved : own;
}

// ---- how a load applies a value ----------------------------------------------------------------

template <CRezude& (*Which)(Document&), void (CRezude::*Set)(float)>
void PutNumber(Document& d, const ProjectFile& f, const char* key)
{
    (Which(d).*Set)(f.Number(key));
}

// The rise of a slope given as an angle, worked out of the angle kept beside it: where the
// file's slope is that angle's rise to the file's seven digits, the angle was typed, at
// whatever places it has (37.10435 degrees is 9.0769610/12, saved 9.076961), and its rise is
// the one the window worked out of it, as the rezude held it (27.43 degrees is 519.01526/1000,
// saved 519.0153; read back from those digits a long run or overhang comes out a unit off).
// None else, nor for an angle no degree list takes.
std::optional<float> RiseOfSavedAngle(double slopeDenominator, float saved, double angleShown)
{
    if (SlopeAngleFault(angleShown))
        return std::nullopt;
    const float ofAngle = common::ToSingle(engine::RiseOfAngle(slopeDenominator, angleShown));
    if (ProjectNumber(ofAngle) != ProjectNumber(saved))
        return std::nullopt;
    return ofAngle;
}

// The angle a degree list shows, read with the decimal mark the lists write (the locale's:
// 37,10435 where it writes a comma).
double AngleListed(const Document& d, int list)
{
    std::string text = d.panel.cboDegrees(list).Text();
    const char mark = d.state.MzrConverter1.LocaleDecimalMark();
    if (mark != '.')
        std::replace(text.begin(), text.end(), mark, '.');
    return common::LeadingNumber(text);
}

// The keys of the heel and seat a slope's rezude works out, and of the lumber and locks it
// works them out with: the first rezude's (but the gambrel's, whose solver works its slopes
// out) and the dual slope's rear (the unequal span valley's long valley follows the short one).
struct HeelAndSeatKeys {
    const char *heel, *seat, *heelLocked, *seatLocked, *depth;
};
std::optional<HeelAndSeatKeys> HeelAndSeatKeysOf(std::string_view slopeKey, int32_t roofType)
{
    if (roofType == RT::Gambrel)
        return std::nullopt;
    if (slopeKey == "Slope")
        return HeelAndSeatKeys{key::Heel, key::Seat, "HeelLocked", "SeatLocked", "Depth"};
    if (slopeKey == "Slope2" && roofType == RT::DualSlope)
        return HeelAndSeatKeys{key::Heel2, key::Seat2, "HeelLocked2", "SeatLocked2", "Depth2"};
    return std::nullopt;
}

// Whether the heel and seat a file holds are the ones the rezude works out of `rise` with the
// file's depth, locks and locked value (the seat's lock turning the heel's off, as the load's
// boxes do), to the file's seven digits.
bool HeelAndSeatOfRise(const CRezude& r, const ProjectFile& f, const HeelAndSeatKeys& keys, float rise)
{
    CRezude worked = r;
    const bool seatLocked = f.Rounded(keys.seatLocked) != 0;
    worked.SeatLocked(seatLocked);
    worked.HeelLocked(!seatLocked && f.Rounded(keys.heelLocked) != 0);
    worked.Depth(f.Number(keys.depth));
    worked.Heel(f.Number(keys.heel));
    worked.Seat(f.Number(keys.seat));
    worked.Slope(rise);
    worked.CalculateBayHeelAndSeat();
    return ProjectNumber(worked.Heel()) == f.Text(keys.heel) && ProjectNumber(worked.Seat()) == f.Text(keys.seat);
}

// A slope with the angle its degree list shows: the angle typed with its rise where the slope
// was given as one (its rise judged as its box shows it, as typing judges it: 0.04 degrees is
// 0.698/1000, shown as the flattest rise a box takes), else the rise as its box shows it, as
// a rise typed is taken (55.089876 over 1000 is 55, whose seat and heel the window works out;
// the places past the box's would give others), with the angle kept where it is that rise's
// as printed. Seven digits may hold both: 13.4692 is the rise of 48.30148 degrees, 13.4692049,
// and a rise typed beside that angle kept as it prints alike (48.3015); the heel and seat the
// file holds tell them apart where only the rise its box showed works them out.
template <CRezude& (*Which)(Document&), void (CRezude::*Set)(float, float), int List>
void PutSlope(Document& d, const ProjectFile& f, const char* key)
{
    CRezude& r = Which(d);
    const double shown = AngleListed(d, List);
    const float saved = common::ToSingle(common::PlainNumber(f.Text(key)).value_or(0.0));
    const bool millimetres = d.state.SlopeDenominator != 12;
    const float rise = f.Number(key);
    if (const std::optional<float> ofAngle = RiseOfSavedAngle(d.state.SlopeDenominator, saved, shown))
        if (const double asShown = AsShown(Field::Rise, *ofAngle, millimetres);
            FaultOf(Field::Rise, asShown, millimetres) == Fault::None) {
            const std::optional<HeelAndSeatKeys> worked = HeelAndSeatKeysOf(key, d.state.RoofType);
            const bool riseOfTheBox = worked && rise != *ofAngle && !HeelAndSeatOfRise(r, f, *worked, *ofAngle) &&
                                      HeelAndSeatOfRise(r, f, *worked, rise);
            if (!riseOfTheBox) {
                (r.*Set)(*ofAngle, common::ToSingle(shown));
                return;
            }
        }
    (r.*Set)(rise, AngleWithSlope(r, rise, common::ToSingle(shown)));
}

// The octagon's run. A hip run typed that no run shown gives back keeps its run in full
// (252.5" gives 233.27958, shown 233.25, whose hip run shows 252.4375), which the file keeps to
// seven digits (233.2796) and whose hip run, worked out of those digits again, would be
// 252.50003: where the run saved is to its seven digits that of a hip run its field shows
// exactly, the run is worked out of that hip run, as the window worked it. Else as saved.
void PutOctagonRun(Document& d, const ProjectFile& f, const char* key)
{
    const float saved = f.Number(key);
    float run = saved;
    if (d.state.RoofType == common::RoofType::Octagon && saved > 0) {
        const double hipRun = d.panel.FtSpan(2).ShownValue(static_cast<double>(saved) / engine::kCos22_5);
        const float ofHipRun =
            common::ToSingle(static_cast<double>(common::ToSingle(hipRun)) * engine::kCos22_5);
        if (ProjectNumber(ofHipRun) == ProjectNumber(saved))
            run = ofHipRun;
    }
    R1(d).Span(run);
}

// A bay dimension: its field and the rezude take the number as the field shows it (a metric
// angle of 90.01 is the 90 its field shows, as typed). One of 0 is not entered: its field is
// empty, as the field leaves it.
template <CRezude& (*Which)(Document&), float CRezude::* Member, LengthField& (PanelFields::*Box)()>
void PutBayLength(Document& d, const ProjectFile& f, const char* key)
{
    const float value = f.Number(key);
    LengthField& field = (d.panel.*Box)();
    if (value == 0)
        field.SetText(std::string());
    else
        field.SetValue(value);
    Which(d).*Member = common::ToSingle(field.Value());
}

// A dimension of the dutch end as the dutch hip makes it of the main run the load put into
// the first rezude: the face and back twice the main run, the angle 90.
template <float CRezude::* Member, LengthField& (PanelFields::*Box)()>
void PutDutchEnd(Document& d, const ProjectFile&, const char*)
{
    const float run = R1(d).Span();
    LengthField& field = (d.panel.*Box)();
    field.SetValue(Member == &CRezude::m_BayAngle ? 90.0 : static_cast<double>(run + run));
    R2(d).*Member = common::ToSingle(field.Value());
}

// A field's text as the file has it, shown as the field shows it once left: the value it
// holds is the one it shows (a length typed into it is taken so). An empty field stays empty.
template <LengthField& (PanelFields::*Box)(int), int Index>
void PutText(Document& d, const ProjectFile& f, const char* key)
{
    LengthField& field = (d.panel.*Box)(Index);
    field.SetText(f.Text(key));
    if (!f.Text(key).empty())
        field.SetValue(field.Value());
}
// A rise's box likewise, the text read as the box's commit reads it.
template <int Index>
void PutRise(Document& d, const ProjectFile& f, const char* key)
{
    PairField& box = d.panel.LWSlope(Index);
    const std::string& text = f.Text(key);
    box.SetLeftText(text);
    box.SetLeftValue(RiseOfText(text, d.state.MzrConverter1, d.state.SlopeDenominator));
    box.SetLeftText(box.LeftText());
    ShowRiseAsHeld(box);
}

// A lock box's value, rounded; a box whose value changes runs its handler.
template <CheckField& (PanelFields::*Box)(int), int Set>
void PutLock(Document& d, const ProjectFile& f, const char* key)
{
    (d.panel.*Box)(Set).SetValue(f.Rounded(key));
}

// The field gets the height before its box is set, since the box's handler takes the
// field's value; the rezude keeps the height read exactly.
template <int Set>
void PutKneewall(Document& d, const ProjectFile& f, const char* key)
{
    const float height = f.Number(key);
    CRezude& r = Set == 0 ? R1(d) : R2(d);
    r.Kneewall(height);
    d.panel.FtKneewall(Set).SetValue(height);
    d.panel.chkKneewall(Set).SetValue(height > 0 ? 1 : 0);
    r.Kneewall(height);
}

// Every roof type: the units and slope entry, the degree lists, the roof type, the first
// rezude, its locks, the fascia cut and the kneewalls.
constexpr KeySpec kCommonKeys[] = {
    {key::Units, Form::Code, "0", kEvery, Check::None,
     [](Document& d) -> std::string { return d.state.Checked(Mark::mnuImperial) ? "0" : "1"; }},
    {key::Degrees, Form::Code, "0", kEvery, Check::None,
     [](Document& d) -> std::string { return d.state.Checked(Mark::mnuSettingsDegrees) ? "1" : "0"; }},
    {key::Degrees0, Form::Text, "", kEvery, Check::Single, [](Document& d) { return d.panel.cboDegrees(0).Text(); }},
    {.key = key::Degrees1, .form = Form::Text, .readDefault = "", .readFor = kEvery, .check = Check::Single,
     .get = [](Document& d) { return d.panel.cboDegrees(1).Text(); },
     .numberFor = Types({RT::DualSlope, RT::UnequalSpanValley})},
    {.key = key::Degrees2, .form = Form::Text, .readDefault = "", .readFor = kEvery, .check = Check::Single,
     .get = [](Document& d) { return d.panel.cboDegrees(2).Text(); },
     .numberFor = Types({RT::Hip, RT::Valley, RT::Bay, RT::Octagon, RT::BastardHip})},
    // A hip whose first rezude is the bastard hip is stored as 12, a hip end of its own slope.
    {key::RezudeType, Form::Type, "0", kEvery, Check::None,
     [](Document& d) {
         return R1(d).RezudeType() == common::RezudeKind::BastardHip ? std::string("12")
                                                                     : std::to_string(d.state.RoofType);
     }},
    {"Slope", Form::Number, "1", kEvery, Check::Single,
     [](Document& d) { return Num(R1(d).Slope()); },
     ApplyStep::FirstRezude, PutSlope<R1, &CRezude::SetSlope, 0>, Reads::Number, Field::Rise, kGambrel},
    // The octagon's run is worked out from its hip run when that was typed.
    InFullFor({"Span", Form::Number, "144", kEvery, Check::Single,
               [](Document& d) { return Num(R1(d).Span()); },
               ApplyStep::FirstRezude, PutOctagonRun, Reads::Number, Field::RoofRun, kGambrel},
              Types({RT::Octagon})),
    {"Overhang", Form::Number, "6", kEvery, Check::Single,
     [](Document& d) { return Num(R1(d).Overhang()); },
     ApplyStep::FirstRezude, PutNumber<R1, &CRezude::Overhang>, Reads::Number, Field::Overhang},
    LockedBy({key::Heel, Form::Number, "0", kEvery, Check::Single,
              [](Document& d) { return Num(R1(d).Heel()); },
              ApplyStep::FirstRezude, PutNumber<R1, &CRezude::Heel>, Reads::Number, Field::Heel},
             "HeelLocked", "SeatLocked", kEvery),
    LockedBy({key::Seat, Form::Number, "0", kEvery, Check::Single,
              [](Document& d) { return Num(R1(d).Seat()); },
              ApplyStep::FirstRezude, PutNumber<R1, &CRezude::Seat>, Reads::Number, Field::Seat},
             "SeatLocked", nullptr, kEvery),
    {"FasciaThickness", Form::Number, "1.5", kEvery, Check::Single,
     [](Document& d) { return Num(R1(d).FasciaThickness()); },
     ApplyStep::FirstRezude, PutNumber<R1, &CRezude::FasciaThickness>, Reads::Number, Field::Board},
    // A gambrel stores its top rezude's fascia height here (the bottom rezude's own goes last
    // in the gambrel group); every other roof the first rezude's.
    {key::FasciaHeight, Form::Number, "5.5", kEvery, Check::Single,
     [](Document& d) { return Num((d.state.RoofType == RT::Gambrel ? R2(d) : R1(d)).FasciaHeight()); },
     ApplyStep::FirstRezude, PutNumber<R1, &CRezude::FasciaHeight>, Reads::Number,
     Field::Board},
    {"RidgeThickness", Form::Number, "1.5", kEvery, Check::Single,
     [](Document& d) { return Num(R1(d).RidgeThickness()); },
     ApplyStep::FirstRezude, PutNumber<R1, &CRezude::RidgeThickness>, Reads::Number, Field::Board},
    {"RidgeDepth", Form::Number, "5.5", kEvery, Check::Single,
     [](Document& d) { return Num(R1(d).RidgeDepth()); },
     ApplyStep::FirstRezude, PutNumber<R1, &CRezude::RidgeDepth>, Reads::Number, Field::Board},
    {"Thickness", Form::Number, "1.5", kEvery, Check::Single,
     [](Document& d) { return Num(R1(d).Thickness()); },
     ApplyStep::FirstRezude, PutNumber<R1, &CRezude::Thickness>, Reads::Number, Field::Lumber},
    {"Depth", Form::Number, "5.5", kEvery, Check::Single,
     [](Document& d) { return Num(R1(d).Depth()); },
     ApplyStep::FirstRezude, PutNumber<R1, &CRezude::Depth>, Reads::Number, Field::Lumber},
    {"HipValThickness", Form::Number, "1.5", kEvery, Check::Single,
     [](Document& d) { return Num(R1(d).HipValThickness()); },
     ApplyStep::FirstRezude, PutNumber<R1, &CRezude::HipValThickness>, Reads::Number, Field::Lumber},
    {"HipValDepth", Form::Number, "5.5", kEvery, Check::Single,
     [](Document& d) { return Num(R1(d).HipValDepth()); },
     ApplyStep::FirstRezude, PutNumber<R1, &CRezude::HipValDepth>, Reads::Number, Field::Lumber},
    {"HeelLocked", Form::State, "0", kEvery, Check::None,
     [](Document& d) { return std::to_string(d.panel.chkHeel(0).Value()); },
     ApplyStep::Locks, PutLock<&PanelFields::chkHeel, 0>},
    {"SeatLocked", Form::State, "0", kEvery, Check::None,
     [](Document& d) { return std::to_string(d.panel.chkSeat(0).Value()); },
     ApplyStep::Locks, PutLock<&PanelFields::chkSeat, 0>},
    {key::SquareCutFascia, Form::Flag, "False", kEvery, Check::None,
     [](Document& d) { return Flag(d.state.Checked(Mark::mnuSettingsSquareCut)); }},
    {key::PlumbCutFascia, Form::Flag, "False", kEvery, Check::None,
     [](Document& d) { return Flag(d.state.Checked(Mark::mnuSettingsPlumbCut)); }},
    {key::LevelCutFascia, Form::Flag, "False", kEvery, Check::None,
     [](Document& d) { return Flag(d.state.Checked(Mark::mnuSettingsLevelCut)); }},
    // Written for every roof type, so read for every one: a kneewall typed before another roof
    // was chosen comes back with it.
    {"Kneewall1", Form::Number, "0", kEvery, Check::Single,
     [](Document& d) { return Num(R1(d).Kneewall()); },
     ApplyStep::Kneewalls, PutKneewall<0>, Reads::Number, Field::Kneewall},
    {"Kneewall2", Form::Number, "0", kEvery, Check::Single,
     [](Document& d) { return Num(R2(d).Kneewall()); },
     ApplyStep::Kneewalls, PutKneewall<1>, Reads::Number, Field::Kneewall},
};

constexpr KeySpec kHipLayoutKeys[] = {
    {"HipLayout", Form::Text, "Corner", Types({RT::Hip, RT::BastardHip}), Check::None,
     [](Document& d) -> std::string {
         if (d.state.Checked(Mark::mnuHipLayoutCorners))
             return "Corner";
         if (d.state.Checked(Mark::mnuHipLayoutCornersFlush))
             return "Corner Flush";
         return "Center";
     },
     ApplyStep::HipLayout,
     [](Document& d, const ProjectFile& f, const char* k) {
         const std::string& layout = f.Text(k);
         d.state.SetChecked(layout == "Corner"         ? Mark::mnuHipLayoutCorners
                            : layout == "Corner Flush" ? Mark::mnuHipLayoutCornersFlush
                                                       : Mark::mnuHipLayoutCenter,
                            true);
     }},
    {"OverhangsEqual", Form::Flag, "True", Types({RT::Hip, RT::BastardHip}), Check::None,
     [](Document& d) { return Flag(d.state.Checked(Mark::mnuHipLayoutOverhangsEqual)); }, ApplyStep::HipLayout,
     [](Document& d, const ProjectFile& f, const char* k) {
         const bool equal = f.Text(k) == "True";
         d.state.SetChecked(Mark::mnuHipLayoutOverhangsEqual, equal);
         R1(d).OverhangsEqual(equal);
     }},
    {"JackMeasurement", Form::Flag, "True", Types({RT::Hip, RT::BastardHip}), Check::None,
     [](Document& d) { return Flag(d.state.Checked(Mark::mnuHipLayoutJackMeasurement)); }, ApplyStep::HipLayout,
     [](Document& d, const ProjectFile& f, const char* k) {
         d.state.SetChecked(Mark::mnuHipLayoutJackMeasurement, f.Text(k) == "True");
     }},
};

constexpr RoofTypes kHipEndReaders = Types({RT::Hip, RT::Valley, RT::Bay, RT::Octagon, RT::BastardHip});
constexpr KeySpec kHipEndSlope = {
    "HipEndSlope", Form::Number, "1", kHipEndReaders, Check::Single,
    // The valley, the bay and the octagon have no hip end of their own: theirs has the main
    // slope, as the calculation gives it, not whatever an earlier roof left in the rezude
    // (which a later calculation replaces, so that each save would write another value).
    [](Document& d) { return Num(d.state.RoofType == RT::Hip ? R1(d).HipEndSlope() : R1(d).Slope()); },
    ApplyStep::HipEnd, PutSlope<R1, &CRezude::SetHipEndSlope, 2>, Reads::Number, Field::Rise};
constexpr KeySpec kSpacing = TypedLength(
    {"Spacing", Form::Text, "16\"", kHipEndReaders, Check::None,
     [](Document& d) { return d.panel.cboSpacing().Text(); },
     ApplyStep::HipEnd,
     [](Document& d, const ProjectFile& f, const char* k) { d.panel.cboSpacing().SetText(f.Text(k)); },
     Reads::Length, Field::Spacing},
    kSpacingWords);

// Hip, valley, octagon.
constexpr KeySpec kHipKeys[] = {kHipEndSlope, kSpacing};

// The hip's last common: the box, then (ticked) the distance typed into its field. The final
// calculation writes the hip end's run into the field, so this comes after it.
void PutLastCommon(Document& d, const ProjectFile& f, const char* lock)
{
    // Cleared first, so that the box's handler gives the field the look of the box set, as
    // in a window that had it clear, whatever the roof before left there.
    d.panel.chkLastCommon().SetValue(0);
    d.panel.chkLastCommon().SetValue(f.Rounded(lock));
    if (d.panel.chkLastCommon().Value() != 0 && f.Has(key::LastCommon))
        d.panel.FtLastCommon().SetValue(f.Number(key::LastCommon));
}

// Hip: the distance to the last common and its box, which older files lack. Unticked, the
// distance is the one the calculation wrote (the hip end's run), not read.
constexpr RoofTypes kHips = Types({RT::Hip, RT::BastardHip});
constexpr KeySpec kLastCommonKeys[] = {
    LockedBy({key::LastCommon, Form::Number, nullptr, kHips, Check::Single,
              [](Document& d) { return Num(common::ToSingle(d.panel.FtLastCommon().Value())); },
              ApplyStep::Own, nullptr, Reads::Number, Field::LastCommon},
             key::LastCommonLocked, nullptr, kHips),
    {key::LastCommonLocked, Form::State, nullptr, kHips, Check::None,
     [](Document& d) { return std::to_string(d.panel.chkLastCommon().Value()); },
     ApplyStep::LastCommon, PutLastCommon},
};

// Dual slope and unequal span valley: the second rezude. The last four are the second
// rezude's ridge and hip or valley lumber, which older files lack.
constexpr RoofTypes kSecondReaders = Types({RT::DualSlope, RT::UnequalSpanValley});
constexpr KeySpec kSecondRezudeKeys[] = {
    {"Slope2", Form::Number, "1", kSecondReaders, Check::Single,
     [](Document& d) { return Num(R2(d).Slope()); },
     ApplyStep::SecondRezude, PutSlope<R2, &CRezude::SetSlope, 1>, Reads::Number, Field::Rise},
    {"Span2", Form::Number, "144", kSecondReaders, Check::Single,
     [](Document& d) { return Num(R2(d).Span()); }, ApplyStep::SecondRezude,
     [](Document& d, const ProjectFile& f, const char* k) {
         R2(d).Span(f.Number(k));
         d.panel.FtSpan(2).SetValue(f.Number(k));
     },
     Reads::Number, Field::Run},
    {"Overhang2", Form::Number, "6", kSecondReaders, Check::Single,
     [](Document& d) { return Num(R2(d).Overhang()); },
     ApplyStep::SecondRezude, PutNumber<R2, &CRezude::Overhang>, Reads::Number, Field::Overhang},
    LockedBy({key::Heel2, Form::Number, "0", kSecondReaders, Check::Single,
              [](Document& d) { return Num(R2(d).Heel()); },
              ApplyStep::SecondRezude, PutNumber<R2, &CRezude::Heel>, Reads::Number, Field::Heel},
             "HeelLocked2", "SeatLocked2", Types({RT::DualSlope})),
    LockedBy({key::Seat2, Form::Number, "0", kSecondReaders, Check::Single,
              [](Document& d) { return Num(R2(d).Seat()); },
              ApplyStep::SecondRezude, PutNumber<R2, &CRezude::Seat>, Reads::Number, Field::Seat},
             "SeatLocked2", nullptr, Types({RT::DualSlope})),
    {"FasciaThickness2", Form::Number, "1.5", kSecondReaders, Check::Single,
     [](Document& d) { return Num(R2(d).FasciaThickness()); },
     ApplyStep::SecondRezude, PutNumber<R2, &CRezude::FasciaThickness>, Reads::Number, Field::Board},
    {"FasciaHeight2", Form::Number, "5.5", kSecondReaders, Check::Single,
     [](Document& d) { return Num(R2(d).FasciaHeight()); },
     ApplyStep::SecondRezude, PutNumber<R2, &CRezude::FasciaHeight>, Reads::Number, Field::Board},
    {"Thickness2", Form::Number, "1.5", kSecondReaders, Check::Single,
     [](Document& d) { return Num(R2(d).Thickness()); },
     ApplyStep::SecondRezude, PutNumber<R2, &CRezude::Thickness>, Reads::Number, Field::Lumber},
    {"Depth2", Form::Number, "5.5", kSecondReaders, Check::Single,
     [](Document& d) { return Num(R2(d).Depth()); },
     ApplyStep::SecondRezude, PutNumber<R2, &CRezude::Depth>, Reads::Number, Field::Lumber},
    {"HeelLocked2", Form::State, "0", kSecondReaders, Check::None,
     [](Document& d) { return std::to_string(d.panel.chkHeel(1).Value()); },
     ApplyStep::SecondRezude, PutLock<&PanelFields::chkHeel, 1>},
    {"SeatLocked2", Form::State, "0", kSecondReaders, Check::None,
     [](Document& d) { return std::to_string(d.panel.chkSeat(1).Value()); },
     ApplyStep::SecondRezude, PutLock<&PanelFields::chkSeat, 1>},
    {"RidgeThickness2", Form::Number, nullptr, kSecondReaders, Check::Single,
     [](Document& d) { return Num(R2(d).RidgeThickness()); },
     ApplyStep::SecondRezude, PutNumber<R2, &CRezude::RidgeThickness>, Reads::Number, Field::Board},
    {"RidgeDepth2", Form::Number, nullptr, kSecondReaders, Check::Single,
     [](Document& d) { return Num(R2(d).RidgeDepth()); },
     ApplyStep::SecondRezude, PutNumber<R2, &CRezude::RidgeDepth>, Reads::Number, Field::Board},
    {"HipValThickness2", Form::Number, nullptr, kSecondReaders, Check::Single,
     [](Document& d) { return Num(R2(d).HipValThickness()); },
     ApplyStep::SecondRezude, PutNumber<R2, &CRezude::HipValThickness>,
     Reads::Number, Field::Lumber, kNone, kEvery, Types({RT::DualSlope})},
    {"HipValDepth2", Form::Number, nullptr, kSecondReaders, Check::Single,
     [](Document& d) { return Num(R2(d).HipValDepth()); },
     ApplyStep::SecondRezude, PutNumber<R2, &CRezude::HipValDepth>,
     Reads::Number, Field::Lumber, kNone, kEvery, Types({RT::DualSlope})},
};

// Bay: the hip end's keys, then the first rezude's bay dimensions.
constexpr KeySpec kBayKeys[] = {
    kHipEndSlope,
    kSpacing,
    {"Projection", Form::Number, "24", Types({RT::Bay}), Check::Single,
     [](Document& d) { return Num(R1(d).m_Projection); },
     ApplyStep::BayDimensions, PutBayLength<R1, &CRezude::m_Projection, &PanelFields::FtProjection>,
     Reads::Number, Field::BayLength},
    {"Face", Form::Number, "48", Types({RT::Bay}), Check::Single,
     [](Document& d) { return Num(R1(d).m_Face); },
     ApplyStep::BayDimensions, PutBayLength<R1, &CRezude::m_Face, &PanelFields::FtFace>,
     Reads::Number, Field::BayLength},
    {"Back", Form::Number, "96", Types({RT::Bay}), Check::Single,
     [](Document& d) { return Num(R1(d).m_Back); },
     ApplyStep::BayDimensions, PutBayLength<R1, &CRezude::m_Back, &PanelFields::FtBack>,
     Reads::Number, Field::BayLength},
    {"BayAngle", Form::Number, "45", Types({RT::Bay}), Check::Single,
     [](Document& d) { return Num(R1(d).m_BayAngle); },
     ApplyStep::BayDimensions, PutBayLength<R1, &CRezude::m_BayAngle, &PanelFields::FtBayAngle>,
     Reads::Number, Field::BayAngle},
};

// Dutch hip: the dutch rezude's bay dimensions and run (the loader takes the run from the
// projection), then the ledger choice, which older files lack.
constexpr KeySpec kDutchKeys[] = {
    // The dutch end's run is the projection, as the dutch run's field shows it: the dutch
    // hip's calculation takes it from there, and the solver's first run during the load sees
    // the same.
    {"Projection", Form::Number, "24", Types({RT::DutchHip}), Check::Single,
     [](Document& d) { return Num(R2(d).m_Projection); }, ApplyStep::DutchEnd,
     [](Document& d, const ProjectFile& f, const char* k) {
         d.panel.FtSpan(2).SetValue(f.Number(k));
         const float projection = common::ToSingle(d.panel.FtSpan(2).Value());
         d.panel.FtProjection().SetValue(projection);
         CRezude& r2 = R2(d);
         r2.m_Projection = projection;
         r2.Span(projection);
     }, Reads::Number, Field::Run},
    // The dutch end's face and back are the building's width, twice the main run, and its
    // angle is 90, whatever the file holds (a file may lack them, and take the bay's
    // defaults): the dutch hip's calculation puts them so, and the solver's first run during
    // the load must see the same bay, not one whose hips cross, which would move the dutch run.
    {"Face", Form::Number, "48", Types({RT::DutchHip}), Check::Single,
     [](Document& d) { return Num(R2(d).m_Face); },
     ApplyStep::DutchEnd, PutDutchEnd<&CRezude::m_Face, &PanelFields::FtFace>, Reads::Number, Field::BayLength},
    {"Back", Form::Number, "96", Types({RT::DutchHip}), Check::Single,
     [](Document& d) { return Num(R2(d).m_Back); },
     ApplyStep::DutchEnd, PutDutchEnd<&CRezude::m_Back, &PanelFields::FtBack>, Reads::Number, Field::BayLength},
    {"BayAngle", Form::Number, "45", Types({RT::DutchHip}), Check::Single,
     [](Document& d) { return Num(R2(d).m_BayAngle); },
     ApplyStep::DutchEnd, PutDutchEnd<&CRezude::m_BayAngle, &PanelFields::FtBayAngle>,
     Reads::Number, Field::BayAngle},
    {"Span2", Form::Number, "144", kNone, Check::None,
     [](Document& d) { return Num(R2(d).Span()); }, ApplyStep::Own, nullptr, Reads::Number, Field::Run},
    {key::DutchLedger, Form::Text, nullptr, Types({RT::DutchHip}), Check::None,
     [](Document& d) -> std::string { return d.state.Checked(Mark::mnuDutchLedger0) ? "Ledger" : "No Ledger"; }},
};

// Blind valley: the main roof's rise and the addition's run as their controls show them.
constexpr KeySpec kBlindValleyKeys[] = {
    TypedLength({"Slope2", Form::Text, "45", Types({RT::BlindValley}), Check::None,
                 [](Document& d) { return d.panel.LWSlope(2).LeftText(); }, ApplyStep::BlindValley,
                 PutRise<2>, Reads::Length, Field::Rise},
                kRiseWords),
    TypedLength({"Span2", Form::Text, "144", Types({RT::BlindValley}), Check::None,
                 [](Document& d) { return d.panel.FtSpan(2).Text(); }, ApplyStep::BlindValley,
                 PutText<&PanelFields::FtSpan, 2>, Reads::Length, Field::Run},
                kRunWords),
};

// Gambrel; the bottom rezude's own fascia height last, which older files lack.
constexpr KeySpec kGambrelKeys[] = {
    {key::GambrelType, Form::Text, "Regular", kGambrel, Check::None,
     [](Document& d) -> std::string { return d.state.Checked(Mark::mnuGambrelRegular) ? "Regular" : "Custom"; }},
    {key::Purlins, Form::Text, "Purlins", kGambrel, Check::None,
     [](Document& d) -> std::string {
         if (d.state.Checked(Mark::mnuGambrelPurlins))
             return "Purlins";
         if (d.state.Checked(Mark::mnuGambrelWallSupport))
             return "Wall Supported";
         return "Wall Supported Raised";
     }},
    TypedLength({"UpperSlope", Form::Text, "5", kGambrel, Check::None,
                 [](Document& d) { return d.panel.LWSlope(0).LeftText(); }, ApplyStep::GambrelFields,
                 PutRise<0>, Reads::Length, Field::Rise},
                kRiseWords),
    TypedLength({"LowerSlope", Form::Text, "29", kGambrel, Check::None,
                 [](Document& d) { return d.panel.LWSlope(2).LeftText(); }, ApplyStep::GambrelFields,
                 PutRise<2>, Reads::Length, Field::Rise},
                kRiseWords),
    TypedLength({"UpperSpan", Form::Text, "120", kGambrel, Check::None,
                 [](Document& d) { return d.panel.FtSpan(2).Text(); }, ApplyStep::GambrelFields,
                 PutText<&PanelFields::FtSpan, 2>, Reads::Length, Field::Run},
                kRunWords),
    TypedLength({"LowerSpan", Form::Text, "144", kGambrel, Check::None,
                 [](Document& d) { return d.panel.FtSpan(0).Text(); }, ApplyStep::GambrelFields,
                 PutText<&PanelFields::FtSpan, 0>, Reads::Length, Field::Run},
                kRunWords),
    TypedLength({"UpperHeight", Form::Text, "", kGambrel, Check::None,
                 [](Document& d) { return d.panel.FtRidge(0).Text(); }, ApplyStep::GambrelFields,
                 PutText<&PanelFields::FtRidge, 0>, Reads::Length, Field::GambrelHeight},
                kRidgeWords),
    TypedLength({"LowerHeight", Form::Text, "", kGambrel, Check::None,
                 [](Document& d) { return d.panel.FtRidge(1).Text(); }, ApplyStep::GambrelFields,
                 PutText<&PanelFields::FtRidge, 1>, Reads::Length, Field::GambrelHeight},
                kRidgeWords),
    TypedLength({"UpperFascia", Form::Text, "", kGambrel, Check::None,
                 [](Document& d) { return d.panel.FTUpperFascia().Text(); }, ApplyStep::GambrelFields,
                 // Written as the box writes a height it takes.
                 [](Document& d, const ProjectFile& f, const char* k) {
                     const std::string& text = f.Text(k);
                     const bool metric = d.state.SlopeDenominator != 12;
                     d.panel.FTUpperFascia().SetText(
                         text.empty() ? text
                                      : BoxLength(AsShown(Field::Board, d.state.MzrConverter1.Mezur2Inch(
                                                                           std::string_view(text)),
                                                          metric),
                                                  metric));
                 },
                 Reads::Nothing},
                kUpperFasciaWords),
    {key::FasciaHeight1, Form::Number, nullptr, kGambrel, Check::Single,
     [](Document& d) { return Num(R1(d).FasciaHeight()); }, ApplyStep::Own, nullptr, Reads::Number, Field::Board},
};

// The groups in file order: the common keys and the hip layout keys, then exactly one roof
// type's group (their written-for sets do not meet), and a hip's last common after its own.
constexpr Group kGroups[] = {
    {kEvery, kCommonKeys},
    {Types({RT::Hip, RT::BastardHip}), kHipLayoutKeys},
    {Types({RT::Hip, RT::Valley, RT::Octagon}), kHipKeys},
    {kHips, kLastCommonKeys},
    {Types({RT::DualSlope, RT::UnequalSpanValley}), kSecondRezudeKeys},
    {Types({RT::Bay}), kBayKeys},
    {Types({RT::DutchHip}), kDutchKeys},
    {Types({RT::BlindValley}), kBlindValleyKeys},
    {kGambrel, kGambrelKeys},
};

// ---- number texts, the file's form and the window's ----------------------------------------------

// A file holds every number with a point, whatever the locale of the window that saved it or
// opens it: the texts of the degree lists and of the boxes that take a typed length or rise
// are written with a point and read by the file's rules, then shown with the window's mark.
enum class NumberText : int8_t {
    None,   // a number, flag or word: never written with a locale's mark
    Angle,  // a degree list's text, which the list reads by its leading number
    Length, // a box's text, read as the box reads a typed length (a rise's box too)
};

NumberText NumberTextOf(const KeySpec& entry)
{
    if (entry.typedAs)
        return NumberText::Length;
    // The degree lists are the only texts a rezude may take as numbers.
    if (entry.form == Form::Text && entry.check == Check::Single)
        return NumberText::Angle;
    return NumberText::None;
}

bool IsDigitChar(char c)
{
    return c >= '0' && c <= '9';
}

// The group mark beside a decimal mark, as the converter reads a plain number.
char GroupMarkBeside(char decimalMark)
{
    return decimalMark == ',' ? '.' : ',';
}

// A foot or inch mark: the feet-inch reading keeps its own point (5'6.5").
bool HasFootOrInchMark(std::string_view text)
{
    return text.find_first_of("'\"") != std::string_view::npos;
}

// Whether the mark at `at` groups thousands: a digit before it, three after it and no more,
// in a first group of one to three digits that does not start with 0 (1.000, 12.345.678).
bool GroupsThousands(std::string_view text, std::size_t at)
{
    if (at == 0 || !IsDigitChar(text[at - 1]))
        return false;
    std::size_t after = 0;
    while (at + 1 + after < text.size() && IsDigitChar(text[at + 1 + after]))
        ++after;
    if (after != 3)
        return false;
    std::size_t first = at;
    while (first > 0 && (IsDigitChar(text[first - 1]) || text[first - 1] == text[at]))
        --first;
    std::size_t lead = 0;
    while (first + lead < at && IsDigitChar(text[first + lead]))
        ++lead;
    return lead >= 1 && lead <= 3 && text[first] != '0';
}

// A length text with its decimal mark `from` written as `to`, the marks that group its
// thousands (the other mark of `from`) dropped; in a text with a foot or inch mark only the
// mark `from` is changed, the feet-inch reading's point staying a point. nullopt where a group
// mark groups no thousands.
std::optional<std::string> WithDecimalMark(std::string_view text, char from, char to)
{
    const char group = GroupMarkBeside(from);
    const bool feetInches = HasFootOrInchMark(text);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == from)
            out.push_back(to);
        else if (c == group && !feetInches) {
            if (!GroupsThousands(text, i))
                return std::nullopt;
        } else
            out.push_back(c);
    }
    return out;
}

// The length a box's text stands for by a converter's rules (its decimal mark and unit system),
// where they read the text whole and take it.
std::optional<double> WholeLength(std::string_view text, const controls::MzrConverter& rules)
{
    if (LengthTextFault(text, rules) != TextFault::None)
        return std::nullopt;
    return rules.Mezur2Inch(text);
}

// The rules of a length text: a converter with the decimal mark given, in the unit system.
void SetRules(controls::MzrConverter& rules, bool metric)
{
    rules.SetBaseUnits(metric ? controls::MillimeterBase : controls::InchBase);
}

// A degree list's text with a decimal comma as the list reads it, one comma and no point
// (30,5), with its point; nullopt for any other text.
std::optional<std::string> AngleWithPoint(const std::string& text)
{
    if (text.find('.') != std::string::npos || std::count(text.begin(), text.end(), ',') != 1)
        return std::nullopt;
    std::string withPoint = text;
    std::replace(withPoint.begin(), withPoint.end(), ',', '.');
    if (common::PlainNumber(text) || !common::PlainNumber(withPoint))
        return std::nullopt;
    return withPoint;
}

// A text as a file holds it, from a window whose decimal mark is `mark`. A degree list reads
// its text by the leading number with the window's mark read as a point, so the file's text
// is that text with a point, which reads as the same number. A box's text is written with a
// point and without the marks that group its thousands (3.600,5 mm as 3600.5 mm); where the
// file's rules would read that as another length than the window's read the text, the length
// goes as a plain number. A text the window does not read as a length stays as it is.
std::string FileText(NumberText kind, const std::string& text, char mark, bool metric)
{
    if (mark == '.' || kind == NumberText::None)
        return text;
    if (kind == NumberText::Angle) {
        std::string withPoint = text;
        std::replace(withPoint.begin(), withPoint.end(), mark, '.');
        return withPoint;
    }
    controls::MzrConverter window(mark), file('.');
    SetRules(window, metric);
    SetRules(file, metric);
    const std::optional<double> length = WholeLength(text, window);
    if (!length)
        return text;
    if (const std::optional<std::string> withPoint = WithDecimalMark(text, mark, '.'))
        if (WholeLength(*withPoint, file) == length)
            return *withPoint;
    return common::GeneralNumber(*length, common::kDoubleDigits, '.');
}

// The same text as a window whose decimal mark is `mark` shows it, read by its rules as the
// same length (or, in a degree list, the same leading number): the points written with the
// window's mark, the commas that group thousands dropped; else the text as the file has it,
// where the window reads that alike (5'6.5"); else the length as a plain number.
std::string WindowText(NumberText kind, const std::string& text, char mark, bool metric)
{
    if (mark == '.' || kind == NumberText::None)
        return text;
    if (kind == NumberText::Angle) {
        if (text.find(GroupMarkBeside('.')) != std::string::npos)
            return text;
        std::string shown = text;
        std::replace(shown.begin(), shown.end(), '.', mark);
        return shown;
    }
    controls::MzrConverter window(mark), file('.');
    SetRules(window, metric);
    SetRules(file, metric);
    const std::optional<double> length = WholeLength(text, file);
    if (!length)
        return text;
    std::optional<std::string> shown;
    if (HasFootOrInchMark(text)) {
        shown = text;
        std::replace(shown->begin(), shown->end(), '.', mark);
    } else {
        shown = WithDecimalMark(text, '.', mark);
    }
    for (const std::optional<std::string>& candidate : {shown, std::optional<std::string>(text)})
        if (candidate && WholeLength(*candidate, window) == length)
            return *candidate;
    return common::GeneralNumber(*length, common::kDoubleDigits, mark);
}

// Whether a file was written where the locale writes a decimal comma, by an earlier program
// that wrote the texts as its window showed them: a degree list's text has a comma that only a
// decimal mark explains (30,5, 4,76364169072618). Every file holds the three lists, and a comma
// window's show its angles with the comma; this program writes none (a point window's list
// refuses a comma typed, a comma window's texts are written with a point). A box's text alone
// does not tell: 1,000 mm is a point window's thousand millimetres, and 12,5' no window's.
bool WrittenWithDecimalComma(NumberText kind, const std::string& text)
{
    return kind == NumberText::Angle && AngleWithPoint(text).has_value();
}

// A text of a file written with a decimal comma in the form with a point, as the window that
// wrote it read it: a degree list's comma a point; a box's text as a comma's rules read it
// (1.000 mm is 1000 mm, 7,125 is 7.125), where the file's rules then read it whole; else as
// it is.
std::string FromDecimalComma(NumberText kind, const std::string& text, const controls::MzrConverter& file)
{
    if (kind == NumberText::Angle)
        return AngleWithPoint(text).value_or(text);
    if (kind != NumberText::Length)
        return text;
    const std::optional<std::string> withPoint = WithDecimalMark(text, ',', '.');
    return withPoint && WholeLength(*withPoint, file) ? *withPoint : text;
}

// ---- reading --------------------------------------------------------------------------------------

// The refusal of a value that cannot be applied, naming the key and the text; ReadProject
// gives it its title.
[[noreturn]] void Refuse(int number, const char* description, const KeySpec& entry, const std::string& text)
{
    throw common::AppError(number, std::string(), std::string(description) + " (" + entry.key + " = \"" + text + "\")");
}

// The form of a value: a number where the program writes one, fitting a Single where a
// rezude takes it, a lock value a check box takes.
void CheckValue(const KeySpec& entry, const std::string& text, int32_t roofType)
{
    const std::optional<double> number =
        WrittenAsNumber(entry.form) ? common::PlainNumber(text) : std::optional<double>();
    if (WrittenAsNumber(entry.form) && !number)
        Refuse(common::ErrTypeMismatch, "Type mismatch", entry, text);
    if (entry.check != Check::None && In(entry.numberFor, roofType) &&
        !std::isfinite(common::ToSingle(number ? *number : common::LeadingNumber(text))))
        Refuse(common::ErrOverflow, "Overflow", entry, text);
    if (entry.form == Form::State) {
        const double value = common::RoundHalfEven(*number);
        if (!(value >= 0 && value <= 2))
            Refuse(380, "Invalid property value", entry, text);
    }
}

// The field whose rule a value of the key meets for the roof type; none for a value no field
// reads.
std::optional<Field> RuleFor(const KeySpec& entry, int32_t roofType)
{
    if (entry.reads == Reads::Nothing)
        return std::nullopt;
    if (In(entry.solvedFor, roofType))
        return Field::Height;
    if (entry.field == Field::Lumber && In(entry.unusedFor, roofType))
        return Field::Board;
    if (entry.field == Field::RoofRun && !RunDivides(roofType))
        return Field::Run;
    return entry.field;
}

// Whether a heel or seat read is its field's value as the load leaves the locks: its box set
// (any value but 0, as a box's handler takes it) and not turned off by the other lock of the
// set, on a rezude whose locks are its own boxes'.
bool LockedOnLoad(const ProjectFile& project, const KeySpec& entry)
{
    const auto on = [&project](const char* key) {
        return key && project.values.count(key) != 0 && project.Rounded(key) != 0;
    };
    return In(entry.lockedFor, project.roofType) && on(entry.lockedBy) && !on(entry.clearedBy);
}

// Whether a number may be one the program holds in full behind what its field shows, kept
// as the file has it rather than taken as shown: a locked heel or seat, which the rezude
// replaces by the one it works out (the default heel for one of 0 or less, the plumb cut for
// one past it, the heel of a locked seat); and the values a calculation worked out when they
// were saved. Not a rise: it is used as its box shows it, as typed (a slope given as an angle
// takes the angle's rise from the angle saved beside it, PutSlope). Not a bay's dimensions:
// the bay works each out into its field and reads it back as the field shows it.
bool KeptInFull(const KeySpec& entry, int32_t roofType)
{
    return entry.lockedBy || In(entry.solvedFor, roofType) || In(entry.inFullFor, roofType);
}

// The number a load applies for a value judged as shown: the value as shown, or, where it
// is kept in full, the value as the file has it if that meets the rule too and is no value
// shown that seven digits wrote (1234.563 for 1234 9/16" is 1234 9/16"); a value that shows
// as 0 is 0 either way (a heel of -1/32" is a heel of 0, which takes the overhang away, not a
// negative one, which gives the default heel).
float AppliedNumber(bool keptInFull, Field field, double full, double shown, bool millimetres)
{
    const float single = common::ToSingle(full);
    const float asShown = common::ToSingle(shown);
    const bool inFull = keptInFull && asShown != 0 && FaultOf(field, single, millimetres) == Fault::None &&
                        ProjectNumber(single) != ProjectNumber(asShown);
    return inFull ? single : asShown;
}

ProjectRefusal RuleRefusal(const char* reason, const std::string& keys)
{
    return ProjectRefusal{std::string(reason) + ", can't load rezude (" + keys + ")", kLoadTitle};
}

std::string KeyText(const char* key, const std::string& text)
{
    return std::string(key) + " = \"" + text + "\"";
}

// The refusal of a value that its field refuses when typed, naming the key and the value. A
// value is judged as its field shows it, as a typed one is; the number a rezude takes is
// then the value as shown, or the value in full where it is kept so and meets the rule too.
std::optional<ProjectRefusal> CheckRule(const KeySpec& entry, ProjectFile::Value& value, int32_t roofType,
                                        const controls::MzrConverter& lengths)
{
    const std::string& text = value.text;
    // A text its field refuses when typed is refused with the same reason, before its value is
    // looked at.
    if (entry.typedAs)
        if (const char* reason = ReasonOf(*entry.typedAs, LengthTextFault(text, lengths)))
            return RuleRefusal(reason, KeyText(entry.key, text));
    const std::optional<Field> field = RuleFor(entry, roofType);
    if (!field)
        return std::nullopt;
    const bool millimetres = lengths.BaseUnits() == controls::MillimeterBase;
    // The number as written, as a typed one is read: it is shown before it is a Single.
    double full = 0;
    if (entry.reads == Reads::Number)
        full = *common::PlainNumber(text);
    else
        full = *field == Field::Rise ? RiseOfText(text, lengths, millimetres ? 1000 : 12)
                                     : lengths.Mezur2Inch(std::string_view(text));
    // (The spacing box keeps a text with its marks as typed, 19.2", and shows a plain number
    // as a length: its value is the one of the text it shows.)
    const double shown = *field == Field::Spacing ? SpacingOf(text, millimetres, lengths.LocaleDecimalMark())
                                                  : AsShown(*field, full, millimetres);
    if (const char* reason = ReasonOf(*field, FaultOf(*field, shown, millimetres)))
        return RuleRefusal(reason, KeyText(entry.key, text));
    if (entry.reads == Reads::Number)
        value.number = AppliedNumber(KeptInFull(entry, roofType), *field, full, shown, millimetres);
    return std::nullopt;
}

// The number a load applies for a key read, as checked (0 for a key not read).
float Applied(const ProjectFile& project, const char* key)
{
    return project.values.count(key) ? project.Number(key) : 0.0f;
}

// The text read for a key ("" for a key not read).
std::string TextOf(const ProjectFile& project, const char* key)
{
    const auto it = project.values.find(key);
    return it == project.values.end() ? std::string() : it->second.text;
}

// The angle a degree list's text stands for, as its box reads it typed: a number as a whole,
// with a point (a file written with a decimal comma is read with a point by now); none for any
// other text (an empty list), which gives its slope no angle.
std::optional<double> DegreesOfText(const std::string& text)
{
    return common::PlainNumber(text);
}

// The refusal of an angle its degree list refuses when typed (SlopeAngleFault), in a list
// that gives a slope its angle: the main slope's but on the regular gambrel (whose locked
// lists show its fixed angles), the second slope's on the roofs that take it, and the third
// on the roofs that take the hip end's angle from it, the blind valley's main roof and the
// custom gambrel's lower slope. Naming the key.
std::optional<ProjectRefusal> CheckSlopeAngles(const ProjectFile& project)
{
    const bool gambrel = In(kGambrel, project.roofType);
    const bool regularGambrel = gambrel && TextOf(project, key::GambrelType).find("Regular") != std::string::npos;
    const struct {
        const char* key;
        RoofTypes types;
    } lists[] = {
        {key::Degrees0, kEvery},
        {key::Degrees1, Types({RT::DualSlope, RT::UnequalSpanValley})},
        {key::Degrees2,
         Types({RT::Hip, RT::Valley, RT::Bay, RT::Octagon, RT::BastardHip, RT::BlindValley, RT::Gambrel})},
    };
    for (const auto& list : lists) {
        if (!In(list.types, project.roofType) || regularGambrel || !project.values.count(list.key))
            continue;
        const std::string& text = project.values.at(list.key).text;
        const std::optional<double> degrees = DegreesOfText(text);
        if (!degrees)
            continue;
        if (const char* reason = SlopeAngleFault(*degrees))
            return RuleRefusal(reason, KeyText(list.key, text));
    }
    return std::nullopt;
}

// The refusal of a hip or an octagon whose run and overhang hold more jacks at its spacing
// than the layouts count, or a hip whose end's slope is too far from the main one for its
// run and overhang, naming the keys.
std::optional<ProjectRefusal> CheckJacks(const ProjectFile& project, const controls::MzrConverter& lengths)
{
    if (!LaysOutJacks(project.roofType))
        return std::nullopt;
    const bool octagon = In(Types({RT::Octagon}), project.roofType);
    const bool millimetres = lengths.BaseUnits() == controls::MillimeterBase;
    const double rise = Applied(project, "Slope");
    const double hipEnd = octagon ? rise : Applied(project, "HipEndSlope");
    const double spacing =
        common::ToSingle(SpacingOf(TextOf(project, "Spacing"), millimetres, lengths.LocaleDecimalMark()));
    const double run = Applied(project, "Span");
    const double overhang = Applied(project, "Overhang");
    // Make Overhangs Equal as the file sets it (its default, marked, where the key is missing).
    const bool equalOverhangs = TextOf(project, "OverhangsEqual") == "True";
    const char* reason = JackFault(run, overhang, rise, hipEnd, spacing);
    if (!reason)
        reason = HipEndFault(run, overhang, rise, hipEnd, millimetres, !octagon && equalOverhangs);
    if (!reason)
        return std::nullopt;
    std::string keys;
    for (const char* key : {"Slope", "Span", "Overhang", "HipEndSlope", "Spacing"}) {
        if (octagon && std::string_view(key) == "HipEndSlope")
            continue;
        keys += std::string(keys.empty() ? "" : ", ") + KeyText(key, TextOf(project, key));
    }
    if (std::string_view(reason) == kHipEndPastRidge)
        keys += ", " + KeyText("OverhangsEqual", TextOf(project, "OverhangsEqual"));
    return RuleRefusal(reason, keys);
}

// A hip end steeper than the main roof whose run with equal overhangs would be below 0 (as
// earlier programs saved it) opens with Make Overhangs Equal cleared, which keeps the roof's
// slopes, run and overhang, and the load says so. A hip its jacks or the ratio of its slopes
// refuse is left to CheckJacks.
void ClearEqualOverhangsPastRidge(ProjectFile& project, const controls::MzrConverter& lengths)
{
    if (!In(Types({RT::Hip, RT::BastardHip}), project.roofType) || TextOf(project, "OverhangsEqual") != "True")
        return;
    const bool millimetres = lengths.BaseUnits() == controls::MillimeterBase;
    const double rise = Applied(project, "Slope");
    const double hipEnd = Applied(project, "HipEndSlope");
    const double spacing =
        common::ToSingle(SpacingOf(TextOf(project, "Spacing"), millimetres, lengths.LocaleDecimalMark()));
    const double run = Applied(project, "Span");
    const double overhang = Applied(project, "Overhang");
    if (JackFault(run, overhang, rise, hipEnd, spacing))
        return;
    const char* reason = HipEndFault(run, overhang, rise, hipEnd, millimetres, true);
    if (!reason || std::string_view(reason) != kHipEndPastRidge)
        return;
    ProjectFile::Value& equal = project.values.at("OverhangsEqual");
    project.notice = std::string(kHipEndPastRidge) + ", Make Overhangs Equal is cleared (" +
                     KeyText("OverhangsEqual", equal.text) + ")";
    equal.text = "False";
}

// The refusal of a blind valley whose addition rises far steeper than its main roof.
std::optional<ProjectRefusal> CheckAddition(const ProjectFile& project, const controls::MzrConverter& lengths)
{
    if (!In(Types({RT::BlindValley}), project.roofType))
        return std::nullopt;
    const bool millimetres = lengths.BaseUnits() == controls::MillimeterBase;
    const std::string main = TextOf(project, "Slope2");
    const double mainRise = AsShown(Field::Rise, lengths.Mezur2Inch(std::string_view(main)), millimetres);
    if (const char* reason = AdditionFault(Applied(project, "Slope"), mainRise))
        return RuleRefusal(reason, KeyText("Slope", TextOf(project, "Slope")) + ", " + KeyText("Slope2", main));
    return std::nullopt;
}

// The refusal of a gambrel whose upper fascia stands higher than its rezude is deep.
std::optional<ProjectRefusal> CheckUpperFascia(const ProjectFile& project, const controls::MzrConverter& lengths)
{
    if (!In(kGambrel, project.roofType))
        return std::nullopt;
    const std::string height = TextOf(project, "UpperFascia");
    const std::string reason =
        UpperFasciaFault(lengths.Mezur2Inch(std::string_view(height)), Applied(project, "Depth"),
                         lengths.BaseUnits() == controls::MillimeterBase);
    if (reason.empty())
        return std::nullopt;
    return RuleRefusal(reason.c_str(),
                       KeyText("UpperFascia", height) + ", " + KeyText("Depth", TextOf(project, "Depth")));
}

// The refusal of a bay whose dimensions the solver refuses when typed: the fourth worked out
// from three is no bay's, or the hips cross; all four in, the projection worked out again
// from the other three (as the bay opened has it) too. Each as its field shows it, as the
// load puts it there. Naming the keys.
std::optional<ProjectRefusal> CheckBay(const ProjectFile& project, const controls::MzrConverter& lengths)
{
    if (!In(Types({RT::Bay}), project.roofType))
        return std::nullopt;
    const bool millimetres = lengths.BaseUnits() == controls::MillimeterBase;
    constexpr const char* kKeys[] = {"Projection", "Face", "Back", "BayAngle"};
    double values[4] = {};
    for (std::size_t i = 0; i < 4; ++i)
        values[i] = AsShown(i == 3 ? Field::BayAngle : Field::BayLength, project.Number(kKeys[i]), millimetres);
    const char* reason = BayFault(values[0], values[1], values[2], values[3], millimetres);
    if (!reason)
        return std::nullopt;
    std::string keys;
    for (const char* key : kKeys)
        keys += std::string(keys.empty() ? "" : ", ") + key + " = \"" + project.values.at(key).text + "\"";
    return ProjectRefusal{std::string(reason) + ", can't load rezude (" + keys + ")", kLoadTitle};
}

// The refusal of a dutch hip whose main and dutch runs typing refuses: a dutch run of 0, one
// longer than the main run (the solver would put the dutch run back to two thirds of the main
// run, a roof other than the file's), or a main run whose end, twice as wide, no bay field
// takes (it would be saved as a face and back the load refuses). Both as their fields show
// them, the back twice the main run.
std::optional<ProjectRefusal> CheckDutchEnd(const ProjectFile& project, const controls::MzrConverter& lengths)
{
    if (!In(Types({RT::DutchHip}), project.roofType))
        return std::nullopt;
    const bool millimetres = lengths.BaseUnits() == controls::MillimeterBase;
    const float main = Applied(project, "Span");
    const double dutchRun = Applied(project, "Projection");
    const std::string span = KeyText("Span", TextOf(project, "Span"));
    const std::string projection = KeyText("Projection", TextOf(project, "Projection"));
    if (dutchRun == 0)
        return RuleRefusal(ReasonOf(Field::RoofRun, Fault::Zero), projection);
    if (const char* reason = DutchEndFault(main, dutchRun, millimetres))
        return RuleRefusal(reason, std::string_view(reason) == kDutchHipTooWide ? span : span + ", " + projection);
    return std::nullopt;
}

// The refusal of a gambrel whose solver, as the load runs it (the regular one from its span and
// overhang, the custom one from its spans and slopes), would work out figures its fields do not
// take, naming the keys.
std::optional<ProjectRefusal> CheckGambrel(const ProjectFile& project, const controls::MzrConverter& lengths)
{
    if (!In(kGambrel, project.roofType))
        return std::nullopt;
    const auto text = [&](const char* key) -> std::string {
        const auto it = project.values.find(key);
        return it == project.values.end() ? std::string() : it->second.text;
    };
    const bool millimetres = lengths.BaseUnits() == controls::MillimeterBase;
    const auto length = [&](const char* key) {
        return common::ToSingle(lengths.Mezur2Inch(std::string_view(text(key))));
    };
    // A run as its field shows it once the load has put the text in (-1e-30 is 0).
    const auto run = [&](const char* key) { return common::ToSingle(AsShown(Field::Run, length(key), millimetres)); };
    const double d = millimetres ? 1000 : 12;
    // A rise likewise, read as its box reads it (50000.4 over 1000 is the 50000 typed).
    const auto rise = [&](const char* key) {
        return common::ToSingle(AsShown(Field::Rise, RiseOfText(text(key), lengths, d), millimetres));
    };
    const bool regular = text(key::GambrelType).find("Regular") != std::string::npos;
    const bool purlins = GambrelSupportOf(text(key::Purlins)) == GambrelSupport::Purlins;
    const double ridge = Applied(project, "RidgeThickness");
    const float L = run("LowerSpan");
    GambrelFigures figures{};
    std::vector<const char*> keys;
    if (regular) {
        const RegularGambrelRuns runs =
            RegularGambrel(L, project.values.count("Overhang") ? project.Number("Overhang") : 0.0f);
        const RegularGambrelSlopes& slopes = millimetres ? kMetricGambrelSlopes : kImperialGambrelSlopes;
        figures = {runs.upperSpan, runs.bottomRun, slopes.top, slopes.bottom, true, ridge, purlins};
        keys = {"LowerSpan", "Overhang"};
    } else {
        const float U = run("UpperSpan");
        figures = {U,     common::ToSingle((static_cast<double>(L) - U) / 2), rise("UpperSlope"), rise("LowerSlope"),
                   false, ridge,
                   purlins};
        keys = {"LowerSpan", "UpperSpan", "UpperSlope", "LowerSlope"};
    }
    const char* reason = GambrelFault(figures, d, millimetres);
    if (!reason)
        return std::nullopt;
    // The support and the ridge as well where what they take of the runs refused it.
    const std::string_view why = reason;
    if (figures.bottomRun >= 0 &&
        (why == kRegularGambrelOverhang || why == kGambrelPurlinsOutside || why == kGambrelUpperSpanTooNarrow))
        keys.insert(keys.end(), {key::Purlins, "RidgeThickness"});
    std::string named;
    for (const char* key : keys)
        named += std::string(named.empty() ? "" : ", ") + key + " = \"" + text(key) + "\"";
    return ProjectRefusal{std::string(reason) + ", can't load rezude (" + named + ")", kLoadTitle};
}

} // namespace

GambrelSupport GambrelSupportOf(std::string_view text)
{
    const auto says = [text](std::string_view words) { return text.find(words) != std::string_view::npos; };
    if (says("Purlins"))
        return GambrelSupport::Purlins;
    if (says("Wall Supported Raised"))
        return GambrelSupport::WallSupportRaised;
    if (says("Wall Supported"))
        return GambrelSupport::WallSupport;
    return GambrelSupport::Purlins;
}

bool AngleAsPrinted(double saved, double own)
{
    constexpr std::string_view kPrinted = "#.0###";
    return common::FormatPattern(saved, kPrinted) == common::FormatPattern(own, kPrinted);
}

std::string ProjectNumber(float value)
{
    return common::GeneralNumber(static_cast<double>(value), common::kSingleDigits, '.');
}

ProjectEntries CaptureProject(Document& doc)
{
    // The group of the roof type as RoofType has it; a hip end of its own slope is a hip by
    // now (the loader's final calculation turns 12 into 1).
    const int32_t roofType = doc.state.RoofType;
    // The texts as the window's converter reads them, written with a point.
    const char mark = doc.state.MzrConverter1.LocaleDecimalMark();
    const bool metric = doc.state.MzrConverter1.BaseUnits() == controls::MillimeterBase;
    ProjectEntries entries;
    for (const Group& group : kGroups) {
        if (!In(group.writtenFor, roofType))
            continue;
        for (const KeySpec& entry : group.keys) {
            std::string value = FileText(NumberTextOf(entry), entry.get(doc), mark, metric);
            // A number that is not finite ("1.#INF") would read back as another one.
            if (entry.form == Form::Number && !common::PlainNumber(value))
                throw common::AppError(common::ErrOverflow, kSaveErrorTitle,
                                       std::string("Overflow (") + entry.key + " = \"" + value + "\")");
            entries.push_back({entry.key, std::move(value)});
        }
    }
    return entries;
}

std::optional<std::string> ProjectFileBytes(std::string_view fileBytes, const ProjectEntries& entries)
{
    std::string bytes(fileBytes);
    for (const ProjectEntry& entry : entries) {
        // A text in quotes goes in one more pair, which the read takes away again.
        std::optional<std::string> next = platform::WithProfileString(bytes, kProjectSection, entry.key,
                                                                      platform::QuotedToReadBack(entry.value));
        if (!next)
            return std::nullopt;
        bytes = std::move(*next);
    }
    return bytes;
}

std::optional<StoredRoofType> MapStoredRoofType(double stored)
{
    // The list positions of cboType (Common Gable, Common Shed, Dual Slope, Hip, Valley,
    // Unequal Span Valley, Bay Roof, Dutch Hip, Blind Valley, Octagon, Gambrel Roof).
    using common::Stored;
    static constexpr StoredRoofType kByCode[] = {
        {0, Stored(RT::CommonGable)}, {3, Stored(RT::Hip)},        {4, Stored(RT::Valley)},
        {1, Stored(RT::CommonShed)},  {2, Stored(RT::DualSlope)},  {6, Stored(RT::Bay)},
        {6, Stored(RT::Bay)}, // the bay's older code
        {-1, 7},              // no roof type
        {7, Stored(RT::DutchHip)},    {9, Stored(RT::Octagon)},    {5, Stored(RT::UnequalSpanValley)},
        {8, Stored(RT::BlindValley)}, {3, Stored(RT::BastardHip)}, {10, Stored(RT::Gambrel)},
    };
    if (!(stored >= 0 && stored <= 13) || stored != std::floor(stored))
        return std::nullopt;
    const StoredRoofType& choice = kByCode[static_cast<std::size_t>(stored)];
    if (choice.listIndex < 0)
        return std::nullopt;
    return choice;
}

const ProjectFile::Value& ProjectFile::At(std::string_view key) const
{
    const auto it = values.find(key);
    if (it == values.end())
        throw common::AppError(common::ErrInvalidCall, kLoadErrorTitle, "Key not read: " + std::string(key));
    return it->second;
}

const std::string& ProjectFile::Text(std::string_view key) const
{
    return At(key).text;
}

float ProjectFile::Number(std::string_view key) const
{
    const Value& value = At(key);
    return value.number ? *value.number : common::ToSingle(common::LeadingNumber(value.text));
}

int ProjectFile::Rounded(std::string_view key) const
{
    return static_cast<int>(common::RoundHalfEven(common::LeadingNumber(At(key).text)));
}

bool ProjectFile::Has(std::string_view key) const
{
    const auto it = values.find(key);
    return it != values.end() && it->second.present;
}

bool StepAppliesTo(ApplyStep step, int32_t roofType)
{
    for (const Group& group : kGroups)
        for (const KeySpec& entry : group.keys)
            if (entry.step == step && entry.put && In(entry.readFor, roofType))
                return true;
    return false;
}

void ApplyKeys(Document& doc, const ProjectFile& project, ApplyStep step)
{
    // The rows the load read, each key once (the hip end's rows stand in two groups).
    std::vector<std::string_view> seen;
    for (const Group& group : kGroups) {
        for (const KeySpec& entry : group.keys) {
            if (!In(entry.readFor, project.roofType) || std::ranges::find(seen, entry.key) != seen.end())
                continue;
            seen.emplace_back(entry.key);
            if (entry.step == step && entry.put && project.values.count(entry.key))
                entry.put(doc, project, entry.key);
        }
    }
}

namespace {

// The readers' defaults are inch figures. A metric file that lacks a length takes the same
// length in whole millimetres (6" an overhang of 152 mm, a 5.5" depth 140 mm), not the inch
// figure read as millimetres; rises, angles and texts with a unit mark are taken as they are.
std::string DefaultOf(const KeySpec& entry, bool metric)
{
    const std::string text = entry.readDefault;
    if (!metric || (entry.form != Form::Number && entry.form != Form::Text))
        return text;
    switch (entry.field) {
    case Field::Rise:
    case Field::BayAngle: return text;
    default: break;
    }
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos)
        return text;
    const double inches = common::LeadingNumber(text);
    return inches == 0 ? text : std::to_string(std::lround(inches * common::kMillimetresPerInch));
}

} // namespace

std::variant<ProjectFile, ProjectRefusal> ReadProject(std::string_view fileBytes, char windowMark)
{
    // The file is split and its names folded once; every key is then looked up.
    const platform::ProfileKeys keys(fileBytes);
    const auto read = [&](std::string_view key) { return keys.Value(kProjectSection, key, kProjectReadBuffer); };
    // A file is a project when its section "Settings" names a roof type.
    const std::optional<std::string> type = read(key::RezudeType);
    if (!type)
        return ProjectRefusal{kNotAProject, kLoadTitle};
    if (type->empty())
        return ProjectRefusal{kErrorReadingFile, kLoadTitle};
    const std::optional<double> code = common::PlainNumber(*type);
    const std::optional<StoredRoofType> choice = code ? MapStoredRoofType(*code) : std::nullopt;
    if (!choice)
        return ProjectRefusal{kNotValidRoofType, kLoadTitle};

    ProjectFile project;
    project.roofType = choice->roofType;
    project.listIndex = choice->listIndex;
    // Lengths typed as text read as the fields read them, in the project's unit system, with
    // the file's point whatever the window's mark.
    controls::MzrConverter lengths('.');
    // Every key the roof type reads, each once (the hip end's rows stand in two groups), in
    // table order.
    std::vector<const KeySpec*> rows;
    bool metric = false;
    // A refusal names each value as the file has it, a text read with a point for its comma too.
    std::vector<std::pair<std::string, std::string>> asWritten;
    const auto named = [&asWritten](ProjectRefusal refusal) {
        for (const auto& [read, written] : asWritten)
            for (std::size_t at = refusal.text.find(read); at != std::string::npos;
                 at = refusal.text.find(read, at + written.size()))
                refusal.text.replace(at, read.size(), written);
        return refusal;
    };
    try {
        for (const Group& group : kGroups) {
            for (const KeySpec& entry : group.keys) {
                if (!In(entry.readFor, project.roofType) || project.values.count(entry.key))
                    continue;
                std::optional<std::string> text = read(entry.key);
                const bool present = text.has_value();
                if (!present && !entry.readDefault)
                    continue;
                // The units come first: the lengths' defaults depend on them.
                ProjectFile::Value value{present ? std::move(*text) : DefaultOf(entry, metric), present};
                CheckValue(entry, value.text, project.roofType);
                if (std::string_view(entry.key) == key::Units)
                    metric = *common::PlainNumber(value.text) != 0;
                project.values.emplace(entry.key, std::move(value));
                rows.push_back(&entry);
            }
        }
        lengths.SetBaseUnits(metric ? controls::MillimeterBase : controls::InchBase);
        // A file an earlier program wrote with a decimal comma is read as its window read it.
        const auto text = [&project](const KeySpec* entry) -> std::string& { return project.values.at(entry->key).text; };
        if (std::any_of(rows.begin(), rows.end(), [&](const KeySpec* entry) {
                return WrittenWithDecimalComma(NumberTextOf(*entry), text(entry));
            }))
            for (const KeySpec* entry : rows) {
                std::string read = FromDecimalComma(NumberTextOf(*entry), text(entry), lengths);
                if (read == text(entry))
                    continue;
                asWritten.emplace_back(KeyText(entry->key, read), KeyText(entry->key, text(entry)));
                text(entry) = std::move(read);
                CheckValue(*entry, text(entry), project.roofType);
            }
    } catch (const common::AppError& e) {
        return named(ProjectRefusal{e.MessageText(), kLoadTitle});
    }
    if (std::optional<ProjectRefusal> refused = CheckSlopeAngles(project))
        return named(*std::move(refused));
    for (const KeySpec* entry : rows) {
        // A heel or seat its lock leaves to the rezude is no field's value.
        if (entry->lockedBy && !LockedOnLoad(project, *entry))
            continue;
        if (std::optional<ProjectRefusal> refused =
                CheckRule(*entry, project.values.at(entry->key), project.roofType, lengths))
            return named(*std::move(refused));
    }
    ClearEqualOverhangsPastRidge(project, lengths);
    for (const auto check : {CheckJacks, CheckAddition, CheckUpperFascia, CheckGambrel})
        if (std::optional<ProjectRefusal> refused = check(project, lengths))
            return named(*std::move(refused));
    if (std::optional<ProjectRefusal> refused = CheckBay(project, lengths))
        return named(*std::move(refused));
    if (std::optional<ProjectRefusal> refused = CheckDutchEnd(project, lengths))
        return named(*std::move(refused));
    // Judged by the file's rules, the texts are applied as the window shows them.
    for (const KeySpec* entry : rows) {
        std::string& text = project.values.at(entry->key).text;
        text = WindowText(NumberTextOf(*entry), text, windowMark, metric);
    }
    return project;
}

} // namespace document
