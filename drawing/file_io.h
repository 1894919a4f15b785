#pragma once
// Whole-file reads and writes for the metafile files.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace drawing {

// Writes `bytes` to a temporary file beside `path` and puts it in place of `path` only when
// every write succeeded; otherwise `path` keeps what it held and the answer is false.
bool WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes);

// The file's bytes; nothing when it cannot be opened or read.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path);

} // namespace drawing
