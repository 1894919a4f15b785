#pragma once
// Windows-1252 text for the files that other programs read. Inside the program every text is
// UTF-8; the conversion happens where a file is written or read.

#include <string>
#include <string_view>

namespace common {

// UTF-8 to Windows-1252; a character the code page lacks becomes '?'.
std::string ToCp1252(std::string_view utf8);

// Windows-1252 to UTF-8; the five undefined bytes (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the
// control characters of the same number, as Windows does.
std::string FromCp1252(std::string_view bytes);

} // namespace common
