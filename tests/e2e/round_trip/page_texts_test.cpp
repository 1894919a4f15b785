// Every printed page readable: for a random roof of every roof type in both unit systems (the
// roof drawer's, of a fixed seed) and for roofs whose pages crowd their texts (each with its
// tab), every view tab printed: no two texts of the page cover one another, every text lies
// whole within the printable area, and each dimension's text stands within three of its heights
// of its own line (dimension_texts.h). The texts are seen as the printer draws them
// (platform/page_texts.h), boxed by the font's metrics at the printer's resolution.
//
// Besides, the sampled roofs (sampled_roofs.h): five random roofs per roof type and unit
// system and one of each crowded kind, from a seed that changes with every run (printed;
// SPARVIK_PAGE_TEXTS_SEED, _ROOFS and _ONLY replay), every check run on their pages and its
// faults failures with the roof's replay (the switch kSampledFaultsFail).
#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "drawing/cmetafile.h"
#include "dxfwriter/dim_points.h"
#include "input/roof_types.h"
#include "platform/printer_object.h"
#include "tests/e2e/round_trip/cut_lengths.h"
#include "tests/e2e/round_trip/dimension_texts.h"
#include "tests/e2e/round_trip/roof_drawer.h"
#include "tests/e2e/round_trip/roof_window.h"
#include "tests/e2e/round_trip/sampled_roofs.h"
#include "tests/support/page_texts.h"

namespace e2e_test::round_trip {
namespace {

constexpr uint64_t kPageTextsSeed = 20261217;

// What a printed page shows wrong, every check of a page in one place so that the worked,
// fixed and sampled roofs all run each one: texts that cover each other or reach past the
// printable area, dimension texts away from their lines (`records` from `first` on are the
// page's dimensions, `grid` the page's length of a recorded unit), whose measured and
// unmeasured texts are added to the counts, and lengths no one can cut.
struct DimensionCounts {
    int measured = 0;      // dimension texts measured from their lines
    int unmeasured = 0;    // dimension texts on pages whose texts gave no fit to measure them by
    int placeUnjudged = 0; // of those measured, too small for the grid or the printer's pixels to judge where printed
};
std::vector<std::string> PageFaults(const std::vector<platform::PageText>& texts, const dxfwriter::DimPoints& records,
                                    std::size_t first, double grid, DimensionCounts& counts)
{
    std::vector<std::string> faults = sparvik_test::PageTextFaults(texts);
    const DimensionTextsOnPage near = DimensionTextsByTheirLines(records, first, texts, grid);
    counts.measured += near.measured;
    counts.unmeasured += near.unmeasured;
    counts.placeUnjudged += near.placeUnjudged;
    faults.insert(faults.end(), near.faults.begin(), near.faults.end());
    // And every length it prints one a carpenter can cut (cut_lengths.h).
    for (const std::string& t : UncuttableOnPage(texts))
        faults.push_back("a length no one can cut, \"" + t + "\"");
    return faults;
}

class PageTexts : public RoofWindow {
protected:
    PageTexts() { painted = false; }

    // What a roof's pages showed: each fault named by its tab, the pages printed, the
    // dimension texts measured and not, the steps as typed.
    struct PagesFound {
        std::vector<std::string> faults;
        int pages = 0;
        DimensionCounts dimensions;
        std::string steps;
        std::string cutRefusal; // the refusal that stopped it, where one did
    };
    // A sampled roof an entry of which was refused for a figure no one could cut is not
    // printed: the refusal is its answer.
    bool skipCutRefused_ = false;

    // The roof typed into a new window, every view tab clicked and printed (or only the tab
    // of that caption).
    PagesFound Pages(const RoofCase& roof, const std::string& only = {})
    {
        PagesFound found;
        found.steps = TypeAfresh(roof);
        if (skipCutRefused_ && !(found.cutRefusal = CutRefusal(found.steps)).empty())
            return found;
        input::TabStrip& tabs = *window->viewTabs();
        const std::string pdf = Scratch("page-texts.pdf");
        for (int tab = 0; tab < tabs.TabCount(); ++tab) {
            const std::string caption = tabs.TabCaption(tab).toStdString();
            if (!only.empty() && caption != only)
                continue;
            ClickTab(tabs, tab);
            if (ShowsNothing(tab))
                continue;
            QFile::remove(QString::fromStdString(pdf));
            std::vector<platform::PageText> texts;
            // The records of the page's dimensions follow the view's in the collection while
            // the page prints (the print puts the view's back after).
            const std::size_t viewRecords = State().colDimPoints ? State().colDimPoints->size() : 0;
            dxfwriter::DimPoints records;
            double grid = 0; // the page's length of one recorded unit of the drawing
            {
                sparvik_test::PageTextsSeen seen;
                platform::WitnessPageTexts([&](const platform::PageText& t) {
                    if (const auto& now = State().colDimPoints; now && now->size() != records.size())
                        records = *now;
                    if (const auto& canvas = State().m_MetaFile) {
                        const drawing::CMetaFile::PlayMapping& m = canvas->LastPlayMapping();
                        if (m.windowExt.cx != 0)
                            grid = std::fabs(double(m.viewportExt.cx) / m.windowExt.cx);
                    }
                    seen.texts.push_back(t);
                });
                PrintTo(pdf);
                texts = std::move(seen.texts);
            }
            if (texts.empty()) {
                found.faults.push_back(caption + ": no page printed");
                continue;
            }
            ++found.pages;
            for (const std::string& f :
                 PageFaults(texts, records, std::min(viewRecords, records.size()), grid, found.dimensions))
                found.faults.push_back(caption + ": " + f);
        }
        return found;
    }

    // A roof worked out by hand fails where a step of it was skipped or refused.
    bool workedByHand_ = false;

    // The roof's pages (or the page of that tab) printed: each fault a failure.
    void ExpectPagesReadable(const RoofCase& roof, const std::string& only = {})
    {
        const PagesFound found = Pages(roof, only);
        SCOPED_TRACE(roof.Name() + ", steps:\n" + found.steps);
        if (workedByHand_)
            EXPECT_EQ(NotAsTyped(found.steps), "") << "the roof typed is not the one worked out";
        EXPECT_GT(found.pages, 0) << "no page printed";
        std::string all;
        for (const std::string& f : found.faults)
            all += "\n  " + f;
        EXPECT_TRUE(found.faults.empty()) << found.faults.size() << " faults:" << all;
        Counted(found);
    }

    static void Counted(const PagesFound& found)
    {
        std::cout << "[ PAGES ] " << found.pages << " pages checked, " << found.dimensions.measured
                  << " dimension texts measured from their lines (" << found.dimensions.placeUnjudged
                  << " too small for the drawing's recorded grid or the printer's pixels to judge where printed), "
                  << found.dimensions.unmeasured
                  << " not measured (on pages without two dimension texts apart to place them by)\n";
    }
};

class RandomPageTexts : public PageTexts, public testing::WithParamInterface<TypeAndUnits> {};

// One random roof of each roof type and unit system of a fixed seed.
TEST_P(RandomPageTexts, EveryPageReadable)
{
    const TypeAndUnits& which = GetParam();
    const std::string roof = input::kRoofTypes[static_cast<std::size_t>(which.roofIndex)].text;
    RoofCase c{roof, which.roofIndex, which.metric, 0, kPageTextsSeed, {}};
    Draw d(RoofSeed(kPageTextsSeed, which.roofIndex, which.metric, 0));
    c.steps = DrawRoof(d, roof, which.metric);
    ExpectPagesReadable(c);
}

// The sampled roofs (sampled_roofs.h): five random roofs of the run's seed and one of each
// crowded kind per roof type and unit system, every page printed; every fault of their pages
// reported with the roof's replay, failures while kSampledFaultsFail is set.
class SampledPageTexts : public PageTexts, public testing::WithParamInterface<TypeAndUnits> {
protected:
    SampledPageTexts() { skipCutRefused_ = true; }
};

TEST_P(SampledPageTexts, EveryPageReadable)
{
    const SampledRun run("SPARVIK_PAGE_TEXTS");
    FaultReport report("page");
    for (const SampledRoof& roof : run.Roofs(GetParam())) {
        const PagesFound found = Pages(roof.roof);
        if (!found.cutRefusal.empty()) {
            report.Refused(roof.name, found.cutRefusal);
            continue;
        }
        std::vector<std::string> faults = found.faults;
        if (found.pages == 0)
            faults.push_back("no page printed");
        report.Checked(roof.name, found.steps, found.pages, faults, run.Replay(roof.name));
        report.Count("dimension texts measured from their lines", found.dimensions.measured);
        report.Count("dimension texts too small for the recorded grid or the printer's pixels to judge where printed",
                     found.dimensions.placeUnjudged);
        report.Count("dimension texts not measured (on pages without two dimension texts apart to place them by)",
                     found.dimensions.unmeasured);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRoofType, RandomPageTexts, testing::ValuesIn(EveryTypeAndUnits()), TypeAndUnitsName);
INSTANTIATE_TEST_SUITE_P(EveryRoofType, SampledPageTexts, testing::ValuesIn(EveryTypeAndUnits()), TypeAndUnitsName);

// Roofs whose pages crowd their texts or reach the page's edge (long rows, slopes at their
// bounds, short members, bevel sketches, layouts), each with the tab of that page, typed as a
// person types them.
struct KnownPage {
    const char* name;
    const char* roof;
    bool metric;
    const char* tab;   // the view tab whose page it was
    const char* steps; // one a line, as a failure prints them
};

const KnownPage kKnownPages[] = {
    // A bastard hip's bevel notes beside the fascia cut's dimension (Hip Rezude; the
    // overhangs as typed).
    {"metric bastard hip", "Hip", true, "Hip Rezude",
     "menu mnuSettingsDegrees\n"
     "menu mnuSettingsPlumbCut\n"
     "choose \"Hip\"\n"
     "cboDegrees(0) <- \"50\" Enter\n"
     "cboDegrees(2) <- \"44.5\" Enter\n"
     "FtSpan(0) <- \"3711\" Tab\n"
     "FtOverhang(0) <- \"310\" Tab\n"
     "click chkLastCommon\n"
     "FtLastCommon <- \"4565\" Tab\n"},
    // A long last common row in the third column of an upright Design page.
    {"imperial bastard hip, upright plan", "Hip", false, "Design",
     "menu mnuSettingsRiseOverRun\n"
     "menu mnuSettingsPlumbCut\n"
     "choose \"Hip\"\n"
     "LWSlope(0) <- \"14.5\" Tab \"12\" Enter\n"
     "LWSlope(2) <- \"8.5\" Tab \"12\" Enter\n"
     "FtSpan(0) <- \"22'-9 7/8\"\" Tab\n"
     "FtOverhang(0) <- \"7 3/4\"\" Tab\n"
     "click chkLastCommon\n"
     "FtLastCommon <- \"39'-10 15/16\"\" Tab\n"},
    // The flattest dutch hip the degree list takes (a rise of 0.012 in 12): the overhang's and
    // the run's texts on the line they share; the heel's text by its dimension line, which a
    // long offset sets far right of the drawing. The heel is locked at 7 3/16" so that the
    // seat fits the shortest run, the dutch common's 7'-10 1/2" (94.5"): at 0.06 degrees the
    // plumb cut is 7.25 / cos 0.06 = 7.25, the seat (7.25 - 7.1875) / tan 0.06 = 59.7".
    {"dutch hip at the flattest, dutch common", "Dutch Hip", false, "Dutch Common",
     "menu mnuSettingsDegrees\n"
     "choose \"Dutch Hip\"\n"
     "click chkHeel(0)\n"
     "FtHeel(0) <- \"7 3/16\" Tab\n"
     "cboDegrees(0) <- \"0.06\" Enter\n"},
    {"dutch hip at the flattest, dutch hip", "Dutch Hip", false, "Dutch Hip",
     "menu mnuSettingsDegrees\n"
     "choose \"Dutch Hip\"\n"
     "click chkHeel(0)\n"
     "FtHeel(0) <- \"7 3/16\" Tab\n"
     "cboDegrees(0) <- \"0.06\" Enter\n"},
    // A bay of 0.05 in 12 (4.17 in 1000) with its members drawn: short heights dimensioned with
    // a long offset; each text beside its own line.
    {"flat bay", "Bay Roof", false, "",
     "choose \"Bay Roof\"\n"
     "LWSlope(0) <- \"0.05\" Tab \"12\" Enter\n"
     "FtProjection <- \"3'-8\"\" Tab\n"
     "FtFace <- \"6'\" Tab\n"
     "FtBayAngle <- \"45\" Tab\n"},
    {"flat metric bay", "Bay Roof", true, "",
     "choose \"Bay Roof\"\n"
     "LWSlope(0) <- \"4.17\" Tab \"1000\" Enter\n"
     "FtProjection <- \"1118\" Tab\n"
     "FtFace <- \"1829\" Tab\n"
     "FtBayAngle <- \"45\" Tab\n"},
    // A metric dutch hip at 50000/1000: on the Dutch Hip page the run's "4497", on the
    // drawing's lowest edge and turned a hair off level, found every place along its line past
    // that edge and stayed on the overhang's "424".
    {"steep metric dutch hip", "Dutch Hip", true, "Dutch Hip",
     "choose \"Dutch Hip\" on the toolbar\n"
     "FtSpan(0) <- \"4787\" Tab\n"
     "LWSlope(0) <- \"50000\" Tab \"1000\" Enter\n"
     "LWRidge <- \"40 mm\" Tab \"356\" Enter\n"
     "FtSpan(2) <- \"3220\" Tab\n"},
    // A dual slope's rear near upright (600 in 12): its two longest lengths, side by side.
    {"dual slope rear near upright", "Dual Slope", false, "Rear Rezude",
     "choose \"Dual Slope\"\n"
     "input page 1\n"
     "LWSlope(1) <- \"600\" Tab \"12\" Enter\n"},
    // A steep metric blind valley: the jack rezude's leader label above the addition roof's.
    {"steep metric blind valley", "Blind Valley", true, "Design",
     "choose \"Blind Valley\"\n"
     "FtSpan(0) <- \"4265\" Tab\n"
     "menu mnuSettingsDegrees\n"
     "cboDegrees(0) <- \"61.24\" Enter\n"},
    // The steepest metric dutch hip (50000 in 1000): the slope title over the ridge note.
    {"dutch hip at the steepest, common", "Dutch Hip", true, "Common",
     "choose \"Dutch Hip\"\n"
     "FtSpan(0) <- \"6296\" Tab\n"
     "LWSlope(0) <- \"50000\" Tab \"1000\" Enter\n"
     "FtSpan(2) <- \"2040\" Tab\n"},
    // A short dual slope front with its kneewall: the ridge cut's note by the top edge's
    // length. The rear's run is 1", past its ridge allowance of half the 1 1/2" ridge board;
    // its heel, locked at 12 1/4", leaves a seat within the 1/4" left: at 17/12 the 1 1/2" x
    // 7 1/4" rear's plumb cut is 7.25 x sqrt(1 + (17/12)^2) = 12.572, its seat (12.572 -
    // 12.25) / (17/12) = 0.23".
    {"short dual slope front", "Dual Slope", false, "Front Rezude",
     "choose \"Dual Slope\"\n"
     "LWRezude(0) <- \"4 1/2\"\" Tab \"2 1/4\" Enter\n"
     "LWRidge <- \"0'-1 1/2\"\" Tab \"9.25\" Enter\n"
     "input page 1\n"
     "click chkKneewall(1)\n"
     "FtKneewall(1) <- \"71\" Tab\n"
     "input page 0\n"
     "FtSpan(0) <- \"39\" Tab\n"
     "LWSlope(0) <- \"6\" Tab \"12\" Enter\n"
     "input page 1\n"
     "LWSlope(1) <- \"17\" Tab \"12\" Enter\n"
     "click chkHeel(1)\n"
     "FtHeel(1) <- \"12 1/4\" Tab\n"
     "FtSpan(1) <- \"1\" Tab\n"
     "FtOverhang(1) <- \"0 7/8\" Tab\n"
     "input page 0\n"
     "spin FtSpan(0) up 1\n"
     "click chkKneewall(0)\n"
     "FtKneewall(0) <- \"88\" Tab\n"
     "FtOverhang(0) <- \"14\" Tab\n"},
    // A metric dual slope whose rear heel (198) stands over its seat cut: the heel's and the
    // seat's dimensions at the tail. No ridge board, and the front's run 201 mm, the least
    // that holds the seat of its heel of 39: the 38 x 184 front's plumb cut at 1336/1000 is
    // 184 x sqrt(1 + 1.336^2) = 307.06, its seat (307.06 - 39) / 1.336 = 200.6.
    {"metric dual slope, rear heel", "Dual Slope", true, "Rear Rezude",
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
     "FtSpan(0) <- \"201\" Tab\n"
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
     "FtHeel(1) <- \"198\" Tab\n"
     "input page 0\n"
     "click chkHeel(0)\n"
     "FtHeel(0) <- \"39\" Tab\n"
     "view tab 4 clicked\n"
     "choose \"Blind Valley\"\n"
     "view tab 1 clicked\n"
     "choose \"Dual Slope\"\n"},
    // The steepest metric dutch hip (50000 in 1000): the common's two lengths, turned a hair
    // off plumb far from the origin, each one text though its two boxes' middles differ in
    // their last places.
    {"dutch hip at the steepest, common lengths", "Dutch Hip", true, "Common",
     "choose \"Dutch Hip\" on the toolbar\n"
     "FtSpan(0) <- \"4787\" Tab\n"
     "LWSlope(0) <- \"50000\" Tab \"1000\" Enter\n"
     "LWRidge <- \"40 mm\" Tab \"356\" Enter\n"
     "FtSpan(2) <- \"3220\" Tab\n"},
    // A metric hip whose run (7221) is no whole number of spacings: "Commons" over the ridge
    // end's line and the length of the jack just under it.
    {"metric hip layout commons", "Hip", true, "Layout",
     "choose \"Hip\"\n"
     "FtSpan(0) <- \"7221\" Tab\n"
     "LWSlope(0) <- \"381\" Tab \"1000\" Enter\n"},
    {"metric hip layout commons, large", "Hip", true, "Layout",
     "choose \"Hip\"\n"
     "spin FtOverhang(0) up 1\n"
     "LWSlope(0) <- \"761\" Tab \"1000\" Enter\n"
     "LWHipVal <- \"38\" Tab \"286 mm\" Enter\n"
     "LWFascia(0) <- \"19\" Tab \"14 cm\" Enter\n"
     "FtSpan(0) <- \"804 cm\" Tab\n"
     "LWRezude(0) <- \"38\" Tab \"302\" Enter\n"},
    // Hip layouts whose text height rounds up (a larger font than its line step): the notes'
    // rows one under the other. The metric one's heel is locked at 13 mm, the hip's drop (half
    // its 38 mm under the common's fall at 42 degrees over the hip's run, 19 x tan 42 /
    // sqrt 2 = 12.1), and it has no overhang: its layout the one the window once drew for a
    // heel of 0, which took the overhang away.
    {"imperial hip layout notes", "Hip", false, "Layout",
     "choose \"Hip\"\n"
     "menu mnuSettingsDegrees\n"
     "menu mnuHipLayoutCornersFlush\n"
     "click chkLastCommon\n"
     "FtLastCommon <- \"363\" Tab\n"
     "LWRidge <- \"4\"\" Tab \"11.25\" Enter\n"},
    {"metric hip layout notes", "Hip", true, "Layout",
     "choose \"Hip\"\n"
     "menu mnuSettingsDegrees\n"
     "click chkLastCommon\n"
     "FtLastCommon <- \"3940\" Tab\n"
     "toolbar button \"Plumb\" clicked\n"
     "LWRidge <- \"38\" Tab \"360\" Enter\n"
     "cboDegrees(0) <- \"42\" Enter\n"
     "FtSpan(0) <- \"2214\" Tab\n"
     "click chkHeel(0)\n"
     "FtHeel(0) <- \"13\" Tab\n"
     "FtOverhang(0) <- \"0\" Tab\n"},
    // A hip whose run is a whole number of spacings: "Common" and the length of the jack on
    // the ridge end's line, on one baseline.
    {"imperial hip layout common", "Hip", false, "Layout",
     "choose \"Hip\"\n"
     "menu mnuSettingsDegrees\n"
     "LWHipVal <- \"4\" Tab \"1'-0\"\" Enter\n"},
    // A metric bastard hip (1947/1000 at the hip end): the length of the hip end's last jack,
    // right of the ridge end, reached into the notes' column. The run comes before the hip
    // end's slope: with the overhangs equal, the hip end's wall stands (193 - 193 x 100 /
    // 1947) x 1.947 = 356.5 higher than the side's, and the hip seats where the main roof has
    // climbed that, 356.5 / (0.1 / sqrt(1 + (100 / 1947)^2)) = 3570 in along it: on the
    // default run of 3600 no hip is left past its ridge allowance (370).
    {"metric bastard hip layout notes", "Hip", true, "Layout",
     "choose \"Hip\"\n"
     "FtOverhang(0) <- \"193\" Tab\n"
     "FtSpan(0) <- \"7182\" Tab\n"
     "LWSlope(2) <- \"1947\" Tab \"1000\" Enter\n"},
    // A custom gambrel of a 3" x 100" member: the top rezude's bottom cut angle (on purlins)
    // on the joint's height dimensioned beside it.
    // (Typed, the member is refused now: the bottom rezude's seat, 4'-6 1/8", runs past its
    // 1'-1 3/8" run. The roof opens from the project its entries saved.)
    {"deep gambrel top", "Gambrel Roof", false, "Gambrel Top",
     "open a project saved with \"Units=0;Degrees=1;Degrees0=22.619865;Degrees1=4.7636417;"
     "Degrees2=67.520566;RezudeType=13;Slope=29;Span=13.65625;Overhang=10.5;Heel=130.7696;"
     "Seat=54.11157;FasciaThickness=1.5;FasciaHeight=5.5;RidgeThickness=1.5;RidgeDepth=7.25;"
     "Thickness=3;Depth=100;HipValThickness=1.5;HipValDepth=7.25;HeelLocked=0;SeatLocked=0;"
     "SquareCutFascia=False;PlumbCutFascia=True;LevelCutFascia=False;Kneewall1=0;Kneewall2=0;"
     "GambrelType=Custom;Purlins=Purlins;UpperSlope=5;LowerSlope=29;UpperSpan=9'-8 11/16\";"
     "LowerSpan=12'-0\";UpperHeight=2'-0 5/16\";LowerHeight=13'-7 3/4\";UpperFascia=3 1/2\";"
     "FasciaHeight1=5.5\"\n"},
    // A metric valley with a 486 mm overhang and a short run, 20 mm (the valley's 20 x 1.414
    // = 28.3 past its allowance of half the 38 mm ridge board's diagonal, 26.9; its heel
    // locked at 316 and the valley 38 x 225, whose seats fit those runs: the common's plumb
    // cut 184 x sqrt(1 + 1.399^2) = 316.4 leaves 0.4 / 1.399 = 0.3 within 1, the valley's
    // 225 x sqrt(1 + 0.989^2) = 316.5 at 1.399 / 1.414 leaves 0.5 within 1.4): the bevel
    // sketch's two "45º bevels", each by its end of the short bar, on one line. The notes once
    // crossed on a run of 1 mm, whose valley ran 25 mm short of the ridge board and turned the
    // bar about; on a run the valley can be cut to they stand apart.
    {"short metric valley", "Valley", true, "Valley Rezude",
     "choose \"Valley\" on the toolbar\n"
     "LWSlope(0) <- \"1399\" Tab \"1000\" Enter\n"
     "FtOverhang(0) <- \"486 mm\" Tab\n"
     "LWHipVal <- \"38\" Tab \"225\" Enter\n"
     "click chkHeel(0)\n"
     "FtHeel(0) <- \"316\" Tab\n"
     "LWRezude(0) <- \"20\" Tab \"184\" Enter\n"
     "FtSpan(0) <- \"20\" Tab\n"},
    // A steep octagon (20.31/12) of run 320.5": the hip's bevel sketch left of the drawing, its
    // "67.5º bevel" wider than the room before the slope title.
    {"steep octagon hip", "Octagon", false, "Octagon Hip",
     "choose \"Octagon\"\n"
     "toolbar button \"Plumb\" clicked\n"
     "LWFascia(0) <- \"3\" Tab \"5.5\" Enter\n"
     "LWSlope(0) <- \"183.3%\" Tab \"12\" Enter\n"
     "FtSpan(0) <- \"320.5\" Tab\n"
     "click chkHeel(0)\n"
     "FtHeel(0) <- \"3\" Tab\n"},
    // A blind valley of 4/12 in degrees: the ridge board's bottom edge measured under the
    // "Main Roof" heading, its end's height under the angle note "1.00º".
    {"blind valley ridge under its heading", "Blind Valley", false, "Ridge",
     "choose \"Blind Valley\" on the toolbar\n"
     "LWSlope(2) <- \"4\" Tab \"12\" Enter\n"
     "menu mnuSettingsDegrees\n"
     "view tab 1 clicked\n"
     "Settings > Metric, then back, and the roof type chosen again\n"},
    // A blind valley of 18/12 over a run of 279" turned metric: the ridge board's bottom edge,
    // of no length on paper, measured "0" beside the base line of its end's height turned
    // upright, within that text's descent.
    {"metric blind valley ridge of no bottom edge", "Blind Valley", false, "Ridge",
     "choose \"Blind Valley\"\n"
     "FtSpan(0) <- \"279\" Tab\n"
     "LWSlope(2) <- \"18\" Tab \"12\" Enter\n"
     "Settings > Metric, kept, and the roof type chosen again\n"
     "view tab 2 clicked\n"},
    // A bastard hip of 1/12 main and 22/12 end, its overhangs as typed: the upright lengths of
    // the jacks under the 18'-9" eave grow by the hip end common difference, 1 1/2" every 16",
    // from 1 3/8"; the seventh, "10 1/2"", stands right of the ridge end, wholly under the
    // notes' column, which started half a text height right of the ridge end and stepped only
    // past a text reaching over its left edge. The heel is locked at 7 1/16" for the hip end
    // common's seat: at 22/12 its plumb cut is 7.25 x sqrt(1 + (22/12)^2) = 15.140, its seat
    // (15.140 - 7.0625) / (22/12) = 4.41" within the 4 7/16" it runs to the ridge cut.
    {"bastard hip layout, flat main roof", "Hip", false, "Layout",
     "choose \"Hip\"\n"
     "click chkHeel(0)\n"
     "FtHeel(0) <- \"7 1/16\" Tab\n"
     "LWSlope(0) <- \"1\" Tab \"12\" Enter\n"
     "LWSlope(2) <- \"6\" Tab \"12\" Enter\n"
     "menu mnuHipLayoutOverhangsEqual\n"
     "LWSlope(2) <- \"22\" Tab \"12\" Enter\n"
     "FtSpan(0) <- \"8'-2 3/8\"\" Tab\n"
     "FtOverhang(0) <- \"1'-2 1/8\"\" Tab\n"},
    // A metric bastard hip of 136/1000 main and 1531/1000 end, run 8380, overhang 266, jacks
    // 300 apart: the hip end's jacks stand at 266 + 300 k along the 8380 + 266 = 8646 side
    // eave, their lengths growing 300 x 136 / 1531 x sqrt(1 + 1.531^2) = 48.73 a jack; the last,
    // at 266 + 28 x 300 = 8666, 20 right of the ridge end, is "1376". Its upright length, a
    // quarter of the 253-unit text height right of its jack, hangs its descent (0.212 / 1.117
    // of the height, 48) to 8666 + 63 + 48 = 8777, past the notes' column's left at the ridge
    // end and half a height, 8646 + 126 = 8772: 5 units into the notes, no more than the slack
    // of two texts that touch, and 3 printer pixels on the page.
    {"metric bastard hip layout, last jack by the notes", "Hip", true, "Layout",
     "choose \"Hip\" on the toolbar\n"
     "the last view tab clicked\n"
     "cboSpacing <- \"300 mm\" Enter\n"
     "view tab 0 clicked\n"
     "view tab 0 clicked\n"
     "FtSpan(0) <- \"8380\" Tab\n"
     "FtOverhang(0) <- \"266\" Tab\n"
     "LWSlope(0) <- \"136\" Tab \"1000\" Enter\n"
     "LWSlope(2) <- \"1531\" Tab \"1000\" Enter\n"},
    // A small bastard hip, 6.5/12 main and 13.5/12 end, 1 1/2" x 3 1/2" members, whose Layout
    // page's canvas has texts 7.17 units high (its font that made whole, 7): the hip end
    // common comes down from the ridge end, and the upright "End Common" stands a quarter
    // height (1.79) right of it, its descent (0.19 of the font's 7, 1.33) right of its
    // baseline, where the notes' column starts half a height (3.58) right of the ridge end:
    // 3.58 - 1.79 - 1.33 = 0.46 units clear, more than the slack of two touching texts (0.02
    // x 7 = 0.14). The canvas writes each text at its whole units, the label's baseline from
    // 325.54 to 326 and the notes from 327.33 to 327, so at the page's 13.3 pixels a unit the
    // label's descent reached to 326 + 1.33 = 327.33, 4 pixels into the notes (the page's
    // rounding allows 2).
    {"small bastard hip layout, end common by the notes", "Hip", false, "Layout",
     "choose \"Hip\"\n"
     "LWRidge <- \"2\"\" Tab \"14\" Enter\n"
     "view tab 3 clicked\n"
     "view tab 0 clicked\n"
     "LWRezude(0) <- \"1.5\" Tab \"3.5\"\" Enter\n"
     "FtOverhang(0) <- \"0.5\" Tab\n"
     "LWSlope(0) <- \"6.5\" Tab \"12\" Enter\n"
     "LWSlope(2) <- \"13.5\" Tab \"12\" Enter\n"
     "FtSpan(0) <- \"31.875\" Tab\n"},
    // A metric bastard hip of 300/1000 main and 1/1000 end, run 1000, overhang 300, jacks
    // 1200 apart: the hip end is 300 times as deep as a side's run and overhang (390000
    // against 1300), so the layout's texts, scaled to its height (D about a sixtieth of it,
    // 6555), are high against the main roof's width (2 x 1300 = 2600). The main slope
    // " 300/1000" at 1.25 D (8190), centred half a height over the ridge end's line at 0.75 of
    // that width (1950), takes about 4.45 of its heights in Arial (7 digits at 0.556, the slash
    // and the leading space at 0.278), 36500, so it reaches 18250 left of 1950 (its ink, the
    // space blank, from about -14000). "Commons", in the labels' 1200 (fitted to the jack
    // spacing), ends 1.5 D and the length of the label on its line (about 2400) left of the
    // side eave, at about -12200, on that same base line: inside the slope's ink.
    {"metric bastard hip layout, flat hip end", "Hip", true, "Layout",
     "choose \"Hip\"\n"
     "the last view tab clicked\n"
     "cboSpacing <- \"1200 mm\" Enter\n"
     "view tab 0 clicked\n"
     "LWSlope(0) <- \"300\" Tab \"1000\" Enter\n"
     "LWSlope(2) <- \"1\" Tab \"1000\" Enter\n"
     "FtSpan(0) <- \"1000\" Tab\n"},
    // A bastard hip of 6/12 main and 43 degrees end, run 24'-5", heel 7 1/4": its member
    // pages' drawing box ends 7 twips above the title's top (from 500 twips under the top
    // edge, 2160 less than the page tall, a border of 75 within; the title 1728 above the
    // bottom edge), and the lengths on their base lines at the drawing's foot ("24'-4 1/4"",
    // "10 1/2"", "12'-7 13/16"") hang their descent, a fifth of their 221-twip boxes, 44
    // twips, past it into the title's line.
    {"bastard hip member titles", "Hip", false, "",
     "choose \"Hip\"\n"
     "FtSpan(0) <- \"24'-5\"\" Tab\n"
     "LWSlope(0) <- \"12\" Tab \"24\" Enter\n"
     "click chkHeel(0)\n"
     "FtHeel(0) <- \"7 1/4\"\" Tab\n"
     "menu mnuSettingsDegrees\n"
     "view tab 3 clicked\n"
     "the last view tab clicked\n"
     "cboSpacing <- entry 4\n"
     "view tab 0 clicked\n"
     "menu mnuHipLayoutJackMeasurement\n"
     "cboDegrees(2) <- \"43\" Enter\n"},
    // A metric bastard hip of 11.7 degrees main and 60.92 end, run 10100, overhang 480: on the
    // Hip End Common page, the page 16440 twips tall, the title's top stands 1728 above the
    // bottom, at 14712, and the drawing box ends on that line. The dimension texts "480" and
    // "736" on their base lines at the drawing's foot hang their descent (a fifth of
    // their 285-twip inked boxes, grown on each side) 4.8 twips past it into the title's line:
    // less than the slack of two texts that touch (a fiftieth of the title's 268 twips, 5.4),
    // so the title stood, and 4 printer pixels of the digits' feet on its capitals.
    {"metric bastard hip, hip end common title", "Hip", true, "Hip End Common",
     "choose \"Hip\" on the toolbar\n"
     "FtOverhang(0) <- \"480\" Tab\n"
     "view tab 2 clicked\n"
     "view tab 0 clicked\n"
     "menu mnuSettingsDegrees\n"
     "FtSpan(0) <- \"10100 mm\" Tab\n"
     "cboDegrees(0) <- \"11.7\" Enter\n"
     "cboDegrees(2) <- \"60.92\" Enter\n"},
    // A bay of 600/12, projection 2'-7", face 67.75", back 150": the bay angle is
    // atan(31 / ((150 - 67.75) / 2)) = atan(31 / 41.125) = 37.0073 degrees. Its note hangs from
    // the back line, its width times cos(18.5) right of the back's end, where the projection's
    // upright dimension text "2'-7"" stands: on the page the note's right end reaches 50
    // printer pixels into the upright text's 170, over 157 of the note's 169 pixels' height.
    {"steep bay, angle note by the projection", "Bay Roof", false, "Design",
     "choose \"Common Shed\"\n"
     "choose \"Bay Roof\"\n"
     "LWSlope(0) <- \"600\" Tab \"12\" Enter\n"
     "LWHipVal <- \"3.5\" Tab \"9.25\" Enter\n"
     "FtProjection <- \"2'-7\"\" Tab\n"
     "view tab 4 clicked\n"
     "menu mnuSettingsDegrees\n"
     "FtFace <- \"67.75\"\" Tab\n"
     "FtBack <- \"150\" Tab\n"
     "LWRidge <- \"1.5\" Tab \"7.25\"\" Enter\n"},
    // A bay hip at 63 degrees (rezude 1 1/2" x 3 1/2", projection 24 1/4", face 6'-2 1/2",
    // back 8'-10 15/16"), its overhang the field's longest: the drawing is taller than wide,
    // so the cut sketch stands upright 2 text heights left of it, its note " 28.11215º bevel"
    // (half of the bay angle, 1032 printer pixels long) centred on the sketch's corner and
    // reaching half its length right, over the left edge of the drawing, 1.5 heights above
    // the ridge end, where the ridge note "59.99º" stands: 54 pixels of the ridge note's left
    // end over 32 of the bevel note's 154 pixels' height, past the slack of 0.02 x 154 = 3.
    {"steep bay hip, bevel note by the ridge note", "Bay Roof", false, "Bay Hip",
     "choose \"Bay Roof\" on the toolbar\n"
     "click chkHeel(0)\n"
     "FtHeel(0) <- \"0\" Tab\n"
     "LWHipVal <- \"0'-1 1/2\"\" Tab \"3.5\" Enter\n"
     "FtFace <- \"6'-2 1/2\"\" Tab\n"
     "menu mnuSettingsDegrees\n"
     "FtProjection <- \"24.25\"\" Tab\n"
     "FtOverhang(0) <- \"8333'-4\"\" Tab\n"
     "cboDegrees(0) <- \"63\" Enter\n"
     "FtBack <- \"8'-10 15/16\"\" Tab\n"},
    // A metric blind valley at 32 degrees whose addition (3600 mm) is too short for its slope:
    // the jack's figures are not shown and its dimensions say "(no run)", the run's by the
    // short drawing's top left. The jack's bold slope heading " 17/1000" (360 twips high to
    // the dimension's 240) hung from that top left reached over it: printed 62..1078 across
    // and 3663..3955 down, "(no run)" 617..1230 and 3699..3904, 205 of its 205 pixels deep.
    // The heading stands on the texts it would cover.
    {"metric blind valley jack, heading over a dimension", "Blind Valley", true, "Jack Rezude",
     "choose \"Blind Valley\" on the toolbar\n"
     "menu mnuSettingsDegrees\n"
     "cboDegrees(2) <- \"32\" Enter\n"
     "Settings > Imperial, then back, and the roof type chosen again\n"
     "FtRidge(0) <- \"3542\" Tab\n"
     "view tab 0 clicked\n"
     "menu mnuSettingsRiseOverRun\n"
     "view tab 1 clicked\n"},
    // A small dual slope (1 1/2" x 3 1/2" commons), its rear at 15.15 degrees over 1'-2 9/16"
    // with a 90.5" kneewall: the rear rezude's ridge plumb note "74.85º" (90 - 15.15), its
    // bottom a font line over the ridge end, stood under the length "2'-0 1/2"" by the top
    // edge, clear of the length's box but in its descent (a fifth of its height under its
    // base line): printed 4237..4759 across and 4337..4540 down, the length 4164..4830 and
    // 4172..4375, 38 of the note's 203 pixels deep. The note steps right past the length as
    // it prints.
    {"small dual slope, ridge note under a length", "Dual Slope", false, "Rear Rezude",
     "choose \"Dual Slope\" on the toolbar\n"
     "input page 1\n"
     "FtOverhang(1) <- \"14\" Tab\n"
     "click chkKneewall(1)\n"
     "FtKneewall(1) <- \"90.5\" Tab\n"
     "view tab 0 clicked\n"
     "menu mnuSettingsDegrees\n"
     "input page 0\n"
     "LWRezude(0) <- \"1 1/2\" Tab \"3 1/2\" Enter\n"
     "FtOverhang(0) <- \"4 13/16\"\" Tab\n"
     "cboDegrees(0) <- \"43.15\" Enter\n"
     "input page 1\n"
     "cboDegrees(1) <- \"15.15\" Enter\n"
     "input page 0\n"
     "FtSpan(0) <- \"15.75\"\" Tab\n"
     "input page 1\n"
     "FtSpan(1) <- \"1'-2 9/16\"\" Tab\n"},
    // A metric blind valley of 38 x 140 jacks, a 38 x 302 ridge and a 40 x 302 valley, ridge
    // 1690 and 1501, after the window went imperial and back (the addition then too short:
    // its figures are not shown): on the Ridge page the ridge angle note "1.09º", its bottom
    // at the ridge end's height, stood under a dimension's "0", clear of its box but in its
    // descent (a fifth of its height under its base line): printed 678..1091 across and
    // 3936..4136 down, the "0" 595..695 and 3766..3966, 30 of the note's 200 pixels deep. The
    // note steps past the "0" as it prints.
    {"metric blind valley ridge, angle note under a dimension", "Blind Valley", true, "Ridge",
     "choose \"Blind Valley\" on the toolbar\n"
     "view tab 2 clicked\n"
     "menu mnuSettingsDegrees\n"
     "choose \"Valley\"\n"
     "view tab 1 clicked\n"
     "choose \"Blind Valley\"\n"
     "Settings > Imperial, then back, and the roof type chosen again\n"
     "FtRidge(1) <- \"1501\" Tab\n"
     "LWRezude(0) <- \"38 mm\" Tab \"140\" Enter\n"
     "LWRidge <- \"38 mm\" Tab \"302\" Enter\n"
     "LWHipVal <- \"40\" Tab \"302\" Enter\n"
     "FtRidge(0) <- \"1690 mm\" Tab\n"},
    // An octagon of 3 1/2" x 1'-2" commons and a 1 1/2" x 11 7/8" hip, the overhang spun down,
    // a heel locked at 7 1/2" (at the default heel the seat runs far past so short a run) and
    // run 20 1/8": on the Longest Jack page the ridge note "85.24º", an offset right of the
    // ridge end and a font line above it, was written there whatever stood by it: the short
    // length "11/16"" by the ridge end, printed 6158..6443 across and 5501..5632 down, the note
    // 6432..6710 and 5492..5600, into it across its whole height. The note steps right past
    // the length, as a member's ridge note does.
    {"octagon longest jack, ridge note by a length", "Octagon", false, "Longest Jack",
     "choose \"Octagon\"\n"
     "LWHipVal <- \"1 1/2\"\" Tab \"11.875\" Enter\n"
     "LWRezude(0) <- \"3 1/2\" Tab \"1'-2\"\" Enter\n"
     "Settings > Metric, then back, and the roof type chosen again\n"
     "spin FtOverhang(0) down 2\n"
     "click chkHeel(0)\n"
     "FtHeel(0) <- \"7 1/2\" Tab\n"
     "FtSpan(0) <- \"20.125\" Tab\n"},
    // A bastard hip, 3/12 main and 53 degrees at the end, 3" x 3 1/2" commons, a 1" x 5 1/2"
    // hip: on the Hip End Common page the title steps down past the drawing's lowest lengths
    // ("10 1/2"" and "1'-6 5/8"", 165 pixels high, their descent included) and stood touching
    // them: the page rounds each to its whole units, and the title printed from 8165 down
    // where they reached to 8168, 3 pixels into them (the page's rounding allows 2). It
    // stands a hair (a fiftieth of its height) clear of them.
    {"bastard hip, hip end common title under the lengths", "Hip", false, "Hip End Common",
     "choose \"Hip\"\n"
     "menu mnuHipLayoutJackMeasurement\n"
     "LWSlope(0) <- \"3\" Tab \"12\" Enter\n"
     "click chkLastCommon\n"
     "FtLastCommon <- \"12'-1\"\" Tab\n"
     "spin FtSpan(0) up 3\n"
     "LWHipVal <- \"0'-1\"\" Tab \"5 1/2\"\" Enter\n"
     "menu mnuSettingsDegrees\n"
     "cboDegrees(2) <- \"53\" Enter\n"
     "the last view tab clicked\n"
     "cboSpacing <- \"24\" Enter\n"
     "view tab 0 clicked\n"
     "LWRezude(0) <- \"3\"\" Tab \"3 1/2\" Enter\n"
     "LWFascia(0) <- \"0 7/16\"\" Tab \"19\" Enter\n"},
    // Metric dual slopes whose Design page has a slope note by another text: the rear's, ending
    // at the drawing's right edge, over the front's on a drawing narrower than both (the rear
    // at 50000/1000); the front's, at the left edge, over a dimension by the top.
    {"metric dual slope, narrow design", "Dual Slope", true, "Design",
     "choose \"Bay Roof\" on the toolbar\n"
     "view tab 2 clicked\n"
     "choose \"Dual Slope\" on the toolbar\n"
     "LWRezude(0) <- \"38 mm\" Tab \"302\" Enter\n"
     "input page 1\n"
     "FtOverhang(1) <- \"586 mm\" Tab\n"
     "input page 0\n"
     "spin FtSpan(0) up 2\n"
     "input page 1\n"
     "click chkSeat(1)\n"
     "FtSeat(1) <- \"85\" Tab\n"
     "click chkSeat(1)\n"
     "view tab 5 clicked  (not there: skipped)\n"
     "input page 0\n"
     "LWSlope(0) <- \"1071\" Tab \"1000\" Enter\n"
     "view tab 3 clicked  (not there: skipped)\n"
     "FtOverhang(0) <- \"460\" Tab\n"
     "view tab 5 clicked  (not there: skipped)\n"
     "choose \"Valley\"\n"
     "view tab 4 clicked  (not there: skipped)\n"
     "choose \"Dual Slope\"\n"
     "Settings > Imperial, then back, and the roof type chosen again\n"
     "input page 1\n"
     "spin FtSpan(1) down 1\n"
     "toolbar button \"Square\" clicked\n"
     "FtSpan(1) <- \"1569\" Tab\n"
     "LWSlope(1) <- \"50000\" Tab \"1000\" Enter\n"},
    {"metric dual slope, note by a dimension", "Dual Slope", true, "Design",
     "choose \"Dual Slope\"\n"
     "view tab 2 clicked\n"
     "choose \"Dutch Hip\" on the toolbar\n"
     "view tab 3 clicked\n"
     "choose \"Dual Slope\"\n"
     "input page 1\n"
     "LWRezude(1) <- \"38\" Tab \"140\" Enter  (not there: skipped)\n"
     "FtSpan(1) <- \"637\" Tab  (not there: skipped)\n"
     "click chkKneewall(1)  (not there: skipped)\n"
     "FtKneewall(1) <- \"2188\" Tab  (not there: skipped)\n"
     "view tab 4 clicked  (not there: skipped)\n"
     "Settings > Imperial, then back, and the roof type chosen again\n"
     "input page 1\n"
     "FtOverhang(1) <- \"10000000\" Tab\n"
     "click chkSeat(1)\n"
     "click chkSeat(1)\n"
     "input page 0\n"
     "FtOverhang(0) <- \"184\" Tab\n"
     "LWRidge <- \"38\" Tab \"184\" Enter\n"
     "FtSpan(0) <- \"3455\" Tab\n"
     "LWSlope(0) <- \"712\" Tab \"1000\" Enter\n"
     "click chkKneewall(0)\n"
     "FtKneewall(0) <- \"1346\" Tab\n"
     "view tab 5 clicked  (not there: skipped)\n"
     "LWRezude(0) <- \"90\" Tab \"180 mm\" Enter\n"
     "input page 1\n"
     "LWSlope(1) <- \"68.3%\" Tab \"1000\" Enter\n"},
    // A dual slope at the slopes' bounds (front 0.08/12 with a kneewall, rear 600/12; the
    // front's heel locked at 6 1/2", whose seat at 0.08/12, (7.25 - 6.5) x 12 / 0.08 = 112.5",
    // fits its run to the ridge cut, 121 - 3/4 = 120.25"): the
    // rear rises 77.75 x 50 = 3887.5", so the Design drawing is some 44,000 units tall (10 an
    // inch) and its 12-point texts 588 units high (an em of 588 / 1.117 = 526), the offset
    // half that. The runs share their line: the front's 1210 under "10'-1"" (2.547 em, 1340
    // wide), the rear's 777.5 under "6'-5 3/4"" (3.659 em, 1926); neither fits between its
    // arrows, and each moved 588 + 2.5 x 294 = 1323 right of its middle: the front's to
    // 48..1388 past the ridge's middle, the rear's to 749..2675, 639 units over it.
    {"dual slope at the slopes' bounds, design", "Dual Slope", false, "Design",
     "choose \"Dual Slope\"\n"
     "click chkKneewall(0)\n"
     "FtKneewall(0) <- \"93 1/2\" Tab\n"
     "input page 1\n"
     "spin FtOverhang(1) up 1\n"
     "input page 0\n"
     "FtOverhang(0) <- \"10 1/4\" Tab\n"
     "LWRezude(0) <- \"1.5\"\" Tab \"7.25\" Enter\n"
     "view tab 0 clicked\n"
     "click chkHeel(0)\n"
     "FtHeel(0) <- \"6 1/2\" Tab\n"
     "LWSlope(0) <- \"0.08\" Tab \"12\" Enter\n"
     "input page 1\n"
     "LWSlope(1) <- \"600\" Tab \"12\" Enter\n"
     "input page 0\n"
     "FtSpan(0) <- \"121\" Tab\n"
     "input page 1\n"
     "FtSpan(1) <- \"77.75\" Tab\n"},
    // A metric custom gambrel at 1/1000 and 9/1000: the top rezude rises 1 mm a metre, so its
    // drawing is a level band as deep as its plumb cut, under the top edge's length ("1447",
    // a dimension's text at the drawing's top); the bold slope title " 1/1000" (360 twips
    // high to the dimension's 240), hung from that top one margin (a plumb cut) in from the
    // left, reached down over the dimension's whole height and into its first digit.
    // (Typed, the bottom's 9/1000 is refused now: its seat of 10223 mm runs past its 296 mm
    // run. The roof opens from the project its entries saved.)
    {"flat metric gambrel top", "Gambrel Roof", true, "Gambrel Top",
     "open a project saved with \"Units=1;Degrees=0;Degrees0=0.0572957604;Degrees1=5.710593;"
     "Degrees2=0.51564809;RezudeType=13;Slope=9;Span=315;Overhang=300;Heel=92.00372;Seat=10222.64;"
     "FasciaThickness=0;FasciaHeight=0;RidgeThickness=38;RidgeDepth=184;Thickness=38;Depth=184;"
     "HipValThickness=38;HipValDepth=184;HeelLocked=0;SeatLocked=0;SquareCutFascia=False;"
     "PlumbCutFascia=True;LevelCutFascia=False;Kneewall1=0;Kneewall2=0;GambrelType=Custom;"
     "Purlins=Purlins;UpperSlope=1;LowerSlope=9;UpperSpan=2970 mm;LowerSpan=3600 mm;UpperHeight=1 mm;"
     "LowerHeight=95 mm;UpperFascia=;FasciaHeight1=0\"\n"},
    // A metric blind valley of small members: its Design sheet's sketch fills the page, and
    // its 12-point labels come to 81.7 units (the drawing's height over the page's, times
    // 240 twips), their font that rounded to 82. "Plate" stood 81.7 under "Valley", each at a
    // whole unit, 81 apart: two 82-unit lines a unit (1.6 of the 131 printer pixels a line
    // takes) and their rounding into each other.
    {"metric blind valley of small members, design", "Blind Valley", true, "Design",
     "choose \"Blind Valley\"\n"
     "LWRezude(0) <- \"38\" Tab \"180\" Enter\n"
     "view tab 0 clicked\n"
     "LWRezude(0) <- \"4 cm\" Tab \"14 cm\" Enter\n"
     "LWSlope(0) <- \"1082\" Tab \"1000\" Enter\n"
     "LWSlope(2) <- \"689\" Tab \"1000\" Enter\n"
     "FtSpan(0) <- \"1244\" Tab\n"},
    // An octagon at 600/12: the hip's drawing is tall and narrow, its bevel sketch in the
    // column left of it, the labels 4t in from the bounds (t the 12-point text height, 1648
    // units on this drawing). "22.5º bevel" (7346 units long, wider than the 3.5t = 5769 the
    // column leaves it) hangs from 267 units under the base line of the dimension text
    // "18'-11 3/8"" and reaches 753 units under its left end. That text stands on its base line and prints
    // its descent, a fifth of its height (330), under it: 63 units into the label, past the
    // slack of 0.02 x 1648 = 33.
    {"octagon hip at 600/12, bevel labels under a length", "Octagon", false, "Octagon Hip",
     "choose \"Octagon\" on the toolbar\n"
     "view tab 2 clicked\n"
     "view tab 0 clicked\n"
     "LWSlope(0) <- \"600\" Tab \"12\" Enter\n"
     "FtSpan(0) <- \"182 1/2\" Tab\n"
     "FtSpan(2) <- \"204\"\" Tab\n"},
    // The same slope under the square cut, run 35'-3 3/8": the hip's tail note "89.82º",
    // ending an offset left of the tail end and hanging from half an offset under it, on the
    // dimension text "18'-11 3/8"" under that end: printed 5169..5582 across and 11410..11571
    // down, the length 4899..5586 and 11505..11666, 66 of their 161 units deep on each other.
    {"octagon hip at 600/12, square tail note", "Octagon", false, "Octagon Hip",
     "choose \"Octagon\"\n"
     "toolbar button \"Square\" clicked\n"
     "view tab 1 clicked\n"
     "view tab 0 clicked\n"
     "LWSlope(0) <- \"600\" Tab \"12\" Enter\n"
     "FtSpan(0) <- \"35'-3 3/8\"\" Tab\n"},
    // A metric octagon at 50000/1000 (the slope's bound), run 854 cm, overhang 457: the hip
    // runs 1/cos 22.5 = 1.0824 of the common's run, so its slope is 50000 x cos 22.5 = 46194
    // over 1000 (" 46192/1000" from its Single), and its ridge plumb note atan(1000 / 46192) =
    // 1.24 degrees, "1.24º", right of the ridge end near the top of the drawing. The bold
    // title hung from that top reached down over it: printed 4930..6137 across and 662..904
    // down, the note 5991..6326 and 890..1052, 14 units deep on each other. The title stands
    // on the texts it would cover.
    {"metric octagon hip at the slope's bound", "Octagon", true, "Octagon Hip",
     "choose \"Octagon\" on the toolbar\n"
     "FtOverhang(0) <- \"457\" Tab\n"
     "LWSlope(0) <- \"50000\" Tab \"1000\" Enter\n"
     "FtSpan(0) <- \"854 cm\" Tab\n"},
    // A custom gambrel, its top at 79.57 degrees and its bottom at 0.06: the top's drawing is
    // tall and narrow, and its two upright lengths ("24'-9 5/8"" and "24'-4 3/4"", 734 and 712
    // long) stand by its top; the bold slope title "79.57º", hung from that top one margin in,
    // reached down over both (printed 135..863 across and 3891..4175 down, the lengths from
    // 3939 and 4040 down). It stands on the texts it would cover.
    // (Typed, the bottom's 0.06 degrees is refused now: its seat, 288'-5 5/8", runs past its
    // 1'-4 3/16" run. The roof opens from the project its entries saved.)
    {"steep gambrel top", "Gambrel Roof", false, "Gambrel Top",
     "open a project saved with \"Units=0;Degrees=1;Degrees0=79.57;Degrees1=4.7636417;Degrees2=0.06;"
     "RezudeType=13;Slope=1.256638E-02;Span=17.1875;Overhang=5.5;Heel=3.625002;Seat=3461.62;"
     "FasciaThickness=1.5;FasciaHeight=5.5;RidgeThickness=1.5;RidgeDepth=7.25;Thickness=1.5;"
     "Depth=7.25;HipValThickness=1.5;HipValDepth=7.25;HeelLocked=0;SeatLocked=0;SquareCutFascia=False;"
     "PlumbCutFascia=True;LevelCutFascia=False;Kneewall1=0;Kneewall2=0;GambrelType=Custom;"
     "Purlins=Purlins;UpperSlope=65.1906;LowerSlope=0.0126;UpperSpan=9'-1 5/8\";LowerSpan=12'-0\";"
     "UpperHeight=24'-9 3/4\";LowerHeight=3 5/8\";UpperFascia=3 1/2\";FasciaHeight1=5.5\"\n"},
    // The same roof's bottom member at 0.06 degrees: a drawing some 34,000 units wide recorded
    // at half size (16-bit coordinates), so one recorded unit is 13575 / 17264 = 0.786 printer
    // pixels and a 12-point text 2.23 high. Each text prints at its whole recorded unit, up
    // to half a unit each way, 0.556 on the diagonal ("5 1/2"" stood 0.64 from where its
    // record maps), and lays its glyphs on the printer's pixels, its middle up to a quarter
    // of a pixel a glyph along it: where its texts print is not judged (each is counted),
    // how near their lines they stand is.
    // (Typed, the 0.06 degrees are refused now: the seat, 288'-5 5/8", runs past the 1'-4
    // 3/16" run. The roof opens from the project its entries saved.)
    {"steep gambrel, flat bottom", "Gambrel Roof", false, "Gambrel Bottom",
     "open a project saved with \"Units=0;Degrees=1;Degrees0=79.57;Degrees1=4.7636417;Degrees2=0.06;"
     "RezudeType=13;Slope=1.256638E-02;Span=17.1875;Overhang=5.5;Heel=3.625002;Seat=3461.62;"
     "FasciaThickness=1.5;FasciaHeight=5.5;RidgeThickness=1.5;RidgeDepth=7.25;Thickness=1.5;"
     "Depth=7.25;HipValThickness=1.5;HipValDepth=7.25;HeelLocked=0;SeatLocked=0;SquareCutFascia=False;"
     "PlumbCutFascia=True;LevelCutFascia=False;Kneewall1=0;Kneewall2=0;GambrelType=Custom;"
     "Purlins=Purlins;UpperSlope=65.1906;LowerSlope=0.0126;UpperSpan=9'-1 5/8\";LowerSpan=12'-0\";"
     "UpperHeight=24'-9 3/4\";LowerHeight=3 5/8\";UpperFascia=3 1/2\";FasciaHeight1=5.5\"\n"},
    // A blind valley of 1/12 over 1/12 on its 12' span with a 3/4" x 14" ridge: the ridge
    // rises (144 - 3/4) / 2 x 1/12 = 5.97", less than the board is deep, so the board's end
    // stops at the plates' level and its bottom edge has no length. The rise's "6"", turned
    // upright, ends at that corner, where the bottom edge's level "0"" starts: each text
    // prints its descent (a fifth of its height) under its base line. The upright text is
    // shorter (two characters) than it is high; read as a fifth of its length, its descent
    // left the "0"" 9 printer pixels into it. The "0"" steps clear of it.
    {"blind valley ridge deeper than its rise", "Blind Valley", false, "Ridge",
     "choose \"Blind Valley\"\n"
     "LWSlope(0) <- \"1\" Tab \"12\" Enter\n"
     "LWSlope(2) <- \"1\" Tab \"12\" Enter\n"
     "LWRidge <- \"0.75\" Tab \"14\" Enter\n"},
    // A custom metric gambrel at 1/1000 over 1/1000, its heel 0: the lower rezude rises 0.527
    // over its 527 run and the upper 1.273 over the rest of the 1800 half span. Both heights
    // read "1", and their texts, centred on dimension lines less than a unit apart on a
    // drawing thousands of units across, fall within a thousandth of their height of each
    // other: the second was taken for the first drawn again and stayed over it. A text at the
    // place of one the same, written by another dimension, is that dimension's.
    // (Typed, the lower 1/1000 is refused now: at a heel of 0 the bottom rezude's seat of
    // 184000 mm runs past its 508 mm run. The roof opens from the project its entries saved.)
    {"flat custom gambrel, two heights of 1", "Gambrel Roof", true, "Design",
     "open a project saved with \"Units=1;Degrees=0;Degrees0=0.0572957604;Degrees1=5.710593;"
     "Degrees2=0.0572957604;RezudeType=13;Slope=1;Span=527;Overhang=0;Heel=0;Seat=184000.1;"
     "FasciaThickness=38;FasciaHeight=140;RidgeThickness=38;RidgeDepth=184;Thickness=38;Depth=184;"
     "HipValThickness=38;HipValDepth=184;HeelLocked=1;SeatLocked=0;SquareCutFascia=False;"
     "PlumbCutFascia=True;LevelCutFascia=False;Kneewall1=0;Kneewall2=0;GambrelType=Custom;"
     "Purlins=Purlins;UpperSlope=1;LowerSlope=1;UpperSpan=2546 mm;LowerSpan=3600 mm;UpperHeight=1 mm;"
     "LowerHeight=1 mm;UpperFascia=;FasciaHeight1=140\"\n"},
    // A bay roof at 0.089/12 whose hip page holds a level "7 1/4"" (2.579 em of Arial: three
    // digits of 0.556, a space and a slash of 0.278, the inch mark 0.355) and, under it, an
    // upright "7 9/16"" (3.135 em), both 9 units high: the upright, written after, moves along
    // its line till its end leaves the level text's inked box, which reached a fifth of the
    // height (1.8) under its base line. Two boxes meeting by the slack (0.02 of 9, 0.18) read
    // apart, and the upright's length measured to whole units (25 for 3.135 em of an em of
    // 9 / 1.117 = 8.06, 25.26) prints 0.13 past its box at each end: 1.8 - 0.18 - 0.13 = 1.49
    // left for a descent of 0.212 em, 1.71 (0.19 of the height): the letters met by 0.22 unit,
    // some 5 printer pixels (21.6 a unit), 6 as the page rounds them. A moved text standing
    // the slack and a unit clear (screen and page print each text at its whole units), the
    // upright steps on clear of it.
    {"bay hip, a level length over an upright one", "Bay Roof", false, "Bay Hip",
     "choose \"Bay Roof\" on the toolbar\n"
     "LWFascia(0) <- \"0\"\" Tab \"0\"\" Enter\n"
     "click chkSeat(0)\n"
     "FtSeat(0) <- \"2\"\" Tab\n"
     "FtOverhang(0) <- \"2\"\" Tab\n"
     "view tab 3 clicked\n"
     "view tab 0 clicked\n"
     "LWSlope(0) <- \"0.089\" Tab \"12\" Enter\n"
     "FtProjection <- \"44\" Tab\n"
     "FtFace <- \"218 7/8\"\" Tab\n"
     "FtBayAngle <- \"45\" Tab\n"},
    // An unequal span valley at 50/12 (its overhang refused): the short valley's drawing is
    // tall and some six text heights wide, and the level run "20'-1 5/8"" under the plumb
    // line at the ridge end is its left edge. The valley's upright length stands over its
    // right end; up or down it still covers that or leaves its line by three heights, forward
    // it leaves the drawing: a height back along its line, past the drawing's left edge, it
    // is free.
    {"steep unequal span valley, run at the drawing's edge", "Unequal Span Valley", false, "Short Valley",
     "choose \"Unequal Span Valley\"\n"
     "FtOverhang(0) <- \"100000\" Tab\n"
     "LWFascia(0) <- \"1\"\" Tab \"9\"\" Enter\n"
     "LWSlope(0) <- \"5000%\" Tab \"12\" Enter\n"
     "FtSpan(0) <- \"40.75\" Tab\n"},
    // A dutch hip whose fascia has no depth: its plumb dimension of no length is drawn level,
    // its line set off above the tail's point, and its "0"" written by that point, some three
    // heights under the line: it labels the point.
    {"dutch hip, fascia of no depth", "Dutch Hip", false, "Dutch Common",
     "choose \"Dutch Hip\"\n"
     "click chkHeel(0)\n"
     "FtHeel(0) <- \"1 13/16\"\" Tab\n"
     "LWFascia(0) <- \"0\"\" Tab \"0'-0\"\" Enter\n"
     "view tab 0 clicked\n"
     "menu mnuSettingsDegrees\n"
     "LWRezude(0) <- \"1.5\" Tab \"2 1/2\" Enter\n"
     "FtOverhang(0) <- \"2 1/4\" Tab\n"
     "cboDegrees(0) <- \"16.26\" Enter\n"
     "FtSpan(2) <- \"5 1/8\" Tab\n"},
    // A dutch hip left by a switch of units with a common's seat of 11'-6 1/2", longer than
    // its run of 1'-3" to the ridge cut (the dutch span 1'-6 1/2" less the 3 1/2" ridge): the
    // heel's dimension writes "(seat too long)" in its place, level across the tail, and the
    // upright "5 1/8"" beside it moves down its line past it. Its first free place stood its
    // end a hair (about a hundredth of its height, within the rule's slack) into the why's
    // descent, which the page, rounding both to its pixels, printed 3 pixels deep. A text
    // moved stands clear of the texts it moves past.
    {"dutch hip whose seat is too long, dutch common", "Dutch Hip", false, "Dutch Common",
     "choose \"Dutch Hip\"\n"
     "view tab 4 clicked\n"
     "menu mnuSettingsDegrees\n"
     "Settings > Metric, then back, and the roof type chosen again\n"
     "LWRidge <- \"3.5\" Tab \"7.25\"\" Enter\n"
     "FtSpan(2) <- \"1'-6 1/2\"\" Tab\n"
     "FtSpan(0) <- \"153.875\" Tab\n"},
    // A blind valley of 3/12 over 7/12 on a span of 15 1/2": a jack so short that its page's
    // text is a few recorded units high (7), each text printing up to half a unit from where it
    // was placed. The upper end's angle note, 75.96 degrees (90 - atan(3/12)), starting right of
    // that end and lifted by the font size, stood under the top edge's turned "1/16"" a
    // twentieth of a unit clear of its descent, which the rounding of both closed. The note
    // stands a unit and the slack clear of the texts as they print.
    {"small blind valley jack, angle note under the top edge", "Blind Valley", false, "Jack Rezude",
     "choose \"Blind Valley\"\n"
     "view tab 0 clicked\n"
     "LWSlope(0) <- \"3\" Tab \"12\" Enter\n"
     "LWSlope(2) <- \"7\" Tab \"12\" Enter\n"
     "FtSpan(0) <- \"15.5\" Tab\n"},
    // The same roof's ridge board stands 1 3/4" above the plates, less than it is deep, so its
    // bottom edge has no length: the sheet writes that edge's "0"" at the board's end, where
    // the upright "1 3/4"" of the end's height stands. The "0"" covered it and moved along its
    // line to the first place the rule reads as apart, on a page whose text is a few canvas
    // units high; each printed at its whole units, into the other.
    {"small blind valley ridge, bottom edge's length by the rise", "Blind Valley", false, "Ridge",
     "choose \"Blind Valley\"\n"
     "view tab 0 clicked\n"
     "LWSlope(0) <- \"3\" Tab \"12\" Enter\n"
     "LWSlope(2) <- \"7\" Tab \"12\" Enter\n"
     "FtSpan(0) <- \"15.5\" Tab\n"},
    // A long metric bastard hip (803/1000 from 1040/1000 main, 1262/1000 at the end, run
    // 39450): its Hip Rezude page sets the bevel sketch upright 4 text heights left of the
    // drawing, and the notes right of the strip, 3033 canvas units long where those 4 heights
    // are 2448, reach into the drawing's top left under the bold slope title. The top note's
    // top stands below the title's foot but within the title's descent (the "/" of
    // " 803/1000"), which prints: the notes stand a text height short of the drawing.
    {"long metric bastard hip, bevel note under the slope title", "Hip", true, "Hip Rezude",
     "choose \"Hip\"\n"
     "view tab 2 clicked\n"
     "menu mnuHipLayoutCorners\n"
     "view tab 0 clicked\n"
     "LWSlope(0) <- \"1040\" Tab \"1000\" Enter\n"
     "LWSlope(2) <- \"1262\" Tab \"1000\" Enter\n"
     "FtSpan(0) <- \"39450\" Tab\n"},
    // A dual slope with both kneewalls (the front's at 73" = 6'-1", the rear's at 28 9/16" =
    // 2'-4 9/16") and a rear overhang of 8333'-4" (100000"): the page shrinks the drawing to
    // fit that overhang, and the kneewalls' runs, drawn a few pixels long, are shorter than
    // their texts. Both texts stand beside their arrows, right of them, on the kneewalls'
    // line, where the front's leaves no free place within three heights of the rear's line:
    // the rear's run takes a line of its own under the runs'.
    {"dual slope kneewalls shorter than their texts, design", "Dual Slope", false, "Design",
     "choose \"Dual Slope\" on the toolbar\n"
     "click chkKneewall(0)\n"
     "FtKneewall(0) <- \"73\"\" Tab\n"
     "input page 1\n"
     "LWRezude(1) <- \"0'-1 1/2\"\" Tab \"11 1/4\"\" Enter\n"
     "click chkKneewall(1)\n"
     "FtKneewall(1) <- \"28.5625\" Tab\n"
     "FtOverhang(1) <- \"8333'-4\"\" Tab\n"
     "input page 0\n"
     "click chkHeel(0)\n"
     "FtHeel(0) <- \"4.25\" Tab\n"
     "input page 1\n"
     "LWSlope(1) <- \"11.25\" Tab \"12\" Enter\n"
     "view tab 2 clicked\n"},
    // A small bastard hip (6.5/12 main, 13/12 end, span 36 1/2", 3/4" x 3 1/2" rezudes): the
    // Hip End Common page plays a drawing 340 units tall into 7658 printer pixels, 22.5 pixels
    // a unit. The overhang's "5"" and the "1'-3 3/8"" beside it stand on the drawing's foot,
    // their base line at -78.51 units, which the recording makes whole, -79: they print half a
    // unit (11 pixels) lower than placed, their descent (34 of their 180 pixels) under that.
    // The title under them stands clear of the texts as they print, not of their canvas places.
    {"small bastard hip, title under the hip end common's lengths", "Hip", false, "Hip End Common",
     "choose \"Hip\"\n"
     "toolbar button \"Plumb\" clicked\n"
     "click chkHeel(0)\n"
     "view tab 0 clicked\n"
     "LWRezude(0) <- \"0.75\"\" Tab \"3.5\"\" Enter\n"
     "FtOverhang(0) <- \"5\" Tab\n"
     "LWSlope(0) <- \"6.5\" Tab \"12\" Enter\n"
     "LWSlope(2) <- \"13\" Tab \"12\" Enter\n"
     "FtSpan(0) <- \"36.5\" Tab\n"},
    // A blind valley at 98.196/12 of 1/2" x 8'-4" rezudes, the addition at its default slope:
    // the Design sketch's labels are placed by its fixed isometric figure (x at 30 degrees,
    // z at 330, so a point's height is y + x/2 - z/2, times the sketch's scale k = 10): the
    // jack's leader starts midway between (144, 0, 0) and (72, 48, 0), heights 72 and 84,
    // and rises 24; the main roof's starts 12 above (72, 48, -72), height 120, and rises 24.
    // Each label stands T / 2 under its leg, so "Main Roof" stands 120 + 36 - (78 + 24) = 54,
    // 540 units, above "Jack Rezude". The plumb cut's margin makes the page's text 551 units
    // high: the two cover each other by 11 units, under the 2 % of 551 (11.02) the rule
    // reads as apart, and printed each at its whole units they came to 5 of 228 page units
    // into each other. The main roof's label stands the slack and a unit clear.
    {"steep blind valley, main roof's label over the jack's", "Blind Valley", false, "Design",
     "choose \"Blind Valley\" on the toolbar\n"
     "LWRezude(0) <- \"0'-0 1/2\"\" Tab \"8'-4\"\" Enter\n"
     "view tab 0 clicked\n"
     "LWSlope(0) <- \"98.196\" Tab \"12\" Enter\n"},
    // A metric custom gambrel, its top at 10236/1000 and its bottom at 1/1000: the joint's
    // note atan(1000 / 10236) = 5.58 degrees, "5.58º", stands at the top of the top member's
    // drawing, right of the joint, and the bold title " 10236/1000" (360 twips to the
    // note's 240: 1.5 of its height) hangs from that top one margin in from the left. The
    // title's end came 55.2 units into the note, 2769 high, under the 2 % (55.4) the rule
    // reads as apart; printed each at its whole units, they stood 4 page units into each
    // other. The title stands on the note.
    // (Typed, the bottom's 1/1000 is refused now: its seat of 92000 mm runs past its 302 mm
    // run. The roof opens from the project its entries saved.)
    {"metric gambrel top at the slope's bound, title by the joint's note", "Gambrel Roof", true, "Gambrel Top",
     "open a project saved with \"Units=1;Degrees=0;Degrees0=84.420229;Degrees1=5.710593;"
     "Degrees2=0.0572957604;RezudeType=13;Slope=1;Span=315;Overhang=300;Heel=92.00005;Seat=92000.05;"
     "FasciaThickness=38;FasciaHeight=140;RidgeThickness=19;RidgeDepth=290;Thickness=38;Depth=184;"
     "HipValThickness=38;HipValDepth=184;HeelLocked=0;SeatLocked=0;SquareCutFascia=False;"
     "PlumbCutFascia=False;LevelCutFascia=True;Kneewall1=0;Kneewall2=0;GambrelType=Custom;"
     "Purlins=Purlins;UpperSlope=10236;LowerSlope=1;UpperSpan=2970 mm;LowerSpan=3600 mm;"
     "UpperHeight=15200 mm;LowerHeight=92 mm;UpperFascia=;FasciaHeight1=140\"\n"},
    // A steep metric octagon, 50000/1000 (88.85 degrees) over a run of 7971 and a hip run of
    // 10330, 76 x 184 rezudes: on the longest jack's page its ridge's angle note "1.15º" stands
    // at the top of the drawing by the end of the bold slope title " 50000/1000" hung from that
    // top. The title read the note apart within the rule's slack, and the page, writing each
    // at its whole units, printed them 3 page units into each other (the title 4793..6005
    // across, 662..906 down; the note 5738..6073, 903..1065). The title stands on the note.
    {"steep metric octagon, longest jack's title by the ridge note", "Octagon", true, "Longest Jack",
     "choose \"Octagon\"\n"
     "view tab 3 clicked\n"
     "view tab 0 clicked\n"
     "LWRezude(0) <- \"76 mm\" Tab \"184\" Enter\n"
     "LWSlope(0) <- \"50000\" Tab \"1000\" Enter\n"
     "FtSpan(0) <- \"7971\" Tab\n"
     "FtSpan(2) <- \"1033 cm\" Tab\n"},
    // A metric common gable of 76 x 140 rezudes at 322/1000 with a kneewall and a seat: the
    // tail note atan(1000 / 322) = 72.15 degrees, "72.15º", hangs left of the tail end just
    // over the dimension text "640" written before it. On the page's canvas (a line 35 units
    // high) the note's bottom came 0.205 units into the descent of "640" (a fifth of its
    // height above its box), under the rule's slack of 0.02 x 35 = 0.7, so the note read it
    // apart and stayed; the page, writing each at its whole units, printed them 3 page units
    // into each other ("640" 4172..4372 down, the note 4369..4569). The note steps past it.
    {"metric common gable, tail note over a dimension text", "Common Gable", true, "Design",
     "choose \"Common Gable\"\n"
     "LWRidge <- \"38\" Tab \"286 mm\" Enter\n"
     "click chkKneewall(0)\n"
     "FtKneewall(0) <- \"1989 mm\" Tab\n"
     "LWRezude(0) <- \"76\" Tab \"14 cm\" Enter\n"
     "click chkSeat(0)\n"
     "FtSeat(0) <- \"171\" Tab\n"
     "view tab 0 clicked\n"
     "FtOverhang(0) <- \"89\" Tab\n"
     "LWSlope(0) <- \"322\" Tab \"1000\" Enter\n"
     "FtSpan(0) <- \"518\" Tab\n"},
};

void PrintTo(const KnownPage& page, std::ostream* os) { *os << page.name; }

class KnownPageTexts : public PageTexts, public testing::WithParamInterface<KnownPage> {};

TEST_P(KnownPageTexts, ItsPageReadable)
{
    const KnownPage& known = GetParam();
    RoofCase c{known.roof, 0, known.metric, 0, 0, {}};
    for (std::size_t i = 0; i < input::kRoofTypes.size(); ++i)
        if (std::string(input::kRoofTypes[i].text) == known.roof)
            c.roofIndex = static_cast<int>(i);
    std::istringstream in(known.steps);
    for (std::string line; std::getline(in, line);) {
        const std::optional<Step> step = StepOf(line);
        ASSERT_TRUE(step) << line;
        c.steps.push_back(*step);
    }
    workedByHand_ = true;
    ExpectPagesReadable(c, known.tab);
}

INSTANTIATE_TEST_SUITE_P(Pages, KnownPageTexts, testing::ValuesIn(kKnownPages),
                         [](const testing::TestParamInfo<KnownPage>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name;
                         });

} // namespace
} // namespace e2e_test::round_trip
