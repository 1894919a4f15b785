// The one way files are written (common/safe_write.h): what a target may be, where a link's
// file is written, the one table of write failures, and the temporary files a killed writer
// leaves behind.
#include "common/safe_write.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <ctime>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/file_bytes.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/unprivileged.h"

namespace {

namespace fs = std::filesystem;
using common::FileWriteError;
using common::WriteFailure;
using sparvik_test::ReadBytes;
using sparvik_test::WriteBytes;

class SafeWrite : public ::testing::Test {
protected:
    SafeWrite()
    {
        char name[] = "/tmp/sparvik-safe-write-XXXXXX";
        dir_ = ::mkdtemp(name);
    }
    ~SafeWrite() override
    {
        std::error_code ec;
        fs::permissions(dir_, fs::perms::owner_all, ec);
        fs::remove_all(dir_, ec);
    }
    std::string Path(const std::string& name) const { return dir_ + "/" + name; }
    std::set<std::string> Entries(const std::string& folder = {}) const
    {
        std::set<std::string> out;
        for (const fs::directory_entry& e : fs::directory_iterator(folder.empty() ? dir_ : folder))
            out.insert(e.path().filename().string());
        return out;
    }
    // The failure a write of `path` raises; nullopt when it wrote.
    static std::optional<WriteFailure> FailureOf(const std::string& path, const std::string& bytes = "new\r\n")
    {
        try {
            common::ReplaceWholeFile(path, bytes);
        } catch (const FileWriteError& e) {
            return e.failure();
        }
        return std::nullopt;
    }
    // A temporary file of `target` left `age` seconds ago.
    static std::string LeftBehind(const std::string& target, const std::string& letters, long age)
    {
        const fs::path t(target);
        const std::string path = t.parent_path().string() + "/." + t.filename().string() + ".sparvik-" + letters;
        WriteBytes(path, "half a file");
        // A fresh one keeps the time of its write: the whole second before it may fall before
        // the start of this process, which makes it stale.
        if (age > 0) {
            const timespec when[2] = {{::time(nullptr) - age, 0}, {::time(nullptr) - age, 0}};
            ::utimensat(AT_FDCWD, path.c_str(), when, 0);
        }
        return path;
    }

    std::string dir_;
};

// The runtime's numbers and the user's words of every failure, and the failure of each errno:
// no room is "Disk full" (the file-size limit too), what the user may not write "Permission
// denied", a missing folder "Path not found", and a name that is no file "Path/File access
// error"; an unknown error while writing is a device error, elsewhere an access error. The
// description a numbered message shows is the standard text followed by the reason.
TEST(WriteFailures, NumbersReasonsAndErrnos)
{
    struct Row {
        WriteFailure failure;
        int number;
        const char* standard;
        const char* reason;
    };
    const Row rows[] = {
        {WriteFailure::NotAFile, 75, "Path/File access error", "it is a device or a folder, not a file"},
        {WriteFailure::FileLocked, 70, "Permission denied", "the file may not be written to"},
        {WriteFailure::NoFolder, 76, "Path not found", "its folder does not exist"},
        {WriteFailure::FolderLocked, 70, "Permission denied", "its folder may not be written to"},
        {WriteFailure::DiskFull, 61, "Disk full", "the disk is full"},
        {WriteFailure::DeviceError, 57, "Device I/O error", "the file could not be written"},
        {WriteFailure::TemporaryGone, 75, "Path/File access error",
         "its temporary file was removed before it took the file's place"},
        {WriteFailure::AccessError, 75, "Path/File access error", "the file cannot be written"},
    };
    for (const Row& r : rows) {
        const FileWriteError e(r.failure, "Quillo");
        EXPECT_EQ(e.number(), r.number);
        EXPECT_EQ(e.description(), std::string(r.standard) + ": " + r.reason);
        EXPECT_EQ(e.source(), "Quillo");
        EXPECT_STREQ(e.reason(), r.reason);
    }
    struct Errno {
        int err;
        WriteFailure opening;
        WriteFailure writing;
    };
    const Errno errnos[] = {
        {ENOSPC, WriteFailure::DiskFull, WriteFailure::DiskFull},
        {EDQUOT, WriteFailure::DiskFull, WriteFailure::DiskFull},
        {EFBIG, WriteFailure::DiskFull, WriteFailure::DiskFull},
        {EACCES, WriteFailure::FolderLocked, WriteFailure::FolderLocked},
        {EPERM, WriteFailure::FolderLocked, WriteFailure::FolderLocked},
        {EROFS, WriteFailure::FolderLocked, WriteFailure::FolderLocked},
        {ENOENT, WriteFailure::NoFolder, WriteFailure::NoFolder},
        {ENOTDIR, WriteFailure::NoFolder, WriteFailure::NoFolder},
        {EISDIR, WriteFailure::NotAFile, WriteFailure::NotAFile},
        {ENXIO, WriteFailure::NotAFile, WriteFailure::NotAFile},
        {EIO, WriteFailure::DeviceError, WriteFailure::DeviceError},
        {EINVAL, WriteFailure::AccessError, WriteFailure::DeviceError},
    };
    for (const Errno& e : errnos) {
        EXPECT_EQ(common::WriteFailureOf(e.err, false), e.opening) << e.err;
        EXPECT_EQ(common::WriteFailureOf(e.err, true), e.writing) << e.err;
    }
}

// A new name and a regular file are written whole; nothing is left beside them. A replaced
// file keeps its permissions, a new one takes the umask's.
TEST_F(SafeWrite, NewAndReplacedFiles)
{
    const mode_t mask = ::umask(027);
    common::ReplaceWholeFile(Path("a.rft"), "first\r\n");
    EXPECT_EQ(ReadBytes(Path("a.rft")), "first\r\n");
    EXPECT_EQ(fs::status(Path("a.rft")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ::chmod(Path("a.rft").c_str(), 0604);
    common::ReplaceWholeFile(Path("a.rft"), "second, longer\r\n");
    EXPECT_EQ(ReadBytes(Path("a.rft")), "second, longer\r\n");
    EXPECT_EQ(fs::status(Path("a.rft")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    common::ReplaceWholeFile(Path("empty"), "");
    EXPECT_EQ(ReadBytes(Path("empty")), "");
    ::umask(mask);
    EXPECT_EQ(Entries(), (std::set<std::string>{"a.rft", "empty"}));
}

// Whatever is no regular file is refused before anything is opened, and stays as it was: a
// folder, a pipe (nothing blocks, as no reader is there), a socket; so are an empty name, a
// name in a folder that is not there or that is a file, and a link that leads round in a
// circle.
TEST_F(SafeWrite, WhatIsNoRegularFileIsRefused)
{
    fs::create_directory(Path("folder"));
    ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0644), 0);
    WriteBytes(Path("plain"), "x");
    ::symlink("loop-b", Path("loop-a").c_str());
    ::symlink("loop-a", Path("loop-b").c_str());
    struct Case {
        std::string path;
        WriteFailure failure;
    };
    const Case cases[] = {
        {Path("folder"), WriteFailure::NotAFile},
        {Path("pipe"), WriteFailure::NotAFile},
        {"", WriteFailure::AccessError},
        {Path("missing/a.dxf"), WriteFailure::NoFolder},
        {Path("plain/a.dxf"), WriteFailure::NoFolder},
        {Path("loop-a"), WriteFailure::AccessError},
    };
    const std::set<std::string> before = Entries();
    for (const Case& c : cases) {
        EXPECT_EQ(FailureOf(c.path), c.failure) << c.path;
        EXPECT_THROW(common::WriteTargetOf(c.path), FileWriteError) << c.path;
    }
    EXPECT_EQ(Entries(), before);
    EXPECT_TRUE(fs::is_fifo(Path("pipe")));
    EXPECT_TRUE(fs::is_empty(Path("folder")));
}

// A link is followed to the file it names, through a chain, relative to the link's own
// folder, and the file is written beside that file: the links stay links. A link to a name
// that does not exist yet makes that file.
TEST_F(SafeWrite, LinksAreFollowedToTheirFile)
{
    fs::create_directories(Path("real/deep"));
    WriteBytes(Path("real/deep/roof.dxf"), "old");
    ASSERT_EQ(::symlink("real/deep/roof.dxf", Path("step").c_str()), 0);
    ASSERT_EQ(::symlink("step", Path("roof.dxf").c_str()), 0);
    EXPECT_EQ(common::WriteTargetOf(Path("roof.dxf")), Path("real/deep/roof.dxf"));
    common::ReplaceWholeFile(Path("roof.dxf"), "new");
    EXPECT_EQ(ReadBytes(Path("real/deep/roof.dxf")), "new");
    EXPECT_EQ(fs::read_symlink(Path("roof.dxf")), "step");
    EXPECT_EQ(fs::read_symlink(Path("step")), "real/deep/roof.dxf");
    EXPECT_EQ(Entries(Path("real/deep")), std::set<std::string>{"roof.dxf"});
    EXPECT_EQ(Entries(), (std::set<std::string>{"real", "roof.dxf", "step"}));

    ASSERT_EQ(::symlink(Path("real/later.pdf").c_str(), Path("later.pdf").c_str()), 0);
    common::ReplaceWholeFile(Path("later.pdf"), "made");
    EXPECT_EQ(ReadBytes(Path("real/later.pdf")), "made");
    EXPECT_TRUE(fs::is_symlink(Path("later.pdf")));
}

// No room (the file-size limit, for root too): the old file keeps its bytes, nothing is left
// beside it.
TEST_F(SafeWrite, NoRoomKeepsTheOldFile)
{
    WriteBytes(Path("list.dat"), "old\r\n");
    {
        const sparvik_test::FileSizeLimit limit(16);
        EXPECT_EQ(FailureOf(Path("list.dat"), std::string(100, 'x')), WriteFailure::DiskFull);
    }
    EXPECT_EQ(ReadBytes(Path("list.dat")), "old\r\n");
    EXPECT_EQ(Entries(), std::set<std::string>{"list.dat"});
}

// A file and a folder the user may not write are refused, and left as they were. A folder
// the user may not write is the reason whatever its file allows (a folder made read-only
// with its files): one cause, one reason.
TEST_F(SafeWrite, WhatTheUserMayNotWriteIsRefused)
{
    SPARVIK_AS_UNPRIVILEGED_USER();
    WriteBytes(Path("locked.rft"), "old");
    ASSERT_EQ(::chmod(Path("locked.rft").c_str(), 0444), 0);
    EXPECT_EQ(FailureOf(Path("locked.rft")), WriteFailure::FileLocked);
    EXPECT_EQ(ReadBytes(Path("locked.rft")), "old");

    fs::create_directory(Path("shut"));
    WriteBytes(Path("shut/a.mem"), "old");
    WriteBytes(Path("shut/locked.mem"), "old");
    ASSERT_EQ(::chmod(Path("shut/locked.mem").c_str(), 0444), 0);
    ASSERT_EQ(::chmod(Path("shut").c_str(), 0555), 0);
    for (const char* name : {"shut/a.mem", "shut/locked.mem", "shut/new.mem"})
        EXPECT_EQ(FailureOf(Path(name)), WriteFailure::FolderLocked) << name;
    ::chmod(Path("shut").c_str(), 0755);
    EXPECT_EQ(ReadBytes(Path("shut/a.mem")), "old");
    EXPECT_EQ(ReadBytes(Path("shut/locked.mem")), "old");
    EXPECT_EQ(Entries(Path("shut")), (std::set<std::string>{"a.mem", "locked.mem"}));
    EXPECT_EQ(Entries(), (std::set<std::string>{"locked.rft", "shut"}));
}

// The temporary-name form, and a name too long for it cut the same way each time.
TEST(TemporaryNames, OneFormBesideTheTarget)
{
    EXPECT_EQ(common::TemporaryNamePrefix("roof.dxf"), ".roof.dxf.sparvik-");
    EXPECT_TRUE(common::IsTemporaryNameOf(".roof.dxf.sparvik-Ab12Cd", "roof.dxf"));
    EXPECT_FALSE(common::IsTemporaryNameOf(".roof.dxf.sparvik-Ab12C", "roof.dxf"));
    EXPECT_FALSE(common::IsTemporaryNameOf(".roof.dxf.sparvik-Ab12Cde", "roof.dxf"));
    EXPECT_FALSE(common::IsTemporaryNameOf(".roof.dxf.sparvik-Ab-2Cd", "roof.dxf"));
    EXPECT_FALSE(common::IsTemporaryNameOf(".roof.pdf.sparvik-Ab12Cd", "roof.dxf"));
    EXPECT_FALSE(common::IsTemporaryNameOf("roof.dxf.sparvik-Ab12Cd", "roof.dxf"));
    const std::string longName(250, 'n');
    const std::string prefix = common::TemporaryNamePrefix(longName);
    EXPECT_EQ(prefix.size() + 6, 255u);
    EXPECT_TRUE(common::IsTemporaryNameOf(prefix + "Ab12Cd", longName));
}

// A temporary file of the target that a killed writer left (older than this program, open by
// no process) goes with the next write of that target; one still being written (open), one
// written since this program started, another target's, a folder of that name and names
// that only look alike stay.
TEST_F(SafeWrite, StaleTemporariesGoWithTheNextWrite)
{
    const std::string target = Path("roof.dxf");
    WriteBytes(target, "old");
    const std::string stale = LeftBehind(target, "Stale1", 86400);
    const std::string open = LeftBehind(target, "Open22", 86400);
    const std::string fresh = LeftBehind(target, "Fresh3", 0);
    const std::string other = LeftBehind(Path("roof.pdf"), "Other4", 86400);
    const std::string alike = LeftBehind(target, "Alike-5", 86400);
    fs::create_directory(Path(".roof.dxf.sparvik-Fold66"));
    const int held = ::open(open.c_str(), O_RDONLY);
    ASSERT_GE(held, 0);

    common::ReplaceWholeFile(target, "new");
    ::close(held);
    EXPECT_EQ(ReadBytes(target), "new");
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_EQ(Entries(), (std::set<std::string>{"roof.dxf", fs::path(open).filename().string(),
                                                fs::path(fresh).filename().string(),
                                                fs::path(other).filename().string(),
                                                fs::path(alike).filename().string(), ".roof.dxf.sparvik-Fold66"}));
}

// A writer that holds the target's lock clears away every temporary file of the target that
// no process has open, however new (the one a writer that lost the lock wrote and closed);
// one open, as while it is written, stays, and so do those of other files.
TEST_F(SafeWrite, AWriterUnderTheLockRemovesEveryClosedTemporary)
{
    const std::string target = Path("quillo.ini");
    WriteBytes(target, "old");
    const std::string closed = LeftBehind(target, "Clos3d", 0);
    const std::string aged = LeftBehind(target, "Aged44", 86400);
    const std::string open = LeftBehind(target, "Open55", 0);
    const std::string other = LeftBehind(Path("rezude.ini"), "Other6", 0);
    const int held = ::open(open.c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    common::RemoveClosedTemporaries(target);
    ::close(held);
    EXPECT_EQ(Entries(), (std::set<std::string>{"quillo.ini", fs::path(open).filename().string(),
                                                fs::path(other).filename().string()}));
}

// A temporary file removed before the rename (by a writer that took the file's lock over)
// fails the commit with what happened, and the file keeps what the other writer put there;
// only when the folder went too is it the folder that does not exist.
TEST_F(SafeWrite, ARemovedTemporaryFileIsSaidAsSuch)
{
    struct Case {
        const char* what;
        bool folderGoes;
        WriteFailure failure;
    };
    const Case cases[] = {
        {"the temporary file removed", false, WriteFailure::TemporaryGone},
        {"the folder removed with it", true, WriteFailure::NoFolder},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string folder = Path("settings");
        fs::create_directory(folder);
        const std::string target = folder + "/quillo.ini";
        WriteBytes(target, "[Settings]\nLastFolder=/old\n");
        common::ReplacingFile file(target);
        file.Write("[Settings]\nLastFolder=/old\nZoom=True\n");
        file.Flush();
        ASSERT_EQ(::unlink(file.TemporaryPath().c_str()), 0);
        WriteBytes(target, "[Settings]\nLastFolder=/new\n");
        if (c.folderGoes)
            fs::remove_all(folder);
        try {
            file.Commit();
            ADD_FAILURE() << "no failure raised";
        } catch (const FileWriteError& e) {
            EXPECT_EQ(e.failure(), c.failure);
        }
        if (!c.folderGoes)
            EXPECT_EQ(ReadBytes(target), "[Settings]\nLastFolder=/new\n");
        fs::remove_all(folder);
    }
}

// The start of a process as the clean-up compares it with a file's time: the kernel counts
// it in clock ticks since boot, cut down to its tick, so it is the end of that tick after the
// boot's exact time. A machine booted at 1797364477.599 (the fraction is what /proc/stat's
// whole-second btime loses), a process started 1234 ticks of 100 a second later: between
// 477.599 + 12.34 = 489.939 and 489.949, taken as 489.949. A temporary file written half a
// second before, at 489.449, is older (counted from btime the start was 489.35, and the file
// newer). 250 ticks a second, 0 ticks: 1000.25 + 1/250 = 1000.254.
TEST(ProcessStart, TheEndOfItsTickAfterTheExactBoot)
{
    struct Case {
        double boot;
        unsigned long long ticks;
        long hz;
        double start;
    };
    const Case cases[] = {
        {1797364477.599, 1234, 100, 1797364489.949},
        {1000.25, 0, 250, 1000.254},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ticks);
        EXPECT_NEAR(common::ProcessStartFromBoot(c.boot, c.ticks, c.hz), c.start, 1e-6);
    }
    EXPECT_LT(1797364489.449, common::ProcessStartFromBoot(1797364477.599, 1234, 100));
}

// A writer that opens the file by its name writes the temporary file; Commit puts it in
// place, and a file never committed leaves no trace.
TEST_F(SafeWrite, WritersByNameAndDiscardedFiles)
{
    const std::string target = Path("sheet.pdf");
    WriteBytes(target, "older sheet");
    {
        common::ReplacingFile file(target);
        EXPECT_EQ(file.Target(), target);
        EXPECT_TRUE(common::IsTemporaryNameOf(fs::path(file.TemporaryPath()).filename().string(), "sheet.pdf"));
        EXPECT_EQ(fs::path(file.TemporaryPath()).parent_path(), fs::path(dir_));
        WriteBytes(file.TemporaryPath(), "%PDF written by name");
        EXPECT_EQ(ReadBytes(target), "older sheet");
    }
    EXPECT_EQ(ReadBytes(target), "older sheet");
    EXPECT_EQ(Entries(), std::set<std::string>{"sheet.pdf"});
    common::ReplacingFile file(target);
    WriteBytes(file.TemporaryPath(), "%PDF written by name");
    file.Commit();
    EXPECT_EQ(ReadBytes(target), "%PDF written by name");
    EXPECT_EQ(Entries(), std::set<std::string>{"sheet.pdf"});
}

// A writer by name that left its file cut short: the disk tells why, by the one table (no
// room: 61, the disk is full), or, when it has room again, the write failed (57); the old
// file keeps its bytes and the cut file goes.
TEST_F(SafeWrite, AFileCutShortByAWriterByNameTellsWhy)
{
    struct Case {
        bool limited;
        WriteFailure failure;
        int number;
    };
    for (const Case& c : {Case{true, WriteFailure::DiskFull, 61}, Case{false, WriteFailure::DeviceError, 57}}) {
        SCOPED_TRACE(c.number);
        const std::string target = Path("sheet.pdf");
        WriteBytes(target, "older sheet");
        common::ReplacingFile file(target);
        // The writer stopped at the limit, 16 bytes in.
        WriteBytes(file.TemporaryPath(), "%PDF-1.4 cut sho");
        try {
            std::optional<sparvik_test::FileSizeLimit> limit;
            if (c.limited)
                limit.emplace(16);
            file.FailCutShort();
            ADD_FAILURE() << "no failure raised";
        } catch (const FileWriteError& e) {
            EXPECT_EQ(e.failure(), c.failure);
            EXPECT_EQ(e.number(), c.number);
        }
        EXPECT_EQ(ReadBytes(target), "older sheet");
        EXPECT_EQ(Entries(), std::set<std::string>{"sheet.pdf"});
    }
}

} // namespace
