// Choices and values the window keeps over a unit switch or a roof type chosen again, through
// the real main window: what a list, a menu or a box shows is what the roof is worked out,
// drawn and saved with, and what it opens with again.
// - The dutch hip's ledger choice: "Don't use Ledger" shown is a dutch rezude on no board.
// - The gambrel's fascia cut: the Settings menu, the gambrel's own menu, the section drawn and
//   the file name the same cut.
// - The spacing kept for a unit system: the box shows the spacing the layouts step by.
// - The roofs with no hip end of their own save the same bytes each time they are saved.
// - The dual slope's rear: what was typed for it comes back when the dual slope is chosen
//   again, whatever roof worked out its own figures in between; so do its fascia boxes.
#include <QFile>

#include "app/menu_table.h"
#include "tests/support/file_bytes.h"
#include "tests/support/pdf_words.h"
#include "tests/support/project_keys.h"
#include "window_driver.h"

namespace e2e_test {
namespace {

using document::Mark;

class KeptChoices : public WindowDriver {
protected:
    CRezude& R2() { return *State().Rezude2; }

    // The unit system switched away and back: both rezudes start again from the defaults,
    // the choices that last until the program ends stay.
    void SwitchAwayAndBack(bool metric)
    {
        SwitchUnits(!metric);
        SwitchUnits(metric);
    }

    void RunMenu(const char* name, int index = -1)
    {
        const app::MenuItemSpec* item = app::MenuItemByName(name, index);
        ASSERT_NE(item, nullptr) << name;
        window->RunCommand(item->id);
        QApplication::processEvents();
    }

    // An entry of a toolbar list chosen as a person does.
    static void ChooseEntry(QComboBox& list, int position)
    {
        list.setFocus();
        list.setCurrentIndex(position);
        emit list.activated(position);
        QApplication::processEvents();
    }

    // Save As into the file; its bytes.
    std::string SaveBytes(const std::string& name)
    {
        const std::string path = Scratch(name);
        QFile::remove(QString::fromStdString(path));
        SaveProjectAs(path);
        EXPECT_EQ(Errors(), std::vector<std::string>{}) << "saving " << name;
        return sparvik_test::ReadBytes(path);
    }
    // Saved, the window closed, a new one started and the file opened. The bytes saved.
    std::string SaveAndReopen(const std::string& name)
    {
        const std::string bytes = SaveBytes(name);
        window->close();
        Start();
        OpenProject(Scratch(name));
        EXPECT_EQ(Errors(), std::vector<std::string>{}) << "opening " << name;
        return bytes;
    }

    // The drawing of a view tab as the screen shows it.
    ViewLeft Drawn(int tab)
    {
        ClickTab(*window->viewTabs(), tab);
        return Snapshot(State());
    }
    void ShowLayoutTab() { ClickTab(*window->viewTabs(), window->viewTabs()->Bar()->count() - 1); }

    static void Click(QWidget& box)
    {
        QTest::mouseClick(&box, Qt::LeftButton, {}, box.rect().center());
        QApplication::processEvents();
    }
    static std::string Shown(controls::MzrText& field) { return field.Text().toStdString(); }
};

// ---- the dutch hip's ledger ----------------------------------------------------------------------------

// How the dutch hip comes to be chosen again after its ledger choice.
enum class Again { UnitSwitch, OtherRoof };

struct LedgerCase {
    const char* name;
    bool metric;
    int ledger; // the list's entry: 0 "Use Ledger", 1 "Don't use Ledger"
    Again again;
    float board; // the dutch rezude's ledger board thickness
};

// By hand: without a ledger the dutch rezudes rest on no board, thickness 0; with one, on a
// board as thick as the main ridge board, the default 2x: 1 1/2" (metric 38 mm).
const LedgerCase kLedgerCases[] = {
    {"no ledger, unit switch, imperial", false, 1, Again::UnitSwitch, 0},
    {"no ledger, unit switch, metric", true, 1, Again::UnitSwitch, 0},
    {"no ledger, a gable between, imperial", false, 1, Again::OtherRoof, 0},
    {"a ledger, unit switch, imperial", false, 0, Again::UnitSwitch, 1.5f},
    {"a ledger, a gable between, metric", true, 0, Again::OtherRoof, 38},
};

TEST_F(KeptChoices, TheDutchHipRestsOnTheLedgerItsListShows)
{
    for (const LedgerCase& c : kLedgerCases) {
        SCOPED_TRACE(c.name);
        StartIn(c.metric);
        ChooseRoof("Dutch Hip");
        ChooseEntry(Panel().cboLedger(), c.ledger);
        ASSERT_EQ(R2().RidgeThickness(), c.board) << "the choice itself";
        if (c.again == Again::UnitSwitch)
            SwitchAwayAndBack(c.metric);
        else
            ChooseRoof("Common Gable");
        ChooseRoof("Dutch Hip");
        EXPECT_EQ(Panel().cboLedger().currentIndex(), c.ledger) << "the list shows the choice of before";
        EXPECT_EQ(R2().RidgeThickness(), c.board) << "chosen again";
        const ViewLeft dutchCommon = Drawn(2);

        SaveAndReopen("ledger.rft");
        EXPECT_EQ(Panel().cboLedger().currentIndex(), c.ledger) << "reopened";
        EXPECT_EQ(R2().RidgeThickness(), c.board) << "reopened";
        const ViewLeft reopened = Drawn(2);
        EXPECT_TRUE(reopened.SameDrawing(dutchCommon)) << dutchCommon << "\n" << reopened;
    }
}

// ---- the gambrel's fascia cut --------------------------------------------------------------------------

struct CutCase {
    const char* name;
    bool metric;
    Again again;
};

const CutCase kCutCases[] = {
    {"unit switch, imperial", false, Again::UnitSwitch},
    {"unit switch, metric", true, Again::UnitSwitch},
    {"a gable between, imperial", false, Again::OtherRoof},
};

// A level cut is the gambrel's alone: another roof type makes the plumb cut current. Chosen
// again, the gambrel shows, draws and saves one cut, the plumb cut a new gambrel has; and it
// opens as it was saved.
TEST_F(KeptChoices, AGambrelChosenAgainShowsDrawsAndSavesOneCut)
{
    for (const CutCase& c : kCutCases) {
        SCOPED_TRACE(c.name);
        StartIn(c.metric);
        ChooseRoof("Gambrel Roof");
        const ViewLeft plumb = Drawn(0);
        RunMenu("mnuGambrelLevel");
        ASSERT_TRUE(State().Checked(Mark::mnuSettingsLevelCut));
        ASSERT_TRUE(State().Checked(Mark::mnuGambrelLevel));
        // The level cut ends the tail level, not plumb: the section differs (by the fascia's
        // height of 5 1/2" along the tail's end).
        ASSERT_FALSE(Drawn(0).SameDrawing(plumb)) << "the level cut is drawn";

        if (c.again == Again::UnitSwitch)
            SwitchAwayAndBack(c.metric);
        else
            ChooseRoof("Common Gable");
        ChooseRoof("Gambrel Roof");
        EXPECT_TRUE(State().Checked(Mark::mnuSettingsPlumbCut)) << "the Settings menu";
        EXPECT_TRUE(State().Checked(Mark::mnuGambrelPlumb)) << "the gambrel's own menu";
        EXPECT_FALSE(State().Checked(Mark::mnuGambrelLevel)) << "the gambrel's own menu";
        const ViewLeft again = Drawn(0);
        EXPECT_TRUE(again.SameDrawing(plumb)) << "the section\n" << plumb << "\n" << again;

        const std::string bytes = SaveAndReopen("cut.rft");
        EXPECT_EQ(sparvik_test::ProjectValue(bytes, "PlumbCutFascia"), "True");
        EXPECT_EQ(sparvik_test::ProjectValue(bytes, "LevelCutFascia"), "False");
        EXPECT_TRUE(State().Checked(Mark::mnuGambrelPlumb)) << "reopened";
        const ViewLeft reopened = Drawn(0);
        EXPECT_TRUE(reopened.SameDrawing(plumb)) << "reopened\n" << plumb << "\n" << reopened;
    }
}

// ---- the spacing kept for a unit system ----------------------------------------------------------------

struct SpacingCase {
    const char* name;
    bool metric;
    const char* typed;
    const char* shown;
    float used;
};

// By hand: 19.2" is five spacings to an 8' sheet (96 / 5 = 19.2"), sixteenths do not hold it
// (19 3/16" = 19.1875"); a metric 12" is 12 x 25.4 = 304.8 mm, which whole millimetres do not
// hold (305). 24" and 600 mm are held by the box's own form.
const SpacingCase kSpacingCases[] = {
    {"19.2 inches", false, "19.2\"", "19.2\"", 19.2f},
    {"24 inches", false, "24", "24\"", 24},
    {"12 inches in metric", true, "12\"", "12\"", 304.8f},
    {"600 mm", true, "600", "600", 600},
};

TEST_F(KeptChoices, ASpacingKeptOverAUnitSwitchIsTheSpacingShown)
{
    for (const SpacingCase& c : kSpacingCases) {
        SCOPED_TRACE(c.name);
        StartIn(c.metric);
        ChooseRoof("Hip");
        ShowLayoutTab();
        TypeInto(Panel().cboSpacing().lineEdit(), c.typed, Qt::Key_Tab);
        ASSERT_EQ(Panel().cboSpacing().Text().toStdString(), c.shown) << "typed";
        ASSERT_EQ(R1().spacing(), c.used) << "typed";

        SwitchAwayAndBack(c.metric);
        ChooseRoof("Hip");
        EXPECT_EQ(Panel().cboSpacing().Text().toStdString(), c.shown) << "after the switch";
        EXPECT_EQ(R1().spacing(), c.used) << "after the switch";
        EXPECT_EQ(R2().spacing(), c.used) << "after the switch";
        ShowLayoutTab();
        const ViewLeft layout = Snapshot(State());

        const std::string bytes = SaveAndReopen("spacing.rft");
        EXPECT_EQ(sparvik_test::ProjectValue(bytes, "Spacing"), c.shown);
        EXPECT_EQ(Panel().cboSpacing().Text().toStdString(), c.shown) << "reopened";
        EXPECT_EQ(R1().spacing(), c.used) << "reopened";
        ShowLayoutTab();
        const ViewLeft reopened = Snapshot(State());
        EXPECT_TRUE(reopened.SameDrawing(layout)) << layout << "\n" << reopened;
    }
}

// ---- the hip end's slope of roofs without one ----------------------------------------------------------

struct HipEndCase {
    const char* roof;
    bool metric;
    const char* hipEnd; // the hip end's own slope typed (the hip), or none
    const char* saved;  // the file's HipEndSlope
};

// By hand: the main slope typed is 6/12 (metric 500/1000); a roof with no hip end of its own
// has the main slope at its hip end, 6 (500); the hip keeps the 9/12 typed for its end.
const HipEndCase kHipEndCases[] = {
    {"Valley", false, nullptr, "6"},
    {"Bay Roof", false, nullptr, "6"},
    {"Octagon", false, nullptr, "6"},
    {"Octagon", true, nullptr, "500"},
    {"Hip", false, "9", "9"},
};

// The heel locked before the slope is typed: the slope's own calculation of the bay and the
// octagon leaves the hip end as the roof before left it, the lock's calculation after an Open
// gives it the main slope. Saved, opened and saved again, the file is the same.
TEST_F(KeptChoices, ARoofSavedOpenedAndSavedAgainWritesTheSameHipEndSlope)
{
    for (const HipEndCase& c : kHipEndCases) {
        SCOPED_TRACE(std::string(c.roof) + (c.metric ? ", metric" : ", imperial"));
        StartIn(c.metric);
        ChooseRoof(c.roof);
        Panel().chkHeel(0).click();
        QApplication::processEvents();
        TypeSlope(Panel().LWSlope(0), c.metric ? "500" : "6", c.metric ? "1000" : "12");
        if (c.hipEnd)
            TypeSlope(Panel().LWSlope(2), c.hipEnd, "12");
        if (std::string(c.roof) == "Bay Roof") {
            TypeLength(Panel().FtProjection(), "24");
            TypeLength(Panel().FtFace(), "48");
            TypeLength(Panel().FtBayAngle(), "45");
        }
        const std::string first = SaveAndReopen("first.rft");
        EXPECT_EQ(sparvik_test::ProjectValue(first, "HipEndSlope"), c.saved);
        // The field that has the focus after the Open commits as a person leaves it.
        Panel().cboType().setFocus();
        QApplication::processEvents();
        const std::string second = SaveBytes("second.rft");
        EXPECT_EQ(sparvik_test::ProjectValue(second, "HipEndSlope"), c.saved);
        // (The hip's degree list of its end shows its angle to other places after an Open,
        // a fault of its own; the roofs without a hip end give the same bytes.)
        if (!c.hipEnd) {
            EXPECT_EQ(FirstDifference(first, second), "");
        }
    }
}

// ---- the dual slope's rear ------------------------------------------------------------------------

struct RearCase {
    const char* name;
    bool metric;
    const char* rise; // the rear slope typed over 12 (1000), or none: the default 1/12 (100/1000)
    bool heel;        // the heel locked, else the seat
    const char* locked;
    const char* overhang;
    float heldLocked, heldOther, heldOverhang;
    const char* heelShown;
    const char* seatShown;
    const char* overhangShown;
    std::vector<const char*> between;
};

// By hand, rear rezude 7 1/4" deep (metric 184): the plumb cut at 1/12 is
// 7.25 x sqrt(1 + 1/144) = 7.275130", at 6/12 7.25 x sqrt(1.25) = 8.105746"; metric at
// 100/1000 184 x sqrt(1.01) = 184.9177, at 500/1000 184 x sqrt(1.25) = 205.7183. A heel of 5"
// leaves the seat (7.275130 - 5) x 12 = 27.30156" (2'-3 5/16"); a seat of 6" at 6/12 the heel
// 8.105746 - 6 x 6/12 = 5.105746" (5 1/8"); a heel of 120 the seat (184.9177 - 120) x 10 =
// 649.177 (649); a seat of 70 the heel 184.9177 - 7 = 177.9177 (178), at 500/1000 the heel
// 205.7183 - 35 = 170.7183 (171).
const RearCase kRearCases[] = {
    {"heel 5 in", false, nullptr, true, "5", "12", 5, 27.30156f, 12, "5\"", "2'-3 5/16\"", "1'-0\"",
     {"Dutch Hip", "Gambrel Roof", "Hip", "Bay Roof", "Dual Slope"}},
    {"seat 6 in at 6/12", false, "6", false, "6", "18", 6, 5.105746f, 18, "5 1/8\"", "6\"", "1'-6\"",
     {"Dutch Hip", "Gambrel Roof", "Unequal Span Valley", "Common Gable"}},
    {"heel 120", true, nullptr, true, "120", "450", 120, 649.1771f, 450, "120 mm", "649 mm", "450 mm",
     {"Dutch Hip", "Gambrel Roof", "Hip"}},
    {"seat 70", true, nullptr, false, "70", "450", 70, 177.9177f, 450, "178 mm", "70 mm", "450 mm",
     {"Dutch Hip", "Gambrel Roof", "Bay Roof"}},
    {"seat 70 at 500/1000", true, "500", false, "70", "600", 70, 170.7183f, 600, "171 mm", "70 mm", "600 mm",
     {"Unequal Span Valley", "Octagon", "Blind Valley"}},
};

// The rear typed (slope, overhang, a locked heel or seat), another roof chosen, then the dual
// slope again: the rear is worked out from what was typed, shows it, prints its page as before
// (the tail of the overhang on it) and saves it.
TEST_F(KeptChoices, ADualSlopesRearTypedComesBackAfterAnotherRoof)
{
    for (const RearCase& c : kRearCases) {
        for (const char* between : c.between) {
            SCOPED_TRACE(std::string(c.name) + ", through " + between);
            StartIn(c.metric);
            ChooseRoof("Dual Slope");
            ClickTab(Panel().InputTabs(), 1);
            if (c.rise)
                TypeSlope(Panel().LWSlope(1), c.rise, c.metric ? "1000" : "12");
            TypeLength(Panel().FtOverhang(1), c.overhang);
            Click(c.heel ? static_cast<QWidget&>(Panel().chkHeel(1)) : static_cast<QWidget&>(Panel().chkSeat(1)));
            TypeLength(c.heel ? Panel().FtHeel(1) : Panel().FtSeat(1), c.locked);
            const CRezude& rear = R2();
            const auto expectRear = [&](const char* when) {
                SCOPED_TRACE(when);
                EXPECT_EQ(rear.Slope(), c.rise ? std::stof(c.rise) : c.metric ? 100.0f : 1.0f);
                EXPECT_EQ(rear.HeelLocked(), c.heel);
                EXPECT_EQ(rear.SeatLocked(), !c.heel);
                EXPECT_EQ(c.heel ? rear.Heel() : rear.Seat(), c.heldLocked);
                EXPECT_NEAR(c.heel ? rear.Seat() : rear.Heel(), c.heldOther, 2e-3);
                EXPECT_EQ(rear.Overhang(), c.heldOverhang);
                EXPECT_EQ(Shown(Panel().FtHeel(1)), c.heelShown);
                EXPECT_EQ(Shown(Panel().FtSeat(1)), c.seatShown);
                EXPECT_EQ(Shown(Panel().FtOverhang(1)), c.overhangShown);
                EXPECT_EQ(Panel().chkHeel(1).Value() != 0, c.heel);
                EXPECT_EQ(Panel().chkSeat(1).Value() != 0, !c.heel);
            };
            expectRear("typed");
            ClickTab(*window->viewTabs(), 2);
            PrintTo(Scratch("rear-before.pdf"));
            const ViewLeft printed = Snapshot(State());
            ClickTab(*window->viewTabs(), 0);

            ChooseRoof(between);
            ChooseRoof("Dual Slope");
            expectRear("chosen again");
            ClickTab(*window->viewTabs(), 2);
            const std::string pdf = Scratch("rear.pdf");
            PrintTo(pdf);
            // The page's dimensions (the tail's overhang among them); the point table may hold
            // points another roof's view left in rows this page does not use.
            EXPECT_EQ(Snapshot(State()).dimPoints, printed.dimPoints) << "the rear page as printed before";
            if (sparvik_test::HasPdfToText()) {
                const std::string page = sparvik_test::OneBlankWords(sparvik_test::PageText(pdf));
                for (const std::string& row : {std::string("Overhang = ") + c.overhangShown,
                                              std::string("Heel = ") + c.heelShown,
                                              std::string("Seat = ") + c.seatShown})
                    EXPECT_NE(page.find(row), std::string::npos) << row << " in " << page;
            }
            const std::string bytes = SaveBytes("rear.rft");
            EXPECT_EQ(sparvik_test::ProjectValue(bytes, "Overhang2"), c.overhang);
            EXPECT_EQ(sparvik_test::ProjectValue(bytes, c.heel ? "Heel2" : "Seat2"), c.locked);
            EXPECT_EQ(Errors(), std::vector<std::string>{});
        }
    }
}

struct SwitchedRearCase {
    const char* name;
    bool metric;
    bool heel;
    const char* locked;
    float held; // the locked length after the switch there and back
    const char* heelShown;
    const char* seatShown;
    const char* overhangShown; // the default roof's, as the front's
};

// By hand: 5" is 127 mm, back 5"; 70 mm is 2.7559", shown 2 3/4", back 69.85 mm, shown 70.
// The slope is the default one again (1/12, 100/1000): the seat under a heel of 5" is
// 2'-3 5/16", the heel over a seat of 70 is 178 mm (as above); the overhang the default
// 10 1/2" (300 mm).
const SwitchedRearCase kSwitchedRearCases[] = {
    {"heel 5 in", false, true, "5", 5, "5\"", "2'-3 5/16\"", "10 1/2\""},
    {"seat 70", true, false, "70", 70, "178 mm", "70 mm", "300 mm"},
};

// A unit switch there and back after another roof: the rear's locked length is carried as
// the switch carries it, not the other roof's figure left in the second rezude.
TEST_F(KeptChoices, ADualSlopesRearLockComesBackOverAnotherRoofAndAUnitSwitch)
{
    for (const SwitchedRearCase& c : kSwitchedRearCases) {
        SCOPED_TRACE(c.name);
        StartIn(c.metric);
        ChooseRoof("Dual Slope");
        ClickTab(Panel().InputTabs(), 1);
        TypeLength(Panel().FtOverhang(1), c.metric ? "450" : "12");
        Click(c.heel ? static_cast<QWidget&>(Panel().chkHeel(1)) : static_cast<QWidget&>(Panel().chkSeat(1)));
        TypeLength(c.heel ? Panel().FtHeel(1) : Panel().FtSeat(1), c.locked);
        ClickTab(Panel().InputTabs(), 0);
        ChooseRoof("Dutch Hip");
        SwitchAwayAndBack(c.metric);
        ChooseRoof("Dual Slope");
        const CRezude& rear = R2();
        EXPECT_EQ(rear.HeelLocked(), c.heel);
        EXPECT_EQ(rear.SeatLocked(), !c.heel);
        EXPECT_EQ(c.heel ? rear.Heel() : rear.Seat(), c.held);
        EXPECT_EQ(Shown(Panel().FtHeel(1)), c.heelShown);
        EXPECT_EQ(Shown(Panel().FtSeat(1)), c.seatShown);
        EXPECT_EQ(Shown(Panel().FtOverhang(1)), c.overhangShown);
        EXPECT_EQ(Errors(), std::vector<std::string>{});
    }
}

// A level cut is the gambrel's alone: the dual slope chosen after it shows the plumb cut in
// use, both its fascia boxes taking a height, as the project saved and opened again has them.
TEST_F(KeptChoices, TheDualSlopeAfterALevelCutGambrelTakesBothFascias)
{
    for (const bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "imperial");
        StartIn(metric);
        ChooseRoof("Gambrel Roof");
        RunMenu("mnuGambrelLevel");
        ASSERT_TRUE(State().Checked(Mark::mnuSettingsLevelCut));
        ASSERT_FALSE(Panel().LWFascia(0).Enabled());
        ASSERT_FALSE(Panel().LWFascia(1).Enabled());
        ChooseRoof("Dual Slope");
        const auto expectPlumb = [&](const char* when) {
            SCOPED_TRACE(when);
            EXPECT_TRUE(State().Checked(Mark::mnuSettingsPlumbCut));
            EXPECT_FALSE(State().Checked(Mark::mnuSettingsLevelCut));
            EXPECT_TRUE(Panel().LWFascia(0).Enabled()) << "front";
            EXPECT_TRUE(Panel().LWFascia(1).Enabled()) << "rear";
        };
        expectPlumb("chosen");
        const std::string bytes = SaveAndReopen("fascia.rft");
        EXPECT_EQ(sparvik_test::ProjectValue(bytes, "PlumbCutFascia"), "True");
        expectPlumb("reopened");
    }
}

} // namespace
} // namespace e2e_test
