// The project file's format without a window: the keys a save writes for each roof type, in
// order and byte for byte, and the reading and checking of a whole file before a load.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "document/document_state.h"
#include "document/memory_panel_fields.h"
#include "document/field_rules.h"
#include "controls/core/mzr_converter.h"
#include "document/project_file.h"
#include "platform/prompts.h"
#include "tests/support/german_locale.h"

namespace {

using document::Mark;
using document::ProjectFile;
using document::ProjectRefusal;

// Lines joined with CR LF, as a profile file holds them.
std::string Lines(std::initializer_list<const char*> lines)
{
    std::string out;
    for (const char* line : lines)
        out += std::string(line) + "\r\n";
    return out;
}

// ---- numbers ------------------------------------------------------------------------------------

TEST(ProjectNumber, SinglesInTheGeneralFormatWithAFullStop)
{
    struct Case {
        float value;
        const char* text;
    };
    for (const Case& c : {Case{144, "144"}, Case{1.5f, "1.5"}, Case{1.0f / 3, "0.3333333"}, Case{0, "0"},
                          Case{-2, "-2"}, Case{3600, "3600"}, Case{10.5f, "10.5"}})
        EXPECT_EQ(document::ProjectNumber(c.value), c.text) << c.value;
    sparvik_test::GermanNumbers german;
    if (!german.Available())
        GTEST_SKIP() << "no German locale";
    EXPECT_EQ(document::ProjectNumber(1.5f), "1.5");
}

// An angle saved beside a slope is kept where the sheets print it as the slope's own, to four
// places. By hand: atan(1/12) = 4.763642 (4.7636), atan(8/12) = 33.690068 (33.6901), a rise
// of 1000 tan 22.4896 kept to seven digits, 414.0009, is 22.489599 degrees (22.4896), and
// 1000 tan 30 kept as 577.3503 is 30.000001 degrees (30.0).
TEST(AngleAsPrinted, TypedAnglesAreKeptAndListRowsGiveWay)
{
    struct Case {
        double saved, own;
        bool kept;
    };
    for (const Case& c : {Case{22.4896, 22.489599, true}, Case{30, 30.000001, true}, Case{45, 45, true},
                          Case{4.76, 4.763642, false}, Case{33.69, 33.690068, false},
                          Case{67.5, 22.619865, false}})
        EXPECT_EQ(document::AngleAsPrinted(c.saved, c.own), c.kept) << c.saved << " beside " << c.own;
}

// ---- saving -------------------------------------------------------------------------------------

// A document whose every input the save reads is set by hand.
class ProjectCapture : public ::testing::Test {
protected:
    ProjectCapture()
    {
        s.Rezude1 = std::make_unique<CRezude>();
        s.Rezude2 = std::make_unique<CRezude>();
        CRezude& r1 = *s.Rezude1;
        r1.Slope(6);
        r1.Span(150.5f);
        r1.Overhang(18);
        r1.Heel(4.5f);
        r1.Seat(1.0f / 3);
        r1.FasciaThickness(1.5f);
        r1.FasciaHeight(7.25f);
        r1.RidgeThickness(1.5f);
        r1.RidgeDepth(9.25f);
        r1.Thickness(1.5f);
        r1.Depth(7.25f);
        r1.HipValThickness(1.75f);
        r1.HipValDepth(11.25f);
        r1.Kneewall(36);
        r1.HipEndSlope(8);
        r1.m_Projection = 24;
        r1.m_Face = 48;
        r1.m_Back = 96;
        r1.m_BayAngle = 45;
        CRezude& r2 = *s.Rezude2;
        r2.Slope(4);
        r2.Span(120);
        r2.Overhang(12);
        r2.Heel(3);
        r2.Seat(2.5f);
        r2.FasciaThickness(0.75f);
        r2.FasciaHeight(5.5f);
        r2.Thickness(1.5f);
        r2.Depth(5.5f);
        r2.RidgeThickness(1.25f);
        r2.RidgeDepth(7.25f);
        r2.HipValThickness(3);
        r2.HipValDepth(9.25f);
        r2.Kneewall(0);
        r2.m_Projection = 30;
        r2.m_Face = 300;
        r2.m_Back = 301;
        r2.m_BayAngle = 90;
        panel.cboDegrees(0).SetText("26.57");
        panel.cboDegrees(1).SetText("18.43");
        panel.cboDegrees(2).SetText("");
        panel.cboSpacing().SetText("19.2\"");
        panel.chkHeel(0).SetValue(1);
        panel.chkSeat(0).SetValue(0);
        panel.chkHeel(1).SetValue(0);
        panel.chkSeat(1).SetValue(1);
        s.SetChecked(Mark::mnuSettingsSquareCut, true);
    }

    std::string Saved(int32_t roofType)
    {
        s.RoofType = roofType;
        document::Document doc{s, panel, prompts};
        const auto bytes = document::ProjectFileBytes("", document::CaptureProject(doc));
        EXPECT_TRUE(bytes.has_value());
        return bytes.value_or("");
    }

    // Keys 1 to 26 of the document above; the roof type as given.
    static std::string Common(const char* type)
    {
        return Lines({"[Settings]", "Units=0", "Degrees=0", "Degrees0=26.57", "Degrees1=18.43", "Degrees2="}) +
               "RezudeType=" + type + "\r\n" +
               Lines({"Slope=6", "Span=150.5", "Overhang=18", "Heel=4.5", "Seat=0.3333333", "FasciaThickness=1.5",
                      "FasciaHeight=7.25", "RidgeThickness=1.5", "RidgeDepth=9.25", "Thickness=1.5", "Depth=7.25",
                      "HipValThickness=1.75", "HipValDepth=11.25", "HeelLocked=1", "SeatLocked=0",
                      "SquareCutFascia=True", "PlumbCutFascia=False", "LevelCutFascia=False", "Kneewall1=36",
                      "Kneewall2=0"});
    }

    document::DocumentState s;
    document::MemoryPanelFields panel{'.'};
    platform::RecordingPrompts prompts;
};

TEST_F(ProjectCapture, TheCommonRoofsWriteKeysOneToTwentySixOnly)
{
    EXPECT_EQ(Saved(0), Common("0"));
    EXPECT_EQ(Saved(3), Common("3"));
}

TEST_F(ProjectCapture, EachRoofTypeAddsItsGroupInOrder)
{
    const std::string hipEnd = Lines({"HipEndSlope=8", "Spacing=19.2\""});
    // The valley, the octagon and the bay have no hip end of their own: the main slope, 6.
    const std::string mainEnd = Lines({"HipEndSlope=6", "Spacing=19.2\""});
    const std::string hipLayout = Lines({"HipLayout=Corner Flush", "OverhangsEqual=True", "JackMeasurement=False"});
    s.SetChecked(Mark::mnuHipLayoutCornersFlush, true);
    s.SetChecked(Mark::mnuHipLayoutOverhangsEqual, true);
    s.SetChecked(Mark::mnuHipLayoutJackMeasurement, false);
    // A hip's last common after its own group: the distance its field holds, then its box.
    panel.FtLastCommon().SetValue(162.5);
    panel.chkLastCommon().SetValue(1);
    EXPECT_EQ(Saved(1), Common("1") + hipLayout + hipEnd + Lines({"LastCommon=162.5", "LastCommonLocked=1"}));
    EXPECT_EQ(Saved(2), Common("2") + mainEnd);
    EXPECT_EQ(Saved(9), Common("9") + mainEnd);
    EXPECT_EQ(Saved(5), Common("5") + mainEnd + Lines({"Projection=24", "Face=48", "Back=96", "BayAngle=45"}));

    // The second rezude, with its own ridge and hip or valley lumber last.
    const std::string second =
        Lines({"Slope2=4", "Span2=120", "Overhang2=12", "Heel2=3", "Seat2=2.5", "FasciaThickness2=0.75",
               "FasciaHeight2=5.5", "Thickness2=1.5", "Depth2=5.5", "HeelLocked2=0", "SeatLocked2=1",
               "RidgeThickness2=1.25", "RidgeDepth2=7.25", "HipValThickness2=3", "HipValDepth2=9.25"});
    EXPECT_EQ(Saved(4), Common("4") + second);
    EXPECT_EQ(Saved(10), Common("10") + second);

    // The dutch rezude's bay dimensions and run, then the ledger choice.
    s.SetChecked(Mark::mnuDutchLedger1, true);
    EXPECT_EQ(Saved(8), Common("8") + Lines({"Projection=30", "Face=300", "Back=301", "BayAngle=90", "Span2=120",
                                             "DutchLedger=No Ledger"}));
    s.SetChecked(Mark::mnuDutchLedger0, true);
    EXPECT_NE(Saved(8).find("DutchLedger=Ledger\r\n"), std::string::npos);

    // The blind valley: the controls' texts as shown.
    panel.LWSlope(2).SetLeftText("9");
    panel.FtSpan(2).SetText("10'-6\"");
    EXPECT_EQ(Saved(11), Common("11") + Lines({"Slope2=9", "Span2=10'-6\""}));
}

TEST_F(ProjectCapture, AHipWhoseFirstRezudeIsTheBastardHipIsStoredAsTwelve)
{
    s.SetChecked(Mark::mnuHipLayoutCenter, true);
    s.Rezude1->RezudeType(16);
    const std::string saved = Saved(1);
    EXPECT_EQ(saved.substr(0, Common("12").size()), Common("12"));
    EXPECT_NE(saved.find("HipLayout=Center\r\nOverhangsEqual=False"), std::string::npos);
    s.Rezude1->RezudeType(1);
    EXPECT_EQ(Saved(1).substr(0, Common("1").size()), Common("1"));
}

TEST_F(ProjectCapture, TheGambrelKeepsEachRezudesFasciaHeight)
{
    s.Rezude2->FasciaHeight(3.5f);
    s.SetChecked(Mark::mnuGambrelCustom, true);
    s.SetChecked(Mark::mnuGambrelWallSupportRaised, true);
    panel.LWSlope(0).SetLeftText("5");
    panel.LWSlope(2).SetLeftText("29");
    panel.FtSpan(2).SetText("10'-0\"");
    panel.FtSpan(0).SetText("12'-0\"");
    panel.FtRidge(0).SetText("1'-9 1/16\"");
    panel.FtRidge(1).SetText("4'-10 1/8\"");
    panel.FTUpperFascia().SetText("5 1/2\"");
    // The top rezude's 3.5 under FasciaHeight, the bottom rezude's 7.25 under FasciaHeight1.
    std::string common = Common("13");
    const std::string firstFascia = "\r\nFasciaHeight=7.25\r\n";
    ASSERT_NE(common.find(firstFascia), std::string::npos);
    common.replace(common.find(firstFascia), firstFascia.size(), "\r\nFasciaHeight=3.5\r\n");
    EXPECT_EQ(Saved(13), common + Lines({"GambrelType=Custom", "Purlins=Wall Supported Raised", "UpperSlope=5",
                                               "LowerSlope=29", "UpperSpan=10'-0\"", "LowerSpan=12'-0\"",
                                               "UpperHeight=1'-9 1/16\"", "LowerHeight=4'-10 1/8\"",
                                               "UpperFascia=5 1/2\"", "FasciaHeight1=7.25"}));
    // With no support marked the raised support is written, with none of the pair Regular.
    s.SetChecked(Mark::mnuGambrelWallSupportRaised, false);
    s.SetChecked(Mark::mnuGambrelRegular, true);
    const std::string again = Saved(13);
    EXPECT_NE(again.find("GambrelType=Regular\r\nPurlins=Wall Supported Raised\r\n"), std::string::npos);
}

TEST_F(ProjectCapture, AMetricProjectWritesMillimetres)
{
    s.SetChecked(Mark::mnuMetric, true);
    s.SetChecked(Mark::mnuSettingsDegrees, true);
    s.SetChecked(Mark::mnuSettingsPlumbCut, true);
    CRezude& r1 = *s.Rezude1;
    r1.Slope(100);
    r1.Span(3600);
    r1.Overhang(300);
    r1.Heel(92.5f);
    r1.Seat(0);
    r1.FasciaThickness(38);
    r1.FasciaHeight(140);
    r1.RidgeThickness(38);
    r1.RidgeDepth(184);
    r1.Thickness(38);
    r1.Depth(184);
    r1.HipValThickness(38);
    r1.HipValDepth(235);
    r1.Kneewall(900);
    s.Rezude2->Kneewall(450);
    panel.cboDegrees(0).SetText("5.71");
    EXPECT_EQ(Saved(3), Lines({"[Settings]", "Units=1", "Degrees=1", "Degrees0=5.71", "Degrees1=18.43", "Degrees2=",
                               "RezudeType=3", "Slope=100", "Span=3600", "Overhang=300", "Heel=92.5", "Seat=0",
                               "FasciaThickness=38", "FasciaHeight=140", "RidgeThickness=38", "RidgeDepth=184",
                               "Thickness=38", "Depth=184", "HipValThickness=38", "HipValDepth=235",
                               "HeelLocked=1", "SeatLocked=0", "SquareCutFascia=False", "PlumbCutFascia=True",
                               "LevelCutFascia=False", "Kneewall1=900", "Kneewall2=450"}));
}

TEST_F(ProjectCapture, NumbersKeepTheirFullStopInAGermanLocale)
{
    sparvik_test::GermanNumbers german;
    if (!german.Available())
        GTEST_SKIP() << "no German locale";
    EXPECT_EQ(Saved(0), Common("0"));
}

// A window whose locale writes a decimal comma shows its numbers with it; the file holds them
// with a point: a degree list's text with its comma a point, a box's without the points that
// group its thousands, a feet-and-inches text as it stands (its point is its own).
TEST_F(ProjectCapture, TextsWithANumberAreWrittenWithAPointWhateverTheWindowsMark)
{
    s.MzrConverter1.SetLocaleDecimalMark(',');
    panel.cboDegrees(0).SetText("26,57");
    panel.cboDegrees(1).SetText("18.43");
    panel.cboDegrees(2).SetText(" 1.234,5 ");
    panel.LWSlope(2).SetLeftText("7,5");
    panel.FtSpan(2).SetText("10'-6\"");
    const std::string blindValley = Saved(11);
    for (const char* line : {"\r\nDegrees0=26.57\r\n", "\r\nDegrees1=18.43\r\n", "\r\nDegrees2= 1.234.5 \r\n",
                             "\r\nSlope2=7.5\r\n", "\r\nSpan2=10'-6\"\r\n"})
        EXPECT_NE(blindValley.find(line), std::string::npos) << line << " in\n" << blindValley;
    struct Case {
        const char* shown;
        const char* saved;
    };
    for (const Case& c : {Case{"450,5 mm", "450.5 mm"}, Case{"1.000 mm", "1000 mm"}, Case{"3.600,25 cm", "3600.25 cm"},
                          Case{"19.2\"", "19.2\""}, Case{"16\"", "16\""}, Case{"a,b", "a,b"}}) {
        panel.cboSpacing().SetText(c.shown);
        const std::string hip = Saved(1);
        EXPECT_NE(hip.find(std::string("\r\nSpacing=") + c.saved + "\r\n"), std::string::npos) << c.shown << " in\n" << hip;
    }
    // Only a point window writes its texts as it shows them.
    s.MzrConverter1.SetLocaleDecimalMark('.');
    panel.cboSpacing().SetText("1,000 mm");
    EXPECT_NE(Saved(1).find("\r\nSpacing=1,000 mm\r\n"), std::string::npos);
}

TEST_F(ProjectCapture, SavingOverAFileKeepsItsOtherKeysInPlace)
{
    document::Document doc{s, panel, prompts};
    s.RoofType = 3;
    const std::string old = Lines({"; kept", "[Settings]", "Span=1", "HipEndSlope=5", "[Other]", "Span=2"});
    const auto bytes = document::ProjectFileBytes(old, document::CaptureProject(doc));
    ASSERT_TRUE(bytes);
    // Span replaced in its line, HipEndSlope kept, the new keys after the section's last.
    EXPECT_EQ(bytes->substr(0, 40), Lines({"; kept", "[Settings]", "Span=150.5", "HipEndSlope=5", "Units=0"}).substr(0, 40));
    EXPECT_NE(bytes->find("[Other]\r\nSpan=2\r\n"), std::string::npos);
    // A control text with a line break cannot be written into a line of its own.
    panel.cboDegrees(0).SetText("26\n57");
    EXPECT_FALSE(document::ProjectFileBytes("", document::CaptureProject(doc)));
}

// ---- reading ------------------------------------------------------------------------------------

TEST(StoredRoofType, EveryCodeSelectsItsEntry)
{
    struct Case {
        double stored;
        int listIndex;
        int32_t roofType;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{1, 3, 1}, Case{2, 4, 2}, Case{3, 1, 3}, Case{4, 2, 4}, Case{5, 6, 5},
                          Case{6, 6, 5}, Case{8, 7, 8}, Case{9, 9, 9}, Case{10, 5, 10}, Case{11, 8, 11},
                          Case{12, 3, 12}, Case{13, 10, 13}}) {
        const auto choice = document::MapStoredRoofType(c.stored);
        ASSERT_TRUE(choice) << c.stored;
        EXPECT_EQ(choice->listIndex, c.listIndex) << c.stored;
        EXPECT_EQ(choice->roofType, c.roofType) << c.stored;
    }
    for (double refused : {7.0, 14.0, -1.0, 1.5, 1e300})
        EXPECT_FALSE(document::MapStoredRoofType(refused)) << refused;
}

std::variant<ProjectFile, ProjectRefusal> Read(const std::string& bytes)
{
    return document::ReadProject(bytes);
}

TEST(ReadProject, FilesThatCannotBeLoadedAreRefusedWholeWithTheirMessage)
{
    struct Case {
        const char* what;
        std::string file;
        ProjectRefusal refusal;
    };
    const ProjectRefusal notProject{"Not a project file, can't load rezude", "Load Rezude"};
    const std::string gable = "[Settings]\r\nRezudeType=0\r\n";
    const Case cases[] = {
        {"empty file", "", notProject},
        {"another program's settings", Lines({"[Window]", "RezudeType=0"}), notProject},
        {"no roof type", Lines({"[Settings]", "Units=0", "Span=144"}), notProject},
        {"empty roof type", Lines({"[Settings]", "RezudeType="}), {"Error reading file, can't load rezude", "Load Rezude"}},
        {"roof type 7", Lines({"[Settings]", "RezudeType=7"}), {"Not a valid roof type.", "Load Rezude"}},
        {"roof type 14", Lines({"[Settings]", "RezudeType=14"}), {"Not a valid roof type.", "Load Rezude"}},
        {"roof type -1", Lines({"[Settings]", "RezudeType=-1"}), {"Not a valid roof type.", "Load Rezude"}},
        {"roof type 1.5", Lines({"[Settings]", "RezudeType=1.5"}), {"Not a valid roof type.", "Load Rezude"}},
        {"kneewall not a number", gable + "Kneewall1=abc\r\n",
         {"13 - Type mismatch (Kneewall1 = \"abc\")", "Load Rezude"}},
        {"kneewall empty", gable + "Kneewall2=\r\n", {"13 - Type mismatch (Kneewall2 = \"\")", "Load Rezude"}},
        {"kneewall with a tail", gable + "Kneewall1=24in\r\n",
         {"13 - Type mismatch (Kneewall1 = \"24in\")", "Load Rezude"}},
        {"run too large for a Single", gable + "Span=1e39\r\n", {"6 - Overflow (Span = \"1e39\")", "Load Rezude"}},
        {"angle too large", gable + "Degrees0=1E+999\r\n", {"6 - Overflow (Degrees0 = \"1E+999\")", "Load Rezude"}},
        {"lock value a box refuses", gable + "HeelLocked=3\r\n",
         {"380 - Invalid property value (HeelLocked = \"3\")", "Load Rezude"}},
        {"negative lock value", Lines({"[Settings]", "RezudeType=4", "SeatLocked2=-1"}),
         {"380 - Invalid property value (SeatLocked2 = \"-1\")", "Load Rezude"}},
        {"second rezude's new key too large", Lines({"[Settings]", "RezudeType=10", "RidgeDepth2=-9e40"}),
         {"6 - Overflow (RidgeDepth2 = \"-9e40\")", "Load Rezude"}},
    };
    for (const Case& c : cases) {
        const auto read = Read(c.file);
        const auto* refusal = std::get_if<ProjectRefusal>(&read);
        ASSERT_NE(refusal, nullptr) << c.what;
        EXPECT_EQ(*refusal, c.refusal) << c.what;
    }
}

// A value the panel's field refuses is refused when read, naming the key and the value:
// what is refused when typed is refused when read, each judged as its field shows it (to the
// sixteenth or the millimetre, a rise to four places per 12 or whole per 1000). The bounds are
// those of the fields: a run, overhang, locked heel or seat, kneewall or bay dimension to
// 100000" or 10^7 mm (what a file's seven digits write back to the unit shown); a rise from
// 1/1000 to 50 times the unit run (0.012 to 600 per 12, 1 to 50000 per 1000); a lumber size to
// 100" or 2540 mm; a bay angle to 90 degrees.
TEST(ReadProject, ValuesTheFieldsRefuseAreRefusedWhenRead)
{
    struct Case {
        const char* what;
        std::string file;
        const char* message; // without ", can't load rezude" and the key
        const char* key;
        const char* value;
    };
    const auto gable = [](std::initializer_list<const char*> lines) {
        std::string f = "[Settings]\r\nRezudeType=0\r\n";
        for (const char* line : lines)
            f += std::string(line) + "\r\n";
        return f;
    };
    const auto of = [](const char* type, std::initializer_list<const char*> lines) {
        std::string f = std::string("[Settings]\r\nRezudeType=") + type + "\r\n";
        for (const char* line : lines)
            f += std::string(line) + "\r\n";
        return f;
    };
    const char* steep = "A slope cannot rise more than 50 times its run";
    const char* longRun = "That run is too long to be worked to the sixteenth or the millimetre";
    const char* bigBoard = "A lumber size cannot be more than 100\" (2540 mm)";
    const Case cases[] = {
        // slopes: a rise of 0 divides by zero in every rezude (the seat of 1.#INF)
        {"no rise", gable({"Slope=0"}), "A slope needs a rise other than 0", "Slope", "0"},
        {"a rise of 601/12", gable({"Slope=601"}), steep, "Slope", "601"},
        {"a rise of 0.011/12", gable({"Slope=0.011"}), "A slope cannot rise less than 1/1000 of its run", "Slope",
         "0.011"},
        // 0.0115 shows to four places as itself; 0.49/1000 shows as 0.
        {"a rise of 0.0115/12", gable({"Slope=0.0115"}), "A slope cannot rise less than 1/1000 of its run", "Slope",
         "0.0115"},
        {"a rise of 0.49/1000", gable({"Units=1", "Slope=0.49"}), "A slope needs a rise other than 0", "Slope",
         "0.49"},
        {"a rise of 600.0001/12", gable({"Slope=600.0001"}), steep, "Slope", "600.0001"},
        {"a rise of 50001/1000", gable({"Units=1", "Slope=50001"}), steep, "Slope", "50001"},
        {"a rear rise of 1e30", of("4", {"Slope2=1E+30"}), steep, "Slope2", "1E+30"},
        {"a bastard hip end without slope", of("12", {"HipEndSlope=0"}), "A slope needs a rise other than 0",
         "HipEndSlope", "0"},
        {"a blind valley's main slope of 0", of("11", {"Slope2=0"}), "A slope needs a rise other than 0", "Slope2",
         "0"},
        {"a gambrel's lower slope", of("13", {"LowerSlope=2000"}), steep, "LowerSlope", "2000"},
        // runs and overhangs
        {"a negative run", gable({"Span=-144"}), "A run cannot be negative", "Span", "-144"},
        // 100000.04 shows as 100000 1/16" (the Single 100000.0390625 is 1600000.625 sixteenths).
        {"a run of 100000 1/16\"", gable({"Span=100000.0625"}), longRun, "Span", "100000.0625"},
        {"a run of 100000.04\"", gable({"Span=100000.04"}), longRun, "Span", "100000.04"},
        {"a run of 1e30", gable({"Span=1E+30"}), longRun, "Span", "1E+30"},
        {"the largest Single", gable({"Span=3.4E+38"}), longRun, "Span", "3.4E+38"},
        // 10000001 would be written 1E+07 and open as 10000000; 10000000.5 shows as 10000001 (and is
        // the Single 10000000 or 10000001 anyway).
        {"a run of 10000001 mm", gable({"Units=1", "Span=10000001"}), longRun, "Span", "10000001"},
        {"a run of 16777216 mm", gable({"Units=1", "Span=16777216"}), longRun, "Span", "16777216"},
        {"an overhang of 10000001 mm", gable({"Units=1", "Overhang=10000001"}),
         "That overhang is too long to be worked to the sixteenth or the millimetre", "Overhang", "10000001"},
        {"a kneewall of 10000001 mm", gable({"Units=1", "Kneewall1=10000001"}),
         "That kneewall is too long to be worked to the sixteenth or the millimetre", "Kneewall1", "10000001"},
        {"a bay face of 10000001 mm", of("5", {"Units=1", "Face=10000001"}),
         "That bay dimension is too long to be worked to the sixteenth or the millimetre", "Face", "10000001"},
        {"a rear run of 10000001 mm", of("4", {"Units=1", "Span2=10000001"}), longRun, "Span2", "10000001"},
        // The kneewall typed 87135'-0 1/2" (1045620.5") that was saved 1045620 and opened 87135'-0".
        {"a kneewall of 87135'-0 1/2\"", gable({"Kneewall1=1045620"}),
         "That kneewall is too long to be worked to the sixteenth or the millimetre", "Kneewall1", "1045620"},
        {"a metric rear run of 10905515 mm", of("4", {"Units=1", "Span2=1.090552E+07"}), longRun, "Span2",
         "1.090552E+07"},
        {"a hip's run of 0", of("1", {"Span=0"}), "This roof needs a run other than 0", "Span", "0"},
        {"an octagon's run of 0", of("9", {"Span=0"}), "This roof needs a run other than 0", "Span", "0"},
        // (the blind valley's addition run is half its span: its ridge and jacks divide by it)
        {"a blind valley's run of 0", of("11", {"Span=0"}), "This roof needs a run other than 0", "Span", "0"},
        {"a metric blind valley's run of 0", of("11", {"Units=1", "Span=0"}), "This roof needs a run other than 0",
         "Span", "0"},
        {"a negative overhang", gable({"Overhang=-12"}), "An overhang cannot be negative", "Overhang", "-12"},
        {"a rear run", of("10", {"Span2=-1"}), "A run cannot be negative", "Span2", "-1"},
        {"a gambrel's span as text", of("13", {"UpperSpan=-10'"}), "A run cannot be negative", "UpperSpan", "-10'"},
        // -1/32" shows as 0, -1/31" as -1/16".
        {"a gambrel's span a little under 0", of("13", {"UpperSpan=-0.0323"}), "A run cannot be negative",
         "UpperSpan", "-0.0323"},
        {"a blind valley's span as text", of("11", {"Span2=99999'"}), longRun, "Span2", "99999'"},
        {"a span that is no length", of("13", {"LowerSpan=wide"}), "That is not a length", "LowerSpan", "wide"},
        // lumber
        {"no rezude thickness", gable({"Thickness=0"}), "A lumber size must be greater than 0", "Thickness", "0"},
        {"a hip lumber of -2", gable({"HipValDepth=-2"}), "A lumber size must be greater than 0", "HipValDepth",
         "-2"},
        {"a rezude 101\" deep", gable({"Depth=101"}), bigBoard, "Depth", "101"},
        {"a rezude 2541 mm deep", gable({"Units=1", "Depth=2541"}), bigBoard, "Depth", "2541"},
        {"a rezude 100 1/16\" deep", gable({"Depth=100.04"}), bigBoard, "Depth", "100.04"},
        {"a rezude 2540.5 mm deep", gable({"Units=1", "Depth=2540.5"}), bigBoard, "Depth", "2540.5"},
        {"no rezude depth to the sixteenth", gable({"Depth=0.03"}), "A lumber size must be greater than 0", "Depth",
         "0.03"},
        {"a negative fascia", gable({"FasciaThickness=-1.5"}), "A lumber size cannot be less than 0",
         "FasciaThickness", "-1.5"},
        {"a ridge of 99999", gable({"RidgeDepth=99999"}), bigBoard, "RidgeDepth", "99999"},
        {"a rear rezude", of("4", {"Depth2=0"}), "A lumber size must be greater than 0", "Depth2", "0"},
        {"the long valley's lumber", of("10", {"HipValDepth2=0"}), "A lumber size must be greater than 0",
         "HipValDepth2", "0"},
        {"the gambrel's bottom fascia", of("13", {"FasciaHeight1=500"}), bigBoard, "FasciaHeight1", "500"},
        // the heel and seat while locked (unlocked, the rezude works them out)
        {"a locked heel of 1e30", gable({"HeelLocked=1", "Heel=1E+30"}),
         "That heel is too long to be worked to the sixteenth or the millimetre", "Heel", "1E+30"},
        {"a locked heel", gable({"HeelLocked=1", "Heel=2000000"}),
         "That heel is too long to be worked to the sixteenth or the millimetre", "Heel", "2000000"},
        {"a locked seat", gable({"SeatLocked=1", "Seat=-2E+06"}),
         "That seat cut is too long to be worked to the sixteenth or the millimetre", "Seat", "-2E+06"},
        {"the rear locked seat", of("4", {"SeatLocked2=1", "Seat2=1E+30"}),
         "That seat cut is too long to be worked to the sixteenth or the millimetre", "Seat2", "1E+30"},
        // kneewalls, bays, spacing, heights
        {"a negative kneewall", gable({"Kneewall1=-6"}), "A kneewall height cannot be negative", "Kneewall1", "-6"},
        {"a kneewall of 2e6", gable({"Kneewall2=2E+06"}),
         "That kneewall is too long to be worked to the sixteenth or the millimetre", "Kneewall2", "2E+06"},
        {"a negative face", of("5", {"Face=-48"}), "A bay dimension cannot be negative", "Face", "-48"},
        // The dutch end's projection is the dutch run, refused as a run is.
        {"a dutch projection of 1e30", of("8", {"Projection=1E+30"}), longRun, "Projection", "1E+30"},
        {"a negative dutch projection", of("8", {"Projection=-66"}), "A run cannot be negative", "Projection", "-66"},
        {"a bay angle of 120", of("5", {"BayAngle=120"}), "Bay Angle must be between 0 and 90 degrees",
         "BayAngle", "120"},
        {"no spacing", of("1", {"Spacing=0"}), "The rezude spacing must be greater than 0", "Spacing", "0"},
        // A spacing under half a unit counts the jacks in 0s.
        {"a spacing of 0.4", of("9", {"Spacing=0.4"}), "The rezude spacing cannot be less than 1\" (1 mm)",
         "Spacing", "0.4"},
        // 0.9 mm shows as 1 mm; 0.4 mm as 0.
        {"a spacing of 0.4 mm", of("1", {"Units=1", "Spacing=0.4"}), "The rezude spacing must be greater than 0",
         "Spacing", "0.4"},
        // Typed into the spacing list, "wide" is no length: not a spacing of 0.
        {"a spacing of letters", of("9", {"Spacing=wide"}), "That is not a length", "Spacing", "wide"},
        {"a spacing of 2e7 mm", of("2", {"Units=1", "Spacing=2E+07 mm"}),
         "That spacing is too long to be worked to the sixteenth or the millimetre", "Spacing", "2E+07 mm"},
        {"a gambrel height", of("13", {"UpperHeight=1E+30"}),
         "That length is too long to be worked to the sixteenth or the millimetre", "UpperHeight", "1E+30"},
        // A gambrel's heights rise from its break and its wall plate.
        {"a negative gambrel height", of("13", {"LowerHeight=-5'"}), "A gambrel's height cannot be negative",
         "LowerHeight", "-5'"},
        {"a gambrel height just below 0", of("13", {"Units=1", "UpperHeight=-1 mm"}),
         "A gambrel's height cannot be negative", "UpperHeight", "-1 mm"},
        // Past the longest length a value is too long whatever its sign, as its text typed is:
        // not a negative run, rise or lumber size.
        {"a run of -1e30", gable({"Span=-1E+30"}), longRun, "Span", "-1E+30"},
        {"a run of -100000 1/16\"", gable({"Span=-100000.0625"}), longRun, "Span", "-100000.0625"},
        {"a metric rear run of -10000001 mm", of("4", {"Units=1", "Span2=-10000001"}), longRun, "Span2",
         "-10000001"},
        {"an overhang of -2e6", gable({"Overhang=-2E+06"}),
         "That overhang is too long to be worked to the sixteenth or the millimetre", "Overhang", "-2E+06"},
        {"a rise of -1e30", gable({"Slope=-1E+30"}), steep, "Slope", "-1E+30"},
        {"a rezude -1e6 deep", gable({"Depth=-1E+06"}), bigBoard, "Depth", "-1E+06"},
        {"a fascia of -1e6", gable({"FasciaThickness=-1E+06"}), bigBoard, "FasciaThickness", "-1E+06"},
        {"a kneewall of -2e6", gable({"Kneewall1=-2E+06"}),
         "That kneewall is too long to be worked to the sixteenth or the millimetre", "Kneewall1", "-2E+06"},
        {"a face of -1e30", of("5", {"Face=-1E+30"}),
         "That bay dimension is too long to be worked to the sixteenth or the millimetre", "Face", "-1E+30"},
        {"a bay angle of -1e6", of("5", {"BayAngle=-1E+06"}), "Bay Angle must be between 0 and 90 degrees",
         "BayAngle", "-1E+06"},
        // ... and just within it, negative.
        {"a run of -100000\"", gable({"Span=-100000"}), "A run cannot be negative", "Span", "-100000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto read = Read(c.file);
        const auto* refusal = std::get_if<ProjectRefusal>(&read);
        ASSERT_NE(refusal, nullptr);
        EXPECT_EQ(refusal->text, std::string(c.message) + ", can't load rezude (" + c.key + " = \"" + c.value + "\")");
        EXPECT_EQ(refusal->title, "Load Rezude");
    }
}

// An angle a degree list refuses when typed (0, or one not between 0 and 90 degrees) is
// refused when read, in every list that gives its roof's slope an angle, with the reason
// typing gives and naming the key and the text: an angle past 90 gave the rise of its
// tangent (583 beside 1000 tan 43 = 932.5151 opened as 43 degrees). A list's text in the
// comma a locale writes for the point is the same angle. Texts that are no number (an empty
// list) give no angle, and lists a roof does not take (the regular gambrel's, locked; the
// second slope's on a gable or hip, the third on a gable or dual slope) keep what they hold.
TEST(ReadProject, SlopeAnglesTheDegreeListsRefuseAreRefusedWhenRead)
{
    struct Case {
        const char* type;
        const char* extra; // another line, or ""
        const char* key;
        const char* text;
        const char* reason; // null: taken
    };
    const char* range = document::kSlopeAngleRange;
    const char* zero = document::kSlopeAngleZero;
    const Case cases[] = {
        {"0", "Units=1\r\nSlope=932.5151", "Degrees0", "583", range},
        {"0", "", "Degrees0", "200", range},
        {"0", "", "Degrees0", "90", range},
        {"0", "", "Degrees0", "90.0001", range},
        {"0", "", "Degrees0", "180", range},
        {"0", "", "Degrees0", "359.9", range},
        {"0", "", "Degrees0", "-5", range},
        {"0", "", "Degrees0", "1E+3", range},
        {"0", "", "Degrees0", "583,5", range},
        {"0", "", "Degrees0", "0", zero},
        {"0", "", "Degrees0", "-0.0", zero},
        {"3", "", "Degrees0", "91", range},
        {"8", "", "Degrees0", "120", range},
        {"13", "GambrelType=Custom", "Degrees0", "95", range},
        {"4", "", "Degrees1", "583", range},
        {"10", "", "Degrees1", "-30", range},
        {"1", "", "Degrees2", "200", range},
        {"12", "", "Degrees2", "90", range},
        {"11", "", "Degrees2", "100", range},
        {"13", "GambrelType=Custom", "Degrees2", "135", range},
        {"2", "", "Degrees2", "-1", range},
        {"5", "", "Degrees2", "270", range},
        {"9", "", "Degrees2", "0", zero},
        // taken
        {"0", "", "Degrees0", "89.99", nullptr},
        {"0", "", "Degrees0", "0.06", nullptr},
        {"0", "", "Degrees0", "37.10435", nullptr},
        {"0", "", "Degrees0", "37,5", nullptr},
        {"0", "", "Degrees0", "", nullptr},
        {"0", "", "Degrees0", "steep", nullptr},
        {"13", "", "Degrees0", "583", nullptr},
        {"13", "GambrelType=Regular", "Degrees2", "200", nullptr},
        {"0", "", "Degrees1", "583", nullptr},
        {"1", "", "Degrees1", "583", nullptr},
        {"0", "", "Degrees2", "583", nullptr},
        {"4", "", "Degrees2", "-5", nullptr},
        {"8", "", "Degrees2", "100", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("RezudeType ") + c.type + ", " + c.key + "=" + c.text);
        std::string file = std::string("[Settings]\r\nRezudeType=") + c.type + "\r\n" + c.key + "=" + c.text + "\r\n";
        if (*c.extra)
            file += std::string(c.extra) + "\r\n";
        const auto read = Read(file);
        const auto* refusal = std::get_if<ProjectRefusal>(&read);
        if (!c.reason) {
            EXPECT_EQ(refusal, nullptr) << (refusal ? refusal->text : "");
            continue;
        }
        ASSERT_NE(refusal, nullptr);
        EXPECT_EQ(refusal->text, std::string(c.reason) + ", can't load rezude (" + c.key + " = \"" + c.text + "\")");
        EXPECT_EQ(refusal->title, "Load Rezude");
    }
    // Blanks round the angle, kept by the quotes round the value, leave it the same angle.
    const auto read = Read("[Settings]\r\nRezudeType=0\r\nDegrees0=\" 95 \"\r\n");
    const auto* refusal = std::get_if<ProjectRefusal>(&read);
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->text, std::string(range) + ", can't load rezude (Degrees0 = \" 95 \")");
}

// A hip or an octagon counts the jacks of a side in 16 bits: CLng(run + overhang) \ CLng(spacing)
// at most 32767, the hip end's run and overhang the main ones times the main rise over the
// hip end's. A file past that is refused naming the keys; one at it is taken.
TEST(ReadProject, MoreJacksThanTheLayoutsCountAreRefused)
{
    struct Case {
        const char* what;
        std::vector<const char*> lines;
        const char* keys; // the keys the refusal names; null when the file is taken
    };
    const Case cases[] = {
        // (100000 + 100000) / 6 = 33333.3
        {"hip at a spacing of 6", {"RezudeType=1", "Slope=12", "Span=100000", "Overhang=100000", "HipEndSlope=12",
                                   "Spacing=6"},
         "Slope = \"12\", Span = \"100000\", Overhang = \"100000\", HipEndSlope = \"12\", Spacing = \"6\""},
        // 200000 / 7 = 28571.4
        {"hip at a spacing of 7", {"RezudeType=1", "Slope=12", "Span=100000", "Overhang=100000", "HipEndSlope=12",
                                   "Spacing=7"}, nullptr},
        // 98304 / 3 = 32768, 98301 / 3 = 32767
        {"hip at 32768 jacks", {"RezudeType=1", "Slope=12", "Span=98304", "Overhang=0", "HipEndSlope=12",
                                "Spacing=3"},
         "Slope = \"12\", Span = \"98304\", Overhang = \"0\", HipEndSlope = \"12\", Spacing = \"3\""},
        {"hip at 32767 jacks", {"RezudeType=1", "Slope=12", "Span=98301", "Overhang=0", "HipEndSlope=12",
                                "Spacing=3"}, nullptr},
        {"octagon at a spacing of 6", {"RezudeType=9", "Slope=12", "Span=100000", "Overhang=100000", "Spacing=6"},
         "Slope = \"12\", Span = \"100000\", Overhang = \"100000\", Spacing = \"6\""},
        {"octagon at a spacing of 7", {"RezudeType=9", "Slope=12", "Span=100000", "Overhang=100000", "Spacing=7"},
         nullptr},
        // The hip end a tenth as steep: its run (3277 + 0) x 10 = 32770 at a spacing of 1.
        {"hip end ten times flatter", {"RezudeType=12", "Slope=12", "Span=3277", "Overhang=0", "HipEndSlope=1.2",
                                       "Spacing=1"},
         "Slope = \"12\", Span = \"3277\", Overhang = \"0\", HipEndSlope = \"1.2\", Spacing = \"1\""},
        {"hip end ten times flatter, 32760 jacks", {"RezudeType=12", "Slope=12", "Span=3276", "Overhang=0",
                                                    "HipEndSlope=1.2", "Spacing=1"}, nullptr},
        // The hip end ten times steeper: the main side's 3277 jacks count.
        {"hip end ten times steeper", {"RezudeType=12", "Slope=1.2", "Span=3277", "Overhang=0", "HipEndSlope=12",
                                       "Spacing=1"}, nullptr},
        // 20000000 / 610 = 32786.9; / 611 = 32733.2
        {"metric hip at 610 mm", {"Units=1", "RezudeType=1", "Slope=1000", "Span=1E+07", "Overhang=1E+07",
                                  "HipEndSlope=1000", "Spacing=610"},
         "Slope = \"1000\", Span = \"1E+07\", Overhang = \"1E+07\", HipEndSlope = \"1000\", Spacing = \"610\""},
        {"metric hip at 611 mm", {"Units=1", "RezudeType=1", "Slope=1000", "Span=1E+07", "Overhang=1E+07",
                                  "HipEndSlope=1000", "Spacing=611"}, nullptr},
        // A spacing judged as it shows: 610.4 mm is 610, 610.5 mm 611.
        {"metric hip at 610.4 mm", {"Units=1", "RezudeType=1", "Slope=1000", "Span=1E+07", "Overhang=1E+07",
                                    "HipEndSlope=1000", "Spacing=610.4"},
         "Slope = \"1000\", Span = \"1E+07\", Overhang = \"1E+07\", HipEndSlope = \"1000\", Spacing = \"610.4\""},
        {"metric hip at 610.5 mm", {"Units=1", "RezudeType=1", "Slope=1000", "Span=1E+07", "Overhang=1E+07",
                                    "HipEndSlope=1000", "Spacing=610.5"}, nullptr},
        // The valley lays out no jacks.
        {"valley", {"RezudeType=2", "Slope=12", "Span=100000", "Overhang=100000", "Spacing=1"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string file = "[Settings]\r\n";
        for (const char* line : c.lines)
            file += std::string(line) + "\r\n";
        const auto read = Read(file);
        const auto* refusal = std::get_if<ProjectRefusal>(&read);
        if (!c.keys) {
            EXPECT_EQ(refusal, nullptr) << (refusal ? refusal->text : "");
            continue;
        }
        ASSERT_NE(refusal, nullptr);
        EXPECT_EQ(refusal->text, std::string("A run and overhang cannot hold more than 32767 jacks at that spacing, "
                                             "can't load rezude (") + c.keys + ")");
        EXPECT_EQ(refusal->title, "Load Rezude");
    }
}

// A gambrel as its load works it out must be one its fields take, as typing it would be:
// - regular (the slope breaks at 45 degrees on the half circle of radius R = span / 2 +
//   overhang): the upper span 2R / sqrt 2 within the span. Span 96: overhang 19.875 gives
//   R = 67.875, upper span 95.9895; 24 gives R = 72, 101.82 (the bottom run -2.91). Metric
//   span 2400: overhang 497 gives 2399.93, 498 gives 2401.34. A file without the keys takes
//   the defaults, 144 and 6 (3658 and 152 mm);
// - on purlins (a file without the key has them), each bottom rezude's run less what the purlin
//   takes of it, T/2 tan 22.5 (0.3107" of a 1 1/2" ridge, 7.870 mm of 38 mm), not negative: the
//   overhang at most 0.2071 x 96 - 0.2929 x 1.5 = 19.443" (19 7/16" leaves 0.3145 - 0.3107 =
//   0.0038", 19 1/2" 0.2703 - 0.3107 < 0, 19 7/8" 0.0051 - 0.3107 < 0), 0.2071 x 2400 - 0.2929
//   x 38 = 485.9 mm (485 leaves 8.525 - 7.870, 486 7.818 - 7.870 < 0);
// - custom: the bottom run, half the lower span less the upper span, not negative (13' in
//   12' gives -6; 12' in 12' gives 0, which purlins cut into: of 5/12 over 29/12 they take
//   0.75 cos 67.52 / cos 22.45 = 0.3103", so 11'-11 3/8" leaves 0.3125 - 0.3103 = 0.0022" and
//   11'-11 1/2" 0.25 - 0.3103 < 0); the top run, half the upper span, less half the ridge and
//   what the purlin takes of its lower end, 0.75 cos 22.62 / cos 22.45 = 0.7491": an upper span
//   of 3" leaves 1.5 - 0.75 - 0.7491 = 0.0009", 2 15/16" -0.0303"; the rises within the longest
//   length less the deepest heel, 100000 - 100 x sqrt(1 + 50^2) = 94999.0: over an upper span of
//   100000 (a top run of 50000) an upper slope of 22.79/12 rises 94958, 22.8/12 rises 95000.
TEST(ReadProject, AGambrelWhoseFiguresItsFieldsRefuseIsRefused)
{
    struct Case {
        const char* what;
        std::vector<const char*> lines;
        const char* refusal; // the reason and the keys named; null when the file is taken
    };
    const char* custom = "GambrelType=Custom";
    const char* walls = "Purlins=Wall Supported";
    const char* regularOverhang =
        "A regular gambrel's overhang cannot be more than 0.2071 times its span (on purlins, less 0.2929 times their "
        "thickness)";
    const char* tooWide = "A gambrel's upper span is too wide for its purlins";
    const char* tooNarrow = "A gambrel's upper span is too narrow for its ridge and purlins";
    const Case cases[] = {
        {"regular, overhang 19.4375 on 96", {"LowerSpan=8'", "Overhang=19.4375"}, nullptr},
        {"regular, overhang 19.5 on 96", {"LowerSpan=8'", "Overhang=19.5"},
         "A regular gambrel's overhang cannot be more than 0.2071 times its span (on purlins, less 0.2929 times their "
         "thickness), can't load rezude (LowerSpan = \"8'\", Overhang = \"19.5\", Purlins = \"Purlins\", "
         "RidgeThickness = \"1.5\")"},
        {"regular, overhang 19.875 on 96", {"LowerSpan=8'", "Overhang=19.875"}, regularOverhang},
        {"regular on walls, overhang 19.875 on 96", {walls, "LowerSpan=8'", "Overhang=19.875"}, nullptr},
        {"regular, overhang 24 on 96", {"LowerSpan=8'", "Overhang=24"},
         "A regular gambrel's overhang cannot be more than 0.2071 times its span (on purlins, less 0.2929 times their "
         "thickness), can't load rezude (LowerSpan = \"8'\", Overhang = \"24\")"},
        {"regular on walls, overhang 24 on 96", {walls, "LowerSpan=8'", "Overhang=24"}, regularOverhang},
        {"metric regular, 485 on 2400", {"Units=1", "LowerSpan=2400", "Overhang=485"}, nullptr},
        {"metric regular, 486 on 2400", {"Units=1", "LowerSpan=2400", "Overhang=486"}, regularOverhang},
        {"metric regular, 497 on 2400", {"Units=1", "LowerSpan=2400", "Overhang=497"}, regularOverhang},
        {"metric regular on walls, 497 on 2400", {"Units=1", walls, "LowerSpan=2400", "Overhang=497"}, nullptr},
        {"metric regular on walls, 498 on 2400", {"Units=1", walls, "LowerSpan=2400", "Overhang=498"},
         regularOverhang},
        {"the defaults", {}, nullptr},
        {"metric defaults", {"Units=1"}, nullptr},
        {"custom, upper span 13' in 12'", {custom, "LowerSpan=12'", "UpperSpan=13'"},
         "A gambrel's upper span cannot be wider than its lower span, can't load rezude (LowerSpan = \"12'\", "
         "UpperSpan = \"13'\", UpperSlope = \"5\", LowerSlope = \"29\")"},
        {"custom, upper span 12' in 12'", {custom, "LowerSpan=12'", "UpperSpan=12'"},
         "A gambrel's upper span is too wide for its purlins, can't load rezude (LowerSpan = \"12'\", UpperSpan = "
         "\"12'\", UpperSlope = \"5\", LowerSlope = \"29\", Purlins = \"Purlins\", RidgeThickness = \"1.5\")"},
        {"custom on walls, upper span 12' in 12'", {custom, walls, "LowerSpan=12'", "UpperSpan=12'"}, nullptr},
        {"custom, upper span 11'-11 3/8\" in 12'", {custom, "LowerSpan=12'", "UpperSpan=11'-11 3/8\""}, nullptr},
        {"custom, upper span 11'-11 1/2\" in 12'", {custom, "LowerSpan=12'", "UpperSpan=11'-11 1/2\""}, tooWide},
        {"custom, upper span 3\"", {custom, "LowerSpan=12'", "UpperSpan=3"}, nullptr},
        {"custom, upper span 2 15/16\"", {custom, "LowerSpan=12'", "UpperSpan=2 15/16"},
         "A gambrel's upper span is too narrow for its ridge and purlins, can't load rezude (LowerSpan = \"12'\", "
         "UpperSpan = \"2 15/16\", UpperSlope = \"5\", LowerSlope = \"29\", Purlins = \"Purlins\", "
         "RidgeThickness = \"1.5\")"},
        {"custom on walls, upper span 1 7/16\"", {custom, walls, "LowerSpan=12'", "UpperSpan=1 7/16"}, tooNarrow},
        // The regular gambrel works out its own upper span.
        {"regular, upper span 13' in 12'", {"LowerSpan=12'", "UpperSpan=13'"}, nullptr},
        {"custom, upper slope 22.79 over 100000",
         {custom, walls, "LowerSpan=8333'-4\"", "UpperSpan=8333'-4\"", "UpperSlope=22.79"}, nullptr},
        {"custom, upper slope 22.8 over 100000",
         {custom, walls, "LowerSpan=8333'-4\"", "UpperSpan=8333'-4\"", "UpperSlope=22.8"},
         "A gambrel's heights would be too long to be worked to the sixteenth or the millimetre"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string file = "[Settings]\r\nRezudeType=13\r\n";
        for (const char* line : c.lines)
            file += std::string(line) + "\r\n";
        const auto read = Read(file);
        const auto* refusal = std::get_if<ProjectRefusal>(&read);
        if (!c.refusal) {
            EXPECT_EQ(refusal, nullptr) << (refusal ? refusal->text : "");
            continue;
        }
        ASSERT_NE(refusal, nullptr);
        EXPECT_EQ(refusal->text.substr(0, std::string(c.refusal).size()), c.refusal);
        EXPECT_EQ(refusal->title, "Load Rezude");
    }
}

// A hip end of its own slope: the run and overhang times the ratio of the slopes (the larger
// over the smaller) at most 4 longest lengths: 4 x 100000 = 400000", 4 x 10^7 = 4 x 10^7 mm.
TEST(ReadProject, AHipEndFarFromTheMainSlopeIsRefused)
{
    struct Case {
        const char* units;
        const char* slope;
        const char* hipEnd;
        const char* span;
        const char* overhang;
        bool refused;
    };
    const Case cases[] = {
        {"0", "600", "300", "100000", "100000", false},   // 2 x 200000 = 400000
        {"0", "600", "299.9", "100000", "100000", true},  // 2.0007 times
        {"0", "300", "600", "100000", "100000", false},   // the hip end steeper
        {"0", "299.9", "600", "100000", "100000", true},
        {"0", "12", "3", "1", "99999", false},            // 4 x 100000
        {"0", "12", "3", "2", "99999", true},             // 4 x 100001
        {"1", "50000", "25000", "1E+07", "1E+07", false}, // 2 x 2 x 10^7 = 4 x 10^7
        {"1", "50000", "24999", "1E+07", "1E+07", true},  // 2.00008 times
        {"1", "25000", "50000", "1E+07", "1E+07", false},
        {"1", "24999", "50000", "1E+07", "1E+07", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.units) + ": " + c.slope + " / " + c.hipEnd + ", " + c.span + " + " + c.overhang);
        const std::string spacing = std::string(c.units) == "0" ? "100000" : "1E+07";
        const auto read = Read(std::string("[Settings]\r\nUnits=") + c.units + "\r\nRezudeType=12\r\nSlope=" + c.slope +
                               "\r\nSpan=" + c.span + "\r\nOverhang=" + c.overhang + "\r\nHipEndSlope=" + c.hipEnd +
                               "\r\nSpacing=" + spacing + "\r\n");
        const auto* refusal = std::get_if<ProjectRefusal>(&read);
        if (!c.refused) {
            EXPECT_EQ(refusal, nullptr) << (refusal ? refusal->text : "");
            continue;
        }
        ASSERT_NE(refusal, nullptr);
        EXPECT_EQ(refusal->text, std::string("The run and overhang times the ratio of the slopes cannot be more than 4 "
                                             "times the longest length, can't load rezude (Slope = \"") +
                                     c.slope + "\", Span = \"" + c.span + "\", Overhang = \"" + c.overhang +
                                     "\", HipEndSlope = \"" + c.hipEnd + "\", Spacing = \"" + spacing + "\")");
        EXPECT_EQ(refusal->title, "Load Rezude");
    }
}

// A hip end steeper than the main roof with equal overhangs: its run is k x run - (1 - k) x
// overhang, k the main rise over the hip end's; below 0 (its wall past the ridge, as earlier
// programs saved it) the file opens with its overhangs apart, whose end's run is k x run, and
// says so once; typing refuses such a hip. A file without the key makes them equal, as a new
// window does. By hand: 1/12 and 16/12 on 144" and 10 1/2": 9 - 9.84375 = -0.84375"; 14/12:
// 10.2857 - 9.75 = 0.5357"; metric 100 and 1483 on 3600 and 300: 242.75 - 279.77 = -37.02 mm;
// 100 and 1000: 360 - 270 = 90 mm.
TEST(ReadProject, AHipEndWhoseRunWouldBeBelowZeroOpensWithItsOverhangsApart)
{
    struct Case {
        const char *units, *hipEnd, *span, *overhang, *spacing, *equal;
        bool cleared;
    };
    const Case cases[] = {
        {"0", "16", "144", "10.5", "16", "True", true},   {"0", "16", "144", "10.5", "16", nullptr, true},
        {"0", "16", "144", "10.5", "16", "False", false}, {"0", "14", "144", "10.5", "16", "True", false},
        {"1", "1483", "3600", "300", "400", "True", true}, {"1", "1000", "3600", "300", "400", "True", false},
    };
    for (const Case& c : cases) {
        const std::string slope = std::string(c.units) == "0" ? "1" : "100";
        SCOPED_TRACE(slope + " / " + c.hipEnd + ", " + c.span + " + " + c.overhang + ", equal " +
                     (c.equal ? c.equal : "(no key)"));
        std::string file = std::string("[Settings]\r\nUnits=") + c.units + "\r\nRezudeType=12\r\nSlope=" + slope +
                           "\r\nSpan=" + c.span + "\r\nOverhang=" + c.overhang + "\r\nHipEndSlope=" + c.hipEnd +
                           "\r\nSpacing=" + c.spacing + "\r\n";
        if (c.equal)
            file += std::string("OverhangsEqual=") + c.equal + "\r\n";
        const auto read = Read(file);
        const auto* refusal = std::get_if<ProjectRefusal>(&read);
        ASSERT_EQ(refusal, nullptr) << (refusal ? refusal->text : "");
        const ProjectFile& f = std::get<ProjectFile>(read);
        if (!c.cleared) {
            EXPECT_EQ(f.notice, "");
            EXPECT_EQ(f.Text("OverhangsEqual"), c.equal ? c.equal : "True");
            continue;
        }
        EXPECT_EQ(f.Text("OverhangsEqual"), "False");
        EXPECT_EQ(f.notice, std::string("The hip end is too steep for the run and overhang: with equal overhangs its "
                                        "run would be less than 0, Make Overhangs Equal is cleared (OverhangsEqual = \"") +
                                (c.equal ? c.equal : "True") + "\")");
        EXPECT_EQ(f.Number("Span"), std::stof(c.span));
        EXPECT_EQ(f.Number("Overhang"), std::stof(c.overhang));
        EXPECT_EQ(f.Number("HipEndSlope"), std::stof(c.hipEnd));
    }
}

// A gambrel's upper fascia stands within its rezude's depth, each as its box shows it: a height
// past the depth, or below 0, is refused for that, as typing refuses it, naming the depth (7 1/4"
// or 184) and both keys; not as a lumber size (more than 100" or less than 0). A height that
// shows as the depth, or as 0, is taken. Past the longest length the text is too long.
TEST(ReadProject, AnUpperFasciaIsHeldWithinTheRezudesDepth)
{
    const std::string within = "The upper fascia height must be between 0 and the rezude depth";
    const struct {
        const char* units;
        const char* depth;
        const char* height;
        std::string reason; // empty where taken
    } cases[] = {
        {"0", "7.25", "200", within + " (7 1/4\")"},
        {"0", "7.25", "101", within + " (7 1/4\")"},
        {"0", "7.25", "7 5/16", within + " (7 1/4\")"},
        {"0", "7.25", "-3", within + " (7 1/4\")"},
        {"0", "7.25", "-1/16", within + " (7 1/4\")"},
        {"1", "184", "3000", within + " (184)"},
        {"1", "184", "-2", within + " (184)"},
        {"1", "184", "185", within + " (184)"},
        {"0", "7.25", "7.26", ""},  // 7 1/4" as shown
        {"0", "7.25", "-0.03", ""}, // 0 as shown
        {"1", "184", "184.4", ""},
        {"0", "7.25", "1e6", "That height is too long to be worked to the sixteenth or the millimetre"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.height) + " on " + c.depth);
        const auto read = Read(std::string("[Settings]\r\nUnits=") + c.units + "\r\nRezudeType=13\r\nDepth=" + c.depth +
                               "\r\nPurlins=Wall Supported Raised\r\nUpperFascia=" + c.height + "\r\n");
        const auto* refusal = std::get_if<ProjectRefusal>(&read);
        if (c.reason.empty()) {
            EXPECT_EQ(refusal, nullptr) << (refusal ? refusal->text : "");
            continue;
        }
        ASSERT_NE(refusal, nullptr);
        const std::string keys = c.reason == within + " (7 1/4\")" || c.reason == within + " (184)"
                                     ? std::string("UpperFascia = \"") + c.height + "\", Depth = \"" + c.depth + "\""
                                     : std::string("UpperFascia = \"") + c.height + "\"";
        EXPECT_EQ(refusal->text, c.reason + ", can't load rezude (" + keys + ")");
        EXPECT_EQ(refusal->title, "Load Rezude");
    }
}

// A blind valley's ridge runs half the span times the addition's rise over the main roof's:
// at most 100 times, which the drawings hold over the longest span. Slope is the addition's
// rise, Slope2 the main roof's as its box shows it.
TEST(ReadProject, AnAdditionFarSteeperThanItsMainRoofIsRefused)
{
    struct Case {
        const char* units;
        const char* addition;
        const char* main;
        bool refused;
    };
    const Case cases[] = {
        {"0", "600", "6", false},    // 100 times
        {"0", "600", "5.9", true},   // 101.7 times
        {"0", "0.012", "600", false}, // the main roof steeper
        {"1", "50000", "500", false}, // 100 times
        {"1", "50000", "499", true},  // 100.2 times
        {"1", "1", "50000", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.addition) + " over " + c.main);
        const auto read = Read(std::string("[Settings]\r\nUnits=") + c.units + "\r\nRezudeType=11\r\nSlope=" +
                               c.addition + "\r\nSlope2=" + c.main + "\r\n");
        const auto* refusal = std::get_if<ProjectRefusal>(&read);
        if (!c.refused) {
            EXPECT_EQ(refusal, nullptr) << (refusal ? refusal->text : "");
            continue;
        }
        ASSERT_NE(refusal, nullptr);
        EXPECT_EQ(refusal->text, std::string("The addition cannot rise more than 100 times the main roof's slope, "
                                             "can't load rezude (Slope = \"") +
                                     c.addition + "\", Slope2 = \"" + c.main + "\")");
    }
}

// A bay file is refused where typing its dimensions would be. A side wall runs projection /
// sin(angle) in plan (24 / sin 45 = 33.94, twice 67.88; 43 / sin 45 = 60.81, twice 121.62),
// back = face + 2 x projection / tan(angle). Of three the fourth is worked out as the window
// works it out, each step as its field shows it (to the sixteenth, the whole millimetre);
// with four the projection is worked out again from face, back and angle, as the bay opened
// has it. Near 90 degrees: 24 x tan 0.01 = 0.0042" shows as 0, so the back is the face;
// 24 x tan 0.1 = 0.042" shows as 1/16", the back 48 1/8", and the projection worked out again,
// (1/16) / tan 0.1 = 35.81" (35 13/16"), has side walls of twice 71.6" > 48 1/8";
// 12 x tan 1 = 0.209" shows as 3/16", the back 48 3/8", the projection again 0.1875 / tan 1 =
// 10.74" (10 3/4"), twice 21.5" < 48 3/8". Metric: 20 x tan 1 = 0.35 mm shows as 0;
// 600 x tan 1 = 10.47 shows as 10, the back 1220, the projection again 10 / tan 1 = 573,
// twice 1146.2 < 1220 (and 600 / sin 89, twice 1200.2 < 1220). Near 0: 24 / tan 0.01 =
// 137509.87" (137509 7/8"), the back 48 + 2 x that = 275067.75", longer than a field takes.
TEST(ReadProject, ABayTypingWouldRefuseIsRefused)
{
    using document::kBayFaceNotNarrower;
    using document::kBayHipsCross;
    struct Case {
        const char* what;
        const char* units;
        const char* projection;
        const char* face;
        const char* back;
        const char* angle;
        const char* reason; // null: taken
    };
    const Case cases[] = {
        {"four that agree", "0", "24", "48", "96", "45", nullptr},
        {"the defaults in millimetres", "1", "610", "1219", "2438", "45", nullptr},
        {"a face wider than the back (worked out -140.5)", "0", "24", "377", "96", "45", kBayFaceNotNarrower},
        {"a face as wide as the back", "0", "24", "96", "96", "45", kBayFaceNotNarrower},
        {"the projection given crosses (67.88 > 60)", "0", "24", "48", "60", "45", kBayHipsCross},
        {"the projection worked out crosses: (96 - 10) / 2 = 43, 121.62 > 96", "0", "24", "10", "96", "45",
         kBayHipsCross},
        {"the back worked out, 10 + 48 = 58 < 67.88", "0", "24", "10", "0", "45", kBayHipsCross},
        {"the face worked out, 40 - 48 = -8", "0", "24", "0", "40", "45", kBayHipsCross},
        {"the projection worked out, (48 - 96) / 2 = -24", "0", "0", "96", "48", "45", kBayFaceNotNarrower},
        {"the angle worked out, atan(24 / -24) = -45", "0", "24", "96", "48", "0", kBayFaceNotNarrower},
        {"the angle worked out, atan(24 / 24) = 45", "0", "24", "48", "96", "0", nullptr},
        {"a right angle without projection", "0", "0", "48", "96", "90", document::kBayRightAngleProjection},
        {"a right angle, 2 x 30 <= 100", "0", "30", "100", "100", "90", nullptr},
        {"a right angle, 2 x 60 > 100", "0", "60", "100", "100", "90", kBayHipsCross},
        // Side walls square to the wall: back = face + 2 x 30 x tan 0 = 48, not 96.
        {"a right angle, the back wider than the face", "0", "30", "48", "96", "90", document::kBayRightAngleBack},
        {"a right angle, metric, 90.4 shown 90", "1", "600", "1200", "2400", "90.4", document::kBayRightAngleBack},
        {"two not entered", "0", "0", "48", "0", "45", nullptr},
        {"none entered", "0", "0", "0", "0", "0", nullptr},
        {"metric, face 3643 on a back of 2439", "1", "610", "3643", "2439", "45", kBayFaceNotNarrower},
        {"the back worked out at 89.99 shows as the face", "0", "24", "48", "0", "89.99", kBayFaceNotNarrower},
        {"the back at 89.99 as saved", "0", "24", "48", "48", "89.99", kBayFaceNotNarrower},
        {"the back worked out at 89.9 to the sixteenth: the projection again crosses", "0", "24", "48", "0", "89.9",
         kBayHipsCross},
        {"the back at 89.9 as saved", "0", "24", "48", "48.125", "89.9", kBayHipsCross},
        {"the back worked out at 89, the projection again 10 3/4", "0", "12", "48", "0", "89", nullptr},
        {"the back worked out at 0.01 is too long", "0", "24", "48", "0", "0.01", document::kBayTooLong},
        {"metric, the back worked out at 89 shows as the face", "1", "20", "1200", "0", "89", kBayFaceNotNarrower},
        {"metric, the back worked out at 89, the projection again 573", "1", "600", "1200", "0", "89", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto read = Read(std::string("[Settings]\r\nUnits=") + c.units + "\r\nRezudeType=5\r\nProjection=" +
                               c.projection + "\r\nFace=" + c.face + "\r\nBack=" + c.back + "\r\nBayAngle=" +
                               c.angle + "\r\n");
        const auto* refusal = std::get_if<ProjectRefusal>(&read);
        if (!c.reason) {
            EXPECT_EQ(refusal, nullptr) << (refusal ? refusal->text : "");
            continue;
        }
        ASSERT_NE(refusal, nullptr);
        EXPECT_EQ(refusal->text, std::string(c.reason) + ", can't load rezude (Projection = \"" + c.projection +
                                     "\", Face = \"" + c.face + "\", Back = \"" + c.back + "\", BayAngle = \"" +
                                     c.angle + "\")");
        EXPECT_EQ(refusal->title, "Load Rezude");
    }
}

// A dutch hip file is refused where typing its dutch run would be refused: a dutch run of 0,
// or one that the field shows as 0 (under half a sixteenth, under half a millimetre), and one
// longer than the main run, whose dutch end, as wide as twice the main run, has side walls
// of the dutch run: 2 x 150 > 2 x 144. Equal runs meet at the ridge and are taken, as is a
// dutch run the field shows as the main run (144.02 shows 12'-0"; 3600.4 mm shows 3600 mm).
// A main run of 0 is shorter than any dutch run. The end is twice the main run wide, a bay
// dimension: a main run of 50000" gives 100000", the longest length, and one a sixteenth
// longer is refused (metric: 5000000 mm gives 10^7 mm; 5000000.4 shows as 5000000 mm).
TEST(ReadProject, ADutchRunTypingWouldRefuseIsRefused)
{
    struct Case {
        const char* what;
        const char* units;
        const char* span;
        const char* projection;
        const char* reason; // null: taken
        bool namesSpan;
        bool namesProjection = true;
    };
    const char* zero = "This roof needs a run other than 0";
    const Case cases[] = {
        {"a dutch run of 0", "0", "144", "0", zero, false},
        {"a dutch run the field shows as 0", "0", "144", "0.03", zero, false},
        {"a metric dutch run the field shows as 0", "1", "3600", "0.4", zero, false},
        {"a dutch run of a sixteenth", "0", "144", "0.0625", nullptr, false},
        {"a dutch run longer than the main run", "0", "144", "150", document::kDutchRunTooLong, true},
        {"a dutch run a sixteenth longer", "0", "144", "144.0625", document::kDutchRunTooLong, true},
        {"a dutch run as long as the main run", "0", "144", "144", nullptr, false},
        {"a dutch run shown as the main run", "0", "144", "144.02", nullptr, false},
        {"metric, a millimetre longer", "1", "3600", "3601", document::kDutchRunTooLong, true},
        {"metric, shown as the main run", "1", "3600", "3600.4", nullptr, false},
        {"no main run", "0", "0", "96", document::kDutchRunTooLong, true},
        {"the widest end", "0", "50000", "24", nullptr, false},
        {"an end a sixteenth wider", "0", "50000.0625", "24", document::kDutchHipTooWide, true, false},
        {"metric, the widest end", "1", "5000000", "24", nullptr, false},
        {"metric, shown as the widest end", "1", "5000000.4", "24", nullptr, false},
        {"metric, an end 2 mm wider", "1", "5000001", "24", document::kDutchHipTooWide, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto read = Read(std::string("[Settings]\r\nUnits=") + c.units + "\r\nRezudeType=8\r\nSpan=" + c.span +
                               "\r\nProjection=" + c.projection + "\r\n");
        const auto* refusal = std::get_if<ProjectRefusal>(&read);
        if (!c.reason) {
            EXPECT_EQ(refusal, nullptr) << (refusal ? refusal->text : "");
            continue;
        }
        ASSERT_NE(refusal, nullptr);
        const std::string span = c.namesSpan ? std::string("Span = \"") + c.span + "\"" : "";
        const std::string projection = c.namesProjection ? std::string("Projection = \"") + c.projection + "\"" : "";
        const std::string keys = span + (span.empty() || projection.empty() ? "" : ", ") + projection;
        EXPECT_EQ(refusal->text, std::string(c.reason) + ", can't load rezude (" + keys + ")");
        EXPECT_EQ(refusal->title, "Load Rezude");
    }
}

// What the fields take is taken: the largest values, the flattest rise (1/1000 of the run),
// their bounds in the file's own unit system, 0 where a field takes 0, what the gambrel's
// solver works out, and the degree texts of the roofs that keep them only to show.
TEST(ReadProject, ValuesTheFieldsTakeAreTaken)
{
    const std::vector<std::string> files = {
        Lines({"[Settings]", "RezudeType=0", "Slope=600", "Span=100000", "Overhang=0", "Depth=100",
               "RidgeThickness=0", "FasciaHeight=0", "Kneewall1=0", "HeelLocked=1", "Heel=100000"}),
        Lines({"[Settings]", "RezudeType=0", "SeatLocked=1", "Seat=-100000"}),
        Lines({"[Settings]", "Units=1", "RezudeType=0", "Slope=50000", "Span=1E+07", "Depth=2540",
               "HeelLocked=1", "Heel=1E+07", "Kneewall2=1E+07"}),
        // A heel and seat the rezude works out are no field's: the flattest rise on the deepest
        // lumber with a heel of 0 gives a seat cut of 100" x 1000.0005.
        Lines({"[Settings]", "RezudeType=0", "Slope=0.012", "Depth=100", "HeelLocked=1", "Heel=0",
               "Seat=100000.1"}),
        Lines({"[Settings]", "RezudeType=0", "Heel=1E+30", "Seat=-1E+30"}),
        // Nor is a heel whose lock the seat's, set after it, turns off (a box of 2 is ticked,
        // greyed), nor the unequal span valley's rear heel: its long valley takes the short
        // valley's heel and locks.
        Lines({"[Settings]", "RezudeType=0", "HeelLocked=1", "SeatLocked=1", "Heel=200000", "Seat=5"}),
        Lines({"[Settings]", "RezudeType=4", "HeelLocked2=1", "SeatLocked2=2", "Heel2=200000", "Seat2=5"}),
        Lines({"[Settings]", "RezudeType=10", "HeelLocked2=1", "Heel2=200000", "SeatLocked2=1", "Seat2=-1E+07"}),
        // Values that show as their bounds: 100000.03" as 100000", 0.0119 per 12 as 0.012,
        // 0.5 per 1000 as 1, 2540.4 mm as 2540, -0.0312" as 0.
        Lines({"[Settings]", "RezudeType=0", "Span=100000.03", "Slope=0.01195", "Depth=100.03",
               "Overhang=-0.0312"}),
        Lines({"[Settings]", "Units=1", "RezudeType=0", "Slope=0.5", "Depth=2540.4", "Span=10000000.4"}),
        // A gambrel of no span leaves its rezudes no run for a ridge or purlins to take: on walls,
        // without a ridge.
        Lines({"[Settings]", "RezudeType=13", "Overhang=0", "UpperSpan=-1e-3 mm", "LowerSpan=-1e-30",
               "Purlins=Wall Supported", "RidgeThickness=0"}),
        Lines({"[Settings]", "RezudeType=0", "Slope=0.012", "Span=0", "SeatLocked=1", "Seat=-3"}),
        Lines({"[Settings]", "Units=1", "RezudeType=3", "Slope=1"}),
        // The gambrel's solver works out its slope and run from its own texts.
        Lines({"[Settings]", "RezudeType=13", "Slope=0", "Span=-20"}),
        Lines({"[Settings]", "RezudeType=5", "Projection=0", "Face=0", "BayAngle=90", "Spacing=24\""}),
        Lines({"[Settings]", "RezudeType=13", "UpperHeight=", "UpperFascia=", "UpperSpan=12'-6\""}),
        Lines({"[Settings]", "RezudeType=11", "Slope2=12", "Span2=3200 mm"}),
        // The dual slope keeps its rear rezude's valley lumber at 0: no field of it takes one.
        Lines({"[Settings]", "RezudeType=4", "HipValThickness2=0", "HipValDepth2=0"}),
        // Only the dual slope and the unequal span valley read Degrees1 as a number, only
        // the hips, valley, bay and octagon Degrees2.
        Lines({"[Settings]", "RezudeType=0", "Degrees1=1E+999", "Degrees2=1E+999"}),
        Lines({"[Settings]", "RezudeType=4", "Degrees2=1E+999"}),
        Lines({"[Settings]", "RezudeType=1", "Degrees1=1E+999"}),
    };
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const auto read = Read(file);
        const auto* refusal = std::get_if<ProjectRefusal>(&read);
        EXPECT_EQ(refusal, nullptr) << (refusal ? refusal->text : "");
    }
    for (const auto& [type, key] : {std::pair{"4", "Degrees1"}, std::pair{"10", "Degrees1"}, std::pair{"1", "Degrees2"},
                                    std::pair{"2", "Degrees2"}, std::pair{"5", "Degrees2"}, std::pair{"9", "Degrees2"},
                                    std::pair{"12", "Degrees2"}}) {
        SCOPED_TRACE(std::string(type) + " " + key);
        const auto read = Read(std::string("[Settings]\r\nRezudeType=") + type + "\r\n" + key + "=1E+999\r\n");
        const auto* refusal = std::get_if<ProjectRefusal>(&read);
        ASSERT_NE(refusal, nullptr);
        EXPECT_EQ(refusal->text, std::string("6 - Overflow (") + key + " = \"1E+999\")");
    }
}

// A length a file holds as a field's text is refused for what typing it into that field is
// refused for, with the reason the status line gives: a text the converter reads only in part
// (10ft as 10", 12 6 as 12", 16in as 16"), a comma for the decimal point (12,5' as 12'), and a
// length too large for a double (which the converter reads as 0). A file's numbers have a
// point whatever the locale: the same in a process whose locale writes a decimal comma.
TEST(ReadProject, LengthTextsAreRefusedForWhatTypingRefuses)
{
    struct Case {
        const char* type;
        const char* line; // key=value
        const char* reason;
    };
    const char* notALength = "That is not a length";
    const char* comma = "Use a point for the decimals (a comma only groups thousands)";
    const Case cases[] = {
        {"11", "Span2=10ft", notALength},
        {"13", "UpperSpan=10ft", notALength},
        {"13", "UpperHeight=10ft", notALength},
        {"13", "LowerHeight=12 6", notALength},
        {"13", "UpperFascia=12 6", notALength},
        {"13", "LowerSpan=12,5'", comma},
        {"11", "Span2=3650,5", comma},
        {"11", "Span2=0,125", comma},
        {"13", "UpperHeight=00,125'", comma},
        {"1", "Spacing=16in", notALength},
        {"5", "Spacing=12 6", notALength},
        {"2", "Spacing=3m", notALength},
        {"11", "Span2=1e999", "That run is too long to be worked to the sixteenth or the millimetre"},
        {"13", "LowerSpan=1e400'", "That run is too long to be worked to the sixteenth or the millimetre"},
        {"13", "UpperHeight=-1e999", "That length is too long to be worked to the sixteenth or the millimetre"},
        {"13", "UpperFascia=1e999", "That height is too long to be worked to the sixteenth or the millimetre"},
        {"9", "Spacing=1e999", "That spacing is too long to be worked to the sixteenth or the millimetre"},
    };
    const auto judged = [&cases] {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.type) + " " + c.line);
            const std::string line = c.line;
            const std::string key = line.substr(0, line.find('='));
            const std::string value = line.substr(line.find('=') + 1);
            const auto read = Read(Lines({"[Settings]"}) + "RezudeType=" + c.type + "\r\n" + line + "\r\n");
            const auto* refusal = std::get_if<ProjectRefusal>(&read);
            ASSERT_NE(refusal, nullptr);
            EXPECT_EQ(refusal->text, std::string(c.reason) + ", can't load rezude (" + key + " = \"" + value + "\")");
            EXPECT_EQ(refusal->title, "Load Rezude");
        }
        // The same lengths written whole are taken: 10', 12'-6", 16", and 12.5' with its point.
        for (const char* file : {"RezudeType=11\r\nSpan2=10'", "RezudeType=13\r\nUpperSpan=10'\r\nLowerSpan=12'-6\"",
                                 "RezudeType=1\r\nSpacing=16\"", "RezudeType=13\r\nLowerSpan=12.5'"}) {
            SCOPED_TRACE(file);
            const auto read = Read(std::string("[Settings]\r\n") + file + "\r\n");
            const auto* refusal = std::get_if<ProjectRefusal>(&read);
            EXPECT_EQ(refusal, nullptr) << (refusal ? refusal->text : "");
        }
    };
    judged();
    sparvik_test::GermanNumbers german;
    if (!german.Available())
        GTEST_SKIP() << "no German locale";
    SCOPED_TRACE("in a locale with a decimal comma");
    judged();
}

// A file's texts with a number are read by its rules, with a point, whatever the window's mark,
// and given in the window's form, which reads as the same number. An earlier program wrote its
// texts as its window showed them: a file whose degree list has a comma only a decimal mark
// explains came from a comma window, and its texts are read as that window read them (its box
// texts' points grouping thousands: 1.000 mm is 1000 mm). Without such a comma a file is a
// point window's: 1,000 mm is 1000 mm there, and 9,25 is refused as typing it there is. A
// feet-inch text's point is its decimal mark in both (10'-6.5" is 10'-6 1/2", shown as 10'-6,5"
// in a comma window, which reads the comma there). A refusal names each value as the file has it.
TEST(ReadProject, NumberTextsAreReadByTheFilesRulesAndGivenInTheWindowsMark)
{
    struct Case {
        const char* what;
        std::string file;
        std::vector<std::pair<const char*, const char*>> point, comma; // key, text in each window
    };
    const std::string blindValley = "[Settings]\r\nUnits=0\r\nDegrees0=4.763642\r\nRezudeType=11\r\n";
    const std::string commaBlindValley = "[Settings]\r\nUnits=0\r\nDegrees0=4,763642\r\nRezudeType=11\r\n";
    const std::string metricHip = "[Settings]\r\nUnits=1\r\nDegrees0=5.710593\r\nRezudeType=1\r\n";
    const std::string commaMetricHip = "[Settings]\r\nUnits=1\r\nDegrees0=5,710593\r\nRezudeType=1\r\n";
    const Case cases[] = {
        {"a point file", blindValley + "Degrees2=37.5\r\nSlope2=9.25\r\nSpan2=10'-6.5\"\r\n",
         {{"Degrees0", "4.763642"}, {"Degrees2", "37.5"}, {"Slope2", "9.25"}, {"Span2", "10'-6.5\""}},
         {{"Degrees0", "4,763642"}, {"Degrees2", "37,5"}, {"Slope2", "9,25"}, {"Span2", "10'-6,5\""}}},
        {"a comma window's file", commaBlindValley + "Degrees2=37.5\r\nSlope2=9,25\r\nSpan2=10'-6.5\"\r\n",
         {{"Degrees0", "4.763642"}, {"Degrees2", "37.5"}, {"Slope2", "9.25"}, {"Span2", "10'-6.5\""}},
         {{"Degrees0", "4,763642"}, {"Degrees2", "37,5"}, {"Slope2", "9,25"}, {"Span2", "10'-6,5\""}}},
        {"a point window's grouped spacing", metricHip + "Spacing=1,000 mm\r\n", {{"Spacing", "1,000 mm"}},
         {{"Spacing", "1000 mm"}}},
        {"a comma window's grouped spacing", commaMetricHip + "Spacing=1.000 mm\r\n", {{"Spacing", "1000 mm"}},
         {{"Spacing", "1000 mm"}}},
        {"a comma window's spacing", commaMetricHip + "Spacing=450,5 mm\r\n", {{"Spacing", "450.5 mm"}},
         {{"Spacing", "450,5 mm"}}},
        {"a comma window's three decimals", commaBlindValley + "Slope2=7,125\r\n", {{"Slope2", "7.125"}},
         {{"Slope2", "7,125"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char mark : {'.', ','}) {
            const auto read = document::ReadProject(c.file, mark);
            const auto* f = std::get_if<ProjectFile>(&read);
            ASSERT_NE(f, nullptr) << std::get<ProjectRefusal>(read).text;
            for (const auto& [key, text] : mark == '.' ? c.point : c.comma)
                EXPECT_EQ(f->Text(key), text) << key << " in a window of the mark " << mark;
        }
    }
    // A comma that groups nothing in a file no comma window wrote, refused as typed; the
    // refusals of a comma window's file name its texts as written.
    struct Refused {
        std::string file;
        const char* text;
    };
    const Refused refused[] = {
        {blindValley + "Slope2=9,25\r\n", "Use a point for the decimals (a comma only groups thousands), can't load rezude "
                                          "(Slope2 = \"9,25\")"},
        {commaBlindValley + "Slope2=0,0\r\n",
         "A slope needs a rise other than 0, can't load rezude (Slope2 = \"0,0\")"},
        {commaMetricHip + "Degrees2=1,5E+39\r\n", "6 - Overflow (Degrees2 = \"1,5E+39\")"},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.file);
        for (const char mark : {'.', ','}) {
            const auto read = document::ReadProject(r.file, mark);
            const auto* refusal = std::get_if<ProjectRefusal>(&read);
            ASSERT_NE(refusal, nullptr);
            EXPECT_EQ(refusal->text, r.text);
        }
    }
}

// A key the program writes as a number (the numbers of the rezudes, the lock states, the
// units and slope entry, the roof type) is read only as a number: blanks round it, a sign,
// digits with one full stop, an "E" exponent; the number as the field shows it where a field
// takes it.
TEST(ReadProject, AcceptedValuesFollowTheReadingRules)
{
    const std::string long150(150, 'x');
    const auto read = Read(Lines({"[Settings]", "RezudeType= 0 ", "Span= 144 ", "Overhang=\"10.5\"", "Heel=+.5",
                                  "HeelLocked=1.5", "SeatLocked=2.5", "Kneewall1= 24 ", "Kneewall2=1.5E+01",
                                  "Depth=7.", "Thickness=1.54", "HipEndSlope=9e40", "Slope2=9e40", "Seat=1e-400"}) +
                           "Degrees0=" + long150 + "\r\n");
    const auto* f = std::get_if<ProjectFile>(&read);
    ASSERT_NE(f, nullptr) << std::get<ProjectRefusal>(read).text;
    EXPECT_EQ(f->roofType, 0);
    EXPECT_EQ(f->listIndex, 0);
    EXPECT_EQ(f->Number("Span"), 144.0f);      // blanks round a number
    EXPECT_EQ(f->Number("Overhang"), 10.5f);   // quotes round a value go
    EXPECT_EQ(f->Number("Heel"), 0.5f);        // a sign, no digit before the stop
    EXPECT_EQ(f->Rounded("HeelLocked"), 2);    // halves to even
    EXPECT_EQ(f->Rounded("SeatLocked"), 2);
    EXPECT_EQ(f->Number("Kneewall1"), 24.0f);
    EXPECT_EQ(f->Number("Kneewall2"), 15.0f);
    EXPECT_EQ(f->Number("Depth"), 7.0f);       // no digit after the stop
    // A thickness as its box shows it: 1.54" is 1 9/16" (24.64 sixteenths).
    EXPECT_EQ(f->Number("Thickness"), 1.5625f);
    // A number too small for a double is 0; the unlocked seat is the rezude's to work out.
    EXPECT_EQ(f->Number("Seat"), 0.0f);
    EXPECT_EQ(f->Text("Degrees0"), std::string(99, 'x')); // at most 99 characters
    // Missing keys read as their defaults; keys the roof type does not read are not read.
    EXPECT_EQ(f->Text("Units"), "0");
    EXPECT_EQ(f->Number("Slope"), 1.0f);
    EXPECT_EQ(f->Number("FasciaThickness"), 1.5f);
    EXPECT_FALSE(f->Has("Seat2"));
    EXPECT_TRUE(f->Has("Span"));
    EXPECT_THROW(f->Text("HipEndSlope"), common::AppError);
    EXPECT_THROW(f->Text("Slope2"), common::AppError);
}

// Any other text in such a key is refused, naming the key and the value: read by its leading
// number, a rear run of 10ft opened as 10", a run of 12'-6" as 12", an overhang of 3,5 as 3", a
// depth of 12abc as 12"; 12D3 (an exponent no number the program writes has) as 12000 and
// 9.99d-45 as 0, where typing refuses both as no length.
TEST(ReadProject, AKeyWrittenAsANumberHoldsOnlyANumber)
{
    struct Case {
        const char* type;
        const char* line;
    };
    const Case cases[] = {
        {"4", "Span2=10ft"},        {"0", "Span=12'-6\""},     {"0", "Overhang=3,5"},   {"0", "Depth=12abc"},
        {"0", "Kneewall1=12D3"},    {"0", "Span=9.99d-45"},    {"0", "Span=1,234"},     {"0", "Span=1 2"},
        {"0", "Span=&H10"},         {"0", "Span="},            {"0", "Span=-"},         {"0", "Span=."},
        {"0", "Span=1E"},           {"0", "Span=1e+"},         {"0", "Span=++1"},       {"0", "Span=1.2.3"},
        {"0", "HeelLocked=x"},      {"0", "SeatLocked=1 "},    {"0", "Units=metric"},   {"0", "Degrees=yes"},
        {"5", "BayAngle=45deg"},    {"5", "Face=4'"},          {"1", "HipEndSlope=6/12"}, {"10", "Seat2=1in"},
        {"13", "FasciaHeight1=3,5"},
    };
    for (const Case& c : cases) {
        const std::string line = c.line;
        const std::string key = line.substr(0, line.find('='));
        const std::string value = line.substr(line.find('=') + 1);
        // "SeatLocked=1 " is a number: the profile read drops the blank.
        if (key == "SeatLocked")
            continue;
        SCOPED_TRACE(std::string(c.type) + " " + line);
        const auto read = Read(std::string("[Settings]\r\nRezudeType=") + c.type + "\r\n" + line + "\r\n");
        const auto* refusal = std::get_if<ProjectRefusal>(&read);
        ASSERT_NE(refusal, nullptr);
        EXPECT_EQ(refusal->text, "13 - Type mismatch (" + key + " = \"" + value + "\")");
        EXPECT_EQ(refusal->title, "Load Rezude");
    }
    // The roof type that is no number is no roof type.
    for (const char* type : {"abc", "1x", "0 1", "&H1", "1D0"}) {
        SCOPED_TRACE(type);
        const auto read = Read(std::string("[Settings]\r\nRezudeType=") + type + "\r\n");
        const auto* refusal = std::get_if<ProjectRefusal>(&read);
        ASSERT_NE(refusal, nullptr);
        EXPECT_EQ(*refusal, (ProjectRefusal{"Not a valid roof type.", "Load Rezude"}));
    }
    // The same values written as numbers are taken: 120, 150, 3.5, 12, 12000 (in millimetres).
    for (const char* file : {"RezudeType=4\r\nSpan2=120", "RezudeType=0\r\nSpan=150\r\nOverhang=3.5\r\nDepth=12",
                             "RezudeType=0\r\nUnits=1\r\nKneewall1=12E3", "RezudeType=1.0\r\nSpan=1e2"}) {
        SCOPED_TRACE(file);
        const auto read = Read(std::string("[Settings]\r\n") + file + "\r\n");
        const auto* refusal = std::get_if<ProjectRefusal>(&read);
        EXPECT_EQ(refusal, nullptr) << (refusal ? refusal->text : "");
    }
}

TEST(ReadProject, EachRoofTypeReadsItsOwnKeysWithTheirDefaults)
{
    struct Case {
        const char* type;
        int32_t roofType;
        std::vector<std::pair<const char*, const char*>> defaults; // key, text read when missing
        std::vector<const char*> notRead;
    };
    const Case cases[] = {
        {"0", 0, {{"Kneewall1", "0"}, {"Kneewall2", "0"}}, {"HipEndSlope", "HipLayout", "Slope2"}},
        {"1", 1,
         {{"HipLayout", "Corner"}, {"OverhangsEqual", "True"}, {"JackMeasurement", "True"}, {"HipEndSlope", "1"},
          {"Spacing", "16\""}, {"Kneewall1", "0"}},
         {"Projection", "LastCommon", "LastCommonLocked"}},
        {"12", 12, {{"HipLayout", "Corner"}, {"HipEndSlope", "1"}, {"Spacing", "16\""}, {"Kneewall2", "0"}},
         {"Slope2", "LastCommon"}},
        {"6", 5,
         {{"HipEndSlope", "1"}, {"Projection", "24"}, {"Face", "48"}, {"Back", "96"}, {"BayAngle", "45"}},
         {"HipLayout", "LastCommon"}},
        {"4", 4,
         {{"Slope2", "1"}, {"Span2", "144"}, {"Overhang2", "6"}, {"FasciaHeight2", "5.5"}, {"SeatLocked2", "0"},
          {"Kneewall2", "0"}},
         {"HipEndSlope", "RidgeThickness2"}},
        {"10", 10, {{"Depth2", "5.5"}, {"HeelLocked2", "0"}, {"Kneewall1", "0"}}, {"HipEndSlope", "HipValDepth2"}},
        {"8", 8, {{"Projection", "24"}, {"BayAngle", "45"}}, {"Span2", "HipEndSlope", "DutchLedger"}},
        {"11", 11, {{"Slope2", "45"}, {"Span2", "144"}, {"Kneewall1", "0"}}, {"LastCommon", "HipEndSlope"}},
        {"13", 13,
         {{"GambrelType", "Regular"}, {"Purlins", "Purlins"}, {"UpperSlope", "5"}, {"LowerSlope", "29"},
          {"UpperSpan", "120"}, {"LowerSpan", "144"}, {"UpperHeight", ""}, {"LowerHeight", ""},
          {"UpperFascia", ""}},
         {"FasciaHeight1", "LastCommonLocked", "Slope2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const auto read = Read(std::string("[Settings]\r\nRezudeType=") + c.type + "\r\n");
        const auto* f = std::get_if<ProjectFile>(&read);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->roofType, c.roofType);
        for (const auto& [key, text] : c.defaults) {
            EXPECT_EQ(f->Text(key), text) << key;
            EXPECT_FALSE(f->Has(key)) << key;
        }
        for (const char* key : c.notRead)
            EXPECT_THROW(f->Text(key), common::AppError) << key;
    }
    // Every roof reads its kneewalls: one that is no number is refused in a hip's file too.
    EXPECT_TRUE(std::holds_alternative<ProjectRefusal>(Read(Lines({"[Settings]", "RezudeType=1", "Kneewall1=abc"}))));
}

TEST(ReadProject, TheKeysOlderFilesLackAreReadWhenPresent)
{
    const auto read = Read(Lines({"[Settings]", "RezudeType=8", "DutchLedger=No Ledger"}));
    const auto* f = std::get_if<ProjectFile>(&read);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Has("DutchLedger"));
    EXPECT_EQ(f->Text("DutchLedger"), "No Ledger");
    const auto gambrel = Read(Lines({"[Settings]", "RezudeType=13", "FasciaHeight1=3.5"}));
    ASSERT_TRUE(std::holds_alternative<ProjectFile>(gambrel));
    EXPECT_EQ(std::get<ProjectFile>(gambrel).Number("FasciaHeight1"), 3.5f);
}

// The defaults of the keys a file lacks are inch figures; a metric file takes the same lengths
// in whole millimetres: a 144" run 3657.6 = 3658 mm, a 6" overhang 152.4 = 152, a 5.5" depth
// 139.7 = 140, a 1.5" board 38.1 = 38, a bay's 24", 48", 96" 609.6, 1219.2, 2438.4 = 610, 1219,
// 2438, the gambrel's 120" upper span 3048; a rise (1), a bay angle (45), 0 and a spacing with its
// inch mark stay as they are. An imperial file keeps the inch figures.
TEST(ReadProject, AMetricFileLackingALengthTakesItsDefaultInMillimetres)
{
    struct Row {
        const char* type;
        const char* key;
        const char* imperial;
        const char* metric;
    };
    const Row rows[] = {
        {"0", "Span", "144", "3658"},        {"0", "Overhang", "6", "152"},
        {"0", "Depth", "5.5", "140"},        {"0", "FasciaThickness", "1.5", "38"},
        {"0", "RidgeDepth", "5.5", "140"},   {"0", "Slope", "1", "1"},
        {"0", "Heel", "0", "0"},             {"0", "Kneewall1", "0", "0"},
        {"4", "Span2", "144", "3658"},       {"4", "Overhang2", "6", "152"},
        {"5", "Projection", "24", "610"},    {"5", "Face", "48", "1219"},
        {"5", "Back", "96", "2438"},         {"5", "BayAngle", "45", "45"},
        {"13", "UpperSpan", "120", "3048"},  {"13", "LowerSpan", "144", "3658"},
        {"13", "UpperSlope", "5", "5"},      {"1", "Spacing", "16\"", "16\""},
    };
    for (const Row& r : rows) {
        for (const bool metric : {false, true}) {
            SCOPED_TRACE(std::string(r.key) + (metric ? " (metric)" : ""));
            const std::string type = std::string("RezudeType=") + r.type;
            const auto read = Read(Lines({"[Settings]", metric ? "Units=1" : "Units=0", type.c_str()}));
            const auto* f = std::get_if<ProjectFile>(&read);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->Text(r.key), metric ? r.metric : r.imperial);
        }
    }
}

// ---- applying -----------------------------------------------------------------------------------

// What a save takes for a roof type the load's table steps put back: the document above
// saved, read and applied to a fresh one saves every key again as it was, but those the
// window's own steps apply (units, slope entry, degree lists, fascia cut, gambrel menus, the
// dutch ledger) and the gambrel's top fascia. The dutch end's run is its projection, 30; a
// roof that does not read the kneewalls keeps the fresh rezudes' none.
TEST_F(ProjectCapture, TheLoadStepsPutBackEveryValueTheSaveTook)
{
    using document::ApplyStep;
    // In the order the load runs them.
    const ApplyStep steps[] = {ApplyStep::BayDimensions, ApplyStep::FirstRezude,  ApplyStep::Locks,
                               ApplyStep::HipLayout,     ApplyStep::HipEnd,       ApplyStep::SecondRezude,
                               ApplyStep::DutchEnd,      ApplyStep::BlindValley,  ApplyStep::Kneewalls,
                               ApplyStep::GambrelFields, ApplyStep::LastCommon};
    const std::set<std::string> ownSteps = {"Units",          "Degrees",        "Degrees0",      "Degrees1",
                                            "Degrees2",       "RezudeType",     "SquareCutFascia", "PlumbCutFascia",
                                            "LevelCutFascia", "DutchLedger",    "GambrelType",   "Purlins",
                                            "FasciaHeight1"};
    // Texts no fresh panel shows, as the fields show them once left, and marks no fresh
    // document has.
    panel.LWSlope(0).SetLeftText("7");
    panel.LWSlope(2).SetLeftText("31");
    panel.FtSpan(0).SetText("12'-6\"");
    panel.FtSpan(2).SetText("10'-1\"");
    panel.FtRidge(0).SetText("3'-4\"");
    panel.FtRidge(1).SetText("4'-2\"");
    panel.FTUpperFascia().SetText("3 1/2\"");
    s.SetChecked(Mark::mnuHipLayoutCornersFlush, true);
    s.SetChecked(Mark::mnuHipLayoutOverhangsEqual, true);
    s.SetChecked(Mark::mnuHipLayoutJackMeasurement, true);

    for (const int32_t type : {0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 13}) {
        SCOPED_TRACE(type);
        s.RoofType = type;
        document::Document doc{s, panel, prompts};
        const document::ProjectEntries saved = document::CaptureProject(doc);
        const auto read = Read(document::ProjectFileBytes("", saved).value_or(""));
        const auto* f = std::get_if<ProjectFile>(&read);
        ASSERT_NE(f, nullptr);

        document::DocumentState fresh;
        fresh.Rezude1 = std::make_unique<CRezude>();
        fresh.Rezude2 = std::make_unique<CRezude>();
        fresh.RoofType = type;
        document::MemoryPanelFields freshPanel{'.'};
        document::Document loaded{fresh, freshPanel, prompts};
        for (const ApplyStep step : steps)
            document::ApplyKeys(loaded, *f, step);
        const document::ProjectEntries again = document::CaptureProject(loaded);

        ASSERT_EQ(again.size(), saved.size());
        for (std::size_t i = 0; i < saved.size(); ++i) {
            const std::string& key = saved[i].key;
            EXPECT_EQ(again[i].key, key);
            if (ownSteps.count(key) || (type == 13 && key == "FasciaHeight"))
                continue;
            // The dutch end's face and back are twice the main run, 2 x 150.5 = 301, and its
            // angle 90, whatever the file holds (a face of 300 here).
            const bool dutchWidth = type == 8 && (key == "Face" || key == "Back");
            const std::string expected = type == 8 && key == "Span2" ? "30"
                                         : dutchWidth                ? "301"
                                                                     : saved[i].value;
            EXPECT_EQ(again[i].value, expected) << key;
        }
    }
}

// The roof types each step of a load applies to, as the load's order gives them: the bay's
// dimensions for the bay (5), the first rezude and its locks for every roof, the hip layout for
// the hips (1, 12), the hip end and spacing for 1, 2, 5, 9 and 12, the second rezude for the
// dual slope and the unequal span valley (4, 10), the dutch end for 8, the blind valley's texts
// for 11, the kneewalls for every roof, the gambrel's fields for 13, the last common for the hips
// (1, 12). The window
// runs a step and the work that goes with it by this answer alone, so no roof type can have a
// step's keys applied without its work, or its work without its keys.
TEST(ApplyStepsByRoofType, EachStepAppliesToTheRoofTypesThatReadItsKeys)
{
    using document::ApplyStep;
    using Codes = std::set<int32_t>;
    const Codes every = {0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13};
    const std::pair<ApplyStep, Codes> steps[] = {
        {ApplyStep::BayDimensions, {5}},      {ApplyStep::FirstRezude, every},
        {ApplyStep::Locks, every},            {ApplyStep::HipLayout, {1, 12}},
        {ApplyStep::HipEnd, {1, 2, 5, 9, 12}}, {ApplyStep::SecondRezude, {4, 10}},
        {ApplyStep::DutchEnd, {8}},           {ApplyStep::BlindValley, {11}},
        {ApplyStep::Kneewalls, every},        {ApplyStep::GambrelFields, {13}},
        {ApplyStep::LastCommon, {1, 12}},
    };
    for (const auto& [step, codes] : steps)
        for (const int32_t type : every)
            EXPECT_EQ(document::StepAppliesTo(step, type), codes.count(type) == 1)
                << "step " << static_cast<int>(step) << ", roof type " << type;
    // The steps of the window's own are no table step.
    for (const int32_t type : every)
        EXPECT_FALSE(document::StepAppliesTo(ApplyStep::Own, type)) << type;
}

// A step puts only its own keys, and a key older files lack stays as it was where the file
// has none.
TEST_F(ProjectCapture, AStepLeavesWhatItDoesNotApply)
{
    const auto read = Read(Lines({"[Settings]", "RezudeType=4", "Span=200", "Span2=100", "Kneewall1=12"}));
    const auto* f = std::get_if<ProjectFile>(&read);
    ASSERT_NE(f, nullptr);
    s.RoofType = 4;
    document::Document doc{s, panel, prompts};
    document::ApplyKeys(doc, *f, document::ApplyStep::SecondRezude);
    EXPECT_EQ(s.Rezude2->Span(), 100.0f);
    EXPECT_EQ(s.Rezude1->Span(), 150.5f);    // the first rezude's step did not run
    EXPECT_EQ(s.Rezude1->Kneewall(), 36.0f); // nor the kneewalls'
    EXPECT_EQ(s.Rezude2->RidgeThickness(), 1.25f);
    EXPECT_EQ(s.Rezude2->HipValDepth(), 9.25f);
    // The defaults of the keys the file lacks are applied: a 1.5" fascia, a 6" overhang.
    EXPECT_EQ(s.Rezude2->FasciaThickness(), 1.5f);
    EXPECT_EQ(s.Rezude2->Overhang(), 6.0f);
}

// An octagon whose hip run was typed: the hip run 134" gives the run 134 cos 22.5 =
// 123.79985736 (the Single 123.79986), which the file keeps to seven digits, 123.7999; that
// run's hip run would be 123.7999 / cos 22.5 = 134.00005. Opened, the run is worked out again
// from the hip run its field shows, 134", as the window worked it. A run whose seven digits are
// no shown hip run's (123.8, whose hip run 134.00015 shows as 134" too) is taken as saved. Any
// other roof takes its run as its field shows it, 123 13/16" (0.7999 x 16 = 12.8 sixteenths).
TEST_F(ProjectCapture, AnOctagonsRunWorkedOutFromItsHipRunOpensWorkedOutAgain)
{
    const float ofHipRun134 = static_cast<float>(134 * std::cos(22.5 * std::acos(-1.0) / 180));
    const struct Case {
        const char* type;
        const char* span;
        float run;
    } cases[] = {
        {"9", "123.7999", ofHipRun134},
        {"9", "123.8", 123.8f},
        {"1", "123.7999", 123.8125f},
        {"0", "123.7999", 123.8125f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.span);
        const auto read = Read(std::string("[Settings]\r\nRezudeType=") + c.type + "\r\nSpan=" + c.span + "\r\n");
        const auto* f = std::get_if<ProjectFile>(&read);
        ASSERT_NE(f, nullptr);
        s.RoofType = f->roofType;
        document::Document doc{s, panel, prompts};
        document::ApplyKeys(doc, *f, document::ApplyStep::FirstRezude);
        EXPECT_EQ(s.Rezude1->Span(), c.run);
    }
    EXPECT_NE(ofHipRun134, 123.7999f);
}

// A hip keeps its last common: the box, and ticked, the distance typed into its field (3800 mm
// of a 3600 mm run, or 162 1/2"), applied after the calculation that writes the hip end's run
// into the field. Unticked, the distance is the calculation's: not applied, and not judged. A
// ticked distance is judged as its field shows it: past the longest length a field shows it is
// refused, as typing refuses it. A file without the keys leaves the box and the field as they
// were; the other roofs read neither.
TEST_F(ProjectCapture, AHipKeepsItsLastCommon)
{
    const struct Case {
        const char* file;
        int box;
        double distance;
        const char* refusal;
    } cases[] = {
        {"RezudeType=1\r\nUnits=1\r\nLastCommon=3800\r\nLastCommonLocked=1\r\n", 1, 3800, nullptr},
        {"RezudeType=12\r\nLastCommon=162.5\r\nLastCommonLocked=1\r\n", 1, 162.5, nullptr},
        {"RezudeType=1\r\nLastCommon=162.5\r\nLastCommonLocked=0\r\n", 0, 20, nullptr},
        {"RezudeType=1\r\nLastCommon=900000\r\nLastCommonLocked=0\r\n", 0, 20, nullptr},
        {"RezudeType=1\r\n", 2, 20, nullptr},
        {"RezudeType=2\r\nLastCommon=162.5\r\nLastCommonLocked=1\r\n", 2, 20, nullptr},
        {"RezudeType=1\r\nLastCommon=200000\r\nLastCommonLocked=1\r\n", 2, 20,
         "That distance is too long to be worked to the sixteenth or the millimetre, can't load rezude "
         "(LastCommon = \"200000\")"},
        {"RezudeType=1\r\nLastCommon=162.5\r\nLastCommonLocked=3\r\n", 2, 20,
         "380 - Invalid property value (LastCommonLocked = \"3\")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        panel.chkLastCommon().SetValue(2);
        panel.FtLastCommon().SetValue(20);
        const auto read = Read(std::string("[Settings]\r\n") + c.file);
        if (c.refusal) {
            ASSERT_TRUE(std::holds_alternative<ProjectRefusal>(read));
            EXPECT_EQ(std::get<ProjectRefusal>(read).text, c.refusal);
            continue;
        }
        const auto* f = std::get_if<ProjectFile>(&read);
        ASSERT_NE(f, nullptr);
        s.RoofType = f->roofType;
        document::Document doc{s, panel, prompts};
        document::ApplyKeys(doc, *f, document::ApplyStep::LastCommon);
        EXPECT_EQ(panel.chkLastCommon().Value(), c.box);
        EXPECT_EQ(panel.FtLastCommon().Value(), c.distance);
    }
}

// A kneewall typed before another roof was chosen stays in the rezude the save writes it from,
// for every roof type: the file's kneewalls are read and applied for every one, so what the save
// wrote comes back. 3'-6" is 42".
TEST_F(ProjectCapture, EveryRoofTypeReadsTheKneewallsItWrites)
{
    for (const char* type : {"0", "1", "2", "3", "4", "6", "8", "9", "10", "11", "12", "13"}) {
        SCOPED_TRACE(type);
        const auto read = Read(std::string("[Settings]\r\nRezudeType=") + type + "\r\nKneewall1=42\r\nKneewall2=30\r\n");
        const auto* f = std::get_if<ProjectFile>(&read);
        ASSERT_NE(f, nullptr);
        s.Rezude1->Kneewall(0);
        s.Rezude2->Kneewall(0);
        panel.chkKneewall(0).SetValue(0);
        s.RoofType = f->roofType;
        document::Document doc{s, panel, prompts};
        document::ApplyKeys(doc, *f, document::ApplyStep::Kneewalls);
        EXPECT_EQ(s.Rezude1->Kneewall(), 42.0f);
        EXPECT_EQ(s.Rezude2->Kneewall(), 30.0f);
        EXPECT_EQ(panel.FtKneewall(0).Value(), 42.0);
        EXPECT_EQ(panel.chkKneewall(0).Value(), 1);
        // What is read is judged as typing judges it.
        const auto negative = Read(std::string("[Settings]\r\nRezudeType=") + type + "\r\nKneewall1=-1\r\n");
        EXPECT_TRUE(std::holds_alternative<ProjectRefusal>(negative));
    }
}

// Every value at the bound of its field, in inches and in millimetres, is taken from a file,
// saved as the file writes it and taken again as the same value: a bound is a number the
// seven significant digits of a file write as itself. The lengths stop at 100000" and 10^7 mm
// (written 1E+07); a rise at 600 per 12 and 50000 per 1000 (50 times the run) and at 0.012 and
// 1 (1/1000 of it); a lumber size at 100" and 2540 mm; a bay angle at 90 degrees. A text is
// written as the field shows it. A value judged as its field shows it: one within half the
// field's unit past a bound (100000.025", 10000000.4 mm, 600.00004) shows as the bound and is
// taken as the bound; the next value the field shows past it (100000 1/16", 10000001 mm,
// 600.0001, 50001) is refused.
TEST(ProjectLimits, EveryValueAtItsBoundIsSavedAsAFileThatLoadsItAgain)
{
    using document::ApplyStep;
    constexpr double kSixteenth = 1.0 / 16;
    constexpr double kPlace = 0.0001;
    struct Bound {
        const char* type;
        const char* key;
        const char* inches;      // the bound as the file holds it, imperial
        const char* millimetres; // metric
        // Where the values refused lie: +1 beyond the largest, -1 below the smallest; 0 for texts.
        int past = 1;
        // The unit the field shows, imperial (the metric fields show whole units).
        double step = kSixteenth;
        // Keys the value needs beside it: a hip's longest run holds its jacks at a wide spacing.
        const char* beside = "";
        // The same in millimetres where they differ.
        const char* besideMetric = nullptr;
    };
    const Bound bounds[] = {
        {"0", "Span", "100000", "1E+07"},
        {"0", "Overhang", "100000", "1E+07"},
        {"0", "Heel", "100000", "1E+07", 1, kSixteenth, "HeelLocked=1\r\n"},
        {"0", "Heel", "-100000", "-1E+07", 1, kSixteenth, "HeelLocked=1\r\n"},
        {"0", "Seat", "100000", "1E+07", 1, kSixteenth, "SeatLocked=1\r\n"},
        {"0", "Seat", "-100000", "-1E+07", 1, kSixteenth, "SeatLocked=1\r\n"},
        {"0", "Kneewall1", "100000", "1E+07"},
        {"3", "Kneewall2", "100000", "1E+07"},
        {"1", "Span", "100000", "1E+07", 1, kSixteenth, "Spacing=100000\r\n"},
        {"4", "Span2", "100000", "1E+07"},
        {"4", "Overhang2", "100000", "1E+07"},
        // The dual slope's rear rezude takes its own locks (the unequal span valley's long
        // valley the short one's).
        {"4", "Heel2", "-100000", "-1E+07", 1, kSixteenth, "HeelLocked2=1\r\n"},
        {"4", "Seat2", "100000", "1E+07", 1, kSixteenth, "SeatLocked2=1\r\n"},
        // A bay dimension at the longest builds no bay with the others' defaults (a face
        // wider than the back, crossing hips): two of the others are left not entered.
        {"5", "Projection", "100000", "1E+07", 1, kSixteenth, "Face=0\r\nBack=0\r\n"},
        {"5", "Face", "100000", "1E+07", 1, kSixteenth, "Projection=0\r\nBack=0\r\n"},
        {"5", "Back", "100000", "1E+07", 1, kSixteenth, "Projection=0\r\nFace=0\r\n"},
        // The dutch end's face and back twice the main run, 2 x 50000 = 100000 (2 x 5000000 =
        // 10^7 mm); the dutch run no longer than the main run.
        {"8", "Span", "50000", "5000000"},
        {"8", "Projection", "50000", "5000000", 1, kSixteenth, "Span=50000\r\n", "Span=5000000\r\n"},
        {"8", "Face", "100000", "1E+07", 1, kSixteenth, "Span=50000\r\n", "Span=5000000\r\n"},
        {"8", "Back", "100000", "1E+07", 1, kSixteenth, "Span=50000\r\n", "Span=5000000\r\n"},
        {"0", "Slope", "600", "50000", 1, kPlace},
        {"0", "Slope", "0.012", "1", -1, kPlace},
        // The steepest hip end over the main slope's 1: a run of 1 keeps the run and overhang
        // times that ratio within the four longest lengths a hip end of its own slope may reach.
        {"1", "HipEndSlope", "600", "50000", 1, kPlace, "Span=1\r\nOverhang=0\r\n"},
        {"1", "HipEndSlope", "0.012", "1", -1, kPlace, "Span=1\r\nOverhang=0\r\n"},
        {"4", "Slope2", "600", "50000", 1, kPlace},
        {"10", "Slope2", "0.012", "1", -1, kPlace},
        {"0", "Thickness", "100", "2540"},
        {"0", "Depth", "100", "2540"},
        {"0", "HipValThickness", "100", "2540"},
        {"0", "HipValDepth", "100", "2540"},
        {"0", "FasciaThickness", "100", "2540"},
        {"0", "FasciaHeight", "100", "2540"},
        {"0", "RidgeThickness", "100", "2540"},
        {"0", "RidgeDepth", "100", "2540"},
        {"4", "Thickness2", "100", "2540"},
        {"4", "Depth2", "100", "2540"},
        {"10", "HipValThickness2", "100", "2540"},
        {"10", "HipValDepth2", "100", "2540"},
        {"4", "FasciaThickness2", "100", "2540"},
        {"4", "FasciaHeight2", "100", "2540"},
        {"4", "RidgeThickness2", "100", "2540"},
        {"4", "RidgeDepth2", "100", "2540"},
        // At 90 degrees the back is the face (face + 2 x projection x tan 0): both 96" (2438 mm).
        {"5", "BayAngle", "90", "90", 1, kPlace, "Face=96\r\nBack=96\r\n", "Face=2438\r\nBack=2438\r\n"},
        {"8", "BayAngle", "90", "90", 1, kPlace},
        // Texts as the fields show them: 8333'-4" is 100000"; the upper fascia within the
        // deepest rezude.
        {"1", "Spacing", "8333'-4\"", "10000000 mm", 0},
        {"11", "Span2", "8333'-4\"", "10000000 mm", 0},
        {"13", "UpperSpan", "8333'-4\"", "10000000 mm", 0},
        {"13", "LowerSpan", "8333'-4\"", "10000000 mm", 0},
        {"13", "UpperHeight", "8333'-4\"", "10000000 mm", 0},
        {"13", "LowerHeight", "8333'-4\"", "10000000 mm", 0},
        {"13", "UpperFascia", "100\"", "2540", 0, kSixteenth, "Depth=100\r\n"},
    };
    const ApplyStep steps[] = {ApplyStep::BayDimensions, ApplyStep::FirstRezude,  ApplyStep::Locks,
                               ApplyStep::HipLayout,     ApplyStep::HipEnd,       ApplyStep::SecondRezude,
                               ApplyStep::DutchEnd,      ApplyStep::BlindValley,  ApplyStep::Kneewalls,
                               ApplyStep::GambrelFields, ApplyStep::LastCommon};
    platform::RecordingPrompts prompts;
    for (const Bound& b : bounds) {
        for (const bool metric : {false, true}) {
            const std::string value = metric ? b.millimetres : b.inches;
            SCOPED_TRACE(std::string("RezudeType ") + b.type + ", " + b.key + "=" + value);
            std::string beside = metric && b.besideMetric ? b.besideMetric : b.beside;
            // The metric upper fascia stands within the deepest metric rezude.
            if (metric && std::string(b.key) == "UpperFascia")
                beside = "Depth=2540\r\n";
            const std::string head = std::string("[Settings]\r\nUnits=") + (metric ? "1" : "0") +
                                     "\r\nRezudeType=" + b.type + "\r\n" + beside;
            const auto read = Read(head + b.key + "=" + value + "\r\n");
            const auto* f = std::get_if<ProjectFile>(&read);
            ASSERT_NE(f, nullptr) << std::get<ProjectRefusal>(read).text;

            document::DocumentState state;
            state.Rezude1 = std::make_unique<CRezude>();
            state.Rezude2 = std::make_unique<CRezude>();
            state.RoofType = f->roofType;
            state.SlopeDenominator = metric ? 1000 : 12;
            state.MzrConverter1.SetBaseUnits(metric ? controls::MillimeterBase : controls::InchBase);
            document::MemoryPanelFields panel{'.'};
            // The metric fields show whole millimetres, as the unit switch gives them.
            if (metric) {
                panel.Converter().SetBaseUnits(controls::MillimeterBase);
                panel.Converter().SetUnits(controls::Millimeters);
                panel.Converter().SetDecimalPlaces(0);
            }
            document::Document doc{state, panel, prompts};
            for (const ApplyStep step : steps)
                document::ApplyKeys(doc, *f, step);
            std::string saved;
            for (const document::ProjectEntry& entry : document::CaptureProject(doc))
                if (entry.key == b.key)
                    saved = entry.value;
            EXPECT_EQ(saved, value);

            const auto again = Read(head + b.key + "=" + saved + "\r\n");
            const auto* back = std::get_if<ProjectFile>(&again);
            ASSERT_NE(back, nullptr) << std::get<ProjectRefusal>(again).text;
            EXPECT_EQ(back->Text(b.key), f->Text(b.key));

            if (b.past == 0)
                continue;
            const double bound = f->Number(b.key);
            const double step = metric ? 1 : b.step;
            const double away = b.past > 0 ? std::copysign(1.0, bound) : -1.0;
            const auto fileWith = [&](double number) {
                char text[32];
                std::snprintf(text, sizeof text, "%.9g", number);
                return head + b.key + "=" + text + "\r\n";
            };
            // Within half a unit past the bound: shown, and taken, as the bound.
            const auto within = Read(fileWith(bound + away * 0.4 * step));
            const auto* near = std::get_if<ProjectFile>(&within);
            ASSERT_NE(near, nullptr) << std::get<ProjectRefusal>(within).text;
            EXPECT_EQ(near->Number(b.key), static_cast<float>(bound));
            // The next value the field shows past the bound.
            EXPECT_TRUE(std::holds_alternative<ProjectRefusal>(Read(fileWith(bound + away * step))));
        }
    }
}

} // namespace
