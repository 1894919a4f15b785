#pragma once
// Where the programs find their files. The program folder holds the read-only data that is
// installed with them (help pages, default lists); the user data folder holds the files the
// programs write beside their own data (list files, "Degrees.dat", "export.wmf"), since an
// installed program folder is not writable. Data files are looked up in the user folder first.

#include <string>
#include <string_view>

namespace platform {

// The read-only data folder: $SPARVIK_DATA_DIR when set; else share/sparvik beside the
// running program (../share/sparvik from its binary); else the source tree's data folder
// when run from the build tree; else the configured install folder.
std::string ProgramFolder();

// The rule of ProgramFolder with its inputs given: `envValue` ($SPARVIK_DATA_DIR, may be
// empty), the executable's folder, the source tree's data folder and the install folder.
std::string ResolveProgramFolder(const std::string& envValue, const std::string& exeFolder,
                                 const std::string& sourceDataFolder,
                                 const std::string& installDataFolder);

// The folder of the running executable (where "quillo" sits beside "rezude").
std::string ExecutableFolder();

// $XDG_DATA_HOME/sparvik, or ~/.local/share/sparvik when the variable is unset or relative.
// Not created here.
std::string UserDataFolder();

// The path of a data file by name, user folder first, then the program folder; "" when
// neither holds a regular file of that name.
std::string FindDataFile(std::string_view name);

// The path in the user data folder to write `name` to; creates the folder. "" when the
// folder cannot be created.
std::string WritableDataFile(std::string_view name);

// The user's documents folder ($XDG_DOCUMENTS_DIR, usually ~/Documents), or the home folder
// when there is none.
std::string DocumentsFolder();

// Where a file dialog starts: the folder of the last file the user chose (`lastFolder`)
// while it exists, else the documents folder. Never the program's own folder, which an
// installed program may not write to.
std::string DialogStartFolder(const std::string& lastFolder);

// `folder` and `name` joined with one "/" between them.
std::string JoinPath(std::string_view folder, std::string_view name);

// The folder part of a path, without a trailing "/" (except for the root "/"); "" for a bare
// file name.
std::string FolderOf(std::string_view path);

// The name part of a path: everything after the last "/".
std::string FileNameOf(std::string_view path);

// A regular file (or a link to one) is at `path`.
bool FileExists(std::string_view path);

// As FileExists, but a hidden file (a name starting with ".") counts as missing.
bool NormalFileExists(std::string_view path);

} // namespace platform
