// Every printed sheet and every DXF export, sent where the file cannot be written: a full
// disk (a lowered file-size limit), a read-only file, a read-only folder, a folder or a pipe
// at the chosen name. Each says so in one message titled with the command in words, "Print"
// or "Export DXF" (not a routine's name), with the number, standard text and reason of the
// one table of write failures (common/safe_write.h), not the printer's own 482; what stood
// at the name is left as it was and nothing is left beside it.
//
// Run through the real main window on every tab of every roof type, so that each sheet
// routine and each export routine meets each failure; the rows of the two dispatch tables
// that ran are counted, and every row with a routine must have run. Permissions bind only
// an unprivileged user: run as root, the test runs again as one (tests/support/
// unprivileged.h).
#include <filesystem>
#include <functional>
#include <set>

#include <sys/stat.h>

#include "app/recent_files.h"
#include "common/kinds.h"
#include "document/hip_end.h"
#include "export/export_dispatch.h"
#include "sheets/print_dispatch.h"
#include "tests/support/drained_pipe.h"
#include "tests/support/file_bytes.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/unprivileged.h"
#include "window_driver.h"

namespace e2e_test::write_failures {
namespace {

namespace fs = std::filesystem;
using sparvik_test::ReadBytes;
using sparvik_test::WriteBytes;

enum class Kind { FullDisk, ReadOnlyFile, ReadOnlyFolder, Folder, Pipe };

struct FailureCase {
    Kind kind;
    const char* name;
    const char* message; // "number - standard text: reason"
};

// The rows of the one table each kind meets.
constexpr FailureCase kFailures[] = {
    {Kind::FullDisk, "full disk", "61 - Disk full: the disk is full"},
    {Kind::ReadOnlyFile, "read-only file", "70 - Permission denied: the file may not be written to"},
    {Kind::ReadOnlyFolder, "read-only folder", "70 - Permission denied: its folder may not be written to"},
    {Kind::Folder, "folder", "75 - Path/File access error: it is a device or a folder, not a file"},
    {Kind::Pipe, "pipe", "75 - Path/File access error: it is a device or a folder, not a file"},
};

mode_t ModeOf(const std::string& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode : 0;
}

std::set<std::string> Entries(const std::string& folder)
{
    std::set<std::string> names;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec))
        names.insert(e.path().filename().string());
    return names;
}

class WriteFailures : public WindowDriver {
protected:
    struct Command {
        const char* title;
        const char* extension;
        std::function<void(const std::string&)> run;
    };

    std::vector<Command> Commands()
    {
        return {{"Print", "pdf", [this](const std::string& target) { PrintTo(target); }},
                {"Export DXF", "dxf", [this](const std::string& target) { ExportTo(target); }}};
    }

    // Makes `kind` stand at `target` in `folder`, where `old` (if not empty) stands already.
    static void Make(Kind kind, const std::string& folder, const std::string& target, const std::string& old)
    {
        switch (kind) {
        case Kind::FullDisk: break;
        case Kind::ReadOnlyFile:
            if (!fs::exists(target))
                WriteBytes(target, old);
            ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
            break;
        case Kind::ReadOnlyFolder:
            if (!fs::exists(target))
                WriteBytes(target, old);
            ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
            break;
        case Kind::Folder:
            fs::remove(target);
            fs::create_directory(target);
            break;
        case Kind::Pipe:
            fs::remove(target);
            ASSERT_EQ(::mkfifo(target.c_str(), 0644), 0);
            break;
        }
    }

    // Runs `command` against `kind` at `target`: a full disk is a file-size limit of
    // `roomBytes`; a pipe is read while it runs. Returns how many bytes went into a pipe.
    static std::size_t RunAgainst(Kind kind, const std::string& target, std::size_t roomBytes,
                                  const std::function<void()>& command)
    {
        if (kind == Kind::FullDisk) {
            const sparvik_test::FileSizeLimit limit(roomBytes);
            command();
        } else if (kind == Kind::Pipe) {
            sparvik_test::DrainedPipe reader(target);
            command();
            return reader.Stop();
        } else {
            command();
        }
        return 0;
    }

    // The command sent to a name where `failure` stands; one message, nothing changed.
    void RunCase(const Command& command, const FailureCase& failure, const std::string& where)
    {
        SCOPED_TRACE(where + ", " + command.title + ", " + failure.name);
        const std::string folder = Scratch("case-" + std::to_string(++cases_));
        fs::create_directories(folder);
        const std::string target = folder + "/roof." + command.extension;
        const std::string old = "what the user had there\r\n";
        Make(failure.kind, folder, target, old);
        const std::set<std::string> before = Entries(folder);
        const mode_t modeBefore = ModeOf(target);

        prompts.Clear();
        // Room for neither a page nor a drawing's header.
        const std::size_t intoPipe = RunAgainst(failure.kind, target, 1000, [&] { command.run(target); });
        ::chmod(folder.c_str(), 0755);

        EXPECT_EQ(Errors(), std::vector<std::string>{std::string(command.title) + ": " + failure.message});
        EXPECT_EQ(Entries(folder), before) << "a file was left or taken";
        EXPECT_EQ(ModeOf(target), modeBefore) << "what stood at the name was replaced";
        if (failure.kind == Kind::ReadOnlyFile || failure.kind == Kind::ReadOnlyFolder) {
            EXPECT_EQ(ReadBytes(target), old);
        }
        if (failure.kind == Kind::Folder) {
            EXPECT_TRUE(fs::is_empty(target));
        }
        EXPECT_EQ(intoPipe, 0u) << "written into the pipe";
    }

    // The stored paths of the recent-file list, first to last.
    std::vector<std::string> RecentPaths() const
    {
        std::vector<std::string> paths;
        for (int slot = 1; slot <= 4; ++slot)
            paths.push_back(window->RecentFiles()->MRUSelected(slot));
        return paths;
    }

    // The rows of the dispatch tables the current tab prints and exports by.
    void CountRows()
    {
        document::DocumentState& s = State();
        document::PanelFields& panel = window->panel();
        const int tab = panel.VSTab(0).CurrentTab();
        const sheets::Rises rises =
            sheets::ComparesRises(s.RoofType)
                ? sheets::HipRises(panel.LWSlope(2).LeftValue(), panel.LWSlope(0).LeftValue(), s.SlopeDenominator)
                : sheets::Rises::Any;
        if (const sheets::PrintRow* row =
                sheets::FindPrintRow(s.RoofType, rises, sheets::ReadsTab(s.RoofType) ? tab : sheets::kAny,
                                     s.m_BayDerivedField))
            printed.insert(row->name);
        exporting::HipKind hip = exporting::HipKind::Any;
        if (s.RoofType == common::RoofType::Hip)
            hip = document::HipEndShowsMainSlope(panel, s.SlopeDenominator) ? exporting::HipKind::Regular
                                                                            : exporting::HipKind::OwnEndSlope;
        if (const exporting::ExportRow* row = exporting::FindExportRow(s.RoofType, hip, R1().RezudeType(), tab))
            exported.insert(row->name);
    }

    std::set<std::string> printed, exported;
    int cases_ = 0;
};

TEST_F(WriteFailures, EverySheetAndEveryExportSaysInTheCommandsWordsWhyItsFileWasNotWritten)
{
    SPARVIK_AS_UNPRIVILEGED_USER();
    struct Roof {
        const char* name;
        std::function<void()> enter;
        int tabs; // the first tabs only; 0: all
    };
    const auto choose = [this](const char* roof) { return [this, roof] { ChooseRoof(roof); }; };
    const std::vector<Roof> roofs{
        {"Common Gable", choose("Common Gable"), 0},
        {"Common Shed", choose("Common Shed"), 0},
        {"Dual Slope", choose("Dual Slope"), 0},
        {"Hip", choose("Hip"), 0},
        {"Hip, its end a slope of its own",
         [this] {
             ChooseRoof("Hip");
             TypeSlope(Panel().LWSlope(2), "7", "12");
         },
         0},
        {"Valley", choose("Valley"), 0},
        {"Unequal Span Valley", choose("Unequal Span Valley"), 0},
        // No bay dimension derived yet: the Design tab's key diagram; the other tabs show
        // nothing and print nothing.
        {"Bay Roof, its key", choose("Bay Roof"), 1},
        // Face 6', back 12', 45 degrees: a projection of 3' derived.
        {"Bay Roof",
         [this] {
             ChooseRoof("Bay Roof");
             TypeLength(Panel().FtFace(), "6'");
             TypeLength(Panel().FtBack(), "12'");
             TypeLength(Panel().FtBayAngle(), "45");
         },
         0},
        {"Dutch Hip", choose("Dutch Hip"), 0},
        {"Blind Valley", choose("Blind Valley"), 0},
        {"Octagon", choose("Octagon"), 0},
        {"Gambrel Roof", choose("Gambrel Roof"), 0},
    };
    for (const Roof& roof : roofs) {
        SCOPED_TRACE(roof.name);
        Start();
        prompts.Clear();
        roof.enter();
        ASSERT_EQ(Errors(), std::vector<std::string>{});
        input::TabStrip& tabs = *window->viewTabs();
        const int count = roof.tabs > 0 ? roof.tabs : tabs.TabCount();
        for (int tab = 0; tab < count; ++tab) {
            ClickTab(tabs, tab);
            ASSERT_EQ(tabs.CurrentTab(), tab);
            const std::string where = std::string(roof.name) + ", tab " + tabs.TabCaption(tab).toStdString();
            CountRows();
            for (const Command& command : Commands())
                for (const FailureCase& failure : kFailures)
                    RunCase(command, failure, where);
        }
        window->close();
    }

    // Every sheet and every export met every failure.
    std::set<std::string> sheets, exports;
    for (const sheets::PrintRow& row : sheets::PrintRows())
        if (row.routine)
            sheets.insert(row.name);
    for (const exporting::ExportRow& row : exporting::ExportRows())
        if (row.routine)
            exports.insert(row.name);
    EXPECT_EQ(printed, sheets);
    EXPECT_EQ(exported, exports);
}

// File > Save As, and File > Save of a project that has its file, where the file cannot be
// written: the save's own sentence under its own title, followed by the number, standard
// text and reason of the one table of write failures, as Print and Export DXF say them. The
// file that was there is kept whole, the recent-file list and the project's file stay as they
// were, and nothing is left beside it.
TEST_F(WriteFailures, SaveAndSaveAsSayWhyTheProjectWasNotWritten)
{
    SPARVIK_AS_UNPRIVILEGED_USER();
    constexpr int kFileSave = 5;
    Start();
    TypeLength(Panel().FtSpan(0), "12'");
    const std::string kept = Scratch("kept.rft");
    SaveProjectAs(kept);
    ASSERT_EQ(State().m_FilePath, kept);
    for (const bool saveAs : {true, false}) {
        for (const FailureCase& failure : kFailures) {
            SCOPED_TRACE(std::string(saveAs ? "Save As, " : "Save, ") + failure.name);
            const std::string folder = Scratch("save-" + std::to_string(++cases_));
            fs::create_directories(folder);
            const std::string target = folder + "/roof.rft";
            // Save As over the user's file; Save over the project's own, saved there first.
            std::string old = "[Settings]\r\nUnits=1\r\n";
            if (saveAs) {
                WriteBytes(target, old);
            } else {
                prompts.Clear();
                SaveProjectAs(target);
                ASSERT_EQ(State().m_FilePath, target);
                old = ReadBytes(target);
            }
            Make(failure.kind, folder, target, old);
            const std::set<std::string> before = Entries(folder);
            const mode_t modeBefore = ModeOf(target);
            const std::vector<std::string> recent = RecentPaths();
            const std::string projectFile = State().m_FilePath;

            prompts.Clear();
            // Room for a few keys of the file, not for all of them.
            const std::size_t intoPipe = RunAgainst(failure.kind, target, 100, [&] {
                if (saveAs) {
                    SaveProjectAs(target);
                } else {
                    window->RunCommand(kFileSave);
                    QApplication::processEvents();
                }
            });
            ::chmod(folder.c_str(), 0755);

            EXPECT_EQ(Errors(), std::vector<std::string>{"Save Rezude: Error writing to file, can't save rezude: " +
                                                         std::string(failure.message)});
            EXPECT_EQ(Entries(folder), before) << "a file was left or taken";
            EXPECT_EQ(ModeOf(target), modeBefore) << "what stood at the name was replaced";
            if (failure.kind != Kind::Folder && failure.kind != Kind::Pipe) {
                EXPECT_EQ(ReadBytes(target), old);
            }
            EXPECT_EQ(intoPipe, 0u) << "written into the pipe";
            EXPECT_EQ(RecentPaths(), recent);
            EXPECT_EQ(State().m_FilePath, projectFile);
        }
    }
}

} // namespace
} // namespace e2e_test::write_failures
