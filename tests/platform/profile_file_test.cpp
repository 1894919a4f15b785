// Profile (INI) files: the Windows profile-function rules that project files rely on.
#include "platform/profile_file.h"

#include "test_util.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/unprivileged.h"

#include <QDir>

#include <optional>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using platform::ReadProfileString;
using platform::WriteProfileString;
using namespace platform_test;

namespace {

class ProfileFile : public ::testing::Test {
protected:
    std::string Path(const std::string& name = "p.rft") const { return TempPath(dir_, name); }
    QTemporaryDir dir_;
};

// The fixture was written by hand: CR LF line ends, the name in Windows-1252 bytes
// (n-tilde F1, e-acute E9, one-half BD, euro 80).
const std::string kFixture = std::string(SPARVIK_TEST_DATA) + "/fixtures/project.rft";

TEST_F(ProfileFile, NewFileHoldsTheKeysInWriteOrderWithCrLfAndCp1252Bytes)
{
    const std::string path = Path();
    ASSERT_TRUE(WriteProfileString("Settings", "Units", "0", path));
    ASSERT_TRUE(WriteProfileString("Settings", "RoofName", "Gaño café ½\" € 5", path));
    ASSERT_TRUE(WriteProfileString("Settings", "Spacing", "16\"", path));
    ASSERT_TRUE(WriteProfileString("Hip", "HipLayout", "Corner", path));
    EXPECT_EQ(ReadBytes(path), ReadBytes(kFixture));
}

TEST_F(ProfileFile, ReadsTheFixtureBackAsUtf8)
{
    EXPECT_EQ(ReadProfileString("Settings", "RoofName", "", 100, kFixture), "Gaño café ½\" € 5");
    EXPECT_EQ(ReadProfileString("settings", "UNITS", "x", 100, kFixture), "0");
    EXPECT_EQ(ReadProfileString("HIP", "hiplayout", "x", 100, kFixture), "Corner");
    // A quote that does not enclose the value stays.
    EXPECT_EQ(ReadProfileString("Settings", "Spacing", "", 100, kFixture), "16\"");
}

TEST_F(ProfileFile, ReplacingAKeyKeepsTheOrderAndTheOtherLinesByteForByte)
{
    const std::string path = Path();
    WriteBytes(path, "; saved by hand\r\n[Settings]\r\nA=1\r\nB = 2\r\nC=3\r\n\r\n[Other]\r\nB=9\r\n");
    ASSERT_TRUE(WriteProfileString("SETTINGS", "b", "20", path));
    // The key keeps its spelling in the file; the line is written in the plain form.
    EXPECT_EQ(ReadBytes(path),
              "; saved by hand\r\n[Settings]\r\nA=1\r\nB=20\r\nC=3\r\n\r\n[Other]\r\nB=9\r\n");
}

TEST_F(ProfileFile, NewKeyLandsAtTheEndOfItsSectionBeforeBlankLines)
{
    const std::string path = Path();
    WriteBytes(path, "[Settings]\r\nA=1\r\nC=3\r\n\r\n[Other]\r\nX=9\r\n");
    ASSERT_TRUE(WriteProfileString("Settings", "D", "4", path));
    ASSERT_TRUE(WriteProfileString("Other", "Y", "8", path));
    EXPECT_EQ(ReadBytes(path), "[Settings]\r\nA=1\r\nC=3\r\nD=4\r\n\r\n[Other]\r\nX=9\r\nY=8\r\n");
}

TEST_F(ProfileFile, MissingSectionIsAppendedAtTheEndAndALastLineGetsItsLineEnd)
{
    const std::string path = Path();
    WriteBytes(path, "[Settings]\r\nA=1");
    ASSERT_TRUE(WriteProfileString("DXF", "Textsize", "2", path));
    EXPECT_EQ(ReadBytes(path), "[Settings]\r\nA=1\r\n[DXF]\r\nTextsize=2\r\n");
}

TEST_F(ProfileFile, ValuesAreWrittenWithoutQuotingOrEscaping)
{
    const std::string path = Path();
    ASSERT_TRUE(WriteProfileString("S", "K", "  \"a;b\"=c\\d  ", path));
    EXPECT_EQ(ReadBytes(path), "[S]\r\nK=  \"a;b\"=c\\d  \r\n");
    // Read: blanks trimmed; the quotes enclose no whole value here, so they stay.
    EXPECT_EQ(ReadProfileString("S", "K", "", 100, path), "\"a;b\"=c\\d");
    ASSERT_TRUE(WriteProfileString("S", "K", " \"16\" ", path));
    EXPECT_EQ(ReadBytes(path), "[S]\r\nK= \"16\" \r\n");
    EXPECT_EQ(ReadProfileString("S", "K", "", 100, path), "16");
}

// A text a read would take its enclosing quotes from is written in one more pair and reads
// back as itself; any other text is written as it is, so no other value's bytes change.
TEST_F(ProfileFile, AQuotedTextWrittenToReadBackReadsAsItself)
{
    struct Case {
        const char* text;
        const char* written;
    };
    for (const Case& c : {Case{"\"19.37\"", "\"\"19.37\"\""}, Case{"'x'", "\"'x'\""},
                          Case{" \"a\" ", "\" \"a\" \""}, Case{"\"\"", "\"\"\"\""}, Case{"\"19.37", "\"19.37"},
                          Case{"'x\"", "'x\""}, Case{"\"", "\""}, Case{"16\"", "16\""}, Case{"", ""}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(QuotedToReadBack(c.text), c.written);
        const std::optional<std::string> bytes = WithProfileString("", "S", "K", QuotedToReadBack(c.text));
        ASSERT_TRUE(bytes);
        EXPECT_EQ(ProfileValueIn(*bytes, "S", "K", 100), c.text);
    }
}

TEST_F(ProfileFile, ReadRules)
{
    const std::string path = Path();
    WriteBytes(path, "[section1]\r\n"
                     "name1=val1\r\n"
                     "name2=\"val2\"\r\n"
                     "name3\r\n"
                     "name4='x'\r\n"
                     "name5=\"\r\n"
                     "  name6  =  spaced out  \r\n"
                     "empty=\r\n"
                     "blank=   \r\n"
                     "[section2]\n"
                     "lf=only\n"
                     "[section1]\r\n"
                     "late=second copy\r\n");
    struct Case {
        const char* section;
        const char* key;
        const char* def;
        std::size_t size;
        const char* expected;
    } cases[] = {
        {"section1", "name1", "d", 100, "val1"},
        {" Section1 ", " NAME1 ", "d", 100, "val1"},
        {"section1", "name2", "d", 100, "val2"},
        {"section1", "name3", "d", 100, "d"},      // a line without "=" is no key
        {"section1", "name4", "d", 100, "x"},      // single quotes too
        {"section1", "name5", "d", 100, "\""},     // one quote alone stays
        {"section1", "name6", "d", 100, "spaced out"},
        {"section1", "empty", "d", 100, ""},       // present but empty: no default
        {"section1", "blank", "d", 100, ""},
        {"section2", "lf", "d", 100, "only"},      // LF-only lines read as well
        {"section1", "late", "d", 100, "d"},       // only the first section of a name counts
        {"section1", "missing", "default  ", 100, "default"}, // default without trailing blanks
        {"nosection", "name1", "d", 100, "d"},
        {"", "name1", "d", 100, "d"},
        {"section1", "", "d", 100, "d"},
        {"section1", "name1", "d", 4, "val"},       // bufferSize - 1 characters
        {"section1", "name1", "d", 5, "val1"},
        {"section1", "name1", "d", 1, ""},
        {"section1", "name1", "d", 0, ""},
        {"section1", "missing", "default", 4, "def"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadProfileString(c.section, c.key, c.def, c.size, path), c.expected)
            << c.section << " / " << c.key << " / size " << c.size;
}

// A file read once for many keys answers every key as the rules of one read answer it.
TEST(ProfileKeys, AnswerAsOneReadDoes)
{
    // Windows-1252 bytes: "[\xC4pfel]" is "[Äpfel]", "\xD6l" is "Öl".
    const std::string file = "orphan=before any section\r\n"
                             "[section1]\r\n"
                             "name1=val1\r\n"
                             "name2=\"val2\"\r\n"
                             "name3\r\n"
                             "  name6  =  spaced out  \r\n"
                             "empty=\r\n"
                             "Twice=first\r\n"
                             "twice=second\r\n"
                             "[section2]\n"
                             "lf=only\rcr=alone\r"
                             "[section1]\r\n"
                             "late=second copy\r\n"
                             "[\xC4pfel]\r\n"
                             "\xD6l=nine\r\n"
                             "long=" + std::string(120, 'x') + "\r\n";
    struct Case {
        const char* section;
        const char* key;
        std::size_t size;
        std::optional<std::string> expected;
    } cases[] = {
        {"section1", "name1", 100, "val1"},
        {" SECTION1 ", " Name1 ", 100, "val1"},
        {"section1", "name2", 100, "val2"},
        {"section1", "name3", 100, std::nullopt}, // no "="
        {"section1", "name6", 100, "spaced out"},
        {"section1", "empty", 100, ""},
        {"section1", "twice", 100, "first"},      // the first key of a name
        {"section1", "late", 100, std::nullopt},  // only the first section of a name
        {"section1", "orphan", 100, std::nullopt},
        {"section2", "lf", 100, "only"},
        {"section2", "cr", 100, "alone"},
        {"\xC3\xA4pfel", "\xC3\xB6l", 100, "nine"}, // "äpfel", "öl" in UTF-8
        {"Äpfel", "long", 100, std::string(99, 'x')},
        {"section1", "name1", 3, "va"},
        {"missing", "name1", 100, std::nullopt},
        {"", "name1", 100, std::nullopt},
        {"section1", "", 100, std::nullopt},
    };
    const platform::ProfileKeys keys(file);
    for (const Case& c : cases) {
        EXPECT_EQ(keys.Value(c.section, c.key, c.size), c.expected) << c.section << " / " << c.key;
        EXPECT_EQ(platform::ProfileValueIn(file, c.section, c.key, c.size), c.expected) << c.section << " / " << c.key;
    }
}

TEST_F(ProfileFile, BufferCountsWindows1252Characters)
{
    const std::string path = Path();
    ASSERT_TRUE(WriteProfileString("S", "K", std::string(98, 'a') + "éé", path));
    // 100 characters stored; a buffer of 100 returns 99 of them, the last é cut whole.
    EXPECT_EQ(ReadProfileString("S", "K", "", 100, path), std::string(98, 'a') + "é");
}

TEST_F(ProfileFile, MissingFileReadsTheDefaultAndIsCreatedByAWrite)
{
    const std::string path = Path("new.rft");
    EXPECT_EQ(ReadProfileString("Settings", "Units", "7", 100, path), "7");
    ASSERT_TRUE(WriteProfileString("Settings", "Units", "1", path));
    EXPECT_EQ(ReadBytes(path), "[Settings]\r\nUnits=1\r\n");
}

TEST_F(ProfileFile, FailedWritesReportFailureAndLeaveTheFileAlone)
{
    EXPECT_FALSE(WriteProfileString("S", "K", "v", Path("no/such/folder/p.rft")));
    // A folder where the file should be.
    ASSERT_EQ(mkdir(Path("folder.rft").c_str(), 0755), 0);
    EXPECT_FALSE(WriteProfileString("S", "K", "v", Path("folder.rft")));
    EXPECT_FALSE(WriteProfileString("S", "K", "v", ""));

    const std::string path = Path();
    const std::string before = "[S]\r\nK=old\r\n";
    WriteBytes(path, before);
    // Texts that would add lines of their own, and names that cannot be keys.
    EXPECT_FALSE(WriteProfileString("S", "K", "a\r\nInjected=1", path));
    EXPECT_FALSE(WriteProfileString("S", "K", std::string("a\0b", 3), path));
    EXPECT_FALSE(WriteProfileString("S\n", "K", "v", path));
    EXPECT_FALSE(WriteProfileString("S", "K=1", "v", path));
    EXPECT_FALSE(WriteProfileString("S", "[K]", "v", path));
    EXPECT_FALSE(WriteProfileString("", "K", "v", path));
    EXPECT_FALSE(WriteProfileString("S", " ", "v", path));
    EXPECT_EQ(ReadBytes(path), before);
}

TEST_F(ProfileFile, AFailedWriteLeavesTheFileWhole)
{
    // Writes past a small size limit fail, for root too. A new key, a changed key and a new
    // file: each write fails and leaves the old bytes (or no file) and no temporary file.
    const std::string path = Path();
    const std::string before = "[S]\r\nK=old\r\n";
    WriteBytes(path, before);
    {
        const sparvik_test::FileSizeLimit limit(before.size());
        EXPECT_FALSE(WriteProfileString("S", "K", "a longer value", path));
        EXPECT_FALSE(WriteProfileString("S", "J", "v", path));
        EXPECT_FALSE(WriteProfileString("T", "K", std::string(20000, 'x'), Path("new.rft")));
    }
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"p.rft"});
    // The limit gone, the same write goes through.
    EXPECT_TRUE(WriteProfileString("S", "K", "a longer value", path));
    EXPECT_EQ(ReadBytes(path), "[S]\r\nK=a longer value\r\n");
}

TEST_F(ProfileFile, ReadOnlyFileIsNotWritten)
{
    SPARVIK_AS_UNPRIVILEGED_USER();
    const std::string path = Path();
    WriteBytes(path, "[S]\r\nK=old\r\n");
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    EXPECT_FALSE(WriteProfileString("S", "K", "new", path));
    EXPECT_EQ(ReadBytes(path), "[S]\r\nK=old\r\n");
}

TEST_F(ProfileFile, CharactersOutsideWindows1252BecomeQuestionMarks)
{
    const std::string path = Path();
    ASSERT_TRUE(WriteProfileString("S", "K", "a\u4e2db", path));
    EXPECT_EQ(ReadBytes(path), "[S]\r\nK=a?b\r\n");
}

} // namespace

namespace {

TEST(ProfileFilePermissions, AWriteKeepsTheFilesPermissions)
{
    QTemporaryDir dir;
    const std::string path = TempPath(dir, "private.rft");
    WriteBytes(path, "[S]\r\nK=1\r\n");
    ASSERT_EQ(chmod(path.c_str(), 0600), 0);
    ASSERT_TRUE(WriteProfileString("S", "K", "2", path));
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

} // namespace
