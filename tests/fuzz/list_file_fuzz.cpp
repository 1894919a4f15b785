// List files: any bytes read as fields; fields that a list file can hold (no comma, quote or
// line break) are written and read back the same, through the disk in Windows-1252.
#include <cstdint>
#include <string>
#include <vector>

#include "common/cp1252.h"
#include "engine/lists.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string path = fuzz::ScratchPath("Lumber.dat");
    fuzz::WriteFile(path, bytes);
    const std::vector<std::string> fields = engine::ReadListFile(path);
    FUZZ_CHECK(fields == engine::ReadListFields(common::FromCp1252(bytes)));
    for (const std::string& f : fields)
        (void)engine::IsListRecord(f);

    bool plain = true;
    for (const std::string& f : fields)
        plain = plain && f.find_first_of(",\"\r\n") == std::string::npos;
    if (!plain)
        return 0;
    engine::WriteListFile(path, fields);
    FUZZ_CHECK(engine::ReadListFile(path) == fields);
    return 0;
}
