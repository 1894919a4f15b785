// ExportRezude after the real DrawRezude: the worked common rezude's figures, the dimensions
// tied to their blocks, the notes, title and legends, the kneewall rule, the valley figures,
// the comma locale; every file read back by ezdxf and ogrinfo.
//
// The worked common (see tests/views/rezude_view_support.h): imperial, scalefactor 10, a
// 144" run at 8/12 of 2x6 with a 12" overhang and the heel locked at 3; AdjSpan 143.25,
// rise 95.5, with the overhang 155.25 and 103.5. So P0 = (1552.5, 1035) and P1 = (120, 80):
// the first line runs from (155.25, 103.5) to (12, 8). The screen's dimensions measure the
// top edge sqrt(143.25² + 95.5²) = 172.16507 and sqrt(155.25² + 103.5²) = 186.58728, the
// fascia height 4 (plumb cut only), the overhang 12, the heel 3, the ridge end above the
// seat 103.5 - 5 = 98.5, the run 143.25 and the overall rise 103.5. T, the DXF text size, is 2.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "common/numbers.h"
#include "controls/core/mzr_converter.h"
#include "drawing/cmetafile.h"
#include "tests/export/export_fixture.h"
#include "views/dispatch.h"

namespace {

using export_test::Entity;
using export_test::N;
using export_test::ExportTest;
using export_test::OfType;
using export_test::SectionEntities;

// ---- the worked common ------------------------------------------------------------------------

// Square cut, rezude tab: the outline, 7 DIMENSIONs on 7 blocks measuring what the screen
// measured, the notes and the title, the legend three text heights right of the drawing.
TEST_F(ExportTest, WorkedCommonSquareCut)
{
    Square(true);
    Draw();
    const std::string file = ExportRezude();
    const auto entities = SectionEntities(file, "ENTITIES");

    const auto lines = OfType(entities, "LINE");
    ASSERT_EQ(lines.size(), 9u); // 7 always, the square cut's lower edge, the bottom edge
    EXPECT_EQ(lines[0].Text(10), "155.25");
    EXPECT_EQ(lines[0].Text(20), "103.50");
    EXPECT_EQ(lines[0].Text(11), "12.00");
    EXPECT_EQ(lines[0].Text(21), "8.00");
    EXPECT_EQ(lines[9 - 1].Text(10), "17.42"); // P7 = (174.15266, 50) / 10 to P8
    EXPECT_EQ(lines[9 - 2].Text(6), "CENTER"); // the heel line, P1 to P5
    EXPECT_EQ(lines[9 - 2].Text(21), "5.00");

    EXPECT_EQ(export_test::CheckDimensions(file), 7u);
    std::vector<double> measured;
    for (const auto& b : export_test::Blocks(file))
        measured.push_back(common::LeadingNumber(b.text.Text(1)));
    const std::vector<double> worked{172.16507, 186.58728, 12, 3, 98.5, 143.25, 103.5};
    ASSERT_EQ(measured.size(), worked.size());
    for (std::size_t k = 0; k < worked.size(); ++k)
        EXPECT_NEAR(measured[k], worked[k], 1e-5) << k;

    // Texts: slope, ridge note, title, then the legend.
    const double T = 2, D = state.m_DimTextSize;
    const auto texts = OfType(entities, "TEXT");
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[0].Text(1), " 8/12");
    EXPECT_EQ(texts[0].Text(10), "0.00");
    EXPECT_NEAR(N(texts[0].Text(20)), Meta().MaxY() / 10, 0.006);
    EXPECT_EQ(texts[1].Text(1), "56.31"); // "56.31º" less its degree sign
    EXPECT_EQ(texts[1].Text(10), "157.25");
    EXPECT_NEAR(N(texts[1].Text(20)), (1035 + D / 2) / 10, 0.006);
    EXPECT_EQ(texts[2].Text(1), "Common Rezude");
    EXPECT_NEAR(N(texts[2].Text(10)), (Meta().MinX() + Meta().MaxX()) / 20 - 13 * T / 2, 0.006);
    EXPECT_NEAR(N(texts[2].Text(20)), (Meta().MinY() - 2 * D) / 10, 0.006);
    EXPECT_EQ(texts[2].Text(40), "4.0");

    // The legend: "Seat = " 18 below its first line, "Rezude = " 24.
    const double legendX = Meta().MaxX() / 10 + 3 * T;
    const auto slope = TextStarting(file, "Slope = ");
    const auto seat = TextStarting(file, "Seat = ");
    const auto rezude = TextStarting(file, "Rezude = ");
    ASSERT_TRUE(slope && seat && rezude);
    EXPECT_EQ(slope->Text(1), "Slope =  8/12 (33.6901\xC2\xBA)");
    EXPECT_NEAR(N(slope->Text(10)), legendX, 0.006);
    EXPECT_EQ(slope->Text(20), "103.50");
    EXPECT_EQ(seat->Text(20), "85.50");
    EXPECT_EQ(rezude->Text(20), "79.50");
    EXPECT_EQ(seat->Text(1), "Seat = 5.41527\"");
    EXPECT_FALSE(TextStarting(file, "Fascia = "));
    EXPECT_FALSE(TextStarting(file, "Kneewall"));
    // The degree sign is the one byte 0xBA in the file.
    EXPECT_NE(file.find("(33.6901\xBA)"), std::string::npos);
    EXPECT_TRUE(prompts.Messages().empty());
}

// Plumb fascia cut: the level cut and the lower edge from its end, 8 DIMENSIONs with the
// fascia height second, and the fascia line of the legend at slot 15 (30 below).
TEST_F(ExportTest, WorkedCommonFasciaCut)
{
    state.marks.fasciaCut = document::FasciaCut::Plumb;
    panel.LWFascia(0).SetLeftText("1 1/2");
    panel.LWFascia(0).SetRightText("5 1/2");
    Draw();
    const std::string file = ExportRezude();
    const auto lines = OfType(SectionEntities(file, "ENTITIES"), "LINE");
    ASSERT_EQ(lines.size(), 10u);
    // The tail: cut 2-3 from (0, 0) to (0, -4), level cut 3-4 to (3.92, -4), lower edge 4-6.
    EXPECT_EQ(lines[2].Text(21), "-4.00");
    EXPECT_EQ(lines[3].Text(11), "3.92");
    EXPECT_EQ(lines[4].Text(10), "3.92");
    EXPECT_EQ(export_test::CheckDimensions(file), 8u);
    EXPECT_NEAR(common::LeadingNumber(export_test::Blocks(file)[2].text.Text(1)), 4, 1e-9);
    const auto fascia = TextStarting(file, "Fascia = ");
    ASSERT_TRUE(fascia);
    EXPECT_EQ(fascia->Text(1), "Fascia = 1 1/2 x 5 1/2");
    EXPECT_EQ(fascia->Text(20), "73.50");
}

// The fascia height (vertical, P3 to P2) and the heel carry their blocks' text points; the
// others leave the text to the reader.
TEST_F(ExportTest, HeelAndFasciaHeightCarryTheirBlocksTextPoints)
{
    Draw();
    const std::string file = ExportRezude();
    const auto blocks = export_test::Blocks(file);
    const auto dims = OfType(SectionEntities(file, "ENTITIES"), "DIMENSION");
    ASSERT_EQ(dims.size(), 8u);
    for (std::size_t k = 0; k < dims.size(); ++k) {
        const bool textPoint = k == 2 || k == 4; // fascia height, heel
        EXPECT_EQ(dims[k].Text(70), textPoint ? "   128" : (k < 2 ? "     1" : "     0")) << k;
        if (textPoint) {
            EXPECT_EQ(dims[k].Text(11), blocks[k].text.Text(10)) << k;
            EXPECT_EQ(dims[k].Text(21), blocks[k].text.Text(20)) << k;
        }
    }
}

// At 12/12 in a 200-pixel box the overhang's text (10 1/2") is too wide for its arrows and,
// moved right, stood on the run's (11'-11 1/4"); the file's blocks carry the screen's text
// points: the overhang's text stands left of the tail end (x 0), the run's right of the wall
// line (x 10.5), each centred where the screen put it.
TEST_F(ExportTest, OverhangTextBesideItsArrowsKeepsClearOfTheRunText)
{
    state.MzrConverter1.SetUnits(controls::FractMezur);
    Picture3.resize(200, 200);
    R().Slope(12);
    R().Overhang(10.5f);
    R().Calculate();
    Draw();
    const std::string file = ExportRezude();
    const std::vector<export_test::Block> blocks = export_test::Blocks(file);
    const auto find = [&](const std::string& text) -> const export_test::Block* {
        for (const export_test::Block& b : blocks)
            if (b.text.Text(1) == text)
                return &b;
        return nullptr;
    };
    const export_test::Block* overhang = find("10 1/2\"");
    const export_test::Block* run = find("11'-11 1/4\"");
    ASSERT_NE(overhang, nullptr);
    ASSERT_NE(run, nullptr);
    const auto centre = [](const Entity& t) { return t.Has(11) ? t.Number(11) : t.Number(10); };
    EXPECT_LT(centre(overhang->text), 0);
    EXPECT_GT(centre(run->text), 10.5);
    EXPECT_TRUE(prompts.Messages().empty());
}

// Both independent readers open the file and find what it holds: ezdxf the version, the 7
// blocks, the 9 lines, 7 DIMENSIONs naming them and no audit finding; GDAL every entity, each
// DIMENSION as its block's 8 lines and text.
TEST_F(ExportTest, IndependentReadersReadTheWorkedCommon)
{
    Square(true);
    Draw();
    const std::string file = ExportRezude();
    const std::size_t texts = OfType(SectionEntities(file, "ENTITIES"), "TEXT").size();

    const std::string python = export_test::PythonWithEzdxf();
    if (python.empty())
        GTEST_SKIP() << "python3 with ezdxf (python3-ezdxf) is not installed";
    const sparvik_test::ChildOutput ezdxf = export_test::ReadWithEzdxf(python, LastPath());
    SCOPED_TRACE("read_dxf.py " + sparvik_test::WhatItSaid(ezdxf));
    const std::vector<std::string>& read = ezdxf.lines;
    EXPECT_TRUE(ezdxf.Ended());
    ASSERT_FALSE(read.empty());
    EXPECT_EQ(read.front(), "version AC1009");
    EXPECT_EQ(read.back(), "audit 0 0");
    auto count = [&](const std::string& prefix) {
        return std::count_if(read.begin(), read.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    };
    EXPECT_EQ(count("block *D"), 7);
    EXPECT_EQ(count("LINE Layer-0 15"), 9);
    EXPECT_EQ(count("DIMENSION Layer-0 12 *D"), 7);
    EXPECT_EQ(count("TEXT Layer-0 14"), static_cast<long>(texts));
    EXPECT_NE(std::find(read.begin(), read.end(), "LINE Layer-0 15 BYLAYER 155.25 103.50 12.00 8.00"), read.end());
    EXPECT_NE(std::find(read.begin(), read.end(),
                        "TEXT Layer-0 14 0.00 " + [&] {
                            char b[32];
                            std::snprintf(b, sizeof b, "%.2f", Meta().MaxY() / 10);
                            return std::string(b);
                        }() + " h=2.00 rot=0.00 align=0  8/12"),
              read.end());

    if (!export_test::HaveOgrinfo())
        GTEST_SKIP() << "ogrinfo (gdal-bin) is not installed";
    const sparvik_test::ChildOutput ogrinfo = export_test::ReadWithOgrinfo(LastPath());
    SCOPED_TRACE("ogrinfo " + sparvik_test::WhatItSaid(ogrinfo));
    const std::vector<std::string>& ogr = ogrinfo.lines;
    EXPECT_TRUE(ogrinfo.Ended());
    EXPECT_NE(std::find(ogr.begin(), ogr.end(), "Feature Count: " + std::to_string(9 + 7 * 9 + texts)), ogr.end());
    EXPECT_NE(std::find(ogr.begin(), ogr.end(), "  LINESTRING Z (155.25 103.5 0,12 8 0)"), ogr.end());
    EXPECT_NE(std::find(ogr.begin(), ogr.end(), "  Text (String) = Seat = 5.41527\""), ogr.end());
}

// ---- the table of cases ---------------------------------------------------------------------

// One roof of the table: the roof type, the tabs whose view is DrawRezude, and the member.
struct Roof {
    int roofType;
    int tab;
    int r1Type; // Rezude1's member type for the switch (its row sets what it draws)
    bool second; // the tab shows Rezude2
    int type;    // the member type exported
};

class ExportTableTest : public ExportTest {
protected:
    ExportTableTest()
    {
        state.MzrConverter1.SetUnits(controls::DecInch);
        state.MzrConverter1.SetDecimalPlaces(5);
        panel.LWSlope(0).SetLeftValue(8);
        panel.LWSlope(2).SetLeftValue(8);
    }
    // A 144" run at 8/12 of 2x8 calculated by the engine, with its member type, overhang and
    // kneewall.
    static void Member(CRezude& r, int type, float overhang, float kneewall)
    {
        r.RezudeType(type);
        r.Span(144);
        r.Slope(8);
        r.Thickness(1.5f);
        r.Depth(7.25f);
        r.HipValThickness(1.5f);
        r.HipValDepth(7.25f);
        r.RidgeThickness(1.5f);
        r.RidgeDepth(7.25f);
        r.FasciaHeight(5.5f);
        r.Overhang(overhang);
        r.Kneewall(kneewall);
        r.HeelLocked(false);
        r.Calculate();
    }
    // The view of the tab as the switch draws it: its row's member types and routine.
    void DrawTab(int tab)
    {
        ShowTab(tab);
        CRezude& r1 = *state.Rezude1;
        const views::TabRow* row = views::FindTabRow(state.RoofType, r1.RezudeType(), tab, 0);
        ASSERT_NE(row, nullptr);
        ASSERT_EQ(std::string(row->name), "DrawRezude");
        if (row->r1TypeBefore != views::kKeep)
            r1.RezudeType(row->r1TypeBefore);
        row->routine(doc, row->rezudes == views::Rezudes::R2 ? state.Rezude2.get() : &r1, nullptr);
        if (row->r1TypeAfter != views::kKeep)
            r1.RezudeType(row->r1TypeAfter);
    }
};

// Every combination of member, tail cut, overhang 0 or 12, kneewall 0, 0.5 or 0.6 and tab:
// as many DIMENSIONs as blocks, each measuring its block's length; the outline's lines and
// the legend's lines by the conditions; the kneewall by the screen's rule; the bevel sketch
// and its notes only on a rezude tab. Every file is read by both readers.
TEST_F(ExportTableTest, TypeCutOverhangKneewallTab)
{
    const Roof roofs[] = {
        {0, 0, 0, false, 0}, {0, 1, 0, false, 0},   {3, 0, 3, false, 3},  {3, 1, 3, false, 3},
        {4, 1, 0, false, 0}, {4, 2, 0, true, 0},    {1, 1, 1, false, 0},  {1, 2, 1, false, 1},
        {2, 0, 2, false, 2}, {2, 1, 2, false, 2},   {10, 1, 15, false, 15}, {10, 2, 15, true, 14},
        {8, 1, 0, false, 0},
    };
    std::vector<std::string> files;
    for (const Roof& roof : roofs)
        for (bool square : {true, false})
            for (float overhang : {0.0f, 12.0f})
                for (float kneewall : {0.0f, 0.5f, 0.6f}) {
                    const std::string name = "r" + std::to_string(roof.roofType) + "t" + std::to_string(roof.tab) +
                                             (square ? "s" : "p") + std::to_string(int(overhang)) + "k" +
                                             std::to_string(int(kneewall * 10)) + ".dxf";
                    SCOPED_TRACE(name);
                    prompts.Clear();
                    state.RoofType = roof.roofType;
                    Square(square);
                    CRezude& r1 = *state.Rezude1;
                    CRezude& r2 = *state.Rezude2;
                    Member(r1, roof.r1Type, overhang, kneewall);
                    Member(r2, roof.roofType == 10 ? 14 : 0, overhang, kneewall);
                    DrawTab(roof.tab);
                    panel.VSTab(0).SetCurrentTab(roof.tab);
                    const std::string file = ExportView(name);
                    files.push_back(LastPath());
                    EXPECT_TRUE(prompts.Messages().empty());

                    const bool kneewallCase = (roof.roofType == 0 || roof.roofType == 3 || roof.roofType == 4) &&
                                              kneewall > 0;
                    const bool hipValley = roof.type != 0 && roof.type != 3;
                    const bool sketch = roof.tab > 0 && hipValley;
                    const auto entities = SectionEntities(file, "ENTITIES");
                    const auto lines = OfType(entities, "LINE");
                    EXPECT_EQ(lines.size(), 7u + (square ? 1 : 2) + (kneewallCase ? 5 : 1) + (sketch ? 7 : 0));
                    std::size_t centre = 0;
                    for (const Entity& l : lines)
                        centre += l.Text(6) == "CENTER";
                    EXPECT_EQ(centre, 1u + kneewallCase + sketch);

                    const std::size_t dims = export_test::CheckDimensions(file);
                    EXPECT_GE(dims, 3u);

                    const auto texts = Texts(file);
                    auto has = [&](const std::string& prefix) {
                        return std::any_of(texts.begin(), texts.end(),
                                           [&](const std::string& t) { return t.rfind(prefix, 0) == 0; });
                    };
                    EXPECT_EQ(has("Kneewall Location = "), kneewallCase);
                    EXPECT_EQ(has("Kneewall Height Above Plate = "), kneewallCase);
                    EXPECT_EQ(has("Fascia = "), !square);
                    const long bevels = std::count(texts.begin(), texts.end(), std::string("45d bevels"));
                    EXPECT_EQ(bevels, !sketch ? 0 : roof.type == 15 ? 1 : 2);
                    std::size_t legend = 0;
                    switch (roof.type) {
                    case 0: case 3: legend = 9 + !square + 2 * kneewallCase; break;
                    case 1: legend = 18 + !square; break;
                    default: legend = 17 + !square; break;
                    }
                    const std::size_t notes = 3 + (hipValley && square) + std::size_t(bevels);
                    EXPECT_EQ(texts.size(), notes + legend);
                }

    const std::string python = export_test::PythonWithEzdxf();
    if (python.empty())
        GTEST_SKIP() << "python3 with ezdxf (python3-ezdxf) is not installed";
    export_test::ExpectEzdxfReadsAll(python, files);
    const std::string gdal = export_test::PythonWithGdal();
    if (gdal.empty())
        GTEST_SKIP() << "python3 with GDAL (python3-gdal) is not installed";
    export_test::ExpectGdalReadsAll(gdal, files);
}

} // namespace
