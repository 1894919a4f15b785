/*
 * Turns a memory window layout into the bytes of a text file and back, and does the disk work
 * around that. Writing builds the complete byte string first and only then hands it to the file
 * replacer; reading loads the whole file into a string and parses it line by line in the same
 * fixed order. Failures travel as numbered errors, which a separate lookup turns into wording for
 * the user. Two small helpers derive a caption from a path.
 */
#include "calculator/core/mem_file.h"

#include <cstdio>
#include <string>
#include <fstream>
#include <sstream>

#include <sys/stat.h>

#include "common/cp1252.h"
#include "common/error.h"
#include "common/numbers.h"
#include "common/numtext.h"
#include "common/safe_write.h"

namespace calculator {
namespace {

constexpr const char* kSource = "Quillo";
constexpr int kInvalidCall = 5;
constexpr int kOverflow = 6; // raised by common::ToInt16
constexpr int kSubscript = 9;
constexpr int kFileNotFound = 53;
constexpr int kPastEnd = 62;
constexpr int kPermission = 70;
constexpr int kAccess = 75;
constexpr int kPathNotFound = 76;

bool HasLineBreak(std::string_view text)
{
    // Either character alone counts, because the reader also ends a line at a lone CR or LF.
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// The one place that writes a line: Windows-1252 bytes and CR LF.
void PutLine(std::string& out, std::string_view text)
{
    out += common::ToCp1252(text);
    out += "\r\n";
}

// Reads the file's lines one at a time, as the runtime's line input does.
class LineReader {
public:
    explicit LineReader(std::string_view bytes) : bytes_(bytes) {}

    std::string Next()
    {
        // Only the end of the bytes raises: an empty line in between comes back as an empty text,
        // so a memory with an empty name or value survives the round trip.
        if (at_ >= bytes_.size())
            throw common::AppError(kPastEnd, kSource);
        const std::size_t end = bytes_.find_first_of("\r\n", at_);
        std::string_view line = bytes_.substr(at_, end == std::string_view::npos ? end : end - at_);
        if (end == std::string_view::npos)
            at_ = bytes_.size();
        else if (bytes_[end] == '\r' && end + 1 < bytes_.size() && bytes_[end + 1] == '\n')
            at_ = end + 2;
        else
            at_ = end + 1;
        return common::FromCp1252(line);
    }

    std::int16_t NextNumber() { return common::ToInt16(common::LeadingNumber(Next())); }

private:
    // A view, not a copy: the bytes must outlive the reader.
    std::string_view bytes_;
    std::size_t at_ = 0;
};

} // namespace

std::string MemoryFileBytes(const MemoryFile& file)
{
    // Every text is checked before any output is built, so a refused file yields no partial bytes.
    for (const MemoryFileMemory& m : file.memories)
        if (HasLineBreak(m.name) || HasLineBreak(m.value))
            throw common::AppError(kInvalidCall, kSource);
    std::string out;
    // The frame's numbers are Singles: written with a Single's digits and a trailing blank.
    for (double v : {file.left, file.top, file.width, file.height})
        PutLine(out, common::NumberText(common::ToSingle(v), common::kSingleDigits) + " ");
    PutLine(out, common::NumberText(static_cast<double>(file.memories.size())));
    PutLine(out, common::NumberText(file.memoryWidth));
    for (const MemoryFileMemory& m : file.memories) {
        PutLine(out, m.name);
        PutLine(out, m.value);
    }
    return out;
}

MemoryFile ParseMemoryFile(std::string_view bytes)
{
    LineReader in(bytes);
    MemoryFile file;
    file.left = in.NextNumber();
    file.top = in.NextNumber();
    file.width = in.NextNumber();
    file.height = in.NextNumber();
    const int count = in.NextNumber();
    file.memoryWidth = in.NextNumber();
    // Tested after the width is read, so a file that stops right after a count of -1 raises 62,
    // not 9.
    if (count < 0)
        throw common::AppError(kSubscript, kSource);
    // Lines after the last counted memory are ignored.
    for (int k = 0; k < count; ++k) {
        MemoryFileMemory m;
        m.name = in.Next();
        m.value = in.Next();
        file.memories.push_back(std::move(m));
    }
    return file;
}

std::string MemoryFileReadProblem(int errorNumber)
{
    switch (errorNumber) {
    case kPastEnd: return "the file ends before all the memories it lists";
    case kOverflow: return "a place or size in it is out of range";
    case kSubscript: return "its number of memories is negative";
    case kFileNotFound: return "the file no longer exists";
    case kPathNotFound: return "its folder no longer exists";
    case kPermission: return "you may not read it";
    case kAccess: return "it cannot be read";
    default: return common::StandardErrorText(errorNumber);
    }
}

bool MemoryFileExists(const std::string& path)
{
    // stat follows links, so a link to a regular file counts as existing.
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

MemoryFile ReadMemoryFile(const std::string& path)
{
    if (!MemoryFileExists(path))
        throw common::AppError(kFileNotFound, kSource);
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw common::AppError(kAccess, kSource);
    std::ostringstream bytes;
    // An empty file leaves the string empty, and the parser then raises 62 at its first line.
    bytes << in.rdbuf();
    if (in.bad())
        throw common::AppError(kAccess, kSource);
    return ParseMemoryFile(bytes.str());
}

void WriteMemoryFile(const std::string& path, const MemoryFile& file)
{
    // The bytes are made before the replacer runs, so error 5 leaves an existing file untouched.
    common::ReplaceWholeFile(path, MemoryFileBytes(file), kSource);
}

std::string FileTitle(std::string_view path)
{
    const std::size_t slash = path.find_last_of("\\/");
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string MemoryFileCaption(std::string_view path)
{
    std::string title = FileTitle(path);
    // The folder is already gone, so its dots don't matter: "a.b/deck.old.mem" gives "deck", while
    // ".mem" gives an empty caption.
    if (const std::size_t dot = title.find('.'); dot != std::string::npos)
        title.erase(dot);
    return title;
}

} // namespace calculator
