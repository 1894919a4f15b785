#include "tests/e2e/round_trip/cut_lengths.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <regex>

#include "tests/e2e/round_trip/dxf_texts.h"

namespace e2e_test::round_trip {

namespace {

double NumberIn(const std::ssub_match& m)
{
    return m.matched ? std::stod(m.str()) : 0.0;
}

} // namespace

std::optional<double> LengthOfText(const std::string& text)
{
    std::string value = text;
    if (const std::size_t at = value.rfind("= "); at != std::string::npos)
        value = value.substr(at + 2);
    while (!value.empty() && value.back() == ' ')
        value.pop_back();
    // Feet and inches: 12'-6 1/2", 12', 7 1/4", 1/8", 12.5", each with a sign where it has one.
    static const std::regex imperial(R"(^(-)?(?:(\d+)')?-?(?:(\d+(?:\.\d+)?)?(?: ?(\d+)/(\d+))?")?$)");
    // Whole millimetres, bare or marked.
    static const std::regex metric(R"(^(-)?(\d+)(?: mm)?$)");
    std::smatch m;
    if (std::regex_match(value, m, imperial) && (m[2].matched || value.back() == '"') &&
        (m[2].matched || m[3].matched || m[4].matched)) {
        double inches = NumberIn(m[2]) * 12 + NumberIn(m[3]);
        if (m[4].matched && NumberIn(m[5]) != 0)
            inches += NumberIn(m[4]) / NumberIn(m[5]);
        return m[1].matched ? -inches : inches;
    }
    if (std::regex_match(value, m, metric)) {
        const double mm = NumberIn(m[2]);
        return m[1].matched ? -mm : mm;
    }
    return std::nullopt;
}

namespace {

// A table row's label, the text before its "= " ("Hip Seat"), and its value.
struct Row {
    std::string label;
    double value;
};
std::optional<Row> RowOf(const std::string& text)
{
    const std::size_t at = text.rfind(" = ");
    if (at == std::string::npos)
        return std::nullopt;
    const std::optional<double> value = LengthOfText(text);
    if (!value)
        return std::nullopt;
    return Row{text.substr(0, at), *value};
}

bool EndsWith(const std::string& s, const std::string& end)
{
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// The member a seat row names: "" for the common's ("Seat", "Common Seat"), else its first word
// ("Hip" of "Hip End Seat", "Valley", "Ledger").
std::string MemberOfSeat(const std::string& label)
{
    if (label == "Seat" || label == "Common Seat")
        return {};
    std::string word = label.substr(0, label.find(' '));
    return word == "Long" || word == "Short" ? std::string("Valley") : word;
}

std::atomic<int> seatsWithoutARun{0};

} // namespace

int SeatsOfMembersWithoutARun()
{
    return seatsWithoutARun;
}

std::vector<std::string> UncuttableLengths(const std::vector<std::string>& texts)
{
    std::vector<std::string> out;
    for (const std::string& t : texts)
        // A sign before a length of 0 ("-0 mm") is a length below 0 rounded to the unit.
        if (const std::optional<double> length = LengthOfText(t); length && std::signbit(*length))
            out.push_back(t);
    // A seat runs from the heel's plumb line along the level within its member's run: one longer
    // than every run row the texts give that could be its member's is past the member's ridge
    // end. The common's seat is judged against every run row (its run is at most the largest of
    // them), another member's against the run rows that name it ("Hip Run", "Long Valley Run");
    // a seat without such rows (the bay's pages, which give projections) is not judged. The
    // gambrel's pages give its spans: its bottom rezude, whose seat they give, runs half the
    // lower span less the upper one.
    std::vector<Row> runs;
    std::optional<double> lowerSpan, upperSpan;
    for (const std::string& t : texts)
        if (const std::optional<Row> row = RowOf(t); row && EndsWith(row->label, "Run"))
            runs.push_back(*row);
        else if (row && row->label == "Lower Span")
            lowerSpan = row->value;
        else if (row && row->label == "Upper Span")
            upperSpan = row->value;
    if (lowerSpan && upperSpan)
        runs.push_back({"Bottom Run", (*lowerSpan - *upperSpan) / 2});
    for (const std::string& t : texts) {
        const std::optional<Row> row = RowOf(t);
        if (!row || !EndsWith(row->label, "Seat"))
            continue;
        const std::string member = MemberOfSeat(row->label);
        std::optional<double> longest;
        for (const Row& run : runs)
            if (member.empty() || run.label.find(member) != std::string::npos)
                longest = std::max(longest.value_or(run.value), run.value);
        // A run of 0 with nothing off it is taken and nothing is cut (a gable without a ridge
        // board): a member whose every run row is 0 has no seat to judge; counted.
        if (longest && *longest == 0 && row->value > 0)
            ++seatsWithoutARun;
        else if (longest && row->value > *longest)
            out.push_back(t);
    }
    return out;
}

std::vector<std::string> UncuttableOnPage(const std::vector<platform::PageText>& texts)
{
    std::vector<std::string> all;
    all.reserve(texts.size());
    for (const platform::PageText& t : texts)
        all.push_back(t.text.toStdString());
    return UncuttableLengths(all);
}

std::vector<std::string> UncuttableInDxf(const std::string& dxf)
{
    std::vector<std::string> all;
    for (const DxfText& t : DxfTexts(dxf))
        all.push_back(t.text);
    return UncuttableLengths(all);
}

} // namespace e2e_test::round_trip
