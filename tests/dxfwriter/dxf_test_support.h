#pragma once
// Helpers of the DXF writer tests: a scratch folder per test, file and fixture reading,
// sections of a written file and hand-made dimension records.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "dxfwriter/dim_points.h"
#include "dxfwriter/group_writer.h"
#include "tests/support/file_bytes.h"

namespace dxftest {

using sparvik_test::ReadBytes;

inline std::string Golden(const std::string& name)
{
    return ReadBytes(std::filesystem::path(SPARVIK_TEST_DATA) / "golden" / name);
}

// The lines of a CR LF text, without their line ends.
inline std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// One section of a file, from its "  0" "SECTION" group through its "  0" "ENDSEC" group.
inline std::string Section(const std::string& file, const std::string& name)
{
    const std::string head = "  0\r\nSECTION\r\n  2\r\n" + name + "\r\n";
    const std::size_t start = file.find(head);
    if (start == std::string::npos) {
        return {};
    }
    const std::string tail = "  0\r\nENDSEC\r\n";
    const std::size_t end = file.find(tail, start);
    return end == std::string::npos ? file.substr(start) : file.substr(start, end + tail.size() - start);
}

// Every value line that follows the code line `code` (e.g. " 10"), in order.
inline std::vector<std::string> ValuesOf(const std::string& text, const std::string& code)
{
    const std::vector<std::string> lines = Lines(text);
    std::vector<std::string> values;
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
        if (lines[i] == code) {
            values.push_back(lines[i + 1]);
        }
    }
    return values;
}

// One 37-item dimension record.
inline dxfwriter::DimPoints Record(const std::array<double, 32>& segments, double x, double y,
                                   const std::string& text, double angle, const std::string& align)
{
    dxfwriter::DimPoints items(segments.begin(), segments.end());
    items.push_back(x);
    items.push_back(y);
    items.push_back(text);
    items.push_back(angle);
    items.push_back(align);
    return items;
}

inline void Append(dxfwriter::DimPoints& to, const dxfwriter::DimPoints& from)
{
    to.insert(to.end(), from.begin(), from.end());
}

// A scratch folder per test; the library's one output file is released afterwards even when
// a test fails half-way.
class DxfTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "sparvik-dxf-" + std::to_string(::getpid()) + "-" +
                           info->test_suite_name() + "-" + info->name();
        for (char& c : name) {
            if (c == '/') {
                c = '_';
            }
        }
        dir_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override
    {
        dxfwriter::OutputFile::Shared().Close();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

    std::filesystem::path dir_;
};

} // namespace dxftest
