/*
 * Loads a tip file once and steps through its lines in a ring. LoadTips takes the file in whole,
 * has SplitTipLines cut it into tips and then lets ShowNextTip advance the number, which
 * CurrentTip turns into an index. The number starts at 0, before the first tip, so the first
 * successful load lands on tip 1.
 */
#include "dialogs/tip_list.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

#include "common/cp1252.h"
#include "platform/folders.h"

namespace dialogs {
namespace {

std::optional<std::string> ReadWholeFile(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::string bytes;
    char buffer[4096];
    for (;;) {
        // A read may return fewer bytes than asked, so only 0 ends the file; one interrupted by a
        // signal (EINTR) is simply tried again.
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0) {
            bytes.append(buffer, static_cast<std::size_t>(got));
        } else if (got == 0) {
            break;
        } else if (errno != EINTR) {
            ::close(fd);
            return std::nullopt;
        }
    }
    ::close(fd);
    return bytes;
}

} // namespace

std::vector<std::string> SplitTipLines(std::string_view bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // "A\r\n\r\nB" gives "A", "" and "B". A line end closing the file leaves start at the size, so
    // no empty tip follows it.
    while (start < bytes.size()) {
        const std::size_t cr = bytes.find('\r', start);
        if (cr == std::string_view::npos) {
            lines.push_back(common::FromCp1252(bytes.substr(start)));
            break;
        }
        lines.push_back(common::FromCp1252(bytes.substr(start, cr - start)));
        start = cr + 1;
        if (start < bytes.size() && bytes[start] == '\n')
            ++start;
    }
    return lines;
}

bool TipList::LoadTips(const std::string& sFile)
{
    if (sFile.empty() || !platform::NormalFileExists(sFile))
        return false;
    // An empty file also sets read_, so it is not read again.
    if (!read_) {
        // A file that cannot be opened or read counts as missing; no half-read list is kept.
        const std::optional<std::string> bytes = ReadWholeFile(sFile);
        if (!bytes)
            return false;
        m_Tips = SplitTipLines(*bytes);
        read_ = true;
    }
    ShowNextTip();
    return true;
}

void TipList::ShowNextTip()
{
    ++m_CurrentTip;
    // With three tips, 3 steps to 4 and wraps to 1. With none the number stays at 1, which is why
    // CurrentTip tests for an empty list before indexing.
    if (m_CurrentTip > static_cast<int32_t>(m_Tips.size()))
        m_CurrentTip = 1;
}

std::optional<std::string> TipList::CurrentTip() const
{
    if (m_Tips.empty() || m_CurrentTip < 1)
        return std::nullopt;
    return m_Tips[static_cast<std::size_t>(m_CurrentTip - 1)];
}

} // namespace dialogs
