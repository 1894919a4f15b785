/*
 * Looks up and sets single keys in INI text held as Windows-1252 bytes, with two wrappers that
 * load the file and put the new one in place. The bytes are split into lines that keep their own
 * line ends, the section and key are located by line index, and a write changes or inserts lines
 * and joins them again. Names are compared only after trimming, decoding and case folding, on both
 * sides. The map built for many lookups uses the same line helpers and the same final step on the
 * value as the single lookup, which is what keeps their answers equal.
 */
#include "platform/profile_file.h"

#include "common/cp1252.h"
#include "platform/file_io.h"

#include <QString>

#include <optional>

#include <vector>

namespace platform {
namespace {

// One line of the file as it is on disk, with its line end, so that lines we do not change
// are written back byte for byte.
struct Line {
    std::string bytes;  // the text without its line end
    std::string ending; // "\r\n", "\n", "\r" or "" (last line without one)
};

// Splits at CR LF, LF or a lone CR, so joining the two parts of the lines gives the input back.
// "a\r\nb" gives "a" with CR LF and "b" with an empty ending; empty data gives no lines, and a
// final line end adds no empty line after it.
std::vector<Line> SplitLines(const std::string& data)
{
    std::vector<Line> lines;
    std::size_t start = 0;
    while (start < data.size()) {
        std::size_t end = data.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back({data.substr(start), ""});
            break;
        }
        std::size_t next = end + 1;
        if (data[end] == '\r' && next < data.size() && data[next] == '\n')
            ++next;
        lines.push_back({data.substr(start, end - start), data.substr(end, next - end)});
        start = next;
    }
    return lines;
}

bool IsBlank(char c)
{
    // Since '\x1a' counts as blank, a last line holding only that mark lies outside its section's
    // span, and a new key goes in above it.
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\x1a';
}

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Trimming works on the raw bytes, but folding needs the decoded text, so that letters outside
// ASCII match in either case too.
QString Folded(std::string_view cp1252)
{
    return QString::fromStdString(common::FromCp1252(Trim(cp1252))).toCaseFolded();
}

// A section header's name, or false when the line is no header.
bool SectionName(std::string_view line, std::string_view& name)
{
    line = Trim(line);
    if (line.empty() || line.front() != '[')
        return false;
    line.remove_prefix(1);
    // The last "]" closes the name: "[a]b]" names "a]b". Without one the rest of the line is the
    // name, so "[abc" names "abc".
    const auto close = line.rfind(']');
    name = Trim(close == std::string_view::npos ? line : line.substr(0, close));
    return true;
}

// A key line's key and value (raw, untrimmed value); false for lines without "=".
bool KeyLine(std::string_view line, std::string_view& key, std::string_view& value)
{
    // The first "=" splits the line: "a=b=c" has key "a" and value "b=c". Both views point into
    // `line` and last only as long as its bytes.
    const auto eq = line.find('=');
    if (eq == std::string_view::npos)
        return false;
    key = Trim(line.substr(0, eq));
    value = line.substr(eq + 1);
    return true;
}

// Where a section's lines are: the header line, and one past its last non-blank line.
struct SectionSpan {
    std::size_t header = 0;
    std::size_t end = 0;
    bool found = false;
};

// Expects `wanted` already folded, and takes the first section of that name. With the header at 0,
// "a=1" at 1 and a blank line at 2, `end` is 2: a new key then lands right after "a=1", above the
// blank line that sets off the next section.
SectionSpan FindSection(const std::vector<Line>& lines, const QString& wanted)
{
    SectionSpan span;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view name;
        if (!SectionName(lines[i].bytes, name))
            continue;
        if (span.found)
            break;
        if (Folded(name) == wanted) {
            span.found = true;
            span.header = i;
            span.end = i + 1;
        }
        continue;
    }
    if (span.found) {
        for (std::size_t i = span.header + 1; i < lines.size(); ++i) {
            std::string_view name;
            if (SectionName(lines[i].bytes, name))
                break;
            if (!Trim(lines[i].bytes).empty())
                span.end = i + 1;
        }
    }
    return span;
}

// The line index of `key` inside the span, or npos.
std::size_t FindKey(const std::vector<Line>& lines, const SectionSpan& span, const QString& wanted)
{
    for (std::size_t i = span.header + 1; i < span.end; ++i) {
        std::string_view k, v;
        // There is no special case for comment lines: ";a=1" simply has the key ";a", which does
        // not match "a". The first match wins over later duplicates.
        if (KeyLine(lines[i].bytes, k, v) && Folded(k) == wanted)
            return i;
    }
    return std::string::npos;
}

// Cuts before decoding, while one byte is one character, so the cut cannot split a UTF-8 sequence.
// A size of 4 keeps 3 characters, as a C buffer needs one for its NUL. Size 0 returns first
// because bufferSize - 1 would wrap round to the largest value.
std::string CutToBuffer(std::string cp1252, std::size_t bufferSize)
{
    if (bufferSize == 0)
        return {};
    if (cp1252.size() > bufferSize - 1)
        cp1252.resize(bufferSize - 1);
    return common::FromCp1252(cp1252);
}

// Whether a read takes a pair of quotes from round the trimmed value.
bool EnclosedInQuotes(std::string_view value)
{
    // The size check keeps a lone quote from counting as both ends of a pair.
    return value.size() > 1 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front();
}

// A key line's raw value as a read gives it: trimmed, one pair of enclosing quotes removed,
// cut to the buffer.
std::string ValueRead(std::string_view value, std::size_t bufferSize)
{
    // The order matters: blanks outside the quotes go first, blanks inside them stay, and the cut
    // comes last so that the removed quotes use up no room in the buffer.
    value = Trim(value);
    if (EnclosedInQuotes(value)) {
        value.remove_prefix(1);
        value.remove_suffix(1);
    }
    return CutToBuffer(std::string(value), bufferSize);
}

bool HasLineBreakOrNul(std::string_view s)
{
    // The length 3 is given because the view would otherwise end at the NUL and leave it out of
    // the set.
    return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

} // namespace

std::string_view TrimmedAsRead(std::string_view text)
{
    return Trim(text);
}

std::string QuotedToReadBack(std::string_view text)
{
    // The test is on the trimmed text, since a read trims before it looks for quotes. '5' is
    // written as "'5'"; the read takes the outer pair and gives '5' back.
    if (!EnclosedInQuotes(Trim(text)))
        return std::string(text);
    return '"' + std::string(text) + '"';
}

std::optional<std::string> ProfileValueIn(std::string_view fileBytes, std::string_view section,
                                          std::string_view key, std::size_t bufferSize)
{
    const std::string sectionBytes = common::ToCp1252(section);
    const std::string keyBytes = common::ToCp1252(key);
    // A blank name counts as missing, so neither a header "[]" nor a line "=x" can be read by
    // asking for an empty name.
    if (Trim(sectionBytes).empty() || Trim(keyBytes).empty())
        return std::nullopt;
    const std::vector<Line> lines = SplitLines(std::string(fileBytes));
    const SectionSpan span = FindSection(lines, Folded(sectionBytes));
    if (!span.found)
        return std::nullopt;
    const std::size_t at = FindKey(lines, span, Folded(keyBytes));
    if (at == std::string::npos)
        return std::nullopt;
    std::string_view k, value;
    // FindKey chose this line because KeyLine split it, so the result needs no check here.
    KeyLine(lines[at].bytes, k, value);
    return ValueRead(value, bufferSize);
}

ProfileKeys::ProfileKeys(std::string_view fileBytes)
{
    // Points at the keys of the section being filled; map nodes do not move when others are added.
    // It is null before the first header and inside a repeated section, whose keys are skipped.
    std::map<std::u16string, std::string>* section = nullptr;
    for (const Line& line : SplitLines(std::string(fileBytes))) {
        std::string_view name, key, value;
        if (SectionName(line.bytes, name)) {
            // Only the first section of a name is ever read.
            const auto [at, added] = sections_.try_emplace(Folded(name).toStdU16String());
            section = added ? &at->second : nullptr;
        } else if (section && KeyLine(line.bytes, key, value)) {
            // try_emplace leaves an existing entry alone, so "a=1" followed by "A=2" keeps "1".
            // The value is stored raw because the buffer size is known only at lookup.
            section->try_emplace(Folded(key).toStdU16String(), std::string(value));
        }
    }
}

std::optional<std::string> ProfileKeys::Value(std::string_view section, std::string_view key,
                                              std::size_t bufferSize) const
{
    const std::string sectionBytes = common::ToCp1252(section);
    const std::string keyBytes = common::ToCp1252(key);
    if (Trim(sectionBytes).empty() || Trim(keyBytes).empty())
        return std::nullopt;
    const auto s = sections_.find(Folded(sectionBytes).toStdU16String());
    if (s == sections_.end())
        return std::nullopt;
    const auto k = s->second.find(Folded(keyBytes).toStdU16String());
    if (k == s->second.end())
        return std::nullopt;
    return ValueRead(k->second, bufferSize);
}

std::string ReadProfileString(std::string_view section, std::string_view key,
                              std::string_view defaultValue, std::size_t bufferSize,
                              const std::string& path)
{
    std::string_view def = defaultValue;
    // Only trailing blanks go; leading ones stay, unlike those of a value read from the file.
    while (!def.empty() && IsBlank(def.back()))
        def.remove_suffix(1);
    const std::string fallback = CutToBuffer(common::ToCp1252(def), bufferSize);

    std::string data;
    if (ReadWholeFile(path, data) != ReadResult::Ok)
        return fallback;
    return ProfileValueIn(data, section, key, bufferSize).value_or(fallback);
}

std::optional<std::string> WithProfileString(std::string_view fileBytes, std::string_view section,
                                             std::string_view key, std::string_view value)
{
    if (HasLineBreakOrNul(section) || HasLineBreakOrNul(key) || HasLineBreakOrNul(value))
        return std::nullopt;
    const std::string sectionBytes = common::ToCp1252(Trim(section));
    const std::string keyBytes = common::ToCp1252(Trim(key));
    const std::string valueBytes = common::ToCp1252(value);
    // A key that starts with "[" would be read back as a header, and one with "=" in it would be
    // split too early, so neither could be found again.
    if (sectionBytes.empty() || keyBytes.empty() || keyBytes.front() == '[' ||
        keyBytes.find('=') != std::string::npos)
        return std::nullopt;

    std::vector<Line> lines = SplitLines(std::string(fileBytes));
    const SectionSpan span = FindSection(lines, Folded(sectionBytes));
    if (span.found) {
        const std::size_t at = FindKey(lines, span, Folded(keyBytes));
        if (at != std::string::npos) {
            // Keep the key as it is spelt in the file.
            std::string_view k, v;
            KeyLine(lines[at].bytes, k, v);
            // The right side is built in full before the assignment replaces the bytes `k` points
            // into. Blanks round the old key are dropped: "Name = 1" becomes "Name=2".
            lines[at].bytes = std::string(k) + '=' + valueBytes;
        } else {
            // The line before may be an unended last line. Adding b=2 to "[s]\r\na=1" works
            // because the loop below then gives "a=1" its CR LF.
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(span.end),
                         Line{keyBytes + '=' + valueBytes, "\r\n"});
        }
    } else {
        lines.push_back({'[' + sectionBytes + ']', "\r\n"});
        lines.push_back({keyBytes + '=' + valueBytes, "\r\n"});
    }
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        out += lines[i].bytes;
        // A last line that had no line end gets one when something follows it now.
        out += (lines[i].ending.empty() && i + 1 < lines.size()) ? std::string("\r\n")
                                                                 : lines[i].ending;
    }
    if (!lines.empty() && lines.back().ending.empty())
        out += "\r\n";
    return out;
}

bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value,
                        const std::string& path)
{
    std::string data;
    // Only Unreadable stops the write here; a missing file goes on with no bytes and gets its
    // first section and key.
    if (ReadWholeFile(path, data) == ReadResult::Unreadable)
        return false;
    const std::optional<std::string> out = WithProfileString(data, section, key, value);
    // A refused text gives nullopt, and ReplaceFile is then not called, so the file stays as it
    // was.
    return out && ReplaceFile(path, *out);
}

} // namespace platform
