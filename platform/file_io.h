#pragma once
// Whole-file reads and replace-on-success writes, shared by the settings store and the
// profile files: a failed write must never leave a half-written file behind.

#include <cstddef>
#include <limits>
#include <string>

namespace platform {

enum class ReadResult { Ok, Missing, Unreadable, TooLarge };

// Reads the file's bytes into `bytes` (cleared first). Missing: no file of that path;
// Unreadable: something is there but cannot be read as a regular file (a pipe or a device is
// judged by its open, which does not wait, and never read); TooLarge: the file
// holds more than `maxBytes`, and nothing of it is read.
ReadResult ReadWholeFile(const std::string& path, std::string& bytes,
                         std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

// Writes `bytes` as the whole file `path` by the rules of common/safe_write.h: a link is
// followed, the bytes go beside the target first, and anything but a regular file or a new
// name, a file or folder the user may not write and a missing folder are refused. Returns
// false on any failure; the old file then stays as it was.
bool ReplaceFile(const std::string& path, const std::string& bytes);

} // namespace platform
