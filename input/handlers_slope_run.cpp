// The commits of the runs and overhangs, the spin buttons beside the length fields, and the
// heel and seat with their lock boxes. Each commit writes the field's value into the rezude
// that the index and the roof type name and starts that roof's calculation, whose Calculated
// handling writes the results back and redraws the view.
#include <QApplication>
#include <QScopeGuard>
#include <QString>

#include <cmath>

#include "common/numbers.h"
#include "common/kinds.h"
#include "controls/lwcombo.h"
#include "controls/mzr_text.h"
#include "document/document_state.h"
#include "document/field_rules.h"
#include "document/hip_end.h"
#include "document/roof_runs.h"
#include "document/step_runner.h"
#include "engine/angles.h"
#include "engine/pitch.h"
#include "input/commit_steps.h"
#include "input/input_panel.h"
#include "input/panel_controls.h"
#include "input/panel_window.h"
#include "input/set_and_run.h"
#include "platform/picture_box.h"
#include "roof/roof.h"
#include "roof/roof_shared.h"
#include "views/draw_blind_valley.h"

namespace input {

using common::RoofType;

namespace {

using commit::Rezude;
using common::ToSingle;
using document::Mark;
using platform::StepRunner;

// The field a spin button steps, and the commit it runs then.
enum class Stepped : int8_t { None, Span, Overhang, Ridge };
struct SpinTarget {
    Stepped field;
    int index;
};

// By button: every roof type but the gambrel, and the gambrel, whose buttons stand beside
// its upper span, lower span, upper height, lower height and overhang.
constexpr SpinTarget kSpinTargets[8] = {
    {Stepped::Span, 0},     {Stepped::Overhang, 0}, {Stepped::Span, 2},  {Stepped::Ridge, 0},
    {Stepped::Ridge, 1},    {Stepped::Span, 1},     {Stepped::Overhang, 1}, {Stepped::None, 0},
};
constexpr SpinTarget kGambrelSpinTargets[8] = {
    {Stepped::None, 0},     {Stepped::Overhang, 0}, {Stepped::Span, 2},  {Stepped::Span, 0},
    {Stepped::Ridge, 0},    {Stepped::None, 0},     {Stepped::None, 0},  {Stepped::Ridge, 1},
};

// The two halves of a lock: the heel and the seat mirror each other.
struct LockSide {
    Mark mark;
    Mark otherMark;
    void (CRezude::*setLocked)(bool);
    void (CRezude::*setOtherLocked)(bool);
    void (CRezude::*setValue)(float);
    float (CRezude::*shown)() const; // what the Calculated handlers show in the field
    const char* gambrelName;   // the input CalculateGambrelDimensions is told changed
    const char* handlerName;   // the title of the lock handler's messages
    const char* notLocked;     // the status line when a typed value is not taken
};

constexpr LockSide kHeel{Mark::mnuSettingsHeelLocked, Mark::mnuSettingsSeatLocked, &CRezude::HeelLocked,
                         &CRezude::SeatLocked, &CRezude::Heel, &CRezude::CommonHeel, "Heel", "chkHeel_Click",
                         commit::kHeelNotLocked};
constexpr LockSide kSeat{Mark::mnuSettingsSeatLocked, Mark::mnuSettingsHeelLocked, &CRezude::SeatLocked,
                         &CRezude::HeelLocked, &CRezude::Seat, &CRezude::CommonSeat, "Seat", "chkSeat_Click",
                         commit::kSeatNotLocked};

} // namespace

void InputPanel::SetUpCommitFields()
{
    using controls::LWCombo;
    using controls::MzrText;
    for (MzrText* field : {ftSpan_[0], ftSpan_[1], ftSpan_[2], ftOverhang_[0], ftOverhang_[1]}) {
        // A right click opens the increment menu, not the box's own menu.
        field->StoreShowPopup(false);
        field->EndReadProperties();
    }
    // Every length field keeps its value in use and what the user typed, so a length typed
    // wrong is refused whichever field it was typed into.
    for (MzrText* field : {ftSpan_[0], ftSpan_[1], ftSpan_[2], ftOverhang_[0], ftOverhang_[1], ftHeel_[0], ftHeel_[1],
                           ftSeat_[0], ftSeat_[1], ftRidge_[0], ftRidge_[1], ftKneewall_[0], ftKneewall_[1],
                           ftLastCommon_, ftProjection_, ftFace_, ftBack_, ftBayAngle_}) {
        connect(
            field, &MzrText::GotFocus, this,
            [this, field] {
                RememberInUse(*field);
                edited_.erase(field);
            },
            Qt::DirectConnection);
        connect(
            field, &MzrText::Change, this,
            [this, field] {
                if (field->hWnd()->hasFocus()) {
                    typed_[field] = field->hWnd()->text();
                    // A calculation may rewrite the field that has the focus; only the
                    // user's own editing marks the box modified. What the program writes
                    // there (a load into the run the hip's load gave the focus) is the value
                    // in use a refusal gives back, not the one the field had when it gained
                    // the focus.
                    if (field->hWnd()->isModified())
                        edited_.insert(field);
                    else
                        RememberInUse(*field);
                }
            },
            Qt::DirectConnection);
    }
    // The lumber sizes and the slopes as typed, side by side (0 the thickness or rise, 1 the
    // depth or run): the combo too rewrites a box's text when the box is left.
    for (LWCombo* combo : {lwRezude_[0], lwRezude_[1], lwFascia_[0], lwFascia_[1], lwRidge_, lwHipVal_, lwSlope_[0],
                           lwSlope_[1], lwSlope_[2]}) {
        const auto note = [this, combo](int side) {
            // Only a change of the box that has the focus (the left box is the combo's focus
            // proxy): the other box's text rewritten as it is left is no typing.
            const QWidget* focus = QApplication::focusWidget();
            if (!focus || focus->parentWidget() != combo || (focus == combo->focusProxy()) != (side == 0))
                return;
            typedSizes_[{combo, side}] = side == 0 ? combo->LeftText() : combo->RightText();
        };
        connect(combo, &LWCombo::LeftChange, this, [note] { note(0); }, Qt::DirectConnection);
        connect(combo, &LWCombo::RightChange, this, [note] { note(1); }, Qt::DirectConnection);
    }
    for (int i = 0; i < 3; ++i)
        connect(lwSlope_[static_cast<std::size_t>(i)], &LWCombo::KeyDown, this,
                document::AsAction([this, i](int& keyCode, int& shift) { LWSlope_KeyDown(i, keyCode, shift); }),
                Qt::DirectConnection);
}

std::optional<QString> InputPanel::TakeTyped(const controls::LWCombo& combo, int side)
{
    const auto typed = typedSizes_.find({&combo, side});
    if (typed == typedSizes_.end())
        return std::nullopt;
    QString text = typed->second;
    typedSizes_.erase(typed);
    return text;
}

void InputPanel::ShowStatus(const char* text)
{
    StepRunner::Silent()([&] { window_.SetStatusBarText(text); });
    refusal_ = StandingRefusal{entering_, text, std::nullopt};
}

QString InputPanel::EntryText(const QObject& field) const
{
    if (const auto* length = qobject_cast<const controls::MzrText*>(&field))
        return length->Text();
    if (const auto* pair = qobject_cast<const controls::LWCombo*>(&field)) {
        QString text = pair->LeftText() + QLatin1Char('|') + pair->RightText();
        for (std::size_t i = 0; i < lwSlope_.size(); ++i)
            if (pair == lwSlope_[i])
                text += QLatin1Char('|') + cboDegrees_[i]->Text();
        return text;
    }
    if (const auto* list = qobject_cast<const ComboBox*>(&field))
        return list->Text();
    return {};
}

InputPanel::FieldEntry::FieldEntry(InputPanel& panel, const QObject& field) : panel_(panel), outer_(panel.entering_)
{
    panel.entering_ = &field;
    std::optional<StandingRefusal>& refusal = panel.refusal_;
    if (!refusal || refusal->field != &field || !refusal->givenBack || panel.EntryText(field) == *refusal->givenBack)
        return;
    // Only the refusal itself is taken off: a hint or a menu's help shown since stays.
    const std::string standing = std::exchange(refusal, std::nullopt)->text;
    StepRunner::Silent()([&] {
        if (panel.window_.StatusBarText() == standing)
            panel.window_.SetStatusBarText({});
    });
}

InputPanel::FieldEntry::~FieldEntry()
{
    std::optional<StandingRefusal>& refusal = panel_.refusal_;
    if (refusal && refusal->field == panel_.entering_ && refusal->field && !refusal->givenBack)
        refusal->givenBack = panel_.EntryText(*refusal->field);
    panel_.entering_ = outer_;
    if (!outer_)
        panel_.RefreshCutNotice();
}

void InputPanel::Picture1Done()
{
    // Repainting rather than taking the focus, which would make the field just given the
    // focus commit again at once.
    StepRunner::Silent()([&] {
        if (state_.Picture1)
            state_.Picture1->update();
    });
}

void InputPanel::RememberInUse(controls::MzrText& field)
{
    inUse_[&field] = {field.Value(), field.Text().isEmpty()};
}

void InputPanel::RememberRunsAndOverhangs()
{
    // A commit's calculation writes the other fields back too.
    for (controls::MzrText* field : {ftSpan_[0], ftSpan_[1], ftSpan_[2], ftOverhang_[0], ftOverhang_[1]})
        RememberInUse(*field);
}

bool InputPanel::RefuseMistyped(controls::MzrText& field, const commit::LengthFaults& faults)
{
    const auto typed = typed_.find(&field);
    if (typed == typed_.end())
        return false;
    const QString text = typed->second;
    typed_.erase(typed);
    const char* fault = commit::LengthFault(text, field.Converter().core(), faults);
    return fault && Refuse(field, fault);
}

bool InputPanel::Refuse(controls::MzrText& field, const char* message)
{
    const auto known = inUse_.find(&field);
    if (known != inUse_.end()) {
        // A field left empty (a bay dimension not entered) is empty again, not 0.
        if (known->second.empty)
            StepRunner::Silent()([&] { field.SetText(QString()); });
        else
            StepRunner::Silent()([&] { field.SetValue(known->second.value); });
    }
    ShowStatus(message);
    return true;
}

// ---- the hip's calculation ------------------------------------------------------------------------

bool InputPanel::HipEndHasOwnSlope()
{
    // Each box first takes the rise its text shows, then the one test of a regular hip.
    RiseShown(0);
    RiseShown(2);
    return !document::HipEndShowsMainSlope(doc_.panel, state_.SlopeDenominator);
}

void InputPanel::CalculateHip(StepRunner& run, bool bastard, bool setOverhangsFlag)
{
    document::DocumentState& s = state_;
    const auto r1 = [&s]() -> CRezude& { return Rezude(s, 1); };
    if (!bastard) {
        KeepLastCommonPastHipEnd(run);
        run([&] { r1().Calculate(); });
        return;
    }
    const bool equal = s.Checked(Mark::mnuHipLayoutOverhangsEqual);
    if (setOverhangsFlag)
        run([&] { r1().OverhangsEqual(equal); });
    const auto calculate = [&] {
        if (equal)
            run([&] { r1().CalculateAdjustedBastardHip(); });
        else
            run([&] { r1().CalculateBastardHip(); });
    };
    calculate();
    // A bastard hip end's run is known once calculated: a ticked distance it left outside its
    // range is taken to that run, and the views drawn with it again.
    if (LastCommonTakenToHipEndRun(run))
        calculate();
}

bool InputPanel::LastCommonTakenToHipEndRun(StepRunner& run)
{
    bool taken = false;
    run([&] {
        const CRezude& r1 = Rezude(state_, 1);
        const float hipEndRun = r1.HipEndSpan();
        const double distance = FtLastCommon().Value();
        if (chkLastCommon().Value() != 0 &&
            !document::LastCommonWithinRange(distance, hipEndRun, r1.spacing(), commit::Millimetres(state_))) {
            FtLastCommon().SetValue(hipEndRun);
            taken = true;
        }
    });
    return taken;
}

void InputPanel::WriteLastCommonDefault(StepRunner& run)
{
    run([&] {
        const CRezude& r1 = Rezude(state_, 1);
        const double distance = r1.HipEndSlope() == 0 ? NAN : document::LastCommonDefault(r1);
        if (!std::isfinite(distance)) {
            ShowStatus(commit::kNoHipEndSlope);
            return;
        }
        FtLastCommon().SetValue(distance);
    });
}

// ---- runs -------------------------------------------------------------------------------------------

void InputPanel::FtSpan_GotFocus(int) {}

void InputPanel::FtSpan_LostFocus(int Index)
{
    if (Index < 0 || Index > 2)
        return;
    controls::MzrText& field = FtSpan(Index);
    const FieldEntry entry(*this, field);
    const bool edited = edited_.erase(&field) > 0;
    if (RefuseMistyped(field, commit::kRunFaults))
        return;
    if (const std::string refusal = RunValueRefusal(Index, field.Value()); !refusal.empty())
        return void(Refuse(field, refusal.c_str()));
    if (RunLeftAsWorkedOut(Index, edited))
        return RememberRunsAndOverhangs();
    if (const std::string refusal = RunRoofRefusal(Index, field.Value()); !refusal.empty())
        return void(Refuse(field, refusal.c_str()));
    CalculateRun(Index);
    RememberRunsAndOverhangs();
}

std::string InputPanel::RunValueRefusal(int Index, double run) const
{
    const document::DocumentState& s = state_;
    if (run < 0)
        return document::RefusalOf(document::Field::Run, document::Fault::Negative);
    // The octagon derives each run from the other, the hip whose end has a slope of its own
    // scales its end by the run and the blind valley works its ridge and jacks over the run:
    // a run of 0 would divide by 0 in each. The dutch run is the projection of the dutch end,
    // which a dutch end of no projection does not have.
    if (run == 0 &&
        ((document::RunDivides(s.RoofType) && (Index == 0 || (s.RoofType == RoofType::Octagon && Index == 2))) ||
         (s.RoofType == RoofType::DutchHip && Index == 2)))
        return document::RefusalOf(document::Field::RoofRun, document::Fault::Zero);
    return {};
}

bool InputPanel::RunLeftAsWorkedOut(int Index, bool edited)
{
    const document::DocumentState& s = state_;
    controls::MzrText& field = FtSpan(Index);
    // The octagon shows each of its two runs worked out from the other, rounded to the field's
    // units. Left as shown, the field would work the other run out again from that rounding
    // and move the run the carpenter typed; so only a run edited, or one the roof does not
    // hold, is taken.
    if (!edited && s.RoofType == RoofType::Octagon && Index != 1 && s.Rezude1 &&
        field.Text() == field.TextOf(Index == 0 ? s.Rezude1->Span() : s.Rezude1->HipValSpan()))
        return true;
    // The custom gambrel works its upper span out of the lower span and the lower height as
    // shown, rounded: a lower span left as it was, or typed again as the one in use, would
    // move the upper span a step.
    if (s.RoofType == RoofType::Gambrel && Index == 0) {
        const auto known = inUse_.find(&field);
        if (known != inUse_.end() && !known->second.empty &&
            ((!edited && field.Text() == field.TextOf(known->second.value)) || field.Value() == known->second.value))
            return true;
    }
    return false;
}

std::string InputPanel::RunRoofRefusal(int Index, double run)
{
    const document::DocumentState& s = state_;
    // The run of the hip or the octagon (the octagon's hip run over 1 / cos 22.5) holds the
    // jacks its layout counts.
    if (Index != 1) {
        commit::JackFigures jacks = commit::JacksOf(s);
        jacks.run = Index == 0 ? run : run * std::cos(22.5 * engine::kDegToRad);
        const char* reason = Index == 0 || s.RoofType == RoofType::Octagon ? commit::JackFault(s, jacks) : nullptr;
        if (reason)
            return document::RefusalOf(reason, "run");
    }
    // The gambrel works its upper span or its heights out of the run: what it would work out
    // must be a gambrel its fields take.
    if (s.RoofType == RoofType::Gambrel && Index != 1)
        if (const std::string reason = roof::GambrelFault(doc_, Index == 0 ? "Lower Span" : "Upper Span");
            !reason.empty())
            return document::RefusalOf(reason.c_str(), "run");
    // The dutch hip's end is twice the main run wide and projects by the dutch run: a run that
    // makes it wider than a bay field takes, or its hips cross, is refused as the load refuses
    // it (the solver would put the dutch run back to two thirds of the main run).
    if (s.RoofType == RoofType::DutchHip && Index != 1) {
        const bool millimetres = commit::Millimetres(s);
        const auto shown = [millimetres](double value) {
            return document::AsShown(document::Field::Run, value, millimetres);
        };
        const float main = ToSingle(shown(Index == 0 ? run : FtSpan(0).Value()));
        const double dutchRun = shown(Index == 2 ? run : FtSpan(2).Value());
        if (const char* reason = document::DutchEndFault(main, dutchRun, millimetres))
            return document::RefusalOf(reason, "run");
    }
    // A run too short for its members' ridge allowances, or for the blind valley's jacks. (The
    // gambrel's runs are its solver's, judged above.)
    if (s.RoofType == RoofType::Gambrel)
        return {};
    const float v = ToSingle(run);
    return roof::CutRefusal(
        doc_,
        [&](figures::RoofInputs& in) {
            if (Index == 0) {
                in.first.Span(v);
                if (s.RoofType == RoofType::Octagon)
                    in.first.HipValSpan(roof::detail::OctagonHipRunOfRun(doc_, v));
            } else if (Index == 1) {
                in.second.Span(v);
            } else if (s.RoofType == RoofType::Octagon) {
                in.first.HipValSpan(v);
                in.first.Span(roof::detail::OctagonRunOfHipRun(doc_, v));
            } else if (s.RoofType == RoofType::UnequalSpanValley) {
                in.second.Span(v);
            } else if (s.RoofType == RoofType::DutchHip) {
                in.second.m_Projection = v;
            }
        },
        "run");
}

void InputPanel::CalculateRun(int Index)
{
    document::DocumentState& s = state_;
    controls::MzrText& field = FtSpan(Index);
    StepRunner run = StepRunner::Silent();
    const auto v = [&field] { return field.Value(); };
    const auto r1 = [&s]() -> CRezude& { return Rezude(s, 1); };
    const auto r2 = [&s]() -> CRezude& { return Rezude(s, 2); };

    if (Index == 0) {
        run([&] { r1().Span(ToSingle(v())); });
        switch (s.RoofType) {
        case Stored(RoofType::DutchHip): // the dutch bay is as wide as the building
            run([&] { FtFace().SetValue(2 * v()); });
            run([&] { FtBack().SetValue(FtFace().Value()); });
            run([&] { r1().Calculate(); });
            break;
        case Stored(RoofType::BlindValley):
            run([&] { r1().Calculate(); });
            run([&] { views::DrawBlindValley(doc_, r1()); });
            break;
        case Stored(RoofType::Hip): {
            run([&] { r1().Heel(ToSingle(FtHeel(0).Value())); });
            bool bastard = false;
            if (run.Condition([&] {
                    bastard = HipEndHasOwnSlope();
                    return true;
                }))
                CalculateHip(run, bastard, true);
            if (chkLastCommon().Value() == 0)
                WriteLastCommonDefault(run);
            break;
        }
        case Stored(RoofType::Octagon): // the hip run follows from the run
            run([&] { r1().HipValSpan(roof::detail::OctagonHipRunOfRun(doc_, r1().Span())); });
            run([&] { r1().CalculateOctagon(); });
            break;
        case Stored(RoofType::Gambrel): run([&] { roof::CalculateGambrelDimensions(doc_, "Lower Span"); }); break;
        case Stored(RoofType::Bay): break; // the bay roof has no run of its own
        default: run([&] { r1().Calculate(); }); break;
        }
    } else if (Index == 1) {
        run([&] { r2().Span(ToSingle(v())); });
        run([&] { r2().Calculate(); });
    } else {
        switch (s.RoofType) {
        case Stored(RoofType::Octagon): // the run follows from the hip run
            run([&] { r1().HipValSpan(ToSingle(v())); });
            run([&] { r1().Span(roof::detail::OctagonRunOfHipRun(doc_, r1().HipValSpan())); });
            run([&] { r1().CalculateOctagon(); });
            break;
        case Stored(RoofType::Gambrel): run([&] { roof::CalculateGambrelDimensions(doc_, "Upper Span"); }); break;
        case Stored(RoofType::UnequalSpanValley):
            // The main run of the unequal span valley: the short valley's calculation hands
            // it, with the rest of the roof, to the long valley and calculates that.
            run([&] { r1().Calculate(); });
            break;
        default: // the dutch run: the projection of the dutch bay
            run([&] { FtProjection().SetValue(v()); });
            run([&] { roof::CalculateBayDimensions(doc_); });
            run([&] { r2().CalculateBay(); });
            break;
        }
    }
}

void InputPanel::FtSpan_KeyPress(int Index, int& KeyAscii)
{
    StepRunner::Silent()([&] {
        if (FtSpan(Index).Value() > 0 && KeyAscii == 13)
            FtSpan_LostFocus(Index);
    });
}

void InputPanel::FtSpan_MouseDown(int, int& Button, int&, float&, float&)
{
    StepRunner::Silent()([&] {
        if (Button == 2)
            window_.PopupMenu("mnuSpin");
    });
}

// ---- overhangs --------------------------------------------------------------------------------------

void InputPanel::FtOverhang_LostFocus(int Index)
{
    if (Index < 0 || Index > 1)
        return;
    document::DocumentState& s = state_;
    controls::MzrText& field = FtOverhang(Index);
    const FieldEntry entry(*this, field);
    if (RefuseMistyped(field, commit::kOverhangFaults))
        return;
    if (field.Value() < 0)
        return void(Refuse(field, document::RefusalOf(document::Field::Overhang, document::Fault::Negative).c_str()));
    if (Index == 0) {
        commit::JackFigures jacks = commit::JacksOf(s);
        jacks.overhang = field.Value();
        if (const char* reason = commit::JackFault(s, jacks))
            return void(Refuse(field, document::RefusalOf(reason, "overhang").c_str()));
        // The regular gambrel's breaks move out with the overhang.
        if (s.RoofType == RoofType::Gambrel)
            if (const std::string reason = roof::GambrelFault(doc_, "Overhang"); !reason.empty())
                return void(Refuse(field, document::RefusalOf(reason.c_str(), "overhang").c_str()));
    }
    // Equal overhangs move a hip end's wall with the overhang, and its run with it.
    if (const std::string cut = roof::CutRefusal(
            doc_, [&](figures::RoofInputs& in) { (Index == 0 ? in.first : in.second).Overhang(ToSingle(field.Value())); },
            "overhang");
        !cut.empty())
        return void(Refuse(field, cut.c_str()));
    StepRunner run = StepRunner::Silent();
    const auto v = [&field] { return ToSingle(field.Value()); };
    const auto r1 = [&s]() -> CRezude& { return Rezude(s, 1); };

    if (Index == 1) {
        run([&] { Rezude(s, 2).Overhang(v()); });
        run([&] { Rezude(s, 2).Calculate(); });
    } else {
        run([&] { r1().Overhang(v()); });
        switch (s.RoofType) {
        case Stored(RoofType::Bay): run([&] { roof::CalculateBayRoof(doc_); }); break;
        case Stored(RoofType::Octagon): run([&] { r1().CalculateOctagon(); }); break;
        case Stored(RoofType::Gambrel): run([&] { roof::CalculateGambrelDimensions(doc_, "Overhang"); }); break;
        case Stored(RoofType::Hip): {
            run([&] { r1().Heel(ToSingle(FtHeel(0).Value())); });
            bool bastard = false;
            if (run.Condition([&] {
                    bastard = HipEndHasOwnSlope();
                    return true;
                }))
                CalculateHip(run, bastard, true);
            // The equal overhangs move the hip end's wall with the overhang.
            if (chkLastCommon().Value() == 0)
                WriteLastCommonDefault(run);
            break;
        }
        default: run([&] { r1().Calculate(); }); break;
        }
    }
    RememberRunsAndOverhangs();
}

void InputPanel::FtOverhang_KeyPress(int Index, int& KeyAscii)
{
    if (KeyAscii == 13)
        FtOverhang_LostFocus(Index);
}

void InputPanel::FtOverhang_MouseDown(int, int& Button, int&, float&, float&)
{
    StepRunner::Silent()([&] {
        if (Button == 2)
            window_.PopupMenu("mnuSpin");
    });
}

// ---- spin buttons -----------------------------------------------------------------------------------

void InputPanel::Spin_SpinUp(int Index)
{
    StepField(Index, true);
}

void InputPanel::Spin_SpinDown(int Index)
{
    StepField(Index, false);
}

void InputPanel::StepField(int Index, bool up)
{
    document::DocumentState& s = state_;
    const bool gambrel = s.RoofType == RoofType::Gambrel;
    StepRunner run = StepRunner::Silent();
    if (Index >= 0 && Index < 8) {
        const SpinTarget target = (gambrel ? kGambrelSpinTargets : kSpinTargets)[Index];
        const double increment = s.SlopeDenominator == 12 ? s.g_increment : s.g_metricincrement;
        controls::MzrText* field = nullptr;
        switch (target.field) {
        case Stepped::Span: field = &FtSpan(target.index); break;
        case Stepped::Overhang: field = &FtOverhang(target.index); break;
        case Stepped::Ridge: field = &FtRidge(target.index); break;
        case Stepped::None: break;
        }
        if (field) {
            // A step is an entry of the field: judged by the rules of a length typed there, as
            // the text the step shows, and refused back to the value in use before it.
            if (up)
                run([&] { field->SetValue(field->Value() + increment); });
            else {
                if (gambrel || field->Value() > 0)
                    run([&] { field->SetValue(field->Value() - increment); });
                run([&] {
                    if (field->Value() < 0)
                        field->SetValue(0);
                });
            }
            typed_[field] = field->Text();
            switch (target.field) {
            case Stepped::Span: run([&] { FtSpan_LostFocus(target.index); }); break;
            case Stepped::Overhang: run([&] { FtOverhang_LostFocus(target.index); }); break;
            case Stepped::Ridge: run([&] { FtRidge_LostFocus(target.index); }); break;
            case Stepped::None: break;
            }
            // Taken or given back, what the field shows now is the value in use.
            RememberInUse(*field);
        }
    }
    Picture1Done();
}

// ---- heel and seat ------------------------------------------------------------------------------------

void InputPanel::chkHeel_Click(int Index)
{
    LockClick(Lock::Heel, Index);
}

void InputPanel::chkSeat_Click(int Index)
{
    LockClick(Lock::Seat, Index);
}

void InputPanel::FtHeel_LostFocus(int Index)
{
    CommitLocked(Lock::Heel, Index);
}

void InputPanel::FtSeat_LostFocus(int Index)
{
    CommitLocked(Lock::Seat, Index);
}

void InputPanel::FtHeel_Click(int Index)
{
    ClickIntoLocked(Lock::Heel, Index);
}

void InputPanel::FtSeat_Click(int Index)
{
    ClickIntoLocked(Lock::Seat, Index);
}

void InputPanel::LockClick(Lock lock, int Index)
{
    if (Index < 0 || Index > 1)
        return;
    const auto refresh = qScopeGuard([this] { RefreshCutNotice(); });
    document::DocumentState& s = state_;
    const LockSide& side = lock == Lock::Heel ? kHeel : kSeat;
    CheckBox& box = lock == Lock::Heel ? chkHeel(Index) : chkSeat(Index);
    CheckBox& other = lock == Lock::Heel ? chkSeat(Index) : chkHeel(Index);
    controls::MzrText& field = lock == Lock::Heel ? FtHeel(Index) : FtSeat(Index);
    document::StepRunner run = document::Steps(doc_, side.handlerName);
    const auto r = [&s, Index]() -> CRezude& { return Rezude(s, Index == 0 ? 1 : 2); };

    if (box.Value() != 0) {
        // On: the other lock of the set goes off first (running its own off steps), the lock
        // taken over at once: the heel stays the one in use.
        switchingLock_ = true;
        run([&] { SetAndRun(other, 0); });
        switchingLock_ = false;
        run([&] { s.SetChecked(side.otherMark, false); });
        run([&] { s.SetChecked(side.mark, true); });
        run([&] { (r().*side.setLocked)(true); });
        run([&] { (r().*side.setOtherLocked)(false); });
        // The rezude holds the value worked out in full while the field shows it to the
        // unit: locked, it takes the value shown, as a value typed is taken, so that the
        // roof is the one its fields show, saved and opened again. (A load applies the
        // file's locked value itself once its boxes are set.)
        if (s.flgLoadingRezude == 0) {
            StepRunner silent = StepRunner::Silent();
            silent([&] { field.SetValue(field.Value()); });
            TakeLocked(silent, lock, Index);
        }
    } else {
        // Off: the rezude sets both again, so it is calculated at once; the gambrel's first
        // set waits for its next commit. A heel worked out again that leaves a member no seat
        // or no heel keeps the lock: the box is ticked again, the field keeps its value.
        if (!switchingLock_ && s.flgLoadingRezude == 0 && !s.m_ChoosingRoofType) {
            const std::string cut = roof::CutRefusal(
                doc_,
                [&](figures::RoofInputs& in) {
                    CRezude& t = Index == 0 ? in.first : in.second;
                    (t.*side.setLocked)(false);
                    (t.*side.setOtherLocked)(false);
                },
                lock == Lock::Heel ? "heel" : "seat cut");
            if (!cut.empty()) {
                StepRunner::Silent()([&] { box.SetValue(1); });
                s.SetChecked(side.mark, true);
                ShowStatus(cut.c_str());
                Picture1Done();
                return;
            }
        }
        run([&] { s.SetChecked(side.mark, false); });
        run([&] { (r().*side.setLocked)(false); });
        if (Index == 1) {
            run([&] { r().Calculate(); });
        } else if (s.RoofType == RoofType::Octagon) {
            run([&] { r().CalculateOctagon(); });
        } else if (s.RoofType == RoofType::Bay) {
            run([&] { roof::CalculateBayRoof(doc_); });
        } else if (s.RoofType != RoofType::Gambrel) {
            run([&] {
                r().OverhangsEqual(s.Checked(Mark::mnuHipLayoutOverhangsEqual) && s.RoofType == RoofType::Hip);
            });
            run([&] { r().Calculate(); });
        }
    }
    StepRunner::Silent()([&] { field.SetFocus(); });
    Picture1Done();
}

void InputPanel::CommitLocked(Lock lock, int Index)
{
    if (Index < 0 || Index > 1)
        return;
    // The second set's fields stand on the dual slope's rear page: no other roof shows them,
    // and what one left there is no entry of its second rezude.
    if (Index == 1 && state_.RoofType != RoofType::DualSlope)
        return;
    const FieldEntry entry(*this, lock == Lock::Heel ? FtHeel(Index) : FtSeat(Index));
    if (RefuseMistyped(lock == Lock::Heel ? FtHeel(Index) : FtSeat(Index),
                       lock == Lock::Heel ? commit::kHeelFaults : commit::kSeatFaults))
        return;
    document::DocumentState& s = state_;
    const LockSide& side = lock == Lock::Heel ? kHeel : kSeat;
    StepRunner run = StepRunner::Silent();
    bool locked = false;
    if (!run.Condition([&] {
            locked = (lock == Lock::Heel ? chkHeel(Index) : chkSeat(Index)).Value() != 0;
            return true;
        }))
        return;
    if (!locked) {
        // The typed value is not the rezude's: the gambrel is worked out again, which shows
        // its own; any other field shows the value in use again at once, rather than a value
        // the rezude does not use.
        if (s.RoofType == RoofType::Gambrel) {
            run([&] { roof::CalculateGambrelDimensions(doc_, side.gambrelName); });
            return;
        }
        run([&] {
            controls::MzrText& field = lock == Lock::Heel ? FtHeel(Index) : FtSeat(Index);
            const float inUse = (Rezude(s, Index == 0 ? 1 : 2).*side.shown)();
            field.SetValue(field.Value());
            const QString typed = field.Text();
            field.SetText(commit::NumberText(doc_, static_cast<double>(inUse)));
            if (field.Text() != typed)
                ShowStatus(side.notLocked);
        });
        return;
    }
    // A locked length too long for the field is refused; the field shows the one in use.
    const document::Field field = lock == Lock::Heel ? document::Field::Heel : document::Field::Seat;
    document::Fault fault = document::Fault::None;
    run([&] {
        fault = document::FaultOf(field, (lock == Lock::Heel ? FtHeel(Index) : FtSeat(Index)).Value(),
                                  commit::Millimetres(s));
    });
    if (fault != document::Fault::None) {
        run([&] {
            (lock == Lock::Heel ? FtHeel(Index) : FtSeat(Index))
                .SetValue(static_cast<double>((Rezude(s, Index == 0 ? 1 : 2).*side.shown)()));
        });
        ShowStatus(document::RefusalOf(field, fault).c_str());
        return;
    }
    // A heel deeper than a member's plumb cut leaves it no seat, one less than a hip's drop no
    // heel: refused, the field showing the one in use.
    float typed = 0;
    run([&] { typed = ToSingle((lock == Lock::Heel ? FtHeel(Index) : FtSeat(Index)).Value()); });
    const std::string cut = roof::CutRefusal(
        doc_,
        [&](figures::RoofInputs& in) {
            CRezude& t = Index == 0 ? in.first : in.second;
            (t.*side.setValue)(typed);
            (t.*side.setLocked)(true);
            (t.*side.setOtherLocked)(false);
        },
        document::RuleOf(field).what);
    if (!cut.empty()) {
        run([&] {
            (lock == Lock::Heel ? FtHeel(Index) : FtSeat(Index))
                .SetValue(static_cast<double>((Rezude(s, Index == 0 ? 1 : 2).*side.shown)()));
        });
        ShowStatus(cut.c_str());
        return;
    }
    TakeLocked(run, lock, Index);
}

// The locked heel or seat its field shows into the rezude, and the roof worked out again.
void InputPanel::TakeLocked(StepRunner& run, Lock lock, int Index)
{
    document::DocumentState& s = state_;
    const LockSide& side = lock == Lock::Heel ? kHeel : kSeat;
    const auto v = [&] { return ToSingle((lock == Lock::Heel ? FtHeel(Index) : FtSeat(Index)).Value()); };
    if (Index == 1) {
        run([&] { (Rezude(s, 2).*side.setValue)(v()); });
        run([&] { Rezude(s, 2).Calculate(); });
        return;
    }
    run([&] { (Rezude(s, 1).*side.setValue)(v()); });
    if (s.RoofType == RoofType::Gambrel) {
        run([&] { roof::CalculateGambrelDimensions(doc_, side.gambrelName); });
    } else if (s.RoofType == RoofType::Hip) {
        bool bastard = false;
        if (run.Condition([&] {
                bastard = HipEndHasOwnSlope();
                return true;
            }))
            CalculateHip(run, bastard, true);
    } else if (s.RoofType == RoofType::Octagon) {
        // The octagon's own calculation: the general one would make its hip a square
        // hip's.
        run([&] { Rezude(s, 1).CalculateOctagon(); });
    } else if (s.RoofType == RoofType::Bay) {
        run([&] { roof::CalculateBayRoof(doc_); }); // the bay's own, likewise
    } else {
        run([&] { Rezude(s, 1).Calculate(); });
    }
}

void InputPanel::ClickIntoLocked(Lock lock, int Index)
{
    const LockSide& side = lock == Lock::Heel ? kHeel : kSeat;
    StepRunner::Silent()([&] {
        if ((lock == Lock::Heel ? chkHeel(Index) : chkSeat(Index)).Value() == 0)
            return;
        const double v = (lock == Lock::Heel ? FtHeel(Index) : FtSeat(Index)).Value();
        // A length the field refuses waits for its commit, which tells why.
        const document::Field field = lock == Lock::Heel ? document::Field::Heel : document::Field::Seat;
        if (document::FaultOf(field, v, commit::Millimetres(state_)) != document::Fault::None)
            return;
        (Rezude(state_, Index == 0 ? 1 : 2).*side.setValue)(ToSingle(v));
    });
}

} // namespace input
