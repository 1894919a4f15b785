#pragma once
// Tables of expected figures for the roof-family tests: a member's name, how to read it and
// the value worked out apart from the code. Each value is compared within a small tolerance
// that covers the float storage of every intermediate result.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <initializer_list>

#include "common/numtext.h"
#include "engine/rezude.h"

namespace rezude_test {

struct Figure {
    const char* name;
    double (*get)(const CRezude&);
    double expected;
};

// A figure read through the member's accessor, and one read from a public field.
#define REZUDE_FIGURE(member, value) \
    ::rezude_test::Figure{#member, [](const CRezude& figureOf) { return static_cast<double>(figureOf.member()); }, (value)}
#define REZUDE_FIELD(member, value) \
    ::rezude_test::Figure{#member, [](const CRezude& figureOf) { return static_cast<double>(figureOf.member); }, (value)}

inline void ExpectFigures(const CRezude& r, std::initializer_list<Figure> figures,
                          const char* where = "")
{
    for (const Figure& f : figures) {
        const double tolerance = 1e-4 + 2e-6 * std::fabs(f.expected);
        EXPECT_NEAR(f.get(r), f.expected, tolerance) << where << " " << f.name;
    }
}

// Pitch texts hold the user's decimal mark: pin the locale of the test run.
class PinLocale : public ::testing::Environment {
public:
    void SetUp() override
    {
        setenv("LC_ALL", "C", 1);
        common::LocaleChanged();
    }
};
inline ::testing::Environment* const kPinLocale =
    ::testing::AddGlobalTestEnvironment(new PinLocale);

// Counts the Calculated events of one rezude.
class EventCounter {
public:
    explicit EventCounter(CRezude& r) : rezude_(r)
    {
        token_ = r.AddCalculatedListener([this] { ++count; });
    }
    ~EventCounter() { rezude_.RemoveCalculatedListener(token_); }
    EventCounter(const EventCounter&) = delete;
    EventCounter& operator=(const EventCounter&) = delete;
    int count = 0;

private:
    CRezude& rezude_;
    CRezude::CalculatedToken token_ = 0;
};

} // namespace rezude_test
