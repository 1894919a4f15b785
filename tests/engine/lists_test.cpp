// The slope, degree and lumber lists: the list-file reader, the built-in and generated rows,
// the fill order of the combos and the files in the user and program folders. List files are
// written by each test into a scratch folder; expected rows are those of the lists as the
// program defines them, written out by hand.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/lists.h"
#include "tests/support/file_bytes.h"
#include "tests/support/file_size_limit.h"

namespace {

namespace fs = std::filesystem;
using engine::ListTarget;

// Every call on every combo, in order, as "name:Clear", "name:RemoveItem 0", "name:+text".
struct CallLog {
    std::vector<std::string> calls;
};

class FakeCombo final : public ListTarget {
public:
    FakeCombo(std::string name, CallLog& log) : name_(std::move(name)), log_(log) {}
    void Clear() override
    {
        log_.calls.push_back(name_ + ":Clear");
        items.clear();
    }
    void RemoveItem(int index) override
    {
        log_.calls.push_back(name_ + ":RemoveItem " + std::to_string(index));
        if (index >= 0 && static_cast<std::size_t>(index) < items.size())
            items.erase(items.begin() + index);
    }
    void AddItem(const std::string& item) override
    {
        if (failAfter >= 0 && static_cast<int>(items.size()) >= failAfter)
            throw common::AppError(5, "LWCombo", "Invalid procedure call or argument");
        log_.calls.push_back(name_ + ":+" + item);
        items.push_back(item);
    }
    std::vector<std::string> items;
    int failAfter = -1;

private:
    std::string name_;
    CallLog& log_;
};

class ScratchDir {
public:
    ScratchDir()
    {
        std::string tmpl = (fs::temp_directory_path() / "lists_test_XXXXXX").string();
        char* made = mkdtemp(tmpl.data());
        path_ = made ? made : "";
    }
    ~ScratchDir()
    {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    std::string Sub(const std::string& name) const
    {
        const fs::path p = fs::path(path_) / name;
        fs::create_directories(p);
        return p.string();
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

using sparvik_test::ReadBytes;
using sparvik_test::WriteBytes;

// Files beside `path` whose names hold its name (a temporary file of any form), but for the
// list's backup.
std::vector<std::string> LeftBeside(const std::string& path)
{
    const std::string name = fs::path(path).filename().string();
    const std::string stem = fs::path(path).stem().string();
    std::vector<std::string> left;
    for (const fs::directory_entry& e : fs::directory_iterator(fs::path(path).parent_path())) {
        const std::string entry = e.path().filename().string();
        if (entry != name && entry != stem + ".old" && entry.find(name) != std::string::npos)
            left.push_back(entry);
    }
    return left;
}

class ListsTest : public ::testing::Test {
protected:
    ListsTest()
    {
        folders.user = dir.Sub("user");
        folders.program = dir.Sub("program");
        const char* lumberNames[] = {"LWRezude(0)", "LWRezude(1)", "LWRidge",
                                     "LWFascia(0)", "LWFascia(1)", "LWHipVal"};
        for (int i = 0; i < 6; ++i) {
            lumber[i] = std::make_unique<FakeCombo>(lumberNames[i], log);
            lumberTargets[i] = lumber[i].get();
        }
        for (int i = 0; i < 3; ++i) {
            slope[i] = std::make_unique<FakeCombo>("LWSlope(" + std::to_string(i) + ")", log);
            slopeTargets[i] = slope[i].get();
            degrees[i] = std::make_unique<FakeCombo>("cboDegrees(" + std::to_string(i) + ")", log);
            degreeTargets[i] = degrees[i].get();
        }
    }

    bool FillLumber(int denominator)
    {
        return engine::DefaultLumberList(denominator, folders, lumberTargets, Recorder());
    }
    bool FillSlopes(int denominator)
    {
        return engine::DefaultSlopeList(denominator, folders, slopeTargets, degreeTargets, Recorder());
    }
    engine::ListErrorHandler Recorder()
    {
        return [this](const common::AppError& e) { errors.push_back(e.MessageText()); };
    }

    ScratchDir dir;
    engine::ListFolders folders;
    CallLog log;
    std::unique_ptr<FakeCombo> lumber[6];
    std::unique_ptr<FakeCombo> slope[3];
    std::unique_ptr<FakeCombo> degrees[3];
    engine::LumberCombos lumberTargets{};
    engine::SlopeCombos slopeTargets{};
    engine::DegreeCombos degreeTargets{};
    std::vector<std::string> errors;
};

TEST(ListFields, CommaAndQuoteRules)
{
    struct Case {
        std::string text;
        std::vector<std::string> fields;
    };
    const Case cases[] = {
        {"2x6|1.5|5.5\r\n4/12|4|12\r\n", {"2x6|1.5|5.5", "4/12|4|12"}},
        {"a|1|2", {"a|1|2"}},                                  // no line end at the end
        {"a|1|2\nb|3|4\n", {"a|1|2", "b|3|4"}},                // LF only
        {"a|1|2,b|3|4\r\n", {"a|1|2", "b|3|4"}},               // a comma splits the line
        {"\"a,b|1|2\"\r\nc|3|4\r\n", {"a,b|1|2", "c|3|4"}},    // quoted: comma kept, quotes gone
        {"\"a|1\"xyz,b|2\r\n", {"a|1", "b|2"}},                // text after the closing quote dropped
        {"a|1|2\r\n\r\nb|3|4\r\n", {"a|1|2", "", "b|3|4"}},    // an empty line is an empty field
        {"a,\r\nb\r\n", {"a", "", "b"}},                        // comma at the line end
        {"\"a\r\nb\"\r\nc\r\n", {"a\r\nb", "c"}},               // a quote runs to the next quote
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::ReadListFields(c.text), c.fields) << c.text;
}

TEST(ListFields, RecordNeedsABar)
{
    EXPECT_TRUE(engine::IsListRecord("2x6|1.5|5.5"));
    EXPECT_TRUE(engine::IsListRecord("|"));
    EXPECT_TRUE(engine::IsListRecord("odd\\name|1|2"));
    EXPECT_FALSE(engine::IsListRecord("2x6 1.5 5.5"));
    EXPECT_FALSE(engine::IsListRecord(""));
}

TEST(ListRows, GeneratedSlopesAndDegrees)
{
    const auto imperial = engine::GeneratedSlopeRows(12);
    ASSERT_EQ(imperial.size(), 60u);
    EXPECT_EQ(imperial.front(), "1/12|1|12");
    EXPECT_EQ(imperial[3], "4/12|4|12");
    EXPECT_EQ(imperial.back(), "60/12|60|12");

    const auto metric = engine::GeneratedSlopeRows(1000);
    ASSERT_EQ(metric.size(), 50u);
    EXPECT_EQ(metric.front(), "100/1000|100|1000");
    EXPECT_EQ(metric[2], "300/1000|300|1000");
    EXPECT_EQ(metric.back(), "5000/1000|5000|1000");

    const auto deg = engine::GeneratedDegrees();
    ASSERT_EQ(deg.size(), 80u);
    EXPECT_EQ(deg.front(), "1");
    EXPECT_EQ(deg.back(), "80");
}

TEST(ListRows, FileNamesByDenominator)
{
    EXPECT_STREQ(engine::LumberFileName(12), "Lumber.dat");
    EXPECT_STREQ(engine::LumberFileName(1000), "LumberM.dat");
    EXPECT_STREQ(engine::LumberFileName(1), "LumberM.dat");
    EXPECT_STREQ(engine::SlopeFileName(12), "Slope.dat");
    EXPECT_STREQ(engine::SlopeFileName(1000), "SlopeM.dat");
}

TEST_F(ListsTest, MissingLumberFileGivesTheBuiltInSizesComboByComboSizeBySize)
{
    ASSERT_TRUE(FillLumber(12));
    EXPECT_TRUE(errors.empty());
    const std::vector<std::string> expected = {
        "1x4|.75|3.5",       "1x6|.75|5.5",        "1x8|.75|7.25",     "1x10|.75|9.25",
        "1x12|.75|11.25",    "5/4x4|1.125|3.5",    "5/4x6|1.125|5.5",  "5/4x8|1.125|7.25",
        "5/4x10|1.125|9.5",  "5/4x12|1.125|11.25", "2x4|1.5|3.5",      "2x6|1.5|5.5",
        "2x8|1.5|7.25",      "2x10|1.5|9.5",       "2x12|1.5|11.25"};
    for (const auto& combo : lumber)
        EXPECT_EQ(combo->items, expected);

    // All Clears first, then all RemoveItem(0)s, then each size to the six combos in order.
    ASSERT_GE(log.calls.size(), 14u);
    EXPECT_EQ(log.calls[0], "LWRezude(0):Clear");
    EXPECT_EQ(log.calls[5], "LWHipVal:Clear");
    EXPECT_EQ(log.calls[6], "LWRezude(0):RemoveItem 0");
    EXPECT_EQ(log.calls[11], "LWHipVal:RemoveItem 0");
    EXPECT_EQ(log.calls[12], "LWRezude(0):+1x4|.75|3.5");
    EXPECT_EQ(log.calls[13], "LWRezude(1):+1x4|.75|3.5");
    EXPECT_EQ(log.calls[17], "LWHipVal:+1x4|.75|3.5");
    EXPECT_EQ(log.calls[18], "LWRezude(0):+1x6|.75|5.5");
}

// Metric reads LumberM.dat, never Lumber.dat; without it the built-in sizes are given in
// millimetres, each inch figure times 25.4 to the whole millimetre (a 2x8 is 1.5" x 7.25" =
// 38.1 x 184.15 mm: 38 x 184; a 2x10 9.5" = 241.3 deep: 241; a 1x4 .75" x 3.5" = 19.05 x 88.9:
// 19 x 89; a 5/4 board 1.125" = 28.575: 29): a metric 2x8 read as 1.5 x 7.25 mm would be a
// rafter 7 mm deep.
TEST_F(ListsTest, MetricUsesTheMetricLumberFileOrTheBuiltInSizesInMillimetres)
{
    WriteBytes(folders.program + "/Lumber.dat", "imperial|1|2\r\n");
    ASSERT_TRUE(FillLumber(1000));
    EXPECT_TRUE(errors.empty());
    const std::vector<std::string> expected = {
        "1x4|19|89",   "1x6|19|140",   "1x8|19|184",   "1x10|19|235",   "1x12|19|286",
        "5/4x4|29|89", "5/4x6|29|140", "5/4x8|29|184", "5/4x10|29|241", "5/4x12|29|286",
        "2x4|38|89",   "2x6|38|140",   "2x8|38|184",   "2x10|38|241",   "2x12|38|286"};
    for (const auto& combo : lumber)
        EXPECT_EQ(combo->items, expected);

    WriteBytes(folders.program + "/LumberM.dat", "38x89|38|89\r\n38x140|38|140\r\n");
    ASSERT_TRUE(FillLumber(1000));
    EXPECT_EQ(lumber[5]->items, (std::vector<std::string>{"38x89|38|89", "38x140|38|140"}));
}

TEST_F(ListsTest, LumberFileSkipsRecordsWithoutABar)
{
    // One good record, a line without "|", a line split by a comma into two records, a
    // quoted record with a comma inside, and a Windows-1252 "1/2" sign (0xBD).
    WriteBytes(folders.program + "/Lumber.dat",
               "2x6|1.5|5.5\r\nno bar here\r\n4x4|3.5|3.5,6x6|5.5|5.5\r\n"
               "\"2x8, kiln|1.5|7.25\"\r\n1\xBDx4|1.5|3.5\r\n");
    ASSERT_TRUE(FillLumber(12));
    EXPECT_TRUE(errors.empty());
    const std::vector<std::string> expected = {"2x6|1.5|5.5", "4x4|3.5|3.5", "6x6|5.5|5.5",
                                               "2x8, kiln|1.5|7.25", "1\u00BDx4|1.5|3.5"};
    for (const auto& combo : lumber)
        EXPECT_EQ(combo->items, expected);
}

TEST_F(ListsTest, UserFolderIsReadBeforeTheProgramFolder)
{
    WriteBytes(folders.program + "/Slope.dat", "program|1|12\r\n");
    WriteBytes(folders.user + "/Slope.dat", "user|2|12\r\n");
    ASSERT_TRUE(FillSlopes(12));
    EXPECT_EQ(slope[0]->items, std::vector<std::string>{"user|2|12"});

    fs::remove(folders.user + "/Slope.dat");
    ASSERT_TRUE(FillSlopes(12));
    EXPECT_EQ(slope[2]->items, std::vector<std::string>{"program|1|12"});
}

TEST_F(ListsTest, AFolderOfTheFileNameIsAMissingFile)
{
    fs::create_directories(folders.user + "/Lumber.dat");
    ASSERT_TRUE(FillLumber(12));
    EXPECT_EQ(lumber[0]->items.size(), 15u);
}

TEST_F(ListsTest, MissingDegreesFileIsWrittenToTheUserFolderAndReadBack)
{
    ASSERT_TRUE(FillSlopes(12));
    EXPECT_TRUE(errors.empty());
    std::string expected;
    for (int i = 1; i <= 80; ++i)
        expected += std::to_string(i) + "\r\n";
    EXPECT_EQ(ReadBytes(folders.user + "/Degrees.dat"), expected);
    EXPECT_FALSE(fs::exists(folders.program + "/Degrees.dat"));
    for (const auto& combo : degrees) {
        ASSERT_EQ(combo->items.size(), 80u);
        EXPECT_EQ(combo->items.front(), "1");
        EXPECT_EQ(combo->items.back(), "80");
    }
    // Generated slopes, imperial.
    for (const auto& combo : slope) {
        ASSERT_EQ(combo->items.size(), 60u);
        EXPECT_EQ(combo->items.front(), "1/12|1|12");
        EXPECT_EQ(combo->items.back(), "60/12|60|12");
    }

    // The second call reads the file: 80 entries again, not 160.
    ASSERT_TRUE(FillSlopes(12));
    for (const auto& combo : degrees)
        EXPECT_EQ(combo->items.size(), 80u);
}

TEST_F(ListsTest, DegreesFileFieldsAreAddedWithoutTheRecordTest)
{
    WriteBytes(folders.program + "/Degrees.dat", "22.5\r\n45\r\n");
    ASSERT_TRUE(FillSlopes(12));
    EXPECT_EQ(degrees[1]->items, (std::vector<std::string>{"22.5", "45"}));
    EXPECT_FALSE(fs::exists(folders.user + "/Degrees.dat"));
}

TEST_F(ListsTest, UnwritableDegreesFileStillFillsEveryList)
{
    // The user folder lies below a plain file, so it cannot be created (whoever runs this).
    WriteBytes(dir.path() + "/blocker", "x");
    folders.user = dir.path() + "/blocker/sparvik";
    EXPECT_FALSE(FillSlopes(1000));
    ASSERT_EQ(errors.size(), 1u);
    // The folder the file would go in is not there: "Path not found", as on every write path,
    // and why.
    EXPECT_EQ(errors[0], "76 - Path not found: its folder does not exist");
    for (const auto& combo : degrees)
        EXPECT_EQ(combo->items.size(), 80u);
    for (const auto& combo : slope) {
        ASSERT_EQ(combo->items.size(), 50u);
        EXPECT_EQ(combo->items.front(), "100/1000|100|1000");
        EXPECT_EQ(combo->items.back(), "5000/1000|5000|1000");
    }
}

TEST_F(ListsTest, AFailedWriteLeavesTheOldListFileWhole)
{
    const std::string path = folders.user + "/Degrees.dat";
    engine::WriteListFile(path, {"1", "2"});
    {
        // Past the limit every write fails, for root too.
        const sparvik_test::FileSizeLimit limit(6);
        EXPECT_THROW(engine::WriteListFile(path, engine::GeneratedDegrees()), common::AppError);
    }
    EXPECT_EQ(ReadBytes(path), "1\r\n2\r\n");
    EXPECT_TRUE(LeftBeside(path).empty()) << testing::PrintToString(LeftBeside(path));
}

TEST_F(ListsTest, MetricSlopeFileIsUsedInMetricMode)
{
    WriteBytes(folders.program + "/Slope.dat", "4/12|4|12\r\n");
    WriteBytes(folders.program + "/SlopeM.dat", "300/1000|300|1000\r\nbad\r\n");
    ASSERT_TRUE(FillSlopes(1000));
    EXPECT_EQ(slope[1]->items, std::vector<std::string>{"300/1000|300|1000"});
    ASSERT_TRUE(FillSlopes(12));
    EXPECT_EQ(slope[1]->items, std::vector<std::string>{"4/12|4|12"});
}

TEST_F(ListsTest, FailingComboStopsTheFillAndKeepsWhatWasAdded)
{
    lumber[1]->failAfter = 2;
    EXPECT_FALSE(FillLumber(12));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "5 - Invalid procedure call or argument");
    // The third size reached LWRezude(0) before LWRezude(1) failed on it.
    EXPECT_EQ(lumber[0]->items.size(), 3u);
    EXPECT_EQ(lumber[1]->items.size(), 2u);
    EXPECT_EQ(lumber[2]->items.size(), 2u);
}

TEST_F(ListsTest, SlopeFillStartsFromEmptyLists)
{
    slope[0]->items = {"stale"};
    degrees[0]->items = {"stale"};
    ASSERT_TRUE(FillSlopes(12));
    EXPECT_EQ(slope[0]->items.front(), "1/12|1|12");
    EXPECT_EQ(degrees[0]->items.front(), "1");
    // Slope combos get Clear and RemoveItem(0), combo by combo; degree combos only Clear.
    EXPECT_EQ(log.calls[0], "LWSlope(0):Clear");
    EXPECT_EQ(log.calls[1], "LWSlope(0):RemoveItem 0");
    EXPECT_EQ(log.calls[2], "LWSlope(1):Clear");
    EXPECT_EQ(log.calls[5], "LWSlope(2):RemoveItem 0");
    EXPECT_EQ(log.calls[6], "cboDegrees(0):Clear");
    EXPECT_EQ(log.calls[9], "cboDegrees(0):+1");
}

// ---- the rows the Options dialog edits, and its saving with a backup -------------------------

TEST(ListRows, SplitAtTheFirstTwoSeparators)
{
    using engine::ListRow;
    struct Case {
        const char* record;
        std::optional<ListRow> row;
    };
    const Case cases[] = {
        {"4/12|4|12", ListRow{"4/12", "4", "12"}},
        {"4x4||3.5", ListRow{"4x4", "", "3.5"}},
        {"||", ListRow{"", "", ""}},
        {"a|b|c|d", ListRow{"a", "b", "c|d"}},
        {" 2x6 |1.5|5.5 ", ListRow{" 2x6 ", "1.5", "5.5 "}},
        {"2x4|1.5", std::nullopt},
        {"none", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::SplitListRecord(c.record), c.row) << c.record;
        if (c.row) {
            EXPECT_EQ(engine::JoinListRow(*c.row), c.record);
        }
    }
}

TEST(ListRows, BlankFieldsArePassedOverAndOthersWithoutTwoSeparatorsSkipped)
{
    const engine::ListRows read =
        engine::ReadListRows(engine::ReadListFields("4/12|4|12\r\n\r\n   \r\nx,5/12|5|12\r\n6/12|6\r\n7/12|7|12"));
    EXPECT_EQ(read.rows, (std::vector<engine::ListRow>{{"4/12", "4", "12"}, {"5/12", "5", "12"}, {"7/12", "7", "12"}}));
    EXPECT_EQ(read.skipped, (std::vector<std::string>{"x", "6/12|6"}));
}

TEST(ListRows, CellTextsThatAreReadBackWhole)
{
    for (const char* ok : {"", " ", "2x6", "5/4x10 #2", "Dachneigung \xC3\xA4\xE2\x82\xAC"})
        EXPECT_TRUE(engine::IsListCellText(ok)) << ok;
    for (const char* bad : {"a,b", "6\"", "a|b", "a\r", "b\n", "\xCE\xA9"}) // Ω has no Windows-1252 code
        EXPECT_FALSE(engine::IsListCellText(bad)) << bad;
}

TEST_F(ListsTest, SaveKeepsTheReplacedFileAsTheBackup)
{
    const std::string path = folders.user + "/Slope.dat";
    const std::string backup = folders.user + "/Slope.old";
    WriteBytes(path, "4/12|4|12\r\n");
    WriteBytes(backup, "older\r\n");
    engine::SaveListFile(path, backup, path, {"5/12|5|12", "Dach\xC3\xA4|6|12"});
    EXPECT_EQ(ReadBytes(path), "5/12|5|12\r\nDach\xE4|6|12\r\n");
    EXPECT_EQ(ReadBytes(backup), "4/12|4|12\r\n");
    EXPECT_TRUE(LeftBeside(path).empty()) << testing::PrintToString(LeftBeside(path));
    EXPECT_TRUE(LeftBeside(backup).empty()) << testing::PrintToString(LeftBeside(backup));

    // The list read from the program folder is the one kept.
    const std::string lumber = folders.user + "/Lumber.dat";
    WriteBytes(folders.program + "/Lumber.dat", "2x6|1.5|5.5\r\n");
    engine::SaveListFile(lumber, folders.user + "/Lumber.old", folders.program + "/Lumber.dat", {});
    EXPECT_EQ(ReadBytes(lumber), "");
    EXPECT_TRUE(fs::exists(lumber));
    EXPECT_EQ(ReadBytes(folders.user + "/Lumber.old"), "2x6|1.5|5.5\r\n");
}

TEST_F(ListsTest, SaveWithoutAPreviousListDropsTheOldBackup)
{
    const std::string path = folders.user + "/SlopeM.dat";
    const std::string backup = folders.user + "/SlopeM.old";
    WriteBytes(backup, "older\r\n");
    engine::SaveListFile(path, backup, "", {"300/1000|300|1000"});
    EXPECT_EQ(ReadBytes(path), "300/1000|300|1000\r\n");
    EXPECT_FALSE(fs::exists(backup));
}

TEST_F(ListsTest, AFailedSaveLeavesListAndBackupAsTheyWere)
{
    const std::string path = folders.user + "/Lumber.dat";
    const std::string backup = folders.user + "/Lumber.old";
    WriteBytes(path, "2x6|1.5|5.5\r\n");
    WriteBytes(backup, "older\r\n");
    {
        const sparvik_test::FileSizeLimit limit(8);
        EXPECT_THROW(engine::SaveListFile(path, backup, path, {"2x8|1.5|7.25", "2x10|1.5|9.5"}), common::AppError);
    }
    EXPECT_EQ(ReadBytes(path), "2x6|1.5|5.5\r\n");
    EXPECT_EQ(ReadBytes(backup), "older\r\n");
    EXPECT_TRUE(LeftBeside(path).empty()) << testing::PrintToString(LeftBeside(path));
}

} // namespace
