// The slope commits: a slope typed or chosen as rise over run in LWSlope(Index), or as an
// angle in cboDegrees(Index). Each commit writes the other box of the pair too, stores the
// slope in the rezude that the index and the roof type name, and calculates; on a hip roof
// it decides between the regular hip and the hip whose end has a slope of its own.
#include <QString>

#include <array>

#include "common/numbers.h"
#include "common/kinds.h"
#include "common/numtext.h"
#include "controls/lwcombo.h"
#include "controls/mzr_text.h"
#include "document/document_state.h"
#include "document/field_rules.h"
#include "document/hip_end.h"
#include "document/panel_fields.h"
#include "document/step_runner.h"
#include "input/commit_steps.h"
#include "input/input_panel.h"
#include "input/panel_controls.h"
#include "input/panel_window.h"
#include "input/set_and_run.h"
#include "roof/roof.h"
#include "roof/roof_shared.h"
#include "views/dispatch.h"
#include "views/draw_blind_valley.h"

namespace input {

namespace {

// The reason a rise at Index (the main slope, or a hip's end) would give the roof more jacks
// than its layouts count; null when taken.
const char* JackFaultOfRise(const document::DocumentState& s, int Index, double rise)
{
    commit::JackFigures f = commit::JacksOf(s);
    if (Index == 0) {
        f.rise = rise;
        // A regular hip's end takes the main slope with it.
        if (s.Rezude1 && s.Rezude1->RezudeType() != common::Stored(common::RezudeKind::BastardHip))
            f.hipEndRise = rise;
    }
    else if (Index == 2 && s.RoofType == common::RoofType::Hip)
        f.hipEndRise = rise;
    else
        return nullptr;
    return commit::JackFault(s, f);
}

// The reason a rise at Index (the addition's, or the main roof's in the third box) would
// make a blind valley's ridge longer than its drawings hold; null when taken.
const char* AdditionFaultOfRise(const document::DocumentState& s, int Index, double rise, double mainShown)
{
    if (s.RoofType != common::RoofType::BlindValley || !s.Rezude1)
        return nullptr;
    if (Index == 0)
        return document::AdditionFault(rise, mainShown);
    if (Index == 2)
        return document::AdditionFault(s.Rezude1->Slope(), rise);
    return nullptr;
}

// The reason the rise now in the box at Index (a custom gambrel's upper or lower slope) would
// work a gambrel out to heights its fields do not take, or to a figure no one can cut; empty
// when taken.
std::string GambrelFaultOfRise(document::Document& doc, int Index)
{
    if (doc.state.RoofType != common::RoofType::Gambrel || (Index != 0 && Index != 2))
        return {};
    return roof::GambrelFault(doc, Index == 0 ? "Upper Slope" : "Lower Slope");
}

// Why a rise at Index is refused, typed or worked from an angle: no roof's rise, more jacks
// than the layouts count, or a blind valley's ridge longer than its drawings hold; empty when
// it is taken.
std::string RiseRefusal(const document::DocumentState& s, int Index, double rise, double mainShown)
{
    const document::Fault fault = document::FaultOf(document::Field::Rise, rise, commit::Millimetres(s));
    if (fault != document::Fault::None)
        return document::RefusalOf(document::Field::Rise, fault);
    if (const char* reason = JackFaultOfRise(s, Index, rise))
        return document::RefusalOf(reason, "slope");
    if (const char* reason = AdditionFaultOfRise(s, Index, rise, mainShown))
        return document::RefusalOf(reason, "slope");
    return {};
}

// Why a rise at Index is refused for a figure no one could cut (roof::CutRefusal): the heel
// it gives the commons, or the plumb cuts it gives the members, leave a member no seat or no
// heel, or the blind valley's jacks no run; empty when it is taken. `mainInUse` is the blind
// valley's main rise in use, which its box no longer shows. A hip's main slope changed
// makes the hip regular (but for the slope in use, which changes nothing); its end's slope
// makes it a hip of its own end where it differs.
std::string CutRefusalOfRise(const document::Document& doc, int Index, double rise, double mainInUse)
{
    const document::DocumentState& s = doc.state;
    if (s.RoofType == common::RoofType::Gambrel)
        return {};
    const float r = common::ToSingle(rise);
    return roof::CutRefusal(
        doc,
        [&](figures::RoofInputs& in) {
            if (Index == 0) {
                if (s.RoofType == common::RoofType::Hip) {
                    if (in.first.RezudeType() == common::Stored(common::RezudeKind::BastardHip) &&
                        r == in.first.Slope())
                        return;
                    in.first.SetHipEndSlope(r);
                }
                in.first.SetSlope(r);
            } else if (Index == 1) {
                in.second.SetSlope(r);
            } else if (s.RoofType == common::RoofType::Hip) {
                in.first.SetHipEndSlope(r);
            } else if (s.RoofType == common::RoofType::BlindValley) {
                in.mainSlope = rise;
            }
        },
        "slope",
        s.RoofType == common::RoofType::BlindValley && Index == 2 ? std::optional<double>(mainInUse) : std::nullopt);
}

} // namespace


using common::RezudeKind;

using common::RoofType;

namespace {

using commit::Rezude;
using common::ToSingle;
using document::Mark;
using platform::StepRunner;

// The rise as the box shows it. A value written into a box reads back as the text it
// shows; read the text again so that this holds also when the text did not change, and a
// commit run twice stores the same rise.
void SetRise(controls::LWCombo& box, double rise)
{
    box.SetLeftValue(rise);
    box.SetLeftText(box.LeftText());
}

} // namespace

// ---- rise over run ----------------------------------------------------------------------------------

void InputPanel::LWSlope_LostFocus(int Index)
{
    CommitSlope(Index, SlopeCommit::LostFocus);
}

void InputPanel::LWSlope_Click(int Index)
{
    CommitSlope(Index, SlopeCommit::Click);
}

void InputPanel::LWSlope_KeyPress(int Index, int& KeyAscii)
{
    if (KeyAscii == 13 || KeyAscii == 9)
        CommitSlope(Index, SlopeCommit::Enter);
}

void InputPanel::LWSlope_GotFocus(int) {}

void InputPanel::LWSlope_KeyDown(int Index, int& KeyCode, int&)
{
    // Enter moves the focus on before the box reports the key, and a box that loses the focus
    // shows its value without the percent sign: take the percentage while it is still there.
    if (KeyCode == 13)
        StepRunner::Silent()([&] { PercentEntry(Index); });
}

double InputPanel::RiseShown(int Index)
{
    controls::LWCombo& box = LWSlope(Index);
    // A box that still shows the text of the rise it holds keeps that rise, in full where an
    // angle gave it (12 tan 47 = 12.868424 behind 12.8684): read from its rounded text again, a
    // commit with nothing typed (Save As commits the box shown) would change the roof.
    if (box.LeftText() != box.LeftTextOf(box.LeftValue()))
        box.SetLeftText(box.LeftText());
    return box.LeftValue();
}

void InputPanel::CommitSlope(int Index, SlopeCommit variant, bool asShown)
{
    if (Index < 0 || Index > 2)
        return;
    controls::LWCombo& box = LWSlope(Index);
    const double d = state_.SlopeDenominator;
    // What was typed, before the box shows its values again: a text it reads only in part, or
    // not as a length, is refused as a length field refuses it.
    const std::optional<QString> typedRise = TakeTyped(box, 0);
    const std::optional<QString> typedRun = TakeTyped(box, 1);
    // A locked box, or one a load is filling, commits only on Enter.
    if (variant != SlopeCommit::Enter && (box.Locked() || state_.flgLoadingRezude == 1))
        return;
    const FieldEntry entry(*this, box);
    const controls::MzrConverter& converter = box.Converter().core();
    const char* mistyped = typedRise ? commit::LengthFault(*typedRise, converter, commit::kRiseFaults) : nullptr;
    if (!mistyped && typedRun)
        mistyped = commit::LengthFault(*typedRun, converter, commit::kSlopeRunFaults);
    if (mistyped) {
        RefuseSlope(Index, mistyped);
        return;
    }
    box.SetRightText(box.RightText());
    // A rise left, or typed again, as the box shows the rise in use is that rise as it is held
    // (in full, where an angle gave it): its rounded text read again would change the roof
    // with no change made.
    const double inUse = RiseInUse(Index);
    if (!asShown && box.RightValue() == d && box.LeftText() == box.LeftTextOf(inUse))
        box.SetLeftValue(inUse);
    RiseShown(Index);
    // Leaving the box or a list row: the rise brought to the unit run; typing (Enter or
    // leaving it): a percentage taken, else the rise brought to the unit run again.
    if (variant != SlopeCommit::Enter && !NormaliseRun(Index))
        return;
    if (variant != SlopeCommit::Click && !PercentEntry(Index, typedRise, typedRun) && !NormaliseRun(Index))
        return;
    // Only over the unit run: the text of a rise over another run, or a percentage, is no
    // rise's text yet.
    document::ShowRiseAsHeld(doc_.panel.LWSlope(Index));
    // A rise of 0 would divide by zero in the rezude (and on a hip in the hip end's ratio);
    // one flatter or steeper than any roof's is refused as well.
    if (const std::string refusal = RiseRefusal(state_, Index, box.LeftValue(), LWSlope(2).LeftValue());
        !refusal.empty()) {
        RefuseSlope(Index, refusal.c_str());
        return;
    }
    if (const std::string reason = GambrelFaultOfRise(doc_, Index); !reason.empty()) {
        RefuseSlope(Index, document::RefusalOf(reason.c_str(), "slope").c_str());
        return;
    }
    if (const std::string refusal = CutRefusalOfRise(doc_, Index, box.LeftValue(), RiseInUse(2)); !refusal.empty()) {
        RefuseSlope(Index, refusal.c_str());
        return;
    }
    acceptedRise_[static_cast<std::size_t>(Index)] = box.LeftValue();

    StepRunner run = StepRunner::Silent();
    // The degree list shows the rise's own angle in the one text every path writes for it
    // (AngleTextOfRise) whichever way the slope came: a list row's angle to two places (4.76
    // for 1/12) would be saved, and printed beside the slope where the list's text is
    // printed, as 4.76 where the slope typed gives 4.7636.
    // The slope in use kept keeps its angle: the list left as it reads as that angle (47 typed,
    // not the 46.9999998 of the rise's Single).
    run([&] {
        if (ToSingle(box.LeftValue()) == ToSingle(inUse) &&
            ToSingle(commit::LeadingNumber(doc_, cboDegrees(Index).Text())) == AngleInUse(Index))
            return;
        cboDegrees(Index).SetText(
            QString::fromStdString(roof::detail::AngleTextOfRise(doc_, box.LeftValue())));
    });
    // A hip's main slope changed gives its end that slope; left, or typed again, as the box
    // shows the slope in use it changes nothing: an end of its own slope stays so.
    if (!asShown && HipEndKeptFromMainSlope(Index, box.LeftValue()))
        return;
    // The rise into its rezude and the roof calculated again; a hip's tabs and plan then
    // follow whether its end has a slope of its own.
    WriteSlope(run, Index, variant);
    if (state_.RoofType == RoofType::Hip) {
        bool own = false;
        if (run.Condition([&] {
                own = HipEndHasOwnSlope();
                return true;
            }))
            HipTabsAndPlan(run, own);
    }
}

void InputPanel::TakeSlopesAsShown()
{
    document::DocumentState& s = state_;
    std::array<QString, 3> texts;
    std::array<bool, 3> take{};
    for (std::size_t i = 0; i < 3; ++i) {
        controls::LWCombo& box = *lwSlope_[i];
        texts[i] = box.LeftText();
        const double shown = box.LeftShownValue(box.LeftValue());
        // A locked box holds the slopes of the regular gambrel, in full in every window. The
        // rear row is the dual slope's alone: on another roof its box is a stale one of the
        // second page, and the rezude it would commit to is another roof's section.
        const bool rowInUse = i != 1 || s.RoofType == RoofType::DualSlope;
        take[i] = rowInUse && !box.isHidden() && !box.Locked() &&
                  (box.LeftValue() != shown || ToSingle(RiseInUse(static_cast<int>(i))) != ToSingle(shown));
    }
    // The hip's main slope gives its end the main slope: an end of its own slope is committed
    // again after it.
    if (take[0] && s.RoofType == RoofType::Hip &&
        Rezude(s, 1).RezudeType() == Stored(RezudeKind::BastardHip))
        take[2] = true;
    // A box left as it is shows its rise in the one text of that rise: a whole rise a list
    // of degrees left as "1.0" would be saved so and opened again as "1".
    for (std::size_t i = 0; i < 3; ++i)
        if (!take[i] && (i != 1 || s.RoofType == RoofType::DualSlope) && !lwSlope_[i]->isHidden())
            document::ShowRiseAsHeld(doc_.panel.LWSlope(static_cast<int>(i)));
    // Every box first reads its rise from its text: a commit works with the other box's rise
    // too (the custom gambrel's two sections).
    for (std::size_t i = 0; i < 3; ++i)
        if (take[i])
            lwSlope_[i]->SetLeftText(texts[i]);
    for (std::size_t i = 0; i < 3; ++i) {
        if (!take[i])
            continue;
        lwSlope_[i]->SetLeftText(texts[i]);
        // The main slope as a list row commits it (a hip's end takes it); the others as on
        // leaving the box, which keeps a last-common distance checked.
        CommitSlope(static_cast<int>(i), i == 0 ? SlopeCommit::Click : SlopeCommit::LostFocus, true);
    }
}

bool InputPanel::NormaliseRun(int Index)
{
    controls::LWCombo& box = LWSlope(Index);
    const double d = state_.SlopeDenominator;
    if (box.RightValue() == d)
        return true;
    if (box.RightValue() == 0) {
        RefuseSlope(Index, commit::kZeroRun);
        return false;
    }
    StepRunner run = StepRunner::Silent();
    run([&] { SetRise(box, box.LeftValue() * (d / box.RightValue())); });
    run([&] { box.SetRightValue(d); });
    return true;
}

bool InputPanel::PercentEntry(int Index, const std::optional<QString>& typedRise,
                              const std::optional<QString>& typedRun)
{
    controls::LWCombo& box = LWSlope(Index);
    const QString runText = typedRun.value_or(box.RightText());
    const QString riseText = typedRise.value_or(box.LeftText());
    QString text;
    if (runText.contains(QLatin1Char('%')))
        text = runText;
    else if (riseText.contains(QLatin1Char('%')))
        text = riseText;
    else
        return false;
    // A percentage read only in part is no percentage: the commit refuses its text.
    const controls::MzrConverter& converter = box.Converter().core();
    const std::string typed = text.toStdString();
    if (document::LengthTextFault(typed, converter) != document::TextFault::None)
        return false;
    const double d = state_.SlopeDenominator;
    const double rise = document::RiseOfText(typed, converter, d);
    StepRunner run = StepRunner::Silent();
    run([&] { SetRise(box, rise); });
    run([&] { box.SetRightValue(d); });
    return true;
}

void InputPanel::TakeRisesInUse()
{
    for (std::size_t i = 0; i < acceptedRise_.size(); ++i)
        acceptedRise_[i] = lwSlope_[i]->LeftValue();
}

double InputPanel::RiseInUse(int Index) const
{
    document::DocumentState& s = state_;
    const bool gambrel = s.RoofType == RoofType::Gambrel;
    switch (Index) {
    case 0: return Rezude(s, gambrel ? 2 : 1).Slope();
    case 1: return Rezude(s, 2).Slope();
    default:
        if (s.RoofType == RoofType::Hip)
            return Rezude(s, 1).HipEndSlope();
        if (gambrel)
            return Rezude(s, 1).Slope();
        // Only the box holds it (the blind valley's main roof).
        return acceptedRise_[2];
    }
}

bool InputPanel::HipEndKeptFromMainSlope(int Index, double rise) const
{
    document::DocumentState& s = state_;
    return Index == 0 && s.RoofType == RoofType::Hip &&
           Rezude(s, 1).RezudeType() == Stored(RezudeKind::BastardHip) && ToSingle(rise) == ToSingle(RiseInUse(0));
}

void InputPanel::RefuseSlope(int Index, const char* message)
{
    StepRunner run = StepRunner::Silent();
    run([&] { LWSlope(Index).SetLeftValue(RiseInUse(Index)); });
    run([&] { LWSlope(Index).SetRightValue(state_.SlopeDenominator); });
    // A box whose text changed back reads the rise it shows (839 for 1000 tan 40 = 839.0996):
    // it holds the rise in use, which the blind valley's main roof and the custom gambrel are
    // worked out from.
    run([&] {
        if (ToSingle(LWSlope(Index).LeftValue()) != ToSingle(RiseInUse(Index)))
            LWSlope(Index).SetLeftValue(RiseInUse(Index));
    });
    ShowStatus(message);
}

void InputPanel::WriteSlope(StepRunner& run, int Index, SlopeCommit variant)
{
    document::DocumentState& s = state_;
    const bool click = variant == SlopeCommit::Click;
    const bool lostFocus = variant == SlopeCommit::LostFocus;
    const auto rise = [this](int i) { return ToSingle(RiseShown(i)); };
    // The slope's own angle in full, worked from the rise it goes with (not read back from a
    // list's text): the sheets print the two side by side.
    // A rise the same as the one in use keeps the angle in use, which came with it (an angle
    // typed, whose rise is its Single).
    const auto angle = [this, &s](int i) {
        const double shown = RiseShown(i);
        if (ToSingle(shown) == ToSingle(RiseInUse(i)))
            return AngleInUse(i);
        return ToSingle(commit::AngleOfRise(s.SlopeDenominator, shown));
    };
    const auto r1 = [&s]() -> CRezude& { return Rezude(s, 1); };
    const auto r2 = [&s]() -> CRezude& { return Rezude(s, 2); };
    const bool customGambrel = !s.Checked(Mark::mnuGambrelRegular);
    // The custom gambrel: each rezude's slope, and the other section's as its HipValSlope.
    const auto gambrelSlopes = [&] {
        run([&] { r1().SetSlope(rise(2)); });
        run([&] { r1().HipValSlope(rise(0)); });
        run([&] { r2().SetSlope(rise(0)); });
        run([&] { r2().HipValSlope(rise(2)); });
    };

    if (Index == 0 && s.RoofType == RoofType::Gambrel) {
        if (customGambrel)
            gambrelSlopes();
        run([&] { roof::CalculateGambrelDimensions(doc_, "Upper Slope"); });
    } else if (Index == 0) {
        run([&] { r1().SetSlope(rise(0), angle(0)); });
        switch (s.RoofType) {
        case Stored(RoofType::DutchHip):
            run([&] { r2().SetSlope(r1().Slope(), r1().degrees()); });
            run([&] { r1().Calculate(); });
            break;
        case Stored(RoofType::BlindValley):
            run([&] { r1().Calculate(); });
            run([&] { views::DrawBlindValley(doc_, r1()); });
            break;
        case Stored(RoofType::Hip): MakeRegularHip(run, !lostFocus, false); break;
        case Stored(RoofType::Octagon): run([&] { r1().CalculateOctagon(); }); break;
        case Stored(RoofType::Bay): run([&] { roof::CalculateBayRoof(doc_); }); break;
        default: run([&] { r1().Calculate(); }); break;
        }
    } else if (Index == 1) {
        run([&] { r2().SetSlope(rise(1), angle(1)); });
        run([&] { r2().Calculate(); });
    } else if (s.RoofType == RoofType::Hip) {
        bool own = false;
        if (!run.Condition([&] {
                own = HipEndHasOwnSlope();
                return true;
            }))
            return;
        if (own) {
            run([&] { r1().RezudeType(Stored(RezudeKind::BastardHip)); });
            // The hip end's angle with its slope, whichever way the slope came.
            run([&] { r1().SetHipEndSlope(rise(2), angle(2)); });
            BastardHipEnd(run, variant != SlopeCommit::Enter, lostFocus);
        } else {
            RegularHipEnd(run, click, lostFocus);
        }
    } else if (s.RoofType == RoofType::BlindValley) {
        run([&] { r1().Calculate(); });
        run([&] { views::DrawBlindValley(doc_, r1()); });
    } else if (s.RoofType == RoofType::Gambrel) {
        if (customGambrel)
            gambrelSlopes();
        run([&] { roof::CalculateGambrelDimensions(doc_, "Lower Slope"); });
    }
}

// ---- the hip's shared steps -----------------------------------------------------------------------------

void InputPanel::MakeRegularHip(StepRunner& run, bool copyPair, bool degreesCommit)
{
    document::DocumentState& s = state_;
    const auto r1 = [&s]() -> CRezude& { return Rezude(s, 1); };
    const auto regular = [&] {
        run([&] { r1().RezudeType(Stored(RezudeKind::Hip)); });
        ShowOverhangsEqualMenus(run, false);
    };
    regular();
    run([&] { r1().Heel(ToSingle(FtHeel(0).Value())); });
    // Giving index 2 the list row of index 0 commits index 2 at once when the row changes.
    if (copyPair) {
        run([&] { SetAndRun(LWSlope(2), LWSlope(0).ListIndex()); });
        run([&] { LWSlope(2).SetLeftText(LWSlope(0).LeftText()); });
        run([&] { LWSlope(2).SetRightText(LWSlope(0).RightText()); });
    }
    // The second rezude takes the main slope as the first holds it: in full, as the angle
    // gave it, not as the copied pair shows it.
    if (degreesCommit)
        run([&] { Rezude(s, 2).SetSlope(r1().Slope(), r1().degrees()); });
    run([&] { SetAndRun(cboDegrees(2), cboDegrees(0).ListIndex()); });
    run([&] { cboDegrees(2).SetText(cboDegrees(0).Text()); });
    // The main slope always makes a regular hip, also when a list row copied above was a
    // row of its own that committed a hip end of another slope.
    regular();
    KeepLastCommonPastHipEnd(run);
    run([&] { r1().Calculate(); });
    // While the last-common box is clear its field keeps the default distance, which such a
    // nested commit changed to its own.
    if (chkLastCommon().Value() == 0)
        WriteLastCommonDefault(run);
}

void InputPanel::KeepLastCommonPastHipEnd(StepRunner& run)
{
    run([&] {
        const CRezude& r1 = Rezude(state_, 1);
        const float hipEndRun = r1.Span();
        const double distance = FtLastCommon().Value();
        if (chkLastCommon().Value() != 0 &&
            !document::LastCommonWithinRange(distance, hipEndRun, r1.spacing(), commit::Millimetres(state_)))
            FtLastCommon().SetValue(hipEndRun);
    });
}

void InputPanel::BastardHipEnd(StepRunner& run, bool setOverhangsFlag, bool keepCheckedLastCommon)
{
    ShowOverhangsEqualMenus(run, true);
    CalculateHip(run, true, setOverhangsFlag);
    if (!keepCheckedLastCommon || chkLastCommon().Value() == 0)
        WriteLastCommonDefault(run);
}

void InputPanel::RegularHipEnd(StepRunner& run, bool heelFirst, bool keepCheckedLastCommon)
{
    document::DocumentState& s = state_;
    const auto r1 = [&s]() -> CRezude& { return Rezude(s, 1); };
    if (heelFirst)
        run([&] { r1().Heel(ToSingle(FtHeel(0).Value())); });
    run([&] { r1().RezudeType(Stored(RezudeKind::Hip)); });
    KeepLastCommonPastHipEnd(run);
    run([&] { r1().Calculate(); });
    if (!keepCheckedLastCommon || chkLastCommon().Value() == 0)
        run([&] { FtLastCommon().SetValue(r1().Span()); });
}

void InputPanel::ShowOverhangsEqualMenus(StepRunner& run, bool visible)
{
    for (const char* menu :
         {"mnuHipLayoutOverhangsEqual", "mnuSeparator17", "mnuPopUp1OverhangsEqual", "mnuSeparator19"})
        run([&] { window_.SetMenuVisible(menu, -1, visible); });
}

void InputPanel::HipTabsAndPlan(StepRunner& run, bool ownHipEndSlope)
{
    int shownBefore = 0;
    run([&] { shownBefore = doc_.panel.VSTab(0).CurrentTab(); });
    run([&] {
        if (const char* caption = views::ViewTabCaption(1, ownHipEndSlope ? 16 : 1))
            doc_.panel.VSTab(0).SetCaption(caption);
    });
    run([&] {
        if (const views::ViewRoutine draw = views::RoutineNamed("DrawHipPlan"))
            draw(doc_, &Rezude(state_, 1), nullptr);
    });
    // The regular hip has no fifth tab: from the bastard hip's Layout, its own Layout.
    roof::ShowViewTabAfterCaptions(doc_, shownBefore);
}

// ---- degrees ------------------------------------------------------------------------------------------

void InputPanel::cboDegrees_Click(int Index)
{
    CommitDegrees(Index, true);
}

void InputPanel::cboDegrees_LostFocus(int Index)
{
    CommitDegrees(Index, false);
}

void InputPanel::cboDegrees_KeyPress(int Index, int& KeyAscii)
{
    if (KeyAscii == 13)
        cboDegrees_Click(Index);
}

void InputPanel::CommitDegrees(int Index, bool click)
{
    if (Index < 0 || Index > 2)
        return;
    document::DocumentState& s = state_;
    ComboBox& box = cboDegrees(Index);
    controls::LWCombo& pair = LWSlope(Index);
    const double d = s.SlopeDenominator;
    if (click ? box.Locked() : s.flgLoadingRezude == 1)                         // locked, or loading: no change
        return;
    const FieldEntry entry(*this, pair);

    StepRunner run = StepRunner::Silent();
    // The angle as a whole number. No slope follows from a text that is none, nor from 0:
    // refused as a rise of 0 is, not turned into 45 degrees behind the user's back. Nor from
    // an angle of 90 or more, or below 0, whose tangent would be another slope's rise.
    double angle = 0;
    if (!run([&] { angle = commit::WholeNumber(doc_, box.Text()); })) {
        RefuseAngle(Index, commit::NotAnAngle(doc_, box.Text()));
        return;
    }
    if (const char* reason = document::SlopeAngleFault(angle)) {
        RefuseAngle(Index, document::RefusalOf(reason, "slope").c_str());
        return;
    }
    const double rise = commit::RiseOfAngle(d, angle);
    run([&] { SetRise(pair, rise); });
    run([&] { pair.SetRightValue(d); });
    // An angle so small that the box shows no rise, or one whose rise no roof has: refused as
    // such a rise typed is.
    if (const std::string refusal = RiseRefusal(s, Index, pair.LeftValue(), LWSlope(2).LeftValue());
        !refusal.empty()) {
        RefuseAngle(Index, refusal.c_str());
        return;
    }
    // The pair shows the rise as its display rounds it (whole thousandths in metric mode),
    // but holds the angle's own where the rezudes' Single would differ: 577/1000 would tilt
    // a roof typed as 30 degrees to 29.98.
    if (ToSingle(pair.LeftValue()) != ToSingle(rise))
        run([&] { pair.SetLeftValue(rise); });
    if (const std::string reason = GambrelFaultOfRise(doc_, Index); !reason.empty()) {
        RefuseAngle(Index, document::RefusalOf(reason.c_str(), "slope").c_str());
        return;
    }
    if (const std::string refusal = CutRefusalOfRise(doc_, Index, pair.LeftValue(), RiseInUse(2)); !refusal.empty()) {
        RefuseAngle(Index, refusal.c_str());
        return;
    }
    acceptedRise_[static_cast<std::size_t>(Index)] = pair.LeftValue();
    if (HipEndKeptFromMainSlope(Index, pair.LeftValue()))
        return;

    WriteDegrees(run, Index, click, angle);

    if (s.RoofType == RoofType::Hip) {
        bool own = false;
        if (run.Condition([&] {
                own = !document::HipEndShowsMainSlope(doc_.panel, s.SlopeDenominator);
                return true;
            }))
            HipTabsAndPlan(run, own);
    }
}

float InputPanel::AngleInUse(int Index) const
{
    document::DocumentState& s = state_;
    const bool gambrel = s.RoofType == RoofType::Gambrel;
    switch (Index) {
    case 0: return Rezude(s, gambrel ? 2 : 1).degrees();
    case 1: return Rezude(s, 2).degrees();
    default:
        if (s.RoofType == RoofType::Hip)
            return Rezude(s, 1).HipEndDegrees();
        if (gambrel)
            return Rezude(s, 1).degrees();
        // Only the boxes hold it (the blind valley's main roof).
        return ToSingle(commit::AngleOfRise(s.SlopeDenominator, acceptedRise_[2]));
    }
}

void InputPanel::RefuseAngle(int Index, const char* message)
{
    RefuseSlope(Index, message);
    // The angle in use, as a text that reads as the rise in use again.
    StepRunner::Silent()([&] {
        cboDegrees(Index).SetText(QString::fromStdString(
            roof::detail::AngleText(doc_, AngleInUse(Index), ToSingle(RiseInUse(Index)))));
    });
}

void InputPanel::WriteDegrees(StepRunner& run, int Index, bool click, double angle)
{
    document::DocumentState& s = state_;
    // The rises as the pairs hold them: the one just committed in full.
    const auto rise = [this](int i) { return ToSingle(LWSlope(i).LeftValue()); };
    const auto r1 = [&s]() -> CRezude& { return Rezude(s, 1); };
    const auto r2 = [&s]() -> CRezude& { return Rezude(s, 2); };
    const float theAngle = ToSingle(angle);
    const bool customGambrel = !s.Checked(Mark::mnuGambrelRegular);
    // The custom gambrel's slopes crosswise: each rezude's own, and the other section's as
    // its HipValSlope; the section committed takes the angle typed.
    const auto gambrelSlopes = [&] {
        run([&] { r2().SetSlope(rise(0), Index == 0 ? theAngle : r2().AngleOfSlope(rise(0))); });
        run([&] { r2().HipValSlope(rise(2)); });
        run([&] { r1().SetSlope(rise(2), Index == 2 ? theAngle : r1().AngleOfSlope(rise(2))); });
        run([&] { r1().HipValSlope(rise(0)); });
    };

    if (Index == 0) {
        if (s.RoofType != RoofType::Gambrel)
            run([&] { r1().SetSlope(rise(0), theAngle); });
        switch (s.RoofType) {
        case Stored(RoofType::DutchHip):
            run([&] { r2().SetSlope(r1().Slope(), r1().degrees()); });
            run([&] { r1().Calculate(); });
            break;
        case Stored(RoofType::BlindValley):
            run([&] { r1().Calculate(); });
            run([&] { views::DrawBlindValley(doc_, r1()); });
            break;
        case Stored(RoofType::Hip): MakeRegularHip(run, true, true); break;
        case Stored(RoofType::Octagon): run([&] { r1().CalculateOctagon(); }); break;
        case Stored(RoofType::Gambrel):
            if (customGambrel)
                gambrelSlopes();
            run([&] { roof::CalculateGambrelDimensions(doc_, "Upper Slope"); });
            break;
        case Stored(RoofType::Bay): run([&] { roof::CalculateBayRoof(doc_); }); break;
        default: run([&] { r1().Calculate(); }); break;
        }
    } else if (Index == 1) {
        run([&] { r2().SetSlope(rise(1), theAngle); });
        run([&] { r2().Calculate(); });
    } else if (s.RoofType == RoofType::Hip) {
        bool own = false;
        if (!run.Condition([&] {
                own = !document::HipEndShowsMainSlope(doc_.panel, s.SlopeDenominator);
                return true;
            }))
            return;
        if (own) {
            run([&] { r1().RezudeType(Stored(RezudeKind::BastardHip)); });
            run([&] { r1().SetHipEndSlope(rise(2), theAngle); });
            BastardHipEnd(run, false, !click);
        } else {
            RegularHipEnd(run, click, !click);
        }
    } else if (s.RoofType == RoofType::BlindValley) {
        run([&] { r1().Calculate(); });
        run([&] { views::DrawBlindValley(doc_, r1()); });
    } else if (s.RoofType == RoofType::Gambrel) {
        if (customGambrel)
            gambrelSlopes();
        run([&] { roof::CalculateGambrelDimensions(doc_, "Lower Slope"); });
    }
}

} // namespace input
