#pragma once
// Tables of expected figures for the roof-family tests: a member's name, how to read it and
// the value worked out apart from the code. Each value is compared within a small tolerance
// that covers the float storage of every intermediate result.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <locale.h>
#include <optional>
#include <string>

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

// German numbers (decimal comma) for the lifetime of the object: LC_ALL is set to de_DE, and
// when the system has no such locale one is built with localedef into a scratch folder and
// LOCPATH points there. The variables are put back at the end. Available() is false when
// neither works.
class GermanNumbers {
public:
    GermanNumbers()
    {
        for (int i = 0; i < 2; ++i)
            if (const char* v = std::getenv(kNames[i]))
                saved_[i] = v;
        setenv("LC_ALL", "de_DE.UTF-8", 1);
        if (Loads()) {
            available_ = true;
            return;
        }
        const std::string dir = ::testing::TempDir() + "sparvik-engine-locales";
        setenv("LOCPATH", dir.c_str(), 1); // built by an earlier test of this run?
        if (Loads()) {
            available_ = true;
            return;
        }
        const std::string command = "mkdir -p '" + dir + "' && localedef -i de_DE -f UTF-8 '" +
                                    dir + "/de_DE.UTF-8' >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0)
            return;
        available_ = Loads();
    }
    ~GermanNumbers()
    {
        for (int i = 0; i < 2; ++i) {
            if (saved_[i])
                setenv(kNames[i], saved_[i]->c_str(), 1);
            else
                unsetenv(kNames[i]);
        }
    }
    GermanNumbers(const GermanNumbers&) = delete;
    GermanNumbers& operator=(const GermanNumbers&) = delete;
    bool Available() const { return available_; }

private:
    static bool Loads()
    {
        locale_t probe = newlocale(LC_NUMERIC_MASK, "de_DE.UTF-8", static_cast<locale_t>(nullptr));
        if (probe == static_cast<locale_t>(nullptr))
            return false;
        freelocale(probe);
        return true;
    }
    static constexpr const char* kNames[2] = {"LC_ALL", "LOCPATH"};
    std::optional<std::string> saved_[2];
    bool available_ = false;
};

// Pitch texts hold the user's decimal mark: pin the locale of the test run.
class PinLocale : public ::testing::Environment {
public:
    void SetUp() override { setenv("LC_ALL", "C", 1); }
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
