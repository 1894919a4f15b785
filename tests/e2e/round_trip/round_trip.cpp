#include "tests/e2e/round_trip/round_trip.h"

#include <QFile>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <limits>
#include <optional>
#include <sstream>
#include <utility>

#include "input/roof_types.h"
#include "tests/e2e/round_trip/excuses.h"
#include "tests/e2e/round_trip/sampled_roofs.h"

namespace e2e_test::round_trip {

namespace {

bool StartsWith(const std::string& text, const std::string& head)
{
    return text.rfind(head, 0) == 0;
}

// The reference's steps: every field the typed window's panel shows (not disabled), as it
// shows it, on each input page; every box ticked there ticked, with its field; a kneewall
// box cleared over a height kept in its greyed field ticked, the height typed and cleared
// again. Fields one of which is worked out from others (the octagon's run and hip run, the
// bay's four, a blind valley's ridge lengths and main slope, the gambrel's heights, spans and
// slopes, a hip's main and end slopes, a heel and a seat) are typed in the order the steps last
// typed them, the fields the steps never typed first (those the window worked out last, where a
// field typed as the window shows it already changes nothing): the one typed last is worked out
// from in both windows. Of the octagon's run and hip run only the one typed last is typed.
// The custom gambrel works its upper span out of the lower span and lower height, and its
// upper slope out of the upper height: each is typed right after the last of those where that
// came later (a gambrel is its spans and slopes; its heights follow them). The dutch run,
// which choosing the dutch hip sets from the main run, is typed after the main run unless
// typed since; the ledger choice in its list (the menu that also holds it is never shown).
class ReferenceFields {
public:
    ReferenceFields(const RoofCase& roof, const std::map<std::string, std::string>& panel)
        : roof_(roof), panel_(panel), pages_(roof.Type() == common::RoofType::DualSlope ? 2 : 1)
    {
    }

    void Type(std::vector<Step>& out)
    {
        for (int page = 0; page < pages_; ++page)
            Page(page);
        std::stable_sort(fields_.begin(), fields_.end(),
                         [](const Field& a, const Field& b) {
                             return std::pair(a.rank, a.after) < std::pair(b.rank, b.after);
                         });
        int page = 0;
        for (const Field& f : fields_) {
            if (f.page != page) {
                page = f.page;
                out.push_back({Act::Page, {}, {}, {}, page});
            }
            out.insert(out.end(), f.steps.begin(), f.steps.end());
        }
        if (page != 0)
            out.push_back({Act::Page, {}, {}, {}, 0});
    }

private:
    struct Field {
        int rank; // the last step that typed it; past every step for none
        int page;
        std::vector<Step> steps;
        bool after = false; // after the fields of the same rank
    };

    void Page(int page)
    {
        const std::string i = std::to_string(page);
        if (page == 0 && roof_.Type() == common::RoofType::Octagon) {
            // The run and the hip run are worked out from each other: the one typed last only.
            Length(page, LastTyped({"FtSpan(2)"}) > LastTyped({"FtSpan(0)"}) ? "FtSpan(2)" : "FtSpan(0)");
            Slope(page, 0);
            Slope(page, 2);
        } else if (page == 0) {
            Length(page, "FtSpan(0)");
            // The custom gambrel works its upper span out of the lower span and the lower
            // height typed, and its upper slope out of the upper height: each is typed right
            // after the last of them, where that came after it.
            if (roof_.Type() == common::RoofType::Gambrel) {
                After({"FtSpan(2)"}, {"FtSpan(0)", "FtRidge(1)"}, [&] { Length(page, "FtSpan(2)"); });
                After({"cboDegrees(0)", "LWSlope(0)"}, {"FtRidge(0)"}, [&] { Slope(page, 0); });
            } else {
                Length(page, "FtSpan(2)");
                Slope(page, 0);
            }
            Slope(page, 2);
        } else {
            Length(page, "FtSpan(1)");
            Slope(page, 1);
        }
        Length(page, "FtOverhang(" + i + ")");
        Pair(page, "LWRezude(" + i + ")");
        Pair(page, "LWFascia(" + i + ")");
        if (page == 0) {
            Pair(page, "LWRidge");
            Pair(page, "LWHipVal");
            for (const char* bay : {"FtProjection", "FtFace", "FtBayAngle", "FtBack"})
                Length(page, bay);
            for (const char* ridge : {"FtRidge(0)", "FtRidge(1)"}) {
                // A blind valley's ridge lengths follow its main slope once the addition's
                // span, slope or ridge is typed after them: the window worked them out.
                if (roof_.Type() == common::RoofType::BlindValley &&
                    LastTyped({"FtSpan(0)", "LWSlope(0)", "cboDegrees(0)", "LWRidge"}) > LastTyped({ridge}))
                    LengthLate(page, ridge);
                else
                    Length(page, ridge);
            }
            if (roof_.Type() == common::RoofType::DutchHip)
                Ledger(page);
            if (const std::optional<std::string> text = Shown(page, "FTUpperFascia"); text && !text->empty())
                Add(page, {"FTUpperFascia"}, {{Act::ListText, "FTUpperFascia", *text, {}, -1}});
            // A distance the steps never typed is the window's, worked out from the runs and
            // slopes that bound it (ticked before them, it was the default of those then).
            Locked(page, "chkLastCommon", "FtLastCommon", true, {}, LastCommonAfterTheHipEnd());
            LastCommonGreyed(page);
            // The spacing, shown beside the layout only.
            if (const auto it = panel_.find("cboSpacing (beside the layout)"); it != panel_.end())
                Add(page, {"cboSpacing"},
                    {{Act::ViewTab, {}, {}, {}, -1}, {Act::ListText, "cboSpacing", it->second, {}, -1},
                     {Act::ViewTab, {}, {}, {}, 0}});
        }
        Kneewall(page, i);
        // A locked heel or seat is held within the plumb cut, which the slope and the rezude's
        // depth give: typed after them, as it shows under them.
        const std::vector<std::string> cut{"cboDegrees(" + i + ")", "LWSlope(" + i + ")", "LWRezude(" + i + ")"};
        Locked(page, "chkHeel(" + i + ")", "FtHeel(" + i + ")", false, cut);
        Locked(page, "chkSeat(" + i + ")", "FtSeat(" + i + ")", false, cut);
    }

    // What the panel shows in the control on the page, the text of a disabled one with
    // " (disabled)"; none where it is not shown.
    std::optional<std::string> Raw(int page, const std::string& name) const
    {
        for (const std::string& k : {"page " + std::to_string(page) + ": " + name, name})
            if (const auto it = panel_.find(k); it != panel_.end())
                return it->second;
        return std::nullopt;
    }
    static bool Disabled(const std::string& text)
    {
        static const std::string tail = " (disabled)";
        return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
    }
    // What the panel shows in the control, where a person can type it.
    std::optional<std::string> Shown(int page, const std::string& name) const
    {
        std::optional<std::string> text = Raw(page, name);
        if (text && Disabled(*text))
            return std::nullopt;
        return text;
    }
    // The last step that typed one of the controls (or clicked it, or spun it). A unit switch
    // gives the roof type's new roof: what was typed before it counts for none of them.
    int LastTyped(const std::vector<std::string>& names) const
    {
        int last = -1;
        for (std::size_t k = 0; k < roof_.steps.size(); ++k)
            if (roof_.steps[k].act == Act::Units || roof_.steps[k].act == Act::UnitsKept)
                last = -1;
            else if (std::find(names.begin(), names.end(), roof_.steps[k].target) != names.end())
                last = static_cast<int>(k);
        return last;
    }
    void Add(int page, const std::vector<std::string>& names, std::vector<Step> steps)
    {
        int last = LastTyped(names);
        if (FollowsTheMainSlope(names)) {
            last = HipEndTyped();
            if (last < 0)
                last = LastTyped({"cboDegrees(0)", "LWSlope(0)"});
        }
        // The dutch run chosen again starts at two thirds of the main run: worked out from the
        // main run, whatever was typed before. The bay chosen again starts with its four
        // dimensions empty: one typed before counts for none.
        const bool restarts =
            (roof_.Type() == common::RoofType::DutchHip && names == std::vector<std::string>{"FtSpan(2)"}) ||
            (roof_.Type() == common::RoofType::Bay && names.size() == 1 && IsBayDimension(names.front()));
        if (restarts && last >= 0 && last < LastChosen())
            last = -1;
        const bool late = last < 0 && std::any_of(names.begin(), names.end(), [this](const std::string& n) {
            return WorkedOut(n);
        });
        fields_.push_back({late ? std::numeric_limits<int>::max() : last, page, std::move(steps)});
    }

    static bool IsBayDimension(const std::string& name)
    {
        return name == "FtProjection" || name == "FtFace" || name == "FtBack" || name == "FtBayAngle";
    }
    // A field the window works out from the others where the steps did not type it: a ridge
    // length or gambrel height, a side of the bay, the gambrel's upper span, the distance to
    // the last common.
    bool WorkedOut(const std::string& name) const
    {
        return StartsWith(name, "FtRidge(") || name == "FtLastCommon" || IsBayDimension(name) ||
               (name == "FtSpan(2)" &&
                (roof_.Type() == common::RoofType::Gambrel || roof_.Type() == common::RoofType::DutchHip));
    }
    // The last step that chose the roof type (from its list or the toolbar, or again after a
    // unit switch).
    int LastChosen() const
    {
        int last = -1;
        for (std::size_t k = 0; k < roof_.steps.size(); ++k) {
            const Step& step = roof_.steps[k];
            if (step.act == Act::Units || step.act == Act::UnitsKept || (step.act == Act::Roof && step.target == roof_.roof))
                last = static_cast<int>(k);
        }
        return last;
    }
    // The ledger choice, made in its list: the Dutch Hip menu is never shown.
    void Ledger(int page)
    {
        static const char* const kEntries[] = {"Use Ledger", "Don't use Ledger"};
        const std::optional<std::string> text = Shown(page, "cboLedger");
        if (!text)
            return;
        for (int k = 0; k < 2; ++k)
            if (*text == kEntries[k])
                return Add(page, {"cboLedger"}, {{Act::ListChoice, "cboLedger", {}, {}, k}});
        ADD_FAILURE() << "the ledger list shows an entry of its own: " << *text;
    }
    // A hip end's slope the steps did not type is the main slope's, copied as that is typed:
    // typed with it, right after it (typed before it, it makes a hip end of its own; typed
    // last, its Enter gives a ticked last common its default again).
    bool FollowsTheMainSlope(const std::vector<std::string>& names) const
    {
        return roof_.Type() == common::RoofType::Hip &&
               std::find(names.begin(), names.end(), "LWSlope(2)") != names.end();
    }
    // The last step that typed the hip end's slope, or none: the hip chosen again is a regular
    // one, its end at the main slope, whatever was typed into the end before.
    int HipEndTyped() const
    {
        const int last = LastTyped({"cboDegrees(2)", "LWSlope(2)"});
        return last < LastChosen() ? -1 : last;
    }

    // The fields `add` adds (`own`), typed where the steps last typed them or, where one of
    // `from` (which the window works them out of) was typed later, right after that one.
    void After(const std::vector<std::string>& own, std::vector<std::string> from, const std::function<void()>& add)
    {
        const std::size_t first = fields_.size();
        add();
        from.insert(from.end(), own.begin(), own.end());
        const int last = LastTyped(own), worked = LastTyped(from);
        if (worked <= last)
            return;
        for (std::size_t k = first; k < fields_.size(); ++k) {
            fields_[k].rank = worked;
            fields_[k].after = true;
        }
    }
    void LengthLate(int page, const std::string& name)
    {
        if (const std::optional<std::string> text = Shown(page, name); text && !text->empty())
            fields_.push_back({std::numeric_limits<int>::max(), page, {{Act::Length, name, *text, {}, -1}}});
    }
    void Length(int page, const std::string& name)
    {
        if (const std::optional<std::string> text = Shown(page, name); text && !text->empty())
            Add(page, {name}, {{Act::Length, name, *text, {}, -1}});
    }
    std::optional<Step> PairStep(int page, const std::string& name) const
    {
        if (const std::optional<std::string> text = Shown(page, name)) {
            const std::size_t bar = text->find(" | ");
            if (bar != std::string::npos && bar > 0 && bar + 3 < text->size())
                return Step{Act::Pair, name, text->substr(0, bar), text->substr(bar + 3), -1};
        }
        return std::nullopt;
    }
    void Pair(int page, const std::string& name)
    {
        if (const std::optional<Step> step = PairStep(page, name))
            Add(page, {name}, {*step});
    }
    // The slope in the entry the panel shows it in.
    void Slope(int page, int i)
    {
        const std::string degrees = "cboDegrees(" + std::to_string(i) + ")";
        const std::string pair = "LWSlope(" + std::to_string(i) + ")";
        if (const std::optional<std::string> text = Shown(page, degrees); text && !text->empty())
            Add(page, {degrees, pair}, {{Act::Degrees, degrees, *text, {}, -1}});
        else if (const std::optional<Step> step = PairStep(page, pair))
            Add(page, {degrees, pair}, {*step});
    }
    // A hip end slope the steps never typed is typed with the main slope, and its Enter gives a
    // ticked last common its default again, where the typed window's main slope left the
    // distance alone: a distance typed before that main slope is typed after both. The rank of
    // that main slope, or none.
    std::optional<int> LastCommonAfterTheHipEnd() const
    {
        const int distance = LastTyped({"FtLastCommon"});
        const int main = LastTyped({"cboDegrees(0)", "LWSlope(0)"});
        if (roof_.Type() != common::RoofType::Hip || distance < 0 || HipEndTyped() >= 0 ||
            main < distance)
            return std::nullopt;
        return main;
    }
    // `byField`: typed where the steps last typed the field, whenever its box was ticked.
    // `after`: typed after the last of these as well. `atRank`: after the fields of that rank
    // instead.
    void Locked(int page, const std::string& box, const std::string& field, bool byField = false,
                const std::vector<std::string>& after = {}, std::optional<int> atRank = std::nullopt)
    {
        const std::optional<std::string> ticked = Shown(page, box);
        if (!ticked || !StartsWith(*ticked, "[1]"))
            return;
        std::vector<Step> steps{{Act::Check, box, {}, {}, -1}};
        if (const std::optional<std::string> text = Shown(page, field); text && !text->empty())
            steps.push_back({Act::Length, field, *text, {}, -1});
        if (atRank)
            return fields_.push_back({*atRank, page, std::move(steps), true});
        Add(page, byField ? std::vector<std::string>{field} : std::vector<std::string>{box, field}, steps);
        if (const int bound = LastTyped(after); bound >= fields_.back().rank && fields_.back().rank != std::numeric_limits<int>::max()) {
            fields_.back().rank = bound;
            fields_.back().after = true;
        }
    }
    // A new window's last common field takes typing with its box clear; one the box ticked and
    // cleared again does not: the box ticked and cleared, last (it changes no value).
    void LastCommonGreyed(int page)
    {
        const std::optional<std::string> ticked = Shown(page, "chkLastCommon"), held = Raw(page, "FtLastCommon");
        if (!ticked || StartsWith(*ticked, "[1]") || !held || !Disabled(*held))
            return;
        fields_.push_back({std::numeric_limits<int>::max(), page,
                           {{Act::Check, "chkLastCommon", {}, {}, -1}, {Act::Check, "chkLastCommon", {}, {}, -1}}});
    }
    // A kneewall ticked, or cleared over a height its greyed field keeps.
    void Kneewall(int page, const std::string& i)
    {
        const std::string box = "chkKneewall(" + i + ")", field = "FtKneewall(" + i + ")";
        const std::optional<std::string> ticked = Shown(page, box), held = Raw(page, field);
        if (!ticked || StartsWith(*ticked, "[1]") || !held || !Disabled(*held))
            return Locked(page, box, field);
        const std::string text = held->substr(0, held->size() - std::string(" (disabled)").size());
        if (text.empty() || text == "0\"" || text == "0 mm" || text == "0")
            return;
        Add(page, {box, field},
            {{Act::Check, box, {}, {}, -1}, {Act::Length, field, text, {}, -1}, {Act::Check, box, {}, {}, -1}});
    }

    const RoofCase& roof_;
    const std::map<std::string, std::string>& panel_;
    int pages_;
    std::vector<Field> fields_;
};

// The reference's steps: a fascia the cut greys typed, the settings, the roof type, its
// menus, then every field the panel shows as it shows it (ReferenceFields).
std::vector<Step> ReferenceSteps(const RoofCase& roof, const std::vector<Step>& menus,
                                 const std::map<std::string, std::string>& panel,
                                 const std::optional<std::string>& hiddenOverhang)
{
    std::vector<Step> out;
    // A fascia greyed by the fascia cut keeps the size typed before: typed before the cut.
    const bool twoPages = roof.Type() == common::RoofType::DualSlope;
    for (int page = 0; page < (twoPages ? 2 : 1); ++page) {
        const std::string name = "LWFascia(" + std::to_string(page) + ")";
        const auto it = panel.find("page " + std::to_string(page) + ": " + name);
        const std::string tail = " (disabled)";
        if (it == panel.end() || it->second.size() <= tail.size() ||
            it->second.compare(it->second.size() - tail.size(), tail.size(), tail) != 0)
            continue;
        const std::string text = it->second.substr(0, it->second.size() - tail.size());
        const std::size_t bar = text.find(" | ");
        if (bar == std::string::npos || bar == 0 || bar + 3 >= text.size())
            continue;
        if (out.empty())
            out.push_back({Act::Roof, roof.roof, {}, {}, -1});
        out.push_back({Act::Page, {}, {}, {}, page});
        out.push_back({Act::Pair, name, text.substr(0, bar), text.substr(bar + 3), -1});
    }
    // The roof in use: chosen for the fascia, it is not chosen again unless another roof came
    // between (the dual slope chosen again copies the front's fascia into the rear's).
    bool chosen = !out.empty();
    if (chosen)
        out.push_back({Act::Page, {}, {}, {}, 0});
    const auto settings = [](const Step& m) { return StartsWith(m.target, "mnuSettings"); };
    for (const Step& m : menus) {
        if (!settings(m))
            continue;
        if (m.target == "mnuSettingsLevelCut") {
            // Level stands only on the gambrel's toolbar.
            out.push_back({Act::Roof, "Gambrel Roof", {}, {}, -1});
            out.push_back({Act::Button, "Level", {}, {}, -1});
            chosen = false;
        } else {
            out.push_back(m);
        }
    }
    // An overhang the roof hides keeps the one carried from the roofs chosen before it, which
    // no figure of the roof uses: typed as a person could, on the first roof, which shows it.
    if (hiddenOverhang) {
        out.push_back({Act::Roof, "Common Gable", {}, {}, -1});
        out.push_back({Act::Length, "FtOverhang(0)", *hiddenOverhang, {}, -1});
        chosen = false;
    }
    if (!chosen)
        out.push_back({Act::Roof, roof.roof, {}, {}, -1});
    // Equal overhangs are offered only once the hip end has a slope of its own, which its
    // field gives: chosen after the fields.
    const auto afterFields = [](const Step& m) {
        return m.target == "mnuHipLayoutOverhangsEqual" || m.target == "mnuPopUp1OverhangsEqual";
    };
    for (const Step& m : menus)
        if (!settings(m) && !afterFields(m))
            out.push_back(m);
    ReferenceFields(roof, panel).Type(out);
    for (const Step& m : menus)
        if (afterFields(m))
            out.push_back(m);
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
    const auto refusedBy = [](const std::string& said) { return said.find(" was not changed.\"]") != std::string::npos; };
    // The reference types the panel's values in an order of its own: a value a rule over several
    // fields refuses before a field it depends on stands (a common's depth whose heel is too deep
    // for the hip lumber typed later, or for the heel locked later) is typed again once the others
    // stand, as a person would, for as long as that takes one more.
    std::vector<Step> again;
    const auto walk = [&](const std::vector<Step>& these, const std::string& note) {
        for (const Step& step : these) {
            std::string said;
            const std::size_t from = prompts.Messages().size();
            const bool done = Do(step, roof, said);
            // A length the field refused left it as it was: the field was not typed.
            const bool refused = step.act == Act::Length && refusedBy(said);
            if (done && !refused && when == When::Typing)
                t.done.push_back(step);
            if (done && when == When::Reference && refusedBy(said))
                again.push_back(step);
            t.log.push_back(head + Describe(step) + (done ? "" : "  (not there: skipped)") + note + said);
            for (const std::string& e : ErrorsSince(from))
                if (IsErrorNumber(e))
                    t.found.push_back({when, "error", Describe(step), e});
        }
    };
    walk(steps, {});
    for (std::size_t before = steps.size() + 1; !again.empty() && again.size() < before;) {
        before = again.size();
        walk(std::exchange(again, {}), "  (again, once the others stand)");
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
    // A roof given a figure no one can cut by a roof type chosen or a unit switch opens saying so.
    const std::vector<std::string> notice = CutNoticeOfTheRoof();
    const std::vector<std::string> cutFigures = CutFiguresOfTheRoof();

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
    OpenLeavingTheFields(file, When::NewWindow, out, notice);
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
    OpenLeavingTheFields(again, When::AfterUnitSwitch, out, notice);
    CompareWindows(typed, Look(When::AfterUnitSwitch, t), When::AfterUnitSwitch, out);

    CompareReference(roof, menus, typed, cutFigures, t);
    return t;
}

// The reference: a new window, the roof type chosen on the Design tab and every field the
// panel shows typed as it shows it. Its panel comes out as the typed one's, and every figure
// is the same: a field apart is a value held behind its text, a figure apart depends on the
// way that led to it. Where the panel comes out otherwise, that is the difference, and the
// figures, which follow from other values then, are not compared (`Trip::referenceSkipped`).
void RoofRoundTrip::CompareReference(const RoofCase& roof, const std::vector<Step>& menus, const Shown& typed,
                                     const std::vector<std::string>& cutFigures, Trip& t)
{
    // In the unit system the steps left the window in.
    StartAfresh();
    if (roof.FinalMetric())
        SwitchUnits(true);
    t.log.push_back("the reference:");
    const std::size_t referenceLog = t.log.size();
    // A step skipped (its field hidden on the tab shown) typed nothing: the reference counts
    // only what the steps carried out as typed.
    RoofCase carriedOut = roof;
    carriedOut.steps = t.done;
    Walk(roof, ReferenceSteps(carriedOut, menus, typed.panel, HiddenOverhang(roof, typed, t.saved)), t,
         When::Reference, "  ");
    const Shown reference = Look(When::Reference, t);
    Shown typedPanel, referencePanel;
    typedPanel.panel = typed.panel;
    referencePanel.panel = reference.panel;
    std::vector<Difference> panelApart;
    if (CompareWindows(typedPanel, referencePanel, When::Reference, panelApart)) {
        CompareWindows(WithoutTheTabShown(typed), WithoutTheTabShown(reference), When::Reference, t.found);
        return;
    }
    // A roof type chosen or a unit switch refuses no entry, and may leave the roof typed with a
    // figure no one can cut; typed as the panel shows it, the same figure is refused: the
    // roof's answer. Only where the reference's last cut refusal names that very figure.
    const std::string refusal = RefusalOfAFigure(
        std::vector<std::string>(t.log.begin() + static_cast<std::ptrdiff_t>(referenceLog), t.log.end()), cutFigures);
    if (!refusal.empty()) {
        t.referenceRefused = refusal;
        t.log.push_back("  (its panel came out otherwise, a figure of the roof typed that no one can cut refused: " +
                        refusal + "; its figures are not compared)");
        return;
    }
    t.referenceSkipped = true;
    t.log.push_back("  (its panel came out otherwise, so its figures are not compared: " + panelApart.front().Detail() +
                    ")");
    t.found.insert(t.found.end(), panelApart.begin(), panelApart.end());
}

// The overhang the saved roof holds where its panel hides the field and the fresh window
// holds another, as a length typed in the window's unit system; none otherwise.
std::optional<std::string> RoofRoundTrip::HiddenOverhang(const RoofCase& roof, const Shown& typed,
                                                         const std::string& saved)
{
    for (const std::string& k : {std::string("page 0: FtOverhang(0)"), std::string("FtOverhang(0)")})
        if (typed.panel.count(k))
            return std::nullopt;
    const std::map<std::string, std::string> keys = KeysOf(saved);
    const auto it = keys.find("Overhang");
    if (it == keys.end())
        return std::nullopt;
    char* end = nullptr;
    const double held = std::strtod(it->second.c_str(), &end);
    if (end == it->second.c_str() || *end != '\0' || static_cast<float>(held) == State().Rezude1->Overhang())
        return std::nullopt;
    return it->second + (roof.FinalMetric() ? " mm" : "\"");
}

void RoofRoundTrip::ExpectEveryReferenceCompared() const
{
    std::string names;
    for (const std::string& name : skipped_)
        names += (names.empty() ? "" : ", ") + name;
    std::string refused;
    for (const std::string& name : refused_)
        refused += (refused.empty() ? "" : ", ") + name;
    std::cout << "[ REFERENCE ] " << references_ - static_cast<int>(skipped_.size() + refused_.size()) << " of "
              << references_ << " references compared, " << skipped_.size() << " not (their panel came out otherwise)"
              << (names.empty() ? "" : ": " + names) << ", " << refused_.size()
              << " not (a cut rule refused a figure of the roof typed that no one can cut)"
              << (refused.empty() ? "" : ": " + refused) << "\n";
    EXPECT_EQ(skipped_.size(), 0u) << "references whose panel came out otherwise: " << names;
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
    ++references_;
    if (trip.referenceSkipped)
        skipped_.push_back(roof.Name());
    if (!trip.referenceRefused.empty())
        refused_.push_back(roof.Name());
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
