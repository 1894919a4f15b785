#pragma once
// Starting a program by path without waiting for it. The path and the arguments go to the
// program as they are: no shell is involved, so a path from outside is only ever a path.

#include <string>
#include <vector>

namespace platform {

class ProcessStarter {
public:
    virtual ~ProcessStarter() = default;
    // True when the program was started.
    virtual bool StartDetached(const std::string& program, const std::vector<std::string>& args = {}) = 0;
};

class QtProcessStarter final : public ProcessStarter {
public:
    bool StartDetached(const std::string& program, const std::vector<std::string>& args = {}) override;
};

// Records the calls and answers `result`; for tests.
class RecordingProcessStarter final : public ProcessStarter {
public:
    struct Call {
        std::string program;
        std::vector<std::string> args;
    };
    bool result = true;
    std::vector<Call> calls;

    bool StartDetached(const std::string& program, const std::vector<std::string>& args = {}) override
    {
        calls.push_back({program, args});
        return result;
    }
};

// The full path of an executable file `name` in a folder of $PATH, or "" when there is none.
// A name with a "/" is not looked up.
std::string FindOnPath(const std::string& name);

} // namespace platform
