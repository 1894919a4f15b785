#pragma once
// Memory files (.mem): the frame's place and size, the common width of the memory windows,
// and the name and value text of every memory, one field a line, CR LF, Windows-1252:
//   1-4  frame Left, Top, Width, Height: sign-place number and one trailing blank
//   5    the number of memories m: sign-place number
//   6    MemoryWidth: sign-place number
//   7 +  name and value text of each memory, each a whole line as it stands
// The reader checks the whole file before the caller changes anything, and the writer
// replaces a file only once the new one is complete.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace calculator {

struct MemoryFileMemory {
    std::string name;   // the memory window's caption
    std::string value;  // the value label's text ("0.", " 5'- 6\"", ...)
};

struct MemoryFile {
    // The frame, twips. Written as Singles; read back as 16-bit whole numbers.
    double left = 0, top = 0, width = 0, height = 0;
    int memoryWidth = 0;
    std::vector<MemoryFileMemory> memories; // in window order
};

// The bytes of the file for `file`. A name or value text holding a line break would split
// its line and break the file on reading: it raises error 5 and nothing is produced.
std::string MemoryFileBytes(const MemoryFile& file);

// Reads the bytes of a file. Lines end at CR LF (a lone CR or LF also ends one). Raises
// common::AppError: 62 when there are fewer lines than the count promises, 6 when a number
// line lies outside -32768..32767 after rounding (halves to even), 9 for a negative count.
MemoryFile ParseMemoryFile(std::string_view bytes);

// True when a regular file of that name exists (a folder does not count).
bool MemoryFileExists(const std::string& path);

// Reads and checks the whole file. Raises 53 for a missing file, 75 when it cannot be read,
// and the errors of ParseMemoryFile.
MemoryFile ReadMemoryFile(const std::string& path);

// Why a file could not be read, in the user's words, for an error number that ReadMemoryFile
// raises ("the file ends before all its memories", ...).
std::string MemoryFileReadProblem(int errorNumber);

// Writes the file by the rules of common/safe_write.h: beside the target first and renamed
// over it, so an existing file stays intact when anything fails; a link is followed. Raises
// common::FileWriteError (76 no such folder, 70 no permission, 61 the disk full, 75 not a
// regular file or any other failure, 57 a device error).
void WriteMemoryFile(const std::string& path, const MemoryFile& file);

// The part of a path after its last "\" or "/"; the whole text when it has none.
std::string FileTitle(std::string_view path);

// The frame's caption for a loaded file: its title up to the first "." ("deck.old.mem" ->
// "deck").
std::string MemoryFileCaption(std::string_view path);

} // namespace calculator
