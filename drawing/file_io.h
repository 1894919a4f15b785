#pragma once
// Whole-file reads and writes for the metafile files.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace drawing {

// Writes `bytes` as the whole file `path` by the rules of common/safe_write.h (beside the
// target first, links followed, anything but a regular file or a new name refused); false
// when it failed, and `path` then keeps what it held.
bool WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes);

// The file's bytes (platform::ReadWholeFile's rules); nothing when it is no regular file or
// cannot be read.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path);

} // namespace drawing
