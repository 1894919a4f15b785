/*
 * Launches the first program of a fixed preference list that is found, falling back to a message
 * box, and separately turns raw registry bytes into text.
 */
#include "platform/sysinfo.h"

#include "platform/process.h"
#include "platform/prompts.h"

namespace platform {

const std::vector<std::string>& SystemInfoTools()
{
    static const std::vector<std::string> tools = {
        "hardinfo2", "hardinfo", "kinfocenter", "gnome-system-monitor", "mate-system-monitor",
    };
    return tools;
}

std::string FindSystemInfoTool()
{
    for (const std::string& name : SystemInfoTools())
        if (std::string path = FindOnPath(name); !path.empty())
            return path;
    return {};
}

void StartSysInfo(ProcessStarter& starter, Prompts& prompts, const std::string& appTitle)
{
    const std::string tool = FindSystemInfoTool();
    // Only the first program found is tried; if it fails to start, later names are skipped and the
    // message appears.
    if (!tool.empty() && starter.StartDetached(tool))
        return;
    prompts.MessageBox(kSysInfoUnavailable, MsgButtons::OkOnly, MsgIcon::None, appTitle);
}

std::optional<std::string> KeyValueText(std::uint32_t type, std::string_view data,
                                        const std::string& current, std::size_t bufferSize)
{
    // The size includes any closing NUL, so 1024 characters plus NUL fail the default buffer,
    // whatever the type.
    if (data.size() > bufferSize)
        return std::nullopt;
    std::string_view kept = data;
    if (!kept.empty() && kept.back() == '\0')
        kept.remove_suffix(1);
    switch (type) {
    case kRegSz: return std::string(kept);
    case kRegDword: {
        // All four bytes count, low byte first; a high zero byte is part of the number.
        std::uint32_t value = 0;
        // Runs from the last byte down, so bytes 01 02 00 00 give 513; empty data gives "0".
        for (std::size_t i = data.size(); i-- > 0;)
            value = (value << 8) | static_cast<unsigned char>(data[i]);
        return std::to_string(value);
    }
    default: return current;
    }
}

} // namespace platform
