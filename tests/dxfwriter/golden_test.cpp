// Whole files and whole sections against fixtures typed by hand, line by line, from the
// file layout: golden/*.dxf are CR LF, Windows-1252.
//
// minimal.dxf: only Filename set, empty collection, CreateDXF then CloseDXF. The header
//   carries the defaults (arrow size 0 -> "0.0", the other sizes 1 -> "1.0", colour 12 ->
//   "    12"), the fixed line type and layer tables, a BLOCKS section with no block and an
//   empty ENTITIES section.
// blocks_one.dxf: the BLOCKS section for RecordOne() below with the default colour 12.
//   Coordinates in two decimals: -0.5 -> "-0.50", 1234.567 -> "1234.57", 0.125 -> "0.13"
//   (half away from zero), 2.675 -> "2.68" (a Single's decimal form is 2.675, though the
//   float itself lies just below), -3.14159 -> "-3.14"; text "2'-0 ½"" with ½ as byte 0xBD;
//   angle 90 -> "90.00"; "C" -> 72 group "     1"; the text height "2.0" (BlockTextHeight
//   left at its default).
// blocks_two.dxf: RecordOne() and RecordTwo() with DimColor 5 ("     5" in every block
//   colour group). RecordTwo's alignment "l" is no alignment: its text has no 72 group.
// entities.dxf: the ENTITIES section and the end of the file for the calls of
//   EveryEntityKind, each call's expected lines worked out from the entity layouts (the
//   fixture's comments in the test below name the call of each stretch).

#include <gtest/gtest.h>

#include "dxf_test_support.h"
#include "dxfwriter/cdxf.h"

namespace {

using dxftest::DxfTest;
using dxftest::Golden;
using dxftest::ReadBytes;
using dxftest::Section;
using dxfwriter::CDxf;
using dxfwriter::DimPoints;

DimPoints RecordOne()
{
    return dxftest::Record({0, 0, 0, 6,            //
                            24, 0, 24, 6,          //
                            0, 5, 24, 5,           //
                            -0.5, 5, 0.5, 5,       //
                            23.5, 5, 24.5, 5,      //
                            1234.567, 0.125, 2.675, -3.14159, //
                            0, 0, 0, 0,            //
                            0, 0, 0, 0},
                           12, 5.5, "2'-0 \xC2\xBD\"", 90, "C");
}

DimPoints RecordTwo()
{
    std::array<double, 32> segments{};
    for (std::size_t k = 0; k < segments.size(); ++k) {
        segments[k] = static_cast<double>(k + 1);
    }
    return dxftest::Record(segments, 1, 2, "x", -45, "l");
}

TEST_F(DxfTest, SmallestDocumentIsTheFixedFrame)
{
    CDxf dxf;
    dxf.Filename = PathOf("minimal.dxf");
    EXPECT_TRUE(dxf.CreateDXF({}));
    EXPECT_TRUE(dxf.CloseDXF());
    EXPECT_EQ(ReadBytes(dxf.Filename), Golden("minimal.dxf"));
}

TEST_F(DxfTest, OneRecordGivesOneBlock)
{
    CDxf dxf;
    dxf.Filename = PathOf("one.dxf");
    dxf.CreateDXF(RecordOne());
    dxf.CloseDXF();
    const std::string file = ReadBytes(dxf.Filename);
    EXPECT_EQ(Section(file, "BLOCKS"), Golden("blocks_one.dxf"));
    // Everything around the blocks is the smallest document's.
    const std::string minimal = Golden("minimal.dxf");
    const std::string emptyBlocks = Section(minimal, "BLOCKS");
    std::string expected = minimal;
    expected.replace(expected.find(emptyBlocks), emptyBlocks.size(), Golden("blocks_one.dxf"));
    EXPECT_EQ(file, expected);
}

TEST_F(DxfTest, TwoRecordsGiveTwoBlocksInTheDimensionColour)
{
    DimPoints items = RecordOne();
    dxftest::Append(items, RecordTwo());
    CDxf dxf;
    dxf.Filename = PathOf("two.dxf");
    dxf.DimColor = 5;
    dxf.CreateDXF(items);
    dxf.CloseDXF();
    const std::string file = ReadBytes(dxf.Filename);
    EXPECT_EQ(Section(file, "BLOCKS"), Golden("blocks_two.dxf"));
    // The layer keeps its own colour 12 whatever the dimension colour.
    EXPECT_NE(Section(file, "TABLES").find(" 62\r\n    12\r\n  6\r\nCONTINUOUS\r\n"), std::string::npos);
}

// The block texts take BlockTextHeight in the size form: the export gives them its own text
// size, so a metric drawing's dimension texts are 50 mm high like its other texts, not 2.
TEST_F(DxfTest, BlockTextsTakeTheBlockTextHeight)
{
    DimPoints items = RecordOne();
    dxftest::Append(items, RecordTwo());
    for (const auto& [height, text] : {std::pair{50.0f, "50.0"}, std::pair{2.5f, "2.5"}, std::pair{0.0625f, "0.0625"}}) {
        CDxf dxf;
        dxf.Filename = PathOf("heights.dxf");
        dxf.BlockTextHeight = height;
        dxf.CreateDXF(items);
        dxf.CloseDXF();
        const std::string blocks = Section(ReadBytes(dxf.Filename), "BLOCKS");
        EXPECT_EQ(dxftest::ValuesOf(blocks, " 40"), (std::vector<std::string>{text, text})) << text;
        // Nothing else of the blocks changes (blocks_two.dxf has DimColor 5).
        auto replaceAll = [](std::string s, const std::string& from, const std::string& to) {
            for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
                s.replace(at, from.size(), to);
            return s;
        };
        std::string colour12 = replaceAll(Golden("blocks_two.dxf"), " 40\r\n2.0\r\n", std::string(" 40\r\n") + text + "\r\n");
        colour12 = replaceAll(colour12, " 62\r\n     5\r\n", " 62\r\n    12\r\n");
        EXPECT_EQ(blocks, colour12) << text;
    }
}

TEST_F(DxfTest, EveryEntityKind)
{
    CDxf dxf;
    dxf.Filename = PathOf("entities.dxf");
    dxf.TextSize = 2;
    dxf.CreateDXF({});
    dxf.DXFLine(0, 0, 10.5f, -2.25f);
    dxf.DXFLine(1, 2, 3, 4, "CENTER");
    dxf.Justify = "r";
    dxf.DXFText("Ridge", 5, 6);
    dxf.Justify = "C";
    dxf.DXFText("Slope 6/12", 1.5f, 2.5f, 0.125, 90, -30);
    dxf.Justify = "X";
    dxf.DXFText("a", 0, 0, std::nullopt, 22.5);
    dxf.Leader("Hip", 0, 0, 1, 1, 3, 1);
    dxf.Leader("Tail", 0, 0, 1, 1, 1, 3, std::nullopt, 15);
    dxf.DimSeqNum_Reset();
    dxf.DimAligned(0, 0, 10, 0, 5, 2);
    dxf.DimSeqNum_Increment();
    dxf.DimVertical(0, 0, 0, 8, -2);
    dxf.DimSeqNum_Increment();
    dxf.DimVertical(0, 0, 0, 8, -2, -3.0f, 4.0f);
    dxf.DimSeqNum_Increment();
    dxf.DimHorizontal(0, 0, 12, 0, -1.5f);
    dxf.DimSeqNum_Increment();
    dxf.DimHorizontal(0, 0, 12, 0, -1.5f, 5.0f);
    dxf.DimSeqNum_Increment();
    dxf.DimHorizontal(0, 0, 12, 0, -1.5f, 5.0f, 7.0f);
    // No increment: both name block 6.
    dxf.DimAligned(0, 0, 10, 0, 5, 2, int16_t{3});
    dxf.DimAngle3pt(1, 1, 5, 1, 1, 5, 3, 3);
    dxf.DimRadius(0, 0, 3, 4, 9);
    dxf.DimDiameter(-2, 1, 7, 7, 0.5f);
    dxf.LineColor = 7;
    dxf.DXFArc(1, 2, 2.5f, 0, 90);
    dxf.DXFCircle(1, 2, 0.333333f, "SOLID");
    dxf.DXFPoint(-1, -1);
    dxf.DimAngle2pt();
    dxf.DXFRectangle();
    dxf.CloseDXF();

    const std::string file = ReadBytes(dxf.Filename);
    const std::string expectedTail = Golden("entities.dxf");
    const std::string minimal = Golden("minimal.dxf");
    const std::string expected =
        minimal.substr(0, minimal.find("  0\r\nSECTION\r\n  2\r\nENTITIES\r\n")) + expectedTail;
    EXPECT_EQ(file, expected);
}

} // namespace

namespace {

// A number in the text place of a record is a Single, as every number the drawing layer
// records: it is written in the plain form of a Single (7 significant digits), not from the
// double the collection keeps it in.
TEST_F(DxfTest, NumericBlockTextIsWrittenAsASingle)
{
    struct Case {
        dxfwriter::DimPointItem item;
        const char* expected;
    };
    const Case cases[] = {
        {0.1f, " .1 "},
        {2.5f, " 2.5 "},
        {-45.3f, "-45.3 "},
        {1.0 / 3.0, " .3333333 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        DimPoints items = dxftest::Record({}, 1, 2, "t", 0, "L");
        items[34] = c.item;
        CDxf dxf;
        dxf.Filename = PathOf("numeric-text.dxf");
        ASSERT_TRUE(dxf.CreateDXF(items));
        dxf.CloseDXF();
        const std::string blocks = Section(ReadBytes(dxf.Filename), "BLOCKS");
        EXPECT_EQ(dxftest::ValuesOf(blocks, "  1"), std::vector<std::string>{c.expected});
    }
}

} // namespace

namespace {

// A text placed by numbers worked out in double (a legend row far from the origin): the
// insertion and alignment points written as the numbers came, a Single's x from its seven
// digits, a far y from its own (a Single would write 500088837.5 as 500088800.00, on the row
// 75 above or below it), and the text kept where the file holds it for the texts after it.
TEST_F(DxfTest, TextAtAFarPointKeepsItsDigits)
{
    CDxf dxf;
    dxf.Filename = PathOf("far-text.dxf");
    ASSERT_TRUE(dxf.CreateDXF({}));
    dxf.DXFTextAt("Run = 1800 mm", 59216580.0f, dxfwriter::PreciseCoordinate(500088837.5), 50.0f);
    ASSERT_EQ(dxf.Written().size(), 1u);
    EXPECT_EQ(dxf.Written()[0].y, 500088837.5);
    dxf.CloseDXF();
    const std::string entities = Section(ReadBytes(dxf.Filename), "ENTITIES");
    EXPECT_EQ(dxftest::ValuesOf(entities, " 10"), std::vector<std::string>{"59216580.00"});
    EXPECT_EQ(dxftest::ValuesOf(entities, " 20"), std::vector<std::string>{"500088837.50"});
    EXPECT_EQ(dxftest::ValuesOf(entities, " 11"), std::vector<std::string>{"59216580.00"});
    EXPECT_EQ(dxftest::ValuesOf(entities, " 21"), std::vector<std::string>{"500088837.50"});
}

} // namespace
