// Every text of every tab's DXF file stands clear of the others, for random roofs of every roof
// type in both unit systems (roof_drawer.h: values at the fields' edges among them, the
// flattest and steepest slopes the fields take), for each roof type and unit system a small
// member and a roof at a slope's bound, and for worked roofs whose texts crowd each other
// (short members, bevel sketches, legends, layouts). Texts are boxed from their height and
// length (dxf_texts.h); a pair whose boxes overlap is a failure, named with the tab.
//
// Besides that fixed seed, the sampled roofs (sampled_roofs.h): five random roofs per roof
// type and unit system and one of each crowded kind, from a seed that changes with every run
// (printed; SPARVIK_DXF_TEXTS_SEED, _ROOFS and _ONLY replay), their faults failures with the
// roof's replay (the switch kSampledFaultsFail).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <QFile>

#include "drawing/text_room.h"
#include "figures/bay_key.h"
#include "input/roof_types.h"
#include "tests/e2e/round_trip/cut_lengths.h"
#include "tests/e2e/round_trip/dxf_texts.h"
#include "tests/e2e/round_trip/roof_drawer.h"
#include "tests/e2e/round_trip/roof_window.h"
#include "tests/e2e/round_trip/sampled_roofs.h"
#include "tests/support/file_bytes.h"

namespace e2e_test::round_trip {
namespace {

// One random roof of each roof type and unit system of a fixed seed, with the small one and the
// one at a slope's bound: 3 x 11 x 2 roofs, each typed once and every tab exported once (half a
// second a roof under the sanitizers).
constexpr uint64_t kTextSeed = 20261217;

// ---- the checker itself ----------------------------------------------------------------------

// A DXF file of the texts given, as the writer writes them: "text", x, y, height, rotation,
// horizontal and vertical justification (an alignment point only with a justification).
struct Planted {
    const char* text;
    double x, y, height, rotation;
    int h, v;
};
std::string PlantedFile(const std::vector<Planted>& texts)
{
    std::string f = "  0\nSECTION\n  2\nENTITIES\n";
    for (const Planted& t : texts) {
        f += "  0\nTEXT\n  8\nLayer-0\n 10\n" + std::to_string(t.x) + "\n 20\n" + std::to_string(t.y) +
             "\n 30\n0.0\n 40\n" + std::to_string(t.height) + "\n 50\n" + std::to_string(t.rotation) + "\n";
        if (t.h != 0)
            f += " 72\n     " + std::to_string(t.h) + "\n";
        if (t.v != 0)
            f += " 73\n     " + std::to_string(t.v) + "\n";
        if (t.h != 0 || t.v != 0)
            f += " 11\n" + std::to_string(t.x) + "\n 21\n" + std::to_string(t.y) + "\n 31\n0.0\n";
        f += "  1\n" + std::string(t.text) + "\n";
    }
    return f + "  0\nENDSEC\n  0\nEOF\n";
}

TEST(DxfTexts, APlantedOverlapIsFoundAndTextsApartAreNot)
{
    // Each box: the text's length in the standard font (L for "ABCDE" 1 high: five capitals,
    // each wider than the height's 0.9, so L > 4.5), one height high, from its anchor as 72, 73
    // and 50 put it. Two boxes overlapping by more than a tenth of the lower height cover.
    const double L = drawing::DxfTextLength("ABCDE", 1);
    ASSERT_GT(L, 4.5);
    struct Case {
        const char* what;
        std::vector<Planted> texts;
        bool overlap;
    };
    const std::vector<Case> cases = {
        // "Bay Common Rezude", 17 characters 2 high: more than 17 long, over a dimension
        // "7 1/8\"" 1 high standing at (5, 0.5) under the title's baseline 0 to 2.
        {"a title over a dimension", {{"Bay Common Rezude", 0, 0, 2, 0, 0, 0}, {"7 1/8\"", 5, 0.5, 1, 0, 0, 0}}, true},
        // The same dimension 1.2 below the title: its top at -0.2, below the title's baseline.
        {"a dimension under the title", {{"Bay Common Rezude", 0, 0, 2, 0, 0, 0}, {"7 1/8\"", 5, -1.2, 1, 0, 0, 0}}, false},
        // Right-aligned at x 10: "ABCDE" from 10 - L to 10; a left one from 9.5 overlaps it by
        // 0.5, five tenths of the height 1.
        {"a right-aligned text reaching into another", {{"ABCDE", 10, 0, 1, 0, 2, 0}, {"ABCDE", 9.5, 0, 1, 0, 0, 0}}, true},
        // Right-aligned at x 10 ends there; a text from 10.2 begins past it.
        {"a right-aligned text ending before another", {{"ABCDE", 10, 0, 1, 0, 2, 0}, {"ABCDE", 10.2, 0, 1, 0, 0, 0}}, false},
        // Centred at 10: from 10 - L / 2 to 10 + L / 2; a text starting half a height before
        // its end overlaps it, one starting a tenth past it does not.
        {"a centred text", {{"ABCDE", 10, 0, 1, 0, 1, 0}, {"ABCDE", 10 + L / 2 - 0.5, 0, 1, 0, 0, 0}}, true},
        {"a centred text and one past it", {{"ABCDE", 10, 0, 1, 0, 1, 0}, {"ABCDE", 10 + L / 2 + 0.1, 0, 1, 0, 0, 0}}, false},
        // Top-aligned (73 3) at y 0: from -1 to 0; one based at -0.5 overlaps, one at 0.05 not.
        {"a text hanging from its point", {{"ABCDE", 0, 0, 1, 0, 0, 3}, {"ABCDE", 0, -0.5, 1, 0, 0, 0}}, true},
        {"a text above a hanging one", {{"ABCDE", 0, 0, 1, 0, 0, 3}, {"ABCDE", 0, 0.05, 1, 0, 0, 0}}, false},
        // Turned 90 degrees at (0, 0): x from -1 to 0, y from 0 to L. A level text at (-0.5, 2)
        // crosses it; one at (0.2, 2) stands beside it.
        {"a plumb text crossed by a level one", {{"ABCDE", 0, 0, 1, 90, 0, 0}, {"ABCDE", -0.5, 2, 1, 0, 0, 0}}, true},
        {"a plumb text beside a level one", {{"ABCDE", 0, 0, 1, 90, 0, 0}, {"ABCDE", 0.2, 2, 1, 0, 0, 0}}, false},
        // Turned 45 degrees at (0, 0): its box lies on and above the line y = x from the
        // origin, no lower than y 0. A level text whose box spans (3, -3) to (3 + L, -2)
        // shares some of its x but lies under it.
        {"a turned text and one far below it", {{"ABCDE", 0, 0, 1, 45, 0, 0}, {"ABCDE", 3, -3, 1, 0, 0, 0}}, false},
        // Touching end to end: "ABCDE" from 0 to L, the next from L: apart.
        {"two texts end to end", {{"ABCDE", 0, 0, 1, 0, 0, 0}, {"ABCDE", L, 0, 1, 0, 0, 0}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<DxfText> texts = DxfTexts(PlantedFile(c.texts));
        ASSERT_EQ(texts.size(), c.texts.size());
        EXPECT_EQ(!OverlappingTexts(texts).empty(), c.overlap);
    }
}

TEST(DxfTexts, ADimensionBlocksTextIsReadWithTheEntities)
{
    // A block's text (as a dimension block holds it) and an entity's at the same place.
    const std::string file = "  0\nSECTION\n  2\nBLOCKS\n  0\nBLOCK\n  2\n*D1\n  0\nTEXT\n 10\n1.0\n 20\n1.0\n 40\n"
                             "1.0\n  1\n3'-7 1/4\"\n 50\n0.0\n 72\n     1\n 11\n1.0\n 21\n1.0\n  0\nENDBLK\n  0\nENDSEC\n"
                             "  0\nSECTION\n  2\nENTITIES\n  0\nTEXT\n 10\n0.0\n 20\n0.5\n 40\n2.0\n  1\nBay Common Rezude\n"
                             "  0\nENDSEC\n  0\nEOF\n";
    EXPECT_EQ(OverlappingTexts(DxfTexts(file)).size(), 1u);
}

// A dimension's text with no free place near its line: a level text 4 long, 1 high, from (0, 0),
// its dimension line half a height under it, from (0, -0.5) to (4, -0.5); within 3 heights of
// that line and the drawing's reach (the line grown by 3: y -3.5 to 2.5, and the text's box).
// - A text before it over the whole reach: no place is free.
// - One before it up to y 1.5 only: from 1.5 (touching it) to 2.5, six quarter steps up and 2
//   from its line, it is free; under one up to 1.65 that place reaches 0.15 into it (more than
//   a tenth of the height), the next step up, to 2.75, leaves the reach, and none is.
// - The text over the whole reach written after it: a dimension's text is kept clear of those
//   before it only, so it has room where it is.
TEST(DxfTexts, ADimensionTextWithNoFreePlaceNearItsLine)
{
    auto box = [](const char* text, double x1, double y1, double x2, double y2) {
        DxfText t;
        t.text = text;
        const double c[4][2] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
        for (int i = 0; i < 4; ++i) {
            t.corner[i][0] = c[i][0];
            t.corner[i][1] = c[i][1];
        }
        t.height = y2 - y1;
        return t;
    };
    DxfText dimension = box("4 1/2\"", 0, 0, 4, 1);
    dimension.dimension = dimension.hasLine = true;
    dimension.line[0][0] = 0;
    dimension.line[0][1] = -0.5;
    dimension.line[1][0] = 4;
    dimension.line[1][1] = -0.5;
    const DxfExtent lines{0, -0.5, 4, -0.5, true};
    const DxfText everywhere = box("over it all", -20, -20, 20, 20), under = box("under 1.5", -20, -20, 20, 1.5);
    EXPECT_TRUE(NoFreePlaceNearItsLine({everywhere, dimension}, 1, 3, lines));
    EXPECT_FALSE(NoFreePlaceNearItsLine({under, dimension}, 1, 3, lines));
    EXPECT_TRUE(NoFreePlaceNearItsLine({box("under 1.65", -20, -20, 20, 1.65), dimension}, 1, 3, lines));
    EXPECT_FALSE(NoFreePlaceNearItsLine({dimension, everywhere}, 0, 3, lines));
}

// ---- the roofs -------------------------------------------------------------------------------

// What is wrong with a tab's DXF file: each pair of its texts that cover each other, and each
// length no one can cut. Every
// check of a file is run here, so the worked, fixed and sampled roofs all run each one. A pair
// whose later text is a dimension's with no free place within three heights of its line (a
// text longer than a tiny member, every place near it taken) is left on its line by the rule:
// it goes to `noFreePlace`, counted and printed, not a fault.
std::vector<std::string> FileFaults(const std::string& dxf, std::vector<std::string>& noFreePlace)
{
    std::vector<std::string> faults;
    const std::vector<DxfText> texts = DxfTexts(dxf);
    const DxfExtent lines = LinesExtent(dxf);
    for (const Overlap& o : OverlappingTexts(texts))
        (NoFreePlaceNearItsLine(texts, o.b, 3, lines) ? noFreePlace : faults).push_back(Describe(texts, o));
    // And each dimension's text next to its own line.
    for (const std::string& t : TextsFarFromTheirLines(texts, 3))
        faults.push_back(t);
    // And every length it writes one a carpenter can cut (cut_lengths.h).
    for (const std::string& t : UncuttableInDxf(dxf))
        faults.push_back("a length no one can cut, \"" + t + "\"");
    return faults;
}

// Each pair a roof's files left on a dimension line with no free place near it, said.
void PrintNoFreePlace(const std::string& roof, const std::vector<std::string>& pairs, const std::string& replay)
{
    for (const std::string& p : pairs)
        std::cout << "[ NO FREE PLACE ] " << roof << ": " << p << (replay.empty() ? "" : "\n replay: " + replay)
                  << "\n";
}

class DrawnTextsBase : public RoofWindow {
protected:
    // A roof worked out by hand fails where a step of it was skipped or refused.
    bool workedByHand_ = false;
    // A sampled roof an entry of which was refused for a figure no one could cut is not
    // exported: the refusal is its answer.
    bool skipCutRefused_ = false;

    // What a roof's files showed: each fault named by its tab ("tab Design: ..."), the files
    // checked, the steps as typed, and the refusal that stopped it where one did.
    struct Found {
        std::vector<std::string> faults;
        // Pairs left on the later one's line, with no free place near it: not faults.
        std::vector<std::string> noFreePlace;
        int files = 0;
        std::string steps;
        std::string cutRefusal;
    };
    // The roof typed, then every tab clicked and exported (or only the tab of that caption).
    Found Faults(const RoofCase& roof, const std::string& only = {})
    {
        Found found;
        found.steps = TypeAfresh(roof);
        if (skipCutRefused_ && !(found.cutRefusal = CutRefusal(found.steps)).empty())
            return found;
        input::TabStrip& tabs = *window->viewTabs();
        for (int tab = 0; tab < tabs.TabCount(); ++tab) {
            const std::string caption = tabs.TabCaption(tab).toStdString();
            if (!only.empty() && caption != only)
                continue;
            ClickTab(tabs, tab);
            // A tab that draws nothing for want of a bay value exports nothing and says so.
            if (figures::ViewNeedsBayValues(State().RoofType, tab, State().m_BayDerivedField) &&
                figures::BayFieldsEmpty(window->panel()))
                continue;
            const std::string dxf = Scratch("drawn-texts.dxf");
            QFile::remove(QString::fromStdString(dxf));
            ExportTo(dxf);
            if (!QFile::exists(QString::fromStdString(dxf))) {
                found.faults.push_back("tab " + caption + " exported no file");
                continue;
            }
            ++found.files;
            std::vector<std::string> noFreePlace;
            for (const std::string& f : FileFaults(sparvik_test::ReadBytes(dxf), noFreePlace))
                found.faults.push_back("tab " + caption + ": " + f);
            for (const std::string& f : noFreePlace)
                found.noFreePlace.push_back("tab " + caption + ": " + f);
        }
        return found;
    }
    // Each fault of the roof's files a failure.
    void Check(const RoofCase& roof, const std::string& only = {})
    {
        const Found found = Faults(roof, only);
        SCOPED_TRACE(roof.Name() + ", steps:\n" + found.steps);
        if (workedByHand_)
            EXPECT_EQ(NotAsTyped(found.steps), "") << "the roof typed is not the one worked out";
        for (const std::string& f : found.faults)
            ADD_FAILURE() << f;
        PrintNoFreePlace(roof.Name(), found.noFreePlace, {});
        EXPECT_TRUE(only.empty() || found.files > 0) << "no tab " << only << " exported";
    }
};

class DrawnTexts : public DrawnTextsBase, public testing::WithParamInterface<TypeAndUnits> {};
class DrawnTextsWorked : public DrawnTextsBase {
protected:
    DrawnTextsWorked() { workedByHand_ = true; }
};

int IndexInTheRoofList(const std::string& roof)
{
    for (std::size_t i = 0; i < input::kRoofTypes.size(); ++i)
        if (roof == input::kRoofTypes[i].text)
            return static_cast<int>(i);
    return -1;
}

TEST_P(DrawnTexts, NoTextOfADxfFileCoversAnother)
{
    const TypeAndUnits& which = GetParam();
    const std::string roof = input::kRoofTypes[static_cast<std::size_t>(which.roofIndex)].text;
    const uint64_t seed = kTextSeed;
    {
        RoofCase c{roof, which.roofIndex, which.metric, 0, seed, {}};
        Draw d(RoofSeed(seed, which.roofIndex, which.metric, 0));
        c.steps = DrawRoof(d, roof, which.metric);
        Check(c);
    }
    // A small member: the run 3'-8" (1118 mm), the bay's projection as its run, nothing else
    // typed.
    const std::string small = which.metric ? "1118" : "3'-8\"";
    const std::string unit = which.metric ? "1000" : "12";
    const bool bay = RoofTypeOf(roof) == common::RoofType::Bay;
    Check({roof, which.roofIndex, which.metric, -1, seed,
           {{Act::Roof, roof, {}, {}, -1}, {Act::Length, bay ? "FtProjection" : "FtSpan(0)", small, {}, -1}}});
    // A slope at its bounds: the flattest the field takes (0.001 of the unit run), the steepest
    // on the second slope where the roof has one (50 units).
    Check({roof, which.roofIndex, which.metric, -2, seed,
           {{Act::Roof, roof, {}, {}, -1},
            {Act::Pair, "LWSlope(0)", which.metric ? "1" : "0.012", unit, -1},
            {Act::Pair, "LWSlope(2)", which.metric ? "50000" : "600", unit, -1}}});
}

// Layouts, bevel sketches and the legend beside them, where texts crowd each other: each tab
// of each clear.
TEST_F(DrawnTextsWorked, LayoutSketchAndLegendTextsStandClear)
{
    struct Worked {
        const char* what;
        bool metric;
        std::vector<Step> steps;
    };
    const std::vector<Worked> roofs = {
        // A bastard hip, 1/12 main and 4/12 end over a run of 20': the corner layout's last
        // hip-end jack stands on the centre line, "End Common" on its length.
        {"bastard hip layout", false,
         {{Act::Roof, "Hip", {}, {}, -1},
          {Act::Pair, "LWSlope(0)", "1", "12", -1},
          {Act::Pair, "LWSlope(2)", "4", "12", -1},
          {Act::Length, "FtSpan(0)", "20'", {}, -1}}},
        // A metric hip of run 1118: the end-bevel sketch's "45d bevels", right of the tail, reached
        // into the legend's column, on "Hip Run = 1581" (1118 x sqrt 2 = 1581).
        {"small metric hip", true, {{Act::Roof, "Hip", {}, {}, -1}, {Act::Length, "FtSpan(0)", "1118", {}, -1}}},
        // The same on the valley's tab.
        {"small metric valley", true, {{Act::Roof, "Valley", {}, {}, -1}, {Act::Length, "FtSpan(0)", "1118", {}, -1}}},
        // A dutch hip of 3.5/12 turned metric, main run 4810, dutch run 213, a 40 x 90 rezude and a
        // ledger: the dutch hip's "45d bevel" (half its 90 degree corner) under its ridge end,
        // by the dimension "301" beside it. Its heel is locked once the window is metric, at
        // 83 mm (3 1/4" is 82.55), the heel the switch carries over.
        {"metric dutch hip", false,
         {{Act::Roof, "Dutch Hip", {}, {}, -1},
          {Act::Pair, "LWSlope(0)", "3.5", "12", -1},
          {Act::UnitsKept, "Metric", {}, {}, -1},
          {Act::Check, "chkHeel(0)", {}, {}, -1},
          {Act::Length, "FtHeel(0)", "83", {}, -1},
          {Act::Pair, "LWFascia(0)", "40", "235", -1},
          {Act::Length, "FtSpan(0)", "4810 mm", {}, -1},
          {Act::Spin, "FtOverhang(0)", {}, {}, 1},
          {Act::ListChoice, "cboLedger", {}, {}, 1},
          {Act::Pair, "LWRezude(0)", "40", "90 mm", -1},
          {Act::Length, "FtSpan(2)", "213", {}, -1}}},
        // A metric bastard hip, 80/1000 main and 1733/1000 end, run 3620, overhang 307, the
        // overhangs as typed: the plan's ridge-end height "167" (the hip end's run), upright
        // right of the drawing and centred at x 8405.84 (its box from 8355.84, 50 wide), in
        // the value table's column, 2 T right of the eave at 8261, by its rows "Ridge = 38
        // mm x 184 mm" and "Fascia = ...".
        {"metric bastard hip plan", true,
         {{Act::Roof, "Hip", {}, {}, -1},
          {Act::Pair, "LWSlope(0)", "80", "1000", -1},
          {Act::Pair, "LWSlope(2)", "500", "1000", -1},
          {Act::Menu, "mnuHipLayoutOverhangsEqual", {}, {}, -1},
          {Act::Pair, "LWSlope(2)", "1733", "1000", -1},
          {Act::Length, "FtSpan(0)", "3620", {}, -1},
          {Act::Length, "FtOverhang(0)", "307", {}, -1}}},
        // The metric blind valley's sketch: its leaders' texts, 50 mm high, at leaders of 12 mm.
        {"metric blind valley", true, {{Act::Roof, "Blind Valley", {}, {}, -1}}},
        // The metric unequal span valley's sketch, 96 units wide, its labels 50 high.
        {"metric unequal span valley", true, {{Act::Roof, "Unequal Span Valley", {}, {}, -1}}},
    };
    for (const Worked& w : roofs) {
        SCOPED_TRACE(w.what);
        const std::string roof = w.steps.front().target;
        Check({roof, IndexInTheRoofList(roof), w.metric, 0, kTextSeed, w.steps});
    }
}

// Valley and bay roofs whose texts crowd each other, typed as a failure prints them.
TEST_F(DrawnTextsWorked, ValleyAndBayTextsStandClear)
{
    struct Worked {
        const char* what;
        const char* roof;
        bool metric;
        const char* steps;
    };
    const Worked roofs[] = {
        // The bay key diagram: each field name beside the dimension that carries it as its
        // text. Imperial: "Back" centred at 3.5 T = 7 above the back line, its dimension's
        // "Back" at 6.8, both 2 high: the word on itself. Metric: "Face" at 360 + 2.5 T = 485
        // below the back line, 50 high (to -435), its dimension's "Face" at -466 (to -416).
        {"imperial bay key", "Bay Roof", false, "choose \"Bay Roof\"\n"},
        {"metric bay key", "Bay Roof", true, "choose \"Bay Roof\"\n"},
        // A metric short valley of run 20, 1/1000: the short valley's run past its allowance
        // (half the long valley's 38 mm), 20 x 1.414 - 19 = 9, and the common's past half the
        // ridge board, 1, dimensioned by its heel, the screen's texts 21 units high placed
        // apart, written 50 high: the heel's level "184" (3 digits, 121.3 long) and its plumb
        // "184" beside it, each 50 across, on each other by the tail. The heel is locked at
        // 184, so that the seat fits the run of 1: at 1/1000 the 38 x 184 common's plumb cut
        // is 184 x sqrt(1 + 0.001^2) = 184.0001, its seat 0.0001 / 0.001 = 0.1, and the 38 x
        // 184 valleys' at 0.001 / 1.414 as short. The slope comes before the run: at 100/1000
        // the plumb cut 184.9 would leave a seat of 0.9 / 0.1 = 9 past the run of 1.
        {"short valley", "Unequal Span Valley", true,
         "choose \"Unequal Span Valley\"\n"
         "click chkHeel(0)\n"
         "FtHeel(0) <- \"184\" Tab\n"
         "LWSlope(0) <- \"1\" Tab \"1000\" Enter\n"
         "FtSpan(0) <- \"20\" Tab\n"
         "FtOverhang(0) <- \"408\" Tab\n"
         "FtOverhang(0) <- \"751 mm\" Tab\n"
         "spin FtSpan(2) up 1\n"
         "view tab 1 clicked\n"},
        // A steep short and long valley: the end-bevel sketch's "45d bevels" starts 10 T left
        // of its point, at -657.9, ten characters 50 high, more than 300 long, past -357.9:
        // past the start of the tail's plumb dimension "291" centred at -349.8 (from -394.8)
        // on the same line.
        {"unequal span valley's bevels", "Unequal Span Valley", true,
         "choose \"Unequal Span Valley\" on the toolbar\n"
         "FtSpan(0) <- \"2780\" Tab\n"
         "FtSpan(2) <- \"5204 mm\" Tab\n"
         "LWRidge <- \"43 mm\" Tab \"32\" Enter\n"
         "LWSlope(0) <- \"1228\" Tab \"1000\" Enter\n"
         "LWFascia(0) <- \"76\" Tab \"356\" Enter\n"
         "spin FtOverhang(0) up 1\n"
         "LWHipVal <- \"76\" Tab \"302 mm\" Enter\n"
         "view tab 2 clicked\n"
         "view tab 0 clicked\n"
         "choose \"Bay Roof\"\n"
         "view tab 5 clicked  (not there: skipped)\n"
         "choose \"Unequal Span Valley\"\n"},
        // A metric valley of 1399/1000 over a run of 20 mm, the least its valley takes past the
        // ridge board (half its 38 mm diagonal, 26.9, over the valley's 1.414 of the run: 19.0
        // and a hair): its dimensions' texts, 50 high, on each other (the common's adjusted run
        // "1", 20 - 19, over the valley's, 28.3 - 26.9) and the ridge's plumb note "45.31"
        // written right of the ridge end on the bevel sketch's "45d bevels". The heel, locked
        // at 316, leaves seats within those runs: the 20 x 184 common's plumb cut is 184 x
        // sqrt(1 + 1.399^2) = 316.4, its seat 0.4 / 1.399 = 0.3 within 1; the 38 x 225
        // valley's at 1.399 / 1.414 = 0.989 is 225 x sqrt(1 + 0.989^2) = 316.5, its seat
        // 0.5 / 0.989 = 0.5 within 1.4 (a 184 mm valley is too shallow for that heel).
        {"steep metric valley", "Valley", true,
         "choose \"Valley\" on the toolbar\n"
         "LWSlope(0) <- \"1399\" Tab \"1000\" Enter\n"
         "view tab 5 clicked  (not there: skipped)\n"
         "view tab 3 clicked  (not there: skipped)\n"
         "FtOverhang(0) <- \"486 mm\" Tab\n"
         "LWHipVal <- \"38\" Tab \"225\" Enter\n"
         "click chkHeel(0)\n"
         "FtHeel(0) <- \"316\" Tab\n"
         "LWRezude(0) <- \"20\" Tab \"184\" Enter\n"
         "view tab 3 clicked  (not there: skipped)\n"
         "FtSpan(0) <- \"20\" Tab\n"},
        // A bay common at 9 degrees: two of its dimensions' texts, 2 high, placed for the
        // screen's smaller ones, on each other ("4 7/8\"" at 54.9, 7.2 long, on "10 13/16\""
        // from 63.7 less its turn), the one moved clear then on the ridge's plumb note "81.00".
        {"bay common at 9 degrees", "Bay Roof", false,
         "choose \"Bay Roof\"\n"
         "FtOverhang(0) <- \"24\" Tab\n"
         "FtFace <- \"3'-8\"\" Tab\n"
         "menu mnuSettingsDegrees\n"
         "FtProjection <- \"3'-3\"\" Tab\n"
         "FtBayAngle <- \"45\" Tab\n"
         "FtBack <- \"10'-2\"\" Tab  (not there: skipped) [worked out: the field takes no typing]\n"
         "cboDegrees(0) <- \"9\" Enter\n"
         "view tab 3 clicked\n"
         "LWFascia(0) <- \"0\"\" Tab \"0\" Enter  (not there: skipped)\n"},
        // A custom gambrel on purlins, its lower slope 600/12: on the top rezude's tab the top
        // cut's note "67.38" (from 13.18, 5.66; 5125 / 1409 x 2 = 7.27 long, to 20.45) right of
        // the upper end reached into the plumb upper end dimension's "4 11/16"" (centred at
        // 21.91, 1.59, 7560 / 1409 x 2 = 10.73 long: x 19.91 to 21.91, y -3.78 to 6.96).
        {"gambrel top's cut note", "Gambrel Roof", false,
         "choose \"Gambrel Roof\"\n"
         "menu mnuGambrelCustom\n"
         "LWRezude(0) <- \"2\" Tab \"1'-3 13/16\"\" Enter\n"
         "LWSlope(2) <- \"1200\" Tab \"24\" Enter\n"
         "FtSpan(2) <- \"4'-6 1/4\"\" Tab\n"
         "menu mnuGambrelPurlins\n"
         "LWRidge <- \"2.5\" Tab \"18.5\" Enter\n"
         "FtOverhang(0) <- \"5\" Tab\n"
         "FtSpan(0) <- \"117.375\" Tab\n"
         "menu mnuGambrelSquare\n"},
        // A 19/12 hip of run 22 3/4": the plan's title "Hip Roof - Plan View", 20 characters 4
        // high, 48 long from 2.38 to 50.38 over the plan, reached the value table's first
        // row, level with it from 49.5.
        {"hip plan title", "Hip", false,
         "choose \"Hip\" on the toolbar\n"
         "LWSlope(0) <- \"19\" Tab \"12\" Enter\n"
         "FtSpan(0) <- \"22 3/4\"\" Tab\n"
         "FtOverhang(0) <- \"5\" Tab\n"
         "LWSlope(2) <- \"19\" Tab \"12\" Enter\n"
         "choose \"Gambrel Roof\" [status \"A regular gambrel's overhang cannot be more than 0.2071 times its span (on purlins, less 0.2929 times their thickness): the overhang was set to 0.\"]\n"
         "toolbar button \"Level\" clicked\n"
         "choose \"Hip\"\n"
         "the last view tab clicked\n"
         "cboSpacing <- \"12\" Enter\n"
         "view tab 0 clicked\n"
         "click chkLastCommon\n"
         "FtLastCommon <- \"31.375\"\" Tab\n"
         "LWRidge <- \"0'-1\"\" Tab \"7 1/4\"\" Enter\n"
         "view tab 2 clicked\n"
         "LWHipVal <- \"4.875\"\" Tab \"6.625\" Enter  (not there: skipped)\n"
         "LWRezude(0) <- \"3\" Tab \"5 1/2\"\" Enter  (not there: skipped)\n"
         "menu mnuHipLayoutCenter\n"
         "view tab 0 clicked\n"},
        // A metric bastard hip, its hip end 379 deep: that depth's text, plumb right of the
        // layout (from 15473 to 15523, about y 81), under the table's last rows written from
        // 15100 ("CommonDifference = 7827", 23 characters 50 high, more than 690 long, at
        // y 79). The run comes before the hip end's slope: on the default run of 3600 the hip
        // would seat 3570 in (the hip end's wall raised (193 - 193 x 100 / 1947) x 1.947 = 356.5
        // to keep the overhangs equal, climbed at the hip's 0.0999) and be left no run past its
        // ridge allowance, 370.
        {"hip layout table", "Hip", true,
         "choose \"Hip\"\n"
         "view tab 0 clicked\n"
         "FtOverhang(0) <- \"193\" Tab\n"
         "FtSpan(0) <- \"7182\" Tab\n"
         "LWSlope(2) <- \"1947\" Tab \"1000\" Enter\n"
         "view tab 4 clicked\n"
         "LWSlope(0) <- \"430\" Tab \"1000\" Enter  (not there: skipped)\n"
         "click chkSeat(0)  (not there: skipped)\n"
         "FtSeat(0) <- \"50\" Tab  (not there: skipped)\n"},
        // A 1/12 hip laid out from the corners: the jack level with the ridge end titled
        // "Common" and its length "12'-8 15/16\"", both ending at -2 on the same line.
        {"hip layout title", "Hip", false,
         "choose \"Hip\"\n"
         "menu mnuSettingsDegrees\n"
         "LWHipVal <- \"4\" Tab \"1'-0\"\" Enter\n"
         "view tab 3 clicked\n"
         "LWRezude(0) <- \"0.375\" Tab \"1'-10 9/16\"\" Enter  (not there: skipped)\n"
         "cboDegrees(2) <- \"88.85\" Enter  (not there: skipped)\n"
         "view tab 4 clicked  (not there: skipped)\n"
         "menu mnuSettingsRiseOverRun\n"
         "LWSlope(0) <- \"1\" Tab \"12\" Enter  (not there: skipped)\n"
         "FtSpan(0) <- \"59.75\"\" Tab  (not there: skipped)\n"
         "click chkLastCommon  (not there: skipped)\n"
         "FtLastCommon <- \"4'-11 15/16\"\" Tab  (not there: skipped)\n"},
    };
    int n = 0;
    for (const Worked& w : roofs) {
        SCOPED_TRACE(w.what);
        RoofCase c{w.roof, IndexInTheRoofList(w.roof), w.metric, n++, kTextSeed, {}};
        std::istringstream in(w.steps);
        for (std::string line; std::getline(in, line);) {
            const std::optional<Step> step = StepOf(line);
            ASSERT_TRUE(step) << line;
            c.steps.push_back(*step);
        }
        Check(c);
    }
}

// Blind valley roofs whose member tabs crowd their texts: the angle notes by the member's
// points, and the dimensions' texts, which the file writes larger than the screen beside a
// short member. Typed as a failure prints them.
TEST_F(DrawnTextsWorked, BlindValleyMembersStandClear)
{
    struct Typed {
        const char* what;
        bool metric;
        const char* steps; // one a line, as a failure prints them
    };
    const std::vector<Typed> roofs = {
        // The ridge board after a gambrel: its bottom edge's length on the height of its end.
        {"ridge after a gambrel", false,
         "choose \"Gambrel Roof\" on the toolbar\n"
         "view tab 2 clicked\n"
         "choose \"Blind Valley\"\n"
         "view tab 3 clicked\n"},
        // A 2/12 addition on a 7/12 main roof: the ridge's angle note by its end's height.
        {"flat addition on a 7/12 main roof", false,
         "choose \"Blind Valley\"\n"
         "FtSpan(0) <- \"204\" Tab\n"
         "view tab 1 clicked\n"
         "choose \"Valley\" on the toolbar\n"
         "choose \"Blind Valley\" on the toolbar\n"
         "LWSlope(0) <- \"14\" Tab \"24\" Enter\n"
         "LWSlope(2) <- \"7\" Tab \"12\" Enter\n"
         "LWSlope(0) <- \"2\" Tab \"12\" Enter\n"},
        // A 4/12 main roof in degrees: the jack rezude's two dimensions and its upper note
        // on one another, the valley plate's top edge on its notes.
        {"4/12 main roof in degrees", false,
         "choose \"Blind Valley\" on the toolbar\n"
         "LWSlope(2) <- \"4\" Tab \"12\" Enter\n"
         "menu mnuSettingsDegrees\n"
         "view tab 1 clicked\n"
         "Settings > Metric, then back, and the roof type chosen again\n"},
        // The small member: a run of 3'-8" (1118 mm), nothing else typed.
        {"small imperial members", false, "choose \"Blind Valley\"\nFtSpan(0) <- \"3'-8\"\" Tab\n"},
        {"small metric members", true, "choose \"Blind Valley\"\nFtSpan(0) <- \"1118\" Tab\n"},
        // The slopes' bounds, each on its own roof with a valley plate 1/16" (1 mm) thick: the
        // flattest addition (0.001 of the unit run) climbs the plate's rise, about its
        // thickness on the 1/12 (100/1000) main roof, over 1/16 / (0.012 / 12) = 62.5"
        // (1000 mm) of run, under half the 12' (3600 mm) span less half the ridge; the steepest
        // main roof (50 units) stands the plate 1/16 x sqrt(1 + 50^2) = 3.13" (50 mm) high, which
        // the 1/12 (100/1000) addition climbs over 37.5" (500 mm). Both on one roof would take
        // a span of 6252" (100 m), and at the plate's common thickness 24 times that.
        {"imperial flattest addition", false,
         "choose \"Blind Valley\"\n"
         "LWHipVal <- \"1/16\" Tab \"5 1/2\" Enter\n"
         "LWSlope(0) <- \"0.012\" Tab \"12\" Enter\n"},
        {"imperial steepest main roof", false,
         "choose \"Blind Valley\"\n"
         "LWHipVal <- \"1/16\" Tab \"5 1/2\" Enter\n"
         "LWSlope(2) <- \"600\" Tab \"12\" Enter\n"},
        {"metric flattest addition", true,
         "choose \"Blind Valley\"\n"
         "LWHipVal <- \"1\" Tab \"140\" Enter\n"
         "LWSlope(0) <- \"1\" Tab \"1000\" Enter\n"},
        {"metric steepest main roof", true,
         "choose \"Blind Valley\"\n"
         "LWHipVal <- \"1\" Tab \"140\" Enter\n"
         "LWSlope(2) <- \"50000\" Tab \"1000\" Enter\n"},
        // A metric main roof of 801/1000 with the ridge two steps longer: the ridge's note by
        // the length of its top edge.
        {"metric 801/1000 main roof", true,
         "choose \"Blind Valley\" on the toolbar\n"
         "spin FtRidge(0) up 2\n"
         "LWSlope(2) <- \"801\" Tab \"1000\" Enter\n"
         "view tab 1 clicked\n"},
    };
    const int roof = IndexInTheRoofList("Blind Valley");
    for (std::size_t n = 0; n < roofs.size(); ++n) {
        const Typed& t = roofs[n];
        SCOPED_TRACE(t.what);
        RoofCase c{"Blind Valley", roof, t.metric, static_cast<int>(n), kTextSeed, {}};
        std::istringstream in(t.steps);
        for (std::string line; std::getline(in, line);) {
            const std::optional<Step> step = StepOf(line);
            ASSERT_TRUE(step) << line;
            c.steps.push_back(*step);
        }
        Check(c);
    }
}

// Hip layouts where "Commons" stands by the length of the jack under the ridge end, "Common"
// by the length on its line, and the notes' rows one under another: their DXF files clear.
TEST_F(DrawnTextsWorked, HipLayoutTitleAndNotesStandClear)
{
    const std::vector<std::pair<bool, std::vector<Step>>> roofs = {
        // Run 7221 at 381/1000: no whole number of spacings.
        {true,
         {{Act::Roof, "Hip", {}, {}, -1},
          {Act::Length, "FtSpan(0)", "7221", {}, -1},
          {Act::Pair, "LWSlope(0)", "381", "1000", -1}}},
        {true,
         {{Act::Roof, "Hip", {}, {}, -1},
          {Act::Spin, "FtOverhang(0)", {}, {}, 1},
          {Act::Pair, "LWSlope(0)", "761", "1000", -1},
          {Act::Pair, "LWHipVal", "38", "286 mm", -1},
          {Act::Pair, "LWFascia(0)", "19", "14 cm", -1},
          {Act::Length, "FtSpan(0)", "804 cm", {}, -1},
          {Act::Pair, "LWRezude(0)", "38", "302", -1}}},
        // A run of whole spacings: "Common" on the line of the jack at the ridge end.
        {false,
         {{Act::Roof, "Hip", {}, {}, -1},
          {Act::Menu, "mnuSettingsDegrees", {}, {}, -1},
          {Act::Pair, "LWHipVal", "4", "1'-0\"", -1}}},
    };
    for (const auto& [metric, steps] : roofs)
        Check({"Hip", IndexInTheRoofList("Hip"), metric, 0, kTextSeed, steps});
}

// A custom gambrel of a 3" x 100" member, whose top rezude's bottom cut angle stands by the
// length of its upper end: its DXF files clear. (Typed, the member is refused now: the bottom
// rezude's seat, 4'-6 1/8", runs past its 1'-1 3/8" run. The roof opens from the project its
// entries saved.)
TEST_F(DrawnTextsWorked, DeepGambrelNotesStandClear)
{
    Check({"Gambrel Roof", IndexInTheRoofList("Gambrel Roof"), false, 0, kTextSeed,
           {{Act::Open,
             {},
             "Units=0;Degrees=1;Degrees0=22.619865;Degrees1=4.7636417;Degrees2=67.520566;"
             "RezudeType=13;Slope=29;Span=13.65625;Overhang=10.5;Heel=130.7696;Seat=54.11157;"
             "FasciaThickness=1.5;FasciaHeight=5.5;RidgeThickness=1.5;RidgeDepth=7.25;Thickness=3;"
             "Depth=100;HipValThickness=1.5;HipValDepth=7.25;HeelLocked=0;SeatLocked=0;"
             "SquareCutFascia=False;PlumbCutFascia=True;LevelCutFascia=False;Kneewall1=0;"
             "Kneewall2=0;GambrelType=Custom;Purlins=Purlins;UpperSlope=5;LowerSlope=29;"
             "UpperSpan=9'-8 11/16\";LowerSpan=12'-0\";UpperHeight=2'-0 5/16\";"
             "LowerHeight=13'-7 3/4\";UpperFascia=3 1/2\";FasciaHeight1=5.5",
             {},
             -1}}});
}

// Member tabs where two dimensions' texts, or a dimension and a note, crowd each other: each
// tab of each clear. The drawing sets its texts apart at its own size and in its font; the
// file writes them at its text size (2" or 50 mm), as long as the font's advance
// (drawing::DxfTextLength). Steps as a failure prints them.
TEST_F(DrawnTextsWorked, MemberDimensionsStandClear)
{
    struct Worked {
        const char* what;
        const char* roof;
        bool metric;
        const char* steps;
    };
    const std::vector<Worked> roofs = {
        // The flattest dutch hip (0.012 in 12): at the tail the level "5 1/2\"" and the plumb
        // "1/8\"" beside it, drawn 1.3" high; by the ridge end the plumb cut's note "89.94"
        // (90 - atan(0.012 / 12) = 89.94 degrees) on the plumb "7 5/16\"" there (the heel and
        // the rise over the adjusted run, 7 3/16 + 143.25 x 0.001 = 7.33). The heel is locked
        // at 7 3/16" so that the seat fits the shortest run, the dutch common's 7'-10 1/2"
        // (94.5"): the plumb cut 7.25 x sqrt(1 + 0.001^2) = 7.25, the seat (7.25 - 7.1875) /
        // 0.001 = 62.5" (5'-2 1/2").
        {"dutch hip at the flattest", "Dutch Hip", false,
         "choose \"Dutch Hip\"\n"
         "click chkHeel(0)\n"
         "FtHeel(0) <- \"7 3/16\" Tab\n"
         "LWSlope(0) <- \"0.012\" Tab \"12\" Enter\n"},
        // A shed of 11/12 with a kneewall of 59.75": the level "4'-6 3/4\"" and the plumb
        // "4'-11\"" beside it (9 characters 1.2" each in the file, 7.5" in the drawing's font),
        // on the Design and Shed Rezude tabs.
        {"common shed, kneewall", "Common Shed", false,
         "choose \"Common Shed\"\n"
         "LWSlope(0) <- \"11\" Tab \"12\" Enter\n"
         "FtSpan(0) <- \"54\" Tab\n"
         "FtOverhang(0) <- \"2\"\" Tab\n"
         "click chkKneewall(0)\n"
         "FtKneewall(0) <- \"59.75\" Tab\n"
         "LWRezude(0) <- \"1 1/2\" Tab \"12\" Enter\n"},
        // Small members (run 3'-8", the drawing's texts 1.3" high): the level "5 1/2\"" at the
        // tail and the plumb dimension beside it. The octagon's is cut with its heel locked at
        // 5 1/4": the plumb cut at 1/12, 7.25 x sqrt(1 + 1/144) = 7.275, leaves a seat of
        // (7.275 - 5.25) x 12 = 24.3" within the 24 9/16" its commons run to the ridge cut.
        {"small common shed", "Common Shed", false,
         "choose \"Common Shed\"\n"
         "FtSpan(0) <- \"3'-8\"\" Tab\n"},
        {"small octagon", "Octagon", false,
         "choose \"Octagon\"\n"
         "click chkHeel(0)\n"
         "FtHeel(0) <- \"5 1/4\" Tab\n"
         "FtSpan(0) <- \"3'-8\"\" Tab\n"},
        // A dutch run of 11" at 3.25/12 on 1 1/2" x 2 1/2" commons, overhang 1/4", no ridge
        // board, texts 2" high on a member 3" deep: the plumb "4 11/16\"" at the ridge end (the
        // heel 1.73 and the rise 11 x 3.25 / 12 = 2.98), 8 characters over 10" long, upright
        // 1" inside its line; its length "11 3/8\"" (11 x sqrt(1 + (3.25 / 12)^2) = 11.40)
        // over it and the heel's level "1 3/4\"" across both places beside it (1.25 and 2.5
        // heights). It is free 2.75 heights right, its box 2.5" past its line.
        {"small dutch common", "Dutch Hip", false,
         "choose \"Dutch Hip\"\n"
         "LWRidge <- \"0\"\" Tab \"0\" Enter\n"
         "LWRezude(0) <- \"1.5\"\" Tab \"2.5\"\" Enter\n"
         "FtOverhang(0) <- \"0 1/4\"\" Tab\n"
         "LWSlope(0) <- \"3.25\" Tab \"12\" Enter\n"
         "FtSpan(2) <- \"11\" Tab\n"},
        // A dutch run of 5 15/16" at 23.63 degrees (5.25/12, atan 0.4375) on 1 1/2" x 2 1/2"
        // commons, overhang 1", texts 2" high: the plumb cut's "2 3/4\"" (2.5 x sqrt(1 +
        // 0.4375^2) = 2.73) level, its foot at y = -1.47, and the level "1 13/16\"" (five
        // figures 1139, space and slash 569, the inch mark 727: 7560/1467 heights, at least
        // 10.3" long) centred on a plumb line 2" long just right of it, its foot at y = -0.58:
        // over it and over the sloped "2 11/16\"" above. Beside its line at 1.25 heights (2.5")
        // either way it still lies on those, at 2.5 heights under on the overhang's "1\"" (its
        // top at y = -5.53, the box's foot at -5.58: 0.05", over a fiftieth of a height). At
        // 1.5 heights under (3") its top stands 0.1" under the foot of "2 3/4\"" and its foot
        // 1.95" over the top of "1\"", within 3 heights of its line: free there.
        {"small dutch common, steep", "Dutch Hip", false,
         "choose \"Dutch Hip\"\n"
         "LWRidge <- \"3.5\"\" Tab \"5 1/2\"\" Enter\n"
         "view tab 0 clicked\n"
         "menu mnuSettingsDegrees\n"
         "LWRezude(0) <- \"1 1/2\"\" Tab \"2 1/2\" Enter\n"
         "FtOverhang(0) <- \"1\"\" Tab\n"
         "cboDegrees(0) <- \"23.63\" Enter\n"
         "FtSpan(2) <- \"5.9375\"\" Tab\n"},
        // A metric dutch hip of main run 7017 and dutch run 1040: the plan's right wall and the
        // side view's stand level, so the plan's plumb "1040", 4 T right of its wall, reaches
        // into the value table's column (2 T right of the side view's wall) by its last two
        // rows.
        {"metric dutch hip, short dutch run", "Dutch Hip", true,
         "choose \"Dutch Hip\"\n"
         "FtSpan(0) <- \"7017\" Tab\n"
         "LWRidge <- \"0\" Tab \"0 cm\" Enter\n"
         "LWRezude(0) <- \"89\" Tab \"184\" Enter\n"
         "LWSlope(0) <- \"788\" Tab \"1000\" Enter\n"
         "toolbar button \"Level\" clicked\n"
         "spin FtOverhang(0) up 1\n"
         "LWHipVal <- \"19\" Tab \"184\" Enter\n"
         "FtSpan(2) <- \"1040\" Tab\n"},
        // A small custom gambrel (run 84 1/8", slopes 5.25 and 2.25 in 12, members 1 1/2" x
        // 2 1/2", overhang 1"): on the Gambrel Bottom tab the plumb "4 15/16\"" (at least
        // 5 figures 1139, space and slash 569, the inch mark 727: 7560/1467 = 5.15 heights,
        // 10.3" long at 2") stands on a line 4 15/16" long, so it reaches past both ends;
        // the level "1 1/4\"" (5282/1467 = 3.6 heights, at least 7.2") crosses its box,
        // and the slope's "1'-8 13/16\"" stands above. Down its line the box clears "1 1/4\"" once its top
        // is under that text's foot, the drawing's reach ends 3 heights (6") under the
        // drawing, and the free place between (about 0.3" deep, under a quarter height)
        // falls between two quarter-height steps: the one cut short at the reach's edge.
        {"small custom gambrel, bottom rezude", "Gambrel Roof", false,
         "choose \"Gambrel Roof\" on the toolbar\n"
         "LWRezude(0) <- \"1.5\"\" Tab \"2.5\" Enter\n"
         "FtOverhang(0) <- \"1\"\" Tab\n"
         "menu mnuGambrelCustom\n"
         "LWSlope(0) <- \"5.25\" Tab \"12\" Enter\n"
         "LWSlope(2) <- \"2.25\" Tab \"12\" Enter\n"
         "FtSpan(0) <- \"84 1/8\"\" Tab\n"},
        // A metric dual slope, 1336 front and 1817 rear, the front run 1 mm with no ridge board
        // (so that the run is past its allowance, half the board), and the rear's run 1 mm too
        // once the roof is chosen again: the Design's two slope notes (" 1336/1000", 5.004 em,
        // 363.6 mm long each in the file) on each other, the rear's set by the front's end; and
        // on the Front Rezude the level "306" (the heel) on the plumb "307" (the plumb cut)
        // beside it.
        // The heels are locked deep enough for seats within runs of 1: the front's 38 x 184 at
        // 1336/1000 has a plumb cut of 184 x sqrt(1 + 1.336^2) = 307.06, at a heel of 306 a
        // seat of 1.06 / 1.336 = 0.8; the rear's at 1817/1000, 184 x sqrt(1 + 1.817^2) =
        // 381.6, at 380 a seat of 1.6 / 1.817 = 0.9.
        {"metric dual slope, heels", "Dual Slope", true,
         "choose \"Dual Slope\" on the toolbar\n"
         "LWFascia(0) <- \"90 mm\" Tab \"29 cm\" Enter\n"
         "LWSlope(0) <- \"1336\" Tab \"1000\" Enter\n"
         "input page 1\n"
         "FtOverhang(1) <- \"319\" Tab\n"
         "choose \"Hip\" on the toolbar\n"
         "choose \"Dual Slope\"\n"
         "input page 1\n"
         "LWSlope(1) <- \"1817\" Tab \"1000\" Enter\n"
         "view tab 5 clicked\n"
         "input page 0\n"
         "LWRidge <- \"0\" Tab \"0\" Enter\n"
         "click chkHeel(0)\n"
         "FtHeel(0) <- \"306\" Tab\n"
         "FtSpan(0) <- \"1\" Tab\n"
         "input page 1\n"
         "FtSpan(1) <- \"6389\" Tab\n"
         "click chkKneewall(1)\n"
         "FtKneewall(1) <- \"459\" Tab\n"
         "click chkKneewall(1)\n"
         "click chkKneewall(1)\n"
         "FtKneewall(1) <- \"1105 mm\" Tab\n"
         "toolbar button \"Plumb\" clicked\n"
         "LWFascia(1) <- \"38\" Tab \"89\" Enter\n"
         "click chkHeel(1)\n"
         "FtHeel(1) <- \"380\" Tab\n"
         "view tab 4 clicked\n"
         "choose \"Blind Valley\"\n"
         "view tab 1 clicked\n"
         "choose \"Dual Slope\"\n"},
    };
    for (const Worked& w : roofs) {
        SCOPED_TRACE(w.what);
        std::vector<Step> steps;
        std::istringstream in(w.steps);
        for (std::string line; std::getline(in, line);) {
            const std::optional<Step> step = StepOf(line);
            ASSERT_TRUE(step) << line;
            steps.push_back(*step);
        }
        Check({w.roof, IndexInTheRoofList(w.roof), w.metric, 0, kTextSeed, steps});
    }
}

// Notes whose first place covers a text the file already holds (a dimension's, a note's, the
// value table's): each moves to the nearest free place, beside what it labels. Texts are 2" (50 mm) high, their
// lengths in the standard font (a digit 0.556 of the em, capitals 0.688 of it: a digit 0.81 of
// the height). Steps as a failure prints them.
TEST_F(DrawnTextsWorked, NotesMoveToTheNearestFreePlace)
{
    struct Worked {
        const char* what;
        const char* roof;
        bool metric;
        const char* steps;
    };
    const std::vector<Worked> roofs = {
        // A hip of run 1/16", with no ridge board and commons and hips 1/16" thick so that the
        // run has room past their allowances (half the ridge, 0; half the commons' diagonal,
        // 1/16 x sqrt 2 / 2 = 0.044" of the hip's 1/16 x sqrt 2 = 0.088"): the hip-end wall,
        // 1/8" from x 10.50 to 10.63, too short for its dimension's "1/8"" (1.745 em, 5.07
        // long) between the arrows, which stands right of them, on the line of the plan's
        // level angle note "45.00º", which would stand at T = 2 past the wall's corner, 1.5 T
        // below the eave: from (12.5, -3). At 12/12 the seats fit those runs at heels that can
        // be typed (sixteenths): the common's plumb cut 7.25 x sqrt 2 = 10.253 leaves a heel
        // of 10 1/4" a seat of 0.003"; the hip's at 12 / 16.97, a 1/16" x 8 3/8" hip's plumb
        // cut 8.375 x sqrt 1.5 = 10.257, takes that heel less its drop (1/32 x 0.707 = 0.022)
        // with a seat of (10.257 - 10.25 + 0.022) / 0.707 = 0.041, within its 0.044.
        {"hip plan of run 1/16\"", "Hip", false,
         "choose \"Hip\"\n"
         "LWRidge <- \"0\" Tab \"0\" Enter\n"
         "LWRezude(0) <- \"1/16\" Tab \"7 1/4\" Enter\n"
         "LWHipVal <- \"1/16\" Tab \"8 3/8\" Enter\n"
         "LWSlope(0) <- \"12\" Tab \"12\" Enter\n"
         "click chkHeel(0)\n"
         "FtHeel(0) <- \"10 1/4\" Tab\n"
         "FtSpan(0) <- \"1/16\" Tab\n"},
        // The same in metric at 195/1000 (no ridge board, commons and hips 1 mm thick), run
        // 5 mm, the least at which seats of whole-millimetre heels and hips fit: the common's
        // plumb cut 184 x sqrt(1 + 0.195^2) = 187.47 leaves a heel of 187 a seat of 0.47 /
        // 0.195 = 2.4; a 1 x 186 hip at 0.195 / 1.414 = 0.138, its plumb cut 186 x sqrt(1 +
        // 0.138^2) = 187.76, a seat of about 0.8 / 0.138 = 5.8 of its 5 x 1.414 - 0.71 = 6.36.
        // The wall's "10" beside its arrows, "45.00º" from 350 = 300 + T, -75 = -1.5 T, on
        // its line. And the main roof's slope note " 195/1000", 100 high (4.448 em, 646.5
        // long), at the value table's first rows (their baselines 50 high).
        {"metric hip plan of run 5 mm", "Hip", true,
         "choose \"Hip\"\n"
         "LWRidge <- \"0\" Tab \"0\" Enter\n"
         "LWRezude(0) <- \"1\" Tab \"184\" Enter\n"
         "LWHipVal <- \"1\" Tab \"186\" Enter\n"
         "LWSlope(0) <- \"195\" Tab \"1000\" Enter\n"
         "click chkHeel(0)\n"
         "FtHeel(0) <- \"187\" Tab\n"
         "FtSpan(0) <- \"5\" Tab\n"},
        // An octagon of 1 degree, run 12', overhang 10 1/2", square cut: the hip's tail note
        // "89.84" (2.502 em, 7.27 long), 6 T left of the tail end at x 0 and T below it, from
        // (-12, -2) to (-4.73, 0); the upright dimension text "2 11/16"" by the tail, centred
        // at (-10.52, 1.35), stands from x -12.52 to -10.52 and y -4.02 to 6.72 (3.691 em,
        // 10.73 long). The heel is locked at 5 1/8" for a seat within the commons' 10'-4 9/16"
        // (124.56") to the ridge cut: the plumb cut 7.25 / cos 1 = 7.251, the seat (7.251 -
        // 5.125) / tan 1 = 121.8".
        {"octagon hip's tail note", "Octagon", false,
         "choose \"Octagon\"\n"
         "menu mnuSettingsDegrees\n"
         "click chkHeel(0)\n"
         "FtHeel(0) <- \"5 1/8\" Tab\n"
         "cboDegrees(0) <- \"1\" Enter\n"
         "toolbar button \"Square\" clicked\n"
         "FtSpan(0) <- \"12'\" Tab\n"
         "FtOverhang(0) <- \"10 1/2\"\" Tab\n"},
        // A metric octagon of run 7 mm with a 4 x 187 hip, level cut, the commons 38 x 184 at
        // 38: the longest jack's inner face then lies on the face's middle line ((38 - 38) / 2
        // / tan 22.5 = 0) and half the hip along it is 2 / cos 67.5 = 5.2, under the run. The
        // hip's run reads back from its field, 7 / cos 22.5 = 7.58 shown as 8, so its slope is
        // 7 x 0.414 / 8 = 0.362 (19.91 degrees). The heel is locked at 199 and the hip is 187
        // deep so that both seats fit: the common's plumb cut 184 x sqrt(1 + 0.414^2) = 199.15
        // leaves a seat of 0.15 / 0.414 = 0.4; the hip's, 187 x sqrt(1 + 0.362^2) = 198.9, takes
        // the heel less its drop (at 186 it is too shallow for that heel, and at run 6 a
        // 186 mm hip seats past its run). The bevel notes "67.50º bevel" (5.535 em, 402 long) h = 25
        // right of the hip's ridge end, from x 33, stand on the ridge note "70.09" (90 - 19.91;
        // 2 h right of the ridge end, 182 long) and, the lower one, on the hip's plumb "202"
        // beside it.
        {"metric octagon hip's bevel notes", "Octagon", true,
         "choose \"Octagon\"\n"
         "LWSlope(0) <- \"414\" Tab \"1000\" Enter\n"
         "LWHipVal <- \"4\" Tab \"187 mm\" Enter\n"
         "LWRezude(0) <- \"38\" Tab \"184\" Enter\n"
         "the last view tab clicked\n"
         "cboSpacing <- \"38\" Enter\n"
         "view tab 0 clicked\n"
         "click chkHeel(0)\n"
         "FtHeel(0) <- \"199\" Tab\n"
         "FtSpan(0) <- \"7\" Tab\n"
         "FtOverhang(0) <- \"0\" Tab\n"
         "toolbar button \"Level\" clicked\n"
         "menu mnuSettingsDegrees\n"},
        // A bastard hip of 10.5/12 and 13/12, run 3'-4 9/16", overhang 7", square cut: the
        // bastard hip's tail note "68.56" 6 T left of its tail end at (0.46, 0.32), from x
        // -11.54 to -4.27 and y 0.32 to 2.32; the bevel sketch's "51.07º bevel" (16.09 long)
        // h = 1 right of its strip at x -17.81, from -16.81 to -0.72, hanging from h under the
        // tail's line, y -0.68 to 1.32.
        {"bastard hip's tail note and bevel note", "Hip", false,
         "choose \"Hip\"\n"
         "LWSlope(0) <- \"10.5\" Tab \"12\" Enter\n"
         "toolbar button \"Square\" clicked\n"
         "LWSlope(2) <- \"13\" Tab \"12\" Enter\n"
         "FtSpan(0) <- \"3'-4 9/16\"\" Tab\n"
         "FtOverhang(0) <- \"7\"\" Tab\n"},
        // A small blind valley, 1 1/2" x 2 1/2" jacks at 3/12 under a 12/12 main roof, span
        // 20": the jack's top edge from its foot (0, 2.12) to its upper end (0.77, 2.31) is
        // 0.79, "13/16"" (5852 / 1409 x 2 = 8.31 long), along the 3/12 line (14.04 degrees)
        // from (-3.74, 1.59), its left edge up to (-4.22, 3.53). The end sketch's "45.00d
        // bevel" (45 degrees, 11729 / 1409 x 2 = 16.65 long) right-aligned half a screen text
        // height (0.17) left of the sketch's corner (-2.92, 2.12) and one below it, at x -3.00
        // on y 1.95 to 3.95: its last 0.74 over the dimension's text. On the Ridge tab the
        // heading "12/12" (2.502 em, 0.93 long at the screen's 0.256 high) at the drawing's
        // left, x -2.58, baseline -0.26, lies inside the upright "2 5/16"" (3.135 em, 9.11
        // long) centred at (-0.38, -0.93): x -2.38 to -0.38, y -5.49 to 3.63.
        {"small blind valley's jack bevel note", "Blind Valley", false,
         "choose \"Blind Valley\"\n"
         "LWRezude(0) <- \"1.5\" Tab \"2 1/2\"\" Enter\n"
         "LWSlope(0) <- \"3\" Tab \"12\" Enter\n"
         "LWSlope(2) <- \"12\" Tab \"12\" Enter\n"
         "FtSpan(0) <- \"20\"\" Tab\n"},
        // A valley of run 0 at 18/12, square cut, commons 1 1/2" x 4" seated 4" (nothing is
        // cut), overhang 3 3/8": the valley's level overhang 3.375 x sqrt 2 = 4.77 at 18 /
        // (12 sqrt 2) = 12.73/12 (46.69 degrees), its top edge from the tail (0, 0) to (4.77,
        // 5.06) 4.77 x 1.458 = 6.96 long, "6 15/16"" (3.691 em, 10.73 long at T = 2), the
        // dimension's text centred on it a height above its line, its foot from (-4.06, 0.55),
        // its upper left corner at (-5.51, 1.92). The tail note "71.93" (2.502 em, 7.27 long)
        // ends about at the tail, from (-12, 0) to (-4.73, 2): the text reaches 0.78 into its
        // end. A quarter height clear of it the note stands 1.5 back along its line, from x
        // -13.5 (three quarter-height steps: its end, with the quarter height, -5.73 past
        // -5.51). The same on the Design and Valley Rezude tabs.
        {"small valley's tail note", "Valley", false,
         "choose \"Valley\"\n"
         "LWRidge <- \"0\" Tab \"0\"\" Enter\n"
         "FtOverhang(0) <- \"3 3/8\"\" Tab\n"
         "menu mnuSettingsSquareCut\n"
         "LWSlope(0) <- \"18\" Tab \"12\" Enter\n"
         "LWRezude(0) <- \"0'-1 1/2\"\" Tab \"4\"\" Enter\n"
         "click chkSeat(0)\n"
         "FtSeat(0) <- \"4\" Tab\n"
         "FtSpan(0) <- \"0\" Tab\n"},
        // A metric custom gambrel, 38 x 2540 rezudes, no fascia, upper slope 230/1000 over 1168,
        // lower 2442/1000 over the 3600 left: the top rezude's bottom-cut note "62.61" (2.502
        // em, 181.8 long at T = 50) right-aligned at 6 T left of the tail end, x 1551.85, 1.5 T
        // under the bottom edge's end, from (1370.0, -75) to (1551.85, -25). The upright
        // dimension text "125" (1.668 em, 121.2 long), centred at (1445.08, -38.57) on the
        // file's point, stands from x 1395.1 to 1445.1 and y -99.2 to 22.0, across it. A
        // quarter height clear of it (its box from 1357.5 to 1564.35) the note moves forward
        // 7 quarter-height steps, 87.5, its left end past 1445.1 (back it would take 168, past
        // three heights): from x 1457.5. (Typed, the 2540 is refused now: the bottom rezude's
        // seat of 1372 mm runs past its 1208 mm run. The roof opens from the project its entries
        // saved.)
        {"deep metric gambrel top's bottom-cut note", "Gambrel Roof", true,
         "open a project saved with \"Units=1;Degrees=0;Degrees0=12.9527645;Degrees1=5.710593;"
         "Degrees2=67.73088;RezudeType=13;Slope=2442;Span=1216;Overhang=300;Heel=3351.3;Seat=1372.359;"
         "FasciaThickness=0;FasciaHeight=0;RidgeThickness=38;RidgeDepth=184;Thickness=38;Depth=2540;"
         "HipValThickness=38;HipValDepth=184;HeelLocked=0;SeatLocked=0;SquareCutFascia=False;"
         "PlumbCutFascia=True;LevelCutFascia=False;Kneewall1=0;Kneewall2=0;GambrelType=Custom;"
         "Purlins=Purlins;UpperSlope=230;LowerSlope=2442;UpperSpan=1168 mm;LowerSpan=3600 mm;"
         "UpperHeight=134 mm;LowerHeight=6321 mm;UpperFascia=;FasciaHeight1=0\"\n"},
        // A small bay at 8/12 (typed 16/24), projection 2'-10", face 3'-10", bay angle 45,
        // 4 1/2" x 1 1/4" commons, overhang 2 1/2": the ledger runs 34 x sqrt 2 = 48.08 at
        // 8 / sqrt 2 = 5.66/12. On its tab the level "13/16"" (4 x 1139 + 569 + 727 = 5852
        // units, 5852 / 1409 x 2 = 8.31 long) stands centred under its short plumb dimension
        // line at x -2.5, from x -6.65 to 1.65 and y -6.16 to -4.16. The bevel sketch's note
        // "45d bevel" (3 x 1139 + 569 + 3 x 1139 + 1024 + 455 = 8882 units, 12.61 long) starts
        // 7.5 T left of the sketch's corner at x -1.58, from -16.58 to -3.97, T above its line,
        // y -4.73 to -2.73: its last 2.68 over the dimension's text, 0.57 deep.
        {"bay ledger's bevel note", "Bay Roof", false,
         "choose \"Bay Roof\"\n"
         "LWSlope(0) <- \"16\" Tab \"24\" Enter\n"
         "FtProjection <- \"2'-10\"\" Tab\n"
         "FtFace <- \"3'-10\"\" Tab\n"
         "FtOverhang(0) <- \"2 1/2\"\" Tab\n"
         "LWRezude(0) <- \"4 1/2\"\" Tab \"1 1/4\"\" Enter\n"
         "view tab 1 clicked\n"
         "FtBayAngle <- \"45\" Tab\n"},
    };
    for (const Worked& w : roofs) {
        SCOPED_TRACE(w.what);
        std::vector<Step> steps;
        std::istringstream in(w.steps);
        for (std::string line; std::getline(in, line);) {
            const std::optional<Step> step = StepOf(line);
            ASSERT_TRUE(step) << line;
            steps.push_back(*step);
        }
        Check({w.roof, IndexInTheRoofList(w.roof), w.metric, 0, kTextSeed, steps});
    }
}

// A member's slope note stands at the drawing's top left; over a dimension's text standing
// above a small member's drawing it moves up past it. Only the member's tab. Steps as a
// failure prints them.
TEST_F(DrawnTextsWorked, SlopeNotesStandAboveTheTextsTheyWouldCover)
{
    struct Worked {
        const char* what;
        const char* roof;
        const char* tab;
        const char* steps;
    };
    const std::vector<Worked> roofs = {
        // An octagon at 4/12, commons 1 1/2" x 2 1/2" 16" apart, common run 27 9/16", side
        // run 25 13/16": the longest jack's slope note " 4/12" (4555 / 1409 x 4 = 12.93 long,
        // 2 T high) at the tail's x 0 on the screen's top bound, 8.01, up to 12.01; the upright
        // "3 1/4"" by the ridge end (5282 / 1409 x 2 = 7.50 long) from x 6.95 to 8.95 and y
        // 5.70 to 13.20, across it.
        {"octagon's longest jack", "Octagon", "Longest Jack",
         "choose \"Octagon\"\n"
         "the last view tab clicked\n"
         "cboSpacing <- \"1'-4\"\" Enter\n"
         "view tab 0 clicked\n"
         "LWRezude(0) <- \"1.5\" Tab \"2 1/2\"\" Enter\n"
         "FtOverhang(0) <- \"3.8125\" Tab\n"
         "LWSlope(0) <- \"4\" Tab \"12\" Enter\n"
         "FtSpan(0) <- \"27 9/16\"\" Tab\n"
         "FtSpan(2) <- \"25.8125\" Tab\n"},
        // A dutch hip at 8.25/12, commons 1 1/2" x 2 1/2", overhang 1 1/2", dutch run 9 1/4":
        // the dutch hip's slope 8.25 / sqrt 2 = 5.83/12 (25.93 degrees); its top edge from
        // the tail (0, 0) to the ridge end (13.08, 6.36) is 14.55, "1'-2 9/16"" (8633 / 1409 x 2
        // = 12.25 long), along it from (-0.71, 4.09), its upper edge from (-1.59, 5.89) to
        // (9.44, 11.25). The slope note "5.83/12" (6833 / 1409 x 2 = 9.70 long) at x 0 on the
        // drawing's top, y 9.39 to 11.39: the dimension's text rises into it from x 5.6 on.
        {"dutch hip", "Dutch Hip", "Dutch Hip",
         "choose \"Dutch Hip\"\n"
         "LWRezude(0) <- \"3\" Tab \"0'-9 1/2\"\" Enter\n"
         "FtOverhang(0) <- \"1.125\" Tab\n"
         "LWRezude(0) <- \"1.5\" Tab \"2 1/2\" Enter\n"
         "FtOverhang(0) <- \"1 1/2\"\" Tab\n"
         "LWSlope(0) <- \"8.25\" Tab \"12\" Enter\n"
         "FtSpan(2) <- \"9 1/4\"\" Tab\n"},
    };
    for (const Worked& w : roofs) {
        SCOPED_TRACE(w.what);
        std::vector<Step> steps;
        std::istringstream in(w.steps);
        for (std::string line; std::getline(in, line);) {
            const std::optional<Step> step = StepOf(line);
            ASSERT_TRUE(step) << line;
            steps.push_back(*step);
        }
        Check({w.roof, IndexInTheRoofList(w.roof), false, 0, kTextSeed, steps}, w.tab);
    }
}

// A view's title or heading, or a plan's slope note, wider than the drawing it stands under or
// beside: it ends before the value table written after it (the note where the table's rows
// leave it no free place near), and moves down past a dimension's text it would cover.
// Texts are 2" (50 mm) high but for the headings the screen sizes; lengths in the standard font
// (a digit 0.556 of the em, capitals 0.688 of it). Only the tab named. Steps as a failure
// prints them.
TEST_F(DrawnTextsWorked, TitlesEndBeforeTheValueTable)
{
    struct Worked {
        const char* what;
        const char* roof;
        bool metric;
        const char* tab;
        const char* steps;
    };
    const std::vector<Worked> roofs = {
        // A small dual slope, front run 1'-5" at 9.25/12, rear 11.25" at 5/12, 3 1/2" x 6"
        // commons: the drawing's right bound at x 22.5, the value table's column 3 T right of
        // it, 28.5, its rows' baselines P0's y down by 3 ("Ridge Board = ..." on -10.13,
        // "Elev Difference = ..." on -13.13). The title "Dual Slope Roof" (7.281 em, 4 high:
        // 42.33 long) centred by its 15 characters on the drawing's middle 2.25, from x -12.75
        // to 29.58 on y -12.71 to -8.71: across both rows from 28.5.
        {"small dual slope's title", "Dual Slope", false, "Design",
         "choose \"Dual Slope\"\n"
         "LWRezude(0) <- \"3.5\"\" Tab \"6\"\" Enter\n"
         "view tab 0 clicked\n"
         "FtOverhang(0) <- \"1.75\" Tab\n"
         "LWSlope(0) <- \"9.25\" Tab \"12\" Enter\n"
         "input page 1\n"
         "LWSlope(1) <- \"5\" Tab \"12\" Enter\n"
         "input page 0\n"
         "FtSpan(0) <- \"1'-5\"\" Tab\n"
         "input page 1\n"
         "FtSpan(1) <- \"11.25\" Tab\n"},
        // A small metric custom gambrel, 20 x 140 members, lower slope 488/1000 over 2101,
        // upper 283/1000 over 903: the value table's column 3 T right of the drawing, x 2411,
        // "Rezude = ..." on -282.3 and "Ridge/Purlins = ..." on -357.3. The title (20.285 em,
        // 100 high: 2948 long) centred by its 44 characters on x 990.5, from -109.5 to 2839 on
        // y -329.8 to -229.8: across both rows.
        {"small metric gambrel's title", "Gambrel Roof", true, "Design",
         "choose \"Gambrel Roof\"\n"
         "view tab 1 clicked\n"
         "view tab 0 clicked\n"
         "LWRezude(0) <- \"2 cm\" Tab \"140\" Enter\n"
         "FtOverhang(0) <- \"10\" Tab\n"
         "menu mnuGambrelCustom\n"
         "LWSlope(0) <- \"488\" Tab \"1000\" Enter\n"
         "LWSlope(2) <- \"283\" Tab \"1000\" Enter\n"
         "FtSpan(0) <- \"2101\" Tab\n"
         "FtSpan(2) <- \"903 mm\" Tab\n"},
        // A blind valley of span 11'-11 3/4" with a 214" ridge, its main slope then 201.5187/12
        // (86.59 degrees), 3" x 5 1/2" jacks at 600/12: the Ridge tab's heading "201.5187/12"
        // (nine digits, a point and a slash: 9 x 0.556 + 2 x 0.278 = 5.56 em, 8.08 of its
        // height) is 360 screen points high, 140.19 at this drawing's scale, so 1133 long from
        // the drawing's left x -275.06, to x 858, its baseline 3408.81, top 3549.0. The value table's column 6 T right of the drawing, x
        // 550.58, its rows' baselines 3556.25 down by 3 to 3532.25: the six from 3547.25 down
        // stand in the heading's band; so does the ridge's length "17'-5 13/16"" centred at
        // (212.52, 3436.96).
        // A small metric hip, run 408 at 1056/1000, hip end 555/1000, overhang 36: the plan's
        // right eave at x 888, the value table's column 2 T + 36 right of it, 1024, its rows
        // 1.5 T apart from 1444.8 down. The main slope note " 1056/1000" (8 digits, a slash and
        // a space: 5.004 em, 7.27 of its 2 T = 100 height: 727 long) from the ridge's middle
        // x 666 on 4 T under the top, 1244.8 to 1344.8, reached 369 into the column, across
        // "Common Overhang = 36 mm" (1294.8) and "Hip End Overhang = 36" (1219.8). Three
        // heights along leave it 69 in; 1.25 and 2.5 heights down stand on rows, 2.5 up on the
        // title (to x 999, from y 1478). It ends T / 2 before the column, from x 271.5.
        {"small metric hip plan's slope note", "Hip", true, "Design",
         "choose \"Hip\" on the toolbar\n"
         "LWFascia(0) <- \"19\" Tab \"140\" Enter\n"
         "view tab 0 clicked\n"
         "FtOverhang(0) <- \"36\" Tab\n"
         "LWSlope(0) <- \"1056\" Tab \"1000\" Enter\n"
         "LWSlope(2) <- \"555\" Tab \"1000\" Enter\n"
         "FtSpan(0) <- \"408\" Tab\n"},
        {"blind valley ridge heading on a long ridge", "Blind Valley", false, "Ridge",
         "choose \"Blind Valley\"\n"
         "LWSlope(2) <- \"14\" Tab \"12\" Enter\n"
         "spin FtSpan(0) down 1\n"
         "LWSlope(0) <- \"600\" Tab \"12\" Enter\n"
         "LWRezude(0) <- \"0'-3\"\" Tab \"5.5\" Enter\n"
         "FtRidge(0) <- \"214\"\" Tab\n"
         "view tab 1 clicked\n"},
    };
    for (const Worked& w : roofs) {
        SCOPED_TRACE(w.what);
        std::vector<Step> steps;
        std::istringstream in(w.steps);
        for (std::string line; std::getline(in, line);) {
            const std::optional<Step> step = StepOf(line);
            ASSERT_TRUE(step) << line;
            steps.push_back(*step);
        }
        Check({w.roof, IndexInTheRoofList(w.roof), w.metric, 0, kTextSeed, steps}, w.tab);
    }
}

// A note moved along its line past a text stands a quarter of its height clear of it, or the
// two read as one figure ("1/8"45.00º"). On the plan of run 1/16" (no ridge board, commons and
// hips 1/16" thick, so that the run has room past their allowances; at 12/12, a 1/16" x 8 3/8"
// hip and a heel of 10 1/4", whose seats fit those runs: see NotesMoveToTheNearestFreePlace)
// the level "45.00º", from x 12.5 (T past the wall's corner), passes the wall's "1/8"" (beside
// its short dimension line, wherever the file's text height puts it) in steps of a quarter
// height, 0.5, to the first place where it stands that quarter clear of it but for the rule's
// slack (0.02 of the height, 0.04): 12.5 + 0.5 k for the least k with 12.5 + 0.5 k - 0.5 >=
// end - 0.04.
TEST_F(DrawnTextsWorked, AMovedNoteStandsClearOfTheTextItPassed)
{
    const std::string log = TypeAfresh({"Hip", IndexInTheRoofList("Hip"), false, 0, kTextSeed,
                {{Act::Roof, "Hip", {}, {}, -1},
                 {Act::Pair, "LWRidge", "0", "0", -1},
                 {Act::Pair, "LWRezude(0)", "1/16", "7 1/4", -1},
                 {Act::Pair, "LWHipVal", "1/16", "8 3/8", -1},
                 {Act::Pair, "LWSlope(0)", "12", "12", -1},
                 {Act::Check, "chkHeel(0)", {}, {}, -1},
                 {Act::Length, "FtHeel(0)", "10 1/4", {}, -1},
                 {Act::Length, "FtSpan(0)", "1/16", {}, -1}}});
    ASSERT_EQ(NotAsTyped(log), "") << "the roof typed is not the one worked out";
    ClickTab(*window->viewTabs(), 0);
    const std::string dxf = Scratch("moved-note.dxf");
    QFile::remove(QString::fromStdString(dxf));
    ExportTo(dxf);
    const std::vector<DxfText> texts = DxfTexts(sparvik_test::ReadBytes(dxf));
    const DxfText* note = nullptr;
    const DxfText* wall = nullptr;
    for (const DxfText& t : texts) {
        const bool level = std::fabs(t.corner[1][1] - t.corner[0][1]) < 1e-9;
        if (level && t.text.rfind("45.00", 0) == 0)
            note = &t;
        if (t.text == "1/8\"")
            wall = &t;
    }
    ASSERT_NE(note, nullptr);
    ASSERT_NE(wall, nullptr);
    // The two on one line: the note's foot within the wall text's height.
    ASSERT_LT(std::fabs(note->corner[0][1] - wall->corner[0][1]), 2);
    const double end = wall->corner[1][0];
    ASSERT_GT(end, 12.5) << "the note passes the wall's text";
    const double steps = std::ceil((end - 0.04 + 0.5 - 12.5) / 0.5 - 1e-9);
    EXPECT_NEAR(note->corner[0][0], 12.5 + 0.5 * steps, 0.01) << "the wall's text ends at " << end;
    EXPECT_GE(note->corner[0][0] - end, 0.5 - 0.04 - 1e-6);
    EXPECT_TRUE(TextsFarFromTheirLines(texts, 3).empty());
}

// A legend far from the origin keeps its rows apart. A metric common of 50000/1000 over a run
// of 1800 and an overhang of 10,000,000 (the longest the field takes) rises 50 x (10,000,000 +
// 1781) = 500,089,050 mm to its top, where the legend's first row stands: there a Single steps
// by 32 (2^28 <= y < 2^29, 24 bits) and its seven digits by 100, while the rows stand 1.5 x 50
// = 75 apart (the metric text size 50). Read to the file's hundredths, each row stands 75 (or
// 150, past an empty slot) below the one before. The rows: "Run = 1800 mm", "Ridge Allowance
// = 19" (half the 38 mm ridge), "Adjusted Run = 1781" (1800 - 19), "Overhang = 10000000".
TEST_F(DrawnTextsWorked, AFarLegendKeepsItsRowsApart)
{
    const RoofCase roof{"Common Gable", IndexInTheRoofList("Common Gable"), true, 0, kTextSeed,
                        {{Act::Roof, "Common Gable", {}, {}, -1},
                         {Act::Length, "FtOverhang(0)", "10000000", {}, -1},
                         {Act::Length, "FtSpan(0)", "1800 mm", {}, -1},
                         {Act::Pair, "LWRidge", "38", "140", -1},
                         {Act::Pair, "LWSlope(0)", "50000", "1000", -1}}};
    Check(roof);
    ClickTab(*window->viewTabs(), 0);
    const std::string dxf = Scratch("far-legend.dxf");
    QFile::remove(QString::fromStdString(dxf));
    ExportTo(dxf);
    const std::vector<DxfText> texts = DxfTexts(sparvik_test::ReadBytes(dxf));
    const char* const rows[] = {"Run = 1800 mm", "Ridge Allowance = 19", "Adjusted Run = 1781",
                                "Overhang = 10000000"};
    std::vector<double> ys;
    for (const char* row : rows)
        for (const DxfText& t : texts)
            if (t.text == row)
                ys.push_back(t.corner[0][1]);
    ASSERT_EQ(ys.size(), std::size(rows));
    EXPECT_NEAR(ys[0], 500089050, 100) << "the legend's first row at the member's top";
    for (std::size_t i = 1; i < ys.size(); ++i)
        EXPECT_NEAR(ys[i - 1] - ys[i], 75, 0.01) << rows[i];
}

// Texts far from the origin stand where they were placed. A blind valley of span 100000" whose
// jacks rise 600/12 over their run of 50000" (half the span) tops its ridge board (0 x 0) at
// 50 x 50000 = 2,500,000. The board's angle note, "47.83d" (atan(13.25 / 12) = 47.834 degrees,
// the main slope), stands T / 4 = 0.5 above it (T = 2), at 2,500,000.5, which a Single holds
// (it steps by 0.25 there) but seven digits do not; the main slope's title "13.25/12" hangs
// from that top, its top edge on 2,500,000 within a Single's step. Written as placed, the two
// stand half a T apart; to seven digits, the note drops to 2,500,000 and the title rises a
// quarter, into it.
TEST_F(DrawnTextsWorked, FarTextsKeepTheirPlaces)
{
    const RoofCase roof{"Blind Valley", IndexInTheRoofList("Blind Valley"), false, 0, kTextSeed,
                        {{Act::Roof, "Blind Valley", {}, {}, -1},
                         {Act::Length, "FtSpan(0)", "100000", {}, -1},
                         {Act::Pair, "LWRidge", "0", "0\"", -1},
                         {Act::Pair, "LWSlope(2)", "13.25", "12", -1},
                         {Act::Pair, "LWSlope(0)", "600", "12", -1}}};
    Check(roof, "Ridge");
    const std::string dxf = Scratch("far-texts.dxf");
    QFile::remove(QString::fromStdString(dxf));
    ExportTo(dxf);
    const std::vector<DxfText> texts = DxfTexts(sparvik_test::ReadBytes(dxf));
    const auto note = std::find_if(texts.begin(), texts.end(), [](const DxfText& t) { return t.text == "47.83d"; });
    ASSERT_NE(note, texts.end());
    EXPECT_NEAR(note->corner[0][1], 2500000.5, 0.01) << "the angle note T / 4 above the board";
}

// A column of texts (the hip layout's notes, a member's legend) that would cover a text the
// file already held steps right, whole, past it (the legend past the notes written before it).
TEST_F(DrawnTextsWorked, ColumnsStepPastTheTextsTheyCover)
{
    // A bastard hip of 1/12 main and 22/12 end, overhangs as typed, run 8'-2 3/8", overhang
    // 1'-2 1/8". The layout: the notes' column 4 T = 8 right of the ridge end (x 112.5), from
    // 120.5, rows on the baselines -4, -8 and -12; the last jack's upright "10 1/2"" ends at
    // (126.63, -2), its box from x 124.63 to 126.63 down to y -11.11 (3.135 em, 9.11 long),
    // across the three rows. The bastard hip's tab: its bevel sketch lies under the drawing,
    // "87.40º bevel" (atan 22/1; 16.09 long) from h = 1 right of the ridge end (x 112.87), to
    // 128.96, on y -16.29 to -14.29: over the legend's rows at x 127.7 (3 T right of the
    // drawing's screen bounds) on the baselines -14.69 and -17.69. The heel is locked at
    // 7 1/16" for the hip end common's seat: at 22/12 its plumb cut is 7.25 x sqrt(1 +
    // (22/12)^2) = 15.140, its seat (15.140 - 7.0625) / (22/12) = 4.41" within the 4 7/16" it
    // runs to the ridge cut.
    Check({"Hip", IndexInTheRoofList("Hip"), false, 0, kTextSeed,
           {{Act::Roof, "Hip", {}, {}, -1},
            {Act::Check, "chkHeel(0)", {}, {}, -1},
            {Act::Length, "FtHeel(0)", "7 1/16", {}, -1},
            {Act::Pair, "LWSlope(0)", "1", "12", -1},
            {Act::Pair, "LWSlope(2)", "6", "12", -1},
            {Act::Menu, "mnuHipLayoutOverhangsEqual", {}, {}, -1},
            {Act::Pair, "LWSlope(2)", "22", "12", -1},
            {Act::Length, "FtSpan(0)", "8'-2 3/8\"", {}, -1},
            {Act::Length, "FtOverhang(0)", "1'-2 1/8\"", {}, -1}}});
    // A small gable common, 1 1/2" x 2 1/2" at 6.75/12, run 2'-10 1/2", no overhang: its ridge
    // end stands at the run less half the 1 1/2" ridge board, x 33.75, and 33.75 x 6.75 / 12 =
    // 18.98 up, the legend's first baseline. The ridge's plumb note "60.64" (90 - atan(6.75 /
    // 12) = 60.64 degrees; 4 digits and a point, 5125 / 1409 x 2 = 7.27 long) from T right of
    // it, x 35.75 to 43.02, on the baseline 19.37 (half the screen's text height up): over the
    // legend's "Slope = ..." from x 42.62 (3 T right of the screen's bounds), 18.98 to 20.98.
    // On the Design and Rezude tabs.
    Check({"Common Gable", IndexInTheRoofList("Common Gable"), false, 0, kTextSeed,
           {{Act::Roof, "Common Gable", {}, {}, -1},
            {Act::Pair, "LWRezude(0)", "1 1/2\"", "2.5", -1},
            {Act::Length, "FtOverhang(0)", "0\"", {}, -1},
            {Act::Pair, "LWSlope(0)", "6.75", "12", -1},
            {Act::Length, "FtSpan(0)", "2'-10 1/2\"", {}, -1}}});
}

// A small octagon: a hip run of 1 1/16" on a 1/4" x 7 5/16" hip, 1 1/2" x 7 1/4" commons at a
// spacing of 1 1/2", so that the longest jack's inner face lies on the face's middle line
// ((1.5 - 1.5) / 2 / tan 22.5 = 0) and half the hip along it, 0.125 / cos 67.5 = 0.327", leaves
// it a run: the run derived, 1.0625 x cos 22.5 = 0.982, shows as 1" (whose hip run 1.0824 shows
// as 1 1/16"), the jack's run 1 - 0.327 = 0.673". A heel locked at 7 5/8" at 4/12 keeps the
// seats within it: the commons' plumb cut 7.25 x sqrt(1 + 1/9) = 7.642, seat (7.642 - 7.625) x
// 3 = 0.05"; the hip at 4 / (1.0625 / 1) = 3.765/12, plumb cut 7.3125 x sqrt(1 + (3.765 /
// 12)^2) = 7.664, drop 0.125 x tan 22.5 x 4 / 12 = 0.017, seat (7.664 - 7.608) x 12 / 3.765 =
// 0.18", within its 1 1/16". On the plan (centre (10, 10), text height T = 2) corner 1 stands at
// (10 + 1.0625 cos 22.5, 10 + 1.0625 sin 22.5) = (10.98, 10.41), the value table's column 2 T
// right of it at 14.98, its rows' baselines 10.41 ("Common Run = 1"") and 7.41 ("Common
// Overhang = ..."), each 2 high. The hip's run "1 1/16"", 3.135 em of Arial (four digits of
// 0.556, a space and a slash of 0.278, the inch mark 0.355) over capitals of 0.716 em: 8.76
// long, turned -22.5 degrees along the hip from corner 4 and moved along it clear of the side's
// text to a centre of (11.92, 10.79): its baseline's end at (11.92 + 4.38 cos 22.5, 10.79 - 4.38
// sin 22.5) = (15.97, 9.11), past 14.98 and under 9.41, in the second row's box; its top edge at
// x 14.98 at 11.69, in the first's. The Design tab's file, the one that covered a text.
TEST_F(DrawnTextsWorked, OctagonPlanTablePastTheDimensionTexts)
{
    Check({"Octagon", IndexInTheRoofList("Octagon"), false, 0, kTextSeed,
           {{Act::Roof, "Octagon", {}, {}, -1},
            {Act::Pair, "LWHipVal", "0.25", "7 5/16\"", -1},
            {Act::Pair, "LWRezude(0)", "1.5", "7 1/4", -1},
            {Act::ViewTab, {}, {}, {}, -1},
            {Act::ListText, "cboSpacing", "1.5", {}, -1},
            {Act::ViewTab, {}, {}, {}, 0},
            {Act::Length, "FtOverhang(0)", "11.625\"", {}, -1},
            {Act::Pair, "LWSlope(0)", "4", "12", -1},
            {Act::Check, "chkHeel(0)", {}, {}, -1},
            {Act::Length, "FtHeel(0)", "7 5/8", {}, -1},
            {Act::Length, "FtSpan(2)", "1 1/16", {}, -1}}},
          "Design");
}

// The sampled roofs (sampled_roofs.h): five random roofs of the run's seed and one of each
// crowded kind per roof type and unit system, every tab exported; each file's faults
// reported with the roof's replay, failures while kSampledFaultsFail is set.
class SampledDxfTexts : public DrawnTextsBase, public testing::WithParamInterface<TypeAndUnits> {
protected:
    SampledDxfTexts() { skipCutRefused_ = true; }
};

TEST_P(SampledDxfTexts, NoTextOfADxfFileCoversAnother)
{
    const SampledRun run("SPARVIK_DXF_TEXTS");
    FaultReport report("file");
    for (const SampledRoof& roof : run.Roofs(GetParam())) {
        const Found found = Faults(roof.roof);
        if (!found.cutRefusal.empty()) {
            report.Refused(roof.name, found.cutRefusal);
            continue;
        }
        report.Checked(roof.name, found.steps, found.files, found.faults, run.Replay(roof.name));
        PrintNoFreePlace(roof.name, found.noFreePlace, run.Replay(roof.name));
        report.Count("pairs left on the later text's dimension line, no place within 3 heights of it free (not "
                     "faults)",
                     static_cast<int>(found.noFreePlace.size()));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRoofType, DrawnTexts, testing::ValuesIn(EveryTypeAndUnits()), TypeAndUnitsName);
INSTANTIATE_TEST_SUITE_P(EveryRoofType, SampledDxfTexts, testing::ValuesIn(EveryTypeAndUnits()), TypeAndUnitsName);

} // namespace
} // namespace e2e_test::round_trip
