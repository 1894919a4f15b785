// The export dispatch: its rows as the command's table gives them, what ExportView does around
// the routine (member types before and after, the bay's tab-switch flag, the tab and the
// rises read when it runs), and a file both readers open for every row.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "export/export_dispatch.h"
#include "tests/export/export_fixture.h"
#include "views/dispatch.h"
#include "views/draw_gambrel_preview.h"

namespace {

using exporting::FindExportRow;
using exporting::HipKind;
using export_test::OfType;
using export_test::SectionEntities;

// The exports of the plan and section views (built on the view export frame), with the
// screen view each exports.
const char* ViewOfExport(const std::string& name)
{
    static const std::pair<const char*, const char*> kViews[] = {
        {"ExportHipPlan", "DrawHipPlan"},
        {"ExportOctagonPlan", "DrawOctagonPlan"},
        {"ExportUnequalSpanValley", "DrawUnequalSpanValley"},
        {"ExportSaltbox", "DrawSaltbox"},
        {"ExportGambrelPreview", "DrawGambrelPreview"},
        {"ExportBayPlan", "DrawBayDiagram"},
        {"ExportDutchPlan", "DrawDutchPlan"},
        {"ExportBayCenterLedger", "DrawBayCenterLedger"},
        {"ExportHipLayout", "DrawHipLayout"},
        {"ExportOctagonLayout", "DrawOctagonLayout"},
        {"ExportBlindValley", "DrawBlindValley"},
    };
    for (const auto& [exportName, view] : kViews)
        if (name == exportName)
            return view;
    return nullptr;
}
bool IsViewExport(const std::string& name)
{
    return ViewOfExport(name) != nullptr;
}

// No more DIMENSIONs than blocks, each naming a block of the file no other names.
std::size_t CheckBlockNames(const std::string& file)
{
    const std::vector<export_test::Block> blocks = export_test::Blocks(file);
    const std::vector<export_test::Entity> dims = OfType(SectionEntities(file, "ENTITIES"), "DIMENSION");
    EXPECT_LE(dims.size(), blocks.size());
    std::set<std::string> named;
    for (const export_test::Entity& d : dims) {
        EXPECT_TRUE(std::any_of(blocks.begin(), blocks.end(), [&](const auto& b) { return b.name == d.Text(2); }))
            << d.Text(2);
        EXPECT_TRUE(named.insert(d.Text(2)).second) << d.Text(2) << " named twice";
    }
    return dims.size();
}

// The rows by roof type and tab, as the command's table lists them: routine, Rezude1's type
// before and after (-1 none), the bay's flag.
TEST(ExportRows, TheCommandsTable)
{
    struct Case {
        int roof;
        HipKind hip;
        int r1Type, tab;
        const char* name; // nullptr: nothing exported
        int before, after;
        bool suppress;
    };
    constexpr HipKind Any = HipKind::Any, Reg = HipKind::Regular, Own = HipKind::OwnEndSlope;
    const Case cases[] = {
        {0, Any, 0, 0, "ExportRezude", -1, -1, false},         {0, Any, 0, 7, "ExportRezude", -1, -1, false},
        {3, Any, 3, 1, "ExportRezude", -1, -1, false},         {2, Any, 2, 0, "ExportRezude", -1, -1, false},
        {1, Reg, 1, 0, "ExportHipPlan", -1, -1, false},        {1, Reg, 1, 1, "ExportRezude", 0, 1, false},
        {1, Reg, 1, 2, "ExportRezude", -1, -1, false},         {1, Reg, 1, 3, "ExportHipLayout", -1, -1, false},
        {1, Reg, 1, 4, nullptr, -1, -1, false},                {1, Own, 16, 1, "ExportBastardHipRezude", 0, 16, false},
        {1, Own, 16, 2, "ExportBastardHipRezude", 17, 16, false}, {1, Own, 16, 3, "ExportBastardHipRezude", 16, 16, false},
        {1, Own, 16, 4, "ExportHipLayout", -1, -1, false},     {4, Any, 0, 0, "ExportSaltbox", -1, -1, false},
        {4, Any, 0, 2, "ExportRezude", -1, -1, false},         {5, Any, 13, 4, "ExportBayCenterLedger", -1, -1, true},
        {5, Any, 13, 0, "ExportBayPlan", -1, -1, true},        {5, Any, 10, 0, "ExportBayPlan", -1, -1, true},
        {5, Any, 11, 3, "ExportBayRezude", -1, -1, true},      {8, Any, 0, 0, "ExportDutchPlan", -1, -1, false},
        {8, Any, 0, 1, "ExportRezude", -1, -1, false},         {8, Any, 13, 2, "ExportBayRezude", -1, -1, false},
        {8, Any, 0, 4, "ExportBayCenterLedger", -1, -1, false}, {9, Any, 9, 1, "ExportOctagonRezude", 9, 18, false},
        {9, Any, 18, 2, "ExportOctagonRezude", 18, -1, false}, {9, Any, 18, 3, "ExportOctagonLayout", -1, -1, false},
        {10, Any, 15, 2, "ExportRezude", -1, -1, false},       {11, Any, 0, 3, "ExportBlindValley", -1, -1, false},
        {13, Any, 19, 2, "ExportGambrelRezude", -1, -1, false}, {13, Any, 19, 3, nullptr, -1, -1, false},
        {6, Any, 0, 0, nullptr, -1, -1, false},                {7, Any, 0, 1, nullptr, -1, -1, false},
        {12, Any, 16, 1, nullptr, -1, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.roof) + " tab " + std::to_string(c.tab));
        const exporting::ExportRow* row = FindExportRow(c.roof, c.hip, c.r1Type, c.tab);
        if (!c.name) {
            EXPECT_EQ(row, nullptr);
            continue;
        }
        ASSERT_NE(row, nullptr);
        EXPECT_STREQ(row->name, c.name);
        EXPECT_EQ(row->r1TypeBefore, c.before);
        EXPECT_EQ(row->r1TypeAfter, c.after);
        EXPECT_EQ(row->suppressTabSwitch, c.suppress);
        // The rezude diagrams' exports and those of the plan and section views are built; the
        // rest are still to come.
        const std::string name = c.name;
        const bool built = name == "ExportRezude" || name == "ExportBastardHipRezude" ||
                           name == "ExportOctagonRezude" || name == "ExportGambrelRezude" ||
                           name == "ExportBayRezude" || IsViewExport(name);
        EXPECT_EQ(row->routine != nullptr, built);
    }
}

class DispatchTest : public export_test::ExportTest {
protected:
    DispatchTest()
    {
        panel.LWSlope(0).SetLeftValue(8);
        panel.LWSlope(2).SetLeftValue(8);
    }
};

// A hip whose two rises are equal, exported from its Common tab: the common's diagram (type 0
// for the export), then Rezude1 back at 1. So are rises that show as one (8 and 8 + 1e-12 both
// print "8/12"). Rises that show differently, however little (8.000001 prints as such), make
// the hip end one of its own slope: the bastard hip's routine writes the common's diagram
// (type 0 on tab 1), and Rezude1 rests at 16.
TEST_F(DispatchTest, HipByItsTwoRisesAsTheyShow)
{
    state.RoofType = 1;
    R().RezudeType(0);
    Draw(1);
    for (const double hipEnd : {8.0, 8 + 1e-12}) {
        panel.LWSlope(2).SetLeftValue(hipEnd);
        R().RezudeType(1);
        std::string file = ExportView("regular.dxf");
        EXPECT_EQ(R().RezudeType(), 1) << hipEnd;
        EXPECT_TRUE(TextStarting(file, "Common Rezude")) << hipEnd;
        EXPECT_TRUE(TextStarting(file, "Slope = ")) << hipEnd;
        EXPECT_EQ(export_test::CheckDimensions(file), state.colDimPoints->size() / dxfwriter::kDimRecordItems);
    }

    panel.LWSlope(2).SetLeftValue(8.000001);
    std::string file = ExportView("own.dxf");
    EXPECT_TRUE(TextStarting(file, "Bastard Hip Roof - Common Rezude"));
    EXPECT_FALSE(TextStarting(file, "Slope = ")); // the common rezude diagram's legend
    EXPECT_EQ(R().RezudeType(), 16);
    EXPECT_TRUE(prompts.Messages().empty());
}

// The tab is read from the view tabs when the export runs; the octagon's Hip tab sets type 9
// for its routine and leaves 18.
TEST_F(DispatchTest, TabAndMemberTypes)
{
    state.RoofType = 9;
    R().RezudeType(9);
    panel.VSTab(0).SetCurrentTab(1);
    ExportView("octagon.dxf");
    EXPECT_EQ(R().RezudeType(), 18);
    panel.VSTab(0).SetCurrentTab(2);
    ExportView("jack.dxf");
    EXPECT_EQ(R().RezudeType(), 18);
}

// A bay export sets the flag that keeps the projection field from switching the tabs. Other
// roofs leave the flag alone.
TEST_F(DispatchTest, BayFlagAndCentreLedger)
{
    state.RoofType = 5;
    R().RezudeType(13);
    panel.VSTab(0).SetCurrentTab(0);
    ExportView("bay.dxf");
    EXPECT_EQ(state.m_SuppressTabSwitch, 1);
    state.m_SuppressTabSwitch = 0;
    state.RoofType = 8;
    ExportView("dutch.dxf");
    EXPECT_EQ(state.m_SuppressTabSwitch, 0);
}

// Every row of the table, and roof types 6, 7 and 12, give a file that both readers open,
// with no DIMENSION past the blocks. A row whose routine is built draws its view first; the
// others export what the last drawing left: blocks, no entity.
TEST_F(DispatchTest, EveryRowWritesAReadableFile)
{
    state.MzrConverter1.SetUnits(controls::DecInch);
    rezude_view_test::WorkedCommon(*state.Rezude2);
    std::vector<std::string> files;
    int n = 0;
    auto exportRow = [&](int roof, int r1Type, int tab, bool regular, const exporting::ExportRow* row) {
        SCOPED_TRACE("roof " + std::to_string(roof) + " tab " + std::to_string(tab));
        state.RoofType = roof;
        panel.LWSlope(2).SetLeftValue(regular ? 8 : 9);
        R().RezudeType(r1Type);
        ShowTab(tab);
        const bool viewExport = row && row->routine && IsViewExport(row->name);
        if (viewExport) {
            // The gambrel section is drawn by its solver, which no table row names.
            const views::ViewRoutine view = std::string(row->name) == "ExportGambrelPreview"
                                                ? views::View<&views::DrawGambrelPreview>
                                                : views::RoutineNamed(ViewOfExport(row->name));
            ASSERT_NE(view, nullptr) << row->name;
            view(doc, &R(), state.Rezude2.get());
        } else if (row && row->routine && !IsViewExport(row->name)) {
            CRezude& drawn = row->rezude == exporting::RowRezude::R2 ? *state.Rezude2 : R();
            if (row->r1TypeBefore != exporting::kKeepType)
                R().RezudeType(row->r1TypeBefore);
            views::DrawRezude(doc, drawn);
            R().RezudeType(r1Type);
        } else {
            views::DrawRezude(doc, R()); // some drawing's records, for the blocks
        }
        EXPECT_TRUE(prompts.Messages().empty()); // the view drew without a failure
        prompts.Clear();
        const std::string file = ExportView("row" + std::to_string(n++) + ".dxf");
        files.push_back(LastPath());
        // The plan and section exports place their dimension lines themselves.
        const std::size_t dims = viewExport ? CheckBlockNames(file) : export_test::CheckDimensions(file, false);
        if (!row || !row->routine) {
            EXPECT_EQ(dims, 0u);
        }
        EXPECT_TRUE(prompts.Messages().empty());
    };
    for (const exporting::ExportRow& row : exporting::ExportRows()) {
        // A tab no earlier row of the roof takes.
        const int tab = row.tab != exporting::kAnyTab ? row.tab : row.roofType == 8 ? 2 : 1;
        int r1Type = row.r1Type != exporting::kAnyType ? row.r1Type : row.roofType == 1 ? 1 : 0;
        if (row.roofType == 10)
            r1Type = 15;
        const bool regular = row.hip != HipKind::OwnEndSlope;
        ASSERT_EQ(FindExportRow(row.roofType, row.roofType == 1 ? (regular ? HipKind::Regular : HipKind::OwnEndSlope)
                                                                : HipKind::Any,
                                r1Type, tab),
                  &row);
        exportRow(row.roofType, r1Type, tab, regular, &row);
    }
    for (int roof : {6, 7, 12})
        exportRow(roof, 0, 1, true, nullptr);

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
