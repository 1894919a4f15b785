#pragma once
// The two ways a routine of the program meets a run-time error, each in one place:
//
// - Guard: the routine has one handler for its whole body. An error ends the routine and is
//   shown as "number - description" titled with the routine's name (the dimension lines,
//   the start-up, the commands).
// - StepRunner: the routine goes on after an error. Each statement runs as a step; a failing
//   step is shown titled with the routine's name and the next step runs (the views, sheets
//   and exports). The silent runner skips a failing step without a word (the Calculated
//   handlers, shut-down).
//
// A failing condition test is reported once and the branch it guards is skipped: running
// that branch on values already known to be broken would draw or write nonsense.
//
// Both catch common::AppError and the standard exceptions; common::CurrentError() gives the
// number shown (7 for exhausted memory, 51 for any other standard exception).

#include <string>
#include <utility>

#include "common/error.h"

namespace platform {

class Prompts;

// Shows "number - description" in a message box with an OK button, titled `title`; with no
// prompts nothing is shown.
void ShowError(Prompts* prompts, const common::AppError& error, const std::string& title);

// Runs `body`. When it fails, the error is shown through `prompts` (not shown when it is
// null) titled `title`, and false comes back; true when the body ran to its end.
template <class Body>
bool Guard(Prompts* prompts, const std::string& title, Body&& body)
{
    try {
        std::forward<Body>(body)();
        return true;
    } catch (const common::AppError&) {
        ShowError(prompts, common::CurrentError(), title);
    } catch (const std::exception&) {
        ShowError(prompts, common::CurrentError(), title);
    }
    return false;
}

// Runs the statements of one routine. Usage:
//
//   platform::StepRunner run(prompts, "DrawRezude");
//   run([&] { ... one statement ... });
//   if (run.Condition([&] { return a > b; })) {
//       run([&] { ... });
//   }
class StepRunner {
public:
    // Failing steps are shown through `prompts`, titled `routine`.
    StepRunner(Prompts& prompts, std::string routine);
    // Failing steps are skipped without a message.
    static StepRunner Silent();

    // Runs one step; true when it completed. A failing step counts and, unless the runner
    // is silent, is shown; either way the caller goes on with the next step.
    template <class Step>
    bool operator()(Step&& step)
    {
        try {
            std::forward<Step>(step)();
            return true;
        } catch (const common::AppError&) {
            Fail(common::CurrentError());
        } catch (const std::exception&) {
            Fail(common::CurrentError());
        }
        return false;
    }

    // Evaluates the test of a condition: its value, or false when the test itself failed
    // (reported like a failing step, once), so the branch it guards is skipped.
    template <class Test>
    bool Condition(Test&& test)
    {
        bool held = false;
        (*this)([&] { held = static_cast<bool>(std::forward<Test>(test)()); });
        return held;
    }

    // The number of steps (and condition tests) that failed so far.
    int Failures() const { return failures_; }
    const std::string& Routine() const { return routine_; }
    bool IsSilent() const { return prompts_ == nullptr; }

private:
    StepRunner(Prompts* prompts, std::string routine) : prompts_(prompts), routine_(std::move(routine)) {}
    void Fail(const common::AppError& error);

    Prompts* prompts_;
    std::string routine_;
    int failures_ = 0;
};

} // namespace platform
