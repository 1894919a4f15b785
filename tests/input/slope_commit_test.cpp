// The slope commits: rise over run in LWSlope (leaving the box, a list row, Enter), the
// percent entry, the unit run, the angle written into the degree list; the angle in
// cboDegrees (a list row or Enter, leaving it); what each roof type and index writes and
// calculates; the hip's regular or bastard end; and the slopes refused.
//
// Expected numbers worked out by hand (python3): atan(8/12) x 57.29577951308238 =
// 33.6900675259798 (33.69007 as a Single's seven digits); atan(6/12) x ... = 26.565051;
// atan(9/12) x ... = 36.8698976458441; atan(3/12) x ... = 14.0362434679265; 12 tan(30 x
// 3.14159265358979 / 180) = 6.92820323, shown to four places 6.9282; 1000 tan 30 degrees =
// 577.350269; 12 tan 33.69 degrees = 7.99998, shown as 8.0. The degree list's texts of the
// rises' angles: tests/support/angle_texts.h.
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "commit_fixture.h"
#include "input/commit_steps.h"
#include "tests/support/angle_texts.h"

namespace {

using document::Mark;
using input_test::CommitFixture;
using SlopeCommit = CommitFixture;

// The three ways of committing a rise over run on the common gable.
TEST_F(SlopeCommit, TheThreeCommitsOfARiseOverRun)
{
    controls::LWCombo& box = panel->LWSlope(0);

    // Leaving the box: the pair brought to the unit run, its angle in a text that reads back
    // as the rise (tests/support/angle_texts.h).
    TypeSlope(0, "6", "24");
    panel->LWSlope_LostFocus(0);
    EXPECT_EQ(box.LeftValue(), 3);
    EXPECT_EQ(box.RightValue(), 12);
    EXPECT_EQ(box.LeftText(), "3");
    EXPECT_EQ(box.RightText(), "12");
    EXPECT_EQ(Degrees(0), sparvik_test::kAngleOf3Over12);
    EXPECT_EQ(R1().Slope(), 3.0f);
    EXPECT_EQ(r1Events, 1);

    // A list row: the angle as leaving the box gives it (the sheets print it beside the slope
    // to four places, 33.6901, not as the list's two, 33.69).
    ChooseSlopeRow(0, 8);
    EXPECT_EQ(Degrees(0), sparvik_test::kAngleOf8Over12);
    EXPECT_EQ(R1().Slope(), 8.0f);
    EXPECT_FLOAT_EQ(R1().degrees(), 33.690067f);
    EXPECT_EQ(r1Events, 2);

    // Enter: a percentage of the run, typed in either box.
    TypeSlope(0, "8", "25%");
    Enter(0);
    EXPECT_EQ(box.LeftValue(), 3);
    EXPECT_EQ(box.RightValue(), 12);
    EXPECT_EQ(Degrees(0), sparvik_test::kAngleOf3Over12);
    EXPECT_EQ(R1().Slope(), 3.0f);
    TypeSlope(0, "50%", "12");
    Enter(0);
    EXPECT_EQ(box.LeftValue(), 6);
    EXPECT_EQ(R1().Slope(), 6.0f);

    // Leaving the box reads no percentage: the box shows the run again as a length first,
    // so 8 over 25 is brought to the unit run.
    TypeSlope(0, "8", "25");
    panel->LWSlope_LostFocus(0);
    EXPECT_EQ(box.LeftText(), "3.84");
    EXPECT_FLOAT_EQ(R1().Slope(), 3.84f);

    // Any other key commits nothing; Tab commits as Enter does.
    ResetCounts();
    TypeSlope(0, "9", "12");
    int key = 'A';
    panel->LWSlope_KeyPress(0, key);
    EXPECT_EQ(key, 'A');
    EXPECT_EQ(r1Events, 0);
    key = 9;
    panel->LWSlope_KeyPress(0, key);
    EXPECT_EQ(key, 9);
    EXPECT_EQ(R1().Slope(), 9.0f);
    ExpectNoMessages();
}

// Metric: the unit run is 1000.
TEST_F(SlopeCommit, TheMetricUnitRun)
{
    state.SlopeDenominator = 1000;
    TypeSlope(0, "250", "500");
    panel->LWSlope_LostFocus(0);
    EXPECT_EQ(panel->LWSlope(0).LeftValue(), 500);
    EXPECT_EQ(panel->LWSlope(0).RightValue(), 1000);
    EXPECT_EQ(R1().Slope(), 500.0f);
    TypeSlope(0, "8", "25%");
    Enter(0);
    EXPECT_EQ(panel->LWSlope(0).LeftValue(), 250);
    EXPECT_EQ(R1().Slope(), 250.0f);
}

// Enter then leaving: the same slope committed twice gives the same rezude and boxes; a
// ratio the box shows rounded is stored as shown, both times (5 over 7 is 8.5714285 over 12,
// shown to four places).
TEST_F(SlopeCommit, CommittingTwiceGivesTheSameResult)
{
    for (const char* roof : {"Common Gable", "Hip", "Dual Slope"}) {
        Choose(roof);
        TypeSlope(0, "5", "7");
        Enter(0);
        const float slope = R1().Slope();
        const std::string degrees = Degrees(0);
        const std::string tabs = Tabs();
        const std::string lastCommon = Text(panel->FtLastCommon());
        panel->LWSlope_LostFocus(0);
        EXPECT_EQ(R1().Slope(), slope) << roof;
        EXPECT_FLOAT_EQ(slope, 8.5714f) << roof;
        EXPECT_EQ(Degrees(0), degrees) << roof;
        EXPECT_EQ(Tabs(), tabs) << roof;
        EXPECT_EQ(Text(panel->FtLastCommon()), lastCommon) << roof;
        EXPECT_EQ(R1().RezudeType(), state.RoofType == 1 ? 1 : 0) << roof;
    }
    // The degree list: Enter, then leaving it.
    Choose("Common Gable");
    TypeDegrees(0, "30");
    int key = 13;
    panel->cboDegrees_KeyPress(0, key);
    const float slope = R1().Slope();
    panel->cboDegrees_LostFocus(0);
    EXPECT_EQ(R1().Slope(), slope);
    EXPECT_FLOAT_EQ(slope, 6.9282032f);
    EXPECT_EQ(R1().degrees(), 30.0f);
    EXPECT_EQ(Degrees(0), "30");
    ExpectNoMessages();
}

// The real box: a percentage typed into it and Enter, which moves the focus on before the
// box reports the key, commits the percentage (and then the same slope on leaving).
TEST_F(SlopeCommit, APercentageTypedAndEnter)
{
    QWidget& page = panel->Frame(0);
    page.show();
    QApplication::setActiveWindow(&page);
    const QList<QLineEdit*> boxes = panel->LWSlope(0).findChildren<QLineEdit*>();
    ASSERT_GE(boxes.size(), 2);
    for (QLineEdit* typed : {boxes[1], boxes[0]}) {
        ChooseSlopeRow(0, 8);
        typed->setFocus();
        typed->selectAll();
        QTest::keyClicks(typed, QStringLiteral("25%"));
        QTest::keyClick(typed, Qt::Key_Return);
        EXPECT_EQ(panel->LWSlope(0).LeftValue(), 3) << typed->objectName().toStdString();
        EXPECT_EQ(panel->LWSlope(0).RightValue(), 12);
        EXPECT_EQ(R1().Slope(), 3.0f);
        EXPECT_EQ(Degrees(0), sparvik_test::kAngleOf3Over12);
    }
    page.hide();
}

// The guards: a locked box commits only on Enter; while a project loads, leaving a box and
// a list row commit nothing.
TEST_F(SlopeCommit, TheLockAndLoadingGuards)
{
    panel->LWSlope(0).SetLocked(true);
    TypeSlope(0, "6", "12");
    panel->LWSlope_LostFocus(0);
    EXPECT_EQ(R1().Slope(), 1.0f);
    EXPECT_EQ(r1Events, 0);
    Enter(0);
    EXPECT_EQ(R1().Slope(), 6.0f);
    panel->LWSlope(0).SetLocked(false);

    state.flgLoadingRezude = 1;
    TypeSlope(0, "7", "14");
    panel->LWSlope_LostFocus(0);
    ChooseSlopeRow(0, 9);
    EXPECT_EQ(R1().Slope(), 6.0f);
    EXPECT_EQ(r1Events, 1);
    state.flgLoadingRezude = 0;
}

// A run of 0 (which would divide by zero) and a rise of 0 (which the rezude divides by)
// are refused with a message in the status line; the rezudes keep their slope, and the box
// shows it again.
TEST_F(SlopeCommit, AZeroRunOrRiseIsRefused)
{
    ChooseSlopeRow(0, 8);
    ResetCounts();
    const std::string degrees = Degrees(0);
    struct Case {
        const char* rise;
        const char* run;
        bool enter;
        const char* message;
    };
    const std::string zeroRise = document::RefusalOf(document::Field::Rise, document::Fault::Zero);
    for (const Case& c : {Case{"8", "0", false, input::commit::kZeroRun}, Case{"8", "", true, input::commit::kZeroRun},
                          Case{"0", "12", false, zeroRise.c_str()},
                          Case{"4", "0%", true, zeroRise.c_str()}}) {
        TypeSlope(0, c.rise, c.run);
        if (c.enter)
            Enter(0);
        else
            panel->LWSlope_LostFocus(0);
        EXPECT_EQ(window.statusText, c.message) << c.rise << " " << c.run;
        EXPECT_EQ(panel->LWSlope(0).LeftValue(), 8) << c.rise << " " << c.run;
        EXPECT_EQ(panel->LWSlope(0).RightValue(), 12);
        EXPECT_EQ(R1().Slope(), 8.0f);
        EXPECT_EQ(Degrees(0), degrees);
        EXPECT_EQ(r1Events, 0);
        window.statusText.clear();
    }

    // The hip end keeps its own slope; the rear slope its own.
    Choose("Hip");
    ChooseSlopeRow(2, 6);
    ResetCounts();
    TypeSlope(2, "0", "12");
    panel->LWSlope_LostFocus(2);
    EXPECT_EQ(window.statusText, document::RefusalOf(document::Field::Rise, document::Fault::Zero));
    EXPECT_EQ(panel->LWSlope(2).LeftValue(), 6);
    EXPECT_EQ(R1().HipEndSlope(), 6.0f);
    EXPECT_EQ(R1().RezudeType(), 16);
    EXPECT_EQ(r1Events, 0);
    Choose("Dual Slope");
    ChooseSlopeRow(1, 5);
    TypeSlope(1, "5", "0");
    panel->LWSlope_LostFocus(1);
    EXPECT_EQ(panel->LWSlope(1).LeftValue(), 5);
    EXPECT_EQ(R2().Slope(), 5.0f);
    ExpectNoMessages();
}

// The hip: a hip end of another rise makes the bastard hip (member type 16, its menu items,
// five view tabs, the hip end's run as the distance to the last common); the same rise
// again, or a new main slope, the regular hip. The decision is an exact comparison of the
// two rises at the unit run.
TEST_F(SlopeCommit, TheHipsEndSlope)
{
    const std::string four = "Design|Common|Hip Rezude|Layout";
    const std::string five = "Design|Common|Hip End Common|Hip Rezude|Layout";
    Choose("Hip");
    ChooseSlopeRow(0, 8);
    EXPECT_EQ(R1().RezudeType(), 1);
    EXPECT_EQ(panel->LWSlope(2).LeftValue(), 8);
    EXPECT_EQ(panel->LWSlope(2).ListIndex(), 7);
    EXPECT_EQ(Degrees(2), sparvik_test::kAngleOf8Over12);
    EXPECT_EQ(Tabs(), four);
    EXPECT_EQ(Text(panel->FtLastCommon()), "12'-0\"");

    ChooseSlopeRow(2, 6);
    EXPECT_EQ(R1().RezudeType(), 16);
    EXPECT_EQ(R1().HipEndSlope(), 6.0f);
    EXPECT_FLOAT_EQ(R1().HipEndDegrees(), 26.565051f);
    EXPECT_FALSE(R1().OverhangsEqual());
    EXPECT_EQ(R1().m_OverhangDifference, 0.0f);
    for (const char* menu : {"mnuHipLayoutOverhangsEqual", "mnuSeparator17", "mnuPopUp1OverhangsEqual", "mnuSeparator19"})
        EXPECT_TRUE(window.menuVisible.at(menu)) << menu;
    EXPECT_EQ(Tabs(), five);
    EXPECT_EQ(Text(panel->FtLastCommon()), "16'-0\""); // 144 x 8 / 6

    // 16 over 24 is 8 over 12: equal rises, the regular hip.
    TypeSlope(2, "16", "24");
    panel->LWSlope_LostFocus(2);
    EXPECT_EQ(R1().RezudeType(), 1);
    EXPECT_EQ(R1().HipEndSlope(), 8.0f);
    EXPECT_EQ(Tabs(), four);
    EXPECT_EQ(Text(panel->FtLastCommon()), "12'-0\"");

    // A new main slope while the end has its own: the regular hip of the new slope.
    ChooseSlopeRow(2, 6);
    ASSERT_EQ(R1().RezudeType(), 16);
    TypeSlope(0, "10", "12");
    panel->LWSlope_LostFocus(0);
    EXPECT_EQ(R1().RezudeType(), 1);
    EXPECT_EQ(panel->LWSlope(2).LeftValue(), 10);
    EXPECT_EQ(R1().HipEndSlope(), 10.0f);
    EXPECT_EQ(Degrees(2), Degrees(0));
    for (const char* menu : {"mnuHipLayoutOverhangsEqual", "mnuSeparator17", "mnuPopUp1OverhangsEqual", "mnuSeparator19"})
        EXPECT_FALSE(window.menuVisible.at(menu)) << menu;
    EXPECT_EQ(Tabs(), four);

    // Enter in the main slope gives the end the main slope's row and pair; a row of the end's
    // own that this copy commits first leaves the regular hip all the same.
    ChooseSlopeRow(0, 4);
    ChooseSlopeRow(2, 6);
    TypeSlope(0, "7", "12");
    Enter(0);
    EXPECT_EQ(R1().RezudeType(), 1);
    EXPECT_EQ(R1().Slope(), 7.0f);
    EXPECT_EQ(R1().HipEndSlope(), 7.0f);
    EXPECT_EQ(panel->LWSlope(2).LeftValue(), 7);
    EXPECT_EQ(Tabs(), four);
    EXPECT_EQ(Text(panel->FtLastCommon()), "12'-0\"");
    for (const char* menu : {"mnuHipLayoutOverhangsEqual", "mnuPopUp1OverhangsEqual"})
        EXPECT_FALSE(window.menuVisible.at(menu)) << menu;
    ExpectNoMessages();
}

// The bastard hip with "Make Overhangs Equal": the adjusted calculation, and the distance to
// the last common less the overhang difference. Main 8, end 6, run 120, overhang 12: the
// end's runs are 8/6 of the main's, its overhang 16, the difference -4, the end's run
// 160 + 4 = 164 (13'-8"). With the box of the last common set, leaving the box keeps the
// typed distance, a list row and Enter give the default back.
TEST_F(SlopeCommit, TheBastardHipWithEqualOverhangs)
{
    Choose("Hip");
    ChooseSlopeRow(0, 8);
    LeaveSpan(0, "120");
    LeaveOverhang(0, "12");
    state.SetChecked(Mark::mnuHipLayoutOverhangsEqual, true);
    TypeSlope(2, "6", "12");
    panel->LWSlope_LostFocus(2);
    EXPECT_EQ(R1().RezudeType(), 16);
    EXPECT_TRUE(R1().OverhangsEqual());
    EXPECT_EQ(R1().m_OverhangDifference, -4.0f);
    EXPECT_EQ(R1().HipEndSpan(), 164.0f);
    EXPECT_EQ(Text(panel->FtLastCommon()), "13'-8\"");

    input::SetAndRun(panel->chkLastCommon(), 1);
    panel->FtLastCommon().SetText(QStringLiteral("14'"));
    panel->LWSlope_LostFocus(2);
    EXPECT_EQ(panel->FtLastCommon().Value(), 168);
    Enter(2);
    EXPECT_EQ(Text(panel->FtLastCommon()), "13'-8\"");
    // A list row of 5/12: runs 8/5 of the main's, the end's overhang 19.2, the difference
    // -7.2, the end's run 192 + 7.2 = 199.2, shown to the sixteenth (16'-7 3/16").
    panel->FtLastCommon().SetText(QStringLiteral("14'"));
    ChooseSlopeRow(2, 5);
    EXPECT_EQ(R1().HipEndSlope(), 5.0f);
    EXPECT_FLOAT_EQ(R1().m_OverhangDifference, -7.2f);
    EXPECT_FLOAT_EQ(R1().HipEndSpan(), 199.2f);
    EXPECT_EQ(Text(panel->FtLastCommon()), "16'-7 3/16\"");
    ExpectNoMessages();
}

// The rear row is the dual slope's alone. On a roof whose second rezude has the main slope
// (7/12 here), taking the slopes as shown (the Rise over Run command) leaves that rezude at
// 7/12, whatever the rear box still shows of a dual slope of 9/12 before.
TEST_F(SlopeCommit, TakingTheSlopesAsShownLeavesTheRearRowToTheDualSlope)
{
    for (const char* roof : {"Dutch Hip", "Unequal Span Valley"}) {
        SCOPED_TRACE(roof);
        Choose("Dual Slope");
        ChooseSlopeRow(1, 9);
        ASSERT_EQ(R2().Slope(), 9.0f);
        Choose(roof);
        ChooseSlopeRow(0, 7);
        ASSERT_EQ(R2().Slope(), 7.0f);
        panel->ShowSlopeEntry(false);
        panel->TakeSlopesAsShown();
        EXPECT_EQ(R1().Slope(), 7.0f);
        EXPECT_EQ(R2().Slope(), 7.0f);
    }
}

// What each roof type and index write and calculate.
TEST_F(SlopeCommit, WhatEachRoofTypeWrites)
{
    // Dutch hip: both rezudes take the main slope; the main one is calculated.
    Choose("Dutch Hip");
    ChooseSlopeRow(0, 7);
    EXPECT_EQ(R1().Slope(), 7.0f);
    EXPECT_EQ(R2().Slope(), 7.0f);

    // Dual slope, rear slope: the rear rezude only, with the row's angle as its rise reads.
    Choose("Dual Slope");
    ChooseSlopeRow(0, 6);
    ResetCounts();
    ChooseSlopeRow(1, 9);
    EXPECT_EQ(R1().Slope(), 6.0f);
    EXPECT_EQ(R2().Slope(), 9.0f);
    EXPECT_FLOAT_EQ(R2().degrees(), 36.869898f);
    EXPECT_EQ(r1Events, 0);
    EXPECT_EQ(r2Events, 1);
    EXPECT_EQ(Degrees(1), sparvik_test::kAngleOf9Over12);

    // Bay: the slope is stored; the bay is calculated once its dimensions are entered.
    Choose("Bay Roof");
    ResetCounts();
    ChooseSlopeRow(0, 5);
    EXPECT_EQ(R1().Slope(), 5.0f);
    EXPECT_EQ(r1Events, 0);

    // Octagon: the hip run derived from the run, as its field shows it (120 / cos 22.5 =
    // 129.88707, 129 7/8"), stays under a new slope.
    Choose("Octagon");
    LeaveSpan(0, "120");
    ChooseSlopeRow(0, 10);
    EXPECT_EQ(R1().Slope(), 10.0f);
    EXPECT_EQ(R1().HipValSpan(), 129.875f);

    // Blind valley: the main roof's slope stays in its box, which the view reads.
    Choose("Blind Valley");
    ChooseSlopeRow(0, 4);
    ResetCounts();
    ChooseSlopeRow(2, 9);
    EXPECT_EQ(R1().Slope(), 4.0f);
    EXPECT_EQ(panel->LWSlope(2).LeftValue(), 9);
    EXPECT_EQ(r1Events, 1);

    // Index 2 where no roof uses it: the box and its angle only.
    Choose("Common Gable");
    ResetCounts();
    TypeSlope(2, "3", "6");
    panel->LWSlope_LostFocus(2);
    EXPECT_EQ(panel->LWSlope(2).LeftValue(), 6);
    EXPECT_EQ(Degrees(2), sparvik_test::kAngleOf6Over12);
    EXPECT_EQ(r1Events + r2Events, 0);
    ExpectNoMessages();
}

// The custom gambrel: each section's slope in its rezude and the other's as its HipValSlope,
// then the gambrel worked out again. The regular gambrel's boxes are locked: only Enter
// reaches the recalculation, which puts the regular slopes back.
TEST_F(SlopeCommit, TheGambrelsSlopes)
{
    Choose("Gambrel Roof");
    state.SetChecked(Mark::mnuGambrelCustom, true);
    for (int i : {0, 2})
        panel->LWSlope(i).SetLocked(false);
    TypeSlope(0, "6", "12");
    panel->LWSlope_LostFocus(0);
    TypeSlope(2, "24", "12");
    panel->LWSlope_LostFocus(2);
    EXPECT_EQ(R1().Slope(), 24.0f);
    EXPECT_EQ(R1().HipValSlope(), 6.0f);
    EXPECT_EQ(R2().Slope(), 6.0f);
    EXPECT_EQ(R2().HipValSlope(), 24.0f);
    EXPECT_EQ(R1().RezudeType(), 19);
    EXPECT_EQ(R2().RezudeType(), 20);

    state.SetChecked(Mark::mnuGambrelRegular, true);
    for (int i : {0, 2})
        panel->LWSlope(i).SetLocked(true);
    ResetCounts();
    panel->LWSlope_LostFocus(0);
    EXPECT_EQ(r1Events + r2Events, 0);
    Enter(0);
    EXPECT_EQ(panel->LWSlope(0).LeftValue(), 5);
    EXPECT_EQ(panel->LWSlope(2).LeftValue(), 29);
    EXPECT_EQ(R2().Slope(), 4.9705629f);
    EXPECT_EQ(Degrees(0), "22.5");
    EXPECT_GT(r1Events, 0);
    EXPECT_GT(r2Events, 0);
}

// ---- degrees ----------------------------------------------------------------------------------

// An angle typed: the rise over the unit run (pi as 3.14159265358979) into the slope box,
// which shows it rounded to its places and holds it in full; the angle and the rise in full
// into the rezude (the rounded 6.9282 would make the 30 degrees 29.99999).
TEST_F(SlopeCommit, DegreesToRiseAndBack)
{
    TypeDegrees(0, "30");
    panel->cboDegrees_Click(0);
    EXPECT_EQ(panel->LWSlope(0).LeftText(), "6.9282");
    EXPECT_EQ(panel->LWSlope(0).RightValue(), 12);
    EXPECT_FLOAT_EQ(R1().Slope(), 6.9282032f);
    EXPECT_EQ(R1().degrees(), 30.0f);

    // 33.69 degrees is the rise of 8/12 as the box shows it (7.9999795 in full, which the
    // box's four places show as 8, whole at them as 8 typed shows). The box left with nothing
    // typed keeps the slope in use
    // and its angle (its text read again would change the roof unasked), as it does with the
    // text it shows typed again; the rise 8 typed as another text (8.0) gives 8/12 and its
    // angle, atan(8/12) = 33.6900675259798 degrees, as "33.690068".
    TypeDegrees(0, "33.69");
    panel->cboDegrees_LostFocus(0);
    EXPECT_EQ(panel->LWSlope(0).LeftText(), "8");
    EXPECT_FLOAT_EQ(R1().Slope(), 7.9999795f);
    EXPECT_FLOAT_EQ(R1().degrees(), 33.69f);
    panel->LWSlope_LostFocus(0);
    EXPECT_EQ(Degrees(0), "33.69");
    EXPECT_FLOAT_EQ(R1().Slope(), 7.9999795f);
    EXPECT_FLOAT_EQ(R1().degrees(), 33.69f);
    TypeSlope(0, "8", "12");
    panel->LWSlope_LostFocus(0);
    EXPECT_EQ(Degrees(0), "33.69");
    EXPECT_FLOAT_EQ(R1().Slope(), 7.9999795f);
    TypeSlope(0, "8.0", "12");
    panel->LWSlope_LostFocus(0);
    EXPECT_EQ(Degrees(0), sparvik_test::kAngleOf8Over12);
    EXPECT_EQ(R1().Slope(), 8.0f);

    // A negative angle is no slope's: the slope stays 8/12.
    TypeDegrees(0, "-20");
    panel->cboDegrees_Click(0);
    EXPECT_EQ(panel->LWSlope(0).LeftValue(), 8);
    EXPECT_EQ(R1().Slope(), 8.0f);
    EXPECT_EQ(window.statusText, "Slope Angle must be between 0 and 90 degrees: the slope was not changed.");

    // Metric.
    state.SlopeDenominator = 1000;
    TypeDegrees(0, "30");
    panel->cboDegrees_Click(0);
    EXPECT_EQ(panel->LWSlope(0).LeftText(), "577.3503");
    EXPECT_EQ(panel->LWSlope(0).RightValue(), 1000);
    EXPECT_FLOAT_EQ(R1().Slope(), 577.35027f);

    // Only Enter commits of the keys.
    state.SlopeDenominator = 12;
    TypeDegrees(0, "40");
    int key = '4';
    panel->cboDegrees_KeyPress(0, key);
    EXPECT_EQ(R1().degrees(), 30.0f);
    key = 13;
    panel->cboDegrees_KeyPress(0, key);
    EXPECT_EQ(R1().degrees(), 40.0f);
    EXPECT_EQ(key, 13);
}

// An angle whose rise the box shows as 0 is refused as a rise of 0 is; the degree list shows
// the angle in use again as a text that reads as the rise in use (8/12 chosen from the list:
// atan(8/12) = 33.6900675259798, "33.690068"; the Single's 33.69007 reads as 8.00000075).
TEST_F(SlopeCommit, AnAngleWithoutRiseIsRefused)
{
    ChooseSlopeRow(0, 8);
    ResetCounts();
    for (bool click : {true, false}) {
        TypeDegrees(0, "0.0001");
        click ? panel->cboDegrees_Click(0) : panel->cboDegrees_LostFocus(0);
        EXPECT_EQ(window.statusText, document::RefusalOf(document::Field::Rise, document::Fault::Zero));
        EXPECT_EQ(panel->LWSlope(0).LeftValue(), 8);
        EXPECT_EQ(Degrees(0), sparvik_test::kAngleOf8Over12);
        EXPECT_EQ(R1().Slope(), 8.0f);
        EXPECT_FLOAT_EQ(R1().degrees(), 33.690067f);
        EXPECT_EQ(r1Events, 0);
    }
}

// No slope follows from an angle of 0 or from a text that is no number (empty, letters, a
// number with letters after it, a comma where the point belongs, refused with the reason that
// names the mark, as in a length): it is refused in the list,
// whichever way it is committed, with the reason on the status line, and the list shows the
// angle in use again (8/12 chosen from the list: 33.690068). It must not become 45 degrees
// without a word, nor keep the slope in use while the list shows the text.
TEST_F(SlopeCommit, AnAngleOfZeroOrNoNumberIsRefused)
{
    struct Case {
        const char* text;
        const char* reason;
    };
    const Case cases[] = {{"0", input::commit::kZeroAngle},     {"0.0", input::commit::kZeroAngle},
                          {"", input::commit::kNotAnAngle},     {"abc", input::commit::kNotAnAngle},
                          {"30abc", input::commit::kNotAnAngle},
                          {"33,69", input::commit::kRiseFaults.comma.c_str()},
                          {"0,087", input::commit::kRiseFaults.comma.c_str()}}; // not 87 degrees
    for (bool click : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.text) + (click ? " (list row or Enter)" : " (left)"));
            ChooseSlopeRow(0, 8);
            ResetCounts();
            window.statusText.clear();
            TypeDegrees(0, c.text);
            click ? panel->cboDegrees_Click(0) : panel->cboDegrees_LostFocus(0);
            EXPECT_EQ(window.statusText, c.reason);
            EXPECT_EQ(Degrees(0), sparvik_test::kAngleOf8Over12);
            EXPECT_EQ(panel->LWSlope(0).LeftValue(), 8);
            EXPECT_EQ(panel->LWSlope(0).RightValue(), 12);
            EXPECT_EQ(R1().Slope(), 8.0f);
            EXPECT_FLOAT_EQ(R1().degrees(), 33.690067f);
            EXPECT_EQ(r1Events, 0);
        }
    }
    // A slope box left at 0 over 0 before: the typed angle counts.
    TypeSlope(0, "0", "0");
    TypeDegrees(0, "30");
    panel->cboDegrees_LostFocus(0);
    EXPECT_EQ(Degrees(0), "30");
    EXPECT_EQ(panel->LWSlope(0).LeftText(), "6.9282");
    EXPECT_FLOAT_EQ(R1().Slope(), 6.9282032f);
}

// The hip's end in degrees: the leading numbers of the two angles decide (30 and 30.0 are
// equal, 30.5 is not); with the box of the last common set, leaving the list keeps the
// typed distance and a list row overwrites it.
TEST_F(SlopeCommit, TheHipsEndInDegrees)
{
    Choose("Hip");
    TypeDegrees(0, "30");
    panel->cboDegrees_Click(0);
    EXPECT_EQ(R1().RezudeType(), 1);
    EXPECT_EQ(Degrees(2), "30");
    EXPECT_EQ(R1().HipEndSlope(), R1().Slope());

    TypeDegrees(2, "30.0");
    panel->cboDegrees_Click(2);
    EXPECT_EQ(R1().RezudeType(), 1);
    EXPECT_EQ(Tabs(), "Design|Common|Hip Rezude|Layout");
    TypeDegrees(2, "30.5");
    panel->cboDegrees_Click(2);
    EXPECT_EQ(R1().RezudeType(), 16);
    EXPECT_EQ(R1().HipEndDegrees(), 30.5f);
    EXPECT_FLOAT_EQ(R1().HipEndSlope(), 7.0685402f); // 12 tan 30.5 degrees
    EXPECT_EQ(Tabs(), "Design|Common|Hip End Common|Hip Rezude|Layout");
    EXPECT_TRUE(window.menuVisible.at("mnuHipLayoutOverhangsEqual"));

    input::SetAndRun(panel->chkLastCommon(), 1);
    panel->FtLastCommon().SetText(QStringLiteral("15'"));
    TypeDegrees(2, "25");
    panel->cboDegrees_LostFocus(2);
    EXPECT_EQ(panel->FtLastCommon().Value(), 180);
    panel->cboDegrees_Click(2);
    EXPECT_NE(panel->FtLastCommon().Value(), 180);
    EXPECT_NEAR(panel->FtLastCommon().Value(), R1().HipEndSpan(), 1.0 / 32);
    ExpectNoMessages();
}

// The degree lists' own guards: a locked list (the regular gambrel) commits nothing on a
// list row, but does on leaving it, and the regular slopes come back; while a project
// loads, leaving a list commits nothing. Index 2 on a roof without a third slope changes
// the slope box only.
TEST_F(SlopeCommit, TheDegreeListsGuards)
{
    Choose("Gambrel Roof");
    panel->cboDegrees(0).SetLocked(true);
    ResetCounts();
    TypeDegrees(0, "40");
    panel->cboDegrees_Click(0);
    EXPECT_EQ(r1Events + r2Events, 0);
    EXPECT_EQ(Degrees(0), "40");
    panel->cboDegrees_LostFocus(0);
    EXPECT_EQ(Degrees(0), "22.5");
    EXPECT_EQ(panel->LWSlope(0).LeftValue(), 5);
    EXPECT_GT(r1Events, 0);

    Choose("Common Gable");
    state.flgLoadingRezude = 1;
    ResetCounts();
    TypeDegrees(0, "40");
    panel->cboDegrees_LostFocus(0);
    EXPECT_EQ(r1Events, 0);
    state.flgLoadingRezude = 0;

    TypeDegrees(2, "45");
    panel->cboDegrees_Click(2);
    EXPECT_EQ(panel->LWSlope(2).LeftValue(), 12);
    EXPECT_EQ(r1Events + r2Events, 0);
}

} // namespace
