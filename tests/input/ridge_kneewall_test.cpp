// The ridge lengths of the blind valley (worked in Singles, a zero rise, no slope worked back
// from a ridge left as shown), the
// gambrel heights handed to the solver by name, the right click's spin menu, the gambrel
// lock boxes' one-against-four rule, the kneewall switch and commit (a negative kneewall)
// and the last common's limits.
#include "handler_fixture.h"

namespace {

using document::Mark;
using input_test::HandlerFixture;

// ---- blind valley ------------------------------------------------------------------------

class BlindValleyRidge : public HandlerFixture {
protected:
    BlindValleyRidge()
    {
        ChooseRoof("Blind Valley");
        SetAddition(240, 6, 1.5f);
    }
    void SetAddition(float span, float slope, float ridgeThickness)
    {
        state.Rezude1->Span(span);
        state.Rezude1->Slope(slope);
        state.Rezude1->RidgeThickness(ridgeThickness);
    }
    void Commit(int index, double length)
    {
        panel->FtRidge(index).SetValue(length);
        panel->FtRidge_LostFocus(index);
    }
};

// Addition span 240, slope 6 in 12, ridge board 1 1/2: theoretical rise 60, actual rise
// 59.625. A theoretical ridge of 60 gives a main slope of 12 in 12 and an actual ridge of
// 59.625, and the actual ridge gives the same back. Span 250 at 7 in 12: rises 72.916664 and
// 72.479164 (Singles); a theoretical ridge of 100 gives the main slope 8.75 and the actual
// ridge 99.4, shown to the sixteenth as 99 3/8.
TEST_F(BlindValleyRidge, EitherLengthGivesTheMainSlopeAndTheOther)
{
    struct Case {
        float span, slope;
        int index;
        double entered;
        double theoretical, actual, mainSlope;
    };
    const Case cases[] = {
        {240, 6, 0, 60, 60, 59.625, 12},
        {240, 6, 1, 59.625, 60, 59.625, 12},
        {250, 7, 0, 100, 100, 99.375, 8.75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entered);
        SetAddition(c.span, c.slope, 1.5f);
        Commit(c.index, c.entered);
        EXPECT_DOUBLE_EQ(panel->FtRidge(0).Value(), c.theoretical);
        EXPECT_DOUBLE_EQ(panel->FtRidge(1).Value(), c.actual);
        EXPECT_DOUBLE_EQ(panel->LWSlope(2).LeftValue(), c.mainSlope);
        EXPECT_TRUE(prompts.Messages().empty());
    }
}

// No length entered (0, or less): nothing is written.
TEST_F(BlindValleyRidge, NoLengthChangesNothing)
{
    for (const double length : {0.0, -12.0}) {
        for (int index : {0, 1}) {
            Commit(0, 60);
            Commit(index, length);
            EXPECT_EQ(panel->FtRidge(1 - index).Value(), index == 0 ? 59.625 : 60);
            EXPECT_EQ(panel->LWSlope(2).LeftValue(), 12);
        }
    }
    EXPECT_TRUE(prompts.Messages().empty());
}

// An addition that does not rise (no span or no slope, or a ridge board as wide as its span)
// would make the other length a division by zero. The commit is refused, with a message for
// a length just entered; the main slope keeps its value. Leaving the field again with the
// length unchanged says nothing more.
TEST_F(BlindValleyRidge, AnAdditionWithoutRiseIsRefused)
{
    Commit(0, 60);
    struct Case {
        float span, slope, ridgeThickness;
    };
    double length = 40;
    for (const Case& c : {Case{0, 6, 1.5f}, Case{240, 0, 1.5f}, Case{1.5f, 6, 1.5f}}) {
        for (int index : {0, 1}) {
            SCOPED_TRACE(testing::Message() << c.span << " " << c.slope << " " << index);
            Recount();
            SetAddition(c.span, c.slope, c.ridgeThickness);
            length += 1;
            Commit(index, length);
            EXPECT_EQ(panel->LWSlope(2).LeftValue(), 12);
            EXPECT_EQ(panel->FtRidge(index).Value(), length);
            ASSERT_EQ(prompts.Messages().size(), 1u);
            EXPECT_EQ(prompts.Messages()[0].title, "Blind Valley");
            panel->FtRidge_LostFocus(index);
            panel->FtRidge_GotFocus(index);
            panel->FtRidge_LostFocus(index);
            EXPECT_EQ(prompts.Messages().size(), 1u);
        }
    }
}

// Leaving a ridge field as the window filled it keeps the main slope entered: working it back
// from the ridge as shown, rounded to the sixteenth, would replace it. Span 240 at 6/12,
// ridge board 1 1/2: rises 60 and 59.625. A main slope of 7 in 12 gives the theoretical ridge
// 720/7 = 102.857143, shown as 102 7/8, and the actual one 715.5/7 = 102.214286, shown as
// 102 3/16; worked back they would give 720/102.875 = 6.99878 and 715.5/102.1875 = 7.00183.
TEST_F(BlindValleyRidge, AFieldLeftAsShownKeepsTheMainSlope)
{
    for (int index : {0, 1}) {
        SCOPED_TRACE(index);
        panel->LWSlope(2).SetLeftValue(7);
        panel->FtRidge(0).SetValue(720.0 / 7);
        panel->FtRidge(1).SetValue(715.5 / 7);
        panel->FtRidge_GotFocus(index);
        panel->FtRidge_LostFocus(index);
        EXPECT_EQ(panel->LWSlope(2).LeftValue(), 7);
        EXPECT_EQ(panel->FtRidge(0).Value(), 102.875);
        EXPECT_EQ(panel->FtRidge(1).Value(), 102.1875);
    }
    // Another length is committed as before: a theoretical ridge of 103 gives 720/103.
    Commit(0, 103);
    EXPECT_NEAR(panel->LWSlope(2).LeftValue(), 720.0 / 103, 1e-5);
    EXPECT_TRUE(prompts.Messages().empty());
}

// A right click on either field opens the spin increment menu; another button does nothing.
TEST_F(BlindValleyRidge, ARightClickOpensTheSpinMenu)
{
    window.calls.clear();
    int button = 1, shift = 0;
    float x = 0, y = 0;
    panel->FtRidge_MouseDown(0, button, shift, x, y);
    EXPECT_TRUE(window.calls.empty());
    button = 2;
    panel->FtRidge_MouseDown(1, button, shift, x, y);
    EXPECT_EQ(window.calls, std::vector<std::string>{"PopupMenu mnuSpin"});
}

// ---- gambrel heights and lock boxes -----------------------------------------------------------

class Gambrel : public HandlerFixture {
protected:
    Gambrel()
    {
        ChooseRoof("Gambrel Roof");
        state.SetChecked(Mark::mnuGambrelCustom, true);
        state.m_LastGambrelCheck = &panel->FtSpan(0);
    }
    std::array<input::CheckBox*, 5> Locks()
    {
        return {&panel->chkUpperSlope(), &panel->chkLowerSlope(), &panel->chkUpperSpan(), &panel->chkUpperHeight(),
                &panel->chkLowerHeight()};
    }
    std::vector<int> Values()
    {
        std::vector<int> v;
        for (input::CheckBox* box : Locks())
            v.push_back(box->Value());
        return v;
    }
    // The user clicks the box: its value changes and its Click runs.
    void Toggle(input::CheckBox& box)
    {
        box.SetValue(box.Value() == 1 ? 0 : 1);
        box.RaiseClick();
    }
};

// The upper height is handed to the solver as "Upper Height": with a lower span of 288 and
// an upper span of 144, an upper height of 36 gives the top rezude 36 over a run of 72, a
// slope of 6. The lower height goes as "Lower Height": 100 less the bottom heel of 4 over a
// lower slope of 24 gives the bottom run 48, and the upper span 288 - 2 x 48 = 192.
TEST_F(Gambrel, EachHeightGoesToTheSolverByItsName)
{
    panel->FtSpan(0).SetValue(288);
    panel->FtSpan(2).SetValue(144);
    panel->LWSlope(0).SetLeftValue(8);
    panel->LWSlope(2).SetLeftValue(24);
    state.Rezude1->Heel(4);
    state.Rezude1->HeelLocked(true);

    panel->FtRidge(0).SetValue(36);
    panel->FtRidge_LostFocus(0);
    EXPECT_FLOAT_EQ(state.Rezude2->Slope(), 6);
    EXPECT_DOUBLE_EQ(panel->LWSlope(0).LeftValue(), 6);
    EXPECT_FLOAT_EQ(state.Rezude1->Span(), 72);

    panel->FtRidge(1).SetValue(100);
    panel->FtRidge_LostFocus(1);
    EXPECT_FLOAT_EQ(state.Rezude1->Span(), 48);
    EXPECT_DOUBLE_EQ(panel->FtSpan(2).Value(), 192);
}

// Custom mode, all five set: clearing one sets the other four (already set), setting it
// again clears them; the changes it makes raise no further change. The box clicked is the
// one the next click hands the focus back to.
TEST_F(Gambrel, OneBoxAgainstTheOtherFour)
{
    for (input::CheckBox* box : Locks())
        box->SetValue(1);
    for (std::size_t clicked = 0; clicked < 5; ++clicked) {
        SCOPED_TRACE(clicked);
        input::CheckBox& box = *Locks()[clicked];
        Toggle(box);
        std::vector<int> cleared(5, 1);
        cleared[clicked] = 0;
        EXPECT_EQ(Values(), cleared);
        Toggle(box);
        std::vector<int> alone(5, 0);
        alone[clicked] = 1;
        EXPECT_EQ(Values(), alone);
        EXPECT_FALSE(state.m_GambrelLockBusy);
        EXPECT_EQ(state.m_LastGambrelCheck, &box);
        for (input::CheckBox* b : Locks())
            b->SetValue(1);
    }
}

// "Custom Gambrel" clears the boxes one by one: each change runs the rule, and the boxes end
// with the lower height clear and the other four set.
TEST_F(Gambrel, ClearingTheBoxesOneByOneLeavesTheLastClear)
{
    for (input::CheckBox* box : Locks())
        box->SetValue(1);
    for (input::CheckBox* box : Locks())
        input::SetAndRun(*box, 0);
    EXPECT_EQ(Values(), (std::vector<int>{1, 1, 1, 1, 0}));
}

// Regular mode, or before the window has shown (no box to hand the focus back to): a box's
// change changes no other box.
TEST_F(Gambrel, NoRuleInRegularModeOrBeforeTheWindowShows)
{
    for (const bool regular : {true, false}) {
        state.SetChecked(Mark::mnuGambrelRegular, regular);
        state.m_LastGambrelCheck = regular ? &panel->FtSpan(0) : nullptr;
        for (input::CheckBox* box : Locks())
            box->SetValue(1);
        Toggle(panel->chkUpperSpan());
        EXPECT_EQ(Values(), (std::vector<int>{1, 1, 0, 1, 1}));
        Toggle(panel->chkUpperSpan());
        EXPECT_EQ(Values(), (std::vector<int>(5, 1)));
    }
}

// In a window: the click hands the focus back to the box clicked before.
TEST_F(Gambrel, TheFocusGoesBackToTheBoxClickedBefore)
{
    Host();
    for (input::CheckBox* box : Locks())
        box->show();
    state.m_LastGambrelCheck = &panel->chkLowerSlope();
    Toggle(panel->chkUpperHeight());
    EXPECT_TRUE(FocusIn(panel->chkLowerSlope()));
    EXPECT_EQ(state.m_LastGambrelCheck, &panel->chkUpperHeight());
}

// ---- kneewall --------------------------------------------------------------------------------

using Kneewall = HandlerFixture;

// Set with 36 in the field: field and label enabled in the text colour, the rezude's
// kneewall 36 and calculated. Cleared: greyed, kneewall 0, calculated. Index 1 works on
// Rezude2 and Label(1).
TEST_F(Kneewall, TheBoxSwitchesTheRowAndTheRezudesKneewall)
{
    ChooseRoof("Dual Slope");
    for (int index : {0, 1}) {
        SCOPED_TRACE(index);
        CRezude& r = index == 0 ? *state.Rezude1 : *state.Rezude2;
        int& calculated = index == 0 ? calculated1 : calculated2;
        Recount();
        panel->FtKneewall(index).SetValue(36);
        input::SetAndRun(panel->chkKneewall(index), 1);
        EXPECT_TRUE(panel->FtKneewall(index).Enabled());
        EXPECT_TRUE(panel->Label(index).isEnabled());
        EXPECT_EQ(panel->FtKneewall(index).ForeColor(), static_cast<controls::OleColor>(state.m_CtlForeColor));
        EXPECT_EQ(r.Kneewall(), 36.0f);
        EXPECT_EQ(calculated, 1);

        input::SetAndRun(panel->chkKneewall(index), 0);
        EXPECT_FALSE(panel->FtKneewall(index).Enabled());
        EXPECT_FALSE(panel->Label(index).isEnabled());
        EXPECT_EQ(panel->FtKneewall(index).ForeColor(), static_cast<controls::OleColor>(document::kSysGrayText));
        EXPECT_EQ(r.Kneewall(), 0.0f);
        EXPECT_EQ(calculated, 2);
        EXPECT_TRUE(prompts.Messages().empty());
    }
}

// A negative distance does not reach the rezude when the box is set: 0 or less is no
// kneewall.
TEST_F(Kneewall, ANegativeDistanceIsNoKneewall)
{
    panel->FtKneewall(0).SetValue(-24);
    input::SetAndRun(panel->chkKneewall(0), 1);
    EXPECT_EQ(state.Rezude1->Kneewall(), 0.0f);
}

// Committing a height, on leaving and on Enter, reads it as a project file's key is read: above
// 0 it goes to the rezude and calculates; 0 is no kneewall and goes to the rezude too (it once
// left the rezude at 48 behind a field showing 0"); a negative height is refused on the status
// line and the field shows the height in use, 48" = 4'-0". Other keys commit nothing. Index 1
// works on Rezude2.
TEST_F(Kneewall, ACommitTakesZeroAsNoKneewallAndRefusesANegativeHeight)
{
    ChooseRoof("Dual Slope");
    const std::string negative = "A kneewall height cannot be negative: the kneewall was not changed.";
    for (int index : {0, 1}) {
        SCOPED_TRACE(index);
        CRezude& r = index == 0 ? *state.Rezude1 : *state.Rezude2;
        int& calculated = index == 0 ? calculated1 : calculated2;
        controls::MzrText& field = panel->FtKneewall(index);
        input::SetAndRun(panel->chkKneewall(index), 1);
        Recount();
        window.statusText.clear();
        field.SetValue(48);
        panel->FtKneewall_LostFocus(index);
        EXPECT_EQ(r.Kneewall(), 48.0f);
        EXPECT_EQ(calculated, 1);

        field.SetText(QStringLiteral("0"));
        panel->FtKneewall_LostFocus(index);
        EXPECT_EQ(r.Kneewall(), 0.0f);
        EXPECT_EQ(calculated, 2);
        field.SetValue(48);
        int enter = 13;
        panel->FtKneewall_KeyPress(index, enter);
        EXPECT_EQ(r.Kneewall(), 48.0f);
        EXPECT_EQ(calculated, 3);
        EXPECT_EQ(window.statusText, "");

        for (const char* text : {"-6", "-2'", "-1/16"}) {
            SCOPED_TRACE(text);
            window.statusText.clear();
            field.SetText(QString::fromUtf8(text));
            panel->FtKneewall_LostFocus(index);
            EXPECT_EQ(window.statusText, negative);
            EXPECT_EQ(field.Text().toStdString(), "4'-0\"");
            window.statusText.clear();
            field.SetText(QString::fromUtf8(text));
            panel->FtKneewall_KeyPress(index, enter);
            EXPECT_EQ(window.statusText, negative);
            EXPECT_EQ(field.Text().toStdString(), "4'-0\"");
        }
        EXPECT_EQ(r.Kneewall(), 48.0f);
        EXPECT_EQ(calculated, 3);

        int key = 'a';
        field.SetValue(30);
        panel->FtKneewall_KeyPress(index, key);
        EXPECT_EQ(r.Kneewall(), 48.0f);
        EXPECT_TRUE(prompts.Messages().empty());
    }
}

// In a window: setting the box gives the field the focus; clearing it gives it to the main
// slope entry of the page shown (the hip end's on a hip with its own hip-end slope).
TEST_F(Kneewall, TheFocusGoesToTheFieldOrTheSlope)
{
    Host();
    input::SetAndRun(panel->chkKneewall(0), 1);
    EXPECT_TRUE(FocusIn(panel->FtKneewall(0)));
    input::SetAndRun(panel->chkKneewall(0), 0);
    EXPECT_TRUE(FocusIn(panel->LWSlope(0)));

    state.RoofType = 12;
    panel->LWSlope(2).show();
    input::SetAndRun(panel->chkKneewall(0), 1);
    input::SetAndRun(panel->chkKneewall(0), 0);
    EXPECT_TRUE(FocusIn(panel->LWSlope(2)));
}

// ---- last common -----------------------------------------------------------------------------

class LastCommon : public HandlerFixture {
protected:
    LastCommon()
    {
        ChooseRoof("Hip");
        state.Rezude1->HipEndSpan(144);
        state.Rezude1->spacing(16);
        panel->cboSpacing().SetText(QStringLiteral("16\""));
    }
};

// Hip-end run 144 and spacing 16: below 144 becomes 144 silently; 144 to 160 stay; above
// 160 the message quoting the spacing as shown, and the field goes back to 144.
TEST_F(LastCommon, TheDistanceStaysWithinOneSpacingBeyondTheHipEnd)
{
    struct Case {
        double entered, kept;
        bool message;
    };
    for (const Case& c : {Case{140, 144, false}, Case{144, 144, false}, Case{150, 150, false},
                          Case{160, 160, false}, Case{161, 144, true}}) {
        SCOPED_TRACE(c.entered);
        Recount();
        panel->FtLastCommon().SetValue(c.entered);
        panel->FtLastCommon_LostFocus();
        EXPECT_EQ(panel->FtLastCommon().Value(), c.kept);
        if (c.message) {
            ASSERT_EQ(prompts.Messages().size(), 1u);
            EXPECT_EQ(prompts.Messages()[0].text,
                      "Distance to last common cannot be more than the hipend span plus the rezude spacing (16\")");
            EXPECT_EQ(prompts.Messages()[0].title, "Sparvik");
        } else {
            EXPECT_TRUE(prompts.Messages().empty());
        }
    }
}

// Both ends of the range are taken as the field shows them, whatever the hip end's run holds
// behind its text. Imperial, run 143.97" (shown 144", the nearest sixteenth) and 16": 160"
// shows as 143.97 + 16 = 159.97 does, 160 1/16" lies past it, 143 15/16" short of 144".
// Metric bastard hip, main 333 and end 700 per 1000, run 3000, overhang 300: k = 333/700,
// 3000k - 300(1 - k) = 1427.143 - 157.286 = 1269.857 (shown 1270 mm), and 400 mm: 1670 shows
// as 1669.857 does, 1671 lies past it, 1269 short of 1270.
TEST_F(LastCommon, BothEndsAreTakenAsTheFieldShowsThem)
{
    const float kMetricHipEnd = 1269.857f;
    struct Case {
        bool metric;
        double entered;
        // Kept as entered, or taken to the hip end's run.
        bool kept, message;
    };
    const Case cases[] = {
        {false, 144, true, false},    {false, 160, true, false},
        {false, 160.0625, false, true}, {false, 143.9375, false, false},
        {true, 1270, true, false},    {true, 1670, true, false},
        {true, 1671, false, true},    {true, 1269, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.metric ? "metric " : "imperial ") + std::to_string(c.entered));
        state.SlopeDenominator = c.metric ? 1000 : 12;
        const float hipEnd = c.metric ? kMetricHipEnd : 143.97f;
        state.Rezude1->HipEndSpan(hipEnd);
        state.Rezude1->spacing(c.metric ? 400 : 16);
        panel->cboSpacing().SetText(c.metric ? QStringLiteral("400 mm") : QStringLiteral("16\""));
        // The run as the field holds it once written there.
        panel->FtLastCommon().SetValue(hipEnd);
        const double run = panel->FtLastCommon().Value();
        Recount();
        panel->FtLastCommon().SetValue(c.entered);
        panel->FtLastCommon_LostFocus();
        EXPECT_EQ(panel->FtLastCommon().Value(), c.kept ? c.entered : run);
        if (c.message) {
            ASSERT_EQ(prompts.Messages().size(), 1u);
            EXPECT_EQ(prompts.Messages()[0].text,
                      std::string("Distance to last common cannot be more than the hipend span plus the rezude "
                                  "spacing (") +
                          (c.metric ? "400 mm" : "16\"") + ")");
        } else {
            EXPECT_TRUE(prompts.Messages().empty());
        }
    }
}

// The box switches the field and Label(23) and recalculates Rezude1 either way.
TEST_F(LastCommon, TheBoxSwitchesTheRowAndRecalculates)
{
    input::SetAndRun(panel->chkLastCommon(), 1);
    EXPECT_TRUE(panel->FtLastCommon().Enabled());
    EXPECT_TRUE(panel->Label(23).isEnabled());
    EXPECT_EQ(panel->FtLastCommon().ForeColor(), static_cast<controls::OleColor>(state.m_CtlForeColor));
    EXPECT_EQ(calculated1, 1);
    input::SetAndRun(panel->chkLastCommon(), 0);
    EXPECT_FALSE(panel->FtLastCommon().Enabled());
    EXPECT_FALSE(panel->Label(23).isEnabled());
    EXPECT_EQ(panel->FtLastCommon().ForeColor(), static_cast<controls::OleColor>(document::kSysGrayText));
    EXPECT_EQ(calculated1, 2);
}

// In a window: Enter commits and moves to the main slope, in degrees mode its degrees list.
TEST_F(LastCommon, EnterCommitsAndMovesToTheMainSlope)
{
    Host();
    panel->FtLastCommon().SetValue(100);
    int enter = 13;
    panel->FtLastCommon_KeyPress(enter);
    EXPECT_EQ(panel->FtLastCommon().Value(), 144);
    EXPECT_TRUE(FocusIn(panel->LWSlope(0)));

    state.SetChecked(Mark::mnuSettingsDegrees, true);
    panel->cboDegrees(0).show();
    panel->FtLastCommon_KeyPress(enter);
    EXPECT_TRUE(FocusIn(panel->cboDegrees(0)));
}

} // namespace
