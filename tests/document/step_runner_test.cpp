// The error rules of the routines: a failing step is shown titled with the routine's name
// and the next step runs; a failing condition test is shown once and its branch skipped; the
// silent runner skips without a word; a guarded routine ends at its first error.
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

} // namespace
