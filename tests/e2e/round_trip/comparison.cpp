#include "tests/e2e/round_trip/comparison.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <set>
#include <sstream>

#include "tests/e2e/round_trip/steps.h"
#include "tests/support/pdf_words.h"
#include "tests/support/recorded_texts.h"

namespace e2e_test::round_trip {

using sparvik_test::kTextOut;
using testing_wmf::Record;

// ---- what a window shows and holds ----

Shown WithoutTheTabShown(Shown s)
{
    s.tabs.erase(std::remove_if(s.tabs.begin(), s.tabs.end(), [](const TabShown& t) { return t.asShown; }),
                 s.tabs.end());
    std::stable_sort(s.tabs.begin(), s.tabs.end(),
                     [](const TabShown& a, const TabShown& b) { return a.caption < b.caption; });
    return s;
}

std::string BytesOf(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return "(no file)";
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Where a text's glyphs stand a little further apart, the PDF's text reads it as two lines
// ("12'-10" and "5/16"" for "12'-10 5/16""), which a person reads as one; the words are what
// the page says.
std::vector<std::string> PageWords(const std::string& pdf, const std::string& projectName)
{
    static const std::regex date(R"(\d{1,2} [A-Z][a-z]{2} \d{4})");
    std::vector<std::string> out;
    for (const std::string& row : sparvik_test::PageLines(pdf)) {
        if (row == projectName || std::regex_match(row, date))
            continue;
        std::istringstream words(row);
        for (std::string word; words >> word;)
            out.push_back(word);
    }
    return out;
}

std::map<std::string, std::string> KeysOf(const std::string& bytes)
{
    std::map<std::string, std::string> k;
    std::istringstream in(bytes);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::size_t eq = line.find('=');
        if (eq != std::string::npos)
            k[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return k;
}

std::string Exact(double v)
{
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.9g", v);
    return buffer;
}

// ---- what counts as the same ----

std::optional<double> NumberOf(const std::string& text)
{
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (text.empty() || end == text.c_str() || *end != '\0' || !std::isfinite(v))
        return std::nullopt;
    return v;
}

bool WithinSevenDigits(double x, double y, double scale, double slack)
{
    return std::fabs(x - y) <= kSevenDigits * std::max({std::fabs(x), std::fabs(y), scale}) + slack;
}

bool WithinSevenDigits(const std::string& a, const std::string& b)
{
    const std::optional<double> x = NumberOf(a), y = NumberOf(b);
    return a == b || (x && y && WithinSevenDigits(*x, *y));
}

std::optional<std::vector<Record>> RecordsOf(const std::vector<uint8_t>& bits)
{
    constexpr std::size_t kHeader = 18;
    if (bits.size() < kHeader)
        return std::nullopt;
    const auto word = [&bits](std::size_t at) { return static_cast<uint16_t>(bits[at] | bits[at + 1] << 8); };
    std::vector<Record> out;
    for (std::size_t at = kHeader; at + 6 <= bits.size();) {
        const std::size_t size = word(at) | static_cast<std::size_t>(word(at + 2)) << 16;
        if (size < 3 || at + 2 * size > bits.size())
            return std::nullopt;
        Record r{word(at + 4), {}};
        for (std::size_t i = 3; i < size; ++i)
            r.params.push_back(word(at + 2 * i));
        out.push_back(std::move(r));
        at += 2 * size;
    }
    return out;
}

namespace {

// A pen created and selected, then at once replaced by another pen created and selected,
// draws nothing: a view that sets its pen's width before its colour records a pen of the
// colour the drawing before it left, which shows nowhere.
bool PenDrawsNothing(const std::vector<Record>& records, std::size_t i)
{
    const auto is = [&records](std::size_t k, uint16_t function) {
        return k < records.size() && records[k].function == function;
    };
    return is(i, kCreatePen) && is(i + 1, kSelectObject) && is(i + 2, kCreatePen) && is(i + 3, kSelectObject);
}

// The words of a text record up to its place: its length and characters.
std::vector<uint16_t>::const_iterator UpToPlace(const Record& r)
{
    return r.params.begin() +
           static_cast<std::ptrdiff_t>(std::min(1 + (std::size_t{r.params[0]} + 1) / 2, r.params.size()));
}

// Two records at `i` of two recordings of as many records: a text, its length and characters
// alike to the character and its place; another record, every word alike or one apart.
Drawn CompareRecord(const std::vector<Record>& x, const std::vector<Record>& y, std::size_t i, bool& drawnApart,
                    std::string& why)
{
    const Record &p = x[i], &q = y[i];
    const bool texts = p.function == kTextOut && q.function == kTextOut && !p.params.empty() && !q.params.empty();
    if (p.function != q.function || (p.params.size() != q.params.size() && !texts)) {
        why = "record " + std::to_string(i) + " is another";
        return Drawn::Otherwise;
    }
    // A text: its length and characters, then its place.
    std::size_t place = 0;
    if (texts) {
        // Its first word the text's length: a text of another length is another text.
        place = 1 + (std::size_t{p.params[0]} + 1) / 2;
        if (!std::equal(p.params.begin(), UpToPlace(p), q.params.begin(), UpToPlace(q))) {
            why = "text " + Quoted(sparvik_test::TextOutBytes(p.params)) + " became " +
                  Quoted(sparvik_test::TextOutBytes(q.params));
            return Drawn::OtherTexts;
        }
        if (p.params.size() != q.params.size()) {
            why = "record " + std::to_string(i) + " is another";
            return Drawn::Otherwise;
        }
    }
    if (PenDrawsNothing(x, i))
        return Drawn::Same;
    drawnApart = drawnApart || p.params != q.params;
    for (std::size_t k = place; k < p.params.size(); ++k)
        if (std::abs(static_cast<int16_t>(p.params[k]) - static_cast<int16_t>(q.params[k])) > 1) {
            why = "record " + std::to_string(i) + " word " + std::to_string(k) + ": " +
                  std::to_string(static_cast<int16_t>(p.params[k])) + " became " +
                  std::to_string(static_cast<int16_t>(q.params[k]));
            return Drawn::Otherwise;
        }
    return Drawn::Same;
}

} // namespace

Drawn CompareRecordings(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, std::string& why)
{
    if (a == b)
        return Drawn::Same;
    const std::optional<std::vector<Record>> x = RecordsOf(a), y = RecordsOf(b);
    if (!x || !y || x->size() != y->size()) {
        why = "another number of records";
        return Drawn::Otherwise;
    }
    bool drawnApart = false;
    for (std::size_t i = 0; i < x->size(); ++i)
        if (const Drawn record = CompareRecord(*x, *y, i, drawnApart, why); record != Drawn::Same)
            return record;
    return drawnApart ? Drawn::InTheLastDigits : Drawn::Same;
}

namespace {

// The dimension items of two drawings of as many: a text alike to the character, a number
// within seven digits of the drawing's size.
Drawn CompareDimensionItems(const ViewLeft& p, const ViewLeft& q, double size, std::string& why)
{
    Drawn verdict = Drawn::Same;
    for (std::size_t i = 0; i < p.dimPoints.size(); ++i) {
        if (p.dimPoints[i] == q.dimPoints[i])
            continue;
        const std::optional<double> x = NumberOf(p.dimPoints[i]), y = NumberOf(q.dimPoints[i]);
        if (!x || !y) {
            why = "dimension text " + std::to_string(i) + ": " + Quoted(p.dimPoints[i]) + " became " +
                  Quoted(q.dimPoints[i]);
            return Drawn::OtherTexts;
        }
        // Printed to six decimals.
        if (!WithinSevenDigits(*x, *y, size, 1e-6)) {
            why = "dimension item " + std::to_string(i) + ": " + p.dimPoints[i] + " became " + q.dimPoints[i];
            verdict = Drawn::Otherwise;
        } else if (verdict == Drawn::Same) {
            verdict = Drawn::InTheLastDigits;
        }
    }
    return verdict;
}

// A drawing's size: its width or height, or its farthest coordinate from the origin.
double SizeOf(const ViewLeft& v)
{
    double size = 1;
    for (const float b : v.bounds)
        size = std::max(size, std::fabs(static_cast<double>(b)));
    if (v.bounds.size() == 4)
        size = std::max({size, std::fabs(double(v.bounds[2]) - v.bounds[0]), std::fabs(double(v.bounds[3]) - v.bounds[1])});
    return size;
}

} // namespace

Drawn CompareDrawings(const TabShown& a, const TabShown& b, bool points, std::string& why)
{
    const ViewLeft &p = a.left, &q = b.left;
    if (p.points.size() != q.points.size() || p.bounds.size() != q.bounds.size() ||
        p.dimPoints.size() != q.dimPoints.size()) {
        why = "another number of points, bounds or dimension items";
        return Drawn::Otherwise;
    }
    const double size = SizeOf(p);
    Drawn verdict = CompareDimensionItems(p, q, size, why);
    if (verdict == Drawn::OtherTexts)
        return verdict;
    std::string recordedWhy;
    const Drawn recorded = CompareRecordings(a.recording, b.recording, recordedWhy);
    if (recorded == Drawn::OtherTexts || (recorded == Drawn::Otherwise && verdict != Drawn::Otherwise))
        why = recordedWhy;
    if (recorded == Drawn::OtherTexts || verdict == Drawn::Otherwise)
        return recorded == Drawn::OtherTexts ? recorded : verdict;
    verdict = std::max(verdict, recorded);
    if (verdict == Drawn::Otherwise)
        return verdict;
    const auto floats = [&](const char* what, const std::vector<float>& x, const std::vector<float>& y) {
        for (std::size_t i = 0; i < x.size(); ++i) {
            if (x[i] == y[i])
                continue;
            if (!WithinSevenDigits(x[i], y[i], size)) {
                why = std::string(what) + " " + std::to_string(i) + ": " + Exact(x[i]) + " became " + Exact(y[i]);
                return Drawn::Otherwise;
            }
            verdict = std::max(verdict, Drawn::InTheLastDigits);
        }
        return verdict;
    };
    if (floats("bound", p.bounds, q.bounds) == Drawn::Otherwise)
        return Drawn::Otherwise;
    if (points && floats("point value", p.points, q.points) == Drawn::Otherwise) {
        why = "the point table left, " + why;
        return Drawn::Otherwise;
    }
    return verdict;
}

namespace {

std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        out.push_back(line);
    }
    return out;
}

} // namespace

Drawn CompareDxf(const std::string& a, const std::string& b, std::string& why)
{
    if (a == b)
        return Drawn::Same;
    const std::vector<std::string> x = LinesOf(a), y = LinesOf(b);
    if (x.size() != y.size()) {
        why = std::to_string(x.size()) + " lines became " + std::to_string(y.size()) + FirstDifference(a, b);
        return Drawn::Otherwise;
    }
    double largest = 1;
    for (const std::string& line : x)
        if (const std::optional<double> v = NumberOf(line))
            largest = std::max(largest, std::fabs(*v));
    Drawn verdict = Drawn::Same;
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (x[i] == y[i])
            continue;
        const std::optional<double> p = NumberOf(x[i]), q = NumberOf(y[i]);
        // A coordinate is written to a few decimals: two within seven digits can round to
        // neighbours in the last place (115.01 and 115.02). The tab's drawing, compared in
        // full, is what tells a figure moved.
        const std::size_t point = x[i].find('.');
        const double lastPlace = point == std::string::npos || y[i].find('.') == std::string::npos ||
                                         x[i].size() - point != y[i].size() - y[i].find('.')
                                     ? 0
                                     : std::pow(10.0, -static_cast<double>(x[i].size() - point - 1));
        if (p && q && WithinSevenDigits(*p, *q, largest, lastPlace * 1.000001 + 1e-6)) {
            verdict = std::max(verdict, Drawn::InTheLastDigits);
            continue;
        }
        why = "line " + std::to_string(i + 1) + ": " + Quoted(x[i]) + " became " + Quoted(y[i]);
        return p && q ? Drawn::Otherwise : Drawn::OtherTexts;
    }
    return verdict;
}

std::vector<std::string> TextsOf(const TabShown& t)
{
    std::vector<std::string> out;
    if (const std::optional<std::vector<Record>> records = RecordsOf(t.recording))
        for (const Record& r : *records)
            if (r.function == kTextOut && !r.params.empty())
                out.push_back(sparvik_test::TextOutBytes(r.params));
    for (const std::string& p : t.left.dimPoints)
        if (!NumberOf(p))
            out.push_back(p);
    return out;
}

// ---- the differences found ----

std::string WhenText(When w)
{
    switch (w) {
    case When::Typing: return "while typing";
    case When::Saving: return "Save As";
    case When::NewWindow: return "opened in a new window";
    case When::SavedAgain: return "saved again from the new window";
    case When::AfterUnitSwitch: return "opened after a unit switch and back";
    case When::Reference: return "a new window given the panel's values";
    }
    return {};
}

std::string Difference::Detail() const
{
    std::string text = WhenText(when) + ": " + key;
    if (!before.empty() || !after.empty())
        text += ": " + Quoted(before) + " became " + Quoted(after);
    return text + note;
}

namespace {

using Kind = Difference::Kind;

// The entries of two maps of texts that differ: a text shown (`shown`), or a number kept.
void CompareKeyed(const char* what, const std::map<std::string, std::string>& a,
                  const std::map<std::string, std::string>& b, bool shown, When when, std::vector<Difference>& found)
{
    std::set<std::string> keys;
    for (const auto& [k, v] : a)
        keys.insert(k);
    for (const auto& [k, v] : b)
        keys.insert(k);
    for (const std::string& k : keys) {
        const auto x = a.find(k), y = b.find(k);
        const std::string before = x == a.end() ? "(not shown)" : x->second;
        const std::string after = y == b.end() ? "(not shown)" : y->second;
        if (before != after)
            found.push_back({when, std::string(what) + " " + k, before, after, {},
                             shown ? Kind::Shown : WithinSevenDigits(before, after) ? Kind::LastDigits : Kind::Kept});
    }
}

// Where two recordings first differ, with the printable bytes around it (a text drawn).
std::string RecordingDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
{
    // After the 18-byte header, which gives the sizes.
    std::size_t at = std::min<std::size_t>({18, a.size(), b.size()});
    while (at < a.size() && at < b.size() && a[at] == b[at])
        ++at;
    const auto around = [at](const std::vector<uint8_t>& r) {
        std::string text;
        for (std::size_t i = at > 24 ? at - 24 : 0; i < std::min(r.size(), at + 24); ++i)
            text += r[i] >= 32 && r[i] < 127 ? static_cast<char>(r[i]) : '.';
        return text;
    };
    return " (at byte " + std::to_string(at) + ": \"" + around(a) + "\" became \"" + around(b) + "\")";
}

// A tab drawn by its click, its DXF file and its drawing, against the same tab of the other
// window (`b`).
void CompareTab(const TabShown& a, const TabShown& b, When when, std::vector<Difference>& found)
{
    if (!a.asShown) {
        std::string dxfWhy;
        const Drawn exported = CompareDxf(a.dxf, b.dxf, dxfWhy);
        if (exported != Drawn::Same)
            found.push_back({when, "dxf " + a.caption, {}, {},
                             exported == Drawn::InTheLastDigits ? " alike to the last digits" : " (" + dxfWhy + ")",
                             exported == Drawn::OtherTexts        ? Kind::Shown
                             : exported == Drawn::InTheLastDigits ? Kind::LastDigits
                                                                  : Kind::Kept});
    }
    std::string why;
    const Drawn drawn = CompareDrawings(a, b, !a.asShown, why);
    if (drawn == Drawn::Same)
        return;
    std::string note = drawn == Drawn::OtherTexts        ? " draws another text (" + why + ")"
                       : drawn == Drawn::InTheLastDigits ? " draws alike to the last digits"
                                                         : " draws otherwise (" + why + ")";
    if (drawn != Drawn::InTheLastDigits && !a.left.SameDrawing(b.left))
        note += ":\n      before: " + ::testing::PrintToString(a.left) +
                "\n      after:  " + ::testing::PrintToString(b.left);
    else if (a.recording != b.recording)
        note += RecordingDifference(a.recording, b.recording);
    found.push_back({when, "tab " + a.caption, {}, {}, note,
                     drawn == Drawn::OtherTexts        ? Kind::Shown
                     : drawn == Drawn::InTheLastDigits ? Kind::LastDigits
                                                       : Kind::Kept});
}

// Each tab of the one window against the same tab of the other drawn by its click: a window
// opened shows its Design tab, the one typed into the tab it was left on.
void CompareTabs(const Shown& was, const Shown& now, When when, std::vector<Difference>& found)
{
    const auto clicked = [](const Shown& s) {
        std::vector<std::string> captions;
        for (const TabShown& t : s.tabs)
            if (!t.asShown)
                captions.push_back(t.caption);
        std::sort(captions.begin(), captions.end());
        return captions;
    };
    if (clicked(was) != clicked(now)) {
        found.push_back({when, "tabs", testing::PrintToString(clicked(was)), testing::PrintToString(clicked(now))});
        return;
    }
    for (const TabShown& a : was.tabs) {
        const std::string caption =
            a.asShown ? a.caption.substr(0, a.caption.size() - std::string(" (as shown)").size()) : a.caption;
        const auto other = std::find_if(now.tabs.begin(), now.tabs.end(),
                                        [&](const TabShown& t) { return !t.asShown && t.caption == caption; });
        if (other == now.tabs.end())
            continue;
        // The tab the typed window was left on against the same tab drawn by a click: what a
        // click draws around the figures may differ from a redraw (its pens), the texts drawn
        // may not.
        const auto asShownThere = std::find_if(now.tabs.begin(), now.tabs.end(),
                                               [&](const TabShown& t) { return t.asShown && t.caption == a.caption; });
        if (a.asShown && asShownThere == now.tabs.end()) {
            const std::vector<std::string> x = TextsOf(a), y = TextsOf(*other);
            if (x != y)
                found.push_back({when, "tab " + a.caption, {}, {},
                                 " draws other texts than the tab clicked: " + testing::PrintToString(x) + " became " +
                                     testing::PrintToString(y)});
            continue;
        }
        CompareTab(a, a.asShown ? *asShownThere : *other, when, found);
    }
}

// The printed pages of one tab, their sorted words side by side: the first that differs.
void ComparePages(const Shown& was, const Shown& now, When when, std::vector<Difference>& found)
{
    if (was.pageCaption != now.pageCaption || was.page == now.page)
        return;
    std::size_t row = 0;
    while (row < was.page.size() && row < now.page.size() && was.page[row] == now.page[row])
        ++row;
    const auto at = [row](const std::vector<std::string>& rows) {
        return row < rows.size() ? rows[row] : std::string("(no row)");
    };
    found.push_back({when, "tab " + was.pageCaption, {}, {},
                     " prints another row " + std::to_string(row + 1) + ": " + Quoted(at(was.page)) + " became " +
                         Quoted(at(now.page))});
}

} // namespace

bool CompareWindows(const Shown& was, const Shown& now, When when, std::vector<Difference>& out)
{
    std::vector<Difference> found;
    CompareKeyed("panel", was.panel, now.panel, true, when, found);
    CompareKeyed("rezude", was.rezudes, now.rezudes, false, when, found);
    CompareTabs(was, now, when, found);
    ComparePages(was, now, when, found);
    const bool textsAlike =
        std::none_of(found.begin(), found.end(), [](const Difference& d) { return d.kind == Kind::Shown; });
    for (Difference& d : found)
        if (!textsAlike || d.kind != Kind::LastDigits)
            out.push_back(std::move(d));
    return textsAlike;
}

std::vector<Difference> FileDifferences(const std::string& saved, const std::string& again, bool textsAlike)
{
    std::vector<Difference> out;
    const std::map<std::string, std::string> a = KeysOf(saved), b = KeysOf(again);
    const auto add = [&](const std::string& key, const std::string& was, const std::string& now) {
        const bool hair = WithinSevenDigits(was, now);
        if (!hair || !textsAlike)
            out.push_back({When::SavedAgain, "file " + key, was, now, {}, hair ? Kind::LastDigits : Kind::Kept});
    };
    for (const auto& [key, value] : a) {
        const auto there = b.find(key);
        const std::string other = there == b.end() ? "(missing)" : there->second;
        if (other != value)
            add(key, value, other);
    }
    for (const auto& [key, value] : b)
        if (!a.count(key))
            add(key, "(missing)", value);
    if (out.empty() && saved != again) {
        // Only the keys' order or forms: those are the file's bytes.
        bool keysAlike = a.size() == b.size();
        for (const auto& [key, value] : a)
            keysAlike = keysAlike && b.count(key) && WithinSevenDigits(value, b.at(key));
        if (!keysAlike || a == b)
            out.push_back({When::SavedAgain, "file", {}, {}, " " + FirstDifference(saved, again)});
    }
    return out;
}

} // namespace e2e_test::round_trip
