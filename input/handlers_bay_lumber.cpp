// The commits of the bay dimensions and their Reset, the ridge and gambrel heights, the
// gambrel lock boxes, the kneewalls, the last common, the lumber sizes, the spacing, the
// ledger and the upper fascia, and the status-bar hints. Each handler is connected to its
// control's event; the bodies are empty until these commits are built.
#include "input/input_panel.h"

namespace input {

void InputPanel::FtProjection_GotFocus() {}
void InputPanel::FtProjection_LostFocus() {}
void InputPanel::FtProjection_Click() {}
void InputPanel::FtProjection_MouseDown(int&, int&, float&, float&) {}
void InputPanel::FtFace_GotFocus() {}
void InputPanel::FtFace_LostFocus() {}
void InputPanel::FtFace_Click() {}
void InputPanel::FtFace_MouseDown(int&, int&, float&, float&) {}
void InputPanel::FtBack_GotFocus() {}
void InputPanel::FtBack_LostFocus() {}
void InputPanel::FtBack_Click() {}
void InputPanel::FtBack_MouseDown(int&, int&, float&, float&) {}
void InputPanel::FtBayAngle_GotFocus() {}
void InputPanel::FtBayAngle_LostFocus() {}
void InputPanel::FtBayAngle_Click() {}
void InputPanel::FtBayAngle_MouseDown(int&, int&, float&, float&) {}
void InputPanel::Command1_Click() {}
void InputPanel::FtRidge_LostFocus(int) {}
void InputPanel::FtRidge_MouseDown(int, int&, int&, float&, float&) {}
void InputPanel::FtRidge_GotFocus(int) {}
void InputPanel::FtKneewall_LostFocus(int) {}
void InputPanel::FtKneewall_KeyPress(int, int&) {}
void InputPanel::chkKneewall_Click(int) {}
void InputPanel::FtLastCommon_LostFocus() {}
void InputPanel::FtLastCommon_KeyPress(int&) {}
void InputPanel::chkLastCommon_Click() {}
void InputPanel::chkUpperSlope_Click() {}
void InputPanel::chkLowerSlope_Click() {}
void InputPanel::chkUpperSpan_Click() {}
void InputPanel::chkUpperHeight_Click() {}
void InputPanel::chkLowerHeight_Click() {}
void InputPanel::LWRezude_Click(int) {}
void InputPanel::LWRezude_LostFocus(int) {}
void InputPanel::LWRezude_KeyPress(int, int&) {}
void InputPanel::LWFascia_Click(int) {}
void InputPanel::LWFascia_LostFocus(int) {}
void InputPanel::LWFascia_KeyPress(int, int&) {}
void InputPanel::LWRidge_Click() {}
void InputPanel::LWRidge_LostFocus() {}
void InputPanel::LWRidge_KeyPress(int&) {}
void InputPanel::LWHipVal_Click() {}
void InputPanel::LWHipVal_LostFocus() {}
void InputPanel::LWHipVal_KeyPress(int&) {}
void InputPanel::cboSpacing_Click() {}
void InputPanel::cboSpacing_LostFocus() {}
void InputPanel::cboSpacing_KeyPress(int&) {}
void InputPanel::cboLedger_Click() {}
void InputPanel::FTUpperFascia_Click() {}
void InputPanel::FTUpperFascia_LostFocus() {}
void InputPanel::FTUpperFascia_KeyPress(int&) {}
void InputPanel::ShowHint(std::string_view, int) {}

} // namespace input
