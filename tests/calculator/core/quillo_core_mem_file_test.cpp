// Memory files: the bytes written, the reading of whole and of damaged files, the caption
// taken from the file's title, and a write that never leaves a half-written file.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <unistd.h>

#include "tests/support/file_bytes.h"
#include "calculator/core/mem_file.h"
#include "common/error.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/unprivileged.h"

namespace {

namespace fs = std::filesystem;
using calculator::MemoryFile;
using calculator::ParseMemoryFile;

// Frame at 1200, -45, 4000 x 1215; windows 2220 wide; two memories.
MemoryFile TwoMemories()
{
    // The values cover both uses of the sign place: 1200 is written with a blank before it, -45
    // puts its minus there. The blanks around the second name and after the first value are part
    // of the data.
    MemoryFile f;
    f.left = 1200;
    f.top = -45;
    f.width = 4000;
    f.height = 1215;
    f.memoryWidth = 2220;
    f.memories = {{"Deck", " 5'- 6\" "}, {" Rezudes ", "0."}};
    return f;
}

// Worked out by hand: four sign-place numbers with a trailing blank, the count and the
// width without one, then name and value lines; CR LF after every line.
const std::string kTwoMemoriesBytes =
    " 1200 \r\n"
    "-45 \r\n"
    " 4000 \r\n"
    " 1215 \r\n"
    " 2\r\n"
    " 2220\r\n"
    "Deck\r\n"
    " 5'- 6\" \r\n"
    " Rezudes \r\n"
    "0.\r\n";

// Runs f and hands back the number of the AppError it throws, or 0 when it returns normally, so a
// test expecting an error also fails when nothing is thrown. An exception of another type is not
// caught here and fails the test by itself.
int ErrorNumberOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const common::AppError& e) {
        return e.number();
    }
    return 0;
}

TEST(MemFile, BytesOfTwoMemories)
{
    EXPECT_EQ(calculator::MemoryFileBytes(TwoMemories()), kTwoMemoriesBytes);
}

TEST(MemFile, ReadBackGivesTheSameMemoriesAndFrame)
{
    const MemoryFile f = ParseMemoryFile(kTwoMemoriesBytes);
    EXPECT_EQ(f.left, 1200);
    EXPECT_EQ(f.top, -45);
    EXPECT_EQ(f.width, 4000);
    EXPECT_EQ(f.height, 1215);
    EXPECT_EQ(f.memoryWidth, 2220);
    ASSERT_EQ(f.memories.size(), 2u);
    EXPECT_EQ(f.memories[0].name, "Deck");
    EXPECT_EQ(f.memories[0].value, " 5'- 6\" ");
    EXPECT_EQ(f.memories[1].name, " Rezudes "); // outer blanks kept
    EXPECT_EQ(f.memories[1].value, "0.");
    // Writing what was just read must give the same bytes again, so a blank lost or added in
    // either direction shows up here.
    EXPECT_EQ(calculator::MemoryFileBytes(f), kTwoMemoriesBytes);
}

TEST(MemFile, NoMemoriesAndAreasAndVolumes)
{
    MemoryFile f;
    // A frame with a fraction does not survive the round trip below: the file holds 2535.5, but
    // reading gives a whole number.
    f.width = 2535.5f; // a Single's fraction is written as it stands
    f.memoryWidth = 1950;
    EXPECT_EQ(calculator::MemoryFileBytes(f), " 0 \r\n 0 \r\n 2535.5 \r\n 0 \r\n 0\r\n 1950\r\n");
    f.memories = {{"Slab", " 24'- 0\" cu."}, {"Roof", " 120'- 0\" sq."}};
    const MemoryFile back = ParseMemoryFile(calculator::MemoryFileBytes(f));
    EXPECT_EQ(back.width, 2536); // 2535.5 rounds to the even neighbour
    ASSERT_EQ(back.memories.size(), 2u);
    EXPECT_EQ(back.memories[0].value, " 24'- 0\" cu.");
    EXPECT_EQ(back.memories[1].value, " 120'- 0\" sq.");
}

TEST(MemFile, NamesInWindows1252OnDisk)
{
    MemoryFile f;
    f.memories = {{"Café ½", "0."}};
    const std::string bytes = calculator::MemoryFileBytes(f);
    // On disk each of the two special characters takes a single byte, E9 and BD, where UTF-8 would
    // need two. The search includes the CR LF, so nothing may follow the last character on its
    // line.
    EXPECT_NE(bytes.find("Caf\xE9 \xBD\r\n"), std::string::npos);
    EXPECT_EQ(ParseMemoryFile(bytes).memories[0].name, "Café ½");
}

TEST(MemFile, NumberLinesReadAsLeadingNumbersRoundedHalvesToEven)
{
    struct Case {
        const char* line;
        int expected;
    };
    // Reading stops at the first character that cannot belong to a number, so "1E3 twips" is 1000
    // and a line that starts with no number is 0. 32767 and -32768 are the outermost values
    // accepted; DamagedFilesRaiseTheirErrors goes beyond them.
    const Case cases[] = {
        {"  1200 ", 1200}, {"12.5", 12}, {"13.5", 14}, {"-0.5", 0}, {"-2.5", -2},
        {"abc", 0},        {"", 0},      {"32767", 32767}, {"-32768", -32768}, {"1E3 twips", 1000},
    };
    for (const Case& c : cases) {
        // The line under test stands first and so becomes left. The five zero lines complete the
        // header, and with a count of 0 no name and value lines have to follow.
        const std::string bytes = std::string(c.line) + "\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";
        EXPECT_EQ(ParseMemoryFile(bytes).left, c.expected) << c.line;
    }
}

TEST(MemFile, LineEndsAndALastLineWithoutOne)
{
    // Lone CR and lone LF end lines too; the last line may lack its end.
    const MemoryFile f = ParseMemoryFile("1\r2\n3\r\n4\r\n1\r\n900\r\nName\r\nValue");
    // CR LF must count as one line end. Taken as two, it would put an empty line after the 3,
    // which would become the height, and every later number would move down one place.
    EXPECT_EQ(f.top, 2);
    EXPECT_EQ(f.memoryWidth, 900);
    ASSERT_EQ(f.memories.size(), 1u);
    EXPECT_EQ(f.memories[0].value, "Value");
    // An empty name line is a name.
    EXPECT_EQ(ParseMemoryFile("0\r\n0\r\n0\r\n0\r\n1\r\n0\r\n\r\n0.\r\n").memories[0].name, "");
}

TEST(MemFile, DamagedFilesRaiseTheirErrors)
{
    struct Case {
        const char* what;
        std::string bytes;
        int error;
    };
    // Error 62 means the lines ran out before the header or the announced pairs were complete, 6 a
    // number outside -32768 to 32767, and 9 a negative count. 32767.5 is out of range because the
    // half rounds to the even 32768.
    const Case cases[] = {
        {"empty", "", 62},
        {"count 3, two pairs", "0\r\n0\r\n0\r\n0\r\n3\r\n1950\r\nA\r\n1\r\nB\r\n2\r\n", 62},
        {"a name without its value", "0\r\n0\r\n0\r\n0\r\n1\r\n1950\r\nA\r\n", 62},
        {"header cut short", "0\r\n0\r\n0\r\n", 62},
        {"first line 40000", "40000\r\n0\r\n0\r\n0\r\n0\r\n0\r\n", 6},
        {"height -32769", "0\r\n0\r\n0\r\n-32769\r\n0\r\n0\r\n", 6},
        {"width 32767.5", "0\r\n0\r\n0\r\n0\r\n0\r\n32767.5\r\n", 6},
        {"count out of range", "0\r\n0\r\n0\r\n0\r\n99999\r\n0\r\n", 6},
        {"negative count", "0\r\n0\r\n0\r\n0\r\n-1\r\n0\r\n", 9},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorNumberOf([&] { ParseMemoryFile(c.bytes); }), c.error) << c.what;
}

TEST(MemFile, ALineBreakInANameIsRefusedBeforeAnythingIsWritten)
{
    MemoryFile f = TwoMemories();
    f.memories[1].name = "two\r\nlines";
    // Written as it stands, this name would fill two lines: a reader would take "two" as the name
    // and "lines" as its value, leaving "0." over.
    EXPECT_EQ(ErrorNumberOf([&] { calculator::MemoryFileBytes(f); }), 5);
    // The name is made valid again so that the next error can only come from the value, where a
    // lone LF is enough.
    f.memories[1].name = "ok";
    f.memories[0].value = "1\n";
    EXPECT_EQ(ErrorNumberOf([&] { calculator::MemoryFileBytes(f); }), 5);
}

TEST(MemFile, CaptionFromTheTitleUpToItsFirstDot)
{
    // Backslash and slash both separate folders, whatever the platform. The title is cut out first
    // and then ends at its first dot, so "deck.old.mem" gives "deck"; a title that begins with a
    // dot gives an empty caption.
    EXPECT_EQ(calculator::MemoryFileCaption("c:\\jobs\\deck.old.mem"), "deck");
    EXPECT_EQ(calculator::MemoryFileCaption("/home/ann/jobs/garage.mem"), "garage");
    EXPECT_EQ(calculator::MemoryFileCaption("noext"), "noext");
    EXPECT_EQ(calculator::MemoryFileCaption("/tmp/.mem"), "");
    EXPECT_EQ(calculator::FileTitle("c:\\jobs\\deck.old.mem"), "deck.old.mem");
    EXPECT_EQ(calculator::FileTitle("deck.mem"), "deck.mem");
}

// Gives each test an empty folder of its own, named after the process and the test so that runs at
// the same time do not meet, and deletes it afterwards.
class MemFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() /
               ("quillo_mem_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was broken off may have left a folder of the same name, and its files would
        // upset the counts of FilesInFolder.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override
    {
        // Without write permission on the folder its files could not be deleted, and a test that
        // ends early may not have given it back.
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir_);
    }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    std::size_t FilesInFolder() const
    {
        // Counts every entry directly in the folder, subfolders included, so a temporary file left
        // beside the target is noticed under any name.
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
    }

    fs::path dir_;
};

TEST_F(MemFileOnDisk, WriteThenReadRoundTrip)
{
    const std::string path = Path("deck.mem");
    calculator::WriteMemoryFile(path, TwoMemories());
    EXPECT_EQ(sparvik_test::ReadBytes(path), kTwoMemoriesBytes);
    EXPECT_EQ(FilesInFolder(), 1u); // no temporary file left behind
    const MemoryFile back = calculator::ReadMemoryFile(path);
    EXPECT_EQ(back.memories.size(), 2u);
    EXPECT_EQ(back.memories[1].name, " Rezudes ");
}

TEST_F(MemFileOnDisk, ReplacingKeepsOnlyTheNewBytes)
{
    const std::string path = Path("deck.mem");
    // The old content is much longer than the new, so overwriting it in place without cutting it
    // off would leave a tail of x.
    sparvik_test::WriteBytes(path, std::string(5000, 'x'));
    calculator::WriteMemoryFile(path, TwoMemories());
    EXPECT_EQ(sparvik_test::ReadBytes(path), kTwoMemoriesBytes);
}

TEST_F(MemFileOnDisk, MissingFileAndFolderRaiseTheirErrors)
{
    EXPECT_EQ(ErrorNumberOf([&] { calculator::ReadMemoryFile(Path("gone.mem")); }), 53);
    EXPECT_EQ(ErrorNumberOf([&] { calculator::ReadMemoryFile(dir_.string()); }), 53); // a folder
    EXPECT_FALSE(calculator::MemoryFileExists(dir_.string()));
    EXPECT_EQ(ErrorNumberOf([&] { calculator::WriteMemoryFile(Path("no/such/x.mem"), TwoMemories()); }), 76);
    // The failed write must not have created the missing folders either.
    EXPECT_EQ(FilesInFolder(), 0u);
    // A folder in the file's place is not replaced.
    fs::create_directories(dir_ / "taken.mem");
    EXPECT_EQ(ErrorNumberOf([&] { calculator::WriteMemoryFile(Path("taken.mem"), TwoMemories()); }), 75);
    EXPECT_TRUE(fs::is_directory(dir_ / "taken.mem"));
}

TEST_F(MemFileOnDisk, AFailedWriteLeavesTheOldFileWhole)
{
    // Writes past a small size limit fail, for root too: the old file stays as it was and
    // no temporary file is left.
    const std::string path = Path("deck.mem");
    sparvik_test::WriteBytes(path, "old bytes");
    {
        // Nine bytes is exactly the length of "old bytes", so the old file fits but the new
        // content does not. The limit lasts only for this block; the write after it has to
        // succeed.
        const sparvik_test::FileSizeLimit limit(9);
        // No room for the file: "Disk full", as on a full disk.
        EXPECT_EQ(ErrorNumberOf([&] { calculator::WriteMemoryFile(path, TwoMemories()); }), 61);
        // With no old file to keep, a failed write must leave nothing under the new name; the
        // count of 1 below is deck.mem alone.
        EXPECT_EQ(ErrorNumberOf([&] { calculator::WriteMemoryFile(Path("new.mem"), TwoMemories()); }), 61);
    }
    EXPECT_EQ(sparvik_test::ReadBytes(path), "old bytes");
    EXPECT_EQ(FilesInFolder(), 1u);
    calculator::WriteMemoryFile(path, TwoMemories());
    EXPECT_EQ(sparvik_test::ReadBytes(path), kTwoMemoriesBytes);
}

TEST_F(MemFileOnDisk, AFolderWithoutWritePermissionRaises70)
{
    // Permission bits do not hold root back, so as root the write would succeed and the test would
    // fail.
    SPARVIK_AS_UNPRIVILEGED_USER();
    const std::string path = Path("deck.mem");
    sparvik_test::WriteBytes(path, "old bytes");
    // The folder can still be listed and entered, but no entry can be added, renamed or removed.
    // The rights of deck.mem itself are unchanged, so the error comes from the folder.
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(ErrorNumberOf([&] { calculator::WriteMemoryFile(path, TwoMemories()); }), 70);
    fs::permissions(dir_, fs::perms::owner_all);
    EXPECT_EQ(sparvik_test::ReadBytes(path), "old bytes");
    EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(MemFileOnDisk, ALineBreakInANameLeavesTheOldFileWhole)
{
    const std::string path = Path("deck.mem");
    sparvik_test::WriteBytes(path, kTwoMemoriesBytes);
    MemoryFile f = TwoMemories();
    f.memories[0].name = "a\rb";
    // A lone CR is a line break too, as the reader ends a line there. The name has to be refused
    // before the old file is replaced.
    EXPECT_EQ(ErrorNumberOf([&] { calculator::WriteMemoryFile(path, f); }), 5);
    EXPECT_EQ(sparvik_test::ReadBytes(path), kTwoMemoriesBytes);
}

} // namespace
