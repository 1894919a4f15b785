/*
 * Finds a program by name in the folders of $PATH, and starts a program as a detached process
 * through Qt. The two parts share no state: a path found here is simply what a caller can hand to
 * the starter.
 */
#include "platform/process.h"

#include <QFileInfo>
#include <QProcess>
#include <QStringList>

#include <cstdlib>

namespace platform {

bool QtProcessStarter::StartDetached(const std::string& program, const std::vector<std::string>& args)
{
    if (program.empty())
        return false;
    QStringList list;
    for (const std::string& a : args)
        list << QString::fromStdString(a);
    return QProcess::startDetached(QString::fromStdString(program), list);
}

std::string FindOnPath(const std::string& name)
{
    if (name.empty() || name.find('/') != std::string::npos)
        return {};
    const char* path = std::getenv("PATH");
    if (!path)
        return {};
    const std::string dirs(path);
    std::size_t start = 0;
    // With `<=` a trailing colon still gets its pass: "/bin:" has size 5 and `start` becomes 5,
    // which gives an empty entry and ends the loop.
    while (start <= dirs.size()) {
        const auto colon = dirs.find(':', start);
        const std::string dir = dirs.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
        // An empty entry would mean the current folder; that is never searched.
        if (!dir.empty() && dir.front() == '/') {
            // The first hit in $PATH order wins; isFile() rules out a folder of that name, which
            // can carry the execute bit too.
            const std::string candidate = dir + '/' + name;
            const QFileInfo info(QString::fromStdString(candidate));
            if (info.isFile() && info.isExecutable())
                return candidate;
        }
        if (colon == std::string::npos)
            break;
        start = colon + 1;
    }
    return {};
}

} // namespace platform
