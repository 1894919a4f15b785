// The commits of the ridge lengths (blind valley) and the gambrel heights, the gambrel lock
// boxes, the kneewalls and the last common rezude of a hip roof.
#include <QLabel>
#include <QPointer>

#include <optional>

#include "common/error.h"
#include "common/kinds.h"
#include "common/numbers.h"
#include "controls/lwcombo.h"
#include "controls/mezur_tools.h"
#include "controls/mzr_text.h"
#include "document/document_state.h"
#include "document/field_rules.h"
#include "document/hip_end.h"
#include "document/step_runner.h"
#include "figures/blind_valley_values.h"
#include "input/commit_steps.h"
#include "input/input_panel.h"
#include "input/panel_controls.h"
#include "input/panel_window.h"
#include "input/set_and_run.h"
#include "input/tab_strip.h"
#include "platform/prompts.h"
#include "roof/roof.h"
#include "roof/roof_shared.h"
#include "views/dispatch.h"
#include "views/draw_blind_valley.h"

namespace input {

using common::RoofType;

namespace {

using document::Mark;
using platform::StepRunner;

using common::Need;

// The ridge lengths and the main slope that give them, from one entered length.
struct BlindValleyRidges {
    float theoretical = 0;
    float actual = 0;
    float mainSlope = 0;
};

// The main roof rises, over the ridge length, to the height of the addition's ridge: its
// theoretical rise (half the span) or its actual one (to the face of the ridge board). In
// Singles throughout, as the rezude holds its values. Index 0 enters the theoretical length,
// 1 the actual one.
BlindValleyRidges RidgesFrom(int index, float entered, float unitRun, float span, float slope, float ridgeThickness)
{
    const float theoreticalRise = span / 2 * slope / unitRun;
    const float actualRise = (span - ridgeThickness) * slope / 2 / unitRun;
    BlindValleyRidges r;
    if (index == 0) {
        r.theoretical = entered;
        r.mainSlope = unitRun * theoreticalRise / r.theoretical;
        r.actual = unitRun * actualRise / r.mainSlope;
    } else {
        r.actual = entered;
        r.mainSlope = unitRun * actualRise / r.actual;
        r.theoretical = unitRun * theoreticalRise / r.mainSlope;
    }
    return r;
}

// The ridge lengths of the main slope in LWSlope(2), as the blind valley view writes them
// into the fields; none while no main slope gives any.
std::optional<BlindValleyRidges> RidgesOfMainSlope(const CRezude& rezude, double mainSlope, int unitRun)
{
    if (!(mainSlope > 0))
        return std::nullopt;
    try {
        const figures::BlindValleyValues v = figures::ComputeBlindValley(rezude, mainSlope, unitRun);
        return BlindValleyRidges{v.TheoreticalRidge, v.ActualRidge, v.MainSlope};
    } catch (const common::AppError&) {
        return std::nullopt;
    }
}

} // namespace

// ---- ridge lengths and gambrel heights ------------------------------------------------------------

void InputPanel::FtRidge_LostFocus(int Index)
{
    std::optional<FieldEntry> entry;
    bool edited = false;
    if (Index == 0 || Index == 1) {
        entry.emplace(*this, FtRidge(Index));
        edited = edited_.erase(&FtRidge(Index)) > 0;
    }
    if ((Index == 0 || Index == 1) && RefuseMistyped(FtRidge(Index), commit::kRidgeFaults))
        return;
    document::Guard(&prompts_, "FtRidge_LostFocus", [&] {
        const bool gambrel = state_.RoofType == RoofType::Gambrel;
        const document::Field rule = gambrel ? document::Field::GambrelHeight : document::Field::Height;
        if (Index == 0 || Index == 1)
            if (const char* reason = document::ReasonOf(
                    rule, document::FaultOf(rule, FtRidge(Index).Value(), commit::Millimetres(state_))))
                return RefuseRidge(Index, reason);
        if (gambrel)
            return CommitGambrelHeight(Index, edited);
        if (Index == 0 || Index == 1)
            CommitBlindValleyRidge(Index);
    });
}

void InputPanel::RefuseRidge(int Index, const char* reason)
{
    document::DocumentState& s = state_;
    // A length too long for the field, or one that needs a main slope no roof has, is
    // refused; the field shows the value in use before the entry (a spin step leaves the
    // field without taking the focus: not the text it had when it last took it), a
    // gambrel's height the one its rezude holds.
    const std::string status = document::RefusalOf(reason, document::RuleOf(document::Field::Height).what);
    if (s.RoofType == RoofType::Gambrel && (Index == 0 || Index == 1)) {
        const CRezude& holds = Need(Index == 0 ? s.Rezude2 : s.Rezude1);
        FtRidge(Index).SetValue(holds.m_ActualRise + holds.Heel());
        ShowStatus(status.c_str());
    } else {
        Refuse(FtRidge(Index), status.c_str());
    }
}

void InputPanel::CommitGambrelHeight(int Index, bool edited)
{
    // A height left or typed as the field shows the roof's (its rise and heel, shown rounded)
    // would work the upper slope or span out again from the rounding, so that two windows
    // showing the same gambrel cut other figures: nothing changes, and the field holds the
    // roof's height as it shows it again.
    const CRezude& holds = Need(Index == 0 ? state_.Rezude2 : state_.Rezude1);
    const double held = holds.m_ActualRise + holds.Heel();
    const QString shown = FtRidge(Index).TextOf(held);
    if ((!edited && FtRidge(Index).Text() == shown) ||
        FtRidge(Index).Value() == FtRidge(Index).Converter().Mezur2Inch(shown)) {
        FtRidge(Index).SetValue(held);
        return;
    }
    const char* changed = Index == 0 ? "Upper Height" : "Lower Height";
    // The gambrel works its upper slope or its upper span out of the height: what it would
    // work out must be a gambrel its fields take.
    if (const std::string reason = roof::GambrelFault(doc_, changed); !reason.empty())
        return RefuseRidge(Index, reason.c_str());
    roof::CalculateGambrelDimensions(doc_, changed);
}

void InputPanel::CommitBlindValleyRidge(int Index)
{
    document::DocumentState& s = state_;
    const double entered = FtRidge(Index).Value();
    if (entered <= 0)
        return; // no length: nothing to work out
    CRezude& r1 = Need(s.Rezude1);
    const float unitRun = s.SlopeDenominator;
    const float span = r1.Span();
    const float slope = r1.Slope();
    const float thickness = r1.RidgeThickness();
    if (!AdditionRisesToRidge(Index, span, slope, thickness))
        return;
    // A field left as the window filled it shows the ridge of the main slope rounded to the
    // unit shown (a whole millimetre, a sixteenth): a slope worked back from that rounding
    // would replace the one entered and move the other ridge. The slope stays then.
    const std::optional<BlindValleyRidges> shown = RidgesOfMainSlope(r1, lwSlope_[2]->LeftValue(), s.SlopeDenominator);
    const bool unchanged =
        shown && FtRidge(Index).Text() == FtRidge(Index).TextOf(Index == 0 ? shown->theoretical : shown->actual);
    BlindValleyRidges r =
        unchanged ? *shown : RidgesFrom(Index, common::ToSingle(entered), unitRun, span, slope, thickness);
    // The slope worked back is held as its box shows it, and the ridges are those it gives:
    // a new window given the slope as shown, or the project opened again, cuts the same roof.
    const double held = unchanged ? lwSlope_[2]->LeftValue() : lwSlope_[2]->LeftShownValue(r.mainSlope);
    const bool millimetres = commit::Millimetres(s);
    if (!unchanged) {
        // The length asked for is judged by the slope it needs, and that slope as held.
        const char* reason = nullptr;
        for (const double rise : {static_cast<double>(r.mainSlope), held})
            if (!reason)
                reason = document::ReasonOf(document::Field::Rise,
                                            document::FaultOf(document::Field::Rise, rise, millimetres));
        for (const double rise : {static_cast<double>(r.mainSlope), held})
            if (!reason)
                reason = document::AdditionFault(slope, rise);
        const std::optional<BlindValleyRidges> ridges =
            reason ? std::nullopt : RidgesOfMainSlope(r1, held, s.SlopeDenominator);
        if (!ridges)
            return RefuseRidge(Index, reason ? reason : document::kAdditionTooSteep);
        // A main roof so steep that the valley plates leave the jacks no run.
        const std::string cut = roof::CutReason(doc_, [&](figures::RoofInputs& in) { in.mainSlope = held; });
        if (!cut.empty())
            return RefuseRidge(Index, cut.c_str());
        r = *ridges;
    }
    ftRidge_[0]->SetValue(r.theoretical);
    ftRidge_[1]->SetValue(r.actual);
    RememberInUse(*ftRidge_[0]);
    RememberInUse(*ftRidge_[1]);
    if (!unchanged) {
        lwSlope_[2]->SetLeftValue(held);
        acceptedRise_[2] = lwSlope_[2]->LeftValue();
        // The degree list beside the rise shows the angle of the rise in use, as a rise typed
        // would: the file keeps that angle beside the rise's text, and gives the rise back in
        // full from it.
        cboDegrees(2).SetText(
            QString::fromStdString(roof::detail::AngleTextOfRise(doc_, lwSlope_[2]->LeftValue())));
    }
    views::DrawBlindValley(doc_, r1);
}

bool InputPanel::AdditionRisesToRidge(int Index, float span, float slope, float thickness)
{
    // An addition that does not rise to its ridge gives no main slope to reach it: the commit
    // is refused, and a length just entered is told why.
    if (span / 2 * slope > 0 && (span - thickness) * slope > 0)
        return true;
    const QString text = FtRidge(Index).Text();
    const bool typed = text != ridgeOnEntry_[static_cast<std::size_t>(Index)];
    ridgeOnEntry_[static_cast<std::size_t>(Index)] = text;
    if (typed)
        prompts_.MessageBox("The addition roof must rise to its ridge: enter its span and slope first.",
                            platform::MsgButtons::OkOnly, platform::MsgIcon::Exclamation, "Blind Valley");
    return false;
}

void InputPanel::FtRidge_MouseDown(int, int& Button, int&, float&, float&)
{
    if (Button == controls::kRightButton)
        StepRunner::Silent()([this] { window_.PopupMenu("mnuSpin"); });
}

void InputPanel::FtRidge_GotFocus(int Index)
{
    if (Index == 0 || Index == 1)
        ridgeOnEntry_[static_cast<std::size_t>(Index)] = FtRidge(Index).Text();
}

// ---- gambrel lock boxes ---------------------------------------------------------------------------

void InputPanel::GambrelLockClick(CheckBox& box)
{
    document::DocumentState& s = state_;
    // Only a click of the user's in custom mode, and not the changes the rule itself makes.
    if (!s.m_LastGambrelCheck || s.m_GambrelLockBusy || s.Checked(Mark::mnuGambrelRegular))
        return;
    StepRunner run = StepRunner::Silent();
    s.m_GambrelLockBusy = true;
    const QPointer<QWidget> previous = s.m_LastGambrelCheck;
    // One box against the other four: a box set clears the others, a box cleared sets them.
    const int others = box.Value() == 1 ? 0 : 1;
    for (CheckBox* other : gambrelLocks_)
        if (other != &box)
            run([&] { SetAndRun(*other, others); });
    s.m_GambrelLockBusy = false;
    s.m_LastGambrelCheck = &box;
    run([&] {
        if (previous)
            previous->setFocus(Qt::OtherFocusReason);
    });
}

void InputPanel::chkUpperSlope_Click() { GambrelLockClick(*gambrelLocks_[0]); }
void InputPanel::chkLowerSlope_Click() { GambrelLockClick(*gambrelLocks_[1]); }
void InputPanel::chkUpperSpan_Click() { GambrelLockClick(*gambrelLocks_[2]); }
void InputPanel::chkUpperHeight_Click() { GambrelLockClick(*gambrelLocks_[3]); }
void InputPanel::chkLowerHeight_Click() { GambrelLockClick(*gambrelLocks_[4]); }

// ---- kneewall and last common ---------------------------------------------------------------------

void InputPanel::FocusFieldOrSlope(controls::MzrText& field)
{
    if (field.Enabled()) {
        field.SetFocus();
        return;
    }
    const bool rise = state_.Checked(Mark::mnuSettingsRiseOverRun);
    int index = 1;
    if (vsTab1_->CurrentTab() == 0)
        index = state_.RoofType == RoofType::BastardHip ? 2 : 0;
    if (rise)
        LWSlope(index).SetFocus();
    else
        cboDegrees(index).setFocus(Qt::OtherFocusReason);
}

void InputPanel::chkKneewall_Click(int Index)
{
    document::DocumentState& s = state_;
    StepRunner run = document::Steps(doc_, "chkKneewall_Click");
    bool set = false;
    run([&] { set = chkKneewall(Index).Value() != 0; });
    run([&] { FtKneewall(Index).SetEnabled(set); });
    run([&] { Label(Index).setEnabled(set); });
    run([&] {
        FtKneewall(Index).SetForeColor(static_cast<controls::OleColor>(set ? s.m_CtlForeColor : document::kSysGrayText));
    });
    // 0 means no kneewall, and so does a distance of less than 0 or one the field refuses.
    run([&] {
        const double distance = set ? FtKneewall(Index).Value() : 0;
        const bool taken =
            distance > 0 && document::FaultOf(document::Field::Kneewall, distance, commit::Millimetres(s)) ==
                                document::Fault::None;
        Need(Index == 0 ? s.Rezude1 : s.Rezude2).Kneewall(taken ? common::ToSingle(distance) : 0.0f);
    });
    // A load puts a kneewall into the rezude of a roof that hides it as that roof saved it; a
    // calculation now would work that roof out from the part loaded so far (a hip end of the
    // main slope), and the load's own calculation follows.
    const bool shown = s.RoofType == RoofType::CommonGable || s.RoofType == RoofType::CommonShed ||
                       s.RoofType == RoofType::DualSlope;
    if (s.flgLoadingRezude == 0 || shown)
        run([&] { Need(Index == 0 ? s.Rezude1 : s.Rezude2).Calculate(); });
    run([&] { FocusFieldOrSlope(FtKneewall(Index)); });
}

void InputPanel::CommitKneewall(int index)
{
    if (index != 0 && index != 1)
        return;
    const FieldEntry entry(*this, FtKneewall(index));
    if (RefuseMistyped(FtKneewall(index), commit::kKneewallFaults))
        return;
    document::DocumentState& s = state_;
    StepRunner run = StepRunner::Silent();
    double distance = 0;
    if (!run([&] { distance = FtKneewall(index).Value(); }))
        return;
    // As a project file gives it: 0 is no kneewall, and a negative height is refused.
    const document::Fault fault = document::FaultOf(document::Field::Kneewall, distance, commit::Millimetres(s));
    if (fault != document::Fault::None) {
        run([&] { FtKneewall(index).SetValue(Need(index == 0 ? s.Rezude1 : s.Rezude2).Kneewall()); });
        ShowStatus(document::RefusalOf(document::Field::Kneewall, fault).c_str());
        return;
    }
    run([&] { Need(index == 0 ? s.Rezude1 : s.Rezude2).Kneewall(common::ToSingle(distance)); });
    run([&] { Need(index == 0 ? s.Rezude1 : s.Rezude2).Calculate(); });
}

void InputPanel::FtKneewall_LostFocus(int Index) { CommitKneewall(Index); }
void InputPanel::FtKneewall_KeyPress(int Index, int& KeyAscii)
{
    if (KeyAscii == 13)
        CommitKneewall(Index);
}

void InputPanel::chkLastCommon_Click()
{
    document::Guard(&prompts_, "chkLastCommon_Click", [&] {
        document::DocumentState& s = state_;
        const bool set = chkLastCommon_->Value() == 1;
        ftLastCommon_->SetEnabled(set);
        label_[23]->setEnabled(set);
        ftLastCommon_->SetForeColor(static_cast<controls::OleColor>(set ? s.m_CtlForeColor : document::kSysGrayText));
        FocusFieldOrSlope(*ftLastCommon_);
        // The hip views are drawn again with or without the last common rezude.
        Need(s.Rezude1).Calculate();
    });
}

void InputPanel::FtLastCommon_LostFocus()
{
    const FieldEntry entry(*this, *ftLastCommon_);
    if (RefuseMistyped(*ftLastCommon_, commit::kLastCommonFaults))
        return;
    document::Guard(&prompts_, "FtLastCommon_LostFocus", [&] {
        document::DocumentState& s = state_;
        CRezude& r1 = Need(s.Rezude1);
        // From the hip-end run to one spacing beyond it, both ends included as the field shows
        // them.
        const float hipEndSpan = r1.HipEndSpan();
        const double distance = ftLastCommon_->Value();
        const bool millimetres = commit::Millimetres(s);
        if (document::LastCommonBelowRange(distance, hipEndSpan, millimetres)) {
            ftLastCommon_->SetValue(hipEndSpan);
        } else if (document::LastCommonPastRange(distance, hipEndSpan, r1.spacing(), millimetres)) {
            // The field is set back before the message takes the focus, so that its leaving
            // finds a distance within the limits.
            ftLastCommon_->SetValue(hipEndSpan);
            prompts_.MessageBox(document::LastCommonPastHipEnd(cboSpacing_->Text().toStdString()),
                                platform::MsgButtons::OkOnly, platform::MsgIcon::None, roof::detail::kAppTitle);
        }
        if (const views::ViewRoutine draw = views::RoutineNamed("DrawHipPlan"))
            draw(doc_, &r1, nullptr);
    });
}

void InputPanel::FtLastCommon_KeyPress(int& KeyAscii)
{
    if (KeyAscii != 13)
        return;
    FtLastCommon_LostFocus();
    document::Guard(&prompts_, "FtLastCommon_KeyPress", [&] {
        if (state_.Checked(Mark::mnuSettingsRiseOverRun))
            lwSlope_[0]->SetFocus();
        else
            cboDegrees_[0]->setFocus(Qt::OtherFocusReason);
    });
}

} // namespace input
