#include "platform/step_runner.h"

#include "platform/prompts.h"

namespace platform {

void ShowError(Prompts* prompts, const common::AppError& error, const std::string& title)
{
    if (prompts)
        prompts->MessageBox(error.MessageText(), MsgButtons::OkOnly, MsgIcon::None, title);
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
