// Figures a carpenter can cut, through the real main window: an entry that would leave a
// member no seat, no heel or no run is refused on the status line with the bound, the field
// keeping what it held; a roof that comes to hold one another way (a roof type chosen over what
// the panel holds, a project an earlier program saved) shows it, prints it and exports it with
// why in place of the figure, and says what to change. Every bound is worked out by hand in
// its case (figures/cut_faults.h says how).
#include <QFile>

#include <string>
#include <vector>

#include "app/menu_table.h"
#include "tests/support/file_bytes.h"
#include "tests/support/page_texts.h"
#include "window_driver.h"

namespace e2e_test {
namespace {

class CutFigures : public WindowDriver {
protected:
    CutFigures() { painted = false; }

    std::string Status() { return window->StatusBarText(); }
    void Click(QWidget& box)
    {
        QTest::mouseClick(&box, Qt::LeftButton, {}, box.rect().center());
        QApplication::processEvents();
    }
    void TypeDegreesOf(int index, const std::string& text)
    {
        TypeInto(Panel().cboDegrees(index).lineEdit(), text, Qt::Key_Return);
    }

    // The texts of the page of the view tab shown, printed.
    std::vector<std::string> PageTexts()
    {
        std::vector<std::string> out;
        sparvik_test::PageTextsSeen seen;
        PrintTo(Scratch("cut.pdf"));
        for (const platform::PageText& t : seen.texts)
            out.push_back(t.text.toStdString());
        return out;
    }
    // The DXF file of the view tab shown.
    std::string Dxf()
    {
        const std::string file = Scratch("cut.dxf");
        QFile::remove(QString::fromStdString(file));
        ExportTo(file);
        return sparvik_test::ReadBytes(file);
    }
    static bool Holds(const std::vector<std::string>& texts, const std::string& text)
    {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // A DXF text entity's text, as its group 1 line holds it.
    static bool DxfHolds(const std::string& dxf, const std::string& text)
    {
        return dxf.find("\n  1\r\n" + text + "\r\n") != std::string::npos;
    }
    // No text of the page reads as a length below 0 ("= -" or a bare "-" before a figure).
    static std::vector<std::string> Negative(const std::vector<std::string>& texts)
    {
        std::vector<std::string> out;
        for (const std::string& t : texts)
            if (t.find("= -") != std::string::npos || (t.size() > 1 && t[0] == '-' && std::isdigit(t[1])))
                out.push_back(t);
        return out;
    }

    // The metric valley of 592/1000 over a run of 4360 with a 589 overhang and 19 x 235
    // commons: their plumb cut 235 sqrt(1 + 0.592^2) = 273.09, the heel two thirds of it,
    // 182.06 (182 shown). The valley rises 592 per 1414.2135 of its run: its plumb cut is
    // sqrt(1 + 0.41861^2) = 1.08408 times its depth, and it takes 182.06 / 1.08408 = 167.94, at
    // least 168 mm, to seat the heel; 89 mm leaves a seat of (96.48 - 182.06) x 1000 / 592 x
    // sqrt 2 = -204.
    void MetricValley()
    {
        StartIn(true);
        ChooseRoof("Valley");
        TypeSlope(Panel().LWSlope(0), "592", "1000");
        TypeLength(Panel().FtSpan(0), "4360");
        TypeLength(Panel().FtOverhang(0), "589");
        TypeSlope(Panel().LWRezude(0), "19", "235");
    }
    static constexpr const char* kMetricValleyReason =
        "The valley rezude (89 mm) is too shallow for the common's heel (182 mm): at least 168 mm";
};

TEST_F(CutFigures, AnEntryThatLeavesAMemberNoSeatIsRefusedWithItsBound)
{
    // The metric valley: 29 x 89 refused, the combo and the rezude keeping 38 x 184; 168 taken,
    // 167 then refused.
    MetricValley();
    const float depth = R1().HipValDepth();
    TypeSlope(Panel().LWHipVal(), "29", "89");
    EXPECT_EQ(Status(), std::string(kMetricValleyReason) + ": the lumber size was not changed.");
    EXPECT_EQ(R1().HipValDepth(), depth);
    EXPECT_EQ(Panel().LWHipVal().RightValue(), depth);
    TypeSlope(Panel().LWHipVal(), "29", "168");
    EXPECT_EQ(R1().HipValDepth(), 168.0f);
    TypeSlope(Panel().LWHipVal(), "29", "167");
    EXPECT_EQ(R1().HipValDepth(), 168.0f);
    EXPECT_EQ(Status(),
              "The valley rezude (167 mm) is too shallow for the common's heel (182 mm): at least 168 mm: the lumber "
              "size was not changed.");

    // The imperial dutch hip of 15.5/12, main run 18'-3 3/8", overhang 1 1/8", commons
    // 1 1/2" x 7 1/4": the heel 7.25 sqrt(1 + (15.5/12)^2) x 2/3 = 7.8954 (7 7/8"); the dutch
    // hip runs 12 / cos 45 = 16.9706 per foot of the common, rising 0.91334 per unit, so its
    // plumb cut is 1.35433 times its depth; it drops 0.375 x 0.91334 = 0.3425 below the heel
    // and needs 7.5529 / 1.35433 = 5.5769, at least 5 5/8", where 5 1/2" left it -1/8" of seat.
    StartIn(false);
    ChooseRoof("Dutch Hip");
    TypeSlope(Panel().LWSlope(0), "15.5", "12");
    TypeLength(Panel().FtSpan(0), "18'-3 3/8\"");
    TypeLength(Panel().FtOverhang(0), "1 1/8\"");
    TypeSlope(Panel().LWRezude(0), "1 1/2", "7 1/4");
    TypeSlope(Panel().LWHipVal(), "3/4", "5 1/2");
    EXPECT_EQ(Status(), "The hip rezude (5 1/2\") is too shallow for the common's heel (7 7/8\"): at least 5 5/8\": the "
                        "lumber size was not changed.");
    TypeSlope(Panel().LWHipVal(), "3/4", "5 5/8");
    EXPECT_EQ(State().Rezude2->HipValDepth(), 5.625f);
}

TEST_F(CutFigures, AHeelTooDeepForABastardHipIsRefused)
{
    // 16/12 main, 11/12 end, run 18'-7", overhang 1'-4 1/4", commons and hip 1 1/2" x 7 1/4":
    // the hip end's common, of the commons' lumber, has a plumb cut of 7.25 sqrt(1 + (11/12)^2)
    // = 9.8351, at most 9 13/16" of heel; the hip, rising 16 / sqrt(1 + (16/11)^2) = 9.0645 per
    // 12, 7.25 x 1.25323 = 9.0859 plumb, dropped 0.75 cos 34.51 x 16/12 = 0.8240, seats that too
    // (9.8125 - 0.8240 = 8.99).
    StartIn(false);
    ChooseRoof("Hip");
    TypeSlope(Panel().LWSlope(0), "16", "12");
    TypeSlope(Panel().LWSlope(2), "11", "12");
    TypeLength(Panel().FtSpan(0), "18'-7\"");
    TypeLength(Panel().FtOverhang(0), "1'-4 1/4\"");
    TypeSlope(Panel().LWRezude(0), "1 1/2", "7 1/4");
    TypeSlope(Panel().LWHipVal(), "1 1/2", "7 1/4");
    ASSERT_EQ(R1().RezudeType(), 16);
    Click(Panel().chkHeel(0));
    const float heel = R1().Heel();
    TypeLength(Panel().FtHeel(0), "10 1/2\"");
    EXPECT_EQ(Status(), "The heel (10 1/2\") is too deep for the hip end's common: at most 9 13/16\": the heel was not "
                        "changed.");
    EXPECT_EQ(R1().Heel(), heel);
    TypeLength(Panel().FtHeel(0), "9 13/16\"");
    EXPECT_EQ(R1().Heel(), 9.8125f);
}

TEST_F(CutFigures, AnAdditionTooFlatForItsSpanIsRefused)
{
    // Imperial, in degrees: the main roof at 44.48 (12 tan 44.48 = 11.7841), the span 4'-3 15/16"
    // (51.9375"). Valley plates 1 1/2" thick rise 1.5 sqrt(1 + 0.98201^2) = 2.1023 across the
    // main roof; at an addition of 1 degree (0.20946 per 12) its jacks lose 12 x 2.1023 /
    // 0.20946 = 120.44 of run at each side, more than half the span: the adjusted span 51.94 -
    // 2 x 120.44 + 2 x 59.13 = -70.69. The span takes 2 x 120.44 + 1.5 = 242.38, at least
    // 20'-2 7/16"; or the addition 24 x 2.1023 / (51.9375 - 1.5) = 1.00036 per 12, atan(1.00036
    // / 12) = 4.765, at least 4.77 degrees.
    StartIn(false);
    window->RunCommand(kSettingsDegrees);
    ChooseRoof("Blind Valley");
    TypeDegreesOf(0, "30");
    TypeDegreesOf(2, "44.48");
    TypeLength(Panel().FtSpan(0), "4'-3 15/16\"");
    const float addition = R1().Slope();
    TypeDegreesOf(0, "1");
    EXPECT_EQ(Status(), "The addition's span (4'-3 15/16\") is too short for its slope: at least 20'-2 7/16\", or an "
                        "addition of at least 4.77\xC2\xBA: the slope was not changed.");
    EXPECT_EQ(R1().Slope(), addition);
    TypeDegreesOf(0, "4.77");
    EXPECT_NEAR(R1().degrees(), 4.77f, 1e-5);
}

TEST_F(CutFigures, ARunShorterThanItsAllowanceIsRefused)
{
    // A metric gable's commons lose half the 38 mm ridge board at the ridge: at 19 mm their
    // adjusted run is 0, the ridge cut at the wall line over a birdsmouth left no seat. The run
    // named must also hold the seat at a new window's 100/1000 and default heel on 38 x 184
    // commons, 184 / 3 x sqrt(1.01) / 0.1 = 616.39 mm: at least 19 + 616.39 = 635.39, 636 mm;
    // at 635 the run holds no seat past it and the seat's rule refuses it.
    StartIn(true);
    const float run = R1().Span();
    TypeLength(Panel().FtSpan(0), "10");
    EXPECT_EQ(Status(), "The run (10 mm) is too short for the ridge allowances: at least 636 mm: the run was not changed.");
    EXPECT_EQ(R1().Span(), run);
    TypeLength(Panel().FtSpan(0), "19");
    EXPECT_EQ(Status(), "The run (19 mm) is too short for the ridge allowances: at least 636 mm: the run was not changed.");
    EXPECT_EQ(R1().Span(), run);
    TypeLength(Panel().FtSpan(0), "635");
    EXPECT_EQ(R1().Span(), run);
    TypeLength(Panel().FtSpan(0), "636");
    EXPECT_EQ(R1().Span(), 636.0f);
}

// A metric gable of run 600 under a 38 mm ridge board (adjusted run 581) on 38 x 184 commons
// at the default heel: at 10/1000 the seat, a third of the plumb cut 184 sqrt(1 + 0.01^2) =
// 184.0092 over 0.01, is 6134 mm and runs past the ridge cut. It ends within the run at a heel
// of 184.0092 - 581 x 0.01 = 178.20 (179 mm), or a slope of atan(61.333 / sqrt(581^2 -
// 61.333^2)) = 6.0597 degrees (6.06); 107/1000 leaves a seat of 576 mm and is taken.
TEST_F(CutFigures, ASeatLongerThanItsRunIsRefused)
{
    StartIn(true);
    TypeSlope(Panel().LWRezude(0), "38", "184");
    TypeSlope(Panel().LWSlope(0), "107", "1000");
    TypeLength(Panel().FtSpan(0), "600");
    ASSERT_EQ(R1().Span(), 600.0f);
    ASSERT_EQ(R1().RidgeThickness(), 38.0f);
    TypeSlope(Panel().LWSlope(0), "10", "1000");
    EXPECT_EQ(Status(), "The common's seat (6134 mm) is longer than its run to the ridge cut (581 mm): a heel of at "
                        "least 179 mm, or a slope of at least 6.06\xC2\xBA: the slope was not changed.");
    EXPECT_EQ(R1().Slope(), 107.0f);
}

// The gable at 50/1000 on a run of 20 mm (adjusted run 1): its seat, a third of the plumb cut
// 184 sqrt(1.0025) = 184.2299 over 0.05, is 1228.2 mm. The heel it would take, 184.2299 - 1 x
// 0.05, is 185 mm as the field shows it, deeper than the plumb cut: the run named instead is
// 20 + 1228.2 - 1 = 1247.2, at least 1248 mm, and typed it is taken.
TEST_F(CutFigures, ASeatNoHeelCanHoldNamesTheRunThatHoldsIt)
{
    StartIn(true);
    TypeSlope(Panel().LWRezude(0), "38", "184");
    TypeSlope(Panel().LWSlope(0), "50", "1000");
    ASSERT_EQ(R1().Slope(), 50.0f);
    ASSERT_EQ(R1().RidgeThickness(), 38.0f);
    const float run = R1().Span();
    TypeLength(Panel().FtSpan(0), "20");
    EXPECT_EQ(Status(), "The common's seat (1228 mm) is longer than its run to the ridge cut (1 mm): a run of at "
                        "least 1248 mm: the run was not changed.");
    EXPECT_EQ(R1().Span(), run);
    TypeLength(Panel().FtSpan(0), "1248");
    EXPECT_EQ(R1().Span(), 1248.0f);
}

// The same gable saved by an earlier program at 10/1000 opens with its one message; its page
// and file write why in place of the seat.
TEST_F(CutFigures, AProjectWhoseSeatRunsPastItsRunOpensSayingSo)
{
    StartIn(true);
    const std::string file = Scratch("seat.rft");
    sparvik_test::WriteBytes(file, "[Settings]\r\nUnits=1\r\nRezudeType=0\r\nSlope=10\r\nSpan=600\r\n"
                                   "Thickness=38\r\nDepth=184\r\nRidgeThickness=38\r\n");
    const std::size_t before = Errors().size();
    OpenProject(file);
    ASSERT_EQ(Errors().size(), before + 1);
    EXPECT_EQ(Errors().back(), "Load Rezude: The common's seat (6134 mm) is longer than its run to the ridge cut (581 "
                               "mm): a heel of at least 179 mm, or a slope of at least 6.06\xC2\xBA; the figures no "
                               "one can cut are not shown");
    ClickTab(*window->viewTabs(), 0);
    const std::vector<std::string> page = PageTexts();
    EXPECT_TRUE(Holds(page, "Seat = (seat too long)")) << testing::PrintToString(page);
    EXPECT_FALSE(Holds(page, "Seat = 6134 mm"));
    const std::string dxf = Dxf();
    EXPECT_TRUE(DxfHolds(dxf, "Seat = (seat too long)"));
    EXPECT_EQ(dxf.find("Seat = 6134"), std::string::npos);
}

// The value tables that give a seat as its field shows it write why in place of one past its
// run. A metric dual slope saved by an earlier program, its front as the gable above at
// 107/1000 over 600 (a seat of 576 within its 581) and its rear at 10/1000 over 600 (a seat of
// 6134 past its 581): the Design's file writes why for the rear's seat and the front's as its
// field shows it. A metric bastard hip whose main roof is at 10/1000 over 600 (its end at
// 12/1000): its common's seat, 6134, runs past its 581 too, and the bastard hip's page and file
// write why in its row (the Hip Rezude tab).
TEST_F(CutFigures, ValueTablesWriteWhyInPlaceOfASeatPastItsRun)
{
    StartIn(true);
    const std::string dual = Scratch("dual.rft");
    sparvik_test::WriteBytes(dual, "[Settings]\r\nUnits=1\r\nRezudeType=4\r\nSlope=107\r\nSpan=600\r\n"
                                   "Thickness=38\r\nDepth=184\r\nRidgeThickness=38\r\nSlope2=10\r\nSpan2=600\r\n"
                                   "Thickness2=38\r\nDepth2=184\r\nRidgeThickness2=38\r\n");
    OpenProject(dual);
    ASSERT_EQ(State().Rezude2->Slope(), 10.0f);
    ASSERT_EQ(State().Rezude2->Span(), 600.0f);
    ClickTab(*window->viewTabs(), 0);
    std::string dxf = Dxf();
    EXPECT_TRUE(DxfHolds(dxf, "Rear Seat = (seat too long)"));
    EXPECT_EQ(dxf.find("Rear Seat = 6134"), std::string::npos);
    EXPECT_TRUE(DxfHolds(dxf, "Front Seat = 576 mm"));

    Start();
    const std::string bastard = Scratch("bastard.rft");
    sparvik_test::WriteBytes(bastard, "[Settings]\r\nUnits=1\r\nRezudeType=12\r\nSlope=10\r\nHipEndSlope=12\r\n"
                                      "Span=600\r\nThickness=38\r\nDepth=184\r\nRidgeThickness=38\r\n");
    OpenProject(bastard);
    ASSERT_EQ(R1().Slope(), 10.0f);
    int tab = -1;
    for (int i = 0; i < window->viewTabs()->TabCount(); ++i)
        if (window->viewTabs()->TabCaption(i) == "Hip Rezude")
            tab = i;
    ASSERT_GE(tab, 0);
    ClickTab(*window->viewTabs(), tab);
    const std::vector<std::string> page = PageTexts();
    EXPECT_TRUE(Holds(page, "Common Seat = (seat too long)")) << testing::PrintToString(page);
    dxf = Dxf();
    EXPECT_TRUE(DxfHolds(dxf, "Common Seat = (seat too long)"));
    EXPECT_EQ(dxf.find("Common Seat = 6134"), std::string::npos);
}

// The commons of a metric dutch hip and unequal span valley at 10/1000 over 600 on 38 x 184 at
// the default heel: a seat of (184 sqrt(1 + 0.01^2) / 3) / 0.01 = 6134 mm past the 581 of the
// run less the 19 of half the ridge board; a bay's over its projection of 700 (less the ledger's
// 38) likewise. Every tab's page and file write why in each seat
// row that gives the commons' seat (the plan's table, the dutch common's and dutch hip's legends,
// the bay's sheets), never the 6134.
TEST_F(CutFigures, EveryTabWritesWhyInPlaceOfACommonSeatPastItsRun)
{
    const struct {
        const char* name;
        const char* keys;
    } roofs[] = {
        {"dutch hip", "RezudeType=8\r\nSlope=10\r\nSpan=600\r\nSpan2=200\r\nProjection=200\r\nFace=1200\r\n"
                      "Back=1200\r\nBayAngle=90\r\n"},
        {"unequal span valley", "RezudeType=10\r\nSlope=10\r\nSpan=600\r\nSpan2=1200\r\n"},
        {"bay", "RezudeType=5\r\nSlope=10\r\nProjection=700\r\nFace=1400\r\nBack=2800\r\nBayAngle=45\r\n"},
    };
    for (const auto& roof : roofs) {
        SCOPED_TRACE(roof.name);
        StartIn(true);
        const std::string file = Scratch("seat.rft");
        sparvik_test::WriteBytes(file, std::string("[Settings]\r\nUnits=1\r\n") + roof.keys +
                                           "Thickness=38\r\nDepth=184\r\nRidgeThickness=38\r\n");
        OpenProject(file);
        ASSERT_EQ(R1().Slope(), 10.0f) << Status();
        int whys = 0;
        for (int tab = 0; tab < window->viewTabs()->TabCount(); ++tab) {
            SCOPED_TRACE(window->viewTabs()->TabCaption(tab).toStdString());
            ClickTab(*window->viewTabs(), tab);
            const std::string dxf = Dxf();
            EXPECT_EQ(dxf.find("Seat = 6134"), std::string::npos);
            whys += dxf.find("Seat = (seat too long)") != std::string::npos;
            for (const std::string& text : PageTexts())
                EXPECT_EQ(text.find("Seat = 6134"), std::string::npos) << text;
        }
        EXPECT_GT(whys, 0);
    }
}

// A heel locked, then a slope that no longer seats it, then the lock taken off where the heel
// worked out would not fit: each refused, the slope and the lock as they were. The metric
// valley, its heel locked at 90 and valley 29 x 89: at 592/1000 the valley's plumb cut 96.48
// seats it; at 100/1000, 89 sqrt(1 + (100/1414.2135)^2) = 89.22 does not (it takes 90 / 1.0025
// = 89.78, 90 mm); unlocked the heel would be two thirds of the commons' plumb cut, 182.
TEST_F(CutFigures, SequencesKeepWhatTheyHeld)
{
    MetricValley();
    Click(Panel().chkHeel(0));
    TypeLength(Panel().FtHeel(0), "90");
    TypeSlope(Panel().LWHipVal(), "29", "89");
    ASSERT_EQ(R1().HipValDepth(), 89.0f);
    TypeSlope(Panel().LWSlope(0), "100", "1000");
    EXPECT_EQ(Status(), "The valley rezude (89 mm) is too shallow for the common's heel (90 mm): at least 90 mm: the "
                        "slope was not changed.");
    EXPECT_EQ(R1().Slope(), 592.0f);
    Click(Panel().chkHeel(0));
    EXPECT_EQ(Status(), std::string(kMetricValleyReason) + ": the heel was not changed.");
    EXPECT_EQ(Panel().chkHeel(0).Value(), 1);
    EXPECT_TRUE(R1().HeelLocked());
    EXPECT_TRUE(State().Checked(document::Mark::mnuSettingsHeelLocked));
    EXPECT_EQ(R1().Heel(), 90.0f);
}

// A roof type chosen over lumber the roof before took: a hip at 12/12 seats its 1 1/2" x
// 5 1/2" hip (plumb cut 5.5 sqrt 1.5 = 6.736, the heel 7.25 sqrt 2 x 2/3 = 6.8354 less its
// drop 0.75 x 12 / 16.97 = 0.530), a valley of that lumber does not: it needs 6.8354 / 1.22474
// = 5.581, at least 5 5/8". The valley is shown with why in place of its heel and seat, on the
// page and in the DXF file, and the status line says what to change; saved and opened again,
// one message says it. Opened after it, a roof that can be cut says nothing.
TEST_F(CutFigures, ARoofChosenOverWhatItCannotCutSaysWhy)
{
    const std::string reason =
        "The valley rezude (5 1/2\") is too shallow for the common's heel (6 13/16\"): at least 5 5/8\"";
    StartIn(false);
    ChooseRoof("Hip");
    TypeSlope(Panel().LWSlope(0), "12", "12");
    TypeSlope(Panel().LWRezude(0), "1 1/2", "7 1/4");
    TypeSlope(Panel().LWHipVal(), "1 1/2", "5 1/2");
    ASSERT_EQ(R1().HipValDepth(), 5.5f);
    const std::string clean = Scratch("clean.rft");
    SaveProjectAs(clean);
    ChooseRoof("Valley");
    EXPECT_EQ(Status(), reason + "; the figures no one can cut are not shown");
    ClickTab(*window->viewTabs(), 1);
    const std::vector<std::string> page = PageTexts();
    EXPECT_TRUE(Holds(page, "Valley Seat = (valley too shallow)")) << testing::PrintToString(page);
    EXPECT_TRUE(Holds(page, "Valley Heel = (valley too shallow)"));
    // The valley's heel dimension says it too, in the room of the length.
    EXPECT_TRUE(Holds(page, "(no seat)"));
    EXPECT_EQ(Negative(page), std::vector<std::string>{});
    const std::string dxf = Dxf();
    EXPECT_TRUE(DxfHolds(dxf, "Valley Seat = (valley too shallow)"));
    EXPECT_TRUE(DxfHolds(dxf, "(no seat)"));
    EXPECT_EQ(dxf.find("= -"), std::string::npos);

    const std::string file = Scratch("valley.rft");
    SaveProjectAs(file);
    Start();
    const std::size_t before = Errors().size();
    OpenProject(file);
    const std::vector<std::string> errors = Errors();
    ASSERT_EQ(errors.size(), before + 1);
    EXPECT_EQ(errors.back(), "Load Rezude: " + reason + "; the figures no one can cut are not shown");
    EXPECT_EQ(R1().HipValDepth(), 5.5f) << "the project's lumber is kept";
    ClickTab(*window->viewTabs(), 1);
    EXPECT_TRUE(Holds(PageTexts(), "Valley Seat = (valley too shallow)"));

    // The lumber the message names mends it; another project opened after says nothing.
    TypeSlope(Panel().LWHipVal(), "1 1/2", "5 5/8");
    EXPECT_EQ(R1().HipValDepth(), 5.625f);
    EXPECT_FALSE(Holds(PageTexts(), "Valley Seat = (valley too shallow)"));
    OpenProject(file);
    OpenProject(clean);
    EXPECT_EQ(Errors().size(), before + 2);
    EXPECT_FALSE(Holds(PageTexts(), "Hip Seat = (hip too shallow)"));
}

// The status line says the fault the roof holds now. The valley above, chosen over the hip's
// 1 1/2" x 5 1/2" lumber at 12/12, then given 11/12, which keeps the fault (an entry is refused
// only for a fault the roof had not): the commons' plumb cut 7.25 sqrt(1 + (11/12)^2) =
// 9.83512, the heel two thirds of it, 6.55675 (6 9/16"); the valley's plumb cut per depth
// sqrt(1 + 11^2 / 288) = 1.19170 gives 6.55433, short of the heel, and it takes 6.55675 /
// 1.19170 = 5.50204, at least 5 9/16". At 6/12 the heel 7.25 sqrt 1.25 x 2/3 = 5.40380 is
// less than the valley's 5.5 sqrt(1 + 36 / 288) = 5.83363: no fault, and nothing is said.
TEST_F(CutFigures, AnEntryTakenOnARoofThatCannotBeCutSaysItsFaultAsItStands)
{
    StartIn(false);
    ChooseRoof("Hip");
    TypeSlope(Panel().LWSlope(0), "12", "12");
    TypeSlope(Panel().LWRezude(0), "1 1/2", "7 1/4");
    TypeSlope(Panel().LWHipVal(), "1 1/2", "5 1/2");
    ChooseRoof("Valley");
    ASSERT_EQ(Status(), "The valley rezude (5 1/2\") is too shallow for the common's heel (6 13/16\"): at least "
                        "5 5/8\"; the figures no one can cut are not shown");
    TypeSlope(Panel().LWSlope(0), "11", "12");
    EXPECT_EQ(R1().Slope(), 11.0f) << "the fault was there before: the entry is taken";
    EXPECT_EQ(Status(), "The valley rezude (5 1/2\") is too shallow for the common's heel (6 9/16\"): at least "
                        "5 9/16\"; the figures no one can cut are not shown");
    TypeSlope(Panel().LWSlope(0), "6", "12");
    EXPECT_EQ(R1().Slope(), 6.0f);
    EXPECT_EQ(Status(), "");
}

// A file of the previous version holding the metric valley of 29 x 89 mm opens as saved, one
// message naming the member and the bound, and no figure of the valley's seat is printed or
// exported: its rows and its heel's dimension say why.
TEST_F(CutFigures, AProjectHoldingAFigureNoOneCanCutOpensSayingSo)
{
    StartIn(true);
    const std::string file = Scratch("old.rft");
    sparvik_test::WriteBytes(file, "[Settings]\r\nUnits=1\r\nRezudeType=2\r\nSlope=592\r\nSpan=4360\r\n"
                                   "Overhang=589\r\nThickness=19\r\nDepth=235\r\nHipValThickness=29\r\n"
                                   "HipValDepth=89\r\n");
    const std::size_t before = Errors().size();
    OpenProject(file);
    ASSERT_EQ(Errors().size(), before + 1);
    EXPECT_EQ(Errors().back(),
              std::string("Load Rezude: ") + kMetricValleyReason + "; the figures no one can cut are not shown");
    EXPECT_EQ(R1().HipValDepth(), 89.0f);
    EXPECT_EQ(State().m_FilePath, file);
    for (int tab : {0, 1}) {
        SCOPED_TRACE(tab);
        ClickTab(*window->viewTabs(), tab);
        const std::vector<std::string> page = PageTexts();
        EXPECT_TRUE(Holds(page, "Valley Seat = (valley too shallow)"));
        EXPECT_EQ(Negative(page), std::vector<std::string>{});
        const std::string dxf = Dxf();
        EXPECT_TRUE(DxfHolds(dxf, "Valley Seat = (valley too shallow)"));
        EXPECT_EQ(dxf.find("Valley Seat = -"), std::string::npos);
    }
}

// A blind valley of the previous version whose jacks have no run (imperial, main roof 44.48
// degrees, addition 1 degree, span 4'-3 15/16": the adjusted span 51.94 - 2 x 120.44 + 2 x
// 59.13 = -70.69", the jacks' steps 16 x 25.97 / 0.4617 = 75'-0 5/16") opens with its one
// message, and no page or file gives a figure of its jacks: the rows and the members'
// dimensions say why. Its addition's rise is taken as its box shows it, 0.2095: the plates
// take 12 x 2.10233 / 0.2095 = 120.42 of each jack's run, the span at least 2 x 120.42 + 1.5 =
// 242.34, 20'-2 3/8"; the addition's bound as typed, 4.77 degrees.
TEST_F(CutFigures, ABlindValleyWhoseJacksHaveNoRunOpensSayingSo)
{
    StartIn(false);
    const std::string file = Scratch("blind.rft");
    sparvik_test::WriteBytes(file, "[Settings]\r\nUnits=0\r\nRezudeType=11\r\nSlope=0.2094608\r\n"
                                   "Slope2=11.78414\r\nSpan=51.9375\r\n");
    const std::size_t before = Errors().size();
    OpenProject(file);
    ASSERT_EQ(Errors().size(), before + 1);
    EXPECT_EQ(Errors().back(), "Load Rezude: The addition's span (4'-3 15/16\") is too short for its slope: at least "
                               "20'-2 3/8\", or an addition of at least 4.77\xC2\xBA; the figures no one can cut are "
                               "not shown");
    ClickTab(*window->viewTabs(), 0);
    const std::vector<std::string> design = PageTexts();
    EXPECT_TRUE(Holds(design, "Adjusted Span = (span too short)")) << testing::PrintToString(design);
    EXPECT_TRUE(Holds(design, "Jack CommonDiff 16\" = (span too short)"));
    EXPECT_EQ(Negative(design), std::vector<std::string>{});
    for (int tab : {1, 2}) {
        SCOPED_TRACE(tab);
        ClickTab(*window->viewTabs(), tab);
        const std::vector<std::string> page = PageTexts();
        EXPECT_EQ(std::count(page.begin(), page.end(), "(no run)"), 3) << testing::PrintToString(page);
        EXPECT_EQ(Negative(page), std::vector<std::string>{});
        const std::string dxf = Dxf();
        EXPECT_TRUE(DxfHolds(dxf, "Adjusted Span = (span too short)"));
        EXPECT_EQ(dxf.find("= -"), std::string::npos);
    }
}

// A blind valley whose jacks run exactly 0 opens as one whose jacks run below 0. Main roof
// 16/12, addition 1/12, span 5'-1 1/2", plates and ridge 1 1/2": a plate rises 1.5 x 5/3 = 2.5,
// the jacks lose 12 x 2.5 / 1 = 30 of run to it, and half the span, 30.75, less 30 and half
// the ridge leaves 0. The span must pass 2 x 30 + 1.5 = 61.5 (5'-1 9/16"); the addition 1 per
// 12 (24 x 2.5 / 60), atan(1/12) = 4.764 degrees, so at least 4.77. The jack and plate tabs'
// three dimensions say why.
TEST_F(CutFigures, ABlindValleyWhoseJacksRunZeroOpensSayingSo)
{
    StartIn(false);
    const std::string file = Scratch("blind0.rft");
    sparvik_test::WriteBytes(file, "[Settings]\r\nUnits=0\r\nRezudeType=11\r\nSlope=1\r\n"
                                   "Slope2=16\r\nSpan=61.5\r\n");
    const std::size_t before = Errors().size();
    OpenProject(file);
    ASSERT_EQ(Errors().size(), before + 1);
    EXPECT_EQ(Errors().back(), "Load Rezude: The addition's span (5'-1 1/2\") is too short for its slope: at least "
                               "5'-1 9/16\", or an addition of at least 4.77\xC2\xBA; the figures no one can cut are "
                               "not shown");
    for (int tab : {1, 2}) {
        SCOPED_TRACE(tab);
        ClickTab(*window->viewTabs(), tab);
        const std::vector<std::string> page = PageTexts();
        EXPECT_EQ(std::count(page.begin(), page.end(), "(no run)"), 3) << testing::PrintToString(page);
    }
}

// The unit switch carries a locked heel as a length, and the roofs chosen after it judge it so.
// Metric, a heel locked at 180 (a valley of 38 x 184 at 592/1000 seats it, 184 x 1.08408 =
// 199.5), then Imperial: the gable a new window starts with holds the heel as 7 1/16" (180 /
// 25.4 = 7.087), locked. The valley chosen then, at 1/12 on its 2x8 (7.25 sqrt(1 + (1/16.97)^2)
// = 7.2626), seats it and says nothing; a valley of 1 1/2" x 5 1/2" would not: it takes
// 7.0625 / 1.001735 = 7.0503, at least 7 1/16".
TEST_F(CutFigures, AUnitSwitchKeepsAHeelTheRoofsChosenAfterJudge)
{
    MetricValley();
    Click(Panel().chkHeel(0));
    TypeLength(Panel().FtHeel(0), "180");
    ASSERT_EQ(R1().Heel(), 180.0f);
    SwitchUnits(false);
    EXPECT_TRUE(R1().HeelLocked());
    EXPECT_EQ(R1().Heel(), 7.0625f);
    window->SetStatusText({});
    ChooseRoof("Valley");
    EXPECT_EQ(Status(), "");
    TypeSlope(Panel().LWHipVal(), "1 1/2", "5 1/2");
    EXPECT_EQ(Status(), "The valley rezude (5 1/2\") is too shallow for the common's heel (7 1/16\"): at least "
                        "7 1/16\": the lumber size was not changed.");
    EXPECT_EQ(R1().HipValDepth(), 7.25f);
}

// A bay whose dimensions leave its ledger no seat is refused as a bay whose hips cross is, in
// the rule's words. Metric, 1000/1000, commons 38 x 235 (the heel 235 sqrt 2 x 2/3 = 221.56,
// 222 shown), the ridge board the ledger is cut from 38 x 160, face 1000, back 2000. At 60
// degrees the ledger runs 1 / sin 60 per unit of the common, rising 866 per 1000 (plumb cut
// 1.32288 times its depth) and dropping 38 tan 30 x 0.86603 = 19.0: it takes (221.56 - 19.0)
// / 1.32288 = 153.1, which 160 gives. At 30 degrees it rises 500 per 1000 (1.11803) and drops
// 38 tan 60 x 0.5 = 32.9: it takes 188.65 / 1.11803 = 168.74, at least 169 mm.
TEST_F(CutFigures, ABayWhoseLedgerItsAngleLeavesNoSeatIsRefused)
{
    StartIn(true);
    ChooseRoof("Bay Roof");
    TypeSlope(Panel().LWSlope(0), "1000", "1000");
    TypeSlope(Panel().LWRezude(0), "38", "235");
    TypeSlope(Panel().LWRidge(), "38", "160");
    TypeLength(Panel().FtFace(), "1000");
    TypeLength(Panel().FtBack(), "2000");
    TypeLength(Panel().FtBayAngle(), "60");
    ASSERT_EQ(R1().m_BayAngle, 60.0f);
    const std::size_t before = Errors().size();
    TypeLength(Panel().FtBayAngle(), "30");
    ASSERT_EQ(Errors().size(), before + 1);
    EXPECT_EQ(Errors().back(), "Bay Dimensions: The ridge board the ledger is cut from (160 mm) is too shallow for "
                               "the common's heel (222 mm): at least 169 mm.");
    EXPECT_EQ(R1().m_BayAngle, 0.0f) << "the bay refused holds no bay";
}

} // namespace

// A metric dutch hip at 500/1000 on 38 x 184 commons, the heel locked at 0: the main commons
// keep it (plumb cut 184 sqrt(1 + 0.5^2) = 205.72, their seat 205.72 / 0.5 = 411 mm), the dutch
// end's calculation replaces a heel of 0 by two thirds of the plumb cut, 137.15 (137 mm), its
// seat (205.72 - 137.15) / 0.5 = 137.15 (137 mm). The dutch common's and dutch hip's page and
// file give the dutch commons' own heel and seat, never the main commons' 0 and 411.
TEST_F(CutFigures, DutchCommonsGiveTheirOwnHeelWhereTheMainCommonsKeepNone)
{
    StartIn(true);
    const std::string file = Scratch("dutch.rft");
    sparvik_test::WriteBytes(file, std::string("[Settings]\r\nUnits=1\r\nRezudeType=8\r\nSlope=500\r\n"
                                               "Span=3000\r\nSpan2=1000\r\nProjection=1000\r\nFace=6000\r\n"
                                               "Back=6000\r\nBayAngle=90\r\nOverhang=300\r\nHeel=0\r\n"
                                               "HeelLocked=1\r\nThickness=38\r\nDepth=184\r\n"
                                               "RidgeThickness=38\r\n"));
    OpenProject(file);
    ASSERT_EQ(R1().Heel(), 0.0f) << Status();
    const struct {
        const char* tab;
        std::vector<std::string> page, dxf;
    } tabs[] = {
        {"Dutch Common", {"Common Heel = 137 mm", "Common Seat = 137 mm"}, {"Heel = 137", "Seat = 137"}},
        {"Dutch Hip", {"Common Heel = 137 mm", "Common Seat = 137 mm"}, {"Common Heel = 137", "Common Seat = 137"}},
    };
    for (const auto& t : tabs) {
        SCOPED_TRACE(t.tab);
        int tab = -1;
        for (int i = 0; i < window->viewTabs()->TabCount(); ++i)
            if (window->viewTabs()->TabCaption(i) == t.tab)
                tab = i;
        ASSERT_GE(tab, 0);
        ClickTab(*window->viewTabs(), tab);
        const std::vector<std::string> page = PageTexts();
        for (const std::string& text : t.page)
            EXPECT_TRUE(Holds(page, text)) << text << " in " << testing::PrintToString(page);
        const std::string dxf = Dxf();
        for (const std::string& text : t.dxf)
            EXPECT_TRUE(DxfHolds(dxf, text)) << text;
        EXPECT_EQ(dxf.find("Seat = 411"), std::string::npos);
        EXPECT_EQ(dxf.find("Heel = 0"), std::string::npos);
    }
}

// The gambrel's rezudes over the runs its solver gives them. The regular gambrel on flush walls
// over a lower span of 6' with its 10 1/2" overhang: the breaks stand on the half circle of radius 36 + 10.5
// = 46.5, the top run 46.5 / sqrt 2 = 32.8805, the upper span 65.7609 and the bottom run
// (72 - 65.7609) / 2 = 3.1195 (3 1/8"). On 1 1/2" x 11 7/8" at 67.5 degrees the bottom rezude's
// plumb cut is 11.875 / cos 67.5 = 31.0310, its heel half of it and its seat 15.5155 / tan 67.5
// = 6.4268 (6 7/16"), past the run: it fits at a heel of at least 31.0310 - 3.1195 x tan 67.5 =
// 23.4998, 1'-11 1/2". Then on purlins at 12' and no overhang, 6' leaves the bottom its
// 10.54" run less its purlin cut, and the top rezude has no seat; on a flush wall it sits on a level cut as deep as its
// plumb cut, 11.875 / cos 22.5 = 12.8535 over tan 22.5, 31.0310 (2'-7"), past its run of
// 36 / sqrt 2 - 0.75 = 24.7058 (2'-0 11/16"): the lower span that gives it the run is
// 2 x sqrt 2 x (31.0310 + 0.75) = 89.890, 7'-5 15/16" the least shown past it.
TEST_F(CutFigures, AGambrelSeatPastItsRunIsRefusedWithItsBound)
{
    StartIn(false);
    ChooseRoof("Gambrel Roof");
    ASSERT_TRUE(State().Checked(document::Mark::mnuGambrelRegular));
    window->RunCommand(app::MenuItemByName("mnuGambrelWallSupport", -1)->id);
    TypeLength(Panel().FtSpan(0), "12'");
    TypeSlope(Panel().LWRezude(0), "1 1/2", "11 7/8");
    ASSERT_EQ(R1().Depth(), 11.875f);
    TypeLength(Panel().FtSpan(0), "6'");
    EXPECT_EQ(Status(), "The bottom rezude's seat (6 7/16\") is longer than its run to the top cut (3 1/8\"): a heel "
                        "of at least 1'-11 1/2\": the run was not changed.");
    EXPECT_EQ(Panel().FtSpan(0).Text(), "12'-0\"");

    window->RunCommand(app::MenuItemByName("mnuGambrelPurlins", -1)->id);
    ASSERT_TRUE(State().Checked(document::Mark::mnuGambrelPurlins));
    TypeLength(Panel().FtOverhang(0), "0");
    TypeLength(Panel().FtSpan(0), "6'");
    ASSERT_EQ(Panel().FtSpan(0).Text(), "6'-0\"") << Status();
    window->RunCommand(app::MenuItemByName("mnuGambrelWallSupport", -1)->id);
    EXPECT_EQ(Status(), "The top rezude's seat (2'-7\") is longer than its run to the ridge cut (2'-0 11/16\"): a "
                        "lower span of at least 7'-5 15/16\": the gambrel was not changed.");
    EXPECT_TRUE(State().Checked(document::Mark::mnuGambrelPurlins));
    EXPECT_TRUE(State().Rezude2->Purlins());
    // At the bound the top rezude's run, 44.96875 / sqrt 2 - 0.75 = 31.0475, holds its seat.
    TypeLength(Panel().FtSpan(0), "7'-5 15/16\"");
    window->RunCommand(app::MenuItemByName("mnuGambrelWallSupport", -1)->id);
    EXPECT_TRUE(State().Checked(document::Mark::mnuGambrelWallSupport)) << Status();
    EXPECT_FALSE(State().Rezude2->Purlins());
    EXPECT_LE(State().Rezude2->Seat(), State().Rezude2->AdjSpan());
    // A lower span under it, 7'-5 7/8" (a top run of 31.0254), is refused.
    TypeLength(Panel().FtSpan(0), "7'-5 7/8\"");
    EXPECT_EQ(Panel().FtSpan(0).Text(), "7'-5 15/16\"");
    EXPECT_NE(Status().find("The top rezude's seat (2'-7\") is longer than its run to the ridge cut"), std::string::npos)
        << Status();
}

// The custom gambrel of the sampled roofs on flush walls: a lower span of 12' and an upper one
// of 9'-8" leave the bottom rezude a run of 14". At a lower slope of 0.06 degrees (t =
// 0.00104720) the 1 1/2" x 11 7/8" rezude's plumb cut is 11.875007, its heel half of it and
// its seat 5.9375 / t = 5669.9" (472'-5 7/8"). A heel of 11.875007 - 14 t = 11.8603, 11 7/8"
// shown, fits it; at its half heel a slope of t >= 5.9375 / sqrt(14^2 - 5.9375^2) = 0.468310,
// 25.0942 degrees: 25.10 (0.468434) is taken, 25.09 (0.468221) refused.
TEST_F(CutFigures, ACustomGambrelTooFlatForItsSeatIsRefusedWithItsSlope)
{
    StartIn(false);
    ChooseRoof("Gambrel Roof");
    window->RunCommand(app::MenuItemByName("mnuGambrelWallSupport", -1)->id);
    window->RunCommand(app::MenuItemByName("mnuGambrelCustom", -1)->id);
    ASSERT_TRUE(State().Checked(document::Mark::mnuGambrelCustom));
    TypeLength(Panel().FtSpan(0), "12'");
    TypeSlope(Panel().LWRezude(0), "1 1/2", "11 7/8");
    TypeLength(Panel().FtSpan(2), "9'-8\"");
    ASSERT_EQ(R1().Span(), 14.0f) << Status();
    const float slope = R1().Slope();
    TypeDegrees(2, "0.06");
    EXPECT_EQ(Status(), "The bottom rezude's seat (472'-5 7/8\") is longer than its run to the top cut (1'-2\"): a "
                        "heel of at least 11 7/8\", or a lower slope of at least 25.10\xC2\xBA: the slope was not "
                        "changed.");
    EXPECT_EQ(R1().Slope(), slope);
    TypeDegrees(2, "25.09");
    EXPECT_EQ(R1().Slope(), slope);
    EXPECT_NE(Status().find("The bottom rezude's seat"), std::string::npos) << Status();
    TypeDegrees(2, "25.10");
    EXPECT_NEAR(R1().Slope(), 12 * std::tan(25.10 * M_PI / 180), 1e-4) << Status();
    EXPECT_LE(R1().Seat(), R1().AdjSpan());
}

// A regular gambrel an earlier program saved over a lower span of 6' with 1 1/2" x 11 7/8"
// rezudes: the bottom rezude's seat of 6 7/16" past its 3 1/8" run, as worked above. It opens
// saying so, and its seat rows write why on the Design and the bottom rezude's page and file,
// and so does the bottom rezude's heel dimension in place of its 1'-3 1/2" (15.5155).
TEST_F(CutFigures, AGambrelProjectWhoseSeatRunsPastItsRunOpensSayingSo)
{
    StartIn(false);
    const std::string file = Scratch("gambrel.rft");
    sparvik_test::WriteBytes(file, "[Settings]\r\nUnits=0\r\nRezudeType=13\r\nOverhang=10.5\r\nFasciaThickness=1.5\r\n"
                                   "FasciaHeight=5.5\r\nRidgeThickness=1.5\r\nRidgeDepth=7.25\r\nThickness=1.5\r\n"
                                   "Depth=11.875\r\nHeel=15.51544\r\nHeelLocked=0\r\nSeatLocked=0\r\nGambrelType=Regular\r\n"
                                   "Purlins=Wall Supported\r\nLowerSpan=6'-0\"\r\n");
    const std::size_t before = Errors().size();
    OpenProject(file);
    ASSERT_EQ(Errors().size(), before + 1);
    EXPECT_EQ(Errors().back(), "Load Rezude: The bottom rezude's seat (6 7/16\") is longer than its run to the top "
                               "cut (3 1/8\"): a heel of at least 1'-11 1/2\"; the figures no one can cut are not "
                               "shown");
    for (int tab : {0, 1}) {
        ClickTab(*window->viewTabs(), tab);
        const std::vector<std::string> page = PageTexts();
        EXPECT_TRUE(Holds(page, "Seat = (seat too long)")) << tab << testing::PrintToString(page);
        EXPECT_FALSE(Holds(page, "Seat = 6 7/16\"")) << tab;
        const std::string dxf = Dxf();
        EXPECT_TRUE(DxfHolds(dxf, "Seat = (seat too long)")) << tab;
        EXPECT_EQ(dxf.find("Seat = 6 7/16"), std::string::npos) << tab;
        if (tab == 1) {
            EXPECT_TRUE(Holds(page, "(seat too long)")) << testing::PrintToString(page);
            EXPECT_FALSE(Holds(page, "1'-3 1/2\""));
            EXPECT_TRUE(DxfHolds(dxf, "(seat too long)"));
            EXPECT_FALSE(DxfHolds(dxf, "1'-3 1/2\""));
        }
    }
}

// The gambrel chosen after a gable of 12/12 over a 3' run with 1 1/2" x 11 7/8" commons: the regular
// gambrel takes the run as its lower span, its overhang put to 0 (its breaks would stand
// outside the walls), the breaks on the half circle of radius 18, a bottom run of
// 18 - 18 / sqrt 2 = 5.2721 of which the purlin takes 0.75 tan 22.5 = 0.3107: 4.9614
// (4 15/16"). The bottom rezude's seat at half its plumb cut, 15.5155 / tan 67.5 = 6.4268
// (6 7/16"), runs past it; a heel of 31.0310 - 4.9614 x tan 67.5 = 19.0531, 1'-7 1/16", fits it.
TEST_F(CutFigures, AGambrelChosenOverWhatItCannotCutSaysWhy)
{
    StartIn(false);
    ChooseRoof("Common Gable");
    TypeSlope(Panel().LWSlope(0), "12", "12");
    TypeSlope(Panel().LWRezude(0), "1 1/2", "11 7/8");
    TypeLength(Panel().FtSpan(0), "3'");
    ASSERT_EQ(R1().Span(), 36.0f) << Status();
    ChooseRoof("Gambrel Roof");
    ASSERT_TRUE(State().Checked(document::Mark::mnuGambrelPurlins));
    EXPECT_EQ(R1().Overhang(), 0.0f);
    EXPECT_EQ(Status(), "The bottom rezude's seat (6 7/16\") is longer than its run to the top cut (4 15/16\"): a "
                        "heel of at least 1'-7 1/16\"; the figures no one can cut are not shown");
    ClickTab(*window->viewTabs(), 1);
    EXPECT_TRUE(Holds(PageTexts(), "Seat = (seat too long)"));
}
} // namespace e2e_test
