#include "tests/e2e/round_trip/sampled_roofs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <random>
#include <regex>
#include <sstream>
#include <utility>

#include "input/roof_types.h"
#include "tests/e2e/round_trip/cut_lengths.h"
#include "tests/e2e/round_trip/roof_drawer.h"

namespace e2e_test::round_trip {

namespace {

const char* SampledEnv(const std::string& prefix, const char* name)
{
    return std::getenv((prefix + name).c_str());
}

// The run's seed of the test's prefix: given, or drawn once for the process (each test case of
// the run samples from the same seed, so one printed seed replays any of them).
uint64_t SeedOf(const std::string& prefix)
{
    if (const char* given = SampledEnv(prefix, "_SEED"))
        return std::strtoull(given, nullptr, 10);
    static std::mutex guard;
    static std::map<std::string, uint64_t> drawn;
    const std::lock_guard<std::mutex> lock(guard);
    auto [at, added] = drawn.try_emplace(prefix, 0);
    if (added) {
        std::random_device device;
        at->second = (uint64_t{device()} << 32) ^ device();
    }
    return at->second;
}

std::string Units(bool metric) { return metric ? "metric" : "imperial"; }

// "1 fault", "3 faults".
std::string Counted(std::size_t n, const std::string& what)
{
    return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
}

} // namespace

std::string CutRefusal(const std::string& log)
{
    // What the window said of an entry, a line of the log ("[message \"Title: text\"]" or
    // "[status \"text\"]"; a length in inches holds its own marks), refused by a cut rule: a
    // run too short for the allowances or an addition's span for its slope, a member too shallow
    // for the heel, a heel too deep for a member or less than its drop, a seat longer than its
    // member's run, each naming the figure and its length in brackets.
    static const std::regex cut("\\[(?:message|status) \"(?:[^\"]*?: )?(The [^(]*\\(.*?\\) is (?:too short for|too "
                                "shallow for the common's heel|too deep for the|less than the .*?drop \\(|longer "
                                "than its run to the ridge cut \\().*: the "
                                "[a-z' ]+ was not changed\\.)\"\\]");
    std::istringstream in(log);
    std::smatch m;
    for (std::string line; std::getline(in, line);)
        if (std::regex_search(line, m, cut))
            return m[1].str();
    return {};
}

std::string RefusalOfAFigure(const std::vector<std::string>& lines, const std::vector<std::string>& figures)
{
    std::string refusal;
    for (const std::string& line : lines)
        if (std::string said = CutRefusal(line); !said.empty())
            refusal = std::move(said);
    const std::string figure = refusal.substr(0, refusal.find(": "));
    if (refusal.empty() || std::find(figures.begin(), figures.end(), figure) == figures.end())
        return {};
    return refusal;
}

std::string ReplayOfThisTest(const std::string& variables)
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter = test ? std::string(test->test_suite_name()) + "." + test->name() : "*";
    return variables + "QT_QPA_PLATFORM=offscreen tests/e2e/test_round_trip --gtest_filter='" + filter + "'";
}

void FaultReport::Checked(const std::string& name, const std::string& steps, int checked,
                          const std::vector<std::string>& faults, const std::string& replay)
{
    ++roofs_;
    checked_ += checked;
    faults_ += static_cast<int>(faults.size());
    if (!faults.empty())
        faulty_.push_back({name, steps, replay, faults});
}

void FaultReport::Refused(const std::string& name, const std::string& message)
{
    refused_.emplace_back(name, message);
}

FaultReport::FaultReport(std::string what)
    : what_(std::move(what)), seatsWithoutARunBefore_(SeatsOfMembersWithoutARun())
{
}

FaultReport::~FaultReport()
{
    if (const int seats = SeatsOfMembersWithoutARun() - seatsWithoutARunBefore_)
        counts_["seat rows not judged (every run row beside them 0: nothing is cut)"] += seats;
    std::cout << "[ CLASS CHECKS ] " << Counted(refused_.size(), "roof") << " refused for a figure no one can cut\n";
    for (const auto& [name, message] : refused_)
        std::cout << "[ REFUSED ] " << name << ": " << message << "\n";
    std::cout << "[ CLASS CHECKS ] " << Counted(std::size_t(roofs_), "roof") << " checked, "
              << Counted(std::size_t(checked_), what_) << ", " << Counted(std::size_t(faults_), "fault") << " on "
              << Counted(faulty_.size(), "roof")
              << (kSampledFaultsFail ? "" : " (reported only: kSampledFaultsFail is false)") << "\n";
    for (const auto& [what, n] : counts_)
        std::cout << "[ CLASS CHECKS ] " << n << " " << what << "\n";
    for (const Faulty& f : faulty_) {
        std::string text = f.name + ": " + Counted(f.faults.size(), "fault") + "\n";
        for (const std::string& fault : f.faults)
            text += "  " + fault + "\n";
        text += " steps:\n" + f.steps + " replay: " + f.replay + "\n";
        if (kSampledFaultsFail)
            ADD_FAILURE() << text;
        else
            std::cout << "[ CLASS FAULT ] " << text;
    }
}

SampledRun::SampledRun(std::string prefix) : prefix_(std::move(prefix)), seed_(SeedOf(prefix_))
{
    std::cout << "[ SEED ] " << prefix_ << "_SEED=" << seed_ << " (a new seed each run unless given)\n";
}

std::vector<SampledRoof> SampledRun::Roofs(const TypeAndUnits& which) const
{
    const std::string roof = input::kRoofTypes[static_cast<std::size_t>(which.roofIndex)].text;
    const std::string prefix = roof + ":" + Units(which.metric) + ":";
    int random = kSampledRoofs;
    if (const char* text = SampledEnv(prefix_, "_ROOFS"))
        random = std::max(0, std::atoi(text));
    const char* only = SampledEnv(prefix_, "_ONLY");
    // The run's seed mixed before each roof's own is made from it, so that runs of nearby
    // seeds draw other roofs (RoofSeed joins the seed and the roof's number by exclusive or).
    Draw mix(seed_);
    const uint64_t mixed = mix.Next();
    std::vector<SampledRoof> out;
    auto add = [&](const std::string& name, int n, auto draw) {
        if (only && name != only)
            return;
        RoofCase c{roof, which.roofIndex, which.metric, n, seed_, {}};
        Draw d(RoofSeed(mixed, which.roofIndex, which.metric, n));
        c.steps = draw(d);
        out.push_back({std::move(c), name});
    };
    for (int n = 0; n < random; ++n)
        add(prefix + std::to_string(n), n, [&](Draw& d) { return DrawRoof(d, roof, which.metric); });
    for (const Crowding kind : CrowdingsOf(RoofTypeOf(roof), which.metric))
        add(prefix + NameOf(kind), 1000 + static_cast<int>(kind),
            [&](Draw& d) { return DrawCrowdedRoof(d, roof, which.metric, kind); });
    if (only && out.empty())
        std::cout << "[ SAMPLED ] " << prefix_ << "_ONLY=\"" << only << "\" names no roof of this test case\n";
    return out;
}

std::string SampledRun::Replay(const std::string& name) const
{
    return ReplayOfThisTest(prefix_ + "_SEED=" + std::to_string(seed_) + " " + prefix_ + "_ONLY='" + name + "' ");
}

} // namespace e2e_test::round_trip
