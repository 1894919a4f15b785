/*
 * Turns the steps that type a roof into printed lines and such lines back into steps, derives a
 * roof's seed from the run's, and words lengths as typed. Describe and StepOf are held together by
 * exact wording: a phrase, quote or space changed in one must change in the other, or printed
 * roofs no longer replay. StepOf strips the window's replies, tries the fixed openings and leaves
 * the rest to TypingStepOf. Nothing is kept between calls; the length texts take their random
 * choices from the Draw passed in, so the order of draws is part of what a seed means.
 */
#include "tests/e2e/round_trip/steps.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "input/roof_types.h"

namespace e2e_test::round_trip {

uint64_t RoofSeed(uint64_t seed, int roofIndex, bool metric, int n)
{
    // Each part sits in bits of its own: roof type 2, metric, number 3 flips 2 << 40, 1 << 32 and
    // 3. This needs n not to be negative, since a negative n widens to 64 bits and flips the upper
    // bits too.
    Draw d(seed ^ (static_cast<uint64_t>(roofIndex) << 40) ^ (static_cast<uint64_t>(metric) << 32) ^
           static_cast<uint64_t>(n));
    // The first draw is dropped and the second is the seed; without this line a known seed would
    // give other roofs.
    d.Next();
    return d.Next();
}

std::string Quoted(const std::string& text)
{
    // Marks inside the text are not escaped: 19.2" prints as "19.2"", so a reader must look for
    // the closing mark together with what follows it.
    return "\"" + text + "\"";
}

std::string Describe(const Step& s)
{
    // A new kind of step needs its wording here and its reading in StepOf. A value without a case
    // gives an empty text, which StepOf reads as no step.
    switch (s.act) {
    case Act::Roof: return "choose " + Quoted(s.target) + (s.index == 1 ? " on the toolbar" : "");
    case Act::Units: return "Settings > " + s.target + ", then back, and the roof type chosen again";
    case Act::UnitsKept: return "Settings > " + s.target + ", kept, and the roof type chosen again";
    case Act::Button: return "toolbar button " + Quoted(s.target) + " clicked";
    case Act::Spin:
        // The sign becomes the word: -2 prints as "down 2", and StepOf negates it again.
        return "spin " + s.target + (s.index < 0 ? " down " : " up ") + std::to_string(s.index < 0 ? -s.index : s.index);
    case Act::Menu: return "menu " + s.target + (s.index >= 0 ? "(" + std::to_string(s.index) + ")" : "");
    case Act::Length: return s.target + " <- " + Quoted(s.a) + " Tab";
    case Act::Pair: return s.target + " <- " + Quoted(s.a) + " Tab " + Quoted(s.b) + " Enter";
    case Act::Degrees: return s.target + " <- " + Quoted(s.a) + " Enter";
    case Act::ListText: return s.target + " <- " + Quoted(s.a) + " Enter";
    case Act::ListChoice: return s.target + " <- entry " + std::to_string(s.index);
    case Act::Check: return "click " + s.target;
    case Act::Page: return "input page " + std::to_string(s.index);
    case Act::ViewTab: return s.index < 0 ? "the last view tab clicked" : "view tab " + std::to_string(s.index) + " clicked";
    case Act::Open: return "open a project saved with " + Quoted(s.a);
    }
    return {};
}

namespace {

// A step that types into a control, "target <- ...", read back.
std::optional<Step> TypingStepOf(const std::string& line)
{
    const auto ends = [&line](const std::string& tail) {
        return line.size() >= tail.size() && line.compare(line.size() - tail.size(), tail.size(), tail) == 0;
    };
    const std::size_t arrow = line.find(" <- ");
    if (arrow == std::string::npos)
        return std::nullopt;
    const std::string target = line.substr(0, arrow);
    std::string rest = line.substr(arrow + 4);
    // An entry is printed without quotes, so it is read before the test for an opening quote turns
    // the line away.
    if (rest.rfind("entry ", 0) == 0)
        return Step{Act::ListChoice, target, {}, {}, std::atoi(rest.c_str() + 6)};
    if (rest.size() < 2 || rest.front() != '"')
        return std::nullopt;
    // Comes before the list texts, since a pair also ends in " Enter and would pass for one. In
    // "41.7%" Tab "12" Enter the middle is found at 6, so the first text is the 5 characters from
    // 1; the second starts at 13 and is 22 - 6 - 7 - 7 = 2 long.
    if (const std::size_t mid = rest.find("\" Tab \""); mid != std::string::npos && ends("\" Enter"))
        return Step{Act::Pair, target, rest.substr(1, mid - 1), rest.substr(mid + 7, rest.size() - mid - 7 - 7), -1};
    if (rest.size() > 6 && rest.compare(rest.size() - 5, 5, "\" Tab") == 0)
        return Step{Act::Length, target, rest.substr(1, rest.size() - 6), {}, -1};
    // An angle and a list text print alike; only the control's name tells them apart.
    if (rest.size() > 8 && rest.compare(rest.size() - 7, 7, "\" Enter") == 0)
        return Step{target.rfind("cboDegrees", 0) == 0 ? Act::Degrees : Act::ListText, target,
                    rest.substr(1, rest.size() - 8), {}, -1};
    return std::nullopt;
}

} // namespace

// The steps as Describe gives them, one a line, read back: a roof printed by a failure is
// replayed as printed (SPARVIK_ROUND_TRIP_STEPS), and steps can be taken out by hand.
std::optional<Step> StepOf(std::string line)
{
    // A carriage return left by a Windows line end would defeat the tests of the last character
    // below.
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r'))
        line.pop_back();
    while (!line.empty() && line.front() == ' ')
        line.erase(0, 1);
    // What the window said, and a step it skipped, are not part of the step.
    for (const char* tail : {"  (not there", " [message", " [status"})
        if (const std::size_t at = line.find(tail); at != std::string::npos)
            line.erase(at);
    const auto starts = [&line](const std::string& head) { return line.rfind(head, 0) == 0; };
    // Tested after the cuts, which may leave nothing; the readings below call back(), which needs
    // a character.
    if (line.empty())
        return std::nullopt;
    const std::string toolbar = "\" on the toolbar";
    if (starts("choose \"") && line.size() > 8 + toolbar.size() &&
        line.compare(line.size() - toolbar.size(), toolbar.size(), toolbar) == 0)
        return Step{Act::Roof, line.substr(8, line.size() - 8 - toolbar.size()), {}, {}, 1};
    if (starts("choose \"") && line.back() == '"')
        return Step{Act::Roof, line.substr(8, line.size() - 9), {}, {}, -1};
    if (const std::string open = "open a project saved with \""; starts(open) && line.back() == '"')
        return Step{Act::Open, {}, line.substr(open.size(), line.size() - open.size() - 1), {}, -1};
    // The target runs to the first comma. A line shortened by hand to "Settings > Metric" has
    // none, and reads as Units with the rest of the line as its target.
    if (starts("Settings > "))
        return Step{line.find(", kept,") != std::string::npos ? Act::UnitsKept : Act::Units,
                    line.substr(11, line.find(',') - 11), {}, {}, -1};
    if (starts("toolbar button \"") && line.size() > 24 && line.compare(line.size() - 9, 9, "\" clicked") == 0)
        return Step{Act::Button, line.substr(16, line.size() - 25), {}, {}, -1};
    if (starts("spin ")) {
        const std::size_t up = line.find(" up "), down = line.find(" down ");
        if (up != std::string::npos)
            return Step{Act::Spin, line.substr(5, up - 5), {}, {}, std::atoi(line.c_str() + up + 4)};
        if (down != std::string::npos)
            return Step{Act::Spin, line.substr(5, down - 5), {}, {}, -std::atoi(line.c_str() + down + 6)};
        return std::nullopt;
    }
    if (starts("menu ")) {
        std::string name = line.substr(5);
        // Stays -1 for a name without parentheses, as Describe prints a negative index.
        int index = -1;
        if (line.back() == ')') {
            const std::size_t open = name.find('(');
            index = std::atoi(name.c_str() + open + 1);
            name.erase(open);
        }
        return Step{Act::Menu, name, {}, {}, index};
    }
    if (starts("click "))
        return Step{Act::Check, line.substr(6), {}, {}, -1};
    if (starts("input page "))
        return Step{Act::Page, {}, {}, {}, std::atoi(line.c_str() + 11)};
    if (line == "the last view tab clicked")
        return Step{Act::ViewTab, {}, {}, {}, -1};
    // atoi stops at the space before "clicked".
    if (starts("view tab "))
        return Step{Act::ViewTab, {}, {}, {}, std::atoi(line.c_str() + 9)};
    return TypingStepOf(line);
}

common::RoofType RoofTypeOf(const std::string& listText)
{
    // The text must match exactly; an unknown one throws instead of passing for another type.
    for (const input::RoofTypeEntry& entry : input::kRoofTypes)
        if (listText == entry.text)
            return static_cast<common::RoofType>(entry.roofType);
    throw std::invalid_argument("no roof type " + listText);
}

common::RoofType RoofCase::Type() const
{
    return RoofTypeOf(roof);
}

bool RoofCase::FinalMetric() const
{
    // Units ends where it began, so only UnitsKept counts, and the last one wins.
    bool now = metric;
    for (const Step& s : steps)
        if (s.act == Act::UnitsKept)
            now = s.target == "Metric";
    return now;
}

std::string Decimal(double v, int places)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", places, v);
    std::string text = buffer;
    // Without a point the zeros belong to the number: with 0 places, 150 would become 15.
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    // A small negative such as -0.00001 is trimmed from "-0.0000" to "-0".
    return text == "-0" ? "0" : text;
}

std::string ImperialText(Draw& d, double inches)
{
    const bool negative = inches < 0;
    // Whole sixteenths keep the parts exact: 150.5 is 2408, which is 12 feet of 192, then 6 inches
    // of 16, and 8 left over.
    const long sixteenths = std::lround(std::fabs(inches) * 16);
    const long feet = sixteenths / (16 * 12), inchPart = sixteenths % (16 * 12) / 16, frac = sixteenths % 16;
    std::string fraction;
    if (frac != 0) {
        long n = frac, den = 16;
        // Ends because the fraction is not 0 here: 8/16 halves to 1/2.
        while (n % 2 == 0) {
            n /= 2;
            den /= 2;
        }
        fraction = std::to_string(n) + "/" + std::to_string(den);
    }
    std::string text;
    switch (d.Int(0, 3)) {
    case 0: // feet and inches
        // The chance is drawn only where the short form fits, so the length decides how many draws
        // are used; reordering these tests changes what is drawn afterwards.
        if (feet == 0 && d.Chance(0.5))
            text = std::to_string(inchPart) + (fraction.empty() ? "" : " " + fraction) + "\"";
        else if (inchPart == 0 && frac == 0 && d.Chance(0.5))
            text = std::to_string(feet) + "'";
        else
            text = std::to_string(feet) + "'-" + std::to_string(inchPart) + (fraction.empty() ? "" : " " + fraction) +
                   "\"";
        break;
    case 1: // inches with a fraction
        text = std::to_string(sixteenths / 16) + (fraction.empty() ? "" : " " + fraction) + (d.Chance(0.5) ? "\"" : "");
        break;
    default: // decimal inches
        // A sixteenth is 0.0625, so Decimal's four places hold it exactly.
        text = Decimal(static_cast<double>(sixteenths) / 16) + (d.Chance(0.3) ? "\"" : "");
        break;
    }
    return negative ? "-" + text : text;
}

std::string MetricText(Draw& d, double mm)
{
    const long whole = std::lround(mm);
    switch (d.Int(0, 3)) {
    case 0: return std::to_string(whole) + " mm";
    case 1:
        // Only whole centimetres get this form: 3650 gives "365 cm", 3655 the bare number.
        if (whole % 10 == 0)
            return Decimal(static_cast<double>(whole) / 10) + " cm";
        return std::to_string(whole);
    default: return std::to_string(whole);
    }
}

} // namespace e2e_test::round_trip
