#pragma once
// The window-update lock (LockWindowUpdate) of a step that rebuilds or recalculates much:
// taken when made, released by Release or, when an error ends the step, as it goes out of
// scope, so the window never stays locked.

#include "input/panel_window.h"
#include "platform/step_runner.h"

namespace input {

class WindowUpdateLock {
public:
    explicit WindowUpdateLock(PanelWindow& window) : window_(window)
    {
        window_.LockWindowUpdate(true);
        locked_ = true;
    }
    ~WindowUpdateLock()
    {
        platform::StepRunner::Silent()([this] { Release(); });
    }
    WindowUpdateLock(const WindowUpdateLock&) = delete;
    WindowUpdateLock& operator=(const WindowUpdateLock&) = delete;

    void Release()
    {
        if (!locked_)
            return;
        locked_ = false;
        window_.LockWindowUpdate(false);
    }

private:
    PanelWindow& window_;
    bool locked_ = false;
};

} // namespace input
