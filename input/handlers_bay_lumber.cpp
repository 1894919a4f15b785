// The commits of the bay dimensions and their Reset, the lumber sizes and the upper fascia,
// the rezude spacing and the ledger choice. Their steps skip a failing step without a word
// unless said otherwise; the messages are those of the refusals and of the solvers.
#include <QPushButton>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "common/numbers.h"
#include "common/kinds.h"
#include "controls/lwcombo.h"
#include "controls/mzr_text.h"
#include "document/document_state.h"
#include "document/field_rules.h"
#include "document/panel_fields.h"
#include "document/step_runner.h"
#include "input/commit_steps.h"
#include "input/input_panel.h"
#include "input/panel_controls.h"
#include "input/panel_fields_impl.h"
#include "input/panel_window.h"
#include "platform/profile_file.h"
#include "platform/prompts.h"
#include "roof/roof.h"
#include "views/dispatch.h"

namespace input {


using common::RezudeKind;
using common::RoofType;

namespace {

using document::Mark;
using platform::StepRunner;
using R = CRezude;

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

using common::Need;

// A view drawn directly by a commit, once it is built.
void DrawNamed(document::Document& doc, const char* name, CRezude& rezude)
{
    if (const views::ViewRoutine draw = views::RoutineNamed(name))
        draw(doc, &rezude, nullptr);
}

void Message(platform::Prompts& prompts, const std::string& text, const char* title)
{
    prompts.MessageBox(text, platform::MsgButtons::OkOnly, platform::MsgIcon::Exclamation, title);
}

// The bay dimensions of a rezude, in the order of the bay fields.
constexpr float CRezude::* kBayDimensions[] = {&CRezude::m_Projection, &CRezude::m_Face, &CRezude::m_Back,
                                               &CRezude::m_BayAngle};

// The rezude that carries the bay: Rezude2 for the dutch hip's end, else Rezude1.
CRezude& BayCarrier(document::DocumentState& s)
{
    return commit::Rezude(s, s.RoofType == RoofType::DutchHip ? 2 : 1);
}

} // namespace

// ---- bay dimensions -----------------------------------------------------------------------------

controls::MzrText& InputPanel::BayField(int number)
{
    switch (number) {
    case 1: return *ftProjection_;
    case 2: return *ftFace_;
    case 3: return *ftBack_;
    case 4: return *ftBayAngle_;
    default: throw common::AppError(common::ErrSubscript);
    }
}

void InputPanel::ShowBayFieldsEmpty()
{
    for (controls::MzrText* field : {ftFace_, ftBack_, ftBayAngle_, ftProjection_}) {
        field->SetForeColor(static_cast<controls::OleColor>(state_.m_CtlForeColor));
        field->SetFontItalic(false);
        field->SetText(QString());
        field->SetLocked(false);
    }
}

void InputPanel::HoldNoBay(CRezude& carrier)
{
    for (float CRezude::* dimension : kBayDimensions)
        carrier.*dimension = 0;
}

void InputPanel::ShowDesignTab()
{
    StepRunner::Silent()([this] { fields_->VSTab(0).SetCurrentTab(0); });
}

void InputPanel::CommitBayField(int number)
{
    StepRunner run = StepRunner::Silent();
    controls::MzrText& field = BayField(number);
    const FieldEntry entry(*this, field);
    // The three dimensions are lengths; the angle is a number of degrees. Either is read from
    // the whole text or refused.
    if (RefuseMistyped(field, number == 4 ? commit::kBayAngleFaults : commit::kBayFaults))
        return;
    // A length no bay has is refused in the field too, and an angle outside a bay's range, as
    // a project's load refuses them: a value the field kept would be saved into a file that
    // does not open.
    const document::Field rule = number == 4 ? document::Field::BayAngle : document::Field::BayLength;
    const document::Fault fault = document::FaultOf(rule, field.Value(), commit::Millimetres(state_));
    if (fault != document::Fault::None)
        return void(Refuse(field, document::RefusalOf(rule, fault).c_str()));
    run([&] {
        if (field.Value() == 0)
            field.SetText(QString());
    });
    EnterTheFieldWorkedOut(number);
    // A dimension entered while another is derived: the derived one is worked out again from
    // the values now entered, never kept from the old ones.
    const std::string standing = state_.m_BayNotBuilt;
    run([&] {
        const int derived = state_.m_BayDerivedField;
        if (derived != 0 && derived != number && field.Value() != 0) {
            BayField(derived).SetValue(0);
            BayField(derived).SetText(QString());
        }
    });
    bool refused = false;
    run([&] { refused = roof::CalculateBayDimensions(doc_); });
    // The message box of the refusal says only that the hips cross; the status line keeps why.
    // It is the whole bay's, not this field's: no new entry of a field takes it off, a bay
    // built or the Reset button does.
    if (refused) {
        run([&] { window_.SetStatusBarText(BayRefusal(state_.m_BayNotBuilt)); });
        refusal_.reset();
    } else if (state_.m_BayNotBuilt.empty()) {
        TakeOffBayRefusal(standing);
    }
}

std::string InputPanel::BayRefusal(const std::string& cause)
{
    return "The bay was cleared, as it cannot be built: " + cause + ".";
}

void InputPanel::TakeOffBayRefusal(const std::string& cause)
{
    if (cause.empty())
        return;
    StepRunner::Silent()([&] {
        if (window_.StatusBarText() == BayRefusal(cause))
            window_.SetStatusBarText({});
    });
}

void InputPanel::ReleaseDerivedBayField(int number)
{
    StepRunner::Silent()([&] {
        const int derived = state_.m_BayDerivedField;
        if (derived == 0 || derived == number)
            return;
        BayField(derived).SetValue(0);
        BayField(derived).SetText(QString());
        // The rezude that carries the bay holds what the fields show, so that a project saved
        // now holds the bay as the panel shows it, the released dimension not entered.
        BayCarrier(state_).*kBayDimensions[derived - 1] = 0;
    });
}

// A bay dimension left at 0 (or at a length that shows as 0) beside the three others is worked
// out of them at once, as typing three works the fourth out and as a project file holding the
// bay so opens: the field worked out before stands as an entered one now, and the solver works
// out the one left at 0 (the field worked out itself, left empty, is worked out again).
void InputPanel::EnterTheFieldWorkedOut(int number)
{
    document::DocumentState& s = state_;
    const int derived = s.m_BayDerivedField;
    if (s.RoofType != RoofType::Bay || derived == 0 || derived == number)
        return;
    bool out = false;
    StepRunner run = StepRunner::Silent();
    run([&] {
        out = BayField(number).Value() == 0;
        for (int other = 1; other <= 4; ++other)
            out = out && (other == number || BayField(other).Value() != 0);
    });
    if (!out)
        return;
    controls::MzrText& entered = BayField(derived);
    run([&] { entered.SetForeColor(static_cast<controls::OleColor>(s.m_CtlForeColor)); });
    run([&] { entered.SetFontItalic(false); });
    run([&] { entered.SetLocked(false); });
}

void InputPanel::DrawBayKeyDiagram()
{
    StepRunner::Silent()([&] {
        if (const views::ViewRoutine draw = views::RoutineNamed("DrawBayDiagram"))
            draw(doc_, nullptr, nullptr);
    });
}

void InputPanel::FtProjection_GotFocus()
{
    RememberInUse(*ftProjection_);
    // The print and export commands keep the tab they show for one arrival of the focus.
    if (state_.m_SuppressTabSwitch) {
        state_.m_SuppressTabSwitch = 0;
        return;
    }
    ShowDesignTab();
}
void InputPanel::FtFace_GotFocus()
{
    RememberInUse(*ftFace_);
    ShowDesignTab();
}
void InputPanel::FtBack_GotFocus()
{
    RememberInUse(*ftBack_);
    ShowDesignTab();
}
void InputPanel::FtBayAngle_GotFocus()
{
    // An angle refused gives way to the one in use.
    RememberInUse(*ftBayAngle_);
    ShowDesignTab();
}

void InputPanel::FtProjection_LostFocus() { CommitBayField(1); }
void InputPanel::FtFace_LostFocus() { CommitBayField(2); }
void InputPanel::FtBack_LostFocus() { CommitBayField(3); }
void InputPanel::FtBayAngle_LostFocus() { CommitBayField(4); }

void InputPanel::FtProjection_Click() { ReleaseDerivedBayField(1); }
void InputPanel::FtFace_Click() { ReleaseDerivedBayField(2); }
void InputPanel::FtBack_Click() { ReleaseDerivedBayField(3); }
void InputPanel::FtBayAngle_Click() { ReleaseDerivedBayField(4); }
void InputPanel::FtProjection_MouseDown(int&, int&, float&, float&) { ReleaseDerivedBayField(1); }
void InputPanel::FtFace_MouseDown(int&, int&, float&, float&) { ReleaseDerivedBayField(2); }
void InputPanel::FtBack_MouseDown(int&, int&, float&, float&) { ReleaseDerivedBayField(3); }
void InputPanel::FtBayAngle_MouseDown(int&, int&, float&, float&) { ReleaseDerivedBayField(4); }

void InputPanel::Command1_Click()
{
    StepRunner run = StepRunner::Silent();
    run([&] { ShowBayFieldsEmpty(); });
    // The rezude holds no bay either, so that a project saved now saves none.
    run([&] { HoldNoBay(BayCarrier(state_)); });
    run([&] { ftProjection_->SetFocus(); });
    state_.m_BayDerivedField = 0;
    TakeOffBayRefusal(std::exchange(state_.m_BayNotBuilt, {}));
    DrawBayKeyDiagram();
}

// ---- lumber ------------------------------------------------------------------------------------

enum class Lumber : int8_t { Rezude, Fascia, Ridge, HipVal };

namespace {

// What a commit of index 0 or of a single combo runs once the sizes are in Rezude1.
enum class Then : int8_t {
    Calculate,    // Rezude1.Calculate
    CalculateBay, // the bay's own calculation of Rezude1 (roof::CalculateBayRoof)
    Octagon,      // Rezude1.Heel := FtHeel(0); Rezude1.CalculateOctagon
    Gambrel,      // the sizes into Rezude2 as well; CalculateGambrelDimensions(kind's name)
    HipA,         // Rezude1.Heel := FtHeel(0); a bastard hip takes "Make Overhangs Equal" and
                  // CalculateBastardHip, any other hip Calculate
    HipB,         // the same with "Make Overhangs Equal" taken by every hip
    DualRidge,    // Rezude2.RidgeThickness := Rezude1's (not the depth); Rezude1.Calculate
};

constexpr int kOtherRoofs = -1;

struct LumberRow {
    int roofType; // kOtherRoofs: every roof type without a row of its own
    Then rezude, fascia, ridge, hipVal;
};

constexpr LumberRow kLumberRows[] = {
    {Stored(RoofType::Bay), Then::CalculateBay, Then::CalculateBay, Then::CalculateBay, Then::CalculateBay},
    {Stored(RoofType::Octagon), Then::Octagon, Then::Octagon, Then::Calculate, Then::Octagon},
    {Stored(RoofType::Gambrel), Then::Gambrel, Then::Gambrel, Then::Gambrel, Then::Calculate},
    {Stored(RoofType::Hip), Then::HipA, Then::HipA, Then::HipA, Then::HipB},
    {Stored(RoofType::DualSlope), Then::Calculate, Then::Calculate, Then::DualRidge, Then::Calculate},
    {kOtherRoofs, Then::Calculate, Then::Calculate, Then::Calculate, Then::Calculate},
};

// The rezude members one combo writes: thickness from LeftValue, depth from RightValue, and
// what the sizes must be for the commit to take them (document/field_rules.h): rezude and
// hip or valley lumber above 0, a fascia or ridge board of 0 for none.
struct LumberKind {
    float (R::*thickness)() const;
    void (R::*setThickness)(float);
    float (R::*depth)() const;
    void (R::*setDepth)(float);
    document::Field field;
    const char* gambrelName; // the solver's name of the input on a gambrel
};

constexpr LumberKind KindOf(Lumber kind)
{
    using document::Field;
    switch (kind) {
    case Lumber::Fascia:
        return {&R::FasciaThickness, &R::FasciaThickness, &R::FasciaHeight, &R::FasciaHeight, Field::Board, "Fascia"};
    case Lumber::Ridge:
        return {&R::RidgeThickness, &R::RidgeThickness, &R::RidgeDepth, &R::RidgeDepth, Field::Board, "Ridge"};
    case Lumber::HipVal:
        return {&R::HipValThickness, &R::HipValThickness, &R::HipValDepth, &R::HipValDepth, Field::Lumber, ""};
    case Lumber::Rezude: break;
    }
    return {&R::Thickness, &R::Thickness, &R::Depth, &R::Depth, Field::Lumber, "Rezude"};
}

Then ThenFor(Lumber kind, int32_t roofType)
{
    for (const LumberRow& row : kLumberRows) {
        if (row.roofType != roofType && row.roofType != kOtherRoofs)
            continue;
        switch (kind) {
        case Lumber::Rezude: return row.rezude;
        case Lumber::Fascia: return row.fascia;
        case Lumber::Ridge: return row.ridge;
        case Lumber::HipVal: return row.hipVal;
        }
    }
    return Then::Calculate;
}

// The first fault of the two sizes, the thickness's first.
document::Fault SizesFault(document::Field field, double thickness, double depth, bool millimetres)
{
    const document::Fault fault = document::FaultOf(field, thickness, millimetres);
    return fault != document::Fault::None ? fault : document::FaultOf(field, depth, millimetres);
}

// The combo shows the sizes the rezude holds.
void ShowSizesHeld(StepRunner& run, controls::LWCombo& combo, const CRezude& r, const LumberKind& kind)
{
    run([&] { combo.SetLeftValue((r.*kind.thickness)()); });
    run([&] { combo.SetRightValue((r.*kind.depth)()); });
}

} // namespace

controls::LWCombo& InputPanel::LumberCombo(Lumber which, int index)
{
    switch (which) {
    case Lumber::Fascia: return *lwFascia_[static_cast<std::size_t>(index)];
    case Lumber::Ridge: return *lwRidge_;
    case Lumber::HipVal: return *lwHipVal_;
    case Lumber::Rezude: break;
    }
    return *lwRezude_[static_cast<std::size_t>(index)];
}

void InputPanel::CommitLumber(Lumber which, int index)
{
    if (index != 0 && index != 1)
        return;
    controls::LWCombo& combo = LumberCombo(which, index);
    const FieldEntry entry(*this, combo);
    StepRunner run = StepRunner::Silent();
    CRezude* target = nullptr;
    run([&] { target = &Need(index == 0 ? state_.Rezude1 : state_.Rezude2); });
    if (!target || RefuseLumber(which, combo, *target))
        return;
    TakeLumber(which, combo, *target);
    if (index == 1) {
        run([&] { target->Calculate(); });
        return;
    }
    CalculateAfterLumber(which, *target);
}

bool InputPanel::RefuseLumber(Lumber which, controls::LWCombo& combo, const CRezude& r)
{
    const document::DocumentState& s = state_;
    const LumberKind kind = KindOf(which);
    StepRunner run = StepRunner::Silent();
    // A size typed wrong (no length, read only in part, too long) is refused without a box:
    // the combo shows the rezude's sizes again and the status line says why. What was typed
    // into both sides is taken off the record.
    const char* mistyped = nullptr;
    for (const int side : {0, 1}) {
        const std::optional<QString> typed = TakeTyped(combo, side);
        if (typed && !mistyped)
            mistyped = commit::LengthFault(*typed, combo.Converter().core(), commit::kLumberFaults);
    }
    if (mistyped) {
        ShowSizesHeld(run, combo, r, kind);
        ShowStatus(mistyped);
        return true;
    }
    // The sizes typed or chosen are tested, not those the rezude holds: a refused size
    // gives way to the rezude's, which the combo shows again before the message takes the
    // focus (and its leaving commits what the combo then shows). A size beyond any board is
    // told on the status line.
    document::Fault fault = document::Fault::None;
    run([&] { fault = SizesFault(kind.field, combo.LeftValue(), combo.RightValue(), commit::Millimetres(s)); });
    if (fault != document::Fault::None) {
        ShowSizesHeld(run, combo, r, kind);
        if (fault == document::Fault::TooLarge)
            ShowStatus(document::RefusalOf(kind.field, fault).c_str());
        else
            run([&] { Message(prompts_, std::string(document::ReasonOf(kind.field, fault)) + ".", "Lumber Size"); });
        return true;
    }
    // The gambrel's ridge (on purlins, the purlins) takes of its rezudes' runs: a thickness
    // that leaves one of them no run is refused as the gambrel's other inputs are.
    if (const std::string reason = which == Lumber::Ridge && s.RoofType == RoofType::Gambrel
                                       ? roof::RidgeGambrelFault(doc_, common::ToSingle(combo.LeftValue()))
                                       : std::string();
        !reason.empty()) {
        ShowSizesHeld(run, combo, r, kind);
        ShowStatus(document::RefusalOf(reason.c_str(), "lumber size").c_str());
        return true;
    }
    // Sizes that would leave a member no seat, no heel or no run: the heel a deeper common
    // gives, a member too shallow for the heel, a ridge board too thick for the run.
    const int second = &r == s.Rezude2.get() ? 1 : 0;
    const std::string cut = roof::CutRefusal(
        doc_,
        [&](figures::RoofInputs& in) {
            CRezude& t = second ? in.second : in.first;
            (t.*kind.setThickness)(common::ToSingle(combo.LeftValue()));
            (t.*kind.setDepth)(common::ToSingle(combo.RightValue()));
            if (which == Lumber::Ridge && s.RoofType == RoofType::DualSlope && !second)
                in.second.RidgeThickness(t.RidgeThickness());
            // The gambrel's top rezude takes the bottom one's sizes (CalculateAfterLumber).
            if (s.RoofType == RoofType::Gambrel && !second) {
                (in.second.*kind.setThickness)((t.*kind.thickness)());
                (in.second.*kind.setDepth)((t.*kind.depth)());
            }
        },
        "lumber size");
    if (!cut.empty()) {
        ShowSizesHeld(run, combo, r, kind);
        ShowStatus(cut.c_str());
        return true;
    }
    return false;
}

void InputPanel::TakeLumber(Lumber which, controls::LWCombo& combo, CRezude& r)
{
    const LumberKind kind = KindOf(which);
    StepRunner run = StepRunner::Silent();
    run([&] { (r.*kind.setThickness)(common::ToSingle(combo.LeftValue())); });
    run([&] { (r.*kind.setDepth)(common::ToSingle(combo.RightValue())); });
    // The combo shows the sizes the rezude took, as a calculation writes them back and a
    // project opens with them (a size of 0 as 0", not the empty box a box left at 0 shows):
    // the gambrel's calculation writes no lumber back, nor does a bay not yet complete.
    ShowSizesHeld(run, combo, r, kind);
}

void InputPanel::CalculateAfterLumber(Lumber which, CRezude& r)
{
    document::DocumentState& s = state_;
    const LumberKind kind = KindOf(which);
    StepRunner run = StepRunner::Silent();
    const auto hip = [&](bool overhangsForEveryHip) {
        run([&] { r.Heel(common::ToSingle(ftHeel_[0]->Value())); });
        const bool overhangsEqual = s.Checked(Mark::mnuHipLayoutOverhangsEqual);
        if (overhangsForEveryHip)
            run([&] { r.OverhangsEqual(overhangsEqual); });
        if (r.RezudeType() == RezudeKind::BastardHip) {
            if (!overhangsForEveryHip)
                run([&] { r.OverhangsEqual(overhangsEqual); });
            run([&] { r.CalculateBastardHip(); });
        } else {
            run([&] { r.Calculate(); });
        }
    };
    switch (ThenFor(which, s.RoofType)) {
    case Then::Calculate: run([&] { r.Calculate(); }); break;
    case Then::CalculateBay: run([&] { roof::CalculateBayRoof(doc_); }); break;
    case Then::Octagon:
        run([&] { r.Heel(common::ToSingle(ftHeel_[0]->Value())); });
        run([&] { r.CalculateOctagon(); });
        break;
    case Then::Gambrel:
        run([&] {
            CRezude& top = Need(s.Rezude2);
            (top.*kind.setThickness)((r.*kind.thickness)());
            (top.*kind.setDepth)((r.*kind.depth)());
        });
        // The upper fascia stands within the rezude's depth: a shallower rezude brings it down
        // to the depth, as a project holding it higher could not be opened again.
        if (which == Lumber::Rezude)
            run([&] { KeepUpperFasciaWithin(r.Depth()); });
        run([&] { roof::CalculateGambrelDimensions(doc_, kind.gambrelName); });
        break;
    case Then::HipA: hip(false); break;
    case Then::HipB: hip(true); break;
    case Then::DualRidge:
        run([&] { Need(s.Rezude2).RidgeThickness(r.RidgeThickness()); });
        run([&] { r.Calculate(); });
        break;
    }
}

void InputPanel::LWRezude_Click(int Index) { CommitLumber(Lumber::Rezude, Index); }
void InputPanel::LWRezude_LostFocus(int Index) { CommitLumber(Lumber::Rezude, Index); }
void InputPanel::LWRezude_KeyPress(int Index, int& KeyAscii)
{
    if (KeyAscii == 13)
        CommitLumber(Lumber::Rezude, Index);
}
void InputPanel::LWFascia_Click(int Index) { CommitLumber(Lumber::Fascia, Index); }
void InputPanel::LWFascia_LostFocus(int Index) { CommitLumber(Lumber::Fascia, Index); }
void InputPanel::LWFascia_KeyPress(int Index, int& KeyAscii)
{
    if (KeyAscii == 13)
        CommitLumber(Lumber::Fascia, Index);
}
void InputPanel::LWRidge_Click() { CommitLumber(Lumber::Ridge, 0); }
void InputPanel::LWRidge_LostFocus() { CommitLumber(Lumber::Ridge, 0); }
void InputPanel::LWRidge_KeyPress(int& KeyAscii)
{
    if (KeyAscii == 13)
        CommitLumber(Lumber::Ridge, 0);
}
void InputPanel::LWHipVal_Click() { CommitLumber(Lumber::HipVal, 0); }
void InputPanel::LWHipVal_LostFocus() { CommitLumber(Lumber::HipVal, 0); }
void InputPanel::LWHipVal_KeyPress(int& KeyAscii)
{
    if (KeyAscii == 13)
        CommitLumber(Lumber::HipVal, 0);
}

// ---- upper fascia -----------------------------------------------------------------------------

namespace {

// A length as the toolbar's boxes show it: fractional inches with the inch mark in imperial
// mode, not feet and inches; millimetres in metric mode.
std::string InchText(document::DocumentState& s, double height)
{
    controls::MzrConverter& converter = s.MzrConverter1;
    if (s.SlopeDenominator != 12)
        return converter.Inch2Mezur(height);
    converter.SetUnits(controls::FractInch);
    std::string text = converter.Inch2Mezur(height);
    converter.SetUnits(controls::FractMezur);
    return text;
}

} // namespace

void InputPanel::RefuseUpperFascia(float depth, const std::string& reason)
{
    document::DocumentState& s = state_;
    const bool millimetres = commit::Millimetres(s);
    StepRunner run = StepRunner::Silent();
    // Back once to the height shown before (when that does not fit either, the depth),
    // before the message takes the focus and the box's leaving commits what it shows.
    run([&] {
        const double kept = s.MzrConverter1.Mezur2Inch(upperFasciaKept_.toStdString());
        const bool fits = !upperFasciaKept_.isEmpty() && document::UpperFasciaFault(kept, depth, millimetres).empty();
        ftUpperFascia_->SetText(fits ? upperFasciaKept_ : Q(InchText(s, depth)));
    });
    run([&] { Message(prompts_, reason + ".", "Upper Fascia"); });
}

void InputPanel::KeepUpperFasciaWithin(float depth)
{
    document::DocumentState& s = state_;
    const double height = s.MzrConverter1.Mezur2Inch(ftUpperFascia_->Text().toStdString());
    if (document::UpperFasciaFault(height, depth, commit::Millimetres(s)).empty())
        return;
    ftUpperFascia_->SetText(Q(InchText(s, depth)));
    upperFasciaKept_ = ftUpperFascia_->Text();
}

void InputPanel::FTUpperFascia_Click()
{
    const FieldEntry entry(*this, *ftUpperFascia_);
    document::DocumentState& s = state_;
    StepRunner run = StepRunner::Silent();
    // A height typed wrong: the box shows the height it had, the status line says why.
    if (const char* fault = commit::LengthFault(ftUpperFascia_->Text(), s.MzrConverter1, commit::kUpperFasciaFaults)) {
        if (!upperFasciaKept_.isEmpty())
            run([&] { ftUpperFascia_->SetText(upperFasciaKept_); });
        ShowStatus(fault);
        return;
    }
    double height = 0;
    run([&] { height = s.MzrConverter1.Mezur2Inch(ftUpperFascia_->Text().toStdString()); });
    float depth = 0;
    std::string refused;
    // The height and the depth as their boxes show them: a height that shows as the depth is
    // the depth.
    run([&] {
        depth = Need(s.Rezude1).Depth();
        refused = document::UpperFasciaFault(height, depth, commit::Millimetres(s));
    });
    if (!refused.empty()) {
        RefuseUpperFascia(depth, refused);
    } else if (const std::string cut = roof::GambrelFault(doc_, "Fascia"); !cut.empty()) {
        // A lower fascia lengthens the top rezude's seat: one past its run is refused, the
        // box showing the height in use again.
        run([&] { ftUpperFascia_->SetText(upperFasciaKept_); });
        ShowStatus(document::RefusalOf(cut.c_str(), "upper fascia height").c_str());
        return;
    } else {
        // An empty box is a height of 0 shown empty, as a new window's box and a project's
        // empty key show it.
        const bool empty = ftUpperFascia_->Text().trimmed().isEmpty();
        run([&] { ftUpperFascia_->SetText(empty ? QString() : Q(InchText(s, height))); });
        upperFasciaKept_ = ftUpperFascia_->Text();
    }
    run([&] { roof::CalculateGambrelDimensions(doc_, "Heel"); });
    run([&] { roof::RedrawGambrelRezude(doc_); });
}

void InputPanel::FTUpperFascia_LostFocus() { FTUpperFascia_Click(); }
void InputPanel::FTUpperFascia_KeyPress(int& KeyAscii)
{
    if (KeyAscii == 13)
        FTUpperFascia_Click();
}

// ---- spacing and ledger ---------------------------------------------------------------------

void InputPanel::cboSpacing_Click()
{
    const FieldEntry entry(*this, *cboSpacing_);
    const std::optional<float> spacing = SpacingAsShown();
    if (!spacing)
        return;
    TakeSpacing(*spacing);
    // A ticked distance to the last common lies within one spacing of the hip end's run: a
    // shorter spacing takes it to the run, and the hip is drawn with it again.
    if (state_.RoofType == RoofType::Hip) {
        StepRunner run = StepRunner::Silent();
        if (LastCommonTakenToHipEndRun(run)) {
            bool bastard = false;
            if (run.Condition([&] {
                    bastard = HipEndHasOwnSlope();
                    return true;
                }))
                CalculateHip(run, bastard, false);
        }
    }
    DrawSpacingViews();
}

std::optional<float> InputPanel::SpacingAsShown()
{
    document::DocumentState& s = state_;
    StepRunner run = StepRunner::Silent();
    const bool imperial = s.SlopeDenominator == 12;
    // The blanks round a text are no part of it: a project file drops them when it is read,
    // so the box keeps the text a save writes and an open gives back.
    run([&] {
        const std::string text = cboSpacing_->Text().toStdString();
        const std::string_view trimmed = platform::TrimmedAsRead(text);
        if (trimmed.size() != text.size())
            cboSpacing_->SetText(Q(std::string(trimmed)));
    });
    // A spacing typed wrong: the box shows the spacing it had, the status line says why.
    if (const char* fault = commit::LengthFault(cboSpacing_->Text(), s.MzrConverter1, commit::kSpacingFaults)) {
        run([&] {
            const bool keptFits = s.MzrConverter1.Mezur2Inch(spacingKept_.toStdString()) > 0;
            cboSpacing_->SetText(keptFits ? spacingKept_ : Q(InchText(s, Need(s.Rezude1).spacing())));
        });
        ShowStatus(fault);
        return std::nullopt;
    }
    // The spacing its box shows once taken (a plain 16.01 shows as 16"): the layouts step by
    // the spacing the carpenter sees.
    double shown = 0;
    run([&] { shown = document::SpacingOf(cboSpacing_->Text().toStdString(), !imperial); });
    // The layouts step by the spacing: one of 0 or less is refused with a message, one longer
    // than any length on the status line, and the box shows the spacing it had before. It is
    // judged as the number shown, as a project's load judges the text saved, not as the Single
    // it rounds to (10000000.3 mm is a Single of 10^7).
    const document::Fault fault = document::FaultOf(document::Field::Spacing, shown, !imperial);
    if (fault != document::Fault::None) {
        run([&] {
            const float kept = common::ToSingle(s.MzrConverter1.Mezur2Inch(spacingKept_.toStdString()));
            const bool keptFits = document::FaultOf(document::Field::Spacing, kept, !imperial) == document::Fault::None;
            cboSpacing_->SetText(keptFits ? spacingKept_ : Q(InchText(s, Need(s.Rezude1).spacing())));
        });
        if (fault == document::Fault::TooLarge || fault == document::Fault::TooSmall)
            ShowStatus(document::RefusalOf(document::Field::Spacing, fault).c_str());
        else
            run([&] {
                Message(prompts_, std::string(document::ReasonOf(document::Field::Spacing, fault)) + ".",
                        "O.C. Spacing");
            });
        return std::nullopt;
    }
    const float spacing = common::ToSingle(shown);
    commit::JackFigures jacks = commit::JacksOf(s);
    jacks.spacing = spacing;
    if (const char* reason = commit::JackFault(s, jacks)) {
        run([&] { cboSpacing_->SetText(spacingKept_); });
        ShowStatus(document::RefusalOf(reason, "spacing").c_str());
        return std::nullopt;
    }
    // The octagon's longest jack stands half a spacing beside its face's middle: a spacing
    // that leaves it no run is refused too.
    if (const std::string cut =
            roof::CutRefusal(doc_, [&](figures::RoofInputs& in) { in.first.spacing(spacing); }, "spacing");
        !cut.empty()) {
        run([&] { cboSpacing_->SetText(spacingKept_); });
        ShowStatus(cut.c_str());
        return std::nullopt;
    }
    return spacing;
}

void InputPanel::TakeSpacing(float spacing)
{
    document::DocumentState& s = state_;
    StepRunner run = StepRunner::Silent();
    const bool imperial = s.SlopeDenominator == 12;
    run([&] { Need(s.Rezude1).spacing(spacing); });
    run([&] { Need(s.Rezude2).spacing(spacing); });
    // Each unit system keeps its own spacing, so a metric one never becomes the imperial.
    if (imperial)
        s.m_Spacing = spacing;
    else
        s.m_MetricSpacing = spacing;
    // A plain number gains its unit mark (fractional inches in imperial mode); any other
    // text stays as typed.
    run([&] {
        controls::MzrConverter& converter = s.MzrConverter1;
        if (imperial)
            converter.SetUnits(controls::FractInch);
        const std::string text = converter.Inch2Mezur(std::string_view(cboSpacing_->Text().toStdString()));
        if (imperial)
            converter.SetUnits(controls::FractMezur);
        cboSpacing_->SetText(Q(text));
    });
    spacingKept_ = cboSpacing_->Text();
}

void InputPanel::DrawSpacingViews()
{
    document::DocumentState& s = state_;
    StepRunner run = StepRunner::Silent();
    int tab = -1;
    run([&] { tab = fields_->VSTab(0).CurrentTab(); });
    if (s.RoofType == RoofType::Octagon) {
        run([&] { Need(s.Rezude1).CalculateOctagon(); });
        if (tab == 2)
            run([&] { DrawNamed(doc_, "DrawOctagonRezude", Need(s.Rezude1)); });
        else if (tab == 3)
            run([&] { DrawNamed(doc_, "DrawOctagonLayout", Need(s.Rezude1)); });
        return;
    }
    // The hip layout, only where it is the view shown: a commit as the box leaves the
    // Layout tab must not draw the layout over the next tab's view.
    bool layoutShown = false;
    run([&] {
        const std::string caption = fields_->VSTab(0).Caption();
        const auto lastTab = static_cast<int>(std::count(caption.begin(), caption.end(), '|'));
        layoutShown = (s.RoofType == RoofType::Hip || s.RoofType == RoofType::BastardHip) && tab == lastTab;
    });
    if (layoutShown)
        run([&] { DrawNamed(doc_, "DrawHipLayout", Need(s.Rezude1)); });
}

void InputPanel::cboSpacing_LostFocus() { cboSpacing_Click(); }
void InputPanel::cboSpacing_KeyPress(int& KeyAscii)
{
    if (KeyAscii == 13)
        cboSpacing_Click();
}

void InputPanel::cboLedger_Click()
{
    document::Guard(&prompts_, "cboLedger_Click", [this] { roof::mnuDutchLedger_Click(doc_, cboLedger_->ListIndex()); });
    RefreshCutNotice();
}

} // namespace input
