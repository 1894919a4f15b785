// Memory files: any bytes read as a file or raise one of the reader's errors; a file that
// reads is written again, and reading what was written (in memory and through the disk)
// gives the same memories, frame and width.
#include <cstdint>
#include <string>

#include "calculator/core/mem_file.h"
#include "common/error.h"
#include "fuzz_support.h"

namespace {

bool Same(const calculator::MemoryFile& a, const calculator::MemoryFile& b)
{
    if (a.left != b.left || a.top != b.top || a.width != b.width || a.height != b.height ||
        a.memoryWidth != b.memoryWidth || a.memories.size() != b.memories.size())
        return false;
    for (std::size_t i = 0; i < a.memories.size(); ++i)
        if (a.memories[i].name != b.memories[i].name || a.memories[i].value != b.memories[i].value)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    calculator::MemoryFile file;
    try {
        file = calculator::ParseMemoryFile(bytes);
    } catch (const common::AppError& e) {
        FUZZ_CHECK(e.number() == 62 || e.number() == 6 || e.number() == 9);
        return 0;
    }
    const std::string written = calculator::MemoryFileBytes(file);
    FUZZ_CHECK(Same(calculator::ParseMemoryFile(written), file));
    // Written in its own form, the file is written byte for byte the same again.
    FUZZ_CHECK(calculator::MemoryFileBytes(calculator::ParseMemoryFile(written)) == written);

    const std::string path = fuzz::ScratchPath("m.mem");
    calculator::WriteMemoryFile(path, file);
    FUZZ_CHECK(fuzz::ReadFile(path) == written);
    FUZZ_CHECK(Same(calculator::ReadMemoryFile(path), file));
    return 0;
}
