#pragma once
// The calculator program as a whole: its services, its windows and the channel on which the
// main program asks it to come forward.

#include <memory>

#include "calculator/calculator_window.h"
#include "calculator/converter_window.h"
#include "calculator/drag_controller.h"
#include "calculator/memories.h"
#include "calculator/memory_actions.h"
#include "calculator/memory_frame.h"
#include "calculator/tape_window.h"
#include "platform/help.h"
#include "platform/instance_channel.h"
#include "platform/process.h"
#include "platform/prompts.h"
#include "platform/settings_store.h"

namespace calculator {

// Brings the window forward whenever another program asks on the calculator's channel.
// False when the channel could not be opened (another calculator holds it).
bool ListenForCalculatorRequests(platform::InstanceServer& server, QWidget& window);

class QuilloProgram {
public:
    QuilloProgram();
    ~QuilloProgram();

    // Loads the calculator window, shows it and starts listening.
    void Start();

    Calculator& window() { return *window_; }

private:
    platform::IniSettingsStore settings_;
    platform::QtPrompts prompts_;
    platform::DesktopUrlOpener urlOpener_;
    platform::Help help_;
    MemoryBook book_;
    frmTape tape_{book_};
    MDIForm1 frame_{book_, tape_};
    Memories memories_{book_, frame_, tape_};
    Converter converter_;
    DragController drag_;
    platform::QtProcessStarter starter_;
    std::unique_ptr<Calculator> window_;
    std::unique_ptr<MemoryActions> memoryActions_;
    platform::InstanceServer server_;
};

} // namespace calculator
