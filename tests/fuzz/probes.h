#pragma once
// The section and key names a fuzzed INI text seems to hold, found by a rough scan of its
// lines, so that a target can read them before and after a change.

#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

struct Probe {
    std::string section;
    std::string key;
};

// At most `limit` names: a line "[name...]" opens a section, a line "key=..." names a key in
// it (the key as it stands, blanks and escapes included).
inline std::vector<Probe> ProbesOf(std::string_view text, std::size_t limit = 24)
{
    std::vector<Probe> probes;
    std::string section;
    std::size_t start = 0;
    while (start < text.size() && probes.size() < limit) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        const std::size_t open = line.find('[');
        if (open != std::string_view::npos && line.find_first_not_of(" \t") == open) {
            const std::size_t close = line.rfind(']');
            section = std::string(line.substr(open + 1, close == std::string_view::npos || close <= open
                                                            ? std::string_view::npos
                                                            : close - open - 1));
            continue;
        }
        const std::size_t eq = line.find('=');
        if (eq != std::string_view::npos && !section.empty())
            probes.push_back({section, std::string(line.substr(0, eq))});
    }
    return probes;
}

} // namespace fuzz
