#include "platform/file_io.h"

#include <cerrno>
#include <cstdint>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/safe_write.h"

namespace platform {

ReadResult ReadWholeFile(const std::string& path, std::string& bytes, std::size_t maxBytes)
{
    bytes.clear();
    if (path.empty())
        return ReadResult::Missing;
    // The name is opened once and the open judged, with no look at the name before it: a pipe
    // or a device put at the name after a look would hold the read (and the program) for good.
    // The open does not wait, and anything but a regular file is not read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return errno == ENOENT || errno == ENOTDIR ? ReadResult::Missing : ReadResult::Unreadable;
    const auto closed = [fd](ReadResult r) {
        ::close(fd);
        return r;
    };
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return closed(ReadResult::Unreadable);
    if (static_cast<uintmax_t>(st.st_size) > maxBytes)
        return closed(ReadResult::TooLarge);
    // A file that grew since it was measured is read no further than the limit allows.
    std::string data;
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return closed(ReadResult::Unreadable);
        if (n == 0)
            break;
        data.append(chunk, static_cast<std::size_t>(n));
        if (data.size() > maxBytes)
            return closed(ReadResult::TooLarge);
    }
    ::close(fd);
    bytes = std::move(data);
    return ReadResult::Ok;
}

bool ReplaceFile(const std::string& path, const std::string& bytes)
{
    try {
        common::ReplaceWholeFile(path, bytes);
        return true;
    } catch (const common::AppError&) {
        return false;
    }
}

} // namespace platform
