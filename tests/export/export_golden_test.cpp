// One small export against a fixture typed from values worked by hand: golden/
// common_entities.dxf is the ENTITIES section and the end of the file that ExportRezude
// writes for the state below (CR LF, Windows-1252; "º" is the byte 0xBA).
//
// The state, in drawing units (scalefactor 10): P0 (1000, 600), P1 (100, 60), P2 (0, 0),
// P3 (30, -40), P5 (100, 30), P6 (100, 10), P7 (150, 30), P8 (1000, 540); a recording whose
// bounds are (-50, -100) to (1100, 700); m_DimTextSize 20; the ridge note "56.31º"; the
// worked common rezude (type 0, overhang 12, heel 3, no kneewall) on a common gable roof, on
// its tab, with the square cut; lengths in decimal inches with two places; T = 2. The
// collection holds one record, whose extension lines start at (7, 10) and (97, 64): P1 and P0
// (in inches) moved alike by (-3, 4); its dimension line starts at (5, 13).
//
// Worked: the nine lines of the square cut without kneewall, each point divided by 10: 0-1,
// 1-2, 2-3, 3-6, 6-5, 5-7, 8-0, the heel line 1-5 "CENTER", 7-8. One DIMENSION: the first of
// the screen's, aligned from P1 to P0, on block 1 with its definition point (5, 13); the
// others have no block and are not written. The slope " 8/12" at (P2.X, MaxY) = (0, 70); the
// ridge note "56.31" at (100 + T, (600 + 20 / 2) / 10) = (102, 61); the title at
// ((-50 + 1100) / 2 / 10 - 13 x T / 2, (-100 - 2 x 20) / 10) = (39.5, -14), 4 high. The legend
// at (1100 / 10 + 3 T, 600 / 10) = (116, 60), slots 1.5 apart by T: 60, 57, 54, 51, 48, 45, 42,
// (39 empty), 36, 33; the square cut drops the fascia line. Seat 5.415266 shows as 5.42;
// adjusted run 144 - 0.75 = 143.25.
#include <gtest/gtest.h>

#include <filesystem>

#include "drawing/cdrawfx.h"
#include "tests/export/export_fixture.h"

namespace {

using export_test::ExportTest;

TEST_F(ExportTest, SmallCommonAgainstItsFixture)
{
    state.MzrConverter1.SetUnits(controls::DecInch);
    state.MzrConverter1.SetDecimalPlaces(2);
    Square(true);
    ShowTab(1);
    Meta().Cls();
    DrawFX().SetEntryMode(0);
    DrawFX().MoveToPoint(-50, -100);
    DrawFX().MoveToPoint(1100, 700);
    Meta().MetaClose();
    ASSERT_EQ(Meta().MinX(), -50.0f);
    ASSERT_EQ(Meta().MaxY(), 700.0f);

    const std::pair<int, document::PointXY> points[] = {
        {0, {1000, 600}}, {1, {100, 60}}, {2, {0, 0}},   {3, {30, -40}},
        {5, {100, 30}},   {6, {100, 10}}, {7, {150, 30}}, {8, {1000, 540}},
    };
    for (const auto& [n, p] : points)
        state.m_Points[static_cast<std::size_t>(n)] = p;
    state.m_DimTextSize = 20;
    state.m_AngleText1 = "56.31\xC2\xBA";
    panel.FtSpan(0).SetText("12'");
    panel.LWRezude(0).SetLeftText("1 1/2");
    panel.LWRezude(0).SetRightText("5 1/2");
    panel.LWRidge().SetLeftText("1 1/2");
    panel.LWRidge().SetRightText("7 1/4");
    state.colDimPoints = dxfwriter::DimPoints{7.0, 10.0, 7.0, 14.0, 97.0, 64.0, 97.0, 68.0, 5.0, 13.0, 95.0, 67.0,
                                              5.0, 13.0, 95.0, 67.0, 5.0, 13.0, 6.0, 14.0, 5.0, 13.0, 6.0, 12.0,
                                              95.0, 67.0, 94.0, 66.0, 95.0, 67.0, 94.0, 68.0, 50.0, 40.0,
                                              std::string("105.36\""), 33.69, std::string("C")};

    const std::string file = ExportRezude();
    const std::string entities = file.substr(file.find("  0\r\nSECTION\r\n  2\r\nENTITIES\r\n"));
    const std::string golden =
        sparvik_test::ReadBytes(std::filesystem::path(SPARVIK_TEST_DATA) / "golden" / "common_entities.dxf");
    EXPECT_EQ(entities, golden);
    EXPECT_TRUE(prompts.Messages().empty());
}

} // namespace
