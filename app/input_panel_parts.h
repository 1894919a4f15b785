/*
 * Wraps one input::InputPanel behind the PanelParts interface and keeps list adapters over its
 * combos. A caller that asks for the upper fascia or spacing list gets the adapter itself, and
 * what it does to that list reaches the Qt box for as long as the box exists. The adapters belong
 * to this object, so a list reference obtained here must not be used after it is destroyed.
 */
#pragma once
// The window's start-up steps that belong to the input panel (app::PanelParts), carried out
// by the real panel (input::InputPanel): its lists are the panel's combos, its selections
// run the controls' click handling.

#include <array>
#include <memory>

#include "app/list_adapters.h"
#include "app/window_parts.h"

namespace input {
// A forward declaration is enough, because the class below holds only a reference to the panel.
class InputPanel;
}

namespace app {

class InputPanelParts final : public PanelParts {
public:
    explicit InputPanelParts(input::InputPanel& panel);

    void ColorInputControls(int32_t back, int32_t fore) override;
    void PrepareInputTabs() override;
    engine::LumberCombos LumberCombos() override;
    engine::SlopeCombos SlopeCombos() override;
    engine::DegreeCombos DegreeCombos() override;
    void HoldDegreeLists(bool held) override;
    void SelectRoofType(int index) override;
    void SelectFirstSlopes(bool degreesMode) override;
    void SelectLedger(int index) override;
    void AlignRidgeFields() override;
    void ShowOptionalFieldsUnchecked() override;
    void ClearKneewalls() override;
    void PlaceDegreeLists() override;
    void ShowSlopeEntry(bool degreesMode) override;
    void TakeSlopesAsShown() override;
    void TakeRisesInUse() override;
    QComboBox* RoofTypeList() override;
    void SetFieldUnits(const FieldUnits& units) override;
    engine::ListTarget& UpperFasciaList() override { return upperFascia_; }
    engine::ListTarget& SpacingList() override { return spacing_; }
    void ShowGambrelMode(bool regular) override;
    void ShowUpperFascia(bool visible) override;
    void SetGambrelRidgeCaption(const std::string& caption) override;
    void FtLastCommon_LostFocus() override;
    void cboDegrees_Click(int index) override;
    void cboSpacing_Click() override;
    void CommitPendingEdit() override;
    std::function<void()> KeepPanelValues() override;

private:
    // Not owned: the panel must outlive this object.
    input::InputPanel& panel_;
    // Owned through pointers because LWComboList has no default constructor, so the slots can
    // start empty.
    std::array<std::unique_ptr<LWComboList>, 6> lumber_;
    std::array<std::unique_ptr<LWComboList>, 3> slopes_;
    std::array<std::unique_ptr<ComboBoxList>, 3> degrees_;
    ComboBoxList upperFascia_;
    ComboBoxList spacing_;
};

} // namespace app
