/*
 * Adapts the whole-file helpers of common and platform to byte vectors: a thrown error becomes
 * false, and a read result other than Ok becomes nullopt.
 */
#include "drawing/file_io.h"

#include <string_view>

#include "common/safe_write.h"
#include "platform/file_io.h"

namespace drawing {

bool WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    try {
        common::ReplaceWholeFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        return true;
    } catch (const common::AppError&) {
        // Only AppError is turned into false; other exceptions pass through.
        return false;
    }
}

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path)
{
    std::string bytes;
    if (platform::ReadWholeFile(path, bytes) != platform::ReadResult::Ok)
        return std::nullopt;
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

} // namespace drawing
