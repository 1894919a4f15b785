// Profile files (project files are read through them): reading any key of any file, once
// per key and once for the whole file, and writing one key. A write that fails leaves the
// file as it was; one that succeeds leaves every other key reading as before and its own key
// reading as written.
#include <fuzzer/FuzzedDataProvider.h>

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

#include "common/cp1252.h"
#include "fuzz_support.h"
#include "platform/profile_file.h"
#include "probes.h"

namespace {

constexpr std::size_t kBuffer = 1 << 16;
constexpr const char* kDefault = "\x01none";

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\x1a';
}

// A name as the profile rules compare it: its Windows-1252 form without surrounding blanks,
// without regard to case.
QString Folded(const std::string& utf8)
{
    std::string bytes = common::ToCp1252(utf8);
    while (!bytes.empty() && IsBlank(bytes.back()))
        bytes.pop_back();
    std::size_t first = 0;
    while (first < bytes.size() && IsBlank(bytes[first]))
        ++first;
    return QString::fromStdString(common::FromCp1252(bytes.substr(first))).toCaseFolded();
}

// A value that reads back as it is written: no blanks or quotes at its ends to be taken off.
bool ReadsBackAsWritten(const std::string& v)
{
    if (v.empty())
        return true;
    for (unsigned char c : v)
        if (c < 0x20 || c > 0x7e)
            return false;
    return !IsBlank(v.front()) && !IsBlank(v.back()) && v.front() != '"' && v.front() != '\'' &&
           v.size() < kBuffer;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    const std::string section = in.ConsumeRandomLengthString(32);
    const std::string key = in.ConsumeRandomLengthString(32);
    const std::string value = in.ConsumeRandomLengthString(64);
    const std::string file = in.ConsumeRemainingBytesAsString();
    const std::string path = fuzz::ScratchPath("p.rft");
    fuzz::WriteFile(path, file);

    std::vector<fuzz::Probe> probes = fuzz::ProbesOf(file);
    for (fuzz::Probe& p : probes) {
        p.section = common::FromCp1252(p.section);
        p.key = common::FromCp1252(p.key);
    }
    probes.push_back({section, key});
    std::vector<std::string> before;
    for (const fuzz::Probe& p : probes)
        before.push_back(platform::ReadProfileString(p.section, p.key, kDefault, kBuffer, path));
    // The file read once for many keys (as the project loader reads it) answers as one read.
    const platform::ProfileKeys keys(file);
    for (const fuzz::Probe& p : probes)
        FUZZ_CHECK(keys.Value(p.section, p.key, kBuffer) == platform::ProfileValueIn(file, p.section, p.key, kBuffer));

    if (!platform::WriteProfileString(section, key, value, path)) {
        FUZZ_CHECK(fuzz::ReadFile(path) == file);
        return 0;
    }
    const QString sectionFolded = Folded(section);
    const QString keyFolded = Folded(key);
    for (std::size_t i = 0; i < probes.size(); ++i) {
        const fuzz::Probe& p = probes[i];
        if (Folded(p.section) == sectionFolded && Folded(p.key) == keyFolded)
            continue;
        FUZZ_CHECK(platform::ReadProfileString(p.section, p.key, kDefault, kBuffer, path) == before[i]);
    }
    if (ReadsBackAsWritten(value))
        FUZZ_CHECK(platform::ReadProfileString(section, key, kDefault, kBuffer, path) == value);
    return 0;
}
