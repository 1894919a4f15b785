/*
 * Works out the program, user data and documents folders from the environment, the executable's
 * place and paths built in at compile time, then finds data files in them. Reading tries the user
 * folder before the program folder, while writing goes to the user folder alone. Nothing is
 * cached, so each call looks at the environment and the disk again.
 */
#include "platform/folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#ifndef SPARVIK_DATA_DIR
// This macro is the install folder fixed at build time; the environment variable of the same name
// is read in ProgramFolder and goes before it.
#define SPARVIK_DATA_DIR ""
#endif
#ifndef SPARVIK_SOURCE_DATA_DIR
#define SPARVIK_SOURCE_DATA_DIR ""
#endif

namespace platform {
namespace {

bool IsDir(const std::string& path)
{
    return !path.empty() && QFileInfo(QString::fromStdString(path)).isDir();
}

std::string Clean(const QString& path)
{
    return QDir::cleanPath(path).toStdString();
}

} // namespace

std::string ExecutableFolder()
{
    if (QCoreApplication::instance())
        return Clean(QCoreApplication::applicationDirPath());
    // Without an application object Qt cannot give the path, so the Linux link to the running
    // binary is read. On failure the result is empty, and ResolveProgramFolder skips the folder
    // beside the binary.
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().string();
}

std::string ResolveProgramFolder(const std::string& envValue, const std::string& exeFolder,
                                 const std::string& sourceDataFolder,
                                 const std::string& installDataFolder)
{
    // An explicit setting wins without a check that the folder exists.
    if (!envValue.empty())
        return Clean(QString::fromStdString(envValue));
    if (!exeFolder.empty()) {
        // From /opt/app/bin this gives /opt/app/share/sparvik once the ".." is cleaned away.
        const std::string beside = Clean(QString::fromStdString(exeFolder + "/../share/sparvik"));
        if (IsDir(beside))
            return beside;
    }
    if (IsDir(sourceDataFolder))
        return Clean(QString::fromStdString(sourceDataFolder));
    // The last choice is returned unchecked, so callers must allow for a folder that is not there.
    return Clean(QString::fromStdString(installDataFolder));
}

std::string ProgramFolder()
{
    const char* env = std::getenv("SPARVIK_DATA_DIR");
    return ResolveProgramFolder(env ? QString::fromLocal8Bit(env).toStdString() : std::string(),
                                ExecutableFolder(), SPARVIK_SOURCE_DATA_DIR, SPARVIK_DATA_DIR);
}

std::string UserDataFolder()
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // An unset, empty or relative value falls through to the home folder.
    if (xdg && xdg[0] == '/')
        return Clean(QString::fromLocal8Bit(xdg) + "/sparvik");
    return Clean(QDir::homePath() + "/.local/share/sparvik");
}

std::string DocumentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return Clean(documents);
    return Clean(QDir::homePath());
}

std::string DialogStartFolder(const std::string& lastFolder)
{
    if (!lastFolder.empty() && QFileInfo(QString::fromStdString(lastFolder)).isDir())
        return lastFolder;
    return DocumentsFolder();
}

std::string JoinPath(std::string_view folder, std::string_view name)
{
    std::string out(folder);
    // "a" and "a/" both join with "b" to "a/b"; an empty folder leaves the bare name rather than
    // making it a root path.
    if (!out.empty() && out.back() != '/')
        out += '/';
    out += name;
    return out;
}

std::string FolderOf(std::string_view path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string_view::npos)
        return {};
    // Cutting "/a" at its slash would leave nothing, so the root is returned by itself; "/a/b"
    // gives "/a".
    if (slash == 0)
        return "/";
    return std::string(path.substr(0, slash));
}

std::string FileNameOf(std::string_view path)
{
    const auto slash = path.rfind('/');
    // A path that ends in a slash has an empty name.
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

bool FileExists(std::string_view path)
{
    if (path.empty())
        return false;
    // The length is passed because a string_view need not end in a null character.
    return QFileInfo(QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()))).isFile();
}

bool NormalFileExists(std::string_view path)
{
    return FileExists(path) && !FileNameOf(path).starts_with('.');
}

std::string FindDataFile(std::string_view name)
{
    // This order lets a user's copy of a file hide the installed one.
    for (const std::string& folder : {UserDataFolder(), ProgramFolder()}) {
        const std::string path = JoinPath(folder, name);
        if (FileExists(path))
            return path;
    }
    return {};
}

std::string WritableDataFile(std::string_view name)
{
    const std::string folder = UserDataFolder();
    // mkpath makes missing parents too, and succeeds when the folder is already there.
    if (!QDir().mkpath(QString::fromStdString(folder)))
        return {};
    return JoinPath(folder, name);
}

} // namespace platform
