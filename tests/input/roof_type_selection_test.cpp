// The steps of the roof-type selection around the layouts: the order of the window's steps
// and its update lock, the error path, the menus, the level cut, the stored gambrel run and
// slope, the guards of project loading and start-up, and the nested clicks of the slope
// copies.
#include <QSignalSpy>

#include <algorithm>

#include "panel_fixture.h"

namespace {

using document::Mark;
using input_test::PanelFixture;
using Selection = PanelFixture;

std::vector<std::string> Without(std::vector<std::string> calls, const std::string& prefix)
{
    std::erase_if(calls, [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
    return calls;
}

// The window's steps in order: the roof button before the lock, the rebuild under the lock,
// the layout pass inside it, and the lock released at the end.
TEST_F(Selection, WindowStepsInOrderUnderTheUpdateLock)
{
    Choose("Hip");
    EXPECT_EQ(window.calls, (std::vector<std::string>{"Press Hip", "Lock", "PlaceMainArea 420", "Form_Resize", "Unlock"}));

    window.calls.clear();
    Choose("Gambrel Roof");
    EXPECT_EQ(window.calls, (std::vector<std::string>{"Press Gambrel", "Lock", "PlaceMainArea 420",
                                                      "mnuGambrelRegular_Click", "Form_Resize", "Unlock"}));
    EXPECT_TRUE(window.levelMixed);

    // The bay bar: the main area below it, 840 twips with the main toolbar, 420 without.
    window.calls.clear();
    Choose("Bay Roof");
    EXPECT_EQ(window.calls, (std::vector<std::string>{"Press Bay", "Lock", "PlaceMainArea 840", "Form_Resize", "Unlock"}));
    EXPECT_FALSE(window.levelMixed);
    EXPECT_EQ(panel->Toolbar1().height(), 28);
    state.SetChecked(Mark::mnuViewToolbar, false);
    Choose("Bay Roof");
    EXPECT_EQ(window.mainAreaTop, 420);
    Choose("Valley");
    EXPECT_EQ(window.mainAreaTop, 0);
    EXPECT_EQ(panel->Toolbar1().height(), 0);
}

// An error inside the handler ends it with a message titled with the handler's name; the
// window-update lock taken before it is released, and the steps after it do not run.
TEST_F(Selection, AnErrorReleasesTheUpdateLockAndEndsTheHandler)
{
    window.failOnMenu = "mnuGambrel";
    Choose("Hip");
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].title, "cboType_Click");
    EXPECT_EQ(prompts.Messages()[0].text, "5 - Invalid procedure call or argument");
    EXPECT_EQ(prompts.Messages()[0].buttons, platform::MsgButtons::OkOnly);
    EXPECT_FALSE(window.locked);
    EXPECT_EQ(window.calls, (std::vector<std::string>{"Press Hip", "Lock", "Unlock"}));
    EXPECT_EQ(state.RoofType, 1);          // the steps before the error stay done
    EXPECT_EQ(Caption(10), "Slope:");      // the layout did not run

    // The next choice builds its panel as usual.
    window.failOnMenu.clear();
    window.calls.clear();
    Choose("Hip");
    EXPECT_EQ(Caption(10), "Main Slope:");
    EXPECT_FALSE(window.locked);

    // An error before the lock is taken leaves nothing locked either.
    state.Rezude1.reset();
    window.calls.clear();
    Choose("Octagon");
    ASSERT_EQ(prompts.Messages().size(), 2u);
    EXPECT_EQ(prompts.Messages()[1].text, "91 - Object variable or With block variable not set");
    EXPECT_EQ(Without(window.calls, "Press"), std::vector<std::string>{});
    EXPECT_FALSE(window.locked);
}

// Leaving "Dual Slope" by the list while its rear page shows: the one page offered is shown,
// and the input tabs' switch runs for the move back.
TEST_F(Selection, LeavingDualSlopeShowsTheFrontPage)
{
    Choose("Dual Slope");
    ASSERT_TRUE(panel->InputTabs().TabOffered(1));
    panel->InputTabs().SetCurrentTab(1);
    ASSERT_EQ(panel->InputTabs().CurrentTab(), 1);
    std::vector<std::pair<int, int>> switches; // old and new tab
    QObject::connect(&panel->InputTabs(), &input::TabStrip::Switch,
                     [&](int16_t&, int16_t& oldTab, int16_t& newTab, int16_t&) { switches.emplace_back(oldTab, newTab); });

    Choose("Common Gable");
    EXPECT_EQ(panel->InputTabs().CurrentTab(), 0);
    EXPECT_FALSE(panel->InputTabs().TabOffered(1));
    EXPECT_TRUE(Shown(panel->Frame(0)));
    EXPECT_FALSE(Shown(panel->Frame(1)));
    EXPECT_EQ(switches, (std::vector<std::pair<int, int>>{{1, 0}}));
}

// The rear page: offered for "Dual Slope" only, its slope box following the slope mode, its
// kneewall row shown.
TEST_F(Selection, TheDualSlopeRearPage)
{
    for (bool rise : {true, false}) {
        state.SetChecked(rise ? Mark::mnuSettingsRiseOverRun : Mark::mnuSettingsDegrees, true);
        Choose("Dual Slope");
        EXPECT_EQ(Shown(panel->LWSlope(1)), rise);
        EXPECT_EQ(Shown(panel->cboDegrees(1)), !rise);
        for (const char* name : {"Label(1)", "FtKneewall(1)", "chkKneewall(1)"})
            EXPECT_TRUE(Shown(name)) << name;
        EXPECT_EQ(TopOf("FtKneewall(1)"), 3525);
    }
    for (const char* text : {"Common Gable", "Common Shed", "Hip"}) {
        Choose(text);
        EXPECT_FALSE(panel->InputTabs().TabOffered(1)) << text;
        EXPECT_FALSE(Shown("Label(1)")) << text;
    }
}

// The menus by roof type: all hidden by the reset, the hip's and the gambrel's own shown by
// their layouts, the dutch ledger items enabled for the dutch hip while its menu stays hidden.
TEST_F(Selection, MenusByRoofType)
{
    const std::vector<std::string> resetHidden{
        "mnuHipLayout", "mnuSeparator15", "mnuPopUp1LayoutCenter", "mnuPopUp1LayoutCorner",
        "mnuPopUp1LayoutCornerFlush", "mnuSeparator17", "mnuSeparator18", "mnuSeparator19",
        "mnuPopUp1JackMeasurement", "mnuPopUp1OverhangsEqual", "mnuDutch", "mnuGambrel", "mnuSettingsLevelCut"};

    Choose("Hip");
    for (const char* shown : {"mnuHipLayout", "mnuPopUp1JackMeasurement", "mnuSeparator18"})
        EXPECT_TRUE(window.menuVisible.at(shown)) << shown;
    for (const char* hidden : {"mnuHipLayoutOverhangsEqual", "mnuSeparator17", "mnuPopUp1OverhangsEqual",
                               "mnuSeparator19", "mnuPopUp1LayoutCenter", "mnuDutch", "mnuGambrel"})
        EXPECT_FALSE(window.menuVisible.at(hidden)) << hidden;

    Choose("Common Gable");
    for (const std::string& item : resetHidden)
        EXPECT_FALSE(window.menuVisible.at(item)) << item;
    EXPECT_FALSE(window.menuEnabled.at("mnuDutchLedger(0)"));
    EXPECT_FALSE(window.menuEnabled.at("mnuDutchLedger(1)"));

    Choose("Dutch Hip");
    EXPECT_TRUE(window.menuEnabled.at("mnuDutchLedger(0)"));
    EXPECT_TRUE(window.menuEnabled.at("mnuDutchLedger(1)"));
    EXPECT_FALSE(window.menuVisible.at("mnuDutch"));

    Choose("Gambrel Roof");
    EXPECT_TRUE(window.menuVisible.at("mnuGambrel"));
    EXPECT_TRUE(window.menuVisible.at("mnuSettingsLevelCut"));
    EXPECT_FALSE(window.menuEnabled.at("mnuDutchLedger(0)"));
}

// A level cut is given up for the plumb cut by every choice; the gambrel then puts the
// "Level" button into its mixed state. Another cut is left as it is.
TEST_F(Selection, ALevelCutBecomesPlumb)
{
    for (const char* text : {"Valley", "Gambrel Roof"}) {
        state.SetChecked(Mark::mnuSettingsLevelCut, true);
        panel->LWFascia(0).SetEnabled(false);
        window.cutButton.clear();
        Choose(text);
        EXPECT_TRUE(state.Checked(Mark::mnuSettingsPlumbCut)) << text;
        EXPECT_FALSE(state.Checked(Mark::mnuSettingsLevelCut)) << text;
        EXPECT_FALSE(state.Checked(Mark::mnuSettingsSquareCut)) << text;
        EXPECT_EQ(window.cutButton, "Plumb") << text;
        EXPECT_TRUE(panel->LWFascia(0).Enabled()) << text;
    }
    EXPECT_TRUE(window.levelMixed);

    state.SetChecked(Mark::mnuSettingsSquareCut, true);
    window.cutButton.clear();
    Choose("Hip");
    EXPECT_TRUE(state.Checked(Mark::mnuSettingsSquareCut));
    EXPECT_EQ(window.cutButton, "");
}

// The gambrel keeps its lower span and upper slope as the boxes show them after the regular
// gambrel is set up; the next choice of any roof type gives them to Rezude1 once, before the
// panel is rebuilt.
TEST_F(Selection, TheGambrelsSavedRunAndSlopeGoBackToRezude1Once)
{
    panel->FtSpan(0).SetValue(300);
    input::SetAndRun(panel->LWSlope(0), 8); // 9/12
    // The regular gambrel puts its upper slope into the first slope box.
    window.onGambrelRegular = [this] { panel->LWSlope(0).SetLeftValue(5); };
    Choose("Gambrel Roof");
    window.onGambrelRegular = nullptr;
    EXPECT_EQ(state.m_SavedSpan, 300.0f);
    EXPECT_EQ(state.m_SavedSlope, 5.0f);

    // What Rezude1 holds when the rebuild starts.
    float span = 0, slope = 0;
    window.onLock = [&] {
        span = state.Rezude1->Span();
        slope = state.Rezude1->Slope();
    };
    state.Rezude1->Span(100);
    state.Rezude1->Slope(3);
    Choose("Hip");
    EXPECT_EQ(span, 300.0f);
    EXPECT_EQ(slope, 5.0f);
    EXPECT_EQ(state.m_SavedSpan, 0.0f);
    EXPECT_EQ(state.m_SavedSlope, 0.0f);

    state.Rezude1->Span(100);
    Choose("Valley");
    EXPECT_EQ(span, 100.0f);

    // Choosing the gambrel again gives the stored values first, then stores anew.
    Choose("Gambrel Roof");
    panel->FtSpan(0).SetValue(240);
    state.Rezude1->Span(100);
    Choose("Gambrel Roof");
    EXPECT_EQ(span, 300.0f);
    EXPECT_EQ(state.m_SavedSpan, 240.0f);
}

// The gambrel's support: on purlins both rezudes carry purlins and the ridge row reads
// "Purlins:"; on walls neither does and it reads "Ridge:".
TEST_F(Selection, TheGambrelsSupportSetsPurlins)
{
    state.SetChecked(Mark::mnuGambrelPurlins, true);
    Choose("Gambrel Roof");
    EXPECT_TRUE(state.Rezude1->Purlins());
    EXPECT_TRUE(state.Rezude2->Purlins());
    EXPECT_EQ(Caption(22), "Purlins:");

    state.SetChecked(Mark::mnuGambrelWallSupport, true);
    Choose("Gambrel Roof");
    EXPECT_FALSE(state.Rezude1->Purlins());
    EXPECT_FALSE(state.Rezude2->Purlins());
    EXPECT_EQ(Caption(22), "Ridge:");
}

// The second slope box takes the main slope's list position, not its value, and its click
// runs nested, once; a hip read from a project keeps its stored end slope. Seen at the end
// of the layout block, after the nested commits: the main slope's degree list (21 degrees,
// which the first rezude uses) gives the hip end and the blind valley's main roof their
// rise; the regular gambrel's own slopes replace both, the main degree list then showing
// 22.5, a text of its own, whose position of none raises no click.
TEST_F(Selection, TheSecondSlopeTakesTheMainSlopesPosition)
{
    struct Seen {
        int index = 0;
        double left = 0, right = 0;
        int degrees = 0;
    } seen;
    window.onResize = [&] {
        seen = {panel->LWSlope(2).ListIndex(), panel->LWSlope(2).LeftValue(), panel->LWSlope(2).RightValue(),
                panel->cboDegrees(2).ListIndex()};
    };
    input::SetAndRun(panel->LWSlope(0), 5);       // 6/12
    input::SetAndRun(panel->cboDegrees(0), 20);   // 21
    struct Expected {
        const char* text;
        double left;    // 12 tan 21 degrees = 4.6063684204249835, held in full (shown as 4.6064)
        int degrees;
        int degreeClicks;
    };
    for (const Expected& e : {Expected{"Hip", 4.6063684204249835, 20, 1},
                              Expected{"Blind Valley", 4.6063684204249835, 20, 1},
                              Expected{"Gambrel Roof", 29, -1, 0}}) {
        const char* text = e.text;
        Choose("Common Gable");
        input::SetAndRun(panel->LWSlope(2), 1);
        input::SetAndRun(panel->cboDegrees(2), 1);
        QSignalSpy slopeClicks(&panel->LWSlope(2), &controls::LWCombo::Click);
        QSignalSpy degreeClicks(&panel->cboDegrees(2), &input::ComboBox::Click);
        Choose(text);
        EXPECT_EQ(seen.index, 5) << text;
        EXPECT_DOUBLE_EQ(seen.left, e.left) << text;
        EXPECT_EQ(seen.right, 12) << text;
        EXPECT_EQ(seen.degrees, e.degrees) << text;
        EXPECT_EQ(slopeClicks.count(), 1) << text;
        EXPECT_EQ(degreeClicks.count(), e.degreeClicks) << text;
    }

    // A typed main slope has no list position of its own: the copy takes the list's.
    Choose("Common Gable");
    panel->LWSlope(0).SetLeftText(QStringLiteral("7.5"));
    input::SetAndRun(panel->LWSlope(2), 1);
    Choose("Hip");
    EXPECT_EQ(seen.index, 5);
    EXPECT_EQ(seen.left, 6);

    state.flgLoadingRezude = 1;
    input::SetAndRun(panel->LWSlope(2), 2);
    QSignalSpy clicks(&panel->LWSlope(2), &controls::LWCombo::Click);
    Choose("Hip");
    EXPECT_EQ(seen.index, 2);
    EXPECT_EQ(clicks.count(), 0);
}

// The hip: the end slope box of the slope mode, and the overhangs rule from its menu mark.
TEST_F(Selection, TheHipsEndSlopeBoxAndOverhangsRule)
{
    state.SetChecked(Mark::mnuSettingsDegrees, true);
    state.SetChecked(Mark::mnuHipLayoutOverhangsEqual, true);
    Choose("Hip");
    EXPECT_TRUE(Shown(panel->cboDegrees(2)));
    EXPECT_FALSE(Shown(panel->LWSlope(2)));
    EXPECT_EQ(input::Top(panel->cboDegrees(2)), 860);
    EXPECT_TRUE(state.Rezude1->OverhangsEqual());

    state.SetChecked(Mark::mnuHipLayoutOverhangsEqual, false);
    Choose("Hip");
    EXPECT_FALSE(state.Rezude1->OverhangsEqual());
}

// Only the octagon sets the first rezude's member type (the octagon hip) itself.
// (Seen before the calculation, which sets the member types of every roof type.)
TEST_F(Selection, OnlyTheOctagonSetsTheMemberType)
{
    int32_t kind = -1;
    window.onLock = [&] { kind = state.Rezude1->RezudeType(); };
    state.Rezude1->RezudeType(16);
    Choose("Valley");
    EXPECT_EQ(kind, 16);
    state.Rezude1->RezudeType(16);
    Choose("Octagon");
    EXPECT_EQ(kind, 9);
}

// The kneewall caption is greyed while its box is clear.
TEST_F(Selection, TheKneewallCaptionFollowsItsBox)
{
    panel->chkKneewall(0).SetValue(0);
    Choose("Common Gable");
    EXPECT_FALSE(panel->Label(0).isEnabled());
    panel->chkKneewall(0).SetValue(1);
    Choose("Common Shed");
    EXPECT_TRUE(panel->Label(0).isEnabled());
    EXPECT_EQ(Caption(0), "Kneewall:");
}

// Every choice clears the derived bay field; the bay's fields start empty, editable and in the
// normal look, none of them shown as calculated.
TEST_F(Selection, TheBayStartsWithNoDimensions)
{
    state.m_CtlForeColor = 0xFFFF;
    for (controls::MzrText* field : {&panel->FtProjection(), &panel->FtFace(), &panel->FtBack(), &panel->FtBayAngle()}) {
        field->SetText(QStringLiteral("30"));
        field->SetForeColor(0xFF);
        field->SetFontItalic(true);
        field->SetLocked(true);
    }
    state.m_BayDerivedField = 3;
    Choose("Bay Roof");
    EXPECT_EQ(state.m_BayDerivedField, 0);
    for (controls::MzrText* field : {&panel->FtProjection(), &panel->FtFace(), &panel->FtBack(), &panel->FtBayAngle()}) {
        const std::string name = field->objectName().toStdString();
        EXPECT_EQ(field->Text(), "") << name;
        EXPECT_EQ(field->Value(), 0) << name;
        EXPECT_EQ(field->ForeColor(), 0xFFFFu) << name;
        EXPECT_FALSE(field->FontItalic()) << name;
        EXPECT_FALSE(field->Locked()) << name;
    }

    state.m_BayDerivedField = 2;
    Choose("Valley");
    EXPECT_EQ(state.m_BayDerivedField, 0);
}

// Before the window has loaded, the standard layout leaves its rows where they are (the
// form's own places) and the first choice builds the gable's captions.
TEST_F(Selection, BeforeLoadingTheStandardRowsStay)
{
    Choose("Hip");
    state.loaded = false;
    Choose("Common Gable");
    EXPECT_EQ(TopOf("FtOverhang(0)"), 1560); // where the hip left it
    EXPECT_EQ(Caption(10), "Slope:");
    EXPECT_EQ(TopOf("FtSpan(0)"), 840);
    EXPECT_EQ(state.RoofType, 0);
}

} // namespace

namespace {

// The roof is calculated last, after the update lock is released and the layout pass: the
// view tabs get the roof type's captions and the fields its help topic; the rezudes'
// Calculated events run (for the bay only once its dimensions are entered). Before the
// window has loaded nothing is calculated.
TEST_F(Selection, TheRoofIsCalculatedLastOutsideTheLock)
{
    struct Case {
        const char* text;
        const char* captions;
        int topic;
        bool calculates;
    };
    const Case cases[] = {
        {"Common Gable", "Design|Rezude", 60, true},
        {"Common Shed", "Design|Shed Rezude", 60, true},
        {"Dual Slope", "Design|Front Rezude|Rear Rezude", 80, true},
        {"Hip", "Design|Common|Hip Rezude|Layout", 400, true},
        {"Valley", "Design|Valley Rezude", 70, true},
        {"Unequal Span Valley", "Design|Short Valley|Long Valley", 380, true},
        {"Bay Roof", "Design|Bay Common|Bay Hip|Bay Ledger|Center Ledger", 90, false},
        {"Dutch Hip", "Design|Common|Dutch Common|Dutch Hip|Center Ledger", 370, true},
        {"Blind Valley", "Design|Jack Rezude|Valley Plate|Ridge", 390, true},
        {"Octagon", "Design|Octagon Hip|Longest Jack|Octagon Layout", 410, true},
        {"Gambrel Roof", "Design|Gambrel Bottom|Gambrel Top", 430, true},
    };
    int events = 0;
    std::vector<std::string> problems;
    for (CRezude* r : {state.Rezude1.get(), state.Rezude2.get()})
        r->AddCalculatedListener([&] {
            ++events;
            if (window.locked)
                problems.push_back("calculated under the lock");
            if (std::find(window.calls.begin(), window.calls.end(), "Form_Resize") == window.calls.end())
                problems.push_back("calculated before the layout");
        });
    panel->FtSpan(0).SetValue(144);
    // A roof the blind valley can be worked out for (its view refuses a slope or span of 0).
    state.Rezude1->Slope(8);
    state.Rezude1->Span(144);
    // The slope boxes of index 2 at the main slope's positions already: their nested commits,
    // which calculate inside the layout when a position changes, are another test's.
    input::SetAndRun(panel->LWSlope(2), panel->LWSlope(0).ListIndex());
    input::SetAndRun(panel->cboDegrees(2), panel->cboDegrees(0).ListIndex());
    for (const Case& c : cases) {
        events = 0;
        problems.clear();
        window.calls.clear();
        viewTabs.SetCaption("Design");
        Choose(c.text);
        EXPECT_EQ(viewTabs.Caption(), c.captions) << c.text;
        EXPECT_EQ(state.HelpTopic, c.topic) << c.text;
        EXPECT_EQ(panel->FtSpan(0).property("HelpContextID").toInt(), c.topic) << c.text;
        EXPECT_EQ(panel->LWRidge().property("HelpContextID").toInt(), c.topic) << c.text;
        EXPECT_EQ(events > 0, c.calculates) << c.text;
        EXPECT_EQ(problems, std::vector<std::string>{}) << c.text;
    }
    for (const platform::PromptCall& m : prompts.Messages())
        ADD_FAILURE() << m.title << ": " << m.text;

    state.loaded = false;
    events = 0;
    viewTabs.SetCaption("Design");
    Choose("Hip");
    EXPECT_EQ(events, 0);
    EXPECT_EQ(viewTabs.Caption(), "Design");
}

} // namespace
