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
//
// One user action, at most one message: inside an Action (a field commit, a tab click, a
// print, an export, an open, a menu command) the errors that guards and runners report are
// gathered, and when the action ends one message shows the first of them, titled with its
// routine, and how many steps failed. See Action below.

#include <string>
#include <type_traits>
#include <utility>

#include "common/error.h"

namespace platform {

class Prompts;
enum class MsgButtons;

// Shows "number - description" in a message box with an OK button, titled `title`; with no
// prompts nothing is shown. Inside an action the error is gathered instead and shown when
// the action ends.
void ShowError(Prompts* prompts, const common::AppError& error, const std::string& title);

// A file a command could not write (a full disk, a read-only file or folder, a folder or a
// pipe at its name), shown at once as "number - description" in a box titled with the
// command in words ("Export DXF"). Inside an action it is the action's one message, shown
// however many steps failed before it: the user learns first that the file was not written.
void ShowWriteFailure(Prompts& prompts, const common::AppError& error, const std::string& command);

// The scope of one user action, opened where the action enters the program (a menu command,
// a field's commit, a tab click, a dialog's button, an input event). Actions opened inside
// an open one are part of it: only the outermost ends the action. While it runs:
// - every error reported through ShowError (by Guard, StepRunner and Condition) is counted,
//   and the first is kept with its routine's name and its prompts;
// - a message box with only an OK button that the action shows itself (a refusal, a failed
//   write) is shown at once, and only the first: a later one is left out.
// When it ends, the errors gathered show as one message, titled with the first failure's
// routine: its "number - description", and with more than one failure how many steps
// failed; nothing shows when nothing failed or the action has shown its one message already.
// Questions (any box with more buttons than OK) always show.
// A modal dialog or message box runs an event loop of its own: what happens inside it (its
// own buttons, its own actions) is not part of the action that opened it.
class Action {
public:
    Action();
    ~Action();
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

    // Whether an action is open at the current event loop.
    static bool Open();

private:
    bool outermost_ = false;
};

// `handler` given the event's arguments as the event gives them (references stay
// references), or none when it takes none.
template <class Handler, class... Args>
void CallWithEventArguments(const Handler& handler, Args&&... args)
{
    if constexpr (std::is_invocable_v<const Handler&, Args&&...>)
        handler(std::forward<Args>(args)...);
    else
        handler();
}

// `handler` run as one action, for a connection to a control's event: it takes the event's
// arguments as the event gives them (references stay references), or none.
template <class Handler>
auto AsAction(Handler handler)
{
    return [handler = std::move(handler)](auto&&... args) {
        const Action action;
        CallWithEventArguments(handler, std::forward<decltype(args)>(args)...);
    };
}

// The text of the one message of an action whose steps failed `failures` times, the first
// with `first` in `routine`.
std::string ActionMessageText(const common::AppError& first, const std::string& routine, int failures);

// For the prompts: whether a message box with `buttons` may show now. False only for a
// second box with an OK button alone inside one action; the first such box is counted.
bool ActionLetsMessageShow(MsgButtons buttons);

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
