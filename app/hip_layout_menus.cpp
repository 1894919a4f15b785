// The Hip Layout menu: where the jack layout is measured from, whether jack lengths include
// the overhang, and the bastard hip's "Make Overhangs Equal". The first popup's twins show
// the same marks and run the same commands.
#include <algorithm>

#include "app/frm_document.h"
#include "common/error.h"
#include "common/kinds.h"
#include "document/field_rules.h"
#include "document/hip_end.h"
#include "document/panel_fields.h"
#include "engine/rezude.h"
#include "views/draw_bastard_hip_rezudes.h"
#include "views/draw_hip_layout.h"

namespace {

using common::RoofType;

using document::Mark;

using common::Need;

// The number of view tabs of VSTab(0), from its bar-separated captions.
int TabCount(document::PanelFields& p)
{
    const std::string caption = p.VSTab(0).Caption();
    return static_cast<int>(std::count(caption.begin(), caption.end(), '|')) + 1;
}

// Gives the first rezude a member type for one drawing and the bastard hip's type back after
// it, also when the drawing fails: the next calculation must find the bastard hip.
class MemberTypeFor {
public:
    MemberTypeFor(CRezude& r, int32_t type, int32_t after) : r_(r), after_(after) { r_.RezudeType(type); }
    ~MemberTypeFor() { r_.RezudeType(after_); }
    MemberTypeFor(const MemberTypeFor&) = delete;
    MemberTypeFor& operator=(const MemberTypeFor&) = delete;

private:
    CRezude& r_;
    int32_t after_;
};

} // namespace

void frmDocument::RedrawHipLayout()
{
    // The layout is the hip's last tab; another roof type's last tab is not a layout.
    if (state_.RoofType != RoofType::Hip || panel_->VSTab(0).CurrentTab() != TabCount(*panel_) - 1)
        return;
    document::Document doc = Doc();
    views::DrawHipLayout(doc, Need(state_.Rezude1));
}

void frmDocument::SelectHipLayout(Mark origin)
{
    state_.SetChecked(origin, true);
    ShowMarks();
    RedrawHipLayout();
}

void frmDocument::mnuHipLayoutCenter_Click() { SelectHipLayout(Mark::mnuHipLayoutCenter); }
void frmDocument::mnuHipLayoutCorners_Click() { SelectHipLayout(Mark::mnuHipLayoutCorners); }
void frmDocument::mnuHipLayoutCornersFlush_Click() { SelectHipLayout(Mark::mnuHipLayoutCornersFlush); }

void frmDocument::mnuHipLayoutJackMeasurement_Click()
{
    state_.SetChecked(Mark::mnuHipLayoutJackMeasurement, !state_.Checked(Mark::mnuHipLayoutJackMeasurement));
    ShowMarks();
    RedrawHipLayout();
}

void frmDocument::mnuHipLayoutOverhangsEqual_Click()
{
    document::DocumentState& s = state_;
    const bool equal = !s.Checked(Mark::mnuHipLayoutOverhangsEqual);
    CRezude& r1 = Need(s.Rezude1);
    // Equal overhangs move a steep hip end's wall in: where that puts it past the ridge the
    // overhangs stay as they are, as a slope, run or overhang giving it is refused.
    if (equal && r1.RezudeType() == common::RezudeKind::BastardHip) {
        if (const char* reason = document::HipEndFault(r1.Span(), r1.Overhang(), r1.Slope(), r1.HipEndSlope(),
                                                       s.SlopeDenominator != 12, true)) {
            SetStatusBarText(document::RefusalOf(reason, "overhang"));
            return;
        }
    }
    s.SetChecked(Mark::mnuHipLayoutOverhangsEqual, equal);
    ShowMarks();
    r1.OverhangsEqual(equal);
    const int tab = panel_->VSTab(0).CurrentTab();
    const int tabs = TabCount(*panel_);
    if (r1.RezudeType() != common::RezudeKind::BastardHip) {
        // A hip whose end has the main slope has equal overhangs already: it stays a regular
        // hip, worked out as one (the calculation redraws the tab shown).
        r1.Calculate();
        if (tab == 0)
            panelParts_->FtLastCommon_LostFocus();
        return;
    }
    if (equal)
        r1.CalculateAdjustedBastardHip();
    else
        r1.CalculateBastardHip();
    // The equal overhangs move the hip end's wall: the distance follows while its box is clear,
    // and a ticked one the wall left outside its range is taken to the hip end's run.
    if (panel_->chkLastCommon().Value() == 0)
        panel_->FtLastCommon().SetValue(document::LastCommonDefault(r1));
    else if (!document::LastCommonWithinRange(panel_->FtLastCommon().Value(), r1.HipEndSpan(), r1.spacing(),
                                               s.SlopeDenominator != 12))
        panel_->FtLastCommon().SetValue(r1.HipEndSpan());

    document::Document doc = Doc();
    if (tab == tabs - 1) {
        RedrawHipLayout();
    } else if (tab == tabs - 2) {
        views::DrawBastardHipRezudes(doc, r1);
    } else if (tab == tabs - 3) {
        // The hip-end common is drawn as its own member type.
        const MemberTypeFor hipEndCommon(r1, 17, 16);
        views::DrawBastardHipRezudes(doc, r1);
    } else if (tab == 0) {
        panelParts_->FtLastCommon_LostFocus();
    }
}
