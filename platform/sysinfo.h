#pragma once
// The About boxes' System Info button: start a system-information program, or say that
// there is none. On Linux the program is looked up on $PATH from a short list.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class ProcessStarter;
class Prompts;

inline constexpr const char* kSysInfoUnavailable = "System Information Is Unavailable At This Time";

// The programs tried, in order.
const std::vector<std::string>& SystemInfoTools();

// The path of the first of them found on $PATH, or "".
std::string FindSystemInfoTool();

// Starts the system-information program; when there is none or it does not start, shows
// "System Information Is Unavailable At This Time" with an OK button, titled `appTitle`.
void StartSysInfo(ProcessStarter& starter, Prompts& prompts, const std::string& appTitle);

// The buffer rules of reading a registry value as text, kept for whoever models the machine
// keys: the value's bytes `data` of type `type` as they would come back from a read into a
// buffer of `bufferSize` bytes. Too long a value fails (nullopt: the caller's text becomes
// ""). A closing NUL is dropped, a value without one is kept whole. Type 1 (text) gives the
// text; type 4 (32-bit number, low byte first) gives the number in decimal; any other type
// gives `current` unchanged.
inline constexpr std::uint32_t kRegSz = 1;
inline constexpr std::uint32_t kRegDword = 4;
std::optional<std::string> KeyValueText(std::uint32_t type, std::string_view data,
                                        const std::string& current, std::size_t bufferSize = 1024);

} // namespace platform
