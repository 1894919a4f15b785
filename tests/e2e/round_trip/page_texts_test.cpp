// Every printed page readable: for seeded random roofs of every roof type in both unit systems
// (the roof drawer's, with slopes at their bounds and lengths at their edges among them) and for
// roofs at the slopes' bounds and with long rows, every view tab printed: no two texts of the
// page cover one another, and every text lies whole within the printable area. The texts are
// seen as the printer draws them (platform/page_texts.h), boxed by the font's metrics at the
// printer's resolution.
//
//   SPARVIK_PAGE_TEXTS_ROOFS  random roofs per roof type and unit system (default kPageRoofsPerType);
//   SPARVIK_PAGE_TEXTS_SEED   another seed.
#include <QFile>

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "common/cp1252.h"
#include "common/numbers.h"
#include "drawing/font_engine.h"
#include "drawing/text_room.h"
#include "dxfwriter/dim_points.h"
#include "input/roof_types.h"
#include "platform/printer_object.h"
#include "tests/e2e/round_trip/roof_drawer.h"
#include "tests/e2e/round_trip/roof_window.h"
#include "tests/support/page_texts.h"

namespace e2e_test::round_trip {
namespace {

constexpr int kPageRoofsPerType = 1;
constexpr uint64_t kPageTextsSeed = 20261217;

// The dimensions of a printed page: their records, text size and scale.
struct PageDimensions {
    dxfwriter::DimPoints records;
    float textSize = 0, scale = 0;
};

// A dimension's text further than this many text heights from its own dimension line. Short
// dimensions' texts set beside their arrows by their first placement stand up to 3.75 heights
// off (a dual slope rear's "18", a steep dutch hip common's "140"): four holds those, and
// catches a text set by a long offset (80 heights off on the flattest dutch hip's heel).
constexpr double kNearItsLine = 4;

// Each dimension text of the page that stands further than kNearItsLine heights from its own
// dimension line (from the start of its third segment, the line or its first tail, to the end
// of its fourth, the line or its second tail): the text boxed in the standard font at the
// text size, centred on its base line at its point and turned by its angle, on either side of
// that line (the page's y may run either way), the nearer taken.
std::vector<std::string> FarFromTheirLines(const PageDimensions& d)
{
    std::vector<std::string> far;
    if (!(d.scale > 0) || !(d.textSize > 0))
        return far;
    drawing::LogFont font;
    font.SetFaceName("Arial");
    font.height = common::ToInt32(common::RoundHalfEven(d.textSize));
    const double height = (drawing::MetricsOf(font).ascent + drawing::MetricsOf(font).descent) / d.scale;
    const auto& r = d.records;
    for (std::size_t k = 0; k + dxfwriter::kDimRecordItems <= r.size(); k += dxfwriter::kDimRecordItems) {
        auto n = [&](std::size_t i) { return r[k + i].IsText() ? 0.0 : r[k + i].Number(); };
        const std::size_t at = dxfwriter::kDimSegments * 4;
        const std::string text = r[k + at + 2].IsText() ? r[k + at + 2].Text() : "";
        if (text.empty())
            continue;
        const double length = drawing::TextAdvance(font, common::ToCp1252(text)) / d.scale;
        double nearest = 1e300;
        for (const double side : {0.0, -height}) {
            const drawing::TurnedBox box =
                drawing::TextBoxAt(n(at), n(at + 1), n(at + 3), length, height, -length / 2, side);
            nearest = std::min(nearest, drawing::DistanceToSegment(box, n(8), n(9), n(14), n(15)));
        }
        const double heights = nearest / (d.textSize / d.scale);
        if (heights > kNearItsLine) {
            std::ostringstream o;
            o << "the dimension text \"" << text << "\" stands " << heights << " text heights from its line";
            far.push_back(o.str());
        }
    }
    return far;
}

class PageTexts : public RoofWindow {
protected:
    PageTexts() { painted = false; }

    // Every view tab clicked and printed (or only the tab of that caption): what is wrong with
    // each page, named by its tab.
    std::vector<std::string> PagesFaults(const std::string& only = {})
    {
        std::vector<std::string> faults;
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
            PageDimensions dimensions;
            {
                sparvik_test::PageTextsSeen seen;
                // The page's dimension records, as the sheet left them while the page prints.
                platform::WitnessPageTexts([&](const platform::PageText& t) {
                    if (seen.texts.empty())
                        dimensions = PageDimensions{State().colDimPoints.value_or(dxfwriter::DimPoints{}),
                                                    State().m_DimTextSize, State().scalefactor};
                    seen.texts.push_back(t);
                });
                PrintTo(pdf);
                texts = std::move(seen.texts);
            }
            if (texts.empty())
                faults.push_back(caption + ": no page printed");
            else
                ++pages;
            for (const std::string& f : sparvik_test::PageTextFaults(texts))
                faults.push_back(caption + ": " + f);
            for (const std::string& f : FarFromTheirLines(dimensions))
                faults.push_back(caption + ": " + f);
        }
        return faults;
    }

    // The roof typed into a new window, every page printed (or the page of that tab): no
    // fault.
    void ExpectPagesReadable(const RoofCase& roof, const std::string& only = {})
    {
        const std::string log = TypeAfresh(roof);
        SCOPED_TRACE(roof.Name() + ", steps:\n" + log);
        const int before = pages;
        const std::vector<std::string> faults = PagesFaults(only);
        EXPECT_GT(pages, before) << "no page printed";
        std::string all;
        for (const std::string& f : faults)
            all += "\n  " + f;
        EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << all;
    }

    int pages = 0; // printed and checked
};

uint64_t PageSeedOfTheRun()
{
    if (const char* text = std::getenv("SPARVIK_PAGE_TEXTS_SEED"))
        return std::strtoull(text, nullptr, 10);
    return kPageTextsSeed;
}

int PageRoofsOfTheRun()
{
    if (const char* text = std::getenv("SPARVIK_PAGE_TEXTS_ROOFS"))
        return std::max(0, std::atoi(text));
    return kPageRoofsPerType;
}

class RandomPageTexts : public PageTexts, public testing::WithParamInterface<TypeAndUnits> {};

TEST_P(RandomPageTexts, EveryPageReadable)
{
    const TypeAndUnits& which = GetParam();
    const std::string roof = input::kRoofTypes[static_cast<std::size_t>(which.roofIndex)].text;
    const uint64_t seed = PageSeedOfTheRun();
    for (int n = 0; n < PageRoofsOfTheRun(); ++n) {
        RoofCase c{roof, which.roofIndex, which.metric, n, seed, {}};
        Draw d(RoofSeed(seed, which.roofIndex, which.metric, n));
        c.steps = DrawRoof(d, roof, which.metric);
        ExpectPagesReadable(c);
    }
    std::cout << "[ PAGES ] " << pages << " pages checked\n";
}

INSTANTIATE_TEST_SUITE_P(EveryRoofType, RandomPageTexts, testing::ValuesIn(EveryTypeAndUnits()), TypeAndUnitsName);

// Roofs whose pages once printed a text over another or past the page's edge, typed as a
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
    // long offset sets far right of the drawing.
    {"dutch hip at the flattest, dutch common", "Dutch Hip", false, "Dutch Common",
     "menu mnuSettingsDegrees\n"
     "choose \"Dutch Hip\"\n"
     "cboDegrees(0) <- \"0.06\" Enter\n"},
    {"dutch hip at the flattest, dutch hip", "Dutch Hip", false, "Dutch Hip",
     "menu mnuSettingsDegrees\n"
     "choose \"Dutch Hip\"\n"
     "cboDegrees(0) <- \"0.06\" Enter\n"},
    // A bay of 0.05 in 12: short heights dimensioned with a long offset; each text beside its
    // own line.
    {"flat bay", "Bay Roof", false, "",
     "choose \"Bay Roof\"\n"
     "LWSlope(0) <- \"0.05\" Tab \"12\" Enter\n"},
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
    // length.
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
     "FtSpan(1) <- \"0\" Tab\n"
     "FtOverhang(1) <- \"0 7/8\" Tab\n"
     "input page 0\n"
     "spin FtSpan(0) up 1\n"
     "click chkKneewall(0)\n"
     "FtKneewall(0) <- \"88\" Tab\n"
     "FtOverhang(0) <- \"14\" Tab\n"},
    // A metric dual slope whose rear heel (198) stands over its seat cut: the heel's and the
    // seat's dimensions at the tail.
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
    // rows one under the other.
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
     "FtHeel(0) <- \"0\" Tab\n"
     "FtOverhang(0) <- \"644\" Tab\n"},
    // A hip whose run is a whole number of spacings: "Common" and the length of the jack on
    // the ridge end's line, on one baseline.
    {"imperial hip layout common", "Hip", false, "Layout",
     "choose \"Hip\"\n"
     "menu mnuSettingsDegrees\n"
     "LWHipVal <- \"4\" Tab \"1'-0\"\" Enter\n"},
    // A metric bastard hip (1947/1000 at the hip end): the length of the hip end's last jack,
    // right of the ridge end, reached into the notes' column.
    {"metric bastard hip layout notes", "Hip", true, "Layout",
     "choose \"Hip\"\n"
     "FtOverhang(0) <- \"193\" Tab\n"
     "LWSlope(2) <- \"1947\" Tab \"1000\" Enter\n"
     "FtSpan(0) <- \"7182\" Tab\n"},
    // A custom gambrel of a 3" x 100" member: the top rezude's bottom cut angle (on purlins)
    // on the joint's height dimensioned beside it.
    {"deep gambrel top", "Gambrel Roof", false, "Gambrel Top",
     "choose \"Gambrel Roof\"\n"
     "menu mnuGambrelCustom\n"
     "LWRezude(0) <- \"3\"\" Tab \"100\" Enter\n"
     "menu mnuSettingsDegrees\n"},
    // A metric valley of run 1 with a 486 mm overhang: the bevel sketch's two "45º bevels",
    // each by its end of the short bar, on one line.
    {"short metric valley", "Valley", true, "Valley Rezude",
     "choose \"Valley\" on the toolbar\n"
     "LWSlope(0) <- \"1399\" Tab \"1000\" Enter\n"
     "FtOverhang(0) <- \"486 mm\" Tab\n"
     "click chkHeel(0)\n"
     "FtHeel(0) <- \"0\" Tab\n"
     "LWRezude(0) <- \"20\" Tab \"184\" Enter\n"
     "FtSpan(0) <- \"1\" Tab\n"},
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
    // Metric dual slopes whose Design page wrote a slope note over a text: the rear's, ending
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
