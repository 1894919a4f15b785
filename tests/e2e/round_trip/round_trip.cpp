#include "tests/e2e/round_trip/round_trip.h"

#include <QFile>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <sstream>

#include "input/roof_types.h"
#include "tests/e2e/round_trip/excuses.h"

namespace e2e_test::round_trip {

namespace {

bool StartsWith(const std::string& text, const std::string& head)
{
    return text.rfind(head, 0) == 0;
}

// The reference's steps of one input page: every field of it the typed window's panel shows
// (not disabled), as it shows it.
class ReferencePage {
public:
    ReferencePage(const RoofCase& roof, const std::map<std::string, std::string>& panel, int page,
                  std::vector<Step>& out)
        : roof_(roof), panel_(panel), page_(page), out_(out)
    {
    }

    void Type()
    {
        const std::string i = page_ == 0 ? "0" : "1";
        // Fields one of which is worked out from the others: typed in the order the steps last
        // typed them, and of the octagon's run and hip run the last only.
        if (page_ == 0 && roof_.Type() == common::RoofType::Octagon) {
            Length(LastTyped("FtSpan(2)") > LastTyped("FtSpan(0)") ? "FtSpan(2)" : "FtSpan(0)");
            Slope(0);
            Slope(2);
        } else if (page_ == 0) {
            Length("FtSpan(0)");
            Length("FtSpan(2)");
            Slope(0);
            Slope(2);
        } else {
            Length("FtSpan(1)");
            Slope(1);
        }
        Length("FtOverhang(" + i + ")");
        Pair("LWRezude(" + i + ")");
        Pair("LWFascia(" + i + ")");
        if (page_ == 0) {
            Pair("LWRidge");
            Pair("LWHipVal");
            for (const std::string& bay : InTypedOrder({"FtProjection", "FtFace", "FtBayAngle", "FtBack"}))
                Length(bay);
            Length("FtRidge(0)");
            Length("FtRidge(1)");
            if (const std::optional<std::string> text = ShownText("FTUpperFascia"); text && !text->empty())
                out_.push_back({Act::ListText, "FTUpperFascia", *text, {}, -1});
        }
        Locked("chkKneewall(" + i + ")", "FtKneewall(" + i + ")");
        Locked("chkHeel(" + i + ")", "FtHeel(" + i + ")");
        Locked("chkSeat(" + i + ")", "FtSeat(" + i + ")");
    }

private:
    // Whether the steps typed the field (or clicked its box). A field the steps never typed
    // keeps what a new window gives it (a run worked out from another is not typed again as it
    // shows, rounded).
    bool Typed(const std::string& name) const
    {
        return std::any_of(roof_.steps.begin(), roof_.steps.end(), [&name](const Step& s) {
            return s.target == name ||
                   (s.act == Act::Check && name.rfind("Ft", 0) == 0 && s.target.substr(3) == name.substr(2));
        });
    }
    // What the panel shows in the control, where the reference types it.
    std::optional<std::string> ShownText(const std::string& name) const
    {
        if (!Typed(name) && name.rfind("chk", 0) != 0 && name.rfind("cboDegrees", 0) != 0 &&
            name.rfind("LWSlope", 0) != 0)
            return std::nullopt;
        for (const std::string& key : {"page " + std::to_string(page_) + ": " + name, name})
            if (const auto it = panel_.find(key); it != panel_.end()) {
                if (it->second.size() >= 11 && it->second.compare(it->second.size() - 11, 11, " (disabled)") == 0)
                    return std::nullopt;
                return it->second;
            }
        return std::nullopt;
    }
    void Length(const std::string& name)
    {
        if (const std::optional<std::string> text = ShownText(name); text && !text->empty())
            out_.push_back({Act::Length, name, *text, {}, -1});
    }
    void Pair(const std::string& name)
    {
        if (const std::optional<std::string> text = ShownText(name)) {
            const std::size_t bar = text->find(" | ");
            if (bar != std::string::npos && bar > 0 && bar + 3 < text->size())
                out_.push_back({Act::Pair, name, text->substr(0, bar), text->substr(bar + 3), -1});
        }
    }
    void Slope(int i)
    {
        const std::string degrees = "cboDegrees(" + std::to_string(i) + ")";
        if (!Typed(degrees) && !Typed("LWSlope(" + std::to_string(i) + ")"))
            return;
        if (const std::optional<std::string> text = ShownText(degrees); text && !text->empty())
            out_.push_back({Act::Degrees, degrees, *text, {}, -1});
        else
            Pair("LWSlope(" + std::to_string(i) + ")");
    }
    void Locked(const std::string& box, const std::string& field)
    {
        if (const std::optional<std::string> text = ShownText(box); text && StartsWith(*text, "[1]")) {
            out_.push_back({Act::Check, box, {}, {}, -1});
            Length(field);
        }
    }
    // The last step that typed the field. A unit switch gives the roof type's new roof, which
    // works the hip run out of the run: what was typed before it counts for none of them.
    int LastTyped(const std::string& name) const
    {
        int last = -1;
        for (std::size_t k = 0; k < roof_.steps.size(); ++k)
            if (roof_.steps[k].act == Act::Units || roof_.steps[k].act == Act::UnitsKept)
                last = -1;
            else if (roof_.steps[k].target == name)
                last = static_cast<int>(k);
        return last;
    }
    std::vector<std::string> InTypedOrder(std::vector<std::string> names) const
    {
        std::stable_sort(names.begin(), names.end(),
                         [&](const std::string& a, const std::string& b) { return LastTyped(a) < LastTyped(b); });
        return names;
    }

    const RoofCase& roof_;
    const std::map<std::string, std::string>& panel_;
    int page_;
    std::vector<Step>& out_;
};

// The reference's steps: the settings, the roof type, its menus, then every field the panel
// shows (not disabled) as it shows it, the input pages in turn, the spacing last.
std::vector<Step> ReferenceSteps(const RoofCase& roof, const std::vector<Step>& menus,
                                 const std::map<std::string, std::string>& panel)
{
    std::vector<Step> out;
    const auto settings = [](const Step& m) { return StartsWith(m.target, "mnuSettings"); };
    for (const Step& m : menus) {
        if (!settings(m))
            continue;
        if (m.target == "mnuSettingsLevelCut") {
            // Level stands only on the gambrel's toolbar.
            out.push_back({Act::Roof, "Gambrel Roof", {}, {}, -1});
            out.push_back({Act::Button, "Level", {}, {}, -1});
        } else {
            out.push_back(m);
        }
    }
    out.push_back({Act::Roof, roof.roof, {}, {}, -1});
    for (const Step& m : menus)
        if (!settings(m))
            out.push_back(m);
    ReferencePage(roof, panel, 0, out).Type();
    if (roof.Type() == common::RoofType::DualSlope) {
        out.push_back({Act::Page, {}, {}, {}, 1});
        ReferencePage(roof, panel, 1, out).Type();
    }
    if (const auto it = panel.find("cboSpacing (beside the layout)"); it != panel.end()) {
        out.push_back({Act::ViewTab, {}, {}, {}, -1});
        out.push_back({Act::ListText, "cboSpacing", it->second, {}, -1});
        out.push_back({Act::ViewTab, {}, {}, {}, 0});
    }
    return out;
}

std::string Report(const RoofCase& roof, const std::vector<std::string>& log)
{
    std::ostringstream os;
    os << "seed " << roof.seed << ", roof " << roof.Name() << " (replay: SPARVIK_ROUND_TRIP_SEED=" << roof.seed
       << " SPARVIK_ROUND_TRIP_ONLY='" << roof.Name() << "')\n  " << (roof.metric ? "metric" : "imperial") << "\n  ";
    for (const std::string& line : log)
        os << line << "\n  ";
    return os.str();
}

} // namespace

void RoofRoundTrip::Walk(const RoofCase& roof, const std::vector<Step>& steps, Trip& t, When when,
                         const std::string& head)
{
    for (const Step& step : steps) {
        std::string said;
        const std::size_t from = prompts.Messages().size();
        const bool done = Do(step, roof, said);
        if (done && when == When::Typing)
            t.done.push_back(step);
        t.log.push_back(head + Describe(step) + (done ? "" : "  (not there: skipped)") + said);
        for (const std::string& e : ErrorsSince(from))
            if (IsErrorNumber(e))
                t.found.push_back({when, "error", Describe(step), e});
    }
    LeaveTheFields();
}

Shown RoofRoundTrip::Look(When when, Trip& t)
{
    Shown s = WhatIsShown(pageTab_);
    for (const std::string& e : s.exportErrors)
        t.found.push_back({when, "export", {}, e});
    return s;
}

RoofRoundTrip::Trip RoofRoundTrip::RoundTrip(const RoofCase& roof)
{
    Trip t;
    std::vector<Difference>& out = t.found;
    pageTab_ = roof.n;
    StartAfresh();
    if (roof.metric)
        SwitchUnits(true);
    KeepFreshMarks();
    Walk(roof, roof.steps, t, When::Typing, "");
    const bool finalMetric = State().Checked(document::Mark::mnuMetric);
    const std::vector<Step> menus = MenuSteps(roof.roof);
    const Shown typed = Look(When::Typing, t);

    const std::size_t from = prompts.Messages().size();
    const std::string file = SaveScratch("round-trip.rft");
    for (const std::string& e : ErrorsSince(from))
        out.push_back({When::Saving, "save", {}, e});
    if (!QFile::exists(QString::fromStdString(file))) {
        out.push_back({When::Saving, "save", {}, "no file written"});
        return t;
    }
    t.saved = sparvik_test::ReadBytes(file);
    t.log.push_back("saved: " + t.saved);

    // A new window, the project opened, and saved again.
    Start();
    OpenLeavingTheFields(file, When::NewWindow, out);
    const bool textsAlike = CompareWindows(typed, Look(When::NewWindow, t), When::NewWindow, out);
    const std::size_t fromAgain = prompts.Messages().size();
    const std::string again = SaveScratch("round-trip-again.rft");
    for (const std::string& e : ErrorsSince(fromAgain))
        out.push_back({When::SavedAgain, "save", {}, e});
    for (const Difference& d : FileDifferences(t.saved, sparvik_test::ReadBytes(again), textsAlike))
        out.push_back(d);

    // The unit system switched and back in that window (the one the steps left it in), and the
    // project saved again opened: every file saved opens without a message.
    SwitchUnits(!finalMetric);
    SwitchUnits(finalMetric);
    OpenLeavingTheFields(again, When::AfterUnitSwitch, out);
    CompareWindows(typed, Look(When::AfterUnitSwitch, t), When::AfterUnitSwitch, out);

    CompareReference(roof, menus, typed, t);
    return t;
}

// The reference: a new window, the roof type chosen on the Design tab and the panel's values
// typed in a fixed order. Where its panel comes out as the typed one's, every figure is the
// same: a figure that differs depends on the way that led to it.
void RoofRoundTrip::CompareReference(const RoofCase& roof, const std::vector<Step>& menus, const Shown& typed,
                                     Trip& t)
{
    // In the unit system the steps left the window in.
    StartAfresh();
    if (roof.FinalMetric())
        SwitchUnits(true);
    t.log.push_back("the reference:");
    // A step skipped (its field hidden on the tab shown) typed nothing: the reference types
    // only what the steps carried out did.
    RoofCase carriedOut = roof;
    carriedOut.steps = t.done;
    Walk(roof, ReferenceSteps(carriedOut, menus, typed.panel), t, When::Reference, "  ");
    const Shown reference = Look(When::Reference, t);
    std::string otherwise;
    for (const auto& [key, text] : typed.panel)
        if (otherwise.empty() && (!reference.panel.count(key) || reference.panel.at(key) != text))
            otherwise = key + ": " + Quoted(text) + " there, " +
                        Quoted(reference.panel.count(key) ? reference.panel.at(key) : "(not shown)") + " here";
    if (otherwise.empty() && reference.panel.size() == typed.panel.size())
        CompareWindows(WithoutTheTabShown(typed), WithoutTheTabShown(reference), When::Reference, t.found);
    else
        t.log.push_back("  (its panel came out otherwise, so its figures are not compared: " + otherwise + ")");
}

RoofCase RoofRoundTrip::Shrink(RoofCase roof, const std::string& key, std::chrono::steady_clock::time_point deadline)
{
    bool smaller = true;
    while (smaller && std::chrono::steady_clock::now() < deadline) {
        smaller = false;
        for (std::size_t i = 1; i < roof.steps.size() && std::chrono::steady_clock::now() < deadline; ++i) {
            RoofCase less = roof;
            less.steps.erase(less.steps.begin() + static_cast<std::ptrdiff_t>(i));
            std::map<std::string, int> ignored;
            const Trip trip = RoundTrip(less);
            const std::vector<Difference> found = Unexplained(less, trip.found, trip.saved, ignored);
            if (std::any_of(found.begin(), found.end(), [&](const Difference& d) { return d.key == key; })) {
                roof = less;
                smaller = true;
                break;
            }
        }
    }
    return roof;
}

void RoofRoundTrip::Check(const RoofCase& roof, std::map<std::string, int>& known)
{
    const Trip trip = RoundTrip(roof);
    const std::vector<Difference> unexplained = Unexplained(roof, trip.found, trip.saved, known);
    if (unexplained.empty())
        return;
    std::string details;
    for (const Difference& d : unexplained)
        details += "\n    " + d.Detail();
    ADD_FAILURE() << "The roof opened is not the roof saved: " << Report(roof, trip.log) << "differences:" << details;
    // The steps cut down to the fewest that still give the difference named (a part of its
    // key), else the first, for as long as the bound allows.
    const char* wanted = std::getenv("SPARVIK_ROUND_TRIP_SHRINK");
    if (wanted && std::string(wanted) == "0")
        return;
    std::string key = unexplained.front().key;
    for (const Difference& d : unexplained)
        if (wanted && d.key.find(wanted) != std::string::npos) {
            key = d.key;
            break;
        }
    const char* bound = std::getenv("SPARVIK_ROUND_TRIP_SHRINK_SECONDS");
    const RoofCase least =
        Shrink(roof, key, std::chrono::steady_clock::now() + std::chrono::seconds(bound ? std::atoi(bound) : 60));
    const Trip again = RoundTrip(least);
    std::map<std::string, int> ignored;
    std::string leastDetails, steps = least.metric ? "metric" : "imperial";
    for (const Difference& d : Unexplained(least, again.found, again.saved, ignored))
        leastDetails += "\n    " + d.Detail();
    for (const Step& step : least.steps)
        steps += "\n" + Describe(step);
    std::cout << "[ SHRUNK ] " << key << ": " << Report(least, again.log) << "differences:" << leastDetails
              << "\n  replay: SPARVIK_ROUND_TRIP_STEPS='" << steps << "' test_round_trip --gtest_filter='*/"
              << TestNameOf(least.roofIndex, least.metric) << "'\n";
}

} // namespace e2e_test::round_trip
