// The roof-type selection: cboType_Click and the layout block of each roof type.
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <utility>

#include "common/error.h"
#include "common/kinds.h"
#include "controls/lwcombo.h"
#include "controls/mzr_text.h"
#include "document/document_state.h"
#include "document/field_rules.h"
#include "document/roof_runs.h"
#include "document/step_runner.h"
#include "figures/cut_faults.h"
#include "input/input_panel.h"
#include "input/panel_controls.h"
#include "input/panel_window.h"
#include "input/roof_types.h"
#include "input/set_and_run.h"
#include "input/spin_button.h"
#include "input/tab_strip.h"
#include "input/twips_place.h"
#include "input/window_update_lock.h"
#include "platform/picture_box.h"
#include "roof/roof.h"
#include "views/dispatch.h"

namespace input {

namespace {

using common::RoofType;
using document::Mark;

CRezude& Rezude1Of(document::DocumentState& s)
{
    return common::Need(s.Rezude1);
}

// From the moment a roof type is chosen until its calculation is done no view tab is drawn
// from the rezudes (DocumentState::m_ChoosingRoofType); the calculation ends it, and so does
// every way out of the selection.
class ChoosingRoofType {
public:
    explicit ChoosingRoofType(document::DocumentState& s) : s_(s), was_(s.m_ChoosingRoofType)
    {
        s_.m_ChoosingRoofType = true;
    }
    ~ChoosingRoofType() { s_.m_ChoosingRoofType = was_; }
    ChoosingRoofType(const ChoosingRoofType&) = delete;
    ChoosingRoofType& operator=(const ChoosingRoofType&) = delete;

private:
    document::DocumentState& s_;
    bool was_;
};

// Tops of several controls, in twips.
struct TopOf {
    QWidget* control;
    int top;
};

void SetTops(std::initializer_list<TopOf> tops)
{
    for (const TopOf& t : tops)
        SetTop(*t.control, t.top);
}

void Show(std::initializer_list<QWidget*> controls, bool visible)
{
    for (QWidget* control : controls)
        control->setVisible(visible);
}

// The menus only some roof types show, hidden, and the dutch ledger's choices disabled.
void HideRoofMenus(PanelWindow& window)
{
    for (const char* menu : {"mnuHipLayout", "mnuSeparator15", "mnuPopUp1LayoutCenter",
                             "mnuPopUp1LayoutCorner", "mnuPopUp1LayoutCornerFlush", "mnuSeparator17",
                             "mnuSeparator18", "mnuSeparator19", "mnuPopUp1JackMeasurement",
                             "mnuPopUp1OverhangsEqual", "mnuDutch", "mnuGambrel", "mnuSettingsLevelCut"})
        window.SetMenuVisible(menu, -1, false);
    window.SetMenuEnabled("mnuDutchLedger", 0, false);
    window.SetMenuEnabled("mnuDutchLedger", 1, false);
}

using Labels = std::array<QLabel*, 24>;

bool Is(const QString& text, const char* roof)
{
    return text == QLatin1String(roof);
}

// The labels every roof type starts from, before its layout block.
void ResetLabels(const Labels& label, const QString& text)
{
    const auto is = [&text](const char* roof) { return Is(text, roof); };
    Show({label[6], label[21], label[22]}, false);
    Show({label[16], label[13], label[14], label[15]}, true);
    label[10]->setText(is("Valley") || is("Unequal Span Valley") ? QStringLiteral("Commn Slope:")
                                                                  : QStringLiteral("Slope:"));
    label[11]->setText(QStringLiteral("Run:"));
    label[12]->setText(QStringLiteral("Overhang:"));
    label[13]->setText(QStringLiteral("Heel:"));
    label[14]->setText(QStringLiteral("Seat:"));
    label[16]->setText(QStringLiteral("Ridge:"));
    label[17]->setText(QStringLiteral("Common:"));
    label[18]->setText(QStringLiteral("Hip/Val:"));
}

// The captions of the ridge and hip or valley lumber rows of the roof type, after its layout
// block.
void CaptionLumberRows(const Labels& label, QWidget& lwHipVal, const QString& text)
{
    const auto is = [&text](const char* roof) { return Is(text, roof); };
    if (is("Common Shed") || is("Bay Roof"))
        label[16]->setText(QStringLiteral("Ledger:"));
    else if (is("Unequal Span Valley"))
        label[16]->setText(QStringLiteral("Ridges:"));
    else if (is("Octagon"))
        label[16]->setText(QStringLiteral("Jacks:"));
    else
        label[16]->setText(QStringLiteral("Ridge:"));

    if (is("Hip") || is("Valley") || is("Bay Roof")) {
        label[18]->setText(QStringLiteral("Hip/Val:"));
        Show({label[18], &lwHipVal}, true);
    } else if (is("Dutch Hip")) {
        label[18]->setText(QStringLiteral("Dutch Hip:"));
        Show({label[18], &lwHipVal}, true);
    } else if (is("Unequal Span Valley")) {
        label[18]->setText(QStringLiteral("Valleys:"));
        Show({label[18], &lwHipVal}, true);
    } else if (is("Octagon")) {
        label[18]->hide();
        label[17]->setText(QStringLiteral("Hips:"));
        lwHipVal.show();
    } else if (is("Blind Valley")) {
        label[18]->setText(QStringLiteral("Val Plates:"));
        Show({label[18], &lwHipVal}, true);
    } else {
        label[18]->setText(QStringLiteral("Hip/Val:"));
        Show({label[18], &lwHipVal}, false);
    }
}

} // namespace

bool InputPanel::RefuseRoofWithoutRun()
{
    document::DocumentState& s = state_;
    const QString text = cboType_->Text();
    // A load sets the file's own run after its roof type.
    const auto chosen = std::find_if(kRoofTypes.begin(), kRoofTypes.end(),
                                     [&text](const RoofTypeEntry& e) { return text == QLatin1String(e.text); });
    if (chosen == kRoofTypes.end() || !document::NeedsRun(chosen->roofType) || s.flgLoadingRezude != 0 ||
        ftSpan_[0]->Value() != 0)
        return false;
    // The list and the toolbar go back to the roof in use.
    const int32_t inUse = s.RoofType == RoofType::BastardHip ? Stored(RoofType::Hip) : s.RoofType;
    for (std::size_t i = 0; i < kRoofTypes.size(); ++i)
        if (kRoofTypes[i].roofType == inUse) {
            cboType_->SetListIndex(static_cast<int>(i));
            window_.PressToolbarButton(kRoofTypes[i].key);
        }
    window_.SetMenuVisible("mnuHipLayout", -1, inUse == Stored(RoofType::Hip));
    ShowStatus(document::RefusalOf(document::ReasonOf(document::Field::RoofRun, document::Fault::Zero),
                                   "roof type")
                   .c_str());
    return true;
}

void InputPanel::cboType_Click()
{
    // The new roof starts from what the panel shows (the toolbar's roof buttons take no focus,
    // so a field being typed into is not left by them).
    CommitPendingEdit();
    if (RefuseRoofWithoutRun())
        return;
    document::Guard(&prompts_, "cboType_Click", [this] {
        const QString text = cboType_->Text();
        ChoosingRoofType choosing(state_);
        LeaveRoofTypeInUse();
        TakeRoofTypeOf(text);

        WindowUpdateLock lock(window_);
        HideRoofMenus(window_);
        ShowCommonRows(text);
        RunLayoutBlock(text);
        CaptionLumberRows(label_, *lwHipVal_, text);
        lock.Release();
        roof::CalculateRoof(doc_, false);
    });
    // What a roof type takes over from the panel may hold a figure no one can cut (a heel locked
    // for another roof's member, a degree list's first angle): the roof is shown without it, and
    // the status line says what to change.
    ShowCutNotice();
}

void InputPanel::ShowCutNotice()
{
    const std::vector<figures::CutFault> faults = figures::CutFaults(doc_);
    if (faults.empty()) {
        RefreshCutNotice(); // the notice of the roof left, where it stands, goes
        return;
    }
    const std::string notice = figures::CutNotice(faults.front());
    ShowStatus(notice.c_str());
    cutNotice_ = notice;
}

void InputPanel::RefreshCutNotice()
{
    if (cutNotice_.empty())
        return;
    std::string shown;
    platform::StepRunner::Silent()([&] { shown = window_.StatusBarText(); });
    // A refusal, a hint or a help line shown since stands in its place: it is not put back.
    if (shown != std::exchange(cutNotice_, {}))
        return;
    const std::vector<figures::CutFault> faults = figures::CutFaults(doc_);
    if (!faults.empty()) {
        const std::string notice = figures::CutNotice(faults.front());
        if (notice != shown)
            ShowStatus(notice.c_str());
        cutNotice_ = notice;
        return;
    }
    platform::StepRunner::Silent()([&] { window_.SetStatusBarText({}); });
    if (refusal_ && refusal_->text == shown)
        refusal_.reset();
}

void InputPanel::LeaveRoofTypeInUse()
{
    document::DocumentState& s = state_;
    if (s.RoofType == RoofType::DualSlope) {
        // The rear as it stands, for the dual slope chosen again: the roof chosen now may work
        // its own figures out in Rezude2.
        const CRezude& rear = common::Need(s.Rezude2);
        document::DocumentState::DualSlopeRear kept;
        kept.heel = rear.Heel();
        kept.seat = rear.Seat();
        kept.slope = rear.Slope();
        kept.degrees = rear.degrees();
        kept.degreesText = cboDegrees_[1]->Text().toStdString();
        kept.degreesEntry = s.Checked(Mark::mnuSettingsDegrees);
        kept.overhang = rear.Overhang();
        s.m_DualSlopeRear = kept;
    }
    s.m_BayDerivedField = 0;                                                    // no bay dimension derived yet
    TakeOffBayRefusal(std::exchange(s.m_BayNotBuilt, {}));
    // One page: a strip left on the rear page goes back to the front page first.
    vsTab1_->SetSinglePage(true);
    window_.SetLevelButtonMixed(false);

    if (s.m_SavedSpan > 0) {                                                    // a gambrel's saved run and slope back
        CRezude& r1 = Rezude1Of(s);
        r1.Span(s.m_SavedSpan);
        s.m_SavedSpan = 0;
        // With its own angle: the gambrel's lower section left 67.5 degrees in the rezude.
        r1.SetSlope(s.m_SavedSlope);
        s.m_SavedSlope = 0;
    }

    if (s.Checked(Mark::mnuSettingsLevelCut)) {
        // The plumb cut becomes current, in the Settings menu, its popup twins, the
        // toolbar and the gambrel's own menu: a gambrel chosen again draws, shows and
        // saves the one cut.
        s.SetChecked(Mark::mnuSettingsPlumbCut, true);
        s.SetChecked(Mark::mnuGambrelPlumb, true);
        window_.PressToolbarButton("Plumb");
        // Both fascia boxes: the dual slope's rear has its own fascia under the plumb cut.
        lwFascia_[0]->SetEnabled(true);
        lwFascia_[1]->SetEnabled(true);
    }

    for (CheckBox* box : gambrelLocks_) {                                       // the gambrel lock boxes hidden and off
        box->hide();
        SetAndRun(*box, 0);
    }
    Show({txtUpperFascia_, ftUpperFascia_, ftLastCommon_, chkLastCommon_, label_[23]}, false);
}

void InputPanel::TakeRoofTypeOf(const QString& text)
{
    document::DocumentState& s = state_;
    for (const RoofTypeEntry& entry : kRoofTypes) {                             // the type's pages and toolbar button
        if (text != QLatin1String(entry.text))
            continue;
        s.RoofType = entry.roofType;
        if (entry.roofType == RoofType::DualSlope) {
            vsTab1_->SetSinglePage(false);
            const bool rise = s.Checked(Mark::mnuSettingsRiseOverRun);
            lwSlope_[1]->setVisible(rise);
            cboDegrees_[1]->setVisible(!rise);
        } else if (entry.roofType == RoofType::Octagon) {
            Rezude1Of(s).RezudeType(common::Stored(common::RezudeKind::OctagonHip));
        }
        window_.PressToolbarButton(entry.key);
        if (entry.roofType == RoofType::Gambrel)
            window_.SetLevelButtonMixed(true);
        return;
    }
}

void InputPanel::ShowCommonRows(const QString& text)
{
    for (controls::LWCombo* slope : {lwSlope_[0], lwSlope_[2]})                 // slopes unlocked, some rows hidden
        slope->SetLocked(false);
    cboDegrees_[0]->SetLocked(false);
    cboDegrees_[2]->SetLocked(false);
    Show({cboLedger_, txtLedger_, ftRidge_[0], ftRidge_[1], lwSlope_[2], cboDegrees_[2]}, false);
    Show({ftOverhang_[0], ftHeel_[0], ftSeat_[0], chkHeel_[0], chkSeat_[0], lwFascia_[0], lwRidge_, lwHipVal_},
         true);

    label_[0]->setText(QStringLiteral("Kneewall:"));
    label_[0]->setEnabled(chkKneewall_[0]->Value() != 0);
    SetTop(*label_[0], 3570);

    ResetLabels(label_, text);

    SetTops({{ftSpan_[0], 840}, {spin_[0], 840}, {spin_[1], 1200}});            // the run row in its usual place
    Show({spin_[0], spin_[1]}, true);
    Show({spin_[2], spin_[3], spin_[4], spin_[7]}, false);

    const int position = cboType_->ListIndex();                                 // kneewalls: first three roof types
    if (position > 2) {
        Show({ftKneewall_[0], label_[0], chkKneewall_[0], ftKneewall_[1], label_[1], chkKneewall_[1]}, false);
    } else {
        Show({ftKneewall_[0], label_[0], chkKneewall_[0]}, true);
        Show({ftKneewall_[1], label_[1], chkKneewall_[1]}, position == 2);
    }
}

void InputPanel::RunLayoutBlock(const QString& text)
{
    if (text == QLatin1String("Bay Roof"))
        BayLayout();
    else if (text == QLatin1String("Dutch Hip"))
        DutchHipLayout();
    else if (text == QLatin1String("Unequal Span Valley"))
        UnequalSpanValleyLayout();
    else if (text == QLatin1String("Octagon"))
        OctagonLayout();
    else if (text == QLatin1String("Hip"))
        HipLayout();
    else if (text == QLatin1String("Blind Valley"))
        BlindValleyLayout();
    else if (text == QLatin1String("Gambrel Roof"))
        GambrelLayout();
    else
        StandardLayout();
}

// ---- steps the blocks share -----------------------------------------------------------------------

void InputPanel::PlaceBayBarHidden()
{
    toolbar1_->hide();
    toolbar1_->setFixedHeight(0);
    window_.PlaceMainArea(state_.Checked(Mark::mnuViewToolbar) ? 420 : 0);
}

void InputPanel::MoveDownLabelLoops()
{
    for (int i = 12; i <= 14; ++i)
        SetTop(*label_[static_cast<std::size_t>(i)], 1590 + 360 * (i - 12));
    for (int i = 15; i <= 18; ++i)
        SetTop(*label_[static_cast<std::size_t>(i)], 2790 + 330 * (i - 15));
}

void InputPanel::CopySlopePosition()
{
    SetAndRun(*lwSlope_[2], lwSlope_[0]->ListIndex());
    SetAndRun(*cboDegrees_[2], cboDegrees_[0]->ListIndex());
}

void InputPanel::ShowSlopeBoxOfIndex2()
{
    const bool rise = state_.Checked(Mark::mnuSettingsRiseOverRun);
    lwSlope_[2]->setVisible(rise);
    cboDegrees_[2]->setVisible(!rise);
}

void InputPanel::EndLayout()
{
    window_.Form_Resize();
    if (state_.Picture1)
        state_.Picture1->Cls();
}

// ---- the blocks ---------------------------------------------------------------------------------------

void InputPanel::UnequalSpanValleyLayout()
{
    PlaceBayBarHidden();
    ftSpan_[0]->show();
    label_[11]->show();
    SetTop(*label_[11], 870);
    // The main run starts 24 base units (inches, or millimetres) longer than the run.
    ftSpan_[2]->SetValue(ftSpan_[0]->Value() + 24);
    ftSpan_[2]->show();
    SetTop(*ftSpan_[2], 1200);
    SetTop(*label_[20], 1230);
    label_[20]->setText(QStringLiteral("Main Run:"));
    label_[20]->show();
    SetTops({{ftOverhang_[0], 1560}, {ftHeel_[0], 1920}, {ftSeat_[0], 2280}, {chkHeel_[0], 1920}, // one row down
             {chkSeat_[0], 2280}, {lwFascia_[0], 2760}, {lwRidge_, 3090}, {lwRezude_[0], 3420}, {lwHipVal_, 3750}});
    SetTop(*spin_[1], 1560);
    SetTop(*spin_[2], 1200);
    spin_[2]->show();
    MoveDownLabelLoops();
    EndLayout();
}

void InputPanel::BayLayout()
{
    toolbar1_->setFixedHeight(420 / 15);                                        // the bay dimension bar
    toolbar1_->show();
    // Every run starts with no bay dimension entered and none shown as calculated; the rezude
    // holds none either, so a project saved now saves no bay of before.
    ShowBayFieldsEmpty();
    HoldNoBay(Rezude1Of(state_));
    toolbar1_->update();
    window_.PlaceMainArea(state_.Checked(Mark::mnuViewToolbar) ? 840 : 420);    // the main area below the bar
    Show({ftSpan_[0], label_[11], ftSpan_[2], label_[20], spin_[0]}, false);    // the bay needs no run rows
    SetTops({{spin_[1], 840}, {ftOverhang_[0], 840}, {ftHeel_[0], 1200}, {ftSeat_[0], 1560}, // rows move up
             {chkHeel_[0], 1200}, {chkSeat_[0], 1560}, {lwFascia_[0], 2040}, {lwRidge_, 2370},
             {lwRezude_[0], 2700}, {lwHipVal_, 3030}});
    for (int i = 11; i <= 14; ++i)                                              // their labels with them
        SetTop(*label_[static_cast<std::size_t>(i)], 510 + 360 * (i - 11));
    for (int i = 15; i <= 18; ++i)
        SetTop(*label_[static_cast<std::size_t>(i)], 2070 + 330 * (i - 15));
    window_.Form_Resize();
    // The focus first: arriving in the projection it shows the Design tab (a roof being chosen
    // draws nothing there), whose box the diagram is then sized for and played into. Drawn
    // before, on a member tab, it would be sized for the layout box and leave the Design box
    // empty.
    ftProjection_->SetFocus();
    // The key diagram of the bay dimensions, drawn by the Design view of a bay with none
    // derived.
    if (const views::ViewRoutine draw = views::RoutineNamed("DrawBayDiagram"))
        draw(doc_, nullptr, nullptr);
}

void InputPanel::DutchHipLayout()
{
    window_.SetMenuEnabled("mnuDutchLedger", 0, true);                          // the ledger menu and box
    window_.SetMenuEnabled("mnuDutchLedger", 1, true);
    Show({cboLedger_, txtLedger_}, true);
    PlaceBayBarHidden();
    ftSpan_[0]->show();
    label_[11]->setText(QStringLiteral("Main Run:"));
    label_[11]->show();
    SetTop(*label_[11], 870);
    ftSpan_[2]->SetValue(ftSpan_[0]->Value() * 2 / 3);                          // two thirds of the main run
    ftSpan_[2]->show();
    SetTop(*ftSpan_[2], 1200);
    SetTop(*label_[20], 1230);
    label_[20]->setText(QStringLiteral("Dutch Run:"));
    label_[20]->show();
    SetTops({{ftOverhang_[0], 1560}, {ftHeel_[0], 1920}, {ftSeat_[0], 2280}, {chkHeel_[0], 1920}, // one row down
             {chkSeat_[0], 2280}, {lwFascia_[0], 2760}, {lwRidge_, 3090}, {lwRezude_[0], 3420}, {lwHipVal_, 3750}});
    SetTop(*spin_[1], Top(*ftOverhang_[0]));
    SetTop(*spin_[2], 1200);
    spin_[2]->show();
    MoveDownLabelLoops();
    EndLayout();
}

void InputPanel::OctagonLayout()
{
    PlaceBayBarHidden();
    ftSpan_[0]->show();
    label_[11]->show();
    SetTop(*label_[11], 870);
    ftSpan_[2]->SetValue(ftSpan_[0]->Value());                                  // the hip run starts as the run
    ftSpan_[2]->show();
    SetTop(*ftSpan_[2], 1200);
    SetTop(*label_[20], 1230);
    label_[20]->setText(QStringLiteral("Hip Run:"));
    label_[20]->show();
    SetTops({{ftOverhang_[0], 1560}, {ftHeel_[0], 1920}, {ftSeat_[0], 2280}, {chkHeel_[0], 1920}, // one row down
             {chkSeat_[0], 2280}});
    lwRidge_->hide();                                                           // no ridge row
    lwHipVal_->show();
    SetTops({{lwFascia_[0], 2760}, {lwRezude_[0], 3090}, {lwHipVal_, 3420}});
    SetTop(*spin_[1], 1560);
    SetTop(*spin_[2], 1200);
    spin_[2]->show();
    MoveDownLabelLoops();
    EndLayout();
}

void InputPanel::HipLayout()
{
    window_.SetMenuVisible("mnuHipLayout", -1, true);                           // the hip layout menus
    window_.SetMenuVisible("mnuHipLayoutOverhangsEqual", -1, false);
    window_.SetMenuVisible("mnuSeparator17", -1, false);
    window_.SetMenuVisible("mnuPopUp1JackMeasurement", -1, true);
    window_.SetMenuVisible("mnuSeparator18", -1, true);
    window_.SetMenuVisible("mnuPopUp1OverhangsEqual", -1, false);
    window_.SetMenuVisible("mnuSeparator19", -1, false);
    PlaceBayBarHidden();
    Show({ftLastCommon_, chkLastCommon_, label_[23]}, true);                    // the last common row
    ftSpan_[0]->show();
    // The third run field has no row in the hip panel: left shown from an earlier roof type
    // it would stand on the run's place without a label.
    ftSpan_[2]->hide();
    label_[10]->setText(QStringLiteral("Main Slope:"));
    label_[11]->show();
    SetTop(*label_[20], 890);                                                   // the end slope's row
    label_[20]->show();
    label_[20]->setText(QStringLiteral("End Slope:"));
    SetTop(*lwSlope_[2], 860);
    SetTop(*cboDegrees_[2], 860);
    if (state_.flgLoadingRezude == 0)                                           // end slope starts as main slope
        CopySlopePosition();
    ShowSlopeBoxOfIndex2();
    SetTops({{label_[11], 1230}, {ftSpan_[0], 1200}, {spin_[0], 1200}, {ftOverhang_[0], 1560}, // one row down
             {ftHeel_[0], 1920}, {ftSeat_[0], 2280}, {chkHeel_[0], 1920}, {chkSeat_[0], 2280},
             {lwFascia_[0], 2760}, {lwRidge_, 3090}, {lwRezude_[0], 3420}, {lwHipVal_, 3750}, {spin_[1], 1560}});
    MoveDownLabelLoops();
    Rezude1Of(state_).OverhangsEqual(state_.Checked(Mark::mnuHipLayoutOverhangsEqual)); // as the menu has it
    EndLayout();
}

void InputPanel::BlindValleyLayout()
{
    PlaceBayBarHidden();
    if (state_.loaded) {
        CopySlopePosition();
        Show({ftSpan_[2], label_[20]}, false);
        Show({ftSpan_[0], label_[11]}, true);
        ShowSlopeBoxOfIndex2();
        SetTop(*ftRidge_[0], 1560);                                             // the ridge rows
        SetTop(*ftRidge_[1], 1920);
        Show({ftRidge_[0], ftRidge_[1], spin_[3], spin_[4]}, true);
        SetTop(*spin_[3], Top(*ftRidge_[0]));
        SetTop(*spin_[4], Top(*ftRidge_[1]));
        SetTop(*spin_[0], 1200);
        label_[13]->setText(QStringLiteral("Thrtcl Ridge:"));
        label_[14]->setText(QStringLiteral("Actual Ridge:"));
        label_[15]->hide();
        // The overhang row goes; its spin button, which the run's now covers, with it, so a
        // click cannot change the hidden overhang.
        Show({ftOverhang_[0], ftHeel_[0], ftSeat_[0], chkHeel_[0], chkSeat_[0], lwFascia_[0], spin_[1]}, false);
        SetTops({{lwSlope_[2], 860}, {cboDegrees_[2], 860}, {ftSpan_[0], 1200}});
        label_[10]->setText(QStringLiteral("Addtn Slope:"));
        label_[11]->setText(QStringLiteral("Main Slope:"));
        label_[12]->setText(QStringLiteral("Addtn Span:"));
        label_[17]->setText(QStringLiteral("Jacks:"));
        SetTops({{lwRidge_, 2730}, {lwRezude_[0], 3060}, {lwHipVal_, 3390}});
        for (int k = 0; k < 4; ++k) {                                           // the labels beside their rows
            SetTop(*label_[static_cast<std::size_t>(11 + k)], 870 + 360 * k);
            SetTop(*label_[static_cast<std::size_t>(15 + k)], 2430 + 330 * k);
        }
    }
    EndLayout();
}

void InputPanel::GambrelLayout()
{
    document::DocumentState& s = state_;
    window_.SetMenuVisible("mnuGambrel", -1, true);                             // the gambrel menus
    window_.SetMenuVisible("mnuSettingsLevelCut", -1, true);
    PlaceBayBarHidden();
    Show({label_[16], spin_[0]}, false);                                        // no ridge caption, no run spin
    label_[10]->setText(QStringLiteral("Upper Slope:"));
    SetTop(*label_[20], 890);
    label_[20]->show();
    label_[20]->setText(QStringLiteral("Lower Slope:"));
    SetTop(*lwSlope_[2], 860);                                                  // the lower slope starts as the upper
    SetAndRun(*lwSlope_[2], lwSlope_[0]->ListIndex());
    SetTop(*cboDegrees_[2], 860);
    SetAndRun(*cboDegrees_[2], cboDegrees_[0]->ListIndex());
    ShowSlopeBoxOfIndex2();

    // The span and height rows: caption, label Top, field and its spin button at the field's Top.
    struct Row {
        QLabel* label;
        const char* caption;
        int labelTop;
        controls::MzrText* field;
        SpinButton* spin;
        int top;
    };
    for (const Row& row : {Row{label_[11], "Upper Span:", 1230, ftSpan_[2], spin_[2], 1200},
                           Row{label_[12], "Lower Span:", 1590, ftSpan_[0], spin_[3], 1560},
                           Row{label_[13], "Upper Height:", 1950, ftRidge_[0], spin_[4], 1920},
                           Row{label_[14], "Lower Height:", 2310, ftRidge_[1], spin_[7], 2280}}) {
        row.label->setText(QString::fromUtf8(row.caption));
        row.label->show();
        SetTop(*row.label, row.labelTop);
        row.field->show();
        SetTop(*row.field, row.top);
        SetTop(*row.spin, row.top);
        row.spin->show();
    }
    label_[0]->setText(QStringLiteral("Overhang:"));                            // on the front kneewall's label
    label_[0]->show();
    label_[0]->setEnabled(true);
    SetTop(*label_[0], 2670);
    SetTop(*ftOverhang_[0], 2640);
    SetTop(*spin_[1], 2640);
    label_[6]->setText(QStringLiteral("Heel:"));                                // the heel row, on a spare label
    label_[6]->show();
    SetTop(*label_[6], 3030);
    SetLeft(*label_[6], Left(*label_[0]));
    SetTops({{ftHeel_[0], 3000}, {chkHeel_[0], 3000}});
    label_[21]->setText(QStringLiteral("Seat:"));                               // on the other spare label
    label_[21]->show();
    SetTop(*label_[21], 3360);
    SetLeft(*label_[21], Left(*label_[0]));
    SetTops({{ftSeat_[0], 3360}, {chkSeat_[0], 3360}});
    SetTops({{label_[15], 3780}, {lwFascia_[0], 3750}});                        // the fascia row
    label_[17]->setText(QStringLiteral("Rezudes:"));                            // the lumber row captioned for rezudes
    SetTops({{label_[17], 4140}, {lwRezude_[0], 4110}});
    lwRidge_->show();
    SetTop(*lwRidge_, 4470);
    const bool purlins = s.Checked(Mark::mnuGambrelPurlins);                    // purlins or ridge, as marked
    Rezude1Of(s).Purlins(purlins);
    common::Need(s.Rezude2).Purlins(purlins);
    label_[22]->setText(purlins ? QStringLiteral("Purlins:") : QStringLiteral("Ridge:"));
    label_[22]->show();
    SetTop(*label_[22], 4500);
    // The span and overhang come from the roof before: an overhang that would put the regular
    // gambrel's slope breaks outside its walls gives way to none, and the status line says so.
    // (A figure no one can cut the gambrel chosen holds is told as the roof chosen's.)
    if (const std::string reason = roof::RegularGambrelFault(doc_, false); !reason.empty()) {
        ftOverhang_[0]->SetValue(0);
        Rezude1Of(s).Overhang(0);
        ShowStatus((reason + ": the overhang was set to 0.").c_str());
    }
    window_.mnuGambrelRegular_Click();                                          // a regular gambrel to start
    // Read after the regular gambrel is set up: the lower span and the upper slope as the
    // boxes show them, given back to Rezude1 at the next roof-type change.
    s.m_SavedSpan = static_cast<float>(ftSpan_[0]->Value());
    s.m_SavedSlope = static_cast<float>(lwSlope_[0]->LeftValue());
    EndLayout();
}

void InputPanel::StandardLayout()
{
    PlaceBayBarHidden();
    if (state_.loaded) {
        Show({ftSpan_[2], label_[20]}, false);
        Show({ftSpan_[0], label_[11]}, true);
        SetTops({{ftOverhang_[0], 1200}, {ftHeel_[0], 1560}, {ftSeat_[0], 1920}, {chkHeel_[0], 1560},
                 {chkSeat_[0], 1920}, {lwFascia_[0], 2400}, {lwRidge_, 2730}, {lwRezude_[0], 3060},
                 {lwHipVal_, 3390}});
        for (int k = 0; k < 4; ++k) {
            SetTop(*label_[static_cast<std::size_t>(11 + k)], 870 + 360 * k);
            SetTop(*label_[static_cast<std::size_t>(15 + k)], 2430 + 330 * k);
        }
    }
    EndLayout();
}

} // namespace input
