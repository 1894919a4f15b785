#pragma once
// A program a test runs through the shell (an independent reader, a converter): every line it
// printed and how it ended, said together where it gives less than the test expects, so that a
// failure says why (a reader that could not start, one that stopped part-way).

#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

namespace sparvik_test {

struct ChildOutput {
    std::vector<std::string> lines;
    // How it ended, as Ended() says it; no status when it could not be started.
    int status = -1;
    bool started = false;
    bool Ended() const { return started && WIFEXITED(status) && WEXITSTATUS(status) == 0; }
};

// Runs `command` through the shell and reads what it writes to its standard output (a command
// that wants its errors read says 2>&1).
inline ChildOutput RunShell(const std::string& command)
{
    ChildOutput out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return out;
    out.started = true;
    std::string current;
    for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe)) {
        if (c == '\n') {
            out.lines.push_back(current);
            current.clear();
        } else {
            current.push_back(static_cast<char>(c));
        }
    }
    if (!current.empty())
        out.lines.push_back(current);
    out.status = ::pclose(pipe);
    return out;
}

// How the program ended: "exit status 0", "killed by signal 9", "not started".
inline std::string EndOf(const ChildOutput& out)
{
    if (!out.started || out.status == -1)
        return "not started";
    if (WIFEXITED(out.status))
        return "exit status " + std::to_string(WEXITSTATUS(out.status));
    if (WIFSIGNALED(out.status))
        return "killed by signal " + std::to_string(WTERMSIG(out.status));
    return "status " + std::to_string(out.status);
}

// The lines printed, each on a line of its own after `indent`; the first and last `keep` of a
// longer output, with how many stand between them.
inline std::string LinesText(const std::vector<std::string>& lines, std::size_t keep = 40,
                             const std::string& indent = "  ")
{
    if (lines.empty())
        return indent + "(nothing)\n";
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines.size() > 2 * keep && i == keep) {
            text += indent + "(" + std::to_string(lines.size() - 2 * keep) + " lines more)\n";
            i = lines.size() - keep;
        }
        text += indent + lines[i] + "\n";
    }
    return text;
}

// How the program ended and what it printed, for a failure's message.
inline std::string WhatItSaid(const ChildOutput& out)
{
    return EndOf(out) + "; it printed:\n" + LinesText(out.lines);
}

} // namespace sparvik_test
