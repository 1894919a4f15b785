#pragma once
// Reading and writing one key of an INI file, as the project files need it: the behaviour of
// the Windows profile functions, byte for byte on disk (CR LF line ends, Windows-1252 text).
//
// Sections and keys are matched without regard to letter case and with surrounding blanks
// ignored. Writing replaces an existing key's value in its own line (every other line stays
// as it was), appends a new key after the last line of its section, appends a missing section
// at the end of the file and creates a missing file. Values are written without quoting or
// escaping; a read trims the blanks round a value and removes one pair of enclosing quotes.
//
// QSettings is not used for these files: it reorders keys, quotes and escapes values.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The value of `key` in `section` of the file at `path`, or `defaultValue` (without its
// trailing blanks) when the file, the section or the key is missing. Like a read into a
// buffer of `bufferSize` characters, the result holds at most bufferSize - 1 characters.
// Texts are UTF-8; the file is read as Windows-1252.
std::string ReadProfileString(std::string_view section, std::string_view key,
                              std::string_view defaultValue, std::size_t bufferSize,
                              const std::string& path);

// Sets `key` in `section` of the file at `path` to `value`. Returns false, leaving the file
// as it was, when the file cannot be read or written (missing folder, no permission, a folder
// in its place), when a name is empty, or when a text holds a line break or a NUL character
// (it would add lines of its own to the file).
bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value,
                        const std::string& path);

// The same two rules on a file's bytes in memory (Windows-1252, as on disk), so a caller can
// read a whole file once, or write many keys and put the file in place once.
// The value of `key` in `section`, cut as ReadProfileString cuts it; nullopt when the section
// or the key is missing.
std::optional<std::string> ProfileValueIn(std::string_view fileBytes, std::string_view section,
                                          std::string_view key, std::size_t bufferSize);
// The bytes with `key` set as WriteProfileString would leave the file; nullopt for a write it
// refuses (an empty name, a line break or NUL in a text).
std::optional<std::string> WithProfileString(std::string_view fileBytes, std::string_view section,
                                             std::string_view key, std::string_view value);

// The text without the blanks a read trims from both ends of a value (spaces, tabs, vertical
// tabs, form feeds and the end-of-file mark): written so, a text reads back as itself.
std::string_view TrimmedAsRead(std::string_view text);

// The value to write for a read to give `text` back where a read would take a pair of quotes
// enclosing it away ("19.37" or '5'): the text in one more pair of double quotes. Any other
// text as it is, byte for byte.
std::string QuotedToReadBack(std::string_view text);

// A file's keys read once, for a reader of many keys: each line is split and its names
// folded one time, and a key is then looked up, not searched for. It answers every lookup as
// ProfileValueIn answers it on the same bytes (the first section of a name, its first key of
// a name, the same trimming, quotes and cut).
class ProfileKeys {
public:
    explicit ProfileKeys(std::string_view fileBytes);
    std::optional<std::string> Value(std::string_view section, std::string_view key, std::size_t bufferSize) const;

private:
    // Folded section name -> folded key -> the raw value bytes of its line.
    std::map<std::u16string, std::map<std::u16string, std::string>> sections_;
};

} // namespace platform
