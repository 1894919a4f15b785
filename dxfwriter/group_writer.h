#pragma once
// The one funnel every DXF group goes through: the value forms of the file are decided here,
// once, and the output file keeps its error state here, so no write error is lost.
//
// A group is two lines, a code line and a value line, each ending in CR LF. A group is written
// whole or not at all. A number that is not finite has no text form: it is a failed write
// ("Overflow"), like a full disk, so nothing more is written and CloseDXF raises the error.

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "dxfwriter/dxf_errors.h"
#include "dxfwriter/var_number.h"

namespace dxfwriter {

// The text forms of the values.
namespace form {

// Code line: the group code right-aligned in 3 characters (" 10", "  0").
std::string Code(int code);
// Flags and colour numbers right-aligned in 6 characters ("     1", "    12").
std::string Integer(int value);
// Sizes: at least one digit before the point, one to four after ("0.0###"): 1 -> "1.0".
std::optional<std::string> Size(VarNumber value);
// Coordinates and angles: exactly two decimals, no grouping: -0.5 -> "-0.50".
std::optional<std::string> Coordinate(VarNumber value);
// The size and coordinate forms in one conversion: the number's own decimal digits (7
// significant for a Single, 15 for any other number), rounded half away from zero at the
// last of `maxDecimals` decimals, written with at least one whole digit and `minDecimals` to
// `maxDecimals` decimals into `out`, which holds kMaxFixedText characters; answers the length.
// The value must be finite.
inline constexpr std::size_t kMaxFixedText = 330;
std::size_t FixedText(VarNumber value, int minDecimals, int maxDecimals, char* out);
// The plain number form: the sign place, the shortest decimal form, one trailing blank:
// 2 -> " 2 ", -45 -> "-45 ", 0.5 -> " .5 ".
std::optional<std::string> Plain(VarNumber value);
// A text value: Windows-1252, unchanged except that a line break, which would end the value
// line early and shift every later group, becomes a blank.
std::string Text(std::string_view utf8);

} // namespace form

// The library's one output file. All CDxf objects of the process share it: only one export
// can be open at a time.
class OutputFile {
public:
    static OutputFile& Shared();

    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    // A file still open when the process ends gets the groups it took, as a stream's own
    // buffer would at exit.
    ~OutputFile();

    bool IsOpen() const { return file_ != nullptr; }
    // The object that opened the file (to release it when that object goes away).
    const void* Owner() const { return owner_; }

    // Creates `path` for output, replacing an existing file. Raises the common::FileWriteError
    // of why when it cannot ("Path not found" 76, "Permission denied" 70, "Path/File access
    // error" 75, with the reason); a name that is no regular file (a folder, a pipe, a
    // device) is refused before it is opened. The caller checks IsOpen() first.
    void Create(const std::string& path, const void* owner);

    // One group. Nothing is written when no file is open or after a write has failed; a
    // value without a text form (a number that is not finite) is a failed write. Returns
    // whether the group was written.
    bool Group(int code, const std::optional<std::string>& value);
    bool Group(std::string_view codeLine, const std::optional<std::string>& value);

    bool Text(int code, std::string_view utf8) { return Group(code, form::Text(utf8)); }
    bool Literal(int code, std::string_view value);
    bool Int(int code, int value);
    bool Size(int code, VarNumber value) { return Fixed(code, value, 1, 4); }
    bool Coord(int code, VarNumber value) { return Fixed(code, value, 2, 2); }
    bool Plain(int code, VarNumber value) { return Group(code, form::Plain(value)); }

    // Pushes buffered lines to the file, so a write error shows now.
    void Flush();
    // Number 0 while every write succeeded, else the first failure: a write's row of the one
    // table of write failures (common/safe_write.h), "Disk full" (61) when there is no room
    // (a full disk, a quota, the file-size limit), else "Device I/O error" (57) mostly; or
    // "Overflow" for a number without a text form.
    const WriteFault& WriteError() const { return fault_; }

    // Closes the file; returns the first fault of its whole life (number 0 when none).
    WriteFault Close();

private:
    OutputFile() = default;
    void NoteWriteError(int err);
    bool Fixed(int code, VarNumber value, int minDecimals, int maxDecimals);
    // Writes the code line and the value line of a group.
    bool Write(std::string_view codeLine, std::string_view value);
    // Takes a whole group, both lines with their CR LF, into the buffer, which goes to the
    // file when the group does not fit, on Flush and on Close.
    bool Put(const char* group, std::size_t size);
    // Writes the buffer out and empties it.
    bool Drain();
    bool WriteOut(const char* bytes, std::size_t size);

    std::FILE* file_ = nullptr;
    const void* owner_ = nullptr;
    WriteFault fault_;
    std::string buffer_; // a group too long for the stack
    // Groups not yet written (the stream has no buffer of its own): a drawing of a few dozen
    // kilobytes goes out in a write or two.
    char pendingBytes_[1 << 16];
    std::size_t pending_ = 0;
};

} // namespace dxfwriter
