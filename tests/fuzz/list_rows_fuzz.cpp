// The Options dialog's list files: any bytes read into rows (with the records that are not
// rows set aside); rows whose cells a list file can hold are saved with a backup and read
// back the same, and the backup is the file they replaced, byte for byte.
#include <cstdint>
#include <string>
#include <vector>

#include "common/cp1252.h"
#include "engine/lists.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string path = fuzz::ScratchPath("Slope.dat");
    const std::string backup = fuzz::ScratchPath("Slope.old");
    fuzz::WriteFile(path, bytes);
    const engine::ListRows read = engine::ReadListRows(engine::ReadListFile(path));
    for (const std::string& skipped : read.skipped)
        FUZZ_CHECK(!engine::SplitListRecord(skipped));

    std::vector<std::string> lines;
    for (const engine::ListRow& row : read.rows) {
        if (!engine::IsListCellText(row.display) || !engine::IsListCellText(row.left) ||
            !engine::IsListCellText(row.right))
            continue;
        lines.push_back(engine::JoinListRow(row));
    }
    engine::SaveListFile(path, backup, path, lines);
    FUZZ_CHECK(fuzz::ReadFile(backup) == bytes);
    const engine::ListRows again = engine::ReadListRows(engine::ReadListFile(path));
    FUZZ_CHECK(again.skipped.empty());
    FUZZ_CHECK(again.rows.size() == lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        FUZZ_CHECK(engine::JoinListRow(again.rows[i]) == lines[i]);
    return 0;
}
