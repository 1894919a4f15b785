// Roofs saved and opened again in a new window, through the real main window: the roof a
// carpenter typed comes back as the same roof, every text of the panel and every input of
// the rezudes, and draws, prints and exports the same figures; a bay file that typing would
// refuse is refused when opened, and a reopened bay refuses what typing refuses.
// - A bay saved before its four dimensions are in (a blank bay, a bay with only its face, a
//   bay after a gable's run, overhang, rise and depth) opens with its rise, run, overhang and
//   lumber as saved and its bay fields empty, not with the unit switch's defaults, also where
//   a lock box took the focus from the empty projection.
// - The dutch hip's second rezude holds the dutch run its field shows, new and reopened.
// - The one-rezude roofs reopen with the second rezude a new window has (no figure reads it).
// - The crossing and sign rules of a bay hold for typed, worked-out and loaded values alike.
// - A dutch run of 0, or one longer than the main run, is refused typed and loaded alike, as
//   is a main run whose end, twice as wide, is longer than a bay field takes; a
//   dutch hip file opens with the dutch end its main run makes, whatever face, back and angle
//   it holds.
// - A bay of three dimensions opens with the fourth worked out, as the three typed show it:
//   one saved while its worked-out field is released by a click too, and one with a 0 typed
//   for a dimension; a bay reset by its button is saved as no bay.
// - A reopened bay's projection, worked out from the other three, is shown and kept as a
//   worked-out field is.
// - Keys typed after an Open go to a field the roof shows, not to one a lock or kneewall box the
//   load set gave the focus to.
#include <QFile>
#include <QPushButton>

#include <map>

#include "app/menu_table.h"
#include "common/numtext.h"
#include "document/field_rules.h"
#include "figures/cut_faults.h"
#include "input/panel_controls.h"
#include "tests/support/file_bytes.h"
#include "tests/support/project_keys.h"
#include "tests/support/pdf_words.h"
#include "window_driver.h"

namespace e2e_test {
namespace {

// What one tab gave: its drawing on screen, its DXF file and the words of its page.
struct TabFigures {
    std::string caption;
    ViewLeft screen;
    std::string dxf;
    std::vector<std::string> page;
};

class ReopenedRoof : public WindowDriver {
protected:
    // Every text of the input panel and the bay bar the roof shows, and the first run, which
    // the bay hides but keeps for the next roof.
    std::map<std::string, std::string> PanelTexts()
    {
        input::InputPanel& p = Panel();
        std::map<std::string, std::string> t;
        const auto shown = [&](const QWidget& w) { return w.isVisibleTo(window.get()); };
        const auto length = [&](const std::string& name, controls::MzrText& f, bool always = false) {
            if (always || shown(f))
                t[name] = f.Text().toStdString();
        };
        const auto pair = [&](const std::string& name, controls::LWCombo& c) {
            if (shown(c))
                t[name] = c.LeftText().toStdString() + " | " + c.RightText().toStdString();
        };
        const auto list = [&](const std::string& name, QComboBox& c) {
            if (shown(c))
                t[name] = c.currentText().toStdString();
        };
        for (int i = 0; i < 3; ++i) {
            const std::string n = "(" + std::to_string(i) + ")";
            length("FtSpan" + n, p.FtSpan(i), i == 0);
            pair("LWSlope" + n, p.LWSlope(i));
            list("cboDegrees" + n, p.cboDegrees(i));
        }
        for (int i = 0; i < 2; ++i) {
            const std::string n = "(" + std::to_string(i) + ")";
            length("FtOverhang" + n, p.FtOverhang(i));
            length("FtHeel" + n, p.FtHeel(i));
            length("FtSeat" + n, p.FtSeat(i));
            length("FtRidge" + n, p.FtRidge(i));
            length("FtKneewall" + n, p.FtKneewall(i));
            pair("LWRezude" + n, p.LWRezude(i));
            pair("LWFascia" + n, p.LWFascia(i));
        }
        length("FtLastCommon", p.FtLastCommon());
        length("FtProjection", p.FtProjection());
        length("FtFace", p.FtFace());
        length("FtBack", p.FtBack());
        length("FtBayAngle", p.FtBayAngle());
        pair("LWRidge", p.LWRidge());
        pair("LWHipVal", p.LWHipVal());
        list("cboSpacing", p.cboSpacing());
        return t;
    }

    // Every input of a rezude, as the project file writes a number; not the member kind,
    // which follows the tab shown. A bay has no hip end of its own: its hip-end slope and
    // angle are what the last common calculation left (the main slope and angle), the file
    // keeps the angle only as the hidden hip-end list shows it, and no figure of the bay
    // reads them. They are left out for the bay.
    std::map<std::string, std::string> Inputs(const CRezude& r)
    {
        std::map<std::string, std::string> in;
        const auto n = [&](const char* name, float v) {
            in[name] = common::GeneralNumber(static_cast<double>(v), common::kSingleDigits, '.');
        };
        n("Span", r.Span());
        n("Slope", r.Slope());
        n("degrees", r.degrees());
        n("Overhang", r.Overhang());
        n("Kneewall", r.Kneewall());
        n("spacing", r.spacing());
        n("Thickness", r.Thickness());
        n("Depth", r.Depth());
        n("HipValThickness", r.HipValThickness());
        n("HipValDepth", r.HipValDepth());
        n("RidgeThickness", r.RidgeThickness());
        n("RidgeDepth", r.RidgeDepth());
        n("FasciaThickness", r.FasciaThickness());
        n("FasciaHeight", r.FasciaHeight());
        n("Heel", r.Heel());
        n("Seat", r.Seat());
        if (State().RoofType != 5) {
            n("HipEndSlope", r.HipEndSlope());
            n("HipEndDegrees", r.HipEndDegrees());
        }
        n("m_Projection", r.m_Projection);
        n("m_Face", r.m_Face);
        n("m_Back", r.m_Back);
        n("m_BayAngle", r.m_BayAngle);
        in["HeelLocked"] = r.HeelLocked() ? "1" : "0";
        in["SeatLocked"] = r.SeatLocked() ? "1" : "0";
        in["OverhangsEqual"] = r.OverhangsEqual() ? "1" : "0";
        in["Units"] = std::to_string(r.Units());
        return in;
    }
    CRezude& R2() { return *State().Rezude2; }

    // The keys whose values differ, with both values.
    static std::vector<std::string> Differences(const std::map<std::string, std::string>& was,
                                                const std::map<std::string, std::string>& now)
    {
        std::vector<std::string> out;
        for (const auto& [key, value] : was) {
            const auto it = now.find(key);
            const std::string other = it == now.end() ? "(missing)" : it->second;
            if (other != value)
                out.push_back(key + ": was \"" + value + "\", now \"" + other + "\"");
        }
        for (const auto& [key, value] : now)
            if (!was.count(key))
                out.push_back(key + ": was (missing), now \"" + value + "\"");
        return out;
    }


    // Saved under the project's own name (so the pages' header reads the same), the window
    // closed, a new one started and the project opened. The file's bytes as saved.
    std::string SaveAndReopen()
    {
        const std::string project = Scratch("Untitled.rft");
        QFile::remove(QString::fromStdString(project));
        SaveProjectAs(project);
        EXPECT_TRUE(QFile::exists(QString::fromStdString(project)));
        EXPECT_EQ(Errors(), std::vector<std::string>{}) << "saving";
        const std::string bytes = sparvik_test::ReadBytes(project);
        window->close();
        Start();
        OpenProject(project);
        EXPECT_EQ(Errors(), std::vector<std::string>{}) << "opening";
        return bytes;
    }

    // The roof held now comes back after Save As and Open in a new window: every text the
    // panel shows, every input of the first rezude, and those of the second that `second`
    // names (all when empty). Returns the file's bytes.
    std::string ExpectSameAfterReopening(const std::vector<std::string>& second = {})
    {
        const auto panel = PanelTexts();
        const auto r1 = Inputs(R1());
        auto r2 = Inputs(R2());
        const auto only = [&second](std::map<std::string, std::string> all) {
            if (second.empty())
                return all;
            std::map<std::string, std::string> kept;
            for (const std::string& key : second)
                kept[key] = all[key];
            return kept;
        };
        const std::string bytes = SaveAndReopen();
        EXPECT_EQ(Differences(panel, PanelTexts()), std::vector<std::string>{}) << "panel";
        EXPECT_EQ(Differences(r1, Inputs(R1())), std::vector<std::string>{}) << "Rezude1";
        EXPECT_EQ(Differences(only(r2), only(Inputs(R2()))), std::vector<std::string>{}) << "Rezude2";
        return bytes;
    }

    // The dutch plan spaces its figures by what its drawing before left: drawn again until
    // it comes to rest.
    void DrawUntilAtRest(input::TabStrip& tabs, int tab)
    {
        ViewLeft was = Snapshot(State());
        for (int i = 0; i < 6; ++i) {
            ClickTab(tabs, tab == 0 ? 1 : 0);
            ClickTab(tabs, tab);
            const ViewLeft now = Snapshot(State());
            if (now == was && now.SameDrawing(was))
                return;
            was = now;
        }
        ADD_FAILURE() << "the view still draws otherwise: " << was;
    }

    // Every tab clicked, drawn, exported and (where pdftotext reads pages) printed.
    std::vector<TabFigures> EveryTab(const std::string& pass, bool print = true)
    {
        std::vector<TabFigures> figures;
        input::TabStrip& tabs = *window->viewTabs();
        for (int tab = 0; tab < tabs.TabCount(); ++tab) {
            SCOPED_TRACE(pass + " tab " + std::to_string(tab));
            ClickTab(tabs, tab);
            if (tab == 0 && State().RoofType == 8)
                DrawUntilAtRest(tabs, tab);
            TabFigures f{tabs.TabCaption(tab).toStdString(), Snapshot(State()), {}, {}};
            const std::string dxf = Scratch(pass + std::to_string(tab) + ".dxf");
            ExportTo(dxf);
            f.dxf = sparvik_test::ReadBytes(dxf);
            EXPECT_FALSE(f.dxf.empty());
            if (print && sparvik_test::HasPdfToText()) {
                const std::string pdf = Scratch(pass + std::to_string(tab) + ".pdf");
                PrintTo(pdf);
                for (const sparvik_test::PdfWord& w : sparvik_test::PdfWords(QString::fromStdString(pdf)))
                    f.page.push_back(w.text);
                EXPECT_FALSE(f.page.empty());
            }
            EXPECT_EQ(Errors(), std::vector<std::string>{});
            figures.push_back(std::move(f));
        }
        ClickTab(tabs, 0);
        return figures;
    }
    static void ExpectSameFigures(const std::vector<TabFigures>& was, const std::vector<TabFigures>& now)
    {
        ASSERT_EQ(now.size(), was.size());
        for (std::size_t tab = 0; tab < was.size(); ++tab) {
            SCOPED_TRACE("tab " + std::to_string(tab) + " " + was[tab].caption);
            EXPECT_EQ(now[tab].caption, was[tab].caption);
            EXPECT_TRUE(now[tab].screen.SameDrawing(was[tab].screen)) << was[tab].screen << "\n" << now[tab].screen;
            EXPECT_EQ(FirstDifference(was[tab].dxf, now[tab].dxf), "") << "the DXF";
            EXPECT_EQ(now[tab].page, was[tab].page) << "the page";
        }
    }

    // The bay chosen and its common slope made 6/12 (500/1000), where the commons hold their
    // seats on the bays these cases build. At a new window's 1/12 (100/1000) on 1 1/2" x 7 1/4"
    // (38 x 184) at the default heel, two thirds of the plumb cut, the common's seat is the
    // depth / (3 sin slope) = 7.25 / (3 x 0.083045) = 29.1" (184 / (3 x 0.099504) = 616 mm),
    // past the run to the ridge cut, the projection less the 1 1/2" (38 mm) ledger, of every
    // bay under 30 5/8" (654 mm). At 6/12, sin 26.565 = 0.44721: 7.25 / 1.34164 = 5.40"
    // (184 / 1.34164 = 137 mm), within the 10 1/2" (262 mm) of the shortest bay taken here,
    // 12" (300 mm). The bay's own figures do not depend on the slope.
    void ChooseBayOnASteeperSlope()
    {
        ChooseRoof("Bay Roof");
        const bool metric = State().SlopeDenominator == 1000;
        TypeSlope(Panel().LWSlope(0), metric ? "500" : "6", metric ? "1000" : "12");
        ASSERT_EQ(R1().Slope(), metric ? 500.0f : 6.0f);
    }

    controls::MzrText& BayField(int number)
    {
        input::InputPanel& p = Panel();
        return number == 1 ? p.FtProjection() : number == 2 ? p.FtFace() : number == 3 ? p.FtBack() : p.FtBayAngle();
    }
};

// ---- a bay saved before its dimensions ---------------------------------------------------------------

// What is typed before the bay is saved: on a common gable first (its run, overhang, rise and
// depth stay the first rezude's when the bay is chosen), then into the bay's own fields.
struct BayBeforeDimensions {
    const char* name;
    bool metric;
    bool gableFirst;          // run, overhang, rise and depth typed on a gable before the bay
    std::vector<std::pair<int, const char*>> bayTyped; // 1 projection, 2 face, 3 back, 4 angle
    // The keys the file holds, worked out by hand.
    std::vector<std::pair<const char*, const char*>> saved;
    const char* riseShown; // the rise box, as typed or as the first list row gives it
    const char* lock = nullptr; // the lock box ticked as the bay is chosen: "heel" or "seat"
};

// By hand: 13'-7 3/8" = 13 x 12 + 7.375 = 163.375"; 17 1/4" = 17.25"; the rise typed 7.5 and
// the depth 9.25 as they are; metric 4150, 438, 625 and 235 as typed. A new window's first
// slope row is 1/12 (metric 100/1000). A face of 4' is 48"; metric 1200 and 2400 mm and the
// angle 30 as typed. Not entered is 0.
const BayBeforeDimensions kBaysBeforeDimensions[] = {
    {"after a gable, imperial", false, true, {},
     {{"Span", "163.375"}, {"Overhang", "17.25"}, {"Slope", "7.5"}, {"Depth", "9.25"}, {"Projection", "0"},
      {"Face", "0"}, {"Back", "0"}, {"BayAngle", "0"}},
     "7.5"},
    {"blank, imperial", false, false, {},
     {{"Slope", "1"}, {"Projection", "0"}, {"Face", "0"}, {"Back", "0"}, {"BayAngle", "0"}}, "1"},
    {"blank, metric", true, false, {},
     {{"Slope", "100"}, {"Projection", "0"}, {"Face", "0"}, {"Back", "0"}, {"BayAngle", "0"}}, "100"},
    {"a face typed, imperial", false, false, {{2, "4'"}},
     {{"Slope", "1"}, {"Projection", "0"}, {"Face", "48"}, {"Back", "0"}, {"BayAngle", "0"}}, "1"},
    {"a face and a back typed, metric", true, false, {{2, "1200"}, {3, "2400"}},
     {{"Slope", "100"}, {"Projection", "0"}, {"Face", "1200"}, {"Back", "2400"}, {"BayAngle", "0"}}, "100"},
    {"after a gable, metric", true, true, {{4, "30"}},
     {{"Span", "4150"}, {"Overhang", "438"}, {"Slope", "625"}, {"Depth", "235"}, {"Projection", "0"},
      {"Face", "0"}, {"Back", "0"}, {"BayAngle", "30"}},
     "625"},
    // A lock box's handler takes the focus from the empty projection the bay gives it, in the
    // window and in the load alike. The metric lock holds what its field shows: the plumb cut
    // sqrt(18.4^2 + 184^2) = 184.9177 mm, the heel 2/3 of it, 123.2785, shown 123; the seat
    // (184.9177 - 123.2785) x 1000 / 100 = 616.392, shown 616.
    {"a face typed under a locked heel, metric", true, false, {{2, "1200"}},
     {{"Slope", "100"}, {"Projection", "0"}, {"Face", "1200"}, {"Back", "0"}, {"BayAngle", "0"},
      {"HeelLocked", "1"}, {"Heel", "123"}},
     "100", "heel"},
    {"blank under a locked seat, metric", true, false, {},
     {{"Slope", "100"}, {"Projection", "0"}, {"Face", "0"}, {"Back", "0"}, {"BayAngle", "0"},
      {"SeatLocked", "1"}, {"Seat", "616"}},
     "100", "seat"},
};

TEST_F(ReopenedRoof, ABaySavedBeforeItsDimensionsOpensAsTheRoofSaved)
{
    for (const BayBeforeDimensions& c : kBaysBeforeDimensions) {
        SCOPED_TRACE(c.name);
        StartIn(c.metric);
        if (c.gableFirst) {
            TypeLength(Panel().FtSpan(0), c.metric ? "4150" : "13'7 3/8\"");
            TypeLength(Panel().FtOverhang(0), c.metric ? "438" : "17 1/4\"");
            TypeSlope(Panel().LWSlope(0), c.metric ? "625" : "7.5", c.metric ? "1000" : "12");
            const std::vector<QLineEdit*> lumber = BoxesOf(Panel().LWRezude(0));
            ASSERT_EQ(lumber.size(), 2u);
            TypeInto(lumber[1], c.metric ? "235" : "9.25", Qt::Key_Return);
        }
        ChooseRoof("Bay Roof");
        if (c.lock) {
            QWidget& box = std::string(c.lock) == "heel" ? static_cast<QWidget&>(Panel().chkHeel(0))
                                                         : static_cast<QWidget&>(Panel().chkSeat(0));
            QTest::mouseClick(&box, Qt::LeftButton, {}, box.rect().center());
            QApplication::processEvents();
        }
        for (const auto& [field, text] : c.bayTyped)
            TypeLength(BayField(field), text);
        ASSERT_EQ(Errors(), std::vector<std::string>{});
        const std::string bytes = ExpectSameAfterReopening({"Slope", "degrees"});
        for (const auto& [key, value] : c.saved)
            EXPECT_EQ(sparvik_test::ProjectValue(bytes, key), value) << key;
        EXPECT_EQ(Panel().LWSlope(0).LeftText().toStdString(), c.riseShown);
        // Nothing is worked out: a field typed next works out no other one typed.
        EXPECT_EQ(State().m_BayDerivedField, 0);
        for (int field = 1; field <= 4; ++field) {
            const bool typed = std::any_of(c.bayTyped.begin(), c.bayTyped.end(),
                                           [field](const auto& t) { return t.first == field; });
            EXPECT_EQ(BayField(field).Text().isEmpty(), !typed) << field;
        }
    }
}

// The bay finished after opening: the dimensions typed before the save and those typed after
// it make the bay, worked out as in the window it was begun in. Face 4' saved; back 8' and
// angle 45 typed after opening: projection (96 - 48) / 2 x tan 45 = 24" = 2'-0".
TEST_F(ReopenedRoof, ABayBegunBeforeTheSaveIsFinishedAfterOpening)
{
    StartIn(false);
    ChooseBayOnASteeperSlope();
    TypeLength(Panel().FtFace(), "4'");
    SaveAndReopen();
    TypeLength(Panel().FtBack(), "8'");
    TypeLength(Panel().FtBayAngle(), "45");
    EXPECT_EQ(Panel().FtProjection().Text().toStdString(), "2'-0\"");
    EXPECT_EQ(State().m_BayDerivedField, 1);
    EXPECT_NEAR(R1().m_Projection, 24, 1e-4);
    EXPECT_EQ(R1().m_Face, 48.0f);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// ---- the dutch hip's second rezude -----------------------------------------------------------------------

// A new dutch hip's dutch run is two thirds of its main run: 2/3 x 144" = 96", 2/3 x 3600 mm
// = 2400 mm. Typed: 5'-6" = 66", 1700 mm.
struct DutchRun {
    const char* name;
    bool metric;
    const char* typed; // null: the run the dutch hip starts with
    float run;
    const char* saved;
    bool figures; // every tab's figures compared both ways
};
const DutchRun kDutchRuns[] = {
    {"new, imperial", false, nullptr, 96, "96", true},
    {"typed, imperial", false, "5'6\"", 66, "66", false},
    {"new, metric", true, nullptr, 2400, "2400", false},
    {"typed, metric", true, "1700", 1700, "1700", true},
};

TEST_F(ReopenedRoof, ADutchHipsSecondRezudeHoldsTheDutchRunItsFieldShows)
{
    for (const DutchRun& c : kDutchRuns) {
        SCOPED_TRACE(c.name);
        StartIn(c.metric);
        ChooseRoof("Dutch Hip");
        if (c.typed)
            TypeLength(Panel().FtSpan(2), c.typed);
        ASSERT_EQ(Errors(), std::vector<std::string>{});
        EXPECT_NEAR(Panel().FtSpan(2).Value(), c.run, 1e-3);
        EXPECT_EQ(R2().Span(), c.run);
        EXPECT_EQ(R2().m_Projection, c.run);
        const std::vector<TabFigures> before = c.figures ? EveryTab("new") : std::vector<TabFigures>{};

        const std::string bytes = ExpectSameAfterReopening();
        EXPECT_EQ(sparvik_test::ProjectValue(bytes, "Span2"), c.saved);
        EXPECT_EQ(sparvik_test::ProjectValue(bytes, "Projection"), c.saved);
        EXPECT_EQ(R2().Span(), c.run);
        EXPECT_NEAR(Panel().FtSpan(2).Value(), c.run, 1e-3);
        if (c.figures)
            ExpectSameFigures(before, EveryTab("reopened"));
    }
}

// ---- the second rezude of the one-rezude roofs -------------------------------------------------------------

// The roofs of one rezude leave the second as the window's start or unit switch gives it: the
// slope of the first row of the slope list, 1/12 or 100/1000, with the angle of that row in
// full, atan(1/12) = 4.7636417 degrees, atan(0.1) = 5.7105931.
// A reopened roof holds the same, not the degree list's first row, 1 degree (0.2094608/12,
// 17.45506/1000).
struct OneRezudeRoof {
    const char* roof;
    std::vector<std::pair<int, const char*>> bay; // a bay's dimensions, typed
};
const OneRezudeRoof kOneRezudeRoofs[] = {
    {"Common Gable", {}},
    {"Hip", {}},
    // Face 4', back 10', 45: the projection (120 - 48) / 2 x tan 45 = 36" (metric 1200, 2600:
    // 700 mm), whose run to the ridge cut, 34 1/2" (662 mm) past the ledger, holds the
    // commons' seat at a new window's slope and heel, 29.1" (616 mm).
    {"Bay Roof", {{2, "4'"}, {3, "10'"}, {4, "45"}}},
    {"Blind Valley", {}},
};

TEST_F(ReopenedRoof, TheOneRezudeRoofsReopenWithTheSecondRezudeANewWindowHas)
{
    for (const bool metric : {false, true}) {
        for (const OneRezudeRoof& c : kOneRezudeRoofs) {
            SCOPED_TRACE(std::string(c.roof) + (metric ? " metric" : " imperial"));
            StartIn(metric);
            ChooseRoof(c.roof);
            for (const auto& [field, text] : c.bay)
                TypeLength(BayField(field), metric && field != 4 ? (field == 2 ? "1200" : "2600") : text);
            ASSERT_EQ(Errors(), std::vector<std::string>{});
            EXPECT_EQ(R2().Slope(), metric ? 100.0f : 1.0f);
            EXPECT_FLOAT_EQ(R2().degrees(), metric ? 5.7105931f : 4.7636417f);
            // The whole second rezude where the new window's came through the unit switch too.
            ExpectSameAfterReopening(metric ? std::vector<std::string>{}
                                            : std::vector<std::string>{"Slope", "degrees"});
            EXPECT_EQ(R2().Slope(), metric ? 100.0f : 1.0f);
        }
    }
}

// No tab, page or file of those roofs reads the second rezude's slope: with it at 1 degree,
// as opening left it, each draws, prints, exports and saves the same.
TEST_F(ReopenedRoof, NoFigureOfTheOneRezudeRoofsReadsTheSecondRezudesSlope)
{
    StartIn(false);
    for (const OneRezudeRoof& c : kOneRezudeRoofs) {
        SCOPED_TRACE(c.roof);
        ChooseRoof(c.roof);
        for (const auto& [field, text] : c.bay)
            TypeLength(BayField(field), text);
        // Once round the tabs first: the bay's Design tab gives its common slope otherwise the
        // first time than after its member tabs (" 1/12" and "1/12"), whatever the second
        // rezude holds.
        EveryTab("first", false);
        const std::vector<TabFigures> before = EveryTab("slope-rise-1");
        const std::string project = Scratch("one.rft");
        SaveProjectAs(project);
        const std::string saved = sparvik_test::ReadBytes(project);
        R2().SetSlope(0.2094608f, 1);
        ExpectSameFigures(before, EveryTab("slope-1-degree"));
        SaveProjectAs(project);
        EXPECT_EQ(FirstDifference(saved, sparvik_test::ReadBytes(project)), "");
        EXPECT_EQ(Errors(), std::vector<std::string>{});
    }
}

// ---- a bay's crossing and sign rules: typed, worked out, loaded --------------------------------------------

// A bay saved, its file given a face that makes it a bay no typing gives, and opened: refused
// with the keys, and the bay before stays. Typed 24, 48 and 45: the back worked out 48 + 2 x
// 24 / tan 45 = 96" (8'-0"). Face 377: the projection worked out again from face, back and
// angle, (96 - 377) / 2 x tan 45 = -140.5, is no bay's.
TEST_F(ReopenedRoof, ABayFileTypingWouldRefuseIsRefused)
{
    StartIn(false);
    ChooseBayOnASteeperSlope();
    TypeLength(Panel().FtProjection(), "24");
    TypeLength(Panel().FtFace(), "48");
    TypeLength(Panel().FtBayAngle(), "45");
    ASSERT_EQ(Panel().FtBack().Text().toStdString(), "8'-0\"");
    const std::string project = Scratch("bay.rft");
    SaveProjectAs(project);
    std::string bytes = sparvik_test::ReadBytes(project);
    ASSERT_EQ(sparvik_test::ProjectValue(bytes, "Face"), "48");
    bytes.replace(bytes.find("\r\nFace=48\r\n"), 11, "\r\nFace=377\r\n");
    const std::string edited = Scratch("bay-face-377.rft");
    sparvik_test::WriteBytes(edited, bytes);

    struct Edit {
        const char* name;
        const char* from;
        const char* to;
        const char* reason;
        const char* keys;
    };
    // Back 60 with projection 24 at 45 degrees: the side wall 24 / sin 45 = 33.94, twice
    // 67.88 > 60, the hips cross (the projection worked out again, (60 - 48) / 2 = 6, would
    // not: twice 8.49 < 60).
    const Edit edits[] = {
        {"a face wider than the back", "\r\nFace=48\r\n", "\r\nFace=377\r\n", document::kBayFaceNotNarrower,
         "Projection = \"24\", Face = \"377\", Back = \"96\", BayAngle = \"45\""},
        {"a back too short for the projection", "\r\nBack=96\r\n", "\r\nBack=60\r\n", document::kBayHipsCross,
         "Projection = \"24\", Face = \"48\", Back = \"60\", BayAngle = \"45\""},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.name);
        std::string file = sparvik_test::ReadBytes(project);
        file.replace(file.find(e.from), std::string(e.from).size(), e.to);
        sparvik_test::WriteBytes(edited, file);
        prompts.Clear();
        OpenProject(edited);
        EXPECT_EQ(Errors(), std::vector<std::string>{std::string("Load Rezude: ") + e.reason + ", can't load rezude (" +
                                                     e.keys + ")"});
        EXPECT_EQ(Panel().FtFace().Text().toStdString(), "4'-0\"");
        EXPECT_EQ(R1().m_Back, 96.0f);
    }
}

// A bay is judged as its fields show it, typed or loaded: the back the window works out of the
// projection, face and angle is the face plus twice projection x tan(90 - angle), each step
// to the sixteenth or the millimetre, and a bay opened has its projection worked out again
// from the face, back and angle. So a bay typed whose fields open as no bay is refused as it
// is typed, with the reason the file is refused for, and one taken saves a file that opens
// as it shows:
//   24", 48", 89.99: 24 x tan 0.01 = 0.0042" shows as 0, the back is the face (4'-0");
//   24", 48", 89.9: 24 x tan 0.1 = 0.042" shows as 1/16", the back 48 1/8", and the
//     projection worked out of it, (1/16) / tan 0.1 = 35.8", has side walls of twice 71.6";
//   20 mm, 1200 mm, 89: 20 x tan 1 = 0.35 mm shows as 0, the back is the face;
//   24", 48", 0.01: 24 / tan 0.01 = 137509.87" (137509 7/8"), the back 48 + 2 x that =
//     275067.75" = 22922'-3 3/4", longer than a field takes;
//   taken: 12", 48", 89: 12 x tan 1 = 0.209" shows as 3/16", the back 48 3/8" (4'-0 3/8"),
//     the projection again 0.1875 / tan 1 = 10.74", twice its side wall 21.5"; 600 mm,
//     1200 mm, 89: 600 x tan 1 = 10.47 shows as 10, the back 1220, the projection again
//     10 / tan 1 = 573, twice its side wall 1146.2, the projection typed twice 600 / sin 89 =
//     1200.2, both within 1220; 24", 48", 90: the back is the face, 4'-0".
TEST_F(ReopenedRoof, ABayOpenWouldRefuseIsRefusedAsItIsTyped)
{
    struct Case {
        bool metric;
        const char* projection;
        const char* face;
        const char* angle;
        const char* back;    // taken: the back shown
        const char* message = nullptr; // refused: the message box
        const char* cause = nullptr;   // refused: why, on the status line
        const char* reason = nullptr;  // refused: the reason a file of the three is refused for
    };
    const std::string tooLong = std::string("Not possible... The back would be 22922'-3 3/4\"!");
    const Case cases[] = {
        {false, "24", "48", "89.99", nullptr, document::kBayFaceNotNarrower,
         "a bay's face must be narrower than its back", document::kBayFaceNotNarrower},
        {false, "24", "48", "89.9", nullptr, document::kBayHipsCross,
         "a bay's back cannot be shorter than twice its side wall, or its hips would cross", document::kBayHipsCross},
        {true, "20", "1200", "89", nullptr, document::kBayFaceNotNarrower,
         "a bay's face must be narrower than its back", document::kBayFaceNotNarrower},
        {false, "24", "48", "0.01", nullptr, tooLong.c_str(), "its back would be 22922'-3 3/4\"",
         document::kBayTooLong},
        {false, "12", "48", "89", "4'-0 3/8\""},
        {true, "600", "1200", "89", "1220 mm"},
        {false, "24", "48", "90", "4'-0\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.metric ? "metric " : "imperial ") + c.projection + ", " + c.face + ", " + c.angle);
        StartIn(c.metric);
        ChooseBayOnASteeperSlope();
        prompts.Clear();
        TypeLength(Panel().FtProjection(), c.projection);
        TypeLength(Panel().FtFace(), c.face);
        TypeLength(Panel().FtBayAngle(), c.angle);
        if (c.back) {
            EXPECT_EQ(Errors(), std::vector<std::string>{});
            EXPECT_EQ(Panel().FtBack().Text().toStdString(), c.back);
            ExpectSameAfterReopening({"Slope", "degrees"});
            EXPECT_EQ(Panel().FtBack().Text().toStdString(), c.back);
            continue;
        }
        EXPECT_EQ(Errors(), std::vector<std::string>{std::string("Bay Dimensions: ") + c.message});
        EXPECT_EQ(window->StatusBarText(), std::string("The bay was cleared, as it cannot be built: ") + c.cause + ".");
        for (int field = 1; field <= 4; ++field)
            EXPECT_EQ(BayField(field).Text(), QString()) << field;
        // Saved as the cleared bay it shows, which opens without a word; the three typed, in a
        // file, are refused for the same reason.
        prompts.Clear();
        const std::string bytes = ExpectSameAfterReopening({"Slope", "degrees"});
        std::string three = bytes;
        for (const auto& [key, value] : {std::pair<const char*, const char*>{"Projection", c.projection},
                                         {"Face", c.face}, {"BayAngle", c.angle}})
            three = sparvik_test::WithProjectValue(three, key, value);
        const std::string file = Scratch("bay-typed.rft");
        sparvik_test::WriteBytes(file, three);
        prompts.Clear();
        OpenProject(file);
        EXPECT_EQ(Errors(), std::vector<std::string>{std::string("Load Rezude: ") + c.reason +
                                                     ", can't load rezude (Projection = \"" + c.projection +
                                                     "\", Face = \"" + c.face + "\", Back = \"0\", BayAngle = \"" +
                                                     c.angle + "\")"});
    }
}

// A bay is judged by its own rules before its members' cuts, typed as loaded: one whose hips
// cross and whose commons could not hold their seat either is refused for its hips, and one
// whose hips stay apart for the seat alone. At a new window's 100/1000 on 38 x 184 the
// commons' seat at the default heel is 184 sqrt(1.01) / 3 / 0.1 = 616.4 mm, shown 616, on a
// 600 mm projection's run to the ridge cut of 600 - 38 = 562: the heel it needs is at least
// 184 sqrt(1.01) - 562 x 0.1 = 128.7, 129 mm, or the slope one whose seat 184 / (3 sin a) is
// 562, sin a = 0.10913, a = 6.27 degrees.
//   Face 400, angle 45: the back 400 + 2 x 600 = 1600 is shorter than twice the side wall,
//   2 x 600 / sin 45 = 1697.1, 1697 mm (the status line gives the millimetres bare, as the
//   solver's other causes do): the hips cross.
//   Face 1200, angle 45: the back 2400 is not; the seat refuses the bay, and a file holding
//   it opens saying so in the same words.
TEST_F(ReopenedRoof, ABaysOwnRulesJudgeBeforeItsMembersCuts)
{
    const std::string seat = "The common's seat (616 mm) is longer than its run to the ridge cut (562 mm): a heel of "
                             "at least 129 mm, or a slope of at least 6.27\u00BA";
    struct Case {
        const char* face;
        std::string message; // typed: the message box
        std::string cause;   // typed: why, on the status line
        std::string loaded;  // the file of the three typed
    };
    const Case cases[] = {
        {"400", "Not possible... Hip rezudes will cross!",
         "its back, 1600, is shorter than twice its side wall, 1697, so its hips would cross",
         std::string("Load Rezude: ") + document::kBayHipsCross +
             ", can't load rezude (Projection = \"600\", Face = \"400\", Back = \"0\", BayAngle = \"45\")"},
        {"1200", seat + ".", "t" + seat.substr(1),
         "Load Rezude: " + seat + "; " + figures::kCutNotShown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("face ") + c.face);
        StartIn(true);
        ChooseRoof("Bay Roof");
        prompts.Clear();
        TypeLength(Panel().FtProjection(), "600");
        TypeLength(Panel().FtFace(), c.face);
        TypeLength(Panel().FtBayAngle(), "45");
        EXPECT_EQ(Errors(), std::vector<std::string>{"Bay Dimensions: " + c.message});
        EXPECT_EQ(window->StatusBarText(), "The bay was cleared, as it cannot be built: " + c.cause + ".");
        const std::string project = Scratch("bay-typed.rft");
        SaveProjectAs(project);
        std::string three = sparvik_test::ReadBytes(project);
        for (const auto& [key, value] : {std::pair<const char*, const char*>{"Projection", "600"},
                                         {"Face", c.face}, {"BayAngle", "45"}})
            three = sparvik_test::WithProjectValue(three, key, value);
        sparvik_test::WriteBytes(project, three);
        StartIn(true);
        prompts.Clear();
        OpenProject(project);
        EXPECT_EQ(Errors(), std::vector<std::string>{c.loaded});
    }
}

// A reopened bay has its projection standing as the one worked out; a face typed next that
// works the projection out at less than nothing is refused as crossing hips are: the message,
// the bay cleared, the cause on the status line, and a save that opens again.
// Imperial: 24, 48, 45 give the back 96; face 377 works the projection out at (96 - 377) / 2
// = -140.5" = -11'-8 1/2". Metric: 610, 1219, 45 give the back 1219 + 2 x 610 = 2439; face 3643
// works it out at (2439 - 3643) / 2 = -602.
TEST_F(ReopenedRoof, AReopenedBayRefusesAFaceThatWorksOutNoProjection)
{
    struct Case {
        bool metric;
        const char* projection;
        const char* face;
        const char* back;
        const char* newFace;
        const char* worked;
    };
    for (const Case& c : {Case{false, "24", "48", "8'-0\"", "377", "-11'-8 1/2\""},
                          Case{true, "610", "1219", "2439 mm", "3643", "-602"}}) {
        SCOPED_TRACE(c.metric ? "metric" : "imperial");
        StartIn(c.metric);
        ChooseBayOnASteeperSlope();
        TypeLength(Panel().FtProjection(), c.projection);
        TypeLength(Panel().FtFace(), c.face);
        TypeLength(Panel().FtBayAngle(), "45");
        ASSERT_EQ(Panel().FtBack().Text().toStdString(), c.back);
        SaveAndReopen();
        ASSERT_EQ(State().m_BayDerivedField, 1);
        prompts.Clear();
        TypeLength(Panel().FtFace(), c.newFace);
        const std::string message = std::string("Bay Dimensions: Not possible... The projection would be ") + c.worked;
        EXPECT_EQ(Errors(), std::vector<std::string>{message + "!"});
        EXPECT_EQ(window->StatusBarText(),
                  std::string("The bay was cleared, as it cannot be built: its projection would be ") + c.worked + ".");
        for (int field = 1; field <= 4; ++field)
            EXPECT_EQ(BayField(field).Text(), QString()) << field;
        EXPECT_EQ(R1().m_Projection, 0.0f);
        EXPECT_EQ(R1().m_Face, 0.0f);
        // Saved as the cleared bay it shows, and opened again without a word.
        prompts.Clear();
        const std::string bytes = SaveAndReopen();
        EXPECT_EQ(sparvik_test::ProjectValue(bytes, "Projection"), "0");
        EXPECT_EQ(sparvik_test::ProjectValue(bytes, "Face"), "0");
        EXPECT_EQ(Errors(), std::vector<std::string>{});
    }
}

// An angle typed outside a bay's range is refused in its field, as a file's is: the field
// shows the angle in use, the status line says why, and nothing reaches the rezude.
TEST_F(ReopenedRoof, ABayAngleOutsideItsRangeIsRefusedWhenTyped)
{
    StartIn(false);
    ChooseRoof("Bay Roof");
    TypeLength(Panel().FtBayAngle(), "30");
    for (const char* angle : {"95", "-10"}) {
        SCOPED_TRACE(angle);
        TypeLength(Panel().FtBayAngle(), angle);
        EXPECT_EQ(window->StatusText().toStdString(),
                  "Bay Angle must be between 0 and 90 degrees: the bay angle was not changed.");
        EXPECT_EQ(Panel().FtBayAngle().Value(), 30);
        EXPECT_EQ(R1().m_BayAngle, 30.0f);
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
    const std::string bytes = ExpectSameAfterReopening({"Slope"});
    EXPECT_EQ(sparvik_test::ProjectValue(bytes, "BayAngle"), "30");
}

// ---- the dutch run typed and loaded ---------------------------------------------------------------------

// A dutch run of 0 is a dutch end without projection, which the solver resets ("Projection
// must be entered if bay angle = 90º", the file saving Projection=0 and opening with that
// message): refused when typed, as a hip's run of 0, the field showing the dutch run in use;
// a file with it, or with one its field shows as 0 (under half a sixteenth or half a
// millimetre), is refused naming the key, and the roof open stays. 5'-6" = 66"; 1700 mm.
TEST_F(ReopenedRoof, ADutchRunOf0IsRefusedTypedAndLoaded)
{
    struct Case {
        bool metric;
        const char* inUse;
        const char* shown;
        float run;
        std::vector<const char*> typed;
        std::vector<const char*> loaded;
    };
    for (const Case& c : {Case{false, "5'6\"", "5'-6\"", 66, {"0", "1/64"}, {"0", "0.01"}},
                          Case{true, "1700", "1700 mm", 1700, {"0", "0.4"}, {"0", "0.4"}}}) {
        SCOPED_TRACE(c.metric ? "metric" : "imperial");
        StartIn(c.metric);
        prompts.Clear();
        ChooseRoof("Dutch Hip");
        TypeLength(Panel().FtSpan(2), c.inUse);
        for (const char* typed : c.typed) {
            SCOPED_TRACE(std::string("typed ") + typed);
            TypeLength(Panel().FtSpan(2), typed);
            EXPECT_EQ(window->StatusText().toStdString(), "This roof needs a run other than 0: the run was not changed.");
            EXPECT_EQ(Panel().FtSpan(2).Text().toStdString(), c.shown);
            EXPECT_EQ(R2().Span(), c.run);
            EXPECT_EQ(R2().m_Projection, c.run);
            EXPECT_EQ(Errors(), std::vector<std::string>{});
        }
        const std::string saved = ExpectSameAfterReopening();
        ASSERT_EQ(sparvik_test::ProjectValue(saved, "Projection"), c.metric ? "1700" : "66");
        const std::string line = "\r\nProjection=" + sparvik_test::ProjectValue(saved, "Projection") + "\r\n";
        for (const char* loaded : c.loaded) {
            SCOPED_TRACE(std::string("loaded ") + loaded);
            std::string bytes = saved;
            bytes.replace(bytes.find(line), line.size(), std::string("\r\nProjection=") + loaded + "\r\n");
            const std::string edited = Scratch("dutch-run-0.rft");
            sparvik_test::WriteBytes(edited, bytes);
            prompts.Clear();
            OpenProject(edited);
            EXPECT_EQ(Errors(), std::vector<std::string>{std::string("Load Rezude: This roof needs a run other than 0, "
                                                                     "can't load rezude (Projection = \"") +
                                                         loaded + "\")"});
            EXPECT_EQ(Panel().FtSpan(2).Text().toStdString(), c.shown);
            EXPECT_EQ(R2().Span(), c.run);
        }
    }
}

// A dutch end is as wide as the building, twice the main run, and its side walls are the
// dutch run: a dutch run longer than the main run crosses its hips before the main wall.
// Typed, it is refused with the reason on the status line and the dutch run in use stays
// (8'-0" = 96", two thirds of the 12'-0" main run; 2400 mm of 3600), as is a main run typed
// shorter than the dutch run (the solver said the hips cross and put the dutch run back to
// two thirds of the main run); a file with it is refused naming both keys (it opened with the
// solver's message and another dutch run), and the roof open stays. A dutch run as long as
// the main run meets at the ridge: taken typed and loaded alike. 12'-0 1/16" = 144.0625".
TEST_F(ReopenedRoof, ADutchRunLongerThanTheMainRunIsRefusedTypedAndLoaded)
{
    struct Case {
        bool metric;
        const char* longer;
        const char* longerSaved;
        const char* equal;
        const char* equalShown;
        const char* inUse;
        const char* mainShown;
        const char* shorterMain;
        float mainRun;
    };
    const std::string refusal = document::RefusalOf(document::kDutchRunTooLong, "run");
    for (const Case& c : {Case{false, "12'0 1/16\"", "144.0625", "12'", "12'-0\"", "8'-0\"", "12'-0\"", "7'11 15/16\"", 144},
                          Case{true, "3601", "3601", "3600", "3600 mm", "2400 mm", "3600 mm", "2399", 3600}}) {
        SCOPED_TRACE(c.metric ? "metric" : "imperial");
        StartIn(c.metric);
        prompts.Clear();
        ChooseRoof("Dutch Hip");
        ASSERT_EQ(R1().Span(), c.mainRun);
        TypeLength(Panel().FtSpan(2), c.longer);
        EXPECT_EQ(window->StatusText().toStdString(), refusal);
        EXPECT_EQ(Errors(), std::vector<std::string>{});
        EXPECT_EQ(Panel().FtSpan(2).Text().toStdString(), c.inUse);
        EXPECT_EQ(R2().Span(), c.mainRun * 2 / 3);
        TypeLength(Panel().FtSpan(0), c.shorterMain);
        EXPECT_EQ(window->StatusText().toStdString(), refusal);
        EXPECT_EQ(Errors(), std::vector<std::string>{});
        EXPECT_EQ(Panel().FtSpan(0).Text().toStdString(), c.mainShown);
        EXPECT_EQ(Panel().FtSpan(2).Text().toStdString(), c.inUse);
        EXPECT_EQ(R1().Span(), c.mainRun);
        EXPECT_EQ(R2().Span(), c.mainRun * 2 / 3);

        TypeLength(Panel().FtSpan(2), c.equal);
        EXPECT_EQ(Errors(), std::vector<std::string>{});
        EXPECT_EQ(Panel().FtSpan(2).Text().toStdString(), c.equalShown);
        const std::string saved = ExpectSameAfterReopening();
        const std::string line = "\r\nProjection=" + sparvik_test::ProjectValue(saved, "Projection") + "\r\n";
        ASSERT_EQ(line, std::string("\r\nProjection=") + (c.metric ? "3600" : "144") + "\r\n");
        EXPECT_EQ(R2().Span(), c.mainRun);

        std::string bytes = saved;
        bytes.replace(bytes.find(line), line.size(), std::string("\r\nProjection=") + c.longerSaved + "\r\n");
        const std::string edited = Scratch("dutch-run-long.rft");
        sparvik_test::WriteBytes(edited, bytes);
        prompts.Clear();
        OpenProject(edited);
        EXPECT_EQ(Errors(), std::vector<std::string>{std::string("Load Rezude: ") + document::kDutchRunTooLong +
                                                     ", can't load rezude (Span = \"" + sparvik_test::ProjectValue(saved, "Span") +
                                                     "\", Projection = \"" + c.longerSaved + "\")"});
        EXPECT_EQ(Panel().FtSpan(2).Text().toStdString(), c.equalShown);
        EXPECT_EQ(R2().Span(), c.mainRun);
    }
}

// A dutch end's face and back are twice the main run, bay dimensions held to the longest
// length: a main run of 4166'-8" = 50000" gives 100000" (5000000 mm gives 10^7 mm), saved
// and opened again as typed; a sixteenth (a millimetre) more gave a face the file then held
// and the load refused (Face=100000.1; Face=1.000000E+07), so typed it is refused with the
// reason and the main run in use stays, and a file with it is refused naming the main run.
TEST_F(ReopenedRoof, ADutchEndWiderThanAFieldTakesIsRefusedTypedAndLoaded)
{
    struct Case {
        bool metric;
        const char* widest;
        const char* face;  // the widest's face as saved
        const char* wider;
        const char* widerSaved;
        const char* inUse;
    };
    const std::string refusal = document::RefusalOf(document::kDutchHipTooWide, "run");
    for (const Case& c : {Case{false, "4166'8\"", "100000", "4166'8 1/16\"", "50000.06", "12'-0\""},
                          Case{true, "5000000", "1E+07", "5000001", "5000001", "3600 mm"}}) {
        SCOPED_TRACE(c.metric ? "metric" : "imperial");
        StartIn(c.metric);
        prompts.Clear();
        ChooseRoof("Dutch Hip");
        TypeLength(Panel().FtSpan(0), c.wider);
        EXPECT_EQ(window->StatusText().toStdString(), refusal);
        EXPECT_EQ(Panel().FtSpan(0).Text().toStdString(), c.inUse);
        TypeLength(Panel().FtSpan(0), c.widest);
        EXPECT_EQ(Errors(), std::vector<std::string>{});
        const std::string saved = ExpectSameAfterReopening();
        EXPECT_EQ(sparvik_test::ProjectValue(saved, "Face"), c.face);
        EXPECT_EQ(sparvik_test::ProjectValue(saved, "Back"), c.face);
        EXPECT_EQ(Errors(), std::vector<std::string>{});

        const std::string line = "\r\nSpan=" + sparvik_test::ProjectValue(saved, "Span") + "\r\n";
        std::string bytes = saved;
        bytes.replace(bytes.find(line), line.size(), std::string("\r\nSpan=") + c.widerSaved + "\r\n");
        const std::string edited = Scratch("dutch-wide.rft");
        sparvik_test::WriteBytes(edited, bytes);
        prompts.Clear();
        OpenProject(edited);
        EXPECT_EQ(Errors(), std::vector<std::string>{std::string("Load Rezude: ") + document::kDutchHipTooWide +
                                                     ", can't load rezude (Span = \"" + c.widerSaved + "\")"});
    }
}

// A dutch end is square to the building and as wide as it: its face, back and angle are what
// the main run makes of them. A file that holds others, edited or lacking them (the loader
// then takes the bay's 48, 96 and 45), opens as the roof saved and without a word, not as a
// bay of them on the way: a back of 100 < 2 x 66 crossed its hips and put the dutch run back
// to two thirds of the run open before. Main run 10'-3 1/2" = 123.5", dutch run 5'-6" = 66":
// face and back 2 x 123.5 = 247", angle 90. The file as saved opens with every tab alike too.
TEST_F(ReopenedRoof, ADutchHipFileOpensWithTheEndItsMainRunMakes)
{
    StartIn(false);
    ChooseRoof("Dutch Hip");
    TypeLength(Panel().FtSpan(0), "10'3 1/2\"");
    TypeLength(Panel().FtSpan(2), "5'6\"");
    ASSERT_EQ(Errors(), std::vector<std::string>{});
    const auto panel = PanelTexts();
    const auto r1 = Inputs(R1());
    const auto r2 = Inputs(R2());
    EXPECT_EQ(r2.at("m_Face"), "247");
    EXPECT_EQ(r2.at("m_Back"), "247");
    EXPECT_EQ(r2.at("m_BayAngle"), "90");
    EXPECT_EQ(r2.at("m_Projection"), "66");
    const std::vector<TabFigures> before = EveryTab("saved");
    // Under the project's own name, which the pages' header gives.
    const std::string project = Scratch("Untitled.rft");
    SaveProjectAs(project);
    const std::string saved = sparvik_test::ReadBytes(project);

    struct Edit {
        const char* name;
        const char* from;
        const char* to;
        bool figures;
    };
    const Edit edits[] = {
        {"as saved", "", "", true},
        {"a back of 100", "\r\nBack=247\r\n", "\r\nBack=100\r\n", false},
        {"an angle of 30", "\r\nBayAngle=90\r\n", "\r\nBayAngle=30\r\n", false},
        {"no face, back or angle", "\r\nFace=247\r\nBack=247\r\nBayAngle=90\r\n", "\r\n", true},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.name);
        std::string bytes = saved;
        if (*e.from) {
            ASSERT_NE(bytes.find(e.from), std::string::npos);
            bytes.replace(bytes.find(e.from), std::string(e.from).size(), e.to);
        }
        sparvik_test::WriteBytes(project, bytes);
        window->close();
        Start();
        prompts.Clear();
        OpenProject(project);
        EXPECT_EQ(Errors(), std::vector<std::string>{});
        EXPECT_EQ(Differences(panel, PanelTexts()), std::vector<std::string>{}) << "panel";
        EXPECT_EQ(Differences(r1, Inputs(R1())), std::vector<std::string>{}) << "Rezude1";
        EXPECT_EQ(Differences(r2, Inputs(R2())), std::vector<std::string>{}) << "Rezude2";
        if (e.figures)
            ExpectSameFigures(before, EveryTab("opened"));
    }
}

// ---- the fascia heights a plumb cut gives back ----------------------------------------------------------

// A square cut keeps the fascia heights for a plumb cut to give back; a project opened with a
// square cut keeps its own, not those the boxes showed before it came in (the new window's
// 5 1/2", which plumb then showed over the rezudes' 7 1/4" and 3 1/2").
TEST_F(ReopenedRoof, APlumbCutAfterOpeningGivesBackTheFasciaHeightsOpened)
{
    StartIn(false);
    prompts.Clear();
    ChooseRoof("Dual Slope");
    TypeInto(BoxesOf(Panel().LWFascia(0)).back(), "7 1/4", Qt::Key_Tab);
    ClickTab(Panel().InputTabs(), 1);
    TypeInto(BoxesOf(Panel().LWFascia(1)).back(), "3 1/2", Qt::Key_Tab);
    window->RunCommand(app::MenuItemByName("mnuSettingsSquareCut", -1)->id);
    QApplication::processEvents();
    ASSERT_FALSE(Panel().LWFascia(0).Enabled());
    SaveAndReopen();
    window->RunCommand(app::MenuItemByName("mnuSettingsPlumbCut", -1)->id);
    QApplication::processEvents();
    EXPECT_TRUE(Panel().LWFascia(0).Enabled());
    EXPECT_EQ(Panel().LWFascia(0).RightText().toStdString(), "7 1/4\"");
    EXPECT_EQ(Panel().LWFascia(1).RightText().toStdString(), "3 1/2\"");
    EXPECT_EQ(R1().FasciaHeight(), 7.25f);
    EXPECT_EQ(R2().FasciaHeight(), 3.5f);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// ---- a bay of three dimensions, its worked-out field released -----------------------------------------

// A bay of three dimensions reads one way, typed or loaded: the fourth worked out at once and
// shown as a field worked out is. Typed into a new window, saved, and the file given a 0 for
// the fourth, it opens with the fourth worked out as the window typed into showed it, and it
// stays so: drawn on every tab and saved again, it is the file the window typed into saved.
//   24", 48", 90: the back 48 + 2 x 24 x tan 0 = 48" = 4'-0"; at 45, 48 + 2 x 24 = 96" = 8'-0";
//   24", back 96", 45: the face 96 - 2 x 24 = 48" = 4'-0";
//   metric face 1200, back 2400, 45: the projection (2400 - 1200) / 2 x tan 45 = 600 mm;
//   600, 1200, 2400: the angle atan(600 / 600) = 45; 600, 1200, 90: the back 1200 mm.
TEST_F(ReopenedRoof, ABayOfThreeDimensionsOpensAsTheThreeTyped)
{
    struct Case {
        bool metric;
        std::vector<std::pair<int, const char*>> typed; // 1 projection, 2 face, 3 back, 4 angle
        int worked;
        const char* shown;
    };
    const Case cases[] = {
        {false, {{1, "24"}, {2, "48"}, {4, "90"}}, 3, "4'-0\""},
        {false, {{1, "24"}, {2, "48"}, {4, "45"}}, 3, "8'-0\""},
        {false, {{1, "24"}, {3, "96"}, {4, "45"}}, 2, "4'-0\""},
        {true, {{2, "1200"}, {3, "2400"}, {4, "45"}}, 1, "600 mm"},
        {true, {{1, "600"}, {2, "1200"}, {3, "2400"}}, 4, "45"},
        {true, {{1, "600"}, {2, "1200"}, {4, "90"}}, 3, "1200 mm"},
    };
    const char* const keys[] = {"", "Projection", "Face", "Back", "BayAngle"};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.metric ? "metric, " : "imperial, ") + keys[c.worked] + " worked out");
        StartIn(c.metric);
        ChooseBayOnASteeperSlope();
        prompts.Clear();
        for (const auto& [field, text] : c.typed)
            TypeLength(BayField(field), text);
        ASSERT_EQ(BayField(c.worked).Text().toStdString(), c.shown);
        ASSERT_EQ(State().m_BayDerivedField, c.worked);
        const auto panel = PanelTexts();
        const auto r1 = Inputs(R1());
        const std::string typed = Scratch("three-typed.rft");
        SaveProjectAs(typed);
        const std::string bytes = sparvik_test::ReadBytes(typed);
        const std::string file = Scratch("three.rft");
        sparvik_test::WriteBytes(file, sparvik_test::WithProjectValue(bytes, keys[c.worked], "0"));

        StartIn(c.metric);
        OpenProject(file);
        EXPECT_EQ(Errors(), std::vector<std::string>{});
        EXPECT_EQ(Differences(panel, PanelTexts()), std::vector<std::string>{}) << "panel";
        EXPECT_EQ(Differences(r1, Inputs(R1())), std::vector<std::string>{}) << "Rezude1";
        EXPECT_EQ(State().m_BayDerivedField, c.worked);
        EXPECT_TRUE(BayField(c.worked).Locked());
        EXPECT_TRUE(BayField(c.worked).FontItalic());
        input::TabStrip& tabs = *window->viewTabs();
        for (int tab = tabs.TabCount() - 1; tab >= 0; --tab)
            ClickTab(tabs, tab);
        EXPECT_EQ(BayField(c.worked).Text().toStdString(), c.shown);
        const std::string again = Scratch("three-again.rft");
        SaveProjectAs(again);
        EXPECT_EQ(FirstDifference(bytes, sparvik_test::ReadBytes(again)), "");
        EXPECT_EQ(Errors(), std::vector<std::string>{});
    }
}

// A click into a bay field empties the field worked out, to be worked out again from the
// others once the field clicked is left. A project saved in between holds the bay as the
// fields show it, that dimension not entered (0), and opens as a bay of those three typed:
// the dimension worked out again, as the window it was saved from works it out once a field
// is left, and the bay finished alike from there. Projection 24", face 48", angle 45: the
// back worked out 48 + 2 x 24 / tan 45 = 96" = 8'-0"; metric 610, 1219, 45: 1219 + 2 x 610 =
// 2439 mm.
TEST_F(ReopenedRoof, ABaySavedWithItsWorkedOutFieldReleasedOpensWithItWorkedOut)
{
    struct Case {
        bool metric;
        const char* projection;
        const char* face;
        const char* back;
        float backValue;
        const char* faceSaved;
    };
    for (const Case& c : {Case{false, "24", "4'", "8'-0\"", 96, "48"}, Case{true, "610", "1219", "2439 mm", 2439, "1219"}}) {
        SCOPED_TRACE(c.metric ? "metric" : "imperial");
        StartIn(c.metric);
        ChooseBayOnASteeperSlope();
        TypeLength(Panel().FtProjection(), c.projection);
        TypeLength(Panel().FtFace(), c.face);
        TypeLength(Panel().FtBayAngle(), "45");
        ASSERT_EQ(Panel().FtBack().Text().toStdString(), c.back);
        ASSERT_EQ(R1().m_Back, c.backValue);

        QLineEdit* face = BoxOf(Panel().FtFace());
        QTest::mouseClick(face, Qt::LeftButton, {}, face->rect().center());
        QApplication::processEvents();
        ASSERT_EQ(Panel().FtBack().Text(), QString());
        EXPECT_EQ(R1().m_Back, 0.0f);

        const std::string bytes = SaveAndReopen();
        EXPECT_EQ(sparvik_test::ProjectValue(bytes, "Back"), "0");
        EXPECT_EQ(sparvik_test::ProjectValue(bytes, "Face"), c.faceSaved);
        EXPECT_EQ(Panel().FtBack().Text().toStdString(), c.back);
        EXPECT_EQ(R1().m_Back, c.backValue);
        EXPECT_EQ(State().m_BayDerivedField, 3);

        // The face left as it is: the back worked out again, as in the window it was saved from.
        TypeLength(Panel().FtFace(), c.face);
        EXPECT_EQ(Panel().FtBack().Text().toStdString(), c.back);
        EXPECT_EQ(R1().m_Back, c.backValue);
        EXPECT_EQ(R1().m_Projection, c.metric ? 610.0f : 24.0f);
        EXPECT_EQ(Errors(), std::vector<std::string>{});
    }
}

// A 0 typed into a field of a built bay (or a length that shows as 0) is worked out of the
// three others at once, as a file holding it so opens: the field in the look of one worked
// out and locked, the one worked out before an entered one now, and the next field left
// works it out again. Typed 24", 48" and 45: the back worked out 48 + 2 x 24 / tan 45 = 96" =
// 8'-0". The face then typed 0: worked out again, 96 - 2 x 24 / tan 45 = 48" = 4'-0", the
// back standing as typed. A back of 9'-0" (108") next works the face out at 108 - 2 x 24 /
// tan 45 = 60" = 5'-0", in the window typed and in the window opened.
TEST_F(ReopenedRoof, A0TypedIntoABuiltBayIsWorkedOutAsAFileHoldingItOpens)
{
    const auto built = [this] {
        StartIn(false);
        prompts.Clear();
        ChooseBayOnASteeperSlope();
        TypeLength(Panel().FtProjection(), "24");
        TypeLength(Panel().FtFace(), "48");
        TypeLength(Panel().FtBayAngle(), "45");
        ASSERT_EQ(Panel().FtBack().Text().toStdString(), "8'-0\"");
        ASSERT_EQ(State().m_BayDerivedField, 3);
    };
    const auto faceWorkedOut = [this](const std::string& how) {
        SCOPED_TRACE(how);
        EXPECT_EQ(Panel().FtFace().Text().toStdString(), "4'-0\"");
        EXPECT_EQ(State().m_BayDerivedField, 2);
        EXPECT_TRUE(Panel().FtFace().Locked());
        EXPECT_TRUE(Panel().FtFace().FontItalic());
        EXPECT_EQ(Panel().FtBack().Text().toStdString(), "8'-0\"");
        EXPECT_FALSE(Panel().FtBack().Locked());
        EXPECT_FALSE(Panel().FtBack().FontItalic());
        EXPECT_EQ(R1().m_Face, 48.0f);
        EXPECT_EQ(R1().m_Back, 96.0f);
        EXPECT_EQ(R1().m_Projection, 24.0f);
    };
    const auto backWorksTheFaceOut = [this] {
        TypeLength(Panel().FtBack(), "9'");
        EXPECT_EQ(Panel().FtFace().Text().toStdString(), "5'-0\"");
        EXPECT_EQ(R1().m_Face, 60.0f);
        EXPECT_EQ(R1().m_Back, 108.0f);
        EXPECT_EQ(State().m_BayDerivedField, 2);
    };
    built();
    const std::string project = Scratch("built-bay.rft");
    SaveProjectAs(project);
    const std::string bytes = sparvik_test::ReadBytes(project);
    ASSERT_EQ(sparvik_test::ProjectValue(bytes, "Face"), "48");
    for (const char* text : {"0", "0.0001", "1e-30"}) {
        SCOPED_TRACE(text);
        built();
        TypeLength(Panel().FtFace(), text);
        faceWorkedOut("typed");
        backWorksTheFaceOut();

        built();
        TypeLength(Panel().FtFace(), text);
        const std::string saved = ExpectSameAfterReopening({"Slope", "degrees"});
        EXPECT_EQ(sparvik_test::ProjectValue(saved, "Face"), "48");

        const std::string edited = Scratch("face-edited.rft");
        sparvik_test::WriteBytes(edited, sparvik_test::WithProjectValue(bytes, "Face", text));
        StartIn(false);
        OpenProject(edited);
        faceWorkedOut("loaded");
        backWorksTheFaceOut();
        EXPECT_EQ(Errors(), std::vector<std::string>{});
    }
}

// A bay of 90 degrees has no projection to work out (its side walls are the projection): a 0
// typed for it is refused as the solver refuses a bay of 90 degrees without one, the bay
// reset, as a file holding it is refused, for the same reason; the window so reset saves a
// file that opens. 24", 48", 90: the back 48 + 2 x 24 x tan 0 = 48" = 4'-0".
TEST_F(ReopenedRoof, A0TypedForTheProjectionOfABayOf90DegreesIsRefusedAsAFileHoldingItIs)
{
    StartIn(false);
    ChooseBayOnASteeperSlope();
    TypeLength(Panel().FtProjection(), "24");
    TypeLength(Panel().FtFace(), "48");
    TypeLength(Panel().FtBayAngle(), "90");
    ASSERT_EQ(Panel().FtBack().Text().toStdString(), "4'-0\"");
    const std::string project = Scratch("bay-90.rft");
    SaveProjectAs(project);
    const std::string bytes = sparvik_test::ReadBytes(project);

    prompts.Clear();
    TypeLength(Panel().FtProjection(), "0");
    EXPECT_EQ(Errors(), std::vector<std::string>{"Sparvik: Projection must be entered if bay angle = 90\u00BA"});
    for (int field = 1; field <= 4; ++field)
        EXPECT_EQ(BayField(field).Text(), QString()) << field;
    prompts.Clear();
    ExpectSameAfterReopening({"Slope", "degrees"});

    sparvik_test::WriteBytes(project, sparvik_test::WithProjectValue(bytes, "Projection", "0"));
    prompts.Clear();
    OpenProject(project);
    // For the reason typing gives.
    EXPECT_EQ(Errors(), std::vector<std::string>{"Load Rezude: Projection must be entered if bay angle = 90\u00BA, "
                                                 "can't load rezude (Projection = \"0\", Face = \"48\", "
                                                 "Back = \"48\", BayAngle = \"90\")"});
}

// A bay's angle and lengths are taken as their fields show them, typed or loaded: the metric
// angle field shows whole degrees, so 90.01 is 90 (the file was checked as 90 and the rezude
// took 90 while the field kept 90.01, which the solver refused with a message box and eight
// more of the plan) and 45.3 is 45; a face of 1219.4 mm is 1219. Imperial shows the angle to
// four places: 90.01 is refused, typed as loaded, and the project open stays. The bays: 300,
// 1219 and 90 typed: the back 1219 + 2 x 300 x tan 0 = 1219; at 45, 1219 + 600 = 1819.
TEST_F(ReopenedRoof, ABaysAngleAndLengthsAreTakenAsTheirFieldsShowThem)
{
    struct Case {
        const char* angle;
        const char* key;
        const char* value;
        const char* shown;
        float held;
        const char* saved;
    };
    const Case cases[] = {
        {"90", "BayAngle", "90.01", "90", 90.0f, "90"},
        {"45", "BayAngle", "45.3", "45", 45.0f, "45"},
        {"45", "Face", "1219.4", "1219 mm", 1219.0f, "1219"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        StartIn(true);
        prompts.Clear();
        ChooseBayOnASteeperSlope();
        TypeLength(Panel().FtProjection(), "300");
        TypeLength(Panel().FtFace(), "1219");
        TypeLength(Panel().FtBayAngle(), c.angle);
        ASSERT_EQ(Panel().FtBack().Text().toStdString(), std::string(c.angle) == "90" ? "1219 mm" : "1819 mm");
        const std::string project = Scratch("metric-bay.rft");
        SaveProjectAs(project);
        const std::string bytes = sparvik_test::ReadBytes(project);

        // Typed.
        const bool face = std::string(c.key) == "Face";
        const auto field = [&]() -> controls::MzrText& { return face ? Panel().FtFace() : Panel().FtBayAngle(); };
        float CRezude::* member = face ? &CRezude::m_Face : &CRezude::m_BayAngle;
        TypeLength(field(), c.value);
        EXPECT_EQ(field().Text().toStdString(), c.shown) << "typed";
        EXPECT_EQ(field().Value(), c.held) << "typed";
        EXPECT_EQ(R1().*member, c.held) << "typed";

        // Loaded.
        sparvik_test::WriteBytes(project, sparvik_test::WithProjectValue(bytes, c.key, c.value));
        StartIn(true);
        prompts.Clear();
        OpenProject(project);
        EXPECT_EQ(Errors(), std::vector<std::string>{});
        EXPECT_EQ(field().Text().toStdString(), c.shown) << "loaded";
        EXPECT_EQ(field().Value(), c.held) << "loaded";
        EXPECT_EQ(R1().*member, c.held) << "loaded";
        const std::string again = ExpectSameAfterReopening({"Slope", "degrees"});
        EXPECT_EQ(sparvik_test::ProjectValue(again, c.key), c.saved);
    }

    // Imperial: 24, 48, 90 give the back 48; an angle of 90.01 shows as 90.01, past 90.
    StartIn(false);
    prompts.Clear();
    ChooseBayOnASteeperSlope();
    TypeLength(Panel().FtProjection(), "24");
    TypeLength(Panel().FtFace(), "48");
    TypeLength(Panel().FtBayAngle(), "90");
    ASSERT_EQ(Panel().FtBack().Text().toStdString(), "4'-0\"");
    const std::string project = Scratch("imperial-bay.rft");
    SaveProjectAs(project);
    TypeLength(Panel().FtBayAngle(), "90.01");
    EXPECT_EQ(window->StatusText().toStdString(),
              "Bay Angle must be between 0 and 90 degrees: the bay angle was not changed.");
    EXPECT_EQ(Panel().FtBayAngle().Text().toStdString(), "90");
    sparvik_test::WriteBytes(project,
                             sparvik_test::WithProjectValue(sparvik_test::ReadBytes(project), "BayAngle", "90.01"));
    StartIn(false);
    ChooseRoof("Bay Roof");
    TypeLength(Panel().FtFace(), "5'");
    prompts.Clear();
    OpenProject(project);
    EXPECT_EQ(Errors(), std::vector<std::string>{"Load Rezude: Bay Angle must be between 0 and 90 degrees, can't load "
                                                 "rezude (BayAngle = \"90.01\")"});
    EXPECT_EQ(Panel().FtFace().Text().toStdString(), "5'-0\"");
    EXPECT_EQ(Panel().FtBayAngle().Text(), QString());
}

// The Reset button empties the bay's fields, and the rezude holds no bay either: a project
// saved then opens with the fields empty, not with the bay of before (24", 48", 45: the back
// 8'-0"; 610, 1219, 45: 2439 mm).
TEST_F(ReopenedRoof, ABayResetIsSavedAsNoBay)
{
    for (const bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "imperial");
        StartIn(metric);
        prompts.Clear();
        ChooseBayOnASteeperSlope();
        TypeLength(Panel().FtProjection(), metric ? "610" : "24");
        TypeLength(Panel().FtFace(), metric ? "1219" : "48");
        TypeLength(Panel().FtBayAngle(), "45");
        ASSERT_EQ(Panel().FtBack().Text().toStdString(), metric ? "2439 mm" : "8'-0\"");
        QTest::mouseClick(&Panel().Command1(), Qt::LeftButton);
        QApplication::processEvents();
        for (const float held : {R1().m_Projection, R1().m_Face, R1().m_Back, R1().m_BayAngle})
            EXPECT_EQ(held, 0.0f);
        const std::string bytes = ExpectSameAfterReopening({"Slope", "degrees"});
        for (const char* key : {"Projection", "Face", "Back", "BayAngle"})
            EXPECT_EQ(sparvik_test::ProjectValue(bytes, key), "0") << key;
        for (int field = 1; field <= 4; ++field)
            EXPECT_EQ(BayField(field).Text(), QString()) << field;
        EXPECT_EQ(Errors(), std::vector<std::string>{});
    }
}

// A reopened bay has its projection standing as the one worked out, and it shows and keeps
// it so: in the calculated look and locked against typing, as a field worked out is. A
// projection typed beside the three others would make a bay no typing gives in the window
// it was saved from, where the back worked out follows a projection typed: 30" with face
// 48" and angle 45 there gives the back 48 + 2 x 30 / tan 45 = 108" = 9'-0"; beside a back
// of 96" kept, the side walls and centre ledger of another bay. The projection follows the
// others instead: a face of 5'-0" works it out at (96 - 60) / 2 x tan 45 = 18" = 1'-6".
TEST_F(ReopenedRoof, AReopenedBaysProjectionIsWorkedOutNotTyped)
{
    StartIn(false);
    ChooseBayOnASteeperSlope();
    TypeLength(Panel().FtProjection(), "24");
    TypeLength(Panel().FtFace(), "48");
    TypeLength(Panel().FtBayAngle(), "45");
    ASSERT_EQ(Panel().FtBack().Text().toStdString(), "8'-0\"");
    // In the window typed: a projection typed works the back out again.
    TypeLength(Panel().FtProjection(), "30");
    EXPECT_EQ(Panel().FtBack().Text().toStdString(), "9'-0\"");
    TypeLength(Panel().FtProjection(), "24");
    ASSERT_EQ(Panel().FtBack().Text().toStdString(), "8'-0\"");

    SaveAndReopen();
    ASSERT_EQ(State().m_BayDerivedField, 1);
    controls::MzrText& projection = Panel().FtProjection();
    EXPECT_TRUE(projection.Locked());
    EXPECT_TRUE(projection.FontItalic());
    EXPECT_EQ(projection.ForeColor(), static_cast<controls::OleColor>(State().m_CtlCalcColor));
    TypeLength(projection, "30");
    EXPECT_EQ(projection.Text().toStdString(), "2'-0\"");
    EXPECT_EQ(R1().m_Projection, 24.0f);
    EXPECT_EQ(R1().m_Back, 96.0f);
    EXPECT_NEAR(R1().R31, 96 - 2 * 24 / std::sin(M_PI / 4), 1e-3);

    TypeLength(Panel().FtFace(), "5'");
    EXPECT_EQ(projection.Text().toStdString(), "1'-6\"");
    EXPECT_EQ(R1().m_Projection, 18.0f);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// ---- the focus after opening --------------------------------------------------------------------------

// The keys of a project file's bytes with their values.
std::map<std::string, std::string> KeysOfBytes(const std::string& bytes)
{
    std::map<std::string, std::string> keys;
    std::size_t from = 0;
    while (from < bytes.size()) {
        std::size_t end = bytes.find("\r\n", from);
        if (end == std::string::npos)
            end = bytes.size();
        const std::string line = bytes.substr(from, end - from);
        if (const std::size_t eq = line.find('='); eq != std::string::npos)
            keys[line.substr(0, eq)] = line.substr(eq + 1);
        from = end + 2;
    }
    return keys;
}

// Keys typed after an Open go to a field the roof shows. A lock or kneewall box the load sets
// gives the focus to its field, which this roof may not show (the gable's rear kneewall, the
// rear heel or seat on a page not shown): "50" and Tab typed there changed a key the carpenter
// cannot see. The focus is on a field shown, the first run (120" here), and the project saved
// after differs from the one opened in the run typed alone: 50", a run that holds the
// members' seats at the slope the file opens with (a run of 5" would not: its commons' seat,
// 29.1" at 1/12, runs past its ridge cut, and the run is refused).
TEST_F(ReopenedRoof, KeysTypedAfterOpeningGoToAFieldShown)
{
    struct Case {
        const char* name;
        const char* keys;
    };
    const Case cases[] = {
        {"common gable, rear kneewall", "RezudeType=0\r\nKneewall2=36\r\n"},
        {"unequal span valley, rear heel locked", "RezudeType=10\r\nHeelLocked2=1\r\n"},
        {"dual slope, rear seat locked", "RezudeType=4\r\nSeatLocked2=1\r\n"},
    };
    const std::string file = Scratch("focus.rft");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartIn(false);
        sparvik_test::WriteBytes(file, std::string("[Settings]\r\nUnits=0\r\nSpan=120\r\n") + c.keys);
        OpenProject(file);
        ASSERT_EQ(Errors(), std::vector<std::string>{});
        SaveProjectAs(Scratch("opened.rft"));
        const std::string opened = sparvik_test::ReadBytes(Scratch("opened.rft"));
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        std::string chain;
        for (const QWidget* w = focus; w && w != window.get(); w = w->parentWidget())
            chain += std::string(" in ") + w->metaObject()->className() + " " + w->objectName().toStdString();
        EXPECT_TRUE(focus->isVisibleTo(window.get())) << "the focus is" << chain;
        QTest::keyClicks(focus, "50");
        QTest::keyClick(focus, Qt::Key_Tab);
        QApplication::processEvents();
        SaveProjectAs(Scratch("typed.rft"));
        const std::string typed = sparvik_test::ReadBytes(Scratch("typed.rft"));
        EXPECT_EQ(Differences(KeysOfBytes(opened), KeysOfBytes(typed)),
                  std::vector<std::string>{"Span: was \"120\", now \"50\""});
        EXPECT_EQ(Errors(), std::vector<std::string>{});
    }
}

} // namespace
} // namespace e2e_test
