#pragma once
// The input panel's controls as the routines outside the window see them
// (document::PanelFields), over the panel's widgets. A list position or a check box value
// written here runs the control's click handling, as a user's choice does (SetAndRun).

#include <array>
#include <memory>

#include "document/panel_fields.h"

namespace input {

class InputPanel;
class TabStrip;

class PanelFieldsImpl final : public document::PanelFields {
public:
    explicit PanelFieldsImpl(InputPanel& panel);
    ~PanelFieldsImpl() override;
    PanelFieldsImpl(const PanelFieldsImpl&) = delete;
    PanelFieldsImpl& operator=(const PanelFieldsImpl&) = delete;

    // Takes the panel's widgets; once they are built.
    void Bind();
    // VSTab(0), the view tabs of the window; null until the window gives them.
    void SetViewTabs(document::TabStrip* tabs) { viewTabs_ = tabs; }

    document::LengthField& FtSpan(int index) override;
    document::LengthField& FtOverhang(int index) override;
    document::LengthField& FtHeel(int index) override;
    document::LengthField& FtSeat(int index) override;
    document::LengthField& FtRidge(int index) override;
    document::LengthField& FtKneewall(int index) override;
    document::LengthField& FtLastCommon() override;
    document::LengthField& FtProjection() override;
    document::LengthField& FtFace() override;
    document::LengthField& FtBack() override;
    document::LengthField& FtBayAngle() override;

    document::PairField& LWSlope(int index) override;
    document::PairField& LWRezude(int index) override;
    document::PairField& LWFascia(int index) override;
    document::PairField& LWRidge() override;
    document::PairField& LWHipVal() override;

    document::ListField& cboDegrees(int index) override;
    document::ListField& cboSpacing() override;
    document::ListField& cboLedger() override;
    document::ListField& FTUpperFascia() override;

    document::CheckField& chkLastCommon() override;
    document::CheckField& chkHeel(int index) override;
    document::CheckField& chkSeat(int index) override;
    document::CheckField& chkKneewall(int index) override;
    document::CheckField& chkUpperSlope() override;
    document::CheckField& chkLowerSlope() override;
    document::CheckField& chkUpperSpan() override;
    document::CheckField& chkUpperHeight() override;
    document::CheckField& chkLowerHeight() override;

    // VSTab(0) the window's view tabs (error 91 while the window has given none), VSTab(1)
    // the input tabs.
    document::TabStrip& VSTab(int index) override;
    void Command1_Click() override;
    void Refresh() override;
    void SetHelpContextID(int32_t topic) override;

private:
    InputPanel& panel_;
    document::TabStrip* viewTabs_ = nullptr;
    struct Adapters;
    std::unique_ptr<Adapters> a_;
};

} // namespace input
