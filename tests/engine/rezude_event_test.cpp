// The Calculated event: raised last, synchronously, to every listener; nested and re-entrant
// calls; errors pass on and nothing more is raised after one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/error.h"
#include "engine/rezude.h"

namespace {

// GoogleTest builds a new fixture for every test, so the log starts empty and listeners added in
// one test are gone in the next. The listeners are lambdas that hold references to the fixture and
// to the test's locals.
class CalculatedEvent : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (CRezude* r : {&a, &b}) {
            r->Slope(8);
            r->Depth(7.25f);
            r->Span(120);
            r->RidgeThickness(1.5f);
        }
        // The spans differ so that a result tells which rezude it came from: after the 0.75 ridge
        // allowance a works on 119.25 and b on 59.25.
        b.Span(60);
    }
    CRezude a, b;
    std::vector<std::string> log;
};

TEST_F(CalculatedEvent, RaisedOnceAfterEveryResultIsStored)
{
    float plumbCut = 0, length1 = 0;
    std::string pitch, hipPitch;
    a.AddCalculatedListener([&] {
        log.push_back("a");
        plumbCut = a.PlumbCut();
        length1 = a.Length1();
        pitch = a.Pitch();
        hipPitch = a.HipPitch();
    });
    a.Calculate();
    EXPECT_EQ(log, std::vector<std::string>{"a"});
    EXPECT_EQ(plumbCut, a.PlumbCut());
    // Without this check the comparison below would also pass if the listener had read a length of
    // 0 that was still 0 after the call.
    EXPECT_NE(length1, 0.0f);
    EXPECT_EQ(length1, a.Length1());
    EXPECT_EQ(pitch, " 8/12");  // the last step before the event
    EXPECT_EQ(hipPitch, a.HipPitch());
    // The listener stays registered after a raise, so the second calculation adds a second log
    // entry.
    a.Calculate();
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(CalculatedEvent, EveryListenerInOrderAndRemovedOnesNotAtAll)
{
    a.AddCalculatedListener([&] { log.push_back("1"); });
    const auto second = a.AddCalculatedListener([&] { log.push_back("2"); });
    a.AddCalculatedListener([&] { log.push_back("3"); });
    a.Calculate();
    a.RemoveCalculatedListener(second);
    a.RemoveCalculatedListener(second);  // twice is harmless
    a.RemoveCalculatedListener(12345);   // unknown token too
    a.Calculate();
    EXPECT_EQ(log, (std::vector<std::string>{"1", "2", "3", "1", "3"}));
}

TEST_F(CalculatedEvent, NestedCalculationOfTheOtherRezude)
{
    // The main window's pattern: the first rezude's handler calculates the second, whose
    // handler runs inside.
    a.AddCalculatedListener([&] {
        log.push_back("a begin");
        b.Calculate();
        // The cast cuts 71.2 to 71, which keeps the expected text free of float digits. Reading
        // b's length here also shows that b finished inside a's handler.
        log.push_back("a end, b length " + std::to_string(static_cast<int>(b.Length1())));
    });
    b.AddCalculatedListener([&] { log.push_back("b"); });
    a.Calculate();
    // b: run 60 less 0.75 at 8 in 12 gives a line of 59.25 x sqrt(208) / 12 = 71.2.
    EXPECT_EQ(log, (std::vector<std::string>{"a begin", "b", "a end, b length 71"}));
}

TEST_F(CalculatedEvent, ReentrantCalculationOfTheSameRezude)
{
    int depth = 0, events = 0;
    a.AddCalculatedListener([&] {
        ++events;
        // The counter goes up before the nested call, which ends the recursion: calls one to three
        // see 0, 1 and 2 and calculate again, the fourth sees 3 and returns.
        if (depth++ < 3) {
            a.Span(a.Span() + 12);
            a.Calculate();
        }
    });
    a.Calculate();
    EXPECT_EQ(events, 4);
    EXPECT_FLOAT_EQ(a.AdjSpan(), 155.25f);  // 120 + 3 x 12, less 0.75
}

// A listener added during a raise waits for the next raise, while one removed before its turn is
// skipped in the current one.
TEST_F(CalculatedEvent, ListenersAddedOrRemovedWhileItRuns)
{
    // Both tokens are captured by reference and filled in after the lambdas exist; the lambdas
    // read them when the event runs, by which time they hold the real values.
    CRezude::CalculatedToken third = 0;
    CRezude::CalculatedToken self = 0;
    a.AddCalculatedListener([&] {
        log.push_back("1");
        // The size is 1 in the first raise alone (it is 3 on the second visit), so the add and the
        // remove happen once.
        if (log.size() == 1) {
            a.AddCalculatedListener([&] { log.push_back("added"); });
            a.RemoveCalculatedListener(third);
        }
    });
    self = a.AddCalculatedListener([&] {
        log.push_back("self");
        a.RemoveCalculatedListener(self);  // removes itself while running
    });
    third = a.AddCalculatedListener([&] { log.push_back("3"); });
    a.Calculate();
    EXPECT_EQ(log, (std::vector<std::string>{"1", "self"}));
    a.Calculate();
    EXPECT_EQ(log, (std::vector<std::string>{"1", "self", "1", "added"}));
}

TEST_F(CalculatedEvent, AnErrorPassesOnAndNothingMoreIsRaised)
{
    a.AddCalculatedListener([&] { log.push_back("a1"); });
    a.AddCalculatedListener([&] {
        log.push_back("a2");
        b.Calculate();
        log.push_back("a2 after b");
    });
    a.AddCalculatedListener([&] { log.push_back("a3"); });
    b.AddCalculatedListener([&] {
        log.push_back("b");
        throw common::AppError(common::ErrOverflow, "CRezude", "Overflow");
    });
    b.AddCalculatedListener([&] { log.push_back("b2"); });
    try {
        a.Calculate();
        // Reached if Calculate returns normally; the expected path leaves through the catch below.
        FAIL() << "the error was swallowed";
    } catch (const common::AppError& e) {
        EXPECT_EQ(e.number(), 6);
        EXPECT_EQ(e.source(), "CRezude");
        EXPECT_EQ(e.description(), "Overflow");
    }
    // The throw in b's first listener skips b2, the rest of a2 and a3.
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "a2", "b"}));
    // What the routines wrote before the error stays.
    EXPECT_EQ(a.Pitch(), " 8/12");
    EXPECT_EQ(b.Pitch(), " 8/12");
    EXPECT_FLOAT_EQ(b.AdjSpan(), 59.25f);
}

TEST_F(CalculatedEvent, TheHandOverRaisesOnlyWhatTheRoutineRaises)
{
    int viaCalculate = 0, direct = 0;
    a.RezudeType(19);
    b.RezudeType(19);
    a.AddCalculatedListener([&] { ++viaCalculate; });
    b.AddCalculatedListener([&] { ++direct; });
    a.Calculate();
    b.CalculateGambrel();
    EXPECT_EQ(viaCalculate, direct);
    // Calculate passes type 19 on to the gambrel routine and must not add an event of its own on
    // top.
    EXPECT_LE(viaCalculate, 1);
}

TEST_F(CalculatedEvent, ACopyHasNoListenersAndAssignmentKeepsThem)
{
    // The two listeners log different letters, so the last check shows that b kept its own
    // listener and did not take over a's.
    a.AddCalculatedListener([&] { log.push_back("a"); });
    b.AddCalculatedListener([&] { log.push_back("b"); });
    CRezude copy = a;
    copy.Calculate();
    EXPECT_TRUE(log.empty());
    b = a;  // values only
    EXPECT_EQ(b.Span(), 120.0f);
    b.Calculate();
    EXPECT_EQ(log, std::vector<std::string>{"b"});
}

} // namespace
