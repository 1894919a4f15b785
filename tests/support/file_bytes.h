#pragma once
// A file's bytes as they are on disk, read and written without any conversion.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace sparvik_test {

// The whole file; "" when it cannot be read.
inline std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces the file by exactly `bytes`.
inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

} // namespace sparvik_test
