// Commands of the calculator window whose windows and routines come later: the memories
// and their files, the tape's own commands, the converter, zoom, keys, colours and the
// About box. The menus and the popup menu already call them; until then they do nothing.

#include "calculator/calculator_window.h"

namespace calculator {

void Calculator::mnuOpen_Click() {}
void Calculator::mnuSave_Click() {}
void Calculator::mnuSaveAs_Click() {}
void Calculator::mnuPrint_Click() {}
void Calculator::mnuPrintAll_Click() {}
void Calculator::NewMemory_Click() {}
void Calculator::NamedMemory_Click() {}
void Calculator::mnuArrangeMemory_Click() {}
void Calculator::ClearMemory_Click() {}
void Calculator::EraseMemory_Click() {}
void Calculator::ShowKeys_Click() {}
void Calculator::mnuConverter_Click() {}
void Calculator::mnuTape_Click() {}
void Calculator::ZoomSmall_Click() {}
void Calculator::ZoomLarge_Click() {}
void Calculator::mnuColor_Click(int) {}
void Calculator::mnuAbout_Click() {}

} // namespace calculator
