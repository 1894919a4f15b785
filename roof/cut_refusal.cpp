// Entries refused for a figure no one could cut: the roof judged as the entry would leave it,
// on copies of its rezudes, before anything is written.
#include "common/kinds.h"
#include "document/document_state.h"
#include "document/field_rules.h"
#include "platform/step_runner.h"
#include "roof/roof.h"
#include "roof/roof_shared.h"

namespace roof {

namespace {

using common::RezudeKind;
using common::RoofType;
using common::Stored;

// The second rezude takes from the first what the first one's Calculated handler gives it.
void FollowFirst(const document::DocumentState& s, figures::RoofInputs& in)
{
    platform::StepRunner run = platform::StepRunner::Silent();
    if (in.roofType == RoofType::UnequalSpanValley) {
        CRezude shortValley = in.first;
        shortValley.RezudeType(Stored(RezudeKind::ShortValley));
        run([&] { shortValley.Calculate(); });
        in.second.SetSlope(shortValley.Slope(), shortValley.degrees());
        detail::CopyInputs(run, shortValley, in.second, detail::LongValleyShared());
    } else if (in.roofType == RoofType::DutchHip) {
        CRezude main = in.first;
        main.RezudeType(Stored(RezudeKind::Common));
        run([&] { main.Calculate(); });
        detail::CopyDutchInputs(run, main, in.second, detail::DutchMoment::Followed,
                                s.Checked(document::Mark::mnuDutchLedger0));
    }
}

} // namespace

std::string CutReason(const document::Document& doc, const std::function<void(figures::RoofInputs&)>& change,
                      std::optional<double> mainSlopeInUse)
{
    // A project being opened was judged as a whole: it opens, saying what it holds; a roof type
    // being chosen sets its fields up as it takes them, and says what it cannot cut once chosen;
    // a unit switch's slope lists commit entries no one typed on a roof only half switched.
    const document::DocumentState& s = doc.state;
    if (!s.Rezude1 || !s.Rezude2 || s.flgLoadingRezude != 0 || s.m_ChoosingRoofType || s.m_SwitchingUnits)
        return {};
    figures::RoofInputs now = figures::RoofInputsOf(doc);
    if (mainSlopeInUse)
        now.mainSlope = *mainSlopeInUse;
    figures::RoofInputs after = now;
    change(after);
    FollowFirst(doc.state, after);
    const std::vector<figures::CutFault> before = figures::CutFaults(now);
    const std::vector<figures::CutFault> faults = figures::CutFaults(after);
    if (const figures::CutFault* fault = figures::NewCutFault(before, faults))
        return fault->reason;
    return {};
}

std::string CutRefusal(const document::Document& doc, const std::function<void(figures::RoofInputs&)>& change,
                       const char* what, std::optional<double> mainSlopeInUse)
{
    const std::string reason = CutReason(doc, change, mainSlopeInUse);
    return reason.empty() ? reason : document::RefusalOf(reason.c_str(), what);
}

} // namespace roof
