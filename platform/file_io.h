#pragma once
// Whole-file reads and replace-on-success writes, shared by the settings store and the
// profile files: a failed write must never leave a half-written file behind.

#include <string>

namespace platform {

enum class ReadResult { Ok, Missing, Unreadable };

// Reads the file's bytes into `bytes` (cleared first). Missing: no file of that path;
// Unreadable: something is there but cannot be read as a regular file.
ReadResult ReadWholeFile(const std::string& path, std::string& bytes);

// Writes `bytes` to a temporary file beside `path` and renames it over `path`, so the old
// file stays intact when anything fails. An existing file without write permission is
// refused, as is a path whose folder does not exist. Returns false on any failure.
bool ReplaceFile(const std::string& path, const std::string& bytes);

} // namespace platform
