// Project (.rft) files: any bytes read and checked as a load reads them, before anything is
// applied. A file is refused with a message, or every value the load applies is usable: at
// most 99 characters, a number that fits a Single where a rezude takes one, a lock value a
// check box takes. An accepted project written out again reads back the same.
#include <cmath>
#include <cstdint>
#include <string>
#include <variant>

#include "common/cp1252.h"
#include "document/project_file.h"
#include "fuzz_support.h"

namespace {

// The keys whose numbers go into a rezude (the kneewalls too), and the lock boxes' keys.
constexpr const char* kNumbers[] = {
    "Degrees0", "Degrees1", "Degrees2", "Slope", "Span", "Overhang", "Heel", "Seat", "FasciaThickness",
    "FasciaHeight", "RidgeThickness", "RidgeDepth", "Thickness", "Depth", "HipValThickness", "HipValDepth",
    "Kneewall1", "Kneewall2", "HipEndSlope", "Projection", "Face", "Back", "BayAngle", "Overhang2", "Heel2",
    "Seat2", "FasciaThickness2", "FasciaHeight2", "Thickness2", "Depth2", "RidgeThickness2", "RidgeDepth2",
    "HipValThickness2", "HipValDepth2"};
constexpr const char* kLocks[] = {"HeelLocked", "SeatLocked", "HeelLocked2", "SeatLocked2"};

// A value that a profile file gives back as it was written.
bool Plain(const std::string& v)
{
    for (unsigned char c : v)
        if (c < 0x20 || c > 0x7e)
            return false;
    return v.empty() || (v.front() != ' ' && v.back() != ' ' && v.front() != '"' && v.front() != '\'');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const auto read = document::ReadProject(bytes);
    if (const auto* refused = std::get_if<document::ProjectRefusal>(&read)) {
        FUZZ_CHECK(!refused->text.empty() && !refused->title.empty());
        return 0;
    }
    const document::ProjectFile& f = std::get<document::ProjectFile>(read);
    const auto choice = document::MapStoredRoofType(f.roofType);
    FUZZ_CHECK(choice && choice->listIndex == f.listIndex);
    for (const auto& [key, value] : f.values)
        FUZZ_CHECK(common::ToCp1252(value.text).size() <= 99);
    for (const char* key : kNumbers)
        if (f.values.count(key))
            FUZZ_CHECK(std::isfinite(f.Number(key)));
    for (const char* key : kLocks)
        if (f.values.count(key))
            FUZZ_CHECK(f.Rounded(key) >= 0 && f.Rounded(key) <= 2);

    // Written out again, the plain values and the roof type read back the same.
    document::ProjectEntries entries;
    for (const auto& [key, value] : f.values)
        if (value.present && Plain(value.text))
            entries.push_back({key, value.text});
    entries.push_back({"RezudeType", std::to_string(f.roofType)});
    const auto written = document::ProjectFileBytes("", entries);
    FUZZ_CHECK(written.has_value());
    const auto again = document::ReadProject(*written);
    const auto* back = std::get_if<document::ProjectFile>(&again);
    FUZZ_CHECK(back && back->roofType == f.roofType);
    for (const auto& entry : entries)
        if (entry.key != "RezudeType" && f.values.count(entry.key))
            FUZZ_CHECK(back->Text(entry.key) == entry.value);
    return 0;
}
