// The commits of the slopes (rise over run and degrees), runs, overhangs, heel and seat with
// their locks, and the spin buttons. Each handler is connected to its control's event; the
// bodies are empty until these commits are built.
#include "input/input_panel.h"

namespace input {

void InputPanel::FtSpan_LostFocus(int) {}
void InputPanel::FtSpan_KeyPress(int, int&) {}
void InputPanel::FtSpan_MouseDown(int, int&, int&, float&, float&) {}
void InputPanel::FtSpan_GotFocus(int) {}
void InputPanel::FtOverhang_LostFocus(int) {}
void InputPanel::FtOverhang_KeyPress(int, int&) {}
void InputPanel::FtOverhang_MouseDown(int, int&, int&, float&, float&) {}
void InputPanel::FtHeel_LostFocus(int) {}
void InputPanel::FtHeel_Click(int) {}
void InputPanel::FtSeat_LostFocus(int) {}
void InputPanel::FtSeat_Click(int) {}
void InputPanel::chkHeel_Click(int) {}
void InputPanel::chkSeat_Click(int) {}
void InputPanel::Spin_SpinUp(int) {}
void InputPanel::Spin_SpinDown(int) {}
void InputPanel::LWSlope_Click(int) {}
void InputPanel::LWSlope_LostFocus(int) {}
void InputPanel::LWSlope_KeyPress(int, int&) {}
void InputPanel::LWSlope_GotFocus(int) {}
void InputPanel::cboDegrees_Click(int) {}
void InputPanel::cboDegrees_LostFocus(int) {}
void InputPanel::cboDegrees_KeyPress(int, int&) {}

} // namespace input
