// The error rules of the routines: a failing step is shown titled with the routine's name
// and the next step runs; a failing condition test is shown once and its branch skipped; the
// silent runner skips without a word; a guarded routine ends at its first error. Inside one
// user action all of that is gathered into one message shown when the action ends.
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/error.h"
#include "document/step_runner.h"
#include "platform/prompts.h"

namespace {

using common::AppError;

std::vector<std::string> Texts(const platform::RecordingPrompts& prompts)
{
    std::vector<std::string> out;
    for (const platform::PromptCall& call : prompts.Messages())
        out.push_back(call.title + ": " + call.text);
    return out;
}

TEST(StepRunner, FailingStatementShowsOneMessageAndTheNextRuns)
{
    platform::RecordingPrompts prompts;
    platform::StepRunner run(prompts, "DrawRezude");
    std::vector<int> ran;
    EXPECT_TRUE(run([&] { ran.push_back(1); }));
    EXPECT_FALSE(run([&] {
        throw AppError(common::ErrOverflow);
        ran.push_back(2);
    }));
    EXPECT_TRUE(run([&] { ran.push_back(3); }));

    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    ASSERT_EQ(prompts.Messages().size(), 1u);
    const platform::PromptCall box = prompts.Messages()[0];
    EXPECT_EQ(box.text, "6 - Overflow");
    EXPECT_EQ(box.title, "DrawRezude");
    EXPECT_EQ(box.buttons, platform::MsgButtons::OkOnly);
    EXPECT_EQ(run.Failures(), 1);
}

TEST(StepRunner, FailingConditionReportsOnceAndSkipsItsBranch)
{
    platform::RecordingPrompts prompts;
    document::StepRunner run(prompts, "ExportHipPlan");
    bool branch = false;
    bool after = false;
    const auto brokenTest = []() -> bool { throw AppError(common::ErrDivByZero); };
    if (run.Condition(brokenTest)) {
        run([&] { branch = true; });
        run([&] { branch = true; });
    }
    run([&] { after = true; });

    EXPECT_FALSE(branch);
    EXPECT_TRUE(after);
    EXPECT_EQ(Texts(prompts), (std::vector<std::string>{"ExportHipPlan: 11 - Division by zero"}));
}

TEST(StepRunner, ConditionThatRunsGivesItsValue)
{
    platform::RecordingPrompts prompts;
    platform::StepRunner run(prompts, "DrawHipPlan");
    EXPECT_TRUE(run.Condition([] { return 2 > 1; }));
    EXPECT_FALSE(run.Condition([] { return 1 > 2; }));
    EXPECT_TRUE(prompts.calls().empty());
    EXPECT_EQ(run.Failures(), 0);
}

// Each kind of error shows its number: the program's own, exhausted memory (7) and any other
// standard exception (51, with its text).
TEST(StepRunner, ThreeFailingStepsShowThreeMessagesAndTheRoutineCompletes)
{
    platform::RecordingPrompts prompts;
    platform::StepRunner run(prompts, "PrintRezude");
    bool last = false;
    run([] { throw AppError(common::ErrSubscript); });
    run([] { throw std::bad_alloc(); });
    run([] { throw std::runtime_error("no printer"); });
    run([&] { last = true; });

    EXPECT_TRUE(last);
    EXPECT_EQ(run.Failures(), 3);
    EXPECT_EQ(Texts(prompts), (std::vector<std::string>{"PrintRezude: 9 - Subscript out of range",
                                                        "PrintRezude: 7 - Out of memory",
                                                        "PrintRezude: 51 - no printer"}));
}

TEST(StepRunner, SilentRunnerSkipsFailingStepsWithoutAMessage)
{
    platform::StepRunner run = document::StepRunner::Silent();
    int ran = 0;
    run([] { throw AppError(common::ErrOverflow); });
    run([&] { ++ran; });
    EXPECT_FALSE(run.Condition([]() -> bool { throw std::logic_error("x"); }));
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(run.Failures(), 2);
    EXPECT_TRUE(run.IsSilent());
}

TEST(Guard, AnErrorEndsTheRoutineWithOneMessage)
{
    platform::RecordingPrompts prompts;
    std::vector<int> ran;
    EXPECT_FALSE(document::Guard(&prompts, "Dimension2", [&] {
        ran.push_back(1);
        throw AppError(common::ErrOverflow);
        ran.push_back(2);
    }));
    EXPECT_EQ(ran, (std::vector<int>{1}));
    EXPECT_EQ(Texts(prompts), (std::vector<std::string>{"Dimension2: 6 - Overflow"}));

    // Without prompts the error is only swallowed.
    EXPECT_FALSE(document::Guard(nullptr, "DimText", [] { throw AppError(5); }));
    EXPECT_TRUE(document::Guard(&prompts, "DimText", [] {}));
    EXPECT_EQ(prompts.Messages().size(), 1u);
}

// ---- one action, one message ----------------------------------------------------------------

// Twelve failures in two routines, as a gambrel preview drawn on absurd lumber gave them:
// nothing shows while the action runs, then one message names the first failure, its
// routine and the count. The actions opened inside (a commit's calculation drawing a view,
// the dimension's guard) are part of the outermost one.
TEST(Action, NestedActionsShowOneMessageNamingTheFirstFailureAndTheCount)
{
    platform::RecordingPrompts prompts;
    std::vector<int> ran;
    {
        const platform::Action commit;
        EXPECT_TRUE(platform::Action::Open());
        {
            const platform::Action calculation;
            platform::StepRunner draw(prompts, "DrawGambrelPreview");
            for (int i = 0; i < 10; ++i)
                draw([&] {
                    ran.push_back(i);
                    throw AppError(common::ErrOverflow);
                });
            EXPECT_EQ(draw.Failures(), 10);
            for (int i = 0; i < 2; ++i)
                EXPECT_FALSE(document::Guard(&prompts, "Dimension2", [] { throw AppError(common::ErrDivByZero); }));
        }
        EXPECT_TRUE(prompts.calls().empty()) << "shown before the action ended";
    }
    EXPECT_FALSE(platform::Action::Open());
    EXPECT_EQ(ran.size(), 10u) << "every step still runs";
    ASSERT_EQ(prompts.Messages().size(), 1u);
    const platform::PromptCall box = prompts.Messages()[0];
    EXPECT_EQ(box.title, "DrawGambrelPreview");
    EXPECT_EQ(box.text, "6 - Overflow\n\n12 steps failed; the first in DrawGambrelPreview.");
    EXPECT_EQ(box.buttons, platform::MsgButtons::OkOnly);
}

// One failure shows as it always did: its own "number - description" titled with its routine.
TEST(Action, OneFailureShowsItsOwnMessage)
{
    platform::RecordingPrompts prompts;
    {
        const platform::Action action;
        document::StepRunner run(prompts, "DrawRezude");
        run([] { throw AppError(common::ErrSubscript); });
        run([] {});
    }
    EXPECT_EQ(Texts(prompts), (std::vector<std::string>{"DrawRezude: 9 - Subscript out of range"}));
}

TEST(Action, NothingFailedShowsNothing)
{
    platform::RecordingPrompts prompts;
    {
        const platform::Action action;
        platform::StepRunner run(prompts, "DrawHipPlan");
        run([] {});
        EXPECT_TRUE(run.Condition([] { return true; }));
        // Silent failures were never going to be shown, and are not counted either.
        platform::StepRunner::Silent()([] { throw AppError(common::ErrOverflow); });
        EXPECT_TRUE(document::Guard(&prompts, "Dimension2", [] {}));
        EXPECT_FALSE(document::Guard(nullptr, "DimText", [] { throw AppError(5); }));
    }
    EXPECT_TRUE(prompts.calls().empty());
}

// A guard inside an action ends its routine at the error as always; the error is the
// action's, shown when the action ends, and a failing condition still skips its branch.
TEST(Action, AGuardInsideAnActionEndsItsRoutineAndReportsToTheAction)
{
    platform::RecordingPrompts prompts;
    std::vector<int> ran;
    {
        const platform::Action action;
        EXPECT_FALSE(document::Guard(&prompts, "FtRidge_LostFocus", [&] {
            ran.push_back(1);
            throw AppError(common::ErrDivByZero);
            ran.push_back(2);
        }));
        document::StepRunner run(prompts, "DrawBlindValley");
        bool branch = false;
        if (run.Condition([]() -> bool { throw AppError(common::ErrOverflow); }))
            branch = true;
        EXPECT_FALSE(branch);
        EXPECT_TRUE(prompts.calls().empty());
    }
    EXPECT_EQ(ran, (std::vector<int>{1}));
    EXPECT_EQ(Texts(prompts), (std::vector<std::string>{"FtRidge_LostFocus: 11 - Division by zero\n\n2 steps failed; "
                                                        "the first in FtRidge_LostFocus."}));
}

// Actions one after the other each have their one message; outside any action every failure
// shows at once, as before.
TEST(Action, EachActionHasItsOwnMessage)
{
    platform::RecordingPrompts prompts;
    for (const char* routine : {"PrintRezude", "ExportRezude"}) {
        const platform::Action action;
        platform::StepRunner run(prompts, routine);
        run([] { throw AppError(common::ErrOverflow); });
        run([] { throw AppError(common::ErrOverflow); });
    }
    platform::StepRunner loose(prompts, "DrawRezude");
    loose([] { throw AppError(common::ErrOverflow); });
    loose([] { throw AppError(common::ErrOverflow); });
    EXPECT_EQ(Texts(prompts),
              (std::vector<std::string>{"PrintRezude: 6 - Overflow\n\n2 steps failed; the first in PrintRezude.",
                                        "ExportRezude: 6 - Overflow\n\n2 steps failed; the first in ExportRezude.",
                                        "DrawRezude: 6 - Overflow", "DrawRezude: 6 - Overflow"}));
}

// A box with only OK that the action shows itself (a refusal, a failed save) is its one
// message: it shows at once, a second one is left out, and so are the failures gathered.
// Questions are part of the action's work and always show.
TEST(Action, TheActionsOwnMessageIsItsOneMessage)
{
    platform::RecordingPrompts prompts;
    {
        const platform::Action action;
        platform::StepRunner run(prompts, "CalculateGambrelDimensions");
        run([] { throw AppError(common::ErrOverflow); });
        EXPECT_EQ(prompts.MessageBox("A lumber size must be greater than 0.", platform::MsgButtons::OkOnly,
                                     platform::MsgIcon::Exclamation, "Lumber Size"),
                  platform::MsgResult::Ok);
        prompts.QueueMessage(platform::MsgResult::No);
        EXPECT_EQ(prompts.MessageBox("Save the changes?", platform::MsgButtons::YesNo, platform::MsgIcon::Question,
                                     "Rezude"),
                  platform::MsgResult::No);
        prompts.MessageBox("A second message", platform::MsgButtons::OkOnly, platform::MsgIcon::None, "Rezude");
        run([] { throw AppError(common::ErrOverflow); });
    }
    EXPECT_EQ(Texts(prompts), (std::vector<std::string>{"Lumber Size: A lumber size must be greater than 0.",
                                                        "Rezude: Save the changes?"}));
}

// A modal dialog or message box opened inside an action runs an event loop of its own: what
// fails there shows there (or in an action of its own), not when the outer action ends.
TEST(Action, AModalLoopInsideAnActionIsNotPartOfIt)
{
    platform::RecordingPrompts prompts;
    {
        const platform::Action action;
        platform::StepRunner outer(prompts, "mnuViewOptions_Click");
        outer([] { throw AppError(common::ErrOverflow); });
        QEventLoop dialog;
        QTimer::singleShot(0, &dialog, [&] {
            EXPECT_FALSE(platform::Action::Open());
            platform::StepRunner apply(prompts, "Apply Options");
            apply([] { throw AppError(common::ErrSubscript); });
            {
                const platform::Action button;
                apply([] { throw AppError(common::ErrSubscript); });
                apply([] { throw AppError(common::ErrSubscript); });
            }
            dialog.quit();
        });
        dialog.exec();
        EXPECT_EQ(Texts(prompts),
                  (std::vector<std::string>{"Apply Options: 9 - Subscript out of range",
                                            "Apply Options: 9 - Subscript out of range\n\n2 steps failed; the first "
                                            "in Apply Options."}));
    }
    ASSERT_EQ(prompts.Messages().size(), 3u);
    EXPECT_EQ(Texts(prompts)[2], "mnuViewOptions_Click: 6 - Overflow");
}

// A control's event handler run as an action: its arguments are passed through as the event
// gives them (a key code by reference), and what fails in it shows once.
TEST(Action, AsActionRunsAHandlerAsOneAction)
{
    platform::RecordingPrompts prompts;
    const auto keyPress = document::AsAction([&](int& keyAscii) {
        keyAscii = 0;
        EXPECT_TRUE(platform::Action::Open());
        platform::StepRunner run(prompts, "DrawRezude");
        run([] { throw AppError(common::ErrOverflow); });
        run([] { throw AppError(common::ErrOverflow); });
    });
    int key = 13;
    keyPress(key);
    EXPECT_EQ(key, 0);
    EXPECT_FALSE(platform::Action::Open());
    EXPECT_EQ(prompts.Messages().size(), 1u);
}

} // namespace
