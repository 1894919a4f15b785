// Values no real roof reaches, typed into the panel: each is refused in its field with the
// status line's reason, the field shows the value in use again, and nothing reaches a rezude,
// is calculated or is shown in a message box. The largest value taken is taken. The bounds:
// a rise from 1/1000 to 50 times the unit run (0.012 to 600 in 12), lumber of 100", other
// lengths of 100000" (what a project file's seven digits write back to the sixteenth).
#include <cmath>

#include "commit_fixture.h"
#include "tests/support/angle_texts.h"

namespace {

using input_test::CommitFixture;

class FieldBounds : public CommitFixture {
protected:
    // The first lumber combo's size typed and Enter pressed.
    void EnterLumber(controls::LWCombo& combo, double thickness, double depth)
    {
        combo.SetLeftValue(thickness);
        combo.SetRightValue(depth);
        int enter = 13;
        if (&combo == &panel->LWRezude(0))
            panel->LWRezude_KeyPress(0, enter);
        else if (&combo == &panel->LWRezude(1))
            panel->LWRezude_KeyPress(1, enter);
        else if (&combo == &panel->LWFascia(0))
            panel->LWFascia_KeyPress(0, enter);
        else if (&combo == &panel->LWRidge())
            panel->LWRidge_KeyPress(enter);
        else
            panel->LWHipVal_KeyPress(enter);
    }
};

// 601 over 12, 51 over 1 (612 over 12 at the unit run), 1e30 over 12, and 89.5 degrees
// (12 x tan 89.5 = 1374.9 over 12) rise more than 50 times the run; 600 over 12 does not.
TEST_F(FieldBounds, ARiseOfMoreThan50TimesTheRun)
{
    const std::string refused = "A slope cannot rise more than 50 times its run: the slope was not changed.";
    ChooseSlopeRow(0, 8);
    struct Case {
        const char* rise;
        const char* run;
    };
    for (const Case& c : {Case{"601", "12"}, Case{"51", "1"}, Case{"1e30", "12"}}) {
        SCOPED_TRACE(std::string(c.rise) + " over " + c.run);
        ResetCounts();
        TypeSlope(0, c.rise, c.run);
        panel->LWSlope_LostFocus(0);
        EXPECT_EQ(window.statusText, refused);
        EXPECT_EQ(panel->LWSlope(0).LeftValue(), 8);
        EXPECT_EQ(panel->LWSlope(0).RightValue(), 12);
        EXPECT_EQ(R1().Slope(), 8.0f);
        EXPECT_EQ(r1Events, 0);
    }
    for (const bool click : {true, false}) {
        SCOPED_TRACE(click ? "degrees, click" : "degrees, leaving");
        ResetCounts();
        TypeDegrees(0, "89.5");
        click ? panel->cboDegrees_Click(0) : panel->cboDegrees_LostFocus(0);
        EXPECT_EQ(window.statusText, refused);
        EXPECT_EQ(panel->LWSlope(0).LeftValue(), 8);
        // The angle in use shown again, as any refused angle is, in a text that reads as its
        // rise: atan(8/12) = 33.6900675259798 degrees, chosen from the list, as "33.690068" (its
        // Single's "33.69007" reads as 12 tan 33.69007 = 8.00000075, another rise).
        EXPECT_EQ(Degrees(0), sparvik_test::kAngleOf8Over12);
        EXPECT_EQ(R1().Slope(), 8.0f);
        EXPECT_EQ(r1Events, 0);
    }
    ResetCounts();
    TypeSlope(0, "600", "12");
    panel->LWSlope_LostFocus(0);
    EXPECT_EQ(R1().Slope(), 600.0f);
    EXPECT_EQ(window.statusText, "");
    ExpectNoMessages();
}

// A rise of less than 1/1000 of the run (0.011 in 12) is no roof's: worked in Singles a rise
// of 0.00001 typed gave an infinite seat cut. 0.012 in 12 is taken, its seat cut finite: at
// a heel locked at 7 1/8", (7.25 x 1.0000005 - 7.125) / 0.001 = 125" on the 12' run less
// 3/4", where the default heel's, 7.25 / 3 / 0.001 = 2417", would run past the ridge cut.
TEST_F(FieldBounds, ARiseOfLessThanAThousandthOfTheRun)
{
    ChooseSlopeRow(0, 8);
    input::SetAndRun(panel->chkHeel(0), 1);
    panel->FtHeel(0).SetValue(7.125);
    panel->FtHeel_LostFocus(0);
    ASSERT_EQ(R1().Heel(), 7.125f);
    for (const char* rise : {"0.011", "0.00001"}) {
        SCOPED_TRACE(rise);
        ResetCounts();
        TypeSlope(0, rise, "12");
        panel->LWSlope_LostFocus(0);
        EXPECT_EQ(window.statusText, "A slope cannot rise less than 1/1000 of its run: the slope was not changed.");
        EXPECT_EQ(R1().Slope(), 8.0f);
        EXPECT_EQ(r1Events, 0);
    }
    ResetCounts();
    TypeSlope(0, "0.012", "12");
    panel->LWSlope_LostFocus(0);
    EXPECT_EQ(R1().Slope(), 0.012f);
    EXPECT_TRUE(std::isfinite(R1().Seat()));
    // At most the plumb cut of the 7 1/4" depth over a rise of 1/1000: 7.25 x 1000.0005.
    EXPECT_LT(R1().Seat(), 7.25f * 1001);
    ExpectNoMessages();
}

// A lumber size beyond 100" in any of the combos: the combo shows the rezude's sizes again.
// At 8/12 commons of 100" hold their seat at the default heel, 100 / 3 x 1.20185 / (8/12) =
// 60.1", within the 12' run less 3/4".
TEST_F(FieldBounds, LumberLargerThanAnyBoard)
{
    ChooseSlopeRow(0, 8);
    const std::string refused = "A lumber size cannot be more than 100\" (2540 mm): the lumber size was not changed.";
    struct Case {
        controls::LWCombo* combo;
        CRezude* rezude;
        float (CRezude::*thickness)() const;
        float (CRezude::*depth)() const;
    };
    const Case cases[] = {
        {&panel->LWRezude(0), &R1(), &CRezude::Thickness, &CRezude::Depth},
        {&panel->LWRezude(1), &R2(), &CRezude::Thickness, &CRezude::Depth},
        {&panel->LWFascia(0), &R1(), &CRezude::FasciaThickness, &CRezude::FasciaHeight},
        {&panel->LWRidge(), &R1(), &CRezude::RidgeThickness, &CRezude::RidgeDepth},
        {&panel->LWHipVal(), &R1(), &CRezude::HipValThickness, &CRezude::HipValDepth},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.combo->objectName().toStdString());
        const float thickness = (c.rezude->*c.thickness)();
        const float depth = (c.rezude->*c.depth)();
        for (const auto& [t, d] : {std::pair{1.5, 100.5}, std::pair{101.0, 7.25}, std::pair{1.5, 99999.0}}) {
            ResetCounts();
            EnterLumber(*c.combo, t, d);
            EXPECT_EQ(window.statusText, refused);
            EXPECT_EQ((c.rezude->*c.thickness)(), thickness);
            EXPECT_EQ((c.rezude->*c.depth)(), depth);
            EXPECT_EQ(c.combo->LeftValue(), thickness);
            EXPECT_EQ(c.combo->RightValue(), depth);
            EXPECT_EQ(r1Events + r2Events, 0);
        }
        ResetCounts();
        EnterLumber(*c.combo, 1.5, 100);
        EXPECT_EQ((c.rezude->*c.depth)(), 100.0f);
        EXPECT_EQ(window.statusText, "");
    }
    ExpectNoMessages();
}

// Lengths beyond 100000": a locked heel or seat, a kneewall, a bay dimension, a spacing, a
// ridge length; 100000" itself is taken.
TEST_F(FieldBounds, LengthsBeyondWhatAFileWritesBackToTheSixteenth)
{
    const char* tooLong = "100001";
    {
        SCOPED_TRACE("heel and seat");
        input::SetAndRun(panel->chkHeel(0), 1);
        panel->FtHeel(0).SetValue(5);
        panel->FtHeel_LostFocus(0);
        ASSERT_EQ(R1().Heel(), 5.0f);
        ResetCounts();
        panel->FtHeel(0).SetText(QString::fromUtf8(tooLong));
        panel->FtHeel_LostFocus(0);
        EXPECT_EQ(window.statusText,
                  "That heel is too long to be worked to the sixteenth or the millimetre: the heel was not changed.");
        EXPECT_EQ(R1().Heel(), 5.0f);
        EXPECT_EQ(panel->FtHeel(0).Value(), 5);
        EXPECT_EQ(r1Events, 0);

        input::SetAndRun(panel->chkSeat(0), 1);
        panel->FtSeat(0).SetValue(3);
        panel->FtSeat_LostFocus(0);
        ASSERT_EQ(R1().Seat(), 3.0f);
        ResetCounts();
        panel->FtSeat(0).SetText(QString::fromUtf8(tooLong));
        panel->FtSeat_LostFocus(0);
        EXPECT_EQ(window.statusText, "That seat cut is too long to be worked to the sixteenth or the millimetre: the "
                                     "seat cut was not changed.");
        EXPECT_EQ(R1().Seat(), 3.0f);
        EXPECT_EQ(panel->FtSeat(0).Value(), 3);
        EXPECT_EQ(r1Events, 0);
    }
    {
        SCOPED_TRACE("kneewall");
        panel->FtKneewall(0).SetValue(36);
        input::SetAndRun(panel->chkKneewall(0), 1);
        ASSERT_EQ(R1().Kneewall(), 36.0f);
        ResetCounts();
        panel->FtKneewall(0).SetText(QString::fromUtf8(tooLong));
        panel->FtKneewall_LostFocus(0);
        EXPECT_EQ(window.statusText, "That kneewall is too long to be worked to the sixteenth or the millimetre: the "
                                     "kneewall was not changed.");
        EXPECT_EQ(R1().Kneewall(), 36.0f);
        EXPECT_EQ(panel->FtKneewall(0).Value(), 36);
        EXPECT_EQ(r1Events, 0);
        panel->FtKneewall(0).SetValue(100000);
        panel->FtKneewall_LostFocus(0);
        EXPECT_EQ(R1().Kneewall(), 100000.0f);
    }
    {
        SCOPED_TRACE("bay");
        Choose("Bay Roof");
        panel->FtProjection().SetValue(24);
        panel->FtProjection_LostFocus();
        panel->FtFace().SetValue(48);
        panel->FtFace_LostFocus();
        panel->FtBack().SetValue(96);
        panel->FtBack_LostFocus();
        ASSERT_EQ(R1().m_Face, 48.0f);
        ResetCounts();
        panel->FtFace_GotFocus();
        panel->FtFace().SetText(QString::fromUtf8(tooLong));
        panel->FtFace_LostFocus();
        EXPECT_EQ(window.statusText, "That bay dimension is too long to be worked to the sixteenth or the "
                                     "millimetre: the bay dimension was not changed.");
        EXPECT_EQ(R1().m_Face, 48.0f);
        EXPECT_EQ(panel->FtFace().Value(), 48);
        EXPECT_EQ(r1Events, 0);
    }
    {
        SCOPED_TRACE("spacing");
        Choose("Hip");
        panel->cboSpacing().SetText(QStringLiteral("24"));
        panel->cboSpacing_Click();
        ASSERT_EQ(R1().spacing(), 24.0f);
        ResetCounts();
        panel->cboSpacing().SetText(QString::fromUtf8(tooLong));
        int enter = 13;
        panel->cboSpacing_KeyPress(enter);
        EXPECT_EQ(window.statusText, "That spacing is too long to be worked to the sixteenth or the millimetre: the "
                                     "spacing was not changed.");
        EXPECT_EQ(R1().spacing(), 24.0f);
        EXPECT_EQ(R2().spacing(), 24.0f);
        EXPECT_EQ(panel->cboSpacing().Text().toStdString(), "24\"");
    }
    {
        SCOPED_TRACE("ridge length");
        Choose("Blind Valley");
        R1().Span(240);
        R1().Slope(6);
        R1().RidgeThickness(1.5f);
        panel->FtRidge(0).SetValue(60);
        panel->FtRidge_LostFocus(0);
        ASSERT_DOUBLE_EQ(panel->LWSlope(2).LeftValue(), 12);
        ResetCounts();
        panel->FtRidge_GotFocus(0);
        panel->FtRidge(0).SetText(QString::fromUtf8(tooLong));
        panel->FtRidge_LostFocus(0);
        EXPECT_EQ(window.statusText,
                  "That length is too long to be worked to the sixteenth or the millimetre: the length was not changed.");
        EXPECT_DOUBLE_EQ(panel->LWSlope(2).LeftValue(), 12);
        // A ridge of 1/2" over the addition's 60" rise: a main slope of 12 x 60 / 0.5 = 1440
        // in 12, steeper than any roof.
        panel->FtRidge(0).SetValue(0.5);
        panel->FtRidge_LostFocus(0);
        EXPECT_EQ(window.statusText, "A slope cannot rise more than 50 times its run: the length was not changed.");
        EXPECT_DOUBLE_EQ(panel->LWSlope(2).LeftValue(), 12);
    }
    ExpectNoMessages();
}

// A hip and an octagon count the jacks of a side in 16 bits: CLng(run + overhang) over
// CLng(spacing), whole, at most 32767. At a spacing of 6, a run of 100000 and an overhang of 96602
// give 196602 / 6 = 32767, taken, and at 5 39320, refused; an overhang of 100000 gives
// 200000 / 6 = 33333, refused. A spacing under 1 counts in 0s.
TEST_F(FieldBounds, MoreJacksThanTheLayoutsCount)
{
    const std::string refused = "A run and overhang cannot hold more than 32767 jacks at that spacing: the ";
    const auto spacing = [&](const char* text) {
        panel->cboSpacing().SetText(QString::fromUtf8(text));
        int enter = 13;
        panel->cboSpacing_KeyPress(enter);
    };
    for (const char* roof : {"Hip", "Octagon"}) {
        SCOPED_TRACE(roof);
        Choose(roof);
        spacing("6");
        ASSERT_EQ(R1().spacing(), 6.0f);
        panel->FtSpan(0).SetValue(100000);
        panel->FtSpan_LostFocus(0);
        panel->FtOverhang(0).SetValue(96602);
        panel->FtOverhang_LostFocus(0);
        // The octagon works its run out again from its hip run.
        ASSERT_NEAR(R1().Span(), 100000.0f, 1);
        ASSERT_EQ(R1().Overhang(), 96602.0f);
        ResetCounts();
        spacing("5");
        EXPECT_EQ(window.statusText, refused + "spacing was not changed.");
        EXPECT_EQ(R1().spacing(), 6.0f);
        spacing("0.4");
        EXPECT_EQ(window.statusText, "The rezude spacing cannot be less than 1\" (1 mm): the spacing was not changed.");
        EXPECT_EQ(R1().spacing(), 6.0f);
        EXPECT_EQ(r1Events, 0);
    }
    {
        SCOPED_TRACE("hip run and overhang");
        Choose("Hip");
        spacing("6");
        panel->FtSpan(0).SetValue(100000);
        panel->FtSpan_LostFocus(0);
        panel->FtOverhang(0).SetValue(96602);
        panel->FtOverhang_LostFocus(0);
        ASSERT_EQ(R1().Overhang(), 96602.0f);
        ResetCounts();
        panel->FtOverhang(0).SetValue(100000);
        panel->FtOverhang_LostFocus(0);
        EXPECT_EQ(window.statusText, refused + "overhang was not changed.");
        EXPECT_EQ(R1().Overhang(), 96602.0f);
        EXPECT_EQ(panel->FtOverhang(0).Value(), 96602);
        EXPECT_EQ(r1Events, 0);
        // The run: 96607 + 100000 = 196607 is 32767.8 spacings, one more inch 32768.
        panel->FtSpan(0).SetValue(96607);
        panel->FtSpan_LostFocus(0);
        panel->FtOverhang(0).SetValue(100000);
        panel->FtOverhang_LostFocus(0);
        ASSERT_EQ(R1().Overhang(), 100000.0f);
        ResetCounts();
        panel->FtSpan(0).SetValue(96608);
        panel->FtSpan_LostFocus(0);
        EXPECT_EQ(window.statusText, refused + "run was not changed.");
        EXPECT_EQ(R1().Span(), 96607.0f);
        EXPECT_EQ(r1Events, 0);
    }
    {
        // A hip end of its own slope, a tenth as steep: its side is 10 x (3276 + 0) = 32760 at a
        // spacing of 1; 1 x 12 / 1.2 more would be 32770.
        SCOPED_TRACE("hip end");
        Choose("Hip");
        panel->FtOverhang(0).SetValue(0);
        panel->FtOverhang_LostFocus(0);
        panel->FtSpan(0).SetValue(3276);
        panel->FtSpan_LostFocus(0);
        spacing("1");
        ASSERT_EQ(R1().Span(), 3276.0f);
        ASSERT_EQ(R1().spacing(), 1.0f);
        TypeSlope(0, "12", "12");
        Enter(0);
        ASSERT_EQ(R1().Slope(), 12.0f);
        TypeSlope(2, "1.2", "12");
        Enter(2);
        ASSERT_NEAR(R1().HipEndSlope(), 1.2f, 1e-6);
        panel->FtSpan(0).SetValue(3277);
        panel->FtSpan_LostFocus(0);
        EXPECT_EQ(window.statusText, refused + "run was not changed.");
        EXPECT_EQ(R1().Span(), 3276.0f);
        TypeSlope(2, "1.1", "12");
        Enter(2);
        EXPECT_EQ(window.statusText, refused + "slope was not changed.");
        EXPECT_NEAR(R1().HipEndSlope(), 1.2f, 1e-6);
    }
}

// A hip end of its own slope: the run and overhang times the ratio of the slopes (the larger
// over the smaller) at most 4 x 100000 = 400000. At the longest run and overhang (2 x 100000)
// a ratio of 2 is taken either way over a main rise of 299 (149.5 and 598), 299 / 149.4 =
// 2.0013 and 599 / 299 = 2.0033 refused; at a ratio of 600 / 250 = 2.4 an overhang of 66666
// gives 2.4 x 166666 = 399998.4, taken, and 66667 400000.8, refused. The spacing is the
// longest so that the jacks stay few.
TEST_F(FieldBounds, AHipEndFarFromTheMainSlope)
{
    const std::string refused =
        "The run and overhang times the ratio of the slopes cannot be more than 4 times the longest length: the ";
    Choose("Hip");
    panel->cboSpacing().SetText("100000");
    int enter = 13;
    panel->cboSpacing_KeyPress(enter);
    ASSERT_EQ(R1().spacing(), 100000.0f);
    panel->FtSpan(0).SetValue(100000);
    panel->FtSpan_LostFocus(0);
    panel->FtOverhang(0).SetValue(100000);
    panel->FtOverhang_LostFocus(0);
    TypeSlope(0, "299", "12");
    Enter(0);
    ASSERT_EQ(R1().Overhang(), 100000.0f);
    ASSERT_EQ(R1().Slope(), 299.0f);
    // A heel of its own, locked once the main slope stands, that every member seats: the default, two thirds of the commons' plumb
    // cut, is 2/3 sqrt(1 + (299/12)^2) = 16.6 times their depth at 299/12, deeper than the hip
    // end's common at 149.5/12 reaches, sqrt(1 + (149.5/12)^2) = 12.5 times it (12.5 x 7.25 =
    // 90.6). And at least the hips' drops, their half thickness falling with the steeper
    // plane: 0.75 x 299 / 16.97 = 13.2 at 299/12, 0.75 cos 22.6 x 600/12 = 34.6 at 600 over 250.
    input::SetAndRun(panel->chkHeel(0), 1);
    panel->FtHeel(0).SetValue(36);
    panel->FtHeel_LostFocus(0);
    struct Step {
        int box;
        const char* rise;
        bool refused;
    };
    const Step steps[] = {
        {2, "149.5", false}, // the hip end 2 times flatter
        {2, "149.4", true},  // 2.0013 times
        {2, "598", false},   // the hip end 2 times steeper
        {2, "599", true},    // 2.0033 times
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.box == 0 ? "main " : "hip end ") + step.rise);
        const float slope = R1().Slope(), hipEnd = R1().HipEndSlope();
        ResetCounts();
        TypeSlope(step.box, step.rise, "12");
        Enter(step.box);
        const float taken = step.box == 0 ? R1().Slope() : R1().HipEndSlope();
        if (step.refused) {
            EXPECT_EQ(window.statusText, refused + "slope was not changed.");
            EXPECT_EQ(R1().Slope(), slope);
            EXPECT_EQ(R1().HipEndSlope(), hipEnd);
        } else {
            EXPECT_NEAR(taken, std::stof(step.rise), 1e-3);
        }
    }
    TypeSlope(0, "600", "12");
    Enter(0);
    panel->FtOverhang(0).SetValue(66666);
    panel->FtOverhang_LostFocus(0);
    TypeSlope(2, "250", "12");
    Enter(2);
    ASSERT_EQ(R1().Overhang(), 66666.0f);
    ASSERT_EQ(R1().HipEndSlope(), 250.0f);
    ResetCounts();
    panel->FtOverhang(0).SetValue(66667);
    panel->FtOverhang_LostFocus(0);
    EXPECT_EQ(window.statusText, refused + "overhang was not changed.");
    EXPECT_EQ(R1().Overhang(), 66666.0f);
    EXPECT_EQ(r1Events, 0);
}

// A blind valley's addition rises at most 100 times its main roof's slope: 600 over a main
// roof of 6 is taken, over 5.9 (101.7 times) refused, whichever box is typed last.
TEST_F(FieldBounds, AnAdditionFarSteeperThanItsMainRoof)
{
    const std::string refused = "The addition cannot rise more than 100 times the main roof's slope: the slope was "
                                "not changed.";
    Choose("Blind Valley");
    TypeSlope(2, "6", "12");
    Enter(2);
    TypeSlope(0, "600", "12");
    Enter(0);
    ASSERT_EQ(R1().Slope(), 600.0f);
    ASSERT_EQ(panel->LWSlope(2).LeftValue(), 6);
    ResetCounts();
    TypeSlope(2, "5.9", "12");
    Enter(2);
    EXPECT_EQ(window.statusText, refused);
    EXPECT_EQ(panel->LWSlope(2).LeftValue(), 6);
    TypeSlope(2, "12", "12");
    Enter(2);
    TypeSlope(0, "5", "12");
    Enter(0);
    ASSERT_EQ(R1().Slope(), 5.0f);
    TypeSlope(2, "0.048", "12"); // 5 / 0.048 = 104 times
    Enter(2);
    EXPECT_EQ(window.statusText, refused);
    EXPECT_EQ(panel->LWSlope(2).LeftValue(), 12);
    TypeSlope(2, "0.05", "12"); // 100 times
    Enter(2);
    EXPECT_EQ(panel->LWSlope(2).LeftValue(), 0.05);
    ResetCounts();
    TypeSlope(0, "5.1", "12");
    Enter(0);
    EXPECT_EQ(window.statusText, refused);
    EXPECT_EQ(R1().Slope(), 5.0f);
    ExpectNoMessages();
}

} // namespace
