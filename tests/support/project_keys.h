#pragma once
// One key of a project file's bytes ([Settings], "Key=value" lines ended by CR LF), read or
// replaced, for tests that look into or change what a Save As wrote.

#include <string>

namespace sparvik_test {

// The value of `key` in the bytes; "(missing)" when no line holds it.
inline std::string ProjectValue(const std::string& bytes, const std::string& key)
{
    const std::string head = "\n" + key + "=";
    const std::size_t at = ("\n" + bytes).find(head);
    if (at == std::string::npos)
        return "(missing)";
    const std::size_t from = at + head.size() - 1;
    std::size_t end = bytes.find('\n', from);
    if (end == std::string::npos)
        end = bytes.size();
    if (end > from && bytes[end - 1] == '\r')
        --end;
    return bytes.substr(from, end - from);
}

// The bytes with the value of `key` replaced; the bytes unchanged when no line holds it.
inline std::string WithProjectValue(std::string bytes, const std::string& key, const std::string& value)
{
    const std::string head = "\n" + key + "=";
    const std::size_t at = ("\n" + bytes).find(head);
    if (at == std::string::npos)
        return bytes;
    const std::size_t from = at + head.size() - 1;
    std::size_t end = bytes.find('\n', from);
    if (end == std::string::npos)
        end = bytes.size();
    if (end > from && bytes[end - 1] == '\r')
        --end;
    return bytes.replace(from, end - from, value);
}

} // namespace sparvik_test
