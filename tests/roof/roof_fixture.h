#pragma once
// A document as after start-up (sparvik_test::ViewFixture) whose rezudes' Calculated events
// run the window's handlers, as frmDocument connects them. `log` holds every write into the
// fields in order, with each handler's run bracketed as "[Rezude1_Calculated" ... "]", so a
// test sees which writes ran inside which event; `calculated1`/`calculated2` count the
// events.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/prompts.h"
#include "roof/roof.h"
#include "tests/support/view_fixture.h"

namespace roof_test {

class RoofFixture : public sparvik_test::ViewFixture {
protected:
    RoofFixture()
    {
        panel.onWrite = [this](const std::string& write) { log.push_back(write); };
        state.Rezude1->AddCalculatedListener([this] {
            ++calculated1;
            log.push_back("[Rezude1_Calculated");
            roof::Rezude1_Calculated(doc);
            log.push_back("]");
        });
        state.Rezude2->AddCalculatedListener([this] {
            ++calculated2;
            log.push_back("[Rezude2_Calculated");
            roof::Rezude2_Calculated(doc);
            log.push_back("]");
        });
    }

    // Forgets what was written and counted so far.
    void Reset()
    {
        log.clear();
        panel.journal.clear();
        prompts.Clear();
        calculated1 = calculated2 = 0;
    }

    bool Wrote(const std::string& entry) const { return std::find(log.begin(), log.end(), entry) != log.end(); }
    // Whether a write whose entry starts with `prefix` ("FtSpan(1).") happened.
    bool WroteAny(const std::string& prefix) const
    {
        return std::any_of(log.begin(), log.end(), [&](const std::string& e) { return e.rfind(prefix, 0) == 0; });
    }
    // Position of the first entry equal to `entry`; log.size() when missing.
    std::size_t At(const std::string& entry) const
    {
        return static_cast<std::size_t>(std::find(log.begin(), log.end(), entry) - log.begin());
    }
    // Position of the first entry that starts with `prefix`; log.size() when missing.
    std::size_t AtPrefix(const std::string& prefix) const
    {
        return static_cast<std::size_t>(
            std::find_if(log.begin(), log.end(), [&](const std::string& e) { return e.rfind(prefix, 0) == 0; }) -
            log.begin());
    }

    // The message boxes shown, as "title: text".
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> out;
        for (const platform::PromptCall& call : prompts.Messages())
            out.push_back(call.title + ": " + call.text);
        return out;
    }

    CRezude& R1() { return *state.Rezude1; }
    CRezude& R2() { return *state.Rezude2; }

    std::vector<std::string> log;
    int calculated1 = 0;
    int calculated2 = 0;
};

} // namespace roof_test
