// Project files in the window, with its own input panel, calculation and frame: a file
// loaded and saved again for every roof type, files that cannot be loaded, the File menu's
// commands, the recent-file items and the question before unsaved work is discarded.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QScopeGuard>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <variant>

#include "app/recent_files.h"
#include "app_fixture.h"
#include "controls/lwcombo.h"
#include "controls/mzr_text.h"
#include "document/panel_fields.h"
#include "drawing/cmetafile.h"
#include "drawing/gdi.h"
#include "figures/hip_jack_layout.h"
#include "figures/plan_marks.h"
#include "document/project_file.h"
#include "engine/lists.h"
#include "engine/rezude.h"
#include "input/input_panel.h"
#include "input/panel_controls.h"
#include "input/roof_types.h"
#include "input/set_and_run.h"
#include "input/tab_strip.h"
#include "platform/folders.h"
#include "platform/picture_box.h"
#include "tests/support/angle_texts.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/german_locale.h"
#include "tests/support/recorded_texts.h"
#include "tests/support/window_values.h"

namespace {

using app_test::AppFixture;
using app_test::ReadBytes;
using app_test::WriteBytes;
using document::Mark;
using platform::MsgResult;
using Load = frmDocument::LoadResult;
using sparvik_test::WidgetPath;

using KeyList = std::vector<std::pair<std::string, std::string>>;

// The keys of a project file in their order.
KeyList Keys(const std::string& bytes)
{
    KeyList out;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t end = bytes.find("\r\n", pos);
        if (end == std::string::npos)
            end = bytes.size();
        const std::string line = bytes.substr(pos, end - pos);
        pos = end + 2;
        const auto eq = line.find('=');
        if (eq != std::string::npos)
            out.emplace_back(line.substr(0, eq), line.substr(eq + 1));
    }
    return out;
}

// A number as a project file writes it.
std::string ProjectNumberOf(float value)
{
    return document::ProjectNumber(value);
}

// Keys 1 to 26 of the fixtures but the roof type: a 6 in 12 roof of 150" run, the heel
// locked at 4.5" (so the seat is the calculation's), square cut fascia, kneewalls 36" and 24".
constexpr const char* kHead = "[Settings]\r\nUnits=0\r\nDegrees=0\r\nDegrees0=26.5651\r\nDegrees1=18.4349\r\n"
                              "Degrees2=33.6901\r\n";
constexpr const char* kBody =
    "Slope=6\r\nSpan=150\r\nOverhang=18\r\nHeel=4.5\r\nSeat=3\r\nFasciaThickness=1.5\r\nFasciaHeight=7.25\r\n"
    "RidgeThickness=1.5\r\nRidgeDepth=9.25\r\nThickness=1.5\r\nDepth=7.25\r\nHipValThickness=1.75\r\n"
    "HipValDepth=11.25\r\nHeelLocked=1\r\nSeatLocked=0\r\nSquareCutFascia=True\r\nPlumbCutFascia=False\r\n"
    "LevelCutFascia=False\r\nKneewall1=36\r\nKneewall2=24\r\n";

std::string Fixture(const std::string& type, const std::string& group = "")
{
    return kHead + ("RezudeType=" + type + "\r\n") + kBody + group;
}

// The fixture's text with one key's value replaced.
std::string WithValue(std::string text, const std::string& key, const std::string& value)
{
    const std::size_t at = text.find(key + "=");
    if (at == std::string::npos)
        return text;
    const std::size_t end = text.find("\r\n", at);
    return text.replace(at, end - at, key + "=" + value);
}

// The second rezude's keys of the dual slope and the unequal span valley.
constexpr const char* kSecond =
    "Slope2=4\r\nSpan2=120\r\nOverhang2=12\r\nHeel2=3.5\r\nSeat2=2\r\nFasciaThickness2=0.75\r\nFasciaHeight2=5.5\r\n"
    "Thickness2=1.5\r\nDepth2=5.5\r\nHeelLocked2=1\r\nSeatLocked2=0\r\nRidgeThickness2=1.25\r\nRidgeDepth2=7.25\r\n"
    "HipValThickness2=3\r\nHipValDepth2=9.25\r\n";

// The seat cut of a rezude whose heel is locked: the plumb depth less the heel, over the
// slope. depth 7.25 at 6 in 12: (7.25 x sqrt(1.25) - 4.5) x 2 = 7.21149...
double LockedSeat(double depth, double heel, double rise)
{
    const double s = rise / 12;
    return (depth * std::sqrt(1 + s * s) - heel) / s;
}

class ProjectFiles;
struct SystemFixtures;
void RoundTrips(ProjectFiles& t, frmDocument& w, const SystemFixtures& f, double seatTolerance);

class ProjectFiles : public AppFixture {
    friend void RoundTrips(ProjectFiles&, frmDocument&, const SystemFixtures&, double);

protected:
    ProjectFiles()
    {
        realPanel = true;
        roofCalculation = true;
        windowParts = true;
    }
    ~ProjectFiles() override
    {
        // Whatever a test left unsaved is not saved.
        if (window && window->isVisible()) {
            prompts.Clear();
            prompts.QueueMessage(MsgResult::No);
            window->close();
        }
    }
    frmDocument& Loaded()
    {
        frmDocument& w = MakeWindow();
        EXPECT_EQ(w.Form_Load(), Load::Completed);
        prompts.Clear();
        return w;
    }
    std::string Path(const std::string& name) const
    {
        const std::string path = (root_.path() + "/files/" + QString::fromStdString(name)).toStdString();
        std::filesystem::create_directories(platform::FolderOf(path));
        return path;
    }
    std::string Write(const std::string& name, const std::string& bytes)
    {
        const std::string path = Path(name);
        WriteBytes(path, bytes);
        return path;
    }
    // Open through the File menu, the dialog answering `path`.
    void Open(const std::string& path)
    {
        prompts.QueueFile(path);
        window->mnuFileOpen_Click();
    }
    // Open `path` dropping what the open project changed; the Open's own messages stay in
    // `prompts`.
    void OpenDiscarding(const std::string& path)
    {
        prompts.Clear();
        if (window->ProjectModified())
            prompts.QueueMessage(MsgResult::No);
        Open(path);
    }
    document::ProjectEntries Project()
    {
        document::Document doc{window->state(), window->panel(), prompts};
        return document::CaptureProject(doc);
    }
    std::string RecentPath(int slot) const { return store->GetSetting("Rezude", "MRU", "MRU" + std::to_string(slot) + "A"); }
    std::string Caption() const { return window->windowTitle().toStdString(); }
    input::InputPanel& Panel() { return *window->inputPanel(); }
    // Every text the panel shows: its fields and boxes, the toolbar's lists, the tabs shown.
    std::vector<std::string> PanelTexts()
    {
        std::vector<std::string> texts;
        for (QWidget* root : {static_cast<QWidget*>(&Panel().InputTabs()), static_cast<QWidget*>(&Panel().Toolbar1())})
            for (const QLineEdit* box : root->findChildren<QLineEdit*>())
                texts.push_back(box->objectName().toStdString() + "=" + box->text().toStdString());
        texts.push_back("cboSpacing=" + Panel().cboSpacing().currentText().toStdString());
        texts.push_back("VSTab(1)=" + std::to_string(window->panel().VSTab(1).CurrentTab()));
        return texts;
    }
    // The user types a run into the first run field and leaves it.
    void TypeRun(const char* text)
    {
        Panel().FtSpan(0).SetText(QString::fromUtf8(text));
        Panel().FtSpan_LostFocus(0);
    }
};

// ---- every roof type comes back as it was saved -------------------------------------------------

// One unit system's fixtures: the keys every roof type saves but the roof type, and each one's group.
struct SystemFixtures {
    const char* name;
    std::string head;
    std::string body;
    double seat; // of the locked heel, worked out by hand
    std::string second;
    std::map<std::string, std::string> groups;
    // What the long valley takes from the short one (its values in `body`).
    std::map<std::string, std::string> longValley;
    // By roof type, the angles saved beside a slope that are not that slope's: they come back
    // as the slope's own (Single texts of atan(rise / run)), as every view, sheet and export
    // gives them.
    std::map<std::string, std::map<std::string, std::string>> slopesOwnAngles{};
};

SystemFixtures Imperial()
{
    SystemFixtures f{"imperial", kHead, kBody, LockedSeat(7.25, 4.5, 6), kSecond, {}, {}};
    f.groups = {
        // The regular hip's last common ticked at 160", within the run of 150" and one spacing of
        // 19.2" past it; the bastard hip's left to the calculation.
        {"1", "HipLayout=Corner Flush\r\nOverhangsEqual=False\r\nJackMeasurement=True\r\nHipEndSlope=6\r\nSpacing=19.2\"\r\n"
              "LastCommon=160\r\nLastCommonLocked=1\r\n"},
        {"12", "HipLayout=Center\r\nOverhangsEqual=True\r\nJackMeasurement=False\r\nHipEndSlope=8\r\nSpacing=24\"\r\n"
               "LastCommon=0\r\nLastCommonLocked=0\r\n"},
        {"2", "HipEndSlope=8\r\nSpacing=16\"\r\n"},
        {"9", "HipEndSlope=6\r\nSpacing=24\"\r\n"},
        {"5", "HipEndSlope=6\r\nSpacing=16\"\r\nProjection=24\r\nFace=48\r\nBack=96\r\nBayAngle=45\r\n"},
        {"8", "Projection=48\r\nFace=300\r\nBack=300\r\nBayAngle=90\r\nSpan2=48\r\nDutchLedger=No Ledger\r\n"},
        {"11", "Slope2=9\r\nSpan2=10'-6\"\r\n"},
        {"13", "GambrelType=Custom\r\nPurlins=Wall Supported\r\nUpperSlope=5\r\nLowerSlope=29\r\nUpperSpan=10'-0\"\r\n"
               "LowerSpan=12'-6\"\r\nUpperHeight=1'-9\"\r\nLowerHeight=4'-10\"\r\nUpperFascia=\r\nFasciaHeight1=5.5\r\n"},
    };
    f.longValley = {{"Slope2", "6"}, {"Overhang2", "18"}, {"Heel2", "4.5"}, {"FasciaThickness2", "1.5"},
                    {"FasciaHeight2", "7.25"}, {"Depth2", "7.25"}, {"RidgeThickness2", "1.5"},
                    {"RidgeDepth2", "9.25"}, {"HipValThickness2", "1.75"}, {"HipValDepth2", "11.25"}};
    // The regular hip's end of 6/12 beside the 33.6901 (8/12) of the head: atan(6/12). The
    // blind valley's main roof of 9/12 beside it: atan(9/12) = 36.869897645844 degrees (the
    // program's 57.29577951308238 degrees a radian), written as its rise reads back.
    f.slopesOwnAngles = {{"1", {{"Degrees2", "26.5651"}}}, {"11", {{"Degrees2", sparvik_test::kAngleOf9Over12}}}};
    return f;
}

// The same roofs in millimetres, slopes per 1000: 500 in 1000, a heel locked at 115 on a
// 184 deep rezude.
SystemFixtures Metric()
{
    SystemFixtures f{"metric",
                     "[Settings]\r\nUnits=1\r\nDegrees=0\r\nDegrees0=26.5651\r\nDegrees1=18.4349\r\nDegrees2=33.6901\r\n",
                     "Slope=500\r\nSpan=3800\r\nOverhang=450\r\nHeel=115\r\nSeat=80\r\nFasciaThickness=38\r\n"
                     "FasciaHeight=184\r\nRidgeThickness=38\r\nRidgeDepth=235\r\nThickness=38\r\nDepth=184\r\n"
                     "HipValThickness=45\r\nHipValDepth=286\r\nHeelLocked=1\r\nSeatLocked=0\r\nSquareCutFascia=False\r\n"
                     "PlumbCutFascia=False\r\nLevelCutFascia=True\r\nKneewall1=900\r\nKneewall2=600\r\n",
                     // (184 x sqrt(1.25) - 115) / 0.5
                     (184 * std::sqrt(1.25) - 115) / 0.5,
                     "Slope2=333\r\nSpan2=3000\r\nOverhang2=300\r\nHeel2=90\r\nSeat2=50\r\nFasciaThickness2=19\r\n"
                     "FasciaHeight2=140\r\nThickness2=38\r\nDepth2=140\r\nHeelLocked2=1\r\nSeatLocked2=0\r\n"
                     "RidgeThickness2=32\r\nRidgeDepth2=184\r\nHipValThickness2=76\r\nHipValDepth2=235\r\n",
                     {},
                     {}};
    f.groups = {
        // The last common ticked at 4000 mm, within the run of 3800 and the spacing of 400 past it.
        {"1", "HipLayout=Corner\r\nOverhangsEqual=False\r\nJackMeasurement=False\r\nHipEndSlope=500\r\nSpacing=400 mm\r\n"
              "LastCommon=4000\r\nLastCommonLocked=1\r\n"},
        {"12", "HipLayout=Corner Flush\r\nOverhangsEqual=True\r\nJackMeasurement=True\r\nHipEndSlope=700\r\nSpacing=600 mm\r\n"
               "LastCommon=0\r\nLastCommonLocked=0\r\n"},
        {"2", "HipEndSlope=700\r\nSpacing=400 mm\r\n"},
        {"9", "HipEndSlope=500\r\nSpacing=450 mm\r\n"},
        {"5", "HipEndSlope=500\r\nSpacing=400 mm\r\nProjection=600\r\nFace=1200\r\nBack=2400\r\nBayAngle=45\r\n"},
        {"8", "Projection=1200\r\nFace=7600\r\nBack=7600\r\nBayAngle=90\r\nSpan2=1200\r\nDutchLedger=Ledger\r\n"},
        {"11", "Slope2=750\r\nSpan2=3200 mm\r\n"},
        {"13", "GambrelType=Custom\r\nPurlins=Purlins\r\nUpperSlope=400\r\nLowerSlope=2400\r\nUpperSpan=3000 mm\r\n"
               "LowerSpan=3800 mm\r\nUpperHeight=530 mm\r\nLowerHeight=1470 mm\r\nUpperFascia=\r\nFasciaHeight1=140\r\n"},
    };
    f.longValley = {{"Slope2", "500"}, {"Overhang2", "450"}, {"Heel2", "115"}, {"FasciaThickness2", "38"},
                    {"FasciaHeight2", "184"}, {"Depth2", "184"}, {"RidgeThickness2", "38"},
                    {"RidgeDepth2", "235"}, {"HipValThickness2", "45"}, {"HipValDepth2", "286"}};
    // Beside the head's 33.6901 and 18.4349: the regular hip's end of 500/1000, atan(0.5);
    // the hip end of 700/1000, atan(0.7) = 34.99202, whose seven digits read as 700 again
    // (1000 tan 34.99202 = 699.999995); the dual slope's rear 333/1000, atan(0.333) =
    // 18.4177583705386, to eight digits, as its Single's 18.41776 reads as another rise (1000
    // tan 18.41776 = 333.0000316) and 18.417758 as that Single (18.4177589) and 332.999993,
    // the Single 333; the blind valley's main roof of 750/1000, atan(0.75), as for 9/12 in
    // inches (1000 tan 36.8698976 = 749.9999987, the Single 750).
    f.slopesOwnAngles = {{"1", {{"Degrees2", "26.5651"}}}, {"12", {{"Degrees2", "34.99202"}}},
                         {"4", {{"Degrees1", "18.417758"}}}, {"11", {{"Degrees2", sparvik_test::kAngleOf9Over12}}}};
    return f;
}

// Each roof type loaded from its fixture and saved again: every key comes back in its place
// with the value the file gave, but those the calculation works out, and what a load gives
// back it saves unchanged.
void RoundTrips(ProjectFiles& t, frmDocument& w, const SystemFixtures& f, double seatTolerance)
{
    struct Trip {
        const char* type;
        std::string group;
        // Keys the calculation writes: the value it gives, "" for the solver's own.
        std::map<std::string, std::string> derived;
    };
    std::map<std::string, std::string> longValley = f.longValley;
    longValley["Seat2"] = "";
    const Trip trips[] = {
        {"0", "", {}},
        {"3", "", {}},
        {"1", f.groups.at("1"), {}},
        // A hip end of its own slope comes back as such; its last common unticked is the one
        // the calculation works out.
        {"12", f.groups.at("12"), {{"LastCommon", ""}}},
        // A valley's ends take the main slope.
        {"2", f.groups.at("2"), {{"HipEndSlope", f.longValley.at("Slope2")}}},
        {"9", f.groups.at("9"), {}},
        {"5", f.groups.at("5"), {}},
        {"4", f.second, {{"Seat2", ""}}},
        // The long valley takes the short one's slope, lumber, fascia, overhang and heel.
        {"10", f.second, longValley},
        {"8", f.groups.at("8"), {}},
        {"11", f.groups.at("11"), {{"Seat", ""}}},
        // The gambrel's solver works out its slopes, runs and heights from the texts: the
        // heights given as typed ones, working out the upper span and the upper slope.
        {"13", f.groups.at("13"),
         {{"Degrees0", ""}, {"Degrees2", ""}, {"Slope", ""}, {"Span", ""}, {"Seat", ""}, {"UpperHeight", ""},
          {"LowerHeight", ""}, {"UpperSlope", ""}, {"LowerSlope", ""}, {"UpperSpan", ""}}},
    };
    for (Trip trip : trips) {
        const std::string type = trip.type;
        SCOPED_TRACE(std::string(f.name) + " RezudeType " + type);
        if (const auto angles = f.slopesOwnAngles.find(type); angles != f.slopesOwnAngles.end())
            trip.derived.insert(angles->second.begin(), angles->second.end());
        const std::string fixture = f.head + "RezudeType=" + type + "\r\n" + f.body + trip.group;
        ASSERT_TRUE(w.LoadRezude(t.Write("in.rft", fixture)));
        const std::string out = t.Path("out.rft");
        ASSERT_TRUE(w.SaveRezude(out, true));
        const KeyList in = Keys(fixture);
        const KeyList saved = Keys(ReadBytes(out));
        ASSERT_EQ(saved.size(), in.size());
        for (std::size_t i = 0; i < in.size(); ++i) {
            const auto& [key, value] = in[i];
            EXPECT_EQ(saved[i].first, key);
            const auto derived = trip.derived.find(key);
            if (derived != trip.derived.end()) {
                if (!derived->second.empty()) {
                    EXPECT_EQ(saved[i].second, derived->second) << key;
                }
            } else if (key == "Seat") {
                EXPECT_NEAR(std::stod(saved[i].second), f.seat, seatTolerance);
            } else {
                EXPECT_EQ(saved[i].second, value) << key;
            }
        }
        const std::string again = t.Path("again.rft");
        ASSERT_TRUE(w.LoadRezude(out));
        ASSERT_TRUE(w.SaveRezude(again, true));
        EXPECT_EQ(ReadBytes(again), ReadBytes(out));
    }
}

TEST_F(ProjectFiles, EveryRoofTypeComesBackAsSavedInInches)
{
    frmDocument& w = Loaded();
    RoundTrips(*this, w, Imperial(), 5e-5);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
}

TEST_F(ProjectFiles, EveryRoofTypeComesBackAsSavedInMillimetres)
{
    frmDocument& w = Loaded();
    RoundTrips(*this, w, Metric(), 5e-3);
    EXPECT_TRUE(w.state().Checked(Mark::mnuMetric));
    EXPECT_EQ(w.state().SlopeDenominator, 1000);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
}

TEST_F(ProjectFiles, ALoadSetsTheRoofTheMenusAndTheRezudes)
{
    frmDocument& w = Loaded();
    document::DocumentState& s = w.state();
    std::vector<int> loadingWhenCalculated;
    std::vector<bool> busyWhenCalculated;
    s.Rezude1->AddCalculatedListener([&] {
        loadingWhenCalculated.push_back(s.flgLoadingRezude);
        busyWhenCalculated.push_back(QApplication::overrideCursor() != nullptr);
    });

    // A hip end of its own slope: the bastard hip, with its menus and its last common.
    ASSERT_TRUE(w.LoadRezude(Write("hip.rft", Fixture("12", "HipLayout=Corner Flush\r\nOverhangsEqual=False\r\n"
                                                            "JackMeasurement=True\r\nHipEndSlope=8\r\nSpacing=24\"\r\n"))));
    EXPECT_EQ(s.RoofType, 1);
    EXPECT_EQ(s.Rezude1->RezudeType(), 16);
    EXPECT_EQ(Panel().cboType().currentText(), QStringLiteral("Hip"));
    EXPECT_TRUE(s.Checked(Mark::mnuHipLayoutCornersFlush));
    EXPECT_FALSE(s.Checked(Mark::mnuHipLayoutOverhangsEqual));
    EXPECT_FALSE(s.Rezude1->OverhangsEqual());
    EXPECT_TRUE(s.Checked(Mark::mnuHipLayoutJackMeasurement));
    EXPECT_TRUE(s.Checked(Mark::mnuSettingsSquareCut));
    EXPECT_TRUE(w.MenuAction("mnuHipLayoutOverhangsEqual")->isVisible());
    EXPECT_TRUE(w.MenuAction("mnuPopUp1OverhangsEqual")->isVisible());
    const CRezude& r1 = *s.Rezude1;
    EXPECT_NEAR(w.panel().FtLastCommon().Value(),
                double(r1.Slope() / r1.HipEndSlope() * r1.Span() - r1.m_OverhangDifference), 1.0 / 16);
    // The spacing is taken, not only shown.
    EXPECT_EQ(s.m_Spacing, 24.0f);
    EXPECT_EQ(s.Rezude1->spacing(), 24.0f);
    EXPECT_EQ(s.Rezude2->spacing(), 24.0f);
    // The calculations ran with the loading flag set and the busy pointer; both are gone after.
    ASSERT_FALSE(loadingWhenCalculated.empty());
    EXPECT_EQ(loadingWhenCalculated.back(), 1);
    EXPECT_TRUE(busyWhenCalculated.back());
    EXPECT_EQ(s.flgLoadingRezude, 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Slopes in degrees; a bay of a stored 6.
    ASSERT_TRUE(w.LoadRezude(Write("bay.rft", [] {
        std::string f = Fixture("6", "HipEndSlope=6\r\nSpacing=16\"\r\nProjection=30\r\nFace=40\r\nBack=100\r\n");
        f.replace(f.find("Degrees=0"), 9, "Degrees=1");
        return f;
    }())));
    EXPECT_EQ(s.RoofType, 5);
    EXPECT_TRUE(s.Checked(Mark::mnuSettingsDegrees));
    EXPECT_EQ(s.m_BayDerivedField, 1);
    EXPECT_EQ(s.Rezude1->m_BayAngle, 45.0f); // the default of a missing key
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
}

// ---- what a load mends -------------------------------------------------------------------------------

TEST_F(ProjectFiles, TheKneewallHeightsReadAreTheOnesApplied)
{
    frmDocument& w = Loaded();
    document::DocumentState& s = w.state();
    // The front kneewall on at 12" before the load, the rear one off.
    Panel().FtKneewall(0).SetValue(12);
    Panel().chkKneewall(0).setChecked(true);
    emit Panel().chkKneewall(0).Click();
    ASSERT_EQ(s.Rezude1->Kneewall(), 12.0f);

    const std::string dual = Write("dual.rft", Fixture("4", kSecond));
    ASSERT_TRUE(w.LoadRezude(dual));
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const float height = i == 0 ? 36 : 24;
        EXPECT_EQ((i == 0 ? s.Rezude1 : s.Rezude2)->Kneewall(), height);
        EXPECT_EQ(Panel().chkKneewall(i).Value(), 1);
        EXPECT_EQ(Panel().FtKneewall(i).Value(), height);
        EXPECT_TRUE(Panel().FtKneewall(i).Enabled());
    }

    std::string none = Fixture("0");
    none.replace(none.find("Kneewall1=36"), 12, "Kneewall1=0");
    ASSERT_TRUE(w.LoadRezude(Write("none.rft", none)));
    EXPECT_EQ(s.Rezude1->Kneewall(), 0.0f);
    EXPECT_EQ(Panel().chkKneewall(0).Value(), 0);
    EXPECT_FALSE(Panel().FtKneewall(0).Enabled());
}

// A gable's kneewall typed before another roof was chosen stays in the first rezude, and the
// file holds it (3'-6" is 42"): opened, the roof holds it again, so it saves the bytes it was
// opened from, and the gable chosen afterwards shows it ticked, as the window that saved it
// does. For every roof chosen after the gable.
TEST_F(ProjectFiles, AKneewallTypedBeforeAnotherRoofComesBackWithIt)
{
    frmDocument& w = Loaded();
    document::DocumentState& s = w.state();
    const auto tickKneewall = [this](bool on) {
        Panel().chkKneewall(0).setChecked(on);
        emit Panel().chkKneewall(0).Click();
    };
    const std::string saved = Path("kneewall.rft");
    const std::string again = Path("again.rft");
    // The positions of the roof types in the list, the gable's 0 aside.
    for (int position = 1; position <= 10; ++position) {
        SCOPED_TRACE(position);
        Panel().SelectRoofType(0);
        tickKneewall(true);
        Panel().FtKneewall(0).SetText(QStringLiteral("3'-6\""));
        Panel().FtKneewall_LostFocus(0);
        ASSERT_EQ(s.Rezude1->Kneewall(), 42.0f);
        Panel().SelectRoofType(position);
        prompts.QueueFile(saved);
        w.mnufileSaveAs_Click();
        ASSERT_NE(ReadBytes(saved).find("\r\nKneewall1=42\r\n"), std::string::npos);

        // Another project in between, with no kneewall.
        prompts.QueueInput("");
        w.mnuFileNew_Click();
        tickKneewall(false);
        ASSERT_EQ(s.Rezude1->Kneewall(), 0.0f);
        OpenDiscarding(saved);
        prompts.Clear();
        ASSERT_EQ(s.m_FilePath, saved);
        EXPECT_EQ(s.Rezude1->Kneewall(), 42.0f);
        ASSERT_TRUE(w.SaveRezude(again, true));
        EXPECT_EQ(ReadBytes(again), ReadBytes(saved));
        Panel().SelectRoofType(0);
        EXPECT_EQ(Panel().chkKneewall(0).Value(), 1);
        EXPECT_EQ(Panel().FtKneewall(0).Text(), QStringLiteral("3'-6\""));
        EXPECT_EQ(s.Rezude1->Kneewall(), 42.0f);
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
    }
}

// A metric hip's last common ticked at 3800 mm, 200 mm past the hip end's run of 3600 (a
// regular hip's end runs as far as its main run): saved and opened after another project, the
// box is ticked and the field holds 3800 again, not the 3600 the load's calculation writes, and
// the main roof's jacks are laid out from it as before, 3800 - 3600 = 200 mm further along the
// plan (the same in the hip end's run, the slopes being equal). A hip file without the keys
// opens with the hip end's run, as before.
TEST_F(ProjectFiles, AHipsLastCommonComesBackAsSaved)
{
    frmDocument& w = Loaded();
    document::DocumentState& s = w.state();
    const SystemFixtures metric = Metric();
    const std::string older = Write("older.rft", metric.head + "RezudeType=1\r\n" + WithValue(metric.body, "Span", "3600") +
                                                     "HipLayout=Corner\r\nOverhangsEqual=False\r\nJackMeasurement="
                                                     "False\r\nHipEndSlope=500\r\nSpacing=400 mm\r\n");
    Open(older);
    ASSERT_EQ(s.m_FilePath, older);
    ASSERT_TRUE(s.Checked(Mark::mnuMetric));
    EXPECT_EQ(Panel().FtLastCommon().Text(), QStringLiteral("3600 mm"));
    EXPECT_EQ(Panel().FtLastCommon().Value(), 3600.0);

    w.panel().chkLastCommon().SetValue(1);
    Panel().FtLastCommon().SetText(QStringLiteral("3800"));
    Panel().FtLastCommon_LostFocus();
    ASSERT_EQ(Panel().FtLastCommon().Value(), 3800.0);
    document::Document doc{s, w.panel(), prompts};
    const figures::HipJackLayout before = figures::LayoutOnHipEnd(doc, *s.Rezude1);
    EXPECT_EQ(before.lastCommonShift, 200.0f);
    const std::string saved = Path("last common.rft");
    prompts.QueueFile(saved);
    w.mnufileSaveAs_Click();
    const std::string bytes = ReadBytes(saved);
    EXPECT_EQ(bytes.substr(bytes.size() - 39), "\r\nLastCommon=3800\r\nLastCommonLocked=1\r\n");

    prompts.QueueInput("");
    w.mnuFileNew_Click();
    w.panel().chkLastCommon().SetValue(0);
    OpenDiscarding(saved);
    prompts.Clear();
    ASSERT_EQ(s.m_FilePath, saved);
    EXPECT_EQ(w.panel().chkLastCommon().Value(), 1);
    EXPECT_EQ(Panel().FtLastCommon().Text(), QStringLiteral("3800 mm"));
    EXPECT_EQ(Panel().FtLastCommon().Value(), 3800.0);
    const figures::HipJackLayout after = figures::LayoutOnHipEnd(doc, *s.Rezude1);
    EXPECT_EQ(after.lastCommonShift, 200.0f);
    EXPECT_EQ(after.lastCommonRunShift, 200.0f);
    ASSERT_EQ(after.main.labels.size(), before.main.labels.size());
    for (std::size_t i = 0; i < before.main.labels.size(); ++i) {
        EXPECT_EQ(after.main.labels[i].value, before.main.labels[i].value) << i;
        EXPECT_EQ(after.main.labels[i].mark, before.main.labels[i].mark) << i;
    }
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
}

// File > New answered Cancel (or Esc) in its name box starts nothing: the project opened stays,
// its roof, its file, its name and caption, and Save writes its file without asking where.
TEST_F(ProjectFiles, CancellingNewLeavesTheProjectOpen)
{
    frmDocument& w = Loaded();
    document::DocumentState& s = w.state();
    const std::string dr = Write("dr.rft", Fixture("4", kSecond));
    Open(dr);
    ASSERT_EQ(s.m_FilePath, dr);
    const int32_t roofType = s.RoofType;
    const document::ProjectEntries before = Project();
    const std::string caption = Caption();
    prompts.Clear();
    prompts.QueueInput(std::nullopt);
    w.MenuAction("mnuFileNew")->trigger();
    ASSERT_EQ(prompts.calls().size(), 1u);
    EXPECT_EQ(prompts.calls()[0].title, "New Project");
    EXPECT_EQ(s.RoofType, roofType);
    EXPECT_EQ(Project(), before);
    EXPECT_EQ(s.m_FilePath, dr);
    EXPECT_EQ(s.m_ProjectName, "dr");
    EXPECT_EQ(Caption(), caption);
    EXPECT_FALSE(w.ProjectModified());
    const std::string bytes = ReadBytes(dr);
    prompts.Clear();
    w.MenuAction("mnuFileSave")->trigger();
    EXPECT_TRUE(prompts.calls().empty());
    EXPECT_EQ(s.m_FilePath, dr);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
}

TEST_F(ProjectFiles, InputsThatChangeTheResultAreStoredUnderKeysOfTheirOwn)
{
    frmDocument& w = Loaded();
    document::DocumentState& s = w.state();

    // The dutch hip without its ledger.
    ASSERT_TRUE(w.LoadRezude(Write("dutch.rft", Fixture("8", "Projection=48\r\nFace=300\r\nBack=300\r\nBayAngle=90\r\n"
                                                              "DutchLedger=No Ledger\r\n"))));
    EXPECT_TRUE(s.Checked(Mark::mnuDutchLedger1));
    EXPECT_EQ(w.panel().cboLedger().ListIndex(), 1);
    EXPECT_EQ(s.Rezude2->RidgeThickness(), 0.0f);
    // An older file without the key keeps the ledger choice the window has, the one its list
    // shows: here the file before's "No Ledger".
    ASSERT_TRUE(w.LoadRezude(
        Write("dutch-old.rft", Fixture("8", "Projection=48\r\nFace=300\r\nBack=300\r\nBayAngle=90\r\n"))));
    EXPECT_EQ(w.panel().cboLedger().ListIndex(), 1);
    EXPECT_EQ(s.Rezude2->RidgeThickness(), 0.0f);

    // The rear rezude's ridge and hip or valley lumber of a dual slope.
    ASSERT_TRUE(w.LoadRezude(Write("dual.rft", Fixture("4", kSecond))));
    EXPECT_EQ(s.Rezude2->RidgeThickness(), 1.25f);
    EXPECT_EQ(s.Rezude2->RidgeDepth(), 7.25f);
    EXPECT_EQ(s.Rezude2->HipValThickness(), 3.0f);
    EXPECT_EQ(s.Rezude2->HipValDepth(), 9.25f);

    // The gambrel's two fascia heights, each into its own rezude; an older file's one height
    // (the top rezude's) into both.
    const std::string gambrel = "GambrelType=Regular\r\nPurlins=Purlins\r\nUpperSlope=5\r\nLowerSlope=29\r\n"
                                "UpperSpan=10'-0\"\r\nLowerSpan=12'-6\"\r\nUpperFascia=\r\n";
    ASSERT_TRUE(w.LoadRezude(Write("gambrel.rft", Fixture("13", gambrel + "FasciaHeight1=5.5\r\n"))));
    EXPECT_EQ(s.Rezude1->FasciaHeight(), 5.5f);
    EXPECT_EQ(s.Rezude2->FasciaHeight(), 7.25f);
    ASSERT_TRUE(w.LoadRezude(Write("gambrel-old.rft", Fixture("13", gambrel))));
    EXPECT_EQ(s.Rezude1->FasciaHeight(), 7.25f);
    EXPECT_EQ(s.Rezude2->FasciaHeight(), 7.25f);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
}

TEST_F(ProjectFiles, NumbersWithAFullStopLoadInALocaleWithADecimalComma)
{
    sparvik_test::GermanNumbers german;
    if (!german.Available())
        GTEST_SKIP() << "no German locale";
    frmDocument& w = Loaded();
    ASSERT_TRUE(w.LoadRezude(Write("gable.rft", Fixture("0"))));
    EXPECT_EQ(w.state().Rezude1->Span(), 150.0f);
    EXPECT_EQ(w.state().Rezude1->FasciaThickness(), 1.5f);
    EXPECT_EQ(w.state().Rezude1->HipValDepth(), 11.25f);
    ASSERT_TRUE(w.SaveRezude(Path("out.rft"), true));
    EXPECT_NE(ReadBytes(Path("out.rft")).find("\r\nHipValDepth=11.25\r\n"), std::string::npos);
}

// ---- files that cannot be loaded ---------------------------------------------------------------------

TEST_F(ProjectFiles, AFileThatCannotBeLoadedLeavesTheProjectAsItWas)
{
    frmDocument& w = Loaded();
    document::DocumentState& s = w.state();
    const std::string barn = Write("barn.rft", Fixture("1", "HipLayout=Center\r\nHipEndSlope=6\r\nSpacing=24\"\r\n"));
    Open(barn);
    ASSERT_EQ(s.m_FilePath, barn);
    const document::ProjectEntries project = Project();
    const std::string caption = Caption();
    window->viewTabs()->SetCurrentTab(1);
    const std::vector<std::string> texts = PanelTexts();

    const std::string gable = std::string(kHead) + "RezudeType=0\r\n";
    struct Case {
        const char* what;
        std::string file;
        std::string message;
    };
    const Case cases[] = {
        {"roof type 7", gable.substr(0, gable.size() - 3) + "7\r\n", "Load Rezude: Not a valid roof type."},
        {"roof type 14", gable.substr(0, gable.size() - 3) + "14\r\n", "Load Rezude: Not a valid roof type."},
        {"no Settings section", "[Window]\r\nRezudeType=0\r\nSpan=10\r\n",
         "Load Rezude: Not a project file, can't load rezude"},
        {"no roof type", "[Settings]\r\nUnits=1\r\nSpan=3600\r\n", "Load Rezude: Not a project file, can't load rezude"},
        {"empty roof type", "[Settings]\r\nUnits=1\r\nRezudeType=\r\n",
         "Load Rezude: Error reading file, can't load rezude"},
        {"kneewall not a number", gable + "Units=1\r\nKneewall1=abc\r\n",
         "Load Rezude: 13 - Type mismatch (Kneewall1 = \"abc\")"},
        {"run too large", gable + "Span=1e39\r\n", "Load Rezude: 6 - Overflow (Span = \"1e39\")"},
        {"lock value", gable + "SeatLocked=5\r\n", "Load Rezude: 380 - Invalid property value (SeatLocked = \"5\")"},
        // Values the panel's fields refuse: refused whole, before anything is applied.
        {"no rise", gable + "Slope=0\r\n",
         "Load Rezude: A slope needs a rise other than 0, can't load rezude (Slope = \"0\")"},
        {"the largest Single", gable + "Span=3.4E+38\r\n",
         "Load Rezude: That run is too long to be worked to the sixteenth or the millimetre, can't load rezude "
         "(Span = \"3.4E+38\")"},
        {"a run of 1e30", gable + "Span=1E+30\r\n",
         "Load Rezude: That run is too long to be worked to the sixteenth or the millimetre, can't load rezude "
         "(Span = \"1E+30\")"},
        {"a negative run", gable + "Span=-144\r\n",
         "Load Rezude: A run cannot be negative, can't load rezude (Span = \"-144\")"},
        {"a negative overhang", gable + "Overhang=-12\r\n",
         "Load Rezude: An overhang cannot be negative, can't load rezude (Overhang = \"-12\")"},
        {"lumber no board reaches", std::string(kHead) + "RezudeType=13\r\nDepth=99999\r\n",
         "Load Rezude: A lumber size cannot be more than 100\" (2540 mm), can't load rezude (Depth = \"99999\")"},
    };
    const std::string bad = Path("bad.rft");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(bad, c.file);
        prompts.Clear();
        Open(bad);
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{c.message});
        EXPECT_EQ(Project(), project);
        EXPECT_EQ(window->viewTabs()->CurrentTab(), 1);
        EXPECT_EQ(PanelTexts(), texts);
        EXPECT_EQ(s.m_FilePath, barn);
        EXPECT_EQ(s.m_ProjectName, "barn");
        EXPECT_EQ(Caption(), caption);
        EXPECT_EQ(RecentPath(1), barn);
        EXPECT_EQ(RecentPath(2), "");
        EXPECT_EQ(s.flgLoadingRezude, 0);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_FALSE(w.ProjectModified());
    }

    // A file that is not there, or a folder.
    for (const std::string& path : {Path("gone.rft"), Path("folder.rft/")}) {
        prompts.Clear();
        std::filesystem::create_directories(Path("folder.rft"));
        EXPECT_FALSE(w.LoadRezude(path));
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{path == Path("gone.rft")
                                                               ? "Load Rezude: Invalid file name, can't load rezude"
                                                               : "Load Rezude: Error reading file, can't load rezude"});
        EXPECT_EQ(Project(), project);
        EXPECT_EQ(s.flgLoadingRezude, 0);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

// Every refusal of Open is titled "Load Rezude", in words, whatever refuses the file: a rule
// of a field, a number key holding text, a lock value a box does not take, a file too large,
// a file that is not there, a gambrel refused once its roof is worked out.
TEST_F(ProjectFiles, EveryRefusalOfOpenIsTitledLoadRezude)
{
    Loaded();
    std::string large = Fixture("0");
    while (large.size() <= 1024 * 1024)
        large += "Note=measured on site\r\n";
    const SystemFixtures imperial = Imperial();
    struct Case {
        const char* what;
        std::optional<std::string> file; // none: no file at the path
        std::string message;
    };
    const Case cases[] = {
        {"a rule of a field", WithValue(Fixture("0"), "Slope", "0"),
         "A slope needs a rise other than 0, can't load rezude (Slope = \"0\")"},
        {"a number key holding text", WithValue(Fixture("0"), "Slope", "22 ft 2 in"),
         "13 - Type mismatch (Slope = \"22 ft 2 in\")"},
        {"a lock value no box takes", WithValue(Fixture("0"), "HeelLocked", "-1"),
         "380 - Invalid property value (HeelLocked = \"-1\")"},
        {"a number too large for a Single", WithValue(Fixture("0"), "Span", "1e39"), "6 - Overflow (Span = \"1e39\")"},
        {"a file too large", large, "File too large for a project, can't load rezude"},
        {"no file", std::nullopt, "Invalid file name, can't load rezude"},
        {"a gambrel refused once worked out",
         imperial.head + "RezudeType=13\r\n" + imperial.body + WithValue(imperial.groups.at("13"), "LowerHeight", "0"),
         "A gambrel's upper span cannot be wider than its lower span, can't load rezude (LowerHeight = \"0\")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = Path("refused.rft");
        std::filesystem::remove(path);
        if (c.file)
            WriteBytes(path, *c.file);
        prompts.Clear();
        Open(path);
        ASSERT_EQ(prompts.Messages().size(), 1u) << testing::PrintToString(MessageTexts());
        EXPECT_EQ(prompts.Messages()[0].title, "Load Rezude");
        EXPECT_EQ(prompts.Messages()[0].text, c.message);
    }
}

// No project comes near 1 MB (a project of every key is under 2 kB): a larger file is refused
// with one message before it is read, and the project stays as it was; a file of exactly
// 1 MB, a project with notes after its keys, loads.
TEST_F(ProjectFiles, AFileLargerThanAnyProjectIsRefusedUnread)
{
    frmDocument& w = Loaded();
    document::DocumentState& s = w.state();
    const std::string barn = Write("barn.rft", Fixture("0"));
    Open(barn);
    ASSERT_EQ(s.m_FilePath, barn);
    const document::ProjectEntries project = Project();

    constexpr std::size_t kMegabyte = 1024 * 1024;
    const auto padded = [](std::size_t size) {
        std::string file = Fixture("3");
        for (int n = 0; file.size() < size; ++n)
            file += "Note" + std::to_string(n) + "=measured on site\r\n";
        // The last note cut to the size wanted, its line end kept.
        file.resize(size - 2);
        return file + "\r\n";
    };
    const std::string large = Write("large.rft", padded(kMegabyte + 1));
    prompts.Clear();
    Open(large);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Load Rezude: File too large for a project, can't load rezude"});
    EXPECT_EQ(Project(), project);
    EXPECT_EQ(s.m_FilePath, barn);
    EXPECT_EQ(s.RoofType, 0);

    const std::string full = Write("full.rft", padded(kMegabyte));
    prompts.Clear();
    Open(full);
    EXPECT_TRUE(MessageTexts().empty()) << testing::PrintToString(MessageTexts());
    EXPECT_EQ(s.m_FilePath, full);
    EXPECT_EQ(s.RoofType, 3); // the common shed the file holds
}

// An error while applying a file that passed every check (here raised by every calculation
// while the metric file is applied; the unit switch's own ends the load): one message, and
// the project, the view tab shown, every text of the panel, every menu mark and every rezude
// input put back as they were.
TEST_F(ProjectFiles, AnErrorWhileApplyingPutsTheProjectBack)
{
    frmDocument& w = Loaded();
    document::DocumentState& s = w.state();
    const std::string barn = Write("barn.rft", Fixture("0"));
    Open(barn);
    window->viewTabs()->SetCurrentTab(1);
    const document::ProjectEntries project = Project();
    const std::vector<std::string> texts = PanelTexts();
    const sparvik_test::WindowValues values = sparvik_test::ReadWindowValues(w);
    const CRezude::CalculatedToken token = s.Rezude1->AddCalculatedListener([&] {
        if (s.flgLoadingRezude == 1 && s.SlopeDenominator == 1000)
            throw common::AppError(common::ErrDivByZero);
    });
    const auto remove = qScopeGuard([&] { s.Rezude1->RemoveCalculatedListener(token); });
    const SystemFixtures m = Metric();
    prompts.Clear();
    EXPECT_FALSE(w.LoadRezude(Write("hip.rft", m.head + "RezudeType=1\r\n" + m.body + m.groups.at("1"))));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"LoadRezude: 11 - Division by zero"});
    EXPECT_EQ(Project(), project);
    EXPECT_EQ(s.RoofType, 0);
    EXPECT_EQ(window->viewTabs()->CurrentTab(), 1);
    EXPECT_EQ(PanelTexts(), texts);
    EXPECT_EQ(sparvik_test::WindowValueDifferences(values, sparvik_test::ReadWindowValues(w)),
              std::vector<std::string>{});
    EXPECT_EQ(s.m_FilePath, barn);
    EXPECT_EQ(RecentPath(1), barn);
    EXPECT_EQ(s.flgLoadingRezude, 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A project refused while it is applied (a custom gambrel's height its solver refuses, known
// only once the roof is worked out) leaves the window as it was before the Open: every text of
// the panel, shown or hidden, every menu mark and option, and every input of both rezudes,
// whatever the project before, its unit system, slope entry and view tab, and whatever was
// typed into it after it was opened. A file refused before it is applied leaves it so too.
TEST_F(ProjectFiles, ARefusedOpenLeavesEveryTextMarkAndRezudeInputAsItWas)
{
    const SystemFixtures imperial = Imperial();
    const SystemFixtures metric = Metric();
    const auto project = [](const SystemFixtures& f, const std::string& type, const std::string& group) {
        return f.head + "RezudeType=" + type + "\r\n" + f.body + group;
    };
    const std::string metricGambrel = metric.groups.at("13");
    const std::string imperialGambrel = imperial.groups.at("13");
    struct Case {
        const char* what;
        std::string before;
        std::string refused;
        // Typed into the first run after the project before was opened, "" for nothing.
        const char* typedRun;
        int viewTab;
        // Where the refusal's message names the key refused.
        const char* naming;
    };
    const Case cases[] = {
        {"metric gable, then a custom gambrel on raised walls whose lower height is 0",
         project(metric, "0", ""),
         project(metric, "13",
                 WithValue(WithValue(metricGambrel, "Purlins", "Wall Supported Raised"), "LowerHeight", "0")),
         "", 0, "(LowerHeight = \"0\")"},
        {"metric unequal span valley, then a custom gambrel whose lower height is 0",
         project(metric, "10", metric.second), project(metric, "13", WithValue(metricGambrel, "LowerHeight", "0")), "",
         1, "(LowerHeight = \"0\")"},
        {"imperial dual slope with a run typed, then a custom gambrel whose lower height is 0",
         project(imperial, "4", imperial.second),
         project(imperial, "13", WithValue(imperialGambrel, "LowerHeight", "0")), "13'-4\"", 0,
         "(LowerHeight = \"0\")"},
        {"imperial custom gambrel, then another whose upper height is 0", project(imperial, "13", imperialGambrel),
         project(imperial, "13",
                 WithValue(WithValue(imperialGambrel, "Purlins", "Purlins"), "UpperHeight", "0")),
         "", 1, "(UpperHeight = \"0\")"},
        {"imperial bastard hip in degrees, then a metric custom gambrel whose lower height is 0",
         WithValue(project(imperial, "12", imperial.groups.at("12")), "Degrees", "1"),
         project(metric, "13", WithValue(metricGambrel, "LowerHeight", "0")), "", 2, "(LowerHeight = \"0\")"},
        {"metric bay, then an imperial custom gambrel whose lower height is 0",
         project(metric, "5", metric.groups.at("5")),
         project(imperial, "13", WithValue(imperialGambrel, "LowerHeight", "0")), "", 0, "(LowerHeight = \"0\")"},
        {"imperial dutch hip, then a metric custom gambrel whose lower height is 0",
         project(imperial, "8", imperial.groups.at("8")),
         project(metric, "13", WithValue(metricGambrel, "LowerHeight", "0")), "", 0, "(LowerHeight = \"0\")"},
        {"metric hip, then a slope that is not a number", project(metric, "1", metric.groups.at("1")),
         WithValue(project(imperial, "0", ""), "Slope", "22 ft 2 in"), "", 1, "(Slope = \"22 ft 2 in\")"},
        {"imperial gable, then a hip whose ticked last common lies past its range", project(imperial, "0", ""),
         project(imperial, "1", WithValue(imperial.groups.at("1"), "LastCommon", "192")), "", 0,
         "(LastCommon = \"192\")"},
        {"metric hip, then a bastard hip whose ticked last common lies short of its end's run",
         project(metric, "1", metric.groups.at("1")),
         project(metric, "12",
                 WithValue(WithValue(metric.groups.at("12"), "LastCommonLocked", "1"), "LastCommon", "2585.4")),
         "", 2, "(LastCommon = \"2585.4\")"},
    };
    frmDocument& w = Loaded();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string beforePath = Write("before.rft", c.before);
        OpenDiscarding(beforePath);
        ASSERT_EQ(w.state().m_FilePath, beforePath) << testing::PrintToString(MessageTexts());
        if (*c.typedRun)
            TypeRun(c.typedRun);
        if (c.viewTab < window->viewTabs()->TabCount())
            window->viewTabs()->SetCurrentTab(c.viewTab);
        const sparvik_test::WindowValues before = sparvik_test::ReadWindowValues(w);
        const document::ProjectEntries keys = Project();

        prompts.Clear();
        const bool asked = w.ProjectModified();
        if (asked)
            prompts.QueueMessage(MsgResult::No);
        Open(Write("refused.rft", c.refused));
        const std::vector<std::string> messages = MessageTexts();
        ASSERT_EQ(messages.size(), asked ? 2u : 1u) << testing::PrintToString(messages);
        EXPECT_NE(messages.back().find(c.naming), std::string::npos) << messages.back();
        EXPECT_EQ(sparvik_test::WindowValueDifferences(before, sparvik_test::ReadWindowValues(w)),
                  std::vector<std::string>{});
        EXPECT_EQ(Project(), keys);
        EXPECT_EQ(window->viewTabs()->CurrentTab(), c.viewTab < window->viewTabs()->TabCount() ? c.viewTab : 0);
    }
}

// The messages but the blind valley view's own about a main rise of 0, which the window put
// back says as it draws its view again from what it holds.
std::vector<std::string> WithoutMainSlopeOfZero(std::vector<std::string> messages)
{
    std::erase(messages, std::string("DrawBlindValley: 11 - Division by zero: the main roof slope is 0"));
    return messages;
}

// A refused Open leaves the window as it was whatever it held, a project whose own keys cannot be
// read back too: the blind valley's main rise shows 0, which its file refuses (no addition
// rises steeper than its main roof), so applying its keys again cannot give the window back.
// Its unit system, roof type, every text and mark and every rezude input come back all the
// same, from what the window held.
TEST_F(ProjectFiles, ARefusedOpenPutsBackAWindowWhoseKeysCannotBeReadBack)
{
    frmDocument& w = Loaded();
    for (const SystemFixtures& f : {Metric(), Imperial()}) {
        SCOPED_TRACE(f.name);
        const std::string path = Write("before.rft", f.head + "RezudeType=11\r\n" + f.body + f.groups.at("11"));
        OpenDiscarding(path);
        ASSERT_EQ(w.state().m_FilePath, path) << testing::PrintToString(MessageTexts());
        Panel().LWSlope(2).SetLeftText(QStringLiteral("0"));
        const document::ProjectEntries keys = Project();
        const std::optional<std::string> bytes = document::ProjectFileBytes("", keys);
        ASSERT_TRUE(bytes);
        ASSERT_TRUE(std::holds_alternative<document::ProjectRefusal>(document::ReadProject(*bytes)))
            << "the window's own keys read back";
        const sparvik_test::WindowValues before = sparvik_test::ReadWindowValues(w);
        const bool metric = w.state().Checked(Mark::mnuMetric);

        prompts.Clear();
        const bool asked = w.ProjectModified();
        if (asked)
            prompts.QueueMessage(MsgResult::No);
        Open(Write("refused.rft", f.head + "RezudeType=13\r\n" + f.body +
                                      WithValue(WithValue(f.groups.at("13"), "Purlins", "Purlins"), "UpperHeight", "0")));
        const std::vector<std::string> messages = WithoutMainSlopeOfZero(MessageTexts());
        ASSERT_EQ(messages.size(), asked ? 2u : 1u) << testing::PrintToString(messages);
        EXPECT_NE(messages.back().find("(UpperHeight = \"0\")"), std::string::npos) << messages.back();
        EXPECT_EQ(Panel().cboType().Text(), QStringLiteral("Blind Valley"));
        EXPECT_EQ(w.state().RoofType, common::Stored(common::RoofType::BlindValley));
        EXPECT_EQ(w.state().Checked(Mark::mnuMetric), metric);
        EXPECT_EQ(sparvik_test::WindowValueDifferences(before, sparvik_test::ReadWindowValues(w)),
                  std::vector<std::string>{});
        EXPECT_EQ(Project(), keys);
    }
}

// A hip's ticked distance to the last common opens where typing leaves it: from the hip end's
// run, as the load works it out, to one spacing beyond, both ends as the field shows them.
// Outside, the Open is refused with one message naming the key (typing takes a shorter one to
// the run, and refuses a longer one so). A box left clear reads no distance. The fixtures:
// imperial hip, run 150", spacing 19.2": 150" to 169.2", shown 14'-1 3/16" (169.1875).
// Imperial bastard hip, 6/12 and 8/12, run 150", overhang 18", equal overhangs, spacing 24":
// k = 3/4, the end's run 112.5 - 18 x 1/4 = 108" to 132". Metric hip, run 3800, spacing 400:
// 3800 to 4200. Metric bastard hip, 500 and 700, run 3800, overhang 450, equal, spacing 600:
// k = 5/7, 2714.286 - 450 x 2/7 = 2585.714 (shown 2586) to 3185.714 (3186).
TEST_F(ProjectFiles, AHipsTickedLastCommonOpensOnlyWithinItsRange)
{
    const SystemFixtures imperial = Imperial();
    const SystemFixtures metric = Metric();
    const std::string below = "Distance to last common cannot be less than the hipend span";
    const auto past = [](const char* spacing) {
        return std::string("Distance to last common cannot be more than the hipend span plus the rezude spacing (") +
               spacing + ")";
    };
    struct Case {
        bool metric;
        const char *type, *distance, *lock;
        // The field's text once opened, or the reason the Open is refused.
        const char* shown;
        std::string reason;
    };
    const Case cases[] = {
        {false, "1", "-5", "1", nullptr, below},
        {false, "1", "0", "1", nullptr, below},
        {false, "1", "149.9", "1", nullptr, below},
        {false, "1", "150", "1", "12'-6\"", ""},
        {false, "1", "169.21", "1", "14'-1 3/16\"", ""},
        {false, "1", "169.25", "1", nullptr, past("19.2\"")},
        {false, "1", "192", "1", nullptr, past("19.2\"")},
        {false, "1", "192", "2", nullptr, past("19.2\"")},
        {false, "1", "192", "0", "12'-6\"", ""},
        {false, "12", "107.95", "1", nullptr, below},
        {false, "12", "107.97", "1", "9'-0\"", ""},
        {false, "12", "132.03", "1", "11'-0\"", ""},
        {false, "12", "132.05", "1", nullptr, past("24\"")},
        {true, "1", "3590", "1", nullptr, below},
        {true, "1", "3799.6", "1", "3800 mm", ""},
        {true, "1", "4200.4", "1", "4200 mm", ""},
        {true, "1", "4200.6", "1", nullptr, past("400 mm")},
        {true, "1", "4800", "1", nullptr, past("400 mm")},
        {true, "12", "2585.4", "1", nullptr, below},
        {true, "12", "2585.6", "1", "2586 mm", ""},
        {true, "12", "3186.4", "1", "3186 mm", ""},
        {true, "12", "3186.6", "1", nullptr, past("600 mm")},
    };
    frmDocument& w = Loaded();
    int n = 0;
    for (const Case& c : cases) {
        const SystemFixtures& f = c.metric ? metric : imperial;
        SCOPED_TRACE(std::string(f.name) + " " + c.type + ": LastCommon=" + c.distance + ", LastCommonLocked=" + c.lock);
        // Each its own file: a refused one is not the file the window has open.
        const std::string path =
            Write("hip" + std::to_string(++n) + ".rft",
                  f.head + "RezudeType=" + c.type + "\r\n" + f.body +
                      WithValue(WithValue(f.groups.at(c.type), "LastCommon", c.distance), "LastCommonLocked", c.lock));
        OpenDiscarding(path);
        if (!c.shown) {
            EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Load Rezude: " + c.reason +
                                                               ", can't load rezude (LastCommon = \"" +
                                                               c.distance + "\")"});
            EXPECT_NE(w.state().m_FilePath, path);
            continue;
        }
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
        EXPECT_EQ(w.state().m_FilePath, path);
        EXPECT_EQ(Panel().chkLastCommon().Value(), std::stoi(c.lock));
        EXPECT_EQ(Panel().FtLastCommon().Text().toStdString(), c.shown);
    }
}

// A file of a hip end steeper than the main roof with equal overhangs, where the end's run,
// k x run - (1 - k) x overhang (k the main rise over the end's), is below 0 (its last common
// holding that run to the millimetre, -100), opens with Make Overhangs Equal cleared and one
// message saying so; the slopes, run and overhang are the file's, and the end's run is k x run,
// its overhang k x overhang. By hand, metric, main 100 per 1000: end 1948, run 3600, overhang
// 300: k = 100/1948 = 0.0513347, 184.805 - 0.9486653 x 300 = 184.805 - 284.600 = -99.795;
// apart, the end's run 184.805 (185 mm), overhang 15.400. End 1577, run 3600, overhang 350:
// k = 0.0634115, 228.281 - 0.9365885 x 350 = 228.281 - 327.806 = -99.525; apart, 228.281
// (228 mm), overhang 22.194.
TEST_F(ProjectFiles, AHipEndTooSteepForEqualOverhangsOpensWithThemCleared)
{
    const SystemFixtures metric = Metric();
    struct Case {
        const char *hipEnd, *overhang;
        double endRun, endOverhang;
        const char* shown;
    };
    const Case cases[] = {
        {"1948", "300", 184.805, 15.400, "185 mm"},
        {"1577", "350", 228.281, 22.194, "228 mm"},
    };
    frmDocument& w = Loaded();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("100 and ") + c.hipEnd + ", overhang " + c.overhang);
        std::string body = WithValue(WithValue(WithValue(metric.body, "Slope", "100"), "Span", "3600"), "Overhang",
                                     c.overhang);
        std::string group = WithValue(WithValue(WithValue(metric.groups.at("12"), "HipEndSlope", c.hipEnd),
                                                "LastCommon", "-100"),
                                      "LastCommonLocked", "0");
        const std::string path = Write("too-steep.rft", metric.head + "RezudeType=12\r\n" + body + group);
        OpenDiscarding(Write("gable.rft", Fixture("0")));
        OpenDiscarding(path);
        EXPECT_EQ(MessageTexts(),
                  std::vector<std::string>{"Load Rezude: The hip end is too steep for the run and overhang: with equal "
                                           "overhangs its run would be less than 0, Make Overhangs Equal is cleared "
                                           "(OverhangsEqual = \"True\")"});
        ASSERT_EQ(w.state().m_FilePath, path);
        EXPECT_FALSE(w.state().Checked(Mark::mnuHipLayoutOverhangsEqual));
        const CRezude& r1 = *w.state().Rezude1;
        EXPECT_EQ(r1.RezudeType(), 16);
        EXPECT_FALSE(r1.OverhangsEqual());
        EXPECT_EQ(r1.Slope(), 100);
        EXPECT_EQ(r1.HipEndSlope(), std::stof(c.hipEnd));
        EXPECT_EQ(r1.Span(), 3600);
        EXPECT_EQ(r1.Overhang(), std::stof(c.overhang));
        EXPECT_NEAR(r1.HipEndSpan(), c.endRun, 1e-3);
        EXPECT_NEAR(r1.HipEndOverhang(), c.endOverhang, 1e-3);
        EXPECT_EQ(Panel().FtLastCommon().Text().toStdString(), c.shown);
        // The file on disk still says equal overhangs: the project counts as changed until saved.
        EXPECT_TRUE(w.ProjectModified());
    }
    // Saved, the file holds what the window shows.
    w.mnuFileSave_Click();
    EXPECT_FALSE(w.ProjectModified());
}

// A refused Open puts back every value the panel held, not only its text: a value held in full
// behind the text its field shows (a metric heel the calculation wrote, shown to the whole
// millimetre; a rise given as an angle, 1 degree being 1000 tan 1 = 17.4550649/1000 behind
// the 17 its box shows) is held so again, not read back rounded from the text. The project's
// keys applied again give such a heel back; those of a blind valley whose main rise shows 0
// cannot be read back (no addition rises steeper than its main roof), and its heel comes back
// from the value held alone.
TEST_F(ProjectFiles, ARefusedOpenPutsBackEveryValueAsHeld)
{
    const auto values = [this] {
        std::map<std::string, std::string> out;
        const auto number = [](double value) { return QString::number(value, 'g', 17).toStdString(); };
        for (const QWidget* widget : window->findChildren<QWidget*>()) {
            const std::string path = WidgetPath(widget, window.get());
            if (const auto* field = qobject_cast<const controls::MzrText*>(widget))
                out[path] = number(field->Value());
            else if (const auto* pair = qobject_cast<const controls::LWCombo*>(widget))
                out[path] = number(pair->LeftValue()) + "|" + number(pair->RightValue());
        }
        return out;
    };
    const SystemFixtures metric = Metric();
    const std::string hip = metric.head + "RezudeType=1\r\n" + metric.body + metric.groups.at("1");
    const std::string blindValley = metric.head + "RezudeType=11\r\n" + metric.body + metric.groups.at("11");
    const struct Case {
        const char* what;
        std::string before;
        // The main rise's text put into the blind valley opened, "" for none.
        const char* mainRise;
    } cases[] = {
        {"a metric hip whose heel the calculation works out", WithValue(hip, "HeelLocked", "0"), ""},
        {"a metric hip of 1 degree",
         WithValue(WithValue(WithValue(WithValue(hip, "Degrees", "1"), "Degrees0", "1"), "Slope", "17.45506"),
                   "HipEndSlope", "17.45506"),
         ""},
        {"a metric blind valley whose heel the calculation works out, its main rise shown as 0",
         WithValue(blindValley, "HeelLocked", "0"), "0"},
    };
    const std::string refused =
        Write("refused.rft", metric.head + "RezudeType=13\r\n" + metric.body +
                                 WithValue(metric.groups.at("13"), "LowerHeight", "0"));
    frmDocument& w = Loaded();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = Write("before.rft", c.before);
        OpenDiscarding(path);
        ASSERT_EQ(w.state().m_FilePath, path) << testing::PrintToString(MessageTexts());
        if (*c.mainRise)
            Panel().LWSlope(2).SetLeftText(QString::fromUtf8(c.mainRise));
        const std::map<std::string, std::string> was = values();
        if (w.state().Checked(Mark::mnuSettingsDegrees)) {
            EXPECT_NEAR(Panel().LWSlope(0).LeftValue(), 17.4550649, 5e-7);
            EXPECT_EQ(Panel().LWSlope(0).LeftText(), QStringLiteral("17"));
        } else {
            const double heel = Panel().FtHeel(0).Value();
            EXPECT_NE(heel, std::round(heel)) << "a heel held in full behind its text";
        }

        prompts.Clear();
        // A main rise put in changes the project, which is asked about first.
        const bool asked = w.ProjectModified();
        if (asked)
            prompts.QueueMessage(MsgResult::No);
        Open(refused);
        const std::vector<std::string> messages = WithoutMainSlopeOfZero(MessageTexts());
        ASSERT_EQ(messages.size(), asked ? 2u : 1u) << testing::PrintToString(MessageTexts());
        EXPECT_NE(messages.back().find("(LowerHeight = \"0\")"), std::string::npos) << messages.back();
        EXPECT_EQ(sparvik_test::WindowValueDifferences(was, values()), std::vector<std::string>{});
    }
}

// A refused Open puts every list back on the row it stood on, the lists the roof hides
// included. The carpenter opens a hip, chooses its hip end's slope and the degree list's row,
// and turns the roof into another type, which hides them; a custom gambrel whose lower height
// is 0, refused only once the window has taken part of it, follows. Putting the project back
// gives no hidden list a row (the roof's file has none for it), and a list put back by its
// text alone, or an editable one whose row follows its text, stands on another row than the
// one that text came with.
TEST_F(ProjectFiles, ARefusedOpenPutsEveryListBackOnItsRow)
{
    const auto rows = [this] {
        std::map<std::string, std::string> out;
        for (const QWidget* widget : window->findChildren<QWidget*>()) {
            const std::string path = WidgetPath(widget, window.get());
            if (const auto* pair = qobject_cast<const controls::LWCombo*>(widget))
                out[path] = std::to_string(pair->ListIndex());
            else if (const auto* list = qobject_cast<const QComboBox*>(widget))
                out[path] = std::to_string(list->currentIndex());
        }
        return out;
    };
    const auto roofAt = [](const char* text) {
        for (std::size_t i = 0; i < input::kRoofTypes.size(); ++i)
            if (std::string(input::kRoofTypes[i].text) == text)
                return static_cast<int>(i);
        ADD_FAILURE() << text;
        return 0;
    };
    frmDocument& w = Loaded();
    for (const SystemFixtures& f : {Imperial(), Metric()}) {
        const auto project = [&f](const std::string& type, const std::string& group) {
            return f.head + "RezudeType=" + type + "\r\n" + f.body + group;
        };
        const std::string hip = Write("hip.rft", project("1", f.groups.at("1")));
        const std::string refused = Write("refused.rft", project("13", WithValue(f.groups.at("13"), "LowerHeight", "0")));
        for (const char* roof : {"Dual Slope", "Unequal Span Valley", "Common Gable"}) {
            SCOPED_TRACE(std::string(f.name) + " hip turned into " + roof);
            OpenDiscarding(hip);
            ASSERT_EQ(w.state().m_FilePath, hip) << testing::PrintToString(MessageTexts());
            input::SetAndRun(Panel().LWSlope(2), 5);
            input::SetAndRun(Panel().cboDegrees(2), 7);
            input::SetAndRun(Panel().cboType(), roofAt(roof));
            const std::map<std::string, std::string> was = rows();

            OpenDiscarding(refused);
            ASSERT_FALSE(MessageTexts().empty());
            EXPECT_NE(MessageTexts().back().find("(LowerHeight = \"0\")"), std::string::npos) << MessageTexts().back();
            EXPECT_EQ(sparvik_test::WindowValueDifferences(was, rows()), std::vector<std::string>{});
        }
    }
}

// ---- a project comes back as it was saved ---------------------------------------------------------

// A key's value in a project file's bytes ("" when it is missing).
std::string ValueOf(const std::string& bytes, const std::string& key)
{
    for (const auto& [k, v] : Keys(bytes))
        if (k == key)
            return v;
    return {};
}

// Saved, opened and saved again: the same bytes, for every roof type, both unit systems and
// every lock of the heel and the seat (the rear set's too), whatever project was open
// before: one whose heel is locked in the same unit system, and a dual slope in the other
// whose rear seat is locked. A locked heel or seat comes back as the file has it; both boxes
// ticked in a file leave the seat's lock on, as the lock boxes keep the two exclusive.
TEST_F(ProjectFiles, EveryProjectComesBackAsSavedWhateverWasOpenBefore)
{
    frmDocument& w = Loaded();
    struct Locks {
        const char* name;
        const char* heel;
        const char* seat;
    };
    const Locks locks[] = {{"none", "0", "0"}, {"heel", "1", "0"}, {"seat", "0", "1"}, {"both", "1", "1"}};
    const char* types[] = {"0", "3", "1", "12", "2", "9", "5", "4", "10", "8", "11", "13"};
    for (const bool metric : {false, true}) {
        const SystemFixtures f = metric ? Metric() : Imperial();
        const SystemFixtures other = metric ? Imperial() : Metric();
        const std::string heelGable = Write("before-gable.rft", f.head + "RezudeType=0\r\n" + f.body);
        const std::string rearSeatDual =
            Write("before-dual.rft", other.head + "RezudeType=4\r\n" + other.body +
                                         WithValue(WithValue(other.second, "HeelLocked2", "0"), "SeatLocked2", "1"));
        for (const char* type : types) {
            const bool rearSet = std::string(type) == "4" || std::string(type) == "10";
            const std::string group = rearSet ? f.second : f.groups.count(type) ? f.groups.at(type) : "";
            for (const Locks& front : locks) {
                for (const Locks& rear : locks) {
                    // The rear set's locks with the front set's left open, for the two roofs
                    // that have one.
                    if (std::string(rear.name) != "none" && (!rearSet || std::string(front.name) != "none"))
                        continue;
                    SCOPED_TRACE(std::string(f.name) + " RezudeType " + type + ", front " + front.name + ", rear " +
                                 rear.name);
                    std::string body = WithValue(WithValue(f.body, "HeelLocked", front.heel), "SeatLocked", front.seat);
                    std::string second = rearSet ? WithValue(WithValue(group, "HeelLocked2", rear.heel), "SeatLocked2",
                                                             rear.seat)
                                                 : group;
                    const std::string fixture = f.head + "RezudeType=" + type + "\r\n" + body + second;
                    prompts.Clear();
                    ASSERT_TRUE(w.LoadRezude(heelGable));
                    ASSERT_TRUE(w.LoadRezude(Write("in.rft", fixture)));
                    const std::string out = Path("out.rft");
                    ASSERT_TRUE(w.SaveRezude(out, true));
                    const std::string saved = ReadBytes(out);
                    const bool seatLocked = std::string(front.seat) == "1";
                    const bool heelLocked = !seatLocked && std::string(front.heel) == "1";
                    EXPECT_EQ(ValueOf(saved, "SeatLocked"), seatLocked ? "1" : "0");
                    EXPECT_EQ(ValueOf(saved, "HeelLocked"), heelLocked ? "1" : "0");
                    if (seatLocked) {
                        EXPECT_EQ(ValueOf(saved, "Seat"), ValueOf(fixture, "Seat"));
                    }
                    if (heelLocked) {
                        EXPECT_EQ(ValueOf(saved, "Heel"), ValueOf(fixture, "Heel"));
                    }
                    if (rearSet) {
                        const bool rearSeat = std::string(rear.seat) == "1";
                        EXPECT_EQ(ValueOf(saved, "SeatLocked2"), rearSeat ? "1" : "0");
                        EXPECT_EQ(ValueOf(saved, "HeelLocked2"), !rearSeat && std::string(rear.heel) == "1" ? "1" : "0");
                        // The long valley takes the short one's heel: only the dual slope's
                        // rear rezude keeps a seat of its own.
                        if (rearSeat && std::string(type) == "4") {
                            EXPECT_EQ(ValueOf(saved, "Seat2"), ValueOf(fixture, "Seat2"));
                        }
                    }
                    ASSERT_TRUE(w.LoadRezude(rearSeatDual));
                    ASSERT_TRUE(w.LoadRezude(out));
                    const std::string again = Path("again.rft");
                    ASSERT_TRUE(w.SaveRezude(again, true));
                    EXPECT_EQ(ReadBytes(again), saved);
                    EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
                }
            }
        }
    }
}

// A blind valley whose seat is locked keeps that seat and its overhang, opened and saved
// again and again: the blind valley's own seat cut (the jack's, at no heel) is not the seat
// the user locked.
TEST_F(ProjectFiles, ABlindValleysLockedSeatStaysAsSaved)
{
    frmDocument& w = Loaded();
    document::DocumentState& s = w.state();
    for (const SystemFixtures& f : {Imperial(), Metric()}) {
        SCOPED_TRACE(f.name);
        const std::string body = WithValue(WithValue(f.body, "HeelLocked", "0"), "SeatLocked", "1");
        std::string path = Write("blind.rft", f.head + "RezudeType=11\r\n" + body + f.groups.at("11"));
        const std::string seat = ValueOf(body, "Seat");
        const std::string overhang = ValueOf(body, "Overhang");
        for (int round = 0; round < 3; ++round) {
            SCOPED_TRACE(round);
            ASSERT_TRUE(w.LoadRezude(path));
            EXPECT_EQ(ProjectNumberOf(s.Rezude1->Seat()), seat);
            // Worked once more, as any commit does.
            s.Rezude1->Calculate();
            EXPECT_EQ(ProjectNumberOf(s.Rezude1->Seat()), seat);
            EXPECT_GT(s.Rezude1->Heel(), 1.0f);
            const std::string out = Path("blind-" + std::to_string(round) + ".rft");
            ASSERT_TRUE(w.SaveRezude(out, true));
            EXPECT_EQ(ValueOf(ReadBytes(out), "Seat"), seat);
            EXPECT_EQ(ValueOf(ReadBytes(out), "Overhang"), overhang);
            EXPECT_EQ(ValueOf(ReadBytes(out), "SeatLocked"), "1");
            path = out;
        }
    }
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
}

// A spacing the spacing list refuses, in a file opened after a metric project: the file is
// refused whole with one message, and the list and the rezudes keep the metric spacing.
TEST_F(ProjectFiles, ASpacingOf0IsRefusedBeforeAnythingChanges)
{
    frmDocument& w = Loaded();
    document::DocumentState& s = w.state();
    const SystemFixtures m = Metric();
    const std::string metricHip = Write("metric-hip.rft", m.head + "RezudeType=1\r\n" + m.body +
                                                              WithValue(m.groups.at("1"), "Spacing", "600 mm"));
    ASSERT_TRUE(w.LoadRezude(metricHip));
    ASSERT_EQ(Panel().cboSpacing().currentText().toStdString(), "600 mm");
    ASSERT_EQ(s.Rezude1->spacing(), 600.0f);
    const document::ProjectEntries project = Project();
    prompts.Clear();
    EXPECT_FALSE(w.LoadRezude(Write("no-spacing.rft", Fixture("1", "HipEndSlope=6\r\nSpacing=0\r\n"))));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Load Rezude: The rezude spacing must be greater than 0, "
                                                       "can't load rezude (Spacing = \"0\")"});
    EXPECT_EQ(Project(), project);
    EXPECT_EQ(Panel().cboSpacing().currentText().toStdString(), "600 mm");
    EXPECT_EQ(s.Rezude1->spacing(), 600.0f);
    EXPECT_EQ(s.Rezude2->spacing(), 600.0f);
    EXPECT_TRUE(s.Checked(Mark::mnuMetric));
}

// A hip end without a slope in a bastard hip's file: one message, and the window as it was:
// the project, the view tab shown and every text of the panel.
TEST_F(ProjectFiles, AHipEndWithoutSlopeIsRefusedWithOneMessageAndNothingChanged)
{
    frmDocument& w = Loaded();
    const std::string barn = Write("barn.rft", Fixture("0"));
    Open(barn);
    window->viewTabs()->SetCurrentTab(1);
    const document::ProjectEntries project = Project();
    const std::vector<std::string> texts = PanelTexts();
    prompts.Clear();
    EXPECT_FALSE(w.LoadRezude(Write("broken.rft", "[Settings]\r\nRezudeType=12\r\nHipEndSlope=0\r\n")));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Load Rezude: A slope needs a rise other than 0, can't load "
                                                       "rezude (HipEndSlope = \"0\")"});
    EXPECT_EQ(Project(), project);
    EXPECT_EQ(window->viewTabs()->CurrentTab(), 1);
    EXPECT_EQ(PanelTexts(), texts);
}

// A number that is not finite never reaches a saved project: the save is refused, naming the
// key, and the file keeps what it held.
TEST_F(ProjectFiles, ANumberThatIsNotFiniteIsNotSaved)
{
    frmDocument& w = Loaded();
    const std::string barn = Write("barn.rft", Fixture("0"));
    Open(barn);
    w.state().Rezude1->Seat(std::numeric_limits<float>::infinity());
    prompts.Clear();
    w.mnuFileSave_Click();
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"SaveRezude: 6 - Overflow (Seat = \"1.#INF\")"});
    EXPECT_EQ(ReadBytes(barn), Fixture("0"));
    EXPECT_TRUE(w.ProjectModified());
}

// The degree lists of a slope the roof type does not have are texts the load only shows:
// a gable, a hip (its second rezude's list), a dual slope or valley without a hip end keep
// whatever the file holds there (an older program wrote "1E+999"), open without a message
// and save it back unchanged.
TEST_F(ProjectFiles, DegreeTextsOfASlopeTheRoofLacksAreKeptAsText)
{
    frmDocument& w = Loaded();
    struct Case {
        const char* type;
        const char* degrees1;
        const char* degrees2;
        const char* saved2; // Degrees2 as saved back, where not the text read
    };
    const Case cases[] = {
        {"0", "1E+999", "1E+999", nullptr}, {"3", "1E+999", "-1E+999", nullptr},
        // The hip's second list is its hip end's angle: an angle that is not that slope's
        // gives way to the slope's own, atan(6/12) = 26.5651 degrees.
        {"1", "1E+999", "33.6901", "26.5651"},
        {"4", "18.4349", "1E+999", nullptr}, {"10", "18.4349", "1E+999", nullptr},
        // The gambrel's second list shows its lower slope's angle, worked out again.
        {"13", "1E+999", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("RezudeType ") + c.type);
        const std::string group = std::string(c.type) == "4" || std::string(c.type) == "10" ? kSecond
                                  : std::string(c.type) == "1"
                                      ? "HipLayout=Corner\r\nOverhangsEqual=True\r\nJackMeasurement=False\r\n"
                                        "HipEndSlope=6\r\nSpacing=16\"\r\n"
                                      : "";
        std::string file = WithValue(WithValue(Fixture(c.type, group), "Degrees1", c.degrees1), "Degrees2",
                                     c.degrees2 ? c.degrees2 : "1E+999");
        prompts.Clear();
        ASSERT_TRUE(w.LoadRezude(Write("degrees.rft", file)));
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
        const std::string out = Path("degrees-out.rft");
        ASSERT_TRUE(w.SaveRezude(out, true));
        EXPECT_EQ(ValueOf(ReadBytes(out), "Degrees1"), c.degrees1);
        if (c.degrees2) {
            EXPECT_EQ(ValueOf(ReadBytes(out), "Degrees2"), c.saved2 ? c.saved2 : c.degrees2);
        }
    }
}

// A read takes one pair of quotes round a value away, so a text in quotes, which a degree list
// of a slope the roof lacks shows as read, is saved in one more pair: opened, saved, opened and
// saved again it is the same text and the same bytes. A quote that encloses nothing whole
// ("19.37 or a lone ') and any other text are written as they are.
TEST_F(ProjectFiles, AQuotedTextReadsBackAsTheSameText)
{
    const SystemFixtures metric = Metric();
    frmDocument& w = Loaded();
    struct Case {
        const char* file;  // Degrees1 in the file opened
        const char* shown; // the list's text once opened
        const char* saved; // Degrees1 as every save after writes it
    };
    const Case cases[] = {
        {"\"\"19.37\"\"", "\"19.37\"", "\"\"19.37\"\""},
        {"'\"19.37\"'", "\"19.37\"", "\"\"19.37\"\""},
        {"\"'x'\"", "'x'", "\"'x'\""},
        {"\"19.37", "\"19.37", "\"19.37"},
        {"'", "'", "'"},
        {"19.37\"", "19.37\"", "19.37\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        prompts.Clear();
        ASSERT_TRUE(w.LoadRezude(Write("quoted.rft", WithValue(metric.head + "RezudeType=0\r\n" + metric.body,
                                                                "Degrees1", c.file))));
        EXPECT_EQ(Panel().cboDegrees(1).Text().toStdString(), c.shown);
        const std::string a = Path("quoted-a.rft"), b = Path("quoted-b.rft");
        ASSERT_TRUE(w.SaveRezude(a, true));
        EXPECT_EQ(ValueOf(ReadBytes(a), "Degrees1"), c.saved);
        ASSERT_TRUE(w.LoadRezude(a));
        EXPECT_EQ(Panel().cboDegrees(1).Text().toStdString(), c.shown) << "opened again";
        ASSERT_TRUE(w.SaveRezude(b, true));
        EXPECT_EQ(ReadBytes(b), ReadBytes(a));
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
    }
}

// A rise typed beside a degree list that keeps an angle printing as that rise's own (13.4692
// beside 48.30148, both 48.3015 to four places) is saved with the seven digits of the rise the
// angle gives (12 tan 48.30148 = 13.4692049): the seat the file holds says which was in use.
// By hand, the heel locked at 3 5/16" on a depth of 9 1/16": the seat is (sqrt((13.4692 x
// 9.0625 / 12)^2 + 9.0625^2) - 3.3125) x 12 / 13.4692 = 9.186286 with the rise typed, 9.186285
// with the angle's; the dutch hip's, depth 7 1/4" at 19.4344 beside 58.30626 degrees (12 tan =
// 19.4344044), 6.475364 and 6.475363. The files (bastard and dutch hips this program saved so)
// open as the rise their seat was worked from and save the same bytes, one after the other in
// one window, in either locale; beside the other seat the pair is the angle typed, which
// saves the same bytes too.
TEST_F(ProjectFiles, ASlopeSavedBesideAnAngleOfTheSameDigitsReopensAsItWasSaved)
{
    struct Case {
        const char* fixture;
        float rise, angleRise;
        const char* angleSeat;
    };
    const Case cases[] = {
        {"bastard-hip-slope-beside-an-angle.rft", 13.4692f, 13.4692049f, "9.186285"},
        {"dutch-hip-slope-beside-an-angle.rft", 19.4344f, 19.4344044f, "6.475363"},
    };
    std::optional<sparvik_test::GermanNumbers> german;
    for (const bool comma : {false, true}) {
        SCOPED_TRACE(comma ? "a decimal comma" : "a decimal point");
        if (comma) {
            german.emplace();
            if (!german->Available())
                GTEST_SKIP() << "no German locale";
        }
        frmDocument& w = Loaded();
        ASSERT_EQ(w.state().MzrConverter1.LocaleDecimalMark(), comma ? ',' : '.');
        for (const Case& c : cases) {
            SCOPED_TRACE(c.fixture);
            const std::string saved = ReadBytes(std::string(SPARVIK_TEST_DATA) + "/fixtures/" + c.fixture);
            const std::string typedAngle = WithValue(saved, "Seat", c.angleSeat);
            for (const auto& [file, rise] : {std::pair{saved, c.rise}, std::pair{typedAngle, c.angleRise}}) {
                prompts.Clear();
                ASSERT_TRUE(w.LoadRezude(Write("pair.rft", file)));
                EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
                EXPECT_EQ(w.state().Rezude1->Slope(), rise);
                const std::string out = Path("pair-saved.rft");
                ASSERT_TRUE(w.SaveRezude(out, true));
                EXPECT_EQ(ReadBytes(out), file);
            }
        }
    }
}

// A hip opened from the recent list after New: the plan shown is drawn from the loaded roof,
// its slopes labelled 7/12, not with the new project's 1/12.
TEST_F(ProjectFiles, AHipOpenedFromTheRecentListIsDrawnWithItsOwnSlope)
{
    frmDocument& w = Loaded();
    document::DocumentState& s = w.state();
    std::string hip = WithValue(Fixture("1", "HipEndSlope=7\r\nSpacing=16\"\r\n"), "Slope", "7");
    hip = WithValue(hip, "Degrees0", "30.25644");
    ASSERT_TRUE(w.LoadRezude(Write("seven.rft", hip)));
    const std::string saved = Path("hip.rft");
    prompts.QueueFile(saved);
    w.mnufileSaveAs_Click();
    prompts.QueueInput("");
    w.MenuAction("mnuFileNew")->trigger();
    ASSERT_EQ(s.RoofType, 0);
    ASSERT_EQ(RecentPath(1), saved);
    prompts.Clear();
    w.MenuAction("mnuFileMRU", 0)->trigger();
    ASSERT_EQ(s.RoofType, 1);
    ASSERT_EQ(window->viewTabs()->CurrentTab(), 0);
    std::vector<std::string> slopes;
    for (const sparvik_test::RecordedText& t : sparvik_test::RecordedTexts(*s.m_MetaFile))
        if (t.text.find("/12") != std::string::npos)
            slopes.push_back(t.text);
    EXPECT_EQ(slopes, (std::vector<std::string>{"7/12", "7/12"}));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
}

// ---- File menu -------------------------------------------------------------------------------------

TEST_F(ProjectFiles, OpenTakesTheFileOnlyOnceItLoaded)
{
    frmDocument& w = Loaded();
    document::DocumentState& s = w.state();
    // The first dialog starts in the documents folder.
    prompts.QueueFile(std::nullopt);
    w.MenuAction("mnuFileOpen")->trigger();
    ASSERT_EQ(prompts.calls().size(), 1u);
    const platform::FileDialogOptions& first = prompts.calls()[0].file;
    EXPECT_EQ(prompts.calls()[0].kind, platform::PromptCall::Kind::Open);
    EXPECT_EQ(first.title, "Open Project");
    EXPECT_EQ(first.filter, "Rezude (*.rft)|*.rft|all files (*.*)|*.*");
    EXPECT_EQ(first.filterIndex, 1);
    EXPECT_EQ(first.defaultExt, "rft");
    EXPECT_EQ(first.flags, 0x1000);
    EXPECT_EQ(first.initialFolder, platform::DocumentsFolder());
    EXPECT_EQ(Caption(), "Sparvik - [Untitled]");

    // The title up to its first full stop names the project; the caption shows the path.
    const std::string barn = Write("barn.2024.rft", Fixture("0"));
    prompts.Clear();
    Open(barn);
    EXPECT_EQ(s.m_FilePath, barn);
    EXPECT_EQ(s.m_ProjectName, "barn");
    EXPECT_EQ(Caption(), "Sparvik - [" + app::LongDirFix(barn, 60) + "]");
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{});

    // A title without a full stop is the whole name; the dialog starts in the last folder.
    const std::string shed = Write("sub/shed", Fixture("3"));
    prompts.Clear();
    Open(shed);
    EXPECT_EQ(prompts.calls()[0].file.initialFolder, platform::FolderOf(barn));
    EXPECT_EQ(s.m_ProjectName, "shed");
    EXPECT_EQ(s.RoofType, 3);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{});

    // A path of more than 60 characters is shortened in the caption.
    const std::string deep = Write(std::string(40, 'd') + "/" + std::string(20, 'e') + "/deep.rft", Fixture("0"));
    Open(deep);
    EXPECT_EQ(Caption(), "Sparvik - [" + deep.substr(0, 3) + ".../" + std::string(20, 'e') + "/deep.rft]");
    EXPECT_FALSE(w.ProjectModified());
}

TEST_F(ProjectFiles, NewForgetsTheFileSoSaveAsksForANewOne)
{
    frmDocument& w = Loaded();
    document::DocumentState& s = w.state();
    const std::string barn = Write("barn.rft", Fixture("1", "HipEndSlope=6\r\n"));
    Open(barn);
    const std::string saved = ReadBytes(barn);

    prompts.Clear();
    prompts.QueueInput("Cabin");
    w.MenuAction("mnuFileNew")->trigger();
    ASSERT_EQ(prompts.calls().size(), 1u);
    EXPECT_EQ(prompts.calls()[0].text,
              "Enter a name for the new project:\r\n\r\nThe project name is used as the filename when saving a project "
              "and also appears on all printed pages.");
    EXPECT_EQ(prompts.calls()[0].title, "New Project");
    EXPECT_EQ(prompts.calls()[0].defaultText, "barn");
    EXPECT_EQ(s.m_ProjectName, "Cabin");
    EXPECT_EQ(Caption(), "Sparvik - [Cabin]");
    EXPECT_EQ(s.RoofType, 0);
    EXPECT_EQ(s.m_FilePath, "");
    EXPECT_FALSE(w.ProjectModified());

    // Save asks for a file, proposing the name; the old project's file is not touched.
    TypeRun("20'-0\"");
    prompts.Clear();
    prompts.QueueFile(std::nullopt);
    w.MenuAction("mnuFileSave")->trigger();
    ASSERT_EQ(prompts.calls().size(), 1u);
    EXPECT_EQ(prompts.calls()[0].kind, platform::PromptCall::Kind::Save);
    EXPECT_EQ(prompts.calls()[0].file.fileName, "Cabin");
    EXPECT_EQ(ReadBytes(barn), saved);

    // An empty answer keeps the name.
    prompts.Clear();
    prompts.QueueMessage(MsgResult::No);
    prompts.QueueInput("");
    w.mnuFileNew_Click();
    EXPECT_EQ(s.m_ProjectName, "Cabin");
    EXPECT_EQ(Caption(), "Sparvik - [Cabin]");

    prompts.Clear();
    prompts.QueueInput("Garage");
    w.MenuAction("mnuFileProjectName")->trigger();
    EXPECT_EQ(prompts.calls()[0].text,
              "Enter a name for this project:\r\n\r\nThe project name is used as the filename when saving a project "
              "and also appears on all printed pages.");
    EXPECT_EQ(prompts.calls()[0].title, "New Project");
    EXPECT_EQ(s.m_ProjectName, "Garage");
    EXPECT_EQ(Caption(), "Sparvik - [Garage]");
    prompts.QueueInput(std::nullopt);
    w.mnuFileProjectName_Click();
    EXPECT_EQ(s.m_ProjectName, "Garage");
}

// A unit switch gives the system's default roof: the project's file no longer holds what the
// window shows. The window is left with an untitled project, as File > New leaves it, so that
// File > Save asks for a file and does not write the default roof over the project. Both ways,
// with unsaved changes answered No and without changes (no question then).
TEST_F(ProjectFiles, AUnitSwitchLeavesAnUntitledProject)
{
    struct Case {
        const char* name;
        bool metricProject; // the project opened is metric, the switch is to imperial
        bool changed;       // a run typed after the open
    };
    const Case cases[] = {
        {"to metric, changes given up", false, true},
        {"to metric, no changes", false, false},
        {"to imperial, changes given up", true, true},
        {"to imperial, no changes", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.reset();
        frmDocument& w = Loaded();
        document::DocumentState& s = w.state();
        const std::string a = c.metricProject ? Write("A.rft", Metric().head + "RezudeType=0\r\n" + Metric().body)
                                              : Write("A.rft", Fixture("0"));
        Open(a);
        ASSERT_EQ(s.m_FilePath, a);
        ASSERT_EQ(Caption(), "Sparvik - [" + a + "]");
        const std::string saved = ReadBytes(a);
        if (c.changed)
            TypeRun(c.metricProject ? "5000" : "20'-0\"");
        ASSERT_EQ(w.ProjectModified(), c.changed);

        prompts.Clear();
        if (c.changed)
            prompts.QueueMessage(MsgResult::No);
        w.MenuAction(c.metricProject ? "mnuImperial" : "mnuMetric")->trigger();
        EXPECT_EQ(prompts.Messages().size(), c.changed ? 1u : 0u);
        ASSERT_EQ(s.Checked(Mark::mnuMetric), !c.metricProject);
        EXPECT_EQ(s.m_FilePath, "");
        EXPECT_EQ(s.m_ProjectName, "Untitled");
        EXPECT_EQ(Caption(), "Sparvik - [Untitled]");
        EXPECT_FALSE(w.ProjectModified());

        // Save asks where, proposing the new project's name; cancelled, nothing is written.
        prompts.Clear();
        prompts.QueueFile(std::nullopt);
        w.MenuAction("mnuFileSave")->trigger();
        ASSERT_EQ(prompts.calls().size(), 1u);
        EXPECT_EQ(prompts.calls()[0].kind, platform::PromptCall::Kind::Save);
        EXPECT_EQ(prompts.calls()[0].file.fileName, "Untitled");
        EXPECT_EQ(ReadBytes(a), saved);
    }
}

TEST_F(ProjectFiles, SaveWritesOverTheFileAndSaveAsWritesANewOne)
{
    frmDocument& w = Loaded();
    document::DocumentState& s = w.state();
    // A file with a key of another roof type and a section of its own.
    const std::string barn = Write("barn.rft", Fixture("0") + "HipEndSlope=9\r\n[Notes]\r\nBy=Joe\r\n");
    Open(barn);
    TypeRun("20'-0\"");
    ASSERT_TRUE(w.ProjectModified());
    prompts.Clear();
    w.MenuAction("mnuFileSave")->trigger();
    EXPECT_TRUE(prompts.calls().empty());
    const std::string over = ReadBytes(barn);
    EXPECT_NE(over.find("\r\nSpan=240\r\n"), std::string::npos);
    EXPECT_NE(over.find("\r\nKneewall2=24\r\nHipEndSlope=9\r\n[Notes]\r\nBy=Joe\r\n"), std::string::npos);
    EXPECT_FALSE(w.ProjectModified());

    // Save As: the dialog, and a file holding this project's keys only.
    const std::string copy = Path("copy.rft");
    Write("copy.rft", "[Settings]\r\nOld=1\r\n");
    prompts.Clear();
    prompts.QueueFile(copy);
    w.MenuAction("mnufileSaveAs")->trigger();
    ASSERT_EQ(prompts.calls().size(), 1u);
    const platform::FileDialogOptions& options = prompts.calls()[0].file;
    EXPECT_EQ(options.title, "Save Project");
    EXPECT_EQ(options.filter, "Rezude (*.rft)|*.rft|all files (*.*)|*.*");
    EXPECT_EQ(options.defaultExt, "rft");
    EXPECT_EQ(options.flags, 6);
    EXPECT_EQ(options.fileName, "barn");
    EXPECT_EQ(options.initialFolder, platform::FolderOf(barn));
    KeyList expected = Keys(Fixture("0"));
    expected[7].second = "240";  // Span
    const KeyList written = Keys(ReadBytes(copy));
    ASSERT_EQ(written.size(), expected.size());
    for (std::size_t i = 0; i < written.size(); ++i) {
        if (written[i].first != "Seat") {
            EXPECT_EQ(written[i], expected[i]);
        }
    }
    EXPECT_EQ(s.m_FilePath, copy);
    EXPECT_EQ(s.m_ProjectName, "barn");
    EXPECT_EQ(Caption(), "Sparvik - [" + app::LongDirFix(copy, 60) + "]");
    EXPECT_EQ(RecentPath(1), copy);
    EXPECT_EQ(RecentPath(2), barn);
}

TEST_F(ProjectFiles, AFailedSaveLeavesTheOldFileAndTheProjectsFile)
{
    frmDocument& w = Loaded();
    document::DocumentState& s = w.state();
    const std::string barn = Write("barn.rft", Fixture("0"));
    Open(barn);
    TypeRun("20'-0\"");
    const std::string old = Write("old.rft", Fixture("3"));

    // Writes cut short: neither Save nor Save As puts a part of a file in place.
    {
        sparvik_test::FileSizeLimit limit(100);
        prompts.Clear();
        w.mnuFileSave_Click();
        prompts.QueueFile(old);
        w.mnufileSaveAs_Click();
    }
    const std::string diskFull = "Save Rezude: Error writing to file, can't save rezude: 61 - Disk full: the disk is full";
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{diskFull, diskFull}));
    EXPECT_EQ(ReadBytes(barn), Fixture("0"));
    EXPECT_EQ(ReadBytes(old), Fixture("3"));
    EXPECT_EQ(s.m_FilePath, barn);
    EXPECT_EQ(RecentPath(1), barn);
    EXPECT_EQ(RecentPath(2), "");
    EXPECT_TRUE(w.ProjectModified());

    // A folder that does not exist.
    prompts.Clear();
    prompts.QueueFile(Path("x") + "/missing/new.rft");
    w.mnufileSaveAs_Click();
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Save Rezude: Error writing to file, can't save rezude: "
                                                        "76 - Path not found: its folder does not exist"}));
    EXPECT_EQ(s.m_FilePath, barn);
}

// ---- recent files ----------------------------------------------------------------------------------

TEST_F(ProjectFiles, TheRecentFileItemsOpenTheStoredPaths)
{
    // A file in a folder of small letters, stored with a menu text an older program wrote in
    // proper case: the menu shows the path as stored.
    const std::string barn = Path("lower case/barn.rft");
    store->SaveSetting("Rezude", "MRU", "MRU1", "/Stale/Menu Text.rft");
    store->SaveSetting("Rezude", "MRU", "MRU1A", barn);
    frmDocument& w = Loaded();
    document::DocumentState& s = w.state();
    EXPECT_EQ(w.MenuAction("mnuFileMRU", 0)->text().toStdString(), "&1 " + app::LongDirFix(barn, 60));
    EXPECT_EQ(w.MenuAction("mnuFileMRU", 3)->text(), QStringLiteral("&4 "));
    WriteBytes(barn, Fixture("1", "HipEndSlope=6\r\n"));
    const std::string shed = Write("shed.rft", Fixture("3"));
    Open(shed);
    EXPECT_EQ(w.MenuAction("mnuFileMRU", 0)->text().toStdString(), "&1 " + w.RecentFiles()->ProperCaseTitle(app::LongDirFix(shed, 60)));
    EXPECT_EQ(w.MenuAction("mnuFileMRU", 1)->text().toStdString(), "&2 " + app::LongDirFix(barn, 60));

    // The second item opens the path stored for it, exactly.
    prompts.Clear();
    w.MenuAction("mnuFileMRU", 1)->trigger();
    EXPECT_EQ(s.m_FilePath, barn);
    EXPECT_EQ(s.m_ProjectName, "barn");
    EXPECT_EQ(s.RoofType, 1);
    EXPECT_EQ(RecentPath(1), barn);
    EXPECT_EQ(RecentPath(2), shed);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{});

    // A slot without a file does nothing.
    prompts.Clear();
    TypeRun("20'-0\"");
    w.MenuAction("mnuFileMRU", 3)->trigger();
    EXPECT_TRUE(prompts.calls().empty());
    EXPECT_EQ(s.m_FilePath, barn);
}

// A lock that can never be taken (a folder where the lock file goes) of the recent files, and
// of the settings the exit writes: the open goes on and the menu shows the file, and the
// person is told once a run, in words, that settings cannot be saved; not again at the next
// open, nor at the exit.
TEST_F(ProjectFiles, ALockThatCanNeverBeTakenIsSaidOnceARun)
{
    const std::string recent = store->FileFor("Rezude");
    std::filesystem::create_directories(recent + ".lock");
    std::filesystem::create_directories(SettingsFile() + ".lock");
    frmDocument& w = Loaded();
    const std::string barn = Write("barn.rft", Fixture("1", "HipEndSlope=6\r\n"));
    const std::string shed = Write("shed.rft", Fixture("3"));
    const std::vector<std::string> said = {"Settings: Settings cannot be saved in \"" + recent + "\": its lock \"" +
                                           recent + ".lock\" is a folder, not a file."};
    Open(barn);
    EXPECT_EQ(w.state().m_FilePath, barn);
    EXPECT_EQ(w.MenuAction("mnuFileMRU", 0)->text().toStdString(), "&1 " + app::LongDirFix(barn, 60));
    EXPECT_EQ(MessageTexts(), said);
    Open(shed);
    EXPECT_EQ(w.state().m_FilePath, shed);
    w.close();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(MessageTexts(), said);
    EXPECT_FALSE(std::filesystem::exists(recent));
    EXPECT_FALSE(std::filesystem::exists(SettingsFile()));
}

// ---- unsaved work --------------------------------------------------------------------------------------

TEST_F(ProjectFiles, UnsavedWorkIsNotDiscardedWithoutAsking)
{
    const std::string question = "Sparvik: Do you want to save the changes to \"barn.rft\"?";
    struct Command {
        const char* name;
        std::function<void()> run;
        std::function<bool()> wentOn; // the command did what it was for
    };
    const std::string shed = Path("shed.rft");
    const Command commands[] = {
        {"Exit", [this] { window->MenuAction("mnuFileExit")->trigger(); }, [this] { return !window->isVisible(); }},
        {"New",
         [this] {
             prompts.QueueInput("");
             window->MenuAction("mnuFileNew")->trigger();
         },
         [this] { return window->state().RoofType == 0 && window->state().m_FilePath.empty(); }},
        {"Open", [this, shed] { Open(shed); }, [this, shed] { return window->state().m_FilePath == shed; }},
        {"Recent", [this] { window->MenuAction("mnuFileMRU", 1)->trigger(); },
         [this, shed] { return window->state().m_FilePath == shed; }},
        // The switch gives both rezudes the system's default roof.
        {"Metric", [this] { window->MenuAction("mnuMetric")->trigger(); },
         [this] { return window->state().Checked(Mark::mnuMetric); }},
    };
    for (const Command& command : commands) {
        for (const MsgResult answer : {MsgResult::Cancel, MsgResult::No, MsgResult::Yes}) {
            SCOPED_TRACE(std::string(command.name) + " " + std::to_string(static_cast<int>(answer)));
            window.reset();
            store->DeleteSetting("Rezude", "MRU");
            frmDocument& w = Loaded();
            Write("shed.rft", Fixture("3"));
            const std::string barn = Write("barn.rft", Fixture("1", "HipEndSlope=6\r\n"));
            Open(shed);
            Open(barn);
            ASSERT_EQ(w.state().m_FilePath, barn);
            TypeRun("20'-0\"");
            ASSERT_TRUE(w.ProjectModified());
            prompts.Clear();
            prompts.QueueMessage(answer);
            command.run();
            ASSERT_FALSE(prompts.Messages().empty());
            const platform::PromptCall ask = prompts.Messages()[0];
            EXPECT_EQ(ask.title + ": " + ask.text, question);
            EXPECT_EQ(ask.buttons, platform::MsgButtons::YesNoCancel);
            EXPECT_EQ(command.wentOn(), answer != MsgResult::Cancel);
            // "Yes" saved the changes first; the others left the file as it was.
            EXPECT_EQ(ReadBytes(barn).find("\r\nSpan=240\r\n") != std::string::npos, answer == MsgResult::Yes);
        }
    }
}

TEST_F(ProjectFiles, NoQuestionWithoutChanges)
{
    frmDocument& w = Loaded();
    const std::string barn = Write("barn.rft", Fixture("5", "HipEndSlope=6\r\nSpacing=16\"\r\n"));
    Open(barn);
    EXPECT_FALSE(w.ProjectModified());
    prompts.Clear();
    prompts.QueueInput("");
    w.mnuFileNew_Click();
    EXPECT_TRUE(prompts.Messages().empty());
    w.MenuAction("mnuFileExit")->trigger();
    EXPECT_TRUE(prompts.Messages().empty());
    EXPECT_FALSE(w.isVisible());
}

TEST_F(ProjectFiles, AnAnsweredSaveOfAProjectWithoutAFileAsksWhereFirst)
{
    frmDocument& w = Loaded();
    TypeRun("20'-0\"");
    prompts.QueueMessage(MsgResult::Yes);
    prompts.QueueFile(std::nullopt);
    w.close();
    // Without a file the project is named by its name.
    ASSERT_FALSE(prompts.Messages().empty());
    EXPECT_EQ(prompts.Messages()[0].text, "Do you want to save the changes to \"Untitled\"?");
    // The Save As dialog was cancelled: nothing saved, so the window stays open.
    EXPECT_TRUE(w.isVisible());
    const std::string cabin = Path("cabin.rft");
    prompts.Clear();
    prompts.QueueMessage(MsgResult::Yes);
    prompts.QueueFile(cabin);
    w.close();
    EXPECT_FALSE(w.isVisible());
    EXPECT_NE(ReadBytes(cabin).find("\r\nSpan=240\r\n"), std::string::npos);
}

// ---- what an open leaves on the screen -------------------------------------------------------------

// A widget's state as the user meets it once it shows: enabled, place, and the texts of its
// boxes, lists and labels with their selections.
std::string Described(const QWidget& w)
{
    const QRect g = w.geometry();
    std::string v = std::string(w.isEnabled() ? "" : " disabled") + " " + std::to_string(g.x()) + "," +
                    std::to_string(g.y()) + " " + std::to_string(g.width()) + "x" + std::to_string(g.height());
    if (const auto* box = qobject_cast<const QLineEdit*>(&w))
        v += " text=" + box->text().toStdString() + (box->isReadOnly() ? " read-only" : "");
    if (const auto* combo = qobject_cast<const QComboBox*>(&w))
        v += " current=" + std::to_string(combo->currentIndex()) + ":" + combo->currentText().toStdString();
    if (const auto* list = qobject_cast<const QAbstractItemView*>(&w)) {
        if (const QAbstractItemModel* model = list->model()) {
            v += " rows=" + std::to_string(model->rowCount()) + " current=" + std::to_string(list->currentIndex().row());
            for (int row = 0; row < model->rowCount(); ++row)
                v += "|" + model->index(row, 0).data().toString().toStdString();
        }
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&w))
        v += " " + button->text().toStdString() + (button->isChecked() ? " checked" : "");
    if (const auto* label = qobject_cast<const QLabel*>(&w))
        v += " " + label->text().toStdString();
    if (const auto* bar = qobject_cast<const QTabBar*>(&w)) {
        v += " tab " + std::to_string(bar->currentIndex());
        for (int tab = 0; tab < bar->count(); ++tab)
            v += "|" + bar->tabText(tab).toStdString();
    }
    if (const auto* combo = qobject_cast<const controls::LWCombo*>(&w))
        v += " rows=" + std::to_string(combo->ListCount()) + " index=" + std::to_string(combo->ListIndex()) + " " +
             combo->LeftText().toStdString() + "|" + combo->RightText().toStdString();
    return v;
}

// Everything the user meets of the window, keyed by where it is: every shown widget's place
// and state, the texts of its boxes, lists and labels with their selections, the captions and
// visibility of the menu items but the recent files (the settings store is shared between the
// windows compared), the caption, the view as recorded and as painted, and the project as it
// would be saved. Menu marks are left out: those of another roof type's settings (the dutch
// ledger, the gambrel's type and support) stay as the last such project left them.
std::map<std::string, std::string> Seen(frmDocument& w, platform::RecordingPrompts& prompts)
{
    std::map<std::string, std::string> seen;
    for (const QWidget* widget : w.findChildren<QWidget*>()) {
        // What a hidden part holds is not seen (the bay's bar keeps the last bay's sizes).
        const QWidget* parent = widget->parentWidget();
        if (parent != &w && !(parent && parent->isVisibleTo(&w)))
            continue;
        if (widget->isHidden()) {
            seen[WidgetPath(widget, &w)] = "hidden";
            continue;
        }
        seen[WidgetPath(widget, &w)] = "shown" + Described(*widget);
    }
    // The bastard hip's overhang items stay hidden once a bastard hip hid them; a new window
    // shows them.
    std::set<const QAction*> kept;
    for (const char* name : {"mnuHipLayoutOverhangsEqual", "mnuSeparator17", "mnuPopUp1OverhangsEqual", "mnuSeparator19"})
        kept.insert(w.MenuAction(name));
    for (int id = 1; id <= static_cast<int>(app::kMenuItemCount); ++id) {
        const QAction* item = w.MenuAction(id);
        if (!item || (id >= 16 && id <= 19) || kept.count(item))
            continue;
        seen["menu " + std::to_string(id)] = item->text().toStdString() + (item->isVisible() ? "" : " hidden");
    }
    seen["caption"] = w.windowTitle().toStdString();
    const document::DocumentState& s = w.state();
    const std::vector<uint8_t>* bits = s.m_MetaFile ? drawing::GetMetaFileBits(s.m_MetaFile->hmf()) : nullptr;
    seen["view recorded"] = bits ? std::string(bits->begin(), bits->end()) : "none";
    if (s.Picture1) {
        const QImage painted = s.Picture1->grab().toImage();
        seen["view painted"] = std::string(reinterpret_cast<const char*>(painted.constBits()),
                                           static_cast<std::size_t>(painted.sizeInBytes()));
    }
    document::Document doc{w.state(), w.panel(), prompts};
    seen["project"] = document::ProjectFileBytes("", document::CaptureProject(doc)).value_or("unsaved");
    return seen;
}

// What the window holds besides what shows: every widget, hidden or not, with its visibility
// and its state as Described gives it (a hidden box's text shows once a later step shows the
// box), and every menu item's caption, visibility, enabled state and check mark.
std::map<std::string, std::string> Held(frmDocument& w)
{
    std::map<std::string, std::string> held;
    for (const QWidget* widget : w.findChildren<QWidget*>())
        held[WidgetPath(widget, &w)] = (widget->isHidden() ? "hidden" : "shown") + Described(*widget);
    for (int id = 1; id <= static_cast<int>(app::kMenuItemCount); ++id) {
        const QAction* item = w.MenuAction(id);
        if (!item || (id >= 16 && id <= 19)) // the recent files: the settings store is shared
            continue;
        held["menu " + std::to_string(id)] = item->text().toStdString() + (item->isVisible() ? "" : " hidden") +
                                            (item->isEnabled() ? "" : " disabled") +
                                            (item->isChecked() ? " checked" : "");
    }
    return held;
}

// The keys whose values differ, or that only one side has, with both values.
std::vector<std::string> Differences(const std::map<std::string, std::string>& fresh,
                                     const std::map<std::string, std::string>& after)
{
    std::vector<std::string> out;
    const auto add = [&out](const std::string& key, const std::string& a, const std::string& b) {
        const bool long_ = a.size() > 300 || b.size() > 300;
        out.push_back(key + (long_ ? ": differs" : ": fresh \"" + a + "\", after \"" + b + "\""));
    };
    for (const auto& [key, value] : fresh) {
        const auto it = after.find(key);
        if (it == after.end())
            add(key, value, "(missing)");
        else if (it->second != value)
            add(key, value, it->second);
    }
    for (const auto& [key, value] : after)
        if (!fresh.count(key))
            add(key, "(missing)", value);
    return out;
}

// The controls and menu items that keep what the projects before left while the project
// opened does not show them (today's behaviour, as when the user chooses another roof type):
// the rear input page's second rezude (sizes, lock and kneewall boxes), the bay bar, the
// ridge, kneewall and last-common fields and their captions where the roof type hides them,
// the dutch ledger's boxes and the Level button on the toolbar, and the marks of the dutch
// ledger, the gambrel's type and support and the bastard hip's overhang items.
std::vector<std::string> NotHeldFromBefore(const std::vector<std::string>& differences)
{
    static const char* const kControls[] = {
        "LWFascia(1)", "LWRezude(1)", "FtSpan(1)",   "FtSeat(1)",    "FtOverhang(1)", "FtHeel(1)", "FtKneewall(1)",
        "chkHeel(1)",  "chkKneewall(1)", "Label(1)", "Toolbar1",     "FtLastCommon",  "Label(0)",  "Label(6)",
        "Label(20)",   "Label(21)",   "Label(22)",   "FtRidge(0)",   "FtRidge(1)",    "FtKneewall(0)", "chkKneewall(0)",
        "txtLedger",   "cboLedger",   "Level",       "chkLastCommon", "Label(23)"};
    static const std::set<std::string> kMenuItems = {"42", "43", "54", "55", "75", "77", "78", "80", "81", "105", "106",
                                                     "108", "109"};
    std::vector<std::string> out;
    for (const std::string& d : differences) {
        const std::string key = d.substr(0, d.find(':'));
        bool kept = key.rfind("menu ", 0) == 0 && kMenuItems.count(key.substr(5));
        for (const char* name : kControls)
            kept = kept || key.find(std::string("/") + name + "#") != std::string::npos;
        if (!kept)
            out.push_back(d);
    }
    return out;
}

// A unit switch, whether a load runs it or the menu, commits the slope lists' first entries
// on the roof it leaves: its locked heel is still on the rezudes when the degree list's first
// angle, 1 degree, is committed over the default roof. That roof's common at 1 degree would
// seat past its run, yet no one typed the angle and the switch goes on to another roof: the
// status line says nothing of it. Worked by hand for the fixture's 4 1/2" heel on a 1 1/2" x
// 7 1/4" rezude, the default run of 144" less half the 1 1/2" ridge, 143.25": the seat
// (7.25 / cos 1 - 4.5) / tan 1 = (7.25110 - 4.5) / 0.0174551 = 157.61" (13'-1 5/8"), past
// 143.25"; in millimetres, the 115 mm heel on 38 x 184 over 3600 - 19 = 3581 mm:
// (184.028 - 115) / 0.0174551 = 3954.6 mm.
TEST_F(ProjectFiles, AUnitSwitchJudgesNoSlopeItCommitsOnTheRoofItLeaves)
{
    const std::string imperialGable = Write("gable.rft", Fixture("0"));
    const std::string metricGable = Write("metric-gable.rft", Metric().head + "RezudeType=0\r\n" + Metric().body);
    struct Case {
        const char* name;
        std::string before;                    // the project open, its heel locked
        std::string opened;                    // the project opened after it; "" for the menu
        const char* menu;                      // the switch chosen from the menu instead
        float slope;                           // the main rise after it
    };
    const Case cases[] = {
        {"imperial shed after the gable", imperialGable, Write("shed.rft", Fixture("3")), nullptr, 6.0f},
        {"imperial gable in degrees", imperialGable, Write("degrees.rft", WithValue(Fixture("0"), "Degrees", "1")),
         nullptr, 6.0f},
        {"metric shed after the metric gable", metricGable,
         Write("metric-shed.rft", Metric().head + "RezudeType=3\r\n" + Metric().body), nullptr, 500.0f},
        // The default metric roof at its slope list's first entry, 100 in 1000.
        {"Settings > Metric", imperialGable, "", "mnuMetric", 100.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.reset();
        frmDocument& w = Loaded();
        Open(c.before);
        ASSERT_EQ(w.state().m_FilePath, c.before);
        ASSERT_TRUE(w.state().Rezude1->HeelLocked());
        ASSERT_EQ(w.StatusText().toStdString(), "");
        ASSERT_FALSE(w.ProjectModified());
        prompts.Clear();
        if (c.menu)
            w.MenuAction(c.menu)->trigger();
        else
            Open(c.opened);
        EXPECT_EQ(w.StatusText().toStdString(), "");
        EXPECT_EQ(w.state().Rezude1->Slope(), c.slope);
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
    }
}

// Projects opened one after another, across roof types, both unit systems and both slope
// entries, leave the window exactly as the same project opened in a new window does: every
// box, list and selection, every place and visibility, every menu mark, the caption, the view
// recorded and painted, and the project it would save.
TEST_F(ProjectFiles, AnOpenLeavesTheWindowAsANewWindowShowsTheProject)
{
    const char* types[] = {"0", "3", "1", "12", "2", "9", "5", "4", "10", "8", "11", "13"};
    const auto file = [&](bool metric, const char* type, bool degrees) {
        const SystemFixtures f = metric ? Metric() : Imperial();
        const std::string rearSet = std::string(type) == "4" || std::string(type) == "10" ? f.second : "";
        const std::string group = f.groups.count(type) ? f.groups.at(type) : rearSet;
        std::string text = f.head + "RezudeType=" + type + "\r\n" + f.body + group;
        if (degrees)
            text = WithValue(text, "Degrees", "1");
        return Write(std::string(metric ? "metric-" : "imperial-") + type + (degrees ? "-degrees" : "") + ".rft", text);
    };
    struct Step {
        bool metric;
        const char* type;
        bool degrees;
    };
    std::vector<Step> steps;
    for (const char* type : types) // one unit system after another
        steps.push_back({false, type, false});
    int k = 0;
    for (const char* type : types) // the systems in turn
        steps.push_back({k++ % 2 == 1, type, false});
    for (const char* type : types)
        steps.push_back({true, type, false});
    for (const Step& step : {Step{false, "1", true}, Step{true, "13", true}, Step{false, "5", false},
                             Step{false, "0", true}, Step{true, "0", true}, Step{true, "12", false}})
        steps.push_back(step);

    const auto open = [&](frmDocument& w, const std::string& path) {
        if (w.ProjectModified())
            prompts.QueueMessage(MsgResult::No);
        Open(path);
        QApplication::processEvents();
    };
    const auto shown = [](frmDocument& w) {
        w.resize(1100, 800);
        w.show();
        QApplication::processEvents();
    };
    frmDocument& w = Loaded();
    shown(w);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        SCOPED_TRACE(std::string("open ") + std::to_string(i) + (step.metric ? " metric" : " imperial") +
                     " RezudeType " + step.type + (step.degrees ? " degrees" : ""));
        const std::string path = file(step.metric, step.type, step.degrees);
        // Now and then another view tab is shown before the open.
        if (i % 3 == 2 && window->viewTabs()->TabCount() > 1)
            w.panel().VSTab(0).SetCurrentTab(1);
        open(w, path);
        const std::map<std::string, std::string> after = Seen(w, prompts);
        const std::map<std::string, std::string> heldAfter = Held(w);

        std::unique_ptr<frmDocument> kept = std::move(window);
        frmDocument& fresh = Loaded();
        shown(fresh);
        open(fresh, path);
        const std::map<std::string, std::string> inFresh = Seen(fresh, prompts);
        const std::map<std::string, std::string> heldInFresh = Held(fresh);
        fresh.close();
        window = std::move(kept);
        statePtr = &window->state();
        EXPECT_EQ(Differences(inFresh, after), std::vector<std::string>{});
        EXPECT_EQ(NotHeldFromBefore(Differences(heldInFresh, heldAfter)), std::vector<std::string>{})
            << "(hidden controls)";
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
        prompts.Clear();
    }
}

// A list file changed between two opens of projects in the same unit system shows in the
// lists after the second open: the lumber lists take the new size, the slope lists the new
// slope.
TEST_F(ProjectFiles, AListFileChangedBetweenOpensShowsAfterTheNextOpen)
{
    frmDocument& w = Loaded();
    const std::string gable = Write("gable.rft", Fixture("0"));
    const std::string hip = Write("hip.rft", Fixture("1", "HipEndSlope=8\r\nSpacing=16\"\r\n"));
    ASSERT_TRUE(w.LoadRezude(gable));
    controls::LWCombo& lumber = Panel().LWRezude(0);
    controls::LWCombo& slope = Panel().LWSlope(0);
    const int lumberRows = lumber.ListCount();
    const int slopeRows = slope.ListCount();
    ASSERT_GT(lumberRows, 0);
    ASSERT_GT(slopeRows, 0);

    // Two rows each, written as the list editor writes them (display|left|right, CR LF).
    std::filesystem::create_directories(UserFolder());
    WriteBytes(UserFolder() + "/" + engine::LumberFileName(12), "\"3x8|2.5|7.25\"\r\n\"3x10|2.5|9.25\"\r\n");
    WriteBytes(UserFolder() + "/" + engine::SlopeFileName(12), "\"7/12|7|12\"\r\n\"9/12|9|12\"\r\n");
    ASSERT_TRUE(w.LoadRezude(hip));
    EXPECT_EQ(lumber.ListCount(), 2);
    EXPECT_EQ(slope.ListCount(), 2);

    // Back to the lists the program gives without files.
    std::filesystem::remove(UserFolder() + "/" + engine::LumberFileName(12));
    std::filesystem::remove(UserFolder() + "/" + engine::SlopeFileName(12));
    ASSERT_TRUE(w.LoadRezude(gable));
    EXPECT_EQ(lumber.ListCount(), lumberRows);
    EXPECT_EQ(slope.ListCount(), slopeRows);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
}

} // namespace
