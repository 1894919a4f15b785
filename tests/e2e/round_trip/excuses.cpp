#include "tests/e2e/round_trip/excuses.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace e2e_test::round_trip {

bool Case::Typed(const std::string& target) const
{
    return std::any_of(roof.steps.begin(), roof.steps.end(), [&](const Step& s) { return s.target == target; });
}

namespace {

bool Starts(const std::string& text, const std::string& head)
{
    return text.rfind(head, 0) == 0;
}

bool SavedIs(const Case& c, const std::string& key, const std::string& value)
{
    const auto it = c.saved.find(key);
    return it != c.saved.end() && it->second == value;
}

// The input page the kneewall of rezude `i` ("0", "1") is on, as a panel key starts.
std::string KneewallPage(const Case& c, const char* i)
{
    return std::string("panel page ") + (c.roof.Type() == common::RoofType::DualSlope ? i : "0") + ": ";
}

// As designed: a kneewall box cleared by its click keeps the height typed in its greyed field,
// for the box ticked again, while the rezude's kneewall is 0 and no figure uses it (imperial
// dual slope, kneewall ticked, 55", cleared: greyed "4'-7""); the file keeps the rezude's 0,
// and opened the greyed field shows 0. The greyed text only.
bool GreyedKneewallKept(const Case& c, const Difference& d)
{
    const auto greyedZero = [](const std::string& text) {
        return text == "0\" (disabled)" || text == "0 mm (disabled)" || text == "0 (disabled)";
    };
    const std::string disabled = " (disabled)";
    for (const char* i : {"0", "1"}) {
        if (!SavedIs(c, std::string("Kneewall") + (i[0] == '0' ? "1" : "2"), "0"))
            continue;
        if (d.key == KneewallPage(c, i) + "FtKneewall(" + i + ")" && greyedZero(d.after) && !greyedZero(d.before) &&
            d.before.size() > disabled.size() &&
            d.before.compare(d.before.size() - disabled.size(), disabled.size(), disabled) == 0)
            return true;
    }
    return false;
}

// As designed: a kneewall box ticked over a height of 0 gives the rezude a kneewall of 0,
// which is none: the file keeps 0, and opened the box is clear over a greyed 0. Judged by the
// height the window showed (its field's line, which opened shows the same 0 greyed), not by
// the file's 0: a box ticked over another height that the file lost is no such case.
bool KneewallOfZeroReopensClear(const Case& c, const Difference& d)
{
    const auto zero = [](const std::string& text) { return text == "0\"" || text == "0 mm" || text == "0"; };
    for (const char* i : {"0", "1"}) {
        if (!SavedIs(c, std::string("Kneewall") + (i[0] == '0' ? "1" : "2"), "0"))
            continue;
        const std::string page = KneewallPage(c, i);
        const std::string field = page + "FtKneewall(" + i + ")";
        const bool ticked =
            d.key == page + "chkKneewall(" + i + ")" && Starts(d.before, "[1]") && Starts(d.after, "[0]");
        const bool row =
            (d.key == field || d.key == page + "Label(" + i + ")") && d.after == d.before + " (disabled)";
        const bool shownZero = std::any_of(c.found.begin(), c.found.end(), [&](const Difference& f) {
            return f.when == d.when && f.key == field && zero(f.before) && f.after == f.before + " (disabled)";
        });
        if ((ticked || row) && shownZero)
            return true;
    }
    return false;
}

// As designed: a last-common box ticked and cleared again disables its field; a new window,
// and a project opened with the box clear, show the field greyed but taking typing. The field
// of a hip whose file keeps the box clear, its enabled state only (the same text).
bool LastCommonClearedReopensEnabled(const Case& c, const Difference& d)
{
    const std::string disabled = " (disabled)";
    return c.roof.Type() == common::RoofType::Hip && SavedIs(c, "LastCommonLocked", "0") &&
           d.key == "panel page 0: FtLastCommon" && d.before == d.after + disabled && c.Typed("chkLastCommon");
}

// As designed: a bay that cannot be built is cleared, and the window that refused it says why
// on the tabs that show nothing (its back shorter than twice its side wall, ...) until a bay
// is built, the roof type chosen or the bay reset, whatever field is typed again; the file
// keeps the bay as its fields stand, not the refusal, so opened the same tabs ask for the
// four dimensions. The one sentence only, on a bay the file keeps without one of its four
// dimensions.
bool RefusedBayReopensAsking(const Case& c, const Difference& d)
{
    const auto given = [&c](const char* key) { return c.saved.count(key) && !SavedIs(c, key, "0"); };
    if (given("Projection") && given("Face") && given("Back") && given("BayAngle"))
        return false;
    static const std::string allGiven =
        "the projection, the width at the face, the width at the back and the bay angle must all be given.]";
    for (const std::string command : {"Export DXF", "Print"}) {
        const std::string head = "[message " + command + ": There is nothing to " +
                                 (command == "Print" ? "print" : "export") + " on this tab: ";
        const std::string refused = "\"" + head + "the bay entered cannot be built: ";
        const std::string sep = ".]\" became \"";
        const std::size_t at = d.note.find(refused);
        const std::size_t became = d.note.find(sep);
        if (!(Starts(d.key, "dxf ") || Starts(d.key, "tab ")) || at == std::string::npos ||
            became == std::string::npos || became < at || d.note.find('\n') != std::string::npos)
            continue;
        const std::string after = d.note.substr(became + sep.size());
        if (after == head + allGiven + "\"" || after == head + allGiven + "\")")
            return true;
    }
    return false;
}

} // namespace

const std::vector<Known>& KnownFaults()
{
    static const std::vector<Known> known{
        {"a kneewall box cleared keeps the height typed in its greyed field, which the file does not",
         GreyedKneewallKept},
        {"a kneewall box ticked over 0 reopens clear", KneewallOfZeroReopensClear},
        {"a last-common box cleared disables its field, which a new window leaves enabled",
         LastCommonClearedReopensEnabled},
        {"a bay refused says why on its empty tabs until it is reopened", RefusedBayReopensAsking},
    };
    return known;
}

const Known& KnownFault(const std::string& name)
{
    for (const Known& k : KnownFaults())
        if (Starts(k.fault, name))
            return k;
    throw std::logic_error("no known fault " + name);
}

std::vector<Difference> Unexplained(const RoofCase& roof, const std::vector<Difference>& found,
                                    const std::string& saved, std::map<std::string, int>& known)
{
    const std::map<std::string, std::string> keys = KeysOf(saved);
    const Case c{roof, keys, found};
    std::vector<const Known*> by(found.size(), nullptr);
    static const bool noneKnown = std::getenv("SPARVIK_ROUND_TRIP_NO_KNOWN") != nullptr;
    for (std::size_t i = 0; i < found.size() && !noneKnown; ++i)
        for (const Known& k : KnownFaults())
            if (k.explains(c, found[i])) {
                by[i] = &k;
                break;
            }
    // A number alike to seven digits is kept only beside a text shown otherwise: where a known
    // fault explains every such text, it is that fault's.
    const auto comparison = [](When w) { return w == When::SavedAgain ? When::NewWindow : w; };
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (by[i] || found[i].kind != Difference::Kind::LastDigits)
            continue;
        const Known* texts = nullptr;
        bool allExplained = true;
        for (std::size_t j = 0; j < found.size(); ++j)
            if (found[j].kind == Difference::Kind::Shown && comparison(found[j].when) == comparison(found[i].when)) {
                allExplained = allExplained && by[j];
                texts = texts ? texts : by[j];
            }
        if (allExplained && texts)
            by[i] = texts;
    }
    std::vector<Difference> out;
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (by[i])
            ++known[by[i]->fault];
        else
            out.push_back(found[i]);
    }
    return out;
}

} // namespace e2e_test::round_trip
