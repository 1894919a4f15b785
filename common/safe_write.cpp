#include "common/safe_write.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace common {

namespace {

struct FailureRow {
    WriteFailure failure;
    int number;
    const char* reason;
};

// The one table of write failures: what every writer reports, by number or in words.
constexpr FailureRow kFailures[] = {
    {WriteFailure::NotAFile, 75, "it is a device or a folder, not a file"},
    {WriteFailure::FileLocked, 70, "the file may not be written to"},
    {WriteFailure::NoFolder, 76, "its folder does not exist"},
    {WriteFailure::FolderLocked, 70, "its folder may not be written to"},
    {WriteFailure::DiskFull, 61, "the disk is full"},
    {WriteFailure::DeviceError, 57, "the file could not be written"},
    {WriteFailure::TemporaryGone, 75, "its temporary file was removed before it took the file's place"},
    {WriteFailure::AccessError, 75, "the file cannot be written"},
};

const FailureRow& RowOf(WriteFailure failure)
{
    for (const FailureRow& row : kFailures)
        if (row.failure == failure)
            return row;
    return kFailures[std::size(kFailures) - 1];
}

constexpr const char* kTemporaryMark = ".sparvik-";
constexpr std::size_t kRandomLength = 6;
constexpr int kMaxLinks = 40;
// Room in a file name (NAME_MAX) for the dot, the mark and the random letters.
constexpr std::size_t kMaxNameInTemporary = 255 - 1 - 9 - kRandomLength;

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::string NameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool IsAlnum(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// When the machine booted, in seconds since the epoch: the realtime clock less the time since
// boot, read one right after the other. /proc/stat's btime is cut to whole seconds: a start
// counted from it is up to a second early. 0 when the clocks cannot be read.
double BootTime()
{
    timespec real {};
    timespec sinceBoot {};
    if (::clock_gettime(CLOCK_REALTIME, &real) != 0 || ::clock_gettime(CLOCK_BOOTTIME, &sinceBoot) != 0)
        return 0.0;
    return static_cast<double>(real.tv_sec - sinceBoot.tv_sec) +
           static_cast<double>(real.tv_nsec - sinceBoot.tv_nsec) * 1e-9;
}

// The start of this process in seconds since the epoch, from the kernel's accounts; 0 when
// they cannot be read (then nothing counts as older than the program).
double ProcessStartTime()
{
    static const double start = [] {
        std::ifstream self("/proc/self/stat");
        std::string line;
        if (!std::getline(self, line))
            return 0.0;
        const std::size_t close = line.rfind(')');
        if (close == std::string::npos)
            return 0.0;
        std::istringstream fields(line.substr(close + 1));
        std::string field;
        // Field 22, starttime; the text after ")" begins with field 3.
        for (int i = 3; i <= 22 && fields >> field; ++i) {
        }
        const unsigned long long ticks = std::strtoull(field.c_str(), nullptr, 10);
        const double boot = BootTime();
        const long hz = ::sysconf(_SC_CLK_TCK);
        if (boot <= 0 || hz <= 0 || ticks == 0)
            return 0.0;
        return ProcessStartFromBoot(boot, ticks, hz);
    }();
    return start;
}

struct Candidate {
    std::string name;
    dev_t dev;
    ino_t ino;
};

// Drops the candidates some live process has open.
void KeepThoseOpen(std::vector<Candidate>& candidates)
{
    DIR* proc = ::opendir("/proc");
    if (!proc) {
        candidates.clear();
        return;
    }
    while (const dirent* pid = ::readdir(proc)) {
        if (pid->d_name[0] < '0' || pid->d_name[0] > '9')
            continue;
        const std::string fdFolder = std::string("/proc/") + pid->d_name + "/fd";
        DIR* fds = ::opendir(fdFolder.c_str());
        if (!fds)
            continue;
        while (const dirent* fd = ::readdir(fds)) {
            if (fd->d_name[0] == '.')
                continue;
            struct stat st {};
            if (::stat((fdFolder + "/" + fd->d_name).c_str(), &st) != 0)
                continue;
            std::erase_if(candidates, [&](const Candidate& c) { return c.dev == st.st_dev && c.ino == st.st_ino; });
        }
        ::closedir(fds);
        if (candidates.empty())
            break;
    }
    ::closedir(proc);
}

std::string RandomLetters()
{
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    std::uniform_int_distribution<std::size_t> pick(0, sizeof(kLetters) - 2);
    std::string out;
    for (std::size_t i = 0; i < kRandomLength; ++i)
        out += kLetters[pick(device)];
    return out;
}

} // namespace

double ProcessStartFromBoot(double bootTime, unsigned long long startTicks, long ticksPerSecond)
{
    return bootTime + static_cast<double>(startTicks + 1) / static_cast<double>(ticksPerSecond);
}

int WriteFailureNumber(WriteFailure failure)
{
    return RowOf(failure).number;
}

const char* WriteFailureReason(WriteFailure failure)
{
    return RowOf(failure).reason;
}

WriteFailure WriteFailureOf(int err, bool writing)
{
    switch (err) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return WriteFailure::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY: return WriteFailure::FolderLocked;
    case ENOENT:
    case ENOTDIR: return WriteFailure::NoFolder;
    case EISDIR:
    case ENXIO:
    case ENODEV: return WriteFailure::NotAFile;
    case EIO: return WriteFailure::DeviceError;
    default: return writing ? WriteFailure::DeviceError : WriteFailure::AccessError;
    }
}

FileWriteError::FileWriteError(WriteFailure failure, std::string source)
    : AppError(WriteFailureNumber(failure), std::move(source),
               StandardErrorText(WriteFailureNumber(failure)) + ": " + WriteFailureReason(failure)),
      failure_(failure)
{
}

std::string WriteTargetOf(const std::string& path, const std::string& source)
{
    if (path.empty())
        throw FileWriteError(WriteFailure::AccessError, source);
    std::string current = path;
    bool fileLocked = false;
    for (int links = 0;; ++links) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0) {
            if (errno == ENOENT)
                break; // a new file
            throw FileWriteError(WriteFailureOf(errno, false), source);
        }
        if (!S_ISLNK(st.st_mode)) {
            if (!S_ISREG(st.st_mode))
                throw FileWriteError(WriteFailure::NotAFile, source);
            fileLocked = ::faccessat(AT_FDCWD, current.c_str(), W_OK, AT_EACCESS) != 0;
            break;
        }
        if (links >= kMaxLinks)
            throw FileWriteError(WriteFailure::AccessError, source);
        std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t n = ::readlink(current.c_str(), link.data(), link.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= link.size())
            throw FileWriteError(WriteFailure::AccessError, source);
        link.resize(static_cast<std::size_t>(n));
        current = link.front() == '/' ? link : FolderOf(current) + "/" + link;
    }
    const std::string folder = FolderOf(current);
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0) {
        const WriteFailure failure = WriteFailureOf(errno, false);
        throw FileWriteError(failure == WriteFailure::AccessError ? WriteFailure::NoFolder : failure, source);
    }
    if (!S_ISDIR(st.st_mode))
        throw FileWriteError(WriteFailure::NoFolder, source);
    // The new file is made in the folder: a folder the user may not write stops the write
    // whatever its file allows, and is the one reason given.
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
        throw FileWriteError(WriteFailure::FolderLocked, source);
    if (fileLocked)
        throw FileWriteError(WriteFailure::FileLocked, source);
    return current;
}

std::string TemporaryNamePrefix(std::string_view fileName)
{
    return "." + std::string(fileName.substr(0, kMaxNameInTemporary)) + kTemporaryMark;
}

bool IsTemporaryNameOf(std::string_view entry, std::string_view fileName)
{
    const std::string prefix = TemporaryNamePrefix(fileName);
    if (entry.size() != prefix.size() + kRandomLength || !entry.starts_with(prefix))
        return false;
    for (char c : entry.substr(prefix.size()))
        if (!IsAlnum(c))
            return false;
    return true;
}

namespace {

// Removes the temporary files of `target` of this user that no live process has open and
// that `old` accepts by their modification time.
template <typename Old>
void RemoveTemporariesOf(const std::string& target, Old old)
{
    const std::string folder = FolderOf(target);
    const std::string name = NameOf(target);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    std::vector<Candidate> candidates;
    while (const dirent* entry = ::readdir(dir)) {
        if (!IsTemporaryNameOf(entry->d_name, name))
            continue;
        struct stat st {};
        if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
            st.st_uid != ::geteuid())
            continue;
        const double modified = static_cast<double>(st.st_mtim.tv_sec) + static_cast<double>(st.st_mtim.tv_nsec) * 1e-9;
        if (old(modified))
            candidates.push_back({entry->d_name, st.st_dev, st.st_ino});
    }
    if (!candidates.empty())
        KeepThoseOpen(candidates);
    for (const Candidate& c : candidates)
        ::unlinkat(::dirfd(dir), c.name.c_str(), 0);
    ::closedir(dir);
}

} // namespace

void RemoveStaleTemporaries(const std::string& target)
{
    const double start = ProcessStartTime();
    if (start <= 0)
        return;
    RemoveTemporariesOf(target, [start](double modified) { return modified < start; });
}

void RemoveClosedTemporaries(const std::string& target)
{
    RemoveTemporariesOf(target, [](double) { return true; });
}

ReplacingFile::ReplacingFile(const std::string& path, std::string source) : source_(std::move(source))
{
    target_ = WriteTargetOf(path, source_);
    struct stat st {};
    if (::stat(target_.c_str(), &st) == 0) {
        mode_ = st.st_mode & 07777;
        keepMode_ = true;
    }
    RemoveStaleTemporaries(target_);
    const std::string prefix = FolderOf(target_) + "/" + TemporaryNamePrefix(NameOf(target_));
    // While it is written only its owner may need more than the file it replaces allows; a
    // new file takes the umask's permissions from the start.
    const mode_t createMode = keepMode_ ? static_cast<mode_t>((mode_ & 0777) | 0600) : 0666;
    for (int attempt = 0; fd_ < 0 && attempt < 100; ++attempt) {
        temp_ = prefix + RandomLetters();
        fd_ = ::open(temp_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, createMode);
        if (fd_ < 0 && errno != EEXIST) {
            const int err = errno;
            temp_.clear();
            throw FileWriteError(WriteFailureOf(err, false), source_);
        }
    }
    if (fd_ < 0) {
        temp_.clear();
        throw FileWriteError(WriteFailure::AccessError, source_);
    }
}

ReplacingFile::~ReplacingFile()
{
    Discard();
}

void ReplacingFile::Discard()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temp_.empty()) {
        ::unlink(temp_.c_str());
        temp_.clear();
    }
}

void ReplacingFile::Fail(WriteFailure failure)
{
    Discard();
    throw FileWriteError(failure, source_);
}

void ReplacingFile::Write(std::string_view bytes)
{
    if (fd_ < 0)
        Fail(WriteFailure::AccessError);
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            Fail(n < 0 ? WriteFailureOf(errno, true) : WriteFailure::DeviceError);
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

void ReplacingFile::FailCutShort()
{
    // More than a block or two, so it needs room the file does not have yet.
    constexpr std::size_t kProbeBytes = 64 * 1024;
    if (fd_ >= 0 && ::lseek(fd_, 0, SEEK_END) >= 0)
        Write(std::string(kProbeBytes, '\0'));
    Fail(WriteFailure::DeviceError);
}

void ReplacingFile::Flush()
{
    if (fd_ < 0)
        Fail(WriteFailure::AccessError);
    // The writes of a writer that opened the file by its name reach the disk too: fsync is
    // of the file, not of this handle.
    if (::fsync(fd_) != 0)
        Fail(WriteFailureOf(errno, true));
    if (keepMode_)
        ::fchmod(fd_, static_cast<mode_t>(mode_));
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0)
        Fail(WriteFailureOf(errno, true));
}

void ReplacingFile::Commit()
{
    if (fd_ >= 0)
        Flush();
    else if (temp_.empty())
        Fail(WriteFailure::AccessError);
    if (::rename(temp_.c_str(), target_.c_str()) != 0) {
        const int err = errno;
        struct stat st {};
        // Both a missing folder and a missing temporary file say "no such file".
        const bool removed = err == ENOENT && ::lstat(temp_.c_str(), &st) != 0 && errno == ENOENT &&
                             ::stat(FolderOf(target_).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
        Fail(removed ? WriteFailure::TemporaryGone : WriteFailureOf(err, false));
    }
    temp_.clear();
}

void ReplaceWholeFile(const std::string& path, std::string_view bytes, const std::string& source)
{
    ReplacingFile file(path, source);
    file.Write(bytes);
    file.Commit();
}

} // namespace common
