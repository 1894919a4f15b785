#pragma once
// The one funnel every DXF group goes through: the value forms of the file are decided here,
// once, and the output file keeps its error state here, so no write error is lost.
//
// A group is two lines, a code line and a value line, each ending in CR LF. A group is written
// whole or not at all: a missing value leaves out its code line too, so the code/value rhythm
// of the rest of the file holds. A number that is not finite (a NaN, an infinity) has no text
// form: it is a failed write ("Overflow"), so the file is never taken with a figure missing.

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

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

    bool IsOpen() const { return file_ != nullptr; }
    // The object that opened the file (to release it when that object goes away).
    const void* Owner() const { return owner_; }

    // Creates `path` for output, replacing an existing file. Raises "Path not found" (76) or
    // "Path/File access error" (75) when it cannot; the caller checks IsOpen() first.
    void Create(const std::string& path, const void* owner);

    // One group. Nothing is written when no file is open, when the value is missing, or
    // after a write has failed. Returns whether the group was written.
    bool Group(int code, const std::optional<std::string>& value);
    bool Group(std::string_view codeLine, const std::optional<std::string>& value);

    bool Text(int code, std::string_view utf8) { return Group(code, form::Text(utf8)); }
    bool Literal(int code, std::string_view value) { return Group(code, std::string(value)); }
    bool Int(int code, int value) { return Group(code, form::Integer(value)); }
    bool Size(int code, VarNumber value) { return Number(code, form::Size(value)); }
    bool Coord(int code, VarNumber value) { return Number(code, form::Coordinate(value)); }
    bool Plain(int code, VarNumber value) { return Number(code, form::Plain(value)); }

    // Pushes buffered lines to the file, so a write error shows now.
    void Flush();
    // 0 while every write succeeded, else the error number of the first failure: "Disk full"
    // (61), "Device I/O error" (57), or "Overflow" (6) for a number that is not finite.
    int WriteError() const { return writeError_; }

    // Closes the file; returns the first write error of its whole life (0 when none).
    int Close();

private:
    OutputFile() = default;
    void NoteWriteError(int err);
    // A number's group; one without a text form fails the file's writing.
    bool Number(int code, const std::optional<std::string>& text);

    std::FILE* file_ = nullptr;
    const void* owner_ = nullptr;
    int writeError_ = 0;
    std::string buffer_;
};

} // namespace dxfwriter
