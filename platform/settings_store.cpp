#include "platform/settings_store.h"

#include "common/error.h"
#include "platform/file_io.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QString>
#include <QStringDecoder>
#include <QThread>

#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

namespace platform {
namespace {

std::string Fold(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
        .toCaseFolded()
        .toStdString();
}

void RequireName(std::string_view name)
{
    if (name.empty())
        throw common::AppError(common::ErrInvalidCall, "SettingsStore");
}

// Our own file, so texts are escaped: a value may hold line breaks (a path may), and a key
// may hold "=" or start like a section or a comment.
std::string Escape(std::string_view text, bool isKey)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\0': out += "\\0"; break;
        default:
            if (isKey && (c == '=' || (i == 0 && (c == '[' || c == ';' || c == '#'))))
                out += '\\';
            out += c;
        }
    }
    return out;
}

struct Entry {
    std::string key;
    std::string value;
};
struct Section {
    std::string name;
    std::vector<Entry> entries;
};
using Document = std::vector<Section>;

// Reads `text` up to an unescaped `stop` (or the end); nullopt on a broken escape.
std::optional<std::string> Unescape(std::string_view text, std::size_t& pos, char stop)
{
    std::string out;
    while (pos < text.size()) {
        const char c = text[pos];
        if (c == stop)
            return out;
        ++pos;
        if (c != '\\') {
            out += c;
            continue;
        }
        if (pos >= text.size())
            return std::nullopt;
        const char e = text[pos++];
        switch (e) {
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case '0': out += '\0'; break;
        case '\\': case '=': case '[': case ';': case '#': out += e; break;
        default: return std::nullopt;
        }
    }
    return out;
}

bool IsValidUtf8(std::string_view bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoding runs only when its result is converted.
    [[maybe_unused]] const QString decoded =
        decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return !decoder.hasError();
}

// Parses the file; nullopt when it is not a file this store wrote (or a sane hand edit of one).
std::optional<Document> Parse(const std::string& bytes)
{
    if (!IsValidUtf8(bytes))
        return std::nullopt;
    Document doc;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        std::string_view line(bytes.data() + start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == ';' || line.front() == '#')
            continue;
        if (line.front() == '[') {
            if (line.size() < 2 || line.back() != ']')
                return std::nullopt;
            std::string_view inner = line.substr(1, line.size() - 2);
            std::size_t pos = 0;
            auto name = Unescape(inner, pos, '\n');
            if (!name)
                return std::nullopt;
            doc.push_back({*name, {}});
            continue;
        }
        if (doc.empty())
            return std::nullopt;
        std::size_t pos = 0;
        auto key = Unescape(line, pos, '=');
        if (!key || pos >= line.size() || key->empty())
            return std::nullopt;
        ++pos;
        auto value = Unescape(line, pos, '\n');
        if (!value)
            return std::nullopt;
        doc.back().entries.push_back({*key, *value});
    }
    return doc;
}

// Every section is written, an empty one and a repeated name too: the first section of a
// name is the one read, and dropping an empty one would bring a later one of that name
// forward and change what the file reads as.
std::string Serialize(const Document& doc)
{
    std::string out;
    for (const Section& s : doc) {
        out += '[' + Escape(s.name, false) + "]\n";
        for (const Entry& e : s.entries)
            out += Escape(e.key, true) + '=' + Escape(e.value, false) + '\n';
    }
    return out;
}

// The first section of the name, as the Windows profile functions read; a later section of
// the same name is kept in the file but never read.
Section* FindSection(Document& doc, std::string_view name)
{
    const std::string folded = Fold(name);
    for (Section& s : doc)
        if (Fold(s.name) == folded)
            return &s;
    return nullptr;
}

std::string ConfigHome()
{
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/')
        return xdg;
    return (QDir::homePath() + "/.config").toStdString();
}

// Moves a file that could not be parsed out of the way, so a change does not destroy it.
bool SetAside(const std::string& path)
{
    const QString from = QString::fromStdString(path);
    QString to = from + ".bad";
    for (int n = 1; QFileInfo::exists(to) && n < 1000; ++n)
        to = from + ".bad" + QString::number(n);
    return QFile::rename(from, to);
}

// How long a save waits for another program's save of the same file, and the age at which a
// lock file whose program hangs or is gone counts as stale: a save takes milliseconds.
constexpr int kLockWaitMs = 15000;
constexpr int kStaleLockMs = 10000;
constexpr unsigned long kLockPollMs = 2;

// The read-change-replace of one file, guarded against other programs doing the same at the
// same time (each would otherwise write back the file it read, without the other's change).
class FileLock {
public:
    explicit FileLock(const std::string& path) : lock_(QString::fromStdString(path) + QStringLiteral(".lock"))
    {
        lock_.setStaleLockTime(kStaleLockMs);
        // QLockFile's own wait sleeps 100 ms, then ever longer, between tries: far longer
        // than a save holds the lock. Short steps let saves that queue up follow each other.
        QDeadlineTimer deadline(kLockWaitMs);
        while (!(held_ = lock_.tryLock(0)) && lock_.error() == QLockFile::LockFailedError && !deadline.hasExpired())
            QThread::msleep(kLockPollMs);
    }
    bool Held() const { return held_; }

private:
    QLockFile lock_;
    bool held_ = false;
};

enum class Loaded { Ok, Missing, Corrupt, Unreadable };

Loaded Load(const std::string& path, Document& doc)
{
    std::string bytes;
    switch (ReadWholeFile(path, bytes)) {
    case ReadResult::Missing: doc.clear(); return Loaded::Missing;
    case ReadResult::Unreadable:
    case ReadResult::TooLarge: doc.clear(); return Loaded::Unreadable;
    case ReadResult::Ok: break;
    }
    auto parsed = Parse(bytes);
    if (!parsed) {
        doc.clear();
        return Loaded::Corrupt;
    }
    doc = std::move(*parsed);
    return Loaded::Ok;
}

} // namespace

IniSettingsStore::IniSettingsStore() : folder_(DefaultFolder()) {}

IniSettingsStore::IniSettingsStore(std::string folder) : folder_(std::move(folder)) {}

std::string IniSettingsStore::DefaultFolder()
{
    return ConfigHome() + "/sparvik";
}

std::string IniSettingsStore::FileFor(std::string_view appName) const
{
    std::string name;
    for (char c : appName) {
        if (c >= 'A' && c <= 'Z')
            name += static_cast<char>(c - 'A' + 'a');
        else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
                 (c == '.' && !name.empty()))
            name += c;
        else
            name += '_';
    }
    return folder_ + '/' + name + ".ini";
}

std::string IniSettingsStore::GetSetting(std::string_view appName, std::string_view section,
                                         std::string_view key, std::string_view defaultValue) const
{
    RequireName(appName);
    RequireName(section);
    RequireName(key);
    Document doc;
    if (Load(FileFor(appName), doc) != Loaded::Ok)
        return std::string(defaultValue);
    if (Section* s = FindSection(doc, section)) {
        const std::string folded = Fold(key);
        for (const Entry& e : s->entries)
            if (Fold(e.key) == folded)
                return e.value;
    }
    return std::string(defaultValue);
}

bool IniSettingsStore::SaveSetting(std::string_view appName, std::string_view section,
                                   std::string_view key, std::string_view value)
{
    RequireName(appName);
    RequireName(section);
    RequireName(key);
    // A text that is not UTF-8 would make the whole file read as corrupt from then on.
    for (std::string_view text : {section, key, value})
        if (!IsValidUtf8(text))
            return false;
    const std::string path = FileFor(appName);
    if (!QDir().mkpath(QString::fromStdString(folder_)))
        return false;
    const FileLock lock(path);
    if (!lock.Held())
        return false;
    Document doc;
    switch (Load(path, doc)) {
    case Loaded::Unreadable: return false;
    case Loaded::Corrupt:
        if (!SetAside(path))
            return false;
        break;
    case Loaded::Ok:
    case Loaded::Missing: break;
    }
    Section* s = FindSection(doc, section);
    if (!s) {
        doc.push_back({std::string(section), {}});
        s = &doc.back();
    }
    const std::string folded = Fold(key);
    bool replaced = false;
    for (Entry& e : s->entries) {
        if (Fold(e.key) == folded) {
            e.value = value;
            replaced = true;
            break;
        }
    }
    if (!replaced)
        s->entries.push_back({std::string(key), std::string(value)});
    return ReplaceFile(path, Serialize(doc));
}

bool IniSettingsStore::DeleteSetting(std::string_view appName, std::string_view section)
{
    RequireName(appName);
    RequireName(section);
    const std::string path = FileFor(appName);
    if (!QFileInfo::exists(QString::fromStdString(path)))
        return true;
    const FileLock lock(path);
    if (!lock.Held())
        return false;
    Document doc;
    switch (Load(path, doc)) {
    case Loaded::Missing: return true;
    case Loaded::Unreadable: return false;
    case Loaded::Corrupt: return SetAside(path);
    case Loaded::Ok: break;
    }
    const std::string folded = Fold(section);
    const auto before = doc.size();
    std::erase_if(doc, [&](const Section& s) { return Fold(s.name) == folded; });
    if (doc.size() == before)
        return true;
    return ReplaceFile(path, Serialize(doc));
}

namespace {
std::string MemoryKey(std::string_view app, std::string_view section, std::string_view key)
{
    std::string k = Fold(app);
    k += '\0';
    k += Fold(section);
    k += '\0';
    k += Fold(key);
    return k;
}
} // namespace

std::string MemorySettingsStore::GetSetting(std::string_view appName, std::string_view section,
                                            std::string_view key,
                                            std::string_view defaultValue) const
{
    RequireName(appName);
    RequireName(section);
    RequireName(key);
    auto it = values_.find(MemoryKey(appName, section, key));
    return it == values_.end() ? std::string(defaultValue) : it->second;
}

bool MemorySettingsStore::SaveSetting(std::string_view appName, std::string_view section,
                                      std::string_view key, std::string_view value)
{
    RequireName(appName);
    RequireName(section);
    RequireName(key);
    values_[MemoryKey(appName, section, key)] = value;
    return true;
}

bool MemorySettingsStore::DeleteSetting(std::string_view appName, std::string_view section)
{
    RequireName(appName);
    RequireName(section);
    std::string prefix = Fold(appName);
    prefix += '\0';
    prefix += Fold(section);
    prefix += '\0';
    std::erase_if(values_, [&](const auto& kv) { return kv.first.starts_with(prefix); });
    return true;
}

std::size_t MemorySettingsStore::KeyCount(std::string_view appName) const
{
    std::string prefix = Fold(appName);
    prefix += '\0';
    std::size_t n = 0;
    for (const auto& kv : values_)
        if (kv.first.starts_with(prefix))
            ++n;
    return n;
}

} // namespace platform
