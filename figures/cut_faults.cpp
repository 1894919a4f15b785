#include "figures/cut_faults.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "common/error.h"
#include "common/kinds.h"
#include "common/numbers.h"
#include "common/numtext.h"
#include "controls/core/mzr_converter.h"
#include "document/document.h"
#include "document/document_state.h"
#include "document/panel_fields.h"
#include "engine/angles.h"
#include "engine/pitch.h"
#include "figures/blind_valley_values.h"

namespace figures {

namespace {

using common::RezudeKind;
using common::RoofType;
using common::Stored;

// Lengths as the panel's fields show them: feet, inches and sixteenths, or whole millimetres.
class Lengths {
public:
    explicit Lengths(bool millimetres) : millimetres_(millimetres)
    {
        converter_.SetBaseUnits(millimetres ? controls::MillimeterBase : controls::InchBase);
        converter_.SetUnits(millimetres ? controls::Millimeters : controls::FractMezur);
        converter_.SetDecimalPlaces(millimetres ? 0 : 4);
        converter_.SetShowUnits(true);
    }
    std::string Text(double value) const { return converter_.Inch2Mezur(value); }
    // The bound to the unit a field shows, up for one that is the least, down for the most:
    // taken as shown, it still keeps the figure cut.
    double Up(double value) const { return std::ceil(value * Steps() - 1e-6) / Steps(); }
    double Down(double value) const { return std::floor(value * Steps() + 1e-6) / Steps(); }
    // "at least 168 mm".
    std::string AtLeast(double value) const { return "at least " + Text(Up(value)); }
    // "at least 20 mm" for a bound the figure must pass: the least value shown above it.
    std::string Past(double value) const
    {
        return "at least " + Text(std::floor(value * Steps() + 1e-6) / Steps() + 1 / Steps());
    }
    std::string AtMost(double value) const { return "at most " + Text(std::max(0.0, Down(value))); }

private:
    double Steps() const { return millimetres_ ? 1.0 : 16.0; }
    bool millimetres_;
    controls::MzrConverter converter_;
};

constexpr double D(float v) { return static_cast<double>(v); }

// A member's plumb cut per unit of its depth, at its rise over the unit run.
double PlumbPerDepth(double rise, double unitRun)
{
    const double r = rise / unitRun;
    return std::sqrt(1 + r * r);
}

const char* MemberName(CutMember m)
{
    switch (m) {
    case CutMember::Hip: return "hip rezude";
    case CutMember::Valley: return "valley rezude";
    case CutMember::Ledger: return "ridge board the ledger is cut from";
    case CutMember::HipEnd: return "hip end's common";
    case CutMember::Common: break;
    }
    return "common";
}

// The member in a row's few words.
const char* ShortName(CutMember m)
{
    switch (m) {
    case CutMember::Hip: return "hip";
    case CutMember::Valley: return "valley";
    case CutMember::Ledger: return "ridge board";
    case CutMember::HipEnd: return "hip end";
    case CutMember::Common: break;
    }
    return "common";
}

const char* Possessive(CutMember m)
{
    switch (m) {
    case CutMember::Hip: return "hip's";
    case CutMember::Ledger: return "ledger's";
    case CutMember::Valley: return "valley's";
    case CutMember::HipEnd: return "hip end common's";
    case CutMember::Common: break;
    }
    return "common's";
}

// One rezude's faults, gathered member by member.
class Judge {
public:
    Judge(bool millimetres, int rezude, std::vector<CutFault>& out) : lengths_(millimetres), rezude_(rezude), out_(out)
    {
    }

    // A member's adjusted run: its plan run less its allowance, the plan run `factor` times the
    // run field's value `run` (named `runName`). Below 0, and at 0 where an allowance comes off
    // (the ridge cut drawn at the wall line, over a birdsmouth left no seat), the run must pass
    // the run at which it is 0. A run of 0 with nothing off it cuts nothing. The member's `seat`
    // (as the engine gives it, not changing with the run) must end within the adjusted run too,
    // so the run a too-short run is sent to is one at which every member's seat fits as well:
    // run + (seat - adjusted) / factor.
    void Run(CutMember member, double adjusted, double run, double factor, double seat = 0)
    {
        if (!(factor > 0))
            return;
        const bool fault = adjusted < 0 || (adjusted == 0 && run > 0);
        runs_.push_back({member, run + (std::max(0.0, seat) - adjusted) / factor, fault});
    }

    // The runs' faults, each naming the largest bound of the rezude's members and what the run
    // is too short for.
    void RunsDone(const char* runName, double run, const char* forWhat = "the ridge allowances")
    {
        double bound = 0;
        for (const RunBound& r : runs_)
            bound = std::max(bound, r.bound);
        runName_ = runName;
        runBound_ = bound;
        for (const RunBound& r : runs_)
            if (r.fault)
                out_.push_back({rezude_, r.member, Cut::Run,
                                std::string("The ") + runName + " (" + lengths_.Text(run) +
                                    ") is too short for " + forWhat + ": " + lengths_.Past(bound),
                                "(run too short)"});
        runs_.clear();
    }

    // A member on its own lumber (`depth` deep, its plumb cut `plumbCut` at `rise` over the unit
    // run) at the common's `heel` less its `drop`.
    void Seated(CutMember member, double heel, double drop, double depth, double rise, double unitRun,
                double plumbCut)
    {
        const double memberHeel = heel - drop;
        if (memberHeel < 0) {
            Heel(member, heel, drop);
            return;
        }
        if (!(memberHeel > plumbCut))
            return;
        out_.push_back({rezude_, member, Cut::Seat,
                        "The " + std::string(MemberName(member)) + " (" + lengths_.Text(depth) +
                            ") is too shallow for the common's heel (" + lengths_.Text(heel) +
                            "): " + lengths_.AtLeast(memberHeel / PlumbPerDepth(rise, unitRun)),
                        std::string("(") + ShortName(member) + " too shallow)"});
    }

    // A member cut from the common's lumber: the heel at most its plumb cut.
    void OnCommonLumber(CutMember member, double heel, double plumbCut)
    {
        if (!(heel > plumbCut))
            return;
        out_.push_back({rezude_, member, Cut::Seat,
                        "The heel (" + lengths_.Text(heel) + ") is too deep for the " + MemberName(member) + ": " +
                            lengths_.AtMost(plumbCut),
                        "(heel too deep)"});
    }

    // A member's seat cut, `seat` as the engine gives it, from the heel's plumb line along the
    // level to the lower edge, against its adjusted run `run` (the heel's plumb line to the ridge
    // cut, as its elevation draws it): a longer one runs out past the ridge cut. The engine's
    // seat is (plumbCut - (heel - drop)) / t, t the member's `rise` over the unit run, so it ends
    // within the run at a heel of at least plumbCut + drop - run t. A common at its default heel
    // (`defaultHeelDepth`: its depth d), 2/3 of its plumb cut d sqrt(1 + t^2), has a seat of
    // (d/3) sqrt(1 + t^2) / t, which ends within the run at t >= (d/3) / sqrt(run^2 - (d/3)^2).
    // A member on its own lumber whose bound heel is past the common's plumb cut (no heel
    // reaches it) ends within the run at a depth of at most (heel - drop + run t) / sqrt(1 + t^2).
    // A common or hip end whose bound heel, to the step a field shows, is past its plumb cut (a
    // run t short of a step) ends within a longer run: the run the runs' rule names, at which
    // every member of the rezude holds its seat (which does not change with the run).
    void SeatWithinRun(CutMember member, double seat, double run, double heel, double drop, double plumbCut,
                       double rise, double unitRun, double commonPlumbCut,
                       std::optional<double> defaultHeelDepth = std::nullopt)
    {
        if (!(seat > run) || !(run > 0) || !(rise > 0))
            return;
        for (const CutFault& f : out_)
            if (f.rezude == rezude_ && f.member == member)
                return; // its run, heel or seat is told already
        const double t = rise / unitRun;
        const double leastHeel = plumbCut + drop - run * t;
        std::string bound;
        const bool ownLumber = member == CutMember::Hip || member == CutMember::Valley || member == CutMember::Ledger;
        if (ownLumber && lengths_.Up(leastHeel) > commonPlumbCut)
            bound = "a " + std::string(MemberName(member)) + " of at most " +
                    lengths_.Text(std::max(0.0, lengths_.Down((heel - drop + run * t) / std::sqrt(1 + t * t))));
        else if (!ownLumber && lengths_.Up(leastHeel) > std::min(plumbCut, commonPlumbCut) && runName_)
            bound = std::string("a ") + runName_ + " of " + lengths_.Past(runBound_);
        else
            bound = "a heel of at least " + lengths_.Text(lengths_.Up(leastHeel));
        if (defaultHeelDepth) {
            const double third = *defaultHeelDepth * (1 - CRezude::kDefaultHeelFactor);
            if (run > third) {
                const double least = third / std::sqrt(run * run - third * third);
                const double degrees = std::ceil(std::atan(least) * engine::kRadToDeg * 100 - 1e-6) / 100;
                bound += ", or a slope of at least " +
                         common::FormatPattern(degrees, "0.00", common::UserDecimalMark()) + "\xC2\xBA";
            }
        }
        out_.push_back({rezude_, member, Cut::SeatPastRun,
                        "The " + std::string(Possessive(member)) + " seat (" + lengths_.Text(seat) +
                            ") is longer than its run to the ridge cut (" + lengths_.Text(run) + "): " + bound,
                        kSeatTooLong});
    }

    const Lengths& lengths() const { return lengths_; }
    void Add(CutFault f) { out_.push_back(std::move(f)); }

private:
    void Heel(CutMember member, double heel, double drop)
    {
        out_.push_back({rezude_, member, Cut::Heel,
                        "The heel (" + lengths_.Text(heel) + ") is less than the " + Possessive(member) + " drop (" +
                            lengths_.Text(lengths_.Up(drop)) + "): " + lengths_.AtLeast(drop),
                        "(heel less than the drop)"});
    }

    struct RunBound {
        CutMember member;
        double bound; // the run at which its adjusted run is 0 and holds its seat
        bool fault;   // its adjusted run is past 0 now
    };
    Lengths lengths_;
    int rezude_;
    std::vector<CutFault>& out_;
    std::vector<RunBound> runs_;
    const char* runName_ = nullptr; // the run field the last runs judged were named by
    double runBound_ = 0;           // and the least run that holds them all
};

// A copy of the rezude worked out as member `kind`, by the routine the kind calls for.
CRezude Worked(const CRezude& r, int32_t kind)
{
    CRezude c = r;
    c.RezudeType(kind);
    c.Calculate();
    return c;
}

// The common's depth where it takes its default heel (no heel nor seat locked), which its slope
// bound reads.
std::optional<double> DefaultHeelDepth(const CRezude& c)
{
    if (c.HeelLocked() || c.SeatLocked())
        return std::nullopt;
    return D(c.Depth());
}

// The common's seat within its adjusted run.
void CommonSeat(Judge& j, const CRezude& c, double unitRun)
{
    j.SeatWithinRun(CutMember::Common, c.Seat(), c.AdjSpan(), c.CommonHeel(), 0, c.PlumbCut(), c.Slope(),
                    unitRun, c.PlumbCut(), DefaultHeelDepth(c));
}

// The common, shed, hip and valley members of the general calculation.
void GeneralMember(Judge& j, const CRezude& r, int32_t kind, const char* runName, double unitRun, double hipVal)
{
    const CRezude c = Worked(r, kind);
    const double run = c.Span();
    const double factor = hipVal / unitRun;
    j.Run(CutMember::Common, c.AdjSpan(), run, 1, c.Seat());
    if (kind == RezudeKind::Hip)
        j.Run(CutMember::Hip, c.AdjHipSpan(), run, factor, c.HipValSeat());
    if (common::IsValley(kind))
        j.Run(CutMember::Valley, c.AdjValSpan(), run, factor, c.HipValSeat());
    j.RunsDone(runName, run);
    if (kind == RezudeKind::Hip)
        j.Seated(CutMember::Hip, c.CommonHeel(), c.HipDrop(), c.HipValDepth(), c.HipValSlope(), unitRun,
                 c.HipValPlumbCut());
    if (common::IsValley(kind))
        j.Seated(CutMember::Valley, c.Heel(), 0, c.HipValDepth(), c.HipValSlope(), unitRun, c.HipValPlumbCut());
    CommonSeat(j, c, unitRun);
    if (kind == RezudeKind::Hip)
        j.SeatWithinRun(CutMember::Hip, c.HipValSeat(), c.AdjHipSpan(), c.CommonHeel(), c.HipDrop(),
                        c.HipValPlumbCut(), c.HipValSlope(), unitRun, c.PlumbCut());
    if (common::IsValley(kind))
        j.SeatWithinRun(CutMember::Valley, c.HipValSeat(), c.AdjValSpan(), c.Heel(), 0, c.HipValPlumbCut(), c.HipValSlope(), unitRun, c.PlumbCut());
}

void BastardHip(Judge& j, const CRezude& r, double unitRun)
{
    const CRezude c = Worked(r, Stored(RezudeKind::BastardHip));
    const double run = c.Span();
    const double k = D(c.Slope()) / c.HipEndSlope();
    j.Run(CutMember::Common, c.AdjSpan(), run, 1, c.Seat());
    j.Run(CutMember::HipEnd, c.AdjHipEndSpan(), run, k, c.HipEndSeat());
    j.Run(CutMember::Hip, c.AdjHipSpan(), run, std::sqrt(1 + k * k), c.HipValSeat());
    j.RunsDone("run", run);
    j.OnCommonLumber(CutMember::HipEnd, c.CommonHeel(), c.HipEndPlumbCut());
    j.Seated(CutMember::Hip, c.CommonHeel(), c.HipDrop(), c.HipValDepth(), c.HipValSlope(), unitRun,
             c.HipValPlumbCut());
    CommonSeat(j, c, unitRun);
    j.SeatWithinRun(CutMember::HipEnd, c.HipEndSeat(), c.AdjHipEndSpan(), c.CommonHeel(), 0, c.HipEndPlumbCut(), c.HipEndSlope(), unitRun, c.PlumbCut());
    j.SeatWithinRun(CutMember::Hip, c.HipValSeat(), c.AdjHipSpan(), c.CommonHeel(), c.HipDrop(), c.HipValPlumbCut(), c.HipValSlope(), unitRun, c.PlumbCut());
}

// A bay's (or a dutch end's) members, once its four dimensions are in.
void Bay(Judge& j, const CRezude& r, const char* runName, double unitRun, bool dutch)
{
    const bool ledger = !dutch;
    if (r.m_Projection == 0 || r.m_Face == 0 || r.m_Back == 0 || r.m_BayAngle == 0 || !(r.R36 > 0) || !(r.R37 > 0))
        return;
    CRezude c = r;
    c.CalculateBay();
    const double run = c.m_Projection;
    // A dutch end's commons run to the face of their ledger, its thickness their allowance.
    j.Run(CutMember::Common, c.AdjSpan(), run, 1, c.Seat());
    j.Run(CutMember::Hip, c.AdjHipSpan(), run, c.R37 / unitRun);
    if (ledger)
        j.Run(CutMember::Ledger, c.AdjLedgerSpan(), run, c.R36 / unitRun);
    j.RunsDone(runName, run);
    j.Seated(CutMember::Hip, c.Heel(), c.HipDrop(), c.HipValDepth(), c.HipValSlope(), unitRun, c.HipValPlumbCut());
    if (ledger)
        j.Seated(CutMember::Ledger, c.Heel(), c.LedgerDrop(), c.RidgeDepth(), c.LedgerSlope(), unitRun,
                 c.LedgerPlumbCut());
    // The bay's hip and ledger seats stop at their ridge ends: one too short for its seat is cut
    // level over its whole adjusted run, which its rows give as its seat. The commons' rows
    // give theirs as the engine works it out.
    CommonSeat(j, c, unitRun);
}

void Octagon(Judge& j, const CRezude& r, double unitRun)
{
    CRezude c = r;
    c.RezudeType(Stored(RezudeKind::OctagonHip));
    c.CalculateOctagon();
    const double run = c.Span();
    j.Run(CutMember::Common, c.AdjSpan(), run, 1, c.Seat());
    j.RunsDone("run", run, "the longest jack beside the hips at that spacing");
    j.Seated(CutMember::Hip, c.Heel(), c.HipDrop(), c.HipValDepth(), c.HipValSlope(), unitRun, c.HipValPlumbCut());
    CommonSeat(j, c, unitRun);
    j.SeatWithinRun(CutMember::Hip, c.HipValSeat(), c.AdjHipSpan(), c.Heel(), c.HipDrop(), c.HipValPlumbCut(), c.HipValSlope(), unitRun, c.PlumbCut());
}

// The least angle, to the hundredth of a degree shown, above `degrees` and below 90, whose rise
// over `unitRun` the member `fits`; none where no slope does.
std::optional<double> LeastAngleAbove(double degrees, double unitRun, const std::function<bool(float)>& fits)
{
    for (int hundredths = static_cast<int>(std::floor(degrees * 100 + 1e-6)) + 1; hundredths < 9000; ++hundredths) {
        const double angle = hundredths / 100.0;
        if (fits(common::ToSingle(unitRun * std::tan(angle * engine::kDegToRad))))
            return angle;
    }
    return std::nullopt;
}

std::string Degrees(double angle)
{
    return common::FormatPattern(angle, "0.00", common::UserDecimalMark()) + "\xC2\xBA";
}

// A copy of a gambrel rezude at another rise, worked out: does its seat end within its run?
bool SeatFits(CRezude c, float rise)
{
    c.SetSlope(rise);
    c.Calculate();
    return !(c.Seat() > c.AdjSpan());
}

// The gambrel's rezudes over the runs its solver gave them. The bottom rezude's seat ends
// within its run to the top cut at a heel of at least plumb cut - run x t; where even a heel
// as deep as the plumb cut would not show it (the bottom rising less than a step over its
// run), at a lower height (custom: the bottom run is (height - heel) / t) or a lower span
// (regular: the bottom run is L/2 - (L/2 + overhang) / sqrt 2) that gives it its seat and its
// allowance. The top rezude on a wall (on purlins it has no seat) sits at the heel its wall
// gives it: its run, half the upper span less half the ridge, must be its seat long, at an
// upper span of twice that (custom) or a lower span whose upper one gives it (regular, its top
// run (L/2 + overhang) / sqrt 2). A custom gambrel's rezude fits its seat at a steeper slope
// too (but for a seat locked), the least found by working the rezude out at each.
void Gambrel(std::vector<CutFault>& out, const RoofInputs& roof, bool millimetres)
{
    const Lengths lengths(millimetres);
    const double u = roof.unitRun;
    const bool regular = roof.regularGambrel;
    const double overhang = D(roof.first.Overhang());
    const double root2 = std::sqrt(2.0);
    const auto tooLong = [&](int rezude, const char* name, const char* end, double seat, double run,
                             const std::string& bound) {
        out.push_back({rezude, CutMember::Common, Cut::SeatPastRun,
                       std::string("The ") + name + " rezude's seat (" + lengths.Text(seat) +
                           ") is longer than its run to the " + end + " (" + lengths.Text(run) + "): " + bound,
                       kSeatTooLong});
    };

    const CRezude bottom = Worked(roof.first, Stored(RezudeKind::GambrelBottom));
    if (const double run = bottom.AdjSpan(), seat = bottom.Seat(), t = D(bottom.Slope()) / u;
        seat > run && run > 0 && t > 0) {
        const double plumbCut = bottom.PlumbCut();
        const double leastHeel = plumbCut - run * t;
        const double allowance = D(bottom.Span()) - run;
        std::string bound;
        if (lengths.Up(leastHeel) <= plumbCut)
            bound = "a heel of at least " + lengths.Text(lengths.Up(leastHeel));
        else if (regular)
            bound = "a lower span of " + lengths.Past(2 * (seat + allowance + overhang / root2) / (1 - 1 / root2));
        else
            bound = "a lower height of " + lengths.Past(D(bottom.Heel()) + (seat + allowance) * t);
        // A locked seat keeps its length at any slope: no slope fits it.
        if (!regular && !roof.first.SeatLocked())
            if (const std::optional<double> angle =
                    LeastAngleAbove(std::atan(t) * engine::kRadToDeg, u,
                                    [&roof](float rise) { return SeatFits(roof.first, rise); }))
                bound += ", or a lower slope of at least " + Degrees(*angle);
        tooLong(1, "bottom", "top cut", seat, run, bound);
    }

    const CRezude top = Worked(roof.second, Stored(RezudeKind::GambrelTop));
    if (const double run = top.AdjSpan(), seat = top.Seat(), t = D(top.Slope()) / u;
        !top.Purlins() && seat > run && run > 0 && t > 0) {
        const double halfRidge = D(top.Span()) - run;
        std::string bound = regular ? "a lower span of " + lengths.Past(2 * (root2 * (seat + halfRidge) - overhang))
                                    : "an upper span of " + lengths.Past(2 * (seat + halfRidge));
        if (!regular) {
            // On a raised wall its heel is the upper fascia over the slope's cosine.
            const double fascia = D(roof.second.Heel()) / std::sqrt(1 + t * t);
            const auto fits = [&roof, fascia, u](float rise) {
                CRezude c = roof.second;
                const double r = rise / u;
                if (fascia > 0)
                    c.Heel(common::ToSingle(fascia * std::sqrt(1 + r * r)));
                return SeatFits(c, rise);
            };
            if (const std::optional<double> angle = LeastAngleAbove(std::atan(t) * engine::kRadToDeg, u, fits))
                bound += ", or an upper slope of at least " + Degrees(*angle);
        }
        tooLong(2, "top", "ridge cut", seat, run, bound);
    }
}

// The blind valley's jacks: their run, half the span less the plate's run allowance and half
// the ridge board, and the span they are laid over ("Adjusted Span").
void BlindValley(Judge& j, const CRezude& r, double mainSlope, double unitRun)
{
    const CRezude c = Worked(r, Stored(RezudeKind::Common));
    BlindValleyValues v;
    try {
        v = ComputeBlindValley(c, mainSlope, static_cast<int>(unitRun));
    } catch (const common::AppError&) {
        return; // a rise or span of 0: nothing is drawn, nothing is cut
    }
    // A run of 0 is refused too: the plates' allowance came off it, and the jack drawn there
    // is 0 long.
    if (!(v.AdjSpan <= 0) && !(v.m_AdjSpanWithOverhang < 0))
        return;
    const double span = c.Span();
    const double ridge = c.RidgeThickness();
    const double leastSpan = 2.0 * v.PlateRunAllowance + ridge;
    // The rise whose plate run allowance, unit run x plate rise / rise, is half the span less
    // half the ridge.
    std::string addition;
    if (span > ridge) {
        const double rise = 2.0 * unitRun * v.PlateRise / (span - ridge);
        // Past that rise (at it the jacks have no run), by a hundredth of a degree.
        const double degrees = std::floor(std::atan(rise / unitRun) * engine::kRadToDeg * 100 + 1e-6) / 100 + 0.01;
        addition = ", or an addition of at least " + common::FormatPattern(degrees, "0.00", common::UserDecimalMark()) +
                   "\xC2\xBA";
    }
    j.Add({1, CutMember::Common, Cut::Run,
           "The addition's span (" + j.lengths().Text(span) + ") is too short for its slope: " +
               j.lengths().Past(leastSpan) + addition,
           kSpanTooShort});
}

} // namespace

RoofInputs RoofInputsOf(const document::Document& doc)
{
    const document::DocumentState& s = doc.state;
    RoofInputs in;
    in.roofType = s.RoofType;
    in.unitRun = s.SlopeDenominator;
    in.regularGambrel = s.Checked(document::Mark::mnuGambrelRegular);
    if (s.Rezude1)
        in.first = *s.Rezude1;
    if (s.Rezude2)
        in.second = *s.Rezude2;
    if (s.RoofType == RoofType::BlindValley) {
        try {
            in.mainSlope = doc.panel.LWSlope(2).LeftValue();
        } catch (const common::AppError&) {
            in.mainSlope = 0;
        }
    }
    return in;
}

std::vector<CutFault> CutFaults(const RoofInputs& roof)
{
    std::vector<CutFault> out;
    const double u = roof.unitRun;
    const bool mm = u != 12;
    const double hipVal = mm ? CRezude::kMetricHipVal : CRezude::kImperialHipVal;
    Judge first(mm, 1, out);
    const CRezude& r1 = roof.first;
    const CRezude& r2 = roof.second;
    switch (roof.roofType) {
    case Stored(RoofType::CommonGable):
    case Stored(RoofType::CommonShed):
    case Stored(RoofType::Valley): GeneralMember(first, r1, roof.roofType, "run", u, hipVal); break;
    case Stored(RoofType::Hip):
    case Stored(RoofType::BastardHip):
        // A hip end whose slope shows as the main one is the regular hip's.
        if (engine::SlopesShowEqual(r1.HipEndSlope(), r1.Slope(), static_cast<int32_t>(u)))
            GeneralMember(first, r1, Stored(RezudeKind::Hip), "run", u, hipVal);
        else
            BastardHip(first, r1, u);
        break;
    case Stored(RoofType::DualSlope): {
        GeneralMember(first, r1, Stored(RezudeKind::Common), "run", u, hipVal);
        Judge rear(mm, 2, out);
        GeneralMember(rear, r2, Stored(RezudeKind::Common), "rear run", u, hipVal);
        break;
    }
    case Stored(RoofType::UnequalSpanValley): {
        GeneralMember(first, r1, Stored(RezudeKind::ShortValley), "run", u, hipVal);
        Judge longValley(mm, 2, out);
        GeneralMember(longValley, r2, Stored(RezudeKind::LongValley), "main run", u, hipVal);
        break;
    }
    case Stored(RoofType::Bay): Bay(first, r1, "projection", u, false); break;
    case Stored(RoofType::DutchHip): {
        GeneralMember(first, r1, Stored(RezudeKind::Common), "main run", u, hipVal);
        Judge dutch(mm, 2, out);
        Bay(dutch, r2, "dutch run", u, true);
        break;
    }
    case Stored(RoofType::BlindValley): BlindValley(first, r1, roof.mainSlope, u); break;
    case Stored(RoofType::Octagon): Octagon(first, r1, u); break;
    case Stored(RoofType::Gambrel): Gambrel(out, roof, mm); break;
    default: break;
    }
    return out;
}

std::vector<CutFault> CutFaults(const document::Document& doc)
{
    if (!doc.state.Rezude1 || !doc.state.Rezude2)
        return {};
    return CutFaults(RoofInputsOf(doc));
}

const CutFault* NewCutFault(const std::vector<CutFault>& before, const std::vector<CutFault>& after)
{
    for (const CutFault& f : after) {
        const bool had = std::any_of(before.begin(), before.end(), [&f](const CutFault& b) {
            return b.rezude == f.rezude && b.member == f.member && b.cut == f.cut;
        });
        if (!had)
            return &f;
    }
    return nullptr;
}

std::string CutNotice(const CutFault& fault)
{
    return fault.reason + "; " + kCutNotShown;
}

std::optional<std::string> CutWhy(const std::vector<CutFault>& faults, int rezude, CutMember member, bool seatOrHeel)
{
    for (const CutFault& f : faults)
        if (f.rezude == rezude && f.member == member && (f.cut != Cut::Run) == seatOrHeel)
            return f.why;
    return std::nullopt;
}

std::optional<std::string> CutWhy(const document::Document& doc, int rezude, CutMember member, bool seatOrHeel)
{
    return CutWhy(CutFaults(doc), rezude, member, seatOrHeel);
}

std::optional<std::string> CutWhyOfMember(const document::DocumentState& s, const CRezude& r, bool seatOrHeel)
{
    if (!s.Rezude1 || !s.Rezude2 || s.RoofType == RoofType::BlindValley)
        return std::nullopt;
    CutMember member = CutMember::Common;
    switch (r.RezudeType()) {
    case Stored(RezudeKind::Hip):
    case Stored(RezudeKind::BayHip):
    case Stored(RezudeKind::BastardHip):
    case Stored(RezudeKind::OctagonHip): member = CutMember::Hip; break;
    case Stored(RezudeKind::Valley):
    case Stored(RezudeKind::LongValley):
    case Stored(RezudeKind::ShortValley): member = CutMember::Valley; break;
    case Stored(RezudeKind::HipEndCommon): member = CutMember::HipEnd; break;
    case Stored(RezudeKind::BayLedger):
    case Stored(RezudeKind::CentreLedger): member = CutMember::Ledger; break;
    default: break;
    }
    RoofInputs in;
    in.roofType = s.RoofType;
    in.unitRun = s.SlopeDenominator;
    in.regularGambrel = s.Checked(document::Mark::mnuGambrelRegular);
    in.first = *s.Rezude1;
    in.second = *s.Rezude2;
    const int rezude = &r == s.Rezude2.get() ? 2 : 1;
    for (const CutFault& f : CutFaults(in))
        if (f.rezude == rezude && f.member == member && (f.cut != Cut::Run) == seatOrHeel)
            return std::string(f.cut == Cut::Run           ? kNoRun
                               : f.cut == Cut::Seat        ? kNoSeat
                               : f.cut == Cut::SeatPastRun ? kSeatTooLong
                                                           : kNoHeel);
    return std::nullopt;
}

std::optional<std::string> CutWhyOfElevationRow(const document::DocumentState& s, const CRezude& r,
                                                std::string_view row)
{
    if (row == "heel" || row == "heel seat")
        return CutWhyOfMember(s, r, true);
    if (row == "run")
        return CutWhyOfMember(s, r, false);
    return std::nullopt;
}

} // namespace figures
