#include "platform/step_runner.h"

#include <QThread>

#include <optional>
#include <vector>

#include "platform/prompts.h"

namespace platform {

namespace {

// One action open at one event loop level, with what its steps reported.
struct OpenAction {
    int loopLevel = 0;
    Prompts* prompts = nullptr; // where the first failure would have shown
    std::optional<common::AppError> first;
    std::string routine;
    int failures = 0;
    bool messageShown = false;
};

// The actions open, outermost first: a modal loop opened inside an action may start one of
// its own. The program's windows live in one thread; another thread has its own list.
thread_local std::vector<OpenAction> openActions;

int LoopLevel()
{
    const QThread* thread = QThread::currentThread();
    return thread ? thread->loopLevel() : 0;
}

// The action open at the current event loop, if any.
OpenAction* Current()
{
    if (openActions.empty() || openActions.back().loopLevel != LoopLevel())
        return nullptr;
    return &openActions.back();
}

} // namespace

void ShowError(Prompts* prompts, const common::AppError& error, const std::string& title)
{
    if (!prompts)
        return;
    if (OpenAction* action = Current()) {
        if (!action->first) {
            action->first = error;
            action->routine = title;
            action->prompts = prompts;
        }
        ++action->failures;
        return;
    }
    prompts->MessageBox(error.MessageText(), MsgButtons::OkOnly, MsgIcon::None, title);
}

void ShowWriteFailure(Prompts& prompts, const common::AppError& error, const std::string& command)
{
    prompts.MessageBox(error.MessageText(), MsgButtons::OkOnly, MsgIcon::None, command);
}

Action::Action()
{
    if (Current())
        return;
    OpenAction action;
    action.loopLevel = LoopLevel();
    openActions.push_back(std::move(action));
    outermost_ = true;
}

Action::~Action()
{
    if (!outermost_ || openActions.empty())
        return;
    const OpenAction& action = openActions.back();
    if (action.first && !action.messageShown) {
        // Shown while the action is still open: what showing the box sets off at this loop
        // (the field it takes the focus from commits again, the focus comes back) belongs to
        // this action, which has had its message.
        Prompts* prompts = action.prompts;
        const std::string routine = action.routine;
        const std::string text = ActionMessageText(*action.first, routine, action.failures);
        try {
            prompts->MessageBox(text, MsgButtons::OkOnly, MsgIcon::None, routine);
        } catch (...) {
            // Nothing more can be said from here; the action is over either way.
        }
    }
    openActions.pop_back();
}

bool Action::Open()
{
    return Current() != nullptr;
}

std::string ActionMessageText(const common::AppError& first, const std::string& routine, int failures)
{
    std::string text = first.MessageText();
    if (failures > 1)
        text += "\n\n" + std::to_string(failures) + " steps failed; the first in " + routine + ".";
    return text;
}

bool ActionLetsMessageShow(MsgButtons buttons)
{
    OpenAction* action = Current();
    if (!action || buttons != MsgButtons::OkOnly)
        return true;
    if (action->messageShown)
        return false;
    action->messageShown = true;
    return true;
}

StepRunner::StepRunner(Prompts& prompts, std::string routine) : StepRunner(&prompts, std::move(routine)) {}

StepRunner StepRunner::Silent()
{
    return StepRunner(nullptr, std::string());
}

void StepRunner::Fail(const common::AppError& error)
{
    ++failures_;
    ShowError(prompts_, error, routine_);
}

} // namespace platform
