// Failures: the errors CreateDXF, CloseDXF and DimSeqNum_Increment pass on (a file that cannot
// be made or written with the reason of the one table of write failures), and the three
// faults guarded against: the one output file is released after a failure and when its
// object goes away; write errors are kept and make CloseDXF fail; a group is written whole or
// not at all; a number that is not finite fails the write.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "common/error.h"
#include "dxf_test_support.h"
#include "dxfwriter/cdxf.h"
#include "tests/support/file_size_limit.h"

namespace {

using common::AppError;
using dxftest::DxfTest;
using dxftest::Golden;
using dxftest::Lines;
using dxftest::ReadBytes;
using dxfwriter::CDxf;
using dxfwriter::DimPoints;

// Runs `f` and returns the error it raised; fails the test when it raised none.
template <typename F>
AppError ErrorOf(F&& f)
{
    try {
        f();
    } catch (const AppError& e) {
        return e;
    }
    ADD_FAILURE() << "no error raised";
    return AppError(0, "", "");
}

void ExpectError(const AppError& e, int number, const char* description)
{
    EXPECT_EQ(e.number(), number);
    EXPECT_EQ(e.description(), description);
    EXPECT_EQ(e.source(), "Dexlin.CDxf");
}

// A whole export into `path` succeeds: shows that no earlier failure keeps the file.
void ExpectExportWorks(const std::string& path)
{
    CDxf dxf;
    dxf.Filename = path;
    EXPECT_TRUE(dxf.CreateDXF({}));
    EXPECT_TRUE(dxf.CloseDXF());
    EXPECT_EQ(ReadBytes(path), Golden("minimal.dxf"));
}

// Every group is whole: code lines and value lines alternate, each code line a number.
void ExpectWholeGroups(const std::string& file)
{
    ASSERT_EQ(file.substr(file.size() - 2), "\r\n");
    const std::vector<std::string> lines = Lines(file);
    ASSERT_EQ(lines.size() % 2, 0u);
    for (std::size_t i = 0; i < lines.size(); i += 2) {
        ASSERT_GE(lines[i].size(), 3u) << "line " << i;
        ASSERT_NE(lines[i].find_first_of("0123456789"), std::string::npos) << "line " << i;
        ASSERT_EQ(lines[i].find_first_not_of(" 0123456789"), std::string::npos) << "line " << i;
    }
}

TEST_F(DxfTest, OpenErrors)
{
    struct Case {
        std::string path;
        int number;
        const char* description;
    };
    // A pipe is refused before it is opened: opening it would wait for a reader for good.
    const std::string pipe = PathOf("pipe.dxf");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    const Case cases[] = {
        {PathOf("missing/folder/x.dxf"), 76, "Path not found: its folder does not exist"},
        {dir_.string(), 75, "Path/File access error: it is a device or a folder, not a file"}, // a folder
        {pipe, 75, "Path/File access error: it is a device or a folder, not a file"},
        {"", 75, "Path/File access error: the file cannot be written"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        CDxf dxf;
        dxf.Filename = c.path;
        ExpectError(ErrorOf([&] { dxf.CreateDXF({}); }), c.number, c.description);
        ExpectExportWorks(PathOf("after.dxf"));
    }
}

TEST_F(DxfTest, SecondCreateWhileOpenFailsAndLeavesTheFirstFile)
{
    CDxf first;
    first.Filename = PathOf("first.dxf");
    first.CreateDXF({});
    for (int round = 0; round < 2; ++round) {
        CDxf second;
        second.Filename = PathOf("second.dxf");
        ExpectError(ErrorOf([&] { second.CreateDXF({}); }), 55, "File already open");
        // The same object may not open a second file either.
        ExpectError(ErrorOf([&] { first.CreateDXF({}); }), 55, "File already open");
    } // `second` goes away: it must not close the file `first` opened.
    EXPECT_FALSE(std::filesystem::exists(PathOf("second.dxf")));
    EXPECT_TRUE(first.CloseDXF());
    EXPECT_EQ(ReadBytes(first.Filename), Golden("minimal.dxf"));
}

TEST_F(DxfTest, CloseWithNoFileOpen)
{
    CDxf dxf;
    ExpectError(ErrorOf([&] { dxf.CloseDXF(); }), 52, "Bad file name or number");
    dxf.Filename = PathOf("twice.dxf");
    dxf.CreateDXF({});
    EXPECT_TRUE(dxf.CloseDXF());
    ExpectError(ErrorOf([&] { dxf.CloseDXF(); }), 52, "Bad file name or number");
    EXPECT_EQ(ReadBytes(dxf.Filename), Golden("minimal.dxf"));
}

TEST_F(DxfTest, WritersWithNoFileOpenWriteNothing)
{
    CDxf dxf;
    dxf.Filename = PathOf("closed.dxf");
    const auto everyWriter = [&dxf] {
        dxf.DXFLine(0, 0, 1, 1, "CENTER");
        dxf.DXFText("t", 0, 0);
        dxf.Leader("t", 0, 0, 1, 1, 2, 1);
        dxf.DimAligned(0, 0, 1, 0, 0.5f, 1);
        dxf.DimVertical(0, 0, 0, 1, 1);
        dxf.DimHorizontal(0, 0, 1, 0, 1);
        dxf.DimAngle3pt(0, 0, 1, 0, 0, 1, 1, 1);
        dxf.DimRadius(0, 0, 1, 0, 0);
        dxf.DimDiameter(0, 0, 1, 0, 0);
        dxf.DXFArc(0, 0, 1, 0, 90);
        dxf.DXFCircle(0, 0, 1);
        dxf.DXFPoint(0, 0);
    };
    everyWriter(); // before CreateDXF
    EXPECT_FALSE(std::filesystem::exists(dxf.Filename));
    dxf.CreateDXF({});
    dxf.CloseDXF();
    everyWriter(); // after CloseDXF
    EXPECT_EQ(ReadBytes(dxf.Filename), Golden("minimal.dxf"));
}

TEST_F(DxfTest, ReleasingTheObjectReleasesItsFile)
{
    {
        CDxf abandoned;
        abandoned.Filename = PathOf("abandoned.dxf");
        abandoned.CreateDXF({});
        abandoned.DXFLine(0, 0, 1, 1);
    }
    // Closed as it stood: nothing more was written to it.
    const std::string file = ReadBytes(PathOf("abandoned.dxf"));
    const std::string minimal = Golden("minimal.dxf");
    const std::string opening = minimal.substr(0, minimal.size() - std::string("  0\r\nENDSEC\r\n  0\r\nEOF\r\n").size());
    EXPECT_EQ(file.substr(0, opening.size()), opening);
    EXPECT_EQ(file.substr(file.size() - 5), "0.0\r\n");
    ExpectExportWorks(PathOf("next.dxf"));
}

TEST_F(DxfTest, BadCollectionItems)
{
    struct Case {
        const char* what;
        std::size_t index; // 0-based item replaced
        dxfwriter::DimPointItem item;
        int number;
        const char* description;
        const char* lastCodeLine; // the last whole group written before the failure
    };
    const Case cases[] = {
        {"text for x2", 2, std::string("abc"), 13, "Type mismatch", " 30"},
        {"number text for y", 33, std::string("5"), 13, "Type mismatch", " 10"},
        {"NaN", 0, std::numeric_limits<double>::quiet_NaN(), 6, "Overflow", " 62"},
        {"beyond a Single", 1, 1e39, 6, "Overflow", " 10"},
        {"infinite angle", 35, std::numeric_limits<double>::infinity(), 6, "Overflow", "  1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DimPoints items = dxftest::Record({}, 1, 2, "t", 0, "L");
        items[c.index] = c.item;
        CDxf dxf;
        dxf.Filename = PathOf("bad.dxf");
        ExpectError(ErrorOf([&] { dxf.CreateDXF(items); }), c.number, c.description);
        const std::string file = ReadBytes(dxf.Filename);
        ExpectWholeGroups(file);
        const std::vector<std::string> lines = Lines(file);
        EXPECT_EQ(lines[lines.size() - 2], c.lastCodeLine);
        ExpectExportWorks(PathOf("after.dxf"));
    }
}

TEST_F(DxfTest, BlockCountIsTheNumberOfCompleteRecords)
{
    const DimPoints one = dxftest::Record({}, 0, 0, "t", 0, "L");
    struct Case {
        std::size_t records;
        std::size_t extraItems;
    };
    for (const Case c : {Case{0, 36}, Case{1, 1}, Case{10, 0}}) {
        SCOPED_TRACE(c.records);
        DimPoints items;
        for (std::size_t k = 0; k < c.records; ++k) {
            dxftest::Append(items, one);
        }
        // Items beyond the last complete record are not read, whatever they hold.
        items.insert(items.end(), c.extraItems, dxfwriter::DimPointItem(std::string("junk")));
        CDxf dxf;
        dxf.Filename = PathOf("count.dxf");
        EXPECT_TRUE(dxf.CreateDXF(items));
        dxf.CloseDXF();
        const std::string blocks = dxftest::Section(ReadBytes(dxf.Filename), "BLOCKS");
        std::vector<std::string> expectedNames;
        for (std::size_t k = 1; k <= c.records; ++k) {
            expectedNames.push_back("*D" + std::to_string(k));
            expectedNames.push_back("*D" + std::to_string(k));
        }
        std::vector<std::string> names = dxftest::ValuesOf(blocks, "  2");
        names.erase(names.begin()); // the section name
        std::vector<std::string> descriptions = dxftest::ValuesOf(blocks, "  3");
        std::vector<std::string> both;
        for (std::size_t k = 0; k < names.size(); ++k) {
            both.push_back(names[k]);
            both.push_back(k < descriptions.size() ? descriptions[k] : "");
        }
        EXPECT_EQ(both, expectedNames);
    }
}

TEST_F(DxfTest, ItemIndexesEndAt32767)
{
    // 885 records end at item 32,745; the 886th would read items up to 32,782.
    const DimPoints one = dxftest::Record({}, 0, 0, "t", 0, "L");
    DimPoints items;
    for (int k = 0; k < 885; ++k) {
        dxftest::Append(items, one);
    }
    CDxf dxf;
    dxf.Filename = PathOf("885.dxf");
    EXPECT_TRUE(dxf.CreateDXF(items));
    EXPECT_TRUE(dxf.CloseDXF());
    EXPECT_EQ(dxftest::ValuesOf(dxftest::Section(ReadBytes(dxf.Filename), "BLOCKS"), "  3").back(),
              "*D885");

    dxftest::Append(items, one);
    dxf.Filename = PathOf("886.dxf");
    ExpectError(ErrorOf([&] { dxf.CreateDXF(items); }), 6, "Overflow");
    ExpectWholeGroups(ReadBytes(dxf.Filename));
    ExpectExportWorks(PathOf("after.dxf"));
}

TEST_F(DxfTest, DimSeqNumCounter)
{
    CDxf dxf;
    EXPECT_EQ(dxf.DimSeqNum, 0);
    dxf.DimSeqNum_Increment();
    EXPECT_EQ(dxf.DimSeqNum, 1);
    dxf.DimSeqNum = 41;
    dxf.DimSeqNum_Reset();
    EXPECT_EQ(dxf.DimSeqNum, 1);
    dxf.DimSeqNum = 32766;
    dxf.DimSeqNum_Increment();
    EXPECT_EQ(dxf.DimSeqNum, 32767);
    ExpectError(ErrorOf([&] { dxf.DimSeqNum_Increment(); }), 6, "Overflow");
    EXPECT_EQ(dxf.DimSeqNum, 32767);
}

using sparvik_test::FileSizeLimit;

// No room for the header (the file-size limit stands for a full disk; a full device is no
// file and is refused before it is opened).
TEST_F(DxfTest, DiskFullWhileCreating)
{
    CDxf dxf;
    dxf.Filename = PathOf("full.dxf");
    {
        const FileSizeLimit limit(100);
        ExpectError(ErrorOf([&] { dxf.CreateDXF({}); }), 61, "Disk full: the disk is full");
    }
    ExpectExportWorks(PathOf("after.dxf"));
}

TEST_F(DxfTest, WriteErrorAfterCreateMakesCloseFail)
{
    CDxf dxf;
    dxf.Filename = PathOf("limited.dxf");
    ASSERT_TRUE(dxf.CreateDXF({}));
    const auto opened = std::filesystem::file_size(dxf.Filename);
    {
        const FileSizeLimit limit(opened + 1000);
        for (int k = 0; k < 1000; ++k) {
            dxf.DXFLine(0, 0, static_cast<float>(k), 1);
        }
        // No room for the file: the size limit stands for a full disk.
        ExpectError(ErrorOf([&] { dxf.CloseDXF(); }), 61, "Disk full: the disk is full");
    }
    // The file is closed all the same: the next export works.
    ExpectError(ErrorOf([&] { dxf.CloseDXF(); }), 52, "Bad file name or number");
    ExpectExportWorks(PathOf("after.dxf"));
}

TEST_F(DxfTest, MissingValueLeavesOutItsWholeGroup)
{
    CDxf dxf;
    dxf.Filename = PathOf("groups.dxf");
    dxf.CreateDXF({});
    // TextX without TextY: the 21 group has no value.
    dxf.DimVertical(0, 0, 0, 8, -2, 5.0f);
    EXPECT_TRUE(dxf.CloseDXF());
    const std::string file = ReadBytes(dxf.Filename);
    ExpectWholeGroups(file);
    EXPECT_NE(dxftest::Section(file, "ENTITIES").find(" 11\r\n5.00\r\n 31\r\n0.0\r\n"), std::string::npos);
}

// A text longer than the writer's buffers goes out whole and in its place among the groups.
TEST_F(DxfTest, TextLongerThanTheBuffersKeepsItsPlace)
{
    for (const std::size_t length : {600U, 70000U, 200000U}) {
        SCOPED_TRACE(length);
        const std::string text(length, 'x');
        CDxf dxf;
        dxf.Filename = PathOf("long.dxf");
        dxf.CreateDXF({});
        dxf.DXFLine(1, 2, 3, 4);
        dxf.DXFText(text, 9, 10);
        dxf.DXFLine(5, 6, 7, 8);
        EXPECT_TRUE(dxf.CloseDXF());
        const std::string file = ReadBytes(dxf.Filename);
        ExpectWholeGroups(file);
        EXPECT_EQ(dxftest::ValuesOf(file, " 10"), (std::vector<std::string>{"1.00", "9.00", "5.00"}));
        EXPECT_EQ(dxftest::ValuesOf(file, " 11"), (std::vector<std::string>{"3.00", "9.00", "7.00"}));
        EXPECT_EQ(dxftest::ValuesOf(file, "  1"), (std::vector<std::string>{"AC1009", text}));
        // The text value ends the TEXT after its alignment point; the second LINE follows.
        EXPECT_NE(file.find(" 21\r\n10.00\r\n 31\r\n0.0\r\n  1\r\n" + text + "\r\n  0\r\nLINE\r\n"),
                  std::string::npos);
        EXPECT_EQ(file.substr(file.size() - 10), "  0\r\nEOF\r\n");
    }
}

// The groups wait in the writer's buffer: a process that ends with the file still open writes
// them out as it ends, as the stream's own buffer did.
TEST_F(DxfTest, AFileLeftOpenAtExitKeepsItsGroups)
{
    const std::string path = PathOf("left-open.dxf");
    EXPECT_EXIT(
        {
            static CDxf* leftOpen = new CDxf; // never destroyed: the file stays open to the end
            leftOpen->Filename = path;
            leftOpen->CreateDXF({});
            leftOpen->DXFLine(1, 2, 3, 4);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    const std::string file = ReadBytes(path);
    ASSERT_FALSE(file.empty());
    ExpectWholeGroups(file);
    EXPECT_EQ(dxftest::ValuesOf(file, " 10"), (std::vector<std::string>{"1.00"}));
    EXPECT_EQ(dxftest::ValuesOf(file, " 11"), (std::vector<std::string>{"3.00"}));
}

// A number that is not finite has no place in a DXF file: leaving its group out gave LINEs
// without their X groups in a file that read as whole. It fails the write like a full disk:
// nothing more is written, CloseDXF raises "6 Overflow" and releases the file.
TEST_F(DxfTest, NumberThatIsNotFiniteFailsTheWrite)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        std::function<void(CDxf&)> write;
        const char* lastGoodGroup; // the last group of the file before the failure
    };
    const Case cases[] = {
        {"line start x", [&](CDxf& d) { d.DXFLine(inf, 2, 3, 4); },
         "  0\r\nLINE\r\n  8\r\nLayer-0\r\n 62\r\n    15\r\n"},
        {"line end y", [&](CDxf& d) { d.DXFLine(1, 2, 3, nan); }, " 11\r\n3.00\r\n"},
        {"circle radius", [&](CDxf& d) { d.DXFCircle(1, 2, -inf); }, " 30\r\n0.0\r\n"},
        {"text height", [&](CDxf& d) { d.DXFText("t", 0, 0, std::numeric_limits<double>::infinity()); },
         " 30\r\n0.0\r\n"},
        {"text rotation (plain form)", [&](CDxf& d) { d.DXFText("t", 0, 0, std::nullopt, nan); },
         " 62\r\n    14\r\n"},
        {"dimension text position", [&](CDxf& d) { d.DimHorizontal(0, 0, 8, 0, -2, nan); },
         " 30\r\n 0 \r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CDxf dxf;
        dxf.Filename = PathOf("nonfinite.dxf");
        dxf.CreateDXF({});
        c.write(dxf);
        dxf.DXFLine(5, 6, 7, 8); // nothing more is written
        ExpectError(ErrorOf([&] { dxf.CloseDXF(); }), 6, "Overflow");
        const std::string file = ReadBytes(dxf.Filename);
        ExpectWholeGroups(file);
        EXPECT_EQ(file.find("EOF"), std::string::npos);
        EXPECT_EQ(file.find("7.00"), std::string::npos);
        EXPECT_EQ(file.find("INF"), std::string::npos);
        EXPECT_EQ(file.find("NAN"), std::string::npos);
        const std::string tail = file.substr(file.size() - std::min(file.size(), std::strlen(c.lastGoodGroup)));
        EXPECT_EQ(tail, c.lastGoodGroup);
        // The file is released: the next export works.
        ExpectExportWorks(PathOf("after.dxf"));
    }
}

TEST_F(DxfTest, LeaderTextPlacement)
{
    // TextSize 2: the text stands 1 beyond the end of the leader, its baseline 1 below it,
    // right of the end when the last segment points right, else left of it.
    struct Case {
        float x3;
        const char* align;
        const char* x;
    };
    for (const Case c : {Case{3, "     0", "4.00"}, Case{-1, "     2", "-2.00"}, Case{1, "     2", "0.00"}}) {
        SCOPED_TRACE(c.x3);
        CDxf dxf;
        dxf.Filename = PathOf("leader.dxf");
        dxf.TextSize = 2;
        dxf.CreateDXF({});
        dxf.Leader("t", 0, 0, 1, 1, c.x3, 1);
        dxf.CloseDXF();
        const std::string entities = dxftest::Section(ReadBytes(dxf.Filename), "ENTITIES");
        EXPECT_EQ(dxftest::ValuesOf(entities, " 72"), std::vector<std::string>{c.align});
        EXPECT_EQ(dxftest::ValuesOf(entities, " 10").back(), c.x);
        EXPECT_EQ(dxftest::ValuesOf(entities, " 20").back(), "0.00");
        EXPECT_EQ(dxftest::ValuesOf(entities, " 40"), std::vector<std::string>{" 2 "});
    }
}

TEST_F(DxfTest, HeaderCarriesTheProperties)
{
    CDxf dxf;
    dxf.Filename = PathOf("header.dxf");
    dxf.DimArrowSize = 0.1875f;
    dxf.Offset = 0.0625f;
    dxf.Below = 12;
    dxf.Above = 0.12345f;
    dxf.DimTextSize = 2.5f;
    dxf.DimColor = 256;
    dxf.CreateDXF({});
    dxf.CloseDXF();
    const std::string header = dxftest::Section(ReadBytes(dxf.Filename), "HEADER");
    EXPECT_EQ(dxftest::ValuesOf(header, " 40"),
              (std::vector<std::string>{"1.0", "0.1875", "0.0625", "12.0", "0.1235", "2.5"}));
    EXPECT_EQ(dxftest::ValuesOf(header, " 70"),
              (std::vector<std::string>{"     1", "     1", "     1", "     1", "   256", "   256", "   256"}));
}

} // namespace
