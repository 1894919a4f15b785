#include "platform/settings_store.h"

#include "common/error.h"
#include "common/safe_write.h"
#include "platform/file_io.h"

#include <QAbstractEventDispatcher>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QString>
#include <QStringDecoder>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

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

// How long a change waits for another program's change of the same file, and the age at
// which a lock file counts as stale (its program died or hangs): a change takes milliseconds.
constexpr std::chrono::milliseconds kLockWait{1000};
constexpr std::chrono::milliseconds kStaleLock{10000};
// How often a waiting change looks at the lock again: in short steps during a user's second,
// so that changes queued up follow each other; more slowly in the long wait at the end.
constexpr std::chrono::milliseconds kLockPoll{2};
constexpr std::chrono::milliseconds kLongLockPoll{20};
// How often held changes are tried again while the store's thread runs its event loop.
constexpr std::chrono::milliseconds kRetryStep{50};

bool Older(const struct stat& st, std::chrono::milliseconds age)
{
    const auto mtime = std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::seconds(st.st_mtim.tv_sec) + std::chrono::nanoseconds(st.st_mtim.tv_nsec)));
    const auto now = std::chrono::system_clock::now();
    // A time ahead of the clock by as much counts too: the clock was set back.
    return now - mtime > age || mtime - now > age;
}

// The name of the program a process runs, as a lock file names it: the name of its file, also
// while that file has been replaced on the disk (an update) or removed. Empty when it cannot
// be read (another user's process, a kernel thread).
constexpr std::string_view kDeleted = " (deleted)";

std::string ProgramOf(const std::string& process)
{
    char exe[4096];
    const ssize_t n = ::readlink(("/proc/" + process + "/exe").c_str(), exe, sizeof exe - 1);
    if (n <= 0)
        return {};
    std::string path(exe, static_cast<std::size_t>(n));
    if (path.ends_with(kDeleted))
        path.resize(path.size() - kDeleted.size());
    return path.substr(path.rfind('/') + 1);
}

// Whether the program a lock file names is gone: it names this machine and a process that is
// no more, a zombie (dead but not yet reaped), or one that runs another program (the number
// was taken again after its program was killed). A lock that names none, or another machine,
// is known stale only by its age. `seen` is the file looked at, so that a new lock put in its
// place meanwhile is not judged by the old one's words. The open does not wait: a pipe or a
// device put at the lock's name after the look would hold it (and the change) for good, so
// anything but a regular file is not read, and the next look at the name says why.
// `beforeReading` runs between the look and the open (a test's seam).
bool OwnerGone(const std::string& lockPath, const struct stat& seen, const std::function<void()>& beforeReading)
{
    if (beforeReading)
        beforeReading();
    const int fd = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return false;
    struct stat st {};
    char text[512];
    ssize_t n = -1;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_ino == seen.st_ino && st.st_dev == seen.st_dev)
        n = ::read(fd, text, sizeof text);
    ::close(fd);
    if (n <= 0)
        return false;
    const QList<QByteArray> lines = QByteArray(text, static_cast<qsizetype>(n)).split('\n');
    if (lines.size() < 3 || lines[2] != QSysInfo::machineHostName().toUtf8())
        return false;
    bool ok = false;
    const qlonglong pid = lines[0].toLongLong(&ok);
    if (!ok || pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return false;
    // EPERM: it runs, as another user.
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM)
        return errno == ESRCH;
    const std::string process = std::to_string(pid);
    std::string stat;
    if (ReadWholeFile("/proc/" + process + "/stat", stat) != ReadResult::Ok)
        return false;
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos || close + 2 >= stat.size())
        return false;
    if (stat[close + 2] == 'Z')
        return true;
    // A writer that takes the name from its file's link as it stands names a removed file so.
    std::string named = lines[1].toStdString();
    if (named.ends_with(kDeleted))
        named.resize(named.size() - kDeleted.size());
    if (named.empty())
        return false;
    const std::string program = ProgramOf(process);
    if (!program.empty())
        return program != named;
    // A process whose file this user may not look at: its short name, the first 15 bytes of
    // its file's name (in /proc/<pid>/stat between the brackets).
    constexpr std::size_t kShortName = 15;
    const std::size_t open = stat.find('(');
    if (open == std::string::npos || open >= close)
        return false;
    return stat.substr(open + 1, close - open - 1) != named.substr(0, kShortName);
}

bool Stale(const std::string& lockPath, const struct stat& st, const std::function<void()>& beforeReading)
{
    return Older(st, kStaleLock) || OwnerGone(lockPath, st, beforeReading);
}

// Removes a stale lock file, under the guard file that QLockFile takes for its own removals,
// so two programs never remove at once; a lock put in place between the look and the move is
// given back. True when the stale file is gone.
bool TakeOverStale(const std::string& lockPath, const std::function<void()>& beforeReading)
{
    QLockFile guard(QString::fromStdString(lockPath) + QStringLiteral(".rmlock"));
    if (!guard.tryLock(0))
        return false;
    struct stat seen {};
    if (::lstat(lockPath.c_str(), &seen) != 0 || !S_ISREG(seen.st_mode) || !Stale(lockPath, seen, beforeReading))
        return false;
    const std::string aside = lockPath + ".stale";
    if (::rename(lockPath.c_str(), aside.c_str()) != 0)
        return false;
    struct stat moved {};
    const bool same = ::lstat(aside.c_str(), &moved) == 0 && moved.st_ino == seen.st_ino && moved.st_dev == seen.st_dev;
    if (!same)
        static_cast<void>(::link(aside.c_str(), lockPath.c_str()));
    ::unlink(aside.c_str());
    return same;
}

// What a lock file says of its program, in the words QLockFile writes and reads: its number,
// its name and its machine.
std::string OwnerText()
{
    return std::to_string(::getpid()) + '\n' + ProgramOf("self") + '\n' + QSysInfo::machineHostName().toStdString() +
           '\n';
}

// Whether the disk of `path` has no room left for the user.
bool DiskFull(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, std::max<std::size_t>(slash, 1));
    struct statvfs fs {};
    return ::statvfs(folder.c_str(), &fs) == 0 && (fs.f_bavail == 0 || fs.f_favail == 0);
}

// Six letters or digits, as the temporary-name form ends.
std::string RandomLetters()
{
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string out;
    for (int i = 0; i < 6; ++i)
        out += kLetters[QRandomGenerator::global()->bounded(static_cast<int>(sizeof kLetters - 1))];
    return out;
}

enum class Locked { Held, Busy, Refused };

// The read-change-replace of one file, guarded against other programs doing the same at the
// same time (each would otherwise write back the file it read, without the other's change).
// The lock file is made as QLockFile makes it (created only where none is, held under a
// native lock, naming its program), but kept open, so that the file is known for this lock's
// own however long the program was stopped: a lock taken over as stale meanwhile is another
// file, and it is neither written under nor removed.
class FileLock {
public:
    // `beforeReading` runs wherever a look at another program's lock is followed by a read of
    // its words (a test's seam).
    FileLock(const std::string& path, std::chrono::milliseconds wait, const std::function<void()>& beforeReading)
        : path_(path + ".lock")
    {
        const auto start = std::chrono::steady_clock::now();
        const QDeadlineTimer deadline(wait);
        for (;;) {
            const int err = TryTake();
            if (err == 0) {
                state_ = Locked::Held;
                // What a program killed while it made its lock file left.
                common::RemoveClosedTemporaries(path_);
                return;
            }
            switch (err) {
            case EEXIST: break;
            case EACCES:
            case EPERM:
            case EROFS:
                why_ = common::WriteFailureReason(common::WriteFailure::FolderLocked);
                return;
            default:
                why_ = DiskFull(path_) ? common::WriteFailureReason(common::WriteFailure::DiskFull)
                                       : "its lock \"" + path_ + "\" cannot be made";
                return;
            }
            struct stat st {};
            if (::lstat(path_.c_str(), &st) == 0) {
                // A folder (or anything but a file) of that name never goes away by waiting.
                if (!S_ISREG(st.st_mode)) {
                    why_ = "its lock \"" + path_ + (S_ISDIR(st.st_mode) ? "\" is a folder, not a file" : "\" is not a file");
                    return;
                }
                if (Stale(path_, st, beforeReading) && TakeOverStale(path_, beforeReading))
                    continue;
            }
            if (deadline.hasExpired()) {
                state_ = Locked::Busy;
                return;
            }
            const bool longWait = std::chrono::steady_clock::now() - start > kLockWait;
            QThread::msleep(static_cast<unsigned long>((longWait ? kLongLockPoll : kLockPoll).count()));
        }
    }
    ~FileLock()
    {
        if (fd_ < 0)
            return;
        if (StillHeld())
            ::unlink(path_.c_str());
        ::close(fd_);
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    Locked State() const { return state_; }
    // Why a Refused lock can never be taken.
    const std::string& Why() const { return why_; }
    // Whether the lock file is still the one this lock made: while this program was stopped,
    // another may have taken it over as stale (and let go of it since).
    bool StillHeld() const
    {
        struct stat st {};
        return fd_ >= 0 && ::lstat(path_.c_str(), &st) == 0 && st.st_ino == ino_ && st.st_dev == dev_;
    }

private:
    // 0 when the lock is made, else the error number of why not (EEXIST: another has it).
    // The lock file is written under a temporary name and then linked to the lock's name,
    // which fails where one is: a lock file never stands there without its owner's words,
    // wherever its program is stopped or killed.
    int TryTake()
    {
        // Most looks find the lock taken: nothing is made for them.
        struct stat taken {};
        if (::lstat(path_.c_str(), &taken) == 0)
            return EEXIST;
        const std::size_t slash = path_.rfind('/');
        const std::string prefix =
            path_.substr(0, slash + 1) + common::TemporaryNamePrefix(std::string_view(path_).substr(slash + 1));
        std::string temp;
        int fd = -1;
        for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
            temp = prefix + RandomLetters();
            fd = ::open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd < 0 && errno != EEXIST)
                return errno;
        }
        if (fd < 0)
            return EIO;
        int err = Own(fd);
        if (err == 0 && ::link(temp.c_str(), path_.c_str()) != 0)
            err = errno;
        ::unlink(temp.c_str());
        if (err == 0)
            return 0;
        ::close(fd);
        fd_ = -1;
        // A file system without hard links: the lock file is made under its own name, as
        // QLockFile makes it.
        if (err == EPERM || err == ENOTSUP || err == ENOSYS)
            return TakeByName();
        return err;
    }

    int TakeByName()
    {
        const int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0)
            return errno;
        const int err = Own(fd);
        if (err != 0) {
            ::unlink(path_.c_str());
            ::close(fd);
            fd_ = -1;
        }
        return err;
    }

    // Makes the new file `fd` this lock's: held under a native lock (as QLockFile holds its
    // own: its removal of a stale lock leaves a held one alone), its owner's words written,
    // and known by its inode. 0, or the error number of why not (never EEXIST).
    int Own(int fd)
    {
        static_cast<void>(::flock(fd, LOCK_EX | LOCK_NB));
        const std::string text = OwnerText();
        std::size_t done = 0;
        while (done < text.size()) {
            const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                const int err = n < 0 ? errno : EIO;
                return err == EEXIST ? EIO : err;
            }
            done += static_cast<std::size_t>(n);
        }
        struct stat st {};
        if (::fstat(fd, &st) != 0)
            return errno == EEXIST ? EIO : errno;
        fd_ = fd;
        dev_ = st.st_dev;
        ino_ = st.st_ino;
        return 0;
    }

    std::string path_;
    int fd_ = -1;
    dev_t dev_ = 0;
    ino_t ino_ = 0;
    Locked state_ = Locked::Refused;
    std::string why_;
};

// What the owner is told of a change that cannot be written.
std::string RefusalText(const std::string& path, const std::string& reason)
{
    return "Settings cannot be saved in \"" + path + "\": " + reason + ".";
}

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

using Change = IniSettingsStore::Change;

void Apply(Document& doc, const Change& change)
{
    if (change.deletes) {
        const std::string folded = Fold(change.section);
        std::erase_if(doc, [&](const Section& s) { return Fold(s.name) == folded; });
        return;
    }
    Section* s = FindSection(doc, change.section);
    if (!s) {
        doc.push_back({change.section, {}});
        s = &doc.back();
    }
    const std::string folded = Fold(change.key);
    for (Entry& e : s->entries) {
        if (Fold(e.key) == folded) {
            e.value = change.value;
            return;
        }
    }
    s->entries.push_back({change.key, change.value});
}

// Adds a change to those held for a file: a key saved again takes its new text in its place,
// and a removed section drops what was held for it; so the list stays as short as the keys
// it touches and still gives, in order, what the changes one by one would have.
void Hold(std::vector<Change>& held, const Change& change)
{
    const std::string section = Fold(change.section);
    if (change.deletes) {
        std::erase_if(held, [&](const Change& c) { return Fold(c.section) == section; });
        held.push_back(change);
        return;
    }
    const std::string key = Fold(change.key);
    for (Change& c : held) {
        if (!c.deletes && Fold(c.section) == section && Fold(c.key) == key) {
            c.value = change.value;
            return;
        }
    }
    held.push_back(change);
}

} // namespace

void SettingsStore::TellRefused(const std::string& text) const
{
    if (onRefused_)
        onRefused_(text);
    else
        std::fprintf(stderr, "%s\n", text.c_str());
}

IniSettingsStore::IniSettingsStore() : folder_(DefaultFolder()) {}

IniSettingsStore::IniSettingsStore(std::string folder) : folder_(std::move(folder)) {}

IniSettingsStore::~IniSettingsStore()
{
    // The last chance for the changes another program's lock kept out: wait for that lock
    // until it is stale, and take it over then.
    retry_.reset();
    try {
        const auto deadline = std::chrono::steady_clock::now() + kStaleLock + kLockWait;
        std::vector<std::string> paths;
        for (const auto& [path, changes] : held_)
            paths.push_back(path);
        for (const std::string& path : paths) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            Outcome outcome = Commit(path, nullptr, std::max(left, std::chrono::milliseconds(0)));
            if (outcome.result == SaveResult::Held)
                outcome = Refuse(path, "another program kept its lock \"" + path + ".lock\" past the time it goes stale");
            if (outcome.result == SaveResult::Refused)
                TellRefused(outcome.refusal);
        }
    } catch (...) {
    }
}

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
    const std::string path = FileFor(appName);
    Document doc;
    const Loaded loaded = Load(path, doc);
    const auto held = held_.find(path);
    if (held != held_.end())
        for (const Change& c : held->second)
            Apply(doc, c);
    else if (loaded != Loaded::Ok)
        return std::string(defaultValue);
    if (Section* s = FindSection(doc, section)) {
        const std::string folded = Fold(key);
        for (const Entry& e : s->entries)
            if (Fold(e.key) == folded)
                return e.value;
    }
    return std::string(defaultValue);
}

IniSettingsStore::Outcome IniSettingsStore::Refuse(const std::string& path, const std::string& reason)
{
    held_.erase(path);
    return {SaveResult::Refused, RefusalText(path, reason)};
}

IniSettingsStore::Outcome IniSettingsStore::Commit(const std::string& path, const Change* change,
                                                   std::chrono::milliseconds wait)
{
    // A program stopped for the time a lock goes stale loses its lock each time; it gives up
    // after a few, rather than write back a file another program changed.
    constexpr int kTakenOverTries = 3;
    for (int tries = 1;; ++tries) {
        const FileLock lock(path, wait, beforeReadingLock_);
        switch (lock.State()) {
        case Locked::Busy:
            if (change)
                Hold(held_[path], *change);
            return {SaveResult::Held, {}};
        case Locked::Refused: return Refuse(path, lock.Why());
        case Locked::Held: break;
        }
        // A writer that lost this lock (stopped until it went stale) may have its new file
        // written and be about to rename it: once that file is gone it cannot. A killed
        // writer's goes too, also where nothing is written; a name that cannot be written is
        // no concern here.
        try {
            common::RemoveClosedTemporaries(common::WriteTargetOf(path));
        } catch (const common::FileWriteError&) {
        }
        Document doc;
        switch (Load(path, doc)) {
        case Loaded::Unreadable: {
            struct stat st {};
            const bool notAFile = ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
            return Refuse(path, notAFile ? common::WriteFailureReason(common::WriteFailure::NotAFile) : "it cannot be read");
        }
        case Loaded::Corrupt:
            if (!SetAside(path))
                return Refuse(path, "it cannot be read as settings and cannot be set aside");
            break;
        case Loaded::Ok:
        case Loaded::Missing: break;
        }
        const std::string before = Serialize(doc);
        const auto held = held_.find(path);
        if (held != held_.end())
            for (const Change& c : held->second)
                Apply(doc, c);
        if (change)
            Apply(doc, *change);
        const std::string after = Serialize(doc);
        if (after != before) {
            // Whether the lock was taken over while the file was written: the file read may
            // since hold another program's change, so this one is not put in its place.
            bool lost = false;
            try {
                common::ReplacingFile file(path);
                file.Write(after);
                // Looked at after the slow part, right before the rename.
                file.Flush();
                lost = !lock.StillHeld();
                if (!lost) {
                    if (beforeReplacing_)
                        beforeReplacing_();
                    file.Commit();
                }
            } catch (const common::FileWriteError& e) {
                // Taken over between the look and the rename, its file was removed.
                if (lock.StillHeld())
                    return Refuse(path, e.reason());
                lost = true;
            } catch (const common::AppError&) {
                return Refuse(path, common::WriteFailureReason(common::WriteFailure::AccessError));
            }
            if (lost) {
                if (tries < kTakenOverTries)
                    continue;
                return Refuse(path, "another program took its lock \"" + path + ".lock\" over each time it was written");
            }
        }
        held_.erase(path);
        return {SaveResult::Written, {}};
    }
}

SaveResult IniSettingsStore::Save(const std::string& path, const Change& change)
{
    const auto now = std::chrono::steady_clock::now();
    const Outcome outcome = Commit(path, &change, now < noWaitUntil_ ? std::chrono::milliseconds(0) : kLockWait);
    switch (outcome.result) {
    case SaveResult::Held:
        noWaitUntil_ = std::chrono::steady_clock::now() + kLockWait;
        ScheduleRetry();
        break;
    case SaveResult::Written: noWaitUntil_ = {}; break;
    case SaveResult::Refused: TellRefused(outcome.refusal); break;
    }
    return outcome.result;
}

void IniSettingsStore::ScheduleRetry()
{
    if (!QAbstractEventDispatcher::instance())
        return;
    if (!retry_) {
        retry_ = std::make_unique<QTimer>();
        retry_->setInterval(static_cast<int>(kRetryStep.count()));
        QObject::connect(retry_.get(), &QTimer::timeout, [this] { RetryHeld(); });
    }
    if (!retry_->isActive())
        retry_->start();
}

void IniSettingsStore::RetryHeld()
{
    std::vector<std::string> paths;
    for (const auto& [path, changes] : held_)
        paths.push_back(path);
    std::vector<std::string> refusals;
    for (const std::string& path : paths) {
        const Outcome outcome = Commit(path, nullptr, std::chrono::milliseconds(0));
        if (outcome.result == SaveResult::Refused)
            refusals.push_back(outcome.refusal);
    }
    if (held_.empty() && retry_)
        retry_->stop();
    // Told last: the listener may show a message, whose own event loop comes back here.
    for (const std::string& text : refusals)
        TellRefused(text);
}

SaveResult IniSettingsStore::SaveSetting(std::string_view appName, std::string_view section,
                                         std::string_view key, std::string_view value)
{
    RequireName(appName);
    RequireName(section);
    RequireName(key);
    const std::string path = FileFor(appName);
    // A text that is not UTF-8 would make the whole file read as corrupt from then on.
    for (std::string_view text : {section, key, value}) {
        if (!IsValidUtf8(text)) {
            TellRefused(RefusalText(path, "a text to be saved is not UTF-8"));
            return SaveResult::Refused;
        }
    }
    if (!QDir().mkpath(QString::fromStdString(folder_))) {
        TellRefused(RefusalText(path, "its folder cannot be made"));
        return SaveResult::Refused;
    }
    return Save(path, Change{std::string(section), std::string(key), std::string(value), false});
}

SaveResult IniSettingsStore::DeleteSetting(std::string_view appName, std::string_view section)
{
    RequireName(appName);
    RequireName(section);
    const std::string path = FileFor(appName);
    if (!held_.contains(path) && !QFileInfo::exists(QString::fromStdString(path)))
        return SaveResult::Written;
    return Save(path, Change{std::string(section), {}, {}, true});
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

SaveResult MemorySettingsStore::SaveSetting(std::string_view appName, std::string_view section,
                                            std::string_view key, std::string_view value)
{
    RequireName(appName);
    RequireName(section);
    RequireName(key);
    values_[MemoryKey(appName, section, key)] = value;
    return SaveResult::Written;
}

SaveResult MemorySettingsStore::DeleteSetting(std::string_view appName, std::string_view section)
{
    RequireName(appName);
    RequireName(section);
    std::string prefix = Fold(appName);
    prefix += '\0';
    prefix += Fold(section);
    prefix += '\0';
    std::erase_if(values_, [&](const auto& kv) { return kv.first.starts_with(prefix); });
    return SaveResult::Written;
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
