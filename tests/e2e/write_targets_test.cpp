// Every path that writes a file the user chose or owns, against every kind of thing that may
// stand at its name: a regular file, a read-only one, a read-only folder (its file read-only
// too or not: one reason either way, the folder's), a folder, a pipe, a symbolic link, a
// folder that is not there, a full disk (a lowered file-size limit) and a temporary file a
// killed program left beside it. A file is written (through a link: into the file the link
// names, the link kept) or refused with one message (or, where the program shows none, a
// clean refusal); what stood there is left byte for byte, and no temporary file stays.
//
// The window's own paths run through the real main window: Save and Save As, Export DXF,
// Print to a PDF file, the list save of the Options dialog (Apply) and Export Metafile; the
// settings store and the calculator's memory files through their routines. Permissions bind
// only an unprivileged user: run as root, the test runs again as one (tests/support/
// unprivileged.h).
#include <QDir>
#include <QScopeGuard>

#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "calculator/core/mem_file.h"
#include "common/error.h"
#include "dialogs/flex_grid.h"
#include "dialogs/frm_options.h"
#include "tests/support/drained_pipe.h"
#include "tests/support/file_bytes.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/unprivileged.h"
#include "window_driver.h"

namespace e2e_test {
namespace {

namespace fs = std::filesystem;
using sparvik_test::DrainedPipe;
using sparvik_test::ReadBytes;
using sparvik_test::WriteBytes;

constexpr int kFileSave = 5;
constexpr int kViewOptions = 36;

// ReadOnlyFolder: the folder may not be written, its file may; ReadOnlyFolderAndFile: neither
// (a folder made read-only with its files, or a read-only disk).
enum class Kind {
    Regular,
    ReadOnly,
    ReadOnlyFolder,
    ReadOnlyFolderAndFile,
    Folder,
    Pipe,
    Link,
    MissingFolder,
    FullDisk,
    StaleTemporary
};

constexpr Kind kKinds[] = {Kind::Regular,       Kind::ReadOnly, Kind::ReadOnlyFolder, Kind::ReadOnlyFolderAndFile,
                           Kind::Folder,        Kind::Pipe,     Kind::Link,           Kind::MissingFolder,
                           Kind::FullDisk,      Kind::StaleTemporary};

const char* KindName(Kind kind)
{
    switch (kind) {
    case Kind::Regular: return "regular";
    case Kind::ReadOnly: return "read-only";
    case Kind::ReadOnlyFolder: return "read-only-folder";
    case Kind::ReadOnlyFolderAndFile: return "read-only-folder-and-file";
    case Kind::Folder: return "folder";
    case Kind::Pipe: return "pipe";
    case Kind::Link: return "link";
    case Kind::MissingFolder: return "missing-folder";
    case Kind::FullDisk: return "full-disk";
    case Kind::StaleTemporary: return "stale-temporary";
    }
    return "?";
}

std::set<std::string> Entries(const std::string& folder)
{
    std::set<std::string> names;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec))
        names.insert(e.path().filename().string());
    return names;
}

mode_t ModeOf(const std::string& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode : 0;
}

// One write path of the program.
struct WritePath {
    const char* name;
    // Where it writes for a case whose scratch folder is given: a name chosen there, or a
    // place of its own (the user's data or settings folder), which it makes when missing.
    std::function<std::string(const std::string& caseFolder)> place;
    bool ownPlace = false;
    // What stands at the name before a case makes its kind: "" for nothing. The project's
    // Save first saves it there with Save As, so the project has that file.
    std::string oldBytes;
    std::function<void(const std::string& target)> adopt;
    std::function<void(const std::string& target)> write;
    rlim_t sizeLimit;
    // The file it writes, recognised.
    std::function<bool(const std::string& bytes)> isNew;
    // Files a write may add beside the target (a list's backup).
    std::set<std::string> extras;
    // The one message of each refusal ("" for none; "%s" stands for the target's name).
    std::map<Kind, std::string> refusals;
};

// The dialogs part is a base of its own, before the driver, so the window the driver closes
// never outlives it.
class WriteTargets : public app::DialogParts, public WindowDriver {
protected:
    WriteTargets() { dialogParts = this; }

    // Options > the slope list's first row renamed, Apply.
    void ShowOptions(QWidget*, const dialogs::OptionsServices& services, int) override
    {
        dialogs::frmOptions dialog(services);
        dialogs::FlexGrid& grid = *dialog.grdList[0];
        grid.SetRow(1);
        grid.SetCol(0);
        dialog.txtEdit[0]->setText(QStringLiteral("Four in twelve, as a carpenter names it"));
        dialog.txtEdit_KeyPress(0, 13);
        dialog.cmdApply_Click();
    }

    std::vector<WritePath> Paths()
    {
        const std::string dataFolder = UserFolder();
        const auto startsWith = [](std::string prefix) {
            return [prefix](const std::string& bytes) { return bytes.rfind(prefix, 0) == 0; };
        };
        // The save's own sentence, then why; every other file the command could not write:
        // titled with the command, the number and reason of the one table of write failures.
        const auto saveFailed = [](const char* text) {
            return std::string("Save Rezude: Error writing to file, can't save rezude: ") + text;
        };
        const auto dxf = [](const char* text) { return std::string("Export DXF: ") + text; };
        const auto pdf = [](const char* text) { return std::string("Print: ") + text; };
        const auto list = [](const char* text) {
            return "Apply Options: " + std::string(text) + "\r\n\r\nThe slope list was not saved; %s is unchanged.";
        };
        // The settings' new value: longer than the file-size limit lets it be.
        const std::string longValue(1500, 'v');

        std::vector<WritePath> paths;
        paths.push_back({"project Save", [](const std::string& f) { return f + "/roof.rft"; }, false, "",
                         [this](const std::string& target) {
                             TypeLength(Panel().FtSpan(0), "12'");
                             SaveProjectAs(target);
                             ASSERT_EQ(State().m_FilePath, target);
                         },
                         [this](const std::string&) {
                             TypeLength(Panel().FtSpan(0), "13'");
                             window->RunCommand(kFileSave);
                             QApplication::processEvents();
                         },
                         100, [](const std::string& bytes) { return bytes.find("\r\nSpan=156\r\n") != std::string::npos; },
                         {},
                         {{Kind::ReadOnly, saveFailed("70 - Permission denied: the file may not be written to")},
                          {Kind::ReadOnlyFolder, saveFailed("70 - Permission denied: its folder may not be written to")},
                          {Kind::ReadOnlyFolderAndFile, saveFailed("70 - Permission denied: its folder may not be written to")},
                          {Kind::Folder, saveFailed("75 - Path/File access error: it is a device or a folder, not a file")},
                          {Kind::Pipe, saveFailed("75 - Path/File access error: it is a device or a folder, not a file")},
                          {Kind::MissingFolder, saveFailed("76 - Path not found: its folder does not exist")},
                          {Kind::FullDisk, saveFailed("61 - Disk full: the disk is full")}}});
        paths.push_back({"project Save As", [](const std::string& f) { return f + "/roof.rft"; }, false,
                         "[Settings]\r\nUnits=1\r\n", nullptr,
                         [this](const std::string& target) { SaveProjectAs(target); }, 100,
                         startsWith("[Settings]\r\nUnits=0\r\n"), {},
                         {{Kind::ReadOnly, saveFailed("70 - Permission denied: the file may not be written to")},
                          {Kind::ReadOnlyFolder, saveFailed("70 - Permission denied: its folder may not be written to")},
                          {Kind::ReadOnlyFolderAndFile, saveFailed("70 - Permission denied: its folder may not be written to")},
                          {Kind::Folder, saveFailed("75 - Path/File access error: it is a device or a folder, not a file")},
                          {Kind::Pipe, saveFailed("75 - Path/File access error: it is a device or a folder, not a file")},
                          {Kind::MissingFolder, saveFailed("76 - Path not found: its folder does not exist")},
                          {Kind::FullDisk, saveFailed("61 - Disk full: the disk is full")}}});
        paths.push_back({"DXF export", [](const std::string& f) { return f + "/roof.dxf"; }, false,
                         "the user's drawing\r\n", nullptr, [this](const std::string& target) { ExportTo(target); },
                         4000, startsWith("  0\r\nSECTION\r\n"), {},
                         {{Kind::ReadOnly, dxf("70 - Permission denied: the file may not be written to")},
                          {Kind::ReadOnlyFolder, dxf("70 - Permission denied: its folder may not be written to")},
                          {Kind::ReadOnlyFolderAndFile, dxf("70 - Permission denied: its folder may not be written to")},
                          {Kind::Folder, dxf("75 - Path/File access error: it is a device or a folder, not a file")},
                          {Kind::Pipe, dxf("75 - Path/File access error: it is a device or a folder, not a file")},
                          {Kind::MissingFolder, dxf("76 - Path not found: its folder does not exist")},
                          {Kind::FullDisk, dxf("61 - Disk full: the disk is full")}}});
        paths.push_back({"print to PDF", [](const std::string& f) { return f + "/roof.pdf"; }, false,
                         "the user's old sheet\n", nullptr, [this](const std::string& target) { PrintTo(target); },
                         2000, startsWith("%PDF"), {},
                         {{Kind::ReadOnly, pdf("70 - Permission denied: the file may not be written to")},
                          {Kind::ReadOnlyFolder, pdf("70 - Permission denied: its folder may not be written to")},
                          {Kind::ReadOnlyFolderAndFile, pdf("70 - Permission denied: its folder may not be written to")},
                          {Kind::Folder, pdf("75 - Path/File access error: it is a device or a folder, not a file")},
                          {Kind::Pipe, pdf("75 - Path/File access error: it is a device or a folder, not a file")},
                          {Kind::MissingFolder, pdf("76 - Path not found: its folder does not exist")},
                          {Kind::FullDisk, pdf("61 - Disk full: the disk is full")}}});
        paths.push_back({"list save", [dataFolder](const std::string&) { return dataFolder + "/Slope.dat"; }, true,
                         "Old slope|4|12\r\n", nullptr,
                         [this](const std::string&) {
                             window->RunCommand(kViewOptions);
                             QApplication::processEvents();
                         },
                         8, startsWith("Four in twelve, as a carpenter names it|"), {"Slope.old"},
                         {{Kind::ReadOnly, list("70 Permission denied: the file may not be written to")},
                          {Kind::ReadOnlyFolder, list("70 Permission denied: its folder may not be written to")},
                          {Kind::ReadOnlyFolderAndFile, list("70 Permission denied: its folder may not be written to")},
                          {Kind::Folder, list("75 Path/File access error: it is a device or a folder, not a file")},
                          {Kind::Pipe, list("75 Path/File access error: it is a device or a folder, not a file")},
                          {Kind::FullDisk, list("61 Disk full: the disk is full")}}});
        paths.push_back({"memory file", [](const std::string& f) { return f + "/deck.mem"; }, false,
                         "old memories\r\n", nullptr,
                         [this](const std::string& target) {
                             calculator::MemoryFile file;
                             file.left = 120;
                             file.top = 240;
                             file.width = 4800;
                             file.height = 3600;
                             file.memoryWidth = 2400;
                             file.memories = {{"Rafter", " 12'- 6\""}, {"Ridge", " 20'- 0\""}};
                             try {
                                 calculator::WriteMemoryFile(target, file);
                             } catch (const common::AppError& e) {
                                 routineMessages.push_back(e.MessageText());
                             }
                         },
                         9, startsWith(" 120 \r\n 240 \r\n 4800 \r\n 3600 \r\n 2\r\n 2400\r\nRafter\r\n"), {},
                         {{Kind::ReadOnly, "70 - Permission denied: the file may not be written to"},
                          {Kind::ReadOnlyFolder, "70 - Permission denied: its folder may not be written to"},
                          {Kind::ReadOnlyFolderAndFile, "70 - Permission denied: its folder may not be written to"},
                          {Kind::Folder, "75 - Path/File access error: it is a device or a folder, not a file"},
                          {Kind::Pipe, "75 - Path/File access error: it is a device or a folder, not a file"},
                          {Kind::MissingFolder, "76 - Path not found: its folder does not exist"},
                          {Kind::FullDisk, "61 - Disk full: the disk is full"}}});
        paths.push_back({"settings", [this](const std::string&) { return store->FileFor("WriteTargets"); }, true,
                         "[Settings]\nText=old\n", nullptr,
                         [this, longValue](const std::string&) {
                             routineRefused = store->SaveSetting("WriteTargets", "Settings", "Text", longValue) !=
                                              platform::SaveResult::Written;
                         },
                         1000, startsWith("[Settings]\nText=" + longValue + "\n"), {},
                         // The window says the first refusal of the run (the read-only file
                         // comes first), and no other.
                         {{Kind::ReadOnly, "Settings: Settings cannot be saved in \"%s\": the file may not be written to."},
                          {Kind::ReadOnlyFolder, ""}, {Kind::ReadOnlyFolderAndFile, ""},
                          {Kind::Folder, ""}, {Kind::Pipe, ""}, {Kind::FullDisk, ""}}});
        paths.push_back({"export.wmf", [dataFolder](const std::string&) { return dataFolder + "/export.wmf"; }, true,
                         "the user's old picture\r\n", nullptr,
                         [this](const std::string&) {
                             // The view drawn afresh: a print leaves no recording behind.
                             ClickTab(*window->viewTabs(), 1);
                             ClickTab(*window->viewTabs(), 0);
                             window->RunCommand(kFileExportMetafile);
                             QApplication::processEvents();
                         },
                         64, startsWith(std::string("\xD7\xCD\xC6\x9A", 4)), {},
                         {{Kind::ReadOnly, ""}, {Kind::ReadOnlyFolder, ""}, {Kind::ReadOnlyFolderAndFile, ""},
                          {Kind::Folder, ""}, {Kind::Pipe, ""}, {Kind::FullDisk, ""}}});
        return paths;
    }

    void RunCase(const WritePath& path, Kind kind);

    std::vector<std::string> routineMessages;
    bool routineRefused = false;
};

// Takes away whatever stands at a name.
void RemoveAt(const std::string& path)
{
    std::error_code ec;
    fs::remove_all(path, ec);
}

void WriteTargets::RunCase(const WritePath& path, Kind kind)
{
    SCOPED_TRACE(std::string(path.name) + ", " + KindName(kind));
    const std::string caseFolder = Scratch(std::string(path.name) + "-" + KindName(kind));
    fs::create_directories(caseFolder);
    const std::string target = path.place(caseFolder);
    const std::string folder = fs::path(target).parent_path().string();
    const std::string name = fs::path(target).filename().string();
    // What a killed writer left: a temporary file of the target's, a day old.
    const std::string stale = folder + "/." + name + ".sparvik-Ab12Cd";

    // The case's name made: a regular file first, then the kind.
    RemoveAt(target);
    fs::create_directories(folder);
    if (path.adopt)
        path.adopt(target);
    else if (!path.oldBytes.empty())
        WriteBytes(target, path.oldBytes);
    const std::string old = fs::exists(target) ? ReadBytes(target) : std::string();
    ASSERT_FALSE(old.empty());
    // A folder made read-only is writable again whatever the case's end, for the next case.
    const auto reopen = qScopeGuard([&folder] { ::chmod(folder.c_str(), 0755); });
    std::string real;       // the file a link names
    std::string linkText;
    switch (kind) {
    case Kind::Regular: break;
    case Kind::ReadOnly: ASSERT_EQ(::chmod(target.c_str(), 0444), 0); break;
    case Kind::ReadOnlyFolderAndFile: ASSERT_EQ(::chmod(target.c_str(), 0444), 0); [[fallthrough]];
    case Kind::ReadOnlyFolder: ASSERT_EQ(::chmod(folder.c_str(), 0555), 0); break;
    case Kind::Folder:
        RemoveAt(target);
        fs::create_directory(target);
        break;
    case Kind::Pipe:
        RemoveAt(target);
        ASSERT_EQ(::mkfifo(target.c_str(), 0644), 0);
        break;
    case Kind::Link: {
        // A relative link in a chosen folder; an absolute one in the program's own places.
        const std::string elsewhere = path.ownPlace ? Scratch(std::string(path.name) + "-elsewhere") : caseFolder + "/elsewhere";
        fs::create_directories(elsewhere);
        real = elsewhere + "/real-" + name;
        WriteBytes(real, old);
        RemoveAt(target);
        linkText = path.ownPlace ? real : "elsewhere/real-" + name;
        ASSERT_EQ(::symlink(linkText.c_str(), target.c_str()), 0);
        break;
    }
    case Kind::MissingFolder: RemoveAt(folder); break;
    case Kind::FullDisk: break;
    case Kind::StaleTemporary: {
        WriteBytes(stale, "half a file");
        const timespec dayOld[2] = {{::time(nullptr) - 86400, 0}, {::time(nullptr) - 86400, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, stale.c_str(), dayOld, 0), 0);
        break;
    }
    }
    const mode_t modeBefore = ModeOf(target);
    const std::set<std::string> before = Entries(folder);
    const std::set<std::string> realBefore = real.empty() ? std::set<std::string>() : Entries(fs::path(real).parent_path());

    const std::size_t shownBefore = Errors().size();
    routineMessages.clear();
    routineRefused = false;
    std::size_t intoPipe = 0;
    if (kind == Kind::Pipe) {
        DrainedPipe reader(target);
        path.write(target);
        intoPipe = reader.Stop();
    } else if (kind == Kind::FullDisk) {
        const sparvik_test::FileSizeLimit limit(path.sizeLimit);
        path.write(target);
    } else {
        path.write(target);
    }
    const std::vector<std::string> shown = Errors();
    std::vector<std::string> messages(shown.begin() + static_cast<std::ptrdiff_t>(shownBefore), shown.end());
    messages.insert(messages.end(), routineMessages.begin(), routineMessages.end());

    const auto refusal = path.refusals.find(kind);
    if (refusal != path.refusals.end()) {
        // Refused: one message or none, and everything as it was.
        std::string expected = refusal->second;
        if (const std::size_t at = expected.find("%s"); at != std::string::npos)
            expected.replace(at, 2, target);
        if (expected.empty()) {
            EXPECT_TRUE(messages.empty()) << testing::PrintToString(messages);
            if (std::string(path.name) == "settings") {
                EXPECT_TRUE(routineRefused) << "the refused save said it succeeded";
            }
        } else {
            EXPECT_EQ(messages, std::vector<std::string>{expected});
        }
        EXPECT_EQ(ModeOf(target), modeBefore) << "what stood at the name was replaced";
        if (kind == Kind::MissingFolder) {
            EXPECT_FALSE(fs::exists(folder));
        } else {
            EXPECT_EQ(Entries(folder), before) << "a file was left or taken";
            if (kind == Kind::Folder) {
                EXPECT_TRUE(fs::is_empty(target));
            } else if (kind != Kind::Pipe) {
                EXPECT_EQ(ReadBytes(target), old);
            }
        }
        EXPECT_EQ(intoPipe, 0u) << "the writer wrote into the pipe";
        return;
    }

    // Written: no message, the new file in place, nothing beside it.
    EXPECT_TRUE(messages.empty()) << testing::PrintToString(messages);
    EXPECT_FALSE(routineRefused);
    const std::string written = ReadBytes(kind == Kind::Link ? real : target);
    EXPECT_TRUE(path.isNew(written)) << written.substr(0, 120);
    std::set<std::string> allowed = before;
    allowed.insert(name);
    allowed.insert(path.extras.begin(), path.extras.end());
    allowed.erase(fs::path(stale).filename().string());
    const std::set<std::string> after = Entries(folder);
    for (const std::string& entry : after) {
        EXPECT_TRUE(allowed.count(entry)) << "left beside the file: " << entry;
    }
    if (kind == Kind::MissingFolder)
        return;
    EXPECT_EQ(ModeOf(target), modeBefore) << "the file's kind or permissions changed";
    if (kind == Kind::Link) {
        ASSERT_TRUE(fs::is_symlink(target)) << "the link was replaced by a file";
        EXPECT_EQ(fs::read_symlink(target).string(), linkText);
        EXPECT_EQ(Entries(fs::path(real).parent_path()), realBefore) << "left beside the linked file";
    }
    if (kind == Kind::StaleTemporary) {
        EXPECT_FALSE(fs::exists(stale)) << "the killed writer's temporary file stays";
    }
}

TEST_F(WriteTargets, EveryPathWritesOrRefusesEveryKindOfTarget)
{
    SPARVIK_AS_UNPRIVILEGED_USER();
    Start();
    ChooseRoof("Common Gable");
    TypeLength(Panel().FtSpan(0), "12'");
    ASSERT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
    for (const WritePath& path : Paths())
        for (const Kind kind : kKinds)
            RunCase(path, kind);
}

} // namespace
} // namespace e2e_test
