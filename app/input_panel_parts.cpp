/*
 * Adapts the input panel to the list types the engine takes, and passes the window's other panel
 * requests straight on. The constructor wraps the panel's lumber, slope, degree, upper fascia and
 * spacing lists once. LumberCombos, SlopeCombos and DegreeCombos then hand out raw pointers to
 * those same wrappers, so a returned set must not be used after this object is gone.
 */
#include "app/input_panel_parts.h"

#include <QLabel>

#include "input/input_panel.h"
#include "input/panel_controls.h"

namespace app {

// The wrappers are built on the addresses of the panel's own controls, so the panel must outlive
// this object.
InputPanelParts::InputPanelParts(input::InputPanel& panel)
    : panel_(panel), upperFascia_(&panel.FTUpperFascia()), spacing_(&panel.cboSpacing())
{
    // The fill order of the lumber lists: LWRezude(0), LWRezude(1), LWRidge, LWFascia(0),
    // LWFascia(1), LWHipVal.
    const std::array<controls::LWCombo*, 6> lumber{&panel.LWRezude(0), &panel.LWRezude(1), &panel.LWRidge(),
                                                   &panel.LWFascia(0), &panel.LWFascia(1), &panel.LWHipVal()};
    // The position in the array becomes the position in the set LumberCombos returns: index 2 is
    // LWRidge and index 3 is LWFascia(0). Reordering the array would hand the engine the wrong
    // list without a compile error.
    for (std::size_t i = 0; i < lumber.size(); ++i)
        lumber_[i] = std::make_unique<LWComboList>(lumber[i]);
    for (int i = 0; i < 3; ++i) {
        slopes_[static_cast<std::size_t>(i)] = std::make_unique<LWComboList>(&panel.LWSlope(i));
        degrees_[static_cast<std::size_t>(i)] = std::make_unique<ComboBoxList>(&panel.cboDegrees(i));
    }
}

void InputPanelParts::ColorInputControls(int32_t back, int32_t fore) { panel_.ColorInputControls(back, fore); }
void InputPanelParts::PrepareInputTabs() { panel_.PrepareInputTabs(); }
void InputPanelParts::SelectRoofType(int index) { panel_.SelectRoofType(index); }
void InputPanelParts::SelectFirstSlopes(bool degreesMode) { panel_.SelectFirstSlopes(degreesMode); }
void InputPanelParts::SelectLedger(int index) { panel_.SelectLedger(index); }
void InputPanelParts::AlignRidgeFields() { panel_.AlignRidgeFields(); }
void InputPanelParts::ShowOptionalFieldsUnchecked() { panel_.ShowOptionalFieldsUnchecked(); }
void InputPanelParts::ClearKneewalls() { panel_.ClearKneewalls(); }
void InputPanelParts::PlaceDegreeLists() { panel_.PlaceDegreeLists(); }
void InputPanelParts::ShowSlopeEntry(bool degreesMode) { panel_.ShowSlopeEntry(degreesMode); }
void InputPanelParts::TakeSlopesAsShown() { panel_.TakeSlopesAsShown(); }
void InputPanelParts::TakeRisesInUse() { panel_.TakeRisesInUse(); }
QComboBox* InputPanelParts::RoofTypeList() { return &panel_.cboType(); }
// True is passed for the regular gambrel and false for the custom one.
void InputPanelParts::ShowGambrelMode(bool regular) { panel_.ShowGambrelMode(regular); }
void InputPanelParts::FtLastCommon_LostFocus() { panel_.FtLastCommon_LostFocus(); }

void InputPanelParts::SetFieldUnits(const FieldUnits& units)
{
    // The struct is spread into positional arguments, so their order must match the panel's
    // parameters.
    panel_.SetFieldUnits(units.units, units.baseUnits, units.decimalPlaces, units.slopeUnits);
}

// Changes visibility only, for the text and its field together; the raised wall command picks the
// first height itself afterwards.
void InputPanelParts::ShowUpperFascia(bool visible)
{
    panel_.txtUpperFascia().setVisible(visible);
    panel_.FTUpperFascia().setVisible(visible);
}

void InputPanelParts::SetGambrelRidgeCaption(const std::string& caption)
{
    panel_.Label(22).setText(QString::fromStdString(caption));
}
void InputPanelParts::cboDegrees_Click(int index) { panel_.cboDegrees_Click(index); }
void InputPanelParts::CommitPendingEdit() { panel_.CommitPendingEdit(); }
std::function<void()> InputPanelParts::KeepPanelValues() { return panel_.KeepValues(); }
void InputPanelParts::cboSpacing_Click() { panel_.cboSpacing_Click(); }

engine::LumberCombos InputPanelParts::LumberCombos()
{
    engine::LumberCombos combos{};
    // The returned set's size drives the loop, so lumber_ must hold at least that many wrappers.
    for (std::size_t i = 0; i < combos.size(); ++i)
        combos[i] = lumber_[i].get();
    return combos;
}

engine::SlopeCombos InputPanelParts::SlopeCombos()
{
    engine::SlopeCombos combos{};
    for (std::size_t i = 0; i < combos.size(); ++i)
        combos[i] = slopes_[i].get();
    return combos;
}

// Only the degree wrappers get the flag; the slope and lumber ones are left as they are.
void InputPanelParts::HoldDegreeLists(bool held)
{
    for (const auto& list : degrees_)
        list->Hold(held);
}

engine::DegreeCombos InputPanelParts::DegreeCombos()
{
    engine::DegreeCombos combos{};
    for (std::size_t i = 0; i < combos.size(); ++i)
        combos[i] = degrees_[i].get();
    return combos;
}

} // namespace app
